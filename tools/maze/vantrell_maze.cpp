// vantrell-maze: writes a generated maze file to standard output.

#include "files/maze_text.h"
#include "maze/maze_generator.h"
#include "maze/maze_world.h"
#include "project_info.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int UsageOrInputError = 2;

constexpr const char* Usage = "Usage: vantrell-maze WIDTH HEIGHT [--seed N] [--loops PERCENT]\n";

constexpr const char* Help =
    "Writes a generated maze to standard output, as a Vantrell maze file.\n"
    "\n"
    "  WIDTH HEIGHT       the size of the maze in cells; the outer border is wall\n"
    "  --seed N           the seed, a whole number from 0 to 18446744073709551615; the same seed\n"
    "                     and size give the same maze on every machine. Without it a seed is\n"
    "                     chosen at random and named on standard error\n"
    "  --loops PERCENT    the share of the walls left between rooms to open, 0 to 30 (default 0:\n"
    "                     a perfect maze, one way between any two pathway cells)\n"
    "  --version          print the version and exit\n"
    "\n"
    "Errors go to stderr and end the tool with exit code 2.\n";

int fail(const std::string& message)
{
    std::cerr << "vantrell-maze: " << message << '\n';
    return UsageOrInputError;
}

bool parseSeed(std::string_view text, std::uint64_t& seed)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional;
    // Without options the tool makes a perfect maze, whatever the window proposes.
    MazeRecipe recipe;
    recipe.LoopPercent = 0;
    recipe.OpenPercent = 0;
    bool seedGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage << '\n' << Help;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "vantrell-maze " << VANTRELL_VERSION << '\n';
            return 0;
        }
        if (argument == "--seed") {
            if (!hasValue || !parseSeed(argv[i + 1], recipe.Seed))
                return fail("--seed needs a whole number from 0 to 18446744073709551615");
            seedGiven = true;
            ++i;
        } else if (argument == "--loops") {
            const auto percent = hasValue ? ParseInt32(argv[i + 1]) : std::nullopt;
            if (!percent || *percent < 0 || *percent > MaxLoopPercent)
                return fail("--loops needs a percentage from 0 to " + std::to_string(MaxLoopPercent));
            recipe.LoopPercent = *percent;
            ++i;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return fail("unknown option " + argument + "\n" + Usage);
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 2)
        return fail(std::string("expected a width and a height\n") + Usage);
    const auto width = ParseInt32(positional[0]);
    const auto height = ParseInt32(positional[1]);
    if (!width || !height || *width < 1 || *height < 1)
        return fail("the width and the height must be whole numbers of at least 1");
    recipe.Width = *width;
    recipe.Height = *height;
    if (!seedGiven) {
        std::random_device entropy;
        recipe.Seed = (std::uint64_t{entropy()} << 32) | entropy();
        std::cerr << "vantrell-maze: seed " << recipe.Seed << '\n';
    }

    auto world = std::make_unique<TMazeWorld>();
    if (!GridSizeFits(recipe.Width, recipe.Height))
        return fail(std::to_string(recipe.Width) + " x " + std::to_string(recipe.Height)
                    + " cells are more than a maze may hold");
    if (!GenerateMaze(*world, recipe))
        return fail("there is not enough memory for the maze");

    const std::string text = MazeToText(*world);
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? 0 : UsageOrInputError;
}

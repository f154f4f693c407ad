// vantrell-maze: writes a generated maze file to standard output.

#include "files/maze_text.h"
#include "maze/maze_generator.h"
#include "maze/maze_world.h"
#include "project_info.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int UsageOrInputError = 2;

constexpr const char* Usage =
    "Usage: vantrell-maze WIDTH HEIGHT [--seed N] [--loops PERCENT] [--open PERCENT]\n";

constexpr const char* Help =
    "Writes a generated maze to standard output, as a Vantrell maze file.\n"
    "\n"
    "  WIDTH HEIGHT       the size of the maze in cells; the outer border is wall\n"
    "  --seed N           the seed, a whole number from 0 to 18446744073709551615; the same seed,\n"
    "                     size and shares give the same maze on every machine. Without it a seed\n"
    "                     is chosen at random and named on standard error\n"
    "  --loops PERCENT    the share of the walls left between rooms to open, 0 to 30 (default 0:\n"
    "                     a perfect maze, one way between any two pathway cells)\n"
    "  --open PERCENT     the share of corners, where four rooms meet, to open with the walls\n"
    "                     beside them into open spaces, 0 to 100 (default 0)\n"
    "  --version          print the version and exit\n"
    "\n"
    "Errors go to stderr and end the tool with exit code 2.\n";

int fail(const std::string& message)
{
    std::cerr << "vantrell-maze: " << message << '\n';
    return UsageOrInputError;
}

// Writes the text to standard output and flushes it; on failure says what could not be written
// and why. A full disk shows only at the flush when the text fits in the stream's buffer.
int writeOut(std::string_view text, const char* what)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return 0;
    const int cause = errno;
    return fail(std::string("cannot write ") + what + ": "
                + (cause != 0 ? std::strerror(cause) : "the output was lost"));
}

bool parseSeed(std::string_view text, std::uint64_t& seed)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

std::optional<std::int32_t> parsePercent(const char* text, std::int32_t most)
{
    const std::optional<std::int32_t> percent = ParseInt32(text);
    if (!percent || *percent < 0 || *percent > most)
        return std::nullopt;
    return percent;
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
    std::vector<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (argument == "--help" || argument == "-h")
            return writeOut(std::string(Usage) + '\n' + Help, "the help");
        if (argument == "--version")
            return writeOut("vantrell-maze " VANTRELL_VERSION "\n", "the version");
        if (argument == "--seed" || argument == "--loops" || argument == "--open") {
            // A second value would silently win over the first, and the maze would not be the one
            // the command seems to ask for.
            for (const std::string& earlier : given)
                if (earlier == argument)
                    return fail(argument + " is given more than once");
            given.push_back(argument);
        }
        if (argument == "--seed") {
            if (value == nullptr || !parseSeed(value, recipe.Seed))
                return fail("--seed needs a whole number from 0 to 18446744073709551615");
            seedGiven = true;
            ++i;
        } else if (argument == "--loops") {
            const auto percent = value != nullptr ? parsePercent(value, MaxLoopPercent) : std::nullopt;
            if (!percent)
                return fail("--loops needs a percentage from 0 to " + std::to_string(MaxLoopPercent));
            recipe.LoopPercent = *percent;
            ++i;
        } else if (argument == "--open") {
            const auto percent = value != nullptr ? parsePercent(value, MaxOpenPercent) : std::nullopt;
            if (!percent)
                return fail("--open needs a percentage from 0 to " + std::to_string(MaxOpenPercent));
            recipe.OpenPercent = *percent;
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
    // A seed named for a size that is then refused would be a seed for nothing.
    if (!GridSizeFits(recipe.Width, recipe.Height))
        return fail(std::to_string(recipe.Width) + " x " + std::to_string(recipe.Height)
                    + " cells are more than a maze may hold");
    if (!seedGiven) {
        std::random_device entropy;
        recipe.Seed = (std::uint64_t{entropy()} << 32) | entropy();
        std::cerr << "vantrell-maze: seed " << recipe.Seed << '\n';
    }

    auto world = std::make_unique<TMazeWorld>();
    if (!GenerateMaze(*world, recipe))
        return fail("there is not enough memory for the maze");
    return writeOut(MazeToText(*world), "the maze");
}

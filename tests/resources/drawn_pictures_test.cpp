// The committed pictures are exactly what vantrell-draw-pictures draws: running it again into
// an empty folder gives the same files, byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<fs::path> filesUnder(const fs::path& root)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), root));
    return files;
}

class DrawnPictures : public testing::Test {
protected:
    void SetUp() override
    {
        out = fs::temp_directory_path() / ("vantrell-pictures-" + std::to_string(::getpid()));
        fs::remove_all(out);
        const std::string command = std::string(VANTRELL_DRAW_PICTURES) + " " + out.string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void TearDown() override { fs::remove_all(out); }

    const fs::path source = VANTRELL_SOURCE_DIR;
    fs::path out;
};

TEST_F(DrawnPictures, MatchTheCommittedFilesByteForByte)
{
    const std::set<fs::path> drawn = filesUnder(out);
    // 45 bitmaps (nine walls, nine pathways, three grounds, the sprites), the logo, the icon file, eight icon sizes and the contact sheet.
    EXPECT_EQ(drawn.size(), 56u);
    for (const fs::path& file : drawn) {
        ASSERT_TRUE(fs::exists(source / file)) << file << " is drawn but not committed";
        EXPECT_TRUE(contents(out / file) == contents(source / file))
            << file << " differs from what the tool draws; run vantrell-draw-pictures " << source;
    }
}

TEST_F(DrawnPictures, NoCommittedBitmapIsLeftOver)
{
    // A picture the tool no longer draws would still be compiled in.
    for (const fs::path& file : filesUnder(source / "resources/bitmaps"))
        EXPECT_TRUE(fs::exists(out / "resources/bitmaps" / file)) << file << " is not drawn by the tool";
}

} // namespace

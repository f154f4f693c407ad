// The safe replacement of a file without Qt, as the window and the tools use it: files staged are
// replaced together or not at all, a failure at any step leaves the old file and no temporary
// file, and the new file keeps what the old one was (its permissions, the link leading to it).

#include "files/file_replacement.h"
#include "support/small_disk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class FolderOfItsOwn : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "replacement.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string path(const char* name) const { return (folder_ / name).string(); }

    // The names in the folder, hidden ones included.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            found.insert(entry.path().filename().string());
        return found;
    }

    fs::path folder_;
};

void write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "(no file)";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using StagedFiles = FolderOfItsOwn;

// Two outputs of one run: staged first, then committed only when both went through.
TEST_F(StagedFiles, AreReplacedTogetherOrNotAtAll)
{
    write(path("trace.txt"), "old trace");
    write(path("steps.txt"), "old steps");
    {
        StagedFile trace;
        StagedFile steps;
        ASSERT_FALSE(trace.Stage(path("trace.txt"), "new trace"));
        ASSERT_FALSE(steps.Stage(path("steps.txt"), "new steps"));
        EXPECT_EQ(read(path("trace.txt")), "old trace") << "nothing is replaced before the commit";
        EXPECT_EQ(names().size(), 4u) << "each waits in a temporary file beside its file";
        // Dropped before the commit, as when staging the second had failed: neither file is
        // replaced, and both temporary files go.
    }
    EXPECT_EQ(read(path("trace.txt")), "old trace");
    EXPECT_EQ(read(path("steps.txt")), "old steps");
    EXPECT_EQ(names(), (std::set<std::string>{"steps.txt", "trace.txt"}));

    StagedFile trace;
    StagedFile steps;
    ASSERT_FALSE(trace.Stage(path("trace.txt"), "new trace"));
    ASSERT_FALSE(steps.Stage(path("steps.txt"), "new steps"));
    EXPECT_FALSE(trace.Commit());
    EXPECT_FALSE(steps.Commit());
    EXPECT_EQ(read(path("trace.txt")), "new trace");
    EXPECT_EQ(read(path("steps.txt")), "new steps");
    EXPECT_EQ(names(), (std::set<std::string>{"steps.txt", "trace.txt"}));
}

// Each step the system can refuse: the problem names the step and the system's cause, the old file
// stays byte for byte, and no temporary file is left.
TEST_F(StagedFiles, AFailedStepLeavesTheOldFile)
{
    for (const FileReplacementStep step : {FileReplacementStep::Create, FileReplacementStep::Write,
                                           FileReplacementStep::Flush, FileReplacementStep::Commit}) {
        SCOPED_TRACE(static_cast<int>(step));
        write(path("maze.txt"), "old");
        std::optional<FileReplacementProblem> problem;
        {
            const FileReplacementFault fault(step, ENOSPC);
            problem = ReplaceFile(path("maze.txt"), std::string(5000, 'x'));
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->Step, step);
        EXPECT_EQ(problem->ErrorNumber, ENOSPC);
        EXPECT_EQ(read(path("maze.txt")), "old");
        EXPECT_EQ(names(), std::set<std::string>{"maze.txt"});
        EXPECT_FALSE(ReplaceFile(path("maze.txt"), "new")) << "without the fault it goes through";
        EXPECT_EQ(read(path("maze.txt")), "new");
    }
}

// The real thing: a small file system, full, and the old file on it.
TEST_F(StagedFiles, OnAFullDiskTheOldFileStaysWhole)
{
    const SmallDisk disk(folder_ / "disk", 256);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const std::string file = (disk.Folder() / "maze.txt").string();
    write(file, "old");
    ASSERT_TRUE(disk.Fill());
    const std::optional<FileReplacementProblem> problem = ReplaceFile(file, std::string(100'000, 'x'));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->ErrorNumber, ENOSPC);
    EXPECT_EQ(read(file), "old");
    fs::remove(disk.Folder() / "filler");
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(disk.Folder()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"maze.txt"}) << "no temporary file is left";
}

TEST_F(StagedFiles, KeepTheOldFilesPermissionsAndGiveANewOneTheUmasks)
{
    write(path("kept.txt"), "old");
    ASSERT_EQ(chmod(path("kept.txt").c_str(), 0640), 0);
    ASSERT_FALSE(ReplaceFile(path("kept.txt"), "new"));
    struct stat status {};
    ASSERT_EQ(stat(path("kept.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    const mode_t mask = umask(027);
    const std::optional<FileReplacementProblem> problem = ReplaceFile(path("new.txt"), "new");
    umask(mask);
    ASSERT_FALSE(problem);
    ASSERT_EQ(stat(path("new.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A link stays a link: the file it leads to is replaced, also one it leads to through another
// link, or one that does not exist yet.
TEST_F(StagedFiles, FollowALinkToItsFile)
{
    write(path("real.txt"), "old");
    fs::create_symlink("real.txt", path("link.txt"));
    fs::create_symlink(path("link.txt"), path("link-to-link.txt"));
    fs::create_symlink("later.txt", path("dangling.txt"));
    ASSERT_FALSE(ReplaceFile(path("link-to-link.txt"), "new"));
    EXPECT_EQ(read(path("real.txt")), "new");
    EXPECT_TRUE(fs::is_symlink(path("link.txt")));
    EXPECT_TRUE(fs::is_symlink(path("link-to-link.txt")));

    EXPECT_TRUE(IsReplaceableFile(path("dangling.txt")));
    ASSERT_FALSE(ReplaceFile(path("dangling.txt"), "made"));
    EXPECT_TRUE(fs::is_symlink(path("dangling.txt")));
    EXPECT_EQ(read(path("later.txt")), "made");
}

TEST_F(StagedFiles, OnlyARegularFileIsReplaceable)
{
    write(path("plain.txt"), "old");
    ASSERT_EQ(mkfifo(path("pipe.txt").c_str(), 0600), 0);
    fs::create_directory(path("folder.txt"));
    fs::create_symlink("pipe.txt", path("to-pipe.txt"));
    struct Case {
        const char* Name;
        bool Replaceable;
    };
    for (const Case& c : {Case{"plain.txt", true}, Case{"missing.txt", true}, Case{"pipe.txt", false},
                          Case{"folder.txt", false}, Case{"to-pipe.txt", false}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IsReplaceableFile(path(c.Name)), c.Replaceable);
    }
    EXPECT_FALSE(IsReplaceableFile("/dev/full"));
}

// A write the system cuts short is no failure: the rest follows, every byte once and in order.
TEST_F(StagedFiles, ShortWritesStillWriteEveryByteOnce)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{70'001}}) {
        SCOPED_TRACE(size);
        std::string bytes(size, ' ');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + i % 23);
        std::optional<FileReplacementProblem> problem;
        {
            const FileReplacementFault shortWrites(FileReplacementStep::Write, 0);
            problem = ReplaceFile(path("plan.txt"), bytes);
        }
        EXPECT_FALSE(problem);
        EXPECT_EQ(read(path("plan.txt")), bytes);
    }
}

} // namespace

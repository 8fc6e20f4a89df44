#include "clearing/file_size.h"

#include "temp_tree.h"

#include <gtest/gtest.h>

#include <vector>

#ifndef _WIN32
#include "child_process.h"

#include <sys/stat.h>
#endif

namespace vandrel {
namespace {

namespace fs = std::filesystem;
using testing::TempTree;
using testing::writeFile;

TEST(FileSize, MeasuresFilesAndFollowsLinks)
{
    const TempTree dir;
    writeFile(dir / "three.txt", "abc");
    writeFile(dir / "empty.txt", "");
    writeFile(dir / "sparse.bin", "");
    fs::resize_file(dir / "sparse.bin", 20'971'520);
    fs::create_directory(dir / "folder");
#ifndef _WIN32 // MinGW's std::filesystem cannot make links
    fs::create_symlink(dir / "three.txt", dir / "link.txt");
    fs::create_directory_symlink(dir / "folder", dir / "folder-link");
    fs::create_symlink(dir / "missing.txt", dir / "dangling.txt");
    EXPECT_EQ(fileSize(dir / "link.txt"), 3u);
    EXPECT_EQ(fileSize(dir / "folder-link"), std::nullopt);
    EXPECT_EQ(fileSize(dir / "dangling.txt"), std::nullopt);
#endif

    EXPECT_EQ(fileSize(dir / "three.txt"), 3u);
    EXPECT_EQ(fileSize(dir / "empty.txt"), 0u);
    EXPECT_EQ(fileSize(dir / "sparse.bin"), 20'971'520u);
    EXPECT_EQ(fileSize(dir / "folder"), std::nullopt);
    EXPECT_EQ(fileSize(dir / "missing.txt"), std::nullopt);
    EXPECT_EQ(fileSize(dir / "three.txt/below"), std::nullopt);
}

TEST(FileSizes, KeepsOrderAndFailsAsAWholeOnOneBadPath)
{
    const TempTree dir;
    writeFile(dir / "a", "1");
    writeFile(dir / "b", "22");
    writeFile(dir / "c", "333");

    const std::vector<fs::path> good{dir / "c", dir / "a", dir / "b", dir / "a"};
    EXPECT_EQ(fileSizes(good), (std::vector<std::uint64_t>{3, 1, 2, 1}));

    const std::vector<fs::path> oneMissing{dir / "a", dir / "gone", dir / "b"};
    EXPECT_EQ(fileSizes(oneMissing), std::nullopt);

    const auto none = fileSizes({});
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

#ifndef _WIN32
TEST(FileSize, GivesNoSizeForAFifoWithoutBlocking)
{
    const TempTree dir;
    const fs::path fifo = dir / "pic.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    const auto answer = testing::runInChild(
        [&] { return fileSize(fifo) ? std::string("measured") : std::string("none"); },
        std::chrono::seconds(5));
    EXPECT_EQ(answer, "none") << "no answer means the call blocked on the FIFO";
}
#endif

} // namespace
} // namespace vandrel

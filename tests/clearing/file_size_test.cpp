#include "clearing/file_size.h"

#include "clearing/native_entry.h"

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

TEST(FileSize, SaysWhyNothingWasMeasured)
{
    const TempTree dir;
    fs::create_directory(dir / "folder");
    std::error_code error;
    EXPECT_EQ(fileSize(dir / "folder", error), std::nullopt);
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_EQ(fileSize(dir / "missing.txt", error), std::nullopt);
    EXPECT_TRUE(native::isMissing(error)) << error.message();
}

TEST(FileSizes, KeepsOrderAndNamesTheFirstPathThatCannotBeMeasured)
{
    const TempTree dir;
    writeFile(dir / "a", "1");
    writeFile(dir / "b", "22");
    writeFile(dir / "c", "333");

    const std::vector<fs::path> good{dir / "c", dir / "a", dir / "b", dir / "a"};
    const MeasuredSizes all = fileSizes(good);
    EXPECT_EQ(all.sizes, (std::vector<std::uint64_t>{3, 1, 2, 1}));
    EXPECT_EQ(all.unmeasured, std::nullopt);
    EXPECT_FALSE(all.error);

    const std::vector<fs::path> twoMissing{dir / "a", dir / "gone", dir / "b", dir / "gone too"};
    const MeasuredSizes partly = fileSizes(twoMissing);
    EXPECT_TRUE(partly.sizes.empty());
    EXPECT_EQ(partly.unmeasured, 1u);
    EXPECT_TRUE(native::isMissing(partly.error)) << partly.error.message();

    const MeasuredSizes none = fileSizes({});
    EXPECT_TRUE(none.sizes.empty());
    EXPECT_EQ(none.unmeasured, std::nullopt);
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

// Each case builds one entry below a fresh root and checks whether the category lists it.
#include "search/file_search.h"
#include "status_reads.h"
#include "temp_tree.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vandrel {
namespace {

using namespace std::chrono_literals;
using testing::Clock;
using testing::StatusReads;
using testing::TempTree;

const Clock::time_point kNow = Clock::time_point(1'893'456'000s) + 250ms;
constexpr auto kDay = std::chrono::hours(24);
constexpr std::int64_t kMb200 = 209'715'200;

enum class Kind { File, Folder, LinkToFile, LinkToFolder, Dangling, Fifo };

struct Case {
    const char* label;
    Category category;
    Kind kind;
    const char* relative; // below the search root
    Clock::duration age;  // now minus the modification time (of the target, for links)
    std::int64_t size;
    bool listed;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.label;
}

const Case kCases[] = {
    // Documents: full-path suffix, exact case, at least 180 days.
    {"doc_old_pdf", Category::Documents, Kind::File, "report.pdf", 200 * kDay, 0, true},
    {"doc_upper_case", Category::Documents, Kind::File, "Report.PDF", 200 * kDay, 0, false},
    {"doc_docx", Category::Documents, Kind::File, "a/b/notes.docx", 200 * kDay, 0, true},
    {"doc_doc", Category::Documents, Kind::File, "letter.doc", 200 * kDay, 0, true},
    {"doc_not_last_suffix", Category::Documents, Kind::File, "x.pdf.bak", 200 * kDay, 0, false},
    {"doc_dot_name", Category::Documents, Kind::File, ".pdf", 200 * kDay, 0, true},
    {"doc_no_ext_under_dotted", Category::Documents, Kind::File, "2024.archive/noext", 200 * kDay,
     0, false},
    {"doc_bare_pdf_name", Category::Documents, Kind::File, "pdf", 200 * kDay, 0, false},
    {"doc_folder", Category::Documents, Kind::Folder, "old.pdf", 200 * kDay, 0, true},
    {"doc_exactly_180d", Category::Documents, Kind::File, "edge.pdf", 180 * kDay, 0, true},
    {"doc_just_under_180d", Category::Documents, Kind::File, "edge.pdf", 180 * kDay - 1us, 0,
     false},
    {"doc_179d", Category::Documents, Kind::File, "edge.pdf", 179 * kDay, 0, false},
    {"doc_link_to_old", Category::Documents, Kind::LinkToFile, "ln.pdf", 200 * kDay, 0, true},
    {"doc_dangling", Category::Documents, Kind::Dangling, "gone.pdf", 200 * kDay, 0, false},
    // Big documents: size at least 200 MB.
    {"bigdoc_exact", Category::BigDocuments, Kind::File, "big.pdf", 0s, kMb200, true},
    {"bigdoc_under", Category::BigDocuments, Kind::File, "big.pdf", 0s, kMb200 - 1, false},
    {"bigdoc_link", Category::BigDocuments, Kind::LinkToFile, "big.doc", 0s, kMb200, true},
    // Archives: any age that is not in the future.
    {"arc_now", Category::Archives, Kind::File, "a.zip", 0s, 0, true},
    {"arc_old_apk", Category::Archives, Kind::File, "app.apk", 2000 * kDay, 0, true},
    {"arc_future", Category::Archives, Kind::File, "a.zip", -1us, 0, false},
    {"arc_upper_case", Category::Archives, Kind::File, "A.ZIP", 10 * kDay, 0, false},
    {"arc_folder", Category::Archives, Kind::Folder, "old.zip", 10 * kDay, 0, true},
    {"arc_fifo", Category::Archives, Kind::Fifo, "pipe.zip", 10 * kDay, 0, true},
    // Big archives: size / 1048576.0 above 200.0.
    {"bigarc_exact", Category::BigArchives, Kind::File, "b.zip", 0s, kMb200, false},
    {"bigarc_one_more", Category::BigArchives, Kind::File, "b.zip", 0s, kMb200 + 1, true},
    // Photos: file-name extension with its dot, exact case, at least 180 days.
    {"photo_old_jpg", Category::Photos, Kind::File, "holiday.jpg", 200 * kDay, 0, true},
    {"photo_upper_case", Category::Photos, Kind::File, "holiday.JPG", 200 * kDay, 0, false},
    {"photo_dot_name", Category::Photos, Kind::File, ".jpg", 200 * kDay, 0, false},
    {"photo_two_dots", Category::Photos, Kind::File, "trip.final.jpg", 200 * kDay, 0, true},
    {"photo_png", Category::Photos, Kind::File, "p.png", 200 * kDay, 0, true},
    {"photo_jpeg", Category::Photos, Kind::File, "p.jpeg", 200 * kDay, 0, true},
    {"photo_jpg_no_dot", Category::Photos, Kind::File, "jpg", 200 * kDay, 0, false},
    {"photo_folder", Category::Photos, Kind::Folder, "trip.jpg", 200 * kDay, 0, true},
    {"photo_recent", Category::Photos, Kind::File, "new.jpg", 179 * kDay, 0, false},
    {"photo_exactly_180d", Category::Photos, Kind::File, "edge.png", 180 * kDay, 0, true},
    {"photo_fifo", Category::Photos, Kind::Fifo, "pic.jpg", 200 * kDay, 0, true},
    {"photo_link_to_folder", Category::Photos, Kind::LinkToFolder, "album.jpg", 200 * kDay, 0,
     true},
    // Videos: files only (links followed), file-name extension, at least 180 days.
    {"video_old", Category::Videos, Kind::File, "clip.mp4", 200 * kDay, 0, true},
    {"video_exactly_180d", Category::Videos, Kind::File, "clip.mkv", 180 * kDay, 0, true},
    {"video_upper_case", Category::Videos, Kind::File, "clip.MP4", 200 * kDay, 0, false},
    {"video_folder", Category::Videos, Kind::Folder, "clip.mp4", 200 * kDay, 0, false},
    {"video_link_to_file", Category::Videos, Kind::LinkToFile, "l.avi", 200 * kDay, 0, true},
    {"video_link_to_folder", Category::Videos, Kind::LinkToFolder, "d.avi", 200 * kDay, 0, false},
    {"video_fifo", Category::Videos, Kind::Fifo, "pipe.mp4", 200 * kDay, 0, false},
    // Big videos: more than 200 MB, age unused.
    {"bigvideo_exact", Category::BigVideos, Kind::File, "v.mp4", 0s, kMb200, false},
    {"bigvideo_one_more", Category::BigVideos, Kind::File, "v.mp4", 0s, kMb200 + 1, true},
    {"bigvideo_future", Category::BigVideos, Kind::File, "v.mkv", -10 * kDay, kMb200 + 1, true},
    // Audio: lower-cased path suffix, files only, at least 180 days.
    {"audio_upper_case", Category::Audio, Kind::File, "song.MP3", 200 * kDay, 0, true},
    {"audio_mixed_case", Category::Audio, Kind::File, "take.Wav", 200 * kDay, 0, true},
    {"audio_dot_name", Category::Audio, Kind::File, ".aac", 200 * kDay, 0, true},
    {"audio_recent", Category::Audio, Kind::File, "a.aac", 179 * kDay, 0, false},
    {"audio_folder", Category::Audio, Kind::Folder, "old.mp3", 200 * kDay, 0, false},
    {"audio_no_dot", Category::Audio, Kind::File, "mp3", 200 * kDay, 0, false},
};

// Every case is searched with this system's status reads and with the fstatat reads of Android
// below API 30, which must list the same.
class CategoryRuleTest : public ::testing::TestWithParam<std::tuple<Case, StatusReads>> {};

// Creates the entry; link targets live beside the root so that only the link can be listed.
std::filesystem::path build(const TempTree& tree, const Case& c)
{
    const std::string entry = std::string("root/") + c.relative;
    const auto modified = kNow - c.age;
    switch (c.kind) {
    case Kind::File:
        return tree.file(entry, modified, c.size);
    case Kind::Folder:
        return tree.folder(entry, modified);
    case Kind::LinkToFile:
        tree.file("target", modified, c.size);
        return tree.link(entry, (tree / "target").string());
    case Kind::LinkToFolder:
        tree.folder("target", modified);
        return tree.link(entry, (tree / "target").string());
    case Kind::Dangling:
        return tree.link(entry, (tree / "missing").string());
    case Kind::Fifo:
        return tree.fifo(entry, modified);
    }
    return {};
}

TEST_P(CategoryRuleTest, ListsExactlyTheMatchingEntry)
{
    const auto& [c, reads] = GetParam();
    TempTree tree;
    tree.folder("root");
    const auto entry = build(tree, c);

    const auto result =
        searchFiles(c.category, {tree / "root"}, kNow, nullptr, {}, testing::statusCallsOf(reads));

    EXPECT_TRUE(result.stats.skipped.empty());
    if (!c.listed) {
        EXPECT_TRUE(result.files.empty()) << result.files.front().path;
        return;
    }
    ASSERT_EQ(result.files.size(), 1u);
    EXPECT_EQ(result.files[0].path.native(), entry.native());
    // The identity is the entry's own, never its link target's.
    struct stat own {};
    ASSERT_EQ(::lstat(entry.c_str(), &own), 0);
    const auto& id = result.files[0].identity;
    EXPECT_EQ(id.device, own.st_dev);
    EXPECT_EQ(id.inode, own.st_ino);
    EXPECT_EQ(id.modifiedNs, own.st_mtim.tv_sec * 1'000'000'000LL + own.st_mtim.tv_nsec);
    EXPECT_EQ(id.isDirectory, S_ISDIR(own.st_mode));
    if (reads == StatusReads::AndroidFstatat) {
        // Neither a birth time nor a file handle there: the status change time stands in.
        EXPECT_EQ(id.bornNs, 0);
        EXPECT_EQ(id.generation, 0u);
        EXPECT_EQ(id.changedNs, own.st_ctim.tv_sec * 1'000'000'000LL + own.st_ctim.tv_nsec);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CategoryRuleTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(testing::kStatusReads)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    ::testing::PrintToString(std::get<1>(info.param));
                         });

TEST(CategoryNames, RoundTripAndRejectUnknown)
{
    for (const auto name : {"photos", "videos", "big-videos", "audio", "documents", "big-documents",
                            "archives", "big-archives"}) {
        const auto category = categoryFromName(name);
        ASSERT_TRUE(category) << name;
        EXPECT_EQ(categoryName(*category), name);
    }
    for (const auto name : {"", "Photos", "photo", "big_videos", "documents "}) {
        EXPECT_FALSE(categoryFromName(name)) << '"' << name << '"';
    }
}

} // namespace
} // namespace vandrel

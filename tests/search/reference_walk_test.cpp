// The search against a plain recursive std::filesystem walk that applies the category rules to the
// full path text, on random trees without links.
#include "search/file_search.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace vandrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Clock;

const Clock::time_point kNow = Clock::time_point(1'893'456'000s) + 123'456'789ns;
constexpr auto kHalfYearAgo = std::chrono::hours(24 * 180);

std::string lower(std::string text)
{
    for (auto& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string afterLastDot(const std::string& text)
{
    const auto dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

bool keeps(Category category, const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    const auto modified = std::chrono::floor<std::chrono::microseconds>(
        std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec));
    const auto age =
        std::chrono::floor<std::chrono::microseconds>(kNow.time_since_epoch()) - modified;
    const auto size = static_cast<std::int64_t>(st.st_size);
    const bool old = age >= std::chrono::microseconds(kHalfYearAgo);
    const auto in = [](const std::string& value, std::initializer_list<const char*> list) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    const auto pathSuffix = afterLastDot(path.native());
    const auto nameExtension = path.extension().native();
    switch (category) {
    case Category::Documents:
        return in(pathSuffix, {"pdf", "docx", "doc"}) && old;
    case Category::BigDocuments:
        return in(pathSuffix, {"pdf", "docx", "doc"}) && size >= 209'715'200;
    case Category::Archives:
        return in(pathSuffix, {"zip", "apk"}) && age >= 0us;
    case Category::BigArchives:
        return in(pathSuffix, {"zip", "apk"}) && size / 1048576.0 > 200.0;
    case Category::Photos:
        return in(nameExtension, {".jpg", ".png", ".jpeg"}) && old;
    case Category::Videos:
        return S_ISREG(st.st_mode) && in(nameExtension, {".mp4", ".avi", ".mkv"}) && old;
    case Category::BigVideos:
        return S_ISREG(st.st_mode) && in(nameExtension, {".mp4", ".avi", ".mkv"}) &&
               size > 209'715'200;
    case Category::Audio:
        return S_ISREG(st.st_mode) &&
               in(afterLastDot(lower(path.native())), {"mp3", "wav", "aac"}) && old;
    }
    return false;
}

void referenceWalk(Category category, const fs::path& folder, std::vector<std::string>& out)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (keeps(category, entry.path())) {
            out.push_back(entry.path().native());
        }
        if (entry.is_directory()) {
            referenceWalk(category, entry.path(), out);
        }
    }
}

class RandomTree {
public:
    RandomTree(const fs::path& root, unsigned seed) : m_random(seed) { fill(root, 0); }

private:
    void fill(const fs::path& folder, int depth)
    {
        static const char* const stems[] = {"a", "Trip.final", "2024.archive", ".hidden", "x y"};
        static const char* const extensions[] = {
            ".pdf", ".PDF", ".doc", ".docx", ".zip", ".apk", ".jpg", ".JPG", ".jpeg", ".png",
            ".mp4", ".mkv", ".avi", ".Mp3",  ".wav", ".aac", ".txt", "",     ".",     ".tar.gz"};
        static const std::int64_t sizes[] = {0, 1234, 209'715'199, 209'715'200, 209'715'201};
        static const Clock::duration ages[] = {kHalfYearAgo,
                                               kHalfYearAgo - 1us,
                                               kHalfYearAgo + 1ns,
                                               std::chrono::hours(24 * 900),
                                               10s,
                                               0s,
                                               -1us};
        const int count = pick(9);
        for (int i = 0; i < count; ++i) {
            const bool bare = pick(8) == 0;
            const std::string name =
                (bare ? std::string() : stems[pick(5)] + std::to_string(i)) + extensions[pick(20)];
            if (name.empty() || name == "." || fs::exists(folder / name)) {
                continue;
            }
            const auto path = folder / name;
            const auto modified = kNow - ages[pick(7)];
            if (depth < 4 && pick(4) == 0) {
                fs::create_directory(path);
                fill(path, depth + 1);
                testing::setModified(path, modified);
            } else {
                std::ofstream(path).close();
                fs::resize_file(path, static_cast<std::uintmax_t>(sizes[pick(5)]));
                testing::setModified(path, modified);
            }
        }
    }

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }

    std::mt19937 m_random;
};

TEST(ReferenceWalk, SameSequenceOnRandomTrees)
{
    std::size_t compared = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        testing::TempTree tree;
        const auto root = tree.folder("root");
        RandomTree(root, seed);
        // Half the runs give the root with a final separator, which must not be doubled.
        const fs::path given = seed % 2 ? root : fs::path(root.native() + "/");
        for (int c = 0; c <= static_cast<int>(Category::BigArchives); ++c) {
            const auto category = static_cast<Category>(c);
            SCOPED_TRACE("seed " + std::to_string(seed) + " " +
                         std::string(categoryName(category)));
            std::vector<std::string> expected;
            referenceWalk(category, given, expected);
            for (const ReadAhead readAhead : {ReadAhead{0, false}, ReadAhead{8, true}}) {
                std::vector<std::string> actual;
                for (const auto& file :
                     searchFiles(category, {given}, kNow, nullptr, readAhead).files) {
                    actual.push_back(file.path.native());
                }
                ASSERT_EQ(actual, expected) << readAhead.readers << " readers";
            }
            compared += expected.size();
        }
    }
    // The trees must produce results at all for the comparison to mean anything.
    EXPECT_GT(compared, 200u);
}

} // namespace
} // namespace vandrel

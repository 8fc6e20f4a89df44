#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vandrel {

enum class Category {
    Photos,
    Videos,
    BigVideos,
    Audio,
    Documents,
    BigDocuments,
    Archives,
    BigArchives
};

std::optional<Category> categoryFromName(std::string_view name);
std::string_view categoryName(Category);

// How an entry's extension is taken before it is compared with the category's list.
enum class ExtensionRule {
    PathSuffix,      // text of the whole path after its last "." (the whole path when it has none)
    LowerPathSuffix, // the same, with the path lower-cased first
    FileNameExtension, // last component from its last "." on, the "." included; none for ".x" and
                       // ".."
};

enum class EntryFilter {
    EveryEntry, // files, folders and links alike
    FilesOnly,  // regular files, after following links
};

enum class StatusTest {
    MinAge,      // unchanged for at least half a year
    NotInFuture, // modified no later than now
    MinSize,     // at least 200 MB, compared as integers
    SizeMbAbove, // size in MB, as a double, above 200
    LengthAbove, // more than 200 MB, compared as integers
};

inline constexpr std::chrono::days kHalfYearDays{180};
inline constexpr std::chrono::microseconds kHalfYear = kHalfYearDays;
inline constexpr std::int64_t kBigSizeMb = 200;
inline constexpr std::int64_t kBytesPerMb = 1'048'576;
inline constexpr std::int64_t kBigSize = kBigSizeMb * kBytesPerMb;

struct CategoryRule {
    Category category;
    std::string_view name;
    ExtensionRule extensionRule;
    std::span<const std::string_view> extensions;
    EntryFilter entries;
    StatusTest test;
    bool logsAccessDenied; // the archive screens log the folders they cannot list
};

const CategoryRule& ruleFor(Category);

// Whether an entry called `name` (its last component) can match the category's extensions.
// A path's suffix after its last "." holds a separator unless that "." is in the last component,
// so the name alone decides, and the walker need not build a path for every entry it lists.
template <typename Char>
bool nameMatches(const CategoryRule& rule, std::basic_string_view<Char> name);

// The status test for an entry whose status (links followed) gave `modified` and `size`.
bool passesTest(const CategoryRule&, std::chrono::system_clock::time_point now,
                std::chrono::nanoseconds modified, std::int64_t size);

} // namespace vandrel

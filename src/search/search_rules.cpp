#include "search/search_rules.h"

#include <algorithm>
#include <array>

namespace vandrel {
namespace {

using std::chrono::floor;
using std::chrono::microseconds;

// One list per kind of file; a category and its big counterpart share theirs.
constexpr std::array<std::string_view, 3> kPhotoExtensions{".jpg", ".png", ".jpeg"};
constexpr std::array<std::string_view, 3> kVideoExtensions{".mp4", ".avi", ".mkv"};
constexpr std::array<std::string_view, 3> kAudioExtensions{"mp3", "wav", "aac"};
constexpr std::array<std::string_view, 3> kDocumentExtensions{"pdf", "docx", "doc"};
constexpr std::array<std::string_view, 2> kArchiveExtensions{"zip", "apk"};

constexpr std::array<CategoryRule, 8> kRules{{
    {Category::Photos, "photos", ExtensionRule::FileNameExtension, kPhotoExtensions,
     EntryFilter::EveryEntry, StatusTest::MinAge, false},
    {Category::Videos, "videos", ExtensionRule::FileNameExtension, kVideoExtensions,
     EntryFilter::FilesOnly, StatusTest::MinAge, false},
    {Category::BigVideos, "big-videos", ExtensionRule::FileNameExtension, kVideoExtensions,
     EntryFilter::FilesOnly, StatusTest::LengthAbove, false},
    {Category::Audio, "audio", ExtensionRule::LowerPathSuffix, kAudioExtensions,
     EntryFilter::FilesOnly, StatusTest::MinAge, false},
    {Category::Documents, "documents", ExtensionRule::PathSuffix, kDocumentExtensions,
     EntryFilter::EveryEntry, StatusTest::MinAge, false},
    {Category::BigDocuments, "big-documents", ExtensionRule::PathSuffix, kDocumentExtensions,
     EntryFilter::EveryEntry, StatusTest::MinSize, false},
    {Category::Archives, "archives", ExtensionRule::PathSuffix, kArchiveExtensions,
     EntryFilter::EveryEntry, StatusTest::NotInFuture, true},
    {Category::BigArchives, "big-archives", ExtensionRule::PathSuffix, kArchiveExtensions,
     EntryFilter::EveryEntry, StatusTest::SizeMbAbove, true},
}};

constexpr bool tableFollowsEnumOrder()
{
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        if (static_cast<std::size_t>(kRules[i].category) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableFollowsEnumOrder(), "ruleFor indexes the table by category");

template <typename Char> constexpr Char lowerAscii(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? Char(c - Char('A') + Char('a')) : c;
}

// Compares native text with an ASCII extension, optionally ignoring ASCII letter case. Only
// ASCII letters lower-case to the letters of the audio extensions, so ASCII folding suffices.
template <typename Char>
bool equalsAscii(std::basic_string_view<Char> text, std::string_view ascii, bool foldCase)
{
    return std::equal(text.begin(), text.end(), ascii.begin(), ascii.end(), [&](Char a, char b) {
        return (foldCase ? lowerAscii(a) : a) == static_cast<Char>(b);
    });
}

template <typename Char>
std::basic_string_view<Char> nameExtension(ExtensionRule rule, std::basic_string_view<Char> name,
                                           bool& possible)
{
    const auto dot = name.rfind(Char('.'));
    possible = dot != std::basic_string_view<Char>::npos;
    if (!possible) {
        return {};
    }
    if (rule == ExtensionRule::FileNameExtension) {
        const bool dotDot = name.size() == 2 && name[0] == Char('.');
        possible = dot != 0 && !dotDot;
        return possible ? name.substr(dot) : std::basic_string_view<Char>{};
    }
    return name.substr(dot + 1);
}

} // namespace

const CategoryRule& ruleFor(Category category)
{
    return kRules.at(static_cast<std::size_t>(category));
}

std::optional<Category> categoryFromName(std::string_view name)
{
    const auto it = std::find_if(kRules.begin(), kRules.end(),
                                 [&](const CategoryRule& rule) { return rule.name == name; });
    return it == kRules.end() ? std::nullopt : std::optional{it->category};
}

std::string_view categoryName(Category category)
{
    return ruleFor(category).name;
}

template <typename Char>
bool nameMatches(const CategoryRule& rule, std::basic_string_view<Char> name)
{
    bool possible = false;
    const auto extension = nameExtension(rule.extensionRule, name, possible);
    if (!possible) {
        return false;
    }
    const bool foldCase = rule.extensionRule == ExtensionRule::LowerPathSuffix;
    return std::any_of(
        rule.extensions.begin(), rule.extensions.end(),
        [&](std::string_view wanted) { return equalsAscii(extension, wanted, foldCase); });
}

template bool nameMatches<char>(const CategoryRule&, std::basic_string_view<char>);
template bool nameMatches<wchar_t>(const CategoryRule&, std::basic_string_view<wchar_t>);

bool passesTest(const CategoryRule& rule, std::chrono::system_clock::time_point now,
                std::chrono::nanoseconds modified, std::int64_t size)
{
    const auto age = floor<microseconds>(now.time_since_epoch()) - floor<microseconds>(modified);
    switch (rule.test) {
    case StatusTest::MinAge:
        return age >= kHalfYear;
    case StatusTest::NotInFuture:
        return age >= microseconds::zero();
    case StatusTest::MinSize:
        return size >= kBigSize;
    case StatusTest::SizeMbAbove:
        return static_cast<double>(size) / static_cast<double>(kBytesPerMb) >
               static_cast<double>(kBigSizeMb);
    case StatusTest::LengthAbove:
        return size > kBigSize;
    }
    return false;
}

} // namespace vandrel

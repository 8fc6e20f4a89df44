#include "search_roots.h"

#include <initializer_list>
#include <string_view>

namespace vandrel {
namespace {

using NativeString = std::filesystem::path::string_type;

enum class Kind { Documents, Photos, Videos, Audio };

Kind kindOf(Category category)
{
    switch (category) {
    case Category::Photos:
        return Kind::Photos;
    case Category::Videos:
    case Category::BigVideos:
        return Kind::Videos;
    case Category::Audio:
        return Kind::Audio;
    default:
        return Kind::Documents;
    }
}

NativeString widen(std::string_view ascii)
{
    return NativeString(ascii.begin(), ascii.end());
}

std::vector<std::filesystem::path> joined(std::string_view base,
                                          std::initializer_list<std::string_view> names)
{
    std::vector<std::filesystem::path> roots;
    for (const auto name : names) {
        roots.emplace_back(widen(base) + widen(name));
    }
    return roots;
}

} // namespace

std::vector<std::filesystem::path> windowsRoots(Category category, const NativeString& userProfile)
{
    const auto under = [&](std::string_view name) {
        return std::filesystem::path(userProfile + widen("\\") + widen(name));
    };
    switch (kindOf(category)) {
    case Kind::Photos:
        return {under("Pictures"), under("Downloads"), under("Desktop")};
    case Kind::Videos:
        return {under("Videos"), under("Downloads"), under("Desktop")};
    case Kind::Audio:
        return {under("Music"), under("Downloads"), under("Desktop")};
    case Kind::Documents:
        break;
    }
    return {under("Downloads")};
}

std::vector<std::filesystem::path> androidRoots(Category category)
{
    constexpr std::string_view storage = "/storage/emulated/0/";
    switch (kindOf(category)) {
    case Kind::Photos:
        return joined(storage, {"DCIM", "Pictures", "Download"});
    case Kind::Videos:
        return joined(storage, {"Movies", "DCIM", "Download"});
    case Kind::Audio:
        return joined(storage, {"Music", "Podcasts", "Recordings", "Download"});
    case Kind::Documents:
        break;
    }
    return joined(storage, {"Download/"});
}

std::vector<std::filesystem::path> desktopRoots(Category category, const StandardFolders& folders)
{
    std::vector<std::filesystem::path> candidates;
    switch (kindOf(category)) {
    case Kind::Photos:
        candidates = {folders.pictures, folders.downloads, folders.desktop};
        break;
    case Kind::Videos:
        candidates = {folders.videos, folders.downloads, folders.desktop};
        break;
    case Kind::Audio:
        candidates = {folders.music, folders.downloads, folders.desktop};
        break;
    case Kind::Documents:
        candidates = {folders.downloads};
        break;
    }
    std::erase_if(candidates, [](const std::filesystem::path& root) { return root.empty(); });
    return candidates;
}

} // namespace vandrel

#include "search/search_roots.h"

#include <algorithm>
#include <string_view>

namespace vandrel {
namespace {

using NativeString = std::filesystem::path::string_type;

enum class Folder { Pictures, Videos, Music, Downloads, Desktop };

// The profile folders a Windows or desktop search lists, in order: the category's own first.
std::vector<Folder> profileFolders(Category category)
{
    switch (category) {
    case Category::Photos:
        return {Folder::Pictures, Folder::Downloads, Folder::Desktop};
    case Category::Videos:
    case Category::BigVideos:
        return {Folder::Videos, Folder::Downloads, Folder::Desktop};
    case Category::Audio:
        return {Folder::Music, Folder::Downloads, Folder::Desktop};
    case Category::Documents:
    case Category::BigDocuments:
    case Category::Archives:
    case Category::BigArchives:
        break;
    }
    return {Folder::Downloads};
}

// Android's shared folders for a category, below a volume's directory.
std::vector<std::string_view> sharedFolders(Category category)
{
    switch (category) {
    case Category::Photos:
        return {"DCIM", "Pictures", "Download"};
    case Category::Videos:
    case Category::BigVideos:
        return {"Movies", "DCIM", "Download"};
    case Category::Audio:
        return {"Music", "Podcasts", "Recordings", "Download"};
    case Category::Documents:
    case Category::BigDocuments:
    case Category::Archives:
    case Category::BigArchives:
        break;
    }
    return {"Download/"};
}

template <typename Folders> const auto& member(const Folders& folders, Folder folder)
{
    switch (folder) {
    case Folder::Pictures:
        return folders.pictures;
    case Folder::Videos:
        return folders.videos;
    case Folder::Music:
        return folders.music;
    case Folder::Downloads:
        return folders.downloads;
    case Folder::Desktop:
        break;
    }
    return folders.desktop;
}

std::string_view windowsName(Folder folder)
{
    constexpr std::string_view names[] = {"Pictures", "Videos", "Music", "Downloads", "Desktop"};
    return names[static_cast<int>(folder)];
}

NativeString widen(std::string_view ascii)
{
    return NativeString(ascii.begin(), ascii.end());
}

// Windows names are compared without letter case; a final separator does not make another folder.
bool sameWindowsFolder(NativeString a, NativeString b)
{
    const auto trimmed = [](NativeString& text) {
        while (!text.empty() && (text.back() == '\\' || text.back() == '/')) {
            text.pop_back();
        }
    };
    trimmed(a);
    trimmed(b);
    const auto lower = [](auto c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](auto x, auto y) { return lower(x) == lower(y); });
}

} // namespace

std::vector<std::filesystem::path> windowsRoots(Category category, const NativeString& userProfile,
                                                const KnownFolders& known)
{
    std::vector<std::filesystem::path> roots;
    for (const Folder folder : profileFolders(category)) {
        const NativeString& located = member(known, folder);
        if (!located.empty() && !sameWindowsFolder(located, userProfile)) {
            roots.emplace_back(located);
        } else {
            roots.emplace_back(userProfile + widen("\\") + widen(windowsName(folder)));
        }
    }
    return roots;
}

std::vector<std::filesystem::path> androidRoots(Category category,
                                                const std::vector<StorageVolume>& volumes)
{
    // The primary volume first, wherever the platform lists it; a volume listed twice counts once.
    std::vector<const StorageVolume*> searched;
    const auto take = [&](const StorageVolume& volume) {
        const bool seen = std::any_of(searched.begin(), searched.end(), [&](const auto* other) {
            return other->directory == volume.directory;
        });
        if (volume.mounted && !volume.directory.empty() && !seen) {
            searched.push_back(&volume);
        }
    };
    const auto primary = std::find_if(volumes.begin(), volumes.end(),
                                      [](const StorageVolume& volume) { return volume.primary; });
    if (primary != volumes.end()) {
        take(*primary);
    }
    for (const StorageVolume& volume : volumes) {
        if (volume.removable && !volume.primary) {
            take(volume);
        }
    }

    std::vector<std::filesystem::path> roots;
    for (const StorageVolume* volume : searched) {
        NativeString base = volume->directory.native();
        if (base.back() != '/') {
            base.push_back('/');
        }
        for (const std::string_view name : sharedFolders(category)) {
            roots.emplace_back(base + NativeString(name.begin(), name.end()));
        }
    }
    return roots;
}

std::vector<std::filesystem::path> desktopRoots(Category category, const StandardFolders& folders)
{
    std::vector<std::filesystem::path> roots;
    for (const Folder folder : profileFolders(category)) {
        if (const auto& root = member(folders, folder); !root.empty()) {
            roots.push_back(root);
        }
    }
    return roots;
}

} // namespace vandrel

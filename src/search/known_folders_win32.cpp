#include "search/search_roots.h"

#include <shlobj.h>

namespace vandrel {
namespace {

// The folder's location as the system has it for this user, or empty text. Not verified: a
// folder that is missing (or on a share that does not answer) is for the search to find out,
// not for the screen that is opening.
std::wstring knownFolder(const KNOWNFOLDERID& id)
{
    PWSTR text = nullptr;
    std::wstring location;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &text)) && text) {
        location = text;
    }
    ::CoTaskMemFree(text); // owed even when the call fails
    return location;
}

} // namespace

KnownFolders lookUpKnownFolders()
{
    KnownFolders folders;
    folders.pictures = knownFolder(FOLDERID_Pictures);
    folders.videos = knownFolder(FOLDERID_Videos);
    folders.music = knownFolder(FOLDERID_Music);
    folders.downloads = knownFolder(FOLDERID_Downloads);
    folders.desktop = knownFolder(FOLDERID_Desktop);
    return folders;
}

} // namespace vandrel

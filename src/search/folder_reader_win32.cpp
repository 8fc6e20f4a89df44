#include "search/folder_reader.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// Windows reader. The MinGW runtime's directory listing copies the path into a MAX_PATH buffer
// and, for a longer path, lists another folder; FindFirstFileW takes `\\?\` paths of any length,
// so folders are opened in that form while results keep the form the walk was given. Statuses
// come from the conversion the deletion uses as well.
namespace vandrel::detail {
namespace {

std::error_code lastError()
{
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

// The kind a listing's attributes and reparse tag give, by the same rule as a status.
EntryKind kindOf(DWORD attributes, DWORD reparseTag)
{
    NativeFacts facts;
    facts.attributes = attributes;
    facts.reparseTag = reparseTag;
    return statusFromFacts(facts).kind;
}

bool isSeparator(NativeChar c)
{
    return c == L'\\' || c == L'/';
}

NativeString joined(const NativeString& folder, NativeView name)
{
    NativeString path = folder;
    if (!path.empty() && !isSeparator(path.back())) {
        path.push_back(L'\\');
    }
    path.append(name);
    return path;
}

} // namespace

struct FolderReader::State {
    HANDLE find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW entry{};
    bool pending = false; // `entry` holds an entry not handed out yet
    NativeString folder;
    FolderKey key;
    NativeString name;
    std::error_code error;
};

FolderReader::FolderReader(StatusCalls /*one kind of read here*/)
    : m_state(std::make_unique<State>())
{
}

FolderReader::~FolderReader()
{
    close(false);
}

std::error_code FolderReader::open(const NativeString& path)
{
    close(false);
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    EntryStatus folder;
    if (const auto error = statusOfPath(path, true, folder)) {
        return error;
    }
    if (folder.kind != EntryKind::Directory) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    State& s = *m_state;
    s.find = ::FindFirstFileW(extendedLengthPath(joined(path, L"*")).c_str(), &s.entry);
    if (s.find == INVALID_HANDLE_VALUE) {
        // A drive's root folder lists no "." and "..", so an empty one has no entry at all.
        if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
            return lastError();
        }
    }
    s.pending = s.find != INVALID_HANDLE_VALUE;
    s.folder = path;
    s.key = folderIdentityOf(folder.identity);
    s.error.clear();
    return {};
}

FolderKey FolderReader::key() const
{
    return m_state->key;
}

bool FolderReader::next(NativeView& name, EntryKind& kind)
{
    State& s = *m_state;
    while (s.pending) {
        s.name = s.entry.cFileName;
        kind = kindOf(s.entry.dwFileAttributes, s.entry.dwReserved0);
        if (!::FindNextFileW(s.find, &s.entry)) {
            s.pending = false;
            if (::GetLastError() != ERROR_NO_MORE_FILES) {
                s.error = lastError();
            }
        }
        if (s.name != L"." && s.name != L"..") {
            name = s.name;
            return true;
        }
    }
    return false;
}

std::error_code FolderReader::error() const
{
    return m_state->error;
}

std::optional<EntryStatus> FolderReader::status(NativeView name, bool followLinks) const
{
    EntryStatus status;
    if (statusOfPath(joined(m_state->folder, name), followLinks, status)) {
        return std::nullopt;
    }
    return status;
}

void FolderReader::close(bool /*keepAsAnchor*/)
{
    State& s = *m_state;
    if (s.find != INVALID_HANDLE_VALUE) {
        ::FindClose(s.find);
        s.find = INVALID_HANDLE_VALUE;
    }
    s.pending = false;
}

std::optional<std::uint64_t> threadWaits()
{
    return std::nullopt;
}

} // namespace vandrel::detail

#include "win_folder.h"

#include <windows.h>

#include <random>
#include <stdexcept>
#include <string>

namespace vandrel::testing {
namespace {

// FILETIME ticks between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kTicksAtUnixEpoch = 116'444'736'000'000'000;

[[noreturn]] void fail(const char* what, const std::wstring& path)
{
    throw std::runtime_error(std::string(what) + " failed (error " +
                             std::to_string(::GetLastError()) + ") for a path of " +
                             std::to_string(path.size()) + " characters");
}

void makeFolders(const std::wstring& folder)
{
    // Every prefix that ends before a backslash, after the drive and the `\\?\` part.
    const std::size_t start = folder.starts_with(LR"(\\?\)") ? 7 : 3;
    for (std::size_t at = folder.find(L'\\', start);; at = folder.find(L'\\', at + 1)) {
        const std::wstring prefix = folder.substr(0, at);
        if (!::CreateDirectoryW(prefix.c_str(), nullptr) &&
            ::GetLastError() != ERROR_ALREADY_EXISTS) {
            fail("CreateDirectoryW", prefix);
        }
        if (at == std::wstring::npos) {
            return;
        }
    }
}

std::wstring parentOf(const std::wstring& path)
{
    return path.substr(0, path.rfind(L'\\'));
}

void removeTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry;
    const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring child = folder + L'\\' + name;
            ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                removeTree(child);
            } else {
                ::DeleteFileW(child.c_str());
            }
        } while (::FindNextFileW(find, &entry));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(folder.c_str());
}

} // namespace

std::int64_t fileTimeTicks(Clock::time_point time)
{
    const auto sinceUnix =
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
    return sinceUnix.count() / 100 + kTicksAtUnixEpoch;
}

std::wstring extendedLength(const std::wstring& path)
{
    return path.starts_with(LR"(\\?\)") ? path : LR"(\\?\)" + path;
}

bool exists(const std::wstring& path)
{
    return ::GetFileAttributesW(extendedLength(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

WinFolder::WinFolder()
{
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH) {
        throw std::runtime_error("no temporary folder");
    }
    std::random_device seed;
    std::mt19937_64 random(seed());
    m_path = temp + (L"vandrel-win-" + std::to_wstring(random()));
    if (!::CreateDirectoryW(m_path.c_str(), nullptr)) {
        fail("CreateDirectoryW", m_path);
    }
}

WinFolder::~WinFolder()
{
    removeTree(extendedLength(m_path));
}

std::wstring WinFolder::operator/(std::wstring_view relative) const
{
    return m_path + L'\\' + std::wstring(relative);
}

std::wstring WinFolder::folder(std::wstring_view relative) const
{
    const std::wstring full = *this / relative;
    makeFolders(extendedLength(full));
    return full;
}

std::wstring WinFolder::file(std::wstring_view relative, Clock::time_point modified,
                             std::uint64_t size) const
{
    const std::wstring full = *this / relative;
    const std::wstring longForm = extendedLength(full);
    makeFolders(parentOf(longForm));
    const HANDLE file = ::CreateFileW(longForm.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        fail("CreateFileW", full);
    }
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const std::int64_t ticks = fileTimeTicks(modified);
    FILETIME written;
    written.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFF);
    written.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32);
    const bool ok = ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file) &&
                    ::SetFileTime(file, nullptr, nullptr, &written);
    ::CloseHandle(file);
    if (!ok) {
        fail("sizing or dating", full);
    }
    return full;
}

} // namespace vandrel::testing

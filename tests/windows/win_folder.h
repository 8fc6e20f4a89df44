#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vandrel::testing {

using Clock = std::chrono::system_clock;

// A fresh folder under the user's temporary folder, made and removed with Win32 calls only, so
// that the fixture does not depend on the std::filesystem code under test. Relative names use
// backslashes; missing folders on the way are created.
class WinFolder {
public:
    WinFolder();
    ~WinFolder();
    WinFolder(const WinFolder&) = delete;
    WinFolder& operator=(const WinFolder&) = delete;

    const std::wstring& path() const { return m_path; }
    std::wstring operator/(std::wstring_view relative) const;

    // Creates the file with `size` bytes (sparse where the file system allows) and sets its
    // last-write time; returns its full path.
    std::wstring file(std::wstring_view relative, Clock::time_point modified,
                      std::uint64_t size = 1) const;
    std::wstring folder(std::wstring_view relative) const;

private:
    std::wstring m_path;
};

// The FILETIME count (100 ns steps since 1601-01-01) of a system-clock time.
std::int64_t fileTimeTicks(Clock::time_point time);

// Whether anything exists at `path` (a `\\?\` path too).
bool exists(const std::wstring& path);

// Prefixes an absolute drive path with `\\?\`, which lifts the MAX_PATH limit of the Win32 calls.
std::wstring extendedLength(const std::wstring& path);

} // namespace vandrel::testing

#include "search/offline_files.h"

#ifdef _WIN32
#include "search/entry_status.h"

#include <windows.h>
#endif

namespace vandrel {

bool dataIsLocal(std::uint32_t attributes)
{
    return (attributes &
            (kAttributeOffline | kAttributeRecallOnOpen | kAttributeRecallOnDataAccess)) == 0;
}

#ifdef _WIN32
// MinGW's headers name only the oldest of the three bits.
static_assert(kAttributeOffline == FILE_ATTRIBUTE_OFFLINE);

std::optional<std::uint32_t> systemAttributes(const std::filesystem::path& path)
{
    const std::wstring name = detail::extendedLengthPath(path.native());
    // Asked by name: the file itself is not opened.
    const DWORD own = ::GetFileAttributesW(name.c_str());
    if (own == INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    if ((own & FILE_ATTRIBUTE_REPARSE_POINT) == 0 || !dataIsLocal(own)) {
        return own;
    }
    // A link reports itself; what counts is the file it leads to, asked through a handle that
    // may read attributes only.
    const HANDLE handle = ::CreateFileW(
        name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    FILE_BASIC_INFO basic{};
    const bool read =
        ::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) != 0;
    ::CloseHandle(handle);
    if (!read) {
        return std::nullopt;
    }
    return basic.FileAttributes;
}
#else
std::optional<std::uint32_t> systemAttributes(const std::filesystem::path&)
{
    return 0;
}
#endif

bool dataIsLocal(const std::filesystem::path& path, AttributeReader readAttributes)
{
    const auto attributes = readAttributes(path);
    return attributes && dataIsLocal(*attributes);
}

} // namespace vandrel

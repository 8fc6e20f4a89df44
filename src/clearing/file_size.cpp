#include "clearing/file_size.h"

#include <system_error>

namespace vandrel {

std::optional<std::uint64_t> fileSize(const std::filesystem::path& path)
{
    // file_size() works from stat() alone and reports an error for anything but a regular file.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size);
}

std::optional<std::vector<std::uint64_t>> fileSizes(std::span<const std::filesystem::path> paths)
{
    std::vector<std::uint64_t> sizes;
    sizes.reserve(paths.size());
    for (const auto& path : paths) {
        const auto size = fileSize(path);
        if (!size) {
            return std::nullopt;
        }
        sizes.push_back(*size);
    }
    return sizes;
}

} // namespace vandrel

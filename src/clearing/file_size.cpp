#include "clearing/file_size.h"

#include "clearing/native_entry.h"

namespace vandrel {

std::optional<std::uint64_t> fileSize(const std::filesystem::path& path, std::error_code& error)
{
    const native::EntryLookup lookup = native::statusOf(path, true);
    if (!lookup.status) {
        error = lookup.error;
        return std::nullopt;
    }
    switch (lookup.status->kind) {
    case native::EntryKind::Regular:
        error.clear();
        return static_cast<std::uint64_t>(lookup.status->size);
    case native::EntryKind::Directory:
        error = std::make_error_code(std::errc::is_a_directory);
        return std::nullopt;
    default: // a FIFO, a device, a socket: no length of its own
        error = std::make_error_code(std::errc::not_supported);
        return std::nullopt;
    }
}

std::optional<std::uint64_t> fileSize(const std::filesystem::path& path)
{
    std::error_code ignored;
    return fileSize(path, ignored);
}

MeasuredSizes fileSizes(std::span<const std::filesystem::path> paths)
{
    MeasuredSizes measured;
    measured.sizes.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto size = fileSize(paths[i], measured.error);
        if (!size) {
            measured.sizes.clear();
            measured.unmeasured = i;
            return measured;
        }
        measured.sizes.push_back(*size);
    }
    return measured;
}

} // namespace vandrel

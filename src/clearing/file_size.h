#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace vandrel {

// Size in bytes of the regular file at `path`, following links as the search followed them, as
// the file system reports it (a sparse file counts with its full length). It is read through the
// same status read as the search and the deletion use (on Windows the extended-length path, so
// long names and names ending in a dot or a space are measured too), and the file is never
// opened for its data, so a FIFO cannot block the caller. std::nullopt when no file can be
// measured there (missing, a folder, a dangling link, a FIFO or another special file), with
// `error` saying why.
std::optional<std::uint64_t> fileSize(const std::filesystem::path& path, std::error_code& error);
std::optional<std::uint64_t> fileSize(const std::filesystem::path& path);

// The sizes of a list of paths, or the first path that could not be measured and why.
struct MeasuredSizes {
    std::vector<std::uint64_t> sizes;      // every path's, in order, when nothing failed
    std::optional<std::size_t> unmeasured; // the position of the path that could not be
    std::error_code error;                 // measured (the rest are not read), and why
};

// Measures every path in order and stops at the first one that cannot be measured.
MeasuredSizes fileSizes(std::span<const std::filesystem::path> paths);

} // namespace vandrel

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace vandrel {

// Size in bytes of the regular file at `path`, following links, as the file system reports it
// (a sparse file counts with its full length). std::nullopt when no file can be measured there:
// missing, a folder, a dangling link, a FIFO or another special file. Only the entry's status is
// read; the file is never opened, so a FIFO cannot block the caller.
std::optional<std::uint64_t> fileSize(const std::filesystem::path& path);

// Sizes of every path, in order; std::nullopt as soon as one of them cannot be measured.
std::optional<std::vector<std::uint64_t>> fileSizes(std::span<const std::filesystem::path> paths);

} // namespace vandrel

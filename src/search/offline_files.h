#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// Files whose data is not on this disk. Windows marks a cloud placeholder ("available online
// only") and a file moved out to remote storage with these attributes; reading such a file, even
// its first bytes, makes the system fetch all its data first, perhaps gigabytes over a metered
// line. Listing it and reading its size or times fetch nothing.
namespace vandrel {

// FILE_ATTRIBUTE_OFFLINE, FILE_ATTRIBUTE_RECALL_ON_OPEN, FILE_ATTRIBUTE_RECALL_ON_DATA_ACCESS
inline constexpr std::uint32_t kAttributeOffline = 0x0000'1000;
inline constexpr std::uint32_t kAttributeRecallOnOpen = 0x0004'0000;
inline constexpr std::uint32_t kAttributeRecallOnDataAccess = 0x0040'0000;

// Whether a file with these attributes has its data here, so that reading it downloads nothing.
bool dataIsLocal(std::uint32_t attributes);

// The attributes of the entry at `path` (links followed), read without opening its data;
// std::nullopt when they cannot be read. Systems without such attributes report 0.
using AttributeReader = std::optional<std::uint32_t> (*)(const std::filesystem::path&);
std::optional<std::uint32_t> systemAttributes(const std::filesystem::path& path);

// Whether the data of the file at `path` may be read without a download, as `readAttributes`
// tells: false also when the attributes cannot be read. Safe to call from any thread.
bool dataIsLocal(const std::filesystem::path& path, AttributeReader readAttributes);

} // namespace vandrel

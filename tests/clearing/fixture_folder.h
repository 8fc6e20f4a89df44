#pragma once

#include "search/found_file.h"

#include <filesystem>
#include <string_view>

namespace vandrel::testing {

// A fresh, empty folder under the system's temporary folder, removed with everything in it.
class FixtureFolder {
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const
    {
        return path_ / relative;
    }

private:
    std::filesystem::path path_;
};

// Writes `contents` to `file`, creating the folders above it.
void writeFile(const std::filesystem::path& file, std::string_view contents = "x");

// Whether any entry, a dangling link included, is at `path`.
bool entryExists(const std::filesystem::path& path);

// The entry at `path` as a search lists it now; throws when nothing is there.
FoundFile listed(const std::filesystem::path& path);

} // namespace vandrel::testing

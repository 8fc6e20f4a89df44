#include "fixture_folder.h"

#include "clearing/file_identity.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace vandrel::testing {

namespace fs = std::filesystem;

FixtureFolder::FixtureFolder()
{
    // create_directory() is false when the name is taken: try another.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = fs::temp_directory_path() / ("vandrel-clearing-" + std::to_string(random()));
        if (fs::create_directory(path_)) {
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

FixtureFolder::~FixtureFolder()
{
    // Tests lock folders; give them back their write permission so that everything can go.
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(path_, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
    fs::remove_all(path_, error);
}

void writeFile(const fs::path& file, std::string_view contents)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << contents;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

bool entryExists(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

FoundFile listed(const fs::path& path)
{
    return listedNow(path).value();
}

} // namespace vandrel::testing

#include "fixture_folder.h"

#include "clearing/file_identity.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vandrel::testing {

namespace fs = std::filesystem;

FixtureFolder::FixtureFolder()
{
    std::string pattern = (fs::temp_directory_path() / "vandrel-clearing-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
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
    return {path, identityOf(path).value()};
}

} // namespace vandrel::testing

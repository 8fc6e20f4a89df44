#include "listed_file.h"

#include "search/folder_reader.h"

namespace vandrel::testing {

std::optional<FoundFile> listedNow(const std::filesystem::path& path, detail::StatusCalls calls)
{
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    detail::FolderReader reader(calls);
    if (reader.open(folder.native())) {
        return std::nullopt;
    }
    // "folder/" names the folder itself, which its own listing holds as ".".
    const std::filesystem::path name = path.has_filename() ? path.filename() : ".";
    const auto status = reader.status(name.native(), false);
    const FolderIdentity folderIdentity = reader.key();
    reader.close(false);
    if (!status) {
        return std::nullopt;
    }
    return FoundFile{path, status->identity, folderIdentity};
}

std::optional<FileIdentity> identityOf(const std::filesystem::path& path)
{
    const auto listed = listedNow(path);
    return listed ? std::optional(listed->identity) : std::nullopt;
}

} // namespace vandrel::testing

#include "clearing/safe_delete.h"

#include "clearing/native_entry.h"

#include <optional>

namespace vandrel {

namespace {

RemoveResult outcome(RemoveOutcome value, std::error_code error = {})
{
    return {value, error};
}

RemoveResult missingOrFailed(const std::error_code& error)
{
    return native::isMissing(error) ? outcome(RemoveOutcome::Absent)
                                    : outcome(RemoveOutcome::Failed, error);
}

// Why the entry just looked at must be left alone, or std::nullopt when it is the listed file
// or link and may be removed.
std::optional<RemoveResult> reasonToKeep(const native::EntryLookup& lookup,
                                         const FileIdentity& listed)
{
    if (!lookup.status) {
        return missingOrFailed(lookup.error);
    }
    if (lookup.status->identity != listed) {
        return outcome(RemoveOutcome::Changed);
    }
    const native::EntryKind kind = lookup.status->kind;
    if (kind != native::EntryKind::Regular && kind != native::EntryKind::Symlink) {
        return outcome(RemoveOutcome::NotAFile);
    }
    return std::nullopt;
}

// "dir/", "dir/." and "dir/.." name a folder (or nothing), never a file of `dir`.
bool namesAnEntryOfItsParent(const std::filesystem::path& path)
{
    const std::filesystem::path leaf = path.filename();
    return !leaf.empty() && leaf != "." && leaf != "..";
}

} // namespace

const char* outcomeName(RemoveOutcome outcome)
{
    switch (outcome) {
    case RemoveOutcome::Removed:
        return "Removed";
    case RemoveOutcome::Absent:
        return "Absent";
    case RemoveOutcome::NotAFile:
        return "NotAFile";
    case RemoveOutcome::Changed:
        return "Changed";
    case RemoveOutcome::Failed:
        return "Failed";
    }
    return "?";
}

bool RemoveResult::succeeded() const
{
    return outcome == RemoveOutcome::Removed || outcome == RemoveOutcome::Absent ||
           outcome == RemoveOutcome::NotAFile;
}

RemoveResult removeListedFile(const FoundFile& file)
{
    if (!namesAnEntryOfItsParent(file.path)) {
        return outcome(RemoveOutcome::NotAFile);
    }
    const std::filesystem::path parent =
        file.path.has_parent_path() ? file.path.parent_path() : std::filesystem::path(".");

    std::error_code error;
    const native::OpenFolder folder(parent, error);
    if (!folder.isOpen()) {
        return missingOrFailed(error);
    }
    const auto reached = folder.identity(error);
    if (!reached) {
        return missingOrFailed(error);
    }
    if (*reached != file.parent) {
        // Another folder stands at the path now (or a link to one): whatever it holds under
        // this name, even another name of the same file, is not what was listed.
        return outcome(RemoveOutcome::Changed);
    }
    const native::OpenEntry entry(folder, file.path.filename());
    if (auto kept = reasonToKeep(entry.lookup(), file.identity)) {
        return *kept;
    }
    error = entry.remove();
    if (error) {
        // Gone in the meantime is as good as removed; anything else is a real failure.
        return missingOrFailed(error);
    }
    return outcome(RemoveOutcome::Removed);
}

std::vector<RemoveResult> removeListedFiles(std::span<const FoundFile> files)
{
    std::vector<RemoveResult> results;
    results.reserve(files.size());
    for (const FoundFile& file : files) {
        results.push_back(removeListedFile(file));
    }
    return results;
}

} // namespace vandrel

#include "clearing/safe_delete.h"

#include "clearing/native_entry.h"

#include <map>
#include <optional>
#include <tuple>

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

// Whether the entry is the listed one. Where the identity holds the status change time, removing
// another name of the file moves it: `anotherNameJustRemoved` says this run has just done so.
bool isListed(FileIdentity now, const FileIdentity& listed, bool anotherNameJustRemoved)
{
    if (anotherNameJustRemoved) {
        now.changedNs = listed.changedNs;
    }
    return now == listed;
}

// Why the entry just looked at must be left alone, or std::nullopt when it is the listed file
// or link and may be removed.
std::optional<RemoveResult> reasonToKeep(const native::EntryLookup& lookup,
                                         const FileIdentity& listed, bool anotherNameJustRemoved)
{
    if (!lookup.status) {
        return missingOrFailed(lookup.error);
    }
    if (!isListed(lookup.status->identity, listed, anotherNameJustRemoved)) {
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

RemoveResult removeOne(const FoundFile& file, bool anotherNameJustRemoved,
                       detail::StatusCalls calls)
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
    if (!sameFolder(*reached, file.parent)) {
        // Another folder stands at the path now (or a link to one), or the folder has no id to
        // tell: whatever it holds under this name, even another name of the same file, is not
        // known to be what was listed.
        return outcome(RemoveOutcome::Changed);
    }
    const native::OpenEntry entry(folder, file.path.filename(), calls);
    if (auto kept = reasonToKeep(entry.lookup(), file.identity, anotherNameJustRemoved)) {
        return *kept;
    }
    error = entry.remove();
    if (error) {
        // Gone in the meantime is as good as removed; anything else is a real failure.
        return missingOrFailed(error);
    }
    return outcome(RemoveOutcome::Removed);
}

using FileKey = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;

FileKey fileKey(const FoundFile& file)
{
    return {file.identity.device, file.identity.inode, file.identity.inodeHigh};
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

RemoveResult removeListedFile(const FoundFile& file, detail::StatusCalls calls)
{
    return removeOne(file, false, calls);
}

std::vector<RemoveResult> removeListedFiles(std::span<const FoundFile> files,
                                            const std::function<void()>& fileDone,
                                            detail::StatusCalls calls)
{
    const auto removeAt = [&](std::size_t i, bool anotherNameJustRemoved) {
        RemoveResult result = removeOne(files[i], anotherNameJustRemoved, calls);
        if (fileDone) {
            fileDone();
        }
        return result;
    };
    // The listed names of each file whose identity holds the status change time, in input order.
    std::map<FileKey, std::vector<std::size_t>> namesOf;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].identity.changedNs != 0) {
            namesOf[fileKey(files[i])].push_back(i);
        }
    }

    std::vector<std::optional<RemoveResult>> results(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (results[i]) {
            continue;
        }
        results[i] = removeAt(i, false);
        const auto names = namesOf.find(fileKey(files[i]));
        if (results[i]->outcome != RemoveOutcome::Removed || names == namesOf.end()) {
            continue;
        }
        // This removal has just moved the status change time of the file's other names: they go
        // at once, so that nothing else can have changed the file in between, and a file stays
        // the same file as long as a name holds it.
        for (const std::size_t j : names->second) {
            if (!results[j]) {
                results[j] = removeAt(j, true);
            }
        }
    }

    std::vector<RemoveResult> done;
    done.reserve(files.size());
    for (const auto& result : results) {
        done.push_back(*result);
    }
    return done;
}

} // namespace vandrel

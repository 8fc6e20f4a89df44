#include "clearing/safe_delete.h"

#include "clearing/native_entry.h"

#include <optional>

namespace vandrel {

namespace {

RemoveResult outcome(RemoveOutcome value, std::error_code error = {})
{
    return {value, error};
}

// Why the entry just looked at must be left alone, or std::nullopt when it is the listed file
// or link and may be removed.
std::optional<RemoveResult> reasonToKeep(const native::EntryLookup& lookup,
                                         const FileIdentity& listed)
{
    if (!lookup.status) {
        return native::isMissing(lookup.error) ? outcome(RemoveOutcome::Absent)
                                               : outcome(RemoveOutcome::Failed, lookup.error);
    }
    if (lookup.status->identity != listed) {
        return outcome(RemoveOutcome::Changed);
    }
    const native::EntryKind kind = lookup.status->kind;
    if (kind == native::EntryKind::Directory || kind == native::EntryKind::Special) {
        return outcome(RemoveOutcome::NotAFile);
    }
    return std::nullopt;
}

bool namesAnEntryOfItsParent(const std::filesystem::path& leaf)
{
    return !leaf.empty() && leaf != "." && leaf != "..";
}

} // namespace

bool RemoveResult::succeeded() const
{
    return outcome == RemoveOutcome::Removed || outcome == RemoveOutcome::Absent ||
           outcome == RemoveOutcome::NotAFile;
}

RemoveResult removeListedFile(const FoundFile& file)
{
    const std::filesystem::path leaf = file.path.filename();
    if (!namesAnEntryOfItsParent(leaf)) {
        // "dir/", "dir/." and the like can only name a folder, which is never removed.
        return reasonToKeep(native::statNoFollow(file.path), file.identity)
            .value_or(outcome(RemoveOutcome::NotAFile));
    }
    const std::filesystem::path parent =
        file.path.has_parent_path() ? file.path.parent_path() : std::filesystem::path(".");

    std::error_code error;
    const native::OpenFolder folder(parent, error);
    if (!folder.isOpen()) {
        return native::isMissing(error) ? outcome(RemoveOutcome::Absent)
                                        : outcome(RemoveOutcome::Failed, error);
    }
    if (auto kept = reasonToKeep(folder.statEntry(leaf), file.identity)) {
        return *kept;
    }
    error = folder.removeEntry(leaf);
    if (error) {
        // Gone in the meantime is as good as removed; anything else is a real failure.
        return native::isMissing(error) ? outcome(RemoveOutcome::Absent)
                                        : outcome(RemoveOutcome::Failed, error);
    }
    return outcome(RemoveOutcome::Removed);
}

std::vector<RemoveResult> removeListedFiles(std::span<const FoundFile> files,
                                            const std::atomic<bool>* cancel)
{
    std::vector<RemoveResult> results;
    results.reserve(files.size());
    for (const FoundFile& file : files) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            results.push_back(outcome(RemoveOutcome::Failed,
                                      std::make_error_code(std::errc::operation_canceled)));
        } else {
            results.push_back(removeListedFile(file));
        }
    }
    return results;
}

} // namespace vandrel

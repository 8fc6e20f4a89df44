#pragma once

#include "search/entry_status.h"
#include "search/found_file.h"

#include <functional>
#include <span>
#include <system_error>
#include <vector>

namespace vandrel {

enum class RemoveOutcome {
    Removed,  // the listed file or link was removed
    Absent,   // nothing is at the path any more: nothing to do
    NotAFile, // the listed entry is a folder or a special file: left alone on purpose
    Changed,  // the entry at the path is not the one listed (replaced or modified): left alone
    Failed,   // the file could not be removed; see `error`
};

// The outcome's name as written here ("Removed", "Absent", ...), for logs.
const char* outcomeName(RemoveOutcome outcome);

struct RemoveResult {
    RemoveOutcome outcome = RemoveOutcome::Failed;
    std::error_code error;

    // Whether the user's request for this path is fulfilled.
    bool succeeded() const;
};

// Removes the listed file at `file.path`, and only if the folder holding it and the entry there
// are still the ones listed: never a folder, never recursively, never a link's target, never
// opening a special file. A path ending in a separator, "." or ".." names no file: NotAFile.
// The entry's status is read with `calls`, which must be those the listing was read with.
RemoveResult removeListedFile(const FoundFile& file,
                              detail::StatusCalls calls = detail::systemStatusCalls());

// Removes every file independently (a failure never stops the others); results in input order.
// `fileDone`, when given, is called after each file, so a watcher can tell a long run from a
// stuck one.
std::vector<RemoveResult>
removeListedFiles(std::span<const FoundFile> files, const std::function<void()>& fileDone = {},
                  detail::StatusCalls calls = detail::systemStatusCalls());

} // namespace vandrel

#pragma once

#include "clearing/safe_delete.h"

#include <ostream>
#include <string>

namespace vandrel {

inline const char* nameOf(RemoveOutcome outcome)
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

// Readable outcomes in assertion messages.
inline void PrintTo(RemoveOutcome outcome, std::ostream* out)
{
    *out << nameOf(outcome);
}

// "Failed(13)": outcome and errno in one comparable text, also for results sent from a child.
inline std::string describe(const RemoveResult& result)
{
    std::string text = nameOf(result.outcome);
    if (result.error) {
        // Appended piece by piece: a literal prepended to a temporary string trips a false
        // -Wrestrict in GCC 12 at -O3.
        text += '(';
        text += std::to_string(result.error.value());
        text += ')';
    }
    return text;
}

} // namespace vandrel

#pragma once

#include "clearing/safe_delete.h"

#include <ostream>
#include <string>

namespace vandrel {

// Readable outcomes in assertion messages.
inline void PrintTo(RemoveOutcome outcome, std::ostream* out)
{
    *out << outcomeName(outcome);
}

// "Failed(13)": outcome and errno in one comparable text, also for results sent from a child.
inline std::string describe(const RemoveResult& result)
{
    std::string text = outcomeName(result.outcome);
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

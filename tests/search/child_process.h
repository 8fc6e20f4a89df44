#pragma once

#include <functional>
#include <string>

namespace vandrel::testing {

struct ChildOutcome {
    bool finished = false; // exited normally
    std::string output;    // what the work returned
};

// Runs `work` in a forked child that has dropped root's privileges (to 65534) when the test runs
// as root, so that folder permissions apply to it. The child's text comes back through a pipe.
ChildOutcome runUnprivileged(const std::function<std::string()>& work);

} // namespace vandrel::testing

#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace vandrel::testing {

// Takes the identity of "nobody" (65534) for good when the process runs as root, so that folder
// permissions apply to it. Empty on success (or when not root), otherwise what went wrong.
std::string dropRootPrivileges();

// Runs `work` in a forked child and gives back the text it returned, or std::nullopt when the
// child did not finish within `limit` (it is then killed), threw or died. Keeps a call that might
// block (a FIFO opened by mistake) or that needs other credentials away from the test process.
std::optional<std::string> runInChild(const std::function<std::string()>& work,
                                      std::chrono::milliseconds limit);

struct ChildOutcome {
    bool finished = false; // exited normally
    std::string output;    // what the work returned
};

// runInChild() with root's privileges dropped first, and 100 seconds to finish.
ChildOutcome runUnprivileged(const std::function<std::string()>& work);

} // namespace vandrel::testing

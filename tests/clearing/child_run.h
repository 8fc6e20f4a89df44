#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace vandrel::testing {

// Runs `work` in a forked child and gives back the text it returned, or std::nullopt when the
// child did not finish within `limit` (it is then killed) or died. Keeps a call that might block
// (a FIFO opened by mistake) or that needs other credentials away from the test process.
std::optional<std::string> runInChild(const std::function<std::string()>& work,
                                      std::chrono::milliseconds limit);

} // namespace vandrel::testing

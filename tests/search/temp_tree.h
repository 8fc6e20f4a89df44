#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vandrel::testing {

using Clock = std::chrono::system_clock;

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
// It is world-traversable so that a child process without privileges can walk it.
class TempTree {
public:
    TempTree();
    explicit TempTree(const std::filesystem::path& base);
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }

    // Each creates missing parent folders and returns the full path.
    std::filesystem::path file(const std::string& relative, Clock::time_point modified,
                               std::int64_t size = 0) const;
    std::filesystem::path folder(const std::string& relative) const;
    std::filesystem::path folder(const std::string& relative, Clock::time_point modified) const;
    std::filesystem::path link(const std::string& relative, const std::string& target) const;
    std::filesystem::path fifo(const std::string& relative, Clock::time_point modified) const;

private:
    std::filesystem::path root_;
};

// /dev/shm when it is there: tests that create and remove thousands of folders run there, since
// freeing folders on a disk mounted with discard takes seconds.
std::filesystem::path memoryBackedTemp();

// Sets the modification time (nanoseconds kept) without following a final link.
void setModified(const std::filesystem::path& path, Clock::time_point modified);

} // namespace vandrel::testing

#pragma once

#include "app/file_search_service.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace vandrel {

// Fixed roots for every category and a fixed clock (tests, benchmarks).
class FixedFileSearchService : public FileSearchService {
public:
    FixedFileSearchService(std::vector<std::filesystem::path> roots,
                           std::chrono::system_clock::time_point now)
        : m_roots(std::move(roots)), m_now(now)
    {
    }
    std::vector<std::filesystem::path> roots(Category) const override { return m_roots; }
    std::chrono::system_clock::time_point now() const override { return m_now; }

private:
    std::vector<std::filesystem::path> m_roots;
    std::chrono::system_clock::time_point m_now;
};

} // namespace vandrel

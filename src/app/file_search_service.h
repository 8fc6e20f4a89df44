#pragma once

#include "platform/platform_services.h"
#include "search/file_search.h"

#include <QFuture>
#include <QString>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace vandrel {

// Runs a category's search on a worker thread and hands one result back. The roots and the
// clock come from the implementation: the native one asks the platform, tests fix both.
class FileSearchService {
public:
    virtual ~FileSearchService() = default;

    virtual std::vector<std::filesystem::path> roots(Category category) const = 0;
    virtual std::chrono::system_clock::time_point now() const = 0;

    // The search runs off the UI thread; setting `*cancel` stops it soon (the result then says
    // cancelled). The future finishes once; await it on the UI thread.
    virtual QFuture<SearchResult> start(Category category,
                                        std::shared_ptr<std::atomic<bool>> cancel) const;
};

// The platform's own folders: the known folders (or USERPROFILE's) on Windows, the shared folders
// of the user's storage volumes on Android, the user's standard folders elsewhere.
class NativeFileSearchService : public FileSearchService {
public:
    explicit NativeFileSearchService(OsKind os) : m_os(os) {}
    std::vector<std::filesystem::path> roots(Category category) const override;
    std::chrono::system_clock::time_point now() const override;

private:
    OsKind m_os;
};

} // namespace vandrel

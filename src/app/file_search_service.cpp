#include "app/file_search_service.h"

#include "app/path_text.h"
#include "app/running_work.h"
#include "search/search_roots.h"

#ifdef Q_OS_ANDROID
#include "platform/android/storage_volumes.h"
#endif

#include <QDir>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

namespace vandrel {

QFuture<SearchResult> FileSearchService::start(Category category,
                                               std::shared_ptr<std::atomic<bool>> cancel) const
{
    // Roots and clock are read here, on the caller's thread; the walk alone goes to the pool.
    return QtConcurrent::run(
        [category, roots = roots(category), now = now(), cancel = std::move(cancel)] {
            const RunningWork::Job job(runningWork(), WorkKind::Reading);
            return searchFiles(category, roots, now, cancel.get());
        });
}

std::vector<std::filesystem::path> NativeFileSearchService::roots(Category category) const
{
    switch (m_os) {
    case OsKind::Windows: {
#ifdef Q_OS_WIN
        const auto profile = qEnvironmentVariable("USERPROFILE").toStdWString();
        return windowsRoots(category, profile, lookUpKnownFolders());
#else
        return windowsRoots(category, qgetenv("USERPROFILE").toStdString());
#endif
    }
    case OsKind::Android:
#ifdef Q_OS_ANDROID
        return androidRoots(category, androidStorageVolumes());
#else
        return {};
#endif
    case OsKind::Other:
        break;
    }
    // A standard folder that is the home folder itself would search the whole profile.
    const QString home = QDir::cleanPath(QDir::homePath());
    const auto standard = [&home](QStandardPaths::StandardLocation location) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (folder.isEmpty() || QDir::cleanPath(folder) == home) {
            return std::filesystem::path{};
        }
        return nativePath(folder);
    };
    StandardFolders folders;
    folders.pictures = standard(QStandardPaths::PicturesLocation);
    folders.videos = standard(QStandardPaths::MoviesLocation);
    folders.music = standard(QStandardPaths::MusicLocation);
    folders.downloads = standard(QStandardPaths::DownloadLocation);
    folders.desktop = standard(QStandardPaths::DesktopLocation);
    return desktopRoots(category, folders);
}

std::chrono::system_clock::time_point NativeFileSearchService::now() const
{
    return std::chrono::system_clock::now();
}

} // namespace vandrel

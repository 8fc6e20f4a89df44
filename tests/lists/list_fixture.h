#pragma once

#include "fixed_search_service.h"

#include "app/path_text.h"

#include <QByteArray>
#include <QPromise>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace vandrel {
class PageState;
}

namespace vandrel::testing {

// The view item that draws `page` in the window, or null.
QQuickItem* viewOf(QQuickWindow* window, const PageState* page);

// A small folder tree for one test; files get a chosen age so the age tests pass or fail.
class FixtureTree {
public:
    FixtureTree();
    QString root() const { return m_dir.path(); }
    std::filesystem::path native() const { return nativePath(m_dir.path()); }
    // Writes `bytes` to root/relative (folders made as needed), last modified `ageDays` ago.
    QString write(const QString& relative, const QByteArray& bytes, int ageDays = 200);
    void age(const QString& relative, int ageDays);

private:
    QTemporaryDir m_dir;
};

// A FIFO named like a photo at `path` (an empty file on Windows, which has none): opening it for
// reading would block.
bool makeFifo(const QString& path);
// A PNG that claims a `width` x `height` canvas in a few bytes (a "decompression bomb"): only its
// header and an empty image-data chunk.
QByteArray pngClaiming(quint32 width, quint32 height);
// A JPEG of the given size (flat colour), encoded by Qt.
QByteArray jpegBytes(QSize size, const QColor& colour);
// Files named like pictures that hold none, made in `tree`, each a way a decoder could fail or
// hang: random bytes, a cut JPEG, an empty file, a canvas far too large to allocate, a path with
// nothing at it, a FIFO, a folder and (POSIX) a link to an endless device. Their full paths; empty
// when one could not be made.
QStringList unreadablePictures(FixtureTree& tree);
// The same picture with an EXIF orientation tag (6: turn 90 degrees clockwise to view).
QByteArray withExifOrientation(const QByteArray& jpeg, quint16 orientation);

// A search that never ends by itself: the test finishes it (or watches it being cancelled).
class PendingSearchService : public FileSearchService {
public:
    std::vector<std::filesystem::path> roots(Category) const override { return {}; }
    std::chrono::system_clock::time_point now() const override { return {}; }
    QFuture<SearchResult> start(Category category,
                                std::shared_ptr<std::atomic<bool>> cancel) const override;
    void finish(SearchResult result) const;

    mutable int starts = 0;
    mutable Category lastCategory{};
    mutable std::shared_ptr<std::atomic<bool>> cancel;

private:
    mutable std::shared_ptr<QPromise<SearchResult>> m_promise;
};

} // namespace vandrel::testing

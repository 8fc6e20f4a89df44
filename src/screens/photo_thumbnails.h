#pragma once

#include "search/found_file.h"

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>
#include <QUrl>

#include <vector>

namespace vandrel {

// Photo tiles, decoded at tile size on a small pool of worker threads. A tile asks for
// "image://thumbs/<screen>/<index>": the provider looks the native path up here, so names that
// are not valid text still reach the right file. Nothing is written to disk.
class PhotoThumbnails : public QQuickAsyncImageProvider {
public:
    static constexpr const char* providerId = "thumbs";
    // Decodes at once; more would only compete with the search and the UI for the two cores.
    static constexpr int maxParallelDecodes = 2;

    // Decodes on `decoders` (set up by limitDecoders()), which its owner ends at shutdown: the
    // engine does not delete its image providers, so a pool of the provider's own would keep its
    // threads past the app's end.
    explicit PhotoThumbnails(QThreadPool& decoders);
    static void limitDecoders(QThreadPool& decoders);

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

    static QUrl url(int screenId, int index);
    // Makes a screen's files reachable by index; forget() when the screen goes.
    static void publish(int screenId, const std::vector<FoundFile>& files);
    static void forget(int screenId);

private:
    QThreadPool& m_pool;
};

// Decodes the photo at `path` to fit `box` (never enlarged, proportions and EXIF orientation
// kept). Only a regular file is read; anything else, or a file that fails to decode, gives a
// null image.
QImage decodeThumbnail(const std::filesystem::path& path, const QSize& box);

} // namespace vandrel

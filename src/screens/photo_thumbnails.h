#pragma once

#include "search/found_file.h"
#include "search/offline_files.h"

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QUrl>

#include <chrono>
#include <memory>
#include <vector>

namespace vandrel {

struct DecoderShared;

// The threads that decode photo tiles, and the count of answers handed to Qt Quick that it has
// not deleted yet. Qt Quick deletes an answer on its image thread once the answer is finished;
// answers still pending when the engine goes are cancelled there but never deleted, so they must
// all be finished before the engine is destroyed (finish()).
class ThumbnailDecoders {
public:
    // Asks `readAttributes` before opening a photo, so one whose data is elsewhere stays closed.
    explicit ThumbnailDecoders(AttributeReader readAttributes = &systemAttributes);
    ~ThumbnailDecoders();
    ThumbnailDecoders(const ThumbnailDecoders&) = delete;
    ThumbnailDecoders& operator=(const ThumbnailDecoders&) = delete;

    // Decodes nothing more (answers still due finish with no picture), ends the threads, and
    // waits up to `bound` for every answer handed out to be deleted. False when some were not.
    bool finish(std::chrono::milliseconds bound);
    // Answers handed out and not deleted yet.
    int pendingResponses() const;

private:
    friend class PhotoThumbnails;
    std::shared_ptr<DecoderShared> m_shared;
};

// Photo tiles, decoded at tile size on a small pool of worker threads. A tile asks for
// "image://thumbs/<screen>/<index>": the provider looks the native path up here, so names that
// are not valid text still reach the right file. Nothing is written to disk.
class PhotoThumbnails : public QQuickAsyncImageProvider {
public:
    static constexpr const char* providerId = "thumbs";
    // Decodes at once on the running machine: half its cores, so the search and the UI keep the
    // rest; at least two, so one slow picture does not hold up the others; at most four, which
    // bounds the memory of the pictures in flight.
    static int maxParallelDecodes();

    // Decodes on `decoders`, which its owner ends at shutdown: the engine does not delete its
    // image providers, so threads of the provider's own would outlive the app.
    explicit PhotoThumbnails(ThumbnailDecoders& decoders);

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

    static QUrl url(int screenId, int index);
    // Makes a screen's files reachable by index; forget() when the screen goes.
    static void publish(int screenId, const std::vector<FoundFile>& files);
    static void forget(int screenId);

private:
    std::shared_ptr<DecoderShared> m_decoders;
};

// Decodes the photo at `path` to fit `box` (never enlarged, proportions and EXIF orientation
// kept). Only a regular file whose data is here (as `readAttributes` tells) is read; anything
// else, or a file that fails to decode, gives a null image.
QImage decodeThumbnail(const std::filesystem::path& path, const QSize& box,
                       AttributeReader readAttributes = &systemAttributes);

} // namespace vandrel

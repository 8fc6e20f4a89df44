#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QStringList>

#include <future>
#include <map>

class QThreadPool;

namespace vandrel {

// The still pictures bundled with the app, for views as "image://assets/<file>". Each is read by
// Qt's own reader for its file type, named by the suffix: asked for a bundled picture without a
// type, Qt first loads every image format plugin there is to ask each one, which costs the first
// page several milliseconds. Pictures the first page draws can be decoded ahead on a pool
// (prepare) while the engine loads the window; a view's request then takes the decoded picture.
//
// "image://assets/round/<file>" is the picture cropped to a circle on a white disc, casting a soft
// grey shadow, drawn at the size asked for: the disc's diameter is that size over roundSide.
class AssetPictures : public QQuickImageProvider {
public:
    static constexpr const char* providerId = "assets";
    // The side of a round picture over its disc's diameter: the disc and the room for its shadow.
    static constexpr double roundSide = 1.24;

    AssetPictures();
    ~AssetPictures() override;

    // Starts decoding `files` on `pool`, one after the other.
    void prepare(const QStringList& files, QThreadPool& pool);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Requests answered by decoding there and then rather than from a prepared picture.
    int decodedOnRequest() const;
    // Prepared pictures no view has asked for yet.
    int preparedWaiting() const;

    // The picture in `file`, or a null image where the name leaves the bundle or nothing there
    // can be read.
    static QImage decode(const QString& file, const QSize& requestedSize = {});

    // `picture` cropped to a circle on a white disc with its shadow, `side` pixels square.
    static QImage round(const QImage& picture, int side);

private:
    mutable QMutex m_mutex;
    std::map<QString, std::shared_future<QImage>> m_prepared;
    int m_decodedOnRequest = 0;
};

} // namespace vandrel

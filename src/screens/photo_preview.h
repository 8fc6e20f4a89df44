#pragma once

#include "app/page_state.h"
#include "search/found_file.h"

#include <QCoroTask>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>

namespace vandrel {

// The pictures of the open photo pages, decoded already: a page asks for
// "image://preview/<page>/<decode>", and the view gets the page's latest picture without decoding
// anything on its thread.
class PhotoPreviewImages : public QQuickImageProvider {
public:
    static constexpr const char* providerId = "preview";

    PhotoPreviewImages();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static QUrl url(int pageId, int decode);
    static void publish(int pageId, const QImage& picture);
    static void forget(int pageId);
};

// One found photo on a page of its own, fitted to the window. It is decoded off the UI thread at
// the size the view asks for, in device pixels, by the photo tiles' own rules: never at its full
// size, turned upright, and nothing at all for a file that is not a readable picture (the page
// then shows only the name).
class PhotoPreviewState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pushed by a photo list")
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(QUrl picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY pictureChanged)
    Q_PROPERTY(bool decoding READ decoding NOTIFY decodingChanged)

public:
    PhotoPreviewState(AppContext& context, FoundFile file);
    ~PhotoPreviewState() override;

    QUrl view() const override { return viewUrl("screens/PhotoPreview.qml"); }

    QString fileName() const;
    const FoundFile& file() const { return m_file; }
    // Empty until a decode has given a picture.
    QUrl picture() const { return m_picture; }
    QSize pictureSize() const { return m_pictureSize; }
    bool decoding() const { return m_decoding; }

    // The view's size in device pixels: the picture is decoded to fit it. Only the latest size
    // asked while a decode runs is decoded next.
    Q_INVOKABLE void fitTo(QSize devicePixels);
    // The photo in the system's own viewer.
    Q_INVOKABLE void openInSystemViewer();
    // The back arrow: the list shows again as it was.
    Q_INVOKABLE void close();

signals:
    void pictureChanged();
    void decodingChanged();
    // A decode for the latest size has ended, with a picture or without one.
    void decoded();

private:
    QCoro::Task<> decodeUntilFitted();

    const FoundFile m_file;
    const int m_pageId;
    QSize m_wanted;
    QSize m_fitted;
    int m_decodes = 0;
    bool m_decoding = false;
    QUrl m_picture;
    QSize m_pictureSize;
};

} // namespace vandrel

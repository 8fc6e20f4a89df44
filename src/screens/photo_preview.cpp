#include "screens/photo_preview.h"

#include "app/app_context.h"
#include "app/path_text.h"
#include "app/system_open.h"
#include "screens/photo_thumbnails.h"

#include <QCoroFuture>
#include <QMutex>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <map>

namespace vandrel {

namespace {

struct Pictures {
    QMutex mutex;
    std::map<int, QImage> byPage;
};

Pictures& pictures()
{
    static Pictures instance;
    return instance;
}

int nextPageId()
{
    static int next = 0;
    return ++next;
}

// Built outside any co_await expression (g++ 12 mishandles that temporary there).
QFuture<QImage> decodeOffThread(std::filesystem::path path, QSize box)
{
    return QtConcurrent::run([path = std::move(path), box] { return decodeThumbnail(path, box); });
}

} // namespace

// --- pictures ------------------------------------------------------------------------------

PhotoPreviewImages::PhotoPreviewImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PhotoPreviewImages::requestImage(const QString& id, QSize* size, const QSize&)
{
    bool ok = false;
    const int page = id.section(QLatin1Char('/'), 0, 0).toInt(&ok);
    QImage picture;
    if (ok) {
        Pictures& all = pictures();
        QMutexLocker lock(&all.mutex);
        const auto it = all.byPage.find(page);
        if (it != all.byPage.end()) {
            picture = it->second;
        }
    }
    if (size) {
        *size = picture.size();
    }
    return picture;
}

QUrl PhotoPreviewImages::url(int pageId, int decode)
{
    return QUrl(
        QStringLiteral("image://%1/%2/%3").arg(QLatin1String(providerId)).arg(pageId).arg(decode));
}

void PhotoPreviewImages::publish(int pageId, const QImage& picture)
{
    Pictures& all = pictures();
    QMutexLocker lock(&all.mutex);
    all.byPage[pageId] = picture;
}

void PhotoPreviewImages::forget(int pageId)
{
    Pictures& all = pictures();
    QMutexLocker lock(&all.mutex);
    all.byPage.erase(pageId);
}

// --- page ----------------------------------------------------------------------------------

PhotoPreviewState::PhotoPreviewState(AppContext& context, FoundFile file)
    : PageState(context), m_file(std::move(file)), m_pageId(nextPageId())
{
}

PhotoPreviewState::~PhotoPreviewState()
{
    PhotoPreviewImages::forget(m_pageId);
}

QString PhotoPreviewState::fileName() const
{
    return displayText(m_file.path.filename());
}

void PhotoPreviewState::fitTo(QSize devicePixels)
{
    if (devicePixels.isEmpty()) {
        return;
    }
    m_wanted = devicePixels;
    if (!m_decoding) {
        decodeUntilFitted();
    }
}

QCoro::Task<> PhotoPreviewState::decodeUntilFitted()
{
    QPointer<PhotoPreviewState> self(this);
    m_decoding = true;
    emit decodingChanged();
    while (m_fitted != m_wanted) {
        const QSize box = m_wanted;
        const QFuture<QImage> decoding = decodeOffThread(m_file.path, box);
        co_await QFuture<void>(decoding);
        if (!self) {
            co_return;
        }
        m_fitted = box;
        if (m_wanted != box) {
            continue; // the view changed size meanwhile: only its latest size is shown
        }
        const QImage picture = decoding.result();
        if (picture.isNull()) {
            // A file that gives no picture at one size gives none at another: stop asking.
            m_wanted = box;
            continue;
        }
        PhotoPreviewImages::publish(m_pageId, picture);
        m_picture = PhotoPreviewImages::url(m_pageId, ++m_decodes);
        m_pictureSize = picture.size();
        emit pictureChanged();
    }
    m_decoding = false;
    emit decodingChanged();
    emit decoded();
}

void PhotoPreviewState::openInSystemViewer()
{
    openInSystemApp(context(), m_file.path);
}

void PhotoPreviewState::close()
{
    context().navigator.popPage(this);
}

} // namespace vandrel

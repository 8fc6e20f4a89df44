#include "screens/photo_thumbnails.h"

#include "app/running_work.h"
#include "search/offline_files.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vandrel {

struct DecoderShared {
    AttributeReader readAttributes = &systemAttributes;
    QThreadPool pool;
    // Held by the jobs too, which must never hold the pool that runs them.
    std::shared_ptr<std::atomic<bool>> stopping = std::make_shared<std::atomic<bool>>(false);
    std::mutex mutex;
    std::condition_variable responseGone;
    int pendingResponses = 0;
};

namespace {

using PathList = std::vector<std::filesystem::path>;

struct Registry {
    QMutex mutex;
    std::map<int, std::shared_ptr<const PathList>> screens;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

std::filesystem::path lookUp(const QString& id)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    bool screenOk = false;
    bool indexOk = false;
    const int screen = parts.value(0).toInt(&screenOk);
    const qsizetype index = parts.value(1).toLongLong(&indexOk);
    if (parts.size() != 2 || !screenOk || !indexOk || index < 0) {
        return {};
    }
    Registry& reg = registry();
    QMutexLocker lock(&reg.mutex);
    const auto it = reg.screens.find(screen);
    if (it == reg.screens.end() || std::size_t(index) >= it->second->size()) {
        return {};
    }
    return it->second->at(std::size_t(index));
}

// Opens `path` for reading only when it is a regular file. Checked on the opened descriptor, so a
// FIFO (whose plain open would wait for a writer) or a file swapped in between is never read.
bool openRegularFile(const std::filesystem::path& path, QFile& file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
    file.setFileName(QString::fromStdWString(path.native()));
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
#endif
}

QSize fitted(QSize source, QSize box)
{
    if (!box.isValid() || box.isEmpty()) {
        return source;
    }
    if (source.width() <= box.width() && source.height() <= box.height()) {
        return source;
    }
    return source.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

class ThumbnailResponse;

// What a decode job and its response share: the response may be dropped (scrolled away) while
// the job waits or runs, and then the job decodes nothing and delivers nowhere.
struct ThumbnailLink {
    QMutex mutex;
    ThumbnailResponse* response = nullptr;
    std::atomic<bool> cancelled{false};
};

class ThumbnailResponse : public QQuickImageResponse {
public:
    ThumbnailResponse(const QString& id, QSize box, std::shared_ptr<DecoderShared> decoders)
        : m_link(std::make_shared<ThumbnailLink>()), m_decoders(std::move(decoders))
    {
        {
            std::lock_guard lock(m_decoders->mutex);
            ++m_decoders->pendingResponses;
        }
        m_link->response = this;
        m_decoders->pool.start([link = m_link, stopping = m_decoders->stopping,
                                readAttributes = m_decoders->readAttributes, id, box] {
            const RunningWork::Job job(runningWork(), WorkKind::Reading);
            QImage image;
            if (!link->cancelled.load() && !stopping->load()) {
                const std::filesystem::path path = lookUp(id);
                if (!path.empty()) {
                    image = decodeThumbnail(path, box, readAttributes);
                }
            }
            // Posted while the response is known to live; a response deleted later drops it.
            QMutexLocker lock(&link->mutex);
            if (ThumbnailResponse* response = link->response) {
                QMetaObject::invokeMethod(
                    response, [response, image] { response->deliver(image); },
                    Qt::QueuedConnection);
            }
        });
    }

    ~ThumbnailResponse() override
    {
        {
            QMutexLocker lock(&m_link->mutex);
            m_link->response = nullptr;
        }
        std::lock_guard lock(m_decoders->mutex);
        --m_decoders->pendingResponses;
        m_decoders->responseGone.notify_all();
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override
    {
        return m_image.isNull() ? QStringLiteral("no picture") : QString();
    }
    // A cancelled response still finishes, once its job has looked at the flag.
    void cancel() override { m_link->cancelled.store(true); }

private:
    void deliver(const QImage& image)
    {
        m_image = image;
        emit finished();
    }

    std::shared_ptr<ThumbnailLink> m_link;
    std::shared_ptr<DecoderShared> m_decoders;
    QImage m_image;
};

} // namespace

QImage decodeThumbnail(const std::filesystem::path& path, const QSize& box,
                       AttributeReader readAttributes)
{
    // Reading a file whose data is in the cloud would download it whole: its tile stays empty.
    if (!dataIsLocal(path, readAttributes)) {
        return {};
    }
    QFile file;
    if (!openRegularFile(path, file)) {
        return {};
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        // The scaled size applies before the EXIF turn: fit the stored picture to the turned box.
        const bool turned =
            reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const QSize target = fitted(stored, turned ? box.transposed() : box);
        if (target != stored) {
            reader.setScaledSize(target);
        }
    }
    return reader.read(); // null when unreadable, corrupt or over the allocation limit
}

int PhotoThumbnails::maxParallelDecodes()
{
    return std::clamp(QThread::idealThreadCount() / 2, 2, 4);
}

ThumbnailDecoders::ThumbnailDecoders(AttributeReader readAttributes)
    : m_shared(std::make_shared<DecoderShared>())
{
    m_shared->readAttributes = readAttributes;
    m_shared->pool.setMaxThreadCount(PhotoThumbnails::maxParallelDecodes());
}

ThumbnailDecoders::~ThumbnailDecoders()
{
    finish(std::chrono::milliseconds(0));
}

bool ThumbnailDecoders::finish(std::chrono::milliseconds bound)
{
    // Jobs still queued run at once and deliver no picture, so every answer finishes soon.
    m_shared->stopping->store(true);
    m_shared->pool.waitForDone();
    std::unique_lock lock(m_shared->mutex);
    return m_shared->responseGone.wait_for(lock, bound,
                                           [&] { return m_shared->pendingResponses == 0; });
}

int ThumbnailDecoders::pendingResponses() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->pendingResponses;
}

PhotoThumbnails::PhotoThumbnails(ThumbnailDecoders& decoders) : m_decoders(decoders.m_shared) {}

QQuickImageResponse* PhotoThumbnails::requestImageResponse(const QString& id,
                                                           const QSize& requestedSize)
{
    return new ThumbnailResponse(id, requestedSize, m_decoders);
}

QUrl PhotoThumbnails::url(int screenId, int index)
{
    return QUrl(
        QStringLiteral("image://%1/%2/%3").arg(QLatin1String(providerId)).arg(screenId).arg(index));
}

void PhotoThumbnails::publish(int screenId, const std::vector<FoundFile>& files)
{
    auto paths = std::make_shared<PathList>();
    paths->reserve(files.size());
    for (const FoundFile& file : files) {
        paths->push_back(file.path);
    }
    Registry& reg = registry();
    QMutexLocker lock(&reg.mutex);
    reg.screens[screenId] = std::move(paths);
}

void PhotoThumbnails::forget(int screenId)
{
    Registry& reg = registry();
    QMutexLocker lock(&reg.mutex);
    reg.screens.erase(screenId);
}

} // namespace vandrel

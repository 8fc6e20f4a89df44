#include "frame/asset_pictures.h"

#include "app/logging.h"

#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>

namespace vandrel {

namespace {

const QString folder = QStringLiteral(":/assets/images/");

} // namespace

AssetPictures::AssetPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

AssetPictures::~AssetPictures()
{
    // A decode still running holds no reference to the provider, but wait so none outlives it.
    for (auto& [file, picture] : m_prepared) {
        picture.wait();
    }
}

void AssetPictures::prepare(const QStringList& files, QThreadPool& pool)
{
    QMutexLocker lock(&m_mutex);
    for (const QString& file : files) {
        if (m_prepared.count(file) != 0) {
            continue;
        }
        auto task = std::make_shared<std::packaged_task<QImage()>>([file] { return decode(file); });
        m_prepared.emplace(file, task->get_future().share());
        pool.start([task] { (*task)(); });
    }
}

QImage AssetPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    std::shared_future<QImage> prepared;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_prepared.find(id);
        // A prepared picture is handed over once: Qt Quick's cache keeps it from then on.
        if (found != m_prepared.end() && !requestedSize.isValid()) {
            prepared = found->second;
            m_prepared.erase(found);
        } else {
            ++m_decodedOnRequest;
        }
    }
    const QImage picture = prepared.valid() ? prepared.get() : decode(id, requestedSize);
    if (size) {
        *size = picture.size();
    }
    return picture;
}

int AssetPictures::decodedOnRequest() const
{
    QMutexLocker lock(&m_mutex);
    return m_decodedOnRequest;
}

int AssetPictures::preparedWaiting() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_prepared.size());
}

QImage AssetPictures::decode(const QString& file, const QSize& requestedSize)
{
    // Only plain names of bundled files: nothing outside the folder is ever read.
    const bool plainName = !file.isEmpty() && !file.contains(QLatin1Char('/')) &&
                           !file.contains(QLatin1Char('\\')) && !file.startsWith(QLatin1Char('.'));
    const QString path = folder + file;
    if (!plainName || !QFileInfo::exists(path)) {
        qCWarning(lcApp, "no bundled picture is named %s", qPrintable(file));
        return {};
    }
    QImageReader reader(path, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // A size asked for in both dimensions is met, keeping the proportions; otherwise the
    // picture comes whole and Qt Quick scales it.
    if (requestedSize.width() > 0 && requestedSize.height() > 0 && reader.size().isValid()) {
        reader.setScaledSize(reader.size().scaled(requestedSize, Qt::KeepAspectRatio));
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qCWarning(lcApp, "the bundled picture %s could not be read: %s", qPrintable(file),
                  qPrintable(reader.errorString()));
        return picture;
    }
    // Qt Quick makes its textures from these two formats and converts any other on the UI
    // thread (the bundled pictures are palette files), which cost the first frame milliseconds.
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

} // namespace vandrel

#include "frame/asset_pictures.h"

#include "app/logging.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <utility>

namespace vandrel {

namespace {

const QString folder = QStringLiteral(":/assets/images/");
const QString roundPrefix = QStringLiteral("round/");

// The round picture's shadow: the disc's edge blurred over a tenth of the diameter and moved down
// by 3 hundredths, in a half-clear grey. How a blurred edge falls off: [distance from the edge in
// blur lengths, share of the shadow's alpha], a Gaussian's tail sampled.
constexpr double shadowBlur = 0.10;
constexpr double shadowOffset = 0.03;
constexpr std::array<std::pair<double, double>, 5> shadowFade{
    {{-1, 1}, {-0.5, 0.84}, {0, 0.5}, {0.5, 0.16}, {1, 0}}};
const QColor shadowColour = QColor::fromRgbF(0.5, 0.5, 0.5, 0.6);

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
    const bool isRound = id.startsWith(roundPrefix);
    const QString file = isRound ? id.mid(roundPrefix.size()) : id;
    // A round picture is drawn from the whole picture, so a prepared one serves it at any size.
    const bool wantsWhole = isRound || !requestedSize.isValid();
    std::shared_future<QImage> prepared;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_prepared.find(file);
        // A prepared picture is handed over once: Qt Quick's cache keeps it from then on.
        if (found != m_prepared.end() && wantsWhole) {
            prepared = found->second;
            m_prepared.erase(found);
        } else {
            ++m_decodedOnRequest;
        }
    }
    QImage picture =
        prepared.valid() ? prepared.get() : decode(file, wantsWhole ? QSize() : requestedSize);
    if (isRound && !picture.isNull()) {
        const int asked = std::min(requestedSize.width(), requestedSize.height());
        picture = round(picture, asked > 0 ? asked : qRound(picture.width() * roundSide));
    }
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

QImage AssetPictures::round(const QImage& picture, int side)
{
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const double diameter = side / roundSide;
    const double radius = diameter / 2;
    const double blur = shadowBlur * diameter;
    const double reach = radius + blur;
    const QPointF centre(side / 2.0, side / 2.0);
    const QPointF shadowCentre = centre + QPointF(0, shadowOffset * diameter);

    QPainter painter(&canvas);
    painter.setPen(Qt::NoPen);
    QRadialGradient shadow(shadowCentre, reach);
    for (const auto& [edge, share] : shadowFade) {
        QColor colour = shadowColour;
        colour.setAlphaF(shadowColour.alphaF() * share);
        shadow.setColorAt((radius + edge * blur) / reach, colour);
    }
    painter.setBrush(shadow);
    painter.drawEllipse(shadowCentre, reach, reach);
    // The shadow fades to nothing at its rim and needs no smoothing, which halves the drawing;
    // the disc's edge and the picture do.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    painter.setClipPath(disc);
    painter.drawImage(QRectF(centre.x() - radius, centre.y() - radius, diameter, diameter),
                      picture);
    return canvas;
}

} // namespace vandrel

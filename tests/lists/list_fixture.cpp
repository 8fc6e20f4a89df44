#include "list_fixture.h"

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/page_state.h"

#include <chrono>
#ifndef _WIN32
#include <sys/stat.h>
#include <utime.h>
#endif

namespace vandrel::testing {

namespace {

QQuickItem* findView(QQuickItem* item, const PageState* page)
{
    if (!item) {
        return nullptr;
    }
    if (item->property("page").value<QObject*>() == page) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findView(child, page)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QQuickItem* viewOf(QQuickWindow* window, const PageState* page)
{
    return window && page ? findView(window->contentItem(), page) : nullptr;
}

FixtureTree::FixtureTree() = default;

QString FixtureTree::write(const QString& relative, const QByteArray& bytes, int ageDays)
{
    const QString path = QDir(m_dir.path()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    file.close();
    age(relative, ageDays);
    return path;
}

void FixtureTree::age(const QString& relative, int ageDays)
{
    const auto when = std::chrono::system_clock::now() - std::chrono::hours(24) * ageDays;
    const QString path = QDir(m_dir.path()).filePath(relative);
#ifdef _WIN32
    // Windows' utime() takes the path in the ANSI code page: names in other scripts would fail.
    std::error_code error;
    std::filesystem::last_write_time(nativePath(path), std::chrono::file_clock::from_sys(when),
                                     error);
#else
    const auto seconds = std::chrono::system_clock::to_time_t(when);
    const utimbuf times{seconds, seconds};
    ::utime(QFile::encodeName(path).constData(), &times);
#endif
}

// A FIFO named like a photo: opening it for reading would block. Windows has no FIFOs; an empty
// file is the nearest thing that is not a picture.
bool makeFifo(const QString& path)
{
#ifdef _WIN32
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
#else
    return ::mkfifo(path.toLocal8Bit().constData(), 0600) == 0;
#endif
}

QStringList unreadablePictures(FixtureTree& tree)
{
    QStringList paths{
        tree.write("corrupt.jpg", QByteArray(5000, '\x5a')),
        tree.write("cut.jpg", jpegBytes({300, 200}, Qt::red).left(200)),
        tree.write("empty.jpg", {}),
        // Over 13 GB decoded, in a few bytes.
        tree.write("bomb.png", pngClaiming(60000, 60000)),
        tree.root() + "/gone.jpg",
    };
    const QString fifo = tree.root() + "/pic.jpg";
    const QString folder = tree.root() + "/album.jpg";
    if (!makeFifo(fifo) || !QDir().mkpath(folder)) {
        return {};
    }
    paths << fifo << folder;
#ifdef Q_OS_UNIX
    const QString device = tree.root() + "/zero.jpg";
    if (!QFile::link("/dev/zero", device)) {
        return {};
    }
    paths << device;
#endif
    return paths;
}

QByteArray pngClaiming(quint32 width, quint32 height)
{
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray body = type + data;
        quint32 crc = 0xffffffffu;
        for (const char byte : body) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
            }
        }
        crc ^= 0xffffffffu;
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly); // big-endian, as PNG wants
        stream << quint32(data.size());
        out += body;
        stream.device()->seek(out.size());
        stream << crc;
        return out;
    };
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", qCompress(QByteArray(16, '\0')).mid(4)) + chunk("IEND", {});
}

QByteArray jpegBytes(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

QByteArray withExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    // APP1 "Exif" segment with one big-endian IFD entry: tag 0x0112, SHORT, count 1.
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01", 2);
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xff);
    tiff += QByteArray("\x00\x00", 2);
    tiff += QByteArray("\x00\x00\x00\x00", 4);
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    const quint16 length = quint16(payload.size() + 2);
    QByteArray segment("\xff\xe1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QFuture<SearchResult>
PendingSearchService::start(Category category, std::shared_ptr<std::atomic<bool>> cancelFlag) const
{
    ++starts;
    lastCategory = category;
    cancel = std::move(cancelFlag);
    m_promise = std::make_shared<QPromise<SearchResult>>();
    m_promise->start();
    return m_promise->future();
}

void PendingSearchService::finish(SearchResult result) const
{
    m_promise->addResult(std::move(result));
    m_promise->finish();
}

} // namespace vandrel::testing

// Measures a list screen on a generated profile tree (bench/generate_tree.py) and on 2,000 large
// JPEGs: the longest gap between ticks of a 5 ms UI timer while the search runs, the time from
// the push to the first frame, the time to the first screenful of decoded photos, and the peak
// resident memory after scrolling the photo list from top to bottom.
#include "list_fixture.h"
#include "test_app.h"

#include "app/path_text.h"
#include "screens/list_screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

long peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Longest gap between ticks of a 5 ms timer while it runs.
struct StallMeter {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    StallMeter()
    {
        timer.setInterval(5);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
};

void searchBench(TestApp& app, const QString& tree)
{
    using namespace std::chrono;
    FixedFileSearchService search({nativePath(tree)},
                                  system_clock::time_point(seconds(1767225600)));
    app.context().search = &search;
    for (ListMember member : {ListMember::UnusedPhotosScreen, ListMember::UnusedFilesScreen}) {
        bool framed = false;
        QElapsedTimer clock;
        auto connection =
            QObject::connect(app.window(), &QQuickWindow::frameSwapped, [&] { framed = true; });
        StallMeter meter;
        clock.start();
        app.navigator().push(makeListScreen(app.context(), member));
        auto* screen = app.navigator().topAs<ListScreenState>();
        waitFor([&] { return framed; }, 5000);
        const qint64 firstFrame = clock.elapsed();
        waitFor([&] { return !screen->isLoading(); }, 120000);
        const qint64 searched = clock.elapsed();
        QObject::disconnect(connection);
        std::printf(
            "%s: %lld results; search %lld ms; first frame %lld ms; longest UI stall %lld ms\n",
            qPrintable(screen->memberName()), static_cast<long long>(screen->files().size()),
            static_cast<long long>(searched), static_cast<long long>(firstFrame),
            static_cast<long long>(meter.longest));
        app.navigator().pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool visiblePhotosReady(QQuickItem* grid)
{
    int ready = 0;
    const QRectF shown(0, grid->property("contentY").toReal(), grid->width(), grid->height());
    for (QQuickItem* cell : grid->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (!cell->isVisible() ||
            !QRectF(cell->x(), cell->y(), cell->width(), cell->height()).intersects(shown)) {
            continue;
        }
        QQuickItem* photo = findItem(cell, QStringLiteral("photo"));
        if (!photo) {
            continue; // not a tile (the highlight or a pooled item)
        }
        if (photo->property("status").toInt() == 2) { // Loading
            return false;
        }
        ++ready;
    }
    return ready > 0;
}

void photoBench(TestApp& app, const QString& folder)
{
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/photo_0000.jpg");
    if (!QFile::exists(first)) {
        QFile file(first);
        file.open(QIODevice::WriteOnly);
        file.write(jpegBytes({4000, 3000}, QColor(40, 120, 90)));
    }
    for (int i = 1; i < 2000; ++i) {
        const QByteArray name = QFile::encodeName(
            folder + QStringLiteral("/photo_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        ::link(QFile::encodeName(first).constData(), name.constData());
    }
    // Old enough for the age test: a now well after today.
    using namespace std::chrono;
    FixedFileSearchService search({nativePath(folder)}, system_clock::now() + hours(24 * 400));
    app.context().search = &search;
    QElapsedTimer clock;
    clock.start();
    app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
    auto* screen = app.navigator().topAs<ListScreenState>();
    waitFor([&] { return !screen->isLoading(); }, 60000);
    QQuickItem* grid = nullptr;
    waitFor(
        [&] {
            grid = findItem(viewOf(app.window(), screen), QStringLiteral("tileGrid"));
            return grid && visiblePhotosReady(grid);
        },
        30000);
    const qint64 firstScreen = clock.elapsed();
    const long rssFirst = peakRssKb();
    const qreal bottom = grid->property("contentHeight").toReal() - grid->height();
    for (qreal y = 0; y <= bottom; y += grid->height()) {
        grid->setProperty("contentY", y);
        waitFor([&] { return visiblePhotosReady(grid); }, 10000);
    }
    std::printf(
        "photos: %lld tiles; first screenful %lld ms; peak RSS %ld MB after it, %ld MB after "
        "scrolling to the bottom in %lld ms\n",
        static_cast<long long>(screen->files().size()), static_cast<long long>(firstScreen),
        rssFirst / 1024, peakRssKb() / 1024, static_cast<long long>(clock.elapsed()));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: lists_ui_bench TREE PHOTO_FOLDER\n");
        return 2;
    }
    TestApp app;
    if (!app.showWindow()) {
        return 1;
    }
    if (args.at(1) != QLatin1String("-")) {
        searchBench(app, args.at(1));
    }
    photoBench(app, args.at(2));
    return 0;
}

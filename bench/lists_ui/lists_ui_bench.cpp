// Measures a list screen on a generated profile tree (bench/generate_tree.py) and on many large
// JPEGs (--photos): the longest gap between ticks of a 5 ms UI timer while the search runs and
// while the grid scrolls, the time from the push to the first frame and to the first screenful of
// decoded photos, and resident memory as the photo list and two text lists of made-up results
// (--results) scroll to the bottom and back to the top.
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

#include <cmath>
#include <cstdio>
#include <functional>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace vandrel;
using namespace vandrel::testing;

namespace {

struct Memory {
    long rssMb = -1;  // resident now
    long peakMb = -1; // highest resident since the last resetPeak()
};

Memory memoryNow()
{
    Memory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        const long kb = line.mid(6).trimmed().split(' ').value(0).toLong();
        if (line.startsWith("VmRSS:")) {
            memory.rssMb = kb / 1024;
        } else if (line.startsWith("VmHWM:")) {
            memory.peakMb = kb / 1024;
        }
    }
    return memory;
}

// Starts the peak over from the present resident size, so each list reports its own.
void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly)) {
        clearRefs.write("5");
    }
}

// Resident size once the allocator has handed its free pages back: what is left is in use.
long rssAfterTrimMb()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return memoryNow().rssMb;
}

void report(const char* list, Memory before, Memory first, Memory down, Memory up)
{
    std::printf("%s memory (MB): %ld before; first screen %ld (peak %ld); at the bottom %ld "
                "(peak %ld); back at the top %ld (peak %ld); %ld after malloc_trim\n",
                list, before.rssMb, first.rssMb, first.peakMb, down.rssMb, down.peakMb, up.rssMb,
                up.peakMb, rssAfterTrimMb());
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
    app.useSearch(search);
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
            qPrintable(screen->category()), static_cast<long long>(screen->filePaths().size()),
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
        if (photo->property("status").toInt() != 1) { // not Ready yet
            return false;
        }
        ++ready;
    }
    return ready > 0;
}

// Moves the grid one screen at a time from where it is to `target`, waiting at each stop until
// `settled` holds; returns the longest UI-thread stall seen on the way.
qint64 scrollTo(QQuickItem* grid, qreal target, const std::function<bool()>& settled)
{
    StallMeter meter;
    const qreal step = grid->height();
    qreal y = grid->property("contentY").toReal();
    while (std::abs(target - y) > 0.5) {
        y = target > y ? std::min(target, y + step) : std::max(target, y - step);
        // Moved from inside the event loop, as a flick or a wheel turn moves it: tiles that the
        // grid lets go are then deleted by the loop, as in the app.
        bool moved = false;
        QTimer::singleShot(0, grid, [grid, y, &moved] {
            grid->setProperty("contentY", y);
            moved = true;
        });
        if (!waitFor([&] { return moved && settled(); }, 10000)) {
            std::fprintf(stderr, "tiles at %.0f did not settle\n", y);
        }
    }
    return meter.longest;
}

QQuickItem* gridOf(TestApp& app, ListScreenState* screen)
{
    QQuickItem* grid = nullptr;
    waitFor(
        [&] {
            grid = findItem(viewOf(app.window(), screen), QStringLiteral("tileGrid"));
            return grid && grid->isVisible() && grid->height() > 0;
        },
        30000);
    return grid;
}

// A folder of `count` names for one 4000x3000 JPEG: the first is a file, the others hard links.
QString photoFolder(const QString& base, int count)
{
    const QString folder = base + QStringLiteral("/%1").arg(count);
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/photo_00000.jpg");
    if (!QFile::exists(first)) {
        QFile file(first);
        file.open(QIODevice::WriteOnly);
        file.write(jpegBytes({4000, 3000}, QColor(40, 120, 90)));
    }
    for (int i = 1; i < count; ++i) {
        const QByteArray name = QFile::encodeName(
            folder + QStringLiteral("/photo_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        ::link(QFile::encodeName(first).constData(), name.constData());
    }
    return folder;
}

void photoBench(TestApp& app, const QString& base, int count)
{
    const QString folder = photoFolder(base, count);
    // Old enough for the age test: a now well after today.
    using namespace std::chrono;
    FixedFileSearchService search({nativePath(folder)}, system_clock::now() + hours(24 * 400));
    app.useSearch(search);
    const Memory before = memoryNow();
    QElapsedTimer clock;
    clock.start();
    app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
    auto* screen = app.navigator().topAs<ListScreenState>();
    waitFor([&] { return !screen->isLoading(); }, 60000);
    QQuickItem* grid = gridOf(app, screen);
    const auto ready = [grid] { return visiblePhotosReady(grid); };
    waitFor(ready, 30000);
    const qint64 firstScreen = clock.elapsed();
    const Memory first = memoryNow();
    const qreal bottom = grid->property("contentHeight").toReal() - grid->height();
    const qint64 downStall = scrollTo(grid, bottom, ready);
    const Memory down = memoryNow();
    const qint64 upStall = scrollTo(grid, 0, ready);
    const Memory up = memoryNow();
    std::printf("photos: %lld tiles; first screenful %lld ms; down and up again in %lld ms; "
                "longest UI stall %lld ms down, %lld ms up\n",
                static_cast<long long>(screen->filePaths().size()),
                static_cast<long long>(firstScreen), static_cast<long long>(clock.elapsed()),
                static_cast<long long>(downStall), static_cast<long long>(upStall));
    report("photos", before, first, down, up);
    app.navigator().pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// `count` made-up results in a few folders, as long as real ones: no disk is touched.
SearchResult madeUpResult(int count, const char* folder, const char* extension)
{
    SearchResult result;
    result.files.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::string path = std::string("/home/someone/") + folder + "/2023/batch " +
                                 std::to_string(i % 97) + "/file name number " + std::to_string(i) +
                                 extension;
        result.files.push_back(FoundFile{path, {}, {}});
    }
    return result;
}

// A text-tile list of `count` results: shown, select-all pressed, scrolled down and up.
void textListBench(TestApp& app, ListMember member, int count, const char* folder,
                   const char* extension)
{
    PendingSearchService search;
    app.useSearch(search);
    const Memory before = memoryNow();
    app.navigator().push(makeListScreen(app.context(), member));
    auto* screen = app.navigator().topAs<ListScreenState>();
    waitFor([&] { return search.starts > 0; }, 5000);
    QElapsedTimer clock;
    clock.start();
    search.finish(madeUpResult(count, folder, extension));
    waitFor([&] { return !screen->isLoading(); }, 60000);
    QQuickItem* grid = gridOf(app, screen);
    const qint64 shown = clock.elapsed();
    clock.restart();
    screen->toggleSelectAll();
    QCoreApplication::processEvents();
    const qint64 selectAll = clock.elapsed();
    const Memory first = memoryNow();
    const auto drawn = [] { return true; };
    clock.restart();
    const qreal bottom = grid->property("contentHeight").toReal() - grid->height();
    const qint64 downStall = scrollTo(grid, bottom, drawn);
    const Memory down = memoryNow();
    const qint64 upStall = scrollTo(grid, 0, drawn);
    const Memory up = memoryNow();
    const QString name = screen->category();
    std::printf("%s: %lld results shown in %lld ms; select-all %lld ms; down and up again in "
                "%lld ms; longest UI stall %lld ms down, %lld ms up\n",
                qPrintable(name), static_cast<long long>(screen->filePaths().size()),
                static_cast<long long>(shown), static_cast<long long>(selectAll),
                static_cast<long long>(clock.elapsed()), static_cast<long long>(downStall),
                static_cast<long long>(upStall));
    report(qPrintable(name), before, first, down, up);
    app.navigator().pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QGuiApplication application(argc, argv);
    QStringList args = application.arguments();
    args.removeFirst();
    const auto option = [&args](const QString& name, int fallback) {
        const qsizetype at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size()) {
            return fallback;
        }
        bool ok = false;
        const int value = args.at(at + 1).toInt(&ok);
        args.remove(at, 2);
        return ok && value >= 0 ? value : fallback;
    };
    const int photos = option(QStringLiteral("--photos"), 2000);
    const int results = option(QStringLiteral("--results"), 100000);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: lists_ui_bench [--photos N] [--results N] TREE|- "
                             "PHOTO_FOLDER|-\n");
        return 2;
    }
    TestApp app;
    if (!app.showWindow()) {
        return 1;
    }
    if (args.at(0) != QLatin1String("-")) {
        searchBench(app, args.at(0));
    }
    if (args.at(1) != QLatin1String("-")) {
        resetPeak();
        photoBench(app, args.at(1), photos);
    }
    struct TextList {
        ListMember member;
        const char* folder;
        const char* extension;
    };
    for (const TextList& list : {TextList{ListMember::UnusedFilesScreen, "Downloads", ".pdf"},
                                 TextList{ListMember::UnusedVideosScreen, "Videos", ".mp4"}}) {
        if (results > 0) {
            resetPeak();
            textListBench(app, list.member, results, list.folder, list.extension);
        }
    }
    return 0;
}

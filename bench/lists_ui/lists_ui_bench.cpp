// Measures a list screen on a generated profile tree (bench/generate_tree.py) and on many large
// JPEGs (--photos): the longest gap between ticks of a 5 ms UI timer while the search runs and
// while the grid scrolls, the time from the push to the first frame and to the first screenful of
// decoded photos, and resident memory as the photo list and two text lists of made-up results
// (--results) scroll to the bottom and back to the top. The photo list and the document list are
// also flicked down and back up with the grid's own flick, and every frame drawn on the way is
// timed on the UI thread and on the thread that renders.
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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <unistd.h>
#include <utility>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace vandrel;
using namespace vandrel::testing;

namespace {

struct Memory {
    long rssMb = -1;  // resident now
    long peakMb = -1; // highest resident since the last resetPeak()
    long rssKb = -1;
};

// The 1, 5 and 15 minute load averages: the machine is shared, so every figure says how busy it
// was.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

Memory memoryNow()
{
    Memory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        const long kb = line.mid(6).trimmed().split(' ').value(0).toLong();
        if (line.startsWith("VmRSS:")) {
            memory.rssKb = kb;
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
long rssAfterTrimKb()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return memoryNow().rssKb;
}

// Pops the list and lets the loop delete its view; what is left resident after malloc_trim (kB).
long closeList(TestApp& app)
{
    app.navigator().pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    waitForFrame(app.window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rssAfterTrimKb();
}

// Resident sizes after malloc_trim (kB) before the list opened, while it was open (at the top,
// after scrolling) and after it closed.
void reportClosed(const char* list, long beforeKb, long openKb, long closedKb, std::size_t count)
{
    std::printf("%s closed: %ld MB after malloc_trim, %ld MB before it opened (%+ld MB); open "
                "%ld MB, %.0f bytes a result\n",
                list, closedKb / 1024, beforeKb / 1024, (closedKb - beforeKb) / 1024, openKb / 1024,
                count ? double(openKb - beforeKb) * 1024 / double(count) : 0.0);
}

// Prints the list's memory; returns the resident size after malloc_trim (kB).
long report(const char* list, Memory before, Memory first, Memory down, Memory up)
{
    const long trimmedKb = rssAfterTrimKb();
    std::printf("%s memory (MB): %ld before; first screen %ld (peak %ld); at the bottom %ld "
                "(peak %ld); back at the top %ld (peak %ld); %ld after malloc_trim\n",
                list, before.rssMb, first.rssMb, first.peakMb, down.rssMb, down.peakMb, up.rssMb,
                up.peakMb, trimmedKb / 1024);
    return trimmedKb;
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

// Tiles inside the grid's viewport: how many, and how many still show no picture.
struct TileCount {
    int shown = 0;
    int blank = 0;
};

TileCount visibleTiles(QQuickItem* grid)
{
    TileCount count;
    const QRectF shown(0, grid->property("contentY").toReal(), grid->width(), grid->height());
    for (QQuickItem* cell : grid->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (!cell->isVisible() ||
            !QRectF(cell->x(), cell->y(), cell->width(), cell->height()).intersects(shown)) {
            continue;
        }
        QQuickItem* photo = findItem(cell, QStringLiteral("photo"));
        if (!photo || !photo->isVisible()) {
            continue; // not a photo tile
        }
        ++count.shown;
        if (photo->property("status").toInt() != 1) { // not Ready
            ++count.blank;
        }
    }
    return count;
}

bool visiblePhotosReady(QQuickItem* grid)
{
    const TileCount tiles = visibleTiles(grid);
    return tiles.shown > 0 && tiles.blank == 0;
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

// CPU time of one thread, readable from any thread; repeatable under load where wall time is not.
class ThreadClock {
public:
    ThreadClock() { pthread_getcpuclockid(pthread_self(), &m_clock); }
    double ms() const
    {
        timespec now{};
        clock_gettime(m_clock, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

private:
    clockid_t m_clock{};
};

double wallMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Every frame of a window: the interval between frames as shown, the UI thread's CPU time in it
// outside the scene-graph sync and render (events, animation, the grid's refill, polish, bindings),
// and the CPU time of the sync and render on whichever thread renders (the UI thread itself with
// the basic render loop). The signals are taken where they are emitted.
class FrameRecorder {
public:
    struct Frame {
        double intervalMs = 0;  // since the previous frame was swapped, wall time
        double uiCpuMs = 0;     // UI thread outside sync and render
        double renderCpuMs = 0; // from the start of the sync to the swap, on the render thread
    };

    explicit FrameRecorder(QQuickWindow* window)
    {
        m_connections = {
            QObject::connect(
                window, &QQuickWindow::beforeSynchronizing, window,
                [this] {
                    std::lock_guard lock(m_mutex);
                    if (!m_render) {
                        m_render.emplace();
                    }
                    m_syncStartUi = m_ui.ms();
                    m_syncStartRender = m_render->ms();
                },
                Qt::DirectConnection),
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [this] {
                    std::lock_guard lock(m_mutex);
                    const double now = wallMs();
                    const double ui = m_ui.ms();
                    const double render = m_render ? m_render->ms() : 0;
                    const bool renderIsUi = m_render && pthread_equal(m_renderThread, m_uiThread);
                    if (m_lastSwapWall > 0) {
                        Frame frame;
                        frame.intervalMs = now - m_lastSwapWall;
                        frame.renderCpuMs = render - m_syncStartRender;
                        // With one thread the render's share is taken out of the UI thread's.
                        frame.uiCpuMs =
                            renderIsUi ? m_syncStartUi - m_lastSwapUi : ui - m_lastSwapUi;
                        m_frames.push_back(frame);
                    }
                    m_lastSwapWall = now;
                    m_lastSwapUi = ui;
                },
                Qt::DirectConnection),
        };
        m_renderThread = pthread_self();
        m_uiThread = pthread_self();
        // The render thread is the one that emits the sync; learnt on the first frame.
        m_connections.push_back(QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [this] {
                std::lock_guard lock(m_mutex);
                m_renderThread = pthread_self();
            },
            Qt::DirectConnection));
    }
    ~FrameRecorder()
    {
        for (const auto& connection : m_connections) {
            QObject::disconnect(connection);
        }
    }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    std::vector<Frame> take()
    {
        std::lock_guard lock(m_mutex);
        m_lastSwapWall = 0;
        return std::exchange(m_frames, {});
    }
    std::size_t count()
    {
        std::lock_guard lock(m_mutex);
        return m_frames.size();
    }

private:
    std::vector<QMetaObject::Connection> m_connections;
    std::mutex m_mutex;
    ThreadClock m_ui;
    std::optional<ThreadClock> m_render; // made on the thread that renders
    pthread_t m_uiThread{};
    pthread_t m_renderThread{};
    double m_syncStartUi = 0;
    double m_syncStartRender = 0;
    double m_lastSwapWall = 0;
    double m_lastSwapUi = 0;
    std::vector<Frame> m_frames;
};

constexpr double frameBudgetMs = 1000.0 / 60;

struct FrameFigures {
    std::size_t frames = 0;
    std::size_t over = 0;
    double median = 0;
    double worst = 0;
};

FrameFigures figuresOf(const std::vector<FrameRecorder::Frame>& frames,
                       double FrameRecorder::Frame::*field)
{
    FrameFigures figures;
    std::vector<double> values;
    for (const auto& frame : frames) {
        values.push_back(frame.*field);
    }
    figures.frames = values.size();
    if (values.empty()) {
        return figures;
    }
    std::sort(values.begin(), values.end());
    figures.median = values[values.size() / 2];
    figures.worst = values.back();
    figures.over = std::size_t(
        std::count_if(values.begin(), values.end(), [](double ms) { return ms > frameBudgetMs; }));
    return figures;
}

void printFrames(const char* what, const std::vector<FrameRecorder::Frame>& frames)
{
    const auto line = [&](const char* part, double FrameRecorder::Frame::*field) {
        const FrameFigures figures = figuresOf(frames, field);
        std::printf("  %s %s: %zu frames, median %.1f ms, over 16.7 ms %zu (%.1f%%), worst "
                    "%.1f ms\n",
                    what, part, figures.frames, figures.median, figures.over,
                    figures.frames ? 100.0 * double(figures.over) / double(figures.frames) : 0.0,
                    figures.worst);
    };
    line("frame interval (wall)", &FrameRecorder::Frame::intervalMs);
    line("UI thread (CPU)", &FrameRecorder::Frame::uiCpuMs);
    line("sync + render (CPU)", &FrameRecorder::Frame::renderCpuMs);
}

// Flicks the grid with its own flick, `velocity` pixels a second, towards the end (`down`) or the
// start, flicking again whenever it has slowed to 70 %, as a user flicking on does, until it
// reaches the end or `seconds` have passed (0: no limit); then lets it come to rest. Prints every
// frame's times and, for photo tiles, how many shown tiles were blank when it stopped and how many
// frames later all had their picture.
void flickBench(const char* list, QQuickWindow* window, QQuickItem* grid, bool down, qreal velocity,
                double seconds)
{
    FrameRecorder recorder(window);
    const qreal startY = grid->property("contentY").toReal();
    const double start = wallMs();
    const auto atEnd = [&] {
        return down ? grid->property("atYEnd").toBool() : grid->property("atYBeginning").toBool();
    };
    // Qt's flick velocity is that of the finger: moving up, towards the end of the list.
    const qreal signedVelocity = down ? -velocity : velocity;
    const auto flick = [&] {
        QMetaObject::invokeMethod(grid, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, signedVelocity));
    };
    bool flicking = true;
    int flicks = 1;
    double lastFlick = wallMs();
    QTimer pusher;
    pusher.setInterval(16);
    QObject::connect(&pusher, &QTimer::timeout, [&] {
        const bool timeUp = seconds > 0 && wallMs() - start > seconds * 1000;
        if (atEnd() || timeUp) {
            flicking = false;
            pusher.stop();
            return;
        }
        // The grid's velocity lags behind a new flick: flicked again at every tick, it would be
        // restarted before it ever moved.
        const bool slowed = wallMs() - lastFlick > 250 &&
                            std::abs(grid->property("verticalVelocity").toReal()) < 0.7 * velocity;
        if (!grid->property("flicking").toBool() || slowed) {
            flick();
            lastFlick = wallMs();
            ++flicks;
        }
    });
    flick();
    pusher.start();
    waitFor([&] { return !flicking && !grid->property("moving").toBool(); },
            seconds > 0 ? int(seconds * 1000) + 30000 : 3600 * 1000);
    std::vector<FrameRecorder::Frame> frames = recorder.take();
    const qreal distance = std::abs(grid->property("contentY").toReal() - startY);
    const TileCount atStop = visibleTiles(grid);
    std::printf("%s flick %s at %.0f px/s: %.0f px in %.1f s, %d flicks, load %s\n", list,
                down ? "down" : "up", velocity, distance, (wallMs() - start) / 1000, flicks,
                qPrintable(loadAverage()));
    printFrames(list, frames);
    if (atStop.shown > 0) {
        const double stopped = wallMs();
        window->update();
        waitFor([&] { return visibleTiles(grid).blank == 0; }, 10000);
        std::printf("  %d of %d shown tiles blank at the stop; all drawn %zu frames (%.0f ms) "
                    "later\n",
                    atStop.blank, atStop.shown, recorder.count(), wallMs() - stopped);
    }
    recorder.take();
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

// How the flick cases run: at `velocity` pixels a second (0: the grid's own maximum, what a fast
// finger reaches in the app), for at most `seconds` each way (0: to the end and back).
struct ScrollOptions {
    qreal velocity = 0;
    double seconds = 0;
    int screens = 0; // the screen-by-screen case: how many screens down and back (0: all)
};

// Where the screen-by-screen case turns back.
qreal stepsEnd(QQuickItem* grid, int screens)
{
    const qreal bottom = grid->property("contentHeight").toReal() - grid->height();
    return screens > 0 ? std::min(bottom, screens * grid->height()) : bottom;
}

// Flicks from the top for the given time (or to the end) and back up for as long (or to the top).
void flickDownAndUp(const char* list, TestApp& app, QQuickItem* grid, ScrollOptions options)
{
    qreal velocity = options.velocity;
    if (velocity <= 0) {
        velocity = grid->property("maximumFlickVelocity").toReal();
    } else if (velocity > grid->property("maximumFlickVelocity").toReal()) {
        grid->setProperty("maximumFlickVelocity", velocity);
    }
    flickBench(list, app.window(), grid, true, velocity, options.seconds);
    flickBench(list, app.window(), grid, false, velocity, options.seconds);
}

void photoBench(TestApp& app, const QString& base, int count, ScrollOptions scroll)
{
    const QString folder = photoFolder(base, count);
    // Old enough for the age test: a now well after today.
    using namespace std::chrono;
    FixedFileSearchService search({nativePath(folder)}, system_clock::now() + hours(24 * 400));
    app.useSearch(search);
    const long beforeKb = rssAfterTrimKb();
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
    const qint64 downStall = scrollTo(grid, stepsEnd(grid, scroll.screens), ready);
    const Memory down = memoryNow();
    const qint64 upStall = scrollTo(grid, 0, ready);
    const Memory up = memoryNow();
    std::printf("photos: %lld tiles; first screenful %lld ms; down and up again in %lld ms; "
                "longest UI stall %lld ms down, %lld ms up\n",
                static_cast<long long>(screen->fileCount()), static_cast<long long>(firstScreen),
                static_cast<long long>(clock.elapsed()), static_cast<long long>(downStall),
                static_cast<long long>(upStall));
    const long openKb = report("photos", before, first, down, up);
    flickDownAndUp("photos", app, grid, scroll);
    const std::size_t results = screen->fileCount();
    reportClosed("photos", beforeKb, openKb, closeList(app), results);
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
                   const char* extension, ScrollOptions scroll, bool flick)
{
    auto search = std::make_unique<PendingSearchService>();
    app.useSearch(*search);
    const long beforeKb = rssAfterTrimKb();
    const Memory before = memoryNow();
    app.navigator().push(makeListScreen(app.context(), member));
    auto* screen = app.navigator().topAs<ListScreenState>();
    waitFor([&] { return search->starts > 0; }, 5000);
    QElapsedTimer clock;
    clock.start();
    search->finish(madeUpResult(count, folder, extension));
    waitFor([&] { return !screen->isLoading(); }, 60000);
    // The made-up search keeps its own copy of the result: gone, so the figures are the list's.
    search.reset();
    QQuickItem* grid = gridOf(app, screen);
    const qint64 shown = clock.elapsed();
    clock.restart();
    screen->toggleSelectAll();
    QCoreApplication::processEvents();
    const qint64 selectAll = clock.elapsed();
    const Memory first = memoryNow();
    const auto drawn = [] { return true; };
    clock.restart();
    const qint64 downStall = scrollTo(grid, stepsEnd(grid, scroll.screens), drawn);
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
    const long openKb = report(qPrintable(name), before, first, down, up);
    if (flick) {
        flickDownAndUp(qPrintable(name), app, grid, scroll);
    }
    const std::size_t results = static_cast<std::size_t>(screen->fileCount());
    reportClosed(qPrintable(name), beforeKb, openKb, closeList(app), results);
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
    const ScrollOptions scroll{qreal(option(QStringLiteral("--flick-velocity"), 0)),
                               double(option(QStringLiteral("--flick-seconds"), 8)),
                               option(QStringLiteral("--screens"), 0)};
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: lists_ui_bench [--photos N] [--results N] "
                             "[--flick-velocity PX_PER_S] [--flick-seconds S] [--screens N] TREE|- "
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
        photoBench(app, args.at(1), photos, scroll);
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
            // The document list stands for the text lists in the flick.
            textListBench(app, list.member, results, list.folder, list.extension, scroll,
                          list.member == ListMember::UnusedFilesScreen);
        }
    }
    return 0;
}

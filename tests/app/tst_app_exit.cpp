// Closing the window at the worst moment: a search walks a large tree and photo tiles are being
// decoded. The app runs in a child process (this executable with --close-while-busy) so that the
// threads left when its main returns can be read from the process itself.
#include "test_app.h"

#include "app/file_search_service.h"
#include "app/path_text.h"
#include "app/screen_map.h"
#include "screens/list_screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

constexpr auto probeFlag = "--close-while-busy";

// Photos in <root>/photos; every other category walks <root>/tree and then stays busy until the
// app cancels it, so the close always finds it running, however fast the walk was.
class FixtureSearchService : public FileSearchService {
public:
    explicit FixtureSearchService(const QString& root) : m_root(nativePath(root)) {}
    std::vector<std::filesystem::path> roots(Category category) const override
    {
        return {m_root / (category == Category::Photos ? "photos" : "tree")};
    }
    std::chrono::system_clock::time_point now() const override
    {
        return std::chrono::system_clock::now() + std::chrono::days(400);
    }
    QFuture<SearchResult> start(Category category,
                                std::shared_ptr<std::atomic<bool>> cancel) const override
    {
        if (category == Category::Photos) {
            return FileSearchService::start(category, std::move(cancel));
        }
        return QtConcurrent::run(
            [category, roots = roots(category), now = now(), cancel = std::move(cancel)] {
                SearchResult result = searchFiles(category, roots, now, cancel.get());
                while (!cancel->load()) {
                    QThread::msleep(1);
                }
                result.cancelled = true;
                return result;
            });
    }

private:
    std::filesystem::path m_root;
};

// The names of this process's threads (Linux); empty where they cannot be read.
QStringList threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        names.append(comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed())
                                                    : QStringLiteral("?"));
    }
    return names;
}

int photoTilesLoading(QQuickItem* item)
{
    constexpr int imageLoading = 2; // Image.Loading
    int loading = item->objectName() == QLatin1String("photo") &&
                  item->property("status").toInt() == imageLoading;
    for (QQuickItem* child : item->childItems()) {
        loading += photoTilesLoading(child);
    }
    return loading;
}

// The child: opens the photo list, and as soon as its tiles are decoding opens the document list
// (whose search starts walking the tree) and closes the window, as a user would. Prints what ran
// at the close, and after everything of main's is gone, the threads left and how long it took.
int closeWhileBusy(int argc, char* argv[], const QString& root)
{
    bool busy = false;
    QStringList atClose;
    QElapsedTimer sinceClose;
    {
        QGuiApplication application(argc, argv);
        FixtureSearchService search(root);
        TestApp app;
        app.useSearch(search);
        QQuickWindow* window = app.showWindow();
        if (!window) {
            return 2;
        }
        navigate(app.context(), intent::OpenList{ListMember::UnusedPhotosScreen});
        auto* photos = app.navigator().topAs<ListScreenState>();
        const bool decoding = waitFor(
            [&] { return !photos->isLoading() && photoTilesLoading(window->contentItem()) > 0; },
            20000);
        navigate(app.context(), intent::OpenList{ListMember::UnusedFilesScreen});
        auto* documents = app.navigator().topAs<ListScreenState>();
        QTimer::singleShot(0, window, [&] {
            busy = decoding && documents->isLoading();
            atClose = threadNames();
            sinceClose.start();
            window->close();
        });
        // Returns once the last window has closed, as in the executable.
        QGuiApplication::exec();
    }
    const qint64 closeToEnd = sinceClose.elapsed();
    // Qt's threads are detached: one whose wait() has returned may still be leaving the kernel's
    // list for a moment. A thread still there after a second has not ended.
    QStringList left = threadNames();
    QElapsedTimer settling;
    settling.start();
    while (left.size() > 1 && settling.elapsed() < 1000) {
        QThread::msleep(1);
        left = threadNames();
    }
    std::printf("busy at close: %d\nthreads at close: %s\nthreads left: %s (after %lld ms)\n"
                "close to end: %lld\n",
                int(busy), qPrintable(atClose.join(QLatin1Char(','))),
                qPrintable(left.join(QLatin1Char(','))), static_cast<long long>(settling.elapsed()),
                static_cast<long long>(closeToEnd));
    std::fflush(stdout);
    return 0;
}

QString field(const QString& output, const QString& name)
{
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(name + QStringLiteral(": "))) {
            return line.mid(name.size() + 2);
        }
    }
    return {};
}

} // namespace

class AppExitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef Q_OS_LINUX
        QSKIP("Reads the process's threads from /proc");
#endif
        QVERIFY(m_fixture.isValid());
        // Photos that take a while to decode: noise does not compress, so every tile costs.
        QDir().mkpath(m_fixture.filePath(QStringLiteral("photos")));
        QImage noise(1600, 1200, QImage::Format_RGB32);
        for (int i = 0; i < 24; ++i) {
            auto* pixels = reinterpret_cast<quint32*>(noise.bits());
            QRandomGenerator::global()->fillRange(pixels, noise.sizeInBytes() / 4);
            QVERIFY(noise.save(m_fixture.filePath(QStringLiteral("photos/p%1.jpg").arg(i)), "JPEG",
                               95));
        }
        // A tree whose walk outlasts the close.
        for (int folder = 0; folder < 200; ++folder) {
            const QString dir = m_fixture.filePath(QStringLiteral("tree/d%1").arg(folder));
            QVERIFY(QDir().mkpath(dir));
            for (int file = 0; file < 80; ++file) {
                QFile pdf(dir + QStringLiteral("/f%1.pdf").arg(file));
                QVERIFY(pdf.open(QIODevice::WriteOnly));
            }
        }
    }

    // The process leaves main with the main thread alone once the window is closed. The document
    // search ends only when cancelled, so a close that waited for the work instead of stopping it
    // would never end and the child would not finish.
    void closingWhileBusyLeavesNoThread()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(probeFlag), m_fixture.path()});
        QVERIFY(child.waitForFinished(60000));
        const qint64 total = timer.elapsed();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        qInfo().noquote() << output.trimmed() << "\nwhole run:" << total << "ms";

        // The close came while the work was under way, or the check below proves nothing.
        QCOMPARE(field(output, QStringLiteral("busy at close")), QStringLiteral("1"));
        QVERIFY(field(output, QStringLiteral("threads at close")).count(QLatin1Char(',')) > 0);

        const QStringList left =
            field(output, QStringLiteral("threads left")).section(' ', 0, 0).split(',');
        QVERIFY2(left.size() == 1 && !left.first().isEmpty(), qPrintable(output));
    }

private:
    QTemporaryDir m_fixture;
};

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], probeFlag) == 0) {
        return closeWhileBusy(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication application(argc, argv);
    AppExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_exit.moc"

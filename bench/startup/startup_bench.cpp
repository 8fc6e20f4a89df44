// Time from entering main() to the first frame of the home page, offscreen, with the native
// platform services; prints one line per round and the median.
#include "app/app_runtime.h"
#include "platform/native_platform.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(VandrelPlugin)

namespace {

// One start-up, as the executable does it, in this process.
qint64 oneRound(int argc, char* argv[])
{
    QElapsedTimer timer;
    timer.start();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("VandrelBench"));
    QGuiApplication::setApplicationName(QStringLiteral("VandrelBench"));
    vandrel::NativePlatform platform;
    vandrel::AppRuntime runtime(platform.services());
    runtime.startLocalization();
    runtime.pushHomePage();
    QQuickWindow* window = runtime.loadWindow();
    if (!window)
        return -1;
    qint64 firstFrame = -1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            if (firstFrame < 0) {
                firstFrame = timer.elapsed();
                QTimer::singleShot(0, &app, &QCoreApplication::quit);
            }
        },
        Qt::QueuedConnection);
    QGuiApplication::exec();
    return firstFrame;
}

} // namespace

int main(int argc, char* argv[])
{
    // Each round in a fresh process: a second QGuiApplication in one process is not a cold start.
    if (argc > 1 && QByteArray(argv[1]) == "--once") {
        std::printf("%lld\n", static_cast<long long>(oneRound(argc, argv)));
        return 0;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<qint64> times;
    for (int i = 0; i < rounds; ++i) {
        QProcess child;
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--once")});
        child.waitForFinished(60000);
        const qint64 ms = child.readAllStandardOutput().trimmed().toLongLong();
        std::printf("round %d: main() to first frame %lld ms\n", i + 1, static_cast<long long>(ms));
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("median %lld ms over %d rounds\n", static_cast<long long>(times[times.size() / 2]),
                rounds);
    return 0;
}

// Time from entering main() to the first frame of the home page, offscreen, with the native
// platform services, each round in a fresh process; and, in turn with it, the same for a bare
// Qt Quick Controls window (BareWindow.qml: ApplicationWindow and one Button), the floor.
// Prints every round (wall time, the process's CPU time and the UI thread's CPU time), the
// medians and the app's ratio to the bare window.
#include "app/app_runtime.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

Q_IMPORT_QML_PLUGIN(VandrelPlugin)

namespace {

double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Round {
    double wallMs = -1;
    double processCpuMs = -1;
    double uiCpuMs = -1;
};

// Ends the run at the window's first frame, noting the times then.
void stopAtFirstFrame(QQuickWindow& window, const QElapsedTimer& timer, Round& round)
{
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, qApp,
        [&timer, &round] {
            if (round.wallMs < 0) {
                round.wallMs = double(timer.nsecsElapsed()) / 1e6;
                round.processCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
                round.uiCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        },
        Qt::QueuedConnection);
}

// One start-up of the app, as the executable does it, in this process.
Round appRound(int argc, char* argv[])
{
    QElapsedTimer timer;
    timer.start();
    QGuiApplication app(argc, argv);
    Round round;
    const int code = vandrel::runApp(QStringLiteral("VandrelBench"), [&](QQuickWindow& window) {
        stopAtFirstFrame(window, timer, round);
    });
    return code == 0 ? round : Round{};
}

// One start-up of the bare window, in this process.
Round bareRound(int argc, char* argv[])
{
    QElapsedTimer timer;
    timer.start();
    QGuiApplication app(argc, argv);
    Round round;
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/VandrelBareWindow/BareWindow.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        return {};
    }
    stopAtFirstFrame(*window, timer, round);
    return QGuiApplication::exec() == 0 ? round : Round{};
}

Round childRound(const char* self, const char* what)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--once"), QLatin1String(what)});
    child.waitForFinished(60000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 3) {
        return {};
    }
    return Round{figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble()};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    file.open(QIODevice::ReadOnly);
    return file.readAll().split(' ').mid(0, 3).join(' ');
}

} // namespace

int main(int argc, char* argv[])
{
    // Each round in a fresh process: a second QGuiApplication in one process is not a cold start.
    if (argc > 2 && QByteArray(argv[1]) == "--once") {
        const Round round =
            QByteArray(argv[2]) == "bare" ? bareRound(argc, argv) : appRound(argc, argv);
        std::printf("%.1f %.1f %.1f\n", round.wallMs, round.processCpuMs, round.uiCpuMs);
        return 0;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::printf("load before: %s\n", loadAverage().constData());
    struct Series {
        const char* name;
        std::vector<double> wall, process, ui;
    };
    Series app{"app", {}, {}, {}};
    Series bare{"bare window", {}, {}, {}};
    for (int i = 0; i < rounds; ++i) {
        // In turn, so that both see the same load.
        for (Series* series : {&app, &bare}) {
            const Round round = childRound(argv[0], series == &bare ? "bare" : "app");
            std::printf("round %d, %s: main() to first frame %.1f ms; CPU %.1f ms, UI thread "
                        "%.1f ms\n",
                        i + 1, series->name, round.wallMs, round.processCpuMs, round.uiCpuMs);
            series->wall.push_back(round.wallMs);
            series->process.push_back(round.processCpuMs);
            series->ui.push_back(round.uiCpuMs);
        }
    }
    for (const Series* series : {&app, &bare}) {
        std::printf("median %s over %d rounds: %.1f ms; CPU %.1f ms, UI thread %.1f ms\n",
                    series->name, rounds, median(series->wall), median(series->process),
                    median(series->ui));
    }
    std::printf("app / bare window: wall %.2f, CPU %.2f, UI thread %.2f\n",
                median(app.wall) / median(bare.wall), median(app.process) / median(bare.process),
                median(app.ui) / median(bare.ui));
    std::printf("load after: %s\n", loadAverage().constData());
    return 0;
}

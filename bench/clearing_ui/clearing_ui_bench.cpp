// Times a CLEAR of many ticked files through the clearing screen, as the user would run it, and
// how long the UI thread goes without serving its event loop meanwhile.

#include "clearing_fixture.h"
#include "temp_tree.h"
#include "test_app.h"

#include "screens/thanks_page.h"
#include "screens/third_screen_clear.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

struct Round {
    double untilDialogMs = 0;  // CLEAR pressed -> confirmation dialog (the estimate)
    double afterAnswerMs = 0;  // "Yes" -> thanks page (permission, deletion, hand-over)
    double totalMs = 0;        // CLEAR pressed -> thanks page
    double longestStallMs = 0; // longest gap between two ticks of a 5 ms timer
    double stallAtMs = 0;      // when that gap ended, from the press of CLEAR
    double idleStallMs = 0;    // the same measured with nothing to do, as long as the run took
    bool allGone = false;
};

Round runRound(int fileCount)
{
    TempTree dir;
    std::vector<FoundFile> files;
    files.reserve(static_cast<std::size_t>(fileCount));
    for (int i = 0; i < fileCount; ++i) {
        const auto path = dir / ("f" + std::to_string(i) + ".jpg");
        writeFile(path, std::string(1024, 'x'));
        files.push_back(listed(path));
    }

    TestApp app;
    ClearingObserver user(app.prompts());
    auto* page = pushClearingScreen(app, {}, std::move(files), {}, {});

    Round round;
    QElapsedTimer clock;
    qint64 answeredAt = 0;
    QObject::connect(&app.prompts(), &Prompts::dialogRequested, &app.prompts(), [&] {
        round.untilDialogMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&app.prompts(), &Prompts::dialogClosed, &app.prompts(),
                     [&] { answeredAt = clock.nsecsElapsed(); });

    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    double* longest = &round.longestStallMs;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double gap = static_cast<double>(sinceTick.nsecsElapsed()) / 1e6;
        if (gap > *longest) {
            *longest = gap;
            if (longest == &round.longestStallMs) {
                round.stallAtMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            }
        }
        sinceTick.restart();
    });

    QEventLoop loop;
    QObject::connect(&app.navigator(), &Navigator::pushed, &loop, &QEventLoop::quit);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    ticker.start();
    sinceTick.start();
    clock.start();
    page->clear();
    loop.exec();
    const qint64 end = clock.nsecsElapsed();
    ticker.stop();

    round.totalMs = static_cast<double>(end) / 1e6;
    round.afterAnswerMs = static_cast<double>(end - answeredAt) / 1e6;
    round.allGone =
        app.navigator().topAs<ThanksPageState>() && std::filesystem::is_empty(dir.root());

    // The machine's own share of the stalls: the same ticker with an idle UI thread.
    longest = &round.idleStallMs;
    QEventLoop idle;
    QTimer::singleShot(static_cast<int>(round.totalMs), &idle, &QEventLoop::quit);
    ticker.start();
    sinceTick.restart();
    idle.exec();
    ticker.stop();
    return round;
}

void printStats(const char* name, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%-34s median %8.1f  min %8.1f  max %8.1f\n", name, values[values.size() / 2],
                values.front(), values.back());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const int fileCount = argc > 1 ? std::stoi(argv[1]) : 20'000;
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 5;

    std::vector<double> untilDialog, afterAnswer, total, stall, stallAt, idleStall;
    bool allGone = true;
    for (int i = 0; i < rounds; ++i) {
        const Round round = runRound(fileCount);
        untilDialog.push_back(round.untilDialogMs);
        afterAnswer.push_back(round.afterAnswerMs);
        total.push_back(round.totalMs);
        stall.push_back(round.longestStallMs);
        stallAt.push_back(round.stallAtMs);
        idleStall.push_back(round.idleStallMs);
        allGone = allGone && round.allGone;
    }
    std::printf("%d files, %d rounds, milliseconds\n", fileCount, rounds);
    printStats("CLEAR -> dialog (estimate)", untilDialog);
    printStats("Yes -> thanks page (deletion)", afterAnswer);
    printStats("CLEAR -> thanks page", total);
    printStats("longest UI-thread stall", stall);
    printStats("  ... ended at (from CLEAR)", stallAt);
    printStats("longest stall, idle UI thread", idleStall);
    std::printf("every file deleted and thanks page shown: %s\n", allGone ? "yes" : "NO");
    return allGone ? 0 : 1;
}

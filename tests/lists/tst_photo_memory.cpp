#include "list_fixture.h"
#include "test_app.h"

#include "screens/list_screen.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

enum ImageStatus { Ready = 1 };

// Every tile that meets the shown part of the grid has its photo drawn.
bool shownPhotosDrawn(QQuickItem* grid)
{
    const QRectF shown(0, grid->property("contentY").toReal(), grid->width(), grid->height());
    int drawn = 0;
    for (QQuickItem* cell : grid->property("contentItem").value<QQuickItem*>()->childItems()) {
        QQuickItem* photo = findItem(cell, QStringLiteral("photo"));
        if (!photo || !cell->isVisible() ||
            !QRectF(cell->position(), cell->size()).intersects(shown)) {
            continue;
        }
        if (photo->property("status").toInt() != Ready ||
            photo->property("implicitWidth").toReal() <= 0) {
            return false;
        }
        ++drawn;
    }
    return drawn > 0;
}

// Moves the grid to `y` from inside the event loop, as a flick does, and waits until the tiles
// shown there are drawn and those it let go are deleted.
bool scrollTo(QQuickItem* grid, qreal y)
{
    bool moved = false;
    QTimer::singleShot(0, grid, [&] {
        grid->setProperty("contentY", y);
        moved = true;
    });
    const bool drawn = waitFor([&] { return moved && shownPhotosDrawn(grid); }, 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return drawn;
}

// Tiles of the grid that still hold a decoded photo, shown or not: an item the grid has let go
// keeps its picture until it is deleted.
int tilesHoldingPhotos(QQuickItem* grid)
{
    int holding = 0;
    for (QQuickItem* cell : grid->property("contentItem").value<QQuickItem*>()->childItems()) {
        QQuickItem* photo = findItem(cell, QStringLiteral("photo"));
        if (photo && photo->property("status").toInt() == Ready) {
            ++holding;
        }
    }
    return holding;
}

} // namespace

class PhotoMemoryTest : public QObject {
    Q_OBJECT

private slots:
    // Scrolled to the bottom of a long photo list, only the tiles near the view stay decoded in
    // memory; scrolled back to the top, a photo let go is decoded and drawn again.
    void tilesFarOutOfViewAreReleasedAndComeBack()
    {
        constexpr int photos = 240;
        FixtureTree tree;
        const QString first = tree.write("Pictures/p000.jpg", jpegBytes({320, 240}, Qt::darkCyan));
        for (int i = 1; i < photos; ++i) {
            QVERIFY(QFile::copy(
                first,
                tree.root() + QStringLiteral("/Pictures/p%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
        }
        FixedFileSearchService search({tree.native() / "Pictures"},
                                      std::chrono::system_clock::now() +
                                          std::chrono::hours(24 * 400));
        TestApp app;
        app.useSearch(search);
        QVERIFY(app.showWindow());
        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
        auto* screen = app.navigator().topAs<ListScreenState>();
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
        QCOMPARE(screen->filePaths().size(), photos);
        QQuickItem* grid = nullptr;
        QVERIFY(waitFor([&] {
            grid = findItem(viewOf(app.window(), screen), QStringLiteral("tileGrid"));
            return grid && shownPhotosDrawn(grid);
        }));

        // What the grid may hold: the rows on screen and a screenful more on each side.
        const qreal cell = grid->property("cellHeight").toReal();
        const int columns = grid->property("columns").toInt();
        const int nearView = columns * (3 * int(std::ceil(grid->height() / cell)) + 2);
        QVERIFY2(nearView < photos / 2, "the list must be far longer than a few screens");

        const qreal bottom = grid->property("contentHeight").toReal() - grid->height();
        for (qreal y = grid->height(); y < bottom + grid->height(); y += grid->height()) {
            QVERIFY(scrollTo(grid, std::min(y, bottom)));
        }
        // The first tile stays as the grid's current item; the second row's first tile does not.
        const QString secondRow = QStringLiteral("tile%1").arg(columns);
        QVERIFY(!findItem(viewOf(app.window(), screen), secondRow));
        const int held = tilesHoldingPhotos(grid);
        QVERIFY2(held > 0 && held <= nearView,
                 qPrintable(
                     QStringLiteral("%1 tiles held, at most %2 expected").arg(held).arg(nearView)));

        QVERIFY(scrollTo(grid, 0));
        QQuickItem* tile = findItem(viewOf(app.window(), screen), secondRow);
        QVERIFY(tile);
        QQuickItem* photo = findItem(tile, QStringLiteral("photo"));
        QVERIFY(photo);
        QCOMPARE(photo->property("status").toInt(), int(Ready));
        QVERIFY(photo->property("implicitWidth").toReal() > 0);
        QVERIFY(tilesHoldingPhotos(grid) <= nearView);
    }
};

QTEST_MAIN(PhotoMemoryTest)
#include "tst_photo_memory.moc"

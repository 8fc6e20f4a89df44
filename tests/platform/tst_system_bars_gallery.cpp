#include "test_app.h"

#include "buttons/language_dropdown_button.h"
#include "screens/home_page.h"
#include "screens/list_screen.h"
#include "screens/third_screen.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// A phone's status bar and gesture navigation bar over the window, in logical pixels.
const QMarginsF phoneBars(0, 24, 0, 48);

// Every item drawn in the window that reaches outside `free`, with where it lies. Items that cover
// the whole window are the pages' backgrounds and full-window layers, which belong behind the bars;
// a clipping item hides what its children draw beyond it.
void collectOutside(QQuickItem* item, const QRectF& window, const QRectF& free, QRectF shown,
                    QStringList& out)
{
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF drawn = rect.intersected(shown);
    constexpr qreal slack = 0.5;
    if (!drawn.isEmpty() && rect != window &&
        !free.adjusted(-slack, -slack, slack, slack).contains(drawn)) {
        QString rectText;
        QDebug(&rectText) << drawn;
        out << QStringLiteral("%1 '%2' at %3")
                   .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName(),
                        rectText);
    }
    if (item->clip()) {
        shown = drawn;
    }
    for (QQuickItem* child : item->childItems()) {
        collectOutside(child, window, free, shown, out);
    }
}

QStringList itemsUnderTheBars(QQuickWindow* window, const QMarginsF& bars)
{
    const QRectF all(QPointF(), window->size());
    QStringList out;
    collectOutside(window->contentItem(), all, all.marginsRemoved(bars), all, out);
    return out;
}

} // namespace

// The pages as a phone that draws its bars over the app shows them: nothing of ours lies under the
// bars, and the page's own white fills the space behind them.
class SystemBarsGallery : public QObject {
    Q_OBJECT

    static void shootClear(QQuickWindow* window, const QString& screen, const QString& language)
    {
        QTRY_VERIFY(windowSettled(window));
        const QStringList under = itemsUnderTheBars(window, phoneBars);
        QVERIFY2(under.isEmpty(), qPrintable(under.join(QLatin1Char('\n'))));
        const QString path = saveGalleryShot(window, screen, language);
        QVERIFY2(!path.isEmpty(), "the window could not be saved");
        // Behind the bars: the page's white. The picture then shows the bars as grey bands.
        QImage shot(path);
        for (const QPoint corner : {QPoint(2, 2), QPoint(shot.width() - 3, shot.height() - 3)}) {
            QCOMPARE(shot.pixelColor(corner), QColor(Qt::white));
        }
        QPainter painter(&shot);
        const QColor bar(0, 0, 0, 70);
        painter.fillRect(QRectF(0, 0, shot.width(), phoneBars.top()), bar);
        painter.fillRect(
            QRectF(0, shot.height() - phoneBars.bottom(), shot.width(), phoneBars.bottom()), bar);
        painter.end();
        QVERIFY(shot.save(path));
    }

private slots:
    void homePage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::newRow("en") << "en" << QSize(420, 860);
        QTest::newRow("ar, 360") << "ar" << QSize(360, 740);
    }
    // With the no-access snack bar, which must stay above the navigation bar.
    void homePage()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        TestApp app({.os = OsKind::Android,
                     .storedLanguage = language,
                     .sdk = 34,
                     .systemBars = phoneBars});
        app.permissions.answers.insert(Permission::Storage, PermissionStatus::Denied);
        QQuickWindow* window = app.showWindow(size);
        QVERIFY(window);
        QTRY_COMPARE(app.context().frameInsets.margins(), phoneBars);
        QTRY_COMPARE(app.navigator().topAs<HomePageState>()->languagePicker()->selectedLocale(),
                     language);
        const QString suffix = size.width() == 360 ? QStringLiteral("_360") : QString();
        shootClear(window, "home_page_bars" + suffix, language);

        app.navigator().topAs<HomePageState>()->tap();
        QTRY_VERIFY(app.lastDialog() >= 0);
        app.prompts().answer(app.lastDialog(), true);
        QTRY_VERIFY(app.noDialogShown());
        QQuickItem* snackBar = findItem(window->contentItem(), QStringLiteral("snackBar"));
        QVERIFY(snackBar);
        QTRY_VERIFY(snackBar->isVisible());
        shootClear(window, "home_page_bars_refused" + suffix, language);
    }

    void dashboardAndList()
    {
        TestApp app({.pushHomePage = false, .systemBars = phoneBars});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), false));
        QTRY_VERIFY(app.settledOn(app.navigator().top()));
        shootClear(window, QStringLiteral("third_page_bars"), QStringLiteral("en"));

        app.navigator().topAs<ThirdPageState>()->openCategory(0);
        auto* list = app.navigator().topAs<ListScreenState>();
        QVERIFY(list);
        QTRY_VERIFY(app.settledOn(list) && !list->isLoading());
        shootClear(window, QStringLiteral("list_screen_bars"), QStringLiteral("en"));
    }
};

QTEST_MAIN(SystemBarsGallery)
#include "tst_system_bars_gallery.moc"

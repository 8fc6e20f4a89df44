#include "test_app.h"

#include "screens/bigfiles_page.h"
#include "screens/thanks_page.h"
#include "screens/third_screen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// The picture of `item` as the window shows it now.
QImage shotOf(QQuickWindow* window, QQuickItem* item)
{
    return window->grabWindow().copy(
        item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect());
}

} // namespace

// Gallery shots of the dashboards, the welcome dialog and the thanks page: in English and Arabic
// in the default window, and in all six languages at a phone's 360 pixels.
class DashboardGallery : public QObject {
    Q_OBJECT

private slots:
    void shots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
    }
    void shots()
    {
        QFETCH(QString, language);
        TestApp app({.pushHomePage = false}); // the page under test is the view's first
        app.localization().changeLanguage(language);
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);

        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), true));
        QVERIFY(waitFor([&] { return app.lastDialog() >= 0 && app.dialogShown(); }));
        QVERIFY(!saveGalleryShot(window, "welcome_dialog", language).isEmpty());
        app.prompts().dismiss(app.lastDialog());
        QVERIFY(waitFor([&] { return app.noDialogShown(); }));
        QVERIFY(!saveGalleryShot(window, "third_page", language).isEmpty());

        app.navigator().topAs<ThirdPageState>()->secondTab();
        QVERIFY(waitFor([&] { return app.settledOn(app.navigator().top()); }));
        QVERIFY(!saveGalleryShot(window, "third_page_bigf", language).isEmpty());
    }

    // One app for both languages: in this process an animation made by a later engine, after
    // an earlier engine's played and went, does not advance.
    void thanksShots()
    {
        TestApp app({.pushHomePage = false});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 409600.0));
        for (const char* language : {"en", "ar"}) {
            app.localization().changeLanguage(language);
            QVERIFY(waitFor([&] { return app.settledOn(app.navigator().top()); }));
            QVERIFY(!saveGalleryShot(window, "thanks_page", language).isEmpty());
            // A later frame of the animation.
            QQuickItem* box = findItem(app.topView(), QStringLiteral("animationBox"));
            QVERIFY(box);
            // The animation's file is read on another thread, slowly on a busy machine: compare
            // frames once it is playing, and give a loaded machine time to draw the next one.
            QVERIFY(waitFor([&] { return windowSettled(window); }, 30000));
            const QImage first = shotOf(window, box);
            QVERIFY2(waitFor([&] { return shotOf(window, box) != first; }, 30000),
                     "the animation did not move");
            QVERIFY(!saveGalleryShot(window, "thanks_page_later", language).isEmpty());
        }
    }

    void narrowShots_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "tr", "fr", "pt", "ro", "ar"}) {
            QTest::newRow(language) << language;
        }
    }
    void narrowShots()
    {
        QFETCH(QString, language);
        TestApp app({.pushHomePage = false});
        app.localization().changeLanguage(language);
        QQuickWindow* window = app.showWindow({360, 860});
        QVERIFY(window);

        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), false));
        QVERIFY(waitFor([&] { return app.settledOn(app.navigator().top()); }));
        QVERIFY(!saveGalleryShot(window, "third_page_360", language).isEmpty());
        app.navigator().topAs<ThirdPageState>()->secondTab();
        QVERIFY(waitFor([&] { return app.settledOn(app.navigator().top()); }));
        QVERIFY(!saveGalleryShot(window, "third_page_bigf_360", language).isEmpty());
        app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 409600.0));
        QVERIFY(waitFor([&] { return app.settledOn(app.navigator().top()); }));
        QVERIFY(!saveGalleryShot(window, "thanks_page_360", language).isEmpty());
    }
};

QTEST_MAIN(DashboardGallery)
#include "tst_dashboard_gallery.moc"

#include "test_app.h"

#include "screens/bigfiles_page.h"
#include "screens/thanks_page.h"
#include "screens/third_screen.h"

#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

// Gallery shots of the dashboards, the welcome dialog and the thanks page, in English and Arabic.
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
        QVERIFY(waitFor([&] { return app.lastDialog() >= 0; }));
        QTest::qWait(300);
        QVERIFY(!saveGalleryShot(window, "welcome_dialog", language).isEmpty());
        app.prompts().dismiss(app.lastDialog());
        QTest::qWait(300);
        QVERIFY(!saveGalleryShot(window, "third_page", language).isEmpty());

        app.navigator().topAs<ThirdPageState>()->secondTab();
        QTest::qWait(300);
        QVERIFY(!saveGalleryShot(window, "third_page_bigf", language).isEmpty());

        app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 409600.0));
        QTest::qWait(100);
        QVERIFY(!saveGalleryShot(window, "thanks_page", language).isEmpty());
        QTest::qWait(500);
        QVERIFY(!saveGalleryShot(window, "thanks_page_later", language).isEmpty());
    }
};

QTEST_MAIN(DashboardGallery)
#include "tst_dashboard_gallery.moc"

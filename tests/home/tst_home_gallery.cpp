#include "test_app.h"

#include "buttons/language_dropdown_button.h"
#include "screens/home_page.h"
#include "screens/scan_page.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

// Renders the home page, its language list, its access dialog and the scan page in English and
// Arabic.
class HomeGalleryTest : public QObject {
    Q_OBJECT

    static void verifyShot(const QString& path)
    {
        QVERIFY2(!path.isEmpty(), "the window could not be saved");
        QVERIFY(QFileInfo(path).size() > 0);
    }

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
        TestApp app({.os = OsKind::Android, .storedLanguage = language, .sdk = 33});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QTRY_COMPARE(app.navigator().topAs<HomePageState>()->languagePicker()->selectedLocale(),
                     language);
        QTRY_VERIFY(windowSettled(window));
        verifyShot(saveGalleryShot(window, QStringLiteral("home_page"), language));

        // The language list, opened.
        QQuickItem* picker = findItem(app.topView(), QStringLiteral("languagePicker"));
        QVERIFY(picker);
        auto* list = picker->property("popup").value<QObject*>();
        QVERIFY(list);
        QVERIFY(QMetaObject::invokeMethod(list, "open"));
        QTRY_VERIFY(list->property("opened").toBool());
        QTRY_VERIFY(windowSettled(window));
        verifyShot(saveGalleryShot(window, QStringLiteral("language_list"), language));
        QVERIFY(QMetaObject::invokeMethod(list, "close"));
        QTRY_VERIFY(!list->property("visible").toBool());

        app.navigator().topAs<HomePageState>()->tap();
        QTRY_VERIFY(app.lastDialog() >= 0);
        QTRY_VERIFY(windowSettled(window));
        verifyShot(saveGalleryShot(window, QStringLiteral("access_dialog"), language));
        app.prompts().answer(app.lastDialog(), true);
        QTRY_VERIFY(app.navigator().topAs<ScanPageState>());
        QTRY_VERIFY(windowSettled(window));
        verifyShot(saveGalleryShot(window, QStringLiteral("scan_page"), language));
    }
};

QTEST_MAIN(HomeGalleryTest)
#include "tst_home_gallery.moc"

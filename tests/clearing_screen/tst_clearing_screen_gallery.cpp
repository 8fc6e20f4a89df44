#include "clearing_fixture.h"
#include "temp_tree.h"
#include "test_app.h"

#include "screens/third_screen_clear.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

// The clearing screen as the user sees it, in a left-to-right and a right-to-left language, with
// its dialog, toast and busy overlay; the PNGs go to the gallery folder.
class ClearingScreenGallery : public QObject {
    Q_OBJECT

private slots:
    void screens_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("ar") << QStringLiteral("ar");
    }
    void screens()
    {
        QFETCH(QString, language);
        TempTree dir;
        writeFile(dir / "a.mp3");
        TestAppOptions options;
        options.storedLanguage = language;
        TestApp app(options);
        ClearingObserver user(app.prompts());
        user.answer = false;
        bool dialogShown = false;
        user.whileDialogOpen = [&] {
            dialogShown = waitFor([&] { return app.dialogShown(); }) &&
                          !saveGalleryShot(app.window(), "confirm_dialog", language).isEmpty();
        };
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        auto* page = pushClearingScreen(app, {listed(dir / "a.mp3")}, {}, {}, {});
        QVERIFY(waitFor([&] { return app.settledOn(page); }));
        QVERIFY(!saveGalleryShot(window, "third_page_clear", language).isEmpty());

        // The green CLEAR of the layout starts a run: its dialog is answered "No", which leaves
        // the failure toast.
        QQuickItem* clearButton = findItem(app.topView(), QStringLiteral("clearButton"));
        QVERIFY(clearButton);
        click(window, clearButton);
        QVERIFY(waitFor([&] { return !user.toasts.isEmpty(); }));
        QVERIFY(dialogShown);
        QQuickItem* toast = findItem(window->contentItem(), QStringLiteral("toast"));
        QVERIFY(toast);
        QVERIFY(waitFor([&] { return toast->isVisible() && app.noDialogShown(); }));
        QVERIFY(!saveGalleryShot(window, "toast", language).isEmpty());
        QVERIFY(waitFor([&] { return !toast->isVisible(); }));

        // The overlay a confirmed run shows while the files are deleted.
        app.prompts().showBusy(QStringLiteral("Deleting..."));
        QQuickItem* overlay = findItem(window->contentItem(), QStringLiteral("busyOverlay"));
        QVERIFY(overlay);
        QVERIFY(waitFor([&] { return overlay->isVisible(); }));
        QVERIFY(!saveGalleryShot(window, "busy_overlay", language).isEmpty());
        app.prompts().hideBusy();

        // The faint Back closes this screen.
        QQuickItem* backButton = findItem(app.topView(), QStringLiteral("backButton"));
        QVERIFY(backButton);
        QVERIFY(waitFor([&] { return !overlay->isVisible() && app.settledOn(page); }));
        click(window, backButton);
        QVERIFY(waitFor([&] { return app.navigator().depth() == 1; }));
        QVERIFY(entryExists(dir / "a.mp3"));
    }
};

QTEST_MAIN(ClearingScreenGallery)
#include "tst_clearing_screen_gallery.moc"

#include "a11y_support.h"
#include "test_app.h"

#include "app/path_text.h"
#include "buttons/language_dropdown_button.h"
#include "fixed_search_service.h"
#include "screens/home_page.h"
#include "screens/list_screen.h"
#include "screens/scan_page.h"
#include "screens/thanks_page.h"
#include "screens/third_screen.h"
#include "screens/third_screen_clear.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

using Expected = QList<QPair<QString, QString>>; // objectName -> accessible name

TestAppOptions emptyStack()
{
    TestAppOptions options;
    options.pushHomePage = false;
    return options;
}

// The names every dashboard-like screen shows: tabs, category pictures, CLEAR and Back.
Expected dashboardNames(TestApp& app, const QStringList& captionKeys)
{
    auto tr = [&](const char* key) { return app.localization().text(QString::fromLatin1(key)); };
    Expected names{{"firstTab", tr("unused_files")},
                   {"secondTab", tr("big_files")},
                   {"clearButton", tr("clear")},
                   {"backButton", tr("back")}};
    for (int i = 0; i < captionKeys.size(); ++i) {
        names.append({QStringLiteral("picture%1").arg(i), app.localization().text(captionKeys[i])});
    }
    return names;
}

const QStringList unusedCaptions{"photo", "video", "audio", "document", "apk_archives"};

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // One screen of each kind, in English and in Arabic: each control has the expected name (the
    // catalogue text where the control shows one), and no Tab stop of the screen is nameless.
    void screenNames_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "ar"}) {
            for (const char* screen :
                 {"home", "scan", "dashboard", "list", "clearing", "thanks", "dialog"}) {
                QTest::addRow("%s_%s", screen, language) << screen << language;
            }
        }
    }

    void screenNames()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        TestAppOptions options = emptyStack();
        options.storedLanguage = language;
        TestApp app(options);
        QCOMPARE(app.localization().language(), language);
        auto tr = [&](const char* key) {
            return app.localization().text(QString::fromLatin1(key));
        };
        const OldDocuments documents({"b_report.pdf", "a_notes.pdf"});
        FixedFileSearchService search({nativePath(documents.path())},
                                      std::chrono::system_clock::now());
        app.useSearch(search);

        Expected expected;
        if (screen == "home") {
            app.navigator().push(std::make_unique<HomePageState>(app.context()));
            expected = {{"startButton", tr("getStarted")},
                        {"twitterButton", "Twitter"},
                        {"instagramButton", "Instagram"},
                        {"languagePicker", "Language: " + language.toUpper()}};
        } else if (screen == "scan") {
            app.navigator().push(std::make_unique<ScanPageState>(app.context(), false));
            expected = {{"backArrow", tr("back")}, {"scanButton", tr("scan")}};
        } else if (screen == "dashboard") {
            app.navigator().push(std::make_unique<ThirdPageState>(app.context(), false));
            expected = dashboardNames(app, unusedCaptions);
        } else if (screen == "list") {
            app.navigator().push(makeListScreen(app.context(), ListMember::UnusedFilesScreen));
            expected = {{"backButton", tr("back")},
                        {"selectAllButton", "Select all"},
                        {"clearButton", tr("clear") + " (0) " + tr("doc_selected")},
                        {"tileGrid", tr("document")}};
        } else if (screen == "clearing") {
            app.navigator().push(std::make_unique<ThirdPageClearState>(
                app.context(), std::vector<FoundFile>{}, std::vector<FoundFile>{},
                std::vector<FoundFile>{}, std::vector<FoundFile>{}));
            expected = dashboardNames(app, unusedCaptions);
        } else if (screen == "thanks") {
            app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 12.5));
            expected = {{"doneButton", tr("done")}, {"continueButton", tr("contDel")}};
        } else if (screen == "dialog") {
            // The welcome dialog: one icon-only button.
            app.navigator().push(std::make_unique<ThirdPageState>(app.context(), true));
        }
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QQuickItem* view = app.topView();
        QVERIFY(view);

        // The picker shows the stored language once the store answered, after the first frame.
        if (auto* home = app.navigator().topAs<HomePageState>()) {
            QTRY_COMPARE(home->languagePicker()->selectedLocale(), language);
        }
        auto* list = app.navigator().topAs<ListScreenState>();
        if (list) {
            QVERIFY(waitFor([&] { return !list->isLoading(); }));
            QCOMPARE(list->filePaths().size(), 2);
            QVERIFY(waitFor([&] { return findItem(view, "tile1") != nullptr; }));
        }

        if (screen == "dialog") {
            QVERIFY(waitFor([&] { return app.lastDialog() >= 0; }));
            QQuickItem* overlay = nullptr;
            QVERIFY(waitFor([&] {
                overlay = overlayOf(window);
                return overlay && !tabStops(overlay).isEmpty();
            }));
            const QList<QQuickItem*> buttons = tabStops(overlay);
            QCOMPARE(buttons.size(), 1);
            QCOMPARE(accessibleName(buttons.first()), "OK");
            return;
        }

        for (const auto& [objectName, name] : expected) {
            QQuickItem* item = findItem(view, objectName);
            QVERIFY2(item, qPrintable(objectName));
            QCOMPARE(accessibleName(item), name);
        }
        const QList<QQuickItem*> stops = tabStops(view);
        QVERIFY(stops.size() >= 2);
        for (QQuickItem* stop : stops) {
            const QString name = accessibleName(stop);
            QVERIFY2(!name.isEmpty() && name != "<none>", qPrintable(stop->objectName()));
        }

        if (list) {
            // A tile is named by its caption (the path of a document) and says whether it is
            // ticked.
            for (int i = 0; i < 2; ++i) {
                QQuickItem* tile = findItem(view, QStringLiteral("tile%1").arg(i))->parentItem();
                QCOMPARE(accessibleName(tile), list->caption(i));
                QVERIFY(accessibleName(tile).endsWith(".pdf"));
                QVERIFY(!accessibleChecked(tile));
            }
            list->toggleSelection(1);
            QVERIFY(accessibleChecked(findItem(view, "tile1")->parentItem()));
            QVERIFY(!accessibleChecked(findItem(view, "tile0")->parentItem()));
            QCOMPARE(accessibleName(findItem(view, "clearButton")),
                     tr("clear") + " (1) " + tr("doc_selected"));
        }
    }

    // The names follow a change of language at once, like the visible texts.
    void namesFollowTheLanguage()
    {
        TestApp app;
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QQuickItem* start = findItem(app.topView(), "startButton");
        QVERIFY(start);
        QCOMPARE(accessibleName(start), "Get started");
        app.localization().changeLanguage("fr");
        QVERIFY(waitFor([&] { return app.localization().language() == "fr"; }));
        QCOMPARE(accessibleName(start), app.localization().text("getStarted"));
        QVERIFY(accessibleName(start) != "Get started");
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessible_names.moc"

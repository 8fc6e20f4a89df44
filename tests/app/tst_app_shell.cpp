#include "test_app.h"

#include "app/page_state.h"
#include "frame/icon_fonts.h"
#include "screens/home_page.h"

#include <QCoroTask>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <functional>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

class PlainPage : public PageState {
public:
    using PageState::PageState;
    QUrl view() const override { return viewUrl("screens/HomePage.qml"); }
    void started() override { ++starts; }
    int starts = 0;
};

QCoro::Task<> askAndStore(Prompts& prompts, std::optional<QVariant>& out, bool& done)
{
    out = co_await prompts.ask(
        DialogRequest{DialogRequest::Style::Plain, QStringLiteral("T"), QStringLiteral("x"), {}});
    done = true;
}

} // namespace

// Calls a function on a signal known only by name, as the signals of the views' QML types are.
class SignalHook : public QObject {
    Q_OBJECT

public:
    SignalHook(QObject* sender, const char* signal, std::function<void()> onSignal)
        : m_onSignal(std::move(onSignal))
    {
        connect(sender, signal, this, SLOT(fire()));
    }

private slots:
    void fire() { m_onSignal(); }

private:
    std::function<void()> m_onSignal;
};

class AppShellTest : public QObject {
    Q_OBJECT

private slots:
    void navigatorKeepsOneTopPage()
    {
        TestApp app({.pushHomePage = false});
        Navigator& nav = app.navigator();
        auto first = std::make_unique<PlainPage>(app.context());
        auto* firstRaw = first.get();
        nav.push(std::move(first));
        QCOMPARE(firstRaw->starts, 1);
        QVERIFY(firstRaw->onTop());

        auto second = std::make_unique<PlainPage>(app.context());
        auto* secondRaw = second.get();
        nav.push(std::move(second));
        QCOMPARE(nav.depth(), 2);
        QVERIFY(!firstRaw->onTop());
        QVERIFY(secondRaw->onTop());

        // A stale back press from a page that is no longer on top closes nothing.
        QVERIFY(!nav.popPage(firstRaw));
        QVERIFY(nav.popPage(secondRaw));
        QCOMPARE(nav.depth(), 1);
        QVERIFY(firstRaw->onTop());
        // The last page never leaves.
        QVERIFY(!nav.pop());

        nav.replace(std::make_unique<PlainPage>(app.context()));
        QCOMPARE(nav.depth(), 1);
        QVERIFY(nav.top() != firstRaw);
    }

    // The back action closes the top page; on the first page it sends the app to the background
    // where the system can (Android) and does nothing where it cannot (desktop Esc).
    void backActionOnTheFirstPage_data()
    {
        QTest::addColumn<bool>("canSwitchTask");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("moves");
        QTest::newRow("desktop, first page") << false << 1 << 0;
        QTest::newRow("desktop, second page") << false << 2 << 0;
        QTest::newRow("Android, first page") << true << 1 << 1;
        QTest::newRow("Android, second page") << true << 2 << 0;
    }
    void backActionOnTheFirstPage()
    {
        QFETCH(bool, canSwitchTask);
        QFETCH(int, pages);
        QFETCH(int, moves);
        TestApp app({.pushHomePage = false});
        FakeTaskSwitcher switcher;
        if (canSwitchTask) {
            app.platform.taskSwitcher = &switcher;
        }
        for (int i = 0; i < pages; ++i) {
            app.navigator().push(std::make_unique<PlainPage>(app.context()));
        }
        PageState* first = app.navigator().at(0);

        app.context().back();
        QCOMPARE(switcher.moves, moves);
        QCOMPARE(app.navigator().depth(), 1);
        QCOMPARE(app.navigator().top(), first);
    }

    // The system's Back delivered as a call (Android 13 and later) does what the Back key does:
    // an open dialog closes first, answering nothing, then one page goes, and on the first page
    // the app goes to the background.
    void systemBackStepsBack()
    {
        TestApp app({.pushHomePage = false});
        FakeTaskSwitcher switcher;
        app.platform.taskSwitcher = &switcher;
        QVERIFY(app.systemBack.action);
        app.navigator().push(std::make_unique<PlainPage>(app.context()));
        app.navigator().push(std::make_unique<PlainPage>(app.context()));
        std::optional<QVariant> answer = QVariant(true);
        bool done = false;
        askAndStore(app.prompts(), answer, done);
        QCOMPARE(app.openDialogs().size(), 1);

        app.systemBack.action();
        QVERIFY(waitFor([&] { return done; }));
        QVERIFY(!answer.has_value());
        QCOMPARE(app.navigator().depth(), 2);
        QCOMPARE(switcher.moves, 0);

        app.systemBack.action();
        QCOMPARE(app.navigator().depth(), 1);
        QCOMPARE(switcher.moves, 0);

        app.systemBack.action();
        QCOMPARE(app.navigator().depth(), 1);
        QCOMPARE(switcher.moves, 1);
    }

    void dialogAnswersReachTheAwaitingFlow()
    {
        TestApp app;
        Prompts& prompts = app.prompts();
        QSignalSpy requested(&prompts, &Prompts::dialogRequested);

        // Answered synchronously, before the flow could suspend: still delivered.
        connect(
            &prompts, &Prompts::dialogRequested, &prompts,
            [&](int id) { prompts.answer(id, true); }, Qt::SingleShotConnection);
        std::optional<QVariant> answer;
        bool done = false;
        askAndStore(prompts, answer, done);
        QVERIFY(waitFor([&] { return done; }));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->toBool(), true);

        // Dismissed: no answer at all, which is not the same as "no".
        done = false;
        askAndStore(prompts, answer, done);
        QCOMPARE(app.openDialogs().size(), 1);
        prompts.dismiss(app.lastDialog());
        QVERIFY(waitFor([&] { return done; }));
        QVERIFY(!answer.has_value());
        QCOMPARE(requested.size(), 2);
        QVERIFY(app.openDialogs().isEmpty());
    }

    void busyOverlayCountsNestedRequests()
    {
        TestApp app;
        Prompts& prompts = app.prompts();
        prompts.showBusy(QStringLiteral("Deleting..."));
        prompts.showBusy(QStringLiteral("Deleting..."));
        prompts.hideBusy();
        QVERIFY(prompts.busy());
        prompts.hideBusy();
        prompts.hideBusy();
        QVERIFY(!prompts.busy());
    }

    // Registered ahead on another thread or in place on the first read, each icon family is the
    // bundled font's own, so its glyphs never come from a fallback font.
    void iconFontsNameTheBundledFamilies_data()
    {
        QTest::addColumn<bool>("registeredAhead");
        QTest::newRow("read first") << false;
        QTest::newRow("registered ahead") << true;
    }

    void iconFontsNameTheBundledFamilies()
    {
        QFETCH(bool, registeredAhead);
        IconFonts fonts;
        if (registeredAhead) {
            fonts.startLoading(*QThreadPool::globalInstance());
        }
        const QString material = fonts.material();
        const QString brands = fonts.brands();
        QVERIFY(material != brands);
        for (const QString& family : {material, brands}) {
            QVERIFY(!family.isEmpty());
            QVERIFY(QFontDatabase::families().contains(family));
            QCOMPARE(QFontInfo(QFont(family)).family(), family);
        }
    }

    // The bundled icon fonts are subsets: every icon name needs its glyph in one of them, or a
    // view draws an empty box for it.
    void everyIconNameHasItsGlyph()
    {
        TestApp app({.pushHomePage = false});
        QVERIFY(app.showWindow());
        QQmlComponent component(&app.runtime().engine());
        component.setData("import QtQuick\nimport Vandrel\nQtObject { "
                          "readonly property var codepoints: Icons.codepoints }",
                          QUrl(QStringLiteral("qrc:/icon_glyphs_test.qml")));
        std::unique_ptr<QObject> icons(component.create());
        QVERIFY2(icons, qPrintable(component.errorString()));
        const QVariantMap codepoints = icons->property("codepoints").toMap();
        QVERIFY(codepoints.size() > 5);
        const QRawFont material = QRawFont::fromFont(QFont(app.context().iconFonts.material()));
        const QRawFont brands = QRawFont::fromFont(QFont(app.context().iconFonts.brands()));
        for (auto it = codepoints.cbegin(); it != codepoints.cend(); ++it) {
            const auto codepoint = static_cast<char32_t>(it.value().toUInt());
            QVERIFY2(material.supportsCharacter(codepoint) || brands.supportsCharacter(codepoint),
                     qPrintable(it.key()));
        }
    }

    void languageChangeStoresAndRetranslates()
    {
        TestApp app({.deviceLocale = QStringLiteral("de_DE")});
        Localization& l10n = app.localization();
        QCOMPARE(l10n.language(), QStringLiteral("en"));
        QCOMPARE(l10n.text(QStringLiteral("scan")), QStringLiteral("Scan"));
        QVERIFY(app.preferences.writes.isEmpty());

        QSignalSpy languageChanges(&l10n, &Localization::languageChanged);
        l10n.changeLanguage(QStringLiteral("en"));
        QCOMPARE(languageChanges.count(), 0);
        QVERIFY(app.preferences.writes.isEmpty());

        l10n.changeLanguage(QStringLiteral("tr"));
        QCOMPARE(l10n.text(QStringLiteral("scan")), QStringLiteral("Tara"));
        QCOMPARE(l10n.text(QStringLiteral("permission")), QStringLiteral("permission"));
        QCOMPARE(app.preferences.values.value(QStringLiteral("locale")), QStringLiteral("tr"));
        QVERIFY(!l10n.rightToLeft());
        l10n.changeLanguage(QStringLiteral("ar"));
        QVERIFY(l10n.rightToLeft());

        // A code without a catalogue: the load-error display replaces the app, keys show as
        // themselves, and the store keeps the last good choice, so a restart recovers.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no catalogue for")));
        l10n.changeLanguage(QStringLiteral("de"));
        QVERIFY(l10n.loadFailed());
        QCOMPARE(l10n.text(QStringLiteral("scan")), QStringLiteral("scan"));
        QCOMPARE(app.preferences.values.value(QStringLiteral("locale")), QStringLiteral("ar"));
        // Any of the six then brings the app back.
        l10n.changeLanguage(QStringLiteral("fr"));
        QVERIFY(!l10n.loadFailed());
        QCOMPARE(l10n.text(QStringLiteral("scan")), QStringLiteral("Scanner"));
        QCOMPARE(app.preferences.values.value(QStringLiteral("locale")), QStringLiteral("fr"));
    }

    // A failed catalogue load shows its message in place of the pages; any good language brings
    // the pages back and takes the message away.
    void failedCatalogueShowsTheErrorInPlaceOfThePages()
    {
        TestApp app;
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        const auto loadError = [&] {
            return findItem(window->contentItem(), QStringLiteral("loadError"));
        };
        QVERIFY(!loadError());
        QVERIFY(app.topView()->isVisible());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no catalogue for")));
        app.localization().changeLanguage(QStringLiteral("de"));
        QTRY_VERIFY(loadError() && loadError()->isVisible());
        QCOMPARE(loadError()->property("text").toString(),
                 QStringLiteral("The texts of the chosen language could not be loaded."));
        QVERIFY(!app.topView()->isVisible());

        app.localization().changeLanguage(QStringLiteral("fr"));
        QTRY_VERIFY(!loadError());
        QVERIFY(app.topView()->isVisible());
    }

    void startUpRewritesLegacyPortuguese()
    {
        TestApp app(
            {.deviceLocale = QStringLiteral("fr_FR"), .storedLanguage = QStringLiteral("po")});
        QCOMPARE(app.localization().language(), QStringLiteral("pt"));
        QCOMPARE(app.preferences.values.value(QStringLiteral("locale")), QStringLiteral("pt"));
    }

    void startUpIgnoresAGarbageStoredValue()
    {
        TestApp app({.deviceLocale = QStringLiteral("ro_RO"),
                     .storedLanguage = QStringLiteral("../../etc/passwd")});
        QCOMPARE(app.localization().language(), QStringLiteral("ro"));
        QVERIFY(!app.localization().loadFailed());
    }

    void mainWindowShowsTheFirstPageAndFollowsTheLanguage()
    {
        TestApp app({.storedLanguage = QStringLiteral("ro")});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QQuickItem* view = app.topView();
        QVERIFY(view);
        QQuickItem* emblem = findItem(view, QStringLiteral("emblem"));
        QVERIFY(emblem);
        QCOMPARE(emblem->property("source").toUrl().toString(),
                 QStringLiteral("image://assets/ro_yildiz.png"));
        QCOMPARE(emblem->property("status").toInt(), 1); // Image.Ready: the asset exists

        app.localization().changeLanguage(QStringLiteral("ar"));
        QTRY_COMPARE(emblem->property("source").toUrl().toString(),
                     QStringLiteral("image://assets/ar_yildiz.png"));
        // Framed screens stay left to right even in Arabic: the emblem, third of the logos,
        // stays in the right half of the bar.
        QVERIFY(emblem->mapToScene(QPointF(0, 0)).x() > window->width() / 2.0);
    }

    // Toasts asked for in a row are shown one after the other, in order, each for one run of the
    // toast's timer (two seconds); then the toast goes. Told by the toast's own signals, so a
    // loaded machine only makes it all later.
    void toastsInARowShowInOrderEachForItsDuration()
    {
        TestApp app;
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QQuickItem* toast = findItem(window->contentItem(), QStringLiteral("toast"));
        QVERIFY(toast);
        auto* timer = toast->findChild<QObject*>(QStringLiteral("toastTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->property("interval").toInt(), 2000);
        QStringList shown{QString()}; // what the toast showed, in order ("" while hidden)
        const auto record = [&] {
            const QString now = toast->isVisible() ? toast->property("text").toString() : QString();
            if (shown.last() != now) {
                shown.append(now);
            }
        };
        const SignalHook visibility(toast, SIGNAL(visibleChanged()), record);
        const SignalHook text(toast, SIGNAL(textChanged()), record);
        // The timer's handler in the view runs before any connection made here, so each entry
        // holds the changes up to and including those that run made.
        QList<qsizetype> changesAtRun;
        const SignalHook runs(timer, SIGNAL(triggered()),
                              [&] { changesAtRun.append(shown.size()); });

        app.prompts().showToast(QStringLiteral("first"));
        app.prompts().showToast(QStringLiteral("second"));
        QCOMPARE(shown, (QStringList{"", "first"}));
        QVERIFY(waitFor([&] { return changesAtRun.size() == 2; }, 30000));
        QCOMPARE(shown, (QStringList{"", "first", "second", ""}));
        // The first run put up the second toast, the second took it down; nothing changed
        // between runs.
        QCOMPARE(changesAtRun, (QList<qsizetype>{3, 4}));
        QVERIFY(!timer->property("running").toBool());
    }
};

QTEST_MAIN(AppShellTest)
#include "tst_app_shell.moc"

#include "state_access.h"
#include "test_app.h"

#include "screens/home_page.h"
#include "screens/scan_page.h"

#include <QCoroTask>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace vandrel;
using namespace vandrel::testing;

Q_DECLARE_METATYPE(vandrel::OsKind)
Q_DECLARE_METATYPE(vandrel::PermissionStatus)

namespace {

enum class Reply { Accept, Decline, Dismiss, None };
using Requests = QList<Permission>;

// Runs the start button's flow to its end, answering the access dialog with `reply`.
// Returns the dialog that was shown (empty when none was); nullopt when the flow did not end.
std::optional<QVariantMap> runTap(TestApp& app, HomePageState& home, Reply reply)
{
    QVariantMap shown;
    Prompts& prompts = app.prompts();
    QObject guard;
    QObject::connect(&prompts, &Prompts::dialogRequested, &guard,
                     [&](int id, const QVariantMap& dialog) {
                         shown = dialog;
                         if (reply == Reply::Accept || reply == Reply::Decline) {
                             prompts.answer(id, reply == Reply::Accept);
                         } else if (reply == Reply::Dismiss) {
                             prompts.dismiss(id);
                         }
                     });
    bool done = false;
    QCoro::connect(StateAccess::handleTap(home), &guard, [&] { done = true; });
    if (!waitFor([&] { return done; })) {
        return std::nullopt;
    }
    return shown;
}

QStringList buttonTexts(const QVariantMap& dialog)
{
    QStringList texts;
    for (const QVariant& button : dialog.value(QStringLiteral("buttons")).toList()) {
        texts.append(button.toMap().value(QStringLiteral("text")).toString());
    }
    return texts;
}

} // namespace

class HomePageTest : public QObject {
    Q_OBJECT

private slots:
    void startButtonFlow_data()
    {
        QTest::addColumn<OsKind>("os");
        QTest::addColumn<int>("sdk");
        QTest::addColumn<int>("reply");
        QTest::addColumn<PermissionStatus>("status");
        QTest::addColumn<Requests>("requested");
        QTest::addColumn<bool>("scanPage");
        QTest::addColumn<bool>("snackBar");

        const auto row = [](const char* name, OsKind os, int sdk, Reply reply,
                            PermissionStatus status, Requests requested, bool scan, bool snack) {
            QTest::newRow(name) << os << sdk << int(reply) << status << requested << scan << snack;
        };
        using enum PermissionStatus;
        const auto storage = Permission::Storage;
        const auto all = Permission::ManageExternalStorage;
        // Desktops ask nothing, even if the permission service would refuse.
        row("windows", OsKind::Windows, 0, Reply::None, Denied, {}, true, false);
        row("linux", OsKind::Other, 0, Reply::None, Denied, {}, true, false);
        // Only SDK level 33 asks for all files; 32 and below and 34 and above ask for storage.
        row("sdk31 accept granted", OsKind::Android, 31, Reply::Accept, Granted, {storage}, true,
            false);
        row("sdk33 accept granted", OsKind::Android, 33, Reply::Accept, Granted, {all}, true,
            false);
        row("sdk34 accept granted", OsKind::Android, 34, Reply::Accept, Granted, {storage}, true,
            false);
        row("sdk31 accept denied", OsKind::Android, 31, Reply::Accept, Denied, {storage}, false,
            true);
        row("sdk33 accept denied", OsKind::Android, 33, Reply::Accept, Denied, {all}, false, true);
        row("sdk33 accept limited", OsKind::Android, 33, Reply::Accept, Limited, {all}, false,
            true);
        row("sdk34 accept restricted", OsKind::Android, 34, Reply::Accept, Restricted, {storage},
            false, true);
        row("sdk34 accept permanently denied", OsKind::Android, 34, Reply::Accept,
            PermanentlyDenied, {storage}, false, true);
        // Declined or dismissed: no request and no message.
        row("sdk31 decline", OsKind::Android, 31, Reply::Decline, Granted, {}, false, false);
        row("sdk33 decline", OsKind::Android, 33, Reply::Decline, Granted, {}, false, false);
        row("sdk33 dismiss", OsKind::Android, 33, Reply::Dismiss, Granted, {}, false, false);
        row("sdk34 dismiss", OsKind::Android, 34, Reply::Dismiss, Granted, {}, false, false);
    }

    void startButtonFlow()
    {
        QFETCH(OsKind, os);
        QFETCH(int, sdk);
        QFETCH(int, reply);
        QFETCH(PermissionStatus, status);
        QFETCH(Requests, requested);
        QFETCH(bool, scanPage);
        QFETCH(bool, snackBar);

        TestApp app({.os = os, .sdk = sdk});
        app.permissions.answers.insert(Permission::Storage, status);
        app.permissions.answers.insert(Permission::ManageExternalStorage, status);
        QSignalSpy snacks(&app.prompts(), &Prompts::snackBarRequested);
        auto* home = app.navigator().topAs<HomePageState>();
        QVERIFY(home);

        const std::optional<QVariantMap> ended = runTap(app, *home, Reply(reply));
        QVERIFY(ended);
        const QVariantMap& dialog = *ended;

        if (os == OsKind::Android) {
            QCOMPARE(app.deviceInfo.queries, 1);
            QCOMPARE(dialog.value(QStringLiteral("title")).toString(),
                     QStringLiteral("Access Permission"));
            QCOMPARE(dialog.value(QStringLiteral("text")).toString(),
                     QStringLiteral("We want to have access to all files on your phone so that "
                                    "we can identify vandrel."));
            QCOMPARE(buttonTexts(dialog), (QStringList{"Decline", "Accept"}));
        } else {
            QVERIFY(dialog.isEmpty());
            QCOMPARE(app.deviceInfo.queries, 0);
        }
        QCOMPARE(app.permissions.requests, requested);
        QCOMPARE(app.navigator().depth(), scanPage ? 2 : 1);
        if (scanPage) {
            auto* scan = app.navigator().topAs<ScanPageState>();
            QVERIFY(scan);
            QVERIFY(!scan->afterCleaning());
            QCOMPARE(app.navigator().at(0), home);
        }
        QCOMPARE(snacks.size(), snackBar ? 1 : 0);
        if (snackBar) {
            QCOMPARE(snacks.first().first().toString(),
                     QStringLiteral("We cannot help you without access to all files."));
        }
        QVERIFY(app.openDialogs().isEmpty());
    }

    void refusedUserCanTapAgain()
    {
        TestApp app({.os = OsKind::Android, .sdk = 33});
        app.permissions.answers.insert(Permission::ManageExternalStorage, PermissionStatus::Denied);
        auto* home = app.navigator().topAs<HomePageState>();
        QVERIFY(runTap(app, *home, Reply::Accept));
        QCOMPARE(app.navigator().depth(), 1);

        app.permissions.answers.insert(Permission::ManageExternalStorage,
                                       PermissionStatus::Granted);
        QVERIFY(runTap(app, *home, Reply::Accept));
        QCOMPARE(app.deviceInfo.queries, 2);
        QVERIFY(app.navigator().topAs<ScanPageState>());
    }

    void pageClosedWhileTheDialogIsOpen()
    {
        TestApp app({.os = OsKind::Android, .sdk = 33});
        app.navigator().push(std::make_unique<HomePageState>(app.context()));
        QPointer<HomePageState> upper = app.navigator().topAs<HomePageState>();
        int dialogId = -1;
        connect(&app.prompts(), &Prompts::dialogRequested, this, [&](int id) { dialogId = id; });
        bool done = false;
        QCoro::connect(StateAccess::handleTap(*upper), this, [&] { done = true; });
        QVERIFY(waitFor([&] { return dialogId >= 0; }));

        QVERIFY(app.navigator().pop());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!upper);
        app.prompts().answer(dialogId, true);
        QVERIFY(waitFor([&] { return done; }));
        // The closed page's flow ends quietly: no request, nothing pushed.
        QVERIFY(app.permissions.requests.isEmpty());
        QCOMPARE(app.navigator().depth(), 1);
    }

    void launchRules_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("openable");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("failure");

        const AppLinks links;
        const QString twitter = links.twitter.toString();
        const QString instagram = links.instagram.toString();
        const QString app = links.instagramApp.toString();
        QTest::newRow("twitter opens")
            << twitter << QStringList{twitter} << QStringList{twitter} << QString();
        QTest::newRow("twitter refused: opened anyway")
            << twitter << QStringList{} << QStringList{twitter} << QString();
        QTest::newRow("other twitter page refused: the profile opens")
            << "https://twitter.com/somebody/status/1" << QStringList{} << QStringList{twitter}
            << QString();
        QTest::newRow("instagram opens")
            << instagram << QStringList{instagram} << QStringList{instagram} << QString();
        QTest::newRow("instagram refused: the app link opens")
            << instagram << QStringList{} << QStringList{app} << QString();
        QTest::newRow("other host opens")
            << "https://example.org/x" << QStringList{"https://example.org/x"}
            << QStringList{"https://example.org/x"} << QString();
        QTest::newRow("other host refused")
            << "https://example.org/x" << QStringList{} << QStringList{}
            << "Could not launch https://example.org/x";
        QTest::newRow("mail link refused")
            << "mailto:team@example.org" << QStringList{} << QStringList{}
            << "Could not launch mailto:team@example.org";
    }

    void launchRules()
    {
        QFETCH(QString, link);
        QFETCH(QStringList, openable);
        QFETCH(QStringList, opened);
        QFETCH(QString, failure);

        TestApp app;
        app.urls.openable = QSet<QString>(openable.begin(), openable.end());
        auto* home = app.navigator().topAs<HomePageState>();
        if (!failure.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, failure.toUtf8().constData());
        }

        std::optional<QString> result;
        QCoro::connect(StateAccess::launchUrl(*home, QUrl(link)), this,
                       [&](const QString& text) { result = text; });
        QVERIFY(waitFor([&] { return result.has_value(); }));

        QCOMPARE(*result, failure);
        QCOMPARE(app.urls.asked, QList<QUrl>{QUrl(link)});
        QStringList openedTexts;
        for (const QUrl& url : app.urls.opened) {
            openedTexts.append(url.toString());
        }
        QCOMPARE(openedTexts, opened);
        // Nothing of a failure reaches the user.
        QVERIFY(app.openDialogs().isEmpty());
    }

    // The view's start button and profile icons reach the page, and only the top page pulses.
    void viewWiring()
    {
        TestApp app({.os = OsKind::Windows});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        auto* home = app.navigator().topAs<HomePageState>();
        QQuickItem* view = app.topView();
        QQuickItem* start = findItem(view, QStringLiteral("startButton"));
        QQuickItem* twitter = findItem(view, QStringLiteral("twitterButton"));
        QVERIFY(start && twitter);
        auto* pulse = start->findChild<QObject*>(QStringLiteral("pulse"));
        QVERIFY(pulse);
        QVERIFY(pulse->property("running").toBool());

        QTest::mouseClick(window, Qt::LeftButton, {},
                          twitter->mapToScene(twitter->boundingRect().center()).toPoint());
        QTRY_COMPARE(app.urls.asked, QList<QUrl>{app.context().links.twitter});

        QTest::mouseClick(window, Qt::LeftButton, {},
                          start->mapToScene(start->boundingRect().center()).toPoint());
        QTRY_VERIFY(app.navigator().topAs<ScanPageState>());
        QVERIFY(!home->onTop());
        QTRY_VERIFY(!pulse->property("running").toBool());
    }
};

QTEST_MAIN(HomePageTest)
#include "tst_home_page.moc"

#include "fake_platform.h"

#include "frame/frame_insets.h"
#include "platform/android_access.h"
#include "platform/future_result.h"
#include "platform/system_back.h"
#include "platform/system_bars.h"

#include <QDir>
#include <QExposeEvent>
#include <QFile>
#include <QPromise>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>

#include <limits>

Q_DECLARE_METATYPE(QMargins)
Q_DECLARE_METATYPE(QMarginsF)
Q_DECLARE_METATYPE(vandrel::Permission)
Q_DECLARE_METATYPE(vandrel::PermissionStatus)
Q_DECLARE_METATYPE(vandrel::AndroidBackEvent)
Q_DECLARE_METATYPE(std::optional<bool>)

using namespace vandrel;
using namespace vandrel::testing;

namespace {

const QString readStorage = QStringLiteral("android.permission.READ_EXTERNAL_STORAGE");
const QString writeStorage = QStringLiteral("android.permission.WRITE_EXTERNAL_STORAGE");
const QStringList media{QStringLiteral("android.permission.READ_MEDIA_IMAGES"),
                        QStringLiteral("android.permission.READ_MEDIA_VIDEO"),
                        QStringLiteral("android.permission.READ_MEDIA_AUDIO")};
const QString userSelected = QStringLiteral("android.permission.READ_MEDIA_VISUAL_USER_SELECTED");

// Android as the permission service sees it: the user grants `userGrants` in any dialog (and
// all-files access in the settings screen when `userGrantsAllFiles`); every dialog is recorded.
class FakeAndroidAccess final : public AndroidAccessSystem {
public:
    int sdkLevel() override { return sdk; }
    bool holdsAllFilesAccess() override { return allFiles; }
    QCoro::Task<QStringList> requestRuntime(QStringList permissions) override
    {
        dialogs.append(permissions);
        QStringList granted;
        for (const QString& permission : permissions) {
            if (userGrants.contains(permission)) {
                granted.append(permission);
            }
        }
        co_return granted;
    }
    QCoro::Task<bool> showAllFilesAccessScreen() override
    {
        ++screens;
        if (!screenExists) {
            co_return false;
        }
        allFiles = allFiles || userGrantsAllFiles;
        co_return true;
    }

    int sdk = 0;
    bool allFiles = false;
    bool screenExists = true;
    QStringList userGrants;
    bool userGrantsAllFiles = false;
    QList<QStringList> dialogs;
    int screens = 0;
};

struct Manifest {
    QMap<QString, int> permissions; // name, and the last level it is declared for
    QString icon;                   // "@mipmap/ic_launcher"
};

Manifest readManifest()
{
    const QString android = QStringLiteral("http://schemas.android.com/apk/res/android");
    Manifest manifest;
    QFile file(QStringLiteral(VANDREL_ANDROID_DIR "/AndroidManifest.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        return manifest;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("uses-permission")) {
            const QStringView upTo = attributes.value(android, QStringLiteral("maxSdkVersion"));
            manifest.permissions.insert(
                attributes.value(android, QStringLiteral("name")).toString(),
                upTo.isEmpty() ? std::numeric_limits<int>::max() : upTo.toInt());
        } else if (xml.name() == QLatin1String("application")) {
            manifest.icon = attributes.value(android, QStringLiteral("icon")).toString();
        }
    }
    return manifest;
}

} // namespace

// The Android rules that need no device: what each permission request asks for by API level, a
// request that Android leaves without an answer, and the frame's margins from the window insets.
class AndroidRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Every level from the lowest the app runs on to the one it targets, with all-files access
    // held and not held, the user granting whatever is asked: what the permission service asks
    // for, and in how many dialogs.
    void storageAccessByLevel_data()
    {
        QTest::addColumn<Permission>("permission");
        QTest::addColumn<int>("sdk");
        QTest::addColumn<bool>("allFilesHeld");
        QTest::addColumn<QStringList>("dialog"); // the one runtime request, or none
        QTest::addColumn<bool>("settingsScreen");

        const QStringList legacy{readStorage, writeStorage};
        const QStringList read{readStorage};
        const QStringList partial = media + QStringList{userSelected};
        const QMap<int, QStringList> storageBySdk{{28, legacy},  {29, legacy},  {30, read},
                                                  {31, read},    {32, read},    {33, media},
                                                  {34, partial}, {35, partial}, {36, partial}};
        for (auto it = storageBySdk.begin(); it != storageBySdk.end(); ++it) {
            const int sdk = it.key();
            const bool allFilesExists = sdk >= 30;
            for (const bool held : {false, true}) {
                const char* heldName = held ? "held" : "not held";
                // Held all-files access includes shared storage: no dialog at all.
                QTest::addRow("storage, %d, all files %s", sdk, heldName)
                    << Permission::Storage << sdk << held
                    << (held && allFilesExists ? QStringList{} : it.value()) << false;
                // Before Android 11 all-files access is the storage permission.
                QTest::addRow("all files, %d, %s", sdk, heldName)
                    << Permission::ManageExternalStorage << sdk << held
                    << (allFilesExists ? QStringList{} : it.value()) << (allFilesExists && !held);
            }
        }
    }
    void storageAccessByLevel()
    {
        QFETCH(Permission, permission);
        QFETCH(int, sdk);
        QFETCH(bool, allFilesHeld);
        QFETCH(QStringList, dialog);
        QFETCH(bool, settingsScreen);
        FakeAndroidAccess android;
        android.sdk = sdk;
        android.allFiles = sdk >= 30 && allFilesHeld;
        android.userGrants = {readStorage, writeStorage, userSelected};
        android.userGrants += media;
        android.userGrantsAllFiles = true;

        QCOMPARE(QCoro::waitFor(requestAndroidAccess(permission, android)),
                 PermissionStatus::Granted);
        QCOMPARE(android.dialogs,
                 dialog.isEmpty() ? QList<QStringList>{} : QList<QStringList>{dialog});
        QCOMPARE(android.screens, settingsScreen ? 1 : 0);
    }

    // What the user answers in the one dialog makes the status; choosing some photos (Android 14
    // and later) is "limited", which every caller treats as refused.
    void runtimeAnswers_data()
    {
        QTest::addColumn<int>("sdk");
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<PermissionStatus>("expected");
        const QString images = media.at(0);
        const QString video = media.at(1);
        const QString audio = media.at(2);
        QTest::newRow("29, both") << 29 << QStringList{readStorage, writeStorage}
                                  << PermissionStatus::Granted;
        QTest::newRow("29, read only")
            << 29 << QStringList{readStorage} << PermissionStatus::Denied;
        QTest::newRow("31, refused") << 31 << QStringList{} << PermissionStatus::Denied;
        QTest::newRow("33, all media") << 33 << media << PermissionStatus::Granted;
        QTest::newRow("33, audio refused")
            << 33 << QStringList{images, video} << PermissionStatus::Denied;
        QTest::newRow("34, all media") << 34 << media << PermissionStatus::Granted;
        QTest::newRow("34, all media and picked photos")
            << 34 << media + QStringList{userSelected} << PermissionStatus::Granted;
        QTest::newRow("34, picked photos")
            << 34 << QStringList{userSelected, audio} << PermissionStatus::Limited;
        QTest::newRow("36, picked photos, audio refused")
            << 36 << QStringList{userSelected} << PermissionStatus::Limited;
        QTest::newRow("34, audio refused")
            << 34 << QStringList{images, video, userSelected} << PermissionStatus::Denied;
        QTest::newRow("36, refused") << 36 << QStringList{} << PermissionStatus::Denied;
    }
    void runtimeAnswers()
    {
        QFETCH(int, sdk);
        QFETCH(QStringList, granted);
        QFETCH(PermissionStatus, expected);
        FakeAndroidAccess android;
        android.sdk = sdk;
        android.userGrants = granted;
        QCOMPARE(QCoro::waitFor(requestAndroidAccess(Permission::Storage, android)), expected);
        QCOMPARE(android.dialogs.size(), 1);
    }

    // All-files access is read again once the user is back from the settings screen.
    void allFilesAccessScreen_data()
    {
        QTest::addColumn<bool>("screenExists");
        QTest::addColumn<bool>("userGrants");
        QTest::addColumn<PermissionStatus>("expected");
        QTest::newRow("granted there") << true << true << PermissionStatus::Granted;
        QTest::newRow("refused there") << true << false << PermissionStatus::Denied;
        QTest::newRow("no such screen") << false << true << PermissionStatus::Denied;
    }
    void allFilesAccessScreen()
    {
        QFETCH(bool, screenExists);
        QFETCH(bool, userGrants);
        QFETCH(PermissionStatus, expected);
        FakeAndroidAccess android;
        android.sdk = 34;
        android.screenExists = screenExists;
        android.userGrantsAllFiles = userGrants;
        QCOMPARE(QCoro::waitFor(requestAndroidAccess(Permission::ManageExternalStorage, android)),
                 expected);
        QCOMPARE(android.screens, 1);
        QVERIFY(android.dialogs.isEmpty());
    }

    // Which of the two ways Back reaches the app: the key, or the callback the app registers.
    void backEventByLevel_data()
    {
        QTest::addColumn<int>("sdk");
        QTest::addColumn<int>("targetSdk");
        QTest::addColumn<std::optional<bool>>("optIn");
        QTest::addColumn<AndroidBackEvent>("expected");
        const auto key = AndroidBackEvent::Key;
        const auto dispatcher = AndroidBackEvent::Dispatcher;
        const std::optional<bool> unset;
        QTest::newRow("9") << 28 << 36 << unset << key;
        QTest::newRow("12L, opted in, no such API yet") << 32 << 36 << std::optional(true) << key;
        QTest::newRow("13") << 33 << 36 << unset << key;
        QTest::newRow("13, opted in") << 33 << 33 << std::optional(true) << dispatcher;
        QTest::newRow("15") << 35 << 36 << unset << key;
        QTest::newRow("15, opted out") << 35 << 36 << std::optional(false) << key;
        QTest::newRow("16, targets 35") << 36 << 35 << unset << key;
        QTest::newRow("16, targets 36") << 36 << 36 << unset << dispatcher;
        QTest::newRow("16, targets 36, opted out as Qt's template does")
            << 36 << 36 << std::optional(false) << key;
        QTest::newRow("16, targets 34, opted in") << 36 << 34 << std::optional(true) << dispatcher;
        QTest::newRow("17, targets 36") << 37 << 36 << unset << dispatcher;
    }
    void backEventByLevel()
    {
        QFETCH(int, sdk);
        QFETCH(int, targetSdk);
        QFETCH(std::optional<bool>, optIn);
        QFETCH(AndroidBackEvent, expected);
        QCOMPARE(androidBackEvent(sdk, targetSdk, optIn), expected);
        // The app registers its callback wherever Android may use one.
        if (expected == AndroidBackEvent::Dispatcher) {
            QVERIFY(sdk >= backDispatcherSdk);
        }
    }

    // Android refuses a permission the manifest does not declare for the device's level without
    // asking the user, and packaging fails on a missing icon.
    void manifestDeclaresWhatIsAskedFor()
    {
        const Manifest manifest = readManifest();
        QVERIFY(!manifest.permissions.isEmpty());
        for (int sdk = 28; sdk <= 36; ++sdk) {
            for (const Permission permission :
                 {Permission::Storage, Permission::ManageExternalStorage}) {
                const AndroidAccessRequest access = androidAccessFor(permission, sdk);
                QStringList asked = access.runtimePermissions;
                if (access.allFilesAccessScreen) {
                    asked.append(QStringLiteral("android.permission.MANAGE_EXTERNAL_STORAGE"));
                }
                for (const QString& name : asked) {
                    QVERIFY2(manifest.permissions.value(name, 0) >= sdk,
                             qPrintable(QStringLiteral("%1 at %2").arg(name).arg(sdk)));
                }
            }
        }

        const QStringList icon = manifest.icon.mid(1).split(QLatin1Char('/')); // @type/name
        QCOMPARE(icon.size(), 2);
        const QDir res(QStringLiteral(VANDREL_ANDROID_DIR "/res"));
        const QStringList folders =
            res.entryList({icon.at(0) + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(!folders.isEmpty());
        for (const QString& folder : folders) {
            QVERIFY2(QFile::exists(res.filePath(folder + QLatin1Char('/') + icon.at(1) + ".png")),
                     qPrintable(folder));
        }
    }

    // Android answers a request it interrupted with nothing, and the future then finishes with no
    // result; reading one would crash. Awaited through resultOr, it counts as refused.
    void unansweredRequestCountsAsDenied_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("finishesLater");
        QTest::addColumn<PermissionStatus>("expected");
        QTest::newRow("answered") << true << false << false << PermissionStatus::Granted;
        QTest::newRow("answered later") << true << false << true << PermissionStatus::Granted;
        QTest::newRow("no answer") << false << false << false << PermissionStatus::Denied;
        QTest::newRow("no answer, later") << false << false << true << PermissionStatus::Denied;
        QTest::newRow("cancelled, later") << false << true << true << PermissionStatus::Denied;
    }
    void unansweredRequestCountsAsDenied()
    {
        QFETCH(bool, answered);
        QFETCH(bool, cancelled);
        QFETCH(bool, finishesLater);
        QFETCH(PermissionStatus, expected);

        QPromise<PermissionStatus> promise;
        QFuture<PermissionStatus> future = promise.future();
        promise.start();
        const auto finish = [&] {
            if (answered) {
                promise.addResult(PermissionStatus::Granted);
            }
            if (cancelled) {
                future.cancel();
            }
            promise.finish();
        };
        if (!finishesLater) {
            finish();
        } else {
            QTimer::singleShot(10, finish);
        }
        QCOMPARE(QCoro::waitFor(resultOr(future, PermissionStatus::Denied)), expected);
    }

    void frameMarginsFromInsets_data()
    {
        QTest::addColumn<QRect>("appWindow");
        QTest::addColumn<QSize>("activityWindow");
        QTest::addColumn<QMargins>("bars");
        QTest::addColumn<QMargins>("cutout");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QMarginsF>("expected");

        const QSize portrait(1080, 2400);
        const QMargins statusAndNavigation(0, 63, 0, 126);
        // Android 15 and later: drawn behind both bars.
        QTest::newRow("edge to edge")
            << QRect(QPoint(), portrait) << portrait << statusAndNavigation << QMargins() << 2.625
            << QMarginsF(0, 24, 0, 48);
        // Up to Android 14 the system places the app between the bars: nothing to keep clear.
        QTest::newRow("laid out between the bars")
            << QRect(0, 63, 1080, 2211) << portrait << statusAndNavigation << QMargins() << 2.625
            << QMarginsF();
        QTest::newRow("below the status bar, behind the navigation bar")
            << QRect(0, 63, 1080, 2337) << portrait << statusAndNavigation << QMargins() << 2.625
            << QMarginsF(0, 0, 0, 48);
        // Landscape: the buttons at the right, the camera's cutout at the left, deeper than the
        // status bar; partial logical pixels round up.
        QTest::newRow("landscape with a cutout")
            << QRect(0, 0, 2400, 1080) << QSize(2400, 1080) << QMargins(0, 63, 126, 0)
            << QMargins(80, 0, 0, 0) << 2.625 << QMarginsF(31, 24, 48, 0);
        QTest::newRow("cutout deeper than the status bar")
            << QRect(QPoint(), portrait) << portrait << statusAndNavigation
            << QMargins(0, 100, 0, 0) << 2.625 << QMarginsF(0, 39, 0, 48);
        QTest::newRow("no window yet")
            << QRect() << portrait << statusAndNavigation << QMargins() << 2.625 << QMarginsF();
        QTest::newRow("desktop") << QRect(0, 0, 420, 860) << QSize(420, 860) << QMargins()
                                 << QMargins() << 1.0 << QMarginsF();
    }
    void frameMarginsFromInsets()
    {
        QFETCH(QRect, appWindow);
        QFETCH(QSize, activityWindow);
        QFETCH(QMargins, bars);
        QFETCH(QMargins, cutout);
        QFETCH(qreal, ratio);
        QFETCH(QMarginsF, expected);
        QCOMPARE(frameMargins({activityWindow, appWindow, bars, cutout}, ratio), expected);
    }

    // The margins are read when the window appears and again when it turns or is resized.
    void marginsFollowTheWindow()
    {
        QWindow window;
        window.resize(360, 800);
        FakeSystemBars bars;
        bars.margins = QMarginsF(0, 24, 0, 48);
        FrameInsets insets;
        insets.follow(window, bars);
        QCOMPARE(insets.margins(), bars.margins);

        bars.margins = QMarginsF(0, 24, 48, 0); // turned: the navigation bar at the side
        window.resize(800, 360);
        QTRY_COMPARE(insets.margins(), bars.margins);
        QCOMPARE(insets.top(), 24.0);
        QCOMPARE(insets.right(), 48.0);
    }

    // A first read before Android has attached its view finds nothing: it is made again shortly
    // after, and when the window is exposed, so that the first page does not stay under the
    // status bar. A read that succeeds, even with nothing to keep clear, is not repeated.
    void unattachedViewIsReadAgain_data()
    {
        QTest::addColumn<int>("unattachedReads");
        QTest::addColumn<bool>("exposed");
        QTest::newRow("attached at once") << 0 << false;
        QTest::newRow("attached a moment later") << 3 << false;
        // Past the retries, only the window's exposure reads again.
        QTest::newRow("attached when exposed") << FrameInsets::unattachedRetries + 1 << true;
    }
    void unattachedViewIsReadAgain()
    {
        QFETCH(int, unattachedReads);
        QFETCH(bool, exposed);
        QWindow window;
        window.resize(360, 800);
        FakeSystemBars bars;
        bars.margins = QMarginsF(0, 24, 0, 48);
        bars.unattachedReads = unattachedReads;
        FrameInsets insets;
        insets.follow(window, bars);
        const int settled = unattachedReads + 1;
        QTRY_COMPARE_WITH_TIMEOUT(bars.reads, std::min(settled, FrameInsets::unattachedRetries + 1),
                                  10000);
        if (exposed) {
            QTest::qWait(3 * int(FrameInsets::retryDelay.count()));
            QCOMPARE(insets.margins(), QMarginsF()); // retries spent, still unread
            QExposeEvent expose{QRegion(0, 0, 360, 800)};
            QCoreApplication::sendEvent(&window, &expose);
        }
        QTRY_COMPARE(insets.margins(), bars.margins);
        QCOMPARE(bars.reads, settled);

        // Read: further exposures and waits leave it alone.
        QExposeEvent expose{QRegion(0, 0, 360, 800)};
        QCoreApplication::sendEvent(&window, &expose);
        QTest::qWait(3 * int(FrameInsets::retryDelay.count()));
        QCOMPARE(bars.reads, settled);
    }
};

QTEST_MAIN(AndroidRulesTest)
#include "tst_android_rules.moc"

#include "fake_platform.h"

#include "frame/frame_insets.h"
#include "platform/android_access.h"
#include "platform/future_result.h"
#include "platform/system_bars.h"

#include <QDir>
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

using namespace vandrel;
using namespace vandrel::testing;

namespace {

const QString readStorage = QStringLiteral("android.permission.READ_EXTERNAL_STORAGE");
const QString writeStorage = QStringLiteral("android.permission.WRITE_EXTERNAL_STORAGE");
const QStringList media{QStringLiteral("android.permission.READ_MEDIA_IMAGES"),
                        QStringLiteral("android.permission.READ_MEDIA_VIDEO"),
                        QStringLiteral("android.permission.READ_MEDIA_AUDIO")};

struct Manifest {
    QMap<QString, int> permissions; // name, and the last level it is declared for
    QString icon;                   // "@mipmap/ic_launcher"
};

Manifest readManifest()
{
    const QString android = QStringLiteral("http://schemas.android.com/apk/res/android");
    Manifest manifest;
    QFile file(QStringLiteral(VANDREL_ANDROID_DIR "/AndroidManifest.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return manifest;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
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
    void permissionsByLevel_data()
    {
        QTest::addColumn<Permission>("permission");
        QTest::addColumn<int>("sdk");
        QTest::addColumn<QStringList>("runtime");
        QTest::addColumn<bool>("settingsScreen");

        const auto storage = Permission::Storage;
        const auto allFiles = Permission::ManageExternalStorage;
        QTest::newRow("storage, 29")
            << storage << 29 << QStringList{readStorage, writeStorage} << false;
        QTest::newRow("storage, 30") << storage << 30 << QStringList{readStorage} << false;
        QTest::newRow("storage, 32") << storage << 32 << QStringList{readStorage} << false;
        QTest::newRow("storage, 33") << storage << 33 << media << false;
        QTest::newRow("storage, 34") << storage << 34 << media << false;
        // Before Android 11 all-files access is the storage permission.
        QTest::newRow("all files, 29")
            << allFiles << 29 << QStringList{readStorage, writeStorage} << false;
        for (const int sdk : {30, 32, 33, 34})
            QTest::addRow("all files, %d", sdk) << allFiles << sdk << QStringList{} << true;
    }
    void permissionsByLevel()
    {
        QFETCH(Permission, permission);
        QFETCH(int, sdk);
        QFETCH(QStringList, runtime);
        QFETCH(bool, settingsScreen);
        const AndroidAccessRequest access = androidAccessFor(permission, sdk);
        QCOMPARE(access.runtimePermissions, runtime);
        QCOMPARE(access.allFilesAccessScreen, settingsScreen);
    }

    // Android refuses a permission the manifest does not declare for the device's level without
    // asking the user, and packaging fails on a missing icon.
    void manifestDeclaresWhatIsAskedFor()
    {
        const Manifest manifest = readManifest();
        QVERIFY(!manifest.permissions.isEmpty());
        for (int sdk = 23; sdk <= 36; ++sdk) {
            for (const Permission permission :
                 {Permission::Storage, Permission::ManageExternalStorage}) {
                const AndroidAccessRequest access = androidAccessFor(permission, sdk);
                QStringList asked = access.runtimePermissions;
                if (access.allFilesAccessScreen)
                    asked.append(QStringLiteral("android.permission.MANAGE_EXTERNAL_STORAGE"));
                for (const QString& name : asked)
                    QVERIFY2(manifest.permissions.value(name, 0) >= sdk,
                             qPrintable(QStringLiteral("%1 at %2").arg(name).arg(sdk)));
            }
        }

        const QStringList icon = manifest.icon.mid(1).split(QLatin1Char('/')); // @type/name
        QCOMPARE(icon.size(), 2);
        const QDir res(QStringLiteral(VANDREL_ANDROID_DIR "/res"));
        const QStringList folders =
            res.entryList({icon.at(0) + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(!folders.isEmpty());
        for (const QString& folder : folders)
            QVERIFY2(QFile::exists(res.filePath(folder + QLatin1Char('/') + icon.at(1) + ".png")),
                     qPrintable(folder));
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
            if (answered)
                promise.addResult(PermissionStatus::Granted);
            if (cancelled)
                future.cancel();
            promise.finish();
        };
        if (!finishesLater)
            finish();
        else
            QTimer::singleShot(10, finish);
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
};

QTEST_MAIN(AndroidRulesTest)
#include "tst_android_rules.moc"

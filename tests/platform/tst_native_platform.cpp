#include "clearing_fixture.h"
#include "list_fixture.h"
#include "test_app.h"

#include "platform/native_platform.h"
#include "screens/dashboard_state.h"
#include "screens/home_page.h"
#include "screens/list_screen.h"
#include "screens/scan_page.h"
#include "screens/third_screen_clear.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <cstdlib>
#include <filesystem>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// Every text item under `item` that draws with the app's text face (not an icon font).
void collectTexts(QQuickItem* item, QList<QQuickItem*>& out)
{
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const QString family = item->property("font").value<QFont>().family();
        if (family != QLatin1String("Material Icons") && family != QLatin1String("FontAwesome")) {
            out.append(item);
        }
    }
    for (QQuickItem* child : item->childItems()) {
        collectTexts(child, out);
    }
}

// Screenshots of this run, named after the system it ran on (windows_home.png...); only the
// Windows run takes them.
[[maybe_unused]] void shoot(QQuickWindow* window, const QString& screen)
{
    QTest::qWait(300); // pictures decoded, transitions over
    const QString dir = QStringLiteral(VANDREL_GALLERY_DIR);
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/%1_%2.png").arg(QSysInfo::productType(), screen);
    QVERIFY2(window->grabWindow().save(path), qPrintable(path));
}

} // namespace

class NativePlatformTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Vandrel"));
        QSettings().clear();
    }

    // The first start speaks the system's language; the chosen language survives a restart
    // through the platform's settings: the registry under HKEY_CURRENT_USER on Windows, an ini
    // file elsewhere.
    void languageChoiceSurvivesRestart()
    {
        QString chosen;
        {
            NativePlatform platform;
            AppRuntime runtime(platform.services());
            runtime.start(AppRuntime::FirstPage::None);
            const QString first = runtime.localization().language();
#ifndef Q_OS_WIN
            // This test's environment sets a Portuguese system locale, whatever the caller's is;
            // Windows takes its locale from the user's settings instead.
            QCOMPARE(first, QStringLiteral("pt"));
#endif
            chosen = first == QLatin1String("tr") ? QStringLiteral("ar") : QStringLiteral("tr");
            runtime.localization().changeLanguage(chosen);
        }
        NativePlatform platform;
        AppRuntime runtime(platform.services());
        runtime.start(AppRuntime::FirstPage::None);
        QCOMPARE(runtime.localization().language(), chosen);
#ifdef Q_OS_WIN
        const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Vandrel\\") +
                                     QCoreApplication::applicationName(),
                                 QSettings::NativeFormat);
        QCOMPARE(registry.value(QStringLiteral("locale")).toString(), chosen);
#endif
    }

    // Texts draw with the platform's own face (its general font), in a left-to-right and a
    // right-to-left language: the app brings no face of its own.
    void textsUseThePlatformFace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
    }

    void textsUseThePlatformFace()
    {
        QFETCH(QString, language);
        const QString platformFace =
            QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();

        TestApp app({.storedLanguage = language});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QList<QQuickItem*> texts;
        collectTexts(window->contentItem(), texts);
        QVERIFY(!texts.isEmpty());
        for (QQuickItem* text : texts) {
            const QFontInfo drawn(text->property("font").value<QFont>());
            QVERIFY2(drawn.family() == platformFace,
                     qPrintable(text->property("text").toString() + ": " + drawn.family()));
        }
    }

    // A made-up Windows profile with Turkish and Arabic names: its folders are searched from
    // "USERPROFILE", the photos show as decoded tiles with their names intact, and the ticked ones
    // are deleted through the clearing screen even when the permission request is refused.
    void profileRunFromHomeToDeletion()
    {
#ifndef Q_OS_WIN
        QSKIP("The roots built from USERPROFILE exist on Windows only");
#else
        FixtureTree tree;
        const QString profileName = QStringLiteral("Kullanıcı Şükrü");
        const QString arabic = QStringLiteral("صورة قديمة.jpg");
        const QString turkish = QStringLiteral("eski fotoğraf İĞ.jpg");
        const QString kept = QStringLiteral("tatil.jpg");
        for (const QString& name : {arabic, turkish, kept}) {
            tree.write(profileName + "/Pictures/" + name, jpegBytes({800, 600}, Qt::darkCyan));
        }
        tree.write(profileName + "/Pictures/new.jpg", jpegBytes({80, 60}, Qt::red), 3);
        tree.write(profileName + "/Downloads/rapor şablonu.pdf", "x", 400);
        const QString profile = QDir::toNativeSeparators(tree.root() + "/" + profileName);
        QCOMPARE(_wputenv_s(L"USERPROFILE", profile.toStdWString().c_str()), 0);
        const auto shown = [&](const QString& name) {
            return profile + QStringLiteral("\\Pictures\\") + name;
        };

        TestApp app({.os = OsKind::Windows});
        app.permissions.answers.insert(Permission::Storage, PermissionStatus::Denied);
        app.permissions.answers.insert(Permission::ManageExternalStorage,
                                       PermissionStatus::PermanentlyDenied);
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        shoot(window, QStringLiteral("home"));

        app.navigator().topAs<HomePageState>()->tap();
        QVERIFY(waitFor([&] {
            if (app.lastDialog() >= 0) {
                app.prompts().answer(app.lastDialog(), true);
            }
            return app.navigator().topAs<ScanPageState>() != nullptr;
        }));
        shoot(window, QStringLiteral("scan"));
        app.navigator().topAs<ScanPageState>()->startScan();
        QVERIFY(waitFor([&] { return qobject_cast<DashboardState*>(app.navigator().top()); }));
        auto* dashboard = qobject_cast<DashboardState*>(app.navigator().top());
        shoot(window, QStringLiteral("dashboard"));

        ListScreenState* list = nullptr;
        for (int row = 0; row < 8 && !list; ++row) {
            dashboard->openCategory(row);
            auto* opened = app.navigator().topAs<ListScreenState>();
            if (opened && opened->photoTiles()) {
                list = opened;
            } else if (opened) {
                app.navigator().pop();
            }
        }
        QVERIFY(list);
        QVERIFY(waitFor([&] { return !list->isLoading(); }, 10000));
        QStringList expected{shown(arabic), shown(turkish), shown(kept)};
        QStringList listed = list->filePaths();
        expected.sort();
        listed.sort();
        QCOMPARE(listed, expected);

        const auto photo = [&](const QString& name) {
            const int index = int(list->filePaths().indexOf(shown(name)));
            return findItem(findItem(viewOf(window, list), "tile" + QString::number(index)),
                            "photo");
        };
        QVERIFY(waitFor([&] {
            for (const QString& name : {arabic, turkish, kept}) {
                QQuickItem* image = photo(name);
                if (!image || image->property("status").toInt() != 1) { // Image.Ready
                    return false;
                }
            }
            return true;
        }));
        QVERIFY(photo(arabic)->property("implicitWidth").toReal() > 0);
        QCOMPARE(list->caption(int(list->filePaths().indexOf(shown(arabic)))), arabic);
        shoot(window, QStringLiteral("photos"));

        list->toggleSelection(int(list->filePaths().indexOf(shown(arabic))));
        list->toggleSelection(int(list->filePaths().indexOf(shown(turkish))));
        list->clearSelected();
        auto* clearing = app.navigator().topAs<ThirdPageClearState>();
        QVERIFY(clearing);
        ClearingObserver user(app.prompts());
        runClear(clearing);

        QVERIFY(!QFileInfo::exists(shown(arabic)));
        QVERIFY(!QFileInfo::exists(shown(turkish)));
        QVERIFY(QFileInfo::exists(shown(kept)));
        QVERIFY(QFileInfo::exists(shown(QStringLiteral("new.jpg"))));
#endif
    }
};

QTEST_MAIN(NativePlatformTest)
#include "tst_native_platform.moc"

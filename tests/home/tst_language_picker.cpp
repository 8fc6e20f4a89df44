#include "test_app.h"

#include "app/screen_map.h"
#include "buttons/language_dropdown_button.h"
#include "screens/home_page.h"
#include "screens/scan_page.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

using Writes = QList<QPair<QString, QString>>;

LanguageDropdownButtonState* pickerOf(TestApp& app)
{
    auto* home = app.navigator().topAs<HomePageState>();
    return home ? home->languagePicker() : nullptr;
}

void collectItems(QQuickItem* root, const QString& name, QList<QQuickItem*>& found)
{
    if (!root) {
        return;
    }
    if (root->objectName() == name) {
        found.append(root);
    }
    for (QQuickItem* child : root->childItems()) {
        collectItems(child, name, found);
    }
}

} // namespace

class LanguagePickerTest : public QObject {
    Q_OBJECT

private slots:
    // The opened list shows each language's flag, loaded, above its upper-case code; the
    // closed picker shows the selected one's.
    void itemsShowFlagAndCode()
    {
        TestApp app;
        const QVariantList items = pickerOf(app)->items();
        QCOMPARE(items.size(), 6);
        const QStringList codes{"en", "tr", "fr", "pt", "ro", "ar"};
        for (int i = 0; i < 6; ++i) {
            const QVariantMap item = items[i].toMap();
            QCOMPARE(item.value("value").toString(), codes[i]);
            QCOMPARE(item.value("label").toString(), codes[i].toUpper());
        }
        QCOMPARE(LanguageDropdownButtonState::codeLabel("pt_BR"), QStringLiteral("PT"));

        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QQuickItem* combo = findItem(app.topView(), QStringLiteral("languagePicker"));
        QVERIFY(combo);
        const auto flagUrl = [](const QString& code) {
            return QUrl(QStringLiteral("image://assets/") + code + QStringLiteral(".png"));
        };
        constexpr int imageReady = 1; // Image.Ready
        QQuickItem* shown = findItem(combo, QStringLiteral("languageFlag"));
        QVERIFY(shown);
        QCOMPARE(shown->property("source").toUrl(), flagUrl("en"));
        QTRY_COMPARE(shown->property("status").toInt(), imageReady);

        auto* popup = combo->property("popup").value<QObject*>();
        QVERIFY(popup && QMetaObject::invokeMethod(popup, "open"));
        const auto listedFlags = [&] {
            QList<QQuickItem*> found;
            collectItems(window->contentItem(), QStringLiteral("languageFlag"), found);
            found.removeOne(shown);
            return found;
        };
        QTRY_COMPARE(listedFlags().size(), codes.size());
        QList<QQuickItem*> flags = listedFlags();
        std::ranges::sort(flags, {}, [](QQuickItem* flag) { return flag->mapToScene({}).y(); });
        for (int i = 0; i < codes.size(); ++i) {
            QCOMPARE(flags[i]->property("source").toUrl(), flagUrl(codes[i]));
            QTRY_COMPARE(flags[i]->property("status").toInt(), imageReady);
        }
    }

    // The first frame shows English whatever is stored; the stored language once the store
    // answered.
    void showsTheStoredLanguageAfterTheStoreAnswered_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<QString>("shown");
        QTest::newRow("stored ro") << "en_US"
                                   << "ro"
                                   << "ro";
        QTest::newRow("nothing stored, French device") << "fr_FR"
                                                       << ""
                                                       << "en";
        QTest::newRow("garbage stored") << "tr_TR"
                                        << "../../etc/passwd"
                                        << "en";
        QTest::newRow("country code stored") << "en_US"
                                             << "pt_BR"
                                             << "en";
    }

    void showsTheStoredLanguageAfterTheStoreAnswered()
    {
        QFETCH(QString, device);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        TestAppOptions options{.deviceLocale = device};
        if (!stored.isEmpty()) {
            options.storedLanguage = stored;
        }
        TestApp app(options);
        LanguageDropdownButtonState* picker = pickerOf(app);
        QCOMPARE(picker->selectedLocale(), QStringLiteral("en"));
        picker->readStoredLocale();
        QCOMPARE(picker->selectedLocale(), shown);
        QCOMPARE(picker->selectedIndex(), picker->locales().indexOf(shown));
    }

    void pickChangesLanguageAndStores_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("storeAnswered");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("language");
        QTest::addColumn<Writes>("writes");
        QTest::addColumn<int>("loads");

        const auto locale = [](const char* value) {
            return QPair<QString, QString>{QStringLiteral("locale"), QString::fromLatin1(value)};
        };
        // Each pick is stored once, whoever writes it.
        QTest::newRow("pick ar") << "en" << true << "ar"
                                 << "ar" << Writes{locale("ar")} << 1;
        QTest::newRow("pick before the store answered") << "en" << false << "ro"
                                                        << "ro" << Writes{locale("ro")} << 1;
        // The current language again: nothing is reloaded, but the choice is written once more.
        QTest::newRow("pick the current language") << "fr" << true << "fr"
                                                   << "fr" << Writes{locale("fr")} << 0;
        QTest::newRow("current language before the store answered") << "fr" << false << "fr"
                                                                    << "fr" << Writes{} << 0;
        QTest::newRow("a language not offered") << "en" << true << "de"
                                                << "en" << Writes{} << 0;
    }

    void pickChangesLanguageAndStores()
    {
        QFETCH(QString, stored);
        QFETCH(bool, storeAnswered);
        QFETCH(QString, pick);
        QFETCH(QString, language);
        QFETCH(Writes, writes);
        QFETCH(int, loads);

        TestApp app({.storedLanguage = stored});
        LanguageDropdownButtonState* picker = pickerOf(app);
        if (storeAnswered) {
            picker->readStoredLocale();
        }
        QSignalSpy languageChanges(&app.localization(), &Localization::languageChanged);
        app.preferences.writes.clear();

        picker->pick(pick);

        QCOMPARE(app.localization().language(), language);
        QCOMPARE(picker->selectedLocale(), language);
        QCOMPARE(app.preferences.writes, writes);
        QCOMPARE(languageChanges.count(), loads);
    }

    // Through the real window: the home page's first drawn frame shows the default language; the
    // store is read only after it, once, however many frames follow.
    void storeIsReadAfterTheFirstFrame()
    {
        TestApp app({.storedLanguage = QStringLiteral("ro"), .pushHomePage = false});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        int framesSincePush = 0;
        connect(window, &QQuickWindow::frameSwapped, this, [&] { ++framesSincePush; });

        navigate(app.context(), intent::OpenHome{});
        LanguageDropdownButtonState* picker = pickerOf(app);
        int framesAtRead = -1;
        connect(picker, &LanguageDropdownButtonState::selectedLocaleChanged, this,
                [&] { framesAtRead = framesSincePush; });
        QCOMPARE(picker->selectedLocale(), QStringLiteral("en"));
        QTRY_COMPARE(picker->selectedLocale(), QStringLiteral("ro"));
        QVERIFY(framesAtRead >= 1);
        QCOMPARE(picker->selectedLocale(), QStringLiteral("ro"));

        // A later store value is not picked up: the store answers once.
        app.preferences.values.insert(QStringLiteral("locale"), QStringLiteral("tr"));
        window->update();
        QTRY_VERIFY(framesSincePush > framesAtRead + 1);
        QCOMPARE(picker->selectedLocale(), QStringLiteral("ro"));
    }

    // In the window: the picker reads the store after the first frame, and a pick switches the
    // emblem of every framed page on the stack, those beneath included.
    void pickInTheWindowReachesEveryFramedPage()
    {
        TestApp app({.os = OsKind::Windows, .storedLanguage = QStringLiteral("ar")});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        auto* firstHome = app.navigator().topAs<HomePageState>();
        QTRY_COMPARE(firstHome->languagePicker()->selectedLocale(), QStringLiteral("ar"));
        QQuickItem* combo = findItem(app.topView(), QStringLiteral("languagePicker"));
        QVERIFY(combo);
        QCOMPARE(combo->property("currentIndex").toInt(), 5);

        firstHome->tap();
        QTRY_VERIFY(app.navigator().topAs<ScanPageState>());
        app.navigator().topAs<ScanPageState>()->openHomePage();
        QCOMPARE(app.navigator().depth(), 3);
        QTRY_VERIFY(findItem(app.topView(), QStringLiteral("languagePicker")));
        combo = findItem(app.topView(), QStringLiteral("languagePicker"));
        QTRY_COMPARE(combo->property("currentIndex").toInt(), 5);

        QList<QQuickItem*> emblems;
        collectItems(window->contentItem(), QStringLiteral("emblem"), emblems);
        QCOMPARE(emblems.size(), 3);
        for (QQuickItem* emblem : emblems) {
            QCOMPARE(emblem->property("source").toUrl().toString(),
                     QStringLiteral("image://assets/ar_yildiz.png"));
        }

        // As if the user chose the fifth entry (Romanian) of the opened list.
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 4)));
        QCOMPARE(app.localization().language(), QStringLiteral("ro"));
        QCOMPARE(app.preferences.values.value("locale"), QStringLiteral("ro"));
        QCOMPARE(combo->property("currentIndex").toInt(), 4);
        for (QQuickItem* emblem : emblems) {
            QTRY_COMPARE(emblem->property("source").toUrl().toString(),
                         QStringLiteral("image://assets/ro_yildiz.png"));
        }
    }
};

QTEST_MAIN(LanguagePickerTest)
#include "tst_language_picker.moc"

#include "app/file_search_service.h"
#include "app/path_text.h"
#include "platform/desktop_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace vandrel;

// The native services on this desktop, against a private settings file and user-dirs file.
class NativeServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("VandrelTest"));
        QCoreApplication::setApplicationName(QStringLiteral("NativeServicesTest"));
    }

    // A standard folder that is the home folder itself (as user-dirs files write for a folder the
    // user turned off) would search the whole profile: it is left out, the others stay.
    void standardFolderThatIsHomeIsLeftOut()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no user-dirs file: its standard folders come from the system");
#endif
        QFile dirs(m_config.filePath(QStringLiteral("user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"$HOME/\"\n"
                   "XDG_DESKTOP_DIR=\"$HOME\"\n"
                   "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                   "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
        dirs.close();

        const NativeFileSearchService service(OsKind::Other);
        const auto home = nativePath(QDir::homePath());
        const auto downloads = nativePath(QDir::homePath() + QStringLiteral("/Downloads"));
        QCOMPARE(service.roots(Category::Photos), std::vector{downloads});
        QCOMPARE(service.roots(Category::Audio),
                 (std::vector{nativePath(QDir::homePath() + QStringLiteral("/Music")), downloads}));
    }

    // Only a text counts as a stored value; anything else under the key reads as nothing stored,
    // even when it would convert to a supported language.
    void preferenceStoreReadsOnlyText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("read");
        QTest::newRow("text") << QVariant(QStringLiteral("tr")) << true;
        QTest::newRow("bytes") << QVariant(QByteArray("tr")) << false;
        QTest::newRow("list of one text") << QVariant(QStringList{QStringLiteral("tr")}) << false;
        QTest::newRow("size") << QVariant(QSize(1, 2)) << false;
    }
    void preferenceStoreReadsOnlyText()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, read);
        {
            QSettings other;
            other.setValue(QStringLiteral("locale"), value);
        }
        SettingsPreferenceStore store;
        const std::optional<QString> stored = store.read(QStringLiteral("locale"));
        QCOMPARE(stored.has_value(), read);
        if (read) {
            QCOMPARE(*stored, value.toString());
        }
    }

private:
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(NativeServicesTest)
#include "tst_native_services.moc"

#include "translations/codegen_loader.h"
#include "translations/supported_languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <utility>

using namespace vandrel;

namespace {

// Every key, written out independently of the catalogue files.
const QStringList allKeys =
    QStringLiteral("vandrel quorvel last_scan big_files unused_files photo video audio document "
                   "apk_archives clear back done please_wait_image scan scanning doc_selected "
                   "cleared thanks eco contDel welcome carbon dataCollect moreInformation "
                   "privacyPolicy giveAccess getStarted weNeedPer permission permissionS confirm "
                   "sure yes no freeSpace totalSpace")
        .split(u' ');

QSet<QString> expectedKeys(const QString& language)
{
    QSet<QString> keys(allKeys.begin(), allKeys.end());
    if (language == QLatin1StringView("tr")) {
        keys.remove(QStringLiteral("permission"));
        keys.remove(QStringLiteral("permissionS"));
    }
    return keys;
}

// The message ids of a source catalogue; an unreadable or malformed file yields an error text.
std::pair<QSet<QString>, QString> sourceIds(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
    QSet<QString> ids;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1StringView("message")) {
            ids.insert(xml.attributes().value(QLatin1StringView("id")).toString());
        }
    }
    return {ids, xml.hasError() ? xml.errorString() : QString()};
}

// Installs a catalogue the way the app does, so lookups go through qtTrId.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(std::shared_ptr<const QTranslator> translator)
        : m_translator(std::move(translator))
    {
        // Installing only reads the translator; the API merely takes a non-const pointer.
        QCoreApplication::installTranslator(const_cast<QTranslator*>(m_translator.get()));
    }
    ~InstalledCatalogue()
    {
        QCoreApplication::removeTranslator(const_cast<QTranslator*>(m_translator.get()));
    }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

private:
    std::shared_ptr<const QTranslator> m_translator;
};

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QLatin1StringView language : supportedLanguages) {
        QTest::newRow(language.data()) << QString(language);
    }
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void keySets_data() { addLanguageRows(); }
    void keySets()
    {
        QFETCH(QString, language);
        const auto translator = CodegenLoader().load(language);
        QCOMPARE(translator->language(), language);

        QSet<QString> compiled;
        for (const QString& key : allKeys) {
            if (!translator->translate(nullptr, key.toUtf8().constData()).isEmpty()) {
                compiled.insert(key);
            }
        }
        QCOMPARE(compiled, expectedKeys(language));

        const auto [ids, error] =
            sourceIds(QStringLiteral(VANDREL_TS_DIR "/vandrel_%1.ts").arg(language));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(ids, expectedKeys(language));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* language, const char* key, const char* text) {
            QTest::addRow("%s %s", language, key)
                << QString::fromUtf8(language) << QString::fromUtf8(key) << QString::fromUtf8(text);
        };
        row("en", "scan", "Scan");
        row("tr", "scan", "Tara");
        row("fr", "scan", "Scanner");
        row("pt", "scan", "Scan");
        row("ro", "scan", "Scanează");
        row("ar", "scan", "مسح");
        row("en", "scanning", "Scanning...");
        row("tr", "scanning", "Taranıyor...");
        row("fr", "scanning", "Scan en cours...");
        row("pt", "scanning", "Digitalização...");
        row("ro", "scanning", "Se scanează...");
        row("ar", "scanning", "جاري المسح");
        row("en", "moreInformation", "For detailed information, you can read the ");
        row("tr", "moreInformation", "Detaylı bilgi için ");
        row("fr", "moreInformation", "Pour des informations détaillées ");
        row("pt", "moreInformation", "Para obter informações pormenorizadas ");
        row("ro", "moreInformation", "Pentru informații detaliate ");
        row("ar", "moreInformation", "للحصول على معلومات مفصلة ");
        row("ar", "apk_archives", " الأرشيف");
        row("ar", "doc_selected", "المستندات المختارة ");
        row("ar", "yes", "نعم ");
        row("ar", "no", "لا ");
        row("ro", "apk_archives", "arhive");
        row("tr", "permission", "permission");
        row("tr", "permissionS", "permissionS");
        row("en", "permission", "Required Permissions");
        row("fr", "last_scan", "Dernier scan: Aujourd'hui");
        row("fr", "sure", "Êtes-vous sûr de vouloir supprimer les fichiers sélectionnés?");
        row("ar", "sure", "هل أنت متأكد أنك تريد حذف الملفات المحددة؟");
        row("en", "carbon",
            "The carbon footprint of a file is influenced by multiple factors, making it "
            "challenging to calculate based solely on file size. However, as a rough estimate, "
            "deleting a 20MB file may prevent approximately 0.4 grams of carbon emissions. Please "
            "note that this is a general approximation.");
        row("en", "dataCollect",
            "The app does not collect or store any personal data or information without explicit "
            "user consent; it only accesses various file types on the user's phone based on their "
            "request, prioritizes user privacy, and ensures the security of their personal "
            "information by not sharing it with third parties.\n\n");
        row("ar", "dataCollect",
            "\n\n التطبيق لا يجمع أو يخزن أي بيانات أو معلومات شخصية دون موافقة صريحة من "
            "المستخدم؛ بل يقوم فقط بالوصول إلى أنواع مختلفة من الملفات على هاتف المستخدم استنادًا "
            "إلى طلبه، ويضع خصوصية المستخدم في المقام الأول ويضمن أمان معلوماته الشخصية دون "
            "مشاركتها مع أطراف ثالثة.");
        row("pt", "permissionS",
            "Para garantir o funcionamento adequado deste aplicativo, precisamos de algumas "
            "permissões. Siga estes passos para conceder as permissões: Acesse Configurações. "
            "Clique em Aplicativos. Selecione o aplicativo Vandrel. Vá para Permissões. Conceda a "
            "permissão para 'Música e Som'. Conceda a permissão para 'Fotos e Vídeos'.");
    }
    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const InstalledCatalogue installed(CodegenLoader().load(language));
        QCOMPARE(qtTrId(key.toUtf8().constData()), text);
    }

    // The five languages whose data-collection notice ends in a blank line, and not more.
    void dataCollectEndsWithBlankLine_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "tr", "fr", "pt", "ro"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }
    void dataCollectEndsWithBlankLine()
    {
        QFETCH(QString, language);
        const QString text = CodegenLoader().load(language)->translate(nullptr, "dataCollect");
        QVERIFY2(text.endsWith(QStringLiteral(".\n\n")), qPrintable(text.right(5)));
        QVERIFY(!text.front().isSpace());
    }

    void quorvelNamesTheProgrammeInEveryLanguage()
    {
        QSet<QString> texts;
        for (const QLatin1StringView language : supportedLanguages) {
            const QString text = CodegenLoader().load(language)->translate(nullptr, "quorvel");
            QVERIFY2(text.contains(QStringLiteral("Quorvel+")), language.data());
            texts.insert(text);
        }
        QCOMPARE(texts.size(), static_cast<qsizetype>(supportedLanguages.size()));
    }

    void loadRejectsAnythingButABareSupportedCode_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale :
             {"pt_BR", "de", "po", "", "EN", "en_US", "ar_EG", " tr", "../en"}) {
            QTest::newRow(locale) << QString::fromLatin1(locale);
        }
    }
    void loadRejectsAnythingButABareSupportedCode()
    {
        QFETCH(QString, locale);
        QVERIFY_THROWS_EXCEPTION(CatalogueError, CodegenLoader().load(locale));
    }

    void loadSharesOneTranslatorPerLanguage()
    {
        const auto first = CodegenLoader().load("en");
        const auto second = CodegenLoader().load("en");
        QCOMPARE(first.get(), second.get());
        QVERIFY(!first->isEmpty());
        QVERIFY(CodegenLoader().load("fr").get() != first.get());
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"

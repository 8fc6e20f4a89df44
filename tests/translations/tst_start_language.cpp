#include "translations/start_language.h"

#include <QtTest>

#include <optional>

using namespace vandrel;

namespace {

// A null variant stands for "nothing stored".
std::optional<QString> storedValue(const QVariant& stored)
{
    return stored.isNull() ? std::nullopt : std::optional<QString>(stored.toString());
}

} // namespace

class StartLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void startLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QVariant>("writeBack");
        const QVariant none;
        const auto text = [](const char* value) { return QVariant(QString::fromUtf8(value)); };

        QTest::newRow("none, pt_BR") << none << "pt_BR"
                                     << "pt" << none;
        QTest::newRow("none, pt_PT") << none << "pt_PT"
                                     << "pt" << none;
        QTest::newRow("none, de_DE") << none << "de_DE"
                                     << "en" << none;
        QTest::newRow("none, de") << none << "de"
                                  << "en" << none;
        QTest::newRow("none, ar_EG") << none << "ar_EG"
                                     << "ar" << none;
        QTest::newRow("none, tr_TR") << none << "tr_TR"
                                     << "tr" << none;
        QTest::newRow("none, fr") << none << "fr"
                                  << "fr" << none;
        QTest::newRow("none, en_GB") << none << "en_GB"
                                     << "en" << none;
        QTest::newRow("none, deprecated mo") << none << "mo"
                                             << "ro" << none;
        QTest::newRow("none, deprecated mo_MD") << none << "mo_MD"
                                                << "ro" << none;
        QTest::newRow("none, iw_IL") << none << "iw_IL"
                                     << "en" << none;
        QTest::newRow("none, script sr_Latn_RS") << none << "sr_Latn_RS"
                                                 << "en" << none;
        QTest::newRow("none, dashes pt-BR") << none << "pt-BR"
                                            << "pt" << none;
        QTest::newRow("none, upper case PT_BR") << none << "PT_BR"
                                                << "pt" << none;
        QTest::newRow("none, C") << none << "C"
                                 << "en" << none;
        QTest::newRow("none, empty device") << none << ""
                                            << "en" << none;
        QTest::newRow("none, pt prefix of ptx") << none << "ptx_BR"
                                                << "en" << none;

        QTest::newRow("tr stored wins") << text("tr") << "en_US"
                                        << "tr" << none;
        QTest::newRow("ar stored wins") << text("ar") << "fr_FR"
                                        << "ar" << none;
        QTest::newRow("en stored wins") << text("en") << "pt_BR"
                                        << "en" << none;
        QTest::newRow("legacy po") << text("po") << "de_DE"
                                   << "pt" << text("pt");
        QTest::newRow("legacy po, ar device") << text("po") << "ar_EG"
                                              << "pt" << text("pt");

        // Values no picker writes are ignored, never handed on to fail in the loader.
        QTest::newRow("xx_ZZ") << text("xx_ZZ") << "ro_RO"
                               << "ro" << none;
        QTest::newRow("path") << text("../../etc/passwd") << "de"
                              << "en" << none;
        QTest::newRow("empty") << text("") << "fr_CA"
                               << "fr" << none;
        QTest::newRow("upper case EN") << text("EN") << "tr_TR"
                                       << "tr" << none;
        QTest::newRow("pt_BR stored") << text("pt_BR") << "de"
                                      << "en" << none;
        QTest::newRow("po with space") << text(" po") << "de"
                                       << "en" << none;
        QTest::newRow("non-Latin") << text("عربي") << "ar_SA"
                                   << "ar" << none;
    }
    void startLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, device);
        QFETCH(QString, start);
        QFETCH(QVariant, writeBack);

        const StartChoice choice = vandrel::startLanguage(storedValue(stored), device);
        QCOMPARE(choice.language, start);
        QCOMPARE(choice.rewrite, storedValue(writeBack));
    }
};

QTEST_GUILESS_MAIN(StartLanguageTest)
#include "tst_start_language.moc"

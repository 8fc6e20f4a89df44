#include "app/localization.h"

#include "app/logging.h"
#include "platform/platform_services.h"
#include "translations/codegen_loader.h"
#include "translations/start_language.h"
#include "translations/supported_languages.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

namespace vandrel {

Localization::Localization(PreferenceStore& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
}

Localization::~Localization()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(const_cast<QTranslator*>(m_translator.get()));
    }
}

QStringList Localization::languages() const
{
    QStringList codes;
    for (const auto& code : supportedLanguages) {
        codes.append(QString(code));
    }
    return codes;
}

bool Localization::start(const QString& language)
{
    const bool ok = install(language);
    emit languageChanged();
    return ok;
}

bool Localization::startFromStore(QStringView deviceLocaleName)
{
    const StartChoice choice = startLanguage(storedLanguage(), deviceLocaleName);
    if (choice.rewrite) {
        storeLanguage(*choice.rewrite);
    }
    return start(choice.language);
}

std::optional<QString> Localization::storedLanguage() const
{
    return m_preferences.read(storeKey);
}

void Localization::storeLanguage(const QString& language)
{
    m_preferences.write(storeKey, language);
}

void Localization::changeLanguage(const QString& language)
{
    if (language == m_language) {
        return;
    }
    install(language);
    if (m_engine) {
        m_engine->retranslate();
    }
    emit languageChanged();
    if (!m_loadFailed) {
        storeLanguage(language);
    }
}

QString Localization::text(const QString& key) const
{
    return qtTrId(key.toUtf8().constData());
}

bool Localization::install(const QString& language)
{
    std::shared_ptr<const QTranslator> translator;
    try {
        translator = CodegenLoader{}.load(language);
    } catch (const std::exception& error) {
        qCWarning(lcLocalization, "no catalogue for %s: %s", qUtf8Printable(language),
                  error.what());
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(const_cast<QTranslator*>(m_translator.get()));
    }
    m_translator = std::move(translator);
    m_language = language;
    m_loadFailed = !m_translator;
    if (m_translator) {
        QCoreApplication::installTranslator(const_cast<QTranslator*>(m_translator.get()));
    }
    return !m_loadFailed;
}

} // namespace vandrel

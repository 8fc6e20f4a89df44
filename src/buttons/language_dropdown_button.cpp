#include "buttons/language_dropdown_button.h"

#include "app/app_context.h"
#include "app/first_frame.h"

namespace vandrel {

LanguageDropdownButtonState::LanguageDropdownButtonState(AppContext& context, QStringList locales,
                                                         QObject* parent)
    : QObject(parent), m_context(context), m_locales(std::move(locales))
{
}

QVariantList LanguageDropdownButtonState::items() const
{
    QVariantList list;
    for (const QString& language : m_locales) {
        list.append(QVariantMap{
            {QStringLiteral("value"), language},
            {QStringLiteral("label"), codeLabel(language)},
        });
    }
    return list;
}

QString LanguageDropdownButtonState::codeLabel(const QString& language)
{
    return language.section(QLatin1Char('_'), 0, 0).toUpper();
}

void LanguageDropdownButtonState::watchFirstFrame(QQuickWindow* window)
{
    if (!window || m_watchingFirstFrame) {
        return;
    }
    m_watchingFirstFrame = true;
    afterNextFrame(window, this, [this] { readStoredLocale(); });
}

void LanguageDropdownButtonState::readStoredLocale()
{
    if (m_storeAnswered) {
        return;
    }
    m_storeAnswered = true;
    const std::optional<QString> stored = m_context.localization.storedLanguage();
    // A stored text that is none of the offered languages could not be shown: keep the default.
    if (stored && m_locales.contains(*stored)) {
        setSelectedLocale(*stored);
    }
}

void LanguageDropdownButtonState::pick(const QString& language)
{
    if (!m_locales.contains(language)) {
        return;
    }
    setSelectedLocale(language);
    // One write per pick: the localisation stores a change of language itself, and the current
    // language picked again is written once more by the picker.
    if (language != m_context.localization.language()) {
        m_context.localization.changeLanguage(language);
    } else {
        saveLocale(language);
    }
}

void LanguageDropdownButtonState::setSelectedLocale(const QString& language)
{
    if (m_selectedLocale == language) {
        return;
    }
    m_selectedLocale = language;
    emit selectedLocaleChanged();
}

void LanguageDropdownButtonState::saveLocale(const QString& language)
{
    if (m_storeAnswered) {
        m_context.localization.storeLanguage(language);
    }
}

} // namespace vandrel

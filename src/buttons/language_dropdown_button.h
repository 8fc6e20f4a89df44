#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QQuickWindow>

namespace vandrel {

class AppContext;

// The language picker of the home page's top bar: shows the selected language as its flag with
// the upper-case code, switches the app's language on a pick and stores the choice.
class LanguageDropdownButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home page")
    Q_PROPERTY(QStringList locales READ locales CONSTANT)
    Q_PROPERTY(QVariantList items READ items CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedLocaleChanged)

public:
    LanguageDropdownButtonState(AppContext& context, QStringList locales,
                                QObject* parent = nullptr);

    // The view hands over its window; after the next frame it shows (the first, in the default
    // language) the picker reads the store, once.
    Q_INVOKABLE void watchFirstFrame(QQuickWindow* window);
    // Takes the store's answer and shows the stored language.
    void readStoredLocale();
    // The user picked `language` from the opened list.
    Q_INVOKABLE void pick(const QString& language);

    QStringList locales() const { return m_locales; }
    // One entry per language: {value (the code, which also picks the flag), label (upper-case
    // code)}.
    QVariantList items() const;
    QString selectedLocale() const { return m_selectedLocale; }
    int selectedIndex() const { return static_cast<int>(m_locales.indexOf(m_selectedLocale)); }

    static QString codeLabel(const QString& language);

signals:
    void selectedLocaleChanged();

private:
    void setSelectedLocale(const QString& language);
    void saveLocale(const QString& language);

    AppContext& m_context;
    const QStringList m_locales;
    QString m_selectedLocale = QStringLiteral("en");
    // False until the store has answered; the picker writes nothing of its own before that.
    bool m_storeAnswered = false;
    bool m_watchingFirstFrame = false;
};

} // namespace vandrel

#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QTranslator;

namespace vandrel {

class PreferenceStore;

// Holds the current language for the whole run: key lookup, language change, and the stored choice.
// QML looks texts up with qsTrId(key); a language change retranslates every binding at once.
class Localization : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the localisation")
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY languageChanged)

public:
    static inline const QString storeKey = QStringLiteral("locale");

    explicit Localization(PreferenceStore& preferences, QObject* parent = nullptr);
    ~Localization() override;

    // Loads the start language's catalogue; false (and loadFailed) when it has none.
    bool start(const QString& language);
    // Start-up: reads the stored choice (rewriting a legacy "po" in the store), chooses the start
    // language from it and the device's locale name, and starts in it.
    bool startFromStore(QStringView deviceLocaleName);
    // The stored choice as it stands in the store, and the one place that writes it.
    std::optional<QString> storedLanguage() const;
    void storeLanguage(const QString& language);
    // Nothing happens when `language` is current; otherwise load, retranslate everything, store.
    Q_INVOKABLE void changeLanguage(const QString& language);
    // The current language's text for `key`, or the key itself when the language lacks it.
    Q_INVOKABLE QString text(const QString& key) const;

    QString language() const { return m_language; }
    bool rightToLeft() const { return m_language == QLatin1String("ar"); }
    bool loadFailed() const { return m_loadFailed; }
    QStringList languages() const;

    void setEngine(QQmlEngine* engine) { m_engine = engine; }

signals:
    void languageChanged();

private:
    bool install(const QString& language);

    PreferenceStore& m_preferences;
    QQmlEngine* m_engine = nullptr;
    std::shared_ptr<const QTranslator> m_translator;
    QString m_language;
    bool m_loadFailed = false;
};

} // namespace vandrel

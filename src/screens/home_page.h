#pragma once

#include "app/page_state.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

namespace vandrel::testing {
struct StateAccess;
}

namespace vandrel {

class LanguageDropdownButtonState;

// The first screen of every run: the project's texts, the language picker, the start button
// (with the access request on Android) and the two profile links.
class HomePageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")
    Q_PROPERTY(vandrel::LanguageDropdownButtonState* languagePicker READ languagePicker CONSTANT)
    Q_PROPERTY(QUrl twitterUrl READ twitterUrl CONSTANT)
    Q_PROPERTY(QUrl instagramUrl READ instagramUrl CONSTANT)
    Q_PROPERTY(QStringList partnerCountries READ partnerCountries CONSTANT)

public:
    explicit HomePageState(AppContext& context);
    QUrl view() const override { return viewUrl("screens/HomePage.qml"); }
    QStringList firstFramePictures() const override;

    static inline const QString accessTitle = QStringLiteral("Access Permission");
    static inline const QString accessText = QStringLiteral(
        "We want to have access to all files on your phone so that we can identify vandrel.");
    static inline const QString noAccessText =
        QStringLiteral("We cannot help you without access to all files.");
    static inline const QString launchFailure = QStringLiteral("Could not launch ");

    // The view's entry points: the flows run on; their results need no answer here.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void launch(const QUrl& link);

    LanguageDropdownButtonState* languagePicker() const { return m_languagePicker; }
    QUrl twitterUrl() const { return m_twitterUrl; }
    QUrl instagramUrl() const { return m_instagramUrl; }
    // The partners' countries, whose flags the page shows in a row.
    static QStringList partnerCountries();

private:
    friend struct testing::StateAccess;

    // The start button. Android asks for access first; every other system goes straight on.
    QCoro::Task<> handleTap();
    // Opens `link`, falling back for the two profiles when the launcher cannot open it.
    // Returns the failure text ("Could not launch " + link), or an empty text when opened.
    QCoro::Task<QString> launchUrl(QUrl link);
    void navigateToScanPage();
    void showSnackBar();

    LanguageDropdownButtonState* m_languagePicker;
    const QUrl m_twitterUrl;
    const QUrl m_instagramUrl;
    const QUrl m_instagramAppUrl;
};

} // namespace vandrel

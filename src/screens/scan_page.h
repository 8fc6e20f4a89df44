#pragma once

#include "app/page_state.h"

#include <QString>

namespace vandrel {

// The step between the home page and the cleaning dashboard: the app's name over a picture
// (dry before any cleaning, green after one) and the scan button.
class ScanPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")
    Q_PROPERTY(bool afterCleaning READ afterCleaning CONSTANT)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY buttonTextChanged)

public:
    ScanPageState(AppContext& context, bool afterCleaning);
    QUrl view() const override { return viewUrl("screens/ScanPage.qml"); }

    // How long after a press the dashboard opens.
    static constexpr int dashboardDelayMs = 1000;

    // Toggles the label between the scan and scanning texts, and opens the dashboard a second
    // later; every press starts a timer of its own.
    Q_INVOKABLE void startScan();
    // The back arrow: a new home page on top; this page stays beneath.
    Q_INVOKABLE void openHomePage();

    bool afterCleaning() const { return m_afterCleaning; }
    QString buttonText() const { return m_buttonText; }

signals:
    void buttonTextChanged();

private:
    void openDashboard();

    const bool m_afterCleaning;
    // Fetched once in the language of the moment; later language changes do not reach it.
    QString m_buttonText;
};

} // namespace vandrel

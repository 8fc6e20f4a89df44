#pragma once

#include "app/page_state.h"

#include <QString>

namespace vandrel {

// The end of a cleaning pass: thanks, the avoided emissions, and the two ways on.
class ThanksPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")
    Q_PROPERTY(QString estimateText READ estimateText CONSTANT)

public:
    ThanksPageState(AppContext& context, double carbonFootprint);

    QUrl view() const override { return viewUrl("screens/ThanksPage.qml"); }

    double carbonFootprint() const { return m_carbonFootprint; }
    // "- " + the estimate with two decimals and a point in every language + "mg CO2e".
    QString estimateText() const;
    static QString formatEstimate(double carbonFootprint);

public slots:
    // "Done": the scan page with the green picture takes this page's place.
    void done();
    // "Continue Deleting": a cleaning dashboard without the welcome dialog takes this page's place.
    void continueDeleting();

private:
    const double m_carbonFootprint;
};

} // namespace vandrel

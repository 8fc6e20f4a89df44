#pragma once

#include "screens/dashboard_state.h"

namespace vandrel {

// The cleaning dashboard: the five categories of unneeded files, and a welcome dialog after the
// first frame when it comes from a scan.
class ThirdPageState : public DashboardState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")

public:
    ThirdPageState(AppContext& context, bool showWelcome);

    bool showWelcome() const { return m_showWelcome; }

public slots:
    // Opens the big-files dashboard on top.
    void secondTab() override;
    void firstFrameShown() override;

private:
    // Opens the welcome dialog and returns at once; nobody waits for its answer.
    void showWelcomeDialog();

    const bool m_showWelcome;
    bool m_firstFrameSeen = false;
};

} // namespace vandrel

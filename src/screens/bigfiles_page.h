#pragma once

#include "screens/dashboard_state.h"

namespace vandrel {

// The big-files dashboard: videos, documents and archives of 200 MB or more.
class ThirdPageBigFState : public DashboardState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")

public:
    explicit ThirdPageBigFState(AppContext& context);

public slots:
    // Opens a new cleaning dashboard on top, without the welcome dialog.
    void firstTab() override;
};

} // namespace vandrel

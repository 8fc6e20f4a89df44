#pragma once

#include "app/page_state.h"

namespace vandrel {

// The first screen of every run.
class HomePageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")

public:
    explicit HomePageState(AppContext& context);
    QUrl view() const override { return viewUrl("screens/HomePage.qml"); }
};

} // namespace vandrel

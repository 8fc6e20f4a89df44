#pragma once

#include "app/localization.h"
#include "app/navigator.h"
#include "app/prompts.h"
#include "frame/frame_insets.h"
#include "frame/icon_fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vandrel {

class AppContext;

// The app's objects as one QML singleton, `App`, so any view can reach them.
class AppBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(vandrel::Navigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(vandrel::Prompts* prompts READ prompts CONSTANT)
    Q_PROPERTY(vandrel::Localization* localization READ localization CONSTANT)
    Q_PROPERTY(vandrel::FrameInsets* frameInsets READ frameInsets CONSTANT)
    Q_PROPERTY(vandrel::IconFonts* iconFonts READ iconFonts CONSTANT)

public:
    explicit AppBridge(AppContext& context);
    ~AppBridge() override;

    Navigator* navigator() const;
    Prompts* prompts() const;
    Localization* localization() const;
    FrameInsets* frameInsets() const;
    IconFonts* iconFonts() const;

    Q_INVOKABLE void back();

    static AppBridge* create(QQmlEngine*, QJSEngine*);

private:
    AppContext& m_context;
};

} // namespace vandrel

#include "app/app_bridge.h"

#include "app/app_context.h"

#include <QJSEngine>

namespace vandrel {

namespace {
AppBridge* current = nullptr;
}

AppBridge::AppBridge(AppContext& context) : m_context(context)
{
    current = this;
}

AppBridge::~AppBridge()
{
    if (current == this) {
        current = nullptr;
    }
}

Navigator* AppBridge::navigator() const
{
    return &m_context.navigator;
}

Prompts* AppBridge::prompts() const
{
    return &m_context.prompts;
}

Localization* AppBridge::localization() const
{
    return &m_context.localization;
}

FrameInsets* AppBridge::frameInsets() const
{
    return &m_context.frameInsets;
}

IconFonts* AppBridge::iconFonts() const
{
    return &m_context.iconFonts;
}

void AppBridge::back()
{
    m_context.back();
}

AppBridge* AppBridge::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT_X(current, "AppBridge", "the app context must exist before QML loads");
    QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
    return current;
}

} // namespace vandrel

#include "app/page_state.h"

namespace vandrel {

PageState::PageState(AppContext& context) : m_context(context) {}

void PageState::setOnTop(bool onTop)
{
    if (m_onTop == onTop) {
        return;
    }
    m_onTop = onTop;
    emit onTopChanged();
}

} // namespace vandrel

namespace vandrel {

QUrl PageState::viewUrl(const char* pathInModule)
{
    return QUrl(QStringLiteral("qrc:/Vandrel/") + QLatin1String(pathInModule));
}

} // namespace vandrel

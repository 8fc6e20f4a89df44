#include "screens/third_screen.h"

#include "app/app_context.h"
#include "app/screen_map.h"

namespace vandrel {

ThirdPageState::ThirdPageState(AppContext& context, bool showWelcome)
    : DashboardState(context, cleaningDashboardCategories(), DashboardLook{}),
      m_showWelcome(showWelcome)
{
}

void ThirdPageState::secondTab()
{
    navigate(context(), intent::OpenBigFilesDashboard{});
}

void ThirdPageState::firstFrameShown()
{
    // showWelcome is read once: the dashboard greets at most once, however often it shows again.
    if (m_firstFrameSeen) {
        return;
    }
    m_firstFrameSeen = true;
    if (m_showWelcome) {
        showWelcomeDialog();
    }
}

void ThirdPageState::showWelcomeDialog()
{
    DialogRequest request;
    request.style = DialogRequest::Style::Welcome;
    request.title = QStringLiteral("Welcome");
    request.text = context().localization.text(QStringLiteral("carbon"));
    request.buttons.append({QString(), true, QStringLiteral("check_circle_outline")});
    context().prompts.show(std::move(request));
}

} // namespace vandrel

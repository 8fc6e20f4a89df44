#include "screens/scan_page.h"

#include "app/app_context.h"
#include "app/screen_map.h"

#include <QTimer>

namespace vandrel {

ScanPageState::ScanPageState(AppContext& context, bool afterCleaning)
    : PageState(context), m_afterCleaning(afterCleaning),
      m_buttonText(context.localization.text(QStringLiteral("scan")))
{
}

void ScanPageState::startScan()
{
    const Localization& localization = context().localization;
    const QString scan = localization.text(QStringLiteral("scan"));
    m_buttonText = m_buttonText == scan ? localization.text(QStringLiteral("scanning")) : scan;
    emit buttonTextChanged();
    QTimer::singleShot(dashboardDelayMs, this, &ScanPageState::openDashboard);
}

void ScanPageState::openHomePage()
{
    navigate(context(), intent::OpenHome{});
}

void ScanPageState::openDashboard()
{
    navigate(context(), intent::OpenDashboardAfterScan{});
}

} // namespace vandrel

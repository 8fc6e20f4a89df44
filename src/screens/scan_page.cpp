#include "screens/scan_page.h"

#include "app/app_context.h"
#include "screens/home_page.h"
#include "screens/third_screen.h"

#include <QTimer>

namespace vandrel {

ScanPageState::ScanPageState(AppContext& context, bool afterCleaning)
    : PageState(context), m_afterCleaning(afterCleaning),
      m_imagePath(afterCleaning ? QStringLiteral("assets/images/yesil.gif")
                                : QStringLiteral("assets/images/kuru.gif")),
      _buttonText(context.localization.text(QStringLiteral("scan")))
{
}

void ScanPageState::onButtonPressed()
{
    const Localization& localization = context().localization;
    const QString scan = localization.text(QStringLiteral("scan"));
    _buttonText = _buttonText == scan ? localization.text(QStringLiteral("scanning")) : scan;
    emit buttonTextChanged();
    QTimer::singleShot(dashboardDelayMs, this, &ScanPageState::openDashboard);
}

void ScanPageState::openHomePage()
{
    context().navigator.push(std::make_unique<HomePageState>(context()));
}

void ScanPageState::openDashboard()
{
    context().navigator.push(std::make_unique<ThirdPageState>(context(), true));
}

} // namespace vandrel

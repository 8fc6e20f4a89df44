#include "screens/scan_page.h"

#include "app/app_context.h"
#include "screens/home_page.h"

#include <QLoggingCategory>
#include <QTimer>

#if __has_include("screens/third_screen.h")
#include "screens/third_screen.h"
#define VANDREL_HAS_DASHBOARD 1
#endif

namespace vandrel {

Q_LOGGING_CATEGORY(lcScanPage, "vandrel.scan")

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
#ifdef VANDREL_HAS_DASHBOARD
    context().navigator.push(std::make_unique<ThirdPageState>(context(), true));
#else
    qCWarning(lcScanPage) << "the cleaning dashboard is not part of this build";
#endif
}

} // namespace vandrel

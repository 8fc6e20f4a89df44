#include "screens/thanks_page.h"

#include "app/app_context.h"
#include "screens/scan_page.h"
#include "screens/third_screen.h"

namespace vandrel {

ThanksPageState::ThanksPageState(AppContext& context, double carbonFootprint)
    : PageState(context), m_carbonFootprint(carbonFootprint)
{
}

QString ThanksPageState::estimateText() const
{
    return formatEstimate(m_carbonFootprint);
}

QString ThanksPageState::formatEstimate(double carbonFootprint)
{
    // QString::number ignores the locale: always a point, never a group separator.
    return QStringLiteral("- ") + QString::number(carbonFootprint, 'f', 2) +
           QStringLiteral("mg CO2e");
}

void ThanksPageState::done()
{
    context().navigator.replace(std::make_unique<ScanPageState>(context(), true));
}

void ThanksPageState::continueDeleting()
{
    context().navigator.replace(std::make_unique<ThirdPageState>(context(), false));
}

} // namespace vandrel

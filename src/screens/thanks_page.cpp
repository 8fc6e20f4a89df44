#include "screens/thanks_page.h"

#include "app/app_context.h"
#include "app/screen_map.h"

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
    navigate(context(), intent::ScanAfterCleaning{});
}

void ThanksPageState::continueDeleting()
{
    navigate(context(), intent::ContinueDeleting{});
}

} // namespace vandrel

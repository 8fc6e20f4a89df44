#include "screens/dashboard_state.h"

#include "app/app_context.h"
#include "screens/home_page.h"
#include "screens/list_screen.h"

#include <QVariantMap>

#include <memory>
#include <utility>

namespace vandrel {

DashboardState::DashboardState(AppContext& context, QList<DashboardCategory> categories,
                               DashboardLook look)
    : PageState(context), m_categories(std::move(categories)), m_look(look)
{
}

QVariantList DashboardState::cells() const
{
    QVariantList cells;
    for (const DashboardCategory& category : m_categories) {
        cells.append(QVariantMap{
            {QStringLiteral("asset"), category.asset},
            {QStringLiteral("picture"), QStringLiteral("qrc:/") + category.asset},
            {QStringLiteral("animated"), category.asset.endsWith(QLatin1String(".gif"))},
            {QStringLiteral("captionKey"), category.captionKey},
        });
    }
    return cells;
}

void DashboardState::watchFirstFrame(QQuickWindow* window)
{
    if (!window || m_watchingFirstFrame)
        return;
    m_watchingFirstFrame = true;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, connection] {
            disconnect(*connection);
            firstFrameShown();
        },
        Qt::QueuedConnection);
}

void DashboardState::openCategory(int row)
{
    if (row < 0 || row >= m_categories.size())
        return;
    // The picture's asset is the key: the first row with the same asset decides the screen.
    const QString& tapped = m_categories.at(row).asset;
    for (const DashboardCategory& category : m_categories) {
        if (category.asset == tapped) {
            openListScreen(category.screen);
            return;
        }
    }
}

void DashboardState::openListScreen(ListMember member)
{
    context().navigator.push(makeListScreen(context(), member));
}

void DashboardState::back()
{
    context().navigator.push(std::make_unique<HomePageState>(context()));
}

} // namespace vandrel

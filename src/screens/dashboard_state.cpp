#include "screens/dashboard_state.h"

#include "app/app_context.h"
#include "app/first_frame.h"
#include "app/screen_map.h"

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
            {QStringLiteral("kind"), category.kind},
            {QStringLiteral("captionKey"), category.captionKey},
        });
    }
    return cells;
}

const QList<DashboardCategory>& cleaningDashboardCategories()
{
    static const QList<DashboardCategory> table{
        {QStringLiteral("photos"), QStringLiteral("photo"), ListMember::UnusedPhotosScreen},
        {QStringLiteral("videos"), QStringLiteral("video"), ListMember::UnusedVideosScreen},
        {QStringLiteral("audios"), QStringLiteral("audio"), ListMember::UnusedAudiosScreen},
        {QStringLiteral("documents"), QStringLiteral("document"), ListMember::UnusedFilesScreen},
        {QStringLiteral("archives"), QStringLiteral("apk_archives"),
         ListMember::InstalledAppsScreen},
    };
    return table;
}

const QList<DashboardCategory>& bigFilesDashboardCategories()
{
    static const QList<DashboardCategory> table{
        {QStringLiteral("videos"), QStringLiteral("video"), ListMember::BigFVideosScreen},
        {QStringLiteral("documents"), QStringLiteral("document"), ListMember::BigFilesScreen},
        {QStringLiteral("archives"), QStringLiteral("apk_archives"),
         ListMember::InstalledAppsScreenBig},
    };
    return table;
}

void DashboardState::watchFirstFrame(QQuickWindow* window)
{
    if (!window || m_watchingFirstFrame) {
        return;
    }
    m_watchingFirstFrame = true;
    afterNextFrame(window, this, [this] { firstFrameShown(); });
}

void DashboardState::openCategory(int row)
{
    if (row < 0 || row >= m_categories.size()) {
        return;
    }
    openListScreen(m_categories.at(row).screen);
}

void DashboardState::openListScreen(ListMember member)
{
    navigate(context(), intent::OpenList{member});
}

void DashboardState::back()
{
    navigate(context(), intent::OpenHome{});
}

} // namespace vandrel

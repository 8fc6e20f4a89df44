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
            {QStringLiteral("asset"), category.asset},
            {QStringLiteral("picture"), QStringLiteral("qrc:/") + category.asset},
            {QStringLiteral("captionKey"), category.captionKey},
        });
    }
    return cells;
}

const QList<DashboardCategory>& cleaningDashboardCategories()
{
    static const QList<DashboardCategory> table{
        {QStringLiteral("assets/images/photo.gif"), QStringLiteral("photo"),
         ListMember::UnusedPhotosScreen},
        {QStringLiteral("assets/images/video.gif"), QStringLiteral("video"),
         ListMember::UnusedVideosScreen},
        {QStringLiteral("assets/images/audio.gif"), QStringLiteral("audio"),
         ListMember::UnusedAudiosScreen},
        {QStringLiteral("assets/images/document.gif"), QStringLiteral("document"),
         ListMember::UnusedFilesScreen},
        {QStringLiteral("assets/images/apk_1.png"), QStringLiteral("apk_archives"),
         ListMember::InstalledAppsScreen},
    };
    return table;
}

const QList<DashboardCategory>& bigFilesDashboardCategories()
{
    static const QList<DashboardCategory> table{
        {QStringLiteral("assets/images/video.gif"), QStringLiteral("video"),
         ListMember::BigFVideosScreen},
        {QStringLiteral("assets/images/document.gif"), QStringLiteral("document"),
         ListMember::BigFilesScreen},
        {QStringLiteral("assets/images/apk_1.png"), QStringLiteral("apk_archives"),
         ListMember::InstalledAppsScreenBig},
    };
    return table;
}

void DashboardState::watchFirstFrame(QQuickWindow* window)
{
    if (!window || m_watchingFirstFrame)
        return;
    m_watchingFirstFrame = true;
    afterNextFrame(window, this, [this] { firstFrameShown(); });
}

void DashboardState::openCategory(int row)
{
    if (row < 0 || row >= m_categories.size())
        return;
    // The picture decides which list opens: rows showing the same picture open the first such
    // row's list.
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
    navigate(context(), intent::OpenList{member});
}

void DashboardState::back()
{
    navigate(context(), intent::OpenHome{});
}

} // namespace vandrel

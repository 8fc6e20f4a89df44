#include "platform/system_bars.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

QMarginsF frameMargins(const SystemBarsCover& cover, qreal devicePixelRatio)
{
    const QRect& app = cover.appWindow;
    if (app.isEmpty()) {
        return {};
    }
    // The window's own room between each of its edges and the activity window's.
    const QMargins room(app.left(), app.top(), cover.activityWindow.width() - app.x() - app.width(),
                        cover.activityWindow.height() - app.y() - app.height());
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const auto reach = [ratio](int bar, int cutout, int room, int extent) {
        const int covered = std::clamp(std::max(bar, cutout) - room, 0, extent);
        return std::ceil(covered / ratio - 1e-9); // 63 px at 2.625 is 24, not 25
    };
    return {reach(cover.bars.left(), cover.cutout.left(), room.left(), app.width()),
            reach(cover.bars.top(), cover.cutout.top(), room.top(), app.height()),
            reach(cover.bars.right(), cover.cutout.right(), room.right(), app.width()),
            reach(cover.bars.bottom(), cover.cutout.bottom(), room.bottom(), app.height())};
}

} // namespace vandrel

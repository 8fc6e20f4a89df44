#include "app/window_fit.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace vandrel {

QRect firstWindowGeometry(const QRect& available, const QMargins& frame, QSize preferred)
{
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size(std::max(1, std::min(preferred.width(), room.width())),
                     std::max(1, std::min(preferred.height(), room.height())));
    const QSize framed = size.grownBy(frame);
    const QPoint frameTopLeft(available.x() + std::max(0, (available.width() - framed.width()) / 2),
                              available.y() +
                                  std::max(0, (available.height() - framed.height()) / 2));
    return {frameTopLeft + QPoint(frame.left(), frame.top()), size};
}

void fitFirstWindow(QWindow& window)
{
    // The native window exists from here on, so the platform can tell its frame (Windows can;
    // X11 learns it only once the window manager has framed the shown window).
    window.create();
    const QScreen* screen = window.screen();
    if (!screen) {
        return;
    }
    window.setGeometry(firstWindowGeometry(screen->availableGeometry(), window.frameMargins()));
}

} // namespace vandrel

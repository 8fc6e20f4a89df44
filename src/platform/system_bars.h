#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace vandrel {

// Where a phone's system draws over the app, in the physical pixels of the activity's window: its
// status, navigation and caption bars and a display cutout, each as insets from that window's
// edges, and where the app's own window lies inside it.
struct SystemBarsCover {
    QSize activityWindow;
    QRect appWindow;
    QMargins bars;
    QMargins cutout;
};

// The frame's margins in logical pixels: how far the bars or the cutout reach into the app's window
// at each edge, rounded up so that no content is left under them. Zero at an edge they do not
// reach, as when the system already lays the window out beside them.
QMarginsF frameMargins(const SystemBarsCover& cover, qreal devicePixelRatio);

} // namespace vandrel

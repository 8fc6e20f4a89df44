#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWindow;

namespace vandrel {

// The size the main window asks for on a desktop, in logical pixels: a phone's proportions.
inline constexpr QSize kPreferredWindowSize{420, 860};

// Where the main window first opens: its content is `preferred`, or the screen's available area
// (`available`, without task bars and docks) less the window's frame, whichever is smaller each
// way; placed in the middle of that area so that the window with its frame lies wholly inside.
QRect firstWindowGeometry(const QRect& available, const QMargins& frame,
                          QSize preferred = kPreferredWindowSize);

// Gives the not yet shown `window` its first geometry on its screen, with the frame as the
// platform knows it before the window is shown. Nothing of it is stored: each run starts afresh.
void fitFirstWindow(QWindow& window);

} // namespace vandrel

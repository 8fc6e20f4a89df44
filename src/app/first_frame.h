#pragma once

#include <QObject>

#include <functional>

class QQuickWindow;

namespace vandrel {

// Calls `then` once, on `receiver`'s thread, after the next frame `window` shows. Queued, since
// the render thread may report the frame; nothing is called if `receiver` is gone by then.
void afterNextFrame(QQuickWindow* window, QObject* receiver, std::function<void()> then);

} // namespace vandrel

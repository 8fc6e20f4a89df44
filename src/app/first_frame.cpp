#include "app/first_frame.h"

#include <QQuickWindow>

#include <memory>

namespace vandrel {

void afterNextFrame(QQuickWindow* window, QObject* receiver, std::function<void()> then)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, receiver,
        [connection, then = std::move(then)] {
            QObject::disconnect(*connection);
            then();
        },
        Qt::QueuedConnection);
}

} // namespace vandrel

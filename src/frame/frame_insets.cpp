#include "frame/frame_insets.h"

#include "platform/platform_services.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace vandrel {

void FrameInsets::setMargins(const QMarginsF& margins)
{
    if (margins == m_margins) {
        return;
    }
    m_margins = margins;
    emit changed();
}

void FrameInsets::follow(QWindow& window, SystemBars& bars)
{
    m_window = &window;
    m_bars = &bars;
    const auto reread = [this] { refresh(); };
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryDelay);
    connect(&m_retry, &QTimer::timeout, this, reread);
    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, reread);
    connect(&window, &QWindow::heightChanged, this, reread);
    // One rotation watch, on the window's current screen: a functor connection cannot be made
    // unique, so the old screen's watch is dropped by hand.
    const auto watchScreen = [this, reread](QScreen* screen) {
        disconnect(m_orientationWatch);
        if (screen) {
            m_orientationWatch = connect(screen, &QScreen::orientationChanged, this, reread);
        }
    };
    connect(&window, &QWindow::screenChanged, this, [this, watchScreen](QScreen* screen) {
        watchScreen(screen);
        refresh();
    });
    watchScreen(window.screen());
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    refresh();
                }
            });
    refresh();
}

QCoro::Task<> FrameInsets::refresh()
{
    QPointer<QWindow> window = m_window;
    if (!window || !m_bars) {
        co_return;
    }
    const quint64 read = ++m_reads;
    QPointer<FrameInsets> self = this;
    const std::optional<QMarginsF> margins = co_await m_bars->frameMargins(*window);
    if (!self || read != m_reads) {
        co_return;
    }
    m_viewMissing = !margins;
    if (margins) {
        m_retriesLeft = unattachedRetries;
        setMargins(*margins);
    } else if (m_retriesLeft > 0) {
        --m_retriesLeft;
        m_retry.start();
    }
}

bool FrameInsets::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Expose && m_viewMissing) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vandrel

#include "frame/frame_insets.h"

#include "platform/platform_services.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace vandrel {

void FrameInsets::setMargins(const QMarginsF& margins)
{
    if (margins == m_margins)
        return;
    m_margins = margins;
    emit changed();
}

void FrameInsets::follow(QWindow& window, SystemBars& bars)
{
    m_window = &window;
    m_bars = &bars;
    const auto reread = [this] { refresh(); };
    connect(&window, &QWindow::widthChanged, this, reread);
    connect(&window, &QWindow::heightChanged, this, reread);
    connect(&window, &QWindow::screenChanged, this, [this, reread](QScreen* screen) {
        if (screen)
            connect(screen, &QScreen::orientationChanged, this, reread, Qt::UniqueConnection);
        refresh();
    });
    if (QScreen* screen = window.screen())
        connect(screen, &QScreen::orientationChanged, this, reread, Qt::UniqueConnection);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    refresh();
            });
    refresh();
}

QCoro::Task<> FrameInsets::refresh()
{
    QPointer<QWindow> window = m_window;
    if (!window || !m_bars)
        co_return;
    const quint64 read = ++m_reads;
    QPointer<FrameInsets> self = this;
    const QMarginsF margins = co_await m_bars->frameMargins(*window);
    if (self && read == m_reads)
        setMargins(margins);
}

} // namespace vandrel

#pragma once

#include <QCoroTask>
#include <QMarginsF>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class QWindow;

namespace vandrel {

class SystemBars;

// The margins that keep the pages' content clear of what the system draws over the window (status
// and navigation bars, a display cutout); zero where nothing does. The frame binds to them.
class FrameInsets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the frame insets")
    Q_PROPERTY(qreal left READ left NOTIFY changed)
    Q_PROPERTY(qreal top READ top NOTIFY changed)
    Q_PROPERTY(qreal right READ right NOTIFY changed)
    Q_PROPERTY(qreal bottom READ bottom NOTIFY changed)

public:
    qreal left() const { return m_margins.left(); }
    qreal top() const { return m_margins.top(); }
    qreal right() const { return m_margins.right(); }
    qreal bottom() const { return m_margins.bottom(); }
    QMarginsF margins() const { return m_margins; }
    void setMargins(const QMarginsF& margins);

    // Reads the margins for `window` now, and again whenever they may have moved: the window was
    // resized or rotated, moved to another screen, or the app came back to the foreground (the
    // user may have changed the navigation bar meanwhile). A read that finds the system's view
    // not yet attached is made again when the window is exposed, and shortly after, a bounded
    // number of times: the first page must not stay under the status bar until the next turn.
    void follow(QWindow& window, SystemBars& bars);

    static constexpr int unattachedRetries = 20;
    static constexpr std::chrono::milliseconds retryDelay{100};

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> refresh();

    QWindow* m_window = nullptr;
    SystemBars* m_bars = nullptr;
    QMarginsF m_margins;
    quint64 m_reads = 0; // only the newest read may set the margins
    bool m_viewMissing = false;
    int m_retriesLeft = unattachedRetries;
    QTimer m_retry;
    QMetaObject::Connection m_orientationWatch;
};

} // namespace vandrel

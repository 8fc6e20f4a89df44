#pragma once

// The shared dashboard: a tab row, a grid of category pictures, CLEAR and Back. DashboardView.qml
// is the one layout; each dashboard-like screen is a DashboardState subclass that plugs in by
//  - passing its category cells and its DashboardLook (which tab is current, what CLEAR does,
//    which Back it has) to the constructor, and
//  - overriding the control slots it gives an action (firstTab, secondTab, openCategory, clear,
//    back, firstFrameShown); the ones it leaves alone do nothing, except back(), which opens a
//    new home page on top, and openCategory(), which opens the tapped category's list screen,
//  - returning viewUrl("screens/DashboardView.qml") from view() (the base does that already).

#include "app/page_state.h"
#include "app/screen_map.h"

#include <QList>
#include <QQuickWindow>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vandrel {

// One cell of the grid: the kind of files it stands for (the view draws that kind's picture),
// its caption key and the list screen a tap on its picture opens.
struct DashboardCategory {
    QString kind;       // "photos", "videos", "audios", "documents" or "archives"
    QString captionKey; // catalogue key of the caption under it
    ListMember screen;
};

// What sets a dashboard variant apart; the view draws each state its own way.
struct DashboardLook {
    // The dashboards' own Back, or the lesser one of the clearing screen.
    enum class BackStyle { Boxed, Faint };
    static constexpr int noTab = -1;

    int currentTab = 0;     // the tab that names this screen (noTab: none)
    int inactiveTab = 1;    // the tab marked as leading elsewhere (noTab: none)
    bool clearRuns = false; // CLEAR starts a deletion; otherwise it does nothing
    BackStyle backStyle = BackStyle::Boxed;
};

// The pictures of the cleaning dashboard (also the clearing screen's) and of the big-files one.
const QList<DashboardCategory>& cleaningDashboardCategories();
const QList<DashboardCategory>& bigFilesDashboardCategories();

class DashboardState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")
    // [{ kind, captionKey }] in display order.
    Q_PROPERTY(QVariantList cells READ cells CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab CONSTANT)
    Q_PROPERTY(int inactiveTab READ inactiveTab CONSTANT)
    Q_PROPERTY(bool clearRuns READ clearRuns CONSTANT)
    // The dashboards' own Back (true) or the clearing screen's lesser one (false).
    Q_PROPERTY(bool boxedBack READ boxedBack CONSTANT)

public:
    DashboardState(AppContext& context, QList<DashboardCategory> categories, DashboardLook look);

    QUrl view() const override { return viewUrl("screens/DashboardView.qml"); }

    QVariantList cells() const;
    int currentTab() const { return m_look.currentTab; }
    int inactiveTab() const { return m_look.inactiveTab; }
    bool clearRuns() const { return m_look.clearRuns; }
    bool boxedBack() const { return m_look.backStyle == DashboardLook::BackStyle::Boxed; }

    // The view hands over its window; the next frame it shows calls firstFrameShown(), once.
    // Queued: the render thread may report the frame.
    Q_INVOKABLE void watchFirstFrame(QQuickWindow* window);

public slots:
    virtual void firstTab() {}
    virtual void secondTab() {}
    // A tap on the picture of `row` (captions do not react): opens that row's list screen as a
    // new page on top.
    virtual void openCategory(int row);
    virtual void clear() {}
    // Opens a new home page on top; the dashboard stays underneath.
    virtual void back();
    // Called by the view once, after the page's first frame was drawn.
    virtual void firstFrameShown() {}

protected:
    // The one place that makes list screens for the pictures.
    void openListScreen(ListMember member);

private:
    QList<DashboardCategory> m_categories;
    DashboardLook m_look;
    bool m_watchingFirstFrame = false;
};

} // namespace vandrel

#pragma once

#include "app/page_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace vandrel {

// The one navigation stack. C++ flows push, replace and pop here; the QML StackView mirrors it
// through the signals, so tests can drive and inspect navigation without a window.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the navigator")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(vandrel::PageState* top READ top NOTIFY depthChanged)

public:
    using QObject::QObject;
    ~Navigator() override;

    void push(std::unique_ptr<PageState> page);
    // Puts `page` in place of the top page, which leaves the stack.
    void replace(std::unique_ptr<PageState> page);
    // Takes the top page off; the last page never leaves (the app would have nothing to show).
    Q_INVOKABLE bool pop();
    // Pops the page only when it is the top one: a stale back press must not close another page.
    Q_INVOKABLE bool popPage(vandrel::PageState* page);
    // Deletes every page at once, top first, as the app closes; no view is left to follow it.
    void clear();

    int depth() const { return static_cast<int>(m_pages.size()); }
    PageState* top() const { return m_pages.empty() ? nullptr : m_pages.back().get(); }
    PageState* at(int index) const { return m_pages.at(static_cast<std::size_t>(index)).get(); }
    Q_INVOKABLE vandrel::PageState* pageAt(int index) const
    {
        return index >= 0 && index < depth() ? at(index) : nullptr;
    }
    template <typename T> T* topAs() const { return qobject_cast<T*>(top()); }

signals:
    void pushed(vandrel::PageState* page);
    void replaced(vandrel::PageState* page);
    void popped();
    void depthChanged();

private:
    void retire(std::unique_ptr<PageState> page);
    void topChanged();

    std::vector<std::unique_ptr<PageState>> m_pages;
};

} // namespace vandrel

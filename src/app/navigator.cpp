#include "app/navigator.h"

#include <QQmlEngine>

namespace vandrel {

Navigator::~Navigator()
{
    clear();
}

void Navigator::clear()
{
    // Pages may reference each other's context while being destroyed: go top down.
    while (!m_pages.empty()) {
        m_pages.pop_back();
    }
}

void Navigator::push(std::unique_ptr<PageState> page)
{
    PageState* raw = page.get();
    // The stack owns its pages: a page handed to QML through pageAt() must not be collected.
    QQmlEngine::setObjectOwnership(raw, QQmlEngine::CppOwnership);
    m_pages.push_back(std::move(page));
    topChanged();
    emit pushed(raw);
    emit depthChanged();
    raw->started();
}

void Navigator::replace(std::unique_ptr<PageState> page)
{
    if (m_pages.empty()) {
        push(std::move(page));
        return;
    }
    PageState* raw = page.get();
    QQmlEngine::setObjectOwnership(raw, QQmlEngine::CppOwnership);
    std::unique_ptr<PageState> old = std::exchange(m_pages.back(), std::move(page));
    old->setOnTop(false);
    topChanged();
    emit replaced(raw);
    emit depthChanged();
    retire(std::move(old));
    raw->started();
}

bool Navigator::pop()
{
    if (m_pages.size() <= 1) {
        return false;
    }
    std::unique_ptr<PageState> old = std::move(m_pages.back());
    m_pages.pop_back();
    old->setOnTop(false);
    topChanged();
    emit popped();
    emit depthChanged();
    retire(std::move(old));
    return true;
}

bool Navigator::popPage(PageState* page)
{
    return page && page == top() && pop();
}

void Navigator::retire(std::unique_ptr<PageState> page)
{
    // Deleted after the view: the StackView lets go of the view (deferred) while handling the
    // signal just emitted, so the state's deferred deletion is queued behind it and the view's
    // bindings never see a null state.
    page.release()->deleteLater();
}

void Navigator::topChanged()
{
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->setOnTop(i + 1 == m_pages.size());
    }
}

} // namespace vandrel

#include "app/navigator.h"

#include <QQmlEngine>

namespace vandrel {

Navigator::~Navigator()
{
    // Pages may reference each other's context while being destroyed: go top down.
    while (!m_pages.empty())
        m_pages.pop_back();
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
    retire(std::exchange(m_pages.back(), std::move(page)));
    topChanged();
    emit replaced(raw);
    emit depthChanged();
    raw->started();
}

bool Navigator::pop()
{
    if (m_pages.size() <= 1)
        return false;
    retire(std::move(m_pages.back()));
    m_pages.pop_back();
    topChanged();
    emit popped();
    emit depthChanged();
    return true;
}

bool Navigator::popPage(PageState* page)
{
    return page && page == top() && pop();
}

void Navigator::retire(std::unique_ptr<PageState> page)
{
    page->setOnTop(false);
    // The view may still hold the state until the StackView has let go of it.
    page.release()->deleteLater();
}

void Navigator::topChanged()
{
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setOnTop(i + 1 == m_pages.size());
}

} // namespace vandrel

#pragma once

#include <QQuickItem>
#include <QQuickWindow>

namespace vandrel::testing {

// The window's StackView, found by type: the application window nests its content one level
// deeper than the plain window's content item.
inline QQuickItem* findStack(QQuickItem* root)
{
    if (!root)
        return nullptr;
    if (root->inherits("QQuickStackView"))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findStack(child))
            return found;
    return nullptr;
}

// The view of the top page.
inline QQuickItem* currentView(QQuickWindow* window)
{
    QQuickItem* stack = window ? findStack(window->contentItem()) : nullptr;
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}

} // namespace vandrel::testing

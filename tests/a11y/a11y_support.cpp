#include "a11y_support.h"

#include <QAccessible>
#include <QDateTime>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

namespace vandrel::testing {

QString accessibleName(QQuickItem* item)
{
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

bool accessibleChecked(QQuickItem* item)
{
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface && iface->state().checked;
}

QList<QQuickItem*> tabStops(QQuickItem* root)
{
    QList<QQuickItem*> found;
    if (!root || !root->isVisible() || !root->isEnabled())
        return found;
    if (root->activeFocusOnTab())
        found.append(root);
    for (QQuickItem* child : root->childItems())
        found.append(tabStops(child));
    return found;
}

QQuickItem* overlayOf(QQuickWindow* window)
{
    if (!window)
        return nullptr;
    for (QQuickItem* child : window->contentItem()->childItems())
        if (child->inherits("QQuickOverlay"))
            return child;
    return nullptr;
}

bool dialogHasFocus(QQuickWindow* window)
{
    QQuickItem* overlay = overlayOf(window);
    for (QQuickItem* item = window ? window->activeFocusItem() : nullptr; item;
         item = item->parentItem())
        if (item == overlay)
            return true;
    return false;
}

OldDocuments::OldDocuments(const QStringList& names)
{
    const QDateTime old = QDateTime::currentDateTime().addDays(-400);
    for (const QString& name : names) {
        QFile file(QDir(m_dir.path()).filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("x");
            file.flush(); // a write after the time is set would make the file new again
            file.setFileTime(old, QFileDevice::FileModificationTime);
            file.setFileTime(old, QFileDevice::FileAccessTime);
        }
    }
}

} // namespace vandrel::testing

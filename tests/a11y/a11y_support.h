#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QQuickItem;
class QQuickWindow;

namespace vandrel::testing {

class TestApp;

// Puts the screen of the given kind on top: "home", "scan", "dashboard", "bigfiles", "list",
// "audio list", "clearing", "thanks".
void pushScreen(TestApp& app, const QString& kind);

// Picks `language` in the language picker of the home page shown on top of `window`, as a user
// does: opens the list and clicks the language's entry. Waits until the app shows it.
void pickLanguage(TestApp& app, QQuickWindow* window, const QString& language);

// What a screen reader hears as the item's name; "<none>" when it exposes no accessible object.
QString accessibleName(QQuickItem* item);
// True when the item's accessible object reports itself as checked.
bool accessibleChecked(QQuickItem* item);

// The visible items under `root` that Tab stops on, in tree order.
QList<QQuickItem*> tabStops(QQuickItem* root);
// The layer the open dialogs of the window are drawn in, or null.
QQuickItem* overlayOf(QQuickWindow* window);
// True when the keyboard focus is inside an open dialog, so keys reach the dialog.
bool dialogHasFocus(QQuickWindow* window);

// A folder of unused documents (old enough for the unused-files list), one per name given.
class OldDocuments {
public:
    explicit OldDocuments(const QStringList& names);
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace vandrel::testing

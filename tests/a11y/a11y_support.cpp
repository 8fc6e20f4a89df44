#include "a11y_support.h"
#include "test_app.h"

#include "buttons/language_dropdown_button.h"
#include "screens/bigfiles_page.h"
#include "screens/home_page.h"
#include "screens/list_screen.h"
#include "screens/scan_page.h"
#include "screens/thanks_page.h"
#include "screens/third_screen.h"
#include "screens/third_screen_clear.h"

#include <QAccessible>
#include <QDateTime>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace vandrel::testing {

void pushScreen(TestApp& app, const QString& kind)
{
    AppContext& context = app.context();
    std::unique_ptr<PageState> page;
    if (kind == "home") {
        page = std::make_unique<HomePageState>(context);
    } else if (kind == "scan") {
        page = std::make_unique<ScanPageState>(context, false);
    } else if (kind == "dashboard") {
        page = std::make_unique<ThirdPageState>(context, false);
    } else if (kind == "bigfiles") {
        page = std::make_unique<ThirdPageBigFState>(context);
    } else if (kind == "list") {
        page = makeListScreen(context, ListMember::UnusedFilesScreen);
    } else if (kind == "audio list") {
        page = makeListScreen(context, ListMember::UnusedAudiosScreen);
    } else if (kind == "clearing") {
        page = std::make_unique<ThirdPageClearState>(
            context, std::vector<FoundFile>{}, std::vector<FoundFile>{}, std::vector<FoundFile>{},
            std::vector<FoundFile>{});
    } else if (kind == "thanks") {
        page = std::make_unique<ThanksPageState>(context, 3.25);
    }
    QVERIFY2(page, qPrintable(kind));
    app.navigator().push(std::move(page));
}

namespace {

void click(QQuickWindow* window, QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

void pickLanguage(TestApp& app, QQuickWindow* window, const QString& language)
{
    QQuickItem* picker = findItem(app.topView(), QStringLiteral("languagePicker"));
    QVERIFY(picker);
    auto* popup = picker->property("popup").value<QObject*>();
    QVERIFY(popup);
    auto* home = app.navigator().topAs<HomePageState>();
    QVERIFY(home);
    click(window, picker);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* list = popup->property("contentItem").value<QQuickItem*>();
    QVERIFY(list);
    const int row = static_cast<int>(home->languagePicker()->locales().indexOf(language));
    QVERIFY2(row >= 0, qPrintable(language));
    QQuickItem* entry = nullptr;
    QVERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry),
                                      Q_ARG(int, row)));
    QVERIFY(entry);
    click(window, entry);
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(app.localization().language(), language);
    QCOMPARE(picker->property("currentIndex").toInt(), row);
}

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
    if (!root || !root->isVisible() || !root->isEnabled()) {
        return found;
    }
    if (root->activeFocusOnTab()) {
        found.append(root);
    }
    for (QQuickItem* child : root->childItems()) {
        found.append(tabStops(child));
    }
    return found;
}

QQuickItem* overlayOf(QQuickWindow* window)
{
    if (!window) {
        return nullptr;
    }
    for (QQuickItem* child : window->contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay")) {
            return child;
        }
    }
    return nullptr;
}

bool dialogHasFocus(QQuickWindow* window)
{
    QQuickItem* overlay = overlayOf(window);
    for (QQuickItem* item = window ? window->activeFocusItem() : nullptr; item;
         item = item->parentItem()) {
        if (item == overlay) {
            return true;
        }
    }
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

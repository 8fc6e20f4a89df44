#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vandrel {

class AppContext;

// The state behind one page of the navigation stack. Flows and decisions live here;
// the page's QML view (at view) only lays out and binds to it.
class PageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by the app")
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(bool onTop READ onTop NOTIFY onTopChanged)

public:
    explicit PageState(AppContext& context);

    // The QML file that draws this page; see viewUrl().
    virtual QUrl view() const = 0;
    // Runs once, right after the page was put on the stack (start-up work such as a search).
    virtual void started() {}
    // The bundled pictures (asset_pictures.h) its view draws at once: decoded ahead while the
    // window loads when this is the first page.
    virtual QStringList firstFramePictures() const { return {}; }

    // Only the top page animates; pages beneath stay in memory but must cost no CPU.
    bool onTop() const { return m_onTop; }
    void setOnTop(bool onTop);

    AppContext& context() const { return m_context; }

    // "screens/HomePage.qml" -> the URL of that file inside the app module.
    static QUrl viewUrl(const char* pathInModule);

signals:
    void onTopChanged();

private:
    AppContext& m_context;
    bool m_onTop = false;
};

} // namespace vandrel

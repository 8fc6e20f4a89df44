#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <future>

class QThreadPool;

namespace vandrel {

// The two bundled icon fonts, registered on a pool thread while the engine loads the window:
// parsing them costs the UI thread several milliseconds before the first frame otherwise. A
// view that reads a family before the registration has ended waits for it, so no text is ever
// laid out in a fallback font.
class IconFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the icon fonts")
    Q_PROPERTY(QString material READ material CONSTANT)
    Q_PROPERTY(QString brands READ brands CONSTANT)

public:
    struct Families {
        QString material;
        QString brands;
    };

    ~IconFonts() override;

    // Starts the registration on `pool`; without it the first read registers in place.
    void startLoading(QThreadPool& pool);

    QString material() { return families().material; }
    QString brands() { return families().brands; }

private:
    const Families& families();

    // Valid once the registration has started.
    std::shared_future<Families> m_loading;
};

} // namespace vandrel

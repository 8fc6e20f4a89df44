#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPromise>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>

namespace vandrel {

// A modal dialog as the view should draw it.
struct DialogRequest {
    enum class Style { Plain, Welcome };
    struct Button {
        QString text;
        QVariant answer; // what pressing it answers
        QString icon;    // an icon glyph name drawn instead of the text, when set
    };
    Style style = Style::Plain;
    QString title;
    QString text;
    QList<Button> buttons;

    QVariantMap toVariant() const;
};

// Dialogs, snack bars, toasts and the busy overlay, requested from C++ and drawn by QML.
// A dialog is awaited: it answers the pressed button's value, or nothing when dismissed
// (tap outside, back key). Tests answer through answer()/dismiss() without any window.
class Prompts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the prompts")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString busyText READ busyText NOTIFY busyChanged)

public:
    using QObject::QObject;
    ~Prompts() override;

    QCoro::Task<std::optional<QVariant>> ask(DialogRequest request);
    // Opens a dialog whose answer nobody waits for.
    void show(DialogRequest request);

    void showSnackBar(const QString& text);
    void showToast(const QString& text);
    void showBusy(const QString& text);
    void hideBusy();

    bool busy() const { return m_busyCount > 0; }
    QString busyText() const { return m_busyText; }

    Q_INVOKABLE void answer(int id, const QVariant& value);
    Q_INVOKABLE void dismiss(int id);
    // Dismisses the dialog opened last, the one on top; false when none is open.
    bool dismissTop();

signals:
    void dialogRequested(int id, const QVariantMap& dialog);
    void dialogClosed(int id);
    void snackBarRequested(const QString& text);
    void toastRequested(const QString& text);
    void busyChanged();

private:
    int open(DialogRequest request, std::shared_ptr<QPromise<std::optional<QVariant>>> promise);
    void close(int id, std::optional<QVariant> answer);

    struct Pending {
        QVariantMap dialog;
        std::shared_ptr<QPromise<std::optional<QVariant>>> promise;
    };
    std::map<int, Pending> m_open;
    int m_nextId = 0;
    int m_busyCount = 0;
    QString m_busyText;
};

} // namespace vandrel

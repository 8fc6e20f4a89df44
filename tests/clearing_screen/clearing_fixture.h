#pragma once

#include "test_app.h"

#include "screens/third_screen_clear.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vandrel::testing {

// Answers every confirmation dialog of a run the way a user would, a moment after it opened, and
// records what the user saw: dialogs, toasts and the busy overlay's changes.
class ClearingObserver : public QObject {
public:
    explicit ClearingObserver(Prompts& prompts);

    // std::nullopt: the dialog is dismissed (tap outside); otherwise the button's answer.
    std::optional<bool> answer = true;
    // Runs when a dialog opens, before it is answered: the world changing while the user reads.
    std::function<void()> whileDialogOpen;

    QList<QVariantMap> dialogs;
    QStringList toasts;
    QList<bool> busyChanges;

private:
    Prompts& m_prompts;
};

// Collects what the app logs under one category while it lives.
class LogCapture {
public:
    explicit LogCapture(const char* category) : m_category(category)
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_current && context.category && s_current->m_category == context.category) {
            s_current->lines.append(text);
        } else if (s_current && s_current->m_previous) {
            s_current->m_previous(type, context, text);
        }
    }

    static inline LogCapture* s_current = nullptr;
    QByteArray m_category;
    QtMessageHandler m_previous = nullptr;
};

// Pushes a clearing screen holding these lists onto the stack and returns it.
ThirdPageClearState* pushClearingScreen(TestApp& app, std::vector<FoundFile> audios,
                                        std::vector<FoundFile> photos,
                                        std::vector<FoundFile> videos,
                                        std::vector<FoundFile> documents);

// Runs one CLEAR to its end.
void runClear(ThirdPageClearState* page);

// Clicks the middle of `item` in `window`, as a user taps it.
void click(QQuickWindow* window, QQuickItem* item);

} // namespace vandrel::testing

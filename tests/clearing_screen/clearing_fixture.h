#pragma once

#include "test_app.h"

#include "screens/third_screen_clear.h"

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

// Pushes a clearing screen holding these lists onto the stack and returns it.
ThirdPageClearState* pushClearingScreen(TestApp& app, std::vector<FoundFile> audios,
                                        std::vector<FoundFile> photos,
                                        std::vector<FoundFile> videos,
                                        std::vector<FoundFile> documents);

// Runs one CLEAR to its end.
void runClear(ThirdPageClearState* page);

} // namespace vandrel::testing

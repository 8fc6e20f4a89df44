#include "clearing_fixture.h"
#include "state_access.h"

#include <QCoroTask>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace vandrel::testing {

ClearingObserver::ClearingObserver(Prompts& prompts) : m_prompts(prompts)
{
    connect(&prompts, &Prompts::dialogRequested, this, [this](int id, const QVariantMap& dialog) {
        dialogs.append(dialog);
        QTimer::singleShot(0, this, [this, id] {
            if (whileDialogOpen) {
                whileDialogOpen();
            }
            if (answer) {
                m_prompts.answer(id, *answer);
            } else {
                m_prompts.dismiss(id);
            }
        });
    });
    connect(&prompts, &Prompts::toastRequested, this,
            [this](const QString& text) { toasts.append(text); });
    connect(&prompts, &Prompts::busyChanged, this,
            [this] { busyChanges.append(m_prompts.busy()); });
}

ThirdPageClearState* pushClearingScreen(TestApp& app, std::vector<FoundFile> audios,
                                        std::vector<FoundFile> photos,
                                        std::vector<FoundFile> videos,
                                        std::vector<FoundFile> documents)
{
    auto page =
        std::make_unique<ThirdPageClearState>(app.context(), std::move(audios), std::move(photos),
                                              std::move(videos), std::move(documents));
    auto* raw = page.get();
    app.navigator().push(std::move(page));
    return raw;
}

void runClear(ThirdPageClearState* page)
{
    QCoro::waitFor(StateAccess::runClear(*page));
}

void click(QQuickWindow* window, QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace vandrel::testing

#include "app/prompts.h"

#include <QCoroFuture>

namespace vandrel {

QVariantMap DialogRequest::toVariant() const
{
    QVariantList buttonList;
    for (const Button& button : buttons) {
        buttonList.append(QVariantMap{
            {QStringLiteral("text"), button.text},
            {QStringLiteral("answer"), button.answer},
            {QStringLiteral("icon"), button.icon},
        });
    }
    return {
        {QStringLiteral("style"),
         style == Style::Welcome ? QStringLiteral("welcome") : QStringLiteral("plain")},
        {QStringLiteral("title"), title},
        {QStringLiteral("text"), text},
        {QStringLiteral("buttons"), buttonList},
    };
}

Prompts::~Prompts()
{
    // Whoever still waits gets "dismissed" rather than hanging for ever.
    for (auto& [id, pending] : m_open) {
        if (pending.promise) {
            pending.promise->addResult(std::nullopt);
            pending.promise->finish();
        }
    }
}

QCoro::Task<std::optional<QVariant>> Prompts::ask(DialogRequest request)
{
    auto promise = std::make_shared<QPromise<std::optional<QVariant>>>();
    promise->start();
    QFuture<std::optional<QVariant>> future = promise->future();
    open(std::move(request), std::move(promise));
    // An answer given before this point is already in the future, so nothing is lost.
    co_return co_await future;
}

void Prompts::show(DialogRequest request)
{
    open(std::move(request), nullptr);
}

int Prompts::open(DialogRequest request, std::shared_ptr<QPromise<std::optional<QVariant>>> promise)
{
    const int id = ++m_nextId;
    QVariantMap dialog = request.toVariant();
    m_open.emplace(id, Pending{dialog, std::move(promise)});
    emit dialogRequested(id, dialog);
    return id;
}

void Prompts::answer(int id, const QVariant& value)
{
    close(id, value);
}

void Prompts::dismiss(int id)
{
    close(id, std::nullopt);
}

bool Prompts::dismissTop()
{
    if (m_open.empty()) {
        return false;
    }
    dismiss(m_open.rbegin()->first);
    return true;
}

void Prompts::close(int id, std::optional<QVariant> answer)
{
    auto it = m_open.find(id);
    if (it == m_open.end()) {
        return;
    }
    auto promise = std::move(it->second.promise);
    m_open.erase(it);
    emit dialogClosed(id);
    if (promise) {
        promise->addResult(std::move(answer));
        promise->finish();
    }
}

void Prompts::showSnackBar(const QString& text)
{
    emit snackBarRequested(text);
}

void Prompts::showToast(const QString& text)
{
    emit toastRequested(text);
}

void Prompts::showBusy(const QString& text)
{
    ++m_busyCount;
    m_busyText = text;
    emit busyChanged();
}

void Prompts::hideBusy()
{
    if (m_busyCount == 0) {
        return;
    }
    --m_busyCount;
    emit busyChanged();
}

} // namespace vandrel

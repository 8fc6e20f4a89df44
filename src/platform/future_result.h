#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>

#include <utility>

namespace vandrel {

// Awaits `future` and yields its first result, or `fallback` when it finished with none (a request
// the platform interrupted, a cancelled one). Awaiting the future itself would read the missing
// result.
template <typename T> QCoro::Task<T> resultOr(QFuture<T> future, T fallback)
{
    co_await QFuture<void>(future);
    co_return future.resultCount() > 0 ? future.result() : std::move(fallback);
}

} // namespace vandrel

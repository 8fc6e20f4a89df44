#include "platform/system_back.h"

namespace vandrel {

AndroidBackEvent androidBackEvent(int sdk, int targetSdk, std::optional<bool> manifestOptIn)
{
    if (sdk < backDispatcherSdk) {
        return AndroidBackEvent::Key;
    }
    const bool byDefault = sdk >= backDispatcherDefaultSdk && targetSdk >= backDispatcherDefaultSdk;
    return manifestOptIn.value_or(byDefault) ? AndroidBackEvent::Dispatcher : AndroidBackEvent::Key;
}

} // namespace vandrel

#pragma once

#include <optional>

namespace vandrel {

// How the system's Back (the button, the edge swipe) reaches an Android app.
enum class AndroidBackEvent {
    Key,        // KEYCODE_BACK, which Qt hands on as Qt::Key_Back
    Dispatcher, // an OnBackInvokedCallback that the app registered; no key arrives
};

// Android 13: the OnBackInvokedCallback API, used where the app's manifest opts in.
constexpr int backDispatcherSdk = 33;
// Android 16: the API is used by default in apps that target it.
constexpr int backDispatcherDefaultSdk = 36;

// Which one arrives on a device at `sdk` in an app that targets `targetSdk`, where the manifest's
// android:enableOnBackInvokedCallback is `manifestOptIn` (nothing when it does not say). Qt's
// manifest template says "false", which Android 16 still honours but announces as temporary.
// Android never sends both for one Back, and it ignores callbacks registered where it sends the
// key, so the app registers one from Android 13 on whatever this answers: Back keeps working the
// day the opt-out stops counting.
AndroidBackEvent androidBackEvent(int sdk, int targetSdk, std::optional<bool> manifestOptIn);

} // namespace vandrel

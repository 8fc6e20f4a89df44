package org.tarnwick.vandrel;

import android.annotation.TargetApi;
import android.app.Activity;
import android.window.OnBackInvokedCallback;
import android.window.OnBackInvokedDispatcher;

// Hands the system's Back to the app where Android no longer sends the Back key for it (Android 16
// in an app that targets it, once the manifest's opt-out no longer counts, or a manifest that opts
// in): without a callback, Android would close the app from every page. Registered from Android 13
// on; where Android still sends the key, it ignores the callback.
@TargetApi(33)
public final class BackCallback implements OnBackInvokedCallback
{
    // Implemented in the app's native library (android_services.cpp); it runs the app's back
    // action on Qt's thread.
    private static native void backInvoked();

    @Override
    public void onBackInvoked()
    {
        backInvoked();
    }

    // Called on Android's main thread.
    public static void register(Activity activity)
    {
        activity.getOnBackInvokedDispatcher().registerOnBackInvokedCallback(
                OnBackInvokedDispatcher.PRIORITY_DEFAULT, new BackCallback());
    }
}

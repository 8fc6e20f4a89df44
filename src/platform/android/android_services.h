#pragma once

// Android implementations of the platform services. Compiled only for Android (see
// src/CMakeLists.txt), against a current Qt for Android (6.10 or later), through its public JNI
// and native interface API alone.

#include "platform/platform_services.h"

namespace vandrel {

// The device's API level (android.os.Build.VERSION.SDK_INT).
class AndroidDeviceInfo final : public DeviceInfo {
public:
    QCoro::Task<int> sdkLevel() override;
};

// requestAndroidAccess() on the device: runtime permissions in one system dialog, all-files access
// in the settings screen, each read back once the app is active again.
class AndroidPermissionService final : public PermissionService {
public:
    QCoro::Task<PermissionStatus> request(Permission permission) override;
};

// Activity.moveTaskToBack: the app keeps its pages and comes back to them when reopened.
class AndroidTaskSwitcher final : public TaskSwitcher {
public:
    void moveTaskToBack() override;
};

// Registers org.tarnwick.vandrel.BackCallback from Android 13 on, which runs the action on Qt's
// thread whenever Android hands Back to it rather than sending the Back key.
class AndroidSystemBack final : public SystemBack {
public:
    void deliverTo(std::function<void()> action) override;
};

// Reads the window insets from the activity's decor view. Where the bars are drawn over the app
// (every app that targets Android 15 or later, on Android 15 and later), it also makes their icons
// dark, to be seen on the pages' white.
class AndroidSystemBars final : public SystemBars {
public:
    QCoro::Task<std::optional<QMarginsF>> frameMargins(QWindow& window) override;
};

class AndroidUrlLauncher final : public UrlLauncher {
public:
    QCoro::Task<bool> canOpen(const QUrl& url) override;
    QCoro::Task<bool> open(const QUrl& url) override;
};

// Hands a found file to the app chosen for its type: an ACTION_VIEW intent with a content URI of
// the app's file provider (android/res/xml/shared_files.xml), readable by that app alone.
class AndroidFileOpener final : public FileOpener {
public:
    QCoro::Task<bool> open(const std::filesystem::path& file) override;
};

} // namespace vandrel

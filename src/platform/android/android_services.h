#pragma once

// Android implementations of the platform services. Compiled only for Android (see
// src/CMakeLists.txt); they need Qt for Android 6.4+ and link Qt6::CorePrivate.

#include "platform/platform_services.h"

namespace vandrel {

// android.os.Build.VERSION.SDK_INT
class AndroidDeviceInfo final : public DeviceInfo {
public:
    QCoro::Task<int> sdkLevel() override;
};

// `storage` is the runtime READ/WRITE_EXTERNAL_STORAGE pair; `manageExternalStorage` is the
// all-files access that Android 11+ grants only in its settings screen, so that request opens
// the screen and reports what Environment.isExternalStorageManager() says once the app is
// active again.
class AndroidPermissionService final : public PermissionService {
public:
    QCoro::Task<PermissionStatus> request(Permission permission) override;
};

// Activity.moveTaskToBack: the app keeps its pages and comes back to them when reopened.
class AndroidTaskSwitcher final : public TaskSwitcher {
public:
    void moveTaskToBack() override;
};

class AndroidUrlLauncher final : public UrlLauncher {
public:
    QCoro::Task<bool> canOpen(const QUrl& url) override;
    QCoro::Task<bool> open(const QUrl& url) override;
};

} // namespace vandrel

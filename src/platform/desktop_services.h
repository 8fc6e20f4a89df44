#pragma once

#include "platform/platform_services.h"

#include <QSettings>

namespace vandrel {

// Desktop systems have no runtime permissions: every request is granted.
class DesktopPermissionService final : public PermissionService {
public:
    QCoro::Task<PermissionStatus> request(Permission) override;
};

class DesktopDeviceInfo final : public DeviceInfo {
public:
    QCoro::Task<int> sdkLevel() override;
};

class DesktopUrlLauncher final : public UrlLauncher {
public:
    QCoro::Task<bool> canOpen(const QUrl& url) override;
    QCoro::Task<bool> open(const QUrl& url) override;
};

// The system's default app through Qt's URL handling (the shell's default on Windows).
class DesktopFileOpener final : public FileOpener {
public:
    QCoro::Task<bool> open(const std::filesystem::path& file) override;
};

class SettingsPreferenceStore final : public PreferenceStore {
public:
    SettingsPreferenceStore();
    std::optional<QString> read(const QString& key) override;
    void write(const QString& key, const QString& value) override;

private:
    QSettings m_settings;
};

} // namespace vandrel

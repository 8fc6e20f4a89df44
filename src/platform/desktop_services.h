#pragma once

#include "platform/platform_services.h"

#include <QSettings>

#include <memory>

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

class SettingsPreferenceStore final : public PreferenceStore {
public:
    SettingsPreferenceStore();
    std::optional<QString> read(const QString& key) override;
    void write(const QString& key, const QString& value) override;

private:
    QSettings m_settings;
};

// Owns the services of the system the app runs on.
class NativePlatform {
public:
    NativePlatform();
    ~NativePlatform();
    PlatformServices& services() { return m_services; }

private:
    std::unique_ptr<DeviceInfo> m_deviceInfo;
    std::unique_ptr<PermissionService> m_permissions;
    std::unique_ptr<UrlLauncher> m_urls;
    std::unique_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<TaskSwitcher> m_taskSwitcher;
    std::unique_ptr<SystemBars> m_systemBars;
    PlatformServices m_services;
};

} // namespace vandrel

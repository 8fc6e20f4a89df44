#pragma once

#include "platform/platform_services.h"

#include <memory>

namespace vandrel {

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
    std::unique_ptr<FileOpener> m_files;
    std::unique_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<TaskSwitcher> m_taskSwitcher;
    std::unique_ptr<SystemBars> m_systemBars;
    std::unique_ptr<SystemBack> m_systemBack;
    PlatformServices m_services;
};

} // namespace vandrel

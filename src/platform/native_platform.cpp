#include "platform/native_platform.h"

#include "platform/desktop_services.h"

#include <QLocale>

#ifdef Q_OS_ANDROID
#include "platform/android/android_services.h"
#endif

namespace vandrel {

NativePlatform::NativePlatform()
{
#ifdef Q_OS_ANDROID
    m_deviceInfo = std::make_unique<AndroidDeviceInfo>();
    m_permissions = std::make_unique<AndroidPermissionService>();
    m_urls = std::make_unique<AndroidUrlLauncher>();
    m_files = std::make_unique<AndroidFileOpener>();
    m_taskSwitcher = std::make_unique<AndroidTaskSwitcher>();
    m_systemBars = std::make_unique<AndroidSystemBars>();
    m_systemBack = std::make_unique<AndroidSystemBack>();
#else
    m_deviceInfo = std::make_unique<DesktopDeviceInfo>();
    m_permissions = std::make_unique<DesktopPermissionService>();
    m_urls = std::make_unique<DesktopUrlLauncher>();
    m_files = std::make_unique<DesktopFileOpener>();
#endif
    m_preferences = std::make_unique<SettingsPreferenceStore>();
    m_services.os = detectOsKind();
    m_services.deviceInfo = m_deviceInfo.get();
    m_services.permissions = m_permissions.get();
    m_services.urls = m_urls.get();
    m_services.files = m_files.get();
    m_services.preferences = m_preferences.get();
    m_services.taskSwitcher = m_taskSwitcher.get();
    m_services.systemBars = m_systemBars.get();
    m_services.systemBack = m_systemBack.get();
    m_services.deviceLocaleName = QLocale::system().name();
}

NativePlatform::~NativePlatform() = default;

} // namespace vandrel

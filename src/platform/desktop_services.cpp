#include "platform/desktop_services.h"

#include <QDesktopServices>
#include <QLocale>

#ifdef Q_OS_ANDROID
#include "platform/android/android_services.h"
#endif

namespace vandrel {

QCoro::Task<PermissionStatus> DesktopPermissionService::request(Permission)
{
    co_return PermissionStatus::Granted;
}

QCoro::Task<int> DesktopDeviceInfo::sdkLevel()
{
    co_return 0;
}

QCoro::Task<bool> DesktopUrlLauncher::canOpen(const QUrl& url)
{
    // Web links always have a handler on a desktop; app links (instagram://) usually do not.
    const QString scheme = url.scheme();
    co_return url.isValid() &&
        (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QCoro::Task<bool> DesktopUrlLauncher::open(const QUrl& url)
{
    co_return QDesktopServices::openUrl(url);
}

SettingsPreferenceStore::SettingsPreferenceStore() = default;

std::optional<QString> SettingsPreferenceStore::read(const QString& key)
{
    const QVariant value = m_settings.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void SettingsPreferenceStore::write(const QString& key, const QString& value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
}

NativePlatform::NativePlatform()
{
#ifdef Q_OS_ANDROID
    m_deviceInfo = std::make_unique<AndroidDeviceInfo>();
    m_permissions = std::make_unique<AndroidPermissionService>();
    m_urls = std::make_unique<AndroidUrlLauncher>();
    m_taskSwitcher = std::make_unique<AndroidTaskSwitcher>();
    m_systemBars = std::make_unique<AndroidSystemBars>();
#else
    m_deviceInfo = std::make_unique<DesktopDeviceInfo>();
    m_permissions = std::make_unique<DesktopPermissionService>();
    m_urls = std::make_unique<DesktopUrlLauncher>();
#endif
    m_preferences = std::make_unique<SettingsPreferenceStore>();
    m_services.os = detectOsKind();
    m_services.deviceInfo = m_deviceInfo.get();
    m_services.permissions = m_permissions.get();
    m_services.urls = m_urls.get();
    m_services.preferences = m_preferences.get();
    m_services.taskSwitcher = m_taskSwitcher.get();
    m_services.systemBars = m_systemBars.get();
    m_services.deviceLocaleName = QLocale::system().name();
}

NativePlatform::~NativePlatform() = default;

} // namespace vandrel

#include "platform/desktop_services.h"

#include <QDesktopServices>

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

} // namespace vandrel

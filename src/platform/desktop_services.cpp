#include "platform/desktop_services.h"

#include "app/path_text.h"
#include "platform/file_opening.h"

#include <QDesktopServices>

#ifdef Q_OS_WIN
#include "search/entry_status.h"

#include <windows.h>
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

#ifdef Q_OS_WIN
namespace {

// The 8.3 form of a long path, or nothing where the volume keeps no short names.
std::wstring shortPathOf(const std::wstring& path)
{
    const std::wstring extended = detail::extendedLengthPath(path);
    const DWORD needed = ::GetShortPathNameW(extended.c_str(), nullptr, 0);
    if (needed == 0) {
        return {};
    }
    std::wstring shortened(needed, L'\0');
    const DWORD written = ::GetShortPathNameW(extended.c_str(), shortened.data(), needed);
    if (written == 0 || written >= needed) {
        return {};
    }
    shortened.resize(written);
    // The shell takes the plain form: drop the prefix that only the long form needed.
    constexpr std::wstring_view prefix = L"\\\\?\\";
    constexpr std::wstring_view uncPrefix = L"\\\\?\\UNC\\";
    if (shortened.starts_with(uncPrefix)) {
        return L"\\\\" + shortened.substr(uncPrefix.size());
    }
    if (shortened.starts_with(prefix)) {
        return shortened.substr(prefix.size());
    }
    return shortened;
}

} // namespace
#endif

QCoro::Task<bool> DesktopFileOpener::open(const std::filesystem::path& file)
{
#ifdef Q_OS_WIN
    const std::filesystem::path shellPath = shellOpenPath(file.native(), shortPathOf);
#else
    const std::filesystem::path& shellPath = file;
#endif
    co_return QDesktopServices::openUrl(QUrl::fromLocalFile(displayText(shellPath)));
}

SettingsPreferenceStore::SettingsPreferenceStore() = default;

std::optional<QString> SettingsPreferenceStore::read(const QString& key)
{
    const QVariant value = m_settings.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

void SettingsPreferenceStore::write(const QString& key, const QString& value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
}

} // namespace vandrel

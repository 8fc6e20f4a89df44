#pragma once

#include <QCoroTask>
#include <QMarginsF>
#include <QString>
#include <QUrl>

#include "search/offline_files.h"

#include <filesystem>
#include <functional>
#include <optional>

class QWindow;

namespace vandrel {

enum class OsKind { Android, Windows, Other };

// The kind of system this run is on, from the operating-system name; asked once, then remembered.
OsKind detectOsKind();
OsKind osKindFromName(const QString& productType);

enum class Permission { Storage, ManageExternalStorage };
enum class PermissionStatus { Granted, Denied, Restricted, Limited, PermanentlyDenied };

// Each service answers asynchronously on the UI thread's event loop.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // The Android API level; 0 where the system is not Android.
    virtual QCoro::Task<int> sdkLevel() = 0;
};

class PermissionService {
public:
    virtual ~PermissionService() = default;
    // One permission per request; a request that yields no status answers Denied.
    virtual QCoro::Task<PermissionStatus> request(Permission) = 0;
};

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual QCoro::Task<bool> canOpen(const QUrl& url) = 0;
    virtual QCoro::Task<bool> open(const QUrl& url) = 0;
};

// Opens a found file in the app the system chooses for its type. Only an explicit request of the
// user's calls it: on Windows, opening a file whose data is in the cloud downloads it.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // False when nothing on the system opens the file.
    virtual QCoro::Task<bool> open(const std::filesystem::path& file) = 0;
};

// Sends the whole app to the background, as Android does when Back is pressed on an app's first
// screen. Desktop systems have no such gesture and leave it unset.
class TaskSwitcher {
public:
    virtual ~TaskSwitcher() = default;
    virtual void moveTaskToBack() = 0;
};

// The system's Back where it reaches the app as a call rather than as the Back key (Android 13 and
// later, see androidBackEvent()). Null where Back is only ever a key.
class SystemBack {
public:
    virtual ~SystemBack() = default;
    // From now on each Back runs `action` once, on the UI thread; an empty one ends that.
    virtual void deliverTo(std::function<void()> action) = 0;
};

// What the system draws over the app's window: status and navigation bars, a display cutout.
class SystemBars {
public:
    virtual ~SystemBars() = default;
    // The margins, in logical pixels, that keep the frame's content in `window` clear of them now;
    // nothing while the system cannot tell yet (its view is not attached to its window).
    virtual QCoro::Task<std::optional<QMarginsF>> frameMargins(QWindow& window) = 0;
};

// Text values by key; the app stores only the chosen language under "locale".
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual void write(const QString& key, const QString& value) = 0;
};

// Everything the screens ask of the platform, in one place so tests can swap it whole.
struct PlatformServices {
    OsKind os = OsKind::Other;
    DeviceInfo* deviceInfo = nullptr;
    PermissionService* permissions = nullptr;
    UrlLauncher* urls = nullptr;
    FileOpener* files = nullptr;
    PreferenceStore* preferences = nullptr;
    TaskSwitcher* taskSwitcher = nullptr; // null where the system has none
    SystemBars* systemBars = nullptr;     // null where nothing covers the window (desktops)
    SystemBack* systemBack = nullptr;     // null where Back is only ever a key
    QString
        deviceLocaleName; // canonical: language, then optional script and country, joined by "_"
    // The attributes of a found file, read without touching its data (whether it is in the cloud).
    AttributeReader fileAttributes = &systemAttributes;

    bool isAndroid() const { return os == OsKind::Android; }
    bool isWindows() const { return os == OsKind::Windows; }
};

} // namespace vandrel

#pragma once

#include "platform/platform_services.h"

#include <QStringList>

namespace vandrel {

// What one request of the permission service asks Android for, by the device's API level.
struct AndroidAccessRequest {
    // Runtime permissions, asked for together in one system dialog.
    QStringList runtimePermissions;
    // Of those, the one that Android grants in place of `pickedMediaReplaces` when the user lets
    // the app see only photos and videos picked one by one (Android 14 and later): an answer of
    // its own, "limited".
    QString partialMediaPermission;
    QStringList pickedMediaReplaces;
    // All-files access, which Android grants only in its settings screen (from Android 11).
    bool allFilesAccessScreen = false;
    // Held all-files access already includes this access, so no dialog is needed.
    bool allFilesAccessSuffices = false;

    bool operator==(const AndroidAccessRequest&) const = default;
};

// `storage` is ordinary access to shared storage as each level defines it: the read permission
// (with the write one before Android 11) up to Android 12L, and the three media permissions from
// Android 13, where the read permission is refused to an app that targets 33 or later.
// `manageExternalStorage` is all-files access, which before Android 11 is the storage permission.
AndroidAccessRequest androidAccessFor(Permission permission, int sdk);

// The status of a runtime request from the permissions that Android holds granted after it:
// granted only when every permission asked for is, except the partial media one.
PermissionStatus androidAccessStatus(const AndroidAccessRequest& access,
                                     const QStringList& granted);

// What the permission service needs from Android. The flow over it runs on every system, so that
// tests can drive it with a fake.
class AndroidAccessSystem {
public:
    virtual ~AndroidAccessSystem() = default;
    virtual int sdkLevel() = 0;
    // Environment.isExternalStorageManager(); false before Android 11.
    virtual bool holdsAllFilesAccess() = 0;
    // Asks for `permissions` in one system dialog (Android shows none for those already granted
    // or refused for good) and yields those granted once the user has answered.
    virtual QCoro::Task<QStringList> requestRuntime(QStringList permissions) = 0;
    // Shows the all-files access screen and yields when the user is back in the app; false when
    // the device has no such screen.
    virtual QCoro::Task<bool> showAllFilesAccessScreen() = 0;
};

// One request of the permission service on Android: no dialog where the access is already held.
QCoro::Task<PermissionStatus> requestAndroidAccess(Permission permission,
                                                   AndroidAccessSystem& system);

} // namespace vandrel

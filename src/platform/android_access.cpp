#include "platform/android_access.h"

#include "platform/storage_access_policy.h"

#include <algorithm>

namespace vandrel {

namespace {

// Android 13: shared media is read through one permission per kind.
constexpr int mediaPermissionsSdk = 33;
// Android 14: the user may let the app see only some photos and videos.
constexpr int partialMediaAccessSdk = 34;

const QString partialMediaPermission =
    QStringLiteral("android.permission.READ_MEDIA_VISUAL_USER_SELECTED");

const QStringList visualMediaPermissions{QStringLiteral("android.permission.READ_MEDIA_IMAGES"),
                                         QStringLiteral("android.permission.READ_MEDIA_VIDEO")};

QStringList storagePermissions(int sdk)
{
    if (sdk >= mediaPermissionsSdk) {
        return visualMediaPermissions +
               QStringList{QStringLiteral("android.permission.READ_MEDIA_AUDIO")};
    }
    QStringList permissions{QStringLiteral("android.permission.READ_EXTERNAL_STORAGE")};
    // From Android 11 the write permission grants nothing more.
    if (sdk < StorageAccessPolicy::allFilesAccessSdk) {
        permissions.append(QStringLiteral("android.permission.WRITE_EXTERNAL_STORAGE"));
    }
    return permissions;
}

} // namespace

AndroidAccessRequest androidAccessFor(Permission permission, int sdk)
{
    const bool allFilesAccessExists = sdk >= StorageAccessPolicy::allFilesAccessSdk;
    if (permission == Permission::ManageExternalStorage && allFilesAccessExists) {
        return {.allFilesAccessScreen = true, .allFilesAccessSuffices = true};
    }
    AndroidAccessRequest access{.runtimePermissions = storagePermissions(sdk),
                                .allFilesAccessSuffices = allFilesAccessExists};
    // Asked for with the others, so that Android offers the choice of photos as an answer
    // instead of granting all of them for the session and asking again at the next start.
    if (sdk >= partialMediaAccessSdk) {
        access.runtimePermissions.append(partialMediaPermission);
        access.partialMediaPermission = partialMediaPermission;
        access.pickedMediaReplaces = visualMediaPermissions;
    }
    return access;
}

PermissionStatus androidAccessStatus(const AndroidAccessRequest& access, const QStringList& granted)
{
    const auto allGranted = [&granted](const QStringList& permissions, const QString& except) {
        return std::all_of(permissions.begin(), permissions.end(), [&](const QString& permission) {
            return permission == except || granted.contains(permission);
        });
    };
    if (allGranted(access.runtimePermissions, access.partialMediaPermission)) {
        return PermissionStatus::Granted;
    }
    const bool pickedMedia = !access.partialMediaPermission.isEmpty() &&
                             granted.contains(access.partialMediaPermission) &&
                             !allGranted(access.pickedMediaReplaces, {});
    return pickedMedia ? PermissionStatus::Limited : PermissionStatus::Denied;
}

QCoro::Task<PermissionStatus> requestAndroidAccess(Permission permission,
                                                   AndroidAccessSystem& system)
{
    const AndroidAccessRequest access = androidAccessFor(permission, system.sdkLevel());
    if (access.allFilesAccessSuffices && system.holdsAllFilesAccess()) {
        co_return PermissionStatus::Granted;
    }
    if (access.allFilesAccessScreen) {
        if (!co_await system.showAllFilesAccessScreen()) {
            co_return PermissionStatus::Denied;
        }
        co_return system.holdsAllFilesAccess() ? PermissionStatus::Granted
                                               : PermissionStatus::Denied;
    }
    const QStringList granted = co_await system.requestRuntime(access.runtimePermissions);
    co_return androidAccessStatus(access, granted);
}

} // namespace vandrel

#include "platform/android_access.h"

#include "platform/storage_access_policy.h"

namespace vandrel {

namespace {

// Android 13: shared media is read through one permission per kind.
constexpr int mediaPermissionsSdk = 33;

QStringList storagePermissions(int sdk)
{
    if (sdk >= mediaPermissionsSdk) {
        return {QStringLiteral("android.permission.READ_MEDIA_IMAGES"),
                QStringLiteral("android.permission.READ_MEDIA_VIDEO"),
                QStringLiteral("android.permission.READ_MEDIA_AUDIO")};
    }
    QStringList permissions{QStringLiteral("android.permission.READ_EXTERNAL_STORAGE")};
    // From Android 11 the write permission grants nothing more.
    if (sdk < StorageAccessPolicy::allFilesAccessSdk)
        permissions.append(QStringLiteral("android.permission.WRITE_EXTERNAL_STORAGE"));
    return permissions;
}

} // namespace

AndroidAccessRequest androidAccessFor(Permission permission, int sdk)
{
    if (permission == Permission::ManageExternalStorage &&
        sdk >= StorageAccessPolicy::allFilesAccessSdk)
        return {.allFilesAccessScreen = true};
    return {.runtimePermissions = storagePermissions(sdk)};
}

} // namespace vandrel

#pragma once

#include "platform/platform_services.h"

#include <QStringList>

namespace vandrel {

// What one request of the permission service asks Android for, by the device's API level.
struct AndroidAccessRequest {
    // Runtime permissions, asked one after the other; the request is granted when every one is.
    QStringList runtimePermissions;
    // All-files access, which Android grants only in its settings screen (from Android 11).
    bool allFilesAccessScreen = false;

    bool operator==(const AndroidAccessRequest&) const = default;
};

// `storage` is ordinary access to shared storage as each level defines it: the read permission
// (with the write one before Android 11) up to Android 12L, and the three media permissions from
// Android 13, where the read permission is refused to an app that targets 33 or later.
// `manageExternalStorage` is all-files access, which before Android 11 is the storage permission.
AndroidAccessRequest androidAccessFor(Permission permission, int sdk);

} // namespace vandrel

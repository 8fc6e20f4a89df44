#pragma once

#include "platform/platform_services.h"

namespace vandrel {

// Which storage permission each flow asks for on Android, by the device's API level (0 off
// Android), and when a refusal stops the flow. The three flows use different marks on purpose; they
// all live here so that they can be compared at a glance.
class StorageAccessPolicy {
public:
    // Android 11: scoped storage starts, and all-files access becomes the only way to reach files
    // other apps made.
    static constexpr int allFilesAccessSdk = 30;
    // The start button's request was written for Android 13 alone; every other level, newer
    // ones included, gets the plain storage request.
    static constexpr int startButtonAllFilesSdk = 33;
    // From Android 13 on the storage permission grants no documents or archives, so the searches
    // ask for all-files access alone above Android 12L.
    static constexpr int searchAllFilesAboveSdk = 32;

    static constexpr Permission forStartButton(int sdk)
    {
        return sdk == startButtonAllFilesSdk ? Permission::ManageExternalStorage
                                             : Permission::Storage;
    }
    // True when a search's all-files request alone decides, with no storage request after it.
    static constexpr bool searchAsksAllFilesOnly(int sdk) { return sdk > searchAllFilesAboveSdk; }
    static constexpr bool deletionAsksAllFiles(int sdk) { return sdk >= allFilesAccessSdk; }
    // Windows has no runtime storage permissions to refuse: the searches and the deletion go on
    // whatever the answer.
    static bool refusalStops(const PlatformServices& platform) { return !platform.isWindows(); }
};

} // namespace vandrel

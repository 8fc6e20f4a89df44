#include "platform/android/storage_volumes.h"

#include <QFile>
#include <QGuiApplication>
#include <QJniObject>

namespace vandrel {

namespace {

// StorageVolume.getDirectory() and getState() for every volume.
constexpr int kVolumeDirectorySdk = 30;

// Environment.MEDIA_MOUNTED: readable and writable. A card mounted read-only is left out, as
// nothing found on it could be deleted.
bool isMounted(const QJniObject& state)
{
    return state.isValid() && state.toString() == QLatin1String("mounted");
}

std::filesystem::path pathOf(const QJniObject& file)
{
    if (!file.isValid()) {
        return {};
    }
    const QJniObject text = file.callObjectMethod("getAbsolutePath", "()Ljava/lang/String;");
    if (!text.isValid()) {
        return {};
    }
    return std::filesystem::path(QFile::encodeName(text.toString()).toStdString());
}

StorageVolume primaryVolume()
{
    StorageVolume volume;
    volume.primary = true;
    volume.directory = pathOf(QJniObject::callStaticObjectMethod(
        "android/os/Environment", "getExternalStorageDirectory", "()Ljava/io/File;"));
    volume.mounted = isMounted(QJniObject::callStaticObjectMethod(
        "android/os/Environment", "getExternalStorageState", "()Ljava/lang/String;"));
    return volume;
}

// The volumes other than the primary one, as StorageManager lists them for this user. QJniObject
// clears a Java exception after each call (a volume removed while it is asked about), which then
// gives an empty or false value.
std::vector<StorageVolume> otherVolumes()
{
    std::vector<StorageVolume> volumes;
    if (QJniObject::getStaticField<jint>("android/os/Build$VERSION", "SDK_INT") <
        kVolumeDirectorySdk) {
        return volumes;
    }
    const QJniObject context = QNativeInterface::QAndroidApplication::context();
    const QJniObject manager =
        context.callObjectMethod("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                                 QJniObject::fromString(QStringLiteral("storage")).object());
    if (!manager.isValid()) {
        return volumes;
    }
    const QJniObject list = manager.callObjectMethod("getStorageVolumes", "()Ljava/util/List;");
    const jint count = list.isValid() ? list.callMethod<jint>("size") : 0;
    for (jint i = 0; i < count; ++i) {
        const QJniObject item = list.callObjectMethod("get", "(I)Ljava/lang/Object;", i);
        if (!item.isValid() || item.callMethod<jboolean>("isPrimary")) {
            continue;
        }
        StorageVolume volume;
        volume.removable = item.callMethod<jboolean>("isRemovable");
        volume.mounted = isMounted(item.callObjectMethod("getState", "()Ljava/lang/String;"));
        volume.directory = pathOf(item.callObjectMethod("getDirectory", "()Ljava/io/File;"));
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

} // namespace

std::vector<StorageVolume> androidStorageVolumes()
{
    std::vector<StorageVolume> volumes{primaryVolume()};
    const auto others = otherVolumes();
    volumes.insert(volumes.end(), others.begin(), others.end());
    return volumes;
}

} // namespace vandrel

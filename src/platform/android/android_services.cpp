#include "platform/android/android_services.h"
#include "platform/storage_access_policy.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJniObject>
#include <QtCore/private/qandroidextras_p.h>

namespace vandrel {

namespace {

int sdkInt()
{
    return QJniObject::getStaticField<jint>("android/os/Build$VERSION", "SDK_INT");
}

bool isExternalStorageManager()
{
    if (sdkInt() < StorageAccessPolicy::allFilesAccessSdk)
        return false;
    return QJniObject::callStaticMethod<jboolean>("android/os/Environment",
                                                  "isExternalStorageManager");
}

PermissionStatus fromResult(QtAndroidPrivate::PermissionResult result)
{
    // Android reports only granted or not; a request with no answer counts as denied.
    return result == QtAndroidPrivate::Authorized ? PermissionStatus::Granted
                                                  : PermissionStatus::Denied;
}

QCoro::Task<PermissionStatus> requestRuntime(const QString& permission)
{
    const auto result = co_await QtAndroidPrivate::requestPermission(permission);
    co_return fromResult(result);
}

void openAllFilesAccessSettings()
{
    const QJniObject context = QNativeInterface::QAndroidApplication::context();
    const QJniObject packageName =
        context.callObjectMethod("getPackageName", "()Ljava/lang/String;");
    const QJniObject uri = QJniObject::callStaticObjectMethod(
        "android/net/Uri", "parse", "(Ljava/lang/String;)Landroid/net/Uri;",
        QJniObject::fromString(QStringLiteral("package:") + packageName.toString()).object());
    const QJniObject action = QJniObject::fromString(
        QStringLiteral("android.settings.MANAGE_APP_ALL_FILES_ACCESS_PERMISSION"));
    QJniObject intent("android/content/Intent", "(Ljava/lang/String;Landroid/net/Uri;)V",
                      action.object<jstring>(), uri.object());
    QtAndroidPrivate::startActivity(intent, 0);
}

} // namespace

QCoro::Task<int> AndroidDeviceInfo::sdkLevel()
{
    co_return sdkInt();
}

QCoro::Task<PermissionStatus> AndroidPermissionService::request(Permission permission)
{
    if (permission == Permission::Storage) {
        const PermissionStatus read =
            co_await requestRuntime(QStringLiteral("android.permission.READ_EXTERNAL_STORAGE"));
        if (read != PermissionStatus::Granted || sdkInt() >= StorageAccessPolicy::allFilesAccessSdk)
            co_return read; // WRITE_EXTERNAL_STORAGE no longer grants anything from Android 11
        co_return co_await requestRuntime(
            QStringLiteral("android.permission.WRITE_EXTERNAL_STORAGE"));
    }
    if (sdkInt() < StorageAccessPolicy::allFilesAccessSdk) // before Android 11 the runtime
                                                           // permission is all there is
        co_return co_await request(Permission::Storage);
    if (isExternalStorageManager())
        co_return PermissionStatus::Granted;
    openAllFilesAccessSettings();
    // The user answers in the system settings: wait until the app has left for that screen and
    // is active again (or the screen never showed), then ask what was decided.
    bool left = false;
    for (int idle = 0; idle < 5;) {
        co_await qCoro(qGuiApp, &QGuiApplication::applicationStateChanged, std::chrono::seconds(1));
        const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        if (!active)
            left = true;
        else if (left)
            break;
        else
            ++idle;
    }
    co_return isExternalStorageManager() ? PermissionStatus::Granted : PermissionStatus::Denied;
}

QCoro::Task<bool> AndroidUrlLauncher::canOpen(const QUrl& url)
{
    // Asks the package manager whether any activity handles ACTION_VIEW for the link.
    const QJniObject context = QNativeInterface::QAndroidApplication::context();
    const QJniObject uri = QJniObject::callStaticObjectMethod(
        "android/net/Uri", "parse", "(Ljava/lang/String;)Landroid/net/Uri;",
        QJniObject::fromString(url.toString()).object());
    const QJniObject action = QJniObject::fromString(QStringLiteral("android.intent.action.VIEW"));
    QJniObject intent("android/content/Intent", "(Ljava/lang/String;Landroid/net/Uri;)V",
                      action.object<jstring>(), uri.object());
    const QJniObject packageManager =
        context.callObjectMethod("getPackageManager", "()Landroid/content/pm/PackageManager;");
    const QJniObject handler = intent.callObjectMethod(
        "resolveActivity", "(Landroid/content/pm/PackageManager;)Landroid/content/ComponentName;",
        packageManager.object());
    co_return handler.isValid();
}

QCoro::Task<bool> AndroidUrlLauncher::open(const QUrl& url)
{
    co_return QDesktopServices::openUrl(url);
}

void AndroidTaskSwitcher::moveTaskToBack()
{
    const QJniObject activity = QNativeInterface::QAndroidApplication::context();
    activity.callMethod<jboolean>("moveTaskToBack", "(Z)Z", jboolean(true));
}

} // namespace vandrel

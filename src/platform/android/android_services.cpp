#include "platform/android/android_services.h"

#include "app/path_text.h"
#include "platform/android_access.h"
#include "platform/file_opening.h"
#include "platform/future_result.h"
#include "platform/storage_access_policy.h"
#include "platform/system_back.h"
#include "platform/system_bars.h"

#include <QCoroSignal>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJniEnvironment>
#include <QJniObject>
#include <QWindow>

namespace vandrel {

namespace {

using QNativeInterface::QAndroidApplication;

bool isExternalStorageManager()
{
    if (QAndroidApplication::sdkVersion() < StorageAccessPolicy::allFilesAccessSdk) {
        return false;
    }
    return QJniObject::callStaticMethod<jboolean>("android/os/Environment",
                                                  "isExternalStorageManager");
}

bool isGranted(const QString& permission)
{
    constexpr jint permissionGranted = 0; // PackageManager.PERMISSION_GRANTED
    const QJniObject context = QAndroidApplication::context();
    return context.callMethod<jint>("checkSelfPermission", "(Ljava/lang/String;)I",
                                    QJniObject::fromString(permission).object<jstring>()) ==
           permissionGranted;
}

QStringList grantedOf(const QStringList& permissions)
{
    QStringList granted;
    for (const QString& permission : permissions) {
        if (isGranted(permission)) {
            granted.append(permission);
        }
    }
    return granted;
}

// Activity.requestPermissions with every permission in one dialog; runs on Android's main thread.
void askInOneDialog(const QStringList& permissions)
{
    // Qt answers only the request codes it made itself and drops the rest, so the answer is read
    // back with checkSelfPermission once the user has returned to the app.
    constexpr jint requestCode = 0x7a4d;
    QJniEnvironment env;
    jobjectArray names =
        env->NewObjectArray(jsize(permissions.size()), env.findClass("java/lang/String"), nullptr);
    for (jsize i = 0; i < jsize(permissions.size()); ++i) {
        env->SetObjectArrayElement(names, i,
                                   QJniObject::fromString(permissions.at(i)).object<jstring>());
    }
    const QJniObject activity = QAndroidApplication::context();
    activity.callMethod<void>("requestPermissions", "([Ljava/lang/String;I)V", names, requestCode);
    env->DeleteLocalRef(names);
}

// Waits until the app has left for a system screen or dialog and is active again, or until it has
// stayed active for `idleSeconds` (Android showed nothing).
QCoro::Task<> awaitReturnToApp(int idleSeconds)
{
    bool left = false;
    for (int idle = 0; idle < idleSeconds;) {
        co_await qCoro(qGuiApp, &QGuiApplication::applicationStateChanged, std::chrono::seconds(1));
        const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        if (!active) {
            left = true;
        } else if (left) {
            break;
        } else {
            ++idle;
        }
    }
}

QJniObject uriOf(const QString& text)
{
    return QJniObject::callStaticObjectMethod("android/net/Uri", "parse",
                                              "(Ljava/lang/String;)Landroid/net/Uri;",
                                              QJniObject::fromString(text).object<jstring>());
}

QJniObject intentFor(const QString& action)
{
    return QJniObject("android/content/Intent", "(Ljava/lang/String;)V",
                      QJniObject::fromString(action).object<jstring>());
}

QJniObject intentFor(const QString& action, const QJniObject& uri)
{
    return QJniObject("android/content/Intent", "(Ljava/lang/String;Landroid/net/Uri;)V",
                      QJniObject::fromString(action).object<jstring>(), uri.object());
}

// Whether some activity on the device handles `intent`.
bool resolves(const QJniObject& intent)
{
    const QJniObject context = QAndroidApplication::context();
    const QJniObject packageManager =
        context.callObjectMethod("getPackageManager", "()Landroid/content/pm/PackageManager;");
    return intent
        .callObjectMethod("resolveActivity",
                          "(Landroid/content/pm/PackageManager;)Landroid/content/ComponentName;",
                          packageManager.object())
        .isValid();
}

// Opens the all-files access screen for this app, or the list of all apps where a device has no
// screen for one app; false when it has neither.
bool openAllFilesAccessSettings()
{
    const QJniObject context = QAndroidApplication::context();
    const QString packageName =
        context.callObjectMethod("getPackageName", "()Ljava/lang/String;").toString();
    QJniObject intent =
        intentFor(QStringLiteral("android.settings.MANAGE_APP_ALL_FILES_ACCESS_PERMISSION"),
                  uriOf(QStringLiteral("package:") + packageName));
    if (!resolves(intent)) {
        intent = intentFor(QStringLiteral("android.settings.MANAGE_ALL_FILES_ACCESS_PERMISSION"));
    }
    if (!resolves(intent)) {
        return false;
    }
    // The context is the activity, so the screen opens in the app's task.
    context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", intent.object());
    return true;
}

class DeviceAccess final : public AndroidAccessSystem {
public:
    int sdkLevel() override { return QAndroidApplication::sdkVersion(); }
    bool holdsAllFilesAccess() override { return isExternalStorageManager(); }

    QCoro::Task<QStringList> requestRuntime(QStringList permissions) override
    {
        if (grantedOf(permissions).size() == permissions.size()) {
            co_return permissions;
        }
        co_await QAndroidApplication::runOnAndroidMainThread(
            [permissions] { askInOneDialog(permissions); });
        // The dialog pauses the activity; Android shows none for permissions refused for good.
        co_await awaitReturnToApp(2);
        co_return grantedOf(permissions);
    }

    QCoro::Task<bool> showAllFilesAccessScreen() override
    {
        if (!openAllFilesAccessSettings()) {
            co_return false;
        }
        // The user answers in the system settings, which may take a while to open.
        co_await awaitReturnToApp(5);
        co_return true;
    }
};

QMargins marginsOf(const QJniObject& insets)
{
    if (!insets.isValid()) {
        return {};
    }
    return {insets.getField<jint>("left"), insets.getField<jint>("top"),
            insets.getField<jint>("right"), insets.getField<jint>("bottom")};
}

// android.view.WindowInsets$Type: the insets of one kind (Android 11 and later).
QMargins insetsOfType(const QJniObject& insets, const char* type)
{
    const jint mask = QJniObject::callStaticMethod<jint>("android/view/WindowInsets$Type", type);
    return marginsOf(insets.callObjectMethod("getInsets", "(I)Landroid/graphics/Insets;", mask));
}

QMargins barsOf(const QJniObject& insets)
{
    if (QAndroidApplication::sdkVersion() >= 30) {
        return insetsOfType(insets, "systemBars");
    }
    return {insets.callMethod<jint>("getSystemWindowInsetLeft"),
            insets.callMethod<jint>("getSystemWindowInsetTop"),
            insets.callMethod<jint>("getSystemWindowInsetRight"),
            insets.callMethod<jint>("getSystemWindowInsetBottom")};
}

QMargins cutoutOf(const QJniObject& insets)
{
    if (QAndroidApplication::sdkVersion() >= 30) {
        return insetsOfType(insets, "displayCutout");
    }
    const QJniObject cutout =
        insets.callObjectMethod("getDisplayCutout", "()Landroid/view/DisplayCutout;");
    if (!cutout.isValid()) {
        return {};
    }
    return {cutout.callMethod<jint>("getSafeInsetLeft"), cutout.callMethod<jint>("getSafeInsetTop"),
            cutout.callMethod<jint>("getSafeInsetRight"),
            cutout.callMethod<jint>("getSafeInsetBottom")};
}

// Where a view lies in its window, in physical pixels.
QRect rectInWindow(const QJniObject& view)
{
    QJniEnvironment env;
    jintArray location = env->NewIntArray(2);
    view.callMethod<void>("getLocationInWindow", "([I)V", location);
    jint xy[2] = {0, 0};
    env->GetIntArrayRegion(location, 0, 2, xy);
    env->DeleteLocalRef(location);
    return {xy[0], xy[1], view.callMethod<jint>("getWidth"), view.callMethod<jint>("getHeight")};
}

// Bar icons dark, for the white pages under them (Android 11 and later).
void useDarkBarIcons(const QJniObject& window)
{
    constexpr jint lightStatusBars = 8;      // WindowInsetsController.APPEARANCE_LIGHT_STATUS_BARS
    constexpr jint lightNavigationBars = 16; // ...APPEARANCE_LIGHT_NAVIGATION_BARS
    const QJniObject controller =
        window.callObjectMethod("getInsetsController", "()Landroid/view/WindowInsetsController;");
    if (controller.isValid()) {
        controller.callMethod<void>("setSystemBarsAppearance", "(II)V",
                                    lightStatusBars | lightNavigationBars,
                                    lightStatusBars | lightNavigationBars);
    }
}

// Runs on Android's main thread, which owns the views. Twelve numbers: the activity window's size,
// where Qt's view starts in it, the bars' insets and the cutout's (left, top, right, bottom).
QVariant readDecorView()
{
    const QJniObject activity = QAndroidApplication::context();
    if (!activity.isValid()) {
        return {};
    }
    const QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
    const QJniObject decor = window.callObjectMethod("getDecorView", "()Landroid/view/View;");
    const QJniObject insets =
        decor.callObjectMethod("getRootWindowInsets", "()Landroid/view/WindowInsets;");
    const jint contentId = QJniObject::getStaticField<jint>("android/R$id", "content");
    const QJniObject content =
        activity.callObjectMethod("findViewById", "(I)Landroid/view/View;", contentId);
    if (!insets.isValid() || !content.isValid()) {
        return {}; // not attached to its window yet
    }
    const QRect view = rectInWindow(content);
    const QMargins bars = barsOf(insets);
    if (QAndroidApplication::sdkVersion() >= 30 && view.top() < bars.top()) {
        useDarkBarIcons(window);
    }
    const QMargins cutout = cutoutOf(insets);
    QVariantList numbers;
    for (const int number :
         {decor.callMethod<jint>("getWidth"), decor.callMethod<jint>("getHeight"), view.x(),
          view.y(), bars.left(), bars.top(), bars.right(), bars.bottom(), cutout.left(),
          cutout.top(), cutout.right(), cutout.bottom()}) {
        numbers.append(number);
    }
    return numbers;
}

constexpr char backCallbackClass[] = "org/tarnwick/vandrel/BackCallback";

// The action Back runs; set and called on Qt's thread only.
std::function<void()>& backAction()
{
    static std::function<void()> action;
    return action;
}

// BackCallback.backInvoked(), called on Android's main thread.
void backInvoked(JNIEnv*, jclass)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return; // the app is closing
    }
    QMetaObject::invokeMethod(
        app,
        [] {
            if (backAction()) {
                backAction()();
            }
        },
        Qt::QueuedConnection);
}

// Once per process: the callback's native method, then the callback itself on the activity.
bool registerBackCallback()
{
    if (QAndroidApplication::sdkVersion() < backDispatcherSdk) {
        return false;
    }
    const JNINativeMethod methods[] = {
        {"backInvoked", "()V", reinterpret_cast<void*>(backInvoked)}};
    QJniEnvironment env;
    if (!env.registerNativeMethods(backCallbackClass, methods, 1)) {
        return false;
    }
    static_cast<void>(QAndroidApplication::runOnAndroidMainThread([] {
        const QJniObject activity = QAndroidApplication::context();
        QJniObject::callStaticMethod<void>(backCallbackClass, "register",
                                           "(Landroid/app/Activity;)V", activity.object());
    }));
    return true;
}

} // namespace

void AndroidSystemBack::deliverTo(std::function<void()> action)
{
    backAction() = std::move(action);
    [[maybe_unused]] static const bool registered = registerBackCallback();
}

QCoro::Task<int> AndroidDeviceInfo::sdkLevel()
{
    co_return QAndroidApplication::sdkVersion();
}

QCoro::Task<PermissionStatus> AndroidPermissionService::request(Permission permission)
{
    DeviceAccess device;
    co_return co_await requestAndroidAccess(permission, device);
}

QCoro::Task<std::optional<QMarginsF>> AndroidSystemBars::frameMargins(QWindow& window)
{
    // Qt's window lies in Qt's view at its geometry, in logical pixels.
    const qreal ratio = window.devicePixelRatio();
    const QRect geometry = window.geometry();
    const QVariantList read =
        (co_await resultOr(QAndroidApplication::runOnAndroidMainThread(readDecorView), QVariant()))
            .toList();
    if (read.size() != 12) {
        co_return std::nullopt;
    }
    const auto at = [&read](int index) { return read.at(index).toInt(); };
    SystemBarsCover cover;
    cover.activityWindow = QSize(at(0), at(1));
    cover.appWindow =
        QRect(at(2) + qRound(geometry.x() * ratio), at(3) + qRound(geometry.y() * ratio),
              qRound(geometry.width() * ratio), qRound(geometry.height() * ratio));
    cover.bars = QMargins(at(4), at(5), at(6), at(7));
    cover.cutout = QMargins(at(8), at(9), at(10), at(11));
    co_return vandrel::frameMargins(cover, ratio);
}

QCoro::Task<bool> AndroidUrlLauncher::canOpen(const QUrl& url)
{
    co_return resolves(
        intentFor(QStringLiteral("android.intent.action.VIEW"), uriOf(url.toString())));
}

QCoro::Task<bool> AndroidUrlLauncher::open(const QUrl& url)
{
    co_return QDesktopServices::openUrl(url);
}

namespace {

// The folders that android/res/xml/shared_files.xml shares, by the same names.
std::vector<SharedFolder> sharedFolders()
{
    const QJniObject primary = QJniObject::callStaticObjectMethod(
        "android/os/Environment", "getExternalStorageDirectory", "()Ljava/io/File;");
    std::vector<SharedFolder> folders{{storageVolumesName, "/storage"}};
    if (primary.isValid()) {
        const QString path =
            primary.callObjectMethod("getCanonicalPath", "()Ljava/lang/String;").toString();
        if (!path.isEmpty()) {
            folders.push_back({sharedStorageName, nativePath(path)});
        }
    }
    return folders;
}

// Starts `intent` from the app's context; false when no activity takes it. Called through JNI
// directly, since QJniObject clears the ActivityNotFoundException that says so.
bool startActivity(const QJniObject& intent)
{
    QJniEnvironment env;
    const QJniObject context = QAndroidApplication::context();
    jclass contextClass = env->GetObjectClass(context.object());
    const jmethodID start =
        env->GetMethodID(contextClass, "startActivity", "(Landroid/content/Intent;)V");
    env->DeleteLocalRef(contextClass);
    if (!start) {
        env.checkAndClearExceptions();
        return false;
    }
    env->CallVoidMethod(context.object(), start, intent.object());
    return !env.checkAndClearExceptions(QJniEnvironment::OutputMode::Silent);
}

} // namespace

QCoro::Task<bool> AndroidFileOpener::open(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(file, error);
    const QJniObject context = QAndroidApplication::context();
    const QString authority =
        context.callObjectMethod("getPackageName", "()Ljava/lang/String;").toString() +
        QStringLiteral(".qtprovider");
    const std::optional<ContentViewRequest> request =
        error ? std::nullopt : contentViewRequest(canonical, authority, sharedFolders());
    if (!request) {
        co_return false;
    }
    QJniObject intent = intentFor(QStringLiteral("android.intent.action.VIEW"));
    intent.callObjectMethod(
        "setDataAndType", "(Landroid/net/Uri;Ljava/lang/String;)Landroid/content/Intent;",
        uriOf(request->uri).object(), QJniObject::fromString(request->mimeType).object<jstring>());
    constexpr jint grantReadUriPermission = 0x00000001; // Intent.FLAG_GRANT_READ_URI_PERMISSION
    constexpr jint newTask = 0x10000000;                // Intent.FLAG_ACTIVITY_NEW_TASK
    intent.callObjectMethod("addFlags", "(I)Landroid/content/Intent;",
                            grantReadUriPermission | newTask);
    co_return startActivity(intent);
}

void AndroidTaskSwitcher::moveTaskToBack()
{
    const QJniObject activity = QAndroidApplication::context();
    if (activity.isValid()) {
        activity.callMethod<jboolean>("moveTaskToBack", "(Z)Z", jboolean(true));
    }
}

} // namespace vandrel

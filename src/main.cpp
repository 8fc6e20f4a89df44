#include "app/app_runtime.h"
#include "platform/native_platform.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VandrelPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Vandrel"));
    QGuiApplication::setApplicationName(QStringLiteral("Vandrel"));

    vandrel::NativePlatform platform;
    vandrel::AppRuntime runtime(platform.services());
    runtime.startLocalization();
    runtime.pushHomePage();
    if (!runtime.loadWindow())
        return 1;
    return QGuiApplication::exec();
}

#include "app/app_runtime.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VandrelPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    return vandrel::runApp(QStringLiteral("Vandrel"));
}

#include "platform/platform_services.h"

#include <QSysInfo>

namespace vandrel {

OsKind osKindFromName(const QString& productType)
{
    if (productType == QLatin1String("android"))
        return OsKind::Android;
    if (productType == QLatin1String("windows"))
        return OsKind::Windows;
    return OsKind::Other;
}

OsKind detectOsKind()
{
    static const OsKind kind = osKindFromName(QSysInfo::productType());
    return kind;
}

QString permissionName(Permission permission)
{
    switch (permission) {
    case Permission::Storage:
        return QStringLiteral("storage");
    case Permission::ManageExternalStorage:
        return QStringLiteral("manageExternalStorage");
    }
    return {};
}

} // namespace vandrel

#include "platform/platform_services.h"

#include <QSysInfo>

namespace vandrel {

OsKind osKindFromName(const QString& productType)
{
    if (productType == QLatin1String("android")) {
        return OsKind::Android;
    }
    if (productType == QLatin1String("windows")) {
        return OsKind::Windows;
    }
    return OsKind::Other;
}

OsKind detectOsKind()
{
    static const OsKind kind = osKindFromName(QSysInfo::productType());
    return kind;
}

} // namespace vandrel

#pragma once

#include <QCoroTask>
#include <QString>

#include <filesystem>

namespace vandrel {

class AppContext;

// Said by a toast when the system has no app for a file the user asked to open.
inline const QString noAppText = QStringLiteral("No app found to open this file.");

// Opens `file` in the app the system chooses for its type, or tells the user that none can.
// Only a user's explicit request calls it: opening a cloud-only file downloads it.
QCoro::Task<> openInSystemApp(AppContext& context, std::filesystem::path file);

} // namespace vandrel

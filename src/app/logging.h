#pragma once

#include <QLoggingCategory>

namespace vandrel {

// One category per subsystem, so a run can be told what to say: QT_LOGGING_RULES="vandrel.*=true".
// The Qt-free core logs nothing itself; it reports in its results and the app writes them here.
Q_DECLARE_LOGGING_CATEGORY(lcApp)          // "vandrel.app": unopened links, a list with no search,
                                           // thumbnails still pending at shutdown
Q_DECLARE_LOGGING_CATEGORY(lcSearch)       // "vandrel.search": what the list screens' searches met
Q_DECLARE_LOGGING_CATEGORY(lcLocalization) // "vandrel.localization": catalogue loads
Q_DECLARE_LOGGING_CATEGORY(lcClearing)     // "vandrel.clearing": files a deletion left in place

} // namespace vandrel

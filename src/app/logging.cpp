#include "app/logging.h"

namespace vandrel {

Q_LOGGING_CATEGORY(lcApp, "vandrel.app")
Q_LOGGING_CATEGORY(lcSearch, "vandrel.search")
Q_LOGGING_CATEGORY(lcLocalization, "vandrel.localization")
Q_LOGGING_CATEGORY(lcClearing, "vandrel.clearing")

} // namespace vandrel

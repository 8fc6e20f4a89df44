#include "screens/home_page.h"

namespace vandrel {

HomePageState::HomePageState(AppContext& context) : PageState(context) {}

} // namespace vandrel

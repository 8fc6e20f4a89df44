#include "app/system_open.h"

#include "app/app_context.h"

namespace vandrel {

QCoro::Task<> openInSystemApp(AppContext& context, std::filesystem::path file)
{
    // The context outlives every page, so the answer can be told even if the asking page went.
    if (!context.platform.files || !co_await context.platform.files->open(file)) {
        context.prompts.showToast(noAppText);
    }
}

} // namespace vandrel

#include "app/system_open.h"

#include "app/app_context.h"

namespace vandrel {

QCoro::Task<> openInSystemApp(AppContext& context, std::filesystem::path file)
{
    // The context outlives every page, so the answer can be told even if the asking page went.
    // The await stands alone: GCC 12 leaks the frame of an await inside a short-circuit test.
    bool opened = false;
    if (context.platform.files) {
        opened = co_await context.platform.files->open(file);
    }
    if (!opened) {
        context.prompts.showToast(noAppText);
    }
}

} // namespace vandrel

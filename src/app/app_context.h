#pragma once

#include "app/localization.h"
#include "app/navigator.h"
#include "app/prompts.h"
#include "frame/frame_insets.h"
#include "frame/icon_fonts.h"
#include "platform/platform_services.h"

#include <QUrl>

namespace vandrel {

class FileSearchService;

// The project's profile links; built-in settings.
struct AppLinks {
    QUrl twitter{QStringLiteral("https://twitter.com/tarnwick_eu")};
    QUrl instagram{QStringLiteral("https://www.instagram.com/tarnwick_eu/")};
    QUrl instagramApp{QStringLiteral("instagram://user?username=tarnwick_eu")};
};

// What every page state reaches: the navigation stack, the prompts, the localisation,
// the platform services and the file search. Made once by the app (or a test) and outlives the
// pages.
class AppContext {
public:
    AppContext(PlatformServices& platform, Localization& localization, FileSearchService& search)
        : platform(platform), localization(localization), search(search)
    {
    }

    // The system's back action (Esc, Android Back): closes an open dialog, or else the top page.
    // On the first page the app goes to the background where the system offers that (Android)
    // and stays elsewhere.
    void back()
    {
        if (prompts.dismissTop()) {
            return;
        }
        if (!navigator.pop() && platform.taskSwitcher) {
            platform.taskSwitcher->moveTaskToBack();
        }
    }

    PlatformServices& platform;
    Localization& localization;
    Navigator navigator;
    Prompts prompts;
    FrameInsets frameInsets;
    IconFonts iconFonts;
    AppLinks links;
    FileSearchService& search;
};

} // namespace vandrel

#include "frame/text_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace vandrel {

bool useBundledTextFont()
{
    static const bool loaded = [] {
        bool all = true;
        for (const char* file :
             {":/assets/fonts/DejaVuSans.ttf", ":/assets/fonts/DejaVuSans-Bold.ttf"}) {
            all = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && all;
        }
        return all;
    }();
    if (loaded) {
        QFont font = QGuiApplication::font();
        font.setFamilies({QString::fromLatin1(textFontFamily)});
        QGuiApplication::setFont(font);
    }
    return loaded;
}

} // namespace vandrel

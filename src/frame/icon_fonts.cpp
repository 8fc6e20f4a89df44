#include "frame/icon_fonts.h"

#include "app/logging.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace vandrel {

namespace {

// The family a bundled font file adds, or empty (with a warning) where it cannot be read.
QString registerFont(const QString& file)
{
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcApp, "the icon font %s could not be loaded", qPrintable(file));
        return {};
    }
    return families.first();
}

IconFonts::Families registerAll()
{
    // The system's fonts are listed first: the page's first text needs that list as well.
    QFontDatabase::families();
    return {registerFont(QStringLiteral(":/assets/fonts/MaterialIcons-Subset.ttf")),
            registerFont(QStringLiteral(":/assets/fonts/FontAwesome-Subset.ttf"))};
}

} // namespace

IconFonts::~IconFonts()
{
    if (m_loading.valid()) {
        m_loading.wait();
    }
}

void IconFonts::startLoading(QThreadPool& pool)
{
    if (m_loading.valid()) {
        return;
    }
    auto task = std::make_shared<std::packaged_task<Families()>>(registerAll);
    m_loading = task->get_future().share();
    pool.start([task] { (*task)(); });
}

const IconFonts::Families& IconFonts::families()
{
    if (!m_loading.valid()) {
        std::promise<Families> done;
        done.set_value(registerAll());
        m_loading = done.get_future().share();
    }
    return m_loading.get();
}

} // namespace vandrel

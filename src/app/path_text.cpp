#include "app/path_text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace vandrel {

std::filesystem::path nativePath(const QString& text)
{
#ifdef Q_OS_WIN
    // Qt hands out paths with forward slashes; native ones keep shown paths in one style.
    return std::filesystem::path(QDir::toNativeSeparators(text).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

QString displayText(const std::filesystem::path& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

} // namespace vandrel

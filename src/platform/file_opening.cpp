#include "platform/file_opening.h"

#include "app/path_text.h"

#include <QMimeDatabase>
#include <QStringList>

namespace vandrel {

namespace {

// The part of `file` below `folder` as '/'-separated text, or nothing when `folder` does not
// hold it (compared by whole components: /storage/emulated/0 does not hold /storage/emulated/01).
std::optional<QString> pathInside(const std::filesystem::path& file,
                                  const std::filesystem::path& folder)
{
    auto fileAt = file.begin();
    for (auto folderAt = folder.begin(); folderAt != folder.end(); ++folderAt, ++fileAt) {
        if (folderAt->empty()) {
            continue; // a trailing separator
        }
        if (fileAt == file.end() || *fileAt != *folderAt) {
            return std::nullopt;
        }
    }
    QStringList parts;
    for (; fileAt != file.end(); ++fileAt) {
        parts << displayText(*fileAt);
    }
    if (parts.isEmpty()) {
        return std::nullopt; // the folder itself is no file
    }
    return parts.join(QLatin1Char('/'));
}

// Percent-encodes as android.net.Uri.encode(text, "/") does, which the provider's decoding undoes:
// UTF-8, every byte but letters, digits, "_-!.~'()*" and the separator.
QString uriEncoded(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!'()*/"));
}

} // namespace

QString mimeTypeForFileName(const std::filesystem::path& path)
{
    static const QMimeDatabase database;
    const QMimeType type =
        database.mimeTypeForFile(displayText(path.filename()), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) {
        return QStringLiteral("*/*");
    }
    return type.name();
}

std::optional<ContentViewRequest> contentViewRequest(const std::filesystem::path& file,
                                                     const QString& authority,
                                                     const std::vector<SharedFolder>& shared)
{
    const SharedFolder* innermost = nullptr;
    QString inside;
    for (const SharedFolder& candidate : shared) {
        const std::optional<QString> relative = pathInside(file, candidate.folder);
        if (relative && (!innermost || relative->size() < inside.size())) {
            innermost = &candidate;
            inside = *relative;
        }
    }
    if (!innermost) {
        return std::nullopt;
    }
    return ContentViewRequest{QStringLiteral("content://") + authority + QLatin1Char('/') +
                                  uriEncoded(innermost->name) + QLatin1Char('/') +
                                  uriEncoded(inside),
                              mimeTypeForFileName(file)};
}

std::wstring shellOpenPath(const std::wstring& path,
                           const std::function<std::wstring(const std::wstring&)>& shortForm)
{
    if (path.size() < shellPathLimit) {
        return path;
    }
    const std::wstring shortened = shortForm(path);
    return !shortened.empty() && shortened.size() < shellPathLimit ? shortened : path;
}

} // namespace vandrel

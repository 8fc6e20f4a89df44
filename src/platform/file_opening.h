#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace vandrel {

// The rules of opening a found file in the system's own app, as plain functions so that each
// platform's part can be checked on any build.

// The MIME type a viewer is asked for, from the file name's extension alone (the file's data is
// not read: it may be in the cloud); "*/*" when the extension names no type.
QString mimeTypeForFileName(const std::filesystem::path& path);

// A folder that the app's file provider shares, under the name that content URIs carry for it
// (android/res/xml/shared_files.xml lists the same pairs).
struct SharedFolder {
    QString name;
    std::filesystem::path folder; // absolute, canonical, without a trailing separator
};

// The names under which android/res/xml/shared_files.xml shares the primary shared storage and
// the volumes under /storage (memory cards, USB drives).
inline const QString sharedStorageName = QStringLiteral("shared");
inline const QString storageVolumesName = QStringLiteral("volumes");

struct ContentViewRequest {
    QString uri;      // content://<authority>/<name>/<path inside the folder, percent-encoded>
    QString mimeType; // mimeTypeForFileName()

    bool operator==(const ContentViewRequest&) const = default;
};

// What an Android viewer is handed for `file` (absolute and canonical): the content URI under the
// innermost shared folder that holds it, as the provider decodes it back to the same file, and its
// type. Nothing when no shared folder holds the file.
std::optional<ContentViewRequest> contentViewRequest(const std::filesystem::path& file,
                                                     const QString& authority,
                                                     const std::vector<SharedFolder>& shared);

// Windows' shell opens paths of up to 259 characters. A longer one is handed over in its short
// (8.3) form, which `shortForm` reads from the file system and answers empty when the volume keeps
// no short names; the path stays as it is when that fails or is still too long.
inline constexpr std::size_t shellPathLimit = 260; // MAX_PATH, with its terminating null
std::wstring shellOpenPath(const std::wstring& path,
                           const std::function<std::wstring(const std::wstring&)>& shortForm);

} // namespace vandrel

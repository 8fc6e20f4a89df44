pragma Singleton
import QtQuick

// Which file draws the pictures that views pick by a key: a kind of files, a language or a
// country; and where the bundled still pictures are read from (asset_pictures.h).
QtObject {
    readonly property string folder: "qrc:/assets/images/"

    // A bundled still picture by its file name ("partners.png").
    function still(file) {
        return "image://assets/" + file
    }

    // A bundled picture cropped to a circle on a white disc with its shadow (RoundPicture).
    function round(file) {
        return still("round/" + file)
    }

    // The dashboards' category pictures, one per kind of files; the big-files dashboard shows
    // the same ones for its kinds.
    readonly property var categoryFiles: ({
        "photos": "photo.gif",
        "videos": "video.gif",
        "audios": "audio.gif",
        "documents": "document.gif",
        "archives": "apk_1.png"
    })
    function category(kind) {
        return kind in categoryFiles ? folder + categoryFiles[kind] : ""
    }

    // The scan page's picture: dry before any cleaning, green after one.
    function scan(afterCleaning) {
        return folder + (afterCleaning ? "yesil.gif" : "kuru.gif")
    }

    // The flag of a language or country code ("tr", "lb"): the picker's flags and the partner row.
    function flag(code) {
        return still(code + ".png")
    }

    // The top bar's emblem for a language.
    function emblem(language) {
        return still(language + "_yildiz.png")
    }
}

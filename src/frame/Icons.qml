pragma Singleton
import QtQuick
import Vandrel

// The two bundled icon fonts (registered by the app, icon_fonts.h) and the glyphs the app draws
// from them.
QtObject {
    readonly property string material: App.iconFonts.material
    readonly property string brands: App.iconFonts.brands

    readonly property var codepoints: ({
        "arrow_back": 0xe5c4,
        "arrow_drop_down": 0xe5c5,
        "select_all": 0xe162,
        "video_collection": 0xe04a,
        "music_note": 0xe405,
        "picture_as_pdf": 0xe415,
        "file_present": 0xea0e,
        "check_circle_outline": 0xe92d,
        "open_in_new": 0xe89e,
        "twitter": 0xf099,
        "instagram": 0xf16d
    })

    function glyph(name) {
        return String.fromCodePoint(codepoints[name])
    }
}

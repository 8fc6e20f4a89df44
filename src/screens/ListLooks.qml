pragma Singleton
import QtQuick

// How each list screen draws its grid, by the category of files it shows. A grid has as many
// columns as tiles at most `widestTile` wide fill; `rowGap` and `columnGap` lie between the tiles
// and `padding` around the grid on all four sides. Tiles that do not show a photo show the `icon`
// glyph at `iconSize`.
QtObject {
    readonly property var byCategory: ({
        "photos":        { widestTile: 150, rowGap: 8, columnGap: 8,  padding: 8,  icon: "",                 iconSize: 0 },
        "videos":        { widestTile: 150, rowGap: 0, columnGap: 10, padding: 8,  icon: "video_collection", iconSize: 48 },
        "big-videos":    { widestTile: 150, rowGap: 0, columnGap: 10, padding: 8,  icon: "video_collection", iconSize: 50 },
        "audio":         { widestTile: 150, rowGap: 8, columnGap: 8,  padding: 8,  icon: "music_note",       iconSize: 50 },
        "documents":     { widestTile: 150, rowGap: 8, columnGap: 8,  padding: 8,  icon: "picture_as_pdf",   iconSize: 50 },
        "big-documents": { widestTile: 200, rowGap: 8, columnGap: 8,  padding: 12, icon: "picture_as_pdf",   iconSize: 50 },
        "archives":      { widestTile: 150, rowGap: 8, columnGap: 8,  padding: 8,  icon: "file_present",     iconSize: 50 },
        "big-archives":  { widestTile: 150, rowGap: 8, columnGap: 8,  padding: 8,  icon: "file_present",     iconSize: 50 }
    })

    function of(category) {
        return byCategory[category]
    }

    // Columns of a grid whose width inside the padding is `innerWidth`:
    // ceil(innerWidth / (widestTile + columnGap)), at least one.
    function columns(innerWidth, look) {
        const cell = look.widestTile + look.columnGap
        if (!(innerWidth > 0) || cell <= 0)
            return 1
        return Math.max(1, Math.ceil(innerWidth / cell))
    }

    // Width (and height) of one square tile in that grid.
    function tileSize(innerWidth, look) {
        const count = columns(innerWidth, look)
        return Math.max(0, (innerWidth - look.columnGap * (count - 1)) / count)
    }
}

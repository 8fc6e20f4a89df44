pragma Singleton
import QtQuick

// Every colour the views draw with, in one place. (The round picture's white disc and grey
// shadow are drawn with the picture, in asset_pictures.cpp.)
QtObject {
    // The greens and the dashboards' grey-blue CLEAR.
    readonly property color lightGreen: "#8BC34A"
    readonly property color green: "#4CAF50"
    readonly property color darkGreen: "#2E7D32"
    readonly property color greyBlue: "#BBC7CE"
    readonly property color buttonText: "#2E7D32"

    // Surfaces and text.
    readonly property color background: "white"
    readonly property color topBar: "white"
    readonly property color text: "black"
    readonly property color textOnColour: "white"
    readonly property color dialogText: "#333333"
    readonly property color iconText: "#DD000000"
    readonly property color inactiveTab: Qt.rgba(0, 0, 0, 0.45)
    readonly property color faintText: Qt.rgba(0, 0, 0, 0.26)

    // Raised buttons and tiles.
    readonly property color shadow: "#33000000"
    readonly property color tabBorder: "#E0E0E0"
    readonly property color tabBorderPressed: "#BDBDBD"
    readonly property color tileBorder: "#22000000"
    readonly property color selectedTile: Qt.rgba(0.298, 0.686, 0.314, 0.5) // green at half
    readonly property color disabledText: "#61000000"
    readonly property color disabledFill: "#1F000000"

    // The photo page: the picture on black, its bar shaded over it.
    readonly property color previewBackground: "black"
    readonly property color previewBar: "#99000000"

    // Prompts.
    readonly property color snackBar: "#323232"
    readonly property color toast: "red"
    readonly property color scrim: "#66000000"
}

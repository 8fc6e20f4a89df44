pragma Singleton
import QtQuick

// The app's few colours, in one place.
QtObject {
    readonly property color lightGreen: "#8BC34A"
    readonly property color green: "#4CAF50"
    readonly property color darkGreen: "#2E7D32"
    readonly property color greyBlue: "#BBC7CE"
    readonly property color buttonText: "#2E7D32"
    readonly property color topBar: "white"
    readonly property color inactiveTab: Qt.rgba(0, 0, 0, 0.45)
}

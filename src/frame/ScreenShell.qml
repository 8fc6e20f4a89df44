import QtQuick
import Vandrel

// The frame of the framed screens: white, left to right in every language, the logo bar on top.
Rectangle {
    id: shell
    default property alias content: body.data
    property alias topBar: bar
    property Component barLeading
    property Component barTrailing

    color: Theme.background
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    LogoTopBar {
        id: bar
        anchors { top: parent.top; left: parent.left; right: parent.right }
        leading: shell.barLeading
        trailing: shell.barTrailing
    }

    Item {
        id: body
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}

import QtQuick
import Vandrel

// The frame of the framed screens: white, left to right in every language, the logo bar on top,
// and nothing of it under the system's bars.
Rectangle {
    id: shell
    default property alias content: body.data
    property alias topBar: bar
    property Component barLeading
    property Component barTrailing

    color: Theme.background
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    InsetArea { id: free }

    LogoTopBar {
        id: bar
        anchors { top: free.top; left: free.left; right: free.right }
        leading: shell.barLeading
        trailing: shell.barTrailing
    }

    Item {
        id: body
        anchors { top: bar.bottom; left: free.left; right: free.right; bottom: free.bottom }
    }
}

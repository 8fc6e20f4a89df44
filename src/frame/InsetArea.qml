import QtQuick
import Vandrel

// The part of the window that the system's bars and the display cutout leave free (all of it on a
// desktop). A page anchors its content to it, and its own background shows around it. Placed by
// position, not anchors, so that it stays put where a page mirrors its layout for Arabic.
Item {
    x: App.frameInsets.left
    y: App.frameInsets.top
    width: parent.width - App.frameInsets.left - App.frameInsets.right
    height: parent.height - App.frameInsets.top - App.frameInsets.bottom
}

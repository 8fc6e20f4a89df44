import QtQuick
import QtQuick.Templates as T
import Vandrel

// A tool button showing a glyph of the icon fonts; Return and Enter press it as well as Space.
// Built on the template with a panel of its own, in the style's colours: a style's own tool
// button brings two more of the style's files to load before the first frame (about 1.5 ms), for
// a panel that shows only under the pointer, the finger or the keyboard.
T.ToolButton {
    id: button

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 6

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: FlatPanel {
        control: button
        down: button.down
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}

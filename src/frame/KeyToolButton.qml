import QtQuick
import QtQuick.Templates as T

// A tool button showing a glyph of the icon fonts; Return and Enter press it as well as Space.
// Built on the template with a panel of its own, in the style's colours: a style's own tool
// button brings two more of the style's files to load before the first frame (about 1.5 ms), for
// a panel that shows only under the pointer, the finger or the keyboard.
T.ToolButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 6

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        visible: control.down || control.visualFocus || (control.enabled && control.hovered)
        color: control.down ? Qt.darker(control.palette.button, 1.12) : control.palette.button
        border.color: control.visualFocus ? control.palette.highlight
                                          : Qt.darker(control.palette.button, 1.4)
        radius: 2
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}

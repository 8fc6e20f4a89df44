import QtQuick
import QtQuick.Templates as T

// The panel behind the app's flat controls (the glyph tool buttons and the language picker), in
// the style's colours: shown while the control is pressed or under the pointer, and framed while
// the keyboard is on it.
Rectangle {
    required property T.Control control
    property bool down: false

    implicitWidth: 20
    implicitHeight: 20
    visible: down || control.visualFocus || (control.enabled && control.hovered)
    color: down ? Qt.darker(control.palette.button, 1.12) : control.palette.button
    border.color: control.visualFocus ? control.palette.highlight
                                      : Qt.darker(control.palette.button, 1.4)
    radius: 2
}

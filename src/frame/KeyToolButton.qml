import QtQuick
import QtQuick.Controls

// KeyButton's tool-bar twin: Return and Enter press it as well as Space.
ToolButton {
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}

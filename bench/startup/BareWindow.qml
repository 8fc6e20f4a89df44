import QtQuick
import QtQuick.Controls

// The floor the app's start-up is measured against: the same toolkit, one window, one button.
ApplicationWindow {
    width: 420
    height: 860
    visible: true
    title: "Bare"

    Button {
        anchors.centerIn: parent
        text: "Start"
    }
}

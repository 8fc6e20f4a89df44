import QtQuick
import QtQuick.Controls
import Vandrel

// Blocks taps and keeps its spinner turning while work runs off the UI thread.
Rectangle {
    objectName: "busyOverlay"
    anchors.fill: parent
    visible: App.prompts.busy
    color: Theme.scrim
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.centerIn: parent
        width: busyColumn.implicitWidth + 48
        height: busyColumn.implicitHeight + 40
        radius: 12
        color: Theme.background
        Column {
            id: busyColumn
            anchors.centerIn: parent
            spacing: 12
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: App.prompts.busy
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: App.prompts.busyText
                color: Theme.dialogText
                font.pixelSize: 16
            }
        }
    }
}

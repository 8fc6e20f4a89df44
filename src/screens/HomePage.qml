import QtQuick
import Vandrel

ScreenShell {
    id: view
    required property HomePageState page

    Text {
        anchors.centerIn: parent
        text: qsTrId("vandrel")
        font.pixelSize: 14
        font.bold: true
    }
}

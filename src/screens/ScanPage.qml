import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vandrel

ScreenShell {
    id: view
    required property ScanPageState page

    barLeading: Component {
        KeyToolButton {
            objectName: "backArrow"
            text: Icons.glyph("arrow_back")
            font.family: Icons.material
            font.pixelSize: 24
            palette.buttonText: Theme.text
            Accessible.name: qsTrId("back")
            onClicked: view.page.openHomePage()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            text: qsTrId("vandrel")
            font.pixelSize: 32
            Layout.alignment: Qt.AlignHCenter
        }

        Item {
            id: pictureArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            AnimatedImage {
                objectName: "scanPicture"
                anchors.fill: parent
                source: Pictures.scan(view.page.afterCleaning)
                fillMode: Image.PreserveAspectCrop
                clip: true
                playing: view.page.onTop
            }

            KeyButton {
                id: scanButton
                objectName: "scanButton"
                width: 200
                height: 36
                // Centred (the picture spans the screen's width), 10% of the screen height above
                // the picture's bottom.
                x: (pictureArea.width - width) / 2
                y: pictureArea.height - height - 0.1 * view.height
                Accessible.name: view.page.buttonText
                onClicked: view.page.startScan()

                background: Rectangle {
                    radius: height / 2
                    color: scanButton.down ? Theme.darkGreen : Theme.green
                }
                contentItem: FitLabel {
                    objectName: "scanLabel"
                    text: view.page.buttonText
                    color: Theme.textOnColour
                    font.pixelSize: 24
                }
            }
        }
    }
}

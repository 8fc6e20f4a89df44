import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Vandrel

ScreenShell {
    id: view
    required property ThanksPageState page

    Flickable {
        id: body
        objectName: "thanksBody"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: body.width
            spacing: 8

            // 400 by 400, scaled down on a page narrower than that (the player draws at its
            // item's size but does not scale its frames to it).
            Item {
                id: animationBox
                objectName: "animationBox"
                width: Math.min(400, column.width)
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                LottieAnimation {
                    id: animation
                    objectName: "greening"
                    width: 400
                    height: 400
                    scale: animationBox.width / 400
                    transformOrigin: Item.TopLeft
                    source: "qrc:/assets/images/greening.json"
                    loops: LottieAnimation.Infinite
                    autoPlay: view.page.onTop
                    // Only the top page animates.
                    readonly property bool shouldRun: view.page.onTop && status === LottieAnimation.Ready
                    onShouldRunChanged: shouldRun ? play() : pause()
                }
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("cleared")
                font.pixelSize: 24
            }
            Text {
                width: parent.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                objectName: "thanksText"
                text: qsTrId("thanks")
                font.pixelSize: 20
            }
            Text {
                objectName: "estimate"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.page.estimateText
                font.pixelSize: 30
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: Theme.green
            }
            Text {
                width: parent.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                objectName: "carbonNote"
                text: qsTrId("carbon")
                font.pixelSize: 9
                font.weight: Font.Thin
            }

            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                topPadding: 8
                readonly property int buttonPadding: 12
                // Both labels are drawn at 24 where the row has room for them; where it has not,
                // both shrink by the same factor, so they stay the same size.
                readonly property real labelRoom: column.width - 16 - spacing - 4 * buttonPadding
                readonly property real naturalWidth: doneNatural.advanceWidth + continueNatural.advanceWidth
                readonly property int labelSize: naturalWidth <= labelRoom
                                                 ? 24 : Math.floor(24 * labelRoom / naturalWidth)

                TextMetrics { id: doneNatural; font.pixelSize: 24; font.bold: true; text: qsTrId("done") }
                TextMetrics { id: continueNatural; font.pixelSize: 24; font.bold: true; text: qsTrId("contDel") }

                Repeater {
                    model: [
                        { name: "doneButton", key: "done", colour: Theme.lightGreen },
                        { name: "continueButton", key: "contDel", colour: Theme.darkGreen }
                    ]
                    delegate: KeyButton {
                        required property var modelData
                        required property int index
                        objectName: modelData.name
                        background: Rectangle { color: modelData.colour; radius: 4 }
                        contentItem: FitLabel {
                            text: qsTrId(modelData.key)
                            color: Theme.textOnColour
                            font.bold: true
                            font.pixelSize: buttons.labelSize
                        }
                        padding: buttons.buttonPadding
                        Accessible.name: qsTrId(modelData.key)
                        onClicked: index === 0 ? view.page.done() : view.page.continueDeleting()
                    }
                }
            }
        }
    }
}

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

            Item {
                objectName: "animationBox"
                width: 400
                height: 400
                anchors.horizontalCenter: parent.horizontalCenter
                LottieAnimation {
                    id: animation
                    objectName: "greening"
                    anchors.fill: parent
                    source: "qrc:/assets/images/greening.json"
                    loops: LottieAnimation.Infinite
                    autoPlay: (view.page?.onTop ?? false)
                    // Only the top page animates.
                    readonly property bool shouldRun: (view.page?.onTop ?? false) && status === LottieAnimation.Ready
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
                text: qsTrId("thanks")
                font.pixelSize: 20
            }
            Text {
                objectName: "estimate"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.page?.estimateText ?? ""
                font.pixelSize: 30
                color: Theme.green
            }
            Text {
                width: parent.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("carbon")
                font.pixelSize: 9
                // The thinnest face here has no Arabic glyphs: its fallback draws the letters
                // unjoined, so Arabic keeps the thinnest weight that shapes correctly.
                font.weight: App.localization.rightToLeft ? Font.Normal : Font.Thin
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                topPadding: 8

                Repeater {
                    model: [
                        { name: "doneButton", key: "done", colour: Theme.lightGreen },
                        { name: "continueButton", key: "contDel", colour: Theme.darkGreen }
                    ]
                    delegate: Button {
                        required property var modelData
                        required property int index
                        objectName: modelData.name
                        background: Rectangle { color: modelData.colour; radius: 4 }
                        contentItem: Text {
                            text: qsTrId(modelData.key)
                            color: "white"
                            font.bold: true
                            font.pixelSize: 24
                            horizontalAlignment: Text.AlignHCenter
                        }
                        padding: 12
                        Accessible.name: qsTrId(modelData.key)
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: index === 0 ? view.page.done() : view.page.continueDeleting()
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vandrel

// The one dashboard layout: tab row, category grid, CLEAR and Back. What differs between the
// dashboards (cells, tab marks, CLEAR colour, Back style, actions) comes from the page's state.
ScreenShell {
    id: view
    required property DashboardState page

    readonly property var shownIn: Window.window
    onShownInChanged: if (shownIn) page.watchFirstFrame(shownIn)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Tabs: each 40% of the width, free space shared evenly before, between and after.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 60 + 16
            Repeater {
                model: [ "unused_files", "big_files" ]
                delegate: Button {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: index === 0 ? "firstTab" : "secondTab"
                    width: view.width * 0.4
                    height: 60
                    x: view.width * 0.2 / 3 * (index + 1) + width * index
                    anchors.verticalCenter: parent.verticalCenter
                    background: Rectangle {
                        color: "white"
                        radius: 4
                        border.color: tab.down ? "#BDBDBD" : "#E0E0E0"
                        Rectangle { // the raised look: a soft edge under the face
                            z: -1
                            anchors { fill: parent; topMargin: 2; bottomMargin: -2 }
                            radius: parent.radius
                            color: "#33000000"
                        }
                    }
                    contentItem: Text {
                        text: qsTrId(tab.modelData)
                        font.pixelSize: 24
                        font.bold: (view.page?.boldTab ?? -1) === tab.index
                        color: (view.page?.greyTab ?? -1) === tab.index ? Theme.inactiveTab : "black"
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    Accessible.name: qsTrId(tab.modelData)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: index === 0 ? view.page.firstTab() : view.page.secondTab()
                }
            }
        }

        // Categories: three to a row, each cell 2.5 times as wide as high, no gaps.
        GridView {
            id: grid
            objectName: "categoryGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: width / 3
            cellHeight: cellWidth / 2.5
            boundsBehavior: Flickable.StopAtBounds
            model: (view.page?.cells ?? [])
            delegate: Item {
                id: cell
                required property int index
                required property var modelData
                width: grid.cellWidth
                height: grid.cellHeight

                AnimatedImage {
                    id: picture
                    objectName: "picture" + cell.index
                    anchors { top: parent.top; bottom: caption.top; horizontalCenter: parent.horizontalCenter }
                    width: parent.width
                    source: cell.modelData.picture
                    fillMode: Image.PreserveAspectFit
                    playing: cell.modelData.animated && (view.page?.onTop ?? false)
                    TapHandler { onTapped: view.page.openCategory(cell.index) }

                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: caption.text
                    Accessible.focusable: true
                    Accessible.onPressAction: view.page.openCategory(cell.index)
                    Keys.onSpacePressed: view.page.openCategory(cell.index)
                    Keys.onReturnPressed: view.page.openCategory(cell.index)
                    Keys.onEnterPressed: view.page.openCategory(cell.index)

                    Rectangle { // keyboard focus ring
                        anchors.fill: parent
                        visible: picture.activeFocus
                        color: "transparent"
                        border.color: Theme.darkGreen
                        border.width: 2
                        radius: 4
                    }
                }
                Text {
                    id: caption
                    anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId(cell.modelData.captionKey)
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }
            }
        }

        Button {
            id: clearButton
            objectName: "clearButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            flat: true
            background: Rectangle { color: (view.page?.clearColor ?? "transparent"); radius: 4 }
            contentItem: Text {
                text: qsTrId("clear")
                color: "white"
                font.pixelSize: 24
                horizontalAlignment: Text.AlignHCenter
            }
            leftPadding: 24
            rightPadding: 24
            Accessible.name: qsTrId("clear")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: view.page.clear()
        }

        Button {
            id: backButton
            objectName: "backButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.bottomMargin: 12
            flat: true
            background: Rectangle {
                color: "white"
                radius: 8
                visible: (view.page?.boxedBack ?? true)
            }
            contentItem: Text {
                text: qsTrId("back")
                color: (view.page?.boxedBack ?? true) ? "black" : Qt.rgba(0, 0, 0, 0.26)
                font.pixelSize: (view.page?.boxedBack ?? true) ? 12 : 10
                horizontalAlignment: Text.AlignHCenter
            }
            leftPadding: 16
            rightPadding: 16
            Accessible.name: qsTrId("back")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: view.page.back()
        }
    }
}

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
                delegate: KeyButton {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: index === 0 ? "firstTab" : "secondTab"
                    width: view.width * 0.4
                    height: 60
                    x: view.width * 0.2 / 3 * (index + 1) + width * index
                    anchors.verticalCenter: parent.verticalCenter
                    background: Rectangle {
                        color: Theme.background
                        radius: 4
                        border.color: tab.down ? Theme.tabBorderPressed : Theme.tabBorder
                        Rectangle { // the raised look: a soft edge under the face
                            z: -1
                            anchors { fill: parent; topMargin: 2; bottomMargin: -2 }
                            radius: parent.radius
                            color: Theme.shadow
                        }
                    }
                    // A long label takes a second line before it shrinks (the tab's height has
                    // room for two), and shrinks no further than 12 px.
                    contentItem: Text {
                        text: qsTrId(tab.modelData)
                        font.pixelSize: 24
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 12
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.bold: view.page.currentTab === tab.index
                        color: view.page.inactiveTab === tab.index ? Theme.inactiveTab : Theme.text
                    }
                    Accessible.name: qsTrId(tab.modelData)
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
            model: view.page.cells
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
                    source: Pictures.category(cell.modelData.kind)
                    fillMode: Image.PreserveAspectFit
                    // Only a picture with several frames moves; a still one has nothing to play.
                    playing: frameCount > 1 && view.page.onTop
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

        KeyButton {
            id: clearButton
            objectName: "clearButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.maximumWidth: view.width - 16
            flat: true
            background: Rectangle { color: view.page.clearRuns ? Theme.green : Theme.greyBlue; radius: 4 }
            contentItem: FitLabel {
                text: qsTrId("clear")
                color: Theme.textOnColour
                font.pixelSize: 24
            }
            leftPadding: 24
            rightPadding: 24
            Accessible.name: qsTrId("clear")
            onClicked: view.page.clear()
        }

        KeyButton {
            id: backButton
            objectName: "backButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.bottomMargin: 12
            Layout.maximumWidth: view.width - 16
            flat: true
            background: Rectangle {
                color: Theme.background
                radius: 8
                visible: view.page.boxedBack
            }
            contentItem: FitLabel {
                text: qsTrId("back")
                color: view.page.boxedBack ? Theme.text : Theme.faintText
                font.pixelSize: view.page.boxedBack ? 12 : 10
            }
            leftPadding: 16
            rightPadding: 16
            Accessible.name: qsTrId("back")
            onClicked: view.page.back()
        }
    }
}

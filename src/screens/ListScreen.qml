import QtQuick
import QtQuick.Controls
import Vandrel

// One view for the eight category lists. No frame of its own: it follows the app's direction,
// so in Arabic the back arrow sits at the right and the tiles fill from the right.
Rectangle {
    id: view
    required property ListScreenState page
    readonly property var look: ListLooks.of(page.category)
    color: Theme.background

    InsetArea { id: free }

    // Top bar: back, title, select-all.
    Item {
        id: topBar
        objectName: "listTopBar"
        anchors { left: free.left; right: free.right; top: free.top }
        height: 56

        KeyToolButton {
            id: backButton
            objectName: "backButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
            contentItem: Text {
                text: Icons.glyph("arrow_back")
                font.family: Icons.material
                font.pixelSize: 24
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // The arrow points the way back, which is to the right in Arabic.
                transform: Scale { xScale: App.localization.rightToLeft ? -1 : 1; origin.x: 12 }
            }
            Accessible.name: qsTrId("back")
            onClicked: App.navigator.popPage(view.page)
        }

        Text {
            objectName: "listTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * 56
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTrId(view.page.titleKey)
            color: Theme.text
            font.pixelSize: 20
        }

        KeyToolButton {
            objectName: "selectAllButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
            contentItem: Text {
                text: Icons.glyph("select_all")
                font.family: Icons.material
                font.pixelSize: 24
                color: Theme.green
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Accessible.name: "Select all"
            onClicked: view.page.toggleSelectAll()
        }
    }

    // Body: spinner, no-result message, or the grid.
    Item {
        id: body
        anchors { left: free.left; right: free.right; top: topBar.bottom; bottom: bottomBand.top }

        BusyIndicator {
            objectName: "spinner"
            anchors.centerIn: parent
            visible: view.page.isLoading
            running: view.page.isLoading && view.page.onTop
        }

        Text {
            objectName: "noResultMessage"
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: !view.page.isLoading && view.page.fileCount === 0
            text: view.page.noResultMessage
            font.pixelSize: 16
        }

        GridView {
            id: grid
            objectName: "tileGrid"
            readonly property real innerWidth: body.width - 2 * view.look.padding
            readonly property int columns: ListLooks.columns(innerWidth, view.look)
            readonly property real tile: ListLooks.tileSize(innerWidth, view.look)

            // Bound to the result, not to `visible`: that turns false while another page covers
            // this one, and dropping the model then would lose the scroll position.
            readonly property bool hasTiles: !view.page.isLoading && view.page.fileCount > 0

            visible: hasTiles
            anchors {
                left: parent.left; top: parent.top; bottom: parent.bottom
                leftMargin: view.look.padding; topMargin: view.look.padding
                bottomMargin: view.look.padding
            }
            // Each cell carries one column gap, so the last column's gap lies outside the inner width.
            width: innerWidth + view.look.columnGap + 0.5
            cellWidth: tile + view.look.columnGap
            cellHeight: tile + view.look.rowGap
            clip: true
            model: hasTiles ? view.page.tiles : null
            boundsBehavior: Flickable.StopAtBounds
            // A flick brings in a row every few frames: tiles that leave are handed the next rows
            // rather than destroyed and built anew.
            reuseItems: true

            // One tab stop for the whole grid: the arrow keys move the current tile, which holds
            // the focus, and Space ticks it.
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: qsTrId(view.page.titleKey)

            delegate: Item {
                id: cell
                required property int index
                required property string caption
                required property bool selected
                required property url photoUrl
                width: grid.cellWidth
                height: grid.cellHeight

                focus: GridView.isCurrentItem
                Accessible.role: Accessible.CheckBox
                Accessible.name: cell.caption
                Accessible.checkable: true
                Accessible.checked: cell.selected
                Accessible.focusable: true
                Accessible.onToggleAction: view.page.toggleSelection(cell.index)
                Accessible.onPressAction: view.page.toggleSelection(cell.index)
                Keys.onSpacePressed: view.page.toggleSelection(cell.index)
                // Space ticks; the platforms' keys for a second action open the file instead:
                // Menu, Shift+F10, Return and Enter.
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Menu || event.key === Qt.Key_Return
                            || event.key === Qt.Key_Enter
                            || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                        view.page.openFile(cell.index)
                        event.accepted = true
                    }
                }

                Rectangle {
                    id: card
                    objectName: "tile" + cell.index
                    anchors { left: parent.left; top: parent.top }
                    width: grid.tile
                    height: grid.tile
                    radius: 4
                    color: cell.selected ? Theme.selectedTile : Theme.background
                    // A keyboard user sees which tile Space would tick.
                    border.color: cell.activeFocus ? Theme.darkGreen : Theme.tileBorder
                    border.width: cell.activeFocus ? 2 : 1
                    clip: true

                    readonly property real inner: width - 8

                    Column {
                        anchors.centerIn: parent
                        width: card.inner
                        spacing: 2

                        Image {
                            objectName: "photo"
                            visible: view.page.photoTiles
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: view.page.photoTiles ? cell.photoUrl : ""
                            asynchronous: true
                            cache: false
                            sourceSize: Qt.size(card.inner, card.inner - 24)
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            visible: !view.page.photoTiles
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: view.page.photoTiles ? "" : Icons.glyph(view.look.icon)
                            font.family: Icons.material
                            font.pixelSize: view.look.iconSize
                            color: Theme.iconText
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WrapAnywhere
                            text: cell.caption
                            font.pixelSize: 8
                        }
                    }

                    // A tap ticks; a long press (touch or mouse) or a right click opens the file
                    // and never ticks it.
                    MouseArea {
                        objectName: "tileTouch"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: (mouse) => {
                            if (mouse.button === Qt.RightButton)
                                view.page.openFile(cell.index)
                            else
                                view.page.toggleSelection(cell.index)
                        }
                        onPressAndHold: view.page.openFile(cell.index)
                    }

                    // The second action for screen readers, which offer a tile's own action
                    // (press, toggle) as the tick.
                    Item {
                        objectName: "tileOpen"
                        anchors.fill: parent
                        Accessible.role: Accessible.Button
                        Accessible.name: "Open " + cell.caption
                        Accessible.onPressAction: view.page.openFile(cell.index)
                    }
                }
            }
        }
    }

    // Bottom band with the raised CLEAR button.
    Rectangle {
        id: bottomBand
        anchors { left: free.left; right: free.right; bottom: free.bottom }
        height: 72
        color: Theme.background

        KeyButton {
            id: clearButton
            objectName: "clearButton"
            anchors.centerIn: parent
            enabled: view.page.selectedCount > 0
            padding: 12
            // The labels keep their size up to the band's width and shrink beyond it.
            readonly property real widestLabel: bottomBand.width - 16 - leftPadding - rightPadding
            Accessible.name: view.page.clearLines.join(" ")
            onClicked: view.page.clearSelected()

            contentItem: Column {
                FitLabel {
                    id: clearLabel
                    objectName: "clearLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, clearButton.widestLabel)
                    text: view.page.clearLines[0]
                    font.pixelSize: view.page.clearLines.length > 1 ? 16 : 14
                    color: clearButton.enabled ? Theme.textOnColour : Theme.disabledText
                }
                FitLabel {
                    objectName: "clearCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, clearButton.widestLabel)
                    visible: view.page.clearLines.length > 1
                    text: view.page.clearLines[1] ?? ""
                    font.pixelSize: 12
                    color: clearButton.enabled ? Theme.textOnColour : Theme.disabledText
                }
            }
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 40
                radius: 4
                color: clearButton.enabled ? Theme.green : Theme.disabledFill
                // Raised: a soft shadow under the enabled button.
                Rectangle {
                    z: -1
                    visible: clearButton.enabled
                    anchors { fill: parent; topMargin: 2; bottomMargin: -2 }
                    radius: parent.radius
                    color: Theme.shadow
                }
            }
        }
    }
}

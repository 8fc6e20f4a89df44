import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Vandrel

// One photo filling the window, looked at before deciding; a bar over its top leads back to the
// list and on to the system's own viewer. Follows the app's direction like the lists.
Rectangle {
    id: view
    required property PhotoPreviewState page
    color: Theme.previewBackground

    // The picture is decoded for the whole view, in device pixels, whenever its size changes.
    readonly property size devicePixels: Qt.size(Math.round(width * Screen.devicePixelRatio),
                                                 Math.round(height * Screen.devicePixelRatio))
    onDevicePixelsChanged: page.fitTo(devicePixels)
    Component.onCompleted: page.fitTo(devicePixels)

    Image {
        id: picture
        objectName: "previewPicture"
        anchors.fill: parent
        source: view.page.picture
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
        smooth: true
    }

    BusyIndicator {
        objectName: "previewSpinner"
        anchors.centerIn: parent
        visible: view.page.decoding && picture.status !== Image.Ready
        running: visible && view.page.onTop
    }

    InsetArea { id: free }

    // Shade behind the bar, up to the window's top edge under the system's status bar.
    Rectangle {
        objectName: "previewTopBar"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.bottom }
        color: Theme.previewBar
    }

    Item {
        id: bar
        anchors { left: free.left; right: free.right; top: free.top }
        height: 56

        KeyToolButton {
            objectName: "previewBackButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
            contentItem: Text {
                text: Icons.glyph("arrow_back")
                font.family: Icons.material
                font.pixelSize: 24
                color: Theme.textOnColour
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // The arrow points the way back, which is to the right in Arabic.
                transform: Scale { xScale: App.localization.rightToLeft ? -1 : 1; origin.x: 12 }
            }
            Accessible.name: qsTrId("back")
            onClicked: view.page.close()
        }

        Text {
            objectName: "previewName"
            anchors.centerIn: parent
            width: parent.width - 2 * 56
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            text: view.page.fileName
            color: Theme.textOnColour
            font.pixelSize: 16
        }

        KeyToolButton {
            objectName: "openInViewerButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
            contentItem: Text {
                text: Icons.glyph("open_in_new")
                font.family: Icons.material
                font.pixelSize: 24
                color: Theme.textOnColour
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Accessible.name: "Open in another app"
            onClicked: view.page.openInSystemViewer()
        }
    }
}

import QtQuick
import Vandrel

// Draws what the C++ prompts ask for: dialogs, snack bars, toasts and the busy overlay.
Item {
    id: layer

    readonly property bool anyOpen: dialogs.count > 0

    ListModel { id: dialogs }

    Connections {
        target: App.prompts
        function onDialogRequested(id, dialog) {
            layer.dialogComponent().createObject(layer, { dialogId: id, request: dialog })
            dialogs.append({ dialogId: id })
        }
        function onDialogClosed(id) {
            for (let i = 0; i < dialogs.count; ++i) {
                if (dialogs.get(i).dialogId === id) {
                    dialogs.remove(i)
                    break
                }
            }
        }
        function onSnackBarRequested(text) { snackBar.show(text) }
        function onToastRequested(text) { toast.show(text) }
    }

    InsetArea { id: free }

    // The dialog and the busy overlay, with the controls in them, are compiled the first time
    // they are asked for: the first page does not wait for them.
    property Component loadedDialogComponent: null
    function dialogComponent() {
        if (!loadedDialogComponent)
            loadedDialogComponent = Qt.createComponent("PromptDialog.qml")
        return loadedDialogComponent
    }

    // The snack bar's and the toast's texts are made when first shown: each is in a font of its
    // own, which costs the first frame a font lookup.

    // Snack bar: along the bottom, for its default duration.
    Rectangle {
        id: snackBar
        objectName: "snackBar"
        property string text
        function show(message) {
            text = message
            visible = true
            snackTimer.restart()
        }
        visible: false
        anchors { left: free.left; right: free.right; bottom: free.bottom }
        height: (snackText.item ? snackText.item.implicitHeight : 0) + 28
        color: Theme.snackBar
        Loader {
            id: snackText
            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
            active: snackBar.visible || item !== null
            sourceComponent: Text {
                text: snackBar.text
                verticalAlignment: Text.AlignVCenter
                color: Theme.textOnColour
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
        }
        Timer { id: snackTimer; interval: 4000; onTriggered: snackBar.visible = false }
    }

    // Toast: short, centred, white on red. Toasts asked for in a row are shown one after the
    // other, in order, each for the short duration.
    Rectangle {
        id: toast
        objectName: "toast"
        property var queue: []
        property string text
        function show(message) {
            queue.push(message)
            if (!visible)
                next()
        }
        function next() {
            if (queue.length === 0) {
                visible = false
                return
            }
            text = queue.shift()
            visible = true
            toastTimer.restart()
        }
        visible: false
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, (toastText.item ? toastText.item.implicitWidth : 0) + 32)
        height: (toastText.item ? toastText.item.implicitHeight : 0) + 20
        radius: 8
        color: Theme.toast
        Loader {
            id: toastText
            anchors.centerIn: parent
            width: item ? Math.min(item.implicitWidth, layer.width - 80) : 0
            height: item ? item.implicitHeight : 0
            active: toast.visible || item !== null
            sourceComponent: Text {
                text: toast.text
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnColour
                font.pixelSize: 16
                wrapMode: Text.Wrap
            }
        }
        Timer { id: toastTimer; objectName: "toastTimer"; interval: 2000; onTriggered: toast.next() }
    }

    // Busy overlay: blocks taps and keeps its spinner turning while work runs off the UI thread.
    Loader {
        anchors.fill: parent
        active: App.prompts.busy || item !== null // once made, it stays
        source: "BusyOverlay.qml"
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vandrel

// One modal dialog; pressing a button answers its value, any other close answers nothing.
Dialog {
    id: dialog
    required property int dialogId
    required property var request
    property bool answered: false
    readonly property bool welcome: request.style === "welcome"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 360, 420)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    visible: true
    // Takes the keyboard while open: Esc closes only the dialog and Tab stays on its buttons.
    focus: true

    // Spoken names of the buttons that show only an icon.
    readonly property var iconNames: ({ check_circle_outline: "OK" })

    background: Rectangle {
        color: dialog.welcome ? Theme.lightGreen : Theme.background
        radius: 12
    }

    // Dialogs are laid out left to right like the framed screens they open over.
    header: Label {
        LayoutMirroring.enabled: false
        text: dialog.request.title
        visible: text.length > 0
        topPadding: 20
        bottomPadding: 0
        leftPadding: dialog.leftPadding
        rightPadding: dialog.rightPadding
        wrapMode: Text.Wrap
        font.pixelSize: 20
        font.bold: dialog.welcome
        color: dialog.welcome ? Theme.textOnColour : Theme.text
    }

    contentItem: Label {
        LayoutMirroring.enabled: false
        text: dialog.request.text
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: dialog.welcome ? 15 : 16
        font.bold: dialog.welcome
        color: dialog.welcome ? Theme.textOnColour : Theme.dialogText

        // The Back key runs the app's back action, which closes the dialog on top as Esc does,
        // answering nothing. Shortcuts outside an open modal dialog stay silent, so it lives here.
        Shortcut {
            sequence: "Back"
            onActivated: App.back()
        }
    }

    footer: RowLayout {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        spacing: 8
        Item { Layout.fillWidth: true }
        Repeater {
            model: dialog.request.buttons
            delegate: KeyButton {
                required property var modelData
                flat: true
                Layout.bottomMargin: 8
                Layout.rightMargin: 8
                text: modelData.icon ? Icons.glyph(modelData.icon) : modelData.text
                font.family: modelData.icon ? Icons.material : undefined
                font.pixelSize: modelData.icon ? 28 : 15
                palette.buttonText: dialog.welcome ? Theme.textOnColour : Theme.buttonText
                Accessible.name: modelData.text || dialog.iconNames[modelData.icon] || modelData.icon
                onClicked: {
                    dialog.answered = true
                    App.prompts.answer(dialog.dialogId, modelData.answer)
                    dialog.close()
                }
            }
        }
    }

    // Answered from C++ (or a test): close the view too.
    Connections {
        target: App.prompts
        function onDialogClosed(id) {
            if (id === dialog.dialogId) {
                dialog.answered = true
                dialog.close()
            }
        }
    }

    onClosed: {
        if (!answered)
            App.prompts.dismiss(dialogId)
        destroy()
    }
}

import QtQuick
import QtQuick.Controls
import Vandrel

// Shown by the runtime once it has fitted the window to the screen (window_fit.h).
ApplicationWindow {
    id: window
    title: "Vandrel"

    // Screens without a frame of their own follow the app's direction (right to left in Arabic);
    // framed screens reset it in their shell.
    LayoutMirroring.enabled: App.localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    StackView {
        id: stack
        anchors.fill: parent
        visible: !App.localization.loadFailed

        Component.onCompleted: {
            for (let i = 0; i < App.navigator.depth; ++i) {
                const page = App.navigator.pageAt(i)
                stack.push(page.view, { page: page }, StackView.Immediate)
            }
        }
    }

    Connections {
        target: App.navigator
        function onPushed(page) { stack.push(page.view, { page: page }, StackView.Immediate) }
        function onReplaced(page) { stack.replace(stack.currentItem, page.view, { page: page }, StackView.Immediate) }
        function onPopped() { stack.pop(StackView.Immediate) }
    }

    // The one back action: Esc on the desktop, the Back key on Android. An open dialog takes
    // both keys itself.
    Shortcut {
        sequences: [StandardKey.Back, "Esc", "Back"]
        enabled: !prompts.anyOpen
        onActivated: App.back()
        // Where the platform already binds the Back key to StandardKey.Back, it is listed twice.
        onActivatedAmbiguously: App.back()
    }

    // Made only if the catalogue fails to load: a text in a font of its own costs the first
    // frame a font lookup.
    Loader {
        anchors.centerIn: parent
        active: App.localization.loadFailed
        sourceComponent: Text {
            objectName: "loadError"
            text: "The texts of the chosen language could not be loaded."
        }
    }

    PromptLayer {
        id: prompts
        anchors.fill: parent
    }
}

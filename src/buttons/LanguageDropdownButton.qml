import QtQuick
import QtQuick.Templates as T
import Vandrel

// The language picker: each language as its flag above its upper-case code.
// Built on the template with parts of its own, in the style's colours: a style's own combo box
// brings five more of the style's files (its menu items, item delegates, scroll bar...) to load
// before the first frame, which cost the start about 5 ms, for a list that opens only on a tap.
T.ComboBox {
    id: picker
    required property LanguageDropdownButtonState choices

    objectName: "languagePicker"
    model: choices.items
    textRole: "label"
    valueRole: "value"
    currentIndex: choices.selectedIndex
    implicitWidth: 64
    implicitHeight: 48
    // The flag and code keep clear of the arrow.
    leftPadding: mirrored ? indicator.width : 0
    rightPadding: mirrored ? 0 : indicator.width
    Accessible.name: "Language: " + displayText

    // The arrow is a glyph of the icon font: a style's arrow is a picture file, and the first
    // such file read loads every image format plugin there is, which took the first frame about
    // 15 ms.
    indicator: Text {
        x: picker.mirrored ? 0 : picker.width - width
        y: picker.topPadding + (picker.availableHeight - height) / 2
        width: 20
        horizontalAlignment: Text.AlignHCenter
        text: Icons.glyph("arrow_drop_down")
        font.family: Icons.material
        font.pixelSize: 18
        color: picker.palette.buttonText
        opacity: 0.73 // as light as the styles' own arrow
    }

    contentItem: LanguageItem {
        entry: picker.choices.items[Math.max(0, picker.currentIndex)]
    }

    background: FlatPanel {
        control: picker
        down: picker.down
    }

    // The list opens over the picker, the shown language on top.
    popup: T.Popup {
        width: picker.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         picker.Window.height - topMargin - bottomMargin)
        topMargin: 6
        bottomMargin: 6
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: picker.delegateModel
            currentIndex: picker.highlightedIndex
            highlightMoveDuration: 0
        }

        background: Rectangle {
            color: picker.palette.base
            border.color: Qt.darker(picker.palette.window, 1.4)
            Rectangle { // a faint shadow, down and to the right
                z: -1
                x: 1
                y: 1
                width: parent.width
                height: parent.height
                color: picker.palette.shadow
                opacity: 0.2
            }
        }
    }

    delegate: T.ItemDelegate {
        id: entryButton
        required property var modelData
        required property int index
        width: ListView.view.width
        height: 48
        topPadding: 6
        highlighted: picker.highlightedIndex === index
        Accessible.name: modelData.label
        contentItem: LanguageItem { entry: entryButton.modelData }
        background: Rectangle {
            color: entryButton.highlighted ? picker.palette.highlight : "transparent"
        }
    }

    onActivated: index => choices.pick(choices.locales[index])

    // The store is read only after the first frame, which shows the default language.
    readonly property var shownIn: Window.window
    onShownInChanged: if (shownIn) choices.watchFirstFrame(shownIn)

    component LanguageItem: Column {
        required property var entry
        spacing: 1
        Image {
            objectName: "languageFlag"
            anchors.horizontalCenter: parent.horizontalCenter
            source: Pictures.flag(entry.value)
            width: 25
            height: 25
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: entry.label
            font.pixelSize: 12
        }
    }
}

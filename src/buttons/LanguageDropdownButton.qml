import QtQuick
import QtQuick.Controls
import Vandrel

// The language picker: each language as its flag above its upper-case code.
ComboBox {
    id: picker
    required property LanguageDropdownButtonState choices

    objectName: "languagePicker"
    model: choices.items
    textRole: "label"
    valueRole: "value"
    currentIndex: choices.selectedIndex
    implicitWidth: 64
    implicitHeight: 48
    flat: true
    Accessible.name: "Language: " + displayText

    // The arrow is a glyph of the icon font, drawn the same in every style: a style's own arrow is
    // a picture file, and the first such file read loads every image format plugin there is,
    // which took the first frame about 15 ms.
    indicator: Text {
        x: picker.mirrored ? picker.padding : picker.width - width - picker.padding
        y: picker.topPadding + (picker.availableHeight - height) / 2
        width: 20 // the styles' arrow is as wide, so the flag and code keep their place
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

    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: picker.width
        height: 48
        highlighted: picker.highlightedIndex === index
        Accessible.name: modelData.label
        contentItem: LanguageItem { entry: modelData }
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

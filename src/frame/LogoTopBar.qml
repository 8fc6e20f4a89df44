import QtQuick
import QtQuick.Layouts
import Vandrel

// The funders' logos and the emblem in the current language, spread evenly; a screen may add
// an item before the row (`leading`) and one more evenly spread item after it (`trailing`).
Rectangle {
    id: bar
    property Component leading
    property Component trailing

    implicitHeight: 56
    color: Theme.topBar

    // The images are 28 high where the bar has room for them; on a narrow bar (a long emblem
    // beside the language picker) they shrink together, keeping their proportions.
    readonly property real logoHeight: {
        const ratios = [oskel, prenna, emblem].reduce(
            (sum, image) => sum + (image.implicitHeight > 0 ? image.implicitWidth / image.implicitHeight : 0), 0)
        const room = width - leadingLoader.width - trailingLoader.width - 24
        return ratios > 0 ? Math.max(0, Math.min(28, room / ratios)) : 28
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Loader {
            id: leadingLoader
            sourceComponent: bar.leading
            active: bar.leading !== null
            visible: active
            Layout.alignment: Qt.AlignVCenter
        }

        Item { Layout.fillWidth: true }
        Image {
            id: oskel
            source: Pictures.still("oskel.png")
            Layout.preferredHeight: bar.logoHeight
            Layout.preferredWidth: implicitHeight > 0 ? bar.logoHeight * implicitWidth / implicitHeight : 0
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Item { Layout.fillWidth: true }
        Image {
            id: prenna
            source: Pictures.still("prenna.png")
            Layout.preferredHeight: bar.logoHeight
            Layout.preferredWidth: implicitHeight > 0 ? bar.logoHeight * implicitWidth / implicitHeight : 0
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Item { Layout.fillWidth: true }
        Image {
            id: emblem
            objectName: "emblem"
            source: Pictures.emblem(App.localization.language)
            Layout.preferredHeight: bar.logoHeight
            Layout.preferredWidth: implicitHeight > 0 ? bar.logoHeight * implicitWidth / implicitHeight : 0
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Item { Layout.fillWidth: true }
        Loader {
            id: trailingLoader
            sourceComponent: bar.trailing
            active: bar.trailing !== null
            visible: active
            Layout.alignment: Qt.AlignVCenter
        }
        Item {
            Layout.fillWidth: true
            visible: bar.trailing !== null
        }
    }
}

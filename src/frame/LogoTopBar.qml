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

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Loader {
            sourceComponent: bar.leading
            active: bar.leading !== null
            visible: active
            Layout.alignment: Qt.AlignVCenter
        }

        Item { Layout.fillWidth: true }
        Image {
            source: "qrc:/assets/images/oskel.png"
            Layout.preferredHeight: 28
            Layout.preferredWidth: implicitHeight > 0 ? 28 * implicitWidth / implicitHeight : 0
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Item { Layout.fillWidth: true }
        Image {
            source: "qrc:/assets/images/prenna.png"
            Layout.preferredHeight: 28
            Layout.preferredWidth: implicitHeight > 0 ? 28 * implicitWidth / implicitHeight : 0
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Item { Layout.fillWidth: true }
        Image {
            objectName: "emblem"
            source: "qrc:/assets/images/" + App.localization.language + "_yildiz.png"
            Layout.preferredHeight: 28
            Layout.preferredWidth: implicitHeight > 0 ? 28 * implicitWidth / implicitHeight : 0
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Item { Layout.fillWidth: true }
        Loader {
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

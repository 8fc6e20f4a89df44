import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vandrel

ScreenShell {
    id: view
    required property HomePageState page

    barTrailing: Component {
        LanguageDropdownButton { choices: view.page.languagePicker }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        // Takes the height the other elements leave; shrinks to fit but never grows.
        Image {
            objectName: "productLogo"
            source: Pictures.still("vandrel_logo.png")
            fillMode: Image.PreserveAspectFit
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: implicitWidth
            Layout.maximumHeight: implicitHeight
            Layout.alignment: Qt.AlignHCenter
            mipmap: true
        }
        Text {
            text: qsTrId("eco")
            font.pixelSize: 14
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            text: qsTrId("vandrel")
            font.pixelSize: 14
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Text {
            text: "1999-9-QV00-KB000-ZZZ-000000001"
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Repeater {
                model: view.page.partnerCountries
                Image { required property string modelData; source: Pictures.flag(modelData) }
            }
        }
        Text {
            objectName: "acknowledgement"
            text: qsTrId("quorvel")
            font.pixelSize: 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // The start button: a white disc with the pulsing round picture on it.
        Rectangle {
            objectName: "startButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 110
            Layout.preferredHeight: 110
            radius: 55
            color: Theme.background
            border.color: Theme.darkGreen
            border.width: activeFocus ? 3 : 0 // keyboard focus ring

            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("getStarted")
            Accessible.focusable: true
            Accessible.onPressAction: view.page.tap()
            Keys.onSpacePressed: view.page.tap()
            Keys.onReturnPressed: view.page.tap()
            Keys.onEnterPressed: view.page.tap()

            RoundPicture {
                id: picture
                anchors.centerIn: parent
                file: "logo2.png"
                diameter: 100

                SequentialAnimation on scale {
                    objectName: "pulse"
                    running: view.page.onTop
                    loops: Animation.Infinite
                    NumberAnimation { from: 1.0; to: 1.2; duration: 800 }
                    NumberAnimation { from: 1.2; to: 1.0; duration: 800 }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view.page.tap()
            }
        }

        Image {
            source: Pictures.still("partners.png")
            Layout.preferredHeight: 100
            Layout.preferredWidth: implicitHeight > 0 ? 100 * implicitWidth / implicitHeight : 0
            Layout.alignment: Qt.AlignHCenter
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            BrandButton { objectName: "twitterButton"; glyph: "twitter"; Accessible.name: "Twitter"; link: view.page.twitterUrl }
            BrandButton { objectName: "instagramButton"; glyph: "instagram"; Accessible.name: "Instagram"; link: view.page.instagramUrl }
        }
    }

    component BrandButton: KeyToolButton {
        property string glyph
        property url link
        text: Icons.glyph(glyph)
        font.family: Icons.brands
        font.pixelSize: 22
        onClicked: view.page.launch(link)
    }
}

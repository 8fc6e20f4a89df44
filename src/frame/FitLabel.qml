import QtQuick

// A one-line button label: drawn at its size where it fits, shrunk to the button's width where
// a long translation would not.
Text {
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideNone
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}

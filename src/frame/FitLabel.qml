import QtQuick

// A one-line button label: drawn at its size where it fits, shrunk to the button's width where
// a long translation would not, but never below 12 px (a smaller set size is kept as it is): less
// is not readable on a phone.
Text {
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.min(12, font.pixelSize)
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideNone
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}

import QtQuick
import Vandrel

// A bundled picture cropped to a circle on a white disc, casting a soft grey shadow; the item is
// a little larger than the disc so the shadow has room. The picture provider draws it
// (asset_pictures.h) from the picture it decoded ahead, at the screen's resolution: a canvas
// painted it with script on the UI thread, before the first frame could show.
Image {
    required property string file
    property real diameter: 100

    width: diameter * 1.24 // AssetPictures::roundSide: the disc and its shadow's room
    height: width
    sourceSize: Qt.size(width, height)
    source: Pictures.round(file)
}

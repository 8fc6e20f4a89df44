import QtQuick
import QtQuick.Controls

// A button that Return and Enter press as well as Space, as keyboard users expect.
Button {
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}

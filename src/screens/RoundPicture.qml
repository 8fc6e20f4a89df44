import QtQuick
import Vandrel

// A picture cropped to a circle, casting a soft grey shadow. The canvas is a little larger than
// the circle so the shadow has room.
Canvas {
    id: canvas
    property url source
    property real diameter: 100
    readonly property real shadowRoom: 12

    width: diameter + 2 * shadowRoom
    height: diameter + 2 * shadowRoom

    onSourceChanged: loadImage(source)
    onImageLoaded: requestPaint()
    Component.onCompleted: loadImage(source)

    onPaint: {
        const ctx = getContext("2d")
        const c = width / 2
        const r = diameter / 2
        ctx.reset()
        ctx.save()
        ctx.shadowColor = Theme.pictureShadow
        ctx.shadowBlur = 10
        ctx.shadowOffsetY = 3
        ctx.fillStyle = Theme.background
        ctx.beginPath()
        ctx.arc(c, c, r, 0, 2 * Math.PI)
        ctx.fill()
        ctx.restore()
        if (!isImageLoaded(source))
            return
        ctx.save()
        ctx.beginPath()
        ctx.arc(c, c, r, 0, 2 * Math.PI)
        ctx.clip()
        ctx.drawImage(source, c - r, c - r, diameter, diameter)
        ctx.restore()
    }
}

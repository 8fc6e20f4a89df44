import QtQuick
import Vandrel

// A picture cropped to a circle, casting a soft grey shadow. The canvas is a little larger than
// the circle so the shadow has room.
Canvas {
    id: canvas
    property url source
    property real diameter: 100
    readonly property real shadowRoom: 12
    readonly property real shadowBlur: 10
    readonly property real shadowOffset: 3
    // How a blurred edge falls off: [distance from the edge in blur lengths, share of the
    // shadow's alpha], a Gaussian's tail sampled.
    readonly property var shadowFade: [[-1, 1], [-0.5, 0.84], [0, 0.5], [0.5, 0.16], [1, 0]]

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
        // The shadow: the disc's edge blurred, drawn as a radial fade rather than with the
        // context's shadow blur, which costs the first frame more than the rest of the page.
        const s = Theme.pictureShadow
        const reach = r + shadowBlur
        const shadow = ctx.createRadialGradient(c, c + shadowOffset, 0, c, c + shadowOffset, reach)
        for (const stop of shadowFade)
            shadow.addColorStop((r + stop[0] * shadowBlur) / reach, Qt.rgba(s.r, s.g, s.b, s.a * stop[1]))
        ctx.fillStyle = shadow
        ctx.beginPath()
        ctx.arc(c, c + shadowOffset, reach, 0, 2 * Math.PI)
        ctx.fill()
        ctx.fillStyle = Theme.background
        ctx.beginPath()
        ctx.arc(c, c, r, 0, 2 * Math.PI)
        ctx.fill()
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

// Checks that Qt Lottie really animates greening.json (it freezes files whose
// keyframes lack end values). Run:
//   QT_QPA_PLATFORM=offscreen /usr/lib/qt6/bin/qmltestrunner -input tests/dashboards/tst_greening_animation.qml
import QtQuick
import QtTest
import Qt.labs.lottieqt

Item {
    width: 400
    height: 400

    LottieAnimation {
        id: anim
        width: 400
        height: 400
        autoPlay: false
        source: "../../assets/images/greening.json"
    }

    TestCase {
        name: "greening"
        when: windowShown

        // Shows frame n and grabs it until `ready` holds for the grab: frames are prepared on a
        // worker thread, so the first grabs may still show the frame before (for seconds on a
        // loaded machine). The player asks for a repaint only on the first frame its worker
        // finishes after a jump, which may be an older one, and each paint steps it on: so every
        // try jumps to frame n again.
        function frame(n, ready, what) {
            var image
            tryVerify(function() {
                anim.gotoAndStop(n)
                image = grabImage(anim)
                return ready(image)
            }, 30000, what)
            return image
        }

        function isGreen(c) { return c.g > c.r + 0.1 && c.g > c.b + 0.1 }
        function isBrown(c) { return c.r > c.g + 0.1 && c.g > c.b }

        function test_worldTurnsGreenAndSeedlingGrows() {
            tryCompare(anim, "status", LottieAnimation.Ready, 30000)
            compare(anim.endFrame, 120)
            var earth = Qt.point(200, 262), leaf = Qt.point(171, 80)
            var start = frame(0, function(image) {
                return isBrown(image.pixel(earth.x, earth.y))
            }, "dry world at the start")
            verify(!isGreen(start.pixel(leaf.x, leaf.y)), "no leaf at the start")
            frame(75, function(image) {
                return isGreen(image.pixel(earth.x, earth.y)) && isGreen(image.pixel(leaf.x, leaf.y))
            }, "green world and leaf out when grown")
            frame(119, function(image) {
                return isBrown(image.pixel(earth.x, earth.y))
            }, "back to dry, so the loop joins up")
        }
    }
}

// Checks that Qt Lottie really animates greening.json (it freezes files whose
// keyframes lack end values). Run:
//   QT_QPA_PLATFORM=offscreen /usr/lib/qt6/bin/qmltestrunner -input assets/check_greening.qml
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
        source: "images/greening.json"
    }

    TestCase {
        name: "greening"
        when: windowShown

        function frame(n) {
            anim.gotoAndStop(n)
            wait(200) // frames are rendered on a worker thread
            return grabImage(anim)
        }

        function isGreen(c) { return c.g > c.r + 0.1 && c.g > c.b + 0.1 }
        function isBrown(c) { return c.r > c.g + 0.1 && c.g > c.b }

        function test_worldTurnsGreenAndSeedlingGrows() {
            tryCompare(anim, "status", LottieAnimation.Ready, 5000)
            compare(anim.endFrame, 120)
            var earth = Qt.point(200, 262), leaf = Qt.point(171, 80)
            var start = frame(0)
            verify(isBrown(start.pixel(earth.x, earth.y)), "dry world at the start")
            verify(!isGreen(start.pixel(leaf.x, leaf.y)), "no leaf at the start")
            var grown = frame(75)
            verify(isGreen(grown.pixel(earth.x, earth.y)), "green world when grown")
            verify(isGreen(grown.pixel(leaf.x, leaf.y)), "leaf out when grown")
            var end = frame(119)
            verify(isBrown(end.pixel(earth.x, earth.y)), "back to dry, so the loop joins up")
        }
    }
}

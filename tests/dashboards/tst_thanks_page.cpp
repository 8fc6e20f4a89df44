#include "test_app.h"

#include "screens/scan_page.h"
#include "screens/thanks_page.h"
#include "screens/third_screen.h"

#include <QGlyphRun>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// The weights of the faces that draw a text item's text (the OS/2 weight class of each face the
// layout picked, fallbacks included), as its font lays it out.
QList<int> drawnWeights(const QQuickItem* text)
{
    QTextLayout layout(text->property("text").toString(), text->property("font").value<QFont>());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<int> weights;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QByteArray os2 = run.rawFont().fontTable("OS/2");
        weights.append(os2.size() >= 6 ? qFromBigEndian<quint16>(os2.constData() + 4) : -1);
    }
    return weights;
}

} // namespace

class ThanksPageTest : public QObject {
    Q_OBJECT

private slots:
    void estimateText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("carbonFootprint");
        QTest::addColumn<QString>("shown");
        for (const char* language : {"en", "ar"}) {
            const QByteArray tag(language);
            QTest::newRow(tag + " zero") << language << 0.0 << "- 0.00mg CO2e";
            QTest::newRow(tag + " one and a half") << language << 1.5 << "- 1.50mg CO2e";
            QTest::newRow(tag + " rounded") << language << 70.126 << "- 70.13mg CO2e";
            QTest::newRow(tag + " no grouping") << language << 409600.0 << "- 409600.00mg CO2e";
        }
    }
    void estimateText()
    {
        QFETCH(QString, language);
        QFETCH(double, carbonFootprint);
        QFETCH(QString, shown);
        TestApp app;
        app.localization().changeLanguage(language);
        QCOMPARE(app.localization().language(), language);
        // Even a process locale that groups digits and writes a decimal comma changes nothing.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ThanksPageState page(app.context(), carbonFootprint);
        const QString text = page.estimateText();
        QLocale::setDefault(previous);
        QCOMPARE(text, shown);
    }

    void buttonsReplaceThePage_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("Done") << true;
        QTest::newRow("Continue Deleting") << false;
    }
    void buttonsReplaceThePage()
    {
        QFETCH(bool, done);
        TestApp app;
        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), false));
        PageState* beneath = app.navigator().top();
        app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 70.0));
        QPointer<ThanksPageState> thanks = app.navigator().topAs<ThanksPageState>();
        const int depth = app.navigator().depth();

        if (done) {
            thanks->done();
        } else {
            thanks->continueDeleting();
        }

        QCOMPARE(app.navigator().depth(), depth);
        QCOMPARE(app.navigator().at(depth - 2), beneath);
        if (done) {
            auto* scan = app.navigator().topAs<ScanPageState>();
            QVERIFY(scan);
            QVERIFY(scan->afterCleaning());
        } else {
            auto* dashboard = app.navigator().topAs<ThirdPageState>();
            QVERIFY(dashboard && dashboard != beneath);
            QVERIFY(!dashboard->showWelcome());
            dashboard->firstFrameShown();
            QVERIFY(app.openDialogs().isEmpty());
        }
        // The thanks page is gone for good: back does not return to it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(thanks.isNull());
        app.context().back();
        QCOMPARE(app.navigator().top(), beneath);
    }

    // In the window: the estimate keeps Western digits in Arabic, the animation moves, and the
    // Done button replaces the page.
    void viewShowsTheEstimateAndAnimates()
    {
        TestApp app({.pushHomePage = false}); // the page under test is the view's first
        app.localization().changeLanguage("ar");
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 409600.0));
        QVERIFY(waitFor([&] { return findItem(window->contentItem(), "estimate") != nullptr; }));
        QQuickItem* view = window->contentItem();
        QCOMPARE(findItem(view, "estimate")->property("text").toString(),
                 QStringLiteral("- 409600.00mg CO2e"));

        QQuickItem* box = findItem(view, "animationBox");
        QCOMPARE(box->width(), 400.0);
        QCOMPARE(box->height(), 400.0);
        const QRectF area = box->mapRectToScene(QRectF(0, 0, 400, 400));
        // The animation's file is read on another thread, slowly on a busy machine: compare
        // frames once it is playing, and give a loaded machine time to draw the next one.
        QVERIFY(waitFor([&] { return windowSettled(window); }, 30000));
        const QImage first = window->grabWindow().copy(area.toRect());
        QTRY_VERIFY2_WITH_TIMEOUT(window->grabWindow().copy(area.toRect()) != first,
                                  "the animation did not move", 30000);

        const int depth = app.navigator().depth();
        QQuickItem* doneButton = findItem(view, "doneButton");
        const QPointF centre =
            doneButton->mapToScene(QPointF(doneButton->width() / 2, doneButton->height() / 2));
        // The buttons may sit below the fold of a short window: scroll them into view first.
        QVERIFY(centre.y() < window->height());
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QVERIFY(waitFor([&] { return app.navigator().topAs<ScanPageState>() != nullptr; }));
        QCOMPARE(app.navigator().depth(), depth);
    }

    // The carbon note is drawn in a lighter face than the thanks text above it, letters in every
    // language included (Arabic comes from a fallback face).
    void carbonNoteIsLighter_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "tr", "fr", "pt", "ro", "ar"}) {
            QTest::newRow(language) << language;
        }
    }
    void carbonNoteIsLighter()
    {
        QFETCH(QString, language);
        TestApp app({.storedLanguage = language, .pushHomePage = false});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 1.5));
        QVERIFY(waitFor([&] { return findItem(window->contentItem(), "carbonNote") != nullptr; }));
        const QList<int> note = drawnWeights(findItem(window->contentItem(), "carbonNote"));
        const QList<int> around = drawnWeights(findItem(window->contentItem(), "thanksText"));
        QVERIFY(!note.isEmpty() && !around.isEmpty());
        const auto describe = [&] {
            QString text;
            QDebug(&text) << "note" << note << "around" << around;
            return text;
        };
        QVERIFY2(*std::max_element(note.begin(), note.end()) <
                     *std::min_element(around.begin(), around.end()),
                 qPrintable(describe()));
    }

    void bodyScrollsInAShortWindow()
    {
        TestApp app({.pushHomePage = false}); // the page under test is the view's first
        QQuickWindow* window = app.showWindow({420, 500});
        QVERIFY(window);
        app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 1.5));
        QVERIFY(waitFor([&] { return app.settledOn(app.navigator().top()); }));
        QQuickItem* body = findItem(window->contentItem(), "thanksBody");
        QTRY_VERIFY(body->property("contentHeight").toDouble() > body->height());
        QVERIFY(body->property("interactive").toBool());
    }

    // The 400 by 400 animation stays square and shrinks only on a page narrower than itself.
    void animationBoxFitsThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("side");
        QTest::newRow("420") << 420 << 400.0;
        QTest::newRow("400") << 400 << 400.0;
        QTest::newRow("360") << 360 << 360.0;
        QTest::newRow("320") << 320 << 320.0;
    }
    void animationBoxFitsThePage()
    {
        QFETCH(int, width);
        QFETCH(double, side);
        TestApp app({.pushHomePage = false});
        QQuickWindow* window = app.showWindow({width, 860});
        QVERIFY(window);
        app.navigator().push(std::make_unique<ThanksPageState>(app.context(), 1.5));
        QVERIFY(waitFor([&] { return app.settledOn(app.navigator().top()); }));
        QQuickItem* box = findItem(app.topView(), "animationBox");
        QVERIFY(box);
        QCOMPARE(box->width(), side);
        QCOMPARE(box->height(), side);
        const QRectF area = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        QCOMPARE(area.center().x(), width / 2.0);
    }
};

QTEST_MAIN(ThanksPageTest)
#include "tst_thanks_page.moc"

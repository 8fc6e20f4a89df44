#include "a11y_support.h"
#include "test_app.h"

#include "fixed_search_service.h"
#include "list_fixture.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// Every visible text under `root`, depth first.
void collectTexts(QQuickItem* root, QList<QQuickItem*>& texts)
{
    if (!root || !root->isVisible()) {
        return;
    }
    if (root->inherits("QQuickText") && !root->property("text").toString().isEmpty()) {
        texts.append(root);
    }
    for (QQuickItem* child : root->childItems()) {
        collectTexts(child, texts);
    }
}

// Every visible control that a finger presses (buttons and the language picker).
void collectButtons(QQuickItem* root, QList<QQuickItem*>& buttons)
{
    if (!root || !root->isVisible()) {
        return;
    }
    if (root->inherits("QQuickAbstractButton") || root->inherits("QQuickComboBox")) {
        buttons.append(root);
    }
    for (QQuickItem* child : root->childItems()) {
        collectButtons(child, buttons);
    }
}

QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Whether `inner` lies across `outer`'s width, give or take half a pixel of rounding. (Across
// only: a scrolling body may hold a button below the window's edge.)
bool within(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5;
}

QString describe(QQuickItem* item)
{
    return QStringLiteral("%1 \"%2\"").arg(item->objectName(), item->property("text").toString());
}

int setPixelSize(QQuickItem* text)
{
    return text->property("font").value<QFont>().pixelSize();
}

// The size the text is drawn at, after any shrinking to fit.
int drawnPixelSize(QQuickItem* text)
{
    return text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
}

// Width of `text`'s label at `pixelSize`, before any shrinking.
qreal naturalWidth(QQuickItem* text, int pixelSize)
{
    QFont font = text->property("font").value<QFont>();
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(text->property("text").toString());
}

// The thanks page's two buttons carry labels of one size.
void verifyThanksButtonsMatch(QQuickItem* view)
{
    QQuickItem* done = findItem(view, QStringLiteral("doneButton"));
    QQuickItem* more = findItem(view, QStringLiteral("continueButton"));
    QVERIFY(done && more);
    QCOMPARE(drawnPixelSize(done->property("contentItem").value<QQuickItem*>()),
             drawnPixelSize(more->property("contentItem").value<QQuickItem*>()));
}

// Room the two buttons need side by side with their labels at `pixelSize`, the gap between them
// included.
qreal thanksButtonsWidth(QQuickItem* done, QQuickItem* more, int pixelSize)
{
    qreal needed = sceneRect(more).left() - sceneRect(done).right();
    for (QQuickItem* button : {done, more}) {
        needed += button->property("leftPadding").toReal() +
                  button->property("rightPadding").toReal() +
                  naturalWidth(button->property("contentItem").value<QQuickItem*>(), pixelSize);
    }
    return needed;
}

} // namespace

// At phone widths, in every language, each text of each screen is whole: nothing elided, no
// line drawn wider than its item, no button or button label beyond its bounds, and no label shrunk
// below a readable size.
class NarrowScreensTest : public QObject {
    Q_OBJECT

private slots:
    void textsFit_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        for (const char* screen : {"home", "scan", "dashboard", "bigfiles", "list", "audio list",
                                   "clearing", "thanks"}) {
            for (const char* language : {"en", "tr", "fr", "pt", "ro", "ar"}) {
                for (int width : {360, 420}) {
                    QTest::addRow("%s, %s, %d", screen, language, width)
                        << screen << language << width;
                }
            }
        }
    }

    void textsFit()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QFETCH(int, width);
        TestApp app;
        // The list screens find files with long names: words to wrap, and one unbroken run.
        FixtureTree tree;
        const QString words = QStringLiteral(
            "Yıllık faaliyet raporu taslağı son düzeltmeler ve ekler ile gözden geçirilmiş sürüm");
        const QString unbroken =
            QStringLiteral("Rapor_2019_2020_2021_yillik_ozet_tablolar_grafikler_son_surum_kopyasi");
        for (const QString& name : {words, unbroken}) {
            tree.write(name + QStringLiteral(".pdf"), "x");
            tree.write(name + QStringLiteral(".mp3"), "x");
        }
        FixedFileSearchService search({tree.native()}, std::chrono::system_clock::now());
        app.useSearch(search);
        QQuickWindow* window = app.showWindow({width, 860});
        QVERIFY(window);
        pickLanguage(app, window, language);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (screen != "home") {
            pushScreen(app, screen);
        }
        PageState* page = app.navigator().top();
        // The list screens show their layout once their search has ended.
        QVERIFY(waitFor([&] {
            QQuickItem* view = app.topView();
            return view && view->property("page").value<PageState*>() == page &&
                   !page->property("isLoading").toBool();
        }));
        QQuickItem* view = app.topView();
        QTRY_VERIFY(windowSettled(window));
        QVERIFY(waitForFrame(window));
        if (width == 360) {
            QVERIFY(
                !saveGalleryShot(window, "narrow_" + QString(screen).replace(' ', '_'), language)
                     .isEmpty());
        }

        const QRectF windowRect(0, 0, width, window->height());
        QList<QQuickItem*> buttons;
        collectButtons(view, buttons);
        QVERIFY(!buttons.isEmpty());
        for (QQuickItem* button : buttons) {
            const QRectF buttonRect = sceneRect(button);
            QVERIFY2(within(buttonRect, windowRect), qPrintable(describe(button)));
            QList<QQuickItem*> labels;
            collectTexts(button, labels);
            for (QQuickItem* label : labels) {
                const qreal painted = label->property("paintedWidth").toReal();
                const QRectF labelRect = sceneRect(label);
                const qreal left = labelRect.center().x() - painted / 2;
                QVERIFY2(
                    within(QRectF(left, labelRect.y(), painted, labelRect.height()), buttonRect),
                    qPrintable(describe(label) + " cut in " + describe(button)));
            }
        }

        QList<QQuickItem*> texts;
        collectTexts(view, texts);
        if (screen.endsWith(QLatin1String("list"))) {
            int captions = 0;
            for (QQuickItem* text : texts) {
                const QString shown = text->property("text").toString();
                captions += shown.contains(words) || shown.contains(unbroken);
            }
            QCOMPARE(captions, 2);
        }
        for (QQuickItem* text : texts) {
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(describe(text)));
            QVERIFY2(text->property("paintedWidth").toReal() <= text->width() + 0.5,
                     qPrintable(describe(text)));
            // A label shrunk to fit stays readable: 12 px at least, or the smaller size it is
            // set to. (Other texts are drawn at the size they are set to.)
            constexpr int fixedSize = 0; // Text.FixedSize
            if (text->property("fontSizeMode").toInt() == fixedSize) {
                continue;
            }
            QVERIFY2(drawnPixelSize(text) >= std::min(setPixelSize(text), 12),
                     qPrintable(describe(text) + " drawn at " +
                                QString::number(drawnPixelSize(text)) + " px"));
        }
        if (screen == "thanks") {
            verifyThanksButtonsMatch(view);
        }
    }

    void thanksButtonsKeepTheirSizeWhereTheyFit_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "tr", "fr", "pt", "ro", "ar"}) {
            QTest::newRow(language) << language;
        }
    }

    // On a wide window both labels have room at their own size, 24, and keep it.
    void thanksButtonsKeepTheirSizeWhereTheyFit()
    {
        QFETCH(QString, language);
        constexpr int width = 1000;
        TestApp app;
        QQuickWindow* window = app.showWindow({width, 860});
        QVERIFY(window);
        pickLanguage(app, window, language);
        if (QTest::currentTestFailed()) {
            return;
        }
        pushScreen(app, QStringLiteral("thanks"));
        QVERIFY(waitFor([&] { return app.settledOn(app.navigator().top()); }));
        QVERIFY(waitForFrame(window));
        QQuickItem* view = app.topView();
        QQuickItem* done = findItem(view, QStringLiteral("doneButton"));
        QQuickItem* more = findItem(view, QStringLiteral("continueButton"));
        QVERIFY(done && more);
        // The page keeps 8 px margins.
        const qreal needed = thanksButtonsWidth(done, more, 24);
        QVERIFY2(needed <= width - 16, qPrintable(QString::number(needed)));
        for (QQuickItem* button : {done, more}) {
            QCOMPARE(drawnPixelSize(button->property("contentItem").value<QQuickItem*>()), 24);
        }
    }
};

QTEST_MAIN(NarrowScreensTest)
#include "tst_narrow_screens.moc"

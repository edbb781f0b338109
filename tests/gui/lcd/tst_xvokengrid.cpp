/*
 * Exercises the preview of a 320 x 240 screen, which keeps six tiles at all times and enables as
 * many as the grid size shows. Changing the grid size moves and enables tiles but does not empty
 * them, and draw() turns their state into scene items. The tests therefore set up tiles first,
 * call draw(), and then inspect the items in the scene. Mouse tests also need the window on
 * screen. Image keys come from LcdDesignerImages, which is set up before the grid and dropped
 * after it.
 */
#include "core/foundation/mydatetime.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/lcd/xjalenflatmanager.h"
#include "gui/lcd/lcddesignerimages.h"
#include "gui/lcd/xvokengrid.h"
#include "gui/lcd/xvokentile.h"
#include "support/testmain.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSignalSpy>
#include <QFile>
#include <QFontInfo>
#include <QtTest>

#include <memory>

// Lets a QVariant hold a tile pointer, which the tests need to read the signal arguments recorded
// by QSignalSpy.
Q_DECLARE_METATYPE(XvokenTile*)

namespace {

QList<QPoint> originsXvokenGridTest(const QList<XvokenTile*>& tiles)
{
    QList<QPoint> origins;
    for (const XvokenTile* tile : tiles)
        origins << tile->getOrigin();
    return origins;
}

// Ascending order lists the items from the bottom of the stack upwards, so the texts follow the
// order in which the tiles were drawn and at(1) is the text of the second tile. The cast gives
// null for items of another kind.
QList<QGraphicsTextItem*> textsXvokenGridTest(QGraphicsScene* scene)
{
    QList<QGraphicsTextItem*> texts;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
            texts << text;
    }
    return texts;
}

} // namespace

// The designer's screen preview: tile layout per grid size, selection by
// mouse, image checks and what each tile draws.
class TstXvokenGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layoutPerGridSize_data();
    void layoutPerGridSize();
    void loadKeepsHiddenTilesBelowTheScreen();
    void sixThenTwoButtons();
    void hitTestingIncludesBothEdges_data();
    void hitTestingIncludesBothEdges();
    void pressOnSelectedTileDoesNothing();
    void doubleClickSignalsTheTile();
    void flatFlagClearsImagesOnlyOnChange();
    void flatImagesFollowTheGridSize();
    void tooLargeImagesAreDropped();
    void fontSizes_data();
    void fontSizes();
    void tileNameInRobotoFitsBesideThePicture();
    void newTileDrawsDefaultImageAndName();
    void longTextIsCutButKept_data();
    void longTextIsCutButKept();
    void clockIgnoresTileAlignment();
    void menuValues();
    void unknownFunctionDrawsOnlyTheFrame();
    void flatTileBorderIsInvisible();

private:
    // Declared before the grid, so that member destruction would also remove the grid first, as
    // cleanup() does.
    std::unique_ptr<LcdDesignerImages> m_images;
    std::unique_ptr<XvokenGrid> m_grid;
};

// load() prepares the tiles and selects the first one, so the tests start from a loaded grid that
// has not been drawn yet.
void TstXvokenGrid::init()
{
    qRegisterMetaType<XvokenTile*>();
    m_images = std::make_unique<LcdDesignerImages>();
    m_grid = std::make_unique<XvokenGrid>();
    m_grid->resize(640, 480);
    m_grid->load();
}

// The fixed time is set through a static call and would outlast the test, so it is cleared here
// even though few tests set it.
void TstXvokenGrid::cleanup()
{
    m_grid.reset();
    m_images.reset();
    MyDateTime::clearFixed();
}

// Neighbouring tiles are two pixels apart. For B4 the second column starts at 1 + 158 + 2 = 161
// and the second row at 1 + 118 + 2 = 121. B6 starts at x = 2, and its columns follow at 2 + 104 +
// 2 = 108 and 108 + 104 + 2 = 214.
void TstXvokenGrid::layoutPerGridSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QList<QPoint>>("origins");
    QTest::newRow("B1") << 0 << QSize(318, 238) << QList<QPoint>{{1, 1}};
    QTest::newRow("B2") << 1 << QSize(158, 238) << QList<QPoint>{{1, 1}, {161, 1}};
    QTest::newRow("B4") << 2 << QSize(158, 118) << QList<QPoint>{{1, 1}, {161, 1}, {1, 121}, {161, 121}};
    QTest::newRow("B6") << 3 << QSize(104, 118)
                        << QList<QPoint>{{2, 1}, {108, 1}, {214, 1}, {2, 121}, {108, 121}, {214, 121}};
}

void TstXvokenGrid::layoutPerGridSize()
{
    QFETCH(int, size);
    QFETCH(QSize, tile);
    QFETCH(QList<QPoint>, origins);
    m_grid->setGridSize(XvokenDimensions::GridSize(size));
    QCOMPARE(QSize(m_grid->getDesigner().getTileWidth(), m_grid->getDesigner().getTileHeight()), tile);
    QCOMPARE(originsXvokenGridTest(m_grid->getTilesToDraw()), origins);
    // Goes over all six tiles, so the ones the grid size does not show are checked to be disabled.
    for (int i = 0; i < XvokenGrid::TileCount; ++i)
        QCOMPARE(m_grid->getTiles().at(i)->isEnabled(), i < origins.size());
    // The Spectra sizes are the same.
    m_grid->setSpectra(true);
    m_grid->setGridSize(XvokenDimensions::GridSize(size));
    QCOMPARE(originsXvokenGridTest(m_grid->getTilesToDraw()), origins);
}

// A loaded grid uses B4, and the two spare tiles continue its pattern as a third row at 121 + 120
// = 241, which is below the 240 pixel high screen. The scene stays empty until draw() is called.
void TstXvokenGrid::loadKeepsHiddenTilesBelowTheScreen()
{
    QCOMPARE(m_grid->getGridSize(), XvokenDimensions::GridB4);
    QCOMPARE(m_grid->getTiles().size(), 6);
    QCOMPARE(m_grid->getTiles().at(4)->getOrigin(), QPoint(1, 241));
    QCOMPARE(m_grid->getTiles().at(5)->getOrigin(), QPoint(161, 241));
    QVERIFY(!m_grid->getTiles().at(4)->isEnabled());
    QCOMPARE(m_grid->getSelectedTile(), m_grid->getTiles().first());
    QVERIFY(m_grid->scene()->items().isEmpty());
}

// Growing from four to six buttons brings the fifth tile onto the screen with the text, function
// and image it was given while hidden.
void TstXvokenGrid::sixThenTwoButtons()
{
    XvokenTile* fifth = m_grid->getTiles().at(4);
    fifth->setText(QStringLiteral("Kept"));
    fifth->setOutputFunction(MyVokenFrame::FunctionClock);
    fifth->setOffImageDbIdx(12);
    m_grid->setGridSize(XvokenDimensions::GridB6);
    QCOMPARE(fifth->getOrigin(), QPoint(108, 121));
    QCOMPARE(m_grid->getTiles().at(5)->getOrigin(), QPoint(214, 121));
    QCOMPARE(fifth->getText(), QStringLiteral("Kept"));
    QCOMPARE(fifth->getOutputFunction(), MyVokenFrame::FunctionClock);
    QCOMPARE(fifth->getOffImageDbIdx(), 12u);
    m_grid->setGridSize(XvokenDimensions::GridB2);
    QCOMPARE(m_grid->getTilesToDraw().size(), 2);
    // Tiles that B2 does not show are disabled but keep their B6 origins, so an origin on the
    // screen does not mean that a tile is visible.
    QCOMPARE(m_grid->getTiles().at(2)->getOrigin(), QPoint(214, 1));
    QCOMPARE(fifth->getOrigin(), QPoint(108, 121));
    QVERIFY(!fifth->isEnabled());
}

// With B4 the first tile reaches from 1 to 1 + 158 = 159, and the edge itself still belongs to it,
// as does 159.5. At 160 lies the line between the columns, which gives -1 just like a point
// outside the screen. The second tile ends at 319 and 119, both included.
void TstXvokenGrid::hitTestingIncludesBothEdges_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("tile");
    QTest::newRow("inside first") << QPointF(159.5, 50) << 0;
    QTest::newRow("partition line") << QPointF(160, 50) << -1;
    QTest::newRow("second left edge") << QPointF(161, 1) << 1;
    QTest::newRow("right edge of second") << QPointF(319, 119) << 1;
    QTest::newRow("fourth") << QPointF(200.9, 200) << 3;
    QTest::newRow("outside") << QPointF(-5, 10) << -1;
}

void TstXvokenGrid::hitTestingIncludesBothEdges()
{
    QFETCH(QPointF, point);
    QFETCH(int, tile);
    QCOMPARE(m_grid->getTileIdxAtThisPosition(point), tile);
}

// Pressing the tile that is already selected sends no signal. Another tile is selected and passed
// along, and a press between tiles clears the selection and passes a null pointer, so receivers
// have to expect null.
void TstXvokenGrid::pressOnSelectedTileDoesNothing()
{
    m_grid->show();
    // Positions are mapped through the view and clicks go to its viewport, so the window has to be
    // exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    m_grid->draw();
    QSignalSpy changed(m_grid.get(), &XvokenGrid::currentXvokenTileChanged);
    const auto at = [this](QPointF scene) { return m_grid->mapFromScene(scene); };
    const auto press = [this](QPoint point) { QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, point); };
    press(at({40, 40}));
    QCOMPARE(changed.count(), 0);
    // Confirms that the rounded viewport point still maps back into the fourth tile before it is
    // clicked.
    QCOMPARE(m_grid->getTileIdxAtThisPosition(m_grid->mapToScene(at({200, 200}))), 3);
    press(at({200, 200}));
    QCOMPARE(changed.count(), 1);
    // takeFirst() also empties the spy, so the next press is again expected to bring the count to
    // 1.
    QCOMPARE(changed.takeFirst().at(0).value<XvokenTile*>(), m_grid->getTiles().at(3));
    QCOMPARE(m_grid->getSelectedTile(), m_grid->getTiles().at(3));
    // A viewport pixel on the partition line between the first two tiles.
    QPoint line = at({160, 60});
    // The line is narrow and viewport points are whole pixels, so the mapped point may land on a
    // tile. Up to two pixels on either side are tried until one maps back to no tile.
    for (int dx = -2; dx <= 2 && m_grid->getTileIdxAtThisPosition(m_grid->mapToScene(line)) != -1; ++dx)
        line = at({160, 60}) + QPoint(dx, 0);
    QCOMPARE(m_grid->getTileIdxAtThisPosition(m_grid->mapToScene(line)), -1);
    press(line);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).value<XvokenTile*>(), nullptr);
    QCOMPARE(m_grid->getSelectedTile(), nullptr);
}

// The point at x = 240 lies in the second tile, which spans 161 to 319. The double click must also
// select that tile, not just report it.
void TstXvokenGrid::doubleClickSignalsTheTile()
{
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    m_grid->draw();
    QSignalSpy doubled(m_grid.get(), &XvokenGrid::xvokenTileDoubleClicked);
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->mapFromScene(QPointF(240, 60)));
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.first().at(0).value<XvokenTile*>(), m_grid->getTiles().at(1));
    QCOMPARE(m_grid->getSelectedTile(), m_grid->getTiles().at(1));
}

// Setting the flag to the value it already has must keep the images. A real change clears the on
// and off image of all six tiles, hidden ones included.
void TstXvokenGrid::flatFlagClearsImagesOnlyOnChange()
{
    for (XvokenTile* tile : m_grid->getTiles()) {
        tile->setOnImageDbIdx(7);
        tile->setOffImageDbIdx(8);
    }
    m_grid->setFlat(false);
    QCOMPARE(m_grid->getTiles().at(5)->getOnImageDbIdx(), 7u);
    m_grid->setFlat(true);
    for (const XvokenTile* tile : m_grid->getTiles()) {
        QCOMPARE(tile->getOnImageDbIdx(), XvokenTile::NoSelectedImage);
        QCOMPARE(tile->getOffImageDbIdx(), XvokenTile::NoSelectedImage);
    }
}

// The same file name is stored once for B4 and once for B6. With the flat flag set, a new grid
// size swaps each key for the image of the same name in the new size, on hidden tiles too. A tile
// without an image keeps 0.
void TstXvokenGrid::flatImagesFollowTheGridSize()
{
    const quint32 lampB4 = m_images->add("lamp.png", 158, 118, {FILTER_FLAT, FILTER_B4}, DEVICE_JALEN);
    const quint32 lampB6 = m_images->add("lamp.png", 104, 118, {FILTER_FLAT, FILTER_B6}, DEVICE_JALEN);
    XjalenFlatManager flats;
    m_grid->setFlatManager(&flats);
    // The flag comes before the image keys, because changing it clears them.
    m_grid->setFlat(true);
    XvokenTile* hidden = m_grid->getTiles().at(5);
    hidden->setOnImageDbIdx(lampB4);
    m_grid->getTiles().at(0)->setOffImageDbIdx(lampB4);
    m_grid->setGridSize(XvokenDimensions::GridB6);
    QCOMPARE(hidden->getOnImageDbIdx(), lampB6);
    QCOMPARE(m_grid->getTiles().at(0)->getOffImageDbIdx(), lampB6);
    QCOMPARE(m_grid->getTiles().at(0)->getOnImageDbIdx(), 0u);

    // Without the flat flag the size change leaves the indexes alone.
    m_grid->setFlat(false);
    // Turning the flag off has just cleared the key, so it is set again before the size changes.
    m_grid->getTiles().at(0)->setOffImageDbIdx(lampB6);
    m_grid->setGridSize(XvokenDimensions::GridB4);
    QCOMPARE(m_grid->getTiles().at(0)->getOffImageDbIdx(), lampB6);
}

// 150 x 100 fits the 158 pixel wide tiles of B4 and B2 but not the 104 of B6, so it is dropped at
// the last step and its key becomes 0. 100 x 100 fits throughout and stays.
void TstXvokenGrid::tooLargeImagesAreDropped()
{
    const quint32 wide = m_images->add("wide.bmp", 150, 100, {FILTER_B4});
    const quint32 small = m_images->add("small.bmp", 100, 100, {FILTER_B6});
    XvokenTile* first = m_grid->getTiles().at(0);
    XvokenTile* hidden = m_grid->getTiles().at(5);
    first->setOnImageDbIdx(small);
    first->setOffImageDbIdx(wide);
    hidden->setOffImageDbIdx(wide);
    m_grid->getTiles().at(1)->setOnImageDbIdx(9999);
    m_grid->setGridSize(XvokenDimensions::GridB4);
    // Called after the grid size is set, since images are judged against the current tile size.
    m_grid->checkTileImagesCompatibility();
    QCOMPARE(first->getOffImageDbIdx(), wide);
    m_grid->setGridSize(XvokenDimensions::GridB2);
    m_grid->checkTileImagesCompatibility();
    QCOMPARE(first->getOffImageDbIdx(), wide);
    m_grid->setGridSize(XvokenDimensions::GridB6);
    m_grid->checkTileImagesCompatibility();
    QCOMPARE(first->getOnImageDbIdx(), small);
    QCOMPARE(first->getOffImageDbIdx(), 0u);
    QCOMPARE(hidden->getOffImageDbIdx(), 0u);
    // A key the database does not hold is left as it is.
    QCOMPARE(m_grid->getTiles().at(1)->getOnImageDbIdx(), 9999u);
}

// A font value of 0, which names no size, is drawn like the big one at 42 points.
void TstXvokenGrid::fontSizes_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("points");
    QTest::newRow("small") << 1 << 12;
    QTest::newRow("medium") << 2 << 24;
    QTest::newRow("big") << 3 << 42;
    QTest::newRow("none") << 0 << 42;
}

void TstXvokenGrid::fontSizes()
{
    QFETCH(int, font);
    QFETCH(int, points);
    QCOMPARE(m_grid->computeFontSize(MyVokenFrame::FrameFont(font)), points);
}

// A tile that was given nothing but a text still draws a picture and its name. The name is centred
// at the bottom in small black letters, and its position is cut to whole pixels.
void TstXvokenGrid::newTileDrawsDefaultImageAndName()
{
    m_images->addVokenDefaults();
    XvokenTile* tile = m_grid->getTiles().at(1);
    tile->setText(QStringLiteral("Hall"));
    m_grid->draw();
    QList<QGraphicsPixmapItem*> pixmaps;
    for (QGraphicsItem* item : m_grid->scene()->items(Qt::AscendingOrder)) {
        if (auto* pixmap = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
            pixmaps << pixmap;
    }
    // One picture for each of the four B4 tiles; the two hidden tiles draw nothing.
    QCOMPARE(pixmaps.size(), 4);
    // The 40 x 40 default off picture, centred in the second tile.
    QCOMPARE(pixmaps.at(1)->pos(), QPointF(161 + 79 - 20, 1 + 59 - 20));
    QCOMPARE(pixmaps.at(1)->pixmap().size(), QSize(40, 40));
    // Its top-left colour was made transparent: the whole picture is one colour.
    QCOMPARE(qAlpha(pixmaps.at(1)->pixmap().toImage().pixel(20, 20)), 0);
    const QList<QGraphicsTextItem*> texts = textsXvokenGridTest(m_grid->scene());
    QCOMPARE(texts.size(), 4);
    QGraphicsTextItem* name = texts.at(1);
    QCOMPARE(name->toPlainText(), QStringLiteral("Hall"));
    const QRectF box = name->shape().boundingRect();
    QCOMPARE(name->y(), qreal(int(1 + 118 - box.height())));
    QCOMPARE(name->x(), qreal(int(161 + 79 - box.width() * 0.5)));
    QCOMPARE(name->font().pointSize(), 12);
    QCOMPARE(name->defaultTextColor(), QColor(Qt::black));

    tile->setDisplayName(false);
    m_grid->draw();
    // The count falls from four to three, so draw() replaces the old items instead of adding to
    // them.
    QCOMPARE(textsXvokenGridTest(m_grid->scene()).size(), 3);
}

// The face the program ships draws a module output's usual name whole, inside
// the tile and below its picture.
void TstXvokenGrid::tileNameInRobotoFitsBesideThePicture()
{
    // The font files are checked first, so a missing resource is reported as such and not as a
    // wrong text width.
    QVERIFY(QFile::exists(QStringLiteral(":/Fonts/Roboto-Regular.ttf")));
    QVERIFY(QFile::exists(QStringLiteral(":/Fonts/Roboto-Medium.ttf")));
    m_images->addVokenDefaults();
    XvokenTile* tile = m_grid->getTiles().at(1);
    tile->setText(QStringLiteral("Output XVOKEN01 1"));
    m_grid->draw();
    QGraphicsTextItem* name = textsXvokenGridTest(m_grid->scene()).at(1);
    // QFontInfo names the font that is really used; QFont itself would return the requested family
    // even if another one had replaced it.
    QCOMPARE(QFontInfo(name->font()).family(), QStringLiteral("Roboto"));
    QCOMPARE(name->toPlainText(), QStringLiteral("Output XVOKEN01 1"));
    const QRectF box = name->mapRectToScene(name->boundingRect());
    QVERIFY(box.left() >= 161);
    QVERIFY(box.right() <= 161 + 158);
    // The picture is centred: 40 pixels high around the tile's middle.
    QVERIFY(box.top() >= 1 + 59 + 20);
}

// The cases cover an empty text, one that needs no cut, and long ones in several font sizes.
// Mixing narrow and wide letters rules out a cut based on an average letter width. The last text
// has 5 x 1000 = 5000 characters.
void TstXvokenGrid::longTextIsCutButKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << QStringLiteral("") << int(MyVokenFrame::FontSmall);
    QTest::newRow("fits whole") << QStringLiteral("Kept") << int(MyVokenFrame::FontSmall);
    QTest::newRow("80 wide letters") << QString(80, QLatin1Char('W')) << int(MyVokenFrame::FontSmall);
    QTest::newRow("80 wide letters, big") << QString(80, QLatin1Char('W')) << int(MyVokenFrame::FontBig);
    QTest::newRow("narrow and wide") << QStringLiteral("iiiiiiiiiiWWWWWWWWWWiiiiiiiiii").repeated(4)
                                     << int(MyVokenFrame::FontMedium);
    QTest::newRow("a stored text of 5000 accented letters")
        << QStringLiteral("\u00e9t\u00e9 x").repeated(1000) << int(MyVokenFrame::FontSmall);
}

// The longest beginning of the text that fits the tile is drawn; the tile
// keeps the whole text.
void TstXvokenGrid::longTextIsCutButKept()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    XvokenTile* tile = m_grid->getTiles().at(0);
    tile->setText(text);
    tile->setTextSize(MyVokenFrame::FrameFont(size));
    m_grid->draw();
    const QString shown = textsXvokenGridTest(m_grid->scene()).first()->toPlainText();
    QVERIFY(text.startsWith(shown));
    // Measures with the font the tile itself makes, so the widths compare with what was drawn.
    const QFontMetrics metrics(tile->makeFont(MyVokenFrame::FrameFont(size)));
    QVERIFY(metrics.horizontalAdvance(shown) <= 158);
    // If the text was cut, one more character must exceed the 158 pixels; otherwise the cut came
    // too early.
    if (shown.size() < text.size())
        QVERIFY(metrics.horizontalAdvance(text.left(shown.size() + 1)) > 158);
    QCOMPARE(tile->getText(), text);
}

// The clock is centred in the tile at 24 points although the tile asks for top left and the big
// font. The tile keeps its own alignment, so it is not overwritten by drawing.
void TstXvokenGrid::clockIgnoresTileAlignment()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 4), QTime(7, 5)));
    XvokenTile* tile = m_grid->getTiles().at(0);
    tile->setOutputFunction(MyVokenFrame::FunctionClock);
    tile->setTextAlignment(MyVokenFrame::AlignTop | MyVokenFrame::AlignLeft);
    tile->setTextSize(MyVokenFrame::FontBig);
    m_grid->draw();
    QGraphicsTextItem* time = textsXvokenGridTest(m_grid->scene()).first();
    QCOMPARE(time->toPlainText(), QStringLiteral("07:05"));
    QCOMPARE(time->font().pointSize(), 24);
    const QRectF box = time->shape().boundingRect();
    QCOMPARE(time->x(), qreal(int(1 + 79 - box.width() * 0.5)));
    QCOMPARE(time->y(), qreal(int(1 + 59 - box.height() * 0.5)));
    QCOMPARE(int(tile->getTextAlignment()), int(MyVokenFrame::AlignTop | MyVokenFrame::AlignLeft));
}

// The value drawn depends on both the function and the kind of I/O. A sound tile shows its power
// value of 35 as 35%, and nothing once the value display is off.
void TstXvokenGrid::menuValues()
{
    QSoundIo sound(nullptr, 0);
    sound.setPowerValue(35);
    // B1 shows a single tile, so every text in the scene belongs to it.
    m_grid->setGridSize(XvokenDimensions::GridB1);
    XvokenTile* tile = m_grid->getTiles().at(0);
    tile->setOutputFunction(MyVokenFrame::FunctionSound);
    tile->setOutputIo(&sound);
    m_grid->draw();
    QCOMPARE(textsXvokenGridTest(m_grid->scene()).first()->toPlainText(), QStringLiteral("35%"));
    tile->setDisplayValue(false);
    m_grid->draw();
    QVERIFY(textsXvokenGridTest(m_grid->scene()).isEmpty());
    // An HVAC menu needs a temperature I/O for its value.
    tile->setDisplayValue(true);
    // The sound I/O is still attached, so the function no longer matches it and no value appears.
    tile->setOutputFunction(MyVokenFrame::FunctionHvac);
    m_grid->draw();
    QVERIFY(textsXvokenGridTest(m_grid->scene()).isEmpty());
}

// A function value without a drawing case logs a message and adds no content, but the frame is
// still drawn.
void TstXvokenGrid::unknownFunctionDrawsOnlyTheFrame()
{
    m_grid->setGridSize(XvokenDimensions::GridB1);
    m_grid->getTiles().at(0)->setOutputFunction(MyVokenFrame::FunctionType(4));
    // Has to be announced before draw(). QtTest also fails the test if the message does not come,
    // so this checks that it is logged.
    QTest::ignoreMessage(QtDebugMsg, "Cannot draw the tile because the switch does not handle the value");
    m_grid->draw();
    // The panel, the tile's background and its border.
    QCOMPARE(m_grid->scene()->items().size(), 3);
}

// The border of an unselected tile takes the background colour when the flat flag is set, so it
// blends in. The selected tile stays red in both modes, which keeps the selection visible.
void TstXvokenGrid::flatTileBorderIsInvisible()
{
    XvokenTile* selected = m_grid->getTiles().at(0);
    XvokenTile* other = m_grid->getTiles().at(1);
    QCOMPARE(selected->takePen().color(), QColor(Qt::red));
    QCOMPARE(other->takePen().color(), QColor(Qt::blue));
    m_grid->setFlat(true);
    m_grid->setBgColor(QColor(1, 2, 3));
    QCOMPARE(selected->takePen().color(), QColor(Qt::red));
    QCOMPARE(other->takePen().color(), QColor(1, 2, 3));
}

// The class with Q_OBJECT is declared in a source file, so its .moc file has to be included below
// it.
AMBERVAULT_TEST_WIDGETS(TstXvokenGrid)
#include "tst_xvokengrid.moc"

/*
 * Turns the state of one tile into items of the grid's graphics scene: a filled panel, then
 * content chosen by the output function, then a border. Geometry, colours, flat mode, the scene
 * and the current selection are all read from the grid, so the tile itself holds only its origin
 * and its settings. Text and pictures are first added to the scene and then positioned from their
 * measured size. Drawing only adds items and removes none, and without a scene it does nothing.
 */
#include "gui/lcd/xvokentile.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/lcd/imageprocessor.h"
#include "core/lcd/xjalenflatmanager.h"
#include "gui/lcd/xvokengrid.h"

#include <QBrush>
#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QPointF>

namespace xvokentile {
const char* const DefaultOnName = "0_voken_default_on.bmp";
const char* const DefaultOffName = "0_voken_default_off.bmp";
} // namespace xvokentile

XvokenTile::XvokenTile(XvokenGrid& grid, const QPoint& origin)
    : m_grid(grid)
    , m_origin(origin)
{
}

int XvokenTile::getPosition() const
{
    // The grid's lookup takes a non-const pointer, hence the cast in this const method.
    return m_grid.getPositionForThisTile(const_cast<XvokenTile*>(this));
}

bool XvokenTile::isSelected() const
{
    // Selection is one pointer held by the grid, so choosing another tile unselects this one
    // without any flag to update here.
    return m_grid.getSelectedTile() == this;
}

void XvokenTile::select()
{
    // The order matters: takePen() compares the tile with the grid's selection, so the selection
    // must be set before the redraw. The signal goes last, when the grid already shows the new
    // state.
    m_grid.setSelectedTile(this);
    m_grid.draw();
    emit m_grid.currentXvokenTileChanged(this);
}

void XvokenTile::deselect()
{
    m_grid.setSelectedTile(nullptr);
}

// The centre flag is tested first and wins if both flags are set; with neither, the text goes to
// the top. The initial alignment, bottom with horizontal centre, gives 2 here and 1 in
// getTextHorizontalAlignment().
int XvokenTile::getTextVerticalAlignment() const
{
    if (m_textAlignment.testFlag(MyVokenFrame::AlignVCenter))
        return 1;
    if (m_textAlignment.testFlag(MyVokenFrame::AlignBottom))
        return 2;
    return 0;
}

int XvokenTile::getTextHorizontalAlignment() const
{
    if (m_textAlignment.testFlag(MyVokenFrame::AlignHCenter))
        return 1;
    if (m_textAlignment.testFlag(MyVokenFrame::AlignRight))
        return 2;
    return 0;
}

int XvokenTile::tileWidth() const
{
    return m_grid.getDesigner().getTileWidth();
}

int XvokenTile::tileHeight() const
{
    return m_grid.getDesigner().getTileHeight();
}

bool XvokenTile::containsThisPoint(const QPointF& point) const
{
    const int x = int(point.x());
    const int y = int(point.y());
    // With an origin x of 100 and a width of 50, every x from 100 to 150 is accepted, and 150.9 as
    // well, because it is cut to 150 first.
    return x >= m_origin.x() && x <= m_origin.x() + tileWidth() && y >= m_origin.y()
           && y <= m_origin.y() + tileHeight();
}

void XvokenTile::resetImageIndices()
{
    m_onImageIdx = NoSelectedImage;
    m_offImageIdx = NoSelectedImage;
}

QPixmap XvokenTile::genPixmapCustom(const quint32& index, const bool& on)
{
    // Index 0 is reserved for "nothing chosen", so it is never looked up as a key; the default
    // picture is then fetched by name.
    ObxDbImagesManager images;
    if (index != NoSelectedImage)
        return images.getPixmapForThisImage(index);
    return images.getPixmapForThisImage(
        QString::fromLatin1(on ? xvokentile::DefaultOnName : xvokentile::DefaultOffName));
}

QPixmap XvokenTile::genPixmapFlat(const XjalenFlatManager& flatManager, const quint32& index, const bool& on,
                                  const XvokenDimensions::GridSize& size)
{
    if (index != NoSelectedImage)
        return flatManager.getImage(index);
    return flatManager.getDefaultImage(on ? XjalenFlatManager::FlatOn : XjalenFlatManager::FlatOff, size);
}

// The pen for the tile's border. In flat mode an unselected tile gets the background colour, so
// its border blends into the panel; otherwise it is blue. Red marks the selection in both modes.
QPen XvokenTile::takePen() const
{
    QPen pen;
    pen.setWidthF(1.0);
    if (isSelected())
        pen.setColor(Qt::red);
    else
        pen.setColor(m_grid.isFlat() ? m_grid.getBgColor() : QColor(Qt::blue));
    return pen;
}

// At global scope, as the resource's own initialiser is.
static void xvokenTileInitRobotoResource()
{
    Q_INIT_RESOURCE(roboto);
}

QFont XvokenTile::makeFont(const MyVokenFrame::FrameFont& size) const
{
    // The program ships the face under ":/Fonts"; the main window registers
    // those fonts at start, a designer built without it does it here once.
    static const bool robotoRegistered = [] {
        // The resource has to be initialised before any ":/Fonts" path is opened below.
        xvokenTileInitRobotoResource();
        if (QFontDatabase().families().contains(QStringLiteral("Roboto")))
            return true;
        bool added = false;
        // The load stands left of the "or" on purpose: with "added" first, a successful Regular
        // face would short-circuit the test and Medium would never be loaded.
        for (const char* face : {":/Fonts/Roboto-Regular.ttf", ":/Fonts/Roboto-Medium.ttf"})
            added = QFontDatabase::addApplicationFont(QString::fromLatin1(face)) != -1 || added;
        return added;
    }();
    // The value itself is not needed; the static exists so that its initialiser runs once, on the
    // first call, whatever the result.
    Q_UNUSED(robotoRegistered)
    const QFontDatabase fonts;
    const QString family = QStringLiteral("Roboto");
    const bool small = size == MyVokenFrame::FontSmall;
    // The small size is fixed at 12 points in the Medium face; the other sizes use Regular at a
    // point size the grid computes.
    const int points = small ? 12 : m_grid.computeFontSize(size);
    QFont font = fonts.font(family, small ? QStringLiteral("Medium") : QStringLiteral("Regular"), points);
    // Without the family the database answers its default font at its own size.
    font.setPointSize(points);
    return font;
}

// Positions the item from its measured size, so its font and text must be set before this call. A
// later change of either would leave it off its place.
void XvokenTile::makeAlignment(QGraphicsTextItem* item) const
{
    makeVerticalAlignment(item);
    makeHorizontalAlignment(item);
}

void XvokenTile::makeVerticalAlignment(QGraphicsTextItem* item) const
{
    switch (getTextVerticalAlignment()) {
    case 1:
        alignTextVCenter(item);
        break;
    case 2:
        alignTextBottom(item);
        break;
    default:
        alignTextTop(item);
        break;
    }
}

void XvokenTile::makeHorizontalAlignment(QGraphicsTextItem* item) const
{
    switch (getTextHorizontalAlignment()) {
    case 1:
        alignTextHCenter(item);
        break;
    case 2:
        alignTextRight(item);
        break;
    default:
        alignTextLeft(item);
        break;
    }
}

void XvokenTile::alignTextTop(QGraphicsTextItem* item) const
{
    item->setY(m_origin.y());
}

void XvokenTile::alignTextVCenter(QGraphicsTextItem* item) const
{
    const qreal h = item->shape().boundingRect().height();
    // The half tile is an integer division and the result is cut to whole pixels: origin 10, tile
    // height 101 and text height 40 give 10 + 50 - 20 = 40.
    item->setY(int(m_origin.y() + tileHeight() / 2 - h * 0.5));
}

void XvokenTile::alignTextBottom(QGraphicsTextItem* item) const
{
    const qreal h = item->shape().boundingRect().height();
    // The text's lower edge meets the tile's lower edge: origin 10, tile height 100 and text
    // height 30 give y = 80. Text taller than the tile starts above the origin.
    item->setY(int(m_origin.y() + tileHeight() - h));
}

void XvokenTile::alignTextLeft(QGraphicsTextItem* item) const
{
    item->setX(m_origin.x());
}

void XvokenTile::alignTextHCenter(QGraphicsTextItem* item) const
{
    const qreal w = item->shape().boundingRect().width();
    item->setX(int(m_origin.x() + tileWidth() / 2 - w * 0.5));
}

void XvokenTile::alignTextRight(QGraphicsTextItem* item) const
{
    const qreal w = item->shape().boundingRect().width();
    item->setX(int(m_origin.x() + tileWidth() - w));
}

// Centres the picture without scaling it, so one larger than the tile extends past it evenly: a
// 120 pixel picture on a 100 pixel tile at x = 0 starts at -10.
void XvokenTile::computeImagePosition(QGraphicsPixmapItem* item) const
{
    const QPixmap pixmap = item->pixmap();
    item->setPos(int(m_origin.x() + tileWidth() / 2 - pixmap.width() * 0.5),
                 int(m_origin.y() + tileHeight() / 2 - pixmap.height() * 0.5));
}

QPixmap XvokenTile::makeImageMenu(const QString& name, const int& width, const int& height) const
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    ObxDbImagesManager images;
    const QPixmap pixmap = images.getPixmapForThisImage(name);
    // A missing image is handed back empty and skips the conversion.
    return pixmap.isNull() ? pixmap : ImageProcessor::makeTransparent(pixmap);
}

// Items of equal depth are stacked in the order they were added, so the filled panel must come
// first and the border last. Drawing the panel later would cover the content.
void XvokenTile::draw()
{
    drawPanel();
    drawContent();
    drawSelectBorder();
}

void XvokenTile::drawPanel()
{
    // The pen is centred on the rectangle's edge, so the size is one less than the tile to keep
    // the outline inside: a 100 pixel tile gets a rectangle 99 wide.
    if (QGraphicsScene* scene = m_grid.scene())
        scene->addRect(m_origin.x(), m_origin.y(), tileWidth() - 1, tileHeight() - 1, QPen(),
                       QBrush(m_grid.getBgColor(), Qt::SolidPattern));
}

void XvokenTile::drawSelectBorder()
{
    // Same rectangle as the panel but without a fill, so it repaints the outline and leaves the
    // content visible.
    if (QGraphicsScene* scene = m_grid.scene())
        scene->addRect(m_origin.x(), m_origin.y(), tileWidth() - 1, tileHeight() - 1, takePen(), Qt::NoBrush);
}

void XvokenTile::drawContent()
{
    // Only the button function shows the tile's own image and name; the other functions draw a
    // fixed picture or the time instead.
    switch (m_outputFunction) {
    case MyVokenFrame::FunctionButton:
        drawPixmap();
        writeText();
        break;
    case MyVokenFrame::FunctionTemperature:
        drawTemperatureMenu();
        break;
    case MyVokenFrame::FunctionSound:
        drawSoundMenu();
        break;
    case MyVokenFrame::FunctionClock:
        writeTime();
        break;
    case MyVokenFrame::FunctionXhumo:
        drawFanMenu();
        break;
    case MyVokenFrame::FunctionXkola:
        drawXkolaMenu();
        break;
    case MyVokenFrame::FunctionHvac:
        drawHvacMenu();
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xvokentile Cannot draw the tile because the")
            << "Cannot draw the tile because the switch does not handle the value";
        break;
    }
}

void XvokenTile::drawPixmap()
{
    if (m_grid.isFlat())
        drawPixmapFlat();
    else
        drawPixmapCustom();
}

void XvokenTile::drawPixmapFlat()
{
    QGraphicsScene* scene = m_grid.scene();
    const XjalenFlatManager* flats = m_grid.getFlatManager();
    if (!scene || !flats)
        return;
    // The tile is drawn in its off state, here and in drawPixmapCustom(): the off index is used
    // and "on" is false.
    QGraphicsPixmapItem* item = scene->addPixmap(genPixmapFlat(*flats, m_offImageIdx, false, m_grid.getGridSize()));
    computeImagePosition(item);
}

void XvokenTile::drawPixmapCustom()
{
    QGraphicsScene* scene = m_grid.scene();
    if (!scene)
        return;
    QPixmap pixmap = genPixmapCustom(m_offImageIdx, false);
    // Transparency is a setting of the tile for its own image, whereas makeImageMenu() applies it
    // to every menu picture it finds.
    if (m_transparency && !pixmap.isNull())
        pixmap = ImageProcessor::makeTransparent(pixmap);
    computeImagePosition(scene->addPixmap(pixmap));
}

void XvokenTile::writeText()
{
    QGraphicsScene* scene = m_grid.scene();
    if (!m_displayName || !scene)
        return;
    // Laid out once, with the part that fits.
    QGraphicsTextItem* item = scene->addText(QString(), makeFont(m_textSize));
    // No margin around the text: what the metrics measure is what is drawn.
    item->document()->setDocumentMargin(0);
    const QFontMetrics metrics(item->font());
    // The longest beginning of the text that fits, found by halving: a
    // stored text can be long, and each measure lays out what it measures.
    int fits = m_text.size();
    if (metrics.horizontalAdvance(m_text) > tileWidth()) {
        int over = fits;
        fits = 0;
        // "fits" characters are known to fit and "over" characters are known not to; the loop ends
        // when they are neighbours. For 10 characters of which 6 fit, it tries 5 (fits), 7 (too
        // wide), 6 (fits) and stops with 6.
        while (over - fits > 1) {
            const int middle = fits + (over - fits) / 2;
            if (metrics.horizontalAdvance(m_text.left(middle)) <= tileWidth())
                fits = middle;
            else
                over = middle;
        }
    }
    item->setPlainText(m_text.left(fits));
    item->setDefaultTextColor(m_grid.getTextColor());
    // Aligned last, since the item was created empty and has its real size only now.
    makeAlignment(item);
}

void XvokenTile::writeTime()
{
    QGraphicsScene* scene = m_grid.scene();
    if (!scene)
        return;
    const QString time = MyDateTime::currentDateTime().toString(QStringLiteral("HH:mm"));
    QGraphicsTextItem* item = scene->addText(time, makeFont(MyVokenFrame::FontMedium));
    item->setDefaultTextColor(m_grid.getTextColor());
    const QFlags<MyVokenFrame::FrameAlign> stored = m_textAlignment;
    // makeAlignment() reads the member, so the centred alignment is put there for one call and the
    // tile's own setting is restored right after. Without the restore, drawing a clock would
    // change what the tile reports as its alignment.
    m_textAlignment = MyVokenFrame::AlignVCenter | MyVokenFrame::AlignHCenter;
    makeAlignment(item);
    m_textAlignment = stored;
}

void XvokenTile::drawMenuPicture(const QString& name)
{
    QGraphicsScene* scene = m_grid.scene();
    if (!scene)
        return;
    QPixmap pixmap;
    // The two sources use the same base name with different endings: ".png" from the flat manager,
    // ".bmp" from the image database. If nothing is found, an empty pixmap is added, which draws
    // nothing.
    if (m_grid.isFlat()) {
        if (const XjalenFlatManager* flats = m_grid.getFlatManager())
            pixmap = flats->getImage(name + QStringLiteral(".png"));
    } else {
        pixmap = makeImageMenu(name + QStringLiteral(".bmp"), 0, 0);
    }
    computeImagePosition(scene->addPixmap(pixmap));
}

void XvokenTile::writeMenuValue(const QString& text)
{
    QGraphicsScene* scene = m_grid.scene();
    if (!scene)
        return;
    // Added after the picture, so the value lies on top of it.
    QGraphicsTextItem* item = scene->addText(text, makeFont(m_textSize));
    item->setDefaultTextColor(m_grid.getTextColor());
    alignTextBottom(item);
    alignTextHCenter(item);
}

void XvokenTile::drawTemperatureMenu()
{
    drawMenuPicture(QStringLiteral("therm_00_maxi"));
    if (!m_displayValue)
        return;
    // The cast gives null both for a tile without an output and for an output of another type; the
    // picture then stands alone.
    if (const auto* temperature = dynamic_cast<const QTempIo*>(m_outputIo))
        writeMenuValue(temperature->getStatusTempString());
}

void XvokenTile::drawSoundMenu()
{
    drawMenuPicture(QStringLiteral("sound_00_menu_on"));
    if (!m_displayValue)
        return;
    // The power is cut to an integer, and only "%1" is a placeholder: 35.8 is shown as "35%".
    if (const auto* sound = dynamic_cast<const QSoundIo*>(m_outputIo))
        writeMenuValue(QStringLiteral("%1%").arg(int(sound->getPowerValue())));
}

void XvokenTile::drawFanMenu()
{
    drawMenuPicture(QStringLiteral("fan_00_speed0"));
}

void XvokenTile::drawXkolaMenu()
{
    // Shares the fan picture; neither function shows a value.
    drawFanMenu();
}

void XvokenTile::drawHvacMenu()
{
    drawMenuPicture(QStringLiteral("hvac_04_auto"));
    if (!m_displayValue)
        return;
    // The value comes from a temperature output, as in drawTemperatureMenu(); only the picture
    // differs.
    if (const auto* temperature = dynamic_cast<const QTempIo*>(m_outputIo))
        writeMenuValue(temperature->getStatusTempString());
}

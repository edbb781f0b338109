/*
 * Previews an LCD button screen: the grid owns the tiles and handles drawing and mouse selection,
 * while its designer works out where each tile goes. load has to come first, since it creates the
 * scene and the tiles. setGridSize then picks the tiles to show, converts flat images and moves
 * the shown tiles, and draw rebuilds the scene from them. The tiles to draw are the leading
 * entries of the full tile list, so an index means the same tile in both.
 */
#include "gui/lcd/xvokengrid.h"

#include "core/images/obxdbimagesmanager.h"
#include "core/lcd/xjalenflatmanager.h"
#include "core/lcd/xvokensizechecker.h"
#include "gui/lcd/xvokentile.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QVariant>

XvokenGridDesigner::XvokenGridDesigner(XvokenGrid& grid)
    : m_grid(grid)
{
    // Reads the grid's size and spectra flag while the grid itself is still being constructed.
    // This works because both members are declared before m_designer and are initialised first.
    computeMeasures();
    m_cursor = QPoint(m_hSpacing, -m_tileHeight);
}

void XvokenGridDesigner::computeMeasures()
{
    m_tileWidth = computeTileWidth();
    m_tileHeight = computeTileHeight();
    m_vSpacing = computeTileVSpacing();
    m_hSpacing = computeTileHSpacing();
    m_innerVSpacing = computeTileInnerVSpacing();
    m_innerHSpacing = computeTileInnerHSpacing();
    m_rowCount = computeRowCount();
    m_colCount = computeColCount();
}

// The spectra flag takes effect when the measures are next computed, for instance through
// setGridSize; setting it alone moves nothing.
int XvokenGridDesigner::computeTileWidth() const
{
    const XvokenDimensions::GridSize size = m_grid.getGridSize();
    return (m_grid.isSpectra() ? XvokenSizeChecker::getSpectraFormatDefaultSize(size)
                               : XvokenSizeChecker::getFormatDefaultSize(size))
        .width();
}

int XvokenGridDesigner::computeTileHeight() const
{
    const XvokenDimensions::GridSize size = m_grid.getGridSize();
    return (m_grid.isSpectra() ? XvokenSizeChecker::getSpectraFormatDefaultSize(size)
                               : XvokenSizeChecker::getFormatDefaultSize(size))
        .height();
}

int XvokenGridDesigner::computeTileVSpacing() const
{
    return 1;
}

int XvokenGridDesigner::computeTileHSpacing() const
{
    return m_grid.getGridSize() > 2 ? 2 : 1;
}

int XvokenGridDesigner::computeTileInnerVSpacing() const
{
    const int size = m_grid.getGridSize();
    return size == 2 || size == 3 ? 1 : 0;
}

// Added to the normal spacing between columns. The gap comes to 2 for each size with several shown
// columns: 1 + 1 for sizes 1 and 2, and 2 + 0 for size 3.
int XvokenGridDesigner::computeTileInnerHSpacing() const
{
    const int size = m_grid.getGridSize();
    return size == 1 || size == 2 ? 1 : 0;
}

int XvokenGridDesigner::computeRowCount() const
{
    return m_grid.getGridSize() > 1 ? 2 : 1;
}

int XvokenGridDesigner::computeColCount() const
{
    const int size = m_grid.getGridSize();
    if (size == 0)
        return 1;
    return size > 2 ? 3 : 2;
}

bool XvokenGridDesigner::isRowFull(const int& index) const
{
    // Index 0 counts as a row start too, which is what brings the cursor down from above the
    // screen to the first row.
    return m_colCount != 0 && index % m_colCount == 0;
}

bool XvokenGridDesigner::isTileOnTopEdge(const int& index) const
{
    // The bound is the last column of the first row. Size 4 falls to the default, which does no
    // harm because its inner vertical spacing is 0.
    switch (m_grid.getGridSize()) {
    case 0:
        return index == 0;
    case 1:
    case 2:
        return index <= 1;
    case 3:
        return index <= 2;
    default:
        return false;
    }
}

// The cursor starts one tile height above the screen, so the first step lands on y = 1. For size 2
// with tiles of w x h, the origins run (1, 1), (w + 3, 1), (1, h + 3), (w + 3, h + 3).
void XvokenGridDesigner::toNextRow(const int& index)
{
    m_cursor.setX(m_hSpacing);
    int step = m_tileHeight + m_vSpacing;
    if (!isTileOnTopEdge(index))
        step += m_innerVSpacing;
    m_cursor.setY(m_cursor.y() + step);
}

void XvokenGridDesigner::toNextColumn()
{
    m_cursor.setX(m_cursor.x() + m_tileWidth + m_hSpacing + m_innerHSpacing);
}

void XvokenGridDesigner::computeCoordinates(const int& index)
{
    if (isRowFull(index))
        toNextRow(index);
    else
        toNextColumn();
}

void XvokenGridDesigner::makeNextTile(const int& index)
{
    computeCoordinates(index);
    m_grid.addTile(m_cursor);
}

void XvokenGridDesigner::fillXvokenGrid()
{
    computeMeasures();
    // The moves are relative, so each walk has to begin from this same starting point.
    m_cursor = QPoint(m_hSpacing, -m_tileHeight);
    for (int index = 0; index < XvokenGrid::TileCount; ++index)
        makeNextTile(index);
}

void XvokenGridDesigner::resizeTiles()
{
    computeMeasures();
    m_cursor = QPoint(m_hSpacing, -m_tileHeight);
    // Relies on resetTilesToDraw having already chosen the tiles for the current size.
    const QList<XvokenTile*>& tiles = m_grid.getTilesToDraw();
    for (int index = 0; index < tiles.size(); ++index) {
        computeCoordinates(index);
        tiles.at(index)->setOrigin(m_cursor);
    }
}

XvokenGrid::XvokenGrid(QWidget* parent)
    : QGraphicsView(parent)
    , m_designer(*this)
{
}

XvokenGrid::~XvokenGrid()
{
    // This list merely borrows pointers from m_tiles, which owns the tiles, so just m_tiles is
    // deleted.
    m_tilesToDraw.clear();
    qDeleteAll(m_tiles);
    m_tiles.clear();
}

void XvokenGrid::load()
{
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(QBrush(Qt::gray, Qt::SolidPattern));
    m_designer.fillXvokenGrid();
    // Run again after the tiles exist, to enable those the size shows and disable the rest.
    setGridSize(m_gridSize);
    m_selectedTile = m_tiles.value(0);
}

void XvokenGrid::draw()
{
    QGraphicsScene* current = scene();
    if (!current)
        return;
    // Deletes the graphics items of the previous drawing, so item pointers kept from before are no
    // longer valid.
    current->clear();
    // Added before the tiles so that it lies beneath them. It spans -1 to 320 across and -1 to 240
    // down.
    current->addRect(-1, -1, 321, 241, QPen(), QBrush(m_partitionColor, Qt::SolidPattern));
    for (XvokenTile* tile : qAsConst(m_tilesToDraw))
        tile->draw();
    fitInView(current->itemsBoundingRect(), Qt::KeepAspectRatio);
}

void XvokenGrid::setGridSize(const XvokenDimensions::GridSize& size)
{
    // Stored first, because the three steps below read it. The tiles to draw must be chosen before
    // resizeTiles places them.
    m_gridSize = size;
    resetTilesToDraw();
    scaleImages();
    m_designer.resizeTiles();
}

int XvokenGrid::getPositionForThisTile(XvokenTile* tile) const
{
    return m_tiles.indexOf(tile);
}

void XvokenGrid::setFlat(const bool& flat)
{
    // Without this return, setting the same mode again would wipe the images of all tiles.
    if (flat == m_flat)
        return;
    m_flat = flat;
    resetImageIndicesForAllTiles();
}

int XvokenGrid::computeFontSize(const MyVokenFrame::FrameFont& font) const
{
    switch (font) {
    case MyVokenFrame::FontSmall:
        return 12;
    case MyVokenFrame::FontMedium:
        return 24;
    default:
        return 42;
    }
}

// Disabled tiles are skipped and keep their images. An index without a database row counts as
// fitting and is left as it is.
void XvokenGrid::checkTileImagesCompatibility()
{
    ObxDbImagesManager images;
    const auto fits = [&](quint32 index) {
        QSqlQuery query = images.selectImage(index);
        if (!query.next())
            return true;
        // Columns 7 and 8 supply the width and height, so they have to follow the column order of
        // selectImage.
        return XvokenSizeChecker::isCompatibleWithThisFormat(m_gridSize, query.value(7).toInt(),
                                                              query.value(8).toInt());
    };
    for (XvokenTile* tile : qAsConst(m_tiles)) {
        if (!tile->isEnabled())
            continue;
        if (!fits(tile->getOnImageDbIdx()))
            tile->setOnImageDbIdx(XvokenTile::NoSelectedImage);
        if (!fits(tile->getOffImageDbIdx()))
            tile->setOffImageDbIdx(XvokenTile::NoSelectedImage);
    }
}

void XvokenGrid::resetImageIndicesForAllTiles()
{
    for (XvokenTile* tile : qAsConst(m_tiles))
        tile->resetImageIndices();
}

void XvokenGrid::scaleImages()
{
    if (!m_flat || !m_flatManager)
        return;
    // Goes through hidden tiles as well, so their images already match the size if a later one
    // shows them.
    for (XvokenTile* tile : qAsConst(m_tiles)) {
        tile->setOnImageDbIdx(m_flatManager->getImageIdxInAnotherDimension(tile->getOnImageDbIdx(), m_gridSize));
        tile->setOffImageDbIdx(m_flatManager->getImageIdxInAnotherDimension(tile->getOffImageDbIdx(), m_gridSize));
    }
}

int XvokenGrid::buttonCount(const XvokenDimensions::GridSize& size)
{
    switch (size) {
    case XvokenDimensions::GridB2:
        return 2;
    case XvokenDimensions::GridB4:
        return 4;
    case XvokenDimensions::GridB6:
        return 6;
    default:
        return 1;
    }
}

void XvokenGrid::resetTilesToDraw()
{
    m_tilesToDraw.clear();
    // For B2, tiles 0 and 1 are enabled and 2 to 5 disabled. Hidden tiles are not deleted and can
    // return with a larger grid.
    const int shown = buttonCount(m_gridSize);
    for (int index = 0; index < m_tiles.size(); ++index) {
        XvokenTile* tile = m_tiles.at(index);
        if (index < shown) {
            tile->enable();
            m_tilesToDraw.append(tile);
        } else {
            tile->disable();
        }
    }
}

int XvokenGrid::getTileIdxAtThisPosition(const QPointF& point) const
{
    for (int index = 0; index < m_tilesToDraw.size(); ++index) {
        if (m_tilesToDraw.at(index)->containsThisPoint(point))
            return index;
    }
    return -1;
}

void XvokenGrid::addTile(const QPoint& origin)
{
    m_tiles.append(new XvokenTile(*this, origin));
}

void XvokenGrid::unselectAll()
{
    m_selectedTile = nullptr;
    draw();
    emit currentXvokenTileChanged(nullptr);
}

void XvokenGrid::mousePressEvent(QMouseEvent* event)
{
    // The view is scaled by fitInView, so the mouse position must be mapped to scene coordinates
    // before it is compared with the tiles.
    const int index = getTileIdxAtThisPosition(mapToScene(event->pos()));
    if (index < 0) {
        unselectAll();
        return;
    }
    XvokenTile* tile = m_tilesToDraw.at(index);
    if (!tile->isSelected())
        tile->select();
}

void XvokenGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = getTileIdxAtThisPosition(mapToScene(event->pos()));
    if (index < 0)
        return;
    // The index comes from the tiles to draw but is valid here, as those are the first entries of
    // m_tiles.
    XvokenTile* tile = m_tiles.value(index);
    m_selectedTile = tile;
    emit xvokenTileDoubleClicked(tile);
}

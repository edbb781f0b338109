#pragma once

#include "core/lcd/myvokenframe.h"
#include "core/lcd/xvokendimensions.h"

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QPoint>

class XjalenFlatManager;
class XvokenGrid;
class XvokenTile;

// Lays out the tiles of an LCD screen for the grid's size: tile size,
// spacings, rows and columns, and the origin of each tile, walked by a cursor.
class XvokenGridDesigner
{
public:
    explicit XvokenGridDesigner(XvokenGrid& grid);

    int getTileWidth() const { return m_tileWidth; }
    int getTileHeight() const { return m_tileHeight; }
    int getVSpacing() const { return m_vSpacing; }
    int getHSpacing() const { return m_hSpacing; }
    int getInnerVSpacing() const { return m_innerVSpacing; }
    int getInnerHSpacing() const { return m_innerHSpacing; }
    int getRowCount() const { return m_rowCount; }
    int getColCount() const { return m_colCount; }

    int computeTileWidth() const;
    int computeTileHeight() const;
    int computeTileVSpacing() const;
    int computeTileHSpacing() const;
    int computeTileInnerVSpacing() const;
    int computeTileInnerHSpacing() const;
    int computeRowCount() const;
    int computeColCount() const;

    // The tile with this index starts a row.
    bool isRowFull(const int& index) const;
    bool isTileOnTopEdge(const int& index) const;
    void toNextRow(const int& index);
    void toNextColumn();
    void computeCoordinates(const int& index);
    void makeNextTile(const int& index);
    // Creates the six tiles; once, from the grid's load.
    void fillXvokenGrid();
    // Re-places the tiles to draw for the grid's current size; hidden tiles
    // keep their origins.
    void resizeTiles();

private:
    void computeMeasures();

    XvokenGrid& m_grid;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    int m_vSpacing = 0;
    int m_hSpacing = 0;
    int m_innerVSpacing = 0;
    int m_innerHSpacing = 0;
    int m_rowCount = 0;
    int m_colCount = 0;
    QPoint m_cursor;
};

// The live preview of an LCD push-button's 320 x 240 screen: owns six tiles,
// draws the panel and the tiles of the current grid size, and selects a tile
// under the mouse.
class XvokenGrid : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr int TileCount = 6;

    explicit XvokenGrid(QWidget* parent = nullptr);
    ~XvokenGrid() override;

    // Scene and six tiles; the first tile selected, nothing drawn.
    void load();
    void draw();

    const QList<XvokenTile*>& getTiles() const { return m_tiles; }
    const QList<XvokenTile*>& getTilesToDraw() const { return m_tilesToDraw; }

    XvokenDimensions::GridSize getGridSize() const { return m_gridSize; }
    // Does not redraw.
    void setGridSize(const XvokenDimensions::GridSize& size);
    const XvokenGridDesigner& getDesigner() const { return m_designer; }

    XvokenTile* getSelectedTile() const { return m_selectedTile; }
    void setSelectedTile(XvokenTile* tile) { m_selectedTile = tile; }
    int getPositionForThisTile(XvokenTile* tile) const;

    QColor getPartitionColor() const { return m_partitionColor; }
    void setPartitionColor(const QColor& color) { m_partitionColor = color; }
    QColor getTextColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    QColor getBgColor() const { return m_bgColor; }
    void setBgColor(const QColor& color) { m_bgColor = color; }

    bool isSpectra() const { return m_spectra; }
    void setSpectra(const bool& spectra) { m_spectra = spectra; }
    bool isFlat() const { return m_flat; }
    // A change clears both image indexes of every tile.
    void setFlat(const bool& flat);
    XjalenFlatManager* getFlatManager() const { return m_flatManager; }
    void setFlatManager(XjalenFlatManager* manager) { m_flatManager = manager; }

    int computeFontSize(const MyVokenFrame::FrameFont& font) const;
    // Images larger than the tiles of the current size become no image.
    void checkTileImagesCompatibility();
    void resetImageIndicesForAllTiles();
    // Flat mode only: every tile's flat images in the current size.
    void scaleImages();
    void resetTilesToDraw();
    // Index among the tiles to draw, -1 when none.
    int getTileIdxAtThisPosition(const QPointF& point) const;
    void addTile(const QPoint& origin);
    void unselectAll();

    // Buttons shown by a grid size.
    static int buttonCount(const XvokenDimensions::GridSize& size);

signals:
    void currentXvokenTileChanged(XvokenTile* tile);
    void xvokenTileDoubleClicked(XvokenTile* tile);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    XvokenDimensions::GridSize m_gridSize = XvokenDimensions::GridB4;
    QList<XvokenTile*> m_tiles;
    QList<XvokenTile*> m_tilesToDraw;
    bool m_spectra = false;
    XvokenGridDesigner m_designer;
    XvokenTile* m_selectedTile = nullptr;
    QColor m_partitionColor = Qt::green;
    QColor m_textColor = Qt::black;
    QColor m_bgColor = Qt::lightGray;
    bool m_flat = false;
    XjalenFlatManager* m_flatManager = nullptr;
};

#pragma once

#include "core/lcd/myvokenframe.h"
#include "core/lcd/xvokendimensions.h"

#include <QFlags>
#include <QFont>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QBaseIo;
class QGraphicsPixmapItem;
class QGraphicsTextItem;
class QPointF;
class XjalenFlatManager;
class XvokenGrid;

// One push-button position of an LCD screen in the designer: what the button
// shows while the designer is open, and the drawing of its rectangle in the
// grid's scene. Never stored: the dialog copies modules to tiles and back.
class XvokenTile
{
public:
    // An image index that means no image chosen: the default image is used.
    static constexpr quint32 NoSelectedImage = 0;

    XvokenTile(XvokenGrid& grid, const QPoint& origin);

    XvokenGrid& getParent() const { return m_grid; }
    // The index in the grid's tiles, -1 when it is not there.
    int getPosition() const;
    bool isSelected() const;
    // Selected, grid redrawn, change signalled.
    void select();
    // Without redraw or signal.
    void deselect();

    const QPoint& getOrigin() const { return m_origin; }
    void setOrigin(const QPoint& origin) { m_origin = origin; }

    const QString& getText() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    bool hasDisplayValue() const { return m_displayValue; }
    void setDisplayValue(bool display) { m_displayValue = display; }
    bool hasDisplayName() const { return m_displayName; }
    void setDisplayName(bool display) { m_displayName = display; }
    QFlags<MyVokenFrame::FrameAlign> getTextAlignment() const { return m_textAlignment; }
    void setTextAlignment(const QFlags<MyVokenFrame::FrameAlign>& alignment) { m_textAlignment = alignment; }
    MyVokenFrame::FrameFont getTextSize() const { return m_textSize; }
    void setTextSize(const MyVokenFrame::FrameFont& size) { m_textSize = size; }
    bool isLongPushForced() const { return m_longPushForced; }
    void setLongPushForced(bool forced) { m_longPushForced = forced; }
    bool hasLongPush() const { return m_longPush; }
    void setLongPush(bool longPush) { m_longPush = longPush; }
    bool hasTransparency() const { return m_transparency; }
    void setTransparency(bool transparency) { m_transparency = transparency; }
    quint32 getOnImageDbIdx() const { return m_onImageIdx; }
    void setOnImageDbIdx(quint32 index) { m_onImageIdx = index; }
    quint32 getOffImageDbIdx() const { return m_offImageIdx; }
    void setOffImageDbIdx(quint32 index) { m_offImageIdx = index; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void enable() { m_enabled = true; }
    void disable() { m_enabled = false; }
    MyVokenFrame::FunctionType getOutputFunction() const { return m_outputFunction; }
    void setOutputFunction(const MyVokenFrame::FunctionType& function) { m_outputFunction = function; }
    QBaseIo* getOutputIo() const { return m_outputIo; }
    void setOutputIo(QBaseIo* io) { m_outputIo = io; }

    // 0 top, 1 centre, 2 bottom.
    int getTextVerticalAlignment() const;
    // 0 left, 1 centre, 2 right.
    int getTextHorizontalAlignment() const;
    // Truncated to integers; both edges belong to the tile.
    bool containsThisPoint(const QPointF& point) const;
    void resetImageIndices();

    // The stored image of that key, or the default on/off image for 0; empty
    // when the database has none.
    static QPixmap genPixmapCustom(const quint32& index, const bool& on);
    // The flat image of that key, or the flat default of the size for 0.
    static QPixmap genPixmapFlat(const XjalenFlatManager& flatManager, const quint32& index, const bool& on,
                                 const XvokenDimensions::GridSize& size);

    QPen takePen() const;
    QFont makeFont(const MyVokenFrame::FrameFont& size) const;
    void makeAlignment(QGraphicsTextItem* item) const;
    void alignTextTop(QGraphicsTextItem* item) const;
    void alignTextVCenter(QGraphicsTextItem* item) const;
    void alignTextBottom(QGraphicsTextItem* item) const;
    void alignTextLeft(QGraphicsTextItem* item) const;
    void alignTextHCenter(QGraphicsTextItem* item) const;
    void alignTextRight(QGraphicsTextItem* item) const;
    void makeVerticalAlignment(QGraphicsTextItem* item) const;
    void makeHorizontalAlignment(QGraphicsTextItem* item) const;
    void computeImagePosition(QGraphicsPixmapItem* item) const;
    // The database image of that name made transparent; the sizes are unused (0).
    QPixmap makeImageMenu(const QString& name, const int& width, const int& height) const;

    void draw();
    void drawPanel();
    void drawContent();
    void drawSelectBorder();
    void drawPixmap();
    void drawPixmapFlat();
    void drawPixmapCustom();
    void writeText();
    void writeTime();
    void drawTemperatureMenu();
    void drawSoundMenu();
    void drawFanMenu();
    void drawXkolaMenu();
    void drawHvacMenu();

private:
    int tileWidth() const;
    int tileHeight() const;
    // The menu's picture, centred.
    void drawMenuPicture(const QString& name);
    // A menu's value, bottom-centred in the tile's text size.
    void writeMenuValue(const QString& text);

    XvokenGrid& m_grid;
    QPoint m_origin;
    QString m_text;
    bool m_displayValue = true;
    bool m_displayName = true;
    QFlags<MyVokenFrame::FrameAlign> m_textAlignment = MyVokenFrame::AlignBottom | MyVokenFrame::AlignHCenter;
    MyVokenFrame::FrameFont m_textSize = MyVokenFrame::FontSmall;
    bool m_longPushForced = false;
    bool m_longPush = false;
    bool m_transparency = true;
    quint32 m_onImageIdx = NoSelectedImage;
    quint32 m_offImageIdx = NoSelectedImage;
    bool m_enabled = true;
    MyVokenFrame::FunctionType m_outputFunction = MyVokenFrame::FunctionButton;
    QBaseIo* m_outputIo = nullptr;
};

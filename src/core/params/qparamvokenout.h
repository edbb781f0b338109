/*
 * Stores the frame's settings as independent values; the setters check nothing and derive nothing
 * from one another. A new record is bottom-aligned and centred, in the small font, transparent,
 * with label and value both shown.
 */
#pragma once

#include "core/lcd/myvokenframe.h"
#include "core/params/qbaseparam.h"

#include <QFlags>

// Display settings of one LCD push-button output frame.
class QParamVokenOut : public QBaseParam
{
public:
    QParamVokenOut();

    // Returned by reference, as is the text size, so a held reference follows later setter calls.
    const QFlags<MyVokenFrame::FrameAlign>& getAlign() const { return m_align; }
    void setAlign(const QFlags<MyVokenFrame::FrameAlign>& align) { m_align = align; }
    const MyVokenFrame::FrameFont& getTextSize() const { return m_textSize; }
    void setTextSize(const MyVokenFrame::FrameFont& size) { m_textSize = size; }
    // The frame is drawn over the screen background.
    bool getTransparency() const { return m_transparency; }
    void setTransparency(bool transparent) { m_transparency = transparent; }
    bool getShowLabel() const { return m_showLabel; }
    void setShowLabel(bool show) { m_showLabel = show; }
    bool getShowValue() const { return m_showValue; }
    void setShowValue(bool show) { m_showValue = show; }
    // Master-table offset of the frame's picture list.
    quint16 getZv2_pictList_Offset() const { return m_zv2PictListOffset; }
    void setZv2_pictList_Offset(quint16 offset) { m_zv2PictListOffset = offset; }

private:
    // Combines one vertical and one horizontal flag. setAlign replaces the whole set, so changing
    // one axis means passing the other again.
    QFlags<MyVokenFrame::FrameAlign> m_align = MyVokenFrame::AlignBottom | MyVokenFrame::AlignHCenter;
    MyVokenFrame::FrameFont m_textSize = MyVokenFrame::FontSmall;
    bool m_transparency = true;
    bool m_showLabel = true;
    bool m_showValue = true;
    quint16 m_zv2PictListOffset = 0;
};

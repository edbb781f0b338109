#pragma once

#include <QHashFunctions>
#include <QtGlobal>

// Layouts of an LCD push-button's screen page (320 x 240 pixels). Stored as a
// 32-bit integer; the images database filter of a layout is its value plus 4.
class XvokenDimensions
{
public:
    enum GridSize : qint32 {
        GridB1 = 0,
        GridB2 = 1,
        GridB4 = 2,
        GridB6 = 3,
        GridScreensaver = 4,
        // No layout: the answer of an exact-size lookup that matches none.
        GridNone = 6,
    };
};

inline uint qHash(XvokenDimensions::GridSize size, uint seed = 0) noexcept
{
    return qHash(static_cast<qint32>(size), seed);
}

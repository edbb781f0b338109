/*
 * getFormatDefaultSize is the single table of tile sizes behind the other functions, so a size
 * changed there alters the fit test and the exact lookup together.
 */
#include "core/lcd/xvokensizechecker.h"

QSize XvokenSizeChecker::getFormatDefaultSize(XvokenDimensions::GridSize size)
{
    switch (size) {
    case XvokenDimensions::GridB1:
        return QSize(318, 238);
    case XvokenDimensions::GridB2:
        return QSize(158, 238);
    case XvokenDimensions::GridB4:
        return QSize(158, 118);
    case XvokenDimensions::GridB6:
        return QSize(104, 118);
    case XvokenDimensions::GridScreensaver:
        return QSize(320, 240);
    default:
        return QSize(0, 0);
    }
}

bool XvokenSizeChecker::isCompatibleWithThisFormat(XvokenDimensions::GridSize size, int width, int height)
{
    const QSize tile = getFormatDefaultSize(size);
    // A 158 x 118 image fits GridB4 and GridB2 but not GridB6, whose tile is 104 wide. For a value
    // without a tile the bounds are 0, so nothing of positive size fits.
    return width <= tile.width() && height <= tile.height();
}

QSize XvokenSizeChecker::getSpectraFormatDefaultSize(XvokenDimensions::GridSize size)
{
    return getFormatDefaultSize(size);
}

XvokenDimensions::GridSize XvokenSizeChecker::getSpectraFormat(int width, int height)
{
    const QSize wanted(width, height);
    // The four sizes differ, so at most one matches.
    for (XvokenDimensions::GridSize size : {XvokenDimensions::GridB1, XvokenDimensions::GridB2,
                                            XvokenDimensions::GridB4, XvokenDimensions::GridB6}) {
        if (getFormatDefaultSize(size) == wanted)
            return size;
    }
    return XvokenDimensions::GridNone;
}

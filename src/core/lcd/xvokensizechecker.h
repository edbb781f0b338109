#pragma once

#include "core/lcd/xvokendimensions.h"

#include <QSize>

// Tile sizes of the layouts and the test whether an image fits one. The tiles
// are nested, so an image that fits one layout fits every larger one.
class XvokenSizeChecker
{
public:
    // The tile of a layout; 0 x 0 for GridNone and any other value.
    static QSize getFormatDefaultSize(XvokenDimensions::GridSize size);
    // Both bounds inclusive.
    static bool isCompatibleWithThisFormat(XvokenDimensions::GridSize size, int width, int height);
    // The colour model uses the same tiles.
    static QSize getSpectraFormatDefaultSize(XvokenDimensions::GridSize size);
    // The layout whose tile has exactly this size, GridNone otherwise: the
    // screensaver size is not recognised.
    static XvokenDimensions::GridSize getSpectraFormat(int width, int height);
};

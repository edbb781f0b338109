#pragma once

class QPixmap;

// Image helpers of the screen designer.
class ImageProcessor
{
public:
    // Every pixel of the top-left pixel's colour (alpha not compared), anywhere
    // in the image, becomes fully transparent; a new pixmap is returned.
    static QPixmap makeTransparent(const QPixmap& pixmap);
};

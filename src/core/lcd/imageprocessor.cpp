/*
 * Clears the keyed pixels row by row in a 32-bit copy, so the given pixmap stays unchanged.
 */
#include "core/lcd/imageprocessor.h"

#include <QImage>
#include <QPixmap>

QPixmap ImageProcessor::makeTransparent(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return QPixmap();
    // Read once before the loop, because pixel (0, 0) itself becomes 0 in the first step.
    const QRgb key = image.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
        }
    }
    return QPixmap::fromImage(image);
}

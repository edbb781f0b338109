#pragma once

#include <QList>
#include <QSize>
#include <QString>

// Draws the system images folder ("Img") that the images database is filled
// from: pictograms chosen by each picture's category and drawn from the
// Material Design Icons glyphs, named and sized by one table.
namespace MySystemImagesGenerator {

enum class Style {
    TouchScreen = 0,   // opaque colour PNG of the touch screens
    Monochrome = 1,    // 1-bit bitmap of the LCD push buttons
    Colour = 2,        // PNG with an alpha channel of the colour LCD push buttons
};

struct Picture {
    QString relativePath;   // below the "Img" folder, with its extension
    QSize size;
    Style style;
    QString category;   // picks the pictogram's glyphs and colour
    int rank = 0;       // place within its category: picks one of its glyphs
};

// Every picture of the folder, in a fixed order.
QList<Picture> pictureList();
// count touch-screen pictures "NNNN.png" from number first on in folder.
QList<Picture> numberedPictures(const QString& folder, int first, int count, const QSize& size);

// Draws one picture below imgFolder; false when it cannot be written.
bool writePicture(const QString& imgFolder, const Picture& picture);
// Replaces the folder by a freshly drawn one (a folder it did not draw is left
// alone and refused). The error text tells what failed.
bool writeSystemImages(const QString& imgFolder, QString& error);
// Draws the pictures without touching anything else in the folder.
bool writePictures(const QString& imgFolder, const QList<Picture>& pictures, QString& error);

} // namespace MySystemImagesGenerator

#pragma once

#include "core/lcd/xvokendimensions.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>

// The flat pictograms of the colour LCD push-button (images with the FLAT
// filter and an alpha channel), filed by name and tile size, recoloured per
// theme on a local thread pool and cached per theme name. Loaded once from
// the images database, which must be connected.
class XjalenFlatManager
{
public:
    enum XjalenFlatType : qint32 {
        FlatOn = 0,
        FlatOff = 1,
    };

    XjalenFlatManager();

    void copyRawImagesFromDatabase();
    // "bulb_on.png" for FlatOn, "bulb_off.png" for any other value.
    QString getKeyForFlatType(const XjalenFlatType& type) const;
    bool hasColor(const QString& name) const;
    // 0 when the name or the size is not filed.
    quint32 getImageIdx(const QString& name, const XvokenDimensions::GridSize& size) const;
    quint32 getImageIdxInAnotherDimension(const quint32& key, const XvokenDimensions::GridSize& size) const;
    // In the current theme; null before the first generatePixmaps.
    QPixmap getImage(const quint32& key) const;
    QPixmap getImage(const QString& name, const XvokenDimensions::GridSize& size) const;
    // The picture of that name whose size is no tile size.
    QPixmap getImage(const QString& name) const;
    QPixmap getDefaultImage(const XjalenFlatType& type, const XvokenDimensions::GridSize& size) const;
    // Every picture filed under the size but the two default pictures, in hash order.
    QList<QPair<quint32, QPixmap>> getImages(const XvokenDimensions::GridSize& size) const;
    // Every raw image recoloured; blocks until all are done.
    QHash<quint32, QPixmap> genPixmaps(const QColor& background, QColor foreground) const;
    // A theme name already coloured is only made current, whatever the colours.
    void generatePixmaps(const QString& name, const QColor& background, const QColor& foreground);

    // Transparent mask pixels (white) take the transparent-area colour; under
    // opaque ones (black) a fully opaque pixel takes the drawing colour and a
    // partly transparent one the mix weighted by its alpha toward the
    // transparent-area colour. Null for a null image or mask.
    static QImage colorThisImage(QImage image, QImage mask, QColor drawingColor, const QColor& transparentColor);
    // The same for the stored image of a key.
    static QImage colorThisImage(const quint32& key, QColor drawingColor, const QColor& transparentColor);
    // The 1-bit mask colorThisImage expects: opaque pixels black, transparent ones white.
    static QImage alphaMask(const QImage& image);

private:
    QHash<quint32, QPair<QPixmap, QImage>> m_rawImages;
    QHash<QString, QHash<XvokenDimensions::GridSize, quint32>> m_imageKeysByName;
    QHash<QString, QHash<quint32, QPixmap>> m_coloredPixmaps;
    QString m_currentColorName;
    // The raw pixmaps as images, made once: recolouring runs on other threads
    // and must not touch pixmaps.
    QHash<quint32, QImage> m_rawPixels;
};

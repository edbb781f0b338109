/*
 * Loads the flat pictures from the database once, recolours them for named colour themes and hands
 * out the pixmaps of the current theme. The constructor fills the raw tables, all tied together by
 * the database key. generatePixmaps must run before getImage can find a picture, because getImage
 * reads only the theme selected last. Lookups by name go through name and grid size to a key,
 * where 0 stands for no picture. The colouring itself works on QImage and lets a mask decide which
 * pixels change.
 */
#include "core/lcd/xjalenflatmanager.h"

#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/sqlblobconverter.h"
#include "core/lcd/flatimagepixelsettertask.h"
#include "core/lcd/xvokensizechecker.h"

#include <QDebug>
#include <QMutex>
#include <QSqlQuery>
#include <QThreadPool>

#include <array>

namespace XjalenFlatManagerDetail {

const QString DefaultOnName = QStringLiteral("0_jalen_default_on.png");
const QString DefaultOffName = QStringLiteral("0_jalen_default_off.png");

// What a mask pixel asks for.
enum class MaskPixel {
    Transparent = 0,   // white
    Drawing = 1,       // black
    Other = 2,         // left as it is
};

MaskPixel classify(QRgb colour)
{
    // The alpha bits are masked off first, so only the colour counts. The match is exact: a mask
    // pixel of 0x010101 is already Other and stays untouched.
    switch (colour & RGB_MASK) {
    case 0xFFFFFF:
        return MaskPixel::Transparent;
    case 0x000000:
        return MaskPixel::Drawing;
    default:
        return MaskPixel::Other;
    }
}

} // namespace XjalenFlatManagerDetail

using namespace XjalenFlatManagerDetail;

XjalenFlatManager::XjalenFlatManager()
{
    copyRawImagesFromDatabase();
}

void XjalenFlatManager::copyRawImagesFromDatabase()
{
    ObxDbImagesManager images;
    QSqlQuery query = images.selectImages(FILTER_FLAT);
    while (query.next()) {
        // Columns are read by position: 0 is the key, 3 the name, 5 the picture data, 7 and 8 the
        // two numbers that give the grid size. A change of column order in the query must be
        // followed here.
        const quint32 key = query.value(0).toUInt();
        const QString name = query.value(3).toString();
        const QPixmap pixmap = SqlBlobConverter(query.value(5)).fromBlobToPixmap();
        const XvokenDimensions::GridSize size =
            XvokenSizeChecker::getSpectraFormat(query.value(7).toInt(), query.value(8).toInt());
        // The mask is made from the alpha channel, so a picture without one cannot be coloured. It
        // is left out of all the tables, and looking it up gives key 0.
        if (!pixmap.hasAlphaChannel()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjalenflatmanager has no alpha channel, ignore it").noquote()
                << name << "has no alpha channel, ignore it";
            continue;
        }
        const QImage pixels = pixmap.toImage();
        m_rawImages.insert(key, qMakePair(pixmap, alphaMask(pixels)));
        // The pixels are kept as QImage beside the pixmap because the colouring tasks run on pool
        // threads, while a QPixmap belongs to the GUI thread. Both tables need the same keys,
        // since genPixmaps walks one and reads the other.
        m_rawPixels.insert(key, pixels);
        // One name can have several keys, one for each grid size. A second picture with the same
        // name and size replaces the first key here.
        m_imageKeysByName[name].insert(size, key);
    }
}

QString XjalenFlatManager::getKeyForFlatType(const XjalenFlatType& type) const
{
    // The answer is a picture name to look up, not a numeric key. Any type other than FlatOn gets
    // the off picture.
    return type == FlatOn ? QStringLiteral("bulb_on.png") : QStringLiteral("bulb_off.png");
}

bool XjalenFlatManager::hasColor(const QString& name) const
{
    return m_coloredPixmaps.contains(name);
}

quint32 XjalenFlatManager::getImageIdx(const QString& name, const XvokenDimensions::GridSize& size) const
{
    const auto found = m_imageKeysByName.constFind(name);
    // An unknown name and a known name without this size both give 0, so callers have one value to
    // test.
    return found == m_imageKeysByName.constEnd() ? 0 : found->value(size, 0);
}

quint32 XjalenFlatManager::getImageIdxInAnotherDimension(const quint32& key,
                                                        const XvokenDimensions::GridSize& size) const
{
    ObxDbImagesManager images;
    // The key leads to the name in the database, and the name with the new size leads to the other
    // key. A key that the database does not know gives 0.
    QSqlQuery query = images.selectImage(key);
    if (!query.first())
        return 0;
    return getImageIdx(query.value(3).toString(), size);
}

QPixmap XjalenFlatManager::getImage(const quint32& key) const
{
    // Without a generated theme the result is a null pixmap; a key that the theme lacks, such as 0
    // for a failed lookup, normally ends the same way.
    const auto theme = m_coloredPixmaps.constFind(m_currentColorName);
    if (theme == m_coloredPixmaps.constEnd())
        return QPixmap();
    return theme->value(key);
}

QPixmap XjalenFlatManager::getImage(const QString& name, const XvokenDimensions::GridSize& size) const
{
    return getImage(getImageIdx(name, size));
}

QPixmap XjalenFlatManager::getImage(const QString& name) const
{
    // This finds only a picture filed under GridNone; it does not fall back to whatever size the
    // name has.
    return getImage(getImageIdx(name, XvokenDimensions::GridNone));
}

QPixmap XjalenFlatManager::getDefaultImage(const XjalenFlatType& type, const XvokenDimensions::GridSize& size) const
{
    return getImage(getImageIdx(getKeyForFlatType(type), size));
}

QList<QPair<quint32, QPixmap>> XjalenFlatManager::getImages(const XvokenDimensions::GridSize& size) const
{
    QList<QPair<quint32, QPixmap>> images;
    for (auto it = m_imageKeysByName.constBegin(); it != m_imageKeysByName.constEnd(); ++it) {
        // The two default pictures are kept out of the list, though getImage still finds them by
        // name. Names without a picture in this size are skipped below, and before any theme is
        // generated the pairs hold null pixmaps.
        if (it.key() == DefaultOnName || it.key() == DefaultOffName)
            continue;
        const quint32 key = it->value(size, 0);
        if (key != 0)
            images << qMakePair(key, getImage(key));
    }
    return images;
}

QHash<quint32, QPixmap> XjalenFlatManager::genPixmaps(const QColor& background, QColor foreground) const
{
    // The tasks fill this hash from several threads, which is why each one is handed the same
    // mutex.
    QHash<quint32, QImage> colored;
    QMutex mutex;
    {
        // A pool of its own means the wait below covers just these tasks. colored and mutex are
        // declared outside this scope so that they outlive the pool, and colored must not be read
        // before waitForDone returns.
        QThreadPool pool;
        for (auto it = m_rawImages.constBegin(); it != m_rawImages.constEnd(); ++it)
            pool.start(new FlatImagePixelSetterTask(mutex, it.key(), colored, m_rawPixels.value(it.key()), it->second,
                                                    background, foreground),
                       0);
        pool.waitForDone();
    }
    QHash<quint32, QPixmap> pixmaps;
    pixmaps.reserve(colored.size());
    // Pixmaps are made here, on the calling thread, once no task is running. Each image is moved
    // out, so colored is of no use afterwards.
    for (auto it = colored.begin(); it != colored.end(); ++it)
        pixmaps.insert(it.key(), QPixmap::fromImage(std::move(it.value())));
    return pixmaps;
}

void XjalenFlatManager::generatePixmaps(const QString& name, const QColor& background, const QColor& foreground)
{
    // A theme is coloured once for each name. Calling again with a known name only selects its
    // stored pixmaps, whatever colours are passed, so new colours need a new name.
    if (!hasColor(name))
        m_coloredPixmaps.insert(name, genPixmaps(background, foreground));
    m_currentColorName = name;
}

QImage XjalenFlatManager::colorThisImage(QImage image, QImage mask, QColor drawingColor,
                                         const QColor& transparentColor)
{
    if (image.isNull()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjalenflatmanager Image is not valid. Abort").noquote()
            << "Image is not valid. Abort colorizing!";
        return QImage();
    }
    if (mask.isNull()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjalenflatmanager Mask is not valid. Abort").noquote()
            << "Mask is not valid. Abort colorizing!";
        return QImage();
    }
    // Opaque pixels read the same premultiplied or not, and only those are
    // written: a premultiplied image (what pixmaps give) is coloured in place.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // qRgb sets full alpha, so the transparent areas come out opaque in this colour, and the alpha
    // of transparentColor plays no part.
    const QRgb transparent = qRgb(transparentColor.red(), transparentColor.green(), transparentColor.blue());
    // The colour under an opaque mask pixel for each alpha: the weight alpha/255
    // goes to the transparent-area colour, truncated toward zero.
    std::array<QRgb, 256> mixed;
    // The table saves this arithmetic for each pixel. With red 200 for the transparent area, red
    // 100 for the drawing and alpha 128, the weight is about 0.502 and the sum 150.2, stored as
    // 150.
    for (int alpha = 0; alpha < 255; ++alpha) {
        const double a = alpha / 255.0;
        mixed[alpha] = qRgb(int(a * transparentColor.red() + (1 - a) * drawingColor.red()),
                            int(a * transparentColor.green() + (1 - a) * drawingColor.green()),
                            int(a * transparentColor.blue() + (1 - a) * drawingColor.blue()));
    }
    // Alpha 255 is kept out of the loop because the formula would give the transparent-area colour
    // there; a fully opaque pixel takes the drawing colour unmixed.
    mixed[255] = qRgb(drawingColor.red(), drawingColor.green(), drawingColor.blue());

    // One-bit masks are read through their colour table, bit by bit.
    const bool mono = mask.format() == QImage::Format_Mono || mask.format() == QImage::Format_MonoLSB;
    const bool lsb = mask.format() == QImage::Format_MonoLSB;
    // Entries that a short colour table does not fill stay Other, so their pixels are left alone.
    std::array<MaskPixel, 2> indexed{MaskPixel::Other, MaskPixel::Other};
    if (mono) {
        for (int i = 0; i < 2 && i < mask.colorCount(); ++i)
            indexed[i] = classify(mask.color(i));
    }
    // Only the area that both images cover is coloured, which keeps the line and mask reads below
    // in bounds when the sizes differ.
    const int width = qMin(image.width(), mask.width());
    const int height = qMin(image.height(), mask.height());
    for (int y = 0; y < height; ++y) {
        // Both formats that can arrive here use 32 bits for a pixel, which the cast to QRgb relies
        // on. scanLine detaches shared data, so the caller's image is not changed.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* bits = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            MaskPixel kind;
            if (mono) {
                // Eight pixels share a byte. For x = 10 the byte is 1 and the place in it 2: the
                // LSB format shifts right by 2, the other by 5.
                const int bit = lsb ? (bits[x >> 3] >> (x & 7)) & 1 : (bits[x >> 3] >> (7 - (x & 7))) & 1;
                kind = indexed[bit];
            } else {
                kind = classify(mask.pixel(x, y));
            }
            if (kind == MaskPixel::Transparent)
                line[x] = transparent;
            else if (kind == MaskPixel::Drawing)
                line[x] = mixed[qAlpha(line[x])];
        }
    }
    return image;
}

QImage XjalenFlatManager::colorThisImage(const quint32& key, QColor drawingColor, const QColor& transparentColor)
{
    ObxDbImagesManager images;
    // The picture is fetched afresh from the database, so this works without a generated theme and
    // leaves the stored pixmaps as they are.
    const QImage image = images.getPixmapForThisImage(key).toImage();
    return colorThisImage(image, alphaMask(image), drawingColor, transparentColor);
}

QImage XjalenFlatManager::alphaMask(const QImage& image)
{
    // Qt returns a one-bit mask, so masks made here take the bit-by-bit path of colorThisImage.
    // For an RGB32 image the mask is null, and colorThisImage then logs a warning and returns a
    // null image.
    return image.createAlphaMask();
}

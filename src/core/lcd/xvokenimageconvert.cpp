/*
 * Turns pictures into the byte layout of the module's flash and back. imageListToRaw builds an
 * area by calling imageToRaw for each picture and noting where it lands; rawToImageList checks the
 * table and each picture's bounds before it hands the bytes to rawToImage. No state is kept
 * between calls. The endian argument governs the pixels alone: header and table numbers are
 * written and read big-endian whatever it says.
 */
#include "core/lcd/xvokenimageconvert.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace XvokenImageConvertDetail {

// The caller must make sure that at and at + 1 lie inside the array. The quint8 casts keep a byte
// above 0x7F from being sign-extended; the bytes 01 40 give 320.
quint16 readBigEndian16(const QByteArray& bytes, qint64 at)
{
    return quint16((quint8(bytes.at(int(at))) << 8) | quint8(bytes.at(int(at + 1))));
}

quint32 readBigEndian32(const QByteArray& bytes, qint64 at)
{
    return (quint32(readBigEndian16(bytes, at)) << 16) | readBigEndian16(bytes, at + 2);
}

void appendBigEndian16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

void appendBigEndian32(QByteArray& bytes, quint32 value)
{
    appendBigEndian16(bytes, quint16(value >> 16));
    appendBigEndian16(bytes, quint16(value & 0xFFFF));
}

const QByteArray AreaTag = QByteArrayLiteral("IMG");

} // namespace XvokenImageConvertDetail

using namespace XvokenImageConvertDetail;

QByteArray XvokenImageConvert::imageToRaw(const QImage::Format& format, const QSysInfo::Endian& endian,
                                          const QImage& image)
{
    if (format != QImage::Format_RGB16)
        return QByteArray();
    // The format argument names the output: a picture in another format is converted here, and a
    // null one stays null and ends the call.
    const QImage converted = image.convertToFormat(QImage::Format_RGB16);
    if (converted.isNull())
        return QByteArray();
    if (endian == QSysInfo::BigEndian && converted.sizeInBytes() % 2 != 0)
        return QByteArray();

    const int width = converted.width();
    const int height = converted.height();
    QByteArray raw;
    raw.reserve(RawHeaderSize + 2 * width * height);
    raw.append(char(0x01));
    // Asked of the picture as passed in, because the RGB16 copy has no alpha channel left to
    // report.
    raw.append(char(image.hasAlphaChannel() ? 1 : 0));
    appendBigEndian16(raw, 16);
    appendBigEndian16(raw, quint16(width));
    appendBigEndian16(raw, quint16(height));

    const bool little = endian == QSysInfo::LittleEndian;
    for (int y = 0; y < height; ++y) {
        // Rows are copied one by one because QImage pads each scan line to a multiple of four
        // bytes: a row of 3 pixels takes 8 bytes in memory but 6 in the raw picture.
        const auto* line = reinterpret_cast<const quint16*>(converted.constScanLine(y));
        const int start = raw.size();
        raw.resize(start + 2 * width);
        char* out = raw.data() + start;
        for (int x = 0; x < width; ++x) {
            const quint16 value = line[x];
            // Pure red, 0xF800, is written as 00 F8 in little-endian order and as F8 00 in
            // big-endian order.
            out[2 * x] = char(little ? value & 0xFF : value >> 8);
            out[2 * x + 1] = char(little ? value >> 8 : value & 0xFF);
        }
    }
    return raw;
}

QImage XvokenImageConvert::rawToImage(const QImage::Format& format, const QSysInfo::Endian& endian,
                                      const QByteArray& bytes)
{
    // Without a full header the reads at 2, 4 and 6 below would run past the end.
    if (bytes.size() < RawHeaderSize)
        return QImage();
    const int width = readBigEndian16(bytes, 4);
    const int height = readBigEndian16(bytes, 6);
    int bytesPerPixel = readBigEndian16(bytes, 2) / 8;
    if (bytesPerPixel == 0)
        bytesPerPixel = 1;
    // Two bytes are read for every pixel, whatever the header declares.
    const qint64 required = RawHeaderSize + qint64(width) * height * qMax(bytesPerPixel, 2);
    // A 158 x 118 picture of 16 bits needs 8 + 158 * 118 * 2 = 37296 bytes. Surplus bytes are
    // accepted, and rawToImageList relies on that when it passes everything from a picture's start
    // to the end of the area.
    if (bytes.size() < required) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xvokenimageconvert Blob is truncated. Current size")
            << "Blob is truncated. Current size is" << bytes.size() << "but at least" << required << "was expected";
        return QImage();
    }
    QImage image(width, height, format);
    // A width or height of 0 gives a null QImage too, so an empty picture ends here.
    if (image.isNull())
        return QImage();
    const bool big = endian == QSysInfo::BigEndian;
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData()) + RawHeaderSize;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, in += 2) {
            const quint16 value = big ? quint16((in[0] << 8) | in[1]) : quint16(in[0] | (in[1] << 8));
            // Each channel moves to the top of its byte and its missing low bits stay 0, so full
            // red 0xF800 becomes 248. qRgb makes the pixel opaque; the header's alpha flag is not
            // read back.
            image.setPixel(x, y, qRgb((value >> 8) & 0xF8, (value >> 3) & 0xFC, (value << 3) & 0xF8));
        }
    }
    return image;
}

QByteArray XvokenImageConvert::imageListToRaw(const QImage::Format& format, const QSysInfo::Endian& endian,
                                              const quint8& version, const QList<QImage>& images)
{
    if (images.isEmpty())
        return QByteArray();
    const int count = images.size();
    // A wrapped count or index would name other pictures on the module.
    if (count > MaxImages) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xvokenimageconvert Too many images for one area").noquote()
            << "Too many images for one area:" << count << "of at most" << MaxImages;
        return QByteArray();
    }
    QByteArray table;
    if (version == 2)
        table.append(AreaTag);
    table.append(char(count));
    // The table's length is known before its entries exist, since each takes 5 bytes: two pictures
    // in version 2 give 3 + 1 + 5 * 2 = 14, the offset of the first picture.
    const qint64 headerLength = table.size() + 5 * count;
    QByteArray data;
    for (int k = 0; k < count; ++k) {
        const QByteArray raw = imageToRaw(format, endian, images.at(k));
        // An entry without its picture would point at the next one.
        if (raw.isEmpty()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "xvokenimageconvert Image").noquote()
                << "Image" << k + 1 << "of" << count << "cannot be converted";
            return QByteArray();
        }
        table.append(char(k + 1));
        // Must come before the append, while data still ends where this picture begins. After a
        // 104 x 118 picture of 24552 bytes and a table of 14, the second entry holds 24566.
        appendBigEndian32(table, quint32(headerLength + data.size()));
        data.append(raw);
    }
    return table + data;
}

QList<QImage> XvokenImageConvert::rawToImageList(const QImage::Format& format, const QSysInfo::Endian& endian,
                                                 const QByteArray& bytes)
{
    QList<QImage> images;
    const qint64 length = bytes.size();
    // Four bytes are the least that let the count be read at index 3 of a tagged area.
    if (length <= 3)
        return images;
    // An untagged area of 73 pictures also starts with the byte of 'I', but its next byte is the
    // index 1, so the whole tag cannot match.
    const bool tagged = bytes.startsWith(AreaTag);
    const qint64 countAt = tagged ? 3 : 0;
    const int count = quint8(bytes.at(int(countAt)));
    if (count == 0 || count == 255)
        return images;
    const qint64 entriesAt = countAt + 1;
    // Keeps the entry reads below inside the array.
    if (length < entriesAt + 5 * qint64(count))
        return images;

    QList<quint32> offsets;
    offsets.reserve(count);
    for (int k = 0; k < count; ++k) {
        const qint64 entry = entriesAt + 5 * qint64(k);
        // The indexes must run 1, 2, 3 without a gap. One wrong index rejects the whole table
        // before any offset is followed, and the list is still empty then.
        if (quint8(bytes.at(int(entry))) != k + 1)
            return images;
        offsets << readBigEndian32(bytes, entry + 1);
    }

    for (int k = 0; k < count; ++k) {
        const qint64 offset = offsets.at(k);
        if (offset > length) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "xvokenimageconvert Address")
                << "Address" << offset << "of image" << k << "is outside memory dump" << offset << ">" << length;
            continue;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xvokenimageconvert Address (164)")
            << "Address" << offset << "of image" << k << "/" << count << "is a valid memory dump" << offset << ">"
            << length;
        if (offset + RawHeaderSize > length)
            continue;
        // Width and height come from the picture's own header. The product is formed in 64 bits
        // because two 16-bit sides can give up to 8589672450 bytes.
        const qint64 pixels = 2 * qint64(readBigEndian16(bytes, offset + 4)) * readBigEndian16(bytes, offset + 6);
        if (offset + RawHeaderSize + pixels > length) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "xvokenimageconvert Image data")
                << "Image data" << pixels << "from address" << offset + RawHeaderSize << "of image" << k
                << "is outside memory dump" << offset << ">" << length;
            continue;
        }
        // The rest of the area, not copied.
        const QImage image = rawToImage(
            format, endian, QByteArray::fromRawData(bytes.constData() + offset, int(length - offset)));
        // Skipped pictures leave no placeholder, so a position in the result can differ from the
        // index in the table.
        if (!image.isNull())
            images << image;
    }
    return images;
}

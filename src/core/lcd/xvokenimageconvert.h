#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSysInfo>

// Codec of the LCD push-buttons' flash picture format. A raw image is an
// 8-byte header (0x01, alpha flag, bits per pixel, width, height; fields
// big-endian) followed by 16-bit RGB 5-6-5 pixels in the given byte order. An
// image area is a count byte, one 5-byte entry per picture (its 1-based index
// and its offset from the start of the area, big-endian), then the pictures;
// version 2 puts "IMG" in front of the count.
class XvokenImageConvert
{
public:
    // Only QImage::Format_RGB16 is written; empty on failure.
    static QByteArray imageToRaw(const QImage::Format& format, const QSysInfo::Endian& endian, const QImage& image);
    // A null image when the bytes are too short for the header's size.
    static QImage rawToImage(const QImage::Format& format, const QSysInfo::Endian& endian, const QByteArray& bytes);
    // Empty for an empty list, for more pictures than an area can number and
    // when a picture cannot be encoded.
    static QByteArray imageListToRaw(const QImage::Format& format, const QSysInfo::Endian& endian,
                                     const quint8& version, const QList<QImage>& images);
    // The pictures in table order; an empty list for an invalid table. A
    // picture outside the area is skipped and the later ones are still read.
    static QList<QImage> rawToImageList(const QImage::Format& format, const QSysInfo::Endian& endian,
                                        const QByteArray& bytes);

    // Entries an area can hold: the count byte's 0 and 255 are refused.
    static constexpr int MaxImages = 254;
    static constexpr int RawHeaderSize = 8;
};

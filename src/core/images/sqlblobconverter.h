#pragma once

#include <QByteArray>
#include <QVariant>

class QImage;
class QPixmap;
class QString;

// Turns images into the blobs of the images table and back, and computes the
// checksum text kept beside each blob.
class SqlBlobConverter
{
public:
    explicit SqlBlobConverter(const QVariant& binary);

    QVariant getBinary() const;
    // The held bytes decoded, format detected; null when they are no image.
    QPixmap fromBlobToPixmap() const;

    // The image encoded in format ("PNG", "BMP", ...) at the codec's default quality.
    static QByteArray fromImageToBlob(const QPixmap& image, const QString& format);
    // The image file encoded in format. A format the codec cannot write gives the
    // file's own bytes, which decode just as well, rather than an empty blob.
    static QByteArray fromImageToBlob(const QString& path, const QString& format);
    // The same for an image already loaded from the file at path.
    static QByteArray fromImageFileToBlob(const QPixmap& image, const QString& path, const QString& format);
    // The forms for images decoded off the main thread, where pixmaps may not be used.
    static QByteArray fromImageToBlob(const QImage& image, const QString& format);
    static QByteArray fromImageFileToBlob(const QImage& image, const QString& path, const QString& format);
    // MD5 of the bytes as 32 upper-case hexadecimal characters.
    static QByteArray getHashedBlob(const QByteArray& blob);
    static QByteArray getHashedBlob(const QPixmap& image, const QString& format);

private:
    QVariant m_binary;
};

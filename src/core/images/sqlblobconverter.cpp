/*
 * Encodes pictures through an in-memory buffer and decodes them back. The pixmap and image
 * overloads share two templates, so both kinds follow the same rules. Checksums are taken over
 * encoded bytes, so they depend on the format as well as on the pixels.
 */
#include "core/images/sqlblobconverter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QString>

SqlBlobConverter::SqlBlobConverter(const QVariant& binary)
    : m_binary(binary)
{
}

QVariant SqlBlobConverter::getBinary() const
{
    return m_binary;
}

QPixmap SqlBlobConverter::fromBlobToPixmap() const
{
    QPixmap pixmap;
    pixmap.loadFromData(m_binary.toByteArray());
    return pixmap;
}

namespace SqlBlobConverterDetail {

template <typename Picture>
QByteArray encode(const Picture& image, const QString& format)
{
    QByteArray blob;
    QBuffer buffer(&blob);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray formatName = format.toUtf8();
    // The result is not checked: a format without a writer leaves the blob empty, and encodeFile
    // relies on that.
    image.save(&buffer, formatName.constData(), -1);
    return blob;
}

template <typename Picture>
QByteArray encodeFile(const Picture& image, const QString& path, const QString& format)
{
    QByteArray blob = encode(image, format);
    // Qt reads GIF but does not write it, so a GIF file ends up here and is stored byte for byte.
    // A null image stays an empty blob, so a file that is no picture is not stored as one.
    if (blob.isEmpty() && !image.isNull()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            blob = file.readAll();
    }
    return blob;
}

} // namespace SqlBlobConverterDetail

using namespace SqlBlobConverterDetail;

QByteArray SqlBlobConverter::fromImageToBlob(const QPixmap& image, const QString& format)
{
    return encode(image, format);
}

QByteArray SqlBlobConverter::fromImageToBlob(const QImage& image, const QString& format)
{
    return encode(image, format);
}

QByteArray SqlBlobConverter::fromImageToBlob(const QString& path, const QString& format)
{
    // Loads a pixmap, so this form belongs on the main thread.
    return fromImageFileToBlob(QPixmap(path), path, format);
}

QByteArray SqlBlobConverter::fromImageFileToBlob(const QPixmap& image, const QString& path, const QString& format)
{
    return encodeFile(image, path, format);
}

QByteArray SqlBlobConverter::fromImageFileToBlob(const QImage& image, const QString& path, const QString& format)
{
    return encodeFile(image, path, format);
}

QByteArray SqlBlobConverter::getHashedBlob(const QByteArray& blob)
{
    return QCryptographicHash::hash(blob, QCryptographicHash::Md5).toHex().toUpper();
}

QByteArray SqlBlobConverter::getHashedBlob(const QPixmap& image, const QString& format)
{
    return getHashedBlob(fromImageToBlob(image, format));
}

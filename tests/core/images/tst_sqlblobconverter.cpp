/*
 * Checks the conversion between pictures and stored bytes: encoding a pixmap or a file, decoding a
 * blob and hashing either form. Data rows feed the checksum, encoding and no-image tests, so a
 * further case there needs only a row. One small drawn picture serves the encoding test, while the
 * GIF test writes its own file.
 */
#include "core/images/sqlblobconverter.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

class TstSqlBlobConverter : public QObject
{
    Q_OBJECT

private slots:
    void checksum_data();
    void checksum();
    void imageChecksumIsTheBlobChecksum_data();
    void imageChecksumIsTheBlobChecksum();
    void decodesNothingFromNoImage_data();
    void decodesNothingFromNoImage();
    void gifFileRoundTrips();
    void unknownFormatGivesNoBlob();

private:
    static QPixmap picture();
};

QPixmap TstSqlBlobConverter::picture()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    // One half-transparent pixel among opaque ones gives the encoders an alpha value to deal with
    // and keeps the picture from being a single flat colour.
    image.setPixelColor(0, 0, QColor(255, 0, 0, 128));
    return QPixmap::fromImage(image);
}

void TstSqlBlobConverter::checksum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("checksum");
    // The comparison is byte for byte, so these rows pin upper-case hexadecimal digits as well as
    // the value.
    QTest::newRow("no bytes") << QByteArray() << QByteArray("D41D8CD98F00B204E9800998ECF8427E");
    QTest::newRow("one space") << QByteArray(" ") << QByteArray("7215EE9C7D9DC229D2921A40E899EC5F");
    QTest::newRow("text") << QByteArray("abc") << QByteArray("900150983CD24FB0D6963F7D28E17F72");
}

void TstSqlBlobConverter::checksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, checksum);
    QCOMPARE(SqlBlobConverter::getHashedBlob(bytes), checksum);
}

void TstSqlBlobConverter::imageChecksumIsTheBlobChecksum_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("PNG") << "PNG" << QByteArray("\x89PNG");
    QTest::newRow("BMP") << "BMP" << QByteArray("BM");
    QTest::newRow("JPG") << "JPG" << QByteArray("\xff\xd8");
    QTest::newRow("JPEG") << "JPEG" << QByteArray("\xff\xd8");
}

void TstSqlBlobConverter::imageChecksumIsTheBlobChecksum()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, magic);
    const QByteArray blob = SqlBlobConverter::fromImageToBlob(picture(), format);
    // An empty blob cannot start with a non-empty magic, so this also rules out an encoding that
    // failed.
    QVERIFY(blob.startsWith(magic));
    // Encoding has to be repeatable: the next check encodes the picture again and expects the hash
    // of this first blob.
    QCOMPARE(SqlBlobConverter::fromImageToBlob(picture(), format), blob);
    QCOMPARE(SqlBlobConverter::getHashedBlob(picture(), format), SqlBlobConverter::getHashedBlob(blob));
    // Only the size is compared, because JPEG is lossy and has no alpha, so exact pixels would not
    // hold in every row.
    QCOMPARE(SqlBlobConverter(blob).fromBlobToPixmap().size(), QSize(3, 2));
    QCOMPARE(SqlBlobConverter(blob).getBinary().toByteArray(), blob);
}

void TstSqlBlobConverter::decodesNothingFromNoImage_data()
{
    QTest::addColumn<QVariant>("binary");
    QTest::newRow("invalid") << QVariant();
    QTest::newRow("null bytes") << QVariant(QByteArray());
    QTest::newRow("placeholder") << QVariant(QByteArray(" "));
    QTest::newRow("text") << QVariant(QByteArray("not an image"));
}

void TstSqlBlobConverter::decodesNothingFromNoImage()
{
    QFETCH(QVariant, binary);
    QVERIFY(SqlBlobConverter(binary).fromBlobToPixmap().isNull());
}

void TstSqlBlobConverter::gifFileRoundTrips()
{
    // 1 x 1 red GIF. The codec reads GIF but cannot write it, so the blob of the
    // file is the file itself.
    const QByteArray gif = QByteArray::fromHex("4749463839610100010080000"
                                               "0ff00000000002c00000000010001000002024401003b");
    QTemporaryDir dir;
    const QString path = dir.filePath("dot.gif");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gif);
    file.close();

    QVERIFY(SqlBlobConverter::fromImageToBlob(QPixmap(path), "GIF").isEmpty());
    // Given a path, the converter can hand over the file's own bytes; the pixmap above holds only
    // decoded pixels and would need a GIF encoder.
    const QByteArray blob = SqlBlobConverter::fromImageToBlob(path, "GIF");
    QCOMPARE(blob, gif);
    const QPixmap decoded = SqlBlobConverter(blob).fromBlobToPixmap();
    QCOMPARE(decoded.size(), QSize(1, 1));
    QCOMPARE(decoded.toImage().pixelColor(0, 0), QColor(Qt::red));
}

void TstSqlBlobConverter::unknownFormatGivesNoBlob()
{
    // A file that cannot be read and a null pixmap both end in an empty array, which callers can
    // test with isEmpty().
    QCOMPARE(SqlBlobConverter::fromImageToBlob(QString("/nonexistent/a.png"), "PNG"), QByteArray());
    QCOMPARE(SqlBlobConverter::fromImageToBlob(QPixmap(), "PNG"), QByteArray());
}

AMBERVAULT_TEST_WIDGETS(TstSqlBlobConverter)
#include "tst_sqlblobconverter.moc"

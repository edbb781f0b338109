/*
 * Pins down the byte layout that XvokenImageConvert writes and reads, for single pictures and for
 * areas holding several. A picture is an 8-byte header followed by two bytes a pixel in 5-6-5; an
 * area is a count, a table of 5-byte entries and then the pictures. Writer tests compare against
 * literal bytes, reader tests feed literal or damaged bytes, and round trips join the two. Damage
 * to the table empties the whole list, while a picture that runs past the end is skipped alone. A
 * last test overwrites bytes pseudo-randomly and checks the bounds of whatever is still read.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/lcd/xvokenimageconvert.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

// The default format has no alpha channel, so pictures made with it leave the alpha flag in the
// header at 0.
QImage filledXvokenConvertTest(int width, int height, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

QByteArray bigEndianAreaXvokenConvertTest(const QList<QImage>& images, quint8 version = 1)
{
    return XvokenImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::BigEndian, version, images);
}

// Swallows the reader's debug lines while thousands of damaged areas are read.
void quietXvokenConvertTest(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

class TstXvokenImageConvert : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void imageToRaw_data();
    void imageToRaw();
    void imageToRawRefuses();
    void rawToImage_data();
    void rawToImage();
    void rawToImageTruncated_data();
    void rawToImageTruncated();
    void imageListToRaw_data();
    void imageListToRaw();
    void imageListToRawLimits();
    void rawToImageListRoundTrip_data();
    void rawToImageListRoundTrip();
    void rawToImageListRejects_data();
    void rawToImageListRejects();
    void rawToImageListSkipsCutPicture_data();
    void rawToImageListSkipsCutPicture();
    void mutatedAreasReadSafely();
};

// Each case expects its own lines, whatever ran just before it.
void TstXvokenImageConvert::init()
{
    // Qt Test calls init() before each data row as well, so rows of one test do not share a budget
    // either.
    MyLogRepeats::forgetBudgetsForTest();
}

void TstXvokenImageConvert::imageToRaw_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("endian");
    QTest::addColumn<QByteArray>("expected");
    const QImage red = filledXvokenConvertTest(1, 1, qRgb(255, 0, 0));
    // The header holds 01, the alpha flag, then 16-bit fields for bits a pixel (0010), width and
    // height. Red becomes F800 in 5-6-5. In the little-endian row the three fields and the pixel
    // are swapped, but the first two bytes keep their places.
    QTest::newRow("red big-endian") << red << int(QSysInfo::BigEndian) << QByteArray::fromHex("0100001000010001F800");
    QTest::newRow("red little-endian") << red << int(QSysInfo::LittleEndian)
                                       << QByteArray::fromHex("010000100001000100F8");
    QTest::newRow("alpha channel flagged")
        << filledXvokenConvertTest(1, 1, qRgba(0, 0, 255, 255), QImage::Format_ARGB32) << int(QSysInfo::BigEndian)
        << QByteArray::fromHex("0101001000010001001F");
    // Three pixels of two bytes make 6 bytes of data. QImage aligns its scan lines to 4 bytes and
    // would hold 8 in 5-6-5, so the writer cannot copy whole scan lines.
    QTest::newRow("3 x 1 rows without padding")
        << filledXvokenConvertTest(3, 1, qRgb(0, 255, 0)) << int(QSysInfo::BigEndian)
        << QByteArray::fromHex("0100001000030001" "07E007E007E0");
}

void TstXvokenImageConvert::imageToRaw()
{
    QFETCH(QImage, image);
    QFETCH(int, endian);
    QFETCH(QByteArray, expected);
    QCOMPARE(XvokenImageConvert::imageToRaw(QImage::Format_RGB16, QSysInfo::Endian(endian), image).toHex(),
             expected.toHex());
}

void TstXvokenImageConvert::imageToRawRefuses()
{
    const QImage red = filledXvokenConvertTest(1, 1, qRgb(255, 0, 0));
    // The picture itself is valid here; the target format alone makes the writer return nothing.
    // The next check turns this round, with a supported format and a null picture.
    QVERIFY(XvokenImageConvert::imageToRaw(QImage::Format_RGB32, QSysInfo::BigEndian, red).isEmpty());
    QVERIFY(XvokenImageConvert::imageToRaw(QImage::Format_RGB16, QSysInfo::BigEndian, QImage()).isEmpty());
}

void TstXvokenImageConvert::rawToImage_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<int>("endian");
    QTest::addColumn<QColor>("expected");
    // Components are shifted up without filling the low bits: the 5-bit maximum 31 becomes 31 * 8
    // = 248, not 255, and the 6-bit maximum 63 becomes 63 * 4 = 252.
    QTest::newRow("red big-endian loses its low bits") << QByteArray::fromHex("0100001000010001F800")
                                                       << int(QSysInfo::BigEndian) << QColor(248, 0, 0);
    // Bytes 80 07 read as 0x0780, whose six green bits are 0x3C = 60, so green is 60 * 4 = 240.
    QTest::newRow("green little-endian 80 07") << QByteArray::fromHex("01000010000100018007")
                                               << int(QSysInfo::LittleEndian) << QColor(0, 240, 0);
    QTest::newRow("blue big-endian") << QByteArray::fromHex("0100001000010001001F") << int(QSysInfo::BigEndian)
                                     << QColor(0, 0, 248);
    QTest::newRow("header bytes 0 and 1 unchecked") << QByteArray::fromHex("FFFF001000010001FFFF")
                                                     << int(QSysInfo::BigEndian) << QColor(248, 252, 248);
}

void TstXvokenImageConvert::rawToImage()
{
    QFETCH(QByteArray, raw);
    QFETCH(int, endian);
    QFETCH(QColor, expected);
    // A 32-bit image shows the components as the reader expands them.
    const QImage image = XvokenImageConvert::rawToImage(QImage::Format_RGB32, QSysInfo::Endian(endian), raw);
    QCOMPARE(image.size(), QSize(1, 1));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.pixelColor(0, 0), expected);
    // In 5-6-5 the picture writes back to the same bytes.
    const QImage rgb16 = XvokenImageConvert::rawToImage(QImage::Format_RGB16, QSysInfo::Endian(endian), raw);
    QCOMPARE(rgb16.format(), QImage::Format_RGB16);
    // The first two bytes are left out because the reader ignores them and the writer sets its
    // own: the row starting with FFFF could not come back the same.
    QCOMPARE(XvokenImageConvert::imageToRaw(QImage::Format_RGB16, QSysInfo::Endian(endian), rgb16).mid(2),
             raw.mid(2));
}

void TstXvokenImageConvert::rawToImageTruncated_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("message");
    // Seven bytes, one short of the header. An empty message in these rows means that none is
    // required.
    QTest::newRow("shorter than the header") << QByteArray::fromHex("01000010000100") << QString();
    QTest::newRow("pixels cut") << QByteArray::fromHex("01000010000200010000F8")
                                << "Blob is truncated. Current size is 11 but at least 12 was expected";
    // Eight bits a pixel would pass with two bytes for two pixels, but the
    // reader takes two bytes a pixel.
    QTest::newRow("header declares 8 bits a pixel") << QByteArray::fromHex("010000080002000100F8")
                                                    << "Blob is truncated. Current size is 10 but at least 12 was expected";
    // A complete header with width and height 0 still has to give a null image.
    QTest::newRow("no pixel at all") << QByteArray::fromHex("0100001000000000") << QString();
}

void TstXvokenImageConvert::rawToImageTruncated()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, message);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QVERIFY(XvokenImageConvert::rawToImage(QImage::Format_RGB16, QSysInfo::BigEndian, raw).isNull());
}

void TstXvokenImageConvert::imageListToRaw_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("length");
    // Each entry is a 1-based index and a 32-bit offset from the start of the area. With two
    // pictures the table takes 1 + 2 * 5 = 11 bytes, so the first lies at 0x0B and the second, 16
    // bytes on, at 0x1B; 27 + 16 gives 43. Version 2 puts the three bytes IMG in front, which
    // moves both offsets and the length by 3.
    QTest::newRow("version 1") << 1 << QByteArray::fromHex("02" "010000000B" "020000001B") << 43;
    QTest::newRow("version 2") << 2 << QByteArray("IMG") + QByteArray::fromHex("02" "010000000E" "020000001E") << 46;
}

void TstXvokenImageConvert::imageListToRaw()
{
    QFETCH(int, version);
    QFETCH(QByteArray, table);
    QFETCH(int, length);
    const QImage first = filledXvokenConvertTest(2, 2, qRgb(255, 0, 0));
    const QImage second = filledXvokenConvertTest(2, 2, qRgb(0, 0, 255));
    const QByteArray area = bigEndianAreaXvokenConvertTest({first, second}, quint8(version));
    QCOMPARE(area.size(), length);
    QCOMPARE(area.left(table.size()).toHex(), table.toHex());
    const QByteArray firstRaw = XvokenImageConvert::imageToRaw(QImage::Format_RGB16, QSysInfo::BigEndian, first);
    // 8 header bytes plus 2 * 2 pixels of two bytes.
    QCOMPARE(firstRaw.size(), 16);
    QCOMPARE(area.mid(table.size(), 16), firstRaw);
    QCOMPARE(area.mid(table.size() + 16),
             XvokenImageConvert::imageToRaw(QImage::Format_RGB16, QSysInfo::BigEndian, second));
}

void TstXvokenImageConvert::imageListToRawLimits()
{
    QVERIFY(bigEndianAreaXvokenConvertTest({}).isEmpty());
    const QImage pixel = filledXvokenConvertTest(1, 1, qRgb(1, 2, 3));
    QList<QImage> images;
    for (int i = 0; i < 254; ++i)
        images << pixel;
    const QByteArray full = bigEndianAreaXvokenConvertTest(images);
    QCOMPARE(quint8(full.at(0)), quint8(254));
    // Entry 254 starts after the count and 253 entries of 5 bytes, and its first byte is its own
    // index.
    QCOMPARE(quint8(full.at(1 + 5 * 253)), quint8(254));
    QCOMPARE(XvokenImageConvert::rawToImageList(QImage::Format_RGB16, QSysInfo::BigEndian, full).size(), 254);
    // A count of 255 would be refused by the reader, 256 would wrap to 0.
    images << pixel;
    QTest::ignoreMessage(QtWarningMsg, "Too many images for one area: 255 of at most 254");
    QVERIFY(bigEndianAreaXvokenConvertTest(images).isEmpty());
    // One picture that cannot be converted discards the whole area, even though the first one is
    // fine.
    QTest::ignoreMessage(QtWarningMsg, "Image 2 of 2 cannot be converted");
    QVERIFY(bigEndianAreaXvokenConvertTest({pixel, QImage()}).isEmpty());
}

void TstXvokenImageConvert::rawToImageListRoundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("endian");
    QTest::newRow("version 1 big-endian") << 1 << int(QSysInfo::BigEndian);
    QTest::newRow("version 1 little-endian") << 1 << int(QSysInfo::LittleEndian);
    QTest::newRow("version 2 big-endian") << 2 << int(QSysInfo::BigEndian);
}

void TstXvokenImageConvert::rawToImageListRoundTrip()
{
    QFETCH(int, version);
    QFETCH(int, endian);
    // These colours have no bits below the 5-6-5 precision, so they survive the trip exactly; 255
    // would come back as 248 or 252. The differing shapes also expose swapped widths and heights.
    const QList<QImage> images = {filledXvokenConvertTest(2, 2, qRgb(248, 0, 0)),
                                  filledXvokenConvertTest(3, 1, qRgb(0, 252, 0)),
                                  filledXvokenConvertTest(1, 4, qRgb(0, 0, 248))};
    const QByteArray area = XvokenImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::Endian(endian),
                                                               quint8(version), images);
    // The reader is not told the version and has to recognise the IMG tag by itself.
    const QList<QImage> read =
        XvokenImageConvert::rawToImageList(QImage::Format_RGB32, QSysInfo::Endian(endian), area);
    QCOMPARE(read.size(), images.size());
    for (int i = 0; i < images.size(); ++i) {
        QCOMPARE(read.at(i).size(), images.at(i).size());
        QCOMPARE(read.at(i).pixel(0, 0), images.at(i).pixel(0, 0));
    }
}

void TstXvokenImageConvert::rawToImageListRejects_data()
{
    const QImage pixel = filledXvokenConvertTest(2, 2, qRgb(255, 0, 0));
    const QByteArray area = bigEndianAreaXvokenConvertTest({pixel, pixel});
    QTest::addColumn<QByteArray>("area");
    QByteArray wrongIndex = area;
    // Byte 0 is the count and bytes 1 to 5 are the first entry, so byte 6 is the index of the
    // second, which must be 2.
    wrongIndex[6] = 3;
    QTest::newRow("second entry carries index 3") << wrongIndex;
    QByteArray zero = area;
    zero[0] = 0;
    QTest::newRow("count 0") << zero;
    QByteArray full = area;
    full[0] = char(255);
    QTest::newRow("count 255") << full;
    QTest::newRow("three bytes") << area.left(3);
    // Two entries need 11 bytes of table, or 14 with the tag; both cut rows stop one byte short.
    QTest::newRow("table cut") << area.left(10);
    QTest::newRow("tagged table cut") << bigEndianAreaXvokenConvertTest({pixel, pixel}, 2).left(13);
}

void TstXvokenImageConvert::rawToImageListRejects()
{
    QFETCH(QByteArray, area);
    QVERIFY(XvokenImageConvert::rawToImageList(QImage::Format_RGB16, QSysInfo::BigEndian, area).isEmpty());
}

void TstXvokenImageConvert::rawToImageListSkipsCutPicture_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("message");
    // Area of two 2 x 2 pictures: 43 bytes, the first at 0x0B.
    QTest::newRow("offset past the end") << 50 << 2 << "Address 50 of image 0 is outside memory dump 50 > 43";
    // The offset lies inside the 43 bytes, but a header from there would end at 48.
    QTest::newRow("header cut at the end") << 40 << 2 << QString();
    // The offset stays at 11 and the width grows to 100: 100 * 2 pixels of two bytes are 400,
    // counted from 19, just behind the header.
    QTest::newRow("pixels past the end") << 11 << 100
                                         << "Image data 400 from address 19 of image 0 is outside memory dump 11 > 43";
}

void TstXvokenImageConvert::rawToImageListSkipsCutPicture()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(QString, message);
    QByteArray area = bigEndianAreaXvokenConvertTest(
        {filledXvokenConvertTest(2, 2, qRgb(255, 0, 0)), filledXvokenConvertTest(2, 2, qRgb(0, 0, 255))});
    // Low byte of the first entry's big-endian offset, which fills bytes 2 to 5.
    area[5] = char(offset);
    // Low byte of the first picture's width, at bytes 4 and 5 of its header. When the offset has
    // been moved, the reader no longer looks here.
    area[0x0B + 5] = char(width);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QTest::ignoreMessage(QtDebugMsg, "Address 27 of image 1 / 2 is a valid memory dump 27 > 43");
    const QList<QImage> read = XvokenImageConvert::rawToImageList(QImage::Format_RGB32, QSysInfo::BigEndian, area);
    QCOMPARE(read.size(), 1);
    // The one picture left is the blue second one, so the damage to the first did not stop the
    // reader.
    QCOMPARE(read.first().pixelColor(0, 0), QColor(0, 0, 248));
}

void TstXvokenImageConvert::mutatedAreasReadSafely()
{
    QList<QImage> images;
    for (int i = 0; i < 5; ++i)
        images << filledXvokenConvertTest(1 + i, 3 - i % 3, qRgb(40 * i, 255 - 40 * i, 7 * i));
    const QByteArray area = bigEndianAreaXvokenConvertTest(images);
    const QByteArray tagged = bigEndianAreaXvokenConvertTest(images, 2);
    // A fixed seed makes each run damage the same bytes, so a failure can be repeated.
    quint32 state = 12345;
    const auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so bits 8 to 23 are used,
        // giving 0 to 65535.
        return int((state >> 8) & 0xFFFF);
    };
    const QtMessageHandler previous = qInstallMessageHandler(quietXvokenConvertTest);
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = round % 2 ? area : tagged;
        // Overwrites one to four bytes; they can hit the count, the table, a header or pixels.
        for (int flips = 1 + next() % 4; flips > 0; --flips)
            bytes[next() % bytes.size()] = char(next());
        // The new length runs from 0 to one less than the old, so an empty area can occur too.
        if (round % 3 == 0)
            bytes.truncate(next() % bytes.size());
        for (const QImage& image : XvokenImageConvert::rawToImageList(QImage::Format_RGB16, QSysInfo::BigEndian,
                                                                      bytes)) {
            QVERIFY(!image.isNull());
            // A picture may not claim more pixel data than the whole input holds. The 64-bit
            // product keeps a huge damaged width and height from overflowing the check itself.
            QVERIFY(qint64(image.width()) * image.height() * 2 <= bytes.size());
            ++read;
        }
    }
    qInstallMessageHandler(previous);
    // Without this the test would pass even if the reader refused each damaged area and the loop
    // above checked nothing.
    QVERIFY(read > 0);
}

AMBERVAULT_TEST_APPLESS(TstXvokenImageConvert)
#include "tst_xvokenimageconvert.moc"

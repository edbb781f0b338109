/*
 * Checks two byte formats side by side: the QDataStream envelope that carries a class name and the
 * object's bytes, and the text form in which an item travels between STX and ETX. Each has a table
 * of accepted input and one of refused input. Refusal has to be complete: the codec then gives
 * empty values, and fromWire leaves its output arguments as they were.
 */
#include "core/com/myqtclasscodec.h"
#include "core/com/myrxframe.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QtTest>

class TstMyQtClassCodec : public QObject
{
    Q_OBJECT

private slots:
    void readsEnvelope_data();
    void readsEnvelope();
    void badEnvelope_data();
    void badEnvelope();
    void itemWireForm_data();
    void itemWireForm();
    void itemWireFormRefused_data();
    void itemWireFormRefused();
};

namespace {

// A QString is written as a four-byte length in bytes and its UTF-16 text, a QByteArray as a
// four-byte length and its bytes. "A" thus starts 00 00 00 02 00 41. The fixed stream version
// keeps that layout whatever Qt builds the test.
QByteArray envelopeQtClassCodecTest(const QString& className, const QByteArray& data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << className << data;
    return bytes;
}

} // namespace

void TstMyQtClassCodec::readsEnvelope_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("status push") << QStringLiteral("MyStatusData") << QByteArray("\x00\x00\x00\x03\x07", 5);
    QTest::newRow("empty data") << QStringLiteral("MyStatusData") << QByteArray("");
    // A null array is streamed with the length FF FF FF FF, not 0, so this is another case for the
    // reader than the row above. QCOMPARE takes null and empty arrays as equal.
    QTest::newRow("null data") << QStringLiteral("Other") << QByteArray();
}

void TstMyQtClassCodec::readsEnvelope()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, data);
    const MyQtClassCodec codec(envelopeQtClassCodecTest(className, data), MyQtClassCodec::FormatDataStream);
    QVERIFY(codec.isValid());
    QCOMPARE(codec.getSendClassName(), className);
    QCOMPARE(codec.getData(), data);
}

void TstMyQtClassCodec::badEnvelope_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("format");

    const QByteArray good = envelopeQtClassCodecTest(QStringLiteral("MyStatusData"), QByteArray("abc"));
    QTest::newRow("empty") << QByteArray() << 0;
    // Twelve characters take 4 + 24 = 28 bytes, so the cut falls right after the name and even the
    // length field of the data is gone.
    QTest::newRow("name only") << envelopeQtClassCodecTest(QStringLiteral("MyStatusData"), QByteArray()).left(28)
                               << 0;
    QTest::newRow("data cut short") << good.left(good.size() - 1) << 0;
    QTest::newRow("bytes after the data") << good + QByteArray("x") << 0;
    // The announced length is far beyond the two bytes that follow and has to be refused by
    // comparing it with what is left.
    QTest::newRow("name length beyond the bytes") << QByteArray("\x7F\xFF\xFF\xF0" "ab", 6) << 0;
    // UTF-16 takes two bytes per character, so a length of 3 can't be a text although three bytes
    // do follow.
    QTest::newRow("odd name length") << QByteArray("\x00\x00\x00\x03" "abc", 7) << 0;
    QTest::newRow("data length beyond the bytes")
        << envelopeQtClassCodecTest(QStringLiteral("A"), QByteArray()).left(6) + QByteArray("\x7F\xFF\xFF\xFF", 4)
        << 0;
    QTest::newRow("another format") << good << 1;
}

void TstMyQtClassCodec::badEnvelope()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    // The expected message makes the test fail if it does not come, so the codec has to say why it
    // refused an unknown format.
    if (format != MyQtClassCodec::FormatDataStream)
        QTest::ignoreMessage(QtDebugMsg, "MyQtClassCodec: format not handled 1");
    const MyQtClassCodec codec(bytes, MyQtClassCodec::FrameFormat(format));
    QVERIFY(!codec.isValid());
    QCOMPARE(codec.getSendClassName(), QString());
    QCOMPARE(codec.getData(), QByteArray());
}

void TstMyQtClassCodec::itemWireForm_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("wire");

    // The literals are split because a hexadecimal escape takes every hex digit after it: written
    // together, the "A5" would become part of the first escape.
    QTest::newRow("frame as it is") << int(MyRxFrame::RxFrameZv) << QByteArray("\x02" "A50122C8" "\x03")
                                    << QByteArray("\x02" "A50122C8" "\x03");
    QTest::newRow("information text") << int(MyRxFrame::RxFrameInfo) << QByteArray("ok")
                                      << QByteArray("\x02" "I6F6B" "\x03");
    // The data holds the values of STX and ETX themselves. Written as the digits 02 and 03 they
    // can't be taken for the borders of the item.
    QTest::newRow("serialised object") << int(MyRxFrame::RxFrameQtClass) << QByteArray("\x00\xFF\x02\x03", 4)
                                       << QByteArray("\x02" "O00FF0203" "\x03");
    QTest::newRow("empty object") << int(MyRxFrame::RxFrameQtClass) << QByteArray()
                                  << QByteArray("\x02" "O" "\x03");
}

void TstMyQtClassCodec::itemWireForm()
{
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, wire);
    QCOMPARE(MyRxFrame::toWire(MyRxFrame::RxFrameType(type), data), wire);
    MyRxFrame::RxFrameType typeRead = MyRxFrame::RxFrameNone;
    QByteArray dataRead;
    QVERIFY(MyRxFrame::fromWire(wire, typeRead, dataRead));
    QCOMPARE(int(typeRead), type);
    QCOMPARE(dataRead, data);
}

void TstMyQtClassCodec::itemWireFormRefused_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("odd digits") << QByteArray("\x02" "O0F1" "\x03");
    // One digit pair with a G in it, and a character behind the ETX, so the item is wrong in two
    // ways; the next row has the bad pair alone.
    QTest::newRow("not hexadecimal") << QByteArray("\x02" "I6G" "\x03" "0");
    QTest::newRow("not hexadecimal pair") << QByteArray("\x02" "I6Z" "\x03");
    QTest::newRow("no ETX") << QByteArray("\x02" "I6F6B");
}

void TstMyQtClassCodec::itemWireFormRefused()
{
    QFETCH(QByteArray, wire);
    // Type and data start with values that a refused item may not touch.
    MyRxFrame::RxFrameType type = MyRxFrame::RxFrameInfo;
    QByteArray data("kept");
    QVERIFY(!MyRxFrame::fromWire(wire, type, data));
    QCOMPARE(type, MyRxFrame::RxFrameInfo);
    QCOMPARE(data, QByteArray("kept"));
    QCOMPARE(MyRxFrame::toWire(MyRxFrame::RxFrameReserved3, "x"), QByteArray());
}

AMBERVAULT_TEST_APPLESS(TstMyQtClassCodec)
#include "tst_myqtclasscodec.moc"

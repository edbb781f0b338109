/*
 * Checks the image and screen saver base addresses of MySendVokenImageManager and its two
 * checksums, a folded 16-bit byte sum and a CRC-32. veriFyCrc picks the algorithm from the length
 * of the checksum it is given: 2 bytes for the sum, 4 for the CRC, and any other length is refused
 * with a warning. Expected values come from literals, from a separate folding routine in this
 * file, or from MyCrc32. The cases share no state and can run in any order.
 */
#include "core/foundation/mycrc32.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qvoken01module.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

// The folded sum written out longhand.
quint16 foldedSumImageManagerTest(const QByteArray& bytes)
{
    quint64 sum = 0;
    for (char c : bytes)
        sum += quint8(c);
    quint32 s = quint32(sum);
    quint32 t = (s & 0xFFFF) + (s >> 16);
    return quint16((t & 0xFFFF) + (t >> 16));
}

} // namespace

class TstMySendVokenImageManager : public QObject
{
    Q_OBJECT

private slots:
    void baseAddresses();
    void calCrc16_data();
    void calCrc16();
    void veriFyCrc16();
    void veriFyCrc32();
    void veriFyOtherLength();
    void veriFyVectors_data();
    void veriFyVectors();
};

void TstMySendVokenImageManager::baseAddresses()
{
    const QVoken01Module voken(0x26000001, QVersionNumber(1, 0));
    const QJalen02Module jalen(0x29000001, QVersionNumber(1, 0));
    const QFyroModule fyro(0x25000001, QVersionNumber(1));
    QCOMPARE(MySendVokenImageManager::getImageBaseAdress(&voken), 0x100000);
    // 0 is a valid flash address here, which is why failure is reported as -1 and callers cannot
    // test for zero.
    QCOMPARE(MySendVokenImageManager::getImageBaseAdress(&jalen), 0);
    QCOMPARE(MySendVokenImageManager::getScreenSaverBaseAdress(&voken), 0x150000);
    QCOMPARE(MySendVokenImageManager::getScreenSaverBaseAdress(&jalen), 0x0A0000);
    QTest::ignoreMessage(QtDebugMsg, "Invalid module type 37");
    QCOMPARE(MySendVokenImageManager::getImageBaseAdress(&fyro), -1);
    QTest::ignoreMessage(QtDebugMsg, "Invalid module type 0");
    QCOMPARE(MySendVokenImageManager::getScreenSaverBaseAdress(nullptr), -1);
}

void TstMySendVokenImageManager::calCrc16_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("three bytes") << QByteArray::fromHex("010203") << 6;
    // 257 * 255 = 65535 just fits into 16 bits. One more byte gives 65790 = 0x100FE, and the carry
    // folds back in as 0xFE + 1 = 0xFF.
    QTest::newRow("257 bytes 0xFF") << QByteArray(257, char(0xFF)) << 0xFFFF;
    QTest::newRow("258 bytes 0xFF") << QByteArray(258, char(0xFF)) << 0x00FF;
    QTest::newRow("one carry") << QByteArray(300, char(0xFF)) << int(foldedSumImageManagerTest(QByteArray(300, char(0xFF))));
    // 0x10000 * 0xFF: s = 0xFF0000, t = 0xFF, folded 0xFF.
    QTest::newRow("large") << QByteArray(0x10000, char(0xFF)) << 0xFF;
}

void TstMySendVokenImageManager::calCrc16()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    QCOMPARE(int(MySendVokenImageManager::calCrc16(bytes)), expected);
}

void TstMySendVokenImageManager::veriFyCrc16()
{
    QByteArray bytes(5000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + 7);
    const quint16 sum = foldedSumImageManagerTest(bytes);
    // The checksum is expected with its high byte first. Flipping the lowest bit of the second
    // byte below is then the smallest possible error, a difference of one.
    const QByteArray right = QByteArray(1, char(sum >> 8)) + QByteArray(1, char(sum));
    QVERIFY(MySendVokenImageManager::veriFyCrc(right, bytes));
    QByteArray wrong = right;
    wrong[1] = char(wrong.at(1) ^ 1);
    QVERIFY(!MySendVokenImageManager::veriFyCrc(wrong, bytes));
}

void TstMySendVokenImageManager::veriFyCrc32()
{
    const QByteArray bytes("123456789ab"); // not a multiple of 4
    MyCrc32 crc(0xFFFFFFFFu, 0x04C11DB7u);
    crc.addData(bytes);
    const QByteArray right = crc.getResult(true);
    QVERIFY(MySendVokenImageManager::veriFyCrc(right, bytes));
    // The same CRC fetched with getResult(false) must be refused, so the argument matters when
    // preparing a checksum for veriFyCrc.
    QVERIFY(!MySendVokenImageManager::veriFyCrc(crc.getResult(false), bytes));
}

void TstMySendVokenImageManager::veriFyOtherLength()
{
    // The message is matched as a whole, including the two spaces before the 3.
    QTest::ignoreMessage(QtWarningMsg, "unexpected crc length  3");
    QVERIFY(!MySendVokenImageManager::veriFyCrc(QByteArray(3, '\0'), QByteArray()));
}

void TstMySendVokenImageManager::veriFyVectors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("checksum");
    QTest::newRow("CRC-32 of 01 02 03 04") << QByteArray::fromHex("01020304") << QByteArray::fromHex("1DABE74F");
    QTest::newRow("CRC-32 of four zeros") << QByteArray(4, '\0') << QByteArray::fromHex("C704DD7B");
    // With no data the CRC stays at its starting value of FFFFFFFF, so no final inversion is
    // applied.
    QTest::newRow("CRC-32 of nothing") << QByteArray() << QByteArray::fromHex("FFFFFFFF");
    QTest::newRow("folded sum of 01 02 03") << QByteArray::fromHex("010203") << QByteArray::fromHex("0006");
}

void TstMySendVokenImageManager::veriFyVectors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, checksum);
    QVERIFY(MySendVokenImageManager::veriFyCrc(checksum, bytes));
    QByteArray wrong = checksum;
    // Flips one bit in the last byte, for example 0006 to 0016, while keeping the length, so the
    // same algorithm runs and has to reject the value.
    wrong[wrong.size() - 1] = char(wrong.at(wrong.size() - 1) ^ 0x10);
    QVERIFY(!MySendVokenImageManager::veriFyCrc(wrong, bytes));
}

AMBERVAULT_TEST_APPLESS(TstMySendVokenImageManager)
#include "tst_mysendvokenimagemanager.moc"

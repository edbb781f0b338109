/*
 * Checks the conversion between parameter objects and fixed-size binary records: a 204-byte device
 * parameter record, a 100-byte screen record, a 24-byte screen detail record and a 198-byte global
 * parameter record. Where both directions exist, a test encodes values, compares the bytes with a
 * golden record given as offset and hex pairs, then decodes them again. Numbers wider than a byte
 * are stored low byte first. Refused input has to leave the output arguments untouched, so tests
 * fill these with recognisable values beforehand. Some tests also capture log output, to show that
 * access codes and passwords do not appear there.
 */
#include "core/params/mydyndnsitem.h"
#include "core/params/myparamglobal.h"
#include "core/params/qparamxolm.h"
#include "core/project/mytolmrecord.h"
#include "goldenrecords.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QHostAddress>
#include <QTextCodec>
#include <QtTest>

namespace {

// Gives the codec used for names and texts in the records. The codec object belongs to Qt, so
// callers must not delete it.
const QTextCodec* tolmTestCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

} // namespace

class TestMyTolmRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaultLayout();
    void fixedAddress();
    void dhcpAddress_data();
    void dhcpAddress();
    void accessCode_data();
    void accessCode();
    void badAccessCode_data();
    void badAccessCode();
    void screenNames();
    void screen();
    void screenDetail_data();
    void screenDetail();
    void paramGlobal();
    void paramGlobalRefused();
};

void TestMyTolmRecord::defaultLayout()
{
    const MyTolmRecord::LayoutOffsets offsets = MyTolmRecord::defaultLayoutOffsets();
    QVERIFY(MyTolmRecord::usesDefaultLayout(offsets));
    const QByteArray record = MyTolmRecord::encodeTolmParam(QParamXolm(), offsets);
    // Byte 9 is the DHCP flag, followed by the three layout offsets as 16-bit values 1, 1 and 2.
    // Byte 150 starts the access code as the text 0000, and byte 200 holds the volume, 0x50 for
    // 80.
    const QByteArray golden = GoldenRecords::record(
        204, {{0, "01"}, {6, "30 31 31 01 01 00 01 00 02 00"}, {150, "30 30 30 30 00 00"}, {200, "50 2a"}});
    QCOMPARE(record.toHex(' '), golden.toHex(' '));

    QParamXolm read;
    // A volume of 3 differs from the recorded 80, so the check below proves that decoding
    // overwrites it.
    read.setSpeakerVolume(3);
    MyTolmRecord::LayoutOffsets readOffsets;
    QVERIFY(MyTolmRecord::decodeTolmParam(record, read, readOffsets));
    QVERIFY(readOffsets == offsets);
    QVERIFY(MyTolmRecord::usesDefaultLayout(readOffsets));
    QCOMPARE(read.getSpeakerVolume(), quint8(80));
    QCOMPARE(read.getUseDhcp(), true);

    // The offsets 0, 5, 6 count as the default layout although they differ from 1, 1, 2, while 2,
    // 1, 2 do not although only the first one differs.
    QVERIFY(MyTolmRecord::usesDefaultLayout({0, 5, 6}));
    QVERIFY(!MyTolmRecord::usesDefaultLayout({2, 1, 2}));
}

void TestMyTolmRecord::fixedAddress()
{
    QParamXolm param;
    param.setUseDhcp(false);
    param.setHostAdress(QHostAddress(QStringLiteral("192.168.1.10")));
    param.setAccesCode(7);
    param.setSpeakerVolume(65);
    const QByteArray record = MyTolmRecord::encodeTolmParam(param, {3, 4, 0});
    const QByteArray golden =
        GoldenRecords::record(204, {{0, "01"}, {6, "30 31 31 00 03 00 04 00 00 00"}, {24, "0a 01 a8 c0"},
                               {150, "30 30 30 37 00 00"}, {200, "41 2a"}});
    QCOMPARE(record.toHex(' '), golden.toHex(' '));

    QParamXolm read;
    MyTolmRecord::LayoutOffsets offsets;
    QVERIFY(MyTolmRecord::decodeTolmParam(record, read, offsets));
    QCOMPARE(read.getUseDhcp(), false);
    QCOMPARE(read.getHostAdress(), QHostAddress(QStringLiteral("192.168.1.10")));
    QCOMPARE(read.getAccessCode(), quint16(7));
    QCOMPARE(read.getSpeakerVolume(), quint8(65));
    QVERIFY(offsets == (MyTolmRecord::LayoutOffsets{3, 4, 0}));
    QVERIFY(!MyTolmRecord::usesDefaultLayout(offsets));
}

void TestMyTolmRecord::dhcpAddress_data()
{
    QTest::addColumn<quint8>("dhcp");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("host");
    QTest::newRow("no dhcp, null address") << quint8(0) << QByteArray(4, '\0') << QString();
    QTest::newRow("no dhcp, address") << quint8(0) << QByteArray::fromHex("0102a8c0") << QStringLiteral("192.168.2.1");
    // With DHCP on, a stored address is still read. The space inside the hex text is skipped by
    // fromHex, which leaves the four bytes 0a 00 00 0a.
    QTest::newRow("dhcp, address") << quint8(1) << QByteArray::fromHex("0a0000 0a") << QStringLiteral("10.0.0.10");
}

void TestMyTolmRecord::dhcpAddress()
{
    QFETCH(quint8, dhcp);
    QFETCH(QByteArray, address);
    QFETCH(QString, host);
    QByteArray record = MyTolmRecord::encodeTolmParam(QParamXolm(), {});
    // Patches an encoded default record in place, the flag at byte 9 and the address at bytes 24
    // to 27. This reaches combinations whatever the encoder itself would write.
    record[9] = char(dhcp);
    record.replace(24, 4, address);
    QParamXolm read;
    // The earlier address must not survive: four zero bytes have to turn it into a null address.
    read.setHostAdress(QHostAddress(QStringLiteral("1.2.3.4")));
    MyTolmRecord::LayoutOffsets offsets;
    QVERIFY(MyTolmRecord::decodeTolmParam(record, read, offsets));
    QCOMPARE(read.getUseDhcp(), dhcp != 0);
    if (host.isEmpty())
        QVERIFY(read.getHostAdress().isNull());
    else
        QCOMPARE(read.getHostAdress().toString(), host);
}

void TestMyTolmRecord::accessCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("7") << 7 << QByteArray("0007\0\0", 6);
    QTest::newRow("42") << 42 << QByteArray("0042\0\0", 6);
    QTest::newRow("9999") << 9999 << QByteArray("9999\0\0", 6);
    // The field has room for four digits, so larger codes are stored as 9999 and read back as
    // 9999, not 12345.
    QTest::newRow("12345 clamped") << 12345 << QByteArray("9999\0\0", 6);
}

void TestMyTolmRecord::accessCode()
{
    QFETCH(int, code);
    QFETCH(QByteArray, field);
    QParamXolm param;
    param.setAccesCode(quint16(code));
    TestLog::Lines log;
    const QByteArray record = MyTolmRecord::encodeTolmParam(param, {});
    QCOMPARE(record.mid(150, 6), field);
    QParamXolm read;
    MyTolmRecord::LayoutOffsets offsets;
    QVERIFY(MyTolmRecord::decodeTolmParam(record, read, offsets));
    QCOMPARE(int(read.getAccessCode()), qMin(code, 9999));
    // Neither encoding nor decoding may write a log line, not even when the code is clamped.
    QVERIFY(log.lines().isEmpty());
}

// Each field is refused: a valid one holds digits only, at least one and at most four, with a zero
// after them. Five digits fail even though a zero follows, and a minus sign is not accepted as
// part of a number.
void TestMyTolmRecord::badAccessCode_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("empty") << QByteArray(6, '\0');
    QTest::newRow("letter") << QByteArray("12a4\0\0", 6);
    QTest::newRow("five digits") << QByteArray("12345\0", 6);
    QTest::newRow("no terminator") << QByteArray("123456", 6);
    QTest::newRow("sign") << QByteArray("-1\0\0\0\0", 6);
}

void TestMyTolmRecord::badAccessCode()
{
    QFETCH(QByteArray, field);
    QByteArray record = MyTolmRecord::encodeTolmParam(QParamXolm(), {});
    record.replace(150, 6, field);
    QParamXolm param;
    param.setAccesCode(31);
    param.setSpeakerVolume(9);
    // Code 31, volume 9 and offsets 7, 8, 9 differ from what the record holds. As the volume and
    // offsets in the record are fine, they would change if decoding stored fields before it
    // checked the code.
    MyTolmRecord::LayoutOffsets offsets{7, 8, 9};
    TestLog::Lines log;
    QVERIFY(!MyTolmRecord::decodeTolmParam(record, param, offsets));
    QCOMPARE(param.getAccessCode(), quint16(31));
    QCOMPARE(param.getSpeakerVolume(), quint8(9));
    QVERIFY(offsets == (MyTolmRecord::LayoutOffsets{7, 8, 9}));
    QVERIFY(log.lines().isEmpty());
    // 203 bytes is one short of a record, which is refused as well.
    QVERIFY(!MyTolmRecord::decodeTolmParam(record.left(203), param, offsets));
}

void TestMyTolmRecord::screenNames()
{
    QCOMPARE(MyTolmRecord::displayScreenName(QStringLiteral("Hall")), QStringLiteral("Display Hall"));
    // The default name ends with a space, which is part of the expected text.
    QCOMPARE(MyTolmRecord::defaultDisplayScreenName(), QStringLiteral("Default display "));
}

void TestMyTolmRecord::screen()
{
    MyTolmRecord::ScreenValues values;
    values.name = QStringLiteral("Kitchen");
    // The two bytes of each number differ, and so do the numbers, so swapped bytes or swapped
    // fields cannot go unnoticed.
    values.picture = 0x0102;
    values.parent = 0x0304;
    values.firstDetail = 0x0506;
    values.detailCount = 0x0708;
    const QByteArray record = MyTolmRecord::encodeScreen(values, tolmTestCodec());
    QByteArray golden =
        GoldenRecords::record(100, {{0, "01 31 06 05 08 07"}, {8, "04 03"}, {22, "02 01"}});
    golden.replace(36, 7, QByteArray("Kitchen"));
    QCOMPARE(record.toHex(' '), golden.toHex(' '));
    MyTolmRecord::ScreenValues read;
    QVERIFY(MyTolmRecord::decodeScreen(record, read, tolmTestCodec()));
    QVERIFY(read == values);

    // A name fills at most 63 bytes and ends with a NUL.
    values.name = QString(80, QLatin1Char('n'));
    const QByteArray longName = MyTolmRecord::encodeScreen(values, tolmTestCodec());
    // The name field runs from byte 36 to the end of the 100-byte record, 64 bytes including the
    // zero, so 80 letters are cut to 63.
    QCOMPARE(longName.mid(36, 64), QByteArray(63, 'n') + QByteArray(1, '\0'));
    QVERIFY(MyTolmRecord::decodeScreen(longName, read, tolmTestCodec()));
    QCOMPARE(read.name, QString(63, QLatin1Char('n')));

    QByteArray badTable = record;
    // Byte 1 holds table number 49 in a screen record; 48 belongs to a detail record and has to be
    // refused here. A record one byte short is refused too.
    badTable[1] = char(48);
    QVERIFY(!MyTolmRecord::decodeScreen(badTable, read, tolmTestCodec()));
    QVERIFY(!MyTolmRecord::decodeScreen(record.left(99), read, tolmTestCodec()));
}

void TestMyTolmRecord::screenDetail_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("valid");
    for (int table : {2, 5, 9, 11, 20, 22, 39, 48})
        QTest::addRow("table %d", table) << table << true;
    // 49 marks a screen record, so it is no detail table. The numbers 3 and 8 lie between valid
    // ones, which shows that the accepted numbers are not one continuous range.
    for (int table : {0, 1, 3, 8, 49, 255})
        QTest::addRow("table %d", table) << table << false;
}

void TestMyTolmRecord::screenDetail()
{
    QFETCH(int, table);
    QFETCH(bool, valid);
    const MyTolmRecord::ScreenDetailValues values{quint8(table), 0x0102, 0x0304};
    const QByteArray record = MyTolmRecord::encodeScreenDetail(values);
    QCOMPARE(MyTolmRecord::isScreenDetailTable(quint8(table)), valid);
    if (!valid) {
        // Encoding signals an unusable table with an empty array, so the record for the decoding
        // check has to be put together by hand.
        QVERIFY(record.isEmpty());
        QByteArray forged = GoldenRecords::record(24, {{0, "01"}});
        forged[1] = char(table);
        // Starts from values other than the record's, so the comparison below shows that the
        // refused decode wrote nothing.
        MyTolmRecord::ScreenDetailValues read{2, 9, 9};
        QVERIFY(!MyTolmRecord::decodeScreenDetail(forged, read));
        QVERIFY(read == (MyTolmRecord::ScreenDetailValues{2, 9, 9}));
        return;
    }
    QByteArray golden = GoldenRecords::record(24, {{0, "01 00 02 01"}, {20, "04 03"}});
    // The table number is patched in at byte 1 because the golden hex is shared by all rows; the
    // two 16-bit values sit at bytes 2 and 20.
    golden[1] = char(table);
    QCOMPARE(record.toHex(' '), golden.toHex(' '));
    MyTolmRecord::ScreenDetailValues read;
    QVERIFY(MyTolmRecord::decodeScreenDetail(record, read));
    QVERIFY(read == values);
}

void TestMyTolmRecord::paramGlobal()
{
    // French, right-to-left, manual DST, increment 0.5, fair mode, code page 1250.
    QByteArray record = GoldenRecords::record(
        198, {{0, "01 07 01 01 00 01"}, {8, "00 05 01"}, {22, "e2 04"}, {176, "0c 05 1e 00"}, {184, "06 02"}});
    // User name, password and alias start at bytes 24, 88 and 104. The byte e9 in the password is
    // é in Windows-1252, so the password check also covers use of the codec.
    record.replace(24, 5, QByteArray("alice"));
    record.replace(88, 15, QByteArray("s3cr\xe9t-p4ssw0rd"));
    record.replace(104, 8, QByteArray("home.net"));

    MyParamGlobal param;
    // The serial counter is not taken from the record: 40 has to be there still after decoding.
    param.reserveUniqueSerial(40);
    TestLog::Lines log;
    QVERIFY(MyTolmRecord::decodeParamGlobal(record, param, tolmTestCodec()));
    QCOMPARE(param.getCityId(), quint32(7));
    QCOMPARE(param.getLanguage(), QLocale::French);
    QCOMPARE(param.getRightToLeft(), true);
    QCOMPARE(param.getDstAuto(), false);
    QCOMPARE(param.getDefautIncStep(), 0.5);
    QCOMPARE(param.getFairshowMode(), true);
    QCOMPARE(param.getCharsetRaw(), quint16(1250));
    QCOMPARE(param.getDynDnsItem().getUserName(), QStringLiteral("alice"));
    QCOMPARE(param.getDynDnsItem().getPassword(), QStringLiteral("s3cr\u00e9t-p4ssw0rd"));
    QCOMPARE(param.getDynDnsItem().getAlias(), QStringLiteral("home.net"));
    // Temperatures are stored as whole degrees and tenths: 0c 05 is 12.5, 1e 00 is 30.0 and 06 02
    // is 6.2.
    QCOMPARE(param.getTempAbsenceHeat(), 12.5);
    QCOMPARE(param.getTempAbsenceCool(), 30.0);
    QCOMPARE(param.getTempFrost(), 6.2);
    QCOMPARE(param.getLastUniqueSerial(), quint32(40));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("p4ssw0rd")), qPrintable(line));

    // Automatic DST, an unknown code page falls back to 1252.
    record[5] = char(0);
    // Together the two bytes give 0x2710, code page 10000, which is not among the accepted ones.
    record[22] = char(0x10);
    record[23] = char(0x27);
    QVERIFY(MyTolmRecord::decodeParamGlobal(record, param, tolmTestCodec()));
    QCOMPARE(param.getDstAuto(), true);
    QCOMPARE(param.getCharsetRaw(), quint16(1252));

    // A 16-byte password without a NUL stays inside its field.
    record.replace(88, 16, QByteArray(16, 'p'));
    // The password now fills bytes 88 to 103 right up to the alias at 104, so reading on to the
    // next zero would append home.net to it.
    QVERIFY(MyTolmRecord::decodeParamGlobal(record, param, tolmTestCodec()));
    QCOMPARE(param.getDynDnsItem().getPassword(), QString(16, QLatin1Char('p')));
    QCOMPARE(param.getDynDnsItem().getAlias(), QStringLiteral("home.net"));
}

void TestMyTolmRecord::paramGlobalRefused()
{
    MyParamGlobal param;
    param.setCityId(3);
    // A record one byte short is refused before anything is stored. It is filled with ones, so a
    // city id read from it would not be 3. The codec may be null here.
    QVERIFY(!MyTolmRecord::decodeParamGlobal(QByteArray(197, '\x01'), param, nullptr));
    QVERIFY(!MyTolmRecord::decodeParamGlobal(QByteArray(), param, nullptr));
    QCOMPARE(param.getCityId(), quint32(3));
}

AMBERVAULT_TEST_APPLESS(TestMyTolmRecord)
#include "tst_mytolmrecord.moc"

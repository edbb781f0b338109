#include "core/project/masterrecords.h"
#include "support/testmain.h"

#include <QUrl>
#include <QtTest>

#include <cstring>

namespace {

template<typename Record>
Record zeroRecordMasterRecords()
{
    Record record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

template<typename Record>
QByteArray bytesOfMasterRecord(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

} // namespace

class TestMasterRecords : public QObject
{
    Q_OBJECT

private slots:
    void tableNames_data();
    void tableNames();
    void firstInputNone();
    void clockTime_data();
    void clockTime();
    void astroOffset_data();
    void astroOffset();
    void linkTimerMode_data();
    void linkTimerMode();
    void variableCondition_data();
    void variableCondition();
    void cameraUrl_data();
    void cameraUrl();
    void cameraUrlFieldsCut();
    void irCodeData_data();
    void irCodeData();
};

void TestMasterRecords::tableNames_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("1") << 1 << QByteArray("Modules");
    QTest::newRow("22") << 22 << QByteArray("Variable systeme");
    QTest::newRow("27") << 27 << QByteArray("Contact");
    QTest::newRow("37") << 37 << QByteArray("Just List");
    QTest::newRow("47") << 47 << QByteArray("Pict Lib");
    QTest::newRow("52") << 52 << QByteArray("Param global TOLM");
    QTest::newRow("54") << 54 << QByteArray("Camera List");
    QTest::newRow("128") << 128 << QByteArray("QtData");
    QTest::newRow("241") << 241 << QByteArray("Ir Data");
    QTest::newRow("245") << 245 << QByteArray("Version Fichier");
    QTest::newRow("246") << 246 << QByteArray("SoftVersion");
    QTest::newRow("0") << 0 << QByteArray();
    QTest::newRow("7") << 7 << QByteArray();
    QTest::newRow("17") << 17 << QByteArray();
    QTest::newRow("18") << 18 << QByteArray();
    QTest::newRow("56") << 56 << QByteArray();
    QTest::newRow("255") << 255 << QByteArray();
}

void TestMasterRecords::tableNames()
{
    QFETCH(int, table);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray(MyObxFileTables56::tablesNames(MyObxFileTables56::ZvTable56(table))), name);
}

void TestMasterRecords::firstInputNone()
{
    // A module without I/O: 0xFFFF at bytes 12-13, low byte first.
    auto module = zeroRecordMasterRecords<TModule>();
    module.firstInOffset = qToLittleEndian<quint16>(0xFFFF);
    module.absoluteAdr = qToLittleEndian<quint32>(0x54000001);
    const QByteArray bytes = bytesOfMasterRecord(module);
    QCOMPARE(bytes.mid(12, 2), QByteArray::fromHex("ffff"));
    QCOMPARE(bytes.mid(4, 4), QByteArray::fromHex("01000054"));
}

void TestMasterRecords::clockTime_data()
{
    QTest::addColumn<quint32>("timeMs");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint32>("readBack");
    QTest::newRow("13:45:30") << quint32((13 * 3600 + 45 * 60 + 30) * 1000) << QByteArray::fromHex("0d2d1e")
                              << qint32((13 * 3600 + 45 * 60 + 30) * 1000);
    QTest::newRow("milliseconds dropped") << quint32(1999) << QByteArray::fromHex("000001") << qint32(1000);
    QTest::newRow("23:59:59") << quint32(86399000) << QByteArray::fromHex("173b3b") << qint32(86399000);
}

void TestMasterRecords::clockTime()
{
    QFETCH(quint32, timeMs);
    QFETCH(QByteArray, bytes);
    QFETCH(qint32, readBack);
    auto record = zeroRecordMasterRecords<MyObxFileTables56::THorlogeV4>();
    MyObxFileTables56::setClockTime(record, timeMs);
    QCOMPARE(bytesOfMasterRecord(record).mid(4, 3), bytes);
    QCOMPARE(MyObxFileTables56::clockTimeMs(record), readBack);
}

void TestMasterRecords::astroOffset_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("anticipate");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("readOffset");
    QTest::newRow("300 anticipating") << 300 << true << QByteArray::fromHex("2c81") << 300;
    QTest::newRow("300 delaying") << 300 << false << QByteArray::fromHex("2c01") << 300;
    QTest::newRow("largest") << 0x7FFF << false << QByteArray::fromHex("ff7f") << 0x7FFF;
    QTest::newRow("16th bit never sets anticipate") << 0x8005 << false << QByteArray::fromHex("0500") << 5;
}

void TestMasterRecords::astroOffset()
{
    QFETCH(int, offset);
    QFETCH(bool, anticipate);
    QFETCH(QByteArray, bytes);
    QFETCH(int, readOffset);
    auto record = zeroRecordMasterRecords<MyObxFileTables56::THorlogeV4>();
    MyObxFileTables56::setAstroOffset(record, quint16(offset), anticipate);
    QCOMPARE(bytesOfMasterRecord(record).mid(25, 2), bytes);
    QCOMPARE(int(MyObxFileTables56::astroOffset(record)), readOffset);
    QCOMPARE(MyObxFileTables56::astroAnticipate(record), anticipate);
}

void TestMasterRecords::linkTimerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("byte");
    QTest::newRow("mode 0") << 0 << false << 0x02;
    QTest::newRow("mode 0 inverted") << 0 << true << 0x00;
    QTest::newRow("mode 5") << 5 << false << 0x07;
    QTest::newRow("mode 5 inverted") << 5 << true << 0x05;
    QTest::newRow("mode 0x81 inverted") << 0x81 << true << 0x81;
}

void TestMasterRecords::linkTimerMode()
{
    QFETCH(int, mode);
    QFETCH(bool, inverted);
    QFETCH(int, byte);
    QCOMPARE(int(MyObxFileTables56::linkTimerModeByte(quint8(mode), inverted)), byte);
    QCOMPARE(int(MyObxFileTables56::linkTimerMode(quint8(byte))), mode);
    QCOMPARE(MyObxFileTables56::linkTimerInverted(quint8(byte)), inverted);
}

void TestMasterRecords::variableCondition_data()
{
    QTest::addColumn<int>("inTable");
    QTest::addColumn<int>("variableType");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<int>("actionAfter");
    QTest::addColumn<int>("value1After");
    QTest::newRow("numeric true") << 20 << 1 << 1 << true << 11 << 1;
    QTest::newRow("numeric false") << 20 << 1 << 2 << true << 11 << 0;
    QTest::newRow("system numeric true") << 22 << 1 << 1 << true << 11 << 1;
    QTest::newRow("boolean kept") << 20 << 0 << 1 << false << 1 << 0xAA;
    QTest::newRow("numeric other action kept") << 20 << 1 << 3 << false << 3 << 0xAA;
    QTest::newRow("input kept") << 2 << 1 << 1 << false << 1 << 0xAA;
}

void TestMasterRecords::variableCondition()
{
    QFETCH(int, inTable);
    QFETCH(int, variableType);
    QFETCH(int, action);
    QFETCH(bool, rewritten);
    QFETCH(int, actionAfter);
    QFETCH(int, value1After);
    auto record = zeroRecordMasterRecords<MyObxFileTables56::TConditionV2>();
    record.inTable = quint8(inTable);
    record.action = quint8(action);
    record.values[1] = 0xAA;
    QCOMPARE(MyObxFileTables56::rewriteVariableCondition(record, quint8(variableType)), rewritten);
    QCOMPARE(int(record.action), actionAfter);
    QCOMPARE(int(bytesOfMasterRecord(record).at(6) & 0xFF), value1After);
}

void TestMasterRecords::cameraUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("port");
    QTest::addColumn<QByteArray>("ipv4");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("scheme");
    QTest::newRow("full") << "http://admin:s3cret@192.168.1.10:8080/cgi/snap.jpg?res=hi&ch=1"
                          << QByteArray::fromHex("901f") << QByteArray::fromHex("0a01a8c0")
                          << QByteArray("/cgi/snap.jpg?res=hi&ch=1") << QByteArray("admin")
                          << QByteArray("s3cret") << QByteArray("http");
    QTest::newRow("no port") << "rtsp://10.0.0.2/live" << QByteArray::fromHex("ffff")
                             << QByteArray::fromHex("0200000a") << QByteArray("/live") << QByteArray()
                             << QByteArray() << QByteArray("rtsp");
    QTest::newRow("host name") << "http://cam.local:81/" << QByteArray::fromHex("5100")
                               << QByteArray::fromHex("00000000") << QByteArray("/") << QByteArray()
                               << QByteArray() << QByteArray("http");
    QTest::newRow("no scheme") << "192.168.1.10/snap" << QByteArray::fromHex("5000")
                               << QByteArray::fromHex("00000000") << QByteArray("192.168.1.10/snap")
                               << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray::fromHex("5000") << QByteArray::fromHex("00000000")
                           << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    // QUrl keeps the scheme of an invalid URL.
    QTest::newRow("invalid") << "http://[bad" << QByteArray::fromHex("5000") << QByteArray::fromHex("00000000")
                             << QByteArray() << QByteArray() << QByteArray() << QByteArray("http");
}

void TestMasterRecords::cameraUrl()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, port);
    QFETCH(QByteArray, ipv4);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, scheme);
    MyObxFileTables56::SCameraV2 record;
    std::memset(&record, 0x55, sizeof(record));
    MyObxFileTables56::setCameraUrl(record, QUrl(url), nullptr);
    const QByteArray bytes = bytesOfMasterRecord(record);
    QCOMPARE(bytes.mid(6, 2), port);
    QCOMPARE(bytes.mid(8, 4), ipv4);
    QCOMPARE(bytes.mid(60, 128), path.leftJustified(128, '\0'));
    QCOMPARE(bytes.mid(188, 32), user.leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(220, 32), password.leftJustified(32, '\0'));
    QCOMPARE(bytes.mid(252, 8), scheme.leftJustified(8, '\0'));
    // Fields outside the URL are left to the caller.
    QCOMPARE(bytes.mid(0, 6), QByteArray(6, 0x55));
    QCOMPARE(bytes.mid(284), QByteArray(64, 0x55));
}

void TestMasterRecords::cameraUrlFieldsCut()
{
    auto record = zeroRecordMasterRecords<MyObxFileTables56::SCameraV2>();
    const QString longPart(200, QLatin1Char('p'));
    MyObxFileTables56::setCameraUrl(record, QUrl(QStringLiteral("verylongscheme://u:%1@1.2.3.4/%2").arg(longPart, longPart)), nullptr);
    const QByteArray bytes = bytesOfMasterRecord(record);
    QCOMPARE(bytes.mid(60, 128), QByteArray("/") + QByteArray(126, 'p') + QByteArray(1, '\0'));
    QCOMPARE(bytes.mid(220, 32), QByteArray(31, 'p') + QByteArray(1, '\0'));
    QCOMPARE(bytes.mid(252, 8), QByteArray("verylon") + QByteArray(1, '\0'));
    QCOMPARE(bytes.mid(284), QByteArray(64, '\0'));
}

void TestMasterRecords::irCodeData_data()
{
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("copied");
    QTest::newRow("every word") << 10 << 5 << 10;
    QTest::newRow("length in words, not bytes") << 600 << 7 << 14;
    QTest::newRow("at most the field") << 600 << 300 << 512;
    QTest::newRow("short data") << 6 << 100 << 6;
    QTest::newRow("negative length") << 10 << -1 << 0;
}

void TestMasterRecords::irCodeData()
{
    QFETCH(int, dataBytes);
    QFETCH(int, words);
    QFETCH(int, copied);
    QByteArray data(dataBytes, '\0');
    for (int i = 0; i < dataBytes; ++i)
        data[i] = char(i * 7 + 1);
    MyObxFileTables56::SIRDataV1 record;
    std::memset(&record, 0xEE, sizeof(record));
    MyObxFileTables56::setIrCodeData(record, data, words);
    const QByteArray bytes = bytesOfMasterRecord(record);
    QCOMPARE(bytes.mid(4, copied), data.left(copied));
    QCOMPARE(bytes.mid(4 + copied), QByteArray(512 - copied, '\0'));
    QCOMPARE(bytes.left(4), QByteArray(4, char(0xEE)));
}

AMBERVAULT_TEST_APPLESS(TestMasterRecords)
#include "tst_masterrecords.moc"

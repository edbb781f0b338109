#include "core/modbus/mymodbusregitemforbus.h"
#include "core/modbus/mymodbusslaveaddritem.h"
#include "core/modbus/mymodbusslaveconfigitem.h"
#include "core/modbus/mymodbuszvconfigitem.h"
#include "core/modbus/mymodbuszvitemforbus.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace TstModbusBusRecords {

MyModbusSlaveAddrItem slaveBusRecords(quint32 address = 0xF1000005, quint16 id = 17)
{
    MyModbusSlaveAddrItem item;
    item.setZvAbsAddr(address);
    item.setMbSlaveId(id);
    return item;
}

// Holding register 0x10, read and write, 16 bits, named "T".
MyModbusRegItemForBus regBusRecords(bool received = false, quint16 value = 7,
                          MyModbusRegItem::RegisterAccess access = MyModbusRegItem::RegisterAccessNormal)
{
    MyModbusRegItemForBus item;
    item.setModbusType(MyModbusRegItem::ModbusRegTypeHolding);
    item.setAddressOffset(0x10);
    item.setRegisterAccess(access);
    item.setRegisterName(QStringLiteral("T"));
    item.setLastValue(value);
    item.setInitialStatusReceived(received);
    return item;
}

// The same register by hand: the bus part, then the register's own form.
const char* const RegHexBusRecords = "00000001" "00" "0007"
                           "00000001" "00000001" "00000010" "00" "01" "0001" "00000001" "54" "00000000";

template <typename T>
T filledBusRecords(T item)
{
    item.setIo(QBaseIoDefs::TypeTempIo, 3);
    item.setSlaveInfo(slaveBusRecords());
    item.setZvRegType(MyZvEnum::EnumThirdPartySensorRegisterType(2));
    item.addModbusReg(regBusRecords(true, 42));
    return item;
}

MyModbusZvConfigItem zvConfigBusRecords()
{
    MyModbusZvConfigItem item = filledBusRecords(MyModbusZvConfigItem());
    item.setSendOnChange(true);
    return item;
}

MyModbusSlaveConfigItem slaveConfigBusRecords()
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    MyModbusComConfigItem link;
    link.setComConfig(tcp);
    MyModbusSlaveConfigItem item;
    item.setSlaveInfo(slaveBusRecords());
    item.addZvReg(zvConfigBusRecords());
    item.setComCfg(link);
    return item;
}

// Zv configuration of the sample by hand, with the register kind given.
QByteArray zvConfigHexBusRecords(const char* ioType = "00000008", const char* kind = "00000002")
{
    return QByteArray("00000001") + ioType + "00000003" + "00000001F10000050011" + "01" + kind + "00000001"
           + "00000001" "01" "002A" + QByteArray(RegHexBusRecords).mid(14);
}

const char* const TcpLinkHexBusRecords = "00000001" "02" "00000001" "01F6" "0000000C" "3139322E3136382E312E3230";

QByteArray hexBusRecords(const QByteArray& text)
{
    return QByteArray::fromHex(text);
}

// What reading bytes into a fresh T and writing it again gives; empty when the
// read fails.
template <typename T>
QByteArray rewrittenBusRecords(const QByteArray& bytes)
{
    QDataStream::Status status = QDataStream::Ok;
    const T read = TestStreams::readInto(bytes, T(), status);
    return status == QDataStream::Ok ? TestStreams::streamed(read) : QByteArray();
}

// Reads bytes over original; true when the record came out unchanged (the
// I/O included, which some records leave out of their comparison).
template <typename T>
bool readLeavesUnchangedBusRecords(const QByteArray& bytes, const T& original, QDataStream::Status& status)
{
    const T read = TestStreams::readInto(bytes, original, status);
    return TestStreams::streamed(read) == TestStreams::streamed(original);
}

} // namespace TstModbusBusRecords

using namespace TstModbusBusRecords;

class TestMyModbusBusRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void goldenBytes_data();
    void goldenBytes();
    void equality_data();
    void equality();
    void zvConfigAssignmentKeepsTheIo();
    void slaveConfigAssignsTheLinkByItsType();
    void refusedReadsChangeNothing_data();
    void refusedReadsChangeNothing();
    void registerReadFailureIsLogged();
    void ioTypes_data();
    void ioTypes();
    void registerQueries();
    void setRegisterValue_data();
    void setRegisterValue();
    void variantsStreamThroughTheRegisteredNames();
};

void TestMyModbusBusRecords::initTestCase()
{
    MyModbusSlaveAddrItem::registerMetaType();
    MyModbusRegItemForBus::registerMetaType();
    MyModbusZvItemForBus::registerMetaType();
    MyModbusZvConfigItem::registerMetaType();
    MyModbusSlaveConfigItem::registerMetaType();
}

void TestMyModbusBusRecords::goldenBytes_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("readAndWritten");

    const QByteArray addr = hexBusRecords("00000001F10000050011");
    QTest::newRow("slave address") << TestStreams::streamed(slaveBusRecords()) << addr
                                   << rewrittenBusRecords<MyModbusSlaveAddrItem>(addr);
    const QByteArray regBytes = hexBusRecords(RegHexBusRecords);
    QTest::newRow("register, not received, 7") << TestStreams::streamed(regBusRecords(false, 7)) << regBytes
                                               << rewrittenBusRecords<MyModbusRegItemForBus>(regBytes);
    const QByteArray zvBytes = hexBusRecords("00000001" "00000008" "00000003" "00000001F10000050011" "00000002" "00000001"
                                   "00000001" "01" "002A")
                               + hexBusRecords(RegHexBusRecords).mid(7);
    QTest::newRow("zv item for bus") << TestStreams::streamed(filledBusRecords(MyModbusZvItemForBus())) << zvBytes
                                     << rewrittenBusRecords<MyModbusZvItemForBus>(zvBytes);
    const QByteArray zvConfigBytes = hexBusRecords(zvConfigHexBusRecords());
    QTest::newRow("zv configuration") << TestStreams::streamed(zvConfigBusRecords()) << zvConfigBytes
                                      << rewrittenBusRecords<MyModbusZvConfigItem>(zvConfigBytes);
    const QByteArray slaveBytes =
        hexBusRecords(QByteArray("00000001" "00000001F10000050011" "00000001") + zvConfigHexBusRecords() + TcpLinkHexBusRecords);
    QTest::newRow("slave with one zv configuration and a TCP link")
        << TestStreams::streamed(slaveConfigBusRecords()) << slaveBytes << rewrittenBusRecords<MyModbusSlaveConfigItem>(slaveBytes);
}

void TestMyModbusBusRecords::goldenBytes()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, readAndWritten);
    QCOMPARE(written.toHex(), expected.toHex());
    QCOMPARE(readAndWritten.toHex(), expected.toHex());
}

void TestMyModbusBusRecords::equality_data()
{
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("expected");

    MyModbusRegItemForBus otherError = regBusRecords();
    otherError.setLastError(MyModbusRegItem::MbErrorNoReply);
    QTest::newRow("register: last error") << (regBusRecords() == otherError) << true;
    QTest::newRow("register: last value") << (regBusRecords(false, 7) == regBusRecords(false, 8)) << false;
    QTest::newRow("register: received") << (regBusRecords(false, 7) == regBusRecords(true, 7)) << false;
    MyModbusRegItemForBus renamed = regBusRecords();
    renamed.setRegisterName(QStringLiteral("U"));
    QTest::newRow("register: definition") << (regBusRecords() == renamed) << false;

    MyModbusZvConfigItem config = zvConfigBusRecords();
    config.setIo(QBaseIoDefs::TypeTempIo, 4);
    QTest::newRow("zv configuration: I/O number") << (config == zvConfigBusRecords()) << true;
    config.setIo(QBaseIoDefs::TypeTorIo, 3);
    QTest::newRow("zv configuration: I/O type") << (config == zvConfigBusRecords()) << true;
    MyModbusZvConfigItem quiet = zvConfigBusRecords();
    quiet.setSendOnChange(false);
    QTest::newRow("zv configuration: send on change") << (quiet == zvConfigBusRecords()) << false;
    MyModbusZvConfigItem otherValue = zvConfigBusRecords();
    otherValue.getModbusRegs()[0].setLastValue(43);
    QTest::newRow("zv configuration: a register's value") << (otherValue == zvConfigBusRecords()) << false;

    MyModbusZvItemForBus item = filledBusRecords(MyModbusZvItemForBus());
    item.setIo(QBaseIoDefs::TypeTempIo, 4);
    QTest::newRow("zv item for bus: I/O number") << (item == filledBusRecords(MyModbusZvItemForBus())) << false;
    MyModbusZvItemForBus otherSlave = filledBusRecords(MyModbusZvItemForBus());
    otherSlave.setSlaveInfo(slaveBusRecords(0xF1000005, 18));
    QTest::newRow("zv item for bus: slave id") << (otherSlave == filledBusRecords(MyModbusZvItemForBus())) << false;
    MyModbusZvItemForBus longer = filledBusRecords(MyModbusZvItemForBus());
    longer.addModbusReg(regBusRecords());
    QTest::newRow("zv item for bus: one register more") << (longer == filledBusRecords(MyModbusZvItemForBus())) << false;

    MyModbusSlaveConfigItem otherLink = slaveConfigBusRecords();
    MyModbusSlaveTcpConfigItem tcp = otherLink.getComCfg().getComTcpConfig();
    tcp.setPort(503);
    MyModbusComConfigItem link;
    link.setComConfig(tcp);
    otherLink.setComCfg(link);
    QTest::newRow("slave: link port") << (otherLink == slaveConfigBusRecords()) << false;
    MyModbusSlaveConfigItem otherIo = slaveConfigBusRecords();
    otherIo.getZvRegs()[0].setIo(QBaseIoDefs::TypeTorIo, 9);
    QTest::newRow("slave: I/O of a configuration") << (otherIo == slaveConfigBusRecords()) << true;
    MyModbusSlaveConfigItem cleared = slaveConfigBusRecords();
    cleared.clearZvRegs();
    QTest::newRow("slave: no configurations") << (cleared == slaveConfigBusRecords()) << false;
}

void TestMyModbusBusRecords::equality()
{
    QFETCH(bool, same);
    QFETCH(bool, expected);
    QCOMPARE(same, expected);
}

void TestMyModbusBusRecords::zvConfigAssignmentKeepsTheIo()
{
    MyModbusZvConfigItem target;
    target.setIo(QBaseIoDefs::TypeTorIo, 9);
    target = zvConfigBusRecords();
    QCOMPARE(target.getIo().first, QBaseIoDefs::TypeTorIo);
    QCOMPARE(target.getIo().second, quint32(9));
    QVERIFY(target == zvConfigBusRecords());
    QCOMPARE(target.getSendOnChange(), true);

    // A copy is a whole copy.
    const MyModbusZvConfigItem copy(zvConfigBusRecords());
    QCOMPARE(copy.getIo().first, QBaseIoDefs::TypeTempIo);
    QCOMPARE(copy.getIo().second, quint32(3));
}

void TestMyModbusBusRecords::slaveConfigAssignsTheLinkByItsType()
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(19200);
    MyModbusComConfigItem serialLink;
    serialLink.setComConfig(serial);
    MyModbusSlaveConfigItem source;
    source.setComCfg(serialLink);

    MyModbusSlaveConfigItem target = slaveConfigBusRecords();
    target = source;
    QVERIFY(target == source);
    QCOMPARE(target.getComCfg().getComSerialConfig().getBaudRate(), quint32(19200));
    // The TCP settings stay in the record, out of force.
    QTest::ignoreMessage(QtWarningMsg, "TCP settings asked of a Modbus link of type 1");
    QCOMPARE(target.getComCfg().getComTcpConfig().getIp(), QHostAddress(QStringLiteral("192.168.1.20")));
}

void TestMyModbusBusRecords::refusedReadsChangeNothing_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    // 0 slave address, 1 register, 2 zv item for bus, 3 zv configuration, 4 slave.
    const int corrupt = QDataStream::ReadCorruptData;
    const int pastEnd = QDataStream::ReadPastEnd;
    QTest::newRow("slave address: version 2") << 0 << hexBusRecords("00000002F10000050011") << corrupt;
    QTest::newRow("slave address: cut") << 0 << hexBusRecords("00000001F1000005") << pastEnd;
    QTest::newRow("register: version 2") << 1 << hexBusRecords(QByteArray(RegHexBusRecords).replace(0, 8, "00000002")) << corrupt;
    // An I/O type or register kind this program does not list is carried (see
    // TestCarriedRecordValues); a negative register count is damage.
    QTest::newRow("zv item for bus: -1 registers")
        << 2 << hexBusRecords(QByteArray(zvConfigHexBusRecords().replace(54, 8, "FFFFFFFF")).remove(44, 2)) << corrupt;
    QTest::newRow("zv configuration: second register cut")
        << 3 << hexBusRecords(zvConfigHexBusRecords().replace(54, 8, "00000002")) << pastEnd;
    QTest::newRow("zv configuration: -1 registers") << 3 << hexBusRecords(zvConfigHexBusRecords().replace(54, 8, "FFFFFFFF")) << corrupt;
    QTest::newRow("zv configuration: 2^31-1 registers, one there")
        << 3 << hexBusRecords(zvConfigHexBusRecords().replace(54, 8, "7FFFFFFF")) << pastEnd;
    QTest::newRow("slave: 5 configurations announced, 2 there")
        << 4 << hexBusRecords(QByteArray("00000001" "00000001F10000050011" "00000005") + zvConfigHexBusRecords() + zvConfigHexBusRecords())
        << pastEnd;
    QTest::newRow("slave: a configuration refused")
        << 4 << hexBusRecords(QByteArray("00000001" "00000001F10000050011" "00000002") + zvConfigHexBusRecords()
                    + zvConfigHexBusRecords().replace(54, 8, "FFFFFFFF") + TcpLinkHexBusRecords)
        << corrupt;
    QTest::newRow("slave: link settings cut")
        << 4 << hexBusRecords(QByteArray("00000001" "00000001F10000050011" "00000001") + zvConfigHexBusRecords() + "0000000102")
        << pastEnd;
}

void TestMyModbusBusRecords::refusedReadsChangeNothing()
{
    QFETCH(int, record);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    // Records with something in them, unlike anything the bytes hold.
    MyModbusSlaveConfigItem otherSlave;
    otherSlave.setSlaveInfo(slaveBusRecords(1, 2));
    MyModbusZvConfigItem otherConfig;
    otherConfig.setIo(QBaseIoDefs::TypeTorIo, 9);
    otherConfig.addModbusReg(regBusRecords(true, 1));
    otherSlave.addZvReg(otherConfig);
    MyModbusZvItemForBus otherItem;
    otherItem.setIo(QBaseIoDefs::TypeTorIo, 9);
    otherItem.addModbusReg(regBusRecords(true, 1));

    QDataStream::Status got = QDataStream::Ok;
    bool unchanged = false;
    switch (record) {
    case 0: unchanged = readLeavesUnchangedBusRecords(bytes, slaveBusRecords(1, 2), got); break;
    case 1: unchanged = readLeavesUnchangedBusRecords(bytes, regBusRecords(true, 1), got); break;
    case 2: unchanged = readLeavesUnchangedBusRecords(bytes, otherItem, got); break;
    case 3: unchanged = readLeavesUnchangedBusRecords(bytes, otherConfig, got); break;
    case 4: unchanged = readLeavesUnchangedBusRecords(bytes, otherSlave, got); break;
    }
    QVERIFY(unchanged);
    QCOMPARE(int(got), status);
}

void TestMyModbusBusRecords::registerReadFailureIsLogged()
{
    // A name of negative length: a register type not listed is carried instead.
    const QByteArray bytes = hexBusRecords(QByteArray(RegHexBusRecords).replace(46, 8, "FFFFFFFC"));
    QTest::ignoreMessage(QtWarningMsg, "Unable to perform MyModbusRegItem::operator>>() for setRegisterName 2");
    QTest::ignoreMessage(QtWarningMsg,
                         "Unable to perform MyModbusRegItemForBus::operator>>() for setUserDescription 2");
    QDataStream::Status status = QDataStream::Ok;
    QVERIFY(readLeavesUnchangedBusRecords(bytes, regBusRecords(true, 1), status));
    QCOMPARE(status, QDataStream::ReadCorruptData);
}

void TestMyModbusBusRecords::ioTypes_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("accepted");

    for (const int refused : {-1, 22, 28, 30, 32, 33, 35, 43, 47, 48, 69})
        QTest::addRow("%d", refused) << refused << false;
    for (const int accepted : {0, 1, 11, 21, 23, 34, 44, 49, 68})
        QTest::addRow("%d", accepted) << accepted << true;
}

void TestMyModbusBusRecords::ioTypes()
{
    QFETCH(int, raw);
    QFETCH(bool, accepted);
    QCOMPARE(MyModbusZvBusItemBase::isAcceptedIoType(raw), accepted);
}

void TestMyModbusBusRecords::registerQueries()
{
    MyModbusZvItemForBus item;
    QVERIFY(item.isInitialValueReceived());
    item.addModbusReg(QList<MyModbusRegItemForBus>{regBusRecords(true, 1), regBusRecords(false, 2)});
    item.getModbusRegs()[1].setAddressOffset(0x11);
    QVERIFY(item.hasRegister(MyModbusRegItem::ModbusRegTypeHolding, 0x11));
    QVERIFY(!item.hasRegister(MyModbusRegItem::ModbusRegTypeInput, 0x11));
    QVERIFY(!item.hasRegister(MyModbusRegItem::ModbusRegTypeHolding, 0x12));
    QVERIFY(!item.isInitialValueReceived());
    QVERIFY(item.setRegisterValue(MyModbusRegItem::ModbusRegTypeHolding, 0x11, 5));
    QVERIFY(item.isInitialValueReceived());
}

void TestMyModbusBusRecords::setRegisterValue_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("firstValue");
    QTest::addColumn<int>("secondValue");

    // Two registers at holding 0x10: the first that matches takes the value.
    QTest::newRow("read and write") << 0 << 1 << 0x10 << true << 99 << 7;
    QTest::newRow("write-only") << 2 << 1 << 0x10 << true << 99 << 7;
    QTest::newRow("other address") << 0 << 1 << 0x11 << false << 7 << 7;
    QTest::newRow("other type") << 0 << 2 << 0x10 << false << 7 << 7;
}

void TestMyModbusBusRecords::setRegisterValue()
{
    QFETCH(int, access);
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(bool, result);
    QFETCH(int, firstValue);
    QFETCH(int, secondValue);

    MyModbusZvConfigItem item;
    item.addModbusReg(regBusRecords(false, 7, MyModbusRegItem::RegisterAccess(access)));
    item.addModbusReg(regBusRecords(false, 7));
    item.getModbusRegs()[0].setLastError(MyModbusRegItem::MbErrorNoReply);
    QCOMPARE(item.setRegisterValue(MyModbusRegItem::EnumModbusRegType(type), quint16(address), 99), result);
    const MyModbusRegItemForBus& first = item.getModbusRegsConst().at(0);
    QCOMPARE(int(first.getLastValue()), firstValue);
    QCOMPARE(first.getInitialStatusReceived(), result);
    QCOMPARE(first.getLastError(), MyModbusRegItem::MbErrorNoReply);
    QCOMPARE(int(first.getRegisterAccess()), access);
    QCOMPARE(int(item.getModbusRegsConst().at(1).getLastValue()), secondValue);
}

void TestMyModbusBusRecords::variantsStreamThroughTheRegisteredNames()
{
    QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<MyModbusSlaveConfigItem>())),
             QByteArray("MyModbusSlaveConfigItem"));
    QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<QList<MyModbusZvItemForBus>>())),
             QByteArray("QList<MyModbusZvItemForBus>"));
    const QVariant value = QVariant::fromValue(slaveConfigBusRecords());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << value;
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read.value<MyModbusSlaveConfigItem>() == slaveConfigBusRecords());
}

AMBERVAULT_TEST_GUILESS(TestMyModbusBusRecords)
#include "tst_mymodbusbusrecords.moc"

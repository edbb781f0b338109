#include "core/foundation/mybytereader.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/qtorio.h"
#include "core/foundation/myzvenum.h"
#include "core/io/myzvobject.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modbus/mymodbusslaveserialconfigitem.h"
#include "core/modbus/mymodbuszvconfigitem.h"
#include "core/modbus/mymodbuszvitem.h"
#include "core/params/myaceitem.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamdalislave.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/params/myparamperiodicreset.h"
#include "core/params/myparamramq02module.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/params/qparamdimmer.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

// A value of the right width that this program does not list (a kind, a
// permission, a bus a newer master or device names) is no damage: the record
// is read whole, keeps the number and writes it back as it came.
class TestCarriedRecordValues : public QObject
{
    Q_OBJECT

private slots:
    // Records that stamp themselves (the time settings) stamp the same moment.
    void initTestCase() { MyDateTime::setFixed(QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC)); }
    void cleanupTestCase() { MyDateTime::clearFixed(); }
    void unknownValueKept_data();
    void unknownValueKept();
    void damagedFieldCostsItself_data();
    void damagedFieldCostsItself();
};

namespace TstCarriedRecordValues {

enum Kind {
    VoiceControl,
    VoiceControlCurrentForm,
    DaliSlave,
    PeriodicReset,
    AceItem,
    CardAccessItem,
    ParamGlobal,
    ModbusRegister,
    ModbusSet,
    ModbusSerial,
    ModbusBusConfig,
    ObjectIdentity,
    Ramq02Module,
    Dimmer,
    // An installation record of a form before its identifiers, which then
    // come from the record read into: given fixed ones before it is written.
    ParamGlobalOlderForm,
    // A relay output's parameters, through the data stream and through the
    // byte reader of the project file.
    RelayIoParams,
    RelayIoParamsFromBytes,
};

MyParamVoiceControl voiceControl()
{
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_SHUTTER);
    voice.setFriendlyName(QStringLiteral("Kitchen blind"));
    return voice;
}

QParamDimmer dimmer()
{
    QParamDimmer param;
    param.setOutMode(QParamDimmer::OutModeNotSingleEdge);
    param.setValMin(12);
    param.setValMax(90);
    param.setUseMemo(1);
    param.setBoostvalue(20);
    param.setDimProfile(QParamDimmer::DimProfile2);
    return param;
}

MyParamDaliSlave daliSlave()
{
    MyParamDaliSlave param;
    param.setMaxValue(200);
    param.setMinValue(10);
    param.setResetValue(100);
    param.setRememberLastValue(false);
    param.setPhysicalMin(5);
    param.setSysFailure(254);
    param.setDaliType(MyZvEnum::TypeLED);
    param.setDaliVersion(2);
    param.setDaliSubVersion(3);
    param.setDaliEAN(Q_UINT64_C(0x8123456789abcdef));
    param.setDaliSerial(0x89abcdef);
    param.setDaliAddress(63);
    param.setDaliFadeTime(7);
    param.setDaliFadeRate(12);
    param.setDaliCurve(MyZvEnum::DaliCurveLinear);
    param.setDaliGroup(0x8001);
    return param;
}

MyParamPeriodicReset periodicReset()
{
    MyParamPeriodicReset reset;
    reset.setEnabled(true);
    reset.setInterval(3, MyParamPeriodicReset::GranularityWeekly);
    reset.setExecutionHour(QTime(4, 30));
    return reset;
}

MyAceItem aceItem()
{
    MyAceItem item;
    item.setUserName(QStringLiteral("installer"));
    item.setHashedPassword(QByteArray::fromHex("01020304"), QByteArray::fromHex("0a0b"));
    item.setService(5);
    item.setPermission(MyAceItem::PermissionOperator);
    return item;
}

MyCardAccessItem cardAccessItem()
{
    MyCardAccessItem item(Q_UINT64_C(0x0700000000000000), 3);
    item.setId(QByteArray::fromHex("0908"));
    item.setName(QStringLiteral("Zoe"));
    item.setBusSource(MyCardAccessItem::BusWiegand);
    return item;
}

MyParamGlobal paramGlobal()
{
    MyParamGlobal param;
    param.setCityId(7);
    param.setLanguage(QLocale::Polish);
    param.setCharsetFromRaw(1250);
    return param;
}

MyModbusRegItem modbusRegister()
{
    MyModbusRegItem reg;
    reg.setModbusType(MyModbusRegItem::ModbusRegTypeHolding);
    reg.setAddressOffset(0x10);
    reg.setRegisterAccess(MyModbusRegItem::RegisterAccessWriteOnly);
    reg.setDataFormat(MyModbusRegItem::DataFormatRaw);
    reg.setNbrData(3);
    reg.setRegisterName(QStringLiteral("Flow"));
    return reg;
}

MyModbusZvItem modbusSet()
{
    MyModbusZvItem set;
    set.setZvRegType(MyZvEnum::EnumThirdPartySensorRegisterType(2));
    set.setSendOnChange(true);
    set.addModbusReg({modbusRegister()});
    return set;
}

MyModbusSlaveSerialConfigItem modbusSerial()
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(19200);
    serial.setDataBits(MyModbusSlaveSerialConfigItem::Data8Bits);
    serial.setStopBits(MyModbusSlaveSerialConfigItem::Stop2Bits);
    serial.setParityBits(MyModbusSlaveSerialConfigItem::ParityEven);
    return serial;
}

MyModbusZvConfigItem modbusBusConfig()
{
    MyModbusZvConfigItem config;
    config.setIo(QBaseIoDefs::TypeTorIo, 3);
    config.setSendOnChange(true);
    return config;
}

QByteArray busConfigBytes(const MyModbusZvConfigItem& config)
{
    return TestStreams::written([&config](QDataStream& out) { out << config; });
}

QByteArray cardBytes(const MyCardAccessItem& item)
{
    return TestStreams::written([&item](QDataStream& out) { item.serialize(out); });
}

QByteArray golden(Kind kind)
{
    switch (kind) {
    case VoiceControl:
    case VoiceControlCurrentForm:
        return TestStreams::streamed(voiceControl());
    case DaliSlave:
        return TestStreams::streamed(daliSlave());
    case Dimmer:
        return TestStreams::streamed(dimmer());
    case PeriodicReset:
        return TestStreams::streamed(periodicReset());
    case AceItem:
        return TestStreams::streamed(aceItem());
    case CardAccessItem:
        return cardBytes(cardAccessItem());
    case ParamGlobal:
        return TestStreams::streamed(paramGlobal());
    case ModbusRegister:
        return TestStreams::streamed(modbusRegister());
    case ModbusSet:
        return TestStreams::streamed(modbusSet());
    case ModbusSerial:
        return TestStreams::streamed(modbusSerial());
    case ModbusBusConfig:
        return busConfigBytes(modbusBusConfig());
    case Ramq02Module: {
        MyParamRamq02Module module;
        module.setSerialCfg(modbusSerial());
        return TestStreams::streamed(module);
    }
    case ObjectIdentity:
        return TestStreams::written(
            [](QDataStream& out) { out << MyZvObject(MyZvObject::ZvObjModule, Q_UINT64_C(0x2a00000500000000)); });
    case ParamGlobalOlderForm:
    case RelayIoParams:
    case RelayIoParamsFromBytes:
        break;
    }
    return QByteArray();
}

// What the record read from bytes writes back; status gets the reading's.
template<typename T>
QByteArray readAndWritten(const QByteArray& bytes, T record, QDataStream::Status& status)
{
    const T read = TestStreams::readInto(bytes, record, status);
    return TestStreams::streamed(read);
}

QByteArray writtenBack(Kind kind, const QByteArray& bytes, QDataStream::Status& status)
{
    switch (kind) {
    case VoiceControl:
        return readAndWritten(bytes, MyParamVoiceControl(), status);
    case VoiceControlCurrentForm: {
        // The block reader's own path through an I/O's parameters.
        MyParamVoiceControl voice;
        status = voice.readCurrentForm(bytes.constData(), bytes.size()) == bytes.size() ? QDataStream::Ok
                                                                                        : QDataStream::ReadCorruptData;
        return TestStreams::streamed(voice);
    }
    case DaliSlave:
        return readAndWritten(bytes, MyParamDaliSlave(), status);
    case Dimmer:
        return readAndWritten(bytes, QParamDimmer(), status);
    case PeriodicReset:
        return readAndWritten(bytes, MyParamPeriodicReset(), status);
    case AceItem:
        return readAndWritten(bytes, MyAceItem(), status);
    case CardAccessItem: {
        MyCardAccessItem card(Q_UINT64_C(0x0700000000000000), 3);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        in >> card;
        status = in.status();
        return cardBytes(card);
    }
    case ParamGlobal:
        return readAndWritten(bytes, MyParamGlobal(), status);
    case ModbusRegister:
        return readAndWritten(bytes, MyModbusRegItem(), status);
    case ModbusSet:
        return readAndWritten(bytes, MyModbusZvItem(), status);
    case ModbusSerial:
        return readAndWritten(bytes, MyModbusSlaveSerialConfigItem(), status);
    case Ramq02Module:
        return readAndWritten(bytes, MyParamRamq02Module(), status);
    case ObjectIdentity: {
        MyZvObject object(MyZvObject::ZvObjNone, Q_UINT64_C(0));
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        in >> object;
        status = in.status();
        return TestStreams::written([&object](QDataStream& out) { out << object; });
    }
    case ParamGlobalOlderForm: {
        MyParamGlobal param = TestStreams::readInto(bytes, MyParamGlobal(), status);
        param.setUIDArray(QByteArray::fromHex("0123456789abcdef0123456789abcdef"));
        param.setOriginalUIDArray(QByteArray::fromHex("fedcba9876543210fedcba9876543210"));
        return TestStreams::streamed(param);
    }
    case RelayIoParams: {
        QTorIo io(nullptr, 1);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        io.deSerializeParam(in);
        status = in.status();
        return TestStreams::paramBlock(io);
    }
    case RelayIoParamsFromBytes: {
        QTorIo io(nullptr, 1);
        MyByteReader in(bytes);
        io.deSerializeParam(in);
        status = in.status();
        return TestStreams::paramBlock(io);
    }
    case ModbusBusConfig: {
        // Its assignment leaves the I/O: read in place.
        MyModbusZvConfigItem config;
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        in >> config;
        status = in.status();
        return busConfigBytes(config);
    }
    }
    return QByteArray();
}

// The golden record with the bytes at offset (from the end when negative)
// replaced.
QByteArray patched(Kind kind, int offset, const QByteArray& bytes)
{
    QByteArray record = golden(kind);
    const int at = offset < 0 ? record.size() + offset : offset;
    record.replace(at, bytes.size(), bytes);
    return record;
}

} // namespace TstCarriedRecordValues

void TestCarriedRecordValues::unknownValueKept_data()
{
    using namespace TstCarriedRecordValues;
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // What the record writes back: the bytes read, unless its older form is
    // written in the current one.
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("log");

    const auto row = [](const char* name, Kind kind, int offset, const QByteArray& value, const QString& log = {}) {
        const QByteArray bytes = patched(kind, offset, value);
        QTest::newRow(name) << int(kind) << bytes << bytes << log;
    };
    // Version, use flag, then the kind's byte.
    row("voice control type 13", VoiceControl, 5, QByteArray::fromHex("0d"));
    row("voice control type 255", VoiceControl, 5, QByteArray::fromHex("ff"));
    row("voice control type 13, block reader", VoiceControlCurrentForm, 5, QByteArray::fromHex("0d"));
    // Version, six level bytes, then the type; the curve before the groups.
    row("DALI type 9", DaliSlave, 10, QByteArray::fromHex("09"));
    row("DALI type 255", DaliSlave, 10, QByteArray::fromHex("ff"));
    row("DALI curve 2", DaliSlave, -3, QByteArray::fromHex("02"));
    // Version, then the output mode; the profile closes the record.
    row("dimmer output mode 2", Dimmer, 4, QByteArray::fromHex("02"));
    row("dimmer output mode -1", Dimmer, 4, QByteArray::fromHex("ff"));
    row("dimmer profile 3", Dimmer, -1, QByteArray::fromHex("03"));
    row("dimmer profile -128", Dimmer, -1, QByteArray::fromHex("80"));
    // Version, enabled, value, then the granularity.
    row("periodic reset granularity 10", PeriodicReset, 6, QByteArray::fromHex("0a"));
    row("periodic reset granularity 255", PeriodicReset, 6, QByteArray::fromHex("ff"));
    // The hour and the minute close it: one out of range is carried too.
    row("periodic reset hour 24", PeriodicReset, 7, QByteArray::fromHex("18"));
    row("periodic reset hour 255, minute 30", PeriodicReset, 7, QByteArray::fromHex("ff"));
    row("periodic reset minute 60", PeriodicReset, 8, QByteArray::fromHex("3c"));
    row("periodic reset hour 4, minute 255", PeriodicReset, 8, QByteArray::fromHex("ff"));
    // The permission closes the account.
    row("account permission 4", AceItem, -4, QByteArray::fromHex("00000004"),
        QStringLiteral("Permission of MyAceItem not handled 4"));
    row("account permission 2^31 - 1", AceItem, -4, QByteArray::fromHex("7fffffff"),
        QStringLiteral("Permission of MyAceItem not handled 2147483647"));
    // Version, identifier and name with their lengths, then the bus.
    const int busAt = 4 + 4 + 2 + 4 + 3;
    row("card bus 2", CardAccessItem, busAt, QByteArray::fromHex("00000002"),
        QStringLiteral("Bu source of MyCardAccessItem is not handled 2"));
    row("card bus 2^31 - 1", CardAccessItem, busAt, QByteArray::fromHex("7fffff7f"),
        QStringLiteral("Bu source of MyCardAccessItem is not handled 2147483519"));
    // The first form of a card, written back in the current one.
    MyCardAccessItem wider = cardAccessItem();
    wider.setBusSource(MyCardAccessItem::BusSource(5));
    QTest::newRow("card bus 5, first form")
        << int(CardAccessItem) << TestStreams::written([](QDataStream& out) {
               out << qint32(1) << QByteArray::fromHex("0908") << QStringLiteral("Zoe") << qint32(5);
           })
        << cardBytes(wider) << QStringLiteral("Bus source of MyCardAccessItem is not handled 5");
    // The language follows the zone record and the code page; found by its number.
    const QByteArray polish = TestStreams::int32Bytes(QLocale::Polish);
    const QByteArray global = golden(ParamGlobal);
    QCOMPARE(global.count(QByteArray::fromHex("04e2") + polish), 1);
    const int languageAt = global.indexOf(QByteArray::fromHex("04e2") + polish) + 2;
    row("language beyond the framework's", ParamGlobal, languageAt, TestStreams::int32Bytes(4111));
    row("negative language", ParamGlobal, languageAt, TestStreams::int32Bytes(-5));
    // Version, type, address, access, format: a newer device file's values.
    row("Modbus register type 5", ModbusRegister, 6, QByteArray::fromHex("0005"),
        QStringLiteral("Bad ModBusRegType 5"));
    row("Modbus register access 3", ModbusRegister, 12, QByteArray::fromHex("03"), QStringLiteral("Bad RegAccess 3"));
    row("Modbus register format 6", ModbusRegister, 13, QByteArray::fromHex("06"), QStringLiteral("Bad DataFormat 6"));
    // Version, then the register kind of the set.
    row("Modbus set kind 41", ModbusSet, 4, TestStreams::int32Bytes(41),
        QStringLiteral("Bad register kind in MyModbusZvItem 41"));
    row("Modbus set kind -1", ModbusSet, 4, TestStreams::int32Bytes(-1),
        QStringLiteral("Bad register kind in MyModbusZvItem -1"));
    // Version, baud rate, then data, stop and parity bits.
    row("Modbus serial data bits 4", ModbusSerial, 8, QByteArray::fromHex("04"));
    row("Modbus serial stop bits 0", ModbusSerial, 9, QByteArray::fromHex("00"));
    row("Modbus serial parity 9", ModbusSerial, 10, QByteArray::fromHex("09"));
    // Version, I/O type, I/O number, slave address, flag, then the kind.
    row("Modbus bus I/O type 22", ModbusBusConfig, 4, TestStreams::int32Bytes(22),
        QStringLiteral("MyModbusZvConfigItem carried: I/O type 22 register kind 0"));
    row("Modbus bus kind 41", ModbusBusConfig, 23, TestStreams::int32Bytes(41),
        QStringLiteral("MyModbusZvConfigItem carried: I/O type 1 register kind 41"));
    // The module's serial settings, found by their bytes: stop bits 0.
    const QByteArray serial = TestStreams::streamed(modbusSerial());
    QCOMPARE(golden(Ramq02Module).count(serial), 1);
    row("module serial stop bits 0", Ramq02Module, golden(Ramq02Module).indexOf(serial) + 9, QByteArray::fromHex("00"));
    // Version, then the kind of object an identity names.
    row("object identity kind 9", ObjectIdentity, 4, QByteArray::fromHex("09"),
        QStringLiteral("Type of MyZvObject is not handled 9"));
    row("object identity kind 255", ObjectIdentity, 4, QByteArray::fromHex("ff"),
        QStringLiteral("Type of MyZvObject is not handled 255"));
}

void TestCarriedRecordValues::unknownValueKept()
{
    using namespace TstCarriedRecordValues;
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QFETCH(QString, log);

    QVERIFY(bytes != golden(Kind(kind)));
    if (!log.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
        if (kind == CardAccessItem)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Bad bus source ")));
    }
    QDataStream::Status status = QDataStream::Ok;
    const QByteArray back = writtenBack(Kind(kind), bytes, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.toHex(), expected.toHex());
}

namespace TstCarriedRecordValues {

// A text's length and its UTF-16 as the framework writes them, the length
// then made odd: one byte fewer follows.
QByteArray oddText(const QString& text)
{
    const QByteArray whole = TestStreams::written([&text](QDataStream& out) { out << text; });
    return TestStreams::int32Bytes(whole.size() - 4 - 1) + whole.mid(4, whole.size() - 4 - 1);
}

QByteArray textBytes(const QString& text)
{
    return TestStreams::written([&text](QDataStream& out) { out << text; });
}

} // namespace TstCarriedRecordValues

void TestCarriedRecordValues::damagedFieldCostsItself_data()
{
    using namespace TstCarriedRecordValues;
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // What the record writes back: the damaged field at its default, every
    // other field as it came.
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("field");

    const QString kitchen = QStringLiteral("Kitchen blind");
    MyParamVoiceControl voice = voiceControl();
    voice.setFriendlyName(QString());
    QByteArray voiceBytes = golden(VoiceControl);
    voiceBytes.replace(voiceBytes.indexOf(textBytes(kitchen)), textBytes(kitchen).size(), oddText(kitchen));
    QTest::newRow("voice name of odd length") << int(VoiceControl) << voiceBytes << TestStreams::streamed(voice)
                                              << QStringLiteral("voice name");

    const QString installer = QStringLiteral("installer");
    MyAceItem account = aceItem();
    account.setUserName(QString());
    QByteArray accountBytes = golden(AceItem);
    accountBytes.replace(accountBytes.indexOf(textBytes(installer)), textBytes(installer).size(), oddText(installer));
    QTest::newRow("account name of odd length") << int(AceItem) << accountBytes << TestStreams::streamed(account)
                                                << QStringLiteral("account name");

    // The first form of an account held its password in clear: read past.
    MyAceItem older;
    older.setUserName(installer);
    older.setService(5);
    older.setPermission(MyAceItem::PermissionAdmin);
    QTest::newRow("old clear password of odd length")
        << int(AceItem) << TestStreams::written([&](QDataStream& out) {
               out << qint32(1) << installer;
               out.writeRawData(oddText(QStringLiteral("secret")).constData(), oddText(QStringLiteral("secret")).size());
               out << qint32(5);
           })
        << TestStreams::streamed(older) << QStringLiteral("account password");

    // The installation record's own records: the dynamic DNS and the time.
    MyParamGlobal global = paramGlobal();
    MyDynDnsItem dynDns = global.getDynDnsItem();
    dynDns.setUserName(QStringLiteral("owner"));
    dynDns.setAlias(QStringLiteral("villa"));
    global.setDynDnsItem(dynDns);
    MyNtpInfo ntp = global.getNtpInfo();
    ntp.setServerList({QStringLiteral("ntp.example.org"), QStringLiteral("pool.ntp.org")});
    global.setNtpInfo(ntp);
    const QByteArray globalBytes = TestStreams::streamed(global);
    const auto globalRow = [&](const char* name, const QString& text, const char* field, MyParamGlobal expected) {
        QByteArray bytes = globalBytes;
        QCOMPARE(bytes.count(textBytes(text)), 1);
        bytes.replace(bytes.indexOf(textBytes(text)), textBytes(text).size(), oddText(text));
        QTest::newRow(name) << int(ParamGlobal) << bytes << TestStreams::streamed(expected) << QString::fromLatin1(field);
    };
    MyParamGlobal noAlias = global;
    dynDns.setAlias(QString());
    noAlias.setDynDnsItem(dynDns);
    globalRow("dynamic DNS alias of odd length", QStringLiteral("villa"), "dynamic DNS alias", noAlias);
    MyParamGlobal noUser = global;
    dynDns.setAlias(QStringLiteral("villa"));
    dynDns.setUserName(QString());
    noUser.setDynDnsItem(dynDns);
    globalRow("dynamic DNS user name of odd length", QStringLiteral("owner"), "dynamic DNS user name", noUser);
    MyParamGlobal noServer = global;
    ntp.setServerList({QString(), QStringLiteral("pool.ntp.org")});
    noServer.setNtpInfo(ntp);
    globalRow("time server of odd length", QStringLiteral("ntp.example.org"), "time server", noServer);

    // The three texts the installation record's first forms held, read past:
    // before the time record (version 2) and after it (version 3).
    const QString formerText = QStringLiteral("Installer's note");
    const auto olderGlobal = [&](qint32 version, int damaged, bool odd) {
        return TestStreams::written([&](QDataStream& out) {
            out << version << quint8(7) << qint8(0) << qint8(1) << qint8(1) << double(0.5) << double(16.0)
                << double(28.0) << double(8.0);
            if (version == 2) {
                out << QByteArray("Europe/Warsaw");
            } else {
                MyNtpInfo ntp;
                ntp.setTimeZone(QByteArray("Europe/Warsaw"));
                ntp.setServerList({QStringLiteral("pool.ntp.org")});
                out << ntp;
            }
            for (int i = 0; i < 3; ++i) {
                if (i == damaged && odd)
                    out.writeRawData(oddText(formerText).constData(), oddText(formerText).size());
                else
                    out << formerText;
            }
            out << qint16(1250) << qint32(QLocale::Polish);
        });
    };
    for (const qint32 version : {2, 3}) {
        const int damaged = version == 2 ? 0 : 2;
        QDataStream::Status intact = QDataStream::ReadPastEnd;
        const QByteArray expected = writtenBack(ParamGlobalOlderForm, olderGlobal(version, damaged, false), intact);
        QCOMPARE(intact, QDataStream::Ok);
        QTest::newRow(qPrintable(QStringLiteral("former installation text of odd length, version %1").arg(version)))
            << int(ParamGlobalOlderForm) << olderGlobal(version, damaged, true) << expected
            << QStringLiteral("former installation text");
    }

    // The second form of an I/O's base block held its image name as a text.
    MyParamVoiceControl relayVoice = voiceControl();
    const QByteArray relayV2 = TestStreams::written([&](QDataStream& out) {
        out << QTorIo::ParamVersion << qint32(2) << relayVoice;
        out.writeRawData(oddText(QStringLiteral("lamp.png")).constData(), oddText(QStringLiteral("lamp.png")).size());
    });
    QTorIo relay(nullptr, 1);
    relay.setParamVoiceControl(relayVoice);
    relay.setImageXolm05(QString(), QBaseIo::ImageXolm05);
    for (const Kind kind : {RelayIoParams, RelayIoParamsFromBytes}) {
        QTest::newRow(kind == RelayIoParams ? "I/O image name of odd length, second form"
                                            : "I/O image name of odd length, second form, from bytes")
            << int(kind) << relayV2 << TestStreams::paramBlock(relay) << QStringLiteral("I/O image");
    }

    MyCardAccessItem card = cardAccessItem();
    card.setName(QString());
    QTest::newRow("card name of odd length, first form")
        << int(CardAccessItem) << TestStreams::written([](QDataStream& out) {
               out << qint32(1) << QByteArray::fromHex("0908");
               out.writeRawData(oddText(QStringLiteral("Zoe")).constData(), oddText(QStringLiteral("Zoe")).size());
               out << qint32(MyCardAccessItem::BusWiegand);
           })
        << cardBytes(card) << QStringLiteral("card name");
}

// A field whose bytes cannot be what it holds, while its length still says
// where the next field starts, costs that field alone: the record is read
// whole with the field at its default, and the damage is noted.
void TestCarriedRecordValues::damagedFieldCostsItself()
{
    using namespace TstCarriedRecordValues;
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QFETCH(QString, field);

    MyStreamTools::takeDamagedFields();
    // Each row's line is written, however many rows wrote it before.
    MyLogRepeats::forgetBudgetsForTest();
    QTest::ignoreMessage(QtWarningMsg, qPrintable("A damaged field was read as its default: " + field));
    QDataStream::Status status = QDataStream::Ok;
    const QByteArray back = writtenBack(Kind(kind), bytes, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.toHex(), expected.toHex());
    QCOMPARE(MyStreamTools::takeDamagedFields(), 1);
}

AMBERVAULT_TEST_APPLESS(TestCarriedRecordValues)
#include "tst_carriedrecordvalues.moc"

/*
 * Checks the static conversions that carry Modbus settings between key texts, the JSON-side types
 * and the model types. Qt Test runs each slot with a `_data` partner once per table row, so the
 * tables hold the cases and the test bodies hold the calls and comparisons. Conversions report
 * success through a bool pointer, and the bodies preset that flag to the wrong answer, so a call
 * that leaves it alone fails its row. The communication settings are tested in both directions
 * with configurations built by the `tr...` helpers. Refused input has to yield a fixed fallback as
 * well as a false flag.
 */
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/scripting/myjsonmodbustranslator.h"
#include "core/scripting/myjsonmodbuszvtranslator.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

using TrDev = MyJsonModbusDev;
using TrJson = MyJsonModbusReg;
using TrModel = MyModbusRegItem;
using TrCfg = MyJsonModbusComCfg;
using TrSerial = MyModbusSlaveSerialConfigItem;
using TrZv = MyJsonModbusZvTranslator;

// Sets no connection type: the rows that expect connection 1 from this configuration rely on a
// default-constructed TrCfg being a serial one. Data bits and stop bits are plain counts here (8
// means 8 bits), unlike the codes used on the model side.
MyJsonModbusComCfg trSerialCfg(int baud, int dataBits, TrCfg::Parity parity, int stopBits)
{
    TrCfg cfg;
    cfg.setBaudrate(baud);
    cfg.setDataBits(dataBits);
    cfg.setParity(parity);
    cfg.setStopBits(stopBits);
    return cfg;
}

// The type has to be set explicitly, because a default TrCfg converts as serial. The host stays
// plain text, so a name that is no IP address can be passed in as well.
MyJsonModbusComCfg trTcpCfg(const char* host, quint16 port)
{
    TrCfg cfg;
    cfg.setType(TrCfg::ConnectionTcp);
    cfg.setHost(QString::fromLatin1(host));
    cfg.setPort(port);
    return cfg;
}

// A model item from its fields: connection 1 serial (baud, data bits,
// parity, stop bits codes), 2 TCP (host, port), anything else none.
MyModbusComConfigItem trModelItem(int connection, quint32 baud, quint8 dataBits, quint8 parity, quint8 stopBits,
                                const QString& host, quint16 port)
{
    MyModbusComConfigItem item;
    if (connection == MyModbusComConfigItem::ConnectionSerial) {
        TrSerial serial;
        serial.setBaudRate(baud);
        // The casts take the raw codes unchecked, so a row can also ask for settings the JSON side
        // has no answer to. The rows pair data bits code 1 with 7 bits, 2 with 8 and 3 with 9, and
        // parity code 0 with none, 1 with odd and 2 with even.
        serial.setDataBits(TrSerial::DataBits(dataBits));
        serial.setParityBits(TrSerial::ParityBits(parity));
        serial.setStopBits(TrSerial::StopBits(stopBits));
        item.setComConfig(serial);
    } else if (connection == MyModbusComConfigItem::ConnectionTcp) {
        MyModbusSlaveTcpConfigItem tcp;
        // QHostAddress becomes null when the text is no IP address, an empty string included.
        tcp.setIp(QHostAddress(host));
        tcp.setPort(port);
        item.setComConfig(tcp);
    }
    return item;
}

// Shared by both communication tables. Row values are matched to columns by position, so the place
// of this call among the other addColumn calls decides where the seven values stand in a row: last
// in comCfgFromJson_data, first in comCfgFromModel_data. The numeric columns are uint, hence the
// `u` suffix in the rows; Qt Test refuses a value whose type differs from its column.
void addTrModelColumns()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<uint>("baud");
    QTest::addColumn<uint>("dataBits");
    QTest::addColumn<uint>("parity");
    QTest::addColumn<uint>("stopBits");
    QTest::addColumn<QString>("host");
    QTest::addColumn<uint>("port");
}

} // namespace

class TestMyJsonModbusTranslators : public QObject
{
    Q_OBJECT

private slots:
    void keysRoundTrip_data();
    void keysRoundTrip();
    void keysOutsideTables_data();
    void keysOutsideTables();
    void enumerations_data();
    void enumerations();
    void comCfgFromJson_data();
    void comCfgFromJson();
    void comCfgFromModel_data();
    void comCfgFromModel();
};

void TestMyJsonModbusTranslators::keysRoundTrip_data()
{
    QTest::addColumn<bool>("ioKind");
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("key");

    // Order matters: position plus one is the enum value, so "temp" is 1, "relay" is 8 and
    // "analogIn" is 10. A key inserted in the middle would shift the expected value of those after
    // it.
    const QStringList ioKeys = {"temp",   "fan",     "vanes",  "status",    "elec",
                                "evCharger", "battery", "relay", "percentIn", "analogIn"};
    for (int i = 0; i < ioKeys.size(); ++i)
        QTest::newRow(qPrintable("I/O " + ioKeys.at(i))) << true << uint(i + 1) << ioKeys.at(i);
    // The same rule gives "tempMeas" 1, "relayState" 34 and "serial" 38. "percentIn" and
    // "analogIn" occur in both lists with different values (9 and 10 against 36 and 37), which is
    // why the row names carry a prefix and the tables must not be mixed.
    const QStringList scriptKeys = {
        "tempMeas",          "tempSetpoint",      "tempMode",          "error",
        "fanSpeed",          "vanesPos",          "elecFrequency",     "elecPFL1",
        "elecPFL2",          "elecPFL3",          "elecVoltL1",        "elecVoltL2",
        "elecVoltL3",        "elecCurrentL1",     "elecCurrentL2",     "elecCurrentL3",
        "elecPowerL1",       "elecPowerL2",       "elecPowerL3",       "elecConsumedPower",
        "elecProducedPower", "elecTotalPower",    "elecEnergyL1",      "elecEnergyL2",
        "elecEnergyL3",      "elecForwardEnergy", "elecReverseEnergy", "elecTotalEnergy",
        "elecTotalEnergyTariff1", "elecTotalEnergyTariff2", "elecTotalEnergyTariff3", "elecTotalEnergyTariff4",
        "elecTariffIndic",   "relayState",        "version",           "percentIn",
        "analogIn",          "serial"};
    for (int i = 0; i < scriptKeys.size(); ++i)
        QTest::newRow(qPrintable("script " + scriptKeys.at(i))) << false << uint(i + 1) << scriptKeys.at(i);
}

// Converts value to key and key to value separately, each against the row and not against the
// other's result, so two tables that are wrong in the same way cannot cancel out.
void TestMyJsonModbusTranslators::keysRoundTrip()
{
    QFETCH(bool, ioKind);
    QFETCH(uint, value);
    QFETCH(QString, key);

    // Both start false, so the final checks pass only if each conversion really wrote true.
    bool toOk = false;
    bool fromOk = false;
    if (ioKind) {
        QCOMPARE(MyJsonModbusTranslator::convertIoTypeToString(TrDev::IoType(value), &toOk), key);
        QCOMPARE(uint(MyJsonModbusTranslator::convertIoTypeFromString(key, &fromOk)), value);
    } else {
        QCOMPARE(MyJsonModbusTranslator::convertLuaScriptTypeToString(TrDev::LuaScriptType(value), &toOk), key);
        QCOMPARE(uint(MyJsonModbusTranslator::convertLuaScriptTypeFromString(key, &fromOk)), value);
    }
    QVERIFY(toOk);
    QVERIFY(fromOk);
}

void TestMyJsonModbusTranslators::keysOutsideTables_data()
{
    // Values beyond a table give a null text; 0 gives the empty, non-null one.
    QTest::addColumn<bool>("ioKind");
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("nullText");
    QTest::addColumn<QString>("key");

    // Each row tests two independent things: a value without a key, and a key without a value. The
    // trailing space in "temp " shows that keys are not trimmed before the lookup, and "PercentIn"
    // in the next row that case counts.
    QTest::newRow("I/O 0, key temp") << true << 0u << false << "temp ";
    QTest::newRow("I/O 11, key PercentIn") << true << 11u << true << "PercentIn";
    QTest::newRow("I/O large, empty key") << true << 0xFFFFFFFFu << true << "";
    QTest::newRow("script 0, key AnalogIn") << false << 0u << false << "AnalogIn";
    // 39 is the first value after the last script key. "temp" is a good I/O key but no script key,
    // so a lookup in the wrong table would show up here.
    QTest::newRow("script 39, key temp") << false << 39u << true << "temp";
    QTest::newRow("script 40, empty key") << false << 40u << true << "";
}

void TestMyJsonModbusTranslators::keysOutsideTables()
{
    QFETCH(bool, ioKind);
    QFETCH(uint, value);
    QFETCH(bool, nullText);
    QFETCH(QString, key);

    // Preset to true, the opposite of what each row of this table expects.
    bool toOk = true;
    bool fromOk = true;
    const QString text = ioKind ? MyJsonModbusTranslator::convertIoTypeToString(TrDev::IoType(value), &toOk)
                                : MyJsonModbusTranslator::convertLuaScriptTypeToString(TrDev::LuaScriptType(value), &toOk);
    const uint read = ioKind ? uint(MyJsonModbusTranslator::convertIoTypeFromString(key, &fromOk))
                             : uint(MyJsonModbusTranslator::convertLuaScriptTypeFromString(key, &fromOk));
    QVERIFY(text.isEmpty());
    // QString's comparison treats a null and an empty text as equal, so isEmpty() or a comparison
    // with "" could not tell value 0 from a value beyond the table. Only isNull() separates the
    // two.
    QCOMPARE(text.isNull(), nullText);
    QVERIFY(!toOk);
    // An unreadable key gives 0, the value just below the first entry of either key list.
    QCOMPARE(read, 0u);
    QVERIFY(!fromOk);
}

void TestMyJsonModbusTranslators::enumerations_data()
{
    // conversion: which function; from: the value given; to: the value
    // expected. Every function with a flag preset to the opposite result.
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("ok");

    QTest::newRow("reg type model 1") << "regTypeFromZv" << 1 << 1 << true;
    QTest::newRow("reg type model 4") << "regTypeFromZv" << 4 << 4 << true;
    // The two sides number this register type differently: 255 in the model is 5 in JSON, and the
    // "reg type JSON 5" row takes it back. A plain cast would pass for 1 to 4 and fail here, while
    // 5 on the model side is refused.
    QTest::newRow("reg type model 255") << "regTypeFromZv" << 255 << 5 << true;
    QTest::newRow("reg type model 0") << "regTypeFromZv" << 0 << 0 << false;
    QTest::newRow("reg type model 5") << "regTypeFromZv" << 5 << 0 << false;
    QTest::newRow("reg type JSON 3") << "regTypeFromJson" << 3 << 3 << true;
    QTest::newRow("reg type JSON 5") << "regTypeFromJson" << 5 << 255 << true;
    QTest::newRow("reg type JSON 0") << "regTypeFromJson" << 0 << 0 << false;
    QTest::newRow("reg type JSON 6") << "regTypeFromJson" << 6 << 0 << false;
    QTest::newRow("access model 2") << "accessFromZv" << 2 << 2 << true;
    QTest::newRow("access model 3") << "accessFromZv" << 3 << 0 << false;
    QTest::newRow("access JSON 1") << "accessFromJson" << 1 << 1 << true;
    QTest::newRow("access JSON 9") << "accessFromJson" << 9 << 0 << false;
    QTest::newRow("format model 3") << "formatFromZv" << 3 << 3 << true;
    QTest::newRow("format model 4") << "formatFromZv" << 4 << 4 << true;
    // A refused format falls back to 1, not to 0 as in the other conversions. 0 is itself an
    // accepted format (see "format JSON 0"), and 1 need not mean failure either, so callers have
    // to look at the flag.
    QTest::newRow("format model 6") << "formatFromZv" << 6 << 1 << false;
    QTest::newRow("format JSON 0") << "formatFromJson" << 0 << 0 << true;
    QTest::newRow("format JSON 5") << "formatFromJson" << 5 << 5 << true;
    QTest::newRow("format JSON 6") << "formatFromJson" << 6 << 1 << false;
    QTest::newRow("script model 1") << "scriptFromZv" << 1 << 1 << true;
    QTest::newRow("script model 38") << "scriptFromZv" << 38 << 38 << true;
    // MyLuaModbusItem has names for kinds 39 and 40, but they have no counterpart among the JSON
    // script types, where 38 is the last.
    QTest::newRow("script model 39") << "scriptFromZv" << 39 << 0 << false;
    QTest::newRow("script model 0") << "scriptFromZv" << 0 << 0 << false;
    QTest::newRow("script model -1") << "scriptFromZv" << -1 << 0 << false;
    QTest::newRow("script JSON 38") << "scriptFromJson" << 38 << 38 << true;
    QTest::newRow("script JSON 40") << "scriptFromJson" << 40 << 0 << false;
    // The I/O numberings are unrelated, so each kind needs its own mapping: temp is 8 in the model
    // and 1 in JSON, while relay is 1 in the model and 8 in JSON.
    QTest::newRow("I/O model temp 8") << "ioFromZv" << 8 << 1 << true;
    QTest::newRow("I/O model fan 13") << "ioFromZv" << 13 << 2 << true;
    QTest::newRow("I/O model swing 54") << "ioFromZv" << 54 << 3 << true;
    QTest::newRow("I/O model status 55") << "ioFromZv" << 55 << 4 << true;
    QTest::newRow("I/O model elec 24") << "ioFromZv" << 24 << 5 << true;
    QTest::newRow("I/O model relay 1") << "ioFromZv" << 1 << 8 << true;
    QTest::newRow("I/O model percent 56") << "ioFromZv" << 56 << 9 << true;
    QTest::newRow("I/O model analog 57") << "ioFromZv" << 57 << 10 << true;
    QTest::newRow("I/O model dimmer 3") << "ioFromZv" << 3 << 0 << false;
    // Reads the same as the temp row above, 8 to 1, but means another kind: here 8 is the JSON
    // relay and 1 the model relay. Swapping the two directions would go unnoticed by this pair
    // alone; the vanes and analog rows catch it.
    QTest::newRow("I/O JSON relay 8") << "ioFromJson" << 8 << 1 << true;
    QTest::newRow("I/O JSON vanes 3") << "ioFromJson" << 3 << 54 << true;
    QTest::newRow("I/O JSON analog 10") << "ioFromJson" << 10 << 57 << true;
    // Charger and battery have keys and survive the text round trip, yet no model I/O type stands
    // for them, so they are refused just like 0 and 11.
    QTest::newRow("I/O JSON charger 6") << "ioFromJson" << 6 << 0 << false;
    QTest::newRow("I/O JSON battery 7") << "ioFromJson" << 7 << 0 << false;
    QTest::newRow("I/O JSON 0") << "ioFromJson" << 0 << 0 << false;
    QTest::newRow("I/O JSON 11") << "ioFromJson" << 11 << 0 << false;
}

void TestMyJsonModbusTranslators::enumerations()
{
    QFETCH(QString, conversion);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, ok);

    // Starts as the opposite of the expected flag, so a conversion that never writes it fails in
    // accepted and refused rows alike.
    bool flag = !ok;
    // No row expects -1. If a row's conversion name matches no branch below, the result stays -1
    // and the comparison fails instead of passing silently.
    int result = -1;
    // Each branch casts the row's int to the enum its function takes, which lets out-of-range
    // numbers such as 255 or -1 through, and casts the answer back so that one int column serves
    // all the result types.
    if (conversion == "regTypeFromZv")
        result = int(TrZv::convertModBusRegTypeFromZvType(TrModel::EnumModbusRegType(from), &flag));
    else if (conversion == "regTypeFromJson")
        result = int(TrZv::convertModBusRegTypeFromJsonType(TrJson::RegType(from), &flag));
    else if (conversion == "accessFromZv")
        result = int(TrZv::convertModBusRegisterAccessFromZvType(TrModel::RegisterAccess(from), &flag));
    else if (conversion == "accessFromJson")
        result = int(TrZv::convertModBusRegisterAccessFromJsonType(TrJson::RegisterAccess(from), &flag));
    else if (conversion == "formatFromZv")
        result = int(TrZv::convertModBusDataFormatFromZvType(TrModel::DataFormat(from), &flag));
    else if (conversion == "formatFromJson")
        result = int(TrZv::convertModBusDataFormatFromJsonType(TrJson::DataFormat(from), &flag));
    else if (conversion == "scriptFromZv")
        result = int(TrZv::convertLuaScriptTypeFromZvType(MyZvEnum::EnumThirdPartySensorRegisterType(from), &flag));
    else if (conversion == "scriptFromJson")
        result = int(TrZv::convertLuaScriptTypeFromJsonType(TrDev::LuaScriptType(from), &flag));
    else if (conversion == "ioFromZv")
        result = int(TrZv::convertIoTypeFromZvType(QBaseIoDefs::TypeIo(from), &flag));
    else if (conversion == "ioFromJson")
        result = int(TrZv::convertIoTypeFromJsonType(TrDev::IoType(from), &flag));
    QCOMPARE(result, to);
    QCOMPARE(flag, ok);
}

void TestMyJsonModbusTranslators::comCfgFromJson_data()
{
    // QFETCH finds a column by name and type, so the type written here and in comCfgFromJson must
    // agree. A class used as a column also has to be known to Qt's meta-type system.
    QTest::addColumn<MyJsonModbusComCfg>("cfg");
    QTest::addColumn<bool>("ok");
    addTrModelColumns();

    // A refusal gives a default item: no connection, the serial and TCP defaults.
    QTest::newRow("19200-8-E-1") << trSerialCfg(19200, 8, TrCfg::EvenParity, 1) << true << 1 << 19200u << 2u << 2u << 1u
                                 << "" << 502u;
    // Traced: 9600 baud stays 9600, 7 data bits become code 1, no parity becomes 0 and 2 stop bits
    // become 2.
    QTest::newRow("9600-7-N-2") << trSerialCfg(9600, 7, TrCfg::NoParity, 2) << true << 1 << 9600u << 1u << 0u << 2u << ""
                                << 502u;
    QTest::newRow("9 data bits, odd") << trSerialCfg(115200, 9, TrCfg::OddParity, 1) << true << 1 << 115200u << 3u << 1u
                                      << 1u << "" << 502u;
    // One unsupported field refuses the whole configuration. The 19200 baud and even parity given
    // here are valid on their own, but must not reach the result.
    QTest::newRow("6 data bits") << trSerialCfg(19200, 6, TrCfg::EvenParity, 1) << false << 0 << 9600u << 2u << 0u << 1u
                                 << "" << 502u;
    QTest::newRow("mark parity") << trSerialCfg(19200, 8, TrCfg::MarkParity, 1) << false << 0 << 9600u << 2u << 0u << 1u
                                 << "" << 502u;
    QTest::newRow("space parity") << trSerialCfg(19200, 8, TrCfg::SpaceParity, 1) << false << 0 << 9600u << 2u << 0u
                                  << 1u << "" << 502u;
    QTest::newRow("3 stop bits") << trSerialCfg(19200, 8, TrCfg::EvenParity, 3) << false << 0 << 9600u << 2u << 0u << 1u
                                 << "" << 502u;
    // The four serial columns are 0 only to fill the row; the TCP branch of the test does not read
    // them.
    QTest::newRow("TCP 192.168.1.20:502") << trTcpCfg("192.168.1.20", 502) << true << 2 << 0u << 0u << 0u << 0u
                                          << "192.168.1.20" << 502u;
    // A host name is accepted although it is no address: the conversion succeeds, the port 1502 is
    // kept and the IP is null. The empty host column stands for that null IP.
    QTest::newRow("TCP host no address") << trTcpCfg("modbus.local", 1502) << true << 2 << 0u << 0u << 0u << 0u << ""
                                         << 1502u;
    // The model's code for TCP is 2, but 2 on the JSON side is refused, so connection types cannot
    // be cast from one side to the other.
    TrCfg unknown;
    unknown.setType(TrCfg::ConnectionType(2));
    QTest::newRow("connection type 2") << unknown << false << 0 << 9600u << 2u << 0u << 1u << "" << 502u;
}

void TestMyJsonModbusTranslators::comCfgFromJson()
{
    QFETCH(MyJsonModbusComCfg, cfg);
    QFETCH(bool, ok);
    QFETCH(int, connection);
    QFETCH(uint, baud);
    QFETCH(uint, dataBits);
    QFETCH(uint, parity);
    QFETCH(uint, stopBits);
    QFETCH(QString, host);
    QFETCH(uint, port);

    bool flag = !ok;
    const MyModbusComConfigItem item = TrZv::convertModBusComConfItemFromJsonType(cfg, &flag);
    QCOMPARE(flag, ok);
    QCOMPARE(int(item.getConnectionType()), connection);
    // The TCP fields are compared one by one, so a row need not state what the serial part of a
    // TCP item holds.
    if (connection == MyModbusComConfigItem::ConnectionTcp) {
        const MyModbusSlaveTcpConfigItem& tcp = item.getComTcpConfig();
        // States the null case on its own, so a failure tells a missing address from a wrong one.
        // With an empty host the next line compares two null addresses.
        QCOMPARE(tcp.getIp().isNull(), host.isEmpty());
        QCOMPARE(tcp.getIp(), QHostAddress(host));
        QCOMPARE(uint(tcp.getPort()), port);
    } else {
        // For connection 0 trModelItem ignores the remaining arguments and returns a default item,
        // so a refused row is compared as a whole with an item nobody has touched. For connection
        // 1 the expected item is built from the row's codes.
        QVERIFY(item == trModelItem(connection, baud, quint8(dataBits), quint8(parity), quint8(stopBits), host,
                                  quint16(port)));
    }
    // Repeats the serial check through the getters, so it does not rest on the item's operator==
    // alone and a failure names the field.
    if (connection == MyModbusComConfigItem::ConnectionSerial) {
        const TrSerial& serial = item.getComSerialConfig();
        QCOMPARE(uint(serial.getBaudRate()), baud);
        QCOMPARE(uint(serial.getDataBits()), dataBits);
        QCOMPARE(uint(serial.getParityBits()), parity);
        QCOMPARE(uint(serial.getStopBits()), stopBits);
    }
}

void TestMyJsonModbusTranslators::comCfgFromModel_data()
{
    // Called first here, because the model values are the input of this table and the flag and
    // configuration the outcome.
    addTrModelColumns();
    QTest::addColumn<bool>("ok");
    QTest::addColumn<MyJsonModbusComCfg>("cfg");

    QTest::newRow("serial 2 stop bits") << 1 << 19200u << 2u << 2u << 2u << "" << 0u << true
                                        << trSerialCfg(19200, 8, TrCfg::EvenParity, 2);
    QTest::newRow("serial 7-odd") << 1 << 4800u << 1u << 1u << 1u << "" << 0u << true
                                  << trSerialCfg(4800, 7, TrCfg::OddParity, 1);
    QTest::newRow("serial 9-none") << 1 << 9600u << 3u << 0u << 1u << "" << 0u << true
                                   << trSerialCfg(9600, 9, TrCfg::NoParity, 1);
    // Stop bits code 3 means 1.5 and has no equivalent among the whole stop bit counts of the JSON
    // side. The expected result is an untouched TrCfg, so the valid 9600 baud and 8 data bits are
    // dropped too.
    QTest::newRow("serial 1.5 stop bits") << 1 << 9600u << 2u << 0u << 3u << "" << 0u << false << TrCfg();
    // Mark parity is refused in this direction as well, like the "mark parity" row of
    // comCfgFromJson_data.
    QTest::newRow("serial mark parity") << 1 << 9600u << 2u << 3u << 1u << "" << 0u << false << TrCfg();
    QTest::newRow("TCP") << 2 << 0u << 0u << 0u << 0u << "10.0.0.7" << 5020u << true << trTcpCfg("10.0.0.7", 5020);
    QTest::newRow("no connection") << 0 << 0u << 0u << 0u << 0u << "" << 0u << false << TrCfg();
}

void TestMyJsonModbusTranslators::comCfgFromModel()
{
    QFETCH(int, connection);
    QFETCH(uint, baud);
    QFETCH(uint, dataBits);
    QFETCH(uint, parity);
    QFETCH(uint, stopBits);
    QFETCH(QString, host);
    QFETCH(uint, port);
    QFETCH(bool, ok);
    QFETCH(MyJsonModbusComCfg, cfg);

    // The columns are uint, so the narrower fields are cast back here. The row values must fit: up
    // to 255 for the codes and up to 65535 for the port.
    const MyModbusComConfigItem item =
        trModelItem(connection, baud, quint8(dataBits), quint8(parity), quint8(stopBits), host, quint16(port));
    bool flag = !ok;
    const TrCfg converted = TrZv::convertModBusComConfItemFromZvType(item, &flag);
    QCOMPARE(flag, ok);
    // All seven fields are compared whatever the connection. A TCP result must therefore keep the
    // serial defaults of TrCfg, and a serial one the default host and port, because trTcpCfg and
    // trSerialCfg leave those alone.
    QCOMPARE(converted.getType(), cfg.getType());
    QCOMPARE(converted.getBaudrate(), cfg.getBaudrate());
    QCOMPARE(converted.getDataBits(), cfg.getDataBits());
    QCOMPARE(converted.getParity(), cfg.getParity());
    QCOMPARE(converted.getStopBits(), cfg.getStopBits());
    QCOMPARE(converted.getHost(), cfg.getHost());
    QCOMPARE(converted.getPort(), cfg.getPort());
}

// The test class is defined in a .cpp with Q_OBJECT, so the .moc include below must stay, after
// the class. It supplies the meta-object through which Qt Test finds the slots.
AMBERVAULT_TEST_APPLESS(TestMyJsonModbusTranslators)
#include "tst_myjsonmodbustranslators.moc"

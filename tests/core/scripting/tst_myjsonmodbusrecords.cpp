/*
 * Fixes the default values of the register, connection and air conditioner records, the number
 * validators of the register and the text it prints to QDebug. The default cases read a newly
 * built record through its getters. The validators and the printer are driven by tables, where a
 * slot ending in _data supplies the rows for the slot of the same name.
 */
#include "core/scripting/myjsonmodbuscomcfg.h"
#include "core/scripting/myjsonmodbusdevairco.h"
#include "core/scripting/myjsonmodbusreg.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

using JsonRecReg = MyJsonModbusReg;

QString printedJsonReg(const JsonRecReg& reg)
{
    QString text;
    // The QDebug is a temporary that ends with this statement, so the text is complete before it
    // is returned.
    QDebug(&text).nospace() << reg;
    return text;
}

} // namespace

class TestMyJsonModbusRecords : public QObject
{
    Q_OBJECT

private slots:
    void registerDefaults();
    void comCfgDefaults();
    void aircoDefaults();
    void validators_data();
    void validators();
    void printer_data();
    void printer();
    void printerRestoresStream();
};

void TestMyJsonModbusRecords::registerDefaults()
{
    const JsonRecReg reg;
    QVERIFY(reg.getName().isEmpty());
    QVERIFY(reg.getDescription().isEmpty());
    QCOMPARE(reg.getType(), JsonRecReg::RegTypeNone);
    QCOMPARE(reg.getAddress(), quint16(0));
    // The default range spans all 16-bit values, so it excludes no value of a register.
    QCOMPARE(reg.getRange(), JsonRecReg::Range(0, 65535));
    QCOMPARE(reg.getValue(), quint16(0));
    QCOMPARE(reg.getDataFormat(), JsonRecReg::DataFormatS16);
    QCOMPARE(reg.getRegAccess(), JsonRecReg::RegisterAccessReadWrite);
    QCOMPARE(reg.getNbrData(), quint16(1));
}

void TestMyJsonModbusRecords::comCfgDefaults()
{
    const MyJsonModbusComCfg cfg;
    QCOMPARE(cfg.getType(), MyJsonModbusComCfg::ConnectionSerial);
    QCOMPARE(cfg.getBaudrate(), 19200);
    QCOMPARE(cfg.getDataBits(), 8);
    QCOMPARE(cfg.getStopBits(), 1);
    QCOMPARE(cfg.getParity(), MyJsonModbusComCfg::EvenParity);
    // Fixes the number behind the name as well, so reordering the enumeration fails here.
    QCOMPARE(int(MyJsonModbusComCfg::EvenParity), 2);
    QVERIFY(cfg.getHost().isEmpty());
    // The port starts at the highest 16-bit number and not at 0, so a check for 0 does not find a
    // port left at its default.
    QCOMPARE(cfg.getPort(), quint16(65535));
}

void TestMyJsonModbusRecords::aircoDefaults()
{
    const MyJsonModbusDevAirco airco;
    QVERIFY(airco.getTempHasAccurateMeasTemp());
    QVERIFY(airco.getTempHasAutoMode());
    QVERIFY(airco.getTempHasHeatMode());
    QVERIFY(airco.getTempHasCoolMode());
    QVERIFY(airco.getTempHasFanMode());
    QVERIFY(airco.getTempHasDryMode());
    QVERIFY(airco.getTempHasOffMode());
    // The f suffix is needed because QCOMPARE wants the same type on both sides.
    QCOMPARE(airco.getMinSetpointStep(), 0.5f);
    QCOMPARE(airco.getMinCoolTemp(), 18.0f);
    QCOMPARE(airco.getMaxCoolTemp(), 32.0f);
    QCOMPARE(airco.getMinHeatTemp(), 10.0f);
    QCOMPARE(airco.getMaxHeatTemp(), 30.0f);
    // The highest speed is 0 although the off and auto states below are present, so these flags do
    // not imply any speed steps.
    QCOMPARE(airco.getFanMaxSpeed(), 0);
    QVERIFY(airco.getFanHasOffState());
    QVERIFY(airco.getFanHasAutoState());
    QCOMPARE(airco.getVanesMaxPos(), 0);
    QVERIFY(!airco.getVanesHasOffState());
    QVERIFY(!airco.getVanesHasAutoState());
    QVERIFY(airco.getVanesHasSwingState());
    // The base part is a new device record.
    QCOMPARE(airco.getType(), MyJsonModbusDev::MbDevNone);
    // The connection settings inside the device start with the same baud rate as a separate record
    // in comCfgDefaults().
    QCOMPARE(airco.getComCfg().getBaudrate(), 19200);
    QVERIFY(airco.getIos().isEmpty());
}

// A refused number gives a fallback and clears the flag. The fallback is 0 for type and access but
// 1 for format.
void TestMyJsonModbusRecords::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("result");
    QTest::addColumn<bool>("ok");

    QTest::newRow("type 0") << "type" << 0u << 0u << false;
    QTest::newRow("type 1") << "type" << 1u << 1u << true;
    QTest::newRow("type 4") << "type" << 4u << 4u << true;
    // The number 5 is refused here, although setType() takes it in the printer rows.
    QTest::newRow("type 5, extension") << "type" << 5u << 0u << false;
    // Access 0 is valid and is also what a refused 3 returns, so only the flag tells the two
    // apart.
    QTest::newRow("access 0") << "access" << 0u << 0u << true;
    QTest::newRow("access 2") << "access" << 2u << 2u << true;
    QTest::newRow("access 3") << "access" << 3u << 0u << false;
    QTest::newRow("format 0") << "format" << 0u << 0u << true;
    QTest::newRow("format 5") << "format" << 5u << 5u << true;
    QTest::newRow("format 6") << "format" << 6u << 1u << false;
    QTest::newRow("format 255") << "format" << 255u << 1u << false;
}

void TestMyJsonModbusRecords::validators()
{
    QFETCH(QString, validator);
    QFETCH(uint, value);
    QFETCH(uint, result);
    QFETCH(bool, ok);

    // The uint return type gives the three enumerations one type to compare. The casts to uchar
    // would wrap a larger number, 256 to 0, so rows for access and format must stay within 255.
    const auto validate = [&](bool* flag) -> uint {
        if (validator == QLatin1String("type"))
            return JsonRecReg::validateRegType(value, flag);
        if (validator == QLatin1String("access"))
            return JsonRecReg::validateRegisterAccess(uchar(value), flag);
        return JsonRecReg::validateDataFormat(uchar(value), flag);
    };
    // Starts as the opposite of the expected value, so a validator that does not write the flag
    // fails.
    bool flag = !ok;
    QCOMPARE(validate(&flag), result);
    QCOMPARE(flag, ok);
    // The flag is optional: a null pointer must be accepted and give the same result.
    QCOMPARE(validate(nullptr), result);
}

void TestMyJsonModbusRecords::printer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("address");
    QTest::addColumn<QString>("description");
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<QString>("text");

    QTest::newRow("default range") << "T1" << 1u << 100u << "Temp" << 0u << 0u << 65535u
                                   << "(Name:T1, Type:1, Addr.:100, Desc.:Temp, Value:0, Range:QPair(0,65535))";
    // The name is printed without surrounding quotes and its own quote gets no backslash. An empty
    // description leaves nothing between the colon and the comma, and the type appears as its
    // number.
    QTest::newRow("quote unescaped") << "a\"b" << 5u << 7u << "" << 12u << 10u << 20u
                                     << "(Name:a\"b, Type:5, Addr.:7, Desc.:, Value:12, Range:QPair(10,20))";
}

void TestMyJsonModbusRecords::printer()
{
    QFETCH(QString, name);
    QFETCH(uint, type);
    QFETCH(uint, address);
    QFETCH(QString, description);
    QFETCH(uint, value);
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(QString, text);

    JsonRecReg reg;
    reg.setName(name);
    reg.setType(JsonRecReg::RegType(type));
    reg.setAddress(quint16(address));
    reg.setDescription(description);
    reg.setValue(quint16(value));
    reg.setRange(JsonRecReg::Range(quint16(first), quint16(second)));
    // Format, access and count are not printedJsonReg.
    reg.setDataFormat(JsonRecReg::DataFormatRaw);
    // These values differ from the defaults, so they would show in the text if the printer used
    // them.
    reg.setRegAccess(JsonRecReg::RegisterAccessWriteOnly);
    reg.setNbrData(9);
    QCOMPARE(printedJsonReg(reg), text);
}

void TestMyJsonModbusRecords::printerRestoresStream()
{
    JsonRecReg reg;
    reg.setName(QStringLiteral("R"));
    QString text;
    // Printing a register must not leave its spacing and quoting settings behind. The QString
    // after it still gets its quotes, and single blanks still separate the three items; the
    // literal "before" is printed without quotes in either case.
    QDebug(&text) << "before" << reg << QStringLiteral("after");
    QCOMPARE(text, QStringLiteral("before (Name:R, Type:0, Addr.:0, Desc.:, Value:0, Range:QPair(0,65535)) \"after\" "));
}

AMBERVAULT_TEST_APPLESS(TestMyJsonModbusRecords)
#include "tst_myjsonmodbusrecords.moc"

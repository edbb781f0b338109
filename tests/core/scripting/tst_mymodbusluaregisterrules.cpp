#include "core/scripting/mymodbusluaregisterrules.h"
#include "support/testmain.h"

#include <QtTest>

namespace tstmymodbusluaregisterrules {

using Access = MyModbusLuaEnums::RegisterAccess;
using Format = MyModbusLuaEnums::DataFormat;
using Reg = MyModbusRegItem;

MyModBusModel ruleReg(unsigned int address, const QString& name,
                      Reg::EnumModbusRegType type = Reg::ModbusRegTypeHolding,
                      Access access = MyModbusLuaEnums::RegisterAccessNormal, int items = 1,
                      Format format = MyModbusLuaEnums::DataFormat16Bits)
{
    return MyModBusModel(address, name, type, access, QString(), items, format);
}

QStringList extensionTexts(const MyModBusModel& reg)
{
    QStringList texts;
    for (const MyModBusModel& extension : reg.getExtensionsConst())
        texts.append(QStringLiteral("%1@%2x%3").arg(extension.getName()).arg(extension.getAddress())
                         .arg(extension.getNbrOfItems()));
    return texts;
}

} // namespace tstmymodbusluaregisterrules

using namespace tstmymodbusluaregisterrules;
namespace Rules = MyModbusLuaRegisterRules;

class TstMyModbusLuaRegisterRules : public QObject
{
    Q_OBJECT

private slots:
    void parseAddress_data();
    void parseAddress();
    void slotsAndExtensions_data();
    void slotsAndExtensions();
    void extensionsKeepTheirRegister();
    void nextRegister_data();
    void nextRegister();
    void totalSlots();
    void conflicts_data();
    void conflicts();
    void formatsAndStep_data();
    void formatsAndStep();
    void functionCodes_data();
    void functionCodes();
};

void TstMyModbusLuaRegisterRules::parseAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("address");

    QTest::newRow("decimal") << "34" << true << 34;
    QTest::newRow("hexadecimal") << "0x22" << true << 34;
    QTest::newRow("upper-case X") << "0X3EC" << true << 1004;
    QTest::newRow("leading zero is decimal") << "034" << true << 34;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("highest") << "65535" << true << 65535;
    QTest::newRow("highest hexadecimal") << "0xFFFF" << true << 65535;
    QTest::newRow("too large") << "70000" << false << -1;
    QTest::newRow("too large hexadecimal") << "0x10000" << false << -1;
    QTest::newRow("letters") << "12a" << false << -1;
    QTest::newRow("empty") << "" << false << -1;
    QTest::newRow("prefix alone") << "0x" << false << -1;
    QTest::newRow("negative") << "-1" << false << -1;
    QTest::newRow("blank around") << " 12" << false << -1;
}

void TstMyModbusLuaRegisterRules::parseAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, address);
    unsigned short parsed = 7;
    QCOMPARE(Rules::parseAddress(text, &parsed), ok);
    QCOMPARE(int(parsed), ok ? address : 7);
    QCOMPARE(Rules::parseAddress(text, nullptr), ok);
}

void TstMyModbusLuaRegisterRules::slotsAndExtensions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QStringList>("extensions");

    const int holding = Reg::ModbusRegTypeHolding;
    const int coil = Reg::ModbusRegTypeCoil;
    QTest::newRow("one holding item") << holding << 1 << 1 << QStringList();
    QTest::newRow("three raw items") << holding << 3 << 3
                                     << QStringList{"mb_dataext1@101x1", "mb_dataext2@102x2"};
    QTest::newRow("sixteen coils") << coil << 16 << 1 << QStringList();
    QTest::newRow("twenty coils") << coil << 20 << 2 << QStringList{"mb_dataext1@101x1"};
    QTest::newRow("thirty-two coils") << coil << 32 << 2 << QStringList{"mb_dataext1@101x1"};
    QTest::newRow("no item") << holding << 0 << 0 << QStringList();
}

void TstMyModbusLuaRegisterRules::slotsAndExtensions()
{
    QFETCH(int, type);
    QFETCH(int, items);
    QFETCH(int, slotCount);
    QFETCH(QStringList, extensions);
    MyModBusModel reg = ruleReg(100, "mb_data", Reg::EnumModbusRegType(type), MyModbusLuaEnums::RegisterAccessReadOnly,
                                items, MyModbusLuaEnums::DataFormatRaw);
    QCOMPARE(Rules::slotCount(reg), slotCount);
    // Start from more extensions than needed: the list is trimmed, not kept.
    Rules::adjustExtensions(reg, 4);
    QCOMPARE(reg.getExtensionsConst().size(), 4);
    Rules::adjustExtensions(reg, 0);
    Rules::adjustExtensions(reg, Rules::slotCount(reg) - 1);
    QCOMPARE(extensionTexts(reg), extensions);
    for (const MyModBusModel& extension : reg.getExtensionsConst()) {
        QCOMPARE(extension.getModbusType(), Reg::ModbusRegTypeExtension);
        QCOMPARE(extension.getRegisterAccess(), MyModbusLuaEnums::RegisterAccessReadOnly);
        QCOMPARE(extension.getDataFormat(), MyModbusLuaEnums::DataFormatRaw);
        QVERIFY(extension.getDescription().isEmpty());
    }
}

void TstMyModbusLuaRegisterRules::extensionsKeepTheirRegister()
{
    // An extension keeps no extension of its own.
    MyModBusModel extension = Rules::extensionOf(ruleReg(65535, "mb_top", Reg::ModbusRegTypeHolding), 1);
    QCOMPARE(int(extension.getAddress()), 0); // kept to 16 bits
    QCOMPARE(extension.getName(), QStringLiteral("mb_topext1"));
    Rules::adjustExtensions(extension, 3);
    QVERIFY(extension.getExtensionsConst().isEmpty());
}

void TstMyModbusLuaRegisterRules::nextRegister_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("extensions");
    QTest::addColumn<int>("nextType");
    QTest::addColumn<int>("nextAddress");

    QTest::newRow("after one slot") << int(Reg::ModbusRegTypeInput) << 10 << 0 << int(Reg::ModbusRegTypeInput) << 11;
    QTest::newRow("after an extension") << int(Reg::ModbusRegTypeHolding) << 10 << 1
                                        << int(Reg::ModbusRegTypeHolding) << 12;
    QTest::newRow("an extension shown") << int(Reg::ModbusRegTypeExtension) << 11 << 0
                                        << int(Reg::ModbusRegTypeHolding) << 12;
    QTest::newRow("at the top") << int(Reg::ModbusRegTypeCoil) << 65535 << 0 << int(Reg::ModbusRegTypeCoil) << 0;
}

void TstMyModbusLuaRegisterRules::nextRegister()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(int, extensions);
    QFETCH(int, nextType);
    QFETCH(int, nextAddress);
    MyModBusModel shown = ruleReg(unsigned(address), "mb_a", Reg::EnumModbusRegType(type),
                                  MyModbusLuaEnums::RegisterAccessReadOnly, 1 + extensions);
    shown.setDescription(QStringLiteral("kept"));
    MyModbusLuaRegisterRules::adjustExtensions(shown, extensions);
    const MyModBusModel next = Rules::nextRegister(shown);
    QCOMPARE(int(next.getModbusType()), nextType);
    QCOMPARE(int(next.getAddress()), nextAddress);
    QCOMPARE(next.getName(), QStringLiteral("mb_a"));
    QCOMPARE(next.getDescription(), QStringLiteral("kept"));
    QCOMPARE(next.getRegisterAccess(), MyModbusLuaEnums::RegisterAccessReadOnly);
}

void TstMyModbusLuaRegisterRules::totalSlots()
{
    MyModBusModel a = ruleReg(1, "mb_a");
    MyModBusModel b = ruleReg(10, "mb_b", Reg::ModbusRegTypeHolding, MyModbusLuaEnums::RegisterAccessNormal, 2);
    Rules::adjustExtensions(b, 1);
    const QList<MyModBusModel> regs{a, b};
    // Showing a stored register.
    QCOMPARE(Rules::totalSlots(regs, a, a), 3);
    // Editing b to four items counts its new extensions instead of its old one.
    MyModBusModel wider = b;
    Rules::adjustExtensions(wider, 3);
    QCOMPARE(Rules::totalSlots(regs, b, wider), 5);
    // Defining a new register adds its own slots.
    MyModBusModel added = ruleReg(20, "mb_c");
    Rules::adjustExtensions(added, 2);
    QCOMPARE(Rules::totalSlots(regs, MyModBusModel(), added), 6);
    QCOMPARE(Rules::totalSlots({}, MyModBusModel(), MyModBusModel()), 1);
}

void TstMyModbusLuaRegisterRules::conflicts_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("editingStored");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("nameAcceptable");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("addressTip"); // empty: not marked
    QTest::addColumn<QString>("nameTip");    // "-": not marked

    const int rw = MyModbusLuaEnums::RegisterAccessNormal;
    const int ro = MyModbusLuaEnums::RegisterAccessReadOnly;
    const int wo = MyModbusLuaEnums::RegisterAccessWriteOnly;
    const QString sameAddress = QStringLiteral("A register with the same address or the same mode is already defined!");
    const QString nameUsed = QStringLiteral("The name of the register is already in use!");
    // The list: mb_a at 10 read-only, mb_b at 20 read/write.
    QTest::newRow("new, free") << 30 << "mb_c" << rw << false << -1 << true << false << "" << "-";
    QTest::newRow("new, same address and access") << 10 << "mb_c" << ro << false << -1 << true << true << sameAddress
                                                  << "-";
    QTest::newRow("new, read/write on a read-only") << 10 << "mb_c" << rw << false << -1 << true << true
                                                    << sameAddress << "-";
    QTest::newRow("new, write-only beside read-only") << 10 << "mb_c" << wo << false << -1 << true << false << ""
                                                      << "-";
    QTest::newRow("new, write-only on a read/write") << 20 << "mb_c" << wo << false << -1 << true << true
                                                     << sameAddress << "-";
    QTest::newRow("new, name in use at another address") << 30 << "mb_b" << rw << false << -1 << true << true << ""
                                                         << nameUsed;
    QTest::newRow("stored, compared with the others only") << 10 << "mb_a" << ro << true << 0 << true << false << ""
                                                           << "-";
    QTest::newRow("stored, takes the other's name") << 10 << "mb_b" << ro << true << 0 << true << true << ""
                                                    << nameUsed;
    QTest::newRow("stored without a row compares with none") << 20 << "mb_b" << rw << true << -1 << true << false
                                                             << "" << "-";
    QTest::newRow("name without the prefix") << 30 << "xx" << rw << false << -1 << false << true << ""
                                             << "The name of the register must start with 'mb_'!";
    QTest::newRow("prefix alone marks without a conflict") << 30 << "mb_" << rw << false << -1 << false << false << ""
                                                           << "The name of the register must contains more characters!";
    QTest::newRow("other refused name") << 30 << "mb_Bad" << rw << false << -1 << false << true << "" << "";
}

void TstMyModbusLuaRegisterRules::conflicts()
{
    QFETCH(int, address);
    QFETCH(QString, name);
    QFETCH(int, access);
    QFETCH(bool, editingStored);
    QFETCH(int, row);
    QFETCH(bool, nameAcceptable);
    QFETCH(bool, conflict);
    QFETCH(QString, addressTip);
    QFETCH(QString, nameTip);
    const QList<MyModBusModel> regs{
        ruleReg(10, "mb_a", Reg::ModbusRegTypeHolding, MyModbusLuaEnums::RegisterAccessReadOnly), ruleReg(20, "mb_b")};
    const MyModBusModel current = ruleReg(unsigned(address), name, Reg::ModbusRegTypeHolding, Access(access));
    const Rules::Conflicts found = Rules::conflicts(regs, current, editingStored, row, nameAcceptable);
    QCOMPARE(found.conflict, conflict);
    QCOMPARE(found.addressMarked, !addressTip.isEmpty());
    QCOMPARE(found.addressTip, addressTip);
    QCOMPARE(found.nameMarked, nameTip != QLatin1String("-"));
    if (found.nameMarked)
        QCOMPARE(found.nameTip, nameTip);
    // Another type at the same address never clashes.
    MyModBusModel coil = current;
    coil.setModBusType(Reg::ModbusRegTypeCoil);
    QVERIFY(!Rules::conflicts(regs, coil, editingStored, row, nameAcceptable).addressMarked);
}

void TstMyModbusLuaRegisterRules::formatsAndStep_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("formats");
    QTest::addColumn<int>("step");

    const QString registers = QStringLiteral("16 bits register|32 bits (4321)|32 bits (2143)|32 bits Float (IEEE-754)|"
                                             "Raw/ASCII data");
    QTest::newRow("holding") << int(Reg::ModbusRegTypeHolding) << registers << 2;
    QTest::newRow("input") << int(Reg::ModbusRegTypeInput) << registers << 2;
    QTest::newRow("coil") << int(Reg::ModbusRegTypeCoil) << "1 bit" << 1;
    QTest::newRow("discrete input") << int(Reg::ModbusRegTypeDiscreteInput) << "1 bit" << 1;
    QTest::newRow("extension") << int(Reg::ModbusRegTypeExtension) << "1 bit|" + registers << 1;
    QTest::newRow("none") << int(Reg::ModbusRegTypeNone) << "" << 0;
    QTest::newRow("unknown type") << 7 << "" << 0;
}

void TstMyModbusLuaRegisterRules::formatsAndStep()
{
    QFETCH(int, type);
    QFETCH(QString, formats);
    QFETCH(int, step);
    QStringList names;
    for (const MyModbusLuaEnums::DataFormat format : Rules::formatsFor(Reg::EnumModbusRegType(type)))
        names.append(MyModbusLuaEnums::stringize(format));
    QCOMPARE(names.join(QLatin1Char('|')), formats);
    QCOMPARE(Rules::itemStep(Reg::EnumModbusRegType(type)), step);
}

void TstMyModbusLuaRegisterRules::functionCodes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("holding, one") << int(Reg::ModbusRegTypeHolding) << true << true << true
                                  << QStringList{"0x03 : Read Holding Registers", "0x06 : Write Single Register"};
    QTest::newRow("holding, several") << int(Reg::ModbusRegTypeHolding) << true << true << false
                                      << QStringList{"0x03 : Read Holding Registers",
                                                     "0x10 : Write Multiple Registers"};
    QTest::newRow("holding, write-only") << int(Reg::ModbusRegTypeHolding) << false << true << true
                                         << QStringList{"0x06 : Write Single Register"};
    QTest::newRow("input") << int(Reg::ModbusRegTypeInput) << true << true << false
                           << QStringList{"0x04 : Read Input Register"};
    QTest::newRow("coil, one") << int(Reg::ModbusRegTypeCoil) << true << true << true
                               << QStringList{"0x01 : Read Coils", "0x05 : Write Single Coil"};
    QTest::newRow("coils, read-only") << int(Reg::ModbusRegTypeCoil) << true << false << false
                                      << QStringList{"0x01 : Read Coils"};
    QTest::newRow("coils, several") << int(Reg::ModbusRegTypeCoil) << false << true << false
                                    << QStringList{"0x0F : Write Multiple Coils"};
    QTest::newRow("discrete input") << int(Reg::ModbusRegTypeDiscreteInput) << true << false << true
                                    << QStringList{"0x02 : Read Discrete Inputs"};
    QTest::newRow("extension") << int(Reg::ModbusRegTypeExtension) << true << true << true << QStringList{"-"};
    QTest::newRow("none") << int(Reg::ModbusRegTypeNone) << true << true << true << QStringList{"-"};
}

void TstMyModbusLuaRegisterRules::functionCodes()
{
    QFETCH(int, type);
    QFETCH(bool, read);
    QFETCH(bool, write);
    QFETCH(bool, single);
    QFETCH(QStringList, lines);
    QCOMPARE(Rules::functionCodes(Reg::EnumModbusRegType(type), read, write, single), lines);
}

AMBERVAULT_TEST_APPLESS(TstMyModbusLuaRegisterRules)
#include "tst_mymodbusluaregisterrules.moc"

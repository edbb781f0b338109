#include "core/scripting/mymodbusmodel.h"
#include "support/testmain.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace TstMyModBusModel {

using Reg = MyModbusRegItem;
using Enums = MyModbusLuaEnums;

MyModBusModel holding(unsigned int address, const QString& name, int items = 1)
{
    return MyModBusModel(address, name, Reg::ModbusRegTypeHolding, Enums::RegisterAccessReadOnly,
                         QStringLiteral("tip"), items, Enums::DataFormat32Bits4321);
}

} // namespace TstMyModBusModel

class TestMyModBusModel : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void shortRegName_data();
    void shortRegName();
    void fullAddress_data();
    void fullAddress();
    void validity_data();
    void validity();
    void fullConstructorKeepsLow16Bits();
    void equality_data();
    void equality();
    void copyHasItsOwnValidators();
    void compareAddressSorts();
    void registeredMetaType();
};

void TestMyModBusModel::formats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("minSize");
    QTest::addColumn<uint>("maxSize");

    QTest::newRow("bit") << 0 << "1 bit" << 1u << 1968u;
    QTest::newRow("16 bits") << 1 << "16 bits register" << 1u << 1u;
    QTest::newRow("4321") << 2 << "32 bits (4321)" << 2u << 2u;
    QTest::newRow("2143") << 3 << "32 bits (2143)" << 2u << 2u;
    QTest::newRow("ieee") << 4 << "32 bits Float (IEEE-754)" << 2u << 2u;
    QTest::newRow("raw") << 5 << "Raw/ASCII data" << 1u << 123u;
    QTest::newRow("6") << 6 << QString() << 0u << 0u;
    QTest::newRow("255") << 255 << QString() << 0u << 0u;
}

void TestMyModBusModel::formats()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(uint, minSize);
    QFETCH(uint, maxSize);
    const auto value = MyModbusLuaEnums::DataFormat(format);
    QCOMPARE(MyModbusLuaEnums::stringize(value), text);
    QCOMPARE(MyModbusLuaEnums::getFormatMinSize(value), minSize);
    QCOMPARE(MyModbusLuaEnums::getFormatMaxSize(value), maxSize);
}

void TestMyModBusModel::shortRegName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << 40 << "?0040";
    QTest::newRow("holding") << 1 << 40 << "H0040";
    QTest::newRow("input") << 2 << 40 << "I0040";
    QTest::newRow("coil") << 3 << 40 << "C0040";
    QTest::newRow("discrete input") << 4 << 40 << "D0040";
    QTest::newRow("extension") << 255 << 40 << "E0040";
    QTest::newRow("unknown type") << 5 << 40 << QString();
    QTest::newRow("negative type") << -1 << 40 << QString();
    QTest::newRow("five digits") << 3 << 12345 << "C12345";
    QTest::newRow("zero") << 1 << 0 << "H0000";
}

void TestMyModBusModel::shortRegName()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(QString, text);
    const QString name = MyModbusLuaEnums::shortRegNameString(MyModbusRegItem::EnumModbusRegType(type), ushort(address));
    QCOMPARE(name, text);
    QCOMPARE(name.isEmpty(), text.isEmpty());
}

void TestMyModBusModel::fullAddress_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("text");

    QTest::newRow("one item") << 1 << 40 << 1 << "H0040";
    QTest::newRow("two items") << 1 << 40 << 2 << "H0040-H0041";
    QTest::newRow("sixteen coils") << 3 << 100 << 16 << "C0100-C0115";
    QTest::newRow("wraps at 65535") << 1 << 65535 << 2 << "H65535-H0000";
    QTest::newRow("no items") << 1 << 40 << 0 << "H0040";
    QTest::newRow("negative items") << 1 << 40 << -3 << "H0040";
    QTest::newRow("unknown type") << 7 << 40 << 2 << "-";
}

void TestMyModBusModel::fullAddress()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(int, items);
    QFETCH(QString, text);
    MyModBusModel model;
    model.setModBusType(MyModbusRegItem::EnumModbusRegType(type));
    model.setAddress(ushort(address));
    model.setNbrOfItems(items);
    QCOMPARE(model.getFullAddressDescription(), text);
}

void TestMyModBusModel::validity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("valid");

    QTest::newRow("default") << QString() << 0 << false;
    QTest::newRow("named holding") << "mb_a" << 1 << true;
    QTest::newRow("no type") << "mb_a" << 0 << false;
    QTest::newRow("name still typed") << "mb_" << 1 << false;
    QTest::newRow("bad name") << "mb_A" << 1 << false;
    QTest::newRow("extension") << "mb_temp_1" << 255 << true;
}

void TestMyModBusModel::validity()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(bool, valid);
    MyModBusModel model;
    model.setName(name);
    model.setModBusType(MyModbusRegItem::EnumModbusRegType(type));
    // Access, format, item count and description play no part.
    model.setNbrOfItems(-5);
    model.setDataFormat(MyModbusLuaEnums::DataFormat(9));
    QCOMPARE(model.isValid(), valid);
    model.setAddress(65535);
    QCOMPARE(model.isValid(), valid);
}

void TestMyModBusModel::fullConstructorKeepsLow16Bits()
{
    const MyModBusModel model = TstMyModBusModel::holding(0x12345, QStringLiteral("mb_a"), 2);
    QCOMPARE(model.getAddress(), ushort(0x2345));
    QCOMPARE(model.getName(), QStringLiteral("mb_a"));
    QCOMPARE(model.getModbusType(), MyModbusRegItem::ModbusRegTypeHolding);
    QCOMPARE(model.getRegisterAccess(), MyModbusLuaEnums::RegisterAccessReadOnly);
    QCOMPARE(model.getDescription(), QStringLiteral("tip"));
    QCOMPARE(model.getNbrOfItems(), 2);
    QCOMPARE(model.getDataFormat(), MyModbusLuaEnums::DataFormat32Bits4321);
    QVERIFY(model.getExtensionsConst().isEmpty());

    const MyModBusModel plain;
    QCOMPARE(plain.getAddress(), ushort(0));
    QCOMPARE(plain.getRegisterAccess(), MyModbusLuaEnums::RegisterAccessNormal);
    QCOMPARE(plain.getDataFormat(), MyModbusLuaEnums::DataFormat16Bits);
    QCOMPARE(plain.getNbrOfItems(), 1);
}

void TestMyModBusModel::equality_data()
{
    using TstMyModBusModel::holding;
    QTest::addColumn<MyModBusModel>("other");
    QTest::addColumn<bool>("equal");

    MyModBusModel base = holding(40, QStringLiteral("mb_a"), 2);
    base.addExtension(holding(41, QStringLiteral("mb_b")));
    base.addExtension(holding(42, QStringLiteral("mb_c")));
    QTest::newRow("same") << base << true;

    MyModBusModel changed = base;
    changed.getExtensions()[1].setName(QStringLiteral("mb_x"));
    QTest::newRow("one extension's name") << changed << false;
    changed = base;
    changed.getExtensions().removeLast();
    QTest::newRow("one extension fewer") << changed << false;
    changed = base;
    std::swap(changed.getExtensions()[0], changed.getExtensions()[1]);
    QTest::newRow("extensions reordered") << changed << false;
    changed = base;
    changed.setDescription(QStringLiteral("other"));
    QTest::newRow("description") << changed << false;
    changed = base;
    changed.setRegisterAccess(MyModbusLuaEnums::RegisterAccessWriteOnly);
    QTest::newRow("access") << changed << false;
    changed = base;
    changed.setDataFormat(MyModbusLuaEnums::DataFormatRaw);
    QTest::newRow("format") << changed << false;
    changed = base;
    changed.setNbrOfItems(3);
    QTest::newRow("items") << changed << false;
    changed = base;
    changed.setAddress(41);
    QTest::newRow("address") << changed << false;
    changed = base;
    changed.setModBusType(MyModbusRegItem::ModbusRegTypeInput);
    QTest::newRow("type") << changed << false;
}

void TestMyModBusModel::equality()
{
    QFETCH(MyModBusModel, other);
    QFETCH(bool, equal);
    MyModBusModel base = TstMyModBusModel::holding(40, QStringLiteral("mb_a"), 2);
    base.setExtensions({TstMyModBusModel::holding(41, QStringLiteral("mb_b")),
                        TstMyModBusModel::holding(42, QStringLiteral("mb_c"))});
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
    QCOMPARE(QList<MyModBusModel>{base}.contains(other), equal);
}

void TestMyModBusModel::copyHasItsOwnValidators()
{
    auto source = std::make_unique<MyModBusModel>(TstMyModBusModel::holding(40, QStringLiteral("mb_a")));
    source->addExtension(TstMyModBusModel::holding(41, QStringLiteral("mb_b")));
    MyModBusModel copy(*source);
    MyModBusModel assigned;
    assigned = *source;
    source.reset();
    // Nothing of the source is used any more: its validators are gone.
    QVERIFY(copy.isValid());
    QVERIFY(assigned.isValid());
    QVERIFY(copy.getExtensionsConst().at(0).isValid());
    QCOMPARE(copy, assigned);
    QCOMPARE(copy.getExtensionsConst().size(), 1);
    copy.getExtensions()[0].setName(QStringLiteral("mb_z"));
    QCOMPARE(assigned.getExtensionsConst().at(0).getName(), QStringLiteral("mb_b"));
}

void TestMyModBusModel::compareAddressSorts()
{
    QList<MyModBusModel> list{TstMyModBusModel::holding(65535, QStringLiteral("mb_c")),
                              TstMyModBusModel::holding(2, QStringLiteral("mb_a")),
                              TstMyModBusModel::holding(40000, QStringLiteral("mb_b"))};
    std::sort(list.begin(), list.end(), &MyModBusModel::compareAddress);
    QCOMPARE(list.at(0).getAddress(), ushort(2));
    QCOMPARE(list.at(1).getAddress(), ushort(40000));
    QCOMPARE(list.at(2).getAddress(), ushort(65535));
    QVERIFY(!MyModBusModel::compareAddress(list.at(0), list.at(0)));
}

void TestMyModBusModel::registeredMetaType()
{
    MyModBusModel::registerMetaType();
    MyModBusModel::registerMetaType();
    QVERIFY(QMetaType::type("MyModBusModel") != QMetaType::UnknownType);
    const MyModBusModel model = TstMyModBusModel::holding(40, QStringLiteral("mb_a"));
    const QVariant variant = QVariant::fromValue(model);
    QCOMPARE(variant.value<MyModBusModel>(), model);
    QVERIFY(variant == QVariant::fromValue(model));
}

AMBERVAULT_TEST_APPLESS(TestMyModBusModel)
#include "tst_mymodbusmodel.moc"

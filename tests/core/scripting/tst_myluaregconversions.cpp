#include "core/scripting/myluaengine.h"
#include "support/testmain.h"

#include <QtTest>

#include <limits>

using RegList = QList<ushort>;

class TestMyLuaRegConversions : public QObject
{
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void lists_data();
    void lists();
    void raw_data();
    void raw();
    void valueToRegs_data();
    void valueToRegs();
    void floatToRegs_data();
    void floatToRegs();
};

void TestMyLuaRegConversions::pairs_data()
{
    QTest::addColumn<ushort>("first");
    QTest::addColumn<ushort>("second");
    QTest::addColumn<uint>("value4321");
    QTest::addColumn<uint>("value2143");
    QTest::addColumn<float>("ieee");

    QTest::newRow("1, 2") << ushort(1) << ushort(2) << 65538u << 131073u << 9.18355e-41f;
    QTest::newRow("1.5") << ushort(0x3FC0) << ushort(0) << 0x3FC00000u << 0x00003FC0u << 1.5f;
    QTest::newRow("21.5") << ushort(0x41AC) << ushort(0) << 0x41AC0000u << 0x000041ACu << 21.5f;
    QTest::newRow("-1.0") << ushort(0xBF80) << ushort(0) << 0xBF800000u << 0x0000BF80u << -1.0f;
    QTest::newRow("all bits") << ushort(0xFFFF) << ushort(0xFFFF) << 0xFFFFFFFFu << 0xFFFFFFFFu
                              << std::numeric_limits<float>::quiet_NaN();
}

void TestMyLuaRegConversions::pairs()
{
    QFETCH(ushort, first);
    QFETCH(ushort, second);
    QFETCH(uint, value4321);
    QFETCH(uint, value2143);
    QFETCH(float, ieee);
    QCOMPARE(MyLuaEngine::regs4321ToValue(first, second), value4321);
    QCOMPARE(MyLuaEngine::regs2143ToValue(first, second), value2143);
    const float read = MyLuaEngine::regsFloatIeeeToValue(first, second);
    if (qIsNaN(ieee))
        QVERIFY(qIsNaN(read));
    else
        QCOMPARE(read, ieee);
}

void TestMyLuaRegConversions::lists_data()
{
    QTest::addColumn<RegList>("regs");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<uint>("value4321");
    QTest::addColumn<uint>("value2143");
    QTest::addColumn<float>("ieee");

    QTest::newRow("none") << RegList{} << false << 0u << 0u << 0.0f;
    QTest::newRow("one register") << RegList{0x3FC0} << false << 0u << 0u << 0.0f;
    QTest::newRow("two registers") << RegList{1, 2} << true << 65538u << 131073u << 9.18355e-41f;
    QTest::newRow("three use the first two") << RegList{0x3FC0, 0, 7} << true << 0x3FC00000u << 0x3FC0u << 1.5f;
}

void TestMyLuaRegConversions::lists()
{
    QFETCH(RegList, regs);
    QFETCH(bool, ok);
    QFETCH(uint, value4321);
    QFETCH(uint, value2143);
    QFETCH(float, ieee);

    // The flag is written whatever it held before.
    bool flag = !ok;
    QCOMPARE(MyLuaEngine::regs4321ToValue(&flag, regs), value4321);
    QCOMPARE(flag, ok);
    flag = !ok;
    QCOMPARE(MyLuaEngine::regs2143ToValue(&flag, regs), value2143);
    QCOMPARE(flag, ok);
    flag = !ok;
    QCOMPARE(MyLuaEngine::regsFloatIeeeToValue(&flag, regs), ieee);
    QCOMPARE(flag, ok);

    QCOMPARE(MyLuaEngine::regs4321ToValue(nullptr, regs), value4321);
    QCOMPARE(MyLuaEngine::regs2143ToValue(nullptr, regs), value2143);
    QCOMPARE(MyLuaEngine::regsFloatIeeeToValue(nullptr, regs), ieee);
}

void TestMyLuaRegConversions::raw_data()
{
    QTest::addColumn<RegList>("regs");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << RegList{} << false << QByteArray();
    QTest::newRow("low byte first") << RegList{0x4142} << true << QByteArray("BA");
    QTest::newRow("two registers") << RegList{0x4241, 0x0043} << true << QByteArray("ABC\0", 4);
}

void TestMyLuaRegConversions::raw()
{
    QFETCH(RegList, regs);
    QFETCH(bool, ok);
    QFETCH(QByteArray, bytes);

    bool flag = !ok;
    const QByteArray read = MyLuaEngine::regsRawToValue(&flag, regs);
    QCOMPARE(flag, ok);
    QCOMPARE(read, bytes);
    QCOMPARE(read.isNull(), !ok);
    QCOMPARE(MyLuaEngine::regsRawToValue(nullptr, regs), bytes);
}

void TestMyLuaRegConversions::valueToRegs_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<RegList>("regs4321");
    QTest::addColumn<RegList>("regs2143");

    QTest::newRow("1 * 65536 + 2") << 65538u << RegList{1, 2} << RegList{2, 1};
    QTest::newRow("0") << 0u << RegList{0, 0} << RegList{0, 0};
    QTest::newRow("all bits") << 0xFFFFFFFFu << RegList{0xFFFF, 0xFFFF} << RegList{0xFFFF, 0xFFFF};
    QTest::newRow("high word only") << 0xABCD0000u << RegList{0xABCD, 0} << RegList{0, 0xABCD};
}

void TestMyLuaRegConversions::valueToRegs()
{
    QFETCH(uint, value);
    QFETCH(RegList, regs4321);
    QFETCH(RegList, regs2143);
    QCOMPARE(MyLuaEngine::valueToRegs4321(value), regs4321);
    QCOMPARE(MyLuaEngine::valueToRegs2143(value), regs2143);
    // Reading back gives the value.
    QCOMPARE(MyLuaEngine::regs4321ToValue(nullptr, regs4321), value);
    QCOMPARE(MyLuaEngine::regs2143ToValue(nullptr, regs2143), value);
}

void TestMyLuaRegConversions::floatToRegs_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<RegList>("regs");

    QTest::newRow("21.5") << 21.5f << RegList{0x41AC, 0};
    QTest::newRow("1.5") << 1.5f << RegList{0x3FC0, 0};
    QTest::newRow("-1.0") << -1.0f << RegList{0xBF80, 0};
    QTest::newRow("2.9") << 2.9f << RegList{0x4039, 0x999A};
    QTest::newRow("0.0") << 0.0f << RegList{0, 0};
    QTest::newRow("4294967296.0") << 4294967296.0f << RegList{0x4F80, 0};
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << RegList{0x7F80, 0};
}

void TestMyLuaRegConversions::floatToRegs()
{
    QFETCH(float, value);
    QFETCH(RegList, regs);
    QCOMPARE(MyLuaEngine::valueToRegsFloatIeee(value), regs);
    QCOMPARE(MyLuaEngine::regsFloatIeeeToValue(nullptr, regs), value);
}

AMBERVAULT_TEST_APPLESS(TestMyLuaRegConversions)
#include "tst_myluaregconversions.moc"

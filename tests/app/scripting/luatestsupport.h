#pragma once

#include "core/scripting/myluaengine.h"
#include "core/scripting/mymodbusluaenums.h"
#include "core/scripting/mymodbusmodel.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QtTest>

// What the tests of the two script test tools share: a register with its
// extensions, the device value chosen or typed, and the table of the words a
// send script's value gives.
namespace LuaTestSupport {

inline MyModBusModel luaReg(unsigned int address, const QString& name,
                            MyModbusRegItem::EnumModbusRegType type = MyModbusRegItem::ModbusRegTypeHolding,
                            MyModbusLuaEnums::RegisterAccess access = MyModbusLuaEnums::RegisterAccessNormal,
                            MyModbusLuaEnums::DataFormat format = MyModbusLuaEnums::DataFormat16Bits,
                            int extensions = 0)
{
    MyModBusModel model(address, name, type, access, QStringLiteral("about %1").arg(name), 1 + extensions, format);
    for (int k = 1; k <= extensions; ++k)
        model.addExtension(MyModBusModel(address + k, QStringLiteral("%1ext%2").arg(name).arg(k),
                                         MyModbusRegItem::ModbusRegTypeExtension, access, QString(), k, format));
    return model;
}

// Whether a test run of the dialog is going on: its engine, a child of the
// dialog, waits for the script runner.
inline bool testRunning(const QObject* dialog)
{
    for (const MyLuaEngine* engine : dialog->findChildren<MyLuaEngine*>()) {
        if (engine->isRunning())
            return true;
    }
    return false;
}

// Waits until the dialog's test run has ended and shown its result; false
// when it still runs after timeoutMs.
inline bool waitForTestRun(const QObject* dialog, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (testRunning(dialog)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}

// Picks the item of that text, else types the text into the emptied box.
inline void chooseOrType(QComboBox* box, const QString& text)
{
    if (box->findText(text) >= 0) {
        box->setCurrentIndex(box->findText(text));
        return;
    }
    box->setEditText(QString());
    QTest::keyClicks(box, text);
}

// Columns format, extensions, returned and result (lines without the last
// line break) for a holding register mb_a at 1.
inline void addSendWordRows()
{
    using Enums = MyModbusLuaEnums;
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("extensions");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("result");
    QTest::newRow("16 bits -1") << int(Enums::DataFormat16Bits) << 0 << "-1"
                                << "mb_a [H0001] = 0xffff (65535 | -1)";
    QTest::newRow("16 bits -5") << int(Enums::DataFormat16Bits) << 0 << "-5"
                                << "mb_a [H0001] = 0xfffb (65531 | -5)";
    QTest::newRow("16 bits 42") << int(Enums::DataFormat16Bits) << 0 << "42"
                                << "mb_a [H0001] = 0x002a (42)";
    QTest::newRow("bit") << int(Enums::DataFormatBit) << 0 << "1"
                         << "mb_a [H0001] = 0x0001";
    QTest::newRow("4321") << int(Enums::DataFormat32Bits4321) << 1 << "70000"
                          << "mb_a [H0001] = 0x0001 (70000)\nmb_aext1 [E0002] = 0x1170";
    QTest::newRow("4321 negative") << int(Enums::DataFormat32Bits4321) << 1 << "-2"
                                   << "mb_a [H0001] = 0xffff (4294967294 | -2)\nmb_aext1 [E0002] = 0xfffe";
    QTest::newRow("2143") << int(Enums::DataFormat32Bits2143) << 1 << "70000"
                          << "mb_a [H0001] = 0x1170 (70000)\nmb_aext1 [E0002] = 0x0001";
    QTest::newRow("float") << int(Enums::DataFormat32BitsFloatIeee) << 1 << "21.5"
                           << "mb_a [H0001] = 0x41ac (21.5)\nmb_aext1 [E0002] = 0x0000";
    QTest::newRow("raw") << int(Enums::DataFormatRaw) << 0 << "1"
                         << "";
    QTest::newRow("more values than registers") << int(Enums::DataFormat16Bits) << 0 << "1, 2"
                                                << "mb_a [H0001] = 0x0001 (1)";
}

} // namespace LuaTestSupport

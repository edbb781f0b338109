#pragma once

#include "core/scripting/myluaengine.h"
#include "core/scripting/mymodbusluaenums.h"
#include "core/scripting/mymodbusmodel.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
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
// when it still runs after timeoutMs (60 s scaled to the build's speed, which
// only a hang reaches: how soon a run ends is checked against its limit).
inline bool waitForTestRun(const QObject* dialog, int timeoutMs = -1)
{
    if (timeoutMs < 0)
        timeoutMs = TestMain::scaledMs(60000);
    QElapsedTimer clock;
    clock.start();
    while (testRunning(dialog)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}

// The script runner of the dialog's running test, 0 when none runs.
inline qint64 runnerPid(const QObject* dialog)
{
    for (const MyLuaEngine* engine : dialog->findChildren<MyLuaEngine*>()) {
        const QProcess* process = engine->findChild<QProcess*>();
        if (engine->isRunning() && process)
            return process->processId();
    }
    return 0;
}

inline bool processGone(qint64 pid)
{
    return !QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The hostile rows that a limit ends run through the Test buttons with this
// one: 1 s, times the build's slowness.
inline int hostileLimitMs()
{
    return TestMain::scaledMs(1000);
}

// Columns body (the script after its argument line), code (the engine's
// error), text (a pattern of the engine's error text) and limitMs (the run's
// time limit): scripts that ran far past their limit inside C, or took the
// program down, with a 1 s limit; the one that must end by its results has a
// limit no busy machine reaches.
inline void addHostileRows()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limitMs");
    const QString limit = QStringLiteral("Script failed to run : (The script did not end within %1 s\\.|Script exceeded "
                                         "its (time limit of %2 ms|budget of \\d+ instructions|memory limit of "
                                         "\\d+ bytes))")
                              .arg(hostileLimitMs() / 1000)
                              .arg(hostileLimitMs());
    const int fails = MyLuaEngine::RunFails;
    QTest::newRow("load reading collectgarbage") << "return load(collectgarbage)" << fails << limit << hostileLimitMs();
    QTest::newRow("gsub calling collectgarbage over a heap")
        << "local heap = {} for i = 1, 200000 do heap[i] = {} end\n"
           "return string.gsub((\"collect\"):rep(20000), \"collect\", collectgarbage)"
        << fails << limit << hostileLimitMs();
    QTest::newRow("os.date of a long format in a loop")
        << "local f = (\"%c\"):rep(500000) while true do os.date(f) end" << fails << limit << hostileLimitMs();
    QTest::newRow("300 results")
        << "local s = (\"x\"):rep(2e7)\n"
           "local function many(n, ...) if n == 0 then return ... end return many(n - 1, s, ...) end\n"
           "return many(300)"
        << int(MyLuaEngine::BadReturnValues) << "The script returned 300 values, more than the limit of 256"
        << TestMain::scaledMs(60000);
}

// The log line of a failed run whose error text matches text.
inline QRegularExpression hostileLogLine(int code, const QString& text)
{
    if (code == MyLuaEngine::RunFails)
        return QRegularExpression(QStringLiteral("^Script failed due to error : ") + text + QLatin1Char('$'));
    return QRegularExpression(QLatin1Char('^') + text + QLatin1Char('$'));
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

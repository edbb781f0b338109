#include "core/scripting/mymodbusluascript.h"
#include "support/testmain.h"

#include <QRandomGenerator>
#include <QtTest>

namespace tstmymodbusluascript {

using Access = MyModbusLuaEnums::RegisterAccess;
using Reg = MyModbusRegItem;

MyModBusModel scriptReg(const QString& name, Reg::EnumModbusRegType type = Reg::ModbusRegTypeHolding,
                        Access access = MyModbusLuaEnums::RegisterAccessNormal)
{
    return MyModBusModel(10, name, type, access, QString(), 1, MyModbusLuaEnums::DataFormat16Bits);
}

// "name:type:access" per register, type and access as numbers.
QList<MyModBusModel> scriptRegs(const QStringList& rows)
{
    QList<MyModBusModel> regs;
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char(':'));
        regs.append(scriptReg(parts.at(0), Reg::EnumModbusRegType(parts.at(1).toInt()), Access(parts.at(2).toInt())));
    }
    return regs;
}

} // namespace tstmymodbusluascript

using namespace tstmymodbusluascript;
namespace Script = MyModbusLuaScript;

class TstMyModbusLuaScript : public QObject
{
    Q_OBJECT

private slots:
    void parseUserScript_data();
    void parseUserScript();
    void storedScriptReadsBack();
    void readableAndWritable_data();
    void readableAndWritable();
    void generatedOutputHelp_data();
    void generatedOutputHelp();
    void mandatoryTip_data();
    void mandatoryTip();
    void acceptSteps_data();
    void acceptSteps();
};

void TstMyModbusLuaScript::parseUserScript_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("userPart");
    QTest::addColumn<bool>("rewritten");

    QTest::newRow("declarations and a line") << "--VESKO\nlocal mb_a = ...\nreturn mb_a * 2" << true
                                             << "return mb_a * 2" << false;
    QTest::newRow("constants before the arguments")
        << "--VESKO\nlocal ZV_ERROR = -1\nlocal ZV_OFF = 0\nlocal mb_a, mb_b = ...\nreturn mb_a" << true
        << "return mb_a" << false;
    QTest::newRow("the user's own local lines")
        << "--VESKO\nlocal mb_a = ...\nlocal factor = 10\nlocal offset = 2\nreturn mb_a * factor + offset" << true
        << "local factor = 10\nlocal offset = 2\nreturn mb_a * factor + offset" << false;
    QTest::newRow("no declarations") << "--VESKO\nreturn 1" << true << "return 1" << true;
    QTest::newRow("local lines without an argument line") << "--VESKO\nlocal x = 1\nreturn x" << true
                                                          << "local x = 1\nreturn x" << true;
    QTest::newRow("header alone") << "--VESKO" << true << "" << true;
    QTest::newRow("header and declarations only") << "--VESKO\nlocal mb_a = ..." << true << "" << false;
    // Any line end: the declarations are found, the user's lines come back with LF.
    QTest::newRow("CR LF") << "--VESKO\r\nlocal mb_a = ...\r\nx = 1\r\nreturn x" << true << "x = 1\nreturn x"
                           << false;
    QTest::newRow("CR LF, constants and the user's locals")
        << "--VESKO\r\nlocal ZV_OFF = 0\r\nlocal mb_a, mb_b = ...\r\nlocal k = 2\r\n\r\nreturn mb_a * k" << true
        << "local k = 2\n\nreturn mb_a * k" << false;
    QTest::newRow("mixed line ends") << "--VESKO\r\nlocal mb_a = ...\nx = 1\r\nreturn x\n" << true
                                     << "x = 1\nreturn x\n" << false;
    QTest::newRow("lone CR") << "--VESKO\rlocal mb_a = ...\rreturn 1" << true << "return 1" << false;
    QTest::newRow("CR LF without declarations") << "--VESKO\r\nreturn 1\r\n" << true << "return 1\n" << true;
    QTest::newRow("CR LF, header and declarations only") << "--VESKO\r\nlocal mb_a = ...\r\n" << true << ""
                                                         << false;
    QTest::newRow("header inside the first line") << "x--VESKO\nlocal mb_a = ...\nreturn 1" << true << "return 1"
                                                  << false;
    QTest::newRow("another comment first") << "-- my script\nlocal mb_a = ...\nreturn 1" << false << "" << false;
    QTest::newRow("lower-case header") << "--vesko\nreturn 1" << false << "" << false;
    QTest::newRow("empty") << "" << false << "" << false;
    QTest::newRow("indented local") << "--VESKO\n  local mb_a = ...\nreturn 1" << true
                                    << "  local mb_a = ...\nreturn 1" << true;
}

void TstMyModbusLuaScript::parseUserScript()
{
    QFETCH(QString, script);
    QFETCH(bool, ok);
    QFETCH(QString, userPart);
    QFETCH(bool, rewritten);
    const Script::UserPart part = Script::parseUserScript(script);
    QCOMPARE(part.ok, ok);
    QCOMPARE(part.text, userPart);
    QCOMPARE(part.rewritten, rewritten);
}

void TstMyModbusLuaScript::storedScriptReadsBack()
{
    const QString constants = QStringLiteral("local ZV_ERROR = -1\nlocal ZV_OFF = 0\n");
    const QList<MyModBusModel> regs{scriptReg("mb_a"), scriptReg("mb_b")};
    const QString input
        = Script::fullScript(Script::inputArgs(constants, regs), QStringLiteral("local k = 2\nreturn mb_a * k"));
    QCOMPARE(input, QStringLiteral("--VESKO\nlocal ZV_ERROR = -1\nlocal ZV_OFF = 0\nlocal mb_a, mb_b = ...\n"
                                   "local k = 2\nreturn mb_a * k"));
    QCOMPARE(Script::parseUserScript(input).text, QStringLiteral("local k = 2\nreturn mb_a * k"));

    const QString output = Script::fullScript(Script::outputArgs(QString(), "zv_fanspeed"), "return zv_fanspeed");
    QCOMPARE(output, QStringLiteral("--VESKO\nlocal zv_fanspeed = ...\nreturn zv_fanspeed"));
    QCOMPARE(Script::parseUserScript(output).text, QStringLiteral("return zv_fanspeed"));
    QVERIFY(!Script::parseUserScript(output).rewritten);

    // An empty user part is stored as no script at all, not as a header.
    QCOMPARE(Script::fullScript(Script::outputArgs(constants, "zv_x"), QString()), QString());
    QCOMPARE(Script::inputArgs(QString(), {}), QStringLiteral("local  = ..."));
}

void TstMyModbusLuaScript::readableAndWritable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("writable");

    const int rw = MyModbusLuaEnums::RegisterAccessNormal;
    const int ro = MyModbusLuaEnums::RegisterAccessReadOnly;
    const int wo = MyModbusLuaEnums::RegisterAccessWriteOnly;
    QTest::newRow("holding read/write") << int(Reg::ModbusRegTypeHolding) << rw << true << true;
    QTest::newRow("holding read-only") << int(Reg::ModbusRegTypeHolding) << ro << true << false;
    QTest::newRow("holding write-only") << int(Reg::ModbusRegTypeHolding) << wo << false << true;
    QTest::newRow("coil read/write") << int(Reg::ModbusRegTypeCoil) << rw << true << true;
    QTest::newRow("coil write-only") << int(Reg::ModbusRegTypeCoil) << wo << false << true;
    QTest::newRow("input register") << int(Reg::ModbusRegTypeInput) << ro << true << false;
    // The type decides what may be written, whatever the access says.
    QTest::newRow("input register read/write") << int(Reg::ModbusRegTypeInput) << rw << true << false;
    QTest::newRow("discrete input") << int(Reg::ModbusRegTypeDiscreteInput) << ro << true << false;
    QTest::newRow("extension") << int(Reg::ModbusRegTypeExtension) << rw << true << false;
}

void TstMyModbusLuaScript::readableAndWritable()
{
    QFETCH(int, type);
    QFETCH(int, access);
    QFETCH(bool, readable);
    QFETCH(bool, writable);
    const MyModBusModel reg = scriptReg("mb_a", Reg::EnumModbusRegType(type), Access(access));
    QCOMPARE(Script::isReadable(reg), readable);
    QCOMPARE(Script::isWritable(reg), writable);
    const QList<MyModBusModel> regs{
        scriptReg("mb_ro", Reg::ModbusRegTypeInput, MyModbusLuaEnums::RegisterAccessReadOnly), reg};
    QCOMPARE(Script::hasReadable(regs), true);
    QCOMPARE(Script::hasWritable(regs), writable);
    QCOMPARE(Script::hasWritable({}), false);
    QCOMPARE(Script::hasReadable({}), false);
}

void TstMyModbusLuaScript::generatedOutputHelp_data()
{
    QTest::addColumn<QStringList>("regs");
    QTest::addColumn<QStringList>("lines"); // the first three lines

    QTest::newRow("holding and coil") << QStringList{"mb_a:1:0", "mb_b:3:0"}
                                      << QStringList{"Return values to be written to <mb_a> and <mb_b> ModBus "
                                                     "register(s).",
                                                     "i.e.: return <mb_a>, <mb_b>", "e.g.: return #, 0"};
    QTest::newRow("only the writable") << QStringList{"mb_a:2:1", "mb_b:1:0"}
                                       << QStringList{"Return values to be written to <mb_b> ModBus register(s).",
                                                      "i.e.: return <mb_b>", "e.g.: return #"};
    QTest::newRow("three") << QStringList{"mb_a:1:0", "mb_b:1:2", "mb_c:3:2"}
                           << QStringList{"Return values to be written to <mb_a>, <mb_b> and <mb_c> ModBus "
                                          "register(s).",
                                          "i.e.: return <mb_a>, <mb_b>, <mb_c>", "e.g.: return #, #, 0"};
    QTest::newRow("none writable") << QStringList{"mb_a:1:1", "mb_b:4:1"} << QStringList();
}

void TstMyModbusLuaScript::generatedOutputHelp()
{
    QFETCH(QStringList, regs);
    QFETCH(QStringList, lines);
    QRandomGenerator random(42);
    const QString help = Script::generatedOutputHelp(scriptRegs(regs), random);
    if (lines.isEmpty()) {
        QCOMPARE(help, QString());
        return;
    }
    QVERIFY(help.endsWith(QStringLiteral("\n\nWarning : values must be returned in the same order than the list of "
                                         "the ModBus registers !")));
    // Each holding register's example is the next draw from 0 to 9.
    QRandomGenerator same(42);
    QString examples = lines.at(2);
    while (examples.contains(QLatin1Char('#')))
        examples.replace(examples.indexOf(QLatin1Char('#')), 1, QString::number(same.bounded(10)));
    QCOMPARE(help.split(QLatin1Char('\n')).mid(0, 3), (QStringList{lines.at(0), lines.at(1), examples}));
}

void TstMyModbusLuaScript::mandatoryTip_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<bool>("hasRegisters");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("tip");

    QTest::newRow("not mandatory, no register") << true << false << false << "" << "";
    QTest::newRow("not mandatory, empty") << false << false << true << "" << "";
    QTest::newRow("output without writable registers")
        << true << true << false << "return 1"
        << "Please add writable ModBus registers and fill this mandatory Lua script!";
    QTest::newRow("input without readable registers")
        << false << true << false << "" << "Please add readable ModBus registers and fill this mandatory Lua script!";
    QTest::newRow("mandatory and empty") << false << true << true << "" << "Please fill this mandatory Lua script!";
    QTest::newRow("mandatory and blank") << true << true << true << " \n\t" << "Please fill this mandatory Lua script!";
    QTest::newRow("mandatory and filled") << true << true << true << "return 1" << "";
}

void TstMyModbusLuaScript::mandatoryTip()
{
    QFETCH(bool, output);
    QFETCH(bool, mandatory);
    QFETCH(bool, hasRegisters);
    QFETCH(QString, script);
    QFETCH(QString, tip);
    QCOMPARE(Script::mandatoryTip(output, mandatory, hasRegisters, script), tip);
}

void TstMyModbusLuaScript::acceptSteps_data()
{
    QTest::addColumn<QStringList>("regs");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("inMandatory");
    QTest::addColumn<bool>("outMandatory");
    QTest::addColumn<QStringList>("steps"); // kind:text

    const QStringList both{"mb_a:1:0"};
    const QString in = QStringLiteral("Data read from ModBus");
    const QString out = QStringLiteral("Data sent to ModBus");
    QTest::newRow("nothing missing") << both << "return mb_a" << "return 1" << "" << true << true << QStringList();
    QTest::newRow("nothing mandatory, nothing written") << both << "" << "" << "" << false << false << QStringList();
    QTest::newRow("help to review") << both << "return mb_a" << "return 1"
                                    << Script::reviewMarker() + QStringLiteral("return it") << true << true
                                    << QStringList{"0:The help about values to be returned by the Lua script has "
                                                   "changed and needs a review!"};
    QTest::newRow("marker not at the start") << both << "x" << "x" << QStringLiteral("see ") + Script::reviewMarker()
                                             << false << false << QStringList();
    QTest::newRow("both mandatory and empty")
        << both << "" << "" << "" << true << true
        << QStringList{"2:The '" + in + "' script is mandatory and must be filled!",
                       "2:The '" + out + "' script is mandatory and must be filled!"};
    QTest::newRow("no writable register")
        << QStringList{"mb_a:2:1"} << "return mb_a" << "" << "" << false << true
        << QStringList{"2:The '" + out + "' script is mandatory but no writable ModBus register has been defined! "
                                         "Add a writable ModBus register."};
    QTest::newRow("no readable register")
        << QStringList{"mb_a:3:2"} << "" << "return 1" << "" << true << false
        << QStringList{"2:The '" + in + "' script is mandatory but no readable ModBus register has been defined! "
                                        "Add a readable ModBus register."};
    QTest::newRow("scripts without registers")
        << QStringList() << "return 1" << "" << "" << false << false
        << QStringList{"1:No ModBus register declared while at least one script is not empty. Please, reset all "
                       "scripts or add a ModBus register."};
    QTest::newRow("no register while mandatory")
        << QStringList() << "" << "" << "" << true << false
        << QStringList{"2:The '" + in + "' script is mandatory but no readable ModBus register has been defined! "
                                        "Add a readable ModBus register.",
                       "2:You need to configure at least one ModBus device to be able to save your script!"};
    QTest::newRow("no register, nothing mandatory") << QStringList() << "" << "" << "" << false << false
                                                    << QStringList();
}

void TstMyModbusLuaScript::acceptSteps()
{
    QFETCH(QStringList, regs);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, help);
    QFETCH(bool, inMandatory);
    QFETCH(bool, outMandatory);
    QFETCH(QStringList, steps);
    Script::AcceptState state;
    state.registers = scriptRegs(regs);
    state.inputScript = input;
    state.outputScript = output;
    state.outputHelpText = help;
    state.inMandatory = inMandatory;
    state.outMandatory = outMandatory;
    state.inputName = QStringLiteral("Data read from ModBus");
    state.outputName = QStringLiteral("Data sent to ModBus");
    QStringList got;
    for (const Script::AcceptStep& step : Script::acceptSteps(state))
        got.append(QStringLiteral("%1:%2").arg(int(step.kind)).arg(step.text));
    QCOMPARE(got, steps);
}

AMBERVAULT_TEST_APPLESS(TstMyModbusLuaScript)
#include "tst_mymodbusluascript.moc"

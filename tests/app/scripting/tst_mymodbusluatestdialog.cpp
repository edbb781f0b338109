#include "app/scripting/mymodbusluatestdialog.h"

#include "core/scripting/mymodbusluaenums.h"
#include "gui/widgets/myintegervalidatorlineedit.h"
#include "luatestsupport.h"
#include "support/testluaoutput.h"
#include "core/scripting/myluaengine.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace TstMyModBusLuaTestDialog {

using Reg = MyModbusRegItem;
using Enums = MyModbusLuaEnums;

using LuaTestSupport::luaReg;

using ConstantsTd = QMap<int, QString>;
const QString ReadHead = QStringLiteral("--VESKO\nlocal mb_a = ...\n");
const QString SendHead = QStringLiteral("--VESKO\nlocal zv_x = ...\n");

struct RigTd
{
    QMap<int, QString> constants;
    QList<MyModBusModel> regs;
    TestUserQuestion answers;
    std::unique_ptr<MyModBusLuaTestDialog> dialog;

    RigTd(QList<MyModBusModel> registers, const QString& readScript, const QString& sendScript, bool send,
          QMap<int, QString> kindConstants = {})
        : constants(kindConstants)
        , regs(registers)
    {
        answers.install();
        dialog = std::make_unique<MyModBusLuaTestDialog>("zv_x", "help of x", regs, readScript, sendScript, send,
                                                         constants, nullptr);
        dialog->show();
    }
    template <typename T> T* child(const char* name)
    {
        auto* found = dialog->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    QRadioButton* read() { return child<QRadioButton>("radioButtonInput"); }
    QRadioButton* send() { return child<QRadioButton>("radioButtonOutput"); }
    QPushButton* test() { return child<QPushButton>("testButton"); }
    QComboBox* value() { return child<QComboBox>("registerValueInput"); }
    QString result() { return child<QPlainTextEdit>("plainTextEdit")->toPlainText(); }
    QList<MyIntegerValidatorLineEdit*> fields() { return dialog->findChildren<MyIntegerValidatorLineEdit*>(); }
    QStringList rowLabels()
    {
        QStringList texts;
        auto* layout = child<QFormLayout>("inputLayout");
        for (int row = 0; row < layout->rowCount(); ++row) {
            for (auto role : {QFormLayout::LabelRole, QFormLayout::SpanningRole}) {
                QLayoutItem* item = layout->itemAt(row, role);
                if (item && qobject_cast<QLabel*>(item->widget()))
                    texts << qobject_cast<QLabel*>(item->widget())->text();
            }
        }
        return texts;
    }
};

} // namespace TstMyModBusLuaTestDialog

using namespace TstMyModBusLuaTestDialog;

class TestMyModBusLuaTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void directions_data();
    void directions();
    void noRegister();
    void rowsAndValidity();
    void readArguments_data();
    void readArguments();
    void sendValue_data();
    void sendValue();
    void sendWords_data();
    void sendWords();
    void scriptErrorOpensErrorDialog();
    void runEndsWithinLimit();
    void hostileScriptEnds_data();
    void hostileScriptEnds();
    void runEndedByPressOrClose();
    void scriptOutputAndTexts_data();
    void scriptOutputAndTexts();
    void runnerMissingIsNamed();
};

void TestMyModBusLuaTestDialog::form()
{
    RigTd rig({luaReg(1, "mb_a")}, ReadHead + "return mb_a", SendHead + "return zv_x", true, {{2, "AUTO"}, {0, "OFF"}});
    QCOMPARE(rig.dialog->objectName(), QStringLiteral("MyModBusLuaTestDialog"));
    QCOMPARE(rig.dialog->windowTitle(), QStringLiteral("Lua script tester"));
    QCOMPARE(rig.child<QTabWidget>("inputGroupBox")->count(), 1);
    QCOMPARE(rig.child<QLabel>("registerNameLabel")->text(), QStringLiteral("zv_x"));
    QCOMPARE(rig.child<QLabel>("registerNameLabel")->toolTip(), QStringLiteral("help of x"));
    QCOMPARE(rig.value()->count(), 2);
    QCOMPARE(rig.value()->itemText(0), QStringLiteral("OFF(0)"));
    QCOMPARE(rig.value()->itemText(1), QStringLiteral("AUTO(2)"));
    QCOMPARE(rig.value()->itemData(1), QVariant(2));
    QVERIFY(rig.test()->isDefault());
    QCOMPARE(rig.dialog->minimumSize(), rig.dialog->maximumSize());
    QVERIFY(rig.send()->isChecked());
    QCOMPARE(rig.child<QPlainTextEdit>("plainTextEdit")->toolTip(), QString());
    rig.read()->click();
    QCOMPARE(rig.child<QPlainTextEdit>("plainTextEdit")->toolTip(), QStringLiteral("help of x"));
    QVERIFY(rig.child<QWidget>("inputGroupBox")->isVisible());
    QVERIFY(!rig.child<QWidget>("outputGroupBox")->isVisible());
}

void TestMyModBusLuaTestDialog::directions_data()
{
    QTest::addColumn<QList<MyModBusModel>>("regs");
    QTest::addColumn<QString>("readScript");
    QTest::addColumn<QString>("sendScript");
    QTest::addColumn<bool>("readEnabled");
    QTest::addColumn<bool>("sendEnabled");
    const QString r = ReadHead + "return 1";
    const QString s = SendHead + "return 1";
    QTest::newRow("read-write") << QList<MyModBusModel>{luaReg(1, "mb_a")} << r << s << true << true;
    QTest::newRow("read-only") << QList<MyModBusModel>{luaReg(1, "mb_a", Reg::ModbusRegTypeHolding,
                                                              Enums::RegisterAccessReadOnly)}
                               << r << s << true << false;
    QTest::newRow("input register") << QList<MyModBusModel>{luaReg(1, "mb_a", Reg::ModbusRegTypeInput)} << r << s
                                    << true << false;
    QTest::newRow("write-only") << QList<MyModBusModel>{luaReg(1, "mb_a", Reg::ModbusRegTypeCoil,
                                                               Enums::RegisterAccessWriteOnly)}
                                << r << s << false << true;
    QTest::newRow("no send script") << QList<MyModBusModel>{luaReg(1, "mb_a")} << r << "" << true << false;
    QTest::newRow("no read script") << QList<MyModBusModel>{luaReg(1, "mb_a")} << "" << s << false << true;
}

void TestMyModBusLuaTestDialog::directions()
{
    QFETCH(QList<MyModBusModel>, regs);
    QFETCH(QString, readScript);
    QFETCH(QString, sendScript);
    QFETCH(bool, readEnabled);
    QFETCH(bool, sendEnabled);
    for (bool send : {true, false}) {
        RigTd rig(regs, readScript, sendScript, send);
        QCOMPARE(rig.read()->isEnabled(), readEnabled);
        QCOMPARE(rig.send()->isEnabled(), sendEnabled);
        // The caller's direction is checked all the same.
        QCOMPARE(rig.send()->isChecked(), send);
        QCOMPARE(rig.read()->isChecked(), !send);
    }
}

void TestMyModBusLuaTestDialog::noRegister()
{
    RigTd rig({}, ReadHead + "return 1", SendHead + "return 1", false);
    QCOMPARE(rig.rowLabels(), QStringList{"No ModBus device configured"});
    QVERIFY(rig.read()->isEnabled());
    QVERIFY(rig.send()->isEnabled());
    QVERIFY(!rig.test()->isEnabled());
}

void TestMyModBusLuaTestDialog::rowsAndValidity()
{
    RigTd rig(
        {luaReg(0x10, "mb_p", Reg::ModbusRegTypeHolding, Enums::RegisterAccessNormal, Enums::DataFormat32Bits4321, 1),
         luaReg(3, "")},
        ReadHead + "return 1", SendHead + "return 1", false);
    QCOMPARE(rig.rowLabels(), (QStringList{"mb_p [H0016]", "mb_pext1 [E0017]"}));
    const auto fields = rig.fields();
    QCOMPARE(fields.size(), 2);
    QCOMPARE(fields.at(1)->property("extIdx"), QVariant(1));
    QTest::keyClicks(fields.at(0), "1");
    // The extension value is missing: no test.
    QVERIFY(!rig.test()->isEnabled());
    QTest::keyClicks(fields.at(1), "0x10");
    QVERIFY(rig.test()->isEnabled());
}

void TestMyModBusLuaTestDialog::readArguments_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result");
    QTest::newRow("16 bits") << int(Enums::DataFormat16Bits) << QStringList{"42"} << "return mb_a"
                             << "42\n";
    QTest::newRow("constant") << int(Enums::DataFormat16Bits) << QStringList{"2"} << "return mb_a"
                              << "AUTO(2)\n";
    QTest::newRow("4321") << int(Enums::DataFormat32Bits4321) << QStringList{"1", "0x86A0"} << "return mb_a"
                          << "100000\n";
    QTest::newRow("float") << int(Enums::DataFormat32BitsFloatIeee) << QStringList{"0x41AC", "0"} << "return mb_a"
                           << "21.5\n";
    QTest::newRow("raw") << int(Enums::DataFormatRaw) << QStringList{"0x4241", "0x0043"} << "return #mb_a"
                         << "3\n";
    QTest::newRow("failing script") << int(Enums::DataFormat16Bits) << QStringList{"1"} << "return nil + 1"
                                    << "Lua script does not run properly!";
}

void TestMyModBusLuaTestDialog::readArguments()
{
    QFETCH(int, format);
    QFETCH(QStringList, words);
    QFETCH(QString, script);
    QFETCH(QString, result);
    RigTd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessNormal, Enums::DataFormat(format),
                      words.size() - 1)},
              ReadHead + script, QString(), false, {{2, "AUTO"}});
    rig.answers.setDriver("MyModbusLuaErrorDialog", [](QObject*) { return 1; });
    const auto fields = rig.fields();
    for (int i = 0; i < words.size(); ++i)
        QTest::keyClicks(fields.at(i), words.at(i));
    if (result.startsWith("Lua script"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QCOMPARE(rig.result(), result);
}

void TestMyModBusLuaTestDialog::sendValue_data()
{
    QTest::addColumn<ConstantsTd>("constants");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("doubled");
    const ConstantsTd some{{2, "AUTO"}, {0, "OFF"}};
    QTest::newRow("item text") << some << "AUTO(2)" << 4;
    QTest::newRow("hex with items") << some << "0x1F" << 62;
    QTest::newRow("decimal with items") << some << "2.5" << 0;
    QTest::newRow("decimal, no items") << ConstantsTd() << "2.5" << 5;
    QTest::newRow("integer, no items") << ConstantsTd() << "3" << 6;
    QTest::newRow("3.0, no items") << ConstantsTd() << "3.0" << 6;
    QTest::newRow("hex, no items") << ConstantsTd() << "0x10" << 32;
    QTest::newRow("text, no items") << ConstantsTd() << "abc" << 0;
}

void TestMyModBusLuaTestDialog::sendValue()
{
    QFETCH(ConstantsTd, constants);
    QFETCH(QString, typed);
    QFETCH(int, doubled);
    RigTd rig({luaReg(1, "mb_a")}, QString(), SendHead + "return zv_x * 2", true, constants);
    LuaTestSupport::chooseOrType(rig.value(), typed);
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QCOMPARE(rig.result(),
             QStringLiteral("mb_a [H0001] = 0x%1 (%2)\n").arg(doubled, 4, 16, QLatin1Char('0')).arg(doubled));
}

void TestMyModBusLuaTestDialog::sendWords_data()
{
    LuaTestSupport::addSendWordRows();
}

void TestMyModBusLuaTestDialog::sendWords()
{
    QFETCH(int, format);
    QFETCH(int, extensions);
    QFETCH(QString, returned);
    QFETCH(QString, result);
    RigTd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeHolding, Enums::RegisterAccessNormal, Enums::DataFormat(format),
                      extensions)},
              QString(), SendHead + "return " + returned, true);
    QVERIFY(!rig.test()->isEnabled());
    QTest::keyClicks(rig.value(), "1");
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QCOMPARE(rig.result(), result.isEmpty() ? result : result + "\n");
}

void TestMyModBusLuaTestDialog::scriptErrorOpensErrorDialog()
{
    RigTd rig({luaReg(1, "mb_a")}, QString(), "return 1", true);
    QString shown;
    rig.answers.setDriver("MyModbusLuaErrorDialog", [&shown](QObject* dialog) {
        shown = dialog->findChild<QPlainTextEdit*>("errorPlainTextEdit")->toPlainText();
        return 1;
    });
    QTest::keyClicks(rig.value(), "1");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QCOMPARE(rig.answers.dialogsRun, QStringList{"MyModbusLuaErrorDialog"});
    QVERIFY(!shown.isEmpty());
    QCOMPARE(rig.result(), QStringLiteral("Lua script does not run properly!"));
}

// A script whose pattern backtracks for hours ends within the engine's limits.
void TestMyModBusLuaTestDialog::runEndsWithinLimit()
{
    RigTd rig({luaReg(1, "mb_a")}, QString(),
              SendHead + "return string.find((\"a\"):rep(3000), \".-.-.-.-b\")", true);
    QString shown;
    rig.answers.setDriver("MyModbusLuaErrorDialog", [&shown](QObject* dialog) {
        shown = dialog->findChild<QPlainTextEdit*>("errorPlainTextEdit")->toPlainText();
        return 1;
    });
    QTest::keyClicks(rig.value(), "1");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Script failed due to error : "));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QVERIFY2(clock.elapsed() < TestMain::pastDeadlineMs(MyLuaEngine::DefaultTimeLimitMs),
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(shown.contains(QRegularExpression("Script exceeded its (budget of \\d+ instructions|time limit of \\d+ ms)")),
             qPrintable(shown));
    QCOMPARE(rig.result(), QStringLiteral("Lua script does not run properly!"));
}

void TestMyModBusLuaTestDialog::hostileScriptEnds_data()
{
    LuaTestSupport::addHostileRows();
}

// Each row froze the window for tens of seconds, or ended the program.
void TestMyModBusLuaTestDialog::hostileScriptEnds()
{
    QFETCH(QString, body);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, limitMs);
    RigTd rig({luaReg(1, "mb_a")}, QString(), SendHead + body, true);
    rig.dialog->setTestTimeLimitMs(limitMs);
    QString shown;
    rig.answers.setDriver("MyModbusLuaErrorDialog", [&shown](QObject* dialog) {
        shown = dialog->findChild<QPlainTextEdit*>("errorPlainTextEdit")->toPlainText();
        return 1;
    });
    QTest::keyClicks(rig.value(), "1");
    QTest::ignoreMessage(QtWarningMsg, LuaTestSupport::hostileLogLine(code, text));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::testRunning(rig.dialog.get()));
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QVERIFY2(clock.elapsed() < TestMain::pastDeadlineMs(limitMs),
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(rig.answers.dialogsRun, QStringList{"MyModbusLuaErrorDialog"});
    QVERIFY2(QRegularExpression("^" + text + "$").match(shown).hasMatch(), qPrintable(shown));
    QCOMPARE(rig.result(), QStringLiteral("Lua script does not run properly!"));
}

// While a script runs (inside C for a minute) the window answers; a second
// press ends the runner and runs again, and closing the dialog ends it without
// a word.
void TestMyModBusLuaTestDialog::runEndedByPressOrClose()
{
    RigTd rig({luaReg(1, "mb_a")}, QString(), SendHead + "return load(collectgarbage)", true);
    rig.dialog->setTestTimeLimitMs(60000);
    QTest::keyClicks(rig.value(), "1");
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(LuaTestSupport::runnerPid(rig.dialog.get()) > 0, TestMain::scaledMs(5000));
    const qint64 first = LuaTestSupport::runnerPid(rig.dialog.get());
    QTest::keyClicks(rig.value(), "2");
    QCOMPARE(rig.value()->currentText(), QStringLiteral("12"));
    QVERIFY(LuaTestSupport::testRunning(rig.dialog.get()));

    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(LuaTestSupport::processGone(first), TestMain::scaledMs(5000));
    QTRY_VERIFY_WITH_TIMEOUT(LuaTestSupport::runnerPid(rig.dialog.get()) > 0, TestMain::scaledMs(5000));
    const qint64 second = LuaTestSupport::runnerPid(rig.dialog.get());
    QVERIFY(second != first);

    QTest::keyClick(rig.dialog.get(), Qt::Key_Escape);
    QVERIFY(!rig.dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(LuaTestSupport::processGone(second), TestMain::scaledMs(5000));
    QTest::qWait(50);
    QVERIFY(rig.answers.dialogsRun.isEmpty());
    QCOMPARE(rig.result(), QString());
}

void TestMyModBusLuaTestDialog::scriptOutputAndTexts_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("printed");
    const QByteArray forged = TestLuaOutput::forgedReply();
    QTest::newRow("print, then a value") << "print(\"mb_a is\", mb_a)\nreturn mb_a * 2" << "2\n" << QString()
                                         << QByteArray("mb_a is\t1.0\n");
    QTest::newRow("a reply printed, then an error")
        << TestLuaOutput::printThenFailBody(forged) << "Lua script does not run properly!"
        << TestLuaOutput::forgedRunError() << forged + '\n';
    QTest::newRow("text of 5000 bytes") << "return (\"x\"):rep(5000)" << QString(5000, QLatin1Char('x')) + '\n'
                                        << QString() << QByteArray();
    QTest::newRow("two-byte characters past 4096 bytes")
        << QStringLiteral("return (\"\u00e9\"):rep(3000)") << QString(3000, QChar(0xE9)) + '\n' << QString()
        << QByteArray();
    QTest::newRow("texts with markup") << "return \"a<b> & c\", \"<br>\"" << "a<b> & c\n<br>\n" << QString()
                                       << QByteArray();
    QTest::newRow("error with markup") << "error(\"a<b> & c\", 0)" << "Lua script does not run properly!"
                                       << "Script failed to run : a<b> & c" << QByteArray();
}

// What a script prints goes to the program's output and never changes the
// result; returned texts are shown whole. A printed line gave "Lua script
// does not run properly!", a printed reply was taken for a success, and texts
// were cut at 4096 bytes.
void TestMyModBusLuaTestDialog::scriptOutputAndTexts()
{
    QFETCH(QString, body);
    QFETCH(QString, result);
    QFETCH(QString, error);
    QFETCH(QByteArray, printed);
    RigTd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput)}, ReadHead + body, QString(), false);
    QStringList shown;
    rig.answers.setDriver("MyModbusLuaErrorDialog", [&shown](QObject* dialog) {
        shown << dialog->findChild<QPlainTextEdit*>("errorPlainTextEdit")->toPlainText();
        return 1;
    });
    QTest::keyClicks(rig.fields().first(), "1");
    if (!error.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Script failed due to error : " + error));
    TestLuaOutput::LogWatch log;
    TestLuaOutput::StdoutCapture output;
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    const bool ended = LuaTestSupport::waitForTestRun(rig.dialog.get());
    const QByteArray caught = output.finish();
    QVERIFY(ended);
    QCOMPARE(rig.result(), result);
    QCOMPARE(shown, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(caught, printed);
    QCOMPARE(log.of(QtCriticalMsg), QStringList());
}

// The program copied without its runner ran the build folder's runner; now
// the runner beside the program is the only one, and its absence is named.
void TestMyModBusLuaTestDialog::runnerMissingIsNamed()
{
    TestLuaOutput::NoBuildRunner noBuildRunner;
    RigTd rig({luaReg(1, "mb_a")}, QString(), SendHead + "return zv_x", true);
    QString shown;
    rig.answers.setDriver("MyModbusLuaErrorDialog", [&shown](QObject* dialog) {
        shown = dialog->findChild<QPlainTextEdit*>("errorPlainTextEdit")->toPlainText();
        return 1;
    });
    QTest::keyClicks(rig.value(), "1");
    const QString text
        = "Script failed to run : The script runner was not found: " + TestLuaOutput::runnerBesideProgram();
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Script failed due to error : " + text));
    QTest::mouseClick(rig.test(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QCOMPARE(shown, text);
    QCOMPARE(rig.result(), QStringLiteral("Lua script does not run properly!"));
}

AMBERVAULT_TEST_WIDGETS(TestMyModBusLuaTestDialog)
#include "tst_mymodbusluatestdialog.moc"

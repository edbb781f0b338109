/*
 * Drives the Lua script editor dialog through its widgets: a test builds it on a register list,
 * clicks and types, then compares what the widgets and getters show. RigEd keeps the dialog
 * together with the scripted answers to its questions, which have to be installed before the
 * dialog is built because its constructor can already open another dialog. A stored script is a
 * header line, generated declarations and the user's lines; the editor shows the last part and OK
 * puts the whole together again. A slot ending in _data fills the table for the slot of the same
 * name, which then runs once per row. Test runs happen in a separate runner process, so the result
 * pane is read after waitForTestRun.
 */
#include "app/scripting/mymodbusluaeditordialog.h"

#include "core/foundation/utils.h"
#include "core/scripting/mymodbusluaenums.h"
#include "gui/scripting/mymodbusluacodeeditor.h"
#include "gui/scripting/mymodbusluawidget.h"
#include "gui/widgets/myintegervalidatorlineedit.h"
#include "luatestsupport.h"
#include "support/testluaoutput.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace TstMyModBusLuaEditorDialog {

using Reg = MyModbusRegItem;
using Enums = MyModbusLuaEnums;
using Q = MyUserQuestion;

using LuaTestSupport::luaReg;

// The editor on one register kind, with a scripted answer installed.
struct RigEd
{
    // Members are destroyed in reverse order, so the constants, the two flags and the answers
    // outlive the dialog that was built with them. Keep dialog last.
    QMap<int, QString> constants;
    bool inMandatory;
    bool outMandatory;
    // Gives the scripted buttons in list order and records in asked what was asked. An empty list
    // suits tests in which no question may come up.
    TestUserQuestion answers;
    // Held by pointer because it can be built only after answers.install() has run, in the
    // constructor body and not in the initializer list.
    std::unique_ptr<MyModBusLuaEditorDialog> dialog;

    // Scripts and helps come in the order input, output, and so do the two mandatory flags. With
    // the defaults the dialog opens with empty scripts, no constants and nothing mandatory.
    RigEd(QList<MyModBusModel> regs, const QString& in = QString(), const QString& out = QString(),
          QMap<int, QString> kindConstants = {}, bool inMand = false, bool outMand = false,
          const QString& inHelp = QString(), const QString& outHelp = QString(), QList<Q::Button> scripted = {})
        : constants(kindConstants)
        , inMandatory(inMand)
        , outMandatory(outMand)
        , answers(scripted)
    {
        // Has to come before the dialog is created: an empty register list makes the dialog's
        // constructor run the register dialog at once, and a malformed stored script is reported
        // before the rig is ready.
        answers.install();
        dialog = std::make_unique<MyModBusLuaEditorDialog>(nullptr, QStringLiteral("zv_fanspeed"),
                                                           QStringLiteral("Fan speed"), 1, constants, regs, in, out,
                                                           inHelp, outHelp, inMandatory, outMandatory);
        // The constants go in twice, as a map through the constructor and here as the Lua text
        // made from them.
        dialog->setRegisterArgument(Utils::getLuaConstantScriptString(constants));
        dialog->show();
    }

    // Looks a widget up by type and object name. A renamed widget or a changed type ends the whole
    // program through qFatal with the name in the message, so callers use the result without a
    // null check.
    template <typename T> T* child(const char* name)
    {
        auto* found = dialog->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    QRadioButton* input() { return child<QRadioButton>("inputRadioButton"); }
    QRadioButton* output() { return child<QRadioButton>("outputRadioButton"); }
    MyModBusLuaCodeEditor* code() { return child<MyModBusLuaCodeEditor>("codeTextEdit"); }
    QString declarations() { return child<QPlainTextEdit>("teLuaConst")->toPlainText(); }
    QPlainTextEdit* help() { return child<QPlainTextEdit>("helpTextEdit"); }
    QPushButton* testButton() { return child<QPushButton>("testButton"); }
    // The pane's text without the line break that ends the last entry.
    QString result()
    {
        QString text = child<QPlainTextEdit>("peTestLuaRetStr")->toPlainText();
        // Only one line break is taken off: "a\n\n" becomes "a\n", so an unexpected empty line at
        // the end still shows in a comparison.
        if (text.endsWith('\n'))
            text.chop(1);
        return text;
    }
    // Needed where the formatting matters, such as the font weight in testOutputWords;
    // toPlainText() drops it.
    QString resultHtml() { return child<QPlainTextEdit>("peTestLuaRetStr")->document()->toHtml(); }
    // Sent as a mouse event, so a disabled button would not react, just as for a user.
    void ok() { QTest::mouseClick(child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton); }
    void cancel()
    {
        QTest::mouseClick(child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }
    // click() does nothing on a disabled button: picking a mode the registers forbid leaves the
    // other one selected.
    void pick(QRadioButton* button) { button->click(); }
    // One line is typed; several are pasted.
    void typeCode(const QString& text)
    {
        // The selection makes the new text replace the old. With an empty string nothing is typed
        // and the old code stays, so this helper cannot be used to clear the editor.
        code()->selectAll();
        if (text.contains('\n'))
            code()->insertPlainText(text);
        else
            QTest::keyClicks(code(), text);
    }
    // Finds the fields by type alone, in child order. The tests rely on that order being the order
    // of the register words. The list is a snapshot; ask again after the registers change.
    QList<MyIntegerValidatorLineEdit*> testFields() { return dialog->findChildren<MyIntegerValidatorLineEdit*>(); }
    // Collects the label texts of the test page from top to bottom. Rows without a label are
    // skipped, so an index in the result need not be the row number.
    QStringList testLabels()
    {
        QStringList texts;
        auto* layout = child<QFormLayout>("modbusRegTestLayout");
        for (int row = 0; row < layout->rowCount(); ++row) {
            // itemAt gives null when the row has nothing in that role. A label across both columns
            // sits in the spanning role, which is why that is tried second.
            QLayoutItem* item = layout->itemAt(row, QFormLayout::LabelRole);
            if (!item)
                item = layout->itemAt(row, QFormLayout::SpanningRole);
            // The item may hold a layout instead of a widget; widget() is then null and
            // qobject_cast passes the null on.
            if (item && qobject_cast<QLabel*>(item->widget()))
                texts << qobject_cast<QLabel*>(item->widget())->text();
        }
        return texts;
    }
    // Gives the question texts in the order asked. Title, icon and default button are read from
    // answers.asked directly.
    QStringList askedTexts()
    {
        QStringList texts;
        for (const Q::Question& question : answers.asked)
            texts << question.text;
        return texts;
    }
};

// First line of a stored script. It has no line break of its own, so the tests add "\n" or another
// line end after it.
const QString Header = QStringLiteral("--VESKO");
using ConstantsEd = QMap<int, QString>;

// Defines one register in the register definition dialog and closes it with OK.
TestUserQuestion::Driver addRegisterDriver(const QString& addressText, const QString& nameText,
                                           Reg::EnumModbusRegType type = Reg::ModbusRegTypeHolding)
{
    // Captures by value: the string parameters are references, often to temporaries that are gone
    // by the time the driver runs.
    return [=](QObject* object) {
        // Unchecked cast: the driver is registered under the name of the dialog class it serves
        // and must not be installed for an object that is no QDialog.
        auto* dialog = static_cast<QDialog*>(object);
        // A list already shown: start a new register first.
        if (dialog->findChild<QTreeWidget*>("treeWidgetRegister")->topLevelItemCount() > 0)
            QTest::mouseClick(dialog->findChild<QPushButton*>("pbNew"), Qt::LeftButton);
        auto* typeBox = dialog->findChild<QComboBox*>("cbRegType");
        auto* address = dialog->findChild<QLineEdit*>("addressLineEdit");
        auto* name = dialog->findChild<QLineEdit*>("nameLineEdit");
        // The type is looked up by its stored value, so the visible texts and their order do not
        // matter. For a type the box does not offer, findData gives -1 and the box ends up with no
        // selection.
        typeBox->setCurrentIndex(typeBox->findData(int(type)));
        // Both fields are emptied first, since typing would otherwise add to text already there.
        // Key clicks also pass through an input validator, which setText would not.
        address->clear();
        QTest::keyClicks(address, addressText);
        name->clear();
        QTest::keyClicks(name, nameText);
        // The save button takes the typed register into the list; OK then closes the dialog with
        // that list. In the other order the register would not have been saved when the dialog
        // closes.
        QTest::mouseClick(dialog->findChild<QPushButton*>("pbSave"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        // The dialog's own result becomes the answer of the run, so the editor sees the same
        // outcome as after a user's OK.
        return dialog->result();
    };
}

} // namespace TstMyModBusLuaEditorDialog

using namespace TstMyModBusLuaEditorDialog;

// QTestLib runs the private slots in the order declared here. Each test builds its own dialog, so
// none depends on what an earlier one left behind. A new table needs the exact name of its test
// plus _data, or the test runs without rows.
class TestMyModBusLuaEditorDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void loadsStoredScript_data();
    void loadsStoredScript();
    void constantsDeclaredInOrder();
    void generatedOutputHelp_data();
    void generatedOutputHelp();
    void userHelpNeverReplaced();
    void registersForceMode_data();
    void registersForceMode();
    void mandatoryMarks();
    void deleteRegisterThenOk();
    void storedLineEndsThenRegistersReordered_data();
    void storedLineEndsThenRegistersReordered();
    void editInputSwitchThenOk();
    void helpEditsSurviveOkButNotSwitch();
    void cancel_data();
    void cancel();
    void acceptMandatory_data();
    void acceptMandatory();
    void reviewMarkerRefusesAccept();
    void firstConfigurationAddsRegister();
    void firstConfigurationCancelledCloses();
    void testRows();
    void testInputArguments_data();
    void testInputArguments();
    void testOutputWords_data();
    void testOutputWords();
    void testKindValue_data();
    void testKindValue();
    void testKindValueMissing();
    void testCountAndConstants();
    void testErrorLocatesLine();
    void testRunEndsWithinLimit();
    void testRowsFollowRegisterEdits();
    void testHostileScriptEnds_data();
    void testHostileScriptEnds();
    void testRunEndedByPressOrClose();
    void testScriptOutputAndTexts_data();
    void testScriptOutputAndTexts();
    void testRunnerMissingIsNamed();
};

// Fixes the object name, the visible texts and the first state of the form, then follows the
// insert buttons, the default button and the line wrap box.
void TestMyModBusLuaEditorDialog::form()
{
    // A register that can be read and written leaves both modes open, and the dialog then starts
    // with the output script.
    RigEd rig({luaReg(1, "mb_a")});
    QCOMPARE(rig.dialog->objectName(), QStringLiteral("MyModbusLuaEditorDialog"));
    QCOMPARE(rig.dialog->windowTitle(), QStringLiteral("Lua script editor"));
    QCOMPARE(rig.output()->text(), QStringLiteral("Data sent to ModBus"));
    QCOMPARE(rig.input()->text(), QStringLiteral("Data read from ModBus"));
    QVERIFY(rig.output()->isChecked());
    auto* tabs = rig.child<QTabWidget>("tabWidget");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Registers"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Test"));
    QCOMPARE(rig.child<QPushButton>("pushButton")->text(), QStringLiteral("Insert at cursor position"));
    QCOMPARE(rig.child<QLabel>("registerName")->text(), QStringLiteral("zv_fanspeed"));
    // The output script gets the value of zv_fanspeed as its argument, the input script gets the
    // register values. That is why the same pane reads "local mb_a = ..." after the switch below.
    QCOMPARE(rig.declarations(), QStringLiteral("local zv_fanspeed = ..."));
    // The register row and the picker insert their names at the cursor.
    rig.child<QPushButton>("pushButton")->click();
    QCOMPARE(rig.code()->toPlainText(), QStringLiteral("zv_fanspeed"));
    // The input script is still empty, so the name inserted next stands alone and is not added to
    // the "zv_fanspeed" of the output script.
    rig.pick(rig.input());
    QCOMPARE(rig.declarations(), QStringLiteral("local mb_a = ..."));
    auto* row = rig.dialog->findChild<MyModBusLuaWidget*>();
    QVERIFY(row);
    // The row's signal is emitted directly. This covers the connection from row to editor, not the
    // button inside the row.
    emit row->insertModBusName(row->model());
    QCOMPARE(rig.code()->toPlainText(), QStringLiteral("mb_a"));
    // The test page makes its button the default one.
    tabs->setCurrentIndex(1);
    QVERIFY(rig.testButton()->isDefault());
    // Enter presses the default button: on the test page it runs the script, back on the first
    // page it has to mean OK again.
    tabs->setCurrentIndex(0);
    QVERIFY(rig.child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->isDefault());
    rig.child<QCheckBox>("cbLineWrap")->setChecked(true);
    QCOMPARE(rig.code()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// stored goes in, userPart must appear in the editor and readBack must come out after OK. modified
// tells whether opening alone already counts as a change, malformed whether the script is dropped
// with an error message.
void TestMyModBusLuaEditorDialog::loadsStoredScript_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("userPart");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("malformed");
    QTest::addColumn<QString>("readBack");
    // The first two lines are taken off when loading and generated again on OK, so this script
    // comes back unchanged.
    const QString normal = Header + "\nlocal mb_a = ...\nreturn mb_a * 2";
    QTest::newRow("normal") << normal << "return mb_a * 2" << false << false << normal;
    QTest::newRow("other comment first") << "-- hello\nlocal mb_a = ...\nreturn 1"
                                         << "" << true << true << "";
    // The user's line is kept. Since the declaration is missing, the full script differs from the
    // stored one: modified at once, and complete after OK.
    QTest::newRow("no declaration") << Header + "\nreturn 1"
                                    << "return 1" << true << false << Header + "\nlocal mb_a = ...\nreturn 1";
    QTest::newRow("header anywhere in line 1")
        << "x" + Header + "\nlocal mb_a = ...\nreturn 3"
        << "return 3" << false << false << Header + "\nlocal mb_a = ...\nreturn 3";
    // Any line end: the declaration is recognised, the script is not rewritten.
    QTest::newRow("CR LF") << Header + "\r\nlocal mb_a = ...\r\na = 1\r\nreturn a"
                           << "a = 1\nreturn a" << false << false << Header + "\nlocal mb_a = ...\na = 1\nreturn a";
    // The lone CR before "return a" counts as a line end too, so the editor shows two lines, and
    // the script read back has "\n" throughout.
    QTest::newRow("mixed line ends") << Header + "\r\nlocal mb_a = ...\na = 1\rreturn a"
                                     << "a = 1\nreturn a" << false << false
                                     << Header + "\nlocal mb_a = ...\na = 1\nreturn a";
    // The user's own "local" lines stay, after the declarations or without them.
    const QString userLocal = Header + "\nlocal mb_a = ...\nlocal factor = 10\nreturn mb_a * factor";
    // Stripping stops after the line that ends in "= ...", so "local factor = 10" below it stays
    // with the user.
    QTest::newRow("user local after the declarations")
        << userLocal << "local factor = 10\nreturn mb_a * factor" << false << false << userLocal;
    // Without a "= ..." line there is nothing to strip. Both locals stay user code and the
    // generated declaration goes in front of them.
    QTest::newRow("user local without declarations")
        << Header + "\nlocal factor = 10\nlocal limit = 3\nreturn factor" << "local factor = 10\nlocal limit = 3\nreturn factor"
        << true << false << Header + "\nlocal mb_a = ...\nlocal factor = 10\nlocal limit = 3\nreturn factor";
    // Everything down to the argument line is replaced by what the dialog now generates. It has no
    // constants and one register here, so ZV_OFF and mb_b disappear and "local f = 2" stays.
    QTest::newRow("old constants before the argument line")
        << Header + "\nlocal ZV_OFF = 0\nlocal mb_a, mb_b = ...\nlocal f = 2\nreturn f" << "local f = 2\nreturn f"
        << false << false << Header + "\nlocal mb_a = ...\nlocal f = 2\nreturn f";
    // No user code means no script: it reads back as empty, without header or declarations. As
    // that differs from the stored header, the dialog counts as modified.
    QTest::newRow("header alone") << Header << "" << true << false << "";
    QTest::newRow("empty") << ""
                           << "" << false << false << "";
}

void TestMyModBusLuaEditorDialog::loadsStoredScript()
{
    QFETCH(QString, stored);
    QFETCH(QString, userPart);
    QFETCH(bool, modified);
    QFETCH(bool, malformed);
    QFETCH(QString, readBack);
    // The Ok answers the malformed message; in the other rows it stays unused.
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)}, stored, QString(), {}, false,
              false, QString(), QString(), {Q::Ok});
    // A read-only register forces the input script on screen.
    QVERIFY(rig.input()->isChecked());
    QCOMPARE(rig.code()->toPlainText(), userPart);
    QCOMPARE(rig.dialog->isModified(), modified);
    // Compared before OK is pressed, so the message must have come while the script was being
    // loaded.
    QCOMPARE(rig.askedTexts(),
             malformed ? QStringList{"The 'Data read from ModBus' script seems "
                                     "to be malformed. It has been cleared out!"}
                       : QStringList());
    if (malformed) {
        QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Error"));
        QCOMPARE(rig.answers.asked.first().icon, Q::IconCritical);
    }
    rig.ok();
    QCOMPARE(rig.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(rig.dialog->getFullLuaInputScript(), readBack);
    // The script that was never filled reads back empty, not as a header with declarations.
    QCOMPARE(rig.dialog->getFullLuaOutputScript(), QString());

    // Opened again, the script read back shows the same lines.
    RigEd again({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)}, readBack);
    QCOMPARE(again.code()->toPlainText(), userPart);
    // A script written by the dialog must open unmodified; otherwise Cancel right after opening
    // would ask about lost changes.
    QVERIFY(!again.dialog->isModified() || readBack.isEmpty());
}

void TestMyModBusLuaEditorDialog::constantsDeclaredInOrder()
{
    // The constants are listed as 0, -1 but QMap goes through them by key, so ZV_ERROR = -1 is
    // declared before ZV_OFF = 0.
    RigEd rig({luaReg(1, "mb_a"), luaReg(2, "mb_b")}, QString(), Header + "\nlocal x = 1\nreturn zv_fanspeed, 1",
              {{0, "ZV_OFF"}, {-1, "ZV_ERROR"}});
    QCOMPARE(rig.declarations(), QStringLiteral("local ZV_ERROR = -1\nlocal ZV_OFF = 0\nlocal zv_fanspeed = ..."));
    QCOMPARE(rig.code()->getInitialLineNumberOffset(), 4);
    QCOMPARE(rig.code()->getCustomKeywords(), (QStringList{"ZV_ERROR", "ZV_OFF"}));
    rig.pick(rig.input());
    // The constants are the same for both scripts; only the argument line differs, with one name
    // per register in list order.
    QCOMPARE(rig.declarations(), QStringLiteral("local ZV_ERROR = -1\nlocal ZV_OFF = 0\nlocal mb_a, mb_b = ..."));
    rig.typeCode("return mb_a");
    rig.ok();
    QCOMPARE(rig.dialog->getFullLuaInputScript(),
             Header
                 + "\nlocal ZV_ERROR = -1\nlocal ZV_OFF = 0\nlocal mb_a, mb_b "
                   "= ...\nreturn mb_a");
    // "local x = 1" looks like a generated constant but stands after the argument line, so it
    // survives loading and saving.
    QCOMPARE(rig.dialog->getFullLuaOutputScript(),
             Header
                 + "\nlocal ZV_ERROR = -1\nlocal ZV_OFF = 0\nlocal "
                   "zv_fanspeed = ...\nlocal x = 1\nreturn zv_fanspeed, 1");
}

// first and second are the whole first two help lines. The third line holds example values that
// may differ from run to run, so it is matched by a pattern.
void TestMyModBusLuaEditorDialog::generatedOutputHelp_data()
{
    QTest::addColumn<QList<MyModBusModel>>("regs");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("examplePattern");
    // The read-only mb_a is left out: only registers that can be written take a return value.
    QTest::newRow("one writable of two") << QList<MyModBusModel>{luaReg(1, "mb_a", Reg::ModbusRegTypeInput,
                                                                        Enums::RegisterAccessReadOnly),
                                                                 luaReg(2, "mb_b")}
                                         << "Return values to be written to <mb_b> ModBus register(s)."
                                         << "i.e.: return <mb_b>"
                                         << "^e\\.g\\.: return [0-9]$";
    // The first line joins the names with commas and a final "and", the second with commas alone,
    // as in a Lua return. The anchored pattern also fixes the number of examples at three.
    QTest::newRow("three holding") << QList<MyModBusModel>{luaReg(1, "mb_a"), luaReg(2, "mb_b"), luaReg(3, "mb_c")}
                                   << "Return values to be written to <mb_a>, <mb_b> and <mb_c> ModBus "
                                      "register(s)."
                                   << "i.e.: return <mb_a>, <mb_b>, <mb_c>"
                                   << "^e\\.g\\.: return [0-9], [0-9], [0-9]$";
    // The example for a coil is 0, while a holding register may show any digit.
    QTest::newRow("holding and coil") << QList<MyModBusModel>{luaReg(1, "mb_a"),
                                                              luaReg(2, "mb_b", Reg::ModbusRegTypeCoil)}
                                      << "Return values to be written to <mb_a> and <mb_b> ModBus register(s)."
                                      << "i.e.: return <mb_a>, <mb_b>"
                                      << "^e\\.g\\.: return [0-9], 0$";
}

void TestMyModBusLuaEditorDialog::generatedOutputHelp()
{
    QFETCH(QList<MyModBusModel>, regs);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, examplePattern);
    // The help is generated when the register list changes: a register
    // that cannot be written is added.
    RigEd rig(regs);
    // Establishes that opening alone neither generates help nor marks a change, so the text found
    // later must come from the added register.
    QVERIFY(!rig.dialog->isModified());
    QVERIFY(rig.help()->toPlainText().isEmpty());
    // mb_zz is an input register, so it must not turn up among the names: the expected lines name
    // only registers of the row.
    rig.answers.setDriver("MyModBusLuaConfigDialog", addRegisterDriver("90", "mb_zz", Reg::ModbusRegTypeInput));
    QTest::mouseClick(rig.child<QPushButton>("addModbusPushButton"), Qt::LeftButton);
    QCOMPARE(rig.dialog->modbusList().size(), regs.size() + 1);
    const QStringList lines = rig.help()->toPlainText().split('\n');
    // The count is checked first because at() needs valid indexes. The fourth line is not
    // compared.
    QVERIFY2(lines.size() == 5, qPrintable(rig.help()->toPlainText()));
    QCOMPARE(lines.at(0), first);
    QCOMPARE(lines.at(1), second);
    QVERIFY2(QRegularExpression(examplePattern).match(lines.at(2)).hasMatch(), qPrintable(lines.at(2)));
    QCOMPARE(lines.at(4),
             QStringLiteral("Warning : values must be returned in the same order "
                            "than the list of the ModBus registers !"));
    // A changed register list counts as modified at once, before OK, unlike typed code in
    // editInputSwitchThenOk.
    QVERIFY(rig.dialog->isModified());
}

// Makes the same kind of change as generatedOutputHelp, this time with a writable register, which
// would give the generated text a new name. Help that came with the dialog must stay, in the pane
// and in the getter.
void TestMyModBusLuaEditorDialog::userHelpNeverReplaced()
{
    RigEd rig({luaReg(1, "mb_a")}, QString(), QString(), {}, false, false, "in help", "my own help");
    rig.answers.setDriver("MyModBusLuaConfigDialog", addRegisterDriver("9", "mb_b"));
    QTest::mouseClick(rig.child<QPushButton>("addModbusPushButton"), Qt::LeftButton);
    QCOMPARE(rig.dialog->modbusList().size(), 2);
    QCOMPARE(rig.help()->toPlainText(), QStringLiteral("my own help"));
    QCOMPARE(rig.dialog->outputHelpText(), QStringLiteral("my own help"));
}

// Access and register type together decide which modes are open. inputChecked also tells which of
// the two group boxes is enabled.
void TestMyModBusLuaEditorDialog::registersForceMode_data()
{
    QTest::addColumn<QList<MyModBusModel>>("regs");
    QTest::addColumn<bool>("inputChecked");
    QTest::addColumn<bool>("inputEnabled");
    QTest::addColumn<bool>("outputEnabled");
    QTest::newRow("read-only only") << QList<MyModBusModel>{luaReg(1, "mb_a", Reg::ModbusRegTypeHolding,
                                                                   Enums::RegisterAccessReadOnly)}
                                    << true << true << false;
    // Write-only registers give the input script nothing to read, so that mode is closed.
    QTest::newRow("write-only coils") << QList<MyModBusModel>{luaReg(1, "mb_a", Reg::ModbusRegTypeCoil,
                                                                     Enums::RegisterAccessWriteOnly)}
                                      << false << false << true;
    QTest::newRow("read-write holding") << QList<MyModBusModel>{luaReg(1, "mb_a")} << false << true << true;
    // An input register cannot be written and its access forbids reading, so both buttons are off.
    // The output mode stays selected although it cannot be chosen.
    QTest::newRow("write-only input register")
        << QList<MyModBusModel>{luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessWriteOnly)} << false
        << false << false;
}

void TestMyModBusLuaEditorDialog::registersForceMode()
{
    QFETCH(QList<MyModBusModel>, regs);
    QFETCH(bool, inputChecked);
    QFETCH(bool, inputEnabled);
    QFETCH(bool, outputEnabled);
    RigEd rig(regs);
    QCOMPARE(rig.input()->isChecked(), inputChecked);
    QCOMPARE(rig.output()->isChecked(), !inputChecked);
    QCOMPARE(rig.input()->isEnabled(), inputEnabled);
    QCOMPARE(rig.output()->isEnabled(), outputEnabled);
    // The two group boxes follow the selected mode and are opposites: the register names serve the
    // input script, the kind's own name serves the output script.
    QCOMPARE(rig.child<QWidget>("modbusGroupBox")->isEnabled(), inputChecked);
    QCOMPARE(rig.child<QWidget>("registerGroupBox")->isEnabled(), !inputChecked);
}

void TestMyModBusLuaEditorDialog::mandatoryMarks()
{
    // Both scripts are mandatory, but the register is read-only. The output script therefore lacks
    // a register as well as code, and its tool tip asks for both, while the input script lacks
    // code alone.
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)}, QString(), QString(), {},
              true, true);
    QCOMPARE(rig.output()->styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(rig.output()->toolTip(),
             QStringLiteral("Please add writable ModBus registers and fill this "
                            "mandatory Lua script!"));
    QVERIFY(!rig.output()->isEnabled());
    QCOMPARE(rig.input()->toolTip(), QStringLiteral("Please fill this mandatory Lua script!"));
    // The mark goes away while typing, without OK or a change of mode.
    rig.typeCode("return mb_a");
    QCOMPARE(rig.input()->styleSheet(), QString());
    QCOMPARE(rig.input()->toolTip(), QString());

    // Adding a writable register enables the output button, red while its script
    // is empty.
    rig.answers.setDriver("MyModBusLuaConfigDialog", addRegisterDriver("5", "mb_w"));
    QTest::mouseClick(rig.child<QPushButton>("addModbusPushButton"), Qt::LeftButton);
    // The new register opens the output mode, but its script is still empty: the button stays red
    // and the tool tip drops the part about registers.
    QCOMPARE(rig.dialog->modbusList().size(), 2);
    QVERIFY(rig.output()->isEnabled());
    QCOMPARE(rig.output()->styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(rig.output()->toolTip(), QStringLiteral("Please fill this mandatory Lua script!"));
}

void TestMyModBusLuaEditorDialog::deleteRegisterThenOk()
{
    // The answers are used in order: No for the first delete, Yes for the second.
    RigEd rig({luaReg(1, "mb_a"), luaReg(2, "mb_b")}, QString(), QString(), {}, false, false, QString(), "help",
              {Q::No, Q::Yes});
    const QList<MyModBusLuaWidget*> rows = rig.dialog->findChildren<MyModBusLuaWidget*>();
    QCOMPARE(rows.size(), 2);
    emit rows.at(0)->deleteModBus(rows.at(0)->model());
    QCOMPARE(rig.dialog->modbusList().size(), 2);
    // A refused delete must leave the list and the modified flag untouched.
    QVERIFY(!rig.dialog->isModified());
    // Nothing was removed so far, so the row can be used again. Once this delete is confirmed,
    // rows.at(0) must not be touched any more.
    emit rows.at(0)->deleteModBus(rows.at(0)->model());
    QCOMPARE(rig.answers.asked.at(1).title, QStringLiteral("Confirmation"));
    QCOMPARE(rig.answers.asked.at(1).text, QStringLiteral("Do you really want to delete this ModBus device?"));
    QCOMPARE(rig.dialog->findChildren<MyModBusLuaWidget*>().size(), 1);
    rig.pick(rig.input());
    QCOMPARE(rig.declarations(), QStringLiteral("local mb_b = ..."));
    rig.ok();
    QCOMPARE(rig.dialog->result(), int(QDialog::Accepted));
    // The flag keeps its value after the dialog was accepted, so the change can still be seen once
    // it is closed.
    QVERIFY(rig.dialog->isModified());
    QCOMPARE(rig.dialog->modbusList().size(), 1);
    QCOMPARE(rig.dialog->modbusList().first().getName(), QStringLiteral("mb_b"));
}

void TestMyModBusLuaEditorDialog::storedLineEndsThenRegistersReordered_data()
{
    QTest::addColumn<QString>("stored");
    // The code uses both registers in an unequal way, so swapped arguments would change its
    // result.
    const QString lf = Header + "\nlocal mb_a, mb_b = ...\nlocal k = 2\nreturn mb_a * k + mb_b";
    QTest::newRow("LF") << lf;
    // replace() changes the string it is called on, hence the copy of the constant lf.
    QTest::newRow("CR LF") << QString(lf).replace("\n", "\r\n");
    QTest::newRow("lone CR") << QString(lf).replace("\n", "\r");
    QTest::newRow("mixed") << Header + "\r\nlocal mb_a, mb_b = ...\nlocal k = 2\r\nreturn mb_a * k + mb_b";
}

// Whatever its line ends, the stored declaration line is the generated one:
// after the registers change order the new line replaces it, and the old one
// does not stay behind in the user's code to bind the names in the old order.
void TestMyModBusLuaEditorDialog::storedLineEndsThenRegistersReordered()
{
    QFETCH(QString, stored);
    // The Yes confirms the delete of mb_a below. With two read-only registers the input script is
    // on screen from the start.
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly),
               luaReg(2, "mb_b", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)},
              stored, QString(), {}, false, false, QString(), QString(), {Q::Yes});
    QVERIFY(rig.input()->isChecked());
    QCOMPARE(rig.code()->toPlainText(), QStringLiteral("local k = 2\nreturn mb_a * k + mb_b"));
    QVERIFY(!rig.dialog->isModified());

    // mb_a taken out and defined again: it comes after mb_b.
    for (MyModBusLuaWidget* row : rig.dialog->findChildren<MyModBusLuaWidget*>()) {
        if (row->model().getName() == QLatin1String("mb_a")) {
            // Deleting a row changes the dialog's children while the loop walks a list taken
            // earlier, so the loop is left right away.
            emit row->deleteModBus(row->model());
            break;
        }
    }
    // Same name and address as before; only the place in the list is new.
    rig.answers.setDriver("MyModBusLuaConfigDialog", addRegisterDriver("1", "mb_a", Reg::ModbusRegTypeInput));
    QTest::mouseClick(rig.child<QPushButton>("addModbusPushButton"), Qt::LeftButton);
    QCOMPARE(rig.declarations(), QStringLiteral("local mb_b, mb_a = ..."));
    rig.ok();
    QCOMPARE(rig.dialog->result(), int(QDialog::Accepted));
    QVERIFY(rig.dialog->isModified());
    // The new line must stand alone. With mb_a = 1 and mb_b = 10 the arguments now arrive as 10, 1
    // and the script returns 1 * 2 + 10 = 12. If the old line followed, it would bind mb_a = 10
    // and mb_b = 1 and the result would be 21.
    QCOMPARE(rig.dialog->getFullLuaInputScript(),
             Header + "\nlocal mb_b, mb_a = ...\nlocal k = 2\nreturn mb_a * k + mb_b");
}

void TestMyModBusLuaEditorDialog::editInputSwitchThenOk()
{
    // Two different return values, so that a mix-up of the scripts shows at each switch.
    RigEd rig({luaReg(1, "mb_a")}, Header + "\nlocal mb_a = ...\nreturn 1",
              Header + "\nlocal zv_fanspeed = ...\nreturn 2");
    QCOMPARE(rig.code()->toPlainText(), QStringLiteral("return 2"));
    rig.pick(rig.input());
    QCOMPARE(rig.code()->toPlainText(), QStringLiteral("return 1"));
    rig.typeCode("return mb_a + 1");
    // The switch keeps the typed input code although the editor now shows the other script; the
    // last comparisons rely on it.
    rig.pick(rig.output());
    QCOMPARE(rig.code()->toPlainText(), QStringLiteral("return 2"));
    // Typed code is not yet reflected by isModified(); OK takes it over and sets the flag.
    QVERIFY(!rig.dialog->isModified());
    rig.ok();
    QVERIFY(rig.dialog->isModified());
    QCOMPARE(rig.dialog->getFullLuaInputScript(), Header + "\nlocal mb_a = ...\nreturn mb_a + 1");
    QCOMPARE(rig.dialog->getFullLuaOutputScript(), Header + "\nlocal zv_fanspeed = ...\nreturn 2");
}

// Help text behaves differently from code: an edit is taken over by OK, but lost when the mode is
// switched first.
void TestMyModBusLuaEditorDialog::helpEditsSurviveOkButNotSwitch()
{
    {
        RigEd rig({luaReg(1, "mb_a")}, QString(), QString(), {}, false, false, "in", "out");
        // The spaces and the line break around the text are there to be trimmed: "out edited" is
        // what remains.
        rig.help()->setPlainText("  out edited \n");
        rig.ok();
        QCOMPARE(rig.dialog->outputHelpText(), QStringLiteral("out edited"));
        QVERIFY(rig.dialog->isModified());
    }
    {
        RigEd rig({luaReg(1, "mb_a")}, QString(), QString(), {}, false, false, "in", "out");
        rig.help()->setPlainText("out edited");
        // Switching loads the other mode's help into the pane, and switching back brings the given
        // "out", not the edit.
        rig.pick(rig.input());
        QCOMPARE(rig.help()->toPlainText(), QStringLiteral("in"));
        rig.pick(rig.output());
        QCOMPARE(rig.help()->toPlainText(), QStringLiteral("out"));
        rig.ok();
        QCOMPARE(rig.dialog->outputHelpText(), QStringLiteral("out"));
        // The pane holds the original text again when OK is pressed, so there is no change to
        // report.
        QVERIFY(!rig.dialog->isModified());
    }
}

void TestMyModBusLuaEditorDialog::cancel_data()
{
    QTest::addColumn<bool>("edit");
    // The buttons are stored as int and turned back into Q::Button in the test. The first row has
    // none because no question may be asked.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing changed") << false << QList<int>{} << 0 << true;
    QTest::newRow("changed, cancel anyway") << true << QList<int>{Q::Yes} << 1 << true;
    QTest::newRow("changed, stay") << true << QList<int>{Q::No} << 1 << false;
}

void TestMyModBusLuaEditorDialog::cancel()
{
    QFETCH(bool, edit);
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(bool, closed);
    QList<Q::Button> scripted;
    for (int answer : answers)
        scripted.append(Q::Button(answer));
    RigEd rig({luaReg(1, "mb_a")}, QString(), QString(), {}, false, false, QString(), QString(), scripted);
    // Typed code is enough for Cancel to ask, with no OK or switch before it.
    if (edit)
        rig.typeCode("return 1");
    rig.cancel();
    QCOMPARE(rig.answers.asked.size(), questions);
    if (questions) {
        QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Cancel changes?"));
        QCOMPARE(rig.answers.asked.first().text, QStringLiteral("All modifications will be lost. Cancel anyway?"));
        // No is the default button, so pressing Enter by reflex keeps the changes.
        QCOMPARE(rig.answers.asked.first().defaultButton, Q::No);
    }
    // Checked through visibility, since result() cannot tell the cases apart: a dialog that was
    // not closed yet also has 0, the value of Rejected.
    QCOMPARE(rig.dialog->isVisible(), !closed);
}

// code is typed into whichever script is on screen, so the registers of a row decide which of the
// two gets filled. An empty question means that nothing may be asked.
void TestMyModBusLuaEditorDialog::acceptMandatory_data()
{
    QTest::addColumn<QList<MyModBusModel>>("regs");
    QTest::addColumn<bool>("inMandatory");
    QTest::addColumn<bool>("outMandatory");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("accepted");
    const QList<MyModBusModel> rw{luaReg(1, "mb_a")};
    const QList<MyModBusModel> ro{luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)};
    // The mandatory script is filled, so OK goes through without a question; NoButton is a mere
    // placeholder.
    QTest::newRow("output filled") << rw << false << true << "return 1" << int(Q::NoButton) << "" << true;
    QTest::newRow("output empty, stay") << rw << false << true << "" << int(Q::No)
                                        << "The 'Data sent to ModBus' script is mandatory and must be "
                                           "filled!\nContinue without this script?"
                                        << false;
    QTest::newRow("output empty, continue") << rw << false << true << "" << int(Q::Yes)
                                            << "The 'Data sent to ModBus' script is mandatory and must be "
                                               "filled!\nContinue without this script?"
                                            << true;
    // The read-only register puts the input script on screen and "return 1" lands there. The
    // output script could not be filled at all, so the question asks for a register instead of
    // code.
    QTest::newRow("no writable register") << ro << false << true << "return 1" << int(Q::No)
                                          << "The 'Data sent to ModBus' script is mandatory but no writable ModBus "
                                             "register has been defined! Add a "
                                             "writable ModBus register.\nContinue without this script?"
                                          << false;
    // Here the code goes into the output script, which leaves the mandatory input script empty.
    QTest::newRow("input empty") << rw << true << false << "return 1" << int(Q::No)
                                 << "The 'Data read from ModBus' script is mandatory and must be "
                                    "filled!\nContinue "
                                    "without this script?"
                                 << false;
}

void TestMyModBusLuaEditorDialog::acceptMandatory()
{
    QFETCH(QList<MyModBusModel>, regs);
    QFETCH(bool, inMandatory);
    QFETCH(bool, outMandatory);
    QFETCH(QString, code);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, accepted);
    RigEd rig(regs, QString(), QString(), {}, inMandatory, outMandatory, QString(), "help", {Q::Button(answer)});
    // typeCode would leave the editor as it is for an empty text anyway; the empty rows test
    // exactly that state.
    if (!code.isEmpty())
        rig.typeCode(code);
    rig.ok();
    QCOMPARE(rig.askedTexts(), question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty())
        QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Question"));
    QCOMPARE(rig.dialog->isVisible(), !accepted);
    // For a refused OK the dialog is still open with its initial result, 0, which equals Rejected.
    // The visibility check above makes the difference.
    QCOMPARE(rig.dialog->result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void TestMyModBusLuaEditorDialog::reviewMarkerRefusesAccept()
{
    // The output help starts with the marker text. As long as it is in there, OK must be refused.
    RigEd rig({luaReg(1, "mb_a")}, QString(), QString(), {}, false, false, "in",
              MyModBusLuaEditorDialog::m_WARNING_REVIEW_RETZV2MB + "return it", {Q::Ok});
    // Pins the length of both marker texts, so an edit that changes either length is noticed here.
    QCOMPARE(MyModBusLuaEditorDialog::m_WARNING_REVIEW_RETZV2MB.size(), 151);
    QCOMPARE(MyModBusLuaEditorDialog::m_AUTOGENERATED_RETZV2MB.size(), 178);
    // The input mode is chosen first so that the output mode found checked at the end can only
    // come from the dialog, which turns to the help in question.
    rig.pick(rig.input());
    rig.ok();
    QCOMPARE(rig.askedTexts(),
             QStringList{"The help about values to be returned by the Lua script "
                         "has changed and needs a review!"});
    QVERIFY(rig.output()->isChecked());
    QVERIFY(rig.dialog->isVisible());
}

// An empty register list makes the dialog open the register dialog from its constructor, so driver
// and answers are set up beforehand and RigEd is not used. The driver finds no registers listed
// and fills in the form without pressing New.
void TestMyModBusLuaEditorDialog::firstConfigurationAddsRegister()
{
    TestUserQuestion answers;
    answers.setDriver("MyModBusLuaConfigDialog", addRegisterDriver("7", "mb_first"));
    answers.install();
    const QMap<int, QString> constants;
    const bool no = false;
    MyModBusLuaEditorDialog dialog(nullptr, "zv_x", "X", 1, constants, {}, QString(), QString(), QString(), QString(),
                                   no, no);
    // Checked without show() or an event loop in between: the register dialog has already been run
    // when the constructor returns.
    QCOMPARE(answers.dialogsRun, QStringList{"MyModBusLuaConfigDialog"});
    QCOMPARE(dialog.modbusList().size(), 1);
    QCOMPARE(dialog.modbusList().first().getName(), QStringLiteral("mb_first"));
    QVERIFY(dialog.isModified());
    // A holding register: the output help was generated for it.
    QVERIFY(dialog.outputHelpText().startsWith("Return values to be written to <mb_first> ModBus register(s)."));
}

// Counterpart of the test above: no driver defines a register, so the list stays empty and the
// editor has nothing to work on.
void TestMyModBusLuaEditorDialog::firstConfigurationCancelledCloses()
{
    TestUserQuestion answers;
    answers.install();
    const QMap<int, QString> constants;
    const bool no = false;
    MyModBusLuaEditorDialog dialog(nullptr, "zv_x", "X", 1, constants, {}, QString(), QString(), QString(), QString(),
                                   no, no);
    dialog.show();
    QVERIFY(dialog.isVisible());
    // The dialog is still visible right after show() and closes once events are processed, so the
    // check polls instead of looking once. The time is an upper bound and is used up only on
    // failure.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), TestMain::scaledMs(5000));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // This way of closing must not bring up the question about lost changes.
    QVERIFY(answers.asked.isEmpty());
}

void TestMyModBusLuaEditorDialog::testRows()
{
    {
        RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)});
        // An invalid register (no Lua name) gets no row.
        QCOMPARE(rig.testLabels(), QStringList{"mb_a [I0001]"});
    }
    // The 32-bit register takes two words and gets two rows. Address 0x40 is shown in decimal as
    // I0064; the second word is named by appending "ext1" to "mb_t" and has the next address,
    // E0065.
    RigEd rig(
        {luaReg(0x40, "mb_t", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly, Enums::DataFormat32Bits4321, 1),
         luaReg(2, "", Reg::ModbusRegTypeInput)});
    QCOMPARE(rig.testLabels(), (QStringList{"mb_t [I0064]", "mb_text1 [E0065]"}));
    // The button needs a valid 16-bit word in every field. The steps below go through empty, too
    // large, hexadecimal and negative input in the second field.
    QVERIFY(!rig.testButton()->isEnabled());
    QList<MyIntegerValidatorLineEdit*> fields = rig.testFields();
    QCOMPARE(fields.size(), 2);
    QCOMPARE(fields.at(1)->toolTip(), QStringLiteral("about mb_t"));
    QTest::keyClicks(fields.at(0), "234");
    QVERIFY(!rig.testButton()->isEnabled());
    // One more than 65535, the largest value of a 16-bit word.
    QTest::keyClicks(fields.at(1), "65536");
    QVERIFY(!rig.testButton()->isEnabled());
    fields.at(1)->clear();
    // Hexadecimal input with leading zeros is accepted.
    QTest::keyClicks(fields.at(1), "0x00EA");
    QVERIFY(rig.testButton()->isEnabled());
    fields.at(1)->clear();
    QTest::keyClicks(fields.at(1), "-1");
    QVERIFY(!rig.testButton()->isEnabled());
}

// words are typed in field order, one per 16-bit word; format decides how they become the single
// argument mb_a.
void TestMyModBusLuaEditorDialog::testInputArguments_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result");
    QTest::newRow("16 bits") << int(Enums::DataFormat16Bits) << QStringList{"65535"} << "return mb_a"
                             << "65535";
    // The first word is the high one: 1 * 65536 + 0x86A0 (34464) = 100000. In the row after it the
    // second word is the high one, giving 2258632705; single precision has steps of 256 at that
    // size, so the final 1 is lost.
    QTest::newRow("4321") << int(Enums::DataFormat32Bits4321) << QStringList{"0x0001", "0x86A0"} << "return mb_a"
                          << "100000";
    // 0x86A0 * 65536 + 1, which scripts see in single precision.
    QTest::newRow("2143") << int(Enums::DataFormat32Bits2143) << QStringList{"0x0001", "0x86A0"} << "return mb_a"
                          << "2258632704";
    // 0x41AC0000 as an IEEE single: exponent 131 - 127 = 4 and fraction 1.34375, so 1.34375 * 16 =
    // 21.5.
    QTest::newRow("float") << int(Enums::DataFormat32BitsFloatIeee) << QStringList{"0x41AC", "0x0000"} << "return mb_a"
                           << "21.5";
    // The low byte of a word comes first: 0x4241 gives "A", "B" and 0x0043 gives "C". The zero
    // byte at the end is not part of the text.
    QTest::newRow("raw") << int(Enums::DataFormatRaw) << QStringList{"0x4241", "0x0043"} << "return mb_a"
                         << "ABC";
}

void TestMyModBusLuaEditorDialog::testInputArguments()
{
    QFETCH(int, format);
    QFETCH(QStringList, words);
    QFETCH(QString, script);
    QFETCH(QString, result);
    // The last argument counts the words beyond the first: 0 for one word, 1 for two.
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly, Enums::DataFormat(format),
                      words.size() - 1)},
              Header + "\nlocal mb_a = ...\n" + script);
    const QList<MyIntegerValidatorLineEdit*> fields = rig.testFields();
    // Guards the loop below, which indexes both lists with the same i.
    QCOMPARE(fields.size(), words.size());
    for (int i = 0; i < words.size(); ++i)
        QTest::keyClicks(fields.at(i), words.at(i));
    QVERIFY(rig.testButton()->isEnabled());
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QCOMPARE(rig.result(), result);
}

void TestMyModBusLuaEditorDialog::testOutputWords_data()
{
    // The shared rows must provide the columns format, extensions, returned and result, which the
    // test fetches by name.
    LuaTestSupport::addSendWordRows();
}

void TestMyModBusLuaEditorDialog::testOutputWords()
{
    QFETCH(int, format);
    QFETCH(int, extensions);
    QFETCH(QString, returned);
    QFETCH(QString, result);
    // returned is put behind "return " as Lua source, so a row can hold several values separated
    // by commas.
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeHolding, Enums::RegisterAccessNormal, Enums::DataFormat(format),
                      extensions)},
              QString(), Header + "\nlocal zv_fanspeed = ...\nreturn " + returned);
    QVERIFY(!rig.testButton()->isEnabled());
    // Without a value for zv_fanspeed the button stays off. These scripts return fixed values, so
    // the 3 only serves to enable it.
    QTest::keyClicks(rig.child<QComboBox>("cbTestZvRegVal"), "3");
    QVERIFY(rig.testButton()->isEnabled());
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    // A value beyond the registers is reported above the result, not shown.
    QCOMPARE(rig.result().split("\n\n").last(), result);
    // With one register, a comma in the returned text means one value too many. The message and
    // the result are separated by an empty line, which is why the result is taken from the last
    // part above; without a message the split yields the whole text.
    QCOMPARE(rig.result().startsWith("The Lua script returns too much values!"), returned.contains(','));
    if (format == int(Enums::DataFormat16Bits))
        QVERIFY(rig.resultHtml().contains("font-weight:"));
}

void TestMyModBusLuaEditorDialog::testKindValue_data()
{
    QTest::addColumn<ConstantsEd>("constants");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("doubled");
    const ConstantsEd some{{254, "ZV_AUTO"}, {0, "ZV_OFF"}};
    // An item is shown as name(value); the script gets the value, 254, and 254 * 2 = 508.
    QTest::newRow("item") << some << "ZV_AUTO(254)" << 508;
    QTest::newRow("hex with items") << some << "0x1F" << 62;
    // Fractions depend on the constants: with items 2.5 leads to 0, while without items 1.5
    // reaches the script as it is and doubles to 3.
    QTest::newRow("decimal with items") << some << "2.5" << 0;
    QTest::newRow("integer without items") << ConstantsEd() << "12" << 24;
    QTest::newRow("decimal without items") << ConstantsEd() << "1.5" << 3;
    QTest::newRow("hex without items") << ConstantsEd() << "0x10" << 32;
}

void TestMyModBusLuaEditorDialog::testKindValue()
{
    // The alias is needed here: the comma in QMap<int, QString> would split the macro's arguments.
    QFETCH(ConstantsEd, constants);
    QFETCH(QString, typed);
    QFETCH(int, doubled);
    RigEd rig({luaReg(1, "mb_a")}, QString(), Header + "\nlocal zv_fanspeed = ...\nreturn zv_fanspeed * 2", constants);
    LuaTestSupport::chooseOrType(rig.child<QComboBox>("cbTestZvRegVal"), typed);
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    // The value appears as four hexadecimal digits, padded with zeros, and in decimal: 508 gives
    // "mb_a [H0001] = 0x01fc (508)".
    QCOMPARE(rig.result(),
             QStringLiteral("mb_a [H0001] = 0x%1 (%2)").arg(doubled, 4, 16, QLatin1Char('0')).arg(doubled));
}

void TestMyModBusLuaEditorDialog::testKindValueMissing()
{
    RigEd rig({luaReg(1, "mb_a")}, QString(), Header + "\nlocal zv_fanspeed = ...\nreturn 1");
    // With the button off a click would do nothing, so the slot is called by its name. The string
    // must match the slot exactly, as the compiler does not check it.
    QVERIFY(!rig.testButton()->isEnabled());
    // The button stays off; a run anyway reports the missing value.
    QMetaObject::invokeMethod(rig.dialog.get(), "cb_testButton_clicked");
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QCOMPARE(rig.result(), QStringLiteral("Value of zv_fanspeed is not correctly set!"));
}

void TestMyModBusLuaEditorDialog::testCountAndConstants()
{
    // The input script may return one value, the kind's. The first is 1 and matches a constant, so
    // it is shown as ZV_ON(1); 7 has none and is shown as a bare number. The surplus value is
    // still listed below the message.
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)},
              Header + "\nlocal mb_a = ...\nreturn mb_a, 7", QString(), {{1, "ZV_ON"}});
    QTest::keyClicks(rig.testFields().first(), "1");
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QCOMPARE(rig.result(),
             QStringLiteral("The Lua script returns too much values! Please, "
                            "check your return statements! This means "
                            "for example that the script contains 'return x, y' "
                            "while 'retrun x' should be used.\n\n"
                            "ZV_ON(1)\n7"));
}

void TestMyModBusLuaEditorDialog::testErrorLocatesLine()
{
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)},
              Header + "\nlocal mb_a = ...\nreturn mb_a", QString(), {{0, "ZV_OFF"}, {1, "ZV_ON"}});
    // The syntax error sits in the first user line, with a good line after it.
    rig.typeCode("x = = 1\nreturn mb_a");
    // textCursor() returns a copy, so it has to be set again after the move. Starting from the end
    // makes the jump to the faulty line visible.
    QTextCursor cursor = rig.code()->textCursor();
    cursor.movePosition(QTextCursor::End);
    rig.code()->setTextCursor(cursor);
    QTest::keyClicks(rig.testFields().first(), "1");
    // Must be registered before the run. The pattern accepts any warning text, but if no warning
    // comes at all the test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    const QStringList lines = rig.result().split('\n');
    QCOMPARE(lines.size(), 2);
    // Two constants, the argument line and the header: the first user line is
    // line 5.
    QVERIFY2(lines.first().startsWith("Error on line 5 (code "), qPrintable(lines.first()));
    QCOMPARE(lines.last(), QStringLiteral("Something went wrong!"));
    QCOMPARE(rig.code()->textCursor().blockNumber(), 0);
    QCOMPARE(rig.code()->textCursor().positionInBlock(), 0);
}

// A pattern that backtracks for hours ends within the engine's limits and
// reports why.
void TestMyModBusLuaEditorDialog::testRunEndsWithinLimit()
{
    // The text has no "b", so the match cannot succeed, and the four ".-" parts are tried over the
    // 3000 characters in one split after another.
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)},
              Header + "\nlocal mb_a = ...\nreturn string.find((\"a\"):rep(3000), \".-.-.-.-b\")");
    QTest::keyClicks(rig.testFields().first(), "1");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Script failed due to error : "));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    // Measured from the click, so the start of the runner counts as well.
    QVERIFY2(clock.elapsed() < TestMain::pastDeadlineMs(MyLuaEngine::DefaultTimeLimitMs),
             qPrintable(QString::number(clock.elapsed())));
    const QStringList lines = rig.result().split('\n');
    QCOMPARE(lines.size(), 2);
    // Which limit is hit first depends on the machine, so either message is accepted.
    QVERIFY2(QRegularExpression("^Error code 03-RUN FAILS: Script failed to run : Script exceeded its "
                                "(budget of \\d+ instructions|time limit of \\d+ ms)$")
                 .match(lines.first())
                 .hasMatch(),
             qPrintable(lines.first()));
}

void TestMyModBusLuaEditorDialog::testRowsFollowRegisterEdits()
{
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)});
    // One register with a valid word: the button is on before the list changes.
    QTest::keyClicks(rig.testFields().first(), "1");
    QVERIFY(rig.testButton()->isEnabled());
    rig.answers.setDriver("MyModBusLuaConfigDialog", addRegisterDriver("9", "mb_new"));
    QTest::mouseClick(rig.child<QPushButton>("addModbusPushButton"), Qt::LeftButton);
    QCOMPARE(rig.testLabels(), (QStringList{"mb_a [I0001]", "mb_new [H0009]"}));
    // The row added for mb_new is empty, so the button goes off again although mb_a had a value.
    QVERIFY(!rig.testButton()->isEnabled());
    // The declarations follow at once and the input script stays on screen, although the new
    // register can be written.
    QCOMPARE(rig.declarations(), QStringLiteral("local mb_a, mb_new = ..."));
    QVERIFY(rig.dialog->isModified());
}

void TestMyModBusLuaEditorDialog::testHostileScriptEnds_data()
{
    // The shared rows must provide body, code, text and limitMs.
    LuaTestSupport::addHostileRows();
}

// Each row froze the window for tens of seconds, or ended the program.
void TestMyModBusLuaEditorDialog::testHostileScriptEnds()
{
    QFETCH(QString, body);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, limitMs);
    RigEd rig({luaReg(1, "mb_a")}, QString(), Header + "\nlocal zv_fanspeed = ...\n" + body);
    // Has to be set before the click, since it applies to the run that the click starts.
    rig.dialog->setTestTimeLimitMs(limitMs);
    QTest::keyClicks(rig.child<QComboBox>("cbTestZvRegVal"), "1");
    QTest::ignoreMessage(QtWarningMsg, LuaTestSupport::hostileLogLine(code, text));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    // The click returns while the script is still running; a run that blocked the window would be
    // over by now.
    QVERIFY(LuaTestSupport::testRunning(rig.dialog.get()));
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    QVERIFY2(clock.elapsed() < TestMain::pastDeadlineMs(limitMs),
             qPrintable(QString::number(clock.elapsed())));
    const QStringList lines = rig.result().split('\n');
    QCOMPARE(lines.size(), 2);
    // The name of the error code is escaped because it is plain text, whereas text is itself a
    // pattern and goes in as it is.
    const QRegularExpression shown("^Error code " + QRegularExpression::escape(MyLuaEngine::stringize(
                                                        MyLuaEngine::ScriptError(code)))
                                   + ": " + text + "$");
    QVERIFY2(shown.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    QCOMPARE(lines.last(), QStringLiteral("Something went wrong!"));
}

// While a script runs (inside C for a minute) the window answers; a second
// press ends the runner and runs again, and Cancel ends it without a word.
void TestMyModBusLuaEditorDialog::testRunEndedByPressOrClose()
{
    // load keeps calling collectgarbage for the next piece of source. It returns the number 0,
    // which is taken as text and is neither nil nor empty, so the loading does not come to an end
    // by itself.
    RigEd rig({luaReg(1, "mb_a")}, QString(), Header + "\nlocal zv_fanspeed = ...\nreturn load(collectgarbage)");
    // Much longer than the waits below, so that a runner which disappears was ended by the press
    // or by Cancel and not by the limit.
    rig.dialog->setTestTimeLimitMs(60000);
    QTest::keyClicks(rig.child<QComboBox>("cbTestZvRegVal"), "1");
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    // The runner starts after the click has returned, so its process id has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(LuaTestSupport::runnerPid(rig.dialog.get()) > 0, TestMain::scaledMs(5000));
    const qint64 first = LuaTestSupport::runnerPid(rig.dialog.get());
    rig.child<QCheckBox>("cbLineWrap")->click();
    QVERIFY(rig.child<QCheckBox>("cbLineWrap")->isChecked());
    bool answered = false;
    // The timer can fire only if the event loop turns, which shows that the run does not block the
    // window.
    QTimer::singleShot(50, rig.dialog.get(), [&answered]() { answered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(answered, TestMain::scaledMs(5000));
    // Still running, so the answers above came during the run and not after it.
    QVERIFY(LuaTestSupport::testRunning(rig.dialog.get()));

    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    // Wait for the first process to be gone before asking for the id again; otherwise the old id
    // could be taken for the new one.
    QTRY_VERIFY_WITH_TIMEOUT(LuaTestSupport::processGone(first), TestMain::scaledMs(5000));
    QTRY_VERIFY_WITH_TIMEOUT(LuaTestSupport::runnerPid(rig.dialog.get()) > 0, TestMain::scaledMs(5000));
    const qint64 second = LuaTestSupport::runnerPid(rig.dialog.get());
    QVERIFY(second != first);
    // The run that was cut off must not leave an error or any other text in the pane.
    QCOMPARE(rig.result(), QString());

    rig.cancel();
    QVERIFY(!rig.dialog->isVisible());
    // The script was stored and not edited, so Cancel does not ask. A running test and the typed
    // test value are no modification.
    QVERIFY(rig.answers.asked.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(LuaTestSupport::processGone(second), TestMain::scaledMs(5000));
    // Leaves time for a late report of the ended runner to arrive, which would show up in the pane
    // checked next.
    QTest::qWait(50);
    QCOMPARE(rig.result(), QString());
}

// lines is the result pane, printed the exact bytes on the program's standard output, and error
// the text of the logged warning, empty where no warning may be expected.
void TestMyModBusLuaEditorDialog::testScriptOutputAndTexts_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<QString>("error");
    const QByteArray forged = TestLuaOutput::forgedReply();
    const QString failed = QStringLiteral("Something went wrong!");
    // print separates its arguments by a tab and shows the register value as 1.0, a floating point
    // number, while the pane shows the returned 2 without decimals.
    QTest::newRow("print, then a value") << "print(\"mb_a is\", mb_a)\nreturn mb_a * 2" << QStringList{"2"}
                                         << QByteArray("mb_a is\t1.0\n") << QString();
    // The printed text looks like a reply of the runner, then the script fails. The pane must show
    // the failure, and the print must still arrive in full.
    QTest::newRow("a reply printed, then an error")
        << TestLuaOutput::printThenFailBody(forged)
        << QStringList{"Error code 03-RUN FAILS: " + TestLuaOutput::forgedRunError(), failed} << forged + '\n'
        << TestLuaOutput::forgedRunError();
    QTest::newRow("text of 5000 bytes") << "return (\"x\"):rep(5000)" << QStringList{QString(5000, QLatin1Char('x'))}
                                        << QByteArray() << QString();
    // Each of these characters takes two bytes in UTF-8, so 3000 of them make 6000 bytes: a limit
    // counted in bytes would show here although there are fewer than 4096 characters.
    QTest::newRow("two-byte characters past 4096 bytes")
        << QStringLiteral("return (\"\u00e9\"):rep(3000)") << QStringList{QString(3000, QChar(0xE9))} << QByteArray()
        << QString();
    // The pane shows rich text: a script's texts are shown as they are.
    QTest::newRow("text with markup") << "return \"a<b> & <br>c\"" << QStringList{"a<b> & <br>c"} << QByteArray()
                                      << QString();
    // Level 0 makes error() add no position, so there is no line to name and the pane uses the
    // form "Error code".
    const QString markup = QStringLiteral("Script failed to run : a<b> & c");
    QTest::newRow("error with markup") << "error(\"a<b> & c\", 0)"
                                       << QStringList{"Error code 03-RUN FAILS: " + markup, failed} << QByteArray()
                                       << markup;
    QTest::newRow("located error with markup")
        << "error(\"<i>x</i>\")" << QStringList{"Error on line 3 (code 03-RUN FAILS): <i>x</i>", failed}
        << QByteArray() << "Script failed to run : [string \"--VESKO...\"]:3: <i>x</i>";
}

// What a script prints goes to the program's output and never changes the
// result; returned texts are shown whole. A printed line made the runner's
// reply unreadable, a printed reply was taken for a success, and texts were
// cut at 4096 bytes.
void TestMyModBusLuaEditorDialog::testScriptOutputAndTexts()
{
    QFETCH(QString, body);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, printed);
    QFETCH(QString, error);
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)},
              Header + "\nlocal mb_a = ...\n" + body);
    QTest::keyClicks(rig.testFields().first(), "1");
    // Registered only for failing scripts, because a message that is announced but does not come
    // fails the test.
    if (!error.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Script failed due to error : " + error));
    // Both watchers must exist before the click, or early output would be missed.
    TestLuaOutput::LogWatch log;
    TestLuaOutput::StdoutCapture output;
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    // The outcome is stored and checked after finish(): QVERIFY leaves the function on failure and
    // reports on the output that is still being captured here.
    const bool ended = LuaTestSupport::waitForTestRun(rig.dialog.get());
    const QByteArray caught = output.finish();
    QVERIFY(ended);
    QCOMPARE(rig.result().split('\n'), lines);
    QCOMPARE(caught, printed);
    // Output of the script must not be mistaken for a broken reply, which would be logged as
    // critical.
    QCOMPARE(log.of(QtCriticalMsg), QStringList());
}

// The program copied without its runner ran the build folder's runner; now
// the runner beside the program is the only one, and its absence is named.
void TestMyModBusLuaEditorDialog::testRunnerMissingIsNamed()
{
    // Has to stay alive until the run has ended, so it is declared first and destroyed last.
    TestLuaOutput::NoBuildRunner noBuildRunner;
    RigEd rig({luaReg(1, "mb_a", Reg::ModbusRegTypeInput, Enums::RegisterAccessReadOnly)},
              Header + "\nlocal mb_a = ...\nreturn mb_a");
    QTest::keyClicks(rig.testFields().first(), "1");
    // The full path is part of the message, in the log and in the pane, so a user can see where
    // the runner is expected.
    const QString text
        = "Script failed to run : The script runner was not found: " + TestLuaOutput::runnerBesideProgram();
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Script failed due to error : " + text));
    QTest::mouseClick(rig.testButton(), Qt::LeftButton);
    QVERIFY(LuaTestSupport::waitForTestRun(rig.dialog.get()));
    // A missing runner is reported like any other failed run, with the same code and the same
    // closing line.
    QCOMPARE(rig.result().split('\n'), (QStringList{"Error code 03-RUN FAILS: " + text, "Something went wrong!"}));
}

// The test class is declared in a .cpp file, so the code moc generates for its Q_OBJECT is
// included below, after the declaration.
AMBERVAULT_TEST_WIDGETS(TestMyModBusLuaEditorDialog)
#include "tst_mymodbusluaeditordialog.moc"

/*
 * Drives the Lua register configuration dialog through its own widgets and checks the form, the
 * register list it hands back and the questions it raises. The tests build a Rig, which owns one
 * dialog and the scripted answers for its message boxes, type and click in it, then read
 * getReturnValues(), getModify() and result(). Two steps are kept apart throughout: pbSave moves
 * the form into the dialog's list, while okButton ends the dialog and first tries to save whatever
 * is still pending. Order matters when filling the form, because the type decides which formats
 * are offered and the format decides how many items fit.
 */
#include "app/scripting/mymodbusluaconfigdialog.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

namespace TstMyModBusLuaConfigDialog {

using Reg = MyModbusRegItem;
using Enums = MyModbusLuaEnums;
using Q = MyUserQuestion;

// These texts are compared word for word with the dialog's tool tips and questions, so a change of
// wording there has to be repeated here.
const QString AddressFormat = QStringLiteral(
    "The address has an invalid format. Should be in decimal basis (e.g. 34) or in hexadecimal basis (e.g. 0x22)!");
const QString SameAddress = QStringLiteral("A register with the same address or the same mode is already defined!");
const QString NameInUse = QStringLiteral("The name of the register is already in use!");
const QString Mandatory = QStringLiteral("The name, the type and the address are mandatory!");
const QString Unique = QStringLiteral("The name and the address of a ModBus register must be unique!");
const QString NeedOne = QStringLiteral("At least one register should be defined to be able to edit the script!");
const QString CancelAnyway = QStringLiteral("Canceling now will ignore all changes. Cancel anyway?");
// The colour is searched for inside the style sheet of a refused field. An accepted field has an
// empty style sheet, which is why the tests check isEmpty() for the good case.
const QString Invalid = QStringLiteral("#FFA07A");

// The defaults match the blank form: holding, read/write, one item, 16 bits. A test therefore
// spells out only what differs from it.
MyModBusModel reg(unsigned int address, const QString& name, Reg::EnumModbusRegType type = Reg::ModbusRegTypeHolding,
                  Enums::RegisterAccess access = Enums::RegisterAccessNormal, int items = 1,
                  Enums::DataFormat format = Enums::DataFormat16Bits)
{
    return MyModBusModel(address, name, type, access, QString(), items, format);
}

// Builds the extensions the way the dialog does on Save, so the result serves both as input and as
// expected value. The model is taken by value, so the caller's copy stays unchanged.
MyModBusModel withExtensions(MyModBusModel model, int count)
{
    // Extension k sits k addresses after its parent and stores k as its item count. For mb_data at
    // 100 with count 2 this gives mb_dataext1 at 101 with 1 item and mb_dataext2 at 102 with 2
    // items.
    for (int k = 1; k <= count; ++k)
        model.addExtension(MyModBusModel(model.getAddress() + k, QStringLiteral("%1ext%2").arg(model.getName()).arg(k),
                                         Reg::ModbusRegTypeExtension, model.getRegisterAccess(), QString(), k,
                                         model.getDataFormat()));
    return model;
}

// The dialog shown on a list, with a scripted answer installed.
struct Rig
{
    // Keep this order of members. They are initialised as declared, so mandatory has its value
    // before the dialog's constructor is given it, and the dialog is destroyed before the answers.
    bool mandatory;
    TestUserQuestion answers;
    MyModBusLuaConfigDialog dialog;

    // An empty list opens the form for a new register. Otherwise first names the register to load;
    // with a default-made first and a single stored register, that register is shown.
    Rig(QList<MyModBusModel> regs = {}, MyModBusModel first = MyModBusModel(), bool scriptMandatory = false,
        QList<Q::Button> scripted = {})
        : mandatory(scriptMandatory), answers(scripted), dialog(first, mandatory, nullptr, regs)
    {
        // Installed before a test can click anything that raises a question. The dialog must also
        // be shown, because the tests tell an open dialog from a closed one by isVisible().
        answers.install();
        dialog.show();
    }

    // Finds a widget by its object name. A missing name or a wrong widget type ends the program
    // through qFatal, so callers can use the result without a null check.
    template<typename T>
    T* child(const char* name)
    {
        auto* found = dialog.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    // The getters for type and format share their names with the setters below, which take a text:
    // type() returns the combo box, type("Coil") selects in it.
    QLineEdit* address() { return child<QLineEdit>("addressLineEdit"); }
    QLineEdit* name() { return child<QLineEdit>("nameLineEdit"); }
    QComboBox* type() { return child<QComboBox>("cbRegType"); }
    QComboBox* format() { return child<QComboBox>("cbDataFormat"); }
    QSpinBox* items() { return child<QSpinBox>("sbNbrItems"); }
    QTreeWidget* tree() { return child<QTreeWidget>("treeWidgetRegister"); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QString functions() { return child<QLabel>("lbCommandValue")->text(); }

    // A text that is not in the list gives index -1 and so clears the selection. Select the type
    // before the format, since the formats offered depend on it.
    void type(const QString& text) { type()->setCurrentIndex(type()->findText(text)); }
    void format(const QString& text) { format()->setCurrentIndex(format()->findText(text)); }
    // Sends real key presses, so the validator sees each character as it would from a user;
    // setText() would bypass it. An empty text leaves the field cleared.
    void typeInto(QLineEdit* field, const QString& text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }
    // A radio button is clicked on its indicator: the button is wider than it.
    void mode(const char* name)
    {
        auto* radio = child<QRadioButton>(name);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
    }
    // For buttons that must be enabled. QVERIFY2 returns only from this helper: the failure is
    // recorded, but the calling test runs on with the button not clicked.
    void click(const char* name)
    {
        QPushButton* pushButton = button(name);
        QVERIFY2(pushButton->isEnabled(), name);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }
    // A new holding register from the blank form of an empty list.
    void define(const QString& address, const QString& registerName)
    {
        // The parameter hides the getter of the same name, hence this->.
        typeInto(this->address(), address);
        typeInto(name(), registerName);
    }
    // Walks the tree depth first, so a register is followed directly by its extensions, which are
    // marked by two leading spaces.
    QStringList treeTexts()
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            texts << QStringLiteral("%1%2").arg((*it)->parent() ? QStringLiteral("  ") : QString(), (*it)->text(0));
        return texts;
    }
    // The texts in the order asked; an empty list means that no question was raised.
    QStringList askedTexts()
    {
        QStringList texts;
        for (const Q::Question& question : answers.asked)
            texts << question.text;
        return texts;
    }
};

} // namespace TstMyModBusLuaConfigDialog

using namespace TstMyModBusLuaConfigDialog;

// QtTest runs the private slots in the order declared. A slot ending in _data is not a test of its
// own: it fills the table for the slot of the same name, which then runs once for each row.
class TestMyModBusLuaConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the registration is done before a dialog
    // exists.
    void initTestCase() { MyModBusModel::registerMetaType(); }
    void emptyListForm();
    void address_data();
    void address();
    void name_data();
    void name();
    void newRegisterWithExtensions();
    void coilSlots_data();
    void coilSlots();
    void writeOnlyCoilIsOneItem();
    void inputTypesAreReadOnly_data();
    void inputTypesAreReadOnly();
    void changingTypeDropsAnOfferedFormat();
    void sameAddress_data();
    void sameAddress();
    void nameInUse();
    void editStoredRegister();
    void editedRegisterIsNotComparedWithItself();
    void revertStoredEdit();
    void maximumSlots();
    void newProposesTheNextAddress();
    void extensionItemIsReadOnly();
    void deleteRegister_data();
    void deleteRegister();
    void abortNewRegister();
    void okWithUnsavedNewRegister_data();
    void okWithUnsavedNewRegister();
    void okSavesPendingEdit();
    void okWithConflictStaysOpen();
    void okWithoutRegisters_data();
    void okWithoutRegisters();
    void cancel_data();
    void cancel();
    void keys();
    void returnDoesWhatOkDoes_data();
    void returnDoesWhatOkDoes();
    void carriedValuesShownAndKept_data();
    void carriedValuesShownAndKept();
};

// With nothing stored the dialog starts directly in the state of defining a new register: the tree
// is locked and New and Delete are off, while Revert is on. Save stays off because the address is
// empty and the name is still the bare prefix.
void TestMyModBusLuaConfigDialog::emptyListForm()
{
    Rig rig;
    QCOMPARE(rig.dialog.windowTitle(), QStringLiteral("Lua configurator for ModBus"));
    QCOMPARE(rig.type()->currentText(), QStringLiteral("Holding"));
    QCOMPARE(rig.format()->currentText(), QStringLiteral("16 bits register"));
    QCOMPARE(rig.items()->value(), 1);
    QCOMPARE(rig.items()->minimum(), 1);
    QCOMPARE(rig.items()->maximum(), 1);
    QVERIFY(rig.child<QRadioButton>("rbRw")->isChecked());
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_"));
    QVERIFY(rig.address()->text().isEmpty());
    QVERIFY(rig.address()->styleSheet().contains(Invalid));
    QVERIFY(rig.name()->styleSheet().contains(Invalid));
    QCOMPARE(rig.functions(), QStringLiteral("0x03 : Read Holding Registers\n0x06 : Write Single Register"));
    QStringList types;
    for (int i = 0; i < rig.type()->count(); ++i)
        types << rig.type()->itemText(i);
    // The types are listed alphabetically, not by their enum value. Extension is listed so that an
    // extension can be displayed, but it is disabled and cannot be picked.
    QCOMPARE(types, (QStringList{"Coil", "Discrete Input", "Extension", "Holding", "Input"}));
    auto* model = qobject_cast<QStandardItemModel*>(rig.type()->model());
    QVERIFY(!model->item(rig.type()->findText(QStringLiteral("Extension")))->isEnabled());
    // Discrete Input is in row 1 but carries the value 4. The type has to be read from the item
    // data, never from the row.
    QCOMPARE(rig.type()->itemData(rig.type()->findText(QStringLiteral("Discrete Input"))).toInt(), 4);
    QVERIFY(!rig.button("pbSave")->isEnabled());
    QVERIFY(!rig.button("pbNew")->isEnabled());
    QVERIFY(!rig.button("pbDelete")->isEnabled());
    QVERIFY(rig.button("pbRevert")->isEnabled());
    QVERIFY(!rig.tree()->isEnabled());
    QVERIFY(rig.dialog.getReturnValues().isEmpty());
}

// An address of -1 marks a text that must be refused.
void TestMyModBusLuaConfigDialog::address_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");

    QTest::newRow("decimal") << "34" << 34;
    QTest::newRow("hexadecimal") << "0x22" << 34;
    QTest::newRow("upper-case prefix") << "0X1f" << 31;
    // Only the 0x prefix switches the base: 034 is 34, not the octal 28.
    QTest::newRow("leading zero is decimal") << "034" << 34;
    QTest::newRow("highest") << "65535" << 65535;
    QTest::newRow("highest hexadecimal") << "0xFFFF" << 65535;
    QTest::newRow("too large") << "70000" << -1;
    QTest::newRow("letter") << "12a" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("bare prefix") << "0x" << -1;
}

// The name is valid in every row, so the address alone decides whether Save is enabled.
void TestMyModBusLuaConfigDialog::address()
{
    QFETCH(QString, text);
    QFETCH(int, address);

    Rig rig;
    rig.define(text, QStringLiteral("mb_a"));
    // Stops here for a refused text, since Save is disabled and there is no stored register to
    // compare.
    if (address < 0) {
        QVERIFY(rig.address()->styleSheet().contains(Invalid));
        QCOMPARE(rig.address()->toolTip(), AddressFormat);
        QVERIFY(!rig.button("pbSave")->isEnabled());
        return;
    }
    QVERIFY(rig.address()->styleSheet().isEmpty());
    rig.click("pbSave");
    QCOMPARE(rig.dialog.getReturnValues().size(), 1);
    QCOMPARE(int(rig.dialog.getReturnValues().at(0).getAddress()), address);
}

// An empty tool tip marks a name that must be accepted. An empty name is reported as lacking the
// prefix, not as too short.
void TestMyModBusLuaConfigDialog::name_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("valid") << "mb_temp_1" << "";
    QTest::newRow("prefix only") << "mb_" << "The name of the register must contains more characters!";
    QTest::newRow("no prefix") << "ab" << "The name of the register must start with 'mb_'!";
    QTest::newRow("empty") << "" << "The name of the register must start with 'mb_'!";
}

// Address 10 is valid, so tool tip, colour and Save must all follow the name and agree with each
// other.
void TestMyModBusLuaConfigDialog::name()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    Rig rig;
    rig.define(QStringLiteral("10"), text);
    QCOMPARE(rig.name()->text(), text);
    QCOMPARE(rig.name()->toolTip(), toolTip);
    QCOMPARE(rig.name()->styleSheet().isEmpty(), toolTip.isEmpty());
    QCOMPARE(rig.button("pbSave")->isEnabled(), toolTip.isEmpty());
    // What the validator refuses cannot be typed.
    rig.typeInto(rig.name(), QStringLiteral("mb_Ab"));
    // Only the refused key is lost: A is dropped and the b typed after it still arrives.
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_b"));
}

// Follows one register from the blank form to the accepted dialog. Three raw items take three
// slots: the register itself at 100 and two extensions at 101 and 102.
void TestMyModBusLuaConfigDialog::newRegisterWithExtensions()
{
    Rig rig;
    rig.define(QStringLiteral("100"), QStringLiteral("mb_data"));
    // The format comes before the item count. The 16-bit format allows one item and a QSpinBox
    // clamps to its maximum, so setValue(3) would leave 1 without this line.
    rig.format(QStringLiteral("Raw/ASCII data"));
    QCOMPARE(rig.items()->maximum(), 123);
    rig.items()->setValue(3);
    // The write function depends on the count: one 16-bit item is written with 0x06, these three
    // with 0x10.
    QCOMPARE(rig.functions(), QStringLiteral("0x03 : Read Holding Registers\n0x10 : Write Multiple Registers"));
    rig.child<QPlainTextEdit>("descriptionPlainTextEdit")->setPlainText(QStringLiteral("Serial text"));
    rig.click("pbSave");

    QCOMPARE(rig.treeTexts(),
             (QStringList{"mb_data [H0100]", "  mb_dataext1 [H0101]", "  mb_dataext2 [H0102]"}));
    const QList<MyModBusModel> saved = rig.dialog.getReturnValues();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0), withExtensions(MyModBusModel(100, QStringLiteral("mb_data"), Reg::ModbusRegTypeHolding,
                                                       Enums::RegisterAccessNormal, QStringLiteral("Serial text"), 3,
                                                       Enums::DataFormatRaw),
                                         2));
    QCOMPARE(saved.at(0).getExtensionsConst().at(1).getNbrOfItems(), 2);
    // Save alone already marks the list as modified, before OK is clicked.
    QVERIFY(rig.dialog.getModify());
    // Saved: showing a stored register.
    QVERIFY(rig.tree()->isEnabled());
    QVERIFY(rig.button("pbNew")->isEnabled());
    QVERIFY(rig.button("pbDelete")->isEnabled());
    QVERIFY(!rig.button("pbSave")->isEnabled());
    QVERIFY(!rig.button("pbRevert")->isEnabled());
    rig.click("okButton");
    QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
    // Nothing is pending after the save, so OK accepts without a question.
    QVERIFY(rig.answers.asked.isEmpty());
}

// One slot holds 16 coils and a started slot counts as a whole one. 16 coils fit in the register
// itself, 17 and 20 need one extension, and 48 need two, as 48 / 16 = 3 slots.
void TestMyModBusLuaConfigDialog::coilSlots_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QStringList>("tree");

    QTest::newRow("16 coils, one slot") << 16 << QStringList{"mb_c [C0010]"};
    QTest::newRow("17 coils, two slots") << 17 << QStringList{"mb_c [C0010]", "  mb_cext1 [C0011]"};
    QTest::newRow("20 coils, two slots") << 20 << QStringList{"mb_c [C0010]", "  mb_cext1 [C0011]"};
    QTest::newRow("48 coils, three slots") << 48 << QStringList{"mb_c [C0010]", "  mb_cext1 [C0011]", "  mb_cext2 [C0012]"};
}

// Type, format and item count must be set in this order; each one sets the limits of the next.
void TestMyModBusLuaConfigDialog::coilSlots()
{
    QFETCH(int, items);
    QFETCH(QStringList, tree);

    Rig rig;
    rig.type(QStringLiteral("Coil"));
    // The holding formats are gone: the bit format must be chosen.
    QCOMPARE(rig.format()->currentIndex(), -1);
    rig.format(QStringLiteral("1 bit"));
    // 1968 coils are 123 slots of 16, the same number of slots as the 123 items allowed for raw
    // data.
    QCOMPARE(rig.items()->maximum(), 1968);
    rig.define(QStringLiteral("10"), QStringLiteral("mb_c"));
    rig.items()->setValue(items);
    QCOMPARE(rig.functions(), QStringLiteral("0x01 : Read Coils\n0x0F : Write Multiple Coils"));
    rig.click("pbSave");
    QCOMPARE(rig.treeTexts(), tree);
}

// Switching to write-only must reduce a count that was already entered. If the 20 coils were kept,
// the saved register would carry an extension, which the last check rules out.
void TestMyModBusLuaConfigDialog::writeOnlyCoilIsOneItem()
{
    Rig rig;
    rig.type(QStringLiteral("Coil"));
    rig.format(QStringLiteral("1 bit"));
    rig.define(QStringLiteral("10"), QStringLiteral("mb_c"));
    // Has to be done while the mode is still read/write, so that there is a larger count for the
    // switch to reset.
    rig.items()->setValue(20);
    rig.mode("rbWo");
    QVERIFY(rig.child<QRadioButton>("rbWo")->isChecked());
    QCOMPARE(rig.items()->value(), 1);
    QCOMPARE(rig.functions(), QStringLiteral("0x05 : Write Single Coil"));
    rig.click("pbSave");
    QCOMPARE(rig.dialog.getReturnValues().at(0).getNbrOfItems(), 1);
    QCOMPARE(rig.dialog.getReturnValues().at(0).getRegisterAccess(), Enums::RegisterAccessWriteOnly);
    QVERIFY(rig.dialog.getReturnValues().at(0).getExtensionsConst().isEmpty());
}

// The two types that offer reading only, each with a format it lists and the single function it
// allows.
void TestMyModBusLuaConfigDialog::inputTypesAreReadOnly_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("functions");

    QTest::newRow("input") << "Input" << "16 bits register" << "0x04 : Read Input Register";
    QTest::newRow("discrete input") << "Discrete Input" << "1 bit" << "0x02 : Read Discrete Inputs";
}

// Choosing such a type checks read-only by itself and disables the other two modes. No mode is
// clicked here, so the saved access comes from the type.
void TestMyModBusLuaConfigDialog::inputTypesAreReadOnly()
{
    QFETCH(QString, type);
    QFETCH(QString, format);
    QFETCH(QString, functions);

    Rig rig;
    // The type goes first: 1 bit is not among the formats of the initial holding type, so
    // selecting it earlier would find nothing.
    rig.type(type);
    rig.format(format);
    QVERIFY(rig.child<QRadioButton>("rbRo")->isChecked());
    QVERIFY(rig.child<QRadioButton>("rbRo")->isEnabled());
    QVERIFY(!rig.child<QRadioButton>("rbRw")->isEnabled());
    QVERIFY(!rig.child<QRadioButton>("rbWo")->isEnabled());
    QCOMPARE(rig.functions(), functions);
    rig.define(QStringLiteral("5"), QStringLiteral("mb_in"));
    rig.click("pbSave");
    // Read from the saved register, to show that the forced mode is stored and not merely
    // displayed.
    QCOMPARE(rig.dialog.getReturnValues().at(0).getRegisterAccess(), Enums::RegisterAccessReadOnly);
    // Back to a holding register: every mode again, read/write checked.
    rig.click("pbNew");
    rig.type(QStringLiteral("Holding"));
    QVERIFY(rig.child<QRadioButton>("rbRw")->isChecked());
    QVERIFY(rig.child<QRadioButton>("rbWo")->isEnabled());
}

// A change of type keeps the chosen format if the new type offers it too, and otherwise leaves the
// format unselected instead of picking another one.
void TestMyModBusLuaConfigDialog::changingTypeDropsAnOfferedFormat()
{
    Rig rig;
    rig.define(QStringLiteral("5"), QStringLiteral("mb_a"));
    rig.format(QStringLiteral("32 bits (4321)"));
    QCOMPARE(rig.items()->value(), 2);
    rig.type(QStringLiteral("Input"));
    // Holding and input registers share their formats.
    QCOMPARE(rig.format()->currentText(), QStringLiteral("32 bits (4321)"));
    rig.type(QStringLiteral("Coil"));
    QCOMPARE(rig.format()->currentIndex(), -1);
    QCOMPARE(rig.format()->toolTip(), QStringLiteral("Please, select a format!"));
    QVERIFY(rig.format()->styleSheet().contains(Invalid));
    // Without a format no item count is possible, so the maximum drops to 0 and Save goes off
    // although name and address are still valid.
    QCOMPARE(rig.items()->maximum(), 0);
    QVERIFY(!rig.button("pbSave")->isEnabled());
    // Choosing a format is enough to make the form complete again; name and address have survived
    // both type changes.
    rig.format(QStringLiteral("1 bit"));
    QVERIFY(rig.format()->styleSheet().isEmpty());
    QVERIFY(rig.button("pbSave")->isEnabled());
}

// Two registers of one type may share an address only if they have no direction in common.
// Read/write overlaps with read-only in reading, so that pair is refused; read-only and write-only
// do not overlap and are accepted in either order.
void TestMyModBusLuaConfigDialog::sameAddress_data()
{
    QTest::addColumn<int>("storedAccess");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("refused");

    QTest::newRow("read/write and read/write") << int(Enums::RegisterAccessNormal) << "rbRw" << true;
    QTest::newRow("read/write and read-only") << int(Enums::RegisterAccessNormal) << "rbRo" << true;
    QTest::newRow("read-only and read/write") << int(Enums::RegisterAccessReadOnly) << "rbRw" << true;
    QTest::newRow("read-only twice") << int(Enums::RegisterAccessReadOnly) << "rbRo" << true;
    QTest::newRow("read-only and write-only") << int(Enums::RegisterAccessReadOnly) << "rbWo" << false;
    QTest::newRow("write-only and read-only") << int(Enums::RegisterAccessWriteOnly) << "rbRo" << false;
}

// The stored register has address 34 and the new one is typed as 0x22, which is the same number.
// The comparison must work on the value, not on the text.
void TestMyModBusLuaConfigDialog::sameAddress()
{
    QFETCH(int, storedAccess);
    QFETCH(QString, mode);
    QFETCH(bool, refused);

    Rig rig({reg(34, QStringLiteral("mb_a"), Reg::ModbusRegTypeHolding, Enums::RegisterAccess(storedAccess))});
    rig.click("pbNew");
    // A name that is free, so that only the address can block Save.
    rig.typeInto(rig.name(), QStringLiteral("mb_b"));
    rig.mode(mode.toLatin1().constData());
    rig.typeInto(rig.address(), QStringLiteral("0x22"));
    QCOMPARE(rig.address()->styleSheet().contains(Invalid), refused);
    QCOMPARE(rig.address()->toolTip(), refused ? SameAddress : QString());
    QCOMPARE(rig.button("pbSave")->isEnabled(), !refused);
    // Another type at the same address is another register.
    rig.type(QStringLiteral("Input"));
    rig.format(QStringLiteral("16 bits register"));
    QVERIFY(rig.address()->styleSheet().isEmpty());
    // Works for the refused rows as well, since the change of type has removed the conflict. Each
    // row ends with two registers.
    rig.click("pbSave");
    QCOMPARE(rig.dialog.getReturnValues().size(), 2);
}

// New proposes 35, the address after 34, so the name is the only conflict and must block Save by
// itself.
void TestMyModBusLuaConfigDialog::nameInUse()
{
    Rig rig({reg(34, QStringLiteral("mb_a"))});
    rig.click("pbNew");
    rig.typeInto(rig.name(), QStringLiteral("mb_a"));
    QCOMPARE(rig.address()->text(), QStringLiteral("35"));
    QCOMPARE(rig.name()->toolTip(), NameInUse);
    QVERIFY(!rig.button("pbSave")->isEnabled());
    // Saving by key or OK does not store it either.
    rig.click("okButton");
    // value(0) gives an empty string if nothing was asked, so the check fails cleanly where at(0)
    // would go out of range.
    QVERIFY(rig.askedTexts().value(0).startsWith(QStringLiteral("A register is currently being edited but it conf")));
    QVERIFY(rig.dialog.isVisible());
    QCOMPARE(rig.dialog.getReturnValues().size(), 1);
}

// The second constructor argument picks the register to load, here the one in row 1. The edit must
// replace it in place: same row, new name and format, and the other register unchanged.
void TestMyModBusLuaConfigDialog::editStoredRegister()
{
    const QList<MyModBusModel> regs{reg(10, QStringLiteral("mb_a")), reg(20, QStringLiteral("mb_b"))};
    Rig rig(regs, regs.at(1));
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_b"));
    QCOMPARE(rig.tree()->currentItem()->text(0), QStringLiteral("mb_b [H0020]"));
    QVERIFY(!rig.button("pbSave")->isEnabled());
    rig.typeInto(rig.name(), QStringLiteral("mb_bb"));
    // Editing: the tree is locked until the edit is saved or reverted.
    QVERIFY(!rig.tree()->isEnabled());
    QVERIFY(rig.button("pbSave")->isEnabled());
    QVERIFY(rig.button("pbRevert")->isEnabled());
    QVERIFY(!rig.button("pbDelete")->isEnabled());
    // A 32-bit format takes two slots, so saving adds an extension at 21 next to the register at
    // 20.
    rig.format(QStringLiteral("32 bits Float (IEEE-754)"));
    rig.click("pbSave");
    QCOMPARE(rig.treeTexts(), (QStringList{"mb_a [H0010]", "mb_bb [H0020]", "  mb_bbext1 [H0021]"}));
    QCOMPARE(rig.dialog.getReturnValues().at(1).getDataFormat(), Enums::DataFormat32BitsFloatIeee);
    // Saving one register must leave its neighbours in the list as they were.
    QCOMPARE(rig.dialog.getReturnValues().at(0), regs.at(0));
    QVERIFY(rig.dialog.getModify());
    QVERIFY(rig.tree()->isEnabled());
    // Choosing another register in the tree loads it.
    rig.tree()->setCurrentItem(rig.tree()->topLevelItem(0));
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_a"));
    QCOMPARE(rig.address()->text(), QStringLiteral("10"));
}

// The check for duplicates has to leave out the register being edited. Going from 10 to 11 and
// back to 10 is no conflict, although the stored list still contains 10; the address and name of
// the other register are.
void TestMyModBusLuaConfigDialog::editedRegisterIsNotComparedWithItself()
{
    const QList<MyModBusModel> regs{reg(10, QStringLiteral("mb_a")), reg(20, QStringLiteral("mb_b"))};
    Rig rig(regs, regs.at(0));
    rig.typeInto(rig.address(), QStringLiteral("11"));
    rig.typeInto(rig.address(), QStringLiteral("10"));
    QVERIFY(rig.address()->styleSheet().isEmpty());
    QVERIFY(rig.name()->styleSheet().isEmpty());
    rig.typeInto(rig.address(), QStringLiteral("20"));
    QCOMPARE(rig.address()->toolTip(), SameAddress);
    rig.typeInto(rig.name(), QStringLiteral("mb_b"));
    QCOMPARE(rig.name()->toolTip(), NameInUse);
}

// Revert must work from a form that could not be saved, here with the unreadable address 12a. It
// reloads the stored values, clears the marking and unlocks the tree.
void TestMyModBusLuaConfigDialog::revertStoredEdit()
{
    const QList<MyModBusModel> regs{reg(10, QStringLiteral("mb_a"), Reg::ModbusRegTypeHolding,
                                        Enums::RegisterAccessReadOnly)};
    Rig rig(regs);
    rig.typeInto(rig.name(), QStringLiteral("mb_x"));
    rig.typeInto(rig.address(), QStringLiteral("12a"));
    rig.click("pbRevert");
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_a"));
    QCOMPARE(rig.address()->text(), QStringLiteral("10"));
    QVERIFY(rig.address()->styleSheet().isEmpty());
    QVERIFY(rig.child<QRadioButton>("rbRo")->isChecked());
    QVERIFY(!rig.button("pbRevert")->isEnabled());
    QVERIFY(rig.tree()->isEnabled());
    // A reverted edit does not count as a modification, and so Cancel below has nothing to ask
    // about.
    QVERIFY(!rig.dialog.getModify());
    // Nothing pending: Cancel closes without a question.
    rig.click("cancelButton");
    QVERIFY(rig.answers.asked.isEmpty());
    QCOMPARE(rig.dialog.result(), int(QDialog::Rejected));
}

// The limit of 5 counts slots, extensions included, and not entries in the list. It acts in two
// places: on New when no slot is left, and on the item count when the register being defined would
// need too many.
void TestMyModBusLuaConfigDialog::maximumSlots()
{
    const QString maximum = QStringLiteral("Maximum 5 registers can be created (including extension registers)!");
    // Four entries that fill five slots: 1 + 2 + 1 + 1.
    Rig full({reg(1, QStringLiteral("mb_a")), withExtensions(reg(2, QStringLiteral("mb_b"), Reg::ModbusRegTypeHolding,
                                                                  Enums::RegisterAccessNormal, 2,
                                                                  Enums::DataFormat32Bits4321),
                                                              1),
              reg(4, QStringLiteral("mb_c")), reg(5, QStringLiteral("mb_d"))});
    QVERIFY(!full.button("pbNew")->isEnabled());
    QCOMPARE(full.button("pbNew")->toolTip(), maximum);

    Rig rig({reg(10, QStringLiteral("mb_a")), reg(20, QStringLiteral("mb_b")), reg(30, QStringLiteral("mb_c"))});
    // Three slots are in use, so New is offered and has no tool tip explaining a refusal.
    QVERIFY(rig.button("pbNew")->isEnabled());
    QVERIFY(rig.button("pbNew")->toolTip().isEmpty());
    rig.click("pbNew");
    rig.typeInto(rig.name(), QStringLiteral("mb_d"));
    // A two-slot format brings the total to 3 + 2 = 5, which is just allowed.
    rig.format(QStringLiteral("32 bits (2143)"));
    QVERIFY(rig.items()->styleSheet().isEmpty());
    QVERIFY(rig.button("pbSave")->isEnabled());
    rig.format(QStringLiteral("Raw/ASCII data"));
    rig.items()->setValue(3);
    // A sixth slot.
    QVERIFY(rig.items()->styleSheet().contains(Invalid));
    QVERIFY(!rig.button("pbSave")->isEnabled());
    // Back to 3 + 2 = 5 slots, so Save is available again; with 3 items it would have been 6.
    rig.items()->setValue(2);
    rig.click("pbSave");
    QCOMPARE(rig.dialog.getReturnValues().size(), 4);
    // The list has four registers, yet New is off: the extension of the last one took the fifth
    // slot.
    QVERIFY(!rig.button("pbNew")->isEnabled());
    QCOMPARE(rig.button("pbNew")->toolTip(), maximum);
}

// The proposal must skip the extensions of the register shown. Twenty coils at address 10 occupy
// 10 and 11, so the next free address is 12.
void TestMyModBusLuaConfigDialog::newProposesTheNextAddress()
{
    const MyModBusModel wide = withExtensions(
        reg(10, QStringLiteral("mb_w"), Reg::ModbusRegTypeCoil, Enums::RegisterAccessNormal, 20, Enums::DataFormatBit), 1);
    Rig rig({wide});
    rig.click("pbNew");
    QCOMPARE(rig.address()->text(), QStringLiteral("12"));
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_"));
    QCOMPARE(rig.type()->currentText(), QStringLiteral("Coil"));
    // No tree item stands for the new register until it is saved, so nothing is selected and the
    // tree is locked.
    QVERIFY(rig.tree()->currentItem() == nullptr);
    QVERIFY(!rig.tree()->isEnabled());
    rig.typeInto(rig.name(), QStringLiteral("mb_n"));
    rig.click("pbSave");
    QCOMPARE(rig.dialog.getReturnValues().at(1).getAddress(), quint16(12));
    // The item count was not entered in this test. The one extension shows that New took over the
    // 20 coils; a count reset to 1 would have none.
    QCOMPARE(rig.dialog.getReturnValues().at(1).getExtensionsConst().size(), 1);
}

// An extension can be looked at but not changed or deleted by itself; it belongs to the register
// above it.
void TestMyModBusLuaConfigDialog::extensionItemIsReadOnly()
{
    Rig rig({withExtensions(reg(10, QStringLiteral("mb_w"), Reg::ModbusRegTypeHolding, Enums::RegisterAccessNormal, 2,
                                Enums::DataFormat32Bits4321),
                            1)});
    // The extension is the first child of its register in the tree.
    rig.tree()->setCurrentItem(rig.tree()->topLevelItem(0)->child(0));
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_wext1"));
    QCOMPARE(rig.type()->currentText(), QStringLiteral("Extension"));
    QVERIFY(!rig.name()->isEnabled());
    QVERIFY(!rig.address()->isEnabled());
    QVERIFY(!rig.type()->isEnabled());
    QVERIFY(!rig.button("pbDelete")->isEnabled());
    // An extension has no ModBus function of its own, hence the dash.
    QCOMPARE(rig.functions(), QStringLiteral("-"));
    // The item field only displays a value here, so the limits of the formats do not apply.
    QCOMPARE(rig.items()->maximum(), 9999);
    // New from an extension proposes a holding register after it.
    rig.click("pbNew");
    QCOMPARE(rig.type()->currentText(), QStringLiteral("Holding"));
    // The register is at 10 and its extension at 11, so 12 is the first address after both.
    QCOMPARE(rig.address()->text(), QStringLiteral("12"));
    QVERIFY(rig.name()->isEnabled());
}

// After a deletion the form shows the register that moved into the freed row; if the last row was
// deleted, it shows the new last one. Closing the box has the same effect as No.
void TestMyModBusLuaConfigDialog::deleteRegister_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("shown");

    QTest::newRow("yes, middle") << int(Q::Yes) << 1 << QStringList{"mb_a", "mb_c"} << "mb_c";
    QTest::newRow("yes, last") << int(Q::Yes) << 2 << QStringList{"mb_a", "mb_b"} << "mb_b";
    QTest::newRow("no") << int(Q::No) << 1 << QStringList{"mb_a", "mb_b", "mb_c"} << "mb_b";
    QTest::newRow("box closed") << int(Q::NoButton) << 0 << QStringList{"mb_a", "mb_b", "mb_c"} << "mb_a";
}

// The form is loaded with the register in the given row, and Delete acts on that one.
void TestMyModBusLuaConfigDialog::deleteRegister()
{
    QFETCH(int, answer);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    QFETCH(QString, shown);

    const QList<MyModBusModel> regs{reg(1, QStringLiteral("mb_a")), reg(2, QStringLiteral("mb_b")),
                                    reg(3, QStringLiteral("mb_c"))};
    Rig rig(regs, regs.at(row), false, {Q::Button(answer)});
    rig.click("pbDelete");
    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.at(0).title, QStringLiteral("Delete register"));
    QCOMPARE(rig.answers.asked.at(0).text, QStringLiteral("Do you want to delete register ?"));
    QCOMPARE(rig.answers.asked.at(0).defaultButton, Q::Yes);
    QStringList names;
    for (const MyModBusModel& model : rig.dialog.getReturnValues())
        names << model.getName();
    QCOMPARE(names, left);
    QCOMPARE(rig.name()->text(), shown);
    // Only a confirmed deletion counts as a modification.
    QCOMPARE(rig.dialog.getModify(), answer == Q::Yes);
    QVERIFY(rig.button("pbDelete")->isEnabled());
}

// While a new register is being defined, the delete slot asks about aborting it instead of
// deleting a stored one.
void TestMyModBusLuaConfigDialog::abortNewRegister()
{
    // The answers are used in this order: the first call is refused and keeps the form, the second
    // is confirmed and drops it.
    Rig rig({reg(1, QStringLiteral("mb_a"))}, MyModBusModel(), false, {Q::No, Q::Yes});
    rig.click("pbNew");
    rig.typeInto(rig.name(), QStringLiteral("mb_n"));
    // Defining a register offers Revert, not Delete; the slot still asks.
    QVERIFY(!rig.button("pbDelete")->isEnabled());
    rig.dialog.on_pbDelete_clicked();
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_n"));
    rig.dialog.on_pbDelete_clicked();
    QCOMPARE(rig.answers.asked.size(), 2);
    QCOMPARE(rig.answers.asked.at(0).title, QStringLiteral("Abort new register"));
    QCOMPARE(rig.answers.asked.at(0).text, QStringLiteral("Do you want to abort adding of new register ?"));
    QCOMPARE(rig.answers.asked.at(0).defaultButton, Q::Yes);
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_a"));
    QCOMPARE(rig.dialog.getReturnValues().size(), 1);
    // The new register never reached the list, so giving it up leaves nothing modified.
    QVERIFY(!rig.dialog.getModify());
}

// An empty list of warnings marks a row in which OK must save the register and close.
void TestMyModBusLuaConfigDialog::okWithUnsavedNewRegister_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("name prefix only") << "mb_" << "4" << QStringList{Mandatory};
    QTest::newRow("address unreadable") << "mb_a" << "4x" << QStringList{Mandatory};
    QTest::newRow("complete") << "mb_a" << "4" << QStringList{};
}

// The script is optional here, yet a half-filled register is still refused: OK does not silently
// discard what was typed.
void TestMyModBusLuaConfigDialog::okWithUnsavedNewRegister()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QStringList, warnings);

    Rig rig;
    rig.define(address, name);
    rig.click("okButton");
    QCOMPARE(rig.askedTexts(), warnings);
    QCOMPARE(rig.dialog.isVisible(), !warnings.isEmpty());
    // A refused register is not stored either, so the list stays empty in that case.
    QCOMPARE(rig.dialog.getReturnValues().size(), warnings.isEmpty() ? 1 : 0);
    if (!warnings.isEmpty())
        QCOMPARE(rig.answers.asked.at(0).title, QStringLiteral("Error"));
    else
        QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
}

// OK saves a valid edit by itself, without a click on Save and without asking.
void TestMyModBusLuaConfigDialog::okSavesPendingEdit()
{
    const QList<MyModBusModel> regs{reg(1, QStringLiteral("mb_a")), reg(2, QStringLiteral("mb_b"))};
    Rig rig(regs, regs.at(1));
    rig.typeInto(rig.address(), QStringLiteral("0x10"));
    rig.click("okButton");
    QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
    // 0x10 is stored as the number 16.
    QCOMPARE(rig.dialog.getReturnValues().at(1).getAddress(), quint16(16));
    QVERIFY(rig.dialog.getModify());
    QVERIFY(rig.answers.asked.isEmpty());
}

// Address 1 belongs to mb_a. OK has to refuse the edit, keep the dialog open and leave the list
// exactly as it was given.
void TestMyModBusLuaConfigDialog::okWithConflictStaysOpen()
{
    const QList<MyModBusModel> regs{reg(1, QStringLiteral("mb_a")), reg(2, QStringLiteral("mb_b"))};
    Rig rig(regs, regs.at(1));
    rig.typeInto(rig.address(), QStringLiteral("1"));
    rig.click("okButton");
    QCOMPARE(rig.askedTexts(), QStringList{QStringLiteral(
                                   "A register is currently being edited but it conflicts with an other register ! "
                                   "Please, fix issues or click on 'Cancel' to abort modifications.")});
    QVERIFY(rig.dialog.isVisible());
    QCOMPARE(rig.dialog.getReturnValues(), regs);
}

void TestMyModBusLuaConfigDialog::okWithoutRegisters_data()
{
    QTest::addColumn<bool>("mandatory");
    QTest::newRow("script mandatory") << true;
    QTest::newRow("script optional") << false;
}

// The single scripted Yes confirms the deletion, which empties the list. OK then warns if the
// script is mandatory and accepts the empty list if it is optional.
void TestMyModBusLuaConfigDialog::okWithoutRegisters()
{
    QFETCH(bool, mandatory);

    Rig rig({reg(1, QStringLiteral("mb_a"))}, MyModBusModel(), mandatory, {Q::Yes});
    rig.click("pbDelete");
    QVERIFY(rig.dialog.getReturnValues().isEmpty());
    QVERIFY(rig.tree()->topLevelItemCount() == 0);
    rig.click("okButton");
    // The deletion accounts for one question; the warning for a mandatory script is the second.
    QCOMPARE(rig.answers.asked.size(), mandatory ? 2 : 1);
    if (mandatory) {
        QCOMPARE(rig.answers.asked.at(1).text, NeedOne);
        QVERIFY(rig.dialog.isVisible());
    } else {
        QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
        QVERIFY(rig.dialog.getModify());
    }
}

// Changes need a confirmation whether they are already saved to the dialog's list or still only in
// the form. Closing the box keeps the dialog open, like No.
void TestMyModBusLuaConfigDialog::cancel_data()
{
    QTest::addColumn<bool>("saveFirst");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");

    QTest::newRow("after a save, yes") << true << int(Q::Yes) << true;
    QTest::newRow("after a save, no") << true << int(Q::No) << false;
    QTest::newRow("pending edit, yes") << false << int(Q::Yes) << true;
    QTest::newRow("pending edit, box closed") << false << int(Q::NoButton) << false;
}

// The default button is No, so a hasty Return in the box does not throw the changes away.
void TestMyModBusLuaConfigDialog::cancel()
{
    QFETCH(bool, saveFirst);
    QFETCH(int, answer);
    QFETCH(bool, closed);

    const QList<MyModBusModel> regs{reg(1, QStringLiteral("mb_a"))};
    Rig rig(regs, MyModBusModel(), false, {Q::Button(answer)});
    rig.typeInto(rig.name(), QStringLiteral("mb_z"));
    if (saveFirst)
        rig.click("pbSave");
    rig.click("cancelButton");
    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.at(0).title, QStringLiteral("Question"));
    QCOMPARE(rig.answers.asked.at(0).text, CancelAnyway);
    QCOMPARE(rig.answers.asked.at(0).defaultButton, Q::No);
    QCOMPARE(rig.dialog.isVisible(), !closed);
    if (closed) {
        QCOMPARE(rig.dialog.result(), int(QDialog::Rejected));
        // Even after a save the cancelled dialog reports no modification, so a caller relying on
        // getModify() sees the changes as dropped.
        QVERIFY(!rig.dialog.getModify());
    } else {
        // A pending edit is not a modification until it is saved; a saved one stays reported while
        // the dialog remains open.
        QCOMPARE(rig.dialog.getModify(), saveFirst);
    }
}

// Return and Escape each work in two stages. Return saves if there is something to save and
// otherwise acts as OK; Escape reverts if there is something to revert and otherwise cancels.
void TestMyModBusLuaConfigDialog::keys()
{
    Rig rig({reg(1, QStringLiteral("mb_a"))});
    rig.typeInto(rig.name(), QStringLiteral("mb_x"));
    // Escape reverts the edit, the dialog stays.
    QTest::keyClick(rig.name(), Qt::Key_Escape);
    QVERIFY(rig.dialog.isVisible());
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_a"));
    // Return saves the edit, the dialog stays.
    rig.typeInto(rig.name(), QStringLiteral("mb_y"));
    // Save is enabled at this point, so this Return only stores the name. The next one finds Save
    // disabled and closes the dialog.
    QTest::keyClick(rig.name(), Qt::Key_Return);
    QVERIFY(rig.dialog.isVisible());
    QCOMPARE(rig.dialog.getReturnValues().at(0).getName(), QStringLiteral("mb_y"));
    // With nothing to save Return accepts.
    QTest::keyClick(rig.name(), Qt::Key_Return);
    QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!rig.dialog.isVisible());
    // With nothing to revert Escape rejects.
    Rig other({reg(1, QStringLiteral("mb_a"))});
    QTest::keyClick(other.name(), Qt::Key_Escape);
    QVERIFY(!other.dialog.isVisible());
    QCOMPARE(other.dialog.result(), int(QDialog::Rejected));
}

void TestMyModBusLuaConfigDialog::returnDoesWhatOkDoes_data()
{
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("warning");
    QTest::newRow("edit that conflicts with another register")
        << true
        << "A register is currently being edited but it conflicts with an other register ! Please, fix issues or "
           "click on 'Cancel' to abort modifications.";
    // An untouched blank form is reported with the text about mandatory fields. A list emptied by
    // Delete gets the other text, see okWithoutRegisters.
    QTest::newRow("blank register for a mandatory script") << false << Mandatory;
}

// Return with Save disabled runs OK's checks: a refusal leaves the dialog open.
void TestMyModBusLuaConfigDialog::returnDoesWhatOkDoes()
{
    QFETCH(bool, conflict);
    QFETCH(QString, warning);
    // The two cases need different constructor arguments and a Rig cannot be copied, since it
    // contains a dialog, hence the pointer. The list type is written out because make_unique
    // cannot deduce it from braces.
    std::unique_ptr<Rig> rig = conflict
        ? std::make_unique<Rig>(QList<MyModBusModel>{reg(1, QStringLiteral("mb_a")), reg(2, QStringLiteral("mb_b"))})
        : std::make_unique<Rig>(QList<MyModBusModel>{}, MyModBusModel(), true);
    // The form shows mb_a, so taking the name of the second register creates the conflict.
    if (conflict)
        rig->typeInto(rig->name(), QStringLiteral("mb_b"));
    QVERIFY(!rig->button("pbSave")->isEnabled());
    QTest::keyClick(rig->name(), Qt::Key_Return);
    QVERIFY(rig->dialog.isVisible());
    // A dialog rejected would also report 0, so this says something only together with the
    // visibility check above.
    QCOMPARE(rig->dialog.result(), 0);
    // One refusal raises one question; a second one would mean that the key press was handled
    // twice.
    QCOMPARE(rig->answers.asked.size(), 1);
    QCOMPARE(rig->answers.asked.first().text, warning);
    // OK refuses the same way.
    QTest::mouseClick(rig->button("okButton"), Qt::LeftButton);
    QVERIFY(rig->dialog.isVisible());
    QCOMPARE(rig->answers.asked.size(), 2);
    QCOMPARE(rig->answers.asked.last().text, warning);
}

// A stored register's access or format that the form does not offer (a newer
// device file's number, or a format its type does not list) is shown and
// checked as stored: an untouched OK gives the list back as it came, and only
// the field the user changes is written.
void TestMyModBusLuaConfigDialog::carriedValuesShownAndKept_data()
{
    // type, access, format and items describe the stored register, edit names what the user does,
    // and the rest is what must be shown and returned. Plain numbers are used because some of them
    // have no enum name. An empty edit means that OK is clicked on the untouched form.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shownFormat");
    QTest::addColumn<QString>("shownMode");
    QTest::addColumn<int>("writtenAccess");
    QTest::addColumn<int>("writtenFormat");
    QTest::addColumn<bool>("modified");
    const int holding = int(Reg::ModbusRegTypeHolding);
    const QString bits16 = QStringLiteral("16 bits register");
    // Access 3 has no button of its own, so it is shown as "Unknown (3)" and comes back as 3.
    QTest::newRow("access 3") << holding << 3 << 1 << 1 << "" << bits16 << "Unknown (3)" << 3 << 1 << false;
    QTest::newRow("access 255") << holding << 255 << 1 << 1 << "" << bits16 << "Unknown (255)" << 255 << 1 << false;
    QTest::newRow("format 6") << holding << 0 << 6 << 3 << "" << "Unknown (6)" << "Read/Write" << 0 << 6 << false;
    QTest::newRow("format 255, access 7") << holding << 7 << 255 << 4 << "" << "Unknown (255)" << "Unknown (7)" << 7
                                          << 255 << false;
    QTest::newRow("format 6, reached from another register")
        << holding << 0 << 6 << 3 << "reached from another register" << "Unknown (6)" << "Read/Write" << 0 << 6
        << false;
    QTest::newRow("access 3, reached from another register")
        << holding << 3 << 1 << 1 << "reached from another register" << bits16 << "Unknown (3)" << 3 << 1 << false;
    // Format 1 is known but not offered for coils. It is shown under its normal name, not as
    // unknown, and is kept.
    QTest::newRow("coil with a 16-bit format") << int(Reg::ModbusRegTypeCoil) << 1 << 1 << 1 << "" << bits16
                                               << "Read-only" << 1 << 1 << false;
    // An actual choice replaces the carried value: format 6 becomes 5, while the access stays 0.
    QTest::newRow("format 6, the format above chosen") << holding << 0 << 6 << 3 << "format up" << "Raw/ASCII data"
                                                       << "Read/Write" << 0 << 5 << true;
    QTest::newRow("access 3, read-only clicked") << holding << 3 << 1 << 1 << "mode rbRo" << bits16 << "Read-only"
                                                 << 1 << 1 << true;
    QTest::newRow("access 3, description typed") << holding << 3 << 1 << 1 << "description" << bits16
                                                 << "Unknown (3)" << 3 << 1 << true;
    QTest::newRow("format 6, description typed") << holding << 0 << 6 << 3 << "description" << "Unknown (6)"
                                                 << "Read/Write" << 0 << 6 << true;
}

// Loads the carried register from row 1, performs the edit of the row, checks what is displayed,
// then accepts and checks what is returned.
void TestMyModBusLuaConfigDialog::carriedValuesShownAndKept()
{
    QFETCH(int, type);
    QFETCH(int, access);
    QFETCH(int, format);
    QFETCH(int, items);
    QFETCH(QString, edit);
    QFETCH(QString, shownFormat);
    QFETCH(QString, shownMode);
    QFETCH(int, writtenAccess);
    QFETCH(int, writtenFormat);
    QFETCH(bool, modified);
    // The first register differs from the carried ones in mode, format and item count, so visiting
    // it changes these widgets and coming back has to restore them.
    const QList<MyModBusModel> regs{reg(10, QStringLiteral("mb_a"), Reg::ModbusRegTypeHolding,
                                        Enums::RegisterAccessReadOnly, 2, Enums::DataFormat32Bits4321),
                                    reg(20, QStringLiteral("mb_kept"), Reg::EnumModbusRegType(type),
                                        Enums::RegisterAccess(access), items, Enums::DataFormat(format))};
    Rig rig(regs, regs.at(1));
    QCOMPARE(rig.name()->text(), QStringLiteral("mb_kept"));
    if (edit == QLatin1String("reached from another register")) {
        // The user looks at the other register first, then comes back.
        for (int row : {0, 1}) {
            QTreeWidgetItem* item = rig.tree()->topLevelItem(row);
            // Clicks go to the viewport because visualItemRect() is in its coordinates and the
            // view handles its mouse events there.
            QTest::mouseClick(rig.tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              rig.tree()->visualItemRect(item).center());
            // Makes sure the click really selected the row; otherwise the checks below could pass
            // without the form having been reloaded.
            QCOMPARE(rig.tree()->currentItem(), item);
        }
    } else if (edit == QLatin1String("format up")) {
        rig.format()->setFocus();
        // The unknown format is listed directly below Raw/ASCII data, so one step up chooses that.
        QTest::keyClick(rig.format(), Qt::Key_Up);
    } else if (edit.startsWith(QLatin1String("mode "))) {
        // The name of the button follows the five characters of "mode ", so "mode rbRo" clicks
        // rbRo.
        rig.mode(qPrintable(edit.mid(5)));
    } else if (edit == QLatin1String("description")) {
        auto* description = rig.child<QPlainTextEdit>("descriptionPlainTextEdit");
        description->setFocus();
        QTest::keyClicks(description, QStringLiteral("new"));
    }
    QCOMPARE(rig.format()->currentText(), shownFormat);
    QStringList checked;
    // Collects every checked button that is visible. Comparing with a list of one entry also
    // proves that no second mode is checked next to an unknown one.
    for (QRadioButton* radio : rig.dialog.findChildren<QRadioButton*>()) {
        if (radio->isChecked() && radio->isVisible())
            checked << radio->text();
    }
    QCOMPARE(checked, QStringList{shownMode});
    // The count must survive the edit too, as when format 6 with 3 items is changed to raw data.
    QCOMPARE(rig.items()->value(), items);
    // Merely showing a carried value must not look like an edit, so Save is enabled only after a
    // change.
    QCOMPARE(rig.button("pbSave")->isEnabled(), modified);
    // The edit has not been saved, so OK has to store it before closing.
    rig.click("okButton");
    QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(rig.dialog.getModify(), modified);
    // value(1) returns a default register if the entry is missing, so the comparisons below fail
    // instead of reading out of range.
    const MyModBusModel back = rig.dialog.getReturnValues().value(1);
    QCOMPARE(int(back.getRegisterAccess()), writtenAccess);
    QCOMPARE(int(back.getDataFormat()), writtenFormat);
    QCOMPARE(rig.dialog.getReturnValues().at(0), regs.at(0));
    // For an untouched list the whole registers are compared, which covers name, type and items
    // besides the two fields above.
    if (!modified)
        QCOMPARE(rig.dialog.getReturnValues(), regs);
}

AMBERVAULT_TEST_WIDGETS(TestMyModBusLuaConfigDialog)
#include "tst_mymodbusluaconfigdialog.moc"

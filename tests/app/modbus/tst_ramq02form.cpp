/*
 * Exercises the dialog that edits a Modbus interface: its name, serial settings, polling period
 * and list of slaves. RamRig builds a project with one such module and opens the dialog on it; the
 * tests then work the combos and buttons and compare the dialog, its slave list and the module.
 * Combo changes reach the list's default settings at once, while the module and the project change
 * only on OK. start must succeed before open, and the helpers that look inside the dialog need
 * open first.
 */
#include "app/modbus/mymodbusmodulelistwidget.h"
#include "app/modbus/ramq02form.h"
#include "app/modules/mymoduleinfowidget.h"
#include "core/com/mytreatcompc.h"
#include "core/modules/bus/myramq02module.h"
#include "core/project/myobxmanager.h"

#include "app/modbus/modbustestsupport.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace tstramq02form {

using RamSerial = MyModbusSlaveSerialConfigItem;
// Given to the module by the rig and read back from the info box in formAfterConstruction.
constexpr quint32 RamInterfaceAddress = 0x61000007;

// Keeps the order of the entries, so a compare checks their positions as well as their texts.
QStringList ramComboTexts(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

// A project with one Modbus interface, a task manager on it, and the dialog.
struct RamRig
{
    // Declared before the dialog and therefore destroyed after it; the dialog is constructed with
    // a reference to this rig's manager.
    TestTreatComPcRig com;
    // Null until start creates the module. The rig hands it to the project and does not delete it
    // itself.
    MyRamq02Module* module = nullptr;
    std::unique_ptr<Ramq02Form> dialog;

    // Returns false when the project rig cannot be created or the project refuses the module, so
    // callers wrap it in QVERIFY. The period counts units of 10 ms: 50 means 500 ms. The settings
    // are stored in the module before any dialog exists, as the dialog reads them when it is
    // built.
    bool start(quint32 baud, RamSerial::ParityBits parity, RamSerial::StopBits stop, quint16 period,
               RamSerial::DataBits data = RamSerial::Data8Bits)
    {
        TestTreatComPcRig::registerTypes();
        if (!com.create())
            return false;
        module = new MyRamq02Module(RamInterfaceAddress, QVersionNumber(1));
        module->setModuleName(QStringLiteral("Modbus line"));
        RamSerial serial;
        serial.setBaudRate(baud);
        serial.setParityBits(parity);
        serial.setStopBits(stop);
        serial.setDataBits(data);
        module->getParam().setSerialCfg(serial);
        module->getParam().setPollingPeriod10ms(period);
        return com.project->addModule(module);
    }

    // Uses show and not exec, so the call returns and the test can press the buttons itself. The
    // rig keeps the dialog after it closes, which leaves its result readable. A second call would
    // replace the first dialog.
    Ramq02Form& open()
    {
        dialog = std::make_unique<Ramq02Form>(nullptr, *com.manager, module);
        dialog->show();
        return *dialog;
    }

    QComboBox* combo(const char* name) { return ModbusTestSupport::child<QComboBox>(*dialog, name); }
    // Finds the button by its role, so the test does not depend on the button's text.
    QPushButton* button(QDialogButtonBox::StandardButton which)
    {
        return ModbusTestSupport::child<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(which);
    }
    MyModbusModuleListWidget* list() { return dialog->getModuleListWidget(); }
    // Reads the module and not the dialog, which lets a test tell what was written from what is
    // merely shown.
    const RamSerial& stored() const { return module->getParamConst().getSerialCfgConst(); }
};

} // namespace tstramq02form

using namespace tstramq02form;

// Qt Test calls init before and cleanup after each slot and each data row, so no project, dialog
// or queued answer carries over from one to the next.
class TstRamq02Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAfterConstruction();
    void loadAndOk_data();
    void loadAndOk();
    void combosChangeTheListDefaultAtOnce();
    void okWritesNameAndCommitsTheList();
    void cancelChangesNothing();
    void duplicateSlaveIdsDisableOk();
    void withoutModule();

private:
    std::unique_ptr<RamRig> m_rig;
    // Stands in for the user: it supplies queued answers and records in "asked" what was asked.
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TstRamq02Form::init()
{
    m_rig = std::make_unique<RamRig>();
    m_answers = std::make_unique<TestUserQuestion>();
    // Installed before a dialog is opened, so that a question raised while one is being built is
    // recorded too.
    m_answers->install();
}

// The dialog goes first because it refers to the manager inside the rig. The answers go last and
// remain in place while the dialog and the project are torn down.
void TstRamq02Form::cleanup()
{
    if (m_rig)
        m_rig->dialog.reset();
    m_rig.reset();
    m_answers.reset();
}

void TstRamq02Form::formAfterConstruction()
{
    QVERIFY(m_rig->start(9600, RamSerial::ParityNone, RamSerial::Stop1Bit, 10));
    Ramq02Form& dialog = m_rig->open();
    QCOMPARE(dialog.objectName(), QStringLiteral("Ramq02Form"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Modbus line"));
    QCOMPARE(ramComboTexts(m_rig->combo("comboBoxBaudeRate")),
             QStringList({"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
    QCOMPARE(ramComboTexts(m_rig->combo("comboBoxParity")), QStringList({"None", "Odd", "Even"}));
    QCOMPARE(ramComboTexts(m_rig->combo("comboBoxStop")), QStringList({"1 bit", "1.5 bits", "2 bits"}));
    QCOMPARE(ramComboTexts(m_rig->combo("comboBoxPollSpeed")), QStringList({"100 ms", "200 ms", "500 ms", "1000 ms"}));
    // Item data of the stop bits combo, which does not follow the index: "1.5 bits" carries 3 and
    // "2 bits" carries 2.
    const QList<int> stops{1, 3, 2};
    // The item data counts units of 10 ms, so 10 belongs to "100 ms" and 100 to "1000 ms".
    const QList<int> periods{10, 20, 50, 100};
    for (int i = 0; i < 3; ++i) {
        // For parity the data equals the index: None 0, Odd 1, Even 2.
        QCOMPARE(m_rig->combo("comboBoxParity")->itemData(i).toInt(), i);
        QCOMPARE(m_rig->combo("comboBoxStop")->itemData(i).toInt(), stops.at(i));
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_rig->combo("comboBoxPollSpeed")->itemData(i).toInt(), periods.at(i));
    auto* info = ModbusTestSupport::child<MyModuleInfoWidget>(dialog, "gbModuleInfo");
    QCOMPARE(info->getName(), QStringLiteral("Modbus line"));
    QCOMPARE(info->getAddress(), RamInterfaceAddress);
    QVERIFY(m_rig->list());
    // The slave list must sit inside the group box of the form, not float as a child of the dialog
    // itself.
    QCOMPARE(m_rig->list()->parentWidget(), ModbusTestSupport::child<QWidget>(dialog, "grpModules"));
    QVERIFY(m_rig->button(QDialogButtonBox::Ok)->isEnabled());
    // The list starts with the module's own serial settings as its default, before any combo is
    // touched.
    QVERIFY(m_rig->list()->getDefaultComCfg() ==
            ModbusTestSupport::serialRecord(9600, RamSerial::Data8Bits, RamSerial::ParityNone, RamSerial::Stop1Bit));
}

// Each row gives the stored settings, the four texts shown (baud rate, parity, stop bits, period),
// what OK writes, and what the list holds as default. Stop bits have no "written" column, since
// they must come back unchanged in every row.
void TstRamq02Form::loadAndOk_data()
{
    QTest::addColumn<quint32>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("data");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<quint32>("writtenBaud");
    QTest::addColumn<int>("writtenParity");
    QTest::addColumn<int>("writtenPeriod");
    QTest::addColumn<quint32>("listBaud");
    QTest::addColumn<int>("listData");
    QTest::newRow("19200 even 2 bits 500 ms")
        << 19200u << int(RamSerial::ParityEven) << int(RamSerial::Stop2Bits) << 50 << int(RamSerial::Data8Bits)
        << QStringList({"19200", "Even", "2 bits", "500 ms"}) << 19200u << int(RamSerial::ParityEven) << 50 << 19200u
        << int(RamSerial::Data8Bits);
    // 30 means 300 ms, which the combo lacks. The first entry, 100 ms, is shown instead, and OK
    // then stores 10 although nobody touched the combo.
    QTest::newRow("period not offered")
        << 9600u << int(RamSerial::ParityNone) << int(RamSerial::Stop1Bit) << 30 << int(RamSerial::Data8Bits)
        << QStringList({"9600", "None", "1 bit", "100 ms"}) << 9600u << int(RamSerial::ParityNone) << 10 << 9600u
        << int(RamSerial::Data8Bits);
    // 5 means 50 ms, less than the shortest entry, and ends at 10 in the same way.
    QTest::newRow("period below the floor")
        << 9600u << int(RamSerial::ParityNone) << int(RamSerial::Stop1Bit) << 5 << int(RamSerial::Data8Bits)
        << QStringList({"9600", "None", "1 bit", "100 ms"}) << 9600u << int(RamSerial::ParityNone) << 10 << 9600u
        << int(RamSerial::Data8Bits);
    // Unlike a period, a baud rate outside the list is kept: 300 is shown as it is and written
    // back as 300.
    QTest::newRow("baud not offered")
        << 300u << int(RamSerial::ParityOdd) << int(RamSerial::Stop1Bit) << 100 << int(RamSerial::Data8Bits)
        << QStringList({"300", "Odd", "1 bit", "1000 ms"}) << 300u << int(RamSerial::ParityOdd) << 100 << 300u
        << int(RamSerial::Data8Bits);
    // Mark and Space are not among the three standard entries, yet a module that uses one must
    // show it and keep it.
    QTest::newRow("mark parity")
        << 4800u << int(RamSerial::ParityMark) << int(RamSerial::Stop1Bit) << 20 << int(RamSerial::Data8Bits)
        << QStringList({"4800", "Mark", "1 bit", "200 ms"}) << 4800u << int(RamSerial::ParityMark) << 20 << 4800u
        << int(RamSerial::Data8Bits);
    QTest::newRow("space parity")
        << 4800u << int(RamSerial::ParitySpace) << int(RamSerial::Stop1Bit) << 20 << int(RamSerial::Data8Bits)
        << QStringList({"4800", "Space", "1 bit", "200 ms"}) << 4800u << int(RamSerial::ParitySpace) << 20 << 4800u
        << int(RamSerial::Data8Bits);
    // A number without a known name is shown as "Unknown (9)" and survives OK, so opening and
    // confirming the dialog does not lose it.
    QTest::newRow("parity 9 a newer file names")
        << 9600u << 9 << int(RamSerial::Stop1Bit) << 10 << int(RamSerial::Data8Bits)
        << QStringList({"9600", "Unknown (9)", "1 bit", "100 ms"}) << 9600u << 9 << 10 << 9600u
        << int(RamSerial::Data8Bits);
    // The same for stop bits, with 0 as the unnamed value.
    QTest::newRow("stop bits 0 a newer file names")
        << 9600u << int(RamSerial::ParityEven) << 0 << 10 << int(RamSerial::Data8Bits)
        << QStringList({"9600", "Even", "Unknown (0)", "100 ms"}) << 9600u << int(RamSerial::ParityEven) << 10
        << 9600u << int(RamSerial::Data8Bits);
    // No combo shows the data bits, so this row checks that 7 reaches both the list and the module
    // again without being turned into 8.
    QTest::newRow("seven data bits")
        << 9600u << int(RamSerial::ParityEven) << int(RamSerial::Stop1Bit) << 10 << int(RamSerial::Data7Bits)
        << QStringList({"9600", "Even", "1 bit", "100 ms"}) << 9600u << int(RamSerial::ParityEven) << 10 << 9600u
        << int(RamSerial::Data7Bits);
}

void TstRamq02Form::loadAndOk()
{
    QFETCH(quint32, baud);
    QFETCH(int, parity);
    QFETCH(int, stop);
    QFETCH(int, period);
    QFETCH(int, data);
    QFETCH(QStringList, shown);
    QFETCH(quint32, writtenBaud);
    QFETCH(int, writtenParity);
    QFETCH(int, writtenPeriod);
    QFETCH(quint32, listBaud);
    QFETCH(int, listData);
    // The casts let the rows carry numbers that have no enumerator, such as parity 9 and stop bits
    // 0.
    QVERIFY(m_rig->start(baud, RamSerial::ParityBits(parity), RamSerial::StopBits(stop), quint16(period),
                         RamSerial::DataBits(data)));
    m_rig->open();
    // Comparing the four texts as one list makes a failure name the first position that differs.
    QCOMPARE(QStringList({m_rig->combo("comboBoxBaudeRate")->currentText(), m_rig->combo("comboBoxParity")->currentText(),
                          m_rig->combo("comboBoxStop")->currentText(), m_rig->combo("comboBoxPollSpeed")->currentText()}),
             shown);
    // Read before OK is pressed: the list must have the settings from loading alone.
    const MyModbusComConfigItem& listed = m_rig->list()->getDefaultComCfg();
    QCOMPARE(listed.getComSerialConfig().getBaudRate(), listBaud);
    QCOMPARE(int(listed.getComSerialConfig().getDataBits()), listData);
    QTest::mouseClick(m_rig->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(m_rig->dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_rig->stored().getBaudRate(), writtenBaud);
    QCOMPARE(int(m_rig->stored().getParityBits()), writtenParity);
    // Compared with the input itself, since none of the rows may change the stop bits.
    QCOMPARE(int(m_rig->stored().getStopBits()), stop);
    // The data bits have no combo: they stay as stored.
    QCOMPARE(int(m_rig->stored().getDataBits()), data);
    QCOMPARE(int(m_rig->module->getParamConst().getPollingPeriod10msConst()), writtenPeriod);
}

void TstRamq02Form::combosChangeTheListDefaultAtOnce()
{
    // Seven data bits, so that a list default rebuilt with 8 on a combo change would be noticed.
    QVERIFY(m_rig->start(9600, RamSerial::ParityNone, RamSerial::Stop1Bit, 10, RamSerial::Data7Bits));
    m_rig->open();
    // Index 1 is "1.5 bits". Its item data, 3, and not the index must reach the list.
    m_rig->combo("comboBoxStop")->setCurrentIndex(1);
    QCOMPARE(m_rig->list()->getDefaultComCfg().getComSerialConfig().getStopBits(), RamSerial::Stop15Bits);
    m_rig->combo("comboBoxParity")->setCurrentIndex(2);
    QCOMPARE(m_rig->list()->getDefaultComCfg().getComSerialConfig().getParityBits(), RamSerial::ParityEven);
    m_rig->combo("comboBoxBaudeRate")->setCurrentText(QStringLiteral("57600"));
    QCOMPARE(m_rig->list()->getDefaultComCfg().getComSerialConfig().getBaudRate(), 57600u);
    // The data bits stay as read from the module, the link type serial.
    QCOMPARE(m_rig->list()->getDefaultComCfg().getComSerialConfig().getDataBits(), RamSerial::Data7Bits);
    QCOMPARE(int(m_rig->list()->getDefaultComCfg().getConnectionType()), int(MyModbusComConfigItem::ConnectionSerial));
    // The module waits for OK.
    QCOMPARE(m_rig->stored().getStopBits(), RamSerial::Stop1Bit);
    QTest::mouseClick(m_rig->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // The raw number is compared here: 3 is the stored value for 1.5 stop bits.
    QCOMPARE(int(m_rig->stored().getStopBits()), 3);
    QCOMPARE(m_rig->stored().getParityBits(), RamSerial::ParityEven);
    QCOMPARE(m_rig->stored().getBaudRate(), 57600u);
}

void TstRamq02Form::okWritesNameAndCommitsTheList()
{
    QVERIFY(m_rig->start(19200, RamSerial::ParityEven, RamSerial::Stop1Bit, 10));
    Ramq02Form& dialog = m_rig->open();
    // Searches without a name, so it takes the first line edit found in the info box; the check
    // below guards against there being none.
    QLineEdit* name = ModbusTestSupport::child<MyModuleInfoWidget>(dialog, "gbModuleInfo")->findChild<QLineEdit*>();
    QVERIFY(name);
    name->setText(QStringLiteral("Boiler room bus"));
    // The new slave is at first only held by the list as added; it becomes part of the project on
    // OK.
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(*m_rig->list(), "pushButtonAddModule"), Qt::LeftButton);
    QCOMPARE(m_rig->list()->getAddedSlaves().size(), 1);
    // Cleared just before OK, so the flag checked at the end can only come from OK and not from
    // the steps before it.
    m_rig->com.project->setModified(false);
    QTest::mouseClick(m_rig->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(m_rig->module->getModuleName(), QStringLiteral("Boiler room bus"));
    QCOMPARE(m_rig->module->getChildModules().size(), 1);
    // The address the first added slave ends up with; cancelChangesNothing looks for the same one
    // to prove that it is absent.
    QVERIFY(m_rig->com.project->getModuleFromAddress(0xF3000001u));
    QVERIFY(m_rig->com.project->isModified());
}

void TstRamq02Form::cancelChangesNothing()
{
    // The stored values differ from each later edit (1200, None, 100 ms), so an edit that leaked
    // into the module would be seen.
    QVERIFY(m_rig->start(19200, RamSerial::ParityEven, RamSerial::Stop2Bits, 50));
    Ramq02Form& dialog = m_rig->open();
    QLineEdit* name = ModbusTestSupport::child<MyModuleInfoWidget>(dialog, "gbModuleInfo")->findChild<QLineEdit*>();
    name->setText(QStringLiteral("Other"));
    m_rig->combo("comboBoxBaudeRate")->setCurrentText(QStringLiteral("1200"));
    m_rig->combo("comboBoxParity")->setCurrentIndex(0);
    m_rig->combo("comboBoxPollSpeed")->setCurrentIndex(0);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(*m_rig->list(), "pushButtonAddModule"), Qt::LeftButton);
    QTest::mouseClick(m_rig->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(m_rig->dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_rig->module->getModuleName(), QStringLiteral("Modbus line"));
    QCOMPARE(m_rig->stored().getBaudRate(), 19200u);
    QCOMPARE(m_rig->stored().getParityBits(), RamSerial::ParityEven);
    QCOMPARE(int(m_rig->module->getParamConst().getPollingPeriod10msConst()), 50);
    // Cancel also drops the slaves waiting in the list, so none remains that a later commit could
    // pick up.
    QVERIFY(m_rig->list()->getAddedSlaves().isEmpty());
    // Checked on both sides: the slave must be missing among the module's children and in the
    // project.
    QVERIFY(m_rig->module->getChildModules().isEmpty());
    QVERIFY(!m_rig->com.project->getModuleFromAddress(0xF3000001u));
}

void TstRamq02Form::duplicateSlaveIdsDisableOk()
{
    QVERIFY(m_rig->start(19200, RamSerial::ParityEven, RamSerial::Stop1Bit, 10));
    m_rig->open();
    QPushButton* add = ModbusTestSupport::child<QPushButton>(*m_rig->list(), "pushButtonAddModule");
    QTest::mouseClick(add, Qt::LeftButton);
    // One added slave conflicts with nothing, so OK stays available.
    QVERIFY(m_rig->button(QDialogButtonBox::Ok)->isEnabled());
    // The second slave starts with the same id as the first, and that clash alone disables OK.
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(!m_rig->button(QDialogButtonBox::Ok)->isEnabled());
    // Queued before the deletion, because the confirmation is asked and answered within that call.
    m_answers->addAnswer(MyUserQuestion::Yes);
    // Removing one of the two ends the clash, and OK must come back without any further edit.
    m_rig->list()->deleteModule(m_rig->list()->getAddedSlaves().last());
    QVERIFY(m_rig->button(QDialogButtonBox::Ok)->isEnabled());
}

void TstRamq02Form::withoutModule()
{
    // The rig is started only for its manager; the module it creates is not given to the dialog.
    QVERIFY(m_rig->start(9600, RamSerial::ParityNone, RamSerial::Stop1Bit, 10));
    // A local dialog, so the rig's own pointer stays empty and its combo and button helpers cannot
    // be used here. It is destroyed at the end of the slot, before cleanup removes the manager it
    // refers to.
    Ramq02Form dialog(nullptr, *m_rig->com.manager, nullptr);
    dialog.show();
    // Exactly one message is expected, and no answer is queued for it.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("Invalid module."));
    // Without a module no slave list is created, so a caller of getModuleListWidget has to expect
    // null.
    QVERIFY(!dialog.getModuleListWidget());
    // Waits up to 2000 ms and does not check at once, so that a close carried out through the
    // event loop after show still counts.
    QVERIFY(TestMain::waitFor([&dialog] { return !dialog.isVisible(); }, 2000));
}

AMBERVAULT_TEST_WIDGETS(TstRamq02Form)
#include "tst_ramq02form.moc"

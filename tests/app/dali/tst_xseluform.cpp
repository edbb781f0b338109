/*
 * Runs the XSELU01 settings dialog against a fake master with an emulated module and checks what
 * the dialog shows and what reaches the project. Reports are queued on the emulated module before
 * a commissioning starts; the dialog compares the slaves they describe with the stored outputs and
 * shows a table or three lists. Changes to the name and the list of slaves reach the project on
 * OK, while "Edit slave" works on the output itself. Nested dialogs and questions are served by
 * drivers and queued answers, which must be set before the action that opens them.
 */
#include "app/dali/mydalislavecompareform.h"
#include "app/dali/mydalislavecreatorform.h"
#include "app/dali/xseluform.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/dmxdali/myxselucommissioning.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qselumodule.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mylistwidget.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace XseluFormTest {

// Output names contain this serial in decimal: 0x21 is 33, hence "[33-29-1]" in the expected
// texts. Changing it means changing those texts as well.
constexpr quint32 Serial = 0x21;
// The address is 0x3F000000 | 0x21 = 0x3F000021. init() registers the emulated module under it,
// and tests that queue reports or count frames look the module up by it.
constexpr quint32 SeluAddress = 0x3F000000 | Serial;
// A bound for a loaded machine; every wait ends as soon as its condition holds.
constexpr int Wait = 30000;

// One slave as the bus would present it. paramOf() turns it into a stored record and hwReport()
// into the bytes a module sends, so a test can store and report the same slave from one
// description. Some tests fill it by position, as in Hw{6, 0x1111, 0x2222, 6, -1}, so the field
// order must stay.
struct Hw
{
    quint8 shortAddress = 0;
    // hwReport() sends the lower 48 bits, so the top two bytes have to stay zero for the stored
    // and the reported number to agree.
    quint64 ean = 0x0000A1B2C3D4E5F6ull;
    quint32 serial = 0x00C0FFEE;
    quint8 type = 6;
    // A negative value means that hwReport() leaves out the two trailing collision bytes; 0 or
    // more adds them.
    int collision = -1;
};

// Version 2, sub-version 1 and physical minimum 30 also stand as constants in hwReport(). Change
// them in both places, or a slave that is stored and reported from the same Hw no longer carries
// the same values.
MyParamDaliSlave paramOf(const Hw& hw)
{
    MyParamDaliSlave param;
    param.setDaliEAN(hw.ean);
    param.setDaliVersion(2);
    param.setDaliSubVersion(1);
    param.setDaliAddress(hw.shortAddress);
    param.setPhysicalMin(30);
    param.setDaliType(MyZvEnum::DaliType(hw.type));
    param.setDaliSerial(hw.serial);
    return param;
}

// Builds the frame for one found slave: 26 bytes, or 28 with a collision. The fields have fixed
// positions, so a byte more or less shifts what follows it.
QByteArray hwReport(const Hw& hw)
{
    QByteArray data(1, char(0x3F));
    data.append(char(0x86)).append(char(hw.shortAddress));
    // Highest byte first, six bytes from shift 40 down to 0: 0xA1B2C3D4E5F6 goes out as A1 B2 C3
    // D4 E5 F6. The cast to char keeps the low eight bits of each shifted value.
    for (int shift = 40; shift >= 0; shift -= 8)
        data.append(char(hw.ean >> shift));
    // The same order over four bytes: serial 0x00C0FFEE goes out as 00 C0 FF EE.
    for (int shift = 24; shift >= 0; shift -= 8)
        data.append(char(hw.serial >> shift));
    data.append(char(2)).append(char(1)).append(char(hw.type));
    data.append(QByteArray(5, '\0'));
    data.append(char(30)).append(char(30)).append(char(254)).append(char(254)).append(char(0));
    if (hw.collision >= 0)
        data.append(char(hw.collision)).append(char(1));
    return data;
}

// Closes a commissioning with the number of slaves found; endReport(3) gives 3f 88 03 00. A test
// that leaves it out keeps the commissioning running, which okAndCancelDuringCommissioning() uses.
QByteArray endReport(int found)
{
    return QByteArray::fromHex("3f88") + QByteArray(1, char(found)) + QByteArray(1, '\0');
}

// Ends the run through qFatal() when the child does not exist, so the result needs no null check.
// Widgets that may rightly be absent are looked up with findChild() directly instead.
template <typename T>
T* formChild(QWidget& parent, const char* name)
{
    T* widget = parent.findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QTableWidget* table(XseluForm& form) { return formChild<QTableWidget>(form, "tableWidgetDali"); }

// The table's rows as "name|type|EAN|serial|version|address".
QStringList rows(XseluForm& form)
{
    QStringList all;
    QTableWidget* t = table(form);
    for (int row = 0; row < t->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells.append(t->item(row, column)->text());
        all.append(cells.join(QLatin1Char('|')));
    }
    return all;
}

QStringList texts(MyListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text());
    return all;
}

MyListWidget* list(XseluForm& form, const char* name) { return formChild<MyListWidget>(form, name); }

// Opens the context menu of a view at pos, records its entries (disabled ones
// with a leading "!") and triggers the entry named, if any.
QStringList menuAt(QAbstractItemView* view, const QPoint& pos, const QString& entry)
{
    QStringList shown;
    // The timer is armed before the signal goes out, because the menu runs its own event loop
    // inside the emit and the lambda has to fire in there. That nesting also keeps the captured
    // reference to the local list valid. If no popup is active, the list stays empty and the
    // caller's comparison fails.
    QTimer::singleShot(0, [&shown, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            shown.append((action->isEnabled() ? QString() : QStringLiteral("!")) + action->text());
            if (action->text() == entry)
                chosen = action;
        }
        // The menu is closed before the entry is triggered, so a dialog opened by the action does
        // not come up underneath an active popup.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    emit view->customContextMenuRequested(pos);
    return shown;
}

// visualItemRect() gives viewport coordinates, which is what customContextMenuRequested() carries
// for a scrolling view. The item must exist.
QPoint itemPos(QListWidget* view, int row) { return view->visualItemRect(view->item(row)).center(); }

// Returns what the dialog's exec() would have returned, for use as a driver's answer. The result
// is read back after accept(), so a dialog that refuses to accept is not reported as accepted.
int accepting(QDialog* dialog)
{
    dialog->accept();
    return dialog->result();
}

// How the module or its connection fails a commissioning.
enum DaliFailure {
    // No fault is added; the queued reports alone bring about the failure.
    ReportsOnly = 0,
    // The test closes the connections itself, once the first progress text is on screen.
    ClosedAfterFirstReport = 1,
    // The start command gets a negative reply, whose error number shows up in the status text.
    StartRefused = 2,
    // The start command is dropped, so the sender has to give up by itself.
    StartUnanswered = 3,
};

// Faults registered under this number hit the command that carries the start of a commissioning.
constexpr quint8 SetDataCommand = 31;

} // namespace XseluFormTest

using namespace XseluFormTest;

// Qt Test calls init() and cleanup() around each test and each data row, so a row starts with a
// fresh project, module and list of answers. The forms are locals of the test functions and are
// therefore gone before cleanup() takes the rig down, even when a failed check returns early.
class TestXseluForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void opensWithTheOutputs();
    void emptyModule();
    void connectionFollowsTheState();
    void nameAndOutputsOnlyOnOk();
    void commissioningAddsNewSlaves();
    void commissioningOpensTheLists();
    void collisionsAreReportedWithHelp();
    void okAndCancelDuringCommissioning();
    void listKeysAndApply();
    void escapeInListsActsAsApply();
    void okFirstClosesTheLists();
    void replaceMissingSlave();
    void editDaliPropsFromTable();
    void editSlaveNotYetAdded();
    void editSlaveMarksProjectModified_data();
    void editSlaveMarksProjectModified();
    void injectCustomSlave_data();
    void injectCustomSlave();
    void compareFromNewList();
    void commissioningFailureIsTold_data();
    void commissioningFailureIsTold();

private:
    QDaliIo* addOutput(int number, const Hw& hw, const QString& name);
    std::unique_ptr<XseluForm> open();
    bool commission(XseluForm& form);

    // Holds the fake master, the project and the manager that the dialog is given. It exists for
    // the whole class, but its contents are made in init() and destroyed in cleanup().
    TestTreatComPcRig m_rig;
    // Created through the rig's project and valid between init() and cleanup() only.
    QSeluModule* m_module = nullptr;
    // Made anew in init(), so the record of asked questions starts empty and its size counts the
    // questions of one test.
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TestXseluForm::initTestCase()
{
    TestTreatComPcRig::registerTypes();
    MyDaliSlaveData::registerMetaType();
}

void TestXseluForm::init()
{
    QVERIFY(m_rig.create(true));
    // A module of another class makes the cast null, and the check below then stops the test
    // before a helper uses the pointer.
    m_module = dynamic_cast<QSeluModule*>(
        m_rig.project->CreateModuleItem(QBaseModuleDefs::XSELU01, Serial, QVersionNumber(3, 1)));
    QVERIFY(m_module);
    m_rig.master->addModule(SeluAddress).helloVersion = 3;
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TestXseluForm::cleanup()
{
    // The answers go first, while the rig still exists; the module pointer is cleared last, so
    // nothing from a destroyed project is left in it.
    m_answers.reset();
    m_rig.destroy();
    m_module = nullptr;
}

// The numbers start at 0 while the names count from 1: number 0 shows as "[33-29-1]" and number 1
// as "[33-29-2]". The output is returned so that a test can mark it away or check later that it
// was changed in place.
QDaliIo* TestXseluForm::addOutput(int number, const Hw& hw, const QString& name)
{
    auto* io = static_cast<QDaliIo*>(m_module->createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(number)));
    io->getDaliParamRef() = paramOf(hw);
    io->setIoName(name);
    return io;
}

// The form takes over the module's state as it is now, so outputs, away marks and the debug mode
// have to be set before this call.
std::unique_ptr<XseluForm> TestXseluForm::open()
{
    return std::make_unique<XseluForm>(nullptr, m_module, m_rig.manager.get(), m_rig.project.get());
}

// Clicks the start button and waits for the end step. The button has to be enabled or the click
// does nothing, and the connection comes with m_rig.open(). True means ended, not successful: a
// failed commissioning reaches the same step, so the status text has to be checked too.
bool TestXseluForm::commission(XseluForm& form)
{
    QTest::mouseClick(formChild<QPushButton>(form, "pushButtonComDali"), Qt::LeftButton);
    return waitForTreatComPc(
        [&form] { return form.commissioning()->getStep() == MyXseluCommissioning::StepEnded; }, Wait);
}

void TestXseluForm::refusals_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("text");
    // The number says which constructor argument is replaced by null: 0 the manager, 1 the module,
    // 2 the project.
    QTest::newRow("task manager") << 0 << "Please open a communication port.";
    QTest::newRow("module") << 1 << "No XSELU01 module found.";
    QTest::newRow("project") << 2 << "No OBX file opened.";
}

void TestXseluForm::refusals()
{
    QFETCH(int, missing);
    QFETCH(QString, text);
    XseluForm form(nullptr, missing == 1 ? nullptr : m_module, missing == 0 ? nullptr : m_rig.manager.get(),
                   missing == 2 ? nullptr : m_rig.project.get());
    // The error is told from within the constructor, before the form is shown.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, text);
    // A refused form has no table, so code working with such a form cannot count on its widgets.
    QVERIFY(!form.findChild<QTableWidget*>());
    // The form is shown to see that it does not stay open; the wait gives the event loop time to
    // close it.
    form.show();
    QVERIFY(TestMain::waitFor([&form] { return !form.isVisible(); }, Wait));
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TestXseluForm::opensWithTheOutputs()
{
    Hw ten;
    ten.shortAddress = 10;
    Hw nine;
    nine.shortAddress = 9;
    nine.type = 9;
    nine.serial = 0xAB;
    addOutput(0, ten, "Kitchen");
    addOutput(1, nine, "Hall")->setIoIsAway(true);
    m_rig.project->getParamGlobal().setDebugUiMode(true);
    auto form = open();
    QCOMPARE(form->windowTitle(), QStringLiteral("Settings of XSELU01"));
    // Address 9 stands before 10 although it was added second. The order is by number; sorted as
    // text, "10" would come first. Serial 0xAB is padded to eight digits.
    QCOMPARE(rows(*form), (QStringList{"Hall [33-29-2]|(DT9)|0xA1B2C3D4E5F6|0x000000AB|2,1|9",
                                       "Kitchen [33-29-1]|(DT6)|0xA1B2C3D4E5F6|0x00C0FFEE|2,1|10"}));
    // The icon marks the away slave: "Hall" has one, the present "Kitchen" has none. The item also
    // carries its slave data, whose mode says the same.
    QVERIFY(!table(*form)->item(0, 0)->icon().isNull());
    QVERIFY(table(*form)->item(1, 0)->icon().isNull());
    QCOMPARE(table(*form)->item(0, 0)->data(Qt::UserRole).value<MyDaliSlaveData>().getMode(),
             MyDaliSlaveData::ModeAway);
    QCOMPARE(formChild<QTabWidget>(*form, "tabWidget")->currentIndex(), 0);
    QVERIFY(!formChild<QWidget>(*form, "widInject")->isHidden());
    QCOMPARE(formChild<QComboBox>(*form, "cbTestScenario")->itemText(0), QStringLiteral("Custom"));
    QCOMPARE(formChild<QComboBox>(*form, "cbTestScenario")->itemData(0).toInt(), int(XseluForm::InjectCustomSlave));
    QVERIFY(form->findChild<MyVoiceAssistantIoConfigForm*>());
    QVERIFY(form->findChild<MyStatusListWidget*>());
    QCOMPARE(formChild<MyModuleInfoWidget>(*form, "gbModuleInfo")->getName(), m_module->getModuleName());

    // The table menu: entries by what lies under the cursor.
    QTableWidget* t = table(*form);
    // "Edit DALI props" appears because the debug mode was switched on before opening;
    // okFirstClosesTheLists() gets the same menu without it.
    QCOMPARE(menuAt(t, t->visualItemRect(t->item(0, 0)).center(), QString()),
             (QStringList{"Edit slave", "Edit list", "Compare", "Edit DALI props"}));
    // Two pixels above the lower edge lies below the last row, so the entries that need a slave
    // are missing.
    QCOMPARE(menuAt(t, QPoint(5, t->viewport()->height() - 2), QString()), (QStringList{"Edit list", "Compare"}));
}

void TestXseluForm::emptyModule()
{
    auto form = open();
    QCOMPARE(table(*form)->rowCount(), 0);
    QCOMPARE(formChild<QLabel>(*form, "lbStatus")->text(), QStringLiteral("No DALI Devices. Please Start Commissioning."));
    QCOMPARE(formChild<QLabel>(*form, "lbStatus")->styleSheet(), QStringLiteral("color: red"));
    // Without outputs the status and voice assistant widgets are not created at all, so
    // findChild() returns null. The inject panel and the progress controls do exist and are
    // hidden.
    QVERIFY(!form->findChild<MyStatusListWidget*>());
    QVERIFY(!form->findChild<MyVoiceAssistantIoConfigForm*>());
    QVERIFY(formChild<QWidget>(*form, "widInject")->isHidden());
    QVERIFY(formChild<QProgressBar>(*form, "progressBarCom")->isHidden());
    QVERIFY(formChild<QPushButton>(*form, "pushButtonCancelCom")->isHidden());
    QCOMPARE(formChild<QPushButton>(*form, "pushButtonCancelCom")->text(), QStringLiteral("Stop"));
}

void TestXseluForm::connectionFollowsTheState()
{
    addOutput(0, Hw(), "Kitchen");
    // The form is opened before the connection, so the change from disconnected to connected has
    // to reach a form that already exists. Opening the rig first would test the initial state
    // alone.
    auto form = open();
    auto* button = formChild<QPushButton>(*form, "pushButtonComDali");
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(),
             QStringLiteral("<font color=red>Ambervault is not connected to your installation.</font>"));
    QVERIFY(!form->findChild<MyStatusListWidget*>()->isEnabled());
    QVERIFY(m_rig.open(TestTreatComPcRig::AnsweredTickMs));
    // The state arrives through the event loop, so the button has to be waited for.
    QVERIFY(waitForTreatComPc([button] { return button->isEnabled(); }, Wait));
    QCOMPARE(button->toolTip(), QString());
    QVERIFY(form->findChild<MyStatusListWidget*>()->isEnabled());
}

void TestXseluForm::nameAndOutputsOnlyOnOk()
{
    Hw away;
    away.shortAddress = 4;
    QDaliIo* io = addOutput(0, away, "Kitchen");
    io->setIoIsAway(true);
    const QString name = m_module->getModuleName();
    {
        auto form = open();
        // Typing over the selected text replaces the old name in the edit field.
        auto* edit = formChild<MyModuleInfoWidget>(*form, "gbModuleInfo")->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, "Renamed");
        // Force the away slave present through the lists, then Cancel.
        form->cb_createDisplayListLayout_requested();
        form->cb_action_forceAllPresent();
        form->cb_displayListOK();
        QVERIFY(!form->isListViewOpen());
        form->reject();
        QCOMPARE(form->result(), int(QDialog::Rejected));
    }
    // The first form has been destroyed at the end of its block. The second one therefore starts
    // from the project, and the same steps followed by OK show that the answer alone makes the
    // difference.
    QCOMPARE(m_module->getModuleName(), name);
    QVERIFY(io->isAway());
    auto form = open();
    auto* edit = formChild<MyModuleInfoWidget>(*form, "gbModuleInfo")->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, "Renamed");
    form->cb_createDisplayListLayout_requested();
    form->cb_action_forceAllPresent();
    form->cb_displayListOK();
    QTest::mouseClick(formChild<QDialogButtonBox>(*form, "buttonBoxOKCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Renamed"));
    QVERIFY(!io->isAway());
}

void TestXseluForm::commissioningAddsNewSlaves()
{
    Hw known;
    known.shortAddress = 5;
    addOutput(0, known, "Kitchen");
    // Has the same values as the Hw reported below, so this output counts as found again. Neither
    // stored slave is missing from the reports.
    addOutput(1, Hw{6, 0x1111, 0x2222, 6, -1}, "Hall");
    Hw found = known;
    found.shortAddress = 7;
    found.serial = 0x77;
    Hw hall{6, 0x1111, 0x2222, 6, -1};
    // Sent in this order: a progress report, one report for each slave, then the end report, whose
    // 3 appears in the status text.
    m_rig.master->emulatedModule(SeluAddress)->daliReports = {QByteArray::fromHex("3f8201"), hwReport(known),
                                                              hwReport(hall), hwReport(found), endReport(3)};
    QVERIFY(m_rig.open(TestTreatComPcRig::AnsweredTickMs));
    auto form = open();
    formChild<QCheckBox>(*form, "chkVisual")->setChecked(false);
    // The end step is reached with the lists still closed and the table enabled again, so the new
    // slave can be seen in the table at once.
    QVERIFY(commission(*form));
    QCOMPARE(m_rig.master->emulatedModule(SeluAddress)->daliStarts,
             QList<QByteArray>{QByteArray::fromHex("3f8100000101")});
    QCOMPARE(formChild<QLabel>(*form, "lbStatus")->text(), QStringLiteral("DALI commissioning done. 3 slave found."));
    QVERIFY(!form->isListViewOpen());
    QVERIFY(table(*form)->isEnabled());
    QVERIFY(formChild<QProgressBar>(*form, "progressBarCom")->isHidden());
    QCOMPARE(rows(*form).size(), 3);
    // Row 2, as address 7 comes after 5 and 6. The name is made from the type label and the padded
    // serial, since no output exists yet to give one.
    QTableWidgetItem* added = table(*form)->item(2, 0);
    QCOMPARE(added->text(), QStringLiteral("LED #0x00000077 (DT6)"));
    QVERIFY(added->toolTip().startsWith("This slave has not been added yet to the application! Click on 'OK'"));
    // Still two outputs: the new slave is known to the form alone until OK creates its output.
    QCOMPARE(m_module->getDynamicIos().value(QBaseIoDefs::TypeDaliIo).size(), 2);

    QTest::mouseClick(formChild<QDialogButtonBox>(*form, "buttonBoxOKCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    const QList<QBaseIo*> outputs = m_module->getDynamicIos().value(QBaseIoDefs::TypeDaliIo);
    QCOMPARE(outputs.size(), 3);
    auto* created = dynamic_cast<QDaliIo*>(outputs.last());
    // Numbers 0 and 1 are taken, so the new output gets 2.
    QCOMPARE(created->getIoNum(), quint8(2));
    QCOMPARE(created->getIoName(), QStringLiteral("LED #0x00000077 (DT6)"));
    QCOMPARE(created->getDaliParamConst().getDaliAddress(), quint8(7));
}

void TestXseluForm::commissioningOpensTheLists()
{
    // "Kitchen" at address 5 is not in the reports, and the slave at address 9 has a serial that
    // is not stored. One run thus yields a missing and a new slave, and the lists open.
    Hw gone;
    gone.shortAddress = 5;
    addOutput(0, gone, "Kitchen");
    Hw found;
    found.shortAddress = 9;
    found.serial = 0x99;
    m_rig.master->emulatedModule(SeluAddress)->daliReports = {QByteArray::fromHex("3f8201"), hwReport(found),
                                                              endReport(1)};
    QVERIFY(m_rig.open(TestTreatComPcRig::AnsweredTickMs));
    auto form = open();
    QVERIFY(commission(*form));
    QVERIFY(form->isListViewOpen());
    QVERIFY(table(*form)->isHidden());
    QVERIFY(!formChild<QPushButton>(*form, "pushButtonComDali")->isEnabled());
    QCOMPARE(formChild<QPushButton>(*form, "pushButtonComDali")->toolTip(),
             QStringLiteral("The commissioning is not available when editing the list of slaves !"));
    QVERIFY(!formChild<QWidget>(*form, "tabVoiceAssist")->isEnabled());
    QCOMPARE(formChild<QLabel>(*form, "labelAway")->text(), QStringLiteral("Missing Items"));
    // A list entry is the slave's name followed by its short address, as in "Kitchen [33-29-1] @
    // 5".
    QCOMPARE(texts(list(*form, "listWidgetAway")), QStringList{"Kitchen [33-29-1] @ 5"});
    QCOMPARE(texts(list(*form, "listWidgetPresent")), QStringList());
    QCOMPARE(texts(list(*form, "listWidgetNew")), QStringList{"LED #0x00000099 (DT6) @ 9"});
    MyListWidget* away = list(*form, "listWidgetAway");
    // "Replace" is enabled here, with a new slave at hand. In escapeInListsActsAsApply(), where
    // nothing was scanned, the same entry is disabled.
    QCOMPARE(menuAt(away, itemPos(away, 0), QString()), (QStringList{"Info", "Replace", "Delete", "Compare"}));
    MyListWidget* added = list(*form, "listWidgetNew");
    // "Add" moves the slave to the Present list as a mark; the question at Apply decides whether
    // the mark stays.
    QCOMPARE(menuAt(added, itemPos(added, 0), "Add"), (QStringList{"Info", "Add", "Add all", "Compare"}));
    QCOMPARE(texts(list(*form, "listWidgetPresent")), QStringList{"LED #0x00000099 (DT6) @ 9"});

    // Apply asks, and Yes confirms the marks.
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::mouseClick(formChild<QPushButton>(*form, "pushButtonApply"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.last().text, QStringLiteral("Do you want to apply modifications?"));
    QVERIFY(!form->isListViewOpen());
    QVERIFY(!table(*form)->isHidden());
    // Two rows: the missing "Kitchen" is kept, and the added slave joins it.
    QCOMPARE(rows(*form).size(), 2);
}

void TestXseluForm::collisionsAreReportedWithHelp()
{
    Hw one;
    one.shortAddress = 3;
    one.collision = 1;
    m_rig.master->emulatedModule(SeluAddress)->daliReports = {QByteArray::fromHex("3f8201"), hwReport(one),
                                                              endReport(1)};
    QVERIFY(m_rig.open(TestTreatComPcRig::AnsweredTickMs));
    auto form = open();
    QString report;
    // Starts as true so that a driver that never runs fails the check below. The state has to be
    // noted inside the driver, because the lists are open by the time commission() returns: first
    // the report, then the lists.
    bool listsWereOpen = true;
    m_answers->setDriver("collisionReportBox", [&](QObject* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        report = box->text();
        listsWereOpen = form->isListViewOpen();
        return 0;
    });
    QVERIFY(commission(*form));
    QVERIFY(report.contains("Collisions detected!"));
    QVERIFY(!listsWereOpen);
    QVERIFY(form->isListViewOpen());
    MyListWidget* added = list(*form, "listWidgetNew");
    QCOMPARE(added->count(), 1);
    // A collided slave is listed in red but cannot be selected, which tells the user of it without
    // offering it for adding.
    QVERIFY(!(added->item(0)->flags() & Qt::ItemIsSelectable));
    QCOMPARE(added->item(0)->foreground().color(), QColor("red"));
}

void TestXseluForm::okAndCancelDuringCommissioning()
{
    addOutput(0, Hw(), "Kitchen");
    // Progress only: the commissioning runs until stopped.
    m_rig.master->emulatedModule(SeluAddress)->daliReports = {QByteArray::fromHex("3f8201")};
    QVERIFY(m_rig.open(TestTreatComPcRig::AnsweredTickMs));
    auto form = open();
    QTest::mouseClick(formChild<QPushButton>(*form, "pushButtonComDali"), Qt::LeftButton);
    // Waits until a report has arrived, so that OK and Cancel meet a running commissioning and not
    // one about to start.
    QVERIFY(waitForTreatComPc([&form] { return formChild<QLabel>(*form, "lbStatus")->text() == "1 DALI slave found."; },
                              Wait));
    QVERIFY(!formChild<QPushButton>(*form, "pushButtonCancelCom")->isHidden());
    QCOMPARE(formChild<QPushButton>(*form, "pushButtonCancelCom")->text(), QStringLiteral("Cancel commissioning"));
    QVERIFY(!table(*form)->isEnabled());
    QCOMPARE(formChild<QPushButton>(*form, "pushButtonComDali")->toolTip(), QStringLiteral("A commissioning is running"));
    form->show();
    // Brings another tab to the front first, so the later check can tell that OK returned to the
    // first tab.
    formChild<QTabWidget>(*form, "tabWidget")->setCurrentIndex(1);
    // OK does not close the form while a commissioning runs. It notes the cancel request, and the
    // stop counter below is still 0 after the loop has run for a while.
    form->accept();
    QVERIFY(form->isVisible());
    QVERIFY(form->commissioning()->getCancelRequested());
    QCOMPARE(formChild<QTabWidget>(*form, "tabWidget")->currentIndex(), 0);
    runForTreatComPc(30);
    QCOMPARE(m_rig.master->emulatedModule(SeluAddress)->daliStops, 0);
    // Cancel sends the stop frame at once; the dialog stays open.
    form->reject();
    QVERIFY(form->isVisible());
    QVERIFY(waitForTreatComPc([this] { return m_rig.master->emulatedModule(SeluAddress)->daliStops == 1; }, Wait));
    QCOMPARE(formChild<QLabel>(*form, "lbStatus")->text(), QStringLiteral("DALI commissioning aborted"));
    QVERIFY(formChild<QPushButton>(*form, "pushButtonCancelCom")->isHidden());
    // The slave not reported is away: the lists open.
    QVERIFY(form->isListViewOpen());
}

void TestXseluForm::listKeysAndApply()
{
    Hw a;
    a.shortAddress = 1;
    Hw b;
    b.shortAddress = 2;
    // No connection is opened in this test; editing the lists does not need one.
    addOutput(0, a, "A");
    addOutput(1, b, "B");
    auto form = open();
    form->cb_createDisplayListLayout_requested();
    MyListWidget* present = list(*form, "listWidgetPresent");
    QCOMPARE(texts(present), (QStringList{"A [33-29-1] @ 1", "B [33-29-2] @ 2"}));
    // The keys act on the current row, so it is set before each of them.
    present->setCurrentRow(1);
    // Another modifier held with Alt does nothing.
    QTest::keyClick(present, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(m_answers->asked.size(), 0);
    // Answers are queued before the key press, since the question is asked and answered inside
    // that call.
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::keyClick(present, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(m_answers->asked.last().text, QStringLiteral("Do you really to remove 'B [33-29-2] @ 2'?"));
    QCOMPARE(texts(present), QStringList{"A [33-29-1] @ 1"});
    // With row 1 gone, the selection falls back to the row that is left.
    QCOMPARE(present->currentRow(), 0);
    MyListWidget* added = list(*form, "listWidgetNew");
    // A present slave that is removed goes to the New list, from where Insert takes it back.
    QCOMPARE(texts(added), QStringList{"B [33-29-2] @ 2"});
    added->setCurrentRow(0);
    QTest::keyClick(added, Qt::Key_Insert);
    QCOMPARE(texts(present), (QStringList{"A [33-29-1] @ 1", "B [33-29-2] @ 2"}));
    present->setCurrentRow(0);
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::keyClick(present, Qt::Key_Delete);
    // No puts the mark back.
    m_answers->addAnswer(MyUserQuestion::No);
    form->cb_displayListOK();
    QVERIFY(!form->isListViewOpen());
    QCOMPARE(rows(*form).size(), 2);
    form->accept();
    QCOMPARE(m_module->getDynamicIos().value(QBaseIoDefs::TypeDaliIo).size(), 2);
}

void TestXseluForm::escapeInListsActsAsApply()
{
    Hw a;
    a.shortAddress = 1;
    addOutput(0, a, "A")->setIoIsAway(true);
    auto form = open();
    form->show();
    form->cb_createDisplayListLayout_requested();
    MyListWidget* away = list(*form, "listWidgetAway");
    m_answers->addAnswer(MyUserQuestion::Yes);
    // An away slave that is deleted disappears from the lists altogether, unlike a present one,
    // which moves to the New list.
    QCOMPARE(menuAt(away, itemPos(away, 0), "Delete"), (QStringList{"Info", "!Replace", "Delete", "Compare"}));
    QCOMPARE(away->count(), 0);
    // Removed at once: Apply asks nothing, and OK deletes the output.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QVERIFY(!form->isListViewOpen());
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(rows(*form).size(), 0);
    form->accept();
    QCOMPARE(m_module->getDynamicIos().value(QBaseIoDefs::TypeDaliIo).size(), 0);
}

void TestXseluForm::okFirstClosesTheLists()
{
    Hw a;
    a.shortAddress = 1;
    addOutput(0, a, "A");
    auto form = open();
    form->show();
    QTableWidget* t = table(*form);
    QCOMPARE(menuAt(t, t->visualItemRect(t->item(0, 0)).center(), "Edit list"),
             (QStringList{"Edit slave", "Edit list", "Compare"}));
    QVERIFY(form->isListViewOpen());
    QCOMPARE(formChild<QTabWidget>(*form, "tabWidget")->tabToolTip(2),
             QStringLiteral("This dialog must be first closed to be able to configure voice assistant !"));
    MyListWidget* present = list(*form, "listWidgetPresent");
    m_answers->addAnswer(MyUserQuestion::Yes);
    menuAt(present, itemPos(present, 0), "Delete");
    // The slave now carries a removal mark but still belongs to the project; the two OK clicks
    // below show when each part takes effect.
    QCOMPARE(texts(list(*form, "listWidgetNew")), QStringList{"A [33-29-1] @ 1"});
    // The first OK closes the lists without a question, the mark kept.
    QTest::mouseClick(formChild<QDialogButtonBox>(*form, "buttonBoxOKCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QVERIFY(form->isVisible());
    QVERIFY(!form->isListViewOpen());
    QCOMPARE(m_answers->asked.size(), 1);
    // The marked slave keeps its row, and its output still exists. The voice assistant tab stays
    // disabled although the lists are closed.
    QCOMPARE(rows(*form).size(), 1);
    QVERIFY(!formChild<QWidget>(*form, "tabVoiceAssist")->isEnabled());
    QCOMPARE(m_module->getDynamicIos().value(QBaseIoDefs::TypeDaliIo).size(), 1);
    // The second applies: the output marked for removal goes.
    QTest::mouseClick(formChild<QDialogButtonBox>(*form, "buttonBoxOKCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(m_module->getDynamicIos().value(QBaseIoDefs::TypeDaliIo).size(), 0);
}

void TestXseluForm::replaceMissingSlave()
{
    Hw gone;
    gone.shortAddress = 5;
    QDaliIo* io = addOutput(0, gone, "Kitchen");
    Hw found;
    found.shortAddress = 9;
    found.serial = 0x99;
    m_rig.master->emulatedModule(SeluAddress)->daliReports = {QByteArray::fromHex("3f8201"), hwReport(found),
                                                              endReport(1)};
    QVERIFY(m_rig.open(TestTreatComPcRig::AnsweredTickMs));
    auto form = open();
    QVERIFY(commission(*form));
    QVERIFY(form->isListViewOpen());
    QStringList message;
    // The first dialog picks the slave that takes over. Index 0 of the second box is the slave
    // found at address 9, as the result below shows.
    m_answers->setDriver("MyDaliSlaveCompareForm", [&](QObject* dialog) {
        auto* compare = static_cast<MyDaliSlaveCompareForm*>(dialog);
        message.append(formChild<QLabel>(*compare, "lbMessage")->text());
        formChild<QComboBox>(*compare, "cbSlave2")->setCurrentIndex(0);
        return accepting(compare);
    });
    // The identity differs: the parameters are edited with the address locked.
    bool locked = false;
    m_answers->setDriver("MyDaliSlaveCreatorForm", [&](QObject* dialog) {
        auto* editor = static_cast<MyDaliSlaveCreatorForm*>(dialog);
        locked = !formChild<QSpinBox>(*editor, "sbAddress")->isEnabled();
        formChild<QSpinBox>(*editor, "sbPhysMin")->setValue(44);
        return accepting(editor);
    });
    MyListWidget* away = list(*form, "listWidgetAway");
    menuAt(away, itemPos(away, 0), "Replace");
    QCOMPARE(message, QStringList{"Select slaves to swap!"});
    QVERIFY(locked);
    // The name stays with the output while the address comes from the new slave: "Kitchen" moves
    // from 5 to 9. The New list is empty because its slave has been used up.
    QCOMPARE(texts(list(*form, "listWidgetPresent")), QStringList{"Kitchen [33-29-1] @ 9"});
    QCOMPARE(texts(list(*form, "listWidgetNew")), QStringList());
    m_answers->addAnswer(MyUserQuestion::Yes);
    form->cb_displayListOK();
    form->accept();
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // The pointer taken at the start is still the right one: the output is changed in place and
    // keeps its name and number, and no second output is created.
    QCOMPARE(io->getDaliParamConst().getDaliAddress(), quint8(9));
    QCOMPARE(io->getDaliParamConst().getDaliSerial(), quint32(0x99));
    QCOMPARE(io->getDaliParamConst().getPhysicalMin(), quint8(44));
    QVERIFY(!io->isAway());
    QCOMPARE(m_module->getDynamicIos().value(QBaseIoDefs::TypeDaliIo).size(), 1);
}

void TestXseluForm::editDaliPropsFromTable()
{
    Hw a;
    a.shortAddress = 1;
    Hw b;
    b.shortAddress = 2;
    QDaliIo* io = addOutput(0, a, "A");
    addOutput(1, b, "B");
    m_rig.project->getParamGlobal().setDebugUiMode(true);
    auto form = open();
    // One address per run of the editor: 2 collides with slave "B", 12 is free. value() gives 0
    // past the end, so a third run would not crash but show up in the count of edits.
    QList<int> addresses{2, 12};
    int edits = 0;
    m_answers->setDriver("MyDaliSlaveCreatorForm", [&](QObject* dialog) {
        auto* editor = static_cast<MyDaliSlaveCreatorForm*>(dialog);
        formChild<QSpinBox>(*editor, "sbAddress")->setValue(addresses.value(edits++));
        return accepting(editor);
    });
    QStringList states;
    // Notes the labels of each comparison. Both edits reach it, including the one whose address is
    // refused, so two entries are expected.
    m_answers->setDriver("MyDaliSlaveCompareForm", [&](QObject* dialog) {
        auto* compare = static_cast<MyDaliSlaveCompareForm*>(dialog);
        states.append(formChild<QLabel>(*compare, "lbSlave1State")->text() + "/" +
                      formChild<QLabel>(*compare, "lbSlave2State")->text());
        return accepting(compare);
    });
    QTableWidget* t = table(*form);
    menuAt(t, t->visualItemRect(t->item(0, 0)).center(), "Edit DALI props");
    // Address 2 is taken: the error, then the editor again.
    QCOMPARE(edits, 2);
    QCOMPARE(states, (QStringList{"BEFORE/AFTER", "BEFORE/AFTER"}));
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("A new slave already has the same Short Address! Use an unused Short Address."));
    // "A" started in row 0 with address 1. With address 12 it sorts behind "B" at address 2, so it
    // is now found in row 1.
    QCOMPARE(t->item(1, 5)->text(), QStringLiteral("12"));
    // The table shows the edit, but the output keeps address 1 until OK.
    QCOMPARE(io->getDaliParamConst().getDaliAddress(), quint8(1));
    form->accept();
    QCOMPARE(io->getDaliParamConst().getDaliAddress(), quint8(12));
}

void TestXseluForm::editSlaveNotYetAdded()
{
    auto form = open();
    form->show();
    m_answers->setDriver("MyDaliSlaveCreatorForm", [](QObject* dialog) {
        auto* editor = static_cast<MyDaliSlaveCreatorForm*>(dialog);
        formChild<QLineEdit>(*editor, "leSerial")->setText("0x1234");
        return accepting(editor);
    });
    // The click is sent to the button directly, so it works although its panel is hidden without
    // the debug mode.
    QTest::mouseClick(formChild<QPushButton>(*form, "pbInjectCfg"), Qt::LeftButton);
    // The injected record starts from zeros and type TL; the serial typed in the driver is the one
    // value that differs.
    QCOMPARE(rows(*form), QStringList{"TL #0x00001234|(DT0)|0x000000000000|0x00001234|0,0|0"});
    QStringList shown;
    m_answers->setDriver("MyDaliSlaveCompareForm", [&](QObject* dialog) {
        shown.append(formChild<QComboBox>(*static_cast<QDialog*>(dialog), "cbSlave1")->currentText());
        return 0;
    });
    // No output exists for this slave, so there is no output dialog to run. A warning is shown and
    // the comparison opens with the slave selected.
    form->cb_actionMapperInt_editSlave(0);
    QCOMPARE(m_answers->asked.last().title, QStringLiteral("Warning"));
    QCOMPARE(m_answers->asked.last().text, QStringLiteral("This slave is not yet added to the application! Please "
                                                          "validate the dialog to finalize and validate "
                                                          "modifications."));
    QCOMPARE(shown, QStringList{"TL #0x00001234 @ 0"});
}

void TestXseluForm::editSlaveMarksProjectModified_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// "Edit slave" runs the output's own dialog on the project's output, which
// writes it whatever this dialog's answer: an accepted edit marks the
// project modified, as from the output's node.
void TestXseluForm::editSlaveMarksProjectModified()
{
    QFETCH(bool, accepted);
    Hw ten;
    ten.shortAddress = 10;
    addOutput(0, ten, "Kitchen");
    auto form = open();
    // Cleared after the output has been added and the form opened, so that the setup cannot be
    // what sets the flag.
    m_rig.project->setModified(false);
    QStringList run;
    m_answers->setDriver("xseluslaveform", [&run, accepted](QObject* dialog) {
        run << dialog->objectName();
        return accepted ? accepting(static_cast<QDialog*>(dialog)) : int(QDialog::Rejected);
    });
    form->cb_actionMapperInt_editSlave(0);
    // The outer form is cancelled in both rows, so the flag can follow nothing but the answer of
    // the inner dialog.
    form->reject();
    QCOMPARE(run, QStringList{"xseluslaveform"});
    QCOMPARE(m_rig.project->isModified(), accepted);
}

void TestXseluForm::injectCustomSlave_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("added");
    // The expected mode, or -1 where no slave may be added. It depends on the view: ModeToAdd with
    // the table shown, ModeWantAdd with the lists open.
    QTest::newRow("table shown") << 0 << int(MyDaliSlaveData::ModeToAdd);
    QTest::newRow("lists open") << 1 << int(MyDaliSlaveData::ModeWantAdd);
    QTest::newRow("status tab in front") << 2 << -1;
    QTest::newRow("editor cancelled") << 3 << -1;
}

void TestXseluForm::injectCustomSlave()
{
    QFETCH(int, view);
    QFETCH(int, added);
    auto form = open();
    if (view == 1)
        form->cb_createDisplayListLayout_requested();
    if (view == 2)
        formChild<QTabWidget>(*form, "tabWidget")->setCurrentIndex(1);
    m_answers->setDriver("MyDaliSlaveCreatorForm", [view](QObject* dialog) {
        auto* editor = static_cast<MyDaliSlaveCreatorForm*>(dialog);
        formChild<QSpinBox>(*editor, "sbAddress")->setValue(17);
        formChild<QComboBox>(*editor, "cbType")->setCurrentIndex(2);
        if (view == 3) {
            editor->reject();
            return editor->result();
        }
        return accepting(editor);
    });
    QTest::mouseClick(formChild<QPushButton>(*form, "pbInjectCfg"), Qt::LeftButton);
    // A reference to the commissioning's own map, whose key is the short address; 17 is the
    // address set in the driver.
    const auto& scanned = form->commissioning()->scannedSlaves;
    QCOMPARE(scanned.contains(17), added >= 0);
    // The rows that add nothing end here; value() would hand them a default slave and the checks
    // below would mean nothing.
    if (added < 0)
        return;
    QCOMPARE(int(scanned.value(17).getMode()), added);
    // Index 2 in the editor is DIS, and the serial was left at 0, which gives this name.
    QCOMPARE(scanned.value(17).getIoName(), QStringLiteral("DIS #0x00000000"));
    if (view == 0)
        QCOMPARE(rows(*form).size(), 1);
    else
        QCOMPARE(texts(list(*form, "listWidgetPresent")), QStringList{"DIS #0x00000000 @ 17"});
}

void TestXseluForm::compareFromNewList()
{
    Hw gone;
    gone.shortAddress = 5;
    addOutput(0, gone, "Kitchen")->setIoIsAway(true);
    auto form = open();
    m_answers->setDriver("MyDaliSlaveCreatorForm", [](QObject* dialog) {
        auto* editor = static_cast<MyDaliSlaveCreatorForm*>(dialog);
        formChild<QSpinBox>(*editor, "sbAddress")->setValue(8);
        return accepting(editor);
    });
    form->cb_createDisplayListLayout_requested();
    QTest::mouseClick(formChild<QPushButton>(*form, "pbInjectCfg"), Qt::LeftButton);
    // The injected slave is marked for addition; take it back to the New list.
    form->commissioning()->scannedSlaves[8].setMode(MyDaliSlaveData::ModeNew);
    form->refreshList();
    MyListWidget* added = list(*form, "listWidgetNew");
    QCOMPARE(added->count(), 1);
    added->setCurrentRow(0);
    QStringList columns;
    m_answers->setDriver("MyDaliSlaveCompareForm", [&](QObject* dialog) {
        auto* compare = static_cast<QDialog*>(dialog);
        columns << formChild<QLabel>(*compare, "lbSlave1Address")->text() << formChild<QLabel>(*compare, "lbSlave2Address")->text()
                << QString::number(formChild<QComboBox>(*compare, "cbSlave1")->count());
        return 0;
    });
    QCOMPARE(menuAt(added, itemPos(added, 0), "Compare"), (QStringList{"Info", "Add", "Add all", "Compare"}));
    // The slave under the cursor fills the second side with its address 8. The first side has no
    // slave yet and shows a dash.
    QCOMPARE(columns, (QStringList{"-", "8", "2"}));
}

void TestXseluForm::commissioningFailureIsTold_data()
{
    QTest::addColumn<QByteArray>("reports");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<QString>("status");
    const int answered = TestTreatComPcRig::AnsweredTickMs;
    // The frame 3f8201 makes the status read "1 DALI slave found."; cut to two bytes, it has lost
    // the count and cannot be used.
    QTest::newRow("progress report cut to 2 bytes")
        << QByteArray::fromHex("3f82") << int(ReportsOnly) << answered
        << "The DALI commissioning failed: the module's progress report is unreadable.";
    QTest::newRow("connection closed after the first report")
        << QByteArray::fromHex("3f8201") << int(ClosedAfterFirstReport) << answered
        << "The DALI commissioning failed: the connection to the master was lost.";
    // The start frame's retry bound, on short ticks.
    QTest::newRow("module silent after the first report")
        << QByteArray::fromHex("3f8201") << int(ReportsOnly) << 2
        << "The DALI commissioning failed: the module did not answer.";
    // The 13 in the text is the number handed to nack() in the test, so the reason given by the
    // module has to get through to the status line.
    QTest::newRow("start refused") << QByteArray::fromHex("3f8201") << int(StartRefused) << answered
                                   << "The DALI commissioning failed: the module refused it (error 13).";
    QTest::newRow("start unanswered") << QByteArray::fromHex("3f8201") << int(StartUnanswered) << 2
                                      << "The DALI commissioning failed: the module did not answer.";
}

// A failed commissioning ends with its reason and marks no project slave away.
void TestXseluForm::commissioningFailureIsTold()
{
    QFETCH(QByteArray, reports);
    QFETCH(int, failure);
    QFETCH(int, tickMs);
    QFETCH(QString, status);
    addOutput(0, Hw(), "Kitchen");
    m_rig.master->emulatedModule(SeluAddress)->daliReports = {reports};
    // Faults are set before the connection opens, so they are in place when the click sends the
    // start.
    if (failure == StartRefused)
        m_rig.master->setCommandFault(SetDataCommand, FakeMaster::nack(13));
    if (failure == StartUnanswered)
        m_rig.master->setCommandFault(SetDataCommand, FakeMaster::drop());
    QVERIFY(m_rig.open(tickMs));
    auto form = open();
    QTest::mouseClick(formChild<QPushButton>(*form, "pushButtonComDali"), Qt::LeftButton);
    if (failure == ClosedAfterFirstReport) {
        // Closing earlier could end the attempt before it had begun and give another status text.
        QVERIFY(waitForTreatComPc(
            [&form] { return formChild<QLabel>(*form, "lbStatus")->text() == "1 DALI slave found."; }, Wait));
        m_rig.master->closeAll();
    }
    QVERIFY(waitForTreatComPc(
        [&form] { return form->commissioning()->getStep() == MyXseluCommissioning::StepEnded; }, Wait));
    QCOMPARE(formChild<QLabel>(*form, "lbStatus")->text(), status);
    QVERIFY(!form->isListViewOpen());
    QVERIFY(formChild<QPushButton>(*form, "pushButtonCancelCom")->isHidden());
    const QList<MyDaliSlaveData> slaves = form->commissioning()->slaves.values();
    QCOMPARE(slaves.size(), 1);
    // "Kitchen" was never reported, yet it stays present. After a cancel by the user the same
    // situation marks it away and opens the lists, as okAndCancelDuringCommissioning() shows.
    QCOMPARE(slaves.first().getMode(), MyDaliSlaveData::ModePresent);
    QVERIFY(form->commissioning()->scannedSlaves.isEmpty());
}

// As the Q_OBJECT class is defined in a source file, its moc output has to be included after it.
AMBERVAULT_TEST_WIDGETS(TestXseluForm)
#include "tst_xseluform.moc"

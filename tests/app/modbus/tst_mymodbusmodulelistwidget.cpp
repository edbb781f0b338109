/*
 * Drives the Modbus slave list widget as a user would and checks what it changes in the project.
 * Tests start a ListRig, which builds a project with one interface, may put stored slaves on it,
 * and then open the widget on the interface's children. Clicks go to the real buttons, while the
 * questions, file choosers and dialogs they raise are answered from a script queued beforehand and
 * logged for checking. Adding, importing and deleting stay pending in the widget until accept()
 * writes them to the project and the interface; reject() or destruction drops them. The rig has to
 * be started first, and stored slaves have to be in place before the widget is opened.
 */
#include "app/modbus/mymodbusmodulelistwidget.h"
#include "core/com/mytreatcompc.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/project/myobxmanager.h"

#include "support/testfailingdisk.h"
#include "support/testmain.h"
#include "app/modbus/modbustestsupport.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tstmymodbusmodulelistwidget {

// The top byte of an address is the module type and the low 24 bits are the number within that
// type. The slave addresses used below follow the same split: 0xF1000002 is generic module (type
// 241, 0xF1) number 2, and 0xF3000001 is HVAC module (type 243, 0xF3) number 1.
constexpr quint32 ListInterfaceAddress = 0x61000001;
constexpr quint32 ListNetworkAddress = 0x5D000001;

using ListSerial = MyModbusSlaveSerialConfigItem;

// The defaults give 8E2, the format most samples below share. Mind the argument order: this helper
// takes parity, stop bits, data bits, while serialRecord() takes data bits, parity, stop bits.
MyModbusComConfigItem listSerial(quint32 baud, ListSerial::ParityBits parity = ListSerial::ParityEven,
                                 ListSerial::StopBits stop = ListSerial::Stop2Bits,
                                 ListSerial::DataBits data = ListSerial::Data8Bits)
{
    return ModbusTestSupport::serialRecord(baud, data, parity, stop);
}

MyModbusComConfigItem listTcp(const QHostAddress& address, quint16 port = 502)
{
    return ModbusTestSupport::tcpRecord(address, port);
}

// Returns a copy, so a result taken before an action doesn't follow later changes to the module. A
// null pointer, a module that isn't a Modbus slave and a slave without parameters all give a
// default-constructed record instead of a crash.
MyModbusComConfigItem listComOf(const QBaseModule* module)
{
    const auto* modbus = dynamic_cast<const MyBaseModbusModule*>(module);
    return modbus && modbus->getParamConst() ? modbus->getParamConst()->getComCfgConst() : MyModbusComConfigItem();
}

QStringList listEntryTexts(QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// A project with a Modbus interface (or a network module) holding existing
// slaves, a task manager on it, and the slave list widget.
struct ListRig
{
    // Declared before the widget because members are destroyed in reverse order: the widget was
    // given references into this project and its manager, so it has to go first.
    TestTreatComPcRig com;
    // The rig never deletes the interface; start() hands it to the project. It stays null until
    // start() succeeds, and existing() and open() dereference it without a check.
    QBaseModule* interface = nullptr;
    std::unique_ptr<MyModbusModuleListWidget> widget;

    // Returns false when the project can't be created or the interface can't be added, so callers
    // wrap it in QVERIFY and stop there. Types are registered before the project is created.
    bool start(bool network = false)
    {
        TestTreatComPcRig::registerTypes();
        if (!com.create())
            return false;
        // The project's factory adds the network module itself.
        if (network) {
            // The type and the number are passed apart here: 0x5D000001 splits into type 93 (0x5D)
            // and number 1, which the mask with 0xFFFFFF leaves over.
            interface = com.project->CreateModuleItem(QBaseModuleDefs::ModuleType(93), ListNetworkAddress & 0xFFFFFF,
                                                      QVersionNumber(1));
            return interface != nullptr;
        }
        interface = new MyRamq02Module(ListInterfaceAddress, QVersionNumber(1));
        return com.project->addModule(interface);
    }

    // Puts a slave in place as if it came from a saved project. It is entered twice, in the
    // project by address and in the interface as a child, because the tests look in both places
    // and open() lists the interface's children only. Call it before open(), which takes its list
    // of slaves once.
    MyGenModbusModule* existing(quint32 address, quint16 slaveId, const MyModbusComConfigItem& config)
    {
        auto* slave = new MyGenModbusModule(address, QVersionNumber(1));
        // The name carries the low 24 bits of the address: 0xF1000001 becomes "Slave 1". The
        // warnings checked below quote this name.
        slave->setModuleName(QStringLiteral("Slave %1").arg(address & 0xFFFFFF));
        slave->setParentModule(interface);
        slave->setSlaveId(slaveId);
        slave->getParam()->setComCfg(config);
        com.project->addModule(slave);
        interface->addChildModule(slave);
        return slave;
    }

    // The config argument is what the widget takes as the interface's own settings, and it may
    // differ on purpose from the settings stored in the slaves. The children are copied into a
    // plain list here, so a slave added to the interface afterwards isn't in the widget.
    MyModbusModuleListWidget& open(const MyModbusComConfigItem& config = listSerial(19200))
    {
        QList<QBaseModule*> slaves;
        for (QBaseModule* slave : interface->getChildModules())
            slaves.append(slave);
        widget = std::make_unique<MyModbusModuleListWidget>(nullptr, interface, config, slaves, *com.manager);
        widget->show();
        return *widget;
    }

    QListWidget* list() const { return ModbusTestSupport::child<QListWidget>(*widget, "listWidgetModule"); }

    // findText() returns -1 for an unknown text, and setCurrentIndex(-1) then leaves the box
    // without a choice, so the text has to match an entry exactly.
    void chooseType(const QString& text)
    {
        QComboBox* box = ModbusTestSupport::child<QComboBox>(*widget, "comboBoxModuleType");
        box->setCurrentIndex(box->findText(text));
    }

    // Picks the type each time, since the box starts on the HVAC entry, and clicks the button
    // itself so that the limit and duplicate checks run as they do for a user.
    void add(const QString& type = QStringLiteral("Generic module"))
    {
        chooseType(type);
        QTest::mouseClick(ModbusTestSupport::child<QPushButton>(*widget, "pushButtonAddModule"), Qt::LeftButton);
    }

    // Finds the entry by the module pointer kept in its user data. Rows can't be remembered
    // between steps, as the list is kept in address order and shifts when slaves come and go.
    // Returns -1 when the slave isn't listed.
    int rowOf(const QBaseModule* slave) const
    {
        for (int row = 0; row < list()->count(); ++row) {
            if (list()->item(row)->data(Qt::UserRole).value<QBaseModule*>() == slave)
                return row;
        }
        return -1;
    }

    // A slave that isn't listed gives row -1, which clears the current entry instead of selecting
    // one.
    void select(const QBaseModule* slave) { list()->setCurrentRow(rowOf(slave)); }
};

// Writes a JSON device file into the folder; returns its path.
QString listWriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed write is only logged and the path is returned all the same, so the test then fails
    // on its own checks. The file is closed when this function returns, before the widget opens
    // it.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qWarning() << "cannot write" << path;
    return path;
}

// These settings equal listSerial(19200), so importing the file into an interface with that
// default raises no question. Tests build variants by replacing the exact texts "even" and "Meter"
// and by cutting off the last brace; a change to the wording or the ending here has to be carried
// over to them.
const QByteArray SerialDevice = R"({"name":"Meter","type":"Generic","address":4,"config":{"type":"Serial",
    "param":{"baudrate":19200,"databits":8,"stopbits":2,"parity":"even"}}})";
// Differs from the device above in name and baud rate; the rate of 9600 is what brings up the
// override warning.
const QByteArray SlowSerialDevice = R"({"name":"Slow","type":"Generic","address":4,"config":{"type":"Serial",
    "param":{"baudrate":9600,"databits":8,"stopbits":2,"parity":"even"}}})";
// Two things need converting when this goes into a serial interface: the TCP settings, and the
// type "Energy", which ends up as a generic module.
const QByteArray TcpDevice = R"({"name":"Remote","type":"Energy","address":12,"config":{"type":"TCP",
    "param":{"host":"192.168.1.20","port":502}}})";

} // namespace tstmymodbusmodulelistwidget

// Lets the record travel as a test data column through addColumn() and QFETCH. The macro has to
// stand at global scope, so it comes after the namespace is closed.
Q_DECLARE_METATYPE(MyModbusComConfigItem)

using namespace tstmymodbusmodulelistwidget;

// QtTest runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. init() and cleanup() run around each row, not once per slot, so
// rows can't influence each other.
class TstMyModbusModuleListWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAfterConstruction();
    void itemText_data();
    void itemText();
    void addGivesFirstFreeAddress();
    void addedSlavesWaitForAccept();
    void rejectDeletesAddedSlaves();
    void destroyedUnansweredDeletesAddedSlaves();
    void interfaceLimit();
    void duplicateSlaveIds();
    void duplicatesOnlyWithinOneInterface();
    void deleteAskedAndHeldBack_data();
    void deleteAskedAndHeldBack();
    void deletedAddressIsReused();
    void slaveInUseIsKept();
    void contextMenuDeletes();
    void buttonsFollowTheCurrentEntry();
    void interfaceSettingsImposedOnAccept();
    void tcpInterfaceNeverWarns();
    void acceptWithoutChangeKeepsModifiedState();
    void applySerialToAll();
    void editMarksExistingSlaveModified();
    void cancelledEditorChangesNothing_data();
    void cancelledEditorChangesNothing();
    void testButtonOpensTestDialog();
    void importRefused_data();
    void importRefused();
    void importRefusesLargeFile();
    void importCapsWhatAPipeGives_data();
    void importCapsWhatAPipeGives();
    void importCutsLongName();
    void importCancelledDoesNothing();
    void importGenericSerialDevice();
    void importTcpDeviceIntoSerialInterface();
    void importWithOtherBaudRate();
    void importTwiceGivesDuplicates();
    void importIntoFullInterface();
    void exportNames_data();
    void exportNames();
    void exportedFileImportsAgain();
    void failedExportKeepsTheOlderFile_data();
    void failedExportKeepsTheOlderFile();

private:
    std::unique_ptr<ListRig> m_rig;
    // Holds the queued answers, file names and dialog drivers, and records what was asked: "asked"
    // for message boxes, "filesAsked" for file choosers and "dialogsRun" for dialogs by class
    // name. Answers have to be queued before the action that needs them.
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The rig is built but not started, because the tests choose between the serial interface and the
// network module when they call start().
void TstMyModbusModuleListWidget::init()
{
    m_rig = std::make_unique<ListRig>();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_dir = std::make_unique<QTemporaryDir>();
}

// Also runs when a check has failed and left the test early, so neither the rig nor the widget can
// be taken for granted.
void TstMyModbusModuleListWidget::cleanup()
{
    // Rejecting discards the slaves still pending in the widget. Tests that have already accepted
    // or rejected get here too, so reject() has to tolerate being called on an answered widget.
    if (m_rig && m_rig->widget)
        m_rig->widget->reject();
    if (m_rig)
        m_rig->widget.reset();
    // The widget is already gone at this point, so the project can be taken down. The scripted
    // answers go after it, which means that a question raised while closing would still reach them
    // and open no real box.
    m_rig.reset();
    m_answers.reset();
    m_dir.reset();
}

void TstMyModbusModuleListWidget::formAfterConstruction()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    QComboBox* types = ModbusTestSupport::child<QComboBox>(widget, "comboBoxModuleType");
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(0), QStringLiteral("HVAC module"));
    // The item data is the module type, which becomes the top byte of the address of an added
    // slave: 243 is 0xF3 and 241 is 0xF1.
    QCOMPARE(types->itemData(0).toInt(), 243);
    QCOMPARE(types->itemText(1), QStringLiteral("Generic module"));
    QCOMPARE(types->itemData(1).toInt(), 241);
    QCOMPARE(types->currentIndex(), 0);
    // Delete, Edit and Export act on the current entry and the list is empty, so they start
    // disabled. The test button stays enabled, because its dialog can also be opened without a
    // slave.
    QVERIFY(!ModbusTestSupport::child<QPushButton>(widget, "pbDeleteModule")->isEnabled());
    QVERIFY(!ModbusTestSupport::child<QPushButton>(widget, "pbEditModule")->isEnabled());
    QVERIFY(!ModbusTestSupport::child<QPushButton>(widget, "pbExportJson")->isEnabled());
    QVERIFY(ModbusTestSupport::child<QPushButton>(widget, "pbTest")->isEnabled());
    QCOMPARE(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson")->text(), QStringLiteral("Import device from JSON file"));
    QCOMPARE(ModbusTestSupport::child<QPushButton>(widget, "pbExportJson")->text(), QStringLiteral("Export device to JSON file"));
    QCOMPARE(ModbusTestSupport::child<QPushButton>(widget, "pbTest")->text(), QStringLiteral("Test mode"));
    QVERIFY(!m_rig->list()->dragEnabled());
    QVERIFY(!m_rig->list()->showDropIndicator());
    // With this policy the list emits customContextMenuRequested instead of handling the click
    // itself; the context menu tests emit that signal directly.
    QCOMPARE(m_rig->list()->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(ModbusTestSupport::child<QDialogButtonBox>(widget, "btnboxHelpJson")->button(QDialogButtonBox::Help));
    QVERIFY(ModbusTestSupport::child<QDialogButtonBox>(widget, "btnboxHelpModbusDev")->button(QDialogButtonBox::Help));
    QCOMPARE(m_rig->list()->count(), 0);
}

// The link column holds only the part after the module name, since the test takes the name from
// the slave itself.
void TstMyModbusModuleListWidget::itemText_data()
{
    QTest::addColumn<int>("slaveId");
    QTest::addColumn<MyModbusComConfigItem>("config");
    QTest::addColumn<QString>("link");
    // The link reads baud rate, then data bits, parity letter and stop bits: 19200 with 8 bits,
    // even parity and 2 stop bits gives 19200-8E2.
    QTest::newRow("serial 8E2") << 5 << listSerial(19200) << " (ID: 5 @ 19200-8E2)";
    QTest::newRow("serial 7O1.5") << 3 << listSerial(9600, ListSerial::ParityOdd, ListSerial::Stop15Bits, ListSerial::Data7Bits)
                                  << " (ID: 3 @ 9600-7O1.5)";
    QTest::newRow("serial 9M1") << 3 << listSerial(1200, ListSerial::ParityMark, ListSerial::Stop1Bit, ListSerial::Data9Bits)
                                << " (ID: 3 @ 1200-9M1)";
    QTest::newRow("serial 8S1") << 0 << listSerial(1200, ListSerial::ParitySpace, ListSerial::Stop1Bit)
                                << " (ID: 0 @ 1200-8S1)";
    QTest::newRow("tcp") << 5 << listTcp(QHostAddress("192.168.1.20")) << " (ID: 5 @ tcp://192.168.1.20:502)";
    // A null address prints as an empty host, with the port still shown after the colon.
    QTest::newRow("tcp null address") << 5 << listTcp(QHostAddress()) << " (ID: 5 @ tcp://:502)";
    // A default-constructed record is neither serial nor TCP, so the text stops after the slave
    // ID.
    QTest::newRow("none") << 7 << MyModbusComConfigItem() << " (ID: 7)";
}

void TstMyModbusModuleListWidget::itemText()
{
    QFETCH(int, slaveId);
    QFETCH(MyModbusComConfigItem, config);
    QFETCH(QString, link);
    QVERIFY(m_rig->start());
    MyGenModbusModule* slave = m_rig->existing(0xF1000002, quint16(slaveId), config);
    MyModbusModuleListWidget& widget = m_rig->open();
    // The text is checked twice, once from the method and once as shown in the list, so the two
    // can't drift apart.
    QCOMPARE(widget.getItemText(slave), slave->getModuleNameWithAdr(false, false) + link);
    QCOMPARE(listEntryTexts(m_rig->list()), QStringList({slave->getModuleNameWithAdr(false, false) + link}));
    // Null and a module that isn't a Modbus slave both give an empty text. The interface serves as
    // the second case.
    QCOMPARE(widget.getItemText(nullptr), QString());
    QCOMPARE(widget.getItemText(m_rig->interface), QString());
}

// Numbers are counted per type. With 0xF1000001 taken, the HVAC module still gets number 1 of its
// own type, and the two generic modules get 2 and 3.
void TstMyModbusModuleListWidget::addGivesFirstFreeAddress()
{
    QVERIFY(m_rig->start());
    m_rig->existing(0xF1000001, 1, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open();
    m_rig->add(QStringLiteral("HVAC module"));
    m_rig->add(QStringLiteral("Generic module"));
    m_rig->add(QStringLiteral("Generic module"));
    QCOMPARE(widget.getAddedSlaves().size(), 3);
    // getAddedSlaves() keeps the order of adding, so the HVAC module comes first here, although
    // the list further down shows it last.
    QCOMPARE(widget.getAddedSlaves().at(0)->getAbsoluteAdr(), 0xF3000001u);
    QVERIFY(dynamic_cast<MyAircoModbusModule*>(widget.getAddedSlaves().at(0)));
    QCOMPARE(widget.getAddedSlaves().at(1)->getAbsoluteAdr(), 0xF1000002u);
    QCOMPARE(widget.getAddedSlaves().at(2)->getAbsoluteAdr(), 0xF1000003u);
    for (QBaseModule* slave : widget.getAddedSlaves()) {
        QCOMPARE(slave->getParentModule().first, ListInterfaceAddress);
        // A new slave starts with ID 0 and the interface's settings. Two slaves added in a row
        // therefore clash until one of them is edited.
        QCOMPARE(dynamic_cast<MyBaseModbusModule*>(slave)->getSlaveId(), quint16(0));
        QVERIFY(listComOf(slave) == listSerial(19200));
        QCOMPARE(slave->getVersion(), QVersionNumber(1));
    }
    // Listed in address order, none selected.
    QCOMPARE(m_rig->list()->count(), 4);
    QCOMPARE(m_rig->list()->item(0)->data(Qt::UserRole).value<QBaseModule*>()->getAbsoluteAdr(), 0xF1000001u);
    QCOMPARE(m_rig->list()->item(3)->data(Qt::UserRole).value<QBaseModule*>()->getAbsoluteAdr(), 0xF3000001u);
    QVERIFY(!m_rig->list()->currentItem());
    // Adding doesn't open the slave editor; the entry just appears in the list.
    QVERIFY(m_answers->dialogsRun.isEmpty());
}

void TstMyModbusModuleListWidget::addedSlavesWaitForAccept()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    // Cleared after the setup, so that the final check sees only what the widget did.
    m_rig->com.project->setModified(false);
    m_rig->add();
    // The pointer is fetched before accept(), which empties the list of added slaves. Afterwards
    // the project has to hold this very object, not a copy.
    QBaseModule* slave = widget.getAddedSlaves().first();
    QVERIFY(!m_rig->com.project->getModuleFromAddress(slave->getAbsoluteAdr()));
    QVERIFY(m_rig->interface->getChildModules().isEmpty());
    widget.accept();
    QCOMPARE(m_rig->com.project->getModuleFromAddress(0xF1000001u), slave);
    QCOMPARE(m_rig->interface->getChildModules().value(0xF1000001u), slave);
    QVERIFY(widget.getAddedSlaves().isEmpty());
    QVERIFY(m_rig->com.project->isModified());
}

// The counterpart of the accept test: after reject() the widget holds no pending slave, and
// neither the project nor the interface has ever seen it.
void TstMyModbusModuleListWidget::rejectDeletesAddedSlaves()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    m_rig->add();
    widget.reject();
    QVERIFY(widget.getAddedSlaves().isEmpty());
    QVERIFY(!m_rig->com.project->getModuleFromAddress(0xF1000001u));
    QVERIFY(m_rig->interface->getChildModules().isEmpty());
}

// A host closed without OK or Cancel: the slaves added in it go with the
// list (the leak check of tools/sanitize.sh sees one left behind).
void TstMyModbusModuleListWidget::destroyedUnansweredDeletesAddedSlaves()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    m_rig->add();
    m_rig->add(QStringLiteral("HVAC module"));
    QCOMPARE(widget.getAddedSlaves().size(), 2);
    // From here on the local reference "widget" dangles, so the remaining checks go through the
    // project and the interface only. cleanup() then finds a null widget and skips reject().
    m_rig->widget.reset();
    QVERIFY(!m_rig->com.project->getModuleFromAddress(0xF1000001u));
    QVERIFY(m_rig->interface->getChildModules().isEmpty());
}

// The limit is 64 slaves, counted over stored and added ones together: 63 stored plus the first
// added make 64, and the second is refused with an error box.
void TstMyModbusModuleListWidget::interfaceLimit()
{
    QVERIFY(m_rig->start());
    for (quint32 i = 1; i <= 63; ++i)
        m_rig->existing(0xF1000000 + i, quint16(i), listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open();
    m_rig->add();
    QCOMPARE(widget.getAddedSlaves().size(), 1);
    QVERIFY(m_answers->asked.isEmpty());
    m_rig->add();
    QCOMPARE(widget.getAddedSlaves().size(), 1);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("The maximum number of ModBus devices is reached for this interface!"));
    // Removing one (not yet accepted) lets one more in.
    m_answers->addAnswer(MyUserQuestion::Yes);
    // The deleted slave is still in the project at this point, yet it no longer counts: 64 less
    // the pending removal leaves 63, so one more fits.
    widget.deleteModule(m_rig->interface->getChildModules().value(0xF1000005));
    m_rig->add();
    QCOMPARE(widget.getAddedSlaves().size(), 2);
}

// Follows the duplicate state through the signal, the red entries with their tooltip and
// hasDuplicate(). One slave with ID 0 is fine; the second one, also with ID 0, turns the state on.
void TstMyModbusModuleListWidget::duplicateSlaveIds()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    QSignalSpy states(&widget, &MyModbusModuleListWidget::duplicateState);
    m_rig->add();
    // takeLast() looks at the latest signal, so an add may emit more than once. It needs at least
    // one entry, which means that the widget has to report its state after an add even when
    // nothing clashes.
    QCOMPARE(states.takeLast().first().toBool(), false);
    m_rig->add();
    QCOMPARE(states.takeLast().first().toBool(), true);
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(m_rig->list()->item(row)->foreground().color(), QColor(Qt::red));
        QCOMPARE(m_rig->list()->item(row)->toolTip(),
                 QStringLiteral("A ModBus device with a duplicated slave ID has been detected!"));
    }
    // The slave dialog gives one of them another id.
    auto* second = dynamic_cast<MyBaseModbusModule*>(widget.getAddedSlaves().at(1));
    // The driver runs in place of the dialog with this class name: it changes the slave as the
    // form would and returns the dialog's result code. IDs 0 and 9 no longer clash, so both
    // entries lose their mark, not only the edited one.
    m_answers->setDriver(QStringLiteral("MyModbusModuleForm"), [second](QObject*) {
        second->setSlaveId(9);
        return int(QDialog::Accepted);
    });
    m_rig->select(second);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbEditModule"), Qt::LeftButton);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyModbusModuleForm"}));
    QCOMPARE(states.takeLast().first().toBool(), false);
    QVERIFY(!widget.hasDuplicate());
    QCOMPARE(m_rig->list()->item(0)->toolTip(), QString());
    // The edited slave has to stay current once the entries have been updated.
    QCOMPARE(m_rig->list()->currentItem()->data(Qt::UserRole).value<QBaseModule*>(), second);
}

void TstMyModbusModuleListWidget::duplicatesOnlyWithinOneInterface()
{
    QVERIFY(m_rig->start());
    m_rig->existing(0xF1000001, 4, listSerial(19200));
    auto* other = new MyRamq02Module(0x61000002, QVersionNumber(1));
    m_rig->com.project->addModule(other);
    // Built by hand because existing() ties its slaves to the rig's own interface. This one shares
    // slave ID 4 with the first slave but sits on another interface, so it is neither listed nor
    // taken as a clash.
    auto* foreign = new MyGenModbusModule(0xF1000002, QVersionNumber(1));
    foreign->setSlaveId(4);
    foreign->setParentModule(other);
    m_rig->com.project->addModule(foreign);
    other->addChildModule(foreign);
    MyModbusModuleListWidget& widget = m_rig->open();
    QVERIFY(!widget.hasDuplicate());
    QCOMPARE(m_rig->list()->count(), 1);
}

// The last column tells whether the address is found in the project at the end. A stored slave
// leaves only with Yes followed by accept; one that was merely added is not in the project to
// begin with.
void TstMyModbusModuleListWidget::deleteAskedAndHeldBack_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("inProjectAfter");
    QTest::newRow("existing, no") << true << int(MyUserQuestion::No) << true << true;
    QTest::newRow("existing, yes, rejected") << true << int(MyUserQuestion::Yes) << false << true;
    QTest::newRow("existing, yes, accepted") << true << int(MyUserQuestion::Yes) << true << false;
    QTest::newRow("added, yes, rejected") << false << int(MyUserQuestion::Yes) << false << false;
}

void TstMyModbusModuleListWidget::deleteAskedAndHeldBack()
{
    QFETCH(bool, existing);
    QFETCH(int, answer);
    QFETCH(bool, accept);
    QFETCH(bool, inProjectAfter);
    QVERIFY(m_rig->start());
    if (existing)
        m_rig->existing(0xF1000001, 1, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open();
    if (!existing)
        m_rig->add();
    // Cleared after adding or building the slave, so the last check covers the deletion and the
    // answer to the dialog alone.
    m_rig->com.project->setModified(false);
    QBaseModule* slave = m_rig->list()->item(0)->data(Qt::UserRole).value<QBaseModule*>();
    m_rig->select(slave);
    // Queued before the click because the question is raised and answered inside it.
    m_answers->addAnswer(MyUserQuestion::Button(answer));
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbDeleteModule"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Confirmation"));
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("Do you really want to remove this module ?"));
    QCOMPARE(m_answers->asked.first().buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
    // With Yes the entry leaves the list at once, whereas a stored slave remains in the project
    // until accept(), as the next check shows.
    QCOMPARE(m_rig->list()->count(), answer == MyUserQuestion::Yes ? 0 : 1);
    if (existing)
        QVERIFY(m_rig->com.project->getModuleFromAddress(0xF1000001u));
    if (accept)
        widget.accept();
    else
        widget.reject();
    QCOMPARE(bool(m_rig->com.project->getModuleFromAddress(0xF1000001u)), inProjectAfter);
    QCOMPARE(m_rig->interface->getChildModules().contains(0xF1000001u), inProjectAfter);
    // Of the four rows only "existing, yes, accepted" leaves the project modified. Accepting after
    // No changes nothing, and neither does rejecting.
    QCOMPARE(m_rig->com.project->isModified(), existing && accept && answer == MyUserQuestion::Yes);
}

void TstMyModbusModuleListWidget::deletedAddressIsReused()
{
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 1, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open();
    m_answers->addAnswer(MyUserQuestion::Yes);
    widget.deleteModule(slave);
    m_rig->add();
    // The address of a slave marked for deletion is free for the next one at once, although the
    // old slave is still in the project. The second add then moves on to number 2.
    QCOMPARE(widget.getAddedSlaves().first()->getAbsoluteAdr(), 0xF1000001u);
    m_rig->add();
    QCOMPARE(widget.getAddedSlaves().at(1)->getAbsoluteAdr(), 0xF1000002u);
    widget.accept();
    // The old pointer is compared but not dereferenced, as accept() has taken that slave out of
    // the project. The new slave was created while the old one still existed, so the two pointers
    // can't be equal by chance. accept() has to remove the old slave and enter the new one under
    // the same address.
    QVERIFY(m_rig->com.project->getModuleFromAddress(0xF1000001u) != slave);
    QCOMPARE(m_rig->com.project->getModuleFromAddress(0xF1000001u), m_rig->interface->getChildModules().value(0xF1000001u));
}

void TstMyModbusModuleListWidget::slaveInUseIsKept()
{
    QVERIFY(m_rig->start());
    MyGenModbusModule* slave = m_rig->existing(0xF1000001, 1, listSerial(19200));
    // A child module that is not built in makes the slave used.
    auto* sub = new MyGenModbusModule(0xF1000009, QVersionNumber(1));
    // The child is attached to the slave only and is not entered in the project, so the test has
    // to release it itself at the end.
    slave->addChildModule(sub);
    MyModbusModuleListWidget& widget = m_rig->open();
    m_rig->select(slave);
    QPushButton* remove = ModbusTestSupport::child<QPushButton>(widget, "pbDeleteModule");
    QVERIFY(!remove->isEnabled());
    QCOMPARE(remove->toolTip(), QStringLiteral("This device can not be removed as it is still in use!"));
    // Has to be announced before the call that logs it; QtTest fails the test if the announced
    // message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not remove in-use module:.*"));
    // Called directly since the button is disabled. The widget has to refuse by itself, with an
    // error box and without asking for confirmation.
    widget.deleteModule(slave);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("This module can not be removed as it is still used in application"));
    QVERIFY(widget.getRemovedSlaves().isEmpty());
    // Its context menu offers Edit, and Delete disabled.
    QStringList entries;
    // Scheduled before the menu opens: the signal emitted below doesn't return until the menu has
    // closed, and the timer fires in the menu's own event loop. Capturing "entries" by reference
    // works because of that. If no menu appears, the list stays empty and the comparison fails.
    QTimer::singleShot(0, [&entries]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
        menu->close();
    });
    const QRect rect = m_rig->list()->visualItemRect(m_rig->list()->item(m_rig->rowOf(slave)));
    // The signal carries a position in viewport coordinates, which is also what visualItemRect()
    // returns.
    emit m_rig->list()->customContextMenuRequested(rect.center());
    QCOMPARE(entries, QStringList({"Edit", "Delete (disabled)"}));
    // Detached before it is deleted, so the slave isn't left with a pointer to a destroyed child
    // when the project is taken down.
    slave->removeChildModule(0xF1000009);
    delete sub;
}

void TstMyModbusModuleListWidget::contextMenuDeletes()
{
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 1, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open();
    m_answers->addAnswer(MyUserQuestion::Yes);
    // As in the previous menu test, the timer acts while the open menu blocks the emit below.
    // Triggering Delete leads to the confirmation, which the queued Yes answers.
    QTimer::singleShot(0, []() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Delete"))
                action->trigger();
        }
        menu->close();
    });
    const QRect rect = m_rig->list()->visualItemRect(m_rig->list()->item(0));
    emit m_rig->list()->customContextMenuRequested(rect.center());
    QCOMPARE(widget.getRemovedSlaves(), QList<QBaseModule*>({slave}));
    // A click beside the entries opens nothing.
    QTest::ignoreMessage(QtWarningMsg, "No item selected");
    // The slave has just been deleted and the list is empty, so the point hits no entry. The
    // widget logs a warning and returns; an opened menu would hold up the test here, as nothing is
    // scheduled to close it.
    emit m_rig->list()->customContextMenuRequested(QPoint(5, m_rig->list()->viewport()->height() - 2));
}

void TstMyModbusModuleListWidget::buttonsFollowTheCurrentEntry()
{
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 1, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open();
    m_rig->select(slave);
    // QVERIFY2 prints the button's name on failure, which a plain check inside a loop wouldn't
    // tell.
    for (const char* name : {"pbDeleteModule", "pbEditModule", "pbExportJson"})
        QVERIFY2(ModbusTestSupport::child<QPushButton>(widget, name)->isEnabled(), name);
    QCOMPARE(ModbusTestSupport::child<QPushButton>(widget, "pbDeleteModule")->toolTip(), QString());
    m_rig->list()->setCurrentItem(nullptr);
    for (const char* name : {"pbDeleteModule", "pbEditModule", "pbExportJson"})
        QVERIFY2(!ModbusTestSupport::child<QPushButton>(widget, name)->isEnabled(), name);
    // The Delete key in the list deletes the selected slave.
    m_rig->select(slave);
    // Current and selected are separate states in a Qt list, so the entry is explicitly selected
    // before the key is sent.
    m_rig->list()->currentItem()->setSelected(true);
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::keyClick(m_rig->list(), Qt::Key_Delete);
    QCOMPARE(widget.getRemovedSlaves(), QList<QBaseModule*>({slave}));
}

// updateDefComCfg() changes only the widget's own default; the slaves keep their settings until
// accept() imposes it on them with one warning each. The slave that matched at 19200 is warned
// about as well, because the comparison is made against 38400.
void TstMyModbusModuleListWidget::interfaceSettingsImposedOnAccept()
{
    QVERIFY(m_rig->start());
    QBaseModule* same = m_rig->existing(0xF1000001, 1, listSerial(19200));
    QBaseModule* other = m_rig->existing(0xF1000002, 2, listSerial(9600));
    QBaseModule* third = m_rig->existing(0xF1000003, 3, listSerial(19200, ListSerial::ParityNone));
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_rig->com.project->setModified(false);
    widget.updateDefComCfg(listSerial(38400));
    QVERIFY(listComOf(same) == listSerial(19200));
    widget.accept();
    QCOMPARE(m_answers->asked.size(), 3);
    for (const MyUserQuestion::Question& question : m_answers->asked) {
        QCOMPARE(question.title, QStringLiteral("Warning"));
        QCOMPARE(question.icon, MyUserQuestion::IconWarning);
    }
    // The first 30 characters end inside the name, after "Sl", so the check holds whichever of the
    // three slaves is asked about first.
    QCOMPARE(m_answers->asked.first().text.left(30), QStringLiteral("The serial configuration of Sl"));
    QVERIFY(m_answers->asked.first().text.endsWith(QStringLiteral("by the serial configuration of the XRAMQ02!")));
    for (QBaseModule* slave : {same, other, third})
        QVERIFY(listComOf(slave) == listSerial(38400));
    QVERIFY(m_rig->com.project->isModified());
}

void TstMyModbusModuleListWidget::tcpInterfaceNeverWarns()
{
    QVERIFY(m_rig->start(true));
    QBaseModule* slave = m_rig->existing(0xF1000001, 1, listTcp(QHostAddress("10.0.0.7")));
    MyModbusModuleListWidget& widget = m_rig->open(listTcp(QHostAddress()));
    QVERIFY(widget.checkComCfg(slave));
    m_rig->add();
    // An added slave takes over the default unchanged, here with a null host address.
    QVERIFY(listComOf(widget.getAddedSlaves().first()) == listTcp(QHostAddress()));
    widget.accept();
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(listComOf(slave) == listTcp(QHostAddress("10.0.0.7")));
}

// Accepting has to compare before it writes: a slave whose settings already match must neither
// raise a warning nor mark the project as modified.
void TstMyModbusModuleListWidget::acceptWithoutChangeKeepsModifiedState()
{
    QVERIFY(m_rig->start());
    m_rig->existing(0xF1000001, 1, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_rig->com.project->setModified(false);
    widget.accept();
    QVERIFY(!m_rig->com.project->isModified());
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMyModbusModuleListWidget::applySerialToAll()
{
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 1, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_rig->add();
    // A TCP record is ignored by this serial-only method, and the slave keeps its 19200.
    widget.applySerialComCfgToAllSlaves(listTcp(QHostAddress("10.0.0.1")));
    QVERIFY(listComOf(slave) == listSerial(19200));
    // Unlike updateDefComCfg(), this writes to stored and added slaves right away, without waiting
    // for accept(). It also becomes the new default, and the entries show the new rate.
    widget.applySerialComCfgToAllSlaves(listSerial(57600));
    QVERIFY(listComOf(slave) == listSerial(57600));
    QVERIFY(listComOf(widget.getAddedSlaves().first()) == listSerial(57600));
    QVERIFY(widget.getDefaultComCfg() == listSerial(57600));
    QVERIFY(m_rig->list()->item(0)->text().contains(QStringLiteral("57600-8E2")));
}

void TstMyModbusModuleListWidget::editMarksExistingSlaveModified()
{
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 1, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_rig->com.project->setModified(false);
    m_answers->setDriver(QStringLiteral("MyModbusModuleForm"), [](QObject*) { return int(QDialog::Rejected); });
    // Emitting the signal is enough to open the editor for the entry. A rejected editor must leave
    // the project unmodified.
    emit m_rig->list()->itemDoubleClicked(m_rig->list()->item(0));
    QVERIFY(!m_rig->com.project->isModified());
    // Replaces the earlier driver for the same dialog. The rename happens inside the editor, so
    // the widget has to refresh the entry and mark the project once Accepted comes back.
    m_answers->setDriver(QStringLiteral("MyModbusModuleForm"), [slave](QObject*) {
        slave->setModuleName(QStringLiteral("Renamed"));
        return int(QDialog::Accepted);
    });
    emit m_rig->list()->itemDoubleClicked(m_rig->list()->item(0));
    QVERIFY(m_rig->com.project->isModified());
    QVERIFY(m_rig->list()->item(0)->text().startsWith(QStringLiteral("Renamed")));
    QCOMPARE(m_answers->dialogsRun.size(), 2);
    Q_UNUSED(widget)
}

// Crosses the two ways into the editor with its two results, as both ways have to treat the
// differing settings alike.
void TstMyModbusModuleListWidget::cancelledEditorChangesNothing_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("double-click, Cancel") << true << false;
    QTest::newRow("Edit, Cancel") << false << false;
    QTest::newRow("double-click, OK") << true << true;
    QTest::newRow("Edit, OK") << false << true;
}

// A slave whose serial settings differ from its interface's: a cancelled
// editor leaves it as stored; an accepted one takes the interface's settings,
// says so and marks the project.
void TstMyModbusModuleListWidget::cancelledEditorChangesNothing()
{
    QFETCH(bool, doubleClick);
    QFETCH(bool, accepted);
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 1, listSerial(9600));
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_rig->com.project->setModified(false);
    m_answers->setDriver(QStringLiteral("MyModbusModuleForm"),
                         [accepted](QObject*) { return int(accepted ? QDialog::Accepted : QDialog::Rejected); });
    QListWidget* list = m_rig->list();
    // Mouse events of an item view go to its viewport, so both the position and the clicks are
    // given in viewport coordinates.
    const QPoint where = list->visualItemRect(list->item(m_rig->rowOf(slave))).center();
    // The first click makes the slave current, which enables the Edit button for the rows without
    // a double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    if (doubleClick)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    else
        QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbEditModule"), Qt::LeftButton);

    QCOMPARE(m_answers->dialogsRun, QStringList{"MyModbusModuleForm"});
    QVERIFY(listComOf(slave) == (accepted ? listSerial(19200) : listSerial(9600)));
    QCOMPARE(m_rig->com.project->isModified(), accepted);
    // The override warning may appear only after OK. If it came up when the editor opens, the
    // Cancel rows would count one question instead of none.
    QCOMPARE(m_answers->asked.size(), accepted ? 1 : 0);
    if (accepted)
        QVERIFY(m_answers->asked.first().text.startsWith(QStringLiteral("The serial configuration of Slave 1")));
}

void TstMyModbusModuleListWidget::testButtonOpensTestDialog()
{
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 7, listSerial(9600));
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    QStringList shown;
    // Reads what the dialog would show, as "baud rate/slave ID", and closes it again. If the
    // serial page isn't found, "none" is noted and the comparison below fails.
    m_answers->setDriver(QStringLiteral("MyModbusTestDialog"), [&shown](QObject* dialog) {
        auto* test = qobject_cast<QWidget*>(dialog);
        QWidget* com = test->findChild<QWidget*>(QStringLiteral("MyModbusComSerialWidget"));
        shown << (com ? com->findChild<QComboBox*>(QStringLiteral("comboBoxBaudeRate"))->currentText() +
                            QLatin1Char('/') +
                            QString::number(com->findChild<QSpinBox*>(QStringLiteral("spinBoxSlaveId"))->value())
                      : QStringLiteral("none"));
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbTest"), Qt::LeftButton);
    m_rig->select(slave);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbTest"), Qt::LeftButton);
    // Without a current entry the dialog starts from the interface's settings and ID 0. With one
    // it uses the slave's stored settings, so 9600/7 appears although the interface runs at 19200.
    QCOMPARE(shown, QStringList({"19200/0", "9600/7"}));
}

// The text column is the start of the expected error message; %1 stands for the file's path, which
// is known only once the test has written the file.
void TstMyModbusModuleListWidget::importRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    const QString create = QStringLiteral("Unable to create Zorvanis module from %1 : ");
    const QString unexpected = QStringLiteral("Unexpected ModBus device type from JSON!");
    QTest::newRow("not JSON") << QByteArray("{ nope") << "Unable to parse %1 : " << "";
    QTest::newRow("array") << QByteArray("[1, 2]")
                           << create + unexpected + "\nUnable to parse JSON as it is not an object !" << unexpected;
    QTest::newRow("no type") << QByteArray(R"({"name":"x"})") << create + unexpected + "\nMissing type of the device !"
                             << unexpected;
    QTest::newRow("unknown type") << QByteArray(R"({"type":"Fridge"})")
                                  << create + unexpected + "\nUnable to convert ModBus device type (Fridge) !"
                                  << unexpected;
    for (const char* kind : {"HeatPump", "EvCharger", "Battery"}) {
        // Comparing against a QByteArray compares the text; two plain char pointers would be
        // compared by address.
        const QString message = kind == QByteArray("HeatPump")    ? "The heat pump ModBus device type is not handled for now!"
                                : kind == QByteArray("EvCharger") ? "The E.V. charger ModBus device type is not handled for now!"
                                                                  : "The battery ModBus device type is not handled for now!";
        QTest::newRow(kind) << (QByteArray(R"({"type":")") + kind + R"("})") << create + message << message;
    }
    // An echoed value is cut where it is read: 100 characters, then "...".
    QTest::newRow("20,000-character type")
        << (QByteArray(R"({"type":")") + QByteArray(20000, 'x') + R"("})")
        << create + unexpected + "\nUnable to convert ModBus device type (" + QString(100, 'x') + "...) !"
        << unexpected;
    QTest::newRow("no name") << QByteArray(R"({"type":"Generic","address":1})")
                             << create + "Unable to extract the ModBus device!\nMissing name of the device !"
                             << "Unable to extract ModBus device from JSON!";
    // A file from outside: a long value is echoed cut, and I/Os a module
    // cannot number are refused before anything is built.
    QByteArray longParity = SerialDevice;
    // Swaps the parity for a value of 1 MiB. The message may quote only its first 100 characters.
    longParity.replace("\"even\"", "\"" + QByteArray(1024 * 1024, 'e') + "\"");
    QTest::newRow("long parity") << longParity
                                 << create + "Unable to extract the ModBus device!\nconfig.param.parity contains "
                                             "unexpected value ! " + QString(100, QLatin1Char('e')) + "...\n"
                                 << "Unable to extract ModBus device from JSON!";
    // One complete relay that counts as a single I/O; it is repeated below to go over the limit.
    const QByteArray relay = R"({"param":{},"lua":{"relayState":{"modbusRegs":[{"name":"r","type":"Coil","address":1}],
        "modbus2zv":["return 1"],"modbus2zvConst":[],"zv2modbus":["return 2"],"zv2modbusConst":[],
        "zv2modbusRetInfo":["v"]}}})";
    QByteArray relays = SerialDevice;
    // Cuts the closing brace off the device so that a relay array can be appended inside the
    // object. The first relay is written here and the loop adds 299 more, giving 300 against a
    // limit of 256; the bracket and brace are closed after it.
    relays.chop(1);
    relays += R"(,"relay":[)" + relay;
    for (int i = 1; i < 300; ++i)
        relays += "," + relay;
    relays += "]}";
    QTest::newRow("300 relays") << relays
                                << create + "Unable to extract the ModBus device!\nrelay node array brings the device "
                                            "to 300 IOs: a module addresses at most 256 IOs!"
                                << "Unable to extract ModBus device from JSON!";
}

// A refused file has to cost the user exactly one error box and leave nothing behind, neither a
// pending slave nor an entry in the list.
void TstMyModbusModuleListWidget::importRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    const QString path = listWriteFile(*m_dir, QStringLiteral("device.json"), content);
    m_answers->addFileName(path);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QCOMPARE(m_answers->filesAsked.size(), 1);
    QCOMPARE(m_answers->filesAsked.first().title, QStringLiteral("Open config file"));
    QCOMPARE(m_answers->filesAsked.first().filter, QStringLiteral("JSON (*.json)"));
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    // Only the start is compared, since more detail may follow. The bound on the size below makes
    // sure that the long inputs, up to 1 MiB for the parity, don't end up in the box.
    QVERIFY2(m_answers->asked.first().text.startsWith(text.arg(path)), qPrintable(m_answers->asked.first().text));
    QVERIFY(m_answers->asked.first().text.size() < 1000);
    QVERIFY(widget.getAddedSlaves().isEmpty());
    QCOMPARE(m_rig->list()->count(), 0);
}

// A file over 4 MiB is refused before it is read.
void TstMyModbusModuleListWidget::importRefusesLargeFile()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    QByteArray content = SerialDevice;
    // Padded with spaces, which JSON allows after the object, so the content stays valid and size
    // is the only ground for refusal. The total is 4 * 1024 * 1024 + 1 = 4194305 bytes, the figure
    // quoted in the message.
    content.append(QByteArray(4 * 1024 * 1024 + 1 - content.size(), ' '));
    const QString path = listWriteFile(*m_dir, QStringLiteral("large.json"), content);
    m_answers->addFileName(path);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("The file %1 is too large (4194305 bytes). A device file holds at most 4 MiB.").arg(path));
    QVERIFY(widget.getAddedSlaves().isEmpty());
    // 4 MiB exactly is read.
    content.chop(1);
    m_answers->addFileName(listWriteFile(*m_dir, QStringLiteral("largest.json"), content));
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    // Still the one question from the first file, so the file of exactly 4194304 bytes went
    // through without a message.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(widget.getAddedSlaves().size(), 1);
}

// Sizes at, just above and well above the cap. The last one leaves the writer with a good deal
// unsent when the reader gives up.
void TstMyModbusModuleListWidget::importCapsWhatAPipeGives_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("imported");
    QTest::newRow("4 MiB") << 4 * 1024 * 1024 << true;
    QTest::newRow("4 MiB and a byte") << 4 * 1024 * 1024 + 1 << false;
    QTest::newRow("5 MiB") << 5 * 1024 * 1024 << false;
}

// A pipe tells no size: what it gives is capped at 4 MiB all the same.
void TstMyModbusModuleListWidget::importCapsWhatAPipeGives()
{
#ifdef Q_OS_UNIX
    QFETCH(int, size);
    QFETCH(bool, imported);
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    const QString path = m_dir->filePath(QStringLiteral("device.json"));
    // Creates the pipe under an ordinary .json name, so the widget gets it through the same file
    // chooser as a regular file.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QByteArray content = SerialDevice;
    content.append(QByteArray(size - content.size(), ' '));
    // The writer stops when the reader closes its end; the broken pipe is its
    // own thread's, and goes with it.
    std::thread writer([&path, &content] {
        // With SIGPIPE blocked in this thread, a write to a pipe whose reader has gone returns -1
        // instead of ending the whole test process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        // Opening a pipe for writing blocks until someone opens it for reading, which is why this
        // runs in its own thread while the click below does the reading.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        if (fd < 0)
            return;
        // A pipe takes far less than 4 MiB at a time, so write() may accept just a part; the loop
        // goes on from there and ends at an error or when the content is sent.
        for (qint64 done = 0; done < content.size();) {
            const ssize_t written = ::write(fd, content.constData() + done, size_t(content.size() - done));
            if (written <= 0)
                break;
            done += written;
        }
        ::close(fd);
    });
    m_answers->addFileName(path);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    // Joined before the first check. A failing QCOMPARE returns from the function, and destroying
    // a thread that is still joinable would terminate the program; the thread also uses "path" and
    // "content" by reference.
    writer.join();
    if (imported) {
        QCOMPARE(m_answers->asked.size(), 0);
        QCOMPARE(widget.getAddedSlaves().size(), 1);
        return;
    }
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    // The wording differs from that for a regular file: the full size isn't known here, so the
    // message says "more than 4194304 bytes" instead of an exact figure.
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("The file %1 is too large (more than 4194304 bytes). A device file holds at most 4 MiB.")
                 .arg(path));
    QVERIFY(widget.getAddedSlaves().isEmpty());
#else
    QSKIP("Named pipes are a Unix feature");
#endif
}

// A name longer than the name fields take is cut, and the user is told.
void TstMyModbusModuleListWidget::importCutsLongName()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    QByteArray content = SerialDevice;
    content.replace("\"Meter\"", "\"" + QByteArray(50000, 'n') + "\"");
    const QString path = listWriteFile(*m_dir, QStringLiteral("named.json"), content);
    m_answers->addFileName(path);
    // The cut name is also logged as a non-fatal issue. Announcing the message here both keeps it
    // out of the output and requires it to appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Non fatal issues when extracting ModBus device from JSON!"));
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("Some issues found when creating the Zorvanis module from %1 : Names longer than 64 "
                            "characters have been cut.")
                 .arg(path));
    // In contrast to the refused files, this is a warning and the slave is still added, with the
    // first 64 of its 50000 characters as its name.
    QCOMPARE(widget.getAddedSlaves().size(), 1);
    QCOMPARE(widget.getAddedSlaves().first()->getModuleName(), QString(64, 'n'));
}

void TstMyModbusModuleListWidget::importCancelledDoesNothing()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open();
    // No file name has been queued, which the scripted chooser treats as a cancelled dialog: the
    // question is logged and nothing else happens.
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QCOMPARE(m_answers->filesAsked.size(), 1);
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(widget.getAddedSlaves().isEmpty());
}

// The plain case: the file's settings equal the interface's, so the slave is added without a box
// and without opening the editor.
void TstMyModbusModuleListWidget::importGenericSerialDevice()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_answers->addFileName(listWriteFile(*m_dir, QStringLiteral("meter.json"), SerialDevice));
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(widget.getAddedSlaves().size(), 1);
    auto* slave = dynamic_cast<MyGenModbusModule*>(widget.getAddedSlaves().first());
    QVERIFY(slave);
    QCOMPARE(slave->getAbsoluteAdr(), 0xF1000001u);
    // The "address" in the file is the Modbus slave ID, here 4. The module address is picked by
    // the widget as the first free number, 0xF1000001.
    QCOMPARE(slave->getSlaveId(), quint16(4));
    QCOMPARE(slave->getModuleName(), QStringLiteral("Meter"));
    QVERIFY(listComOf(slave) == listSerial(19200));
    // An imported slave becomes the current entry, whereas one added with the button doesn't. The
    // cast gives both sides of QCOMPARE the same type.
    QCOMPARE(m_rig->list()->currentItem()->data(Qt::UserRole).value<QBaseModule*>(), static_cast<QBaseModule*>(slave));
    QVERIFY(m_answers->dialogsRun.isEmpty());
    // Cancelling the owning dialog forgets it.
    widget.reject();
    QVERIFY(!m_rig->com.project->getModuleFromAddress(0xF1000001u));
}

void TstMyModbusModuleListWidget::importTcpDeviceIntoSerialInterface()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_answers->addFileName(listWriteFile(*m_dir, QStringLiteral("remote.json"), TcpDevice));
    // The editor opens by itself after such an import. Rejecting it doesn't undo the import: the
    // slave stays in the list of added ones.
    m_answers->setDriver(QStringLiteral("MyModbusModuleForm"), [](QObject*) { return int(QDialog::Rejected); });
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Warning"));
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("The configuration of the communcation port of the imported slave is not 'serial'! "
                            "Please review it!"));
    QCOMPARE(widget.getAddedSlaves().size(), 1);
    QBaseModule* slave = widget.getAddedSlaves().first();
    QCOMPARE(int(slave->getModuleType()), 241);
    // The host and port from the file are dropped in favour of the interface's serial settings.
    QVERIFY(listComOf(slave) == listSerial(19200));
    QCOMPARE(m_rig->list()->currentItem()->data(Qt::UserRole).value<QBaseModule*>(), slave);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyModbusModuleForm"}));
}

// Serial settings that merely differ get another warning than TCP ones, naming the device, but the
// outcome is the same: 19200 replaces 9600, the editor opens, and rejecting it keeps the slave.
void TstMyModbusModuleListWidget::importWithOtherBaudRate()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_answers->addFileName(listWriteFile(*m_dir, QStringLiteral("slow.json"), SlowSerialDevice));
    m_answers->setDriver(QStringLiteral("MyModbusModuleForm"), [](QObject*) { return int(QDialog::Rejected); });
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("The serial configuration of Slow will be overridden by the serial configuration of the "
                            "XRAMQ02!"));
    QVERIFY(listComOf(widget.getAddedSlaves().first()) == listSerial(19200));
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyModbusModuleForm"}));
}

// Importing doesn't refuse a slave ID that is already taken. Both copies carry ID 4, and they are
// marked in red just like slaves added by hand.
void TstMyModbusModuleListWidget::importTwiceGivesDuplicates()
{
    QVERIFY(m_rig->start());
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    const QString path = listWriteFile(*m_dir, QStringLiteral("meter.json"), SerialDevice);
    m_answers->addFileName(path);
    m_answers->addFileName(path);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QVERIFY(!widget.hasDuplicate());
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QCOMPARE(widget.getAddedSlaves().size(), 2);
    QVERIFY(widget.hasDuplicate());
    QCOMPARE(m_rig->list()->item(0)->foreground().color(), QColor(Qt::red));
    QCOMPARE(m_rig->list()->item(1)->foreground().color(), QColor(Qt::red));
}

void TstMyModbusModuleListWidget::importIntoFullInterface()
{
    QVERIFY(m_rig->start());
    // 64 slaves fill the interface, so the file itself is fine and only the creation of the module
    // fails.
    for (quint32 i = 1; i <= 64; ++i)
        m_rig->existing(0xF1000000 + i, quint16(i), listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_answers->addFileName(listWriteFile(*m_dir, QStringLiteral("meter.json"), SerialDevice));
    QTest::ignoreMessage(QtWarningMsg, "Unable to create MyGenModBusModule!");
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    // Two boxes in a fixed order: first the limit, reported when the slave is to be created, then
    // the import's own error that follows from it.
    QCOMPARE(m_answers->asked.size(), 2);
    QCOMPARE(m_answers->asked.at(0).text,
             QStringLiteral("The maximum number of ModBus devices is reached for this interface!"));
    QVERIFY(m_answers->asked.at(1).text.endsWith(QStringLiteral(" : Unable to create the generic module!")));
    QVERIFY(widget.getAddedSlaves().isEmpty());
}

void TstMyModbusModuleListWidget::exportNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "devices" << "devices.json";
    QTest::newRow("suffix") << "devices.json" << "devices.json";
    // The suffix is compared by case, so ".JSON" doesn't count and ".json" is appended to it.
    QTest::newRow("upper-case suffix") << "devices.JSON" << "devices.JSON.json";
}

void TstMyModbusModuleListWidget::exportNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 6, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open();
    m_rig->select(slave);
    m_answers->addFileName(m_dir->filePath(chosen));
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbExportJson"), Qt::LeftButton);
    QCOMPARE(m_answers->filesAsked.first().title, QStringLiteral("Save the config file"));
    // This notice comes with a successful export too; it tells the user which parts of the slave
    // go into the file.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Warning"));
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("Only following operations are performed:\n- Export module information\n- Export "
                            "communication port"));
    QVERIFY(QFile::exists(m_dir->filePath(written)));
    QFile file(m_dir->filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(root.value("name").toString(), slave->getModuleName());
    QCOMPARE(root.value("type").toString(), QStringLiteral("Generic"));
    // The slave ID is written, not the module address, in line with how the import reads this
    // field.
    QCOMPARE(root.value("address").toInt(), 6);
    // Written in lower case, while the sample devices above say "Serial"; the import takes both,
    // as the round trip at the end shows.
    QCOMPARE(root.value("config").toObject().value("type").toString(), QStringLiteral("serial"));
    QCOMPARE(root.value("config").toObject().value("param").toObject().value("baudrate").toInt(), 19200);
}

// The rows fail the save at different steps: while writing, while syncing, and at the final
// rename. The reason is the system's text for the error number, which has to reach the user.
void TstMyModbusModuleListWidget::failedExportKeepsTheOlderFile_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sync EIO") << "sync" << EIO << "Input/output error";
    QTest::newRow("rename EIO") << "rename" << EIO << "Input/output error";
    QTest::newRow("disk full") << "write" << ENOSPC << "No space left on device";
}

// The device file already there stays whole when the disk fails; the box says why.
void TstMyModbusModuleListWidget::failedExportKeepsTheOlderFile()
{
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 6, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open();
    m_rig->select(slave);
    const QString path = m_dir->filePath(QStringLiteral("devices.json"));
    QFile older(path);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older export");
    // Closed before the export so that the old content is on disk and the same object can be
    // opened again for reading later.
    older.close();
    m_answers->addFileName(path);
    {
        // The failure lasts as long as this object, so the braces confine it to the export;
        // reading the old file back afterwards works normally.
        TestFailingDisk disk(TestFailingDisk::stepNamed(step), error);
        QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbExportJson"), Qt::LeftButton);
    }
    // The first box is the usual notice about what is exported, the second the failure, hence
    // last() for the details.
    QCOMPARE(m_answers->asked.size(), 2);
    QCOMPARE(m_answers->asked.last().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.last().text, "Unable to save " + path + " : " + reason);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older export"));
    // The pattern also matches names that continue after "devices.json", and hidden files are
    // included, so a temporary file left beside the target under such a name would show up here.
    QCOMPARE(QDir(m_dir->path()).entryList({"devices.json*"}, QDir::Files | QDir::Hidden), QStringList{"devices.json"});
}

// Sends one file through export and import and compares ID, name and settings. The original stays
// in the list, so the copy gets a module address of its own while sharing slave ID 6.
void TstMyModbusModuleListWidget::exportedFileImportsAgain()
{
    QVERIFY(m_rig->start());
    QBaseModule* slave = m_rig->existing(0xF1000001, 6, listSerial(19200));
    MyModbusModuleListWidget& widget = m_rig->open(listSerial(19200));
    m_rig->select(slave);
    const QString path = m_dir->filePath(QStringLiteral("again.json"));
    m_answers->addFileName(path);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbExportJson"), Qt::LeftButton);
    m_answers->addFileName(path);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(widget, "pbImportJson"), Qt::LeftButton);
    QCOMPARE(widget.getAddedSlaves().size(), 1);
    auto* copy = dynamic_cast<MyBaseModbusModule*>(widget.getAddedSlaves().first());
    QCOMPARE(copy->getSlaveId(), quint16(6));
    QCOMPARE(copy->getModuleName(), slave->getModuleName());
    QVERIFY(listComOf(copy) == listSerial(19200));
}

// The class carries Q_OBJECT but is defined in a source file, so the generated .moc file is
// included here, after the definition. Without it the slots would have no meta-object code and the
// program wouldn't link.
AMBERVAULT_TEST_WIDGETS(TstMyModbusModuleListWidget)
#include "tst_mymodbusmodulelistwidget.moc"

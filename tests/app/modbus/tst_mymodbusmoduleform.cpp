/*
 * Drives the Modbus slave dialog through its widgets and checks what reaches the module, the saved
 * project bytes and the message boxes. Most tests build a FormRig, add a slave with device(), open
 * the dialog on it, queue an answer for an expected question, edit, then press OK or Cancel. Edits
 * stay in the dialog until an accepted OK, so the checks compare the module before and after that
 * press. savedBytes() and reopened() extend this to the file, with the clock held still so that
 * two saves can be compared byte for byte. The last test goes through the window's edit path on a
 * generated project instead.
 */
#include "app/mainwindow/editpathrig.h"
#include "app/modbus/mybasemodbuscomwidget.h"
#include "app/modbus/mygeniolistwidget.h"
#include "app/modbus/mymodbuscomserialwidget.h"
#include "app/modbus/mymodbuscomtcpwidget.h"
#include "app/modbus/mymodbusmoduleform.h"
#include "app/scripting/mymodbusluaeditordialog.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/objects/objecteditorsrig.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparambasemodbusmodule.h"
#include "gui/status/mystatuslistwidget.h"
#include "core/io/mybasemodbusio.h"
#include "core/scripting/mymodbusluaenums.h"
#include "support/testuserquestion.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace ObjectEditorsTest;

namespace ModbusModuleFormTest {

// A slave on a serial line with default line settings. Setting the serial item is what gives the
// config its connection type; a MyModbusComConfigItem left as constructed is refused by the
// dialog, as unknownConnectionRejects() shows.
MyModbusComConfigItem serialConfig()
{
    MyModbusComConfigItem config;
    config.setComConfig(MyModbusSlaveSerialConfigItem());
    return config;
}

// A slave reached over TCP at the given address; the other TCP settings stay at their defaults.
// The text goes through QHostAddress, which yields a null address for text it cannot parse.
MyModbusComConfigItem tcpConfig(const QString& ip)
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setIp(QHostAddress(ip));
    MyModbusComConfigItem config;
    config.setComConfig(tcp);
    return config;
}

// Tab titles from left to right, so comparing the list checks the order of the tabs as well as
// their presence.
QStringList tabTexts(QDialog& form)
{
    auto* tabs = child<QTabWidget>(form, "tabWidget");
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts.append(tabs->tabText(i));
    return texts;
}

// Types the id into the spin box only; the module keeps its old id until OK is accepted. QSpinBox
// clamps a value outside its range, so an id passed here has to fit the range set in the form.
void setSlaveIdMm(QDialog& form, int id)
{
    child<QSpinBox>(form, "spinBoxSlaveId")->setValue(id);
}

// The project as a save writes it; empty when the save fails.
QByteArray savedBytes(MyObxManager& project)
{
    // Deleted with its content when the function returns, which is why the bytes are read back
    // into memory rather than a path being returned.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slave.obx"));
    // Saving is only a way to look at the project here, so the modified flag is noted first and
    // put back after a successful save.
    const bool modified = project.isModified();
    // The file holds the time of the save.
    MyDateTime::setFixed(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    // An invalid temporary directory skips the write and counts as a failed save. The clock is
    // released on the next line, ahead of the failure return, so a failed save does not leave the
    // fixed time behind for later tests.
    const bool saved = dir.isValid() && MyObxFileWriter(project).saveObxToDisk(path, true, true, true);
    MyDateTime::clearFixed();
    if (!saved)
        return QByteArray();
    project.setModified(modified);
    QFile file(path);
    // A file that cannot be opened gives the same empty result as a failed save, so callers check
    // for empty before comparing; two failures would otherwise look like two equal projects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project read back from saved bytes.
std::unique_ptr<MyObxManager> reopened(const QByteArray& bytes)
{
    // Each call fills a new project, so what a test reads from it comes from the bytes and not
    // from objects of the rig. The caller owns it, and modules taken from it are usable only while
    // it lives.
    auto project = std::make_unique<MyObxManager>();
    QBuffer input;
    input.setData(bytes);
    // Null stands both for a buffer that does not open and for bytes the reader refuses; callers
    // verify the pointer before using it.
    if (!input.open(QIODevice::ReadOnly) || !MyObxFileReader(*project).openObx(input, QStringLiteral("slave.obx"), false))
        return nullptr;
    return project;
}

// A Modbus interface and its devices in the rig's project.
struct FormRig
{
    // Puts the interface module into the project first, since device() hangs slaves under it.
    FormRig()
    {
        ramq = new MyRamq02Module(0x61000001, QVersionNumber(5));
        rig.project->addModule(ramq);
    }
    // Adds a slave of the given module class to the project, named after its id: id 17 gives
    // "Device 17", which tests later compare against. With underInterface false the slave is in
    // the project but has no parent interface, the case withoutInterface() needs.
    template <typename Module>
    Module* device(quint32 serial, quint16 slaveId, const MyModbusComConfigItem& config, bool underInterface = true)
    {
        auto* module = new Module(serial, QVersionNumber(1));
        module->setModuleName(QStringLiteral("Device %1").arg(slaveId));
        module->setSlaveId(slaveId);
        module->getParam()->setComCfg(config);
        rig.project->addModule(module);
        if (underInterface)
            ramq->addChildModule(module);
        return module;
    }
    // Opens the dialog on the module, or on one of its I/Os when io is given. The form is not
    // shown, so a test that checks visibility calls show() itself. Declared after the FormRig in a
    // test, it is destroyed before the manager and module it points to.
    std::unique_ptr<MyModbusModuleForm> open(MyBaseModbusModule* module, QBaseIo* io = nullptr)
    {
        return std::make_unique<MyModbusModuleForm>(nullptr, module, rig.manager.get(), io);
    }
    // count Lua items on the module, at most 30 distinct kinds on each relay.
    static void addRegisters(MyBaseModbusModule* module, int count)
    {
        // The inner loop lowers count together with raising kind, so a relay takes 30 items or
        // whatever is left. 97 gives relays of 30, 30, 30 and 7; 0 creates no relay.
        while (count > 0) {
            auto* relay = dynamic_cast<MyTorModbusIo*>(module->createDynamicIo(QBaseIoDefs::TypeTorIo,
                                                                              module->getNextIoSerial()));
            // Starts empty for each relay, and kinds restart at 1, so a kind repeats between
            // relays but not within one.
            QList<MyLuaModbusItem> items;
            for (int kind = 1; kind <= 30 && count > 0; ++kind, --count) {
                MyLuaModbusItem item;
                item.getModbusZvItemRef().setZvRegType(MyZvEnum::EnumThirdPartySensorRegisterType(kind));
                items.append(item);
            }
            relay->setRegisterList(items);
        }
    }

    // count relays, each serving its one register kind as the dialog shows it.
    static void addRelays(MyBaseModbusModule* module, int count)
    {
        // One relay per register, unlike addRegisters(), so 30 registers here are 30 relays. The
        // kind is taken from the relay's own list of handled kinds, so that opening the dialog and
        // pressing OK keeps the count.
        for (int i = 0; i < count; ++i) {
            auto* relay = dynamic_cast<MyTorModbusIo*>(module->createDynamicIo(QBaseIoDefs::TypeTorIo,
                                                                              module->getNextIoSerial()));
            MyLuaModbusItem item;
            item.getModbusZvItemRef().setZvRegType(relay->getHandledZvRegTypesForLuaFromStatic().first());
            relay->setRegisterList(QList<MyLuaModbusItem>{item});
        }
    }

    // Fully constructed before the constructor body runs, which already uses rig.project.
    ObjectEditorsRig rig;
    // Set in the constructor and read by device() as the parent of new slaves.
    MyRamq02Module* ramq = nullptr;
};

} // namespace ModbusModuleFormTest

using namespace ModbusModuleFormTest;

// Qt Test finds the tests as private slots and pairs each with the slot of the same name plus
// "_data", which supplies its rows. The tests share no members: each row builds its own rig, so a
// module changed by one row does not reach the next.
class TestMyModbusModuleForm : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void unknownConnectionRejects();
    void generatedSlavesOpenFromTheTree_data();
    void generatedSlavesOpenFromTheTree();
    void genericDeviceTabs();
    void hvacDeviceTabs();
    void communicationTab_data();
    void communicationTab();
    void openedFromAnIo();
    void newIoNumbering();
    void cancelKeepsTheModule();
    void acceptAddsAndRemoves();
    void slaveAddressInUse_data();
    void slaveAddressInUse();
    void invalidTcpAddress_data();
    void invalidTcpAddress();
    void registerLimit_data();
    void registerLimit();
    void withoutInterface();
    void accurateTemperatureFollowsRegisters();
    void statusFollowsTheConnection();
    void scriptLinesSurviveSaveAndReopen();
};

// "what" selects the argument that is unusable in the row; the other arguments stay valid, so the
// message can be traced to a single cause.
void TestMyModbusModuleForm::refusals_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("text");
    QTest::newRow("no task manager") << 0 << "Please open a communication port.";
    QTest::newRow("no project") << 1 << "No OBX file opened.";
    QTest::newRow("no module") << 2 << "Invalid module.";
}

void TestMyModbusModuleForm::refusals()
{
    QFETCH(int, what);
    QFETCH(QString, text);
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000001, 1, serialConfig());
    // A manager without a project, for row 1. It is declared before the form so that it outlives
    // it.
    MyTreatComPc unlinked(*f.rig.settings, nullptr);
    MyTreatComPc* manager = what == 0 ? nullptr : what == 1 ? &unlinked : f.rig.manager.get();
    MyModbusModuleForm form(nullptr, what == 2 ? nullptr : device, manager, nullptr);
    // Queued, so show() runs once events are processed and not on this line; the refusal is then
    // met while the dialog is being opened.
    QMetaObject::invokeMethod(&form, "show", Qt::QueuedConnection);
    QVERIFY(refusedWith(f.rig, form, "Error", text));
    // A refused form has not built its I/O lists, so no tab is left working on a missing module or
    // project.
    QVERIFY(!form.findChild<MyGenIoListWidget*>());
}

void TestMyModbusModuleForm::unknownConnectionRejects()
{
    FormRig f;
    // The config gets no serial or TCP item, so its connection type is still 0, the number quoted
    // in the expected message.
    auto* device = f.device<MyGenModbusModule>(0xF1000002, 1, MyModbusComConfigItem());
    auto form = f.open(device);
    form->show();
    QVERIFY(refusedWith(f.rig, *form, "Error", "The type of the ModBus connection not handled (0)"));
}

void TestMyModbusModuleForm::genericDeviceTabs()
{
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000003, 1, serialConfig());
    // Created as temperature then electric, but the tabs are expected with electric first: order
    // of creation does not decide the order of tabs. The two types that have I/Os come ahead of
    // the ones that have none, which still get a tab so that a first I/O can be added.
    device->createDynamicIo(QBaseIoDefs::TypeTempIo, device->getNextIoSerial());
    device->createDynamicIo(QBaseIoDefs::TypeElecIo, device->getNextIoSerial());
    auto form = f.open(device);
    QCOMPARE(tabTexts(*form),
             (QStringList{"Communication", "Status", "Electric power sensor", "Temperature sensor", "Relay",
                          "0-100% input", "Analog input", "Mechanical ventilation", "Airco swing output",
                          "Device status", "Voice assistant"}));
    QCOMPARE(form->windowTitle(), QString("Device 1"));
    // isHidden() reports an explicit hide. isVisible() would be false for any button here, because
    // the form was not shown.
    QVERIFY(!child<QPushButton>(*form->findChild<MyGenIoListWidget*>("ioList_1"), "pbAdd")->isHidden());
}

void TestMyModbusModuleForm::hvacDeviceTabs()
{
    FormRig f;
    auto* device = f.device<MyAircoModbusModule>(0xF3000004, 1, serialConfig());
    // The HVAC module brings its four I/O types from construction; the test creates none. The tabs
    // below list these types in the reverse of this key order, between the fixed first two and the
    // last one.
    QCOMPARE(device->getDynamicIosConst().keys(),
             (QList<QBaseIoDefs::TypeIo>{QBaseIoDefs::TypeTempIo, QBaseIoDefs::TypeFanIo, QBaseIoDefs::TypeSwingIo,
                                         QBaseIoDefs::TypeDeviceStatusIo}));
    auto form = f.open(device);
    QCOMPARE(tabTexts(*form),
             (QStringList{"Communication", "Status", "Device status", "Airco swing output", "Mechanical ventilation",
                          "Temperature sensor", "Voice assistant"}));
    // The temperature list. An HVAC device has a fixed set of I/Os, so its lists offer neither add
    // nor delete, unlike the generic device above.
    auto* list = form->findChild<MyGenIoListWidget*>("ioList_8");
    QVERIFY(child<QPushButton>(*list, "pbAdd")->isHidden());
    QVERIFY(child<QPushButton>(*list, "pbDel")->isHidden());
}

void TestMyModbusModuleForm::communicationTab_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("serial") << false;
    QTest::newRow("tcp") << true;
}

void TestMyModbusModuleForm::communicationTab()
{
    QFETCH(bool, tcp);
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000005, 17, tcp ? tcpConfig("192.168.1.20") : serialConfig());
    auto form = f.open(device);
    auto* tabs = child<QTabWidget>(*form, "tabWidget");
    const QIcon expected(tcp ? ":/PrgIcons/Rj45BasicIco" : ":/PrgIcons/Db9Ico");
    // QIcon has no equality operator, so both icons are rendered at the same size and their images
    // compared.
    QCOMPARE(tabs->tabIcon(0).pixmap(16).toImage(), expected.pixmap(16).toImage());
    auto* com = form->findChild<MyBaseModbusComWidget*>();
    QVERIFY(com);
    QCOMPARE(com->getSlaveId(), quint8(17));
    // A serial slave's line settings are its interface's.
    if (!tcp)
        QVERIFY(!child<QComboBox>(*form, "comboBoxBaudeRate")->isEnabled());
    // qobject_cast gives null for another class, so this demands the TCP widget in the tcp row and
    // rules it out in the serial row.
    QCOMPARE(tcp, qobject_cast<MyModbusComTcpWidget*>(com) != nullptr);
    QCOMPARE(child<MyModuleInfoWidget>(*form, "gbModuleInfo")->getName(), QString("Device 17"));
}

void TestMyModbusModuleForm::openedFromAnIo()
{
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000006, 1, serialConfig());
    QBaseIo* fan = device->createDynamicIo(QBaseIoDefs::TypeFanIo, device->getNextIoSerial());
    // Passing the I/O makes the dialog start on the tab of that I/O's type instead of the first
    // tab.
    auto form = f.open(device, fan);
    auto* tabs = child<QTabWidget>(*form, "tabWidget");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Mechanical ventilation"));
}

void TestMyModbusModuleForm::newIoNumbering()
{
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000007, 1, serialConfig());
    // Uses up serials 0 to 4 without creating I/Os, so the module's last serial is 4 and the
    // dialog's first new I/O has to take 5. Starting above zero shows that the dialog continues
    // from the module's counter and not from the number of I/Os.
    for (int i = 0; i < 5; ++i)
        device->getNextIoSerial();
    auto form = f.open(device);
    auto* elec = form->findChild<MyGenIoListWidget*>("ioList_24");
    QTest::mouseClick(child<QPushButton>(*elec, "pbAdd"), Qt::LeftButton);
    QCOMPARE(elec->getIoToAdd().size(), 1);
    // The I/O already exists and can be inspected, but it is only in the list's pending additions;
    // the module gets it on OK.
    QBaseIo* created = elec->getIoToAdd().first();
    QCOMPARE(created->getIoName(), QString("Electric power sensor"));
    // The low 24 bits of the address carry the I/O's serial; the mask drops the module-dependent
    // part above them.
    QCOMPARE(created->getAbsAddr() & 0xFFFFFFu, 5u);
    QVERIFY(dynamic_cast<MyElecModbusIo*>(created));
    QCOMPARE(child<QListWidget>(*elec, "listWidget")->currentRow(), 0);
    // A type the device does not know still uses up a serial.
    f.rig.answers.addAnswer(MyUserQuestion::Ok);
    // Emitted by hand because the list's own add button asks only for the list's own type. The
    // answer is queued beforehand, since the question is raised during this call. It consumes
    // serial 6 although no I/O results.
    emit elec->requestCreateIoInvoke(QBaseIoDefs::TypeInputIo);
    QCOMPARE(f.rig.answers.asked.size(), 1);
    QCOMPARE(f.rig.answers.asked.first().text,
             QString("The type of IO '%1' is not handled by '%2'. Please contact the support of Zorvanis.")
                 .arg(QBaseIoDefs::getHumanName(QBaseIoDefs::TypeInputIo), device->getModuleNameWithAdr(false, false)));
    QTest::mouseClick(child<QPushButton>(*elec, "pbAdd"), Qt::LeftButton);
    // 5 went to the first add and 6 to the refused type, so the second add gets 7.
    QCOMPARE(elec->getIoToAdd().last()->getAbsAddr() & 0xFFFFFFu, 7u);
    // The module's counter moves only on OK, past every serial the dialog used up.
    QCOMPARE(device->getLastIoSerial(), 4u);
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(device->getLastIoSerial(), 7u);
}

void TestMyModbusModuleForm::cancelKeepsTheModule()
{
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000008, 1, serialConfig());
    QBaseIo* relay = device->createDynamicIo(QBaseIoDefs::TypeTorIo, device->getNextIoSerial());
    // The setup ends here with one relay on serial 0; an add, a delete and a rename follow in the
    // dialog, and Cancel has to drop all three.
    relay->setIoName("Pump");
    {
        auto form = f.open(device);
        auto* relays = form->findChild<MyGenIoListWidget*>("ioList_1");
        QTest::mouseClick(child<QPushButton>(*relays, "pbAdd"), Qt::LeftButton);
        child<QListWidget>(*relays, "listWidget")->setCurrentRow(0);
        f.rig.answers.addAnswer(MyUserQuestion::Yes);
        QTest::mouseClick(child<QPushButton>(*relays, "pbDel"), Qt::LeftButton);
        child<MyModuleInfoWidget>(*form, "gbModuleInfo")->setName("Renamed");
        press(*form, QDialogButtonBox::Cancel);
        QCOMPARE(form->result(), int(QDialog::Rejected));
    }
    // The same pointer must still be listed: the relay was kept, not deleted and created again.
    QCOMPARE(device->getFlattenedDynamicIos(), QList<QBaseIo*>{relay});
    QCOMPARE(device->getModuleName(), QString("Device 1"));
    // The serial the cancelled add took is not used up.
    QCOMPARE(device->getLastIoSerial(), 0u);
}

void TestMyModbusModuleForm::acceptAddsAndRemoves()
{
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000009, 1, serialConfig());
    QBaseIo* relay = device->createDynamicIo(QBaseIoDefs::TypeTorIo, device->getNextIoSerial());
    auto form = f.open(device);
    auto* relays = form->findChild<MyGenIoListWidget*>("ioList_1");
    child<QListWidget>(*relays, "listWidget")->setCurrentRow(0);
    f.rig.answers.addAnswer(MyUserQuestion::Yes);
    QTest::mouseClick(child<QPushButton>(*relays, "pbDel"), Qt::LeftButton);
    auto* temps = form->findChild<MyGenIoListWidget*>("ioList_8");
    QTest::mouseClick(child<QPushButton>(*temps, "pbAdd"), Qt::LeftButton);
    QBaseIo* added = temps->getIoToAdd().first();
    // A temperature I/O added in the dialog starts with this mode on, before OK is pressed.
    QVERIFY(dynamic_cast<MyTempModbusIo*>(added)->getUseAsyncModeRegul());
    child<QLineEdit>(*temps, "nameEdit")->setText("Lounge");
    child<MyModuleInfoWidget>(*form, "gbModuleInfo")->setName("Heat pump");
    setSlaveIdMm(*form, 12);
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // The relay is deleted: only its address is compared, hasDynamicIo would read it.
    QVERIFY(!device->getFlattenedDynamicIos().contains(relay));
    QCOMPARE(device->getFlattenedDynamicIos(), QList<QBaseIo*>{added});
    QCOMPARE(added->getIoName(), QString("Lounge"));
    QCOMPARE(device->getModuleName(), QString("Heat pump"));
    QCOMPARE(device->getSlaveId(), quint16(12));
    // The slave was made with serialConfig(). Changing its id rewrites the communication settings,
    // and the connection type must come through that unchanged.
    QCOMPARE(device->getParamConst()->getComCfgConst().getConnectionType(), quint8(1));
    // Destroying the dialog first makes the next check meaningful: had the form kept ownership of
    // the new I/O, the module would now hold a dangling pointer.
    form.reset();
    // The dialog left the new I/O to the module.
    QVERIFY(device->hasDynamicIo(added));
}

// The edited slave moves from 16 to 17 in each row. 273 is 256 + 17, so its low byte equals 17;
// the row expects acceptance, which holds only if ids are compared at their full 16 bits and not
// cut to 8.
void TestMyModbusModuleForm::slaveAddressInUse_data()
{
    QTest::addColumn<int>("otherId");
    QTest::addColumn<bool>("refused");
    QTest::newRow("same id") << 17 << true;
    QTest::newRow("other id") << 18 << false;
    QTest::newRow("stored id above 255") << 273 << false;
}

void TestMyModbusModuleForm::slaveAddressInUse()
{
    QFETCH(int, otherId);
    QFETCH(bool, refused);
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF100000A, 16, serialConfig());
    f.device<MyGenModbusModule>(0xF100000B, quint16(otherId), serialConfig());
    // Taken before the dialog opens, so the refused row also proves that opening and typing leave
    // nothing in the project.
    const QByteArray before = savedBytes(*f.rig.project);
    QVERIFY(!before.isEmpty());
    auto form = f.open(device);
    // Needed for the isVisible() checks below. A dialog that has not finished also reports
    // Rejected as its result, so visibility is what tells a refused OK from a closed dialog.
    form->show();
    child<MyModuleInfoWidget>(*form, "gbModuleInfo")->setName("Typed");
    setSlaveIdMm(*form, 17);
    f.rig.answers.addAnswer(MyUserQuestion::Ok);
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(form->result(), refused ? int(QDialog::Rejected) : int(QDialog::Accepted));
    // A refused OK keeps the dialog open and writes nothing.
    QCOMPARE(form->isVisible(), refused);
    if (refused) {
        QCOMPARE(f.rig.answers.asked.size(), 1);
        QCOMPARE(f.rig.answers.asked.first().text,
                 QString("The slave address is already in use. Please, select an other address."));
        QCOMPARE(savedBytes(*f.rig.project), before);
        press(*form, QDialogButtonBox::Cancel);
        QVERIFY(!form->isVisible());
    }
    QCOMPARE(device->getModuleName(), refused ? QString("Device 16") : QString("Typed"));
    QCOMPARE(device->getSlaveId(), quint16(refused ? 16 : 17));
    const QByteArray after = savedBytes(*f.rig.project);
    // Checks both directions: refused means identical bytes, accepted means the new name and id
    // really reach the file.
    QCOMPARE(after == before, refused);
    // Saved and opened again, the slave keeps what the dialog left.
    const std::unique_ptr<MyObxManager> opened = reopened(after);
    QVERIFY(opened);
    auto* read = dynamic_cast<MyBaseModbusModule*>(opened->getModuleFromAddress(device->getAbsoluteAdr()));
    QVERIFY(read);
    QCOMPARE(read->getModuleName(), device->getModuleName());
    QCOMPARE(read->getSlaveId(), device->getSlaveId());
}

// Besides the two special addresses, a last byte of 0 or 255 is refused. The host row shows that
// an ordinary address on the same network passes.
void TestMyModbusModuleForm::invalidTcpAddress_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("refused");
    QTest::newRow("0.0.0.0") << "0.0.0.0" << true;
    QTest::newRow("broadcast") << "255.255.255.255" << true;
    QTest::newRow("ends in .0") << "192.168.1.0" << true;
    QTest::newRow("ends in .255") << "192.168.1.255" << true;
    QTest::newRow("host") << "192.168.1.20" << false;
}

void TestMyModbusModuleForm::invalidTcpAddress()
{
    QFETCH(QString, ip);
    QFETCH(bool, refused);
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF100000C, 3, tcpConfig("10.0.0.1"));
    auto form = f.open(device);
    auto* edit = child<QLineEdit>(*form, "lineEditIp");
    edit->setText(ip);
    setSlaveIdMm(*form, 9);
    // Queued in the accepted row too, where no question is asked and the answer stays unused.
    f.rig.answers.addAnswer(MyUserQuestion::Ok);
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(form->result(), refused ? int(QDialog::Rejected) : int(QDialog::Accepted));
    // A refused OK writes nothing, not even the slave id.
    QCOMPARE(device->getSlaveId(), quint16(refused ? 3 : 9));
    if (refused) {
        QCOMPARE(f.rig.answers.asked.first().text,
                 QString("The IP address of the ModBus device is not valid ! (%1)").arg(ip));
        QCOMPARE(device->getParamConst()->getComCfgConst().getComTcpConfig().getIp(), QHostAddress("10.0.0.1"));
    } else {
        QCOMPARE(device->getParamConst()->getComCfgConst().getComTcpConfig().getIp(), QHostAddress(ip));
    }
}

// The rows sit on both sides of the limit of 96 for the two slaves together: 66 + 30 = 96 passes,
// 67 + 30 = 97 is refused. With one relay added in the dialog, 65 + 30 + 1 = 96 passes and 66 + 30
// + 1 = 97 is refused, so a pending add has to be counted.
void TestMyModbusModuleForm::registerLimit_data()
{
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("own");
    QTest::addColumn<bool>("addRelay");
    QTest::addColumn<bool>("refused");
    QTest::newRow("96 elsewhere, none here") << 96 << 0 << false << false;
    QTest::newRow("97 elsewhere, none here") << 97 << 0 << false << true;
    QTest::newRow("66 elsewhere, 30 here") << 66 << 30 << false << false;
    QTest::newRow("67 elsewhere, 30 here") << 67 << 30 << false << true;
    QTest::newRow("96 elsewhere, 30 here") << 96 << 30 << false << true;
    QTest::newRow("66 elsewhere, 30 here, one more added") << 66 << 30 << true << true;
    QTest::newRow("65 elsewhere, 30 here, one more added") << 65 << 30 << true << false;
}

// The limit counts this slave's registers as edited in the dialog.
void TestMyModbusModuleForm::registerLimit()
{
    QFETCH(int, others);
    QFETCH(int, own);
    QFETCH(bool, addRelay);
    QFETCH(bool, refused);
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF100000D, 1, serialConfig());
    // The edited slave uses one relay per register, the other slave packs up to 30 on a relay; the
    // limit is about registers, so the different number of relays must not matter.
    FormRig::addRelays(device, own);
    auto* other = f.device<MyGenModbusModule>(0xF100000E, 2, serialConfig());
    FormRig::addRegisters(other, others);
    auto form = f.open(device);
    if (addRelay) {
        auto* relays = form->findChild<MyGenIoListWidget*>("ioList_1");
        QTest::mouseClick(child<QPushButton>(*relays, "pbAdd"), Qt::LeftButton);
        // A new relay serves its single kind: one more register.
        QCOMPARE(relays->editedRegisterCount(), relays->storedRegisterCount() + 1);
    }
    // Taken after the add, which advances the module's I/O serial counter.
    const QByteArray before = savedBytes(*f.rig.project);
    QVERIFY(!before.isEmpty());
    f.rig.answers.addAnswer(MyUserQuestion::Ok);
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(form->result(), refused ? int(QDialog::Rejected) : int(QDialog::Accepted));
    if (refused) {
        QCOMPARE(f.rig.answers.asked.first().text,
                 QString("The maximum number of ModBus registers is reached. Unable to add these registers !"));
        QCOMPARE(savedBytes(*f.rig.project), before);
    } else {
        // After an accepted OK the module holds its own registers plus the added one, for instance
        // 31 in the row with 65 elsewhere.
        QCOMPARE(device->getRegisterList().size(), own + (addRelay ? 1 : 0));
    }
}

void TestMyModbusModuleForm::withoutInterface()
{
    FormRig f;
    // The last argument leaves the slave without a parent. The form still opens, unlike in
    // refusals(); the missing interface is reported when OK is pressed, before the typed name is
    // written.
    auto* device = f.device<MyGenModbusModule>(0xF100000F, 1, serialConfig(), false);
    auto form = f.open(device);
    child<MyModuleInfoWidget>(*form, "gbModuleInfo")->setName("Typed");
    f.rig.answers.addAnswer(MyUserQuestion::Ok);
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(f.rig.answers.asked.first().title, QString("Error"));
    QCOMPARE(f.rig.answers.asked.first().text,
             QString("This ModBus module has not parent interface ! (%1)")
                 .arg(device->getModuleNameWithAdr(false, false)));
    QCOMPARE(device->getModuleName(), QString("Device 1"));
}

void TestMyModbusModuleForm::accurateTemperatureFollowsRegisters()
{
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000010, 1, serialConfig());
    auto* temp = dynamic_cast<MyTempModbusIo*>(device->createDynamicIo(QBaseIoDefs::TypeTempIo,
                                                                      device->getNextIoSerial()));
    MyLuaModbusItem measured;
    measured.getModbusZvItemRef().setZvRegType(MyZvEnum::RegisterMeasuredTemp);
    temp->setRegisterList(QList<MyLuaModbusItem>{measured});
    // Starts opposite to what the measured-temperature register implies, so an OK with no edits
    // has to correct the flag.
    temp->setHasAccurateMeasTemp(false);
    {
        auto form = f.open(device);
        press(*form, QDialogButtonBox::Ok);
        QCOMPARE(form->result(), int(QDialog::Accepted));
    }
    QVERIFY(temp->getHasAccurateMeasTemp());
    {
        auto form = f.open(device);
        auto* temps = form->findChild<MyGenIoListWidget*>("ioList_8");
        // The check box is named after the number of its register kind. click() toggles, so it
        // unticks the box because the register is present; OK then removes the register and the
        // flag must follow it back to false.
        child<QCheckBox>(*temps, QByteArray("cbEnable_") + QByteArray::number(int(MyZvEnum::RegisterMeasuredTemp)))->click();
        press(*form, QDialogButtonBox::Ok);
    }
    QVERIFY(!temp->getHasAccurateMeasTemp());
}

void TestMyModbusModuleForm::statusFollowsTheConnection()
{
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000011, 1, serialConfig());
    auto form = f.open(device);
    auto* status = form->findChild<MyStatusListWidget*>();
    QVERIFY(status);
    QVERIFY(!status->isEnabled());
    QCOMPARE(status->toolTip(), QString("<font color=red>Ambervault is not connected to your installation.</font>"));
    // Stands in for a real link: the form listens to the manager's signal, so emitting it with
    // true is enough to enable the list and clear the tooltip.
    emit f.rig.manager->connectStateChanged(true, MyZvFtdi::SessionState(0), QString());
    QVERIFY(status->isEnabled());
    QVERIFY(status->toolTip().isEmpty());
}

// A script with the user's own "local" lines, through the Lua editor, a save
// and a reopen: every line is still there.
void TestMyModbusModuleForm::scriptLinesSurviveSaveAndReopen()
{
    FormRig f;
    auto* device = f.device<MyGenModbusModule>(0xF1000010, 1, serialConfig());
    FormRig::addRelays(device, 1);
    auto* relay = dynamic_cast<MyBaseModbusIo*>(device->getFlattenedDynamicIos().first());
    // A copy, so the script set on it further down reaches the relay only through
    // setRegisterList().
    MyLuaModbusItem item = relay->getLuaItemsCopy().first();
    const QString kind = item.getRegisterName();
    // The user's first two lines begin with "local", like the generated header line does. An
    // editor that dropped each leading "local" line would lose them.
    const QString userPart = QStringLiteral("local factor = 10\nlocal offset = 2\nreturn %1 * factor + offset").arg(kind);
    const QList<MyModBusModel> registers{MyModBusModel(1, QStringLiteral("mb_a"), MyModbusRegItem::ModbusRegTypeHolding,
                                                       MyModbusLuaEnums::RegisterAccessNormal, QString(), 1,
                                                       MyModbusLuaEnums::DataFormat16Bits)};
    const QMap<int, QString> constants;
    const bool optional = false;
    const auto shownCode = [&](const QString& stored) {
        TestUserQuestion answers;
        answers.install();
        MyModBusLuaEditorDialog editor(nullptr, kind, QString(), 1, constants, registers, QString(), stored, QString(),
                                       QString(), optional, optional);
        return editor.findChild<QPlainTextEdit*>(QStringLiteral("codeTextEdit"))->toPlainText();
    };
    // Five lines: a marker, the generated line naming the register, then the user's three. The
    // editor must show exactly the last three, while the stored text keeps all five.
    const QString stored = QStringLiteral("--VESKO\nlocal %1 = ...\n").arg(kind) + userPart;
    QCOMPARE(shownCode(stored), userPart);
    item.setScriptOut(stored);
    relay->setRegisterList(QList<MyLuaModbusItem>{item});

    const std::unique_ptr<MyObxManager> opened = reopened(savedBytes(*f.rig.project));
    QVERIFY(opened);
    auto* read = dynamic_cast<MyBaseModbusModule*>(opened->getModuleFromAddress(device->getAbsoluteAdr()));
    QVERIFY(read);
    // With no registers read back, the empty list makes the size check below fail cleanly instead
    // of calling first() on an empty list.
    const QList<MyLuaModbusItem> items = read->getRegisterList().isEmpty()
        ? QList<MyLuaModbusItem>()
        : dynamic_cast<MyBaseModbusIo*>(read->getFlattenedDynamicIos().first())->getLuaItemsCopy();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().getScriptOut(), stored);
    QCOMPARE(shownCode(items.first().getScriptOut()), userPart);
}

// "type" is compared with the module type as a number, and "connection" pins the kind of link
// expected, so a change in the generated project fails the test early instead of quietly testing
// something else.
void TestMyModbusModuleForm::generatedSlavesOpenFromTheTree_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fromIo");
    QTest::addColumn<int>("connection");
    QTest::newRow("generic device, module node") << 241 << false << int(MyModbusComConfigItem::ConnectionSerial);
    QTest::newRow("HVAC device, module node") << 243 << false << int(MyModbusComConfigItem::ConnectionTcp);
    QTest::newRow("HVAC device, I/O node") << 243 << true << int(MyModbusComConfigItem::ConnectionTcp);
}

// The generated project's Modbus slaves, opened from the tree through the
// window's edit path, open in their dialog; an untouched OK keeps the bytes.
void TestMyModbusModuleForm::generatedSlavesOpenFromTheTree()
{
    QFETCH(int, type);
    QFETCH(bool, fromIo);
    QFETCH(int, connection);
    EditPathRig path;
    MyBaseModbusModule* module = nullptr;
    // Keeps the first module of the wanted type; once it is set, later candidates are passed over.
    for (QBaseModule* candidate : path.project().getModuleList()) {
        if (!module && int(candidate->getModuleType()) == type)
            module = dynamic_cast<MyBaseModbusModule*>(candidate);
    }
    QVERIFY(module && module->getParamConst());
    QCOMPARE(int(module->getParamConst()->getComCfgConst().getConnectionType()), connection);
    QBaseIo* io = nullptr;
    // Finds the first I/O by trying numbers 0 to 255. For a module row fromIo is false and the
    // loop does not run, leaving io null.
    for (int number = 0; fromIo && !io && number < 256; ++number)
        io = module->getIo(number);
    QVERIFY(!fromIo || io);
    const QByteArray before = path.bytes();
    const QNodeData node = fromIo ? QNodeData(io) : QNodeData(module);
    bool shown = false;
    // The callback runs while the dialog is open. Events are processed first so that a pending
    // show takes effect before visibility is read; shown stays false if the callback is not
    // reached.
    const int result = path.edit(node, QStringLiteral("MyModbusModuleForm"), [&](QDialog& dialog) {
        QCoreApplication::processEvents();
        shown = dialog.isVisible();
        EditPathRig::pressOk(dialog);
    });
    QVERIFY(shown);
    QCOMPARE(path.boxes(), QStringList());
    QCOMPARE(result, int(QDialog::Accepted));
    // Opening and accepting without an edit must not alter anything saved, such as a default
    // filled in or an I/O counter moved on.
    QVERIFY(path.bytes() == before);
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// below, after the class definition.
AMBERVAULT_TEST_WIDGETS(TestMyModbusModuleForm)
#include "tst_mymodbusmoduleform.moc"

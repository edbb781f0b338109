/*
 * Drives the ModBus test dialog through its widgets and slots against a fake master, and judges it
 * by the frames the fake records, the status label and the dialog's state. A typical case starts
 * the rig, opens the dialog, waits in ready() until the interface's configuration has been
 * cleared, then sets a canned reply and presses Read or Write. The rig's frame handler sends that
 * reply back from the event loop, so results are reached by waiting on the status text and not by
 * looking right after the click. Closing the dialog sends the opposite of the clear, a restore,
 * and the last cases cut or starve the link around that exchange. The rig and the scripted user
 * answers are built anew before a case and taken down after it.
 */
#include "app/modbus/mymodbuscomserialwidget.h"
#include "app/modbus/mymodbuscomtcpwidget.h"
#include "app/modbus/mymodbustestdialog.h"
#include "core/com/myconnectionmanager.h"
#include "core/com/myframedec.h"
#include "core/com/myzvftdi.h"
#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/bus/myramq02module.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "app/modbus/modbustestsupport.h"
#include "core/modbus/modbustestrecords.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace tstmymodbustestdialog {

// A register read leaves as AskData and a register write as SetData; the fake answers both with
// Data. SetData also carries the clear and the restore of the configuration, so a case that looks
// for register writes must filter on the second data byte as well.
constexpr quint8 AskData = 29;
constexpr quint8 Data = 30;
constexpr quint8 SetData = 31;
constexpr quint32 DlgInterfaceAddress = 0x61000003; // an XRAMQ02
// Equals the top byte of DlgInterfaceAddress, 97 in decimal. It is the first data byte of the
// requests and replies here, and getSubcommandFromModType() gives 7 for it, the second byte of the
// clear and restore frames.
constexpr quint8 DlgInterfaceType = 0x61;
// The session's retry tick; a case that waits for an unanswered request to
// run out of its retries lowers it to GiveUpTickMs for that request.
constexpr int RigTickMs = 10;
// Much shorter than RigTickMs, so it is set only after ready(): the exchanges before that keep the
// ordinary tick and the time it gives them to be answered.
constexpr int GiveUpTickMs = 2;

using DlgSerial = MyModbusSlaveSerialConfigItem;
using ModbusTestRecords::replyRecord;

// The baud rate is the one setting that varies because it can be followed in the request bytes:
// 9600 shows up as 00002580 and 19200 as 00004b00.
MyModbusComConfigItem dlgSerial(quint32 baud = 9600)
{
    return ModbusTestSupport::serialRecord(baud, DlgSerial::Data8Bits, DlgSerial::ParityEven, DlgSerial::Stop2Bits);
}

MyModbusComConfigItem dlgTcp()
{
    return ModbusTestSupport::tcpRecord(QHostAddress("192.168.1.20"));
}

// Builds the four bytes before the records of a reply: dlgReplyHeader(5, 1) gives 61 06 05 01. The
// count is not derived from the records, so the caller must keep it equal to what it appends,
// unless the mismatch is the point of the case.
QByteArray dlgReplyHeader(quint8 slave, quint8 count, quint8 moduleType = DlgInterfaceType)
{
    QByteArray bytes;
    bytes.append(char(moduleType)).append(char(6)).append(char(slave)).append(char(count));
    return bytes;
}

// The bytes after the ten common ones of a request: record count then records.
QByteArray dlgWriteRecord(quint8 type, quint16 address, quint8 items, quint16 value)
{
    // Address and value go high byte first: type 1, address 17, 2 items and value 0x1234 give 01
    // 00 11 02 12 34. These six bytes are the 6 in the length check 11 + 6 * items. The record
    // count itself is not added here; the callers put it in front.
    QByteArray bytes;
    bytes.append(char(type));
    bytes.append(char(address >> 8)).append(char(address & 0xFF));
    bytes.append(char(items));
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
    return bytes;
}

// Strips the font tags, so a comparison is on the words alone. A case that also cares about the
// colour reads the label directly.
QString dlgStatus(QDialog& dialog)
{
    QString text = ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text();
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text;
}

// A connected task manager on a fake master, the interface module, and a
// dialog on them. The fake acknowledges every request and answers register
// reads and writes with the reply the test sets.
struct TestDialogRig
{
    // Members are destroyed in reverse order of declaration, so the dialog goes before the module
    // and the connection it was built on. Keep dialog below these two.
    TestTreatComPcRig com;
    MyRamq02Module module{DlgInterfaceAddress, QVersionNumber(1)};
    // Replaced by each call of open(), which ends the earlier dialog and any reference open()
    // returned for it.
    std::unique_ptr<MyModbusTestDialog> dialog;
    // The whole data part of the answer to a register read. While it is empty the fake sends no
    // answer after its acknowledge, and the request stays open until the manager gives up.
    QByteArray readReply;
    QByteArray writeReply;
    // A rejection the interface answers register requests with, when set.
    QByteArray nack;
    bool answerRegisters = true;

    // Call it once, before open(). With connect false the session stays closed but the reply
    // handler is installed all the same, so a case can open the link later and still get answers.
    // The handler captures this, so the rig must stay at its address; m_rig holds it on the heap.
    bool start(bool connect = true)
    {
        TestTreatComPcRig::registerTypes();
        // The short circuit keeps the order: the link is opened only when create() succeeded, and
        // not at all when the case wants to start disconnected.
        if (!com.create() || (connect && !com.open(RigTickMs, 40)))
            return false;
        QObject::connect(com.master.get(), &FakeMaster::frameReceived, com.master.get(),
                         [this](FakeMasterFrame frame) {
                             // Register requests carry 2 as their second byte. The clear and the
                             // restore carry 7 there and must not get a register reply; the fake's
                             // acknowledge is what completes them. The size test comes first
                             // because at(1) needs two bytes.
                             if (!answerRegisters || frame.data.size() < 2 || quint8(frame.data.at(1)) != 2)
                                 return;
                             // A set nack wins over both replies. Otherwise the command picks the
                             // reply, and whatever is not AskData is taken as a write.
                             const QByteArray data = !nack.isEmpty() ? nack
                                                     : frame.command == AskData ? readReply
                                                                                : writeReply;
                             if (data.isEmpty())
                                 return;
                             // A rejection goes out under command 2 instead of Data, with the nack
                             // bytes as its data.
                             const quint8 command = nack.isEmpty() ? Data : 2;
                             FakeMaster* master = com.master.get();
                             // Queued, so the reply leaves only after the handlers of the received
                             // frame have returned. Frame and data are captured by value: the
                             // reply is the one set when the request arrived, even if the test
                             // changes readReply or writeReply in the meantime.
                             QMetaObject::invokeMethod(
                                 master,
                                 [master, frame, command, data] {
                                     master->sendFrameToAll(FakeMaster::moduleReplyTo(frame, command, data));
                                 },
                                 Qt::QueuedConnection);
                         });
        return true;
    }

    // With the link up, the dialog is already in ComAskClearCfg when this returns, and a case must
    // pass ready() before it presses a button. The slave is wider than the single byte the
    // configuration widget keeps, which linkOfTypeNoneBecomesTcp() makes use of.
    MyModbusTestDialog& open(const MyModbusComConfigItem& config = dlgSerial(), quint16 slave = 5)
    {
        dialog = std::make_unique<MyModbusTestDialog>(nullptr, *com.manager, module, config, slave);
        dialog->show();
        return *dialog;
    }

    // Looks for a part of the text without its tags. It succeeds at once if the present status
    // already contains the part, so a case that expects the same text twice must first wait for
    // another one in between.
    bool waitStatus(const QString& part, int timeoutMs = 10000)
    {
        return waitForTreatComPc([&] { return dlgStatus(*dialog).contains(part); }, timeoutMs);
    }

    // Needs the link up: a disconnected dialog stays in ComNotReady, and this would run out its 10
    // seconds and return false. The state is read again at the end so that a dialog that left
    // ComIdle during the short run is not taken for ready.
    bool ready()
    {
        if (!waitForTreatComPc([&] { return dialog->getState() == MyModbusTestDialog::ComIdle; }, 10000))
            return false;
        // The acknowledge also queued the end of the clear: let it run before a
        // button is pressed, as any user's click comes later.
        runForTreatComPc(5);
        return dialog->getState() == MyModbusTestDialog::ComIdle;
    }

    // Picks the frames with the given command whose second data byte equals kind; 2 selects
    // register requests. Frames the fake was told to drop are in the list too, and a repeated
    // request counts once per transmission.
    QList<FakeMasterFrame> requests(quint8 command, quint8 kind) const
    {
        QList<FakeMasterFrame> found;
        for (const FakeMasterFrame& frame : com.master->receivedFrames(command)) {
            if (frame.data.size() >= 2 && quint8(frame.data.at(1)) == kind)
                found.append(frame);
        }
        return found;
    }

    // The type must match an entry of the combo box exactly, such as Holding or Coil. An unknown
    // name gives index -1, which clears the selection instead of failing here.
    void setRegister(const char* type, const QString& address, int items)
    {
        QComboBox* box = ModbusTestSupport::child<QComboBox>(*dialog, "cbRegType");
        box->setCurrentIndex(box->findText(QLatin1String(type)));
        ModbusTestSupport::child<QLineEdit>(*dialog, "addressLineEdit")->setText(address);
        // setValue() also works while the box is disabled, as it is for holding registers on the
        // write tab; requestLongerThanTheConnectionTakes() sets 20 items that way. Switching to
        // the write tab sets the count to 1, so select the tab before calling this.
        ModbusTestSupport::child<QSpinBox>(*dialog, "sbNbrItems")->setValue(items);
    }

    // Register reads are shown in one label directly inside the frame. An empty result therefore
    // means that nothing is displayed, or that there are several labels, as in the coil display.
    QString readText() const
    {
        QFrame* frame = ModbusTestSupport::child<QFrame>(*dialog, "frameRead");
        const QList<QLabel*> labels = frame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        return labels.size() == 1 ? labels.first()->text() : QString();
    }
};

} // namespace tstmymodbustestdialog

using namespace tstmymodbustestdialog;

// Qt Test runs the private slots as cases and feeds each one from the slot of the same name ending
// in _data, one run per row. init() and cleanup() surround each row, so rows share no dialog,
// connection or recorded frames.
class TstMyModbusTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAfterConstruction();
    void subcommandByModuleType_data();
    void subcommandByModuleType();
    void notConnectedSendsNothing();
    void openingClearsTheConfiguration();
    void linkUpStartsTheClear();
    void linkDownDisablesData();
    void enablingByTabAndType_data();
    void enablingByTabAndType();
    void writeModesSetTheCount();
    void coilBoxesFollowTheCount();
    void readRequestBytes();
    void itemCountAbove255IsRefused_data();
    void itemCountAbove255IsRefused();
    void acknowledgesShowProgress();
    void readDisplay_data();
    void readDisplay();
    void readDisplayOfCoils();
    void readErrors_data();
    void readErrors();
    void replyOfAnotherAddressIsIgnored();
    void writeRequestBytes_data();
    void writeRequestBytes();
    void writeRefusedBeforeSending_data();
    void writeRefusedBeforeSending();
    void writeReplyWithModbusError();
    void nackNamesItsCode();
    void noAnswerIsATimeout();
    void tcpSlaveCannotBeTested();
    void linkOfTypeNoneBecomesTcp();
    void closingRestoresTheConfiguration();
    void closingWhileDisconnectedSendsNothing();
    void closingWhenTheRestoreFails();
    void lostLinkLeavesNoClearedInterfaceUntold_data();
    void lostLinkLeavesNoClearedInterfaceUntold();
    void requestLongerThanTheConnectionTakes();

private:
    std::unique_ptr<TestDialogRig> m_rig;
    // Plays the user: it answers the questions the dialog asks and drives its modal boxes. It
    // records them in asked and dialogsRun, which lets a case prove that a box did or did not
    // appear.
    std::unique_ptr<TestUserQuestion> m_answers;
};

// The rig is only built here. Each case decides in start() whether the link is up, because the
// dialog behaves differently from its construction on.
void TstMyModbusTestDialog::init()
{
    m_rig = std::make_unique<TestDialogRig>();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

// The order matters: the dialog goes while its manager and module still exist, then the rig, and
// the scripted answers last, so they stay installed while the other two are taken down.
void TstMyModbusTestDialog::cleanup()
{
    if (m_rig)
        m_rig->dialog.reset();
    m_rig.reset();
    m_answers.reset();
}

// Runs with the link down, so the form is seen as the constructor leaves it, without a clear
// changing the state or the status.
void TstMyModbusTestDialog::formAfterConstruction()
{
    QVERIFY(m_rig->start(false));
    MyModbusTestDialog& dialog = m_rig->open();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Test of ModBus devices"));
    QCOMPARE(dialog.size(), QSize(800, 480));
    QComboBox* types = ModbusTestSupport::child<QComboBox>(dialog, "cbRegType");
    QCOMPARE(types->count(), 4);
    for (int i = 0; i < 4; ++i) {
        // The item data are the register type numbers, which are also the type byte of a record:
        // in the write cases Holding travels as 1 and Coil as 3. The order of the entries and
        // these numbers must stay in step with the enumeration.
        QCOMPARE(types->itemData(i).toInt(), i + 1);
        QCOMPARE(types->itemText(i), MyModbusRegItem::stringize(MyModbusRegItem::EnumModbusRegType(i + 1)));
    }
    QCOMPARE(types->currentData().toInt(), 1);
    QCOMPARE(ModbusTestSupport::child<QLabel>(dialog, "lbModName")->text(),
             QBaseModuleDefs::getRefNameWithAdr(DlgInterfaceAddress, QVersionNumber()));
    // The two link kinds can't be changed by the user here: the buttons only show which kind the
    // given configuration has, hence disabled and yet one of them checked.
    QVERIFY(!ModbusTestSupport::child<QRadioButton>(dialog, "radSerial")->isEnabled());
    QVERIFY(!ModbusTestSupport::child<QRadioButton>(dialog, "radTcp")->isEnabled());
    QVERIFY(ModbusTestSupport::child<QRadioButton>(dialog, "radSerial")->isChecked());
    QVERIFY(ModbusTestSupport::child<QRadioButton>(dialog, "radWrite16bit")->isChecked());
    QCOMPARE(ModbusTestSupport::child<QTabWidget>(dialog, "tabWidget")->currentWidget(), ModbusTestSupport::child<QWidget>(dialog, "tabRead"));
    QSpinBox* items = ModbusTestSupport::child<QSpinBox>(dialog, "sbNbrItems");
    QCOMPARE(items->minimum(), 1);
    // The box allows far more than the 255 items one request can carry. The limit is applied when
    // a button is pressed, as itemCountAbove255IsRefused() checks.
    QCOMPARE(items->maximum(), 2000);
    // Six characters are just enough for the longest hexadecimal address, 0xFFFF. A decimal such
    // as 70000 fits as well, so the range must be checked separately.
    QCOMPARE(ModbusTestSupport::child<QLineEdit>(dialog, "addressLineEdit")->maxLength(), 6);
    // The coil boxes follow the item count from the start: a count of 1 already has its box before
    // anything is changed.
    QCOMPARE(dialog.getNumberOfWriteCoil(), 1);
    auto* serial = qobject_cast<MyModbusComSerialWidget*>(dialog.getComWidget());
    QVERIFY(serial);
    QCOMPARE(serial->getSlaveId(), quint8(5));
    QCOMPARE(serial->getParity(), DlgSerial::ParityEven);
    QVERIFY(!serial->getReadOnly());
    // Being a child of the group puts the widget in the form and ties its lifetime to the dialog.
    QCOMPARE(serial->parentWidget(), ModbusTestSupport::child<QWidget>(dialog, "grpConfig"));
    QDialogButtonBox* buttons = ModbusTestSupport::child<QDialogButtonBox>(dialog, "buttonBox");
    QVERIFY(buttons->button(QDialogButtonBox::Close));
    QVERIFY(buttons->button(QDialogButtonBox::Help));
}

// Type 97 is DlgInterfaceType in decimal, and its 7 is the second byte that
// openingClearsTheConfiguration() finds in the frame. The last row stands for types with no such
// subcommand, which give 0.
void TstMyModbusTestDialog::subcommandByModuleType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subcommand");
    QTest::newRow("XUPOK02") << 93 << 32;
    QTest::newRow("XRAMQ02") << 97 << 7;
    QTest::newRow("other") << 82 << 0;
}

void TstMyModbusTestDialog::subcommandByModuleType()
{
    QFETCH(int, type);
    QFETCH(int, subcommand);
    QCOMPARE(int(MyModbusTestDialog::getSubcommandFromModType(QBaseModuleDefs::ModuleType(type))), subcommand);
}

void TstMyModbusTestDialog::notConnectedSendsNothing()
{
    QVERIFY(m_rig->start(false));
    MyModbusTestDialog& dialog = m_rig->open();
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComNotReady);
    QCOMPARE(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text(),
             QStringLiteral("<font color='red'>Ambervault is not connected to your installation.</font>"));
    QVERIFY(!ModbusTestSupport::child<QGroupBox>(dialog, "grpData")->isEnabled());
    // Lets the event loop run so that a clear that had been queued would get its chance to start.
    // The state checked afterwards shows that none did.
    runForTreatComPc(50);
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComNotReady);
}

void TstMyModbusTestDialog::openingClearsTheConfiguration()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    // Nothing has waited since open(), so these checks see the moment when the clear has been
    // asked for but not yet acknowledged: the data group is already enabled and the status is
    // still the red one.
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComAskClearCfg);
    QVERIFY(ModbusTestSupport::child<QGroupBox>(dialog, "grpData")->isEnabled());
    QCOMPARE(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text(), QStringLiteral("<font color='red'>Connected.</font>"));
    QVERIFY(m_rig->ready());
    const QList<FakeMasterFrame> clears = m_rig->com.master->receivedFrames(SetData);
    QCOMPARE(clears.size(), 1);
    // Eight bytes: the module type, subcommand 7, the five letters and a last byte that tells
    // clear (1) from restore (0). Other cases tell the two apart by that byte at index 7.
    QCOMPARE(clears.first().data, QByteArray::fromHex("6107") + QByteArray("GUARD") + QByteArray(1, char(1)));
    QCOMPARE(clears.first().rxAddr, DlgInterfaceAddress);
    QVERIFY(clears.first().ackRequested);
    QCOMPARE(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text(),
             QStringLiteral("<font color='green'>The configuration in %1 has been cleared.</font>")
                 .arg(m_rig->module.getModuleNameWithAdr(false, false)));
}

// Here the dialog exists before the session. The clear must then come from the change of the
// connection state, and be sent exactly once.
void TstMyModbusTestDialog::linkUpStartsTheClear()
{
    QVERIFY(m_rig->start(false));
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->com.open(RigTickMs, 40));
    QVERIFY(m_rig->ready());
    QVERIFY(ModbusTestSupport::child<QGroupBox>(dialog, "grpData")->isEnabled());
    QCOMPARE(m_rig->com.master->receivedFrames(SetData).size(), 1);
}

void TstMyModbusTestDialog::linkDownDisablesData()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    // The slot is called directly while the fake's session stays up. The dialog takes the link for
    // lost, yet the clear that the second call starts can really be sent and acknowledged, which
    // the later ready() depends on.
    dialog.cb_com_connectStateChanged(false, MyZvFtdi::SessionClosed,
                                      QStringLiteral("ERROR:Connection closed by the master:ERROR"));
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComNotReady);
    QVERIFY(!ModbusTestSupport::child<QGroupBox>(dialog, "grpData")->isEnabled());
    // The session's reason in plain words, once.
    QCOMPARE(dlgStatus(dialog),
             QStringLiteral("Ambervault is not connected to your installation. Connection closed by the master."));
    dialog.cb_com_connectStateChanged(true, MyZvFtdi::SessionOpened, QStringLiteral("back"));
    QCOMPARE(dlgStatus(dialog), QStringLiteral("Connected. back."));
    QVERIFY(m_rig->ready());
    // One clear from opening and one from the returning link. After a failed restore the dialog
    // acts differently: lostLinkLeavesNoClearedInterfaceUntold() expects no second clear there.
    QCOMPARE(m_rig->com.master->receivedFrames(SetData).size(), 2);
}

void TstMyModbusTestDialog::enablingByTabAndType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("writeTab");
    QTest::addColumn<bool>("readEnabled");
    QTest::addColumn<bool>("writeEnabled");
    QTest::addColumn<bool>("coilsShown");
    QTest::addColumn<bool>("itemsEnabled");
    const QString holding = MyModbusRegItem::stringize(MyModbusRegItem::ModbusRegTypeHolding);
    const QString input = MyModbusRegItem::stringize(MyModbusRegItem::ModbusRegTypeInput);
    const QString coil = MyModbusRegItem::stringize(MyModbusRegItem::ModbusRegTypeCoil);
    const QString discrete = MyModbusRegItem::stringize(MyModbusRegItem::ModbusRegTypeDiscreteInput);
    // Holding registers and coils can be written; input registers and discrete inputs can only be
    // read. The item count is locked in one row only, writing holding registers, because there the
    // chosen value width decides it.
    QTest::newRow("holding read") << holding << false << true << true << false << true;
    QTest::newRow("holding write") << holding << true << true << true << false << false;
    QTest::newRow("input read") << input << false << true << false << false << true;
    QTest::newRow("coil read") << coil << false << true << true << true << true;
    QTest::newRow("coil write") << coil << true << true << true << true << true;
    QTest::newRow("discrete read") << discrete << false << true << false << true << true;
    // An empty text matches no entry, so findText() gives -1 and no type is selected. Both pages
    // are then disabled, while the item count stays usable.
    QTest::newRow("none") << QString() << false << false << false << false << true;
}

void TstMyModbusTestDialog::enablingByTabAndType()
{
    QFETCH(QString, type);
    QFETCH(bool, writeTab);
    QFETCH(bool, readEnabled);
    QFETCH(bool, writeEnabled);
    QFETCH(bool, coilsShown);
    QFETCH(bool, itemsEnabled);
    QVERIFY(m_rig->start(false));
    MyModbusTestDialog& dialog = m_rig->open();
    dialog.show();
    // Index 0 is the read page and 1 the write page. The page is chosen before the type, so the
    // type change is what the dialog has to react to last.
    ModbusTestSupport::child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(writeTab ? 1 : 0);
    QComboBox* types = ModbusTestSupport::child<QComboBox>(dialog, "cbRegType");
    types->setCurrentIndex(types->findText(type));
    // The data group itself waits for the link: judge the pages within it.
    QGroupBox* data = ModbusTestSupport::child<QGroupBox>(dialog, "grpData");
    QCOMPARE(ModbusTestSupport::child<QWidget>(dialog, "tabRead")->isEnabledTo(data), readEnabled);
    QCOMPARE(ModbusTestSupport::child<QWidget>(dialog, "tabWrite")->isEnabledTo(data), writeEnabled);
    if (!type.isEmpty()) {
        // isHidden() tells only whether the frame itself was hidden. isVisible() would be false
        // for both frames whenever the read page is in front, and the check would say nothing.
        QCOMPARE(!ModbusTestSupport::child<QFrame>(dialog, "frameWriteCoils")->isHidden(), coilsShown);
        QCOMPARE(!ModbusTestSupport::child<QFrame>(dialog, "frameWriteRegs")->isHidden(), !coilsShown);
    }
    QCOMPARE(ModbusTestSupport::child<QSpinBox>(dialog, "sbNbrItems")->isEnabledTo(data), itemsEnabled);
}

void TstMyModbusTestDialog::writeModesSetTheCount()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    QSpinBox* items = ModbusTestSupport::child<QSpinBox>(dialog, "sbNbrItems");
    items->setValue(7);
    ModbusTestSupport::child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    // The 7 is replaced because the mode checked at first writes a 16-bit value, which takes one
    // register. A 32-bit integer or a float takes two.
    QCOMPARE(items->value(), 1);
    QVERIFY(!items->isEnabled());
    ModbusTestSupport::child<QRadioButton>(dialog, "radWrite32bit")->click();
    QCOMPARE(items->value(), 2);
    // Pressing the mode that is already chosen must change nothing: the count stays at 2.
    QTest::mouseClick(ModbusTestSupport::child<QRadioButton>(dialog, "radWrite32bit"), Qt::LeftButton);
    QCOMPARE(items->value(), 2);
    QTest::mouseClick(ModbusTestSupport::child<QRadioButton>(dialog, "radWrite16bit"), Qt::LeftButton);
    QCOMPARE(items->value(), 1);
    QTest::mouseClick(ModbusTestSupport::child<QRadioButton>(dialog, "radWriteFloat"), Qt::LeftButton);
    QCOMPARE(items->value(), 2);
    // The raw mode has no width of its own, so the 2 left by the float mode stays. When a raw
    // write is sent, its count comes from the number of values typed, not from this box.
    QTest::mouseClick(ModbusTestSupport::child<QRadioButton>(dialog, "radWriteRaw"), Qt::LeftButton);
    QCOMPARE(items->value(), 2);
}

void TstMyModbusTestDialog::coilBoxesFollowTheCount()
{
    QVERIFY(m_rig->start(false));
    MyModbusTestDialog& dialog = m_rig->open();
    QSpinBox* items = ModbusTestSupport::child<QSpinBox>(dialog, "sbNbrItems");
    items->setValue(10);
    QCOMPARE(dialog.getNumberOfWriteCoil(), 10);
    auto* grid = qobject_cast<QGridLayout*>(ModbusTestSupport::child<QFrame>(dialog, "frameWriteCoils")->layout());
    QVERIFY(grid);
    for (int k = 0; k < 10; ++k) {
        // The labels on the write page count from 1, so box index 0 carries the text 1. The read
        // display in readDisplayOfCoils() counts from 0.
        QCOMPARE(dialog.getLabelForWriteCoil(k)->text(), QString::number(k + 1));
        // Coils are laid out eight to a line, with a row of labels above a row of boxes. Index 9
        // has its label in row 2, column 1, since 2 * (9 / 8) is 2 and 9 % 8 is 1, and its box in
        // row 3.
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(dialog.getLabelForWriteCoil(k)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 2 * (k / 8));
        QCOMPARE(column, k % 8);
        grid->getItemPosition(grid->indexOf(dialog.getCheckboxForWriteCoil(k)), &row, &column, &rowSpan,
                              &columnSpan);
        QCOMPARE(row, 2 * (k / 8) + 1);
        QVERIFY(!dialog.getCheckboxForWriteCoil(k)->isChecked());
    }
    // A QPointer turns null when its object is deleted. Going from 10 to 3 must delete indexes 3
    // to 9 at once: no event loop runs before the check, so hiding the widgets or deleting them
    // later would not pass.
    QPointer<QCheckBox> tenth = dialog.getCheckboxForWriteCoil(9);
    QPointer<QLabel> fourth = dialog.getLabelForWriteCoil(3);
    items->setValue(3);
    QCOMPARE(dialog.getNumberOfWriteCoil(), 3);
    QVERIFY(tenth.isNull());
    QVERIFY(fourth.isNull());
    // An index outside the present boxes, too large or negative, gives a null pointer, so a caller
    // can probe without knowing the count.
    QVERIFY(!dialog.getCheckboxForWriteCoil(3));
    QVERIFY(!dialog.getLabelForWriteCoil(-1));
}

void TstMyModbusTestDialog::readRequestBytes()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open(dlgSerial(9600), 5);
    QVERIFY(m_rig->ready());
    m_rig->setRegister("Holding", QStringLiteral("0x3EC"), 3);
    // No readReply is set, so the fake only acknowledges the request. The state looked at right
    // after the click is therefore that of a read still waiting for its data.
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComReadReg);
    QVERIFY(waitForTreatComPc([&] { return !m_rig->requests(AskData, 2).isEmpty(); }, 10000));
    const FakeMasterFrame request = m_rig->requests(AskData, 2).first();
    // The first ten bytes are common to reads and writes: 61 the module type, 02 a register
    // request, 05 the slave, 00002580 the 9600 baud and three more settings bytes. Then come type
    // 01, address 03ec and count 03; the address was typed in hexadecimal and travels high byte
    // first.
    QCOMPARE(request.data.toHex(), QByteArray("61020500002580020202" "0103ec03"));
    QCOMPARE(request.rxAddr, DlgInterfaceAddress);
    QVERIFY(request.ackRequested);
}

void TstMyModbusTestDialog::itemCountAbove255IsRefused_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("raw");
    // 255 and 256 lie on either side of the limit. Cut to one byte, 256 would become 0, 300 would
    // become 44 and 2000 would become 208, so a request that was sent anyway would ask for a wrong
    // number of items.
    QTest::newRow("read 255") << false << "Holding" << 255 << QString();
    QTest::newRow("read 256") << false << "Holding" << 256 << QString();
    QTest::newRow("read 300") << false << "Coil" << 300 << QString();
    // With raw values the items column stays at 1 and the count comes from the text: 255 values
    // with a blank between them.
    QTest::newRow("write 255 raw values") << true << "Holding" << 1 << QString("7 ").repeated(255).trimmed();
    QTest::newRow("write 300 raw values") << true << "Holding" << 1 << QString("7 ").repeated(300).trimmed();
    QTest::newRow("write 2000 coils") << true << "Coil" << 2000 << QString();
}

// The count travels in one byte: above 255 nothing is sent and the user is told.
void TstMyModbusTestDialog::itemCountAbove255IsRefused()
{
    QFETCH(bool, write);
    QFETCH(QString, type);
    QFETCH(int, items);
    QFETCH(QString, raw);
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    const quint8 command = write ? SetData : AskData;
    // The values are separated by single blanks and the text is trimmed, so 254 blanks mean 255
    // values.
    const int count = raw.isEmpty() ? items : raw.count(' ') + 1;
    // Done before setRegister(), because entering the write page sets the count to 1 and would
    // overwrite the number under test.
    if (write)
        ModbusTestSupport::child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    m_rig->setRegister(qPrintable(type), QStringLiteral("17"), items);
    QCOMPARE(ModbusTestSupport::child<QSpinBox>(dialog, "sbNbrItems")->value(), items);
    if (write) {
        if (!raw.isEmpty()) {
            ModbusTestSupport::child<QRadioButton>(dialog, "radWriteRaw")->setChecked(true);
            ModbusTestSupport::child<QLineEdit>(dialog, "leRaw16bits")->setText(raw);
        }
    }
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, write ? "pbWrite" : "pbRead"), Qt::LeftButton);
    if (count <= 255) {
        QVERIFY(waitForTreatComPc([&] { return !m_rig->requests(command, 2).isEmpty(); }, 10000));
        // Behind the ten common bytes a read has its type and a two-byte address, so its count is
        // at index 13. A write has the record count in front of the same fields, which moves the
        // item count of its first record to 14.
        const QByteArray data = m_rig->requests(command, 2).first().data;
        // The read's count byte, or the write's first record's item count.
        QCOMPARE(quint8(data.at(write ? 14 : 13)), quint8(count));
        return;
    }
    const QString text = QStringLiteral("The number of items (%1) is above 255, the most one request can carry.")
                             .arg(count);
    QVERIFY2(m_rig->waitStatus(text), qPrintable(dlgStatus(dialog)));
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComIdle);
    // The refusal is already on the screen. This run gives a request that had been sent all the
    // same the time to reach the fake, without which the check below would prove little.
    runForTreatComPc(50);
    QVERIFY(m_rig->requests(command, 2).isEmpty());
}

// The task manager hands acknowledges on only when a request expects them:
// the dialog's answer to one is checked on the slot itself.
void TstMyModbusTestDialog::acknowledgesShowProgress()
{
    QVERIFY(m_rig->start(false));
    MyModbusTestDialog& dialog = m_rig->open();
    // An acknowledge as the interface would send it: from module to PC, from the module's own
    // address and without data.
    MyFrameDec ack;
    ack.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_ABSOLUTE,
                  MyFrameDecEnum::PRIORITY_1, MyFrameDecEnum::TXRX_MODULE, MyFrameDecEnum::TXRX_PC, DlgInterfaceAddress,
                  0, MyFrameDecEnum::COACKN, QByteArray());
    // The slots are called directly because the link is down and the data group disabled, so a
    // mouse click would not reach the buttons. The same acknowledge then gives a text that depends
    // on whether a read or a write was the last to start.
    dialog.cb_pbRead_clicked(false);
    dialog.cb_formTreatFrame(ack);
    QCOMPARE(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text(), QStringLiteral("<font color='blue'>Command sent...</font>"));
    dialog.cb_pbWrite_clicked(false);
    dialog.cb_formTreatFrame(ack);
    QCOMPARE(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text(),
             QStringLiteral("<font color='blue'>Register written...</font>"));
    // The acknowledge alone does not end the write: the state stays as it is until the interface's
    // data reply.
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComWriteReg);
}

void TstMyModbusTestDialog::readDisplay_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("items");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("text");
    // 0x4142 is 16706, and its two bytes are the letters A and B. The first line names the
    // register; the reversed text swaps the two bytes of a register.
    QTest::newRow("one register")
        << "17" << 1 << (dlgReplyHeader(5, 1) + replyRecord(1, 17, 0x4142))
        << "H0017: 16706 (0x4142)\n----\nU16: 16706 (0x4142)\nS16: 16706\n----\nASCII: AB\nASCIIrev: BA";
    // The address is typed in hexadecimal, 0x11, and is shown as 17. 0xFFFE is 65534 unsigned and
    // -2 signed, and its bytes appear in the text as the characters 0xFF and 0xFE rather than
    // being left out.
    QTest::newRow("negative 16-bit")
        << "0x11" << 1 << (dlgReplyHeader(5, 1) + replyRecord(1, 17, 0xFFFE))
        << QStringLiteral("H0017: 65534 (0xfffe)\n----\nU16: 65534 (0xfffe)\nS16: -2\n----\nASCII: %1%2\nASCIIrev: %2%1")
               .arg(QChar(0xFF))
               .arg(QChar(0xFE));
    // Two registers are also read as one 32-bit value in both word orders. High word first, 3FC0
    // 0000 is 1069547520, which as a float is 1.5; with the words swapped it is 0x00003fc0, or
    // 16320. The second record has type 0xFF, an extension of the first, and is listed with an E.
    // The zero bytes stay in the text as null characters, so the expected string is put together
    // from single characters.
    QTest::newRow("two registers")
        << "100" << 2 << (dlgReplyHeader(5, 2) + replyRecord(1, 100, 0x3FC0) + replyRecord(0xFF, 101, 0x0000))
        << (QStringLiteral("H0100: 16320 (0x3fc0)\nE0101: 0 (0x0000)\n----\nU32-4321: 1069547520 (0x3fc00000)\n"
                           "S32-4321: 1069547520\n----\nU32-2143: 16320 (0x00003fc0)\nS32-2143: 16320\n----\n"
                           "F32-IEEE754: 1.500000\n----\nASCII: ?") +
            QChar(0xC0) + QChar(0) + QChar(0) + QStringLiteral("\nASCIIrev: ") + QChar(0xC0) + QChar(0x3F) +
            QChar(0) + QChar(0));
    // With three registers there is no 16-bit or 32-bit reading any more, only the list and the
    // text. The reversal works within each register: ABCDEF becomes BADCFE, not FEDCBA.
    QTest::newRow("three registers")
        << "10" << 3
        << (dlgReplyHeader(5, 3) + replyRecord(1, 10, 0x4142) + replyRecord(0xFF, 11, 0x4344)
            + replyRecord(0xFF, 12, 0x4546))
        << "H0010: 16706 (0x4142)\nE0011: 17220 (0x4344)\nE0012: 17734 (0x4546)\n----\nASCII: ABCDEF\n"
           "ASCIIrev: BADCFE";
}

void TstMyModbusTestDialog::readDisplay()
{
    QFETCH(QString, address);
    QFETCH(int, items);
    QFETCH(QByteArray, reply);
    QFETCH(QString, text);
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    m_rig->readReply = reply;
    m_rig->setRegister("Holding", address, items);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("read...")));
    QCOMPARE(m_rig->readText(), text);
    QCOMPARE(dialog.getReadResults().size(), items);
    // A read that has been answered stays in ComReadReg and does not return to ComIdle; that state
    // follows only a refusal or a missing answer here.
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComReadReg);
    const quint16 first = dialog.getReadResults().first().getAddressOffset();
    QCOMPARE(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text(),
             QStringLiteral("<font color='green'>Register H%1 read...</font>").arg(first, 4, 10, QChar('0')));

    // Pressing Read again removes the display before the new request leaves.
    m_rig->readReply.clear();
    // With readReply empty this second read gets no data, so an empty frame can only come from the
    // press itself.
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY(ModbusTestSupport::child<QFrame>(dialog, "frameRead")->findChildren<QLabel*>().isEmpty());
    // The layout must go along with the labels: a widget does not accept a new layout while it
    // still has one, and the next display may need another kind.
    QVERIFY(!ModbusTestSupport::child<QFrame>(dialog, "frameRead")->layout());
}

void TstMyModbusTestDialog::readDisplayOfCoils()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    // 20 coils: words 0x0102 (coils 1 and 8) and 0x8000 (coil 31).
    // The reply holds one record per coil; only the first words carry bits.
    m_rig->readReply = dlgReplyHeader(5, 20) + replyRecord(3, 0, 0x0102) + replyRecord(0xFF, 1, 0x8000);
    // The header announces 20 records, so the other 18 must be there even though they carry no
    // coils.
    for (quint16 i = 2; i < 20; ++i)
        m_rig->readReply += replyRecord(0xFF, i, 0);
    m_rig->setRegister("Coil", QStringLiteral("0"), 20);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("Register C0000 read...")));
    QFrame* frame = ModbusTestSupport::child<QFrame>(dialog, "frameRead");
    const QList<QCheckBox*> boxes = frame->findChildren<QCheckBox*>();
    // Twenty coils need two 16-bit words, and all bits of both words are shown: 32 boxes, more
    // than were asked for. That is why coil 31 can appear as checked.
    QCOMPARE(boxes.size(), 32);
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    QVERIFY(grid);
    QStringList checked;
    // The grid has four pairs of rows, labels above boxes, hence the step of two and the box
    // looked up in row + 1.
    for (int row = 0; row < 8; row += 2) {
        for (int column = 0; column < 8; ++column) {
            auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, column)->widget());
            auto* box = qobject_cast<QCheckBox*>(grid->itemAtPosition(row + 1, column)->widget());
            QVERIFY(label && box);
            QVERIFY(!box->isEnabled());
            if (box->isChecked())
                checked.append(label->text());
        }
    }
    // Bit b of word w is coil 16w + b: 0x0102 has bits 1 and 8 set, and bit 15 of the second word
    // is 16 + 15 = 31. A write packs its coils in another order, as writeRequestBytes_data()
    // shows.
    QCOMPARE(checked, QStringList({"1", "8", "31"}));
    QCOMPARE(qobject_cast<QLabel*>(grid->itemAtPosition(2, 0)->widget())->text(), QStringLiteral("8"));
    QCOMPARE(qobject_cast<QLabel*>(grid->itemAtPosition(4, 0)->widget())->text(), QStringLiteral("16"));
}

void TstMyModbusTestDialog::readErrors_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("status");
    // The last argument of replyRecord() is the ModBus error code of the record. The reply is
    // complete and answers the request, but reports that the device refused.
    QTest::newRow("modbus exception")
        << 1 << (dlgReplyHeader(5, 1) + replyRecord(1, 17, 0, 2))
        << QStringLiteral("Unable to perform read operation! (%1)")
               .arg(MyModbusRegItem::stringize(MyModbusRegItem::MbErrorIllegalDataAddress));
    QTest::newRow("no record") << 1 << dlgReplyHeader(5, 0) << QStringLiteral("No data to display!");
    // After the first record the others must have type 0xFF. A second record of type 1 is not
    // counted as a continuation, so only one of the two requested registers is there.
    QTest::newRow("second record not an extension")
        << 2 << (dlgReplyHeader(5, 2) + replyRecord(1, 17, 1) + replyRecord(1, 18, 2))
        << QStringLiteral("Not enough ModBus registers received, abort!");
    // The header promises one record, but only four bytes of it follow.
    QTest::newRow("short frame") << 1 << (dlgReplyHeader(5, 1) + replyRecord(1, 17, 1).left(4))
                                 << QStringLiteral("Malformed frame received. Please check the version of");
}

void TstMyModbusTestDialog::readErrors()
{
    QFETCH(int, items);
    QFETCH(QByteArray, reply);
    QFETCH(QString, status);
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    m_rig->readReply = reply;
    m_rig->setRegister("Holding", QStringLiteral("17"), items);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY2(m_rig->waitStatus(status), qPrintable(dlgStatus(dialog)));
    QVERIFY(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text().startsWith(QStringLiteral("<font color='red'>")));
    // On any of these errors the message must stand alone: no part of the reply may be shown as a
    // value.
    QVERIFY(m_rig->readText().isEmpty());
}

// A reply for another first address or slave does not answer the request:
// it ends as a time-out, like an unanswered one.
void TstMyModbusTestDialog::replyOfAnotherAddressIsIgnored()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    // A proper read comes first, so that there are results and a display that the wrong reply
    // could spoil.
    m_rig->readReply = dlgReplyHeader(5, 1) + replyRecord(1, 17, 0x4142);
    m_rig->setRegister("Holding", QStringLiteral("17"), 1);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("Register H0017 read...")));
    QCOMPARE(dialog.getReadResults().size(), 1);
    // The next reply names another first address: the results are cleared, the screen stays.
    m_rig->readReply = dlgReplyHeader(5, 1) + replyRecord(1, 18, 0x1111);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("Processing the register H0017...")));
    QVERIFY(m_rig->waitStatus(QStringLiteral("could not be read: it did not answer.")));
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComIdle);
    QVERIFY(dialog.getReadResults().isEmpty());
    QVERIFY(m_rig->readText().isEmpty());
    // A reply for another slave is ignored before anything is cleared.
    m_rig->readReply = dlgReplyHeader(6, 1) + replyRecord(1, 17, 0x2222);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    // The status still holds the time-out text of the previous read. Waiting for the new request's
    // own text first keeps the next wait from matching that old message.
    QVERIFY(m_rig->waitStatus(QStringLiteral("Processing the register H0017...")));
    QVERIFY(m_rig->waitStatus(QStringLiteral("could not be read: it did not answer.")));
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComIdle);
    // Three presses and three frames: each request was acknowledged, so it was not sent again
    // while its answer was missing. In noAnswerIsATimeout() the same number comes from a single
    // press.
    QCOMPARE(m_rig->requests(AskData, 2).size(), 3);
}

void TstMyModbusTestDialog::writeRequestBytes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<int>>("coils");
    QTest::addColumn<QByteArray>("records");
    const QList<int> none;
    QTest::newRow("16-bit") << "Holding" << "radWrite16bit" << "0x98FE" << 1 << none
                            << (QByteArray(1, 1) + dlgWriteRecord(1, 17, 1, 0x98FE));
    // The high word goes to address 17 and the low word to 18. The first record states the total
    // of 2 items; the extension records of type 0xFF that follow state 1 each.
    QTest::newRow("32-bit") << "Holding" << "radWrite32bit" << "0x12345678" << 2 << none
                            << (QByteArray(1, 2) + dlgWriteRecord(1, 17, 2, 0x1234) + dlgWriteRecord(0xFF, 18, 1, 0x5678));
    // The field's own example: every 32-bit pattern is taken, not only the signed range.
    QTest::newRow("32-bit above the signed range") << "Holding" << "radWrite32bit" << "0xC27853EF" << 2 << none
                                                   << (QByteArray(1, 2) + dlgWriteRecord(1, 17, 2, 0xC278)
                                                       + dlgWriteRecord(0xFF, 18, 1, 0x53EF));
    QTest::newRow("negative 32-bit") << "Holding" << "radWrite32bit" << "-2" << 2 << none
                                     << (QByteArray(1, 2) + dlgWriteRecord(1, 17, 2, 0xFFFF) +
                                         dlgWriteRecord(0xFF, 18, 1, 0xFFFE));
    // 1.5 as a 32-bit float is 0x3FC00000, which splits into the words 0x3FC0 and 0.
    QTest::newRow("float") << "Holding" << "radWriteFloat" << "1.5" << 2 << none
                           << (QByteArray(1, 2) + dlgWriteRecord(1, 17, 2, 0x3FC0) + dlgWriteRecord(0xFF, 18, 1, 0));
    // The values are separated by blanks and may mix decimal and hexadecimal. Each one takes the
    // next address: 17, 18 and 19.
    QTest::newRow("raw") << "Holding" << "radWriteRaw" << "500 0xF213 4" << 3 << none
                         << (QByteArray(1, 3) + dlgWriteRecord(1, 17, 3, 500) + dlgWriteRecord(0xFF, 18, 1, 0xF213) +
                             dlgWriteRecord(0xFF, 19, 1, 4));
    // A single coil is not packed into bits: on is the word 0xFF00 and off is 0, as in the ModBus
    // command that writes one coil.
    QTest::newRow("one coil on") << "Coil" << "" << "" << 1 << QList<int>{0}
                                 << (QByteArray(1, 1) + dlgWriteRecord(3, 17, 1, 0xFF00));
    QTest::newRow("one coil off") << "Coil" << "" << "" << 1 << none
                                  << (QByteArray(1, 1) + dlgWriteRecord(3, 17, 1, 0));
    // Coil 16i+j travels in bit 8+j and coil 16i+8+j in bit j: coils 1, 7 and 8
    // give 0x8201, coil 19 gives 0x0800.
    QByteArray twenty = QByteArray(1, 2) + dlgWriteRecord(3, 17, 20, 0x8201) + dlgWriteRecord(0xFF, 18, 1, 0x0800);
    // One record follows for each of the 20 coils, here for addresses 19 to 36 with value 0,
    // although two words hold all the bits. The byte in front still says 2, the number of words
    // that carry coils.
    for (int i = 2; i < 20; ++i)
        twenty += dlgWriteRecord(0xFF, quint16(17 + i), 1, 0);
    QTest::newRow("twenty coils") << "Coil" << "" << "" << 20 << QList<int>{1, 7, 8, 19} << twenty;
}

void TstMyModbusTestDialog::writeRequestBytes()
{
    QFETCH(QString, type);
    QFETCH(QString, mode);
    QFETCH(QString, value);
    QFETCH(int, items);
    QFETCH(QList<int>, coils);
    QFETCH(QByteArray, records);
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open(dlgSerial(19200), 5);
    QVERIFY(m_rig->ready());
    // The reply must name the same slave, type and first address as the request to count as its
    // answer; only then does the status report the write as done.
    m_rig->writeReply = dlgReplyHeader(5, 1) + replyRecord(type == "Coil" ? 3 : 1, 17, 0);
    ModbusTestSupport::child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    // The page was chosen first and the mode is clicked afterwards, since both can change the item
    // count: the mode has the last word for 32-bit values and floats.
    m_rig->setRegister(type.toLatin1().constData(), QStringLiteral("17"), items);
    if (!mode.isEmpty()) {
        QTest::mouseClick(ModbusTestSupport::child<QRadioButton>(dialog, mode.toLatin1().constData()), Qt::LeftButton);
        const QString edit = mode == "radWrite16bit"   ? "le16bits"
                             : mode == "radWrite32bit" ? "le32bits"
                             : mode == "radWriteFloat" ? "leFloat32"
                                                       : "leRaw16bits";
        // The value is typed key by key, so the field's own input handling is part of what is
        // tested.
        QTest::keyClicks(ModbusTestSupport::child<QLineEdit>(dialog, edit.toLatin1().constData()), value);
    } else {
        ModbusTestSupport::child<QSpinBox>(dialog, "sbNbrItems")->setValue(items);
        for (int coil : coils)
            dialog.getCheckboxForWriteCoil(coil)->click();
    }
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbWrite"), Qt::LeftButton);
    QVERIFY(waitForTreatComPc([&] { return !m_rig->requests(SetData, 2).isEmpty(); }, 10000));
    const QByteArray data = m_rig->requests(SetData, 2).first().data;
    // The same ten bytes as in a read, now with 00004b00 for the 19200 baud this case opens the
    // dialog with.
    QCOMPARE(data.left(10).toHex(), QByteArray("61020500004b00020202"));
    QCOMPARE(data.mid(10).toHex(), records.toHex());
    // Ten common bytes and the record count make 11, then six bytes follow for each item: 17 bytes
    // for one register and 131 for twenty coils.
    QCOMPARE(data.size(), 11 + 6 * items);
    QVERIFY2(m_rig->waitStatus(QStringLiteral("Data written to")), qPrintable(dlgStatus(dialog)));
    QCOMPARE(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text(),
             QStringLiteral("<font color='green'>Data written to %1...</font>")
                 .arg(type == "Coil" ? QStringLiteral("C0017") : QStringLiteral("H0017")));
}

void TstMyModbusTestDialog::writeRefusedBeforeSending_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("status");
    // Text that can't be read as a number gives this general message. A number that can be read
    // but does not fit gets a message that names the value and its limits.
    const QString error = QStringLiteral("could not be written: the request could not be sent.");
    // Two blanks in a row leave an empty value between them. It must spoil the whole line, because
    // skipping it would move the 4 to the wrong register.
    QTest::newRow("raw with empty part") << "radWriteRaw" << "500  4" << "17" << error;
    QTest::newRow("16-bit not a number") << "radWrite16bit" << "abc" << "17" << error;
    QTest::newRow("float not a number") << "radWriteFloat" << "1,5x" << "17" << error;
    QTest::newRow("address not a number") << "radWrite16bit" << "3" << "0xZZ" << error;
    // What does not fit is refused, never cut to fit.
    QTest::newRow("16-bit 70000") << "radWrite16bit" << "70000" << "17"
                                  << "The 16-bit integer 70000 is outside its range, -32768 to 65535.";
    // One more than the largest unsigned 32-bit value. The limits join the signed and the unsigned
    // range, so both -2 and 0xC27853EF are accepted elsewhere.
    QTest::newRow("32-bit 2^32") << "radWrite32bit" << "4294967296" << "17"
                                 << "The 32-bit integer 4294967296 is outside its range, -2147483648 to 4294967295.";
    QTest::newRow("raw 70000") << "radWriteRaw" << "5 70000" << "17"
                               << "The RAW value 70000 is outside its range, -32768 to 65535.";
    QTest::newRow("address 70000") << "radWrite16bit" << "3" << "70000"
                                   << "The address 70000 is outside its range, 0 to 65535.";
    // The address alone is valid. It is the second register of the 32-bit value that would need
    // address 65536.
    QTest::newRow("32-bit at the last address") << "radWrite32bit" << "1" << "65535"
                                                << "2 items from address 65535 go past the last address, 65535.";
}

void TstMyModbusTestDialog::writeRefusedBeforeSending()
{
    QFETCH(QString, mode);
    QFETCH(QString, value);
    QFETCH(QString, address);
    QFETCH(QString, status);
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    ModbusTestSupport::child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    m_rig->setRegister("Holding", address, 1);
    // Clicked after setRegister(), so the 32-bit mode raises the count from 1 to 2; the row for
    // the last address relies on that.
    QTest::mouseClick(ModbusTestSupport::child<QRadioButton>(dialog, mode.toLatin1().constData()), Qt::LeftButton);
    const QString edit = mode == "radWrite16bit"   ? "le16bits"
                         : mode == "radWrite32bit" ? "le32bits"
                         : mode == "radWriteFloat" ? "leFloat32"
                                                   : "leRaw16bits";
    // setText() puts the whole text in, whereas key presses could be held back by a validator. The
    // check made when Write is pressed is thus tested by itself.
    ModbusTestSupport::child<QLineEdit>(dialog, edit.toLatin1().constData())->setText(value);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbWrite"), Qt::LeftButton);
    QVERIFY2(m_rig->waitStatus(status), qPrintable(dlgStatus(dialog)));
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComIdle);
    runForTreatComPc(30);
    QVERIFY(m_rig->requests(SetData, 2).isEmpty());
}

void TstMyModbusTestDialog::writeReplyWithModbusError()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    // The reply matches the request in slave, type and address and differs from a good one only in
    // its error code, 4.
    m_rig->writeReply = dlgReplyHeader(5, 1) + replyRecord(1, 17, 0, 4);
    ModbusTestSupport::child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    m_rig->setRegister("Holding", QStringLiteral("17"), 1);
    ModbusTestSupport::child<QLineEdit>(dialog, "le16bits")->setText(QStringLiteral("3"));
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbWrite"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("Unable to preform write operation! (%1)")
                                  .arg(MyModbusRegItem::stringize(MyModbusRegItem::MbErrorServerDeviceFailure))));
}

void TstMyModbusTestDialog::nackNamesItsCode()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    // One byte, sent by the rig in place of a data reply. The dialog repeats it in hexadecimal in
    // its message, so the code can be looked up.
    m_rig->nack = QByteArray(1, char(0x1c));
    m_rig->setRegister("Holding", QStringLiteral("17"), 1);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("The command was rejected... (NACK-0x1c)")));
    QVERIFY(ModbusTestSupport::child<QLabel>(dialog, "lbStatus")->text().startsWith(QStringLiteral("<font color='red'>")));
}

void TstMyModbusTestDialog::noAnswerIsATimeout()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    // Set only after ready(), and only for AskData: the clear has already gone through as SetData.
    m_rig->com.master->setCommandFault(AskData, FakeMaster::drop());
    // The unanswered read runs out of its retries on short ticks.
    m_rig->com.manager->setRetryTickMs(GiveUpTickMs);
    m_rig->setRegister("Holding", QStringLiteral("17"), 1);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("could not be read: it did not answer."), 5000));
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComIdle);
    // One press gives three transmissions in all before the manager gives up. The fake records the
    // frames it drops, which is what makes them countable.
    QCOMPARE(m_rig->requests(AskData, 2).size(), 3);
}

void TstMyModbusTestDialog::tcpSlaveCannotBeTested()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open(dlgTcp(), 9);
    // The configuration is cleared for a TCP slave as well; it is the register request that is
    // refused, before anything is sent.
    QVERIFY(m_rig->ready());
    QVERIFY(ModbusTestSupport::child<QRadioButton>(dialog, "radTcp")->isChecked());
    auto* tcp = qobject_cast<MyModbusComTcpWidget*>(dialog.getComWidget());
    QVERIFY(tcp);
    QCOMPARE(tcp->getHostIp(), QHostAddress("192.168.1.20"));
    QCOMPARE(tcp->getSlaveId(), quint8(9));
    m_rig->setRegister("Holding", QStringLiteral("17"), 1);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbRead"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("could not be read: the request could not be sent.")));
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComIdle);
    QVERIFY(m_rig->requests(AskData, 2).isEmpty());
}

void TstMyModbusTestDialog::linkOfTypeNoneBecomesTcp()
{
    QVERIFY(m_rig->start(false));
    // A default configuration names no link, and the slave 0x1207 does not fit in a byte. The
    // dialog falls back to TCP with the standard ModBus port 502 and keeps the low byte, 7, as the
    // slave.
    MyModbusTestDialog& dialog = m_rig->open(MyModbusComConfigItem(), 0x1207);
    QVERIFY(ModbusTestSupport::child<QRadioButton>(dialog, "radTcp")->isChecked());
    auto* tcp = qobject_cast<MyModbusComTcpWidget*>(dialog.getComWidget());
    QVERIFY(tcp);
    QCOMPARE(tcp->getHostPort(), 502);
    QCOMPARE(ModbusTestSupport::child<QLineEdit>(*tcp, "lineEditIp")->text(), QStringLiteral("0.0.0.0"));
    QCOMPARE(tcp->getSlaveId(), quint8(7));
}

void TstMyModbusTestDialog::closingRestoresTheConfiguration()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    QStringList shown;
    QString boxTitle;
    // Runs in place of the modal box and processes events until the dialog accepts the box itself,
    // which it does once the restore is confirmed. The box is watched through a QPointer because
    // it may be deleted during the wait; that counts as accepted.
    m_answers->setDriver(QStringLiteral("msgBoxResetModule"), [&](QObject* object) {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(object);
        boxTitle = box->windowTitle();
        shown << box->text();
        waitForTreatComPc([&] { return box.isNull() || box->result() == QDialog::Accepted; }, 3000);
        return box.isNull() ? int(QDialog::Accepted) : box->result();
    });
    // The click returns only when the whole closing sequence is over, the box included, so the
    // checks can follow without another wait.
    QTest::mouseClick(ModbusTestSupport::child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(m_answers->dialogsRun, QStringList({"msgBoxResetModule"}));
    QCOMPARE(boxTitle, QStringLiteral("Reset the module..."));
    QCOMPARE(shown, QStringList({"The ModBus interface is being reset to recover the original configuration."
                                 "<br>Please wait..."}));
    // Close ends the dialog as rejected even when the restore succeeded, so a caller can't read a
    // failure from this result.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    const QList<FakeMasterFrame> sets = m_rig->com.master->receivedFrames(SetData);
    QCOMPARE(sets.size(), 2);
    // The same frame as the clear, but with a last byte of 0: this asks the interface to take back
    // its original configuration.
    QCOMPARE(sets.last().data, QByteArray::fromHex("6107") + QByteArray("GUARD") + QByteArray(1, char(0)));
}

void TstMyModbusTestDialog::closingWhileDisconnectedSendsNothing()
{
    QVERIFY(m_rig->start(false));
    MyModbusTestDialog& dialog = m_rig->open();
    // The interface was never cleared, so there is nothing to restore: no reset box and no
    // warning. When the link is lost after a clear, closing does warn.
    dialog.reject();
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The interface never confirms the restore: the user is told and the dialog
// stays open; a later close that succeeds closes it.
void TstMyModbusTestDialog::closingWhenTheRestoreFails()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    m_answers->setDriver(QStringLiteral("msgBoxResetModule"), [&](QObject* object) {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(object);
        waitForTreatComPc([&] { return box.isNull() || box->result() == QDialog::Accepted; }, 10000);
        return int(QDialog::Accepted);
    });
    // Set after ready(), so the opening clear got its answer and only the restore is left without
    // one.
    m_rig->com.master->setCommandFault(SetData, FakeMaster::drop());
    // The unanswered restore runs out of its retries on short ticks.
    m_rig->com.manager->setRetryTickMs(GiveUpTickMs);
    // The answer must be waiting before the click, because the warning is asked while the click is
    // still being handled.
    m_answers->addAnswer(MyUserQuestion::Ok);
    QTest::mouseClick(ModbusTestSupport::child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Close),
                      Qt::LeftButton);
    const QString text = QStringLiteral("The original configuration could not be loaded into %1: it stays without "
                                        "its configuration. Close this window to try again, or send the "
                                        "configuration to the interface again.")
                             .arg(m_rig->module.getModuleNameWithAdr(false, false));
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text, text);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dlgStatus(dialog), text);

    // The fault goes and the ordinary tick returns, so the second restore has its normal time to
    // be answered. Left at the short tick, it could be given up early.
    m_rig->com.master->clearFaults();
    m_rig->com.manager->setRetryTickMs(RigTickMs);
    QTest::mouseClick(ModbusTestSupport::child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Close),
                      Qt::LeftButton);
    // Still the one question from the first try: a restore that succeeds closes the dialog without
    // asking.
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TstMyModbusTestDialog::lostLinkLeavesNoClearedInterfaceUntold_data()
{
    // The text selects the branch in the test by comparison, and a text that matches none of the
    // first two is treated as the loss before closing. Change a value here and in the test
    // together.
    QTest::addColumn<QString>("when");
    QTest::newRow("closed at the restore request") << "at restore";
    QTest::newRow("lost while the restore awaits its answer") << "awaiting restore";
    QTest::newRow("lost before the dialog closes") << "before close";
}

// The interface was cleared when the dialog opened. A link lost while the
// restore is under way closes the reset box and tells that the interface
// stays without its configuration; the dialog stays open, and a session that
// comes back clears nothing: the next close restores. A link lost before the
// close: closing tells the same, and sends nothing.
void TstMyModbusTestDialog::lostLinkLeavesNoClearedInterfaceUntold()
{
    QFETCH(QString, when);
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    FakeMaster* fake = m_rig->com.master.get();
    MyTreatComPc* manager = m_rig->com.manager.get();
    // Counts frames of eight bytes whose last byte is 1. The other SetData frames are taken as
    // restores, which holds because this case writes no registers.
    const auto clears = [&] {
        int count = 0;
        for (const FakeMasterFrame& frame : fake->receivedFrames(SetData))
            count += frame.data.size() == 8 && frame.data.at(7) == 1 ? 1 : 0;
        return count;
    };
    const auto restores = [&] { return fake->receivedFrames(SetData).size() - clears(); };
    QCOMPARE(clears(), 1);
    // Kept outside the driver so that the case can check, after the click, that the box is gone or
    // no longer shown.
    QPointer<QMessageBox> resetBox;
    m_answers->setDriver(QStringLiteral("msgBoxResetModule"), [&](QObject* object) {
        resetBox = qobject_cast<QMessageBox*>(object);
        waitForTreatComPc([&] { return resetBox.isNull() || resetBox->result() == QDialog::Accepted; },
                          TestMain::scaledMs(10000));
        // Left open, the user gives up waiting.
        return resetBox.isNull() || resetBox->result() == QDialog::Accepted ? int(QDialog::Accepted)
                                                                            : int(QDialog::Rejected);
    });
    QMetaObject::Connection cut;
    if (when == QLatin1String("at restore")) {
        // The fake closes the connection on the restore frame itself, so the link is lost at the
        // moment of the request.
        fake->setCommandFault(SetData, FakeMaster::close());
    } else if (when == QLatin1String("awaiting restore")) {
        fake->setCommandFault(SetData, FakeMaster::drop());
        // Drops the restore and then cuts the link, which puts the loss in the time of waiting for
        // the answer. The cut is queued so that the frame's handlers finish first. The connection
        // is kept in cut because it must be removed before the second restore, which it would
        // otherwise cut off too.
        cut = connect(fake, &FakeMaster::frameReceived, fake, [fake](FakeMasterFrame frame) {
            if (frame.command == SetData && frame.data.size() == 8 && frame.data.at(7) == 0)
                QMetaObject::invokeMethod(fake, &FakeMaster::closeAll, Qt::QueuedConnection);
        });
    } else {
        fake->closeAll();
        // The manager notices the loss only while events run. Without this wait the click could
        // find it still connected, and the case would test another path.
        QVERIFY(waitForTreatComPc([&] { return !manager->isConnected(); }, TestMain::scaledMs(10000)));
    }
    m_answers->addAnswer(MyUserQuestion::Ok);
    QTest::mouseClick(ModbusTestSupport::child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Close),
                      Qt::LeftButton);
    const QString name = m_rig->module.getModuleNameWithAdr(false, false);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
    // With the link already gone there is no point in trying: the dialog sends nothing, shows no
    // reset box, says that the configuration has to be sent again, and closes.
    if (when == QLatin1String("before close")) {
        QCOMPARE(m_answers->asked.first().text,
                 QStringLiteral("The original configuration could not be loaded into %1: Ambervault is not connected "
                                "to your installation. It stays without its configuration: send the configuration to "
                                "the interface again.")
                     .arg(name));
        QVERIFY(m_answers->dialogsRun.isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(restores(), 0);
        return;
    }
    const QString text = QStringLiteral("The original configuration could not be loaded into %1: it stays without "
                                        "its configuration. Close this window to try again, or send the "
                                        "configuration to the interface again.")
                             .arg(name);
    QCOMPARE(m_answers->asked.first().text, text);
    QCOMPARE(m_answers->dialogsRun, QStringList({"msgBoxResetModule"}));
    QVERIFY(resetBox.isNull() || !resetBox->isVisible());
    // The window stays open because it is the user's way to repeat the restore, as the message
    // says.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dlgStatus(dialog), text);
    QCOMPARE(restores(), 1);

    // The session comes back: nothing is cleared; the next close restores.
    disconnect(cut);
    // Must come before the session is opened again, or the next restore would meet the same fault.
    fake->clearFaults();
    QVERIFY(manager->joinUrl());
    QVERIFY(waitForTreatComPc([&] { return manager->getSessionState() == MyZvFtdi::SessionOpened; },
                              TestMain::scaledMs(10000)));
    runForTreatComPc(50);
    // The interface is still in its cleared state. The dialog keeps to ComNotReady with the data
    // group disabled, although the link is up, and leaves only closing open to the user.
    QCOMPARE(clears(), 1);
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComNotReady);
    QVERIFY(!ModbusTestSupport::child<QGroupBox>(dialog, "grpData")->isEnabled());
    QTest::mouseClick(ModbusTestSupport::child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Close),
                      Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY(!dialog.isVisible());
    // The one that was lost and the one that succeeded.
    QCOMPARE(restores(), 2);
    QCOMPARE(clears(), 1);
}

// A write whose request exceeds the connection's frame length is not sent.
void TstMyModbusTestDialog::requestLongerThanTheConnectionTakes()
{
    QVERIFY(m_rig->start());
    MyModbusTestDialog& dialog = m_rig->open();
    QVERIFY(m_rig->ready());
    // Lowered only after ready(). The limit is one byte less than the request with 20 records
    // needs: 11 + 6 * 20 = 131.
    m_rig->com.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(130);
    ModbusTestSupport::child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    // The write page starts in the 16-bit mode. The number of records follows the item count, not
    // the single value typed, which is how one field can produce a long request.
    ModbusTestSupport::child<QLineEdit>(dialog, "le16bits")->setText(QStringLiteral("5"));
    // 11 bytes, then 6 for each of 20 records.
    m_rig->setRegister("Holding", QStringLiteral("17"), 20);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbWrite"), Qt::LeftButton);
    QVERIFY2(m_rig->waitStatus(QStringLiteral("The request is too long for the connection (131 bytes, at most 130). "
                                              "Please, ask for fewer items.")),
             qPrintable(dlgStatus(dialog)));
    QCOMPARE(dialog.getState(), MyModbusTestDialog::ComIdle);
    // One record fewer fits.
    m_rig->setRegister("Holding", QStringLiteral("17"), 19);
    // Set only now: the refused request never reached the fake and needed no reply. The 19 records
    // that follow make 11 + 6 * 19 = 125 bytes, below the limit.
    m_rig->writeReply = dlgReplyHeader(5, 1) + replyRecord(1, 17, 5);
    QTest::mouseClick(ModbusTestSupport::child<QPushButton>(dialog, "pbWrite"), Qt::LeftButton);
    QVERIFY(m_rig->waitStatus(QStringLiteral("Data written to H0017...")));
    // Only the second press arrived. The refused request was not sent in part or shortened to fit.
    QCOMPARE(m_rig->requests(SetData, 2).size(), 1);
    QCOMPARE(m_rig->requests(SetData, 2).first().data.size(), 125);
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header. Without that include its meta-object code would be missing and the test
// would not link.
AMBERVAULT_TEST_WIDGETS(TstMyModbusTestDialog)
#include "tst_mymodbustestdialog.moc"

/*
 * Drives the dialog through its own widgets and checks what it shows, what it stores in the
 * project and which frames reach a scripted fake master. init() builds a fresh rig, project and
 * master for a test, and makeDialog() shows the dialog on them without a connection. Connected
 * tests go through openMaster(), which fills m_request and scripts the default replies, and mostly
 * through openAndRead(), which also waits for the first read sequence to end. Scripts have to be
 * in place before the dialog opens, because it starts reading at once. Message boxes and
 * sub-dialogs are answered by m_answers, whose answers must be queued before the click that raises
 * the question.
 */
#include "app/master/xjerv02form.h"

#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/myipstatuswidget.h"

#include "support/fakemaster.h"
#include "support/testobxedgeproject.h"
#include "support/testobxproject.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace tstxjerv02form {

// Command byte shared by the network and account exchanges. Frames of this command are told apart
// by the first byte of their data, so the tests look for that byte: 2 for the MAC, 30 and 31 for
// accounts, 38 and 39 for the configuration.
constexpr quint8 Coeth = MyFrameDecEnum::COETH;
// Retry tick for the cases that wait for the dialog to give up on a step (its
// watch runs for a number of ticks): the end comes within the test's wait.
// Every other case runs on the rig's AnsweredTickMs, so that a reply slowed by
// a loaded machine (or the sanitizers) is never asked twice nor given up on.
constexpr int XjGiveUpTickMs = 10;
// Compared as a whole string with the field's style sheet, so a change of colour, or even of
// spacing, in the dialog has to be repeated here.
const QString InvalidMark = QStringLiteral("QLineEdit {background-color:#FFA07A;}");

// Finds a widget by object name at any depth below the dialog. The type counts too: a right name
// on another widget class gives null as well. The warning puts the name in the test output, which
// is the quickest hint when a widget has been renamed in the form.
template <typename T> T* xjChild(QObject& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// Goes by the object names of the pages, in tab order, so translated titles do not matter. A page
// taken out of the tab widget is missing from the list even if its widget still exists, which
// findChild() alone would not tell.
QStringList xjPageNames(QDialog& dialog)
{
    QStringList names;
    auto* tabs = xjChild<QTabWidget>(dialog, "tabWidget");
    for (int i = 0; i < tabs->count(); ++i)
        names.append(tabs->widget(i)->objectName());
    return names;
}

// Clicks the real button instead of calling accept(), so the checks and questions behind OK run as
// they do for a user.
void xjClickOk(QDialog& dialog)
{
    QTest::mouseClick(xjChild<QDialogButtonBox>(dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// Types text into a field the way a user does, then leaves it.
void xjType(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // With the old text selected, the first key replaces it. An empty text types no key and leaves
    // the field as it was, so a test that wants an empty field calls clear() instead.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Typing neither presses Return nor moves the focus, so the field would not emit this by
    // itself. The checks that run when a field is left hang on it.
    emit edit->editingFinished();
}

// Makes an account without a password. A test that needs one sets it itself through
// setHashedPassword().
MyAceItem xjAccount(const char* name, MyAceItem::Permission permission, quint32 services)
{
    MyAceItem account;
    account.setUserName(QLatin1String(name));
    account.setPermission(permission);
    account.setService(services);
    return account;
}

// The master's answer to the network configuration request.
QByteArray xjEthCfgReply(const MyEthCfg& device)
{
    // The reply opens with the byte 40, and the configuration follows. The request it answers is
    // the single byte 38, which the scripts write in hex as "26"; 40 is 28 in hex, not to be mixed
    // up with the account request 28, which is hex 1c.
    QByteArray reply(1, char(40));
    // Append keeps the leading byte. With plain WriteOnly the stream would start at position 0 and
    // write over it.
    QDataStream out(&reply, QIODevice::Append);
    // A fixed stream version keeps the byte layout the same whichever Qt the tests are built with.
    out.setVersion(QDataStream::Qt_5_15);
    out << device;
    return reply;
}

// The editable field showing name, as far as the field's length allows.
QLineEdit* xjNameField(QDialog& dialog, const QString& name)
{
    // A line edit cuts a text longer than its maxLength, so the name is cut the same way before
    // comparing: with a limit of 20, "Dimmer of the long corridor" is looked for as "Dimmer of the
    // long c". An empty name is refused, as it would match the first empty field. Among several
    // matches the first one found is returned.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly() && !name.isEmpty() && edit->text() == name.left(edit->maxLength()))
            return edit;
    }
    return nullptr;
}

} // namespace tstxjerv02form

using namespace tstxjerv02form;

// Qt Test runs the private slots as tests, in the order declared, and pairs a slot with its _data
// slot by name. init() and cleanup() run around each data row, so no row sees the state of
// another. The helpers stay outside the slots section, or Qt Test would take those without
// arguments for tests.
class TstXjerv02Form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedWithoutModuleOrTaskManager_data();
    void refusedWithoutModuleOrTaskManager();
    void opensDisconnected();
    void servicesRow_data();
    void servicesRow();
    void cloudBox_data();
    void cloudBox();
    void ipFieldMarks_data();
    void ipFieldMarks();
    void leavingIpFillsDefaultNetmask();
    void gatewayFollowsSubnet();
    void okWritesModelWhenDisconnected();
    void okRefusedByMarkedFieldWritesNothing();
    void okCloudQuestionNoKeepsOpen();
    void readSequenceFillsLiveState();
    void okMismatchSendsConfigurationAndRestart();
    void applyNowSendsTheFields();
    void dhcpServerLocksTheIpGroup();
    void deviceCheckAtTheEndOfARead();
    void addAccountSendsIt();
    void onlyAdminIsNotRemoved();
    void removalSendsTheNameAlone();
    void passwordOutsideLatin1Refused();
    void shortReplyEndsTheSequence();
    void cardLogCountBeyondTheReply();
    void cardLogEntryInUnknownZoneShown();
    void repeatedAccountPageEndsTheReading();
    void cutAccountPageKeepsTheList_data();
    void cutAccountPageKeepsTheList();
    void cardLogRepliesStayOutOfTheLogs_data();
    void cardLogRepliesStayOutOfTheLogs();
    void okFailedDeviceCheckKeepsDialog_data();
    void okFailedDeviceCheckKeepsDialog();
    void cardPushAddsLogAndToken();
    void cardBusShown_data();
    void cardBusShown();
    void cardIdShownReadable_data();
    void cardIdShownReadable();
    void tokenChangeMarksProjectModified_data();
    void tokenChangeMarksProjectModified();
    void okOnGeneratedMasterStoresOnlyTheName_data();
    void okOnGeneratedMasterStoresOnlyTheName();
    void okKeepsWhatTheFieldsCannotShow_data();
    void okKeepsWhatTheFieldsCannotShow();
    void okUnsetAddressesMatchTheMastersZeros();

private:
    // The default version, 30.1, is the one openMaster() makes the fake master report, so the
    // project and the device agree unless a test asks for something else.
    MyBaseJervNgModule* addMaster(QBaseModuleDefs::ModuleType type = QBaseModuleDefs::XJERV02,
                                  const QVersionNumber& version = QVersionNumber(30, 1));
    // Joins the fake master on the rig's tick for answered exchanges, unless told another.
    bool openMaster(int tickMs = TestTreatComPcRig::AnsweredTickMs);
    void scriptReadAnswers();
    void setStaticIp(const char* ip, const char* netmask);
    void answer(quint8 command, const char* prefix, quint8 replyCommand, const QByteArray& data);
    std::unique_ptr<xjerv02form> makeDialog(QBaseIo* io = nullptr);
    // Opens connected and waits for the first read sequence to end.
    std::unique_ptr<xjerv02form> openAndRead(const std::function<void()>& scripts = {});
    // An administrator with Ambervault and a viewer, on two account pages.
    void scriptTwoAccounts();
    // Opens and reads with those two accounts on the master.
    std::unique_ptr<xjerv02form> openWithTwoAccounts();
    // The data of the last COETH frame received whose first byte is first.
    QByteArray lastEth(quint8 first) const;

    // Holds the fake master, the task manager and the project. A dialog keeps raw pointers to the
    // last two, so it has to be destroyed before the rig: the tests hold it in a local variable,
    // which is gone when cleanup() runs.
    std::unique_ptr<TestTreatComPcRig> m_rig;
    // Stands in for the user: it gives the queued answers, drives the sub-dialogs by object name
    // and records the questions in asked, which the tests count and read.
    std::unique_ptr<TestUserQuestion> m_answers;
    // Belongs to the project in m_rig, which is why cleanup() sets it to null along with the rig.
    MyBaseJervNgModule* m_master = nullptr;
    // The request, as sent by the PC to the master, from which the scripted replies are built.
    // openMaster() fills it in, so answer() must not be used before openMaster() has succeeded.
    FakeMasterFrame m_request;
};

void TstXjerv02Form::initTestCase()
{
    // Registration lasts for the whole process, so doing it once ahead of the tests is enough. The
    // status tests put a card into a QVariant, which needs its type known.
    TestTreatComPcRig::registerTypes();
    MyStatusData::registerMetaType();
    MyCardAccessItem::registerMetaType();
}

void TstXjerv02Form::init()
{
    // Installed ahead of the rig and removed after it in cleanup(), so a question raised while the
    // rig is built or torn down still finds its answerer.
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTreatComPcRig>();
    QVERIFY(m_rig->create());
    // An unanswered cloud setting makes OK ask a question. Allowing the cloud here keeps that
    // question out of the tests that count what was asked; those about the question set -1
    // themselves.
    m_rig->project->getParamGlobal().setCloudAllowed(1);
    m_master = addMaster();
    QVERIFY(m_master);
    // Building the project is not part of what is tested. Starting from an unmodified project lets
    // isModified() report what the dialog did.
    m_rig->project->setModified(false);
}

void TstXjerv02Form::cleanup()
{
    // The rig goes first and the answers after it, the reverse of init(). m_master points into the
    // project just destroyed, so it is cleared too.
    m_rig.reset();
    m_answers.reset();
    m_master = nullptr;
}

MyBaseJervNgModule* TstXjerv02Form::addMaster(QBaseModuleDefs::ModuleType type, const QVersionNumber& version)
{
    // Static, so the serial keeps rising over the whole run: the first master gets 0x201, the next
    // 0x202. The extra module in servicesRow() uses 0x777, which leaves 1398 serials before the
    // two could meet.
    static quint32 serial = 0x200;
    // A module that was not created, or is of a class other than the network masters, comes out as
    // null. init() checks for that.
    return dynamic_cast<MyBaseJervNgModule*>(m_rig->project->CreateModuleItem(type, ++serial, version));
}

// The order matters. The fake master gets its address and version before the connection opens,
// m_request is filled from the open manager, and the replies are scripted last because they are
// built from m_request. On failure nothing is scripted and the caller has to stop.
bool TstXjerv02Form::openMaster(int tickMs)
{
    m_rig->master->setAbsoluteAddress(m_master->getAbsoluteAdr());
    m_rig->master->setVersionText("30.1");
    if (!m_rig->open(tickMs))
        return false;
    m_request.addressFormat = 0x18;
    m_request.rxType = 3;
    // Receiver and sender are seen from the request: the master receives it and the PC sends it.
    // moduleReplyTo() takes the request and works out the reply from it.
    m_request.rxAddr = m_master->getAbsoluteAdr();
    m_request.txType = quint8(m_rig->manager->getPcComType());
    scriptReadAnswers();
    return true;
}

// The prefix is hex text for the first data bytes of the request, so "26" stands for the one byte
// 38 and "1c02" for two bytes. Tests call this again with a prefix already scripted to change the
// reply, and count on the later one being used.
void TstXjerv02Form::answer(quint8 command, const char* prefix, quint8 replyCommand, const QByteArray& data)
{
    m_rig->master->setScriptFor(command, QByteArray::fromHex(prefix),
                                {FakeMaster::moduleReplyTo(m_request, replyCommand, data).toWire()});
}

void TstXjerv02Form::scriptReadAnswers()
{
    // These answers are the defaults for a plain network master. A test that needs another reply
    // scripts it afterwards, which is why openAndRead() runs its scripts after this.
    for (const auto& entry : FakeMaster::networkMasterAnswers())
        m_rig->master->setScriptFor(Coeth, entry.first,
                                    {FakeMaster::moduleReplyTo(m_request, Coeth, entry.second).toWire()});
    answer(MyFrameDecEnum::COETHSTAT, "", MyFrameDecEnum::COETHSTAT, QByteArray::fromHex("01"));
    const quint8 type = quint8(m_master->getModuleType());
    QByteArray sessions;
    QDataStream out(&sessions, QIODevice::WriteOnly);
    // The stream writes big-endian numbers behind two single bytes, 18 bytes in all. The last two
    // numbers, 10 and 3, are what readSequenceFillsLiveState() sees as "3/10 sessions used". The
    // card log scripted below is nine bytes: five of header and a 32-bit count of zero.
    out << qint8(type) << qint8(7) << quint32(1) << quint32(6) << quint32(10) << quint32(3);
    answer(MyFrameDecEnum::COASKDATA, "5206", MyFrameDecEnum::CODATA, sessions);
    // An empty card log: the list's count alone.
    answer(MyFrameDecEnum::COASKDATA, "5204", MyFrameDecEnum::CODATA, QByteArray::fromHex("520528000000000000"));
}

// Works on copies taken out of the master and writes them back, as the getters hand out values
// here. It has to run before the dialog is made, so that the fields open on this address.
void TstXjerv02Form::setStaticIp(const char* ip, const char* netmask)
{
    MyParamXupok param = m_master->getXupokParam();
    MyEthCfg cfg = param.getEthCfg();
    // With DHCP on, the address fields are disabled and the tests could not type into them.
    cfg.setDhcpEnabled(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QLatin1String(ip)));
    entry.setNetmask(QHostAddress(QLatin1String(netmask)));
    cfg.setIpAddress(entry);
    param.setEthCfg(cfg);
    m_master->setXupokParam(param);
}

// Shown without exec(), so the test goes on running and can click, wait and then read result().
// Without an I/O the dialog is opened for the master itself;
// okOnGeneratedMasterStoresOnlyTheName() passes one to open it from that I/O.
std::unique_ptr<xjerv02form> TstXjerv02Form::makeDialog(QBaseIo* io)
{
    auto dialog = std::make_unique<xjerv02form>(nullptr, m_master, m_rig->manager.get(), m_rig->project.get(), io);
    dialog->show();
    return dialog;
}

// Connects, lets the caller change the replies, opens the dialog and waits for the first read to
// end. It returns null when the connection fails or the read does not end within five seconds, so
// the callers check the pointer before using it.
std::unique_ptr<xjerv02form> TstXjerv02Form::openAndRead(const std::function<void()>& scripts)
{
    if (!openMaster())
        return nullptr;
    // Between connecting and opening is the one place for this: earlier, m_request is not filled
    // in and the defaults would replace the script; later, the dialog has already begun to ask.
    if (scripts)
        scripts();
    auto dialog = makeDialog();
    xjerv02form* shown = dialog.get();
    // The first read has asked its last status kind and ended.
    FakeMaster* master = m_rig->master.get();
    // A step of 0 holds before the read begins as well as after it ends. Seeing the request for
    // the last status kind, the single byte 104, tells the two apart.
    const auto lastAsked = [master] {
        for (const FakeMasterFrame& frame : master->receivedFrames(MyFrameDecEnum::COREADSTATE)) {
            if (frame.data == QByteArray(1, char(104)))
                return true;
        }
        return false;
    };
    if (!waitForTreatComPc([shown, lastAsked] { return lastAsked() && shown->currentStep() == 0; }, 5000))
        return nullptr;
    // From here on the received frames are those the test itself caused, so a test can check that
    // something was sent, or that nothing was.
    m_rig->master->clearReceived();
    return dialog;
}

void TstXjerv02Form::refusedWithoutModuleOrTaskManager_data()
{
    QTest::addColumn<bool>("withModule");
    QTest::addColumn<QString>("warning");
    // Each row leaves out one of the two objects and supplies the other, so the warning names the
    // one that was missed.
    QTest::newRow("no master") << false << "No module provided, abort opening";
    QTest::newRow("no task manager") << true << "No MyTreatComPc provided, abort opening";
}

void TstXjerv02Form::refusedWithoutModuleOrTaskManager()
{
    QFETCH(bool, withModule);
    QFETCH(QString, warning);
    // Besides hiding the line, this makes the test fail if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData());
    xjerv02form dialog(nullptr, withModule ? m_master : nullptr, withModule ? nullptr : m_rig->manager.get(),
                       m_rig->project.get(), nullptr);
    dialog.show();
    // Waited for, since the dialog may close itself through the event loop after show() has
    // returned.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!m_rig->project->isModified());
}

// openMaster() is not called, so the dialog opens on a manager without a connection: the network
// data comes from the project, and the pages that need the master are shown but disabled.
void TstXjerv02Form::opensDisconnected()
{
    auto dialog = makeDialog();
    QCOMPARE(dialog->windowTitle(), m_master->getModuleName());
    auto* error = xjChild<QLabel>(*dialog, "lbConnectError");
    QVERIFY(error->isVisible());
    QVERIFY(error->text().contains(QStringLiteral("Ambervault is not connected to your installation.")));
    QVERIFY(!xjChild<QWidget>(*dialog, "scrollAreaPasswords")->isEnabled());
    QCOMPARE(xjChild<QWidget>(*dialog, "tabPasswords")->toolTip(), QStringLiteral("Not connected"));
    // Five dashes separate the six bytes of a MAC address, so this checks the shape without
    // depending on the value.
    QCOMPARE(xjChild<QLabel>(*dialog, "lbMacValue")->text().count(QLatin1Char('-')), 5);
    QVERIFY(!xjChild<QGroupBox>(*dialog, "groupBox_3")->isVisible());
    const QStringList pages = xjPageNames(*dialog);
    QCOMPARE(pages.first(), QStringLiteral("tabStatus"));
    QVERIFY(pages.contains(QStringLiteral("tabIP")));
    QVERIFY(pages.contains(QStringLiteral("tabPasswords")));
    QVERIFY(pages.contains(QStringLiteral("tabVoiceAssist")));
    QVERIFY(!pages.contains(QStringLiteral("tabDebug")));
    // The relay, input and 0-10 V pages depend on what the master has, so the expectation is
    // computed from the module instead of being written down for one type.
    QCOMPARE(pages.contains(QStringLiteral("tabRelays")), m_master->getNumberOfIo(QBaseIoDefs::TypeTorIo) > 0);
    QCOMPARE(pages.contains(QStringLiteral("tabInputs")), m_master->getNumberOfIo(QBaseIoDefs::TypeInputIo) > 0);
    QCOMPARE(pages.contains(QStringLiteral("tab10v")), m_master->getNumberOfIo(QBaseIoDefs::TypeOut10VIo) > 0);
    // The timer runs the refresh every ten seconds.
    QVERIFY(dialog->refreshTimer().isActive());
    QCOMPARE(dialog->refreshTimer().interval(), 10000);
    // Disconnected, a tick ends the read at once.
    dialog->cb_refreshStatusTimer_timeout();
    // The tick has queued a task but the event loop has not run yet, so the task can still be
    // counted. The wait below lets it run: with no connection it ends without leaving a step
    // behind.
    QCOMPARE(dialog->pendingTasks().size(), 1);
    QTRY_VERIFY(dialog->pendingTasks().isEmpty() && dialog->currentStep() == 0);
}

void TstXjerv02Form::servicesRow_data()
{
    QTest::addColumn<int>("extraType");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("plainWire");
    QTest::addColumn<bool>("plainWireEnabled");
    QTest::addColumn<QString>("tip");
    // The stored options are the same 36 in the three rows. Whether the box is ticked and enabled
    // therefore depends on the other modules in the project alone: a second master or a network
    // module turns the service off and changes the tooltip.
    QTest::newRow("single master") << 0 << 36 << true << true
                                   << "If checked, you will be able to control your installation with Home Assistant or "
                                      "any other third-party compatible application that uses PlainWire.";
    QTest::newRow("two masters") << int(QBaseModuleDefs::XJERV04) << 36 << false << false
                                 << "The PlainWire service is not available because the application contains several "
                                    "Masters. A XUPOK02 is required to use the PlainWire service.";
    QTest::newRow("network master") << int(QBaseModuleDefs::XUPOK02) << 36 << false << false
                                    << "The PlainWire service is not available because the application contains a XUPOK02";
}

void TstXjerv02Form::servicesRow()
{
    QFETCH(int, extraType);
    QFETCH(int, options);
    // An extraType of 0 adds nothing. The extra module must exist before the dialog is made, as
    // the row is set up from the modules found at opening.
    if (extraType != 0)
        QVERIFY(m_rig->project->CreateModuleItem(QBaseModuleDefs::ModuleType(extraType), 0x777, QVersionNumber(30)));
    MyParamXupok param = m_master->getXupokParam();
    param.setServiceOptions(MyParamXupok::ServiceOptions(options));
    m_master->setXupokParam(param);
    auto dialog = makeDialog();
    auto* plainWire = xjChild<QCheckBox>(*dialog, "cbAku02Wss");
    QTEST(plainWire->isChecked(), "plainWire");
    QTEST(plainWire->isEnabled(), "plainWireEnabled");
    QTEST(plainWire->toolTip(), "tip");
    // The Ambervault service is ticked and locked in all three rows, so a user cannot turn it off
    // here, whatever the state of the PlainWire box.
    auto* ambervault = xjChild<QCheckBox>(*dialog, "cbAku03Wss");
    QVERIFY(ambervault->isChecked());
    QVERIFY(!ambervault->isEnabled());
    QVERIFY(!xjChild<QCheckBox>(*dialog, "cbAku02WssUpnp")->isChecked());
    QVERIFY(xjChild<QCheckBox>(*dialog, "cbAku03WssUpnp")->isChecked());
    // The box is hidden but keeps its tick, read just above. A stored option can so live on in a
    // box the user does not see.
    QVERIFY(!xjChild<QCheckBox>(*dialog, "cbAku03WssUpnp")->isVisible());
}

void TstXjerv02Form::cloudBox_data()
{
    QTest::addColumn<int>("allowed");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    // The stored number maps to the three states of the box: 1 is ticked, 0 is empty and -1, no
    // answer yet, is partly ticked.
    QTest::newRow("allowed") << 1 << int(Qt::Checked) << "The use of the Zorvanis cloud is enabled";
    QTest::newRow("refused") << 0 << int(Qt::Unchecked) << "The use of the Zorvanis cloud is disabled";
    QTest::newRow("not answered") << -1 << int(Qt::PartiallyChecked)
                                  << "<font color=red>The use of the Zorvanis cloud is not configured</font>";
}

void TstXjerv02Form::cloudBox()
{
    QFETCH(int, allowed);
    m_rig->project->getParamGlobal().setCloudAllowed(qint8(allowed));
    auto dialog = makeDialog();
    auto* box = xjChild<QCheckBox>(*dialog, "cbCloud");
    QTEST(int(box->checkState()), "state");
    QTEST(xjChild<QLabel>(*dialog, "lbCloud")->text(), "text");
    // The box has a style sheet of its own for -1, and none once there is an answer, yes or no.
    QCOMPARE(box->styleSheet().isEmpty(), allowed != -1);
}

void TstXjerv02Form::ipFieldMarks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("network address") << "lineEditIP" << "192.168.1.0" << true;
    QTest::newRow("broadcast") << "lineEditIP" << "192.168.1.255" << true;
    QTest::newRow("zero first byte") << "lineEditIP" << "0.1.2.3" << true;
    QTest::newRow("first byte 255") << "lineEditIP" << "255.1.1.1" << true;
    QTest::newRow("1.0.0.1") << "lineEditIP" << "1.0.0.1" << false;
    QTest::newRow("multicast host") << "lineEditIP" << "224.0.0.1" << false;
    QTest::newRow("mask zero") << "lineEditNetmask" << "0.0.0.0" << true;
    QTest::newRow("mask all ones") << "lineEditNetmask" << "255.255.255.255" << true;
    QTest::newRow("mask with a hole") << "lineEditNetmask" << "255.0.255.0" << true;
    QTest::newRow("mask /31") << "lineEditNetmask" << "255.255.255.254" << false;
    QTest::newRow("mask /1") << "lineEditNetmask" << "128.0.0.0" << false;
}

void TstXjerv02Form::ipFieldMarks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, invalid);
    // The dialog opens on a valid fixed address, so a mark found afterwards comes from the text
    // typed, and the field is enabled because DHCP is off.
    setStaticIp("10.1.2.3", "255.0.0.0");
    auto dialog = makeDialog();
    auto* edit = xjChild<QLineEdit>(*dialog, field.toLatin1().constData());
    QVERIFY(edit->isEnabled());
    xjType(edit, text);
    // Compares two yes/no values, so a row expecting no mark fails on a mark just as the others
    // fail without one.
    QCOMPARE(edit->styleSheet() == InvalidMark, invalid);
    // A marked field also blocks Apply, so an address the dialog refuses cannot be sent to the
    // master.
    if (invalid)
        QVERIFY(!xjChild<QPushButton>(*dialog, "pbApplyIp")->isEnabled());
}

void TstXjerv02Form::leavingIpFillsDefaultNetmask()
{
    auto dialog = makeDialog();
    auto* dhcp = xjChild<QCheckBox>(*dialog, "cbUseDHCP");
    dhcp->setChecked(false);
    // Both "Manual" boxes follow DHCP off.
    QVERIFY(xjChild<QCheckBox>(*dialog, "cbManualGw")->isChecked());
    auto* netmask = xjChild<QLineEdit>(*dialog, "lineEditNetmask");
    // The default is filled into an empty netmask, so whatever the project held is removed first.
    netmask->clear();
    xjType(xjChild<QLineEdit>(*dialog, "lineEditIP"), QStringLiteral("172.16.0.5"));
    // The default follows the old address classes: a first byte from 128 to 191, here 172, gives
    // 255.255.0.0. The address and the derived mask then go together into the working copy, which
    // is checked below.
    QCOMPARE(netmask->text(), QStringLiteral("255.255.0.0"));
    const QNetworkAddressEntry entry = dialog->workingCopy().getEthCfg().getIpAddress();
    QCOMPARE(entry.ip(), QHostAddress(QStringLiteral("172.16.0.5")));
    QCOMPARE(entry.netmask(), QHostAddress(QStringLiteral("255.255.0.0")));
    // DHCP on releases both addresses.
    dhcp->setChecked(true);
    QVERIFY(!xjChild<QCheckBox>(*dialog, "cbManualGw")->isChecked());
    // DHCP takes over the addresses, so the fields are locked and a mark would have no meaning.
    // Both are checked after the box is ticked again.
    QVERIFY(!xjChild<QLineEdit>(*dialog, "lineEditIP")->isEnabled());
    QVERIFY(xjChild<QLineEdit>(*dialog, "lineEditIP")->styleSheet().isEmpty());
}

void TstXjerv02Form::gatewayFollowsSubnet()
{
    auto dialog = makeDialog();
    xjChild<QCheckBox>(*dialog, "cbUseDHCP")->setChecked(false);
    xjType(xjChild<QLineEdit>(*dialog, "lineEditIP"), QStringLiteral("192.168.1.10"));
    xjType(xjChild<QLineEdit>(*dialog, "lineEditNetmask"), QStringLiteral("255.255.255.0"));
    auto* gateway = xjChild<QLineEdit>(*dialog, "lineEditGateway");
    xjType(gateway, QStringLiteral("192.168.2.1"));
    QCOMPARE(gateway->styleSheet(), InvalidMark);
    QVERIFY(!dialog->checkGwIp());
    // This one is inside the network but is the master's own address, which cannot be its gateway
    // either.
    xjType(gateway, QStringLiteral("192.168.1.10"));
    QCOMPARE(gateway->styleSheet(), InvalidMark);
    xjType(gateway, QStringLiteral("192.168.2.1"));
    // A wider netmask takes the gateway in.
    xjType(xjChild<QLineEdit>(*dialog, "lineEditNetmask"), QStringLiteral("255.255.0.0"));
    QVERIFY(gateway->styleSheet().isEmpty());
    QVERIFY(dialog->checkGwIp());
    QCOMPARE(dialog->workingCopy().getEthCfg().getGateway(), QHostAddress(QStringLiteral("192.168.2.1")));
}

void TstXjerv02Form::okWritesModelWhenDisconnected()
{
    // Starting from no answer makes the click on the box show: with the value from init() the box
    // would be ticked already.
    m_rig->project->getParamGlobal().setCloudAllowed(-1);
    auto dialog = makeDialog();
    auto* cloud = xjChild<QCheckBox>(*dialog, "cbCloud");
    // A check box reacts on its indicator and label, not on its whole width. Five pixels from the
    // left hits the indicator however wide the box is laid out.
    QTest::mouseClick(cloud, Qt::LeftButton, Qt::NoModifier, QPoint(5, cloud->height() / 2));
    QCOMPARE(cloud->checkState(), Qt::Checked);
    auto* name = dialog->findChild<QLineEdit*>();
    QVERIFY(name);
    xjChild<QCheckBox>(*dialog, "cbAku02Wss")->setChecked(true);
    auto* access = xjChild<QLineEdit>(*dialog, "lineEditO1");
    // setText() does not emit editingFinished(), so this also shows that OK takes a name from a
    // field the user has not left.
    access->setText(QStringLiteral("Porch light"));
    xjClickOk(*dialog);
    QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_rig->project->getParamGlobalConst().getCloudAllowed(), qint8(1));
    const MyParamXupok::ServiceOptions options = m_master->getXupokParam().getServiceOptions();
    QVERIFY(options.testFlag(MyParamXupok::ServicePlainWireWss));
    QVERIFY(options.testFlag(MyParamXupok::ServiceConfigWss));
    // The field O1 names the first LED output. The check is skipped for a master without one.
    if (QBaseIo* led = m_master->getIo(QBaseIoDefs::TypeLedIo, 0))
        QCOMPARE(led->getIoName(), QStringLiteral("Porch light"));
    // The cloud has been answered by the click and there is no master to compare with, so OK has
    // nothing to ask.
    QVERIFY(m_answers->asked.isEmpty());
}

void TstXjerv02Form::okRefusedByMarkedFieldWritesNothing()
{
    const QString name = m_master->getModuleName();
    setStaticIp("10.1.2.3", "255.0.0.0");
    auto dialog = makeDialog();
    // Starts on the first page, so finding the IP page in front afterwards is the work of OK,
    // which leads the user to the refused field.
    xjChild<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(0);
    // A valid change on another page goes with the refused one. The master must keep its old name:
    // the fields are checked before anything is written, so a refused OK leaves no half-stored
    // settings.
    xjChild<QWidget>(*dialog, "gbModuleInfo")->findChild<QLineEdit*>()->setText(QStringLiteral("Renamed"));
    xjType(xjChild<QLineEdit>(*dialog, "lineEditNetmask"), QStringLiteral("255.0.255.0"));
    xjClickOk(*dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(xjChild<QTabWidget>(*dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabIP"));
    QCOMPARE(dialog->focusWidget(), xjChild<QWidget>(*dialog, "lineEditNetmask"));
    QCOMPARE(m_master->getModuleName(), name);
    QVERIFY(m_rig->master->receivedFrames().isEmpty());
}

void TstXjerv02Form::okCloudQuestionNoKeepsOpen()
{
    m_rig->project->getParamGlobal().setCloudAllowed(-1);
    // The question is asked inside the click, so its answer must be waiting in the queue
    // beforehand.
    m_answers->addAnswer(MyUserQuestion::No);
    auto dialog = makeDialog();
    xjClickOk(*dialog);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Question"));
    QVERIFY(m_answers->asked.first().text.startsWith(QStringLiteral("You do not explicitly setup Zorvanis cloud !")));
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_rig->project->getParamGlobalConst().getCloudAllowed(), qint8(-1));
    // Yes the second time keeps the answer open for later.
    m_answers->addAnswer(MyUserQuestion::Yes);
    xjClickOk(*dialog);
    QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
    // Yes here means go on without deciding, not allow the cloud: the value stays -1. Read as an
    // unsigned byte that is 255, the form in which it is compared.
    QCOMPARE(quint8(m_rig->project->getParamGlobalConst().getCloudAllowed()), quint8(255));
}

void TstXjerv02Form::readSequenceFillsLiveState()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    MyIpStatusWidget* status = dialog->ipStatusWidget();
    // The addresses are the ones in the default answers, so they show that the replies were taken
    // in and reached the status widget.
    QCOMPARE(status->getIpv4Address(), QHostAddress(QStringLiteral("192.168.1.10")));
    QCOMPARE(status->getNetmaskIpAddress(), QHostAddress(QStringLiteral("255.255.255.0")));
    QCOMPARE(status->getGatewayIpAddress(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(status->getDnsIpAddress(), QHostAddress(QStringLiteral("192.168.1.2")));
    QCOMPARE(status->getMacAddress(), QByteArray::fromHex("a1b2c3d4e5f6"));
    QCOMPARE(status->getDhcp(), 0);
    // The read also updates the master object in the project, not just the widgets.
    QCOMPARE(m_master->getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(xjChild<QLabel>(*dialog, "lbStatCfgAku2WssPort_State")->text(), QStringLiteral("  (port 8755)"));
    QVERIFY(!xjChild<QLabel>(*dialog, "lbStatCfgAku3WssPort_State")->isVisible());
    auto* sessions = xjChild<QLabel>(*dialog, "lbStatSessions");
    QCOMPARE(sessions->text(), QStringLiteral("3/10 sessions used"));
    QVERIFY(sessions->isVisible());
    QCOMPARE(xjChild<QLabel>(*dialog, "lbUpnpIgdIpData")->text(), QStringLiteral("192.168.1.1"));
    QVERIFY(xjChild<QLabel>(*dialog, "lbUpnpWanIpData")->text().isEmpty());
    QVERIFY(xjChild<QWidget>(*dialog, "grpCfgIp")->isEnabled());
    QVERIFY(xjChild<QWidget>(*dialog, "scrollAreaPasswords")->isEnabled());
    // The next tick reads again; two Apply presses meanwhile queue one apply.
    dialog->cb_refreshStatusTimer_timeout();
    // The read must have left the queue and be running. Otherwise the count below would include
    // it, or the applies could start at once. Two requests of the same task then have to leave one
    // entry, so that an impatient user does not restart the master twice.
    QTRY_VERIFY(dialog->currentStep() != 0);
    dialog->addTaskToPerform(MyMasterEthPlan::SubTaskStartApplyIp);
    dialog->addTaskToPerform(MyMasterEthPlan::SubTaskStartApplyIp);
    QCOMPARE(dialog->pendingTasks().size(), 1);
}

void TstXjerv02Form::okMismatchSendsConfigurationAndRestart()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    // The master reports another configuration than the project's: a DNS
    // server the project has not got.
    MyEthCfg device;
    device.setDhcpEnabled(true);
    device.setDns(QHostAddress(QStringLiteral("192.168.1.2")));
    answer(Coeth, "26", Coeth, xjEthCfgReply(device));
    // The answers are used in the order queued: the first accepts sending the project's
    // configuration, the second the restart.
    m_answers->addAnswer(MyUserQuestion::Yes); // apply
    m_answers->addAnswer(MyUserQuestion::Yes); // restart
    xjClickOk(*dialog);
    QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_answers->asked.size(), 2);
    QCOMPARE(m_answers->asked.at(0).title, QStringLiteral("Missmatch configuration"));
    QCOMPARE(m_answers->asked.at(1).title, QStringLiteral("Network configuration updated"));
    // The dialog may be accepted before the restart frame has arrived at the fake master, so it is
    // waited for.
    QTRY_VERIFY(!m_rig->master->receivedFrames(MyFrameDecEnum::CORESETSOFT).isEmpty());
    const QList<FakeMasterFrame> eth = m_rig->master->receivedFrames(Coeth);
    bool setSent = false;
    // The first byte 39, hex 27, marks the frame that writes the configuration, where 38 reads it.
    // The rest of the frame is not looked at here.
    for (const FakeMasterFrame& frame : eth)
        setSent = setSent || (!frame.data.isEmpty() && quint8(frame.data.at(0)) == 39);
    QVERIFY(setSent);
    QCOMPARE(m_rig->master->receivedFrames(MyFrameDecEnum::CORESETSOFT).first().data,
             MyMasterEthPlan::restartPayload());
    // The project ends up with what the dialog showed, not with the configuration the master
    // reported.
    QCOMPARE(m_master->getXupokParam().getEthCfg(), dialog->workingCopy().getEthCfg());
}

void TstXjerv02Form::applyNowSendsTheFields()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    auto* dhcp = xjChild<QCheckBox>(*dialog, "cbUseDHCP");
    // Changes the form without OK. Apply sends the fields as they stand, whatever is stored in the
    // project.
    dhcp->setChecked(true);
    auto* apply = xjChild<QPushButton>(*dialog, "pbApplyIp");
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    // The second click comes while the first apply is under way. The list compared below holds one
    // round of frames, so it must have no effect.
    QTest::mouseClick(apply, Qt::LeftButton);
    // Applying ends with the connection closed. Waiting for that means the whole sequence has been
    // sent when the frames are read.
    QTRY_VERIFY(!m_rig->manager->isConnected());
    QStringList sent;
    for (const FakeMasterFrame& frame : m_rig->master->receivedFrames(Coeth))
        sent.append(QString::fromLatin1(frame.data.toHex()));
    // Compared whole and in order. An extra, missing or swapped frame fails the test, and the
    // closing frame with the guard word must come after the settings.
    const QStringList expected{
        QStringLiteral("03000000000000000000"),
        QStringLiteral("100c0000000000"),
        QStringLiteral("10010000000000"),
        QStringLiteral("0a01"),
        QStringLiteral("20") + QString::fromLatin1(MyFrameDecEnum::guardWord().toHex()),
    };
    QCOMPARE(sent, expected);
}

void TstXjerv02Form::dhcpServerLocksTheIpGroup()
{
    // Replaces one default reply before the dialog opens, so the first read already finds the DHCP
    // server on.
    auto dialog = openAndRead([this] { answer(Coeth, "21", Coeth, QByteArray::fromHex("220100")); });
    QVERIFY(dialog);
    auto* group = xjChild<QGroupBox>(*dialog, "grpCfgIp");
    QVERIFY(!group->isEnabled());
    QCOMPARE(group->toolTip(), QStringLiteral("IP address can not be modified if DHCP server is enabled !"));
    QVERIFY(dialog->workingCopy().getServiceOptions().testFlag(MyParamXupok::ServiceDhcpServer));
    // The device's configuration differs, but the locked group asks nothing.
    MyEthCfg device;
    // The opposite of the project's own setting, so the two differ whichever way the project is
    // set.
    device.setDhcpEnabled(!dialog->workingCopy().getEthCfg().isDhcpEnabled());
    const QByteArray reply = xjEthCfgReply(device);
    answer(Coeth, "26", Coeth, reply);
    xjClickOk(*dialog);
    QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
    // The difference would normally raise the question of
    // okMismatchSendsConfigurationAndRestart(). With the group locked the user could not have
    // changed the addresses, so OK closes without asking and the connection stays up.
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(m_rig->manager->isConnected());
}

// The device check asked while a read's end is still queued runs once that end has run.
void TstXjerv02Form::deviceCheckAtTheEndOfARead()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    // Queued, so the end of the task waits in the event loop while the next call asks for the
    // check. This makes the overlap happen on every run, where waiting for a real read would leave
    // it to timing.
    QMetaObject::invokeMethod(dialog.get(), "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskOk));
    dialog->cb_askDeviceNetworkCfg();
    // The event loop turns here: first the queued end, then the check, seen as a request made of
    // the single byte 38.
    QVERIFY(waitForTreatComPc(
        [this] {
            for (const FakeMasterFrame& frame : m_rig->master->receivedFrames(Coeth)) {
                if (frame.data == QByteArray(1, char(38)))
                    return true;
            }
            return false;
        },
        3000));
}

void TstXjerv02Form::addAccountSendsIt()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    auto* add = xjChild<QPushButton>(*dialog, "pbAddAccount");
    QVERIFY(add->isEnabled());
    bool onlyAdmin = false;
    // The function plays the user in the account editor and its return value is the editor's
    // result. It runs inside the click on Add, so the local it captures by reference is still
    // there and can be checked right after.
    m_answers->setDriver(QStringLiteral("credentialsDialog"), [&onlyAdmin](QObject* editor) {
        auto* permissions = editor->findChild<QComboBox*>(QStringLiteral("comboBoxPermission"));
        // With no account on the master yet, the first one has to be an administrator: the list
        // offers a single permission and the Ambervault box cannot be changed.
        onlyAdmin = permissions->count() == 1
            && !editor->findChild<QCheckBox*>(QStringLiteral("checkBoxAmbervault"))->isEnabled();
        editor->findChild<QLineEdit*>(QStringLiteral("lineEditUserName"))->setText(QStringLiteral("anna"));
        editor->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))->setText(QStringLiteral("s\u00e9same"));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(onlyAdmin);
    QCOMPARE(dialog->workingAccount().getUserName(), QStringLiteral("anna"));
    // The password is held as Latin-1, so the accented letter is the single byte E9, where UTF-8
    // would give the two bytes C3 A9. It is read before the waits below, since sending empties it.
    QCOMPARE(dialog->workingAccount().getHashedPassword(), QByteArray("s\xe9same"));
    QCOMPARE(dialog->workingAccount().getServices(), 3u);
    QTRY_VERIFY(!m_rig->master->receivedFrames(Coeth).isEmpty());
    QByteArray sent;
    // The function is called again on each try of the macro, so it looks at the frames received so
    // far every time.
    QTRY_VERIFY([&] {
        for (const FakeMasterFrame& frame : m_rig->master->receivedFrames(Coeth)) {
            if (!frame.data.isEmpty() && quint8(frame.data.at(0)) == 30)
                sent = frame.data;
        }
        return !sent.isEmpty();
    }());
    // The frame is the byte 30, five bytes of guard word and then the account block, which so
    // begins at position 6.
    QCOMPARE(sent.mid(1, 5), MyFrameDecEnum::guardWord());
    MyAceItem expected;
    expected.setUserName(QStringLiteral("anna"));
    expected.setHashedPassword(QByteArray("s\xe9same"), QByteArray());
    expected.setService(3);
    expected.setPermission(MyAceItem::PermissionAdmin);
    QCOMPARE(sent.mid(6), MyMasterEthPlan::accountBlock(expected));
    // Sent, the password is no longer held.
    QVERIFY(dialog->workingAccount().getHashedPassword().isEmpty());
}

void TstXjerv02Form::onlyAdminIsNotRemoved()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    // Two accounts arrive with the next read: one administrator with Ambervault.
    scriptTwoAccounts();
    // No account has been read so far, so this refresh asks for them again. Once a list has been
    // read, a refresh leaves it alone, as repeatedAccountPageEndsTheReading() shows.
    dialog->cb_refreshStatusTimer_timeout();
    QTRY_COMPARE(dialog->accountsRead().size(), 2);
    auto* view = xjChild<QTableView>(*dialog, "tvPasswords");
    // The accounts are held first and the table follows, so the rows are waited for separately
    // before one is chosen.
    QTRY_COMPARE(view->model()->rowCount(), 2);
    QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("admin"));
    QCOMPARE(view->model()->index(1, 3).data().toString(), QStringLiteral("Viewer (read-only)"));
    // Remove acts on the current row, so this picks the account.
    view->setCurrentIndex(view->model()->index(0, 0));
    m_rig->master->clearReceived();
    QTest::mouseClick(xjChild<QPushButton>(*dialog, "pbRemoveAccount"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    // Two accounts exist, but what counts is the number of administrators. Removing the last one
    // would leave nobody able to manage the master, so no confirmation is offered and no task is
    // queued.
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("You can not remove the only admin account !"));
    QVERIFY(dialog->pendingTasks().isEmpty());
    // The viewer can go, after the confirmation.
    view->setCurrentIndex(view->model()->index(1, 0));
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::mouseClick(xjChild<QPushButton>(*dialog, "pbRemoveAccount"), Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 2);
    QCOMPARE(m_answers->asked.last().title, QStringLiteral("Confirmation"));
    QCOMPARE(dialog->workingAccount().getUserName(), QStringLiteral("viewer"));
    QTRY_VERIFY([this] {
        for (const FakeMasterFrame& frame : m_rig->master->receivedFrames(Coeth)) {
            // The byte 31 opens the removal frame. What follows it is checked in
            // removalSendsTheNameAlone().
            if (!frame.data.isEmpty() && quint8(frame.data.at(0)) == 31)
                return true;
        }
        return false;
    }());
}

// Later frames replace earlier ones, so the newest match is returned, and an empty array when
// there is none, which the tests use as "not sent". The byte is given in decimal here and in hex
// to answer(): lastEth(28) finds the request scripted as "1c".
QByteArray TstXjerv02Form::lastEth(quint8 first) const
{
    QByteArray found;
    for (const FakeMasterFrame& frame : m_rig->master->receivedFrames(Coeth)) {
        if (!frame.data.isEmpty() && quint8(frame.data.at(0)) == first)
            found = frame.data;
    }
    return found;
}

void TstXjerv02Form::scriptTwoAccounts()
{
    // A page is the byte 1d, the number of pages, the number of this page and the account block,
    // so 1d 02 01 is page 1 of 2. The first request is 1c alone, and the one for the next page
    // adds its number, 1c 02.
    answer(Coeth, "1c", Coeth,
           QByteArray::fromHex("1d0201") + MyMasterEthPlan::accountBlock(xjAccount("admin", MyAceItem::PermissionAdmin, 3)));
    answer(Coeth, "1c02", Coeth,
           QByteArray::fromHex("1d0202")
               + MyMasterEthPlan::accountBlock(xjAccount("viewer", MyAceItem::PermissionReadOnly, 2)));
}

std::unique_ptr<xjerv02form> TstXjerv02Form::openWithTwoAccounts()
{
    auto dialog = openAndRead([this] { scriptTwoAccounts(); });
    // openAndRead() returns after the whole read, accounts included, so the list must be complete
    // by now. Anything but two counts as a failed opening, and the caller gets null as it does for
    // a lost connection.
    if (dialog && dialog->accountsRead().size() != 2)
        return nullptr;
    return dialog;
}

namespace tstxjerv02form {

// A message handler is a plain function without an object of its own, so the list it fills has to
// be reachable from here. Null means that nothing is being captured.
QStringList* xjLogged = nullptr;

void xjKeepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // The text is not passed on to the handler that was there before. While a capture lives,
    // messages do not show in the test output, and QTest::ignoreMessage() does not see them; such
    // tests look in the captured lines instead.
    if (xjLogged)
        xjLogged->append(text);
}

// Keeps every program log line while it lives.
struct XjLogCapture
{
    XjLogCapture()
    {
        // The list is set before the handler is installed, so the first message already has a
        // place to go. The destructor goes the other way round. One capture at a time: a second
        // would take over the pointer and clear it when it ends.
        xjLogged = &lines;
        previous = qInstallMessageHandler(xjKeepMessage);
    }
    ~XjLogCapture()
    {
        qInstallMessageHandler(previous);
        xjLogged = nullptr;
    }
    // The global pointer aims at this very object and its destructor puts the old handler back. A
    // copy would do that a second time.
    XjLogCapture(const XjLogCapture&) = delete;
    XjLogCapture& operator=(const XjLogCapture&) = delete;

    QStringList lines;
    // The handler to put back, normally the one of Qt Test, which prints the messages and serves
    // ignoreMessage().
    QtMessageHandler previous = nullptr;
};

} // namespace tstxjerv02form

void TstXjerv02Form::removalSendsTheNameAlone()
{
    // Every program log line of the test is kept.
    XjLogCapture capture;
    const QStringList& logged = capture.lines;
    auto dialog = openWithTwoAccounts();
    QVERIFY(dialog);
    auto* view = xjChild<QTableView>(*dialog, "tvPasswords");
    QTRY_COMPARE(view->model()->rowCount(), 2);
    // The administrator gets a new password first.
    view->setCurrentIndex(view->model()->index(0, 0));
    m_answers->setDriver(QStringLiteral("credentialsDialog"), [](QObject* editor) {
        // The name and permission are left as they are, so what is sent shows the edited password
        // with the rest unchanged.
        editor->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))->setText(QStringLiteral("N3w-secret"));
        return int(QDialog::Accepted);
    });
    m_rig->master->clearReceived();
    QTest::mouseClick(xjChild<QPushButton>(*dialog, "pbEditAccount"), Qt::LeftButton);
    QTRY_VERIFY(!lastEth(30).isEmpty());
    // readAccountReply() reads pages, while the frame sent holds a bare block after the byte 30
    // and five bytes of guard word. Cutting those six bytes and putting 1d 01 01 in front turns
    // the block into page 1 of 1, so the program's own reader can take it apart.
    const MyMasterEthPlan::AccountReply written =
        MyMasterEthPlan::readAccountReply(QByteArray::fromHex("1d0101") + lastEth(30).mid(6));
    QCOMPARE(written.item.getUserName(), QStringLiteral("admin"));
    QCOMPARE(written.item.getHashedPassword(), QByteArray("N3w-secret"));
    QVERIFY(dialog->workingAccount().getHashedPassword().isEmpty());
    // Accepted, the accounts are read again; then the viewer is removed.
    QTRY_VERIFY(!lastEth(28).isEmpty());
    // The write is followed by a new read of the accounts. The row chosen next would be lost if
    // the table were filled again afterwards, so the test waits for both accounts first.
    QTRY_COMPARE(dialog->accountsRead().size(), 2);
    QTRY_COMPARE(view->model()->rowCount(), 2);
    view->setCurrentIndex(view->model()->index(1, 0));
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::mouseClick(xjChild<QPushButton>(*dialog, "pbRemoveAccount"), Qt::LeftButton);
    QTRY_VERIFY(!lastEth(31).isEmpty());
    const QByteArray removal = lastEth(31);
    QCOMPARE(removal.mid(1, 5), MyFrameDecEnum::guardWord());
    const MyMasterEthPlan::AccountReply block =
        MyMasterEthPlan::readAccountReply(QByteArray::fromHex("1d0101") + removal.mid(6));
    // The removal carries a block of the same form with just the name filled in. Services,
    // permission and password stay empty, as they are not needed to find the account.
    QVERIFY(block.hasItem);
    QCOMPARE(block.item.getUserName(), QStringLiteral("viewer"));
    QVERIFY(block.item.getHashedPassword().isEmpty());
    QCOMPARE(block.item.getServices(), 0u);
    QCOMPARE(block.item.getPermission(), MyAceItem::PermissionNone);

    // Neither the program log nor the frame log holds the account blocks.
    const QByteArray writtenBlock = lastEth(30).mid(6).toHex().toUpper();
    // The dialog goes first, so that it sends nothing more and the last lines it logs are
    // captured. The log is then closed before its file is read.
    dialog.reset();
    // Closing the log writes out what it holds.
    m_rig->manager->stopLog();
    QFile file(m_rig->manager->getLogFilename());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray frames = file.readAll();
    // An empty file would pass the searches below without having shown anything.
    QVERIFY(!frames.isEmpty());
    // The first 16 hex digits are 8 bytes of the block, so a block logged in part is found too.
    // Both logs are searched in upper-case hex.
    QVERIFY(!frames.contains(writtenBlock.left(16)));
    QVERIFY(!frames.contains(removal.mid(6).toHex().toUpper().left(16)));
    for (const QString& line : qAsConst(logged)) {
        // The program log is searched twice: for the password as plain text and for the start of
        // its block in hex.
        QVERIFY2(!line.contains(QStringLiteral("N3w-secret")), qPrintable(line));
        QVERIFY2(!line.toLatin1().toUpper().contains(writtenBlock.left(16)), qPrintable(line));
    }
}

void TstXjerv02Form::passwordOutsideLatin1Refused()
{
    auto dialog = openAndRead();
    QVERIFY(dialog);
    int runs = 0;
    m_answers->setDriver(QStringLiteral("credentialsDialog"), [&runs](QObject* editor) {
        ++runs;
        editor->findChild<QLineEdit*>(QStringLiteral("lineEditUserName"))->setText(QStringLiteral("anna"));
        // The euro sign has no place in Latin-1, the form in which passwords are sent, so the
        // first try must be refused. The second uses a plain letter e.
        editor->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))
            ->setText(runs == 1 ? QStringLiteral("50\u20ac-note") : QStringLiteral("50e-note"));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(xjChild<QPushButton>(*dialog, "pbAddAccount"), Qt::LeftButton);
    // Both runs belong to one click: after the error the editor opens again instead of dropping
    // what the user typed. The driver would otherwise have run once.
    QCOMPARE(runs, 2);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QVERIFY(m_answers->asked.first().text.contains(QStringLiteral("Latin-1")));
    QCOMPARE(dialog->workingAccount().getHashedPassword(), QByteArray("50e-note"));
}

void TstXjerv02Form::shortReplyEndsTheSequence()
{
    // The MAC reply matches what the task manager waits for, but is too short.
    // The step's watch ends the sequence: a short tick keeps it within the wait.
    QVERIFY(openMaster(XjGiveUpTickMs));
    // The first byte is the right one, followed by two of the six address bytes.
    answer(Coeth, "02", Coeth, QByteArray::fromHex("01a1b2"));
    // The line is expected once per call, which is why it is announced again before the second
    // read.
    QTest::ignoreMessage(QtWarningMsg, "No usable reply to step SubTaskGetMac (4): the sequence ends");
    auto dialog = makeDialog();
    // Before the request, the step is 0 and the watch is not armed either, so waiting for the
    // request first keeps the next line from being true too early.
    QTRY_VERIFY(!lastEth(2).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->stepWatch().isArmed() && dialog->currentStep() == 0, 5000);
    // Ended at the MAC: the addresses were never asked.
    QVERIFY(lastEth(4).isEmpty());
    // The refresh runs again: the next read asks the MAC again.
    QVERIFY(dialog->refreshTimer().isActive());
    // Forgets the first request, so a MAC request found below belongs to the new read.
    m_rig->master->clearReceived();
    QTest::ignoreMessage(QtWarningMsg, "No usable reply to step SubTaskGetMac (4): the sequence ends");
    dialog->cb_refreshStatusTimer_timeout();
    QTRY_VERIFY(!lastEth(2).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->stepWatch().isArmed() && dialog->currentStep() == 0, 5000);
}

void TstXjerv02Form::cardLogCountBeyondTheReply()
{
    // The card log is about access control, so these tests need a master with such an I/O.
    QVERIFY(m_master->getNumberOfIo(QBaseIoDefs::TypeAccessCtrlIo) > 0);
    // Nine bytes announcing 10^9 cards: nothing is reserved for them, the read goes on.
    auto dialog = openAndRead([this] {
        answer(MyFrameDecEnum::COASKDATA, "5204", MyFrameDecEnum::CODATA, QByteArray::fromHex("52052800003b9aca00"));
    });
    QVERIFY(dialog);
    // The count 3b9aca00 is 1,000,000,000, but nothing follows it. The reply is dropped as a
    // whole, not shown as empty cards, and the read went on to its end, or openAndRead() would
    // have returned null.
    QVERIFY(dialog->cardLog().isEmpty());
    QCOMPARE(xjChild<QTableWidget>(*dialog, "tableCardLog")->rowCount(), 0);
    // The log is asked again at the next refresh, still empty, and the program stays up.
    dialog->cb_refreshStatusTimer_timeout();
    // Sessions (5206) and card log (5204) are asked with the same command, so two frames cover
    // both requests of one read.
    QTRY_VERIFY(m_rig->master->receivedFrames(MyFrameDecEnum::COASKDATA).size() >= 2);
    QTRY_COMPARE(dialog->currentStep(), 0);
    QVERIFY(dialog->cardLog().isEmpty());
}

void TstXjerv02Form::cardLogEntryInUnknownZoneShown()
{
    // One entry stamped in a zone this computer lacks: the log is kept whole,
    // the stamp shown as sent with its zone.
    MyCardAccessItem::registerMetaType();
    MyCardAccessItem card;
    card.setId("FF");
    card.setName(QStringLiteral("Badge"));
    // The five bytes of header; the count and the entries are appended behind them.
    QByteArray reply = QByteArray::fromHex("5205280000");
    {
        QDataStream out(&reply, QIODevice::Append);
        out.setVersion(QDataStream::Qt_5_15);
        out << quint32(2) << card;
        // Written from its parts, since no date and time can be built in a zone this computer does
        // not know.
        MyStreamTools::writeDateTime(out, {QDate(2026, 3, 5), QTime(6, 7, 8), QStringLiteral("Xurope/Brussels")});
        // A normal UTC entry follows on purpose. It can be read only if the unknown zone before it
        // was taken from the stream in full.
        out << card << QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    }
    auto dialog = openAndRead([this, reply] {
        answer(MyFrameDecEnum::COASKDATA, "5204", MyFrameDecEnum::CODATA, reply);
    });
    QVERIFY(dialog);
    QCOMPARE(dialog->cardLog().size(), 2);
    auto* log = xjChild<QTableWidget>(*dialog, "tableCardLog");
    QCOMPARE(log->rowCount(), 2);
    const QString shown = log->item(0, 0)->text();
    // The clock time must be the one sent, 06:07:08: with an unknown zone there is no offset by
    // which to convert it.
    QVERIFY2(shown.contains(QStringLiteral("Xurope/Brussels")) && shown.contains(QStringLiteral("06:07:08")),
             qPrintable(shown));
    QCOMPARE(log->item(0, 2)->text(), QStringLiteral("Badge"));
    QVERIFY(!log->item(1, 0)->text().isEmpty());
}

void TstXjerv02Form::repeatedAccountPageEndsTheReading()
{
    const QByteArray page =
        QByteArray::fromHex("1d0201") + MyMasterEthPlan::accountBlock(xjAccount("admin", MyAceItem::PermissionAdmin, 3));
    // The numbers are the page asked, 2, and what came back, page 1 of 2. Without that comparison
    // the dialog would ask for page 2 again and again.
    QTest::ignoreMessage(QtWarningMsg, "Account reply does not follow the page asked 2 1 of 2");
    // Every page asked comes back as "1 of 2".
    auto dialog = openAndRead([&] {
        answer(Coeth, "1c", Coeth, page);
        answer(Coeth, "1c02", Coeth, page);
    });
    QVERIFY(dialog);
    // The account of the first page is kept, and the list counts as read.
    QCOMPARE(dialog->accountsRead().keys(), QStringList{QStringLiteral("admin")});
    // Read once: the next refresh does not ask the accounts again.
    dialog->cb_refreshStatusTimer_timeout();
    QTRY_VERIFY(!m_rig->master->receivedFrames(MyFrameDecEnum::COASKDATA).isEmpty());
    QVERIFY(lastEth(28).isEmpty());
}

void TstXjerv02Form::cutAccountPageKeepsTheList_data()
{
    // The three header bytes plus the block, so full - 1 cuts the last byte of the account. The
    // other row, 3, leaves a header without any account.
    const int full = 3 + MyMasterEthPlan::accountBlock(xjAccount("viewer", MyAceItem::PermissionReadOnly, 2)).size();
    QTest::addColumn<int>("length");
    // Every cut length is a row of the reader's own test.
    QTest::newRow("cut after the index") << 3;
    QTest::newRow("last byte missing") << full - 1;
}

// The second of two pages comes cut: the reading fails with a line naming
// the page, the list keeps what it had (nothing yet), and the next refresh
// reads the accounts again.
void TstXjerv02Form::cutAccountPageKeepsTheList()
{
    QFETCH(int, length);
    XjLogCapture capture;
    const QStringList& logged = capture.lines;
    // Both pages are scripted whole and the second is then replaced by its cut form, so page 1
    // arrives in order and the fault lies in page 2.
    auto dialog = openAndRead([&] {
        scriptTwoAccounts();
        answer(Coeth, "1c02", Coeth,
               (QByteArray::fromHex("1d0202")
                + MyMasterEthPlan::accountBlock(xjAccount("viewer", MyAceItem::PermissionReadOnly, 2)))
                   .left(length));
    });
    QVERIFY(dialog);
    // Looked for in the captured lines, because ignoreMessage() sees nothing while the capture
    // lives.
    QVERIFY2(logged.contains(QStringLiteral("Account page 2 of 2 cannot be read: the accounts stay as they were")),
             qPrintable(logged.join('\n')));
    // The account of page 1 was read but is not shown. The list is replaced when all pages are in,
    // so a user does not take half a list for the whole one.
    QVERIFY(dialog->accountsRead().isEmpty());
    auto* view = xjChild<QTableView>(*dialog, "tvPasswords");
    QCOMPARE(view->model()->rowCount(), 0);
    // Whole pages at the next refresh: both accounts are listed.
    scriptTwoAccounts();
    dialog->cb_refreshStatusTimer_timeout();
    QTRY_COMPARE(dialog->accountsRead().size(), 2);
    QTRY_COMPARE(view->model()->rowCount(), 2);
}

void TstXjerv02Form::cardLogRepliesStayOutOfTheLogs_data()
{
    QTest::addColumn<QByteArray>("header"); // the five bytes before the card list
    QTest::addColumn<QString>("line");      // a line the program log holds
    // The header of a good card log reply is 52 05 28 00 00. This row changes the third byte to
    // 29, which is 41, and the log names the first three bytes. The other rows change the second
    // byte, and their empty text means that no particular line is expected.
    QTest::newRow("I/O type 41") << QByteArray::fromHex("5205290000") << "Incorrect IO type \"520529\"";
    QTest::newRow("another sub-command") << QByteArray::fromHex("5206280000") << QString();
    QTest::newRow("another sub-command and I/O type") << QByteArray::fromHex("5203290000") << QString();
}

// Whatever the header of a reply to the card-log request, its cards reach
// neither the program log nor the frame log; a refused one is logged by its
// header alone. A whole card log follows each reply.
void TstXjerv02Form::cardLogRepliesStayOutOfTheLogs()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, line);
    QVERIFY(m_master->getNumberOfIo(QBaseIoDefs::TypeAccessCtrlIo) > 0);
    XjLogCapture capture;
    const QStringList& logged = capture.lines;
    // These are eight characters, not four bytes. In a hex log they would read 3545433132453743,
    // so the searches below look for both that form and the plain text.
    const QByteArray cardId("5EC12E7C");
    MyCardAccessItem card;
    card.setId(cardId);
    card.setName(QStringLiteral("Holder"));
    QByteArray cards;
    QDataStream out(&cards, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << MyMasterEthPlan::CardLog{{card, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC)}};

    // A refused reply ends the step through its watch: a short tick.
    QVERIFY(openMaster(XjGiveUpTickMs));
    // The first reply has the header of the row and the second the right one, with the same cards
    // in both. The cards must stay out of the logs whether the reply is refused or taken.
    m_rig->master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("5204"),
                                {FakeMaster::moduleReplyTo(m_request, MyFrameDecEnum::CODATA, header + cards).toWire(),
                                 FakeMaster::moduleReplyTo(m_request, MyFrameDecEnum::CODATA,
                                                           QByteArray::fromHex("5205280000") + cards)
                                     .toWire()});
    auto dialog = makeDialog();
    FakeMaster* master = m_rig->master.get();
    const auto cardLogAsked = [master] {
        for (const FakeMasterFrame& frame : master->receivedFrames(MyFrameDecEnum::COASKDATA)) {
            if (frame.data.startsWith(QByteArray::fromHex("5204")))
                return true;
        }
        return false;
    };
    xjerv02form* shown = dialog.get();
    // openAndRead() does not fit here: it waits for the last status kind, which a sequence ended
    // by its watch may not reach. This waits for the request, then for a dialog at rest.
    QVERIFY(waitForTreatComPc(
        [&] { return cardLogAsked() && shown->currentStep() == 0 && !shown->stepWatch().isArmed(); }, 10000));
    dialog.reset();
    m_rig->manager->stopLog();
    QFile file(m_rig->manager->getLogFilename());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray frames = file.readAll();
    // The request and the replies did travel.
    QVERIFY(frames.contains(QByteArray::fromHex("5204").toHex().toUpper()));
    QVERIFY(!frames.toUpper().contains(cardId.toHex().toUpper()));
    QVERIFY(!frames.contains(cardId));
    for (const QString& text : qAsConst(logged)) {
        // The hex digits are compared in upper case, so the way a line writes them does not
        // matter.
        QVERIFY2(!text.toUpper().contains(QString::fromLatin1(cardId.toHex().toUpper())), qPrintable(text));
        QVERIFY2(!text.contains(QString::fromLatin1(cardId)), qPrintable(text));
    }
    if (!line.isEmpty())
        QVERIFY2(logged.contains(line), qPrintable(logged.join('\n')));
}

void TstXjerv02Form::okFailedDeviceCheckKeepsDialog_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("the read of the master's configuration fails") << false;
    QTest::newRow("the write of the project's configuration fails") << true;
}

void TstXjerv02Form::okFailedDeviceCheckKeepsDialog()
{
    QFETCH(bool, writeFails);
    auto dialog = openAndRead();
    QVERIFY(dialog);
    MyEthCfg device;
    device.setDhcpEnabled(true);
    device.setDns(QHostAddress(QStringLiteral("192.168.1.2")));
    const QByteArray reply = xjEthCfgReply(device);
    // With writeFails the configuration is read well and differs, the user agrees to apply it, and
    // the write is refused. Otherwise the read itself fails, so that question is not reached.
    if (writeFails) {
        answer(Coeth, "26", Coeth, reply);
        // The master refuses the new configuration.
        m_rig->master->setAutoAck(false);
        answer(Coeth, "27", MyFrameDecEnum::CONACK, QByteArray(1, '\x01'));
        m_answers->addAnswer(MyUserQuestion::Yes); // apply
    } else {
        // The master answers the configuration request with a reply too short to read.
        answer(Coeth, "26", Coeth, QByteArray(1, char(40)));
    }
    // The refusal and the unreadable reply are not taken: the step's watch ends
    // the check, on a short tick within the wait.
    m_rig->manager->setRetryTickMs(XjGiveUpTickMs);
    m_answers->addAnswer(MyUserQuestion::Ok); // unable to reach
    const QString name = m_master->getModuleName();
    xjChild<QWidget>(*dialog, "gbModuleInfo")->findChild<QLineEdit*>()->setText(QStringLiteral("Renamed"));
    xjClickOk(*dialog);
    // A failed write asks two things, whether to apply and then the notice; a failed read brings
    // the notice alone.
    QTRY_VERIFY_WITH_TIMEOUT(m_answers->asked.size() == (writeFails ? 2 : 1), 5000);
    QCOMPARE(m_answers->asked.last().text, QStringLiteral("Unable to reach module.<br>New network parameters will not be set."));
    QTRY_COMPARE(dialog->currentStep(), 0);
    // Still open and usable; nothing stored; the refresh goes on.
    QVERIFY(dialog->isVisible());
    // The name typed before OK is still in its field but not in the project: the settings are
    // stored after the check of the master has succeeded.
    QCOMPARE(m_master->getModuleName(), name);
    QVERIFY(!m_rig->project->isModified());
    QVERIFY(dialog->refreshTimer().isActive());
    QVERIFY(!dialog->heldMessageBox());

    // OK again, the master now answers and the user keeps the project's
    // configuration: no "Network configuration updated" after the failed apply.
    m_rig->manager->setRetryTickMs(TestTreatComPcRig::AnsweredTickMs);
    answer(Coeth, "26", Coeth, reply);
    m_answers->addAnswer(MyUserQuestion::No);
    // Counted from here, so the sum below allows for one more question, whichever row ran.
    const int asked = m_answers->asked.size();
    xjClickOk(*dialog);
    QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_answers->asked.size(), asked + 1);
    QCOMPARE(m_answers->asked.last().title, QStringLiteral("Missmatch configuration"));
    // The same OK now stores the name typed before the failure, so the user's entries have
    // survived it.
    QCOMPARE(m_master->getModuleName(), QStringLiteral("Renamed"));
}

void TstXjerv02Form::cardBusShown_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Wiegand") << int(MyCardAccessItem::BusWiegand) << QStringLiteral("BusWiegand");
    // A bus a newer master names is carried and shown with its number.
    QTest::newRow("bus 2") << 2 << QStringLiteral("Unknown (2)");
    // 0x7fffffff is 2147483647, the largest number an int holds, so it checks that the bus is
    // neither cut nor wrapped on its way to the table.
    QTest::newRow("bus 2^31 - 1") << 0x7fffffff << QStringLiteral("Unknown (2147483647)");
}

void TstXjerv02Form::cardBusShown()
{
    QFETCH(int, bus);
    QFETCH(QString, shown);
    auto dialog = makeDialog();
    auto* tokens = xjChild<QTableWidget>(*dialog, "tableCardMgmt");
    MyCardAccessItem card;
    card.setId("FE");
    card.setName(QStringLiteral("Badge"));
    card.setBusSource(MyCardAccessItem::BusSource(bus));
    // The status is built by hand and given to the slot, so no connection is needed. Its address
    // has to be that of the master, since the dialog drops a push from another module.
    auto status = QSharedPointer<MyStatusData>::create();
    status->setAdrAbsolue(m_master->getAbsoluteAdr());
    status->appendStatusItem({0, QVariant::fromValue(card)});
    dialog->cb_module_newStatus(status);
    int row = -1;
    for (int i = 0; i < tokens->rowCount(); ++i) {
        // The card's uuid, kept as user data in column 3, identifies the row. The project may have
        // tokens already, so a fixed row number would not do.
        if (tokens->item(i, 3)->data(Qt::UserRole).toByteArray() == card.getUuid())
            row = i;
    }
    QVERIFY(row >= 0);
    QCOMPARE(tokens->item(row, 2)->text(), shown);
    // The project keeps the number itself, even where the table can show no name for it.
    QCOMPARE(int(m_rig->project->getCardAccessItems().value(card.getUuid())->getBusSource()), bus);
}

void TstXjerv02Form::cardPushAddsLogAndToken()
{
    auto dialog = makeDialog();
    auto* log = xjChild<QTableWidget>(*dialog, "tableCardLog");
    auto* tokens = xjChild<QTableWidget>(*dialog, "tableCardMgmt");
    const int tokensBefore = tokens->rowCount();
    MyCardAccessItem card;
    card.setId("FF");
    card.setName(QStringLiteral("Badge"));
    card.setBusSource(MyCardAccessItem::BusWiegand);
    auto status = QSharedPointer<MyStatusData>::create();
    status->setAdrAbsolue(m_master->getAbsoluteAdr());
    status->appendStatusItem({0, QVariant::fromValue(card)});
    // The same card a second time: the log counts events and gets two rows, while the token list
    // holds cards and gets one.
    status->appendStatusItem({0, QVariant::fromValue(card)});
    dialog->cb_module_newStatus(status);
    QCOMPARE(log->rowCount(), 2);
    // An id of hex digits is shown as a number first and then in hex: FF is 255.
    QCOMPARE(log->item(0, 1)->text(), QStringLiteral("255 (0xFF)"));
    QCOMPARE(log->item(0, 2)->text(), QStringLiteral("Badge"));
    QCOMPARE(tokens->rowCount(), tokensBefore + 1);
    QVERIFY(m_rig->project->getCardAccessItems().contains(card.getUuid()));
    // A push for another module changes nothing.
    status->setAdrAbsolue(m_master->getAbsoluteAdr() + 1);
    dialog->cb_module_newStatus(status);
    dialog->cb_module_newStatus(QSharedPointer<MyStatusData>());
    QCOMPARE(log->rowCount(), 2);
    // An alias through the alias box, on the selected token.
    int row = -1;
    for (int i = 0; i < tokens->rowCount(); ++i) {
        if (tokens->item(i, 3)->data(Qt::UserRole).toByteArray() == card.getUuid())
            row = i;
    }
    QVERIFY(row >= 0);
    // The buttons act on the current row and are disabled without one, so they are checked after
    // this.
    tokens->setCurrentCell(row, 1);
    QVERIFY(xjChild<QPushButton>(*dialog, "pbAssignToken")->isEnabled());
    QVERIFY(xjChild<QPushButton>(*dialog, "pbReleaseToken")->isEnabled());
    m_answers->setDriver(QStringLiteral("aliasDialog"), [](QObject* shown) {
        qobject_cast<QInputDialog*>(shown)->setTextValue(QStringLiteral("Front door"));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(xjChild<QPushButton>(*dialog, "pbAssignToken"), Qt::LeftButton);
    // The alias goes straight into the project, before OK is pressed.
    QCOMPARE(m_rig->project->getCardAccessItems().value(card.getUuid())->getName(), QStringLiteral("Front door"));
    // Clearing the log asks first; No sends nothing.
    m_answers->addAnswer(MyUserQuestion::No);
    QTest::mouseClick(xjChild<QPushButton>(*dialog, "pbClearCardLog"), Qt::LeftButton);
    QVERIFY(dialog->pendingTasks().isEmpty());
    // Removing the unused token takes it out of the project.
    QTest::mouseClick(xjChild<QPushButton>(*dialog, "pbReleaseToken"), Qt::LeftButton);
    QVERIFY(!m_rig->project->getCardAccessItems().contains(card.getUuid()));
    QCOMPARE(tokens->rowCount(), tokensBefore);
    // The chosen token is gone, so there is nothing left to assign an alias to.
    QVERIFY(!xjChild<QPushButton>(*dialog, "pbAssignToken")->isEnabled());
}

void TstXjerv02Form::cardIdShownReadable_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("text");
    // The eight characters read as one hex number: 0x04A1B2C3 is 77705923. In the next row the id
    // is six raw bytes, not digits, so the number shown is 0 and the bytes are written out in hex
    // behind it.
    QTest::newRow("hexadecimal digits") << QByteArray("04A1B2C3") << "77705923 (0x04A1B2C3)";
    QTest::newRow("raw bytes") << QByteArray::fromHex("04a1b2c3d4e5f6") << "0 (0x04A1B2C3D4E5F6)";
}

// An id that is no text shows its bytes in hex in both tables; the card keeps them.
void TstXjerv02Form::cardIdShownReadable()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, text);
    auto dialog = makeDialog();
    auto* log = xjChild<QTableWidget>(*dialog, "tableCardLog");
    auto* tokens = xjChild<QTableWidget>(*dialog, "tableCardMgmt");
    MyCardAccessItem card;
    card.setId(id);
    card.setBusSource(MyCardAccessItem::BusWire1);
    auto status = QSharedPointer<MyStatusData>::create();
    status->setAdrAbsolue(m_master->getAbsoluteAdr());
    status->appendStatusItem({0, QVariant::fromValue(card)});
    dialog->cb_module_newStatus(status);
    // One push to a dialog without a connection, so the last row of the log is this card.
    QCOMPARE(log->item(log->rowCount() - 1, 1)->text(), text);
    int row = -1;
    for (int i = 0; i < tokens->rowCount(); ++i) {
        if (tokens->item(i, 3)->data(Qt::UserRole).toByteArray() == card.getUuid())
            row = i;
    }
    QVERIFY(row >= 0);
    QCOMPARE(tokens->item(row, 3)->text(), text);
    // The hex form is for display. The stored id keeps its bytes, as a changed id would no longer
    // match the card.
    QCOMPARE(m_rig->project->getCardAccessItems().value(card.getUuid())->getId(), id);
}

void TstXjerv02Form::tokenChangeMarksProjectModified_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<bool>("modified");
    QTest::newRow("new alias") << "pbAssignToken" << "Front door" << true;
    // Confirming the alias box without a change is not a change of the project, so the user is not
    // asked to save for nothing.
    QTest::newRow("same alias") << "pbAssignToken" << "Badge" << false;
    QTest::newRow("removed") << "pbReleaseToken" << QString() << true;
}

// Token changes act on the project at once, whatever the dialog's answer:
// the project must say so, or they are lost at Exit without a word.
void TstXjerv02Form::tokenChangeMarksProjectModified()
{
    QFETCH(QString, button);
    QFETCH(QString, alias);
    QFETCH(bool, modified);
    auto dialog = makeDialog();
    auto* tokens = xjChild<QTableWidget>(*dialog, "tableCardMgmt");
    MyCardAccessItem card;
    card.setId("FE");
    card.setName(QStringLiteral("Badge"));
    card.setBusSource(MyCardAccessItem::BusWiegand);
    auto status = QSharedPointer<MyStatusData>::create();
    status->setAdrAbsolue(m_master->getAbsoluteAdr());
    status->appendStatusItem({0, QVariant::fromValue(card)});
    dialog->cb_module_newStatus(status);
    for (int i = 0; i < tokens->rowCount(); ++i) {
        if (tokens->item(i, 3)->data(Qt::UserRole).toByteArray() == card.getUuid())
            tokens->setCurrentCell(i, 1);
    }
    // The push has just added the token to the project. The flag is cleared after it, so that what
    // is measured is the button.
    m_rig->project->setModified(false);
    // Set in all rows, though the one that removes the token does not open this box.
    m_answers->setDriver(QStringLiteral("aliasDialog"), [alias](QObject* shown) {
        qobject_cast<QInputDialog*>(shown)->setTextValue(alias);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(xjChild<QPushButton>(*dialog, qPrintable(button)), Qt::LeftButton);
    // Cancel does not take a token change back, so the flag must hold after it too.
    QTest::mouseClick(xjChild<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QCOMPARE(m_rig->project->isModified(), modified);
}

void TstXjerv02Form::okOnGeneratedMasterStoresOnlyTheName_data()
{
    QTest::addColumn<bool>("edge");
    QTest::addColumn<int>("moduleType");
    // -1: the master itself; else the I/O the dialog is opened from.
    QTest::addColumn<int>("io");
    QTest::addColumn<bool>("rename");
    // Thirteen rows for each of the two projects: three masters with and without a rename, three
    // I/Os of master 82 likewise, and one input of master 103. The row names carry project, type
    // and I/O, so a failure can be run alone.
    for (const bool edge : {false, true}) {
        const char* project = edge ? "edge values" : "full";
        for (const int type : {82, 84, 103}) {
            QTest::addRow("%s project, master %d, untouched", project, type) << edge << type << -1 << false;
            QTest::addRow("%s project, master %d, renamed", project, type) << edge << type << -1 << true;
        }
        // Inputs with a long-push time of their own, the first 0-10 V output
        // (a name field shorter than the file's names) and the LED output O1.
        for (const int io : {0, 21, 24}) {
            QTest::addRow("%s project, master 82, I/O %d, untouched", project, io) << edge << 82 << io << false;
            QTest::addRow("%s project, master 82, I/O %d, renamed", project, io) << edge << 82 << io << true;
        }
        QTest::addRow("%s project, master 103, input 0, renamed", project) << edge << 103 << 0 << true;
    }
}

// The cloud left unanswered is asked about on every OK; answered Yes, an
// untouched OK writes the same bytes and a rename only the name.
void TstXjerv02Form::okOnGeneratedMasterStoresOnlyTheName()
{
    QFETCH(bool, edge);
    QFETCH(int, moduleType);
    QFETCH(int, io);
    QFETCH(bool, rename);
    // With the clock held still, a time written on saving cannot make the two saves differ. Both
    // ends of the test release it before their last check, because a failing check returns at
    // once.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    std::unique_ptr<MyObxManager> project =
        edge ? TestObxEdgeProject::edgeProject() : TestObxProject::everythingProject();
    MyBaseJervNgModule* master = nullptr;
    for (QBaseModule* module : project->getModuleList()) {
        if (module && int(module->getModuleType()) == moduleType)
            master = dynamic_cast<MyBaseJervNgModule*>(module);
    }
    QVERIFY(master);
    QBaseIo* openedFrom = io < 0 ? nullptr : master->getIo(io);
    QVERIFY(io < 0 || openedFrom);
    // The edge project allows the cloud; here it is left unanswered.
    if (edge)
        project->getParamGlobal().setCloudAllowed(-1);
    // Both projects must start without an answer, -1, which reads as 255 in an unsigned byte.
    // Otherwise the question counted on below would not come.
    QCOMPARE(quint8(project->getParamGlobalConst().getCloudAllowed()), quint8(255));
    project->setModified(false);
    // Taken before the dialog exists, so whatever opening it changes is found as well as what OK
    // writes.
    const QByteArray before = TestObxProject::savedBytes(*project);
    QVERIFY(!before.isEmpty());
    // The manager works on this project for the length of the test. It is pointed back at the
    // rig's project before this one is destroyed at the end of the function.
    m_rig->manager->linkObx(project.get());

    auto dialog = std::make_unique<xjerv02form>(nullptr, master, m_rig->manager.get(), project.get(), openedFrom);
    dialog->show();
    const QString stored = openedFrom ? openedFrom->getIoName() : master->getModuleName();
    if (rename) {
        // An I/O has no fixed field name, so its field is found by the name it shows. The master's
        // own name is in the module box.
        QLineEdit* field = openedFrom ? xjNameField(*dialog, stored)
                                      : xjChild<QWidget>(*dialog, "gbModuleInfo")->findChild<QLineEdit*>();
        QVERIFY2(field, qPrintable(stored));
        xjType(field, QStringLiteral("Sweep"));
    }
    m_answers->addAnswer(MyUserQuestion::Yes);
    xjClickOk(*dialog);
    // The edge project's XJERV04 has a fixed address without gateway and DNS
    // while the installation uses a time server, the cloud or dynamic DNS:
    // both "Manual" boxes open ticked, and OK refuses the empty gateway, the
    // field marked, writing nothing.
    const bool refused = edge && moduleType == QBaseModuleDefs::XJERV04;
    if (refused) {
        // Gives a closing dialog the chance to close, since "still open" proves little before the
        // event loop has run.
        QCoreApplication::processEvents();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->result() != QDialog::Accepted);
        QVERIFY(!xjChild<QLineEdit>(*dialog, "lineEditGateway")->styleSheet().isEmpty());
        dialog.reset();
        m_rig->manager->linkObx(m_rig->project.get());
        const QString unchanged = TestObxProject::savedDifference(before, TestObxProject::savedBytes(*project));
        MyDateTime::clearFixed();
        QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged));
        return;
    }
    QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY(m_answers->asked.first().text.startsWith(QStringLiteral("You do not explicitly setup Zorvanis cloud !")));
    dialog.reset();
    m_rig->manager->linkObx(m_rig->project.get());
    // A rename must show first and is then undone through the model. The bytes compared below have
    // to match those from before, so any other value touched by OK is found.
    if (rename) {
        QCOMPARE(openedFrom ? openedFrom->getIoName() : master->getModuleName(), QStringLiteral("Sweep"));
        // The stored name back through the model: nothing else may differ.
        if (openedFrom)
            openedFrom->setIoName(stored);
        else
            master->setModuleName(stored);
    }
    const QString difference = TestObxProject::savedDifference(before, TestObxProject::savedBytes(*project));
    MyDateTime::clearFixed();
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

namespace tstxjerv02form {

// One constant for each row of okKeepsWhatTheFieldsCannotShow(). It travels through the data table
// as an int.
enum XjStored { XjConsumption, XjLongPushTime, XjUdpServices, XjOwnCloudValue, XjUnsetAddresses, XjLongOutputName };

// A stored value each field shows only in part, and what is stored.
QString xjStoredValue(XjStored kind, MyBaseJervNgModule& master, const MyObxManager& project)
{
    // Every kind is returned as text, so one column can hold numbers, flags and names. The
    // services are written in hex, so the expected "13" is 19 in decimal, and "1 1" means that
    // both addresses are null.
    const MyParamXupok param = master.getXupokParam();
    switch (kind) {
    case XjConsumption:
        return QString::number(master.getIo(QBaseIoDefs::TypeTorIo, 0)->getConso());
    case XjLongPushTime:
        return QString::number(dynamic_cast<QInputIo*>(master.getIo(QBaseIoDefs::TypeInputIo, 0))->getLongPush());
    case XjUdpServices:
        return QString::number(int(param.getServiceOptions()), 16);
    case XjOwnCloudValue:
        return QString::number(project.getParamGlobalConst().getCloudAllowed());
    case XjUnsetAddresses:
        return QStringLiteral("%1 %2").arg(param.getEthCfg().getGateway().isNull()).arg(param.getEthCfg().getDns().isNull());
    case XjLongOutputName:
        return master.getIo(QBaseIoDefs::TypeOut10VIo, 0)->getIoName();
    }
    return QString();
}

} // namespace tstxjerv02form

void TstXjerv02Form::okKeepsWhatTheFieldsCannotShow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    QTest::newRow("relay consumption beyond its field") << int(XjConsumption) << "65535";
    QTest::newRow("input long-push time of 2") << int(XjLongPushTime) << "2";
    QTest::newRow("UDP services the page does not offer") << int(XjUdpServices) << "13";
    // A value that is neither yes nor no counts as unanswered, so OK asks about it. It must still
    // be written back as 7 and not be made -1.
    QTest::newRow("cloud left unanswered with a value of its own") << int(XjOwnCloudValue) << "7";
    QTest::newRow("gateway and DNS unset") << int(XjUnsetAddresses) << "1 1";
    QTest::newRow("0-10 V output name longer than its field")
        << int(XjLongOutputName) << "Dimmer of the long corridor along the garden";
}

void TstXjerv02Form::okKeepsWhatTheFieldsCannotShow()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    // Copies, changed by some of the cases and written back after the switch for all of them. For
    // the cases that touch an I/O or the project, they go back as they were.
    MyParamXupok param = m_master->getXupokParam();
    MyEthCfg cfg = param.getEthCfg();
    switch (XjStored(kind)) {
    case XjConsumption:
        m_master->getIo(QBaseIoDefs::TypeTorIo, 0)->setConso(65535);
        break;
    case XjLongPushTime:
        dynamic_cast<QInputIo*>(m_master->getIo(QBaseIoDefs::TypeInputIo, 0))->setLongPush(quint8(2));
        break;
    case XjUdpServices:
        // The page has no boxes for the UDP services, so OK has to carry these flags over from the
        // stored options and not build them from the boxes alone.
        param.setServiceOptions(MyParamXupok::ServicePlainWireUdp | MyParamXupok::ServicePlainWireUdpUpnp
                                | MyParamXupok::ServiceConfigWss);
        break;
    case XjOwnCloudValue:
        m_rig->project->getParamGlobal().setCloudAllowed(7);
        m_answers->addAnswer(MyUserQuestion::Yes);
        break;
    case XjUnsetAddresses:
        cfg.setGateway(QHostAddress());
        cfg.setDns(QHostAddress());
        break;
    case XjLongOutputName:
        m_master->getIo(QBaseIoDefs::TypeOut10VIo, 0)->setIoName(stored);
        break;
    }
    param.setEthCfg(cfg);
    m_master->setXupokParam(param);
    // Checks that the model took the value, so a difference after OK is the doing of the dialog.
    QCOMPARE(xjStoredValue(XjStored(kind), *m_master, *m_rig->project), stored);
    auto dialog = makeDialog();
    // Nothing is typed: an untouched OK must not write back the shortened or limited form a field
    // shows.
    xjClickOk(*dialog);
    QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(xjStoredValue(XjStored(kind), *m_master, *m_rig->project), stored);
}

// The master reports an address it has not got as 0.0.0.0: the project's
// unset one matches it, asks nothing and stays unset.
void TstXjerv02Form::okUnsetAddressesMatchTheMastersZeros()
{
    MyParamXupok param = m_master->getXupokParam();
    MyEthCfg cfg = param.getEthCfg();
    cfg.setDhcpEnabled(true);
    cfg.setIpAddress(QNetworkAddressEntry());
    cfg.setGateway(QHostAddress());
    cfg.setDns(QHostAddress());
    param.setEthCfg(cfg);
    m_master->setXupokParam(param);
    auto dialog = openAndRead();
    QVERIFY(dialog);
    MyEthCfg device = cfg;
    device.setGateway(QHostAddress(quint32(0)));
    device.setDns(QHostAddress(quint32(0)));
    answer(Coeth, "26", Coeth, xjEthCfgReply(device));
    xjClickOk(*dialog);
    QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
    // Frames did arrive after the first read, so OK asked the master and the missing question is
    // the result of the comparison.
    QVERIFY(!m_rig->master->receivedFrames().isEmpty());
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(m_master->getXupokParam().getEthCfg().getGateway().isNull());
    QVERIFY(m_master->getXupokParam().getEthCfg().getDns().isNull());
}

// The class is declared in this source file, so the code generated for its Q_OBJECT macro has to
// be included here as well, after the class.
AMBERVAULT_TEST_WIDGETS(TstXjerv02Form)
#include "tst_xjerv02form.moc"

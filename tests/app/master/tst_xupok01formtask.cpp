/*
 * Runs the dialog's exchanges with the module against a fake master that replies from scripts and
 * records the frames it gets. openConnected() opens the link, scripts the replies to a whole
 * refresh, shows the dialog and waits until its first refresh is back at step 0. A test then
 * changes a script, clears the record, acts on the dialog and compares the requests that went out,
 * written as short keys. Message boxes and the account editor are answered through m_answers, so
 * the answers have to be prepared before the action that opens them.
 */
#include "app/master/xupok01form.h"

#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/master/mymasterethplan.h"
#include "core/modules/ip/myupok02module.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "gui/status/mycloudstatuswidget2.h"
#include "gui/status/myipstatuswidget.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

namespace tstxupok01formtask {

// The command most exchanges here share. The first data byte of its frames is a sub-command, which
// tells the exchanges apart in the scripts, in xutRequestKey() and in sentEth().
constexpr quint8 XutCoeth = MyFrameDecEnum::COETH;
// Retry tick for the exchanges a test expects to go unanswered: the task
// manager gives up within the test's wait. Every other exchange runs on the
// rig's AnsweredTickMs, so that a reply slowed by a loaded machine (or the
// sanitizers) is never asked twice nor taken for a missing one.
constexpr int XutGiveUpTickMs = 2;

template <typename T> T* xutChild(QObject& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// Builds an account without password or salt, like those the fake master lists. In services, 2 is
// PlainWire and 1 is Ambervault, so 3 means both and 0 neither.
MyAceItem xutAccount(const char* name, MyAceItem::Permission permission, quint32 services)
{
    MyAceItem account;
    account.setUserName(QLatin1String(name));
    account.setPermission(permission);
    account.setService(services);
    return account;
}

QByteArray xutStream(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is fixed so that the bytes do not change with the Qt release the test is
    // built on.
    out.setVersion(QDataStream::Qt_5_15);
    write(out);
    return bytes;
}

// What a request asks, as the test names it: the command's first data bytes in hexadecimal.
QString xutRequestKey(const FakeMasterFrame& frame)
{
    // For the version and LAN requests the command alone identifies the question, so a plain word
    // serves as key.
    if (frame.command == MyFrameDecEnum::COASKVERSION)
        return QStringLiteral("version");
    if (frame.command == MyFrameDecEnum::COETHSTAT)
        return QStringLiteral("lan");
    // The first byte is the module type, the same for all of these requests, so it is left out.
    // The cloud request, type and then 19, becomes "data:13", as 19 is 0x13.
    if (frame.command == MyFrameDecEnum::COASKDATA)
        return QStringLiteral("data:") + QString::fromLatin1(frame.data.mid(1).toHex());
    if (frame.command == XutCoeth) {
        // Account and configuration writes carry records: their sub-command names them.
        const quint8 sub = frame.data.isEmpty() ? 0 : quint8(frame.data.at(0));
        // Sub-commands 30, 31 and 39 keep just their first byte, giving "1e", "1f" and "27". Other
        // requests keep all their bytes, so that "0402" and "0404" remain two different questions.
        return QString::fromLatin1((sub == 30 || sub == 31 || sub == 39 ? frame.data.left(1) : frame.data).toHex());
    }
    // Gives an unexpected command a key too, so it shows up in a list comparison instead of
    // vanishing.
    return QStringLiteral("cmd%1").arg(frame.command);
}

} // namespace tstxupok01formtask

using namespace tstxupok01formtask;

class TstXupok01FormTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refreshFillsStatus();
    void refreshStepsByVersion_data();
    void refreshStepsByVersion();
    void nackSkipsTheStep();
    void replyNotTakenSkipsTheStep_data();
    void replyNotTakenSkipsTheStep();
    void busyTickIsIgnored();
    void malformedCloudEndsTheRefresh();
    void virtualModuleSendsNothing();
    void setAsConfigCopiesLiveValues_data();
    void setAsConfigCopiesLiveValues();
    void accountsArePaged();
    void accountPageOutOfOrderEnds();
    void cutAccountPageKeepsTheList_data();
    void cutAccountPageKeepsTheList();
    void addAccountSendsAndRereads();
    void editAccountDropsAmbervault();
    void editorRefusals_data();
    void editorRefusals();
    void removeAccountAsksFirst();
    void applyNowSendsTheFields();
    void okComparesDeviceConfiguration_data();
    void okComparesDeviceConfiguration();
    void okDeviceUnreachable();
    void okWritesOnlyWhenClosed_data();
    void okWritesOnlyWhenClosed();
    void okDeviceRefuses_data();
    void okDeviceRefuses();
    void okOldModuleSendsNothing();
    void chainQueuedAtTheEndOfAnother();

private:
    // prefix is hexadecimal text for the first data bytes of the request; an empty one leaves the
    // command alone to decide. data is the raw content of the reply.
    void answer(quint8 command, const char* prefix, quint8 replyCommand, const QByteArray& data);
    void scriptRefresh(const QByteArray& osVersion);
    void scriptAccounts(const QList<MyAceItem>& accounts);
    // The default address and mask are the ones the fake master reports as live, so a test using
    // them starts with the page and the device in agreement.
    void setStaticIp(const QString& address = QStringLiteral("192.168.1.10"),
                     const QString& netmask = QStringLiteral("255.255.255.0"));
    // scripts runs after the normal replies are set and before the dialog opens, the one place
    // from which a test can alter what the first refresh gets.
    std::unique_ptr<xupok01form> openConnected(const QByteArray& osVersion = "PROG C 17.8",
                                               const std::function<void()>& scripts = {});
    // One more refresh, from a cleared record of frames to its end.
    bool refreshAgain(xupok01form& dialog);
    // When data is given it receives the whole content of the first matching frame, sub-command
    // included; without a match it is left untouched.
    bool sentEth(quint8 sub, QByteArray* data = nullptr) const;
    QStringList requestKeys() const;
    void clickAccountButton(xupok01form& dialog, const char* name, int row);
    // The device check OK starts goes unanswered; the box that tells it gets
    // the answer.
    void leaveDeviceCheckUnanswered(MyUserQuestion::Button answer);

    std::unique_ptr<TestTreatComPcRig> m_rig;
    std::unique_ptr<TestUserQuestion> m_answers;
    MyUpok02Module* m_module = nullptr;
    // The request that the scripted replies are addressed from. openConnected() fills in its
    // addresses, so replies must not be built before that.
    FakeMasterFrame m_request;
};

void TstXupok01FormTask::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstXupok01FormTask::init()
{
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTreatComPcRig>();
    QVERIFY(m_rig->create());
    m_rig->project->getParamGlobal().setCloudAllowed(0);
    // Counts on over the test rows, so the first module gets 0x501 and each later one a new
    // serial.
    static quint32 serial = 0x500;
    m_module = dynamic_cast<MyUpok02Module*>(
        m_rig->project->CreateModuleItem(QBaseModuleDefs::XUPOK02, ++serial, QVersionNumber(17, 8)));
    QVERIFY(m_module);
    // refreshFillsStatus() expects the refresh to set this flag, which it can show only from a
    // cleared one.
    m_rig->project->setModified(false);
}

void TstXupok01FormTask::cleanup()
{
    // The rig goes first, while the scripted answers are still installed; the module pointer is
    // cleared last because its project is gone by then.
    m_rig.reset();
    m_answers.reset();
    m_module = nullptr;
}

void TstXupok01FormTask::answer(quint8 command, const char* prefix, quint8 replyCommand, const QByteArray& data)
{
    // Tests call this again with the same prefix to change a reply after the first refresh. The
    // list holds one frame, so one request gets one reply.
    m_rig->master->setScriptFor(command, QByteArray::fromHex(prefix),
                                {FakeMaster::moduleReplyTo(m_request, replyCommand, data).toWire()});
}

// Answers to every request of a status refresh, as a network master gives them.
void TstXupok01FormTask::scriptRefresh(const QByteArray& osVersion)
{
    answer(MyFrameDecEnum::COASKVERSION, "", MyFrameDecEnum::COVERSION, osVersion);
    // The address requests and replies come as pairs from the fake master. They carry the
    // addresses refreshFillsStatus() looks for.
    for (const auto& entry : FakeMaster::networkAddressAnswers())
        m_rig->master->setScriptFor(XutCoeth, entry.first,
                                    {FakeMaster::moduleReplyTo(m_request, XutCoeth, entry.second).toWire()});
    const QList<QPair<const char*, const char*>> eth{
        {"16", "170005"},
        {"1c", "1d0000"},
        {"19", "180100"},
        {"1b", "1a00c0a80101"},
        {"060f", "050f01bb"},
    };
    for (const auto& entry : eth)
        answer(XutCoeth, entry.first, XutCoeth, QByteArray::fromHex(entry.second));
    answer(MyFrameDecEnum::COETHSTAT, "", MyFrameDecEnum::COETHSTAT, QByteArray::fromHex("01"));
    const quint8 type = quint8(m_module->getModuleType());
    // The IP protocol numbers of UDP and TCP. The session counts are asked for once per protocol,
    // and the two replies differ in the sessions used: 2 of 10 for UDP, 4 of 10 for TCP.
    for (const quint32 protocol : {17u, 6u}) {
        const QByteArray sessions = xutStream([&](QDataStream& out) {
            out << qint8(type) << qint8(7) << quint32(1) << protocol << quint32(10) << quint32(protocol == 17 ? 2 : 4);
        });
        // The request bytes come from MyMasterEthPlan, so the script answers exactly the question
        // for this protocol. For UDP its key ends in 00000011, which is 17.
        m_rig->master->setScriptFor(MyFrameDecEnum::COASKDATA, MyMasterEthPlan::sessionsCountRequest(type, 1, protocol),
                                    {FakeMaster::moduleReplyTo(m_request, MyFrameDecEnum::CODATA, sessions).toWire()});
    }
    // The identifiers are left unset here, and the panel is later expected to show "-" for them.
    MyCloudStatus cloud;
    cloud.setAllowed(1);
    cloud.setRegistered(true);
    cloud.setConnected(true);
    cloud.setServer(MyCloudStatus::ProductionServer);
    // The reply repeats the module type, then carries 21 where the request has 19, and the status
    // record follows.
    const QByteArray cloudReply = xutStream([&](QDataStream& out) {
        out << qint8(type) << qint8(21);
        out.setByteOrder(QDataStream::BigEndian);
        out << cloud;
    });
    m_rig->master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray(1, char(type)) + char(19),
                                {FakeMaster::moduleReplyTo(m_request, MyFrameDecEnum::CODATA, cloudReply).toWire()});
}

// The accounts as the network master pages them: a count first, then one per request.
void TstXupok01FormTask::leaveDeviceCheckUnanswered(MyUserQuestion::Button answer)
{
    // The manager gives up within the wait.
    m_rig->manager->setRetryTickMs(XutGiveUpTickMs);
    // Drops the replies to the whole command, which the refresh uses as well. Call this only after
    // openConnected(), or the first refresh would go unanswered too.
    m_rig->master->setCommandFault(XutCoeth, FakeMaster::drop());
    // Queued before OK is clicked, because the box opens from within the running exchange.
    m_answers->addAnswer(answer);
    // The manager's give-up and the dialog's step watch end the check the same
    // way; which of the two comes first depends on the machine's load.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^(Communication error\\. No reply from Module\\."
                                                           "|No usable reply to step SubTaskGetDeviceEthCfg "
                                                           "\\(\\d+\\): the sequence ends)$")));
}

// Scripts the account list for a refresh. Two accounts give 1d 02 00 as reply to 1c, then 1d 02 01
// with the first block as reply to 1c01 and 1d 02 02 with the second as reply to 1c02. The
// accounts are sent in the order given, not sorted.
void TstXupok01FormTask::scriptAccounts(const QList<MyAceItem>& accounts)
{
    const int count = accounts.size();
    answer(XutCoeth, "1c", XutCoeth, QByteArray::fromHex("1d") + char(count) + char(0));
    for (int i = 0; i < count; ++i) {
        // Pages are numbered from 1, because index 0 belongs to the reply that carries the count
        // alone.
        const QByteArray prefix = QByteArray::fromHex("1c") + char(i + 1);
        m_rig->master->setScriptFor(XutCoeth, prefix,
                                    {FakeMaster::moduleReplyTo(m_request, XutCoeth,
                                                               QByteArray::fromHex("1d") + char(count) + char(i + 1)
                                                                   + MyMasterEthPlan::accountBlock(accounts.at(i)))
                                         .toWire()});
    }
}

// Stores a static address in the module. It has to run before the dialog opens, as the dialog
// edits its own copy of the record.
void TstXupok01FormTask::setStaticIp(const QString& address, const QString& netmask)
{
    MyParamXupok param = m_module->getXupokParam();
    MyEthCfg cfg = param.getEthCfg();
    cfg.setDhcpEnabled(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(address));
    // After setIp(), since Qt keeps a netmask only if its protocol matches that of the address.
    entry.setNetmask(QHostAddress(netmask));
    cfg.setIpAddress(entry);
    param.setEthCfg(cfg);
    m_module->setXupokParam(param);
}

// Opens the dialog on a connected task manager and waits for its first refresh to end.
std::unique_ptr<xupok01form> TstXupok01FormTask::openConnected(const QByteArray& osVersion,
                                                               const std::function<void()>& scripts)
{
    // A null result tells the caller that the link or the first refresh failed; the tests check it
    // before they go on.
    if (!m_rig->open(TestTreatComPcRig::AnsweredTickMs))
        return nullptr;
    m_request.addressFormat = 0x18;
    m_request.rxType = 3;
    // The request goes to the module and comes from the PC, so a reply built from it is accepted
    // as the module's. The sender type is known only once the manager is open.
    m_request.rxAddr = m_module->getAbsoluteAdr();
    m_request.txType = quint8(m_rig->manager->getPcComType());
    // Everything must be scripted by the time the dialog is shown, because the refresh begins by
    // itself.
    scriptRefresh(osVersion);
    if (scripts)
        scripts();
    // Drops what opening the link put in the record, so the keys read later belong to the dialog.
    m_rig->master->clearReceived();
    auto dialog = std::make_unique<xupok01form>(nullptr, m_module, m_rig->manager.get(), m_rig->project.get(), nullptr);
    dialog->show();
    // The wait needs both conditions. Step 0 is also the state before the refresh begins, so the
    // step alone would end the wait at once.
    xupok01form* shown = dialog.get();
    // The refresh has sent its first request and come back to idle.
    if (!waitForTreatComPc([this, shown] { return !requestKeys().isEmpty() && shown->currentStep() == 0; }, 5000))
        return nullptr;
    return dialog;
}

bool TstXupok01FormTask::refreshAgain(xupok01form& dialog)
{
    // With an emptied record, a request in it proves that the new refresh has begun; together with
    // step 0 that means it has also ended.
    m_rig->master->clearReceived();
    // Calls the timer's slot directly, which spares the test the interval of the refresh timer.
    dialog.cb_refreshStatusTimer_timeout();
    return waitForTreatComPc([this, &dialog] { return !requestKeys().isEmpty() && dialog.currentStep() == 0; }, 5000);
}

bool TstXupok01FormTask::sentEth(quint8 sub, QByteArray* data) const
{
    for (const FakeMasterFrame& frame : m_rig->master->receivedFrames(XutCoeth)) {
        // The empty check comes first because a frame without data has no sub-command to read.
        if (!frame.data.isEmpty() && quint8(frame.data.at(0)) == sub) {
            if (data)
                *data = frame.data;
            return true;
        }
    }
    return false;
}

QStringList TstXupok01FormTask::requestKeys() const
{
    QStringList keys;
    for (const FakeMasterFrame& frame : m_rig->master->receivedFrames()) {
        // Keeps the frames meant for this module and leaves out acknowledges, in the order they
        // arrived. A request sent twice yields its key twice, so a comparison also reveals
        // repeats.
        if (frame.rxAddr == m_module->getAbsoluteAdr() && frame.command != MyFrameDecEnum::COACKN)
            keys.append(xutRequestKey(frame));
    }
    return keys;
}

void TstXupok01FormTask::clickAccountButton(xupok01form& dialog, const char* name, int row)
{
    auto* view = xutChild<QTableView>(dialog, "tvPasswords");
    // A negative row leaves the selection as it is. The row counts in the table's sorted order,
    // not in the order the accounts were read.
    if (row >= 0)
        view->setCurrentIndex(view->model()->index(row, 0));
    // The button has to be on the current page for the mouse click to reach it.
    xutChild<QTabWidget>(dialog, "tabWidget")->setCurrentWidget(xutChild<QWidget>(dialog, "tabPasswords"));
    QTest::mouseClick(xutChild<QPushButton>(dialog, name), Qt::LeftButton);
}

// One refresh fills the status page and the module's live values from the replies.
void TstXupok01FormTask::refreshFillsStatus()
{
    setStaticIp();
    // An older version than the one the fake master reports, so the refresh has a version change
    // to carry over.
    m_module->setVersion(QVersionNumber(17, 7, 9));
    auto dialog = openConnected();
    QVERIFY(dialog);
    // The version read is the module's and unlocks the account buttons.
    QCOMPARE(m_module->getOsVersion().normalized(), QVersionNumber(17, 8));
    QVERIFY(m_rig->project->isModified());
    // isEnabled() without a parent argument works here, since the page itself is unlocked once
    // connected.
    QVERIFY(xutChild<QPushButton>(*dialog, "pbEditAccount")->isEnabled());
    MyIpStatusWidget* status = dialog->ipStatusWidget();
    QCOMPARE(status->getMacAddress(), QByteArray::fromHex("a1b2c3d4e5f6"));
    QVERIFY(status->getLanState());
    QCOMPARE(status->getIpv4Address(), QHostAddress(QStringLiteral("192.168.1.10")));
    QCOMPARE(status->getNetmaskIpAddress(), QHostAddress(QStringLiteral("255.255.255.0")));
    QCOMPARE(status->getIpv4llAddress(), QHostAddress(QStringLiteral("169.254.1.2")));
    QCOMPARE(status->getIpv6Address(), QHostAddress(QStringLiteral("fd00::1")));
    QCOMPARE(status->getIpv6llAddress(), QHostAddress(QStringLiteral("fe80::2")));
    QCOMPARE(status->getGatewayIpAddress(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(status->getDnsIpAddress(), QHostAddress(QStringLiteral("192.168.1.2")));
    QCOMPARE(status->getDhcp(), 0);
    // The refresh hands the gateway and DNS to the module as well as to the status page.
    QCOMPARE(m_module->getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(m_module->getDns(), QHostAddress(QStringLiteral("192.168.1.2")));
    // Services word 5: UDP and WSS on, the rest off.
    const QList<QPair<const char*, bool>> states{{"lbStatCfgAku2Udp_State", true},
                                                {"lbStatCfgAku2Wss_State", true},
                                                {"lbStatCfgAku2UdpUpnp_State", false},
                                                {"lbStatCfgAku2WssUpnp_State", false},
                                                {"lbStatCfgAku3Wss_State", false},
                                                {"lbStatCfgAku3WssUpnp_State", false}};
    // Pixmaps have no comparison of their own, so both the label's and the expected icon are
    // turned into images.
    const QImage green = QPixmap(QStringLiteral(":/Icons/YesVGreen")).toImage();
    const QImage red = QPixmap(QStringLiteral(":/Icons/NoXRed")).toImage();
    for (const auto& state : states) {
        const QPixmap shown = xutChild<QLabel>(*dialog, state.first)->pixmap(Qt::ReturnByValue);
        // The message is the label's name, which tells the failing one of the six apart.
        QVERIFY2(shown.toImage() == (state.second ? green : red), state.first);
    }
    for (const char* port : {"lbStatCfgAku2WssPort_State", "lbStatCfgAku2UdpPort_State"}) {
        // Both labels show the one port read from the reply 050f01bb.
        QCOMPARE(xutChild<QLabel>(*dialog, port)->text(), QStringLiteral("  (port 443)"));
        QVERIFY(xutChild<QLabel>(*dialog, port)->isVisible());
    }
    QCOMPARE(xutChild<QLabel>(*dialog, "lbStatSessionsUdp")->text(), QStringLiteral("2/10 sessions used"));
    QCOMPARE(xutChild<QLabel>(*dialog, "lbStatSessionsWss")->text(), QStringLiteral("4/10 sessions used"));
    // The scripted WAN reply gives no address to show, while the gateway device's address from the
    // next reply appears in its label.
    QVERIFY(xutChild<QLabel>(*dialog, "lbUpnpWanIpData")->text().isEmpty());
    QCOMPARE(xutChild<QLabel>(*dialog, "lbUpnpIgdIpData")->text(), QStringLiteral("192.168.1.1"));
    MyCloudStatusWidget2* cloud = dialog->cloudStatusWidget();
    QVERIFY(cloud->getCloudState());
    QVERIFY(cloud->getRegistered());
    QCOMPARE(cloud->getServerName(), QStringLiteral("Production"));
    QCOMPARE(cloud->getUid(), QByteArray("-"));
    QCOMPARE(cloud->getIid(), QByteArray("-"));
    QVERIFY(m_module->getCloudStatus().getConnected());
    // Connected on 17.8: the accounts page works.
    QVERIFY(xutChild<QWidget>(*dialog, "scrollAreaPasswords")->isEnabled());
    QVERIFY(xutChild<QPushButton>(*dialog, "pbAddAccount")->isEnabled());
    // isHidden() is the label's own state, so the check does not depend on which page is current.
    QVERIFY(xutChild<QLabel>(*dialog, "lbConnectError")->isHidden());
}

void TstXupok01FormTask::refreshStepsByVersion_data()
{
    // asked is the complete list of request keys in order, up to the end of the refresh.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("asked");
    // These four requests open the refresh for every version in the table; the lists below are the
    // blocks that versions add or lack.
    const QStringList head{"version", "02", "lan", "0401"};
    const QStringList gateway{"110c", "1101"};
    const QStringList services{"0b", "16"};
    const QStringList upnp{"19", "1b"};
    // 06, then 1 and the protocol as four bytes each: 0x11 is 17 for UDP, 6 is TCP.
    const QStringList sessions{"data:060000000100000011", "data:060000000100000006"};
    QTest::newRow("16.1") << "16.1"
                          << head + QStringList{"0402", "0404", "0408"} + gateway + services + QStringList{"1c"} + upnp
            + QStringList{"060f"} + sessions + QStringList{"data:13"};
    // Differs from 16.1 by the three address requests 0402, 0404 and 0408 alone.
    QTest::newRow("16.0") << "16.0" << head + gateway + services + QStringList{"1c"} + upnp + QStringList{"060f"}
            + sessions + QStringList{"data:13"};
    // The last request, the one for the cloud status, is missing compared with 16.0.
    QTest::newRow("15.0.9") << "15.0.9" << head + gateway + services + QStringList{"1c"} + upnp + QStringList{"060f"}
            + sessions;
    QTest::newRow("8.0") << "8.0" << head + gateway + services + QStringList{"1c"} + upnp + QStringList{"060f"}
            + sessions;
    // Without the two gateway requests that 8.0 still makes.
    QTest::newRow("7.9") << "7.9" << head + services + QStringList{"1c"} + upnp + QStringList{"060f"} + sessions;
    // No accounts and no session counts here, though both are still asked at 7.9; the port request
    // remains the last one.
    QTest::newRow("5.0") << "5.0" << head + services + upnp + QStringList{"060f"};
    QTest::newRow("4.4.0") << "4.4.0" << head + services + upnp + QStringList{"060f"};
    // One step below 4.4.0 the port request drops out as well.
    QTest::newRow("4.3.9") << "4.3.9" << head + services + upnp;
}

// The version the refresh reads picks the address steps and gates the later ones.
void TstXupok01FormTask::refreshStepsByVersion()
{
    QFETCH(QString, version);
    QFETCH(QStringList, asked);
    m_module->setVersion(QVersionNumber::fromString(version));
    // The module starts from the same version as the reply reports, so the steps cannot mix two
    // versions.
    auto dialog = openConnected("PROG C " + version.toLatin1());
    QVERIFY(dialog);
    // Comparing whole lists catches a wrong order, a missing request, an extra one and a repeated
    // one alike.
    QCOMPARE(requestKeys(), asked);
    QCOMPARE(m_module->getVersion().normalized(), QVersionNumber::fromString(version).normalized());
}

// A refusal of the IPv4 link-local request moves on to IPv6.
void TstXupok01FormTask::nackSkipsTheStep()
{
    auto dialog = openConnected("PROG C 16.1");
    QVERIFY(dialog);
    // Set after a complete first refresh, so there is an address on the page that the refusal
    // could wrongly change.
    answer(XutCoeth, "0402", MyFrameDecEnum::CONACK, QByteArray(1, char(12)));
    const QHostAddress before = dialog->ipStatusWidget()->getIpv4llAddress();
    QVERIFY(refreshAgain(*dialog));
    const QStringList keys = requestKeys();
    const int refused = keys.indexOf(QStringLiteral("0402"));
    QVERIFY(refused > 0);
    // The request after the refused one is the next step of the normal sequence.
    QCOMPARE(keys.value(refused + 1), QStringLiteral("0404"));
    // A refusal is an answer, so the request must not be sent again.
    QCOMPARE(keys.count(QStringLiteral("0402")), 1);
    QCOMPARE(dialog->ipStatusWidget()->getIpv4llAddress(), before);
    // The cloud request is the last step at this version; finding it shows that the refresh ran to
    // its end.
    QVERIFY(keys.contains(QStringLiteral("data:13")));
}

void TstXupok01FormTask::replyNotTakenSkipsTheStep_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("next");
    // The reply has the right sub-command 0a but ends before the state byte.
    QTest::newRow("DHCP without state") << QByteArray("0b") << QByteArray("0a") << "16";
    // Two address bytes instead of four follow the byte after the sub-command.
    QTest::newRow("UPnP WAN without address") << QByteArray("19") << QByteArray("1800c0a8") << "1b";
    // The request asks for kind 0f and the reply is about kind 10, so its port 1 must not replace
    // the 443 shown.
    QTest::newRow("port of another kind") << QByteArray("060f") << QByteArray("05100001")
                                          << "data:060000000100000011";
}

// A reply the decoder does not take leaves the values and goes on: the refresh neither stalls nor repeats it.
void TstXupok01FormTask::replyNotTakenSkipsTheStep()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(QString, next);
    auto dialog = openConnected();
    QVERIFY(dialog);
    // Replaces the good reply for the second refresh; the first one has already filled the page.
    answer(XutCoeth, request.constData(), XutCoeth, QByteArray::fromHex(reply));
    QVERIFY(refreshAgain(*dialog));
    const QStringList keys = requestKeys();
    const int asked = keys.indexOf(QString::fromLatin1(request));
    // Above 0, not merely found: the version request comes first in the sequence.
    QVERIFY(asked > 0);
    QCOMPARE(keys.value(asked + 1), next);
    QCOMPARE(keys.count(QString::fromLatin1(request)), 1);
    QCOMPARE(keys.last(), QStringLiteral("data:13"));
    // 443 was read by the first refresh. In the port row it has to survive the reply that was not
    // taken.
    QCOMPARE(xutChild<QLabel>(*dialog, "lbStatCfgAku2WssPort_State")->text(), QStringLiteral("  (port 443)"));
}

// A tick while a refresh runs is only logged; queuing the same chain twice keeps one.
void TstXupok01FormTask::busyTickIsIgnored()
{
    auto dialog = openConnected();
    QVERIFY(dialog);
    // Slows each reply so that the refresh is still under way when the second tick comes.
    m_rig->master->setCommandFault(XutCoeth, FakeMaster::delay(200));
    dialog->cb_refreshStatusTimer_timeout();
    // Waits until the sequence is past its first steps, so the tick below surely meets a busy
    // dialog.
    QVERIFY(waitForTreatComPc([&] { return dialog->currentStep() > 2; }, 2000));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Not idle task, ignore timer \\d+$")));
    dialog->cb_refreshStatusTimer_timeout();
    // The ignored tick must not be remembered for later either.
    QVERIFY(dialog->pendingTasks().isEmpty());
    // The refresh is still running, so a chain added now waits in the list, where the second one
    // finds the first.
    dialog->addTaskToPerform(xupok01form::SubTaskStartRead);
    dialog->addTaskToPerform(xupok01form::SubTaskStartRead);
    QCOMPARE(dialog->pendingTasks().size(), 1);
}

// An unreadable cloud block is logged and the refresh ends normally, the panel unchanged.
void TstXupok01FormTask::malformedCloudEndsTheRefresh()
{
    const quint8 type = quint8(m_module->getModuleType());
    // Announced before the dialog opens, as the message comes during the first refresh.
    QTest::ignoreMessage(QtWarningMsg, "Malformed CODATA-CLOUDINFO frame");
    auto dialog = openConnected("PROG C 17.8", [&] {
        // Takes the place of the normal cloud reply. Type and 21 are as expected, but the four
        // bytes after them do not make a status record.
        m_rig->master->setScriptFor(
            MyFrameDecEnum::COASKDATA, QByteArray(1, char(type)) + char(19),
            {FakeMaster::moduleReplyTo(m_request, MyFrameDecEnum::CODATA,
                                       QByteArray(1, char(type)) + char(21) + QByteArray::fromHex("000000ff"))
                 .toWire()});
    });
    QVERIFY(dialog);
    QCOMPARE(requestKeys().last(), QStringLiteral("data:13"));
    // The scripted normal reply would have set this, so false shows that nothing of the bad block
    // was taken over.
    QVERIFY(!dialog->cloudStatusWidget()->getRegistered());
    QVERIFY(dialog->pendingTasks().isEmpty());
    // The next refresh runs as usual.
    QVERIFY(refreshAgain(*dialog));
}

// A virtual module is never asked anything, even with the task manager connected.
void TstXupok01FormTask::virtualModuleSendsNothing()
{
    // One above the limit is the lowest main version that makes the module virtual.
    m_module->setVersion(QVersionNumber(QBaseModule::VirtualVersionLimit + 1, 0));
    QVERIFY(m_module->isVirtualModule());
    // openConnected() cannot be used, since it waits for a request and none is to come here.
    QVERIFY(m_rig->open(2, 5));
    m_rig->master->clearReceived();
    xupok01form dialog(nullptr, m_module, m_rig->manager.get(), m_rig->project.get(), nullptr);
    dialog.show();
    // The first refresh is queued at the opening; it starts and ends on queued calls.
    QVERIFY(waitForTreatComPc([&dialog] { return dialog.currentStep() == 0 && dialog.pendingTasks().isEmpty(); },
                              5000));
    // Gives a late request time to arrive before the record is checked.
    runForTreatComPc(50);
    QVERIFY(requestKeys().isEmpty());
    QCOMPARE(dialog.currentStep(), 0);
    QVERIFY(dialog.pendingTasks().isEmpty());
}

void TstXupok01FormTask::setAsConfigCopiesLiveValues_data()
{
    // The second byte of the reply is the state: 00 gives DHCP off, 01 on. With ff the state is
    // unknown, and the page is expected to take it as on.
    QTest::addColumn<QByteArray>("dhcpReply");
    QTest::addColumn<bool>("dhcp");
    QTest::newRow("DHCP off") << QByteArray("0a00") << false;
    QTest::newRow("DHCP on") << QByteArray("0a01") << true;
    QTest::newRow("DHCP undetermined") << QByteArray("0aff") << true;
}

// Live values that differ from the IP page show "Set as config", which copies them into the page.
void TstXupok01FormTask::setAsConfigCopiesLiveValues()
{
    QFETCH(QByteArray, dhcpReply);
    QFETCH(bool, dhcp);
    setStaticIp(QStringLiteral("10.1.2.3"), QStringLiteral("255.0.0.0"));
    auto dialog = openConnected("PROG C 17.8",
                                [&] { answer(XutCoeth, "0b", XutCoeth, QByteArray::fromHex(dhcpReply)); });
    QVERIFY(dialog);
    auto* copy = dialog->ipStatusWidget()->findChild<QPushButton*>(QStringLiteral("pbSetAsConfig"));
    QVERIFY(copy);
    QVERIFY(copy->isVisible());
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(xutChild<QCheckBox>(*dialog, "cbUseDHCP")->isChecked(), dhcp);
    // The address fields take the live values in each row, with DHCP on as well.
    QCOMPARE(xutChild<QLineEdit>(*dialog, "lineEditIP")->text(), QStringLiteral("192.168.1.10"));
    QCOMPARE(xutChild<QLineEdit>(*dialog, "lineEditNetmask")->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(xutChild<QLineEdit>(*dialog, "lineEditGateway")->text(), QStringLiteral("192.168.1.1"));
    QCOMPARE(xutChild<QLineEdit>(*dialog, "lineEditDns")->text(), QStringLiteral("192.168.1.2"));
    if (!dhcp) {
        // The copy goes beyond the widgets: the record that OK would store has the new address
        // too.
        const MyEthCfg copied = dialog->workingCopy().getEthCfg();
        QCOMPARE(copied.getIpAddress().ip(), QHostAddress(QStringLiteral("192.168.1.10")));
        QCOMPARE(copied.getIpAddress().netmask(), QHostAddress(QStringLiteral("255.255.255.0")));
    }
}

// Four accounts come one page at a time; the table shows them sorted, and a later refresh asks no more.
void TstXupok01FormTask::accountsArePaged()
{
    auto dialog = openConnected("PROG C 17.8", [this] {
        // Given out of alphabetical order, so that sorting by the table can be told from reading
        // order.
        scriptAccounts({xutAccount("zoe", MyAceItem::PermissionAdmin, 2),
                        xutAccount("anna", MyAceItem::PermissionReadOnly, 0),
                        xutAccount("bob", MyAceItem::PermissionOperator, 3),
                        xutAccount("carl", MyAceItem::PermissionNone, 2)});
    });
    QVERIFY(dialog);
    QStringList accountRequests = requestKeys().filter(QRegularExpression(QStringLiteral("^1c")));
    // One request for the count, then one for each account; there is no request beyond the fourth
    // page.
    QCOMPARE(accountRequests, QStringList({"1c", "1c01", "1c02", "1c03", "1c04"}));
    QCOMPARE(dialog->accountsRead().size(), 4);
    auto* view = xutChild<QTableView>(*dialog, "tvPasswords");
    const QAbstractItemModel* model = view->model();
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Username"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("PlainWire"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Permissions"));
    // bob is an operator, but the table gives him the viewer's text. anna has no service and so
    // PlainWire is disabled, while carl has it with no permission.
    const QList<QStringList> rows{{"anna", "Disabled", "Viewer (read-only)"},
                                  {"bob", "Enabled", "Viewer (read-only)"},
                                  {"carl", "Enabled", "None"},
                                  {"zoe", "Enabled", "Administrator"}};
    QCOMPARE(model->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 3; ++column)
            QCOMPARE(model->index(row, column).data().toString(), rows.at(row).at(column));
        QVERIFY(!model->index(row, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!model->index(row, 2).data(Qt::DecorationRole).value<QIcon>().isNull());
    }
    // The user role carries the plain values behind the texts. It keeps bob's real permission,
    // which the text alone no longer shows.
    QCOMPARE(model->index(0, 1).data(Qt::UserRole), QVariant(false));
    QCOMPARE(model->index(1, 1).data(Qt::UserRole), QVariant(true));
    QCOMPARE(model->index(1, 2).data(Qt::UserRole).toUInt(), quint32(MyAceItem::PermissionOperator));
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The list is already complete, so the next refresh skips the account step and leaves the rows
    // alone.
    QVERIFY(refreshAgain(*dialog));
    QVERIFY(requestKeys().filter(QRegularExpression(QStringLiteral("^1c"))).isEmpty());
    QCOMPARE(model->rowCount(), 4);
}

// A page that comes back with an index it already had ends the reading with what was read.
void TstXupok01FormTask::accountPageOutOfOrderEnds()
{
    const MyAceItem anna = xutAccount("anna", MyAceItem::PermissionAdmin, 2);
    auto dialog = openConnected("PROG C 17.8", [&] {
        // The count says 3, but the reply to the second page carries index 1 again, so the third
        // page is not asked for.
        answer(XutCoeth, "1c", XutCoeth, QByteArray::fromHex("1d0300"));
        answer(XutCoeth, "1c01", XutCoeth, QByteArray::fromHex("1d0301") + MyMasterEthPlan::accountBlock(anna));
        answer(XutCoeth, "1c02", XutCoeth, QByteArray::fromHex("1d0301") + MyMasterEthPlan::accountBlock(anna));
    });
    QVERIFY(dialog);
    QCOMPARE(requestKeys().filter(QRegularExpression(QStringLiteral("^1c"))), QStringList({"1c", "1c01", "1c02"}));
    // Only the account step ends early; the rest of the refresh follows.
    QCOMPARE(requestKeys().last(), QStringLiteral("data:13"));
    // The repeated page does not add anna a second time.
    QCOMPARE(xutChild<QTableView>(*dialog, "tvPasswords")->model()->rowCount(), 1);
}

void TstXupok01FormTask::cutAccountPageKeepsTheList_data()
{
    // Three bytes, 1d, count and index, stand before the account block, so full is the length of
    // the uncut page.
    const int full = 3 + MyMasterEthPlan::accountBlock(xutAccount("bob", MyAceItem::PermissionOperator, 3)).size();
    QTest::addColumn<int>("length");
    // Exactly the three leading bytes, with nothing of the account.
    QTest::newRow("cut after the index") << 3;
    // Three bytes into the block, before the account's data is complete.
    QTest::newRow("cut in the size") << 6;
    QTest::newRow("cut in the middle") << full / 2;
    QTest::newRow("last byte missing") << full - 1;
}

// The second of three pages comes cut: the reading ends with a line naming
// the page, asks no further page, lists nothing yet, and the next refresh
// reads the accounts again.
void TstXupok01FormTask::cutAccountPageKeepsTheList()
{
    QFETCH(int, length);
    const QList<MyAceItem> accounts{xutAccount("zoe", MyAceItem::PermissionAdmin, 2),
                                    xutAccount("bob", MyAceItem::PermissionOperator, 3),
                                    xutAccount("carl", MyAceItem::PermissionNone, 2)};
    QTest::ignoreMessage(QtWarningMsg, "Account page 2 of 3 cannot be read: the accounts stay as they were");
    auto dialog = openConnected("PROG C 17.8", [&] {
        // Scripts good pages first; the next call then replaces the reply to page 2 by its cut
        // form.
        scriptAccounts(accounts);
        answer(XutCoeth, "1c02", XutCoeth,
               (QByteArray::fromHex("1d0302") + MyMasterEthPlan::accountBlock(accounts.at(1))).left(length));
    });
    QVERIFY(dialog);
    QCOMPARE(requestKeys().filter(QRegularExpression(QStringLiteral("^1c"))), QStringList({"1c", "1c01", "1c02"}));
    // Page 1 was read without error, yet its account is not listed: the pages are taken over
    // together or not at all.
    QVERIFY(dialog->accountsRead().isEmpty());
    auto* view = xutChild<QTableView>(*dialog, "tvPasswords");
    QCOMPARE(view->model()->rowCount(), 0);
    scriptAccounts(accounts);
    QVERIFY(refreshAgain(*dialog));
    // The failed reading left nothing to continue from, so the second one begins with the count
    // again.
    QCOMPARE(requestKeys().filter(QRegularExpression(QStringLiteral("^1c"))),
             QStringList({"1c", "1c01", "1c02", "1c03"}));
    QCOMPARE(dialog->accountsRead().size(), 3);
    QCOMPARE(view->model()->rowCount(), 3);
}

// "Add an account" offers PlainWire only, sends the account and reads the accounts again once accepted.
void TstXupok01FormTask::addAccountSendsAndRereads()
{
    auto dialog = openConnected();
    QVERIFY(dialog);
    // Turns true only inside the driver, so checking it also proves that the editor was opened.
    bool offered = false;
    // The driver acts as the user of the editor. Its return value is the result the editor ends
    // with.
    m_answers->setDriver(QStringLiteral("credentialsDialog"), [&offered](QObject* shown) {
        auto* editor = qobject_cast<QDialog*>(shown);
        auto* permissions = editor->findChild<QComboBox*>(QStringLiteral("comboBoxPermission"));
        auto* plainWire = editor->findChild<QCheckBox*>(QStringLiteral("checkBoxPlainWire"));
        offered = permissions->count() == 3 && permissions->currentText() == QStringLiteral("Administrator")
            && permissions->itemText(1) == QStringLiteral("Viewer (read-only)")
            && permissions->itemText(2) == QStringLiteral("Disabled") && plainWire->isChecked()
            && !editor->findChild<QCheckBox*>(QStringLiteral("checkBoxAmbervault"))
            && editor->minimumWidth() == plainWire->width() + 400;
        editor->findChild<QLineEdit*>(QStringLiteral("lineEditUserName"))->setText(QStringLiteral("anna"));
        editor->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))->setText(QStringLiteral("secret"));
        // Entry 1 is the viewer, which is why read-only is expected below.
        permissions->setCurrentIndex(1);
        return int(QDialog::Accepted);
    });
    // Set before the click: once the fake master accepts the account, the dialog reads the list
    // again and must find anna.
    scriptAccounts({xutAccount("anna", MyAceItem::PermissionReadOnly, 2)});
    m_rig->master->clearReceived();
    clickAccountButton(*dialog, "pbAddAccount", -1);
    QVERIFY(offered);
    // A copy: once sent, the dialog no longer holds the password.
    const MyAceItem sentAccount = dialog->workingAccount();
    QCOMPARE(sentAccount.getUserName(), QStringLiteral("anna"));
    // The typed password goes into this field as it stands, with no salt beside it.
    QCOMPARE(sentAccount.getHashedPassword(), QByteArray("secret"));
    QVERIFY(sentAccount.getSalt().isEmpty());
    QCOMPARE(sentAccount.getServices(), 2u);
    QCOMPARE(sentAccount.getPermission(), MyAceItem::PermissionReadOnly);
    QByteArray sent;
    QVERIFY(waitForTreatComPc([&] { return sentEth(30, &sent); }, 3000));
    // Byte 0 is the sub-command, bytes 1 to 5 are the guard word, and the account block begins at
    // byte 6.
    QCOMPARE(sent.mid(1, 5), MyFrameDecEnum::guardWord());
    QCOMPARE(sent.mid(6), MyMasterEthPlan::accountBlock(sentAccount));
    // Sending clears the dialog's own copy, so the comparison above had to use the one taken
    // before.
    QVERIFY(dialog->workingAccount().getHashedPassword().isEmpty());
    // Accepted: the accounts are read again, from the first page.
    QVERIFY(waitForTreatComPc([&] { return dialog->accountsRead().contains(QStringLiteral("anna")); }, 3000));
    QCOMPARE(xutChild<QTableView>(*dialog, "tvPasswords")->model()->rowCount(), 1);
}

// Editing reads the row; the network master never sends the Ambervault flag, and permission 2, which the editor
// does not offer, is shown as "Operator" and kept.
void TstXupok01FormTask::editAccountDropsAmbervault()
{
    // Services 3 is PlainWire 2 plus Ambervault 1. After editing, 2 is expected.
    auto dialog = openConnected("PROG C 17.8",
                                [this] { scriptAccounts({xutAccount("bob", MyAceItem::PermissionOperator, 3)}); });
    QVERIFY(dialog);
    QString startName;
    QString startPermission;
    bool startPlainWire = false;
    m_answers->setDriver(QStringLiteral("credentialsDialog"), [&](QObject* editor) {
        auto* name = editor->findChild<QLineEdit*>(QStringLiteral("lineEditUserName"));
        auto* password = editor->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"));
        // The suffix would appear if the editor opened with a password filled in, so the plain
        // "bob" expected below checks both fields at once.
        startName = name->text() + (password->text().isEmpty() ? QString() : QStringLiteral("+password"));
        startPermission = editor->findChild<QComboBox*>(QStringLiteral("comboBoxPermission"))->currentText();
        startPlainWire = editor->findChild<QCheckBox*>(QStringLiteral("checkBoxPlainWire"))->isChecked();
        // An empty password would bring up a question, for which no answer is prepared here.
        password->setText(QStringLiteral("pw"));
        return int(QDialog::Accepted);
    });
    m_rig->master->clearReceived();
    clickAccountButton(*dialog, "pbEditAccount", 0);
    QCOMPARE(startName, QStringLiteral("bob"));
    QCOMPARE(startPermission, QStringLiteral("Operator"));
    QVERIFY(startPlainWire);
    // Read before the account is sent, because sending empties it.
    QCOMPARE(dialog->workingAccount().getServices(), 2u);
    QCOMPARE(dialog->workingAccount().getPermission(), MyAceItem::PermissionOperator);
    const MyAceItem edited = dialog->workingAccount();
    QByteArray sent;
    QVERIFY(waitForTreatComPc([&] { return sentEth(30, &sent); }, 3000));
    QCOMPARE(sent.mid(6), MyMasterEthPlan::accountBlock(edited));
    // Without a selection nothing opens.
    xutChild<QTableView>(*dialog, "tvPasswords")->setCurrentIndex(QModelIndex());
    // Forgets the editor run above, so the list stays empty only if the next click opens nothing.
    m_answers->dialogsRun.clear();
    clickAccountButton(*dialog, "pbEditAccount", -1);
    QVERIFY(m_answers->dialogsRun.isEmpty());
}

void TstXupok01FormTask::editorRefusals_data()
{
    // answers are the replies to the questions in order, asked is the text expected, empty for
    // none. hashed is the password expected in the working account.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("plainWire");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("services");
    QTest::addColumn<QByteArray>("hashed");
    const QString noPassword = QStringLiteral("Are you sure you do not want to set a password for this user ?");
    const QString noService =
        QStringLiteral("No services are selected. The user will be disabled. Do you want to continue ?");
    // A missing name cannot be confirmed, so there is no answer to give and the editor comes back.
    QTest::newRow("no name") << "" << "pw" << true << QStringList() << "You must specify a username !" << false << 0
                             << QByteArray();
    QTest::newRow("empty password, No") << "bob" << "" << true << QStringList{"No"} << noPassword << false << 0
                                        << QByteArray();
    // Both password and service are missing, but just the password question is expected: after Yes
    // the account is accepted with services 0.
    QTest::newRow("empty password, Yes") << "bob" << "" << false << QStringList{"Yes"} << noPassword << true << 0
                                         << QByteArray();
    QTest::newRow("no service, No") << "bob" << "pw" << false << QStringList{"No"} << noService << false << 0
                                    << QByteArray();
    QTest::newRow("no service, Yes") << "bob" << "pw" << false << QStringList{"Yes"} << noService << true << 0
                                     << QByteArray("pw");
    // The accented letter must become the single byte e9; in UTF-8 it would be two bytes.
    QTest::newRow("Latin-1 password") << "bob" << QString::fromUtf8("s\u00e9same") << true << QStringList() << ""
                                      << true << 2 << QByteArray("s\xe9same");
}

// Each refusal sends the user back to the editor with the entries kept; a cancel there changes nothing.
void TstXupok01FormTask::editorRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, plainWire);
    QFETCH(QStringList, answers);
    QFETCH(QString, asked);
    QFETCH(bool, accepted);
    for (const QString& answer : answers)
        m_answers->addAnswer(answer == QStringLiteral("Yes") ? MyUserQuestion::Yes : MyUserQuestion::No);
    // Neither shown nor connected, since editCredentialsDialog() is called directly and needs no
    // module.
    xupok01form dialog(nullptr, m_module, m_rig->manager.get(), m_rig->project.get(), nullptr);
    QStringList kept;
    m_answers->setDriver(QStringLiteral("credentialsDialog"), [&](QObject* editor) {
        auto* nameEdit = editor->findChild<QLineEdit*>(QStringLiteral("lineEditUserName"));
        auto* passwordEdit = editor->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"));
        // A second opening means that the first entries were refused. It notes what the fields
        // still hold and cancels, which ends the loop of asking again.
        if (m_answers->dialogsRun.size() > 1) {
            kept << nameEdit->text() << passwordEdit->text();
            return int(QDialog::Rejected);
        }
        nameEdit->setText(name);
        passwordEdit->setText(password);
        editor->findChild<QCheckBox*>(QStringLiteral("checkBoxPlainWire"))->setChecked(plainWire);
        return int(QDialog::Accepted);
    });
    QString userName;
    QString typed;
    xupok01form::ServiceTypes services(xupok01form::ServicePlainWire);
    // A value outside the enumeration, so that a permission the editor failed to set would be
    // seen.
    MyAceItem::Permission permission = MyAceItem::Permission(-1);
    QCOMPARE(dialog.editCredentialsDialog(userName, typed, services, permission), accepted);
    QCOMPARE(m_answers->asked.size(), asked.isEmpty() ? 0 : 1);
    if (!asked.isEmpty())
        QCOMPARE(m_answers->asked.first().text, asked);
    // The editor must not stay behind as a child once the function has returned.
    QVERIFY(!dialog.findChild<QDialog*>(QStringLiteral("credentialsDialog")));
    if (!accepted) {
        QCOMPARE(kept, QStringList({name, password}));
        // On refusal the caller's variables keep what they had: an empty name and PlainWire, which
        // is 2.
        QVERIFY(userName.isEmpty());
        QCOMPARE(int(services), 2);
        QVERIFY(dialog.workingAccount().getUserName().isEmpty());
        return;
    }
    QCOMPARE(userName, name);
    QCOMPARE(typed, password);
    // QTEST compares with the column of that name in the current row.
    QTEST(int(services), "services");
    // The driver leaves the permission box alone, so this is the entry it opens with.
    QCOMPARE(permission, MyAceItem::PermissionAdmin);
    QTEST(dialog.workingAccount().getHashedPassword(), "hashed");
    QVERIFY(dialog.workingAccount().getSalt().isEmpty());
}

// Removal asks first, with no administrator check on the network master.
void TstXupok01FormTask::removeAccountAsksFirst()
{
    auto dialog = openConnected("PROG C 17.8", [this] {
        // admin sorts before viewer and is therefore row 0, the one clicked below. It is also the
        // only administrator, and no further question comes for that.
        scriptAccounts({xutAccount("admin", MyAceItem::PermissionAdmin, 3),
                        xutAccount("viewer", MyAceItem::PermissionReadOnly, 2)});
    });
    QVERIFY(dialog);
    m_rig->master->clearReceived();
    // Answers the first question with No; the Yes for the second click is added only after the
    // effects of the first are checked.
    m_answers->addAnswer(MyUserQuestion::No);
    clickAccountButton(*dialog, "pbRemoveAccount", 0);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Confirmation"));
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("Do you really want to remove this account : admin ?<br><font color=red>This operation "
                            "can not be undone !</font>"));
    QCOMPARE(m_answers->asked.first().defaultButton, MyUserQuestion::No);
    // After No no chain is waiting, so nothing will be sent later either.
    QVERIFY(dialog->pendingTasks().isEmpty());
    m_answers->addAnswer(MyUserQuestion::Yes);
    clickAccountButton(*dialog, "pbRemoveAccount", 0);
    QCOMPARE(dialog->workingAccount().getUserName(), QStringLiteral("admin"));
    QByteArray sent;
    // Sub-command 31 removes an account, 30 writes one.
    QVERIFY(waitForTreatComPc([&] { return sentEth(31, &sent); }, 3000));
    QCOMPARE(sent.mid(1, 5), MyFrameDecEnum::guardWord());
    // The removal names the account and carries nothing else.
    MyAceItem named;
    named.setUserName(QStringLiteral("admin"));
    // Permission and services of the listed account must not be in the frame, so it is compared
    // with an account that has nothing but the name.
    QCOMPARE(sent.mid(6), MyMasterEthPlan::accountBlock(named));
    QVERIFY(!sentEth(30));
}

// "Apply now" sends the IP page's fields to the module, one exchange each, ending with the apply.
void TstXupok01FormTask::applyNowSendsTheFields()
{
    setStaticIp();
    auto dialog = openConnected();
    QVERIFY(dialog);
    xutChild<QTabWidget>(*dialog, "tabWidget")->setCurrentWidget(xutChild<QWidget>(*dialog, "tabIpCfg"));
    // The gateway is sent as entered only in manual mode. The click goes near the left edge, where
    // the box reacts whatever its width.
    QTest::mouseClick(xutChild<QCheckBox>(*dialog, "cbManualGw"), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(xutChild<QCheckBox>(*dialog, "cbManualGw")->isChecked());
    auto* gateway = xutChild<QLineEdit>(*dialog, "lineEditGateway");
    gateway->setFocus();
    gateway->selectAll();
    QTest::keyClicks(gateway, QStringLiteral("192.168.1.1"));
    // Typing alone does not raise this signal; it comes with Enter or the loss of focus, so the
    // test raises it itself.
    emit gateway->editingFinished();
    auto* apply = xutChild<QPushButton>(*dialog, "pbApplyIp");
    QVERIFY(apply->isEnabled());
    m_rig->master->clearReceived();
    QTest::mouseClick(apply, Qt::LeftButton);
    // The second click comes while the first round is under way or waiting and must not start
    // another; the list below holds one round.
    QTest::mouseClick(apply, Qt::LeftButton);
    QVERIFY(waitForTreatComPc([&] { return sentEth(32) && dialog->currentStep() == 0; }, 3000));
    // Leaves time for a second round to show itself in the record.
    runForTreatComPc(20);
    const QStringList expected{QStringLiteral("03") + QStringLiteral("00c0a8010affffff00"),
                               QStringLiteral("100c00c0a80101"), QStringLiteral("10010000000000"),
                               QStringLiteral("0a00"),
                               QStringLiteral("20") + QString::fromLatin1(MyFrameDecEnum::guardWord().toHex())};
    QCOMPARE(requestKeys(), expected);
}

void TstXupok01FormTask::okComparesDeviceConfiguration_data()
{
    // applied says whether the dialog's configuration is sent to the device, titles which boxes
    // appear and in what order.
    QTest::addColumn<bool>("differs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("applied");
    QTest::newRow("same") << false << QStringList() << QStringList() << false;
    QTest::newRow("differs, No") << true << QStringList{"No"} << QStringList{"Missmatch configuration"} << false;
    // Two boxes: the first asks whether to send, the second reports what was set.
    QTest::newRow("differs, Yes") << true << QStringList{"Yes", "Yes"}
                                  << QStringList{"Missmatch configuration", "Network configuration updated"} << true;
}

// OK on 9.0.0 and above reads the device's configuration first and, when it differs and the user agrees, sends the dialog's.
void TstXupok01FormTask::okComparesDeviceConfiguration()
{
    QFETCH(bool, differs);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, titles);
    QFETCH(bool, applied);
    setStaticIp();
    auto dialog = openConnected();
    QVERIFY(dialog);
    MyEthCfg expected = dialog->workingCopy().getEthCfg();
    expected.setGateway(QHostAddress(QHostAddress::AnyIPv4));
    expected.setDns(QHostAddress(QHostAddress::AnyIPv4));
    MyEthCfg device = expected;
    if (differs)
        device.setDhcpEnabled(true);
    // 26 is sub-command 38, the question for the device's configuration. Its reply is 40 followed
    // by the record as written to a stream.
    answer(XutCoeth, "26", XutCoeth, QByteArray(1, char(40)) + xutStream([&](QDataStream& out) { out << device; }));
    for (const QString& answer : answers)
        m_answers->addAnswer(answer == QStringLiteral("Yes") ? MyUserQuestion::Yes : MyUserQuestion::No);
    m_rig->master->clearReceived();
    QTest::mouseClick(xutChild<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    // The dialog does not close on the click itself but when the check has ended, so the result
    // has to be waited for.
    QVERIFY(waitForTreatComPc([&] { return dialog->result() == QDialog::Accepted; }, 3000));
    QStringList asked;
    for (const MyUserQuestion::Question& question : m_answers->asked)
        asked << question.title;
    QCOMPARE(asked, titles);
    // The device is asked in each row, also when nothing differs in the end.
    QVERIFY(sentEth(38));
    QByteArray set;
    QCOMPARE(sentEth(39, &set), applied);
    if (applied) {
        // Compared with the working copy after closing, so the frame holds exactly what the user
        // sees in the dialog.
        QCOMPARE(set, MyMasterEthPlan::setEthCfgRequest(dialog->workingCopy().getEthCfg()));
        QVERIFY(m_answers->asked.last().text.contains(
            QStringLiteral("IP : 192.168.1.10<br>Netmask : 255.255.255.0<br>")));
        QVERIFY(m_answers->asked.last().text.contains(QStringLiteral("DCHP : Disabled")));
    }
    // The project keeps the dialog's settings whatever the device holds.
    QCOMPARE(m_module->getXupokParam().getEthCfg(), dialog->workingCopy().getEthCfg());
    QVERIFY(!m_module->getXupokParam().getEthCfg().isDhcpEnabled());
    // The waiting box shown during the check must be gone when the dialog closes.
    QVERIFY(!dialog->heldMessageBox());
}

// No answer to the device check: the user is told and the dialog closes with the settings already written.
void TstXupok01FormTask::okDeviceUnreachable()
{
    setStaticIp();
    auto dialog = openConnected();
    QVERIFY(dialog);
    // Comes after openConnected(), whose refresh needs replies to the same command.
    leaveDeviceCheckUnanswered(MyUserQuestion::Ok);
    QTest::mouseClick(xutChild<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    // The waiting box shows while the device is asked.
    QVERIFY(waitForTreatComPc([&] { return dialog->heldMessageBox() != nullptr; }, 3000));
    QCOMPARE(dialog->heldMessageBox()->windowTitle(), QStringLiteral("Check device configuration"));
    QVERIFY(dialog->heldMessageBox()->isVisible());
    // Longer than the other waits, because the manager first has to give up on the reply.
    QVERIFY(waitForTreatComPc([&] { return dialog->result() == QDialog::Accepted; }, 5000));
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Check device configuration"));
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("Unable to reach module.<br>New network parameters will not be set."));
    // Without knowing the device's configuration the dialog must not send its own.
    QVERIFY(!sentEth(39));
    QCOMPARE(m_module->getXupokParam().getEthCfg(), dialog->workingCopy().getEthCfg());
    // The end of the chain shows the box no second time.
    runForTreatComPc(50);
    // The box is shown when the check fails, and the chain ends only afterwards; the count must
    // still be 1 then.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(dialog->currentStep(), 0);
}

void TstXupok01FormTask::okWritesOnlyWhenClosed_data()
{
    // The device check goes unanswered; the box telling it gets the answer,
    // and the dialog closes accepted or stays open.
    QTest::addColumn<int>("unreachable");
    QTest::addColumn<bool>("accepted");
    // Only Ok lets the dialog close as accepted. With another answer it stays open, and the test
    // then cancels it.
    QTest::newRow("the box closed without Ok, then Cancel") << int(MyUserQuestion::Cancel) << false;
    QTest::newRow("Ok") << int(MyUserQuestion::Ok) << true;
}

// The name and the settings reach the module only when the dialog closes
// accepted: a Cancel after a device check that did not close it leaves the
// module and the project as they were.
void TstXupok01FormTask::okWritesOnlyWhenClosed()
{
    QFETCH(int, unreachable);
    QFETCH(bool, accepted);
    setStaticIp();
    auto dialog = openConnected();
    QVERIFY(dialog);
    const QString name = m_module->getModuleName();
    const MyParamXupok stored = m_module->getXupokParam();
    // The first refresh may have set the flag, and the last check of this test needs it to speak
    // of the OK alone.
    m_rig->project->setModified(false);
    xutChild<QWidget>(*dialog, "gbModuleInfo")->findChild<QLineEdit*>()->setText(QStringLiteral("Renamed"));
    // click() toggles the box without mouse events, so the page need not be current.
    xutChild<QCheckBox>(*dialog, "cbAku02Wss")->click();
    leaveDeviceCheckUnanswered(MyUserQuestion::Button(unreachable));
    QTest::mouseClick(xutChild<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    // Waits for the box and for step 0, so that the chain has ended before the module is looked
    // at.
    QVERIFY(waitForTreatComPc([&] { return m_answers->asked.size() == 1 && dialog->currentStep() == 0; }, 5000));
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("Unable to reach module.<br>New network parameters will not be set."));
    if (accepted) {
        QVERIFY(waitForTreatComPc([&] { return dialog->result() == QDialog::Accepted; }, 5000));
        QCOMPARE(m_module->getModuleName(), QStringLiteral("Renamed"));
        // The click on the WSS box changed the stored services, which shows that the whole record
        // was written and not just the name.
        QVERIFY(m_module->getXupokParam().getServiceOptions() != stored.getServiceOptions());
        return;
    }
    // The dialog is still open with its edits at this point, so the Cancel that follows is what
    // discards them.
    QVERIFY(dialog->isVisible());
    dialog->reject();
    QCOMPARE(m_module->getModuleName(), name);
    QCOMPARE(m_module->getXupokParam().getEthCfg(), stored.getEthCfg());
    QCOMPARE(m_module->getXupokParam().getServiceOptions(), stored.getServiceOptions());
    QVERIFY(!m_rig->project->isModified());
}

void TstXupok01FormTask::okDeviceRefuses_data()
{
    // The check's reply: its command byte, then its data; empty: a configuration that differs.
    QTest::addColumn<QByteArray>("checkReply");
    QTest::addColumn<bool>("applyAnswered");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("titles");
    // The first byte is the reply's command and the rest its data; the test splits them again when
    // it sets the script.
    const QByteArray nack = QByteArray(1, char(MyFrameDecEnum::CONACK)) + char(12);
    // The sub-command 40 is right, but the single byte after it is no complete configuration.
    const QByteArray unreadable = QByteArray(1, char(XutCoeth)) + char(40) + char(0xff);
    QTest::newRow("check refused") << nack << true << QStringList{"Ok"} << QStringList{"Check device configuration"};
    QTest::newRow("check unreadable") << unreadable << true << QStringList{"Ok"}
                                      << QStringList{"Check device configuration"};
    // An empty reply field makes the test report a differing configuration, so Yes first agrees to
    // the apply and Ok then closes the box about its failure.
    QTest::newRow("apply refused") << QByteArray() << true << QStringList{"Yes", "Ok"}
                                   << QStringList{"Missmatch configuration", "Check device configuration"};
    QTest::newRow("apply unanswered") << QByteArray() << false << QStringList{"Yes", "Ok"}
                                      << QStringList{"Missmatch configuration", "Check device configuration"};
}

// A device check or apply that fails tells the user and closes with the dialog's settings; no summary claims an update.
void TstXupok01FormTask::okDeviceRefuses()
{
    QFETCH(QByteArray, checkReply);
    QFETCH(bool, applyAnswered);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, titles);
    setStaticIp();
    auto dialog = openConnected();
    QVERIFY(dialog);
    // An unanswered apply: the manager gives up within the wait.
    if (!applyAnswered)
        m_rig->manager->setRetryTickMs(XutGiveUpTickMs);
    // Replies only as scripted: an acknowledge would read as an accepted apply.
    m_rig->master->setAutoAck(false);
    if (checkReply.isEmpty()) {
        MyEthCfg device = dialog->workingCopy().getEthCfg();
        // Turning DHCP on is enough to differ from the static address stored at the start.
        device.setDhcpEnabled(true);
        answer(XutCoeth, "26", XutCoeth, QByteArray(1, char(40)) + xutStream([&](QDataStream& out) { out << device; }));
    } else {
        // The command byte first, then the data.
        answer(XutCoeth, "26", quint8(checkReply.at(0)), checkReply.mid(1));
    }
    // An empty list is no reply at all, which makes the manager give up; otherwise the apply is
    // refused with a CONACK.
    m_rig->master->setScriptFor(
        XutCoeth, QByteArray(1, char(39)),
        applyAnswered ? QList<QByteArray>{FakeMaster::moduleReplyTo(m_request, MyFrameDecEnum::CONACK,
                                                                    QByteArray(1, char(12)))
                                              .toWire()}
                      : QList<QByteArray>{});
    for (const QString& answer : answers)
        m_answers->addAnswer(answer == QStringLiteral("Yes") ? MyUserQuestion::Yes : MyUserQuestion::Ok);
    QTest::mouseClick(xutChild<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QVERIFY(waitForTreatComPc([&] { return dialog->result() == QDialog::Accepted; }, 5000));
    // Runs on for a moment after closing, so that a box shown twice would be counted.
    runForTreatComPc(50);
    QStringList asked;
    for (const MyUserQuestion::Question& question : m_answers->asked)
        asked << question.title;
    QCOMPARE(asked, titles);
    // The four failures end in the same text, whichever of the two exchanges failed.
    QCOMPARE(m_answers->asked.last().text,
             QStringLiteral("Unable to reach module.<br>New network parameters will not be set."));
    QCOMPARE(m_module->getXupokParam().getEthCfg(), dialog->workingCopy().getEthCfg());
    QVERIFY(!dialog->heldMessageBox());
    QCOMPARE(dialog->currentStep(), 0);
}

// Below 9.0.0 OK writes the module and closes without asking the device.
void TstXupok01FormTask::okOldModuleSendsNothing()
{
    // 8.9 lies just below the limit of 9.0.0 from which the device is asked.
    m_module->setVersion(QVersionNumber(8, 9));
    // The fake master has to report 8.9 as well, otherwise the refresh would replace the module's
    // version by a newer one.
    auto dialog = openConnected("PROG C 8.9");
    QVERIFY(dialog);
    m_rig->master->clearReceived();
    QTest::mouseClick(xutChild<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    // Read right after the click, without a wait: there is no exchange to finish first.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(m_answers->asked.isEmpty());
    // Gives a request time to appear; the record was cleared before the click, so an empty one
    // means that OK asked nothing.
    runForTreatComPc(30);
    QVERIFY(m_rig->master->receivedFrames(XutCoeth).isEmpty());
}

// OK pressed between a refresh's last reply and the end of its chain: the device check still runs.
void TstXupok01FormTask::chainQueuedAtTheEndOfAnother()
{
    auto dialog = openConnected();
    QVERIFY(dialog);
    runForTreatComPc(20);
    m_rig->master->clearReceived();
    // The last reply moves to step 0, whose run queues the end of the chain.
    QMetaObject::invokeMethod(dialog.get(), "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskWip));
    // Called while the queued step has not run yet, so the check is requested just as the dialog
    // is about to end a chain.
    dialog->cb_askDeviceNetworkCfg();
    // Sub-command 38 going out proves that the request was not lost with the chain that ended.
    QVERIFY(waitForTreatComPc([this] { return sentEth(38); }, 3000));
    // The check has begun but has not finished, so its waiting box is still held.
    QVERIFY(dialog->heldMessageBox());
}

AMBERVAULT_TEST_WIDGETS(TstXupok01FormTask)
#include "tst_xupok01formtask.moc"

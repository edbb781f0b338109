/*
 * Tests the touch screen's dialog: network settings, names, backlight, sound, displayed sensor and
 * wallpaper, each from loading through editing to storing on OK. Tests without a session use the
 * rig built by init, and those that need the screen's replies start a ScreenBehindMaster and
 * script its answers. The dialog works on a copy of the parameters and a list of tasks that
 * advance one step per reply, so the tests wait on the current step and on the frames received.
 * Several compare the serialized project before and after, which catches a write to a field nobody
 * thought of.
 */
#include "app/sensors/xolm05form.h"
#include "app/transfer/myplainstreamconsent.h"
#include "core/com/myframedec.h"
#include "core/foundation/mydatetime.h"
#include "core/io/qinputio.h"
#include "core/modules/ip/myxolm05module.h"
#include "gui/status/myipstatuswidget.h"
#include "sensorsrig.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testports.h"
#include "support/testtreatcompc.h"

#include "core/images/myxolm05wallpaper.h"
#include "core/io/qtempio.h"
#include "core/params/myparambacklightxolmng.h"
#include "core/transfer/myfilemanagerclient.h"
#include "support/testuserquestion.h"
#include "app/mainwindow/editpathrig.h"

#include <QSslSocket>
#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace SensorsTest;

namespace Xolm05FormTest {

// The dialog marks a refused field by this exact style sheet, so the tests compare the whole
// string. A field being edited with acceptable text gets another colour, #FFEFD5.
const QString Refused = QStringLiteral("QLineEdit {background-color:#FFA07A;}");

MyEthCfg ethCfg(bool dhcp, const QString& ip, const QString& mask, const QString& gateway, const QString& dns)
{
    MyEthCfg cfg;
    cfg.setDhcpEnabled(dhcp);
    QNetworkAddressEntry entry;
    if (!ip.isEmpty()) {
        entry.setIp(QHostAddress(ip));
        entry.setNetmask(QHostAddress(mask));
    }
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress(gateway));
    cfg.setDns(QHostAddress(dns));
    return cfg;
}

// Takes the current parameters, replaces the network part and writes them back, so the remaining
// parameters keep their values.
void storeEthCfg(MyXolm05Module* module, const MyEthCfg& cfg)
{
    MyParamXolmNg param = module->getParamXolm();
    param.setEthCfg(cfg);
    module->setParamXolm(param);
}

QLineEdit* xolmEdit(QDialog& dialog, const char* name)
{
    return child<QLineEdit>(dialog, name);
}

// Types the text into a field that has the focus, then leaves it.
void typeAndLeave(QDialog& dialog, const char* name, const QString& text)
{
    QLineEdit* edit = xolmEdit(dialog, name);
    edit->setFocus();
    typeInto(edit, text);
    // The signal is emitted by hand because the focus does not really move on here. Filling in the
    // netmask and updating the working copy depend on it.
    emit edit->editingFinished();
}

// Builds the expected data of the "set network" frame for a comparison byte by byte. QDataStream
// writes the string as a four-byte length followed by UTF-16, so the text takes 14 bytes and not
// 5.
QByteArray ethSetFrameData(const MyEthCfg& cfg)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << quint8(0x27) << QStringLiteral("GUARD") << quint8(0x01) << cfg;
    return data;
}

// Scripted answers of the screen to the refresh's network questions.
void scriptScreenAnswers(FakeMaster& master, const FakeMasterFrame& request)
{
    // Each pair holds the first bytes of a question and the data of its answer. The reply is
    // addressed from the request, which therefore has to be filled in completely before this is
    // called.
    for (const auto& answer : FakeMaster::networkAddressAnswers()) {
        master.setScriptFor(MyFrameDecEnum::COETH, answer.first,
                            {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COETH, answer.second).toWire()});
    }
}

// A screen of the project, emulated behind a fake master the task manager
// has joined, answering the refresh's network questions.
struct ScreenBehindMaster
{
    // Sets things up in the order they depend on each other: rig, optional secure listener, module
    // with its settings, the emulated module, the session and finally the scripts. It returns
    // false at the first step that fails, and the tests check that before using module.
    bool start(quint32 serial, const QByteArray& versionText, const MyEthCfg* cfg = nullptr, bool secure = false)
    {
        if (!com.create(true))
            return false;
        // A session on the secure WebSocket, as a site reached over wss.
        if (secure) {
            // The secure listener and its address must be in place before com.open() starts the
            // session, and the manager has to trust the test certificate for the handshake to
            // succeed.
            if (!com.master->listenSecureForTests())
                return false;
            com.sessionUrl = com.master->wssUrl();
            FakeMaster::trustTestAuthority(*com.manager);
        }
        module = dynamic_cast<MyXolm05Module*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XOLM05, serial, QVersionNumber(1)));
        if (!module)
            return false;
        // The settings are stored before a dialog exists, since the dialog copies them at
        // construction.
        if (cfg)
            storeEthCfg(module, *cfg);
        com.master->addLightModule(module->getAbsoluteAdr()).versionText = versionText;
        request.addressFormat = 0x18;
        request.rxType = 3;
        request.rxAddr = module->getAbsoluteAdr();
        if (!com.open())
            return false;
        // The sender type is known only from the open session. The scripts below build their
        // replies from it, so they come last.
        request.txType = quint8(com.manager->getPcComType());
        scriptScreenAnswers(*com.master, request);
        return true;
    }
    // Scripts a reply to the network question that begins with the given hex bytes. Call it after
    // start(), which fills in the request the reply is addressed from.
    void answer(const char* prefix, quint8 command, const QByteArray& data)
    {
        com.master->setScriptFor(MyFrameDecEnum::COETH, QByteArray::fromHex(prefix),
                                 {FakeMaster::moduleReplyTo(request, command, data).toWire()});
    }

    TestTreatComPcRig com;
    MyXolm05Module* module = nullptr;
    FakeMasterFrame request;
};

} // namespace Xolm05FormTest

using namespace Xolm05FormTest;

// Tests without a connection use m_module in the rig; the others bring their own project and
// master and use the rig, if at all, for the answers to message boxes. m_module belongs with the
// rig and is cleared with it.
class TestXolm05Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusesWithoutModuleOrProject_data();
    void refusesWithoutModuleOrProject();
    void opensWithTheNetworkSettings_data();
    void opensWithTheNetworkSettings();
    void judgesTypedAddresses_data();
    void judgesTypedAddresses();
    void leavingTheIpFillsTheClassNetmask_data();
    void leavingTheIpFillsTheClassNetmask();
    void okWritesTheModuleAndCloses();
    void okWithDhcpClearsTheAddresses();
    void okWithARefusedFieldStaysOpen_data();
    void okWithARefusedFieldStaysOpen();
    void cancelWritesNothing();
    void opensOnTheTabOfTheIo_data();
    void opensOnTheTabOfTheIo();
    void statusLines();
    void notConnectedShowsTheComputedAddresses();
    void setAsConfigCopiesTheLiveStatus();
    void closingComparesTheDeviceConfiguration_data();
    void closingComparesTheDeviceConfiguration();
    void refreshBehindAFakeMaster_data();
    void refreshBehindAFakeMaster();
    void unusableReplyEndsTheStep();
    void okClosesAfterAStuckStep();
    void cancelAfterOkWritesNothing();
    void okChecksTheDeviceBehindAFakeMaster_data();
    void okChecksTheDeviceBehindAFakeMaster();
    void applyNowSendsWithoutStoring();
    void loadsAndStoresTheBacklight();
    void brightnessModeEnablesItsControls_data();
    void brightnessModeEnablesItsControls();
    void screensaverDelayDrivesProximity_data();
    void screensaverDelayDrivesProximity();
    void storesVolumesAndSchedule_data();
    void storesVolumesAndSchedule();
    void storedVolumeKeptUntilTheSliderMoves_data();
    void storedVolumeKeptUntilTheSliderMoves();
    void storedNamesAndIntensitiesKeptUntilEdited_data();
    void storedNamesAndIntensitiesKeptUntilEdited();
    void equalScheduleTimesWarn();
    void soundTestsFollowVersionAndConnection_data();
    void soundTestsFollowVersionAndConnection();
    void soundTestsSendTheSliderVolume();
    void displayedSensorListsTheProjectSensors();
    void displayedSensorStoresNoneWithoutSensors();
    void opensWithTheFirstBuiltInWallpaper();
    void openImageChecksTheSize_data();
    void openImageChecksTheSize();
    void openImageCancelledShowsTheNotice();
    void readOnlyCopyIsReplaced();
    void wallpaperBoxNeedsAConnection();
    void sendWallpaperStartsOneTransfer();
    void secureSessionAsksFirst_data();
    void secureSessionAsksFirst();
    void transferEndTellsTheUser_data();
    void transferEndTellsTheUser();
    void refusedTransferLeavesSendUsable();

private:
    MyXolm05Module* screen() const { return m_module; }
    // The optional I/O decides which tab the dialog opens on. The caller owns the dialog, so it is
    // gone before cleanup releases the module and the project.
    std::unique_ptr<xolm05form> open(QBaseIo* io = nullptr)
    {
        return std::make_unique<xolm05form>(nullptr, m_module, m_rig->manager.get(), m_rig->project.get(), io);
    }

    std::unique_ptr<ObjectEditorsRig> m_rig;
    MyXolm05Module* m_module = nullptr;
};

void TestXolm05Form::init()
{
    MyStatusData::registerMetaType();
    TestTreatComPcRig::registerTypes();
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = dynamic_cast<MyXolm05Module*>(addUnderMaster(*m_rig, QBaseModuleDefs::XOLM05, 0x1234));
    // A failure here keeps Qt Test from running the test function, so the tests do not check
    // m_module again.
    QVERIFY(m_module);
}

void TestXolm05Form::cleanup()
{
    // Also reached after a failed test, so a clock fixed by statusLines or by a test that stopped
    // early does not affect the next one.
    MyDateTime::clearFixed();
    m_rig.reset();
    m_module = nullptr;
}

void TestXolm05Form::refusesWithoutModuleOrProject_data()
{
    QTest::addColumn<bool>("withModule");
    // One of the two is missing in each row: without a module the project is passed, and with the
    // module the project is null.
    QTest::newRow("no module") << false;
    QTest::newRow("no project") << true;
}

void TestXolm05Form::refusesWithoutModuleOrProject()
{
    QFETCH(bool, withModule);
    const QString name = m_module->getModuleName();
    xolm05form dialog(nullptr, withModule ? m_module : nullptr, m_rig->manager.get(),
                      withModule ? nullptr : m_rig->project.get(), nullptr);
    // exec() must return by itself. Unlike the other two dialogs, this one refuses without a
    // message box, which the next check confirms.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(m_module->getModuleName(), name);
}

void TestXolm05Form::opensWithTheNetworkSettings_data()
{
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("dns");
    QTest::addColumn<QString>("shownMask");
    QTest::addColumn<bool>("manualGw");
    QTest::addColumn<bool>("manualDns");
    QTest::newRow("dhcp, nothing manual") << true << "" << "" << "0.0.0.0" << "0.0.0.0" << "" << false << false;
    QTest::newRow("dhcp, manual gateway") << true << "" << "" << "10.0.0.1" << "0.0.0.0" << "" << true << false;
    QTest::newRow("fixed, all set") << false << "192.168.1.10" << "255.255.255.0" << "192.168.1.1" << "8.8.8.8"
                                    << "255.255.255.0" << true << true;
    // A zero netmask is replaced in the dialog by the one of the address class: 172 lies between
    // 128 and 191, class B, hence 255.255.0.0.
    QTest::newRow("fixed, class netmask") << false << "172.16.3.4" << "0.0.0.0" << "0.0.0.0" << "0.0.0.0"
                                          << "255.255.0.0" << false << false;
}

void TestXolm05Form::opensWithTheNetworkSettings()
{
    QFETCH(bool, dhcp);
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QString, dns);
    QFETCH(QString, shownMask);
    QFETCH(bool, manualGw);
    QFETCH(bool, manualDns);
    storeEthCfg(m_module, ethCfg(dhcp, ip, mask, gateway, dns));
    auto dialog = open();
    QCOMPARE(child<QCheckBox>(*dialog, "cbUseDHCP")->isChecked(), dhcp);
    QCOMPARE(xolmEdit(*dialog, "lineEditIP")->text(), ip);
    QCOMPARE(xolmEdit(*dialog, "lineEditIP")->isEnabled(), !dhcp);
    QCOMPARE(xolmEdit(*dialog, "lineEditNetmask")->text(), shownMask);
    QCOMPARE(child<QCheckBox>(*dialog, "cbManualGw")->isChecked(), manualGw);
    QCOMPARE(child<QCheckBox>(*dialog, "cbManualDns")->isChecked(), manualDns);
    QCOMPARE(xolmEdit(*dialog, "lineEditGateway")->isEnabled(), manualGw);
    QCOMPARE(xolmEdit(*dialog, "lineEditGateway")->text(), manualGw ? gateway : QString());
    QCOMPARE(xolmEdit(*dialog, "lineEditDns")->text(), manualDns ? dns : QString());
    // The filled-in netmask must reach the working copy as well as the field; otherwise OK would
    // store the zero mask again.
    if (!dhcp)
        QCOMPARE(dialog->workingCopy().getEthCfg().getIpAddress().netmask(), QHostAddress(shownMask));
    // Opening changes nothing in the module.
    QCOMPARE(m_module->getParamXolm().getEthCfg().getIpAddress().netmask(), QHostAddress(mask));
}

void TestXolm05Form::judgesTypedAddresses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    // Whether "Apply now" is usable after leaving the field. It is a separate column because an
    // address can be accepted by itself and still not fit the others.
    QTest::addColumn<bool>("apply");
    QTest::newRow("ip, last octet 0") << "lineEditIP" << "192.168.1.0" << true << false;
    QTest::newRow("ip, accepted") << "lineEditIP" << "192.168.1.20" << false << true;
    QTest::newRow("ip, other subnet than the gateway") << "lineEditIP" << "10.0.0.1" << false << false;
    QTest::newRow("ip, incomplete") << "lineEditIP" << "10.0.0" << true << false;
    QTest::newRow("mask, not contiguous") << "lineEditNetmask" << "255.0.255.0" << true << false;
    // With this mask the last octets 10 and 9 both fall into the block that starts at 8, so the
    // address and the gateway still share a subnet. A gateway ending in 1 would have failed.
    QTest::newRow("mask, /30") << "lineEditNetmask" << "255.255.255.252" << false << true;
    QTest::newRow("mask, all ones") << "lineEditNetmask" << "255.255.255.255" << true << false;
    QTest::newRow("mask, zero") << "lineEditNetmask" << "0.0.0.0" << true << false;
    QTest::newRow("gateway, same subnet") << "lineEditGateway" << "192.168.1.1" << false << true;
    QTest::newRow("gateway, other subnet") << "lineEditGateway" << "192.168.2.1" << true << false;
    // The gateway may not be the screen's own address, although it is in the right subnet.
    QTest::newRow("gateway, the ip") << "lineEditGateway" << "192.168.1.10" << true << false;
    QTest::newRow("dns, broadcast") << "lineEditDns" << "8.8.8.255" << true << false;
    QTest::newRow("dns, accepted") << "lineEditDns" << "8.8.8.8" << false << true;
}

void TestXolm05Form::judgesTypedAddresses()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(bool, apply);
    storeEthCfg(m_module, ethCfg(false, "192.168.1.10", "255.255.255.0", "192.168.1.9", "1.1.1.1"));
    auto dialog = open();
    dialog->show();
    // The focus calls below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* applyNow = child<QPushButton>(*dialog, "pbApplyIp");
    QVERIFY(applyNow->isEnabled());
    QLineEdit* edit = xolmEdit(*dialog, field.toLatin1().constData());
    edit->setFocus();
    typeInto(edit, text);
    // While text is being typed the button is off, even for a good address. The verdict on the
    // whole set comes when the field is left.
    QVERIFY(!applyNow->isEnabled());
    QCOMPARE(edit->styleSheet() == Refused, refused);
    if (!refused)
        QCOMPARE(edit->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFEFD5;}"));
    emit edit->editingFinished();
    QCOMPARE(applyNow->isEnabled(), apply);
    // A refused field keeps OK from closing.
    press(*dialog, QDialogButtonBox::Ok);
    // OK follows the same rule as "Apply now": the dialog closes exactly in the rows where the
    // button was usable.
    QCOMPARE(dialog->isVisible(), !apply);
}

void TestXolm05Form::leavingTheIpFillsTheClassNetmask_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    // The class follows from the first octet: below 128 is A, 128 to 191 is B, 192 to 223 is C.
    QTest::newRow("class A") << "10.1.2.3" << "255.0.0.0";
    QTest::newRow("class B") << "150.1.2.3" << "255.255.0.0";
    QTest::newRow("class C") << "200.1.2.3" << "255.255.255.0";
    // 230 is in the multicast range, which has no class netmask, so the field stays empty.
    QTest::newRow("class D") << "230.1.2.3" << "";
}

void TestXolm05Form::leavingTheIpFillsTheClassNetmask()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    auto dialog = open();
    // The address field is disabled while DHCP is on, so DHCP is switched off before anything is
    // typed.
    child<QCheckBox>(*dialog, "cbUseDHCP")->setChecked(false);
    QVERIFY(xolmEdit(*dialog, "lineEditNetmask")->text().isEmpty());
    typeAndLeave(*dialog, "lineEditIP", ip);
    QCOMPARE(xolmEdit(*dialog, "lineEditNetmask")->text(), mask);
    if (!mask.isEmpty()) {
        QCOMPARE(dialog->workingCopy().getEthCfg().getIpAddress().ip(), QHostAddress(ip));
        QCOMPARE(dialog->workingCopy().getEthCfg().getIpAddress().netmask(), QHostAddress(mask));
    }
}

void TestXolm05Form::okWritesTheModuleAndCloses()
{
    storeEthCfg(m_module, ethCfg(true, "", "", "0.0.0.0", "0.0.0.0"));
    auto dialog = open();
    dialog->show();
    child<QCheckBox>(*dialog, "cbUseDHCP")->setChecked(false);
    typeAndLeave(*dialog, "lineEditIP", "192.168.5.20");
    typeAndLeave(*dialog, "lineEditGateway", "192.168.5.1");
    child<QCheckBox>(*dialog, "cbManualDns")->setChecked(false);
    // The fields count from 1 and the I/Os from 0: "LineEditISM2" belongs to input 1 and
    // "lineEditLed4" to LED 3.
    typeInto(xolmEdit(*dialog, "LineEditISM2"), "Hall key");
    child<QCheckBox>(*dialog, "cbLong2")->setChecked(true);
    typeInto(xolmEdit(*dialog, "lineEditGesture1"), "Wave");
    typeInto(xolmEdit(*dialog, "lineEditLed4"), "Night light");
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(m_rig->answers.asked.isEmpty());
    const MyEthCfg cfg = m_module->getParamXolm().getEthCfg();
    QCOMPARE(cfg, ethCfg(false, "192.168.5.20", "255.255.255.0", "192.168.5.1", "0.0.0.0"));
    auto* input = dynamic_cast<QInputIo*>(m_module->getIo(QBaseIoDefs::TypeInputIo, 1));
    QCOMPARE(input->getIoName(), QStringLiteral("Hall key"));
    // The long push setting is a number and not a truth value, so it is checked for being other
    // than zero.
    QVERIFY(input->getLongPush() != 0);
    QCOMPARE(m_module->getIo(QBaseIoDefs::TypeGestureIo, 0)->getIoName(), QStringLiteral("Wave"));
    QCOMPARE(m_module->getIo(QBaseIoDefs::TypeLedIo, 3)->getIoName(), QStringLiteral("Night light"));
}

void TestXolm05Form::okWithDhcpClearsTheAddresses()
{
    storeEthCfg(m_module, ethCfg(false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8"));
    auto dialog = open();
    child<QCheckBox>(*dialog, "cbUseDHCP")->setChecked(true);
    child<QCheckBox>(*dialog, "cbManualDns")->setChecked(true);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // DHCP drops the fixed address, the netmask and the gateway. The DNS was set by hand and is
    // kept.
    QCOMPARE(m_module->getParamXolm().getEthCfg(), ethCfg(true, "", "", "0.0.0.0", "8.8.8.8"));
}

void TestXolm05Form::okWithARefusedFieldStaysOpen_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // One bad value for each field: a mask with a gap, a gateway outside the subnet and an
    // all-zero DNS.
    QTest::newRow("netmask") << "lineEditNetmask" << "255.0.255.0";
    QTest::newRow("gateway") << "lineEditGateway" << "10.9.9.9";
    QTest::newRow("dns") << "lineEditDns" << "0.0.0.0";
}

void TestXolm05Form::okWithARefusedFieldStaysOpen()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    const MyEthCfg stored = ethCfg(false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8");
    storeEthCfg(m_module, stored);
    const QString name = m_module->getModuleName();
    // The serialized project is kept so that a write to any part of it is noticed, not just to the
    // fields compared by name.
    const QByteArray before = projectBytes(*m_rig->project);
    auto dialog = open();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // These two edits are valid. They must still not be written while another field is refused: OK
    // stores everything or nothing.
    typeInto(child<QLineEdit>(*dialog, "editName"), "Not written");
    typeInto(xolmEdit(*dialog, "LineEditISM1"), "Not written");
    QLineEdit* edit = xolmEdit(*dialog, field.toLatin1().constData());
    typeInto(edit, text);
    // Leaves the network tab on purpose, so that the return to it after OK is the dialog's doing.
    child<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(0);
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(dialog->isVisible());
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabIpConfig"));
    // The user is taken to the refused field, with its text selected so that typing replaces it.
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), text);
    QCOMPARE(m_module->getParamXolm().getEthCfg(), stored);
    QVERIFY(m_module->getIo(QBaseIoDefs::TypeInputIo, 0)->getIoName() != QStringLiteral("Not written"));
    QCOMPARE(m_module->getModuleName(), name);
    QCOMPARE(projectBytes(*m_rig->project), before);
}

void TestXolm05Form::cancelWritesNothing()
{
    const MyEthCfg stored = ethCfg(false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8");
    storeEthCfg(m_module, stored);
    const QString name = m_module->getModuleName();
    auto dialog = open();
    // Leaving the field has already changed the dialog's working copy. Cancel must drop that copy
    // and not write it.
    typeAndLeave(*dialog, "lineEditIP", "192.168.1.11");
    typeInto(xolmEdit(*dialog, "lineEditLed1"), "Changed");
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_module->getParamXolm().getEthCfg(), stored);
    QVERIFY(m_module->getIo(QBaseIoDefs::TypeLedIo, 0)->getIoName() != QStringLiteral("Changed"));
    QCOMPARE(m_module->getModuleName(), name);
}

void TestXolm05Form::opensOnTheTabOfTheIo_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tab");
    // An empty label marks an I/O type without a field of its own; for that row just the tab is
    // checked.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("edit");
    // Index 2 is the third input, so the label and the edit field end in 3.
    QTest::newRow("input 3") << int(QBaseIoDefs::TypeInputIo) << 2 << "tabInputs" << "labelIn3" << "LineEditISM3";
    QTest::newRow("gesture") << 49 << 0 << "tabInputs" << "labelGestureInput" << "lineEditGesture1";
    QTest::newRow("led 2") << 10 << 1 << "tabLeds" << "labelLed2" << "lineEditLed2";
    QTest::newRow("temperature") << 8 << 0 << "tabStatus" << "" << "";
}

void TestXolm05Form::opensOnTheTabOfTheIo()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QString, tab);
    QFETCH(QString, label);
    QFETCH(QString, edit);
    QBaseIo* io = m_module->getIo(QBaseIoDefs::TypeIo(type), index);
    QVERIFY(io);
    auto dialog = open(io);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->currentWidget()->objectName(), tab);
    if (label.isEmpty())
        return;
    // The field's label is coloured red to show which I/O the dialog was opened for, and the
    // cursor is already in its field.
    QCOMPARE(child<QLabel>(*dialog, label.toLatin1().constData())->styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(QApplication::focusWidget(), xolmEdit(*dialog, edit.toLatin1().constData()));
    QCOMPARE(xolmEdit(*dialog, edit.toLatin1().constData())->text(), io->getIoName());
}

void TestXolm05Form::statusLines()
{
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    // The line shows the age of the status, so the clock has to stand still for the text to be
    // predictable.
    MyDateTime::setFixed(now);
    m_module->setUpdateStatus("Installing");
    // 125 seconds are 2 minutes and 5 seconds, shown as "2:05 ago".
    m_module->setUpdateStatusTime(now.addSecs(-125));
    auto dialog = open();
    auto* error = child<QLabel>(*dialog, "lbConnectError");
    auto* status = child<QLabel>(*dialog, "lbStatus");
    // The dialog is not shown in this test, so isVisible() would be false for each label.
    // isHidden() tells what the dialog itself decided.
    QVERIFY(!error->isHidden());
    QCOMPARE(error->text(), QStringLiteral("<font color=red>Ambervault is not connected to your installation.</font>"));
    QVERIFY(!status->isHidden());
    QCOMPARE(status->text(), QStringLiteral("<font color=blue>Installing (2:05 ago)</font>"));
    // An empty status removes the line altogether instead of showing an empty one with an age.
    dialog->cb_module_newUpdateStatus(QString());
    QVERIFY(status->isHidden());
}

void TestXolm05Form::notConnectedShowsTheComputedAddresses()
{
    auto dialog = open();
    MyIpStatusWidget* widget = dialog->ipStatusWidget();
    QVERIFY(widget);
    // Without a connection the addresses are computed and not asked for. The MAC address comes
    // from the module type and the low 16 bits of the module address, and the IPv6 link-local
    // address comes from the MAC.
    const QByteArray mac = MyZvEnum::buildMacAddress(
        MyBaseIpModule::getMacTypeFromModType(QBaseModuleDefs::XOLM05), quint16(m_module->getAbsoluteAdr()));
    QCOMPARE(widget->getMacAddress(), mac);
    QCOMPARE(widget->getIpv6llAddress(), QHostAddress(MyZvEnum::buildIPv6llFromMacAddress(mac)));
    // Step 0 with an empty list means that no refresh was queued: there is nobody to ask.
    QCOMPARE(dialog->currentStep(), 0);
    QVERIFY(dialog->pendingTasks().isEmpty());
    // The IP status widget sits after the two status lines.
    auto* layout = qobject_cast<QVBoxLayout*>(widget->parentWidget()->layout());
    QVERIFY(layout);
    QCOMPARE(layout->indexOf(widget), 2);
}

void TestXolm05Form::setAsConfigCopiesTheLiveStatus()
{
    auto dialog = open();
    MyIpStatusWidget* widget = dialog->ipStatusWidget();
    // The widget uses 0 for DHCP off, and -1 for a state that is not known yet.
    widget->setDhcp(0);
    widget->setIpv4Address(QHostAddress("192.168.7.20"));
    widget->setNetmaskIpAddress(QHostAddress("255.255.255.0"));
    widget->setGatewayIpAddress(QHostAddress("192.168.7.1"));
    widget->setDnsIpAddress(QHostAddress("192.168.7.2"));
    // The mismatch is checked first, so that the match after the button cannot be there from the
    // start.
    QVERIFY(!dialog->checkifIpStatusMatchParameter());
    emit widget->setAsConfigButton_clicked(false);
    QVERIFY(!child<QCheckBox>(*dialog, "cbUseDHCP")->isChecked());
    QVERIFY(dialog->checkifIpStatusMatchParameter());
    // The status is copied into the working copy; writing it to the module is still left to OK.
    QCOMPARE(dialog->workingCopy().getEthCfg(),
             ethCfg(false, "192.168.7.20", "255.255.255.0", "192.168.7.1", "192.168.7.2"));
    // An unknown DHCP state counts as DHCP on.
    widget->setDhcp(-1);
    emit widget->setAsConfigButton_clicked(false);
    QVERIFY(child<QCheckBox>(*dialog, "cbUseDHCP")->isChecked());
}

void TestXolm05Form::closingComparesTheDeviceConfiguration_data()
{
    QTest::addColumn<bool>("differs");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // NoButton marks the row in which no question is expected.
    QTest::newRow("equal") << false << int(MyUserQuestion::NoButton) << true;
    QTest::newRow("differs, no") << true << int(MyUserQuestion::No) << true;
    QTest::newRow("differs, yes") << true << int(MyUserQuestion::Yes) << false;
}

void TestXolm05Form::closingComparesTheDeviceConfiguration()
{
    QFETCH(bool, differs);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    const MyEthCfg stored = ethCfg(false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8");
    storeEthCfg(m_module, stored);
    auto dialog = open();
    dialog->show();
    // An answer is scripted just for the rows in which the dialog asks.
    if (answer != MyUserQuestion::NoButton)
        m_rig->answers.addAnswer(MyUserQuestion::Button(answer));
    // Called directly with the configuration the device is supposed to have, in place of a reply
    // from the screen.
    dialog->cb_closeDialog(differs ? ethCfg(true, "", "", "0.0.0.0", "0.0.0.0") : stored);
    QCOMPARE(m_rig->answers.asked.size(), differs ? 1 : 0);
    if (differs) {
        QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Missmatch configuration"));
        QVERIFY(m_rig->answers.asked.first().text.contains("doesn't match the device configuration.<br>"));
    }
    // No closes the dialog with the difference left as it is. Yes keeps it open, because the
    // settings still have to be sent to the screen.
    QCOMPARE(!dialog->isVisible(), closed);
    if (!closed) {
        QCOMPARE(dialog->currentStep(), int(xolm05form::TaskSetDeviceCfg));
        // Not connected: the queued step aborts and the list returns to idle.
        QTRY_COMPARE(dialog->currentStep(), 0);
    }
}

// A reply the task manager takes but the step cannot use (a MAC address of
// two bytes) ends the step after the watchdog, and the next tick refreshes again.
void TestXolm05Form::unusableReplyEndsTheStep()
{
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x79, "PROG C 10.2"));
    // The question beginning with 02 asks for the MAC address. The reply has the expected form but
    // carries two address bytes, a1 b2, instead of six.
    screen.answer("02", MyFrameDecEnum::COETH, QByteArray::fromHex("01a1b2"));
    xolm05form dialog(nullptr, screen.module, screen.com.manager.get(), screen.com.project.get(), nullptr);
    // Shortened so that the step ends well within the five-second waits below.
    dialog.stepWatchdog().setInterval(300);
    // An announced message that does not arrive fails the test, so this also checks that the
    // warning is written. It covers one occurrence, hence the second announcement before the next
    // refresh.
    QTest::ignoreMessage(QtWarningMsg, "No usable reply from the module in step 3: step ended");
    // Waiting for the MAC step first matters: the dialog is also idle before the refresh starts,
    // and a wait for idle alone could succeed too early.
    QVERIFY(waitForTreatComPc([&] { return dialog.currentStep() == xolm05form::TaskAskMac; }, 5000));
    QVERIFY(waitForTreatComPc([&] { return dialog.currentStep() == xolm05form::TaskIdle; }, 5000));
    QVERIFY(!dialog.ipStatusWidget()->toolTip().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "No usable reply from the module in step 3: step ended");
    // Calls the timer's slot directly so that the test does not have to sit out the refresh
    // interval.
    dialog.cb_refreshStatusTimer_timeout();
    QVERIFY(waitForTreatComPc([&] { return dialog.currentStep() == xolm05form::TaskAskMac; }, 5000));
    QVERIFY(waitForTreatComPc([&] { return dialog.currentStep() == xolm05form::TaskIdle; }, 5000));
}

// OK pressed while a step waits for a reply it cannot use: the watchdog
// ends the step, the device check runs, and the dialog closes accepted.
void TestXolm05Form::okClosesAfterAStuckStep()
{
    const MyEthCfg stored = ethCfg(false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8");
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x7A, "PROG C 10.2", &stored));
    screen.answer("02", MyFrameDecEnum::COETH, QByteArray::fromHex("01a1b2"));
    QByteArray device;
    {
        QDataStream out(&device, QIODevice::WriteOnly);
        // The reply to the configuration question: a byte 28, then the settings as the stream
        // writes them. They equal the stored ones, so no mismatch question is expected.
        out << quint8(0x28) << stored;
    }
    screen.answer("26", MyFrameDecEnum::COETH, device);
    xolm05form dialog(nullptr, screen.module, screen.com.manager.get(), screen.com.project.get(), nullptr);
    dialog.stepWatchdog().setInterval(300);
    dialog.show();
    QTest::ignoreMessage(QtWarningMsg, "No usable reply from the module in step 3: step ended");
    QVERIFY(waitForTreatComPc([&] { return dialog.currentStep() == xolm05form::TaskAskMac; }, 5000));
    // The device check cannot run while the MAC step is pending. OK therefore leaves the dialog
    // open, and closing is left to the task list.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // This wait covers the watchdog, what is left of the refresh and the device check one after
    // the other, so it is longer than the others.
    QVERIFY(waitForTreatComPc([&] { return !dialog.isVisible(); }, 15000));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(screen.module->getParamXolm().getEthCfg(), stored);
}

// OK waits for the device check; a Cancel meanwhile leaves the project as
// it was: the module is written only when the dialog closes accepted.
void TestXolm05Form::cancelAfterOkWritesNothing()
{
    const MyEthCfg stored = ethCfg(false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8");
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x7C, "PROG C 10.2", &stored));
    // The unusable MAC reply holds the refresh in its step. That leaves a stretch of time in which
    // OK is pending and Cancel can be pressed.
    screen.answer("02", MyFrameDecEnum::COETH, QByteArray::fromHex("01a1b2"));
    screen.module->setModuleName(QStringLiteral("Hall screen"));
    xolm05form dialog(nullptr, screen.module, screen.com.manager.get(), screen.com.project.get(), nullptr);
    dialog.show();
    QVERIFY(waitForTreatComPc([&] { return dialog.currentStep() == xolm05form::TaskAskMac; }, 5000));
    // A refresh writes to the project too, for instance the system version it has read. The
    // snapshot is taken once the MAC step is reached, so that what came before is part of it.
    const QByteArray before = projectBytes(*screen.com.project);
    typeInto(child<QLineEdit>(dialog, "editName"), "Not written");
    typeInto(xolmEdit(dialog, "LineEditISM1"), "Not written");
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // OK is switched off while the check is pending, so it cannot be queued twice. Cancel stays
    // usable.
    QVERIFY(!child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(screen.module->getModuleName(), QStringLiteral("Hall screen"));
    QCOMPARE(projectBytes(*screen.com.project), before);
}

void TestXolm05Form::refreshBehindAFakeMaster_data()
{
    QTest::addColumn<QString>("version");
    // The frames expected at the screen, in order, each written as command and data in hex with a
    // colon between them.
    QTest::addColumn<QByteArrayList>("sent");
    const QByteArrayList common{"22:", "97:02", "98:", "97:0401"};
    const QByteArrayList tail{"97:110c", "97:1101", "97:0b"};
    // The newer version is asked three more questions, 0402, 0404 and 0408. The older one must not
    // receive them.
    QTest::newRow("10.2") << "PROG C 10.2" << common + QByteArrayList{"97:0402", "97:0404", "97:0408"} + tail;
    QTest::newRow("9.5") << "PROG C 9.5" << common + tail;
}

void TestXolm05Form::refreshBehindAFakeMaster()
{
    QFETCH(QString, version);
    QFETCH(QByteArrayList, sent);
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x77, version.toLatin1()));
    TestTreatComPcRig& com = screen.com;
    MyXolm05Module* module = screen.module;
    // Cleared before the dialog opens, so that the modified flag checked below can be put down to
    // the version the refresh stored.
    com.project->setModified(false);
    xolm05form dialog(nullptr, module, com.manager.get(), com.project.get(), nullptr);
    // The master receives other traffic as well, so the frames are filtered by the screen's
    // address before the comparison.
    const auto moduleFrames = [&] {
        QByteArrayList frames;
        for (const FakeMasterFrame& frame : com.master->receivedFrames()) {
            if (frame.rxAddr == module->getAbsoluteAdr())
                frames.append(QByteArray::number(frame.command, 16) + ":" + frame.data.toHex());
        }
        return frames;
    };
    // Step 0 also holds before the refresh begins. The last question, 97:0b, must have been seen
    // as well before the refresh counts as finished.
    QVERIFY(waitForTreatComPc([&] { return dialog.currentStep() == 0 && moduleFrames().contains("97:0b"); }, 5000));
    // Lets the dialog run a little longer, so that a question sent after the expected last one
    // would appear in the list.
    runForTreatComPc(50);
    QCOMPARE(moduleFrames(), sent);
    const QVersionNumber read = MyTreatComPc::decodePrj4Version(version.toLatin1());
    // Normalizing drops trailing zeros, so 10.2 and 10.2.0 count as the same version.
    QCOMPARE(module->getOsVersion().normalized(), read.normalized());
    QVERIFY(com.project->isModified());
    MyIpStatusWidget* widget = dialog.ipStatusWidget();
    QCOMPARE(widget->getMacAddress(), QByteArray::fromHex("a1b2c3d4e5f6"));
    QCOMPARE(widget->getIpv4Address(), QHostAddress("192.168.1.10"));
    QCOMPARE(widget->getNetmaskIpAddress(), QHostAddress("255.255.255.0"));
    QCOMPARE(widget->getGatewayIpAddress(), QHostAddress("192.168.1.1"));
    QCOMPARE(widget->getDnsIpAddress(), QHostAddress("192.168.1.2"));
    QCOMPARE(widget->getDhcp(), 0);
    QCOMPARE(widget->getLanState(), true);
    QCOMPARE(module->getGateway(), QHostAddress("192.168.1.1"));
    // The IPv6 address is filled in from version 10.1 on: it is present for 10.2 and stays null
    // for 9.5.
    QCOMPARE(widget->getIpv6Address().isNull(), read < QVersionNumber(10, 1));
    QVERIFY(dialog.findChild<QLabel*>("lbConnectError")->isHidden());
    // A tick while idle queues exactly one refresh; one while busy is ignored.
    com.master->clearReceived();
    dialog.cb_refreshStatusTimer_timeout();
    dialog.cb_refreshStatusTimer_timeout();
    // The first tick queued the refresh, and the second found it already in the list.
    QCOMPARE(dialog.pendingTasks().size(), 1);
    // Ticked on the first loop turn that finds the refresh running: a poll
    // could miss the whole refresh on a loaded machine.
    bool sawBusy = false;
    bool busyTickIgnored = false;
    const QMetaObject::Connection turn =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &dialog, [&] {
            // Acts once, on the first turn that finds a step running; later turns return at once.
            if (sawBusy || dialog.currentStep() == 0)
                return;
            sawBusy = true;
            dialog.cb_refreshStatusTimer_timeout();
            busyTickIgnored = dialog.pendingTasks().isEmpty();
        });
    QVERIFY(waitForTreatComPc([&] { return sawBusy; }, 2000));
    // The handler refers to the local variables of this test and calls the timer slot, so it is
    // cut off before the final wait.
    QObject::disconnect(turn);
    QVERIFY(busyTickIgnored);
    QVERIFY(waitForTreatComPc([&] { return dialog.currentStep() == 0; }, 5000));
}

void TestXolm05Form::okChecksTheDeviceBehindAFakeMaster_data()
{
    QTest::addColumn<bool>("differs");
    QTest::addColumn<bool>("refused");
    QTest::newRow("device equal") << false << false;
    QTest::newRow("device differs, set") << true << false;
    QTest::newRow("device differs, set refused") << true << true;
}

void TestXolm05Form::okChecksTheDeviceBehindAFakeMaster()
{
    QFETCH(bool, differs);
    QFETCH(bool, refused);
    const MyEthCfg stored = ethCfg(false, "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8");
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x78, "PROG C 1.2", &stored));
    TestTreatComPcRig& com = screen.com;
    MyXolm05Module* module = screen.module;
    QByteArray device;
    {
        QDataStream out(&device, QIODevice::WriteOnly);
        // For the "differs" rows the device reports DHCP on, against the fixed address stored in
        // the module.
        out << quint8(0x28) << (differs ? ethCfg(true, "", "", "0.0.0.0", "0.0.0.0") : stored);
    }
    screen.answer("26", MyFrameDecEnum::COETH, device);
    // The fake would otherwise acknowledge the frame by itself, and the dialog would see an
    // acceptance next to the refusal.
    if (refused) {
        // The screen's refusal comes instead of the acknowledge.
        com.master->setAutoAck(false);
        screen.answer("27", MyFrameDecEnum::CONACK, QByteArray(1, char(12)));
    } else
        screen.answer("27", MyFrameDecEnum::COACKN, QByteArray());
    TestUserQuestion& answers = m_rig->answers;
    // Yes answers the question about the mismatch and Ok the message about the outcome. In the
    // "equal" row neither is used, which is checked further down.
    answers.addAnswer(MyUserQuestion::Yes);
    answers.addAnswer(MyUserQuestion::Ok);
    xolm05form dialog(nullptr, module, com.manager.get(), com.project.get(), nullptr);
    dialog.show();
    // OK while the refresh runs: the check waits in the list.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    if (refused) {
        // Told at once, naming the screen; the dialog stays open for another try.
        QVERIFY(waitForTreatComPc([&] { return answers.asked.size() == 2; }, 15000));
        QCOMPARE(int(answers.asked.at(1).icon), int(MyUserQuestion::IconCritical));
        // The code in the text, 12, is the single data byte of the scripted refusal.
        QCOMPARE(answers.asked.at(1).text,
                 QStringLiteral("The network settings were not applied to %1: the touch screen refused it (CONACK 12).")
                     .arg(module->getModuleName()));
        // Runs on for a moment to make sure that the dialog does not close after all once the
        // message has been dismissed.
        runForTreatComPc(50);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.currentStep(), int(xolm05form::TaskIdle));
        return;
    }
    QVERIFY(waitForTreatComPc([&] { return !dialog.isVisible(); }, 15000));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(answers.dialogsRun, QStringList{"xolm05CheckDeviceBox"});
    QByteArrayList coeth;
    // Picks out the two frames that matter, 26 for asking the configuration and 27 for setting it,
    // from the many network questions of the refresh.
    for (const FakeMasterFrame& frame : com.master->receivedFrames()) {
        if (frame.rxAddr == module->getAbsoluteAdr() && frame.command == MyFrameDecEnum::COETH
            && (frame.data.startsWith(char(0x26)) || frame.data.startsWith(char(0x27))))
            coeth.append(frame.data);
    }
    // With equal settings the question is sent and nothing else. With different ones the set frame
    // follows it.
    QCOMPARE(coeth.size(), differs ? 2 : 1);
    QCOMPARE(coeth.first(), QByteArray::fromHex("26"));
    QCOMPARE(answers.asked.size(), differs ? 2 : 0);
    if (differs) {
        QCOMPARE(coeth.last(), ethSetFrameData(stored));
        QCOMPARE(answers.asked.at(1).title, QStringLiteral("Network configuration updated"));
        QVERIFY(answers.asked.at(1).text.contains("DCHP : Disabled<br>IP : 192.168.1.10<br>Netmask : 255.255.255.0"));
    }
    // The screen was brought in line with the project and not the other way round.
    QCOMPARE(module->getParamXolm().getEthCfg(), stored);
}

// "Apply now" sends the fields to the screen; the module keeps its settings
// until OK, so a Cancel after it leaves the project as it was.
void TestXolm05Form::applyNowSendsWithoutStoring()
{
    const MyEthCfg stored = ethCfg(false, "192.168.1.10", "255.255.255.0", "0.0.0.0", "0.0.0.0");
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x79, "PROG C 1.0", &stored));
    TestTreatComPcRig& com = screen.com;
    MyXolm05Module* module = screen.module;
    xolm05form dialog(nullptr, module, com.manager.get(), com.project.get(), nullptr);
    dialog.show();
    // Only the last octet changes, from 10 to 44, so the netmask stays valid and the set can be
    // applied.
    typeAndLeave(dialog, "lineEditIP", "192.168.1.44");
    auto* applyNow = child<QPushButton>(dialog, "pbApplyIp");
    QVERIFY(applyNow->isEnabled());
    QTest::mouseClick(applyNow, Qt::LeftButton);
    QByteArray sent;
    QVERIFY(waitForTreatComPc(
        [&] {
            for (const FakeMasterFrame& frame : com.master->receivedFrames()) {
                // The screen receives the refresh's questions at the same time, so the set frame
                // is recognized by its first byte, 27.
                if (frame.command == MyFrameDecEnum::COETH && frame.data.startsWith(char(0x27)))
                    sent = frame.data;
            }
            return !sent.isEmpty();
        },
        5000));
    // The empty gateway field leaves no address: only OK writes 0.0.0.0 there.
    MyEthCfg typed = ethCfg(false, "192.168.1.44", "255.255.255.0", "0.0.0.0", "0.0.0.0");
    typed.setGateway(QHostAddress());
    QCOMPARE(sent, ethSetFrameData(typed));
    QCOMPARE(module->getParamXolm().getEthCfg(), stored);
    dialog.reject();
    QCOMPARE(module->getParamXolm().getEthCfg(), stored);
}

namespace Xolm05FormTest {

// Turns a mode into the text the combo shows for it, by looking up the key that belongs to the
// value.
QString nightModeText(MyParamBacklightXolmNg::XolmNgNightIntensityMode mode)
{
    return MyParamBacklightXolmNg::getNightIntensityModeEnumDescription().key(mode);
}

// Replaces the backlight part of the parameters and leaves the rest as it was, as storeEthCfg does
// for the network.
void storeBacklight(MyXolm05Module* module, const MyParamBacklightXolmNg& backlight)
{
    MyParamXolmNg param = module->getParamXolm();
    param.setBacklightCfg(backlight);
    module->setParamXolm(param);
}

// A PNG (or, with format, another kind of file) of the size in the folder.
QString xolmWriteImage(const QString& folder, const QString& name, int width, int height,
                       const char* format = "PNG")
{
    const QString path = folder + QLatin1Char('/') + name;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    // The format is passed explicitly and overrides the file's suffix. This is how a JPEG can be
    // written under a name ending in .png.
    image.save(path, format);
    return path;
}

// The first refresh has run to its end.
bool xolmRefreshed(xolm05form& dialog)
{
    // Being idle with an empty list is not proof enough, since it may hold before the first
    // question. The DHCP value 0 comes from the fake screen's answers, so it shows that they have
    // arrived.
    return waitForTreatComPc(
        [&] {
            return dialog.currentStep() == 0 && dialog.pendingTasks().isEmpty()
                && dialog.ipStatusWidget()->getDhcp() == 0;
        },
        5000);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray xolmFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Xolm05FormTest

void TestXolm05Form::loadsAndStoresTheBacklight()
{
    // The fields get values that differ from one another, so a value loaded into the wrong widget
    // is noticed.
    MyParamBacklightXolmNg stored;
    stored.setBrightnessMode(MyParamBacklightXolmNg::BrightnessNightAndDay);
    stored.setIntensityMode(MyParamBacklightXolmNg::NightIntensityUser);
    stored.setScreenSaverDelay(QTime(0, 1, 30));
    stored.setProximityDetection(true);
    stored.setPercentageDay(80);
    stored.setPercentageNight(20);
    stored.setStartNight(QTime(21, 30));
    stored.setEndNight(QTime(7, 15));
    storeBacklight(m_module, stored);
    auto dialog = open();
    QVERIFY(child<QRadioButton>(*dialog, "radioButtonNightAndDay")->isChecked());
    auto* nightMode = child<QComboBox>(*dialog, "comboBoxNightAndDay");
    QCOMPARE(nightMode->count(), MyParamBacklightXolmNg::getNightIntensityModeEnumDescription().size());
    QCOMPARE(nightMode->currentText(), nightModeText(MyParamBacklightXolmNg::NightIntensityUser));
    // The kind of screensaver is not offered for choice. What is stored for it follows from the
    // delay.
    QVERIFY(child<QComboBox>(*dialog, "comboBoxScreenSaver")->isHidden());
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditScreensaverDelay")->time(), QTime(0, 1, 30));
    QVERIFY(child<QCheckBox>(*dialog, "checkBoxProximity")->isChecked());
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxIntensityDay")->value(), 80);
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxIntensityNight")->value(), 20);
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditBegin")->time(), QTime(21, 30));
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditEnd")->time(), QTime(7, 15));
    QVERIFY(child<QTimeEdit>(*dialog, "timeEditBegin")->isEnabled());

    dialog->show();
    // Just the brightness mode and the day intensity are changed. The other values must come back
    // from OK as they were loaded, even those whose controls the automatic mode disables.
    QTest::mouseClick(child<QRadioButton>(*dialog, "radioButtonAuto"), Qt::LeftButton);
    // Set from code, because the automatic mode disables this box for the user. Its value is
    // written all the same.
    child<QSpinBox>(*dialog, "spinBoxIntensityDay")->setValue(65);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const MyParamBacklightXolmNg written = m_module->getParamXolm().getBacklightCfg();
    QCOMPARE(written.getBrightnessMode(), MyParamBacklightXolmNg::BrightnessAutomatic);
    QCOMPARE(written.getIntensityMode(), MyParamBacklightXolmNg::NightIntensityUser);
    QCOMPARE(written.getScreenSaverDelay(), QTime(0, 1, 30));
    // This was not set in the stored parameters. It results from the delay of 90 seconds, which is
    // not zero.
    QCOMPARE(written.getScreensaverMode(), MyParamBacklightXolmNg::ScreenSaverBlackScreen);
    QCOMPARE(written.getProximityDetection(), true);
    QCOMPARE(int(written.getPercentageDay()), 65);
    QCOMPARE(int(written.getPercentageNight()), 20);
    QCOMPARE(written.getStartNight(), QTime(21, 30));
    QCOMPARE(written.getEndNight(), QTime(7, 15));
}

void TestXolm05Form::brightnessModeEnablesItsControls_data()
{
    QTest::addColumn<QString>("radio");
    // The night mode as a number: 2 is the user's own period, 1 the astronomical one.
    QTest::addColumn<int>("nightMode");
    QTest::addColumn<bool>("day");
    QTest::addColumn<bool>("night");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<bool>("period");
    QTest::newRow("constant") << "radioButtonConstant" << 2 << true << false << false << false;
    QTest::newRow("automatic") << "radioButtonAuto" << 2 << false << false << false << false;
    // The begin and end times are usable just for this pair of choices. With the astronomical mode
    // the period is not the user's to enter.
    QTest::newRow("night and day, user") << "radioButtonNightAndDay" << 2 << true << true << true << true;
    QTest::newRow("night and day, astronomical") << "radioButtonNightAndDay" << 1 << true << true << true << false;
}

void TestXolm05Form::brightnessModeEnablesItsControls()
{
    QFETCH(QString, radio);
    QFETCH(int, nightMode);
    QFETCH(bool, day);
    QFETCH(bool, night);
    QFETCH(bool, mode);
    QFETCH(bool, period);
    // The night mode is stored before the dialog opens, and the brightness mode is then chosen by
    // a click, so the controls must react to both.
    MyParamBacklightXolmNg stored;
    stored.setIntensityMode(MyParamBacklightXolmNg::XolmNgNightIntensityMode(nightMode));
    storeBacklight(m_module, stored);
    auto dialog = open();
    dialog->show();
    QTest::mouseClick(child<QRadioButton>(*dialog, radio.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxIntensityDay")->isEnabled(), day);
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxIntensityNight")->isEnabled(), night);
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxNightAndDay")->isEnabled(), mode);
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditBegin")->isEnabled(), period);
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditEnd")->isEnabled(), period);
}

void TestXolm05Form::screensaverDelayDrivesProximity_data()
{
    QTest::addColumn<QTime>("delay");
    QTest::addColumn<bool>("proximityStored");
    QTest::addColumn<int>("screensaverMode");
    // No delay means no screensaver, so proximity detection is switched off and the screensaver
    // mode becomes 0.
    QTest::newRow("no delay") << QTime(0, 0) << false << 0;
    QTest::newRow("two minutes") << QTime(0, 2, 0) << true << 1;
}

void TestXolm05Form::screensaverDelayDrivesProximity()
{
    QFETCH(QTime, delay);
    QFETCH(bool, proximityStored);
    QFETCH(int, screensaverMode);
    MyParamBacklightXolmNg stored;
    // Starts with a delay and with detection on, so that switching it off is a visible change.
    stored.setScreenSaverDelay(QTime(0, 5, 0));
    stored.setProximityDetection(true);
    storeBacklight(m_module, stored);
    auto dialog = open();
    dialog->show();
    auto* edit = child<QTimeEdit>(*dialog, "timeEditScreensaverDelay");
    auto* proximity = child<QCheckBox>(*dialog, "checkBoxProximity");
    // Setting the time from code does not finish the editing. While typing, a delay may pass
    // through zero, and detection must not be lost for that.
    edit->setTime(delay);
    // A zero delay acts only when editing finishes.
    QVERIFY(proximity->isEnabled());
    QVERIFY(proximity->isChecked());
    emit edit->editingFinished();
    QCOMPARE(proximity->isEnabled(), delay != QTime(0, 0));
    QCOMPARE(proximity->isChecked(), proximityStored);
    // A delay above zero makes the detection box usable again at once, without waiting for the
    // editing to end.
    edit->setTime(QTime(0, 0, 10));
    QVERIFY(proximity->isEnabled());
    // After the detour through ten seconds, OK must store what belongs to the delay that is now in
    // the field.
    edit->setTime(delay);
    press(*dialog, QDialogButtonBox::Ok);
    const MyParamBacklightXolmNg written = m_module->getParamXolm().getBacklightCfg();
    QCOMPARE(written.getProximityDetection(), proximityStored);
    QCOMPARE(int(written.getScreensaverMode()), screensaverMode);
}

void TestXolm05Form::storesVolumesAndSchedule_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("written");
    QTest::addColumn<bool>("schedule");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    // The slider works in tens: 55 is shown as 5. It is not moved, so OK writes 55 and not 50.
    QTest::newRow("55, schedule used") << 55 << 5 << 55 << true << QTime(8, 30) << QTime(20, 0);
    // With the schedule switched off, the times typed below are not kept; 7:00 to 22:00 is written
    // in their place.
    QTest::newRow("100, schedule unused") << 100 << 10 << 100 << false << QTime(7, 0) << QTime(22, 0);
    QTest::newRow("0, schedule used") << 0 << 0 << 0 << true << QTime(8, 30) << QTime(20, 0);
}

void TestXolm05Form::storesVolumesAndSchedule()
{
    QFETCH(int, volume);
    QFETCH(int, shown);
    QFETCH(int, written);
    QFETCH(bool, schedule);
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    MyParamXolmNg param = m_module->getParamXolm();
    param.setSoundVolume(quint8(volume));
    param.setCallVolume(quint8(volume));
    param.setRepeatCallBell(false);
    // Stored as the opposite of what the row asks for, so that checking or clearing the group is a
    // real change.
    param.setUseScheduleBell(!schedule);
    param.setScheduleBellTime(qMakePair(QTime(6, 0), QTime(23, 0)));
    m_module->setParamXolm(param);
    auto dialog = open();
    dialog->show();
    QCOMPARE(child<QSlider>(*dialog, "sliderVolume")->value(), shown);
    QCOMPARE(child<QSlider>(*dialog, "sliderCallVolume")->value(), shown);
    QCOMPARE(child<QTimeEdit>(*dialog, "timeLimitDoorbellStart")->time(), QTime(6, 0));
    QCOMPARE(child<QTimeEdit>(*dialog, "timeLimitDoorbellEnd")->time(), QTime(23, 0));
    child<QCheckBox>(*dialog, "cbRepeatRing")->setChecked(true);
    child<QGroupBox>(*dialog, "grpLimitDoorbell")->setChecked(schedule);
    child<QTimeEdit>(*dialog, "timeLimitDoorbellStart")->setTime(QTime(8, 30));
    child<QTimeEdit>(*dialog, "timeLimitDoorbellEnd")->setTime(QTime(20, 0));
    press(*dialog, QDialogButtonBox::Ok);
    const MyParamXolmNg stored = m_module->getParamXolm();
    QCOMPARE(int(stored.getSoundVolume()), written);
    QCOMPARE(int(stored.getCallVolume()), written);
    QCOMPARE(stored.getRepeatCallBell(), true);
    QCOMPARE(stored.getUseScheduleBell(), schedule);
    QCOMPARE(stored.getScheduleBellTime(), qMakePair(start, end));
    QVERIFY(m_rig->answers.asked.isEmpty());
}

void TestXolm05Form::storedVolumeKeptUntilTheSliderMoves_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<bool>("movedBack");
    QTest::addColumn<int>("written");
    QTest::newRow("0 untouched") << 0 << 0 << -1 << false << 0;
    // 7 / 10 gives 0 on the slider, yet an untouched slider must leave the 7 in the module.
    QTest::newRow("7 untouched") << 7 << 0 << -1 << false << 7;
    QTest::newRow("70 untouched") << 70 << 7 << -1 << false << 70;
    QTest::newRow("75 untouched") << 75 << 7 << -1 << false << 75;
    QTest::newRow("100 untouched") << 100 << 10 << -1 << false << 100;
    // 255 is beyond the slider's end and appears as 10. It too survives as long as the slider is
    // not moved.
    QTest::newRow("255 untouched") << 255 << 10 << -1 << false << 255;
    QTest::newRow("7 moved to 3") << 7 << 0 << 3 << false << 30;
    QTest::newRow("75 moved to 8") << 75 << 7 << 8 << false << 80;
    QTest::newRow("255 moved to 0") << 255 << 10 << 0 << false << 0;
    // The slider ends where it opened, which counts as no change: 7 is written and not 0.
    QTest::newRow("7 moved to 3 and back") << 7 << 0 << 3 << true << 7;
    QTest::newRow("75 moved to 8 and back") << 75 << 7 << 8 << true << 75;
    QTest::newRow("255 moved to 0 and back") << 255 << 10 << 0 << true << 255;
}

// The generated project's touch screen opened through the window's edit path:
// a volume the slider's tens cannot show is kept, with every other byte,
// while its slider shows the tens it opened with (untouched, or moved and
// moved back); a slider left elsewhere writes its tens.
void TestXolm05Form::storedVolumeKeptUntilTheSliderMoves()
{
    QFETCH(int, volume);
    QFETCH(int, shown);
    QFETCH(int, moveTo);
    QFETCH(bool, movedBack);
    QFETCH(int, written);
    EditPathRig path;
    auto* module = path.firstModule<MyXolm05Module>();
    QVERIFY(module);
    MyParamXolmNg param = module->getParamXolm();
    param.setSoundVolume(quint8(volume));
    param.setCallVolume(quint8(volume));
    // A schedule as the dialog writes it, so that the volumes are the only question.
    param.setScheduleBellTime(qMakePair(QTime(7, 0), QTime(22, 0)));
    module->setParamXolm(param);
    // Taken after the preparation above, so the comparison covers just what the dialog does.
    const QByteArray before = path.bytes();
    // The edit path opens the dialog for the given node, checks its name and runs the function on
    // it. The function has to press a button to end the dialog.
    const int result = path.edit(QNodeData(module->getIo(0)), QStringLiteral("xolm05form"), [&](QDialog& dialog) {
        // Both sliders are handled alike because the two volumes were given the same value.
        for (const char* name : {"sliderVolume", "sliderCallVolume"}) {
            auto* slider = child<QSlider>(dialog, name);
            QCOMPARE(slider->value(), shown);
            if (moveTo >= 0)
                slider->setValue(moveTo);
            if (movedBack)
                slider->setValue(shown);
        }
        press(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(int(module->getParamXolm().getSoundVolume()), written);
    QCOMPARE(int(module->getParamXolm().getCallVolume()), written);
    // If the sliders end where they opened, the whole project must be unchanged and not just the
    // two volumes.
    if (moveTo < 0 || movedBack)
        QVERIFY(path.bytes() == before);
}

void TestXolm05Form::storedNamesAndIntensitiesKeptUntilEdited_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("edit");
    // A name longer than the 32-character fields, or intensities above the
    // boxes' 99.
    QTest::newRow("input name, untouched") << "LineEditISM1" << QString();
    QTest::newRow("fourth input name, untouched") << "LineEditISM4" << QString();
    QTest::newRow("gesture name, untouched") << "lineEditGesture1" << QString();
    QTest::newRow("LED name, untouched") << "lineEditLed1" << QString();
    QTest::newRow("fourth LED name, untouched") << "lineEditLed4" << QString();
    QTest::newRow("input name, typed") << "LineEditISM1" << "Door";
    QTest::newRow("LED name, typed") << "lineEditLed4" << "Hall";
    QTest::newRow("day intensity 100, untouched") << "spinBoxIntensityDay" << QString();
    QTest::newRow("night intensity 100, untouched") << "spinBoxIntensityNight" << QString();
    QTest::newRow("day intensity 100, set to 50") << "spinBoxIntensityDay" << "50";
}

// The generated project's touch screen opened through the window's edit path:
// a name longer than its field and an intensity beyond its box are kept, with
// every other byte, until the field is edited.
void TestXolm05Form::storedNamesAndIntensitiesKeptUntilEdited()
{
    QFETCH(QString, field);
    QFETCH(QString, edit);
    // This name has 43 characters against the 32 a field can hold, so the field shows a shortened
    // text. The accented letters also go through the serialization.
    const QString longName = QStringLiteral("Entrée principale côté jardin, porte vitrée");
    EditPathRig path;
    auto* module = path.firstModule<MyXolm05Module>();
    QVERIFY(module);
    // The nine I/Os with a name field in the dialog: four inputs, four LEDs and the gesture. They
    // are kept in a list to be checked again at the end.
    QList<QBaseIo*> named;
    for (int i = 0; i < 4; ++i)
        named << module->getIo(QBaseIoDefs::TypeInputIo, i) << module->getIo(QBaseIoDefs::TypeLedIo, i);
    named << module->getIo(QBaseIoDefs::TypeGestureIo, 0);
    for (QBaseIo* io : qAsConst(named)) {
        QVERIFY(io);
        io->setIoName(longName);
    }
    MyParamXolmNg param = module->getParamXolm();
    MyParamBacklightXolmNg backlight = param.getBacklightCfg();
    // The boxes end at 99, so 100 cannot be shown as it is.
    backlight.setPercentageDay(100);
    backlight.setPercentageNight(100);
    param.setBacklightCfg(backlight);
    // A schedule as the dialog writes it, so that names and intensities are the only question.
    param.setScheduleBellTime(qMakePair(QTime(7, 0), QTime(22, 0)));
    module->setParamXolm(param);
    const QByteArray before = path.bytes();
    const int result = path.edit(QNodeData(module->getIo(0)), QStringLiteral("xolm05form"), [&](QDialog& dialog) {
        if (!edit.isEmpty()) {
            // The field column names either a line edit or a spin box. If no line edit has that
            // name, the spin box is used.
            if (auto* line = dialog.findChild<QLineEdit*>(field)) {
                line->setText(edit);
            } else {
                auto* box = child<QSpinBox>(dialog, qPrintable(field));
                // The stored brightness mode may have disabled the box, so it is enabled before
                // the value is set.
                box->setEnabled(true);
                box->setValue(edit.toInt());
            }
        }
        press(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    if (edit.isEmpty()) {
        QVERIFY(path.bytes() == before);
        return;
    }
    const MyParamBacklightXolmNg written = module->getParamXolm().getBacklightCfg();
    if (field == QLatin1String("spinBoxIntensityDay")) {
        QCOMPARE(int(written.getPercentageDay()), edit.toInt());
        // Editing the day intensity must not cause the night intensity to be cut to 99 along with
        // it.
        QCOMPARE(int(written.getPercentageNight()), 100);
        return;
    }
    // The two rows that type a name are the first input and the fourth LED, so anything other than
    // "LineEditISM1" is the LED here.
    QBaseIo* typed = field == QLatin1String("LineEditISM1") ? module->getIo(QBaseIoDefs::TypeInputIo, 0)
                                                             : module->getIo(QBaseIoDefs::TypeLedIo, 3);
    // The typed name goes to its own I/O, and the other eight keep all 43 characters.
    for (QBaseIo* io : qAsConst(named))
        QCOMPARE(io->getIoName(), io == typed ? edit : longName);
}

void TestXolm05Form::equalScheduleTimesWarn()
{
    // Loading a start equal to the end warns while the dialog is built.
    MyParamXolmNg param = m_module->getParamXolm();
    param.setUseScheduleBell(true);
    param.setScheduleBellTime(qMakePair(QTime(9, 0), QTime(9, 0)));
    m_module->setParamXolm(param);
    // The answer is scripted before the dialog is opened, since the warning comes up during
    // construction.
    m_rig->answers.addAnswer(MyUserQuestion::Ok);
    auto dialog = open();
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.at(0).title, QStringLiteral("Warning"));
    QCOMPARE(m_rig->answers.asked.at(0).text,
             QStringLiteral("If start and end time are set to the same value, this display will not ring at all when "
                            "a doorsation will call."));
    auto* start = child<QTimeEdit>(*dialog, "timeLimitDoorbellStart");
    auto* end = child<QTimeEdit>(*dialog, "timeLimitDoorbellEnd");
    // 10:00 against an end of 9:00 differs, so no warning follows. Setting the end to 10:00 makes
    // them equal and brings the second one.
    start->setTime(QTime(10, 0));
    QCOMPARE(m_rig->answers.asked.size(), 1);
    end->setTime(QTime(10, 0));
    QCOMPARE(m_rig->answers.asked.size(), 2);
    end->setTime(QTime(11, 0));
    // This time the start is moved onto the end. Both fields have to trigger the check.
    start->setTime(QTime(11, 0));
    QCOMPARE(m_rig->answers.asked.size(), 3);
    press(*dialog, QDialogButtonBox::Ok);
    // The warning informs and does not refuse: equal times are stored.
    QCOMPARE(m_module->getParamXolm().getScheduleBellTime(), qMakePair(QTime(11, 0), QTime(11, 0)));
}

void TestXolm05Form::soundTestsFollowVersionAndConnection_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("callVolumeShown");
    QTest::addColumn<QString>("tip");
    const QString old = QStringLiteral(
        "Test is only possible with a touch screen running an O.S. version higher than 5.11.0");
    QTest::newRow("no version") << "" << false << old;
    // The limit lies between this version and 5.12.0, so 5.11.9 still counts as too old.
    QTest::newRow("5.11.9") << "5.11.9" << false << old;
    // With a suitable version the next obstacle is named, so the tool tip changes from the version
    // to the missing connection.
    QTest::newRow("5.12.0, not connected")
        << "5.12.0" << true << QStringLiteral("Ambervault is not connected to your installation.");
}

void TestXolm05Form::soundTestsFollowVersionAndConnection()
{
    QFETCH(QString, version);
    QFETCH(bool, callVolumeShown);
    QFETCH(QString, tip);
    m_module->setOsVersion(QVersionNumber::fromString(version));
    MyParamXolmNg param = m_module->getParamXolm();
    param.setCallVolume(70);
    m_module->setParamXolm(param);
    auto dialog = open();
    dialog->show();
    for (const char* name : {"pbTestSndTouch", "pbTestSndCall"}) {
        QVERIFY(!child<QPushButton>(*dialog, name)->isEnabled());
        QCOMPARE(child<QPushButton>(*dialog, name)->toolTip(), tip);
    }
    // The call volume needs the newer version too, so its slider and label are hidden together for
    // an older one.
    QCOMPARE(!child<QSlider>(*dialog, "sliderCallVolume")->isHidden(), callVolumeShown);
    QCOMPARE(!child<QLabel>(*dialog, "lbCallVolume")->isHidden(), callVolumeShown);
    // A hidden slider is still written back.
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(m_module->getParamXolm().getCallVolume()), 70);
}

void TestXolm05Form::soundTestsSendTheSliderVolume()
{
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x7A, "PROG C 10.2"));
    TestTreatComPcRig& com = screen.com;
    MyXolm05Module* module = screen.module;
    xolm05form dialog(nullptr, module, com.manager.get(), com.project.get(), nullptr);
    dialog.show();
    // The buttons depend on the connection and the version read by the refresh, so the refresh has
    // to be finished first.
    QVERIFY(xolmRefreshed(dialog));
    auto* touch = child<QPushButton>(dialog, "pbTestSndTouch");
    auto* call = child<QPushButton>(dialog, "pbTestSndCall");
    QVERIFY(touch->isEnabled() && call->isEnabled());
    QVERIFY(touch->toolTip().isEmpty());
    const quint8 storedVolume = module->getParamXolm().getSoundVolume();
    // The frames must carry the slider positions and not the stored volume: 3 stands for 30 and 9
    // for 90.
    child<QSlider>(dialog, "sliderVolume")->setValue(3);
    child<QSlider>(dialog, "sliderCallVolume")->setValue(9);
    com.master->clearReceived();
    QTest::mouseClick(touch, Qt::LeftButton);
    QTest::mouseClick(call, Qt::LeftButton);
    const auto soundFrames = [&] {
        QList<QByteArray> frames;
        for (const FakeMasterFrame& frame : com.master->receivedFrames()) {
            if (frame.command == MyFrameDecEnum::COSETDATA && frame.rxAddr == module->getAbsoluteAdr())
                frames.append(frame.data);
        }
        return frames;
    };
    // Waits for at least two frames. The exact count is compared afterwards, so a third would
    // fail.
    QVERIFY(waitForTreatComPc([&] { return soundFrames().size() >= 2; }, 5000));
    const QList<QByteArray> frames = soundFrames();
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(0).size(), 5);
    QCOMPARE(frames.at(0).left(2), QByteArray::fromHex("5501"));
    // The fourth byte tells the two sounds apart, 01 for touch and 02 for call. The fifth is the
    // volume: 1e is 30, and 5a in the next frame is 90.
    QCOMPARE(frames.at(0).mid(3), QByteArray::fromHex("011e"));
    QCOMPARE(frames.at(1).left(2), QByteArray::fromHex("5501"));
    QCOMPARE(frames.at(1).mid(3), QByteArray::fromHex("025a"));
    // The third byte goes up by one from frame to frame. The cast makes the comparison hold when
    // it passes from 255 to 0.
    QCOMPARE(quint8(frames.at(1).at(2)), quint8(frames.at(0).at(2) + 1));
    // The tests change nothing in the project.
    QCOMPARE(module->getParamXolm().getSoundVolume(), storedVolume);
}

void TestXolm05Form::displayedSensorListsTheProjectSensors()
{
    // A second screen brings a sensor of its own, so the list has something to offer besides the
    // edited screen's sensor.
    QBaseModule* other = m_rig->addModule(QBaseModuleDefs::XOLM05, 0x2222);
    QVERIFY(other);
    // Collects the names of the temperature I/Os in project order. The combo is compared with this
    // list, so both its content and its order are fixed.
    const auto candidates = [&] {
        QStringList names;
        for (QBaseModule* module : m_rig->project->getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                QBaseIo* io = module->getIo(i);
                if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
                    names << io->getNameWithAddress(false, false, false);
            }
        }
        return names;
    };
    auto dialog = open();
    auto* combo = child<QComboBox>(*dialog, "cbDisplayedSensor");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, candidates());
    QVERIFY(combo->count() >= 2);
    // Nothing stored: the screen's own first sensor.
    QCOMPARE(combo->currentText(), m_module->getSensorIo(0)->getNameWithAddress(false, false, false));
    auto* wanted = dynamic_cast<QTempIo*>(other->getIo(QBaseIoDefs::TypeTempIo, 0));
    QVERIFY(wanted);
    // The sensor is chosen by its text. This relies on the address being part of the name, which
    // keeps the sensors of two equal screens apart.
    combo->setCurrentText(wanted->getNameWithAddress(false, false, false));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_module->getDisplayedSensor(), wanted);

    // Reopened: the stored sensor is current; Cancel keeps it.
    auto again = open();
    QCOMPARE(child<QComboBox>(*again, "cbDisplayedSensor")->currentText(),
             wanted->getNameWithAddress(false, false, false));
    // Selects the first entry and then rejects: the stored sensor must not follow the combo.
    child<QComboBox>(*again, "cbDisplayedSensor")->setCurrentIndex(0);
    again->reject();
    QCOMPARE(m_module->getDisplayedSensor(), wanted);
}

void TestXolm05Form::displayedSensorStoresNoneWithoutSensors()
{
    auto dialog = open();
    auto* combo = child<QComboBox>(*dialog, "cbDisplayedSensor");
    // An index of -1 is what a combo without entries has. It must store no sensor and not the
    // first one.
    combo->setCurrentIndex(-1);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_module->getDisplayedSensor(), nullptr);
}

void TestXolm05Form::opensWithTheFirstBuiltInWallpaper()
{
    auto dialog = open();
    dialog->show();
    auto* list = child<QComboBox>(*dialog, "cbWallpaper");
    QCOMPARE(list->count(), 36);
    QCOMPARE(list->itemText(0), QStringLiteral("abstract1"));
    QCOMPARE(list->itemText(list->count() - 1), QStringLiteral("zorvanis5"));
    QCOMPARE(dialog->getWallpaperFilePath(), MyXolm05Wallpaper::tmpCopyPath());
    // The chosen image is copied byte for byte to a temporary file, and this copy is what gets
    // sent.
    QCOMPARE(xolmFileBytes(MyXolm05Wallpaper::tmpCopyPath()),
             xolmFileBytes(QStringLiteral(":/Images/wallpaper/xolm05/abstract1")));
    auto* preview = child<QLabel>(*dialog, "lbWallpaper");
    // The preview is the image reduced to 0.4 of its size: 550 becomes 220 and 480 becomes 192.
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(220, 192));

    // Every built-in image is a 550 x 480 PNG; the colour fills are plain.
    for (int i = 0; i < list->count(); ++i) {
        const QImage image(MyXolm05Wallpaper::resourceFolder() + list->itemText(i), "PNG");
        QCOMPARE(image.size(), QSize(550, 480));
    }
    const QImage fill(MyXolm05Wallpaper::resourceFolder() + QStringLiteral("color-pimpkin"), "PNG");
    // Two opposite corners are compared with the same colour, d35400, as a sample for the plain
    // fill.
    QCOMPARE(fill.pixelColor(0, 0), QColor(0xd3, 0x54, 0x00));
    QCOMPARE(fill.pixelColor(549, 479), QColor(0xd3, 0x54, 0x00));

    // Without a connection the box is disabled; the choices themselves need none.
    child<QGroupBox>(*dialog, "grpBgImg")->setEnabled(true);
    list->setCurrentText(QStringLiteral("color-silver"));
    QCOMPARE(xolmFileBytes(MyXolm05Wallpaper::tmpCopyPath()),
             xolmFileBytes(QStringLiteral(":/Images/wallpaper/xolm05/color-silver")));
    // The default image replaces the copy but leaves the list's selection alone, so the text shown
    // there is still the earlier choice.
    QTest::mouseClick(child<QPushButton>(*dialog, "pbOpenDefaultWallpaper"), Qt::LeftButton);
    QCOMPARE(xolmFileBytes(MyXolm05Wallpaper::tmpCopyPath()), xolmFileBytes(MyXolm05Wallpaper::defaultImage()));
    QCOMPARE(list->currentText(), QStringLiteral("color-silver"));
    QVERIFY(m_rig->answers.asked.isEmpty());
}

void TestXolm05Form::openImageChecksTheSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("550 x 480 PNG") << 550 << QByteArray("PNG") << true;
    // One pixel too wide is enough for a refusal: the size must match exactly.
    QTest::newRow("551 x 480 PNG") << 551 << QByteArray("PNG") << false;
    // The size and the name are right here, so the refusal shows that the content of the file is
    // examined and not its suffix.
    QTest::newRow("JPEG named .png") << 550 << QByteArray("JPG") << false;
    QTest::newRow("text file") << 0 << QByteArray() << false;
}

void TestXolm05Form::openImageChecksTheSize()
{
    QFETCH(int, width);
    QFETCH(QByteArray, format);
    QFETCH(bool, accepted);
    const QString folder = m_rig->root.path();
    QString path = folder + QStringLiteral("/chosen.png");
    if (format.isEmpty()) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    } else {
        xolmWriteImage(folder, QStringLiteral("chosen.png"), width, 480, format.constData());
    }
    auto dialog = open();
    dialog->show();
    // Without a connection the box is disabled; the choices themselves need none.
    child<QGroupBox>(*dialog, "grpBgImg")->setEnabled(true);
    // The file dialog is answered from the script, as the message boxes are. The Ok after it is
    // for the error box and stays unused in the accepted row.
    m_rig->answers.addFileName(path);
    m_rig->answers.addAnswer(MyUserQuestion::Ok);
    QTest::mouseClick(child<QPushButton>(*dialog, "pbOpenWallpaper"), Qt::LeftButton);
    QCOMPARE(m_rig->answers.filesAsked.size(), 1);
    QCOMPARE(m_rig->answers.filesAsked.at(0).title, QStringLiteral("Open image"));
    QCOMPARE(m_rig->answers.filesAsked.at(0).filter, QStringLiteral("Images (*.png)"));
    auto* preview = child<QLabel>(*dialog, "lbWallpaper");
    // The chosen file is copied before it is judged, so the copy equals it even in the refused
    // rows.
    QCOMPARE(xolmFileBytes(MyXolm05Wallpaper::tmpCopyPath()), xolmFileBytes(path));
    if (accepted) {
        QVERIFY(m_rig->answers.asked.isEmpty());
        QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(220, 192));
        return;
    }
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.at(0).icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_rig->answers.asked.at(0).title, QStringLiteral("Error"));
    QCOMPARE(m_rig->answers.asked.at(0).text, QStringLiteral("Only 550x480px PNG images are supported !"));
    // The refused picture is not shown; the notice takes the place of the preview.
    QVERIFY(preview->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(preview->text(), QStringLiteral("Only 550x480px PNG images are supported !"));
}

void TestXolm05Form::openImageCancelledShowsTheNotice()
{
    auto dialog = open();
    dialog->show();
    child<QGroupBox>(*dialog, "grpBgImg")->setEnabled(true);
    const QByteArray before = xolmFileBytes(MyXolm05Wallpaper::tmpCopyPath());
    // No file name was scripted, so the file dialog counts as cancelled.
    QTest::mouseClick(child<QPushButton>(*dialog, "pbOpenWallpaper"), Qt::LeftButton);
    auto* preview = child<QLabel>(*dialog, "lbWallpaper");
    QVERIFY(preview->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(preview->text(), QStringLiteral("Only 550x480px PNG images are supported !"));
    // A cancelled choice keeps the earlier copy. The notice appears in the preview, but no error
    // box does.
    QCOMPARE(xolmFileBytes(MyXolm05Wallpaper::tmpCopyPath()), before);
    QVERIFY(m_rig->answers.asked.isEmpty());
}

void TestXolm05Form::readOnlyCopyIsReplaced()
{
    const QString copy = MyXolm05Wallpaper::tmpCopyPath();
    // No dialog has been opened yet in this test, so the folder of the copy may not exist.
    QDir().mkpath(QFileInfo(copy).absolutePath());
    QFile old(copy);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    // A file without write permission cannot simply be opened and overwritten. The dialog has to
    // replace it and end up with a writable one.
    QVERIFY(QFile::setPermissions(copy, QFileDevice::ReadOwner));
    auto dialog = open();
    QCOMPARE(xolmFileBytes(copy), xolmFileBytes(QStringLiteral(":/Images/wallpaper/xolm05/abstract1")));
    QVERIFY(QFileInfo(copy).isWritable());
    // The copy sent to the screen is the user's alone.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(int(QFile::permissions(copy) & others), 0);
    QVERIFY(m_rig->answers.asked.isEmpty());
}

void TestXolm05Form::wallpaperBoxNeedsAConnection()
{
    auto dialog = open();
    auto* box = child<QGroupBox>(*dialog, "grpBgImg");
    QVERIFY(!box->isEnabled());
    // The tool tip gives the reason, since a disabled box alone does not tell the user why.
    QCOMPARE(box->toolTip(), QStringLiteral("Ambervault is not connected to your installation."));
    QVERIFY(!child<QPushButton>(*dialog, "pbSendWallpaper")->isEnabled());
}

void TestXolm05Form::sendWallpaperStartsOneTransfer()
{
    // The wallpaper goes to the fixed file-server port, whatever the session's.
    TestFixedServerPort fixedPort;
    QVERIFY(fixedPort.port() != 0);
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x7B, "PROG C 10.2"));
    TestTreatComPcRig& com = screen.com;
    MyXolm05Module* module = screen.module;
    xolm05form dialog(nullptr, module, com.manager.get(), com.project.get(), nullptr);
    dialog.show();
    // The box is usable as soon as there is a connection; it does not wait for the refresh.
    QVERIFY(child<QGroupBox>(dialog, "grpBgImg")->isEnabled());
    QVERIFY(xolmRefreshed(dialog));
    com.master->clearReceived();
    auto* send = child<QPushButton>(dialog, "pbSendWallpaper");
    QTest::mouseClick(send, Qt::LeftButton);
    MyFileManagerClient* client = dialog.getFileManagerClient();
    QVERIFY(client);
    // The client must use the port reserved above. The next check makes sure that this is not
    // simply the one following the session's port, which would prove nothing.
    QCOMPARE(int(client->getServerPort()), int(fixedPort.port()));
    QVERIFY(com.manager->getUrl(false).port() + 1 != fixedPort.port());
    // A second click during a transfer must not start another one: the dialog still holds the same
    // client.
    QTest::mouseClick(send, Qt::LeftButton);
    QCOMPARE(dialog.getFileManagerClient(), client);
    // The client's transfer request goes to the screen through the task manager.
    const auto requests = [&] {
        int count = 0;
        // Leaves out the commands the refresh uses for its questions. What remains for the
        // screen's address is the transfer request.
        for (const FakeMasterFrame& frame : com.master->receivedFrames())
            count += frame.rxAddr == module->getAbsoluteAdr() && frame.command != MyFrameDecEnum::COETH
                    && frame.command != MyFrameDecEnum::COASKVERSION && frame.command != MyFrameDecEnum::COETHSTAT
                    && frame.command != MyFrameDecEnum::COASKDATA
                ? 1
                : 0;
        return count;
    };
    QVERIFY(waitForTreatComPc([&] { return requests() >= 1; }, 3000));
    QCOMPARE(requests(), 1);
}

// A transfer the file client refuses to start (here an address no URL can
// carry) ends as a failed one: the user is told, and Send works again.
void TestXolm05Form::refusedTransferLeavesSendUsable()
{
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x7D, "PROG C 10.2"));
    xolm05form dialog(nullptr, screen.module, screen.com.manager.get(), screen.com.project.get(), nullptr);
    // One Ok for each of the two attempts below. This object takes the place of the rig's answers
    // once it is installed.
    TestUserQuestion answers({MyUserQuestion::Ok, MyUserQuestion::Ok});
    answers.install();
    // The refresh writes address data into the module itself, so the unusable address is put there
    // after it has ended.
    QVERIFY(xolmRefreshed(dialog));
    QNetworkAddressEntry unusable;
    unusable.setIp(QHostAddress(QStringLiteral("fe80::1")));
    screen.module->setCurrentIp(unusable);
    QTest::ignoreMessage(QtWarningMsg, "startSend fails : Invalid URL provided !");
    QTest::mouseClick(child<QPushButton>(dialog, "pbSendWallpaper"), Qt::LeftButton);
    // The client is dropped after the failed start. If it were kept, the dialog would believe a
    // transfer was running and ignore the second click.
    QCOMPARE(dialog.getFileManagerClient(), nullptr);
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.at(0).title, QStringLiteral("Error"));
    QCOMPARE(answers.asked.at(0).text,
             QStringLiteral("New wallpaper has not been installed on XOLM05 : The transfer could not be started."));
    QTest::ignoreMessage(QtWarningMsg, "startSend fails : Invalid URL provided !");
    QTest::mouseClick(child<QPushButton>(dialog, "pbSendWallpaper"), Qt::LeftButton);
    // A second message shows that the click really started a new attempt.
    QCOMPARE(answers.asked.size(), 2);
}

void TestXolm05Form::secureSessionAsksFirst_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed") << true;
    QTest::newRow("not allowed") << false;
}

// The screen takes the wallpaper unencrypted: over a secure session the
// user decides first, and No sends nothing.
void TestXolm05Form::secureSessionAsksFirst()
{
    QFETCH(bool, allowed);
    // Without a TLS library no secure session can be opened, so the test is skipped and not
    // failed.
    if (!QSslSocket::supportsSsl())
        QSKIP("No TLS library");
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x7E, "PROG C 10.2", nullptr, true));
    TestTreatComPcRig& com = screen.com;
    // Makes sure that the session really is secure; over a plain one the question would not be put
    // and the test would check nothing.
    QCOMPARE(com.manager->getUrl(false).scheme(), QStringLiteral("wss"));
    xolm05form dialog(nullptr, screen.module, com.manager.get(), com.project.get(), nullptr);
    dialog.show();
    QVERIFY(xolmRefreshed(dialog));
    // The first answer decides about the transfer. The Ok is for the error box that follows a No.
    TestUserQuestion answers({allowed ? MyUserQuestion::Yes : MyUserQuestion::No, MyUserQuestion::Ok});
    answers.install();
    // Removes the frames received so far, so that the count of requests starts with the click.
    com.master->clearReceived();
    QTest::mouseClick(child<QPushButton>(dialog, "pbSendWallpaper"), Qt::LeftButton);
    QVERIFY(!answers.asked.isEmpty());
    QCOMPARE(answers.asked.first().title, QStringLiteral("Unencrypted file transfer"));
    const QString name = screen.module->getModuleNameWithAdr(false, false);
    QVERIFY2(answers.asked.first().text.contains(name), qPrintable(answers.asked.first().text));
    const auto requests = [&] { return com.master->receivedFrames(MyFrameDecEnum::COSETDATA).size(); };
    if (allowed) {
        QVERIFY(dialog.getFileManagerClient());
        // A Yes goes on to the actual transfer, which becomes visible as a request to the screen.
        QVERIFY(waitForTreatComPc([&] { return requests() >= 1; }, 3000));
        return;
    }
    QCOMPARE(dialog.getFileManagerClient(), nullptr);
    QCOMPARE(answers.asked.size(), 2);
    QCOMPARE(answers.asked.at(1).title, QStringLiteral("Error"));
    // Refusing is reported in the same form as a failed transfer, with the reason at the end.
    QCOMPARE(answers.asked.at(1).text, "New wallpaper has not been installed on XOLM05 : "
                                           + MyPlainStreamConsent::refusal(name));
    // Waits a while before counting, because a request that left late would otherwise be missed.
    runForTreatComPc(200);
    QCOMPARE(requests(), 0);
}

void TestXolm05Form::transferEndTellsTheUser_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("installed") << true << int(MyUserQuestion::IconInformation) << "Confirmation"
                               << "New wallpaper has been installed on XOLM05.";
    // The reason "No reply" is passed in both rows. It belongs in the failure text and must not
    // appear in the success text.
    QTest::newRow("failed") << false << int(MyUserQuestion::IconCritical) << "Error"
                            << "New wallpaper has not been installed on XOLM05 : No reply";
}

void TestXolm05Form::transferEndTellsTheUser()
{
    QFETCH(bool, success);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ScreenBehindMaster screen;
    QVERIFY(screen.start(0x7C, "PROG C 10.2"));
    xolm05form dialog(nullptr, screen.module, screen.com.manager.get(), screen.com.project.get(), nullptr);
    TestUserQuestion answers({MyUserQuestion::Ok});
    answers.install();
    QVERIFY(xolmRefreshed(dialog));
    QTest::mouseClick(child<QPushButton>(dialog, "pbSendWallpaper"), Qt::LeftButton);
    MyFileManagerClient* client = dialog.getFileManagerClient();
    QVERIFY(client);
    // The last byte: the dialog waits in its wallpaper step until the end.
    dialog.cb_fileManager_progress(10, 10);
    QCOMPARE(dialog.currentStep(), int(xolm05form::TaskWallpaperSent));
    // A refresh tick in the middle of this step must be ignored; otherwise its questions would mix
    // with the end of the transfer.
    dialog.cb_refreshStatusTimer_timeout();
    QVERIFY(dialog.pendingTasks().isEmpty());
    // The client's signal is emitted here in its place, so the outcome can be chosen without a
    // real transfer.
    emit client->finished(success, QStringLiteral("No reply"));
    QCOMPARE(dialog.getFileManagerClient(), nullptr);
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(int(answers.asked.at(0).icon), icon);
    QCOMPARE(answers.asked.at(0).title, title);
    QCOMPARE(answers.asked.at(0).text, text);
    // Back to idle: the refresh runs again, and so may another transfer.
    QCOMPARE(dialog.currentStep(), int(xolm05form::TaskIdle));
    // The dialog dropped the finished client above, so this click must create a new one.
    QTest::mouseClick(child<QPushButton>(dialog, "pbSendWallpaper"), Qt::LeftButton);
    QVERIFY(dialog.getFileManagerClient());
}

// The test class is declared in this source file, so its moc output has to be included here for
// the slots to be found.
AMBERVAULT_TEST_WIDGETS(TestXolm05Form)
#include "tst_xolm05form.moc"

/*
 * Runs the module scan against a fake master and compares the frames sent, the progress events and
 * the values stored in the modules. Before each test, init() opens the rig, fills the project and
 * the fake with matching modules and then builds the objects under test; one rig object serves all
 * tests, so cleanup() has to empty it. The scan first puts four questions to the master and then,
 * with diagnosis on, visits the modules by ascending address, once per kind of question. The
 * data-driven test injects one fault per row and checks how the scan ends and whether the module
 * concerned is marked away.
 */
#include "flasherscanrig.h"

#include "core/com/myconnectionmanager.h"
#include "core/com/myframedecenum.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/io/mybvokio.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/project/myappinformation.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "support/fakemaster.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Apart from the master's 0x52000100, the addresses stand in ascending order, which is the order
// in which the scan visits them. Counted from zero, the positions are bus module 0, virtual module
// 1, screen 2, driver 3, master 4, XOLM05 5, gateway 6, XUPOK02 7 and door station 8. The progress
// texts expected in fullScan() contain these positions, so an added or changed address changes
// them too.
constexpr quint32 BusAdrScanTest = 0x29000011;
constexpr quint32 VirtualAdrScanTest = 0x29FF0001;
constexpr quint32 ScreenAdrScanTest = 0x32000020;
constexpr quint32 DriverAdrScanTest = 0x51000042;
constexpr quint32 Xolm05AdrScanTest = 0x55000030;
constexpr quint32 GatewayAdrScanTest = 0x5A000041;
constexpr quint32 Upok02AdrScanTest = 0x5D000050;
constexpr quint32 DoorAdrScanTest = 0xF5800020;
constexpr quint32 MasterAdrScanTest = FlasherScanRig::MasterAdr;

// Returns the record in QDataStream form, filled with zero bytes up to padTo. A record that is
// already longer is returned whole, not cut, and the default of 0 adds nothing.
template <typename Record>
QByteArray streamedScanTest(const Record& record, int padTo = 0)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version is pinned so that the bytes do not depend on the default of the Qt release the
    // test is built with.
    out.setVersion(QDataStream::Qt_5_15);
    out << record;
    if (bytes.size() < padTo)
        bytes.append(QByteArray(padTo - bytes.size(), '\0'));
    return bytes;
}

// Builds both the record the fake sends and the one fullScan() expects, so the two cannot drift
// apart. Registered is true in either case; server and connection state are what tell the two
// masters' records apart.
MyCloudStatus cloudScanTest(const QByteArray& server, bool connected)
{
    MyCloudStatus status;
    status.setServer(server);
    status.setConnected(connected);
    status.setRegistered(true);
    return status;
}

// Fills position and total into the two place marks: counter 3 and count 9 turn (%1/%2) into
// (3/9).
QString moduleStatusScanTest(const char* text, int counter, int count)
{
    return QString::fromLatin1(text).arg(counter).arg(count);
}

// The fault a row injects, which also decides how its `value` column is read: a command number for
// the two master faults and the module refusal, a data kind for SilentKindScanTest, a frame length
// for ShortFramesScanTest. The remaining faults ignore it, and their rows pass 0.
enum ScanFaultTest {
    NoFaultScanTest,
    MasterSilentScanTest,   // command: no acknowledge, no answer
    SilentKindScanTest,     // COASKDATA of kind `value` unanswered
    ShortFramesScanTest,    // the link carries 127-byte frames
    ModuleSilentScanTest,   // module `target` answers nothing
    MasterNackScanTest,     // command gets a CONACK
    ModuleNackScanTest,     // module `target` refuses command
    ModuleIpv6ScanTest,     // module `target` answers its address about IPv6 only
    ModuleGuardScanTest,    // module `target` sends a guard-word frame for its address
};

} // namespace

// addColumn() and QFETCH need the enum as a metatype. The macro specialises a Qt template, so it
// has to stand outside the namespace and before the first use.
Q_DECLARE_METATYPE(ScanFaultTest)

class TstMyFlasherScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullScan();
    void withoutDiagnosis();
    void silencesAndRefusals_data();
    void silencesAndRefusals();
    void linkDown();
    void startWhileDisconnected();
    void taskKeysInLogLines();

private:
    void addFixture();

    FlasherScanRig m_scan;
    // Set anew by addFixture() for each test, so it has no meaning before init() has run.
    MyJerv02Module* m_master = nullptr;
    MyBvokIo* m_driver = nullptr;
};

void TstMyFlasherScan::initTestCase()
{
    TestTreatComPcRig::registerTypes();
    MyAppInformation::registerMetaType();
    MyNtpInfo::registerMetaType();
}

void TstMyFlasherScan::init()
{
    QVERIFY(m_scan.open());
    // addFixture() dereferences the rig's project and master, so it comes after open(); build()
    // follows once the project is filled.
    addFixture();
    m_scan.build();
}

void TstMyFlasherScan::cleanup()
{
    m_scan.destroy();
    // fullScan() compares the event list as a whole and startWhileDisconnected() expects it empty,
    // so entries left by one test would fail the next.
    m_scan.events.clear();
    m_scan.ends.clear();
}

// An XJERV02 master, a bus module, a type-50 screen, an XOLM05, an XUPOK02, a
// type-90 gateway with one driver, a virtual module and a door station.
void TstMyFlasherScan::addFixture()
{
    MyObxManager& project = *m_scan.rig.project;
    FakeMaster& fake = *m_scan.rig.master;

    m_master = new MyJerv02Module(MasterAdrScanTest, QVersionNumber(2, 0));
    QVERIFY(project.addModule(m_master));
    QVERIFY(project.addModule(new QJalen02Module(BusAdrScanTest, QVersionNumber(3))));
    QVERIFY(project.addModule(new QJalen02Module(VirtualAdrScanTest, QVersionNumber(200))));
    QVERIFY(project.addModule(
        new QXolm02Module(QBaseModuleDefs::XOLM02, ScreenAdrScanTest, QVersionNumber(4), QVersionNumber(4))));
    QVERIFY(project.addModule(new MyXolm05Module(Xolm05AdrScanTest, QVersionNumber(5), QVersionNumber(1, 0))));
    QVERIFY(project.addModule(new MyUpok02Module(Upok02AdrScanTest, QVersionNumber(6))));
    auto* gateway = new MyVedalo01Module(GatewayAdrScanTest, QVersionNumber(8));
    m_driver = new MyBvokIo(gateway, 0);
    m_driver->setAddress(DriverAdrScanTest);
    m_driver->setVersion(QVersionNumber(1));
    // The driver is handed to its gateway before the gateway joins the project and is not added to
    // the project by itself. fullScan() accordingly looks it up in the model's hash and not by
    // project address.
    gateway->addBvokIo(m_driver);
    QVERIFY(project.addModule(gateway));
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setMAC(QStringLiteral("1CCAE3705678"));
    item->setIp(QHostAddress(QStringLiteral("192.168.1.60")));
    QVERIFY(project.addModule(new MyDoorBirdModule(DoorAdrScanTest, item)));
    // Adding modules is set-up. With the flag cleared here, a modified project at the end of
    // fullScan() can be put down to the scan.
    project.setModified(false);

    MyAppInformation header;
    header.setAppName(QStringLiteral("House"));
    header.setAppVersion(QVersionNumber(3, 4));
    // The header is sent at its full raw size, padded with zeros, while the time server and cloud
    // records go out at their streamed length.
    fake.setAppHeader(streamedScanTest(header, MyAppInformation::getSVAppRawSize()));
    MyNtpInfo ntp;
    ntp.setServerList({QStringLiteral("time.example")});
    fake.setNtpRecord(streamedScanTest(ntp));
    fake.setCloudRecord(streamedScanTest(cloudScanTest("cloud.zorvanis.com", true)));
    fake.setEthAddressAnswer(QByteArray::fromHex("0301c0a80002ffffff00"));
    fake.setTimeText("261214153000");

    // Modules without an entry in the fake could not answer. The virtual module and the door
    // station get none, because the scan sends them nothing. The versions set here differ from
    // those given to the constructors above, so a match in fullScan() proves that the answer was
    // stored.
    fake.addLightModule(BusAdrScanTest).helloVersion = 7;
    fake.addLightModule(ScreenAdrScanTest).ethAddressAnswer = QByteArray::fromHex("0301c0a80020ffff0000");
    FakeMaster::EmulatedModule& xolm05 = fake.addLightModule(Xolm05AdrScanTest);
    // The expected OS version is the number at the end of this text with an absent third part
    // taken as 0: 1.7 is stored as 1.7.0.
    xolm05.versionText = "PROG C 1.7";
    xolm05.ethAddressAnswer = QByteArray::fromHex("0300c0a80030");
    FakeMaster::EmulatedModule& upok = fake.addLightModule(Upok02AdrScanTest);
    upok.versionText = "PROG C 6.2";
    upok.cloudRecord = streamedScanTest(cloudScanTest("cloudtest.zorvanis.com", false));
    upok.ethAddressAnswer = QByteArray::fromHex("0381c0a80050");
    fake.addLightModule(GatewayAdrScanTest).gateway = true;
    fake.addLightModule(DriverAdrScanTest).helloVersion = 9;
}

void TstMyFlasherScan::fullScan()
{
    QCOMPARE(m_scan.run(), int(MyTreatComPc::TaskOk));

    // Ascending absolute address: bus module, virtual, screen, driver, master,
    // XOLM05, gateway, XUPOK02, door station. The masters (XUPOK02 too) have
    // no bus-version request, the virtual module and the door station none.
    const QStringList sent = m_scan.sentFrames();
    // An entry holds the command in decimal, then the address in hex if a module is addressed,
    // then the data in hex. These four go to the master without an address: version, application
    // header, time and time servers.
    QCOMPARE(sent.mid(0, 4), QStringList({"34", "29 5201", "33", "29 5205"}));
    QCOMPARE(sent.at(4), QStringLiteral("54 29000011"));
    QCOMPARE(sent.at(5), QStringLiteral("54 32000020"));
    // The driver is asked through its gateway, in a frame copy.
    QVERIFY2(sent.at(6).startsWith(QStringLiteral("45 5a000041 ")), qPrintable(sent.at(6)));
    FakeMasterFrame relayed;
    // The outer frame bears the gateway's address, so the request to the driver can be checked
    // only by unpacking the copy it carries. Entry 6 is the same frame in both lists.
    QVERIFY(FakeMasterFrame::fromRaw(m_scan.rig.master->receivedFrames().at(6).data, relayed));
    QCOMPARE(relayed.command, quint8(MyFrameDecEnum::COREADABSOLADR));
    QCOMPARE(relayed.rxAddr, DriverAdrScanTest);
    // After the two remaining diagnosis requests, the OS version is asked of the master, XOLM05
    // and XUPOK02, the cloud status of the master and XUPOK02, and the IP configuration of the
    // screen and those three. In the cloud requests the first data byte repeats the top byte of
    // the address and the second is the kind, 0x13.
    QCOMPARE(sent.mid(7), QStringList({"54 55000030", "54 5a000041",
                                       "34 52000100", "34 55000030", "34 5d000050",
                                       "29 52000100 5213", "29 5d000050 5d13",
                                       "151 32000020 04", "151 52000100 04", "151 55000030 04", "151 5d000050 04"}));

    MyObxManager& project = *m_scan.rig.project;
    QCOMPARE(m_master->getVersion(), QVersionNumber(2, 31, 0));
    QCOMPARE(m_master->getOsVersion(), QVersionNumber(2, 31, 0));
    QCOMPARE(project.getModuleFromAddress(BusAdrScanTest)->getVersion(), QVersionNumber(7));
    QCOMPARE(project.getModuleFromAddress(Xolm05AdrScanTest)->getOsVersion(), QVersionNumber(1, 7, 0));
    QCOMPARE(project.getModuleFromAddress(Upok02AdrScanTest)->getOsVersion(), QVersionNumber(6, 2, 0));
    QCOMPARE(m_scan.model->getModulesHash().value(DriverAdrScanTest)->getVersion(), QVersionNumber(9));
    QVERIFY(project.isModified());
    // This includes the virtual module and the door station: a module that is asked nothing must
    // not count as away.
    for (QBaseModule* module : m_scan.model->getModules())
        QVERIFY2(!module->isAway(), qPrintable(module->getModuleName()));

    // The cast result is used unchecked, so the lambda may be called only with addresses of IP
    // modules that are in the project.
    const auto ipOf = [&](quint32 address) {
        return dynamic_cast<MyBaseIpModule*>(project.getModuleFromAddress(address))->getCurrentIp();
    };
    QCOMPARE(ipOf(MasterAdrScanTest).ip(), QHostAddress(QStringLiteral("192.168.0.2")));
    QCOMPARE(ipOf(MasterAdrScanTest).netmask(), QHostAddress(QStringLiteral("255.255.255.0")));
    QCOMPARE(ipOf(ScreenAdrScanTest).netmask(), QHostAddress(QStringLiteral("255.255.0.0")));
    QCOMPARE(ipOf(Xolm05AdrScanTest).ip(), QHostAddress(QStringLiteral("192.168.0.48")));
    // The answer ended after the address, so the mask must stay a null address and not be made up.
    QCOMPARE(ipOf(Xolm05AdrScanTest).netmask(), QHostAddress());
    QCOMPARE(ipOf(Upok02AdrScanTest).ip(), QHostAddress(QStringLiteral("192.168.0.80")));
    QCOMPARE(m_master->getCloudStatus(), cloudScanTest("cloud.zorvanis.com", true));
    QCOMPARE(dynamic_cast<MyBaseIpModule*>(project.getModuleFromAddress(Upok02AdrScanTest))->getCloudStatus(),
             cloudScanTest("cloudtest.zorvanis.com", false));

    const int n = 9;
    QStringList expected = {"Requesting Master version...", "Requesting application version...",
                            "Requesting Master NTP info...", "Requesting module NTP info (0/9)..."};
    // The diagnosis texts count from 1 and name all nine modules, including the two that get no
    // request.
    for (int i = 1; i <= n; ++i)
        expected << moduleStatusScanTest("Requesting module diagnostic info (%1/%2)...", i, n);
    // From here on the texts carry the position counted from zero, and modules that are passed
    // over produce none. The cloud step names 4 (master) and 7 (XUPOK02); the IP step names 2
    // (screen), 4, 5 (XOLM05) and 7. Both start with a text for 0.
    expected << "Requesting module OS version..." << "Asking cloud status to Ethernet modules (0/9)..."
             << "Asking cloud status to Ethernet modules (4/9)..." << "Asking cloud status to Ethernet modules (7/9)..."
             << "newCloudInfo" << "Asking IP configuration to Ethernet modules (0/9)..."
             << "Asking IP configuration to Ethernet modules (2/9)..."
             << "Asking IP configuration to Ethernet modules (4/9)..."
             << "Asking IP configuration to Ethernet modules (5/9)..."
             << "Asking IP configuration to Ethernet modules (7/9)..." << "endProgress" << "end:0";
    QCOMPARE(m_scan.events, expected);
    QCOMPARE(m_scan.scan->taskIndex(), MyFlasherEnums::SubTaskDone);
    // The diagnosis flag was on for this run and must be off again once the scan is done.
    QVERIFY(!m_scan.scan->getRunDiag());
}

void TstMyFlasherScan::withoutDiagnosis()
{
    // The spies have to be attached before the run, since a signal emitted earlier is not
    // recorded.
    QSignalSpy header(m_scan.processor.get(), &MyFlasherFrameProcessor::newAppVersion);
    QSignalSpy ntp(m_scan.processor.get(), &MyFlasherFrameProcessor::newNtpInfo);
    QSignalSpy time(m_scan.processor.get(), &MyFlasherFrameProcessor::masterTime);
    QCOMPARE(m_scan.run(false), int(MyTreatComPc::TaskOk));
    QCOMPARE(m_scan.sentFrames(), QStringList({"34", "29 5201", "33", "29 5205"}));
    // The first three texts are those of the master steps. After the fourth the scan ends
    // directly, without the endProgress event that closes a run with diagnosis.
    QCOMPARE(m_scan.events.mid(3), QStringList({"Requesting module NTP info (0/9)...", "end:0"}));
    QCOMPARE(header.size(), 1);
    QCOMPARE(header.first().first().value<MyAppInformation>().getAppName(), QStringLiteral("House"));
    QCOMPARE(ntp.size(), 1);
    QCOMPARE(ntp.first().first().value<MyNtpInfo>().getServerList(), QList<QString>({"time.example"}));
    QCOMPARE(time.size(), 1);
    // The fake's text 261214153000 reads as year, month, day, hour, minute and second, two digits
    // each, and is taken as local time: 14 December 2026, 15:30:00.
    QCOMPARE(time.first().first().toDateTime(), QDateTime(QDate(2026, 12, 14), QTime(15, 30), Qt::LocalTime));
}

void TstMyFlasherScan::silencesAndRefusals_data()
{
    QTest::addColumn<ScanFaultTest>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<quint32>("target");
    QTest::addColumn<int>("end");
    // Requests of this command, to this module (0: the master), with this data prefix.
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("prefix");
    // Counts the first request and its resends together, so a version step with 3 resends gives 4.
    QTest::addColumn<int>("sends");
    QTest::addColumn<bool>("targetAway");

    const int ok = MyTreatComPc::TaskOk;
    const int timeout = MyTreatComPc::TaskTimeout;
    const int error = MyTreatComPc::TaskError;
    const QByteArray none;
    // Master steps: 1 s and 3 resends for the version, 5 s and 2 resends for the others.
    QTest::newRow("silent master, version") << MasterSilentScanTest << int(MyFrameDecEnum::COASKVERSION) << 0u
                                            << timeout << 34 << none << 4 << false;
    // For a silent kind, `value` is the second byte of the prefix in decimal: 1 goes with 5201, 5
    // with 5205 and 19 with 5213, as 0x13 is 19.
    QTest::newRow("silent master, header") << SilentKindScanTest << 1 << 0u << timeout << 29
                                           << QByteArray::fromHex("5201") << 3 << false;
    QTest::newRow("silent master, time") << MasterSilentScanTest << int(MyFrameDecEnum::COASKTIME) << 0u << timeout
                                         << 33 << none << 3 << false;
    QTest::newRow("silent master, time server") << SilentKindScanTest << 5 << 0u << timeout << 29
                                                << QByteArray::fromHex("5205") << 3 << false;
    // Zero sends: the step fails on the frame length before the header request goes out, and the
    // scan ends with an error, not a timeout.
    QTest::newRow("header check at 127-byte frames") << ShortFramesScanTest << 127 << 0u << error << 29
                                                     << QByteArray::fromHex("5201") << 0 << false;
    // A silent module is passed after 1 + 2 sends and asked nothing more.
    QTest::newRow("silent module") << ModuleSilentScanTest << 0 << Xolm05AdrScanTest << ok << 54 << none << 3
                                   << true;
    // A silent cloud answer: 1 + 3 sends, the module stays present and is asked its address.
    QTest::newRow("silent cloud answer") << SilentKindScanTest << 19 << MasterAdrScanTest << ok << 29
                                         << QByteArray::fromHex("5213") << 4 << false;
    QTest::newRow("CONACK at a master step") << MasterNackScanTest << int(MyFrameDecEnum::COASKTIME) << 0u << error
                                             << 33 << none << 1 << false;
    QTest::newRow("CONACK at a module step") << ModuleNackScanTest << int(MyFrameDecEnum::COETH) << Xolm05AdrScanTest
                                             << ok << 151 << QByteArray::fromHex("04") << 1 << true;
    // A refusal is not followed by a resend, but its effect depends on the step. At the IP step
    // above it marks the module away; here XUPOK02 stays present and still gets its IP request. In
    // neither case does it end the scan, unlike a refusal by the master.
    QTest::newRow("CONACK at the cloud step") << ModuleNackScanTest << int(MyFrameDecEnum::COASKDATA)
                                              << Upok02AdrScanTest << ok << 29 << none << 1 << false;
    // In this row and the next the module does answer, yet the answer gives no address the scan
    // accepts. The outcome is that of a refusal: one send, module away, scan carried on to a
    // normal end.
    QTest::newRow("IPv6-only address answer") << ModuleIpv6ScanTest << 0 << Xolm05AdrScanTest << ok << 151
                                              << QByteArray::fromHex("04") << 1 << true;
    QTest::newRow("guard-word frame") << ModuleGuardScanTest << 0 << Xolm05AdrScanTest << ok << 151
                                      << QByteArray::fromHex("04") << 1 << true;
}

void TstMyFlasherScan::silencesAndRefusals()
{
    QFETCH(ScanFaultTest, fault);
    QFETCH(int, value);
    QFETCH(quint32, target);
    QFETCH(int, end);
    QFETCH(int, command);
    QFETCH(QByteArray, prefix);
    QFETCH(int, sends);
    QFETCH(bool, targetAway);

    FakeMaster& fake = *m_scan.rig.master;
    switch (fault) {
    case MasterSilentScanTest:
        fake.setCommandFault(quint8(value), FakeMaster::drop());
        break;
    case SilentKindScanTest:
        fake.setSilentDataKind(quint8(value));
        break;
    case ShortFramesScanTest:
        m_scan.rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(quint16(value));
        // Does two things: it keeps the expected warning out of the log and fails the test if the
        // warning does not come. It must therefore stand before the run.
        QTest::ignoreMessage(QtWarningMsg, "The data received does not fit in SVAPP structure");
        break;
    case ModuleSilentScanTest:
        fake.emulatedModule(target)->silent = true;
        break;
    case MasterNackScanTest:
        fake.setCommandFault(quint8(value), FakeMaster::nack(12));
        break;
    case ModuleNackScanTest:
        fake.emulatedModule(target)->nackCommand = quint8(value);
        break;
    case ModuleIpv6ScanTest:
        fake.emulatedModule(target)->ethIpv6Only = true;
        break;
    case ModuleGuardScanTest:
        fake.emulatedModule(target)->ethGuardWord = true;
        break;
    case NoFaultScanTest:
        break;
    }
    // Ignored answers end their step after this long, not after the preset.
    m_scan.scan->setStepTimeoutMs(300);
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(m_scan.run(), end);
    // The frames sent count the steps; only a step that never ends comes near this.
    QVERIFY2(elapsed.elapsed() < TestMain::scaledMs(60000), qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(m_scan.countSent(quint8(command), target, prefix), sends);
    // Target 0 stands for the master steps, which have no module to look up; such rows are judged
    // by end code and send count alone.
    QBaseModule* module = target ? m_scan.rig.project->getModuleFromAddress(target) : nullptr;
    if (module) {
        QCOMPARE(module->isAway(), targetAway);
        // An away module is asked nothing after the step that passed it.
        if (targetAway) {
            // Counts the frames sent to the target since the last one with the row's command. For
            // the XOLM05 refusal the commands 54, 34 and 151 give 1, 2 and then 0; one more frame
            // of another kind would leave 1 and fail.
            int later = 0;
            for (const FakeMasterFrame& frame : fake.receivedFrames()) {
                if (frame.rxType != 3 || frame.rxAddr != target)
                    continue;
                later = frame.command == command ? 0 : later + 1;
            }
            QCOMPARE(later, 0);
        } else {
            // A module that stayed present must go on to the IP step and be asked exactly once.
            QCOMPARE(m_scan.countSent(MyFrameDecEnum::COETH, target, QByteArray::fromHex("04")), 1);
        }
    }
    if (end != MyTreatComPc::TaskOk)
        QVERIFY(!m_scan.events.contains(QStringLiteral("endProgress")));
}

void TstMyFlasherScan::linkDown()
{
    // The link closes at the first module request: every send after it fails.
    m_scan.rig.master->setCommandFault(MyFrameDecEnum::COREADABSOLADR, FakeMaster::close());
    // Started directly and not through run(), because this test waits for the disconnect event and
    // not for an end code.
    m_scan.scan->cb_initTaskManager(true);
    QVERIFY(waitForTreatComPc([&] { return m_scan.events.contains(QStringLiteral("masterDisconnected")); }, 5000));
    // Gives a late endProgress time to arrive; without this pause the last check could pass too
    // early.
    runForTreatComPc(100);
    const int at = m_scan.events.indexOf(QStringLiteral("masterDisconnected"));
    // The error text must follow the disconnect event immediately. value() yields an empty string
    // past the end of the list, so a missing entry fails the comparison and does not assert.
    QCOMPARE(m_scan.events.value(at + 1),
             QStringLiteral("error:<font color=red>Master disconnected.</font>"));
    QCOMPARE(m_scan.scan->taskIndex(), MyFlasherEnums::SubTaskDone);
    QVERIFY(!m_scan.events.contains(QStringLiteral("endProgress")));
}

void TstMyFlasherScan::startWhileDisconnected()
{
    m_scan.rig.manager->disconnectPort(QStringLiteral("test"));
    QVERIFY(waitForTreatComPc([&] { return !m_scan.rig.manager->isConnected(); }, 2000));
    // Puts the index on a step in the middle, so that finding it at done afterwards proves the
    // refused start has reset it.
    m_scan.scan->setTaskIndex(MyFlasherEnums::SubTaskGetModIP);
    // Drops what the fake received while the link was up; the final check then covers the refused
    // start alone.
    m_scan.rig.master->clearReceived();
    m_scan.scan->cb_initTaskManager(true);
    // Checked before the event loop runs again, so the reset has to happen inside the call.
    QCOMPARE(m_scan.scan->taskIndex(), MyFlasherEnums::SubTaskDone);
    runForTreatComPc(50);
    QVERIFY(m_scan.events.isEmpty());
    QVERIFY(m_scan.rig.master->receivedFrames().isEmpty());
}

void TstMyFlasherScan::taskKeysInLogLines()
{
    // No shorter step timeout is set here, so the version step runs with its preset of 1 s and 3
    // resends before the warning appears.
    m_scan.rig.master->setCommandFault(MyFrameDecEnum::COASKVERSION, FakeMaster::drop());
    QTest::ignoreMessage(QtWarningMsg, "### !! Task timeout !! ### SubTaskMasterVersion");
    QCOMPARE(m_scan.run(), int(MyTreatComPc::TaskTimeout));
    QCOMPARE(MyFlasherScanTaskManager::taskKey(MyFlasherEnums::SubTaskGetModIP), QStringLiteral("SubTaskGetModIP"));
}

AMBERVAULT_TEST_GUILESS(TstMyFlasherScan)
#include "tst_myflasherscan.moc"

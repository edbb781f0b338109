/*
 * Drives MyXolm02NetworkExchange against an emulated touch screen and checks both the frames that
 * reach the screen and the state and signals that come back. Xolm02Rig sets up the project, the
 * screen and the exchange in that order; a test then starts a sequence and runs the event loop
 * until it ends. Reads ask for version, cable state, address and DHCP state, while applies send
 * two setting frames. The tests build their own objects, so nothing carries over from one to the
 * next. The deviceMatches rows need no rig, as they call a static comparison.
 */
#include "core/com/myxolm02networkexchange.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QtTest>

namespace Xolm02ExchangeTest {

// A touch screen of the project, emulated behind a fake master the task
// manager has joined.
struct Xolm02Rig
{
    bool start(const QByteArray& ethAnswer = QByteArray::fromHex("0300c0a8010affffff00"), bool dhcp = false)
    {
        if (!com.create(true))
            return false;
        module = dynamic_cast<QXolm02Module*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XOLM02, 0x321, QVersionNumber(32, 0, 1)));
        if (!module)
            return false;
        // The screen is registered at the module's own address and fully described before
        // com.open(), so its answers are in place when traffic can start.
        FakeMaster::EmulatedModule& screen = com.master->addLightModule(module->getAbsoluteAdr());
        screen.versionText = "PROG C 3.4.5";
        screen.lanConnected = true;
        screen.ethSettable = true;
        screen.ethDhcp = dhcp;
        screen.ethAddressAnswer = ethAnswer;
        if (!com.open())
            return false;
        exchange = std::make_unique<MyXolm02NetworkExchange>(module, com.manager.get());
        return true;
    }
    // Looks the screen up by address at each call, so a test can change its behaviour or read what
    // it stored after start(). The module pointer is null until start() has created it.
    FakeMaster::EmulatedModule* screen() { return com.master->emulatedModule(module->getAbsoluteAdr()); }
    bool waitIdle(int ms = 3000)
    {
        // The idle step alone does not count as the end: the exchange must also have given up its
        // binding.
        return waitForTreatComPc([this]() { return exchange->getStep() == MyXolm02NetworkExchange::StepIdle
                                                   && !exchange->isBound(); },
                                 ms);
    }
    QList<QByteArray> sentEth() const
    {
        // Questions and settings both travel as COETH frames, so comparing this list checks
        // content, number and order in one go.
        QList<QByteArray> list;
        for (const FakeMasterFrame& frame : com.master->receivedFrames(MyFrameDecEnum::COETH))
            list.append(frame.data);
        return list;
    }

    // Declared first and therefore destroyed last: the exchange holds pointers obtained from com,
    // and members are destroyed in reverse order.
    TestTreatComPcRig com;
    QXolm02Module* module = nullptr;
    std::unique_ptr<MyXolm02NetworkExchange> exchange;
};

QNetworkAddressEntry xolmEntry(const QString& ip)
{
    QNetworkAddressEntry entry;
    // An empty string leaves the address of the entry null.
    if (!ip.isEmpty())
        entry.setIp(QHostAddress(ip));
    return entry;
}

} // namespace Xolm02ExchangeTest

using namespace Xolm02ExchangeTest;

class TestMyXolm02NetworkExchange : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The spies keep signal arguments as QVariant, from which the
    // tests read the task status back.
    void initTestCase() { TestTreatComPcRig::registerTypes(); }

    void readsTheDeviceState_data()
    {
        QTest::addColumn<QByteArray>("ethAnswer");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("netmask");
        QTest::newRow("address and netmask") << QByteArray::fromHex("0300c0a8010affffff00") << false
                                             << "192.168.1.10" << "255.255.255.0";
        QTest::newRow("address without netmask") << QByteArray::fromHex("03000a000005") << true << "10.0.0.5"
                                                 << "";
        // Bit 0 of the type: nothing is read, the DHCP question still follows.
        QTest::newRow("other address type") << QByteArray::fromHex("0301c0a8010affffff00") << true << "" << "";
    }
    void readsTheDeviceState()
    {
        QFETCH(QByteArray, ethAnswer);
        QFETCH(bool, dhcp);
        QFETCH(QString, address);
        QFETCH(QString, netmask);
        Xolm02Rig rig;
        QVERIFY(rig.start(ethAnswer, dhcp));
        // The spies have to exist before startRead(), because a QSignalSpy records only what is
        // emitted after its creation.
        QSignalSpy versions(rig.exchange.get(), &MyXolm02NetworkExchange::osVersionRead);
        QSignalSpy cables(rig.exchange.get(), &MyXolm02NetworkExchange::cableStateRead);
        QSignalSpy addresses(rig.exchange.get(), &MyXolm02NetworkExchange::ipAddressRead);
        QSignalSpy dhcps(rig.exchange.get(), &MyXolm02NetworkExchange::dhcpStateRead);
        QSignalSpy ends(rig.exchange.get(), &MyXolm02NetworkExchange::sequenceEnded);
        rig.exchange->startRead();
        // Checked before the event loop runs again: startRead() itself sets the step, without
        // waiting for an answer.
        QCOMPARE(rig.exchange->getStep(), int(MyXolm02NetworkExchange::StepReadStart));
        QVERIFY(waitForTreatComPc([&]() { return ends.size() == 1; }, 3000));
        QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
        QCOMPARE(rig.exchange->getStep(), int(MyXolm02NetworkExchange::StepIdle));
        QVERIFY(!rig.exchange->isBound());
        QCOMPARE(rig.module->getOsVersion(), QVersionNumber(3, 4, 5));
        QCOMPARE(versions.size(), 1);
        QCOMPARE(cables.size(), 1);
        QCOMPARE(cables.first().first().toBool(), true);
        // An answer of another address type emits no ipAddressRead, yet the sequence still ends
        // with TaskOk and counts as device state. The address is then null and its text empty,
        // which equals the empty column.
        QCOMPARE(addresses.size(), address.isEmpty() ? 0 : 1);
        QCOMPARE(rig.exchange->getDeviceIpEntry().ip().toString(), address);
        QCOMPARE(rig.exchange->getDeviceIpEntry().netmask().isNull(), netmask.isEmpty());
        if (!netmask.isEmpty())
            QCOMPARE(rig.exchange->getDeviceIpEntry().netmask().toString(), netmask);
        QCOMPARE(dhcps.size(), 1);
        QCOMPARE(rig.exchange->getDeviceUseDhcp(), dhcp);
        QVERIFY(rig.exchange->hasDeviceState());
        // The address question 04 goes out first and the DHCP question 0b second, each exactly
        // once.
        QCOMPARE(rig.sentEth(), (QList<QByteArray>{QByteArray::fromHex("04"), QByteArray::fromHex("0b")}));
        QCOMPARE(rig.com.master->receivedFrames(MyFrameDecEnum::COASKVERSION).size(), 1);
        QCOMPARE(rig.com.master->receivedFrames(MyFrameDecEnum::COETHSTAT).size(), 1);
    }

    // A tick while a sequence runs starts nothing.
    void aReadStartsOnlyWhenIdle()
    {
        Xolm02Rig rig;
        QVERIFY(rig.start());
        rig.exchange->startRead();
        // No event loop runs between the two calls, so the first read is still at its start. A
        // single version question at the end shows that the second call was dropped and not
        // queued.
        rig.exchange->startRead();
        QVERIFY(rig.waitIdle());
        QCOMPARE(rig.com.master->receivedFrames(MyFrameDecEnum::COASKVERSION).size(), 1);
    }

    void applySendsTheSettings_data()
    {
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("ipData");
        QTest::addColumn<QByteArray>("dhcpData");
        QTest::newRow("fixed address") << false << "192.168.1.77" << QByteArray::fromHex("0300c0a8014d")
                                       << QByteArray::fromHex("0a00");
        QTest::newRow("dhcp sends 0.0.0.0") << true << "192.168.1.77" << QByteArray::fromHex("030000000000")
                                            << QByteArray::fromHex("0a01");
        // QHostAddress made from an empty string is null and goes out as four zero bytes, as with
        // DHCP, but the DHCP frame still says off.
        QTest::newRow("no address") << false << "" << QByteArray::fromHex("030000000000")
                                    << QByteArray::fromHex("0a00");
    }
    void applySendsTheSettings()
    {
        QFETCH(bool, dhcp);
        QFETCH(QString, address);
        QFETCH(QByteArray, ipData);
        QFETCH(QByteArray, dhcpData);
        Xolm02Rig rig;
        QVERIFY(rig.start());
        QSignalSpy checks(rig.exchange.get(), &MyXolm02NetworkExchange::checkRequested);
        rig.exchange->setApplySettings(dhcp, QHostAddress(address));
        rig.exchange->startApply();
        QVERIFY(rig.waitIdle());
        // The address frame has to come before the DHCP frame; comparing whole lists also rules
        // out a repeated setting.
        QCOMPARE(rig.screen()->ethSets, (QList<QByteArray>{ipData, dhcpData}));
        // Not agreed after OK: no read back, no check.
        QCOMPARE(rig.com.master->receivedFrames(MyFrameDecEnum::COASKVERSION).size(), 0);
        QCOMPARE(checks.size(), 0);
    }

    // After an agreed apply the device is read back, then checked again.
    void agreedApplyReadsBackThenAsksForTheCheck()
    {
        Xolm02Rig rig;
        QVERIFY(rig.start(QByteArray::fromHex("0300c0a8010affffff00"), true));
        QSignalSpy checks(rig.exchange.get(), &MyXolm02NetworkExchange::checkRequested);
        rig.exchange->setApplySettings(false, QHostAddress(QStringLiteral("192.168.1.50")));
        rig.exchange->startAgreedApply();
        QVERIFY(waitForTreatComPc([&]() { return checks.size() == 1; }, 3000));
        // The request flag is still up once checkRequested has been emitted.
        QVERIFY(rig.exchange->isApplyRequested());
        QCOMPARE(rig.exchange->getDeviceIpEntry().ip(), QHostAddress(QStringLiteral("192.168.1.50")));
        QCOMPARE(rig.exchange->getDeviceUseDhcp(), false);
        QParamXolm param;
        param.setUseDhcp(false);
        param.setHostAdress(QHostAddress(QStringLiteral("192.168.1.50")));
        // This overload takes only the project's parameters and compares them with the state the
        // exchange holds.
        QVERIFY(rig.exchange->deviceMatches(param));
    }

    // "Apply now" during a read waits for its end: each acknowledge answers
    // its own request.
    void anApplyWaitsForTheRunningRead()
    {
        Xolm02Rig rig;
        QVERIFY(rig.start());
        rig.exchange->setApplySettings(false, QHostAddress(QStringLiteral("10.0.0.7")));
        rig.exchange->startRead();
        rig.exchange->startApply();
        // startApply() must not move the step of the read in progress; the settings wait in the
        // exchange.
        QCOMPARE(rig.exchange->getStep(), int(MyXolm02NetworkExchange::StepReadStart));
        // Both conditions matter: the screen holds two settings as soon as it has taken the second
        // one, which says nothing about whether the exchange has finished.
        QVERIFY(waitForTreatComPc([&]() { return rig.screen()->ethSets.size() == 2 && !rig.exchange->isActive(); },
                                  3000));
        // Both questions of the read come before both settings of the apply; 0a000007 is 10.0.0.7.
        QCOMPARE(rig.sentEth(), (QList<QByteArray>{QByteArray::fromHex("04"), QByteArray::fromHex("0b"),
                                                   QByteArray::fromHex("03000a000007"), QByteArray::fromHex("0a00")}));
        QVERIFY(rig.exchange->hasDeviceState());
    }

    void endsWithoutAnswer()
    {
        Xolm02Rig rig;
        QVERIFY(rig.start());
        rig.screen()->silent = true;
        QSignalSpy ends(rig.exchange.get(), &MyXolm02NetworkExchange::sequenceEnded);
        // This is also a check: QtTest fails the test if the announced warning never appears.
        QTest::ignoreMessage(QtWarningMsg, "Communication error. No reply from Module.");
        rig.exchange->startRead();
        QVERIFY(waitForTreatComPc([&]() { return ends.size() == 1; }, 3000));
        // A timeout has to release the exchange just as a success does, back to idle and unbound,
        // but it must not claim a device state.
        QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskTimeout);
        QCOMPARE(rig.exchange->getStep(), int(MyXolm02NetworkExchange::StepIdle));
        QVERIFY(!rig.exchange->isBound());
        QVERIFY(!rig.exchange->hasDeviceState());
    }

    // A refusal would otherwise leave the sequence waiting for ever.
    void aRefusalEndsTheSequence()
    {
        Xolm02Rig rig;
        QVERIFY(rig.start());
        // Only the cable state question is refused.
        rig.screen()->nackCommand = MyFrameDecEnum::COETHSTAT;
        QSignalSpy ends(rig.exchange.get(), &MyXolm02NetworkExchange::sequenceEnded);
        rig.exchange->startRead();
        QVERIFY(waitForTreatComPc([&]() { return ends.size() == 1; }, 3000));
        QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskError);
        QCOMPARE(rig.exchange->getStep(), int(MyXolm02NetworkExchange::StepIdle));
        // The same exchange must complete a full read after the error. The spy keeps counting, so
        // the second end shows up as a size of 2.
        rig.screen()->nackCommand = 0;
        rig.exchange->startRead();
        QVERIFY(waitForTreatComPc([&]() { return ends.size() == 2; }, 3000));
        QCOMPARE(ends.last().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
    }

    void disconnectedEndsAtOnce()
    {
        // Here com.open() is not called and no screen is emulated. The XOLM04 item must also cast
        // to QXolm02Module, so the exchange serves that type too.
        TestTreatComPcRig com;
        QVERIFY(com.create(true));
        auto* module = dynamic_cast<QXolm02Module*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XOLM04, 0x322, QVersionNumber(32, 0, 1)));
        QVERIFY(module);
        MyXolm02NetworkExchange exchange(module, com.manager.get());
        QSignalSpy ends(&exchange, &MyXolm02NetworkExchange::sequenceEnded);
        exchange.startRead();
        // QSignalSpy::wait() needs a new emission, so the end has to arrive through the event loop
        // after startRead() has returned. A signal emitted inside startRead() would make this line
        // fail.
        QVERIFY(ends.wait(1000));
        QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskAborted);
        QCOMPARE(exchange.getStep(), int(MyXolm02NetworkExchange::StepIdle));
    }

    void deviceMatches_data()
    {
        QTest::addColumn<bool>("projectDhcp");
        QTest::addColumn<QString>("projectIp");
        QTest::addColumn<bool>("deviceDhcp");
        QTest::addColumn<QString>("deviceIp");
        QTest::addColumn<bool>("matches");
        // With DHCP on both sides the addresses do not count: an empty project address matches
        // 10.0.0.9. With DHCP off on both sides the addresses decide, and when the DHCP flags
        // differ even equal addresses do not match.
        QTest::newRow("both dhcp, addresses differ") << true << "" << true << "10.0.0.9" << true;
        QTest::newRow("both fixed, same address") << false << "10.0.0.9" << false << "10.0.0.9" << true;
        QTest::newRow("both fixed, other address") << false << "10.0.0.9" << false << "10.0.0.8" << false;
        QTest::newRow("project dhcp, device fixed") << true << "" << false << "10.0.0.9" << false;
        QTest::newRow("project fixed, device dhcp") << false << "10.0.0.9" << true << "10.0.0.9" << false;
    }
    void deviceMatches()
    {
        QFETCH(bool, projectDhcp);
        QFETCH(QString, projectIp);
        QFETCH(bool, deviceDhcp);
        QFETCH(QString, deviceIp);
        QFETCH(bool, matches);
        QParamXolm param;
        param.setUseDhcp(projectDhcp);
        param.setHostAdress(QHostAddress(projectIp));
        QNetworkAddressEntry entry = xolmEntry(deviceIp);
        // setNetmask() discards a mask whose protocol differs from that of the address, so the
        // address has to be set first. Only the device side gets a mask, and the matching rows
        // show that it plays no part in the result.
        entry.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
        QCOMPARE(MyXolm02NetworkExchange::deviceMatches(param, deviceDhcp, entry), matches);
    }
};

// The class uses Q_OBJECT inside a source file, so the moc result has to be included after its
// definition.
AMBERVAULT_TEST_GUILESS(TestMyXolm02NetworkExchange)
#include "tst_myxolm02networkexchange.moc"

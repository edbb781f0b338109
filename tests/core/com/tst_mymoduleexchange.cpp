/*
 * Tests MyModuleExchange: the acknowledge mode it picks for a command, the retry parameters it
 * builds, and a request travelling to a fake master and its reply coming back as a signal of the
 * task manager. The rig with master and manager and the pulse module are set up anew for each row;
 * a test that sends must open the rig first. Requests are then checked from both ends, by the
 * signals received and by the frames the master recorded.
 */
#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"
#include "core/com/mytreatcompc.h"
#include "core/modules/bus/qpulsemodule.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QVersionNumber>

namespace ModuleExchangeTest {

// Used for the module object and for its counterpart in the fake master; the two must agree, or
// the request finds no one to answer it.
constexpr quint32 PulseAdr = 0x3D000077;

} // namespace ModuleExchangeTest

using namespace ModuleExchangeTest;

class TestMyModuleExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ackModes_data();
    void ackModes();
    void requestGetsItsReply_data();
    void requestGetsItsReply();
    void nothingToSendTo();

private:
    QList<FakeMasterFrame> framesToModule() const;

    TestTreatComPcRig m_rig;
    std::unique_ptr<QPulseModule> m_module;
};

void TestMyModuleExchange::initTestCase()
{
    // Frames travel as signal arguments that QSignalSpy stores in a QVariant, so their types have
    // to be registered before a spy is created.
    TestTreatComPcRig::registerTypes();
}

void TestMyModuleExchange::init()
{
    QVERIFY(m_rig.create(false));
    m_module = std::make_unique<QPulseModule>(PulseAdr, QVersionNumber(1, 0));
    m_rig.master->addLightModule(PulseAdr).helloVersion = 7;
}

void TestMyModuleExchange::cleanup()
{
    // The rig goes first, so the module whose pointer was passed to the manager outlives it.
    m_rig.destroy();
    m_module.reset();
}

QList<FakeMasterFrame> TestMyModuleExchange::framesToModule() const
{
    QList<FakeMasterFrame> frames;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        // Leaves out whatever else the master received, so the count in the test covers requests
        // to this module alone.
        if (frame.rxType == 3 && frame.rxAddr == PulseAdr)
            frames << frame;
    }
    return frames;
}

void TestMyModuleExchange::ackModes_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("mode");
    QTest::newRow("hello") << int(MyFrameDecEnum::COREADLOCALADR) << int(MyFrameDecEnum::ACK_REQUESTED);
    QTest::newRow("ask data") << int(MyFrameDecEnum::COASKDATA) << int(MyFrameDecEnum::ACK_REQUESTED);
    QTest::newRow("set data") << int(MyFrameDecEnum::COSETDATA) << int(MyFrameDecEnum::ACK_REQUESTED);
    QTest::newRow("pulse counters") << int(MyFrameDecEnum::CODATAPULSE) << int(MyFrameDecEnum::ACK_REQUESTED);
    // The one row without an acknowledge: a frame copy carries another frame and is sent with
    // ACK_NONE.
    QTest::newRow("frame copy") << int(MyFrameDecEnum::COFRAMECOPY) << int(MyFrameDecEnum::ACK_NONE);
}

void TestMyModuleExchange::ackModes()
{
    QFETCH(int, command);
    QFETCH(int, mode);
    QCOMPARE(int(MyModuleExchange::ackModeFor(MyFrameDecEnum::HDR_Command(command))), mode);
    // Does not depend on the row. One reply with the asked command is expected, and the retry
    // count stays the default.
    const MyTreatComPc::retryParams params = MyModuleExchange::retryFor(MyFrameDecEnum::CODATA);
    QCOMPARE(params.expectedReplies.size(), 1);
    QCOMPARE(params.expectedReplies.first().command, MyFrameDecEnum::CODATA);
    QCOMPARE(int(params.expectedReplies.first().matchData0), 0);
    QCOMPARE(params.retryCount, MyTreatComPc::defaultRetryData().retryCount);
}

void TestMyModuleExchange::requestGetsItsReply_data()
{
    QTest::addColumn<QByteArray>("scripted"); // empty: the module's own hello
    QTest::newRow("hello") << QByteArray();
    QTest::newRow("scripted counter") << QByteArray::fromHex("0503010000002a");
}

// The request leaves for the module with an acknowledge wanted and its
// reply reaches whoever follows the task manager's frames.
void TestMyModuleExchange::requestGetsItsReply()
{
    QFETCH(QByteArray, scripted);
    QVERIFY(m_rig.open());
    const bool hello = scripted.isEmpty();
    const auto command = hello ? MyFrameDecEnum::COREADLOCALADR : MyFrameDecEnum::CODATAPULSE;
    const auto reply = hello ? MyFrameDecEnum::COHELLO : MyFrameDecEnum::CODATAPULSE;
    const QByteArray data = hello ? QByteArray() : QByteArray::fromHex("05030101");
    // The hello row relies on the fake module's built-in answer; the counter reply must be
    // scripted before the request leaves. It is selected by the first two data bytes, 05 03 of 05
    // 03 01 01.
    if (!hello) {
        FakeMasterFrame request;
        request.rxType = 3;
        request.rxAddr = PulseAdr;
        request.addressFormat = 0x18;
        // The reply is built from this request, so the sender type has to be the manager's own for
        // the answer to be addressed to it.
        request.txType = quint8(m_rig.manager->getPcComType());
        m_rig.master->setScriptFor(MyFrameDecEnum::CODATAPULSE, data.left(2),
                                   {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATAPULSE, scripted).toWire()});
    }
    // The spy must exist before send, or a reply that arrives early would be missed.
    QSignalSpy frames(m_rig.manager.get(), &MyTreatComPc::newFrameReceived);
    QCOMPARE(MyModuleExchange::send(m_rig.manager.get(), command, m_module.get(), data, reply),
             MyTreatComPc::ComSuccess);
    // Success from send does not hand over the reply, so the test waits for the signal. It
    // searches the whole list, since other frames may be reported too.
    QVERIFY(waitForTreatComPc([&frames, reply] {
        for (const QList<QVariant>& args : frames) {
            if (args.first().value<MyFrameDec>().getCommand() == reply)
                return true;
        }
        return false;
    }, 3000));
    const QList<FakeMasterFrame> sent = framesToModule();
    // Exactly one frame also means that the request was not repeated although retries are
    // configured.
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().ackRequested);
    QCOMPARE(int(sent.first().command), int(command));
    QCOMPARE(sent.first().data, data);
}

void TestMyModuleExchange::nothingToSendTo()
{
    // A missing manager or module must be reported as a failure value and not be dereferenced.
    QCOMPARE(MyModuleExchange::send(nullptr, MyFrameDecEnum::COREADLOCALADR, m_module.get(), QByteArray(),
                                    MyFrameDecEnum::COHELLO),
             MyTreatComPc::ComFailure);
    QCOMPARE(MyModuleExchange::send(m_rig.manager.get(), MyFrameDecEnum::COREADLOCALADR, nullptr, QByteArray(),
                                    MyFrameDecEnum::COHELLO),
             MyTreatComPc::ComFailure);
}

AMBERVAULT_TEST_GUILESS(TestMyModuleExchange)
#include "tst_mymoduleexchange.moc"

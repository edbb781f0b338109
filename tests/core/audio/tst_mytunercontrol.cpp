/*
 * Drives MyTunerControl against an emulated amplifier and checks its frequency coding as well as
 * the frames its tasks put on the bus. The coding and set source confirmation tests call static
 * methods and need no link. The others use the rig, module and tuner that init builds anew for
 * each case and each data row. A link test may first change the emulated amplifier, then opens the
 * rig, starts a task through runTunerTask and waits for taskEnded. It then reads back what the
 * master received through framesToAmpli, so frame order and bytes are checked along with the
 * tuner's own state.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/audio/mytunercontrol.h"

#include "core/com/myframedec.h"
#include "core/modules/bus/qamplimodule.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One amplifier under its two addresses, thirty-two bits absolute and sixteen bits local. A report
// may come from either, so reportFilter needs both.
constexpr quint32 AmpliAdrTunerTest = 0x23000123;
constexpr quint16 AmpliLocalTunerTest = 0x0042;
using E = MyFrameDecEnum;
using Status = MyTreatComPc::returnOfTaskStatus;

enum TunerTask { StartTask = 0, GetFrequencyTask = 1, PrevTask = 2, NextTask = 3 };

// Makes only the first call of a task. The later steps follow from the module's answers, so with
// an open link the caller has to wait for taskEnded. A number outside TunerTask falls to the
// default and seeks up.
void runTunerTask(MyTunerControl& tuner, int task)
{
    // A finished task leaves the step at StepDone, so a second run on the same tuner, as in
    // pendingFrequencySentOnce, must be put back to the start first.
    tuner.setTaskStep(MyTunerControl::StepStarting);
    switch (task) {
    case StartTask:
        tuner.xsonaTaskManagerStart(MyTreatComPc::TaskWip);
        break;
    case GetFrequencyTask:
        tuner.xsonaTaskManagerGetFrequency(MyTreatComPc::TaskWip);
        break;
    case PrevTask:
        tuner.xsonaTaskManagerPrev(MyTreatComPc::TaskWip);
        break;
    default:
        tuner.xsonaTaskManagerNext(MyTreatComPc::TaskWip);
        break;
    }
}

// A COSOUND frame to the program from a module, in absolute or local addressing.
MyFrameDec soundFrameFrom(bool local, quint32 sender, const QByteArray& data)
{
    MyFrameDec frame;
    frame.setCommand(E::COSOUND, data);
    // The casts choose the addressing: sixteen-bit arguments for a local address, thirty-two-bit
    // ones for an absolute address. Dropping one would change the kind of frame built.
    if (local)
        frame.setAddresses(E::TXRX_MODULE, quint16(sender), E::TXRX_PC, quint16(0));
    else
        frame.setAddresses(E::TXRX_MODULE, quint32(sender), E::TXRX_PC, quint32(0));
    return frame;
}

// A tuner report at 101.70 MHz, tuner source, volume 30.
QByteArray reportBytes()
{
    // Byte 2 is the report code 02, byte 4 the source 04 and byte 5 the volume 0x1e = 30. Bytes 6
    // to 8 are the frequency: 0x65 = 101 whole MHz, then 0x1b58 = 7000 ten-thousandths, low byte
    // first.
    return QByteArray::fromHex("aa010200041e65581b");
}

} // namespace

class TestMyTunerControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void frequencyToFrame_data();
    void frequencyToFrame();
    void frameToFrequency();
    void setSourceConfirmation_data();
    void setSourceConfirmation();
    void reportFilter_data();
    void reportFilter();
    void startTaskSendsInOrder();
    void pendingFrequencySentOnce();
    void startRefusedBySource();
    void getFrequencyVolume_data();
    void getFrequencyVolume();
    void linkDownAbortsEveryTask_data();
    void linkDownAbortsEveryTask();
    void seekThenPushedReport_data();
    void seekThenPushedReport();
    void timeoutStatusEndsInError();

private:
    QList<FakeMasterFrame> framesToAmpli() const;
    bool waitEnded(QSignalSpy& ended) const;

    // Holds the fake master and the manager. The tuner is given a raw pointer to that manager,
    // which decides the order in cleanup.
    TestTreatComPcRig m_rig;
    std::unique_ptr<QAmpliModule> m_module;
    std::unique_ptr<MyTunerControl> m_tuner;
};

void TestMyTunerControl::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TestMyTunerControl::init()
{
    // Each case expects its own lines, whatever ran just before it.
    MyLogRepeats::forgetBudgetsForTest();
    QVERIFY(m_rig.create(false));
    m_module = std::make_unique<QAmpliModule>(AmpliAdrTunerTest, QVersionNumber(1, 0));
    m_module->setLocalAdr(AmpliLocalTunerTest);
    // A reference into the master, so the settings below act on the emulated module itself. Tests
    // reach the same module later through emulatedModule with this address.
    FakeMaster::EmulatedModule& ampli = m_rig.master->addModule(AmpliAdrTunerTest);
    ampli.amplifier = true;
    // The tuner report answering set source sets the output's frequency
    // before set frequency goes: the tuner starts where the output is.
    ampli.tunerFrequency = 982000;
    m_tuner = std::make_unique<MyTunerControl>(m_rig.manager.get());
    m_tuner->setSelectedModule(m_module.get());
    // Output 1 gets values that can be told apart on the wire: volume 40 is sent as 28,
    // sensitivity 2 as the last byte of a seek and 98.2 MHz as 62 d0 07.
    m_tuner->setSelectedHpIndex(1);
    m_tuner->setHpVolume(1, 40);
    m_tuner->setHpSensitivity(1, 2);
    m_tuner->setHpFrequency(1, 98.2);
}

void TestMyTunerControl::cleanup()
{
    // The tuner goes first because it was handed raw pointers to the manager and to the module.
    // Destroying either of them earlier would leave it with a dangling pointer.
    m_tuner.reset();
    m_rig.destroy();
    m_module.reset();
}

// Keeps the order of arrival, so a test can index the result as the sequence of steps. Frames to
// other receivers are left out and do not disturb the counts.
QList<FakeMasterFrame> TestMyTunerControl::framesToAmpli() const
{
    QList<FakeMasterFrame> frames;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        if (frame.rxType == 3 && frame.rxAddr == AmpliAdrTunerTest)
            frames << frame;
    }
    return frames;
}

bool TestMyTunerControl::waitEnded(QSignalSpy& ended) const
{
    // Returns false when the task has not ended within the limit, so that the caller's QVERIFY
    // fails instead of reading an empty spy.
    return waitForTreatComPc([&ended] { return !ended.isEmpty(); }, 3000);
}

void TestMyTunerControl::frequencyToFrame_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("fraction");

    // The fraction is in ten-thousandths of a MHz and goes up to the next tenth, not to the
    // nearest: 0.75 gives 8000 and 0.91 gives 10000, not 9000. A fraction of 10000 does not carry
    // into the whole part, so 88.96 stays 88 plus 10000.
    QTest::newRow("101.7") << 101.7 << 101 << 7000;
    QTest::newRow("101.75 rounds up") << 101.75 << 101 << 8000;
    QTest::newRow("88.0") << 88.0 << 88 << 0;
    QTest::newRow("88.96 to a whole MHz of fraction") << 88.96 << 88 << 10000;
    QTest::newRow("98.2") << 98.2 << 98 << 2000;
    QTest::newRow("107.91") << 107.91 << 107 << 10000;
}

void TestMyTunerControl::frequencyToFrame()
{
    QFETCH(double, mhz);
    QFETCH(int, whole);
    QFETCH(int, fraction);
    const quint32 coded = MyTunerControl::formatFrequency(mhz);
    // The whole MHz sit in the low byte and the fraction in the upper sixteen bits. The byte
    // between them is not part of the frequency on the wire.
    QCOMPARE(int(coded & 0xFF), whole);
    QCOMPARE(int(coded >> 16), fraction);
}

void TestMyTunerControl::frameToFrequency()
{
    const quint32 coded = MyTunerControl::formatFrequency(101.7);
    // The three wire bytes in order: whole MHz, low byte of the fraction, high byte of the
    // fraction. For 101.7 that is 65, then 7000 = 0x1b58 as 58 1b.
    const char bytes[] = {char(coded & 0xFF), char(coded >> 16), char(coded >> 24)};
    QCOMPARE(QByteArray(bytes, 3), QByteArray::fromHex("65581b"));
    QCOMPARE(QString::number(MyTunerControl::formatFrequency(0x65, 0x58, 0x1B), 'f', 2), QStringLiteral("101.70"));
    // 0x2710 is 10000, a full MHz of fraction, so 88 decodes to 89.0. This is how the uncarried
    // fraction of 88.96 reads back.
    QCOMPARE(MyTunerControl::formatFrequency(88, 0x10, 0x27), 89.0);
}

void TestMyTunerControl::setSourceConfirmation_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("confirmed");

    // Confirmation needs the COSOUND command, at least five bytes, 02 at byte 2 and the tuner
    // source 04 at byte 4. Each refused row breaks just one of these.
    QTest::newRow("report from the tuner") << int(E::COSOUND) << QByteArray::fromHex("0000020004") << true;
    QTest::newRow("auxiliary source") << int(E::COSOUND) << QByteArray::fromHex("0000020003") << false;
    QTest::newRow("not a report") << int(E::COSOUND) << QByteArray::fromHex("0000110004") << false;
    QTest::newRow("four bytes") << int(E::COSOUND) << QByteArray::fromHex("00000200") << false;
    QTest::newRow("another command") << int(E::COACKN) << QByteArray::fromHex("0000020004") << false;
}

void TestMyTunerControl::setSourceConfirmation()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, confirmed);
    MyFrameDec frame;
    frame.setCommand(E::HDR_Command(command), data);
    QCOMPARE(MyTunerControl::decodeFrameSetSource(frame), confirmed);
}

void TestMyTunerControl::reportFilter_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<quint32>("sender");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("taken");

    const QByteArray report = reportBytes();
    QTest::newRow("selected module, absolute") << false << AmpliAdrTunerTest << report << true;
    QTest::newRow("selected module, local") << true << quint32(AmpliLocalTunerTest) << report << true;
    QTest::newRow("another module, absolute") << false << quint32(0x23000999) << report << false;
    QTest::newRow("another module, local") << true << quint32(0x0043) << report << false;
    // Eight of the nine bytes cut off the high byte of the fraction. The report must be refused
    // whole, not read with a partial frequency.
    QTest::newRow("short report") << false << AmpliAdrTunerTest << report.left(8) << false;
    QTest::newRow("not a report") << false << AmpliAdrTunerTest << QByteArray(report).replace(2, 1, "\x14")
                                  << false;
}

void TestMyTunerControl::reportFilter()
{
    QFETCH(bool, local);
    QFETCH(quint32, sender);
    QFETCH(QByteArray, data);
    QFETCH(bool, taken);
    QSignalSpy shown(m_tuner.get(), &MyTunerControl::frequencyReported);
    // The frame is handed straight to the decoder, so this test opens no link.
    m_tuner->xsonaDecodeFrequency(soundFrameFrom(local, sender, data));
    QCOMPARE(shown.size(), taken ? 1 : 0);
    // Compared as text with two decimals, so tiny binary rounding does not matter. A refused
    // report leaves the 98.2 MHz set in init.
    QCOMPARE(QString::number(m_tuner->getHpFrequency(1), 'f', 2), taken ? QStringLiteral("101.70")
                                                                        : QStringLiteral("98.20"));
    // The report belongs to the selected output 1, so output 0 must keep its zero.
    QCOMPARE(m_tuner->getHpFrequency(0), 0.0);
}

void TestMyTunerControl::startTaskSendsInOrder()
{
    QVERIFY(m_rig.open(2, 10));
    QSignalSpy ended(m_tuner.get(), &MyTunerControl::taskEnded);
    QSignalSpy sound(m_tuner.get(), &MyTunerControl::soundStateChanged);
    runTunerTask(*m_tuner, StartTask);
    QVERIFY(waitEnded(ended));
    QCOMPARE(ended.first().at(0).value<Status>(), MyTreatComPc::TaskOk);
    // The last signal is checked, as the state the task leaves behind is what counts here.
    QCOMPARE(sound.last().at(0).toBool(), true);
    QVERIFY(m_tuner->getHpSoundOn(1));
    QCOMPARE(m_tuner->getTaskStep(), int(MyTunerControl::StepDone));

    const QList<FakeMasterFrame> frames = framesToAmpli();
    // The start sequence is: read the local address, set source, set frequency, set volume. Each
    // frame asks for an acknowledge.
    QCOMPARE(frames.size(), 4);
    QCOMPARE(frames.at(0).command, quint8(E::COREADLOCALADR));
    QVERIFY(frames.at(0).ackRequested);
    // The first data byte is skipped in these comparisons. After it come output 01, the
    // sub-command and its values: 11 with source 04, 18 with 62 d0 07 for 98.2 MHz, 14 with volume
    // 0x28 = 40.
    QCOMPARE(frames.at(1).data.mid(1), QByteArray::fromHex("011104"));
    QCOMPARE(frames.at(2).data.mid(1), QByteArray::fromHex("011862d007"));
    QCOMPARE(frames.at(3).data.mid(1), QByteArray::fromHex("0114280000"));
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(frames.at(i).command, quint8(E::COSOUND));
        QVERIFY(frames.at(i).ackRequested);
    }
    // The volume is checked at the receiving end too, which shows that the emulated module
    // understood the last frame.
    QCOMPARE(m_rig.master->emulatedModule(AmpliAdrTunerTest)->tunerVolume, quint8(40));
}

void TestMyTunerControl::pendingFrequencySentOnce()
{
    QVERIFY(m_rig.open(2, 10));
    QSignalSpy ended(m_tuner.get(), &MyTunerControl::taskEnded);
    // A pending frequency takes the place of the output's own 98.2 MHz for one start, and is back
    // at zero once used.
    m_tuner->setPendingStationFrequency(101.7);
    runTunerTask(*m_tuner, StartTask);
    QVERIFY(waitEnded(ended));
    QCOMPARE(m_tuner->getPendingStationFrequency(), 0.0);
    // The report answering set source overwrites the output's frequency, so the emulated tuner is
    // put back to 98.2 MHz. Otherwise the second start could send 101.7 again for that reason
    // alone.
    m_rig.master->emulatedModule(AmpliAdrTunerTest)->tunerFrequency = 982000;
    ended.clear();
    runTunerTask(*m_tuner, StartTask);
    QVERIFY(waitEnded(ended));

    QList<QByteArray> sent;
    for (const FakeMasterFrame& frame : framesToAmpli()) {
        // Byte 2 of the data is the sub-command, and the frequency follows from byte 3. Both runs
        // are in the list, since received frames were not cleared between them.
        if (frame.command == E::COSOUND && quint8(frame.data.at(2)) == MyTunerControl::SoundSetFrequency)
            sent << frame.data.mid(3);
    }
    QCOMPARE(sent, (QList<QByteArray>{QByteArray::fromHex("65581b"), QByteArray::fromHex("62d007")}));
}

void TestMyTunerControl::startRefusedBySource()
{
    // The amplifier will answer set source with source 03, which decodeFrameSetSource does not
    // confirm.
    m_rig.master->emulatedModule(AmpliAdrTunerTest)->reportSource = 3;
    QVERIFY(m_rig.open(2, 10));
    QSignalSpy ended(m_tuner.get(), &MyTunerControl::taskEnded);
    runTunerTask(*m_tuner, StartTask);
    QVERIFY(waitEnded(ended));
    QCOMPARE(ended.first().at(0).value<Status>(), MyTreatComPc::TaskError);
    // Lets the link run on after the error, so that a frequency or volume frame sent by mistake
    // would arrive and be counted.
    runForTreatComPc(30);
    const QList<FakeMasterFrame> frames = framesToAmpli();
    QCOMPARE(frames.size(), 2);
    QCOMPARE(quint8(frames.last().data.at(2)), quint8(MyTunerControl::SoundSetSource));
    QVERIFY(!m_tuner->getHpSoundOn(1));
}

void TestMyTunerControl::getFrequencyVolume_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("soundOn");

    // Only a volume above zero, read as a signed byte, replaces the output's 40: 55 is taken, 0 is
    // not, and 200 reads as -56 and is not. The sound counts as on in all three cases.
    QTest::newRow("playing at 55") << 55 << 55 << true;
    QTest::newRow("silent") << 0 << 40 << true;
    QTest::newRow("above 127 reads negative") << 200 << 40 << true;
}

void TestMyTunerControl::getFrequencyVolume()
{
    QFETCH(int, reported);
    QFETCH(int, volume);
    QFETCH(bool, soundOn);
    m_rig.master->emulatedModule(AmpliAdrTunerTest)->tunerVolume = quint8(reported);
    QVERIFY(m_rig.open(2, 10));
    QSignalSpy ended(m_tuner.get(), &MyTunerControl::taskEnded);
    QSignalSpy volumes(m_tuner.get(), &MyTunerControl::volumeReported);
    QSignalSpy shown(m_tuner.get(), &MyTunerControl::frequencyReported);
    runTunerTask(*m_tuner, GetFrequencyTask);
    QVERIFY(waitEnded(ended));
    QCOMPARE(ended.first().at(0).value<Status>(), MyTreatComPc::TaskOk);
    QCOMPARE(int(m_tuner->getHpVolume(1)), volume);
    // In these rows the two columns are equal only when the reported volume was taken, so
    // volumeReported is expected just then.
    QCOMPARE(volumes.size(), reported == volume ? 1 : 0);
    // The report answering set source also passes the filter.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(m_tuner->getHpSoundOn(1), soundOn);
    // The local address read and set source are enough; the answer to the latter carries both
    // volume and frequency.
    QCOMPARE(framesToAmpli().size(), 2);
}

void TestMyTunerControl::linkDownAbortsEveryTask_data()
{
    QTest::addColumn<int>("task");

    QTest::newRow("start") << int(StartTask);
    QTest::newRow("get frequency") << int(GetFrequencyTask);
    QTest::newRow("seek down") << int(PrevTask);
    QTest::newRow("seek up") << int(NextTask);
}

void TestMyTunerControl::linkDownAbortsEveryTask()
{
    QFETCH(int, task);
    QVERIFY(m_rig.open(2, 10));
    m_rig.manager->disconnectPort(QStringLiteral("test"));
    QSignalSpy ended(m_tuner.get(), &MyTunerControl::taskEnded);
    runTunerTask(*m_tuner, task);
    // There is no wait before this check: with the link down the task has to end inside the call
    // itself, and once only.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).value<Status>(), MyTreatComPc::TaskAborted);
    QCOMPARE(m_tuner->getTaskStep(), int(MyTunerControl::StepDone));
    runForTreatComPc(30);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
}

void TestMyTunerControl::seekThenPushedReport_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("subCommand");
    QTest::addColumn<QString>("frequency");

    // From 98.2 MHz the emulated tuner stops 0.3 MHz away, at 98.50 upwards and 97.90 downwards.
    QTest::newRow("seek up") << int(NextTask) << int(MyTunerControl::SoundSeekUp) << "98.50";
    QTest::newRow("seek down") << int(PrevTask) << int(MyTunerControl::SoundSeekDown) << "97.90";
}

void TestMyTunerControl::seekThenPushedReport()
{
    QFETCH(int, task);
    QFETCH(int, subCommand);
    QFETCH(QString, frequency);
    QVERIFY(m_rig.open(2, 10));
    QSignalSpy ended(m_tuner.get(), &MyTunerControl::taskEnded);
    QSignalSpy shown(m_tuner.get(), &MyTunerControl::frequencyReported);
    runTunerTask(*m_tuner, task);
    QVERIFY(waitEnded(ended));
    QCOMPARE(ended.first().at(0).value<Status>(), MyTreatComPc::TaskOk);
    // The end of the task and the found station are waited for separately, as the station comes in
    // a report the module pushes by itself.
    QVERIFY(waitForTreatComPc([&shown] { return !shown.isEmpty(); }, 3000));
    QCOMPARE(QString::number(m_tuner->getHpFrequency(1), 'f', 2), frequency);

    const QList<FakeMasterFrame> frames = framesToAmpli();
    QCOMPARE(frames.size(), 2);
    // Output 1, the seek direction, and the sensitivity 2 set in init.
    const char sent[] = {char(1), char(subCommand), char(2)};
    QCOMPARE(frames.last().data.mid(1), QByteArray(sent, 3));
}

void TestMyTunerControl::timeoutStatusEndsInError()
{
    QVERIFY(m_rig.open(2, 10));
    QSignalSpy ended(m_tuner.get(), &MyTunerControl::taskEnded);
    // Both messages are required: QTest fails the case if an expected message is not printed.
    QTest::ignoreMessage(QtDebugMsg, "TM start > 0");
    QTest::ignoreMessage(QtDebugMsg, "Communication error. No reply from Master.");
    m_tuner->setTaskStep(MyTunerControl::StepStarting);
    // The timeout is passed in by hand, so the error path runs without waiting for a real one. It
    // ends the task at once and sends nothing.
    m_tuner->xsonaTaskManagerStart(MyTreatComPc::TaskTimeout);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).value<Status>(), MyTreatComPc::TaskError);
    runForTreatComPc(30);
    QVERIFY(framesToAmpli().isEmpty());
}

AMBERVAULT_TEST_GUILESS(TestMyTunerControl)
#include "tst_mytunercontrol.moc"

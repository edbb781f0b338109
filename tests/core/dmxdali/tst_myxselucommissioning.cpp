/*
 * Runs the commissioning of the DALI slaves behind one module against an emulated master, from the
 * hello and start frames through the module's reports to the outputs written back. Helpers turn
 * one slave identity into both report bytes and project parameters, so that decoding and matching
 * work on the same values. A test usually sets reports or faults on the master, opens the rig,
 * starts the run by the button's handler and waits for the end step. Outputs must exist in the
 * module before the commissioning object is made, because it loads them at that point.
 */
#include "core/com/mytreatcompc.h"
#include "core/dmxdali/myxselucommissioning.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qselumodule.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Forms the upper 32 bits of the USN of every output created here, see usnCommissioning().
constexpr quint32 SeluAdrCommissioning = 0x3F000021;
// Sender of the frames that the commissioning has to ignore.
constexpr quint32 OtherSeluAdrCommissioning = 0x3F000022;
// Upper limit for waits on a condition. Where a test shows that nothing happens, it uses
// runForTreatComPc() with a short fixed time instead.
constexpr int WaitCommissioning = 5000;

// One slave's identity as the module reports it.
struct DaliHwCommissioning
{
    quint8 shortAddress = 0;
    // Just 48 bits go on the wire, so the upper 16 bits stay zero.
    quint64 ean = 0x0000A1B2C3D4E5F6ull;
    quint32 serial = 0x00C0FFEE;
    quint8 type = 6;
    quint8 version = 2;
    quint8 subVersion = 1;
    quint8 physicalMin = 30;
    quint8 minLevel = 40;
    quint8 maxLevel = 250;
    quint8 sysFailure = 200;
    // Two values in one byte: 0x73 decodes to fade rate 0x70, which keeps its upper position, and
    // fade time 0x03.
    quint8 fade = 0x73;
    int collision = -1; // -1: byte absent
    // -1 leaves this byte out too. It follows the collision byte, so it can't be sent without one.
    int supported = -1;
};

// Lays the identity out as the decoder reads it: address at 0, EAN at 1 to 6, serial at 7 to 10,
// version, subversion and type at 11 to 13, the three levels at 19 to 21, failure level at 22 and
// fade at 23. That makes 24 bytes, or 25 with the collision byte and 26 with the supported byte as
// well.
QByteArray hwBytesCommissioning(const DaliHwCommissioning& hw)
{
    QByteArray data;
    data.append(char(hw.shortAddress));
    // High byte first: the shifts 40, 32 and so on down to 0 send the default EAN as A1 B2 C3 D4
    // E5 F6. The cast keeps the low eight bits of each shifted value.
    for (int shift = 40; shift >= 0; shift -= 8)
        data.append(char(hw.ean >> shift));
    for (int shift = 24; shift >= 0; shift -= 8)
        data.append(char(hw.serial >> shift));
    data.append(char(hw.version)).append(char(hw.subVersion)).append(char(hw.type));
    // Filler for offsets 14 to 18, which decodeHardware() expects to leave no trace in the result.
    // It is not zero, so a field read from a wrong offset shows up.
    data.append(QByteArray(5, '\x55'));
    data.append(char(hw.physicalMin)).append(char(hw.minLevel)).append(char(hw.maxLevel));
    data.append(char(hw.sysFailure)).append(char(hw.fade));
    // The supported byte is known by its position, so when it is wanted without a collision value,
    // a 0 for no collision goes in front of it.
    if (hw.collision >= 0 || hw.supported >= 0)
        data.append(char(hw.collision < 0 ? 0 : hw.collision));
    if (hw.supported >= 0)
        data.append(char(hw.supported));
    return data;
}

// Puts 0x3F and the sub code in front of the payload. The lengths in the row names of
// reports_data() count these two bytes, so 0x88 with one payload byte is the 3 byte form.
QByteArray reportCommissioning(quint8 sub, const QByteArray& rest = QByteArray())
{
    QByteArray report(1, char(0x3F));
    report.append(char(sub));
    return report + rest;
}

// Project side of the same identity. Minimum, maximum, failure level and fade are not copied, so a
// project slave made from this matches a report although nobody set those values on it.
MyParamDaliSlave paramOfCommissioning(const DaliHwCommissioning& hw)
{
    MyParamDaliSlave param;
    param.setDaliEAN(hw.ean);
    param.setDaliVersion(hw.version);
    param.setDaliSubVersion(hw.subVersion);
    param.setDaliAddress(hw.shortAddress);
    param.setPhysicalMin(hw.physicalMin);
    param.setDaliType(MyZvEnum::DaliType(hw.type));
    param.setDaliSerial(hw.serial);
    return param;
}

} // namespace

// Each test works on its own module, question and rig. A test that needs outputs calls addOutput()
// first and makeCommissioning() afterwards.
class TstMyXseluCommissioning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lookupsAndNames();
    void hello_data();
    void hello();
    void startFrames_data();
    void startFrames();
    void cancelStopsAtOnce();
    void okStopsAtNextReport();
    void reports_data();
    void reports();
    void foreignModuleReportIgnored();
    void scriptedByDataPrefix();
    void failureEnds_data();
    void failureEnds();
    void decodeHardware_data();
    void decodeHardware();
    void classification_data();
    void classification();
    void applyToModule_data();
    void applyToModule();
    void fakeInterfaceCommissioning();

private:
    QDaliIo* addOutput(int number, const DaliHwCommissioning& hw);
    void makeCommissioning();
    bool runUntilEnded();

    TestTreatComPcRig m_rig;
    std::unique_ptr<QSeluModule> m_module;
    std::unique_ptr<TestUserQuestion> m_question;
    // Holds plain pointers to the module, the rig's manager and the question, so it must be
    // destroyed before them.
    std::unique_ptr<MyXseluCommissioning> m_com;
};

void TstMyXseluCommissioning::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

// QtTest calls this before each test function and again before each data row, so no row sees the
// frames, answers or outputs of the one before.
void TstMyXseluCommissioning::init()
{
    QVERIFY(m_rig.create(false));
    m_module = std::make_unique<QSeluModule>(SeluAdrCommissioning, QVersionNumber(3, 1));
    m_question = std::make_unique<TestUserQuestion>();
    // Matches the major number of the module's 3.1, so a hello leaves the version alone unless a
    // test sets another number.
    m_rig.master->addModule(SeluAdrCommissioning).helloVersion = 3;
}

void TstMyXseluCommissioning::cleanup()
{
    // The order matters: the commissioning uses all the others and goes first. The rig follows
    // before the module, because its manager has been handed the module pointer along with
    // commands.
    m_com.reset();
    m_rig.destroy();
    m_module.reset();
    m_question.reset();
}

// Creates an output in the module with the given number and identity. The number ends up in the
// low bits of the USN, by which the tests find the slave again. An output added after
// makeCommissioning() would not be in the loaded lists.
QDaliIo* TstMyXseluCommissioning::addOutput(int number, const DaliHwCommissioning& hw)
{
    auto* io = static_cast<QDaliIo*>(m_module->createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(number)));
    io->getDaliParamRef() = paramOfCommissioning(hw);
    return io;
}

// Builds the object under test and has it load the module's outputs into its slaves and daliIos
// maps. There is no parent, as m_com owns it.
void TstMyXseluCommissioning::makeCommissioning()
{
    m_com = std::make_unique<MyXseluCommissioning>(m_module.get(), nullptr, m_rig.manager.get(), m_question.get());
    m_com->loadObxIos();
}

// Returns false when the end step is not reached in time. The step alone doesn't tell success from
// failure or abort, so callers also check the status text or the slaves.
bool TstMyXseluCommissioning::runUntilEnded()
{
    return waitForTreatComPc([this] { return m_com->getStep() == MyXseluCommissioning::StepEnded; },
                             WaitCommissioning);
}

// The module address fills the upper 32 bits, 29 (0x1D) the next byte and the output number the
// rest: output 2 gets 0x3F0000211D000002. The casts to quint64 and quint32 come before the shifts
// so that no bits are lost.
static quint64 usnCommissioning(int number)
{
    return (quint64(SeluAdrCommissioning) << 32) | (quint32(29) << 24) | quint32(number);
}

void TstMyXseluCommissioning::lookupsAndNames()
{
    DaliHwCommissioning first;
    first.shortAddress = 5;
    // Same short address and EAN as the first, so the serial is the sole way to tell the two
    // apart.
    DaliHwCommissioning second = first;
    second.serial = 0x1234;
    // Output 4 is created before output 2 on purpose: the lookups must go by USN and not by order
    // of creation.
    addOutput(4, second);
    addOutput(2, first);
    makeCommissioning();
    QCOMPARE(m_com->daliIos.size(), 2);
    QCOMPARE(m_com->slaves.firstKey(), usnCommissioning(2));
    // Lowest USN first, whatever the list order of the module.
    QCOMPARE(m_com->getDaliSlaveUsnFromShortAddress(5), usnCommissioning(2));
    // 0 stands for no match, so it can't be the USN of a real slave.
    QCOMPARE(m_com->getDaliSlaveUsnFromShortAddress(6), quint64(0));
    QCOMPARE(m_com->getDaliSlaveUsnFromEanSerial(first.ean, 0x1234), usnCommissioning(4));
    QCOMPARE(m_com->getExistingSlave(5).getUsn(), usnCommissioning(2));
    // No slave has address 9; the lookup then hands back a record whose mode is still the default.
    QCOMPARE(m_com->getExistingSlave(9).getMode(), MyDaliSlaveData::ModeNone);
    // Both slaves sit at address 5, so both need a removal mark before the strict lookup can fail.
    // With true as second argument, slaves marked ModeWantRemove or ModeToRemove no longer count;
    // with false they still do.
    m_com->slaves[usnCommissioning(2)].setMode(MyDaliSlaveData::ModeWantRemove);
    m_com->slaves[usnCommissioning(4)].setMode(MyDaliSlaveData::ModeToRemove);
    QVERIFY(m_com->hasExistingSlave(5, false));
    QVERIFY(!m_com->hasExistingSlave(5, true));

    QCOMPARE(MyXseluCommissioning::getDeviceTypeStr(0), QStringLiteral("TL"));
    QCOMPARE(MyXseluCommissioning::getDeviceTypeStr(8), QStringLiteral("RGB"));
    // 8 is the last type with a name of its own; from 9 on the general name is used.
    QCOMPARE(MyXseluCommissioning::getDeviceTypeStr(9), QStringLiteral("DALI"));
    QCOMPARE(MyXseluCommissioning::getIconPath(4), QStringLiteral(":/PrgIcons/DaliDt4Ico"));
    QCOMPARE(MyXseluCommissioning::getIconPath(200), QStringLiteral(":/PrgIcons/DaliUnknownIco"));
    QVERIFY(!m_com->isEanValid(0));
    // All 48 bits set is as invalid as zero, and the same holds for a serial with all 32 bits set.
    // The values right beside these limits, 1 and 0xFFFFFFFE, are valid.
    QVERIFY(!m_com->isEanValid(0xFFFFFFFFFFFFull));
    QVERIFY(!m_com->isEanValid(0xAB000000000000ull)); // only the low 48 bits count
    QVERIFY(m_com->isEanValid(1));
    QVERIFY(!m_com->isSerialValid(0));
    QVERIFY(!m_com->isSerialValid(0xFFFFFFFFu));
    QVERIFY(m_com->isSerialValid(0xFFFFFFFEu));
}

// The kind picks what the module does: 0 reports version 7, 1 reports the 3 it already has, 2
// answers in loader mode and 3 doesn't answer at all.
void TstMyXseluCommissioning::hello_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVersionNumber>("expected");
    QTest::addColumn<int>("shown");
    QTest::newRow("byte 3 sets the version") << 0 << QVersionNumber(7) << 1;
    // The answer carries the major number alone, so taking it over would turn 3.1 into 3 and lose
    // the minor part.
    QTest::newRow("same major keeps the version") << 1 << QVersionNumber(3, 1) << 0;
    QTest::newRow("loader sets 0") << 2 << QVersionNumber(0) << 0;
    QTest::newRow("no answer leaves it") << 3 << QVersionNumber(3, 1) << 0;
}

void TstMyXseluCommissioning::hello()
{
    QFETCH(int, kind);
    QFETCH(QVersionNumber, expected);
    QFETCH(int, shown);
    FakeMaster::EmulatedModule* module = m_rig.master->emulatedModule(SeluAdrCommissioning);
    module->helloVersion = kind == 0 ? 7 : 3;
    module->loaderMode = kind == 2;
    // Dropping the request leaves the hello without an answer. The step must still reach
    // StepHelloDone, or the commissioning would hang on a silent module.
    if (kind == 3)
        m_rig.master->setCommandFault(MyFrameDecEnum::COREADLOCALADR, FakeMaster::drop());
    QVERIFY(m_rig.open());
    makeCommissioning();
    // The spy has to be attached before the hello starts, otherwise it could miss the signal.
    QSignalSpy versionShown(m_com.get(), &MyXseluCommissioning::moduleVersionShown);
    m_com->cb_HelloTaskManager(MyTreatComPc::TaskWip);
    QCOMPARE(m_com->getStep(), int(MyXseluCommissioning::StepHelloSent));
    QVERIFY(waitForTreatComPc([this] { return m_com->getStep() == MyXseluCommissioning::StepHelloDone; },
                              WaitCommissioning));
    QCOMPARE(m_module->getVersion(), expected);
    QCOMPARE(versionShown.count(), shown);
    // Disconnected: a later hello answer changes nothing.
    module->helloVersion = 9;
    // Lifts the drop of kind 3, so that the second hello really gets an answer that could do
    // damage.
    m_rig.master->clearFaults();
    MyFrameDec frame;
    m_rig.manager->SendCmdToModule(MyFrameDecEnum::COREADLOCALADR, m_module.get(), QByteArray(),
                                   MyTreatComPc::defaultRetryData(), frame, MyFrameDecEnum::ACK_REQUESTED);
    // Gives the answer time to arrive; without this pause the check below would pass before
    // anything could change.
    runForTreatComPc(100);
    QCOMPARE(m_module->getVersion(), expected);
}

// The third byte carries the reset option and the fourth the visual response; the other bytes are
// the same in all four rows. Reset on with visual off gives 3f 81 01 00 01 01.
void TstMyXseluCommissioning::startFrames_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("visual");
    QTest::addColumn<QByteArray>("golden");
    QTest::newRow("reset off, visual off") << false << false << QByteArray::fromHex("3f8100000101");
    QTest::newRow("reset off, visual on") << false << true << QByteArray::fromHex("3f8100010101");
    QTest::newRow("reset on, visual off") << true << false << QByteArray::fromHex("3f8101000101");
    QTest::newRow("reset on, visual on") << true << true << QByteArray::fromHex("3f8101010101");
}

void TstMyXseluCommissioning::startFrames()
{
    QFETCH(bool, reset);
    QFETCH(bool, visual);
    QFETCH(QByteArray, golden);
    // A bare end report finishes the run as soon as the start frame arrives.
    m_rig.master->emulatedModule(SeluAdrCommissioning)->daliReports = {reportCommissioning(0x88)};
    QVERIFY(m_rig.open());
    makeCommissioning();
    m_com->setResetShortAddresses(reset);
    m_com->setVisualResponse(visual);
    m_com->setResetCheckBoxText(QStringLiteral("Reset Short Addresses"));
    // The answer must be queued before the click, because the question is asked inside the
    // handler. Without the reset option no question comes up, which the count of asked questions
    // confirms below.
    if (reset)
        m_question->addAnswer(MyUserQuestion::Yes);
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QVERIFY(runUntilEnded());
    const FakeMaster::EmulatedModule* module = m_rig.master->emulatedModule(SeluAdrCommissioning);
    // Comparing the whole list also proves that the start frame reached the module exactly once.
    QCOMPARE(module->daliStarts, QList<QByteArray> {golden});
    QCOMPARE(m_com->getStatusText(), QStringLiteral("DALI commissioning done."));
    QVERIFY(m_com->getStatusStyle().isEmpty());
    QCOMPARE(m_question->asked.size(), reset ? 1 : 0);
    if (reset) {
        const MyUserQuestion::Question& asked = m_question->asked.first();
        QVERIFY(asked.richText);
        // The preset button is No, so confirming without reading doesn't reassign any addresses.
        QCOMPARE(asked.defaultButton, MyUserQuestion::No);
        QVERIFY(asked.text.startsWith(QStringLiteral("The option 'Reset Short Addresses' is enabled. This means that "
                                                     "<b>a new randomly assigned Short Address")));
        QVERIFY(!asked.text.contains(QLatin1Char('%')) || asked.text.contains(QStringLiteral("90%")));
        // A No starts nothing.
        m_question->addAnswer(MyUserQuestion::No);
        QVERIFY(!m_com->on_pushButtonComDali_clicked());
        // A start frame sent in spite of the No would have time to arrive before the count is
        // checked.
        runForTreatComPc(50);
        QCOMPARE(module->daliStarts.size(), 1);
    }
}

void TstMyXseluCommissioning::cancelStopsAtOnce()
{
    // The module stays silent: the start frame's retries would run on.
    m_rig.master->setCommandFault(MyFrameDecEnum::COSETDATA, FakeMaster::drop());
    QVERIFY(m_rig.open());
    DaliHwCommissioning hw;
    addOutput(0, hw);
    makeCommissioning();
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QCOMPARE(m_com->getStep(), int(MyXseluCommissioning::StepRunning));
    QVERIFY(m_com->isCommissioningShown());
    // The start marks each project slave as ModeWantAway until a report proves that it is there.
    QCOMPARE(m_com->slaves.first().getMode(), MyDaliSlaveData::ModeWantAway);
    // Waits until the start frame is on its way, so that the cancel hits a run which is waiting
    // for its answer.
    QVERIFY(waitForTreatComPc([this] { return !m_rig.master->receivedFrames().isEmpty(); }, WaitCommissioning));
    // From here on the module would record a repeated start, so a retry that survives the cancel
    // can't go unnoticed.
    m_rig.master->clearFaults();
    m_com->cb_buttonCancelCom();
    QCOMPARE(m_com->getStep(), int(MyXseluCommissioning::StepEnded));
    QCOMPARE(m_com->getStatusText(), QStringLiteral("DALI commissioning aborted"));
    QCOMPARE(m_com->getStatusStyle(), QStringLiteral("color: red"));
    QVERIFY(!m_com->isCommissioningShown());
    // Not reported yet: away, so the list view opens.
    QCOMPARE(m_com->slaves.first().getMode(), MyDaliSlaveData::ModeAway);
    runForTreatComPc(700); // longer than the shortened retries
    const FakeMaster::EmulatedModule* module = m_rig.master->emulatedModule(SeluAdrCommissioning);
    QCOMPARE(module->daliStarts.size(), 0); // the dropped one was never recorded
    QCOMPARE(module->daliStops, 1);
    // receivedFrames() also holds the dropped frame, unlike daliStarts. Exactly one start frame in
    // it means that no retry followed the cancel.
    int starts = 0;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        if (frame.command == MyFrameDecEnum::COSETDATA && frame.data.startsWith(QByteArray::fromHex("3f81")))
            ++starts;
        if (frame.command == MyFrameDecEnum::COSETDATA && frame.data == QByteArray::fromHex("3f82"))
            QVERIFY(frame.ackRequested);
    }
    QCOMPARE(starts, 1);
}

// The softer way to stop: requestCancel() just notes the wish, and the run goes on until the
// module's next report. That report is still evaluated before the stop command goes out.
void TstMyXseluCommissioning::okStopsAtNextReport()
{
    m_rig.master->emulatedModule(SeluAdrCommissioning)->daliReports = {reportCommissioning(0x82, "\x01")};
    QVERIFY(m_rig.open());
    makeCommissioning();
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    // The blue status shows that the 0x82 report has been handled. Cancelling earlier could let
    // that report act as the next one and end the run too soon.
    QVERIFY(waitForTreatComPc([this] { return m_com->getStatusStyle() == QStringLiteral("color: blue"); },
                              WaitCommissioning));
    m_com->requestCancel();
    // Time for a stop command that must not come: the stop count stays 0 and the step stays at
    // StepRunning.
    runForTreatComPc(50);
    const FakeMaster::EmulatedModule* module = m_rig.master->emulatedModule(SeluAdrCommissioning);
    QCOMPARE(module->daliStops, 0);
    QCOMPARE(m_com->getStep(), int(MyXseluCommissioning::StepRunning));
    FakeMasterFrame start;
    // Keeps the last COSETDATA frame, from which moduleReplyTo() builds a reply that belongs to
    // this run.
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        if (frame.command == MyFrameDecEnum::COSETDATA)
            start = frame;
    }
    DaliHwCommissioning hw;
    hw.shortAddress = 8;
    m_rig.master->sendFrameToAll(FakeMaster::moduleReplyTo(start, MyFrameDecEnum::CODATA,
                                                           reportCommissioning(0x86, hwBytesCommissioning(hw))));
    QVERIFY(runUntilEnded());
    QVERIFY(waitForTreatComPc([module] { return module->daliStops == 1; }, WaitCommissioning));
    QCOMPARE(m_com->getStatusText(), QStringLiteral("DALI commissioning aborted"));
    // The slave in the report that triggered the stop is not lost.
    QVERIFY(m_com->scannedSlaves.contains(8));
}

// Each row lists the reports of one run and the outcome. The number of slaves in the status text
// comes from the end report and not from the list of scanned slaves, as the row with 02 00 00
// shows: it says 2 although none was reported.
void TstMyXseluCommissioning::reports_data()
{
    QTest::addColumn<QList<QByteArray>>("reports");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("scanned");

    DaliHwCommissioning hw;
    hw.shortAddress = 3;
    const QByteArray slave = reportCommissioning(0x86, hwBytesCommissioning(hw));
    // The short 0x82 ends the run, so the slave report behind it must no longer be read. The null
    // text tells reports() to skip the status check.
    QTest::newRow("0x82 with 2 bytes ends") << QList<QByteArray> {reportCommissioning(0x82), slave}
                                             << QString() << QString() << 0 << 0;
    QTest::newRow("0x88 with 2 bytes") << QList<QByteArray> {reportCommissioning(0x82, "\x01"), slave,
                                                            reportCommissioning(0x88)}
                                        << QStringLiteral("DALI commissioning done.") << QString() << 0 << 1;
    QTest::newRow("0x88 with 3 bytes") << QList<QByteArray> {slave, reportCommissioning(0x88, "\x01")}
                                        << QStringLiteral("DALI commissioning done. 1 slave found.")
                                        << QStringLiteral("color: green") << 0 << 1;
    QTest::newRow("0x88 with 5 bytes, bus fine")
        << QList<QByteArray> {reportCommissioning(0x88, QByteArray::fromHex("020000"))}
        << QStringLiteral("DALI commissioning done. 2 slave found.") << QStringLiteral("color: green") << 0 << 0;
    // The payload 01 00 01 puts the 1 at byte 4 of the whole report, which means a bus error. It
    // wins over the slave count, and the 0x87 report before it neither ends the run nor adds a
    // slave.
    QTest::newRow("0x88 with byte 4 = 1")
        << QList<QByteArray> {slave, reportCommissioning(0x87, QByteArray(16, '\0')),
                              reportCommissioning(0x88, QByteArray::fromHex("010001"))}
        << QStringLiteral("Error on the DALI bus. Is the DALI Power Supply (e.g. XVOLTRA) connected to the DALI bus ?")
        << QStringLiteral("color: red") << 1 << 1;
}

void TstMyXseluCommissioning::reports()
{
    QFETCH(QList<QByteArray>, reports);
    QFETCH(QString, text);
    QFETCH(QString, style);
    QFETCH(int, boxes);
    QFETCH(int, scanned);
    m_rig.master->emulatedModule(SeluAdrCommissioning)->daliReports = reports;
    QVERIFY(m_rig.open());
    makeCommissioning();
    // Attached before the click, since the refill signal comes while the run is ending.
    QSignalSpy refill(m_com.get(), &MyXseluCommissioning::tableRefillWanted);
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QVERIFY(runUntilEnded());
    // isNull() and not isEmpty(), so that a row could still demand an empty text.
    if (!text.isNull()) {
        QCOMPARE(m_com->getStatusText(), text);
        QCOMPARE(m_com->getStatusStyle(), style);
    }
    QCOMPARE(m_question->asked.size(), boxes);
    if (boxes > 0) {
        QCOMPARE(m_question->asked.first().title, QStringLiteral("Error on the DALI bus."));
        QCOMPARE(m_question->asked.first().text,
                 QStringLiteral("Is the DALI Power Supply (e.g. XVOLTRA) connected to the DALI bus ?"));
    }
    QCOMPARE(m_com->scannedSlaves.size(), scanned);
    // No project slave: every slave read becomes to-add and the table comes back.
    QCOMPARE(refill.count(), 1);
    QVERIFY(m_com->isTableEnabled());
    for (const MyDaliSlaveData& slave : qAsConst(m_com->scannedSlaves))
        QCOMPARE(slave.getMode(), MyDaliSlaveData::ModeToAdd);
}

void TstMyXseluCommissioning::foreignModuleReportIgnored()
{
    // The 0x82 report leaves the run open, so the test can send the following reports itself.
    m_rig.master->emulatedModule(SeluAdrCommissioning)->daliReports = {reportCommissioning(0x82, QByteArray(1, '\0'))};
    QVERIFY(m_rig.open());
    DaliHwCommissioning known;
    known.shortAddress = 4;
    addOutput(0, known);
    makeCommissioning();
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QVERIFY(waitForTreatComPc([this] { return m_com->getStatusStyle() == QStringLiteral("color: blue"); },
                              WaitCommissioning));
    // The start frame serves as template for both senders, so the foreign frames differ from the
    // genuine ones in nothing but the sender address.
    FakeMasterFrame start;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        if (frame.command == MyFrameDecEnum::COSETDATA)
            start = frame;
    }
    FakeMasterFrame foreign = FakeMaster::moduleReplyTo(start, MyFrameDecEnum::CODATA,
                                                        reportCommissioning(0x86, hwBytesCommissioning(known)));
    // The content would be valid and would even match the project slave; the sender is the only
    // reason to reject it.
    foreign.txAddr = OtherSeluAdrCommissioning;
    m_rig.master->sendFrameToAll(foreign);
    foreign.data = reportCommissioning(0x88);
    m_rig.master->sendFrameToAll(foreign);
    // Had either frame been accepted, the run would have ended or the slave would be listed by
    // now.
    runForTreatComPc(150);
    QCOMPARE(m_com->getStep(), int(MyXseluCommissioning::StepRunning));
    QVERIFY(m_com->scannedSlaves.isEmpty());
    QCOMPARE(m_com->slaves.first().getMode(), MyDaliSlaveData::ModeWantAway);
    // The same two reports from the right module finish the run, which proves that the content was
    // not what held them back.
    FakeMasterFrame own = FakeMaster::moduleReplyTo(start, MyFrameDecEnum::CODATA,
                                                    reportCommissioning(0x86, hwBytesCommissioning(known)));
    m_rig.master->sendFrameToAll(own);
    own.data = reportCommissioning(0x88);
    m_rig.master->sendFrameToAll(own);
    QVERIFY(runUntilEnded());
    QCOMPARE(m_com->slaves.first().getMode(), MyDaliSlaveData::ModePresent);
}

// A reply scripted for the start frame's leading bytes wins over the emulated
// module, and the longest matching prefix over a shorter one.
void TstMyXseluCommissioning::scriptedByDataPrefix()
{
    m_rig.master->emulatedModule(SeluAdrCommissioning)->daliReports = {reportCommissioning(0x88)};
    QVERIFY(m_rig.open());
    makeCommissioning();
    // The scripted replies must be in place before the start frame exists, so the request they
    // answer is put together by hand.
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = 2;
    request.rxType = 3;
    request.rxAddr = SeluAdrCommissioning;
    // Captures the request by reference, so the sender fields filled in after the hello are part
    // of the replies built later.
    const auto reportItem = [&request](const QByteArray& data) {
        return FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA, data).toWire();
    };
    // The program's own type is learnt from the first frame it sends.
    m_com->cb_HelloTaskManager(MyTreatComPc::TaskWip);
    QVERIFY(waitForTreatComPc([this] { return m_com->getStep() == MyXseluCommissioning::StepHelloDone; },
                              WaitCommissioning));
    request.txType = m_rig.master->receivedFrames().first().txType;
    request.txAddr = m_rig.master->receivedFrames().first().txAddr;
    // Both scripts fit a start frame, which begins with 3f 81. The slave counts 5 and 7 in the end
    // reports reveal which one replied; the emulated module's own report would give no count at
    // all.
    m_rig.master->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray(1, char(0x3F)),
                               {reportItem(reportCommissioning(0x88, "\x05"))});
    m_rig.master->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("3f81"),
                               {reportItem(reportCommissioning(0x88, "\x07"))});
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QVERIFY(runUntilEnded());
    QCOMPARE(m_com->getStatusText(), QStringLiteral("DALI commissioning done. 7 slave found."));
    // A frame answered by a script never reaches the emulated module, so no start is recorded
    // there.
    QVERIFY(m_rig.master->emulatedModule(SeluAdrCommissioning)->daliStarts.isEmpty());
    // With the longer prefix gone, the same start frame falls back to the one byte script and the
    // count becomes 5.
    m_rig.master->clearScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("3f81"));
    m_com->setComButtonEnabled(true);
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QVERIFY(runUntilEnded());
    QCOMPARE(m_com->getStatusText(), QStringLiteral("DALI commissioning done. 5 slave found."));
}

// The two ways to fail have different texts: without a connection the frame can't be sent at all,
// with one it is sent and repeated until the retries run out.
void TstMyXseluCommissioning::failureEnds_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("text");
    QTest::newRow("start frame not sent") << false << QStringLiteral("The DALI commissioning can't be start!");
    QTest::newRow("no answer after the retries")
        << true << QStringLiteral("The DALI commissioning failed: the module did not answer.");
}

void TstMyXseluCommissioning::failureEnds()
{
    QFETCH(bool, connected);
    QFETCH(QString, text);
    m_rig.master->setCommandFault(MyFrameDecEnum::COSETDATA, FakeMaster::drop());
    // Leaving the rig closed is what makes sending fail in the first row; the dropped frames
    // matter for the second row alone.
    if (connected)
        QVERIFY(m_rig.open());
    DaliHwCommissioning hw;
    addOutput(0, hw);
    makeCommissioning();
    QSignalSpy listView(m_com.get(), &MyXseluCommissioning::listViewWanted);
    QSignalSpy refill(m_com.get(), &MyXseluCommissioning::tableRefillWanted);
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QVERIFY(runUntilEnded());
    QCOMPARE(m_com->getStatusText(), text);
    QCOMPARE(m_com->getStatusStyle(), QStringLiteral("color: red"));
    QVERIFY(!m_com->isCommissioningShown());
    QVERIFY(m_com->isTableEnabled());
    QVERIFY(m_com->isComButtonEnabled());
    // Unlike a cancel, a failed start doesn't turn the unreported slaves into ModeAway, so there
    // is nothing to show in the list view. The table is refilled and usable again.
    QCOMPARE(listView.count(), 0);
    QCOMPARE(refill.count(), 1);
    // Nothing classified: the project slave keeps its mark.
    QCOMPARE(m_com->slaves.first().getMode(), MyDaliSlaveData::ModePresent);
}

// The name is built from the type's name, the serial as eight upper case hex digits and the device
// type. A serial of 0 is left out, which gives LED (DT6). Without the optional bytes a slave
// counts as supported and free of collision.
void TstMyXseluCommissioning::decodeHardware_data()
{
    QTest::addColumn<int>("collision");
    QTest::addColumn<int>("supported");
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("24 bytes: no collision, supported")
        << -1 << -1 << quint32(0x00C0FFEE) << int(MyDaliSlaveData::ModeNew) << QStringLiteral("LED #0x00C0FFEE (DT6)")
        << 6;
    QTest::newRow("serial 0 name") << 0 << 1 << quint32(0) << int(MyDaliSlaveData::ModeNew)
                                   << QStringLiteral("LED (DT6)") << 6;
    QTest::newRow("collision") << 1 << 1 << quint32(0xABCDEF01) << int(MyDaliSlaveData::ModeCollision)
                               << QStringLiteral("LED #0xABCDEF01 (DT6)") << 6;
    QTest::newRow("unsupported") << 0 << 0 << quint32(1) << int(MyDaliSlaveData::ModeUnsupported)
                                 << QStringLiteral("LED #0x00000001 (DT6)") << 6;
    // The program knows DT0 to DT8: a slave of another type is never added.
    QTest::newRow("device type 9: not handled") << -1 << -1 << quint32(0x00C0FFEE)
                                                << int(MyDaliSlaveData::ModeUnsupported)
                                                << QStringLiteral("DALI #0x00C0FFEE (DT9)") << 9;
}

void TstMyXseluCommissioning::decodeHardware()
{
    QFETCH(int, collision);
    QFETCH(int, supported);
    QFETCH(quint32, serial);
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(int, type);
    // Decoding needs no connection and no project outputs, so the rig is not opened.
    makeCommissioning();
    DaliHwCommissioning hw;
    hw.type = quint8(type);
    hw.shortAddress = 17;
    hw.ean = 0xFEDCBA987654ull; // every one of the 48 bits counts
    hw.serial = serial;
    hw.collision = collision;
    hw.supported = supported;
    hw.physicalMin = 60;
    // Below the physical minimum of 60 on purpose: decoding keeps the level as reported. Only when
    // the slave becomes an output does applyToModule() expect other limits.
    hw.minLevel = 50;
    hw.maxLevel = 240;
    QVERIFY(m_com->decodeHWinfo(hwBytesCommissioning(hw)));
    QVERIFY(m_com->scannedSlaves.contains(17));
    const MyDaliSlaveData slave = m_com->scannedSlaves.value(17);
    QCOMPARE(int(slave.getMode()), mode);
    QCOMPARE(slave.getIoName(), name);
    // A scanned slave has no USN yet, as it belongs to no output of the module.
    QCOMPARE(slave.getUsn(), quint64(0));
    const MyParamDaliSlave& param = slave.getParam();
    // Every reported value is set here by hand, so the comparison fails if the decoder mixes up
    // two fields or leaves one out.
    MyParamDaliSlave expected;
    expected.setDaliEAN(hw.ean);
    expected.setDaliVersion(2);
    expected.setDaliSubVersion(1);
    expected.setDaliAddress(17);
    expected.setPhysicalMin(60);
    expected.setDaliType(MyZvEnum::DaliType(type));
    expected.setMaxValue(240);
    expected.setMinValue(50);
    expected.setSysFailure(200);
    expected.setDaliFadeRate(0x70);
    expected.setDaliFadeTime(0x03);
    expected.setDaliSerial(serial);
    QVERIFY(param == expected);
    QCOMPARE(param.getDaliEAN(), quint64(0xFEDCBA987654ull));
    QCOMPARE(param.getDaliFadeRate(), quint8(0x70));
    QCOMPARE(param.getDaliFadeTime(), quint8(0x03));
    QCOMPARE(param.getMaxValue(), quint8(240));
    // A collision is recorded in the mode and also in this list of addresses; a 0 or a missing
    // byte adds nothing.
    QCOMPARE(m_com->collisionAddresses, collision > 0 ? QList<quint8> {17} : QList<quint8> {});
    // Too short: dropped.
    QVERIFY(!m_com->decodeHWinfo(hwBytesCommissioning(hw).left(23)));
}

// Without reset the slaves are matched by short address, with reset by EAN and serial, since the
// addresses are then handed out anew. A match marks the project slave present and takes the slave
// off the scanned list. A project slave left without a match becomes away, and that calls for the
// list view.
void TstMyXseluCommissioning::classification_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("projectMode");
    QTest::addColumn<int>("scannedMode");
    QTest::addColumn<quint8>("projectShortAddress");
    QTest::addColumn<bool>("listView");
    // change: 0 identical, 1 other serial, 2 collision, 3 unsupported, 4 nothing reported,
    // 5 identical identity at a new short address, 6 serial 0 (invalid identity)
    const int none = -1;
    QTest::newRow("by short address, identical") << false << 0 << int(MyDaliSlaveData::ModePresent) << none
                                                 << quint8(9) << false;
    QTest::newRow("by short address, differing") << false << 1 << int(MyDaliSlaveData::ModeAway)
                                                 << int(MyDaliSlaveData::ModeNew) << quint8(9) << true;
    QTest::newRow("collision") << false << 2 << int(MyDaliSlaveData::ModeAway) << int(MyDaliSlaveData::ModeCollision)
                               << quint8(9) << true;
    QTest::newRow("unsupported") << false << 3 << int(MyDaliSlaveData::ModeAway)
                                 << int(MyDaliSlaveData::ModeUnsupported) << quint8(9) << true;
    QTest::newRow("not reported") << false << 4 << int(MyDaliSlaveData::ModeAway) << none << quint8(9) << true;
    // The project slave moves from address 9 to 21, because the match by identity takes over the
    // newly assigned address.
    QTest::newRow("by EAN and serial, new short address")
        << true << 5 << int(MyDaliSlaveData::ModePresent) << none << quint8(21) << false;
    QTest::newRow("by EAN and serial, differing")
        << true << 1 << int(MyDaliSlaveData::ModeAway) << int(MyDaliSlaveData::ModeNew) << quint8(9) << true;
    // The report is identical to the project slave, yet serial 0 identifies nothing, so the two
    // must not be paired.
    QTest::newRow("invalid identity never matches")
        << true << 6 << int(MyDaliSlaveData::ModeAway) << int(MyDaliSlaveData::ModeNew) << quint8(9) << true;
}

void TstMyXseluCommissioning::classification()
{
    QFETCH(bool, reset);
    QFETCH(int, change);
    QFETCH(int, projectMode);
    QFETCH(int, scannedMode);
    QFETCH(quint8, projectShortAddress);
    QFETCH(bool, listView);
    DaliHwCommissioning known;
    known.shortAddress = 9;
    if (change == 6)
        known.serial = 0;
    addOutput(1, known);
    DaliHwCommissioning read = known;
    if (change == 1)
        read.serial = 0x0BADF00D;
    if (change == 2)
        read.collision = 1;
    if (change == 3) {
        // The unsupported slave answers at address 30, so nothing is reported for the project
        // slave at 9 and it becomes away.
        read.shortAddress = 30;
        read.supported = 0;
    }
    if (change == 5)
        read.shortAddress = 21;
    // A second, unknown slave is read every time.
    DaliHwCommissioning unknown;
    // Has the same EAN as the known slave and differs in the serial, so a match by EAN alone would
    // pair it wrongly.
    unknown.shortAddress = 40;
    unknown.serial = 0x77;
    QList<QByteArray> reports {reportCommissioning(0x82, "\x02")};
    // Leaving the report out is the whole of case 4: the project slave stays without an answer.
    if (change != 4)
        reports << reportCommissioning(0x86, hwBytesCommissioning(read));
    reports << reportCommissioning(0x86, hwBytesCommissioning(unknown)) << reportCommissioning(0x88, "\x02");
    m_rig.master->emulatedModule(SeluAdrCommissioning)->daliReports = reports;
    QVERIFY(m_rig.open());
    makeCommissioning();
    m_com->setResetShortAddresses(reset);
    // Used just by the rows with reset on; in the others no question is asked and the answer stays
    // in the queue.
    m_question->addAnswer(MyUserQuestion::Yes);
    QSignalSpy listViewSpy(m_com.get(), &MyXseluCommissioning::listViewWanted);
    QSignalSpy collisionSpy(m_com.get(), &MyXseluCommissioning::collisionsReported);
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QVERIFY(runUntilEnded());
    const MyDaliSlaveData project = m_com->slaves.value(usnCommissioning(1));
    QCOMPARE(int(project.getMode()), projectMode);
    // Changes in the row with the new address alone; a slave that was not matched keeps the
    // address it had.
    QCOMPARE(project.getParam().getDaliAddress(), projectShortAddress);
    QCOMPARE(listViewSpy.count(), listView ? 1 : 0);
    QCOMPARE(collisionSpy.count(), change == 2 ? 1 : 0);
    if (change == 2)
        QVERIFY(collisionSpy.first().first().toString().startsWith(
            QStringLiteral("<font color='red' size=+1><center><b>Collisions detected!</b></center></font><br>")));
    const quint8 readAddress = read.shortAddress;
    // A negative mode in the table means that the slave must not be left in the scanned list,
    // either because it was matched or because it was never reported.
    if (scannedMode < 0) {
        QVERIFY(!m_com->scannedSlaves.contains(readAddress));
    } else {
        QVERIFY(m_com->scannedSlaves.contains(readAddress));
        // Without the list view every slave read becomes to-add.
        const int expected = listView ? scannedMode : int(MyDaliSlaveData::ModeToAdd);
        QCOMPARE(int(m_com->scannedSlaves.value(readAddress).getMode()), expected);
    }
    // The unknown slave is there in every row and so covers both outcomes: it stays ModeNew while
    // the user has to decide in the list view, and becomes ModeToAdd when there is nothing to
    // decide.
    QCOMPARE(m_com->scannedSlaves.value(40).getMode(),
             listView ? MyDaliSlaveData::ModeNew : MyDaliSlaveData::ModeToAdd);
}

// The module starts with the outputs 0, 1 and 3. Two new slaves take the free numbers 2 and 4. If
// output 0 is removed in the same step, they take 0 and 2 instead, which works only when removal
// comes before adding.
void TstMyXseluCommissioning::applyToModule_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("new outputs fill the gaps") << 0 << QList<int> {0, 1, 2, 3, 4};
    QTest::newRow("a deleted output frees its number first") << 1 << QList<int> {0, 1, 2, 3};
    QTest::newRow("pending marks change nothing") << 2 << QList<int> {0, 1, 3};
}

void TstMyXseluCommissioning::applyToModule()
{
    QFETCH(int, scenario);
    QFETCH(QList<int>, numbers);
    DaliHwCommissioning hw;
    QDaliIo* zero = addOutput(0, hw);
    hw.shortAddress = 1;
    QDaliIo* one = addOutput(1, hw);
    hw.shortAddress = 3;
    QDaliIo* three = addOutput(3, hw);
    // Set before the commissioning loads the outputs, so that it finds output 3 as away.
    three->setIoIsAway(true);
    makeCommissioning();
    // A copy and not a reference, so it still holds the old values when they are compared after
    // applying.
    const MyParamDaliSlave oneBefore = one->getDaliParamConst();

    if (scenario == 0 || scenario == 1) {
        DaliHwCommissioning added;
        added.shortAddress = 50;
        // The reported limits 90 and 100 must not reach the new output. It is expected to get the
        // physical minimum 80 and the maximum 254.
        added.physicalMin = 80;
        added.maxLevel = 100;
        added.minLevel = 90;
        for (quint8 address : {quint8(50), quint8(60)}) {
            added.shortAddress = address;
            QVERIFY(m_com->decodeHWinfo(hwBytesCommissioning(added)));
            // One slave is already set to be added and the other merely wanted; both become
            // outputs.
            m_com->scannedSlaves[address].setMode(address == 50 ? MyDaliSlaveData::ModeToAdd
                                                                : MyDaliSlaveData::ModeWantAdd);
        }
    }
    if (scenario == 1)
        m_com->slaves[usnCommissioning(0)].setMode(MyDaliSlaveData::ModeToRemove);
    if (scenario == 2) {
        // ModeWantAway and ModeWantPresent are undecided marks. Applying skips such slaves
        // completely, including the changed address 33, and returns false because nothing was
        // changed.
        m_com->slaves[usnCommissioning(1)].setMode(MyDaliSlaveData::ModeWantAway);
        m_com->slaves[usnCommissioning(3)].setMode(MyDaliSlaveData::ModeWantPresent);
        MyParamDaliSlave changed = m_com->slaves[usnCommissioning(1)].getParam();
        changed.setDaliAddress(33);
        m_com->slaves[usnCommissioning(1)].setParam(changed);
        QVERIFY(!m_com->applyNewCfgToModule());
        QVERIFY(one->getDaliParamConst() == oneBefore);
        QVERIFY(three->isAway());
    } else {
        // The away output comes back; the present one gets new parameters.
        m_com->slaves[usnCommissioning(3)].setMode(MyDaliSlaveData::ModePresent);
        MyParamDaliSlave changed = m_com->slaves[usnCommissioning(1)].getParam();
        changed.setDaliAddress(33);
        m_com->slaves[usnCommissioning(1)].setParam(changed);
        QVERIFY(m_com->applyNewCfgToModule());
        QCOMPARE(one->getDaliParamConst().getDaliAddress(), quint8(33));
        QVERIFY(!three->isAway());
    }
    Q_UNUSED(zero)
    QList<int> got;
    for (QBaseIo* io : m_module->getDynamicIosConst().value(QBaseIoDefs::TypeDaliIo))
        got << io->getIoNum();
    // Only the set of numbers matters here, not the order in which the module lists its outputs.
    std::sort(got.begin(), got.end());
    QCOMPARE(got, numbers);
    // The commissioning's own map has to follow the module, or its later lookups would miss new
    // outputs or find deleted ones.
    QCOMPARE(m_com->daliIos.size(), numbers.size());
    if (scenario == 0) {
        // Short address 50 was added first and took number 2.
        auto* first = static_cast<QDaliIo*>(m_com->daliIos.value(usnCommissioning(2)));
        QVERIFY(first != nullptr);
        QCOMPARE(first->getDaliParamConst().getDaliAddress(), quint8(50));
        QCOMPARE(first->getDaliParamConst().getMaxValue(), quint8(254));
        QCOMPARE(first->getDaliParamConst().getMinValue(), quint8(80));
        QCOMPARE(first->getIoName(), QStringLiteral("LED #0x00C0FFEE (DT6)"));
        QCOMPARE(m_com->daliIos.value(usnCommissioning(4))->getDaliParamConst().getDaliAddress(), quint8(60));
    }
    // The count wraps within the low 24 bits: FFFFFF goes to 000000 without a carry into the 1D
    // byte, which would turn the USN into one of another kind.
    QCOMPARE(MyXseluCommissioning::incrementUsn(0x123456781DFFFFFFull), quint64(0x123456781D000000ull));
}

// The reports of a fake DALI interface's commissioning that finds one LED
// slave are in the layout the decoder reads: a
// slave the module lacks, offered for adding.
void TstMyXseluCommissioning::fakeInterfaceCommissioning()
{
    m_rig.master->emulatedModule(SeluAdrCommissioning)->daliReports = FakeMaster::oneLedSlaveCommissioning();
    QVERIFY(m_rig.open());
    makeCommissioning();
    QVERIFY(m_com->on_pushButtonComDali_clicked());
    QVERIFY(runUntilEnded());
    QCOMPARE(m_rig.master->emulatedModule(SeluAdrCommissioning)->daliStarts.size(), 1);
    QCOMPARE(m_com->getStatusText(), QStringLiteral("DALI commissioning done. 1 slave found."));
    QVERIFY(m_question->asked.isEmpty());
    // No output was added to the module, so the slave at address 9 can't match anything and stays
    // in the scanned list.
    QVERIFY(m_com->scannedSlaves.contains(9));
    const MyDaliSlaveData& slave = m_com->scannedSlaves.value(9);
    QCOMPARE(int(slave.getMode()), int(MyDaliSlaveData::ModeToAdd));
    QCOMPARE(int(slave.getParam().getDaliType()), 6);
    // Four different bytes, so a wrong byte order in the decoder would be noticed.
    QCOMPARE(slave.getParam().getDaliSerial(), quint32(0x0a0b0c0d));
    QCOMPARE(int(slave.getParam().getMaxValue()), 254);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end, after the class is known.
AMBERVAULT_TEST_GUILESS(TstMyXseluCommissioning)
#include "tst_myxselucommissioning.moc"

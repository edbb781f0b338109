#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"
#include "core/com/mytrielecmeterexchange.h"
#include "core/foundation/mydatetime.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QSignalSpy>
#include <memory>
#include <QVersionNumber>
#include <QtEndian>

namespace TriElecExchangeTest {

constexpr quint32 TriElecAdr = 0x2F000051;
constexpr quint32 MonElecAdr = 0x2E000052;

QByteArray triBe16(int value)
{
    uchar bytes[2];
    qToBigEndian(quint16(value), bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 2);
}

QByteArray triBe64(quint64 value)
{
    uchar bytes[8];
    qToBigEndian(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 8);
}

// The instantaneous record: two bytes, then voltage, current and angle per phase.
QByteArray instaRecord(const QList<int>& fields)
{
    QByteArray record(2, '\0');
    for (int field : fields)
        record += triBe16(field);
    return record;
}

QByteArray absoRecord(quint8 mode, quint8 year, quint8 month, quint8 day, quint64 a, quint64 b, quint64 c)
{
    QByteArray record;
    record.append(char(mode)).append(char(year)).append(char(month)).append(char(day));
    record += triBe64(a) + QByteArray(8 + 3, '\0') + triBe64(b) + QByteArray(8 + 3, '\0') + triBe64(c)
        + QByteArray(8, '\0');
    return record;
}

// The single-phase counter record: the date, then the counter and eight unused bytes.
QByteArray monoRecord(quint8 year, quint8 month, quint8 day, quint64 wattSeconds)
{
    QByteArray record;
    record.append(char(year)).append(char(month)).append(char(day));
    return record + triBe64(wattSeconds) + QByteArray(8, '\0');
}

MyFrameDec monoFrame(MyFrameDecEnum::HDR_Command command, const QByteArray& data)
{
    MyFrameDec frame;
    frame.setCommand(command, data);
    return frame;
}

} // namespace TriElecExchangeTest

using namespace TriElecExchangeTest;

class TestMyTriElecMeterExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wiringModes_data();
    void wiringModes();
    void instantaneousValues();
    void counters_data();
    void counters();
    void resetRecordCountsItsSequence();
    void readSequenceThroughAMaster();
    void wrongSubCommandEndsAsTimeout();
    void singlePhaseSequences_data();
    void singlePhaseSequences();
    void singlePhaseResetRecord();
    void singlePhaseCounterRecords_data();
    void singlePhaseCounterRecords();
    void singlePhaseReplies_data();
    void singlePhaseReplies();
    void taskErrorLines_data();
    void taskErrorLines();
    void confirmReset_data();
    void confirmReset();
    void fakeMeterAnswersReadAndReset_data();
    void fakeMeterAnswersReadAndReset();

private:
    QStringList sentTo(quint32 address) const;
    QList<FakeMasterFrame> framesToMeter() const;
    FakeMasterFrame requestToMeter() const;

    TestTreatComPcRig m_rig;
    QTriElecModule* m_module = nullptr;
    QMonElecModule* m_monModule = nullptr;
};

void TestMyTriElecMeterExchange::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TestMyTriElecMeterExchange::init()
{
    QVERIFY(m_rig.create(true));
    m_module = new QTriElecModule(TriElecAdr, QVersionNumber(3));
    m_rig.project->addModule(m_module);
    m_monModule = new QMonElecModule(MonElecAdr, QVersionNumber(1));
    m_rig.project->addModule(m_monModule);
}

void TestMyTriElecMeterExchange::cleanup()
{
    MyDateTime::clearFixed();
    m_rig.destroy();
    m_module = nullptr;
    m_monModule = nullptr;
}

// Command and data of each frame sent to a module, "52:" or "29:2e07".
QStringList TestMyTriElecMeterExchange::sentTo(quint32 address) const
{
    QStringList sent;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        if (frame.rxAddr == address)
            sent.append(QString::number(frame.command) + ":" + QString::fromLatin1(frame.data.toHex()));
    }
    return sent;
}

QList<FakeMasterFrame> TestMyTriElecMeterExchange::framesToMeter() const
{
    QList<FakeMasterFrame> frames;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        if (frame.rxAddr == TriElecAdr)
            frames.append(frame);
    }
    return frames;
}

FakeMasterFrame TestMyTriElecMeterExchange::requestToMeter() const
{
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.rxType = 3;
    request.rxAddr = TriElecAdr;
    request.txType = quint8(m_rig.manager->getPcComType());
    return request;
}

void TestMyTriElecMeterExchange::wiringModes_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<int>("mode");
    for (int config : {0, 1, 2, 3})
        QTest::addRow("configuration %d", config) << config << 0;
    QTest::newRow("1x single-phase") << 4 << 1;
    QTest::newRow("2x single-phase") << 8 << 2;
    QTest::newRow("3x single-phase") << 12 << 3;
}

void TestMyTriElecMeterExchange::wiringModes()
{
    QFETCH(int, config);
    QFETCH(int, mode);
    QCOMPARE(int(MyTriElecMeterExchange::wiringMode(QTriElecModule::EnumWiringConfig(config))), mode);
}

// Each phase's power uses its own voltage: phase B at 240 V and 1 A is 240 W.
void TestMyTriElecMeterExchange::instantaneousValues()
{
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_module);
    exchange.triElecDecodeInsta(instaRecord({230, 500, 300, 240, 100, 0, 235, 250, -600}));
    QCOMPARE(exchange.phase(0).voltage, 230.0);
    QCOMPARE(exchange.phase(0).current, 5.0);
    QCOMPARE(exchange.phase(0).angle, 30.0);
    QCOMPARE(QString::number(exchange.phase(0).power, 'g', 6), QStringLiteral("995.929"));
    QCOMPARE(exchange.phase(1).voltage, 240.0);
    QCOMPARE(exchange.phase(1).power, 240.0);
    QCOMPARE(exchange.phase(2).angle, -60.0);
    QCOMPARE(QString::number(exchange.phase(2).power, 'g', 6), QStringLiteral("293.75"));
    // A short record reads zeros past its end.
    exchange.triElecDecodeInsta(instaRecord({231}));
    QCOMPARE(exchange.phase(0).voltage, 231.0);
    QCOMPARE(exchange.phase(2).voltage, 0.0);
}

void TestMyTriElecMeterExchange::counters_data()
{
    QTest::addColumn<quint8>("mode");
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<double>("wh");
    QTest::newRow("sum of the phases") << quint8(0) << quint64(3600) << quint64(7200) << 3.0 + 10.0;
    QTest::newRow("phase A holds the total") << quint8(1) << quint64(3600) << quint64(7200) << 1.0;
    QTest::newRow("1 MWh") << quint8(0) << quint64(3600000000ULL) << quint64(0) << 1000000.0;
}

void TestMyTriElecMeterExchange::counters()
{
    QFETCH(quint8, mode);
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(double, wh);
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_module);
    exchange.triElecDecodeAbso(absoRecord(mode, 26, 3, 9, a, b, mode == 0 && b ? 36000 : 0));
    QCOMPARE(exchange.energyWh(), wh);
    QCOMPARE(exchange.referenceDate(), QDate(2026, 3, 9));
    exchange.triElecDecodeAbso(absoRecord(0, 0, 0, 0, 0, 0, 0));
    QVERIFY(!exchange.referenceDate().isValid());
}

void TestMyTriElecMeterExchange::resetRecordCountsItsSequence()
{
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_module);
    exchange.startReset(QDate(2027, 11, 5));
    const QByteArray tail = QByteArray::fromHex("041b0b05") + QByteArray(16, '\0');
    QCOMPARE(exchange.resetRecord(), QByteArray::fromHex("2f0700") + MyModuleExchange::meterResetGuardWord() + tail);
    QCOMPARE(exchange.resetRecord(), QByteArray::fromHex("2f0701") + MyModuleExchange::meterResetGuardWord() + tail);
    QCOMPARE(exchange.resetRecord().size(), 28);
}

// Hello, live values, counters with the wiring's mode byte; the hello's
// version byte corrects the module.
void TestMyTriElecMeterExchange::readSequenceThroughAMaster()
{
    m_module->setWiringConfig(QTriElecModule::WiringSinglePhase2);
    m_rig.master->addLightModule(TriElecAdr).helloVersion = 5;
    QVERIFY(m_rig.open());
    const FakeMasterFrame request = requestToMeter();
    m_rig.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2f06"),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA,
                                                          QByteArray::fromHex("2f0600")
                                                              + instaRecord({230, 100, 0, 0, 0, 0, 0, 0, 0})
                                                              + QByteArray(7, '\0'))
                                    .toWire()});
    m_rig.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2f07"),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA,
                                                          QByteArray::fromHex("2f0700")
                                                              + absoRecord(1, 25, 12, 31, 7200, 0, 0))
                                    .toWire()});
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_module);
    connect(m_rig.manager.get(), &MyTreatComPc::newFrameReceived, &exchange, &MyTriElecMeterExchange::cb_formTreatFrame);
    QSignalSpy versions(&exchange, &MyTriElecMeterExchange::versionChanged);
    QSignalSpy counters(&exchange, &MyTriElecMeterExchange::countersRead);
    exchange.startRead();
    QVERIFY(waitForTreatComPc([&] { return exchange.getTaskStep() == MyTriElecMeterExchange::StepEnded; }, 5000));
    QCOMPARE(versions.count(), 1);
    QCOMPARE(m_module->getVersion(), QVersionNumber(5));
    QCOMPARE(counters.count(), 1);
    QCOMPARE(exchange.energyWh(), 2.0);
    QCOMPARE(exchange.phase(0).current, 1.0);
    QStringList sent;
    for (const FakeMasterFrame& frame : framesToMeter())
        sent.append(QString::number(frame.command) + ":" + QString::fromLatin1(frame.data.toHex()));
    QCOMPARE(sent, QStringList({"52:", "29:2f06", "29:2f0702"}));
}

// A reply with another sub-command is no match: the request is resent and
// the sequence ends as a time-out.
void TestMyTriElecMeterExchange::wrongSubCommandEndsAsTimeout()
{
    m_rig.master->addLightModule(TriElecAdr).helloVersion = 3;
    QVERIFY(m_rig.open());
    m_rig.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2f06"),
                               {FakeMaster::moduleReplyTo(requestToMeter(), MyFrameDecEnum::CODATA,
                                                          QByteArray::fromHex("2f0900") + QByteArray(20, '\0'))
                                    .toWire()});
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_module);
    connect(m_rig.manager.get(), &MyTreatComPc::newFrameReceived, &exchange, &MyTriElecMeterExchange::cb_formTreatFrame);
    connect(m_rig.manager.get(), &MyTreatComPc::errorSendFrame, &exchange,
            &MyTriElecMeterExchange::cb_formErrorSendFrame);
    QSignalSpy instant(&exchange, &MyTriElecMeterExchange::instantaneousRead);
    QTest::ignoreMessage(QtDebugMsg, "Task Error TaskTimeout");
    exchange.startRead();
    QVERIFY(waitForTreatComPc([&] { return exchange.getTaskStep() == MyTriElecMeterExchange::StepEnded; }, 5000));
    QCOMPARE(instant.count(), 0);
    int asked = 0;
    for (const FakeMasterFrame& frame : framesToMeter())
        asked += frame.command == MyFrameDecEnum::COASKDATA ? 1 : 0;
    QVERIFY(asked > 1);
}

// The single-phase meter reads its counter alone, without hello, live values
// or wiring byte, and resets it without reading again.
void TestMyTriElecMeterExchange::singlePhaseSequences_data()
{
    const QString guard = QString::fromLatin1(MyModuleExchange::meterResetGuardWord().toHex());
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("countersRead");
    QTest::addColumn<double>("wh");
    QTest::addColumn<QDate>("since");
    QTest::newRow("read") << false << QStringList({"29:2e07"}) << 1 << 10000.0 << QDate(2026, 2, 14);
    QTest::newRow("reset") << true << QStringList({"52:", "31:2e0700" + guard + "1b0b05" + QString(32, '0')}) << 0
                           << 0.0 << QDate(2027, 11, 5);
}

void TestMyTriElecMeterExchange::singlePhaseSequences()
{
    QFETCH(bool, reset);
    QFETCH(QStringList, sent);
    QFETCH(int, countersRead);
    QFETCH(double, wh);
    QFETCH(QDate, since);
    m_rig.master->addLightModule(MonElecAdr).helloVersion = 7;
    QVERIFY(m_rig.open());
    FakeMasterFrame request = requestToMeter();
    request.rxAddr = MonElecAdr;
    m_rig.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2e07"),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA,
                                                          QByteArray::fromHex("2e0700") + monoRecord(26, 2, 14, 36000000))
                                    .toWire()});
    m_rig.master->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("2e07"),
                               {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COACKN, QByteArray()).toWire()});
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_monModule);
    QCOMPARE(exchange.getTaskStep(), int(MyTriElecMeterExchange::StepEnded));
    connect(m_rig.manager.get(), &MyTreatComPc::newFrameReceived, &exchange, &MyTriElecMeterExchange::cb_formTreatFrame);
    QSignalSpy counters(&exchange, &MyTriElecMeterExchange::countersRead);
    QSignalSpy versions(&exchange, &MyTriElecMeterExchange::versionChanged);
    if (reset)
        exchange.startReset(QDate(2027, 11, 5));
    else
        exchange.startRead();
    QVERIFY(waitForTreatComPc([&] { return exchange.getTaskStep() == MyTriElecMeterExchange::StepEnded; }, 5000));
    QCOMPARE(sentTo(MonElecAdr), sent);
    QCOMPARE(counters.count(), countersRead);
    QCOMPARE(exchange.energyWh(), wh);
    QCOMPARE(exchange.referenceDate(), since);
    // No version check: the hello of the reset leaves the module's version alone.
    QCOMPARE(versions.count(), 0);
    QCOMPARE(m_monModule->getVersion(), QVersionNumber(1));
}

// No counting-mode byte between the guard word and the date: 27 bytes.
void TestMyTriElecMeterExchange::singlePhaseResetRecord()
{
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_monModule);
    exchange.startReset(QDate(2031, 1, 30));
    const QByteArray tail = QByteArray::fromHex("1f011e") + QByteArray(16, '\0');
    QCOMPARE(exchange.resetRecord(), QByteArray::fromHex("2e0700") + MyModuleExchange::meterResetGuardWord() + tail);
    QCOMPARE(exchange.resetRecord(), QByteArray::fromHex("2e0701") + MyModuleExchange::meterResetGuardWord() + tail);
    QCOMPARE(exchange.resetRecord().size(), 27);
    QCOMPARE(exchange.getResetSequence(), quint8(3));
}

void TestMyTriElecMeterExchange::singlePhaseCounterRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<double>("wh");
    QTest::addColumn<QDate>("since");
    QTest::addColumn<bool>("tooShort");
    QTest::newRow("10 kWh") << monoRecord(26, 2, 14, 36000000) << 10000.0 << QDate(2026, 2, 14) << false;
    QTest::newRow("the first byte is the year, no mode byte")
        << monoRecord(1, 12, 31, 3600) << 1.0 << QDate(2001, 12, 31) << false;
    QTest::newRow("largest counter") << monoRecord(26, 2, 14, ~quint64(0)) << double(~quint64(0)) / 3600.0
                                     << QDate(2026, 2, 14) << false;
    QTest::newRow("longer record, the rest not read") << monoRecord(26, 2, 14, 7200) + QByteArray(9, '\x7f') << 2.0
                                                      << QDate(2026, 2, 14) << false;
    QTest::newRow("17 bytes: the counter whole") << monoRecord(26, 2, 14, 7200).left(17) << 2.0 << QDate(2026, 2, 14)
                                                 << false;
    QTest::newRow("16 bytes: too short, the counter still whole")
        << monoRecord(26, 2, 14, 7200).left(16) << 2.0 << QDate(2026, 2, 14) << true;
    QTest::newRow("counter cut: zeros past the end") << monoRecord(26, 2, 14, 0x0102030405060708ULL).left(7) << 
        double(0x0102030400000000ULL) / 3600.0 << QDate(2026, 2, 14) << true;
    QTest::newRow("empty: no date, nothing counted") << QByteArray() << 0.0 << QDate() << true;
}

// The counter record decoder: a short record is reported and read with
// zeros past its end.
void TestMyTriElecMeterExchange::singlePhaseCounterRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(double, wh);
    QFETCH(QDate, since);
    QFETCH(bool, tooShort);
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_monModule);
    if (tooShort)
        QTest::ignoreMessage(QtDebugMsg, "Error : Frame AskAbso too short");
    exchange.triElecDecodeAbso(record);
    QCOMPARE(exchange.energyWh(), wh);
    QCOMPARE(exchange.referenceDate(), since);
}

void TestMyTriElecMeterExchange::singlePhaseReplies_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("warning"); // empty: none
    QTest::addColumn<bool>("taken");
    const QByteArray reply = QByteArray::fromHex("2e0700") + monoRecord(26, 2, 14, 36000000);
    QTest::newRow("the counter") << int(MyFrameDecEnum::CODATA) << reply << "" << true;
    QTest::newRow("20 bytes, the shortest taken") << int(MyFrameDecEnum::CODATA) << reply.left(20) << "" << true;
    QTest::newRow("19 bytes") << int(MyFrameDecEnum::CODATA) << reply.left(19)
                              << "Meter reply too short, ignored: 19 bytes instead of 20" << false;
    QTest::newRow("type and kind only") << int(MyFrameDecEnum::CODATA) << reply.left(2)
                                        << "Meter reply too short, ignored: 2 bytes instead of 20" << false;
    QTest::newRow("one byte") << int(MyFrameDecEnum::CODATA) << reply.left(1) << "" << false;
    QTest::newRow("empty") << int(MyFrameDecEnum::CODATA) << QByteArray() << "" << false;
    QTest::newRow("three-phase meter's type") << int(MyFrameDecEnum::CODATA)
                                              << QByteArray::fromHex("2f0700") + reply.mid(3) << "" << false;
    QTest::newRow("live values' kind") << int(MyFrameDecEnum::CODATA) << QByteArray::fromHex("2e0600") + reply.mid(3)
                                       << "" << false;
    QTest::newRow("acknowledge") << int(MyFrameDecEnum::COACKN) << reply << "" << false;
    QTest::newRow("hello") << int(MyFrameDecEnum::COHELLO) << reply << "" << false;
}

// The awaited counter reply is taken whole or not at all: a short, foreign
// or other reply leaves counter, date and step as they were.
void TestMyTriElecMeterExchange::singlePhaseReplies()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QString, warning);
    QFETCH(bool, taken);
    MyTriElecMeterExchange exchange(m_rig.manager.get(), m_monModule);
    exchange.triElecDecodeAbso(monoRecord(25, 12, 31, 7200));
    exchange.setTaskStep(MyTriElecMeterExchange::StepAbsoAsked);
    QSignalSpy counters(&exchange, &MyTriElecMeterExchange::countersRead);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    exchange.cb_formTreatFrame(monoFrame(MyFrameDecEnum::HDR_Command(command), data));
    QCOMPARE(counters.count(), taken ? 1 : 0);
    QCOMPARE(exchange.energyWh(), taken ? 10000.0 : 2.0);
    QCOMPARE(exchange.referenceDate(), taken ? QDate(2026, 2, 14) : QDate(2025, 12, 31));
    QCOMPARE(exchange.getTaskStep(), int(taken ? MyTriElecMeterExchange::StepEnded : MyTriElecMeterExchange::StepAbsoAsked));
    QVERIFY(sentTo(MonElecAdr).isEmpty());
}

void TestMyTriElecMeterExchange::taskErrorLines_data()
{
    QTest::addColumn<bool>("singlePhase");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("line");
    QTest::newRow("three-phase, no answer") << false << int(MyTreatComPc::ComTaskNoAnswer) << "Task Error TaskTimeout";
    QTest::newRow("three-phase, failure") << false << int(MyTreatComPc::ComFailure) << "Task Error TaskError";
    QTest::newRow("single-phase, no answer") << true << int(MyTreatComPc::ComTaskNoAnswer) << "Task error TaskTimeout";
    QTest::newRow("single-phase, failure") << true << int(MyTreatComPc::ComFailure) << "Task error TaskError";
}

// A send error ends the sequence with each meter's own debug line.
void TestMyTriElecMeterExchange::taskErrorLines()
{
    QFETCH(bool, singlePhase);
    QFETCH(int, error);
    QFETCH(QString, line);
    std::unique_ptr<MyTriElecMeterExchange> exchange =
        singlePhase ? std::make_unique<MyTriElecMeterExchange>(m_rig.manager.get(), m_monModule)
                    : std::make_unique<MyTriElecMeterExchange>(m_rig.manager.get(), m_module);
    exchange->setTaskStep(MyTriElecMeterExchange::StepAbsoAsked);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    exchange->cb_formErrorSendFrame(MyTreatComPc::ComError(error), MyFrameDec());
    QCOMPARE(exchange->getTaskStep(), int(MyTriElecMeterExchange::StepEnded));
    QVERIFY(sentTo(MonElecAdr).isEmpty());
    QVERIFY(sentTo(TriElecAdr).isEmpty());
}

void TestMyTriElecMeterExchange::confirmReset_data()
{
    QTest::addColumn<bool>("singlePhase");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reset");
    QTest::newRow("single-phase, Yes") << true << int(MyUserQuestion::Yes) << true;
    QTest::newRow("single-phase, No") << true << int(MyUserQuestion::No) << false;
    QTest::newRow("single-phase, box closed") << true << int(MyUserQuestion::NoButton) << true;
    QTest::newRow("three-phase, Yes") << false << int(MyUserQuestion::Yes) << true;
    QTest::newRow("three-phase, No") << false << int(MyUserQuestion::No) << false;
}

// The confirmation both meter windows ask; only No keeps the counters.
void TestMyTriElecMeterExchange::confirmReset()
{
    QFETCH(bool, singlePhase);
    QFETCH(int, answer);
    QFETCH(bool, reset);
    MyDateTime::setFixed(QDateTime(QDate(2027, 11, 5), QTime(10, 0)));
    std::unique_ptr<MyTriElecMeterExchange> exchange =
        singlePhase ? std::make_unique<MyTriElecMeterExchange>(m_rig.manager.get(), m_monModule)
                    : std::make_unique<MyTriElecMeterExchange>(m_rig.manager.get(), m_module);
    const int resting = exchange->getTaskStep();
    TestUserQuestion user({MyUserQuestion::Button(answer)});
    exchange->confirmReset(user, QStringLiteral("Reset?"));
    QCOMPARE(user.asked.size(), 1);
    QCOMPARE(user.asked.first().icon, MyUserQuestion::IconQuestion);
    QCOMPARE(user.asked.first().title, QStringLiteral("Reset counters"));
    QCOMPARE(user.asked.first().text, QStringLiteral("Reset?"));
    QCOMPARE(user.asked.first().buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
    QCOMPARE(user.asked.first().defaultButton, MyUserQuestion::Yes);
    QCOMPARE(exchange->referenceDate(), reset ? QDate(2027, 11, 5) : QDate());
    if (!reset)
        QCOMPARE(exchange->getTaskStep(), resting);
}

// The meters a fake master emulates for the sweeps answer what the exchange
// reads, in the layout its decoders take, and keep a reset's date; the
// stored version comes back in the hello, so the version stays.
void TestMyTriElecMeterExchange::fakeMeterAnswersReadAndReset_data()
{
    QTest::addColumn<bool>("threePhase");
    QTest::addColumn<int>("version");
    QTest::newRow("three-phase, version 3") << true << 3;
    QTest::newRow("three-phase, version 5 (longer live record)") << true << 5;
    QTest::newRow("single-phase") << false << 1;
}

void TestMyTriElecMeterExchange::fakeMeterAnswersReadAndReset()
{
    QFETCH(bool, threePhase);
    QFETCH(int, version);
    QBaseModule* module = threePhase ? static_cast<QBaseModule*>(m_module) : m_monModule;
    module->setVersion(QVersionNumber(version));
    FakeMaster::EmulatedModule* meter =
        m_rig.master->addBusModule(module->getAbsoluteAdr(), quint8(module->getModuleType()), quint8(version));
    QVERIFY(meter);
    QVERIFY(m_rig.open());
    std::unique_ptr<MyTriElecMeterExchange> exchange(threePhase
                                                         ? new MyTriElecMeterExchange(m_rig.manager.get(), m_module)
                                                         : new MyTriElecMeterExchange(m_rig.manager.get(), m_monModule));
    connect(m_rig.manager.get(), &MyTreatComPc::newFrameReceived, exchange.get(),
            &MyTriElecMeterExchange::cb_formTreatFrame);
    connect(m_rig.manager.get(), &MyTreatComPc::errorSendFrame, exchange.get(),
            &MyTriElecMeterExchange::cb_formErrorSendFrame);
    QSignalSpy failed(exchange.get(), &MyTriElecMeterExchange::failed);
    QSignalSpy counters(exchange.get(), &MyTriElecMeterExchange::countersRead);
    const auto ended = [&] { return exchange->getTaskStep() == MyTriElecMeterExchange::StepEnded; };
    exchange->startRead();
    QVERIFY(waitForTreatComPc(ended, 5000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(counters.count(), 1);
    QCOMPARE(module->getVersion(), QVersionNumber(version));
    const int phases = threePhase ? 3 : 1;
    double total = 0;
    for (int i = 0; i < phases; ++i)
        total += double(meter->meterCounters[i]);
    QCOMPARE(exchange->energyWh(), total / 3600.0);
    QCOMPARE(exchange->referenceDate(), meter->meterDate);
    if (threePhase) {
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(exchange->phase(i).voltage, double(meter->meterVoltage[i]));
            QCOMPARE(exchange->phase(i).current, meter->meterCurrent[i] / 100.0);
            QCOMPARE(exchange->phase(i).angle, meter->meterAngle[i] / 10.0);
        }
    }

    const QDate today(2027, 11, 5);
    exchange->startReset(today);
    QVERIFY(waitForTreatComPc(ended, 5000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(meter->meterDate, today);
    // The three-phase meter reads again after its reset; the single-phase one is read on demand.
    if (!threePhase)
        exchange->startRead();
    QVERIFY(waitForTreatComPc([&] { return counters.count() == 2 && ended(); }, 5000));
    QCOMPARE(exchange->energyWh(), 0.0);
    QCOMPARE(exchange->referenceDate(), today);
}

AMBERVAULT_TEST_GUILESS(TestMyTriElecMeterExchange)
#include "tst_mytrielecmeterexchange.moc"

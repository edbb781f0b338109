#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"
#include "core/com/mytrielecmeterexchange.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QVersionNumber>
#include <QtEndian>

namespace TriElecExchangeTest {

constexpr quint32 TriElecAdr = 0x2F000051;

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

private:
    QList<FakeMasterFrame> framesToMeter() const;
    FakeMasterFrame requestToMeter() const;

    TestTreatComPcRig m_rig;
    QTriElecModule* m_module = nullptr;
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
}

void TestMyTriElecMeterExchange::cleanup()
{
    m_rig.destroy();
    m_module = nullptr;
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

AMBERVAULT_TEST_GUILESS(TestMyTriElecMeterExchange)
#include "tst_mytrielecmeterexchange.moc"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qelecio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using S = MyElecIoStatus;
using Flags = QElecIo::ElecFlags;

MyElecIoStatus voltageL1(quint16 volts)
{
    MyElecIoStatus status;
    status.setVoltage(MyZvEnum::ElecPhaseL1, volts);
    return status;
}

MyElecIoStatus producedPower(quint32 watts)
{
    MyElecIoStatus status;
    status.setProducedPower(watts);
    return status;
}

MyElecIoStatus powers(qint32 l1, qint32 l2, qint32 l3, qint32 total)
{
    MyElecIoStatus status;
    status.setPower(MyZvEnum::ElecPhaseL1, l1);
    status.setPower(MyZvEnum::ElecPhaseL2, l2);
    status.setPower(MyZvEnum::ElecPhaseL3, l3);
    status.setTotalPower(total);
    return status;
}

QByteArray readWith(QElecIo& io, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    return in.atEnd() ? QByteArray("end") : QByteArray("more");
}

} // namespace

class TstQElecIo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void construction();
    void updateStatus_data();
    void updateStatus();
    void mergesPartialRecords();
    void notANumberAlwaysCounts();
    void numberOfPhases_data();
    void numberOfPhases();
    void totalPower();
    void totalPowerOfLargePhasesDoesNotOverflow();
    void resetKeepsTheConfiguration();
    void plainSettersLeaveTheFlags();
    void badPhases_data();
    void badPhases();
    void powerFactorRange();
    void tariffs();
    void parameterRecord();
    void badParameterRecords_data();
    void badParameterRecords();
};

// Each case expects its own lines, whatever ran just before it.
void TstQElecIo::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TstQElecIo::construction()
{
    const QElecIo io(nullptr, 2);
    QCOMPARE(int(io.getQBaseIoType()), 24);
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/MonoElecIco"));
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/MonoElecIco"));
    QCOMPARE(int(io.getImage(0)), 233);
    QCOMPARE(int(io.getImage(1)), 233);
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(io.isEnableForAmbiance());
    QVERIFY(io.isEnableForScreen());
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(io.getHasComputeConsumedPower());
    QVERIFY(io.getHasComputeProducedPower());
    QVERIFY(io.getHasComputeTotalPower());
    QCOMPARE(quint32(io.getHandledValuesFlags()), 0u);
    QCOMPARE(quint32(io.getReceivedStatusesFlags()), 0u);
    QCOMPARE(int(io.getTariffIndicator()), 1);
    QCOMPARE(io.getLabelStatus(), QString());
    QVERIFY(!io.getIconStatus());
    QCOMPARE(io.isStatusMatches(MyCondition::CondActValueHigher, QVariant(QByteArray(10, '\0'))),
             MyCondition::CondNotApplicable);
}

void TstQElecIo::updateStatus_data()
{
    QTest::addColumn<QList<MyElecIoStatus>>("before");
    QTest::addColumn<MyElecIoStatus>("pushed");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("initial");
    QTest::addColumn<quint32>("handled");
    QTest::addColumn<quint32>("received");

    using L = QList<MyElecIoStatus>;
    MyElecIoStatus voltsWithoutFlags = voltageL1(230);
    voltsWithoutFlags.setUpdateFlags(Flags());

    QTest::newRow("empty flags") << L{} << voltsWithoutFlags << false << false << 0u << 0u;
    QTest::newRow("first value equal to 0") << L{} << voltageL1(0) << true << true << 0x20u << 0x20u;
    QTest::newRow("identical second record") << L{voltageL1(230)} << voltageL1(230) << false << true << 0x20u
                                             << 0x20u;
    QTest::newRow("produced power, new value") << L{producedPower(10)} << producedPower(11) << true << true
                                               << 0x8000u << 0x8000u;
    QTest::newRow("produced power, same value") << L{producedPower(10)} << producedPower(10) << false << true
                                                << 0x8000u << 0x8000u;
    QTest::newRow("new measure equal to 0") << L{voltageL1(230)} << producedPower(0) << true << true << 0x8020u
                                            << 0x8020u;
    QTest::newRow("voltage L3") << L{} << [] {
        MyElecIoStatus s;
        s.setVoltage(MyZvEnum::ElecPhaseL3, 240);
        return s;
    }() << true << true << 0x80u << 0x80u;
    QTest::newRow("unknown bits only") << L{} << [] {
        MyElecIoStatus s;
        s.setUpdateFlags(Flags(QFlag(0x1)));
        return s;
    }() << false << false << 0u << 0u;
}

void TstQElecIo::updateStatus()
{
    QFETCH(QList<MyElecIoStatus>, before);
    QFETCH(MyElecIoStatus, pushed);

    QElecIo io(nullptr, 0);
    for (const MyElecIoStatus& status : before)
        io.updateStatus(status);
    QTEST(io.updateStatus(pushed), "reported");
    QTEST(io.isInitialStatusReceived(), "initial");
    QTEST(quint32(io.getHandledValuesFlags()), "handled");
    QTEST(quint32(io.getReceivedStatusesFlags()), "received");
}

void TstQElecIo::mergesPartialRecords()
{
    QElecIo io(nullptr, 0);
    io.setHandledValuesFlags(S::UpdateElecFrequency);
    QVERIFY(io.updateStatus(voltageL1(230)));
    QVERIFY(io.updateStatus(powers(100, 0, 0, 0)));
    QVERIFY(io.updateStatus(voltageL1(231)));

    const MyElecIoStatus status = io.getStatus();
    QCOMPARE(quint32(status.getUpdateFlags()), 0x20u | 0x800u | 0x1000u | 0x2000u | 0x10000u);
    QCOMPARE(quint32(io.getHandledValuesFlags()), 0x2u | 0x20u | 0x800u | 0x1000u | 0x2000u | 0x10000u);
    QCOMPARE(status.getVoltage(MyZvEnum::ElecPhaseL1), quint16(231));
    QCOMPARE(status.getPower(MyZvEnum::ElecPhaseL1), 100);
    QCOMPARE(io.getVoltage(MyZvEnum::ElecPhaseL1), quint16(231));
    QCOMPARE(int(status.getTariffIndicator()), 1);

    // Every stored value is in the rebuilt record, whatever the flags say.
    io.setForwardEnergy(77);
    QCOMPARE(io.getStatus().getForwardEnergy(), 77u);
}

void TstQElecIo::notANumberAlwaysCounts()
{
    QElecIo io(nullptr, 0);
    MyElecIoStatus status;
    status.setFrequency(std::nanf(""));
    QVERIFY(io.updateStatus(status));
    QVERIFY(io.updateStatus(status));
    status.setFrequency(50.0f);
    QVERIFY(io.updateStatus(status));
    QVERIFY(!io.updateStatus(status));
    QCOMPARE(io.getFrequency(), 50.0f);
}

void TstQElecIo::numberOfPhases_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<int>("phases");

    QTest::newRow("none") << 0x0u << 0;
    QTest::newRow("frequency and totals only") << (0x2u | 0x4000u | 0x10000u | 0x400000u) << 0;
    QTest::newRow("single-phase meter") << 0x926u << 1;
    QTest::newRow("energy L1") << 0x20000u << 1;
    QTest::newRow("power factor L2") << 0x8u << 2;
    QTest::newRow("L1 and L2") << (0x20924u | 0x41248u) << 2;
    QTest::newRow("voltage L3") << 0x80u << 3;
    QTest::newRow("energy L3 alone") << 0x80000u << 3;
    QTest::newRow("all") << 0xFFFFFFFFu << 3;
}

void TstQElecIo::numberOfPhases()
{
    QFETCH(quint32, flags);
    QTEST(QElecIo::getNumberOfPhases(Flags(QFlag(int(flags)))), "phases");
}

void TstQElecIo::totalPower()
{
    QElecIo io(nullptr, 0);
    io.setPower(MyZvEnum::ElecPhaseL1, 100);
    io.setPower(MyZvEnum::ElecPhaseL2, -30);
    io.setPower(MyZvEnum::ElecPhaseL3, 5);
    io.setTotalPower(999);
    QCOMPARE(io.getTotalPower(), qint64(75));

    io.setHandledValuesFlags(S::UpdateElecTotalPower);
    QCOMPARE(io.getTotalPower(), qint64(999));

    QElecIo pushed(nullptr, 0);
    pushed.updateStatus(powers(1, 2, 3, 42));
    QCOMPARE(pushed.getTotalPower(), qint64(42));
    QCOMPARE(QElecIo::getNumberOfPhases(pushed.getHandledValuesFlags()), 3);
}

void TstQElecIo::totalPowerOfLargePhasesDoesNotOverflow()
{
    QElecIo io(nullptr, 0);
    io.setPower(MyZvEnum::ElecPhaseL1, std::numeric_limits<qint32>::max());
    io.setPower(MyZvEnum::ElecPhaseL2, std::numeric_limits<qint32>::max());
    io.setPower(MyZvEnum::ElecPhaseL3, 2);
    QCOMPARE(io.getTotalPower(), qint64(std::numeric_limits<qint32>::max()) * 2 + 2);

    io.setPower(MyZvEnum::ElecPhaseL1, std::numeric_limits<qint32>::min());
    io.setPower(MyZvEnum::ElecPhaseL2, std::numeric_limits<qint32>::min());
    io.setPower(MyZvEnum::ElecPhaseL3, -1);
    QCOMPARE(io.getTotalPower(), qint64(std::numeric_limits<qint32>::min()) * 2 - 1);
}

void TstQElecIo::resetKeepsTheConfiguration()
{
    QElecIo io(nullptr, 0);
    io.setHandledValuesFlags(S::UpdateElecFrequency | S::UpdateElecTotalPower);
    QVERIFY(io.updateStatus(powers(1, 2, 3, 42)));

    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    // The handled values are configuration, saved with the project.
    QCOMPARE(quint32(io.getHandledValuesFlags()), 0x2u | 0x800u | 0x1000u | 0x2000u | 0x10000u);
    QCOMPARE(quint32(io.getReceivedStatusesFlags()), 0x800u | 0x1000u | 0x2000u | 0x10000u);
    QCOMPARE(io.getTotalPower(), qint64(42));
    QCOMPARE(io.getPower(MyZvEnum::ElecPhaseL3), 3);

    // The first record after a reset is reported even when nothing changed.
    QVERIFY(io.updateStatus(powers(1, 2, 3, 42)));
    QVERIFY(io.isInitialStatusReceived());
    QVERIFY(!io.updateStatus(powers(1, 2, 3, 42)));
}

void TstQElecIo::plainSettersLeaveTheFlags()
{
    QElecIo io(nullptr, 0);
    io.setFrequency(50.0f);
    io.setPowerFactor(MyZvEnum::ElecPhaseL2, 0.9f);
    io.setVoltage(MyZvEnum::ElecPhaseL3, 230);
    io.setCurrent(MyZvEnum::ElecPhaseL1, 1234);
    io.setEnergy(MyZvEnum::ElecPhaseL2, -5);
    io.setConsumedPower(10);
    io.setProducedPower(11);
    io.setReverseEnergy(12);
    io.setTotalEnergy(13);
    QCOMPARE(quint32(io.getHandledValuesFlags()), 0u);
    QCOMPARE(quint32(io.getReceivedStatusesFlags()), 0u);
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getFrequency(), 50.0f);
    QCOMPARE(io.getPowerFactor(MyZvEnum::ElecPhaseL2), 0.9f);
    QCOMPARE(io.getVoltage(MyZvEnum::ElecPhaseL3), quint16(230));
    QCOMPARE(io.getCurrent(MyZvEnum::ElecPhaseL1), 1234u);
    QCOMPARE(io.getEnergy(MyZvEnum::ElecPhaseL2), -5);
    QCOMPARE(io.getConsumedPower(), 10u);
    QCOMPARE(io.getProducedPower(), 11u);
    QCOMPARE(io.getReverseEnergy(), 12u);
    QCOMPARE(io.getTotalEnergy(), 13);
}

void TstQElecIo::badPhases_data()
{
    QTest::addColumn<int>("phase");
    QTest::newRow("phase 0") << 0;
    QTest::newRow("phase 4") << 4;
}

void TstQElecIo::badPhases()
{
    QFETCH(int, phase);
    const auto bad = MyZvEnum::ElecPhaseNumber(phase);
    QElecIo io(nullptr, 0);
    for (int i = 0; i < 10; ++i)
        QTest::ignoreMessage(QtWarningMsg, "ElecPhaseNumber is unknown");
    io.setPowerFactor(bad, 0.5f);
    io.setVoltage(bad, 1);
    io.setCurrent(bad, 1);
    io.setPower(bad, 1);
    io.setEnergy(bad, 1);
    // Each getter's line too, past the burst the setters took.
    MyLogRepeats::forgetBudgetsForTest();
    QCOMPARE(io.getPowerFactor(bad), 0.0f);
    QCOMPARE(io.getVoltage(bad), quint16(0));
    QCOMPARE(io.getCurrent(bad), 0u);
    QCOMPARE(io.getPower(bad), 0);
    QCOMPARE(io.getEnergy(bad), 0);
}

void TstQElecIo::powerFactorRange()
{
    QElecIo io(nullptr, 0);
    io.setPowerFactor(MyZvEnum::ElecPhaseL1, 0.8f);
    QTest::ignoreMessage(QtWarningMsg, "powerFactor is out of range");
    io.setPowerFactor(MyZvEnum::ElecPhaseL1, 1.5f);
    QTest::ignoreMessage(QtWarningMsg, "powerFactor is out of range");
    io.setPowerFactor(MyZvEnum::ElecPhaseL1, -0.1f);
    QCOMPARE(io.getPowerFactor(MyZvEnum::ElecPhaseL1), 0.8f);
    io.setPowerFactor(MyZvEnum::ElecPhaseL1, 1.0f);
    QCOMPARE(io.getPowerFactor(MyZvEnum::ElecPhaseL1), 1.0f);
}

void TstQElecIo::tariffs()
{
    QElecIo io(nullptr, 0);
    io.setTotalEnergy(quint8(1), 100);
    io.setTotalEnergy(quint8(4), 400);
    io.setTotalEnergy(quint8(0), 1);
    io.setTotalEnergy(quint8(5), 5);
    QCOMPARE(io.getTotalEnergy(quint8(1)), 100);
    QCOMPARE(io.getTotalEnergy(quint8(4)), 400);
    QCOMPARE(io.getTotalEnergy(quint8(0)), 0);
    QCOMPARE(io.getTotalEnergy(quint8(5)), 0);
    QCOMPARE(io.getTotalEnergy(), 0);

    io.setTariffIndicator(4);
    io.setTariffIndicator(5);
    io.setTariffIndicator(0);
    QCOMPARE(int(io.getTariffIndicator()), 4);

    MyElecIoStatus status;
    status.setTotalEnergyTariff(3, 333);
    QVERIFY(io.updateStatus(status));
    QCOMPARE(io.getTotalEnergy(quint8(3)), 333);
    QCOMPARE(io.getStatus().getTotalEnergyTariff(3), 333);
}

void TstQElecIo::parameterRecord()
{
    QElecIo io(nullptr, 0);
    io.setHandledValuesFlags(Flags(QFlag(0x926)));
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    const QByteArray base = TestStreams::written([&](QDataStream& out) { io.QBaseIo::serializeParam(out); });
    const QByteArray record = TestStreams::written([&](QDataStream& out) { io.serializeParam(out); });
    QCOMPARE(record, QByteArray::fromHex("00000001" "00000926") + base);

    QElecIo target(nullptr, 0);
    QCOMPARE(readWith(target, record), QByteArray("end"));
    QCOMPARE(quint32(target.getHandledValuesFlags()), 0x926u);
    QCOMPARE(target.getSubTypeIo(), QBaseIoDefs::SubTypeModbus);

    QElecIo all(nullptr, 0);
    all.setHandledValuesFlags(S::UpdateElecAll);
    const QByteArray allRecord = TestStreams::written([&](QDataStream& out) { all.serializeParam(out); });
    QCOMPARE(allRecord.mid(4, 4).toHex(), QByteArray("ffffffff"));
    QCOMPARE(readWith(target, allRecord), QByteArray("end"));
    QCOMPARE(quint32(target.getHandledValuesFlags()), 0xFFFFFFFFu);
}

void TstQElecIo::badParameterRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("left");

    QTest::newRow("no version") << QByteArray::fromHex("000000")
                                << "Unable to extract version of QElecIo \"Meter\" parameters !!" << QByteArray("end");
    QTest::newRow("version 2") << QByteArray::fromHex("0000000200000926")
                               << "Version 2 of QElecIo \"Meter\" parameters not handled !!" << QByteArray("more");
    QTest::newRow("no flags") << QByteArray::fromHex("0000000100")
                              << "Unable to extract data of QElecIo \"Meter\" parameters !!" << QByteArray("end");
}

void TstQElecIo::badParameterRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QElecIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Meter"));
    io.setHandledValuesFlags(S::UpdateElecFrequency);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QTEST(readWith(io, bytes), "left");
    QCOMPARE(quint32(io.getHandledValuesFlags()), 0x2u);
}

AMBERVAULT_TEST_APPLESS(TstQElecIo)
#include "tst_qelecio.moc"

#include "core/status/myeleciostatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using S = MyElecIoStatus;
using P = MyZvEnum::ElecPhaseNumber;

// A record with every measure set to a distinct value, then the given flags.
MyElecIoStatus everyMeasure(S::UpdateElecTypes flags)
{
    MyElecIoStatus status;
    status.setFrequency(50.5f);
    status.setPowerFactor(MyZvEnum::ElecPhaseL1, 0.5f);
    status.setPowerFactor(MyZvEnum::ElecPhaseL2, 0.25f);
    status.setPowerFactor(MyZvEnum::ElecPhaseL3, 0.75f);
    status.setVoltage(MyZvEnum::ElecPhaseL1, 230);
    status.setVoltage(MyZvEnum::ElecPhaseL2, 231);
    status.setVoltage(MyZvEnum::ElecPhaseL3, 232);
    status.setCurrent(MyZvEnum::ElecPhaseL1, 1000);
    status.setCurrent(MyZvEnum::ElecPhaseL2, 2000);
    status.setCurrent(MyZvEnum::ElecPhaseL3, 3000);
    status.setPower(MyZvEnum::ElecPhaseL1, -100);
    status.setPower(MyZvEnum::ElecPhaseL2, 200);
    status.setPower(MyZvEnum::ElecPhaseL3, 300);
    status.setConsumedPower(400);
    status.setProducedPower(500);
    status.setTotalPower(-600);
    status.setEnergy(MyZvEnum::ElecPhaseL1, 7);
    status.setEnergy(MyZvEnum::ElecPhaseL2, 8);
    status.setEnergy(MyZvEnum::ElecPhaseL3, 9);
    status.setForwardEnergy(10);
    status.setReverseEnergy(11);
    status.setTotalEnergy(-12);
    for (quint8 tariff = 1; tariff <= 4; ++tariff)
        status.setTotalEnergyTariff(tariff, 100 + tariff);
    status.setTariffIndicator(3);
    status.setUpdateFlags(flags);
    return status;
}

QByteArray everyMeasureBytes(quint32 flags)
{
    return TestStreams::written([&](QDataStream& out) {
        out << qint32(1) << flags << 50.5 << 0.5 << 0.25 << 0.75 << quint16(230) << quint16(231) << quint16(232)
            << quint32(1000) << quint32(2000) << quint32(3000) << qint32(-100) << qint32(200) << qint32(300)
            << quint32(400) << quint32(500) << qint32(-600) << qint32(7) << qint32(8) << qint32(9) << quint32(10)
            << quint32(11) << qint32(-12) << qint32(101) << qint32(102) << qint32(103) << qint32(104)
            << quint8(3);
    });
}

MyElecIoStatus readFromMyElecIoStatus(const QByteArray& bytes, MyElecIoStatus target, QDataStream::Status* status)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> target;
    *status = in.status();
    return target;
}

} // namespace

class TstMyElecIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersAddTheirFlag_data();
    void settersAddTheirFlag();
    void phaseMasks();
    void comparisonLooksAtFlaggedMeasures();
    void writesEveryMeasure();
    void readsEveryMeasureBack();
    void shortRecordKeepsTheFlags();
    void unreadableVersion();
    void unknownVersionLeavesTheRecord();
    void registration();
};

void TstMyElecIoStatus::defaults()
{
    const MyElecIoStatus status;
    QCOMPARE(quint32(status.getUpdateFlags()), 0u);
    QCOMPARE(status.getFrequency(), 0.0f);
    QCOMPARE(status.getVoltage(MyZvEnum::ElecPhaseL2), quint16(0));
    QCOMPARE(status.getTotalEnergyTariff(4), 0);
    QCOMPARE(int(status.getTariffIndicator()), 1);
}

void TstMyElecIoStatus::settersAddTheirFlag_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("index"); // phase or tariff
    QTest::addColumn<quint32>("flag");

    QTest::newRow("frequency") << 0 << 0 << 0x2u;
    QTest::newRow("power factor L1") << 1 << 1 << 0x4u;
    QTest::newRow("power factor L3") << 1 << 3 << 0x10u;
    QTest::newRow("voltage L2") << 2 << 2 << 0x40u;
    QTest::newRow("current L3") << 3 << 3 << 0x400u;
    QTest::newRow("power L1") << 4 << 1 << 0x800u;
    QTest::newRow("energy L2") << 5 << 2 << 0x40000u;
    QTest::newRow("tariff 1") << 6 << 1 << 0x800000u;
    QTest::newRow("tariff 4") << 6 << 4 << 0x4000000u;
    QTest::newRow("tariff indicator") << 7 << 0 << 0x8000000u;
    QTest::newRow("phase 0 ignored") << 2 << 0 << 0x0u;
    QTest::newRow("phase 4 ignored") << 4 << 4 << 0x0u;
    QTest::newRow("tariff 5 ignored") << 6 << 5 << 0x0u;
}

void TstMyElecIoStatus::settersAddTheirFlag()
{
    QFETCH(int, measure);
    QFETCH(int, index);
    QFETCH(quint32, flag);

    MyElecIoStatus status;
    const P phase = P(index);
    switch (measure) {
    case 0: status.setFrequency(50); break;
    case 1: status.setPowerFactor(phase, 1); break;
    case 2: status.setVoltage(phase, 1); break;
    case 3: status.setCurrent(phase, 1); break;
    case 4: status.setPower(phase, 1); break;
    case 5: status.setEnergy(phase, 1); break;
    case 6: status.setTotalEnergyTariff(quint8(index), 1); break;
    default: status.setTariffIndicator(2); break;
    }
    QCOMPARE(quint32(status.getUpdateFlags()), flag);
}

void TstMyElecIoStatus::phaseMasks()
{
    QCOMPARE(quint32(S::UpdateElecPowerFactorL1 | S::UpdateElecVoltageL1 | S::UpdateElecCurrentL1
                     | S::UpdateElecPowerL1 | S::UpdateElecEnergyL1),
             S::PhaseL1Mask);
    QCOMPARE(quint32(S::UpdateElecPowerFactorL2 | S::UpdateElecVoltageL2 | S::UpdateElecCurrentL2
                     | S::UpdateElecPowerL2 | S::UpdateElecEnergyL2),
             S::PhaseL2Mask);
    QCOMPARE(quint32(S::UpdateElecPowerFactorL3 | S::UpdateElecVoltageL3 | S::UpdateElecCurrentL3
                     | S::UpdateElecPowerL3 | S::UpdateElecEnergyL3),
             S::PhaseL3Mask);
}

void TstMyElecIoStatus::comparisonLooksAtFlaggedMeasures()
{
    MyElecIoStatus a;
    a.setVoltage(MyZvEnum::ElecPhaseL1, 230);
    MyElecIoStatus b = a;
    b.setCurrent(MyZvEnum::ElecPhaseL1, 99);
    QVERIFY(a != b);
    b.setUpdateFlags(S::UpdateElecVoltageL1);
    QVERIFY(a == b);
    b.setVoltage(MyZvEnum::ElecPhaseL1, 231);
    QVERIFY(a != b);
}

void TstMyElecIoStatus::writesEveryMeasure()
{
    const MyElecIoStatus status = everyMeasure(S::UpdateElecVoltageL1 | S::UpdateElecVoltageL2);
    QCOMPARE(TestStreams::streamed(status), everyMeasureBytes(0x60));
    QCOMPARE(TestStreams::streamed(status).size(), 4 + 4 + 4 * 8 + 3 * 2 + 19 * 4 + 1);
    QCOMPARE(TestStreams::streamed(MyElecIoStatus()).left(8).toHex(), QByteArray("0000000100000000"));
}

void TstMyElecIoStatus::readsEveryMeasureBack()
{
    QDataStream::Status status = QDataStream::ReadPastEnd;
    const MyElecIoStatus read = readFromMyElecIoStatus(everyMeasureBytes(0x60), MyElecIoStatus(), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(quint32(read.getUpdateFlags()), 0x60u);
    QCOMPARE(read.getVoltage(MyZvEnum::ElecPhaseL1), quint16(230));
    QCOMPARE(read.getVoltage(MyZvEnum::ElecPhaseL2), quint16(231));
    // Measures without their flag travel too.
    QCOMPARE(read.getFrequency(), 50.5f);
    QCOMPARE(read.getPowerFactor(MyZvEnum::ElecPhaseL2), 0.25f);
    QCOMPARE(read.getCurrent(MyZvEnum::ElecPhaseL3), 3000u);
    QCOMPARE(read.getPower(MyZvEnum::ElecPhaseL1), -100);
    QCOMPARE(read.getConsumedPower(), 400u);
    QCOMPARE(read.getProducedPower(), 500u);
    QCOMPARE(read.getTotalPower(), -600);
    QCOMPARE(read.getEnergy(MyZvEnum::ElecPhaseL3), 9);
    QCOMPARE(read.getForwardEnergy(), 10u);
    QCOMPARE(read.getReverseEnergy(), 11u);
    QCOMPARE(read.getTotalEnergy(), -12);
    QCOMPARE(read.getTotalEnergyTariff(3), 103);
    QCOMPARE(read.getTotalEnergyTariff(4), 104);
    QCOMPARE(int(read.getTariffIndicator()), 3);

    const MyElecIoStatus all = readFromMyElecIoStatus(everyMeasureBytes(0xFFFFFFFF), MyElecIoStatus(), &status);
    QCOMPARE(quint32(all.getUpdateFlags()), 0xFFFFFFFFu);
}

void TstMyElecIoStatus::shortRecordKeepsTheFlags()
{
    MyElecIoStatus before;
    before.setTariffIndicator(2);
    const QByteArray bytes = everyMeasureBytes(0x60).left(4 + 4 + 4 * 8 + 2);

    QTest::ignoreMessage(QtWarningMsg, "Unable to extract data of MyElecIoStatus parameters !!");
    QDataStream::Status status = QDataStream::Ok;
    const MyElecIoStatus read = readFromMyElecIoStatus(bytes, before, &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    QCOMPARE(quint32(read.getUpdateFlags()), quint32(S::UpdateElecTariffIndicator));
    // What came before the end is already in.
    QCOMPARE(read.getFrequency(), 50.5f);
    QCOMPARE(read.getVoltage(MyZvEnum::ElecPhaseL1), quint16(230));
}

void TstMyElecIoStatus::unreadableVersion()
{
    QTest::ignoreMessage(QtWarningMsg, "Unable to extract version of MyElecIoStatus !!");
    QDataStream::Status status = QDataStream::Ok;
    readFromMyElecIoStatus(QByteArray::fromHex("0000"), MyElecIoStatus(), &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
}

void TstMyElecIoStatus::unknownVersionLeavesTheRecord()
{
    const MyElecIoStatus before = everyMeasure(S::UpdateElecTotalPower);
    QByteArray bytes = everyMeasureBytes(0x2);
    bytes[3] = char(7);
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyElecIoStatus not handled 7");
    QDataStream::Status status = QDataStream::ReadPastEnd;
    const MyElecIoStatus read = readFromMyElecIoStatus(bytes, before, &status);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(quint32(read.getUpdateFlags()), quint32(S::UpdateElecTotalPower));
    QCOMPARE(read.getTotalPower(), -600);
}

void TstMyElecIoStatus::registration()
{
    TestRecords::checkStreamsWhenNameKnownEarly(everyMeasure(S::UpdateElecAll), "MyElecIoStatus");
    QVERIFY(QMetaType::type("MyElecIoStatus::UpdateElecType") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyElecIoStatus>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QSharedPointer<MyElecIoStatus>") != QMetaType::UnknownType);
    const QMetaEnum meta = QMetaEnum::fromType<S::UpdateElecType>();
    QVERIFY(meta.isFlag());
    QCOMPARE(QByteArray(meta.valueToKey(S::UpdateElecFrequency)), QByteArray("UpdateElecFrequency"));
}

AMBERVAULT_TEST_APPLESS(TstMyElecIoStatus)
#include "tst_myeleciostatus.moc"

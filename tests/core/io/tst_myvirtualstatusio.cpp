#include "core/io/myvirtualcloudio.h"
#include "core/io/myvirtualcpuio.h"
#include "core/io/myvirtualmemoryio.h"
#include "core/io/myvirtualstorageio.h"
#include "core/io/myvirtualzvbusgwio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

// The five device-status I/Os of master modules share their rules; each case
// runs over all of them.
namespace {

enum KindMyVirtualStatusIo { Cloud, Memory, Storage, Cpu, ZvBusGw };

std::unique_ptr<QBaseIo> makeMyVirtualStatusIo(KindMyVirtualStatusIo kind, int number)
{
    switch (kind) {
    case Cloud:
        return std::make_unique<MyVirtualCloudIo>(nullptr, number);
    case Memory:
        return std::make_unique<MyVirtualMemoryIo>(nullptr, number);
    case Storage:
        return std::make_unique<MyVirtualStorageIo>(nullptr, number);
    case Cpu:
        return std::make_unique<MyVirtualCpuIo>(nullptr, number);
    case ZvBusGw:
        return std::make_unique<MyVirtualZvBusGwIo>(nullptr, number);
    }
    return nullptr;
}

// A record that differs from the cleared one, per record type.
MyCloudStatus changed(const MyCloudStatus*)
{
    MyCloudStatus status;
    status.setConnected(true);
    return status;
}

MyMemStatus changed(const MyMemStatus*)
{
    MyMemStatus status;
    status.setUptime(60);
    return status;
}

MyEmmcStorageStatus changed(const MyEmmcStorageStatus*)
{
    MyEmmcStorageStatus status;
    MyPartitionInfo root;
    root.setDevNodeName("mmcblk0p1");
    status.addPartition(root);
    return status;
}

MyCpuStatus changed(const MyCpuStatus*)
{
    MyCpuStatus status;
    status.set15minLoad(1);
    return status;
}

MyZvBusGwStatus changed(const MyZvBusGwStatus*)
{
    MyZvBusGwStatus status;
    status.setDescription("Stuck in loader");
    return status;
}

// The report rules of setStatus and resetStatus, for one I/O class.
template <typename Io>
void checkStatusRules()
{
    using Record = std::decay_t<decltype(std::declval<Io>().getStatus())>;
    const Record cleared;
    const Record other = changed(static_cast<const Record*>(nullptr));

    Io io(nullptr, 0);
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(io.getStatus() == cleared);

    // The first record is reported even when it equals the default one.
    QVERIFY(io.setStatus(cleared));
    QVERIFY(io.isInitialStatusReceived());
    QVERIFY(!io.setStatus(cleared));
    QVERIFY(io.setStatus(other));
    QVERIFY(io.getStatus() == other);
    QVERIFY(!io.setStatus(other));
    QVERIFY(io.isInitialStatusReceived());

    // A reset forgets the record and that one was received.
    io.resetStatus();
    QVERIFY(io.getStatus() == cleared);
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(io.setStatus(cleared));
    QVERIFY(io.isInitialStatusReceived());

    io.resetStatus();
    QVERIFY(io.setStatus(other));
    QVERIFY(io.getStatus() == other);
}

QByteArray writeParamsMyVirtualStatusIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

} // namespace

Q_DECLARE_METATYPE(KindMyVirtualStatusIo)

class TestMyVirtualStatusIo : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void statusRules();
    void conditionsNeverApply_data();
    void conditionsNeverApply();
    void paramRecordIsTheBaseRecord_data();
    void paramRecordIsTheBaseRecord();
};

void TestMyVirtualStatusIo::construction_data()
{
    QTest::addColumn<KindMyVirtualStatusIo>("kind");
    QTest::addColumn<int>("type");

    QTest::newRow("cloud") << Cloud << 62;
    QTest::newRow("memory") << Memory << 64;
    QTest::newRow("storage") << Storage << 65;
    QTest::newRow("cpu") << Cpu << 66;
    QTest::newRow("bus gateway") << ZvBusGw << 67;
}

void TestMyVirtualStatusIo::construction()
{
    QFETCH(KindMyVirtualStatusIo, kind);
    QFETCH(int, type);

    const std::unique_ptr<QBaseIo> io = makeMyVirtualStatusIo(kind, 3);
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(io->getIoNum(), quint8(3));
    QVERIFY(!io->isEnableForScreen());
    QVERIFY(!io->isEnableForMemo());
    QVERIFY(!io->isEnableForRestore());
    QVERIFY(!io->isEnableForSimulation());
    QVERIFY(!io->isEnableForCondition());
    QVERIFY(!io->isEnableForAmbiance());
    QVERIFY(!io->isSimulation());
    QVERIFY(io->isHiddenScreen());
    QVERIFY(!io->isRestored());
    QVERIFY(!io->isExpand());
    QVERIFY(!io->getIsFollowable());
    QVERIFY(!io->getLedAutoFollow());
    QVERIFY(!io->getOnChangeEnabled());
    QVERIFY(!io->isDynamicIo());
    QVERIFY(io->getConditionMap().isEmpty());
    QCOMPARE(io->getIoName(), QString());
    // Label and icon are the base's: nothing to show.
    QCOMPARE(io->getLabelStatus(), QString());
    QVERIFY(!io->getIconStatus());
}

void TestMyVirtualStatusIo::statusRules()
{
    checkStatusRules<MyVirtualCloudIo>();
    checkStatusRules<MyVirtualMemoryIo>();
    checkStatusRules<MyVirtualStorageIo>();
    checkStatusRules<MyVirtualCpuIo>();
    checkStatusRules<MyVirtualZvBusGwIo>();

    // The cloud record starts in its own default state, not all zeros.
    MyVirtualCloudIo cloud(nullptr, 0);
    QCOMPARE(cloud.getStatus().getAllowed(), qint8(-1));
}

void TestMyVirtualStatusIo::conditionsNeverApply_data()
{
    construction_data();
}

void TestMyVirtualStatusIo::conditionsNeverApply()
{
    QFETCH(KindMyVirtualStatusIo, kind);

    const std::unique_ptr<QBaseIo> io = makeMyVirtualStatusIo(kind, 0);
    io->setInitialStatus(true);
    for (int action = MyCondition::CondActNone; action <= MyCondition::CondActRegulModeIsNot; ++action) {
        for (const QVariant& value : {QVariant(0), QVariant(1), QVariant(QByteArray(10, '\x01'))})
            QCOMPARE(io->isStatusMatches(MyCondition::EnumConditionAction(action), value),
                     MyCondition::CondNotApplicable);
    }
}

void TestMyVirtualStatusIo::paramRecordIsTheBaseRecord_data()
{
    construction_data();
}

void TestMyVirtualStatusIo::paramRecordIsTheBaseRecord()
{
    QFETCH(KindMyVirtualStatusIo, kind);

    const std::unique_ptr<QBaseIo> io = makeMyVirtualStatusIo(kind, 0);
    io->setIoName(QStringLiteral("CPU (for support only)"));
    // No version of their own: the base block of version 4 alone.
    const QByteArray record = writeParamsMyVirtualStatusIo(*io);
    QCOMPARE(record, QByteArray::fromHex("00000004"
                                         "00000001" "00" "00" "ffffffff"
                                         "00000000" "00" "00000000" "00000000"));

    const std::unique_ptr<QBaseIo> copy = makeMyVirtualStatusIo(kind, 0);
    copy->setIoName(QStringLiteral("Storage (for support only)"));
    QBuffer buffer;
    buffer.setData(QByteArray::fromHex("00000005") + record.mid(4));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QTest::ignoreMessage(QtWarningMsg,
                         "Version 5 of QBaseIo \"Storage (for support only)\" parameters not handled !!");
    copy->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(buffer.pos(), qint64(4));
    QCOMPARE(writeParamsMyVirtualStatusIo(*copy), record);
}

AMBERVAULT_TEST_APPLESS(TestMyVirtualStatusIo)
#include "tst_myvirtualstatusio.moc"

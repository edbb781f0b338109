#include "core/status/myemmcstoragestatus.h"
#include "core/status/mypartitioninfo.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using Storage = MyEmmcStorageStatus;

template <typename... Args>
QByteArray beMyEmmcStorageStatus(const Args&... args)
{
    return TestStreams::written([&](QDataStream& out) { (out << ... << args); });
}

MyPartitionInfo partition(quint64 size, quint64 freeSpace, const char* node, const char* mount)
{
    MyPartitionInfo info;
    info.setSize(size);
    info.setFreeSpace(freeSpace);
    info.setDevNodeName(node);
    info.setMountPointName(mount);
    return info;
}

Storage storage(Storage::ExtCsdJedecRev revision, quint8 slc, quint8 mlc, Storage::EolState state, quint64 size,
                const QList<MyPartitionInfo>& partitions = {})
{
    Storage status;
    status.setJedecEmmcVersion(revision);
    status.setWearoutLevelSlc(slc);
    status.setWearoutLevelMlc(mlc);
    status.setEolReservedBlocks(state);
    status.setSize(size);
    status.setPartitions(partitions);
    return status;
}

// A 64-byte name field as the writer sends it, length first.
QByteArray nameField(const QByteArray& name)
{
    return beMyEmmcStorageStatus(quint32(64)) + name + QByteArray(64 - name.size(), '\0');
}

QByteArray partitionBytes(quint64 size, quint64 freeSpace, const QByteArray& node, const QByteArray& mount)
{
    return beMyEmmcStorageStatus(qint32(1), size, freeSpace) + nameField(node) + nameField(mount);
}

const MyPartitionInfo Root = partition(1000, 250, "mmcblk0p1", "/");
const MyPartitionInfo Data = partition(4096, 0, "mmcblk0p2", "/data");

// Revision 5.1, SLC 3, MLC 255, state normal, size 0x1000, then the count.
QByteArray storageHead(qint32 count)
{
    return beMyEmmcStorageStatus(qint32(1), quint8(8), quint8(3), quint8(255), quint8(1), quint64(0x1000), count);
}

Storage previousMyEmmcStorageStatus()
{
    return storage(Storage::JedecRev4_5, 10, 20, Storage::EolWarning, 77, {Data});
}

} // namespace

class TestMyEmmcStorageStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultsAndClear();
    void partitionNames();
    void goldenBytes();
    void roundTrip();
    void comparison_data();
    void comparison();
    void pointerForms();

    void partitionReader_data();
    void partitionReader();
    void storageReader_data();
    void storageReader();
    void unknownVersionsLeaveRecords();

    void jedecVersion_data();
    void jedecVersion();
    void validateEolState_data();
    void validateEolState();
};

void TestMyEmmcStorageStatus::initTestCase()
{
    TestRecords::checkStreamsWhenNameKnownEarly(previousMyEmmcStorageStatus(), "MyEmmcStorageStatus");
    TestRecords::checkStreamsWhenNameKnownEarly(Root, "MyPartitionInfo");
}

void TestMyEmmcStorageStatus::defaultsAndClear()
{
    const Storage fresh;
    QCOMPARE(fresh.getJedecEmmcVersion(), Storage::JedecRev4_0);
    QCOMPARE(fresh.getWearoutLevelSlc(), quint8(255));
    QCOMPARE(fresh.getWearoutLevelMlc(), quint8(255));
    QCOMPARE(fresh.getEolReservedBlocks(), Storage::EolNotDefined);
    QCOMPARE(fresh.getSize(), quint64(0));
    QVERIFY(fresh.getPartitions().isEmpty());

    Storage status = previousMyEmmcStorageStatus();
    status.clearPartitions();
    QCOMPARE(status, storage(Storage::JedecRev4_5, 10, 20, Storage::EolWarning, 77));
    status.addPartition(Root);
    status.addPartition(Data);
    QCOMPARE(status.getPartitions(), (QList<MyPartitionInfo>{Root, Data}));
    status.clear();
    QCOMPARE(status, Storage());

    const MyPartitionInfo blank;
    QCOMPARE(blank.getSize(), quint64(0));
    QCOMPARE(blank.getFreeSpace(), quint64(0));
    QCOMPARE(QByteArray(blank.getDevNodeName()), QByteArray());
    QCOMPARE(QByteArray(blank.getMountPointName()), QByteArray());
}

void TestMyEmmcStorageStatus::partitionNames()
{
    MyPartitionInfo info;
    const QByteArray seventy(70, 'n');
    info.setDevNodeName(seventy.constData());
    QCOMPARE(QByteArray(info.getDevNodeName()), seventy.left(63));
    info.setMountPointName("/mnt");
    info.setDevNodeName(nullptr);
    QCOMPARE(QByteArray(info.getDevNodeName()), QByteArray());
    QCOMPARE(QByteArray(info.getMountPointName()), QByteArray("/mnt"));

    // A shorter name leaves nothing of the longer one behind it.
    MyPartitionInfo a = partition(1, 1, "abcdef", "/");
    a.setDevNodeName("ab");
    QCOMPARE(a, partition(1, 1, "ab", "/"));
}

void TestMyEmmcStorageStatus::goldenBytes()
{
    QCOMPARE(TestStreams::streamed(Root), partitionBytes(1000, 250, "mmcblk0p1", "/"));
    QCOMPARE(TestStreams::streamed(Storage()),
             QByteArray::fromHex("00000001" "00" "ff" "ff" "00" "0000000000000000" "00000000"));
    QCOMPARE(TestStreams::streamed(storage(Storage::JedecRev5_1, 3, 255, Storage::EolNormal, 0x1000, {Root, Data})),
             storageHead(2) + partitionBytes(1000, 250, "mmcblk0p1", "/")
                 + partitionBytes(4096, 0, "mmcblk0p2", "/data"));
}

void TestMyEmmcStorageStatus::roundTrip()
{
    const Storage original = storage(Storage::JedecRev4_41, 0, 100, Storage::EolUrgent, Q_UINT64_C(7818182656),
                                     {Root, Data, partition(0, 0, "", "")});
    QDataStream in(TestStreams::streamed(original));
    Storage back = previousMyEmmcStorageStatus();
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back, original);
}

void TestMyEmmcStorageStatus::comparison_data()
{
    QTest::addColumn<Storage>("other");
    QTest::addColumn<bool>("equal");

    const QList<MyPartitionInfo> both{Root, Data};
    QTest::newRow("same") << storage(Storage::JedecRev5_0, 1, 2, Storage::EolNormal, 8, both) << true;
    QTest::newRow("revision") << storage(Storage::JedecRev5_1, 1, 2, Storage::EolNormal, 8, both) << false;
    QTest::newRow("slc") << storage(Storage::JedecRev5_0, 9, 2, Storage::EolNormal, 8, both) << false;
    QTest::newRow("mlc") << storage(Storage::JedecRev5_0, 1, 9, Storage::EolNormal, 8, both) << false;
    QTest::newRow("state") << storage(Storage::JedecRev5_0, 1, 2, Storage::EolWarning, 8, both) << false;
    QTest::newRow("size") << storage(Storage::JedecRev5_0, 1, 2, Storage::EolNormal, 9, both) << false;
    QTest::newRow("partitions in another order")
        << storage(Storage::JedecRev5_0, 1, 2, Storage::EolNormal, 8, {Data, Root}) << false;
    QTest::newRow("one partition fewer") << storage(Storage::JedecRev5_0, 1, 2, Storage::EolNormal, 8, {Root})
                                         << false;
    QTest::newRow("partition free space")
        << storage(Storage::JedecRev5_0, 1, 2, Storage::EolNormal, 8, {partition(1000, 251, "mmcblk0p1", "/"), Data})
        << false;
    QTest::newRow("partition mount point")
        << storage(Storage::JedecRev5_0, 1, 2, Storage::EolNormal, 8, {partition(1000, 250, "mmcblk0p1", "/x"), Data})
        << false;
}

void TestMyEmmcStorageStatus::comparison()
{
    QFETCH(Storage, other);
    QFETCH(bool, equal);

    const Storage base = storage(Storage::JedecRev5_0, 1, 2, Storage::EolNormal, 8, {Root, Data});
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
    QCOMPARE(QVariant::fromValue(base) == QVariant::fromValue(other), equal);
}

void TestMyEmmcStorageStatus::pointerForms()
{
    TestRecords::checkPointerForms(previousMyEmmcStorageStatus());
    TestRecords::checkPointerForms(Root);
}

void TestMyEmmcStorageStatus::partitionReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<MyPartitionInfo>("expected");
    QTest::addColumn<int>("status");

    const QByteArray full = partitionBytes(1000, 250, "mmcblk0p1", "/");
    QTest::newRow("whole") << full << Root << int(QDataStream::Ok);
    // A partition that cannot be read whole changes nothing.
    const MyPartitionInfo old = partition(1, 2, "old", "/old");
    QTest::newRow("cut after the size") << full.left(12) << old << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut inside the node name") << full.left(30) << old << int(QDataStream::ReadPastEnd);
    QTest::newRow("name length beyond the stream")
        << beMyEmmcStorageStatus(qint32(1), quint64(1000), quint64(250), quint32(0xFFFFFFF0)) + QByteArray(200, 'x')
        << old << int(QDataStream::ReadPastEnd);
    QTest::newRow("short name field")
        << beMyEmmcStorageStatus(qint32(1), quint64(5), quint64(6), quint32(3)) + "sda" + beMyEmmcStorageStatus(quint32(0))
        << partition(5, 6, "sda", "") << int(QDataStream::Ok);
    QTest::newRow("long name field is cut")
        << beMyEmmcStorageStatus(qint32(1), quint64(5), quint64(6), quint32(100)) + QByteArray(100, 'd') + nameField("/m")
        << partition(5, 6, QByteArray(63, 'd').constData(), "/m") << int(QDataStream::Ok);
}

void TestMyEmmcStorageStatus::partitionReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(MyPartitionInfo, expected);
    QFETCH(int, status);

    MyPartitionInfo record = partition(1, 2, "old", "/old");
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(record, expected);
}

void TestMyEmmcStorageStatus::storageReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Storage>("expected");
    QTest::addColumn<int>("status");

    const QByteArray root = partitionBytes(1000, 250, "mmcblk0p1", "/");
    const QByteArray data = partitionBytes(4096, 0, "mmcblk0p2", "/data");

    // A record that cannot be read whole changes nothing.
    const Storage before = previousMyEmmcStorageStatus();
    QTest::newRow("count 3, two partitions") << storageHead(3) + root + data << before << int(QDataStream::ReadPastEnd);
    QTest::newRow("huge count, one partition") << storageHead(-1) + root << before << int(QDataStream::ReadPastEnd);
    QTest::newRow("second partition cut") << storageHead(2) + root + data.left(40) << before
                                          << int(QDataStream::ReadPastEnd);
    QTest::newRow("partition of an unknown version")
        << storageHead(2) + root + beMyEmmcStorageStatus(qint32(2)) + data.mid(4) << before
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("count zero empties the list")
        << storageHead(0) << storage(Storage::JedecRev5_1, 3, 255, Storage::EolNormal, 0x1000)
        << int(QDataStream::Ok);
    QTest::newRow("cut before the count") << storageHead(0).left(16) << before << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut after the slc level") << storageHead(0).left(6) << before << int(QDataStream::ReadPastEnd);
}

void TestMyEmmcStorageStatus::storageReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Storage, expected);
    QFETCH(int, status);

    Storage record = previousMyEmmcStorageStatus();
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(record, expected);
}

void TestMyEmmcStorageStatus::unknownVersionsLeaveRecords()
{
    Storage record = previousMyEmmcStorageStatus();
    QDataStream in(beMyEmmcStorageStatus(qint32(2)) + storageHead(0).mid(4));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyEmmcStorageStatus not handled 2");
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(record, previousMyEmmcStorageStatus());

    MyPartitionInfo info = Data;
    QDataStream partitionIn(beMyEmmcStorageStatus(qint32(3)) + partitionBytes(1, 2, "x", "y").mid(4));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyPartitionInfo not handled 3");
    partitionIn >> info;
    QCOMPARE(partitionIn.status(), QDataStream::ReadCorruptData);
    QCOMPARE(info, Data);
}

void TestMyEmmcStorageStatus::jedecVersion_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("0") << 0 << "4.0" << true;
    QTest::newRow("3") << 3 << "4.3" << true;
    QTest::newRow("4") << 4 << "4.4" << false;
    QTest::newRow("5") << 5 << "4.41" << true;
    QTest::newRow("6") << 6 << "4.5" << true;
    QTest::newRow("7") << 7 << "5.0" << true;
    QTest::newRow("8") << 8 << "5.1" << true;
    QTest::newRow("9") << 9 << "x.x" << false;
    QTest::newRow("255") << 255 << "x.x" << false;
}

void TestMyEmmcStorageStatus::jedecVersion()
{
    QFETCH(int, raw);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    QCOMPARE(Storage::getJedecVersionStr(Storage::ExtCsdJedecRev(raw)), text);
    bool ok = !accepted;
    QCOMPARE(int(Storage::validateJedecVersion(quint8(raw), &ok)), accepted ? raw : 0);
    QCOMPARE(ok, accepted);
    QCOMPARE(int(Storage::validateJedecVersion(quint8(raw), nullptr)), accepted ? raw : 0);
}

void TestMyEmmcStorageStatus::validateEolState_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("0") << 0 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << false;
    QTest::newRow("255") << 255 << false;
}

void TestMyEmmcStorageStatus::validateEolState()
{
    QFETCH(int, raw);
    QFETCH(bool, accepted);

    bool ok = !accepted;
    QCOMPARE(int(Storage::validateEolState(quint8(raw), &ok)), accepted ? raw : 0);
    QCOMPARE(ok, accepted);
}

AMBERVAULT_TEST_APPLESS(TestMyEmmcStorageStatus)
#include "tst_myemmcstoragestatus.moc"

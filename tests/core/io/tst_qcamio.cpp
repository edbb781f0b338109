#include "core/doorstation/mydoorbirditem.h"
#include "core/io/qcamio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cstring>

namespace {

class TestModuleQCamIo : public QBaseModule
{
public:
    TestModuleQCamIo()
        : QBaseModule(QBaseModuleDefs::ModuleType(245), (245u << 24) | 0x12u, QVersionNumber(1, 0))
    {
    }

    QString getRefName() const override { return QStringLiteral("DoorBird"); }
    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return 0; }
};

// Counts the renames that reach the I/O, to show that the two sides stop.
class CountingCamIo : public QCamIo
{
public:
    using QCamIo::QCamIo;
    void setIoName(QString name) override
    {
        ++renames;
        QCamIo::setIoName(std::move(name));
    }
    int renames = 0;
};

QCameraObj doorCamera()
{
    QCameraObj camera;
    camera.setUrl(QUrl(QStringLiteral("rtsp://admin:old@cam.local:8557/mpeg/media.amp")));
    camera.setName(QStringLiteral("Front door"));
    camera.setDeviceType(QCameraObj::VideoTypeDoorStation);
    camera.setStillJpeg(true);
    camera.setDhcpEnable(true);
    camera.zv2_setOffset(3);
    return camera;
}

MyDoorBirdItem station(const QString& ip, const QString& user, const QString& password)
{
    MyDoorBirdItem item;
    item.setIp(QHostAddress(ip));
    item.addUser(qMakePair(user, password));
    return item;
}

int loggedLines = 0;

void countLines(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++loggedLines;
}

MyZvEnum::DoorStationStatuses flags(int raw) { return MyZvEnum::DoorStationStatuses(raw); }

QByteArray paramHex(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

// Base block of a fresh I/O: version 4, no voice control, no image, static, standard.
const QByteArray PlainBase("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00" "00000000" "00000000");

} // namespace

class TestQCamIo : public QObject
{
    Q_OBJECT

private slots:
    void constructor();
    void camObjectIsHeldByValue();
    void pushesAndReset();
    void neverInConditions();
    void renameBothWays();
    void masterRecordNamesCamera();
    void failedMasterRecordKeepsCameraName();
    void updateCameraObjUnchanged();
    void updateCameraObjLogsNoCredentials();
    void paramBlock();
    void refusedVersions_data();
    void refusedVersions();
};

void TestQCamIo::constructor()
{
    TestModuleQCamIo module;
    const QCameraObj camera = doorCamera();
    QCamIo io(&module, 4, camera);
    QCOMPARE(io.getQBaseIoType(), QBaseIoDefs::TypeCamIo);
    QCOMPARE(int(io.getQBaseIoType()), 14);
    QCOMPARE(io.getAbsAddr(), 0x0E000004u);
    QCOMPARE(io.getModule(), &module);
    QCOMPARE(io.getStatus(), flags(0));
    QVERIFY(io.isEnableForScreen());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForCondition());
    QVERIFY(!io.isEnableForAmbiance());
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(!io.isInitialStatusReceived());

    const QCameraObj& held = io.getCamObjectConst();
    QCOMPARE(held.getParentIo(), &io);
    QCOMPARE(held.getUrl(), camera.getUrl());
    QCOMPARE(held.getName(), QStringLiteral("Front door"));
    QCOMPARE(held.getDeviceType(), QCameraObj::VideoTypeDoorStation);
    QVERIFY(held.getStillJpeg());
    QVERIFY(held.getDhcpEnable());
    QCOMPARE(held.zv2_getOffset(), 3);
    // The argument is not the I/O's camera.
    QCOMPARE(camera.getParentIo(), static_cast<QCamIo*>(nullptr));
}

void TestQCamIo::camObjectIsHeldByValue()
{
    QCameraObj camera = doorCamera();
    QCamIo io(nullptr, 0, camera);
    camera.setStillJpeg(false);
    QVERIFY(io.getCamObjectConst().getStillJpeg());

    io.getCamObject()->setStillJpeg(false);
    QVERIFY(!io.getCamObjectConst().getStillJpeg());
    QCOMPARE(io.getCamObject(), &io.getCamObjectConst());
}

void TestQCamIo::pushesAndReset()
{
    QCamIo io(nullptr, 0, QCameraObj());
    QVERIFY(io.updateStatus(flags(1 | 16)));
    QVERIFY(io.isInitialStatusReceived());
    QVERIFY(io.updateStatus(flags(1 | 16)));
    QCOMPARE(io.getStatus(), flags(17));

    // Only the flag goes; the last pushed status stays.
    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getStatus(), flags(17));
}

void TestQCamIo::neverInConditions()
{
    QCamIo io(nullptr, 0, QCameraObj());
    io.updateStatus(flags(63));
    QCOMPARE(io.isStatusMatches(MyCondition::CondActOn, QVariant(1)), MyCondition::CondNotApplicable);
    QCOMPARE(io.isStatusMatches(MyCondition::CondActOff, QVariant(0)), MyCondition::CondNotApplicable);
}

void TestQCamIo::renameBothWays()
{
    CountingCamIo io(nullptr, 0, doorCamera());

    io.setIoName(QStringLiteral("Porch"));
    QCOMPARE(io.renames, 1);
    QCOMPARE(io.getIoName(), QStringLiteral("Porch"));
    QCOMPARE(io.getCamObjectConst().getName(), QStringLiteral("Porch"));

    io.getCamObject()->setName(QStringLiteral("Gate"));
    QCOMPARE(io.renames, 2);
    QCOMPARE(io.getIoName(), QStringLiteral("Gate"));
    QCOMPARE(io.getCamObjectConst().getName(), QStringLiteral("Gate"));

    // The same name again stops at the camera.
    io.getCamObject()->setName(QStringLiteral("Gate"));
    QCOMPARE(io.renames, 2);
    io.setIoName(QStringLiteral("Gate"));
    QCOMPARE(io.renames, 3);
    QCOMPARE(io.getCamObjectConst().getName(), QStringLiteral("Gate"));
}

void TestQCamIo::masterRecordNamesCamera()
{
    TIn record;
    std::memset(&record, 0, sizeof(record));
    record.ioNum = qToLittleEndian<quint16>(2);
    std::memcpy(record.name, "Back door", 9);

    CountingCamIo io(nullptr, 2, doorCamera());
    QVERIFY(io.setDataFromStruct(&record, nullptr));
    QCOMPARE(io.getIoName(), QStringLiteral("Back door"));
    QCOMPARE(io.getCamObjectConst().getName(), QStringLiteral("Back door"));
    // The camera found the I/O already named and did not rename it again.
    QCOMPARE(io.renames, 0);
}

void TestQCamIo::failedMasterRecordKeepsCameraName()
{
    TIn record;
    std::memset(&record, 0, sizeof(record));
    record.ioNum = qToLittleEndian<quint16>(7);
    std::memcpy(record.name, "Other", 5);

    QCamIo io(nullptr, 2, doorCamera());
    QVERIFY(!io.setDataFromStruct(&record, nullptr));
    QVERIFY(!io.setDataFromStruct(nullptr, nullptr));
    QCOMPARE(io.getCamObjectConst().getName(), QStringLiteral("Front door"));
}

void TestQCamIo::updateCameraObjUnchanged()
{
    const MyDoorBirdItem item = station(QStringLiteral("192.168.1.20"), QStringLiteral("ghyx"), QStringLiteral("pw"));
    QCameraObj camera;
    camera.setUrl(QUrl(item.getVideoLink()));
    QCamIo io(nullptr, 0, camera);
    loggedLines = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countLines);
    const bool changed = io.updateCameraObj(item);
    qInstallMessageHandler(previous);
    QVERIFY(!changed);
    QCOMPARE(loggedLines, 0);
    QCOMPARE(io.getCamObjectConst().getUrl(), QUrl(item.getVideoLink()));
}

void TestQCamIo::updateCameraObjLogsNoCredentials()
{
    const MyDoorBirdItem item =
        station(QStringLiteral("192.168.1.20"), QStringLiteral("ghyx0001"), QStringLiteral("N3wS3cret"));
    QCamIo io(nullptr, 0, doorCamera());
    QTest::ignoreMessage(QtWarningMsg, "Update cam URL \"rtsp://cam.local:8557/mpeg/media.amp\" "
                                       "\"rtsp://192.168.1.20:8557/mpeg/media.amp\"");
    QVERIFY(io.updateCameraObj(item));
    const QCameraObj& camera = io.getCamObjectConst();
    QCOMPARE(camera.getUser(), QStringLiteral("ghyx0001"));
    QCOMPARE(camera.getPassword(), QStringLiteral("N3wS3cret"));
    QCOMPARE(camera.getIpAdr(), QHostAddress(QStringLiteral("192.168.1.20")));
    QCOMPARE(camera.getPort(), 8557);
    QCOMPARE(camera.getName(), QStringLiteral("Front door"));
    QVERIFY(!io.updateCameraObj(item));
}

void TestQCamIo::paramBlock()
{
    QCamIo source(nullptr, 0, doorCamera());
    source.updateStatus(flags(63));
    const QByteArray hex("00000001" + PlainBase);
    QCOMPARE(paramHex(source), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QCamIo target(nullptr, 0, QCameraObj());
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(paramHex(target), hex);
    QCOMPARE(target.getCamObjectConst().getUrl(), QUrl());
}

void TestQCamIo::refusedVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    QTest::newRow("version 2") << QByteArray::fromHex("00000002" + PlainBase)
                               << QByteArray("Version 2 of QCamIo \"Gate\" parameters not handled !!")
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << QByteArray("Unable to extract version of QCamIo \"Gate\" parameters !!")
                                << int(QDataStream::ReadPastEnd);
}

void TestQCamIo::refusedVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);

    QCamIo io(nullptr, 0, QCameraObj());
    io.setIoName(QStringLiteral("Gate"));
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    const QByteArray before = paramHex(io);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(paramHex(io), before);
}

AMBERVAULT_TEST_APPLESS(TestQCamIo)
#include "tst_qcamio.moc"

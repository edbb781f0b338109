#include "core/io/mywindio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using Type = MyWindIoStatus::UpdateWindType;

// The ten data bytes of a condition: two bounds as a big-endian whole part
// and a tenths byte, then the selector byte 7.
QByteArray conditionBytesMyWindIo(quint16 low, quint8 lowTenths, quint16 high, quint8 highTenths, quint8 selector)
{
    QByteArray bytes(10, '\0');
    bytes[1] = char(low >> 8);
    bytes[2] = char(low & 0xFF);
    bytes[3] = char(lowTenths);
    bytes[4] = char(high >> 8);
    bytes[5] = char(high & 0xFF);
    bytes[6] = char(highTenths);
    bytes[7] = char(selector);
    return bytes;
}

MyWindIoStatus speed(float value)
{
    MyWindIoStatus status;
    status.setSpeed(value);
    return status;
}

MyWindIoStatus angle(float value)
{
    MyWindIoStatus status;
    status.setAngle(value);
    return status;
}

MyWindIoStatus direction(MyZvEnum::WindDirection value)
{
    MyWindIoStatus status;
    status.setDirection(value);
    return status;
}

MyWindIoStatus sensorError()
{
    MyWindIoStatus status;
    status.setSensorError(true);
    return status;
}

MyWindIoStatus speedAndDirection(float value, MyZvEnum::WindDirection dir)
{
    MyWindIoStatus status = speed(value);
    status.setDirection(dir);
    return status;
}

} // namespace

Q_DECLARE_METATYPE(QList<MyWindIoStatus>)

class TstMyWindIo : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void setStatus_data();
    void setStatus();
    void resetReturnsToTheFirstState();
    void conditions_data();
    void conditions();
    void conditionNeedsBytesAndStatus();
    void parameterRecord();
    void readsVersionOne();
    void unknownVersions_data();
    void unknownVersions();
};

void TstMyWindIo::construction()
{
    const MyWindIo io(nullptr, 3);
    QCOMPARE(int(io.getQBaseIoType()), 41);
    QCOMPARE(int(io.getIoNum()), 3);
    QVERIFY(io.isEnableForScreen());
    QVERIFY(io.isEnableForCondition());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForAmbiance());
    QCOMPARE(io.getIoName(), QString());
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/DefaultIco"));

    const QHash<QString, MyCondition::EnumConditionAction> expected{
        {QStringLiteral("Between"), MyCondition::CondActValueBetween},
        {QStringLiteral("Lower than"), MyCondition::CondActValueLower},
        {QStringLiteral("Equal to"), MyCondition::CondActValueEqual},
        {QStringLiteral("Higher than"), MyCondition::CondActValueHigher},
    };
    QCOMPARE(io.getConditionMap(), expected);

    QCOMPARE(io.getUseCorrection(), false);
    QCOMPARE(io.getCorrection(), 0u);
    QCOMPARE(int(io.getRefreshPeriod()), 60);
    QCOMPARE(io.getUseSpeedAlert(), false);
    QCOMPARE(io.getSpeedAlertVal(), 0u);
    QCOMPARE(io.getUseAngleAlert(), false);
    QCOMPARE(io.getAngleAlertVal(), 0u);
    QCOMPARE(io.getStatus().getDirection(), MyZvEnum::WindError);
    QCOMPARE(int(io.getStatus().getUsedData()), 0);
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getLabelStatus(), QStringLiteral("-.- km/h -"));
}

void TstMyWindIo::setStatus_data()
{
    QTest::addColumn<QList<MyWindIoStatus>>("before");
    QTest::addColumn<MyWindIoStatus>("pushed");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("label");

    using L = QList<MyWindIoStatus>;
    QTest::newRow("no used data on a fresh input") << L{} << MyWindIoStatus() << false << "-.- km/h -";
    QTest::newRow("no used data after a status") << L{speed(4)} << MyWindIoStatus() << false << "4.0 km/h X";
    QTest::newRow("first status equal to the defaults") << L{} << speed(0) << true << "0.0 km/h X";
    QTest::newRow("same speed again") << L{speed(12.5f)} << speed(12.5f) << false << "12.5 km/h X";
    QTest::newRow("new speed") << L{speed(12.5f)} << speed(12.6f) << true << "12.6 km/h X";
    QTest::newRow("same direction again") << L{direction(MyZvEnum::WindNE)} << direction(MyZvEnum::WindNE) << false
                                          << "0.0 km/h NE";
    QTest::newRow("new direction") << L{direction(MyZvEnum::WindNE)} << direction(MyZvEnum::WindNNW) << true
                                   << "0.0 km/h NNW";
    QTest::newRow("value equal to the default, bit new") << L{angle(10)} << speed(0) << true << "0.0 km/h X";
    QTest::newRow("sensor error wipes the reading")
        << L{speedAndDirection(12.5f, MyZvEnum::WindNE)} << sensorError() << true << "0.0 km/h X";
    QTest::newRow("sensor error again") << L{sensorError()} << sensorError() << false << "0.0 km/h X";
    QTest::newRow("value after an error") << L{sensorError()} << speed(8) << true << "8.0 km/h X";
}

void TstMyWindIo::setStatus()
{
    QFETCH(QList<MyWindIoStatus>, before);
    QFETCH(MyWindIoStatus, pushed);

    MyWindIo io(nullptr, 0);
    for (const MyWindIoStatus& status : before)
        io.setStatus(status);
    QTEST(io.setStatus(pushed), "reported");
    QTEST(io.getLabelStatus(), "label");
    QCOMPARE(io.isInitialStatusReceived(), !before.isEmpty() || pushed.getUsedData() != 0);
}

void TstMyWindIo::resetReturnsToTheFirstState()
{
    MyWindIo io(nullptr, 0);
    QVERIFY(io.setStatus(speedAndDirection(12.5f, MyZvEnum::WindNE)));
    QCOMPARE(io.getLabelStatus(), QStringLiteral("12.5 km/h NE"));
    io.setRefreshPeriod(10);

    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getLabelStatus(), QStringLiteral("-.- km/h -"));
    QCOMPARE(int(io.getStatus().getUsedData()), 0);
    QCOMPARE(io.getStatus().getSpeed(), 0.0f);
    QCOMPARE(io.getStatus().getDirection(), MyZvEnum::WindError);
    QCOMPARE(int(io.getRefreshPeriod()), 10);
    QVERIFY(io.setStatus(speedAndDirection(12.5f, MyZvEnum::WindNE)));
}

void TstMyWindIo::conditions_data()
{
    QTest::addColumn<MyWindIoStatus>("status");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");

    const int between = MyCondition::CondActValueBetween;
    const int higher = MyCondition::CondActValueHigher;
    const int lower = MyCondition::CondActValueLower;
    const int equal = MyCondition::CondActValueEqual;
    MyWindIoStatus both = speed(1000.5f);
    both.setAngle(180.5f);

    QTest::newRow("angle 180.5 higher than 180.0") << angle(180.5f) << higher << conditionBytesMyWindIo(180, 0, 0, 0, 1) << 1;
    QTest::newRow("angle 180.0 higher than 180.0") << angle(180.0f) << higher << conditionBytesMyWindIo(180, 0, 0, 0, 1) << 0;
    QTest::newRow("selector 1 reads the angle") << both << lower << conditionBytesMyWindIo(200, 0, 0, 0, 1) << 1;
    QTest::newRow("selector 0 reads the speed") << both << lower << conditionBytesMyWindIo(200, 0, 0, 0, 0) << 0;
    QTest::newRow("selector 2 reads the speed") << both << higher << conditionBytesMyWindIo(1000, 0, 0, 0, 2) << 1;
    QTest::newRow("bytes 03 E8 00 are 1000") << speed(1000.0f) << higher
                                             << QByteArray::fromHex("0003e800000000000000") << 0;
    QTest::newRow("bytes 03 E8 05 are 1000.5") << speed(1000.4f) << lower
                                               << QByteArray::fromHex("0003e805000000000000") << 1;
    QTest::newRow("between, low end") << speed(10.5f) << between << conditionBytesMyWindIo(10, 5, 20, 0, 0) << 1;
    QTest::newRow("between, high end") << speed(20.0f) << between << conditionBytesMyWindIo(10, 5, 20, 0, 0) << 1;
    QTest::newRow("between, above") << speed(20.1f) << between << conditionBytesMyWindIo(10, 5, 20, 0, 0) << 0;
    QTest::newRow("between, below") << speed(10.4f) << between << conditionBytesMyWindIo(10, 5, 20, 0, 0) << 0;
    QTest::newRow("lower than, equal") << speed(7.0f) << lower << conditionBytesMyWindIo(7, 0, 0, 0, 0) << 0;
    QTest::newRow("equal within 0.1") << speed(12.55f) << equal << conditionBytesMyWindIo(12, 5, 0, 0, 0) << 1;
    QTest::newRow("equal off by 0.2") << speed(12.7f) << equal << conditionBytesMyWindIo(12, 5, 0, 0, 0) << 0;
    QTest::newRow("other action") << speed(12.5f) << int(MyCondition::CondActLevelHigher)
                                  << conditionBytesMyWindIo(1, 0, 0, 0, 0) << 2;
    QTest::newRow("fewer than eight bytes") << speed(12.5f) << higher << QByteArray::fromHex("00000100000000") << 2;
}

void TstMyWindIo::conditions()
{
    QFETCH(MyWindIoStatus, status);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);

    MyWindIo io(nullptr, 0);
    io.setStatus(status);
    QTEST(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(bytes))), "result");
}

void TstMyWindIo::conditionNeedsBytesAndStatus()
{
    MyWindIo io(nullptr, 0);
    const QByteArray bytes = conditionBytesMyWindIo(1, 0, 0, 0, 0);
    QTest::ignoreMessage(QtDebugMsg, "WIND was not yet updated");
    QCOMPARE(io.isStatusMatches(MyCondition::CondActValueHigher, QVariant(bytes)), MyCondition::CondNotApplicable);

    io.setStatus(speed(5));
    QCOMPARE(io.isStatusMatches(MyCondition::CondActValueHigher, QVariant(1)), MyCondition::CondNotApplicable);
    QCOMPARE(io.isStatusMatches(MyCondition::CondActValueHigher, QVariant(bytes)), MyCondition::CondMet);
}

void TstMyWindIo::parameterRecord()
{
    MyWindIo io(nullptr, 0);
    io.setUseCorrection(true);
    io.setCorrection(25);
    io.setSpeedAlertVal(300);
    io.setStatus(speed(9));
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);

    const QByteArray base = TestStreams::written([&](QDataStream& out) { io.QBaseIo::serializeParam(out); });
    const QByteArray record = TestStreams::written([&](QDataStream& out) { io.serializeParam(out); });
    QCOMPARE(record, QByteArray::fromHex("00000001") + base);
}

void TstMyWindIo::readsVersionOne()
{
    MyWindIo source(nullptr, 0);
    source.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    const QByteArray record = TestStreams::written([&](QDataStream& out) { source.serializeParam(out); });

    MyWindIo target(nullptr, 0);
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_5_15);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(target.getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
}

void TstMyWindIo::unknownVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("version 2") << QByteArray::fromHex("00000002000000040000")
                               << "Version 2 of MyWindIo \"Mast\" parameters not handled !!";
    QTest::newRow("version 0") << QByteArray::fromHex("00000000")
                               << "Version 0 of MyWindIo \"Mast\" parameters not handled !!";
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << "Unable to extract version of MyWindIo \"Mast\" parameters !!";
}

void TstMyWindIo::unknownVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    MyWindIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Mast"));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, message.toUtf8().constData());
    io.deSerializeParam(in);
    QCOMPARE(io.getSubTypeIo(), QBaseIoDefs::SubTypeStandard);
    if (bytes.size() > 4) {
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QVERIFY(!in.atEnd());
    }
}

AMBERVAULT_TEST_APPLESS(TstMyWindIo)
#include "tst_mywindio.moc"

#include "core/status/mywindiostatus.h"
#include "core/foundation/mylogrepeats.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using Type = MyWindIoStatus::UpdateWindType;

QByteArray windBytes(qint32 version, quint8 used, double speed, double angle, quint8 direction, quint8 error)
{
    return TestStreams::written([&](QDataStream& out) {
        out << version << used << speed << angle << direction << error;
    });
}

MyWindIoStatus readFromMyWindIoStatus(const QByteArray& bytes, MyWindIoStatus target, QDataStream::Status* status)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> target;
    *status = in.status();
    return target;
}

MyWindIoStatus reading(float speed, float angle, MyZvEnum::WindDirection direction)
{
    MyWindIoStatus status;
    status.setSpeed(speed);
    status.setAngle(angle);
    status.setDirection(direction);
    return status;
}

} // namespace

class TstMyWindIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersKeepTheErrorInvariant();
    void comparison_data();
    void comparison();
    void writesEveryFieldWhateverTheUsedData();
    void readsBack_data();
    void readsBack();
    void unknownDirectionIsKept_data();
    void unknownDirectionIsKept();
    void unknownVersionLeavesTheRecord();
    void shortRecordLeavesTheRecord();
    void registration();
};

void TstMyWindIoStatus::defaults()
{
    const MyWindIoStatus status;
    QCOMPARE(int(status.getUsedData()), 0);
    QCOMPARE(status.getSpeed(), 0.0f);
    QCOMPARE(status.getAngle(), 0.0f);
    QCOMPARE(status.getDirection(), MyZvEnum::WindError);
    QCOMPARE(status.getSensorError(), false);
}

void TstMyWindIoStatus::settersKeepTheErrorInvariant()
{
    MyWindIoStatus status = reading(12.5f, 45.0f, MyZvEnum::WindNE);
    QCOMPARE(int(status.getUsedData()), 0x07);

    status.setSensorError(true);
    QCOMPARE(int(status.getUsedData()), 0x08);
    QCOMPARE(status.getSensorError(), true);
    QCOMPARE(status.getSpeed(), 0.0f);
    QCOMPARE(status.getAngle(), 0.0f);
    QCOMPARE(status.getDirection(), MyZvEnum::WindError);

    // A value clears the error but the error bit stays.
    status.setSpeed(3.0f);
    QCOMPARE(int(status.getUsedData()), 0x09);
    QCOMPARE(status.getSensorError(), false);

    status.setSensorError(false);
    QCOMPARE(status.getSpeed(), 3.0f);
    QCOMPARE(int(status.getUsedData()), 0x09);

    status.clear();
    QVERIFY(status == MyWindIoStatus());
    QCOMPARE(status.getDirection(), MyZvEnum::WindError);
}

void TstMyWindIoStatus::comparison_data()
{
    QTest::addColumn<MyWindIoStatus>("a");
    QTest::addColumn<MyWindIoStatus>("b");
    QTest::addColumn<bool>("equal");

    MyWindIoStatus speedOnly;
    speedOnly.setSpeed(10.0f);
    MyWindIoStatus speedClose;
    speedClose.setSpeed(10.05f);
    MyWindIoStatus speedFar;
    speedFar.setSpeed(10.2f);
    MyWindIoStatus angleZero;
    angleZero.setAngle(0.0f);
    MyWindIoStatus speedZero;
    speedZero.setSpeed(0.0f);
    MyWindIoStatus speedWithStaleAngle = speedOnly;
    speedWithStaleAngle.setAngle(50.0f);
    speedWithStaleAngle.setUsedData(Type::UpdateWindSpeed);

    QTest::newRow("speeds 0.05 apart") << speedOnly << speedClose << true;
    QTest::newRow("speeds 0.2 apart") << speedOnly << speedFar << false;
    QTest::newRow("same values, other used data") << angleZero << speedZero << false;
    QTest::newRow("unused fields ignored") << speedOnly << speedWithStaleAngle << true;
    QTest::newRow("directions differ") << reading(1, 2, MyZvEnum::WindN) << reading(1, 2, MyZvEnum::WindS)
                                       << false;
}

void TstMyWindIoStatus::comparison()
{
    QFETCH(MyWindIoStatus, a);
    QFETCH(MyWindIoStatus, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
    QCOMPARE(a == &b, equal);
}

void TstMyWindIoStatus::writesEveryFieldWhateverTheUsedData()
{
    MyWindIoStatus status;
    status.setAngle(90.5f);
    QCOMPARE(TestStreams::streamed(status), windBytes(1, 0x02, 0.0, 90.5, 187, 0));
    QCOMPARE(TestStreams::streamed(status).toHex(), QByteArray("00000001"
                                                               "02"
                                                               "0000000000000000"
                                                               "4056a00000000000"
                                                               "bb"
                                                               "00"));
}

void TstMyWindIoStatus::readsBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("used");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("angle");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("error");

    QTest::newRow("all values") << windBytes(1, 0x07, 12.5, 45, 162, 0) << 0x07 << 12.5f << 45.0f << 162 << false;
    QTest::newRow("all bits, no error") << windBytes(1, 0xFF, 12.5, 45, 162, 0) << 0x0F << 12.5f << 45.0f << 162
                                        << false;
    QTest::newRow("error alone") << windBytes(1, 0x08, 12.5, 45, 162, 1) << 0x08 << 0.0f << 0.0f << 187 << true;
    QTest::newRow("error wipes the values") << windBytes(1, 0x0F, 12.5, 45, 162, 1) << 0x08 << 0.0f << 0.0f << 187
                                            << true;
    QTest::newRow("angle only") << windBytes(1, 0x02, 12.5, 45, 162, 0) << 0x02 << 0.0f << 45.0f << 187 << false;
}

void TstMyWindIoStatus::readsBack()
{
    QFETCH(QByteArray, bytes);
    QDataStream::Status status = QDataStream::Ok;
    const MyWindIoStatus read = readFromMyWindIoStatus(bytes, MyWindIoStatus(), &status);
    QCOMPARE(status, QDataStream::Ok);
    QTEST(int(read.getUsedData()), "used");
    QTEST(read.getSpeed(), "speed");
    QTEST(read.getAngle(), "angle");
    QTEST(int(read.getDirection()), "direction");
    QTEST(read.getSensorError(), "error");
}

void TstMyWindIoStatus::unknownDirectionIsKept_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("below the compass") << 150;
    QTest::newRow("just past north-north-west") << 176;
    QTest::newRow("zero") << 0;
    QTest::newRow("255") << 255;
}

// A direction a newer sensor names is kept as it came, and is no fault: the
// read writes no line.
void TstMyWindIoStatus::unknownDirectionIsKept()
{
    QFETCH(int, direction);
    QDataStream::Status status = QDataStream::Ok;
    MyLogRepeats::forgetBudgetsForTest();
    TestLog::Lines lines;
    const MyWindIoStatus read =
        readFromMyWindIoStatus(windBytes(1, 0x0F, 7.5, 30, quint8(direction), 0), MyWindIoStatus(), &status);
    QCOMPARE(lines.lines(), QStringList());
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(int(read.getUsedData()), 0x0F);
    QCOMPARE(read.getSpeed(), 7.5f);
    QCOMPARE(read.getAngle(), 30.0f);
    QCOMPARE(int(read.getDirection()), direction);
    QCOMPARE(read.getSensorError(), false);
}

void TstMyWindIoStatus::unknownVersionLeavesTheRecord()
{
    const MyWindIoStatus before = reading(5, 6, MyZvEnum::WindW);
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyWindIoStatus not handled 7");
    QDataStream::Status status = QDataStream::ReadPastEnd;
    const MyWindIoStatus read = readFromMyWindIoStatus(windBytes(7, 0x01, 1, 1, 160, 0), before, &status);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QVERIFY(read == before);
    QCOMPARE(read.getSpeed(), 5.0f);
}

void TstMyWindIoStatus::shortRecordLeavesTheRecord()
{
    const MyWindIoStatus before = reading(5, 6, MyZvEnum::WindW);
    QDataStream::Status status = QDataStream::Ok;
    const MyWindIoStatus read = readFromMyWindIoStatus(windBytes(1, 0x01, 1, 1, 160, 0).left(20), before, &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    QCOMPARE(read.getSpeed(), 5.0f);
    QCOMPARE(int(read.getUsedData()), 0x07);
}

void TstMyWindIoStatus::registration()
{
    TestRecords::checkStreamsWhenNameKnownEarly(reading(3.5f, 181.0f, MyZvEnum::WindSSW), "MyWindIoStatus");
    TestRecords::checkPointerForms(reading(3.5f, 181.0f, MyZvEnum::WindSSW));
    QVERIFY(QMetaType::type("MyWindIoStatus *") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyWindIoStatus>") != QMetaType::UnknownType);
    QCOMPARE(QByteArray(MyWindIoStatus::metatypeName()), QByteArray("MyWindIoStatus"));
}

AMBERVAULT_TEST_APPLESS(TstMyWindIoStatus)
#include "tst_mywindiostatus.moc"

#include "core/status/mymodbusregstatus.h"
#include "core/status/mystatusdata.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using RegType = MyModbusRegItem::EnumModbusRegType;
using MbError = MyModbusRegItem::ModBusError;

MyModbusRegStatus statusMyModbusRegStatus(MyZvEnum::EnumThirdPartySensorRegisterType kind, int type, quint16 address, quint16 value,
                         int error)
{
    MyModbusRegStatus result;
    result.setZvReg(kind);
    result.setType(RegType(type));
    result.setAddress(address);
    result.setValue(value);
    result.setError(MbError(error));
    return result;
}

MyModbusRegStatus sampleMyModbusRegStatus()
{
    return statusMyModbusRegStatus(MyZvEnum::RegisterSetPoint, 1, 0x1234, 0xBEEF, 0);
}

// What a failed read must leave in place.
MyModbusRegStatus previousMyModbusRegStatus()
{
    return statusMyModbusRegStatus(MyZvEnum::RegisterFanSpeed, 2, 30001, 5, 224);
}

// Version, kind 2, holding, address, value, no error.
const QByteArray SampleHexMyModbusRegStatus("00000001" "0002" "01" "1234" "beef" "00");

MyModbusRegStatus readIntoMyModbusRegStatus(MyModbusRegStatus target, const QByteArray& bytes, QDataStream::Status* streamStatus,
                           bool* atEnd = nullptr)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> target;
    *streamStatus = in.status();
    if (atEnd)
        *atEnd = in.atEnd();
    return target;
}

} // namespace

class TstMyModbusRegStatus : public QObject
{
    Q_OBJECT

private slots:
    void registeredWithStatusPushes();
    void defaultsAndClear();
    void equality_data();
    void equality();
    void pointerForms();
    void writesGoldenBytes_data();
    void writesGoldenBytes();
    void readsBack_data();
    void readsBack();
    void readFailures_data();
    void readFailures();
};

void TstMyModbusRegStatus::registeredWithStatusPushes()
{
    // The framework learns the name from this variant before any registration.
    const QVariant early = QVariant::fromValue(QList<MyModbusRegStatus>{sampleMyModbusRegStatus(), previousMyModbusRegStatus()});
    MyStatusData::registerMetaType();
    QVERIFY(!MyStatusRecord::registerMetaType<MyModbusRegStatus>());

    MyStatusData push;
    push.setAdrAbsolue(0x5A000007);
    push.appendStatusItem({3, early});
    push.appendStatusItem({4, QVariant::fromValue(sampleMyModbusRegStatus())});
    const QByteArray bytes = TestStreams::streamed(push);
    MyStatusData back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getIoStatusList().size(), 2);
    QCOMPARE(QByteArray(back.getIoStatusList().at(0).second.typeName()), QByteArray("QList<MyModbusRegStatus>"));
    QCOMPARE(back.getIoStatusList().at(0).second.value<QList<MyModbusRegStatus>>(),
             (QList<MyModbusRegStatus>{sampleMyModbusRegStatus(), previousMyModbusRegStatus()}));
    QVERIFY(back == push);

    TestRecords::checkStreamsWhenNameKnownEarly(sampleMyModbusRegStatus(), "MyModbusRegStatus");
    for (const char* name : {"MyModbusRegStatus *", "QSharedPointer<MyModbusRegStatus>", "const MyModbusRegStatus *",
                             "QList<MyModbusRegStatus *>", "QList<QSharedPointer<MyModbusRegStatus>>"})
        QVERIFY2(QMetaType::type(QMetaObject::normalizedType(name)) != QMetaType::UnknownType, name);
}

void TstMyModbusRegStatus::defaultsAndClear()
{
    QCOMPARE(QByteArray(MyModbusRegStatus::metatypeName()), QByteArray("MyModbusRegStatus"));
    const MyModbusRegStatus fresh;
    QCOMPARE(fresh.getZvReg(), MyZvEnum::RegisterUnknown);
    QCOMPARE(int(fresh.getType()), 0);
    QCOMPARE(fresh.getAddress(), quint16(0));
    QCOMPARE(fresh.getValue(), quint16(0));
    // No reading yet: unknown, not "no error".
    QCOMPARE(int(fresh.getError()), 227);

    MyModbusRegStatus cleared = previousMyModbusRegStatus();
    cleared.clear();
    QCOMPARE(int(cleared.getError()), 0);
    QCOMPARE(int(cleared.getType()), 0);
    QCOMPARE(cleared.getAddress(), quint16(0));
    QCOMPARE(cleared.getValue(), quint16(0));
    QCOMPARE(cleared.getZvReg(), MyZvEnum::RegisterUnknown);
    QVERIFY(cleared != fresh);
}

void TstMyModbusRegStatus::equality_data()
{
    QTest::addColumn<MyModbusRegStatus>("other");

    QTest::newRow("kind") << statusMyModbusRegStatus(MyZvEnum::RegisterMeasuredTemp, 1, 0x1234, 0xBEEF, 0);
    QTest::newRow("type") << statusMyModbusRegStatus(MyZvEnum::RegisterSetPoint, 255, 0x1234, 0xBEEF, 0);
    QTest::newRow("address") << statusMyModbusRegStatus(MyZvEnum::RegisterSetPoint, 1, 0x1235, 0xBEEF, 0);
    QTest::newRow("value") << statusMyModbusRegStatus(MyZvEnum::RegisterSetPoint, 1, 0x1234, 0xBEEE, 0);
    QTest::newRow("error") << statusMyModbusRegStatus(MyZvEnum::RegisterSetPoint, 1, 0x1234, 0xBEEF, 227);
}

void TstMyModbusRegStatus::equality()
{
    QFETCH(MyModbusRegStatus, other);
    const MyModbusRegStatus reference = sampleMyModbusRegStatus();
    QVERIFY(other != reference);
    QVERIFY(!(other == reference));
    QVERIFY(other != &reference);
    const MyModbusRegStatus copy(other);
    QVERIFY(copy == other);
}

void TstMyModbusRegStatus::pointerForms()
{
    TestRecords::checkPointerForms(sampleMyModbusRegStatus());
}

void TstMyModbusRegStatus::writesGoldenBytes_data()
{
    QTest::addColumn<MyModbusRegStatus>("record");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("holding") << sampleMyModbusRegStatus() << SampleHexMyModbusRegStatus;
    QTest::newRow("default") << MyModbusRegStatus() << QByteArray("00000001" "0000" "00" "0000" "0000" "e3");
    // An extension travels as the byte FF.
    QTest::newRow("extension") << statusMyModbusRegStatus(MyZvEnum::RegisterAllButTxOnChange, 255, 11, 7, 228)
                               << QByteArray("00000001" "0028" "ff" "000b" "0007" "e4");
}

void TstMyModbusRegStatus::writesGoldenBytes()
{
    QFETCH(MyModbusRegStatus, record);
    QFETCH(QByteArray, hex);
    QCOMPARE(TestStreams::streamed(record).toHex(), hex);
    QCOMPARE(TestStreams::streamed(record).size(), MyModbusRegStatus::StreamSize);
}

void TstMyModbusRegStatus::readsBack_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<MyModbusRegStatus>("expected");

    QTest::newRow("holding") << SampleHexMyModbusRegStatus << sampleMyModbusRegStatus();
    QTest::newRow("extension, interface away") << QByteArray("00000001" "0028" "ff" "000b" "0007" "e4")
                                               << statusMyModbusRegStatus(MyZvEnum::RegisterAllButTxOnChange, 255, 11, 7, 228);
    QTest::newRow("discrete input, gateway failed") << QByteArray("00000001" "0001" "04" "ffff" "8000" "0b")
                                                    << statusMyModbusRegStatus(MyZvEnum::RegisterMeasuredTemp, 4, 0xFFFF, 0x8000, 11);
    QTest::newRow("no type, unknown") << QByteArray("00000001" "0000" "00" "0000" "0000" "e3") << MyModbusRegStatus();
}

void TstMyModbusRegStatus::readsBack()
{
    QFETCH(QByteArray, hex);
    QFETCH(MyModbusRegStatus, expected);

    QDataStream::Status streamStatus = QDataStream::Ok;
    bool atEnd = false;
    const MyModbusRegStatus read = readIntoMyModbusRegStatus(previousMyModbusRegStatus(), QByteArray::fromHex(hex), &streamStatus, &atEnd);
    QCOMPARE(streamStatus, QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(read.getZvReg(), expected.getZvReg());
    QCOMPARE(int(read.getType()), int(expected.getType()));
    QCOMPARE(read.getAddress(), expected.getAddress());
    QCOMPARE(read.getValue(), expected.getValue());
    QCOMPARE(int(read.getError()), int(expected.getError()));
}

void TstMyModbusRegStatus::readFailures_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QString>("logPattern");
    QTest::addColumn<int>("streamStatus");

    const int pastEnd = QDataStream::ReadPastEnd;
    const int corrupt = QDataStream::ReadCorruptData;
    const QString none;
    const QString badType = QStringLiteral("^Bad ModBusRegType");
    const QString badError = QStringLiteral("^Bad MbError");

    QTest::newRow("version 2") << QByteArray("00000002" "0002" "01" "1234" "beef" "00")
                               << QStringLiteral("^!! version of MyModbusRegStatus not handled 2$") << corrupt;
    QTest::newRow("version 0") << QByteArray("00000000")
                               << QStringLiteral("^!! version of MyModbusRegStatus not handled 0$") << corrupt;
    QTest::newRow("cut in the version") << QByteArray("000000") << none << pastEnd;
    QTest::newRow("no error byte") << QByteArray("00000001" "0002" "01" "1234" "beef") << none << pastEnd;
}

void TstMyModbusRegStatus::readFailures()
{
    QFETCH(QByteArray, hex);
    QFETCH(QString, logPattern);
    QFETCH(int, streamStatus);

    if (!logPattern.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logPattern));
    QDataStream::Status got = QDataStream::Ok;
    const MyModbusRegStatus read = readIntoMyModbusRegStatus(previousMyModbusRegStatus(), QByteArray::fromHex(hex), &got);
    QCOMPARE(int(got), streamStatus);
    QVERIFY(read == previousMyModbusRegStatus());
}

AMBERVAULT_TEST_APPLESS(TstMyModbusRegStatus)
#include "tst_mymodbusregstatus.moc"

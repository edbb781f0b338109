#include "core/status/myluascriptstatus.h"
#include "core/status/mystatusdata.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QtTest>

namespace {

MyLuaScriptStatus statusMyLuaScriptStatus(MyZvEnum::EnumThirdPartySensorRegisterType kind, MyLuaModbusItem::LuaScriptError inError,
                         const QString& inText, MyLuaModbusItem::LuaScriptError outError, const QString& outText)
{
    MyLuaScriptStatus result;
    result.setZvReg(kind);
    result.setInError(inError);
    result.setInErrorStr(inText);
    result.setOutError(outError);
    result.setOutErrorStr(outText);
    return result;
}

MyLuaScriptStatus sampleMyLuaScriptStatus()
{
    return statusMyLuaScriptStatus(MyZvEnum::RegisterSetPoint, MyLuaModbusItem::LuaScriptErrorNone, QString(),
                  MyLuaModbusItem::LuaScriptErrorInvalid, QString::fromUtf8("bad \xc3\xa4"));
}

// What a failed read must leave in place.
MyLuaScriptStatus previousMyLuaScriptStatus()
{
    return statusMyLuaScriptStatus(MyZvEnum::RegisterFanSpeed, MyLuaModbusItem::LuaScriptErrorBadReturn, QStringLiteral("old in"),
                  MyLuaModbusItem::LuaScriptErrorNoScript, QStringLiteral("old out"));
}

// Version, kind 2, input state 1, output state 2, then the two texts.
const QByteArray SampleHexMyLuaScriptStatus("00000001" "0002" "01" "02" "00000000" "00000006" "62616420c3a4");
const QByteArray HeadHex("00000001" "0002" "01" "02");

// A device that hands its bytes out once, as a socket does.
class SequentialDevice : public QIODevice
{
public:
    explicit SequentialDevice(const QByteArray& bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int count = int(qMin<qint64>(maxSize, m_bytes.size()));
        memcpy(data, m_bytes.constData(), size_t(count));
        m_bytes.remove(0, count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

MyLuaScriptStatus readIntoMyLuaScriptStatus(MyLuaScriptStatus target, QIODevice* device, QDataStream::Status* streamStatus)
{
    QDataStream in(device);
    in.setVersion(QDataStream::Qt_5_15);
    in >> target;
    *streamStatus = in.status();
    return target;
}

MyLuaScriptStatus readIntoMyLuaScriptStatus(MyLuaScriptStatus target, const QByteArray& bytes, QDataStream::Status* streamStatus)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readIntoMyLuaScriptStatus(target, &buffer, streamStatus);
}

} // namespace

class TstMyLuaScriptStatus : public QObject
{
    Q_OBJECT

private slots:
    void registeredWithStatusPushes();
    void defaultsAndClear();
    void equality_data();
    void equality();
    void pointerForms();
    void writesGoldenBytes();
    void readsBack_data();
    void readsBack();
    void roundTrip_data();
    void roundTrip();
    void readFailures_data();
    void readFailures();
    void hugeCountOnSequentialDevice();
};

void TstMyLuaScriptStatus::registeredWithStatusPushes()
{
    // The framework learns the name from this variant before any registration.
    const QVariant early = QVariant::fromValue(QList<MyLuaScriptStatus>{sampleMyLuaScriptStatus(), previousMyLuaScriptStatus()});
    MyStatusData::registerMetaType();
    QVERIFY(!MyStatusRecord::registerMetaType<MyLuaScriptStatus>());

    MyStatusData push;
    push.setAdrAbsolue(0x5A000007);
    push.appendStatusItem({3, early});
    push.appendStatusItem({4, QVariant::fromValue(sampleMyLuaScriptStatus())});
    const QByteArray bytes = TestStreams::streamed(push);
    MyStatusData back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getIoStatusList().size(), 2);
    QCOMPARE(QByteArray(back.getIoStatusList().at(0).second.typeName()), QByteArray("QList<MyLuaScriptStatus>"));
    QCOMPARE(back.getIoStatusList().at(0).second.value<QList<MyLuaScriptStatus>>(),
             (QList<MyLuaScriptStatus>{sampleMyLuaScriptStatus(), previousMyLuaScriptStatus()}));
    QVERIFY(back == push);

    TestRecords::checkStreamsWhenNameKnownEarly(sampleMyLuaScriptStatus(), "MyLuaScriptStatus");
    for (const char* name : {"MyLuaScriptStatus *", "QSharedPointer<MyLuaScriptStatus>", "const MyLuaScriptStatus *",
                             "QList<MyLuaScriptStatus *>", "QList<QSharedPointer<MyLuaScriptStatus>>"})
        QVERIFY2(QMetaType::type(QMetaObject::normalizedType(name)) != QMetaType::UnknownType, name);
}

void TstMyLuaScriptStatus::defaultsAndClear()
{
    QCOMPARE(QByteArray(MyLuaScriptStatus::metatypeName()), QByteArray("MyLuaScriptStatus"));
    const MyLuaScriptStatus fresh;
    QCOMPARE(fresh.getZvReg(), MyZvEnum::RegisterUnknown);
    QCOMPARE(fresh.getInError(), MyLuaModbusItem::LuaScriptErrorUnknown);
    QVERIFY(fresh.getInErrorStr().isEmpty());
    QCOMPARE(fresh.getOutError(), MyLuaModbusItem::LuaScriptErrorUnknown);
    QVERIFY(fresh.getOutErrorStr().isEmpty());

    MyLuaScriptStatus cleared = previousMyLuaScriptStatus();
    cleared.clear();
    QVERIFY(cleared == fresh);
}

void TstMyLuaScriptStatus::equality_data()
{
    QTest::addColumn<MyLuaScriptStatus>("other");

    MyLuaScriptStatus other = sampleMyLuaScriptStatus();
    other.setZvReg(MyZvEnum::RegisterMeasuredTemp);
    QTest::newRow("kind") << other;
    other = sampleMyLuaScriptStatus();
    other.setInError(MyLuaModbusItem::LuaScriptErrorNoScript);
    QTest::newRow("input state") << other;
    other = sampleMyLuaScriptStatus();
    other.setInErrorStr(QStringLiteral("x"));
    QTest::newRow("input text") << other;
    other = sampleMyLuaScriptStatus();
    other.setOutError(MyLuaModbusItem::LuaScriptErrorBadReturn);
    QTest::newRow("output state") << other;
    other = sampleMyLuaScriptStatus();
    other.setOutErrorStr(QStringLiteral("bad a"));
    QTest::newRow("output text") << other;
}

void TstMyLuaScriptStatus::equality()
{
    QFETCH(MyLuaScriptStatus, other);
    QVERIFY(other != sampleMyLuaScriptStatus());
    QVERIFY(!(other == sampleMyLuaScriptStatus()));
    QVERIFY(other != &static_cast<const MyLuaScriptStatus&>(sampleMyLuaScriptStatus()));
    const MyLuaScriptStatus copy(other);
    QVERIFY(copy == other);
}

void TstMyLuaScriptStatus::pointerForms()
{
    TestRecords::checkPointerForms(sampleMyLuaScriptStatus());
}

void TstMyLuaScriptStatus::writesGoldenBytes()
{
    QCOMPARE(TestStreams::streamed(sampleMyLuaScriptStatus()).toHex(), SampleHexMyLuaScriptStatus);
    QCOMPARE(TestStreams::streamed(MyLuaScriptStatus()).toHex(),
             QByteArray("00000001" "0000" "00" "00" "00000000" "00000000"));
    const MyLuaScriptStatus last = statusMyLuaScriptStatus(MyZvEnum::RegisterAllButTxOnChange, MyLuaModbusItem::LuaScriptErrorNoScript,
                                          QStringLiteral("-"), MyLuaModbusItem::LuaScriptErrorNone, QString());
    QCOMPARE(TestStreams::streamed(last).toHex(),
             QByteArray("00000001" "0028" "04" "01" "00000001" "2d" "00000000"));
}

void TstMyLuaScriptStatus::readsBack_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<MyLuaScriptStatus>("expected");

    QTest::newRow("golden") << SampleHexMyLuaScriptStatus << sampleMyLuaScriptStatus();
    QTest::newRow("text ends at a zero byte")
        << QByteArray(HeadHex + "00000003" "610062" "00000001" "00")
        << statusMyLuaScriptStatus(MyZvEnum::RegisterSetPoint, MyLuaModbusItem::LuaScriptErrorNone, QStringLiteral("a"),
                  MyLuaModbusItem::LuaScriptErrorInvalid, QString());
    QTest::newRow("kind 40, states 0 and 4")
        << QByteArray("00000001" "0028" "00" "04" "00000002" "6f6b" "00000000")
        << statusMyLuaScriptStatus(MyZvEnum::RegisterAllButTxOnChange, MyLuaModbusItem::LuaScriptErrorUnknown, QStringLiteral("ok"),
                  MyLuaModbusItem::LuaScriptErrorNoScript, QString());
}

void TstMyLuaScriptStatus::readsBack()
{
    QFETCH(QByteArray, hex);
    QFETCH(MyLuaScriptStatus, expected);

    QBuffer buffer;
    buffer.setData(QByteArray::fromHex(hex));
    buffer.open(QIODevice::ReadOnly);
    QDataStream::Status streamStatus = QDataStream::Ok;
    const MyLuaScriptStatus read = readIntoMyLuaScriptStatus(previousMyLuaScriptStatus(), &buffer, &streamStatus);
    QCOMPARE(streamStatus, QDataStream::Ok);
    QVERIFY(buffer.atEnd());
    QVERIFY(read == expected);
}

void TstMyLuaScriptStatus::roundTrip_data()
{
    QTest::addColumn<MyLuaScriptStatus>("record");

    QTest::newRow("empty") << MyLuaScriptStatus();
    QTest::newRow("sample") << sampleMyLuaScriptStatus();
    // Longer than one read chunk.
    QTest::newRow("long texts") << statusMyLuaScriptStatus(MyZvEnum::RegisterSerialNumber, MyLuaModbusItem::LuaScriptErrorBadReturn,
                                          QString(70000, QLatin1Char('x')), MyLuaModbusItem::LuaScriptErrorInvalid,
                                          QString(3, QChar(0x20AC)));
}

void TstMyLuaScriptStatus::roundTrip()
{
    QFETCH(MyLuaScriptStatus, record);
    QDataStream::Status streamStatus = QDataStream::Ok;
    QVERIFY(readIntoMyLuaScriptStatus(previousMyLuaScriptStatus(), TestStreams::streamed(record), &streamStatus) == record);
    QCOMPARE(streamStatus, QDataStream::Ok);
}

void TstMyLuaScriptStatus::readFailures_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QString>("logPattern");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<MyLuaScriptStatus>("expected");

    const int pastEnd = QDataStream::ReadPastEnd;
    const int corrupt = QDataStream::ReadCorruptData;
    const QString none;
    const QString badState = QStringLiteral("^Bad ScriptError");
    MyLuaScriptStatus headApplied = previousMyLuaScriptStatus();
    headApplied.setZvReg(MyZvEnum::RegisterSetPoint);
    headApplied.setInError(MyLuaModbusItem::LuaScriptErrorNone);
    headApplied.setOutError(MyLuaModbusItem::LuaScriptErrorInvalid);
    MyLuaScriptStatus inputApplied = headApplied;
    inputApplied.setInErrorStr(QStringLiteral("a"));

    QTest::newRow("version 2") << QByteArray("00000002" "0002" "01" "02" "00000000" "00000000")
                               << QStringLiteral("^!! version of MyLuaScriptStatus not handled 2$") << corrupt
                               << previousMyLuaScriptStatus();
    QTest::newRow("version -1") << QByteArray("ffffffff")
                                << QStringLiteral("^!! version of MyLuaScriptStatus not handled -1$") << corrupt
                                << previousMyLuaScriptStatus();
    QTest::newRow("cut in the version") << QByteArray("0000") << none << pastEnd << previousMyLuaScriptStatus();
    QTest::newRow("cut in the states") << QByteArray("00000001" "0002" "01") << none << pastEnd << previousMyLuaScriptStatus();
    QTest::newRow("input text past the end") << QByteArray(HeadHex + "7fffffff" "41") << none << pastEnd
                                             << headApplied;
    QTest::newRow("negative count") << QByteArray(HeadHex + "ffffffff") << none << corrupt << headApplied;
    QTest::newRow("no output text") << QByteArray(HeadHex + "00000001" "61") << none << pastEnd << inputApplied;
    QTest::newRow("output text cut") << QByteArray(HeadHex + "00000001" "61" "00000003" "6162") << none << pastEnd
                                     << inputApplied;
}

void TstMyLuaScriptStatus::readFailures()
{
    QFETCH(QByteArray, hex);
    QFETCH(QString, logPattern);
    QFETCH(int, streamStatus);
    QFETCH(MyLuaScriptStatus, expected);

    if (!logPattern.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logPattern));
    QDataStream::Status got = QDataStream::Ok;
    const MyLuaScriptStatus read = readIntoMyLuaScriptStatus(previousMyLuaScriptStatus(), QByteArray::fromHex(hex), &got);
    QCOMPARE(int(got), streamStatus);
    QCOMPARE(read.getZvReg(), expected.getZvReg());
    QCOMPARE(read.getInError(), expected.getInError());
    QCOMPARE(read.getInErrorStr(), expected.getInErrorStr());
    QCOMPARE(read.getOutError(), expected.getOutError());
    QCOMPARE(read.getOutErrorStr(), expected.getOutErrorStr());
}

void TstMyLuaScriptStatus::hugeCountOnSequentialDevice()
{
    SequentialDevice device(QByteArray::fromHex(HeadHex + "7fffffff" "4142"));
    QDataStream::Status streamStatus = QDataStream::Ok;
    const MyLuaScriptStatus read = readIntoMyLuaScriptStatus(previousMyLuaScriptStatus(), &device, &streamStatus);
    QCOMPARE(streamStatus, QDataStream::ReadPastEnd);
    QCOMPARE(read.getInErrorStr(), QStringLiteral("old in"));
    QCOMPARE(read.getZvReg(), MyZvEnum::RegisterSetPoint);
}

AMBERVAULT_TEST_APPLESS(TstMyLuaScriptStatus)
#include "tst_myluascriptstatus.moc"

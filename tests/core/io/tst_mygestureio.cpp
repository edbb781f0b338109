#include "core/io/mygestureio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

#include <cstring>

namespace {

using Gesture = MyZvEnum::GestureType;

class TestModuleMyGestureIo : public QBaseModule
{
public:
    TestModuleMyGestureIo(quint32 serial, quint16 localAdr)
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | serial, QVersionNumber(1, 0))
    {
        setLocalAdr(localAdr);
    }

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

// One step of a status sequence: a gesture pushed, or a reset when Reset.
struct GestureStep
{
    int gesture;
    bool reported;
};
constexpr int ResetMyGestureIo = -1;

QByteArray writeParamsMyGestureIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

QDataStream::Status readParamsMyGestureIo(QBaseIo& io, const QByteArray& bytes, qint64* consumed = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    if (consumed)
        *consumed = buffer.pos();
    return in.status();
}

// The base block of a plain I/O marked dynamic: version 4, the voice control
// (version 1, off, type 0, null name), no image, the dynamic byte, subtype 0
// and the reserved word.
const QByteArray DynamicBaseBlockMyGestureIo = QByteArray::fromHex("00000004"
                                                        "00000001" "00" "00" "ffffffff"
                                                        "00000000"
                                                        "01"
                                                        "00000000"
                                                        "00000000");

} // namespace

Q_DECLARE_METATYPE(QVector<GestureStep>)

class TestMyGestureIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults();
    void statusSequence_data();
    void statusSequence();
    void gestureNames();
    void conditionsNeverApply_data();
    void conditionsNeverApply();
    void paramBlockBytes();
    void paramBlockRoundTrip();
    void paramBlockRefused_data();
    void paramBlockRefused();
    void masterRecordBytes();
};

void TestMyGestureIo::constructorDefaults()
{
    TestModuleMyGestureIo module(7, 0x0102);
    MyGestureIo io(&module, 3);
    QCOMPARE(io.getQBaseIoType(), QBaseIoDefs::TypeGestureIo);
    QCOMPARE(int(io.getIoNum()), 3);
    QCOMPARE(io.getModule(), &module);
    QVERIFY(!io.isEnableForScreen());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForCondition());
    QVERIFY(!io.isEnableForAmbiance());
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(io.getIoName().isEmpty());
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(io.getLastGesture(), MyZvEnum::GestureNone);
    QVERIFY(!io.isInitialStatusReceived());
}

void TestMyGestureIo::statusSequence_data()
{
    QTest::addColumn<QVector<GestureStep>>("steps");

    QTest::newRow("first gesture reported") << QVector<GestureStep>{{MyZvEnum::GestureUp, true}};
    QTest::newRow("first 'no gesture' reported") << QVector<GestureStep>{{MyZvEnum::GestureNone, true}};
    QTest::newRow("same gesture not reported")
        << QVector<GestureStep>{{MyZvEnum::GestureUp, true}, {MyZvEnum::GestureUp, false}};
    QTest::newRow("other gesture reported")
        << QVector<GestureStep>{{MyZvEnum::GestureUp, true}, {MyZvEnum::GestureDown, true},
                                {MyZvEnum::GestureDown, false}, {MyZvEnum::GestureUp, true}};
    QTest::newRow("same gesture reported again after reset")
        << QVector<GestureStep>{{MyZvEnum::GestureDown, true}, {MyZvEnum::GestureDown, false}, {ResetMyGestureIo, false},
                                {MyZvEnum::GestureDown, true}, {MyZvEnum::GestureDown, false}};
    QTest::newRow("'no gesture' after reset reported")
        << QVector<GestureStep>{{MyZvEnum::GestureUp, true}, {ResetMyGestureIo, false}, {MyZvEnum::GestureNone, true}};
}

void TestMyGestureIo::statusSequence()
{
    QFETCH(QVector<GestureStep>, steps);

    MyGestureIo io(nullptr, 1);
    io.setIoName(QStringLiteral("Gesture"));
    for (int i = 0; i < steps.size(); ++i) {
        const GestureStep& step = steps.at(i);
        if (step.gesture == ResetMyGestureIo) {
            io.resetStatus();
            QCOMPARE(io.getLastGesture(), MyZvEnum::GestureNone);
            QVERIFY(!io.isInitialStatusReceived());
        } else {
            QCOMPARE(io.updateGesture(Gesture(step.gesture)), step.reported);
            QCOMPARE(io.getLastGesture(), Gesture(step.gesture));
            QVERIFY(io.isInitialStatusReceived());
        }
        // The sensor shows no status of its own.
        QCOMPARE(io.getLabelStatus(), QString());
        QVERIFY(!io.getIconStatus());
        QCOMPARE(io.getIoName(true), QStringLiteral("Gesture"));
    }
}

void TestMyGestureIo::gestureNames()
{
    const QMap<QString, Gesture> map = MyGestureIo::getGestureMap();
    QCOMPARE(map.size(), 3);
    QCOMPARE(map.value(QStringLiteral("No gesture"), Gesture(-1)), MyZvEnum::GestureNone);
    QCOMPARE(map.value(QStringLiteral("Up"), Gesture(-1)), MyZvEnum::GestureUp);
    QCOMPARE(map.value(QStringLiteral("Down"), Gesture(-1)), MyZvEnum::GestureDown);

    const QList<QPair<QString, Gesture>> handled = MyGestureIo::getGestureHandledList();
    QCOMPARE(handled.size(), 2);
    QCOMPARE(handled.at(0), qMakePair(QStringLiteral("Up"), MyZvEnum::GestureUp));
    QCOMPARE(handled.at(1), qMakePair(QStringLiteral("Down"), MyZvEnum::GestureDown));
}

void TestMyGestureIo::conditionsNeverApply_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("gesture");

    QTest::newRow("on, no gesture yet") << 1 << ResetMyGestureIo;
    QTest::newRow("on after up") << 1 << int(MyZvEnum::GestureUp);
    QTest::newRow("off after down") << 2 << int(MyZvEnum::GestureDown);
    QTest::newRow("equal to") << 11 << int(MyZvEnum::GestureUp);
    QTest::newRow("none") << 0 << int(MyZvEnum::GestureUp);
    QTest::newRow("invalid") << 255 << int(MyZvEnum::GestureDown);
}

void TestMyGestureIo::conditionsNeverApply()
{
    QFETCH(int, kind);
    QFETCH(int, gesture);

    MyGestureIo io(nullptr, 1);
    if (gesture != ResetMyGestureIo)
        io.updateGesture(Gesture(gesture));
    QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(kind), QVariant(gesture)),
             MyCondition::CondNotApplicable);
}

void TestMyGestureIo::paramBlockBytes()
{
    MyGestureIo io(nullptr, 1);
    io.setIsDynamicIo(true);
    // Neither the last gesture nor the flags are part of the record.
    io.updateGesture(MyZvEnum::GestureDown);
    QCOMPARE(writeParamsMyGestureIo(io).toHex(), (QByteArray::fromHex("00000001") + DynamicBaseBlockMyGestureIo).toHex());
}

void TestMyGestureIo::paramBlockRoundTrip()
{
    MyGestureIo source(nullptr, 1);
    source.setIsDynamicIo(true);
    source.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    source.setImageXolm05(QStringLiteral("hand.png"), QBaseIo::ImageXolm05);
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setFriendlyName(QStringLiteral("Hall"));
    source.setParamVoiceControl(voice);
    const QByteArray bytes = writeParamsMyGestureIo(source);

    MyGestureIo target(nullptr, 1);
    qint64 consumed = 0;
    QCOMPARE(readParamsMyGestureIo(target, bytes, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    QCOMPARE(writeParamsMyGestureIo(target), bytes);
    QVERIFY(target.isDynamicIo());
    QCOMPARE(target.getImageXolm05(QBaseIo::ImageXolm05), QStringLiteral("hand.png"));
}

void TestMyGestureIo::paramBlockRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");

    const QByteArray rest = DynamicBaseBlockMyGestureIo;
    QTest::newRow("version 0") << QByteArray::fromHex("00000000") + rest
                               << "Version 0 of MyGestureIo \"Swipe\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + rest
                               << "Version 2 of MyGestureIo \"Swipe\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version cut short") << QByteArray::fromHex("0000")
                                       << "Unable to extract version of MyGestureIo \"Swipe\" parameters !!"
                                       << int(QDataStream::ReadPastEnd);
    QTest::newRow("empty") << QByteArray() << "Unable to extract version of MyGestureIo \"Swipe\" parameters !!"
                           << int(QDataStream::ReadPastEnd);
}

void TestMyGestureIo::paramBlockRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, status);

    MyGestureIo io(nullptr, 1);
    io.setIoName(QStringLiteral("Swipe"));
    io.setImageXolm05(QStringLiteral("kept.png"), QBaseIo::ImageXolm05);
    const QByteArray before = writeParamsMyGestureIo(io);

    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    qint64 consumed = 0;
    QCOMPARE(int(readParamsMyGestureIo(io, bytes, &consumed)), status);
    QCOMPARE(consumed, qint64(qMin(bytes.size(), 4)));
    QCOMPARE(writeParamsMyGestureIo(io), before);
}

void TestMyGestureIo::masterRecordBytes()
{
    TestModuleMyGestureIo module(0x123, 0x0A0B);
    MyGestureIo io(&module, 2);
    io.setIoName(QStringLiteral("Geste \u00e9"));
    io.setImage(0x0201, 1);
    io.updateGesture(MyZvEnum::GestureUp);

    TIn record;
    std::memset(&record, 0xAA, sizeof(record));
    io.fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));

    // In use, no graph bit, local address and number little-endian; the
    // bytes the base does not own stay as they were.
    QByteArray expected(int(sizeof(TIn)), '\xAA');
    expected.replace(0, 6, QByteArray::fromHex("01000b0a0200"));
    expected.replace(12, 8, QByteArray::fromHex("0000010200000000"));
    expected.replace(30, 2, QByteArray::fromHex("0000"));
    expected.replace(36, 8, QByteArray::fromHex("476573746520e900"));
    QCOMPARE(bytes.toHex(), expected.toHex());

    MyGestureIo copy(&module, 2);
    QVERIFY(copy.setDataFromStruct(&record, nullptr));
    QCOMPARE(copy.getIoName(), io.getIoName());
    QCOMPARE(copy.getImage(1), quint16(0x0201));
}

AMBERVAULT_TEST_APPLESS(TestMyGestureIo)
#include "tst_mygestureio.moc"

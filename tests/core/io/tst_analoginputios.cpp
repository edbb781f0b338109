#include "core/io/myanaloginputio.h"
#include "core/io/mypercentinputio.h"
#include "core/io/qin10vio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

namespace {

using Range = MyZvEnum::ScreenScaleRangeType;

// One input of the family behind a common face, so the condition table runs
// on all three.
struct Input
{
    std::unique_ptr<QBaseIo> io;
    std::function<bool(double)> set;
};

Input makeInput(const QString& kind)
{
    Input input;
    if (kind == QLatin1String("QIn10VIo")) {
        auto* io = new QIn10VIo(nullptr, 0);
        input.io.reset(io);
        input.set = [io](double v) { return io->setStatus(quint8(v)); };
    } else if (kind == QLatin1String("MyPercentInputIo")) {
        auto* io = new MyPercentInputIo(nullptr, 0);
        input.io.reset(io);
        input.set = [io](double v) { return io->setStatus(quint8(v)); };
    } else {
        auto* io = new MyAnalogInputIo(nullptr, 0);
        input.io.reset(io);
        input.set = [io](double v) { return io->setStatus(float(v)); };
    }
    return input;
}

const QStringList KindsAnalogInputIos{QStringLiteral("QIn10VIo"), QStringLiteral("MyPercentInputIo"),
                        QStringLiteral("MyAnalogInputIo")};

QByteArray thresholds(quint8 first, quint8 second)
{
    QByteArray bytes(10, '\0');
    bytes[1] = char(first);
    bytes[2] = char(second);
    return bytes;
}

QByteArray baseBlockOf(const QBaseIo& io)
{
    return TestStreams::written([&](QDataStream& out) { io.QBaseIo::serializeParam(out); });
}

QByteArray recordOf(const QBaseIo& io)
{
    return TestStreams::written([&](QDataStream& out) { io.serializeParam(out); });
}

void readInto(QBaseIo& io, const QByteArray& bytes, QDataStream::Status* status, bool* atEnd)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    *status = in.status();
    *atEnd = in.atEnd();
}

} // namespace

class TstAnalogInputIos : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void setStatusReports_data();
    void setStatusReports();
    void resetReturnsToTheFirstState_data();
    void resetReturnsToTheFirstState();
    void in10VLabels_data();
    void in10VLabels();
    void analogLabels_data();
    void analogLabels();
    void percentValueWithEmptyRange();
    void percentLabel();
    void setLevels_data();
    void setLevels();
    void conditions_data();
    void conditions();
    void conditionNeedsBytes_data();
    void conditionNeedsBytes();
    void otherActionsAreLogged_data();
    void otherActionsAreLogged();
    void in10VRecord();
    void analogRecord();
    void analogRecordReadsBack();
    void unknownRangeTypeIsKept_data();
    void unknownRangeTypeIsKept();
    void analogRecordStopsAtFirstFailure();
    void percentRecord();
    void unknownVersions_data();
    void unknownVersions();
};

void TstAnalogInputIos::construction_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("image0");
    QTest::addColumn<int>("image1");

    QTest::newRow("0-10 V") << "QIn10VIo" << 21 << ":/Icons/DefaultIco" << 0 << 0;
    QTest::newRow("percent") << "MyPercentInputIo" << 56 << ":/Icons/InPercentIco" << 163 << 135;
    QTest::newRow("analogue") << "MyAnalogInputIo" << 57 << ":/Icons/InAnalogIco" << 163 << 135;
}

void TstAnalogInputIos::construction()
{
    QFETCH(QString, kind);
    const Input input = makeInput(kind);
    const QBaseIo& io = *input.io;
    QTEST(int(io.getQBaseIoType()), "type");
    QTEST(io.getIconOn(), "icon");
    QTEST(io.getIconOff(), "icon");
    QTEST(int(io.getImage(0)), "image0");
    QTEST(int(io.getImage(1)), "image1");
    QVERIFY(io.isEnableForScreen());
    QVERIFY(io.isEnableForCondition());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForAmbiance());
    QVERIFY(!io.getIconStatus());
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getIoName(), QString());

    const QHash<QString, MyCondition::EnumConditionAction> expected{
        {QStringLiteral("Between"), MyCondition::CondActValueBetween},
        {QStringLiteral("Lower than"), MyCondition::CondActValueLower},
        {QStringLiteral("Equal to"), MyCondition::CondActValueEqual},
        {QStringLiteral("Higher than"), MyCondition::CondActValueHigher},
    };
    QCOMPARE(io.getConditionMap(), expected);
}

void TstAnalogInputIos::setStatusReports_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<double>("pushed");
    QTest::addColumn<bool>("reported");

    using L = QList<double>;
    QTest::newRow("0-10 V: first value 0") << "QIn10VIo" << L{} << 0.0 << true;
    QTest::newRow("0-10 V: same value") << "QIn10VIo" << L{40} << 40.0 << false;
    QTest::newRow("0-10 V: new value") << "QIn10VIo" << L{40} << 41.0 << true;
    QTest::newRow("percent: first value 0") << "MyPercentInputIo" << L{} << 0.0 << true;
    QTest::newRow("percent: same value") << "MyPercentInputIo" << L{57} << 57.0 << false;
    QTest::newRow("percent: new value") << "MyPercentInputIo" << L{57} << 58.0 << true;
    QTest::newRow("analogue: first value 0") << "MyAnalogInputIo" << L{} << 0.0 << true;
    QTest::newRow("analogue: 0.0005 more") << "MyAnalogInputIo" << L{12.5} << 12.5005 << false;
    QTest::newRow("analogue: 0.002 more") << "MyAnalogInputIo" << L{12.5} << 12.502 << true;
}

void TstAnalogInputIos::setStatusReports()
{
    QFETCH(QString, kind);
    QFETCH(QList<double>, before);
    QFETCH(double, pushed);

    Input input = makeInput(kind);
    for (const double value : before)
        input.set(value);
    QTEST(input.set(pushed), "reported");
    QVERIFY(input.io->isInitialStatusReceived());
}

void TstAnalogInputIos::resetReturnsToTheFirstState_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : KindsAnalogInputIos)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TstAnalogInputIos::resetReturnsToTheFirstState()
{
    QFETCH(QString, kind);
    Input input = makeInput(kind);
    const QString fresh = input.io->getLabelStatus();
    QVERIFY(input.set(30));
    QVERIFY(input.io->getLabelStatus() != fresh);

    input.io->resetStatus();
    QVERIFY(!input.io->isInitialStatusReceived());
    QCOMPARE(input.io->getLabelStatus(), fresh);
    QVERIFY(input.set(0));
}

void TstAnalogInputIos::in10VLabels_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");

    QTest::newRow("default record") << 0.0 << 100.0 << "%" << 50 << "50.0% (50%)";
    QTest::newRow("0 to 10 V") << 0.0 << 10.0 << "V" << 25 << "2.5V (25%)";
    QTest::newRow("offset range") << -20.0 << 80.0 << "C" << 33 << "13.0C (33%)";
    QTest::newRow("reversed range") << 100.0 << 0.0 << "%" << 25 << "75.0% (25%)";
    QTest::newRow("zero") << 0.0 << 10.0 << "V" << 0 << "0.0V (0%)";
}

void TstAnalogInputIos::in10VLabels()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, unit);
    QFETCH(int, value);

    QIn10VIo io(nullptr, 0);
    io.getAnalogParamRef()->setPhysicLow(low);
    io.getAnalogParamRef()->setPhysicHigh(high);
    io.getAnalogParamRef()->setMeasureUnit(unit);
    io.setStatus(quint8(value));
    QTEST(io.getLabelStatus(), "label");
    QTEST(io.getInputValueinString(value), "label");
    QCOMPARE(io.getPhysicalValueString(), io.getPhysicalValueString(value));
    QCOMPARE(io.getAnalogParamConst(), io.getAnalogParamRef());
}

void TstAnalogInputIos::analogLabels_data()
{
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("hasLimits");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("label");

    QTest::newRow("with limits") << 0.0f << 200.0f << 50.0f << "W" << true << 25 << "50.000W (25%)";
    QTest::newRow("equal limits") << 0.0f << 0.0f << 50.0f << "W" << false << 0 << "50.000W";
    QTest::newRow("limits 0.0005 apart") << 1.0f << 1.0005f << 1.0f << "W" << false << 0 << "1.000W";
    QTest::newRow("truncated toward zero") << 0.0f << 3.0f << 1.0f << "V" << true << 33 << "1.000V (33%)";
    QTest::newRow("below the range") << 10.0f << 20.0f << 5.0f << "" << true << -50 << "5.000 (-50%)";
    QTest::newRow("three decimals") << 0.0f << 0.0f << 1.23456f << "bar" << false << 0 << "1.235bar";
}

void TstAnalogInputIos::analogLabels()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(float, value);
    QFETCH(QString, unit);

    MyAnalogInputIo io(nullptr, 0);
    io.setMin(min);
    io.setMax(max);
    io.setUnit(unit);
    io.setStatus(value);
    QCOMPARE(io.getMin(), min);
    QCOMPARE(io.getMax(), max);
    QCOMPARE(io.getUnit(), unit);
    QCOMPARE(io.getValue(), value);
    QTEST(io.getHasLimits(), "hasLimits");
    QTEST(io.getPercentValue(), "percent");
    QTEST(io.getLabelStatus(), "label");
}

void TstAnalogInputIos::percentValueWithEmptyRange()
{
    MyAnalogInputIo io(nullptr, 0);
    io.setMin(5.0f);
    io.setMax(5.0f);
    io.setStatus(7.0f);
    QCOMPARE(io.getPercentValue(), 0);
    // A tiny range must not overflow the integer.
    io.setMax(5.0000005f);
    io.setStatus(1.0e30f);
    QCOMPARE(io.getPercentValue(), std::numeric_limits<int>::max());
}

void TstAnalogInputIos::percentLabel()
{
    MyPercentInputIo io(nullptr, 0);
    QCOMPARE(io.getLabelStatus(), QStringLiteral("0%"));
    io.setStatus(57);
    QCOMPARE(io.getValue(), quint8(57));
    QCOMPARE(io.getLabelStatus(), QStringLiteral("57%"));
}

void TstAnalogInputIos::setLevels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QList<int>>("expected"); // low, high, low type, middle type, high type

    for (const QString& kind : {QStringLiteral("MyPercentInputIo"), QStringLiteral("MyAnalogInputIo")}) {
        QTest::addRow("%s: in order", qPrintable(kind)) << kind << 3 << 5 << QList<int>{3, 5, 1, 2, 3};
        QTest::addRow("%s: equal", qPrintable(kind)) << kind << 4 << 4 << QList<int>{4, 4, 1, 0, 3};
        QTest::addRow("%s: reversed", qPrintable(kind)) << kind << 5 << 3 << QList<int>{0, 0, 0, 0, 0};
    }
}

void TstAnalogInputIos::setLevels()
{
    QFETCH(QString, kind);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QList<int>, expected);

    QList<int> got;
    const Range a = MyZvEnum::ScaleRangeNormal;
    const Range b = MyZvEnum::ScaleRangeWarning;
    const Range c = MyZvEnum::ScaleRangeCritical;
    if (kind == QLatin1String("MyPercentInputIo")) {
        MyPercentInputIo io(nullptr, 0);
        io.setLevels(9, 10, c, c, c);
        io.setLevels(quint8(low), quint8(high), a, b, c);
        got = {io.getLowLevel(), io.getHighLevel(), io.getLowRangeType(), io.getMiddleRangeType(),
               io.getHighRangeType()};
    } else {
        MyAnalogInputIo io(nullptr, 0);
        io.setLevels(9, 10, c, c, c);
        io.setLevels(float(low), float(high), a, b, c);
        got = {int(io.getLowLevel()), int(io.getHighLevel()), io.getLowRangeType(), io.getMiddleRangeType(),
               io.getHighRangeType()};
    }
    QCOMPARE(got, expected);
}

void TstAnalogInputIos::conditions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");

    const int between = MyCondition::CondActValueBetween;
    const int higher = MyCondition::CondActValueHigher;
    const int lower = MyCondition::CondActValueLower;
    const int equal = MyCondition::CondActValueEqual;

    for (const QString& kind : KindsAnalogInputIos) {
        // Kept alive for the whole loop body: qPrintable of the text alone
        // would point into a temporary that is gone by the next line.
        const QByteArray name = kind.toLocal8Bit();
        const char* k = name.constData();
        QTest::addRow("%s: 20 between 20 and 30", k) << kind << 20.0 << between << thresholds(20, 30) << 1;
        QTest::addRow("%s: 25 between 20 and 30", k) << kind << 25.0 << between << thresholds(20, 30) << 1;
        QTest::addRow("%s: 30 between 20 and 30", k) << kind << 30.0 << between << thresholds(20, 30) << 1;
        QTest::addRow("%s: 31 between 20 and 30", k) << kind << 31.0 << between << thresholds(20, 30) << 0;
        QTest::addRow("%s: 19 between 20 and 30", k) << kind << 19.0 << between << thresholds(20, 30) << 0;
        QTest::addRow("%s: 201 higher than 200", k) << kind << 201.0 << higher << thresholds(200, 0) << 1;
        QTest::addRow("%s: 200 higher than 200", k) << kind << 200.0 << higher << thresholds(200, 0) << 0;
        QTest::addRow("%s: 9 lower than 10", k) << kind << 9.0 << lower << thresholds(10, 0) << 1;
        QTest::addRow("%s: 10 lower than 10", k) << kind << 10.0 << lower << thresholds(10, 0) << 0;
        QTest::addRow("%s: 77 equal to 77", k) << kind << 77.0 << equal << thresholds(77, 0) << 1;
        QTest::addRow("%s: 78 equal to 77", k) << kind << 78.0 << equal << thresholds(77, 0) << 0;
    }
    QTest::newRow("analogue: compared as a float") << "MyAnalogInputIo" << 10.5 << higher << thresholds(10, 0) << 1;
    QTest::newRow("analogue: 10.5 is not equal to 10") << "MyAnalogInputIo" << 10.5 << equal << thresholds(10, 0)
                                                       << 0;
    QTest::newRow("analogue: above a byte") << "MyAnalogInputIo" << 300.0 << higher << thresholds(255, 0) << 1;
}

void TstAnalogInputIos::conditions()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);

    Input input = makeInput(kind);
    input.set(value);
    QTEST(int(input.io->isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(bytes))), "result");
}

void TstAnalogInputIos::conditionNeedsBytes_data()
{
    resetReturnsToTheFirstState_data();
}

void TstAnalogInputIos::conditionNeedsBytes()
{
    QFETCH(QString, kind);
    Input input = makeInput(kind);
    input.set(5);
    const auto higher = MyCondition::CondActValueHigher;
    QCOMPARE(input.io->isStatusMatches(higher, QVariant(1)), MyCondition::CondNotApplicable);
    QCOMPARE(input.io->isStatusMatches(higher, QVariant()), MyCondition::CondNotApplicable);
    QCOMPARE(input.io->isStatusMatches(higher, QVariant(QByteArray::fromHex("0001"))),
             MyCondition::CondNotApplicable);
    QCOMPARE(input.io->isStatusMatches(higher, QVariant(QByteArray::fromHex("000100"))), MyCondition::CondMet);
}

void TstAnalogInputIos::otherActionsAreLogged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("0-10 V") << "QIn10VIo" << "Action 5 not handled for QIn10vIo";
    QTest::newRow("percent") << "MyPercentInputIo" << "Action 5 not handled for MyPercentInputIo";
    QTest::newRow("analogue") << "MyAnalogInputIo" << "Action 5 not handled for MyAnalogInputIo";
}

void TstAnalogInputIos::otherActionsAreLogged()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    Input input = makeInput(kind);
    input.set(50);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QCOMPARE(input.io->isStatusMatches(MyCondition::CondActLevelHigher, QVariant(thresholds(1, 2))),
             MyCondition::CondNotApplicable);
}

void TstAnalogInputIos::in10VRecord()
{
    QIn10VIo io(nullptr, 0);
    io.setStatus(40);
    io.getAnalogParamRef()->setMeasureUnit(QStringLiteral("V"));
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    const QByteArray record = recordOf(io);
    QCOMPARE(record, QByteArray::fromHex("00000001") + baseBlockOf(io));

    QIn10VIo target(nullptr, 0);
    QDataStream::Status status;
    bool atEnd = false;
    readInto(target, record, &status, &atEnd);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(target.getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    QCOMPARE(target.getAnalogParamConst()->getMeasureUnit(), QStringLiteral("%"));
}

void TstAnalogInputIos::analogRecord()
{
    MyAnalogInputIo io(nullptr, 0);
    io.setMin(-1.5f);
    io.setMax(2.0f);
    io.setUnit(QStringLiteral("m\u00b3"));
    io.setLevels(0.5f, 1.0f, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeWarning, MyZvEnum::ScaleRangeCritical);
    io.setStatus(1.25f);

    const QByteArray expected = QByteArray::fromHex("00000001"
                                                    "bff8000000000000" // min -1.5
                                                    "4000000000000000" // max 2.0
                                                    "00000003" "6dc2b3" // unit, UTF-8
                                                    "3fe0000000000000" // low level 0.5
                                                    "3ff0000000000000" // high level 1.0
                                                    "010203")
        + baseBlockOf(io);
    QCOMPARE(recordOf(io), expected);
}

void TstAnalogInputIos::analogRecordReadsBack()
{
    MyAnalogInputIo source(nullptr, 0);
    source.setMin(-1.5f);
    source.setMax(2.0f);
    source.setUnit(QStringLiteral("m\u00b3"));
    source.setLevels(0.5f, 1.0f, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeWarning,
                     MyZvEnum::ScaleRangeCritical);
    source.setSubTypeIo(QBaseIoDefs::SubTypeModbus);

    MyAnalogInputIo target(nullptr, 0);
    QDataStream::Status status;
    bool atEnd = false;
    readInto(target, recordOf(source), &status, &atEnd);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(target.getMin(), -1.5f);
    QCOMPARE(target.getMax(), 2.0f);
    QCOMPARE(target.getUnit(), QStringLiteral("m\u00b3"));
    QCOMPARE(target.getLowLevel(), 0.5f);
    QCOMPARE(target.getHighLevel(), 1.0f);
    QCOMPARE(target.getLowRangeType(), MyZvEnum::ScaleRangeNormal);
    QCOMPARE(target.getMiddleRangeType(), MyZvEnum::ScaleRangeWarning);
    QCOMPARE(target.getHighRangeType(), MyZvEnum::ScaleRangeCritical);
    QCOMPARE(target.getSubTypeIo(), QBaseIoDefs::SubTypeModbus);

    // The unit ends at its first zero byte.
    const QByteArray withZero = QByteArray::fromHex("00000001"
                                                    "0000000000000000"
                                                    "0000000000000000"
                                                    "00000004" "6b57006a"
                                                    "0000000000000000"
                                                    "0000000000000000"
                                                    "000000")
        + baseBlockOf(source);
    readInto(target, withZero, &status, &atEnd);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(target.getUnit(), QStringLiteral("kW"));
}

void TstAnalogInputIos::unknownRangeTypeIsKept_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("kinds");

    // Analog: version 4, min 8, max 8, unit size 4 (no unit), low 8, high 8:
    // the kinds start at 40. Percent: version, low and high levels, then the kinds.
    QTest::newRow("analog input kinds 2 and 4") << false << 40 << QByteArray::fromHex("0204");
    QTest::newRow("percent input kind 255") << true << 7 << QByteArray::fromHex("ff");
}

// A range kind a newer program names is carried: the record is read whole
// and written back as it came.
void TstAnalogInputIos::unknownRangeTypeIsKept()
{
    QFETCH(bool, percent);
    QFETCH(int, at);
    QFETCH(QByteArray, kinds);

    std::unique_ptr<QBaseIo> source;
    std::unique_ptr<QBaseIo> target;
    if (percent) {
        source = std::make_unique<MyPercentInputIo>(nullptr, 0);
        target = std::make_unique<MyPercentInputIo>(nullptr, 0);
    } else {
        source = std::make_unique<MyAnalogInputIo>(nullptr, 0);
        target = std::make_unique<MyAnalogInputIo>(nullptr, 0);
    }
    source->setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    QByteArray record = TestStreams::paramBlock(*source);
    record.replace(at, kinds.size(), kinds);

    QDataStream in(record);
    in.setVersion(QDataStream::Qt_5_15);
    target->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(target->getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    QCOMPARE(TestStreams::paramBlock(*target).toHex(), record.toHex());
}

void TstAnalogInputIos::analogRecordStopsAtFirstFailure()
{
    // Version, min, max, then a unit longer than the data.
    const QByteArray record = QByteArray::fromHex("00000001"
                                                  "4024000000000000"
                                                  "4034000000000000"
                                                  "7fffffff" "6b57");
    MyAnalogInputIo target(nullptr, 0);
    target.setUnit(QStringLiteral("old"));
    const float min = target.getMin();
    const float max = target.getMax();
    QDataStream::Status status;
    bool atEnd = false;
    readInto(target, record, &status, &atEnd);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    // Nothing of a record cut short is kept.
    QCOMPARE(target.getMin(), min);
    QCOMPARE(target.getMax(), max);
    QCOMPARE(target.getUnit(), QStringLiteral("old"));

    MyAnalogInputIo negative(nullptr, 0);
    readInto(negative, QByteArray::fromHex("00000001" "4024000000000000" "4034000000000000" "ffffffff"), &status,
             &atEnd);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(negative.getMax(), max);
}

void TstAnalogInputIos::percentRecord()
{
    MyPercentInputIo io(nullptr, 0);
    io.setLevels(20, 200, MyZvEnum::ScaleRangeCritical, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeWarning);
    io.setStatus(50);
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    const QByteArray record = recordOf(io);
    QCOMPARE(record, QByteArray::fromHex("00000001" "14c8030102") + baseBlockOf(io));

    MyPercentInputIo target(nullptr, 0);
    QDataStream::Status status;
    bool atEnd = false;
    readInto(target, record, &status, &atEnd);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(int(target.getLowLevel()), 20);
    QCOMPARE(int(target.getHighLevel()), 200);
    QCOMPARE(target.getLowRangeType(), MyZvEnum::ScaleRangeCritical);
    QCOMPARE(target.getMiddleRangeType(), MyZvEnum::ScaleRangeNormal);
    QCOMPARE(target.getHighRangeType(), MyZvEnum::ScaleRangeWarning);
    QCOMPARE(target.getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    QCOMPARE(int(target.getValue()), 0);
}

void TstAnalogInputIos::unknownVersions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    for (const QString& kind : KindsAnalogInputIos) {
        QTest::addRow("%s version 2", qPrintable(kind))
            << kind << QByteArray::fromHex("00000002000000040000")
            << QStringLiteral("Version 2 of %1 \"Input\" parameters not handled !!").arg(kind);
        QTest::addRow("%s no version", qPrintable(kind))
            << kind << QByteArray::fromHex("00")
            << QStringLiteral("Unable to extract version of %1 \"Input\" parameters !!").arg(kind);
    }
}

void TstAnalogInputIos::unknownVersions()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    Input input = makeInput(kind);
    input.io->setIoName(QStringLiteral("Input"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QDataStream::Status status;
    bool atEnd = false;
    readInto(*input.io, bytes, &status, &atEnd);
    QCOMPARE(input.io->getSubTypeIo(), QBaseIoDefs::SubTypeStandard);
    if (bytes.size() > 4) {
        QCOMPARE(status, QDataStream::ReadCorruptData);
        QVERIFY(!atEnd);
    }
}

AMBERVAULT_TEST_APPLESS(TstAnalogInputIos)
#include "tst_analoginputios.moc"

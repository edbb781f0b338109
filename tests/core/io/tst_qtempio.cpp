/*
 * Pins down how a QTempIo temperature sensor applies pushed values, derives its set points and
 * keeps its links and parameter record. Values arrive in a QVariant through updateStatus, which
 * picks the handling by type. A change of mode, or the periodic verifyNewSetPoint, works out the
 * heating and cooling ranges from the profiles and the clock. The set point in force and the one
 * in the status record are stored apart, and many tests check where they differ. Time comes from
 * the global MyDateTime, so a test that depends on it fixes the clock first, and cleanup releases
 * it.
 */
#include "core/io/qtempio.h"

#include "core/foundation/mydatetime.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/params/qparamsensor.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QPointer>
#include <QRegularExpression>
#include <QtTest>


namespace {

using Mode = MyZvEnum::ModeTemperature;
using Regul = MyZvEnum::ModeRegulation;
using ProfileQTempIo = QTempIo::ProfilePointer;
using Flag = MyTempIoStatus::UpdateTempType;

// Two successive real weekdays. The sensor picks its profile by the weekday of the clock, so the
// names have to agree with the calendar, and the pair lets a test cross midnight.
const QDate Monday(2026, 12, 14);
const QDate Tuesday(2026, 12, 15);
// Put in a row's list of earlier pushes to ask for resetStatus at that place; updateMatrix looks
// for it.
const QString ResetMarker = QStringLiteral("reset");

// The fixed time is global and holds until it is cleared or set again, so it must be set before
// the call that works out a range.
void fixClock(const QDate& date, const QTime& time)
{
    MyDateTime::setFixed(QDateTime(date, time));
}

// Each pair gives the begin of a range and its temperature. A range has no end of its own: it
// lasts until the next one begins.
ProfileQTempIo makeProfile(const QList<QPair<QTime, double>>& ranges, const QString& name = QStringLiteral("P"))
{
    ProfileQTempIo profile(new MyTempProfileItem);
    profile->setName(name);
    // Profiles start with the same old stamp, so that a test which moves the stamp afterwards
    // makes the profile look edited.
    profile->setLastProfileUpdateTime(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    for (const auto& range : ranges) {
        MyTempPlageItem plage;
        plage.setTimeBegin(range.first);
        plage.setTemperature(range.second);
        profile->addPlage(plage);
    }
    return profile;
}

// A Monday plan: 20 degrees from 06:00, 16 from 22:00.
ProfileQTempIo mondayProfile()
{
    return makeProfile({{QTime(6, 0), 20.0}, {QTime(22, 0), 16.0}}, QStringLiteral("Monday"));
}

// Runs through the comfort entry inclusive, because the sensor counts heating or cooling as
// complete only with the comfort profile as well as the days. The entries share one profile
// object.
void assignWholeWeek(QTempIo& io, bool heating, const ProfileQTempIo& profile)
{
    for (int entry = MyZvEnum::WeekMonday; entry <= MyZvEnum::WeekComfort; ++entry) {
        if (heating)
            io.assignHeatingProfile(MyZvEnum::OneWeekOfProfile(entry), profile);
        else
            io.assignCoolingProfile(MyZvEnum::OneWeekOfProfile(entry), profile);
    }
}

// This helper and those after it wrap one value type each. The type inside the QVariant tells the
// sensor which field is meant, so a bare number would not be applied.
QVariant finalTemp(double value)
{
    MytemperatureUpdateType update;
    update.finalTemperature = value;
    return QVariant::fromValue(update);
}

// A raw reading, to which the sensor adds its compensation to get the final temperature.
QVariant rawTemp(double value)
{
    MyTemperatureUpdateRawType update;
    update.rawTemperature = value;
    return QVariant::fromValue(update);
}

QVariant heatSp(double value)
{
    MyHeatingSetPointType update;
    update.heatingSetPoint = value;
    return QVariant::fromValue(update);
}

QVariant coolSp(double value)
{
    MyCoolingSetPointType update;
    update.coolingSetPoint = value;
    return QVariant::fromValue(update);
}

QVariant modeTemp(Mode mode)
{
    MyModeTemperatureType update;
    update.modeTemperature = mode;
    return QVariant::fromValue(update);
}

QVariant modeRegul(Regul mode)
{
    MyModeRegulType update;
    update.modeRegulation = mode;
    return QVariant::fromValue(update);
}

// Five doubles follow each other here, so swapped arguments would still compile. The order is this
// helper's own and differs from the stream order checked in fullUpdateStreamOrder.
MytemperatureFullUpdateType fullValues(double final, double heat, double cool, double profileHeat,
                                       double profileCool, Mode mode, Regul regul)
{
    MytemperatureFullUpdateType update;
    update.finalTemperature = final;
    update.currentHeatingSetPoint = heat;
    update.currentCoolingSetPoint = cool;
    update.profileHeatingSetPoint = profileHeat;
    update.profileCoolingSetPoint = profileCool;
    update.modeTemperature = mode;
    update.modeRegulation = regul;
    return update;
}

QVariant fullUpdate(double final, double heat, double cool, double profileHeat, double profileCool, Mode mode,
                    Regul regul)
{
    return QVariant::fromValue(fullValues(final, heat, cool, profileHeat, profileCool, mode, regul));
}

// A status record marks which fields were set, and only those are applied by the sensor. A row
// therefore fills in just the fields it is about.
QVariant recordQTempIo(const MyTempIoStatus& status)
{
    return QVariant::fromValue(status);
}

// What the sensor holds, as one comparable line; the keys a row names
// replace the values of a sensor just built.
QString describe(const QTempIo& io)
{
    // H and C are the set points in the status record, HR and CR the ones the sensor has in force.
    // Both pairs are listed because a change of mode can move one without the other.
    const MyTempIoStatus& s = io.getStatus();
    // Two decimals, so that a stored 21.55 can be told from 21.50.
    const auto n = [](double value) { return QString::number(value, 'f', 2); };
    return QStringList{QStringLiteral("rx=%1").arg(io.isInitialStatusReceived() ? 1 : 0),
                       QStringLiteral("F=") + n(s.getFinalTemp()),
                       QStringLiteral("R=") + n(s.getRawTemp()),
                       QStringLiteral("H=") + n(s.getCurrentHeatSp()),
                       QStringLiteral("C=") + n(s.getCurrentCoolSp()),
                       QStringLiteral("PH=") + n(s.getProfileHeatSp()),
                       QStringLiteral("PC=") + n(s.getProfileCoolSp()),
                       QStringLiteral("T=%1").arg(int(s.getModeTemp())),
                       QStringLiteral("M=%1").arg(int(s.getModeRegul())),
                       QStringLiteral("bits=%1").arg(int(s.getUsedData())),
                       QStringLiteral("HR=") + n(io.getCurrentHeatSetPoint()),
                       QStringLiteral("CR=") + n(io.getCurrentCoolSetPoint())}
        .join(QLatin1Char(' '));
}

// Starts from a newly built sensor: Auto (2), Heating (1), and presence bits 12 for the two modes.
// The fields stand in the same order as in describe, because the two lines are compared as whole
// strings.
QString state(const QStringList& changes)
{
    QStringList fields = {QStringLiteral("rx=0"), QStringLiteral("F=0.00"), QStringLiteral("R=0.00"),
                          QStringLiteral("H=0.00"), QStringLiteral("C=0.00"), QStringLiteral("PH=0.00"),
                          QStringLiteral("PC=0.00"), QStringLiteral("T=2"), QStringLiteral("M=1"),
                          QStringLiteral("bits=12"), QStringLiteral("HR=0.00"), QStringLiteral("CR=0.00")};
    for (const QString& change : changes) {
        // The equals sign is kept in the key so that "H=" replaces the status set point and leaves
        // "HR=" alone.
        const QString key = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        for (QString& field : fields) {
            if (field.startsWith(key))
                field = change;
        }
    }
    return fields.join(QLatin1Char(' '));
}

// Ten condition data bytes: T1 in bytes 1 and 2, the mode filter in byte 4,
// T2 in bytes 5 and 6.
QByteArray condition(quint8 b1, quint8 b2, quint8 mode = 0, quint8 b5 = 0, quint8 b6 = 0)
{
    // A temperature takes two bytes, whole degrees and then tenths, so 20 and 5 mean 20.5. The
    // high bit of the degrees is the sign: 0x85 stands for -5. For the mode conditions byte 1
    // holds the mode number instead. Mode filter 0 means no filter.
    QByteArray bytes(10, '\0');
    bytes[1] = char(b1);
    bytes[2] = char(b2);
    bytes[4] = char(mode);
    bytes[5] = char(b5);
    bytes[6] = char(b6);
    return bytes;
}

// A plain I/O of any type, to stand where a sensor of the same type is not one.
class PlainIo : public QBaseIo
{
public:
    PlainIo(QBaseIoDefs::TypeIo type, int number)
        : QBaseIo(nullptr, type, number)
    {
    }
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        return MyCondition::CondNotApplicable;
    }
    void resetStatus() override {}
};

// A link that counts its own deletion.
class CountedLink : public TestLinkBase
{
public:
    // The counter belongs to the test; the link only holds a pointer to it and adds one in its
    // destructor.
    explicit CountedLink(int* deletions)
        : TestLinkBase(1)
        , m_deletions(deletions)
    {
    }
    ~CountedLink() override { ++*m_deletions; }

private:
    int* m_deletions;
};

// Sees the asynchronous-regulation flag the record sets.
class ObservingTempIo : public QTempIo
{
public:
    using QTempIo::QTempIo;
    int asyncCalls = 0;
    // The reader sets the flag through this virtual method, so the override can count how often. A
    // call qualified with QTempIo:: goes past the counter.
    void setUseAsyncModeRegul(bool enable) override
    {
        ++asyncCalls;
        QTempIo::setUseAsyncModeRegul(enable);
    }
};

// Puts a record together in its stored order: the 32-bit version, the sensor's own flag bytes,
// then the base part. Passing the pieces separately lets a row leave some out or give them a
// version they do not belong to.
QByteArray paramRecord(qint32 version, const QByteArray& ownFields, const QByteArray& basePart)
{
    return TestStreams::written([&](QDataStream& out) { out << version; }) + ownFields + basePart;
}

// The base block of a sensor whose base fields differ from the defaults.
QByteArray donorBasePart()
{
    // Dynamic and Modbus both differ from what a new sensor has, so a reader that skipped the base
    // part would be noticed.
    QTempIo donor(nullptr, 1);
    donor.setIsDynamicIo(true);
    donor.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    // The qualified call writes the base part alone, without the sensor's version and flags in
    // front.
    return TestStreams::written([&](QDataStream& out) { donor.QBaseIo::serializeParam(out); });
}

} // namespace


class TestQTempIo : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void construction();
    void conditionMap();
    void parameterAccessors();

    void setTempIoStatusThreshold_data();
    void setTempIoStatusThreshold();
    void updateMatrix_data();
    void updateMatrix();
    void pushedModeRecomputesRangesButNotStatusSetPoints();
    void resetStatusEmptiesTheRecord();

    void labels_data();
    void labels();
    void statusTempString();

    void conditions_data();
    void conditions();
    void conditionBeforeStatusOrMalformed();

    void autoSetPointOfTheDay_data();
    void autoSetPointOfTheDay();
    void onePlageProfileNeverExpires();
    void modeChanges();
    void emptyProfileKeepsRangeAndWarns();
    void verifyAcrossMidnight_data();
    void verifyAcrossMidnight();
    void firstVerificationWithoutReturnKeepsSetPoint();
    void verifyDetectsEditedProfile();
    void verifyOnlyInProfileModes();
    void profileSetPointInForce_data();
    void profileSetPointInForce();
    void profileAssignment();
    void profileIds();
    void onDemand_data();
    void onDemand();
    void setPointSteps_data();
    void setPointSteps();
    void modeCycling_data();
    void modeCycling();

    void regulationLinkList();
    void moveRegulationLink();
    void deleteRegulationLink();
    void regulationKinds_data();
    void regulationKinds();
    void searchRegulCondition();
    void destructorDeletesEachLinkOnce();

    void slaves();

    void paramRecordGolden();
    void paramRecordVersions_data();
    void paramRecordVersions();
    void paramRecordRefused_data();
    void paramRecordRefused();

    void valueTypesTravelInVariants_data();
    void valueTypesTravelInVariants();
    void fullUpdateStreamOrder();
    void shortValueChangesNothing();
};

// Qt Test runs this after each test and each data row, also after a failed one. Without it, a time
// fixed by one test would reach the next.
void TestQTempIo::cleanup()
{
    MyDateTime::clearFixed();
}

// Modes and set-point limits are what later tests build on: heating between 10 and 30 degrees,
// cooling between 20 and 40, in steps of 0.5.
void TestQTempIo::construction()
{
    const QTempIo io(nullptr, 3);
    QCOMPARE(io.getQBaseIoType(), QBaseIoDefs::TypeTempIo);
    QCOMPARE(int(io.getIoNum()), 3);
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForAmbiance());
    QVERIFY(io.isEnableForScreen());
    QVERIFY(io.isEnableForCondition());
    QCOMPARE(io.getImage(0), quint16(32));
    QCOMPARE(io.getImage(1), quint16(165));
    QCOMPARE(io.getImage(2), quint16(164));
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/T1Ico"));
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/T1Ico"));

    // The two modes are already marked as present although nothing has been received. resetStatus,
    // in contrast, leaves them unknown and unmarked.
    QCOMPARE(io.getCurrentModeRegul(), MyZvEnum::ModeHeat);
    QCOMPARE(io.getCurrentModeTemp(), MyZvEnum::ModeAuto);
    QCOMPARE(int(io.getStatus().getUsedData()), Flag::UpdateTempModeTemp | Flag::UpdateTempModeRegul);
    QCOMPARE(io.getLastActiveModeRegul(), MyZvEnum::ModeHeat);
    QCOMPARE(io.getLastActiveModeTemp(), MyZvEnum::ModeAuto);
    QVERIFY(!io.isInitialStatusReceived());
    // Neither is possible yet, since both need a complete set of profiles.
    QVERIFY(!io.canHeat());
    QVERIFY(!io.canCool());
    QVERIFY(io.getHasAccurateMeasTemp());
    QVERIFY(!io.getUseAsyncModeRegul());
    QVERIFY(!io.getCheckSlave());
    QCOMPARE(io.getRegulationLinkCount(), 0);
    QCOMPARE(io.getDependeciesCount(), 0);
    // An invalid time here means that no range with an end has been worked out.
    QVERIFY(!io.getCurrentHeatPlage().getTimeBegin().isValid());
    QVERIFY(!io.getCurrentCoolPlage().getTimeBegin().isValid());

    const QParamSensor* param = io.getParamSensorConst();
    QVERIFY(param);
    QCOMPARE(param->getCompensation(), 0.0);
    QCOMPARE(param->getHysterese(), 0.5);
    QCOMPARE(param->getSetPointIncrement(), 0.5);
    QCOMPARE(param->getMaxTempHeat(), 30.0);
    QCOMPARE(param->getMinTempHeat(), 10.0);
    QCOMPARE(param->getMaxTempCool(), 40.0);
    QCOMPARE(param->getMinTempCool(), 20.0);
    QCOMPARE(int(param->getHideModeRegul()), 0);
    QCOMPARE(int(param->getHideModeTemp()), 0);
    QVERIFY(param->getReturnToProfileAtMidnight());
    QCOMPARE(param->getSupportedRegulMode(),
             (QSet<Regul>{MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix}));

    // Every value type is known by name once a sensor exists.
    for (const char* name : {"MyHeatingSetPointType", "MyCoolingSetPointType", "MyModeTemperatureType",
                             "MyModeRegulType", "MytemperatureUpdateType", "MyTemperatureUpdateRawType",
                             "MytemperatureFullUpdateType", "MyTempIoStatus"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

// The texts are keys, so they are compared to the letter. The numbers are the condition kinds that
// conditions_data uses.
void TestQTempIo::conditionMap()
{
    const QTempIo io(nullptr, 0);
    const QHash<QString, MyCondition::EnumConditionAction> map = io.getConditionMap();
    const QList<QPair<QString, int>> expected = {
        {"T° higher than", 7},       {"T° lower than", 8},          {"T° equal to", 18},
        {"T° between", 26},          {"Setpoint higher than", 19},  {"Setpoint lower than", 20},
        {"Setpoint equal to", 21},   {"Setpoint between", 25},      {"Temperature mode is", 44},
        {"Temperature mode is not", 45}, {"Regulation mode is", 46}, {"Regalation mode is not", 47},
    };
    // With the sizes equal and each expected key found, the map can hold no extra entry.
    QCOMPARE(map.size(), expected.size());
    for (const auto& entry : expected) {
        QVERIFY2(map.contains(entry.first), qPrintable(entry.first));
        QCOMPARE(int(map.value(entry.first)), entry.second);
    }
}

// The sensor's float accessors are a view of the QParamSensor, which stores doubles. The values
// are sums of powers of two, so converting between the types loses nothing.
void TestQTempIo::parameterAccessors()
{
    QTempIo io(nullptr, 0);
    io.getParamSensor()->setCompensation(-1.25);
    io.getParamSensor()->setHysterese(0.75);
    // Set through the sensor and read back from the parameter object below, to show that there is
    // one stored value and no copy.
    io.setSetPointIncrement(0.25f);
    QCOMPARE(io.getCompensation(), -1.25f);
    QCOMPARE(io.getHysterese(), 0.75f);
    QCOMPARE(io.getSetPointIncrement(), 0.25f);
    QCOMPARE(io.getParamSensorConst()->getSetPointIncrement(), 0.25);
    io.setHasAccurateMeasTemp(false);
    io.setUseAsyncModeRegul(true);
    io.setCheckSlave(true);
    QVERIFY(!io.getHasAccurateMeasTemp());
    QVERIFY(io.getUseAsyncModeRegul());
    QVERIFY(io.getCheckSlave());
}

// A value is taken if it is the first one or differs from the stored one by at least a tenth.
void TestQTempIo::setTempIoStatusThreshold_data()
{
    QTest::addColumn<bool>("received");
    QTest::addColumn<float>("stored");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("taken");
    // Equal to the initial 0.0, but still taken: a sensor that really reads 0 degrees must count
    // as received.
    QTest::newRow("first value equal to the stored one") << false << 0.0f << 0.0f << true;
    // One tenth is a change, as for the pushes, even where the float
    // difference falls a hair short of 0.1.
    QTest::newRow("0.1 up from 0.25") << true << 0.25f << 0.35f << true;
    QTest::newRow("0.1 up from 20.0") << true << 20.0f << 20.1f << true;
    QTest::newRow("0.1 down from 20.1") << true << 20.1f << 20.0f << true;
    QTest::newRow("0.05 away") << true << 20.0f << 20.05f << false;
    // Limits the allowance for rounding: the slack that lets 0.35 against 0.25 pass must not be so
    // wide that 0.09 passes too.
    QTest::newRow("0.09 away") << true << 20.0f << 20.09f << false;
    QTest::newRow("0.125 up") << true << 20.0f << 20.125f << true;
    QTest::newRow("0.125 down") << true << 20.0f << 19.875f << true;
}

void TestQTempIo::setTempIoStatusThreshold()
{
    QFETCH(bool, received);
    QFETCH(float, stored);
    QFETCH(float, value);
    QFETCH(bool, taken);
    QTempIo io(nullptr, 0);
    // setTempStatus also sets the received flag, so the value under test is no longer the first
    // one and has to pass the threshold.
    if (received)
        io.setTempStatus(stored);
    QCOMPARE(io.isInitialStatusReceived(), received);
    QCOMPARE(io.setTempIoStatus(value), taken);
    // A refused value leaves the old one in place, so small steps are measured from the last value
    // taken and do not creep.
    QCOMPARE(io.getStatusTemp(), taken ? value : stored);
    QVERIFY(io.isInitialStatusReceived());
}

// A row gives the earlier pushes, the compensation, the push under test, the expected return
// value, and the fields that then differ from a new sensor. The presence bits add up: 1 raw, 2
// final, 12 for the two modes, 16 and 32 for the current heating and cooling set points, 192 for
// the two profile set points.
void TestQTempIo::updateMatrix_data()
{
    QTest::addColumn<QVariantList>("before");
    QTest::addColumn<double>("compensation");
    QTest::addColumn<QVariant>("push");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("after");

    const auto row = [](const char* name, QVariantList before, double compensation, QVariant push, bool changed,
                        QStringList after) {
        QTest::newRow(name) << before << compensation << push << changed << state(after);
    };

    // The 0.0 is taken as the first value; bit 2 joins the 12 of the modes and makes 14.
    row("final: first value taken although equal", {}, 0, finalTemp(0.0), true, {"rx=1", "bits=14"});
    row("final: 0.05 ignored", {finalTemp(20)}, 0, finalTemp(20.05), false, {"rx=1", "F=20.00", "bits=14"});
    // One tenth counts although 20.1 - 20.0 falls a hair short of 0.1 in binary.
    row("final: 0.1 as double taken", {finalTemp(20)}, 0, finalTemp(20.1), true, {"rx=1", "F=20.10", "bits=14"});
    row("final: 0.1 down as double taken", {finalTemp(21.3)}, 0, finalTemp(21.2), true, {"rx=1", "F=21.20", "bits=14"});
    row("final: 0.2 taken", {finalTemp(20)}, 0, finalTemp(19.8), true, {"rx=1", "F=19.80", "bits=14"});
    // The reset leaves both modes unknown (255 and 4) and clears their bits, so only bit 2 of the
    // new value is present. The same 20 degrees count as a change because it is a first value
    // again.
    row("final: first after reset taken", {finalTemp(20), ResetMarker}, 0, finalTemp(20), true,
        {"rx=1", "F=20.00", "T=255", "M=4", "bits=2"});
    // 18.0 plus the compensation of 1.5 gives the final 19.5. Both fields become present: 12 + 1 +
    // 2 = 15.
    row("raw: first with compensation", {}, 1.5, rawTemp(18), true, {"rx=1", "R=18.00", "F=19.50", "bits=15"});
    row("raw: 0.05 ignored", {rawTemp(18)}, 0, rawTemp(18.05), false, {"rx=1", "R=18.00", "F=18.00", "bits=15"});
    // The first push gave 18.0 - 0.5 = 17.5; the new one gives 18.5 - 0.5 = 18.0.
    row("raw: 0.5 taken", {rawTemp(18)}, -0.5, rawTemp(18.5), true, {"rx=1", "R=18.50", "F=18.00", "bits=15"});
    // One push writes the set point in the status and the one in force. The received flag stays 0,
    // since only a temperature sets it.
    row("heating: taken", {}, 0, heatSp(21), true, {"H=21.00", "HR=21.00", "bits=28"});
    row("heating: 0.05 ignored", {heatSp(21)}, 0, heatSp(21.05), false, {"H=21.00", "HR=21.00", "bits=28"});
    // A set point of 0 equals the stored 0 and is dropped, without setting its presence bit.
    // Temperatures differ here, as their first value is taken whatever it is.
    row("heating: no first-value rule", {}, 0, heatSp(0), false, {});
    row("cooling: taken", {}, 0, coolSp(24), true, {"C=24.00", "CR=24.00", "bits=44"});
    row("cooling: 0.05 ignored", {coolSp(24)}, 0, coolSp(23.95), false, {"C=24.00", "CR=24.00", "bits=44"});
    row("temperature mode: same", {}, 0, modeTemp(MyZvEnum::ModeAuto), false, {});
    // There is no comfort profile, so only the mode moves and the set points stay at 0.
    row("temperature mode: comfort", {}, 0, modeTemp(MyZvEnum::ModeComfort), true, {"T=5"});
    row("regulation mode: same", {}, 0, modeRegul(MyZvEnum::ModeHeat), false, {});
    row("regulation mode: cooling", {}, 0, modeRegul(MyZvEnum::ModeCool), true, {"M=2"});

    // A full update fills in all fields but the raw temperature, so the bits are 255 - 1 = 254.
    const QStringList fullState = {"rx=1", "F=21.50", "H=20.00", "C=24.00", "PH=19.00", "PC=25.00",
                                   "T=5",  "M=2",     "bits=254", "HR=20.00", "CR=24.00"};
    const QVariant full = fullUpdate(21.5, 20, 24, 19, 25, MyZvEnum::ModeComfort, MyZvEnum::ModeCool);
    row("full: first", {}, 0, full, true, fullState);
    row("full: same again", {full}, 0, full, false, fullState);
    QStringList moved = fullState;
    // Index 1 is the F entry of fullState, and index 6 below is the T entry; both depend on the
    // order of that list.
    moved[1] = "F=22.50";
    row("full: a moved field is reported", {full}, 0,
        fullUpdate(22.5, 20, 24, 19, 25, MyZvEnum::ModeComfort, MyZvEnum::ModeCool), true, moved);
    QStringList auto_ = fullState;
    auto_[6] = "T=2";
    row("full: a new mode is reported", {full}, 0,
        fullUpdate(21.5, 20, 24, 19, 25, MyZvEnum::ModeAuto, MyZvEnum::ModeCool), true, auto_);
    // A full update stores its values even below the threshold: the final temperature becomes
    // 21.55 although the return value is false. A single push of the same size is dropped and
    // leaves the old value.
    row("full: 0.05 moves are stored, not reported", {full}, 0,
        fullUpdate(21.55, 20, 24, 19, 25, MyZvEnum::ModeComfort, MyZvEnum::ModeCool), false,
        QStringList(fullState).replaceInStrings("F=21.50", "F=21.55"));

    // The record's modes were never set, so they are not applied and the sensor keeps Auto and
    // Heating.
    MyTempIoStatus finalOnly;
    finalOnly.setFinalTemp(20.0f);
    row("record: first final", {}, 0, recordQTempIo(finalOnly), true, {"rx=1", "F=20.00", "bits=14"});
    MyTempIoStatus tenth;
    tenth.setFinalTemp(20.1f);
    // Float fields count a tenth too.
    row("record: 0.1 step of a float taken", {finalTemp(20)}, 0, recordQTempIo(tenth), true,
        {"rx=1", "F=20.10", "bits=14"});
    MyTempIoStatus nearHeat;
    nearHeat.setCurrentHeatSp(21.05f);
    row("record: heating 0.05 away", {heatSp(21)}, 0, recordQTempIo(nearHeat), false, {"H=21.00", "HR=21.00", "bits=28"});
    // The raw value is applied first and would give 18.0 + 1.0 = 19.0. The final value in the same
    // record comes after it and wins with 30.0; in the other order it would be lost.
    MyTempIoStatus rawAndFinal;
    rawAndFinal.setRawTemp(18.0f);
    rawAndFinal.setFinalTemp(30.0f);
    row("record: raw then final", {}, 1.0, recordQTempIo(rawAndFinal), true, {"rx=1", "R=18.00", "F=30.00", "bits=15"});
    // Profile set points are only stored in the status (12 + 64 + 128 = 204); the set points in
    // force stay at 0.
    MyTempIoStatus profiles;
    profiles.setProfileHeatSp(19.0f);
    profiles.setProfileCoolSp(25.0f);
    row("record: profile set points", {}, 0, recordQTempIo(profiles), true, {"PH=19.00", "PC=25.00", "bits=204"});
    MyTempIoStatus setPoints;
    setPoints.setCurrentHeatSp(21.0f);
    setPoints.setCurrentCoolSp(26.0f);
    row("record: current set points", {}, 0, recordQTempIo(setPoints), true,
        {"H=21.00", "C=26.00", "HR=21.00", "CR=26.00", "bits=60"});
    MyTempIoStatus regulation;
    regulation.setModeRegul(MyZvEnum::ModeMix);
    row("record: regulation mode", {}, 0, recordQTempIo(regulation), true, {"M=3"});
    // A record with no field marked changes nothing, not even the modes, whose values in it are
    // the unknown ones.
    row("record: nothing present", {}, 0, recordQTempIo(MyTempIoStatus()), false, {});
    // A QVariant that holds none of the known types is refused without touching the sensor.
    row("untyped value", {}, 0, QVariant(), false, {});
    row("other type", {}, 0, QVariant(5), false, {});
}

void TestQTempIo::updateMatrix()
{
    QFETCH(QVariantList, before);
    QFETCH(double, compensation);
    QFETCH(QVariant, push);
    QFETCH(bool, changed);
    QFETCH(QString, after);

    QTempIo io(nullptr, 0);
    // Set before the earlier pushes, because the compensation is added at the moment a raw value
    // arrives.
    io.getParamSensor()->setCompensation(compensation);
    for (const QVariant& value : before) {
        if (value == QVariant(ResetMarker))
            io.resetStatus();
        else
            io.updateStatus(value);
    }
    // The return value and the stored state are checked separately, since a full update can store
    // a value without reporting it.
    QCOMPARE(io.updateStatus(push), changed);
    QCOMPARE(describe(io), after);
}

// Shows which of the two set points a pushed mode moves. Auto works out the range from the profile
// and leaves the status alone; absence writes its fixed set points into the status as well.
void TestQTempIo::pushedModeRecomputesRangesButNotStatusSetPoints()
{
    fixClock(Monday, QTime(7, 0));
    QTempIo io(nullptr, 0);
    io.setAbscenceHeatSetPoint(16.0f);
    io.setAbscenceCoolSetPoint(28.0f);
    io.assignHeatingProfile(MyZvEnum::WeekMonday, mondayProfile());
    io.updateStatus(heatSp(18.0));
    // Leaves Auto first, so that pushing Auto below is a real change of mode. No comfort profile
    // is assigned, so the 18.0 in the status is not disturbed.
    io.updateStatus(modeTemp(MyZvEnum::ModeComfort));

    MyTempIoStatus toAuto;
    toAuto.setModeTemp(MyZvEnum::ModeAuto);
    QVERIFY(io.updateStatus(recordQTempIo(toAuto)));
    QCOMPARE(io.getCurrentHeatSetPoint(), 20.0f);
    // In the current range the begin time holds the end of its validity: at 07:00 the 20-degree
    // range is in force, and the next one begins at 22:00.
    QCOMPARE(io.getCurrentHeatPlage().getTimeBegin(), QTime(22, 0));
    // Still the pushed value; in Auto the sensor does not write its own result into the status.
    QCOMPARE(io.getStatus().getCurrentHeatSp(), 18.0f);

    MyTempIoStatus toAbsence;
    toAbsence.setModeTemp(MyZvEnum::ModeAbsence);
    QVERIFY(io.updateStatus(recordQTempIo(toAbsence)));
    QCOMPARE(io.getStatus().getCurrentHeatSp(), 16.0f);
    QCOMPARE(io.getStatus().getCurrentCoolSp(), 28.0f);
    QCOMPARE(io.getCurrentModeTemp(), MyZvEnum::ModeAbsence);
    // Absence does not count as an active mode, so the mode to go back to stays Auto.
    QCOMPARE(io.getLastActiveModeTemp(), MyZvEnum::ModeAuto);
}

// Afterwards the record equals a default one, with unknown modes and no presence bits. That is not
// the state of a new sensor, which starts in Auto and Heating.
void TestQTempIo::resetStatusEmptiesTheRecord()
{
    QTempIo io(nullptr, 0);
    io.updateStatus(fullUpdate(21.5, 20, 24, 19, 25, MyZvEnum::ModeComfort, MyZvEnum::ModeCool));
    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(io.getStatus() == MyTempIoStatus());
    QCOMPARE(io.getCurrentModeTemp(), MyZvEnum::ModeTempUnknown);
    QCOMPARE(io.getCurrentModeRegul(), MyZvEnum::ModeRegulUnkown);
    QCOMPARE(io.getLabelStatus(), QStringLiteral("-.-°C"));
    // The last active modes survive the reset.
    QCOMPARE(io.getLastActiveModeTemp(), MyZvEnum::ModeComfort);
    QCOMPARE(io.getLastActiveModeRegul(), MyZvEnum::ModeCool);
}

// The expected texts have no opening bracket at the start and no closing one at the end. Which set
// points appear depends on both modes and, in Auto, on whether the week is complete.
void TestQTempIo::labels_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Regul>("regul");
    QTest::addColumn<bool>("profiles");
    QTest::addColumn<QString>("label");

    const auto row = [](const char* name, Mode mode, Regul regul, bool profiles, const char* label) {
        // The names contain a degree sign, so the literal has to be read as UTF-8.
        QTest::newRow(name) << mode << regul << profiles << QString::fromUtf8(label);
    };
    row("auto heat", MyZvEnum::ModeAuto, MyZvEnum::ModeHeat, true, "21.5°C] [Auto] [Heating] [set point: 20.0°C");
    // Auto with heating or cooling needs the complete set of profiles; without it the label says
    // so instead of giving a set point.
    row("auto heat, no week", MyZvEnum::ModeAuto, MyZvEnum::ModeHeat, false, "21.5°C] [Auto] [Heating] [no profile");
    row("auto cool", MyZvEnum::ModeAuto, MyZvEnum::ModeCool, true, "21.5°C] [Auto] [Cooling] [Set point: 24.0°C");
    row("auto cool, no week", MyZvEnum::ModeAuto, MyZvEnum::ModeCool, false, "21.5°C] [Auto] [Cooling] [no profile");
    // Mixed regulation prints both set points, here even without any profile.
    row("auto mix, no week", MyZvEnum::ModeAuto, MyZvEnum::ModeMix, false,
        "21.5°C] [Auto] [Mixed] [Set point: 20.0°C - 24.0°C");
    row("comfort heat", MyZvEnum::ModeComfort, MyZvEnum::ModeHeat, true,
        "21.5°C] [Comfort] [Heating] [set point: 20.0°C");
    // Shows the configured absence set point, 16.0, and not the 20.0 that the test pushes as
    // current heating set point.
    row("absence heat", MyZvEnum::ModeAbsence, MyZvEnum::ModeHeat, true,
        "21.5°C] [Absence] [Heating] [set point: 16.0°C");
    row("absence cool", MyZvEnum::ModeAbsence, MyZvEnum::ModeCool, true,
        "21.5°C] [Absence] [Cooling] [Set point: 28.0°C");
    row("absence mix", MyZvEnum::ModeAbsence, MyZvEnum::ModeMix, false,
        "21.5°C] [Absence] [Mixed] [Set point: 16.0°C - 28.0°C");
    // Frost protection shows its set point for heating only; the cooling and mixed rows below end
    // after the regulation mode.
    row("frost heat", MyZvEnum::ModeFrost, MyZvEnum::ModeHeat, true,
        "21.5°C] [No frost] [Heating] [set point: 7.5°C");
    row("frost cool", MyZvEnum::ModeFrost, MyZvEnum::ModeCool, true, "21.5°C] [No frost] [Cooling");
    row("frost mix", MyZvEnum::ModeFrost, MyZvEnum::ModeMix, true, "21.5°C] [No frost] [Mixed");
    // Off, and the three modes after it that the device runs on its own, are shown without a set
    // point.
    row("off", MyZvEnum::ModeComfort, MyZvEnum::ModeOff, true, "21.5°C] [Comfort] [Off");
    row("auto hvac", MyZvEnum::ModeAuto, MyZvEnum::ModeAutoHvac, true, "21.5°C] [Auto] [Auto HVAC");
    row("dry", MyZvEnum::ModeAuto, MyZvEnum::ModeDry, true, "21.5°C] [Auto] [Dry");
    row("fan", MyZvEnum::ModeAuto, MyZvEnum::ModeFan, true, "21.5°C] [Auto] [Fan");
    // Unknown modes give empty texts, but their brackets stay.
    row("unknown modes", MyZvEnum::ModeTempUnknown, MyZvEnum::ModeRegulUnkown, true, "21.5°C] [] [");
}

void TestQTempIo::labels()
{
    QFETCH(Mode, mode);
    QFETCH(Regul, regul);
    QFETCH(bool, profiles);
    QFETCH(QString, label);

    QTempIo io(nullptr, 0);
    io.setAbscenceHeatSetPoint(16.0f);
    io.setAbscenceCoolSetPoint(28.0f);
    io.setFrostSetPoint(7.5f);
    if (profiles) {
        assignWholeWeek(io, true, mondayProfile());
        assignWholeWeek(io, false, mondayProfile());
    }
    QCOMPARE(io.getLabelStatus(), QStringLiteral("-.-°C"));
    // In Auto with cooling the label shows the pushed 24.0, a temperature that no range of the
    // assigned profile has. The label therefore reads the status, and the test needs no fixed
    // clock.
    io.updateStatus(fullUpdate(21.5, 20, 24, 0, 0, mode, regul));
    QCOMPARE(io.getLabelStatus(), label);
}

void TestQTempIo::statusTempString()
{
    QTempIo io(nullptr, 0);
    // Text for a sensor that has had no temperature; without it the initial 0.0 would look like a
    // reading.
    QCOMPARE(io.getStatusTempString(), QStringLiteral("-.-°C"));
    io.setTempStatus(19.0f);
    QCOMPARE(io.getStatusTempString(), QStringLiteral("19.0°C"));
    io.setTempStatus(-3.5f);
    QCOMPARE(io.getStatusTempString(), QStringLiteral("-3.5°C"));
}

void TestQTempIo::conditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("data");
    // 1 means the condition holds, 0 that it does not, and 2 is the answer to a kind the sensor
    // does not handle.
    QTest::addColumn<int>("result");

    // The sensor reads 21.0 degrees, heats to 20.0, in Auto (2) and Heating (1).
    QTest::newRow("7 above 20.5") << 7 << condition(20, 5) << 1;
    QTest::newRow("7 not above itself") << 7 << condition(21, 0) << 0;
    // 0x85 is 0x80 for the sign and 5 degrees, so the limit is -5.0 and 21.0 is above it.
    QTest::newRow("7 above -5.0") << 7 << condition(0x85, 0) << 1;
    QTest::newRow("8 below 22.0") << 8 << condition(22, 0) << 1;
    QTest::newRow("8 not below 20.0") << 8 << condition(20, 0) << 0;
    QTest::newRow("18 equal") << 18 << condition(21, 0) << 1;
    QTest::newRow("18 0.2 away") << 18 << condition(21, 2) << 0;
    QTest::newRow("26 inside") << 26 << condition(20, 0, 0, 22, 0) << 1;
    // The bounds belong to a temperature range: 21.0 lies between 21.0 and 21.0.
    QTest::newRow("26 bounds included") << 26 << condition(21, 0, 0, 21, 0) << 1;
    QTest::newRow("26 outside") << 26 << condition(21, 5, 0, 22, 0) << 0;
    QTest::newRow("19 set point above 19.5") << 19 << condition(19, 5) << 1;
    QTest::newRow("19 not above itself") << 19 << condition(20, 0) << 0;
    QTest::newRow("20 set point below 20.5") << 20 << condition(20, 5) << 1;
    QTest::newRow("21 set point equal") << 21 << condition(20, 0) << 1;
    QTest::newRow("21 set point 0.5 away") << 21 << condition(20, 5) << 0;
    QTest::newRow("25 set point inside") << 25 << condition(19, 0, 0, 21, 0) << 1;
    // For a set-point range the bounds do not belong to it: 20.0 is not between 20.0 and 21.0.
    // This differs from the temperature range above.
    QTest::newRow("25 bounds excluded") << 25 << condition(20, 0, 0, 21, 0) << 0;
    // For kinds 44 to 47 byte 1 is a mode number and not degrees: 2 is Auto here, while for the
    // regulation kinds 2 is Cooling.
    QTest::newRow("44 mode is auto") << 44 << condition(2, 0) << 1;
    QTest::newRow("44 mode is comfort") << 44 << condition(5, 0) << 0;
    QTest::newRow("45 mode is not comfort") << 45 << condition(5, 0) << 1;
    QTest::newRow("45 mode is not auto") << 45 << condition(2, 0) << 0;
    QTest::newRow("46 regulation is heating") << 46 << condition(1, 0) << 1;
    QTest::newRow("46 regulation is cooling") << 46 << condition(2, 0) << 0;
    QTest::newRow("47 regulation is not cooling") << 47 << condition(2, 0) << 1;
    QTest::newRow("47 regulation is not heating") << 47 << condition(1, 0) << 0;
    // Byte 4 ties the condition to one temperature mode. The sensor is in Auto (2), so the
    // comparison with 20.5 goes ahead; filter 5 in the next row makes it fail although 21.0 is
    // above the limit.
    QTest::newRow("mode filter of the current mode") << 7 << condition(20, 5, 2) << 1;
    QTest::newRow("mode filter of another mode") << 7 << condition(20, 5, 5) << 0;
    // The filter is checked before the kind. Kind 1 alone gives 2, as in the next row, but the
    // filter for another mode already answers 0.
    QTest::newRow("mode filter before an unknown kind") << 1 << condition(20, 5, 6) << 0;
    QTest::newRow("other kind") << 1 << condition(20, 5) << 2;
}

void TestQTempIo::conditions()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, data);
    QFETCH(int, result);

    QTempIo io(nullptr, 0);
    // A temperature has to be there before any condition is evaluated, even one that only looks at
    // set points or modes.
    io.setTempStatus(21.0f);
    io.setCurrentHeatSetPoint(20.0f);
    // Set-point conditions look at the heating set point only.
    io.setCurrentCoolSetPoint(30.0f);
    QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(kind), data)), result);
}

// Each of these cases answers "not applicable" and not "false", so a condition that cannot be
// evaluated is kept apart from one that fails.
void TestQTempIo::conditionBeforeStatusOrMalformed()
{
    QTempIo io(nullptr, 0);
    QTest::ignoreMessage(QtDebugMsg, "Temperature was not yet updated");
    QCOMPARE(io.isStatusMatches(MyCondition::CondActTempHigher, condition(20, 0)), MyCondition::CondNotApplicable);

    io.setTempStatus(21.0f);
    QCOMPARE(io.isStatusMatches(MyCondition::CondActTempHigher, QVariant(20)), MyCondition::CondNotApplicable);
    // Six bytes end just before byte 6, which holds the tenths of the second temperature, so the
    // data is refused as too short.
    QCOMPARE(io.isStatusMatches(MyCondition::CondActTempHigher, QByteArray(6, '\0')),
             MyCondition::CondNotApplicable);
    QCOMPARE(io.isStatusMatches(MyCondition::CondActTempHigher, QByteArray()), MyCondition::CondNotApplicable);
}

// Rows for the Monday plan, 20 degrees from 06:00 and 16 from 22:00, with the time up to which
// each set point holds.
void TestQTempIo::autoSetPointOfTheDay_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<double>("setPoint");
    QTest::addColumn<QTime>("validTo");
    // Nothing begins before 05:00, so the first range of the day also covers the hours ahead of
    // it; the last range of the previous day is not carried over.
    QTest::newRow("before the first range") << QTime(5, 0) << 20.0 << QTime(22, 0);
    QTest::newRow("at the first range") << QTime(6, 0) << 20.0 << QTime(22, 0);
    QTest::newRow("end of the first range") << QTime(21, 59, 59) << 20.0 << QTime(22, 0);
    // A range includes its begin time, so 16 degrees apply from 22:00 sharp. The last range ends
    // at 23:59:59, because the next day has a profile of its own.
    QTest::newRow("at the last range") << QTime(22, 0) << 16.0 << QTime(23, 59, 59);
    QTest::newRow("late evening") << QTime(23, 0) << 16.0 << QTime(23, 59, 59);
}

void TestQTempIo::autoSetPointOfTheDay()
{
    QFETCH(QTime, now);
    QFETCH(double, setPoint);
    QFETCH(QTime, validTo);
    fixClock(Monday, now);
    QTempIo io(nullptr, 0);
    io.assignHeatingProfile(MyZvEnum::WeekMonday, mondayProfile());
    // Tuesday's 30 degrees would show up if the sensor took the wrong day.
    io.assignHeatingProfile(MyZvEnum::WeekTuesday, makeProfile({{QTime(0, 0), 30.0}}));
    io.assignCoolingProfile(MyZvEnum::WeekMonday, makeProfile({{QTime(6, 0), 26.0}, {QTime(12, 0), 25.0}}));

    // The sensor is in Auto from the start, so the second argument has to force the computation.
    // The third one says whether the present set point is to be kept.
    io.setCurrentModeTemp(MyZvEnum::ModeAuto, true, false);
    QCOMPARE(io.getCurrentHeatPlage().getTemperature(), setPoint);
    QCOMPARE(io.getCurrentHeatPlage().getTimeBegin(), validTo);
    QCOMPARE(io.getCurrentHeatProfileSetPoint(), float(setPoint));
    // Cooling changes at 12:00 and heating at 22:00, so the two ranges are worked out
    // independently. 05:00 again falls under the first range, 26 degrees.
    QCOMPARE(io.getCurrentCoolSetPoint(), now < QTime(12, 0) ? 26.0f : 25.0f);
    // The status keeps the set points the master last sent.
    QCOMPARE(io.getStatus().getCurrentHeatSp(), 0.0f);
    // The computed set point leaves no mark in the status, not even the presence bit.
    QVERIFY(!io.getStatus().getUsedData().testFlag(Flag::UpdateTempHeatSp));

    // keep: the set point stays, only its valid-to time follows the profile.
    io.setCurrentHeatSetPoint(18.5f);
    io.setCurrentModeTemp(MyZvEnum::ModeAuto, true, true);
    QCOMPARE(io.getCurrentHeatSetPoint(), 18.5f);
    QCOMPARE(io.getCurrentHeatPlage().getTimeBegin(), validTo);
}

// A profile with a single range has no moment at which the next one begins, so the range gets an
// invalid end time. Such a range is not found expired even at 23:59:59, where the last of several
// ranges would end.
void TestQTempIo::onePlageProfileNeverExpires()
{
    fixClock(Monday, QTime(8, 0));
    QTempIo io(nullptr, 0);
    const ProfileQTempIo single = makeProfile({{QTime(7, 0), 19.0}});
    io.assignHeatingProfile(MyZvEnum::WeekMonday, single);
    // The first verification of a day works out the set point and reports it.
    QVERIFY(io.verifyNewSetPoint());
    QCOMPARE(io.getCurrentHeatSetPoint(), 19.0f);
    QVERIFY(!io.getCurrentHeatPlage().getTimeBegin().isValid());

    fixClock(Monday, QTime(23, 59, 59));
    QVERIFY(!io.profileNeedspdated(single, io.getCurrentHeatPlage(), false));
    QVERIFY(!io.verifyNewSetPoint());
}

// Walks one sensor through the temperature modes in turn, so each check also shows what the
// previous mode left behind.
void TestQTempIo::modeChanges()
{
    fixClock(Monday, QTime(7, 0));
    QTempIo io(nullptr, 0);
    io.setAbscenceHeatSetPoint(16.0f);
    io.setAbscenceCoolSetPoint(28.0f);
    io.setFrostSetPoint(7.0f);
    io.assignHeatingProfile(MyZvEnum::WeekMonday, mondayProfile());
    io.assignHeatingProfile(MyZvEnum::WeekComfort, makeProfile({{QTime(0, 0), 22.0}, {QTime(9, 0), 21.0}}));
    // Set to tell whether a mode touches cooling; there is no cooling profile that could overwrite
    // it.
    io.setCurrentCoolSetPoint(25.0f);

    // Same mode without force: nothing recomputed, the mode is still stored.
    io.setCurrentModeTemp(MyZvEnum::ModeAuto, false, false);
    // The profile would give 20 at 07:00, so the 0.0 shows that nothing was worked out.
    QCOMPARE(io.getCurrentHeatSetPoint(), 0.0f);
    QCOMPARE(io.getCurrentModeTemp(), MyZvEnum::ModeAuto);

    // A real change of mode needs no force. Comfort reads its own profile entry and not Monday's:
    // at 07:00 that is 22 degrees, valid until 09:00.
    io.setCurrentModeTemp(MyZvEnum::ModeComfort, false, false);
    QCOMPARE(io.getCurrentHeatSetPoint(), 22.0f);
    QCOMPARE(io.getCurrentHeatPlage().getTimeBegin(), QTime(9, 0));
    QCOMPARE(io.getLastActiveModeTemp(), MyZvEnum::ModeComfort);

    // Frost has one fixed set point and applies it to heating only. It goes into the status too,
    // and having no end time it is not replaced by a profile range.
    io.setCurrentModeTemp(MyZvEnum::ModeFrost, false, false);
    QCOMPARE(io.getCurrentHeatSetPoint(), 7.0f);
    QCOMPARE(io.getStatus().getCurrentHeatSp(), 7.0f);
    QVERIFY(!io.getCurrentHeatPlage().getTimeBegin().isValid());
    QCOMPARE(io.getCurrentCoolSetPoint(), 25.0f);
    QCOMPARE(io.getLastActiveModeTemp(), MyZvEnum::ModeFrost);

    // Absence sets heating and cooling, in force and in the status, both without an end time. The
    // last active mode stays Frost.
    io.setCurrentModeTemp(MyZvEnum::ModeAbsence, false, false);
    QCOMPARE(io.getCurrentHeatSetPoint(), 16.0f);
    QCOMPARE(io.getCurrentCoolSetPoint(), 28.0f);
    QCOMPARE(io.getStatus().getCurrentCoolSp(), 28.0f);
    QVERIFY(!io.getCurrentCoolPlage().getTimeBegin().isValid());
    QCOMPARE(io.getLastActiveModeTemp(), MyZvEnum::ModeFrost);

    // An unknown mode is stored without recomputing.
    io.setCurrentModeTemp(Mode(3), false, false);
    // 3 is not a known temperature mode; it is stored as it came while the 16 degrees of the
    // absence mode remain in force.
    QCOMPARE(int(io.getCurrentModeTemp()), 3);
    QCOMPARE(io.getCurrentHeatSetPoint(), 16.0f);

    io.setCurrentModeRegul(MyZvEnum::ModeCool);
    // Off is stored as the current mode, but Cooling is remembered as the last active one, so
    // regulation can be switched back on. The unknown mode below is treated the same way.
    io.setCurrentModeRegul(MyZvEnum::ModeOff);
    QCOMPARE(io.getCurrentModeRegul(), MyZvEnum::ModeOff);
    QCOMPARE(io.getLastActiveModeRegul(), MyZvEnum::ModeCool);
    io.setCurrentModeRegul(MyZvEnum::ModeRegulUnkown);
    QCOMPARE(io.getLastActiveModeRegul(), MyZvEnum::ModeCool);
}

// A profile without ranges cannot give a set point. The sensor then keeps the one it has and logs
// the problem, instead of falling to 0.
void TestQTempIo::emptyProfileKeepsRangeAndWarns()
{
    fixClock(Monday, QTime(7, 0));
    QTempIo io(nullptr, 0);
    const ProfileQTempIo empty = makeProfile({}, QStringLiteral("Empty"));
    io.assignHeatingProfile(MyZvEnum::WeekMonday, empty);
    io.assignCoolingProfile(MyZvEnum::WeekComfort, empty);
    io.setCurrentHeatSetPoint(19.0f);
    io.setCurrentCoolSetPoint(26.0f);

    // One attempt logs two messages: the profile names itself, then the sensor names the day and
    // the list. Day 0 is Monday.
    QTest::ignoreMessage(QtDebugMsg, "ERROR: No Plage for this profil \"Empty\"");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Unable to getSetPointAndTimeValidTo for day 0 in m_heatingListProfile @ "
                                            "QTime\\(\"07:00:00.000\"\\)$"));
    io.setCurrentModeTemp(MyZvEnum::ModeAuto, true, false);
    QCOMPARE(io.getCurrentHeatSetPoint(), 19.0f);

    // The sensor is in Heating, yet the empty cooling profile is noticed: a change of mode works
    // out both sides, whatever the regulation mode.
    QTest::ignoreMessage(QtDebugMsg, "ERROR: No Plage for this profil \"Empty\"");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Unable to getSetPointAndTimeValidTo for comfort in "
                                            "m_coolingComfortProfile @ QTime"));
    io.setCurrentModeTemp(MyZvEnum::ModeComfort, false, false);
    QCOMPARE(io.getCurrentCoolSetPoint(), 26.0f);
}

// The setting decides what happens to the evening's 16 degrees when a new day begins: replaced by
// Tuesday's 19 and reported, or kept and not reported.
void TestQTempIo::verifyAcrossMidnight_data()
{
    QTest::addColumn<bool>("returnToProfile");
    QTest::addColumn<double>("afterMidnight");
    QTest::addColumn<bool>("reported");
    QTest::newRow("returns to the profile") << true << 19.0 << true;
    QTest::newRow("keeps the evening set point") << false << 16.0 << false;
}

// Follows one sensor from Monday morning to Tuesday evening. The steps build on each other,
// because the end of the current range and the day of the last verification are carried along.
void TestQTempIo::verifyAcrossMidnight()
{
    QFETCH(bool, returnToProfile);
    QFETCH(double, afterMidnight);
    QFETCH(bool, reported);

    QTempIo io(nullptr, 0);
    io.assignHeatingProfile(MyZvEnum::WeekMonday, mondayProfile());
    io.assignHeatingProfile(MyZvEnum::WeekTuesday,
                            makeProfile({{QTime(6, 0), 19.0}, {QTime(21, 0), 17.0}}, QStringLiteral("Tuesday")));

    fixClock(Monday, QTime(7, 0));
    QVERIFY(io.verifyNewSetPoint()); // nothing verified yet today
    QCOMPARE(io.getCurrentHeatSetPoint(), 20.0f);
    // Same time, same profile: nothing is due, so a repeated check does not report again.
    QVERIFY(!io.verifyNewSetPoint());

    // 22:30 is past the stored end of 22:00, so the last range takes over with 16 degrees until
    // 23:59:59.
    fixClock(Monday, QTime(22, 30));
    QTest::ignoreMessage(QtDebugMsg, "new plage detected");
    QVERIFY(io.verifyNewSetPoint());
    QCOMPARE(io.getCurrentHeatSetPoint(), 16.0f);
    QCOMPARE(io.getCurrentHeatPlage().getTimeBegin(), QTime(23, 59, 59));

    // The first range of the day also covers the hours before it begins.
    io.getParamSensor()->setReturnToProfileAtMidnight(returnToProfile);
    fixClock(Tuesday, QTime(0, 30));
    QCOMPARE(io.verifyNewSetPoint(), reported);
    QCOMPARE(io.getCurrentHeatSetPoint(), float(afterMidnight));
    // The end follows Tuesday's plan in both rows: at 00:30 its first range, valid until 21:00, is
    // in force. A kept set point therefore lasts only until then.
    QCOMPARE(io.getCurrentHeatPlage().getTimeBegin(), QTime(21, 0));
    QVERIFY(!io.verifyNewSetPoint());

    // At the next range the profile takes over either way.
    fixClock(Tuesday, QTime(21, 30));
    QTest::ignoreMessage(QtDebugMsg, "new plage detected");
    // 21:30 is past 21:00, so 17 degrees apply in both rows. Keeping the set point holds for the
    // change of day and not for a new range.
    QVERIFY(io.verifyNewSetPoint());
    QCOMPARE(io.getCurrentHeatSetPoint(), 17.0f);
    QCOMPARE(io.getCurrentHeatPlage().getTimeBegin(), QTime(23, 59, 59));
}

// Without the return to the profile, the first check after a start leaves a manual set point
// alone. It returns false, because the end time moved but the set point did not.
void TestQTempIo::firstVerificationWithoutReturnKeepsSetPoint()
{
    fixClock(Monday, QTime(7, 0));
    QTempIo io(nullptr, 0);
    io.getParamSensor()->setReturnToProfileAtMidnight(false);
    io.assignHeatingProfile(MyZvEnum::WeekMonday, mondayProfile());
    io.setCurrentHeatSetPoint(18.0f);
    // A new day (the first check is one): the set point stays, its end follows the profile.
    QVERIFY(!io.verifyNewSetPoint());
    QCOMPARE(io.getCurrentHeatSetPoint(), 18.0f);
    QCOMPARE(io.getCurrentHeatPlage().getTimeBegin(), QTime(22, 0));
    QVERIFY(!io.verifyNewSetPoint());
    QCOMPARE(io.getCurrentHeatSetPoint(), 18.0f);
}

// An edited profile has to take effect while its old range still runs, without waiting for the
// next one at 22:00. The sensor notices it by the profile's update stamp.
void TestQTempIo::verifyDetectsEditedProfile()
{
    fixClock(Monday, QTime(7, 0));
    QTempIo io(nullptr, 0);
    // The test keeps its own pointer to the profile it assigns, so changes made through it reach
    // the sensor.
    const ProfileQTempIo profile = mondayProfile();
    io.assignHeatingProfile(MyZvEnum::WeekMonday, profile);
    io.assignCoolingProfile(MyZvEnum::WeekMonday, makeProfile({{QTime(0, 0), 26.0}}));
    QVERIFY(io.verifyNewSetPoint());
    QVERIFY(!io.profileNeedspdated(profile, io.getCurrentHeatPlage(), false));

    MyTempPlageItem plage;
    plage.setTimeBegin(QTime(6, 0));
    plage.setTemperature(21.0);
    // The profile already has a range from 06:00; the new one takes its place, as the 21 degrees
    // found below show.
    profile->addPlage(plage);
    // The stamp is what gives the edit away. It lies a minute before the fixed clock of 07:00, so
    // it need not be later than the last verification.
    profile->setLastProfileUpdateTime(QDateTime(Monday, QTime(6, 59)));
    QVERIFY(io.profileNeedspdated(profile, io.getCurrentHeatPlage(), false));
    // Without a heating or cooling regulation no stamp is looked at.
    io.setCurrentModeRegul(MyZvEnum::ModeOff);
    QVERIFY(!io.profileNeedspdated(profile, io.getCurrentHeatPlage(), false));
    io.setCurrentModeRegul(MyZvEnum::ModeMix);
    QVERIFY(io.profileNeedspdated(profile, io.getCurrentHeatPlage(), false));
    io.setCurrentModeRegul(MyZvEnum::ModeHeat);
    // Applies the edit and takes note of the stamp; the second call therefore finds nothing left
    // to do.
    QVERIFY(io.verifyNewSetPoint());
    QCOMPARE(io.getCurrentHeatSetPoint(), 21.0f);
    QVERIFY(!io.verifyNewSetPoint());

    // No profile: no recomputation; a sensor with links says so.
    QVERIFY(!io.profileNeedspdated(ProfileQTempIo(), io.getCurrentHeatPlage(), false));
    int deletions = 0;
    io.setIoName(QStringLiteral("Living"));
    // The link is what makes the warning appear: a sensor without links stays silent about a
    // missing profile, as the call before it did.
    io.addLink(new CountedLink(&deletions));
    QTest::ignoreMessage(QtWarningMsg, "profile not found for \"Living\"");
    QVERIFY(!io.profileNeedspdated(ProfileQTempIo(), io.getCurrentHeatPlage(), false));
}

// A verification can only report something if the temperature mode uses profiles, regulation is
// on, and the side being regulated has a profile. Each step takes away one of these.
void TestQTempIo::verifyOnlyInProfileModes()
{
    fixClock(Monday, QTime(7, 0));
    QTempIo io(nullptr, 0);
    assignWholeWeek(io, true, mondayProfile());
    io.setCurrentModeTemp(MyZvEnum::ModeFrost, false, false);
    // Frost has a fixed set point, so the assigned week is not looked at.
    QVERIFY(!io.verifyNewSetPoint());
    io.setCurrentModeTemp(MyZvEnum::ModeComfort, false, false);
    io.setCurrentModeRegul(MyZvEnum::ModeOff);
    QVERIFY(!io.verifyNewSetPoint());
    io.setCurrentModeRegul(MyZvEnum::ModeCool); // no cooling profile
    QVERIFY(!io.verifyNewSetPoint());
    // Mixed regulation covers both sides, and the heating profile is enough for a result although
    // cooling has none.
    io.setCurrentModeRegul(MyZvEnum::ModeMix);
    QVERIFY(io.verifyNewSetPoint());
}

// The set point the configuration asks for in each mode, for a Monday at 07:00. Absence and frost
// use fixed values, Auto and comfort the profiles.
void TestQTempIo::profileSetPointInForce_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<float>("heating");
    QTest::addColumn<float>("cooling");
    QTest::newRow("absence") << MyZvEnum::ModeAbsence << 16.0f << 28.0f;
    // Monday has no cooling profile, so the cooling side gives 0.0.
    QTest::newRow("auto") << MyZvEnum::ModeAuto << 20.0f << 0.0f;
    QTest::newRow("comfort") << MyZvEnum::ModeComfort << 22.0f << 24.0f;
    // Here frost gives the same value for both sides, although entering the mode changes the
    // heating set point only.
    QTest::newRow("frost") << MyZvEnum::ModeFrost << 7.0f << 7.0f;
    QTest::newRow("unknown") << MyZvEnum::ModeTempUnknown << 0.0f << 0.0f;
}

void TestQTempIo::profileSetPointInForce()
{
    QFETCH(Mode, mode);
    QFETCH(float, heating);
    QFETCH(float, cooling);
    fixClock(Monday, QTime(7, 0));
    QTempIo io(nullptr, 0);
    io.setAbscenceHeatSetPoint(16.0f);
    io.setAbscenceCoolSetPoint(28.0f);
    io.setFrostSetPoint(7.0f);
    io.assignHeatingProfile(MyZvEnum::WeekMonday, mondayProfile());
    io.assignHeatingProfile(MyZvEnum::WeekComfort, makeProfile({{QTime(0, 0), 22.0}}));
    io.assignCoolingProfile(MyZvEnum::WeekComfort, makeProfile({{QTime(0, 0), 24.0}}));
    // The pushed current and profile set points are all 0, so the values found below cannot come
    // from the status; they are derived from the configuration.
    io.updateStatus(fullUpdate(20, 0, 0, 0, 0, mode, MyZvEnum::ModeHeat));
    QCOMPARE(io.getCurrentHeatProfileSetPoint(), heating);
    QCOMPARE(io.getCurrentCoolProfileSetPoint(), cooling);
}

// Heating and cooling keep separate sets of entries. A side counts as complete when each entry
// exists, whatever it holds.
void TestQTempIo::profileAssignment()
{
    QTempIo io(nullptr, 0);
    const ProfileQTempIo shared = mondayProfile();
    const ProfileQTempIo other = makeProfile({{QTime(0, 0), 18.0}});
    // Stops before the comfort entry, so the days are there but the set is not complete.
    for (int entry = MyZvEnum::WeekMonday; entry < MyZvEnum::WeekComfort; ++entry)
        io.assignHeatingProfile(MyZvEnum::OneWeekOfProfile(entry), shared);
    QVERIFY(!io.hasAllHeatingProfiles());
    QVERIFY(!io.canHeat());
    // An entry holding an empty pointer counts as present.
    io.assignHeatingProfile(MyZvEnum::WeekComfort, ProfileQTempIo());
    QVERIFY(io.hasAllHeatingProfiles());
    QVERIFY(io.canHeat());
    QVERIFY(!io.canCool());

    bool found = false;
    // The returned pointer is empty both for an entry with an empty profile and for a missing
    // entry. Only the found flag tells them apart, so a caller has to look at it.
    QVERIFY(!io.getHeatingProfile(MyZvEnum::WeekComfort, found));
    QVERIFY(found);
    QCOMPARE(io.getHeatingProfile(MyZvEnum::WeekFriday, found).data(), shared.data());
    QVERIFY(found);
    QVERIFY(!io.getCoolingProfile(MyZvEnum::WeekFriday, found));
    QVERIFY(!found);

    // Removes the entry itself, which is not the same as assigning an empty pointer: the set is
    // incomplete again.
    io.unsetHeatingProfile(MyZvEnum::WeekComfort);
    QVERIFY(!io.canHeat());
    io.assignHeatingProfile(MyZvEnum::WeekComfort, other);
    QVERIFY(io.canHeat());

    io.assignCoolingProfile(MyZvEnum::WeekMonday, other);
    QVERIFY(io.isProfileUsed(shared));
    QVERIFY(io.isProfileUsed(other));
    // Use is decided by the object and not by its content, so an equal profile made separately
    // does not count.
    QVERIFY(!io.isProfileUsed(makeProfile({{QTime(0, 0), 18.0}})));
    QVERIFY(!io.isProfileUsed(ProfileQTempIo()));

    // Deleting a profile takes every entry that holds it.
    io.unsetHeatingProfile(shared);
    QVERIFY(!io.canHeat());
    QVERIFY(!io.isProfileUsed(shared));
    io.getHeatingProfile(MyZvEnum::WeekComfort, found);
    // The comfort entry holds the other profile and so survives the removal of the shared one.
    QVERIFY(found);
    io.unsetCoolingProfile(other);
    QVERIFY(!io.getCoolingProfile(MyZvEnum::WeekMonday, found));
    QVERIFY(!found);
    // Removing it from cooling leaves the heating side alone, where the comfort entry still uses
    // it.
    QVERIFY(io.isProfileUsed(other));
    // An empty pointer removes nothing.
    io.unsetHeatingProfile(ProfileQTempIo());
    io.getHeatingProfile(MyZvEnum::WeekComfort, found);
    QVERIFY(found);

    assignWholeWeek(io, false, other);
    QVERIFY(io.canCool());
    // One missing day is enough to make cooling impossible.
    io.unsetCoolingProfile(MyZvEnum::WeekSunday);
    QVERIFY(!io.canCool());
}

// Ids are kept per entry and per side, and -1 means none. The setters and getters with the zv2
// prefix work on the same values as the plain getters. Setting 9 after 4 replaces the id.
void TestQTempIo::profileIds()
{
    QTempIo io(nullptr, 0);
    QCOMPARE(io.zv2_getHeatingProfileId(MyZvEnum::WeekMonday), -1);
    QCOMPARE(io.getCoolingProfileId(MyZvEnum::WeekComfort), -1);
    io.zv2_setHeatingProfileId(4, MyZvEnum::WeekMonday);
    io.zv2_setHeatingProfileId(9, MyZvEnum::WeekMonday);
    io.zv2_setCoolingProfileId(5, MyZvEnum::WeekComfort);
    QCOMPARE(io.zv2_getHeatingProfileId(MyZvEnum::WeekMonday), 9);
    QCOMPARE(io.getHeatingProfileId(MyZvEnum::WeekMonday), 9);
    QCOMPARE(io.zv2_getCoolingProfileId(MyZvEnum::WeekComfort), 5);
    QCOMPARE(io.getCoolingProfileId(MyZvEnum::WeekComfort), 5);
    QCOMPARE(io.zv2_getCoolingProfileId(MyZvEnum::WeekMonday), -1);
}

// Demand means that the present temperature calls for heating or cooling. Whether profiles are
// needed for it depends on the mode: Auto and comfort need them, absence and frost do not.
void TestQTempIo::onDemand_data()
{
    QTest::addColumn<bool>("received");
    QTest::addColumn<Regul>("regul");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("week");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<bool>("demand");

    // Heating set point 21, cooling 24; absence 18 and 27; frost 8.
    QTest::newRow("auto hvac before any status")
        << false << MyZvEnum::ModeAutoHvac << MyZvEnum::ModeAuto << false << 0.0 << true;
    // Dry and fan, like automatic HVAC, are on demand without any temperature, since no set point
    // is compared.
    QTest::newRow("dry") << false << MyZvEnum::ModeDry << MyZvEnum::ModeAuto << false << 0.0 << true;
    QTest::newRow("fan") << false << MyZvEnum::ModeFan << MyZvEnum::ModeAuto << false << 0.0 << true;
    QTest::newRow("heating before any status")
        << false << MyZvEnum::ModeHeat << MyZvEnum::ModeAuto << true << 0.0 << false;
    QTest::newRow("off") << true << MyZvEnum::ModeOff << MyZvEnum::ModeAuto << true << 15.0 << false;
    QTest::newRow("auto heat, cold") << true << MyZvEnum::ModeHeat << MyZvEnum::ModeAuto << true << 20.0 << true;
    // Exactly at the set point there is no demand.
    QTest::newRow("auto heat, warm") << true << MyZvEnum::ModeHeat << MyZvEnum::ModeAuto << true << 21.0 << false;
    // Cold enough, but Auto without a complete week gives no demand. The label reads "no profile"
    // in the same case.
    QTest::newRow("auto heat, no week") << true << MyZvEnum::ModeHeat << MyZvEnum::ModeAuto << false << 20.0 << false;
    QTest::newRow("auto cool, hot") << true << MyZvEnum::ModeCool << MyZvEnum::ModeAuto << true << 25.0 << true;
    QTest::newRow("auto mix, hot") << true << MyZvEnum::ModeMix << MyZvEnum::ModeAuto << true << 25.0 << true;
    // Between 21 and 24 neither side has anything to do; the row above shows 25 calling for
    // cooling.
    QTest::newRow("auto mix, between") << true << MyZvEnum::ModeMix << MyZvEnum::ModeAuto << true << 22.0 << false;
    QTest::newRow("comfort heat, cold") << true << MyZvEnum::ModeHeat << MyZvEnum::ModeComfort << true << 20.0 << true;
    QTest::newRow("comfort heat, no comfort")
        << true << MyZvEnum::ModeHeat << MyZvEnum::ModeComfort << false << 20.0 << false;
    // Compared with the fixed absence set point: 17 is below 18. The pushed 21 would give demand
    // as well, but the week is missing and not needed.
    QTest::newRow("absence heat, cold") << true << MyZvEnum::ModeHeat << MyZvEnum::ModeAbsence << false << 17.0 << true;
    QTest::newRow("absence cool, hot") << true << MyZvEnum::ModeCool << MyZvEnum::ModeAbsence << false << 28.0 << true;
    QTest::newRow("absence cool, mild")
        << true << MyZvEnum::ModeCool << MyZvEnum::ModeAbsence << false << 26.0 << false;
    QTest::newRow("frost heat, freezing") << true << MyZvEnum::ModeHeat << MyZvEnum::ModeFrost << false << 5.0 << true;
    // Frost protection only heats, so 5 degrees with cooling give no demand.
    QTest::newRow("frost cool, freezing") << true << MyZvEnum::ModeCool << MyZvEnum::ModeFrost << false << 5.0 << false;
    QTest::newRow("unknown mode") << true << MyZvEnum::ModeHeat << MyZvEnum::ModeTempUnknown << true << 5.0 << false;
}

void TestQTempIo::onDemand()
{
    QFETCH(bool, received);
    QFETCH(Regul, regul);
    QFETCH(Mode, mode);
    QFETCH(bool, week);
    QFETCH(double, temperature);
    QFETCH(bool, demand);

    QTempIo io(nullptr, 0);
    io.setAbscenceHeatSetPoint(18.0f);
    io.setAbscenceCoolSetPoint(27.0f);
    io.setFrostSetPoint(8.0f);
    if (week) {
        assignWholeWeek(io, true, mondayProfile());
        assignWholeWeek(io, false, mondayProfile());
    }
    if (received) {
        io.updateStatus(fullUpdate(temperature, 21, 24, 0, 0, mode, regul));
    } else {
        // No temperature is pushed here, so the stored one is 0.0, far below the 21 set next. The
        // heating row still expects no demand, because a reading that was never received must not
        // start heating.
        io.setCurrentModeRegul(regul);
        io.setCurrentHeatSetPoint(21.0f);
    }
    QCOMPARE(io.isOnDemand(), demand);
}

// Stepping returns the next set point, kept within the limits of the side being changed: 10 to 30
// for heating, 20 to 40 for cooling.
void TestQTempIo::setPointSteps_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("increment");
    QTest::addColumn<int>("operation"); // 0 heat up, 1 heat down, 2 cool up, 3 cool down
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("heat up") << MyZvEnum::ModeAuto << 20.0f << 0.5f << 0 << 20.5f << QString();
    // 29.8 + 0.5 = 30.3 goes past the maximum, so 30.0 is returned; the message names the value
    // before it was limited.
    QTest::newRow("heat up to the maximum") << MyZvEnum::ModeAuto << 29.8f << 0.5f << 0 << 30.0f
                                            << "temperature reached max value 30.3";
    QTest::newRow("heat down") << MyZvEnum::ModeComfort << 20.0f << 0.5f << 1 << 19.5f << QString();
    QTest::newRow("heat down to the minimum") << MyZvEnum::ModeAuto << 10.2f << 0.5f << 1 << 10.0f
                                              << "temperature reached min value 9.7";
    QTest::newRow("cool up to the maximum") << MyZvEnum::ModeAuto << 39.75f << 0.5f << 2 << 40.0f
                                            << "temperature reached max value 40.25";
    QTest::newRow("cool down to the minimum") << MyZvEnum::ModeAuto << 20.25f << 0.5f << 3 << 20.0f
                                              << "temperature reached min value 19.75";
    // A zero increment returns the set point as it is and leaves a message.
    QTest::newRow("increment 0") << MyZvEnum::ModeAuto << 20.0f << 0.0f << 0 << 20.0f << "increment is at 0";
    // Absence has a fixed set point, so a step does not start from 20.0 but returns the configured
    // value, 16.0 for heating and 28.0 for cooling. Frost returns 7.0 for both sides.
    QTest::newRow("absence heating") << MyZvEnum::ModeAbsence << 20.0f << 0.5f << 0 << 16.0f
                                     << "no set point incrementation in absence mode";
    QTest::newRow("absence cooling") << MyZvEnum::ModeAbsence << 20.0f << 0.5f << 3 << 28.0f
                                     << "no set point decrementation in absence mode";
    QTest::newRow("frost cooling") << MyZvEnum::ModeFrost << 20.0f << 0.5f << 2 << 7.0f
                                   << "no set point incrementation in frost mode";
    QTest::newRow("frost heating") << MyZvEnum::ModeFrost << 20.0f << 0.5f << 1 << 7.0f
                                   << "no set point decrementation in frost mode";
    // In an unknown mode the result is 0.0, with no message to tell it from a real set point.
    QTest::newRow("unknown mode") << MyZvEnum::ModeTempUnknown << 20.0f << 0.5f << 0 << 0.0f << QString();
}

void TestQTempIo::setPointSteps()
{
    QFETCH(Mode, mode);
    QFETCH(float, current);
    QFETCH(float, increment);
    QFETCH(int, operation);
    QFETCH(float, expected);
    QFETCH(QString, log);

    QTempIo io(nullptr, 0);
    io.setAbscenceHeatSetPoint(16.0f);
    io.setAbscenceCoolSetPoint(28.0f);
    io.setFrostSetPoint(7.0f);
    io.setSetPointIncrement(increment);
    // Both sides get the same current value, so one column serves all four operations. In absence
    // and frost these pushed values stay in force, which the last check relies on.
    io.updateStatus(fullUpdate(20, current, current, 0, 0, mode, MyZvEnum::ModeHeat));
    // Only rows with a text expect a message; announcing an empty one would fail the test, because
    // it would not arrive.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    float value = 0.0f;
    switch (operation) {
    case 0: value = io.getIncHeatSetPoint(); break;
    case 1: value = io.getDecHeatSetPoint(); break;
    case 2: value = io.getIncCoolSetPoint(); break;
    default: value = io.getDecCoolSetPoint(); break;
    }
    QCOMPARE(value, expected);
    // Nothing is stored.
    QCOMPARE(io.getCurrentHeatSetPoint(), current);
}

// Temperature modes run in the order absence, Auto, comfort, frost; regulation modes off, heating,
// cooling, mixed. Both wrap around, and modes whose mask bit is set are skipped.
void TestQTempIo::modeCycling_data()
{
    QTest::addColumn<quint32>("hiddenTemp");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Mode>("next");
    QTest::addColumn<Mode>("previous");
    QTest::addColumn<quint32>("hiddenRegul");
    QTest::addColumn<Regul>("regul");
    QTest::addColumn<Regul>("nextRegul");
    QTest::addColumn<Regul>("previousRegul");

    const quint32 allButAuto =
        QParamSensor::MaskTempComfort | QParamSensor::MaskTempAbsence | QParamSensor::MaskTempFrost;
    const quint32 allTemp = allButAuto | QParamSensor::MaskTempAuto;
    QTest::newRow("nothing hidden") << 0u << MyZvEnum::ModeAuto << MyZvEnum::ModeComfort << MyZvEnum::ModeAbsence
                                    << 0u << MyZvEnum::ModeHeat << MyZvEnum::ModeCool << MyZvEnum::ModeOff;
    QTest::newRow("wrap around") << 0u << MyZvEnum::ModeFrost << MyZvEnum::ModeAbsence << MyZvEnum::ModeComfort
                                 << 0u << MyZvEnum::ModeMix << MyZvEnum::ModeOff << MyZvEnum::ModeCool;
    // Starts at frost, which is hidden itself: both directions pass over the hidden modes and end
    // at Auto. With heating hidden, next from off is cooling, and previous wraps to mixed.
    QTest::newRow("only auto shown") << allButAuto << MyZvEnum::ModeFrost << MyZvEnum::ModeAuto << MyZvEnum::ModeAuto
                                     << quint32(QParamSensor::MaskRegulHeat) << MyZvEnum::ModeOff
                                     << MyZvEnum::ModeCool << MyZvEnum::ModeMix;
    // If no other mode is shown the current one is returned, hidden or not, so the search ends
    // after one round.
    QTest::newRow("nothing else shown") << allTemp << MyZvEnum::ModeFrost << MyZvEnum::ModeFrost << MyZvEnum::ModeFrost
                                        << quint32(QParamSensor::MaskRegulOff | QParamSensor::MaskRegulCool
                                                   | QParamSensor::MaskRegulMix)
                                        << MyZvEnum::ModeHeat << MyZvEnum::ModeHeat << MyZvEnum::ModeHeat;
    // An unknown mode has no place in the cycle and is returned unchanged.
    QTest::newRow("unknown modes") << 0u << MyZvEnum::ModeTempUnknown << MyZvEnum::ModeTempUnknown
                                   << MyZvEnum::ModeTempUnknown << 0u << MyZvEnum::ModeRegulUnkown
                                   << MyZvEnum::ModeRegulUnkown << MyZvEnum::ModeRegulUnkown;
}

void TestQTempIo::modeCycling()
{
    QFETCH(quint32, hiddenTemp);
    QFETCH(Mode, mode);
    QFETCH(Mode, next);
    QFETCH(Mode, previous);
    QFETCH(quint32, hiddenRegul);
    QFETCH(Regul, regul);
    QFETCH(Regul, nextRegul);
    QFETCH(Regul, previousRegul);

    QTempIo io(nullptr, 0);
    io.getParamSensor()->setHideModeTemp(QParamSensor::ConfigModeTempMasks(QFlag(int(hiddenTemp))));
    io.getParamSensor()->setHideModeRegul(QParamSensor::ConfigModeRegulMasks(QFlag(int(hiddenRegul))));
    // Pushed as a full update so that both starting modes are set in one step.
    io.updateStatus(fullUpdate(20, 0, 0, 0, 0, mode, regul));
    QCOMPARE(io.getNextModeTemp(), next);
    // Asked after the next mode and still counted from the starting one: the calls only answer and
    // do not change the sensor.
    QCOMPARE(io.getPreviousModeTemp(), previous);
    QCOMPARE(io.getNextModeRegul(), nextRegul);
    QCOMPARE(io.getPreviousModeRegul(), previousRegul);
}

// Once a link is added the sensor owns it and deletes it with itself, so the links are made with
// new and the test does not free them.
void TestQTempIo::regulationLinkList()
{
    QTempIo io(nullptr, 0);
    QTempIo other(nullptr, 1);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 0);
    auto* first = new QRegulationLink(nullptr, &io, &relay);
    auto* second = new QRegulationLink(nullptr, &other, &relay);
    auto* third = new QRegulationLink(nullptr, &other, &relay);
    io.addRegulationLink(first);
    // An empty pointer is ignored and takes no place in the list.
    io.addRegulationLink(nullptr);
    QCOMPARE(io.getRegulationLinkCount(), 1);

    io.appendRegulationLinks({second, third});
    QCOMPARE(io.getRegulationLinks(), (QList<QRegulationLink*>{first, second, third}));
    QCOMPARE(io.getRegulationList(), io.getRegulationLinks());
    // Both links were made for the other sensor. Appending them makes this sensor their input, so
    // a link and the list holding it agree.
    QCOMPARE(second->getInput(), &io);
    QCOMPARE(third->getInput(), &io);
    QCOMPARE(io.getRegulationLink(2), third);
    // An index outside the list, on either side, gives an empty pointer.
    QVERIFY(!io.getRegulationLink(3));
    QVERIFY(!io.getRegulationLink(-1));

    // Empties the list without deleting the links. Whoever takes them has to pass them on, as is
    // done here, or delete them.
    const QList<QRegulationLink*> taken = io.takeRegulationLinks();
    QCOMPARE(taken.size(), 3);
    QCOMPARE(io.getRegulationLinkCount(), 0);
    other.appendRegulationLinks(taken);
    QCOMPARE(first->getInput(), &other);
    QCOMPARE(other.getRegulationLinkCount(), 3);
}

// Moving gives the link the place its target had. Going down the list it therefore lands behind
// the target, going up in front of it.
void TestQTempIo::moveRegulationLink()
{
    QTempIo io(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 0);
    auto* a = new QRegulationLink(nullptr, &io, &relay);
    io.addRegulationLink(a);
    QVERIFY(io.moveRegulationLink(nullptr, nullptr)); // fewer than two: nothing to do

    auto* b = new QRegulationLink(nullptr, &io, &relay);
    auto* c = new QRegulationLink(nullptr, &io, &relay);
    io.addRegulationLink(b);
    io.addRegulationLink(c);
    // Made on the stack and never added, so it is a valid link the sensor does not know and does
    // not own.
    QRegulationLink stranger(nullptr, &io, &relay);

    QTest::ignoreMessage(QtWarningMsg, "No source regulationlink provided, abort. link == nullptr");
    QVERIFY(!io.moveRegulationLink(nullptr, a));
    QVERIFY(!io.moveRegulationLink(&stranger, a));
    QVERIFY(!io.moveRegulationLink(a, &stranger));
    // The refused calls left the order as it was.
    QCOMPARE(io.getRegulationLinks(), (QList<QRegulationLink*>{a, b, c}));

    // An empty target means the front of the list.
    QVERIFY(io.moveRegulationLink(c, nullptr));
    QCOMPARE(io.getRegulationLinks(), (QList<QRegulationLink*>{c, a, b}));
    // The link goes from index 0 to index 2, where the target stood, and the other two move up.
    QVERIFY(io.moveRegulationLink(c, b));
    QCOMPARE(io.getRegulationLinks(), (QList<QRegulationLink*>{a, b, c}));
    QVERIFY(io.moveRegulationLink(b, a));
    QCOMPARE(io.getRegulationLinks(), (QList<QRegulationLink*>{b, a, c}));
}

// Both methods take the link out of the list and delete it. QPointer turns null when its object is
// destroyed, which shows that the link was not merely removed.
void TestQTempIo::deleteRegulationLink()
{
    QTempIo io(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 0);
    QPointer<QRegulationLink> a = new QRegulationLink(nullptr, &io, &relay);
    QPointer<QRegulationLink> b = new QRegulationLink(nullptr, &io, &relay);
    io.addRegulationLink(a);
    io.addRegulationLink(b);
    QRegulationLink stranger(nullptr, &io, &relay);

    QVERIFY(io.deleteRegulationLink(a));
    QVERIFY(a.isNull());
    QTest::ignoreMessage(QtDebugMsg, "Error: regulation link not found");
    // A link from outside the list is left alone; deleting this one would be an error, since it
    // lives on the stack.
    QVERIFY(!io.deleteRegulationLink(&stranger));

    QVERIFY(io.removeRegulationList(b));
    QVERIFY(b.isNull());
    QCOMPARE(io.getRegulationLinkCount(), 0);
    QTest::ignoreMessage(QtDebugMsg, "Error unable to erase regulation not in list");
    QVERIFY(!io.removeRegulationList(&stranger));
}

// Actions 8 and 50 heat, 9 and 51 cool, 85 and 86 do both, and 52 does neither. A side is valid if
// no link needs it or if its profiles are complete, so a sensor without links is valid on both.
void TestQTempIo::regulationKinds_data()
{
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<bool>("profiles");
    QTest::addColumn<bool>("heating");
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<bool>("heatingValid");
    QTest::addColumn<bool>("coolingValid");

    QTest::newRow("no link, no profile") << QList<int>{} << false << false << false << true << true;
    QTest::newRow("direct") << QList<int>{8} << false << true << false << false << true;
    QTest::newRow("proportional direct") << QList<int>{50} << false << true << false << false << true;
    QTest::newRow("inverted") << QList<int>{9} << false << false << true << true << false;
    QTest::newRow("proportional inverted") << QList<int>{51} << false << false << true << true << false;
    QTest::newRow("mixed") << QList<int>{85} << false << true << true << false << false;
    QTest::newRow("mixed proportional") << QList<int>{86} << false << true << true << false << false;
    QTest::newRow("fan") << QList<int>{52} << false << false << false << true << true;
    // The fan link comes first to show that the search goes on to the later ones; with all
    // profiles there, both sides are valid.
    QTest::newRow("mixed with all profiles") << QList<int>{52, 85} << true << true << true << true << true;
}

void TestQTempIo::regulationKinds()
{
    QFETCH(QList<int>, actions);
    QFETCH(bool, profiles);
    QFETCH(bool, heating);
    QFETCH(bool, cooling);
    QFETCH(bool, heatingValid);
    QFETCH(bool, coolingValid);

    QTempIo io(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 0);
    for (int action : actions) {
        auto* link = new QRegulationLink(nullptr, &io, &relay);
        // The action alone decides the kind, so the same relay can serve each link.
        link->setAction(action);
        io.addRegulationLink(link);
    }
    if (profiles) {
        assignWholeWeek(io, true, mondayProfile());
        assignWholeWeek(io, false, mondayProfile());
    }
    QCOMPARE(io.hasHeatingRegulationLink(), heating);
    QCOMPARE(io.hasCoolingRegulationLink(), cooling);
    QCOMPARE(io.isHeatingConfigurationValid(), heatingValid);
    QCOMPARE(io.isCoolingConfigurationValid(), coolingValid);
}

// Finds the links that have a given I/O in one of their conditions.
void TestQTempIo::searchRegulCondition()
{
    QTempIo io(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 0);
    PlainIo window(QBaseIoDefs::TypeTorIo, 1);
    PlainIo door(QBaseIoDefs::TypeTorIo, 2);
    auto* twice = new QRegulationLink(nullptr, &io, &relay);
    twice->addToCondition(MyCondition(&window));
    // The same I/O twice in one link; the link must still be listed once.
    twice->addToCondition(MyCondition(&window));
    auto* onDoor = new QRegulationLink(nullptr, &io, &relay);
    onDoor->addToCondition(MyCondition(&door));
    auto* mixed = new QRegulationLink(nullptr, &io, &relay);
    mixed->addToCondition(MyCondition(&door));
    mixed->addToCondition(MyCondition(&window));
    io.addRegulationLink(twice);
    io.addRegulationLink(onDoor);
    io.addRegulationLink(mixed);

    // The result keeps the order in which the links were added.
    QCOMPARE(io.searchRegulCondition(&window), (QList<QRegulationLink*>{twice, mixed}));
    QCOMPARE(io.searchRegulCondition(&door), (QList<QRegulationLink*>{onDoor, mixed}));
    // The relay is the output of all three links, but it is in no condition, so it is not found.
    QVERIFY(io.searchRegulCondition(&relay).isEmpty());
    QVERIFY(io.searchRegulCondition(nullptr).isEmpty());
}

// A link can stand in a list twice, and deleting it for each entry would free it twice. The
// counter covers plain links, the QPointers cover regulation links.
void TestQTempIo::destructorDeletesEachLinkOnce()
{
    int deletions = 0;
    PlainIo relay(QBaseIoDefs::TypeTorIo, 0);
    QPointer<QRegulationLink> regulation;
    QPointer<QRegulationLink> listedTwice;
    {
        QTempIo io(nullptr, 0);
        auto* link = new CountedLink(&deletions);
        io.addLink(link);
        // The second entry for one link, so the two lists below hold more entries than there are
        // objects.
        io.addLink(link);
        io.addLink(new CountedLink(&deletions));
        regulation = new QRegulationLink(nullptr, &io, &relay);
        listedTwice = new QRegulationLink(nullptr, &io, &relay);
        io.addRegulationLink(regulation);
        io.addRegulationLink(listedTwice);
        io.addRegulationLink(listedTwice);
    }
    // Three entries, two objects: each was deleted once.
    QCOMPARE(deletions, 2);
    QVERIFY(regulation.isNull());
    QVERIFY(listedTwice.isNull());
}

// Dependent sensors are identified by their external address. Adding one whose address is already
// there replaces it in its place, so the count stays at 2 and the order does not change.
void TestQTempIo::slaves()
{
    QTempIo io(nullptr, 0);
    MyTempIoSlave first;
    first.setSlaveTempIoExtAddr(0x10);
    MyTempIoSlave second;
    second.setSlaveTempIoExtAddr(0x20);
    io.AddDependSensor(first);
    io.AddDependSensor(second);
    MyTempIoSlave replacement = first;
    replacement.setPropagateSetpoint(true);
    io.AddDependSensor(replacement);

    QCOMPARE(io.getDependeciesCount(), 2);
    QVERIFY(io.getDependencySensor(0)->getPropagateSetpoint());
    QCOMPARE(io.getDependencySensor(1)->getSlaveTempIoExtAddr(), quint64(0x20));
    QVERIFY(!io.getDependencySensor(2));
    QVERIFY(!io.getDependencySensor(-1));
    // Returns the sensor's own list by reference, so the removal is visible through the const
    // accessor.
    io.getDependenciesList().removeFirst();
    QCOMPARE(io.getDependenciesListConst().size(), 1);
}

// Fixes the current layout: version 3, one byte for the accurate flag, one for the asynchronous
// flag, then the base part.
void TestQTempIo::paramRecordGolden()
{
    QTempIo io(nullptr, 0);
    // Both flags are set against their defaults, so finding them again in the second sensor proves
    // that they were read.
    io.setHasAccurateMeasTemp(false);
    io.setUseAsyncModeRegul(true);
    const QByteArray base = TestStreams::written([&](QDataStream& out) { io.QBaseIo::serializeParam(out); });
    const QByteArray written = TestStreams::written([&](QDataStream& out) { io.serializeParam(out); });
    QCOMPARE(written.toHex(), (QByteArray::fromHex("00000003" "00" "01") + base).toHex());

    QTempIo back(nullptr, 1);
    QDataStream in(written);
    in.setVersion(QDataStream::Qt_5_15);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reader has to take exactly what was written, because anything left over would be read as
    // the start of the next item.
    QVERIFY(in.atEnd());
    QVERIFY(!back.getHasAccurateMeasTemp());
    QVERIFY(back.getUseAsyncModeRegul());
}

// Version 1 has no flags, version 2 adds the accurate one, version 3 the asynchronous one. A flag
// that a version lacks keeps the value the sensor had.
void TestQTempIo::paramRecordVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accurate");
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("asyncCalls");

    const QByteArray base = donorBasePart();
    // The sensor starts with accurate false and asynchronous true.
    QTest::newRow("version 1: base only") << paramRecord(1, {}, base) << false << true << 0;
    QTest::newRow("version 2: accurate") << paramRecord(2, QByteArray::fromHex("01"), base) << true << true << 0;
    // Any byte other than 0 counts as true, not only 1.
    QTest::newRow("version 2: any non-zero") << paramRecord(2, QByteArray::fromHex("80"), base) << true << true << 0;
    QTest::newRow("version 3: both flags") << paramRecord(3, QByteArray::fromHex("0100"), base) << true << false << 1;
    QTest::newRow("version 3: asynchronous") << paramRecord(3, QByteArray::fromHex("00ff"), base) << false << true << 1;
}

void TestQTempIo::paramRecordVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accurate);
    QFETCH(bool, async);
    QFETCH(int, asyncCalls);

    ObservingTempIo io(nullptr, 0);
    io.setHasAccurateMeasTemp(false);
    // The qualified call skips the counter, so asyncCalls counts only what the reader does. Both
    // starting values differ from the defaults, which shows that older versions do not reset them.
    io.QTempIo::setUseAsyncModeRegul(true);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(io.getHasAccurateMeasTemp(), accurate);
    QCOMPARE(io.getUseAsyncModeRegul(), async);
    // The setter is called once if the record has the flag and not at all otherwise, so a subclass
    // is not told about a value that was not stored.
    QCOMPARE(io.asyncCalls, asyncCalls);
    // The base part was read too.
    QCOMPARE(io.getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    QVERIFY(io.isDynamicIo());
}

// A version outside 1 to 3 makes the reader mark the stream as corrupt. A record that ends too
// early leaves the stream's own past-end status, with a message that says which part was missing.
void TestQTempIo::paramRecordRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("status");

    const QByteArray base = donorBasePart();
    // The flags and base part are all there, so the refusal can only come from the version number.
    QTest::newRow("version 4") << paramRecord(4, QByteArray::fromHex("0101"), base)
                               << "Version 4 of QTempIo \"Kitchen\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 0") << paramRecord(0, {}, base)
                               << "Version 0 of QTempIo \"Kitchen\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version -1") << paramRecord(-1, {}, base)
                                << "Version -1 of QTempIo \"Kitchen\" parameters not handled !!"
                                << int(QDataStream::ReadCorruptData);
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << "Unable to extract version of QTempIo \"Kitchen\" parameters !!"
                                << int(QDataStream::ReadPastEnd);
    QTest::newRow("version 2 without its flag") << paramRecord(2, {}, {})
                                                << "Unable to extract QTempIo \"Kitchen\" parameters in version 2 !!"
                                                << int(QDataStream::ReadPastEnd);
    // The one byte present is 0 and would turn the accurate flag off. The test expects it to stay
    // on, so both flags have to be read before either is stored.
    QTest::newRow("version 3 with one flag") << paramRecord(3, QByteArray::fromHex("00"), {})
                                             << "Unable to extract QTempIo \"Kitchen\" parameters in version 3 !!"
                                             << int(QDataStream::ReadPastEnd);
}

void TestQTempIo::paramRecordRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, log);
    QFETCH(int, status);

    ObservingTempIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Kitchen"));
    io.setHasAccurateMeasTemp(true);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    io.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QVERIFY(io.getHasAccurateMeasTemp());
    QVERIFY(!io.getUseAsyncModeRegul());
    // Neither flag nor base part may be touched by a refused record: no setter call here, and
    // below the subtype and dynamic mark are still the defaults.
    QCOMPARE(io.asyncCalls, 0);
    QCOMPARE(io.getSubTypeIo(), QBaseIoDefs::SubTypeStandard);
    QVERIFY(!io.isDynamicIo());
}

// Doubles are 8 bytes, modes 4 bytes, both big-endian, which is the default order of QDataStream.
// 4034000000000000, for example, is 20.0.
void TestQTempIo::valueTypesTravelInVariants_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("heating") << heatSp(20.0) << QByteArray::fromHex("4034000000000000");
    QTest::newRow("cooling") << coolSp(24.0) << QByteArray::fromHex("4038000000000000");
    QTest::newRow("temperature mode") << modeTemp(MyZvEnum::ModeFrost) << QByteArray::fromHex("00000006");
    QTest::newRow("regulation mode") << modeRegul(MyZvEnum::ModeMix) << QByteArray::fromHex("00000003");
    QTest::newRow("final") << finalTemp(21.5) << QByteArray::fromHex("4035800000000000");
    QTest::newRow("raw") << rawTemp(-2.0) << QByteArray::fromHex("c000000000000000");
}

void TestQTempIo::valueTypesTravelInVariants()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, payload);
    // A custom type inside a QVariant can only be streamed once its stream operators are
    // registered. No sensor has been built yet in this test, so it is done by hand.
    QTempIo::registerMetaType();

    const QByteArray bytes = TestStreams::streamed(value);
    // The variant writes a header and its type name before the value, so the value is compared at
    // the end.
    QVERIFY2(bytes.endsWith(payload), bytes.toHex().constData());
    // The type name is part of the bytes, and the reader finds the type by it. Renaming one of
    // these types would therefore make older data unreadable.
    QVERIFY(bytes.contains(value.typeName()));

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(back.typeName()), QByteArray(value.typeName()));
    QCOMPARE(TestStreams::streamed(back), bytes);

    // What arrives is applied as what was sent.
    QTempIo fromSent(nullptr, 0);
    QTempIo fromBack(nullptr, 1);
    // Two new sensors get the original and the copy that went through the stream; the return value
    // and the resulting state must both agree.
    QCOMPARE(fromBack.updateStatus(back), fromSent.updateStatus(value));
    QCOMPARE(describe(fromBack), describe(fromSent));
}

// Writing and reading are each checked against fixed bytes. A round trip alone would not notice
// two fields swapped in both directions.
void TestQTempIo::fullUpdateStreamOrder()
{
    // The five temperatures all differ, so a field in the wrong place cannot go unseen.
    const MytemperatureFullUpdateType update =
        fullValues(21.5, 20.0, 24.0, 19.0, 25.0, MyZvEnum::ModeComfort, MyZvEnum::ModeCool);
    const QByteArray expected = QByteArray::fromHex("4038000000000000" // current cooling
                                                    "4034000000000000" // current heating
                                                    "4035800000000000" // final
                                                    "00000002"         // regulation mode
                                                    "00000005"         // temperature mode
                                                    "4039000000000000" // profile cooling
                                                    "4033000000000000"); // profile heating
    QCOMPARE(TestStreams::streamed(update).toHex(), expected.toHex());

    QDataStream in(expected);
    in.setVersion(QDataStream::Qt_5_15);
    MytemperatureFullUpdateType back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.finalTemperature, 21.5);
    QCOMPARE(back.currentHeatingSetPoint, 20.0);
    QCOMPARE(back.currentCoolingSetPoint, 24.0);
    QCOMPARE(back.profileHeatingSetPoint, 19.0);
    QCOMPARE(back.profileCoolingSetPoint, 25.0);
    QCOMPARE(back.modeTemperature, MyZvEnum::ModeComfort);
    QCOMPARE(back.modeRegulation, MyZvEnum::ModeCool);
}

// A value that ends too early must leave its target as it was, so that a half-read update is not
// applied.
void TestQTempIo::shortValueChangesNothing()
{
    const QByteArray bytes = TestStreams::streamed(
        fullValues(21.5, 20.0, 24.0, 19.0, 25.0, MyZvEnum::ModeComfort, MyZvEnum::ModeCool));
    // The complete value has 5 * 8 + 2 * 4 = 48 bytes. One byte less cuts into the last field, so
    // the six before it can still be read in full.
    QDataStream in(bytes.left(bytes.size() - 1));
    in.setVersion(QDataStream::Qt_5_15);
    MytemperatureFullUpdateType back;
    back.finalTemperature = 3.0;
    in >> back;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    // The bytes for the final temperature, 21.5, were complete, yet the old 3.0 is kept. The
    // fields have to be read into temporaries and stored only when the stream is still good.
    QCOMPARE(back.finalTemperature, 3.0);
    QCOMPARE(back.currentCoolingSetPoint, 0.0);

    // Four of the eight bytes of a double: the same rule for a type with a single field.
    QDataStream shortDouble(QByteArray::fromHex("40340000"));
    MyHeatingSetPointType heating;
    heating.heatingSetPoint = 7.0;
    shortDouble >> heating;
    QCOMPARE(shortDouble.status(), QDataStream::ReadPastEnd);
    QCOMPARE(heating.heatingSetPoint, 7.0);
}

AMBERVAULT_TEST_APPLESS(TestQTempIo)
#include "tst_qtempio.moc"

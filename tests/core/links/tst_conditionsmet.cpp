#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mydatetime.h"
#include "core/io/myanaloginputio.h"
#include "core/io/myco2io.h"
#include "core/io/myfanio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypercentinputio.h"
#include "core/io/mypressureio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mywindio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qtextinputio.h"
#include "core/io/qtorio.h"
#include "core/links/mycondition.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/status/mywindiostatus.h"
#include "core/status/myxhumocomboiostatus.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The inputs of the table: one per I/O type group, the project objects and none.
enum CondTestInput {
    CondRelay,
    CondPushButton,
    CondDimmer,
    CondTemperature,
    CondIn10V,
    CondDmx,
    CondLux,
    CondHumidity,
    CondPressure,
    CondAirQuality,
    CondWind,
    CondRgbw,
    CondPercent,
    CondAnalog,
    CondFanCoil,
    CondFan,
    CondTextInput,
    CondVariable,
    CondVarSys,
    CondMemo,
    CondScene,
    CondClock,
    CondNothing,
};

// One input with its condition and what gives it its first status.
struct CondTestSubject {
    std::unique_ptr<QBaseIo> io;
    std::unique_ptr<QMemoObj> memo;
    std::unique_ptr<QAmbGroupObj> group;
    std::unique_ptr<QAmbScene> scene;
    MyCondition condition;
    std::function<void()> firstStatus = [] {};
};

template <typename T>
CondTestSubject condIoSubject(T* io, std::function<void(T&)> status)
{
    CondTestSubject subject;
    io->setIoName(QStringLiteral("Input under test"));
    subject.io.reset(io);
    subject.condition = MyCondition(static_cast<QBaseIo*>(io));
    subject.firstStatus = [io, status] { status(*io); };
    return subject;
}

CondTestSubject condTestSubject(int input)
{
    switch (input) {
    case CondRelay:
        return condIoSubject<QTorIo>(new QTorIo(nullptr, 1), [](QTorIo& io) { io.setTorIoStatus(true); });
    case CondPushButton:
        return condIoSubject<QInputIo>(new QInputIo(nullptr, 1), [](QInputIo& io) {
            io.setPushStatus(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_COURT, false));
        });
    case CondDimmer:
        return condIoSubject<QDimIo>(new QDimIo(nullptr, 1), [](QDimIo& io) { io.setDimIoStatus(60); });
    case CondTemperature:
        return condIoSubject<QTempIo>(new QTempIo(nullptr, 1), [](QTempIo& io) {
            float temperature = 21.5f;
            io.setTempIoStatus(temperature);
        });
    case CondIn10V:
        return condIoSubject<QIn10VIo>(new QIn10VIo(nullptr, 1), [](QIn10VIo& io) { io.setStatus(60); });
    case CondDmx: {
        auto* dmx = new QDmxIo(nullptr, 1);
        dmx->setDmxType(MyZvEnum::DMX_TYPE_RGB);
        return condIoSubject<QDmxIo>(dmx, [](QDmxIo& io) { io.setDmxStatus(200, 0); });
    }
    case CondLux:
        return condIoSubject<MyLuxIo>(new MyLuxIo(nullptr, 1), [](MyLuxIo& io) { io.setStatus(500); });
    case CondHumidity:
        return condIoSubject<MyHumidityIo>(new MyHumidityIo(nullptr, 1), [](MyHumidityIo& io) { io.setStatus(45.0); });
    case CondPressure:
        return condIoSubject<MyPressureIo>(new MyPressureIo(nullptr, 1),
                                           [](MyPressureIo& io) { io.setStatus(1013.0); });
    case CondAirQuality:
        return condIoSubject<MyCo2Io>(new MyCo2Io(nullptr, 1), [](MyCo2Io& io) { io.setStatus(800.0); });
    case CondWind:
        return condIoSubject<MyWindIo>(new MyWindIo(nullptr, 1), [](MyWindIo& io) {
            MyWindIoStatus status;
            status.setUsedData(MyWindIoStatus::UpdateWindType::UpdateWindSpeed
                               | MyWindIoStatus::UpdateWindType::UpdateWindAngle);
            status.setSpeed(30.0f);
            status.setAngle(90.0f);
            io.setStatus(status);
        });
    case CondRgbw:
        return condIoSubject<MyRgbwIo>(new MyRgbwIo(nullptr, 1), [](MyRgbwIo& io) {
            MyRgbwUpdateType update;
            update.red = 200;
            io.setStatus(update);
        });
    case CondPercent:
        return condIoSubject<MyPercentInputIo>(new MyPercentInputIo(nullptr, 1),
                                               [](MyPercentInputIo& io) { io.setStatus(40); });
    case CondAnalog:
        return condIoSubject<MyAnalogInputIo>(new MyAnalogInputIo(nullptr, 1),
                                              [](MyAnalogInputIo& io) { io.setStatus(12.5f); });
    case CondFanCoil:
        return condIoSubject<MyXhumoComboIo>(new MyXhumoComboIo(nullptr, 1), [](MyXhumoComboIo& io) {
            MyXhumoComboIoStatus status;
            status.setSpeed(MyXhumoComboIoStatus::Speed2);
            status.setRegulation(MyXhumoComboIoStatus::RegulationHeating);
            io.setStatus(status);
        });
    case CondFan:
        return condIoSubject<MyFanIo>(new MyFanIo(nullptr, 1), [](MyFanIo& io) { io.setFanSpeed(2); });
    case CondTextInput:
        return condIoSubject<QTextInputIo>(new QTextInputIo(nullptr, 1, QStringLiteral("Text")),
                                           [](QTextInputIo& io) { io.setInitialStatus(true); });
    case CondVariable: {
        CondTestSubject subject;
        auto* variable = new QVarObj(3u);
        variable->setTypeofVariable(QVarObj::VarNumeric);
        variable->setMaxi(10);
        subject.io.reset(variable);
        subject.condition = MyCondition(variable);
        subject.firstStatus = [variable] { variable->setState(7); };
        return subject;
    }
    case CondVarSys: {
        CondTestSubject subject;
        auto* varSys = new QVarSysObj(QVarSysObj::VarSysDayNight);
        subject.io.reset(varSys);
        subject.condition = MyCondition(varSys);
        subject.firstStatus = [varSys] { varSys->setState(1); };
        return subject;
    }
    case CondMemo: {
        CondTestSubject subject;
        subject.memo = std::make_unique<QMemoObj>(QMemoObj::MemoMixed);
        subject.condition = MyCondition(subject.memo.get());
        return subject;
    }
    case CondScene: {
        CondTestSubject subject;
        subject.group = std::make_unique<QAmbGroupObj>();
        subject.scene = std::make_unique<QAmbScene>(subject.group.get());
        subject.condition = MyCondition(subject.scene.get());
        return subject;
    }
    case CondClock: {
        CondTestSubject subject;
        subject.condition = MyCondition(QBaseIoDefs::TypeHorlObj);
        return subject;
    }
    default:
        return CondTestSubject();
    }
}

// The ten data bytes 4 to 13 of a condition, from hex, padded with zeros.
QByteArray condData(const char* hex)
{
    return QByteArray::fromHex(hex).leftJustified(10, '\0', true);
}

} // namespace

class TestConditionsMet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void conditionsMet_data();
    void conditionsMet();
    void linkStopsAtFirstUnmet();
    void groupAnswersOnlyItsData();
};

// Each case expects its own lines, whatever ran just before it.
void TestConditionsMet::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestConditionsMet::cleanup()
{
    MyDateTime::clearFixed();
}

void TestConditionsMet::conditionsMet_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("message");

    const int no = MyCondition::CondNotMet;
    const int yes = MyCondition::CondMet;
    const int na = MyCondition::CondNotApplicable;

    // On/off outputs and inputs: the state alone.
    QTest::newRow("relay on") << int(CondRelay) << 1 << condData("") << no << yes << QString();
    QTest::newRow("relay off") << int(CondRelay) << 2 << condData("") << no << no << QString();
    QTest::newRow("relay level") << int(CondRelay) << 5 << condData("0032") << no << na
                                 << QStringLiteral("Action 5 not handled for QTorIo");
    QTest::newRow("push-button pressed") << int(CondPushButton) << 1 << condData("") << no << yes << QString();
    // Dimmable outputs: the level in byte 5.
    QTest::newRow("dimmer above 50%") << int(CondDimmer) << 5 << condData("0032") << no << yes << QString();
    QTest::newRow("dimmer below 50%") << int(CondDimmer) << 6 << condData("0032") << no << no << QString();
    QTest::newRow("dimmer on") << int(CondDimmer) << 1 << condData("") << no << yes << QString();
    // Temperature: bytes 5-6 and 9-10 as the tables' temperature pair.
    QTest::newRow("temperature above 20.0") << int(CondTemperature) << 7 << condData("001400") << no << yes
                                            << QString();
    QTest::newRow("temperature below 20.0") << int(CondTemperature) << 8 << condData("001400") << no << no
                                            << QString();
    QTest::newRow("temperature between 22.0 and 25.0")
        << int(CondTemperature) << 26 << condData("00160000001900") << no << no << QString();
    // 0-10 V, percent and analogue inputs: bytes 5 and 6.
    QTest::newRow("0-10 V above 50") << int(CondIn10V) << 29 << condData("0032") << no << yes << QString();
    QTest::newRow("0-10 V between 50 and 70") << int(CondIn10V) << 28 << condData("003246") << no << yes << QString();
    QTest::newRow("0-10 V fan speed") << int(CondIn10V) << 23 << condData("0032") << no << na
                                      << QStringLiteral("Action 23 not handled for QIn10vIo");
    QTest::newRow("percent below 50") << int(CondPercent) << 30 << condData("0032") << no << yes << QString();
    QTest::newRow("analogue above 10") << int(CondAnalog) << 29 << condData("000a") << no << yes << QString();
    // DMX and RGBW: channel in byte 5, value in byte 7.
    QTest::newRow("DMX red above 100") << int(CondDmx) << 35 << condData("01" "01" "00" "64") << no << yes
                                       << QString();
    QTest::newRow("DMX channel outside the list") << int(CondDmx) << 35 << condData("00" "80" "00" "64") << no << na
                                                  << QString();
    QTest::newRow("RGBW red on") << int(CondRgbw) << 32 << condData("0000") << no << yes << QString();
    QTest::newRow("RGBW white on") << int(CondRgbw) << 32 << condData("0003") << no << no << QString();
    // Environment sensors: 16-bit values, with a tenths byte but for light.
    QTest::newRow("light above 300 lx") << int(CondLux) << 29 << condData("00012c") << no << yes << QString();
    QTest::newRow("humidity between 40.5 and 60.0")
        << int(CondHumidity) << 28 << condData("00002805003c00") << no << yes << QString();
    QTest::newRow("pressure below 1000.0") << int(CondPressure) << 30 << condData("0003e800") << no << no
                                           << QString();
    QTest::newRow("air quality equal to 800.0") << int(CondAirQuality) << 31 << condData("00032000") << no << yes
                                                << QString();
    QTest::newRow("wind speed above 20 km/h") << int(CondWind) << 29 << condData("00001400") << no << yes
                                              << QString();
    QTest::newRow("wind direction above 180 degrees")
        << int(CondWind) << 29 << condData("0000b400000000000001") << no << no << QString();
    // Fans: speed or valve in byte 5.
    QTest::newRow("fan coil at speed 2") << int(CondFanCoil) << 23 << condData("0002") << no << yes << QString();
    QTest::newRow("fan coil heating") << int(CondFanCoil) << 24 << condData("0008") << no << yes << QString();
    QTest::newRow("ventilation at speed 3") << int(CondFan) << 23 << condData("0003") << no << no << QString();
    // An input that no condition can test.
    QTest::newRow("text input") << int(CondTextInput) << 1 << condData("") << no << na << QString();
    // Variables have no first-status gate: state 0 until the first status.
    QTest::newRow("variable above 5") << int(CondVariable) << 10 << condData("0005") << no << yes << QString();
    QTest::newRow("variable not 7") << int(CondVariable) << 43 << condData("0007") << yes << no << QString();
    QTest::newRow("system variable true") << int(CondVarSys) << 1 << condData("0001") << no << yes << QString();
    // An empty group.
    QTest::newRow("group at least 1 on") << int(CondMemo) << 12 << condData("0001") << no << no << QString();
    QTest::newRow("group all off") << int(CondMemo) << 42 << condData("") << yes << yes << QString();
    QTest::newRow("group exactly 0 on") << int(CondMemo) << 39 << condData("0000") << yes << yes << QString();
    QTest::newRow("scene") << int(CondScene) << 14 << condData("") << na << na << QStringLiteral("Type not handled 4");
    QTest::newRow("no input") << int(CondNothing) << 1 << condData("") << na << na
                              << QStringLiteral("Type not handled 0");
    // The clock at 12:00 on a Wednesday, every day selected.
    QTest::newRow("clock after 08:00") << int(CondClock) << 4 << condData("00080000" "7f") << yes << yes
                                       << QString();
    QTest::newRow("clock before 08:00") << int(CondClock) << 3 << condData("00080000" "7f") << no << no
                                        << QString();
}

void TestConditionsMet::conditionsMet()
{
    QFETCH(int, input);
    QFETCH(int, action);
    QFETCH(QByteArray, data);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, message);

    MyDateTime::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0)));
    CondTestSubject subject = condTestSubject(input);
    MyCondition::structConditionData& record = subject.condition.getConditionDataRef();
    record.conditionAction = MyCondition::EnumConditionAction(action);
    std::memcpy(record.data, data.constData(), 10);
    TestLinkBase link(1);
    link.addToCondition(subject.condition);

    const bool gated = subject.condition.getConditionInputType() == MyCondition::InputIo;
    const auto expectMessages = [&](bool beforeStatus) {
        // Once for the condition, once through the link.
        for (int i = 0; i < 2; ++i) {
            if (gated && beforeStatus)
                QTest::ignoreMessage(QtWarningMsg, "CHECK COND : BAD INIT STAT Input under test");
            else if (!message.isEmpty() && (!gated || !beforeStatus))
                QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        }
    };

    expectMessages(true);
    QCOMPARE(int(subject.condition.isConditionMet()), before);
    QCOMPARE(link.conditionsAreMet(), before == MyCondition::CondMet);

    subject.firstStatus();
    expectMessages(false);
    QCOMPARE(int(subject.condition.isConditionMet()), after);
    QCOMPARE(link.conditionsAreMet(), after == MyCondition::CondMet);
}

namespace {
int s_condSceneLines = 0;
void countCondSceneLines(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message == QLatin1String("Type not handled 4"))
        ++s_condSceneLines;
}
} // namespace

void TestConditionsMet::linkStopsAtFirstUnmet()
{
    TestLinkBase link(1);
    QVERIFY(link.conditionsAreMet());

    QVarObj variable(3u);
    variable.setTypeofVariable(QVarObj::VarNumeric);
    variable.setMaxi(10);
    variable.setState(7);
    MyCondition met(&variable);
    QVERIFY(met.setVariableValue(MyCondition::CondActVarHigher, 5));
    link.addToCondition(met);
    QVERIFY(link.conditionsAreMet());

    // Two scene conditions, which cannot be evaluated: the first ends the test.
    QAmbGroupObj group;
    QAmbScene scene(&group);
    link.addToCondition(MyCondition(&scene));
    link.addToCondition(MyCondition(&scene));
    s_condSceneLines = 0;
    const QtMessageHandler previous = qInstallMessageHandler(&countCondSceneLines);
    const bool result = link.conditionsAreMet();
    qInstallMessageHandler(previous);
    QVERIFY(!result);
    QCOMPARE(s_condSceneLines, 1);
}

void TestConditionsMet::groupAnswersOnlyItsData()
{
    const QMemoObj memo(QMemoObj::MemoMixed);
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActMemoAllOn, QVariant(1)), MyCondition::CondNotApplicable);
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActMemoAllOn, QVariant(QByteArray(1, '\0'))),
             MyCondition::CondNotApplicable);
    // The older "equal" and the plain on/off actions read like their group forms.
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActMemoEqual, QVariant(condData("0000"))), MyCondition::CondMet);
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActOn, QVariant(condData(""))), MyCondition::CondMet);
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActMemoAtMostOff, QVariant(condData("0000"))),
             MyCondition::CondMet);
    QTest::ignoreMessage(QtDebugMsg, "Condition not handled 5");
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActLevelHigher, QVariant(condData("0001"))),
             MyCondition::CondNotMet);
}

AMBERVAULT_TEST_APPLESS(TestConditionsMet)
#include "tst_conditionsmet.moc"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myco2io.h"
#include "core/io/myfanio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qin10vio.h"
#include "core/io/qtorio.h"
#include "core/links/qlinkanalogio.h"
#include "core/links/qlinkanalogoutput.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/qbaseparam.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
// A link from an analogue input of the given type to the output I/O.
std::unique_ptr<QLinkAnalogIo> analogIoLinkOf(MyObxManager* project, QBaseIo* input, QBaseIo* output)
{
    switch (input->getQBaseIoType()) {
    case QBaseIoDefs::TypeIn10VIo:
        return std::make_unique<QLinkAnalogIo>(project, static_cast<QIn10VIo*>(input), output);
    case QBaseIoDefs::TypeHumidityIo:
        return std::make_unique<QLinkAnalogIo>(project, static_cast<MyHumidityIo*>(input), output);
    case QBaseIoDefs::TypePressureIo:
        return std::make_unique<QLinkAnalogIo>(project, static_cast<MyPressureIo*>(input), output);
    case QBaseIoDefs::TypeLuxIo:
        return std::make_unique<QLinkAnalogIo>(project, static_cast<MyLuxIo*>(input), output);
    case QBaseIoDefs::TypeCo2Io:
        return std::make_unique<QLinkAnalogIo>(project, static_cast<MyCo2Io*>(input), output);
    default:
        return std::make_unique<QLinkAnalogIo>(project, static_cast<MyWindIo*>(input), output);
    }
}

// A link from an analogue input of the given type to the memo.
std::unique_ptr<QLinkAnalogOutput> analogMemoLinkOf(MyObxManager* project, QBaseIo* input, QMemoObj* memo)
{
    switch (input->getQBaseIoType()) {
    case QBaseIoDefs::TypeIn10VIo:
        return std::make_unique<QLinkAnalogOutput>(project, static_cast<QIn10VIo*>(input), memo);
    case QBaseIoDefs::TypeHumidityIo:
        return std::make_unique<QLinkAnalogOutput>(project, static_cast<MyHumidityIo*>(input), memo);
    case QBaseIoDefs::TypePressureIo:
        return std::make_unique<QLinkAnalogOutput>(project, static_cast<MyPressureIo*>(input), memo);
    case QBaseIoDefs::TypeLuxIo:
        return std::make_unique<QLinkAnalogOutput>(project, static_cast<MyLuxIo*>(input), memo);
    case QBaseIoDefs::TypeCo2Io:
        return std::make_unique<QLinkAnalogOutput>(project, static_cast<MyCo2Io*>(input), memo);
    default:
        return std::make_unique<QLinkAnalogOutput>(project, static_cast<MyWindIo*>(input), memo);
    }
}

MyParamLinkEnv* thresholdsOf(const QBaseLink& link)
{
    return dynamic_cast<MyParamLinkEnv*>(link.getParamLinkInput());
}
} // namespace

class TestAnalogLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ioDefaults_data();
    void ioDefaults();
    void ventilationModule();
    void thresholdsRecordByInput_data();
    void thresholdsRecordByInput();
    void functionId();
    void sensorDescriptions_data();
    void sensorDescriptions();
    void in10VDescriptions();
    void functionDescriptions();
    void ioDuplicates();
    void copyOntoAnotherClassResetsThresholds();
    void ioReplaceIo();
    void outputMemoDefaults_data();
    void outputMemoDefaults();
    void outputOtherDefaults();
    void outputGettersAndCodes();
    void outputDuplicates();
    void outputReplaceIo();
    void outputDescription();
};

// Each case expects its own lines, whatever ran just before it.
void TestAnalogLinks::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestAnalogLinks::ioDefaults_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QList<int>>("commands");

    const int none = QBaseLinkDefs::CMDNOACTION;
    const int on = QBaseLinkDefs::CMDON;
    // Columns: 0-10 V, humidity, pressure, light, CO2, wind.
    for (int output : {1, 3, 10, 15, 29, 60})
        QTest::addRow("on %d", output) << output << QList<int>{on, on, on, on, on, on};
    QTest::newRow("0-10 V output") << 23 << QList<int>{on, on, on, on, none, none};
    QTest::newRow("shutter") << 6 << QVector<int>(6, int(QBaseLinkDefs::CMDNEPOUP)).toList();
    QTest::newRow("low-voltage shutter") << 7 << QVector<int>(6, int(QBaseLinkDefs::CMDNEPOUP)).toList();
    QTest::newRow("fan regulator") << 12 << QList<int>{3, 5, none, 3, none, none};
    QTest::newRow("ventilation elsewhere") << 13 << QList<int>{5, 5, 5, 5, 5, 5};
    QTest::newRow("dmx") << 25 << QVector<int>(6, int(QBaseLinkDefs::CMDDMXON)).toList();
    QTest::newRow("rgbw") << 46 << QList<int>{68, 68, none, 68, none, none};
    QTest::newRow("basic tempo relay") << 52 << QVector<int>(6, int(QBaseLinkDefs::CMDTEMPO)).toList();
    QTest::newRow("video") << 31 << QVector<int>(6, none).toList();
}

void TestAnalogLinks::ioDefaults()
{
    QFETCH(int, output);
    QFETCH(QList<int>, commands);

    MyObxManager project;
    const auto out = TestLinks::ioOfType(output, nullptr, 9);
    const int inputs[] = {21, 37, 38, 36, 39, 41};
    for (int i = 0; i < 6; ++i) {
        const auto in = TestLinks::ioOfType(inputs[i]);
        const auto link = analogIoLinkOf(&project, in.get(), out.get());
        QCOMPARE(int(link->getAction()), commands.at(i));
        QCOMPARE(int(link->getTypeAction()), commands.at(i) == QBaseLinkDefs::CMDNOACTION ? 0 : 21);
        QCOMPARE(int(link->getTypeOfLink()), int(QBaseLink::TL_ANALOG_INPUT));
        QCOMPARE(link->getInputObjectType(), qint32(QBaseLink::LinkObjIo));
        QCOMPARE(link->getOutputObjectType(), qint32(QBaseLink::LinkObjIo));
        QCOMPARE(link->zv2_getInputType(), 2);
        QCOMPARE(link->zv2_getOutputType(), 2);
        QVERIFY(link->isValid());
        QCOMPARE(link->getInput(), in.get());
        QCOMPARE(link->getOutputIo(), out.get());
        QCOMPARE(link->getNodeIcon(false), out->getNodeIcon(false));
    }
}

void TestAnalogLinks::ventilationModule()
{
    MyObxManager project;
    const auto ventilation = TestLinks::moduleOfType(QBaseModuleDefs::XKOLA01);
    const auto other = TestLinks::moduleOfType(40);
    MyFanIo onVentilation(ventilation.get(), 0);
    MyFanIo elsewhere(other.get(), 0);
    MyLuxIo light(nullptr, 0);
    QIn10VIo in10V(nullptr, 1);
    MyPressureIo pressure(nullptr, 2);
    QCOMPARE(QLinkAnalogIo(&project, &light, &onVentilation).getAction(), QBaseLinkDefs::CMDOFF);
    QCOMPARE(QLinkAnalogIo(&project, &light, &elsewhere).getAction(), QBaseLinkDefs::CMDVALDIM);
    QCOMPARE(QLinkAnalogIo(&project, &in10V, &onVentilation).getAction(), QBaseLinkDefs::CMDOFF);
    QCOMPARE(QLinkAnalogIo(&project, &pressure, &onVentilation).getAction(), QBaseLinkDefs::CMDVALDIM);
}

void TestAnalogLinks::thresholdsRecordByInput_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("record");
    QTest::newRow("0-10 V") << 21 << false;
    for (int input : {36, 37, 38, 39, 41})
        QTest::addRow("%d", input) << input << true;
}

void TestAnalogLinks::thresholdsRecordByInput()
{
    QFETCH(int, input);
    QFETCH(bool, record);

    MyObxManager project;
    QTorIo relay(nullptr, 9);
    const auto in = TestLinks::ioOfType(input);
    const auto link = analogIoLinkOf(&project, in.get(), &relay);
    QCOMPARE(link->getInputParamType(), qint32(record ? QBaseParam::ParamKindLinkEnv : QBaseParam::ParamKindNone));
    if (record) {
        const MyParamLinkEnv* thresholds = thresholdsOf(*link);
        QVERIFY(thresholds);
        QCOMPARE(thresholds->analogDoubleFrom(), 0.0);
        QCOMPARE(thresholds->analogUintTo(), quint16(0));
        QVERIFY(!thresholds->getUseWindAngle());
    }
    QCOMPARE(link->getParamType(), qint32(QBaseParam::ParamKindNone));
    QCOMPARE(link->getParamLink(), nullptr);
}

void TestAnalogLinks::functionId()
{
    MyObxManager project;
    QIn10VIo in10V(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkAnalogIo link(&project, &in10V, &relay);
    link.setFunctionId(300);
    QCOMPARE(link.getFirstLinkRefValue(), quint8(44));
    QCOMPARE(link.getSecondLinkRefValue(), quint8(1));
    QCOMPARE(link.getFunctionId(), 300);
    link.setFunctionId(70000);
    QCOMPARE(link.getFunctionId(), 4464);
    link.setFunctionId(0xFFFF);
    QCOMPARE(link.getFunctionId(), 0xFFFF);
}

void TestAnalogLinks::sensorDescriptions_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("typeAction");
    QTest::addColumn<bool>("angle");
    QTest::addColumn<QString>("values");

    QTest::newRow("humidity between") << 37 << 24 << false << QStringLiteral("Value between  40.0 %rH to 65.5 %rH");
    QTest::newRow("humidity above") << 37 << 21 << false << QStringLiteral("Value above 40.0 %rH");
    QTest::newRow("pressure between") << 38 << 24 << false << QStringLiteral("Value between  40.0 hPa to 65.5 hPa");
    QTest::newRow("pressure under") << 38 << 22 << false << QStringLiteral("Value under 40.0 hPa");
    QTest::newRow("light between") << 36 << 24 << false << QStringLiteral("Value between  300 lx to 1200 lx");
    QTest::newRow("light equal") << 36 << 23 << false << QStringLiteral("Value equal 300 lx");
    QTest::newRow("co2 between") << 39 << 24 << false << QStringLiteral("Value between  40.0 ppm to 65.5 ppm");
    QTest::newRow("wind speed") << 41 << 21 << false << QStringLiteral("Value above 40.0 km/h");
    QTest::newRow("wind speed range") << 41 << 24 << false << QStringLiteral("Value between  40.0 km/h to 65.5 km/h");
    QTest::newRow("wind angle") << 41 << 21 << true << QStringLiteral("Value above 40.0°");
    QTest::newRow("wind angle range") << 41 << 24 << true << QStringLiteral("Value between  40.0° to 65.5°");
}

void TestAnalogLinks::sensorDescriptions()
{
    QFETCH(int, input);
    QFETCH(int, typeAction);
    QFETCH(bool, angle);
    QFETCH(QString, values);

    MyObxManager project;
    QTorIo relay(nullptr, 9);
    relay.setIoName(QStringLiteral("Pump"));
    const auto in = TestLinks::ioOfType(input);
    const auto link = analogIoLinkOf(&project, in.get(), &relay);
    MyParamLinkEnv* thresholds = thresholdsOf(*link);
    thresholds->setAnalogDoubleFrom(40.0);
    thresholds->setAnalogDoubleTo(65.5);
    thresholds->setAnalogUintFrom(300);
    thresholds->setAnalogUintTo(1200);
    thresholds->setUseWindAngle(angle);
    QVERIFY(link->setTypeAction(QBaseLink::EnumTypeAction(typeAction)));
    const QString end = QLatin1Char(' ') + relay.getNameWithAddress(false, false, false) + QStringLiteral(" [")
        + link->getActionText() + QLatin1Char(']');
    QCOMPARE(link->getDescription(false, false), values + end);

    link->setTimeDelay(90);
    link->addToCondition(MyCondition());
    link->addToCondition(MyCondition());
    QCOMPARE(link->getDescription(false, false), values + end + QStringLiteral(" [delay 00:01:30] [2 conditions]"));

    QVERIFY(link->setTypeAction(QBaseLink::TA_NONE));
    QCOMPARE(link->getDescription(false, false), QString());
    link->setTypeAction(QBaseLink::TA_VALUE_ABOVE);
    link->setParamLinkInput(nullptr);
    QCOMPARE(link->getDescription(false, false), QStringLiteral("???"));
}

void TestAnalogLinks::in10VDescriptions()
{
    MyObxManager project;
    QIn10VIo in10V(nullptr, 0);
    QTorIo relay(nullptr, 9);
    QLinkAnalogIo link(&project, &in10V, &relay);
    link.setInputValue1(qint8(200));
    link.setInputValue2(qint8(250));
    const QString end = QLatin1Char(' ') + relay.getNameWithAddress(false, false, false) + QStringLiteral(" [")
        + link.getActionText() + QLatin1Char(']');
    // The bytes are read unsigned.
    QCOMPARE(link.getDescription(false, false),
             QStringLiteral("Value above ") + in10V.getInputValueinString(200) + end);
    link.setTypeAction(QBaseLink::TA_VALUE_BETWEEN);
    QCOMPARE(link.getDescription(false, false),
             QStringLiteral("Value between  %1 to %2")
                     .arg(in10V.getInputValueinString(200), in10V.getInputValueinString(250))
                 + end);
    link.setTypeAction(QBaseLink::TA_OUTPUT_SET);
    QCOMPARE(link.getDescription(false, false), QString());
}

void TestAnalogLinks::functionDescriptions()
{
    MyObxManager project;
    MyFunctionClass curve;
    curve.setName(QStringLiteral("Curve"));
    const int id = project.getGlobalData().addFunction(curve);
    QIn10VIo in10V(nullptr, 0);
    QTorIo relay(nullptr, 9);
    QLinkAnalogIo link(&project, &in10V, &relay);
    link.setAction(QBaseLinkDefs::CMDFUNCTION);
    link.setTypeAction(QBaseLink::TA_FUNCTION);
    link.setTimeDelay(30);
    link.setFunctionId(id);
    MyFunctionClass found;
    QVERIFY(link.getFunction(found, id));
    QCOMPARE(found.getName(), QStringLiteral("Curve"));
    const QString output = relay.getNameWithAddress(false, false, false);
    QCOMPARE(link.getDescription(false, false), QStringLiteral("Curve on:  ") + output);
    link.addToCondition(MyCondition());
    QCOMPARE(link.getDescription(false, false), QStringLiteral("Curve on:  ") + output + QStringLiteral(" [1 conditions]"));

    link.setFunctionId(id + 1);
    QVERIFY(!link.getFunction(found, id + 1));
    QCOMPARE(link.getDescription(false, false),
             QStringLiteral("input function missing ") + output + QStringLiteral(" [") + link.getActionText()
                 + QStringLiteral("] [delay 00:00:30] [1 conditions]"));
}

void TestAnalogLinks::ioDuplicates()
{
    MyObxManager project;
    MyHumidityIo humidity(nullptr, 0);
    MyHumidityIo otherHumidity(nullptr, 1);
    MyLuxIo light(nullptr, 2);
    QTorIo relay(nullptr, 9);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QLinkAnalogIo link(&project, &humidity, &relay);
    thresholdsOf(link)->setAnalogDoubleFrom(55.5);
    link.setTypeAction(QBaseLink::TA_VALUE_UNDER);

    std::unique_ptr<QBaseLink> same(link.duplicateLink(&otherHumidity));
    QVERIFY(same);
    QCOMPARE(same->getInput(), static_cast<QBaseIo*>(&otherHumidity));
    QCOMPARE(same->getOutputIo(), static_cast<QBaseIo*>(&relay));
    QCOMPARE(thresholdsOf(*same)->analogDoubleFrom(), 55.5);
    QVERIFY(thresholdsOf(*same) != thresholdsOf(link));
    QCOMPARE(int(same->getTypeAction()), int(QBaseLink::TA_VALUE_UNDER));

    std::unique_ptr<QBaseLink> onLight(link.duplicateLink(&light));
    QCOMPARE(onLight->getInput(), static_cast<QBaseIo*>(&light));
    QCOMPARE(dynamic_cast<QLinkAnalogIo*>(onLight.get())->getInputClass(), QBaseIoDefs::TypeLuxIo);
    QCOMPARE(onLight->getOutputIo(), static_cast<QBaseIo*>(&relay));

    QCOMPARE(link.duplicateLink(&relay), nullptr);
    QCOMPARE(link.duplicateLink(&clock), nullptr);
    QCOMPARE(link.duplicateLink(static_cast<QPeriodicObj*>(nullptr)), nullptr);
    TestLinks::PlainIo notAHumidity(QBaseIoDefs::TypeHumidityIo, 5);
    QCOMPARE(link.duplicateLink(&notAHumidity), nullptr);
}

void TestAnalogLinks::copyOntoAnotherClassResetsThresholds()
{
    MyObxManager project;
    MyHumidityIo humidity(nullptr, 0);
    MyLuxIo light(nullptr, 1);
    QIn10VIo in10V(nullptr, 2);
    QTorIo relay(nullptr, 9);
    QLinkAnalogIo link(&project, &humidity, &relay);
    thresholdsOf(link)->setAnalogDoubleFrom(55.5);
    thresholdsOf(link)->setAnalogDoubleTo(70.0);

    // Humidity in %rH would read as light in lx: the copy starts from zero.
    QTest::ignoreMessage(QtDebugMsg, "Analogue link copied onto another kind of input: thresholds reset");
    std::unique_ptr<QBaseLink> onLight(link.duplicateLink(&light));
    QVERIFY(thresholdsOf(*onLight));
    QCOMPARE(thresholdsOf(*onLight)->analogDoubleFrom(), 0.0);
    QCOMPARE(thresholdsOf(*onLight)->analogDoubleTo(), 0.0);
    QCOMPARE(thresholdsOf(link)->analogDoubleFrom(), 55.5);

    // Percent bytes of a 0-10 V input mean nothing to a sensor, and back.
    QLinkAnalogIo fromIn10V(&project, &in10V, &relay);
    fromIn10V.setInputValue1(100);
    fromIn10V.setInputValue2(120);
    QTest::ignoreMessage(QtDebugMsg, "Analogue link copied onto another kind of input: thresholds reset");
    std::unique_ptr<QBaseLink> onHumidity(fromIn10V.duplicateLink(&humidity));
    QCOMPARE(onHumidity->getInputValue1(), qint8(0));
    QCOMPARE(onHumidity->getInputValue2(), qint8(0));
    QVERIFY(thresholdsOf(*onHumidity));

    // And a sensor's thresholds record does not come along onto a 0-10 V
    // input, whose thresholds are its input values.
    QTest::ignoreMessage(QtDebugMsg, "Analogue link copied onto another kind of input: thresholds reset");
    std::unique_ptr<QBaseLink> onIn10V(link.duplicateLink(&in10V));
    QCOMPARE(onIn10V->getParamLinkInput(), nullptr);
    QCOMPARE(onIn10V->getInputValue1(), qint8(0));
    QCOMPARE(onIn10V->getInputValue2(), qint8(0));

    // A function id stays: it names no threshold.
    fromIn10V.setAction(QBaseLinkDefs::CMDFUNCTION);
    fromIn10V.setTypeAction(QBaseLink::TA_FUNCTION);
    fromIn10V.setFunctionId(300);
    QTest::ignoreMessage(QtDebugMsg, "Analogue link copied onto another kind of input: thresholds reset");
    std::unique_ptr<QBaseLink> functionCopy(fromIn10V.duplicateLink(&light));
    QCOMPARE(dynamic_cast<QLinkAnalogIo*>(functionCopy.get())->getFunctionId(), 300);

    // The copy constructor of another class with no input given takes none.
    QTest::ignoreMessage(QtDebugMsg, "Analogue link copied onto another kind of input: thresholds reset");
    const QLinkAnalogIo noInput(link, static_cast<MyLuxIo*>(nullptr), nullptr);
    QCOMPARE(noInput.getInput(), nullptr);
    QCOMPARE(noInput.getOutputIo(), static_cast<QBaseIo*>(&relay));
}

void TestAnalogLinks::ioReplaceIo()
{
    MyObxManager project;
    MyHumidityIo humidity(nullptr, 0);
    MyHumidityIo otherHumidity(nullptr, 1);
    QTorIo relay(nullptr, 8);
    QTorIo otherRelay(nullptr, 9);
    QTorIo third(nullptr, 10);
    QLinkAnalogIo link(&project, &humidity, &relay);

    link.replaceIo(&third, &otherRelay);
    QCOMPARE(link.getOutputIo(), static_cast<QBaseIo*>(&relay));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\(37\\) does not have the same type as .*\\(1\\)$"));
    link.replaceIo(&humidity, &relay);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&humidity));
    link.replaceIo(&humidity, &otherHumidity);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&otherHumidity));
    link.replaceIo(&relay, &otherRelay);
    QCOMPARE(link.getOutputIo(), static_cast<QBaseIo*>(&otherRelay));
}

void TestAnalogLinks::outputMemoDefaults_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<int>("in10VCommand");
    QTest::addColumn<int>("sensorCommand");
    const int none = QBaseLinkDefs::CMDNOACTION;
    for (int type : {0, 2, 9, 11})
        QTest::addRow("on %d", type) << type << 2 << 2;
    QTest::newRow("fans") << 10 << 2 << 5;
    QTest::newRow("shutters") << 1 << 10 << 10;
    QTest::newRow("fan-coil") << 4 << 3 << 3;
    QTest::newRow("dmx") << 6 << 68 << 68;
    QTest::newRow("video") << 8 << 80 << 80;
    for (int type : {3, 5, 7, 12, 13, 14, 15})
        QTest::addRow("none %d", type) << type << none << none;
}

void TestAnalogLinks::outputMemoDefaults()
{
    QFETCH(int, memoType);
    QFETCH(int, in10VCommand);
    QFETCH(int, sensorCommand);

    MyObxManager project;
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    for (int input : {21, 36, 37, 38, 39, 41}) {
        const auto in = TestLinks::ioOfType(input);
        const int command = input == 21 ? in10VCommand : sensorCommand;
        if (command == QBaseLinkDefs::CMDNOACTION)
            QTest::ignoreMessage(QtDebugMsg, " default action not handle ");
        const auto link = analogMemoLinkOf(&project, in.get(), &memo);
        QCOMPARE(int(link->getAction()), command);
        QCOMPARE(int(link->getTypeAction()), command == QBaseLinkDefs::CMDNOACTION ? 0 : 21);
        QCOMPARE(int(link->getTypeOfLink()), int(QBaseLink::TL_ANALOG_OUTPUT));
        QCOMPARE(link->getOutputObjectType(), qint32(QBaseLink::LinkObjMemo));
        QCOMPARE(link->getInputParamType(),
                 qint32(input == 21 ? QBaseParam::ParamKindNone : QBaseParam::ParamKindLinkEnv));
        QVERIFY(link->isValid());
    }
}

void TestAnalogLinks::outputOtherDefaults()
{
    MyObxManager project;
    QIn10VIo in10V(nullptr, 0);
    MyWindIo wind(nullptr, 1);
    QVarObj numeric(1);
    numeric.setTypeofVariable(QVarObj::VarNumeric);
    QVarObj boolean(2);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QAmbScene scene(nullptr);
    MyCloudNotificationObj notification;

    const QLinkAnalogOutput toNumeric(&project, &wind, &numeric);
    QCOMPARE(toNumeric.getAction(), QBaseLinkDefs::CMDINC);
    QCOMPARE(int(toNumeric.getTypeAction()), 21);
    const QLinkAnalogOutput toBoolean(&project, &in10V, &boolean);
    QCOMPARE(toBoolean.getAction(), QBaseLinkDefs::CMDOFF);
    QCOMPARE(int(toBoolean.getTypeAction()), 21);
    const QLinkAnalogOutput toVarSys(&project, &in10V, &dayNight);
    QCOMPARE(toVarSys.getOutputObjectType(), qint32(QBaseLink::LinkObjVarSys));
    const QLinkAnalogOutput toScene(&project, &wind, &scene);
    QCOMPARE(toScene.getAction(), QBaseLinkDefs::CMDSETAMBIANCE);
    QCOMPARE(int(toScene.getTypeAction()), 21);

    const QLinkAnalogOutput in10VToNotification(&project, &in10V, &notification);
    QCOMPARE(in10VToNotification.getAction(), QBaseLinkDefs::CMDSENDSTR);
    QCOMPARE(int(in10VToNotification.getTypeAction()), 21);
    QVERIFY(thresholdsOf(in10VToNotification));
    const QLinkAnalogOutput windToNotification(&project, &wind, &notification);
    QCOMPARE(windToNotification.getAction(), QBaseLinkDefs::CMDSENDSTR);
    QVERIFY(thresholdsOf(windToNotification));
    QVERIFY(windToNotification.isValid());
}

void TestAnalogLinks::outputGettersAndCodes()
{
    MyObxManager project;
    MyCo2Io co2(nullptr, 0);
    QVarObj variable(1);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QMemoObj memo(QMemoObj::MemoMixed);
    QAmbScene scene(nullptr);
    MyCloudNotificationObj notification;

    QLinkAnalogOutput toVariable(&project, &co2, &variable);
    QCOMPARE(toVariable.getOutputVariable(), &variable);
    QCOMPARE(toVariable.getOutputMemo(), nullptr);
    QCOMPARE(toVariable.getOutputIo(), nullptr);
    QCOMPARE(toVariable.getOutputZone(), nullptr);
    QCOMPARE(toVariable.getInput(), static_cast<QBaseIo*>(&co2));
    QCOMPARE(toVariable.zv2_getOutputType(), 20);
    QCOMPARE(toVariable.zv2_getInputType(), 2);
    QCOMPARE(toVariable.getNodeIcon(false), variable.getNodeIcon(false));
    QVERIFY(!toVariable.setInputIo(&co2));
    QVERIFY(!toVariable.setOutputIo(&co2));

    QCOMPARE(QLinkAnalogOutput(&project, &co2, &dayNight).zv2_getOutputType(), 22);
    QCOMPARE(QLinkAnalogOutput(&project, &co2, &memo).zv2_getOutputType(), 9);
    const QLinkAnalogOutput toScene(&project, &co2, &scene);
    QCOMPARE(toScene.zv2_getOutputType(), 11);
    QCOMPARE(toScene.getOutputAmbScene(), &scene);
    QCOMPARE(toScene.getNodeIcon(false), scene.getNodeIcon(false));
    const QLinkAnalogOutput toNotification(&project, &co2, &notification);
    QCOMPARE(toNotification.zv2_getOutputType(), 239);
    QCOMPARE(toNotification.getCloudNotifOutput(), &notification);
    QCOMPARE(toNotification.getNodeIcon(false), notification.getNodeIcon());
}

void TestAnalogLinks::outputDuplicates()
{
    MyObxManager project;
    MyWindIo wind(nullptr, 0);
    MyWindIo otherWind(nullptr, 1);
    MyHumidityIo humidity(nullptr, 2);
    QTorIo relay(nullptr, 3);
    QMemoObj memo(QMemoObj::MemoShutter);
    QAmbScene scene(nullptr);

    QLinkAnalogOutput toMemo(&project, &wind, &memo);
    thresholdsOf(toMemo)->setAnalogDoubleFrom(80.0);
    thresholdsOf(toMemo)->setUseWindAngle(true);
    std::unique_ptr<QBaseLink> copy(toMemo.duplicateLink(&otherWind));
    QCOMPARE(copy->getInput(), static_cast<QBaseIo*>(&otherWind));
    QCOMPARE(copy->getOutputMemo(), &memo);
    QCOMPARE(thresholdsOf(*copy)->analogDoubleFrom(), 80.0);
    QVERIFY(thresholdsOf(*copy)->getUseWindAngle());

    QTest::ignoreMessage(QtDebugMsg, "Analogue link copied onto another kind of input: thresholds reset");
    std::unique_ptr<QBaseLink> onHumidity(toMemo.duplicateLink(&humidity));
    QCOMPARE(onHumidity->getOutputMemo(), &memo);
    QCOMPARE(thresholdsOf(*onHumidity)->analogDoubleFrom(), 0.0);
    QVERIFY(!thresholdsOf(*onHumidity)->getUseWindAngle());

    const QLinkAnalogOutput toScene(&project, &wind, &scene);
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(toScene.duplicateLink(&otherWind), nullptr);
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(toMemo.duplicateLink(&relay), nullptr);
    QCOMPARE(toMemo.duplicateLink(static_cast<QHorlObj*>(nullptr)), nullptr);
}

void TestAnalogLinks::outputReplaceIo()
{
    MyObxManager project;
    MyPressureIo pressure(nullptr, 0);
    MyPressureIo otherPressure(nullptr, 1);
    QVarObj variable(1);
    QLinkAnalogOutput link(&project, &pressure, &variable);
    link.replaceIo(&pressure, &otherPressure);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&otherPressure));
    link.replaceIo(&variable, &variable);
    QCOMPARE(link.getOutputVariable(), &variable);
}

void TestAnalogLinks::outputDescription()
{
    MyObxManager project;
    MyPressureIo pressure(nullptr, 0);
    QMemoObj memo(QMemoObj::MemoShutter);
    memo.setName(QStringLiteral("Awnings"));
    QLinkAnalogOutput link(&project, &pressure, &memo);
    thresholdsOf(link)->setAnalogDoubleFrom(990.0);
    thresholdsOf(link)->setAnalogDoubleTo(1010.26);
    link.setTypeAction(QBaseLink::TA_VALUE_BETWEEN);
    QCOMPARE(link.getDescription(false, false),
             QStringLiteral("Value between  990.0 hPa to 1010.3 hPa Awnings [%1]").arg(link.getActionText()));
}

AMBERVAULT_TEST_APPLESS(TestAnalogLinks)
#include "tst_analoglinks.moc"

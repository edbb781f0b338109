#include "core/io/myaccessctrlio.h"
#include "core/io/myrgbwio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qfyroio.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtextoutputio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/links/mylinkiocloudnotif.h"
#include "core/links/qlinkioio.h"
#include "core/links/qlinkiomemo.h"
#include "core/links/qlinkiovariable.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/mycodeirclass.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace {

QString linkGenericText(QBaseLinkDefs::EnumCommand command)
{
    return QBaseLinkDefs::getActionTextGeneric(command);
}
} // namespace

class TestLinkTexts : public QObject
{
    Q_OBJECT

private slots:
    void dimmerValue();
    void daliInterfaceRiseTime();
    void variableValue();
    void alternatedValueNames();
    void groupIncreaseDecrease();
    void fanGroupSpeeds();
    void sourceSelection();
    void frequencyAndStation();
    void blinkingPeriod();
    void shutterTimes();
    void timerCommands();
    void sendText();
    void infraredAndCamera();
    void dmxChannels_data();
    void dmxChannels();
    void rgbwChannels();
    void typeActionTexts();
    void description();
    void accessCardNames();
    void conditionsAsHtml();
};

void TestLinkTexts::dimmerValue()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QDimIo dimmer(nullptr, 1);
    QLinkIoIo link(&project, &push, &dimmer);
    link.setAction(QBaseLinkDefs::CMDVALDIM);
    link.setValDimmerPercent(50);
    QCOMPARE(link.getActionText(), QStringLiteral("Dimmer value: 50%"));
    link.setRiseTime(90);
    QCOMPARE(link.getActionText(), QStringLiteral("Dimmer value: 50% in 00:01:30"));
}

void TestLinkTexts::daliInterfaceRiseTime()
{
    MyObxManager project;
    const auto interface = TestLinks::moduleOfType(63);
    QInputIo push(nullptr, 0);
    QDimIo dimmer(interface.get(), 1);
    QLinkIoIo link(&project, &push, &dimmer);
    link.setAction(QBaseLinkDefs::CMDVALDIM);
    link.setValDimmerPercent(30);
    link.setRiseTime(4);
    QCOMPARE(link.getActionText(), QStringLiteral("Dimmer value: 30% in %1s").arg(QDaliIo::getRiseTimeValue(4)));
    // Without a rise time nothing follows the percentage.
    link.setRiseTime(0);
    QCOMPARE(link.getActionText(), QStringLiteral("Dimmer value: 30%"));

    QMemoObj daliGroup(QMemoObj::MemoDali);
    QLinkIoMemo groupLink(&project, &push, &daliGroup);
    groupLink.setAction(QBaseLinkDefs::CMDVALDIM);
    groupLink.setValDimmerPercent(20);
    QCOMPARE(groupLink.getActionText(), QStringLiteral("Dimmer value: 20% in %1s").arg(QDaliIo::getRiseTimeValue(0)));
}

void TestLinkTexts::variableValue()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QVarObj variable(1);
    variable.setTypeofVariable(QVarObj::VarNumeric);
    QlinkIoVariable link(&project, &push, &variable);
    link.setAction(QBaseLinkDefs::CMDVALDIM);
    link.setValDimmerRaw(42);
    QCOMPARE(link.getActionText(QBaseLinkDefs::CMDVALDIM), QStringLiteral("Value"));
    QCOMPARE(link.getActionText(), QStringLiteral("Value: set ->42"));
}

void TestLinkTexts::alternatedValueNames()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QVarObj variable(1);
    QTorIo relay(nullptr, 1);
    QCOMPARE(QlinkIoVariable(&project, &push, &variable).getActionText(QBaseLinkDefs::CMDVALDIMOFF),
             QStringLiteral("Value/0 alternated"));
    QCOMPARE(QLinkIoIo(&project, &push, &relay).getActionText(QBaseLinkDefs::CMDVALDIMOFF),
             QStringLiteral("Value/Off alternated"));
}

void TestLinkTexts::groupIncreaseDecrease()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QMemoObj dimmers(QMemoObj::MemoDimmer);
    QLinkIoMemo link(&project, &push, &dimmers);
    QCOMPARE(link.getActionText(QBaseLinkDefs::CMDDEC), QStringLiteral("???"));
    QCOMPARE(link.getActionText(QBaseLinkDefs::CMDINC), QStringLiteral("Increase"));
    QMemoObj fans(QMemoObj::MemoFan);
    QLinkIoMemo fanLink(&project, &push, &fans);
    QCOMPARE(fanLink.getActionText(QBaseLinkDefs::CMDDEC), QStringLiteral("Decrease speed"));
}

void TestLinkTexts::fanGroupSpeeds()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QMemoObj fans(QMemoObj::MemoFan);
    QLinkIoMemo link(&project, &push, &fans);
    link.setAction(QBaseLinkDefs::CMDVALDIM);
    link.setValDimmerRaw(2);
    QCOMPARE(link.getActionText(), QStringLiteral("Speed 2"));
    link.setValDimmerRaw(9);
    QCOMPARE(link.getActionText(), QString());
}

void TestLinkTexts::sourceSelection()
{
    MyObxManager project;
    QAmpliModule amplifier(quint32(QBaseModuleDefs::XSONA01) << 24 | 0x12, QVersionNumber(3));
    QBaseIo* speaker = amplifier.getIo(QBaseIoDefs::TypeSoundIo, 0);
    QVERIFY(speaker);
    QInputIo push(nullptr, 0);
    QLinkIoIo link(&project, &push, speaker);
    link.setAction(QBaseLinkDefs::CMDSNDSRC);
    link.setData1(4);
    QCOMPARE(link.getActionText(), QStringLiteral("Selection source: Tuner"));
    link.setData1(1);
    QCOMPARE(link.getActionText(),
             QStringLiteral("Selection source: ") + amplifier.getParamConst().getAuxName(1));

    // A sound output of no amplifier names nothing.
    QSoundIo loose(nullptr, 2);
    QLinkIoIo looseLink(&project, &push, &loose);
    looseLink.setAction(QBaseLinkDefs::CMDSNDSRC);
    QTest::ignoreMessage(QtDebugMsg, "output type not handeled in link");
    QCOMPARE(looseLink.getActionText(), QStringLiteral("???"));
    QTorIo relay(nullptr, 3);
    QLinkIoIo relayLink(&project, &push, &relay);
    relayLink.setAction(QBaseLinkDefs::CMDSNDSRC);
    QTest::ignoreMessage(QtDebugMsg, "Can't cast output Io");
    QCOMPARE(relayLink.getActionText(), QStringLiteral("???"));
}

void TestLinkTexts::frequencyAndStation()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QSoundIo speaker(nullptr, 1);
    QLinkIoIo link(&project, &push, &speaker);
    link.setAction(QBaseLinkDefs::CMDSNDFMSETFREQ);
    link.setFrequency(105.47);
    QCOMPARE(link.getActionText(), QStringLiteral("Frequency: 105.47 MHz"));

    link.setAction(QBaseLinkDefs::CMDSNDFMSETSTAT);
    QTest::ignoreMessage(QtDebugMsg, "Unable to cast paramLink to QParamLinkStation");
    QCOMPARE(link.getActionText(), QString());
    MyStationClass station;
    station.setName(QStringLiteral("Classic"));
    station.setFreq(101.1);
    link.setStation(station);
    QCOMPARE(link.getActionText(), linkGenericText(QBaseLinkDefs::CMDSNDFMSETSTAT) + QStringLiteral(": Classic [101.10MHz]"));
}

void TestLinkTexts::blinkingPeriod()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkIoIo link(&project, &push, &relay);
    link.setAction(QBaseLinkDefs::CMDCLIGNO);
    link.setData1(10);
    QCOMPARE(link.getActionText(), QStringLiteral("Blinking period: 500ms"));
}

void TestLinkTexts::shutterTimes()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QNepoIo shutter(nullptr, 1);
    QLinkIoIo link(&project, &push, &shutter);
    link.setAction(QBaseLinkDefs::CMDNEPOUP);
    QCOMPARE(link.getActionText(), QStringLiteral("Up "));
    link.setTimeTempo(90);
    QCOMPARE(link.getActionText(), QStringLiteral("Up 01:30"));
}

void TestLinkTexts::timerCommands()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkIoIo link(&project, &push, &relay);
    link.setAction(QBaseLinkDefs::CMDTEMPO);
    link.setTimeTempo(3725);
    QCOMPARE(link.getActionText(), linkGenericText(QBaseLinkDefs::CMDTEMPO) + QStringLiteral(" 01:02:05"));

    QSoundIo speaker(nullptr, 2);
    QLinkIoIo soundLink(&project, &push, &speaker);
    soundLink.setAction(QBaseLinkDefs::CMDSNDSETVOL);
    soundLink.setValDimmerRaw(35);
    QCOMPARE(soundLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDSNDSETVOL) + QStringLiteral(": 35%"));
    soundLink.setRiseTime(5);
    QCOMPARE(soundLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDSNDSETVOL) + QStringLiteral(": 35% in 00:00:05"));
    soundLink.setAction(QBaseLinkDefs::CMDSNDOFF);
    QCOMPARE(soundLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDSNDOFF) + QStringLiteral(": 00:00:05"));
}

void TestLinkTexts::sendText()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTextOutputIo display(nullptr, 1, QStringLiteral("Display"));
    QLinkIoIo link(&project, &push, &display);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDSENDSTR);
    QCOMPARE(link.getActionText(), QStringLiteral("Send text"));

    QTorIo relay(nullptr, 2);
    QLinkIoIo wrong(&project, &push, &relay);
    wrong.setAction(QBaseLinkDefs::CMDSENDSTR);
    QTest::ignoreMessage(QtDebugMsg, "Error: QTextOutputIo not found");
    QCOMPARE(wrong.getActionText(), QStringLiteral("Send text Error, no text found"));

    MyCloudNotificationObj notification;
    MyLinkIoCloudNotif notify(&project, &push, &notification);
    QCOMPARE(notify.getActionText(), QStringLiteral("Send notification"));
}

void TestLinkTexts::infraredAndCamera()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QFyroIo emitter(nullptr, 1);
    QLinkIoIo irLink(&project, &push, &emitter);
    QCOMPARE(irLink.getParamType(), qint32(QBaseParam::ParamKindLinkIr));
    QTest::ignoreMessage(QtDebugMsg, "Error: Ir code not found");
    QCOMPARE(irLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDIRSENDCODE));
    // The record names the code by its id in the project's table.
    MyCodeIrClass code;
    code.setName(QStringLiteral("TV on"));
    const int id = project.getGlobalData().addIrCode(code);
    auto* irRecord = dynamic_cast<QParamLinkIr*>(irLink.getParamLink());
    QVERIFY(irRecord);
    irRecord->setLinkIdCode(id);
    QCOMPARE(irLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDIRSENDCODE) + QStringLiteral(": TV on"));
    irRecord->setLinkIdCode(id + 1);
    QTest::ignoreMessage(QtDebugMsg, "Error: Ir code not found");
    QCOMPARE(irLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDIRSENDCODE));
    irLink.deleteParamLink();
    QTest::ignoreMessage(QtDebugMsg, "Error unable to find param link ir");
    QCOMPARE(irLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDIRSENDCODE));

    QVideoIo screen(nullptr, 2);
    QLinkIoIo cameraLink(&project, &push, &screen);
    QTest::ignoreMessage(QtDebugMsg, "Error: Param is not  link ir param");
    QCOMPARE(cameraLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDSTARTCAMERA));
    auto* record = new QParamLinkCamera();
    cameraLink.setParamLink(record);
    QTest::ignoreMessage(QtDebugMsg, "Error: camera not found");
    QCOMPARE(cameraLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDSTARTCAMERA));
    QCameraObj camera;
    camera.setName(QStringLiteral("Porch"));
    record->setCamera(&camera);
    QCOMPARE(cameraLink.getActionText(), linkGenericText(QBaseLinkDefs::CMDSTARTCAMERA) + QStringLiteral(": Porch"));
}

void TestLinkTexts::dmxChannels_data()
{
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("expected");

    const QList<int> rgbw = {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE, QDmxIo::DMX_CH_WHITE};
    const QList<int> rgbi = {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE, QDmxIo::DMX_CH_INTENSITY};
    const QList<int> rgbwi = rgbw + QList<int>{QDmxIo::DMX_CH_INTENSITY};
    QTest::newRow("rgbw, colours and white") << rgbw << 0x0F << QStringLiteral("channels:RGB-W");
    QTest::newRow("rgbw, white alone") << rgbw << 0x08 << QStringLiteral("channels:W");
    QTest::newRow("rgbi, intensity") << rgbi << 0x09 << QStringLiteral("channels:R-I");
    QTest::newRow("rgbwi, all") << rgbwi << 0x1F << QStringLiteral("channels:RGB-W-I");
    QTest::newRow("rgbi, bit 4 names nothing") << rgbi << 0x10 << QStringLiteral("channels:");
    QTest::newRow("one channel") << QList<int>{QDmxIo::DMX_CH_INTENSITY} << 0x1F << QStringLiteral("channel:I");
}

void TestLinkTexts::dmxChannels()
{
    QFETCH(QList<int>, channels);
    QFETCH(int, mask);
    QFETCH(QString, expected);

    MyObxManager project;
    QInputIo push(nullptr, 0);
    QDmxIo dmx(nullptr, 1);
    QList<QDmxIo::structDmxChannel> list;
    for (int type : channels)
        list.append(TestLinks::dmxChannel(QDmxIo::EnumChannelType(type)));
    dmx.setChannels(list);
    QLinkIoIo link(&project, &push, &dmx);
    link.setAction(QBaseLinkDefs::CMDDMXON);
    link.setDmxMask(quint8(mask));
    QCOMPARE(link.getDmxChannelMaskText(), expected);
    QCOMPARE(link.getActionText(), linkGenericText(QBaseLinkDefs::CMDDMXON) + QLatin1Char(' ') + expected);

    // A DMX record's mask wins over data 1; a group names its first member's channels.
    auto* record = new QParamLinkDmx();
    record->setDmxMask(quint8(mask));
    link.setDmxMask(0);
    link.setParamLink(record);
    QCOMPARE(link.getDmxChannelMaskText(), expected);
    QMemoObj group(QMemoObj::MemoDmx);
    group.addIo(&dmx);
    QLinkIoMemo groupLink(&project, &push, &group);
    groupLink.setData1(quint8(mask));
    QCOMPARE(groupLink.getDmxChannelMaskText(), expected);
    group.deleteIo(&dmx);
    QTest::ignoreMessage(QtDebugMsg, "1st memo output is null");
    QCOMPARE(groupLink.getDmxChannelMaskText(), QString());
}

void TestLinkTexts::rgbwChannels()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    MyRgbwIo rgbw(nullptr, 1);
    QLinkIoIo link(&project, &push, &rgbw);
    link.setAction(QBaseLinkDefs::CMDDMXONOFF);
    link.setDmxMask(0x03);
    QCOMPARE(link.getDmxChannelMaskText(), QStringLiteral("channels:RGBW"));
    link.setAction(QBaseLinkDefs::CMDDMXVALDIM);
    link.setDmxMask(0x05);
    QCOMPARE(link.getDmxChannelMaskText(), QStringLiteral("channels:RGBI"));
    QCOMPARE(link.getActionText(QBaseLinkDefs::CMDDMXVALDIM), QStringLiteral("Color value"));
    link.setAction(QBaseLinkDefs::CMDTEMPOVAL);
    QCOMPARE(link.getDmxChannelMaskText(), QString());
}

void TestLinkTexts::typeActionTexts()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkIoIo link(&project, &push, &relay);
    const struct {
        QBaseLink::EnumTypeAction type;
        const char* text;
    } rows[] = {{QBaseLink::FINCOURT, "end of push"},        {QBaseLink::DEBLONG, "long push"},
                {QBaseLink::FINLONG, "end of long push"},    {QBaseLink::TA_VALUE_ABOVE, "Value above"},
                {QBaseLink::TA_VALUE_UNDER, "Value under"}, {QBaseLink::TA_VALUE_EQUAL, "Value equal"},
                {QBaseLink::TA_VALUE_BETWEEN, "Value between"}, {QBaseLink::TA_FUNCTION, "function"},
                {QBaseLink::DEBCOURT, ""},                   {QBaseLink::TA_OUTPUT_SET, ""}};
    for (const auto& row : rows) {
        link.setTypeAction(row.type);
        QCOMPARE(link.getTypeActionText(), QString::fromLatin1(row.text));
    }
}

void TestLinkTexts::description()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    relay.setIoName(QStringLiteral("Kitchen"));
    QLinkIoIo link(&project, &push, &relay);
    const QString output = relay.getNameWithAddress(false, false, true);
    QCOMPARE(link.getDescription(false, true), output + QStringLiteral(" [On/Off alternated]"));

    link.setAction(QBaseLinkDefs::CMDON);
    link.setTimeDelay(65);
    link.setTypeAction(QBaseLink::DEBLONG);
    link.addToCondition(MyCondition(&relay));
    link.addToCondition(MyCondition(&push));
    QCOMPARE(link.getDescription(false, true),
             output + QStringLiteral(" [") + linkGenericText(QBaseLinkDefs::CMDON)
                 + QStringLiteral("] [delay 00:01:05] [long push] [2 conditions]"));
}

void TestLinkTexts::accessCardNames()
{
    MyObxManager project;
    MyAccessCtrlIo reader(nullptr, 0);
    QTorIo lock(nullptr, 1);
    QLinkIoIo link(&project, &reader, &lock);
    auto* record = new MyParamLinkAccessCtrl();
    QVERIFY(link.setParamLinkInput(record));

    auto named = QSharedPointer<MyCardAccessItem>::create();
    named->setId(QByteArray::fromHex("0a1b2c3d4e5f"));
    named->setName(QStringLiteral("Alice"));
    auto nameless = QSharedPointer<MyCardAccessItem>::create();
    nameless->setId(QByteArray::fromHex("00112233aabb"));
    project.addCardAccessItem(named->getUuid(), named);
    project.addCardAccessItem(nameless->getUuid(), nameless);
    const QString output = lock.getNameWithAddress(false, false, false);
    const QString action = QStringLiteral(" [") + link.getActionText() + QLatin1Char(']');

    record->setUuid(named->getUuid());
    QCOMPARE(link.getDescription(false, false), output + QStringLiteral(" [Alice]") + action);
    // A card without a name shows the end of its identifier, not all of it.
    record->setUuid(nameless->getUuid());
    QCOMPARE(link.getDescription(false, false), output + QStringLiteral(" [AABB]") + action);
    // An unknown card adds nothing.
    record->setUuid(QByteArray::fromHex("01ffff"));
    QCOMPARE(link.getDescription(false, false), output + action);
}

void TestLinkTexts::conditionsAsHtml()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkIoIo link(&project, &push, &relay);
    QCOMPARE(link.getConditionsDescription(false), QString());

    QVarObj shared(1);
    shared.setMasterOnly(1);
    relay.setIoName(QStringLiteral("<b>Hall</b>"));
    MyCondition onRelay(&relay);
    QVERIFY(onRelay.setConditionAction(MyCondition::CondActOn));
    const MyCondition onVariable(&shared);
    link.addToCondition(onRelay);
    link.addToCondition(onVariable);
    const auto line = [](const MyCondition& condition, bool withStatus, const char* colour) {
        return QStringLiteral("<img src='%1'> ").arg(condition.getInputIcon(withStatus).toHtmlEscaped())
            + QStringLiteral("<font color='%1'>").arg(QLatin1String(colour))
            + condition.getNodeDescription(withStatus).toHtmlEscaped() + QStringLiteral("</font>");
    };
    QCOMPARE(link.getConditionsDescription(false),
             QStringLiteral("<p style='white-space:pre'>") + line(onRelay, false, "black") + QStringLiteral("<br>")
                 + line(onVariable, false, "black") + QStringLiteral("</p>"));
    // The relay is on, so its "on" condition is met.
    relay.setTorIoStatus(true);
    QCOMPARE(onRelay.isConditionMet(), MyCondition::CondMet);
    const char* relayColour = "green";
    // A master-only variable is known to the master alone: orange whatever its state.
    QCOMPARE(link.getConditionsDescription(true),
             QStringLiteral("<p style='white-space:pre'>") + line(onRelay, true, relayColour) + QStringLiteral("<br>")
                 + line(onVariable, true, "orange") + QStringLiteral("</p>"));
    QVERIFY(!link.getConditionsDescription(false).contains(QStringLiteral("<b>Hall")));
}

AMBERVAULT_TEST_APPLESS(TestLinkTexts)
#include "tst_linktexts.moc"

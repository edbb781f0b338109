#include "core/audio/mystationclass.h"
#include "core/io/myfanio.h"
#include "core/io/myrgbwio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtextoutputio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinkstation.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The outputs a link of the tables acts on.
enum LinkTestOutput {
    OutNone,
    OutRelay,
    OutDimmer,
    OutFanCoil,
    OutFan,
    OutVideo,
    OutDmx,
    OutRgbw,
    OutText,
    OutMissingIo,
    OutMemoMixed,
    OutMemoFanCoil,
    OutMemoFan,
    OutMemoDmx,
    OutMemoRgbw,
    OutMissingMemo,
    OutVariable,
    OutVarSys,
    OutScene,
    OutZone,
    OutMissingZone,
    OutNotification,
};

// A link whose output object, output kind and master-table output type the test sets.
class OutputLink : public TestLinkBase
{
public:
    OutputLink()
        : TestLinkBase(5)
    {
    }

    void setOutputKind(qint32 kind) { m_outputObjectType = kind; }

    QBaseIo* getOutputIo() const override { return io; }
    QMemoObj* getOutputMemo() const override { return memo; }
    QVarObj* getOutputVariable() const override { return variable; }
    QVarSysObj* getOutputVarSys() const override { return varSys; }
    QAmbScene* getOutputAmbScene() const override { return scene; }
    QZoneObj* getOutputZone() const override { return zone; }
    MyCloudNotificationObj* getCloudNotifOutput() const override { return notification; }
    int zv2_getOutputType() const override { return zv2Type; }

    QBaseIo* io = nullptr;
    QMemoObj* memo = nullptr;
    QVarObj* variable = nullptr;
    QVarSysObj* varSys = nullptr;
    QAmbScene* scene = nullptr;
    QZoneObj* zone = nullptr;
    MyCloudNotificationObj* notification = nullptr;
    int zv2Type = 0;
};

// A link whose input object and master-table input type the test sets.
class InputOffsetLinkQBaseLinkOutput : public TestLinkBase
{
public:
    InputOffsetLinkQBaseLinkOutput()
        : TestLinkBase(6)
    {
    }

    QBaseIo* getInput() const override { return io; }
    QHorlObj* getInputHorloge() const override { return clock; }
    QPeriodicObj* getInputPeriodic() const override { return periodic; }
    int zv2_getInputType() const override { return zv2Type; }

    QBaseIo* io = nullptr;
    QHorlObj* clock = nullptr;
    QPeriodicObj* periodic = nullptr;
    int zv2Type = 0;
};

using LinkSetter = std::function<bool(QBaseLink&)>;

} // namespace

Q_DECLARE_METATYPE(LinkSetter)

class TestQBaseLinkOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valueBytes_data();
    void valueBytes();
    void refusedOutputs_data();
    void refusedOutputs();
    void frequencyReadsBack();
    void station();
    void accessCard();
    void outputOffsets_data();
    void outputOffsets();
    void inputOffsets_data();
    void inputOffsets();
    void linkOutput();
    void actionText_data();
    void actionText();
    void outputLinkText_data();
    void outputLinkText();

private:
    // Points the link at the output the row names.
    void attach(OutputLink& link, int output);

    std::unique_ptr<QTorIo> m_relay;
    std::unique_ptr<QDimIo> m_dimmer;
    std::unique_ptr<MyXhumoComboIo> m_fanCoil;
    std::unique_ptr<MyFanIo> m_fan;
    std::unique_ptr<QVideoIo> m_video;
    std::unique_ptr<QDmxIo> m_dmx;
    std::unique_ptr<MyRgbwIo> m_rgbw;
    std::unique_ptr<QTextOutputIo> m_text;
    std::unique_ptr<QMemoObj> m_memoMixed;
    std::unique_ptr<QMemoObj> m_memoFanCoil;
    std::unique_ptr<QMemoObj> m_memoFan;
    std::unique_ptr<QMemoObj> m_memoDmx;
    std::unique_ptr<QMemoObj> m_memoRgbw;
    std::unique_ptr<QVarObj> m_variable;
    std::unique_ptr<QVarSysObj> m_varSys;
    std::unique_ptr<QAmbGroupObj> m_group;
    std::unique_ptr<QAmbScene> m_scene;
    std::unique_ptr<QZoneObj> m_zone;
    std::unique_ptr<MyCloudNotificationObj> m_notification;
};

void TestQBaseLinkOutput::init()
{
    m_relay = std::make_unique<QTorIo>(nullptr, 1);
    m_relay->setIoName(QStringLiteral("Hall light"));
    m_relay->zv2_setOffset(17);
    m_dimmer = std::make_unique<QDimIo>(nullptr, 1);
    m_fanCoil = std::make_unique<MyXhumoComboIo>(nullptr, 1);
    m_fan = std::make_unique<MyFanIo>(nullptr, 1);
    m_video = std::make_unique<QVideoIo>(nullptr, 1);
    m_dmx = std::make_unique<QDmxIo>(nullptr, 1);
    m_rgbw = std::make_unique<MyRgbwIo>(nullptr, 1);
    m_text = std::make_unique<QTextOutputIo>(nullptr, 1, QStringLiteral("Display"));
    m_memoMixed = std::make_unique<QMemoObj>(QMemoObj::MemoMixed);
    m_memoMixed->setName(QStringLiteral("Ground floor"));
    m_memoMixed->zv2_setOffset(9);
    m_memoFanCoil = std::make_unique<QMemoObj>(QMemoObj::MemoXhumo);
    m_memoFan = std::make_unique<QMemoObj>(QMemoObj::MemoFan);
    m_memoDmx = std::make_unique<QMemoObj>(QMemoObj::MemoDmx);
    m_memoRgbw = std::make_unique<QMemoObj>(QMemoObj::MemoRgbw);
    m_variable = std::make_unique<QVarObj>(3u);
    m_variable->setIoName(QStringLiteral("Guests"));
    m_variable->zv2_setOffset(21);
    m_varSys = std::make_unique<QVarSysObj>(QVarSysObj::VarSysDayNight);
    m_group = std::make_unique<QAmbGroupObj>();
    m_scene = std::make_unique<QAmbScene>(m_group.get());
    m_scene->setName(QStringLiteral("Evening"));
    m_scene->zv2_setOffset(6);
    m_zone = std::make_unique<QZoneObj>(0x44000003);
    m_zone->setName(QStringLiteral("Living"));
    m_notification = std::make_unique<MyCloudNotificationObj>(0, 12);
    m_notification->setName(QStringLiteral("Alarm"));
    m_notification->setTitle(QStringLiteral("Intrusion"));
}

void TestQBaseLinkOutput::attach(OutputLink& link, int output)
{
    const auto io = [&link](QBaseIo* target) {
        link.setOutputKind(QBaseLink::LinkObjIo);
        link.io = target;
        link.zv2Type = QBaseLink::Zv2EndIo;
    };
    const auto memo = [&link](QMemoObj* target) {
        link.setOutputKind(QBaseLink::LinkObjMemo);
        link.memo = target;
        link.zv2Type = QBaseLink::Zv2EndMemo;
    };
    switch (output) {
    case OutRelay:
        return io(m_relay.get());
    case OutDimmer:
        return io(m_dimmer.get());
    case OutFanCoil:
        return io(m_fanCoil.get());
    case OutFan:
        return io(m_fan.get());
    case OutVideo:
        return io(m_video.get());
    case OutDmx:
        return io(m_dmx.get());
    case OutRgbw:
        return io(m_rgbw.get());
    case OutText:
        io(m_text.get());
        link.zv2Type = QBaseLink::Zv2EndText;
        return;
    case OutMissingIo:
        return io(nullptr);
    case OutMemoMixed:
        return memo(m_memoMixed.get());
    case OutMemoFanCoil:
        return memo(m_memoFanCoil.get());
    case OutMemoFan:
        return memo(m_memoFan.get());
    case OutMemoDmx:
        return memo(m_memoDmx.get());
    case OutMemoRgbw:
        return memo(m_memoRgbw.get());
    case OutMissingMemo:
        return memo(nullptr);
    case OutVariable:
        link.setOutputKind(QBaseLink::LinkObjVariable);
        link.variable = m_variable.get();
        link.zv2Type = QBaseLink::Zv2EndVariable;
        return;
    case OutVarSys:
        link.setOutputKind(QBaseLink::LinkObjVarSys);
        link.varSys = m_varSys.get();
        link.zv2Type = QBaseLink::Zv2EndVarSys;
        return;
    case OutScene:
        link.setOutputKind(QBaseLink::LinkObjScene);
        link.scene = m_scene.get();
        link.zv2Type = QBaseLink::Zv2EndScene;
        return;
    case OutZone:
    case OutMissingZone:
        link.setOutputKind(QBaseLink::LinkObjZone);
        link.zone = output == OutZone ? m_zone.get() : nullptr;
        link.zv2Type = QBaseLink::Zv2EndZone;
        return;
    case OutNotification:
        link.setOutputKind(QBaseLink::LinkObjCloudNotif);
        link.notification = m_notification.get();
        link.zv2Type = QBaseLink::Zv2EndCloudNotif;
        return;
    default:
        return;
    }
}

void TestQBaseLinkOutput::valueBytes_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("command");
    QTest::addColumn<LinkSetter>("setter");
    QTest::addColumn<bool>("result");
    // value, rise time (2 bytes, high first), data 1, data 2, time tempo (2 bytes), input value 1
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const auto done = [](std::function<void(QBaseLink&)> set) {
        return LinkSetter([set](QBaseLink& link) {
            set(link);
            return true;
        });
    };
    QTest::newRow("5 dimmer level capped at 100%") << int(OutDimmer) << 5
                                                   << done([](QBaseLink& l) { l.setValDimmerPercent(150); }) << true
                                                   << QByteArray::fromHex("64 0000 00 00 0000 00") << QString();
    QTest::newRow("5 raw value kept") << int(OutDimmer) << 5 << done([](QBaseLink& l) { l.setValDimmerRaw(150); })
                                      << true << QByteArray::fromHex("96 0000 00 00 0000 00") << QString();
    QTest::newRow("5 rise time capped at 12 hours") << int(OutDimmer) << 5
                                                    << done([](QBaseLink& l) {
                                                           l.setValDimmerPercent(50);
                                                           l.setRiseTime(50000);
                                                       })
                                                    << true << QByteArray::fromHex("32 a8c0 00 00 0000 00") << QString();
    QTest::newRow("5 fan regulator speed capped at 3") << int(OutFanCoil) << 5
                                                       << LinkSetter([](QBaseLink& l) { return l.setSpeed(7); }) << true
                                                       << QByteArray::fromHex("03 0000 00 00 0000 00") << QString();
    QTest::newRow("5 ventilation speed") << int(OutFan) << 5 << LinkSetter([](QBaseLink& l) { return l.setSpeed(2); })
                                         << true << QByteArray::fromHex("02 0000 00 00 0000 00") << QString();
    QTest::newRow("5 ventilation speed refused") << int(OutFan) << 5
                                                 << LinkSetter([](QBaseLink& l) { return l.setSpeed(5); }) << true
                                                 << QByteArray::fromHex("ff 0000 00 00 0000 00")
                                                 << QStringLiteral("Unable to set speed to 5  ! Set to default: 255");
    QTest::newRow("5 fan-coil group speed capped at 3")
        << int(OutMemoFanCoil) << 5 << LinkSetter([](QBaseLink& l) { return l.setSpeed(9); }) << true
        << QByteArray::fromHex("03 0000 00 00 0000 00") << QString();
    QTest::newRow("5 fan group without a fan takes nothing")
        << int(OutMemoFan) << 5 << LinkSetter([](QBaseLink& l) { return l.setSpeed(2); }) << true
        << QByteArray::fromHex("00 0000 00 00 0000 00") << QString();
    QTest::newRow("58 automatic fan mode in data 1")
        << int(OutFanCoil) << 58 << LinkSetter([](QBaseLink& l) { return l.setFanModeAuto(true); }) << true
        << QByteArray::fromHex("00 0000 01 00 0000 00") << QString();
    QTest::newRow("7 timer capped at 12 hours") << int(OutRelay) << 7
                                                << done([](QBaseLink& l) { l.setTimeTempo(43201); }) << true
                                                << QByteArray::fromHex("00 0000 00 00 a8c0 00")
                                                << QStringLiteral("[WARNING] temporisation >max tempo -> set max value (12 Hours)");
    QTest::newRow("7 timer of 12 hours") << int(OutRelay) << 7 << done([](QBaseLink& l) { l.setTimeTempo(43200); })
                                         << true << QByteArray::fromHex("00 0000 00 00 a8c0 00") << QString();
    QTest::newRow("80 camera disconnection capped at 1200 s")
        << int(OutVideo) << 80 << LinkSetter([](QBaseLink& l) { return l.setDisconnectCamTime(5000); }) << true
        << QByteArray::fromHex("00 0000 00 00 04b0 00") << QString();
    QTest::newRow("71 DMX mask clears data 2") << int(OutDmx) << 71
                                               << done([](QBaseLink& l) {
                                                      l.setData2(0x33);
                                                      l.setDmxMask(0x0F);
                                                  })
                                               << true << QByteArray::fromHex("00 0000 0f 00 0000 00") << QString();
    QTest::newRow("71 RGBW mask") << int(OutRgbw) << 71 << done([](QBaseLink& l) { l.setDmxMask(0x05); }) << true
                                  << QByteArray::fromHex("00 0000 05 00 0000 00") << QString();
    QTest::newRow("71 DMX group mask") << int(OutMemoDmx) << 71 << done([](QBaseLink& l) { l.setDmxMask(0x81); })
                                       << true << QByteArray::fromHex("00 0000 81 00 0000 00") << QString();
    // 105.47 MHz: 105 and 4700 (0x125c), low byte in data 1.
    QTest::newRow("36 frequency") << int(OutNone) << 36 << done([](QBaseLink& l) { l.setFrequency(105.47); }) << true
                                  << QByteArray::fromHex("69 0000 5c 12 0000 00") << QString();
    QTest::newRow("36 frequency kept to 0.01 MHz") << int(OutNone) << 36
                                                   << done([](QBaseLink& l) { l.setFrequency(87.504); }) << true
                                                   << QByteArray::fromHex("57 0000 88 13 0000 00") << QString();
    QTest::newRow("25 audio source") << int(OutNone) << 25 << done([](QBaseLink& l) { l.setSource(4); }) << true
                                     << QByteArray::fromHex("00 0000 04 00 0000 00") << QString();
    QTest::newRow("62 blinking period") << int(OutRelay) << 62 << done([](QBaseLink& l) { l.setData1(10); }) << true
                                        << QByteArray::fromHex("00 0000 0a 00 0000 00") << QString();
    QTest::newRow("31 volume in 90 s") << int(OutNone) << 31
                                       << done([](QBaseLink& l) {
                                              l.setValDimmerPercent(40);
                                              l.setRiseTime(90);
                                          })
                                       << true << QByteArray::fromHex("28 005a 00 00 0000 00") << QString();
    QTest::newRow("2 gesture up in input value 1") << int(OutRelay) << 2
                                                   << done([](QBaseLink& l) { l.setGesture(MyZvEnum::GestureType(4)); })
                                                   << true << QByteArray::fromHex("00 0000 00 00 0000 04") << QString();
}

void TestQBaseLinkOutput::valueBytes()
{
    QFETCH(int, output);
    QFETCH(int, command);
    QFETCH(LinkSetter, setter);
    QFETCH(bool, result);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    OutputLink link;
    attach(link, output);
    link.setAction(QBaseLinkDefs::EnumCommand(command));
    if (!message.isEmpty())
        QTest::ignoreMessage(message.startsWith(QLatin1String("[WARNING]")) ? QtDebugMsg : QtWarningMsg,
                             qPrintable(message));
    QCOMPARE(setter(link), result);
    QByteArray stored;
    stored.append(char(link.getValDimmer()));
    stored.append(char(link.getRiseTime() >> 8)).append(char(link.getRiseTime() & 0xFF));
    stored.append(char(link.getData1())).append(char(link.getData2()));
    stored.append(char(link.getTimeTempo() >> 8)).append(char(link.getTimeTempo() & 0xFF));
    stored.append(char(link.getInputValue1()));
    QCOMPARE(stored.toHex(' '), bytes.toHex(' '));
    QCOMPARE(int(link.getAction()), command);
}

void TestQBaseLinkOutput::refusedOutputs_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<LinkSetter>("setter");
    QTest::addColumn<QString>("message");

    // The mask setter answers nothing: the row checks that it changed nothing.
    const LinkSetter setMask([](QBaseLink& l) {
        l.setDmxMask(0x0F);
        return false;
    });
    QTest::newRow("speed of a dimmer") << int(OutDimmer) << LinkSetter([](QBaseLink& l) { return l.setSpeed(1); })
                                       << QStringLiteral("no speed data in link for this type of io");
    QTest::newRow("speed without output") << int(OutMissingIo) << LinkSetter([](QBaseLink& l) { return l.setSpeed(1); })
                                          << QStringLiteral("Error :output Io not found");
    QTest::newRow("speed of a mixed group") << int(OutMemoMixed)
                                            << LinkSetter([](QBaseLink& l) { return l.setSpeed(1); })
                                            << QStringLiteral("no speed data in link for this type of io");
    QTest::newRow("speed without group") << int(OutMissingMemo)
                                         << LinkSetter([](QBaseLink& l) { return l.setSpeed(1); })
                                         << QStringLiteral("Error :output memo not found");
    QTest::newRow("speed of a scene") << int(OutScene) << LinkSetter([](QBaseLink& l) { return l.setSpeed(1); })
                                      << QStringLiteral("no speed data for this type of link");
    QTest::newRow("read speed of a relay") << int(OutRelay) << LinkSetter([](QBaseLink& l) {
        quint8 speed = 9;
        return l.getSpeed(speed) || speed != 9;
    }) << QStringLiteral("no speed data in link for this type of io");
    QTest::newRow("fan mode of a variable") << int(OutVariable)
                                            << LinkSetter([](QBaseLink& l) { return l.setFanModeAuto(true); })
                                            << QStringLiteral("no speed data for this type of link");
    QTest::newRow("camera time of a relay") << int(OutRelay)
                                            << LinkSetter([](QBaseLink& l) { return l.setDisconnectCamTime(10); })
                                            << QStringLiteral("Error set time aut dsiconnect output is not a video io");
    QTest::newRow("camera time of a group") << int(OutMemoMixed)
                                            << LinkSetter([](QBaseLink& l) { return l.setDisconnectCamTime(10); })
                                            << QStringLiteral("Error set time aut dsiconnect output is not a io");
    QTest::newRow("read camera time without output") << int(OutMissingIo) << LinkSetter([](QBaseLink& l) {
        quint16 seconds = 0;
        return l.getDisconnectCamTime(seconds);
    }) << QStringLiteral("Error set time aut dsiconnect output is not a video io");
    QTest::newRow("DMX mask of a relay") << int(OutRelay) << setMask << QStringLiteral("Io is not a dmx type");
    QTest::newRow("DMX mask without output") << int(OutMissingIo) << setMask << QStringLiteral("Io not found");
    QTest::newRow("DMX mask of a mixed group") << int(OutMemoMixed) << setMask << QStringLiteral(" memo is not dmx");
    QTest::newRow("DMX mask without group") << int(OutMissingMemo) << setMask << QStringLiteral("memo not found");
    QTest::newRow("DMX mask of a zone") << int(OutZone) << setMask << QStringLiteral("invalid type for dmx get mask");
    QTest::newRow("read DMX mask of a relay") << int(OutRelay)
                                              << LinkSetter([](QBaseLink& l) { return l.getDmxMask() != 0; })
                                              << QStringLiteral("Io is not a dmx type");
}

void TestQBaseLinkOutput::refusedOutputs()
{
    QFETCH(int, output);
    QFETCH(LinkSetter, setter);
    QFETCH(QString, message);

    OutputLink link;
    attach(link, output);
    link.setValDimmerRaw(0x11);
    link.setData1(0x22);
    link.setData2(0x33);
    link.setTimeTempo(0x44);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QVERIFY(!setter(link));
    QCOMPARE(int(link.getValDimmer()), 0x11);
    QCOMPARE(int(link.getData1()), 0x22);
    QCOMPARE(int(link.getData2()), 0x33);
    QCOMPARE(int(link.getTimeTempo()), 0x44);
}

void TestQBaseLinkOutput::frequencyReadsBack()
{
    OutputLink link;
    link.setFrequency(105.47);
    QVERIFY(qAbs(link.getFrequency() - 105.47) < 1e-9);
    link.setFrequency(107.999);
    QVERIFY(qAbs(link.getFrequency() - 108.0) < 1e-9);

    quint8 speed = 0;
    attach(link, OutFanCoil);
    QVERIFY(link.setSpeed(2));
    QVERIFY(link.getSpeed(speed));
    QCOMPARE(int(speed), 2);
    quint16 seconds = 0;
    attach(link, OutVideo);
    QVERIFY(link.setDisconnectCamTime(300));
    QVERIFY(link.getDisconnectCamTime(seconds));
    QCOMPARE(int(seconds), 300);
    attach(link, OutDmx);
    link.setDmxMask(0x07);
    QCOMPARE(int(link.getDmxMask()), 0x07);
}

void TestQBaseLinkOutput::station()
{
    OutputLink link;
    QCOMPARE(link.getStation().getId(), -1);
    QCOMPARE(link.getStation().getZv2Offset(), -1);
    QCOMPARE(link.getStation().getFreq(), 0.0);

    MyStationClass station;
    station.setId(4);
    station.setFreq(101.3);
    station.setName(QStringLiteral("Jazz"));
    link.setStation(station);
    QCOMPARE(link.getParamType(), qint32(QBaseParam::ParamKindLinkStation));
    QCOMPARE(link.getStation(), station);
    const QBaseParam* record = link.getParamLink();
    station.setName(QStringLiteral("News"));
    link.setStation(station);
    QCOMPARE(link.getParamLink(), record);
    QCOMPARE(link.getStation().getName(), QStringLiteral("News"));

    OutputLink infrared;
    infrared.setParamLink(new QParamLinkIr());
    QTest::ignoreMessage(QtDebugMsg, "paramLink type mismatch, cast fails");
    infrared.setStation(station);
    QCOMPARE(infrared.getParamType(), qint32(QBaseParam::ParamKindLinkIr));
    QCOMPARE(infrared.getStation().getId(), -1);
}

void TestQBaseLinkOutput::accessCard()
{
    OutputLink link;
    link.setAccessCardUuid(QByteArray::fromHex("0102"));
    QTest::ignoreMessage(QtWarningMsg, "m_accessCtrlLinkUuid not allocated to load AccessCardUuid");
    QVERIFY(link.getAccessCardUuid().isNull());

    QVERIFY(link.setParamLinkInput(new MyParamLinkAccessCtrl()));
    link.setAccessCardUuid(QByteArray::fromHex("0a0b0c"));
    QCOMPARE(link.getAccessCardUuid(), QByteArray::fromHex("0a0b0c"));
    QCOMPARE(link.getInputParamType(), qint32(QBaseParam::ParamKindLinkAccessCtrl));
}

void TestQBaseLinkOutput::outputOffsets_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("message");

    QTest::newRow("I/O") << int(OutRelay) << 17 << QString();
    QTest::newRow("missing I/O") << int(OutMissingIo) << 0 << QStringLiteral("[ERROR] BaseIo not found");
    QTest::newRow("group") << int(OutMemoMixed) << 9 << QString();
    QTest::newRow("missing group") << int(OutMissingMemo) << 0 << QStringLiteral("[ERROR] Memo not found");
    QTest::newRow("scene") << int(OutScene) << 6 << QString();
    QTest::newRow("variable") << int(OutVariable) << 21 << QString();
    // A system variable's offset is its kind.
    QTest::newRow("system variable") << int(OutVarSys) << 9 << QString();
    QTest::newRow("zone") << int(OutZone) << 0 << QString();
    QTest::newRow("missing zone") << int(OutMissingZone) << 0 << QStringLiteral("[ERROR] Zone not found");
    QTest::newRow("notification") << int(OutNotification) << int((61u << 24) | 12u) << QString();
    QTest::newRow("text without record") << int(OutText) << 0 << QStringLiteral("MyParamLinkText not found ");
    QTest::newRow("nothing") << int(OutNone) << 0 << QStringLiteral("[ERROR] type of output not handled 0");
}

void TestQBaseLinkOutput::outputOffsets()
{
    QFETCH(int, output);
    QFETCH(int, offset);
    QFETCH(QString, message);

    OutputLink link;
    attach(link, output);
    if (!message.isEmpty())
        QTest::ignoreMessage(message.startsWith(QLatin1String("MyParam")) ? QtWarningMsg : QtDebugMsg,
                             qPrintable(message));
    QCOMPARE(link.zv2_getOutputOffset(), offset);
}

void TestQBaseLinkOutput::inputOffsets_data()
{
    QTest::addColumn<int>("zv2Type");
    QTest::addColumn<QString>("input"); // which object the link starts from
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("message");

    QTest::newRow("I/O") << 2 << "relay" << 17 << QString();
    QTest::newRow("missing I/O") << 2 << "" << 0 << QStringLiteral("[ERROR] BaseIo not found");
    QTest::newRow("variable") << 20 << "variable" << 21 << QString();
    // A system variable's record is at its kind.
    QTest::newRow("system variable") << 22 << "varSys" << 9 << QString();
    QTest::newRow("clock") << 5 << "clock" << 4 << QString();
    QTest::newRow("missing clock") << 5 << "" << 0 << QStringLiteral("[ERROR] HorlogeIo not found");
    QTest::newRow("periodic") << 32 << "periodic" << 3 << QString();
    QTest::newRow("missing periodic") << 32 << "" << 0 << QStringLiteral("[ERROR] PeriodicIo not found");
    QTest::newRow("text without record") << 23 << "relay" << 0 << QStringLiteral("MyParamLinkText not found ");
    QTest::newRow("memo, not an input") << 9 << "relay" << 0
                                        << QStringLiteral("[ERROR] type of input not handled 9");
}

void TestQBaseLinkOutput::inputOffsets()
{
    QFETCH(int, zv2Type);
    QFETCH(QString, input);
    QFETCH(int, offset);
    QFETCH(QString, message);

    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.zv2_setOffset(4);
    QPeriodicObj periodic;
    periodic.zv2_setOffset(3);
    InputOffsetLinkQBaseLinkOutput link;
    link.zv2Type = zv2Type;
    if (input == QLatin1String("relay"))
        link.io = m_relay.get();
    else if (input == QLatin1String("variable"))
        link.io = m_variable.get();
    else if (input == QLatin1String("varSys"))
        link.io = m_varSys.get();
    else if (input == QLatin1String("clock"))
        link.clock = &clock;
    else if (input == QLatin1String("periodic"))
        link.periodic = &periodic;
    if (!message.isEmpty())
        QTest::ignoreMessage(message.startsWith(QLatin1String("MyParam")) ? QtWarningMsg : QtDebugMsg,
                             qPrintable(message));
    QCOMPARE(link.zv2_getInputOffset(), offset);
}

void TestQBaseLinkOutput::linkOutput()
{
    OutputLink link;
    QCOMPARE(link.getLinkOutput(), static_cast<void*>(nullptr));
    attach(link, OutRelay);
    QCOMPARE(link.getLinkOutput(), static_cast<void*>(m_relay.get()));
    attach(link, OutMemoMixed);
    QCOMPARE(link.getLinkOutput(), static_cast<void*>(m_memoMixed.get()));
    attach(link, OutScene);
    QCOMPARE(link.getLinkOutput(), static_cast<void*>(m_scene.get()));
    attach(link, OutVariable);
    QCOMPARE(link.getLinkOutput(), static_cast<void*>(m_variable.get()));
    attach(link, OutVarSys);
    QCOMPARE(link.getLinkOutput(), static_cast<void*>(m_varSys.get()));
    attach(link, OutZone);
    QCOMPARE(link.getLinkOutput(), static_cast<void*>(nullptr));

    // The text output's record gives the text's first table offset.
    attach(link, OutText);
    auto* record = new MyParamLinkText();
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
    item->zv2_addOffset(40);
    item->zv2_addOffset(41);
    record->setItemText(item);
    QVERIFY(link.setParamLink(record));
    QCOMPARE(link.zv2_getOutputOffset(), 40);
    item->zv2_clearListOffset();
    QCOMPARE(link.zv2_getOutputOffset(), -1);
}

void TestQBaseLinkOutput::actionText_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("5 on a dimmer") << int(OutDimmer) << 5 << QStringLiteral("Dimmer value") << QString();
    QTest::newRow("5 on a fan regulator") << int(OutFanCoil) << 5 << QStringLiteral("Speed") << QString();
    QTest::newRow("5 on a ventilation") << int(OutFan) << 5 << QStringLiteral("Speed") << QString();
    QTest::newRow("5 on a fan group") << int(OutMemoFan) << 5 << QStringLiteral("Speed") << QString();
    QTest::newRow("5 on a mixed group") << int(OutMemoMixed) << 5 << QStringLiteral("Dimmer value") << QString();
    QTest::newRow("5 on a variable") << int(OutVariable) << 5 << QStringLiteral("Value") << QString();
    QTest::newRow("5 on a scene") << int(OutScene) << 5 << QStringLiteral("Dimmer value") << QString();
    QTest::newRow("5 without output") << int(OutMissingIo) << 5 << QStringLiteral("???")
                                      << QStringLiteral(" Error output io not found");
    QTest::newRow("5 without group") << int(OutMissingMemo) << 5 << QStringLiteral("???")
                                     << QStringLiteral(" Error output memo not found");
    QTest::newRow("15 on a variable") << int(OutVariable) << 15 << QStringLiteral("Value/0 alternated") << QString();
    QTest::newRow("15 on a relay") << int(OutRelay) << 15 << QStringLiteral("Value/Off alternated") << QString();
    QTest::newRow("16 on a fan group") << int(OutMemoFanCoil) << 16 << QStringLiteral("Increase speed") << QString();
    QTest::newRow("16 on a mixed group") << int(OutMemoMixed) << 16 << QStringLiteral("Increase") << QString();
    QTest::newRow("16 on a zone") << int(OutZone) << 16 << QStringLiteral("Increment setpoint") << QString();
    QTest::newRow("16 on a fan regulator") << int(OutFanCoil) << 16 << QStringLiteral("Increase speed") << QString();
    QTest::newRow("16 on a dimmer") << int(OutDimmer) << 16 << QStringLiteral("???") << QString();
    QTest::newRow("16 on a variable") << int(OutVariable) << 16 << QStringLiteral("Increase") << QString();
    QTest::newRow("17 on a mixed group") << int(OutMemoMixed) << 17 << QStringLiteral("???") << QString();
    QTest::newRow("17 on a fan group") << int(OutMemoFan) << 17 << QStringLiteral("Decrease speed") << QString();
    QTest::newRow("17 on a zone") << int(OutZone) << 17 << QStringLiteral("Decrement setpoint") << QString();
    QTest::newRow("17 on a ventilation") << int(OutFan) << 17 << QStringLiteral("Decrease speed") << QString();
    QTest::newRow("17 on a relay") << int(OutRelay) << 17 << QStringLiteral("???") << QString();
    QTest::newRow("17 on a variable") << int(OutVariable) << 17 << QStringLiteral("Decrease") << QString();
    QTest::newRow("18 on a notification") << int(OutNotification) << 18 << QStringLiteral("Send notification")
                                          << QString();
    QTest::newRow("18 on a text output") << int(OutText) << 18 << QStringLiteral("Send text") << QString();
    QTest::newRow("71 on an RGBW output") << int(OutRgbw) << 71 << QStringLiteral("Color value") << QString();
    QTest::newRow("71 on a DMX output") << int(OutDmx) << 71 << QStringLiteral("DMX value") << QString();
    QTest::newRow("71 on an RGBW group") << int(OutMemoRgbw) << 71 << QStringLiteral("Color value") << QString();
    QTest::newRow("71 on a DMX group") << int(OutMemoDmx) << 71 << QStringLiteral("DMX value") << QString();
    QTest::newRow("71 on a scene") << int(OutScene) << 71 << QStringLiteral("DMX value") << QString();
    QTest::newRow("71 without group") << int(OutMissingMemo) << 71 << QStringLiteral("???")
                                      << QStringLiteral(" Error output memo not found");
    QTest::newRow("74 on an RGBW output") << int(OutRgbw) << 74 << QStringLiteral("Color value/Off alternated")
                                          << QString();
    QTest::newRow("74 without group") << int(OutMissingMemo) << 74 << QStringLiteral("???")
                                      << QStringLiteral(" Error output memo not found");
    QTest::newRow("75 on an RGBW group") << int(OutMemoRgbw) << 75 << QStringLiteral("HSV dimmer function raise")
                                         << QString();
    QTest::newRow("75 on a DMX output") << int(OutDmx) << 75 << QStringLiteral("DMX function raise") << QString();
    QTest::newRow("76 on an RGBW output") << int(OutRgbw) << 76 << QStringLiteral("HSV dimmer function drop")
                                          << QString();
    QTest::newRow("76 without output") << int(OutMissingIo) << 76 << QStringLiteral("???")
                                       << QStringLiteral(" Error output io not found");
    QTest::newRow("89 play/pause") << int(OutRelay) << 89 << QStringLiteral("???") << QString();
    QTest::newRow("92 stop") << int(OutRelay) << 92 << QStringLiteral("???") << QString();
    QTest::newRow("19, a gap") << int(OutRelay) << 19 << QStringLiteral("???") << QString();
    QTest::newRow("105, past the last") << int(OutRelay) << 105 << QStringLiteral("???") << QString();
    QTest::newRow("2 generic") << int(OutRelay) << 2 << QStringLiteral("On") << QString();
    QTest::newRow("28 generic") << int(OutRelay) << 28 << QStringLiteral("Off") << QString();
    QTest::newRow("62 generic") << int(OutRelay) << 62 << QStringLiteral("Blinking") << QString();
    QTest::newRow("0 generic") << int(OutRelay) << 0 << QStringLiteral("???") << QString();
}

void TestQBaseLinkOutput::actionText()
{
    QFETCH(int, output);
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(QString, message);

    OutputLink link;
    attach(link, output);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QCOMPARE(link.getActionText(QBaseLinkDefs::EnumCommand(command)), text);
}

void TestQBaseLinkOutput::outputLinkText_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<bool>("withAddress");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("I/O name") << int(OutRelay) << false << QStringLiteral("Hall light") << QString();
    QTest::newRow("missing I/O") << int(OutMissingIo) << true << QStringLiteral("Error in link") << QString();
    QTest::newRow("group") << int(OutMemoMixed) << true << QStringLiteral("Ground floor") << QString();
    QTest::newRow("missing group") << int(OutMissingMemo) << true << QStringLiteral("Error in link") << QString();
    QTest::newRow("scene") << int(OutScene) << true << QStringLiteral("Evening") << QString();
    QTest::newRow("variable") << int(OutVariable) << true << QStringLiteral("Guests") << QString();
    QTest::newRow("zone") << int(OutZone) << true << QStringLiteral("Living") << QString();
    QTest::newRow("missing zone") << int(OutMissingZone) << true << QStringLiteral("Error  in link") << QString();
    QTest::newRow("notification") << int(OutNotification) << true << QStringLiteral("Alarm Intrusion") << QString();
    QTest::newRow("nothing") << int(OutNone) << true << QString()
                             << QStringLiteral(" type not handled in getOutputLinkText  0");
}

void TestQBaseLinkOutput::outputLinkText()
{
    QFETCH(int, output);
    QFETCH(bool, withAddress);
    QFETCH(QString, text);
    QFETCH(QString, message);

    OutputLink link;
    attach(link, output);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QCOMPARE(link.getOutputLinkText(true, false, withAddress), text);

    if (output == OutRelay)
        QCOMPARE(link.getOutputLinkText(true, false, true), m_relay->getNameWithAddress(false, true, false));
    if (output == OutVarSys)
        QCOMPARE(link.getOutputLinkText(true, false, true), m_varSys->getName(false));
}

AMBERVAULT_TEST_APPLESS(TestQBaseLinkOutput)
#include "tst_qbaselinkoutput.moc"

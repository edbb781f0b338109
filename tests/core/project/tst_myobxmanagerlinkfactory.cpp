#include "core/links/mylinkiocloudnotif.h"
#include "core/links/mylinkiodaliio.h"
#include "core/links/qlinkanalogio.h"
#include "core/links/qlinkanalogoutput.h"
#include "core/links/qlinkclockio.h"
#include "core/links/qlinkclockoutput.h"
#include "core/links/qlinkioambiance.h"
#include "core/links/qlinkioio.h"
#include "core/links/qlinkiomemo.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/links/qlinkiovariable.h"
#include "core/links/qlinkiovarsys.h"
#include "core/links/qlinkonchange.h"
#include "core/links/qlinkperiodio.h"
#include "core/links/qlinkperiodoutput.h"
#include "core/links/qlinkstring.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace {

// The name of the most derived link class of the factory's output.
QString linkFactoryClassName(const QBaseLink* link)
{
    if (!link)
        return QStringLiteral("null");
    if (dynamic_cast<const MyLinkIoDaliIo*>(link))
        return QStringLiteral("MyLinkIoDaliIo");
    if (dynamic_cast<const QLinkIoIo*>(link))
        return QStringLiteral("QLinkIoIo");
    if (dynamic_cast<const QLinkOnChange*>(link))
        return QStringLiteral("QLinkOnChange");
    if (dynamic_cast<const QLinkString*>(link))
        return QStringLiteral("QLinkString");
    if (dynamic_cast<const QLinkAnalogIo*>(link))
        return QStringLiteral("QLinkAnalogIo");
    if (dynamic_cast<const QLinkAnalogOutput*>(link))
        return QStringLiteral("QLinkAnalogOutput");
    if (dynamic_cast<const QLinkIoMemo*>(link))
        return QStringLiteral("QLinkIoMemo");
    if (dynamic_cast<const QlinkIoVariable*>(link))
        return QStringLiteral("QlinkIoVariable");
    if (dynamic_cast<const QLinkIoVarSys*>(link))
        return QStringLiteral("QLinkIoVarSys");
    if (dynamic_cast<const QLinkIoAmbiance*>(link))
        return QStringLiteral("QLinkIoAmbiance");
    if (dynamic_cast<const QLinkIoTemperatureZone*>(link))
        return QStringLiteral("QLinkIoTemperatureZone");
    if (dynamic_cast<const MyLinkIoCloudNotif*>(link))
        return QStringLiteral("MyLinkIoCloudNotif");
    if (dynamic_cast<const QLinkClockIo*>(link))
        return QStringLiteral("QLinkClockIo");
    if (dynamic_cast<const QLinkClockOutput*>(link))
        return QStringLiteral("QLinkClockOutput");
    if (dynamic_cast<const QLinkPeriodIo*>(link))
        return QStringLiteral("QLinkPeriodIo");
    if (dynamic_cast<const QLinkPeriodOutput*>(link))
        return QStringLiteral("QLinkPeriodOutput");
    return QStringLiteral("other");
}

// The objects one row of the table draws a link between. Sources: "io:<type>",
// "plain:<type>" (an I/O of that type not of its class), "clock", "periodic".
// Targets: "io:<type>", "memo:<type>", "var:<0 boolean, 1 numeric>", "varsys",
// "scene", "zone", "cloud", "none".
struct LinkFactoryEnds
{
    std::unique_ptr<QBaseIo> sourceIo;
    std::unique_ptr<QHorlObj> clock;
    std::unique_ptr<QPeriodicObj> periodic;
    std::unique_ptr<QBaseIo> targetIo;
    std::unique_ptr<QMemoObj> memo;
    std::unique_ptr<QVarObj> variable;
    std::unique_ptr<QVarSysObj> varSys;
    QAmbGroupObj group;
    std::unique_ptr<QAmbScene> scene;
    std::unique_ptr<QZoneObj> zone;
    std::unique_ptr<MyCloudNotificationObj> notification;

    LinkFactoryEnds(const QString& source, const QString& target)
    {
        const QStringList from = source.split(QLatin1Char(':'));
        if (from.at(0) == QLatin1String("io"))
            sourceIo = TestLinks::ioOfType(from.at(1).toInt(), nullptr, 1);
        else if (from.at(0) == QLatin1String("plain"))
            sourceIo = std::make_unique<TestLinks::PlainIo>(QBaseIoDefs::TypeIo(from.at(1).toInt()), 1);
        else if (from.at(0) == QLatin1String("clock"))
            clock = std::make_unique<QHorlObj>(MyZvEnum::ClockType(0));
        else
            periodic = std::make_unique<QPeriodicObj>();

        const QStringList to = target.split(QLatin1Char(':'));
        if (to.at(0) == QLatin1String("io")) {
            targetIo = TestLinks::ioOfType(to.at(1).toInt(), nullptr, 2);
        } else if (to.at(0) == QLatin1String("memo")) {
            memo = std::make_unique<QMemoObj>(QMemoObj::EnumMemoType(to.at(1).toInt()));
        } else if (to.at(0) == QLatin1String("var")) {
            variable = std::make_unique<QVarObj>(7u);
            variable->setTypeofVariable(quint8(to.at(1).toInt()));
        } else if (to.at(0) == QLatin1String("varsys")) {
            varSys = std::make_unique<QVarSysObj>(QVarSysObj::VarSysDayNight);
        } else if (to.at(0) == QLatin1String("scene")) {
            scene = std::make_unique<QAmbScene>(&group);
        } else if (to.at(0) == QLatin1String("zone")) {
            zone = std::make_unique<QZoneObj>(0x44000001u);
        } else if (to.at(0) == QLatin1String("cloud")) {
            notification = std::make_unique<MyCloudNotificationObj>();
        }
    }

    template <typename Source>
    QBaseLink* createFrom(MyObxManager& project, Source* from, QString* reason)
    {
        if (memo)
            return project.CreateNewLinkItem(from, memo.get(), reason);
        if (variable)
            return project.CreateNewLinkItem(from, variable.get(), reason);
        if (varSys)
            return project.CreateNewLinkItem(from, varSys.get(), reason);
        if (scene)
            return project.CreateNewLinkItem(from, scene.get(), reason);
        if (zone)
            return project.CreateNewLinkItem(from, zone.get(), reason);
        if (notification)
            return project.CreateNewLinkItem(from, notification.get(), reason);
        return project.CreateNewLinkItem(from, targetIo.get(), reason);
    }

    QBaseLink* create(MyObxManager& project, QString* reason)
    {
        if (sourceIo)
            return createFrom(project, sourceIo.get(), reason);
        if (clock)
            return createFrom(project, clock.get(), reason);
        return createFrom(project, periodic.get(), reason);
    }
};

} // namespace

class TestMyObxManagerLinkFactory : public QObject
{
    Q_OBJECT

private slots:
    void linkByPair_data();
    void linkByPair();
    void missingEndDrawsNoSerial_data();
    void missingEndDrawsNoSerial();
    void refusedTemporisedRelayOntoZoneGivesReason();
};

void TestMyObxManagerLinkFactory::linkByPair_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("linkClass");
    QTest::addColumn<int>("typeOfLink");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("inputKind");
    QTest::addColumn<int>("outputKind");
    QTest::addColumn<QString>("param");

    const int none = QBaseLinkDefs::CMDNOACTION;
    // On-change sources.
    QTest::newRow("relay onto relay") << "io:1" << "io:1" << "QLinkOnChange" << 10 << int(QBaseLinkDefs::CMDON) << 1
                                      << 1 << "";
    QTest::newRow("relay onto memo") << "io:1" << "memo:0" << "QLinkOnChange" << 10 << int(QBaseLinkDefs::CMDON) << 1
                                     << 3 << "";
    QTest::newRow("relay onto cloud") << "io:1" << "cloud" << "QLinkOnChange" << 10
                                      << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 9 << "";
    QTest::newRow("variable onto variable") << "io:16" << "var:0" << "QLinkOnChange" << 10
                                            << int(QBaseLinkDefs::CMDONOFF) << 5 << 5 << "";
    QTest::newRow("variable onto zone") << "io:16" << "zone" << "QLinkIoTemperatureZone" << 10
                                        << int(QBaseLinkDefs::CMDSETORDER) << 5 << 7 << "";
    QTest::newRow("system variable onto scene") << "io:17" << "scene" << "QLinkOnChange" << 10
                                                << int(QBaseLinkDefs::CMDSETAMBIANCE) << 8 << 4 << "";
    // Low-voltage dimmable and RGBW outputs.
    QTest::newRow("bvok onto relay") << "io:42" << "io:1" << "QLinkOnChange" << 10 << int(QBaseLinkDefs::CMDON) << 1
                                     << 1 << "";
    QTest::newRow("bvok onto memo") << "io:42" << "memo:0" << "QLinkIoMemo" << 0 << int(QBaseLinkDefs::CMDONOFF)
                                    << 1 << 3 << "";
    QTest::newRow("rgbw onto variable") << "io:46" << "var:1" << "QlinkIoVariable" << 0 << int(QBaseLinkDefs::CMDINC)
                                        << 1 << 5 << "";
    QTest::newRow("rgbw onto scene") << "io:46" << "scene" << "QLinkIoAmbiance" << 0
                                     << int(QBaseLinkDefs::CMDSETAMBIANCE) << 1 << 4 << "";
    QTest::newRow("rgbw onto system variable") << "io:46" << "varsys" << "QLinkIoVarSys" << 0
                                               << int(QBaseLinkDefs::CMDONOFF) << 1 << 8 << "";
    QTest::newRow("bvok onto cloud") << "io:42" << "cloud" << "MyLinkIoCloudNotif" << 0
                                     << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 9 << "";
    // Text input.
    QTest::newRow("text onto relay") << "io:4" << "io:1" << "QLinkString" << 7 << int(QBaseLinkDefs::CMDON) << 1 << 1
                                     << "";
    QTest::newRow("text onto infrared") << "io:4" << "io:19" << "QLinkString" << 7
                                        << int(QBaseLinkDefs::CMDIRSENDCODE) << 1 << 1 << "ir";
    QTest::newRow("text onto numeric variable") << "io:4" << "var:1" << "QLinkString" << 7
                                                << int(QBaseLinkDefs::CMDINC) << 1 << 5 << "";
    QTest::newRow("text onto cloud") << "io:4" << "cloud" << "MyLinkIoCloudNotif" << 0
                                     << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 9 << "";
    // Analogue sources.
    QTest::newRow("0-10 V onto relay") << "io:21" << "io:1" << "QLinkAnalogIo" << 5 << int(QBaseLinkDefs::CMDON) << 1
                                       << 1 << "";
    QTest::newRow("0-10 V onto memo") << "io:21" << "memo:10" << "QLinkAnalogOutput" << 6
                                      << int(QBaseLinkDefs::CMDON) << 1 << 3 << "";
    QTest::newRow("plain 0-10 V onto memo") << "plain:21" << "memo:0" << "null" << 0 << none << 0 << 0 << "";
    QTest::newRow("luminosity onto shutter") << "io:36" << "io:6" << "QLinkAnalogIo" << 5
                                             << int(QBaseLinkDefs::CMDNEPOUP) << 1 << 1 << "";
    QTest::newRow("humidity onto fan memo") << "io:37" << "memo:10" << "QLinkAnalogOutput" << 6
                                            << int(QBaseLinkDefs::CMDVALDIM) << 1 << 3 << "";
    QTest::newRow("wind onto cloud") << "io:41" << "cloud" << "QLinkAnalogOutput" << 6
                                     << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 9 << "";
    QTest::newRow("pressure onto boolean variable") << "io:38" << "var:0" << "QLinkAnalogOutput" << 6
                                                    << int(QBaseLinkDefs::CMDOFF) << 1 << 5 << "";
    // Motion sensor.
    QTest::newRow("motion onto dali") << "io:34" << "io:29" << "QLinkIoIo" << 1 << int(QBaseLinkDefs::CMDON) << 1 << 1
                                      << "";
    QTest::newRow("motion onto dimmer memo") << "io:34" << "memo:2" << "QLinkIoMemo" << 0
                                             << int(QBaseLinkDefs::CMDON) << 1 << 3 << "";
    // Basic temporised relay.
    QTest::newRow("basic tempo onto relay") << "io:52" << "io:1" << "null" << 0 << none << 0 << 0 << "";
    QTest::newRow("basic tempo onto memo") << "io:52" << "memo:0" << "null" << 0 << none << 0 << 0 << "";
    QTest::newRow("basic tempo onto cloud") << "io:52" << "cloud" << "null" << 0 << none << 0 << 0 << "";
    // Every other source.
    QTest::newRow("push-button onto dali") << "io:2" << "io:29" << "MyLinkIoDaliIo" << 1
                                           << int(QBaseLinkDefs::CMDFCTDIM) << 1 << 1 << "";
    QTest::newRow("push-button onto infrared") << "io:2" << "io:19" << "QLinkIoIo" << 1
                                               << int(QBaseLinkDefs::CMDIRSENDCODE) << 1 << 1 << "ir";
    QTest::newRow("access control onto dmx") << "io:40" << "io:25" << "QLinkIoIo" << 1
                                             << int(QBaseLinkDefs::CMDDMXTEMPOVAL) << 1 << 1 << "dmx";
    QTest::newRow("push-button onto boolean variable") << "io:2" << "var:0" << "QlinkIoVariable" << 0
                                                       << int(QBaseLinkDefs::CMDONOFF) << 1 << 5 << "";
    QTest::newRow("push-button onto numeric variable") << "io:2" << "var:1" << "QlinkIoVariable" << 0
                                                       << int(QBaseLinkDefs::CMDINC) << 1 << 5 << "";
    QTest::newRow("push-button onto zone") << "io:2" << "zone" << "QLinkIoTemperatureZone" << 9
                                           << int(QBaseLinkDefs::CMDSETORDER) << 1 << 7 << "";
    QTest::newRow("push-button onto shutter memo") << "io:2" << "memo:1" << "QLinkIoMemo" << 0
                                                   << int(QBaseLinkDefs::CMDNEPOFCT) << 1 << 3 << "";
    // Clocks.
    QTest::newRow("clock onto relay") << "clock" << "io:1" << "QLinkClockIo" << 0 << int(QBaseLinkDefs::CMDON) << 2
                                      << 1 << "";
    QTest::newRow("clock onto boolean variable") << "clock" << "var:0" << "QLinkClockOutput" << 0
                                                 << int(QBaseLinkDefs::CMDOFF) << 2 << 5 << "";
    QTest::newRow("clock onto numeric variable") << "clock" << "var:1" << "QLinkClockOutput" << 0
                                                 << int(QBaseLinkDefs::CMDINC) << 2 << 5 << "";
    QTest::newRow("clock onto dmx memo") << "clock" << "memo:6" << "QLinkClockOutput" << 0
                                         << int(QBaseLinkDefs::CMDDMXON) << 2 << 3 << "";
    QTest::newRow("clock onto system variable") << "clock" << "varsys" << "QLinkClockOutput" << 0
                                                << int(QBaseLinkDefs::CMDOFF) << 2 << 8 << "";
    QTest::newRow("clock onto cloud") << "clock" << "cloud" << "QLinkClockOutput" << 0
                                      << int(QBaseLinkDefs::CMDSENDSTR) << 2 << 9 << "";
    QTest::newRow("clock onto scene") << "clock" << "scene" << "QLinkIoAmbiance" << 0
                                      << int(QBaseLinkDefs::CMDSETAMBIANCE) << 2 << 4 << "";
    QTest::newRow("clock onto zone") << "clock" << "zone" << "QLinkIoTemperatureZone" << 9
                                     << int(QBaseLinkDefs::CMDSETORDER) << 2 << 7 << "";
    // Periodic objects.
    QTest::newRow("periodic onto relay") << "periodic" << "io:1" << "QLinkPeriodIo" << 0
                                         << int(QBaseLinkDefs::CMDONOFF) << 6 << 1 << "";
    QTest::newRow("periodic onto dmx memo") << "periodic" << "memo:6" << "QLinkPeriodOutput" << 0
                                            << int(QBaseLinkDefs::CMDDMXVALDIM) << 6 << 3 << "dmx";
    QTest::newRow("periodic onto cloud") << "periodic" << "cloud" << "QLinkPeriodOutput" << 0
                                         << int(QBaseLinkDefs::CMDSENDSTR) << 6 << 9 << "";
    QTest::newRow("periodic onto scene") << "periodic" << "scene" << "QLinkIoAmbiance" << 0
                                         << int(QBaseLinkDefs::CMDSETAMBIANCE) << 6 << 4 << "";
    QTest::newRow("periodic onto zone") << "periodic" << "zone" << "QLinkIoTemperatureZone" << 9
                                        << int(QBaseLinkDefs::CMDSETORDER) << 6 << 7 << "";
}

void TestMyObxManagerLinkFactory::linkByPair()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, linkClass);
    QFETCH(int, typeOfLink);
    QFETCH(int, command);
    QFETCH(int, inputKind);
    QFETCH(int, outputKind);
    QFETCH(QString, param);

    MyObxManager project;
    LinkFactoryEnds ends(source, target);
    const quint32 before = project.getParamGlobalConst().getLastUniqueSerial();
    std::unique_ptr<QBaseLink> link(ends.create(project, nullptr));

    QCOMPARE(linkFactoryClassName(link.get()), linkClass);
    const quint32 after = project.getParamGlobalConst().getLastUniqueSerial();
    if (!link) {
        QCOMPARE(after, before);
        return;
    }
    // One unique serial per link, and the link carries it.
    QCOMPARE(after, before + 1);
    QCOMPARE(int(link->getTypeOfLink()), typeOfLink);
    QCOMPARE(int(link->getAction()), command);
    QCOMPARE(link->getInputObjectType(), inputKind);
    QCOMPARE(link->getOutputObjectType(), outputKind);
    if (param == QLatin1String("ir"))
        QVERIFY(dynamic_cast<QParamLinkIr*>(link->getParamLink()));
    else if (param == QLatin1String("dmx"))
        QVERIFY(dynamic_cast<QParamLinkDmx*>(link->getParamLink()));
}

void TestMyObxManagerLinkFactory::missingEndDrawsNoSerial_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("I/O") << "io:1";
    QTest::newRow("memo") << "memo:0";
    QTest::newRow("variable") << "var:0";
    QTest::newRow("system variable") << "varsys";
    QTest::newRow("scene") << "scene";
    QTest::newRow("zone") << "zone";
    QTest::newRow("cloud") << "cloud";
}

void TestMyObxManagerLinkFactory::missingEndDrawsNoSerial()
{
    QFETCH(QString, target);
    MyObxManager project;
    LinkFactoryEnds ends(QStringLiteral("io:2"), target);
    ends.sourceIo.reset();
    QTest::ignoreMessage(QtDebugMsg, "input or output missing");
    QBaseIo* noSource = nullptr;
    QVERIFY(!ends.createFrom(project, noSource, nullptr));
    QCOMPARE(project.getParamGlobalConst().getLastUniqueSerial(), 0u);

    // A source without a target.
    const auto source = TestLinks::ioOfType(QBaseIoDefs::TypeInputIo);
    QTest::ignoreMessage(QtDebugMsg, "input or output missing");
    QVERIFY(!project.CreateNewLinkItem(source.get(), static_cast<QMemoObj*>(nullptr)));
    QCOMPARE(project.getParamGlobalConst().getLastUniqueSerial(), 0u);
}

void TestMyObxManagerLinkFactory::refusedTemporisedRelayOntoZoneGivesReason()
{
    MyObxManager project;
    LinkFactoryEnds ends(QStringLiteral("io:52"), QStringLiteral("zone"));
    QString reason;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("basic temporized relay")));
    QVERIFY(!ends.create(project, &reason));
    QVERIFY(reason.contains(QLatin1String("basic temporized relay")));
}

AMBERVAULT_TEST_APPLESS(TestMyObxManagerLinkFactory)
#include "tst_myobxmanagerlinkfactory.moc"

#include "core/foundation/mydatetime.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qfyroio.h"
#include "core/io/qinputio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qtempio.h"
#include "core/links/mybaselinktemperature.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/doorstation/mydoorstationitem.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/family/mybasedoorstationmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparambacklightxolmng.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/params/qparambacklight.h"
#include "core/params/qparamrsbus.h"
#include "core/project/myglobaldata.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/params/myparamxolmng.h"
#include "core/params/myparamxupok.h"
#include "core/params/qparamlinkir.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxedgeproject.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtTest>

// The project of edge values saved, opened and saved again: what the file
// holds at its limits comes back as it went.
class TestObxEdgeProjectRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsEveryValue_data();
    void keepsEveryValue();
    void namesFillTheirFields();
    void valuesBeyondTheWidgetsComeBack_data();
    void valuesBeyondTheWidgetsComeBack();
    void followerGroupsComeBack_data();
    void followerGroupsComeBack();
};

namespace EdgeRoundTrip {

bool open(const QByteArray& bytes, MyObxManager& project)
{
    QBuffer input;
    input.setData(bytes);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    MyObxFileReader reader(project);
    return reader.openObx(input, QStringLiteral("edge.obx"), false);
}

// The lines of two saved files that differ, but for the installation's serial
// counter, which opening moves by one serial per link.
QStringList differentLines(const QByteArray& first, const QByteArray& second)
{
    const QList<QByteArray> a = first.split('\n');
    const QList<QByteArray> b = second.split('\n');
    QStringList lines;
    if (a.size() != b.size())
        lines << QStringLiteral("line count %1 != %2").arg(a.size()).arg(b.size());
    const QByteArray counterRecord = QByteArray("MyParamGlobal").toHex();
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i) && !a.at(i).contains(counterRecord))
            lines << QStringLiteral("line %1: %2").arg(i).arg(TestObxProject::savedDifference(a.at(i), b.at(i)));
    }
    return lines;
}

QString addressText(const MyEthCfg& cfg)
{
    const auto text = [](const QHostAddress& address) {
        return address.isNull() ? QStringLiteral("unset") : address.toString();
    };
    return text(cfg.getIpAddress().ip()) + QLatin1Char('/') + text(cfg.getGateway()) + QLatin1Char('/')
           + text(cfg.getDns());
}

// The values of a module's own kinds, as text.
QStringList moduleValuesOf(QBaseModule* module, const QString& kind)
{
    QStringList values;
    const QString type = QString::number(int(module->getModuleType()));
    if (kind == QLatin1String("backlight")) {
        if (const QParamBacklight* backlight = TestObxEdgeProject::backlightOf(module))
            values << QStringLiteral("%1 day %2/%3 night %4/%5")
                          .arg(type)
                          .arg(backlight->getDayOnPercent())
                          .arg(backlight->getDayOffPercent())
                          .arg(backlight->getNightOnPercent())
                          .arg(backlight->getNightOffPercent());
    } else if (kind == QLatin1String("backlit families")) {
        if (const auto* backlit = dynamic_cast<const MyBaseBxModule*>(module)) {
            const QParamBacklight& backlight = backlit->getParamConst();
            values << QStringLiteral("%1 family %2 day %3/%4 night %5/%6")
                          .arg(type)
                          .arg(int(backlit->getFamily()))
                          .arg(backlight.getDayOnPercent())
                          .arg(backlight.getDayOffPercent())
                          .arg(backlight.getNightOnPercent())
                          .arg(backlight.getNightOffPercent());
        }
    } else if (kind == QLatin1String("RGBW controller")) {
        if (const auto* controller = dynamic_cast<const MyXkroma01Module*>(module)) {
            values << QStringLiteral("mode %1 follow %2")
                          .arg(int(controller->getCurrentMode()))
                          .arg(int(controller->getFollow1stOutput()));
            for (int i = 0; i < controller->getNumberOfIo(); ++i) {
                if (const auto* dimmer = dynamic_cast<const QDimIo*>(controller->getIo(i)))
                    values << QStringLiteral("dimmer %1/%2")
                                  .arg(dimmer->getDimParamConst().getValMin())
                                  .arg(dimmer->getDimParamConst().getValMax());
            }
        }
    } else if (kind == QLatin1String("masters")) {
        if (auto* master = dynamic_cast<MyBaseJervNgModule*>(module)) {
            const auto* input = dynamic_cast<const QInputIo*>(master->getIo(QBaseIoDefs::TypeInputIo, 0));
            const QBaseIo* relay = master->getIo(QBaseIoDefs::TypeTorIo, 0);
            values << QStringLiteral("%1 long push %2 consumption %3 services %4")
                          .arg(type)
                          .arg(input ? int(input->getLongPush()) : -1)
                          .arg(relay ? int(relay->getConso()) : -1)
                          .arg(int(master->getXupokParam().getServiceOptions() & 3));
            values << type + QLatin1Char(' ') + addressText(master->getXupokParam().getEthCfg());
        }
    } else if (kind == QLatin1String("pulse counter")) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            const QBaseIo* io = module->getIo(i);
            const auto* input = dynamic_cast<const QPulseIo*>(io);
            const auto* sum = dynamic_cast<const QPulseCombinationIo*>(io);
            if (input)
                values << QStringLiteral("input %1/%2/%3 unit of %4")
                              .arg(input->getPulseRef())
                              .arg(input->getUnitRef())
                              .arg(input->getTimeRef())
                              .arg(input->getUnitText().size());
            else if (sum)
                values << QStringLiteral("sum type %1 %2/%3/%4 unit of %5")
                              .arg(int(sum->getPulseType()))
                              .arg(sum->getPulseRef())
                              .arg(sum->getUnitRef())
                              .arg(sum->getTimeRef())
                              .arg(sum->getUnitText().size());
        }
    } else if (kind == QLatin1String("meters, serial, Modbus, door station")) {
        if (const auto* mono = dynamic_cast<const QMonElecModule*>(module))
            values << QStringLiteral("single-phase meter %1").arg(int(mono->getFrequency()));
        if (const auto* three = dynamic_cast<const QTriElecModule*>(module))
            values << QStringLiteral("three-phase meter %1 wiring %2")
                          .arg(int(three->getFrequency()))
                          .arg(int(three->getWiringConfig()));
        if (auto* serial = dynamic_cast<QLino_01Module*>(module))
            values << QStringLiteral("baud %1").arg(serial->getParamConst().getBaudRate());
        if (auto* slave = dynamic_cast<MyBaseModbusModule*>(module)) {
            const MyParamBaseModbusModule* param = slave->getParam();
            if (param)
                values << QStringLiteral("slave %1 register %2")
                              .arg(param->getIdSlave())
                              .arg(param->getInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 0xFFFF));
        }
        if (auto* station = dynamic_cast<MyBaseDoorStationModule*>(module)) {
            if (const QSharedPointer<MyDoorStationItem> item = station->getDoorStationItem()) {
                for (const auto& user : item->getListOfUser())
                    values << QStringLiteral("user of %1, password of %2").arg(user.first.size()).arg(user.second.size());
            }
        }
    }
    return values;
}

// The values of the installation's objects of one kind, as text.
QStringList objectValuesOf(const MyObxManager& project, const QString& kind)
{
    QStringList values;
    if (kind == QLatin1String("clocks")) {
        for (const QHorlObj* clock : project.getClockList())
            values << QStringLiteral("time %1 filters %2/%3/%4")
                          .arg(clock->getTime())
                          .arg(clock->getMaskDay())
                          .arg(clock->getMaskMonth())
                          .arg(clock->getMaskYear());
    } else if (kind == QLatin1String("zones and profiles")) {
        for (const QZoneObj* zone : project.getZoneList())
            values << QStringLiteral("zone hides %1/%2")
                          .arg(quint32(zone->getHideModeTemp()) & 0xF0, 0, 16)
                          .arg(quint32(zone->getHideModeRegul()) & 0x80, 0, 16);
        for (const auto& profile : project.getGlobalData().getProfiles())
            values << QStringLiteral("profile named in %1").arg(profile->getName().size());
    } else if (kind == QLatin1String("scenes")) {
        for (const QAmbGroupObj* group : project.getAmbGroupList()) {
            for (const QAmbScene* scene : group->getAmbianceListItems()) {
                for (int p = 0; p < scene->getAmbianceDataCount(); ++p) {
                    const MySceneItemData* item = scene->getSceneItemData(p);
                    values << QStringLiteral("action %1 value %2 time %3 delay %4/%5")
                                  .arg(item->getAction())
                                  .arg(item->getParam0())
                                  .arg(item->getParam1() + 256 * item->getParam2())
                                  .arg(item->getDelay())
                                  .arg(item->getTempo());
                }
            }
        }
    }
    return values;
}

// The values of one kind the project holds, as text, in the project's order.
QStringList valuesOf(const MyObxManager& project, const QString& kind)
{
    QStringList values = objectValuesOf(project, kind);
    const MyParamGlobal& global = project.getParamGlobalConst();
    if (kind == QLatin1String("regional"))
        values << QString::fromLatin1(global.getNtpInfo().getTimeZone()) << QLocale::languageToString(global.getLanguage())
               << QString::number(global.getCityId())
               << QStringLiteral("synchronised %1 at %2")
                      .arg(int(global.getNtpInfo().getSynchronized()))
                      .arg(global.getNtpInfo().getDateTime().toString(Qt::ISODate));
    for (QBaseModule* module : project.getModuleList()) {
        values << moduleValuesOf(module, kind);
        if (kind == QLatin1String("master addresses")) {
            if (auto* master = dynamic_cast<MyBaseJervNgModule*>(module))
                values << addressText(master->getXupokParamRef().getEthCfg()).section(QLatin1Char('/'), 1);
            else if (auto* network = dynamic_cast<MyUpok02Module*>(module))
                values << addressText(network->getXupokParamRef().getEthCfg()).section(QLatin1Char('/'), 1);
        } else if (auto* screen = dynamic_cast<MyXolm05Module*>(module)) {
            const MyParamXolmNg param = screen->getParamXolm();
            if (kind == QLatin1String("touch screen"))
                values << addressText(param.getEthCfg())
                       << QStringLiteral("volumes %1/%2").arg(param.getSoundVolume()).arg(param.getCallVolume())
                       << QStringLiteral("intensities %1/%2")
                              .arg(param.getBacklightCfg().getPercentageDay())
                              .arg(param.getBacklightCfg().getPercentageNight());
        }
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (kind != QLatin1String("modes") || !io)
                continue;
            if (auto* dali = dynamic_cast<QDaliIo*>(io))
                values << QStringLiteral("DALI %1").arg(int(dali->getDaliParamConst().getDaliType()));
        }
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            auto* sensor = dynamic_cast<QTempIo*>(module->getIo(i));
            if (kind != QLatin1String("regulation") || !sensor)
                continue;
            for (const QRegulationLink* link : sensor->getRegulationLinks())
                values << QStringLiteral("%1/%2/%3")
                              .arg(double(link->getMaxRegulationTemp()))
                              .arg(double(link->getMinRegulationTemp()))
                              .arg(link->getRegulationPeriod());
        }
    }
    if (kind == QLatin1String("links")) {
        for (const QBaseLink* link : TestObxProject::everyLink(project)) {
            // An infrared code as held or not by the emitter.
            const auto* ir = dynamic_cast<const QParamLinkIr*>(link->getParamLink());
            const auto* emitter = dynamic_cast<const QFyroIo*>(link->getOutputIo());
            int held = -1;
            for (int k = 0; ir && emitter && k < emitter->getIrCodeItemsCount(); ++k)
                held = qMax(held, emitter->getItemIdByOffset(k) == ir->getLinkIdCode() ? 1 : 0);
            values << QStringLiteral("%1 %2 %3/%4/%5 %6 %7 conditions")
                          .arg(int(link->getAction()))
                          .arg(link->getTimeTempo())
                          .arg(link->getData1())
                          .arg(link->getData2())
                          .arg(link->getRiseTime())
                          .arg(held)
                          .arg(link->getAllConditions().size());
            const auto* zone = dynamic_cast<const MyBaseLinkTemperature*>(link);
            if (zone && link->getAction() == QBaseLinkDefs::CMDSETORDER)
                values.last() += QStringLiteral(" heating %1").arg(zone->getSetpointHeat());
            if (link->getAction() == QBaseLinkDefs::CMDVALDIM)
                values.last() += QStringLiteral(" value %1").arg(link->getValDimmer());
            if (link->getTimeDelay() != 0)
                values.last() += QStringLiteral(" delay %1 mode %2").arg(link->getTimeDelay()).arg(int(link->getModeDelay()));
        }
    }
    return values;
}

// An I/O of followed's kind that nothing uses or follows, or null.
QBaseIo* spareIoLike(const MyObxManager& project, const QBaseIo* followed)
{
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (io && io != followed && io->getQBaseIoType() == followed->getQBaseIoType() && !io->isFollowed()
                && io->getIsFollowable() && !project.isIoUsed(io) && !project.getFollowedItem(io))
                return io;
        }
    }
    return nullptr;
}

} // namespace EdgeRoundTrip

void TestObxEdgeProjectRoundTrip::init()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
}

void TestObxEdgeProjectRoundTrip::cleanup()
{
    MyDateTime::clearFixed();
    qSetGlobalQHashSeed(-1);
}

void TestObxEdgeProjectRoundTrip::keepsEveryValue_data()
{
    QTest::addColumn<int>("hashSeed");
    QTest::newRow("seed 0") << 0;
    QTest::newRow("random seed") << -1;
}

void TestObxEdgeProjectRoundTrip::keepsEveryValue()
{
    QFETCH(int, hashSeed);
    qSetGlobalQHashSeed(hashSeed);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    const QByteArray first = TestObxProject::savedBytes(*project);
    QVERIFY(!first.isEmpty());

    MyObxManager opened;
    {
        const TestLog::Lines log(false);
        QVERIFY(EdgeRoundTrip::open(first, opened));
    }
    const QString lost = TestObxProject::compareProjects(*project, opened);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
    const QByteArray second = TestObxProject::savedBytes(opened);
    const QString changed = EdgeRoundTrip::differentLines(first, second).join(QLatin1Char('\n'));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    // Opened once more, the project is the one first saved again.
    MyObxManager reopened;
    QVERIFY(EdgeRoundTrip::open(second, reopened));
    const QString lostAgain = TestObxProject::compareProjects(*project, reopened);
    QVERIFY2(lostAgain.isEmpty(), qPrintable(lostAgain));
}

// Every name the generator gave fills its field to the last byte, and comes
// back whole.
void TestObxEdgeProjectRoundTrip::namesFillTheirFields()
{
    const QString name = TestObxEdgeProject::fullLengthName(QStringLiteral("Memo 1"));
    QCOMPARE(name.size(), TestObxEdgeProject::ObjectNameBytes);
    QVERIFY(name.toUtf8().size() > TestObxEdgeProject::ObjectNameBytes);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    MyObxManager opened;
    QVERIFY(EdgeRoundTrip::open(TestObxProject::savedBytes(*project), opened));
    QVERIFY(!opened.getModuleList().isEmpty());
    for (const QBaseModule* module : opened.getModuleList())
        QCOMPARE(module->getModuleName().size(), TestObxEdgeProject::ModuleIoNameBytes);
    QVERIFY(!opened.getMemoList().isEmpty());
    for (const QMemoObj* memo : opened.getMemoList())
        QCOMPARE(memo->getName().size(), TestObxEdgeProject::ObjectNameBytes);
}

void TestObxEdgeProjectRoundTrip::valuesBeyondTheWidgetsComeBack_data()
{
    QTest::addColumn<QString>("kind");
    // Values the generated project must hold among those of the kind.
    QTest::addColumn<QStringList>("held");
    QTest::newRow("zone, language and city the lists lack, a master's time report at the largest offset")
        << "regional"
        << QStringList{"Europe/Kyiv", "Polish", "60000", "synchronised 1 at 2038-01-19T17:14:08+14:00"};
    QTest::newRow("network masters without gateway and DNS") << "master addresses" << QStringList{"unset/unset"};
    QTest::newRow("touch screen: no gateway and DNS, volumes off the tens, intensities of 100")
        << "touch screen"
        << QStringList{"192.168.10.20/unset/unset", "volumes 7/75", "volumes 255/255", "intensities 100/100"};
    QTest::newRow("masters: long push 2, consumption beyond the field, UDP services, no gateway and DNS")
        << "masters"
        << QStringList{"82 long push 2 consumption 65535 services 3", "103 long push 2 consumption 65535 services 3",
                       "84 long push -1 consumption -1 services 3", "84 192.168.10.21/unset/unset"};
    QStringList backlights;
    for (int type : {2, 3, 4, 5, 42, 60, 65, 66, 67, 69, 76, 77, 78, 79, 100, 102})
        backlights << QStringLiteral("%1 day 255/101 night 200/101").arg(type);
    // The LCD push-buttons' records keep no "off" levels.
    for (int type : {38, 41})
        backlights << QStringLiteral("%1 day 255/90 night 200/50").arg(type);
    QTest::newRow("backlight of every push-button family") << "backlight" << backlights;
    QTest::newRow("backlit push-buttons of each family with a backlight")
        << "backlit families"
        << QStringList{"2 family 1 day 255/101 night 200/101", "3 family 3 day 255/101 night 200/101",
                       "4 family 4 day 255/101 night 200/101", "5 family 5 day 255/101 night 200/101"};
    QTest::newRow("RGBW controller in both modes")
        << "RGBW controller" << QStringList{"mode 163 follow 0", "mode 161 follow 1", "dimmer 101/255"};
    QTest::newRow("pulse counter") << "pulse counter"
                                   << QStringList{"input 65535/65535/65535 unit of 15",
                                                  "sum type 255 65535/65535/258 unit of 15"};
    QTest::newRow("clock time of 25:30, date filters beyond the lists")
        << "clocks" << QStringList{"time 91800000 filters 40/13/255"};
    QTest::newRow("scene values beyond the cells")
        << "scenes"
        << QStringList{"action 5 value 200 time 50000 delay 0/0", "action 31 value 255 time 0 delay 0/0",
                       "action 1 value 0 time 0 delay 65535/65535"};
    QTest::newRow("zone modes beyond the list, profile names filling their field")
        << "zones and profiles" << QStringList{"zone hides f0/80", "profile named in 63"};
    QTest::newRow("meters, serial rate, Modbus slaves, door-station users")
        << "meters, serial, Modbus, door station"
        << QStringList{"single-phase meter 1", "three-phase meter 1 wiring 8", "baud 250000",
                       "slave 255 register 65535", "user of 63, password of 63"};
    QTest::newRow("unlisted DALI type") << "modes" << QStringList{"DALI 200"};
    QTest::newRow("regulation speed matching no preset") << "regulation" << QStringList{"5.5/4.5/360"};
    const auto link = [](QBaseLinkDefs::EnumCommand command, const char* rest) {
        return QString::number(int(command)) + QLatin1Char(' ') + QString::fromLatin1(rest);
    };
    QTest::newRow("links beyond their widgets")
        << "links"
        << QStringList{link(QBaseLinkDefs::CMDNEPOUP, "4000 0/0/0 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDCLIGNO, "0 25/10/0 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDPULSEUP, "0 250/80/330 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDPULSEUP, "0 20/80/1500 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDTEMPO, "60 0/0/0 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDON, "0 0/0/0 -1 0 conditions delay 43200 mode 3"),
                       link(QBaseLinkDefs::CMDVALDIM, "0 0/0/43200 -1 0 conditions value 255"),
                       link(QBaseLinkDefs::CMDVALDIM, "0 0/0/1 -1 0 conditions value 1"),
                       link(QBaseLinkDefs::CMDVALDIM, "0 0/0/0 -1 0 conditions value 7"),
                       link(QBaseLinkDefs::CMDSETORDER, "0 0/0/0 -1 0 conditions heating 120"),
                       link(QBaseLinkDefs::CMDIRSENDCODE, "0 0/0/0 0 0 conditions"),
                       link(QBaseLinkDefs::CMDON, "0 0/0/0 -1 9 conditions")};
}

// What the generator stores beyond the widgets is in the project it builds
// and in the project its file opens to.
void TestObxEdgeProjectRoundTrip::valuesBeyondTheWidgetsComeBack()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, held);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    MyObxManager opened;
    {
        const TestLog::Lines log(false);
        QVERIFY(EdgeRoundTrip::open(TestObxProject::savedBytes(*project), opened));
    }
    const MyObxManager* projects[] = {project.get(), &opened};
    for (const MyObxManager* which : projects) {
        const QStringList values = EdgeRoundTrip::valuesOf(*which, kind);
        for (const QString& value : held) {
            const QStringList near = values.filter(QRegularExpression(QLatin1Char('^') + value.section(QLatin1Char(' '), 0, 0)));
            QVERIFY2(values.contains(value), qPrintable(value + QStringLiteral(" not in ") + near.join(", ")));
        }
    }
}

void TestObxEdgeProjectRoundTrip::followerGroupsComeBack_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<bool>("replaced");
    for (int codePage : {1250, 1252, 1254}) {
        QTest::addRow("made, code page %d", codePage) << codePage << false;
        QTest::addRow("followed I/O replaced, code page %d", codePage) << codePage << true;
    }
}

// Follower groups made on the project of edge values, whose followed I/Os'
// names fill their fields, and renamed by an I/O replacement: each is saved
// and opened again as it was made.
void TestObxEdgeProjectRoundTrip::followerGroupsComeBack()
{
    QFETCH(int, codePage);
    QFETCH(bool, replaced);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    project->getParamGlobal().setCharsetFromRaw(quint16(codePage));
    const int before = project->getMemoCount();
    {
        const TestLog::Lines log(false);
        QVERIFY(project->createFollowers() > 0);
    }
    QVERIFY(project->getMemoCount() > before);
    QList<const QMemoObj*> followers;
    for (const QMemoObj* memo : project->getMemoList()) {
        if (memo->getMemoType() == QMemoObj::MemoFollow)
            followers << memo;
    }
    QVERIFY(!followers.isEmpty());
    if (replaced) {
        QMemoObj* follower = project->getMemo(before);
        QBaseIo* followed = project->getBaseIoFollowed(follower);
        QVERIFY(followed);
        QBaseIo* spare = EdgeRoundTrip::spareIoLike(*project, followed);
        QVERIFY(spare);
        spare->setIoName(TestObxEdgeProject::fullLengthName(QStringLiteral("Spare"),
                                                            TestObxEdgeProject::ModuleIoNameBytes));
        QVERIFY(project->replaceIo(followed, spare));
        QVERIFY(follower->getName().startsWith(QStringLiteral("Spare ")));
    }
    for (const QMemoObj* memo : followers) {
        const QBaseIo* followed = project->getBaseIoFollowed(const_cast<QMemoObj*>(memo));
        QVERIFY(followed);
        const QString whole = followed->getIoName() + QLatin1Char(' ') + QStringLiteral("Followers");
        // The name is the followed I/O's, cut where the memo record ends.
        QVERIFY2(whole.startsWith(memo->getName()) && memo->getName().size() >= followed->getIoName().size(),
                 qPrintable(memo->getName()));
    }

    MyObxManager opened;
    {
        const TestLog::Lines log(false);
        QVERIFY(EdgeRoundTrip::open(TestObxProject::savedBytes(*project), opened));
    }
    const QString lost = TestObxProject::compareProjects(*project, opened);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
}

AMBERVAULT_TEST_APPLESS(TestObxEdgeProjectRoundTrip)
#include "tst_obxedgeprojectroundtrip.moc"

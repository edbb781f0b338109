#include "support/testobxedgeproject.h"

#include "support/testobxproject.h"

#include "core/audio/mystationclass.h"
#include "core/io/mybvokio.h"
#include "core/io/mypercentinputio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mywindio.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qfyroio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/links/qlinkperiodio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/myridevodazamodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/family/mybasekemal0xmodule.h"
#include "core/modules/family/mybasemiro0xmodule.h"
#include "core/modules/family/mybasemovmodule.h"
#include "core/modules/family/mybasepoluxmodule.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/doorstation/mydoorstationitem.h"
#include "core/modules/family/mybasedoorstationmodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/mycodeirclass.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qzoneobj.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "core/params/myethcfg.h"
#include "core/params/myparambacklightxolmng.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamdalislave.h"
#include "core/params/myparamglobal.h"
#include "core/params/myparamxolmng.h"
#include "core/params/myparamxupok.h"
#include "core/params/qparambacklightvoken.h"
#include "core/params/qparambx.h"
#include "core/params/qparamrsbus.h"
#include "core/params/qparamvoken.h"
#include "core/params/qparamdimmer.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamnepobt.h"
#include "core/params/qparamsensor.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include <QDateTime>
#include <QTime>

namespace TestObxEdgeProject {

QString fullLengthName(const QString& stem, int bytes)
{
    // "é" is one byte in every code page the project can use, two in UTF-8.
    QString name = stem + QStringLiteral(" \u00e9t\u00e9 ");
    while (name.size() < bytes)
        name += QChar(name.size() % 2 ? u'\u00e9' : u'x');
    return name.left(bytes);
}

QParamBacklight* backlightOf(QBaseModule* module)
{
    if (auto* bx = dynamic_cast<MyBaseBxModule*>(module))
        return &bx->getParamRef();
    if (auto* miro = dynamic_cast<MyBaseMiro0xModule*>(module))
        return &miro->getParamRef();
    if (auto* kemal = dynamic_cast<MyBaseKemal0xModule*>(module))
        return &kemal->getParamRef();
    if (auto* polux = dynamic_cast<MyBasePoluxModule*>(module))
        return &polux->getParamRef();
    if (auto* thermostat = dynamic_cast<MyRidevodazaModule*>(module))
        return &thermostat->getParamRef();
    if (auto* lcd = dynamic_cast<MyBaseVokenModule*>(module))
        return &lcd->getParamRef().getParamBl();
    return nullptr;
}

namespace EdgeValues {

// Widgets hold percents (0-100), the records a byte.
constexpr quint8 ByteMax = 255;
// A pulse counter's unit: 15 bytes and a zero.
constexpr int PulseUnitBytes = 15;
// The largest delay, rise time and time-out a link or a scene keeps (12 h).
constexpr quint16 TwelveHours = 43200;

void setIoEdgeValues(QBaseIo* io)
{
    if (auto* shutter = dynamic_cast<QNepoIo*>(io)) {
        // Shutter times: the file keeps units of 2 s in a byte, 8:30 at
        // most and even seconds only (the editors would take 10:00).
        shutter->setUpTimeout(QTime(0, 8, 30));
        shutter->setDownTimeout(QTime(0, 0, 2));
    } else if (auto* sound = dynamic_cast<QSoundIo*>(io)) {
        sound->setBalance(ByteMax);
        sound->setMaxVolume(ByteMax);
    } else if (auto* out = dynamic_cast<QOut10VIo*>(io)) {
        out->setMaxDimLevel(ByteMax);
    } else if (auto* rgbw = dynamic_cast<MyRgbwIo*>(io)) {
        rgbw->setParamMinValue(101);
        rgbw->setParamMaxValue(ByteMax);
    } else if (auto* wind = dynamic_cast<MyWindIo*>(io)) {
        // Tenths of a degree and of km/h beyond the 360.0 and 100.0 of the editor.
        wind->setCorrection(3601);
        wind->setRefreshPeriod(ByteMax);
        wind->setUseSpeedAlert(true);
        wind->setSpeedAlertVal(1001);
        wind->setAngleAlertVal(0xFFFFFFFFu);
    } else if (auto* driver = dynamic_cast<MyBvokIo*>(io)) {
        driver->setValMin(101);
        driver->setValMax(ByteMax);
    } else if (auto* dimmer = dynamic_cast<QDimIo*>(io)) {
        dimmer->getDimParamRef().setValMin(101);
        dimmer->getDimParamRef().setValMax(ByteMax);
        // One below the byte's top on the dimmer modules: their records then
        // differ from the four-channel RGBW controller's, so that the sweep
        // tells which records a mode change removes.
        const QBaseModule* module = dimmer->getModule();
        const bool dimmerModule = module && module->getModuleType() == QBaseModuleDefs::XVEDA01;
        dimmer->getDimParamRef().setValMemo(dimmerModule ? ByteMax - 1 : ByteMax);
        dimmer->getDimParamRef().setBoostvalue(ByteMax);
        // An output mode and a profile the dimmer's editor does not list.
        if (dimmerModule) {
            dimmer->getDimParamRef().setOutMode(QParamDimmer::OutMode(7));
            dimmer->getDimParamRef().setDimProfile(QParamDimmer::DimProfile(9));
        }
        dimmer->setConso(0xFFFF);
    } else if (auto* dali = dynamic_cast<QDaliIo*>(io)) {
        // The editor asks for a maximum above the minimum.
        dali->getDaliParamRef().setMaxValue(ByteMax);
        dali->getDaliParamRef().setMinValue(ByteMax - 1);
        dali->getDaliParamRef().setResetValue(ByteMax);
        // A lamp type the list lacks.
        dali->getDaliParamRef().setDaliType(MyZvEnum::DaliType(200));
    } else if (auto* pulse = dynamic_cast<QPulseIo*>(io)) {
        // Pulses per unit: the editor stops at 1000 or 10000. The record
        // keeps two bytes of time reference and 15 bytes of unit.
        pulse->setPulseRef(0xFFFF);
        pulse->setUnitRef(0xFFFF);
        pulse->setRefType(254);
        pulse->setTimeRef(0xFFFF);
        pulse->setUnitText(fullLengthName(QStringLiteral("m"), PulseUnitBytes));
    } else if (auto* sum = dynamic_cast<QPulseCombinationIo*>(io)) {
        sum->setUnitRef(0xFFFF);
        sum->setPulseRef(0xFFFF);
        sum->setRefType(255);
        sum->setTimeRef(0x0102);
        sum->setUnitText(fullLengthName(QStringLiteral("l"), PulseUnitBytes));
        // "Other", which the combination's type list lacks.
        sum->setPulseType(MyZvEnum::PulseOther);
    } else if (auto* dmx = dynamic_cast<QDmxIo*>(io)) {
        // The first channel beyond the editor's 511, on the DMX output
        // module's first output: the other DMX outputs keep their addresses,
        // as two at one address conflict, which their editors refuse.
        const QBaseModule* module = dmx->getModule();
        if (module && module->getModuleType() == QBaseModuleDefs::XLUXA01 && dmx->getIoNum() == 0)
            dmx->setBaseAdress(512);
    } else if (auto* sensor = dynamic_cast<QTempIo*>(io)) {
        if (QParamSensor* param = sensor->getParamSensor()) {
            // The editor's spin boxes hold -20.0 to 100.0; the record keeps
            // -127.0 to 127.0 in tenths (127.5 would be written 0).
            param->setCompensation(-25.5);
            param->setHysterese(25.5);
            // A Modbus sensor takes its limits from its register items on opening.
            if (dynamic_cast<MyTempModbusIo*>(sensor))
                return;
            param->setMaxTempHeat(127.0);
            param->setMinTempHeat(-127.0);
            param->setMaxTempCool(127.0);
            param->setMinTempCool(-25.5);
        }
    }
}

// The serial module's mode and parity stay listed: the reader refuses a
// record with others.
void setModuleEdgeValues(QBaseModule* module)
{
    if (QParamBacklight* backlight = backlightOf(module)) {
        backlight->setDayOnPercent(ByteMax);
        backlight->setNightOnPercent(200);
        backlight->setStartNight(QTime(23, 59, 59));
        backlight->setEndNight(QTime(0, 0, 1));
        auto* lcd = dynamic_cast<MyBaseVokenModule*>(module);
        // The LCD push-buttons' records keep no "off" levels.
        if (!lcd) {
            backlight->setDayOffPercent(101);
            backlight->setNightOffPercent(101);
        } else {
            QParamBacklightVoken& screen = lcd->getParamRef().getParamBl();
            screen.setIdlePercent(ByteMax);
            screen.setScreensaverPercent(ByteMax);
            screen.setIdleTimeoutSec(ByteMax);
        }
    } else if (auto* mono = dynamic_cast<QMonElecModule*>(module)) {
        mono->setFrequency(MyZvEnum::Freq60Hz);
    } else if (auto* three = dynamic_cast<QTriElecModule*>(module)) {
        three->setFrequency(MyZvEnum::Freq60Hz);
        three->setWiringConfig(QTriElecModule::WiringSinglePhase2);
    } else if (auto* serial = dynamic_cast<QLino_01Module*>(module)) {
        // A rate the list of rates lacks.
        serial->getParamRef().setBaudRate(250000);
    } else if (auto* fan = dynamic_cast<QFanModule*>(module)) {
        fan->getParamRef().setSpeedOffset1(ByteMax);
        fan->getParamRef().setSpeedOffset3(ByteMax);
    } else if (auto* nepobt = dynamic_cast<QNepobtModule*>(module)) {
        nepobt->getParamRef().setTimeUp(0xFFFF);
        nepobt->getParamRef().setTimeDown(601);
        nepobt->getParamRef().setWatt(ByteMax);
        nepobt->getParamRef().setVoltage(ByteMax);
        nepobt->getParamRef().setSensitivity(ByteMax);
    } else if (auto* mov = dynamic_cast<MyBaseMovModule*>(module)) {
        mov->setSensibility(ByteMax);
    } else if (auto* touch = dynamic_cast<QXolm02Module*>(module)) {
        touch->getParamRef().setSpeakerVolume(ByteMax);
    } else if (auto* in10V = dynamic_cast<QIn10VModule*>(module)) {
        in10V->setHysteresys(0xFFFF);
        in10V->setHysteresysMaxTimeout(0xFFFF);
        in10V->setPhysicLow(-3250.0f);
        in10V->setPhysicHigh(3250.0f);
    }
}

// "<stem> %1", where the free objects keep their word, by which the sweeps
// find them.
QString keptWord(const QString& name, const QString& stem)
{
    const QString spare = QLatin1String(TestObxProject::FreeObjectName);
    return (name.startsWith(spare) ? spare : stem) + QStringLiteral(" %1");
}

void setSystemObjectEdgeValues(MyObxManager& project)
{
    int index = 0;
    for (QVarObj* variable : project.getVariableList()) {
        variable->setIoName(fullLengthName(keptWord(variable->getIoName(), QStringLiteral("Variable")).arg(index++)));
        // The editor holds a limit of 1 to 100.
        if (variable->getTypeofVariable() == QVarObj::VarNumeric) {
            variable->setMaxi(ByteMax);
            variable->setDefaultValue(ByteMax);
        }
    }
    index = 0;
    for (QMemoObj* memo : project.getMemoList())
        memo->setName(fullLengthName(keptWord(memo->getName(), QStringLiteral("Memo")).arg(index++)));
    index = 0;
    for (QHorlObj* clock : project.getClockList()) {
        if (clock->isSystem())
            continue;
        clock->setName(fullLengthName(keptWord(clock->getName(), QStringLiteral("Clock")).arg(index++)));
        // The record keeps whole seconds and a 15-bit offset.
        if (auto* astro = dynamic_cast<MyHorlAstroObj*>(clock)) {
            astro->setOffset(0x7FFF);
        } else if (clock->getType() == MyZvEnum::ClockStandard) {
            // 25:30, which the time box cannot show, filtered on day 40,
            // month 13 and year 255, which the date boxes cannot show.
            clock->setTime(91800000u);
            clock->setMaskDay(40);
            clock->setMaskMonth(13);
            clock->setMaskYear(ByteMax);
        }
    }
    index = 0;
    for (QPeriodicObj* periodic : project.getPeriodicList()) {
        periodic->setName(fullLengthName(keptWord(periodic->getName(), QStringLiteral("Periodic")).arg(index++)));
        // Beyond the editor's 23:59:59.
        if (index == 1)
            periodic->setPeriod(0xFFFFFFFFu);
        else
            periodic->setPeriod(86400u);
    }
    index = 0;
    for (QZoneObj* zone : project.getZoneList()) {
        zone->setName(fullLengthName(keptWord(zone->getName(), QStringLiteral("Zone")).arg(zone->getAbsAddr())));
        // Hidden-mode bits beyond the modes the editor lists.
        zone->setHideModeTemp(zone->getHideModeTemp() | QParamSensor::ConfigModeTempMasks(QFlag(0xF0)));
        zone->setHideModeRegul(zone->getHideModeRegul() | QParamSensor::ConfigModeRegulMasks(QFlag(0x80)));
    }
    for (QAmbGroupObj* group : project.getAmbGroupList()) {
        group->setName(fullLengthName(keptWord(group->getName(), QStringLiteral("Group")).arg(index++)));
        int sceneIndex = 0;
        for (QAmbScene* scene : group->getAmbianceListItems())
            scene->setName(fullLengthName(keptWord(scene->getName(), QStringLiteral("Scene")).arg(QStringLiteral("%1.%2").arg(index).arg(sceneIndex++))));
    }
    index = 0;
    for (QCameraObj* camera : project.getCameraList())
        camera->setName(fullLengthName(QStringLiteral("Camera %1").arg(index++)));
    index = 0;
    for (MyCloudNotificationObj* notification : project.getCloudNotifs())
        notification->setName(fullLengthName(keptWord(notification->getName(), QStringLiteral("Notification")).arg(index++)));
}

void setGlobalEdgeValues(MyObxManager& project)
{
    MyGlobalData& global = project.getGlobalData();
    int profileIndex = 0;
    // Every other name one byte short of the file's length, so that its
    // field takes an edit too.
    for (const QExplicitlySharedDataPointer<MyTempProfileItem>& profile : global.getProfiles()) {
        const int index = profileIndex++;
        profile->setName(fullLengthName(QStringLiteral("Profile %1").arg(index), index % 2 ? 62 : 63));
    }
    for (int offset = 0; offset < global.getStationCount(); ++offset) {
        MyStationClass station;
        if (!global.getStationByOffset(station, offset))
            continue;
        station.setName(fullLengthName(QStringLiteral("Station %1").arg(offset)));
        global.refreshStationByOffset(station, offset);
    }
    // A link keeps a copy of its station, which opening takes from the table.
    for (QBaseLink* link : TestObxProject::everyLink(project)) {
        auto* param = dynamic_cast<QParamLinkStation*>(link->getParamLink());
        MyStationClass station;
        if (param && global.getStationById(station, param->getStation().getId()))
            param->setStation(station);
    }
}

QBaseIo* firstIoOfType(const MyObxManager& project, QBaseIoDefs::TypeIo type)
{
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (io && io->getQBaseIoType() == type)
                return io;
        }
    }
    return nullptr;
}

// A fixed address with no gateway and no DNS set.
MyEthCfg withoutGateway(MyEthCfg cfg, const QString& address = QStringLiteral("192.168.10.20"))
{
    cfg.setDhcpEnabled(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(address));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress());
    cfg.setDns(QHostAddress());
    return cfg;
}

// Network modules and touch screens with a fixed address but no gateway and
// no DNS set (with DHCP, the full project's, every address is unset already).
void unsetOptionalAddresses(QBaseModule* module)
{
    // Masters are left to setMasterEdgeValues: with a web service on, a fixed
    // address needs a gateway and a DNS, which their dialog asks for before
    // anything else, so the XJERV04 alone has one.
    if (dynamic_cast<MyBaseJervNgModule*>(module)) {
        return;
    } else if (auto* network = dynamic_cast<MyUpok02Module*>(module)) {
        network->getXupokParamRef().setEthCfg(withoutGateway(network->getXupokParamRef().getEthCfg()));
    } else if (auto* screen = dynamic_cast<MyXolm05Module*>(module)) {
        MyParamXolmNg param = screen->getParamXolm();
        param.setEthCfg(withoutGateway(param.getEthCfg()));
        screen->setParamXolm(param);
    }
}

// Masters: an input's long push of 2 (the box offers 8 and up), a relay's
// consumption beyond its field, UDP services the page does not offer; the
// XJERV04 has a fixed address without gateway and DNS.
void setMasterEdgeValues(QBaseModule* module)
{
    auto* master = dynamic_cast<MyBaseJervNgModule*>(module);
    if (!master)
        return;
    if (auto* input = dynamic_cast<QInputIo*>(master->getIo(QBaseIoDefs::TypeInputIo, 0)))
        input->setLongPush(quint8(2));
    if (QBaseIo* relay = master->getIo(QBaseIoDefs::TypeTorIo, 0))
        relay->setConso(0xFFFF);
    MyParamXupok& param = master->getXupokParamRef();
    param.setServiceOptions(param.getServiceOptions() | MyParamXupok::ServicePlainWireUdp
                            | MyParamXupok::ServicePlainWireUdpUpnp);
    if (master->getModuleType() == QBaseModuleDefs::XJERV04)
        param.setEthCfg(withoutGateway(param.getEthCfg(), QStringLiteral("192.168.10.21")));
}

// Modbus slaves: an address beyond the 247 of the bus, a TCP port at its
// limit, and a start value for a register the device does not list.
void setModbusEdgeValues(QBaseModule* module)
{
    auto* slave = dynamic_cast<MyBaseModbusModule*>(module);
    MyParamBaseModbusModule* param = slave ? slave->getParam() : nullptr;
    if (!param)
        return;
    // The slaves of one interface keep distinct addresses: its second slave,
    // the one with a 0-100 % input, takes the one below.
    const QBaseIo* first = slave->getNumberOfIo() > 0 ? slave->getIo(0) : nullptr;
    const bool sensors = first && first->getQBaseIoType() == QBaseIoDefs::TypePercentInputIo;
    param->setIdSlave(sensors ? ByteMax - 1 : ByteMax);
    // Range kinds a newer program names, which the input's lists lack.
    if (auto* percent = sensors ? dynamic_cast<MyPercentInputIo*>(slave->getIo(0)) : nullptr)
        percent->setLevels(percent->getLowLevel(), percent->getHighLevel(), MyZvEnum::ScreenScaleRangeType(4),
                           percent->getMiddleRangeType(), MyZvEnum::ScreenScaleRangeType(ByteMax));
    param->setInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 0xFFFF, 0xFFFF);
    MyModbusComConfigItem& com = param->getComCfg();
    if (com.getConnectionType() == MyModbusComConfigItem::ConnectionTcp) {
        MyModbusSlaveTcpConfigItem tcp = com.getComTcpConfig();
        tcp.setPort(0xFFFF);
        com.setComConfig(tcp);
    }
}

// The door station's users: three, with names and passwords of 63
// characters.
void setDoorStationEdgeValues(QBaseModule* module)
{
    auto* station = dynamic_cast<MyBaseDoorStationModule*>(module);
    const QSharedPointer<MyDoorStationItem> item = station ? station->getDoorStationItem() : nullptr;
    if (!item)
        return;
    QList<QPair<QString, QString>> users;
    for (int user = 0; user < 3; ++user)
        users.append({fullLengthName(QStringLiteral("user%1").arg(user)),
                      fullLengthName(QStringLiteral("Pass-%1").arg(user))});
    item->setListOfUser(users);
}

// Touch-screen volumes off the slider's tens: 7 and 75 on the first screen,
// the byte's 255 on the others.
void setTouchScreenVolumes(MyObxManager& project)
{
    bool first = true;
    for (QBaseModule* module : project.getModuleList()) {
        auto* screen = dynamic_cast<MyXolm05Module*>(module);
        if (!screen)
            continue;
        MyParamXolmNg param = screen->getParamXolm();
        param.setSoundVolume(first ? 7 : ByteMax);
        param.setCallVolume(first ? 75 : ByteMax);
        // Day and night intensities of 100, beyond the boxes' 99.
        MyParamBacklightXolmNg backlight = param.getBacklightCfg();
        backlight.setPercentageDay(100);
        backlight.setPercentageNight(100);
        param.setBacklightCfg(backlight);
        screen->setParamXolm(param);
        first = false;
    }
}

// The installation's regional settings hold what the lists lack: a zone the
// zone list does not name, a master language without a translation, a city
// beyond the city table. The code page stays: the only one the file keeps that
// the list lacks (1256) cannot write the full project's texts ("W\u00f6rld").
// The cloud is allowed, so that the voice assistant is ready and every module
// dialog's voice tab can be edited.
void setRegionalEdgeValues(MyObxManager& project)
{
    MyParamGlobal& global = project.getParamGlobal();
    global.setCloudAllowed(1);
    MyNtpInfo ntp = global.getNtpInfo();
    ntp.setTimeZone(QByteArrayLiteral("Europe/Kyiv"));
    // A master's report one second past the signed 32-bit seconds since
    // 1970, at the largest UTC offset a date-time of the file may carry.
    ntp.setSynchronized(true);
    ntp.setDateTime(QDateTime(QDate(2038, 1, 19), QTime(17, 14, 8), Qt::OffsetFromUTC, 14 * 3600));
    global.setNtpInfo(ntp);
    global.setLanguage(QLocale::Polish);
    global.setCityId(60000);
}

// Links whose stored values lie beyond their editors' widgets; one of them
// carries condition rows beyond their editors. They start from the last
// periodic object, so that they come after every link of the full project.
void addEdgeLinks(MyObxManager& project)
{
    QPeriodicObj* periodic = project.getPeriodicList().isEmpty() ? nullptr : project.getPeriodicList().last();
    if (!periodic)
        return;
    const auto addLink = [&](QBaseIoDefs::TypeIo outputType, QBaseLinkDefs::EnumCommand command) {
        QBaseIo* output = firstIoOfType(project, outputType);
        QBaseLink* link =
            output ? QBaseLink::createValidLink<QLinkPeriodIo>(nullptr, &project, periodic, output) : nullptr;
        if (!link)
            return static_cast<QBaseLink*>(nullptr);
        link->setAction(command);
        // A periodic object acts at its start.
        link->setTypeAction(QBaseLink::DEBCOURT);
        periodic->addLink(link);
        return link;
    };
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeNepoIo, QBaseLinkDefs::CMDNEPOUP))
        link->setTimeTempo(4000);
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeSoundIo, QBaseLinkDefs::CMDSNDFMSETFREQ))
        link->setFrequency(101.75);
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeLedIo, QBaseLinkDefs::CMDCLIGNO)) {
        // A period of 1250 ms and a high time of 500 ms, in units of 50 ms.
        link->setData1(25);
        link->setData2(10);
    }
    // Pulses in units of 10 ms: 2500 ms up, 800 ms down, and 15 pulses (the
    // count is the total time in those units).
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeNepoIo, QBaseLinkDefs::CMDPULSEUP)) {
        link->setData1(250);
        link->setData2(80);
        link->setRiseTime(330);
    }
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeNepoIo, QBaseLinkDefs::CMDPULSEUP)) {
        link->setData1(20);
        link->setData2(80);
        link->setRiseTime(1500);
    }
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeTorBasicTempoIo, QBaseLinkDefs::CMDTEMPO))
        link->setTimeTempo(60);
    // The longest delay, and dimmer rise times of 12 hours and of 1 s.
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeTorIo, QBaseLinkDefs::CMDON)) {
        link->setTimeDelay(TwelveHours);
        link->setModeDelay(QBaseLink::DelayMode3);
    }
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeDimIo, QBaseLinkDefs::CMDVALDIM)) {
        link->setValDimmerRaw(ByteMax);
        link->setRiseTime(TwelveHours);
    }
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeDimIo, QBaseLinkDefs::CMDVALDIM)) {
        link->setValDimmerRaw(1);
        link->setRiseTime(1);
    }
    // A fan speed the fan's list lacks.
    if (QBaseLink* link = addLink(QBaseIoDefs::TypeFanIo, QBaseLinkDefs::CMDVALDIM))
        link->setValDimmerRaw(7);
    // A zone set point above the spin box's 100. Zone modes without a button
    // are not stored: opening takes an unknown one as automatic or heating.
    QZoneObj* zone = project.zonesByAddress().value(0);
    if (auto* link = zone ? QBaseLink::createValidLink<QLinkIoTemperatureZone>(nullptr, &project, periodic, zone)
                          : nullptr) {
        link->setAction(QBaseLinkDefs::CMDSETORDER);
        link->setTypeAction(QBaseLink::DEBCOURT);
        link->setRegulMask(MyBaseLinkTemperature::RegulMask(3));
        link->setSetpointHeat(120.0);
        periodic->addLink(link);
    }
    // A code of the project's table that the emitter does not hold (the file
    // keeps a code as its place in the table: an id beyond it cannot be stored).
    auto* emitter = dynamic_cast<QFyroIo*>(firstIoOfType(project, QBaseIoDefs::TypeFyroIo));
    MyCodeIrClass code;
    for (int offset = 0; emitter && project.getGlobalData().getIrCodeByOffset(code, offset); ++offset) {
        bool held = false;
        for (int k = 0; k < emitter->getIrCodeItemsCount(); ++k)
            held = held || emitter->getItemIdByOffset(k) == code.getId();
        if (held)
            continue;
        if (QBaseLink* link = addLink(QBaseIoDefs::TypeFyroIo, QBaseLinkDefs::CMDIRSENDCODE)) {
            auto* ir = new QParamLinkIr();
            ir->setLinkIdCode(code.getId());
            if (!link->setParamLink(ir))
                delete ir;
        }
        break;
    }

    QBaseLink* guarded = addLink(QBaseIoDefs::TypeTorIo, QBaseLinkDefs::CMDON);
    if (!guarded)
        return;
    struct Row
    {
        QBaseIoDefs::TypeIo type;
        MyCondition::EnumConditionAction action;
        const char* bytes;
    };
    const Row rows[] = {
        {QBaseIoDefs::TypeWindIo, MyCondition::CondActValueHigher, "0000960000000000"},    // 150.0 km/h
        {QBaseIoDefs::TypeHumidityIo, MyCondition::CondActValueHigher, "00009600"},        // 150 %
        {QBaseIoDefs::TypePressureIo, MyCondition::CondActValueHigher, "0004b000"},        // 1200 hPa
        {QBaseIoDefs::TypeCo2Io, MyCondition::CondActValueHigher, "00afc800"},             // 45000 ppm
        {QBaseIoDefs::TypeTempIo, MyCondition::CondActTempHigher, "0000000003"},           // mode filter 3
        {QBaseIoDefs::TypeTempIo, MyCondition::CondActTempModeIs, "0003"},                 // mode 3
        {QBaseIoDefs::TypeTempIo, MyCondition::CondActRegulModeIs, "0009"},                // regulation mode 9
        {QBaseIoDefs::TypeXhumoComboIo, MyCondition::CondActFanValve, "0004"},             // valve mode 4
        {QBaseIoDefs::TypeDmxIo, MyCondition::CondActChannelEqual, "00000078"},            // channel byte 0
    };
    for (const Row& row : rows) {
        QBaseIo* io = firstIoOfType(project, row.type);
        if (!io)
            continue;
        MyCondition condition(io);
        condition.getConditionDataRef().conditionAction = row.action;
        const QByteArray bytes = QByteArray::fromHex(row.bytes);
        std::copy(bytes.cbegin(), bytes.cend(), condition.getConditionDataRef().data);
        guarded->addToCondition(condition);
    }
}

// Scene values beyond the scene cells' boxes: a dimmer joins the first
// atmosphere group with a value of 200 % reached in more than 12 hours, its
// sound output takes a volume of 255, its relays delays and time-outs of
// 0xFFFF.
void setSceneEdgeValues(MyObxManager& project)
{
    QAmbGroupObj* group = project.getAmbGroupList().value(0);
    if (!group)
        return;
    if (QBaseIo* dimmer = firstIoOfType(project, QBaseIoDefs::TypeDimIo))
        group->addIoInList(dimmer);
    int sceneIndex = 0;
    for (QAmbScene* scene : group->getAmbianceListItems()) {
        for (int p = 0; p < scene->getAmbianceDataCount(); ++p) {
            MySceneItemData* item = scene->getSceneItemData(p);
            const QBaseIo* io = group->getAmbianceOutput(p);
            if (!item || !io)
                continue;
            switch (int(io->getQBaseIoType())) {
            case QBaseIoDefs::TypeDimIo: {
                const quint16 seconds = 50000;
                item->setAction(5);
                item->setParam(200, 0);
                item->setParam(quint8(seconds & 0xFF), 1);
                item->setParam(quint8(seconds >> 8), 2);
                break;
            }
            case QBaseIoDefs::TypeSoundIo:
                if (sceneIndex == 0) {
                    item->setAction(31);
                    item->setParam(ByteMax, 0);
                }
                break;
            case QBaseIoDefs::TypeTorIo:
                item->setDelay(0xFFFF);
                item->setTempo(0xFFFF);
                break;
            default:
                break;
            }
        }
        ++sceneIndex;
    }
}

// Regulation links with hysteresis and a period that match no speed preset,
// and an offset beyond its box.
void setRegulationEdgeValues(MyObxManager& project)
{
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            auto* sensor = dynamic_cast<QTempIo*>(module->getIo(i));
            if (!sensor)
                continue;
            for (QRegulationLink* link : sensor->getRegulationLinks()) {
                link->setMaxRegulationTemp(5.5f);
                link->setMinRegulationTemp(4.5f);
                link->setRegulationPeriod(360);
                // Beyond the offset box's +/-10.
                link->setRegulationOffset(12.0f);
            }
        }
    }
}

} // namespace EdgeValues

void addEdgeValues(MyObxManager& project)
{
    int moduleIndex = 0;
    for (QBaseModule* module : project.getModuleList()) {
        const QString moduleName = fullLengthName(QStringLiteral("Module %1").arg(moduleIndex++), ModuleIoNameBytes);
        module->setModuleName(moduleName);
        EdgeValues::setModuleEdgeValues(module);
        EdgeValues::unsetOptionalAddresses(module);
        EdgeValues::setMasterEdgeValues(module);
        EdgeValues::setModbusEdgeValues(module);
        EdgeValues::setDoorStationEdgeValues(module);
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io)
                continue;
            EdgeValues::setIoEdgeValues(io);
            // The ventilation module's records hold the fan and the relays only.
            if (module->getModuleType() == QBaseModuleDefs::XKOLA01 && io->getQBaseIoType() != QBaseIoDefs::TypeFanIo
                && io->getQBaseIoType() != QBaseIoDefs::TypeTorIo)
                continue;
            // A serial module takes its name from its first I/O record on opening.
            io->setIoName(module->getModuleType() == QBaseModuleDefs::XLINO01
                              ? moduleName
                              : fullLengthName(EdgeValues::keptWord(io->getIoName(), QStringLiteral("IO"))
                                                   .arg(QStringLiteral("%1.%2").arg(moduleIndex).arg(i)),
                                               ModuleIoNameBytes));
        }
    }
    EdgeValues::setSystemObjectEdgeValues(project);
    EdgeValues::setGlobalEdgeValues(project);
    EdgeValues::setRegionalEdgeValues(project);
    EdgeValues::setTouchScreenVolumes(project);
    EdgeValues::setSceneEdgeValues(project);
    EdgeValues::addEdgeLinks(project);
    EdgeValues::setRegulationEdgeValues(project);
    TestObxProject::finishAsOpened(project);
}

void addEverythingAtEdges(MyObxManager& project)
{
    TestObxProject::addEverything(project, true);
    addEdgeValues(project);
}

std::unique_ptr<MyObxManager> edgeProject(const MyObxManager* sameIdentityAs)
{
    auto project = TestObxProject::everythingProject(sameIdentityAs);
    addEdgeValues(*project);
    return project;
}

} // namespace TestObxEdgeProject

/*
 * Fills a project with sample system objects, adds free ones between them, and reports the first
 * difference between two projects that hold such objects. The filling code hands everything over
 * to the project it is given, and looks up modules and I/Os there, so objects that need a missing
 * module or I/O are left out. The comparing code takes an expected and an actual project and
 * describes each reference by text that does not depend on pointers. Its helpers return an empty
 * string when they find no difference, and compareSystemObjects passes on the first text that is
 * not empty.
 */
#include "support/testobxproject.h"

#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qzoneobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include <QDateTime>
#include <QMap>
#include <QTimeZone>

#include <algorithm>

namespace TestObxProject {

namespace {

// The first I/Os of the project's modules that pass the test, at most count.
template <typename Test>
QList<QBaseIo*> firstIosSysObj(const MyObxManager& project, int count, Test test)
{
    // Once count I/Os are found, the inner loop ends at its first test for each module that is
    // left. A null module is passed over by the same condition. The result can hold fewer than
    // count entries or none, so callers check it or loop over it.
    QList<QBaseIo*> found;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo() && found.size() < count; ++i) {
            QBaseIo* io = module->getIo(i);
            if (io && test(io))
                found.append(io);
        }
    }
    return found;
}

} // namespace

// The order of the steps matters: the variables exist before the memo that takes one as a member,
// and the memo exists before the variable that follows it. I/Os are searched for by type in the
// modules, so the same code works for projects with different modules.
void addEverySystemObject(MyObxManager& project)
{
    MyParamGlobal& global = project.getParamGlobal();
    // The time record as a master reports it: synchronised, at a date-time
    // of its own in the installation's zone.
    MyNtpInfo ntp = global.getNtpInfo();
    // ntp is a local copy, so these changes reach the project only through setNtpInfo below. The
    // 250 milliseconds matter as well, because the comparison writes the time out with
    // milliseconds.
    ntp.setSynchronized(true);
    ntp.setDateTime(QDateTime(QDate(2025, 6, 14), QTime(18, 42, 7, 250), QTimeZone(ntp.getTimeZone())));
    global.setNtpInfo(ntp);

    // A Dynamic DNS account kept while switched off, on the first module
    // that offers one.
    MyDynDnsItem dynDns;
    dynDns.setService(MyDynDnsItem::ServiceNoIp);
    dynDns.setAlias(QStringLiteral("villa-zv.ddns.net"));
    dynDns.setUserName(QStringLiteral("villa-owner"));
    dynDns.setPassword(QStringLiteral("Dyn-Word-7"));
    const QList<QBaseModule*> dynDnsHosts = project.getModuleListByModType(
        {QBaseModuleDefs::XUPOK02, QBaseModuleDefs::XJERV02, QBaseModuleDefs::XJERV03, QBaseModuleDefs::XJERV04,
         QBaseModuleDefs::XJERV05},
        false, 0);
    // Without a module of these types the account is still stored, with the module address that a
    // new item starts with.
    if (!dynDnsHosts.isEmpty())
        dynDns.setModuleAbsAdr(dynDnsHosts.first()->getAbsoluteAdr());
    global.setDynDnsItem(dynDns);

    // Each new variable takes its serial from the project's counter, so the two made here do not
    // share one. The project's list holds the raw pointer from the append on.
    auto* flag = new QVarObj(global.getNextUniqueSerial());
    flag->setIoName(QStringLiteral("Away"));
    flag->setDefaultValue(1);
    flag->setExpand(true);
    project.getVariableList().append(flag);
    // A numeric variable with values away from the defaults in many fields, so that a field lost
    // on the way shows up in compareVariablesSysObj. Its default of 20 lies below its maximum of
    // 80.
    auto* level = new QVarObj(global.getNextUniqueSerial());
    level->setTypeofVariable(QVarObj::VarNumeric);
    level->setMaxi(80);
    level->setDefaultValue(20);
    level->setState(20);
    level->setLoop(1);
    level->setMasterOnly(1);
    level->setImage(300, 2);
    // The name holds letters outside ASCII, which need more than one byte each in UTF-8, so it
    // also covers text encoding.
    level->setIoName(QString::fromUtf8("Niveau \u00e9t\u00e9"));
    project.getVariableList().append(level);

    // System variables are looked up in the project, not created here, and the lookup may give
    // null. Each later use is therefore guarded.
    QVarSysObj* simulation = project.getVariableSysFromType(QVarSysObj::VarSysSimulation);
    QVarSysObj* dayNight = project.getVariableSysFromType(QVarSysObj::VarSysDayNight);
    if (simulation)
        simulation->setImage(40, 1);
    if (dayNight)
        dayNight->setExpand(true);

    // A memo of an output, a variable and a system variable, and an empty one.
    QMemoObj* memo = project.createNewMemo(QMemoObj::MemoMixed);
    memo->setName(QStringLiteral("All off"));
    memo->setExpand(true);
    // The list has at most one entry, so the loop adds one output or, when none qualifies,
    // nothing.
    for (QBaseIo* io : firstIosSysObj(project, 1, [](QBaseIo* io) {
             return io->getQBaseIoType() == QBaseIoDefs::TypeTorIo && io->isEnableForMemo();
         }))
        memo->addIo(io);
    memo->addIo(level);
    if (simulation)
        memo->addIo(simulation);
    // This memo gets options but no members, so the comparison also meets a member count of 0.
    QMemoObj* shutters = project.createNewMemo(QMemoObj::MemoShutter);
    shutters->setName(QStringLiteral("Shutters"));
    shutters->setMemoOptions(QMemoObj::AvoidAsHwGroup);
    // A DMX group of the DMX output module's first output, when there is
    // one: the DMX interface's items are candidates of another model.
    const QList<QBaseIo*> dmxOutputs = firstIosSysObj(project, 1, [](QBaseIo* io) {
        return io->getQBaseIoType() == QBaseIoDefs::TypeDmxIo
               && io->getTypeModuleOfParent() == QBaseModuleDefs::XLUXA01;
    });
    // The memo is created only when there is an output to put in it, so a project without that
    // module gets no empty DMX memo.
    if (!dmxOutputs.isEmpty()) {
        QMemoObj* dmx = project.createNewMemo(QMemoObj::MemoDmx);
        dmx->setName(QStringLiteral("Stage"));
        dmx->addIo(dmxOutputs);
    }

    // Followers: a variable follows the memo, an output follows an input.
    flag->setFollower(memo);
    // The module check leaves out I/Os that belong to no module. Either list can be empty, and the
    // link is made only when both sides exist.
    const QList<QBaseIo*> outputs =
        firstIosSysObj(project, 1, [](QBaseIo* io) { return io->getIsFollowable() && io->getModule(); });
    const QList<QBaseIo*> inputs =
        firstIosSysObj(project, 1, [](QBaseIo* io) { return io->getQBaseIoType() == QBaseIoDefs::TypeInputIo; });
    if (!outputs.isEmpty() && !inputs.isEmpty())
        outputs.first()->setFollower(inputs.first());
    // Past the DMX interface's I/Os: a group member, an output following an
    // input and a variable following that input.
    if (QBaseIo* lastRelay = lastIoPastTheDmxInterface(project, [](const QBaseIo* io) {
            return io->getQBaseIoType() == QBaseIoDefs::TypeTorIo && io->isEnableForMemo();
        }))
        memo->addIo(lastRelay);
    // Both I/Os have to be found before either link is made: without a later followable I/O, level
    // follows nothing, even if a later input exists.
    QBaseIo* laterInput =
        lastIoPastTheDmxInterface(project, [](const QBaseIo* io) { return io->getQBaseIoType() == QBaseIoDefs::TypeInputIo; });
    QBaseIo* laterOutput = lastIoPastTheDmxInterface(project, [](const QBaseIo* io) { return io->getIsFollowable(); });
    if (laterInput && laterOutput) {
        laterOutput->setFollower(laterInput);
        level->setFollower(laterInput);
    }

    auto* evening = new QHorlObj(MyZvEnum::ClockStandard);
    evening->setName(QStringLiteral("Evening"));
    // The time is counted in milliseconds from midnight: 17:45:30 is 61200 + 2700 + 30 = 63930
    // seconds, so 63930000, which fits in a 32-bit int.
    evening->setTime((17 * 3600 + 45 * 60 + 30) * 1000);
    // 0x3E is binary 0111110: bits 1 to 5 are set, bits 0 and 6 are clear.
    evening->setWeekDay(0x3E);
    evening->setMaskMonth(12);
    evening->setImage(12, 3);
    project.getClockList().append(evening);
    project.getClockList().append(new QHorlObj(MyZvEnum::ClockStartup));
    const QString city = global.getCity().cityName;
    const QTimeZone zone = global.getTimeZone();
    // The astronomical clocks take the city and time zone from the project's own settings, so they
    // agree with the rest of the installation. The offset and the anticipate flag set here are
    // what compareClocksSysObj checks for this class in place of a time.
    auto* dawn = new MyHorlAstroObj(MyZvEnum::ClockSunrise, city, zone, false);
    dawn->setOffset(15);
    dawn->setAnticipate(true);
    project.getClockList().append(dawn);
    // The installation's own sunrise and sunset clocks, so a reload adds none.
    project.getClockList().append(new MyHorlAstroObj(MyZvEnum::ClockSunset, city, zone, true));
    project.getClockList().append(new MyHorlAstroObj(MyZvEnum::ClockSunrise, city, zone, true));

    auto* pump = new QPeriodicObj();
    pump->setName(QStringLiteral("Pump"));
    pump->setPeriod(3725);
    pump->setExpand(true);
    project.getPeriodicList().append(pump);
    // A free periodic event among the others: deleting it moves every
    // reference to the one after it.
    auto* spare = new QPeriodicObj();
    spare->setName(QStringLiteral("Spare"));
    project.getPeriodicList().append(spare);
    auto* tick = new QPeriodicObj();
    tick->setName(QStringLiteral("Tick"));
    tick->setPeriod(1);
    project.getPeriodicList().append(tick);

    // createNewZone already enters the zone in the project, so unlike the clocks and periodic
    // events above it is not appended here.
    QZoneObj* living = project.createNewZone();
    living->setName(QStringLiteral("Living"));
    living->setExpand(true);
    living->setHiddenScreen(false);
    living->setImage(2, 77);
    // The dynamic_cast in the test makes sure that each I/O found really is a QTempIo, which is
    // what allows the static_cast in the loop body.
    for (QBaseIo* io : firstIosSysObj(project, 3, [](QBaseIo* io) {
             return io->getQBaseIoType() == QBaseIoDefs::TypeTempIo && dynamic_cast<QTempIo*>(io);
         }))
        living->addTempIo(static_cast<QTempIo*>(io));
    // And a sensor past the DMX interface's I/Os.
    if (auto* laterSensor = dynamic_cast<QTempIo*>(lastIoPastTheDmxInterface(
            project, [](const QBaseIo* io) { return io->getQBaseIoType() == QBaseIoDefs::TypeTempIo; })))
        living->addTempIo(laterSensor);
    QZoneObj* cellar = project.createNewZone();
    cellar->setName(QStringLiteral("Cellar"));

    // Notifications and cards carry their identity in their stream: numbered
    // here without the project's counter, which only the loaded objects draw.
    for (int i = 0; i < 2; ++i) {
        // The second number tells the notifications apart: 0x100 and 0x101. The cards below start
        // at 0x200, so the two ranges stay apart. Only the second notification has mail switched
        // on, which gives both values of that flag.
        auto* notification = new MyCloudNotificationObj(~quint64(0), quint32(0x100 + i));
        notification->setName(QStringLiteral("Alarm %1").arg(i));
        notification->setTitle(QStringLiteral("Title %1").arg(i));
        notification->setNotification(QStringLiteral("Text %1").arg(i));
        notification->setSendmail(i == 1);
        project.addCloudNotif(notification);
    }
    for (int i = 0; i < 3; ++i) {
        auto card = QSharedPointer<MyCardAccessItem>::create(~quint64(0), quint32(0x200 + i));
        // A reader delivers the card number as hexadecimal digits.
        card->setId(QByteArray("04A1B2C") + QByteArray::number(i));
        card->setName(QStringLiteral("Holder %1").arg(i));
        card->setBusSource(i == 2 ? MyCardAccessItem::BusWiegand : MyCardAccessItem::BusWire1);
        // Cards are stored under their own uuid, and the comparison later pairs the cards of two
        // projects by that key. The shared pointer keeps the card alive after this loop's copy is
        // gone.
        project.addCardAccessItem(card->getUuid(), card);
    }
}

// The name by which the free objects are recognised. The free periodic event in
// addEverySystemObject spells out the same text as its own literal, so the two have to be changed
// together.
const char* const FreeObjectName = "Spare";

// Most of these objects go to the second place of their list, so that there is an object before
// and, where the list was long enough, after the free one. Removing it then shifts those behind
// it.
void addFreeObjects(MyObxManager& project)
{
    const QString name = QLatin1String(FreeObjectName);
    // Inserts at index 1, or at index 0 when the list is empty: a list A, B becomes A, new, B, and
    // a list with just A becomes A, new. The std::min keeps the index within the list.
    const auto inMiddle = [](auto& list, auto* object) { list.insert(std::min<int>(1, list.size()), object); };
    // An atmosphere among others holds no scenes: a scene added to the
    // first one would move the others' and the keys of their blocks.
    auto* atmosphere = new QAmbGroupObj();
    atmosphere->setName(name);
    inMiddle(project.getAmbGroupList(), atmosphere);
    auto* annex = new QAmbGroupObj();
    annex->setName(QStringLiteral("Annex"));
    project.getAmbGroupList().append(annex);
    // Their parameter blocks differ from their neighbours', so that the one
    // removed is told from those that stay.
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    clock->setName(name);
    clock->setImageXolm05(name);
    inMiddle(project.getClockList(), clock);
    // createNewMemo has already put the memo in the project's list, so it is taken out before it
    // is inserted again. Without the removal the list would hold the same pointer twice.
    QMemoObj* group = project.createNewMemo(QMemoObj::MemoMixed);
    group->setName(name);
    group->setImageXolm05(name);
    project.getMemoList().removeOne(group);
    inMiddle(project.getMemoList(), group);
    auto* variable = new QVarObj(project.getParamGlobal().getNextUniqueSerial());
    variable->setIoName(name);
    inMiddle(project.getVariableList(), variable);
    // Opening numbers the variables one after another in their order, from
    // the first one's number: so are they here.
    const QList<QVarObj*>& variables = project.getVariableList();
    // The list cannot be empty here, since a variable was inserted just above, so first() is
    // valid. With three variables and a first number n, the loop gives the other two n + 1 and n +
    // 2. The inserted one thus loses the number it was created with, and those after it move up by
    // one. The I/O number is 8 bits wide, so it starts again at 0 after 255.
    const quint64 firstAddress = variables.first()->getExtendedAddr();
    const quint8 firstNumber = variables.first()->getIoNum();
    for (int i = 1; i < variables.size(); ++i) {
        variables.at(i)->setExtendedAddr(firstAddress + quint64(i));
        variables.at(i)->setIoNum(quint8(firstNumber + i));
    }
    // A scene after the first atmosphere's own, and one after it.
    for (QAmbGroupObj* held : project.getAmbGroupList()) {
        // The atmospheres added above have no scenes and are skipped here. The break at the end of
        // the body limits the new scenes to the first atmosphere that already had some; if there
        // is none, no scene is added.
        if (!held || held->getAmbianceCount() == 0)
            continue;
        for (const QString& sceneName : {name, QStringLiteral("Night")}) {
            auto* scene = new QAmbScene(held);
            scene->setName(sceneName);
            // The voice parameters are changed in a local copy and have to be set back on the
            // scene to take effect.
            MyParamVoiceControl voice = scene->getParamVoiceControl();
            voice.setFriendlyName(sceneName);
            scene->setParamVoiceControl(voice);
            held->appendScene(scene);
        }
        break;
    }
    // With a title and a text, which its editor needs for OK; numbered after
    // the others, as they are.
    auto* notification = new MyCloudNotificationObj(~quint64(0), quint32(0x100 + project.getCloudNotifs().size()));
    notification->setName(name);
    notification->setTitle(QStringLiteral("Spare title"));
    notification->setNotification(QStringLiteral("Spare text"));
    project.addCloudNotif(notification);
    // The list is reordered in a local copy, so the new order counts only after setCloudNotifs.
    // From Alarm 0, Alarm 1, Spare it becomes Alarm 0, Spare, Alarm 1, while the numbers stay as
    // they were.
    QList<MyCloudNotificationObj*> notifications = project.getCloudNotifs();
    notifications.removeOne(notification);
    inMiddle(notifications, notification);
    project.setCloudNotifs(notifications);
    // Zones are written by address: a free one, then one after it.
    QZoneObj* zone = project.createNewZone();
    zone->setName(name);
    zone->setImageXolm05(name);
    project.createNewZone()->setName(QStringLiteral("Annex"));
    // A free output on the DMX output module and on the DMX interface, of
    // channels no other output holds, kept off the touch screens' default
    // pages (whose renumbering the window sweep does not follow): the I/Os
    // of the modules after them move when one is removed.
    bool outputs = false;
    bool items = false;
    for (QBaseModule* module : project.getModuleList()) {
        QDmxIo* io = nullptr;
        if (auto* dmx = dynamic_cast<QDmxModule*>(module); dmx && !outputs) {
            // Set before the append is tried, so a module that refuses the output is not followed
            // by an attempt on the next one.
            outputs = true;
            io = new QDmxIo(module, module->getNumberOfIo());
            // A negative result means the module did not take the output. It is then still owned
            // here and has to be deleted, and the null pointer keeps the naming step below from
            // touching it.
            if (dmx->appendIo(io) < 0) {
                delete io;
                io = nullptr;
            } else {
                io->setBaseAdress(300);
            }
        } else if (auto* luxa = dynamic_cast<MyLuxa02Module*>(module); luxa && !items) {
            items = true;
            io = luxa->addItem(MyZvEnum::DMX_TYPE_CHANNEL, 300);
        }
        // Null for modules of other kinds and when no output or item could be added.
        if (io) {
            io->setIoName(name);
            io->setHiddenScreen(true);
        }
    }
}

namespace {

// The identity of a memo member or follow target that survives a reload.
QString ioPlaceSysObj(const QBaseIo* io)
{
    if (!io)
        return QStringLiteral("none");
    // Variables are numbered anew at every load: their table offset stays.
    const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
    if (type == QBaseIoDefs::TypeVarObj || type == QBaseIoDefs::TypeVarSysObj)
        return QStringLiteral("type %1 offset %2").arg(int(type)).arg(io->zv2_getOffset());
    return QStringLiteral("io %1").arg(io->getExtendedAddr(), 16, 16, QLatin1Char('0'));
}

// Describes what an I/O follows in a form that can be compared across projects: an I/O by
// ioPlaceSysObj, a memo by its table offset.
QString followSysObj(const QBaseIo& io)
{
    const MyAbstractObject item = io.getFollowItem();
    switch (item.getType()) {
    case MyAbstractObject::AbstractIo:
        return ioPlaceSysObj(item.getIoData());
    case MyAbstractObject::AbstractMemo:
    case MyAbstractObject::AbstractFollowMemo:
        return item.getMemoData() ? QStringLiteral("memo %1").arg(item.getMemoData()->zv2_getOffset())
                                  : QStringLiteral("memo none");
    // For the remaining kinds only the number of the kind is compared, not the data behind it.
    default:
        return QStringLiteral("kind %1").arg(int(item.getType()));
    }
}

// Checks what plain variables and system variables have in common. The caller passes where with
// its closing colon and space, so the texts here are simply added to it.
QString compareIoFieldsSysObj(const QString& where, const QBaseIo& a, const QBaseIo& b)
{
    if (a.getIoName() != b.getIoName())
        return where + QStringLiteral("name %1 != %2").arg(a.getIoName(), b.getIoName());
    if (a.getGraph() != b.getGraph())
        return where + QStringLiteral("graph %1 != %2").arg(a.getGraph()).arg(b.getGraph());
    for (int i = 0; i < 4; ++i) {
        if (a.getImage(i) != b.getImage(i))
            return where + QStringLiteral("image %1").arg(i);
    }
    if (followSysObj(a) != followSysObj(b))
        return where + QStringLiteral("follows %1 != %2").arg(followSysObj(a), followSysObj(b));
    return QString();
}

// Variables are paired by their position in the list, so the sizes are checked first. Their
// addresses and numbers are not compared, since a load gives out new ones; the table offset is
// compared in their place.
QString compareVariablesSysObj(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<QVarObj*>& left = expected.getVariableList();
    const QList<QVarObj*>& right = actual.getVariableList();
    if (left.size() != right.size())
        return QStringLiteral("variable count %1 != %2").arg(left.size()).arg(right.size());
    for (int index = 0; index < left.size(); ++index) {
        const QVarObj& a = *left.at(index);
        const QVarObj& b = *right.at(index);
        const QString where = QStringLiteral("variable %1: ").arg(index);
        if (a.zv2_getOffset() != b.zv2_getOffset())
            return where + QStringLiteral("offset");
        if (a.getTypeofVariable() != b.getTypeofVariable() || a.getMaxi() != b.getMaxi() ||
            a.getDefaultValue() != b.getDefaultValue() || a.getLoop() != b.getLoop() ||
            a.getMasterOnly() != b.getMasterOnly() || a.getRoomId() != b.getRoomId())
            return where + QStringLiteral("fields");
        const QString fields = compareIoFieldsSysObj(where, a, b);
        if (!fields.isEmpty())
            return fields;
    }
    for (QVarSysObj::EnumVarSys kind : {QVarSysObj::VarSysSimulation, QVarSysObj::VarSysDayNight}) {
        const QVarSysObj* a = expected.getVariableSysFromType(kind);
        const QVarSysObj* b = actual.getVariableSysFromType(kind);
        // Both projects must have the system variable: one that is absent from both is reported
        // too.
        if (!a || !b)
            return QStringLiteral("system variable %1 missing").arg(int(kind));
        const QString fields = compareIoFieldsSysObj(QStringLiteral("system variable %1: ").arg(int(kind)), *a, *b);
        if (!fields.isEmpty())
            return fields;
    }
    return QString();
}

QString compareMemosSysObj(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<QMemoObj*>& left = expected.getMemoList();
    const QList<QMemoObj*>& right = actual.getMemoList();
    if (left.size() != right.size())
        return QStringLiteral("memo count %1 != %2").arg(left.size()).arg(right.size());
    for (int index = 0; index < left.size(); ++index) {
        const QMemoObj& a = *left.at(index);
        const QMemoObj& b = *right.at(index);
        const QString where = QStringLiteral("memo %1: ").arg(index);
        if (a.getMemoType() != b.getMemoType() || a.getName() != b.getName() ||
            a.getMemoOptions() != b.getMemoOptions() || a.getGraph() != b.getGraph() ||
            a.getImage(0) != b.getImage(0) || a.getImage(1) != b.getImage(1) || a.getRoomId() != b.getRoomId() ||
            a.zv2_getOffset() != b.zv2_getOffset())
            return where + QStringLiteral("fields");
        // Equal counts let the loop below use one index for both memos. Members are compared in
        // order, so the same members in another order are a difference.
        if (a.getItemCount() != b.getItemCount())
            return where + QStringLiteral("member count %1 != %2").arg(a.getItemCount()).arg(b.getItemCount());
        for (int i = 0; i < a.getItemCount(); ++i) {
            if (ioPlaceSysObj(a.getItem(i)) != ioPlaceSysObj(b.getItem(i)))
                return where + QStringLiteral("member %1").arg(i);
        }
    }
    return QString();
}

QString compareClocksSysObj(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<QHorlObj*>& left = expected.getClockList();
    const QList<QHorlObj*>& right = actual.getClockList();
    if (left.size() != right.size())
        return QStringLiteral("clock count %1 != %2").arg(left.size()).arg(right.size());
    for (int index = 0; index < left.size(); ++index) {
        const QHorlObj& a = *left.at(index);
        const QHorlObj& b = *right.at(index);
        const QString where = QStringLiteral("clock %1: ").arg(index);
        if (a.getType() != b.getType() || a.getName() != b.getName() || a.isSystem() != b.isSystem() ||
            a.getWeekDay() != b.getWeekDay() || a.getRoom() != b.getRoom() || a.isExpand() != b.isExpand() ||
            a.isHiddenScreen() != b.isHiddenScreen() || a.getMaskYear() != b.getMaskYear() ||
            a.getMaskMonth() != b.getMaskMonth() || a.getMaskDay() != b.getMaskDay() ||
            a.zv2_getOffset() != b.zv2_getOffset())
            return where + QStringLiteral("fields");
        for (int i = 0; i < 4; ++i) {
            if (a.getImage(i) != b.getImage(i))
                return where + QStringLiteral("image %1").arg(i);
        }
        const auto* astroA = dynamic_cast<const MyHorlAstroObj*>(&a);
        const auto* astroB = dynamic_cast<const MyHorlAstroObj*>(&b);
        // Once both casts are known to have succeeded or failed together, testing astroA alone is
        // enough before astroB is used.
        if (bool(astroA) != bool(astroB))
            return where + QStringLiteral("class");
        if (astroA) {
            if (astroA->getOffset() != astroB->getOffset() || astroA->getAnticipate() != astroB->getAnticipate())
                return where + QStringLiteral("offset");
        } else if (a.getTime() != b.getTime()) {
            return where + QStringLiteral("time");
        }
    }
    // Periodic events are checked here too, after the clocks, and again by position.
    const QList<QPeriodicObj*>& periodicsA = expected.getPeriodicList();
    const QList<QPeriodicObj*>& periodicsB = actual.getPeriodicList();
    if (periodicsA.size() != periodicsB.size())
        return QStringLiteral("periodic count %1 != %2").arg(periodicsA.size()).arg(periodicsB.size());
    for (int index = 0; index < periodicsA.size(); ++index) {
        const QPeriodicObj& a = *periodicsA.at(index);
        const QPeriodicObj& b = *periodicsB.at(index);
        if (a.getName() != b.getName() || a.getPeriod() != b.getPeriod() || a.getExpand() != b.getExpand() ||
            a.zv2_getOffset() != b.zv2_getOffset())
            return QStringLiteral("periodic %1: fields").arg(index);
    }
    return QString();
}

// Zones by their table offset, which both projects share after a save.
QMap<int, const QZoneObj*> zonesByOffsetSysObj(const MyObxManager& project)
{
    // A QMap keeps its keys sorted, so the order of the zones in the project's list has no effect
    // on the comparison. Each zone needs an offset of its own, as a second one with the same
    // offset replaces the first.
    QMap<int, const QZoneObj*> zones;
    for (const QZoneObj* zone : project.getZoneList())
        zones.insert(zone->zv2_getOffset(), zone);
    return zones;
}

QString compareZonesSysObj(const MyObxManager& expected, const MyObxManager& actual)
{
    const QMap<int, const QZoneObj*> left = zonesByOffsetSysObj(expected);
    const QMap<int, const QZoneObj*> right = zonesByOffsetSysObj(actual);
    // Equal keys guarantee that right.value finds a zone for each offset in the loop; for an
    // unknown key it would give null, which is dereferenced there.
    if (left.keys() != right.keys())
        return QStringLiteral("zone offsets differ");
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        const QZoneObj& a = *it.value();
        const QZoneObj& b = *right.value(it.key());
        const QString where = QStringLiteral("zone %1: ").arg(it.key());
        if (a.getName() != b.getName() || a.isExpand() != b.isExpand() || a.isHiddenScreen() != b.isHiddenScreen() ||
            a.getRoomId() != b.getRoomId() || a.getParamKey() != b.getParamKey())
            return where + QStringLiteral("fields");
        for (int i = 0; i < 4; ++i) {
            if (a.getImage(i) != b.getImage(i))
                return where + QStringLiteral("image %1").arg(i);
        }
        if (a.getItemCount() != b.getItemCount())
            return where + QStringLiteral("sensor count %1 != %2").arg(a.getItemCount()).arg(b.getItemCount());
        for (int i = 0; i < a.getItemCount(); ++i) {
            if (ioPlaceSysObj(a.getTempIo(i)) != ioPlaceSysObj(b.getTempIo(i)))
                return where + QStringLiteral("sensor %1").arg(i);
        }
    }
    return QString();
}

QString ntpTextSysObj(const MyNtpInfo& ntp)
{
    // Two QDateTime values are equal when they mean the same instant, even in different zones.
    // Writing out the time spec and the zone id as well makes such a difference visible. The same
    // text serves in the message.
    const QDateTime dateTime = ntp.getDateTime();
    return QStringList{QString::number(ntp.getEnabled()), QString::fromLatin1(ntp.getTimeZone()),
                       QString::number(ntp.getSynchronized()), ntp.getServerList().join(QLatin1Char(' ')),
                       dateTime.toString(Qt::ISODateWithMs), QString::number(int(dateTime.timeSpec())),
                       QString::fromLatin1(dateTime.timeZone().id())}
        .join(QLatin1Char(','));
}

QString compareQtDataObjectsSysObj(const MyObxManager& expected, const MyObxManager& actual)
{
    const MyNtpInfo ntpA = expected.getParamGlobalConst().getNtpInfo();
    const MyNtpInfo ntpB = actual.getParamGlobalConst().getNtpInfo();
    if (ntpA != ntpB || ntpTextSysObj(ntpA) != ntpTextSysObj(ntpB))
        return QStringLiteral("time record %1 != %2").arg(ntpTextSysObj(ntpA), ntpTextSysObj(ntpB));
    const QList<MyCloudNotificationObj*>& left = expected.getCloudNotifs();
    const QList<MyCloudNotificationObj*>& right = actual.getCloudNotifs();
    if (left.size() != right.size())
        return QStringLiteral("notification count %1 != %2").arg(left.size()).arg(right.size());
    for (int index = 0; index < left.size(); ++index) {
        // Compares the objects and not the pointers, which differ between two projects.
        if (*left.at(index) != *right.at(index))
            return QStringLiteral("notification %1").arg(index);
    }
    const MyObxManager::CardHash cardsA = expected.getCardAccessItems();
    const MyObxManager::CardHash cardsB = actual.getCardAccessItems();
    QList<QByteArray> keys = cardsA.keys();
    QList<QByteArray> keysB = cardsB.keys();
    // The keys of a hash come in no fixed order, so both lists are sorted before they are
    // compared. Once they are equal, each key in the loop has a card on both sides.
    std::sort(keys.begin(), keys.end());
    std::sort(keysB.begin(), keysB.end());
    if (keys != keysB)
        return QStringLiteral("card keys differ");
    for (const QByteArray& key : qAsConst(keys)) {
        if (*cardsA.value(key) != *cardsB.value(key))
            return QStringLiteral("card %1").arg(QString::fromLatin1(key.toHex()));
    }
    return QString();
}

} // namespace

QString compareSystemObjects(const MyObxManager& expected, const MyObxManager& actual)
{
    // The functions share one signature, which lets them stand in one braced list. The loop
    // returns at the first difference, so later groups are not looked at until the earlier ones
    // agree.
    for (const auto& compare : {compareVariablesSysObj, compareMemosSysObj, compareClocksSysObj, compareZonesSysObj,
                                compareQtDataObjectsSysObj}) {
        const QString difference = compare(expected, actual);
        if (!difference.isEmpty())
            return difference;
    }
    return QString();
}

} // namespace TestObxProject

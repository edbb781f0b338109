/*
 * Fills a project with links of many kinds, going from its inputs, outputs, variables, clocks and
 * periodic objects to the things they drive, and then checks whether two projects hold the same
 * links after saving and reopening. addEveryLink expects the modules, variables, zones and other
 * targets to be in the project already, since it looks them up by type or list position and skips
 * what is absent. For comparing, a link is flattened to one line of text, so differences show
 * without comparing pointers. The walks that produce these lines, the condition lists and the link
 * pointers go through the owners in the same order, and the index of a link has to mean the same
 * link in all three. The remaining helpers save a project to bytes in memory, read bytes back and
 * describe the first difference as text, with an empty string for equality.
 */
#include "support/testobxproject.h"

#include "core/audio/mystationclass.h"
#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qbaseio.h"
#include "core/io/qcamio.h"
#include "core/io/qdmxio.h"
#include "core/io/qin10vio.h"
#include "core/links/mybaselinktemperature.h"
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
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinksetorder.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamlinkxpolu.h"
#include "core/io/mybasetextio.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparamglobal.h"

#include <QBuffer>

#include <typeinfo>

namespace TestObxProject {

namespace {

// Searches in module order, then in I/O order within a module. skip is the number of matching I/Os
// to pass over: with skip 1 the first match finds 1, lowers it to 0 and is passed, and the second
// is returned. Gives null when the project has too few of that type.
QBaseIo* firstLinkIoOfType(const MyObxManager& project, int type, int skip = 0)
{
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            // The order of the tests matters: skip-- runs only once the type has matched, so I/Os
            // of other types do not use up the count.
            if (io && int(io->getQBaseIoType()) == type && skip-- == 0)
                return io;
        }
    }
    return nullptr;
}

// The fields a link record carries, set to values other than the defaults.
void setLinkRecordFields(QBaseLink* link, int seed)
{
    // Values follow from the seed, so links given different seeds get different times. Seed 7, for
    // example, gives tempo 37 in TempoMode4 (odd seed), not inverted (7 is no multiple of 3),
    // delay 12 with delay mode 3, maintain mode 1, dimmer 47 and rise time 9.
    link->setTimeTempo(quint16(30 + seed));
    link->setModeTempo(seed % 2 ? QBaseLink::TempoMode4 : QBaseLink::TempoMode0);
    link->setInvertedTempo(seed % 3 == 0);
    link->setTimeDelay(quint16(5 + seed));
    link->setModeDelay(QBaseLink::EnumModeDelay(seed % 4));
    link->setModeMaint(quint8(seed % 3));
    link->setValDimmerRaw(quint8(40 + seed));
    link->setRiseTime(quint16(2 + seed));
}

// Attaches the link as the reader does: on-change links through the I/O's
// on-change list, the others as ordinary links.
void attachLinkTo(QBaseIo* owner, QBaseLink* link, bool onChange)
{
    // A null link is accepted and ignored, which lets callers pass the result of newTestLink
    // straight in without testing it.
    if (!owner || !link)
        return;
    // With both pointers set, the link leaves the caller's hands whatever the answer: the owner
    // keeps it, or it is deleted here when the owner refuses it.
    const bool attached = onChange ? owner->addOnChangeLink(link) : owner->addLink(link);
    if (!attached)
        delete link;
}

// Describes a parameter by its content, so parameters of two separate projects can compare equal
// although they are different objects. The text starts with the parameter type number and a colon;
// a missing parameter is a lone dash, which keeps its place among the fields of linkLine.
QString linkParamText(const MyObxManager& project, const QBaseParam* param)
{
    if (!param)
        return QStringLiteral("-");
    const MyGlobalData& global = project.getGlobalData();
    QString text = QString::number(param->getParamType()) + QLatin1Char(':');
    if (const auto* p = dynamic_cast<const QParamLinkXpolu*>(param))
        return text + p->getSelectedColor().name(QColor::HexArgb);
    // The parameter holds only an identifier, so the code is looked up in the global data of the
    // project the link belongs to and shown by name. An identifier that project does not know
    // gives "none", which makes a lost code visible in the comparison.
    if (const auto* p = dynamic_cast<const QParamLinkIr*>(param)) {
        MyCodeIrClass code;
        return text + (global.getIrCode(code, p->getLinkIdCode()) ? code.getName() : QStringLiteral("none"));
    }
    // The "@io" suffix tells a camera that has a parent I/O from one of the same name that has
    // none; the name alone would make the two look equal.
    if (const auto* p = dynamic_cast<const QParamLinkCamera*>(param))
        return text + (p->getCamera() ? p->getCamera()->getName() + (p->getCamera()->getParentIo() ? "@io" : "")
                                      : QStringLiteral("none"));
    // All channel values are written, including those the mask leaves out, so a change in an
    // unselected channel counts as a difference too. A mask of 5 with channel 0 at 10 starts with
    // "5,10," after the type number.
    if (const auto* p = dynamic_cast<const QParamLinkDmx*>(param)) {
        text += QString::number(p->getDmxMask());
        for (int i = 0; i < p->getMaxChannels(); ++i)
            text += QLatin1Char(',') + QString::number(p->getChannelValue(i));
        return text;
    }
    if (const auto* p = dynamic_cast<const QParamLinkSetOrder*>(param))
        return text + QStringLiteral("%1/%2/%3")
                          .arg(p->getSetPointHeating())
                          .arg(p->getSetPointCooling())
                          .arg(int(p->getModeRegulMask()));
    if (const auto* p = dynamic_cast<const QParamLinkStation*>(param))
        return text + p->getStation().getName();
    if (const auto* p = dynamic_cast<const MyParamLinkText*>(param))
        return text + p->getText();
    // The double and the unsigned bounds are separate fields and both pairs are listed, so a loss
    // in just one of them is noticed.
    if (const auto* p = dynamic_cast<const MyParamLinkEnv*>(param))
        return text + QStringLiteral("%1/%2/%3/%4/%5")
                          .arg(p->analogDoubleFrom())
                          .arg(p->analogDoubleTo())
                          .arg(p->analogUintFrom())
                          .arg(p->analogUintTo())
                          .arg(p->getUseWindAngle());
    if (const auto* p = dynamic_cast<const MyParamLinkAccessCtrl*>(param))
        return text + QString::fromLatin1(p->getUuid().toHex());
    // A parameter class with no branch above is compared by its type number alone. Give a new
    // class its own branch, or changes in its content will go unseen by compareLinks.
    return text + QStringLiteral("?");
}

// Puts the class, action, timing, data, output text and both parameters of a link on one line.
// Conditions are not part of it; compareLinks gets them from linkConditionLists. A property that
// should survive saving has to be added here to be checked.
QString linkLine(const MyObxManager& project, const QBaseLink& link)
{
    QStringList fields;
    // The text from typeid depends on the compiler, so these lines are fit for comparing within
    // one run but not for storing as expected results.
    fields << QString::fromLatin1(typeid(link).name()) << QString::number(int(link.getAction()))
           << QString::number(int(link.getTypeAction())) << QString::number(link.getTimeTempo())
           << QString::number(int(link.getModeTempo())) << QString::number(link.getInvertedTempo())
           << QString::number(link.getTimeDelay()) << QString::number(int(link.getModeDelay()))
           << QString::number(link.getModeMaint()) << QString::number(link.getValDimmer())
           << QString::number(link.getRiseTime()) << QString::number(link.getTouche())
           << QString::number(link.getData1()) << QString::number(link.getData2())
           << QString::number(link.getInputValue1()) << QString::number(link.getInputValue2())
           << link.getOutputLinkText(true, false, true) << linkParamText(project, link.getParamLink())
           << linkParamText(project, link.getParamLinkInput());
    // Temperature links carry three more values than the base class, so their lines are longer.
    // The cast works on the address because a failed pointer cast gives null, whereas a failed
    // reference cast would throw.
    if (const auto* temperature = dynamic_cast<const MyBaseLinkTemperature*>(&link)) {
        fields << QString::number(int(temperature->getModeTemperature()))
               << QString::number(int(temperature->getModeRegulation()))
               << QString::number(int(temperature->getRegulMask()));
    }
    return fields.join(QLatin1Char('|'));
}

// Every owner's links in the order the file holds them.
QStringList linkLines(const MyObxManager& project)
{
    // The order is module I/Os, variables, system variables, clocks, periodic objects.
    // linkConditionLists and everyLink repeat this walk, so a new kind of owner must be added to
    // all three at the same place, or the indexes no longer match.
    QStringList lines;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            const QBaseIo* io = module->getIo(i);
            for (int k = 0; io && k < io->getNumberOfLink(); ++k)
                lines << io->getIoName() + QStringLiteral(" #") + QString::number(k) + QStringLiteral(": ")
                             + linkLine(project, *io->getLinkConst(k));
        }
    }
    // Variables are reached through QBaseIo, so one lambda serves both variable lists. Clocks and
    // periodic objects offer getLinkCount and getLink instead and need loops of their own.
    const auto variableLines = [&](const QBaseIo* variable) {
        for (int k = 0; k < variable->getNumberOfLink(); ++k)
            lines << variable->getIoName() + QStringLiteral(": ") + linkLine(project, *variable->getLinkConst(k));
    };
    for (const QVarObj* variable : project.getVariableList())
        variableLines(variable);
    for (const QVarSysObj* variable : project.getVariableSysList())
        variableLines(variable);
    for (const QHorlObj* clock : project.getClockList()) {
        for (int k = 0; k < clock->getLinkCount(); ++k)
            lines << clock->getName() + QStringLiteral(": ") + linkLine(project, *clock->getLink(k));
    }
    for (const QPeriodicObj* periodic : project.getPeriodicList()) {
        for (int k = 0; k < periodic->getLinkCount(); ++k)
            lines << periodic->getName() + QStringLiteral(": ") + linkLine(project, *periodic->getLink(k));
    }
    return lines;
}

// The conditions of every link, in the order of linkLines.
QList<QList<MyCondition>> linkConditionLists(const MyObxManager& project)
{
    // A link without conditions still adds its empty list. Leaving it out would shift the later
    // entries, and compareLinks would then match conditions with the wrong links.
    QList<QList<MyCondition>> lists;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            const QBaseIo* io = module->getIo(i);
            for (int k = 0; io && k < io->getNumberOfLink(); ++k)
                lists << io->getLinkConst(k)->getAllConditions();
        }
    }
    const auto variableLists = [&](const QBaseIo* variable) {
        for (int k = 0; k < variable->getNumberOfLink(); ++k)
            lists << variable->getLinkConst(k)->getAllConditions();
    };
    for (const QVarObj* variable : project.getVariableList())
        variableLists(variable);
    for (const QVarSysObj* variable : project.getVariableSysList())
        variableLists(variable);
    for (const QHorlObj* clock : project.getClockList()) {
        for (int k = 0; k < clock->getLinkCount(); ++k)
            lists << clock->getLink(k)->getAllConditions();
    }
    for (const QPeriodicObj* periodic : project.getPeriodicList()) {
        for (int k = 0; k < periodic->getLinkCount(); ++k)
            lists << periodic->getLink(k)->getAllConditions();
    }
    return lists;
}

// Passes its arguments on to createValidLink after a null first argument. At the call sites these
// are the project, the source and the target. Callers that go on to set fields test the result for
// null first.
template <typename LinkT, typename... Args>
LinkT* newTestLink(Args&&... args)
{
    return QBaseLink::createValidLink<LinkT>(nullptr, std::forward<Args>(args)...);
}

} // namespace

// The project must already be filled, and the order of its lists decides which objects get linked.
// Two projects that are to be compared therefore need the same content before this runs. Only an
// input and two relays are required; other blocks are left out when what they need is missing.
void addEveryLink(MyObxManager& project)
{
    MyObxManager* p = &project;
    MyGlobalData& global = project.getGlobalData();
    QBaseIo* push = firstLinkIoOfType(project, QBaseIoDefs::TypeInputIo);
    QBaseIo* relay = firstLinkIoOfType(project, QBaseIoDefs::TypeTorIo);
    QBaseIo* relay2 = firstLinkIoOfType(project, QBaseIoDefs::TypeTorIo, 1);
    // value() gives a null pointer when the entry does not exist, where at() or first() would
    // require it to. The later blocks test these pointers before using them.
    QVarObj* flag = project.getVariableList().value(0);
    QVarObj* level = project.getVariableList().value(1);
    QVarSysObj* simulation = project.getVariableSysFromType(QVarSysObj::VarSysSimulation);
    QMemoObj* memo = project.getMemoList().value(0);
    QHorlObj* clock = project.getClockList().value(0);
    QPeriodicObj* pump = project.getPeriodicList().value(0);
    QZoneObj* zone = project.zonesByAddress().value(0);
    QAmbScene* scene = nullptr;
    // first() must not be called on an empty list, hence the test before it.
    if (!project.getAmbGroupList().isEmpty())
        scene = project.getAmbGroupList().first()->getAmbianceListItems().value(0);
    MyCloudNotificationObj* notification = project.getCloudNotifs().value(0);
    // The blocks below use these three without testing them again, so this check has to stay ahead
    // of them all.
    if (!push || !relay || !relay2)
        return;

    // Inputs towards outputs: plain, colour, infrared, cameras, DMX, station.
    int seed = 1;
    // Creates a link from the push-button, fills it and attaches it. The lambda takes over param:
    // it is handed to the link, or deleted when no link could be made or the link refuses it.
    // Callers must not delete it themselves. The casts give both branches of the choice the same
    // type, QBaseLink.
    const auto addPushLink = [&](QBaseIo* output, QBaseLinkDefs::EnumCommand command, QBaseParam* param) {
        QBaseLink* link = output && output->getQBaseIoType() == QBaseIoDefs::TypeDaliIo
                              ? static_cast<QBaseLink*>(newTestLink<MyLinkIoDaliIo>(p, push, output))
                              : static_cast<QBaseLink*>(newTestLink<QLinkIoIo>(p, push, output));
        if (!link) {
            delete param;
            return static_cast<QBaseLink*>(nullptr);
        }
        link->setAction(command);
        link->setTypeAction(QBaseLink::FINLONG);
        // The seed advances only for links really created, so a missing target changes the values
        // of the links that come after it.
        setLinkRecordFields(link, seed++);
        if (param && !link->setParamLink(param))
            delete param;
        attachLinkTo(push, link, false);
        return link;
    };
    // The two data values differ, so exchanging them on the way through the file would show in
    // linkLine.
    if (QBaseLink* link = addPushLink(relay, QBaseLinkDefs::CMDINVERSE, nullptr)) {
        link->setData1(0x12);
        link->setData2(0x34);
    }
    auto* color = new QParamLinkXpolu();
    color->setSelectedColor(QColor(10, 20, 30));
    addPushLink(relay, QBaseLinkDefs::CMDSETCOLOR, color);
    MyCodeIrClass code;
    if (QBaseIo* emitter = firstLinkIoOfType(project, QBaseIoDefs::TypeFyroIo)) {
        // The lookup fills code, and the parameter then keeps only its identifier. Without an
        // infrared code at offset 0 no such link is made.
        if (global.getIrCodeByOffset(code, 0)) {
            auto* ir = new QParamLinkIr();
            ir->setLinkIdCode(code.getId());
            addPushLink(emitter, QBaseLinkDefs::CMDON, ir);
        }
    }
    if (QCameraObj* camera = project.getCameraList().value(1)) {
        auto* param = new QParamLinkCamera();
        param->setCamera(camera);
        addPushLink(relay2, QBaseLinkDefs::CMDSTARTCAMERA, param);
    }
    // This camera comes from a camera I/O, while the one before is taken from the project's camera
    // list. Both links start the camera from the same relay, so the parameter is what sets them
    // apart.
    if (auto* cameraIo = dynamic_cast<QCamIo*>(firstLinkIoOfType(project, QBaseIoDefs::TypeCamIo))) {
        auto* param = new QParamLinkCamera();
        param->setCamera(cameraIo->getCamObject());
        addPushLink(relay2, QBaseLinkDefs::CMDSTARTCAMERA, param);
    }
    if (QBaseIo* dmx = firstLinkIoOfType(project, QBaseIoDefs::TypeDmxIo)) {
        auto* param = new QParamLinkDmx();
        // 0x05 is binary 101, bits 0 and 2, in step with the two channels given values below. The
        // gap at channel 1 would reveal values packed together without regard to the channel
        // number.
        param->setDmxMask(0x05);
        param->setChannelValue(0, 10);
        param->setChannelValue(2, 30);
        addPushLink(dmx, QBaseLinkDefs::CMDON, param);
    }
    if (QBaseIo* amplifier = firstLinkIoOfType(project, QBaseIoDefs::TypeSoundIo)) {
        MyStationClass station;
        if (global.getStationByOffset(station, 1)) {
            auto* param = new QParamLinkStation();
            param->setStation(station);
            addPushLink(amplifier, QBaseLinkDefs::CMDON, param);
        }
    }
    if (QBaseIo* dali = firstLinkIoOfType(project, QBaseIoDefs::TypeDaliIo)) {
        if (QBaseLink* link = addPushLink(dali, QBaseLinkDefs::CMDON, nullptr))
            link->setData1(1);
    }
    // A function link: the function's id in the two input values.
    if (MyFunctionClass* function = global.getFunctionPointerbyOffset(1)) {
        if (QBaseLink* link = addPushLink(relay2, QBaseLinkDefs::CMDON, nullptr)) {
            // Replaces the FINLONG that addPushLink has set; this type must therefore be set after
            // the link comes back.
            link->setTypeAction(QBaseLink::TA_FUNCTION);
            // The low byte goes in the first value and the high byte in the second. Identifier 456
            // is 0x01C8, so the first value gets 200, which becomes -56 as a signed byte, and the
            // second gets 1. Rebuilding the identifier needs the low byte taken as unsigned again.
            link->setInputValue1(qint8(function->getId() & 0xFF));
            link->setInputValue2(qint8(function->getId() >> 8));
        }
    }

    // Towards the system objects.
    if (memo)
        attachLinkTo(push, newTestLink<QLinkIoMemo>(p, push, memo), false);
    // Nothing is set on the links to these system objects, so they are attached with the values
    // they were created with.
    if (scene)
        attachLinkTo(push, newTestLink<QLinkIoAmbiance>(p, push, scene), false);
    if (level)
        attachLinkTo(push, newTestLink<QlinkIoVariable>(p, push, level), false);
    if (simulation)
        attachLinkTo(push, newTestLink<QLinkIoVarSys>(p, push, simulation), false);
    if (notification)
        attachLinkTo(push, newTestLink<MyLinkIoCloudNotif>(p, push, notification), false);
    if (zone) {
        // Set points with the heating side only and with both, the two modes
        // and a regulation mask.
        const QList<QPair<QBaseLinkDefs::EnumCommand, int>> zoneLinks = {
            {QBaseLinkDefs::CMDSETORDER, 1}, {QBaseLinkDefs::CMDSETORDER, 3}, {QBaseLinkDefs::CMDSETMODETEMP, 5},
            {QBaseLinkDefs::CMDSETMODEREGUL, 3}, {QBaseLinkDefs::CMDINC, 2}};
        // In the set point and CMDINC rows the number is a regulation mask. The two mode rows get
        // their mode from the branches below.
        for (const auto& entry : zoneLinks) {
            auto* link = newTestLink<QLinkIoTemperatureZone>(p, push, zone);
            if (!link)
                continue;
            link->setAction(entry.first);
            // No parameter is given to the link here, so the one found was put there by the link
            // itself. That is why the action is set first and the parameter looked up afterwards.
            if (auto* order = dynamic_cast<QParamLinkSetOrder*>(link->getParamLink())) {
                order->setSetPointHeating(19.5);
                order->setSetPointCooling(-3.5);
                // The mask is stored twice, checked by validateModeRegulMask in the parameter and
                // as given in the link. linkLine prints both, so the two are compared separately.
                order->setModeRegulMask(QParamLinkSetOrder::validateModeRegulMask(entry.second));
                link->setRegulMask(MyBaseLinkTemperature::RegulMask(entry.second));
            } else if (entry.first == QBaseLinkDefs::CMDSETMODETEMP) {
                link->setModeTemperature(MyZvEnum::ModeComfort);
            } else if (entry.first == QBaseLinkDefs::CMDSETMODEREGUL) {
                link->setModeRegulation(MyZvEnum::ModeMix);
            } else {
                link->setRegulMask(MyBaseLinkTemperature::RegulMask(entry.second));
            }
            attachLinkTo(push, link, false);
        }
    }

    // On-change links of an output.
    if (auto* link = newTestLink<QLinkOnChange>(p, relay, relay2)) {
        link->setTypeAction(QBaseLink::TA_OUTPUT_RESET);
        setLinkRecordFields(link, 20);
        attachLinkTo(relay, link, true);
    }
    if (memo)
        attachLinkTo(relay, newTestLink<QLinkOnChange>(p, relay, memo), true);
    if (zone) {
        if (auto* link = newTestLink<QLinkIoTemperatureZone>(p, relay, zone)) {
            link->setAction(QBaseLinkDefs::CMDSETORDER);
            link->setRegulMask(MyBaseLinkTemperature::RegulMask(3));
            link->setTypeAction(QBaseLink::TA_OUTPUT_CHANGE);
            attachLinkTo(relay, link, true);
        }
    }
    QBaseIo* rgbw = firstLinkIoOfType(project, QBaseIoDefs::TypeRgbwIo);
    if (rgbw) {
        attachLinkTo(rgbw, newTestLink<QLinkOnChange>(p, rgbw, relay), true);
        if (memo)
            attachLinkTo(rgbw, newTestLink<QLinkIoMemo>(p, rgbw, memo), false);
    }
    // A push-button of a module after the RGBW controller's (its links come
    // after the RGBW output's): a timer on a relay, with a time off the whole
    // minute, and a relay of the last module, whose I/O record comes after
    // the DMX interface's.
    QBaseIo* laterPush = nullptr;
    QBaseIo* lastRelay = nullptr;
    // Turns true at the first I/O of the RGBW output's own module. Inputs of that module are not
    // taken, because the search for the push-button is in the else branch. Without an RGBW output
    // it stays false, laterPush stays null and the two links below are not made.
    bool pastRgbw = false;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io)
                continue;
            if (rgbw && io->getModule() == rgbw->getModule())
                pastRgbw = true;
            else if (pastRgbw && !laterPush && io->getQBaseIoType() == QBaseIoDefs::TypeInputIo
                     && module->getModuleType() == QBaseModuleDefs::XKEP01)
                laterPush = io;
            // Overwritten at each relay, so the last one in the list remains. It cannot be null
            // after the loop, since two relays were found at the start.
            if (io->getQBaseIoType() == QBaseIoDefs::TypeTorIo)
                lastRelay = io;
        }
    }
    if (laterPush) {
        if (auto* link = newTestLink<QLinkIoIo>(p, laterPush, relay)) {
            link->setAction(QBaseLinkDefs::CMDTEMPO);
            link->setTypeAction(QBaseLink::FINLONG);
            setLinkRecordFields(link, 41);
            // Must follow setLinkRecordFields, which has just put 30 + 41 = 71 in this field. 125
            // is 2 x 60 + 5, so a time kept in whole minutes would lose the 5.
            link->setTimeTempo(125);
            attachLinkTo(laterPush, link, false);
        }
        if (auto* link = newTestLink<QLinkIoIo>(p, laterPush, lastRelay)) {
            link->setAction(QBaseLinkDefs::CMDON);
            link->setTypeAction(QBaseLink::FINLONG);
            attachLinkTo(laterPush, link, false);
        }
    }

    // Sensors: thresholds, and a 0-10 V input notifying.
    if (auto* lux = dynamic_cast<MyLuxIo*>(firstLinkIoOfType(project, QBaseIoDefs::TypeLuxIo))) {
        if (auto* link = newTestLink<QLinkAnalogIo>(p, lux, relay)) {
            auto* env = new MyParamLinkEnv();
            // The unsigned bounds are ten times the double ones: 12.5 goes with 125 and 800.0 with
            // 8000. Change them together to keep the pairs in step.
            env->setAnalogDoubleFrom(12.5);
            env->setAnalogDoubleTo(800.0);
            env->setAnalogUintFrom(125);
            env->setAnalogUintTo(8000);
            // The link owns the parameter only if it accepts it; otherwise it is still ours to
            // delete. The same pattern is used for the other parameters set directly on a link.
            if (!link->setParamLinkInput(env))
                delete env;
            attachLinkTo(lux, link, false);
        }
        if (memo)
            attachLinkTo(lux, newTestLink<QLinkAnalogOutput>(p, lux, memo), false);
    }
    if (auto* in10v = dynamic_cast<QIn10VIo*>(firstLinkIoOfType(project, QBaseIoDefs::TypeIn10VIo))) {
        if (notification) {
            if (auto* link = newTestLink<MyLinkIoCloudNotif>(p, in10v, notification)) {
                // A negative value beside a positive one checks that the sign is kept: read as an
                // unsigned byte, -20 would turn into 236.
                link->setInputValue1(-20);
                link->setInputValue2(90);
                attachLinkTo(in10v, link, false);
            }
        }
    }

    // An access-control input with the longest card identifier.
    if (QBaseIo* access = firstLinkIoOfType(project, QBaseIoDefs::TypeAccessCtrlIo)) {
        if (auto* link = newTestLink<QLinkIoIo>(p, access, relay)) {
            auto* card = new MyParamLinkAccessCtrl();
            QByteArray uuid;
            // The bytes run 1, 4, 7 and so on, wrapping at 256. Since 3 is odd, no value occurs
            // twice in 127 steps, so a moved or missing byte is noticed. Index 85 gives 256, a
            // zero byte in the middle, which would cut the identifier short if it were handled as
            // a C string.
            for (int i = 0; i < 127; ++i)
                uuid.append(char(i * 3 + 1));
            card->setUuid(uuid);
            if (!link->setParamLinkInput(card))
                delete card;
            attachLinkTo(access, link, false);
        }
    }

    // The last touch screen's gesture input (fewer links follow it) with no
    // gesture chosen, which its gesture list does not offer: the link editor
    // refuses its OK.
    QBaseIo* gesture = nullptr;
    // Keeps overwriting gesture so that the last match wins, the reverse of firstLinkIoOfType,
    // which stops at the first.
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            if (module->getIo(i) && module->getIo(i)->getQBaseIoType() == QBaseIoDefs::TypeGestureIo)
                gesture = module->getIo(i);
        }
    }
    if (auto* link = gesture ? newTestLink<QLinkIoIo>(p, gesture, relay) : nullptr) {
        link->setGesture(MyZvEnum::GestureNone);
        attachLinkTo(gesture, link, false);
    }

    // A text input of the text module, reacting to its own text.
    if (QBaseIo* textInput = firstLinkIoOfType(project, QBaseIoDefs::TypeStringInputIo)) {
        const auto* textIo = dynamic_cast<const MyBaseTextIo*>(textInput);
        // The second text of the list is used below, and at() requires the index to exist, so one
        // text is not enough.
        if (textIo && textIo->getListTextItem().size() > 1) {
            if (auto* link = newTestLink<QLinkString>(p, textInput, relay)) {
                auto* text = new MyParamLinkText();
                text->setItemText(textIo->getListTextItem().at(1));
                if (!link->setParamLinkInput(text))
                    delete text;
                attachLinkTo(textInput, link, false);
            }
        }
    }

    // A text shown on a text output whose text a text input shows too.
    if (QBaseIo* textOutput = firstLinkIoOfType(project, QBaseIoDefs::TypeStringOutputIo)) {
        const auto* textIo = dynamic_cast<const MyBaseTextIo*>(textOutput);
        // Here the first text is taken, so a single one will do.
        if (textIo && !textIo->getListTextItem().isEmpty()) {
            if (auto* link = newTestLink<QLinkIoIo>(p, push, textOutput)) {
                auto* text = new MyParamLinkText();
                text->setItemText(textIo->getListTextItem().at(0));
                if (!link->setParamLink(text))
                    delete text;
                link->setTypeAction(QBaseLink::EnumTypeAction(11));
                attachLinkTo(push, link, false);
            }
        }
    }

    // Variables, clocks and periodic objects.
    if (flag && simulation)
        attachLinkTo(flag, newTestLink<QLinkIoVarSys>(p, static_cast<QBaseIo*>(flag), simulation), false);
    // The casts settle the argument types before they are forwarded: newTestLink would otherwise
    // pass on QVarObj pointers instead of QBaseIo ones.
    if (flag && level)
        attachLinkTo(flag, newTestLink<QLinkOnChange>(p, static_cast<QBaseIo*>(flag), static_cast<QBaseIo*>(level)),
                     true);
    // Clocks take their links through their own addLink, without attachLinkTo and its on-change
    // choice. Periodic objects below do the same.
    if (clock) {
        if (auto* link = newTestLink<QLinkClockIo>(p, clock, relay)) {
            setLinkRecordFields(link, 7);
            clock->addLink(link);
        }
        if (memo)
            clock->addLink(newTestLink<QLinkClockOutput>(p, clock, memo));
        if (zone) {
            if (auto* link = newTestLink<QLinkIoTemperatureZone>(p, clock, zone)) {
                link->setAction(QBaseLinkDefs::CMDSETMODETEMP);
                link->setModeTemperature(MyZvEnum::ModeFrost);
                clock->addLink(link);
            }
        }
        if (notification)
            clock->addLink(newTestLink<QLinkClockOutput>(p, clock, notification));
    }
    // These are the plain periodic links. Further ones for the same object are added at the end of
    // the method, after the conditions have been handed out.
    if (pump) {
        if (level)
            pump->addLink(newTestLink<QLinkPeriodOutput>(p, pump, level));
        if (scene)
            pump->addLink(newTestLink<QLinkIoAmbiance>(p, pump, scene));
        pump->addLink(newTestLink<QLinkPeriodIo>(p, pump, relay2));
    }

    // A 0-10 V input driving a dimmable output through an analogue function.
    if (auto* in10v = dynamic_cast<QIn10VIo*>(firstLinkIoOfType(project, QBaseIoDefs::TypeIn10VIo))) {
        QBaseIo* dimmer = firstLinkIoOfType(project, QBaseIoDefs::TypeDimIo);
        // Offset 0 here, while the push-button's function link uses offset 1, so the two links
        // refer to functions at different places in the global list.
        MyFunctionClass* function = global.getFunctionPointerbyOffset(0);
        if (dimmer && function) {
            if (auto* link = newTestLink<QLinkAnalogIo>(p, in10v, dimmer)) {
                link->setTypeAction(QBaseLink::TA_FUNCTION, QBaseLinkDefs::CMDFUNCTION);
                // The identifier goes in through setFunctionId, not split by hand over the two
                // input values as in the push-button's function link.
                link->setFunctionId(function->getId());
                attachLinkTo(in10v, link, false);
            }
        }
    }

    // Conditions: every kind on the push-button's first link, the later ones
    // on its second.
    const QList<MyCondition> conditions = conditionOfEveryKind(project);
    // This has to come after the push-button's links are attached, since it picks them by
    // position. The first link gets the whole list and the second starts at index 3: with five
    // conditions they receive five and two. With three or fewer the second gets none.
    for (int k = 0; k < qMin(2, push->getNumberOfLink()); ++k) {
        QBaseLink* link = push->getLink(k);
        for (int c = 3 * k; link && c < conditions.size(); ++c)
            link->addToCondition(conditions.at(c));
    }

    // A periodic link the link editor refuses at OK, with a condition (a
    // refused OK must not write it): a DMX switching action with no channel
    // chosen.
    QBaseIo* dmx = firstLinkIoOfType(project, QBaseIoDefs::TypeDmxIo);
    if (pump && dmx) {
        // Building the link in code puts a state into the project that the editor would not let
        // through.
        if (auto* link = newTestLink<QLinkPeriodIo>(p, pump, dmx)) {
            link->setAction(QBaseLinkDefs::CMDDMXONOFF);
            auto* param = new QParamLinkDmx();
            param->setDmxMask(0);
            if (!link->setParamLink(param))
                delete param;
            if (!conditions.isEmpty())
                link->addToCondition(conditions.first());
            pump->addLink(link);
        }
    }

    // Periodic links after every other, which the link editor refuses once
    // their only channel is unticked: a DMX switching action on the RGBW
    // output, its colour part chosen, and a colour value on the DMX
    // interface's RGB item.
    if (pump && rgbw) {
        if (auto* link = newTestLink<QLinkPeriodIo>(p, pump, rgbw)) {
            link->setAction(QBaseLinkDefs::CMDDMXONOFF);
            // A periodic object acts at its start.
            link->setTypeAction(QBaseLink::DEBCOURT);
            // Only bit 0 is set, so clearing that one channel leaves an empty mask.
            link->setDmxMask(1);
            pump->addLink(link);
        }
    }
    QBaseIo* interfaceItem = nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        // Takes the first I/O of the first XLUXA02 module that has one. The count is tested before
        // getIo(0), and a null result lets the search go on to the next module.
        if (!interfaceItem && module && module->getModuleType() == QBaseModuleDefs::XLUXA02 && module->getNumberOfIo() > 0)
            interfaceItem = module->getIo(0);
    }
    if (pump && interfaceItem) {
        if (auto* link = newTestLink<QLinkPeriodIo>(p, pump, interfaceItem)) {
            link->setAction(QBaseLinkDefs::CMDDMXVALDIM);
            link->setTypeAction(QBaseLink::DEBCOURT);
            auto* param = new QParamLinkDmx();
            // 0x07 sets bits 0 to 2, one for each colour of the item. Only channel 0 is given a
            // value, 255; the other two keep what a new parameter holds.
            param->setDmxMask(0x07);
            param->setChannelValue(0, 255);
            if (!link->setParamLink(param))
                delete param;
            pump->addLink(link);
        }
    }
    // A colour cycle on the DMX output whose red, green and blue are not
    // consecutive: offered, and refused at OK.
    QDmxIo* apart = nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        // Testing apart in the loop condition keeps the first match. A null I/O does no harm,
        // because dynamic_cast of a null pointer gives null and the next test rejects it.
        for (int i = 0; !apart && module && i < module->getNumberOfIo(); ++i) {
            auto* output = dynamic_cast<QDmxIo*>(module->getIo(i));
            if (output && output->isRgbSlave(false) && !output->isColorCycleAllowed())
                apart = output;
        }
    }
    if (pump && apart) {
        if (auto* link = newTestLink<QLinkPeriodIo>(p, pump, apart)) {
            link->setAction(QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF);
            link->setTypeAction(QBaseLink::DEBCOURT);
            link->setRiseTime(30);
            pump->addLink(link);
        }
    }
}

// Returns the first difference found, or an empty string. Fields come first, then the number of
// links, then conditions. A link lost in the middle is therefore usually reported as a field
// difference at its index, and the count message appears when one list is just the beginning of
// the other.
QString compareLinks(const MyObxManager& expected, const MyObxManager& actual)
{
    const QStringList left = linkLines(expected);
    const QStringList right = linkLines(actual);
    for (int i = 0; i < qMin(left.size(), right.size()); ++i) {
        if (left.at(i) != right.at(i))
            return QStringLiteral("link %1: %2 <> %3").arg(i).arg(left.at(i), right.at(i));
    }
    if (left.size() != right.size())
        return QStringLiteral("link count %1 <> %2").arg(left.size()).arg(right.size());
    const QList<QList<MyCondition>> leftConditions = linkConditionLists(expected);
    const QList<QList<MyCondition>> rightConditions = linkConditionLists(actual);
    // The counts are known to be equal here, and both walks give one entry per link, so index i is
    // the same link in the lines and in the condition lists. The link's own line is added to the
    // message to identify it.
    for (int i = 0; i < leftConditions.size(); ++i) {
        const QString difference = compareConditions(leftConditions.at(i), rightConditions.value(i));
        if (!difference.isEmpty())
            return QStringLiteral("link %1 (%2): %3").arg(i).arg(left.value(i), difference);
    }
    return QString();
}

// Counts through linkLines, so the number agrees with what compareLinks looks at.
int countLinks(const MyObxManager& project)
{
    return linkLines(project).size();
}

// Same order as linkLines, so an index from a compareLinks message picks the matching link here.
// The pointers are the project's own links, not copies: changes made through them change the
// project, although it is passed as const, and they must not be used after the project is gone.
QList<QBaseLink*> everyLink(const MyObxManager& project)
{
    QList<QBaseLink*> links;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            for (int k = 0; io && k < io->getNumberOfLink(); ++k)
                links << io->getLink(k);
        }
    }
    const auto variableLinks = [&](QBaseIo* variable) {
        for (int k = 0; k < variable->getNumberOfLink(); ++k)
            links << variable->getLink(k);
    };
    for (QVarObj* variable : project.getVariableList())
        variableLinks(variable);
    for (QVarSysObj* variable : project.getVariableSysList())
        variableLinks(variable);
    for (const QHorlObj* clock : project.getClockList()) {
        for (int k = 0; k < clock->getLinkCount(); ++k)
            links << clock->getLink(k);
    }
    for (const QPeriodicObj* periodic : project.getPeriodicList()) {
        for (int k = 0; k < periodic->getLinkCount(); ++k)
            links << periodic->getLink(k);
    }
    return links;
}

// Makes linkLine, which is private to this source file, available to other code for a single link.
QString linkFields(const MyObxManager& project, const QBaseLink& link)
{
    return linkLine(project, link);
}

// Reports the first line that differs, with line and column counted from 0, or an empty string for
// equal content. Working by lines keeps the message short for a large file.
QString savedDifference(const QByteArray& expected, const QByteArray& actual)
{
    const QList<QByteArray> left = expected.split('\n');
    const QList<QByteArray> right = actual.split('\n');
    for (int line = 0; line < qMin(left.size(), right.size()); ++line) {
        if (left.at(line) == right.at(line))
            continue;
        int column = 0;
        // Stops at the end of the shorter line when one is the beginning of the other, so the
        // column is then that line's length.
        while (column < left.at(line).size() && column < right.at(line).size()
               && left.at(line).at(column) == right.at(line).at(column))
            ++column;
        // Starts up to 16 characters before the difference and shows at most 40. A difference at
        // column 50 is shown from 34 to 73, and one at column 5 from the start of the line.
        const int from = qMax(0, column - 16);
        return QStringLiteral("line %1, column %2: ...%3 <> ...%4")
            .arg(line)
            .arg(column)
            .arg(QString::fromLatin1(left.at(line).mid(from, 40)), QString::fromLatin1(right.at(line).mid(from, 40)));
    }
    // Reached only when all the lines both have are equal. A final newline counts as well: "a"
    // followed by a newline splits into two parts and "a" alone into one, giving "line count 2 <>
    // 1".
    return left.size() == right.size() ? QString()
                                       : QStringLiteral("line count %1 <> %2").arg(left.size()).arg(right.size());
}

// Saves the project, reads the bytes into a new one and compares that with expected, so it checks
// what the file really holds and not the state in memory. The messages for a failed step are not
// empty either, so a caller sees them as differences.
QString reopenedDifference(MyObxManager& project, const MyObxManager& expected)
{
    QBuffer file;
    file.setData(savedBytes(project));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no file");
    MyObxManager reopened;
    MyObxFileReader reader(reopened);
    if (!reader.openObx(file, QStringLiteral("villa.obx"), false))
        return QStringLiteral("not opened again");
    return compareProjects(expected, reopened);
}

// Checks the saved bytes, then the modified flag, then the project read back, and stops at the
// first difference. Both projects have been saved by the time the flags are read, so any effect of
// saving on the flag would apply to both.
QString unchangedDifference(MyObxManager& project, MyObxManager& expected)
{
    const QString saved = savedDifference(savedBytes(expected), savedBytes(project));
    if (!saved.isEmpty())
        return saved;
    if (project.isModified() != expected.isModified())
        return QStringLiteral("modified flag %1, expected %2").arg(project.isModified()).arg(expected.isModified());
    return reopenedDifference(project, expected);
}

// Copies both the current and the original identifier, so that two projects built separately do
// not differ in them.
void takeIdentity(MyObxManager& project, const MyObxManager& from)
{
    project.getParamGlobal().setUIDArray(from.getParamGlobalConst().getUIDArray());
    project.getParamGlobal().setOriginalUIDArray(from.getParamGlobalConst().getOriginalUIDArray());
}

// Builds a new project owned by the caller. The identity is optional, and it is copied last so
// that nothing done while filling the project can replace it.
std::unique_ptr<MyObxManager> everythingProject(const MyObxManager* sameIdentityAs)
{
    auto project = std::make_unique<MyObxManager>();
    addEverything(*project, true);
    if (sameIdentityAs)
        takeIdentity(*project, *sameIdentityAs);
    return project;
}

// Writes to memory under a fixed project name, so the name cannot make two results differ. An
// empty array means that the buffer could not be opened or the save failed.
QByteArray savedBytes(MyObxManager& project)
{
    QBuffer file;
    if (!file.open(QIODevice::WriteOnly))
        return QByteArray();
    if (!MyObxFileWriter(project).saveObxToDisk(file, QStringLiteral("Villa"), true, true, true))
        return QByteArray();
    return file.data();
}

// Reads into a project supplied by the caller, with the same file name and options as
// reopenedDifference. The result must be checked before the project is used.
bool openedFrom(const QByteArray& bytes, MyObxManager& project)
{
    QBuffer input;
    input.setData(bytes);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    MyObxFileReader reader(project);
    return reader.openObx(input, QStringLiteral("villa.obx"), false);
}

} // namespace TestObxProject

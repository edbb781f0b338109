// The link factory of MyObxManager: one new link for every pair of objects the
// user draws. The link's constructor gives it its defaults; the factory only
// picks the class, from the kinds of both objects and the source's I/O type.

#include "core/foundation/mylogrepeats.h"
#include "core/project/myobxmanager.h"

#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qbaseio.h"
#include "core/io/qin10vio.h"
#include "core/io/qtempio.h"
#include "core/links/myanaloglinktools.h"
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
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"

#include <QCoreApplication>
#include <QDebug>

namespace ObxManagerLinkFactoryDetail {

// The family of a source I/O type that decides the link class.
enum class LinkSourceFamily
{
    // Gives a QLinkOnChange towards an I/O as well as towards an object output; only a temperature
    // zone gets its own class.
    OnChange,
    // Split from OnChange because the target matters: towards an I/O it gives a QLinkOnChange,
    // towards an object output the default class of that output.
    LowVoltage,
    // Gives a QLinkString, except towards a notification or a zone, which have their own link
    // classes.
    Text,
    // The link is built from the concrete class of the source object, so the I/O type alone is not
    // enough for this family.
    Analog,
    // Kept apart from Other for one case: towards a DALI output, motion gives a plain QLinkIoIo
    // and Other a MyLinkIoDaliIo.
    Motion,
    // Gets no link from the family switches; towards a zone the request goes on to the link class.
    BasicTempo,
    Other
};

// The single place where I/O types are sorted, shared by the I/O overload and by
// createObjectOutputLink(). A type not listed ends up as Other and gets the ordinary link classes,
// so a new type that needs an on-change, text or analogue link has to be added here.
LinkSourceFamily linkSourceFamilyOf(int type)
{
    switch (type) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVarObj:
    case QBaseIoDefs::TypeVarSysObj:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypePoluIo:
        return LinkSourceFamily::OnChange;
    case QBaseIoDefs::TypeBvokIo:
    case QBaseIoDefs::TypeRgbwIo:
        return LinkSourceFamily::LowVoltage;
    case QBaseIoDefs::TypeStringInputIo:
        return LinkSourceFamily::Text;
    case QBaseIoDefs::TypeIn10VIo:
    case QBaseIoDefs::TypeLuxIo:
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeCo2Io:
    case QBaseIoDefs::TypeWindIo:
        return LinkSourceFamily::Analog;
    case QBaseIoDefs::TypeMovIo:
        return LinkSourceFamily::Motion;
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return LinkSourceFamily::BasicTempo;
    default:
        return LinkSourceFamily::Other;
    }
}

// Builds LinkT through the constructor of the source's own analogue class;
// null when the object is not of the class its I/O type names.
template <typename LinkT, typename Target>
QBaseLink* createAnalogLinkBySourceClass(MyObxManager* project, QBaseIo* source, Target* target, QString* reason)
{
    // Separates two meanings of a null link. When it is set, the source class was found and the
    // result is returned as it stands, even if null; when it stays false, no class fitted and the
    // mismatch is reported below.
    bool classMatched = false;
    QBaseLink* link = MyAnalogLinkTools::createBySourceClass<LinkT>(project, source, target, reason, classMatched);
    if (classMatched)
        return link;
    // Names the source and its numeric type, so the log shows which object disagrees with its
    // type. The same text goes to the caller, if a reason was asked for.
    const QString why = QStringLiteral("the source %1 is not an analogue input object of its type %2")
                            .arg(source->getIoName())
                            .arg(int(source->getQBaseIoType()));
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerlinkfactory CreateNewLinkItem").noquote()
        << "CreateNewLinkItem:" << why;
    if (reason)
        *reason = why;
    return nullptr;
}

// Links from an I/O to an object output (memo, variable, scene, system
// variable, notification): on-change and analogue sources take their own
// classes, text sources a text link where the output takes one, a basic
// temporised relay none; every other source DefaultLinkT.
template <typename DefaultLinkT, bool TextLink, typename Target, typename OnChangeTarget>
QBaseLink* createObjectOutputLink(MyObxManager* project, QBaseIo* source, Target* target,
                                  OnChangeTarget* onChangeTarget, QString* reason)
{
    // Target and onChangeTarget are the same object. They are separate parameters because
    // variables and system variables are handed to QLinkOnChange as QBaseIo, while the other link
    // classes receive them in their own type.
    switch (linkSourceFamilyOf(source->getQBaseIoType())) {
    case LinkSourceFamily::OnChange:
        return QBaseLink::createValidLink<QLinkOnChange>(reason, project, source, onChangeTarget);
    case LinkSourceFamily::Text:
        // With TextLink false this call is not even compiled for the target type, so a target
        // QLinkString cannot take is allowed. The source then leaves the switch and gets
        // DefaultLinkT.
        if constexpr (TextLink)
            return QBaseLink::createValidLink<QLinkString>(reason, project, source, target);
        break;
    case LinkSourceFamily::Analog:
        return createAnalogLinkBySourceClass<QLinkAnalogOutput>(project, source, target, reason);
    // Returns without writing to reason, so a null link does not guarantee that the caller has a
    // text to show.
    case LinkSourceFamily::BasicTempo:
        return nullptr;
    // Spelled out instead of a default branch, so that a compiler that checks enum switches can
    // point here when a family is added.
    case LinkSourceFamily::LowVoltage:
    case LinkSourceFamily::Motion:
    case LinkSourceFamily::Other:
        break;
    }
    return QBaseLink::createValidLink<DefaultLinkT>(reason, project, source, target);
}

// Takes untyped pointers so that one test serves every kind of target. A missing end is only
// logged; the caller's reason stays as it was.
bool linkEndsMissing(const void* source, const void* target)
{
    if (source && target)
        return false;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerlinkfactory input or output missing") << "input or output missing";
    return true;
}

// A sensor's record holds one chain: its regulation links or its other
// links. A link the file could not keep is refused here, with its reason.
bool sensorHoldsRegulationLinks(const QBaseIo* source, QString* reason)
{
    // A source of another class makes the cast null and is never refused here. A sensor is refused
    // from its first regulation link on; with a count of 0 it may have ordinary links.
    const auto* sensor = dynamic_cast<const QTempIo*>(source);
    if (!sensor || sensor->getRegulationLinkCount() == 0)
        return false;
    if (reason)
        *reason = QCoreApplication::translate("MyObxManager",
                                              "The temperature sensor %1 has regulation links: it cannot have other "
                                              "links as well.")
                      .arg(sensor->getNameWithAddress(false, true, false));
    return true;
}

} // namespace ObxManagerLinkFactoryDetail

// Link between two I/Os. The source's family decides first; the target's type is looked at only
// for the sources left over.
QBaseLink* MyObxManager::CreateNewLinkItem(QBaseIo* source, QBaseIo* target, QString* reason)
{
    using namespace ObxManagerLinkFactoryDetail;
    // Both tests must pass before the switch reads the source's type. Of the two refusals, only
    // the sensor's explains itself through reason.
    if (linkEndsMissing(source, target) || sensorHoldsRegulationLinks(source, reason))
        return nullptr;
    switch (linkSourceFamilyOf(source->getQBaseIoType())) {
    // Here both families share one class, unlike in createObjectOutputLink(), where low-voltage
    // sources take the default.
    case LinkSourceFamily::OnChange:
    case LinkSourceFamily::LowVoltage:
        return QBaseLink::createValidLink<QLinkOnChange>(reason, this, source, target);
    case LinkSourceFamily::Text:
        return QBaseLink::createValidLink<QLinkString>(reason, this, source, target);
    case LinkSourceFamily::Analog:
        return createAnalogLinkBySourceClass<QLinkAnalogIo>(this, source, target, reason);
    // Returns before the DALI test below, so a motion source gets this class whatever the target
    // is.
    case LinkSourceFamily::Motion:
        return QBaseLink::createValidLink<QLinkIoIo>(reason, this, source, target);
    case LinkSourceFamily::BasicTempo:
        return nullptr;
    case LinkSourceFamily::Other:
        break;
    }
    // Reached only by sources of family Other. A push button type not listed in
    // linkSourceFamilyOf(), for example, gets the DALI class towards a DALI output and QLinkIoIo
    // towards a relay.
    if (target->getQBaseIoType() == QBaseIoDefs::TypeDaliIo)
        return QBaseLink::createValidLink<MyLinkIoDaliIo>(reason, this, source, target);
    return QBaseLink::createValidLink<QLinkIoIo>(reason, this, source, target);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QBaseIo* source, QMemoObj* target, QString* reason)
{
    using namespace ObxManagerLinkFactoryDetail;
    if (linkEndsMissing(source, target) || sensorHoldsRegulationLinks(source, reason))
        return nullptr;
    // An object that claims the 0-10 V input type without being a QIn10VIo is turned away here,
    // before the analogue path, with neither a warning nor a reason.
    if (source->getQBaseIoType() == QBaseIoDefs::TypeIn10VIo && !dynamic_cast<QIn10VIo*>(source))
        return nullptr;
    // The memo is passed twice because QLinkOnChange takes it in its own type. So a TypeTorIo
    // source gives a QLinkOnChange, TypeLuxIo a QLinkAnalogOutput, TypeStringInputIo a QLinkString
    // and TypeMovIo a QLinkIoMemo.
    return createObjectOutputLink<QLinkIoMemo, true>(this, source, target, target, reason);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QBaseIo* source, QVarObj* target, QString* reason)
{
    using namespace ObxManagerLinkFactoryDetail;
    if (linkEndsMissing(source, target) || sensorHoldsRegulationLinks(source, reason))
        return nullptr;
    // The cast affects on-change sources alone: their link sees the variable as an ordinary I/O.
    // The text, analogue and default links still get a QVarObj and can pick their constructor by
    // it.
    return createObjectOutputLink<QlinkIoVariable, true>(this, source, target, static_cast<QBaseIo*>(target), reason);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QBaseIo* source, QAmbScene* target, QString* reason)
{
    using namespace ObxManagerLinkFactoryDetail;
    if (linkEndsMissing(source, target) || sensorHoldsRegulationLinks(source, reason))
        return nullptr;
    return createObjectOutputLink<QLinkIoAmbiance, true>(this, source, target, target, reason);
}

// The one overload for I/O sources that does not sort by family: on-change, text and analogue
// sources all get the same zone link, whose own validation decides whether the pair is accepted.
QBaseLink* MyObxManager::CreateNewLinkItem(QBaseIo* source, QZoneObj* target, QString* reason)
{
    if (ObxManagerLinkFactoryDetail::linkEndsMissing(source, target)
        || ObxManagerLinkFactoryDetail::sensorHoldsRegulationLinks(source, reason))
        return nullptr;
    // A basic temporised relay is refused by the link itself, with its reason.
    return QBaseLink::createValidLink<QLinkIoTemperatureZone>(reason, this, source, target);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QBaseIo* source, QVarSysObj* target, QString* reason)
{
    using namespace ObxManagerLinkFactoryDetail;
    if (linkEndsMissing(source, target) || sensorHoldsRegulationLinks(source, reason))
        return nullptr;
    // Cast for the same reason as with QVarObj: an on-change source treats the system variable as
    // an I/O, the other families by its own class.
    return createObjectOutputLink<QLinkIoVarSys, true>(this, source, target, static_cast<QBaseIo*>(target), reason);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QBaseIo* source, MyCloudNotificationObj* target, QString* reason)
{
    using namespace ObxManagerLinkFactoryDetail;
    if (linkEndsMissing(source, target) || sensorHoldsRegulationLinks(source, reason))
        return nullptr;
    // A text source gives a notification link of its own class.
    return createObjectOutputLink<MyLinkIoCloudNotif, false>(this, source, target, target, reason);
}

// A clock has no I/O type, so there is no family to sort by and the overload alone fixes the
// class. The sensor test does not apply either, as the source cannot be a QTempIo. Acceptance and
// the reason for a refusal are left to createValidLink().
QBaseLink* MyObxManager::CreateNewLinkItem(QHorlObj* source, QBaseIo* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkClockIo>(reason, this, source, target);
}

// Memos, variables, system variables and notifications share QLinkClockOutput; the type of the
// target pointer selects the constructor. That is why there is one overload for each and no cast
// to a common base.
QBaseLink* MyObxManager::CreateNewLinkItem(QHorlObj* source, QMemoObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkClockOutput>(reason, this, source, target);
}

// QVarObj is also a QBaseIo. Without this overload a variable would match the I/O one and get a
// QLinkClockIo instead.
QBaseLink* MyObxManager::CreateNewLinkItem(QHorlObj* source, QVarObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkClockOutput>(reason, this, source, target);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QHorlObj* source, QVarSysObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkClockOutput>(reason, this, source, target);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QHorlObj* source, MyCloudNotificationObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkClockOutput>(reason, this, source, target);
}

// Scenes do not use the clock output class: the link class is the one an ordinary I/O source gets,
// built here with a clock as its source.
QBaseLink* MyObxManager::CreateNewLinkItem(QHorlObj* source, QAmbScene* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkIoAmbiance>(reason, this, source, target);
}

// As with scenes, the target decides: I/O, clock and periodic sources all lead to the same zone
// link class.
QBaseLink* MyObxManager::CreateNewLinkItem(QHorlObj* source, QZoneObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkIoTemperatureZone>(reason, this, source, target);
}

// The periodic sources mirror the clock ones: a class of their own towards an I/O and another
// towards object outputs, while scenes and zones keep their shared classes. A new kind of target
// therefore needs an overload in both groups.
QBaseLink* MyObxManager::CreateNewLinkItem(QPeriodicObj* source, QBaseIo* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkPeriodIo>(reason, this, source, target);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QPeriodicObj* source, QMemoObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkPeriodOutput>(reason, this, source, target);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QPeriodicObj* source, QVarObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkPeriodOutput>(reason, this, source, target);
}

// Passed on as a QVarSysObj, not as an I/O, so the link is a QLinkPeriodOutput and not the
// QLinkPeriodIo of the I/O overload.
QBaseLink* MyObxManager::CreateNewLinkItem(QPeriodicObj* source, QVarSysObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkPeriodOutput>(reason, this, source, target);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QPeriodicObj* source, MyCloudNotificationObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkPeriodOutput>(reason, this, source, target);
}

// Third kind of source for QLinkIoAmbiance, so a change to that class has to hold for I/O, clock
// and periodic sources alike.
QBaseLink* MyObxManager::CreateNewLinkItem(QPeriodicObj* source, QAmbScene* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkIoAmbiance>(reason, this, source, target);
}

QBaseLink* MyObxManager::CreateNewLinkItem(QPeriodicObj* source, QZoneObj* target, QString* reason)
{
    return QBaseLink::createValidLink<QLinkIoTemperatureZone>(reason, this, source, target);
}

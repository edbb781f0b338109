/*
 * Links an I/O, a clock or a periodic object to a temperature zone, with CMDSETORDER as the
 * starting action. Each building constructor first calls endsGiven, which clears m_valid, and sets
 * it again as its last step, so an early return leaves the link invalid. The input sits in the
 * pointer of its kind, while m_inputObjectType records the finer kind that zv2_getInputType
 * translates. The zone is held by the base class, and the descriptions are put together from the
 * base's text helpers.
 */
#include "core/links/qlinkiotemperaturezone.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"

#include <QDebug>

namespace {
// Inputs whose change of state fires the link.
bool isZoneOnChangeInput(int type)
{
    // Types outside this list keep the link type they had from the base. TypeTorBasicTempoIo must
    // stay out of it: the constructor tests this list first, so adding it here would bypass the
    // refusal.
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
        return true;
    default:
        return false;
    }
}
} // namespace

QLinkIoTemperatureZone::QLinkIoTemperatureZone(MyObxManager* project, QBaseIo* input, QZoneObj* zone)
    : MyBaseLinkTemperature(project, input, zone)
    , m_input(input)
{
    // Has to come before any use of input, which is dereferenced from here on.
    if (!endsGiven(input, zone))
        return;
    m_inputObjectType = objectKindOfIo(input);
    const int type = input->getQBaseIoType();
    if (isZoneOnChangeInput(type))
        setTypeOfLink(TL_ON_CHANGE);
    else if (type == QBaseIoDefs::TypeGestureIo)
        setGesture(MyZvEnum::GestureUp);
    else if (type == QBaseIoDefs::TypeTorBasicTempoIo) {
        // Its timer runs on the module: the master has no state change to
        // send on, so no command can be given.
        refuse(QStringLiteral("QLinkIoTemperatureZone: a basic temporized relay cannot set a temperature zone, "
                              "link refused: %1")
                   .arg(input->getNameWithAddress(false, false, false)));
        // Leaves before the action and m_valid are set, so the link stays invalid although both of
        // its ends are present.
        return;
    }
    setAction(QBaseLinkDefs::CMDSETORDER);
    m_valid = true;
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(MyObxManager* project, QHorlObj* input, QZoneObj* zone)
    : MyBaseLinkTemperature(project, input, zone)
    , m_inputClock(input)
{
    // A clock needs no look at an I/O type, so neither the on-change type nor a gesture is set.
    if (!endsGiven(input, zone))
        return;
    m_inputObjectType = LinkObjClock;
    m_outputObjectType = LinkObjZone;
    setAction(QBaseLinkDefs::CMDSETORDER);
    m_valid = true;
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(MyObxManager* project, QPeriodicObj* input, QZoneObj* zone)
    : MyBaseLinkTemperature(project, input, zone)
    , m_inputPeriodic(input)
{
    if (!endsGiven(input, zone))
        return;
    m_inputObjectType = LinkObjPeriodic;
    setAction(QBaseLinkDefs::CMDSETORDER);
    m_valid = true;
}

// Takes the input as const void* so that the three unrelated input types can share one null check.
// The input is tested first: when both ends are missing, the message names the input alone.
bool QLinkIoTemperatureZone::endsGiven(const void* input, const QZoneObj* zone)
{
    m_valid = false;
    if (!input) {
        refuse(QStringLiteral("QLinkIoTemperatureZone: link built without its input, left invalid"));
        return false;
    }
    if (!zone) {
        refuse(QStringLiteral("QLinkIoTemperatureZone: link built without its zone, left invalid"));
        return false;
    }
    return true;
}

// A null input keeps the source's pointer. The source must have the same kind of input:
// m_inputObjectType is not set here, and the pointers of the other kinds stay null. The
// duplicateLink overloads check this before they copy.
QLinkIoTemperatureZone::QLinkIoTemperatureZone(const QLinkIoTemperatureZone& other, QBaseIo* input, QZoneObj* zone)
    : MyBaseLinkTemperature(other, zone)
    , m_input(input ? input : other.m_input)
{
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(const QLinkIoTemperatureZone& other, QHorlObj* input, QZoneObj* zone)
    : MyBaseLinkTemperature(other, zone)
    , m_inputClock(input ? input : other.m_inputClock)
{
}

QLinkIoTemperatureZone::QLinkIoTemperatureZone(const QLinkIoTemperatureZone& other, QPeriodicObj* input,
                                               QZoneObj* zone)
    : MyBaseLinkTemperature(other, zone)
    , m_inputPeriodic(input ? input : other.m_inputPeriodic)
{
}

QBaseLink* QLinkIoTemperatureZone::duplicateLink(QBaseIo* input) const
{
    // Refuses when this link's own input is not an I/O; the argument itself is not tested, and
    // null means keeping the current input.
    if (!m_input) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkiotemperaturezone Unhandled output") << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoTemperatureZone(*this, input, getOutputZone());
}

QBaseLink* QLinkIoTemperatureZone::duplicateLink(QHorlObj* input) const
{
    if (!m_inputClock) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkiotemperaturezone Unhandled output") << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoTemperatureZone(*this, input, getOutputZone());
}

QBaseLink* QLinkIoTemperatureZone::duplicateLink(QPeriodicObj* input) const
{
    if (!m_inputPeriodic) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkiotemperaturezone Unhandled output") << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoTemperatureZone(*this, input, getOutputZone());
}

void QLinkIoTemperatureZone::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (isIoReplaceable(oldIo, newIo) && m_input == oldIo)
        m_input = newIo;
}

int QLinkIoTemperatureZone::zv2_getInputType() const
{
    // Reads the recorded object kind, not the pointers, because I/Os, variables and system
    // variables all sit in m_input and could not be told apart by pointer.
    switch (m_inputObjectType) {
    case LinkObjIo:
        return Zv2EndIo;
    case LinkObjClock:
        return Zv2EndClock;
    case LinkObjVariable:
        return Zv2EndVariable;
    case LinkObjPeriodic:
        return Zv2EndPeriodic;
    case LinkObjVarSys:
        return Zv2EndVarSys;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkiotemperaturezone unexpected type of input in on")
            << "unexpected type of input in on change link";
        // This is not one of the Zv2End values returned above, so a caller has to handle it before
        // using the result as a table type.
        return -1;
    }
}

QString QLinkIoTemperatureZone::getInputLinkText() const
{
    // Links from a variable, a system variable, a clock or a periodic object get an empty text
    // here, and so does an unexpected kind, whose -1 also differs from Zv2EndIo.
    if (zv2_getInputType() != Zv2EndIo)
        return QString();
    if (!m_input) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkiotemperaturezone input is null") << "input is null";
        return QString();
    }
    return keyOrGestureText(m_input, "QLinkIoTemperatureZone", "QLinkIoTemperatureZone");
}

QString QLinkIoTemperatureZone::getDescription(bool hex, bool local) const
{
    // The pieces are appended in display order. For a clock input the first piece is empty, so the
    // text starts with the output part.
    QString text = getInputLinkText();
    text += getOutputLinkText(hex, local, true);
    // These brackets are written even around an empty text, while the action type further down
    // gets its brackets only when it has something to show.
    text += QStringLiteral(" [") + getSpecificActionText() + QLatin1Char(']');
    text += delayDescription("QLinkIoTemperatureZone");
    text += parentChangeDescription("QLinkIoTemperatureZone");
    const QString typeAction = getTypeActionText();
    if (!typeAction.isEmpty())
        text += QStringLiteral(" [") + typeAction + QLatin1Char(']');
    text += conditionCountDescription("QLinkIoTemperatureZone");
    return text;
}

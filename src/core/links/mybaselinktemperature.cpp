/*
 * Holds what a link sends to a temperature zone: a command and the set points, temperature mode or
 * regulation mode that go with it. The command decides where the value comes from: CMDSETORDER
 * uses the owned QParamLinkSetOrder record, while a plain increment or decrement and the two
 * set-mode commands give theirs through getData1(). The choice of heating and cooling side exists
 * in the link's mask and in the record, and setSetpointIsHeat() and setSetpointIsCold() write
 * both. Constructors for a new link pass through one private constructor that creates the record,
 * and getSpecificActionText() words the result for display.
 */
#include "core/links/mybaselinktemperature.h"

#include "core/foundation/mylogrepeats.h"
#include "core/objects/qzoneobj.h"

#include <QDebug>
#include <QMetaEnum>

namespace {
const char* temperatureLinkCommandName(QBaseLinkDefs::EnumCommand command)
{
    // valueToKey() returns null for a number outside the enum; the question mark keeps a null
    // pointer out of the log stream.
    const char* name = QMetaEnum::fromType<QBaseLinkDefs::EnumCommand>().valueToKey(int(command));
    return name ? name : "?";
}
} // namespace

// The record is created in the initialiser list, before setDefaultParams() writes the first set
// points into it. The link owns it until the destructor.
MyBaseLinkTemperature::MyBaseLinkTemperature(MyObxManager* project, QZoneObj* zone)
    : QBaseLink(project)
    , m_zone(zone)
    , m_setOrder(new QParamLinkSetOrder())
{
    setTypeOfLink(TL_TEMPERATURE);
    m_outputObjectType = LinkObjZone;
    setDefaultParams();
}

// The input is not stored: the derived link has to keep it. Here its type only selects the
// overload.
MyBaseLinkTemperature::MyBaseLinkTemperature(MyObxManager* project, QBaseIo* input, QZoneObj* zone)
    : MyBaseLinkTemperature(project, zone)
{
    Q_UNUSED(input)
}

MyBaseLinkTemperature::MyBaseLinkTemperature(MyObxManager* project, QHorlObj* input, QZoneObj* zone)
    : MyBaseLinkTemperature(project, zone)
{
    Q_UNUSED(input)
}

MyBaseLinkTemperature::MyBaseLinkTemperature(MyObxManager* project, QPeriodicObj* input, QZoneObj* zone)
    : MyBaseLinkTemperature(project, zone)
{
    Q_UNUSED(input)
}

// The record is copied, not shared, because each link deletes its own and a shared one would be
// freed twice. A source without a record gives the copy a new one. setDefaultParams() is not
// called, so modes and mask stay those of the source.
MyBaseLinkTemperature::MyBaseLinkTemperature(const MyBaseLinkTemperature& other, QZoneObj* zone)
    : QBaseLink(other)
    , m_zone(zone ? zone : other.m_zone)
    , m_setOrder(other.m_setOrder ? new QParamLinkSetOrder(*other.m_setOrder) : new QParamLinkSetOrder())
    , m_modeRegulation(other.m_modeRegulation)
    , m_modeTemperature(other.m_modeTemperature)
    , m_regulMask(other.m_regulMask)
{
}

MyBaseLinkTemperature::~MyBaseLinkTemperature()
{
    delete m_setOrder;
}

// A command missing from this list, other than CMDSETORDER, is logged as unexpected by
// getParamType() and getParamLink(). A new command without a record has to be added here.
bool MyBaseLinkTemperature::isRecordlessCommand(QBaseLinkDefs::EnumCommand command)
{
    switch (command) {
    case QBaseLinkDefs::CMDINC:
    case QBaseLinkDefs::CMDDEC:
    case QBaseLinkDefs::CMDSETMODETEMP:
    case QBaseLinkDefs::CMDINCMODETEMP:
    case QBaseLinkDefs::CMDDECMODETEMP:
    case QBaseLinkDefs::CMDSETMODEREGUL:
    case QBaseLinkDefs::CMDINCMODEREGUL:
    case QBaseLinkDefs::CMDDECMODEREGUL:
        return true;
    default:
        return false;
    }
}

// The byte's meaning follows the command: the side mask for a plain increment or decrement, cut to
// its low eight bits, or the mode to set. The other commands, those that step a mode included,
// take the base class's byte.
quint8 MyBaseLinkTemperature::getData1() const
{
    switch (getAction()) {
    case QBaseLinkDefs::CMDINC:
    case QBaseLinkDefs::CMDDEC:
        return quint8(int(m_regulMask) & 0xFF);
    case QBaseLinkDefs::CMDSETMODETEMP:
        return quint8(m_modeTemperature);
    case QBaseLinkDefs::CMDSETMODEREGUL:
        return quint8(m_modeRegulation);
    default:
        return QBaseLink::getData1();
    }
}

// The link shows the icon of its zone; the base class's icon serves only while there is no zone.
QString MyBaseLinkTemperature::getNodeIcon(bool withStatus) const
{
    return m_zone ? m_zone->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

// Has to agree with getParamLink(): both name the set-point record for CMDSETORDER and nothing for
// the other commands. An unexpected command only adds a log entry, and the answer is still that
// there is no record.
qint32 MyBaseLinkTemperature::getParamType() const
{
    if (getAction() == QBaseLinkDefs::CMDSETORDER)
        return QBaseParam::ParamKindLinkSetOrder;
    if (!isRecordlessCommand(getAction()))
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaselinktemperature Unexpected action")
            << "Unexpected action" << temperatureLinkCommandName(getAction());
    return QBaseParam::ParamKindNone;
}

// The record stays the link's property, so a caller must not delete it. For other commands it is
// hidden, not freed, and its set points are still there when the command becomes CMDSETORDER
// again.
QBaseParam* MyBaseLinkTemperature::getParamLink() const
{
    if (getAction() == QBaseLinkDefs::CMDSETORDER)
        return m_setOrder;
    if (!isRecordlessCommand(getAction()))
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybaselinktemperature Unexpected action")
            << "Unexpected action" << temperatureLinkCommandName(getAction());
    return nullptr;
}

double MyBaseLinkTemperature::getSetpointHeat() const
{
    if (!m_setOrder) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaselinktemperature QParamLinkSetOrder is null")
            << "QParamLinkSetOrder is null";
        // This 0.0 cannot be told from a real set point of zero degrees; only the log entry shows
        // the difference.
        return 0.0;
    }
    return m_setOrder->getSetPointHeating();
}

double MyBaseLinkTemperature::getSetpointCold() const
{
    if (!m_setOrder) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaselinktemperature QParamLinkSetOrder is null")
            << "QParamLinkSetOrder is null";
        return 0.0;
    }
    return m_setOrder->getSetPointCooling();
}

// Changes the set point alone. The heating side is switched on or off by setSetpointIsHeat(), so a
// value can be stored for a side that is not sent.
void MyBaseLinkTemperature::setSetpointHeat(double value)
{
    if (!m_setOrder) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaselinktemperature QParamLinkSetOrder is null")
            << "QParamLinkSetOrder is null";
        return;
    }
    m_setOrder->setSetPointHeating(value);
}

void MyBaseLinkTemperature::setSetpointCold(double value)
{
    if (!m_setOrder) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaselinktemperature QParamLinkSetOrder is null")
            << "QParamLinkSetOrder is null";
        return;
    }
    m_setOrder->setSetPointCooling(value);
}

// The link's mask changes first, so the choice is kept even without a record. The record then
// takes the whole mask, which replaces its cooling bit by the link's as well.
void MyBaseLinkTemperature::setSetpointIsHeat(bool heat)
{
    m_regulMask.setFlag(QParamLinkSetOrder::MaskSetPointHeating, heat);
    if (!m_setOrder) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaselinktemperature QParamLinkSetOrder is null")
            << "QParamLinkSetOrder is null";
        return;
    }
    m_setOrder->setModeRegulMask(m_regulMask);
}

void MyBaseLinkTemperature::setSetpointIsCold(bool cold)
{
    m_regulMask.setFlag(QParamLinkSetOrder::MaskSetPointCooling, cold);
    if (!m_setOrder) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaselinktemperature QParamLinkSetOrder is null")
            << "QParamLinkSetOrder is null";
        return;
    }
    m_setOrder->setModeRegulMask(m_regulMask);
}

void MyBaseLinkTemperature::setDefaultParams()
{
    // Only adds the heating bit: a link that already had the cooling side on ends up with both.
    m_regulMask.setFlag(QParamLinkSetOrder::MaskSetPointHeating);
    if (!m_setOrder) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaselinktemperature QParamLinkSetOrder is null")
            << "QParamLinkSetOrder is null";
        return;
    }
    m_setOrder->setSetPointHeating(21.0);
    m_setOrder->setSetPointCooling(30.0);
}

QString MyBaseLinkTemperature::getSpecificActionText() const
{
    const QString actionText = getActionText(getAction());
    const bool heat = getSetpointIsHeat();
    const bool cold = getSetpointIsCold();
    const QString degrees = QString(QChar(0x00B0)) + QLatin1Char('C');
    // The words are looked up in the same context under which QT_TRANSLATE_NOOP marks them. If the
    // two differed, the lookup would find no translation and the English word would appear.
    const auto modeWord
        = [](const char* word) { return QCoreApplication::translate("MyLinkGsmTemperatureZone", word); };
    QString text = actionText;
    switch (getAction()) {
    case QBaseLinkDefs::CMDINC:
    case QBaseLinkDefs::CMDDEC:
        if (heat || cold)
            text += QStringLiteral(": ");
        if (heat)
            text += QStringLiteral("(Heat)");
        if (heat && cold)
            text += QStringLiteral(" - ");
        if (cold)
            text += QStringLiteral("(Cool)");
        return text;
    // With both sides on and the default set points, the action text is followed by ": 21°C(Heat)
    // - 30°C(Cool)". The 'g' format drops trailing zeros, so 21.0 shows as 21 and 21.5 stays 21.5.
    // With neither side on, the action text stands alone.
    case QBaseLinkDefs::CMDSETORDER:
        if (heat || cold)
            text += QStringLiteral(": ");
        if (heat)
            text += QString::number(getSetpointHeat(), 'g', 6) + degrees + QStringLiteral("(Heat)");
        if (heat && cold)
            text += QStringLiteral(" - ");
        if (cold)
            text += QString::number(getSetpointCold(), 'g', 6) + degrees + QStringLiteral("(Cool)");
        return text;
    case QBaseLinkDefs::CMDSETMODETEMP:
        text += QStringLiteral(": ");
        switch (m_modeTemperature) {
        case MyZvEnum::ModeAbsence:
            return text + modeWord(QT_TRANSLATE_NOOP("MyLinkGsmTemperatureZone", "Absence"));
        case MyZvEnum::ModeAuto:
            return text + modeWord(QT_TRANSLATE_NOOP("MyLinkGsmTemperatureZone", "Automatic"));
        case MyZvEnum::ModeComfort:
            return text + modeWord(QT_TRANSLATE_NOOP("MyLinkGsmTemperatureZone", "Comfort"));
        case MyZvEnum::ModeFrost:
            return text + modeWord(QT_TRANSLATE_NOOP("MyLinkGsmTemperatureZone", "Frost"));
        // A mode without a word here, such as the initial ModeTempUnknown, leaves the action text
        // and colon with nothing after them.
        default:
            return text;
        }
    case QBaseLinkDefs::CMDSETMODEREGUL:
        text += QStringLiteral(": ");
        switch (m_modeRegulation) {
        case MyZvEnum::ModeOff:
            return text + modeWord(QT_TRANSLATE_NOOP("MyLinkGsmTemperatureZone", "Off"));
        case MyZvEnum::ModeHeat:
            return text + modeWord(QT_TRANSLATE_NOOP("MyLinkGsmTemperatureZone", "Heating"));
        case MyZvEnum::ModeCool:
            return text + modeWord(QT_TRANSLATE_NOOP("MyLinkGsmTemperatureZone", "Cooling"));
        case MyZvEnum::ModeMix:
            return text + modeWord(QT_TRANSLATE_NOOP("MyLinkGsmTemperatureZone", "Mixed"));
        default:
            return text;
        }
    case QBaseLinkDefs::CMDINCMODETEMP:
    case QBaseLinkDefs::CMDDECMODETEMP:
    case QBaseLinkDefs::CMDINCMODEREGUL:
    case QBaseLinkDefs::CMDDECMODEREGUL:
        return actionText;
    default:
        return QStringLiteral("Failure");
    }
}

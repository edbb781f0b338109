/*
 * Builds, copies and re-targets links that run from an analogue input to an output I/O. The public
 * constructors turn the static type of the input pointer into a TypeIo value and delegate to two
 * private ones: the creating one fixes the link kinds, refuses a null end and asks defaultCommand
 * for a starting command, while the copying one starts from the source link. Input handling and
 * the description text come from MyBaseLinkAnalog; m_output is the one field added here.
 */
#include "core/links/qlinkanalogio.h"

#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qin10vio.h"
#include "core/modules/qbasemodule.h"

// The base class receives the input before the body has checked it for null. The link kinds are
// set ahead of that check too, so a refused link still carries them.
QLinkAnalogIo::QLinkAnalogIo(MyObxManager* project, QBaseIo* input, QBaseIoDefs::TypeIo inputClass, QBaseIo* output)
    : MyBaseLinkAnalog(project, input, inputClass)
    , m_output(output)
{
    setTypeOfLink(TL_ANALOG_INPUT);
    m_inputObjectType = LinkObjIo;
    m_outputObjectType = LinkObjIo;
    // Has to stay ahead of defaultCommand, since the call below dereferences output. A constructor
    // can't return null, so the failure goes through refuse and m_valid is not set here.
    if (!input || !output) {
        refuse(QStringLiteral("QLinkAnalogIo: link built without its input or its output, refused"));
        return;
    }
    const QBaseLinkDefs::EnumCommand command = defaultCommand(inputClass, *output);
    // CMDNOACTION means that the pair has no default, not that it is an error: a CO2 input on a
    // TypeOut10VIo output skips setTypeAction, yet the link still becomes valid.
    if (command != QBaseLinkDefs::CMDNOACTION)
        setTypeAction(TA_VALUE_ABOVE, command);
    m_valid = true;
}

QLinkAnalogIo::QLinkAnalogIo(MyObxManager* project, QIn10VIo* input, QBaseIo* output)
    : QLinkAnalogIo(project, input, QBaseIoDefs::TypeIn10VIo, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyObxManager* project, MyHumidityIo* input, QBaseIo* output)
    : QLinkAnalogIo(project, input, QBaseIoDefs::TypeHumidityIo, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyObxManager* project, MyPressureIo* input, QBaseIo* output)
    : QLinkAnalogIo(project, input, QBaseIoDefs::TypePressureIo, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyObxManager* project, MyLuxIo* input, QBaseIo* output)
    : QLinkAnalogIo(project, input, QBaseIoDefs::TypeLuxIo, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyObxManager* project, MyCo2Io* input, QBaseIo* output)
    : QLinkAnalogIo(project, input, QBaseIoDefs::TypeCo2Io, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(MyObxManager* project, MyWindIo* input, QBaseIo* output)
    : QLinkAnalogIo(project, input, QBaseIoDefs::TypeWindIo, output)
{
}

// Falls back to the source's output when given null. defaultCommand is not asked again, so the
// class of the new input does not pick a fresh starting command for the copy.
QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo& other, QBaseIo* input, QBaseIoDefs::TypeIo inputClass,
                             QBaseIo* output)
    : MyBaseLinkAnalog(other, input, inputClass)
    , m_output(output ? output : other.m_output)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo& other, QIn10VIo* input, QBaseIo* output)
    : QLinkAnalogIo(other, input, QBaseIoDefs::TypeIn10VIo, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo& other, MyHumidityIo* input, QBaseIo* output)
    : QLinkAnalogIo(other, input, QBaseIoDefs::TypeHumidityIo, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo& other, MyPressureIo* input, QBaseIo* output)
    : QLinkAnalogIo(other, input, QBaseIoDefs::TypePressureIo, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo& other, MyLuxIo* input, QBaseIo* output)
    : QLinkAnalogIo(other, input, QBaseIoDefs::TypeLuxIo, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo& other, MyCo2Io* input, QBaseIo* output)
    : QLinkAnalogIo(other, input, QBaseIoDefs::TypeCo2Io, output)
{
}

QLinkAnalogIo::QLinkAnalogIo(const QLinkAnalogIo& other, MyWindIo* input, QBaseIo* output)
    : QLinkAnalogIo(other, input, QBaseIoDefs::TypeWindIo, output)
{
}

QBaseLinkDefs::EnumCommand QLinkAnalogIo::defaultCommand(QBaseIoDefs::TypeIo inputClass, const QBaseIo& output)
{
    // CO2 and wind have no flag here, so they get what a case returns when its tests fail:
    // CMDNOACTION for TypeRgbwIo, CMDVALDIM for TypeFanIo.
    const bool in10V = inputClass == QBaseIoDefs::TypeIn10VIo;
    const bool humidity = inputClass == QBaseIoDefs::TypeHumidityIo;
    const bool light = inputClass == QBaseIoDefs::TypeLuxIo;
    const bool pressure = inputClass == QBaseIoDefs::TypePressureIo;
    switch (output.getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypePoluIo:
        return QBaseLinkDefs::CMDON;
    case QBaseIoDefs::TypeOut10VIo:
        return in10V || humidity || pressure || light ? QBaseLinkDefs::CMDON : QBaseLinkDefs::CMDNOACTION;
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
        return QBaseLinkDefs::CMDNEPOUP;
    case QBaseIoDefs::TypeXhumoComboIo:
        if (in10V || light)
            return QBaseLinkDefs::CMDOFF;
        return humidity ? QBaseLinkDefs::CMDVALDIM : QBaseLinkDefs::CMDNOACTION;
    case QBaseIoDefs::TypeFanIo:
        // The ventilation module's own output is switched off, not set.
        if ((in10V || light) && output.getModule()
            && output.getModule()->getModuleType() == QBaseModuleDefs::XKOLA01)
            return QBaseLinkDefs::CMDOFF;
        // Also reached by 0-10 V and light when the fan has no module or one of another type. On
        // an XKOLA01 fan, humidity gives CMDVALDIM while 0-10 V gives CMDOFF.
        return QBaseLinkDefs::CMDVALDIM;
    case QBaseIoDefs::TypeDmxIo:
        return QBaseLinkDefs::CMDDMXON;
    case QBaseIoDefs::TypeRgbwIo:
        return in10V || humidity || light ? QBaseLinkDefs::CMDDMXON : QBaseLinkDefs::CMDNOACTION;
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return QBaseLinkDefs::CMDTEMPO;
    default:
        return QBaseLinkDefs::CMDNOACTION;
    }
}

QBaseLink* QLinkAnalogIo::duplicateLink(QBaseIo* input) const
{
    QBaseIoDefs::TypeIo inputClass = QBaseIoDefs::TypeUnknown;
    QBaseIo* analogInput = analogInputOf(input, inputClass);
    if (!analogInput)
        return nullptr;
    return new QLinkAnalogIo(*this, analogInput, inputClass, m_output);
}

QBaseLink* QLinkAnalogIo::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkAnalogIo::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QLinkAnalogIo::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!isIoReplaceable(oldIo, newIo))
        return;
    replaceAnalogInput(oldIo, newIo);
    // Compared separately from the input, so a single call can move both ends if the same I/O sits
    // at each.
    if (m_output == oldIo)
        m_output = newIo;
}

QString QLinkAnalogIo::getNodeIcon(bool withStatus) const
{
    // A refused link may have no output; the qualified call then uses the QBaseLink icon without
    // virtual dispatch.
    return m_output ? m_output->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

QString QLinkAnalogIo::getDescription(bool hex, bool local) const
{
    return analogDescription("QLinkAnalogIo", hex, local);
}

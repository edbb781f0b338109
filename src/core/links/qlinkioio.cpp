/*
 * Links an input I/O to an output I/O, where variables and system variables count as I/Os too. A
 * new link takes its command from defaultCommand, which looks at the output type first and, for
 * some outputs, at how the input fires. Copies keep the source's base state instead of choosing a
 * command again. The end-type getters share one helper that sorts each end into its table.
 */
#include "core/links/qlinkioio.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

namespace {
// Master-table type of an I/O end: texts, variables and system variables
// have tables of their own.
int ioIoZv2EndType(const QBaseIo* io, QBaseIoDefs::TypeIo textType)
{
    // A missing end counts as a plain I/O, so the two getters can pass their pointer unchecked.
    if (!io)
        return QBaseLink::Zv2EndIo;
    const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
    // The caller names the text type because it depends on the direction: TypeStringOutputIo for
    // the output, TypeStringInputIo for the input. A text input used as the output end would
    // therefore give Zv2EndIo.
    if (type == textType)
        return QBaseLink::Zv2EndText;
    if (type == QBaseIoDefs::TypeVarObj)
        return QBaseLink::Zv2EndVariable;
    if (type == QBaseIoDefs::TypeVarSysObj)
        return QBaseLink::Zv2EndVarSys;
    return QBaseLink::Zv2EndIo;
}

// Inputs that fire one event, not a push that is held.
bool isIoIoSingleEventInput(int type)
{
    return type == QBaseIoDefs::TypeAccessCtrlIo || type == QBaseIoDefs::TypeGestureIo
        || type == QBaseIoDefs::TypeInputTriggerIo;
}
} // namespace

QLinkIoIo::QLinkIoIo(MyObxManager* project, QBaseIo* input, QBaseIo* output)
    : QBaseLink(project)
    , m_input(input)
    , m_output(output)
{
    // The ends are tested inside each argument because all of them are evaluated before startLink
    // can refuse. The link type is set just for a link that startLink accepted.
    if (startLink("QLinkIoIo", input && output, input ? objectKindOfIo(input) : LinkObjNone,
                  output ? objectKindOfIo(output) : LinkObjNone,
                  input && output ? defaultCommand(*input, *output) : QBaseLinkDefs::CMDNOACTION))
        setTypeOfLink(TL_IO_IO);
}

QLinkIoIo::QLinkIoIo(const QLinkIoIo& other, QBaseIo* input, QBaseIo* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_output(output ? output : other.m_output)
{
}

QBaseLinkDefs::EnumCommand QLinkIoIo::defaultCommand(const QBaseIo& input, const QBaseIo& output)
{
    const int in = input.getQBaseIoType();
    // Three input groups matter below: motion (TypeMovIo), single events, and the rest. For a
    // TypeDimIo output they give CMDON, CMDVALDIMOFF and CMDFCTDIM in turn. Outputs whose case
    // does not read the input type give one command for all inputs.
    switch (output.getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVokenOutIo:
    case QBaseIoDefs::TypePoluIo:
        return QBaseLinkDefs::CMDONOFF;
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeBvokIo:
        if (in == QBaseIoDefs::TypeMovIo)
            return QBaseLinkDefs::CMDON;
        return isIoIoSingleEventInput(in) ? QBaseLinkDefs::CMDVALDIMOFF : QBaseLinkDefs::CMDFCTDIM;
    case QBaseIoDefs::TypeStringOutputIo:
        return QBaseLinkDefs::CMDSENDSTR;
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
        // Motion and single events share one command here, unlike the dimmer cases, which tell
        // them apart.
        if (in == QBaseIoDefs::TypeMovIo || isIoIoSingleEventInput(in))
            return QBaseLinkDefs::CMDNEPOUP;
        return QBaseLinkDefs::CMDNEPOFCT;
    case QBaseIoDefs::TypeXhumoComboIo:
        return QBaseLinkDefs::CMDOFF;
    case QBaseIoDefs::TypeFanIo: {
        const QBaseModule* module = output.getModule();
        // The module may be null; the output then gets CMDVALDIM, like a fan on any module type
        // other than XKOLA01.
        if (module && module->getModuleType() == QBaseModuleDefs::XKOLA01)
            return QBaseLinkDefs::CMDOFF;
        return QBaseLinkDefs::CMDVALDIM;
    }
    case QBaseIoDefs::TypeSoundIo:
        return QBaseLinkDefs::CMDSNDON;
    case QBaseIoDefs::TypeFyroIo:
        return QBaseLinkDefs::CMDIRSENDCODE;
    case QBaseIoDefs::TypeDmxIo:
        if (in == QBaseIoDefs::TypeMovIo)
            return QBaseLinkDefs::CMDDMXON;
        return isIoIoSingleEventInput(in) ? QBaseLinkDefs::CMDDMXTEMPOVAL : QBaseLinkDefs::CMDDMXFCTDIM;
    case QBaseIoDefs::TypeVideoIo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    case QBaseIoDefs::TypeRgbwIo:
        if (in == QBaseIoDefs::TypeMovIo)
            return QBaseLinkDefs::CMDDMXON;
        return isIoIoSingleEventInput(in) ? QBaseLinkDefs::CMDTEMPOVAL : QBaseLinkDefs::CMDDMXONOFF;
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return QBaseLinkDefs::CMDTEMPO;
    default:
        // The name and the type number are logged because the link would otherwise start with
        // CMDNOACTION and no sign of which output caused it.
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkioio No action for this link on")
            << "No action for this link on output" << output.getIoName() << int(output.getQBaseIoType());
        return QBaseLinkDefs::CMDNOACTION;
    }
}

QBaseLink* QLinkIoIo::duplicateLink(QBaseIo* input) const
{
    // The null output keeps the current one, so the duplicate differs at most in its input.
    return new QLinkIoIo(*this, input, nullptr);
}

QBaseLink* QLinkIoIo::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkIoIo::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QLinkIoIo::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!isIoReplaceable(oldIo, newIo))
        return;
    // Both ends are tested separately, without an else, so a link from an I/O to itself has both
    // ends moved in one call.
    if (m_input == oldIo)
        m_input = newIo;
    if (m_output == oldIo)
        m_output = newIo;
}

int QLinkIoIo::zv2_getOutputType() const
{
    return ioIoZv2EndType(m_output, QBaseIoDefs::TypeStringOutputIo);
}

int QLinkIoIo::zv2_getInputType() const
{
    return ioIoZv2EndType(m_input, QBaseIoDefs::TypeStringInputIo);
}

QString QLinkIoIo::getNodeIcon(bool withStatus) const
{
    return m_output ? m_output->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

bool QLinkIoIo::setOutputIo(QBaseIo* io)
{
    // Just the pointer changes: the action chosen for the former output is not worked out again
    // here. Null is stored as well, which is why getNodeIcon and getDmxChannelMaskText test
    // m_output.
    m_output = io;
    return true;
}

QString QLinkIoIo::getInputLinkText() const
{
    return keyOrGestureText(m_input, "QLinkIoMemo", "QLinkIoMemo");
}

QString QLinkIoIo::getDmxChannelMaskText() const
{
    if (!m_output) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkioio outputIo is nullptr") << "outputIo is nullptr";
        return QString();
    }
    return dmxChannelMaskTextOf(m_output);
}

/*
 * Ties a clock to an I/O and picks the command such a link starts with from the output's type. The
 * constructor stores both ends, then hands startLink the result of defaultCommand; copies skip
 * that step and take their other state through QBaseLink's copy constructor. A clock is the one
 * input kind it can be duplicated onto, so the other two duplicateLink overloads return null.
 */
#include "core/links/qlinkclockio.h"

#include "core/io/qbaseio.h"

#include <QDebug>

QLinkClockIo::QLinkClockIo(MyObxManager* project, QHorlObj* input, QBaseIo* output)
    : QBaseLink(project)
    , m_input(input)
    , m_output(output)
{
    // The arguments are evaluated before startLink can refuse, so a null output has to be tested
    // here before it is dereferenced for defaultCommand.
    startLink("QLinkClockIo", input && output, LinkObjClock, LinkObjIo,
              output ? defaultCommand(*output) : QBaseLinkDefs::CMDNOACTION);
}

QLinkClockIo::QLinkClockIo(const QLinkClockIo& other, QHorlObj* input, QBaseIo* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_output(output ? output : other.m_output)
{
}

QBaseLinkDefs::EnumCommand QLinkClockIo::defaultCommand(const QBaseIo& output)
{
    switch (output.getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVokenOutIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeBvokIo:
    case QBaseIoDefs::TypePoluIo:
        return QBaseLinkDefs::CMDON;
    case QBaseIoDefs::TypeStringOutputIo:
        return QBaseLinkDefs::CMDSENDSTR;
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
        return QBaseLinkDefs::CMDNEPOUP;
    case QBaseIoDefs::TypeXhumoComboIo:
        return QBaseLinkDefs::CMDOFF;
    case QBaseIoDefs::TypeFanIo:
        return QBaseLinkDefs::CMDVALDIM;
    case QBaseIoDefs::TypeSoundIo:
        return QBaseLinkDefs::CMDSNDOFF;
    case QBaseIoDefs::TypeFyroIo:
        return QBaseLinkDefs::CMDIRSENDCODE;
    case QBaseIoDefs::TypeVideoIo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    case QBaseIoDefs::TypeRgbwIo:
        return QBaseLinkDefs::CMDDMXON;
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return QBaseLinkDefs::CMDTEMPO;
    // A type without a case gets CMDNOACTION and no log, so a new output type needs its own case
    // to start with a real command.
    default:
        return QBaseLinkDefs::CMDNOACTION;
    }
}

QBaseLink* QLinkClockIo::duplicateLink(QBaseIo* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkClockIo::duplicateLink(QHorlObj* input) const
{
    // The null output makes the copy constructor keep m_output; a null input likewise keeps the
    // current clock.
    return new QLinkClockIo(*this, input, nullptr);
}

QBaseLink* QLinkClockIo::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QLinkClockIo::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (isIoReplaceable(oldIo, newIo) && m_output == oldIo)
        m_output = newIo;
}

int QLinkClockIo::zv2_getOutputType() const
{
    return zv2TypeOfTimedOutput(m_output);
}

QString QLinkClockIo::getNodeIcon(bool withStatus) const
{
    return m_output ? m_output->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

bool QLinkClockIo::setOutputIo(QBaseIo* io)
{
    m_output = io;
    return true;
}

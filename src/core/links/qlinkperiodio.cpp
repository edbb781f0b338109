/*
 * Lets a periodic object drive an I/O, with a starting command that differs from a clock's for a
 * few output types. Construction asks defaultCommand and leaves checking the ends to startLink;
 * afterwards the output can be swapped through replaceIo or setOutputIo while the periodic input
 * stays.
 */
#include "core/links/qlinkperiodio.h"

#include "core/io/qbaseio.h"
#include "core/links/qlinkclockio.h"

#include <QDebug>

QLinkPeriodIo::QLinkPeriodIo(MyObxManager* project, QPeriodicObj* input, QBaseIo* output)
    : QBaseLink(project)
    , m_input(input)
    , m_output(output)
{
    // The command is worked out before startLink checks the ends, so a null output has to be
    // caught here: defaultCommand takes a reference.
    startLink("QLinkPeriodIo", input && output, LinkObjPeriodic, LinkObjIo,
              output ? defaultCommand(*output) : QBaseLinkDefs::CMDNOACTION);
}

QLinkPeriodIo::QLinkPeriodIo(const QLinkPeriodIo& other, QPeriodicObj* input, QBaseIo* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_output(output ? output : other.m_output)
{
}

// Example: a TypeTorIo output gives CMDONOFF at once, while a TypeDimIo output falls through to
// QLinkClockIo::defaultCommand. A change to the clock's defaults thus reaches the types not listed
// here.
QBaseLinkDefs::EnumCommand QLinkPeriodIo::defaultCommand(const QBaseIo& output)
{
    // A periodic event toggles what a clock switches on, and leaves RGBW
    // outputs alone; every other output starts as from a clock.
    switch (output.getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVokenOutIo:
    case QBaseIoDefs::TypePoluIo:
        return QBaseLinkDefs::CMDONOFF;
    case QBaseIoDefs::TypeRgbwIo:
        return QBaseLinkDefs::CMDNOACTION;
    default:
        return QLinkClockIo::defaultCommand(output);
    }
}

QBaseLink* QLinkPeriodIo::duplicateLink(QBaseIo* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkPeriodIo::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkPeriodIo::duplicateLink(QPeriodicObj* input) const
{
    return new QLinkPeriodIo(*this, input, nullptr);
}

void QLinkPeriodIo::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (isIoReplaceable(oldIo, newIo) && m_output == oldIo)
        m_output = newIo;
}

int QLinkPeriodIo::zv2_getOutputType() const
{
    return zv2TypeOfTimedOutput(m_output);
}

QString QLinkPeriodIo::getNodeIcon(bool withStatus) const
{
    return m_output ? m_output->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
}

// Accepts whatever it is given, null included, and leaves the command as it was, even if the new
// output's default differs.
bool QLinkPeriodIo::setOutputIo(QBaseIo* io)
{
    m_output = io;
    return true;
}

#include "core/links/qlinkperiodio.h"

#include "core/io/qbaseio.h"

#include <QDebug>

QLinkPeriodIo::QLinkPeriodIo(MyObxManager* project, QPeriodicObj* input, QBaseIo* output)
    : QBaseLink(project)
    , m_input(input)
    , m_output(output)
{
    startLink("QLinkPeriodIo", input && output, LinkObjPeriodic, LinkObjIo,
              output ? defaultCommand(*output) : QBaseLinkDefs::CMDNOACTION);
}

QLinkPeriodIo::QLinkPeriodIo(const QLinkPeriodIo& other, QPeriodicObj* input, QBaseIo* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_output(output ? output : other.m_output)
{
}

QBaseLinkDefs::EnumCommand QLinkPeriodIo::defaultCommand(const QBaseIo& output)
{
    switch (output.getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVokenOutIo:
    case QBaseIoDefs::TypePoluIo:
        return QBaseLinkDefs::CMDONOFF;
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeBvokIo:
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
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return QBaseLinkDefs::CMDTEMPO;
    default:
        return QBaseLinkDefs::CMDNOACTION;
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

bool QLinkPeriodIo::setOutputIo(QBaseIo* io)
{
    m_output = io;
    return true;
}

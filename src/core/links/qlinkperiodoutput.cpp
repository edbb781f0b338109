#include "core/links/qlinkperiodoutput.h"

#include "core/objects/qmemoobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/qparamlinkdmx.h"

#include <QDebug>

QLinkPeriodOutput::QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, QMemoObj* output)
    : MyTimedOutputLink(project, output)
    , m_input(input)
{
    startTimedLink("QLinkPeriodOutput", input, LinkObjPeriodic,
                   output ? defaultMemoCommand(*output) : QBaseLinkDefs::CMDNOACTION);
    // A DMX group starts with a colour value, which needs its channels.
    if (isValid() && output->getMemoType() == QMemoObj::MemoDmx)
        setParamLink(new QParamLinkDmx());
}

QLinkPeriodOutput::QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, QVarObj* output)
    : MyTimedOutputLink(project, output)
    , m_input(input)
{
    startTimedLink("QLinkPeriodOutput", input, LinkObjPeriodic, defaultCommandOf(output));
}

QLinkPeriodOutput::QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, QVarSysObj* output)
    : MyTimedOutputLink(project, output)
    , m_input(input)
{
    startTimedLink("QLinkPeriodOutput", input, LinkObjPeriodic, defaultCommandOf(output));
}

QLinkPeriodOutput::QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, MyCloudNotificationObj* output)
    : MyTimedOutputLink(project, output)
    , m_input(input)
{
    startTimedLink("QLinkPeriodOutput", input, LinkObjPeriodic, QBaseLinkDefs::CMDSENDSTR);
}

QLinkPeriodOutput::QLinkPeriodOutput(const QLinkPeriodOutput& other, QPeriodicObj* input, QMemoObj* output)
    : MyTimedOutputLink(other, output)
    , m_input(input ? input : other.m_input)
{
}

QLinkPeriodOutput::QLinkPeriodOutput(const QLinkPeriodOutput& other, QPeriodicObj* input, QVarObj* output)
    : MyTimedOutputLink(other, output)
    , m_input(input ? input : other.m_input)
{
}

QLinkPeriodOutput::QLinkPeriodOutput(const QLinkPeriodOutput& other, QPeriodicObj* input, QVarSysObj* output)
    : MyTimedOutputLink(other, output)
    , m_input(input ? input : other.m_input)
{
}

QBaseLinkDefs::EnumCommand QLinkPeriodOutput::defaultMemoCommand(const QMemoObj& memo)
{
    switch (memo.getMemoType()) {
    case QMemoObj::MemoMixed:
    case QMemoObj::MemoDimmer:
    case QMemoObj::MemoColorLed:
    case QMemoObj::MemoDali:
    case QMemoObj::MemoXbvok:
        return QBaseLinkDefs::CMDON;
    case QMemoObj::MemoShutter:
        return QBaseLinkDefs::CMDNEPOUP;
    case QMemoObj::MemoSound:
        return QBaseLinkDefs::CMDSNDOFF;
    case QMemoObj::MemoXhumo:
        return QBaseLinkDefs::CMDOFF;
    case QMemoObj::MemoDmx:
        return QBaseLinkDefs::CMDDMXVALDIM;
    case QMemoObj::MemoVideo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    case QMemoObj::MemoFan:
        return QBaseLinkDefs::CMDVALDIM;
    default:
        qDebug() << " default action not handle ";
        return QBaseLinkDefs::CMDNOACTION;
    }
}

QBaseLink* QLinkPeriodOutput::duplicateLink(QBaseIo* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkPeriodOutput::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkPeriodOutput::duplicateLink(QPeriodicObj* input) const
{
    return duplicateTimedLink(*this, input);
}

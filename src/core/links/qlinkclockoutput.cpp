#include "core/links/qlinkclockoutput.h"

#include "core/objects/qmemoobj.h"
#include "core/objects/qvarsysobj.h"

#include <QDebug>

QLinkClockOutput::QLinkClockOutput(MyObxManager* project, QHorlObj* input, QMemoObj* output)
    : MyTimedOutputLink(project, output)
    , m_input(input)
{
    startTimedLink("QLinkClockOutput", input, LinkObjClock,
                   output ? defaultMemoCommand(*output) : QBaseLinkDefs::CMDNOACTION);
}

QLinkClockOutput::QLinkClockOutput(MyObxManager* project, QHorlObj* input, QVarObj* output)
    : MyTimedOutputLink(project, output)
    , m_input(input)
{
    startTimedLink("QLinkClockOutput", input, LinkObjClock, defaultCommandOf(output));
}

QLinkClockOutput::QLinkClockOutput(MyObxManager* project, QHorlObj* input, QVarSysObj* output)
    : MyTimedOutputLink(project, output)
    , m_input(input)
{
    startTimedLink("QLinkClockOutput", input, LinkObjClock, defaultCommandOf(output));
}

QLinkClockOutput::QLinkClockOutput(MyObxManager* project, QHorlObj* input, MyCloudNotificationObj* output)
    : MyTimedOutputLink(project, output)
    , m_input(input)
{
    startTimedLink("QLinkClockOutput", input, LinkObjClock, QBaseLinkDefs::CMDSENDSTR);
}

QLinkClockOutput::QLinkClockOutput(const QLinkClockOutput& other, QHorlObj* input, QMemoObj* output)
    : MyTimedOutputLink(other, output)
    , m_input(input ? input : other.m_input)
{
}

QLinkClockOutput::QLinkClockOutput(const QLinkClockOutput& other, QHorlObj* input, QVarObj* output)
    : MyTimedOutputLink(other, output)
    , m_input(input ? input : other.m_input)
{
}

QLinkClockOutput::QLinkClockOutput(const QLinkClockOutput& other, QHorlObj* input, QVarSysObj* output)
    : MyTimedOutputLink(other, output)
    , m_input(input ? input : other.m_input)
{
}

QBaseLinkDefs::EnumCommand QLinkClockOutput::defaultMemoCommand(const QMemoObj& memo)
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
    case QMemoObj::MemoRgbw:
        return QBaseLinkDefs::CMDDMXON;
    case QMemoObj::MemoVideo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    case QMemoObj::MemoFan:
        return QBaseLinkDefs::CMDVALDIM;
    default:
        qDebug() << "Default action not handle for memo type" << int(memo.getMemoType());
        return QBaseLinkDefs::CMDON;
    }
}

QBaseLink* QLinkClockOutput::duplicateLink(QBaseIo* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkClockOutput::duplicateLink(QHorlObj* input) const
{
    return duplicateTimedLink(*this, input);
}

QBaseLink* QLinkClockOutput::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

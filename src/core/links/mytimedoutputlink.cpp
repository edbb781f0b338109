/*
 * Keeps the output end of a link fired by a timed object and works out its first command. A new
 * link stores one pointer and the matching object kind in m_outputObjectType; the constructor of
 * the derived template then calls startTimedLink, which checks that pointer, so the pointer has to
 * be in place first. The getters compare the kind before they give a pointer out, so callers see
 * at most one output. Copies take the kind from the base part and replace just the pointer.
 */
#include "core/links/mytimedoutputlink.h"

#include "core/foundation/mylogrepeats.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"

#include <QDebug>

MyTimedOutputLink::MyTimedOutputLink(MyObxManager* project, QMemoObj* output)
    : QBaseLink(project)
    , m_memo(output)
{
    m_outputObjectType = LinkObjMemo;
}

MyTimedOutputLink::MyTimedOutputLink(MyObxManager* project, QVarObj* output)
    : QBaseLink(project)
    , m_variable(output)
{
    m_outputObjectType = LinkObjVariable;
}

MyTimedOutputLink::MyTimedOutputLink(MyObxManager* project, QVarSysObj* output)
    : QBaseLink(project)
    , m_varSys(output)
{
    m_outputObjectType = LinkObjVarSys;
}

MyTimedOutputLink::MyTimedOutputLink(MyObxManager* project, MyCloudNotificationObj* output)
    : QBaseLink(project)
    , m_notification(output)
{
    m_outputObjectType = LinkObjCloudNotif;
}

// The source must already link to a memo: the kind is copied by QBaseLink and not set again here,
// and getOutputMemo gives null unless that kind is LinkObjMemo.
MyTimedOutputLink::MyTimedOutputLink(const MyTimedOutputLink& other, QMemoObj* output)
    : QBaseLink(other)
    , m_memo(output ? output : other.m_memo)
{
}

MyTimedOutputLink::MyTimedOutputLink(const MyTimedOutputLink& other, QVarObj* output)
    : QBaseLink(other)
    , m_variable(output ? output : other.m_variable)
{
}

MyTimedOutputLink::MyTimedOutputLink(const MyTimedOutputLink& other, QVarSysObj* output)
    : QBaseLink(other)
    , m_varSys(output ? output : other.m_varSys)
{
}

bool MyTimedOutputLink::hasOutput() const
{
    return m_memo || m_variable || m_varSys || m_notification;
}

void MyTimedOutputLink::startTimedLink(const char* className, bool inputGiven, qint32 inputKind,
                                       QBaseLinkDefs::EnumCommand command)
{
    m_inputObjectType = inputKind;
    // The input kind is stored even for a refused link, but the command is not set and refuse()
    // leaves the link invalid with its reason.
    if (!inputGiven || !hasOutput()) {
        refuse(QStringLiteral("%1: link built without its input or its output, refused")
                   .arg(QLatin1String(className)));
        return;
    }
    // Plain commands only: the type of action stays as the base left it.
    setAction(command);
    m_valid = true;
}

QBaseLinkDefs::EnumCommand MyTimedOutputLink::defaultCommandOf(const QVarObj* output)
{
    return output ? defaultVariableCommand(*output) : QBaseLinkDefs::CMDNOACTION;
}

// Memo types listed here have a fixed command or take it from defaults. The others, and an RGBW
// memo when rgbwAsDmxOn is false, fall through to the log line and defaults.unhandled.
QBaseLinkDefs::EnumCommand MyTimedOutputLink::defaultTimedMemoCommand(const QMemoObj& memo,
                                                                    const MemoDefaults& defaults)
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
        return defaults.dmx;
    case QMemoObj::MemoRgbw:
        if (defaults.rgbwAsDmxOn)
            return QBaseLinkDefs::CMDDMXON;
        break;
    case QMemoObj::MemoVideo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    case QMemoObj::MemoFan:
        return QBaseLinkDefs::CMDVALDIM;
    default:
        break;
    }
    if (defaults.unhandledLineNamesType)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytimedoutputlink line 109")
            << defaults.unhandledLine << int(memo.getMemoType());
    else
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytimedoutputlink line 111") << defaults.unhandledLine;
    return defaults.unhandled;
}

QBaseLinkDefs::EnumCommand MyTimedOutputLink::defaultCommandOf(const QVarSysObj* output)
{
    // The cast selects the QVarObj overload; without it the call would pick this function again
    // and never end. A null pointer stays null through the cast and gives CMDNOACTION.
    return defaultCommandOf(static_cast<const QVarObj*>(output));
}

void MyTimedOutputLink::warnUnhandledOutput()
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytimedoutputlink Unhandled output") << "Unhandled output";
}

QMemoObj* MyTimedOutputLink::getOutputMemo() const
{
    return m_outputObjectType == LinkObjMemo ? m_memo : nullptr;
}

QVarObj* MyTimedOutputLink::getOutputVariable() const
{
    return m_outputObjectType == LinkObjVariable ? m_variable : nullptr;
}

QVarSysObj* MyTimedOutputLink::getOutputVarSys() const
{
    return m_outputObjectType == LinkObjVarSys ? m_varSys : nullptr;
}

MyCloudNotificationObj* MyTimedOutputLink::getCloudNotifOutput() const
{
    return m_outputObjectType == LinkObjCloudNotif ? m_notification : nullptr;
}

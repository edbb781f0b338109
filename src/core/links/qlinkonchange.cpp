/*
 * Fires a target when the state of an output-like I/O changes, and picks the command such a link
 * starts with. Each building constructor stores its ends, lets startOnChange check them and record
 * the link type and object kinds, then sets a default action and marks the link valid, in that
 * order. The target sits in one of four pointers, and m_outputObjectType tells which; variables
 * and system variables share m_outputIo with plain I/Os. The getters, icons and type numbers
 * therefore go by the recorded kind, by the I/O's own type, or by both.
 */
#include "core/links/qlinkonchange.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"

#include <QDebug>

QLinkOnChange::QLinkOnChange(MyObxManager* project, QBaseIo* input, QBaseIo* output)
    : QBaseLink(project)
    , m_input(input)
    , m_outputIo(output)
{
    // The arguments are evaluated before startOnChange can refuse, so a null output must not reach
    // objectKindOfIo. The LinkObjIo passed in that case is never stored, as the refusal comes
    // first.
    if (!startOnChange(output, output ? objectKindOfIo(output) : LinkObjIo))
        return;
    setTypeAction(TA_OUTPUT_CHANGE);
    setDefaultActionIo();
    // Reached even when setDefaultActionIo found no command for the output's type: such a link is
    // valid and keeps the command the base gave it.
    m_valid = true;
}

QLinkOnChange::QLinkOnChange(MyObxManager* project, QBaseIo* input, QMemoObj* output)
    : QBaseLink(project)
    , m_input(input)
    , m_memo(output)
{
    if (!startOnChange(output, LinkObjMemo))
        return;
    setDefaultActionMemo();
    m_valid = true;
}

QLinkOnChange::QLinkOnChange(MyObxManager* project, QBaseIo* input, QAmbScene* output)
    : QBaseLink(project)
    , m_input(input)
    , m_scene(output)
{
    if (!startOnChange(output, LinkObjScene))
        return;
    setDefaultActionScene();
    m_valid = true;
}

QLinkOnChange::QLinkOnChange(MyObxManager* project, QBaseIo* input, MyCloudNotificationObj* output)
    : QBaseLink(project)
    , m_input(input)
    , m_notification(output)
{
    if (!startOnChange(output, LinkObjCloudNotif))
        return;
    // The type of action stays at 0, as the base left it.
    setAction(QBaseLinkDefs::CMDSENDSTR);
    m_valid = true;
}

// The settings come over with the base copy, so no default action is chosen again and a command
// set on the source is kept. Target pointers not named in the initialiser list start null, which
// leaves the copy with a single target.
QLinkOnChange::QLinkOnChange(const QLinkOnChange& other, QBaseIo* input, QBaseIo* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_outputIo(output ? output : other.m_outputIo)
{
}

QLinkOnChange::QLinkOnChange(const QLinkOnChange& other, QBaseIo* input, QMemoObj* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_memo(output ? output : other.m_memo)
{
}

QLinkOnChange::QLinkOnChange(const QLinkOnChange& other, QBaseIo* input, QAmbScene* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_scene(output ? output : other.m_scene)
{
}

// The input is read from its member, but the target's presence is passed in because each
// constructor stores it in a different pointer. On success m_valid is still false: the constructor
// sets it once the action is in place.
bool QLinkOnChange::startOnChange(bool outputGiven, qint32 outputKind)
{
    m_valid = false;
    if (!m_input || !outputGiven) {
        refuse(QStringLiteral("QLinkOnChange: link built without its parent or its target, refused"));
        return false;
    }
    setTypeOfLink(TL_ON_CHANGE);
    m_inputObjectType = objectKindOfIo(m_input);
    m_outputObjectType = outputKind;
    return true;
}

// Overwrites the current type of action and command, so calling it on an existing link drops the
// earlier choice. The type of action is set before the lookup: a TypeDmxIo output, which has no
// case, gets TA_OUTPUT_SET and keeps the command it had.
void QLinkOnChange::setDefaultActionIo()
{
    if (!m_outputIo)
        return;
    setTypeAction(TA_OUTPUT_SET);
    switch (m_outputIo->getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVokenOutIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeBvokIo:
    case QBaseIoDefs::TypePoluIo:
        setAction(QBaseLinkDefs::CMDON);
        break;
    case QBaseIoDefs::TypeStringOutputIo:
        setAction(QBaseLinkDefs::CMDSENDSTR);
        break;
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
        setAction(QBaseLinkDefs::CMDNEPOUP);
        break;
    case QBaseIoDefs::TypeXhumoComboIo:
        setAction(QBaseLinkDefs::CMDOFF);
        break;
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeVarSysObj:
        setAction(QBaseLinkDefs::CMDVALDIM);
        break;
    case QBaseIoDefs::TypeVarObj:
        setAction(QBaseLinkDefs::CMDONOFF);
        break;
    case QBaseIoDefs::TypeFyroIo:
        setAction(QBaseLinkDefs::CMDIRSENDCODE);
        break;
    case QBaseIoDefs::TypeVideoIo:
        setAction(QBaseLinkDefs::CMDSTARTCAMERA);
        break;
    case QBaseIoDefs::TypeTorBasicTempoIo:
        setAction(QBaseLinkDefs::CMDTEMPO);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkonchange no default action for this link")
            << " no default action for this link";
        break;
    }
}

// Works as setDefaultActionIo does, by the memo's type. MemoDmx has no case here, so such a link
// keeps its command and the type number is logged.
void QLinkOnChange::setDefaultActionMemo()
{
    if (!m_memo)
        return;
    setTypeAction(TA_OUTPUT_SET);
    switch (m_memo->getMemoType()) {
    case QMemoObj::MemoMixed:
    case QMemoObj::MemoDimmer:
    case QMemoObj::MemoColorLed:
    case QMemoObj::MemoDali:
    case QMemoObj::MemoXbvok:
    case QMemoObj::MemoRgbw:
        setAction(QBaseLinkDefs::CMDON);
        break;
    case QMemoObj::MemoShutter:
    case QMemoObj::MemoType12:
        setAction(QBaseLinkDefs::CMDNEPOUP);
        break;
    case QMemoObj::MemoXhumo:
        setAction(QBaseLinkDefs::CMDOFF);
        break;
    case QMemoObj::MemoVideo:
        setAction(QBaseLinkDefs::CMDSTARTCAMERA);
        break;
    case QMemoObj::MemoFan:
        setAction(QBaseLinkDefs::CMDVALDIM);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkonchange No default action for this link")
            << "No default action for this link on memo " << int(m_memo->getMemoType());
        break;
    }
}

void QLinkOnChange::setDefaultActionScene()
{
    if (!m_scene)
        return;
    setTypeAction(TA_OUTPUT_SET);
    setAction(QBaseLinkDefs::CMDSETAMBIANCE);
}

// One target at most is set, so the order of the tests does not matter. Naming the pointer picks
// the matching copy constructor; a null input is passed on and keeps the source's input.
QBaseLink* QLinkOnChange::duplicateLink(QBaseIo* input) const
{
    if (m_outputIo)
        return new QLinkOnChange(*this, input, m_outputIo);
    if (m_memo)
        return new QLinkOnChange(*this, input, m_memo);
    if (m_scene)
        return new QLinkOnChange(*this, input, m_scene);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkonchange Unhandled output") << "Unhandled output";
    return nullptr;
}

QBaseLink* QLinkOnChange::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkOnChange::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QLinkOnChange::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!isIoReplaceable(oldIo, newIo))
        return;
    // The two tests are independent because one I/O may stand at both ends: with A to A, replacing
    // A by B gives B to B. The recorded object kinds are not worked out again, so they still
    // describe the I/Os given at construction.
    if (m_input == oldIo)
        m_input = newIo;
    if (m_outputIo == oldIo)
        m_outputIo = newIo;
}

int QLinkOnChange::zv2_getOutputType() const
{
    // The kind of an I/O target follows its type: variables and system
    // variables have tables of their own.
    const bool ioTarget = m_outputObjectType == LinkObjIo || m_outputObjectType == LinkObjVariable
        || m_outputObjectType == LinkObjVarSys;
    // These three kinds keep their target in m_outputIo; without it the answer is -1 and the base
    // is not asked.
    if (ioTarget && !m_outputIo)
        return -1;
    return outputObjectZv2Type();
}

int QLinkOnChange::zv2_getInputType() const
{
    if (!m_input)
        return -1;
    // Goes by the input's current type, not by m_inputObjectType, so it follows an input changed
    // by replaceIo.
    switch (m_input->getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeBvokIo:
    case QBaseIoDefs::TypeRgbwIo:
    case QBaseIoDefs::TypePoluIo:
        return Zv2EndIo;
    case QBaseIoDefs::TypeVarObj:
        return Zv2EndVariable;
    case QBaseIoDefs::TypeVarSysObj:
        return Zv2EndVarSys;
    // Gives -1 like the default branch, but without a log entry.
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return -1;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkonchange unexpected type of input in on")
            << "unexpected type of input in on change link";
        return -1;
    }
}

QString QLinkOnChange::getNodeIcon(bool withStatus) const
{
    // A variable or system variable target is the output I/O itself.
    switch (m_outputObjectType) {
    // Reads m_outputIo directly, since getOutputIo() gives null for the two variable kinds.
    case LinkObjIo:
    case LinkObjVariable:
    case LinkObjVarSys:
        return m_outputIo ? m_outputIo->getNodeIcon(withStatus) : QBaseLink::getNodeIcon(withStatus);
    default:
        return outputObjectIcon(withStatus);
    }
}

// Narrower than the stored pointer: with a variable as target m_outputIo is set, yet this returns
// null and getOutputVariable() gives the object. Callers that want any I/O-like target have to ask
// all three getters.
QBaseIo* QLinkOnChange::getOutputIo() const
{
    return m_outputObjectType == LinkObjIo ? m_outputIo : nullptr;
}

QBaseIo* QLinkOnChange::getInput() const
{
    switch (m_inputObjectType) {
    case LinkObjIo:
    case LinkObjVariable:
    case LinkObjVarSys:
        return m_input;
    default:
        return nullptr;
    }
}

QMemoObj* QLinkOnChange::getOutputMemo() const
{
    return m_outputObjectType == LinkObjMemo ? m_memo : nullptr;
}

QVarObj* QLinkOnChange::getOutputVariable() const
{
    // Tests the I/O's own type, then lets the cast confirm the class. If the two disagree the
    // result is null, not a wrongly typed pointer.
    if (!m_outputIo || m_outputIo->getQBaseIoType() != QBaseIoDefs::TypeVarObj)
        return nullptr;
    return dynamic_cast<QVarObj*>(m_outputIo);
}

QAmbScene* QLinkOnChange::getOutputAmbScene() const
{
    return m_outputObjectType == LinkObjScene ? m_scene : nullptr;
}

QVarSysObj* QLinkOnChange::getOutputVarSys() const
{
    if (!m_outputIo || m_outputIo->getQBaseIoType() != QBaseIoDefs::TypeVarSysObj)
        return nullptr;
    return dynamic_cast<QVarSysObj*>(m_outputIo);
}

MyCloudNotificationObj* QLinkOnChange::getCloudNotifOutput() const
{
    return m_outputObjectType == LinkObjCloudNotif ? m_notification : nullptr;
}

QString QLinkOnChange::getDescription(bool hex, bool local) const
{
    QString text = getInputLinkText();
    text += getOutputLinkText(hex, local, true);
    text += QStringLiteral(" [") + getActionText() + QLatin1Char(']');
    text += delayDescription("QLinkOnChange");
    // The part about the parent's change is added for three types of action; TA_MAINTAIN adds
    // nothing. Delay text comes before it and the condition count after it, whatever the type.
    switch (getTypeAction()) {
    case TA_OUTPUT_SET:
    case TA_OUTPUT_RESET:
    case TA_OUTPUT_CHANGE:
        text += parentChangeDescription("QLinkOnChange");
        break;
    case TA_MAINTAIN:
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkonchange unexpected type action for")
            << "unexpected type action for on-change events" << int(getTypeAction());
        text += QStringLiteral(" [???]");
        break;
    }
    text += conditionCountDescription("QLinkOnChange");
    return text;
}

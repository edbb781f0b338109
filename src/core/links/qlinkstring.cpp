/*
 * Runs an action when a text input receives its text, on an I/O, a memo, a variable, a system
 * variable or a scene. Each building constructor stores its target in its own pointer, then
 * startTextLink checks the input, fills m_input and records the kinds and the command. A link has
 * at most one target pointer set; duplicateLink uses that to find the copy constructor to call,
 * and m_outputObjectType names the same choice for the getters. The text itself lives in the input
 * parameter record, which getDescription reads.
 */
#include "core/links/qlinkstring.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtextinputio.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qparamlinkir.h"

#include <QDebug>

// m_input is left out of the initialiser list: it stays null until startTextLink has proved that
// the input is a text input.
QLinkString::QLinkString(MyObxManager* project, QBaseIo* input, QBaseIo* output)
    : QBaseLink(project)
    , m_outputIo(output)
{
    // The parameter record is attached only after startTextLink succeeds, so a refused link gets
    // none. CMDIRSENDCODE comes from a TypeFyroIo output alone.
    if (startTextLink(input, output, LinkObjIo, output ? defaultIoCommand(*output) : QBaseLinkDefs::CMDNOACTION)
        && getAction() == QBaseLinkDefs::CMDIRSENDCODE)
        setParamLink(new QParamLinkIr());
}

QLinkString::QLinkString(MyObxManager* project, QBaseIo* input, QMemoObj* output)
    : QBaseLink(project)
    , m_memo(output)
{
    startTextLink(input, output, LinkObjMemo, output ? defaultMemoCommand(*output) : QBaseLinkDefs::CMDNOACTION);
}

QLinkString::QLinkString(MyObxManager* project, QBaseIo* input, QVarObj* output)
    : QBaseLink(project)
    , m_variable(output)
{
    startTextLink(input, output, LinkObjVariable,
                  output ? defaultVariableCommand(*output) : QBaseLinkDefs::CMDNOACTION);
}

QLinkString::QLinkString(MyObxManager* project, QBaseIo* input, QVarSysObj* output)
    : QBaseLink(project)
    , m_varSys(output)
{
    startTextLink(input, output, LinkObjVarSys,
                  output ? defaultVariableCommand(*output) : QBaseLinkDefs::CMDNOACTION);
}

QLinkString::QLinkString(MyObxManager* project, QBaseIo* input, QAmbScene* output)
    : QBaseLink(project)
    , m_scene(output)
{
    // A scene has one possible command, so no lookup is needed and a null output needs no guard
    // here.
    startTextLink(input, output, LinkObjScene, QBaseLinkDefs::CMDSETAMBIANCE);
}

// The input is already typed as QTextInputIo, so the copies skip the check made by startTextLink.
// Validity, kinds, command and parameters are whatever the base copy carries over.
QLinkString::QLinkString(const QLinkString& other, QTextInputIo* input, QBaseIo* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_outputIo(output ? output : other.m_outputIo)
{
}

QLinkString::QLinkString(const QLinkString& other, QTextInputIo* input, QMemoObj* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_memo(output ? output : other.m_memo)
{
}

QLinkString::QLinkString(const QLinkString& other, QTextInputIo* input, QVarObj* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_variable(output ? output : other.m_variable)
{
}

QLinkString::QLinkString(const QLinkString& other, QTextInputIo* input, QVarSysObj* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_varSys(output ? output : other.m_varSys)
{
}

QLinkString::QLinkString(const QLinkString& other, QTextInputIo* input, QAmbScene* output)
    : QBaseLink(other)
    , m_input(input ? input : other.m_input)
    , m_scene(output ? output : other.m_scene)
{
}

// Checks in a fixed order: the input's type, its class, then the output. Kinds, command and
// m_valid are written after all three have passed, so each early return leaves the link invalid.
// The caller's target is already in its member by then, which is why the first two refusals must
// clear it.
bool QLinkString::startTextLink(QBaseIo* input, bool outputGiven, qint32 outputKind,
                                QBaseLinkDefs::EnumCommand command)
{
    m_valid = false;
    setTypeOfLink(TL_TEXT);
    // The output is kept only once the input is known to be a text input.
    const auto dropOutputs = [this] {
        m_outputIo = nullptr;
        m_memo = nullptr;
        m_variable = nullptr;
        m_varSys = nullptr;
        m_scene = nullptr;
    };
    // The null test comes first because the type is read through the pointer.
    if (!input || input->getQBaseIoType() != QBaseIoDefs::TypeStringInputIo) {
        dropOutputs();
        setTypeOfLink(TL_NONE);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring Input is not a StringIo can't")
            << "Input is not a StringIo can't create a QLinkString";
        refuse(QStringLiteral("QLinkString: the input is not a text input, link refused"), false);
        return false;
    }
    // The type number alone does not prove the class, so the cast has the last word before the
    // pointer is stored.
    m_input = dynamic_cast<QTextInputIo*>(input);
    if (!m_input) {
        dropOutputs();
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkstring Unable to convert QBaseIo to")
            << "Unable to convert QBaseIo to QTextInputIo";
        refuse(QStringLiteral("QLinkString: the input is not a text input, link refused"), false);
        return false;
    }
    // Here the input is known to be good and stays in m_input; there is no target to clear.
    if (!outputGiven) {
        refuse(QStringLiteral("QLinkString: link built without its output, refused"));
        return false;
    }
    m_inputObjectType = LinkObjIo;
    m_outputObjectType = outputKind;
    // Plain commands only: the type of action stays as the base left it.
    setAction(command);
    m_valid = true;
    return true;
}

// Types without a case give CMDNOACTION silently, whereas defaultMemoCommand logs them. The link
// is still valid then, as startTextLink does not look at the command.
QBaseLinkDefs::EnumCommand QLinkString::defaultIoCommand(const QBaseIo& output)
{
    switch (output.getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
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
    case QBaseIoDefs::TypeFyroIo:
        return QBaseLinkDefs::CMDIRSENDCODE;
    case QBaseIoDefs::TypeDmxIo:
        return QBaseLinkDefs::CMDDMXON;
    case QBaseIoDefs::TypeVideoIo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return QBaseLinkDefs::CMDTEMPO;
    default:
        return QBaseLinkDefs::CMDNOACTION;
    }
}

// Static in effect: it reads nothing but the memo's type. Example: MemoShutter gives CMDNEPOUP,
// while MemoRgbw has no case, is logged and gives CMDNOACTION.
QBaseLinkDefs::EnumCommand QLinkString::defaultMemoCommand(const QMemoObj& output)
{
    switch (output.getMemoType()) {
    case QMemoObj::MemoMixed:
    case QMemoObj::MemoDimmer:
    case QMemoObj::MemoColorLed:
    case QMemoObj::MemoDali:
        return QBaseLinkDefs::CMDON;
    case QMemoObj::MemoShutter:
        return QBaseLinkDefs::CMDNEPOUP;
    case QMemoObj::MemoXhumo:
        return QBaseLinkDefs::CMDOFF;
    case QMemoObj::MemoDmx:
        return QBaseLinkDefs::CMDDMXVALDIM;
    case QMemoObj::MemoVideo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    case QMemoObj::MemoFan:
        return QBaseLinkDefs::CMDVALDIM;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring default action not handle") << " default action not handle ";
        return QBaseLinkDefs::CMDNOACTION;
    }
}

// An input that is null or not a text input becomes a null textInput, and the copy then stays on
// the source's input. A non-null result therefore does not prove that the new input was taken.
QBaseLink* QLinkString::duplicateLink(QBaseIo* input) const
{
    QTextInputIo* textInput = nullptr;
    if (input && input->getQBaseIoType() == QBaseIoDefs::TypeStringInputIo)
        textInput = dynamic_cast<QTextInputIo*>(input);
    if (m_outputIo)
        return new QLinkString(*this, textInput, m_outputIo);
    if (m_memo)
        return new QLinkString(*this, textInput, m_memo);
    if (m_variable)
        return new QLinkString(*this, textInput, m_variable);
    if (m_varSys)
        return new QLinkString(*this, textInput, m_varSys);
    if (m_scene)
        return new QLinkString(*this, textInput, m_scene);
    // Reached when no target pointer is set, as on a link refused for its input.
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkstring Unhandled output") << "Unhandled output";
    return nullptr;
}

QBaseLink* QLinkString::duplicateLink(QHorlObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkString::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QLinkString::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!isIoReplaceable(oldIo, newIo))
        return;
    // A replacement that is not a text input leaves the old input in place, since m_input can hold
    // no other class. The output is tested separately and takes any I/O.
    if (oldIo == m_input) {
        if (auto* textInput = dynamic_cast<QTextInputIo*>(newIo))
            m_input = textInput;
    }
    if (oldIo == m_outputIo)
        m_outputIo = newIo;
}

// Shared check for a new input: the type number first, then the class, each failure with its own
// log entry. Null tells the caller to keep what it has.
QTextInputIo* QLinkString::textInputOf(QBaseIo* io)
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeStringInputIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring Error input is not a stringinput")
            << "Error input is not a stringinput , can't change input";
        return nullptr;
    }
    auto* textInput = dynamic_cast<QTextInputIo*>(io);
    if (!textInput)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkstring Unable to convert QBaseIo to")
            << "Unable to convert QBaseIo to QTextInputIo";
    return textInput;
}

// On false the previous input is untouched, because m_input is written after the check. Output,
// command and parameters do not change either way.
bool QLinkString::setInputIo(QBaseIo* io)
{
    QTextInputIo* textInput = textInputOf(io);
    if (!textInput)
        return false;
    m_input = textInput;
    return true;
}

QBaseIo* QLinkString::getInput() const
{
    return m_input;
}

// The kind is tested for the log alone: the pointer is returned regardless, and is null when the
// target is of another sort. The three getters below work the same way, so probing a link with
// them to learn its kind fills the log.
QMemoObj* QLinkString::getOutputMemo() const
{
    if (m_outputObjectType != LinkObjMemo)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring Error output is not a memo") << "Error output is not a memo ";
    return m_memo;
}

QVarObj* QLinkString::getOutputVariable() const
{
    if (m_outputObjectType != LinkObjVariable)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring Error output is not a Variable")
            << "Error output is not a Variable ";
    return m_variable;
}

QAmbScene* QLinkString::getOutputAmbScene() const
{
    if (m_outputObjectType != LinkObjScene)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring Error output is not a Scene") << "Error output is not a Scene ";
    return m_scene;
}

QVarSysObj* QLinkString::getOutputVarSys() const
{
    if (m_outputObjectType != LinkObjVarSys)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring Error output is not a VarSys") << "Error output is not a VarSys";
    return m_varSys;
}

QString QLinkString::getDescription(bool hex, bool local) const
{
    QString text;
    // The cast gives null both when there is no input record and when it is of another class, so
    // both cases show "no text selected". With the text "hello" the description starts "[hello] ",
    // followed by the output, the action in brackets, the delay and the condition count.
    if (const auto* record = dynamic_cast<const MyParamLinkText*>(getParamLinkInput()))
        text = QLatin1Char('[') + record->getText() + QLatin1Char(']');
    else
        text = tr("no text selected");
    text += QLatin1Char(' ') + getOutputLinkText(hex, local, true);
    text += QStringLiteral(" [") + getActionText() + QLatin1Char(']');
    text += delayDescription("QLinkString");
    text += conditionCountDescription("QLinkString");
    return text;
}

// Finds the I/O whose channels are to be named and leaves the text to dmxChannelMaskTextOf.
// Whether that I/O really is a DMX one is not tested here; an empty string means no I/O was found.
QString QLinkString::getDmxChannelMaskText() const
{
    const QBaseIo* target = nullptr;
    switch (m_outputObjectType) {
    case LinkObjIo:
        if (!m_outputIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring output = nullptr") << "output = nullptr";
            return QString();
        }
        target = m_outputIo;
        break;
    case LinkObjMemo:
        if (!m_memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring output memo = nullptr") << "output memo = nullptr";
            return QString();
        }
        // The first item speaks for the whole memo, and an empty result from it ends the search
        // without a log entry.
        target = m_memo->getItem(0);
        if (!target)
            return QString();
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkstring output is not a dmxio or memo")
            << "output is not a dmxio or memo dmx";
        return QString();
    }
    return dmxChannelMaskTextOf(target);
}

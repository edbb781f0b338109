/*
 * Builds and copies links that run from an analogue input to one of five kinds of object that are
 * not I/Os: variable, system variable, memo, scene or cloud notification. Each public constructor
 * names its input class and wraps its output in an AnalogTarget, then delegates to one of two
 * private constructors that do the work. A new link is checked for both ends before
 * setDefaultAction dereferences the output and chooses a starting command. After that,
 * m_outputObjectType tells which output field counts, and the typed getters answer null for the
 * other kinds.
 */
#include "core/links/qlinkanalogoutput.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qin10vio.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/myparamlinkenv.h"

#include <QDebug>

// The kind comes from the static type of the pointer, not from its value, so a null QVarObj* still
// gives LinkObjVariable. The copying constructor relies on this to know which output of the source
// to keep. The other four pointers stay null through their initialisers in the header.
QLinkAnalogOutput::AnalogTarget::AnalogTarget(QVarObj* output)
    : kind(LinkObjVariable)
    , variable(output)
{
}

QLinkAnalogOutput::AnalogTarget::AnalogTarget(QVarSysObj* output)
    : kind(LinkObjVarSys)
    , varSys(output)
{
}

QLinkAnalogOutput::AnalogTarget::AnalogTarget(QMemoObj* output)
    : kind(LinkObjMemo)
    , memo(output)
{
}

// A null scene still makes a target of kind LinkObjScene; a new link built from it is refused,
// because hasOutput then finds no pointer set.
QLinkAnalogOutput::AnalogTarget::AnalogTarget(QAmbScene* output)
    : kind(LinkObjScene)
    , scene(output)
{
}

// LinkObjCloudNotif has no case of its own in the copying constructor or in setDefaultAction: both
// handle it in their default branch. A sixth kind of target would land there too unless it got its
// own case.
QLinkAnalogOutput::AnalogTarget::AnalogTarget(MyCloudNotificationObj* output)
    : kind(LinkObjCloudNotif)
    , notification(output)
{
}

// Copies all five pointers without looking at the kind. As an AnalogTarget constructor fills just
// one of them, at most one output field ends up non-null, and it is the one that matches
// target.kind.
QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, QBaseIo* input, QBaseIoDefs::TypeIo inputClass,
                                     const AnalogTarget& target)
    : MyBaseLinkAnalog(project, input, inputClass)
    , m_variable(target.variable)
    , m_varSys(target.varSys)
    , m_memo(target.memo)
    , m_scene(target.scene)
    , m_notification(target.notification)
{
    setTypeOfLink(TL_ANALOG_OUTPUT);
    m_inputObjectType = LinkObjIo;
    // Must be set before setDefaultAction, which switches on this field to decide which output
    // pointer to dereference.
    m_outputObjectType = target.kind;
    // The master takes a threshold record from a 0-10 V input too when it
    // sends a notification.
    if (inputClass == QBaseIoDefs::TypeIn10VIo && target.kind == LinkObjCloudNotif)
        setParamLinkInput(new MyParamLinkEnv());
    // Guards the dereferences in setDefaultAction. For example, a wind input with a null QMemoObj*
    // has kind LinkObjMemo but no output, so the link is refused before *m_memo is reached.
    if (!input || !hasOutput()) {
        refuse(QStringLiteral("QLinkAnalogOutput: link built without its input or its output, refused"));
        return;
    }
    setDefaultAction(inputClass);
    // Set last, so m_valid is raised here only once both ends exist and the default action has
    // been dealt with. A memo type without a default command still gives a valid link.
    m_valid = true;
}

// Fills only the field that matches target.kind and leaves the other four null. A null pointer in
// the target falls back to the source's field of that same kind, so the source should be a link of
// that kind: from a variable link, a null memo target would find no memo to keep. Unlike the
// creating constructor, this one chooses no default action.
QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, QBaseIo* input, QBaseIoDefs::TypeIo inputClass,
                                     const AnalogTarget& target)
    : MyBaseLinkAnalog(other, input, inputClass)
{
    switch (target.kind) {
    case LinkObjVariable:
        m_variable = target.variable ? target.variable : other.m_variable;
        break;
    case LinkObjVarSys:
        m_varSys = target.varSys ? target.varSys : other.m_varSys;
        break;
    case LinkObjMemo:
        m_memo = target.memo ? target.memo : other.m_memo;
        break;
    case LinkObjScene:
        m_scene = target.scene ? target.scene : other.m_scene;
        break;
    // Stands for LinkObjCloudNotif, the one kind left that an AnalogTarget constructor can
    // produce.
    default:
        m_notification = target.notification ? target.notification : other.m_notification;
        break;
    }
}

// This and the creating constructors that follow differ only in the pair of types they accept.
// Overload resolution picks the TypeIo value and the target kind at compile time, so the two can't
// disagree with the pointers. The bodies are empty because the delegated constructor has already
// done all the work.
QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, QVarObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, QMemoObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, QAmbScene* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

// The one input and output pair for which the delegated constructor also installs a MyParamLinkEnv
// as input parameters.
QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, QIn10VIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

// The conversion from MyWindIo* to QBaseIo* needs the complete class, which is why the header of
// each input class is included above.
QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, QVarObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, QMemoObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, QAmbScene* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyWindIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

// For humidity the input class changes the starting command only with a fan memo; variables,
// system variables, scenes and notifications get theirs without regard to it.
QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, QVarObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, QMemoObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, QAmbScene* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyHumidityIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

// Passing a bare nullptr as the input would be ambiguous between the input classes; a null must be
// typed, and is then refused by the delegated constructor.
QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, QVarObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, QMemoObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, QAmbScene* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyPressureIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

// TypeLuxIo has to match the pointer type here: the private constructor takes a plain QBaseIo* and
// uses the class it is told without checking it.
QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, QVarObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, QMemoObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, QAmbScene* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyLuxIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

// A CO2 input is handled like wind, humidity, pressure and light here; the code of this class
// singles out TypeIn10VIo alone.
QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, QVarObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, QVarSysObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, QMemoObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, QAmbScene* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(MyObxManager* project, MyCo2Io* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(project, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

// From here on the constructors copy an existing link. A null input or output is not refused on
// this path: the type of the null pointer says which end of the source is wanted. For example, a
// null QVarObj* with a new input keeps the source's variable.
QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, QVarObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, QMemoObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, QAmbScene* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

// The parameter record that a new 0-10 V notification link receives is not created again on this
// path; the copying constructor leaves parameters to the base class.
QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, QIn10VIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeIn10VIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, QVarObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, QMemoObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, QAmbScene* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyWindIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeWindIo, AnalogTarget(output))
{
}

// The input class passed on is that of the new input, which may differ from the source's: a wind
// link can be copied onto a humidity input this way.
QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, QVarObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, QMemoObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, QAmbScene* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyHumidityIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeHumidityIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, QVarObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, QMemoObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, QAmbScene* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyPressureIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypePressureIo, AnalogTarget(output))
{
}

// When the output is given, it replaces the source's; the object itself is not cloned, only its
// pointer is stored.
QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, QVarObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, QVarSysObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, QMemoObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, QAmbScene* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyLuxIo* input, MyCloudNotificationObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeLuxIo, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyCo2Io* input, QVarObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyCo2Io* input, QVarSysObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyCo2Io* input, QMemoObj* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

QLinkAnalogOutput::QLinkAnalogOutput(const QLinkAnalogOutput& other, MyCo2Io* input, QAmbScene* output)
    : QLinkAnalogOutput(other, input, QBaseIoDefs::TypeCo2Io, AnalogTarget(output))
{
}

// Looks at the pointers and not at m_outputObjectType, since the kind is set even when the pointer
// passed in was null.
bool QLinkAnalogOutput::hasOutput() const
{
    return m_variable || m_varSys || m_memo || m_scene || m_notification;
}

// Requires that the pointer belonging to m_outputObjectType is non-null, because the cases
// dereference it unchecked. The creating constructor ensures this by testing hasOutput first.
void QLinkAnalogOutput::setDefaultAction(QBaseIoDefs::TypeIo inputClass)
{
    QBaseLinkDefs::EnumCommand command = QBaseLinkDefs::CMDNOACTION;
    switch (m_outputObjectType) {
    case LinkObjVariable:
        // The input class plays no part for variables: the command depends on the variable alone,
        // and the overload is chosen by its type.
        command = defaultVariableCommand(*m_variable);
        break;
    case LinkObjVarSys:
        command = defaultVariableCommand(*m_varSys);
        break;
    case LinkObjMemo:
        // The only kind whose command can depend on the input class.
        command = defaultMemoCommand(inputClass, *m_memo);
        break;
    case LinkObjScene:
        command = QBaseLinkDefs::CMDSETAMBIANCE;
        break;
    default:
        // A notification takes its command and comparison directly.
        setAction(QBaseLinkDefs::CMDSENDSTR);
        // The one-argument form sets the comparison alone, as the command was already given by
        // setAction. The local command is still CMDNOACTION here, so the shared step after the
        // switch would do nothing for a notification.
        setTypeAction(TA_VALUE_ABOVE);
        return;
    }
    // Without a default command neither the comparison nor the command is set here. This happens
    // for a memo type that defaultMemoCommand does not list.
    if (command != QBaseLinkDefs::CMDNOACTION)
        setTypeAction(TA_VALUE_ABOVE, command);
}

QBaseLinkDefs::EnumCommand QLinkAnalogOutput::defaultMemoCommand(QBaseIoDefs::TypeIo inputClass, const QMemoObj& memo)
{
    switch (memo.getMemoType()) {
    case QMemoObj::MemoMixed:
    case QMemoObj::MemoDimmer:
    case QMemoObj::MemoColorLed:
    case QMemoObj::MemoDali:
        return QBaseLinkDefs::CMDON;
    case QMemoObj::MemoFan:
        // The one case that looks at the input class: 0-10 V starts a fan memo with CMDON, while
        // humidity or CO2 starts it with CMDVALDIM. A fan I/O linked through QLinkAnalogIo follows
        // other rules, so the two tables can't be merged as they stand.
        return inputClass == QBaseIoDefs::TypeIn10VIo ? QBaseLinkDefs::CMDON : QBaseLinkDefs::CMDVALDIM;
    case QMemoObj::MemoShutter:
        return QBaseLinkDefs::CMDNEPOUP;
    case QMemoObj::MemoXhumo:
        // Returned for every input class, whereas QLinkAnalogIo::defaultCommand tells the classes
        // apart for TypeXhumoComboIo.
        return QBaseLinkDefs::CMDOFF;
    case QMemoObj::MemoDmx:
        return QBaseLinkDefs::CMDDMXON;
    case QMemoObj::MemoVideo:
        return QBaseLinkDefs::CMDSTARTCAMERA;
    default:
        // Logged at debug level because the caller copes with it: CMDNOACTION makes
        // setDefaultAction leave the action unset.
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qlinkanalogoutput default action not handle")
            << " default action not handle ";
        return QBaseLinkDefs::CMDNOACTION;
    }
}

QBaseLink* QLinkAnalogOutput::duplicateLink(QBaseIo* input) const
{
    QBaseIoDefs::TypeIo inputClass = QBaseIoDefs::TypeUnknown;
    // analogInput lives only inside this block. Control leaves it without returning when the
    // output is a scene or a notification, and then meets the same warning as an input that is not
    // analogue.
    if (QBaseIo* analogInput = analogInputOf(input, inputClass)) {
        // The order of these tests does not matter, since at most one output field is set. The
        // copy points to the same output object as this link.
        if (m_variable)
            return new QLinkAnalogOutput(*this, analogInput, inputClass, AnalogTarget(m_variable));
        if (m_varSys)
            return new QLinkAnalogOutput(*this, analogInput, inputClass, AnalogTarget(m_varSys));
        if (m_memo)
            return new QLinkAnalogOutput(*this, analogInput, inputClass, AnalogTarget(m_memo));
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qlinkanalogoutput Unhandled output") << "Unhandled output";
    return nullptr;
}

QBaseLink* QLinkAnalogOutput::duplicateLink(QHorlObj* input) const
{
    // The source of this link has to be an analogue I/O, so a QHorlObj can't take its place. Null
    // is returned without the warning that the I/O overload logs.
    Q_UNUSED(input)
    return nullptr;
}

QBaseLink* QLinkAnalogOutput::duplicateLink(QPeriodicObj* input) const
{
    Q_UNUSED(input)
    return nullptr;
}

void QLinkAnalogOutput::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    // When isIoReplaceable says no, the link stays as it was. There is no output comparison as in
    // QLinkAnalogIo::replaceIo, because none of the output fields holds a QBaseIo.
    if (isIoReplaceable(oldIo, newIo))
        replaceAnalogInput(oldIo, newIo);
}

QMemoObj* QLinkAnalogOutput::getOutputMemo() const
{
    // Null has two meanings here: the link leads to another kind of object, or it is a memo link
    // that was refused for lack of its memo.
    return m_outputObjectType == LinkObjMemo ? m_memo : nullptr;
}

QVarObj* QLinkAnalogOutput::getOutputVariable() const
{
    return m_outputObjectType == LinkObjVariable ? m_variable : nullptr;
}

QAmbScene* QLinkAnalogOutput::getOutputAmbScene() const
{
    return m_outputObjectType == LinkObjScene ? m_scene : nullptr;
}

QVarSysObj* QLinkAnalogOutput::getOutputVarSys() const
{
    return m_outputObjectType == LinkObjVarSys ? m_varSys : nullptr;
}

MyCloudNotificationObj* QLinkAnalogOutput::getCloudNotifOutput() const
{
    // Tests the kind first like the other getters, so a caller can try them in turn and at most
    // one gives a pointer.
    return m_outputObjectType == LinkObjCloudNotif ? m_notification : nullptr;
}

QString QLinkAnalogOutput::getDescription(bool hex, bool local) const
{
    // The class name is a plain literal, so renaming the class does not change this text by
    // itself.
    return analogDescription("QLinkAnalogOutput", hex, local);
}

/*
 * Builds, copies and describes a regulation link, which ties a temperature sensor to one output:
 * an I/O, a memo, a variable or a system variable. The output kind set at construction decides
 * which output pointer the description, icon and zv2 methods read, so kind and pointer must agree.
 * New links go through startFrom() and copies through copySettings(); both begin with reset(), and
 * the constructor fills in its output afterwards. The command can hold a value that is no
 * regulation command, and the link then counts as invalid without losing that value.
 */
#include "core/links/qregulationlink.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"

#include <QDebug>

// A null output is accepted: the link gets the proportional command and keeps the I/O kind, and
// getDescription() then answers "Error in link".
QRegulationLink::QRegulationLink(MyObxManager* project, QTempIo* sensor, QBaseIo* output)
{
    startFrom(project, sensor, QBaseLink::LinkObjIo);
    // Set after startFrom(), whose reset() clears every output pointer.
    m_outputIo = output;
    // A fan-coil module is driven by fan speed, not by a regulation period.
    if (output && output->getModule() && output->getTypeModuleOfParent() == quint8(QBaseModuleDefs::XHUMO01)) {
        m_action = QBaseLinkDefs::CMDREGULFAN;
        // Replaces the 300 that reset() has just put there; the other branch keeps 300.
        m_regulationPeriod = 0;
    } else {
        m_action = QBaseLinkDefs::CMDPROPODIRECT;
    }
}

QRegulationLink::QRegulationLink(MyObxManager* project, QTempIo* sensor, QMemoObj* output)
{
    startFrom(project, sensor, QBaseLink::LinkObjMemo);
    m_outputMemo = output;
    // A group of fan-coil modules is driven like a single one.
    if (output && output->getMemoType() == QMemoObj::MemoXhumo) {
        // The memo's own type decides here, where the I/O constructor looks at the parent module.
        m_action = QBaseLinkDefs::CMDREGULFAN;
        m_regulationPeriod = 0;
    } else {
        m_action = QBaseLinkDefs::CMDPROPODIRECT;
    }
}

QRegulationLink::QRegulationLink(MyObxManager* project, QTempIo* sensor, QVarObj* output)
{
    startFrom(project, sensor, QBaseLink::LinkObjVariable);
    m_outputVariable = output;
    m_action = QBaseLinkDefs::CMDPROPODIRECT;
}

QRegulationLink::QRegulationLink(MyObxManager* project, QTempIo* sensor, QVarSysObj* output)
{
    startFrom(project, sensor, QBaseLink::LinkObjVarSys);
    m_outputVarSys = output;
    m_action = QBaseLinkDefs::CMDPROPODIRECT;
}

// The output kind is copied from the source, not taken from the overload, so a caller must use the
// overload that matches the source's output. duplicateLink() does this by testing the source's
// pointers.
QRegulationLink::QRegulationLink(const QRegulationLink& source, QTempIo* sensor, QBaseIo* output)
{
    copySettings(source, sensor);
    m_outputIo = output ? output : source.m_outputIo;
}

QRegulationLink::QRegulationLink(const QRegulationLink& source, QTempIo* sensor, QMemoObj* output)
{
    copySettings(source, sensor);
    m_outputMemo = output ? output : source.m_outputMemo;
}

QRegulationLink::QRegulationLink(const QRegulationLink& source, QTempIo* sensor, QVarObj* output)
{
    copySettings(source, sensor);
    m_outputVariable = output ? output : source.m_outputVariable;
}

QRegulationLink::QRegulationLink(const QRegulationLink& source, QTempIo* sensor, QVarSysObj* output)
{
    copySettings(source, sensor);
    m_outputVarSys = output ? output : source.m_outputVarSys;
}

QRegulationLink::~QRegulationLink() = default;

// Copies everything except the output pointer, which each copy constructor sets itself. The
// QObject part starts fresh, so neither the parent nor the signal connections of the source come
// along.
void QRegulationLink::copySettings(const QRegulationLink& source, QTempIo* sensor)
{
    reset();
    // A null sensor means that the copy stays on the source's sensor.
    m_input = sensor ? sensor : source.m_input;
    m_conditions = source.m_conditions;
    m_project = source.m_project;
    m_action = source.m_action;
    m_inputObjectKind = source.m_inputObjectKind;
    m_outputObjectKind = source.m_outputObjectKind;
    m_maxRegulationTemp = source.m_maxRegulationTemp;
    m_minRegulationTemp = source.m_minRegulationTemp;
    m_regulationPeriod = source.m_regulationPeriod;
    m_regulationOffset = source.m_regulationOffset;
    m_invertOutput = source.m_invertOutput;
}

// The typed null picks the constructor overload for the output that is set, and tells that
// constructor to keep the source's output. For example, a link to a variable takes the QVarObj
// overload, which falls back to source.m_outputVariable.
QRegulationLink* QRegulationLink::duplicateLink(QTempIo* sensor) const
{
    if (m_outputIo)
        return new QRegulationLink(*this, sensor, static_cast<QBaseIo*>(nullptr));
    if (m_outputVariable)
        return new QRegulationLink(*this, sensor, static_cast<QVarObj*>(nullptr));
    if (m_outputVarSys)
        return new QRegulationLink(*this, sensor, static_cast<QVarSysObj*>(nullptr));
    if (m_outputMemo)
        return new QRegulationLink(*this, sensor, static_cast<QMemoObj*>(nullptr));
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qregulationlink Unhandled output") << "Unhandled output";
    return nullptr;
}

void QRegulationLink::startFrom(MyObxManager* project, QTempIo* sensor, qint32 outputKind)
{
    // Has to come first: it wipes the fields set below, as well as the output and command that the
    // constructor sets after this returns.
    reset();
    m_inputObjectKind = QBaseLink::LinkObjIo;
    m_input = sensor;
    m_project = project;
    m_outputObjectKind = outputKind;
}

// Puts back the same defaults as the member initialisers in the class, so a change to one must be
// made in the other. The pointers are only cleared, since the link does not own their objects.
void QRegulationLink::reset()
{
    m_input = nullptr;
    m_outputIo = nullptr;
    m_outputVariable = nullptr;
    m_outputVarSys = nullptr;
    m_outputMemo = nullptr;
    m_project = nullptr;
    m_conditions.clear();
    m_action = QBaseLinkDefs::CMDNOACTION;
    m_maxRegulationTemp = 0.5f;
    m_minRegulationTemp = 1.0f;
    m_inputObjectKind = QBaseLink::LinkObjNone;
    m_outputObjectKind = QBaseLink::LinkObjNone;
    m_regulationOffset = 0.0f;
    m_regulationPeriod = 300;
    m_invertOutput = false;
}

// The one list of accepted commands: isValid() and setAction(int) both rely on it. A new
// regulation command must be added here and in getActionText(), or it is reported as invalid or
// shown without a name.
bool QRegulationLink::isRegulationCommand(int command)
{
    switch (command) {
    case QBaseLinkDefs::CMDDIRECTE:
    case QBaseLinkDefs::CMDINVERSE:
    case QBaseLinkDefs::CMDPROPODIRECT:
    case QBaseLinkDefs::CMDPROPOINVERSE:
    case QBaseLinkDefs::CMDREGULFAN:
    case QBaseLinkDefs::CMDDIRECTMIX:
    case QBaseLinkDefs::CMDPROPOMIX:
        return true;
    default:
        return false;
    }
}

bool QRegulationLink::setAction(int action)
{
    // Stored before the test, so that a refused command is still there when the project is written
    // again.
    m_action = QBaseLinkDefs::EnumCommand(action);
    if (isRegulationCommand(action))
        return true;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qregulationlink Invalid action").nospace()
        << "Invalid action " << action
        << " in a regulation link: kept, the link is invalid until a regulation command is chosen";
    return false;
}

MyCondition* QRegulationLink::getCondition(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return nullptr;
    // Points into the list itself, so the caller can edit the condition in place. The pointer must
    // not be kept across a change to the list, such as addToCondition() or clearConditions().
    return &m_conditions[index];
}

void QRegulationLink::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!oldIo || !newIo)
        return;
    // The output kind and the zv2 output type depend on what the link points at, so only an I/O of
    // the same type may take the place of another.
    if (oldIo->getQBaseIoType() != newIo->getQBaseIoType()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qregulationlink line 173").noquote()
            << MyCondition::ioTypeMismatchText(oldIo, newIo);
        return;
    }
    // Sensor and output are tested separately, so an I/O that serves as both is replaced in both
    // places.
    if (oldIo == m_input) {
        // The sensor pointer is typed: a new I/O that is not a QTempIo leaves the present sensor
        // in place.
        if (auto* sensor = dynamic_cast<QTempIo*>(newIo))
            m_input = sensor;
    }
    if (oldIo == m_outputIo)
        m_outputIo = newIo;
}

bool QRegulationLink::conditionsAreMet() const
{
    return MyCondition::areAllMet(m_conditions);
}

QString QRegulationLink::getConditionsDescription(bool withStatus) const
{
    return MyCondition::conditionsHtmlLines(m_conditions, withStatus, false);
}

void QRegulationLink::replaceIoInConditions(QBaseIo* oldIo, QBaseIo* newIo)
{
    MyCondition::replaceIoInList(m_conditions, oldIo, newIo);
}

QString QRegulationLink::getActionText(const QBaseLinkDefs::EnumCommand& command) const
{
    switch (command) {
    case QBaseLinkDefs::CMDDIRECTE:
        return tr("Direct regulation");
    case QBaseLinkDefs::CMDINVERSE:
        return tr("Inverted regulation");
    case QBaseLinkDefs::CMDPROPODIRECT:
        return tr("Proportional direct regulation");
    case QBaseLinkDefs::CMDPROPOINVERSE:
        return tr("Proportional inverted regulation");
    case QBaseLinkDefs::CMDREGULFAN:
        return tr("Fan regulation");
    case QBaseLinkDefs::CMDDIRECTMIX:
        return tr("Mixed regulation");
    case QBaseLinkDefs::CMDPROPOMIX:
        return tr("Mixed proportional regulation");
    default:
        return tr("Invalid regulation type");
    }
}

// Gives, for an output named Boiler with two conditions, "Boiler [Proportional direct regulation]
// [2 conditions]". A known kind with a null pointer gives "Error in link", and an unknown kind
// gives the translated text of the default case.
QString QRegulationLink::getDescription(bool hex, bool local) const
{
    QString text;
    switch (m_outputObjectKind) {
    case QBaseLink::LinkObjIo:
        if (!m_outputIo)
            return QStringLiteral("Error in link");
        text = m_outputIo->getNameWithAddress(false, hex, local);
        break;
    case QBaseLink::LinkObjMemo:
        if (!m_outputMemo)
            return QStringLiteral("Error in link");
        text = m_outputMemo->getName();
        break;
    case QBaseLink::LinkObjVariable:
        if (!m_outputVariable)
            return QStringLiteral("Error in link");
        text = m_outputVariable->getName(false);
        break;
    case QBaseLink::LinkObjVarSys:
        if (!m_outputVarSys)
            return QStringLiteral("Error in link");
        text = m_outputVarSys->getName(false);
        break;
    default:
        return tr("Invalid regulation data");
    }
    text += QStringLiteral(" [") + getActionText(m_action) + QLatin1Char(']');
    // With no condition the second bracket is left out rather than showing a zero count.
    if (!m_conditions.isEmpty())
        //: %n will be replaced by a number
        text += QStringLiteral(" [") + tr("%n conditions", "", m_conditions.size()) + QLatin1Char(']');
    return text;
}

QString QRegulationLink::getNodeIcon(bool withStatus) const
{
    switch (m_outputObjectKind) {
    case QBaseLink::LinkObjIo:
        if (m_outputIo)
            return m_outputIo->getNodeIcon(withStatus);
        break;
    case QBaseLink::LinkObjMemo:
        if (m_outputMemo)
            return m_outputMemo->getNodeIcon(withStatus);
        break;
    case QBaseLink::LinkObjVariable:
        if (m_outputVariable)
            return m_outputVariable->getNodeIcon(withStatus);
        break;
    case QBaseLink::LinkObjVarSys:
        if (m_outputVarSys)
            return m_outputVarSys->getNodeIcon(withStatus);
        break;
    default:
        break;
    }
    // Reached for an unknown kind and for a known kind whose output is null.
    return QStringLiteral(":/Icons/DefaultIco");
}

int QRegulationLink::zv2_getInputType() const
{
    return QBaseLink::Zv2EndIo;
}

int QRegulationLink::zv2_getOutputType() const
{
    switch (m_outputObjectKind) {
    case QBaseLink::LinkObjIo:
        // A text output is an I/O for this link but has its own end type in the master's table. A
        // null output counts as a plain I/O.
        return m_outputIo && m_outputIo->getQBaseIoType() == QBaseIoDefs::TypeStringOutputIo ? QBaseLink::Zv2EndText
                                                                                               : QBaseLink::Zv2EndIo;
    case QBaseLink::LinkObjMemo:
        return QBaseLink::Zv2EndMemo;
    case QBaseLink::LinkObjVariable:
        return QBaseLink::Zv2EndVariable;
    case QBaseLink::LinkObjVarSys:
        return QBaseLink::Zv2EndVarSys;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qregulationlink Error: Type of output not")
            << "Error: Type of output not handled";
        // No valid end type: a caller has to test for it before writing the table.
        return -1;
    }
}

// The offset goes with zv2_getInputType(), which always names an I/O. Without a sensor it is 0.
int QRegulationLink::zv2GetInputNumOffset() const
{
    return m_input ? m_input->zv2_getOffset() : 0;
}

int QRegulationLink::zv2GetOutputNumOffset() const
{
    switch (m_outputObjectKind) {
    case QBaseLink::LinkObjIo:
        return m_outputIo ? m_outputIo->zv2_getOffset() : 0;
    case QBaseLink::LinkObjMemo:
        return m_outputMemo ? m_outputMemo->zv2_getOffset() : 0;
    case QBaseLink::LinkObjVariable:
        // The qualified call runs the QBaseIo version even if QVarObj overrides zv2_getOffset(); a
        // plain call could give another number.
        return m_outputVariable ? m_outputVariable->QBaseIo::zv2_getOffset() : 0;
    case QBaseLink::LinkObjVarSys:
        return m_outputVarSys ? m_outputVarSys->zv2_getOffset() : 0;
    default:
        return 0;
    }
}

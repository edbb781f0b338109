#include "core/links/qbaselink.h"

#include "core/foundation/mymetatype.h"
#include "core/io/qinputio.h"

#include <QDebug>
#include <QMetaEnum>

namespace {
// Master-table object types that the where-used test looks at.
constexpr int Zv2TypeIo = 2;
constexpr int Zv2TypeText = 23;
// Highest remote-control key offset of an infrared receiver's link.
constexpr quint8 MaxTouche = 32;
} // namespace

QBaseLink::QBaseLink(MyObxManager* project, quint32 uniqueSerial)
    : MyZvIoObject(0, QBaseIoDefs::TypeLinkObj, uniqueSerial)
    , m_project(project)
{
    registerMetaType();
}

QBaseLink::QBaseLink(const QBaseLink& other)
    : MyZvIoObject(other)
    , m_project(other.m_project)
    , m_inputObjectType(other.m_inputObjectType)
    , m_outputObjectType(other.m_outputObjectType)
    , m_typeLink(other.m_typeLink)
    , m_touche(other.m_touche)
    , m_command(other.m_command)
    , m_conditions(other.m_conditions)
{
    // Through the base rule, so an on-change copy never takes a type of
    // action outside the on-change ones.
    QBaseLink::setTypeAction(other.m_typeAction);
    m_valid = other.m_valid;
    registerMetaType();
}

QBaseLink::~QBaseLink() = default;

int QBaseLink::zv2_getOutputType() const
{
    return 0;
}

int QBaseLink::zv2_getInputType() const
{
    return 0;
}

void QBaseLink::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    Q_UNUSED(oldIo)
    Q_UNUSED(newIo)
}

QBaseIo* QBaseLink::getInput() const
{
    return nullptr;
}

QBaseIo* QBaseLink::getOutputIo() const
{
    return nullptr;
}

QMemoObj* QBaseLink::getOutputMemo() const
{
    return nullptr;
}

QVarObj* QBaseLink::getOutputVariable() const
{
    return nullptr;
}

QAmbScene* QBaseLink::getOutputAmbScene() const
{
    return nullptr;
}

QZoneObj* QBaseLink::getOutputZone() const
{
    return nullptr;
}

QVarSysObj* QBaseLink::getOutputVarSys() const
{
    return nullptr;
}

MyCloudNotificationObj* QBaseLink::getCloudNotifOutput() const
{
    return nullptr;
}

bool QBaseLink::setTypeAction(QBaseLink::EnumTypeAction type)
{
    if (m_typeLink == TL_ON_CHANGE && type != TA_OUTPUT_SET && type != TA_OUTPUT_RESET && type != TA_OUTPUT_CHANGE) {
        qWarning() << "unexpected type action for on-change events" << int(m_typeAction);
        return false;
    }
    m_typeAction = type;
    return true;
}

bool QBaseLink::setTypeAction(QBaseLink::EnumTypeAction type, QBaseLinkDefs::EnumCommand command)
{
    setAction(command);
    // Maintain and function commands keep the type of action setAction() gave them.
    if (isComplexAction(command) != CommandSimple)
        return true;
    return setTypeAction(type);
}

void QBaseLink::setAction(QBaseLinkDefs::EnumCommand command)
{
    switch (command) {
    case QBaseLinkDefs::CMDMAINT:
    case QBaseLinkDefs::CMDDMXMAINT:
        m_typeAction = TA_MAINTAIN;
        break;
    case QBaseLinkDefs::CMDFCTDIM:
    case QBaseLinkDefs::CMDFCTDIMWITHVAL:
    case QBaseLinkDefs::CMDDMXFCTDIM:
        m_typeAction = TA_DIM_FUNCTION;
        break;
    case QBaseLinkDefs::CMDDIRECTE:
    case QBaseLinkDefs::CMDINVERSE:
    case QBaseLinkDefs::CMDPROPODIRECT:
    case QBaseLinkDefs::CMDPROPOINVERSE:
    case QBaseLinkDefs::CMDREGULFAN:
    case QBaseLinkDefs::CMDCOOLHEAT:
    case QBaseLinkDefs::CMDDIRECTMIX:
    case QBaseLinkDefs::CMDPROPOMIX:
        m_typeAction = TA_DIRECT;
        break;
    case QBaseLinkDefs::CMDNEPOMAINTUP:
    case QBaseLinkDefs::CMDNEPOMAINTDOWN:
        m_typeAction = TA_SHUTTER_HOLD;
        break;
    case QBaseLinkDefs::CMDNEPOFCT:
        m_typeAction = TA_SHUTTER_FUNCTION;
        break;
    case QBaseLinkDefs::CMDSNDFCTVOLUP:
        m_typeAction = TA_VOLUME_UP;
        break;
    case QBaseLinkDefs::CMDSNDFCTVOLDOWN:
        m_typeAction = TA_VOLUME_DOWN;
        break;
    case QBaseLinkDefs::CMDSNDFUNCVOL:
        m_typeAction = TA_VOLUME_FUNCTION;
        break;
    case QBaseLinkDefs::CMDIRDIM:
        m_typeAction = TA_IR_MAINTAIN;
        break;
    case QBaseLinkDefs::CMDUSSHUTUP:
        m_typeAction = TA_US_SHUTTER_UP;
        break;
    case QBaseLinkDefs::CMDUSSHUTDOWN:
        m_typeAction = TA_US_SHUTTER_DOWN;
        break;
    case QBaseLinkDefs::CMDFCTUSSHUT:
        m_typeAction = TA_US_SHUTTER_FUNCTION;
        break;
    case QBaseLinkDefs::CMDFCTDIMUP:
    case QBaseLinkDefs::CMDDMXFCTDIMUP:
        m_typeAction = TA_FUNCTION_UP;
        break;
    case QBaseLinkDefs::CMDFCTDIMDOWN:
    case QBaseLinkDefs::CMDDMXFCTDIMDOWN:
        m_typeAction = TA_FUNCTION_DOWN;
        break;
    // Commands of the master's own that a link never carries.
    case QBaseLinkDefs::CMDLPGETSTATUS:
    case QBaseLinkDefs::CMDLPSIMULPUSH:
        m_command = QBaseLinkDefs::CMDNOACTION;
        return;
    case QBaseLinkDefs::CMDSNDTOGGLEMUTE:
    case QBaseLinkDefs::CMDSNDSEEK:
    case QBaseLinkDefs::CMDSNDFCTVOLSTOP:
        qDebug().nospace() << "[ERROR] action not handled " << int(command);
        m_command = QBaseLinkDefs::CMDNOACTION;
        return;
    default:
        // Gaps in the numbering and codes past the last command.
        if (!QMetaEnum::fromType<QBaseLinkDefs::EnumCommand>().valueToKey(int(command))) {
            qDebug().nospace() << "[ERROR] action not handled " << int(command);
            m_command = QBaseLinkDefs::CMDNOACTION;
            return;
        }
        break;
    }
    m_command = command;
}

int QBaseLink::isComplexAction(QBaseLinkDefs::EnumCommand command)
{
    switch (command) {
    case QBaseLinkDefs::CMDMAINT:
    case QBaseLinkDefs::CMDNEPOMAINTUP:
    case QBaseLinkDefs::CMDNEPOMAINTDOWN:
    case QBaseLinkDefs::CMDDMXMAINT:
        return CommandMaintain;
    case QBaseLinkDefs::CMDFCTDIM:
    case QBaseLinkDefs::CMDNEPOFCT:
    case QBaseLinkDefs::CMDFCTDIMWITHVAL:
    case QBaseLinkDefs::CMDSNDFCTVOLUP:
    case QBaseLinkDefs::CMDSNDFCTVOLDOWN:
    case QBaseLinkDefs::CMDSNDFUNCVOL:
    case QBaseLinkDefs::CMDIRDIM:
    case QBaseLinkDefs::CMDUSSHUTUP:
    case QBaseLinkDefs::CMDUSSHUTDOWN:
    case QBaseLinkDefs::CMDFCTUSSHUT:
    case QBaseLinkDefs::CMDFCTDIMUP:
    case QBaseLinkDefs::CMDFCTDIMDOWN:
    case QBaseLinkDefs::CMDDMXFCTDIM:
    case QBaseLinkDefs::CMDDMXFCTDIMUP:
    case QBaseLinkDefs::CMDDMXFCTDIMDOWN:
        return CommandFunction;
    default:
        return CommandSimple;
    }
}

bool QBaseLink::validateTypeAction(quint8 raw, QBaseLink::EnumTypeAction& out)
{
    out = EnumTypeAction(raw);
    return (raw >= 1 && raw <= 32) || raw == 39;
}

void QBaseLink::setTouche(quint8 touche)
{
    if (touche > MaxTouche) {
        qDebug().nospace() << "Error Invalid key offset: " << int(touche) << " for ir link";
        m_touche = 0;
        return;
    }
    m_touche = touche;
}

void QBaseLink::checkInputPushConfiguration()
{
    if (zv2_getInputType() != Zv2TypeIo)
        return;
    switch (m_command) {
    case QBaseLinkDefs::CMDFCTDIM:
    case QBaseLinkDefs::CMDNEPOMAINTUP:
    case QBaseLinkDefs::CMDNEPOMAINTDOWN:
    case QBaseLinkDefs::CMDNEPOFCT:
    case QBaseLinkDefs::CMDIRDIM:
    case QBaseLinkDefs::CMDUSSHUTUP:
    case QBaseLinkDefs::CMDUSSHUTDOWN:
    case QBaseLinkDefs::CMDFCTUSSHUT:
    case QBaseLinkDefs::CMDFCTDIMUP:
    case QBaseLinkDefs::CMDFCTDIMDOWN:
    case QBaseLinkDefs::CMDDMXFCTDIM:
    case QBaseLinkDefs::CMDDMXFCTDIMUP:
    case QBaseLinkDefs::CMDDMXFCTDIMDOWN:
        break;
    default:
        return;
    }
    QBaseIo* input = getInput();
    if (!input) {
        qDebug() << "[ERROR] Input not found";
        return;
    }
    if (input->getQBaseIoType() != QBaseIoDefs::TypeInputIo)
        return;
    if (auto* push = dynamic_cast<QInputIo*>(input))
        push->setLongPush(true);
}

int QBaseLink::addToCondition(const MyCondition& condition)
{
    m_conditions.append(condition);
    return m_conditions.size();
}

MyCondition* QBaseLink::getCondition(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return nullptr;
    return &m_conditions[index];
}

bool QBaseLink::ifItemUsed(const QBaseIo* io) const
{
    if (zv2_getInputType() == Zv2TypeIo && getInput() == io)
        return true;
    if (zv2_getOutputType() == Zv2TypeIo && getOutputIo() == io)
        return true;
    if (zv2_getOutputType() == Zv2TypeText && getOutputIo() == io)
        return true;
    for (const MyCondition& condition : m_conditions) {
        if (condition.getConditionInputType() == MyCondition::InputIo && condition.getQBaseIo() == io)
            return true;
    }
    return false;
}

void QBaseLink::registerMetaType()
{
    MyMetaType::registerType<QBaseLink, MyMetaType::ObjectForms>("QBaseLink");
}

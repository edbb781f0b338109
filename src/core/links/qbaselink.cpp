#include "core/links/qbaselink.h"

namespace {
// Master-table object types that the where-used test looks at.
constexpr int Zv2TypeIo = 2;
constexpr int Zv2TypeText = 23;
} // namespace

QBaseLink::QBaseLink(MyObxManager* project, quint32 uniqueSerial)
    : MyZvIoObject(0, QBaseIoDefs::TypeLinkObj, uniqueSerial)
    , m_project(project)
{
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

QAmbScene* QBaseLink::getOutputAmbScene() const
{
    return nullptr;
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
    static const bool registered = [] {
        qRegisterMetaType<QBaseLink*>("QBaseLink *");
        qRegisterMetaType<QSharedPointer<QBaseLink>>("QSharedPointer<QBaseLink>");
        qRegisterMetaType<const QBaseLink*>("const QBaseLink *");
        qRegisterMetaType<QList<QBaseLink*>>("QList<QBaseLink *>");
        qRegisterMetaType<QList<QSharedPointer<QBaseLink>>>("QList<QSharedPointer<QBaseLink>>");
        return true;
    }();
    Q_UNUSED(registered)
}

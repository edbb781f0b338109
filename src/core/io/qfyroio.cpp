#include "core/io/qfyroio.h"

#include "core/foundation/mybytewriter.h"

#include <QDebug>

QFyroIo::QFyroIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeFyroIo, number)
{
}

QFyroIo::~QFyroIo() = default;

int QFyroIo::getItemIdByOffset(const int& offset) const
{
    return offset >= 0 && offset < m_irCodeIds.size() ? m_irCodeIds.at(offset) : -1;
}

void QFyroIo::addIrcodeIo(const int& id)
{
    if (!m_irCodeIds.contains(id))
        m_irCodeIds.append(id);
}

MyCondition::ConditionResult QFyroIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                      const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QFyroIo::resetStatus()
{
    setInitialStatus(false);
}

// The code list is not part of the record: the project file keeps the codes
// in its infrared tables.
void QFyroIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QFyroIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QFyroIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "QFyroIo", {ParamVersion});
}

void QFyroIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "QFyroIo", {ParamVersion});
}

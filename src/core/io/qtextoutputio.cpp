#include "core/io/qtextoutputio.h"

QTextOutputIo::QTextOutputIo(QBaseModule* module, const int& number, const QString& name)
    : MyBaseTextIo(module, QBaseIoDefs::TypeStringOutputIo, number, name)
{
}

QTextOutputIo::~QTextOutputIo() = default;

MyCondition::ConditionResult QTextOutputIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                             const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QTextOutputIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    MyBaseTextIo::serializeParam(out);
}

void QTextOutputIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "QTextOutputIo", ParamVersion);
}

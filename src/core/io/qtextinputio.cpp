#include "core/io/qtextinputio.h"

QTextInputIo::QTextInputIo(QBaseModule* module, const int& number, const QString& name)
    : MyBaseTextIo(module, QBaseIoDefs::TypeStringInputIo, number, name)
{
}

QTextInputIo::~QTextInputIo() = default;

MyCondition::ConditionResult QTextInputIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                            const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QTextInputIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    MyBaseTextIo::serializeParam(out);
}

void QTextInputIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "QTextInputIo", ParamVersion);
}

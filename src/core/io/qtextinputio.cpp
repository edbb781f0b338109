#include "core/io/qtextinputio.h"

#include "core/foundation/mystreamtools.h"

#include <QDebug>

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
    in.startTransaction();
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "QTextInputIo : Unable to deSerializeParam version";
        in.abortTransaction();
        return;
    }
    if (quint32(version) <= 1) {
        qWarning() << "QTextInputIo::deSerializeParam : unhandled old version. Rollback.";
        in.rollbackTransaction();
        in.resetStatus();
        MyBaseTextIo::deSerializeParam(in);
        return;
    }
    in.commitTransaction();
    if (version != ParamVersion) {
        qWarning() << "Version" << version << "of QTextInputIo" << getIoName(false) << "parameters not handled !!";
        MyStreamTools::refuseVersion(in);
        return;
    }
    MyBaseTextIo::deSerializeParam(in);
}

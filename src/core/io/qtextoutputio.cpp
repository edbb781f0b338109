#include "core/io/qtextoutputio.h"

#include "core/foundation/mystreamtools.h"

#include <QDebug>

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
    in.startTransaction();
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "QTextOutputIo : Unable to deSerializeParam version";
        in.abortTransaction();
        return;
    }
    if (quint32(version) <= 1) {
        qWarning() << "QTextOutputIo::deSerializeParam : unhandled old version. Rollback.";
        in.rollbackTransaction();
        in.resetStatus();
        MyBaseTextIo::deSerializeParam(in);
        return;
    }
    in.commitTransaction();
    if (version != ParamVersion) {
        qWarning() << "Version" << version << "of QTextOutputIo" << getIoName(false) << "parameters not handled !!";
        MyStreamTools::refuseVersion(in);
        return;
    }
    MyBaseTextIo::deSerializeParam(in);
}

#include "core/io/qoutputc8io.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

QOutputC8Io::QOutputC8Io(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeOutputC8Io, number)
{
    m_onChangeEnabled = true;
    m_ledAutoFollow = true;
    setEnableForMemo(true);
    setEnableForSimulation(false);
    setHiddenScreen(true);
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff}, ioType);
}

QOutputC8Io::~QOutputC8Io() = default;

bool QOutputC8Io::getIconStatus() const
{
    return m_status;
}

QString QOutputC8Io::getLabelStatus() const
{
    // The colour of the icon shows the state.
    return QString();
}

MyCondition::ConditionResult QOutputC8Io::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                          const QVariant& value) const
{
    Q_UNUSED(value)
    switch (action) {
    case MyCondition::CondActOn:
        return m_status ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActOff:
        return m_status ? MyCondition::CondNotMet : MyCondition::CondMet;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qoutputc8io Action")
            << "Action" << int(action) << "not handled for QOutputC8Io";
        return MyCondition::CondNotApplicable;
    }
}

bool QOutputC8Io::setTorIoStatus(bool value)
{
    if (value == m_status && isInitialStatusReceived())
        return false;
    m_status = value;
    setInitialStatus(true);
    return true;
}

void QOutputC8Io::resetStatus()
{
    setInitialStatus(false);
    m_status = false;
}

void QOutputC8Io::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void QOutputC8Io::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QOutputC8Io", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}

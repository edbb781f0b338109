#include "core/io/qpoluio.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

QPoluIo::QPoluIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypePoluIo, number)
    , m_ledParam(std::make_unique<QParamLedColor>())
{
    m_onChangeEnabled = true;
    m_isFollowable = true;
    m_ledAutoFollow = true;
    setEnableForSimulation(false);
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff}, ioType);
}

QPoluIo::~QPoluIo() = default;

bool QPoluIo::setTorIoStatus(bool on)
{
    if (on == m_iconStatus && isInitialStatusReceived())
        return false;
    m_iconStatus = on;
    setInitialStatus(true);
    return true;
}

bool QPoluIo::getIconStatus() const
{
    return m_iconStatus;
}

QString QPoluIo::getLabelStatus() const
{
    // The icon alone shows the LED's state.
    return QString();
}

MyCondition::ConditionResult QPoluIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                      const QVariant& value) const
{
    Q_UNUSED(value)
    switch (action) {
    case MyCondition::CondActOn:
        return m_iconStatus ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActOff:
        return m_iconStatus ? MyCondition::CondNotMet : MyCondition::CondMet;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qpoluio Action") << "Action" << int(action) << "not handled for QPoluIo";
        return MyCondition::CondNotApplicable;
    }
}

void QPoluIo::resetStatus()
{
    setInitialStatus(false);
    m_iconStatus = false;
}

void QPoluIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void QPoluIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QPoluIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}

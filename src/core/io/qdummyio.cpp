/*
 * Fills a slot that has nothing to show or judge: the constructor switches it off for screens,
 * memos, restore, simulation, conditions and ambiance, and a condition on it is not applicable.
 * Its record is still written, a version and then the base part.
 */
#include "core/io/qdummyio.h"

#include <QDebug>

QDummyIo::QDummyIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeDummyIo, number)
{
    setEnableForScreen(false);
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForCondition(false);
    setEnableForAmbiance(false);
}

QDummyIo::~QDummyIo() = default;

MyCondition::ConditionResult QDummyIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QDummyIo::resetStatus()
{
    setInitialStatus(false);
}

void QDummyIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void QDummyIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    // A version that is not accepted ends the read before the base part.
    if (!readParamVersion(in, "QDummyIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}

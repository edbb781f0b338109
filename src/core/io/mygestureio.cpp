#include "core/io/mygestureio.h"

#include "core/foundation/mybytewriter.h"

#include <QDebug>

MyGestureIo::MyGestureIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeGestureIo, number)
{
    setEnableForScreen(false);
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForCondition(false);
    setEnableForAmbiance(false);
}

MyGestureIo::~MyGestureIo() = default;

bool MyGestureIo::updateGesture(const MyZvEnum::GestureType& gesture)
{
    const bool report = !isInitialStatusReceived() || gesture != m_lastGesture;
    m_lastGesture = gesture;
    setInitialStatus(true);
    return report;
}

QMap<QString, MyZvEnum::GestureType> MyGestureIo::getGestureMap()
{
    return {
        {tr("No gesture"), MyZvEnum::GestureNone},
        {tr("Up"), MyZvEnum::GestureUp},
        {tr("Down"), MyZvEnum::GestureDown},
    };
}

QList<QPair<QString, MyZvEnum::GestureType>> MyGestureIo::getGestureHandledList()
{
    const QMap<QString, MyZvEnum::GestureType> names = getGestureMap();
    QList<QPair<QString, MyZvEnum::GestureType>> list;
    for (const MyZvEnum::GestureType gesture : {MyZvEnum::GestureUp, MyZvEnum::GestureDown})
        list.append(qMakePair(names.key(gesture), gesture));
    return list;
}

QString MyGestureIo::getLabelStatus() const
{
    return QString();
}

MyCondition::ConditionResult MyGestureIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                          const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void MyGestureIo::resetStatus()
{
    m_lastGesture = MyZvEnum::GestureNone;
    setInitialStatus(false);
}

void MyGestureIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyGestureIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyGestureIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyGestureIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}

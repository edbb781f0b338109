#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

#include <QList>
#include <QMap>
#include <QPair>

// Gesture sensor of the newer touch screen. It keeps only the last gesture
// received; links may start on a gesture, but no condition reads it.
class MyGestureIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyGestureIo)

public:
    MyGestureIo(QBaseModule* module, int number);
    ~MyGestureIo() override;

    // True when the gesture differs from the last one, or is the first since
    // creation or the last reset.
    bool updateGesture(const MyZvEnum::GestureType& gesture);
    MyZvEnum::GestureType getLastGesture() const { return m_lastGesture; }

    static QMap<QString, MyZvEnum::GestureType> getGestureMap();
    // The gestures a link can react to, up first.
    static QList<QPair<QString, MyZvEnum::GestureType>> getGestureHandledList();

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    static constexpr qint32 ParamVersion = 1;

private:
    MyZvEnum::GestureType m_lastGesture = MyZvEnum::GestureNone;
};

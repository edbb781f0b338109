#pragma once

#include "core/params/qbaseparam.h"

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// The option of the door-station modules: whether the caller may end the call
// from the door station.
class MyParamDoorStation : public QBaseParam
{
public:
    MyParamDoorStation();
    MyParamDoorStation(const MyParamDoorStation& other) = default;

    const bool& getAllowCallerStopCall() const { return m_allowCallerStopCall; }
    void setAllowCallerStopCall(const bool& allow) { m_allowCallerStopCall = allow; }

    bool operator==(const MyParamDoorStation& other) const;
    bool operator!=(const MyParamDoorStation& other) const { return !(*this == other); }
    bool operator==(const MyParamDoorStation* other) const;
    bool operator!=(const MyParamDoorStation* other) const { return !(*this == other); }
    MyParamDoorStation& operator=(const MyParamDoorStation& other);
    MyParamDoorStation& operator=(const MyParamDoorStation* other);

    static void registerMetaType();

private:
    bool m_allowCallerStopCall = false;
};

QDataStream& operator<<(QDataStream& out, const MyParamDoorStation& param);
QDataStream& operator>>(QDataStream& in, MyParamDoorStation& param);
// Lists are written as the framework writes them (a 32-bit count, then each
// record); the reader checks the count against what is left first.
QDataStream& operator<<(QDataStream& out, const QList<MyParamDoorStation>& list);
QDataStream& operator>>(QDataStream& in, QList<MyParamDoorStation>& list);

// Shows the option only: the record carries no credential, and door-station
// accounts kept elsewhere must never reach a log through it.
QDebug operator<<(QDebug debug, const MyParamDoorStation& param);

Q_DECLARE_METATYPE(MyParamDoorStation)
Q_DECLARE_METATYPE(MyParamDoorStation*)
Q_DECLARE_METATYPE(const MyParamDoorStation*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamDoorStation>)

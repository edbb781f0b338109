#pragma once

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QString>

class QDebug;
class QTempIo;

// One slave of a temperature sensor: another sensor that follows the master,
// with what the master passes on to it. The slave is known by its extended
// address; the pointer is only a cache of the resolved sensor.
class MyTempIoSlave
{
public:
    MyTempIoSlave() = default;

    QTempIo* getSlaveTempIo() const { return m_slaveTempIo; }
    // A sensor also gives the entry its extended address; null keeps the address.
    void setSlaveTempIo(QTempIo* io);
    const quint64& getSlaveTempIoExtAddr() const { return m_slaveTempIoExtAddr; }
    void setSlaveTempIoExtAddr(const quint64& address) { m_slaveTempIoExtAddr = address; }

    bool getPropagateSetpoint() const { return m_propagateSetpoint; }
    void setPropagateSetpoint(bool propagate) { m_propagateSetpoint = propagate; }
    bool getPropagateTempMode() const { return m_propagateTempMode; }
    void setPropagateTempMode(bool propagate) { m_propagateTempMode = propagate; }
    bool getPropagateRegulMode() const { return m_propagateRegulMode; }
    void setPropagateRegulMode(bool propagate) { m_propagateRegulMode = propagate; }

    bool operator==(const MyTempIoSlave& other) const;
    bool operator!=(const MyTempIoSlave& other) const { return !(*this == other); }
    bool operator==(const MyTempIoSlave* other) const;
    bool operator!=(const MyTempIoSlave* other) const { return !(*this == other); }
    MyTempIoSlave(const MyTempIoSlave& other) = default;
    MyTempIoSlave& operator=(const MyTempIoSlave& other) = default;
    MyTempIoSlave& operator=(const MyTempIoSlave* other);

    static QString metatypeName();
    static void registerMetaType();

private:
    QTempIo* m_slaveTempIo = nullptr;
    quint64 m_slaveTempIoExtAddr = 0;
    bool m_propagateSetpoint = false;
    bool m_propagateTempMode = false;
    bool m_propagateRegulMode = false;
};

QDebug operator<<(QDebug debug, const MyTempIoSlave& slave);

// An entry whose address field is 0 but whose sensor is set is written with
// the sensor's extended address.
QDataStream& operator<<(QDataStream& out, const MyTempIoSlave& slave);
QDataStream& operator>>(QDataStream& in, MyTempIoSlave& slave);

// Same form as the framework's list streaming, but the count is checked
// against the bytes left before anything is read or reserved, and a damaged
// list leaves the target as it was.
QDataStream& operator<<(QDataStream& out, const QList<MyTempIoSlave>& slaves);
QDataStream& operator>>(QDataStream& in, QList<MyTempIoSlave>& slaves);

Q_DECLARE_METATYPE(MyTempIoSlave)
Q_DECLARE_METATYPE(MyTempIoSlave*)
Q_DECLARE_METATYPE(const MyTempIoSlave*)

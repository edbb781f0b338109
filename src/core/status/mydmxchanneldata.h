#pragma once

#include <QDataStream>
#include <QFlags>
#include <QList>
#include <QMetaType>
#include <QObject>

// Live state of one channel of a DMX output as the master pushes it.
class MyDmxChannelData
{
    Q_GADGET

public:
    enum DmxState : qint32 {
        DmxStateNone = 0x00,
        // A colour cycle is running on the channel.
        DmxStateColorCycle = 0x04,
    };
    Q_DECLARE_FLAGS(DmxStates, DmxState)
    Q_FLAG(DmxStates)

    MyDmxChannelData();

    quint8 getOffset() const { return m_offset; }
    void setOffset(quint8 offset) { m_offset = offset; }
    quint8 getValue() const { return m_value; }
    void setValue(quint8 value) { m_value = value; }
    DmxStates getStates() const { return m_states; }
    void setStates(DmxStates states) { m_states = states; }

    bool operator==(const MyDmxChannelData& other) const;
    bool operator!=(const MyDmxChannelData& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyDmxChannelData"; }
    static void registerMetaType();

private:
    quint8 m_offset = 0;
    quint8 m_value = 0;
    DmxStates m_states;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyDmxChannelData::DmxStates)

// No version number: offset, value, then the states as a signed 32-bit value.
QDataStream& operator<<(QDataStream& out, const MyDmxChannelData& data);
QDataStream& operator>>(QDataStream& in, MyDmxChannelData& data);

Q_DECLARE_METATYPE(MyDmxChannelData)
Q_DECLARE_METATYPE(MyDmxChannelData*)
Q_DECLARE_METATYPE(const MyDmxChannelData*)

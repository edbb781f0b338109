#pragma once

#include <QByteArray>
#include <QMetaType>

// One announcement a module sends to the multicast group.
//
// The masters' documents give no layout for it; this program reads and writes
// the following, defined here and nowhere else (provisional):
//   0  4  absolute address of the announcing module, most significant byte first
//   4  1  announcement type (1: update status of a network module)
//   5  2  data length n, most significant byte first
//   7  n  data
// A datagram of any other length is no announcement.
class MyMulticastFrame
{
public:
    static constexpr int HeaderSize = 7;
    static constexpr int MaxDataLength = 1024;

    enum FrameType : quint8 {
        TypeUpdateStatus = 1,
    };

    MyMulticastFrame() = default;
    MyMulticastFrame(quint32 absSender, quint8 type, const QByteArray& data);

    quint32 getAbsSender() const { return m_absSender; }
    quint8 getType() const { return m_type; }
    const QByteArray& getData() const { return m_data; }

    bool operator==(const MyMulticastFrame& other) const;
    bool operator!=(const MyMulticastFrame& other) const { return !(*this == other); }

    // Empty when the data is longer than MaxDataLength.
    QByteArray toDatagram() const;
    // False, and the frame unchanged, for a datagram that is not exactly one
    // announcement or whose data is longer than MaxDataLength.
    static bool fromDatagram(const QByteArray& datagram, MyMulticastFrame& frame);

    static void registerMetaType();

private:
    quint32 m_absSender = 0;
    quint8 m_type = 0;
    QByteArray m_data;
};

Q_DECLARE_METATYPE(MyMulticastFrame)

/*
 * Converts an announcement to and from a datagram with a fixed header. toDatagram and fromDatagram
 * share the same offsets and length limit, so a change in one needs the same change in the other.
 */
#include "core/com/mymulticastframe.h"

#include "core/foundation/mymetatype.h"

#include <QtEndian>

MyMulticastFrame::MyMulticastFrame(quint32 absSender, quint8 type, const QByteArray& data)
    : m_absSender(absSender)
    , m_type(type)
    , m_data(data)
{
}

bool MyMulticastFrame::operator==(const MyMulticastFrame& other) const
{
    return m_absSender == other.m_absSender && m_type == other.m_type && m_data == other.m_data;
}

QByteArray MyMulticastFrame::toDatagram() const
{
    if (m_data.size() > MaxDataLength)
        return QByteArray();
    QByteArray datagram(HeaderSize, '\0');
    // The header is written before the data is appended, since append may move the buffer and
    // leave this pointer dangling.
    uchar* head = reinterpret_cast<uchar*>(datagram.data());
    qToBigEndian<quint32>(m_absSender, head);
    head[4] = m_type;
    qToBigEndian<quint16>(quint16(m_data.size()), head + 5);
    datagram.append(m_data);
    return datagram;
}

bool MyMulticastFrame::fromDatagram(const QByteArray& datagram, MyMulticastFrame& frame)
{
    if (datagram.size() < HeaderSize)
        return false;
    const uchar* head = reinterpret_cast<const uchar*>(datagram.constData());
    const int length = qFromBigEndian<quint16>(head + 5);
    // The length must match exactly: a length field of 3 is accepted only in a datagram of 10
    // bytes. The frame is assigned after all checks.
    if (length > MaxDataLength || datagram.size() != HeaderSize + length)
        return false;
    frame = MyMulticastFrame(qFromBigEndian<quint32>(head), head[4], datagram.mid(HeaderSize));
    return true;
}

void MyMulticastFrame::registerMetaType()
{
    MyMetaType::registerType<MyMulticastFrame, MyMetaType::Value>("MyMulticastFrame");
}

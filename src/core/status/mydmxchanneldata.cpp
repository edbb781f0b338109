#include "core/status/mydmxchanneldata.h"

#include "core/foundation/mymetatype.h"

MyDmxChannelData::MyDmxChannelData()
{
    registerMetaType();
}

bool MyDmxChannelData::operator==(const MyDmxChannelData& other) const
{
    return m_offset == other.m_offset && m_value == other.m_value && m_states == other.m_states;
}

void MyDmxChannelData::registerMetaType()
{
    if (!MyMetaType::registerType<MyDmxChannelData, MyMetaType::RecordFormsNoShared>("MyDmxChannelData"))
        return;
    MyMetaType::registerAs<MyDmxChannelData::DmxStates>("MyDmxChannelData::DmxStates");
}

QDataStream& operator<<(QDataStream& out, const MyDmxChannelData& data)
{
    out << data.getOffset() << data.getValue() << qint32(data.getStates());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyDmxChannelData& data)
{
    quint8 offset = 0;
    quint8 value = 0;
    qint32 states = 0;
    in >> offset >> value >> states;
    // A cut record changes nothing.
    if (in.status() != QDataStream::Ok)
        return in;
    data.setOffset(offset);
    data.setValue(value);
    data.setStates(MyDmxChannelData::DmxStates(states));
    return in;
}

#include "core/dmxdali/mydalislavedata.h"

#include "core/foundation/mymetatype.h"

bool MyDaliSlaveData::operator==(const MyDaliSlaveData& other) const
{
    return m_usn == other.m_usn && m_ioName == other.m_ioName && m_mode == other.m_mode && m_param == other.m_param
        && m_used == other.m_used;
}

bool MyDaliSlaveData::operator==(const MyDaliSlaveData* other) const
{
    return other != nullptr && *this == *other;
}

MyDaliSlaveData& MyDaliSlaveData::operator=(const MyDaliSlaveData& other)
{
    if (this == &other)
        return *this;
    m_usn = other.m_usn;
    m_ioName = other.m_ioName;
    m_mode = other.m_mode;
    m_param = other.m_param;
    m_used = other.m_used;
    return *this;
}

MyDaliSlaveData& MyDaliSlaveData::operator=(const MyDaliSlaveData* other)
{
    if (other != nullptr)
        *this = *other;
    return *this;
}

void MyDaliSlaveData::registerMetaType()
{
    // Never streamed: the record lives in memory only.
    MyMetaType::registerType<MyDaliSlaveData, MyMetaType::RecordForms & ~MyMetaType::Streams>("MyDaliSlaveData");
}

/*
 * Compares two master records field by field, so a difference in any of them, even the checked
 * mark, makes the records unequal, and registers the record's meta-types whenever one is
 * default-constructed.
 */
#include "core/transfer/mymultimasterdata.h"

#include "core/foundation/mymetatype.h"

MyMultiMasterData::MyMultiMasterData()
{
    registerMetaType();
}

bool MyMultiMasterData::operator==(const MyMultiMasterData& other) const
{
    return m_serial == other.m_serial && m_currentSessionState == other.m_currentSessionState
        && m_lastSessionStateError == other.m_lastSessionStateError && m_checked == other.m_checked
        && m_name == other.m_name && m_hostname == other.m_hostname && m_info == other.m_info;
}

void MyMultiMasterData::registerMetaType()
{
    MyMetaType::registerType<MyMultiMasterData, MyMetaType::Value | MyMetaType::ValueList>("MyMultiMasterData");
}

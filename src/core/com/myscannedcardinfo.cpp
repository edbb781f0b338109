#include "core/com/myscannedcardinfo.h"

#include "core/foundation/mymetatype.h"

MyScannedCardInfo::MyScannedCardInfo()
{
    registerMetaType();
}

bool MyScannedCardInfo::operator==(const MyScannedCardInfo& other) const
{
    return m_absAddr == other.m_absAddr && m_locAddr == other.m_locAddr && m_version == other.m_version
        && m_loaderMode == other.m_loaderMode && m_away == other.m_away && m_busType == other.m_busType;
}

void MyScannedCardInfo::registerMetaType()
{
    MyMetaType::registerType<MyScannedCardInfo, MyMetaType::Value | MyMetaType::ValueList>("MyScannedCardInfo");
}

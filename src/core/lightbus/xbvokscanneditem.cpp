#include "core/lightbus/xbvokscanneditem.h"

#include "core/io/mybvokio.h"

XbvokScannedItem::XbvokScannedItem(unsigned int address, unsigned char version)
    : m_address(address)
    , m_softVersion(QVersionNumber(int(version)))
{
}

XbvokScannedItem::XbvokScannedItem(const MyBvokIo* io)
{
    if (!io)
        return;
    m_address = io->getAddress();
    m_softVersion = io->getVersion();
    m_group = io->getGroup();
    m_name = io->getIoName();
    m_isAway = io->isAway();
}

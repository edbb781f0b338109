/*
 * Wraps a single driver I/O in the module interface: type, address and version are taken from it
 * at construction, and later queries go through the kept pointer. The count, lookup and index
 * methods agree that the driver is the one I/O, at index 0.
 */
#include "core/modules/virtual/myvirtualxbvokiomodule.h"

#include "core/io/mybvokio.h"
#include "core/modules/mybusmoduletools.h"

// The driver's bus address carries its module type in the top byte.
MyVirtualXbvokioModule::MyVirtualXbvokioModule(MyBvokIo& io)
    : QBaseModule(QBaseModuleDefs::ModuleType(quint8(io.getAddress() >> 24)), io.getAddress(), io.getVersion())
    , m_io(&io)
{
    // Name and parent are read from the driver once; no later call here refreshes them.
    setModuleName(io.getIoName());
    setParentModule(io.getModule());
}

MyVirtualXbvokioModule::~MyVirtualXbvokioModule() = default;

QString MyVirtualXbvokioModule::getNodeIcon() const
{
    return m_io->getNodeIcon(false);
}

bool MyVirtualXbvokioModule::isBaseIpModule() const
{
    return false;
}

MyStatusData MyVirtualXbvokioModule::updateStatus(MyStatusData status)
{
    MyBusModuleTools::acceptPush(*this, status);
    // Whatever acceptPush() does with the status, the caller gets an empty one back.
    return MyStatusData();
}

MyStatusData MyVirtualXbvokioModule::getStatus(const MyZvEnum::StatusType& type) const
{
    Q_UNUSED(type)
    return MyStatusData();
}

int MyVirtualXbvokioModule::getNumberOfIo() const
{
    return 1;
}

int MyVirtualXbvokioModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    return type == m_io->getQBaseIoType() ? 1 : 0;
}

QBaseIo* MyVirtualXbvokioModule::getIo(int index) const
{
    return index == 0 ? m_io : nullptr;
}

QBaseIo* MyVirtualXbvokioModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    return (index == 0 && type == m_io->getQBaseIoType()) ? m_io : nullptr;
}

int MyVirtualXbvokioModule::getIoTypeIndex(const QBaseIo* io) const
{
    // Compares addresses, so a copy of the driver gives -1, as null does.
    return (io && io == m_io) ? 0 : -1;
}

bool MyVirtualXbvokioModule::isUpdatable() const
{
    return true;
}

bool MyVirtualXbvokioModule::isStm32Updatable() const
{
    return true;
}

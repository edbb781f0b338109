/*
 * Answers the module interface for the project pseudo-module. Calls that name an I/O type go to
 * the dynamic I/O map through the shared module tools, while the icon, the status and the lookup
 * by plain index give empty results.
 */
#include "core/modules/virtual/myobxmodule.h"

#include "core/modules/mybusmoduletools.h"

MyObxModule::MyObxModule()
    : MyObxModule(ProjectAddress, QVersionNumber())
{
}

MyObxModule::MyObxModule(const quint32& address, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::OBX_MODULE, address, version)
{
    setBuiltIn(true);
}

MyObxModule::~MyObxModule() = default;

QString MyObxModule::getNodeIcon() const
{
    return QString();
}

bool MyObxModule::isBaseIpModule() const
{
    return false;
}

MyStatusData MyObxModule::updateStatus(MyStatusData status)
{
    // Nothing here takes a status and the pseudo-module is never present;
    // the shared check still logs a push for another address.
    MyBusModuleTools::isPushForModule(*this, status);
    return MyStatusData();
}

MyStatusData MyObxModule::getStatus(const MyZvEnum::StatusType& type) const
{
    Q_UNUSED(type)
    return MyStatusData();
}

int MyObxModule::getNumberOfIo() const
{
    return getDynamicIosConst().size();
}

int MyObxModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    return getDynamicIosCount(type);
}

QBaseIo* MyObxModule::getIo(int index) const
{
    // getNumberOfIo() without a type counts I/O types, so its result is no bound for an index
    // here: three I/Os of a single type count as 1. An I/O is found by type and index instead.
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* MyObxModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    return MyBusModuleTools::dynamicIoAt(*this, type, index);
}

int MyObxModule::getIoTypeIndex(const QBaseIo* io) const
{
    return MyBusModuleTools::dynamicIoIndex(*this, io);
}

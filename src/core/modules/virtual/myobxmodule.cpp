#include "core/modules/virtual/myobxmodule.h"

#include "core/io/qbaseio.h"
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
    // Nothing here takes a status; the shared check still refuses another
    // address without touching the module.
    MyBusModuleTools::acceptPush(*this, status);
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
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* MyObxModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    const auto it = getDynamicIosConst().constFind(type);
    if (it == getDynamicIosConst().constEnd() || index < 0 || index >= it->size())
        return nullptr;
    return it->at(index);
}

int MyObxModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    const auto it = getDynamicIosConst().constFind(io->getQBaseIoType());
    if (it == getDynamicIosConst().constEnd())
        return -1;
    return it->indexOf(const_cast<QBaseIo*>(io));
}

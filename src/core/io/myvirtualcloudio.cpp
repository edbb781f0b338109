#include "core/io/myvirtualcloudio.h"

MyVirtualCloudIo::MyVirtualCloudIo(QBaseModule* module, int number)
    : MyVirtualStatusIo(module, QBaseIoDefs::TypeVirtualCloudIo, number)
{
}

MyVirtualCloudIo::~MyVirtualCloudIo() = default;

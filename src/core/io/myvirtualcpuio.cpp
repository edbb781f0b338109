#include "core/io/myvirtualcpuio.h"

MyVirtualCpuIo::MyVirtualCpuIo(QBaseModule* module, int number)
    : MyVirtualStatusIo(module, QBaseIoDefs::TypeVirtualCpuIo, number)
{
}

MyVirtualCpuIo::~MyVirtualCpuIo() = default;

#include "core/io/myvirtualzvbusgwio.h"

MyVirtualZvBusGwIo::MyVirtualZvBusGwIo(QBaseModule* module, int number)
    : MyVirtualStatusIo(module, QBaseIoDefs::TypeVirtualZvBusGwIo, number)
{
}

MyVirtualZvBusGwIo::~MyVirtualZvBusGwIo() = default;

#include "core/io/myvirtualmemoryio.h"

MyVirtualMemoryIo::MyVirtualMemoryIo(QBaseModule* module, int number)
    : MyVirtualStatusIo(module, QBaseIoDefs::TypeVirtualMemoryIo, number)
{
}

MyVirtualMemoryIo::~MyVirtualMemoryIo() = default;

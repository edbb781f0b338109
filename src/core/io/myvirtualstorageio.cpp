#include "core/io/myvirtualstorageio.h"

MyVirtualStorageIo::MyVirtualStorageIo(QBaseModule* module, int number)
    : MyVirtualStatusIo(module, QBaseIoDefs::TypeVirtualStorageIo, number)
{
}

MyVirtualStorageIo::~MyVirtualStorageIo() = default;

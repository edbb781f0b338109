#pragma once

#include "core/io/myvirtualstatusio.h"
#include "core/status/myemmcstoragestatus.h"

// eMMC storage of a master module, as the module reports it. It holds the last
// record received and is never offered for screens, memos, conditions or scenes.
class MyVirtualStorageIo : public MyVirtualStatusIo<MyEmmcStorageStatus>
{
public:
    MyVirtualStorageIo(QBaseModule* module, int number);
    ~MyVirtualStorageIo() override;
};

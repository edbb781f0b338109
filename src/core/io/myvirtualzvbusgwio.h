#pragma once

#include "core/io/myvirtualstatusio.h"
#include "core/status/myzvbusgwstatus.h"

// Bus gateway of a master module, as the module reports it. It holds the last
// record received and is never offered for screens, memos, conditions or scenes.
class MyVirtualZvBusGwIo : public MyVirtualStatusIo<MyZvBusGwStatus>
{
public:
    MyVirtualZvBusGwIo(QBaseModule* module, int number);
    ~MyVirtualZvBusGwIo() override;
};

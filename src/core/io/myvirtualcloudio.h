#pragma once

#include "core/io/myvirtualstatusio.h"
#include "core/status/mycloudstatus.h"

// Cloud connection of a master or network module, as the module reports it.
// It holds the last record received and is never offered for screens, memos,
// conditions or scenes.
class MyVirtualCloudIo : public MyVirtualStatusIo<MyCloudStatus>
{
public:
    MyVirtualCloudIo(QBaseModule* module, int number);
    ~MyVirtualCloudIo() override;
};

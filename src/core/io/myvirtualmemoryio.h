#pragma once

#include "core/io/myvirtualstatusio.h"
#include "core/status/mymemstatus.h"

// Memory of a master module, as the module reports it. It holds the last
// record received and is never offered for screens, memos, conditions or scenes.
class MyVirtualMemoryIo : public MyVirtualStatusIo<MyMemStatus>
{
public:
    MyVirtualMemoryIo(QBaseModule* module, int number);
    ~MyVirtualMemoryIo() override;
};

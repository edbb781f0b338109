#pragma once

#include "core/io/myvirtualstatusio.h"
#include "core/status/mycpustatus.h"

// Processor of a master module, as the module reports it. It holds the last
// record received and is never offered for screens, memos, conditions or scenes.
class MyVirtualCpuIo : public MyVirtualStatusIo<MyCpuStatus>
{
public:
    MyVirtualCpuIo(QBaseModule* module, int number);
    ~MyVirtualCpuIo() override;
};

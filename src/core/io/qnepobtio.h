#pragma once

#include "core/io/mybasenepoio.h"

// The shutter output of a low-voltage shutter module, which detects the ends
// of travel itself and so needs no run times.
class QNepobtIo : public MyBaseNepoIo
{
public:
    QNepobtIo(QBaseModule* module, int number);
    ~QNepobtIo() override;

    MyZvEnum::NepoOutputStatus getNepobtIoStatus() const { return nepoStatus(); }
    bool setNepobtIoStatus(MyZvEnum::NepoOutputStatus status) { return setNepoStatus(status); }

    bool getIconStatus() const override;
};

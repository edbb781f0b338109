#include "core/io/qnepobtio.h"

QNepobtIo::QNepobtIo(QBaseModule* module, int number)
    : MyBaseNepoIo(module, QBaseIoDefs::TypeNepobtIo, number, "QNepobtIo")
{
}

QNepobtIo::~QNepobtIo() = default;

bool QNepobtIo::getIconStatus() const
{
    // The on icon stands for "open": off while going down, down, or without a state.
    switch (nepoStatus()) {
    case MyZvEnum::NepoStopped:
    case MyZvEnum::NepoGoingUp:
    case MyZvEnum::NepoUp:
        return true;
    default:
        return false;
    }
}

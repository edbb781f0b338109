#include "core/io/qnepoio.h"

QNepoIo::QNepoIo(QBaseModule* module, int number)
    : MyBaseNepoIo(module, QBaseIoDefs::TypeNepoIo, number, "QNepoIo")
{
    m_isFollowable = true;
    setEnableForMemo(false);
}

QNepoIo::~QNepoIo() = default;

bool QNepoIo::getIconStatus() const
{
    // The on icon shows a motor that runs.
    return nepoStatus() == MyZvEnum::NepoGoingUp || nepoStatus() == MyZvEnum::NepoGoingDown;
}

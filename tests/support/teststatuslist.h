#pragma once

#include "core/status/mystatusdata.h"

#include <QMetaType>

// Lets the value lists of status pushes be test data columns; declared once for
// every test file of an executable.
Q_DECLARE_METATYPE(MyStatusData::IoStatusList)

namespace TestStatus {

// A status push as the master sends it.
inline MyStatusData push(QBaseIoDefs::TypeIo type, quint32 address, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData status;
    status.setType(type);
    status.setAdrAbsolue(address);
    status.setIoStatusList(pairs);
    return status;
}

} // namespace TestStatus

#pragma once

#include "core/status/mystatusdata.h"

#include <QMetaType>

// The value lists of status pushes serve as test data columns. The framework
// declares QList<QPair<int, QVariant>> itself; declaring it again breaks the
// build wherever a sanitizer instantiates the framework's form first.
static_assert(QMetaTypeId2<MyStatusData::IoStatusList>::Defined, "status lists need a meta-type");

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

#pragma once

#include "core/status/mystatusdata.h"

#include <QMetaType>

// The value lists of status pushes serve as test data columns. The framework
// declares QList<QPair<int, QVariant>> itself; declaring it again breaks the
// build wherever a sanitizer instantiates the framework's form first.
static_assert(QMetaTypeId2<MyStatusData::IoStatusList>::Defined, "status lists need a meta-type");

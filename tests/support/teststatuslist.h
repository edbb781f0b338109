#pragma once

#include "core/status/mystatusdata.h"

#include <QMetaType>

// Lets the value lists of status pushes be test data columns; declared once for
// every test file of an executable.
Q_DECLARE_METATYPE(MyStatusData::IoStatusList)

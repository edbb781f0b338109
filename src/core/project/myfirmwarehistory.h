#pragma once

#include "core/modules/qbasemoduledefs.h"

#include <QVersionNumber>

// Known firmware defects of the bus modules. Each query tells whether the
// version has the defect and always writes the first version without it
// (0 for a type that never had it, 255 where no version fixes it).
class MyFirmwareHistory
{
public:
    static bool moduleHasErraticRxBuffer(const QBaseModuleDefs::ModuleType& type, const QVersionNumber& version,
                                         QVersionNumber& firstFixed);
    static bool moduleHasCorruptibleSerial(const QBaseModuleDefs::ModuleType& type, const QVersionNumber& version,
                                           QVersionNumber& firstFixed);
};

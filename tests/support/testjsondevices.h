#pragma once

#include "core/scripting/myjsonmodbusdev.h"
#include "core/scripting/myjsonmodbustranslator.h"

#include <QString>
#include <QStringList>

namespace TestJsonDevices {

// "key:count" for every I/O kind a definition record holds, in kind order
// ("status:1 relay:2"); empty for a record without I/Os.
inline QString ioCounts(const MyJsonModbusDev& dev)
{
    QStringList texts;
    for (quint32 kind = MyJsonModbusDev::IoTemp; kind <= MyJsonModbusDev::IoAnalogIn; ++kind) {
        const auto type = MyJsonModbusDev::IoType(kind);
        if (const int count = dev.getIoCount(type))
            texts << QStringLiteral("%1:%2").arg(MyJsonModbusTranslator::convertIoTypeToString(type)).arg(count);
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace TestJsonDevices

#pragma once

#include "core/io/qdmxio.h"
#include "core/status/mystatusdata.h"

#include <QList>

class QBaseModule;

// What the two DMX interface classes share about their DMX outputs' status.
class MyDmxModuleTools
{
public:
    MyDmxModuleTools() = delete;

    // The output's channels with their offsets, as a status read-out carries them.
    static QList<MyDmxChannelData> channelStates(const QDmxIo& io);

    // The position of a DMX output in the list; -1 for null, another type or
    // an output the list does not hold.
    static int outputIndex(const QList<QDmxIo*>& outputs, const QBaseIo* io);

    // Applies a push of channel lists to the outputs, each pair keyed by the
    // output's position. A push for another address is logged and refused
    // whole; otherwise the answer holds the push's type, the module's address
    // and the pairs that changed an output, or is empty when none did.
    static MyStatusData updateStatus(QBaseModule& module, const MyStatusData& status, const QList<QDmxIo*>& outputs);
};

#pragma once

#include "core/io/qdmxio.h"
#include "core/status/mystatusdata.h"

#include <QList>

class QBaseModule;
class QTextCodec;
struct TIn;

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

    // I/O numbers are the outputs' bus addresses, so no two outputs of a
    // module may share one; a number is never handed out again while an
    // output holds it.
    static bool holdsIoNumber(const QList<QDmxIo*>& outputs, int number);
    // The lowest I/O number no output of the list holds; -1 when all 256 are held.
    static int lowestFreeIoNumber(const QList<QDmxIo*>& outputs);
    // A new output for the project-file reader: it takes the record's I/O
    // number when no output holds it (so numbers freed by removals survive a
    // save), otherwise the lowest free one, and then the record's data when the
    // numbers agree. Null when no number is free.
    static QDmxIo* outputFromRecord(QBaseModule* module, const QList<QDmxIo*>& outputs, TIn* record,
                                    const QTextCodec* codec);

    // Applies a push of channel lists to the outputs, each pair keyed by the
    // output's position. A push for another address is logged and refused
    // whole; otherwise the answer holds the push's type, the module's address
    // and the pairs that changed an output, or is empty when none did.
    static MyStatusData updateStatus(QBaseModule& module, const MyStatusData& status, const QList<QDmxIo*>& outputs);
};

#pragma once

// What the tests of the LCD flash tasks share: a task manager joined to a
// fake master that emulates one module of type 38 (folded sum) and one of
// type 41 (CRC-32), with short retry ticks.

#include "core/com/mytreatcompc.h"
#include "support/fakemaster.h"
#include "support/testtreatcompc.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace vokentaskrig {

constexpr quint32 Voken = 0x26000101;  // type 38
constexpr quint32 Jalen = 0x29000102;  // type 41
constexpr int Wait = 5000;
// Ticks of 2 ms: a frame's 60 ticks last 120 ms.
constexpr int TickMs = 2;

inline bool open(TestTreatComPcRig& rig)
{
    if (!rig.create(false))
        return false;
    rig.master->addModule(Voken, 2);
    rig.master->addModule(Jalen, 4);
    return rig.open(TickMs, 10);
}

inline QList<FakeMasterFrame> framesTo(const TestTreatComPcRig& rig, quint32 module, int command)
{
    QList<FakeMasterFrame> frames;
    for (const FakeMasterFrame& frame : rig.master->receivedFrames()) {
        if (frame.rxType == 3 && frame.rxAddr == module && frame.command == command)
            frames << frame;
    }
    return frames;
}

inline QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed + i / 251) & 0xFF);
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline quint32 read24(const QByteArray& data, int at)
{
    return (quint32(quint8(data.at(at))) << 16) | (quint32(quint8(data.at(at + 1))) << 8) | quint8(data.at(at + 2));
}

} // namespace vokentaskrig

#pragma once

#include <QByteArray>
#include <QtGlobal>

class QAmbScene;
class QBaseIo;
class QHorlObj;
class QMemoObj;
class QVarObj;
class QVarSysObj;

// The data of the frames that drive the installation from the trees in
// PC-active mode: COTOGGLEOUTPUTNG (an output, group, scene or variable) and
// COLINKLOOPNG (an input event). Every field is written big-endian; the first
// byte is the frame counter of the task manager that sends the frame.
class MyPcActivePayload
{
public:
    // Action codes of the records (link commands) and input event codes.
    enum Code : qint32 {
        ActionToggle = 1,
        ActionIncrease = 16,
        ActionDecrease = 17,
        ActionScene = 23,
        ActionTempMode = 56,
        ActionRegulMode = 83,
        EventPush = 1,
        EventRelease = 2,
        EventLongPush = 3,
        EventLongRelease = 4,
    };

    // The masters' tables place each kind of object at its own base; the
    // record carries the object's offset taken from that base.
    static constexpr qint32 VariableBase = 0x2000000;
    static constexpr qint32 SystemVariableBase = 0x3000000;
    static constexpr qint32 GroupBase = 0x4000000;
    static constexpr qint32 SceneBase = 0x5000000;
    // The I/O type a clock record names.
    static constexpr qint32 ClockType = 45;

    // Module address, I/O type, the I/O's index among its module's I/Os of
    // that type, the code; the ventilation and airco-swing outputs add the
    // byte 1. Empty for an I/O without module.
    static QByteArray ioRecord(qint8 counter, const QBaseIo& io, qint32 code);
    static QByteArray groupRecord(qint8 counter, const QMemoObj& group);
    static QByteArray sceneRecord(qint8 counter, const QAmbScene& scene);
    // Increase, or decrease when decrease, for a numeric variable; toggle
    // for a boolean one.
    static QByteArray variableRecord(qint8 counter, const QVarObj& variable, bool decrease);
    static QByteArray systemVariableRecord(qint8 counter, const QVarSysObj& variable);
    static QByteArray clockRecord(qint8 counter, const QHorlObj& clock);
    // Whether the output's record carries the trailing byte 1 and takes
    // increase or decrease instead of toggle.
    static bool isSteppedOutput(const QBaseIo& io);

private:
    static QByteArray record(qint8 counter, qint32 first, qint32 second, qint32 third, qint32 fourth);
};

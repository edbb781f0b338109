#pragma once

#include "core/params/myparamdalislave.h"

#include <QMetaType>
#include <QString>

// One DALI slave while the slaves read from the bus are reconciled with the
// DALI outputs of the project. Lives in memory only; travels by value inside
// variants (combo-box and table items).
class MyDaliSlaveData
{
public:
    enum Mode : quint8 {
        ModeNone = 0,
        ModePresent = 1,
        ModeAway = 2,
        ModeNew = 3,
        ModeToRemove = 4,
        ModeToAdd = 5,
        ModeUnsupported = 6,
        ModeCollision = 7,
        ModeWantAdd = 8,
        ModeWantRemove = 9,
        ModeWantPresent = 10,
        ModeWantAway = 11,
    };

    MyDaliSlaveData() = default;
    MyDaliSlaveData(const MyDaliSlaveData& other) = default;

    // Identity of the slave's output in the project (its extended address);
    // 0 for a slave read from the bus or made by hand.
    const quint64& getUsn() const { return m_usn; }
    void setUsn(const quint64& usn) { m_usn = usn; }
    const QString& getIoName() const { return m_ioName; }
    void setIoName(const QString& name) { m_ioName = name; }
    // Any value is stored as given.
    const Mode& getMode() const { return m_mode; }
    void setMode(const Mode& mode) { m_mode = mode; }
    const MyParamDaliSlave& getParam() const { return m_param; }
    void setParam(const MyParamDaliSlave& param) { m_param = param; }
    const bool& getUsed() const { return m_used; }
    void setUsed(const bool& used) { m_used = used; }

    bool operator==(const MyDaliSlaveData& other) const;
    bool operator!=(const MyDaliSlaveData& other) const { return !(*this == other); }
    bool operator==(const MyDaliSlaveData* other) const;
    bool operator!=(const MyDaliSlaveData* other) const { return !(*this == other); }
    MyDaliSlaveData& operator=(const MyDaliSlaveData& other);
    MyDaliSlaveData& operator=(const MyDaliSlaveData* other);

    // Once per run; later calls do nothing.
    static void registerMetaType();

private:
    quint64 m_usn = 0;
    QString m_ioName;
    Mode m_mode = ModeNone;
    MyParamDaliSlave m_param;
    bool m_used = false;
};

Q_DECLARE_METATYPE(MyDaliSlaveData)

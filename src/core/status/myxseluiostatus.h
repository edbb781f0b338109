#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QFlags>
#include <QMetaType>

// Live state of one DALI slave: its level, the dimming flags, the status
// byte the control gear answers with, and the interface's bus counters.
class MyXseluIoStatus
{
    Q_GADGET

public:
    enum DimState : quint32 {
        DimStateDimming = 0x1,
        // Clear means the last dimming went down.
        DimStateUp = 0x2,
    };
    Q_ENUM(DimState)
    Q_DECLARE_FLAGS(DimStates, DimState)
    Q_FLAG(DimStates)

    // Bits of the DALI control gear status byte.
    enum HwState : quint32 {
        HwGearFailure = 0x01,
        HwLampFailure = 0x02,
        HwLampOn = 0x04,
        HwLimitError = 0x08,
        HwFadeRunning = 0x10,
        HwResetState = 0x20,
        HwMissingShortAddress = 0x40,
        HwPowerFailure = 0x80,
    };

    MyXseluIoStatus();
    MyXseluIoStatus(const MyXseluIoStatus& other) = default;

    // Records in the change flag whether the level moved between 0 and non-zero.
    void setValue(const quint8& value);
    quint8 getValue() const { return m_value; }
    bool getStatusOnOffChange() const { return m_statusOnOffChange; }

    void setDimStat(const DimStates& state) { m_dimState = state; }
    DimStates getDimStat() const { return m_dimState; }
    void setHwStat(const QFlags<HwState>& state) { m_hwState = state; }
    QFlags<HwState> getHwStat() const { return m_hwState; }

    void setStatTxFrameCnt(const quint32& count) { m_statTxFrameCnt = count; }
    void setStatRxCollisionCnt(const quint32& count) { m_statRxCollisionCnt = count; }
    void setStatRxNoReplyCnt(const quint32& count) { m_statRxNoReplyCnt = count; }
    quint32 getStatTxFrameCnt() const { return m_statTxFrameCnt; }
    quint32 getStatRxCollisionCnt() const { return m_statRxCollisionCnt; }
    quint32 getStatRxNoReplyCnt() const { return m_statRxNoReplyCnt; }

    // A single flag from raw data: 0, 1 or 2, anything else gives 0.
    static DimState validateDimState(quint32 raw);
    // 0 or a single status bit; combinations give 0.
    static HwState validateHwState(quint32 raw);

    // The counters and the change flag are not part of the state compared.
    bool operator==(const MyXseluIoStatus& other) const;
    bool operator!=(const MyXseluIoStatus& other) const { return !(*this == other); }
    bool operator==(const MyXseluIoStatus* other) const;
    bool operator!=(const MyXseluIoStatus* other) const { return !(*this == other); }
    // Copies level (through setValue), dim and hardware state; never the counters.
    MyXseluIoStatus& operator=(const MyXseluIoStatus& other);
    MyXseluIoStatus& operator=(const MyXseluIoStatus* other);

    static const char* metatypeName() { return "MyXseluIoStatus"; }
    static void registerMetaType();

private:
    quint8 m_value = 0;
    DimStates m_dimState;
    QFlags<HwState> m_hwState;
    quint32 m_statTxFrameCnt = 0;
    quint32 m_statRxCollisionCnt = 0;
    quint32 m_statRxNoReplyCnt = 0;
    bool m_statusOnOffChange = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyXseluIoStatus::DimStates)

// Writes version 2 (with the counters, no-reply before collision); reads 1 and 2.
QDataStream& operator<<(QDataStream& out, const MyXseluIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyXseluIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyXseluIoStatus)

#pragma once

#include "core/modules/family/mybaseelecmetermodule.h"

// The single-phase energy meter: one meter I/O and the mains frequency, which
// travels in the master-table record, not in the parameter block.
class QMonElecModule : public MyBaseElecMeterModule
{
    Q_DECLARE_TR_FUNCTIONS(QMonElecModule)

public:
    QMonElecModule(const TModule* record, const QTextCodec* codec);
    QMonElecModule(const quint32& absoluteAddress, const QVersionNumber& version);
    ~QMonElecModule() override;

    static QString getMenuIcon();
    // The meter has no virtual version.
    static int getVirtualVersion();
    // Frequency, then power factor, voltage, current and power of line 1.
    static QFlags<MyElecIoStatus::UpdateElecType> getHandledValuesFlags();

    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;

    static constexpr qint32 ParamVersion = 2;
    // Status kind of the energy meters.
    static constexpr MyZvEnum::StatusType StatusEnergyMeter = MyZvEnum::StatusType(101);
};

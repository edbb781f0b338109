#pragma once

#include "core/modules/family/mybaseelecmetermodule.h"

// The three-phase energy meter: one meter I/O, the mains frequency and the
// wiring, which decides the measures the meter I/O handles. Frequency and
// wiring travel in the master-table record, not in the parameter block.
class QTriElecModule : public MyBaseElecMeterModule
{
    Q_DECLARE_TR_FUNCTIONS(QTriElecModule)

public:
    enum EnumWiringConfig : qint32 {
        WiringStar3Sensors = 0,
        WiringTriangle3Wires2Sensors = 1,
        WiringStar2Sensors = 2,
        WiringTriangle2Sensors = 3,
        WiringSinglePhase1 = 4,
        WiringSinglePhase2 = 8,
        WiringSinglePhase3 = 12,
    };

    QTriElecModule(const TModule* record, const QTextCodec* codec);
    QTriElecModule(const quint32& absoluteAddress, const QVersionNumber& version);
    ~QTriElecModule() override;

    static QString getMenuIcon();
    // The meter has no virtual version.
    static int getVirtualVersion();

    EnumWiringConfig getWiringConfig() const { return m_wiringConfig; }
    // Also gives the meter I/O the handled values of the new wiring.
    void setWiringConfig(EnumWiringConfig wiring);
    QFlags<MyElecIoStatus::UpdateElecType> getHandledValuesFlags() const;

    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;

    static constexpr qint32 ParamVersion = 2;

private:
    EnumWiringConfig m_wiringConfig = WiringSinglePhase3;
};

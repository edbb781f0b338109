#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modules/qbasemodule.h"
#include "core/status/myeleciostatus.h"

#include <QList>
#include <QVersionNumber>

class QElecIo;

// The three-phase energy meter: one meter I/O, the mains frequency and the
// wiring, which decides the measures the meter I/O handles. Frequency and
// wiring travel in the master-table record, not in the parameter block.
class QTriElecModule : public QBaseModule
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

    MyZvEnum::EnumFrequency getFrequency() const { return m_frequency; }
    void setFrequency(MyZvEnum::EnumFrequency frequency) { m_frequency = frequency; }
    EnumWiringConfig getWiringConfig() const { return m_wiringConfig; }
    // Also gives the meter I/O the handled values of the new wiring.
    void setWiringConfig(EnumWiringConfig wiring);
    QFlags<MyElecIoStatus::UpdateElecType> getHandledValuesFlags() const;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();

    QList<QElecIo*> m_elecIos;
    MyZvEnum::EnumFrequency m_frequency = MyZvEnum::Freq50Hz;
    EnumWiringConfig m_wiringConfig = WiringSinglePhase3;
};

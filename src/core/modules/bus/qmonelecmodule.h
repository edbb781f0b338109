#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modules/qbasemodule.h"
#include "core/status/myeleciostatus.h"

#include <QList>
#include <QVersionNumber>

class QElecIo;

// The single-phase energy meter: one meter I/O and the mains frequency, which
// travels in the master-table record, not in the parameter block.
class QMonElecModule : public QBaseModule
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

    MyZvEnum::EnumFrequency getFrequency() const { return m_frequency; }
    void setFrequency(MyZvEnum::EnumFrequency frequency) { m_frequency = frequency; }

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
    // Status kind of the energy meters.
    static constexpr MyZvEnum::StatusType StatusEnergyMeter = MyZvEnum::StatusType(101);

private:
    void createIos();

    QList<QElecIo*> m_elecIos;
    MyZvEnum::EnumFrequency m_frequency = MyZvEnum::Freq50Hz;
};

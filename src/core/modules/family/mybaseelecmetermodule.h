#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modules/qbasemodule.h"
#include "core/status/myeleciostatus.h"

#include <QList>
#include <QVersionNumber>

class QElecIo;

// What the energy meters share: one meter I/O, the mains frequency (kept in
// the master-table record, not in the parameter block), the I/O lookups, the
// status push and the parameter block of the model.
class MyBaseElecMeterModule : public QBaseModule
{
public:
    // What a meter model differs in.
    struct MeterModel
    {
        const char* className;   // its parameter block and warnings
        qint32 paramVersion;
        const char* menuIcon;
    };

    ~MyBaseElecMeterModule() override;

    MyZvEnum::EnumFrequency getFrequency() const { return m_frequency; }
    void setFrequency(MyZvEnum::EnumFrequency frequency) { m_frequency = frequency; }

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

protected:
    MyBaseElecMeterModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec,
                          const MeterModel& model);
    MyBaseElecMeterModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAddress,
                          const QVersionNumber& version, const MeterModel& model);

    // The meter I/O with its name and the values it handles.
    void createMeter(const QString& name, QFlags<MyElecIoStatus::UpdateElecType> handledValues);

    QList<QElecIo*> m_elecIos;
    MyZvEnum::EnumFrequency m_frequency = MyZvEnum::Freq50Hz;

private:
    const MeterModel& m_meterModel;
};

#pragma once

#include "core/modules/qbasemodule.h"

#include <QHash>
#include <QList>
#include <QVector>
#include <QVersionNumber>

// What the environment sensors share: one I/O of each kind the model has, in
// the model's order (module-wide positions and I/O numbers follow it), the
// lookups by kind, the status exchange and the parameter block.
class MyBaseEnvSensorModule : public QBaseModule
{
public:
    // What a sensor model differs in.
    struct SensorModel
    {
        const char* className; // its parameter block and log lines
        const char* menuIcon;
        QVector<QBaseIoDefs::TypeIo> kinds; // in the order the model makes them
    };

    ~MyBaseEnvSensorModule() override;

    // Deletes every sensor; the module has no I/O afterwards.
    void clearIos();
    QBaseModuleDefs::ModuleType getPolymorphModType() const;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    // -1 for a type the module does not have.
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 2;

protected:
    MyBaseEnvSensorModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec,
                          const SensorModel& model);
    MyBaseEnvSensorModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                          const QVersionNumber& version, const SensorModel& model);

    // The next sensor of the kind, numbered after those made before it.
    void addSensor(QBaseIoDefs::TypeIo kind, const QString& name, const QString& icon);

private:
    bool applyPair(QBaseIo* io, const QPair<int, QVariant>& pair);
    const QList<QBaseIo*>& sensorsOf(QBaseIoDefs::TypeIo kind) const;

    const SensorModel& m_sensorModel;
    QList<QBaseIo*> m_ios;
    QHash<int, QList<QBaseIo*>> m_iosByKind;
};

#pragma once

#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

class MyLuxIo;
class QMovIo;

// Base of every motion detector: its motion sensors and luminosity sensors,
// the detection sensitivity, the lookups over both lists, the status exchange
// with the master and its part of the parameter block. Module-wide positions
// count the motion sensors first, then the luminosity sensors.
class MyBaseMovModule : public QBaseModule
{
public:
    ~MyBaseMovModule() override;

    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Builds the model's sensors into the two lists; each model calls it at
    // the end of its constructors.
    virtual void createIos() = 0;

    // The module dialog offers 0 to 100; no clamping here.
    quint8 getSensibility() const { return m_sensibility; }
    void setSensibility(const quint8& sensibility) { m_sensibility = sensibility; }

    // Version given to a detector added without hardware.
    static QVersionNumber getVirtualVersion();

    static constexpr quint8 DefaultSensibility = 50;
    static constexpr qint32 ParamVersion = 1;

protected:
    MyBaseMovModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseMovModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                    const QVersionNumber& version);

    // The models' sensors: the next number, the model's name and the detector's
    // images and icons.
    QMovIo* addMotionSensor(const QString& name);
    MyLuxIo* addLuxSensor(const QString& name);
    // Deletes the sensors of both lists.
    void deleteIos();

    QList<QMovIo*> m_movIos;
    QList<MyLuxIo*> m_luxIos;

private:
    quint8 m_sensibility = DefaultSensibility;
};

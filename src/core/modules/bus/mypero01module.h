#pragma once

#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

class MyHumidityIo;
class MyLuxIo;
class MyPressureIo;
class QTempIo;

// The environment sensor XPERO01: temperature, humidity, pressure and
// luminosity, one I/O of each in a list per kind. Module-wide positions and
// I/O numbers follow that order.
class MyPero01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyPero01Module)

public:
    MyPero01Module(const TModule* record, const QTextCodec* codec);
    MyPero01Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyPero01Module() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    void createIos();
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

private:
    bool applyPair(QBaseIo* io, const QPair<int, QVariant>& pair);

    QList<QTempIo*> m_tempIos;
    QList<MyHumidityIo*> m_humidityIos;
    QList<MyPressureIo*> m_pressureIos;
    QList<MyLuxIo*> m_luxIos;
};

#pragma once

#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

class MyCo2Io;
class MyHumidityIo;
class QTempIo;

// The environment sensor XPERO02: air quality, temperature and humidity, one
// I/O of each in a list per kind. Module-wide positions and I/O numbers
// follow that order.
class MyPero02Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyPero02Module)

public:
    MyPero02Module(const TModule* record, const QTextCodec* codec);
    MyPero02Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyPero02Module() override;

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

    QList<MyCo2Io*> m_co2Ios;
    QList<QTempIo*> m_tempIos;
    QList<MyHumidityIo*> m_humidityIos;
};

#pragma once

#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

// The plain temperature module XRULA01: one temperature sensor, no parameters
// of its own.
class QRula01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QRula01Module)

public:
    QRula01Module(const TModule* record, const QTextCodec* codec);
    QRula01Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QRula01Module() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    // The sensor's state as every module with a temperature sensor reports it
    // in a status read-out.
    static MytemperatureFullUpdateType getTemperatureFullUpdate(const QTempIo& io);

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();

    QTempIo* m_tempIo = nullptr;
};

#pragma once

#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

// The temperature module with a display, XRULA02: one temperature sensor and
// the texts its LCD shows. The module type is the caller's, so the thermostat
// push-button builds on this class whole.
class QRula02Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QRula02Module)

public:
    QRula02Module(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    QRula02Module(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                  const QVersionNumber& version);
    ~QRula02Module() override;

    static constexpr qint32 ParamVersion = 2;
    // The code at which the module's display shows a degree sign.
    static constexpr ushort LcdDegreeCode = 0xDF;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    // The lines of the module's LCD; empty when the module has no sensor.
    QString getLcdTempModeString() const;
    QString getLcdRegulModeString() const;
    QString getLcdSetPointString() const;
    QString getLcdCurrentTempString() const;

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

protected:
    // Subclasses reach the sensor; this class creates and deletes it.
    QTempIo* m_tempIo = nullptr;

private:
    void createIos();
};

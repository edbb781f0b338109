#pragma once

#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

class QIn10VIo;
class QTempIo;

namespace In10VTypes {

// What the module's one input is used as. Carried by the project tables, not
// by the module's parameter block.
enum InType : qint32 {
    TypeIn10VIo = 0,      // analog input driving links
    TypeIn10VSensor = 1,  // reading scaled into a temperature
};

} // namespace In10VTypes

// The 0-10 V input module XJENT02. Its one input is either an analog input or
// a temperature sensor; both I/Os exist and share the input's place in the bus
// tables, and only the one the configuration names is visible. The analog
// settings live in the analog I/O's record; the module forwards to it.
class QIn10VModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QIn10VModule)

public:
    QIn10VModule(const TModule* record, const QTextCodec* codec);
    QIn10VModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QIn10VModule() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    QIn10VIo* getAnalogIo() const { return m_analogIo; }
    // The temperature I/O, given the analog I/O's bus-table offset first.
    QTempIo* getTemperatureIo() const;

    In10VTypes::InType getConfigurationType() const { return m_configurationType; }
    // Refused (false) while the I/O to be hidden still has links: the user
    // must remove them first.
    bool setConfigurationType(const In10VTypes::InType& type);

    // Analog settings, clamped by the analog record. The ranges are single
    // precision here and double precision in the record.
    quint16 getHysteresys() const;
    void setHysteresys(const quint16& hysteresys);
    quint16 getHysteresysMinTimeout() const;
    void setHysteresysMinTimeout(const quint16& timeout);
    quint16 getHysteresysMaxTimeout() const;
    void setHysteresysMaxTimeout(const quint16& timeout);
    float getBaseLow() const;
    void setBaseLow(const float& volts);
    float getBaseHigh() const;
    void setBaseHigh(const float& volts);
    float getPhysicLow() const;
    void setPhysicLow(const float& value);
    float getPhysicHigh() const;
    void setPhysicHigh(const float& value);
    QString getMeasureUnit() const;
    void setMeasureUnit(const QString& unit);

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    QBaseIo* getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();
    bool applyAnalogPair(QBaseIo* io, const QPair<int, QVariant>& pair);
    bool applyTemperaturePair(QBaseIo* io, QPair<int, QVariant>& pair);

    qint32 m_ioCount = 1;
    QIn10VIo* m_analogIo = nullptr;
    QTempIo* m_tempIo = nullptr;
    In10VTypes::InType m_configurationType = In10VTypes::TypeIn10VIo;
};

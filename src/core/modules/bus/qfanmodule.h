#pragma once

#include "core/io/myxhumocomboio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparamxhumo.h"

#include <QMap>
#include <QVersionNumber>

#include <array>

class QTempIo;

// The fan-coil module XHUMO01: one combined output carrying fan speed and
// regulation, run by the regulation of a temperature sensor. Dummy I/Os
// hold the I/O numbers 1 to 5 the firmware reserves for its relays and mode.
class QFanModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QFanModule)

public:
    QFanModule(const TModule* record, const QTextCodec* codec);
    QFanModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QFanModule() override;

    static constexpr int IoCount = 6;
    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();
    // Speed names offered to link actions and conditions; these values are
    // not the status speed codes (speed 3 is 4 there).
    static QMap<QString, int> getSpeedMap();

    const MyParamXhumo& getParamConst() const { return m_paramXhumo; }
    MyParamXhumo& getParamRef() { return m_paramXhumo; }

    // Not owned; null again once the sensor is deleted.
    QTempIo* getRelatedTempIo() const;
    void setRelatedTempIo(QTempIo* io);

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    // Only the combined output counts by type; the dummy I/Os are reached
    // through getIo(int) alone.
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();
    MyXhumoComboIo* comboIo() const;

    std::array<QBaseIo*, IoCount> m_ios {};
    QBaseIo::IoHandle m_relatedTempIo;
    MyParamXhumo m_paramXhumo;
};

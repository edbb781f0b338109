#pragma once

#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/params/qparamxolm.h"

#include <QList>
#include <QVector>
#include <QVersionNumber>

class MyLedIndicatorIo;
class QDummyIo;
class QInputIo;
class QIrIo;
class QTempIo;
class QTorIo;
class QVideoIo;

// The older touch screens XOLM02 and XOLM04, one class for both: 25 I/Os
// numbered 0 to 24 with placeholders in the gaps; I/O 19 is a video display
// on the XOLM04 and a placeholder on the XOLM02. Pages as on the new
// generation; the OS version is kept apart from the module's version.
class QXolm02Module : public MyBaseTouchScreenModule
{
    Q_OBJECT

public:
    QXolm02Module(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    QXolm02Module(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                  const QVersionNumber& version, const QVersionNumber& osVersion);
    ~QXolm02Module() override;

    // Always 25.
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    // Type 0 follows the I/O numbers and gives null for a placeholder; the
    // placeholders are never given by type.
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    // The LED outputs, then the screen-lock relay at position 4.
    QBaseIo* getOutIo(int index) const override;
    QBaseIo* getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    // Input i and LED output i (I/O numbers n and n + 10) form a pair.
    QBaseIo* getLedIOInput(QBaseIo* io) const override;
    QBaseIo* getInputOfLedFollow(QBaseIo* io) const override;

    const QParamXolm& getParamConst() const { return m_param; }
    QParamXolm& getParamRef() { return m_param; }
    // The record's DHCP flag and IPv4 address, no netmask; gateway and DNS 0.0.0.0.
    MyEthCfg getModuleEthCfg() const override;
    QVersionNumber getOsVersion() const override;
    // An empty version changes nothing; the module's version stays.
    void setOsVersion(const QVersionNumber& version) override;
    FileLists getNeededFileLists(bool useIp, const QList<FileCategory>& categories) const override;

    bool isDefaultScreenLayout() const override { return m_defaultScreenLayout; }
    void setDefaultScreenLayout(bool used) override { m_defaultScreenLayout = used; }

    // Offsets of the temperature and clock pages in the master tables.
    int getZv2_temperatureLayoutOffset() const { return m_temperatureLayoutOffset; }
    void setZv2_temperatureLayoutOffset(int offset) { m_temperatureLayoutOffset = offset; }
    int getZv2_clockLayoutOffset() const { return m_clockLayoutOffset; }
    void setZv2_clockLayoutOffset(int offset) { m_clockLayoutOffset = offset; }

    // Kinds 0, 1, 2, 4, 8 and 16.
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    MyStatusData updateStatus(MyStatusData status) override;

    // Version 2, then the IP module base's block; the record, the pages and
    // the offsets live in the master tables.
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 2;
    static constexpr int IoCount = 25;

protected:
    void createIos() override;

private:
    bool applyPush(QBaseIo* io, const QVariant& value, const QBaseIoDefs::TypeIo& pushType);

    QParamXolm m_param;
    QList<QInputIo*> m_inputs;
    QList<QTempIo*> m_sensors;
    QList<QIrIo*> m_irInputs;
    QList<MyLedIndicatorIo*> m_leds;
    QList<QVideoIo*> m_videos;
    QList<QTorIo*> m_relays;
    QList<QDummyIo*> m_placeholders;
    bool m_defaultScreenLayout = true;
    QVersionNumber m_osVersion;
    int m_temperatureLayoutOffset = 0;
    int m_clockLayoutOffset = 0;
    // Every I/O by its number.
    QVector<QBaseIo*> m_byNumber;
};

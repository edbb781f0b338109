#pragma once

#include "core/modules/ip/mybaseipmodule.h"
#include "core/params/myparamxupok.h"

// Network master XUPOK02: no I/O of its own (its cloud-status I/O is the
// base's and not offered through getIo); its content is its network record.
class MyUpok02Module : public MyBaseIpModule
{
    Q_OBJECT

public:
    MyUpok02Module(const TModule* record, const QTextCodec* codec);
    MyUpok02Module(const unsigned int& absoluteAdr, const QVersionNumber& version);
    ~MyUpok02Module() override;

    const MyParamXupok& getXupokParam() const { return m_xupokParam; }
    // The project reader fills the record in place.
    MyParamXupok& getXupokParamRef() { return m_xupokParam; }
    void setXupokParam(const MyParamXupok& param) { m_xupokParam = param; }

    MyEthCfg getModuleEthCfg() const override;
    QVersionNumber getOsVersion() const override;
    // An empty version changes nothing.
    void setOsVersion(const QVersionNumber& version) override;
    FileLists getNeededFileLists(bool useIp, const QList<FileCategory>& categories) const override;

    QString getNodeIcon() const override;
    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();
    bool isUpdatable() const override;
    bool isFtpUpdatable() const override;

    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;

    // The cloud record under index -1 for the kinds 0 and 102, received or not.
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    // Only marks the module present; the cloud state comes through setCloudStatus.
    MyStatusData updateStatus(MyStatusData status) override;

    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 3;

private:
    void initUpok02();

    MyParamXupok m_xupokParam;
};

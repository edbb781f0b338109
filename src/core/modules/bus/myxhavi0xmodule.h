#pragma once

#include "core/io/mypowersupplyio.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

// The DALI power modules XHAVI04 and XHAVI05: one power-supply I/O whose
// measures and alarm the master pushes. The DALI devices of the line are
// configured by the DALI tools, not here. The factories pass the type.
class MyXhavi0xModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyXhavi0xModule)

public:
    MyXhavi0xModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyXhavi0xModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAddress,
                    const QVersionNumber& version);
    ~MyXhavi0xModule() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    void createIos();

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    QList<MyPowerSupplyIo*> m_powerSupplyIos;
};

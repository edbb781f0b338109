#pragma once

#include "core/modules/qbasemodule.h"

#include <QCoreApplication>
#include <QVersionNumber>

class QDummyIo;

// The first-generation Modbus interface module XRAMQ01 (type 53). Its one
// placeholder I/O stands for the interface itself and is reached by index only.
class QModBusModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QModBusModule)

public:
    QModBusModule(const TModule* record, const QTextCodec* codec);
    QModBusModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QModBusModule() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    // Nothing is decoded: a push only marks the module present.
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    // 0 for every type, the interface I/O included.
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();

    // Owned.
    QDummyIo* m_interfaceIo = nullptr;
};

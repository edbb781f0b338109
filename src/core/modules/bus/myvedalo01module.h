#pragma once

#include "core/io/mybvokio.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

// The low-voltage LED driver module XVEDALO01: commands a light bus of LED
// drivers, each one output found by a bus scan. The drivers themselves are
// kept as master-table input records, not in this class's parameter block.
class MyVedalo01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyVedalo01Module)

public:
    MyVedalo01Module(const TModule* record, const QTextCodec* codec);
    MyVedalo01Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyVedalo01Module() override;

    static constexpr int MaxDriverCount = 64;
    // Group 64 exists in the masks, but the module hands out only 1 to 63.
    static constexpr int LastFreeGroup = 63;
    static constexpr qint32 ParamVersion = 1;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    // The pointers stay owned by the module.
    QList<MyBvokIo*> getIoList() const { return m_bvokIos; }
    // Numbers the drivers by their new position. Drivers left out are no
    // longer owned by the module: the caller deletes them.
    void setIoList(QList<MyBvokIo*> list);
    // The module owns the driver afterwards; its number is kept.
    void addBvokIo(MyBvokIo* driver);
    // Deletes a driver of this module; others keep their numbers.
    void deleteBvokIo(MyBvokIo* driver);
    MyBvokIo* getBvokioByAddress(quint32 address) const;
    // The lowest group no driver uses, 1 to 63; 0 when none is left.
    int getNextFreeGroup() const;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    int getMaxNumberOfIo() const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();

    QList<MyBvokIo*> m_bvokIos;
};

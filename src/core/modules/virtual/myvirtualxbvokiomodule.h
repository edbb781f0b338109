#pragma once

#include "core/modules/qbasemodule.h"

class MyBvokIo;

// Presents one LED driver of a light bus as a module of its own, so the
// firmware tree can offer each driver as an updatable device. It does not own
// the driver and must not outlive it.
class MyVirtualXbvokioModule : public QBaseModule
{
public:
    explicit MyVirtualXbvokioModule(MyBvokIo& io);
    ~MyVirtualXbvokioModule() override;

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

private:
    MyBvokIo* m_io;
};

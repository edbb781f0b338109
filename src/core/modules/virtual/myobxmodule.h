#pragma once

#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

// The module that stands for the project itself (type 239, 0xEF000000): the
// parent of the I/Os that belong to no module. Those I/Os live in the dynamic
// I/O map of the module base and are reached by I/O type and index only.
class MyObxModule : public QBaseModule
{
public:
    // The project's own instance.
    MyObxModule();
    MyObxModule(const quint32& address, const QVersionNumber& version);
    ~MyObxModule() override;

    static constexpr quint32 ProjectAddress = 0xEF000000;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    // The number of I/O types held, not the number of I/Os.
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
};

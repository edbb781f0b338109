#pragma once

#include "core/io/mydevicestatusio.h"
#include "core/io/mymodbusio.h"

// The status output of a Modbus device: its error, version and serial number,
// each read through a Lua item. Which of them the device provides follows the
// items, not the plain status output's flags.
class MyDeviceStatusModbusIo : public MyModbusIo<MyDeviceStatusIo>
{
public:
    MyDeviceStatusModbusIo(QBaseModule* module, int ioNumber);
    ~MyDeviceStatusModbusIo() override;

    // The flags follow the items: these setters change nothing.
    void setFeatureVersionEnabled(bool enabled) override;
    void setFeatureSerialEnabled(bool enabled) override;
    void setFeatureErrorEnabled(bool enabled) override;
    bool getFeatureVersionEnabled() const override;
    bool getFeatureSerialEnabled() const override;
    bool getFeatureErrorEnabled() const override;

    // Also store the flags the items give, so the plain record carries them.
    void setRegisterList(const QList<MyLuaModbusItem>& items) override;
    void setRegisterList(const LuaItemRefList& items) override;

    static QList<RegisterType> getHandledZvRegTypesForLua();

private:
    void storeFeatureFlags();
};

#pragma once

#include "core/io/mybasemodbusio.h"
#include "core/io/mydevicestatusio.h"

// The status output of a Modbus device: its error, version and serial number,
// each read through a Lua item. Which of them the device provides follows the
// items, not the plain status output's flags.
class MyDeviceStatusModbusIo : public MyDeviceStatusIo, public MyBaseModbusIo
{
public:
    MyDeviceStatusModbusIo(QBaseModule* module, int ioNumber);
    ~MyDeviceStatusModbusIo() override;

    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;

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
    QList<RegisterType> getHandledZvRegTypesForLuaFromStatic() const override;
    bool getDefaultInScriptMandatory(const RegisterType& type) const override;
    bool getDefaultOutScriptMandatory(const RegisterType& type) const override;
    void createRegister() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();

private:
    static bool answersMandatory(const RegisterType& type);
    void storeFeatureFlags();
};

#pragma once

#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

// Abstract base of a device on a first-generation Modbus line: its Modbus
// address and the interface module it hangs on. Nothing derives from it yet;
// it fixes the interface only.
class QModBusDeviceModule : public QBaseModule
{
public:
    // Kind of Modbus device; no operation sets it.
    enum ModbusType : qint32 {
        ModbusTypeUnknown = 0,
    };

    ~QModBusDeviceModule() override;

    static constexpr quint8 MaxModBusAdr = 63;
    static constexpr qint32 ParamVersion = 2;

    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Not owned.
    QBaseModule* getInterface() const { return m_interface; }
    void setInterface(QBaseModule* module) { m_interface = module; }
    // Addresses 0 to 63; any other is refused with a debug line and false.
    bool setModBusAdr(quint8 address);
    quint8 getModBusAdr() const { return m_modBusAdr; }
    ModbusType getModbusType() const { return m_modbusType; }

protected:
    QModBusDeviceModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    QModBusDeviceModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                        const QVersionNumber& version);

private:
    ModbusType m_modbusType = ModbusTypeUnknown;
    quint8 m_modBusAdr = 0;
    QBaseModule* m_interface = nullptr;
};

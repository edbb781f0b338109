#pragma once

#include "core/scripting/myjsonmodbuscomcfg.h"
#include "core/scripting/myjsonmodbusreg.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// One Modbus device definition as read from a JSON device file: the device's
// own fields, its link settings and simulation registers, how many I/Os of each
// kind it has and, per I/O and register kind, the registers, scripts,
// constants and return information of both script directions (modbus2zv is
// the input script, zv2modbus the output script). A plain record without
// virtual operations; the air-conditioner definition derives from it.
class MyJsonModbusDev
{
public:
    enum MbDevType : quint32 {
        MbDevNone = 0,
        MbDevAirco = 1,
        MbDevEnergy = 2,
        MbDevHeatPump = 3,
        MbDevGeneric = 4,
        MbDevEvCharger = 5,
        MbDevBattery = 6,
    };

    enum IoType : quint32 {
        IoNone = 0,
        IoTemp = 1,
        IoFan = 2,
        IoVanes = 3,
        IoStatus = 4,
        IoElec = 5,
        IoEvCharger = 6,
        IoBattery = 7,
        IoRelay = 8,
        IoPercentIn = 9,
        IoAnalogIn = 10,
    };

    // 1 to 38 carry the numbers of MyZvEnum::EnumThirdPartySensorRegisterType,
    // so a value converts unchanged.
    enum LuaScriptType : quint32 {
        LuaScriptNone = 0,
        LuaScriptTempMeas = 1,
        LuaScriptTempSetpoint = 2,
        LuaScriptTempMode = 3,
        LuaScriptError = 4,
        LuaScriptFanSpeed = 5,
        LuaScriptVanesPos = 6,
        LuaScriptElecFrequency = 7,
        LuaScriptElecPFL1 = 8,
        LuaScriptElecPFL2 = 9,
        LuaScriptElecPFL3 = 10,
        LuaScriptElecVoltL1 = 11,
        LuaScriptElecVoltL2 = 12,
        LuaScriptElecVoltL3 = 13,
        LuaScriptElecCurrentL1 = 14,
        LuaScriptElecCurrentL2 = 15,
        LuaScriptElecCurrentL3 = 16,
        LuaScriptElecPowerL1 = 17,
        LuaScriptElecPowerL2 = 18,
        LuaScriptElecPowerL3 = 19,
        LuaScriptElecConsumedPower = 20,
        LuaScriptElecProducedPower = 21,
        LuaScriptElecTotalPower = 22,
        LuaScriptElecEnergyL1 = 23,
        LuaScriptElecEnergyL2 = 24,
        LuaScriptElecEnergyL3 = 25,
        LuaScriptElecForwardEnergy = 26,
        LuaScriptElecReverseEnergy = 27,
        LuaScriptElecTotalEnergy = 28,
        LuaScriptElecTotalEnergyTariff1 = 29,
        LuaScriptElecTotalEnergyTariff2 = 30,
        LuaScriptElecTotalEnergyTariff3 = 31,
        LuaScriptElecTotalEnergyTariff4 = 32,
        LuaScriptElecTariffIndic = 33,
        LuaScriptRelayState = 34,
        LuaScriptVersion = 35,
        LuaScriptPercentIn = 36,
        LuaScriptAnalogIn = 37,
        LuaScriptSerial = 38,
    };

    // (I/O kind, index counted from 0 within the kind).
    using IoKey = QPair<IoType, int>;
    template <typename T>
    using ScriptMap = QHash<IoKey, QMap<LuaScriptType, T>>;

    MyJsonModbusDev() = default;

    void setName(const QString& name) { m_name = name; }
    const QString& getName() const { return m_name; }
    // Stored without validation.
    void setType(const MbDevType& type) { m_type = type; }
    const MbDevType& getType() const { return m_type; }
    void setAddress(const quint8& address) { m_address = address; }
    const quint8& getAddress() const { return m_address; }
    void setDescription(const QString& description) { m_description = description; }
    const QString& getDescription() const { return m_description; }
    void setComCfg(const MyJsonModbusComCfg& comCfg) { m_comCfg = comCfg; }
    const MyJsonModbusComCfg& getComCfg() const { return m_comCfg; }
    void setSimulRegList(const QList<MyJsonModbusReg>& regs) { m_simulRegs = regs; }
    const QList<MyJsonModbusReg>& getSimulRegList() const { return m_simulRegs; }

    // A register of that type at that address in the simulation register list.
    bool hasReg(const MyJsonModbusReg::RegType& type, const quint16& address) const;

    const QHash<IoType, int>& getIos() const { return m_ios; }
    // Opens one more I/O of the kind; the per-I/O setters accept only the
    // indexes opened so far.
    void addIo(const IoType& type);
    int getIoCount(const IoType& type) const;

    // 1 to 6; otherwise 0 with ok false. ok may be null.
    static MbDevType validateMbDevType(const uint& value, bool* ok = nullptr);

    // Per I/O and register kind. A setter for an index that addIo has not
    // opened stores nothing and logs a warning; a getter gives an empty value
    // for anything never set.
    void setLuaMbRegs(const IoType& type, const int& index, const LuaScriptType& kind,
                      const QList<MyJsonModbusReg>& regs);
    QList<MyJsonModbusReg> getLuaMbRegs(const IoType& type, const int& index, const LuaScriptType& kind) const;
    void setLuaMb2zvScript(const IoType& type, const int& index, const LuaScriptType& kind, const QByteArray& value);
    QByteArray getLuaMb2zvScript(const IoType& type, const int& index, const LuaScriptType& kind) const;
    void setLuaMb2zvVars(const IoType& type, const int& index, const LuaScriptType& kind, const QByteArray& value);
    QByteArray getLuaMb2zvVars(const IoType& type, const int& index, const LuaScriptType& kind) const;
    void setLuaMb2zvRetinfo(const IoType& type, const int& index, const LuaScriptType& kind, const QByteArray& value);
    QByteArray getLuaMb2zvRetinfo(const IoType& type, const int& index, const LuaScriptType& kind) const;
    void setLuaZv2mbScript(const IoType& type, const int& index, const LuaScriptType& kind, const QByteArray& value);
    QByteArray getLuaZv2mbScript(const IoType& type, const int& index, const LuaScriptType& kind) const;
    void setLuaZv2mbVars(const IoType& type, const int& index, const LuaScriptType& kind, const QByteArray& value);
    QByteArray getLuaZv2mbVars(const IoType& type, const int& index, const LuaScriptType& kind) const;
    void setLuaZv2mbRetinfo(const IoType& type, const int& index, const LuaScriptType& kind, const QByteArray& value);
    QByteArray getLuaZv2mbRetinfo(const IoType& type, const int& index, const LuaScriptType& kind) const;

private:
    template <typename T>
    void setScriptValue(ScriptMap<T>& map, const IoType& type, const int& index, const LuaScriptType& kind,
                        const T& value);
    template <typename T>
    static T scriptValue(const ScriptMap<T>& map, const IoType& type, const int& index, const LuaScriptType& kind);

    QString m_name;
    MbDevType m_type = MbDevNone;
    quint8 m_address = 0;
    QString m_description;
    MyJsonModbusComCfg m_comCfg;
    QList<MyJsonModbusReg> m_simulRegs;
    ScriptMap<QByteArray> m_zv2mbVars;
    ScriptMap<QByteArray> m_zv2mbScripts;
    ScriptMap<QByteArray> m_zv2mbRetinfo;
    ScriptMap<QByteArray> m_mb2zvVars;
    ScriptMap<QByteArray> m_mb2zvScripts;
    ScriptMap<QByteArray> m_mb2zvRetinfo;
    ScriptMap<QList<MyJsonModbusReg>> m_luaMbRegs;
    QHash<IoType, int> m_ios;
};

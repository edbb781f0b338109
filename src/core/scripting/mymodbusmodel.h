#pragma once

#include "core/modbus/mymodbusregitem.h"
#include "core/scripting/mymodbusluaenums.h"
#include "core/scripting/mymodbusnamevalidator.h"
#include "core/scripting/myquintvalidator.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A Modbus register as the Lua editors see it: where it lives, its Lua name,
// how it may be used and coded, how many items it spans and the registers
// that belong to it (extensions). Lives only while an editor is open.
class MyModBusModel
{
public:
    MyModBusModel();
    MyModBusModel(const unsigned int& address, const QString& name, const MyModbusRegItem::EnumModbusRegType& type,
                  const MyModbusLuaEnums::RegisterAccess& access, const QString& description, const int& nbrOfItems,
                  const MyModbusLuaEnums::DataFormat& format);
    // Copies the values and the extensions; each model keeps its own validators.
    MyModBusModel(const MyModBusModel& other);
    MyModBusModel& operator=(const MyModBusModel& other);

    const unsigned short& getAddress() const { return m_address; }
    void setAddress(const unsigned short& address) { m_address = address; }
    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const MyModbusRegItem::EnumModbusRegType& getModbusType() const { return m_modbusType; }
    void setModBusType(const MyModbusRegItem::EnumModbusRegType& type) { m_modbusType = type; }
    const MyModbusLuaEnums::RegisterAccess& getRegisterAccess() const { return m_registerAccess; }
    void setRegisterAccess(const MyModbusLuaEnums::RegisterAccess& access) { m_registerAccess = access; }
    const MyModbusLuaEnums::DataFormat& getDataFormat() const { return m_dataFormat; }
    void setDataFormat(const MyModbusLuaEnums::DataFormat& format) { m_dataFormat = format; }
    const QString& getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    const int& getNbrOfItems() const { return m_nbrOfItems; }
    void setNbrOfItems(const int& count) { m_nbrOfItems = count; }

    QList<MyModBusModel>& getExtensions() { return m_extensions; }
    const QList<MyModBusModel>& getExtensionsConst() const { return m_extensions; }
    void setExtensions(const QList<MyModBusModel>& extensions) { m_extensions = extensions; }
    void addExtension(const MyModBusModel& extension) { m_extensions.append(extension); }

    // A Lua name, an address in range and a register type; nothing else counts.
    bool isValid() const;
    bool operator==(const MyModBusModel& other) const;
    bool operator!=(const MyModBusModel& other) const { return !(*this == other); }

    // H0040, or H0040-H0041 for a register spanning two items.
    QString getFullAddressDescription() const;

    static bool compareAddress(const MyModBusModel& a, const MyModBusModel& b);
    static void registerMetaType();

private:
    unsigned short m_address = 0;
    QString m_name;
    MyModbusRegItem::EnumModbusRegType m_modbusType = MyModbusRegItem::ModbusRegTypeNone;
    MyModbusLuaEnums::RegisterAccess m_registerAccess = MyModbusLuaEnums::RegisterAccessNormal;
    MyModbusLuaEnums::DataFormat m_dataFormat = MyModbusLuaEnums::DataFormat16Bits;
    QString m_description;
    MyModBusNameValidator m_nameValidator{nullptr};
    MyQUIntValidator m_addressValidator{0, 0xFFFF, nullptr, 10};
    int m_nbrOfItems = 1;
    QList<MyModBusModel> m_extensions;
};

Q_DECLARE_METATYPE(MyModBusModel)

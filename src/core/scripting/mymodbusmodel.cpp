#include "core/scripting/mymodbusmodel.h"

#include "core/foundation/mymetatype.h"

MyModBusModel::MyModBusModel() = default;

MyModBusModel::MyModBusModel(const unsigned int& address, const QString& name,
                             const MyModbusRegItem::EnumModbusRegType& type,
                             const MyModbusLuaEnums::RegisterAccess& access, const QString& description,
                             const int& nbrOfItems, const MyModbusLuaEnums::DataFormat& format)
    : m_address(static_cast<unsigned short>(address)),
      m_name(name),
      m_modbusType(type),
      m_registerAccess(access),
      m_dataFormat(format),
      m_description(description),
      m_nbrOfItems(nbrOfItems)
{
}

MyModBusModel::MyModBusModel(const MyModBusModel& other)
    : m_address(other.m_address),
      m_name(other.m_name),
      m_modbusType(other.m_modbusType),
      m_registerAccess(other.m_registerAccess),
      m_dataFormat(other.m_dataFormat),
      m_description(other.m_description),
      m_nbrOfItems(other.m_nbrOfItems),
      m_extensions(other.m_extensions)
{
}

MyModBusModel& MyModBusModel::operator=(const MyModBusModel& other)
{
    m_address = other.m_address;
    m_name = other.m_name;
    m_modbusType = other.m_modbusType;
    m_registerAccess = other.m_registerAccess;
    m_dataFormat = other.m_dataFormat;
    m_description = other.m_description;
    m_nbrOfItems = other.m_nbrOfItems;
    m_extensions = other.m_extensions;
    return *this;
}

bool MyModBusModel::isValid() const
{
    int pos = 0;
    QString name = m_name;
    QString address = QString::number(m_address);
    return m_nameValidator.validate(name, pos) == QValidator::Acceptable
           && m_addressValidator.validate(address, pos) == QValidator::Acceptable
           && m_modbusType != MyModbusRegItem::ModbusRegTypeNone;
}

bool MyModBusModel::operator==(const MyModBusModel& other) const
{
    return m_address == other.m_address && m_name == other.m_name && m_modbusType == other.m_modbusType
           && m_registerAccess == other.m_registerAccess && m_description == other.m_description
           && m_nbrOfItems == other.m_nbrOfItems && m_dataFormat == other.m_dataFormat
           && m_extensions == other.m_extensions;
}

QString MyModBusModel::getFullAddressDescription() const
{
    QString text = MyModbusLuaEnums::shortRegNameString(m_modbusType, m_address);
    if (m_nbrOfItems > 1) {
        // The last address wraps within 16 bits, as the device's addresses do.
        const auto last = static_cast<unsigned short>(m_address + m_nbrOfItems - 1);
        text += QStringLiteral("-%1").arg(MyModbusLuaEnums::shortRegNameString(m_modbusType, last));
    }
    return text;
}

bool MyModBusModel::compareAddress(const MyModBusModel& a, const MyModBusModel& b)
{
    return a.m_address < b.m_address;
}

void MyModBusModel::registerMetaType()
{
    // Never written to a file: no stream operators.
    MyMetaType::registerAs<MyModBusModel>("MyModBusModel");
}

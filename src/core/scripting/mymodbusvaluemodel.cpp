#include "core/scripting/mymodbusvaluemodel.h"

MyModBusValueModel::MyModBusValueModel(const MyModBusModel& model)
    : MyModBusModel(model)
{
    for (const MyModBusModel& extension : model.getExtensionsConst())
        m_extValues.append(MyModBusValueModel(extension));
}

QVariant MyModBusValueModel::getValue(const int& index) const
{
    if (index == 0)
        return m_value;
    if (index >= 1 && index <= m_extValues.size())
        return m_extValues.at(index - 1).m_value;
    return QVariant();
}

void MyModBusValueModel::setValue(const int& index, const QVariant& value)
{
    if (index == 0)
        m_value = value;
    else if (index >= 1 && index <= m_extValues.size())
        m_extValues[index - 1].m_value = value;
}

bool MyModBusValueModel::isValid() const
{
    if (!MyModBusModel::isValid() || !m_value.isValid())
        return false;
    for (const MyModBusValueModel& extension : m_extValues) {
        if (!extension.m_value.isValid())
            return false;
    }
    return true;
}

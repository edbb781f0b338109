#pragma once

#include "core/scripting/mymodbusmodel.h"

#include <QList>
#include <QVariant>

// A register definition with the raw test values typed for it and for each of
// its extensions, so a script can be run without a device. Position 0 is the
// register itself, 1 to n its extensions in order.
class MyModBusValueModel : public MyModBusModel
{
public:
    explicit MyModBusValueModel(const MyModBusModel& model);

    // Invalid outside 0 to the number of extension values.
    QVariant getValue(const int& index) const;
    // Ignored outside 0 to the number of extension values.
    void setValue(const int& index, const QVariant& value);
    const QList<MyModBusValueModel>& getExtValues() const { return m_extValues; }

    // A valid definition with its own value and every extension value set;
    // the extensions' definitions are not looked at.
    bool isValid() const;

private:
    QList<MyModBusValueModel> m_extValues;
    QVariant m_value;
};

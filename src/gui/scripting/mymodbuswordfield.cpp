#include "gui/scripting/mymodbuswordfield.h"

#include "core/scripting/mymodbusluaenums.h"
#include "core/scripting/mymodbusvaluemodel.h"
#include "gui/widgets/myintegervalidatorlineedit.h"

#include <QLabel>

namespace MyModBusWordField {

QPair<QLabel*, MyIntegerValidatorLineEdit*> createRow(const MyModBusModel& reg, const QString& description,
                                                      int modelIdx, int extIdx, QWidget* parent)
{
    auto* label
        = new QLabel(QStringLiteral("%1 [%2]").arg(
                         reg.getName(), MyModbusLuaEnums::shortRegNameString(reg.getModbusType(), reg.getAddress())),
                     parent);
    label->setToolTip(description);
    auto* field = new MyIntegerValidatorLineEdit(parent);
    field->setToolTip(description);
    field->setIntegerNotationAllowed(true);
    field->setHexadecimalNotationAllowed(true, QStringLiteral("0x"));
    field->setSignedDecimalAllowed(false);
    field->setValueMinLimit(0);
    field->setValueMaxLimit(0xFFFF);
    // The background shows validity also while the user types.
    field->setFocusBackground(QString());
    field->setProperty("modelIdx", modelIdx);
    field->setProperty("extIdx", extIdx);
    return {label, field};
}

bool storeWord(QObject* sender, unsigned int value, const QList<MyModBusValueModel*>& records)
{
    auto* field = qobject_cast<MyIntegerValidatorLineEdit*>(sender);
    if (!field)
        return false;
    const QVariant modelIdx = field->property("modelIdx");
    const QVariant extIdx = field->property("extIdx");
    if (!modelIdx.isValid() || !extIdx.isValid() || modelIdx.toInt() < 0 || modelIdx.toInt() >= records.size())
        return false;
    records.at(modelIdx.toInt())->setValue(extIdx.toInt(), field->isValid() ? QVariant(value) : QVariant());
    return true;
}

bool allSet(const QList<MyModBusValueModel*>& records)
{
    if (records.isEmpty())
        return false;
    for (const MyModBusValueModel* record : records) {
        if (!record->isValid())
            return false;
    }
    return true;
}

} // namespace MyModBusWordField

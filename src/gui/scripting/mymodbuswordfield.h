#pragma once

#include <QList>
#include <QPair>
#include <QString>

class MyIntegerValidatorLineEdit;
class MyModBusModel;
class MyModBusValueModel;
class QLabel;
class QObject;
class QWidget;

// The rows in which the script test tools take one raw 16-bit register word:
// a label "name [H0040]" and a field for 0 to 0xFFFF in decimal or 0x
// hexadecimal, which knows the record ("modelIdx") and the position in it
// ("extIdx") its value goes to.
namespace MyModBusWordField {

QPair<QLabel*, MyIntegerValidatorLineEdit*> createRow(const MyModBusModel& reg, const QString& description,
                                                      int modelIdx, int extIdx, QWidget* parent);
// Puts the value a row's field reports into its record (unset while the text
// is not valid); false when the sender is no such field or names no record.
bool storeWord(QObject* sender, unsigned int value, const QList<MyModBusValueModel*>& records);
// At least one record, and every one with all its words.
bool allSet(const QList<MyModBusValueModel*>& records);

} // namespace MyModBusWordField

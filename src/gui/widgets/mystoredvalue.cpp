/*
 * Applies the widget's own limit to the stored value and compares the result with what is shown,
 * to tell an untouched field from an edited one. The list needs no comparison, since selectStored
 * leaves an item carrying the value.
 */
#include "gui/widgets/mystoredvalue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>
#include <QLineEdit>
#include <QSpinBox>

namespace MyStoredValue {

QString toStore(const QLineEdit& edit, const QString& stored)
{
    const QString text = edit.text();
    return text == stored.left(edit.maxLength()) ? stored : text;
}

int toStore(const QSpinBox& box, int stored)
{
    const int value = box.value();
    // Range 0 to 100, stored 250: the box shows 100, which equals the clamped 250, so 250 is
    // returned.
    return value == qBound(box.minimum(), stored, box.maximum()) ? stored : value;
}

int toStore(const QComboBox& list, int stored)
{
    return list.currentIndex() < 0 ? stored : list.currentData().toInt();
}

int selectStored(QComboBox& list, const QVariant& stored, const QString& text, bool named)
{
    int index = list.findData(stored);
    if (index < 0) {
        list.addItem(named ? text : QCoreApplication::translate("MyStoredValue", "Unknown (%1)").arg(text), stored);
        index = list.count() - 1;
    }
    list.setCurrentIndex(index);
    return index;
}

} // namespace MyStoredValue

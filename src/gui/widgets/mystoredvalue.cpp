#include "gui/widgets/mystoredvalue.h"

#include <QComboBox>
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
    return value == qBound(box.minimum(), stored, box.maximum()) ? stored : value;
}

int toStore(const QComboBox& list, int stored)
{
    return list.currentIndex() < 0 ? stored : list.currentData().toInt();
}

} // namespace MyStoredValue

#include "gui/widgets/widgetutils.h"

#include <QComboBox>

void setComboVal(QComboBox* combo, int value)
{
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        bool ok = false;
        if (combo->itemData(i, Qt::UserRole).toInt(&ok) == value && ok) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}

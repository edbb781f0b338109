/*
 * Brings an existing entry in line with the data behind it: a combo box moves to the entry holding
 * a number, and a list item takes its icon and text from the node it carries. A null pointer is
 * ignored, and an item without an input/output node stays as it is.
 */
#include "gui/widgets/widgetutils.h"
#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/myiconcache.h"

#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"

#include <QComboBox>
#include <QDebug>
#include <QIcon>
#include <QListWidgetItem>

namespace {
constexpr int kNodeDataRole = Qt::UserRole + 1; // 257
}

void setComboVal(QComboBox* combo, int value)
{
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        bool ok = false;
        // toInt() gives 0 for data that is no number, so without ok a search for 0 would stop
        // there.
        if (combo->itemData(i, Qt::UserRole).toInt(&ok) == value && ok) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}

void refreshListItem(QListWidgetItem* item)
{
    if (!item)
        return;
    const QVariant data = item->data(kNodeDataRole);
    if (!data.canConvert<QNodeData*>())
        return;
    const QNodeData* node = data.value<QNodeData*>();
    if (!node || node->getNodeType() != QNodeData::NodeIo)
        return;
    QBaseIo* io = nullptr;
    if (!node->getData(&io)) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "widgetutils [ERRO]") << "[ERRO]"
                                                                   << "Unable to getBaseIoFromNode";
        return;
    }
    item->setIcon(MyIconCache::icon(io->getNodeIcon(false)));
    item->setText(io->getIoName());
}

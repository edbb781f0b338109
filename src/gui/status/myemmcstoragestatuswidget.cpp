/*
 * Shows the health, wear, capacity and partitions of an eMMC storage, read from a virtual storage
 * I/O. The constructor builds the form, finds the I/O and calls refresh(), which rewrites the
 * labels and rebuilds the partition tree from the current status. usedShareText() turns the sizes
 * of a partition into its last line.
 */
#include "gui/status/myemmcstoragestatuswidget.h"

#include "core/foundation/utils.h"
#include "core/io/myvirtualstorageio.h"
#include "ui_myemmcstoragestatuswidget.h"

#include <QTreeWidgetItem>

MyEmmcStorageStatusWidget::MyEmmcStorageStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                                     bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyEmmcStorageStatusWidget)
{
    ui->setupUi(this);
    // Null for another kind of object, in which case refresh() leaves the form as it is.
    m_io = dynamic_cast<const MyVirtualStorageIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyEmmcStorageStatusWidget::~MyEmmcStorageStatusWidget() = default;

QString MyEmmcStorageStatusWidget::usedShareText(const MyPartitionInfo& partition)
{
    const quint64 size = partition.getSize();
    const quint64 free = partition.getFreeSpace();
    // The master's figures: a size of 0 has no share, and free space beyond
    // the size would wrap the used bytes around.
    if (size == 0 || free > size)
        return QStringLiteral("-");
    // Converted to double first, as the integer quotient would be 0 for any partition not entirely
    // used. The result is cut, not rounded: size 1000 with 335 free is 66.5, shown as "66 % used".
    const double used = double(size - free) / double(size) * 100.0;
    return QString::number(qint64(used)) + QStringLiteral(" % used");
}

void MyEmmcStorageStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived())
        return;
    const MyEmmcStorageStatus& status = m_io->getStatus();
    const QString bytes = QStringLiteral("B");
    ui->lbVersionValue->setText(MyEmmcStorageStatus::getJedecVersionStr(status.getJedecEmmcVersion()));
    // There is no default: a value outside these four leaves the previous text in place.
    switch (status.getEolReservedBlocks()) {
    case MyEmmcStorageStatus::EolNotDefined: ui->lbHealthValue->setText(QStringLiteral("-")); break;
    case MyEmmcStorageStatus::EolNormal: ui->lbHealthValue->setText(QStringLiteral("Ok")); break;
    case MyEmmcStorageStatus::EolWarning: ui->lbHealthValue->setText(QStringLiteral("Warning")); break;
    case MyEmmcStorageStatus::EolUrgent: ui->lbHealthValue->setText(QStringLiteral("Critical")); break;
    }
    ui->lbSlcWearoutValue->setText(QStringLiteral("%1 %").arg(status.getWearoutLevelSlc()));
    ui->lbMlcWearoutValue->setText(QStringLiteral("%1 %").arg(status.getWearoutLevelMlc()));
    ui->lbCapacityValue->setText(Utils::getHumanBinarySizeString(status.getSize(), bytes));

    // Tree items show their texts as plain text, whatever names the master sends.
    QTreeWidget* tree = ui->treePartitions;
    // Deletes the old items; without it each refresh would add the partitions again.
    tree->clear();
    for (const MyPartitionInfo& partition : status.getPartitions()) {
        // Passing the parent to the constructor inserts the item and hands its ownership to the
        // tree.
        auto* item = new QTreeWidgetItem(tree, {QString::fromUtf8(partition.getDevNodeName())});
        new QTreeWidgetItem(item, {QString::fromUtf8(partition.getMountPointName())});
        new QTreeWidgetItem(item, {Utils::getHumanBinarySizeString(partition.getSize(), bytes)});
        new QTreeWidgetItem(item, {usedShareText(partition)});
        // The items are new at each refresh, so a partition the user had collapsed opens again.
        item->setExpanded(true);
    }
    tree->adjustSize();
    adjustSize();
}

#include "app/tempprofiles/mytemperatureslaveinheritanceview.h"

#include "core/tempprofiles/mytemperatureinheritanceitem.h"
#include "core/tempprofiles/mytemperatureinheritancemodel.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

MyTemperatureSlaveInheritanceView::MyTemperatureSlaveInheritanceView(QWidget* parent)
    : QTreeView(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    connect(this, &QWidget::customContextMenuRequested, this,
            &MyTemperatureSlaveInheritanceView::displayDeleteItemContextMenu);
    connect(this, &QAbstractItemView::clicked, this, &MyTemperatureSlaveInheritanceView::selectThisIndexForDeletion);
}

MyTemperatureInheritanceModel* MyTemperatureSlaveInheritanceView::inheritanceModel() const
{
    return qobject_cast<MyTemperatureInheritanceModel*>(model());
}

void MyTemperatureSlaveInheritanceView::selectThisIndexForDeletion(const QModelIndex& index)
{
    if (index.isValid())
        m_markedIndex = index;
}

bool MyTemperatureSlaveInheritanceView::canNotDeleteThisIndex() const
{
    const MyTemperatureInheritanceModel* tree = inheritanceModel();
    if (!tree || !m_markedIndex.isValid())
        return true;
    const MyTemperatureInheritanceItem* item = tree->itemOf(m_markedIndex);
    if (dynamic_cast<const MyTemperatureInheritanceItemOption*>(item))
        return true;
    return item->getParentNode() == tree->getRootNode();
}

void MyTemperatureSlaveInheritanceView::removeThisSlaveSensor()
{
    MyTemperatureInheritanceModel* tree = inheritanceModel();
    if (!tree || !m_markedIndex.isValid() || canNotDeleteThisIndex())
        return;
    const QModelIndex marked = m_markedIndex;
    m_markedIndex = QPersistentModelIndex();
    tree->removeSlaveRow(marked);
}

void MyTemperatureSlaveInheritanceView::displayDeleteItemContextMenu(const QPoint& point)
{
    const QModelIndex index = indexAt(point);
    // An empty spot clears the mark, so no slave marked earlier is offered.
    m_markedIndex = index;
    if (canNotDeleteThisIndex())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("deleteSlaveMenu"));
    QAction* remove = menu.addAction(tr("Delete"));
    connect(remove, &QAction::triggered, this, &MyTemperatureSlaveInheritanceView::removeThisSlaveSensor);
    menu.exec(viewport()->mapToGlobal(point));
}

void MyTemperatureSlaveInheritanceView::keyPressEvent(QKeyEvent* event)
{
    // No key navigation, and no key reaches the dialog's buttons.
    event->accept();
    if (event->key() == Qt::Key_Delete && m_markedIndex.isValid() && !canNotDeleteThisIndex())
        removeThisSlaveSensor();
}

void MyTemperatureSlaveInheritanceView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}

#include "app/tempprofiles/mytemperatureslaveview.h"

#include "app/tempprofiles/mytemperatureslavemodel.h"
#include "core/tempprofiles/mytemperatureslavemimedata.h"

#include <QDrag>
#include <QMouseEvent>

MyTemperatureSlaveView::MyTemperatureSlaveView(QWidget* parent)
    : QTableView(parent)
{
}

void MyTemperatureSlaveView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QAbstractItemView::mousePressEvent(event);
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    const auto* list = qobject_cast<const MyTemperatureSlaveModel*>(model());
    if (selected.isEmpty() || !list)
        return;
    const int row = selected.first().row();
    const QList<QTempIo*> ios = list->getIos();
    if (row < 0 || row >= ios.size())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(new MyTemperatureSlaveMimeData(ios.at(row)));
    drag->exec(Qt::MoveAction);
}

#include "gui/charts/mytemperaturetableview.h"

#include "gui/charts/mytemperatureprofilemodel.h"

#include <QHeaderView>
#include <QKeyEvent>

MyTemperatureTableView::MyTemperatureTableView(QWidget* parent)
    : QTableView(parent)
    , m_delegate(this)
    , m_menu(this)
{
    setMinimumWidth(300);
    // The number and the start time take what their texts need, so at the
    // minimum width the set point column still shows its whole text.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setItemDelegate(&m_delegate);
    connectSlots();
}

MyTemperatureProfileModel* MyTemperatureTableView::getModel() const
{
    return qobject_cast<MyTemperatureProfileModel*>(model());
}

void MyTemperatureTableView::connectSlots()
{
    connect(this, &QWidget::customContextMenuRequested, this, &MyTemperatureTableView::displayRightClickMenu);
}

void MyTemperatureTableView::displayRightClickMenu(QPoint position)
{
    m_menu.showAt(position);
}

void MyTemperatureTableView::keyPressEvent(QKeyEvent* event)
{
    // No other key reaches the view, so none opens an editor.
    switch (event->key()) {
    case Qt::Key_Up:
        selectRow(currentIndex().row() - 1);
        emit activated(currentIndex());
        break;
    case Qt::Key_Down:
        selectRow(currentIndex().row() + 1);
        emit activated(currentIndex());
        break;
    default:
        event->ignore();
        break;
    }
}

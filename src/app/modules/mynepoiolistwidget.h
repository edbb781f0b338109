#pragma once

#include "app/modules/myiolistgrid.h"

#include <QList>
#include <QTime>
#include <QWidget>

class QBaseIo;
class QNepoIo;

namespace Ui {
class MyNepoIoListWidget;
}

// One row per shutter: its name and its rise and down travel times (at most
// ten minutes). Reads the shutters once; the owning dialog takes the rows back
// on OK and writes them.
class MyNepoIoListWidget : public QWidget
{
    Q_OBJECT

public:
    MyNepoIoListWidget(QWidget* parent, const QList<const QNepoIo*>& ios, const QBaseIo* editedIo);
    ~MyNepoIoListWidget() override;

    QString getIoName(int row) const;
    QTime getUpTime(int row) const;
    QTime getDownTime(int row) const;
    void setLineEnable(int row, bool enabled);

private:
    QTime timeAt(int row, int column) const;

    Ui::MyNepoIoListWidget* ui;
    MyIoListGrid m_grid;
};

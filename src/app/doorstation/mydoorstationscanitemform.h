#pragma once

#include <QSharedPointer>
#include <QWidget>

class MyDoorStationItem;

namespace Ui {
class MyDoorStationScanItemForm;
}

// The list entry of a found door station that is not yet a module: its IP
// address, MAC address and host name, and "Add", which asks the login first.
class MyDoorStationScanItemForm : public QWidget
{
    Q_OBJECT

public:
    MyDoorStationScanItemForm(QWidget* parent, QSharedPointer<MyDoorStationItem> item);
    ~MyDoorStationScanItemForm() override;

    QSharedPointer<MyDoorStationItem> getItem() const { return m_item; }

public slots:
    void on_pushButtonAdd_clicked();

signals:
    void addItem(QSharedPointer<MyDoorStationItem> item);

private:
    Ui::MyDoorStationScanItemForm* ui;
    QSharedPointer<MyDoorStationItem> m_item;
};

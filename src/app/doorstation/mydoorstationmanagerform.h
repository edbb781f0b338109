#pragma once

#include <QDialog>
#include <QList>

class MyBaseDoorStationModule;
class MyDoorStationManagerItemForm;

namespace Ui {
class MyDoorStationManagerForm;
}

// A plain list of door-station entries for a given list of modules. The
// entries' Edit and Remove reach no owner here; the MAC change works.
class MyDoorStationManagerForm : public QDialog
{
    Q_OBJECT

public:
    MyDoorStationManagerForm(QWidget* parent, QList<MyBaseDoorStationModule*>& modules);
    ~MyDoorStationManagerForm() override;

    const QList<MyDoorStationManagerItemForm*>& getItemForms() const { return m_itemForms; }

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::MyDoorStationManagerForm* ui;
    QList<MyDoorStationManagerItemForm*> m_itemForms;
};

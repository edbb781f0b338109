#pragma once

#include <QWidget>

class MyBaseDoorStationModule;

namespace Ui {
class MyDoorStationManagerItemForm;
}

// The list entry of one door-station module: its IP address, MAC address and
// name, Edit and Remove (asked of the owner by signal), and the MAC change
// that moves the module to a replacement station of the same model.
class MyDoorStationManagerItemForm : public QWidget
{
    Q_OBJECT

public:
    // The MAC pattern of the change: six pairs, each separator a dash, a colon or none.
    static const char* const MacPattern;

    MyDoorStationManagerItemForm(QWidget* parent, MyBaseDoorStationModule* module);
    ~MyDoorStationManagerItemForm() override;

    MyBaseDoorStationModule* getModule() const { return m_module; }

    // Writes the new MAC (raw form) into the record, its host name, the
    // module's name and its I/O names, replacing each occurrence of the old
    // MAC (case-sensitive).
    static void applyNewMac(MyBaseDoorStationModule& module, const QString& newMac);

public slots:
    void updateDisplayedInfo();
    void on_pushButtonEdit_clicked();
    void on_pushButtonRemove_clicked();
    void cb_actionChangeMac_triggered(bool checked);

signals:
    void editItem(MyBaseDoorStationModule* module);
    void removeItem(MyBaseDoorStationModule* module);

private:
    Ui::MyDoorStationManagerItemForm* ui;
    MyBaseDoorStationModule* m_module;
};

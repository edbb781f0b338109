#pragma once

#include <QDialog>

class MyObxManager;
class MyTreatComPc;
class QComboBox;
class QTempIo;

namespace Ui {
class MyTemperatureSensorWindow;
}

// The settings window of one temperature sensor: which of the project's
// profiles heats and cools each day of its week and its comfort slot. OK
// writes the week into the sensor and accepts; Cancel writes nothing.
class MyTemperatureSensorWindow : public QDialog
{
    Q_OBJECT

public:
    MyTemperatureSensorWindow(MyObxManager* project, MyTreatComPc* taskManager, QTempIo* sensor,
                              QWidget* parent);
    ~MyTemperatureSensorWindow() override;

    // Week slots in table order: Monday to Sunday, then comfort.
    static constexpr int SlotCount = 8;

public slots:
    void accept() override;

private:
    QComboBox* profileCombo(int slot, bool cooling) const;

    Ui::MyTemperatureSensorWindow* ui;
    MyObxManager* m_project;
    QTempIo* m_sensor;
};

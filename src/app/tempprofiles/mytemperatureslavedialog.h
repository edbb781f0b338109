#pragma once

#include <QDialog>

class MyObxManager;
class MyTemperatureInheritanceModel;
class MyTemperatureSlaveModel;
class QModelIndex;
class QTempIo;

namespace Ui {
class MyTemperatureSlaveDialog;
}

// The slave sensors of every temperature sensor of the project: a tree of
// masters, their slaves and what each slave inherits, and the list of sensors
// to drag onto a master. OK writes the whole tree into the sensors; Cancel
// writes nothing.
class MyTemperatureSlaveDialog : public QDialog
{
    Q_OBJECT

public:
    // current: the sensor whose window opened the dialog, shown in red.
    MyTemperatureSlaveDialog(MyObxManager* project, const QTempIo* current, QWidget* parent = nullptr);
    ~MyTemperatureSlaveDialog() override;

    MyTemperatureInheritanceModel* getInheritanceModel() const { return m_treeModel; }
    MyTemperatureSlaveModel* getSlaveModel() const { return m_listModel; }

public slots:
    void saveInObx();
    void changeTreeViewItemOption(const QModelIndex& index);

private:
    MyObxManager* m_project;
    Ui::MyTemperatureSlaveDialog* ui;
    MyTemperatureInheritanceModel* m_treeModel = nullptr;
    MyTemperatureSlaveModel* m_listModel = nullptr;
};

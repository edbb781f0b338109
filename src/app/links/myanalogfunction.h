#pragma once

#include <QDialog>
#include <QList>

class MyFunctionClass;
class MyObxManager;
class QPoint;

namespace Ui {
class MyAnalogFunction;
}

// Lists the project's analogue functions and creates, renames, redraws and
// deletes them; the loaded function's points are edited in the chart. Save
// and Delete change the project's function table at once, so OK and Cancel
// only close the dialog.
class MyAnalogFunction : public QDialog
{
    Q_OBJECT

public:
    // function: the one to load first, or null.
    MyAnalogFunction(QWidget* parent, MyObxManager* project, MyFunctionClass* function);
    ~MyAnalogFunction() override;

    // The functions of the project's function table, in table order.
    static QList<MyFunctionClass*> projectFunctions(MyObxManager& project);

    // Null while no list row is loaded.
    MyFunctionClass* getSelectedFunction() const { return m_selectedFunction; }
    void fillTableWidget();
    // True when a 0-10 V input's function link names the function.
    bool functionIsUsed(int id);

private slots:
    void on_listWidgetFunction_currentRowChanged(int currentRow);
    void on_PushButtonNew_clicked();
    void on_pushButtonSave_clicked();
    void on_pushButtonDelete_clicked();
    void on_graphicsViewFunction_customContextMenuRequested(const QPoint& pos);
    void cb_ChartPressEvent();
    void cb_deletePoint();

private:
    // The list and the function references, in the project's table order.
    void fillFunctionList();
    // The chart's points as the function's selected values.
    void storePoints(MyFunctionClass& function);

    Ui::MyAnalogFunction* ui;
    MyObxManager* m_project;
    MyFunctionClass* m_selectedFunction = nullptr;
    bool m_newFunction = false;
    QList<MyFunctionClass*> m_functions;
};

#pragma once

#include "core/scripting/mymodbusmodel.h"

#include <QWidget>

namespace Ui {
class MyModBusLuaWidget;
}

class QPoint;

// One row of the Lua script editor's register list: the register's name and
// addresses, a button to insert the name at the text cursor and a context
// menu to edit or delete it. It only reports the wish; the editor acts.
class MyModBusLuaWidget : public QWidget
{
    Q_OBJECT

public:
    MyModBusLuaWidget(const MyModBusModel& model, QWidget* parent);
    ~MyModBusLuaWidget() override;

    MyModBusModel model() const { return m_model; }
    // The label keeps the text it got at construction.
    void setModel(const MyModBusModel& model) { m_model = model; }
    // Gates editing and deleting; the widget itself stays enabled.
    void setEnabled(bool enabled);

signals:
    void editModBus(MyModBusModel model);
    void deleteModBus(MyModBusModel model);
    void insertModBusName(MyModBusModel model);

public slots:
    void on_pushButton_clicked();
    void on_MyModBusLuaWidget_customContextMenuRequested(const QPoint& pos);
    void cb_editModBus();
    void cb_deleteModBus();

private:
    Ui::MyModBusLuaWidget* ui;
    MyModBusModel m_model;
    bool m_enabled = true;
};

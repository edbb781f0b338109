#pragma once

#include "gui/status/mybasestatuswidget.h"
#include "gui/status/myluascriptstatusmodel.h"

class MyBaseModbusIo;
class QTableView;

// The state of the input and output scripts of each Lua item of a Modbus
// I/O. Its rows are built once; refresh() updates the ones shown.
class MyLuaScriptStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    // An object that is not a Modbus I/O gives an empty table without buttons.
    MyLuaScriptStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyLuaScriptStatusWidget() override;

    void refresh() override;
    void verticalResizeTableViewToContents();

private:
    void loadModel();

    QTableView* m_tableView = nullptr;
    const MyBaseModbusIo* m_io = nullptr;
    MyLuaScriptStatusModel m_model;
};

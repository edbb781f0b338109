#pragma once

#include "gui/status/mybasestatuswidget.h"
#include "gui/status/mymodbusregstatusmodel.h"

class MyBaseModbusIo;
class QTableView;

// The last value and Modbus error of each register the Lua items of a Modbus
// I/O use. Its rows are built once; refresh() updates the ones shown.
class MyModbusIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    // An object that is not a Modbus I/O gives an empty table without buttons.
    MyModbusIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyModbusIoStatusWidget() override;

    void refresh() override;
    void verticalResizeTableViewToContents();

private:
    void loadModel();

    QTableView* m_tableView = nullptr;
    const MyBaseModbusIo* m_io = nullptr;
    MyModbusRegStatusModel m_model;
};

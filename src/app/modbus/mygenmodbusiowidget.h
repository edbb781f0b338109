#pragma once

#include "app/modbus/mybasemodbusiowidget.h"

#include <QHash>

class MyBaseIoExtraWidget;
class MyClickableLabel;
class QCheckBox;
class QLineEdit;

namespace Ui {
class MyGenModbusIoWidget;
}

// The per-I/O widget of every Modbus I/O: its name and one row per register
// kind the I/O can serve (enable box, kind name, "Edit script"), plus the
// type-specific extra settings when the I/O has some. Works on copies of the
// I/O's Lua items and writes them back only on save.
class MyGenModbusIoWidget : public MyBaseModbusIoWidget
{
    Q_OBJECT

public:
    MyGenModbusIoWidget(QWidget* parent, const QBaseIo* io, MyBaseIoExtraWidget* extraWidget);
    ~MyGenModbusIoWidget() override;

    void loadDataFromIo(const QBaseIo* io) override;
    void saveDataToIo(QBaseIo* io) const override;

    // Enables the script buttons of the kinds that have a working copy and
    // refreshes the issue state.
    void refreshUi();

public slots:
    void cb_checkbox_stateChanged(int state);
    void cb_label_clicked();

private:
    Ui::MyGenModbusIoWidget* ui;
    MyBaseIoExtraWidget* extraWidget;
    QLineEdit* nameEdit = nullptr;
    QCheckBox* rawValuesCheckBox = nullptr;
    QHash<RegisterType, QCheckBox*> enableCheckBoxes;
    QHash<RegisterType, MyClickableLabel*> kindLabels;
};

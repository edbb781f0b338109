#pragma once

#include "core/scripting/mymodbusluaregisterrules.h"
#include "core/scripting/mymodbusmodel.h"

#include <QDialog>
#include <QList>
#include <QString>

namespace Ui {
class MyModBusLuaConfigDialog;
}

class QKeyEvent;
class QTreeWidgetItem;
class QWidget;

// Defines the Modbus registers a device's Lua scripts may use: type,
// address, Lua name, format, number of items, access and description, with
// the extension registers a register spanning several slots needs. At most
// five slots, extensions included. The caller reads getReturnValues() and
// getModify() after the dialog is accepted.
class MyModBusLuaConfigDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxRegisters = MyModbusLuaRegisterRules::MaxRegisters;

    // reg is shown first (a default model for none); scriptMandatory must
    // outlive the dialog.
    MyModBusLuaConfigDialog(MyModBusModel reg, const bool& scriptMandatory, QWidget* parent,
                            QList<MyModBusModel> regs);
    ~MyModBusLuaConfigDialog() override;

    QList<MyModBusModel> getReturnValues() const { return registers; }
    bool getModify() const { return modified; }

public slots:
    void on_addressLineEdit_textChanged(const QString& text);
    void on_nameLineEdit_textChanged(const QString& text);
    void on_cbRegType_currentIndexChanged(int index);
    void on_cancelButton_clicked();
    void on_treeWidgetRegister_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_descriptionPlainTextEdit_textChanged();
    void on_pbRevert_clicked();
    void on_pbSave_clicked();
    void on_pbNew_clicked();
    void on_pbDelete_clicked();
    void on_okButton_clicked();
    void cb_rbRegAccess_toggled(bool checked);
    void cb_sbNbrItems_valueChanged(int value);
    void cb_cbDataFormat_currentIndexChanged(int index);
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    using Reg = MyModbusRegItem;
    using Enums = MyModbusLuaEnums;

    void setModel(const MyModBusModel& model);
    void resetModel();
    QTreeWidgetItem* displayRegister(QList<MyModBusModel> regs);
    bool checkDuplicate(const int& row);
    void updateLayout();
    void updateDataFormat();
    // The spin box's step for the type; a type without one keeps the step.
    void setItemStep(MyModbusRegItem::EnumModbusRegType type);
    // The counts the format allows; a format this program does not list
    // keeps the register's own count.
    void setItemRange(MyModbusLuaEnums::DataFormat format);
    // An access or format the stored register carries that the form does not
    // offer is shown and offered as stored.
    void showAccess(MyModbusLuaEnums::RegisterAccess access, bool stored);
    void offerStoredFormat(const MyModBusModel& model);
    void updateModBusFunctionCode();
    void adjustExtensionReg(const int& count);
    void enableEditableWidgets(bool enabled);
    // Rebuilds currentReg's extensions for its number of slots.
    void rebuildExtensionRegs();
    // Saves the form; false when a warning was shown.
    bool save();
    int treeRow() const;
    bool isBlank(const MyModBusModel& model) const;
    bool addressTextValid() const;
    void markInvalid(QWidget* field, const QString& toolTip);
    void markValid(QWidget* field);

    const QString invalidColor = QStringLiteral("#FFA07A");
    Ui::MyModBusLuaConfigDialog* ui;
    MyModBusModel currentReg;
    MyModBusModel selectedReg;
    int currentRow = -1;
    QList<MyModBusModel> registers;
    bool modified = false;
    bool loading = false;
    const bool& scriptMandatory;
};

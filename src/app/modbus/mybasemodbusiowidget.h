#pragma once

#include "app/modbus/mybaseiowidget.h"
#include "core/foundation/myzvenum.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/scripting/mymodbusmodel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class QPushButton;

// What the Lua script editor is given for one item, and what it gives back
// when the user accepted a modification.
struct MyLuaEditorRequest
{
    // In, in the order the editor takes them.
    QString registerName;
    QString description;
    int argsCount = 0;
    QMap<int, QString> constants;
    QList<MyModBusModel> models;
    QString scriptIn;
    QString scriptOut;
    QString retInfoIn;
    QString retInfoOut;
    bool inMandatory = true;
    bool outMandatory = true;
    // Declaration lines of the constants, put in front of both scripts.
    QString registerArgument;

    // Out, read only when the runner answers true.
    QString fullScriptIn;
    QString fullScriptOut;
    QString helpTextIn;
    QString helpTextOut;
    QList<MyModBusModel> modbusList;
};

// Base of the per-I/O widgets of Modbus I/Os: the working copies of the I/O's
// Lua items, one script button per register type, the warning icons on those
// buttons and the launch of the Lua script editor on one item.
class MyBaseModbusIoWidget : public MyBaseIoWidget
{
    Q_OBJECT

public:
    using RegisterType = MyZvEnum::EnumThirdPartySensorRegisterType;
    // Runs the Lua script editor modally; true when it was accepted with a
    // modification, the results then filled in.
    using LuaEditorRunner = std::function<bool(QWidget* parent, MyLuaEditorRequest& request)>;

    explicit MyBaseModbusIoWidget(QWidget* parent);
    ~MyBaseModbusIoWidget() override;

    void refreshPushButton();
    bool hasAtLeastOneIssue() const override;
    // Throws std::bad_typeid when the working copy has no item of that type.
    MyLuaModbusItem& getRegister(RegisterType type);
    void openEditor(MyLuaModbusItem& item);

    // The register list as the editor's models: an extension register rides in
    // the model before it; registers that make no valid model are left out.
    static QList<MyModBusModel> toEditorModels(const QList<MyModbusRegItem>& registers);
    // Each model, then each of its extensions, as one register each.
    static QList<MyModbusRegItem> fromEditorModels(const QList<MyModBusModel>& models);

    // The editor the script buttons open; the program installs the Lua script
    // editor dialog, tests a script. An empty runner uninstalls.
    static void setLuaEditorRunner(LuaEditorRunner runner);

public slots:
    void cb_pushButtonLua_clicked(bool checked);

protected:
    QHash<RegisterType, MyLuaModbusItem> luaItems;
    QHash<RegisterType, QPushButton*> editButtons;
};

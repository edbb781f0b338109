#pragma once

#include "app/modbus/mybaseiowidget.h"
#include "core/foundation/myzvenum.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/scripting/mymodbusmodel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class QPushButton;

// Base of the per-I/O widgets of Modbus I/Os: the working copies of the I/O's
// Lua items, one script button per register type, the warning icons on those
// buttons and the launch of the Lua script editor on one item.
class MyBaseModbusIoWidget : public MyBaseIoWidget
{
    Q_OBJECT

public:
    using RegisterType = MyZvEnum::EnumThirdPartySensorRegisterType;

    explicit MyBaseModbusIoWidget(QWidget* parent);
    ~MyBaseModbusIoWidget() override;

    void refreshPushButton();
    bool hasAtLeastOneIssue() const override;
    // Throws std::bad_typeid when the working copy has no item of that type.
    MyLuaModbusItem& getRegister(RegisterType type);
    void openEditor(MyLuaModbusItem& item);
    // The registers (Lua items) of the working copy.
    int registerCount() const { return luaItems.size(); }

    // The register list as the editor's models: an extension register rides in
    // the model before it; registers that make no valid model are left out.
    static QList<MyModBusModel> toEditorModels(const QList<MyModbusRegItem>& registers);
    // Each model, then each of its extensions, as one register each.
    static QList<MyModbusRegItem> fromEditorModels(const QList<MyModBusModel>& models);

public slots:
    void cb_pushButtonLua_clicked(bool checked);

protected:
    QHash<RegisterType, MyLuaModbusItem> luaItems;
    QHash<RegisterType, QPushButton*> editButtons;
};

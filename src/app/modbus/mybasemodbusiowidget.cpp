#include "app/modbus/mybasemodbusiowidget.h"

#include "core/foundation/utils.h"

#include <QDebug>
#include <QIcon>
#include <QPushButton>
#include <QVariant>

#include <typeinfo>

namespace MyBaseModbusIoWidgetLocal {

MyBaseModbusIoWidget::LuaEditorRunner& editorRunner()
{
    static MyBaseModbusIoWidget::LuaEditorRunner runner;
    return runner;
}

MyModBusModel modelFromRegister(const MyModbusRegItem& reg)
{
    MyModBusModel model;
    model.setName(reg.getRegisterName());
    model.setAddress(reg.getAddressOffset());
    model.setModBusType(reg.getModbusType());
    model.setRegisterAccess(Utils::convertMyModbusItemEnumRegAccessToMyModbusLuaEnums(reg.getRegisterAccess()));
    model.setDescription(reg.getUserDescription());
    model.setDataFormat(Utils::convertMyModbusItemEnumDataFormatToMyModbusLuaEnums(reg.getDataFormat()));
    model.setNbrOfItems(reg.getNbrData());
    return model;
}

MyModbusRegItem registerFromModel(const MyModBusModel& model)
{
    MyModbusRegItem reg;
    reg.setRegisterName(model.getName());
    reg.setAddressOffset(model.getAddress());
    reg.setModbusType(model.getModbusType());
    reg.setRegisterAccess(Utils::convertMyModbusLuaEnumsRegAccessToMyModbusItemEnum(model.getRegisterAccess()));
    reg.setUserDescription(model.getDescription());
    reg.setDataFormat(Utils::convertMyModbusLuaEnumsDataFormatToMyModbusItemEnum(model.getDataFormat()));
    // The register item's own setter checks the count against the format.
    reg.setNbrData(static_cast<quint16>(model.getNbrOfItems()));
    return reg;
}

} // namespace MyBaseModbusIoWidgetLocal

MyBaseModbusIoWidget::MyBaseModbusIoWidget(QWidget* parent)
    : MyBaseIoWidget(parent)
{
}

MyBaseModbusIoWidget::~MyBaseModbusIoWidget()
{
    luaItems.clear();
    editButtons.clear();
}

void MyBaseModbusIoWidget::setLuaEditorRunner(LuaEditorRunner runner)
{
    MyBaseModbusIoWidgetLocal::editorRunner() = std::move(runner);
}

void MyBaseModbusIoWidget::refreshPushButton()
{
    if (editButtons.isEmpty()) {
        emit ioHasIssues(true);
        return;
    }
    bool enabledSeen = false;
    bool issue = false;
    for (auto it = editButtons.constBegin(); it != editButtons.constEnd(); ++it) {
        QPushButton* button = it.value();
        if (!button)
            continue;
        if (!button->isEnabled()) {
            button->setIcon(QIcon());
            continue;
        }
        enabledSeen = true;
        auto item = luaItems.constFind(it.key());
        if (item == luaItems.constEnd() || item->isValid()) {
            button->setIcon(QIcon());
        } else {
            button->setIcon(QIcon(QStringLiteral(":/PrgIcons/Warning")));
            issue = true;
        }
    }
    emit ioHasIssues(!enabledSeen || issue);
}

bool MyBaseModbusIoWidget::hasAtLeastOneIssue() const
{
    // Only the warning is ever set as an icon, so any icon means an invalid script.
    for (const QPushButton* button : editButtons) {
        if (button && !button->icon().isNull())
            return true;
    }
    return false;
}

MyLuaModbusItem& MyBaseModbusIoWidget::getRegister(RegisterType type)
{
    auto it = luaItems.find(type);
    if (it == luaItems.end())
        throw std::bad_typeid();
    return it.value();
}

void MyBaseModbusIoWidget::cb_pushButtonLua_clicked(bool checked)
{
    Q_UNUSED(checked)
    const QObject* button = sender();
    const QString name = button ? button->objectName() : QString();
    const QVariant property = button ? button->property("LuaRegType") : QVariant();
    if (!property.isValid()) {
        qCritical() << "No LuaRegType property for pushbutton" << name;
        return;
    }
    if (!property.canConvert<RegisterType>()) {
        qCritical() << "LuaRegType property is not a MyZvEnum::EnumThirdPartySensorRegisterType for" << name
                    << property.typeName();
        return;
    }
    const RegisterType type = property.value<RegisterType>();
    try {
        MyLuaModbusItem& item = getRegister(type);
        openEditor(item);
    } catch (const std::bad_typeid& error) {
        qCritical() << "Unable to edit" << static_cast<int>(type) << error.what();
    }
}

QList<MyModBusModel> MyBaseModbusIoWidget::toEditorModels(const QList<MyModbusRegItem>& registers)
{
    QList<MyModBusModel> models;
    MyModBusModel current;
    for (const MyModbusRegItem& reg : registers) {
        if (reg.getModbusType() == MyModbusRegItem::ModbusRegTypeExtension) {
            if (current.isValid())
                current.addExtension(MyBaseModbusIoWidgetLocal::modelFromRegister(reg));
            else
                qWarning() << "Error. Extension register is the first of the list !";
            continue;
        }
        if (current.isValid())
            models.append(current);
        current = MyBaseModbusIoWidgetLocal::modelFromRegister(reg);
    }
    if (current.isValid())
        models.append(current);
    return models;
}

QList<MyModbusRegItem> MyBaseModbusIoWidget::fromEditorModels(const QList<MyModBusModel>& models)
{
    QList<MyModbusRegItem> registers;
    for (const MyModBusModel& model : models) {
        registers.append(MyBaseModbusIoWidgetLocal::registerFromModel(model));
        for (const MyModBusModel& extension : model.getExtensionsConst())
            registers.append(MyBaseModbusIoWidgetLocal::registerFromModel(extension));
    }
    return registers;
}

void MyBaseModbusIoWidget::openEditor(MyLuaModbusItem& item)
{
    const MyModbusZvItem& zvItem = item.getModbusZvItemConst();
    MyLuaEditorRequest request;
    request.registerName = item.getRegisterName();
    request.description = MyLuaModbusItem::getRegisterDescription(item.getZvRegType());
    request.argsCount = MyLuaModbusItem::getRegisterArgsCount(item.getZvRegType());
    request.constants = item.getZvLuaConstants();
    request.models = toEditorModels(zvItem.getModbusRegsConst());
    request.scriptIn = item.getScriptIn();
    request.scriptOut = item.getScriptOut();
    request.retInfoIn = zvItem.getModbus2zvRetInfo();
    request.retInfoOut = zvItem.getZv2modbusRetInfo();
    request.inMandatory = item.getScriptInMandatory();
    request.outMandatory = item.getScriptOutMandatory();
    request.registerArgument = Utils::getLuaConstantScriptString(request.constants);

    const LuaEditorRunner& runner = MyBaseModbusIoWidgetLocal::editorRunner();
    if (!runner) {
        qCritical() << "No Lua script editor installed, unable to edit" << request.registerName;
    } else if (runner(this, request)) {
        qInfo() << "Modif content";
        item.setScriptIn(request.fullScriptIn);
        item.setScriptOut(request.fullScriptOut);
        MyModbusZvItem& target = item.getModbusZvItemRef();
        target.setModbus2zvRetInfo(request.helpTextIn);
        target.setZv2modbusRetInfo(request.helpTextOut);
        target.setModbusRegs(fromEditorModels(request.modbusList));
    }
    refreshPushButton();
}

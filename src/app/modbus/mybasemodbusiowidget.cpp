/*
 * Keeps a working copy of Lua items by register kind and edits one of them in a modal script
 * editor. A script button carries its kind as a property; the click slot uses it to find the item
 * and open the editor, and an accepted change goes back into the working copy. Registers become
 * editor models and return as registers, with each extension held by the model before it. Closing
 * the editor refreshes the button icons, which also store the issue state that is read later.
 */
#include "app/modbus/mybasemodbusiowidget.h"
#include "gui/widgets/myiconcache.h"

#include "app/scripting/mymodbusluaeditordialog.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/utils.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QIcon>
#include <QPushButton>
#include <QVariant>

#include <typeinfo>

namespace MyBaseModbusIoWidgetLocal {

// Both sides number access and format alike: a value neither lists (a newer
// device file's) is carried as stored rather than read as the default.
bool listedAccess(quint8 access)
{
    // The argument is unsigned, so the upper bound alone is enough. A number above it skips the
    // converters, both on the way to the editor and on the way back.
    return access <= MyModbusRegItem::RegisterAccessWriteOnly;
}

bool listedFormat(quint8 format)
{
    return format <= MyModbusRegItem::DataFormatRaw;
}

MyModbusLuaEnums::RegisterAccess editorAccess(MyModbusRegItem::RegisterAccess access)
{
    // The plain cast has its mirror in registerAccess(), so an unlisted number that passes through
    // both comes back unchanged. The two must keep the same test.
    return listedAccess(access) ? Utils::convertMyModbusItemEnumRegAccessToMyModbusLuaEnums(access)
                                : MyModbusLuaEnums::RegisterAccess(quint8(access));
}

MyModbusRegItem::RegisterAccess registerAccess(MyModbusLuaEnums::RegisterAccess access)
{
    return listedAccess(access) ? Utils::convertMyModbusLuaEnumsRegAccessToMyModbusItemEnum(access)
                                : MyModbusRegItem::RegisterAccess(quint8(access));
}

MyModbusLuaEnums::DataFormat editorFormat(MyModbusRegItem::DataFormat format)
{
    return listedFormat(format) ? Utils::convertMyModbusItemEnumDataFormatToMyModbusLuaEnums(format)
                                : MyModbusLuaEnums::DataFormat(quint8(format));
}

MyModbusRegItem::DataFormat registerFormat(MyModbusLuaEnums::DataFormat format)
{
    return listedFormat(format) ? Utils::convertMyModbusLuaEnumsDataFormatToMyModbusItemEnum(format)
                                : MyModbusRegItem::DataFormat(quint8(format));
}

MyModBusModel modelFromRegister(const MyModbusRegItem& reg)
{
    MyModBusModel model;
    model.setName(reg.getRegisterName());
    model.setAddress(reg.getAddressOffset());
    model.setModBusType(reg.getModbusType());
    model.setRegisterAccess(editorAccess(reg.getRegisterAccess()));
    model.setDescription(reg.getUserDescription());
    model.setDataFormat(editorFormat(reg.getDataFormat()));
    model.setNbrOfItems(reg.getNbrData());
    return model;
}

// Inverse of modelFromRegister(): a field copied in one must be copied in the other, or editing
// loses it. The count is narrowed to 16 bits, so 65536 would become 0.
MyModbusRegItem registerFromModel(const MyModBusModel& model)
{
    MyModbusRegItem reg;
    reg.setRegisterName(model.getName());
    reg.setAddressOffset(model.getAddress());
    reg.setModbusType(model.getModbusType());
    reg.setRegisterAccess(registerAccess(model.getRegisterAccess()));
    reg.setUserDescription(model.getDescription());
    // The format goes in before the count, so that the check made by setNbrData() sees the right
    // format.
    reg.setDataFormat(registerFormat(model.getDataFormat()));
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
    // The button pointers are only dropped here; the buttons belong to their Qt parent.
    luaItems.clear();
    editButtons.clear();
}

// Sets the icons from the validity of the items and emits the result. An enabled button without an
// item counts as valid. Having no buttons, or none enabled, is reported as an issue as well.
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
            button->setIcon(MyIconCache::icon(QStringLiteral(":/PrgIcons/Warning")));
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

// The reference points into the hash, so it holds only until an item is inserted or removed.
MyLuaModbusItem& MyBaseModbusIoWidget::getRegister(RegisterType type)
{
    auto it = luaItems.find(type);
    if (it == luaItems.end())
        throw std::bad_typeid();
    return it.value();
}

// Works only when a button's signal calls it, since sender() supplies the kind.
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

// A model is held in current until the next ordinary register or the end shows that its extensions
// are complete. Registers A, x, y, B give two models: A with extensions x and y, then B. An
// extension that follows an invalid register is dropped with a warning.
QList<MyModBusModel> MyBaseModbusIoWidget::toEditorModels(const QList<MyModbusRegItem>& registers)
{
    QList<MyModBusModel> models;
    MyModBusModel current;
    for (const MyModbusRegItem& reg : registers) {
        if (reg.getModbusType() == MyModbusRegItem::ModbusRegTypeExtension) {
            if (current.isValid())
                current.addExtension(MyBaseModbusIoWidgetLocal::modelFromRegister(reg));
            else
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusiowidget Error Extension register is the first")
                    << "Error. Extension register is the first of the list !";
            continue;
        }
        if (current.isValid())
            models.append(current);
        current = MyBaseModbusIoWidgetLocal::modelFromRegister(reg);
    }
    // The last model has no following register to push it out, so it is added here.
    if (current.isValid())
        models.append(current);
    return models;
}

// Extensions directly follow their model, the order toEditorModels() relies on: A with x, then B,
// gives A, x, B. Only one level of extensions is written.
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

// The item must stay in place while the modal editor runs, so luaItems may not change until it
// closes.
void MyBaseModbusIoWidget::openEditor(MyLuaModbusItem& item)
{
    const MyModbusZvItem& zvItem = item.getModbusZvItemConst();
    const MyZvEnum::EnumThirdPartySensorRegisterType type = item.getZvRegType();
    // The editor holds these by reference: they live until it is gone.
    const QMap<int, QString> constants = item.getZvLuaConstants();
    const bool inMandatory = item.getScriptInMandatory();
    const bool outMandatory = item.getScriptOutMandatory();

    MyModBusLuaEditorDialog editor(this, item.getRegisterName(), MyLuaModbusItem::getRegisterDescription(type),
                                   MyLuaModbusItem::getRegisterArgsCount(type), constants,
                                   toEditorModels(zvItem.getModbusRegsConst()), item.getScriptIn(),
                                   item.getScriptOut(), zvItem.getModbus2zvRetInfo(), zvItem.getZv2modbusRetInfo(),
                                   inMandatory, outMandatory);
    editor.setRegisterArgument(Utils::getLuaConstantScriptString(constants));
    // Without a change and an acceptance the item stays as it was, including registers that
    // toEditorModels() left out. After an accepted change, the editor's list replaces the whole
    // register list.
    if (MyMessageBoxQuestion::current().exec(&editor) == QDialog::Accepted && editor.isModified()) {
        qInfo() << "Modif content";
        item.setScriptIn(editor.getFullLuaInputScript());
        item.setScriptOut(editor.getFullLuaOutputScript());
        MyModbusZvItem& target = item.getModbusZvItemRef();
        target.setModbus2zvRetInfo(editor.inputHelpText());
        target.setZv2modbusRetInfo(editor.outputHelpText());
        target.setModbusRegs(fromEditorModels(editor.modbusList()));
    }
    refreshPushButton();
}

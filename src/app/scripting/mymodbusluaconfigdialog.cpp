#include "app/scripting/mymodbusluaconfigdialog.h"

#include "ui_mymodbusluaconfigdialog.h"

#include "core/scripting/mymodbusluaregisterrules.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>

namespace MyModBusLuaConfigDialogDetail {

QString invalidStyle(const QWidget* field, const QString& color)
{
    if (field->inherits("QComboBox"))
        return QStringLiteral("QComboBox {border: 1px solid %1;}").arg(color);
    if (field->inherits("QSpinBox"))
        return QStringLiteral("QSpinBox {background-color:%1;}").arg(color);
    return QStringLiteral("QLineEdit {background-color:%1;}").arg(color);
}

MyUserQuestion::Button askLuaConfig(MyUserQuestion::Icon icon, const QString& title, const QString& text,
                           MyUserQuestion::Buttons buttons, MyUserQuestion::Button defaultButton)
{
    MyUserQuestion::Question question;
    question.icon = icon;
    question.title = title;
    question.text = text;
    question.buttons = buttons;
    question.defaultButton = defaultButton;
    return MyMessageBoxQuestion::current().ask(question);
}

void warnLuaConfig(const QString& text)
{
    askLuaConfig(MyUserQuestion::IconWarning, MyModBusLuaConfigDialog::tr("Error"), text, MyUserQuestion::Ok,
        MyUserQuestion::Ok);
}

} // namespace MyModBusLuaConfigDialogDetail

using namespace MyModBusLuaConfigDialogDetail;

MyModBusLuaConfigDialog::MyModBusLuaConfigDialog(MyModBusModel reg, const bool& scriptMandatory, QWidget* parent,
                                                 QList<MyModBusModel> regs)
    : QDialog(parent)
    , ui(new Ui::MyModBusLuaConfigDialog)
    , selectedReg(reg)
    , registers(regs)
    , scriptMandatory(scriptMandatory)
{
    ui->setupUi(this);
    MyModBusModel::registerMetaType();
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    ui->pbSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->pbNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->pbDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->pbRevert->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    // The function text takes up to two lines; the form's size is a floor
    // that larger fonts may need to exceed.
    ui->lbCommandValue->setMinimumHeight(2 * ui->lbCommandValue->fontMetrics().lineSpacing());
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    resize(size().expandedTo(minimumSize()));
    blockSignals(true);

    const QList<QPair<QRadioButton*, Enums::RegisterAccess>> modes{{ui->rbRw, Enums::RegisterAccessNormal},
                                                                    {ui->rbRo, Enums::RegisterAccessReadOnly},
                                                                    {ui->rbWo, Enums::RegisterAccessWriteOnly}};
    for (const auto& mode : modes) {
        mode.first->setProperty("RegAccess", QVariant::fromValue(mode.second));
        connect(mode.first, &QRadioButton::toggled, this, &MyModBusLuaConfigDialog::cb_rbRegAccess_toggled);
    }
    // Its access is the stored register's, set when one is shown.
    connect(ui->rbUnknownAccess, &QRadioButton::toggled, this, &MyModBusLuaConfigDialog::cb_rbRegAccess_toggled);
    connect(ui->sbNbrItems, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MyModBusLuaConfigDialog::cb_sbNbrItems_valueChanged);
    connect(ui->cbDataFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyModBusLuaConfigDialog::cb_cbDataFormat_currentIndexChanged);
    ui->nameLineEdit->setValidator(new MyModBusNameValidator(ui->nameLineEdit));
    {
        // Filled quietly: the form is loaded below.
        const QSignalBlocker blocker(ui->cbRegType);
        for (const auto type : {Reg::ModbusRegTypeHolding, Reg::ModbusRegTypeInput, Reg::ModbusRegTypeCoil,
                                Reg::ModbusRegTypeDiscreteInput, Reg::ModbusRegTypeExtension})
            ui->cbRegType->addItem(Reg::stringize(type), int(type));
        auto* model = qobject_cast<QStandardItemModel*>(ui->cbRegType->model());
        model->item(ui->cbRegType->findData(int(Reg::ModbusRegTypeExtension)))->setEnabled(false);
        model->sort(0);
    }

    markInvalid(ui->addressLineEdit, QString());
    markInvalid(ui->nameLineEdit, ui->nameLineEdit->toolTip());

    QTreeWidgetItem* selected = displayRegister(registers);
    if (registers.isEmpty()) {
        ui->cbRegType->setCurrentIndex(ui->cbRegType->findData(int(Reg::ModbusRegTypeHolding)));
        on_cbRegType_currentIndexChanged(ui->cbRegType->currentIndex());
        ui->cbDataFormat->setCurrentIndex(ui->cbDataFormat->findData(int(Enums::DataFormat16Bits)));
        ui->nameLineEdit->setText(QStringLiteral("mb_"));
        ui->addressLineEdit->setFocus();
    } else {
        ui->treeWidgetRegister->setCurrentItem(selected ? selected : ui->treeWidgetRegister->topLevelItem(0));
        on_treeWidgetRegister_currentItemChanged(ui->treeWidgetRegister->currentItem(), nullptr);
        checkDuplicate(currentRow);
    }
    blockSignals(false);
    updateLayout();
}

MyModBusLuaConfigDialog::~MyModBusLuaConfigDialog()
{
    delete ui;
}

bool MyModBusLuaConfigDialog::isBlank(const MyModBusModel& model) const
{
    return model == MyModBusModel();
}

int MyModBusLuaConfigDialog::treeRow() const
{
    return ui->treeWidgetRegister->currentItem() ? ui->treeWidgetRegister->currentIndex().row() : -1;
}

bool MyModBusLuaConfigDialog::addressTextValid() const
{
    return MyModbusLuaRegisterRules::parseAddress(ui->addressLineEdit->text(), nullptr);
}

void MyModBusLuaConfigDialog::markInvalid(QWidget* field, const QString& toolTip)
{
    field->setStyleSheet(invalidStyle(field, invalidColor));
    field->setToolTip(toolTip);
}

void MyModBusLuaConfigDialog::markValid(QWidget* field)
{
    field->setStyleSheet(QString());
    field->setToolTip(QString());
}

void MyModBusLuaConfigDialog::setModel(const MyModBusModel& model)
{
    // The field handlers below change currentReg: work from a copy.
    const MyModBusModel m = model;
    currentReg = m;
    const QString address = QString::number(m.getAddress());
    if (ui->addressLineEdit->text() == address)
        on_addressLineEdit_textChanged(address);
    else
        ui->addressLineEdit->setText(address);
    if (ui->nameLineEdit->text() == m.getName())
        on_nameLineEdit_textChanged(m.getName());
    else
        ui->nameLineEdit->setText(m.getName());
    ui->descriptionPlainTextEdit->setPlainText(m.getDescription());
    const int typeIndex = ui->cbRegType->findData(int(m.getModbusType()));
    ui->cbRegType->setCurrentIndex(typeIndex < 0 ? 0 : typeIndex);
    if (ui->cbRegType->signalsBlocked() || signalsBlocked())
        updateDataFormat();
    const bool stored = !isBlank(m) && m == selectedReg;
    showAccess(m.getRegisterAccess(), stored);
    offerStoredFormat(stored ? m : MyModBusModel());
    const int formatIndex = ui->cbDataFormat->findData(int(m.getDataFormat()));
    ui->cbDataFormat->setCurrentIndex(formatIndex < 0 ? 0 : formatIndex);
    if (ui->cbDataFormat->currentIndex() >= 0 && m.getModbusType() != Reg::ModbusRegTypeExtension)
        setItemRange(Enums::DataFormat(ui->cbDataFormat->currentData().toInt()));
    ui->sbNbrItems->setValue(m.getNbrOfItems());
}

void MyModBusLuaConfigDialog::showAccess(MyModbusLuaEnums::RegisterAccess access, bool stored)
{
    const bool listed = quint8(access) <= Enums::RegisterAccessWriteOnly;
    ui->rbUnknownAccess->setVisible(stored && !listed);
    if (stored && !listed) {
        ui->rbUnknownAccess->setText(tr("Unknown (%1)").arg(int(access)));
        ui->rbUnknownAccess->setProperty("RegAccess", QVariant::fromValue(access));
        ui->rbUnknownAccess->setChecked(true);
        return;
    }
    switch (access) {
    case Enums::RegisterAccessReadOnly:
        ui->rbRo->setChecked(true);
        break;
    case Enums::RegisterAccessWriteOnly:
        ui->rbWo->setChecked(true);
        break;
    default:
        ui->rbRw->setChecked(true);
        break;
    }
}

void MyModBusLuaConfigDialog::offerStoredFormat(const MyModBusModel& model)
{
    QComboBox* box = ui->cbDataFormat;
    const QSignalBlocker blocker(box);
    // Another register's stored format follows the type's own list.
    const auto type = Reg::EnumModbusRegType(ui->cbRegType->currentData().toInt());
    const int offered = MyModbusLuaRegisterRules::formatsFor(type).size();
    while (box->count() > offered)
        box->removeItem(box->count() - 1);
    const int format = int(model.getDataFormat());
    if (isBlank(model) || box->findData(format) >= 0)
        return;
    // A format the type does not offer, or one this program does not list.
    const QString name = Enums::stringize(model.getDataFormat());
    box->addItem(name.isEmpty() ? tr("Unknown (%1)").arg(format) : name, format);
}

void MyModBusLuaConfigDialog::setItemRange(MyModbusLuaEnums::DataFormat format)
{
    if (Enums::stringize(format).isEmpty()) {
        const int count = currentReg.getNbrOfItems();
        ui->sbNbrItems->setRange(count, count);
        return;
    }
    ui->sbNbrItems->setRange(int(Enums::getFormatMinSize(format)), int(Enums::getFormatMaxSize(format)));
}

void MyModBusLuaConfigDialog::resetModel()
{
    // The blank form: what the handlers pick for its widgets is not a register.
    loading = true;
    setModel(MyModBusModel());
    loading = false;
    currentReg = MyModBusModel();
}

QTreeWidgetItem* MyModBusLuaConfigDialog::displayRegister(QList<MyModBusModel> regs)
{
    QTreeWidget* tree = ui->treeWidgetRegister;
    tree->clear();
    QTreeWidgetItem* selected = nullptr;
    for (const MyModBusModel& reg : regs) {
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, QStringLiteral("%1 [%2]").arg(
                             reg.getName(), Enums::shortRegNameString(reg.getModbusType(), reg.getAddress())));
        item->setData(0, Qt::UserRole, QVariant::fromValue(reg));
        for (const MyModBusModel& extension : reg.getExtensionsConst()) {
            auto* child = new QTreeWidgetItem(item);
            // Extensions show their register's type letter.
            child->setText(0, QStringLiteral("%1 [%2]").arg(extension.getName(),
                                                            Enums::shortRegNameString(reg.getModbusType(),
                                                                                      extension.getAddress())));
            child->setData(0, Qt::UserRole, QVariant::fromValue(extension));
        }
        if (reg == selectedReg)
            selected = item;
    }
    tree->expandAll();
    return selected;
}

void MyModBusLuaConfigDialog::on_treeWidgetRegister_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    const QVariant data = current ? current->data(0, Qt::UserRole) : QVariant();
    if (!data.canConvert<MyModBusModel>()) {
        currentRow = -1;
        return;
    }
    selectedReg = data.value<MyModBusModel>();
    loading = true;
    setModel(selectedReg);
    loading = false;
    currentRow = ui->treeWidgetRegister->currentIndex().row();
    checkDuplicate(currentRow);
    updateLayout();
}

void MyModBusLuaConfigDialog::on_cbRegType_currentIndexChanged(int index)
{
    const auto type = Reg::EnumModbusRegType(ui->cbRegType->itemData(index).toInt());
    if (!loading)
        currentReg.setModBusType(type);
    switch (type) {
    case Reg::ModbusRegTypeHolding:
    case Reg::ModbusRegTypeCoil:
        ui->rbRo->setEnabled(true);
        ui->rbRw->setEnabled(true);
        ui->rbWo->setEnabled(true);
        ui->rbRw->setChecked(true);
        break;
    case Reg::ModbusRegTypeInput:
    case Reg::ModbusRegTypeDiscreteInput:
        ui->rbRo->setEnabled(true);
        ui->rbRo->setChecked(true);
        ui->rbRw->setEnabled(false);
        ui->rbWo->setEnabled(false);
        break;
    default:
        break;
    }
    checkDuplicate(treeRow());
    updateDataFormat();
    updateLayout();
}

void MyModBusLuaConfigDialog::updateDataFormat()
{
    QComboBox* box = ui->cbDataFormat;
    const QVariant remembered = box->currentData();
    const auto type = Reg::EnumModbusRegType(ui->cbRegType->currentData().toInt());
    {
        const QSignalBlocker blocker(box);
        box->clear();
        for (const Enums::DataFormat format : MyModbusLuaRegisterRules::formatsFor(type))
            box->addItem(Enums::stringize(format), int(format));
        setItemStep(type);
    }
    box->setCurrentIndex(remembered.isValid() ? box->findData(remembered) : -1);

    if (type == Reg::ModbusRegTypeExtension) {
        ui->sbNbrItems->setRange(0, 9999);
    } else if (box->currentIndex() >= 0) {
        setItemRange(Enums::DataFormat(box->currentData().toInt()));
    } else {
        ui->sbNbrItems->setRange(0, 0);
    }
}

void MyModBusLuaConfigDialog::setItemStep(MyModbusRegItem::EnumModbusRegType type)
{
    if (const int step = MyModbusLuaRegisterRules::itemStep(type))
        ui->sbNbrItems->setSingleStep(step);
}

void MyModBusLuaConfigDialog::cb_cbDataFormat_currentIndexChanged(int index)
{
    if (index == -1) {
        ui->sbNbrItems->setRange(0, 0);
        markInvalid(ui->cbDataFormat, tr("Please, select a format!"));
        return;
    }
    markValid(ui->cbDataFormat);
    const auto format = Enums::DataFormat(ui->cbDataFormat->itemData(index).toInt());
    currentReg.setDataFormat(format);
    setItemRange(format);
    setItemStep(Reg::EnumModbusRegType(ui->cbRegType->currentData().toInt()));
    if (!loading && currentReg.isValid())
        rebuildExtensionRegs();
    updateLayout();
}

void MyModBusLuaConfigDialog::cb_sbNbrItems_valueChanged(int value)
{
    if (loading)
        return;
    currentReg.setNbrOfItems(value);
    rebuildExtensionRegs();
    updateLayout();
}

void MyModBusLuaConfigDialog::cb_rbRegAccess_toggled(bool checked)
{
    if (loading || !checked)
        return;
    const QVariant access = sender() ? sender()->property("RegAccess") : QVariant();
    if (!access.canConvert<Enums::RegisterAccess>())
        return;
    currentReg.setRegisterAccess(access.value<Enums::RegisterAccess>());
    checkDuplicate(treeRow());
    updateLayout();
}

void MyModBusLuaConfigDialog::on_addressLineEdit_textChanged(const QString& text)
{
    unsigned short address = 0;
    if (MyModbusLuaRegisterRules::parseAddress(text, &address)) {
        markValid(ui->addressLineEdit);
        currentReg.setAddress(address);
        checkDuplicate(treeRow());
    } else {
        markInvalid(ui->addressLineEdit, tr("The address has an invalid format. Should be in decimal basis (e.g. 34) "
                                            "or in hexadecimal basis (e.g. 0x22)!"));
    }
    updateLayout();
}

void MyModBusLuaConfigDialog::on_nameLineEdit_textChanged(const QString& text)
{
    if (!loading)
        currentReg.setName(text);
    const QLatin1String prefix("mb_");
    if (text.startsWith(prefix) && text.size() > prefix.size())
        markValid(ui->nameLineEdit);
    else if (text == prefix)
        markInvalid(ui->nameLineEdit, tr("The name of the register must contains more characters!"));
    else
        markInvalid(ui->nameLineEdit, tr("The name of the register must start with 'mb_'!"));
    checkDuplicate(treeRow());
    updateLayout();
}

void MyModBusLuaConfigDialog::on_descriptionPlainTextEdit_textChanged()
{
    if (loading)
        return;
    currentReg.setDescription(ui->descriptionPlainTextEdit->toPlainText());
    updateLayout();
}

void MyModBusLuaConfigDialog::adjustExtensionReg(const int& count)
{
    if (!currentReg.isValid())
        qInfo() << "Currently edited module is not valid! Keep adjustong extension regs.";
    MyModbusLuaRegisterRules::adjustExtensions(currentReg, count);
}

void MyModBusLuaConfigDialog::rebuildExtensionRegs()
{
    adjustExtensionReg(0);
    adjustExtensionReg(MyModbusLuaRegisterRules::slotCount(currentReg) - 1);
}

bool MyModBusLuaConfigDialog::checkDuplicate(const int& row)
{
    if (loading || registers.isEmpty())
        return false;
    // An address that does not read keeps its own mark: the register holds
    // the last address that did.
    if (addressTextValid())
        markValid(ui->addressLineEdit);
    markValid(ui->nameLineEdit);
    QString name = ui->nameLineEdit->text();
    int pos = 0;
    const QValidator* validator = ui->nameLineEdit->validator();
    const QValidator::State nameState = validator ? validator->validate(name, pos) : QValidator::Acceptable;
    const MyModbusLuaRegisterRules::Conflicts found = MyModbusLuaRegisterRules::conflicts(
        registers, currentReg, !isBlank(selectedReg), row, nameState == QValidator::Acceptable);
    if (found.addressMarked)
        markInvalid(ui->addressLineEdit, found.addressTip);
    if (found.nameMarked)
        markInvalid(ui->nameLineEdit, found.nameTip);
    return found.conflict;
}

void MyModBusLuaConfigDialog::updateLayout()
{
    if (loading)
        return;
    if (currentReg.getRegisterAccess() == Enums::RegisterAccessWriteOnly
        && currentReg.getModbusType() == Reg::ModbusRegTypeCoil)
        ui->sbNbrItems->setValue(1);

    const int total = MyModbusLuaRegisterRules::totalSlots(registers, selectedReg, currentReg);
    const bool defining = isBlank(selectedReg);
    if (total > MaxRegisters)
        markInvalid(ui->sbNbrItems, ui->sbNbrItems->toolTip());
    else
        ui->sbNbrItems->setStyleSheet(QString());

    const bool formInvalid = ui->cbDataFormat->currentIndex() < 0 || ui->cbRegType->currentIndex() < 0
                             || !ui->addressLineEdit->styleSheet().isEmpty()
                             || !ui->nameLineEdit->styleSheet().isEmpty()
                             || !ui->sbNbrItems->styleSheet().isEmpty()
                             || !ui->cbDataFormat->styleSheet().isEmpty();
    const bool pending = currentReg.isValid() && (currentReg != selectedReg || defining);
    ui->pbSave->setEnabled(!formInvalid && pending);
    ui->pbNew->setEnabled(!formInvalid && !pending);
    ui->pbRevert->setEnabled(formInvalid || pending);
    ui->pbDelete->setEnabled(!formInvalid && !pending);

    if (currentReg.getModbusType() == Reg::ModbusRegTypeExtension) {
        ui->pbDelete->setEnabled(false);
        enableEditableWidgets(false);
    } else {
        enableEditableWidgets(true);
        ui->treeWidgetRegister->setEnabled(!defining && currentReg == selectedReg);
    }

    if (total >= MaxRegisters) {
        ui->pbNew->setEnabled(false);
        ui->pbNew->setToolTip(tr("Maximum %1 registers can be created (including extension registers)!")
                                  .arg(MaxRegisters));
    } else {
        ui->pbNew->setToolTip(QString());
    }
    updateModBusFunctionCode();
}

void MyModBusLuaConfigDialog::updateModBusFunctionCode()
{
    const bool read = ui->rbRw->isChecked() || ui->rbRo->isChecked();
    const bool write = ui->rbRw->isChecked() || ui->rbWo->isChecked();
    const bool single = ui->sbNbrItems->value() == 1;
    const QStringList lines = MyModbusLuaRegisterRules::functionCodes(
        Reg::EnumModbusRegType(ui->cbRegType->currentData().toInt()), read, write, single);
    // An access this program does not list names no function.
    ui->lbCommandValue->setText(lines.isEmpty() ? QStringLiteral("-") : lines.join(QLatin1Char('\n')));
}

void MyModBusLuaConfigDialog::enableEditableWidgets(bool enabled)
{
    for (QWidget* field : {static_cast<QWidget*>(ui->cbRegType), static_cast<QWidget*>(ui->addressLineEdit),
                           static_cast<QWidget*>(ui->nameLineEdit), static_cast<QWidget*>(ui->cbDataFormat),
                           static_cast<QWidget*>(ui->sbNbrItems), static_cast<QWidget*>(ui->widgetMode),
                           static_cast<QWidget*>(ui->descriptionPlainTextEdit)})
        field->setEnabled(enabled);
}

void MyModBusLuaConfigDialog::on_pbNew_clicked()
{
    ui->treeWidgetRegister->clearSelection();
    ui->treeWidgetRegister->setCurrentItem(nullptr);
    selectedReg = MyModBusModel();
    setModel(MyModbusLuaRegisterRules::nextRegister(currentReg));
    currentReg.setName(QStringLiteral("mb_"));
    ui->nameLineEdit->setText(QStringLiteral("mb_"));
    updateLayout();
}

bool MyModBusLuaConfigDialog::save()
{
    if (currentReg == selectedReg)
        return true;
    const bool isNew = isBlank(selectedReg);
    if (isNew && checkDuplicate(currentRow)) {
        warnLuaConfig(tr("The name and the address of a ModBus register must be unique!"));
        return false;
    }
    // A stored register is held to the same rule as a new one, and the
    // address field must read as the address that would be stored.
    if (!currentReg.isValid() || !addressTextValid()) {
        warnLuaConfig(tr("The name, the type and the address are mandatory!"));
        return false;
    }
    if (isNew) {
        rebuildExtensionRegs();
        registers.append(currentReg);
    } else {
        if (checkDuplicate(currentRow) || currentRow < 0 || currentRow >= registers.size())
            return true;
        rebuildExtensionRegs();
        registers[currentRow] = currentReg;
    }
    selectedReg = currentReg;
    ui->treeWidgetRegister->setCurrentItem(displayRegister(registers));
    modified = true;
    return true;
}

void MyModBusLuaConfigDialog::on_pbSave_clicked()
{
    save();
    updateLayout();
}

void MyModBusLuaConfigDialog::on_pbRevert_clicked()
{
    if (isBlank(selectedReg)) {
        if (QTreeWidgetItem* first = ui->treeWidgetRegister->topLevelItem(0))
            ui->treeWidgetRegister->setCurrentItem(first);
    } else {
        setModel(selectedReg);
    }
    updateLayout();
}

void MyModBusLuaConfigDialog::on_pbDelete_clicked()
{
    const bool isNew = isBlank(selectedReg);
    const QString title = isNew ? tr("Abort new register") : tr("Delete register");
    const QString text
        = isNew ? tr("Do you want to abort adding of new register ?") : tr("Do you want to delete register ?");
    const MyUserQuestion::Button answer = askLuaConfig(MyUserQuestion::IconQuestion, title, text,
                                                       MyUserQuestion::Yes | MyUserQuestion::No, MyUserQuestion::Yes);
    if (answer != MyUserQuestion::Yes)
        return;
    int row = currentRow;
    if (!isNew) {
        registers.removeOne(selectedReg);
        modified = true;
        selectedReg = MyModBusModel();
        if (row >= registers.size())
            row = registers.size() - 1;
        displayRegister(registers);
    }
    resetModel();
    if (QTreeWidgetItem* item = ui->treeWidgetRegister->topLevelItem(qMax(row, 0)))
        ui->treeWidgetRegister->setCurrentItem(item);
    updateLayout();
}

void MyModBusLuaConfigDialog::on_okButton_clicked()
{
    if (currentReg != selectedReg) {
        if (checkDuplicate(currentRow)) {
            warnLuaConfig(tr("A register is currently being edited but it conflicts with an other register ! "
                             "Please, fix issues or click on '%1' to abort modifications.")
                              .arg(ui->cancelButton->text()));
            return;
        }
        const bool saved = save();
        updateLayout();
        if (saved)
            accept();
        return;
    }
    if (!isBlank(selectedReg)) {
        accept();
        return;
    }
    if (scriptMandatory) {
        warnLuaConfig(tr("At least one register should be defined to be able to edit the script!"));
        return;
    }
    accept();
}

void MyModBusLuaConfigDialog::on_cancelButton_clicked()
{
    reject();
}

void MyModBusLuaConfigDialog::reject()
{
    if (currentReg != selectedReg || modified) {
        const MyUserQuestion::Button answer
            = askLuaConfig(MyUserQuestion::IconQuestion, tr("Question"),
                           tr("Canceling now will ignore all changes. Cancel anyway?"),
                           MyUserQuestion::Yes | MyUserQuestion::No, MyUserQuestion::No);
        if (answer != MyUserQuestion::Yes)
            return;
        modified = false;
    }
    QDialog::reject();
}

void MyModBusLuaConfigDialog::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        if (ui->pbRevert->isEnabled() && !registers.isEmpty()) {
            on_pbRevert_clicked();
            e->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return saves the register being edited, or does what OK does, with
        // OK's checks.
        if (ui->pbSave->isEnabled())
            on_pbSave_clicked();
        else
            on_okButton_clicked();
        e->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

#include "gui/scripting/mymodbusvalueform.h"

#include "ui_mymodbusvalueform.h"

#include "core/scripting/mymodbusluaenums.h"
#include "core/scripting/myquintvalidator.h"

MyModBusValueForm::MyModBusValueForm(const MyModBusValueModel& model, bool editable, bool fullAddress, QWidget* parent)
    : QWidget(parent)
    , ui(nullptr)
    , m_model(model)
{
    buildForm();
    ui->valueLineEdit->setValidator(new MyQUIntValidator(0, 0xFFFF, this, 10));
    ui->valueLineEdit->setText(m_model.getValue(0).toString());
    const QString address = fullAddress
        ? m_model.getFullAddressDescription()
        : MyModbusLuaEnums::shortRegNameString(m_model.getModbusType(), m_model.getAddress());
    ui->nameWithAddressLabel->setText(QStringLiteral("%1 [%2]").arg(m_model.getName(), address));
    ui->nameWithAddressLabel->setToolTip(m_model.getDescription());
    if (!editable) {
        ui->valueLineEdit->setEnabled(false);
        ui->valueLineEdit->setStyleSheet(QStringLiteral("color: red;"));
    }
}

MyModBusValueForm::~MyModBusValueForm()
{
    delete ui;
}

void MyModBusValueForm::buildForm()
{
    if (ui) {
        // A second form on the same widget: the first one goes first, so the
        // widget keeps one layout and one pair of fields.
        delete ui->valueLineEdit;
        delete ui->nameWithAddressLabel;
        delete layout();
        delete ui;
    }
    ui = new Ui::MyModBusValueForm;
    // Names the widget only when it has no name yet.
    ui->setupUi(this);
}

MyModBusValueForm& MyModBusValueForm::operator=(const MyModBusValueForm& other)
{
    if (this == &other)
        return *this;
    const QString text = other.getText();
    buildForm();
    ui->valueLineEdit->setValidator(new MyQUIntValidator(0, 0xFFFFFFFF, this, 10));
    ui->valueLineEdit->setEnabled(other.isEnabled());
    ui->valueLineEdit->setText(text);
    return *this;
}

QString MyModBusValueForm::getText() const
{
    return ui->valueLineEdit->text();
}

bool MyModBusValueForm::isEditable() const
{
    return ui->valueLineEdit->isEnabled();
}

void MyModBusValueForm::cb_MyModBusValueModel_valueChanged(QVariant value)
{
    const QString text = value.toString();
    if (ui->valueLineEdit->text() != text)
        ui->valueLineEdit->setText(text);
}

void MyModBusValueForm::on_valueLineEdit_textChanged(const QString& text)
{
    bool ok = false;
    const float number = text.toFloat(&ok);
    emit valueChanged(ok ? QVariant(number) : QVariant());
}

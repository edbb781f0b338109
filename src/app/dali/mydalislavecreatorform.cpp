#include "app/dali/mydalislavecreatorform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_mydalislavecreatorform.h"

#include "gui/trees/treedisplayutils.h"

#include <QIcon>
#include <QPushButton>

MyDaliSlaveCreatorForm::MyDaliSlaveCreatorForm(QWidget* parent, const QString& name, const MyParamDaliSlave& params)
    : QDialog(parent)
    , ui(new Ui::MyDaliSlaveCreatorForm)
    , m_originalParams(params)
    , m_newParams(params)
{
    ui->setupUi(this);
    ui->lbNameValue->setText(name);
    ui->lbName->setVisible(!name.isEmpty());
    ui->lbNameValue->setVisible(!name.isEmpty());
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (QPushButton* reset = ui->buttonBox->button(QDialogButtonBox::Reset))
        connect(reset, &QPushButton::clicked, this, &MyDaliSlaveCreatorForm::cb_buttonReset_clicked);
    for (int type = MyZvEnum::TypeTL; type <= MyZvEnum::TypeRGB; ++type) {
        const auto daliType = MyZvEnum::DaliType(type);
        ui->cbType->addItem(MyIconCache::icon(TreeDisplayUtils::getDaliIconPath(daliType)),
                            MyZvEnum::getDaliTypeString(quint8(type)), QVariant::fromValue(daliType));
    }
    loadParams(m_originalParams);
}

MyDaliSlaveCreatorForm::~MyDaliSlaveCreatorForm()
{
    delete ui;
}

void MyDaliSlaveCreatorForm::setLockType(bool lock)
{
    ui->cbType->setEnabled(!lock);
}

void MyDaliSlaveCreatorForm::setLockShortAddress(bool lock)
{
    ui->sbAddress->setEnabled(!lock);
}

void MyDaliSlaveCreatorForm::selectType(const MyZvEnum::DaliType& type)
{
    // The listed types only: a stored type an earlier record added goes.
    const int listed = MyZvEnum::TypeRGB - MyZvEnum::TypeTL + 1;
    while (ui->cbType->count() > listed)
        ui->cbType->removeItem(ui->cbType->count() - 1);
    for (int i = 0; i < ui->cbType->count(); ++i) {
        if (ui->cbType->itemData(i).value<MyZvEnum::DaliType>() == type) {
            ui->cbType->setCurrentIndex(i);
            return;
        }
    }
    // A type a newer gateway names is shown with its number and kept.
    ui->cbType->addItem(tr("Unknown (%1)").arg(int(type)), QVariant::fromValue(type));
    ui->cbType->setCurrentIndex(ui->cbType->count() - 1);
}

void MyDaliSlaveCreatorForm::loadParams(const MyParamDaliSlave& params)
{
    m_newParams = params;
    selectType(params.getDaliType());
    ui->sbAddress->setValue(params.getDaliAddress());
    ui->leEan->setText(QStringLiteral("0x") + QString::number(params.getDaliEAN(), 16));
    ui->leSerial->setText(QStringLiteral("0x") + QString::number(params.getDaliSerial(), 16));
    ui->sbVersion->setValue(params.getDaliVersion());
    // The sub-version box spans the whole byte, so an untouched value goes
    // back unchanged.
    ui->sbSubVer->setValue(params.getDaliSubVersion());
    ui->sbPhysMin->setValue(params.getPhysicalMin());
}

void MyDaliSlaveCreatorForm::cb_buttonReset_clicked(bool checked)
{
    Q_UNUSED(checked)
    loadParams(m_originalParams);
}

void MyDaliSlaveCreatorForm::accept()
{
    m_newParams.setDaliType(ui->cbType->currentData().value<MyZvEnum::DaliType>());
    bool ok = false;
    // Base 0: "0x" hexadecimal, a leading "0" octal, otherwise decimal.
    const quint64 ean = ui->leEan->text().toULongLong(&ok, 0);
    m_newParams.setDaliEAN(ok ? ean : 0);
    const quint32 serial = ui->leSerial->text().toUInt(&ok, 0);
    m_newParams.setDaliSerial(ok ? serial : 0);
    m_newParams.setDaliAddress(quint8(ui->sbAddress->value()));
    m_newParams.setDaliVersion(quint8(ui->sbVersion->value()));
    m_newParams.setDaliSubVersion(quint8(ui->sbSubVer->value()));
    m_newParams.setPhysicalMin(quint8(ui->sbPhysMin->value()));
    QDialog::accept();
}

#include "app/modules/mymoduleinfowidget.h"
#include "ui_mymoduleinfowidget.h"

#include "core/modules/qbasemoduledefs.h"

namespace moduleinfowidget {
constexpr quint32 SerialMask = 0xFFFFFF;
}

using moduleinfowidget::SerialMask;

MyModuleInfoWidget::MyModuleInfoWidget(QWidget* parent)
    : QGroupBox(parent)
    , ui(new Ui::MyModuleInfoWidget)
{
    ui->setupUi(this);
    ui->labelParent->hide();
    ui->labelParentValue->hide();
}

MyModuleInfoWidget::~MyModuleInfoWidget()
{
    delete ui;
}

void MyModuleInfoWidget::setName(const QString& name)
{
    ui->editName->setText(name);
    // The whole name, from its start: the field grows to it, up to a bound.
    ui->editName->setCursorPosition(0);
    const int needed = ui->editName->fontMetrics().horizontalAdvance(name) + NameMargin;
    ui->editName->setMinimumWidth(qMin(qMax(ui->editName->minimumWidth(), needed), NameMaxWidth));
}

QString MyModuleInfoWidget::getName() const
{
    return ui->editName->text();
}

void MyModuleInfoWidget::setAddress(const quint32& address)
{
    m_address = address;
    // Virtual serials too are the plain low 24 bits here.
    ui->labelAddressValue->setText(QString::number(address & SerialMask));
    showType();
}

void MyModuleInfoWidget::setVersion(const QVersionNumber& version)
{
    m_version = version;
    ui->labelVersionValue->setText(version.toString());
    // Some types name their model by version.
    showType();
}

void MyModuleInfoWidget::setParent(const quint32& parentAddress)
{
    const bool shown = parentAddress != 0 && parentAddress != 0xFFFFFFFF;
    ui->labelParent->setVisible(shown);
    ui->labelParentValue->setVisible(shown);
    if (!shown)
        return;
    ui->labelParentValue->setText(QBaseModuleDefs::getRefName(parentAddress, QVersionNumber()) + QStringLiteral(" [")
                                  + QString::number(parentAddress & SerialMask) + QLatin1Char(']'));
}

void MyModuleInfoWidget::showType()
{
    ui->labelTypeValue->setText(QBaseModuleDefs::getRefName(m_address, m_version));
}

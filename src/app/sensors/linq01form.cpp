#include "app/sensors/linq01form.h"

#include "ui_linq01form.h"

#include "core/io/qbaseio.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/params/qparamrsbus.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/widgetutils.h"

#include <QStandardItemModel>
#include <QVersionNumber>

linq01form::linq01form(QWidget* parent, QLino_01Module& module)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::linq01form)
    , m_module(&module)
{
    ui->setupUi(this);
    setFrameWidgets(ui->gbModuleInfo, nullptr, nullptr);
    setFrameModule(m_module);
    const QVersionNumber version = m_module->getVersion();
    if (QVersionNumber::compare(version, QVersionNumber(5)) < 0) {
        ui->checkBoxExtendedMode->setEnabled(false);
        ui->checkBoxExtendedMode->setToolTip(tr("The extended mode is available from version 5 or higher of XLINO01!"));
    }
    if (QVersionNumber::compare(version, QVersionNumber(6)) < 0) {
        disableRate(QStringLiteral("115200"),
                    QStringLiteral("The baudrate 115200 bps is available from version 6 or higher of XLINO01!"));
        disableRate(QStringLiteral("57600"),
                    QStringLiteral("The baudrate 57600 bps is available from version 6 or higher of XLINO01!"));
    }
    showModuleInfo();
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));

    const QParamRsBus& param = m_module->getParamConst();
    ui->checkBoxExtendedMode->setChecked(param.getExtendedMode());
    const int rate = ui->comboBoxBaudeRate->findText(QString::number(param.getBaudRate()));
    if (rate >= 0)
        ui->comboBoxBaudeRate->setCurrentIndex(rate);
    ui->comboBoxParity->clear();
    ui->comboBoxParity->addItem(tr("None"), int(QParamRsBus::ParityNone));
    ui->comboBoxParity->addItem(tr("Odd"), 1);
    ui->comboBoxParity->addItem(tr("Even"), 2);
    setComboVal(ui->comboBoxParity, int(param.getParity()));
}

linq01form::~linq01form()
{
    delete ui;
}

void linq01form::disableRate(const QString& rate, const QString& toolTip)
{
    auto* model = qobject_cast<QStandardItemModel*>(ui->comboBoxBaudeRate->model());
    const int row = ui->comboBoxBaudeRate->findText(rate);
    if (!model || row < 0)
        return;
    QStandardItem* item = model->item(row);
    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    item->setToolTip(toolTip);
}

void linq01form::on_buttonBoxOkCancel_accepted()
{
    const QString storedName = m_module->getModuleName();
    writeNames();
    // The file keeps the interface's name on its first I/O, and opening names
    // the module after it: a rename goes to both.
    if (m_module->getModuleName() != storedName) {
        if (QBaseIo* first = m_module->getIo(0))
            first->setIoName(m_module->getModuleName());
    }
    QParamRsBus& param = m_module->getParamRef();
    param.setExtendedMode(ui->checkBoxExtendedMode->isChecked());
    param.setBaudRate(ui->comboBoxBaudeRate->currentText().toUInt());
    QParamRsBus::EnumParity parity = QParamRsBus::ParityNone;
    if (!QParamRsBus::validateParity(ui->comboBoxParity->currentData().toInt(), parity))
        parity = QParamRsBus::ParityNone;
    param.setParity(parity);
    accept();
}

void linq01form::on_buttonBoxOkCancel_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::Xlino01);
}

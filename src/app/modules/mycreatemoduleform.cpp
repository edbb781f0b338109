#include "app/modules/mycreatemoduleform.h"

#include "ui_mycreatemoduleform.h"

#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mywindowtitle.h"

#include <QVersionNumber>

MyCreateModuleForm::MyCreateModuleForm(QWidget* parent, MyObxManager const& project,
                                       QBaseModuleDefs::ModuleType const& type, QVersionNumber const& version)
    : QDialog(parent)
    , ui(new Ui_MyCreateModuleForm)
    , m_project(project)
{
    ui->setupUi(this);
    setWindowTitle(tr("Create virtual module"));
    MyWindowTitle::fit(*this);
    ui->labelModuleType->setText(QBaseModuleDefs::getRefName(type, version));

    for (MyBaseJervNgModule* master : m_project.getMasterModuleList()) {
        if (!master)
            continue;
        ui->comboBoxParent->addItem(master->getModuleNameWithAdr(false, false),
                                    QVariant::fromValue(static_cast<QBaseModule*>(master)));
    }
    if (ui->comboBoxParent->count() > 0)
        ui->comboBoxParent->setCurrentIndex(0);

    // The top byte is 0xFF, so the proposal reads -1, -2, ... as a signed number.
    m_serial = int(m_project.getDefaultVirtualSerial(type));
    ui->spinBoxSerial->setValue(m_serial);
}

MyCreateModuleForm::~MyCreateModuleForm()
{
    delete ui;
}

void MyCreateModuleForm::on_buttonBox_accepted()
{
    m_serial = ui->spinBoxSerial->value();
    m_selectedParent = nullptr;
    const QVariant data = ui->comboBoxParent->currentData();
    if (data.canConvert<QBaseModule*>())
        m_selectedParent = dynamic_cast<MyBaseJervNgModule*>(data.value<QBaseModule*>());
}

void MyCreateModuleForm::reject()
{
    const QString text = QStringLiteral("%1\n%2")
                             .arg(tr("If you cancel, the module will not be created."),
                                  tr("Do you really want to cancel?"));
    if (MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation, windowTitle(), text,
                                         MyUserQuestion::Yes | MyUserQuestion::No)
        != MyUserQuestion::No)
        QDialog::reject();
}

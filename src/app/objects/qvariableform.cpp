#include "app/objects/qvariableform.h"
#include "ui_qvariableform.h"

#include "app/objects/myobjecteditortools.h"

#include "core/foundation/utils.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/objects/qvarobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include <QDebug>
#include <QLocale>

qvariableform::qvariableform(QWidget* parent, QVarObj* variable, MyObxManager* project)
    : QDialog(parent)
    , ui(new Ui::qvariableform)
    , m_project(project)
    , m_variable(variable)
{
    ui->setupUi(this);
    setWindowTitle(tr("Variable"));
    MyObjectEditorTools::unboldGroupContents(ui->groupBox);
    MyObjectEditorTools::unboldGroupContents(ui->groupBox_2);
    ui->comboBoxDefaultTrueFalse->addItem(tr("False"), 0);
    ui->comboBoxDefaultTrueFalse->addItem(tr("True"), 1);
    if (!m_project || m_project->getMasterModuleList().isEmpty()) {
        qWarning() << "Obx does not contain any XJERV !";
        // A variable belongs to a master: without one there is nothing to edit.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_loaded = true;
    if (m_variable)
        loadVariable();
    else
        proposeName();
    enableTrueFalseComponent();
}

qvariableform::~qvariableform()
{
    delete ui;
}

void qvariableform::loadVariable()
{
    ui->lineEditName->setText(m_variable->getIoName());
    ui->checkBoxMasterOnly->setChecked(m_variable->getMasterOnly() != 0);
    const bool used = m_project->varIsUsedInObx(m_variable);
    const QString usedTip = tr("This variable is used. Unable to change its type !");
    if (m_variable->getTypeofVariable() == QVarObj::VarNumeric) {
        ui->radioButtonValue->setChecked(true);
        ui->checkBoxLoop->setChecked(m_variable->getLoop() != 0);
        ui->spinBoxLimit->setValue(m_variable->getMaxi());
        ui->spinBoxDefaultValue->setValue(m_variable->getDefaultValue());
        if (used) {
            ui->radioButtonTrueFalse->setEnabled(false);
            ui->radioButtonTrueFalse->setToolTip(usedTip);
        }
        return;
    }
    if (used) {
        ui->radioButtonValue->setEnabled(false);
        ui->radioButtonValue->setToolTip(usedTip);
    }
    ui->radioButtonTrueFalse->setChecked(true);
    QComboBox* combo = ui->comboBoxDefaultTrueFalse;
    combo->setCurrentIndex(combo->findData(m_variable->getDefaultValue() != 0 ? 1 : 0));
}

void qvariableform::proposeName()
{
    // The name is proposed in the installation's language, not the interface's.
    const QLocale before;
    Utils::loadLanguage(QLocale(m_project->getParamGlobalConst().getLanguage()));
    ui->lineEditName->setText(tr("Variable %1").arg(m_project->getParamGlobalConst().getLastUniqueSerial() + 1));
    Utils::loadLanguage(before);
}

void qvariableform::enableTrueFalseComponent()
{
    const bool trueFalse = ui->radioButtonTrueFalse->isChecked();
    for (QWidget* numeric : {static_cast<QWidget*>(ui->labelLimit), static_cast<QWidget*>(ui->spinBoxLimit),
                             static_cast<QWidget*>(ui->checkBoxLoop), static_cast<QWidget*>(ui->labelDefaultValue),
                             static_cast<QWidget*>(ui->spinBoxDefaultValue)})
        numeric->setVisible(!trueFalse);
    ui->labelDefaultTrueFalse->setVisible(trueFalse);
    ui->comboBoxDefaultTrueFalse->setVisible(trueFalse);
    ui->checkBoxMasterOnly->setVisible(true);
}

void qvariableform::on_radioButtonTrueFalse_clicked()
{
    enableTrueFalseComponent();
}

void qvariableform::on_radioButtonValue_clicked()
{
    enableTrueFalseComponent();
}

void qvariableform::on_buttonBox_accepted()
{
    if (!m_loaded) {
        // Nothing was loaded into the form: nothing to write.
        reject();
        return;
    }
    if (!m_variable) {
        m_variable = new QVarObj(m_project->getParamGlobal().getNextUniqueSerial());
        m_variable->setVarParent(m_project->getMainMaster());
        m_project->getVariableList().append(m_variable);
    }
    m_variable->setIoName(ui->lineEditName->text());
    m_variable->setMasterOnly(ui->checkBoxMasterOnly->isChecked() ? 1 : 0);
    if (ui->radioButtonTrueFalse->isChecked()) {
        m_variable->setTypeofVariable(QVarObj::VarBoolean);
        m_variable->setDefaultValue(quint8(ui->comboBoxDefaultTrueFalse->currentData().toUInt()));
    } else {
        m_variable->setTypeofVariable(QVarObj::VarNumeric);
        const int limit = ui->spinBoxLimit->value();
        m_variable->setMaxi(quint8(limit));
        m_variable->setDefaultValue(quint8(qMin(limit, ui->spinBoxDefaultValue->value())));
        m_variable->setLoop(ui->checkBoxLoop->isChecked() ? 1 : 0);
    }
    m_variable->setCondition(m_variable->getTypeofVariable());
    accept();
}

void qvariableform::on_buttonBox_rejected()
{
    reject();
}

#include "app/objects/myregulationlinkform.h"
#include "gui/widgets/myiconcache.h"
#include "ui_myregulationlinkform.h"

#include "app/links/condition_form.h"
#include "app/objects/myobjecteditortools.h"
#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselinkdefs.h"
#include "core/links/qregulationlink.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMetaEnum>
#include <QTableWidgetItem>

namespace RegulationLinkFormPrivate {

enum Preset { Fast = 0, Medium = 1, Slow = 2 };

// The output kinds of QRegulationLink::getOutputTypeObject().
enum OutputKind { OutputIo = 1, OutputMemo = 3, OutputVariable = 5, OutputVarSys = 8 };

} // namespace RegulationLinkFormPrivate

using namespace RegulationLinkFormPrivate;

MyRegulationLinkForm::MyRegulationLinkForm(QWidget* parent, QRegulationLink* link, MyTreatComPc* taskManager)
    : QDialog(parent)
    , ui(new Ui::MyRegulationLinkForm)
    , m_presets{{1.0f, 0.5f, 300}, {1.5f, 1.0f, 600}, {2.0f, 1.5f, 1200}}
    , m_link(link)
    , m_taskManager(taskManager)
{
    ui->setupUi(this);
    MyObjectEditorTools::unboldGroupContents(ui->groupBox);
    MyObjectEditorTools::unboldGroupContents(ui->groupBoxRegulationData);

    if (!m_taskManager) {
        failAndClose(tr("Error"), tr("Please open a communication port."));
        return;
    }
    m_project = m_taskManager->getLinkedObx();
    if (!m_project) {
        failAndClose(tr("Error"), tr("No OBX file opened."));
        return;
    }
    setWindowTitle(tr("Regulation creation"));
    ui->radioButtonFan->hide();
    if (!m_link || !loadOutput())
        return;

    loadCommand();
    ui->doubleSpinBoxOffset->setValue(double(m_link->getRegulationOffset()));
    m_conditions = m_link->getListOfCondition();
    ui->checkBoxInvert->setChecked(m_link->getInvertOutput());
    refreshConditionList();
    refreshRegulationCheckBox();
    watchSpeedEdits();
    adjustSize();
}

MyRegulationLinkForm::~MyRegulationLinkForm()
{
    delete ui;
}

void MyRegulationLinkForm::failAndClose(const QString& title, const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, title, text, MyUserQuestion::Ok);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

bool MyRegulationLinkForm::loadOutput()
{
    const QString support = tr("Please contact the support");
    const QString title = tr("Error with regulation link");
    switch (m_link->getOutputTypeObject()) {
    case OutputIo:
        m_outputIo = m_link->getOutputIo();
        if (m_outputIo)
            return true;
        qWarning() << "Unable to extract BaseIo output from regulation link";
        break;
    case OutputMemo:
        m_outputMemo = m_link->getOutputMemo();
        if (m_outputMemo)
            return true;
        qWarning() << "Unable to extract Memo output from regulation link";
        break;
    case OutputVariable:
        m_outputVariable = m_link->getOutputVariable();
        if (m_outputVariable)
            return true;
        qWarning() << "Unable to extract Variable output from regulation link";
        break;
    case OutputVarSys:
        m_outputVarSys = m_link->getOutputVarSys();
        if (m_outputVarSys)
            return true;
        qWarning() << "Unable to extract Variable output from regulation link";
        break;
    default:
        failAndClose(title, tr("Type of output not handled.") + QLatin1Char('\n') + support);
        return false;
    }
    failAndClose(title, support);
    return false;
}

void MyRegulationLinkForm::loadCommand()
{
    switch (m_link->getAction()) {
    case QBaseLinkDefs::CMDDIRECTE:
        ui->radioButtonOnOff->setChecked(true);
        ui->checkBoxHeating->setChecked(true);
        checkMatchingSpeed();
        return;
    case QBaseLinkDefs::CMDINVERSE:
        ui->radioButtonOnOff->setChecked(true);
        ui->checkBoxCooling->setChecked(true);
        checkMatchingSpeed();
        return;
    case QBaseLinkDefs::CMDDIRECTMIX:
        ui->radioButtonOnOff->setChecked(true);
        ui->checkBoxCooling->setChecked(true);
        ui->checkBoxHeating->setChecked(true);
        checkMatchingSpeed();
        return;
    case QBaseLinkDefs::CMDPROPODIRECT:
        ui->radioButtonProportional->setChecked(true);
        ui->checkBoxHeating->setChecked(true);
        checkMatchingSpeed();
        return;
    case QBaseLinkDefs::CMDPROPOINVERSE:
        ui->radioButtonProportional->setChecked(true);
        ui->checkBoxCooling->setChecked(true);
        checkMatchingSpeed();
        return;
    case QBaseLinkDefs::CMDPROPOMIX:
        ui->radioButtonProportional->setChecked(true);
        ui->checkBoxCooling->setChecked(true);
        ui->checkBoxHeating->setChecked(true);
        checkMatchingSpeed();
        return;
    case QBaseLinkDefs::CMDREGULFAN:
        ui->radioButtonFan->show();
        ui->radioButtonFan->setChecked(true);
        ui->radioButtonOnOff->hide();
        ui->radioButtonProportional->hide();
        ui->checkBoxCooling->hide();
        ui->checkBoxHeating->hide();
        ui->groupBoxRegulationData->hide();
        checkMatchingSpeed();
        return;
    default:
        qDebug() << "Invalid regulation set default propotionnal heat "
                 << QMetaEnum::fromType<QBaseLinkDefs::EnumCommand>().valueToKey(int(m_link->getAction()));
        ui->radioButtonProportional->setChecked(true);
        ui->checkBoxHeating->setChecked(true);
        checkMatchingSpeed();
        return;
    }
}

void MyRegulationLinkForm::checkMatchingSpeed()
{
    QRadioButton* const buttons[PresetCount] = {ui->radioButtonFast, ui->radioButtonMedium, ui->radioButtonSlow};
    const float maximum = m_link->getMaxRegulationTemp();
    const float minimum = m_link->getMinRegulationTemp();
    const quint16 period = m_link->getRegulationPeriod();
    for (int i = 0; i < PresetCount; ++i) {
        // The presets are stored exactly, so a link saved from one compares equal.
        if (maximum == m_presets[i].positiveDelta && minimum == m_presets[i].negativeDelta
            && period == m_presets[i].periodSeconds) {
            buttons[i]->setChecked(true);
            return;
        }
    }
    ui->radioButtonUser->setChecked(true);
    ui->spinBoxPeriod->setValue(period / 60);
    ui->doubleSpinBoxNegValue->setValue(double(minimum));
    ui->doubleSpinBoxPosValue->setValue(double(maximum));
}

void MyRegulationLinkForm::watchSpeedEdits()
{
    m_shownPeriod = ui->spinBoxPeriod->value();
    m_shownNegative = ui->doubleSpinBoxNegValue->value();
    m_shownPositive = ui->doubleSpinBoxPosValue->value();
    m_shownOffset = ui->doubleSpinBoxOffset->value();
    for (QRadioButton* preset : {ui->radioButtonFast, ui->radioButtonMedium, ui->radioButtonSlow}) {
        connect(preset, &QRadioButton::clicked, this, [this]() {
            m_periodEdited = m_negativeEdited = m_positiveEdited = true;
        });
    }
    connect(ui->spinBoxPeriod, QOverload<int>::of(&QSpinBox::valueChanged), this, [this]() { m_periodEdited = true; });
    const auto watch = [this](QDoubleSpinBox* box, bool& edited) {
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [&edited]() { edited = true; });
    };
    watch(ui->doubleSpinBoxNegValue, m_negativeEdited);
    watch(ui->doubleSpinBoxPosValue, m_positiveEdited);
    watch(ui->doubleSpinBoxOffset, m_offsetEdited);
}

void MyRegulationLinkForm::applyPreset(int preset)
{
    ui->doubleSpinBoxNegValue->setValue(double(m_presets[preset].negativeDelta));
    ui->doubleSpinBoxPosValue->setValue(double(m_presets[preset].positiveDelta));
    ui->spinBoxPeriod->setValue(m_presets[preset].periodSeconds / 60);
    ui->spinBoxPeriod->setEnabled(false);
    ui->doubleSpinBoxNegValue->setEnabled(false);
    ui->doubleSpinBoxPosValue->setEnabled(false);
}

void MyRegulationLinkForm::on_radioButtonProportional_toggled(bool checked)
{
    if (checked)
        ui->groupBoxRegulationData->show();
}

void MyRegulationLinkForm::on_radioButtonOnOff_toggled(bool checked)
{
    if (checked)
        ui->groupBoxRegulationData->hide();
}

void MyRegulationLinkForm::on_radioButtonFast_toggled(bool checked)
{
    if (checked)
        applyPreset(Fast);
}

void MyRegulationLinkForm::on_radioButtonMedium_toggled(bool checked)
{
    if (checked)
        applyPreset(Medium);
}

void MyRegulationLinkForm::on_radioButtonSlow_toggled(bool checked)
{
    if (checked)
        applyPreset(Slow);
}

void MyRegulationLinkForm::on_radioButtonUser_toggled(bool checked)
{
    if (!checked)
        return;
    ui->spinBoxPeriod->setEnabled(true);
    ui->doubleSpinBoxNegValue->setEnabled(true);
    ui->doubleSpinBoxPosValue->setEnabled(true);
}

void MyRegulationLinkForm::on_buttonBox_accepted()
{
    if (!m_link)
        return;
    const bool heating = ui->checkBoxHeating->isChecked();
    const bool cooling = ui->checkBoxCooling->isChecked();
    const auto refuse = []() {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error with regulation link"),
                                         tr("Please select heating and/or cooling regulation"),
                                         MyUserQuestion::Ok);
    };
    QBaseLinkDefs::EnumCommand command;
    if (ui->radioButtonOnOff->isChecked()) {
        if (!heating && !cooling) {
            refuse();
            return;
        }
        command = heating && cooling ? QBaseLinkDefs::CMDDIRECTMIX
                                     : (cooling ? QBaseLinkDefs::CMDINVERSE : QBaseLinkDefs::CMDDIRECTE);
    } else {
        if (!ui->radioButtonProportional->isChecked()) {
            command = QBaseLinkDefs::CMDREGULFAN;
        } else if (!heating && !cooling) {
            refuse();
            return;
        } else {
            command = heating && cooling ? QBaseLinkDefs::CMDPROPOMIX
                                         : (cooling ? QBaseLinkDefs::CMDPROPOINVERSE : QBaseLinkDefs::CMDPROPODIRECT);
        }
        // The boxes round what they show: a value is written only once its box was edited.
        // A box edited back to what it showed keeps the stored value as well.
        if (m_positiveEdited && !qFuzzyCompare(ui->doubleSpinBoxPosValue->value(), m_shownPositive))
            m_link->setMaxRegulationTemp(float(ui->doubleSpinBoxPosValue->value()));
        if (m_negativeEdited && !qFuzzyCompare(ui->doubleSpinBoxNegValue->value(), m_shownNegative))
            m_link->setMinRegulationTemp(float(ui->doubleSpinBoxNegValue->value()));
        if (m_periodEdited && ui->spinBoxPeriod->value() != m_shownPeriod)
            m_link->setRegulationPeriod(quint16(ui->spinBoxPeriod->value() * 60));
    }
    m_link->setAction(command);
    if (command != QBaseLinkDefs::CMDREGULFAN && m_offsetEdited
        && !qFuzzyCompare(1.0 + ui->doubleSpinBoxOffset->value(), 1.0 + m_shownOffset))
        m_link->setRegulationOffset(float(ui->doubleSpinBoxOffset->value()));
    m_link->setInvertOutput(ui->checkBoxInvert->isChecked());
    m_link->setListOfCondition(m_conditions);
    accept();
}

void MyRegulationLinkForm::on_buttonBox_rejected()
{
    reject();
}

void MyRegulationLinkForm::refreshRegulationCheckBox()
{
    if (!m_link || !m_link->getInput())
        return;
    const QTempIo* sensor = m_link->getInput();
    const auto offer = [](QCheckBox* box, bool available, const QString& onTip, const QString& offTip) {
        box->setEnabled(available);
        if (!available)
            box->setChecked(false);
        box->setToolTip(available ? onTip : offTip);
    };
    const bool heating = sensor->hasAllHeatingProfiles();
    const bool cooling = sensor->hasAllCoolingProfiles();
    offer(ui->checkBoxHeating, heating, tr("If checked, the sensor handles heating"),
          tr("There are some missing heating profiles"));
    offer(ui->checkBoxCooling, cooling, tr("If checked, the sensor handles cooling"),
          tr("There are some missing cooling profiles"));
    const QString style = !heating && !cooling ? QStringLiteral("QCheckBox {color: red}") : QString();
    ui->checkBoxHeating->setStyleSheet(style);
    ui->checkBoxCooling->setStyleSheet(style);
}

void MyRegulationLinkForm::refreshConditionList()
{
    condition_form::showConditionList(ui->tableCondition, m_conditions);
    // The columns share the table's width, so all three fit the dialog
    // without a horizontal scroll bar: the item and its setting take what
    // the condition's text leaves.
    QHeaderView* header = ui->tableCondition->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    ui->tableCondition->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MyRegulationLinkForm::on_tableCondition_customContextMenuRequested(const QPoint& pos)
{
    Q_UNUSED(pos)
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* add = menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/EditCle")), tr("Add/Edit condition"));
    add->setIconVisibleInMenu(true);
    add->setObjectName(QStringLiteral("actionAddCondition"));
    connect(add, &QAction::triggered, this, &MyRegulationLinkForm::cb_addConditionToForm);
    QAction* remove = menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")), tr("Delete condition"));
    remove->setIconVisibleInMenu(true);
    remove->setObjectName(QStringLiteral("actionDeleteCondition"));
    connect(remove, &QAction::triggered, this, &MyRegulationLinkForm::cb_deleteCondition);
    menu->popup(QCursor::pos());
}

void MyRegulationLinkForm::cb_addConditionToForm()
{
    auto* editor = new condition_form(this, m_project);
    editor->setModal(true);
    editor->addConditions(m_conditions);
    if (MyMessageBoxQuestion::current().exec(editor) == QDialog::Accepted) {
        m_conditions.clear();
        for (int i = 0; i < editor->getConditionCount(); ++i)
            m_conditions.append(*editor->getCondition(i));
        refreshConditionList();
    }
    delete editor;
}

void MyRegulationLinkForm::cb_deleteCondition()
{
    // The table has no selection: every condition goes.
    m_conditions.clear();
    refreshConditionList();
}

void MyRegulationLinkForm::on_pushButtonEditSensor_clicked()
{
    if (!m_link) {
        qDebug() << "no link found";
        return;
    }
    MyTemperatureSensorWindow window(m_project, m_taskManager, m_link->getInput(), this);
    if (MyMessageBoxQuestion::current().exec(&window) == QDialog::Accepted) {
        if (m_project)
            m_project->setModified(true);
        refreshRegulationCheckBox();
    }
}

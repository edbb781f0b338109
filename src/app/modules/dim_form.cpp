#include "app/modules/dim_form.h"

#include "ui_dim_form.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qdimio.h"
#include "core/modules/bus/qdimmodule.h"
#include "core/params/qparamdimmer.h"
#include "core/params/myvoiceassistantiodata.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVersionNumber>
#include <QtDebug>

namespace dim_formDetail {

// Before this firmware the module ignores the minimum and the output mode.
const QVersionNumber& firstTunableVersion()
{
    static const QVersionNumber version(33);
    return version;
}

quint8 flag(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

bool isListedMode(QParamDimmer::OutMode mode)
{
    QParamDimmer::OutMode listed = mode;
    return QParamDimmer::validateOutMode(int(mode), listed);
}

// Mode 0 is single edge. A mode this program does not list shows half ticked
// and named; clicks go through ticked and clear and back to it.
void showOutMode(QCheckBox* box, QParamDimmer::OutMode mode)
{
    if (isListedMode(mode)) {
        box->setChecked(mode == QParamDimmer::OutModeSingleEdge);
        return;
    }
    const QString unknown = dim_form::tr("Unknown (%1)").arg(int(mode));
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    box->setText(unknown);
    QObject::connect(box, &QCheckBox::stateChanged, box, [box, unknown](int state) {
        box->setText(state == Qt::PartiallyChecked ? unknown : QString());
    });
}

// The stored mode while the box shows it, otherwise what the user ticked.
QParamDimmer::OutMode outModeToStore(const QCheckBox* box, QParamDimmer::OutMode stored)
{
    if (box->checkState() == Qt::PartiallyChecked)
        return stored;
    return box->isChecked() ? QParamDimmer::OutModeSingleEdge : QParamDimmer::OutModeNotSingleEdge;
}

} // namespace dim_formDetail

dim_form::dim_form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::dim_form)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->moduleInfo, ui->tabVoice, ui->scrollAreaStatus);
    QBaseModule* module = checkModuleArguments(io, treatComPc);
    if (!module)
        return;
    displayParam();
    adjustSize();

    const QList<QBaseIo*> ios = moduleIos();
    createStatusList(ui->scrollAreaStatus, QList<MyZvIoObject*>(ios.begin(), ios.end()));
    showModuleInfo();
    setModuleTitle();
    QList<QBaseIo*> channels;
    fillRows(io, channels);

    if (module->getVersion() < dim_formDetail::firstTunableVersion()) {
        for (int index = 0; index < RowCount; ++index) {
            getSpinBoxValMin(index)->setEnabled(false);
            getCheckBoxSingleEdge(index)->setEnabled(false);
        }
    }
    ui->tabWidget->setCurrentWidget(ui->tabSettings);
    finishModuleFrame(ui->tabVoice, voiceEntries(channels));
}

dim_form::~dim_form()
{
    delete ui;
}

void dim_form::displayParam()
{
    const auto* dimmer = dynamic_cast<const QDimModule*>(frameModule());
    if (!dimmer) {
        qDebug() << "Module is not a DimModule";
        return;
    }
    m_paramVersion = dimmer->getParamVersion();
    if (!extended()) {
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabOptions));
        ui->labelHeaderBoost->hide();
        ui->labelHeaderMaximum->hide();
        const int rows = qMin(dimmer->getNumberOfIo(), int(RowCount));
        for (int index = 0; index < rows; ++index) {
            getSpinBoxBoost(index)->hide();
            getSpinBoxMax(index)->hide();
        }
        return;
    }
    ui->labelHeaderSingleEdge->hide();
    for (int row = 1; row <= RowCount; ++row)
        findChild<QCheckBox*>(QStringLiteral("checkBoxSingleEdge_%1").arg(row))->hide();
}

void dim_form::fillRows(const QBaseIo* edited, QList<QBaseIo*>& voiceIos)
{
    QBaseModule* module = frameModule();
    // Channels beyond the form's eight rows have no place and are left alone.
    const int rows = qMin(module->getNumberOfIo(), int(RowCount));
    for (int index = 0; index < rows; ++index) {
        auto* channel = dynamic_cast<QDimIo*>(module->getIo(index));
        if (!channel) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "dim_form Error IO at offset")
                << "Error IO at offset" << index << "is nullptr";
            continue;
        }
        QLineEdit* name = getLineEditName(index);
        name->setText(channel->getIoName());
        name->setStyleSheet(channel == edited ? editedStyle() : QString());
        getLabelName(index)->setText(channel->getIoName());
        getOptionLabelName(index)->setText(channel->getIoName());
        getSpinBoxConso(index)->setValue(channel->getConso());
        const QParamDimmer& param = channel->getDimParamConst();
        getSpinBoxValMin(index)->setValue(param.getValMin());
        getCheckBoxValMemo(index)->setChecked(param.getUseMemo() != 0);
        dim_formDetail::showOutMode(getCheckBoxSingleEdge(index), param.getOutMode());
        if (extended()) {
            getSpinBoxBoost(index)->setValue(param.getBoostvalue());
            getSpinBoxMax(index)->setValue(param.getValMax());
            getCheckBoxcancelSotDim(index)->setChecked(param.getCancelDediVar() != 0);
            getCheckBoxStartAtMin(index)->setChecked(param.getBeginAtMinValue() != 0);
        }
        voiceIos.append(channel);
    }
}

template <class Widget>
Widget* dim_form::rowWidget(const char* lookUp, const QString& pattern, int index) const
{
    if (index < 0 || index >= RowCount) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "dim_form Unhandled offset") << lookUp << "Unhandled offset" << index;
        return nullptr;
    }
    return findChild<Widget*>(pattern.arg(index + 1));
}

QLineEdit* dim_form::getLineEditName(int index) const
{
    return rowWidget<QLineEdit>("getLineEditName", QStringLiteral("lineEditName_%1"), index);
}

QLabel* dim_form::getLabelName(int index) const
{
    return rowWidget<QLabel>("getLabelName", QStringLiteral("labelNamebis_%1"), index);
}

QLabel* dim_form::getOptionLabelName(int index) const
{
    return rowWidget<QLabel>("getOptionLabelName", QStringLiteral("labelOptionName%1"), index);
}

QSpinBox* dim_form::getSpinBoxValMin(int index) const
{
    return rowWidget<QSpinBox>("getSpinBoxValMin", QStringLiteral("spinBoxMinimalValue%1"), index);
}

QSpinBox* dim_form::getSpinBoxBoost(int index) const
{
    return rowWidget<QSpinBox>("getSpinBoxBoost", QStringLiteral("spinBoxBoost%1"), index);
}

QSpinBox* dim_form::getSpinBoxMax(int index) const
{
    return rowWidget<QSpinBox>("getSpinBoxMax", QStringLiteral("spinBoxMaxValue%1"), index);
}

QSpinBox* dim_form::getSpinBoxConso(int index) const
{
    return rowWidget<QSpinBox>("getSpinBoxConso", QStringLiteral("spinBoxConsumption%1"), index);
}

QCheckBox* dim_form::getCheckBoxValMemo(int index) const
{
    return rowWidget<QCheckBox>("getCheckBoxValMemo", QStringLiteral("checkBoxValeurMemo_%1"), index);
}

QCheckBox* dim_form::getCheckBoxStartAtMin(int index) const
{
    return rowWidget<QCheckBox>("getCheckBoxStartAtMin", QStringLiteral("cbstartMin%1"), index);
}

QCheckBox* dim_form::getCheckBoxcancelSotDim(int index) const
{
    return rowWidget<QCheckBox>("getCheckBoxcancelSotDim", QStringLiteral("cbDediVar%1"), index);
}

QCheckBox* dim_form::getCheckBoxSingleEdge(int index) const
{
    if (extended())
        return rowWidget<QCheckBox>("getCheckBoxSingleEdge", QStringLiteral("cdSingleEdge%1"), index);
    return rowWidget<QCheckBox>("getCheckBoxSingleEdge", QStringLiteral("checkBoxSingleEdge_%1"), index);
}

void dim_form::echoName(int index)
{
    getLabelName(index)->setText(getLineEditName(index)->text());
}

void dim_form::on_lineEditName_1_editingFinished() { echoName(0); }
void dim_form::on_lineEditName_2_editingFinished() { echoName(1); }
void dim_form::on_lineEditName_3_editingFinished() { echoName(2); }
void dim_form::on_lineEditName_4_editingFinished() { echoName(3); }
void dim_form::on_lineEditName_5_editingFinished() { echoName(4); }
void dim_form::on_lineEditName_6_editingFinished() { echoName(5); }
void dim_form::on_lineEditName_7_editingFinished() { echoName(6); }
void dim_form::on_lineEditName_8_editingFinished() { echoName(7); }

bool dim_form::limitsAcceptable()
{
    QBaseModule* module = frameModule();
    if (!module || !extended())
        return true;
    const int rows = qMin(module->getNumberOfIo(), int(RowCount));
    for (int index = 0; index < rows; ++index) {
        if (!dynamic_cast<QDimIo*>(module->getIo(index)))
            continue;
        QSpinBox* minimum = getSpinBoxValMin(index);
        // The file keeps no minimum above its maximum: its reader would drop the maximum.
        if (minimum->value() <= getSpinBoxMax(index)->value())
            continue;
        MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconWarning, tr("Minimum and maximum"),
            tr("The minimum of %1 is above its maximum.").arg(getLineEditName(index)->text()), MyUserQuestion::Ok);
        ui->tabWidget->setCurrentWidget(ui->tabSettings);
        minimum->setFocus();
        return false;
    }
    return true;
}

void dim_form::on_buttonBox_accepted()
{
    // Every check runs before anything is written: a refused OK changes nothing.
    if (!limitsAcceptable())
        return;
    if (QBaseModule* module = frameModule()) {
        module->setModuleName(ui->moduleInfo->getName());
        const int rows = qMin(module->getNumberOfIo(), int(RowCount));
        for (int index = 0; index < rows; ++index) {
            auto* channel = dynamic_cast<QDimIo*>(module->getIo(index));
            if (!channel) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "dim_form Error IO at offset (241)")
                    << "Error IO at offset" << index << "is nullptr";
                continue;
            }
            channel->setIoName(MyStoredValue::toStore(*getLineEditName(index), channel->getIoName()));
            channel->setConso(quint16(MyStoredValue::toStore(*getSpinBoxConso(index), channel->getConso())));
            QParamDimmer& param = channel->getDimParamRef();
            param.setUseMemo(dim_formDetail::flag(getCheckBoxValMemo(index)));
            param.setValMin(quint8(MyStoredValue::toStore(*getSpinBoxValMin(index), param.getValMin())));
            param.setOutMode(dim_formDetail::outModeToStore(getCheckBoxSingleEdge(index), param.getOutMode()));
            if (extended()) {
                param.setBoostvalue(quint8(MyStoredValue::toStore(*getSpinBoxBoost(index), param.getBoostvalue())));
                param.setValMax(quint8(MyStoredValue::toStore(*getSpinBoxMax(index), param.getValMax())));
                param.setCancelDediVar(dim_formDetail::flag(getCheckBoxcancelSotDim(index)));
                param.setBeginAtMinValue(dim_formDetail::flag(getCheckBoxStartAtMin(index)));
            }
        }
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void dim_form::on_buttonBox_rejected()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    reject();
}

void dim_form::reject()
{
    QDialog::reject();
}

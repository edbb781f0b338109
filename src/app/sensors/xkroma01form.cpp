/*
 * Edits an XKROMA01 module through detached I/O copies, one list per operating mode in m_localIos.
 * The constructor checks its arguments, creates the copies, fills those of the module's current
 * mode and shows the list that matches the mode combo. Changing the combo only swaps the shown
 * list and updates m_modeChanged. OK first switches the module's mode when needed, then writes the
 * widgets into the outputs the module has in that mode, and last ends the voice form. That order
 * matters, because writeRows() takes the mode from the module and not from the combo.
 */
#include "app/sensors/xkroma01form.h"

#include "ui_xkroma01form.h"

#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QCoreApplication>
#include <QtDebug>

namespace Xkroma01FormDetail {

using Mode = MyXkroma01Module::Xkroma01OperatingMode;

// Picture numbers every output copy shows in its two image slots.
constexpr quint16 CopyImage0 = 7;
constexpr quint16 CopyImage1 = 24;

// Translates in the module's context instead of the dialog's, so the default names of the copies
// use the module's own translations.
QString moduleText(const char* text)
{
    return QCoreApplication::translate("MyXkroma01Module", text);
}

} // namespace Xkroma01FormDetail

using namespace Xkroma01FormDetail;

// The order of the steps counts: the copies must exist and be synchronised before reloadIoParam()
// shows them, and the combo is filled and set before its signal is connected, so that opening does
// not run the mode-change slot.
Xkroma01Form::Xkroma01Form(QWidget* parent, QBaseIo* io, MyObxManager* project, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::Xkroma01Form)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, ui->tabVoiceAssist, ui->scrollAreaStatus);
    if (!checkOpening(io, project, treatComPc))
        return;

    createLocalIos();
    syncLocalIosFromModule();
    ui->cb_operatingMode->addItem(tr("4 channels mode"), int(MyXkroma01Module::Classic4Channel));
    ui->cb_operatingMode->addItem(tr("RGBW mode"), int(MyXkroma01Module::RgbwOutput));
    buildTabs(moduleIos());
    showModuleInfo();

    // findData() gives -1 for a mode that has no row, which leaves the combo without a selection.
    ui->cb_operatingMode->setCurrentIndex(ui->cb_operatingMode->findData(int(m_module->getCurrentMode())));
    ui->ch_follow->setChecked(m_module->getFollow1stOutput());
    outputLayout();
    reloadIoParam();
    connect(ui->cb_operatingMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Xkroma01Form::cb_cb_operatingMode_currentIndexChanged);

    // A mode switch deletes the module's old outputs, so the combo is locked as long as the
    // project refers to the module.
    if (m_project->isModuleUsed(m_module)) {
        ui->cb_operatingMode->setEnabled(false);
        ui->cb_operatingMode->setToolTip(tr("Module is already used in obx. Changing mode might cause side effect!\n"
                                            "Please remove all module references before."));
    }
    m_modeChanged = false;
    enableStatus(isLive());
    // Connected last: the first refresh comes with the first push.
    connect(m_treatComPc->getLinkedObx(), &MyObxManager::moduleStatusChanged, this,
            &Xkroma01Form::cb_obx_moduleStatusChanged);
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, &Xkroma01Form::cb_treatComPc_connectStateChanged);
    followSessionIdentity(m_treatComPc);
}

// The copies are created with a null first argument and are freed here. m_currentRows holds the
// same pointers and must not be deleted as well. After a failed opening the hash is empty and the
// loop does nothing.
Xkroma01Form::~Xkroma01Form()
{
    for (const QList<QBaseIo*>& copies : qAsConst(m_localIos))
        qDeleteAll(copies);
    delete ui;
}

// Each failed check reports its reason through failOpening() and returns false, so the constructor
// stops before it creates copies or connects signals.
bool Xkroma01Form::checkOpening(QBaseIo* io, MyObxManager* project, MyTreatComPc* treatComPc)
{
    if (!io) {
        failOpening(tr("Invalid Io."));
        return false;
    }
    if (!treatComPc) {
        failOpening(tr("Please open a communication port."));
        return false;
    }
    m_treatComPc = treatComPc;
    m_module = dynamic_cast<MyXkroma01Module*>(moduleOf(io));
    if (!m_module) {
        failOpening(tr("Invalid module."));
        return false;
    }
    // The voice-assistant tab and the status pushes come from the task
    // manager's project: without one there is nothing to build them on.
    if (!project || !treatComPc->getLinkedObx()) {
        failOpening(tr("No OBX file opened."));
        return false;
    }
    m_project = project;
    setFrameModule(m_module);
    return true;
}

// The three getters list their widgets in the same order: one row number stands for the name, the
// minimum and the memorize box of one output.
QLineEdit* Xkroma01Form::getLineEdit(int row) const
{
    const QList<QLineEdit*> edits{ui->le_name1, ui->le_name2, ui->le_name3, ui->le_name4};
    return row >= 0 && row < edits.size() ? edits.at(row) : nullptr;
}

QSpinBox* Xkroma01Form::getSpinBox(int row) const
{
    const QList<QSpinBox*> boxes{ui->sp_min1, ui->sp_min2, ui->sp_min3, ui->sp_min4};
    return row >= 0 && row < boxes.size() ? boxes.at(row) : nullptr;
}

QCheckBox* Xkroma01Form::getMemoCheckBox(int row) const
{
    const QList<QCheckBox*> boxes{ui->ch_memo1, ui->ch_memo2, ui->ch_memo3, ui->ch_memo4};
    return row >= 0 && row < boxes.size() ? boxes.at(row) : nullptr;
}

// Creates the outputs of both modes, whatever the module's mode is. The names given here are
// defaults: syncLocalIosFromModule() replaces those of the current mode, and the other mode's rows
// show them as they are. The number i passed to each copy is what later finds the matching output
// in the module.
void Xkroma01Form::createLocalIos()
{
    const QString refName = m_module->getRefName();
    QList<QBaseIo*> dimmers;
    for (int i = 0; i < MyXkroma01Module::getMaxNumberOfIos(QBaseIoDefs::TypeDimIo); ++i) {
        auto* io = new QDimIo(nullptr, i);
        io->setIoName(moduleText("output %1").arg(refName));
        io->setIconOff(QStringLiteral(":/Icons/DimIco000"));
        io->setIconOn(QStringLiteral(":/Icons/DimIco100"));
        io->setIconOnPattern(QStringLiteral(":/Icons/DimIco%1"));
        dimmers.append(io);
    }
    QList<QBaseIo*> rgbw;
    for (int i = 0; i < MyXkroma01Module::getMaxNumberOfIos(QBaseIoDefs::TypeRgbwIo); ++i) {
        auto* io = new MyRgbwIo(nullptr, i);
        io->setIoName(moduleText("outputRGB %1").arg(refName));
        io->setIconOff(QStringLiteral(":/Icons/RgbwOutOffIco"));
        io->setIconOn(QStringLiteral(":/Icons/RgbwOutOnIco"));
        rgbw.append(io);
    }
    for (QBaseIo* io : dimmers + rgbw) {
        io->setImage(CopyImage0, 0);
        io->setImage(CopyImage1, 1);
    }
    // The key is the operating mode; syncLocalIosFromModule() and reloadIoParam() look the lists
    // up with it. value() on a key that is not there gives an empty list, hence no rows.
    m_localIos.insert(MyXkroma01Module::Classic4Channel, dimmers);
    m_localIos.insert(MyXkroma01Module::RgbwOutput, rgbw);
}

// Fills only the copies of the mode the module is in. For a mode other than the two known ones the
// user is told and the copies keep their defaults.
void Xkroma01Form::syncLocalIosFromModule()
{
    const Mode mode = m_module->getCurrentMode();
    if (mode != MyXkroma01Module::Classic4Channel && mode != MyXkroma01Module::RgbwOutput) {
        qWarning() << "Unhandled XKROMA01 mode" << int(mode);
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         QStringLiteral("Unhandled XKROMA01 mode : %1").arg(int(mode)),
                                         MyUserQuestion::Ok);
        return;
    }
    for (QBaseIo* copy : m_localIos.value(mode)) {
        // Matched by type and number. An output that is missing or of another class fails the cast
        // below, and its copy keeps the defaults.
        QBaseIo* output = m_module->getIo(copy->getQBaseIoType(), copy->getIoNum());
        if (mode == MyXkroma01Module::Classic4Channel) {
            auto* from = dynamic_cast<QDimIo*>(output);
            auto* to = dynamic_cast<QDimIo*>(copy);
            if (!from || !to)
                continue;
            to->setIoName(from->getIoName());
            to->getDimParamRef() = from->getDimParamConst();
        } else {
            auto* from = dynamic_cast<MyRgbwIo*>(output);
            auto* to = dynamic_cast<MyRgbwIo*>(copy);
            if (!from || !to)
                continue;
            to->setIoName(from->getIoName());
            to->setParamMinValue(from->getParamMinValue());
            to->setParamMaxValue(from->getParamMaxValue());
            to->setParamUseMemo(from->getParamUseMemo());
        }
    }
}

// The combo's data is an int; validateOperatingMode() turns it into a mode. The same function
// serves the display and OK, so both see the same choice.
MyXkroma01Module::Xkroma01OperatingMode Xkroma01Form::comboMode() const
{
    return MyXkroma01Module::validateOperatingMode(quint8(ui->cb_operatingMode->currentData().toInt()));
}

void Xkroma01Form::outputLayout()
{
    const int data = ui->cb_operatingMode->currentData().toInt();
    if (data != MyXkroma01Module::Classic4Channel && data != MyXkroma01Module::RgbwOutput)
        return;
    const bool fourChannels = data == MyXkroma01Module::Classic4Channel;
    // Row 0 serves both modes, so hiding starts at row 1: with four channels, RGBW mode hides rows
    // 1 to 3. The getters return null from row 4 on and their results are used untested, so
    // DimmerCount must not exceed 4.
    for (int row = 1; row < MyXkroma01Module::DimmerCount; ++row) {
        getLineEdit(row)->setVisible(fourChannels);
        getSpinBox(row)->setVisible(fourChannels);
        getMemoCheckBox(row)->setVisible(fourChannels);
    }
    ui->ch_follow->setVisible(fourChannels);
    ui->lb_follow->setVisible(fourChannels);
}

// Fills the rows from the copies of the combo's mode and keeps that list in m_currentRows, whose
// size later drives writeRows(). Typing does not change the copies, so a mode change shows the
// values loaded at opening again.
void Xkroma01Form::reloadIoParam()
{
    const Mode mode = comboMode();
    m_currentRows = m_localIos.value(mode);
    for (int i = 0; i < m_currentRows.size(); ++i) {
        const QBaseIo* copy = m_currentRows.at(i);
        if (QLineEdit* edit = getLineEdit(i)) {
            edit->setStyleSheet(QString());
            edit->setText(copy->getIoName());
            // Puts the cursor at the start, so a long name shows its beginning. The width set next
            // never goes below NameMinWidth: a text 100 pixels wide needs 116 and gets 220, one of
            // 300 pixels gets 316.
            edit->setCursorPosition(0);
            // The whole name shows: the field grows to it.
            edit->setMinimumWidth(qMax(NameMinWidth, edit->fontMetrics().horizontalAdvance(edit->text()) + NameMargin));
        }
        QSpinBox* spin = getSpinBox(i);
        QCheckBox* memo = getMemoCheckBox(i);
        if (!spin || !memo)
            continue;
        if (mode == MyXkroma01Module::Classic4Channel) {
            if (const auto* dimmer = dynamic_cast<const QDimIo*>(copy)) {
                spin->setValue(dimmer->getDimParamConst().getValMin());
                memo->setChecked(dimmer->getDimParamConst().getUseMemo() != 0);
            }
        } else if (const auto* rgbw = dynamic_cast<const MyRgbwIo*>(copy)) {
            spin->setValue(rgbw->getParamMinValue());
            memo->setChecked(rgbw->getParamUseMemo());
        }
    }
}

// Recomputed at each change: going back to the module's own mode clears the flag, and OK then
// switches nothing.
void Xkroma01Form::cb_cb_operatingMode_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    m_modeChanged = m_module->getCurrentMode() != comboMode();
    outputLayout();
    reloadIoParam();
}

// Must run after setCurrentMode(), since the outputs are looked up by the module's current mode.
// The row number is used as the output number within that mode, and an output of another class is
// skipped.
void Xkroma01Form::writeRows()
{
    const Mode mode = m_module->getCurrentMode();
    for (int i = 0; i < m_currentRows.size(); ++i) {
        const QLineEdit* edit = getLineEdit(i);
        if (!edit)
            continue;
        const QSpinBox* spin = getSpinBox(i);
        const QCheckBox* memo = getMemoCheckBox(i);
        QBaseIo* output = m_module->getIo(mode, i);
        if (mode == MyXkroma01Module::Classic4Channel) {
            auto* dimmer = dynamic_cast<QDimIo*>(output);
            if (!dimmer)
                continue;
            dimmer->setIoName(edit->text());
            if (spin && memo) {
                // A stored minimum or memorize flag the row cannot show is
                // kept until its control is changed.
                QParamDimmer& param = dimmer->getDimParamRef();
                const quint8 useMemo = param.getUseMemo();
                // The rows have no control for the maximum; OK sets it to 100 in both modes.
                param.setValMax(100);
                param.setValMin(quint8(MyStoredValue::toStore(*spin, param.getValMin())));
                // A stored flag of 3 shows as ticked: still ticked at OK it stays 3, unticked it
                // becomes 0. A stored 0 becomes 1 once ticked.
                param.setUseMemo(memo->isChecked() == (useMemo != 0) ? useMemo : quint8(memo->isChecked() ? 1 : 0));
            }
        } else {
            auto* rgbw = dynamic_cast<MyRgbwIo*>(output);
            if (!rgbw)
                continue;
            rgbw->setIoName(edit->text());
            if (spin && memo) {
                rgbw->setParamMinValue(quint8(MyStoredValue::toStore(*spin, rgbw->getParamMinValue())));
                rgbw->setParamMaxValue(100);
                rgbw->setParamUseMemo(memo->isChecked());
            }
        }
    }
}

void Xkroma01Form::on_buttonBox_accepted()
{
    // A dialog whose opening failed writes nothing.
    if (!m_module)
        return;
    // The switch comes before every write, so a refused one rejects the dialog with nothing
    // changed. setCurrentMode() is called only when the combo differs from the module.
    if (m_modeChanged && !m_module->setCurrentMode(comboMode())) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("Unable to change mode to %1. Abort modifications!",
                                            "%1 will be replaced by mode (i.e. 'RGBW mode')")
                                             .arg(ui->cb_operatingMode->currentText()),
                                         MyUserQuestion::Ok);
        reject();
        return;
    }
    m_module->setFollow1stOutput(ui->ch_follow->isChecked());
    writeRows();
    m_module->setModuleName(ui->gbModuleInfo->getName());
    // The voice entries belong to the outputs of the module's old mode,
    // which the switch has deleted: there is nothing left to write them to.
    if (m_voiceForm) {
        if (m_modeChanged)
            m_voiceForm->reject();
        else
            m_voiceForm->accept();
    }
    accept();
}

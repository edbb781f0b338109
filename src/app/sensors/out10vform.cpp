/*
 * Loads one output into the form and writes it back when the frame's acceptFrame calls
 * saveSettings. The private open() casts the I/O, takes the session and project, fills the fields
 * and builds the tabs; the live signals are connected only if it succeeds. saveSettings uses m_io
 * without a test, which holds because the frame calls it only with a frame module, and open()
 * stores that after both checks.
 */
#include "app/sensors/out10vform.h"

#include "ui_out10vform.h"

#include "core/io/qout10vio.h"
#include "core/modules/qbasemodule.h"
#include "gui/widgets/mystoredvalue.h"

out10vform::out10vform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::out10vform)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, ui->tabVoiceAssist, ui->scrollAreaStatus);
    if (open(io, treatComPc))
        connectFrame();
}

out10vform::~out10vform()
{
    delete ui;
}

bool out10vform::open(QBaseIo* io, MyTreatComPc* treatComPc)
{
    m_io = dynamic_cast<QOut10VIo*>(io);
    if (!m_io) {
        rejectOpening(QStringLiteral("Unable to convert QBaseIo to QOut10VIo"));
        return false;
    }
    if (!takeTaskManager(treatComPc)) {
        m_io = nullptr;
        return false;
    }
    ui->checkBox10VMode->setChecked(m_io->getMode1_10V());
    ui->checkBoxRememberLastValue->setChecked(m_io->getModeMemo());
    // The minimum goes in before the value, and markShown follows both. With a minimum of 10 and a
    // stored maximum of 5, the box shows 10, and saveSettings later writes that 10.
    ui->spinBoxMaxLvl->setMinimum(m_io->getMinDimLevel());
    ui->spinBoxMaxLvl->setValue(m_io->getMaxDimLevel());
    markShown(ui->spinBoxMaxLvl);
    setFrameModule(m_io->getModule());
    ui->lineEditInputOutput->setText(m_io->getIoName());
    showModuleInfo();
    if (QBaseModule* module = frameModule())
        setWindowTitle(tr("Settings of %1").arg(module->getRefName()));
    buildTabs({m_io});
    adjustSize();
    enableStatus(isLive());
    return true;
}

void out10vform::saveSettings()
{
    m_io->setIoName(MyStoredValue::toStore(*ui->lineEditInputOutput, m_io->getIoName()));
    m_io->setMode1_10V(ui->checkBox10VMode->isChecked());
    m_io->setModeMemo(ui->checkBoxRememberLastValue->isChecked());
    // A maximum above 100 % the box cannot show stays as stored while
    // untouched; one below the minimum level becomes the minimum.
    if (changedSinceShown(ui->spinBoxMaxLvl) || m_io->getMaxDimLevel() < m_io->getMinDimLevel())
        m_io->setMaxDimLevel(quint8(ui->spinBoxMaxLvl->value()));
}

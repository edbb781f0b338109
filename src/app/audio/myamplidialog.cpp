/*
 * Shows one amplifier module's settings in form controls and copies them back into the module when
 * the dialog is accepted. Loading and saving run through the same three parts, module, auxiliaries
 * and outputs, and reach the controls by index through lists that the constructor fills right
 * after setupUi(). Independently of that, session and status signals drive the status list: a
 * status message for this module redraws it, and a change of connection passes the new state to it
 * first. Without a module or a project nothing is loaded or saved.
 */
#include "app/audio/myamplidialog.h"

#include "ui_myamplidialog.h"

#include "core/audio/mystationgroupclass.h"
#include "core/com/mymasterliveness.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qfyroio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/params/qparamsound.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"

#include <QHash>

MyAmpliDialog::MyAmpliDialog(QWidget* parent, QSoundIo* io, MyObxManager* project, MyTreatComPc* treatComPc)
    : QDialog(parent)
    , ui(new Ui::MyAmpliDialog)
    , m_io(io)
    , m_module(io ? dynamic_cast<QAmpliModule*>(io->getModule()) : nullptr)
    , m_project(project)
    , m_treatComPc(treatComPc)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Settings of %1").arg(m_module ? m_module->getRefName() : QString()));

    // The form's pointers are set by setupUi(), so the lists come after it and before
    // connectSlots() and loadFromObx(), which both walk them.
    m_cbAux = {ui->cbAux1, ui->cbAux2, ui->cbAux3, ui->cbAux4};
    m_editAux = {ui->editAux1, ui->editAux2, ui->editAux3, ui->editAux4};
    m_cbIrAux = {ui->cbIrAux1, ui->cbIrAux2, ui->cbIrAux3, ui->cbIrAux4};
    m_editNameHp = {ui->editNameHp1, ui->editNameHp2, ui->editNameHp3, ui->editNameHp4};
    m_sbMaxVol = {ui->sbMaxVol1, ui->sbMaxVol2, ui->sbMaxVol3, ui->sbMaxVol4};
    m_cbStation = {ui->cbStation1, ui->cbStation2, ui->cbStation3, ui->cbStation4};
    m_sliderBalance = {ui->sliderBalance1, ui->sliderBalance2, ui->sliderBalance3, ui->sliderBalance4};

    // The status list gets all the ios the module has, not just the first four; without a module
    // it gets an empty list.
    QList<MyZvIoObject*> ios;
    if (m_module) {
        const int count = m_module->getNumberOfIo();
        for (int i = 0; i < count; ++i)
            ios.append(m_module->getIo(i));
    }
    // Must exist before connectSlots(), which already calls enableStatus() and so uses this
    // pointer.
    m_statusList = new MyStatusListWidget(this, ios);
    ui->scrollAreaStatus->setWidget(m_statusList);

    connectSlots();
    if (m_module && m_project)
        loadFromObx();
}

MyAmpliDialog::~MyAmpliDialog()
{
    delete ui;
}

void MyAmpliDialog::connectSlots()
{
    // clicked() is not emitted by setChecked(), so loading does not reach enableAuxiliary(); the
    // load steps set the enabled state themselves.
    for (QCheckBox* box : qAsConst(m_cbAux))
        connect(box, &QCheckBox::clicked, this, &MyAmpliDialog::enableAuxiliary);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MyAmpliDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &MyAmpliDialog::reject);

    // Without a task manager the dialog still edits the module; its status
    // tab then stays disabled.
    enableStatus(MyMasterLiveness::isLive(m_treatComPc));
    if (!m_treatComPc)
        return;
    // A session without a linked project sends no status messages here; its liveness is still
    // followed by the connections below.
    if (MyObxManager* linked = m_treatComPc->getLinkedObx())
        connect(linked, &MyObxManager::moduleStatusChanged, this, &MyAmpliDialog::cb_obx_moduleStatusChanged);
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, &MyAmpliDialog::cb_treatComPc_connectStateChanged);
    MyMasterLiveness::followIdentity(m_treatComPc, this, [this](bool live) { showLiveness(live); });
}

QList<QSoundIo*> MyAmpliDialog::outputs() const
{
    // The result has OutputCount entries whatever the module holds, so callers index it without a
    // size test. A module with two sound outputs gives output 1, output 2, null, null; an io of
    // another type also becomes null through the dynamic_cast.
    QList<QSoundIo*> list;
    for (int i = 0; i < OutputCount; ++i)
        list.append(m_module && i < m_module->getNumberOfIo() ? dynamic_cast<QSoundIo*>(m_module->getIo(i)) : nullptr);
    return list;
}

void MyAmpliDialog::accept()
{
    if (m_module && m_project)
        saveToObx();
    QDialog::accept();
}

void MyAmpliDialog::loadFromObx()
{
    loadModuleParameters();
    loadAuxiliaries();
    loadOutputSettings();
}

void MyAmpliDialog::saveToObx()
{
    saveModuleParameters();
    saveAuxiliaries();
    saveOutputSettings();
}

void MyAmpliDialog::loadModuleParameters()
{
    ui->editModuleName->setText(m_module->getModuleName());
    ui->lblModuleTypeValue->setText(m_module->getRefName());
    ui->lblModuleVersionValue->setText(m_module->getVersionInString());
    ui->lblModuleAddrValue->setText(m_module->getAbsoluteAdrInString(false));
}

void MyAmpliDialog::loadAuxiliaries()
{
    const QParamSound& param = m_module->getParamConst();
    for (int i = 0; i < AuxCount; ++i) {
        const bool enabled = param.getAuxEnable(i);
        m_cbAux[i]->setChecked(enabled);
        m_editAux[i]->setText(param.getAuxName(i));
        m_editAux[i]->setEnabled(enabled);
    }
    // Runs after the loop because it reads the check boxes to decide which emitter boxes are
    // enabled.
    fillIrOutputsComboBoxes();
}

void MyAmpliDialog::fillIrOutputsComboBoxes()
{
    for (QComboBox* box : qAsConst(m_cbIrAux)) {
        box->clear();
        // Entry 0 carries no data, so saving it yields a null emitter.
        box->addItem(tr("None"));
    }
    // Entry of each emitter in the combo boxes, so the selection is no scan.
    QHash<const QFyroIo*, int> entries;
    for (QBaseModule* module : m_project->getModuleList()) {
        const int count = module->getNumberOfIo();
        for (int i = 0; i < count; ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeFyroIo)
                continue;
            auto* emitter = dynamic_cast<QFyroIo*>(io);
            if (!emitter || entries.contains(emitter))
                continue;
            // The boxes are filled in step, so the first one's count before the append is the new
            // entry's index in all four: 1 for the first emitter, as "None" holds 0.
            entries.insert(emitter, m_cbIrAux.first()->count());
            const QString text = emitter->getNameWithAddress(false, false, false);
            for (QComboBox* box : qAsConst(m_cbIrAux))
                box->addItem(text, QVariant::fromValue(emitter));
        }
    }
    const QParamSound& param = m_module->getParamConst();
    for (int i = 0; i < AuxCount; ++i) {
        // A null emitter, or one found in no module of the project, falls back to 0, which is
        // "None".
        m_cbIrAux[i]->setCurrentIndex(entries.value(param.getEmitter(i), 0));
        m_cbIrAux[i]->setEnabled(m_cbAux[i]->isChecked());
    }
}

void MyAmpliDialog::loadOutputSettings()
{
    const QList<QSoundIo*> list = outputs();
    for (int i = 0; i < OutputCount; ++i) {
        const QSoundIo* output = list[i];
        if (!output)
            continue;
        m_editNameHp[i]->setText(output->getIoName());
        m_sbMaxVol[i]->setValue(output->getMaxVolume());
    }
    fillStationGroupsComboBoxes(list);
    for (int i = 0; i < OutputCount; ++i) {
        if (list[i])
            m_sliderBalance[i]->setValue(list[i]->getBalance());
    }
}

void MyAmpliDialog::fillStationGroupsComboBoxes(QList<QSoundIo*> outputs)
{
    for (QComboBox* box : qAsConst(m_cbStation)) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->clear();
        box->addItem(tr("All the stations"), 0);
    }
    const MyGlobalData& global = m_project->getGlobalData();
    MyStationGroupClass group;
    for (int i = 0; global.getStationGroupByOffset(group, i); ++i) {
        for (QComboBox* box : qAsConst(m_cbStation))
            box->addItem(group.getName(), group.id);
    }
    // Every group name stays readable, whatever the window's width.
    for (QComboBox* box : qAsConst(m_cbStation))
        box->setMinimumWidth(box->sizeHint().width());
    for (int i = 0; i < OutputCount && i < outputs.size(); ++i) {
        // An id no group carries leaves the selection empty.
        const int id = outputs[i] ? int(outputs[i]->getStationGroupId()) : 0;
        // With groups 3 and 7 the entries carry 0, 3 and 7, so id 7 selects index 2. A missing
        // output uses id 0 and shows all the stations.
        m_cbStation[i]->setCurrentIndex(m_cbStation[i]->findData(id));
    }
}

void MyAmpliDialog::enableAuxiliary(bool clicked)
{
    // The sender tells which auxiliary was clicked. Called other than by a signal, sender() is
    // null, indexOf() gives -1 and nothing changes.
    const int i = m_cbAux.indexOf(qobject_cast<QCheckBox*>(sender()));
    if (i < 0)
        return;
    m_editAux[i]->setEnabled(clicked);
    m_cbIrAux[i]->setEnabled(clicked);
}

void MyAmpliDialog::saveModuleParameters()
{
    m_module->setModuleName(ui->editModuleName->text());
}

void MyAmpliDialog::saveAuxiliaries()
{
    QParamSound& param = m_module->getParamRef();
    for (int i = 0; i < AuxCount; ++i) {
        // An unchecked auxiliary still keeps its name and emitter, so enabling it again later
        // brings them back.
        param.setAuxEnable(i, m_cbAux[i]->isChecked());
        param.setAuxName(i, m_editAux[i]->text());
        param.setEmitter(i, m_cbIrAux[i]->currentData().value<QFyroIo*>());
    }
}

void MyAmpliDialog::saveOutputSettings()
{
    const QList<QSoundIo*> list = outputs();
    for (int i = 0; i < OutputCount; ++i) {
        QSoundIo* output = list[i];
        if (!output)
            continue;
        output->setIoName(m_editNameHp[i]->text());
        // The casts to quint8 keep the low 8 bits, so the controls' ranges have to stay within 0
        // to 255: 256 would be stored as 0.
        output->setMaxVolume(quint8(m_sbMaxVol[i]->value()));
        // With no entry selected currentData() is invalid and toInt() gives 0, the id of the entry
        // for all the stations.
        output->setStationGroupId(quint16(m_cbStation[i]->currentData().toInt()));
        output->setBalance(quint8(m_sliderBalance[i]->value()));
    }
}

void MyAmpliDialog::enableStatus(bool connected)
{
    m_statusList->showConnection(connected, tr("Ambervault is not connected to your installation."));
}

void MyAmpliDialog::refreshInterface()
{
    m_statusList->refresh();
}

void MyAmpliDialog::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    if (newStatus && m_module && newStatus->getAdrAbsolue() == m_module->getAbsoluteAdr())
        refreshInterface();
}

void MyAmpliDialog::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    // m_treatComPc can be dereferenced here because connectSlots() links this slot only when there
    // is a session.
    Q_UNUSED(state)
    Q_UNUSED(message)
    showLiveness(connected && MyMasterLiveness::identityLets(*m_treatComPc));
}

void MyAmpliDialog::showLiveness(bool live)
{
    enableStatus(live);
    // What a lost master pushed was forgotten: the status shows that at once.
    refreshInterface();
}

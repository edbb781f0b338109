/*
 * Edits one DMX output through a working copy, so that the output itself is written only after the
 * checks in accept. The constructor builds the table, loads the stored settings and follows the
 * connection and the module's status. The channel count box drives the table: a change marks the
 * channels in use and opens editors over their rows. accept tests the address range first, then
 * commits the open editors to the copy, writes the copy to the output and lets the voice form
 * save. The static helpers use no dialog state, so other dialogs can call them.
 */
#include "app/dmx/dmxdialog.h"

#include "ui_dmxdialog.h"

#include "app/dmx/dmxchannelsmodel.h"
#include "app/dmx/dmxchannelsmodeldelegate.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mymasterliveness.h"
#include "core/com/mytreatcompc.h"
#include "core/io/myabstractobject.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>

namespace dmxdialog {

QString trDialog(const char* text)
{
    return QCoreApplication::translate("QDialog", text);
}

void warn(const QString& title, const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, title, text, MyUserQuestion::Ok);
}

} // namespace dmxdialog

// m_module stays null when there is no output or its module is not a QDmxModule. m_project can be
// null as well, when comPc has no linked project and manager is null.
DmxDialog::DmxDialog(QWidget* parent, QDmxIo* io, MyObxManager* manager, MyTreatComPc* comPc)
    : QDialog(parent)
    , ui(new Ui::DmxDialog)
    , m_io(io)
    , m_module(io ? dynamic_cast<QDmxModule*>(io->getModule()) : nullptr)
    , m_manager(manager)
    , m_comPc(comPc)
    , m_project(comPc && comPc->getLinkedObx() ? comPc->getLinkedObx() : manager)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(dmxdialog::trDialog("Settings of %1").arg(m_module ? m_module->getRefName() : QString()));

    ui->sbChannelAmount->setMinimum(1);
    ui->sbChannelAmount->setMaximum(QDmxIo::MaxChannels);
    ui->sbDmxAddress->setMinimum(1);
    ui->sbDmxAddress->setMaximum(MaxDmxAddress);

    m_model = new DmxChannelsModel(this);
    m_delegate = new DmxChannelsModelDelegate(m_model->getDmxIo(), this);
    ui->viewChannels->setModel(m_model);
    ui->viewChannels->setItemDelegate(m_delegate);
    ui->viewChannels->resizeColumnsToContents();
    ui->viewChannels->horizontalHeader()->resizeSections(QHeaderView::Stretch);

    // Connected before loading, so that setting the stored count already updates the rows in use.
    connect(ui->sbChannelAmount, qOverload<int>(&QSpinBox::valueChanged), this,
            &DmxDialog::changeNumberOfUsedDmxIoChannels);

    // Without these three the dialog opens with no stored data, voice form or status list, and
    // accept then closes it as a cancel.
    if (!m_io || !m_module || !m_project)
        return;
    loadFromObx();
    // Setting the count box opens the editors only if its value changes. The minimum has already
    // moved it from 0 to 1, so a stored count of 1 emits nothing and needs this call.
    openTableViewPersistentEdition();
    // Shows the state at opening, because connectStateChanged reports only later changes.
    enableStatus(MyMasterLiveness::isLive(m_comPc));
    connect(m_project, &MyObxManager::moduleStatusChanged, this, &DmxDialog::cb_obx_moduleStatusChanged);
    if (m_comPc) {
        connect(m_comPc, &MyTreatComPc::connectStateChanged, this, &DmxDialog::cb_treatComPc_connectStateChanged);
        MyMasterLiveness::followIdentity(m_comPc, this, [this](bool live) { showLiveness(live); });
    }
}

DmxDialog::~DmxDialog()
{
    delete ui;
}

// Expects the output, module and project to be present, as the constructor has checked.
void DmxDialog::loadFromObx()
{
    loadCardSettings();
    loadOutputsSettings();

    m_voiceForm = embedVoiceForm(this, ui->tabVoiceAssist, *m_project, m_io);

    QList<MyZvIoObject*> objects{m_io};
    m_statusList = new MyStatusListWidget(ui->scrollAreaStatus, objects);
    ui->scrollAreaStatus->setWidget(m_statusList);
}

// An unsupported output type leaves the list empty just as a missing output does, so the caller
// gets a form in either case.
MyVoiceAssistantIoConfigForm* DmxDialog::embedVoiceForm(QDialog* owner, QWidget* tab, MyObxManager& project,
                                                        QDmxIo* io)
{
    QList<MyVoiceAssistantIoData> entries;
    if (io && MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                    QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())))
        entries.append(MyVoiceAssistantIoData(MyAbstractObject(io), io->getParamVoiceControl()));
    auto* form = new MyVoiceAssistantIoConfigForm(owner, project, entries, Qt::WindowFlags());
    // A widget takes only one layout, so one the tab already has is reused.
    QLayout* layout = tab->layout();
    if (!layout)
        layout = new QHBoxLayout(tab);
    layout->addWidget(form);
    layout->setContentsMargins(0, 0, 0, 0);
    return form;
}

void DmxDialog::loadOutputsSettings()
{
    // The copy is filled before the count box is set, because that may open editors which read
    // their values from the copy.
    QDmxIo* copy = m_model->getDmxIo();
    const int count = m_io->getNumberOfChannel();
    for (int i = 0; i < count; ++i) {
        copy->setUsed(i, m_io->isUsed(i));
        copy->setChannelType(i, m_io->getChannelType(i));
        copy->setChannelMaxValue(i, m_io->getChannelMaxValue(i));
        copy->setChannelMinValue(i, m_io->getChannelMinValue(i));
        copy->setChannelName(i, m_io->getChannelName(i));
    }
    ui->sbChannelAmount->setValue(count);
    // The number of channels of an output the project uses elsewhere stays fixed.
    ui->sbChannelAmount->setEnabled(!m_manager || !m_manager->isIoUsed(m_io));
    // The box limits what it shows to 1 to MaxDmxAddress; startAddress deals with a stored address
    // beyond that.
    ui->sbDmxAddress->setValue(m_io->getBaseAdress());
    ui->editOutputName->setText(m_io->getIoName());
    ui->viewChannels->resizeColumnsToContents();
}

void DmxDialog::changeNumberOfUsedDmxIoChannels(int value)
{
    // Turns a count into the index of the last channel: 4 gives 3, which leaves rows 0 to 3. The
    // box's minimum of 1 keeps the result from going below 0.
    m_model->setLastUsedChannel((unsigned char)(value - 1));
    openTableViewPersistentEdition();
}

// May run while some editors are already open: the view keeps one per cell and opens only those
// that are absent.
void DmxDialog::openTableViewPersistentEdition()
{
    for (int row = 0; row < QDmxIo::MaxChannels; ++row) {
        for (int column = 0; column < DmxChannelsModel::ColumnCount; ++column) {
            const QModelIndex index = m_model->index(row, column);
            // Rows in use come first, so the first invalid index means that no later row has
            // cells.
            if (!index.isValid())
                return;
            ui->viewChannels->openPersistentEditor(index);
        }
    }
}

// Writes each open editor into the working copy before closing it, so it has to run before
// saveOutputsSettings reads that copy. Rows not in use have no valid index and are passed over.
void DmxDialog::closeTableViewPersistentEdition()
{
    for (int row = 0; row < QDmxIo::MaxChannels; ++row) {
        for (int column = 0; column < DmxChannelsModel::ColumnCount; ++column) {
            const QModelIndex index = m_model->index(row, column);
            // An editor whose entry is not yet committed (Enter pressed in it
            // to accept the dialog) would lose it when closed.
            if (QWidget* editor = ui->viewChannels->indexWidget(index))
                m_delegate->setModelData(editor, m_model, index);
            ui->viewChannels->closePersistentEditor(index);
        }
    }
}

int DmxDialog::startAddress() const
{
    // A stored address of 600 shows as 511; while the box still reads 511 the result is 600, so
    // saving does not alter it.
    return MyStoredValue::toStore(*ui->sbDmxAddress, m_io->getBaseAdress());
}

bool DmxDialog::isDmxAddressOverflowingMaxAddress() const
{
    const int start = startAddress();
    const int count = ui->sbChannelAmount->value();
    // The stored range, untouched, is kept as it is.
    if (start == m_io->getBaseAdress() && count == m_io->getNumberOfChannel())
        return false;
    // The last address is start + count - 1. With 4 channels, start 508 ends at 511 and passes
    // (512 > 512 is false), while start 509 ends at 512 and is refused.
    return start + count > MaxDmxAddress + 1;
}

QDmxIo* DmxDialog::isDmxAddressOverlappingOtherIos() const
{
    const int start = startAddress();
    // Both ends are inclusive: start 10 with 4 channels covers 10 to 13.
    return firstOverlappingIo(m_module, m_io, start, start + ui->sbChannelAmount->value() - 1);
}

QDmxIo* DmxDialog::firstOverlappingIo(const QBaseModule* module, const QDmxIo* skip, int start, int end)
{
    const int outputs = module->getNumberOfIo();
    for (int i = 0; i < outputs; ++i) {
        auto* other = dynamic_cast<QDmxIo*>(module->getIo(i));
        if (!other || other == skip)
            continue;
        const int count = other->getNumberOfChannel();
        // An empty range could still pass the test below: start 10 with no channels ends at 9, and
        // against 8 to 12 both comparisons hold.
        if (count <= 0)
            continue;
        const int otherStart = other->getBaseAdress();
        const int otherEnd = otherStart + count - 1;
        // Inclusive ranges meet when each starts no later than the other ends: 10 to 13 meets 13
        // to 14, but not 14 to 15.
        if (otherStart <= end && start <= otherEnd)
            return other;
    }
    return nullptr;
}

// Both address checks come before any write, so a refused entry leaves the dialog open and the
// output untouched.
void DmxDialog::accept()
{
    using dmxdialog::trDialog;
    // This is the condition under which the constructor loaded nothing; past it, m_voiceForm is
    // set.
    if (!m_io || !m_module || !m_project) {
        QDialog::reject();
        return;
    }
    if (isDmxAddressOverflowingMaxAddress()) {
        const int start = startAddress();
        const int count = ui->sbChannelAmount->value();
        dmxdialog::warn(trDialog("Overflowing max address"),
                        trDialog("You can't use the base address '%1' with that number of channels (%2). The "
                                 "resulting end address (%3) is higher than the maximum authorized value (%4).")
                            .arg(start)
                            .arg(count)
                            .arg(start + count - 1)
                            .arg(MaxDmxAddress));
        return;
    }
    if (const QDmxIo* conflict = isDmxAddressOverlappingOtherIos()) {
        dmxdialog::warn(trDialog("Overlapping addresses"),
                        trDialog("You can't use these addresses because there is an address conflict with the "
                                 "output named '%1'.")
                            .arg(conflict->getIoName()));
        return;
    }
    closeTableViewPersistentEdition();
    saveToObx();
    m_voiceForm->accept();
    QDialog::accept();
}

void DmxDialog::saveToObx()
{
    saveCardSettings();
    saveOutputsSettings();
}

void DmxDialog::loadCardSettings()
{
    showModule(ui->gbModuleInfo, m_module);
}

void DmxDialog::showModule(MyModuleInfoWidget* box, const QBaseModule* module)
{
    const QBaseModule* master = MyObxManager::getParentXjervConst(module);
    box->setName(module->getModuleName());
    box->setVersion(module->getVersion());
    box->setAddress(module->getAbsoluteAdr());
    // With no parent master the address shown is 0.
    box->setParent(master ? master->getAbsoluteAdr() : 0);
}

// Only the name is written back; the version and the addresses are just displayed.
void DmxDialog::saveCardSettings()
{
    m_module->setModuleName(ui->gbModuleInfo->getName());
}

// Replaces the channel list as a whole with the first count rows of the copy. The overflow check
// compares the entry with the stored channel count, so it must have run before this.
void DmxDialog::saveOutputsSettings()
{
    const QDmxIo* copy = m_model->getDmxIo();
    const int count = ui->sbChannelAmount->value();
    // Clears the way for the loop, which appends and would otherwise add the edited channels
    // behind the old ones.
    m_io->popChannel(QDmxIo::MaxChannels);
    for (int a = 0; a < count; ++a) {
        QDmxIo::structDmxChannel channel;
        channel.used = copy->isUsed(a);
        channel.type = copy->getChannelType(a);
        channel.maxValue = copy->getChannelMaxValue(a);
        channel.minValue = copy->getChannelMinValue(a);
        channel.name = copy->getChannelName(a);
        m_io->appendChannel(channel);
    }
    // startAddress compares the box with the stored address, so it has to be evaluated before the
    // new address is set.
    m_io->setBaseAdress(quint16(startAddress()));
    m_io->setIoName(ui->editOutputName->text());
}

void DmxDialog::enableStatus(bool connected)
{
    if (m_statusList)
        showConnection(m_statusList, connected);
}

void DmxDialog::showConnection(MyStatusListWidget* list, bool connected)
{
    list->setEnabled(connected);
    // Tool tip and message are both cleared, so no not-connected text stays after a reconnection.
    if (connected) {
        list->setToolTip(QString());
        list->setMessage(QString(), QColor());
        return;
    }
    const QString message = dmxdialog::trDialog("Ambervault is not connected to your installation.");
    list->setMessage(message, QColor(QStringLiteral("red")));
    list->setToolTip(
        QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=red>"), message, QStringLiteral("</font>")));
}

void DmxDialog::refreshInterface()
{
    if (m_statusList)
        m_statusList->refresh();
}

// The signal comes from the project and not from one module, so a status with another absolute
// address is ignored, as is a null one.
void DmxDialog::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    if (newStatus && m_module && newStatus->getAdrAbsolue() == m_module->getAbsoluteAdr())
        refreshInterface();
}

// Connected only when m_comPc is set, hence the unchecked dereference. An open connection is not
// enough to count as live: identityLets must agree too, and it is asked only when connected is
// true.
void DmxDialog::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    showLiveness(connected && MyMasterLiveness::identityLets(*m_comPc));
}

void DmxDialog::showLiveness(bool live)
{
    enableStatus(live);
    // What a lost master pushed was forgotten: the status shows that at once.
    refreshInterface();
}

/*
 * Lets the user add, edit, delete, test, import and export the Modbus slaves of one interface
 * module while keeping set changes pending. Slaves already in the project stay in m_existingSlaves
 * and are merely noted in m_removedSlaves when deleted; new ones wait in m_addedSlaves, owned by
 * the widget. updateModuleList() derives m_shownSlaves from these three, and updateListView()
 * draws it and looks for duplicate slave IDs. accept() carries out removals first and additions
 * last, whereas reject() drops the additions. m_defaultComCfg holds the interface's link settings,
 * which are imposed on the slaves when they are serial.
 */
#include "app/modbus/mymodbusmodulelistwidget.h"
#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/myiconcache.h"

#include "core/foundation/myatomicfile.h"

#include "ui_mymodbusmodulelistwidget.h"

#include "app/modbus/mymodbusmoduleform.h"
#include "app/modbus/mymodbustestdialog.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/project/myobxmanager.h"
#include "core/scripting/myjsonmodbusdevairco.h"
#include "core/scripting/myjsonmodbusdevaircoparser.h"
#include "core/scripting/myjsonmodbusdevgen.h"
#include "core/scripting/myjsonmodbusdevgenparser.h"
#include "core/scripting/myjsonmodbusdevparser.h"
#include "core/scripting/myjsonmodbusdevtozvmodule.h"
#include "core/scripting/myjsonmodbuszvtranslator.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>

namespace mymodbusmodulelistwidget {

constexpr quint32 FirstVirtualSerial = 0x800000; // Modbus slaves stay below the virtual serials
constexpr int ModbusInterfaceType = 97;          // XRAMQ02
constexpr int NetworkModuleType = 93;            // XUPOK02
// Device files are a few kilobytes; a larger file is refused before it is read.
constexpr qint64 MaxJsonFileSize = 4 * 1024 * 1024;
// Names the import gives the slave and its I/Os.
constexpr int MaxImportedNameLength = 64;
// What a box shows of a problem text: each line and the number of lines are
// cut, since a file can put any value into its messages.
constexpr int MaxShownLineLength = 200;
constexpr int MaxShownLines = 20;

// The number of lines is reduced before their length, so at most 20 lines are shortened. A text of
// 25 lines comes out as 20 lines plus a closing "..." line, and a line of 250 characters becomes
// its first 200 followed by "...".
QString shownText(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    const bool more = lines.size() > MaxShownLines;
    if (more)
        lines = lines.mid(0, MaxShownLines);
    for (QString& line : lines) {
        if (line.size() > MaxShownLineLength)
            line = line.left(MaxShownLineLength) + QStringLiteral("...");
    }
    if (more)
        lines.append(QStringLiteral("..."));
    return lines.join(QLatin1Char('\n'));
}

// Cuts an over-long name; true when it did.
bool cutName(QString& name)
{
    // A name of exactly 64 characters passes unchanged; one of 70 loses its last 6. The argument
    // is altered in place, so the caller has to write it back to the module or I/O when the result
    // is true.
    if (name.size() <= MaxImportedNameLength)
        return false;
    name.truncate(MaxImportedNameLength);
    return true;
}

// Returns the button the user chose. Callers that offer the default Ok alone ignore it;
// deleteModule() asks with Yes and No and goes on only after Yes.
MyUserQuestion::Button box(MyUserQuestion::Icon icon, const QString& title, const QString& text,
                           MyUserQuestion::Buttons buttons = MyUserQuestion::Ok)
{
    return MyMessageBoxQuestion::askCurrent(icon, title, text, buttons);
}

// One message per line.
void addProblem(QString& problems, const QString& message)
{
    if (!problems.isEmpty())
        problems += QLatin1Char('\n');
    problems += message;
}

// Qt sorts these locations by priority, so the first is the preferred one. With no location known
// the result is an empty string, and the file question gets no start folder.
QString documentsFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return folders.isEmpty() ? QString() : folders.first();
}

// "19200-8E2": baud rate, data bits, parity, stop bits; a value outside the
// known ones leaves its place empty.
QString lineText(const MyModbusSlaveSerialConfigItem& serial)
{
    using Serial = MyModbusSlaveSerialConfigItem;
    // The switches have no default branch, so an unknown value adds nothing to the text: 9600
    // baud, 8 data bits, an unknown parity and 1 stop bit read "9600-81". One and a half stop bits
    // give a longer ending, as in "9600-7E1.5".
    QString text = QString::number(serial.getBaudRate()) + QLatin1Char('-');
    switch (serial.getDataBits()) {
    case Serial::Data7Bits:
        text += QLatin1Char('7');
        break;
    case Serial::Data8Bits:
        text += QLatin1Char('8');
        break;
    case Serial::Data9Bits:
        text += QLatin1Char('9');
        break;
    }
    switch (serial.getParityBits()) {
    case Serial::ParityNone:
        text += QLatin1Char('N');
        break;
    case Serial::ParityOdd:
        text += QLatin1Char('O');
        break;
    case Serial::ParityEven:
        text += QLatin1Char('E');
        break;
    case Serial::ParityMark:
        text += QLatin1Char('M');
        break;
    case Serial::ParitySpace:
        text += QLatin1Char('S');
        break;
    }
    switch (serial.getStopBits()) {
    case Serial::Stop1Bit:
        text += QLatin1Char('1');
        break;
    case Serial::Stop2Bits:
        text += QLatin1Char('2');
        break;
    case Serial::Stop15Bits:
        text += QStringLiteral("1.5");
        break;
    }
    return text;
}

// A slave without a parameter object is left as it is, with no message to the caller.
void setComCfg(MyBaseModbusModule* slave, const MyModbusComConfigItem& config)
{
    if (MyParamBaseModbusModule* param = slave->getParam())
        param->setComCfg(config);
}

// Returns a copy, so changing it does not touch the slave; setComCfg() writes it back. A slave
// without a parameter object yields a default-constructed configuration.
MyModbusComConfigItem comCfgOf(const MyBaseModbusModule* slave)
{
    const MyParamBaseModbusModule* param = slave->getParamConst();
    return param ? param->getComCfgConst() : MyModbusComConfigItem();
}

} // namespace mymodbusmodulelistwidget

// The list of slaves is copied but the modules are not: m_existingSlaves points at the modules the
// project holds. The project pointer comes from the task manager and may be null, which is why its
// users below test it first.
MyModbusModuleListWidget::MyModbusModuleListWidget(QWidget* parent, QBaseModule* interfaceModule,
                                                   MyModbusComConfigItem const& defaultLinkSettings,
                                                   QList<QBaseModule*> const& slaves, MyTreatComPc& taskManager)
    : QWidget(parent)
    , ui(new Ui::MyModbusModuleListWidget)
    , m_taskManager(taskManager)
    , m_project(taskManager.getLinkedObx())
    , m_defaultComCfg(defaultLinkSettings)
    , m_interfaceModule(interfaceModule)
    , m_existingSlaves(slaves)
{
    // The handlers named on_... have no connect() below: setupUi() ties them to their widgets by
    // object name and signal name. Renaming a widget in the form or its handler here breaks that
    // link without a build error. The cb_ handlers are connected explicitly.
    ui->setupUi(this);
    connect(ui->pbImportJson, &QPushButton::clicked, this, &MyModbusModuleListWidget::cb_pbImportJson_clicked);
    connect(ui->btnboxHelpJson, &QDialogButtonBox::helpRequested, this,
            &MyModbusModuleListWidget::cb_btnboxHelpJson_helpRequested);
    connect(ui->btnboxHelpModbusDev, &QDialogButtonBox::helpRequested, this,
            &MyModbusModuleListWidget::cb_btnboxHelpModbusDev_helpRequested);
    connect(ui->pbEditModule, &QPushButton::clicked, this, &MyModbusModuleListWidget::cb_pbEditModule_clicked);
    connect(ui->pbExportJson, &QPushButton::clicked, this, &MyModbusModuleListWidget::cb_pbExportJson_clicked);
    connect(ui->pbTest, &QPushButton::clicked, this, &MyModbusModuleListWidget::cb_pbTest_clicked);
    connect(ui->listWidgetModule, &QListWidget::itemDoubleClicked, this,
            &MyModbusModuleListWidget::cb_listWidgetModule_itemDoubleClicked);

    ui->listWidgetModule->setDragEnabled(false);
    ui->listWidgetModule->setDropIndicatorShown(false);
    updateModuleList();

    //: HVAC means 'Heating, Ventilation and Air Conditioning'
    ui->comboBoxModuleType->addItem(tr("HVAC module"), int(QBaseModuleDefs::ModuleType(243)));
    // The number stored with the entry is what on_pushButtonAddModule_clicked() turns back into a
    // module type. A new entry therefore also needs a matching case in addModBusModule(), or the
    // click creates nothing.
    ui->comboBoxModuleType->addItem(tr("Generic module"), int(QBaseModuleDefs::ModuleType(241)));

    // No row is current after the first fill, so the buttons that need a slave start disabled;
    // on_listWidgetModule_currentItemChanged() enables them. The test button is left alone because
    // a test also works without a selected slave.
    ui->pbDeleteModule->setEnabled(false);
    ui->pbEditModule->setEnabled(false);
    ui->pbExportJson->setEnabled(false);
}

// accept() takes a slave out of m_addedSlaves as it hands it over, and reject() empties the list,
// so nothing is deleted twice here. Slaves in m_removedSlaves must not be deleted: until accept()
// they still belong to the project.
MyModbusModuleListWidget::~MyModbusModuleListWidget()
{
    // Added slaves not yet handed to the project are still ours, also when
    // the host goes without an OK or a Cancel.
    qDeleteAll(m_addedSlaves);
    delete ui;
}

// ---- Commit -----------------------------------------------------------------

void MyModbusModuleListWidget::accept()
{
    // Without a project or an interface nothing is committed. The added slaves then stay in their
    // list and go with the widget.
    if (!m_project || !m_interfaceModule)
        return;
    bool changed = false;
    // Removals have to come before additions, because addModBusModule() may give a new slave the
    // address of a removed one. In the opposite order the project would be asked to take a module
    // at an address still in use.
    while (!m_removedSlaves.isEmpty()) {
        QBaseModule* slave = m_removedSlaves.takeFirst();
        // The slave is detached from the interface, from m_existingSlaves and from the screens
        // while it still exists; its address is needed for the first of these. takeModule() gives
        // it out of the project last, and then it is deleted.
        m_interfaceModule->removeChildModule(slave->getAbsoluteAdr());
        m_existingSlaves.removeAll(slave);
        m_project->deleteFromScreen(slave);
        delete m_project->takeModule(slave);
        changed = true;
    }
    // The interface's settings may have changed while the dialog was open, so the remaining slaves
    // are compared again. checkComCfg() returns false when it has overwritten a slave, and that
    // counts as a change to the project.
    for (QBaseModule* slave : qAsConst(m_existingSlaves)) {
        if (!checkComCfg(slave))
            changed = true;
    }
    while (!m_addedSlaves.isEmpty()) {
        QBaseModule* slave = m_addedSlaves.takeFirst();
        // A module the project refuses stays ours; it must not become a child.
        if (!m_project->addModule(slave)) {
            delete slave;
            continue;
        }
        // The slave becomes a child only after the project has accepted it. From here on it is no
        // longer in m_addedSlaves, so the destructor leaves it alone.
        m_interfaceModule->addChildModule(slave);
        checkComCfg(slave);
        changed = true;
    }
    if (changed)
        m_project->setModified(true);
}

// Existing slaves marked for removal never left the project, so there is nothing to put back for
// them. Emptying the list after the delete keeps the destructor from freeing the same modules
// again.
void MyModbusModuleListWidget::reject()
{
    qDeleteAll(m_addedSlaves);
    m_addedSlaves.clear();
}

// ---- Link settings -------------------------------------------------------------

void MyModbusModuleListWidget::updateDefComCfg(MyModbusComConfigItem const& config)
{
    // Only stores the settings. Slaves already listed keep theirs until checkComCfg() compares
    // them, after an accepted edit or in accept(); slaves created from now on start with the new
    // ones.
    m_defaultComCfg = config;
}

// Overwrites the settings without the warning box that checkComCfg() shows for a differing slave.
// Settings that are not serial are ignored altogether, and the stored default stays as it was.
void MyModbusModuleListWidget::applySerialComCfgToAllSlaves(MyModbusComConfigItem const& config)
{
    if (config.getConnectionType() != MyModbusComConfigItem::ConnectionSerial)
        return;
    m_defaultComCfg = config;
    bool applied = false;
    // m_shownSlaves leaves out the slaves marked for removal, so those keep their settings. The
    // loop that follows adds any new slave that is not in it, and the test against the list
    // prevents a double entry.
    QList<QBaseModule*> slaves = m_shownSlaves.values();
    for (QBaseModule* added : qAsConst(m_addedSlaves)) {
        if (!slaves.contains(added))
            slaves.append(added);
    }
    for (QBaseModule* slave : qAsConst(slaves)) {
        if (auto* modbus = dynamic_cast<MyBaseModbusModule*>(slave)) {
            mymodbusmodulelistwidget::setComCfg(modbus, config);
            applied = true;
        }
    }
    // The row texts contain the line settings, so they have to be built again once a slave has
    // changed.
    if (applied)
        updateModuleList();
}

// Returns false only when the slave's settings differed and were replaced, so callers can read
// false as "something changed". With a default that is not serial nothing is imposed and the
// result is true: slaves may then differ from one another, for example in host or port.
bool MyModbusModuleListWidget::checkComCfg(QBaseModule* slave)
{
    using namespace mymodbusmodulelistwidget;
    if (m_defaultComCfg.getConnectionType() != MyModbusComConfigItem::ConnectionSerial)
        return true;
    auto* modbus = dynamic_cast<MyBaseModbusModule*>(slave);
    if (!modbus) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Given module")
            << "Given module" << (slave ? slave->getModuleName() : QString()) << "is not a MyBaseModbusModule";
        return true;
    }
    if (comCfgOf(modbus) == m_defaultComCfg)
        return true;
    // Both values go into a single arg() call, so a module name that itself contains "%2" is shown
    // as it is and not filled in.
    box(MyUserQuestion::IconWarning, tr("Warning"),
        tr("The serial configuration of %1 will be overridden by the serial configuration of the %2!")
            .arg(slave->getModuleName(),
                 m_interfaceModule ? QBaseModuleDefs::getRefName(m_interfaceModule->getModuleType(),
                                                                 m_interfaceModule->getVersion())
                                   : QString()));
    setComCfg(modbus, m_defaultComCfg);
    return false;
}

// ---- Add, edit, delete ---------------------------------------------------------

int MyModbusModuleListWidget::countOfSlaves() const
{
    // m_removedSlaves is a subset of m_existingSlaves until accept(), hence the subtraction. With
    // 5 existing slaves, 2 of them marked for removal and 1 added, the count is 4.
    return m_existingSlaves.size() - m_removedSlaves.size() + m_addedSlaves.size();
}

// Creates a slave and returns it without listing it: the caller owns it and has to append it to
// m_addedSlaves or delete it. Until it is appended its address counts as free, so a second call
// made before that would give out the same address. Null means that a limit was reached, the type
// is not handled, or there is no interface.
QBaseModule* MyModbusModuleListWidget::addModBusModule(QBaseModuleDefs::ModuleType const& type)
{
    using namespace mymodbusmodulelistwidget;
    if (!m_interfaceModule)
        return nullptr;
    const int max = m_interfaceModule->getMaxNumberOfChildren();
    // A maximum of zero or less means the interface sets no limit. Pending removals already make
    // room here, although those slaves are still children of the interface.
    if (max > 0 && countOfSlaves() >= max) {
        box(MyUserQuestion::IconCritical, tr("Error"),
            tr("The maximum number of ModBus devices is reached for this interface!"));
        return nullptr;
    }

    // Addresses already handed out in this dialog, by hash: the scan stays linear.
    QSet<quint32> added;
    for (const QBaseModule* slave : qAsConst(m_addedSlaves))
        added.insert(slave->getAbsoluteAdr());
    // Slaves marked for removal are still found by getModuleFromAddress(), so without this set
    // their addresses would look taken until the dialog is accepted.
    QSet<quint32> removed;
    for (const QBaseModule* slave : qAsConst(m_removedSlaves))
        removed.insert(slave->getAbsoluteAdr());
    // The type number forms the top byte and the serial the rest. Type 241 is 0xF1, so the scan
    // runs from 0xF1000001 to 0xF17FFFFF; type 243 starts at 0xF3000001. The shift is done
    // unsigned because the top bit of such a type would not fit a signed 32-bit number.
    const quint32 base = quint32(quint8(type)) << 24;
    quint32 address = 0;
    for (quint32 candidate = base + 1; candidate < base + FirstVirtualSerial; ++candidate) {
        // This test has to come before the one for removed addresses: an address freed by a
        // removal may already have been taken by a slave added afterwards, and is then in both
        // sets.
        if (added.contains(candidate))
            continue;
        if (removed.contains(candidate) || !m_project || !m_project->getModuleFromAddress(candidate)) {
            address = candidate;
            break;
        }
    }
    // Zero can serve as "none found" because the candidates start at the base plus 1.
    if (address == 0) {
        box(MyUserQuestion::IconCritical, tr("Error"),
            tr("The maximum number of ModBus devices is reached for this installation!"));
        return nullptr;
    }

    MyBaseModbusModule* slave = nullptr;
    switch (int(type)) {
    case 241:
        slave = new MyGenModbusModule(address, QVersionNumber(1));
        break;
    case 243:
        slave = new MyAircoModbusModule(address, QVersionNumber(1));
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget ModType")
            << "ModType" << int(type) << "is not handled to create a new ModBus module instance";
        return nullptr;
    }
    // The slave knows its interface from now on, but the interface gets it as a child only in
    // accept(). Until then deleting the slave needs no detaching.
    slave->setParentModule(m_interfaceModule);
    setComCfg(slave, m_defaultComCfg);
    // New slaves start with ID 0. Two fresh ones therefore share an ID and are shown as duplicates
    // until one of them is edited.
    slave->setSlaveId(0);
    return slave;
}

// The form writes to the module when it is accepted, so an edit of an existing slave takes effect
// at once and does not wait for accept() of this widget.
void MyModbusModuleListWidget::editModule(QBaseModule* slave)
{
    auto* modbus = dynamic_cast<MyBaseModbusModule*>(slave);
    if (!modbus)
        return;
    auto* form = new MyModbusModuleForm(this, modbus, &m_taskManager, nullptr);
    form->setModal(true);
    if (MyMessageBoxQuestion::current().exec(form) == QDialog::Accepted) {
        // A slave still in m_addedSlaves is not part of the project yet, so editing it is no
        // reason to mark the project; accept() does that when it hands the slave over.
        if (!m_addedSlaves.contains(slave) && m_project)
            m_project->setModified(true);
        // The form can change the link settings too. On a serial interface they are set back to
        // the common ones here, after a warning, since slaves on one line have to use the same
        // settings.
        if (!checkComCfg(slave) && m_project)
            m_project->setModified(true);
        // An edit alters names, IDs and settings but not which slaves are listed, so m_shownSlaves
        // can stay and only the rows are redrawn. This also repeats the check for duplicate IDs.
        updateListView();
    }
    delete form;
}

// Reached from the button, the Delete key and the context menu. The key does not depend on the
// state of the button, so the test for a module in use has to be made here as well.
void MyModbusModuleListWidget::deleteModule(QBaseModule* slave)
{
    using namespace mymodbusmodulelistwidget;
    if (!slave)
        return;
    if (m_project && m_project->isModuleUsed(slave)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Can not remove in-use module")
            << "Can not remove in-use module:" << slave->getModuleName() << slave->getAbsoluteAdr();
        box(MyUserQuestion::IconCritical, tr("Error"), tr("This module can not be removed as it is still used in application"));
        return;
    }
    if (box(MyUserQuestion::IconQuestion, tr("Confirmation"), tr("Do you really want to remove this module ?"),
            MyUserQuestion::Yes | MyUserQuestion::No) != MyUserQuestion::Yes)
        return;
    // An existing slave is only noted for removal and stays in the project, which is what lets
    // Cancel bring it back. An added slave is known to this widget alone and is deleted at once.
    if (m_existingSlaves.contains(slave)) {
        if (!m_removedSlaves.contains(slave))
            m_removedSlaves.append(slave);
    } else if (m_addedSlaves.removeOne(slave)) {
        delete slave;
    }
    // m_shownSlaves still holds the pointer of the slave just deleted, so it has to be rebuilt
    // before anything else reads it.
    updateModuleList();
}

// ---- List ------------------------------------------------------------------------

void MyModbusModuleListWidget::updateModuleList()
{
    // Has to run after any change to m_existingSlaves, m_addedSlaves or m_removedSlaves that
    // should become visible. Entries are keyed by address; skipping the removed slaves keeps one
    // of them from clashing with an added slave that has taken over its address.
    m_shownSlaves.clear();
    for (QBaseModule* slave : qAsConst(m_existingSlaves)) {
        if (!m_removedSlaves.contains(slave))
            m_shownSlaves.insert(slave->getAbsoluteAdr(), slave);
    }
    for (QBaseModule* slave : qAsConst(m_addedSlaves))
        m_shownSlaves.insert(slave->getAbsoluteAdr(), slave);
    updateListView();
}

void MyModbusModuleListWidget::updateListView()
{
    QListWidgetItem* current = ui->listWidgetModule->currentItem();
    // This pointer may belong to a slave that has just been deleted. It is used below only as a
    // key to find the new row and must not be dereferenced.
    QBaseModule* remembered = current ? current->data(Qt::UserRole).value<QBaseModule*>() : nullptr;
    ui->listWidgetModule->clear();

    QHash<QBaseModule*, QListWidgetItem*> items;
    // Slaves are counted per ID in a first pass and marked in a second, because the first holder
    // of an ID cannot know that another follows. With IDs 1, 2 and 2 the count for 2 is 2, and
    // both of its rows turn red.
    QHash<quint16, int> idCounts;
    for (QBaseModule* slave : qAsConst(m_shownSlaves)) {
        auto* item = new QListWidgetItem(MyIconCache::icon(slave->getNodeIcon()), getItemText(slave));
        item->setData(Qt::UserRole, QVariant::fromValue(slave));
        ui->listWidgetModule->addItem(item);
        items.insert(slave, item);
        if (const auto* modbus = dynamic_cast<const MyBaseModbusModule*>(slave))
            ++idCounts[modbus->getSlaveId()];
    }
    m_duplicate = false;
    for (QBaseModule* slave : qAsConst(m_shownSlaves)) {
        const auto* modbus = dynamic_cast<const MyBaseModbusModule*>(slave);
        if (!modbus || idCounts.value(modbus->getSlaveId()) < 2)
            continue;
        QListWidgetItem* item = items.value(slave);
        item->setForeground(QBrush(Qt::red));
        item->setToolTip(tr("A ModBus device with a duplicated slave ID has been detected!"));
        m_duplicate = true;
    }
    // Sent on each redraw, also when the state is the same as before, so a receiver must cope with
    // repeated values.
    emit duplicateState(m_duplicate);
    // Clearing the list lost the selection, so it is restored by slave and not by row number,
    // which may have shifted. A slave that is gone has no item, and then no row is selected.
    if (QListWidgetItem* item = items.value(remembered)) {
        ui->listWidgetModule->setCurrentItem(item);
        ui->listWidgetModule->scrollToItem(item);
    }
}

QString MyModbusModuleListWidget::getItemText(QBaseModule const* slave) const
{
    const auto* modbus = dynamic_cast<const MyBaseModbusModule*>(slave);
    if (!modbus)
        return QString();
    const MyModbusComConfigItem config = mymodbusmodulelistwidget::comCfgOf(modbus);
    const QString id = QString::number(modbus->getSlaveId());
    QString link;
    switch (config.getConnectionType()) {
    case MyModbusComConfigItem::ConnectionSerial:
        link = QStringLiteral(" (ID: %1 @ %2)").arg(id, mymodbusmodulelistwidget::lineText(config.getComSerialConfig()));
        break;
    case MyModbusComConfigItem::ConnectionTcp: {
        const QHostAddress& ip = config.getComTcpConfig().getIp();
        link = QStringLiteral(" (ID: %1 @ tcp://%2:%3)")
                   .arg(id, ip.isNull() ? QString() : ip.toString(), QString::number(config.getComTcpConfig().getPort()));
        break;
    }
    default:
        link = QStringLiteral(" (ID: %1)").arg(id);
        break;
    }
    return slave->getModuleNameWithAdr(false, false) + link;
}

// Rows carry the bare module pointer in Qt::UserRole. No row gives null silently; a row without a
// slave is logged, as updateListView() attaches one to each row it creates.
QBaseModule* MyModbusModuleListWidget::slaveOf(QListWidgetItem* item) const
{
    if (!item)
        return nullptr;
    QBaseModule* slave = item->data(Qt::UserRole).value<QBaseModule*>();
    if (!slave)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Data associated to widget is not")
            << "Data associated to widget is not a QBaseModule!";
    return slave;
}

QBaseModule* MyModbusModuleListWidget::currentSlave() const
{
    return slaveOf(ui->listWidgetModule->currentItem());
}

// ---- User actions ------------------------------------------------------------------

void MyModbusModuleListWidget::on_pushButtonAddModule_clicked()
{
    const auto type = QBaseModuleDefs::ModuleType(ui->comboBoxModuleType->currentData().toInt());
    // A null result needs no message here when a limit was reached, since addModBusModule() has
    // already shown one. Appending the slave makes the widget its owner and reserves its address.
    if (QBaseModule* slave = addModBusModule(type)) {
        m_addedSlaves.append(slave);
        updateModuleList();
    }
}

void MyModbusModuleListWidget::cb_pbEditModule_clicked(bool checked)
{
    Q_UNUSED(checked)
    if (QBaseModule* slave = currentSlave())
        editModule(slave);
}

void MyModbusModuleListWidget::cb_listWidgetModule_itemDoubleClicked(QListWidgetItem* item)
{
    QBaseModule* slave = slaveOf(item);
    if (!slave)
        return;
    // The editor imposes the interface's settings when it is accepted; a
    // cancelled one changes nothing.
    editModule(slave);
}

void MyModbusModuleListWidget::on_pbDeleteModule_clicked()
{
    if (QBaseModule* slave = currentSlave())
        deleteModule(slave);
}

void MyModbusModuleListWidget::on_listWidgetModule_keyPressSignal(QKeyEvent* event, QListWidgetItem* item)
{
    // Delete is consumed when there is a row, even if the question is then answered with No. Other
    // keys, and Delete without a row, go on to the list's own handling.
    if (event->key() == Qt::Key_Delete && item) {
        if (QBaseModule* slave = slaveOf(item))
            deleteModule(slave);
        return;
    }
    ui->listWidgetModule->processIgnoredKeyPress(event);
}

void MyModbusModuleListWidget::on_listWidgetModule_customContextMenuRequested(QPoint const& pos)
{
    QListWidgetItem* item = ui->listWidgetModule->itemAt(pos);
    if (!item) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget No item selected") << "No item selected";
        return;
    }
    QBaseModule* slave = slaveOf(item);
    if (!slave)
        return;
    // The actions carry the slave that was clicked, so their handlers do not depend on which row
    // is current. exec() returns after the chosen action has run, and the menu is then released
    // through the event loop.
    auto* menu = new QMenu(this);
    QAction* edit = menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/EditCle")), tr("Edit"));
    QAction* remove = menu->addAction(MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")), tr("Delete"));
    edit->setIconVisibleInMenu(true);
    remove->setIconVisibleInMenu(true);
    edit->setData(QVariant::fromValue(slave));
    remove->setData(QVariant::fromValue(slave));
    remove->setEnabled(!m_project || !m_project->isModuleUsed(slave));
    connect(edit, &QAction::triggered, this, &MyModbusModuleListWidget::cb_editAction_triggered);
    connect(remove, &QAction::triggered, this, &MyModbusModuleListWidget::cb_deleteAction_triggered);
    // The position is relative to the viewport of the list, as itemAt() also expects, so the
    // viewport has to do the conversion to screen coordinates.
    menu->exec(ui->listWidgetModule->viewport()->mapToGlobal(pos));
    menu->deleteLater();
}

void MyModbusModuleListWidget::cb_editAction_triggered()
{
    // sender() is set only while a signal is being delivered. Called directly, this handler finds
    // no action, logs that and does nothing.
    auto* action = qobject_cast<QAction*>(sender());
    QBaseModule* slave = action ? action->data().value<QBaseModule*>() : nullptr;
    if (!slave) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Data associated to widget is not")
            << "Data associated to widget is not a QBaseModule!";
        return;
    }
    editModule(slave);
}

void MyModbusModuleListWidget::cb_deleteAction_triggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    QBaseModule* slave = action ? action->data().value<QBaseModule*>() : nullptr;
    if (!slave) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Data associated to widget is not")
            << "Data associated to widget is not a QBaseModule!";
        return;
    }
    deleteModule(slave);
}

// Keeps the buttons in step with the selection. An empty selection disables all three; a slave in
// use can still be edited and exported, but its delete button is off and the tool tip says why.
void MyModbusModuleListWidget::on_listWidgetModule_currentItemChanged(QListWidgetItem* current,
                                                                      QListWidgetItem* previous)
{
    Q_UNUSED(previous)
    QBaseModule* slave = current ? current->data(Qt::UserRole).value<QBaseModule*>() : nullptr;
    if (!slave) {
        ui->pbEditModule->setEnabled(false);
        ui->pbDeleteModule->setEnabled(false);
        ui->pbExportJson->setEnabled(false);
        return;
    }
    if (m_project && m_project->isModuleUsed(slave)) {
        ui->pbDeleteModule->setEnabled(false);
        ui->pbDeleteModule->setToolTip(tr("This device can not be removed as it is still in use!"));
    } else {
        ui->pbDeleteModule->setEnabled(true);
        ui->pbDeleteModule->setToolTip(QString());
    }
    ui->pbEditModule->setEnabled(true);
    ui->pbExportJson->setEnabled(true);
}

void MyModbusModuleListWidget::cb_pbTest_clicked(bool checked)
{
    Q_UNUSED(checked)
    if (!m_interfaceModule)
        return;
    // Without a selected Modbus slave the test starts with the interface's default settings and ID
    // 0. With one it uses that slave's own settings and ID, even if the slave has not been handed
    // to the project yet.
    MyModbusComConfigItem config = m_defaultComCfg;
    quint16 slaveId = 0;
    QListWidgetItem* current = ui->listWidgetModule->currentItem();
    if (const auto* modbus = current ? dynamic_cast<const MyBaseModbusModule*>(
                                           current->data(Qt::UserRole).value<QBaseModule*>())
                                     : nullptr) {
        config = mymodbusmodulelistwidget::comCfgOf(modbus);
        slaveId = modbus->getSlaveId();
    }
    auto* dialog = new MyModbusTestDialog(this, m_taskManager, *m_interfaceModule, config, slaveId);
    dialog->setModal(true);
    MyMessageBoxQuestion::current().exec(dialog);
    delete dialog;
}

void MyModbusModuleListWidget::cb_btnboxHelpJson_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::ModbusJson);
}

void MyModbusModuleListWidget::cb_btnboxHelpModbusDev_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::ModbusDevice);
}

// ---- JSON import and export -------------------------------------------------------

void MyModbusModuleListWidget::cb_pbImportJson_clicked()
{
    using namespace mymodbusmodulelistwidget;
    MyUserQuestion::FileQuestion question;
    question.title = tr("Open config file");
    question.directory = documentsFolder();
    question.filter = QStringLiteral("JSON (*.json)");
    const QString path = MyMessageBoxQuestion::current().getOpenFileName(question);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        box(MyUserQuestion::IconCritical, tr("Error"),
            QStringLiteral("Unable to open ") + path + QStringLiteral(" : ") + file.errorString());
        return;
    }
    // A pipe or a device tells no size: what is read is capped, whatever the size says.
    const QByteArray content = file.size() > MaxJsonFileSize ? QByteArray() : file.read(MaxJsonFileSize + 1);
    // One byte more than the limit is requested so that an oversized stream can be told from one
    // that just fits: 4194304 bytes are accepted, 4194305 are refused. Content cut off at the
    // limit thus never reaches the parser.
    if (file.size() > MaxJsonFileSize || content.size() > MaxJsonFileSize) {
        box(MyUserQuestion::IconCritical, tr("Error"),
            file.size() > MaxJsonFileSize
                //: %1 will be replaced by the name of file
                ? tr("The file %1 is too large (%2 bytes). A device file holds at most 4 MiB.")
                      .arg(file.fileName())
                      .arg(file.size())
                //: %1 will be replaced by the name of file
                : tr("The file %1 is too large (more than %2 bytes). A device file holds at most 4 MiB.")
                      .arg(file.fileName())
                      .arg(MaxJsonFileSize));
        return;
    }
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    file.close();
    if (document.isNull()) {
        box(MyUserQuestion::IconCritical, tr("Error"),
            QStringLiteral("Unable to parse ") + file.fileName() + QStringLiteral(" : ") + parseError.errorString());
        return;
    }

    // Carries both kinds of text: the reason when the creation fails, and lesser issues when it
    // succeeds. That is why it is looked at again further down after a success.
    QString problems;
    QBaseModule* slave = nullptr;
    if (!createModbusModuleFromJsonDev(document, problems, &slave)) {
        // The creation can fail after the module was allocated, for example in the conversion, and
        // then leaves it to the caller. If it failed earlier the pointer is null and the delete
        // does nothing.
        delete slave;
        box(MyUserQuestion::IconCritical, tr("Error"),
            //: %1 will be replaced by the name of file; %2 will be replaced by the error message
            tr("Unable to create Zorvanis module from %1 : %2").arg(file.fileName(), shownText(problems)));
        return;
    }
    // The names come from the file: the slave's and its I/Os' are cut to what
    // the program's name fields take.
    bool cut = false;
    if (slave) {
        QString name = slave->getModuleName();
        if (cutName(name)) {
            slave->setModuleName(name);
            cut = true;
        }
        for (QBaseIo* io : slave->getFlattenedDynamicIos()) {
            // For a null I/O the name is empty, so cutName() returns false and the I/O is not
            // touched.
            QString ioName = io ? io->getIoName() : QString();
            if (cutName(ioName)) {
                io->setIoName(ioName);
                cut = true;
            }
        }
    }
    if (cut)
        addProblem(problems, tr("Names longer than %1 characters have been cut.").arg(MaxImportedNameLength));
    // These issues do not stop the import; the user is told about them and the slave is still
    // added.
    if (!problems.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Non fatal issues when extracting").noquote()
            << "Non fatal issues when extracting ModBus device from JSON!" << shownText(problems);
        box(MyUserQuestion::IconWarning, tr("Warning"),
            //: %1 will be replaced by the name of file; %2 will be replaced by the error message
            tr("Some issues found when creating the Zorvanis module from %1 : %2")
                .arg(file.fileName(), shownText(problems)));
    }
    auto* modbus = dynamic_cast<MyBaseModbusModule*>(slave);
    if (!modbus) {
        delete slave;
        box(MyUserQuestion::IconCritical, tr("Error"), tr("The created module is not a ModBus module!"));
        return;
    }

    bool review = false;
    // An interface of type 97 needs a serial slave and one of type 93 a TCP slave. Any other link
    // type is replaced by the interface's default, and the editor is opened at the end. For other
    // interface types the imported link type is not questioned here.
    const quint8 connection = comCfgOf(modbus).getConnectionType();
    const int interfaceType = m_interfaceModule ? int(m_interfaceModule->getModuleType()) : 0;
    if (interfaceType == ModbusInterfaceType && connection != MyModbusComConfigItem::ConnectionSerial) {
        setComCfg(modbus, m_defaultComCfg);
        box(MyUserQuestion::IconWarning, tr("Warning"),
            //: %1 will be replace by 'serial'
            tr("The configuration of the communcation port of the imported slave is not '%1'! Please review it!")
                .arg(QStringLiteral("serial")));
        review = true;
    } else if (interfaceType == NetworkModuleType && connection != MyModbusComConfigItem::ConnectionTcp) {
        setComCfg(modbus, m_defaultComCfg);
        box(MyUserQuestion::IconWarning, tr("Warning"),
            //: %1 will be replace by 'tcp'
            tr("The configuration of the communcation port of the imported slave is not '%1'! Please review it!")
                .arg(QStringLiteral("tcp")));
        review = true;
    }
    // The settings are read again because the step above may have replaced them; they then equal
    // the default and no second warning appears. A slave imported with 9600 baud on a line set to
    // 19200 passes the first step, but is overwritten by checkComCfg() here and also goes to
    // review.
    if (comCfgOf(modbus).getConnectionType() == MyModbusComConfigItem::ConnectionNone)
        setComCfg(modbus, m_defaultComCfg);
    else if (m_defaultComCfg.getConnectionType() == MyModbusComConfigItem::ConnectionSerial && !checkComCfg(slave))
        review = true;

    // From here the widget owns the slave; the exits above had to delete it themselves. It is
    // listed before the editor opens, so cancelling the editor keeps the imported slave.
    m_addedSlaves.append(slave);
    updateModuleList();
    // The redraw restored the earlier selection, so the new row is looked up by its pointer and
    // made current.
    for (int row = 0; row < ui->listWidgetModule->count(); ++row) {
        QListWidgetItem* item = ui->listWidgetModule->item(row);
        if (item->data(Qt::UserRole).value<QBaseModule*>() == slave) {
            ui->listWidgetModule->setCurrentItem(item);
            ui->listWidgetModule->scrollToItem(item);
            break;
        }
    }
    if (review)
        editModule(slave);
}

// On success *slave is the new module, not yet listed. On failure it is null or a module that the
// caller has to delete, and problems says why. Text may be added to problems on success as well.
bool MyModbusModuleListWidget::createModbusModuleFromJsonDev(QJsonDocument& document, QString& problems,
                                                             QBaseModule** slave)
{
    using mymodbusmodulelistwidget::addProblem;
    if (!slave) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mymodbusmodulelistwidget No pointer passed to return")
            << "No pointer passed to return newly allocated Zorvanis ModBus module!";
        addProblem(problems, QStringLiteral("Internal error!"));
        return false;
    }
    *slave = nullptr;
    QString parserText;
    const MyJsonModbusDev::MbDevType kind = MyJsonModbusDevParser::detectJsonDevType(document, parserText);
    switch (kind) {
    case MyJsonModbusDev::MbDevNone:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Unexpected ModBus device type")
            << "Unexpected ModBus device type from JSON!";
        addProblem(problems, tr("Unexpected ModBus device type from JSON!") + QLatin1Char('\n') + parserText);
        return false;
    // These kinds are recognised but have no module type here, so they are refused with a message
    // of their own before anything is allocated.
    case MyJsonModbusDev::MbDevHeatPump:
    case MyJsonModbusDev::MbDevEvCharger:
    case MyJsonModbusDev::MbDevBattery: {
        const QString message = kind == MyJsonModbusDev::MbDevHeatPump
                                    ? tr("The heat pump ModBus device type is not handled for now!")
                                : kind == MyJsonModbusDev::MbDevEvCharger
                                    ? tr("The E.V. charger ModBus device type is not handled for now!")
                                    : tr("The battery ModBus device type is not handled for now!");
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget line 764").noquote() << message;
        addProblem(problems, message);
        return false;
    }
    case MyJsonModbusDev::MbDevAirco: {
        MyJsonModbusDevAirco definition;
        if (!MyJsonModbusDevAircoParser::extractFromJson(document, definition, parserText)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Unable to extract ModBus device")
                << "Unable to extract ModBus device from JSON!" << parserText;
            addProblem(problems, tr("Unable to extract the ModBus device!") + QLatin1Char('\n') + parserText);
            return false;
        }
        // Text left by a successful extraction is passed on as a lesser issue and the import
        // continues.
        if (!parserText.isEmpty())
            addProblem(problems, tr("Unable to extract the ModBus device!") + QLatin1Char('\n') + parserText);
        *slave = addModBusModule(QBaseModuleDefs::ModuleType(243));
        // A null result also covers addModBusModule() refusing because a limit was reached. The
        // user then sees its box first and the import error after it.
        auto* module = dynamic_cast<MyAircoModbusModule*>(*slave);
        if (!module) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Unable to create")
                << "Unable to create MyAircoModBusModule!";
            //: HVAC stands for 'Heating, ventilation, and air conditioning'
            addProblem(problems, tr("Unable to create the HVAC module!"));
            return false;
        }
        // The converter gets the address of the pointer and may change it. Its value is therefore
        // stored in *slave before the result is checked, so that the caller deletes the right
        // module after a failure.
        const bool converted = MyJsonModbusDevToZvModule::jsonDevAircoToAircoModbusModule(definition, &module);
        *slave = module;
        if (!converted) {
            addProblem(problems,
                       tr("Unable to convert the JSON module to a Zorvanis HVAC module!") + QLatin1Char('\n') + parserText);
            return false;
        }
        return true;
    }
    // Energy meters and generic devices share one parser and one module class. exportDocument()
    // cannot tell them apart afterwards and writes the generic type for both.
    case MyJsonModbusDev::MbDevEnergy:
    case MyJsonModbusDev::MbDevGeneric: {
        MyJsonModbusDevGen definition;
        if (!MyJsonModbusDevGenParser::extractFromJson(document, definition, parserText)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Unable to extract ModBus device")
                << "Unable to extract ModBus device from JSON!" << parserText;
            addProblem(problems, tr("Unable to extract the ModBus device!") + QLatin1Char('\n') + parserText);
            return false;
        }
        if (!parserText.isEmpty())
            addProblem(problems, tr("Unable to extract the ModBus device!") + QLatin1Char('\n') + parserText);
        *slave = addModBusModule(QBaseModuleDefs::ModuleType(241));
        auto* module = dynamic_cast<MyGenModbusModule*>(*slave);
        if (!module) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Unable to create")
                << "Unable to create MyGenModBusModule!";
            addProblem(problems, tr("Unable to create the generic module!"));
            return false;
        }
        // As with the HVAC module, the pointer is handed back to *slave before the result is
        // looked at, so a failed conversion leaves the module with the caller.
        const bool converted = MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(definition, &module);
        *slave = module;
        if (!converted) {
            addProblem(problems, tr("Unable to convert the JSON module to a Zorvanis generic module!") +
                                     QLatin1Char('\n') + parserText);
            return false;
        }
        return true;
    }
    }
    // A kind number the detection never gives.
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusmodulelistwidget Unexpected ModBus device type")
        << "Unexpected ModBus device type from JSON!";
    addProblem(problems, tr("Unexpected ModBus device type from JSON!") + QLatin1Char('\n') + parserText);
    return false;
}

// Writes the name, an empty description, the type, the slave ID and the link settings; the I/Os
// are not included. A module that is not a Modbus slave gives an empty object.
QJsonDocument MyModbusModuleListWidget::exportDocument(QBaseModule const* slave) const
{
    // The keys the import reads, so that an exported device can be imported again.
    QJsonObject root;
    const auto* modbus = dynamic_cast<const MyBaseModbusModule*>(slave);
    if (!modbus)
        return QJsonDocument(root);
    root.insert(QStringLiteral("name"), slave->getModuleName());
    root.insert(QStringLiteral("description"), QString());
    root.insert(QStringLiteral("type"), MyJsonModbusDevParser::convertMbDevTypeToStr(
                                           dynamic_cast<const MyAircoModbusModule*>(slave) ? MyJsonModbusDev::MbDevAirco
                                                                                           : MyJsonModbusDev::MbDevGeneric));
    root.insert(QStringLiteral("address"), int(modbus->getSlaveId()));
    bool ok = false;
    const MyJsonModbusComCfg cfg =
        MyJsonModbusZvTranslator::convertModBusComConfItemFromZvType(mymodbusmodulelistwidget::comCfgOf(modbus), &ok);
    // If the settings cannot be translated, the "config" key is left out altogether and the rest
    // of the document is still written.
    if (ok) {
        QJsonObject config;
        QJsonObject param;
        // Whatever is not serial is written as TCP, with host and port.
        if (cfg.getType() == MyJsonModbusComCfg::ConnectionSerial) {
            config.insert(QStringLiteral("type"), QStringLiteral("serial"));
            param.insert(QStringLiteral("baudrate"), cfg.getBaudrate());
            param.insert(QStringLiteral("databits"), cfg.getDataBits());
            param.insert(QStringLiteral("stopbits"), cfg.getStopBits());
            // Parity values other than even and odd are written as "none".
            param.insert(QStringLiteral("parity"), cfg.getParity() == MyJsonModbusComCfg::EvenParity ? QStringLiteral("even")
                                                   : cfg.getParity() == MyJsonModbusComCfg::OddParity ? QStringLiteral("odd")
                                                                                                     : QStringLiteral("none"));
        } else {
            config.insert(QStringLiteral("type"), QStringLiteral("tcp"));
            param.insert(QStringLiteral("host"), cfg.getHost());
            param.insert(QStringLiteral("port"), int(cfg.getPort()));
        }
        config.insert(QStringLiteral("param"), param);
        root.insert(QStringLiteral("config"), config);
    }
    return QJsonDocument(root);
}

void MyModbusModuleListWidget::cb_pbExportJson_clicked()
{
    using namespace mymodbusmodulelistwidget;
    QBaseModule* slave = currentSlave();
    if (!slave)
        return;
    MyUserQuestion::FileQuestion question;
    question.title = tr("Save the config file");
    question.directory = documentsFolder();
    question.filter = QStringLiteral("JSON (*.json)");
    QString path = MyMessageBoxQuestion::current().getSaveFileName(question);
    if (path.isEmpty())
        return;
    box(MyUserQuestion::IconWarning, tr("Warning"),
        QStringLiteral("Only following operations are performed:\n- Export module information\n- Export communication port"));
    // The comparison is case-sensitive: "meter" becomes "meter.json", and "meter.JSON" becomes
    // "meter.JSON.json".
    if (!path.endsWith(QLatin1String(".json")))
        path += QStringLiteral(".json");
    QString reason;
    if (!MyAtomicFile::writeFile(path, exportDocument(slave).toJson(QJsonDocument::Indented), &reason)) {
        box(MyUserQuestion::IconCritical, tr("Error"),
            QStringLiteral("Unable to save ") + path + QStringLiteral(" : ") + reason);
        return;
    }
}

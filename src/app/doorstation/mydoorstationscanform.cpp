/*
 * Finds door stations through the scanner and turns chosen ones into modules under the given
 * master. Signals carry the work: a scan yields records, each shown as an entry; Add sends the
 * login, and the station's answer leads to a new module and its settings dialog. Maps keyed by MAC
 * hold the state: modules of the project, modules added here, modules marked for removal, found
 * records and the entry widgets. Additions and removals reach the project only in accept(), while
 * edits to existing modules and the removal of duplicates take effect at once.
 */
#include "app/doorstation/mydoorstationscanform.h"

#include "ui_mydoorstationscanform.h"

#include "app/doorstation/mydoorstationform.h"
#include "app/doorstation/mydoorstationmanageritemform.h"
#include "app/doorstation/mydoorstationscanitemform.h"
#include "core/com/mytreatcompc.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/utils.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QErrorMessage>
#include <QKeyEvent>
#include <QLabel>

MyDoorStationScanForm::MyDoorStationScanForm(QWidget* parent, MyObxManager& project, MyTreatComPc& manager,
                                             QBaseModule& masterModule, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      ui(new Ui::MyDoorStationScanForm),
      m_project(project),
      m_masterModule(masterModule),
      // A member object: no parent, so that nothing else deletes it.
      m_scanner(nullptr, manager, masterModule)
{
    ui->setupUi(this);
    ui->progressBar->setRange(0, 1);
    if (!flags) {
        // A page of another dialog: QDialog made it a window of its own.
        setWindowFlags(Qt::Widget);
        // As a page it shows no buttons of its own, so accept() or reject() has to come from the
        // owner.
        ui->buttonBox->hide();
    }
    // The connection is looked at once, when the form opens. Without it the existing modules can
    // still be edited and removed, but no scan can be started.
    if (manager.isConnected()) {
        setStatus(tr("Click the %1 button to start.").arg(ui->pushButtonScan->text()));
    } else {
        setStatus(QString());
        ui->progressBar->setEnabled(false);
        ui->pushButtonScan->setEnabled(false);
        ui->pushButtonScan->setToolTip(tr("Ambervault is not connected to your installation."));
    }

    // Form and scanner talk through signals in both directions: these three carry the requests,
    // and the connections after them bring back progress, results and errors.
    connect(this, &MyDoorStationScanForm::startDoorStationScan, &m_scanner,
            &MyDoorstationScanner::cb_myDoorStationScanForm_startDoorStationScan);
    connect(this, &MyDoorStationScanForm::sendLogins, &m_scanner,
            &MyDoorstationScanner::cb_myDoorStationScanForm_pbSendLogins);
    connect(this, &MyDoorStationScanForm::startPbSearch, &m_scanner,
            &MyDoorstationScanner::cb_myDoorStationScanForm_startPushButtonSearch);

    connect(&m_scanner, &MyDoorstationScanner::scanDoorStationStarted, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationStarted);
    connect(&m_scanner, &MyDoorstationScanner::scanDoorStationEnded, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationEnded);
    connect(&m_scanner, &MyDoorstationScanner::scanError, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationError);
    connect(&m_scanner, &MyDoorstationScanner::doorStationFound, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationFound);
    connect(&m_scanner, &MyDoorstationScanner::doorStationInfo, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationInfo);
    connect(&m_scanner, &MyDoorstationScanner::pbSearchStart, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_pbSearchStart);
    connect(&m_scanner, &MyDoorstationScanner::pbSearchEnd, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_pbSearchEnd);
    connect(&m_scanner, &MyDoorstationScanner::pbSendLoginStart, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_pbSendLoginStart);
    connect(&m_scanner, &MyDoorstationScanner::pbSendLoginEnd, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_pbSendLoginEnd);
    connect(&m_scanner, &MyDoorstationScanner::timeout, this, &MyDoorStationScanForm::cb_myDoorStationScanner_timeout);
    connect(&m_scanner, &MyDoorstationScanner::entriesLeftOut, this, [this](const QString& text) {
        // The status is set first because the error dialog is modal: the text is then already
        // there behind it.
        setStatus(text);
        openErrorDialog(text);
    });
    connect(&m_scanner, &MyDoorstationScanner::scanCancelled, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanCancelled);

    // Comes last because it adds entries to the finished layout and can open message boxes about
    // duplicates.
    loadExistingModules();
}

MyDoorStationScanForm::~MyDoorStationScanForm()
{
    // Modules added here and never accepted are the dialog's own.
    qDeleteAll(m_addedModules);
    m_addedModules.clear();
    delete ui;
}

void MyDoorStationScanForm::setStatus(const QString& text)
{
    ui->labelStatus->setText(text);
}

QString MyDoorStationScanForm::removeDuplicate(MyBaseDoorStationModule* module)
{
    module->assignNewParentModule(nullptr);
    // The name is read while the module still exists; the caller puts it in its message after the
    // delete.
    const QString name = module->getModuleNameWithAdr(false, false);
    delete m_project.takeModule(module);
    // The duplicate is gone for good, whether the form is later accepted or cancelled, so the
    // project is marked here and not in accept(). Disabling the form then stops further work on
    // it.
    m_project.setModified(true);
    setEnabled(false);
    layout()->addWidget(new QLabel(QStringLiteral("<font color=red>")
                                       + tr("Please, close this dialog to apply modifications!")
                                       + QStringLiteral("</font>"),
                                   this));
    return name;
}

void MyDoorStationScanForm::loadExistingModules()
{
    // A copy: removing a duplicate changes the master's children.
    const QBaseModule::ChildHash children = m_masterModule.getChildModules();
    for (QBaseModule* child : children) {
        auto* module = dynamic_cast<MyBaseDoorStationModule*>(child);
        if (!module || !module->getDoorStationItem())
            continue;
        const QString mac = module->getDoorStationItem()->getMAC();
        // The first module met with a MAC holds the place in the map. For a second one with the
        // same MAC: if the second is unused it goes; if only the first is unused, the first goes;
        // if both are used, both stay in the project but only the first is listed.
        MyBaseDoorStationModule* first = m_existingModules.value(mac);
        if (!first) {
            m_existingModules.insert(mac, module);
            addDoorStationToUi(module->getDoorStationItem());
            continue;
        }
        QString removed;
        if (!m_project.isModuleUsed(module)) {
            removed = removeDuplicate(module);
        } else if (!m_project.isModuleUsed(first)) {
            // The map must stop pointing at the first module before that is deleted, and must name
            // the other one before addDoorStationToUi() looks it up.
            m_existingModules.remove(mac);
            removed = removeDuplicate(first);
            m_existingModules.insert(mac, module);
            // The entry shown stood for the module just deleted.
            if (QWidget* entry = m_itemWidgets.take(mac)) {
                entry->disconnect();
                ui->verticalLayoutScanItems->removeWidget(entry);
                entry->hide();
                entry->deleteLater();
            }
            addDoorStationToUi(module->getDoorStationItem());
        }
        const QString text =
            removed.isEmpty()
                ? tr("Two doorstations with the same MAC address ('%1') have been found but both of them are used. "
                     "The system may not work properly!")
                      .arg(mac)
                : tr("Two doorstations with the same MAC address ('%1') have been found but one of them is not "
                     "used. '%2' has been removed from the application!")
                      .arg(mac, removed);
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), text, MyUserQuestion::Ok);
    }
}

void MyDoorStationScanForm::addDoorStationToUi(QSharedPointer<MyDoorStationItem> item)
{
    if (!item)
        return;
    const QString mac = item->getMAC();
    // Modules marked for removal aren't looked up, so their station falls back to an entry with an
    // Add button, like one just found.
    MyBaseDoorStationModule* module = m_existingModules.value(mac);
    if (!module)
        module = m_addedModules.value(mac);
    QWidget* entry = m_itemWidgets.value(mac);
    if (entry) {
        // A station with a module needs a manager entry, one without needs a scan entry. If the
        // present entry already fits, the call changes nothing, so it may be repeated freely after
        // each change of the maps.
        const bool rightKind = module ? qobject_cast<MyDoorStationManagerItemForm*>(entry) != nullptr
                                      : qobject_cast<MyDoorStationScanItemForm*>(entry) != nullptr;
        if (rightKind)
            return;
        entry->disconnect();
        disconnect(entry, nullptr, this, nullptr);
        ui->verticalLayoutScanItems->removeWidget(entry);
        entry->hide();
        m_itemWidgets.remove(mac);
        // Deferred, because this can run inside a signal of that very entry, for instance its
        // Remove button, and the widget must live until its handler has returned.
        entry->deleteLater();
    }
    if (!module) {
        auto* form = new MyDoorStationScanItemForm(this, item);
        m_itemWidgets.insert(mac, form);
        ui->verticalLayoutScanItems->addWidget(form);
        connect(form, &MyDoorStationScanItemForm::addItem, this,
                &MyDoorStationScanForm::cb_myDoorStationScanItemForm_addItem);
    } else {
        auto* form = new MyDoorStationManagerItemForm(this, module);
        m_itemWidgets.insert(mac, form);
        ui->verticalLayoutScanItems->addWidget(form);
        connect(form, &MyDoorStationManagerItemForm::editItem, this,
                &MyDoorStationScanForm::cb_myDoorStationManagerItemForm_editItem);
        connect(form, &MyDoorStationManagerItemForm::removeItem, this,
                &MyDoorStationScanForm::cb_myDoorStationManagerItemForm_removeItem);
    }
}

void MyDoorStationScanForm::setProgressBarActive(bool active)
{
    if (active) {
        // A range of 0 to 0 makes QProgressBar show a busy animation without a percentage; 0 to 1
        // with value 1 below shows a full bar at rest.
        ui->progressBar->setRange(0, 0);
    } else {
        ui->progressBar->setRange(0, 1);
        ui->progressBar->setValue(1);
    }
}

void MyDoorStationScanForm::disableFormWhileScan(bool disable)
{
    ui->pushButtonScan->setEnabled(!disable);
    ui->widgetStationsList->setEnabled(!disable);
    // Enabling the form also stops the busy bar. Disabling doesn't start it: the slots for the
    // scanner's start signals do that.
    if (!disable)
        setProgressBarActive(false);
}

void MyDoorStationScanForm::openErrorDialog(const QString& text)
{
    QErrorMessage dialog(this);
    dialog.setObjectName(QStringLiteral("MyDoorStationScanErrorMessage"));
    dialog.setWindowTitle(tr("Door station scan"));
    dialog.showMessage(text);
    MyMessageBoxQuestion::current().exec(&dialog);
}

int MyDoorStationScanForm::showDoorStationForm(MyBaseDoorStationModule* module)
{
    // The 0 equals QDialog::Rejected, so a missing module reads like a cancelled dialog.
    if (!module)
        return 0;
    MyDoorStationForm form(this, module, m_project);
    return MyMessageBoxQuestion::current().exec(&form);
}

void MyDoorStationScanForm::on_pushButtonScan_clicked()
{
    // Disabled before the signal, since the scanner may answer within the emit and enable the form
    // again; disabling afterwards would then lock it.
    disableFormWhileScan(true);
    emit startDoorStationScan();
    // The scanner refuses without a connection and tells nothing: the form
    // must not stay disabled.
    if (!m_scanner.isActive() && m_scanner.currentTask() != MyDoorstationScanner::TaskScan) {
        disableFormWhileScan(false);
        ui->pushButtonScan->setEnabled(false);
        ui->pushButtonScan->setToolTip(tr("Ambervault is not connected to your installation."));
    }
}

void MyDoorStationScanForm::on_buttonBox_accepted()
{
    accept();
}

void MyDoorStationScanForm::on_buttonBox_rejected()
{
    reject();
}

void MyDoorStationScanForm::on_buttonBoxHelp_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DoorBird);
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationStarted()
{
    setProgressBarActive(true);
    setStatus(tr("Scanning..."));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationEnded()
{
    disableFormWhileScan(false);
    setStatus(tr("Scan completed!"));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationError(QString error)
{
    // The form is released before the modal error dialog, so it is usable as soon as that closes.
    disableFormWhileScan(false);
    openErrorDialog(error);
    setStatus(error);
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationFound(QSharedPointer<MyDoorStationItem> item)
{
    if (!item)
        return;
    const QString mac = item->getMAC();
    // A repeated scan reports the same stations again. Those already in the project or already
    // found are dropped here, so the first record received for a MAC stays in use.
    if (m_existingModules.contains(mac) || m_foundItems.contains(mac))
        return;
    m_foundItems.insert(mac, item);
    addDoorStationToUi(item);
}

MyBaseDoorStationModule* MyDoorStationScanForm::moduleOf(const QString& mac) const
{
    if (MyBaseDoorStationModule* module = m_existingModules.value(mac))
        return module;
    // A module marked for removal still exists until accept(), so it is found here and no second
    // module is created for its MAC.
    if (MyBaseDoorStationModule* module = m_removedModules.value(mac))
        return module;
    return m_addedModules.value(mac);
}

MyBaseDoorStationModule* MyDoorStationScanForm::createModule(const QSharedPointer<MyDoorStationItem>& item)
{
    switch (item->getDeviceType()) {
    case MyDoorStationItem::DoorStationUnknown:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanform Unable to add an unknown door")
            << "Unable to add an unknown door station";
        return nullptr;
    case MyDoorStationItem::DoorStationDoorBird: {
        const quint32 address = m_project.getNextFreeSerial(QBaseModuleDefs::DOORSTATION);
        // A serial whose low 24 bits are zero means that no number is left. 0x12000000 would be
        // refused, for example, while 0x12000001 would pass.
        if ((address & 0xFFFFFF) == 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanform No more not virtual serial number")
                << "No more not-virtual serial number available for MODDOORSTATION";
            MyMessageBoxQuestion::askCurrent(
                MyUserQuestion::IconCritical, tr("Error"),
                tr("This module can not be added as you have reach the maximum number of module of this type that "
                   "the application can support (there is too much module of this type in the application)."),
                MyUserQuestion::Ok);
            return nullptr;
        }
        // The module takes the derived record type. If the record says it is of this kind but
        // isn't a MyDoorBirdItem, the cast gives null and no module is made.
        const QSharedPointer<MyDoorBirdItem> doorBird = item.dynamicCast<MyDoorBirdItem>();
        if (!doorBird)
            return nullptr;
        auto* module = new MyDoorBirdModule(address, doorBird);
        // From here on the dialog owns the module through this map: it is deleted on reject or
        // destruction unless accept() hands it to the project.
        m_addedModules.insert(item->getMAC(), module);
        return module;
    }
    default:
        return nullptr;
    }
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationInfo(QList<QSharedPointer<MyDoorStationItem>> items)
{
    // An answer is of use only for the station whose Add was clicked last; without one it is
    // ignored.
    if (!m_currentItem)
        return;
    const QString mac = m_currentItem->getMAC();
    QSharedPointer<MyDoorStationItem> item;
    for (const QSharedPointer<MyDoorStationItem>& candidate : qAsConst(items)) {
        if (candidate && candidate->getMAC() == mac) {
            item = candidate;
            break;
        }
    }
    if (!item) {
        // The master logged in to whatever answers at the station's address:
        // another station there is not the one found, and is not added.
        QStringList answered;
        for (const QSharedPointer<MyDoorStationItem>& other : qAsConst(items)) {
            if (other)
                answered << Utils::getFormattedMacAddress(other->getMAC());
        }
        const QString station = Utils::getFormattedMacAddress(mac);
        const QString text = answered.isEmpty()
            ? tr("%1 gave no information about the door station %2 at %3: it is not added.")
                  .arg(m_masterModule.getModuleNameWithAdr(false, false), station, m_currentItem->getIp().toString())
            : tr("The door station at %1 answered as %2, not %3: it is not added.")
                  .arg(m_currentItem->getIp().toString(), answered.join(QStringLiteral(", ")), station);
        openErrorDialog(text);
        setStatus(text);
        return;
    }
    MyBaseDoorStationModule* module = moduleOf(mac);
    if (!module) {
        if (item->getDeviceType() == MyDoorStationItem::DoorStationUnknown) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanform Unable to add an unknown door (354)")
                << "Unable to add an unknown door station";
            return;
        }
        module = createModule(item);
    }
    if (!module) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanform Module is not instaciated Unable to")
            << "Module is not instaciated. Unable to handle door station item" << mac << item->getHostName();
        return;
    }
    // Cancelling discards a module still waiting in m_addedModules, while one belonging to the
    // project is kept. It leaves the map before the delete, so that the destructor doesn't delete
    // it a second time.
    if (showDoorStationForm(module) != QDialog::Accepted && m_addedModules.value(mac) == module) {
        m_addedModules.remove(mac);
        delete module;
    }
    // After OK on a new module this swaps the scan entry for a manager entry. After Cancel the
    // scan entry still fits and stays.
    addDoorStationToUi(item);
}

void MyDoorStationScanForm::cb_myDoorStationScanner_pbSearchStart()
{
    setProgressBarActive(true);
    setStatus(tr("Scanning buttons..."));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_pbSearchEnd()
{
    setProgressBarActive(false);
    setStatus(tr("Buttons scanned."));
    qWarning() << "m_currentModule is NULL while buttons has been assigned";
}

void MyDoorStationScanForm::cb_myDoorStationScanner_pbSendLoginStart()
{
    disableFormWhileScan(true);
    setProgressBarActive(true);
    setStatus(tr("Sending login..."));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_pbSendLoginEnd()
{
    disableFormWhileScan(false);
    setStatus(tr("Login sent. Click once again on 'add' button."));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_timeout()
{
    disableFormWhileScan(false);
    setStatus(tr("Request timed out."));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanCancelled()
{
    setProgressBarActive(false);
    setStatus(tr("Scan cancelled."));
}

void MyDoorStationScanForm::cb_myDoorStationScanItemForm_addItem(QSharedPointer<MyDoorStationItem> item)
{
    if (!item)
        return;
    // Remembered before the request goes out, because the answer in
    // cb_myDoorStationScanner_scanDoorStationInfo() is matched against this record's MAC.
    m_currentItem = item;
    emit sendLogins({item});
}

void MyDoorStationScanForm::cb_myDoorStationManagerItemForm_editItem(MyBaseDoorStationModule* module)
{
    if (!module)
        return;
    // A module of the project takes what its dialog's OK writes, and a new
    // MAC given before it (the manager's "Change MAC"), at once: however this
    // page then ends, the project must say it changed.
    const QString openedMac = m_existingModules.key(module);
    MyDoorStationForm form(this, module, m_project);
    const bool accepted = MyMessageBoxQuestion::current().exec(&form) == QDialog::Accepted;
    const QString mac = module->getDoorStationItem() ? module->getDoorStationItem()->getMAC() : QString();
    // The map key is the MAC under which the module was loaded, so an address changed since then
    // differs from it even if the dialog was cancelled. A module not yet in the project has no key
    // here; accept() marks the project for it.
    if (!openedMac.isEmpty() && (accepted || mac != openedMac))
        m_project.setModified(true);
}

void MyDoorStationScanForm::cb_myDoorStationManagerItemForm_removeItem(MyBaseDoorStationModule* module)
{
    if (!module || !module->getDoorStationItem())
        return;
    const QString name = module->getModuleNameWithAdr(false, false);
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = tr("Confirmation");
    question.text = tr("Do you really want to remove module '%1' ?").arg(name);
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    if (MyMessageBoxQuestion::current().ask(question) != MyUserQuestion::Yes)
        return;
    // The shared pointer keeps the record alive after its module is deleted below, so that the
    // station can be listed again.
    const QSharedPointer<MyDoorStationItem> item = module->getDoorStationItem();
    const QString mac = item->getMAC();
    // A module added on this page isn't in the project yet, so it can be deleted at once, without
    // asking whether it is used. It must leave the map first, or addDoorStationToUi() would find
    // the deleted module.
    if (m_addedModules.value(mac) == module) {
        m_addedModules.remove(mac);
        delete module;
        addDoorStationToUi(item);
        return;
    }
    if (m_existingModules.value(mac) != module)
        return;
    // A module that links or conditions still refer to is refused, and nothing has changed up to
    // here.
    if (m_project.isModuleUsed(module)) {
        MyUserQuestion::Question used;
        used.icon = MyUserQuestion::IconWarning;
        used.title = windowTitle();
        used.text = tr("%1 is used in the application").arg(name);
        used.informativeText = tr("Please remove it from all links, conditions, ...");
        used.buttons = MyUserQuestion::Ok;
        MyMessageBoxQuestion::current().ask(used);
        return;
    }
    m_existingModules.remove(mac);
    // The module is only marked: it stays in the project until accept() deletes it, so Cancel
    // needs no step to bring it back.
    m_removedModules.insert(mac, module);
    addDoorStationToUi(item);
}

void MyDoorStationScanForm::accept()
{
    // Worked out before the loops, because both maps are empty by the time the project is marked.
    const bool changed = !m_removedModules.isEmpty() || !m_addedModules.isEmpty();
    for (MyBaseDoorStationModule* module : qAsConst(m_removedModules))
        delete m_project.takeModule(module);
    m_removedModules.clear();
    for (MyBaseDoorStationModule* module : qAsConst(m_addedModules)) {
        if (!m_project.addModule(module)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanform The project refused the door station")
                << "The project refused the door station" << module->getModuleNameWithAdr(false, false);
            // A refused module still belongs to the dialog, so it is deleted here and never
            // becomes a child of the master.
            delete module;
            continue;
        }
        m_masterModule.addChildModule(module);
    }
    // The modules now belong to the project or are deleted, so the map must be empty before the
    // destructor runs qDeleteAll() on it.
    m_addedModules.clear();
    if (changed)
        m_project.setModified(true);
    QDialog::accept();
}

void MyDoorStationScanForm::reject()
{
    qWarning() << "@#@#@#@#@# Revert changes";
    // Only modules added here are dropped. Those marked for removal were never taken out of the
    // project, and edits already written to existing modules stay.
    qDeleteAll(m_addedModules);
    // Cleared because the destructor goes through the same map again.
    m_addedModules.clear();
    QDialog::reject();
}

void MyDoorStationScanForm::keyPressEvent(QKeyEvent* event)
{
    // As a page inside another dialog the form has no window flag. QDialog would answer Escape
    // with reject() and hide just this page, so the key is ignored here and passes on to the
    // parent widget.
    if (!(windowFlags() & Qt::Dialog)) {
        if (event->key() == Qt::Key_Escape) {
            event->ignore();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// The main window's side of the masters: their task managers, session states,
// identification exchange, credentials, port search, multi-master commands
// and the application erase.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/myglobalobjects.h"
#include "app/transfer/mycredentialprompt.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/mymasteridentitycheck.h"
#include "core/com/mynetworkportsearcher.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/utils.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/links/qbaselinkdefs.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "core/foundation/mylogrepeats.h"

#include <QMessageBox>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSslError>
#include <QStatusBar>
#include <QStringList>
#include <QtEndian>

namespace mainwindowconnect {

// Where a task manager keeps its key, so a reverse lookup is one hash find.
constexpr char keyProperty[] = "ambervaultMasterKey";
// Used for messages that tell an outcome. A message shown without a timeout stays in the status
// bar until another one replaces it.
constexpr int statusTimeoutMs = 5000;
const QString supportAddress = QStringLiteral("support@zorvanis.com");

// Both zero and all ones mean that no serial is known. Adding or replacing a master stops without
// a change when the port editor returns either of them.
bool hasSerial(quint32 serial)
{
    return serial != 0 && serial != 0xFFFFFFFF;
}

// A master's stored port never holds credentials: they live only in its
// task manager's record, for the session.
MyZvComDevice portWithoutCredentials(const MyZvComDevice& port)
{
    // The argument itself stays as it is, because callers hand over the same device they have just
    // given to the task manager. Both the local and the remote URL are treated, whichever is
    // current.
    MyZvComDevice copy(port);
    for (const MyZvComDevice::TargetUrl target : {MyZvComDevice::TargetLan, MyZvComDevice::TargetWan}) {
        QUrl url = copy.getUrl(target, false);
        if (url.userInfo().isEmpty())
            continue;
        url.setUserInfo(QString());
        copy.setUrl(url, target, true);
    }
    return copy;
}

// A URL as the log shows it: without user name and password.
QString loggedUrl(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo);
}

// Describes the wait for one reply: a retry count of 1, a single expected command and ticks as the
// interval. eraseCheckedMasters passes COACKN and 50.
MyTreatComPc::retryParams waitFor(MyFrameDecEnum::HDR_Command reply, qint32 ticks)
{
    MyTreatComPc::retryParams params;
    params.retryInterval = ticks;
    params.retryCount = 1;
    MyTreatComPc::expectedData expected;
    expected.command = reply;
    params.expectedReplies.append(expected);
    return params;
}

// Masters this version cannot serve: the first XJERV02 and XJERV04 made.
bool isUnsupportedMaster(quint32 address)
{
    // An address carries the module type in its top 8 bits and the serial in the lower 24:
    // 0x12000051 splits into type 0x12 and serial 0x51. The limits are inclusive, so an XJERV02
    // with serial 0x51 is unsupported while 0x52 is not.
    const quint32 type = address >> 24;
    const quint32 serial = address & 0xFFFFFF;
    return (type == QBaseModuleDefs::XJERV02 && serial <= 0x51) || (type == QBaseModuleDefs::XJERV04 && serial <= 0x6B);
}

// Where a task manager notes that its session was open, to tell a lost
// session from one that never opened.
constexpr char openedProperty[] = "ambervaultSessionWasOpen";
// Where a task manager notes the "Connection" box that tells its session's
// refusal (the number of boxes shown before it), until the session ends.
constexpr char refusalBoxProperty[] = "ambervaultRefusalBox";
// Where a refused task manager notes the box that offers to edit its
// master's address (the number of boxes shown before it).
constexpr char addressOfferProperty[] = "ambervaultAddressOffer";
// Where a task manager notes that the user closed its session to reopen it
// on an edited port: the close is no end of live status, nor are the steps
// of the reopening, until it opened or closed again.
constexpr char reopeningProperty[] = "ambervaultReopening";
// Kept as an int in reopeningProperty. performXjervReplacement sets ReopenClosing before it
// disconnects, the close that follows turns it into ReopenOpening, and an opened session or a
// further close clears the property. A cleared property reads as 0, which is ReopenNone.
enum Reopening : int {
    ReopenNone = 0,
    ReopenClosing = 1,
    ReopenOpening = 2,
};
// Where a task manager whose secure connection met a certificate this
// computer does not trust notes the box that tells it, and the TLS texts.
constexpr char certificateBoxProperty[] = "ambervaultCertificateBox";
// Read only after certificateBoxProperty has matched the box being built, so a text left from an
// earlier failure is not shown by itself.
constexpr char certificateTextProperty[] = "ambervaultCertificateText";
// Sessions that end within this time of each other are told in one box.
constexpr int sessionErrorGatherMs = 200;

// A session's "ERROR:text:ERROR" as plain words.
QString plainSessionMessage(const QString& message)
{
    return MyTreatComPc::plainSessionReason(message);
}

// Whether a session's TLS texts (joined by "; ") tell a certificate this
// computer does not trust, as the TLS library words each such error.
bool isUntrustedCertificate(const QString& reason)
{
    // Built at the first call and kept from then on. The comparison is with QSslError's own
    // errorString texts, so a part matches only with exactly that wording, language included.
    static const QSet<QString> untrusted = [] {
        QSet<QString> texts;
        for (const QSslError::SslError error :
             {QSslError::SelfSignedCertificate, QSslError::SelfSignedCertificateInChain,
              QSslError::UnableToGetIssuerCertificate, QSslError::UnableToGetLocalIssuerCertificate,
              QSslError::UnableToVerifyFirstCertificate, QSslError::CertificateUntrusted,
              QSslError::CertificateRejected, QSslError::InvalidCaCertificate})
            texts.insert(QSslError(error).errorString());
        return texts;
    }();
    // One matching part is enough: a reason "A; B" is tested as "A" and then "B", so other TLS
    // errors in the same reason do not hide an untrusted certificate.
    for (const QString& part : reason.split(QStringLiteral("; "))) {
        if (untrusted.contains(part.trimmed()))
            return true;
    }
    return false;
}

// One box through the window's question seam.
MyUserQuestion::Button askUser(MyUserQuestion::Icon icon, const QString& title, const QString& text,
                               MyUserQuestion::Buttons buttons, bool richText = false)
{
    return MyMessageBoxQuestion::askCurrent(icon, title, text, buttons, richText);
}

// The masters of masters in the order the project holds its modules; one
// the module list lacks follows, in the hash's order.
QList<MyBaseJervNgModule*> mastersInProjectOrder(const MyObxManager& project,
                                                 const QHash<quint32, MyBaseJervNgModule*>& masters)
{
    QList<MyBaseJervNgModule*> ordered;
    QSet<const MyBaseJervNgModule*> seen;
    for (QBaseModule* module : project.getModuleList()) {
        // The address leads to the hash's entry, and the comparison with module then makes sure
        // that this entry is the very object from the module list, not another one filed under the
        // same address.
        MyBaseJervNgModule* master = module ? masters.value(module->getAbsoluteAdr(), nullptr) : nullptr;
        if (master && master == module && !seen.contains(master)) {
            seen.insert(master);
            ordered.append(master);
        }
    }
    for (MyBaseJervNgModule* master : masters) {
        if (master && !seen.contains(master)) {
            seen.insert(master);
            ordered.append(master);
        }
    }
    return ordered;
}

} // namespace mainwindowconnect

// The four port search handlers return at once unless sender() is the searcher, so they work only
// through these connections and not as plain function calls.
void MainWindow::setupConnections()
{
    m_portSearcher = new MyNetworkPortSearcher(m_settings, this);
    connect(m_portSearcher, &MyNetworkPortSearcher::scannedPorts, this, &MainWindow::cb_portSearcher_scannedPorts);
    connect(m_portSearcher, &MyNetworkPortSearcher::presentPorts, this, &MainWindow::cb_portSearcher_presentPorts);
    connect(m_portSearcher, &MyNetworkPortSearcher::newPorts, this, &MainWindow::cb_portSearcher_newPorts);
    connect(m_portSearcher, &MyNetworkPortSearcher::awayPorts, this, &MainWindow::cb_portSearcher_awayPorts);

    MyMultiMasterWidget* list = ui->multimasterWidget;
    connect(list, &MyMultiMasterWidget::requestConnect, this, &MainWindow::cb_multiMaster_requestConnect);
    connect(list, &MyMultiMasterWidget::requestConnectMode, this, &MainWindow::cb_multiMaster_requestConnectMode);
    connect(list, &MyMultiMasterWidget::requestDelXjerv, this, &MainWindow::cb_multiMaster_requestDelXjerv);
    connect(list, &MyMultiMasterWidget::requestAddXjerv, this, &MainWindow::cb_multiMaster_requestAddXjerv);
    connect(list, &MyMultiMasterWidget::requestReplaceXjerv, this, &MainWindow::cb_multiMaster_requestReplaceXjerv);
    connect(list, &MyMultiMasterWidget::requestErase, this, &MainWindow::cb_multiMaster_requestErase);
    connect(list, &MyMultiMasterWidget::requestHouseLayoutRedraw, this,
            &MainWindow::cb_multiMaster_requestHouseLayoutRedraw);
}

// ---- The task-manager table ----

void MainWindow::applyMultiMasterRule()
{
    // Enabled with no or one task manager, disabled from two on. It has to run again whenever the
    // size of the table changes; moving an entry to a new address leaves the size as it is and
    // needs no call.
    ui->actionMulti_Master->setEnabled(m_taskManagers.size() < 2);
}

// Returns 0 for a null pointer, for a task manager without a key and for one that the table no
// longer holds. Callers therefore use 0 as "stands for no master" and need no separate null test.
quint32 MainWindow::keyOfTaskManager(const MyTreatComPc* taskManager) const
{
    if (!taskManager)
        return 0;
    const quint32 key = taskManager->property(mainwindowconnect::keyProperty).toUInt();
    // A task manager dropped from the table keeps its property.
    return m_taskManagers.value(key, nullptr) == taskManager ? key : 0;
}

// Returns null and changes nothing when the address already has a task manager. Otherwise it makes
// one, connects its signals, attaches its identification, enters it in the table and adds its row,
// in that order.
MyTreatComPc* MainWindow::addComPorts(const MyBaseJervNgModule& master)
{
    const quint32 key = master.getAbsoluteAdr();
    if (m_taskManagers.contains(key))
        return nullptr;
    auto* taskManager = new MyTreatComPc(m_settings, m_obx);
    taskManager->setVokenImageSource(m_vokenImageSource.get());
    connect(taskManager, &MyTreatComPc::credentialsRequired, this, &MainWindow::cb_com_credentialRequired);
    connect(taskManager, &MyTreatComPc::connectStateChanged, this, &MainWindow::cb_connectStatusChanged);
    // No flow uses the session before its master said it is this one.
    taskManager->setIdentityBinding(true);
    connect(taskManager, &MyTreatComPc::sessionIdentityChanged, this, [this, taskManager] {
        refreshConnectionIcons(taskManager);
        showSessionIdentity(taskManager);
    });
    // Asks the master who it is at each opening, and ends on every branch.
    new MyMasterIdentification(taskManager, [this, taskManager](quint32 address) {
        return judgeMasterIdentity(taskManager, address);
    });
    // A frame naming another master, at any time: refused as at connection.
    connect(taskManager, &MyTreatComPc::identityContradicted, this, [this, taskManager](quint32 answered) {
        // The key is looked up when the signal comes instead of being captured, since
        // judgeMasterIdentity and performXjervReplacement can move the task manager to another
        // address. Zero means that it has left the table.
        const quint32 key = keyOfTaskManager(taskManager);
        if (key != 0)
            refuseSession(taskManager, key, answered);
    });
    connect(taskManager, &MyTreatComPc::clockStatusPushed, this, [this, taskManager](quint32 clock) {
        // Notes which master's session reported this clock. A task manager outside the table adds
        // no entry.
        if (const quint32 source = keyOfTaskManager(taskManager))
            m_clockSources.insert(clock, source);
    });
    taskManager->setComDevice(master.getAssociatedPort());
    // The property and the table entry belong together: keyOfTaskManager answers 0 until both
    // agree. They are set before the row is built, so the row and the table start with the same
    // master.
    taskManager->setProperty(mainwindowconnect::keyProperty, key);
    m_taskManagers.insert(key, taskManager);
    ui->multimasterWidget->addXjerv(Utils::multiMasterDataFromModule(*taskManager, master));
    applyMultiMasterRule();
    return taskManager;
}

// Brings the table in line with the given masters: entries without a master leave it, kept entries
// are linked to the current project, and masters without an entry get one through addComPorts.
void MainWindow::updateComPorts(const QHash<quint32, MyBaseJervNgModule*>& masters)
{
    for (auto it = m_taskManagers.begin(); it != m_taskManagers.end();) {
        if (!masters.contains(it.key())) {
            // Left as it is, but owned by the window, so it goes at the latest with it.
            it.value()->setParent(this);
            // erase returns the iterator to the next entry, hence the continue: reaching the ++it
            // below as well would skip that entry.
            it = m_taskManagers.erase(it);
            continue;
        }
        // While a session is open, the version reported by its device is copied into the project's
        // module. A closed session leaves the module's version as it is.
        if (it.value()->isConnected()) {
            if (QBaseModule* module = m_obx->getModuleFromAddress(it.key()))
                module->setOsVersion(it.value()->getComDeviceVersion());
        }
        ++it;
    }
    // The masters list shows the masters in the project's order.
    QList<quint32> order;
    const QList<MyBaseJervNgModule*> ordered = mainwindowconnect::mastersInProjectOrder(*m_obx, masters);
    for (MyBaseJervNgModule* master : ordered) {
        order.append(master->getAbsoluteAdr());
        // A surviving task manager has to be given the project again, whereas addComPorts passes
        // it to the constructor of a new one.
        if (MyTreatComPc* taskManager = m_taskManagers.value(master->getAbsoluteAdr(), nullptr))
            taskManager->linkObx(m_obx);
        else
            addComPorts(*master);
    }
    // Set after the loop, because the rows of newly added masters exist only once addComPorts has
    // run for them.
    ui->multimasterWidget->setRowOrder(order);
    applyMultiMasterRule();
}

// Takes away the row and then the table entry. A key without an entry is allowed: the row is still
// asked to go and the rule is applied again.
void MainWindow::delComPortsFromSerial(const quint32& key)
{
    ui->multimasterWidget->delXjerv(key);
    const auto it = m_taskManagers.find(key);
    if (it != m_taskManagers.end())
        delComPortsFromIterator(it);
    applyMultiMasterRule();
}

// ---- Connecting ----

void MainWindow::connectToPort(MyTreatComPc* taskManager)
{
    // Does nothing for a session that is already connected, so callers need not test for that. A
    // join that fails at once is logged without credentials and then ended by a disconnect that
    // passes no reason.
    if (!taskManager || taskManager->isConnected())
        return;
    if (taskManager->joinUrl())
        return;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowconnect Unable to join URL").noquote()
        << "Unable to join URL" << mainwindowconnect::loggedUrl(taskManager->getUrl(false));
    taskManager->disconnectPort(QString());
}

void MainWindow::connectToPort(const quint32& key)
{
    connectToPort(getTaskManager(key));
}

// Tries the whole table, but passes over an entry whose address leads to no master module in the
// project. One failing join does not stop the loop, since connectToPort deals with the failure
// itself.
void MainWindow::connectToPorts()
{
    for (auto it = m_taskManagers.cbegin(); it != m_taskManagers.cend(); ++it) {
        if (dynamic_cast<MyBaseJervNgModule*>(m_obx->getModuleFromAddress(it.key())))
            connectToPort(it.value());
    }
}

void MainWindow::disconnectFromPort(MyTreatComPc* taskManager)
{
    if (taskManager && taskManager->isConnected())
        taskManager->disconnectPort(QString());
}

void MainWindow::disconnectFromPort(const quint32& key)
{
    disconnectFromPort(getTaskManager(key));
}

// A null task manager is allowed: only the liveness and the PC-active icon are refreshed then.
// With one from the table, its row receives the session state and the identity as two separate
// updates.
void MainWindow::refreshConnectionIcons(MyTreatComPc* taskManager)
{
    followMasterLiveness(taskManager);
    if (taskManager) {
        const quint32 key = keyOfTaskManager(taskManager);
        // A refused session shows why in its row.
        const QString message = taskManager->isConnected()
                && taskManager->getSessionIdentity() == MyTreatComPc::IdentityRefused
            ? taskManager->sessionRefusal()
            : taskManager->getSessionLastMessage();
        if (key != 0) {
            ui->multimasterWidget->updateState(key, taskManager->getSessionState(),
                                               taskManager->getSessionLastError(), message);
            // The row names its master: the refusal says only what answered.
            const bool connected = taskManager->isConnected();
            const MyTreatComPc::SessionIdentity identity = taskManager->getSessionIdentity();
            QString refusal;
            if (connected && identity == MyTreatComPc::IdentityRefused) {
                refusal = MyZvFtdi::plainMessage(taskManager->sessionRefusal());
                const QString prefix = masterNameWithAddress(key) + QStringLiteral(": ");
                // With the prefix "Master A: ", a refusal "Master A: another module answered"
                // appears in that row as "another module answered". A refusal that begins
                // differently is shown whole.
                if (refusal.startsWith(prefix))
                    refusal.remove(0, prefix.size());
            }
            // Both values count only while connected. A closed session passes false and an empty
            // refusal, so the row does not go on showing the identity of a session that has ended.
            ui->multimasterWidget->updateIdentity(key, connected && identity == MyTreatComPc::IdentityPending,
                                                  refusal);
        }
        // No project while one is closed: its task managers disconnect then.
        if (m_obx && taskManager->isConnected() && !m_obx->getMasterModuleList().isEmpty()) {
            const MyObxManager::MasterHash& masters = m_obx->getMasterModuleList();
            // The remembered address is that of the first master in the hash, whichever task
            // manager caused the refresh. loggedUrl serves here to keep user name and password out
            // of the settings.
            if (const MyTreatComPc* first = getTaskManager(masters.cbegin().key()))
                m_settings.setComUri(mainwindowconnect::loggedUrl(first->getComDevice().getUrl(true)));
        }
    }
    refreshPcActiveIcon();
}

void MainWindow::showSessionIdentity(MyTreatComPc* taskManager)
{
    // The key is 0 for a null pointer too, so the isConnected call after the || is made only with
    // a valid task manager.
    const quint32 key = keyOfTaskManager(taskManager);
    if (key == 0 || !taskManager->isConnected())
        return;
    switch (taskManager->getSessionIdentity()) {
    // The pending text has no timeout and stays until the verdict replaces it. "Connected" goes
    // away after statusTimeoutMs, while a refusal stays, as the session cannot be used.
    case MyTreatComPc::IdentityPending:
        ui->statusBar->showMessage(
            tr("%1: Connected, checking that it is this master.").arg(masterNameWithAddress(key)));
        break;
    case MyTreatComPc::IdentityConfirmed:
    case MyTreatComPc::IdentityUnbound:
        ui->statusBar->showMessage(tr("%1: Connected.").arg(masterNameWithAddress(key)),
                                   mainwindowconnect::statusTimeoutMs);
        break;
    case MyTreatComPc::IdentityRefused:
        // The refusal names the master and both addresses.
        ui->statusBar->showMessage(taskManager->sessionRefusal());
        break;
    }
    ui->statusBar->show();
}

// Does nothing for a task manager without an identification attached; addComPorts attaches one to
// each task manager it makes.
void MainWindow::startIdentification(MyTreatComPc* taskManager)
{
    if (MyMasterIdentification* identification = MyMasterIdentification::of(taskManager))
        identification->start();
}

// One close can come here twice, since cb_connectStatusChanged calls it for a lost connection and
// again in its SessionClosed case. Repeated calls must therefore be harmless.
void MainWindow::stopIdentification(MyTreatComPc* taskManager)
{
    if (MyMasterIdentification* identification = MyMasterIdentification::of(taskManager))
        identification->stop();
    else
        taskManager->endIdentification();
}

// Takes every state change of a task manager, known by sender(). Live status and the reopening
// note are settled first, then the text is built, then the state is handled, and the row and icons
// are refreshed last so that they show the result.
void MainWindow::cb_connectStatusChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    auto* taskManager = qobject_cast<MyTreatComPc*>(sender());
    if (!taskManager) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowconnect Sender is not a MyTreatComPc")
            << "Sender is not a MyTreatComPc object";
        return;
    }
    if (!connected) {
        // Live status ends only when no master in the table is connected any more; with two
        // masters, losing one leaves PC Active checked.
        bool anyConnected = false;
        for (const MyTreatComPc* other : qAsConst(m_taskManagers))
            anyConnected = anyConnected || other->isConnected();
        // Closed to reopen on an edited port: live status goes on with the
        // reopened session (the first close is the one asked for), and ends
        // only if that one closes without having opened.
        const int reopening = taskManager->property(mainwindowconnect::reopeningProperty).toInt();
        // Only a close moves the note on: ReopenClosing becomes ReopenOpening, and anything else
        // is cleared. States such as Resolving or Connecting leave it alone. The test below uses
        // the value read before this change.
        if (state == MyZvFtdi::SessionClosed)
            taskManager->setProperty(mainwindowconnect::reopeningProperty,
                                     reopening == mainwindowconnect::ReopenClosing
                                         ? QVariant(mainwindowconnect::ReopenOpening)
                                         : QVariant());
        // After an edited port the first close is read with ReopenClosing and keeps live status;
        // Resolving and Opening follow with ReopenOpening and keep it too. If the next event is
        // another close, nothing keeps it and PC Active is unchecked.
        const bool keepLiveStatus = reopening == mainwindowconnect::ReopenClosing
            || (reopening == mainwindowconnect::ReopenOpening && state != MyZvFtdi::SessionClosed);
        if (!anyConnected && !keepLiveStatus)
            ui->actionPC_Active->setChecked(false);
        stopIdentification(taskManager);
    }
    // The master and its state in plain words, with the reason of a failure.
    const quint32 key = keyOfTaskManager(taskManager);
    // Outside the table there is no address to make a name from, so the host of the URL stands for
    // the master.
    const QString name = key != 0 ? masterNameWithAddress(key) : taskManager->getUrl(false).host();
    const QString stateText = connected ? tr("Connected") : MyZvFtdi::getSessionStateText(state);
    // An info message is no reason for a failure and is left out: the text is "M: state." for it,
    // but "M: state (reason)." for an error.
    const QString reason = MyZvFtdi::isInfoMessage(message) ? QString() : MyZvFtdi::plainMessage(message);
    const QString text = reason.isEmpty() ? tr("%1: %2.").arg(name, stateText)
                                          : tr("%1: %2 (%3).").arg(name, stateText, reason);
    // Read before the close resets the property: tellSessionError needs the old value to choose
    // between "was lost" and "unable to connect".
    const bool wasOpen = taskManager->property(mainwindowconnect::openedProperty).toBool();
    if (state == MyZvFtdi::SessionClosed)
        taskManager->setProperty(mainwindowconnect::openedProperty, false);
    // Only a message that starts with "ERROR:" reaches the connection box. The key is asked for
    // when the lambda runs, so the line names the master as the table has it then.
    const auto showError = [&]() {
        if (!message.isEmpty() && message.startsWith(QLatin1String("ERROR:")))
            tellSessionError(keyOfTaskManager(taskManager), state, wasOpen, message);
    };

    switch (state) {
    case MyZvFtdi::SessionClosed:
        // A task manager that was dropped from the table ends here, with no status text, no box
        // and no refresh of a row that is not its own.
        if (keyOfTaskManager(taskManager) == 0)
            return;
        stopIdentification(taskManager);
        ui->statusBar->showMessage(text, mainwindowconnect::statusTimeoutMs);
        ui->statusBar->show();
        showError();
        break;
    case MyZvFtdi::SessionResolving:
    case MyZvFtdi::SessionOpening:
        // Shown without a timeout, so the step stays visible until the next state brings its own
        // text.
        ui->statusBar->showMessage(text);
        ui->statusBar->show();
        break;
    case MyZvFtdi::SessionConnecting:
        ui->multimasterWidget->updateHostname(taskManager->getComDevice().getSerial(),
                                              taskManager->getComDevice().getUrl(false).host());
        ui->statusBar->showMessage(text);
        ui->statusBar->show();
        break;
    case MyZvFtdi::SessionOpened: {
        // The marks of the earlier session are reset before the identification starts, because its
        // verdict may write new ones: refuseSession sets refusalBoxProperty, and a reset after it
        // would lose that note.
        taskManager->setProperty(mainwindowconnect::reopeningProperty, QVariant());
        taskManager->setProperty(mainwindowconnect::openedProperty, true);
        taskManager->setProperty(mainwindowconnect::refusalBoxProperty, QVariant());
        startIdentification(taskManager);
        // Open is not yet connected: the master has still to say who it is.
        showSessionIdentity(taskManager);
        break;
    }
    case MyZvFtdi::SessionPswAlgoError:
        stopIdentification(taskManager);
        ui->statusBar->showMessage(text, mainwindowconnect::statusTimeoutMs);
        ui->statusBar->show();
        showError();
        break;
    default:
        break;
    }
    // Reached from every case except the close of a task manager outside the table, so states
    // without a case of their own still update the row and the icons.
    refreshConnectionIcons(taskManager);
}

// ---- Identification verdict ----

MyMasterIdentification::Verdict MainWindow::judgeMasterIdentity(MyTreatComPc* taskManager, quint32 address)
{
    // Judges the address with which the master answered. The tests go from the plain refusals to
    // the one case that may change the project: a new address of the same type that no module has
    // yet. VerdictMatched is returned for the expected address or once the project has taken the
    // new one.
    const quint32 key = keyOfTaskManager(taskManager);
    // A task manager outside the table names no master.
    if (key == 0)
        return MyMasterIdentification::VerdictEnded;
    // No address, a refused or an unanswered question: not known to be this master.
    if (address == 0) {
        refuseSession(taskManager, key, 0);
        return MyMasterIdentification::VerdictEnded;
    }
    // Tested before the match below, so such a master is turned away even when it is exactly the
    // one the project names. Here the session is disconnected, not just refused.
    if (mainwindowconnect::isUnsupportedMaster(address)) {
        const QString refName = QBaseModuleDefs::getRefName(address, QVersionNumber());
        const QString subject = QStringLiteral("Unsupported %1 with %2 v%3")
                                    .arg(QBaseModuleDefs::getRefNameWithAdr(address, QVersionNumber()),
                                         QStringLiteral("Ambervault"),
                                         QLatin1String(MyGlobalObjects::programVersion));
        // The subject contains spaces and has to be percent-encoded to work inside the link. The
        // box shows HTML, which is why askUser is called with richText set to true.
        const QString link = QStringLiteral("<a href=\"mailto:%1?subject=%2\">%1</a>")
                                 .arg(mainwindowconnect::supportAddress,
                                      QString::fromLatin1(QUrl::toPercentEncoding(subject)));
        mainwindowconnect::askUser(
            MyUserQuestion::IconCritical, tr("Unsupported Master"),
            tr("Your %1 with serial number %2 is not supported by this version of %3.%4Please contact "
               "Zorvanis support at %5.%6")
                .arg(refName, QString::number(address & 0xFFFFFF), QStringLiteral("Ambervault"),
                     QStringLiteral("<br><font color=red>"), link, QStringLiteral("</font>")),
            MyUserQuestion::Ok, true);
        disconnectFromPort(taskManager);
        return MyMasterIdentification::VerdictEnded;
    }
    if (address == key) {
        // A device whose serial is still 0 or 0xFFFFFFFF gets the confirmed address. A real serial
        // that differs is left as it is.
        const quint32 serial = taskManager->getComDevice().getSerial();
        if (serial != address && !mainwindowconnect::hasSerial(serial))
            taskManager->setComDeviceSerial(address);
        return MyMasterIdentification::VerdictMatched;
    }
    // Another master of the project, or another module: never this master.
    if (m_obx->getModuleFromAddress(address)) {
        refuseSession(taskManager, key, address);
        return MyMasterIdentification::VerdictEnded;
    }
    QBaseModuleDefs::ModuleType type;
    if (!QBaseModuleDefs::validateModuleType(quint8(address >> 24), type)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowconnect Unable to convert modtype from")
            << "Unable to convert modtype from" << (address >> 24);
        refuseSession(taskManager, key, address);
        return MyMasterIdentification::VerdictEnded;
    }
    // Only this session's own master may take the address, and only one of the same type.
    QBaseModule* master = m_obx->getModuleFromAddress(key);
    // The top byte is compared: a session expected at 0x05000010 may take 0x05000020, but an
    // answer of 0x06000020 is refused because the project's master is of another type.
    if (!master || (key >> 24) != (address >> 24)) {
        refuseSession(taskManager, key, address);
        return MyMasterIdentification::VerdictEnded;
    }
    const quint32 oldAddress = key;
    // Serial bits of zero mean that the project's master has no serial yet, so it takes the
    // answered one without a question: 0x05000000 is filled in directly, 0x05000010 needs the
    // user's Yes.
    if ((oldAddress & 0xFFFFFF) != 0) {
        const MyUserQuestion::Button replace = mainwindowconnect::askUser(
            MyUserQuestion::IconQuestion, tr("Serial numbers mismatch"),
            tr("The serial number of the Master in the currently opened application is not the "
               "same than the Master you are connected to. Do you want to replace the serial "
               "number of the Master in the application by the serial number of the "
               "connected Master ?"),
            MyUserQuestion::Yes | MyUserQuestion::No);
        // The question may outlive the session or the task manager's entry;
        // a table changed meanwhile is asked about again, as it is now.
        if (!taskManager->isConnected() || keyOfTaskManager(taskManager) == 0)
            return MyMasterIdentification::VerdictEnded;
        if (keyOfTaskManager(taskManager) != key || m_obx->getModuleFromAddress(key) != master)
            return MyMasterIdentification::VerdictAskAgain;
        if (replace != MyUserQuestion::Yes) {
            refuseSession(taskManager, key, address);
            return MyMasterIdentification::VerdictEnded;
        }
        // Reached only when one real serial replaces another with the user's consent; giving a
        // master its first serial skips both calls.
        Utils::askNewObxUid(*m_obx, oldAddress, address, MyMessageBoxQuestion::current());
        warningRegionalPref();
    }
    // The module must carry the new address before the index is rebuilt, otherwise the rebuilt
    // index would still file it under the old one.
    master->setModuleAdress(address);
    m_obx->reloadModuleHash();
    // The rebuilt index leaves the masters' own hash under the old address.
    m_obx->updateModuleAddress(oldAddress, 0);
    master->setAway(false);
    // The table, the row and the session follow the master, so
    // that it keeps one task manager under its new address.
    if (!m_taskManagers.contains(address)) {
        // key is a local copy of the old address and stays usable after the entry is gone; the row
        // update below still needs it to find its row.
        m_taskManagers.remove(key);
        m_taskManagers.insert(address, taskManager);
        // Changed together with the entry, since keyOfTaskManager would answer 0 for a task
        // manager whose property and table key differ, and its later signals would be dropped.
        taskManager->setProperty(mainwindowconnect::keyProperty, address);
        ui->multimasterWidget->updateSerial(key, address);
        taskManager->setComDeviceSerial(address);
        if (auto* jerv = dynamic_cast<MyBaseJervNgModule*>(master)) {
            // The port is edited as a copy and handed back, so the stored port names the same
            // master as the session and the table.
            MyZvComDevice port = jerv->getAssociatedPort();
            port.setSerial(address);
            jerv->setAssociatedPort(port);
        }
    }
    // Taking over an address does not by itself mark an empty project as modified.
    if (!m_obx->isEmpty(true))
        m_obx->setModified(true);
    refreshTrees();
    return MyMasterIdentification::VerdictMatched;
}

// Refuses the identity without disconnecting: the identification stops, the task manager holds the
// refusal with its reason, and a line for the connection box is queued. An answered address of 0
// stands for a master that gave none.
void MainWindow::refuseSession(MyTreatComPc* taskManager, quint32 key, quint32 answered)
{
    stopIdentification(taskManager);
    const QString reason = MyMasterIdentityCheck::refusal(masterNameWithAddress(key), answered, key);
    taskManager->refuseSessionIdentity(answered, reason);
    queueConnectionLine(reason + QLatin1Char(' ')
                            + tr("Nothing is sent through this connection; it is checked again when it reconnects."),
                        taskManager);
    // The count names the box to come, because showSessionErrors compares before it increments.
    // With two boxes shown so far both notes hold 2 and match the third box. If that box is
    // already open the count is 3, and the notes belong to the one after it.
    taskManager->setProperty(mainwindowconnect::refusalBoxProperty, m_sessionErrorBoxesShown);
    taskManager->setProperty(mainwindowconnect::addressOfferProperty, m_sessionErrorBoxesShown);
}

// Also works without a project and for an address that no module has: the name is then made from
// the address alone.
QString MainWindow::masterNameWithAddress(quint32 address) const
{
    const QBaseModule* module = m_obx ? m_obx->getModuleFromAddress(address) : nullptr;
    return module ? module->getModuleNameWithAdr(false, false)
                  : QBaseModuleDefs::getRefNameWithAdr(address, QVersionNumber());
}

void MainWindow::tellSessionError(quint32 key, MyZvFtdi::SessionState state, bool wasOpen, const QString& message)
{
    // One of three lines results: a lost session, a certificate that is not trusted, or any other
    // failure to connect. A lost session may produce none when its refusal was told before.
    const QString name = masterNameWithAddress(key);
    const QString reason = mainwindowconnect::plainSessionMessage(message);
    if (state == MyZvFtdi::SessionClosed && wasOpen) {
        // The loss of a session already refused joins the refusal's box while
        // that box waits; once the refusal was shown, the list alone tells it.
        MyTreatComPc* taskManager = m_taskManagers.value(key, nullptr);
        const QVariant refusalBox =
            taskManager ? taskManager->property(mainwindowconnect::refusalBoxProperty) : QVariant();
        if (refusalBox.isValid()) {
            // Used up by the first loss after the refusal, whether that loss joins the box or is
            // only logged, so a later loss is told in the usual way.
            taskManager->setProperty(mainwindowconnect::refusalBoxProperty, QVariant());
            // Equal counts mean that the refusal's box is still to come, and the loss is added to
            // it. A refusal noted at 2 with the count now at 3 has been shown already, so the loss
            // goes to the log alone.
            if (refusalBox.toInt() != m_sessionErrorBoxesShown) {
                qInfo().noquote() << "The connection to" << name << "was lost:" << reason
                                  << "(its refusal was told)";
                return;
            }
        }
        queueConnectionLine(tr("The connection to %1 was lost: %2.").arg(name, reason), taskManager);
    } else if (MyTreatComPc* taskManager = m_taskManagers.value(key, nullptr);
               taskManager && taskManager->getSessionLastError() == MyZvFtdi::SessionTlsError
               && mainwindowconnect::isUntrustedCertificate(reason)) {
        // The TLS library's words go behind the box's details; the box says what they mean.
        queueConnectionLine(
            tr("Unable to connect to %1: this computer does not trust the certificate of its secure connection.")
                .arg(name));
        // Noted with the current count in the same way as a refusal, so that showSessionErrors
        // puts the TLS texts into the details of the very box that carries the line.
        taskManager->setProperty(mainwindowconnect::certificateBoxProperty, m_sessionErrorBoxesShown);
        taskManager->setProperty(mainwindowconnect::certificateTextProperty, reason);
    } else {
        // Covers the remaining failures, such as a session that closed with an error before it
        // ever opened; the reason is told as it came.
        queueConnectionLine(tr("Unable to connect to %1: %2.").arg(name, reason));
    }
}

int MainWindow::getSessionErrorGatherMs()
{
    return mainwindowconnect::sessionErrorGatherMs;
}

// The first line starts one timer and the others join it: with lines at 0 ms and 150 ms, a single
// box appears at about 200 ms. While a box is open no timer is needed, as the loop in
// showSessionErrors picks up the new lines.
void MainWindow::queueConnectionLine(const QString& line, MyTreatComPc* owner)
{
    m_sessionErrorLines.append(line);
    if (owner)
        m_sessionLossOwners.insert(line, owner);
    // Sessions that end together, or while the box is shown, share the next box.
    if (m_sessionErrorBoxDue || m_sessionErrorBoxOpen)
        return;
    // Set before the timer starts and cleared when it fires, so that no second timer runs in
    // between.
    m_sessionErrorBoxDue = true;
    QTimer::singleShot(mainwindowconnect::sessionErrorGatherMs, this, &MainWindow::showSessionErrors);
}

void MainWindow::showSessionErrors()
{
    // Cleared at the start, so a line queued later, for example while an address editor of the
    // last loop is shown, can start a timer of its own.
    m_sessionErrorBoxDue = false;
    // A loss or refusal its flow's own window told is not told again.
    for (auto it = m_sessionLossOwners.cbegin(); it != m_sessionLossOwners.cend(); ++it) {
        if (it.value() && it.value()->takeSessionFailureTold()) {
            MY_LOG_REPEATS_STREAM(QtInfoMsg, "mainwindowconnect flow told by its flow").noquote()
                << it.key() << "(told by its flow)";
            // The line may have been the only one. The list is then empty, the loop below does not
            // run and no box appears.
            m_sessionErrorLines.removeAll(it.key());
        }
    }
    m_sessionLossOwners.clear();
    // The refused sessions whose masters the user chose to edit, in the box's order.
    QList<QPointer<MyTreatComPc>> toEdit;
    // Goes round again when lines came in while the box was open. Each round puts all waiting
    // lines into one box and empties the list before asking, so a new line is neither lost nor
    // told twice.
    while (!m_sessionErrorLines.isEmpty()) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconCritical;
        question.title = tr("Connection");
        question.text = m_sessionErrorLines.join(QLatin1Char('\n'));
        m_sessionErrorLines.clear();
        // A master that moved answers as another at its stored address: the
        // box offers to correct that address, whatever the masters mode.
        QList<QPointer<MyTreatComPc>> refused;
        QStringList names;
        QStringList certificateTexts;
        // Tells whether the note belongs to the box being built and, if so, uses it up. A note
        // with another count is left untouched.
        const auto noted = [this](MyTreatComPc* taskManager, const char* property) {
            const QVariant box = taskManager->property(property);
            if (!box.isValid() || box.toInt() != m_sessionErrorBoxesShown)
                return false;
            taskManager->setProperty(property, QVariant());
            return true;
        };
        if (m_obx) {
            for (const MyBaseJervNgModule* master :
                 mainwindowconnect::mastersInProjectOrder(*m_obx, m_obx->getMasterModuleList())) {
                const quint32 key = master->getAbsoluteAdr();
                MyTreatComPc* taskManager = m_taskManagers.value(key, nullptr);
                if (!taskManager)
                    continue;
                // Handled before the refusal test, whose continue would otherwise skip the
                // certificate text of a master that was not refused.
                if (noted(taskManager, mainwindowconnect::certificateBoxProperty))
                    certificateTexts.append(
                        masterNameWithAddress(key) + QStringLiteral(": ")
                        + taskManager->property(mainwindowconnect::certificateTextProperty).toString());
                // noted runs first and uses up the offer even when the master has been confirmed
                // in the meantime; a confirmed master is then left out, as its address needs no
                // correction.
                if (!noted(taskManager, mainwindowconnect::addressOfferProperty)
                    || taskManager->getSessionIdentity() == MyTreatComPc::IdentityConfirmed)
                    continue;
                refused.append(taskManager);
                names.append(masterNameWithAddress(key));
            }
        }
        if (!certificateTexts.isEmpty()) {
            question.informativeText =
                tr("A master's secure address (wss) is reached only when this computer trusts the certificate the "
                   "master presents. Check that the address is that of your master; then connect through its "
                   "local address on the same network, or install the authority of that certificate among the "
                   "certificates this computer trusts, and connect again.");
            question.detailedText = certificateTexts.join(QLatin1Char('\n'));
        }
        if (refused.isEmpty()) {
            // A box without refused masters has only an OK button, so the Yes tested after the
            // question can come only from a box that made the offer.
            question.buttons = MyUserQuestion::Ok;
        } else {
            if (!question.informativeText.isEmpty())
                question.informativeText += QStringLiteral("\n\n");
            question.informativeText += refused.size() == 1
                ? tr("Do you want to edit the address of %1 now?").arg(names.first())
                : tr("Do you want to edit the addresses of %1 now? Their editors open one after the other.")
                      .arg(names.join(QStringLiteral(", ")));
            question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
            question.defaultButton = MyUserQuestion::Yes;
        }
        // Raised before the question is shown: a refusal that arrives while this box is open notes
        // the new count and thus belongs to the next box.
        ++m_sessionErrorBoxesShown;
        // ask returns only after the answer, and sessions can end in the meantime. The flag makes
        // queueConnectionLine leave their lines to this loop.
        m_sessionErrorBoxOpen = true;
        const MyUserQuestion::Button answer = MyMessageBoxQuestion::current().ask(question);
        m_sessionErrorBoxOpen = false;
        // The masters are only collected here; their editors open after the last box, so that an
        // editor does not come between two boxes.
        if (answer == MyUserQuestion::Yes)
            toEdit.append(refused);
    }
    // A task manager deleted while the boxes were shown arrives as null, and the key test in
    // editRefusedMasterAddress turns it away.
    for (const QPointer<MyTreatComPc>& taskManager : qAsConst(toEdit))
        editRefusedMasterAddress(taskManager.data());
}

void MainWindow::editRefusedMasterAddress(MyTreatComPc* taskManager)
{
    // The session may have gone, or been identified, while the box waited.
    quint32 key = keyOfTaskManager(taskManager);
    if (key == 0 || taskManager->getSessionIdentity() == MyTreatComPc::IdentityConfirmed)
        return;
    // A copy, because the edit replaces the device inside the task manager and the old value is
    // needed afterwards to see whether anything changed.
    const MyZvComDevice before = taskManager->getComDevice();
    // key goes by reference and returns as the new address when the serial was changed; the lookup
    // below depends on that.
    performXjervReplacement(key, ui->multimasterWidget);
    // The user asked to connect: a session lost meanwhile opens on the corrected port.
    taskManager = getTaskManager(key);
    // An equal device means that the edit was cancelled or not carried out, and no connection is
    // tried on the old port.
    if (!taskManager || taskManager->getComDevice() == before)
        return;
    const MyZvFtdi::SessionState state = taskManager->getSessionState();
    // A session that was open or being opened has already been reopened by
    // performXjervReplacement. Only one that is neither connected nor on its way is started here.
    if (!taskManager->isConnected() && state != MyZvFtdi::SessionResolving && state != MyZvFtdi::SessionConnecting
        && state != MyZvFtdi::SessionOpening)
        connectToPort(taskManager);
}

// ---- Application erase ----

QByteArray MainWindow::eraseApplicationPayload(quint32 masterAddress)
{
    // The payload is the module type from the top byte of the address, the byte 3 and the guard
    // word: for 0x05000010 it begins with 05 03. The serial is not part of it.
    QByteArray payload;
    payload.append(char(masterAddress >> 24));
    payload.append(char(3));
    payload.append(MyFrameDecEnum::guardWord());
    return payload;
}

void MainWindow::performEraseApplication(const quint32& key)
{
    // One erase at a time: its questions hold the task managers' replies.
    if (m_eraseCheck) {
        qInfo() << "An erase is already waiting for its masters' identity";
        return;
    }
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = tr("Erase the application");
    // A key without a task manager is no error: the question then offers only the erase of all
    // masters, without a plain Yes.
    MyTreatComPc* single = getTaskManager(key);
    if (!single) {
        question.buttons = MyUserQuestion::YesToAll | MyUserQuestion::No;
        question.text = tr("Do you really want to erase the application from all connected Masters ?");
    } else {
        question.buttons = MyUserQuestion::Yes | MyUserQuestion::YesToAll | MyUserQuestion::No;
        // The button's own text, as the box shows it.
        QMessageBox box;
        // This box is not shown; it only lends its button text. The ampersand marks the shortcut
        // key and would be visible in the question, so "Yes to &All" becomes "Yes to All".
        const QString yesToAll = box.addButton(QMessageBox::YesToAll)->text().remove(QLatin1Char('&'));
        question.text = tr("Do you really want to erase the application from the Master '%1' ? To remove the "
                           "application from all connected Masters, click on '%2'")
                            .arg(QBaseModuleDefs::getRefNameWithAdr(key, QVersionNumber()), yesToAll);
    }
    // No is the default, so confirming the box by keyboard alone does not erase anything.
    question.defaultButton = MyUserQuestion::No;
    const MyUserQuestion::Button answer = MyMessageBoxQuestion::current().ask(question);

    QList<QPair<quint32, MyTreatComPc*>> masters;
    if (answer == MyUserQuestion::Yes && single) {
        masters.append({key, single});
    } else if (answer == MyUserQuestion::YesToAll) {
        for (auto it = m_taskManagers.cbegin(); it != m_taskManagers.cend(); ++it)
            masters.append({it.key(), it.value()});
    }
    // An answer of No leaves the list empty and ends the request here.
    if (masters.isEmpty())
        return;
    // A connection may reach another master than the one the project names:
    // every master says who it is before any is erased.
    auto* check = new MyMasterIdentityCheck(this);
    connect(check, &MyMasterIdentityCheck::finished, this, [this, check] { eraseCheckedMasters(check); });
    if (check->start(masters)) {
        // Held while the masters are being asked. It turns away a second request until
        // eraseCheckedMasters clears it.
        m_eraseCheck = check;
        return;
    }
    // A master that cannot be asked cannot be erased: the task manager reports why.
    check->deleteLater();
    // A session still being identified refuses the question: told here.
    QStringList lines;
    for (const auto& master : qAsConst(masters)) {
        // Lines are made only for sessions whose identification is still running. For another
        // cause the list stays empty and no box follows from here.
        if (master.second->isConnected() && master.second->isIdentifying())
            lines.append(tr("%1: %2").arg(masterNameWithAddress(master.first), master.second->sessionRefusal()));
    }
    if (lines.isEmpty())
        return;
    lines.append(tr("Nothing was erased."));
    mainwindowconnect::askUser(MyUserQuestion::IconCritical, tr("Erase the application"), lines.join(QLatin1Char('\n')),
                               MyUserQuestion::Ok);
}

void MainWindow::eraseCheckedMasters(MyMasterIdentityCheck* check)
{
    // Only the check that is held clears the pointer, so the end of another check cannot open the
    // way while the held one is still waiting.
    if (m_eraseCheck == check)
        m_eraseCheck = nullptr;
    // The list below is a reference into check, so check must outlive this function. deleteLater
    // keeps it until control is back in the event loop, also across the box shown for a mismatch.
    check->deleteLater();
    const QList<MyMasterIdentityCheck::Master>& masters = check->masters();
    // A project closed or a master removed meanwhile: nothing of the request is left to erase.
    for (const MyMasterIdentityCheck::Master& master : masters) {
        // All entries are tested before the first command goes out: each address must still lead
        // to the same task manager, or the whole request is dropped.
        if (!master.taskManager || getTaskManager(master.expected) != master.taskManager)
            return;
    }
    // A single master that does not match stops the erase for all of them, the matching ones
    // included.
    if (!check->allMatch()) {
        QStringList lines = check->refusals([this](quint32 address) { return masterNameWithAddress(address); });
        lines.append(tr("Nothing was erased."));
        mainwindowconnect::askUser(MyUserQuestion::IconCritical, tr("Erase the application"),
                                   lines.join(QLatin1Char('\n')), MyUserQuestion::Ok);
        return;
    }
    // In table order, up to the first command that could not leave.
    for (const MyMasterIdentityCheck::Master& master : masters) {
        MyTreatComPc* taskManager = master.taskManager;
        // Connected before the command is sent, so that the reply finds its slot. UniqueConnection
        // keeps a repeated erase of the same master from connecting twice, which would show the
        // result twice.
        connect(taskManager, &MyTreatComPc::newFrameReceived, this, &MainWindow::cb_eraseApplication,
                Qt::UniqueConnection);
        MyFrameDec sent;
        if (taskManager->SendCmdToMaster(MyFrameDecEnum::COSETDATA, eraseApplicationPayload(master.expected),
                                         mainwindowconnect::waitFor(MyFrameDecEnum::COACKN, 50), sent)
            != MyTreatComPc::ComSuccess) {
            // No reply will come for this command, so its connection is taken back. Masters that
            // were sent the command before it keep theirs and still report in cb_eraseApplication.
            disconnect(taskManager, &MyTreatComPc::newFrameReceived, this, &MainWindow::cb_eraseApplication);
            return;
        }
    }
}

void MainWindow::cb_eraseApplication(MyFrameDec frame)
{
    auto* taskManager = qobject_cast<MyTreatComPc*>(sender());
    if (!taskManager) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowconnect Error sender is not a MyTreatComPc on erase")
            << "Error sender is not a MyTreatComPc";
        return;
    }
    // While connected, this slot sees the session's other frames too; they are passed over and the
    // wait goes on until the acknowledgement.
    if (frame.getCommand() != MyFrameDecEnum::COACKN)
        return;
    // One acknowledgement ends the wait. If the slot stayed connected, the COACKN of some later
    // command would be told as another erase.
    disconnect(taskManager, &MyTreatComPc::newFrameReceived, this, &MainWindow::cb_eraseApplication);
    const quint32 serial = taskManager->getComDevice().getSerial();
    const QBaseModule* module = m_obx->getModuleFromAddress(serial);
    mainwindowconnect::askUser(MyUserQuestion::IconInformation, tr("Erase the application"),
                               tr("Application erased from %1")
                                   .arg(module ? module->getModuleNameWithAdr(false, false)
                                               : QBaseModuleDefs::getRefNameWithAdr(serial, QVersionNumber())),
                               MyUserQuestion::Ok);
}

// ---- Credentials ----

void MainWindow::cb_com_credentialRequired()
{
    auto* taskManager = qobject_cast<MyTreatComPc*>(sender());
    if (!taskManager) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowconnect Error sender is not a MyTreatComPc on credentials")
            << "Error sender is not a MyTreatComPc";
        return;
    }
    MyCredentialPrompt prompt(this);
    prompt.adjustSize();
    if (MyMessageBoxQuestion::current().exec(&prompt) != QDialog::Accepted)
        return;
    // The entered name and password go into a new device made from the current one, and the task
    // manager gets them with the join below. The stored port of the project's module is not
    // touched.
    const MyZvComDevice device = MyCredentialPrompt::withCredentials(
        taskManager->getComDevice(), prompt.getUsername(), prompt.getPassword(), prompt.isRememberChecked());
    // device carries the credentials by now, so the log must go through loggedUrl.
    qInfo().noquote() << "Join" << mainwindowconnect::loggedUrl(device.getUrl(false));
    taskManager->joinUrl(device);
}

// ---- Port search ----

void MainWindow::cb_portSearcher_scannedPorts(QList<MyZvComDevice> ports)
{
    if (!qobject_cast<MyNetworkPortSearcher*>(sender())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowconnect Sender is not a MyNetworkPortSearcher")
            << "Sender is not a MyNetworkPortSearcher pointer";
        return;
    }
    // Kept before the test below, since more than the welcome help uses it: the port editors for
    // adding and replacing a master offer these ports as well.
    m_lastScannedPorts = ports;
    if (m_settings.getDontShow(QIniSettings::DialogWelcome))
        return;
    // Held during the start, it counts the ports of the last search when shown.
    const auto help = [this] {
        // Asked again when the lambda runs: if the help was held back, the user may have turned it
        // off in the meantime.
        if (!m_settings.getDontShow(QIniSettings::DialogWelcome))
            on_actionHow_to_connect_triggered();
    };
    // When holdBox takes the help over it is shown later; only if it does not is the help shown
    // right now.
    if (!holdBox(Held::AfterAbout, QStringLiteral("howToConnect"), help))
        help();
}

namespace mainwindowconnect {

QStringList portTexts(const QList<MyZvComDevice>& ports)
{
    QStringList texts;
    for (const MyZvComDevice& port : ports)
        texts.append(port.getModName() + QLatin1Char(' ') + port.getPortDescription());
    return texts;
}

// The search reports the custom ports among those it found, and the masters
// of the project have ports of their own: a port listed twice counts once.
int distinctPortCount(const QList<MyZvComDevice>& scanned, const QList<MyZvComDevice>& custom,
                      const QList<MyZvComDevice>& masters)
{
    QSet<QString> keys;
    // The ports are gathered by key in one set. With A and B found by the search, A also a custom
    // port, and B and C belonging to masters, the count is 3.
    for (const QList<MyZvComDevice>* ports : {&scanned, &custom, &masters}) {
        for (const MyZvComDevice& port : *ports) {
            // A port without a valid URL or without a host gives nothing to connect to and does
            // not count.
            if (port.getUrl(false).isValid() && !port.getUrl(false).host().isEmpty())
                keys.insert(MyNetworkPortSearcher::portKey(port));
        }
    }
    return keys.size();
}

} // namespace mainwindowconnect

// Like the handlers for new and away ports, this one only writes to the debug log. The ports kept
// for later use come from cb_portSearcher_scannedPorts alone.
void MainWindow::cb_portSearcher_presentPorts(QList<MyZvComDevice> ports)
{
    if (!qobject_cast<MyNetworkPortSearcher*>(sender())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowconnect Sender is not a MyNetworkPortSearcher present")
            << "Sender is not a MyNetworkPortSearcher pointer";
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowconnect present ports")
        << "present:" << mainwindowconnect::portTexts(ports);
}

void MainWindow::cb_portSearcher_newPorts(QList<MyZvComDevice> ports)
{
    if (!qobject_cast<MyNetworkPortSearcher*>(sender())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowconnect Sender is not a MyNetworkPortSearcher new")
            << "Sender is not a MyNetworkPortSearcher pointer";
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowconnect new ports") << "new:" << mainwindowconnect::portTexts(ports);
}

void MainWindow::cb_portSearcher_awayPorts(QList<MyZvComDevice> ports)
{
    if (!qobject_cast<MyNetworkPortSearcher*>(sender())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowconnect Sender is not a MyNetworkPortSearcher away")
            << "Sender is not a MyNetworkPortSearcher pointer";
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindowconnect away ports") << "away:" << mainwindowconnect::portTexts(ports);
}

void MainWindow::on_actionScanWithNetworkSearcher_triggered()
{
    qDebug() << "start searcher";
    if (!m_portSearcher) {
        qWarning() << "Error MyNetworkPortSearcher do not exist";
        return;
    }
    // Searches on Ethernet whether or not the Tools menu setting is ticked; that setting concerns
    // the search at start.
    m_portSearcher->startSearch(MyZvFtdi::SearchEthernet);
}

void MainWindow::on_actionSearch_for_Ethernet_modules_toggled(bool checked)
{
    // Only the Ethernet bit is set or cleared and the other search flags keep their value. If that
    // bit were 1, unticking would turn 5 into 4, and ticking would bring back 5.
    int flags = m_settings.getComSearchPortType();
    if (checked)
        flags |= MyZvFtdi::SearchEthernet;
    else
        flags &= ~int(MyZvFtdi::SearchEthernet);
    m_settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(flags)));
}

void MainWindow::on_actionHow_to_connect_triggered()
{
    const QString green = QStringLiteral("<span style=\"background-color:'Green Yellow';\">");
    const QString close = QStringLiteral("</span>");
    const QString greenStyle = QStringLiteral("background: 'Green Yellow';");
    QList<MyZvComDevice> masters;
    for (const MyTreatComPc* taskManager : qAsConst(m_taskManagers))
        masters.append(taskManager->getComDevice());
    const int count =
        mainwindowconnect::distinctPortCount(m_lastScannedPorts, m_settings.getCustomComPortList(), masters);

    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconInformation;
    question.title = tr("Help");
    question.richText = true;
    question.buttons = MyUserQuestion::Ok;
    // The box is modal: the toolbar may be rebuilt while it is shown.
    QPointer<QWidget> highlighted;
    if (count == 0) {
        // The search runs at start only, as the Tools menu's setting says now.
        const QString search = ui->actionSearch_for_Ethernet_modules->text();
        const QString when = (m_settings.getComSearchPortType() & MyZvFtdi::SearchEthernet)
            ? tr("Ambervault searches for them each time it starts (\"%1\" is ticked in the Tools menu).")
                  .arg(search)
            : tr("Tick \"%1\" in the Tools menu so that Ambervault searches for them when it starts.").arg(search);
        question.text = tr("No port has been found. Be sure that this computer is connected to the same network "
                           "(LAN) as the Master (XJERV02, XJERV04, ...). %1")
                            .arg(when);
    } else {
        const QString ports =
            count == 1 ? tr("1 port is available.") : tr("%1 ports are available.").arg(count);
        // May be null when there is no such button. The text then leaves out the highlighted
        // button, and the style changes below are skipped.
        highlighted = connectButtonWidget();
        question.text = highlighted
            ? tr("%1 Select the Master you want to connect to in the list of Masters and then click on the connect "
                 "button (currently highlighted in %2green%3).")
                  .arg(ports, green, close)
            : tr("%1 Select the Master you want to connect to in the list of Masters and then connect to it.")
                  .arg(ports);
    }
    const QString style = highlighted ? highlighted->styleSheet() : QString();
    if (highlighted)
        highlighted->setStyleSheet(greenStyle);
    // Goes in with the stored choice and comes back with the user's, as askDontShowAgain takes it
    // by reference; the result is stored right after.
    bool dontShow = m_settings.getDontShow(QIniSettings::DialogWelcome);
    MyMessageBoxQuestion::current().askDontShowAgain(question, dontShow);
    m_settings.setDontShow(QIniSettings::DialogWelcome, dontShow);
    // The pointer is tested again, as the button may have gone while the box was open. A saved
    // style that is already the green one comes from a highlight still in place, so the button
    // gets no style rather than staying green.
    if (highlighted)
        highlighted->setStyleSheet(style == greenStyle ? QString() : style);
}

// ---- Multi-master ----

void MainWindow::on_actionMulti_Master_triggered()
{
    // Needs the action as sender(), so it has to be started by the action's signal; a call from
    // elsewhere ends here without effect.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    MyParamGlobal& global = m_obx->getParamGlobal();
    if (action->isChecked()) {
        // A single maintain link blocks the mode. The user is shown these links in the search
        // widget, and the switch goes back.
        if (!m_obx->searchAllLinksWithAction(QBaseLinkDefs::CMDMAINT).isEmpty()) {
            mainwindowconnect::askUser(
                MyUserQuestion::IconWarning, tr("Multi-Master not available"),
                tr("The application contains at least one maintain link. The maintain action is not "
                   "compatible with multi-Master mode. Please remove all maintain links to enable it !"),
                MyUserQuestion::Ok);
            showSearchWidgetForCommand(QBaseLinkDefs::CMDMAINT);
            action->setChecked(false);
            // setChecked does not emit triggered, so the slot is called by hand to go through the
            // unchecked path. sender() is still the action inside this direct call.
            on_actionMulti_Master_triggered();
            return;
        }
        for (MyBaseJervNgModule* master : m_obx->getMasterModuleList()) {
            // A master without this option is passed over, so the project is marked modified only
            // when an option is really taken away.
            if (!master || !master->getXupokParam().getServiceOptions().testFlag(MyParamXupok::ServicePlainWireWss))
                continue;
            // The parameters are edited as a copy and take effect only through setXupokParam. The
            // mask clears the one option and keeps the others.
            MyParamXupok param = master->getXupokParam();
            param.setServiceOptions(param.getServiceOptions() & ~MyParamXupok::ServiceOptions(
                                                                     MyParamXupok::ServicePlainWireWss));
            master->setXupokParam(param);
            m_obx->setModified(true);
        }
    }
    // Compared first, so that triggering the action without a change of mode does not mark the
    // project modified.
    if (global.getMultiMaster() != action->isChecked()) {
        global.setMultiMaster(action->isChecked());
        m_obx->setModified(true);
    }
    showMultiMasterWidgets(action->isChecked());
    // In multi-master mode the cloud setting is reset to 0 unless the project contains an XUPOK02
    // module.
    if (global.getMultiMaster() && m_obx->getModuleListByModType(QBaseModuleDefs::XUPOK02).isEmpty())
        global.setCloudAllowed(0);
}

void MainWindow::cb_multiMaster_requestConnectMode(MyZvComDevice::TargetUrl target)
{
    if (sender() != ui->multimasterWidget)
        return;
    for (auto it = m_taskManagers.cbegin(); it != m_taskManagers.cend(); ++it) {
        MyZvComDevice device = it.value()->getComDevice();
        device.setCurrentTargetUrl(target);
        it.value()->setComDevice(device);
        // Read back from the task manager and not from device: setComDevice can fail, and the row
        // should show the host that is really held. An empty host gives "No remote IP!" or "No
        // local IP!".
        const QString host = it.value()->getUrl(false).host();
        if (!host.isEmpty())
            ui->multimasterWidget->updateHostname(it.key(), host);
        else
            ui->multimasterWidget->updateHostname(
                it.key(), tr("No %1 IP!").arg(target == MyZvComDevice::TargetWan ? tr("remote") : tr("local")));
    }
}

void MainWindow::cb_multiMaster_requestConnect(unsigned int serial, bool connect)
{
    quint32 key = serial;
    MyTreatComPc* taskManager = getTaskManager(key);
    if (!taskManager)
        return;
    // There is nothing to change, but the row is given the real state again, so that it does not
    // keep showing the one that was asked for.
    if (taskManager->isConnected() == connect) {
        ui->multimasterWidget->updateState(key, taskManager->getSessionState(), taskManager->getSessionLastError(),
                                           taskManager->getSessionLastMessage());
        return;
    }
    if (!connect) {
        taskManager->disconnectPort(QString());
        return;
    }
    qInfo().noquote() << "Connect" << mainwindowconnect::loggedUrl(taskManager->getUrl(false));
    // Without a valid URL the user is asked for one first. performXjervReplacement may change key
    // along with the address, so the task manager is looked up again under the key it returns.
    if (!taskManager->getUrl(false).isValid()) {
        auto* list = qobject_cast<MyMultiMasterWidget*>(sender());
        if (!list)
            return;
        performXjervReplacement(key, list);
        taskManager = getTaskManager(key);
        if (!taskManager)
            return;
    }
    qInfo().noquote() << "Join" << mainwindowconnect::loggedUrl(taskManager->getUrl(false));
    taskManager->joinUrl();
}

void MainWindow::cb_multiMaster_requestAddXjerv()
{
    // Outside multi-master mode the project takes one master only: an empty table allows the
    // addition, and one entry already ends it here.
    if (!m_obx->getParamGlobalConst().getMultiMaster() && !m_taskManagers.isEmpty())
        return;
    MyCustomPortEditor editor(this, QList<MyZvComDevice>(), m_lastScannedPorts, MyZvComDevice(), &m_settings);
    if (MyMessageBoxQuestion::current().exec(&editor) != QDialog::Accepted)
        return;
    const MyZvComDevice device = editor.getZvComDevice();
    const quint32 address = device.getSerial();
    if (!mainwindowconnect::hasSerial(address))
        return;
    // A serial that the project already has adds no second master. If it belongs to a master with
    // a task manager and the port differs, only the port and the row are updated.
    if (QBaseModule* existing = m_obx->getModuleFromAddress(address)) {
        MyTreatComPc* taskManager = getTaskManager(address);
        auto* master = dynamic_cast<MyBaseJervNgModule*>(existing);
        if (!taskManager || !master || device == taskManager->getComDevice())
            return;
        // The task manager gets the device as entered, credentials included, while the module gets
        // it without them.
        taskManager->setComDevice(device);
        master->setAssociatedPort(mainwindowconnect::portWithoutCredentials(device));
        ui->multimasterWidget->updateData(Utils::multiMasterDataFromModule(*taskManager, *master));
        return;
    }
    // The module type is the top byte of the address: 0x05000010 asks for a module of type 5, and
    // the whole value becomes the module's address.
    QBaseModule* module =
        m_obx->CreateModuleItem(static_cast<QBaseModuleDefs::ModuleType>(address >> 24), address, QVersionNumber());
    if (!module)
        return;
    drawTrees(0, 0);
    auto* master = dynamic_cast<MyBaseJervNgModule*>(module);
    // The address belongs to a module that is not a master: it is taken out of the project again
    // and deleted, as it can have no session of its own.
    if (!master) {
        delete m_obx->takeModule(module);
        return;
    }
    // Has to be set before addComPorts runs, because that function gives the new task manager the
    // master's associated port.
    master->setAssociatedPort(mainwindowconnect::portWithoutCredentials(device));
    myDbUtils::Objects made;
    made.modules.append(master);
    indexNewImages(made);
    addComPorts(*master);
    refreshPcActiveIcon();
}

void MainWindow::cb_multiMaster_requestDelXjerv(unsigned int serial)
{
    const quint32 key = serial;
    if (!getTaskManager(key))
        return;
    // Tested before the question, so the user is not asked to confirm a removal that cannot be
    // done.
    if (m_obx->isModuleUsed(key)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowconnect Can not remove in use").noquote()
            << "Can not remove in-use module:" << QString::number(key, 16);
        mainwindowconnect::askUser(MyUserQuestion::IconCritical, tr("Error"),
                                   tr("This module can not be removed as it is still used in application"),
                                   MyUserQuestion::Ok);
        return;
    }
    if (mainwindowconnect::askUser(MyUserQuestion::IconQuestion, tr("Confirmation"),
                                   tr("Do you really want to remove this module ?"),
                                   MyUserQuestion::Yes | MyUserQuestion::No)
        != MyUserQuestion::Yes)
        return;
    if (QBaseModule* master = m_obx->getModuleFromAddress(key)) {
        // All child modules, at any depth, are collected before the first one is taken out, so the
        // walk does not run over a tree that is being changed. takeModule hands each one over,
        // hence the delete.
        const QHash<quint32, QBaseModule*> children = Utils::getChildModulesRecursive(*master);
        for (QBaseModule* child : children)
            delete m_obx->takeModule(child);
    }
    // The row and the task manager's entry go before the master itself, so neither is left naming
    // a module that has been deleted.
    delComPortsFromSerial(key);
    delete m_obx->takeModule(key);
    m_obx->setModified(true);
    drawTrees(0, 0);
    refreshPcActiveIcon();
}

void MainWindow::cb_multiMaster_requestReplaceXjerv(unsigned int serial)
{
    quint32 key = serial;
    if (auto* list = qobject_cast<MyMultiMasterWidget*>(sender()))
        performXjervReplacement(key, list);
}

// Lets the user edit a master's port and, when the serial changes, moves the master to its new
// address. key is input and output: it is overwritten only on success and keeps its value on every
// early return. It must be the caller's own variable, not a reference to a key inside the table.
void MainWindow::performXjervReplacement(quint32& key, MyMultiMasterWidget* list)
{
    MyTreatComPc* taskManager = getTaskManager(key);
    MyBaseJervNgModule* master = m_obx->getMasterModuleList().value(key, nullptr);
    if (!list || !taskManager || !master)
        return;
    const MyZvComDevice& held = taskManager->getComDevice();
    // A device that lacks a serial or a type is completed from key before the editor opens:
    // 0x05000010 gives the whole value as serial, and its top byte 5 selects the type.
    if (!mainwindowconnect::hasSerial(held.getSerial()) || held.getModType() == MyZvComDevice::MODUNKNOWN) {
        MyZvComDevice identified(held);
        identified.setSerial(key);
        identified.setModType(
            MyCustomPortEditor::convertModTypeToFtModType(static_cast<QBaseModuleDefs::ModuleType>(key >> 24)));
        taskManager->setComDevice(identified);
    }
    MyCustomPortEditor editor(this, QList<MyZvComDevice>(), m_lastScannedPorts, taskManager->getComDevice(),
                              &m_settings);
    if (MyMessageBoxQuestion::current().exec(&editor) != QDialog::Accepted)
        return;
    const MyZvComDevice device = editor.getZvComDevice();
    const quint32 newKey = device.getSerial();
    // No usable serial or an unchanged device ends the edit before the session is touched.
    if (!mainwindowconnect::hasSerial(newKey) || device == taskManager->getComDevice())
        return;
    // The new address must be free: a master cannot move to one that some module of the project
    // already has.
    if (newKey != key && m_obx->getModuleFromAddress(newKey))
        return;
    // An open session keeps its address: it is closed, takes the new one and
    // opens again, to be asked who it is. Not while a transfer runs on it.
    if (taskManager->getCurrentSubTask() != MyTreatComPc::SubTaskNone) {
        mainwindowconnect::askUser(
            MyUserQuestion::IconWarning, tr("Connection"),
            tr("The port of %1 was not changed: a transfer is running on its connection.").arg(masterNameWithAddress(key)),
            MyUserQuestion::Ok);
        return;
    }
    // Read before the disconnect, after which it could no longer be told whether the session was
    // open or on its way.
    const MyZvFtdi::SessionState state = taskManager->getSessionState();
    const bool reopen = taskManager->isConnected() || state == MyZvFtdi::SessionResolving
        || state == MyZvFtdi::SessionConnecting || state == MyZvFtdi::SessionOpening;
    if (reopen) {
        // Set before the disconnect, since cb_connectStatusChanged reads it on the close that
        // follows; without it this close would end live status.
        taskManager->setProperty(mainwindowconnect::reopeningProperty, mainwindowconnect::ReopenClosing);
        taskManager->disconnectPort(QString());
    }
    // On failure nothing has been moved yet: table, module and row still have the old address, and
    // a session that was closed for the edit is opened again on the old port.
    if (!taskManager->setComDevice(device)) {
        mainwindowconnect::askUser(
            MyUserQuestion::IconWarning, tr("Connection"),
            tr("The port of %1 was not changed: its connection could not be closed.").arg(masterNameWithAddress(key)),
            MyUserQuestion::Ok);
        if (reopen)
            connectToPort(taskManager);
        return;
    }
    if (newKey != key) {
        // key keeps the old address through all these steps, since the index and the row are
        // looked up by it. Table, module, row and property must end on the same new address, or
        // keyOfTaskManager and the lookups by address no longer agree.
        m_taskManagers.remove(key);
        master->setModuleAdress(newKey);
        m_obx->updateModuleAddress(key, 0);
        list->updateSerial(key, newKey);
        m_taskManagers.insert(newKey, taskManager);
        taskManager->setProperty(mainwindowconnect::keyProperty, newKey);
        m_obx->setModified(true);
    }
    master->setAssociatedPort(mainwindowconnect::portWithoutCredentials(device));
    m_obx->setModified(true);
    MyMultiMasterData row = Utils::multiMasterDataFromModule(*taskManager, *master);
    // Shows the host the user has just entered, taken from the edited device.
    row.setHostname(device.getUrl(false).host());
    list->updateData(row);
    drawTrees(0, 0);
    key = newKey;
    // Done last: the identification compares the master's answer with the key in the table, so the
    // new address has to be in place before the session opens.
    if (reopen)
        connectToPort(taskManager);
}

void MainWindow::cb_multiMaster_requestErase(unsigned int serial)
{
    // A serial without a task manager is passed on as well; performEraseApplication then asks
    // about all masters instead of one.
    performEraseApplication(serial);
}

void MainWindow::cb_multiMaster_requestHouseLayoutRedraw()
{
    drawTrees(0, 0);
}

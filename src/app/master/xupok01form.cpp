/*
 * Sets up the dialog around a working copy of the module's settings and turns user actions into
 * queued sequences. The constructor places the status panels, checks its arguments, fills the
 * fields from the module and starts the refresh timer, in an order that later calls rely on. The
 * account and apply buttons send nothing themselves: they add the first step of a sequence to the
 * pending list and queue a look at that list. Accept and reject pass the decision on to the
 * embedded door station and Modbus panels before the dialog closes.
 */
#include "app/master/xupok01form.h"

#include "ui_xupok01form.h"

#include "app/doorstation/mydoorstationscanform.h"
#include "app/master/mymasteraccounts.h"
#include "app/modbus/mymodbusmodulelistwidget.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/myzvenum.h"
#include "core/foundation/utils.h"
#include "core/master/mymasterethplan.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modbus/mymodbusslavetcpconfigitem.h"
#include "core/modules/ip/myupok02module.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mycloudstatuswidget2.h"
#include "gui/status/myipstatuswidget.h"
#include "gui/widgets/mycheckboxdelegate.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QRegExpValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtDebug>

// The cast leaves m_module null for a module of another type, which a check below turns into a
// refused opening. The module, the communication object and the project manager are borrowed: the
// destructor deletes none of them.
xupok01form::xupok01form(QWidget* parent, QBaseModule* module, MyTreatComPc* treatComPc, MyObxManager* obx,
                         QBaseIo* io)
    : MyMasterIpDialog(parent)
    , ui(new Ui::xupok01form)
    , m_module(dynamic_cast<MyUpok02Module*>(module))
    , m_treatComPc(treatComPc)
    , m_obx(obx)
{
    Q_UNUSED(io)
    const int widthBeforeForm = width();
    // setupUi can resize the dialog, so the width is taken before it and later serves as a lower
    // bound for the minimum width.
    ui->setupUi(this);
    // The field group gets the addresses of m_xupokParam and m_ipStatus, not their values: both
    // are filled further down, the panel at once and the record when the module is known to exist.
    m_ipFields = {ui->lineEditIP,    ui->lineEditNetmask, ui->lineEditGateway, ui->lineEditDns, ui->cbUseDHCP,
                  ui->cbManualGw,    ui->cbManualDns,     ui->pbApplyIp,       &m_xupokParam,   &m_ipStatus};
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->lbConnectError->hide();
    ui->lbStatus->hide();

    m_ipStatus = new MyIpStatusWidget(this);
    m_ipStatus->setObjectName(QStringLiteral("ipStatusWidget"));
    ui->verticalLayout->insertWidget(2, m_ipStatus);
    connect(m_ipStatus, &MyIpStatusWidget::setAsConfigButton_clicked, this, &xupok01form::cb_pbSetAsConfig_clicked);
    m_cloudStatus = new MyCloudStatusWidget2(this);
    m_cloudStatus->setObjectName(QStringLiteral("cloudStatusWidget"));
    ui->verticalLayout->insertWidget(3, m_cloudStatus);

    const QList<QPair<QCheckBox*, QCheckBox*>> services{{ui->cbAku02Wss, ui->cbAku02WssUpnp},
                                                        {ui->cbAku02Udp, ui->cbAku02UdpUpnp},
                                                        {ui->cbAku03Wss, ui->cbAku03WssUpnp}};
    // A UPnP box is tied to its service box. The connection follows later changes, and the direct
    // setEnabled covers the starting state, for which no toggled signal comes.
    for (const auto& service : services) {
        for (QCheckBox* box : {service.first, service.second}) {
            const int index = ui->gridServices->indexOf(box);
            // indexOf gives -1 for a box that is not in this grid, and itemAt would then return
            // null.
            if (index >= 0)
                ui->gridServices->itemAt(index)->setAlignment(Qt::AlignCenter);
        }
        connect(service.first, &QCheckBox::toggled, service.second, &QWidget::setEnabled);
        service.second->setEnabled(service.first->isChecked());
        service.second->setToolTip(ui->lbUpnp->toolTip());
        service.first->setToolTip(ui->lbEnable->toolTip());
    }

    // The three checks leave the constructor early, so a refused dialog has neither door station
    // nor Modbus panel. Accept and reject test those pointers for that reason.
    if (!m_module) {
        refuseOpening(QStringLiteral("No module provided, abort opening"));
        return;
    }
    if (!m_treatComPc) {
        refuseOpening(QStringLiteral("No MyTreatComPc provided, abort opening"));
        return;
    }
    if (!m_obx) {
        refuseOpening(QStringLiteral("No MyObxManager provided, abort opening"));
        return;
    }

    // Shown once by hand, since the signal connected next tells only of later changes.
    cb_module_newUpdateStatus(MyMasterIpFields::textUpToZero(m_module->getUpdateStatus()));
    connect(m_module, &MyBaseIpModule::newUpdateStatus, this, &xupok01form::cb_module_newUpdateStatus);

    for (QLineEdit* edit : {ui->lineEditIP, ui->lineEditNetmask, ui->lineEditGateway, ui->lineEditDns})
        edit->setValidator(new QRegExpValidator(QRegExp(MyMasterIpFields::addressPattern()), edit));

    setWindowTitle(m_module->getModuleName());
    ui->gbModuleInfo->setName(m_module->getModuleName());
    ui->gbModuleInfo->setVersion(m_module->getVersion());
    ui->gbModuleInfo->setAddress(m_module->getAbsoluteAdr());
    ui->gbModuleInfo->setParent(m_module->getParentModule().first);

    // From here on the dialog edits this copy. It has to be taken before the two fill calls, which
    // show its content, and the module gets it back only in writeAccepted.
    m_xupokParam = m_module->getXupokParam();
    fillNetworkFields();
    fillServices();

    connect(ui->buttonBoxOkCancel, &QDialogButtonBox::rejected, this, &xupok01form::reject);
    // OK must not close the dialog through the accepted signal: the click handler first checks the
    // fields and may have to wait for the device's answer before closing.
    disconnect(ui->buttonBoxOkCancel, &QDialogButtonBox::accepted, this, nullptr);
    if (QPushButton* ok = ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok))
        connect(ok, &QPushButton::clicked, this, &xupok01form::cb_buttonBoxOkCancel_ok_clicked);

    m_passwordsModel = new QStandardItemModel(this);
    m_passwordsModel->setHorizontalHeaderLabels({tr("Username"), QStringLiteral("PlainWire"), tr("Permissions")});
    ui->tvPasswords->setModel(m_passwordsModel);
    ui->tvPasswords->setItemDelegateForColumn(1, new MyCheckBoxDelegate(ui->tvPasswords, false));
    ui->tvPasswords->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // With a session the first reading is queued now rather than after one interval. Without one,
    // the MAC is built from the module type and the low 16 bits of the address (0x00123456
    // contributes 0x3456), and the link-local address is built from that MAC.
    if (isConnected()) {
        cb_refreshStatusTimer_timeout();
    } else {
        const QByteArray mac = MyZvEnum::buildMacAddress(
            MyBaseIpModule::getMacTypeFromModType(m_module->getModuleType()),
            quint16(m_module->getAbsoluteAdr() & 0xFFFF));
        m_ipStatus->setMacAddress(mac);
        m_ipStatus->setIpv6llAddress(QHostAddress(MyZvEnum::buildIPv6llFromMacAddress(mac)));
    }

    m_refreshTimer.setObjectName(QStringLiteral("refreshStatusTimer"));
    m_refreshTimer.setInterval(RefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &xupok01form::cb_refreshStatusTimer_timeout);
    connect(&m_stepWatch, &MyMasterStepWatch::expired, this, &xupok01form::cb_stepWatch_expired);
    // A sequence in flight ends at once on a lost session: its retries would only tell it later.
    if (m_treatComPc)
        connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
            // Steps 21 to 27 are not cut here: while settings are being applied, a lost session is
            // left to the send error report, the step watch or the next run of the task manager.
            const bool applying = m_currentStep >= SubTaskApplyIp && m_currentStep <= SubTaskEndApplyIp;
            if (connected || m_currentStep == SubTaskIdle || m_endQueued || applying)
                return;
            // The watch is stopped first, so that it cannot report the same step a second time,
            // and the reason is noted before the end is queued, because the end is what tells it.
            m_stepWatch.disarm();
            // Told by this window: the main window does not tell it again.
            m_treatComPc->noteSessionFailureTold();
            noteFailure(tr("the connection to the master was lost"));
            queueEndOfTask(MyTreatComPc::TaskAborted);
        });
    m_refreshTimer.start();

    ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabSonos));
    // buildPanels dereferences the module and the communication object, so it may run only after
    // the checks above. It also creates the door station form whose size is used below.
    buildPanels();
    syncUiWithOsVersion();
    // With the cloud allowed and a fixed address, gateway and DNS have to be manual. The OK
    // handler applies the same rule again, as the boxes can change in between.
    if (m_obx->getParamGlobalConst().getCloudAllowed() == 1 && !ui->cbUseDHCP->isChecked()) {
        ui->cbManualGw->setChecked(true);
        ui->cbManualDns->setChecked(true);
    }
    // removeTab takes the page out of view without deleting it, so m_modbusList stays valid for
    // accept and reject.
    ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabModbus));
    setMinimumWidth(qMax(m_doorStations->sizeHint().width(), widthBeforeForm));
}

xupok01form::~xupok01form()
{
    // The dialog can close before a typed account was sent, so the record is wiped here too.
    MyMasterAccounts::wipe(m_account);
    if (m_ipStatus)
        m_ipStatus->deleteLater();
    if (m_cloudStatus)
        m_cloudStatus->deleteLater();
    delete m_messageBox;
    delete ui;
}

// The reject is queued because this is called from the constructor: it takes effect once control
// is back in an event loop, when the caller can have started the dialog.
void xupok01form::refuseOpening(const QString& warning)
{
    qWarning().noquote() << warning;
    QMetaObject::invokeMethod(this, &xupok01form::reject, Qt::QueuedConnection);
}

bool xupok01form::isConnected() const
{
    return m_treatComPc && m_treatComPc->isConnected();
}

void xupok01form::fillNetworkFields()
{
    m_ipFields.fill();
}

// Setting a service box also fires the toggled connection made in the constructor, which switches
// the matching UPnP box on or off.
void xupok01form::fillServices()
{
    const MyParamXupok::ServiceOptions options = m_xupokParam.getServiceOptions();
    ui->cbAku02Udp->setChecked(options.testFlag(MyParamXupok::ServicePlainWireUdp));
    ui->cbAku02UdpUpnp->setChecked(options.testFlag(MyParamXupok::ServicePlainWireUdpUpnp));
    ui->cbAku02Wss->setChecked(options.testFlag(MyParamXupok::ServicePlainWireWss));
    ui->cbAku02WssUpnp->setChecked(options.testFlag(MyParamXupok::ServicePlainWireWssUpnp));
    // Neither the Ambervault connection nor UPnP is offered on this module.
    ui->cbAku03Wss->setEnabled(false);
    ui->cbAku03Wss->setChecked(false);
    ui->cbAku03WssUpnp->setChecked(false);
    // The two PlainWire UPnP boxes are hidden but keep their ticks, and the OK handler still reads
    // them when their service changes.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui->cbAku03Wss, ui->cbAku03WssUpnp, ui->lbCfgAmbervault, ui->cbAku02UdpUpnp, ui->cbAku02WssUpnp,
             ui->lbUpnp, ui->labelXaku03Cfg, ui->lbStatCfgAku3Wss_State, ui->lbStatCfgAku3Wss,
             ui->lbStatCfgAku3WssUpnp_State, ui->lbStatCfgAku3WssUpnp, ui->lbStatCfgAku3WssPort_State,
             ui->lbStatCfgAku2WssUpnp_State, ui->lbStatCfgAku2WssUpnp, ui->lbStatCfgAku2UdpUpnp_State,
             ui->lbStatCfgAku2UdpUpnp, ui->groupBox_3})
        hidden->hide();
}

void xupok01form::buildPanels()
{
    // A widget takes a single layout, so one is created only when the form has not set it already.
    if (!ui->tabModbus->layout())
        new QHBoxLayout(ui->tabModbus);
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setPort(502);
    MyModbusComConfigItem link;
    link.setComConfig(tcp);
    QList<QBaseModule*> children;
    for (QBaseModule* child : m_module->getChildModules())
        children.append(child);
    m_modbusList = new MyModbusModuleListWidget(ui->tabModbus, m_module, link, children, *m_treatComPc);
    m_modbusList->setObjectName(QStringLiteral("modbusModuleList"));
    ui->tabModbus->layout()->addWidget(m_modbusList);
    checkForDynamicsIo();

    auto* doorLayout = new QVBoxLayout(ui->tabDoorstation);
    m_doorStations = new MyDoorStationScanForm(ui->tabDoorstation, *m_obx, *m_treatComPc, *m_module, Qt::Widget);
    m_doorStations->setObjectName(QStringLiteral("doorStationScanForm"));
    m_doorStations->setWindowFlags(Qt::Widget);
    doorLayout->addWidget(m_doorStations);
    // Changing window flags can hide a widget, hence the explicit show after setWindowFlags.
    m_doorStations->show();
}

void xupok01form::checkForDynamicsIo()
{
}

// Runs at opening and again when the module has answered with its version, so the limits are
// worked out anew from the module each time. UPnP needs 4.3.0, the cloud panel 15.1 and the
// account buttons 17.8: at 17.7 the buttons are off with a hint, at 17.8 they are on and the hint
// is cleared.
void xupok01form::syncUiWithOsVersion()
{
    if (!m_module)
        return;
    const QVersionNumber version = m_module->getVersion();
    ui->gbModuleInfo->setVersion(version);
    if (!(MyMasterEthPlan::above(version, QVersionNumber(5, 0, 0)) && isConnected())) {
        ui->scrollAreaPasswords->setEnabled(false);
        ui->tabPasswords->setToolTip(tr("Not connected"));
    }
    const bool noUpnp = MyMasterEthPlan::below(version, QVersionNumber(4, 3, 0));
    for (QCheckBox* box : {ui->cbAku02UdpUpnp, ui->cbAku02WssUpnp, ui->cbAku03WssUpnp}) {
        if (noUpnp)
            box->setChecked(false);
        box->setEnabled(!noUpnp);
        box->setToolTip(noUpnp ? tr("Not currently available !") : QString());
    }
    m_cloudStatus->setVisible(!MyMasterEthPlan::below(version, QVersionNumber(15, 1)));
    const bool oldAccounts = MyMasterEthPlan::below(version, QVersionNumber(17, 8));
    for (QPushButton* button : {ui->pbAddAccount, ui->pbEditAccount}) {
        button->setEnabled(!oldAccounts);
        button->setToolTip(
            oldAccounts ? tr("Please update this module to the last version to add or modify an account") : QString());
    }
}

void xupok01form::cb_pbSetAsConfig_clicked()
{
    m_ipFields.setAsConfig();
}

// The live reading runs only while the status page is current. Coming back restarts the full
// interval, so the next reading is due ten seconds later.
void xupok01form::on_tabWidget_currentChanged(int index)
{
    if (index == ui->tabWidget->indexOf(ui->tab))
        m_refreshTimer.start(RefreshIntervalMs);
    else
        m_refreshTimer.stop();
}

// The embedded panels get the decision before the dialog closes. They are null when the opening
// was refused.
void xupok01form::accept()
{
    if (m_doorStations)
        m_doorStations->accept();
    if (m_modbusList)
        m_modbusList->accept();
    QDialog::accept();
}

void xupok01form::reject()
{
    if (m_doorStations)
        m_doorStations->reject();
    if (m_modbusList)
        m_modbusList->reject();
    QDialog::reject();
}

// Besides the status text this refreshes the connection warning, so the periodic call from the
// timer keeps both current. An empty status hides its label.
void xupok01form::cb_module_newUpdateStatus(const QString& status)
{
    if (isConnected()) {
        ui->lbConnectError->hide();
    } else {
        ui->lbConnectError->setText(QStringLiteral("<font color=red>")
                                    + tr("Ambervault is not connected to your installation.")
                                    + QStringLiteral("</font>"));
        ui->lbConnectError->show();
    }
    if (status.isEmpty()) {
        ui->lbStatus->hide();
        return;
    }
    qint64 seconds = 0;
    // The time is held at zero or more, as a status time ahead of the local clock would give a
    // negative age.
    if (m_module)
        seconds = qMax<qint64>(0, m_module->getUpdateStatusTime().msecsTo(MyDateTime::currentDateTime()) / 1000);
    // The seconds are padded to two digits: 125 seconds give 2:05.
    const QString age = QStringLiteral("%1:%2").arg((seconds / 60) % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // Both values go in with one arg call, so a percent sign inside the status text is not taken
    // for a place marker.
    ui->lbStatus->setText(QStringLiteral("<font color=blue>") + tr("%1 (%2 ago)").arg(status, age)
                          + QStringLiteral("</font>"));
    ui->lbStatus->adjustSize();
    ui->lbStatus->show();
}

// ---- IP page

void xupok01form::on_pbApplyIp_clicked()
{
    // The address fields are not copied here: each step reads them from the form at the moment it
    // is sent.
    addTaskToPerform(SubTaskStartApplyIp);
    queueCheckPending();
}

void xupok01form::fillPasswordsTable()
{
    MyMasterAccounts(false).fillTable(ui->tvPasswords, m_passwordsModel, m_accountsRead);
}

// An accepted entry has to end up in m_account, because that is the record the SetAccount step
// sends, while the callers wipe their own password string.
bool xupok01form::editCredentialsDialog(QString& userName, QString& password, QFlags<ServiceType>& services,
                                        MyAceItem::Permission& permission)
{
    return MyMasterAccounts(false).editCredentials(this, userName, password, services, permission, false, m_account);
}

void xupok01form::on_pbAddAccount_clicked()
{
    QString userName;
    QString password;
    ServiceTypes services(ServicePlainWire);
    MyAceItem::Permission permission = MyAceItem::Permission(-1);
    const bool accepted = editCredentialsDialog(userName, password, services, permission);
    // Wiped before the answer is tested, so a cancelled entry leaves no password behind either.
    MyMasterAccounts::wipe(password);
    if (!accepted)
        return;
    addTaskToPerform(SubTaskStartSetAccount);
    queueCheckPending();
}

void xupok01form::on_pbEditAccount_clicked()
{
    const QModelIndex current = ui->tvPasswords->currentIndex();
    MyMasterAccounts::Credentials row;
    // Without a current row, or with a row that cannot be read, nothing is queued.
    if (!current.isValid() || !MyMasterAccounts(false).readRow(m_passwordsModel, current.row(), row))
        return;
    QString password;
    ServiceTypes services(row.services);
    const bool accepted = editCredentialsDialog(row.userName, password, services, row.permission);
    MyMasterAccounts::wipe(password);
    if (!accepted)
        return;
    addTaskToPerform(SubTaskStartSetAccount);
    queueCheckPending();
}

void xupok01form::on_pbRemoveAccount_clicked()
{
    const QModelIndex current = ui->tvPasswords->currentIndex();
    const QStandardItem* nameItem = current.isValid() ? m_passwordsModel->item(current.row(), 0) : nullptr;
    if (!nameItem || !MyMasterAccounts::confirmRemoval(nameItem->text()))
        return;
    // The removal step sends m_account as well, so the name goes in before the sequence is added.
    MyMasterAccounts::nameForRemoval(m_account, nameItem->text());
    addTaskToPerform(SubTaskStartRemoveAccount);
    queueCheckPending();
}

// Table, current list and reference go together. The emptied m_accountsRead is also what lets the
// next reading ask for the accounts again.
void xupok01form::clearAccounts()
{
    m_accountsRead.clear();
    m_accountsReference.clear();
    m_passwordsModel->removeRows(0, m_passwordsModel->rowCount());
}

void xupok01form::showIpPage(QLineEdit* field)
{
    // The page comes to the front first, so that the field receiving the focus is visible.
    ui->tabWidget->setCurrentWidget(ui->tabIpCfg);
    field->setFocus(Qt::OtherFocusReason);
}

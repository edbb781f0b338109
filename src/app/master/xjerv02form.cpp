#include "app/master/xjerv02form.h"

#include "app/master/mymasteraccounts.h"

#include "ui_xjerv02form.h"

#include "app/master/myperiodicresetwidget.h"
#include "app/modules/myinputiolistwidget.h"
#include "app/modules/mynepoiolistwidget.h"
#include "app/modules/mytoriolistwidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mymasterliveness.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/myzvenum.h"
#include "core/foundation/utils.h"
#include "core/io/myaccessctrlio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qtorio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxfilemigration.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/myipstatuswidget.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mycheckboxdelegate.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtDebug>

namespace Xjerv02FormDetail {

constexpr int XjervTypeJerv05 = 103;
constexpr int XjervTypeNetworkMaster = 93;
const QString XjervRedLabel = QStringLiteral("color: red;");

bool xjervHasIoType(const MyBaseJervNgModule* module, QBaseIoDefs::TypeIo type)
{
    return module->getNumberOfIo(type) > 0;
}

} // namespace Xjerv02FormDetail

using namespace Xjerv02FormDetail;

xjerv02form::xjerv02form(QWidget* parent, MyBaseJervNgModule* module, MyTreatComPc* treatComPc, MyObxManager* obx,
                         QBaseIo* io)
    : MyMasterIpDialog(parent)
    , ui(new Ui::xjerv02form)
    , m_obx(obx)
    , m_module(module)
    , m_treatComPc(treatComPc)
{
    ui->setupUi(this);
    setUpIpFields();
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->lbConnectError->hide();
    ui->lbStatus->hide();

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

    // Memory, storage and CPU status came with 28.6.
    const bool oldStatus = MyMasterEthPlan::below(m_module->getVersion(), QVersionNumber(28, 6, 0));
    QList<MyZvIoObject*> statusIos;
    for (int i = 0; i < m_module->getNumberOfIo(); ++i) {
        QBaseIo* each = m_module->getIo(i);
        if (!each)
            continue;
        const QBaseIoDefs::TypeIo type = each->getQBaseIoType();
        if (oldStatus
            && (type == QBaseIoDefs::TypeVirtualMemoryIo || type == QBaseIoDefs::TypeVirtualStorageIo
                || type == QBaseIoDefs::TypeVirtualCpuIo))
            continue;
        statusIos.append(each);
    }

    m_ipStatus = new MyIpStatusWidget(this);
    m_ipStatus->setObjectName(QStringLiteral("ipStatusWidget"));
    ui->verticalLayout->insertWidget(4, m_ipStatus);
    connect(m_ipStatus, &MyIpStatusWidget::setAsConfigButton_clicked, this, &xjerv02form::cb_pbSetAsConfig_clicked);
    connect(m_ipStatus, &MyIpStatusWidget::dhcpServerButton_clicked, this, &xjerv02form::cb_pbDhcpServer_clicked);
    m_statusList = new MyStatusListWidget(this, statusIos);
    ui->scrollAreaStatus->setWidget(m_statusList);
    enableStatus(MyMasterLiveness::isLive(m_treatComPc));

    configureShutterMode();

    connect(ui->cbAku02Wss, &QCheckBox::toggled, ui->cbAku02WssUpnp, &QWidget::setEnabled);
    connect(ui->cbAku03Wss, &QCheckBox::toggled, ui->cbAku03WssUpnp, &QWidget::setEnabled);

    for (QTableWidget* table : {ui->tableCardLog, ui->tableCardMgmt}) {
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    ui->tableCardLog->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tableCardMgmt->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tableCardMgmt->horizontalHeader()->setStretchLastSection(true);
    m_tokens = m_obx->getCardAccessItems();
    for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it) {
        if (it.value() && !it.key().isEmpty())
            insertCardTokenRow(it.key(), it.value());
    }

    cb_module_newUpdateStatus(MyMasterIpFields::textUpToZero(m_module->getUpdateStatus()));
    connect(m_module, &MyBaseIpModule::newUpdateStatus, this, &xjerv02form::cb_module_newUpdateStatus);
    connect(m_obx, &MyObxManager::moduleStatusChanged, this,
            [this](QSharedPointer<MyStatusData> status, bool) { cb_module_newStatus(status); });
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this,
            &xjerv02form::cb_treatComPc_connectStateChanged);
    MyMasterLiveness::follow(m_treatComPc, this, [this](bool live) {
        enableStatus(live);
        // What a lost master pushed was forgotten: the list shows that at once.
        if (m_statusList)
            m_statusList->refresh();
    });

    for (QLineEdit* edit : {ui->lineEditIP, ui->lineEditNetmask, ui->lineEditGateway, ui->lineEditDns})
        edit->setValidator(new QRegExpValidator(QRegExp(MyMasterIpFields::addressPattern()), edit));

    setWindowTitle(m_module->getModuleName());
    ui->gbModuleInfo->setName(m_module->getModuleName());
    ui->gbModuleInfo->setVersion(m_module->getVersion());
    ui->gbModuleInfo->setAddress(m_module->getAbsoluteAdr());
    const QBaseModule* master = MyObxManager::getParentXjervConst(m_module);
    ui->gbModuleInfo->setParent(master && master != m_module ? master->getAbsoluteAdr() : 0);

    m_xupokParam = m_module->getXupokParam();
    fillNetworkFields();
    fillServices();

    connect(ui->buttonBoxOkCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (QPushButton* ok = ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok)) {
        // The OK flow decides when the dialog closes.
        disconnect(ui->buttonBoxOkCancel, &QDialogButtonBox::accepted, this, nullptr);
        connect(ok, &QPushButton::clicked, this, &xjerv02form::cb_buttonBoxOkCancel_ok_clicked);
    }

    m_passwordsModel = new QStandardItemModel(this);
    m_passwordsModel->setHorizontalHeaderLabels({tr("Username"), QStringLiteral("PlainWire"),
                                                  QStringLiteral("Ambervault"), tr("Permsisions")});
    ui->tvPasswords->setModel(m_passwordsModel);
    ui->tvPasswords->setItemDelegateForColumn(1, new MyCheckBoxDelegate(ui->tvPasswords, false));
    ui->tvPasswords->setItemDelegateForColumn(2, new MyCheckBoxDelegate(ui->tvPasswords, false));
    ui->tvPasswords->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    fillIoPages(io);
    showNetworkIdentity();

    if (m_treatComPc->isConnected())
        cb_refreshStatusTimer_timeout();

    const qint8 cloud = m_obx->getParamGlobalConst().getCloudAllowed();
    ui->cbCloud->setCheckState(cloud == 1 ? Qt::Checked : cloud == 0 ? Qt::Unchecked : Qt::PartiallyChecked);

    syncUiWithOsVersion();

    if (MyObxFileMigration::checkAtLeastOneWebServiceActive(*m_obx) && !ui->cbUseDHCP->isChecked()) {
        ui->cbManualGw->setChecked(true);
        ui->cbManualDns->setChecked(true);
    }

    handleDebugTab();

    m_refreshTimer.setObjectName(QStringLiteral("refreshStatusTimer"));
    m_refreshTimer.setInterval(RefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &xjerv02form::cb_refreshStatusTimer_timeout);
    m_refreshTimer.start();
    connect(&m_stepWatch, &MyMasterStepWatch::expired, this, &xjerv02form::cb_stepWatch_expired);
    adjustSize();
}

xjerv02form::~xjerv02form()
{
    MyMasterAccounts::wipe(m_account);
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    if (m_ipStatus)
        m_ipStatus->deleteLater();
    delete m_messageBox;
    delete ui;
}

void xjerv02form::refuseOpening(const QString& warning)
{
    qWarning().noquote() << warning;
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

bool xjerv02form::isConnected() const
{
    return m_treatComPc && m_treatComPc->isConnected();
}

void xjerv02form::fillNetworkFields()
{
    m_ipFields.fill();
}

void xjerv02form::fillServices()
{
    const MyParamXupok::ServiceOptions options = m_xupokParam.getServiceOptions();
    const QString networkMaster = QBaseModuleDefs::getRefName(QBaseModuleDefs::ModuleType(XjervTypeNetworkMaster),
                                                              QVersionNumber());
    bool hasNetworkMaster = false;
    for (const QBaseModule* each : m_obx->getModuleList()) {
        if (each && each->getModuleType() == XjervTypeNetworkMaster) {
            hasNetworkMaster = true;
            break;
        }
    }
    const auto refuse = [this](const QString& tip) {
        ui->cbAku02Wss->setChecked(false);
        ui->cbAku02Wss->setEnabled(false);
        ui->cbAku02Wss->setToolTip(tip);
        ui->cbAku02WssUpnp->setChecked(false);
        ui->cbAku02WssUpnp->setEnabled(false);
    };
    if (m_obx->isMultiMasterObx()) {
        refuse(tr("The %1 service is not available because the application contains several Masters. A %2 is "
                  "required to use the %1 service.")
                   .arg(QStringLiteral("PlainWire"), networkMaster));
    } else if (hasNetworkMaster) {
        refuse(tr("The %1 service is not available because the application contains a %2")
                   .arg(QStringLiteral("PlainWire"), networkMaster));
    } else {
        ui->cbAku02Wss->setChecked(options.testFlag(MyParamXupok::ServicePlainWireWss));
        ui->cbAku02WssUpnp->setChecked(options.testFlag(MyParamXupok::ServicePlainWireWssUpnp));
    }
    ui->cbAku03Wss->setChecked(true);
    ui->cbAku03Wss->setEnabled(false);
    ui->cbAku03WssUpnp->setChecked(options.testFlag(MyParamXupok::ServiceConfigWssUpnp));
    ui->cbAku02WssUpnp->setEnabled(ui->cbAku02Wss->isChecked());
    ui->cbAku03WssUpnp->setEnabled(ui->cbAku03Wss->isChecked());

    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui->cbAku02WssUpnp, ui->cbAku03WssUpnp, ui->lbUpnp, ui->lbStatCfgAku2WssUpnp_State,
             ui->lbStatCfgAku2WssUpnp, ui->lbStatCfgAku3WssUpnp_State, ui->lbStatCfgAku3WssUpnp, ui->groupBox_3,
             ui->lbStatSessions})
        hidden->hide();
}

void xjerv02form::showNetworkIdentity()
{
    const QByteArray mac = MyZvEnum::buildMacAddress(MyBaseIpModule::getMacTypeFromModType(m_module->getModuleType()),
                                                     quint16(m_module->getAbsoluteAdr() & 0xFFFF));
    QStringList pairs;
    for (const char byte : mac.left(6))
        pairs.append(QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper());
    while (pairs.size() < 6)
        pairs.append(QStringLiteral("00"));
    ui->lbMacValue->setText(QStringLiteral("%1-%2-%3-%4-%5-%6")
                                .arg(pairs.at(0), pairs.at(1), pairs.at(2), pairs.at(3), pairs.at(4), pairs.at(5)));
    const QString ipv6ll = MyZvEnum::buildIPv6llFromMacAddress(mac);
    ui->lbIpv6llValue->setText(QHostAddress(ipv6ll).isNull() ? ipv6ll : QHostAddress(ipv6ll).toString());
    if (!isConnected() && m_ipStatus) {
        m_ipStatus->setMacAddress(mac);
        m_ipStatus->setIpv6llAddress(QHostAddress(ipv6ll));
    }
}

void xjerv02form::configureShutterMode()
{
    if (!m_shutterCountLabel) {
        m_shutterCountLabel = new QLabel(tr("Number of shutters"), this);
        m_shutterCountLabel->setObjectName(QStringLiteral("labelShutterCount"));
    }
    if (!m_shutterCount) {
        m_shutterCount = new QSpinBox(this);
        m_shutterCount->setObjectName(QStringLiteral("spinBoxShutterCount"));
    }
    auto* jerv05 = qobject_cast<MyJerv05Module*>(m_module);
    if (m_module->getModuleType() != XjervTypeJerv05 || !jerv05) {
        m_shutterCountLabel->hide();
        m_shutterCount->hide();
        return;
    }
    const int shutters = jerv05->getNumberOfShutterIo();
    int minimum = 0;
    if (shutters >= 1) {
        for (int i = 0; i < m_module->getNumberOfIo(QBaseIoDefs::TypeNepoIo); ++i) {
            if (m_obx->isIoUsed(m_module->getIo(QBaseIoDefs::TypeNepoIo, i)))
                minimum = i + 1;
        }
    }
    const int relays = m_module->getNumberOfIo(QBaseIoDefs::TypeTorIo);
    const auto relayUsed = [this](int position) {
        return position >= 0 && m_obx->isIoUsed(m_module->getIo(QBaseIoDefs::TypeTorIo, position));
    };
    int i = 0;
    while (i < relays) {
        if (relayUsed(relays - 1 - i) || relayUsed(relays - 2 - i))
            break;
        i += 2;
    }
    const int freePairs = i / 2;
    const int maximum = qMin(MyJerv05Module::getMaxNumberOfShutter(), shutters + freePairs);
    m_shutterCount->setRange(minimum, qMax(minimum, maximum));
    m_shutterCount->setValue(shutters);
}

void xjerv02form::fillIoPages(QBaseIo* io)
{
    QList<const QInputIo*> inputs;
    QList<const QTorIo*> relays;
    QList<const QNepoIo*> shutters;
    QList<QBaseIo*> all;
    for (int i = 0; i < m_module->getNumberOfIo(); ++i) {
        QBaseIo* each = m_module->getIo(i);
        if (!each)
            continue;
        all.append(each);
        const int position = m_module->getIoTypeIndex(each);
        switch (each->getQBaseIoType()) {
        case QBaseIoDefs::TypeTorIo:
            if (auto* relay = dynamic_cast<QTorIo*>(each))
                relays.append(relay);
            break;
        case QBaseIoDefs::TypeInputIo:
            if (auto* input = dynamic_cast<QInputIo*>(each))
                inputs.append(input);
            break;
        case QBaseIoDefs::TypeNepoIo:
            if (auto* shutter = dynamic_cast<QNepoIo*>(each))
                shutters.append(shutter);
            break;
        case QBaseIoDefs::TypeLedIo:
            if (position == 0 || position == 1) {
                QLineEdit* edit = position == 0 ? ui->lineEditO1 : ui->lineEditO2;
                edit->setText(each->getIoName());
                if (each == io) {
                    (position == 0 ? ui->labelO1 : ui->labelO2)->setStyleSheet(XjervRedLabel);
                    edit->setFocus();
                }
            }
            break;
        case QBaseIoDefs::TypeOut10VIo:
            if (auto* out = dynamic_cast<QOut10VIo*>(each); out && (position == 0 || position == 1)) {
                QLineEdit* edit = position == 0 ? ui->lineEditOut10V1 : ui->lineEditOut10V2;
                edit->setText(out->getIoName());
                (position == 0 ? ui->checkBox10V1Mode : ui->checkBox10V2Mode)->setChecked(out->getMode1_10V());
                (position == 0 ? ui->checkBoxRememberLastValue1 : ui->checkBoxRememberLastValue2)
                    ->setChecked(out->getModeMemo());
                if (each == io) {
                    (position == 0 ? ui->label10v1 : ui->label10v2)->setStyleSheet(XjervRedLabel);
                    edit->setFocus();
                }
            }
            break;
        case QBaseIoDefs::TypeAccessCtrlIo:
            if (position == 0) {
                ui->lineEditAccess->setText(each->getIoName());
                if (each == io) {
                    ui->labelAccess->setStyleSheet(XjervRedLabel);
                    ui->lineEditAccess->setFocus();
                }
            }
            break;
        default:
            break;
        }
    }

    m_inputList = new MyInputIoListWidget(ui->tabInputs, inputs, io, true, true);
    m_inputList->setObjectName(QStringLiteral("inputList"));
    ui->verticalLayoutInputs->addWidget(m_inputList);
    m_relayList = new MyTorIoListWidget(ui->tabRelays, relays, io, false);
    m_relayList->setObjectName(QStringLiteral("relayList"));
    ui->verticalLayoutRelays->addWidget(m_relayList);
    m_shutterList = new MyNepoIoListWidget(ui->tabShutter, shutters, io);
    m_shutterList->setObjectName(QStringLiteral("shutterList"));
    ui->verticalLayoutShutter->addWidget(m_shutterList);
    auto* countRow = new QHBoxLayout;
    countRow->setContentsMargins(6, 0, 6, 2);
    countRow->addWidget(m_shutterCountLabel);
    countRow->addWidget(m_shutterCount);
    countRow->addStretch();
    ui->verticalLayoutShutter->addLayout(countRow);

    MyObxManager* linked = m_treatComPc->getLinkedObx();
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, linked ? *linked : *m_obx, all, Qt::WindowFlags());
    m_voiceForm->setObjectName(QStringLiteral("voiceAssistantForm"));
    auto* voiceLayout = ui->tabVoiceAssist->layout();
    if (!voiceLayout)
        voiceLayout = new QHBoxLayout(ui->tabVoiceAssist);
    voiceLayout->setContentsMargins(0, 0, 0, 0);
    voiceLayout->addWidget(m_voiceForm);

    if (io) {
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeTorIo:
            ui->tabWidget->setCurrentWidget(ui->tabRelays);
            break;
        case QBaseIoDefs::TypeInputIo:
            ui->tabWidget->setCurrentWidget(ui->tabInputs);
            break;
        case QBaseIoDefs::TypeNepoIo:
            ui->tabWidget->setCurrentWidget(ui->tabShutter);
            break;
        case QBaseIoDefs::TypeOut10VIo:
            ui->tabWidget->setCurrentWidget(ui->tab10v);
            break;
        case QBaseIoDefs::TypeAccessCtrlIo:
            ui->tabWidget->setCurrentWidget(ui->tabAccess);
            break;
        default:
            break;
        }
    }

    const auto removePage = [this](QWidget* page) {
        const int index = ui->tabWidget->indexOf(page);
        if (index >= 0)
            ui->tabWidget->removeTab(index);
    };
    if (!xjervHasIoType(m_module, QBaseIoDefs::TypeTorIo))
        removePage(ui->tabRelays);
    if (m_module->getModuleType() != XjervTypeJerv05 && !xjervHasIoType(m_module, QBaseIoDefs::TypeNepoIo))
        removePage(ui->tabShutter);
    if (!xjervHasIoType(m_module, QBaseIoDefs::TypeInputIo))
        removePage(ui->tabInputs);
    if (!xjervHasIoType(m_module, QBaseIoDefs::TypeOut10VIo))
        removePage(ui->tab10v);
    if (!xjervHasIoType(m_module, QBaseIoDefs::TypeAccessCtrlIo) && !xjervHasIoType(m_module, QBaseIoDefs::TypeLedIo))
        removePage(ui->tabAccess);
}

void xjerv02form::syncUiWithOsVersion()
{
    if (!m_module)
        return;
    const QVersionNumber version = m_module->getVersion();
    const QVersionNumber os = m_module->getOsVersion();
    ui->gbModuleInfo->setVersion(os);
    if (MyMasterEthPlan::below(version, QVersionNumber(1, 10, 0))) {
        for (QCheckBox* box : {ui->cbAku02WssUpnp, ui->cbAku03WssUpnp}) {
            box->setChecked(false);
            box->setEnabled(false);
        }
    } else {
        ui->cbAku02WssUpnp->setEnabled(ui->cbAku02Wss->isChecked());
        ui->cbAku03WssUpnp->setEnabled(ui->cbAku03Wss->isChecked());
    }
    if (!(MyMasterEthPlan::above(version, QVersionNumber(2, 0, 0)) && isConnected())) {
        ui->scrollAreaPasswords->setEnabled(false);
        ui->tabPasswords->setToolTip(tr("Not connected"));
    }
    if (m_obx->getParamGlobalConst().getFairshowMode() && MyMasterEthPlan::above(os, QVersionNumber(1, 8, 1))
        && m_ipStatus) {
        m_ipStatus->setShowDhcpServerLabel(true);
        m_ipStatus->setShowDhcpServerPb(true);
    }
    on_cbCloud_clicked();
    const bool oldAccounts = MyMasterEthPlan::below(version, QVersionNumber(28, 10));
    const QString tip =
        oldAccounts ? tr("Please update this module to the last version to add or modify an account") : QString();
    for (QPushButton* button : {ui->pbAddAccount, ui->pbEditAccount}) {
        button->setEnabled(!oldAccounts);
        button->setToolTip(tip);
    }
}

void xjerv02form::handleDebugTab()
{
    if (!m_obx->getParamGlobalConst().getDebugUiMode() && !m_module->getPeriodicReset().getEnabled()) {
        const int index = ui->tabWidget->indexOf(ui->tabDebug);
        if (index >= 0)
            ui->tabWidget->removeTab(index);
        return;
    }
    m_periodicReset = new MyPeriodicResetWidget(this, m_module->getPeriodicReset());
    m_periodicReset->setObjectName(QStringLiteral("periodicResetWidget"));
    QWidget* host = ui->tabDebugScroll->widget();
    auto* layout = qobject_cast<QVBoxLayout*>(host->layout());
    if (!layout)
        layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_periodicReset);
    layout->addStretch();
}

void xjerv02form::enableStatus(bool enabled)
{
    if (enabled) {
        ui->lbConnectError->hide();
    } else {
        ui->lbConnectError->setText(QStringLiteral("%1%2%3").arg(
            QStringLiteral("<font color=red>"), tr("Ambervault is not connected to your installation."),
            QStringLiteral("</font>")));
        ui->lbConnectError->show();
    }
    if (m_statusList) {
        m_statusList->setEnabled(enabled);
        m_statusList->setToolTip(QString());
        m_statusList->setMessage(QString(), QColor());
    }
}

void xjerv02form::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    // A sequence in flight ends at once: its frame's retries would only tell it later.
    // (The address change drops the link itself once the master took it.)
    const bool applying =
        m_currentStep >= MyMasterEthPlan::SubTaskApplyIp && m_currentStep <= MyMasterEthPlan::SubTaskEndApplyIp;
    if (!connected && m_currentStep != MyMasterEthPlan::SubTaskIdle && !m_endQueued && !applying) {
        m_stepWatch.disarm();
        m_failReason = tr("the connection to the master was lost");
        // Told by this window: the main window does not tell it again.
        m_treatComPc->noteSessionFailureTold();
        queueEndOfTask(MyTreatComPc::TaskAborted);
    }
}

void xjerv02form::cb_module_newStatus(QSharedPointer<MyStatusData> status)
{
    if (!status || !m_module || status->getAdrAbsolue() != m_module->getAbsoluteAdr())
        return;
    const QByteArray cardType = MyCardAccessItem::metatypeName().toLatin1();
    for (const auto& pair : status->getIoStatusList()) {
        const QVariant& value = pair.second;
        if (!value.isValid() || QByteArray(value.typeName()) != cardType)
            continue;
        const MyCardAccessItem item = value.value<MyCardAccessItem>();
        const QPair<MyCardAccessItem, QDateTime> entry(item, MyDateTime::currentDateTime());
        insertCardLogRow(entry);
        m_cardLog.append(entry);
        m_cardLogZones.append(MyStreamTools::UnknownZoneDateTime());
        const QByteArray key = item.getUuid();
        if (!m_tokens.contains(key)) {
            auto shared = QSharedPointer<MyCardAccessItem>::create(item);
            m_tokens.insert(key, shared);
            insertCardTokenRow(key, shared);
        }
    }
    if (m_statusList)
        m_statusList->refresh();
}

void xjerv02form::on_cbCloud_clicked()
{
    switch (ui->cbCloud->checkState()) {
    case Qt::Checked:
        ui->lbCloud->setText(tr("The use of the Zorvanis cloud is enabled"));
        ui->cbCloud->setStyleSheet(QString());
        break;
    case Qt::PartiallyChecked:
        ui->lbCloud->setText(QStringLiteral("<font color=red>") + tr("The use of the Zorvanis cloud is not configured")
                             + QStringLiteral("</font>"));
        ui->cbCloud->setStyleSheet(QStringLiteral("QCheckBox { color: red }"));
        break;
    case Qt::Unchecked:
        ui->lbCloud->setText(tr("The use of the Zorvanis cloud is disabled"));
        ui->cbCloud->setStyleSheet(QString());
        break;
    }
}

void xjerv02form::on_buttonBoxCloud_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::Cloud);
}

void xjerv02form::cb_pbSetAsConfig_clicked()
{
    m_ipFields.setAsConfig();
}

void xjerv02form::cb_module_newUpdateStatus(const QString& status)
{
    if (status.isEmpty()) {
        ui->lbStatus->hide();
        return;
    }
    qint64 seconds = 0;
    if (m_module)
        seconds = qMax<qint64>(0, m_module->getUpdateStatusTime().msecsTo(MyDateTime::currentDateTime()) / 1000);
    const QString age = QStringLiteral("%1:%2").arg((seconds / 60) % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    ui->lbStatus->setText(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=blue>"),
                                                        tr("%1 (%2 ago)").arg(status, age),
                                                        QStringLiteral("</font>")));
    ui->lbStatus->adjustSize();
    ui->lbStatus->show();
}

/*
 * Runs the settings dialog of one Modbus module: a tab of I/Os per type, the connection settings,
 * the voice assistant settings and a live status list. The constructor refuses to go on without a
 * port, a project or a module, and otherwise builds the tabs. Edits stay in the child widgets,
 * with new and removed I/Os pending in the list widgets, until accept() has passed its checks and
 * writes them to the module in a fixed order. Status changes and connection changes arrive by
 * signal and touch just the status list.
 */
#include "app/modbus/mymodbusmoduleform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_mymodbusmoduleform.h"

#include "app/modbus/mybasemodbuscomwidget.h"
#include "app/modbus/mygeniolistwidget.h"
#include "app/modbus/mymodbuscomserialwidget.h"
#include "app/modbus/mymodbuscomtcpwidget.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mymasterliveness.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/project/myobxmanager.h"
#include "core/project/qobxtools.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/trees/treedisplayutils.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>

namespace MyModbusModuleFormLocal {

// A module of this type gets a tab for each supported I/O type, even one it has no I/O of yet;
// other modules get tabs for the types in their I/O map.
constexpr quint8 GenericDeviceType = 241;

// The I/O a generic device makes for a type of its list; null for any other type.
QBaseIo* newModbusIo(QBaseIoDefs::TypeIo type, MyBaseModbusModule* module, int number)
{
    // The caller owns the new I/O. A type that can have a tab needs a case here too, otherwise a
    // request to create one ends in the error box of cb_genIoListWidget_requestCreateIoInvoke().
    switch (type) {
    case QBaseIoDefs::TypeTorIo: return new MyTorModbusIo(module, number);
    case QBaseIoDefs::TypeTempIo: return new MyTempModbusIo(module, number);
    case QBaseIoDefs::TypePercentInputIo: return new MyPercentInModbusIo(module, number);
    case QBaseIoDefs::TypeAnalogInputIo: return new MyAnalogInModbusIo(module, number);
    case QBaseIoDefs::TypeFanIo: return new MyFanModbusIo(module, number);
    case QBaseIoDefs::TypeSwingIo: return new MySwingModbusIo(module, number);
    case QBaseIoDefs::TypeElecIo: return new MyElecModbusIo(module, number);
    case QBaseIoDefs::TypeDeviceStatusIo: return new MyDeviceStatusModbusIo(module, number);
    default: return nullptr;
    }
}

void embed(QWidget* tab, QWidget* widget)
{
    // reloadUi() may embed into the same tab again, so an existing layout is reused. Adding the
    // widget to the layout also makes it a child of the tab, whatever parent it was created with.
    QLayout* layout = tab->layout();
    if (!layout)
        layout = new QHBoxLayout(tab);
    layout->addWidget(widget);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace MyModbusModuleFormLocal

MyModbusModuleForm::MyModbusModuleForm(QWidget* parent, MyBaseModbusModule* module, MyTreatComPc* treatComPc,
                                       QBaseIo* io)
    : QDialog(parent, Qt::Window)
    , ui(new Ui::MyModbusModuleForm)
{
    using namespace MyModbusModuleFormLocal;
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, &MyModbusModuleForm::cb_buttonBox_helpRequested);

    if (!treatComPc) {
        refuse(tr("Please open a communication port."));
        return;
    }
    m_treatComPc = treatComPc;
    m_project = treatComPc->getLinkedObx();
    if (!m_project) {
        refuse(tr("No OBX file opened."));
        return;
    }
    connect(m_project, &MyObxManager::moduleStatusChanged, this, &MyModbusModuleForm::cb_obx_moduleStatusChanged);
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, &MyModbusModuleForm::cb_treatComPc_connectStateChanged);
    MyMasterLiveness::followIdentity(m_treatComPc, this, [this](bool live) { showLiveness(live); });
    if (!module) {
        refuse(tr("Invalid module."));
        return;
    }
    // Set after the three checks have passed; the slots that need the module and accept() test it,
    // as a refused dialog lives on until its queued close. The dialog then counts serials in its
    // own copy. With 5 as the module's last serial, two requests use 6 and 7; Cancel leaves the
    // module at 5, while accept() advances it to 7.
    m_module = module;
    if (m_module)
        m_lastIoSerial = m_module->getLastIoSerial();

    QList<MyZvIoObject*> statusObjects;
    const QBaseModule::DynamicIoMap& dynamicIos = m_module->getDynamicIosConst();
    // Position after the most recently inserted filled list, or -1 before the first tab. With
    // three fixed tabs and a filled type first, index - 1 is -2, which is out of range, so the tab
    // is appended at 3 and index becomes 4. The next filled type is inserted at 3 and moves the
    // first to 4: later filled types stand before earlier ones.
    int index = -1;
    for (const QBaseIoDefs::TypeIo type : MyGenModbusModule::getSupportedIo()) {
        const QList<QBaseIo*> ios = dynamicIos.value(type);
        for (QBaseIo* each : ios)
            statusObjects.append(each);
        if (dynamicIos.contains(type)) {
            MyGenIoListWidget* list = addIoListTab(type, ios, index - 1, io);
            index = ui->tabWidget->indexOf(list) + 1;
        } else if (m_module->getModuleType() == GenericDeviceType) {
            // Owned by m_emptyIoLists and deleted in the destructor, after the list widget that
            // was given it. Tabs of empty types are appended at the end.
            auto* empty = new QList<QBaseIo*>();
            m_emptyIoLists.insert(type, empty);
            MyGenIoListWidget* list = addIoListTab(type, *empty, -1, io);
            if (index == -1)
                index = ui->tabWidget->indexOf(list);
        }
    }

    // Covers the I/Os the module has when the dialog opens; those created later in the dialog are
    // not added to it.
    m_statusList = new MyStatusListWidget(ui->scrollAreaStatus, statusObjects);
    ui->scrollAreaStatus->setWidget(m_statusList);
    // The voice tab is moved behind the I/O tabs just added. Its icon and title are read first
    // because removeTab() discards them; the page widget itself survives the removal.
    const int voiceIndex = ui->tabWidget->indexOf(ui->tabVoiceAssist);
    const QIcon voiceIcon = ui->tabWidget->tabIcon(voiceIndex);
    const QString voiceText = ui->tabWidget->tabText(voiceIndex);
    ui->tabWidget->removeTab(voiceIndex);
    ui->tabWidget->addTab(ui->tabVoiceAssist, voiceIcon, voiceText);

    // A module without parameters gets the serial icon.
    const MyParamBaseModbusModule* param = m_module->getParamConst();
    const bool tcp = param && param->getComCfgConst().getConnectionType() == MyModbusComConfigItem::ConnectionTcp;
    ui->tabWidget->setTabIcon(ui->tabWidget->indexOf(ui->tabCom),
                              MyIconCache::icon(tcp ? QStringLiteral(":/PrgIcons/Rj45BasicIco") : QStringLiteral(":/PrgIcons/Db9Ico")));

    // The register limit applies to slaves below this kind of parent. A module without a parent
    // gives a null cast and no limit is set here.
    if (dynamic_cast<MyRamq02Module*>(m_module->getParentModule().second))
        m_maxRegisters = MyRamq02Module::getMaxItems();

    reloadUi();
    enableStatus(MyMasterLiveness::isLive(m_treatComPc));
    refreshInterface();
    // Comes last because it measures the tab bar, and the tabs and icons have to be in place by
    // then.
    fitTabs();
}

void MyModbusModuleForm::fitTabs()
{
    // Every tab title visible at once, as far as the screen allows.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    // The window is widened to this width but not narrowed. With 900 wanted on a screen 800 wide,
    // a window of 700 grows to 800 and the titles are shortened.
    int wanted = ui->tabWidget->tabBar()->sizeHint().width() + margins.left() + margins.right()
        + 2 * ui->tabWidget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (const QScreen* shown = screen())
        wanted = qMin(wanted, shown->availableGeometry().width());
    if (width() < wanted)
        resize(wanted, height());
    // On a screen too narrow for them all, titles are shortened rather than
    // tabs hidden behind scroll buttons.
    ui->tabWidget->setElideMode(Qt::ElideRight);
    ui->tabWidget->setUsesScrollButtons(false);
    for (int i = 0; i < ui->tabWidget->count(); ++i)
        ui->tabWidget->setTabToolTip(i, ui->tabWidget->tabText(i));
}

MyModbusModuleForm::~MyModbusModuleForm()
{
    // Both pointers may be null, after a refused constructor or an unhandled connection type.
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    if (m_comWidget)
        m_comWidget->deleteLater();
    // The lists go first: they delete the I/Os still pending in them.
    for (MyGenIoListWidget* list : qAsConst(m_ioLists))
        delete list;
    m_ioLists.clear();
    // After the list widgets, which were built over these lists.
    qDeleteAll(m_emptyIoLists);
    delete ui;
}

void MyModbusModuleForm::refuse(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), text, MyUserQuestion::Ok);
    // Queued because the constructor calls this: the close runs from the event loop, once
    // construction is over.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool MyModbusModuleForm::refuseAccept(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Error"), text, MyUserQuestion::Ok);
    return false;
}

MyGenIoListWidget* MyModbusModuleForm::addIoListTab(QBaseIoDefs::TypeIo type, const QList<QBaseIo*>& ios, int index,
                                                    QBaseIo* io)
{
    auto* list = new MyGenIoListWidget(this, *m_project, type, ios, io, m_module->isIoTypeDynamic(type));
    list->setObjectName(QStringLiteral("ioList_%1").arg(static_cast<int>(type)));
    const QIcon icon(TreeDisplayUtils::getIconName(type));
    const int inserted = ui->tabWidget->insertTab(index, list, icon, QBaseIoDefs::getHumanName(type));
    m_ioLists.insert(type, list);
    connect(list, &MyGenIoListWidget::requestCreateIoInvoke, this,
            &MyModbusModuleForm::cb_genIoListWidget_requestCreateIoInvoke);
    // Opens the dialog on the tab of the I/O it was called for. Tabs inserted before it later
    // shift its index but leave it current.
    if (io && io->getQBaseIoType() == type)
        ui->tabWidget->setCurrentIndex(inserted);
    return list;
}

void MyModbusModuleForm::reloadUi()
{
    using namespace MyModbusModuleFormLocal;
    setWindowTitle(m_module->getModuleName());

    if (m_comWidget)
        m_comWidget->deleteLater();
    // Cleared before the switch so that an unhandled connection type leaves it null; accept() then
    // returns without writing anything.
    m_comWidget = nullptr;
    // Without parameters the default record decides which widget is built.
    MyModbusComConfigItem config;
    if (const MyParamBaseModbusModule* param = m_module->getParamConst())
        config = param->getComCfgConst();
    switch (config.getConnectionType()) {
    case MyModbusComConfigItem::ConnectionSerial:
        m_comWidget = new MyModbusComSerialWidget(ui->tabCom);
        // The serial line of a serial slave is its interface's.
        m_comWidget->setReadOnly(true);
        break;
    case MyModbusComConfigItem::ConnectionTcp:
        m_comWidget = new MyModbusComTcpWidget(ui->tabCom);
        break;
    default:
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("The type of the ModBus connection not handled (%1)")
                                             .arg(config.getConnectionType()),
                                         MyUserQuestion::Ok);
        // Queued for the same reason as the close in refuse(). The return also skips the voice
        // form, which is why its users test the pointer.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    embed(ui->tabCom, m_comWidget);
    m_comWidget->setSlaveId(static_cast<quint8>(m_module->getSlaveId()));
    m_comWidget->loadComConfig(config);

    ui->gbModuleInfo->setName(m_module->getModuleName());
    ui->gbModuleInfo->setVersion(m_module->getVersion());
    ui->gbModuleInfo->setAddress(m_module->getAbsoluteAdr());
    ui->gbModuleInfo->setParent(m_module->getParentModule().first);

    if (m_voiceForm)
        m_voiceForm->deleteLater();
    // Built over the I/Os the module has now; an I/O created in the dialog has no voice settings
    // here until the dialog is opened again.
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, *m_project, m_module->getFlattenedDynamicIos(),
                                                   Qt::WindowFlags());
    embed(ui->tabVoiceAssist, m_voiceForm);
}

void MyModbusModuleForm::enableStatus(bool connected)
{
    // The liveness callback is registered before the status list is created, so a call may come
    // without one. The constructor applies the state again once the list exists.
    if (!m_statusList)
        return;
    m_statusList->setEnabled(connected);
    if (connected) {
        m_statusList->setToolTip(QString());
        m_statusList->setMessage(QString(), QColor());
        return;
    }
    const QString text = tr("Ambervault is not connected to your installation.");
    m_statusList->setMessage(text, QColor(Qt::red));
    m_statusList->setToolTip(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=red>"), text,
                                                          QStringLiteral("</font>")));
}

void MyModbusModuleForm::refreshInterface()
{
    if (m_statusList)
        m_statusList->refresh();
}

void MyModbusModuleForm::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    // The signal concerns any module of the project; the absolute address picks out this one.
    if (newStatus && m_module && newStatus->getAdrAbsolue() == m_module->getAbsoluteAdr())
        refreshInterface();
}

void MyModbusModuleForm::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    // An open connection is not enough: the identity check has to agree as well before the status
    // counts as live.
    Q_UNUSED(state)
    Q_UNUSED(message)
    showLiveness(connected && MyMasterLiveness::identityLets(*m_treatComPc));
}

void MyModbusModuleForm::showLiveness(bool live)
{
    enableStatus(live);
    // What a lost master pushed was forgotten: the status shows that at once.
    refreshInterface();
}

void MyModbusModuleForm::cb_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::ModbusDevice);
}

void MyModbusModuleForm::cb_genIoListWidget_requestCreateIoInvoke(QBaseIoDefs::TypeIo ioType)
{
    if (!m_module)
        return;
    // The list that sent the request is preferred; the lookup by type serves a call that no list
    // widget sent.
    MyGenIoListWidget* list = qobject_cast<MyGenIoListWidget*>(sender());
    if (!list)
        list = m_ioLists.value(ioType);
    if (!list)
        return;
    // Every request that gets here uses up a serial, refused or not.
    const quint32 serial = ++m_lastIoSerial;
    QBaseIo* io = MyModbusModuleFormLocal::newModbusIo(ioType, m_module, static_cast<int>(serial));
    if (!io) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("The type of IO '%1' is not handled by '%2'. Please contact the support "
                                            "of Zorvanis.")
                                             .arg(QBaseIoDefs::getHumanName(ioType),
                                                  m_module->getModuleNameWithAdr(false, false)),
                                         MyUserQuestion::Ok);
        return;
    }
    io->setIoName(QBaseIoDefs::getHumanName(ioType));
    // Pending in the list from here on: accept() hands it to the module, and on Cancel the list
    // deletes it with itself. If no row can be made, it has to leave the pending list before it is
    // deleted.
    list->getIoToAdd().append(io);
    QListWidgetItem* item = list->createWidgetAndAddIoToList(io);
    if (!item) {
        list->getIoToAdd().removeOne(io);
        delete io;
        return;
    }
    if (QListWidget* view = list->findChild<QListWidget*>(QStringLiteral("listWidget")))
        view->setCurrentItem(item);
    // Applies to temperature I/Os created here; those already in the module keep their setting.
    if (ioType == QBaseIoDefs::TypeTempIo) {
        if (auto* temp = dynamic_cast<MyTempModbusIo*>(io))
            temp->setUseAsyncModeRegul(true);
    }
}

void MyModbusModuleForm::accept()
{
    // A missing connection widget means that the connection type was not handled, so there is
    // nothing to save.
    if (!m_module || !m_comWidget)
        return;
    // Every check runs before anything is written: a refused OK leaves the
    // module as it was.
    QBaseModule* parentModule = m_module->getParentModule().second;
    if (!parentModule) {
        refuseAccept(tr("This ModBus module has not parent interface !") +
                     QStringLiteral(" (%1)").arg(m_module->getModuleNameWithAdr(false, false)));
        return;
    }

    const quint16 slaveId = m_comWidget->getSlaveId();
    const QBaseModule::ChildHash& siblings = parentModule->getChildModules();
    // Slave ids have to be unique below one parent, whatever the connection: two TCP slaves with
    // different IP addresses may not share an id either. Children that are no Modbus modules give
    // a null cast and are skipped.
    for (QBaseModule* sibling : siblings) {
        auto* other = dynamic_cast<MyBaseModbusModule*>(sibling);
        if (other && other != m_module && other->getSlaveId() == slaveId) {
            refuseAccept(tr("The slave address is already in use. Please, select an other address."));
            return;
        }
    }

    // Filled from the widgets and kept aside, so the address can be checked before the module's
    // own record is replaced.
    MyModbusComConfigItem config;
    m_comWidget->saveComConfig(config);
    if (config.getConnectionType() == MyModbusComConfigItem::ConnectionTcp
        && !QObxTools::isValidHostIp(config.getComTcpConfig().getIp())) {
        refuseAccept(tr("The IP address of the ModBus device is not valid !") +
                     QStringLiteral(" (%1)").arg(config.getComTcpConfig().getIp().toString()));
        return;
    }

    if (m_maxRegisters > 0) {
        // The other slaves' registers plus this slave's as edited in the dialog.
        qint64 count = m_project->countNumberOfZorvanisRegisters(siblings.values(), *m_module);
        // The stored count of this slave is corrected by what each list changed. With 100
        // registers elsewhere, 20 stored here and one list edited from 5 to 8, the count is 100 +
        // 20 + 3 = 123. Reaching the limit exactly is allowed.
        count += m_module->getRegisterList().size();
        for (const MyGenIoListWidget* list : qAsConst(m_ioLists))
            count += list->editedRegisterCount() - list->storedRegisterCount();
        if (count > m_maxRegisters) {
            refuseAccept(tr("The maximum number of ModBus registers is reached. Unable to add these registers !"));
            return;
        }
    }

    m_module->setModuleName(ui->gbModuleInfo->getName());
    m_module->setSlaveId(slaveId);
    if (MyParamBaseModbusModule* param = m_module->getParam())
        param->setComCfg(config);
    // Writes the edited rows back into their I/Os, before the pending additions are handed over
    // and the removals carried out.
    for (MyGenIoListWidget* list : qAsConst(m_ioLists))
        list->accept();
    // The voice form holds the I/Os it was built over: it writes them before
    // the removed ones are deleted.
    if (m_voiceForm)
        m_voiceForm->accept();
    for (MyGenIoListWidget* list : qAsConst(m_ioLists)) {
        m_module->delDynamicIo(list->getIoToRemove());
        // Clearing matters as much as the handover: a list deletes what is still pending when it
        // is destroyed, which would hit I/Os the module now holds.
        list->getIoToRemove().clear();
        m_module->addDynamicIo(list->getIoToAdd());
        list->getIoToAdd().clear();
    }
    // The serials used up by the dialog, added or not, are used up in the module.
    for (int guard = 0; m_module->getLastIoSerial() != m_lastIoSerial && guard < 0x10000; ++guard)
        m_module->getNextIoSerial();
    // Runs after additions and removals, so it sees the final I/Os and their saved registers.
    syncMbParamToBasisIo();
    QDialog::accept();
}

void MyModbusModuleForm::reject()
{
    // The module has not been written to at this point. I/Os created in the dialog are still
    // pending and are deleted with their lists in the destructor.
    if (m_voiceForm)
        m_voiceForm->reject();
    QDialog::reject();
}

void MyModbusModuleForm::syncMbParamToBasisIo()
{
    if (!m_module)
        return;
    // Collected over the registers of the whole module, so two electricity I/Os of one module both
    // get the union of the values and not just their own.
    QElecIo::ElecFlags elecFlags;
    for (const MyLuaModbusItem& item : m_module->getRegisterList())
        elecFlags |= MyElecModbusIo::convertRegisterTypeToElecType(item.getZvRegType());
    // Every dynamic I/O: walking I/O numbers up to the I/O count would miss
    // the I/Os numbered past a gap that a deleted I/O left.
    for (QBaseIo* io : m_module->getFlattenedDynamicIos()) {
        if (!io)
            continue;
        if (io->getQBaseIoType() == QBaseIoDefs::TypeTempIo) {
            auto* temp = dynamic_cast<MyTempModbusIo*>(io);
            if (!temp)
                continue;
            const bool before = temp->getHasAccurateMeasTemp();
            // Recomputed from the I/O's own registers in both directions: the flag is set when a
            // measured temperature register is among them and cleared when it has gone. The old
            // value is kept just for the log line.
            temp->setHasAccurateMeasTemp(temp->getRegisterTypeList().contains(MyZvEnum::RegisterMeasuredTemp));
            MY_LOG_REPEATS_STREAM(QtInfoMsg, "mymodbusmoduleform accur bef")
                << io->getIoName() << "accur bef" << before << "accur aft" << temp->getHasAccurateMeasTemp();
        } else if (io->getQBaseIoType() == QBaseIoDefs::TypeElecIo) {
            auto* elec = dynamic_cast<QElecIo*>(io);
            if (!elec)
                continue;
            const QElecIo::ElecFlags before = elec->getHandledValuesFlags();
            // Replaces the flags instead of adding to them, so a value whose last register was
            // removed is dropped.
            elec->setHandledValuesFlags(elecFlags);
            MY_LOG_REPEATS_STREAM(QtInfoMsg, "mymodbusmoduleform bef")
                << io->getIoName() << "bef" << before << "aft" << elec->getHandledValuesFlags();
        }
    }
}

#include "app/firmware/myflasherdiagnotreewidget.h"
#include "gui/widgets/myiconcache.h"

#include "app/firmware/myflasherrows.h"
#include "core/com/myreplacedcardinfo.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/foundation/qnodedata.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/mymodulesorter.h"
#include "core/status/mycloudstatus.h"

#include <QBrush>
#include <QHeaderView>
#include <QIcon>

namespace flasherdiagnotree {

QTreeWidgetItem* addRow(QTreeWidgetItem* parent, const QString& text, bool red = false)
{
    auto* row = new QTreeWidgetItem(parent);
    row->setText(0, text);
    if (red)
        row->setForeground(0, QBrush(Qt::red));
    return row;
}

QString cloudRow(const QString& word)
{
    return QStringLiteral("Cloud : %1").arg(word);
}

} // namespace flasherdiagnotree

MyFlasherDiagnoTreeWidget::MyFlasherDiagnoTreeWidget(QWidget* parent, MyFlasherDiagnoTreeModel* model)
    : QTreeWidget(parent), m_missingNode(this), m_virtualNode(this), m_newNode(this), m_okNode(this), m_model(model)
{
    header()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setTextElideMode(Qt::ElideNone);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setRootIsDecorated(false);

    m_missingNode.setIcon(0, MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")));
    m_missingNode.setText(0, tr("Missing"));
    m_virtualNode.setIcon(0, MyIconCache::icon(QStringLiteral(":/PrgIcons/VirtualIco")));
    m_virtualNode.setText(0, tr("Virtual"));
    m_newNode.setIcon(0, MyIconCache::icon(QStringLiteral(":/PrgIcons/NewBorderIco")));
    m_newNode.setText(0, tr("New"));
    m_okNode.setIcon(0, MyIconCache::icon(QStringLiteral(":/Icons/YesVGreen")));
    m_okNode.setText(0, tr("OK"));
    for (QTreeWidgetItem* group : {&m_missingNode, &m_virtualNode, &m_newNode, &m_okNode})
        group->setExpanded(true);
    m_missingNode.setHidden(true);
    m_virtualNode.setHidden(true);
    m_okNode.setHidden(true);

    cb_refreshDiagnoList();
}

MyFlasherDiagnoTreeWidget::~MyFlasherDiagnoTreeWidget()
{
    // The groups are members: they leave the tree before its base goes, and
    // no module row may take its record with it unfreed.
    cb_resetModuleNodes();
}

QString MyFlasherDiagnoTreeWidget::getVersionString(QBaseModule& module)
{
    switch (module.getModuleType()) {
    case QBaseModuleDefs::XUPOK01:
    case QBaseModuleDefs::XJERV02:
    case QBaseModuleDefs::XJERV03:
    case QBaseModuleDefs::XJERV04:
    case QBaseModuleDefs::XOLM05:
    case QBaseModuleDefs::XUPOK02:
    case QBaseModuleDefs::XJERV05:
        return tr("Version : %1").arg(module.getOsVersion().toString());
    case QBaseModuleDefs::XOLM02:
    case QBaseModuleDefs::XOLM04:
    case QBaseModuleDefs::XTIRO01:
    case QBaseModuleDefs::XTIRO02:
        return tr("Version : %1 (bus %2)").arg(module.getOsVersion().toString(), module.getVersionInString());
    default:
        break;
    }
    const QString version = module.isVirtualModule()
        ? tr("Virtual module")
        : QBaseModuleDefs::getTrueVersion(module.getModuleType(), module.getVersion()).toString();
    return tr("Version : %1").arg(version);
}

void MyFlasherDiagnoTreeWidget::updateModuleStatus(quint32 module, QString status, QString color,
                                                   QTreeWidgetItem* group)
{
    firmware_rows::updateUpdatableItem(this, module, status, color, group, MyFlasherEnums::Status,
                                       firmware_rows::LabelText::Bare);
}

void MyFlasherDiagnoTreeWidget::updateModuleVersion(quint32 module, QString version, QString color,
                                                    QTreeWidgetItem* group)
{
    firmware_rows::updateUpdatableItem(this, module, version, color, group, MyFlasherEnums::Version,
                                       firmware_rows::LabelText::Bare);
}

void MyFlasherDiagnoTreeWidget::cb_refreshDiagnoList()
{
    cb_resetModuleNodes();
    cb_expandNodes();
    if (m_model) {
        QList<QBaseModule*> modules;
        MyModuleSorter::sortModuleByCategory(modules, m_model->getModulesHash());
        cb_addModules(modules);
    }
    cb_showUsedNodes();
    adjustSize();
}

void MyFlasherDiagnoTreeWidget::cb_setModuleInfo(QBaseModule* myMod)
{
    using namespace flasherdiagnotree;
    if (!myMod)
        return;
    QTreeWidgetItem* group = &m_okNode;
    if (myMod->isVirtualModule())
        group = &m_virtualNode;
    else if (myMod->isAway())
        group = &m_missingNode;
    QTreeWidgetItem* row = firmware_rows::addModuleRow(group, myMod);
    if (group != &m_okNode)
        row->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);

    addRow(row, tr("Type : %1", "%1 is the reference name of the Module (like XJALEN02)").arg(myMod->getRefName()));
    QTreeWidgetItem* version = addRow(row, getVersionString(*myMod));
    firmware_rows::setUpdatableItemType(version, MyFlasherEnums::Version);
    if (auto* ipModule = dynamic_cast<MyBaseIpModule*>(myMod)) {
        const QNetworkAddressEntry entry = ipModule->getCurrentIp();
        addRow(row, tr("IP : %1").arg(entry.ip().toString()));
        if (!entry.netmask().isNull())
            addRow(row, tr("Netmask : %1").arg(entry.netmask().toString()));
        if (ipModule->isCloudCapable())
            addCloudRows(row, *ipModule);
        const QString status = firmware_rows::statusText(ipModule->getUpdateStatus());
        firmware_rows::addStatusRow(row, tr("Last status : %1").arg(status), status.isEmpty());
    }
    // A missing module stays folded, except the old master, which has no
    // other way to show why it is listed.
    row->setExpanded(!(myMod->isAway() && myMod->getModuleType() != QBaseModuleDefs::XJERV01));
}

void MyFlasherDiagnoTreeWidget::addCloudRows(QTreeWidgetItem* row, const MyBaseIpModule& ipModule)
{
    using namespace flasherdiagnotree;
    const MyCloudStatus cloud = ipModule.getCloudStatus();
    const quint8 allowed = quint8(cloud.getAllowed());
    if (allowed == 255) {
        addRow(row, cloudRow(tr("not configured")), true);
        return;
    }
    addRow(row, cloudRow(allowed != 0 ? tr("allowed") : tr("disabled")));
    if (allowed != 1)
        return;
    addRow(row, cloudRow(cloud.getRegistered() ? tr("registered") : tr("not registered")), !cloud.getRegistered());
    addRow(row, cloudRow(cloud.getConnected() ? tr("connected") : tr("not connected")));
    MyCloudStatus::ZorvanisCloudServiceErrorType type = MyCloudStatus::CloudErrorCode0;
    const QString error = firmware_rows::statusText(cloud.getError(type));
    if (!error.isEmpty())
        addRow(row, QStringLiteral("Cloud : %1 (%2)").arg(error, QString::number(int(type))), true);
}

void MyFlasherDiagnoTreeWidget::cb_addModule(QBaseModule* module)
{
    cb_setModuleInfo(module);
}

void MyFlasherDiagnoTreeWidget::cb_addModules(const QList<QBaseModule*>& modules)
{
    for (QBaseModule* module : modules)
        cb_setModuleInfo(module);
}

void MyFlasherDiagnoTreeWidget::cb_setScannedCardInfo(const MyReplacedCardInfo& cardInfo)
{
    const quint32 address = cardInfo.getAbsAddr();
    // Type 0 is the old master itself, never a new module.
    if ((address >> 24) == 0)
        return;
    auto* row = new QTreeWidgetItem(&m_newNode);
    row->setText(0, QStringLiteral("%1 [%2]")
                        .arg(QBaseModuleDefs::getRefName(address, cardInfo.getVersion()))
                        .arg(address & 0xFFFFFFu));
    row->setIcon(0, MyFlasherDiagnoTreeModel::getRefIcon(address, cardInfo.getVersion()));
    row->setData(0, firmware_rows::DataRole, QVariant::fromValue(new QNodeData(0, QNodeData::ExtraNone)));
}

void MyFlasherDiagnoTreeWidget::cb_setScannedCardInfos(const QList<MyReplacedCardInfo>& cardInfos)
{
    for (const MyReplacedCardInfo& info : cardInfos)
        cb_setScannedCardInfo(info);
}

void MyFlasherDiagnoTreeWidget::cb_addNewModules(const QList<MyReplacedCardInfo>& newModules)
{
    cb_resetModuleNodes();
    cb_setScannedCardInfos(newModules);
}

void MyFlasherDiagnoTreeWidget::cb_setConnected(bool isConnected)
{
    m_okNode.setText(0, isConnected ? tr("Available") : tr("Current modules"));
}

void MyFlasherDiagnoTreeWidget::cb_updateStatusDisplay(MyBaseIpModule* ipModule, QString str)
{
    if (!ipModule)
        return;
    const QString versionKey = tr("Version :");
    const QString statusKey = tr("Last status : ");
    for (int i = 0; i < m_okNode.childCount(); ++i) {
        QTreeWidgetItem* row = m_okNode.child(i);
        const QNodeData* record = firmware_rows::nodeData(row);
        QBaseModule* module = nullptr;
        if (!record || !record->getData(&module) || module->getAbsoluteAdr() != ipModule->getAbsoluteAdr())
            continue;
        for (int c = 0; c < row->childCount(); ++c) {
            QTreeWidgetItem* child = row->child(c);
            const QString text = child->text(0);
            if (text.contains(versionKey)) {
                child->setText(0, getVersionString(*module));
            } else if (text.contains(statusKey)) {
                child->setHidden(false);
                child->setForeground(0, QBrush(Qt::blue));
                child->setText(0, statusKey + str);
            }
        }
    }
}

void MyFlasherDiagnoTreeWidget::cb_resetModuleNodes()
{
    for (QTreeWidgetItem* group : {&m_missingNode, &m_virtualNode, &m_newNode, &m_okNode})
        firmware_rows::takeModuleRows(group);
}

void MyFlasherDiagnoTreeWidget::cb_expandNodes()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (QTreeWidgetItem* group : {&m_missingNode, &m_virtualNode, &m_okNode, &m_newNode}) {
        group->setHidden(false);
        group->setExpanded(true);
    }
}

void MyFlasherDiagnoTreeWidget::cb_showUsedNodes()
{
    for (QTreeWidgetItem* group : {&m_okNode, &m_newNode, &m_virtualNode, &m_missingNode}) {
        const bool used = group->childCount() > 0;
        group->setHidden(!used);
        if (used)
            group->setExpanded(true);
    }
}

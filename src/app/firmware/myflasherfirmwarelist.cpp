#include "app/firmware/myflasherfirmwarelist.h"
#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/myiconcache.h"

#include "app/firmware/myflasherrows.h"
#include "app/helpers/mylicensesviewer.h"
#include "core/com/mytreatcompc.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/firmware/myoscardcopy.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QBrush>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QUrl>

namespace flasherfirmwarelist {

constexpr const char* Context = "MyFlasherFirmwareList";

struct LinkedText
{
    const char* source;
    const char* comment;
};

// Each label's texts by its links: none, changelog only, licences only, both.
const LinkedText CurrentTexts[4] = {
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Version : %1", "%1 is the current version"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Version : %1 (%2Changelog%3)",
                       "%1 is the current version, %2 and %3 are formatting tags for the text '(Changelog)'"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Version : %1 (%2Licenses%3)",
                       "%1 is the current version, %2 and %3 are formatting tags for the text '(Licenses)'"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Version : %1 (%2Changelog%3 - %4Licenses%5)",
                       "%1 is the current version, %2, %3, %4 and %5 are formatting tags for the text "
                       "'(Changelog - Licenses)'"),
};

const LinkedText UpdatingTexts[4] = {
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Updating to %1", "%1 is the current version"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Updating to %1 (%2Changelog%3)",
                       "%1 is the current version, %2 and %3 are formatting tags for the text '(Changelog)'"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Updating to %1 (%2Licenses%3)",
                       "%1 is the current version, %2 and %3 are formatting tags for the text '(Licenses)'"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Updating to %1 (%2Changelog%3 - %4Licenses%5)",
                       "%1 is the current version, %2, %3, %4 and %5 are formatting tags for the text "
                       "'(Changelog - Licenses)'"),
};

const LinkedText UpgradeTexts[4] = {
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Version : %1 to %2",
                       "%1 is the current version, %2 is the newest version"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Version : %1 to %2 (%3Changelog%4)",
                       "%1 is the current version, %2 is the newest version, %3 and %4 are formatting tags for the "
                       "text '(Changelog)'"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Version : %1 to %2 (%3Licenses%4)",
                       "%1 is the current version, %2 is the newest version, %3 and %4 are formatting tags for the "
                       "text '(Licenses)'"),
    QT_TRANSLATE_NOOP3("MyFlasherFirmwareList", "Version : %1 to %2 (%3Changelog%4 - %5Licenses%6)",
                       "%1 is the current version, %2 is the newest version, %3, %4, %5 and %6 are formatting tags "
                       "for the text '(Changelog - Licenses)'"),
};

// Fills %1 to %9 in one pass, so a path that holds "%2" stays as it is.
QString fill(const QString& pattern, const QStringList& args)
{
    QString out;
    out.reserve(pattern.size() + 64);
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const int n = i + 1 < pattern.size() ? pattern.at(i + 1).digitValue() : -1;
        if (c == QLatin1Char('%') && n >= 1 && n <= args.size()) {
            out += args.at(n - 1);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The label text with the links of the paths that are not empty.
QString linkedText(const LinkedText (&texts)[4], QStringList versions, const QString& changelog,
                   const QString& licenses)
{
    const int kind = (changelog.isEmpty() ? 0 : 1) + (licenses.isEmpty() ? 0 : 2);
    const QString close = QStringLiteral("</a>");
    for (const QString& path : {changelog, licenses}) {
        // A file URL in a quoted, escaped attribute: any character of the path stays in it.
        if (!path.isEmpty())
            versions << QStringLiteral("<a href=\"%1\">")
                            .arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toHtmlEscaped())
                     << close;
    }
    return fill(QCoreApplication::translate(Context, texts[kind].source, texts[kind].comment), versions);
}

void warnAndTell(const QString& log, const QString& box)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherfirmwarelist line 114").noquote() << log;
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, QCoreApplication::translate(Context, "Error"), box,
                                     MyUserQuestion::Ok);
}

} // namespace flasherfirmwarelist

MyFlasherFirmwareList::MyFlasherFirmwareList(QWidget* parent, MyTreatComPc* taskManager, MyFlasherFtpUpdater* updater,
                                             MyFlasherDiagnoTreeModel* model)
    : QTreeWidget(parent),
      m_obx(taskManager ? taskManager->getLinkedObx() : nullptr),
      m_taskManager(taskManager),
      m_updater(updater),
      m_model(model)
{
    setObjectName(QStringLiteral("listFirmware"));
    const bool connected = m_taskManager && m_taskManager->isConnected();
    m_updateRequiredNode = new QTreeWidgetItem();
    m_unreachableNode = new QTreeWidgetItem();
    m_upToDateNode = new QTreeWidgetItem();
    m_placeholder = new QTreeWidgetItem();
    addTopLevelItems({m_updateRequiredNode, m_unreachableNode, m_upToDateNode, m_placeholder});
    m_updateRequiredNode->setIcon(0, MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")));
    m_updateRequiredNode->setText(0, tr("Update required"));
    m_unreachableNode->setIcon(0, MyIconCache::icon(QStringLiteral(":/Icons/InterroAway")));
    m_unreachableNode->setText(0, tr("Unreachable"));
    m_upToDateNode->setIcon(0, MyIconCache::icon(QStringLiteral(":/Icons/YesVGreen")));
    m_upToDateNode->setText(0, connected ? tr("Up to date") : tr("Updatable modules"));
    for (QTreeWidgetItem* group : {m_updateRequiredNode, m_unreachableNode, m_upToDateNode})
        group->setExpanded(true);
    for (QTreeWidgetItem* row : {m_updateRequiredNode, m_unreachableNode, m_upToDateNode, m_placeholder})
        row->setHidden(true);
    header()->hide();

    setMenuPolicy(connected);
    connect(this, &QTreeWidget::customContextMenuRequested, this,
            &MyFlasherFirmwareList::on_listFirmware_customContextMenuRequested);
    if (m_taskManager)
        connect(m_taskManager, &MyTreatComPc::connectStateChanged, this,
                &MyFlasherFirmwareList::cb_com_connectStateChanged);
}

MyFlasherFirmwareList::~MyFlasherFirmwareList()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        firmware_rows::takeModuleRows(topLevelItem(i));
}

void MyFlasherFirmwareList::init()
{
    const bool connected = m_taskManager && m_taskManager->isConnected();
    m_upToDateNode->setText(0, connected ? tr("Up to date") : tr("Updatable modules"));
    m_upToDateNode->setExpanded(true);
}

void MyFlasherFirmwareList::setMenuPolicy(bool connected)
{
    setContextMenuPolicy(connected ? Qt::CustomContextMenu : Qt::PreventContextMenu);
}

void MyFlasherFirmwareList::cb_com_connectStateChanged(bool connected, const MyZvFtdi::SessionState& state,
                                                       const QString& message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    setMenuPolicy(connected);
}

void MyFlasherFirmwareList::cb_refreshFirmwareList()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        firmware_rows::takeModuleRows(topLevelItem(i));
    const bool updateAll = m_updater && m_updater->getIsUpdateAll();
    if (!updateAll)
        emit clearListToUpdate();
    m_systemUpToDate = true;
    for (QTreeWidgetItem* group : {m_updateRequiredNode, m_unreachableNode, m_upToDateNode})
        group->setHidden(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    MyFirmwareUpdateRules::Inputs inputs;
    inputs.connected = m_taskManager && m_taskManager->isConnected();
    inputs.firmwareFolder = QIniSettings::getFirmwarePath();
    if (m_updater)
        inputs.lastStatuses = m_updater->getLastStatuses();
    inputs.updateAll = updateAll;
    if (m_obx)
        inputs.projectVersion = m_obx->getVersion();
    if (m_model) {
        for (QBaseModule* module : m_model->getModulesbyCategory())
            toTreeWidgetItem(module, inputs);
    }

    m_systemUpToDate = m_updateRequiredNode->childCount() == 0;
    bool allHidden = true;
    for (QTreeWidgetItem* group : {m_unreachableNode, m_updateRequiredNode, m_upToDateNode}) {
        const bool empty = group->childCount() == 0;
        group->setHidden(empty);
        allHidden = allHidden && empty;
    }
    m_placeholder->setHidden(!allHidden);
    emit firmwareListRefreshed(m_systemUpToDate);
}

QTreeWidgetItem* MyFlasherFirmwareList::groupOf(MyFirmwareUpdateRules::Group group) const
{
    switch (group) {
    case MyFirmwareUpdateRules::GroupUpdateRequired:
        return m_updateRequiredNode;
    case MyFirmwareUpdateRules::GroupUnreachable:
        return m_unreachableNode;
    case MyFirmwareUpdateRules::GroupUpToDate:
        break;
    }
    return m_upToDateNode;
}

QTreeWidgetItem* MyFlasherFirmwareList::toTreeWidgetItem(QBaseModule* module,
                                                         const MyFirmwareUpdateRules::Inputs& inputs)
{
    using Rules = MyFirmwareUpdateRules;
    if (!module)
        return nullptr;
    const Rules::Verdict verdict = Rules::judge(module, inputs);
    if (verdict.path == Rules::PathNone)
        return nullptr;

    QTreeWidgetItem* row = firmware_rows::addModuleRow(groupOf(verdict.group), module);
    switch (verdict.foreground) {
    case Rules::ForegroundUnchanged:
        break;
    case Rules::ForegroundWindowText:
        row->setForeground(0, palette().brush(QPalette::Active, QPalette::WindowText));
        break;
    case Rules::ForegroundRed:
        row->setForeground(0, QBrush(QColor(QStringLiteral("red"))));
        break;
    case Rules::ForegroundOrange:
        row->setForeground(0, QBrush(QColor(QStringLiteral("orange"))));
        break;
    }
    if (!verdict.toolTip.isEmpty())
        row->setToolTip(0, verdict.toolTip);
    setVersionRow(row, verdict);
    if (!verdict.message.isEmpty()) {
        auto* message = new QTreeWidgetItem(row);
        message->setText(0, verdict.message);
        message->setForeground(0, QBrush(QColor(QStringLiteral("red"))));
    }
    if (verdict.clearsUpToDate)
        m_systemUpToDate = false;
    if (verdict.addToUpdateList)
        emit addToUpdateList(module);

    if (auto* ipModule = dynamic_cast<MyBaseIpModule*>(module)) {
        const QNetworkAddressEntry entry = ipModule->getCurrentIp();
        new QTreeWidgetItem(row, {tr("IP address : %1").arg(entry.ip().toString())});
        if (!entry.netmask().isNull())
            new QTreeWidgetItem(row, {tr("Netmask : %1").arg(entry.netmask().toString())});
        const QString status = firmware_rows::statusText(ipModule->getUpdateStatus());
        firmware_rows::addStatusRow(row, tr("Last status : %1").arg(status), status.isEmpty());
    }
    row->setExpanded(verdict.expanded);
    return row;
}

void MyFlasherFirmwareList::setVersionRow(QTreeWidgetItem* row, const MyFirmwareUpdateRules::Verdict& verdict)
{
    using Rules = MyFirmwareUpdateRules;
    auto* versionRow = new QTreeWidgetItem(row);
    firmware_rows::setUpdatableItemType(versionRow, MyFlasherEnums::Version);
    switch (verdict.label) {
    case Rules::LabelPlain:
        versionRow->setText(0, verdict.labelText);
        if (!verdict.labelColor.isEmpty())
            versionRow->setForeground(0, QBrush(QColor(verdict.labelColor)));
        break;
    case Rules::LabelVersionOnly:
        makeVersionLabel(versionRow, verdict.labelText, false);
        break;
    case Rules::LabelCurrent:
        makeVersionLabel(versionRow, currentText(verdict.currentVersion, verdict.changelogPath, verdict.licensePath),
                         false);
        break;
    case Rules::LabelUpgrade:
        makeVersionLabel(versionRow,
                         upgradeText(verdict.currentVersion, verdict.newVersion, verdict.changelogPath,
                                     verdict.licensePath),
                         true);
        break;
    case Rules::LabelUpdating:
        makeVersionLabel(versionRow, updatingText(verdict.currentVersion, verdict.changelogPath, verdict.licensePath),
                         true);
        break;
    }
}

QLabel* MyFlasherFirmwareList::makeVersionLabel(QTreeWidgetItem* versionRow, const QString& text, bool linkActions)
{
    auto* label = new QLabel(text);
    if (linkActions) {
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    }
    if (text.contains(QLatin1String("<a href=")))
        connect(label, &QLabel::linkActivated, this, &MyFlasherFirmwareList::cb_label_linkActivated);
    setItemWidget(versionRow, 0, label);
    return label;
}

QString MyFlasherFirmwareList::currentText(const QString& version, const QString& changelog, const QString& licenses)
{
    return flasherfirmwarelist::linkedText(flasherfirmwarelist::CurrentTexts, {version}, changelog, licenses);
}

QString MyFlasherFirmwareList::upgradeText(const QString& current, const QString& newest, const QString& changelog,
                                           const QString& licenses)
{
    return flasherfirmwarelist::linkedText(flasherfirmwarelist::UpgradeTexts, {current, newest}, changelog,
                                           licenses);
}

QString MyFlasherFirmwareList::updatingText(const QString& target, const QString& changelog, const QString& licenses)
{
    return flasherfirmwarelist::linkedText(flasherfirmwarelist::UpdatingTexts, {target}, changelog, licenses);
}

void MyFlasherFirmwareList::cb_label_linkActivated(QString link)
{
    // The labels link file URLs; a bare path is taken as it is.
    const QUrl url(link);
    const QString path = url.isLocalFile() ? url.toLocalFile() : link;
    QDialog* viewer = nullptr;
    if (path.endsWith(QLatin1String(".manifest")))
        viewer = new MyLicensesViewer(this, tr("Licenses"), QString(), path);
    else
        viewer = new MyMarkdownViewer(this, Qt::Dialog, tr("Changelog"), QString(), path);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setModal(false);
    viewer->show();
}

void MyFlasherFirmwareList::updateUpdatableItem(quint32 module, QString text, QString color, QTreeWidgetItem* group,
                                                MyFlasherEnums::UpdatableItemType type)
{
    firmware_rows::updateUpdatableItem(this, module, text, color, group, type, firmware_rows::LabelText::Coloured);
}

void MyFlasherFirmwareList::updateModuleStatus(quint32 module, QString status, QString color, QTreeWidgetItem* group)
{
    updateUpdatableItem(module, status, color, group, MyFlasherEnums::Status);
}

void MyFlasherFirmwareList::updateModuleVersion(quint32 module, QString version, QString color,
                                                QTreeWidgetItem* group)
{
    updateUpdatableItem(module, version, color, group, MyFlasherEnums::Version);
}

void MyFlasherFirmwareList::applyLive(quint32 module, const QString& text, const QString& color,
                                      MyFlasherEnums::UpdatableItemType type)
{
    for (QTreeWidgetItem* group : {m_upToDateNode, m_updateRequiredNode, m_unreachableNode})
        updateUpdatableItem(module, text, color, group, type);
}

void MyFlasherFirmwareList::cb_MyFlasherFtpUpdater_updateModuleVersion(quint32 module, QString version, QString color)
{
    applyLive(module, version, color, MyFlasherEnums::Version);
}

void MyFlasherFirmwareList::cb_MyFlasherFtpUpdater_updateModuleStatus(quint32 module, QString status, QString color)
{
    applyLive(module, status, color, MyFlasherEnums::Status);
}

void MyFlasherFirmwareList::on_listFirmware_customContextMenuRequested(const QPoint& pos)
{
    if (!m_updater || m_updater->getUpdateState() != MyFlasherEnums::UpdateStateDone)
        return;
    QTreeWidgetItem* item = itemAt(pos);
    if (!item || item->parent() != m_updateRequiredNode)
        return;
    QNodeData* record = firmware_rows::nodeData(item);
    QBaseModule* module = nullptr;
    if (!record || !record->getData(&module))
        return;
    bool listed = false;
    for (const QBaseModule* entry : m_updater->getListToUpdate())
        listed = listed || (entry && entry->getAbsoluteAdr() == module->getAbsoluteAdr());
    if (!listed) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherfirmwarelist Module not in list to update").noquote()
            << QStringLiteral("Module not in list to update ") + module->getModuleName();
        return;
    }

    QMenu menu(this);
    const QVariant data = QVariant::fromValue(record);
    QAction* update = menu.addAction(tr("Update this module"));
    update->setData(data);
    // The sequencer finds the module through this property of its sender.
    update->setProperty("nodeData", data);
    connect(update, &QAction::triggered, m_updater, &MyFlasherFtpUpdater::cb_updateModule);
    const int type = module->getModuleType();
    if (type == QBaseModuleDefs::XOLM02 || type == QBaseModuleDefs::XOLM04) {
        QAction* copy = menu.addAction(tr("Copy OS files to SD card"));
        copy->setData(data);
        connect(copy, &QAction::triggered, this, &MyFlasherFirmwareList::cb_copyOsToSdCard);
    }
    const QPoint global = viewport()->mapToGlobal(pos);
    if (m_runMenu)
        m_runMenu(&menu, global);
    else
        menu.exec(global);
}

void MyFlasherFirmwareList::cb_copyOsToSdCard()
{
    using flasherfirmwarelist::warnAndTell;
    auto* action = qobject_cast<QAction*>(sender());
    const QVariant data = action ? action->data() : QVariant();
    QNodeData* record = data.userType() == qMetaTypeId<QNodeData*>() ? data.value<QNodeData*>() : nullptr;
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherfirmwarelist Unable to get QNodeData")
            << "Unable to get QNodeData";
        return;
    }
    QBaseModule* module = nullptr;
    if (!record->getData(&module)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherfirmwarelist Unable to get module associated")
            << "Unable to get module associated to QNodeData";
        return;
    }
    auto* ipModule = dynamic_cast<MyBaseIpModule*>(module);
    if (!ipModule) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherfirmwarelist Can't cast basemodule to ip")
            << "Can't cast basemodule to ip module";
        return;
    }

    QVersionNumber version;
    const QString archive = MyFirmwareUpdateRules::newestFile(module, QIniSettings::getFirmwarePath(), version);
    const QString md5 = archive + QStringLiteral(".md5");
    for (const QString& source : {archive, md5}) {
        if (!QFile::exists(source)) {
            warnAndTell(QStringLiteral("File not found at name: ") + source,
                        QStringLiteral("Unable to find file : %1").arg(source));
            return;
        }
    }

    MyUserQuestion::FileQuestion question;
    question.title = tr("Select directory");
    question.directory = QIniSettings::getTmpPath();
    const QString folder = MyMessageBoxQuestion::current().getExistingDirectory(question);
    if (folder.isEmpty())
        return;

    const MyBaseIpModule::FileLists names =
        ipModule->getNeededFileLists(false, {MyBaseIpModule::FileOsArchive, MyBaseIpModule::FileOsArchiveMd5});
    const QString name = module->getModuleNameWithAdr(false, false);
    if (!names.contains(MyBaseIpModule::FileOsArchive)) {
        warnAndTell(name + QStringLiteral(" does not provide OS update filename : ") + archive,
                    QStringLiteral("%1 does not provide OS update filename : %2").arg(name, archive));
        return;
    }
    if (!names.contains(MyBaseIpModule::FileOsArchiveMd5)) {
        warnAndTell(name + QStringLiteral(" does not provide OS MD5 update filename : ") + archive,
                    QStringLiteral("%1 does not provide OS MD5 update filename : %2").arg(name, archive));
        return;
    }

    const QString archiveDest = folder + QDir::separator() + names.value(MyBaseIpModule::FileOsArchive).second;
    const QString md5Dest = folder + QDir::separator() + names.value(MyBaseIpModule::FileOsArchiveMd5).second;
    // Copied and checked before the old files go: a failed copy (a
    // write-protected or full card) is told and leaves the card as it was.
    QString error;
    if (!MyOsCardCopy::copyChecked({{archive, archiveDest}, {md5, md5Dest}}, error))
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), error,
                                         MyUserQuestion::Ok);
}

#include "app/modules/mytransformfrom.h"
#include "gui/widgets/myiconcache.h"
#include "ui_mytransformfrom.h"

#include "core/foundation/mymetatype.h"
#include "core/modules/qbasemodule.h"
#include "core/project/mymoduletransformation.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>

MyTransformFrom::MyTransformFrom(QWidget* parent, MyObxManager& project)
    : QDialog(parent), m_project(project), ui(new Ui::MyTransformFrom)
{
    MyMetaType::registerType<ModuleCategory, MyMetaType::Value>("MyTransformFrom::ModuleCategory");
    ui->setupUi(this);
    m_currentType = CategoryNone;

    for (ModuleCategory kind : {CategoryDryContacts, CategoryRelays, CategoryMasterNewVedalo,
                                CategoryMasterKeepVedalo, CategoryDetachVedalo})
        m_kindTable.insert(kind, MyModuleTransformation::ioTypesOfKind(kind));

    // The first entry becomes current as it is added, which lists kind 1.
    ui->cbTfoType->addItem(QIcon(), tr("Dry contacts"), QVariant::fromValue(CategoryDryContacts));
    ui->cbTfoType->addItem(QIcon(), tr("Relays"), QVariant::fromValue(CategoryRelays));
    ui->cbTfoType->addItem(QIcon(), tr("Displays"), QVariant::fromValue(CategoryDisplays));
    if (m_project.getParamGlobalConst().getDebugUiMode()) {
        ui->cbTfoType->addItem(QIcon(), QStringLiteral("XJERV04 to XJERV05 (a new XVEDALO01 will be created)"),
                               QVariant::fromValue(CategoryMasterNewVedalo));
        ui->cbTfoType->addItem(
            QIcon(), QStringLiteral("XJERV04+XVEDALO01 to XJERV05 (existing XVEDALO01 will be attached to XJERV05)"),
            QVariant::fromValue(CategoryMasterKeepVedalo));
        ui->cbTfoType->addItem(QIcon(), QStringLiteral("XJERV05 to XJERV04 (detach XVEDALO)"),
                               QVariant::fromValue(CategoryDetachVedalo));
    }
    adjustSize();
}

MyTransformFrom::~MyTransformFrom()
{
    clearAllTrees();
    delete ui;
}

int MyTransformFrom::countFreeIos(const QBaseModule& module, const QBaseIoDefs::TypeIo& type) const
{
    return MyModuleTransformation(m_project).countFreeIos(module, type);
}

void MyTransformFrom::clearAllTrees()
{
    m_usedModules.clear();
    m_unusedModules.clear();
    m_sourceModules.clear();
    m_destModules.clear();
}

QList<QBaseIoDefs::TypeIo> MyTransformFrom::currentIoTypes() const
{
    return m_kindTable.value(ModuleCategory(m_currentType));
}

void MyTransformFrom::on_cbTfoType_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (!combo)
        return;
    clearAllTrees();
    m_currentType = combo->currentData().value<ModuleCategory>();

    switch (m_currentType) {
    case CategoryDryContacts:
    case CategoryRelays:
        ui->lblRemark->clear();
        ui->chkCompactIo->setEnabled(true);
        break;
    case CategoryDisplays:
        ui->lblRemark->setText(tr("Just check one XOLM0x in '%1' zone and one XOLM0x in '%2' zone and click on OK. "
                                  "If video output of a XOLM04 is used, you will not be able to convert it to a XOLM02.")
                                   .arg(ui->grpUsed->title(), ui->grpUnused->title()));
        ui->chkCompactIo->setChecked(false);
        ui->chkCompactIo->setEnabled(false);
        break;
    case CategoryMasterNewVedalo:
    case CategoryMasterKeepVedalo:
    case CategoryDetachVedalo:
        ui->lblRemark->clear();
        break;
    default:
        return;
    }

    const MyModuleTransformation::Listing listing = MyModuleTransformation(m_project).listModules(m_currentType);
    m_usedModules = listing.used;
    m_unusedModules = listing.unused;
    updateAllTrees();
}

void MyTransformFrom::fillList(QListWidget* widget, const QList<QBaseModule*>& modules)
{
    for (QBaseModule* module : modules) {
        auto* item = new QListWidgetItem(MyIconCache::icon(module->getNodeIcon()), module->getModuleNameWithAdr(false, false));
        item->setData(Qt::UserRole, QVariant::fromValue(module));
        widget->addItem(item);
    }
}

void MyTransformFrom::updateAllTrees()
{
    for (QListWidget* widget : {ui->treeUsed, ui->treeUnused, ui->treeSourceItems, ui->treeDestItems}) {
        while (widget->count() > 0)
            delete widget->takeItem(0);
    }
    fillList(ui->treeUsed, m_usedModules);
    fillList(ui->treeUnused, m_unusedModules);
    fillList(ui->treeSourceItems, m_sourceModules);
    fillList(ui->treeDestItems, m_destModules);

    const MyModuleTransformation::Counts counts =
        MyModuleTransformation(m_project).countIos(currentIoTypes(), m_sourceModules, m_destModules);
    m_total = counts.total;
    m_required = counts.required;
    m_available = counts.available;
    ui->lblTotSrcIo->setText(tr("Total IOs to replace : %1").arg(m_total));
    ui->lblMinIoReq->setText(tr("Minimum of IOs required : %1").arg(m_required));
    ui->lblTotDestIo->setText(tr("New IOs available : %1").arg(m_available));
    updateButtons(m_total, m_required, m_available);
}

void MyTransformFrom::updateButtons(int total, int required, int available)
{
    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    if (required == 0) {
        ui->lblMinIoReq->setStyleSheet(QString());
        ok->setEnabled(false);
    } else if (required > available) {
        ui->lblMinIoReq->setStyleSheet(QStringLiteral("QLabel { color: red;}"));
        ok->setEnabled(false);
    } else {
        ui->lblMinIoReq->setStyleSheet(QString());
        ok->setEnabled(true);
        const bool forced = total > available;
        ui->chkCompactIo->setChecked(forced);
        ui->chkCompactIo->setEnabled(!forced);
    }

    const auto enableGroups = [this](bool used, bool unused, bool sources, bool destinations) {
        ui->grpUsed->setEnabled(used);
        ui->grpUnused->setEnabled(unused);
        ui->grpSrcReplace->setEnabled(sources);
        ui->grpDestReplace->setEnabled(destinations);
    };
    switch (m_currentType) {
    case CategoryDisplays:
        enableGroups(true, true, true, true);
        ok->setEnabled(!m_sourceModules.isEmpty() && !m_destModules.isEmpty());
        break;
    case CategoryMasterNewVedalo:
    case CategoryDetachVedalo:
        enableGroups(false, false, false, false);
        ok->setEnabled(true);
        break;
    case CategoryMasterKeepVedalo:
        enableGroups(true, false, true, false);
        ok->setEnabled(!m_sourceModules.isEmpty());
        break;
    default:
        enableGroups(true, true, true, true);
        break;
    }

    // Refusals the transfer could not carry out without leaving references
    // to destroyed I/Os: a module in both roles, a master still in use.
    const MyModuleTransformation transformation(m_project);
    if (MyModuleTransformation::sharesModule(m_sourceModules, m_destModules))
        ok->setEnabled(false);
    if ((m_currentType == CategoryMasterNewVedalo || m_currentType == CategoryMasterKeepVedalo)
        && transformation.masterIsInUse())
        ok->setEnabled(false);
}

QBaseModule* MyTransformFrom::clickedModule(QListWidgetItem* item) const
{
    if (!qobject_cast<QListWidget*>(sender()) || !item)
        return nullptr;
    return item->data(Qt::UserRole).value<QBaseModule*>();
}

void MyTransformFrom::moveAll(QList<QBaseModule*>& from, QList<QBaseModule*>& to)
{
    to += from;
    from.clear();
}

void MyTransformFrom::choose(QBaseModule* module, QList<QBaseModule*>& offered, QList<QBaseModule*>& chosen)
{
    if (!module)
        return;
    // One module per side under "Displays": the earlier choice goes back.
    if (m_currentType == CategoryDisplays)
        moveAll(chosen, offered);
    chosen.append(module);
    offered.removeOne(module);
    updateAllTrees();
}

void MyTransformFrom::giveBack(QBaseModule* module, QList<QBaseModule*>& chosen, QList<QBaseModule*>& offered)
{
    if (!module)
        return;
    if (m_currentType == CategoryDisplays) {
        moveAll(chosen, offered);
    } else {
        chosen.removeOne(module);
        offered.append(module);
    }
    updateAllTrees();
}

void MyTransformFrom::on_treeUsed_itemDoubleClicked(QListWidgetItem* item)
{
    choose(clickedModule(item), m_usedModules, m_sourceModules);
}

void MyTransformFrom::on_treeUnused_itemDoubleClicked(QListWidgetItem* item)
{
    choose(clickedModule(item), m_unusedModules, m_destModules);
}

void MyTransformFrom::on_treeSourceItems_itemDoubleClicked(QListWidgetItem* item)
{
    giveBack(clickedModule(item), m_sourceModules, m_usedModules);
}

void MyTransformFrom::on_treeDestItems_itemDoubleClicked(QListWidgetItem* item)
{
    giveBack(clickedModule(item), m_destModules, m_unusedModules);
}

void MyTransformFrom::on_buttonBox_accepted()
{
    MyModuleTransformation::Choice choice;
    choice.kind = m_currentType;
    choice.sources = m_sourceModules;
    choice.destinations = m_destModules;
    choice.compact = ui->chkCompactIo->isChecked();
    const MyModuleTransformation::Result result = MyModuleTransformation(m_project).apply(choice, &m_usedModules);
    // The lists must not name modules the transfer destroyed.
    for (QBaseModule* removed : result.removed) {
        m_sourceModules.removeAll(removed);
        m_destModules.removeAll(removed);
        m_unusedModules.removeAll(removed);
        m_usedModules.removeAll(removed);
    }
    // A transformation that cannot be carried out changed nothing: the dialog
    // says why and stays open.
    if (!result.refusal.isEmpty()) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, tr("Transform modules"), result.refusal,
                                         MyUserQuestion::Ok);
        return;
    }
    accept();
}

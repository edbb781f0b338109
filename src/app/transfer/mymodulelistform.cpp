#include "app/transfer/mymodulelistform.h"

#include "ui_mymodulelistform.h"

#include "app/transfer/myreplaceform.h"
#include "core/foundation/utils.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>

namespace mymodulelistform {

constexpr int AddressRole = Qt::UserRole;

QBaseModuleDefs::ModuleType typeOf(quint32 address)
{
    return QBaseModuleDefs::ModuleType(address >> 24);
}

bool isMasterAddress(quint32 address)
{
    return QBaseModuleDefs::isXjerv(typeOf(address));
}

// A module of one push-button family is replaced only by one with as many faces.
bool canReplace(const MyReplacedCardInfo& replaced, const MyReplacedCardInfo& candidate)
{
    if (typeOf(replaced.getAbsAddr()) != typeOf(candidate.getAbsAddr()))
        return false;
    if (typeOf(replaced.getAbsAddr()) == QBaseModuleDefs::XPOLUT0X)
        return QBaseModuleDefs::xpolut0xGetFace(replaced.getVersion())
            == QBaseModuleDefs::xpolut0xGetFace(candidate.getVersion());
    return true;
}

QString addressText(quint32 address)
{
    return QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace mymodulelistform

MyModuleListForm::MyModuleListForm(QWidget* parent, Qt::WindowFlags flags, const MyObxManager& project,
                                   const QList<MyScannedCardInfo>& modules, bool listMasters,
                                   const unsigned int& masterAddress)
    : QDialog(parent, flags)
    , ui(new Ui_MyModuleListForm)
    , m_project(project)
    , m_masterAddress(masterAddress)
{
    using namespace mymodulelistform;
    ui->setupUi(this);

    const QBaseModule* master = project.getModuleFromAddress(quint32(masterAddress));
    ui->labelMaster->setText(master ? master->getModuleNameWithAdr(true, false) : addressText(masterAddress));

    QHash<quint32, const MyScannedCardInfo*> listed;
    listed.reserve(modules.size());
    for (const MyScannedCardInfo& module : modules)
        listed.insert(module.getAbsAddr(), &module);

    QSet<quint32> inProject;
    if (master) {
        const QBaseModule::ChildHash& children = master->getChildModules();
        // Rows in address order, whatever the hash's order.
        QList<quint32> addresses = children.keys();
        std::sort(addresses.begin(), addresses.end());
        for (quint32 address : qAsConst(addresses)) {
            const QBaseModule* child = children.value(address);
            if (!child || (!listMasters && isMasterAddress(child->getAbsoluteAdr())))
                continue;
            MyReplacedCardInfo record = Utils::replacedInfoFromModule(*child);
            inProject.insert(child->getAbsoluteAdr());
            const auto found = listed.constFind(child->getAbsoluteAdr());
            if (found != listed.constEnd()) {
                record.setVersion(found.value()->getVersion());
                record.setAway(false);
                m_present.append(record);
            } else {
                record.setAway(true);
                m_away.append(record);
            }
        }
    }
    for (const MyScannedCardInfo& module : modules) {
        if (inProject.contains(module.getAbsAddr()) || (!listMasters && isMasterAddress(module.getAbsAddr())))
            continue;
        // A module of the project elsewhere in the installation is not new.
        if (project.getModuleFromAddress(module.getAbsAddr()))
            continue;
        MyReplacedCardInfo record;
        record = module;
        record.setAway(false);
        QBaseModuleDefs::ModuleType type;
        if (!QBaseModuleDefs::validateModuleType(quint8(module.getAbsAddr() >> 24), type)) {
            record.setModuleName(tr("Unknown module type %1 [%2]: not added")
                                     .arg(QString::number(module.getAbsAddr() >> 24, 16).rightJustified(2, '0').toUpper())
                                     .arg(module.getAbsAddr() & 0xFFFFFFu));
            m_unknown.append(record);
            continue;
        }
        record.setModuleName(QBaseModuleDefs::getRefNameWithAdr(module.getAbsAddr(), module.getVersion()));
        m_new.append(record);
    }

    for (QTreeWidget* tree : {ui->treePresent, ui->treeAway, ui->treeNew})
        tree->setHeaderLabels({tr("Name"), tr("Address")});
    fillLists();
}

MyModuleListForm::~MyModuleListForm()
{
    delete ui;
}

void MyModuleListForm::fillTree(QTreeWidget* tree, const QList<MyReplacedCardInfo>& records,
                                const QList<MyReplacedCardInfo>& unknown)
{
    tree->clear();
    for (const MyReplacedCardInfo& record : records) {
        auto* item = new QTreeWidgetItem(tree);
        const quint32 original = originalAddress(record.getAbsAddr());
        QString name = record.getModuleName();
        if (original != record.getAbsAddr())
            name += QStringLiteral(" -> ") + QBaseModuleDefs::getRefNameWithAdr(record.getAbsAddr(), record.getVersion());
        item->setText(0, name);
        item->setText(1, mymodulelistform::addressText(record.getAbsAddr()));
        item->setData(0, mymodulelistform::AddressRole, QVariant::fromValue<quint32>(record.getAbsAddr()));
    }
    // Listed for the user to see, greyed out: nothing can be made of them.
    for (const MyReplacedCardInfo& record : unknown) {
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, record.getModuleName());
        item->setText(1, mymodulelistform::addressText(record.getAbsAddr()));
        item->setToolTip(0, tr("This program does not know this kind of module: it is not added to the project."));
        item->setFlags(Qt::NoItemFlags);
    }
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
    // Wide enough for both columns, so no address is cut off.
    const int columns = tree->columnWidth(0) + tree->columnWidth(1);
    tree->setMinimumWidth(columns + 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width());
}

void MyModuleListForm::fillLists()
{
    fillTree(ui->treePresent, m_present);
    fillTree(ui->treeAway, m_away);
    fillTree(ui->treeNew, m_new, m_unknown);
    updateReplaceButton();
}

quint32 MyModuleListForm::originalAddress(quint32 current) const
{
    for (auto it = m_replacements.cbegin(); it != m_replacements.cend(); ++it) {
        if (it.value() == current)
            return it.key();
    }
    return current;
}

QList<MyReplacedCardInfo>* MyModuleListForm::findProjectRecord(quint32 address, int& row)
{
    for (QList<MyReplacedCardInfo>* list : {&m_present, &m_away}) {
        for (row = 0; row < list->size(); ++row) {
            if (list->at(row).getAbsAddr() == address)
                return list;
        }
    }
    row = -1;
    return nullptr;
}

bool MyModuleListForm::isUsedAddress(quint32 address) const
{
    // A module of the project keeps its address until applyChanges, even when
    // it is about to be replaced.
    if (m_project.getModuleFromAddress(address))
        return true;
    for (auto it = m_replacements.cbegin(); it != m_replacements.cend(); ++it) {
        if (it.value() == address)
            return true;
    }
    return false;
}

void MyModuleListForm::replaceAbsAdr(quint32 absAddr)
{
    int row = -1;
    QList<MyReplacedCardInfo>* list = findProjectRecord(absAddr, row);
    if (!list)
        return;
    const QBaseModule* module = m_project.getModuleFromAddress(originalAddress(absAddr));
    if (module && module->getBuiltIn()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymodulelistform Built in module").noquote()
            << "Built-in module" << module->getModuleNameWithAdr(true, false) << "cannot be replaced";
        return;
    }

    const MyReplacedCardInfo replaced = list->at(row);
    QList<MyReplacedCardInfo> candidates;
    for (const MyReplacedCardInfo& found : qAsConst(m_new)) {
        if (mymodulelistform::canReplace(replaced, found))
            candidates.append(found);
    }

    MyReplaceForm form(this, candidates, replaced);
    while (MyMessageBoxQuestion::current().exec(&form) == QDialog::Accepted) {
        const quint32 chosen = form.getReplaceAdr();
        if (isUsedAddress(chosen))
            continue;
        MyReplacedCardInfo record = replaced;
        record.setAbsAddr(chosen);
        for (int i = 0; i < m_new.size(); ++i) {
            if (m_new.at(i).getAbsAddr() != chosen)
                continue;
            // The module found on the bus takes the place of the replaced one.
            record.setVersion(m_new.at(i).getVersion());
            record.setAway(false);
            m_new.removeAt(i);
            break;
        }
        m_replacements.insert(originalAddress(absAddr), chosen);
        list->removeAt(row);
        (record.getAway() ? m_away : m_present).append(record);
        fillLists();
        return;
    }
}

void MyModuleListForm::applyChanges(MyObxManager& project)
{
    // One change, one notification, however many modules it adds.
    const MyObxManager::ChangeBatch batch(project);
    // Modules are found by the addresses they have in the project now, before
    // any of them moves.
    QList<QPair<QBaseModule*, MyReplacedCardInfo>> known;
    for (const QList<MyReplacedCardInfo>* list : {&m_present, &m_away}) {
        for (const MyReplacedCardInfo& record : *list) {
            if (QBaseModule* module = project.getModuleFromAddress(originalAddress(record.getAbsAddr())))
                known.append({module, record});
        }
    }
    QList<quint32> movedFrom;
    for (const auto& entry : qAsConst(known)) {
        QBaseModule* module = entry.first;
        const MyReplacedCardInfo& record = entry.second;
        const quint32 oldAddress = module->getAbsoluteAdr();
        if (record.getAbsAddr() != oldAddress) {
            module->setModuleAdress(record.getAbsAddr());
            movedFrom.append(oldAddress);
        }
        module->setAway(record.getAway());
        if (!record.getAway() && !record.getVersion().isNull())
            module->setVersion(record.getVersion());
    }
    // The index rebuilt once for all the moves; it leaves the masters' own
    // hash under the old addresses.
    if (!movedFrom.isEmpty()) {
        project.reloadModuleHash();
        for (quint32 oldAddress : qAsConst(movedFrom))
            project.updateModuleAddress(oldAddress, 0);
    }

    QBaseModule* master = project.getModuleFromAddress(quint32(m_masterAddress));
    for (const MyReplacedCardInfo& record : qAsConst(m_new)) {
        QBaseModuleDefs::ModuleType type;
        if (!QBaseModuleDefs::validateModuleType(quint8(record.getAbsAddr() >> 24), type)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodulelistform Unable to convert modtype from")
                << "Unable to convert modtype from" << (record.getAbsAddr() >> 24);
            continue;
        }
        QBaseModule* module = project.CreateModuleItem(type, record.getAbsAddr(), record.getVersion());
        if (!module) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodulelistform Unable to create module").noquote()
                << "Unable to create module" << mymodulelistform::addressText(record.getAbsAddr());
            continue;
        }
        if (master)
            module->assignNewParentModule(master);
    }
    project.setModified(true);
}

quint32 MyModuleListForm::selectedAddress() const
{
    for (QTreeWidget* tree : {ui->treeAway, ui->treePresent}) {
        if (QTreeWidgetItem* item = tree->currentItem(); item && item->isSelected())
            return item->data(0, mymodulelistform::AddressRole).toUInt();
    }
    return 0;
}

void MyModuleListForm::updateReplaceButton()
{
    const quint32 address = selectedAddress();
    const QBaseModule* module = address ? m_project.getModuleFromAddress(originalAddress(address)) : nullptr;
    ui->pbReplace->setEnabled(module && !module->getBuiltIn());
}

void MyModuleListForm::on_pbReplace_clicked()
{
    if (const quint32 address = selectedAddress())
        replaceAbsAdr(address);
}

void MyModuleListForm::on_treeAway_itemSelectionChanged()
{
    if (!ui->treeAway->selectedItems().isEmpty())
        ui->treePresent->clearSelection();
    updateReplaceButton();
}

void MyModuleListForm::on_treePresent_itemSelectionChanged()
{
    if (!ui->treePresent->selectedItems().isEmpty())
        ui->treeAway->clearSelection();
    updateReplaceButton();
}

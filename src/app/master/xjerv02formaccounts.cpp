/*
 * Lets the user manage the master's accounts and the project's access cards. The account buttons
 * do not write to the master themselves: their dialog fills m_account, a start step joins the
 * queue, and the step that sends the write reads m_account later. Aliases and releases of cards
 * change the project at once through m_obx, while clearing the card log goes through the queue.
 * The tables are built from m_accountsRead and m_tokens, so these copies must be renewed together
 * with them.
 */
#include "app/master/xjerv02form.h"

#include "ui_xjerv02form.h"

#include "app/master/mymasteraccounts.h"

#include "core/io/myaccessctrlio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/params/mycardaccessitem.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QMetaEnum>
#include <QStandardItemModel>

namespace Xjerv02FormAccountsDetail {

// Cells of this column carry the card's key under Qt::UserRole. The selection, alias and release
// slots read it there, so moving the id cell means changing this number.
constexpr int XjervCardIdColumn = 3;

QTableWidgetItem* xjervTextCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    // A typed text would not be carried back to the project, so the cells cannot be edited.
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

} // namespace Xjerv02FormAccountsDetail

using namespace Xjerv02FormAccountsDetail;

void xjerv02form::fillPasswordsTable()
{
    // Shows what was last read from the master. m_passwordsModel starts as null, which is why
    // clearAccounts and the removal test it first.
    MyMasterAccounts(true).fillTable(ui->tvPasswords, m_passwordsModel, m_accountsRead);
}

bool xjerv02form::editCredentialsDialog(QString& userName, QString& password, ServiceTypes& services, bool adminOnly,
                                        MyAceItem::Permission& permission)
{
    // The references give the dialog its starting values. What gets sent later is m_account, so
    // the slots copy nothing after acceptance.
    return MyMasterAccounts(true).editCredentials(this, userName, password, services, permission, adminOnly,
                                                   m_account);
}

int xjerv02form::countAmbervaultAdmins() const
{
    return MyMasterAccounts::countAmbervaultAdmins(m_accountsRead);
}

void xjerv02form::on_pbAddAccount_clicked()
{
    // The first account with access from Ambervault must be an administrator.
    const bool hasAmbervault = MyMasterAccounts::hasService(m_accountsRead, MyMasterAccounts::ServiceAmbervault);
    QString userName;
    QString password;
    // With an Ambervault account already read, a new one starts with ServicePlainWire alone (2).
    // Otherwise both flags are preset (1 | 2 = 3) and adminOnly is passed as true.
    ServiceTypes services = hasAmbervault ? ServiceTypes(ServicePlainWire) : ServiceTypes(ServicePlainWire | ServiceAmbervault);
    MyAceItem::Permission permission = MyAceItem::Permission(-1);
    const bool accepted = editCredentialsDialog(userName, password, services, !hasAmbervault, permission);
    // Wiped before the answer is tested, so a cancelled dialog leaves no password in this variable
    // either.
    MyMasterAccounts::wipe(password);
    if (!accepted)
        return;
    addTaskToPerform(MyMasterEthPlan::SubTaskStartSetAccount);
    queueCheckPending();
}

void xjerv02form::on_pbEditAccount_clicked()
{
    const int admins = countAmbervaultAdmins();
    const QModelIndex current = ui->tvPasswords->currentIndex();
    MyMasterAccounts::Credentials row;
    if (!current.isValid() || !MyMasterAccounts(true).readRow(m_passwordsModel, current.row(), row))
        return;
    QString password;
    ServiceTypes services(row.services);
    // The last administrator with access from Ambervault stays one.
    const bool adminOnly = admins == 1 && services.testFlag(ServiceAmbervault);
    const bool accepted = editCredentialsDialog(row.userName, password, services, adminOnly, row.permission);
    MyMasterAccounts::wipe(password);
    if (!accepted)
        return;
    addTaskToPerform(MyMasterEthPlan::SubTaskStartSetAccount);
    queueCheckPending();
}

void xjerv02form::on_pbRemoveAccount_clicked()
{
    const int admins = countAmbervaultAdmins();
    const QModelIndex current = ui->tvPasswords->currentIndex();
    if (!current.isValid() || !m_passwordsModel)
        return;
    const int row = current.row();
    QStandardItem* permissionItem = m_passwordsModel->item(row, 3);
    // Column 3 keeps the permission as a number under Qt::UserRole; a row without it is not
    // offered for removal.
    if (!permissionItem || !permissionItem->data(Qt::UserRole).isValid())
        return;
    const quint32 permission = permissionItem->data(Qt::UserRole).toUInt();
    // With three rows and one Ambervault administrator, a row with the admin permission is
    // refused. When it is the only row, the removal goes on and leaves an empty list.
    if (m_passwordsModel->rowCount() > 1 && admins == 1 && permission == MyAceItem::PermissionAdmin) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("You can not remove the only admin account !"), MyUserQuestion::Ok);
        return;
    }
    QStandardItem* nameItem = m_passwordsModel->item(row, 0);
    if (!nameItem || !MyMasterAccounts::confirmRemoval(nameItem->text()))
        return;
    // Puts the account to remove into m_account, where SubTaskRemoveAccount finds it once the
    // queue gets there.
    MyMasterAccounts::nameForRemoval(m_account, nameItem->text());
    addTaskToPerform(MyMasterEthPlan::SubTaskStartRemoveAccount);
    queueCheckPending();
}

// ---- Access cards

void xjerv02form::insertCardLogRow(const QPair<MyCardAccessItem, QDateTime>& entry,
                                   const MyStreamTools::UnknownZoneDateTime& zone)
{
    QTableWidget* table = ui->tableCardLog;
    const bool sorting = table->isSortingEnabled();
    // With sorting on, the first setItem could move the new row and the next cells would land in
    // another one. The former setting comes back after the last cell.
    table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    // A time in a zone this computer lacks is shown as sent, with its zone.
    const QString when = zone.isNull() ? entry.second.toString()
                                       : tr("%1 %2 (unknown zone %3)")
                                             .arg(zone.date.toString(), zone.time.toString(), zone.zoneId);
    table->setItem(row, 0, xjervTextCell(when));
    table->setItem(row, 1, xjervTextCell(MyMasterEthPlan::cardIdText(entry.first.getId())));
    table->setItem(row, 2, xjervTextCell(entry.first.getName()));
    table->setSortingEnabled(sorting);
}

bool xjerv02form::isCardUsed(const QByteArray& key) const
{
    // On a module without an access control io the cards show as unused, and m_obx is not asked.
    // The cast gives null for a missing io.
    return dynamic_cast<MyAccessCtrlIo*>(m_module->getIo(QBaseIoDefs::TypeAccessCtrlIo, 0))
        && m_obx->isCardAccesItemUsed(key, nullptr);
}

void xjerv02form::insertCardTokenRow(const QByteArray& key, QSharedPointer<MyCardAccessItem> item)
{
    if (!item)
        return;
    QTableWidget* table = ui->tableCardMgmt;
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    auto* holder = new QWidget(table);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* used = new QLabel(holder);
    used->setObjectName(QStringLiteral("labelUsed"));
    used->setAlignment(Qt::AlignCenter);
    const bool isUsed = isCardUsed(item->getUuid());
    used->setPixmap(QPixmap(isUsed ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed")));
    used->setProperty("used", isUsed);
    layout->addWidget(used);
    table->setCellWidget(row, 0, holder);
    table->setItem(row, 1, xjervTextCell(item->getName()));
    // A bus a newer master names is carried: it is shown with its number.
    const char* bus = QMetaEnum::fromType<MyCardAccessItem::BusSource>().valueToKey(item->getBusSource());
    table->setItem(row, 2, xjervTextCell(bus ? QString::fromLatin1(bus)
                                             : tr("Unknown (%1)").arg(int(item->getBusSource()))));
    QTableWidgetItem* idCell = xjervTextCell(MyMasterEthPlan::cardIdText(item->getId()));
    // Row numbers change when the user sorts, so the key travels with the cell and finds the card
    // again in m_tokens.
    idCell->setData(Qt::UserRole, key);
    table->setItem(row, XjervCardIdColumn, idCell);
    table->setSortingEnabled(sorting);
    m_obx->addCardAccessItem(key, item);
}

void xjerv02form::on_tableCardMgmt_itemSelectionChanged()
{
    QTableWidget* table = ui->tableCardMgmt;
    if (table->currentRow() >= 0) {
        // A card the project still uses cannot be released from here. A missing id cell leaves the
        // button as it was.
        if (QTableWidgetItem* cell = table->item(table->currentRow(), XjervCardIdColumn))
            ui->pbReleaseToken->setEnabled(!m_obx->isCardAccesItemUsed(cell->data(Qt::UserRole).toByteArray(), nullptr));
    }
    ui->pbAssignToken->setEnabled(true);
}

void xjerv02form::on_pbAssignToken_clicked()
{
    QTableWidget* table = ui->tableCardMgmt;
    const int row = table->currentRow();
    QTableWidgetItem* cell = row >= 0 ? table->item(row, XjervCardIdColumn) : nullptr;
    if (!cell)
        return;
    const QByteArray key = cell->data(Qt::UserRole).toByteArray();
    // value() gives a null pointer for a key m_tokens does not hold, so a stale row ends the slot
    // below.
    const QSharedPointer<MyCardAccessItem> item = m_tokens.value(key);
    if (key.isEmpty() || !item)
        return;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("aliasDialog"));
    dialog.setWindowTitle(tr("Set an alias"));
    dialog.setLabelText(tr("Alias"));
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(item->getName());
    if (MyMessageBoxQuestion::current().exec(&dialog) != QDialog::Accepted)
        return;
    const QString alias = dialog.textValue();
    if (alias.isEmpty())
        return;
    // The item is the project's own: the alias is in the project at once,
    // whatever this dialog's answer, so the project must say so.
    const bool renamed = alias != item->getName();
    // The names are compared before this call; afterwards they would be equal and the project
    // would not be marked as modified.
    item->setName(alias);
    if (QTableWidgetItem* aliasCell = table->item(row, 1))
        aliasCell->setText(alias);
    m_obx->addCardAccessItem(key, item);
    if (renamed)
        m_obx->setModified(true);
}

void xjerv02form::on_pbClearCardLog_clicked()
{
    MyUserQuestion::Question question{
        MyUserQuestion::IconWarning,
        tr("Warning"),
        tr("Log of access card will be cleared in the Master (%1).%2Do you really want to continue ?")
            .arg(m_module->getModuleNameWithAdr(false, false), QStringLiteral("<br>")),
        true,
        QString(),
        QString(),
        MyUserQuestion::Yes | MyUserQuestion::No,
        MyUserQuestion::No};
    if (MyMessageBoxQuestion::current().ask(question) != MyUserQuestion::Yes)
        return;
    // The table keeps its rows until the master acknowledges; decodeReply empties it then.
    addTaskToPerform(MyMasterEthPlan::SubTaskStartClearCardLog);
    queueCheckPending();
}

void xjerv02form::rebuildTokenTable()
{
    ui->tableCardMgmt->setRowCount(0);
    // The loop runs over this copy, so addCardAccessItem, called for each inserted row, does not
    // change the hash being walked.
    m_tokens = m_obx->getCardAccessItems();
    for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it) {
        if (it.value() && !it.key().isEmpty())
            insertCardTokenRow(it.key(), it.value());
    }
}

void xjerv02form::on_pbReleaseToken_clicked()
{
    QTableWidget* table = ui->tableCardMgmt;
    const int row = table->currentRow();
    QTableWidgetItem* cell = row >= 0 ? table->item(row, XjervCardIdColumn) : nullptr;
    if (!cell)
        return;
    const QByteArray key = cell->data(Qt::UserRole).toByteArray();
    if (key.isEmpty() || !m_tokens.contains(key))
        return;
    m_obx->deleteCardAccessItem(key);
    // Removed at once, whatever this dialog's answer (a used card stays).
    if (!m_obx->getCardAccessItems().contains(key))
        m_obx->setModified(true);
    // The project may have kept the card, so the table and m_tokens are taken from it again
    // instead of just dropping the row.
    rebuildTokenTable();
    // Both buttons go off after the rebuild, because a selection change during it could switch
    // them on with no card chosen.
    ui->pbAssignToken->setEnabled(false);
    ui->pbReleaseToken->setEnabled(false);
}

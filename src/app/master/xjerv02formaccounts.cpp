#include "app/master/xjerv02form.h"

#include "ui_xjerv02form.h"

#include "core/io/myaccessctrlio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/params/mycardaccessitem.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mypasswordlineedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMetaEnum>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace Xjerv02FormAccountsDetail {

constexpr int XjervCardIdColumn = 3;

QStandardItem* xjervServiceItem(bool set)
{
    auto* item = new QStandardItem(QIcon(set ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed")),
                                   set ? xjerv02form::tr("Enabled") : xjerv02form::tr("Disabled"));
    item->setData(set, Qt::UserRole);
    return item;
}

QStandardItem* xjervPermissionItem(MyAceItem::Permission permission)
{
    auto* item = new QStandardItem;
    switch (quint32(permission)) {
    case MyAceItem::PermissionAdmin:
        item->setText(xjerv02form::tr("Administrator"));
        item->setIcon(QIcon(QStringLiteral(":/PrgIcons/ClefTangoBlueIco")));
        break;
    case MyAceItem::PermissionOperator:
    case MyAceItem::PermissionReadOnly:
        item->setText(xjerv02form::tr("Viewer (read-only)"));
        item->setIcon(QIcon(QStringLiteral(":/PrgIcons/Visible")));
        break;
    case MyAceItem::PermissionNone:
        item->setText(xjerv02form::tr("None"));
        item->setIcon(QIcon(QStringLiteral(":/Icons/NoXRed")));
        break;
    default:
        return item;
    }
    item->setData(QVariant::fromValue(quint32(permission)), Qt::UserRole);
    return item;
}

QTableWidgetItem* xjervTextCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

} // namespace Xjerv02FormAccountsDetail

using namespace Xjerv02FormAccountsDetail;

void xjerv02form::fillPasswordsTable()
{
    ui->tvPasswords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!m_passwordsModel)
        return;
    m_passwordsModel->removeRows(0, m_passwordsModel->rowCount());
    for (auto it = m_accountsRead.cbegin(); it != m_accountsRead.cend(); ++it) {
        const MyAceItem& account = it.value();
        const int row = m_passwordsModel->rowCount();
        m_passwordsModel->setRowCount(row + 1);
        m_passwordsModel->setItem(row, 0, new QStandardItem(account.getUserName()));
        m_passwordsModel->setItem(row, 1, xjervServiceItem(account.getServices() & ServicePlainWire));
        m_passwordsModel->setItem(row, 2, xjervServiceItem(account.getServices() & ServiceAmbervault));
        m_passwordsModel->setItem(row, 3, xjervPermissionItem(account.getPermission()));
    }
    m_passwordsModel->sort(0, Qt::AscendingOrder);
    ui->tvPasswords->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

bool xjerv02form::editCredentialsDialog(QString& userName, QString& password, ServiceTypes& services, bool adminOnly,
                                        MyAceItem::Permission& permission)
{
    auto* editor = new QDialog(this);
    editor->setObjectName(QStringLiteral("credentialsDialog"));
    auto* form = new QFormLayout(editor);
    auto* nameEdit = new QLineEdit(userName, editor);
    nameEdit->setObjectName(QStringLiteral("lineEditUserName"));
    auto* passwordEdit = new MyPasswordLineEdit(password, editor);
    passwordEdit->setObjectName(QStringLiteral("lineEditPassword"));
    form->addRow(tr("Username"), nameEdit);
    form->addRow(tr("Password"), passwordEdit);
    auto* permissions = new QComboBox(editor);
    permissions->setObjectName(QStringLiteral("comboBoxPermission"));
    const auto addPermission = [&](const QString& text, MyAceItem::Permission value) {
        permissions->addItem(text, QVariant::fromValue(quint32(value)));
        if (permission == value)
            permissions->setCurrentIndex(permissions->count() - 1);
    };
    addPermission(tr("Administrator"), MyAceItem::PermissionAdmin);
    if (!adminOnly) {
        addPermission(tr("Viewer (read-only)"), MyAceItem::PermissionReadOnly);
        addPermission(tr("Disabled"), MyAceItem::PermissionNone);
    }
    form->addRow(permissions);
    auto* group = new QGroupBox(editor);
    auto* groupLayout = new QVBoxLayout(group);
    //: %1 will be PlainWire
    auto* plainWire = new QCheckBox(tr("Control using %1").arg(QStringLiteral("PlainWire")), group);
    plainWire->setObjectName(QStringLiteral("checkBoxPlainWire"));
    //: %1 will be replaced by 'PlainWire'; %2 will be replaced by 'Home Assistant'
    plainWire->setToolTip(tr("%1 is required for %2").arg(QStringLiteral("PlainWire"), QStringLiteral("Home Assistant")));
    plainWire->setChecked(services.testFlag(ServicePlainWire));
    plainWire->adjustSize();
    auto* ambervault = new QCheckBox(tr("Modify using %1").arg(QStringLiteral("Ambervault")), group);
    ambervault->setObjectName(QStringLiteral("checkBoxAmbervault"));
    ambervault->setChecked(services.testFlag(ServiceAmbervault) || adminOnly);
    ambervault->setEnabled(!adminOnly);
    ambervault->adjustSize();
    groupLayout->addWidget(plainWire);
    groupLayout->addWidget(ambervault);
    form->addRow(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, editor);
    buttons->setObjectName(QStringLiteral("buttonBoxCredentials"));
    connect(buttons, &QDialogButtonBox::accepted, editor, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, editor, &QDialog::reject);
    form->addRow(buttons);
    editor->adjustSize();

    MyUserQuestion& user = MyMessageBoxQuestion::current();
    bool accepted = false;
    for (;;) {
        if (user.exec(editor) != QDialog::Accepted)
            break;
        if (nameEdit->text().isEmpty()) {
            user.ask({MyUserQuestion::IconCritical, tr("Error"), tr("You must specify a username !"), false, QString(),
                      QString(), MyUserQuestion::Ok, MyUserQuestion::Ok});
            continue;
        }
        if (passwordEdit->text().isEmpty()) {
            if (user.ask({MyUserQuestion::IconQuestion, tr("Warning"),
                          tr("Are you sure you do not want to set a password for this user ?"), false, QString(),
                          QString(), MyUserQuestion::Yes | MyUserQuestion::No, MyUserQuestion::No})
                != MyUserQuestion::Yes)
                continue;
            accepted = true;
            break;
        }
        if (plainWire->isChecked() || ambervault->isChecked()) {
            if (permissions->currentIndex() < 0) {
                user.ask({MyUserQuestion::IconWarning, tr("Warning"), tr("Please select a permission!"), false,
                          QString(), QString(), MyUserQuestion::Ok, MyUserQuestion::Ok});
                permissions->showPopup();
                continue;
            }
            if (ambervault->isChecked()
                && permissions->currentData().toUInt() != quint32(MyAceItem::PermissionAdmin)) {
                user.ask({MyUserQuestion::IconWarning, tr("Warning"),
                          tr("The permission must be set to 'Administrator' when the access to Ambervault is enabled!"),
                          false, QString(), QString(), MyUserQuestion::Ok, MyUserQuestion::Ok});
                continue;
            }
            accepted = true;
            break;
        }
        if (user.ask({MyUserQuestion::IconQuestion, tr("Warning"),
                      tr("No services are selected. The user will be disabled. Do you want to continue ?"), false,
                      QString(), QString(), MyUserQuestion::Yes | MyUserQuestion::No, MyUserQuestion::No})
            == MyUserQuestion::Yes) {
            accepted = true;
            break;
        }
    }
    if (!accepted) {
        delete editor;
        return false;
    }
    userName = nameEdit->text();
    password = passwordEdit->text();
    services.setFlag(ServicePlainWire, plainWire->isChecked());
    services.setFlag(ServiceAmbervault, ambervault->isChecked());
    bool ok = false;
    const MyAceItem::Permission chosen =
        MyAceItem::validatePermission(permissions->currentData().toUInt(&ok), &ok);
    permission = ok ? chosen : MyAceItem::PermissionNone;
    delete editor;

    // The master takes the password as typed, one Latin-1 byte a character.
    m_account.setUserName(userName);
    m_account.setHashedPassword(password.toLatin1(), QByteArray());
    m_account.setService(quint32(services));
    m_account.setPermission(permission);
    return true;
}

int xjerv02form::countAmbervaultAdmins() const
{
    int count = 0;
    for (const MyAceItem& account : m_accountsRead) {
        if ((account.getServices() & ServiceAmbervault) && account.getPermission() == MyAceItem::PermissionAdmin)
            ++count;
    }
    return count;
}

void xjerv02form::on_pbAddAccount_clicked()
{
    bool hasAmbervault = false;
    for (const MyAceItem& account : m_accountsRead) {
        if (account.getServices() & ServiceAmbervault) {
            hasAmbervault = true;
            break;
        }
    }
    QString userName;
    QString password;
    ServiceTypes services = hasAmbervault ? ServiceTypes(ServicePlainWire) : ServiceTypes(ServicePlainWire | ServiceAmbervault);
    MyAceItem::Permission permission = MyAceItem::Permission(-1);
    if (!editCredentialsDialog(userName, password, services, !hasAmbervault, permission))
        return;
    addTaskToPerform(MyMasterEthPlan::SubTaskStartSetAccount);
    queueCheckPending();
}

void xjerv02form::on_pbEditAccount_clicked()
{
    const int admins = countAmbervaultAdmins();
    const QModelIndex current = ui->tvPasswords->currentIndex();
    if (!current.isValid() || !m_passwordsModel)
        return;
    const int row = current.row();
    QStandardItem* nameItem = m_passwordsModel->item(row, 0);
    QStandardItem* plainItem = m_passwordsModel->item(row, 1);
    QStandardItem* ambervaultItem = m_passwordsModel->item(row, 2);
    QStandardItem* permissionItem = m_passwordsModel->item(row, 3);
    if (!nameItem || !plainItem || !ambervaultItem || !permissionItem)
        return;
    const QVariant plain = plainItem->data(Qt::UserRole);
    const QVariant amb = ambervaultItem->data(Qt::UserRole);
    const QVariant perm = permissionItem->data(Qt::UserRole);
    if (!plain.isValid() || !amb.isValid() || !perm.isValid())
        return;
    QString userName = nameItem->text();
    QString password;
    ServiceTypes services;
    services.setFlag(ServicePlainWire, plain.toBool());
    services.setFlag(ServiceAmbervault, amb.toBool());
    MyAceItem::Permission permission = MyAceItem::Permission(perm.toUInt());
    const bool adminOnly = admins == 1 && amb.toBool();
    if (!editCredentialsDialog(userName, password, services, adminOnly, permission))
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
    if (!permissionItem || !permissionItem->data(Qt::UserRole).isValid())
        return;
    const quint32 permission = permissionItem->data(Qt::UserRole).toUInt();
    if (m_passwordsModel->rowCount() > 1 && admins == 1 && permission == MyAceItem::PermissionAdmin) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         tr("You can not remove the only admin account !"), MyUserQuestion::Ok);
        return;
    }
    QStandardItem* nameItem = m_passwordsModel->item(row, 0);
    if (!nameItem)
        return;
    const QString userName = nameItem->text();
    MyUserQuestion::Question question{MyUserQuestion::IconQuestion,
                                      tr("Confirmation"),
                                      tr("Do you really want to remove this account : %1 ?%2This operation can not be "
                                         "undone !%3")
                                          .arg(userName, QStringLiteral("<br><font color=red>"),
                                               QStringLiteral("</font>")),
                                      true,
                                      QString(),
                                      QString(),
                                      MyUserQuestion::Yes | MyUserQuestion::No,
                                      MyUserQuestion::No};
    if (MyMessageBoxQuestion::current().ask(question) != MyUserQuestion::Yes)
        return;
    m_account.setUserName(userName);
    addTaskToPerform(MyMasterEthPlan::SubTaskStartRemoveAccount);
    queueCheckPending();
}

// ---- Access cards

void xjerv02form::insertCardLogRow(const QPair<MyCardAccessItem, QDateTime>& entry)
{
    QTableWidget* table = ui->tableCardLog;
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, xjervTextCell(entry.second.toString()));
    table->setItem(row, 1, xjervTextCell(MyMasterEthPlan::cardIdText(entry.first.getId())));
    table->setItem(row, 2, xjervTextCell(entry.first.getName()));
    table->setSortingEnabled(sorting);
}

bool xjerv02form::isCardUsed(const QByteArray& key) const
{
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
    table->setItem(row, 2, xjervTextCell(QString::fromLatin1(
                               QMetaEnum::fromType<MyCardAccessItem::BusSource>().valueToKey(item->getBusSource()))));
    QTableWidgetItem* idCell = xjervTextCell(MyMasterEthPlan::cardIdText(item->getId()));
    idCell->setData(Qt::UserRole, key);
    table->setItem(row, XjervCardIdColumn, idCell);
    table->setSortingEnabled(sorting);
    m_obx->addCardAccessItem(key, item);
}

void xjerv02form::on_tableCardMgmt_itemSelectionChanged()
{
    QTableWidget* table = ui->tableCardMgmt;
    if (table->currentRow() >= 0) {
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
    item->setName(alias);
    if (QTableWidgetItem* aliasCell = table->item(row, 1))
        aliasCell->setText(alias);
    m_obx->addCardAccessItem(key, item);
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
    addTaskToPerform(MyMasterEthPlan::SubTaskStartClearCardLog);
    queueCheckPending();
}

void xjerv02form::rebuildTokenTable()
{
    ui->tableCardMgmt->setRowCount(0);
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
    rebuildTokenTable();
    ui->pbAssignToken->setEnabled(false);
    ui->pbReleaseToken->setEnabled(false);
}

#include "app/master/mymasteraccounts.h"
#include "gui/widgets/myiconcache.h"

#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mypasswordlineedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace MyMasterAccountsDetail {

MyUserQuestion::Question accountsBox(MyUserQuestion::Icon icon, const QString& title, const QString& text,
                                     MyUserQuestion::Buttons buttons, MyUserQuestion::Button defaultButton)
{
    return {icon, title, text, false, QString(), QString(), buttons, defaultButton};
}

} // namespace MyMasterAccountsDetail

using namespace MyMasterAccountsDetail;

QStandardItem* MyMasterAccounts::serviceItem(bool set)
{
    auto* item = new QStandardItem(MyIconCache::icon(set ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed")),
                                   set ? tr("Enabled") : tr("Disabled"));
    item->setData(set, Qt::UserRole);
    return item;
}

QStandardItem* MyMasterAccounts::permissionItem(MyAceItem::Permission permission)
{
    auto* item = new QStandardItem;
    switch (quint32(permission)) {
    case MyAceItem::PermissionAdmin:
        item->setText(tr("Administrator"));
        item->setIcon(MyIconCache::icon(QStringLiteral(":/PrgIcons/ClefTangoBlueIco")));
        break;
    case MyAceItem::PermissionOperator:
    case MyAceItem::PermissionReadOnly:
        item->setText(tr("Viewer (read-only)"));
        item->setIcon(MyIconCache::icon(QStringLiteral(":/PrgIcons/Visible")));
        break;
    case MyAceItem::PermissionNone:
        item->setText(tr("None"));
        item->setIcon(MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")));
        break;
    default:
        // A permission a newer master names: the row can still be edited or
        // removed, and keeps it.
        item->setText(tr("Unknown (%1)").arg(qint32(permission)));
        break;
    }
    item->setData(QVariant::fromValue(quint32(permission)), Qt::UserRole);
    return item;
}

void MyMasterAccounts::fillTable(QTableView* view, QStandardItemModel* model,
                                 const QHash<QString, MyAceItem>& accounts) const
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!model)
        return;
    model->removeRows(0, model->rowCount());
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it) {
        const MyAceItem& account = it.value();
        const int row = model->rowCount();
        model->setRowCount(row + 1);
        model->setItem(row, 0, new QStandardItem(account.getUserName()));
        model->setItem(row, 1, serviceItem(account.getServices() & ServicePlainWire));
        if (m_withAmbervault)
            model->setItem(row, 2, serviceItem(account.getServices() & ServiceAmbervault));
        model->setItem(row, permissionColumn(), permissionItem(account.getPermission()));
    }
    model->sort(0, Qt::AscendingOrder);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

bool MyMasterAccounts::editCredentials(QWidget* parent, Credentials& credentials, bool adminOnly,
                                       MyAceItem& account) const
{
    auto* editor = new QDialog(parent);
    editor->setObjectName(QStringLiteral("credentialsDialog"));
    editor->setWindowTitle(tr("Account of the Master"));
    auto* form = new QFormLayout(editor);
    auto* nameEdit = new QLineEdit(credentials.userName, editor);
    nameEdit->setObjectName(QStringLiteral("lineEditUserName"));
    auto* passwordEdit = new MyPasswordLineEdit(credentials.password, editor);
    passwordEdit->setObjectName(QStringLiteral("lineEditPassword"));
    form->addRow(tr("Username"), nameEdit);
    form->addRow(tr("Password"), passwordEdit);
    auto* permissions = new QComboBox(editor);
    permissions->setObjectName(QStringLiteral("comboBoxPermission"));
    const auto addPermission = [&](const QString& text, MyAceItem::Permission value) {
        permissions->addItem(text, QVariant::fromValue(quint32(value)));
        if (credentials.permission == value)
            permissions->setCurrentIndex(permissions->count() - 1);
    };
    addPermission(tr("Administrator"), MyAceItem::PermissionAdmin);
    if (!adminOnly) {
        addPermission(tr("Viewer (read-only)"), MyAceItem::PermissionReadOnly);
        addPermission(tr("Disabled"), MyAceItem::PermissionNone);
    }
    // A stored permission the list does not offer (the operator's, one a
    // newer master names) is shown and kept while its entry stays chosen;
    // the first entry would hand the account another permission.
    int storedEntry = -1;
    const bool stored = credentials.permission != MyAceItem::Permission(-1);
    if (stored && permissions->findData(QVariant::fromValue(quint32(credentials.permission))) < 0) {
        permissions->addItem(credentials.permission == MyAceItem::PermissionOperator
                                 ? tr("Operator")
                                 : tr("Unknown (%1)").arg(qint32(credentials.permission)),
                             QVariant::fromValue(quint32(credentials.permission)));
        storedEntry = permissions->count() - 1;
        permissions->setCurrentIndex(storedEntry);
    }
    form->addRow(permissions);
    auto* group = new QGroupBox(editor);
    auto* groupLayout = new QVBoxLayout(group);
    //: %1 will be PlainWire
    auto* plainWire = new QCheckBox(tr("Control using %1").arg(QStringLiteral("PlainWire")), group);
    plainWire->setObjectName(QStringLiteral("checkBoxPlainWire"));
    //: %1 will be replaced by 'PlainWire'; %2 will be replaced by 'Home Assistant'
    plainWire->setToolTip(tr("%1 is required for %2").arg(QStringLiteral("PlainWire"), QStringLiteral("Home Assistant")));
    plainWire->setChecked(credentials.services & ServicePlainWire);
    plainWire->adjustSize();
    groupLayout->addWidget(plainWire);
    QCheckBox* ambervault = nullptr;
    if (m_withAmbervault) {
        ambervault = new QCheckBox(tr("Modify using %1").arg(QStringLiteral("Ambervault")), group);
        ambervault->setObjectName(QStringLiteral("checkBoxAmbervault"));
        ambervault->setChecked((credentials.services & ServiceAmbervault) || adminOnly);
        ambervault->setEnabled(!adminOnly);
        ambervault->adjustSize();
        groupLayout->addWidget(ambervault);
    }
    form->addRow(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, editor);
    buttons->setObjectName(QStringLiteral("buttonBoxCredentials"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, editor, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, editor, &QDialog::reject);
    form->addRow(buttons);
    if (!m_withAmbervault)
        editor->setMinimumWidth(plainWire->width() + 400);
    editor->adjustSize();

    const auto ambervaultChecked = [ambervault] { return ambervault && ambervault->isChecked(); };
    MyUserQuestion& user = MyMessageBoxQuestion::current();
    bool accepted = false;
    while (!accepted) {
        if (user.exec(editor) != QDialog::Accepted)
            break;
        if (nameEdit->text().isEmpty()) {
            user.ask(accountsBox(MyUserQuestion::IconCritical, tr("Error"), tr("You must specify a username !"),
                                 MyUserQuestion::Ok, MyUserQuestion::Ok));
            continue;
        }
        if (!fitsLatin1(passwordEdit->text())) {
            // The module takes one Latin-1 byte a character: anything else would
            // be sent as "?", a password the user never typed.
            user.ask(accountsBox(MyUserQuestion::IconCritical, tr("Error"),
                                 tr("The password can only hold Latin-1 characters (letters, digits and signs of "
                                    "Western European languages)."),
                                 MyUserQuestion::Ok, MyUserQuestion::Ok));
            continue;
        }
        if (passwordEdit->text().isEmpty()) {
            accepted = user.ask(accountsBox(MyUserQuestion::IconQuestion, tr("Warning"),
                                            tr("Are you sure you do not want to set a password for this user ?"),
                                            MyUserQuestion::Yes | MyUserQuestion::No, MyUserQuestion::No))
                == MyUserQuestion::Yes;
            continue;
        }
        if (plainWire->isChecked() || ambervaultChecked()) {
            if (permissions->currentIndex() < 0) {
                user.ask(accountsBox(MyUserQuestion::IconWarning, tr("Warning"), tr("Please select a permission!"),
                                     MyUserQuestion::Ok, MyUserQuestion::Ok));
                permissions->showPopup();
                continue;
            }
            if (ambervaultChecked() && permissions->currentData().toUInt() != quint32(MyAceItem::PermissionAdmin)) {
                user.ask(accountsBox(
                    MyUserQuestion::IconWarning, tr("Warning"),
                    tr("The permission must be set to 'Administrator' when the access to Ambervault is enabled!"),
                    MyUserQuestion::Ok, MyUserQuestion::Ok));
                continue;
            }
            accepted = true;
            continue;
        }
        accepted = user.ask(accountsBox(MyUserQuestion::IconQuestion, tr("Warning"),
                                        tr("No services are selected. The user will be disabled. Do you want to "
                                           "continue ?"),
                                        MyUserQuestion::Yes | MyUserQuestion::No, MyUserQuestion::No))
            == MyUserQuestion::Yes;
    }
    if (!accepted) {
        delete editor;
        return false;
    }
    credentials.userName = nameEdit->text();
    credentials.password = passwordEdit->text();
    credentials.services = plainWire->isChecked() ? credentials.services | ServicePlainWire
                                                  : credentials.services & ~quint32(ServicePlainWire);
    if (ambervault) {
        credentials.services = ambervault->isChecked() ? credentials.services | ServiceAmbervault
                                                       : credentials.services & ~quint32(ServiceAmbervault);
    }
    bool ok = false;
    const quint32 raw = permissions->currentData().toUInt(&ok);
    const MyAceItem::Permission chosen = ok ? MyAceItem::validatePermission(raw, &ok) : MyAceItem::PermissionNone;
    if (storedEntry < 0 || permissions->currentIndex() != storedEntry)
        credentials.permission = ok ? chosen : MyAceItem::PermissionNone;
    passwordEdit->clear();
    delete editor;

    // The module takes the password as typed, one Latin-1 byte a character.
    wipe(account);
    account.setUserName(credentials.userName);
    account.setHashedPassword(credentials.password.toLatin1(), QByteArray());
    account.setService(credentials.services);
    account.setPermission(credentials.permission);
    return true;
}

bool MyMasterAccounts::readRow(const QStandardItemModel* model, int row, Credentials& credentials) const
{
    if (!model)
        return false;
    const QStandardItem* nameItem = model->item(row, 0);
    const QStandardItem* plainItem = model->item(row, 1);
    const QStandardItem* ambervaultItem = m_withAmbervault ? model->item(row, 2) : nullptr;
    const QStandardItem* permissionItem = model->item(row, permissionColumn());
    if (!nameItem || !plainItem || !permissionItem || (m_withAmbervault && !ambervaultItem))
        return false;
    const QVariant plain = plainItem->data(Qt::UserRole);
    const QVariant amb = ambervaultItem ? ambervaultItem->data(Qt::UserRole) : QVariant(false);
    const QVariant permission = permissionItem->data(Qt::UserRole);
    bool ok = false;
    const quint32 raw = permission.toUInt(&ok);
    if (!plain.isValid() || !amb.isValid() || !permission.isValid() || !ok)
        return false;
    credentials.userName = nameItem->text();
    credentials.services = (plain.toBool() ? quint32(ServicePlainWire) : 0u)
        | (amb.toBool() ? quint32(ServiceAmbervault) : 0u);
    credentials.permission = MyAceItem::Permission(raw);
    return true;
}

bool MyMasterAccounts::confirmRemoval(const QString& userName)
{
    MyUserQuestion::Question question =
        accountsBox(MyUserQuestion::IconQuestion, tr("Confirmation"),
                    tr("Do you really want to remove this account : %1 ?%2This operation can not be undone !%3")
                        .arg(userName, QStringLiteral("<br><font color=red>"), QStringLiteral("</font>")),
                    MyUserQuestion::Yes | MyUserQuestion::No, MyUserQuestion::No);
    question.richText = true;
    return MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes;
}

void MyMasterAccounts::nameForRemoval(MyAceItem& account, const QString& userName)
{
    wipe(account);
    account.setUserName(userName);
}

void MyMasterAccounts::wipe(MyAceItem& account)
{
    QByteArray password = account.getHashedPassword();
    account = MyAceItem();
    // Now the only holder: fill() writes over the bytes in place.
    password.fill('\0');
}

void MyMasterAccounts::wipe(QString& password)
{
    // A shared text would be copied by fill(): its last holder wipes it.
    if (password.isDetached())
        password.fill(QChar(0));
    password.clear();
}

bool MyMasterAccounts::fitsLatin1(const QString& password)
{
    for (const QChar c : password) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

bool MyMasterAccounts::hasService(const QHash<QString, MyAceItem>& accounts, Service service)
{
    for (const MyAceItem& account : accounts) {
        if (account.getServices() & service)
            return true;
    }
    return false;
}

int MyMasterAccounts::countAmbervaultAdmins(const QHash<QString, MyAceItem>& accounts)
{
    int count = 0;
    for (const MyAceItem& account : accounts) {
        if ((account.getServices() & ServiceAmbervault) && account.getPermission() == MyAceItem::PermissionAdmin)
            ++count;
    }
    return count;
}

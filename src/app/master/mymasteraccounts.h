#pragma once

#include "core/params/myaceitem.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

class QStandardItem;
class QStandardItemModel;
class QTableView;
class QWidget;

// The accounts page shared by the master dialogs: the rows of the accounts
// table, the account editor, the reading of the selected row and the removal
// question. The master dialog shows and edits the Ambervault service too; the
// network master dialog only PlainWire.
class MyMasterAccounts
{
    Q_DECLARE_TR_FUNCTIONS(MyMasterAccounts)

public:
    // Account service flags.
    enum Service : quint32 {
        ServiceAmbervault = 1,
        ServicePlainWire = 2,
    };

    // What the editor starts from and, once accepted, what was entered.
    struct Credentials
    {
        QString userName;
        QString password;
        quint32 services = 0;
        // -1 for a new account: the editor shows its first entry. A stored
        // permission no entry carries is shown in an entry of its own.
        MyAceItem::Permission permission = MyAceItem::Permission(-1);
    };

    explicit MyMasterAccounts(bool withAmbervault) : m_withAmbervault(withAmbervault) {}

    int permissionColumn() const { return m_withAmbervault ? 3 : 2; }

    static QStandardItem* serviceItem(bool set);
    // A permission above read-only (a newer master's) reads "Unknown (n)", no icon.
    static QStandardItem* permissionItem(MyAceItem::Permission permission);

    // Rebuilds the table from the accounts read, sorted by user name.
    void fillTable(QTableView* view, QStandardItemModel* model, const QHash<QString, MyAceItem>& accounts) const;

    // Runs the editor modally until it is cancelled or its entries pass the
    // checks. Accepted: the credentials take the entries and the working
    // account is filled; cancelled: nothing changes.
    bool editCredentials(QWidget* parent, Credentials& credentials, bool adminOnly, MyAceItem& account) const;
    // The same over a dialog's own fields, written back only when accepted.
    template <typename Services>
    bool editCredentials(QWidget* parent, QString& userName, QString& password, Services& services,
                         MyAceItem::Permission& permission, bool adminOnly, MyAceItem& account) const
    {
        Credentials credentials{userName, password, quint32(services), permission};
        if (!editCredentials(parent, credentials, adminOnly, account))
            return false;
        userName = credentials.userName;
        password = credentials.password;
        wipe(credentials.password);
        services = Services(credentials.services);
        permission = credentials.permission;
        return true;
    }

    // The selected row's name, services and permission; false when a cell
    // cannot be read.
    bool readRow(const QStandardItemModel* model, int row, Credentials& credentials) const;

    // "Do you really want to remove this account" with Yes and No.
    static bool confirmRemoval(const QString& userName);
    // The working account of a removal: the name alone, no password, no
    // services, no permission of an account edited before.
    static void nameForRemoval(MyAceItem& account, const QString& userName);
    // Overwrites the password held in memory, then forgets it.
    static void wipe(MyAceItem& account);
    static void wipe(QString& password);
    // Whether every character has a Latin-1 byte, as the module takes them.
    static bool fitsLatin1(const QString& password);

    static bool hasService(const QHash<QString, MyAceItem>& accounts, Service service);
    // Administrators allowed to modify the installation through Ambervault.
    static int countAmbervaultAdmins(const QHash<QString, MyAceItem>& accounts);

private:
    bool m_withAmbervault;
};

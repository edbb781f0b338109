#pragma once

#include "core/com/myzvcomdevice.h"

#include <QDialog>
#include <QString>

namespace Ui {
class MyCredentialPrompt;
}

// Asks the user name and password a master wants after it refused a login.
class MyCredentialPrompt : public QDialog
{
    Q_OBJECT

public:
    explicit MyCredentialPrompt(QWidget* parent);
    ~MyCredentialPrompt() override;

    QString getUsername() const;
    QString getPassword() const;
    bool isRememberChecked() const;

    // A copy of device whose local and remote URLs both carry the user name
    // and password (empty ones too), with the remember flag as its
    // cache-credentials flag.
    static MyZvComDevice withCredentials(const MyZvComDevice& device, const QString& username,
                                         const QString& password, bool remember);

private:
    Ui::MyCredentialPrompt* ui;
};

#include "app/transfer/mycredentialprompt.h"

#include "ui_mycredentialprompt.h"

#include <QUrl>

MyCredentialPrompt::MyCredentialPrompt(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MyCredentialPrompt)
{
    ui->setupUi(this);
    ui->checkBoxRemember->setToolTip(
        tr("If checked and %1 is disconnected from XJERV, username and password that youhave entered will be used "
           "for the authentication the next time you try toconnect to XJERV. %1 will forget them if it is closed.")
            .arg(QStringLiteral("Ambervault")));
}

MyCredentialPrompt::~MyCredentialPrompt()
{
    delete ui;
}

QString MyCredentialPrompt::getUsername() const
{
    return ui->lineEditUsername->text();
}

QString MyCredentialPrompt::getPassword() const
{
    return ui->lineEditPassword->text();
}

bool MyCredentialPrompt::isRememberChecked() const
{
    return ui->checkBoxRemember->isChecked();
}

MyZvComDevice MyCredentialPrompt::withCredentials(const MyZvComDevice& device, const QString& username,
                                                  const QString& password, bool remember)
{
    MyZvComDevice copy(device);
    for (const MyZvComDevice::TargetUrl target : {MyZvComDevice::TargetLan, MyZvComDevice::TargetWan}) {
        QUrl url = copy.getUrl(target, true);
        url.setUserName(username, QUrl::DecodedMode);
        url.setPassword(password, QUrl::DecodedMode);
        copy.setUrl(url, target, false);
    }
    copy.setCacheCredentials(remember);
    return copy;
}

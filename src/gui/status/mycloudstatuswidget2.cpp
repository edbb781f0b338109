#include "gui/status/mycloudstatuswidget2.h"

#include "core/status/mycloudstatus.h"
#include "gui/status/mycloudstatuswidget.h"
#include "ui_mycloudstatuswidget2.h"

MyCloudStatusWidget2::MyCloudStatusWidget2(QWidget* parent) : QGroupBox(parent), ui(new Ui::MyCloudStatusWidget2)
{
    ui->setupUi(this);
    // Disabled so the user cannot tick them, yet in colour: indicators only.
    for (MyCheckBoxRedGreen* box : {ui->cbEnabled, ui->cbRegistered, ui->cbConnected}) {
        box->setGrayIconIfDisabled(false);
        box->setEnabled(false);
    }
}

MyCloudStatusWidget2::~MyCloudStatusWidget2() = default;

void MyCloudStatusWidget2::setCloudState(bool state)
{
    m_cloudState = state;
    ui->cbEnabled->setChecked(state);
}

void MyCloudStatusWidget2::setRegistered(bool registered)
{
    m_registered = registered;
    ui->cbRegistered->setChecked(registered);
}

void MyCloudStatusWidget2::setConnected(bool connected)
{
    m_connected = connected;
    ui->cbConnected->setChecked(connected);
}

void MyCloudStatusWidget2::setServerName(const QString& name)
{
    m_serverName = name;
    ui->lbNameValue->setText(name);
}

void MyCloudStatusWidget2::setUid(const QByteArray& uid)
{
    m_uid = uid;
    ui->lbUidValue->setText(MyCloudStatusWidget::textUpToNul(uid));
}

void MyCloudStatusWidget2::setIid(const QByteArray& iid)
{
    m_iid = iid;
    ui->lbIidValue->setText(MyCloudStatusWidget::textUpToNul(iid));
}

void MyCloudStatusWidget2::setInfo(const QString& info)
{
    m_info = info;
    ui->lbInfoValue->setText(info);
}

void MyCloudStatusWidget2::setCloudStatus(const MyCloudStatus& status)
{
    const auto orDash = [](const QByteArray& bytes) { return bytes.isEmpty() ? QByteArray("-") : bytes; };
    setCloudState(status.getAllowed() != 0);
    setRegistered(status.getRegistered());
    setConnected(status.getConnected());
    setServerName(MyCloudStatus::getServerFriendlyName(status.getServer()));
    setUid(orDash(status.getObxUid()));
    setIid(orDash(status.getInstallId()));
    MyCloudStatus::ZorvanisCloudServiceErrorType type;
    const QByteArray error = status.getError(type);
    setInfo(MyCloudStatusWidget::errorInfo(error, int(type)));
}

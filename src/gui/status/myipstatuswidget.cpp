/*
 * Displays the network state of a module as its owner pushes it in. Each value setter keeps the
 * value in a member and updates its label or indicator at once. The optional DHCP server and "set
 * as config" parts start hidden and are switched on by the owner, and clicks on the two buttons
 * leave as signals of this widget.
 */
#include "gui/status/myipstatuswidget.h"

#include "ui_myipstatuswidget.h"

#include <QPixmap>

MyIpStatusWidget::MyIpStatusWidget(QWidget* parent) : QGroupBox(parent), ui(new Ui::MyIpStatusWidget)
{
    ui->setupUi(this);
    // Same picture as state -1 in setDhcpServer(), which matches the initial value of
    // m_dhcpServer.
    ui->lbDhcpServerState->setPixmap(QPixmap(QStringLiteral(":/Icons/InterroAway")));
    // Indicators: the user cannot change them, and they keep their colours.
    for (MyCheckBoxRedGreen* box : {ui->cbCableState, ui->cbDhcpState}) {
        box->setGrayIconIfDisabled(false);
        box->setEnabled(false);
    }
    // Hidden until the owner asks for them.
    setShowDhcpServerLabel(false);
    setShowDhcpServerPb(false);
    setShowSetAsConfigPb(false);
    // Signal to signal: the click is passed on with its checked argument, and nothing is done with
    // it here.
    connect(ui->pbDhcpServer, &QPushButton::clicked, this, &MyIpStatusWidget::dhcpServerButton_clicked);
    connect(ui->pbSetAsConfig, &QPushButton::clicked, this, &MyIpStatusWidget::setAsConfigButton_clicked);
}

MyIpStatusWidget::~MyIpStatusWidget() = default;

QString MyIpStatusWidget::macAddressText(const QByteArray& mac)
{
    QString text = QStringLiteral("%1-%2-%3-%4-%5-%6");
    // Each arg() fills the lowest marker left, so a missing byte must still pass an empty string
    // to use up its own. Bytes 0A 1B give "0A-1B----"; bytes after the sixth are ignored.
    for (int i = 0; i < 6; ++i)
        text = text.arg(i < mac.size() ? QString::fromLatin1(mac.mid(i, 1).toHex()) : QString());
    return text.toUpper();
}

void MyIpStatusWidget::setMacAddress(const QByteArray& mac)
{
    m_macAddress = mac;
    ui->labelMacAddressData->setText(macAddressText(mac));
}

void MyIpStatusWidget::setLanState(bool connected)
{
    m_lanState = connected;
    ui->cbCableState->setChecked(connected);
}

void MyIpStatusWidget::setIpv4Address(const QHostAddress& address)
{
    m_ipv4Address = address;
    // A null address has an empty text, so passing one clears the label. The other address setters
    // work the same way.
    ui->labelCurrentIpAddressData->setText(address.toString());
}

void MyIpStatusWidget::setNetmaskIpAddress(const QHostAddress& address)
{
    m_netmask = address;
    ui->labelCurrentNetmaskData->setText(address.toString());
}

void MyIpStatusWidget::setGatewayIpAddress(const QHostAddress& address)
{
    m_gateway = address;
    ui->labelCurrentGatewayData->setText(address.toString());
}

void MyIpStatusWidget::setDnsIpAddress(const QHostAddress& address)
{
    m_dns = address;
    ui->labelCurrentDnsData->setText(address.toString());
}

void MyIpStatusWidget::setIpv4llAddress(const QHostAddress& address)
{
    m_ipv4llAddress = address;
    ui->labelIpv4llData->setText(address.toString());
}

void MyIpStatusWidget::setIpv6Address(const QHostAddress& address)
{
    m_ipv6Address = address;
    ui->labelIpv6Data->setText(address.toString());
}

void MyIpStatusWidget::setIpv6llAddress(const QHostAddress& address)
{
    m_ipv6llAddress = address;
    ui->labelIpv6llData->setText(address.toString());
}

void MyIpStatusWidget::setDhcp(const int& state)
{
    m_dhcp = state;
    // The third check state stands for unknown, so that it is not mistaken for a fixed address.
    if (state == -1)
        ui->cbDhcpState->setCheckState(Qt::PartiallyChecked);
    else
        ui->cbDhcpState->setCheckState(state == 0 ? Qt::Unchecked : Qt::Checked);
}

void MyIpStatusWidget::setDhcpServer(const int& state, const QString& tooltip)
{
    m_dhcpServer = state;
    ui->lbDhcpServerState->setToolTip(tooltip);
    QString picture;
    switch (state) {
    case -1: picture = QStringLiteral(":/Icons/InterroAway"); break;
    case -2: picture = QStringLiteral(":/PrgIcons/WarningIco"); break;
    case 0: picture = QStringLiteral(":/Icons/NoXRed"); break;
    // Takes every other value, negative ones such as -3 included.
    default: picture = QStringLiteral(":/Icons/YesVGreen"); break;
    }
    ui->lbDhcpServerState->setPixmap(QPixmap(picture));
}

void MyIpStatusWidget::setShowDhcpServerLabel(bool show)
{
    // The picture and its caption go together; the button has its own switch below.
    ui->lbDhcpServerState->setVisible(show);
    ui->lbDhcpServer->setVisible(show);
}

void MyIpStatusWidget::setShowDhcpServerPb(bool show)
{
    ui->pbDhcpServer->setVisible(show);
}

void MyIpStatusWidget::setEnableDhcpServerPb(bool enable)
{
    // Independent of visibility: enabling the button does not show it.
    ui->pbDhcpServer->setEnabled(enable);
}

void MyIpStatusWidget::setShowSetAsConfigPb(bool show)
{
    ui->pbSetAsConfig->setVisible(show);
}

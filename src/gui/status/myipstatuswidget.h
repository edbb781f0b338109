#pragma once

#include <QByteArray>
#include <QGroupBox>
#include <QHostAddress>

#include <memory>

namespace Ui {
class MyIpStatusWidget;
}

// The live network state of a module with an Ethernet interface, shown in the
// status tab of the master, network-master and touch-screen dialogs. It holds
// no network logic: the dialog pushes the values in and reads them back.
class MyIpStatusWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit MyIpStatusWidget(QWidget* parent = nullptr);
    ~MyIpStatusWidget() override;

    void setMacAddress(const QByteArray& mac);
    void setLanState(bool connected);
    void setIpv4Address(const QHostAddress& address);
    void setNetmaskIpAddress(const QHostAddress& address);
    void setGatewayIpAddress(const QHostAddress& address);
    void setDnsIpAddress(const QHostAddress& address);
    void setIpv4llAddress(const QHostAddress& address);
    void setIpv6Address(const QHostAddress& address);
    void setIpv6llAddress(const QHostAddress& address);
    // -1 unknown, 0 fixed address, anything else obtained by DHCP.
    void setDhcp(const int& state);
    // -1 unknown, -2 warning, 0 off, anything else on; an empty tooltip removes it.
    void setDhcpServer(const int& state, const QString& tooltip);

    void setShowDhcpServerLabel(bool show);
    void setShowDhcpServerPb(bool show);
    void setEnableDhcpServerPb(bool enable);
    void setShowSetAsConfigPb(bool show);

    const QByteArray& getMacAddress() const { return m_macAddress; }
    bool getLanState() const { return m_lanState; }
    const QHostAddress& getIpv4Address() const { return m_ipv4Address; }
    const QHostAddress& getIpv4llAddress() const { return m_ipv4llAddress; }
    const QHostAddress& getIpv6Address() const { return m_ipv6Address; }
    const QHostAddress& getIpv6llAddress() const { return m_ipv6llAddress; }
    const QHostAddress& getNetmaskIpAddress() const { return m_netmask; }
    const QHostAddress& getGatewayIpAddress() const { return m_gateway; }
    const QHostAddress& getDnsIpAddress() const { return m_dns; }
    const int& getDhcp() const { return m_dhcp; }

    // "A1-B2-C3-D4-E5-F6" from the first six bytes; missing bytes leave
    // their pair empty.
    static QString macAddressText(const QByteArray& mac);

signals:
    void dhcpServerButton_clicked(bool checked);
    void setAsConfigButton_clicked(bool checked);

private:
    std::unique_ptr<Ui::MyIpStatusWidget> ui;
    QByteArray m_macAddress;
    QHostAddress m_ipv4Address;
    QHostAddress m_ipv4llAddress;
    QHostAddress m_ipv6Address;
    QHostAddress m_ipv6llAddress;
    QHostAddress m_netmask;
    QHostAddress m_gateway;
    QHostAddress m_dns;
    int m_dhcp = -1;
    int m_dhcpServer = -1;
    bool m_lanState = false;
};

#pragma once

#include "core/params/myethcfg.h"
#include "core/params/qbaseparam.h"

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QFlags>

// Parameter record of the network master and the master modules: their own
// Ethernet settings and the services they open.
class MyParamXupok : public QBaseParam
{
public:
    enum ServiceOption : qint32 {
        // PlainWire over UDP for applications of the older Ethernet interface
        // module; unsecured, without password.
        ServicePlainWireUdp = 1,
        ServicePlainWireUdpUpnp = 2,
        // PlainWire over secured WebSocket, for other makers' home-automation
        // applications.
        ServicePlainWireWss = 4,
        ServicePlainWireWssUpnp = 8,
        // The configuration program over secured WebSocket, with a password.
        ServiceConfigWss = 16,
        ServiceConfigWssUpnp = 32,
        // The master's own DHCP server; follows the master's report.
        ServiceDhcpServer = 64,
    };
    Q_DECLARE_FLAGS(ServiceOptions, ServiceOption)

    MyParamXupok() = default;
    MyParamXupok(const MyParamXupok& other) = default;
    ~MyParamXupok() override;

    MyEthCfg getEthCfg() const { return m_ethCfg; }
    void setEthCfg(const MyEthCfg& cfg) { m_ethCfg = cfg; }
    ServiceOptions getServiceOptions() const { return m_serviceOptions; }
    void setServiceOptions(const ServiceOptions& options) { m_serviceOptions = options; }

    // A defined option, or the configuration service (16) with ok false.
    static ServiceOption validateServiceOption(int raw, bool& ok);

    // The Ethernet fields without version, then the options as qint32.
    QByteArray getRawParam() const;

    bool operator==(const MyParamXupok& other) const;
    bool operator!=(const MyParamXupok& other) const { return !(*this == other); }
    bool operator==(const MyParamXupok* other) const;
    bool operator!=(const MyParamXupok* other) const { return !(*this == other); }
    MyParamXupok& operator=(const MyParamXupok& other);
    MyParamXupok& operator=(const MyParamXupok* other);

private:
    MyEthCfg m_ethCfg;
    ServiceOptions m_serviceOptions;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyParamXupok::ServiceOptions)

// The record part only; the owner streams its base part.
QDataStream& operator<<(QDataStream& out, const MyParamXupok& param);
QDataStream& operator>>(QDataStream& in, MyParamXupok& param);
MyByteReader& operator>>(MyByteReader& in, MyParamXupok& param);
QDebug operator<<(QDebug debug, const MyParamXupok& param);

#pragma once

#include "core/com/myframedecenum.h"
#include "core/foundation/mystreamtools.h"
#include "core/params/myaceitem.h"
#include "core/params/mycardaccessitem.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVersionNumber>

class MyCloudStatus;
class MyEthCfg;
class MyFrameDec;
class MyNtpInfo;
class MyZvBusGwStatus;
class QBaseModule;

// The configuration exchanges of the master dialogs, without a widget: each
// request as the master reads it, with the task manager's expected-reply
// entry, and each reply decoded with its checks (logged where they fail).
// The dialogs choose the timing, send, and show what a reader returns.
class MyMasterConfigCodec
{
    Q_GADGET

public:
    // One request and the reply the task manager is told to wait for.
    struct Request
    {
        MyFrameDecEnum::HDR_Command command = MyFrameDecEnum::COETH;
        QByteArray data;
        MyFrameDecEnum::HDR_Command reply = MyFrameDecEnum::COACKN;
        quint8 replyFirst = 0;
        quint8 replySecond = 0;
    };

    // What a reader made of a frame.
    enum Outcome : int {
        Ignored = 0,  // not this reply, or it fails the checks: the step waits on
        Complete = 1, // the reply of the step, with nothing to show
        Taken = 2,    // the reply of the step, decoded
    };
    Q_ENUM(Outcome)

    // ETH_GETIP kinds (bits of the reply's flags).
    enum IpKind : quint8 {
        KindIpv4 = 0x01,
        KindIpv4ll = 0x02,
        KindIpv6 = 0x04,
        KindIpv6ll = 0x08,
    };
    // ETH_GETADDR and ETH_SETADDR: which address.
    enum AddressWhich : quint8 {
        WhichDns = 1,
        WhichGateway = 12,
    };
    // ETH_GETPORT kinds.
    enum PortKind : quint8 {
        PortPlainWire = 15,
        PortAmbervault = 16,
    };
    // SESSIONSCOUNT: the service asked and its IP protocols.
    static constexpr quint32 SessionService = 1;
    static constexpr quint32 ProtocolTcp = 6;
    static constexpr quint32 ProtocolUdp = 17;
    // The access-control I/O type a card-log reply carries.
    static constexpr quint8 AccessIoType = 40;
    // COREADSTATE kinds.
    static constexpr quint8 StateZvGw = 107;
    // The time settings' kinds in COASKDATA/COSETDATA and the CODATA reply.
    static constexpr quint8 NtpDataKind = 5;
    static constexpr quint8 NtpReplyKind = 6;

    // ---- Requests

    static Request getVersion();
    static Request zvGwVersion(quint8 type);
    static Request readState(quint8 kind);
    static Request getMac();
    static Request getLanState();
    static Request getIp(IpKind kind);
    static Request getAddr(AddressWhich which);
    static Request getDhcp();
    static Request getDhcpServer();
    // Switches the server to enable.
    static Request setDhcpServer(bool enable);
    static Request getServices();
    static Request getPort(PortKind kind);
    static Request getUpnpWan();
    static Request getUpnpIgd();
    // The first page while no count is known, else the page after index.
    static Request getAccount(int count, int index);
    static Request setAccount(const MyAceItem& account);
    static Request removeAccount(const MyAceItem& account);
    static Request askCardLog(quint8 type);
    static Request clearCardLog(quint8 type);
    static Request sessionsCount(quint8 type, quint32 protocol);
    static Request getSessions();
    static Request cloudInfo(quint8 type);
    // Address and netmask as typed; both 0.0.0.0 under DHCP.
    static Request setIp(const QString& address, const QString& netmask, bool useDhcp);
    // The address as typed when set by hand, else 0.0.0.0.
    static Request setAddr(AddressWhich which, const QString& address, bool manual);
    static Request setDhcp(bool useDhcp);
    static Request applyIp();
    static Request getEthCfg();
    static Request setEthCfg(const MyEthCfg& cfg);
    static Request restart();
    static Request askNtp(quint8 type);
    static Request writeNtp(quint8 type, const MyNtpInfo& info);

    // An address typed by the user; anything else is 0.0.0.0.
    static quint32 typedAddress(const QString& text);

    // Payloads of more than a byte or two.
    static QByteArray sessionsCountRequest(quint8 type, quint32 service, quint32 protocol);
    // The compressed stream form of one account, as the writes carry it.
    static QByteArray accountBlock(const MyAceItem& item);
    // Network configuration: the write request and the reply after its first byte.
    static QByteArray setEthCfgRequest(const MyEthCfg& cfg);
    static bool readEthCfg(const QByteArray& data, MyEthCfg& cfg);
    // The software restart: the guard word and a fixed suffix, 8 bytes.
    static QByteArray restartPayload();

    // ---- Replies

    // A CODATA reply's first checks, each logged when it fails: at least
    // minimum bytes, the master's type, the sub-command. A secret reply is
    // logged by its first three bytes alone.
    static bool codataHeader(const QByteArray& data, quint8 type, quint8 sub, int minimum, bool secret = false);

    // COVERSION: the module takes a version other than its OS version (then
    // Taken: the project is to be marked); Complete when it already had it.
    static Outcome takeVersion(const MyFrameDec& frame, QBaseModule* module);
    // ZVGWVERSION: the gateway status after the reply, from the one held.
    static bool readZvGwVersion(const MyFrameDec& frame, quint8 type, MyZvBusGwStatus& status);
    static bool readMac(const MyFrameDec& frame, QByteArray& mac);
    static bool readLanState(const MyFrameDec& frame, bool& up);

    struct AddressReply
    {
        Outcome outcome = Ignored;
        // IPv4: the address and, when it came, the netmask.
        QNetworkAddressEntry entry;
        // The other kinds.
        QHostAddress address;
    };
    // ETH_GETIP: a reply cut before its flags or its address completes the
    // step with nothing; an IPv4 reply cut before its netmask is taken.
    static AddressReply readAddress(const MyFrameDec& frame, IpKind kind);
    struct GatewayReply
    {
        Outcome outcome = Ignored;
        QHostAddress address;
    };
    // ETH_GETADDR: one to three bytes after the flags complete the step with nothing.
    static GatewayReply readGateway(const MyFrameDec& frame, AddressWhich which);

    static bool readDhcp(const MyFrameDec& frame, qint8& dhcp);
    struct DhcpServerState
    {
        bool enabled = false;
        bool running = false;
    };
    // Running follows enabled when the master does not say.
    static bool readDhcpServer(const MyFrameDec& frame, DhcpServerState& state);
    static bool readServices(const MyFrameDec& frame, quint16& state);

    struct UpnpReply
    {
        Outcome outcome = Ignored;
        bool noAddress = false; // the master has none: the value is cleared
        QString address;        // "a.b.c.d"
        QString netmask;        // when it came
    };
    // A reply cut before its address completes the step with nothing.
    static UpnpReply readUpnp(const MyFrameDec& frame, bool wan);
    static bool readPort(const MyFrameDec& frame, PortKind kind, quint16& port);

    // Account reply: [29, count, index, compressed account].
    struct AccountReply
    {
        bool taken = false;
        qint8 count = 0;
        qint8 index = 0;
        bool hasItem = false;
        // The page names an account (index not 0) whose block is missing,
        // cut, too large or unreadable: the reading fails.
        bool readFailed = false;
        MyAceItem item;
    };
    static AccountReply readAccountReply(const QByteArray& data);
    // The log line of a failed page, naming it.
    static QString accountPageFailure(const AccountReply& reply);
    // Where an account reply leaves the paged reading. The first reply (no
    // count known yet) may carry any index up to its count; each later one
    // must carry the next index under the same count. Anything else is out of
    // order and ends the reading, so a master repeating a page cannot keep
    // the dialog asking for ever.
    enum AccountPage : int {
        PageMore = 0,       // ask for the next index
        PageLast = 1,       // the last account has come
        PageOutOfOrder = 2, // not the page asked: the reading ends here
    };
    static AccountPage accountPage(int knownCount, int lastIndex, const AccountReply& reply);

    using CardLog = QList<QPair<MyCardAccessItem, QDateTime>>;
    // The card-log reply's checks (logged by the reply's header alone when
    // they fail); then the list is read into log, with readOk telling whether
    // it read whole. A list that does not read whole (a damaged pair, a
    // date-time whose Qt::TimeSpec is none of the four) is logged and changes
    // nothing.
    static bool readCardLog(const QByteArray& data, quint8 type, CardLog& log, bool& readOk);
    // One stamp per entry of the log: the date-time as sent when its zone is
    // well formed but unknown to this computer (the entry's own date-time is
    // then invalid), null otherwise. Such an entry is kept, not refused.
    using CardLogZones = QList<MyStreamTools::UnknownZoneDateTime>;
    static bool readCardLog(const QByteArray& data, quint8 type, CardLog& log, CardLogZones& zones, bool& readOk);

    enum SessionsCountResult : int {
        SessionsIgnored = 0,
        SessionsShort = 1, // complete, nothing shown
        SessionsTaken = 2,
    };
    static SessionsCountResult readSessionsCount(const QByteArray& data, quint8 type, quint32 service,
                                                 quint32 protocol, quint32& maximum, quint32& used);
    // The open sessions reply: one line per record.
    static bool readSessionsReply(const MyFrameDec& frame, QString& lines);
    // The records after the reply's first byte.
    static QString readSessions(const QByteArray& data);

    // CLOUDINFO: Complete (logged) when the status cannot be read.
    static Outcome readCloudInfo(const MyFrameDec& frame, quint8 type, MyCloudStatus& status);
    // What the cloud status view shows of a status; a dash for an empty id.
    struct CloudView
    {
        bool cloudState = false;
        bool registered = false;
        bool connected = false;
        QString serverName;
        QByteArray uid;
        QByteArray installId;
        QString errorText; // empty when there is no error
        int errorType = 0;
    };
    static CloudView cloudView(const MyCloudStatus& status);

    // ETH_GETETHCFG: the master's network configuration.
    static bool readDeviceEthCfg(const MyFrameDec& frame, MyEthCfg& cfg);
    // The time settings: Complete when the record cannot be read, info unchanged.
    static Outcome readNtpReply(const MyFrameDec& frame, MyNtpInfo& info);

    // A CODATA reply's data in hexadecimal for the program log; of one that
    // carries cards, only its header.
    static QByteArray loggedData(const QByteArray& codata);

    // "%1 (0x%2)": the id as a 32-bit hexadecimal number in decimal (0 when
    // it is none), and the id's text up to its first zero byte.
    static QString cardIdText(const QByteArray& id);
};

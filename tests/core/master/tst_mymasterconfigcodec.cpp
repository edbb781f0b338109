#include "core/master/mymasterconfigcodec.h"

#include "core/com/myframedec.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/params/myethcfg.h"
#include "core/params/myntpinfo.h"
#include "core/status/mycloudstatus.h"
#include "core/status/mystatusdata.h"
#include "core/status/myzvbusgwstatus.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QTimeZone>
#include <QtTest>

#include <climits>
#include <limits>

// The master dialogs' exchanges: each request's bytes and expected reply,
// each reply decoded, and the short, damaged or refused ones left alone.
class TestMyMasterConfigCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requests_data();
    void requests();
    void replies_data();
    void replies();
    void versionTakenOnce();
    void cloudView_data();
    void cloudView();
};

namespace {

using Codec = MyMasterConfigCodec;
using Cmd = MyFrameDecEnum;
constexpr quint8 CodecTestType = 0x52;

QByteArray codecStream(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.setVersion(QDataStream::Qt_5_15);
    write(out);
    return bytes;
}

QByteArray codecHex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

MyFrameDec codecFrame(Cmd::HDR_Command command, const QByteArray& data)
{
    MyFrameDec frame;
    frame.setCommand(command, data);
    return frame;
}

MyEthCfg codecEthCfg()
{
    MyEthCfg cfg;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.10")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    cfg.setDns(QHostAddress(QStringLiteral("8.8.8.8")));
    return cfg;
}

MyNtpInfo codecNtpInfo()
{
    MyNtpInfo info;
    info.setEnabled(true);
    info.setTimeZone("Europe/Brussels");
    info.setServerList({QStringLiteral("pool.example"), QString()});
    info.setDateTime(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9), Qt::UTC));
    return info;
}

MyCloudStatus codecCloudStatus()
{
    MyCloudStatus status;
    status.setAllowed(1);
    status.setRegistered(true);
    status.setObxUid("uid-1");
    return status;
}

// What a reader made of a frame: its outcome and, when taken, the value as
// text. A reader that did not take the frame must leave its output as it was.
struct CodecResult
{
    int outcome = Codec::Ignored;
    QString value;
};

template <typename T>
CodecResult codecTaken(bool taken, const T& out, const T& before, const QString& text)
{
    if (taken)
        return {Codec::Taken, text};
    return {Codec::Ignored, out == before ? QString() : QStringLiteral("changed")};
}

CodecResult codecDecode(const QString& reader, const MyFrameDec& frame)
{
    if (reader == QLatin1String("mac")) {
        QByteArray mac("before");
        const bool taken = Codec::readMac(frame, mac);
        return codecTaken(taken, mac, QByteArray("before"), QString::fromLatin1(mac.toHex()));
    }
    if (reader == QLatin1String("lan")) {
        bool up = true;
        const bool taken = Codec::readLanState(frame, up);
        return codecTaken(taken, up, true, QString::number(up));
    }
    if (reader.startsWith(QLatin1String("ip"))) {
        const auto kind = Codec::IpKind(reader.mid(2).toInt());
        const Codec::AddressReply reply = Codec::readAddress(frame, kind);
        const QString text = kind == Codec::KindIpv4
            ? reply.entry.ip().toString() + QLatin1Char('/') + reply.entry.netmask().toString()
            : reply.address.toString();
        return {reply.outcome, reply.outcome == Codec::Taken ? text : QString()};
    }
    if (reader == QLatin1String("gateway") || reader == QLatin1String("dns")) {
        const Codec::GatewayReply reply =
            Codec::readGateway(frame, reader == QLatin1String("dns") ? Codec::WhichDns : Codec::WhichGateway);
        return {reply.outcome, reply.address.toString()};
    }
    if (reader == QLatin1String("dhcp")) {
        qint8 dhcp = 7;
        const bool taken = Codec::readDhcp(frame, dhcp);
        return codecTaken(taken, dhcp, qint8(7), QString::number(dhcp));
    }
    if (reader == QLatin1String("dhcpServer")) {
        Codec::DhcpServerState state;
        const bool taken = Codec::readDhcpServer(frame, state);
        return codecTaken(taken, state.enabled || state.running, false,
                          QStringLiteral("%1 %2").arg(state.enabled).arg(state.running));
    }
    if (reader == QLatin1String("services")) {
        quint16 state = 0xFFFF;
        const bool taken = Codec::readServices(frame, state);
        return codecTaken(taken, state, quint16(0xFFFF), QString::number(state, 16));
    }
    if (reader.startsWith(QLatin1String("upnp"))) {
        const Codec::UpnpReply reply = Codec::readUpnp(frame, reader == QLatin1String("upnpWan"));
        const QString text = reply.noAddress ? QStringLiteral("none") : (reply.address + QLatin1Char(' ') + reply.netmask).trimmed();
        return {reply.outcome, text};
    }
    if (reader.startsWith(QLatin1String("port"))) {
        quint16 port = 9;
        const bool taken = Codec::readPort(frame, Codec::PortKind(reader.mid(4).toInt()), port);
        return codecTaken(taken, port, quint16(9), QString::number(port));
    }
    if (reader == QLatin1String("sessions")) {
        QString lines = QStringLiteral("before");
        const bool taken = Codec::readSessionsReply(frame, lines);
        return codecTaken(taken, lines, QStringLiteral("before"), lines);
    }
    if (reader == QLatin1String("cloud")) {
        MyCloudStatus status;
        status.setObxUid("before");
        const Codec::Outcome outcome = Codec::readCloudInfo(frame, CodecTestType, status);
        const QString uid = QString::fromLatin1(status.getObxUid());
        return {outcome, outcome == Codec::Taken || uid != QLatin1String("before") ? uid : QString()};
    }
    if (reader == QLatin1String("ethCfg")) {
        MyEthCfg cfg;
        const bool taken = Codec::readDeviceEthCfg(frame, cfg);
        return codecTaken(taken, cfg, MyEthCfg(), cfg.getGateway().toString());
    }
    if (reader == QLatin1String("ntp")) {
        // A new record takes the current time: compare with a copy, not a second new one.
        MyNtpInfo info;
        const MyNtpInfo before = info;
        const Codec::Outcome outcome = Codec::readNtpReply(frame, info);
        const bool same = info == before;
        return {outcome, outcome == Codec::Taken ? QString::fromLatin1(info.getTimeZone())
                                                 : (same ? QString() : QStringLiteral("changed"))};
    }
    if (reader == QLatin1String("zvgw")) {
        MyZvBusGwStatus status;
        status.setVersion(42);
        const bool taken = Codec::readZvGwVersion(frame, CodecTestType, status);
        return {taken ? Codec::Taken : Codec::Ignored,
                taken || status.getVersion() != 42
                    ? QStringLiteral("%1 %2 %3")
                          .arg(status.getVersion())
                          .arg(int(status.getState()))
                          .arg(QString::fromStdString(status.getDescription()))
                          .trimmed()
                    : QString()};
    }
    return {-1, QStringLiteral("unknown reader")};
}

} // namespace

void TestMyMasterConfigCodec::initTestCase()
{
    MyStatusData::registerMetaType();
}

void TestMyMasterConfigCodec::requests_data()
{
    const QByteArray guard = Cmd::guardWord();
    MyAceItem account;
    account.setUserName(QStringLiteral("anna"));
    account.setPermission(MyAceItem::PermissionAdmin);
    account.setService(3);
    const QByteArray block = Codec::accountBlock(account);
    const MyEthCfg cfg = codecEthCfg();
    const MyNtpInfo info = codecNtpInfo();

    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("wantCommand");
    QTest::addColumn<QByteArray>("wantData");
    QTest::addColumn<int>("wantReply");
    QTest::addColumn<int>("wantFirst");
    QTest::addColumn<int>("wantSecond");
    const auto row = [](const char* name, const Codec::Request& request, Cmd::HDR_Command command,
                        const QByteArray& data, Cmd::HDR_Command reply, int first, int second) {
        QTest::newRow(name) << int(request.command) << request.data << int(request.reply)
                            << int(request.replyFirst) << int(request.replySecond) << int(command) << data
                            << int(reply) << first << second;
    };
    row("version", Codec::getVersion(), Cmd::COASKVERSION, QByteArray(), Cmd::COVERSION, 0, 0);
    row("bus gateway version", Codec::zvGwVersion(CodecTestType), Cmd::COASKDATA, codecHex("5209"), Cmd::CODATA, 0, 10);
    row("bus gateway state", Codec::readState(Codec::StateZvGw), Cmd::COREADSTATE, codecHex("6b"), Cmd::COACKN, 0, 0);
    row("status kind 105", Codec::readState(105), Cmd::COREADSTATE, codecHex("69"), Cmd::COACKN, 0, 0);
    row("MAC", Codec::getMac(), Cmd::COETH, codecHex("02"), Cmd::COETH, 0, 1);
    row("LAN state", Codec::getLanState(), Cmd::COETHSTAT, QByteArray(), Cmd::COETHSTAT, 0, 0);
    row("IPv4", Codec::getIp(Codec::KindIpv4), Cmd::COETH, codecHex("0401"), Cmd::COETH, 0, 3);
    row("IPv6 link-local", Codec::getIp(Codec::KindIpv6ll), Cmd::COETH, codecHex("0408"), Cmd::COETH, 0, 3);
    row("gateway", Codec::getAddr(Codec::WhichGateway), Cmd::COETH, codecHex("110c"), Cmd::COETH, 0, 16);
    row("DNS", Codec::getAddr(Codec::WhichDns), Cmd::COETH, codecHex("1101"), Cmd::COETH, 0, 16);
    row("DHCP", Codec::getDhcp(), Cmd::COETH, codecHex("0b"), Cmd::COETH, 0, 10);
    row("DHCP server", Codec::getDhcpServer(), Cmd::COETH, codecHex("21"), Cmd::COETH, 0, 34);
    row("DHCP server on", Codec::setDhcpServer(true), Cmd::COETH, codecHex("23") + guard + codecHex("01"), Cmd::COACKN,
        0, 0);
    row("DHCP server off", Codec::setDhcpServer(false), Cmd::COETH, codecHex("23") + guard + codecHex("00"), Cmd::COACKN,
        0, 0);
    row("services", Codec::getServices(), Cmd::COETH, codecHex("16"), Cmd::COETH, 0, 23);
    row("PlainWire port", Codec::getPort(Codec::PortPlainWire), Cmd::COETH, codecHex("060f"), Cmd::COETH, 0, 5);
    row("Ambervault port", Codec::getPort(Codec::PortAmbervault), Cmd::COETH, codecHex("0610"), Cmd::COETH, 0, 5);
    row("UPnP WAN", Codec::getUpnpWan(), Cmd::COETH, codecHex("19"), Cmd::COETH, 0, 24);
    row("UPnP gateway device", Codec::getUpnpIgd(), Cmd::COETH, codecHex("1b"), Cmd::COETH, 0, 26);
    row("first account page", Codec::getAccount(0, 5), Cmd::COETH, codecHex("1c"), Cmd::COETH, 0, 29);
    row("account after index 1", Codec::getAccount(3, 1), Cmd::COETH, codecHex("1c02"), Cmd::COETH, 0, 29);
    row("account write", Codec::setAccount(account), Cmd::COETH, codecHex("1e") + guard + block, Cmd::COACKN, 0, 0);
    row("account removal", Codec::removeAccount(account), Cmd::COETH, codecHex("1f") + guard + block, Cmd::COACKN, 0,
        0);
    row("card log", Codec::askCardLog(CodecTestType), Cmd::COASKDATA, codecHex("5204010000"), Cmd::CODATA,
        CodecTestType, 5);
    row("card log clear", Codec::clearCardLog(CodecTestType), Cmd::COSETDATA, codecHex("5204") + guard + codecHex("010000"),
        Cmd::COACKN, 0, 0);
    row("TCP sessions", Codec::sessionsCount(CodecTestType, Codec::ProtocolTcp), Cmd::COASKDATA,
        codecHex("52060000000100000006"), Cmd::CODATA, CodecTestType, 7);
    row("UDP sessions", Codec::sessionsCount(CodecTestType, Codec::ProtocolUdp), Cmd::COASKDATA,
        codecHex("52060000000100000011"), Cmd::CODATA, CodecTestType, 7);
    row("open sessions", Codec::getSessions(), Cmd::COETH, codecHex("24"), Cmd::COETH, 0, 37);
    row("cloud", Codec::cloudInfo(CodecTestType), Cmd::COASKDATA, codecHex("5213"), Cmd::CODATA, CodecTestType, 21);
    row("fixed address", Codec::setIp(QStringLiteral("192.168.1.10"), QStringLiteral("255.255.255.0"), false),
        Cmd::COETH, codecHex("0300c0a8010affffff00"), Cmd::COACKN, 0, 0);
    row("address under DHCP", Codec::setIp(QStringLiteral("192.168.1.10"), QStringLiteral("255.255.255.0"), true),
        Cmd::COETH, codecHex("03000000000000000000"), Cmd::COACKN, 0, 0);
    row("no address typed", Codec::setIp(QStringLiteral("x"), QString(), false), Cmd::COETH,
        codecHex("03000000000000000000"), Cmd::COACKN, 0, 0);
    row("manual gateway", Codec::setAddr(Codec::WhichGateway, QStringLiteral("192.168.1.1"), true), Cmd::COETH,
        codecHex("100c00c0a80101"), Cmd::COACKN, 0, 0);
    row("automatic gateway", Codec::setAddr(Codec::WhichGateway, QStringLiteral("192.168.1.1"), false), Cmd::COETH,
        codecHex("100c0000000000"), Cmd::COACKN, 0, 0);
    row("manual DNS", Codec::setAddr(Codec::WhichDns, QStringLiteral("8.8.8.8"), true), Cmd::COETH,
        codecHex("10010008080808"), Cmd::COACKN, 0, 0);
    row("DHCP on", Codec::setDhcp(true), Cmd::COETH, codecHex("0a01"), Cmd::COACKN, 0, 0);
    row("DHCP off", Codec::setDhcp(false), Cmd::COETH, codecHex("0a00"), Cmd::COACKN, 0, 0);
    row("apply", Codec::applyIp(), Cmd::COETH, codecHex("20") + guard, Cmd::COACKN, 0, 0);
    row("network configuration", Codec::getEthCfg(), Cmd::COETH, codecHex("26"), Cmd::COETH, 0, 40);
    row("network configuration write", Codec::setEthCfg(cfg), Cmd::COETH, codecStream([&](QDataStream& out) {
            out << qint8(39) << QString::fromLatin1(guard) << qint8(1) << cfg;
        }),
        Cmd::COACKN, 0, 0);
    row("restart", Codec::restart(), Cmd::CORESETSOFT, guard + QByteArray("RST"), Cmd::COACKN, 0, 0);
    row("time settings", Codec::askNtp(CodecTestType), Cmd::COASKDATA, codecHex("5205"), Cmd::CODATA, 0, 6);
    row("time settings write", Codec::writeNtp(CodecTestType, info), Cmd::COSETDATA,
        codecHex("5205") + guard + codecStream([&](QDataStream& out) { out << info; }), Cmd::COACKN, 0, 0);
}

void TestMyMasterConfigCodec::requests()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(int, reply);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QByteArray, wantData);
    QTEST(command, "wantCommand");
    QCOMPARE(data.toHex(), wantData.toHex());
    QTEST(reply, "wantReply");
    QTEST(first, "wantFirst");
    QTEST(second, "wantSecond");
}

void TestMyMasterConfigCodec::replies_data()
{
    const QByteArray guard = Cmd::guardWord();
    const QByteArray ethCfg = codecHex("28") + codecStream([](QDataStream& out) { out << codecEthCfg(); });
    const QByteArray ntp = codecHex("5206") + codecStream([](QDataStream& out) { out << codecNtpInfo(); });
    const QByteArray cloud = codecHex("5215") + codecStream([](QDataStream& out) { out << codecCloudStatus(); });
    const QByteArray sessions = codecHex("25") + codecStream([](QDataStream& out) {
                                    out << qint8(1) << QString() << quint32(0xC0A80114);
                                });

    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("warning");
    const int eth = Cmd::COETH;
    const int codata = Cmd::CODATA;
    const int nack = Cmd::CONACK;
    const int ignored = Codec::Ignored;
    const int complete = Codec::Complete;
    const int taken = Codec::Taken;

    QTest::newRow("MAC") << "mac" << eth << codecHex("01001122334455") << taken << "001122334455" << QString();
    QTest::newRow("MAC with the guard word") << "mac" << eth << codecHex("01") + guard + codecHex("00") << ignored
                                             << QString() << QString();
    QTest::newRow("MAC too short") << "mac" << eth << codecHex("01001122334455").left(6) << ignored << QString()
                                   << QString();
    QTest::newRow("MAC refused") << "mac" << nack << codecHex("0d") << ignored << QString() << QString();
    QTest::newRow("LAN down") << "lan" << int(Cmd::COETHSTAT) << codecHex("02") << taken << "0" << QString();
    QTest::newRow("LAN empty") << "lan" << int(Cmd::COETHSTAT) << QByteArray() << ignored << QString() << QString();

    QTest::newRow("IPv4 with netmask") << "ip1" << eth << codecHex("0381c0a8010affffff00") << taken
                                       << "192.168.1.10/255.255.255.0" << QString();
    QTest::newRow("IPv4 old form") << "ip1" << eth << codecHex("0380c0a8010affffff00") << taken
                                   << "192.168.1.10/255.255.255.0" << QString();
    QTest::newRow("IPv4 without netmask") << "ip1" << eth << codecHex("0381c0a8010a") << taken << "192.168.1.10/"
                                          << QString();
    QTest::newRow("IPv4 flags of another kind") << "ip1" << eth << codecHex("0382c0a8010a") << ignored << QString()
                                                << QString();
    QTest::newRow("IPv4 not an answer") << "ip1" << eth << codecHex("0301c0a8010a") << ignored << QString()
                                        << QString();
    QTest::newRow("IPv4 cut before its flags") << "ip1" << eth << codecHex("03") << complete << QString() << QString();
    QTest::newRow("IPv4 cut in its address") << "ip1" << eth << codecHex("0381c0a8") << complete << QString()
                                             << QString();
    QTest::newRow("IPv4 other sub-command") << "ip1" << eth << codecHex("0481c0a8010a") << ignored << QString()
                                            << QString();
    QTest::newRow("link-local") << "ip2" << eth << codecHex("0382a9fe0001") << taken << "169.254.0.1" << QString();
    QTest::newRow("IPv6") << "ip4" << eth << codecHex("0384fe800000000000000000000000000001") << taken << "fe80::1"
                          << QString();
    QTest::newRow("IPv6 cut") << "ip4" << eth << codecHex("0384fe80") << complete << QString() << QString();
    QTest::newRow("IPv6 link-local refused") << "ip8" << nack << codecHex("0d") << ignored << QString() << QString();

    QTest::newRow("gateway") << "gateway" << eth << codecHex("100c81c0a80101") << taken << "192.168.1.1" << QString();
    QTest::newRow("gateway without address") << "gateway" << eth << codecHex("100c8100") << complete << QString()
                                             << QString();
    QTest::newRow("gateway three bytes") << "gateway" << eth << codecHex("100c81") << ignored << QString() << QString();
    QTest::newRow("DNS answered for the gateway") << "dns" << eth << codecHex("100c81c0a80101") << ignored << QString()
                                                  << QString();
    QTest::newRow("DNS not an answer") << "dns" << eth << codecHex("10010108080808") << ignored << QString()
                                       << QString();
    QTest::newRow("DNS") << "dns" << eth << codecHex("10018008080808") << taken << "8.8.8.8" << QString();

    QTest::newRow("DHCP unknown") << "dhcp" << eth << codecHex("0aff") << taken << "-1" << QString();
    QTest::newRow("DHCP short") << "dhcp" << eth << codecHex("0a") << ignored << QString() << QString();
    QTest::newRow("DHCP server without running byte") << "dhcpServer" << eth << codecHex("2201") << taken << "1 1"
                                                      << QString();
    QTest::newRow("DHCP server not yet running") << "dhcpServer" << eth << codecHex("220100") << taken << "1 0"
                                                 << QString();
    QTest::newRow("DHCP server short") << "dhcpServer" << eth << codecHex("22") << ignored << QString() << QString();
    QTest::newRow("services") << "services" << eth << codecHex("170005") << taken << "5" << QString();
    QTest::newRow("services short") << "services" << eth << codecHex("1700") << ignored << QString() << QString();

    QTest::newRow("UPnP WAN") << "upnpWan" << eth << codecHex("1800c0a80102ffffff00") << taken
                              << "192.168.1.2 255.255.255.0" << QString();
    QTest::newRow("UPnP WAN without address") << "upnpWan" << eth << codecHex("1801") + QByteArray(1, '\0') << taken
                                              << "none" << QString();
    QTest::newRow("UPnP WAN cut") << "upnpWan" << eth << codecHex("1800c0a8") << complete << QString() << QString();
    QTest::newRow("UPnP device 0.0.0.0") << "upnpIgd" << eth << codecHex("1a0000000000") << taken << "0.0.0.0"
                                         << QString();
    QTest::newRow("UPnP device answered for WAN") << "upnpIgd" << eth << codecHex("1800c0a80102") << ignored
                                                  << QString() << QString();

    QTest::newRow("port 443") << "port15" << eth << codecHex("050f01bb") << taken << "443" << QString();
    QTest::newRow("port 0") << "port16" << eth << codecHex("05100000") << taken << "0" << QString();
    QTest::newRow("port short") << "port15" << eth << codecHex("050f01") << ignored << QString() << "Not enough param";
    QTest::newRow("port other command") << "port15" << eth << codecHex("040f01bb") << ignored << QString()
                                        << "Incorrect command \"4\"";
    QTest::newRow("port other kind") << "port16" << eth << codecHex("050f01bb") << ignored << QString()
                                     << "Incorrect port type \"f\"";
    QTest::newRow("port refused") << "port15" << nack << codecHex("0d") << ignored << QString() << QString();

    QTest::newRow("sessions") << "sessions" << eth << sessions << taken << "Anonymous at 192.168.1.20" << QString();
    QTest::newRow("sessions of another sub-command") << "sessions" << eth << codecHex("24") << ignored << QString()
                                                     << QString();
    QTest::newRow("sessions refused") << "sessions" << nack << QByteArray() << ignored << QString() << QString();

    QTest::newRow("cloud") << "cloud" << codata << cloud << taken << "uid-1" << QString();
    QTest::newRow("cloud damaged") << "cloud" << codata << cloud.left(6) << complete << QString()
                                   << "Malformed CODATA-CLOUDINFO frame";
    QTest::newRow("cloud short") << "cloud" << codata << codecHex("521500") << ignored << QString()
                                 << "Not enough param";
    QTest::newRow("cloud of another master") << "cloud" << codata << codecHex("53150000") << ignored << QString()
                                             << "Incorrect module type \"53150000\"";
    QTest::newRow("cloud other sub-command") << "cloud" << codata << codecHex("52140000") << ignored << QString()
                                             << "Incorrect subcommand \"52140000\"";
    QTest::newRow("cloud as COETH") << "cloud" << eth << cloud << ignored << QString() << QString();

    QTest::newRow("network configuration") << "ethCfg" << eth << ethCfg << taken << "192.168.1.1" << QString();
    QTest::newRow("network configuration damaged") << "ethCfg" << eth << ethCfg.left(4) << ignored << QString()
                                                   << QString();
    QTest::newRow("network configuration other sub-command") << "ethCfg" << eth << codecHex("27") + ethCfg.mid(1)
                                                             << ignored << QString() << QString();
    QTest::newRow("network configuration refused") << "ethCfg" << nack << codecHex("0d") << ignored << QString()
                                                   << QString();

    QTest::newRow("time settings") << "ntp" << codata << ntp << taken << "Europe/Brussels" << QString();
    QTest::newRow("time settings damaged") << "ntp" << codata << ntp.left(9) << complete << QString() << QString();
    QTest::newRow("time settings other kind") << "ntp" << codata << codecHex("5205") + ntp.mid(2) << ignored
                                              << QString() << QString();
    QTest::newRow("time settings short") << "ntp" << codata << codecHex("52") << ignored << QString() << QString();
    // The record ends with its UTC date-time's Qt::TimeSpec byte: one Qt could
    // not write again is damage, and nothing is taken.
    const auto ntpWithSpec = [&ntp](int spec) {
        QByteArray bytes = ntp;
        bytes[bytes.size() - 1] = char(spec);
        return bytes;
    };
    // Etc/UTC, the usual zone of a server, is a zone the system has but does not list.
    MyNtpInfo etcUtc = codecNtpInfo();
    etcUtc.setDateTime(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9), QTimeZone("Etc/UTC")));
    const QByteArray ntpEtcUtc = codecHex("5206") + codecStream([&etcUtc](QDataStream& out) { out << etcUtc; });
    QTest::newRow("time settings in Etc/UTC") << "ntp" << codata << ntpEtcUtc << taken << "Europe/Brussels"
                                              << QString();
    QTest::newRow("time settings in local time") << "ntp" << codata << ntpWithSpec(Qt::LocalTime) << taken
                                                 << "Europe/Brussels" << QString();
    QTest::newRow("time settings, offset without its seconds")
        << "ntp" << codata << ntpWithSpec(Qt::OffsetFromUTC) << complete << QString() << QString();
    QTest::newRow("time settings, time spec 4") << "ntp" << codata << ntpWithSpec(4) << complete << QString()
                                                << QString();
    QTest::newRow("time settings, time spec 0x8e") << "ntp" << codata << ntpWithSpec(0x8e) << complete << QString()
                                                   << QString();
    QTest::newRow("time settings, time spec 0xff") << "ntp" << codata << ntpWithSpec(0xff) << complete << QString()
                                                   << QString();
    // The date-time's day, time and spec are the record's last 13 bytes.
    const auto ntpWithDateTime = [&ntp](qint64 day, qint8 spec, qint32 offset) {
        return ntp.chopped(13) + codecStream([&](QDataStream& out) {
                   out << day << quint32(0) << spec;
                   if (spec == Qt::OffsetFromUTC)
                       out << offset;
               });
    };
    const qint64 may6 = QDate(2026, 5, 6).toJulianDay();
    QTest::newRow("time settings, offset of 14 hours")
        << "ntp" << codata << ntpWithDateTime(may6, Qt::OffsetFromUTC, 14 * 3600) << taken << "Europe/Brussels"
        << QString();
    QTest::newRow("time settings, offset of INT_MAX")
        << "ntp" << codata << ntpWithDateTime(may6, Qt::OffsetFromUTC, INT_MAX) << complete << QString() << QString();
    QTest::newRow("time settings, day beyond a date-time")
        << "ntp" << codata << ntpWithDateTime(2440588 + std::numeric_limits<qint64>::max() / 86400000 - 1, Qt::UTC, 0)
        << complete
        << QString() << QString();

    QTest::newRow("bus gateway too short") << "zvgw" << codata << codecHex("520a0701") << ignored << QString()
                                         << "Not enough param";
    QTest::newRow("bus gateway forwarding") << "zvgw" << codata << codecHex("520a070100") << taken << "7 2"
                                            << QString();
    QTest::newRow("bus gateway idle") << "zvgw" << codata << codecHex("520a070000") << taken << "7 1" << QString();
    QTest::newRow("bus gateway in its loader") << "zvgw" << codata << codecHex("520a000100") << taken
                                               << "0 4 Stuck in loader" << QString();
    QTest::newRow("bus gateway unreachable") << "zvgw" << codata << codecHex("520aff0100") << taken
                                             << "255 1 No communication with STM32" << QString();
    QTest::newRow("bus gateway other sub-command") << "zvgw" << codata << codecHex("52090701ff") << ignored << QString()
                                                   << "Incorrect subcommand \"52090701ff\"";
}

void TestMyMasterConfigCodec::replies()
{
    QFETCH(QString, reader);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData());
    const CodecResult result = codecDecode(reader, codecFrame(Cmd::HDR_Command(command), data));
    QTEST(result.outcome, "outcome");
    QTEST(result.value, "value");
}

void TestMyMasterConfigCodec::versionTakenOnce()
{
    MyJerv02Module module(0x010000, QVersionNumber(30));
    module.setOsVersion(QVersionNumber(28, 6));
    const MyFrameDec same = codecFrame(Cmd::COVERSION, QByteArray("28.6.0"));
    QCOMPARE(int(Codec::takeVersion(same, &module)), int(Codec::Complete));
    QCOMPARE(module.getOsVersion().normalized(), QVersionNumber(28, 6));
    QCOMPARE(int(Codec::takeVersion(codecFrame(Cmd::COVERSION, QByteArray("28.10")), &module)), int(Codec::Taken));
    QCOMPARE(module.getOsVersion(), QVersionNumber(28, 10));
    // Another command leaves the module as it is.
    QCOMPARE(int(Codec::takeVersion(codecFrame(Cmd::COETH, QByteArray("29.1")), &module)), int(Codec::Ignored));
    QCOMPARE(module.getOsVersion(), QVersionNumber(28, 10));
    QCOMPARE(int(Codec::takeVersion(same, nullptr)), int(Codec::Ignored));
}

void TestMyMasterConfigCodec::cloudView_data()
{
    QTest::addColumn<QByteArray>("uid");
    QTest::addColumn<QByteArray>("installId");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<QByteArray>("shownUid");
    QTest::addColumn<QByteArray>("shownInstallId");
    QTest::addColumn<QString>("errorText");
    QTest::newRow("empty ids are dashes") << QByteArray() << QByteArray() << QByteArray() << QByteArray("-")
                                          << QByteArray("-") << QString();
    QTest::newRow("ids and an error") << QByteArray("u1") << QByteArray("i2") << QByteArray("Refused")
                                      << QByteArray("u1") << QByteArray("i2") << "Refused";
}

void TestMyMasterConfigCodec::cloudView()
{
    QFETCH(QByteArray, uid);
    QFETCH(QByteArray, installId);
    QFETCH(QByteArray, error);
    MyCloudStatus status;
    status.setAllowed(-1);
    status.setConnected(true);
    status.setObxUid(uid);
    status.setInstallId(installId);
    status.setError(MyCloudStatus::ZorvanisCloudServiceErrorType(3), error);
    const Codec::CloudView view = Codec::cloudView(status);
    QVERIFY(view.cloudState);
    QVERIFY(!view.registered);
    QVERIFY(view.connected);
    QTEST(view.uid, "shownUid");
    QTEST(view.installId, "shownInstallId");
    QTEST(view.errorText, "errorText");
    if (!error.isEmpty())
        QCOMPARE(view.errorType, 3);
}

AMBERVAULT_TEST_APPLESS(TestMyMasterConfigCodec)
#include "tst_mymasterconfigcodec.moc"

/*
 * Builds the configuration requests for the master and decodes its replies; it sends nothing and
 * keeps no state between calls. A builder returns a Request that pairs a command and its bytes
 * with the reply to expect, and the matching reader first checks that a frame is that reply. Where
 * a reader returns an Outcome, Ignored means some other frame, Complete the right reply with
 * nothing new or usable, and Taken a value stored. Accounts are the exchange in several steps:
 * getAccount() asks for a page, readAccountReply() decodes it, and accountPage() checks it against
 * the count and index the caller remembers.
 */
#include "core/master/mymasterconfigcodec.h"

#include "core/com/myframedec.h"
#include "core/com/myframelog.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/modules/qbasemodule.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myethcfg.h"
#include "core/params/myntpinfo.h"
#include "core/status/mycloudstatus.h"
#include "core/status/myzvbusgwstatus.h"

#include <QDataStream>
#include <QtEndian>
#include <QtDebug>

namespace MyMasterConfigCodecDetail {

using Cmd = MyFrameDecEnum;
using Request = MyMasterConfigCodec::Request;

// The restart carries the guard word and these three letters.
constexpr char RestartSuffix[] = "RST";

// Fewest bytes of one card-log pair: the card's version, id, name and bus,
// then a date-time (day, milliseconds and its UTC or local byte).
constexpr qint64 MinCardLogEntrySize = 4 * 4 + 8 + 4 + 1;

// Type, sub-command and I/O type of a card-log reply.
constexpr int SecretHeaderSize = 3;

// An account block never holds more than a user name, a password and a salt.
constexpr quint32 MaxAccountBlockSize = 64 * 1024;

// Every QDataStream in this code passes through here before its first read or write. The fixed
// version keeps the layout of Qt types such as QString and QDateTime the same whichever Qt the
// program is built with; a stream that skipped this could disagree with the master.
QDataStream& streamOn(QDataStream& stream)
{
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setVersion(QDataStream::Qt_5_15);
    return stream;
}

// Each value is cut to its low byte, so 255 becomes FF. Values wider than a byte go through
// address32() or a stream instead.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray data;
    for (const int value : values)
        data.append(char(value));
    return data;
}

QByteArray address32(quint32 value)
{
    QByteArray data(4, '\0');
    qToBigEndian(value, data.data());
    return data;
}

// The last two values describe the start of the expected reply. Builders put the reply's
// sub-command in the second one; the first holds the module type or stays 0.
Request request(Cmd::HDR_Command command, const QByteArray& data, Cmd::HDR_Command reply, quint8 first = 0,
                quint8 second = 0)
{
    return Request{command, data, reply, first, second};
}

// A COETH request answered by a COETH reply of its own sub-command.
Request ethRead(const QByteArray& data, quint8 replySub)
{
    // COETH replies have no module type, so the first value stays 0 and only the sub-command is
    // given.
    return request(Cmd::COETH, data, Cmd::COETH, 0, replySub);
}

// A COETH write the master acknowledges.
Request ethWrite(const QByteArray& data)
{
    return request(Cmd::COETH, data, Cmd::COACKN);
}

// A COETH reply of sub-command sub with at least minimum bytes.
bool isEthReply(const MyFrameDec& frame, quint8 sub, int minimum)
{
    const QByteArray& data = frame.getConstData();
    // The size is tested before the first byte is read, and the qMax keeps that true even for a
    // minimum of 0. The minimum counts the sub-command byte: a 16-bit value needs 3.
    return frame.getCommand() == Cmd::COETH && data.size() >= qMax(1, minimum) && quint8(data.at(0)) == sub;
}

// The caller must supply at least four bytes; any further ones are ignored.
QString dotted(const QByteArray& bytes)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(quint8(bytes.at(0)))
        .arg(quint8(bytes.at(1)))
        .arg(quint8(bytes.at(2)))
        .arg(quint8(bytes.at(3)));
}

// An address flags byte: the answer bit and the IPv4 kind, or the old form without kind bits.
bool isIpv4Answer(quint8 flags)
{
    // 0x81 passes with the IPv4 bit and 0x80 passes as the old form. 0x82 fails because it names
    // another kind, and 0x01 fails because the answer bit is missing.
    return (flags & 0x80) && ((flags & 0x01) || (flags & 0x7F) == 0);
}

} // namespace MyMasterConfigCodecDetail

using namespace MyMasterConfigCodecDetail;

// ---- Requests

MyMasterConfigCodec::Request MyMasterConfigCodec::getVersion()
{
    return request(Cmd::COASKVERSION, QByteArray(), Cmd::COVERSION);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::zvGwVersion(quint8 type)
{
    // Asks with sub-command 9 and expects 10 back, the number readZvGwVersion() tests. Request and
    // reply numbers differ in most exchanges here, so both sides must be changed together.
    return request(Cmd::COASKDATA, bytesOf({type, 9}), Cmd::CODATA, 0, 10);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::readState(quint8 kind)
{
    return request(Cmd::COREADSTATE, bytesOf({kind}), Cmd::COACKN);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getMac()
{
    return ethRead(bytesOf({2}), 1);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getLanState()
{
    return request(Cmd::COETHSTAT, QByteArray(), Cmd::COETHSTAT);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getIp(IpKind kind)
{
    return ethRead(bytesOf({4, kind}), 3);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getAddr(AddressWhich which)
{
    return ethRead(bytesOf({17, which}), 16);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getDhcp()
{
    return ethRead(bytesOf({11}), 10);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getDhcpServer()
{
    return ethRead(bytesOf({33}), 34);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::setDhcpServer(bool enable)
{
    // The guard word sits between the sub-command and the value, as in the other guarded COETH
    // writes built from raw bytes.
    return ethWrite(bytesOf({35}) + Cmd::guardWord() + bytesOf({enable ? 1 : 0}));
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getServices()
{
    return ethRead(bytesOf({22}), 23);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getPort(PortKind kind)
{
    return ethRead(bytesOf({6, kind}), 5);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getUpnpWan()
{
    return ethRead(bytesOf({25}), 24);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getUpnpIgd()
{
    return ethRead(bytesOf({27}), 26);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getAccount(int count, int index)
{
    // With no count known yet, the request carries no index. After that, index is the last page
    // received and the next one is asked for: index 1 asks for page 2, which is what accountPage()
    // then expects.
    return ethRead(count == 0 ? bytesOf({28}) : bytesOf({28, index + 1}), 29);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::setAccount(const MyAceItem& account)
{
    return ethWrite(bytesOf({30}) + Cmd::guardWord() + accountBlock(account));
}

MyMasterConfigCodec::Request MyMasterConfigCodec::removeAccount(const MyAceItem& account)
{
    // Removal sends the whole account in the same compressed block as setAccount(); only the
    // sub-command tells the two apart.
    return ethWrite(bytesOf({31}) + Cmd::guardWord() + accountBlock(account));
}

MyMasterConfigCodec::Request MyMasterConfigCodec::askCardLog(quint8 type)
{
    // The three bytes after the sub-command come back in clearCardLog(), there behind the guard
    // word.
    return request(Cmd::COASKDATA, bytesOf({type, 4, 1, 0, 0}), Cmd::CODATA, type, 5);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::clearCardLog(quint8 type)
{
    return request(Cmd::COSETDATA, bytesOf({type, 4}) + Cmd::guardWord() + bytesOf({1, 0, 0}), Cmd::COACKN);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::sessionsCount(quint8 type, quint32 protocol)
{
    return request(Cmd::COASKDATA, sessionsCountRequest(type, SessionService, protocol), Cmd::CODATA, type, 7);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getSessions()
{
    return ethRead(bytesOf({36}), 37);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::cloudInfo(quint8 type)
{
    return request(Cmd::COASKDATA, bytesOf({type, 19}), Cmd::CODATA, type, 21);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::setIp(const QString& address, const QString& netmask,
                                                        bool useDhcp)
{
    // Sub-command, a zero byte, then address and netmask: ten bytes in all. With DHCP both are
    // sent as zero and the typed texts are not looked at.
    return ethWrite(bytesOf({3, 0}) + address32(useDhcp ? 0 : typedAddress(address))
                    + address32(useDhcp ? 0 : typedAddress(netmask)));
}

MyMasterConfigCodec::Request MyMasterConfigCodec::setAddr(AddressWhich which, const QString& address, bool manual)
{
    // An address that is not manual is sent as zero, so the length of the request stays the same.
    return ethWrite(bytesOf({16, which, 0}) + address32(manual ? typedAddress(address) : 0));
}

MyMasterConfigCodec::Request MyMasterConfigCodec::setDhcp(bool useDhcp)
{
    return ethWrite(bytesOf({10, useDhcp ? 1 : 0}));
}

MyMasterConfigCodec::Request MyMasterConfigCodec::applyIp()
{
    return ethWrite(bytesOf({32}) + Cmd::guardWord());
}

MyMasterConfigCodec::Request MyMasterConfigCodec::getEthCfg()
{
    return ethRead(bytesOf({38}), 40);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::setEthCfg(const MyEthCfg& cfg)
{
    return ethWrite(setEthCfgRequest(cfg));
}

MyMasterConfigCodec::Request MyMasterConfigCodec::restart()
{
    return request(Cmd::CORESETSOFT, restartPayload(), Cmd::COACKN);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::askNtp(quint8 type)
{
    // The first value of the expected reply stays 0 here, and readNtpReply() likewise recognises
    // the reply by its second byte alone.
    return request(Cmd::COASKDATA, bytesOf({type, NtpDataKind}), Cmd::CODATA, 0, NtpReplyKind);
}

MyMasterConfigCodec::Request MyMasterConfigCodec::writeNtp(quint8 type, const MyNtpInfo& info)
{
    // Writing the clock settings is guarded like every write that can cut the master off.
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    streamOn(out);
    out << info;
    // The record follows the guard word as streamed, without the compression used for accounts.
    return request(Cmd::COSETDATA, bytesOf({type, NtpDataKind}) + Cmd::guardWord() + record, Cmd::COACKN);
}

quint32 MyMasterConfigCodec::typedAddress(const QString& text)
{
    const QHostAddress address(text);
    return address.protocol() == QAbstractSocket::IPv4Protocol ? address.toIPv4Address() : 0;
}

QByteArray MyMasterConfigCodec::sessionsCountRequest(quint8 type, quint32 service, quint32 protocol)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    streamOn(out);
    // Ten bytes: type, sub-command, then two 32-bit numbers. readSessionsCount() expects the same
    // service and protocol to come back in the reply.
    out << qint8(type) << qint8(6) << service << protocol;
    return bytes;
}

QByteArray MyMasterConfigCodec::accountBlock(const MyAceItem& item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    streamOn(out);
    out << item;
    // qCompress() puts the uncompressed size in the first four bytes, highest first.
    // readAccountReply() depends on that prefix to check the size before it inflates a block.
    return qCompress(bytes);
}

QByteArray MyMasterConfigCodec::setEthCfgRequest(const MyEthCfg& cfg)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    streamOn(out);
    // The guard word is streamed as a QString here, so it travels with a length and as UTF-16,
    // unlike the raw bytes in the other guarded requests. The qint8 casts matter too: a plain int
    // would take four bytes in the stream.
    out << qint8(39) << QString::fromLatin1(Cmd::guardWord()) << qint8(1) << cfg;
    return bytes;
}

bool MyMasterConfigCodec::readEthCfg(const QByteArray& data, MyEthCfg& cfg)
{
    QDataStream in(data);
    streamOn(in);
    // Read into a local first, so a record that is cut short leaves the caller's settings as they
    // were.
    MyEthCfg read;
    in >> read;
    if (in.status() != QDataStream::Ok)
        return false;
    cfg = read;
    return true;
}

QByteArray MyMasterConfigCodec::restartPayload()
{
    return Cmd::guardWord() + QByteArray(RestartSuffix);
}

// ---- Replies

bool MyMasterConfigCodec::codataHeader(const QByteArray& data, quint8 type, quint8 sub, int minimum, bool secret)
{
    // At least two bytes are required whatever minimum says, because type and sub-command are read
    // below.
    if (data.size() < qMax(2, minimum)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Not enough param") << "Not enough param";
        return false;
    }
    // Made before the tests so that both warnings show the same text. A secret reply shows three
    // bytes at most, even if its header is wrong and loggedData() would not recognise it.
    const QByteArray logged = secret ? data.left(SecretHeaderSize).toHex() : loggedData(data);
    if (quint8(data.at(0)) != type) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Incorrect module type")
            << "Incorrect module type" << logged;
        return false;
    }
    if (quint8(data.at(1)) != sub) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Incorrect subcommand")
            << "Incorrect subcommand" << logged;
        return false;
    }
    return true;
}

MyMasterConfigCodec::Outcome MyMasterConfigCodec::takeVersion(const MyFrameDec& frame, QBaseModule* module)
{
    if (frame.getCommand() != Cmd::COVERSION || !module)
        return Ignored;
    // Compared in normalised form, which drops trailing zeros: 2.1.0 and 2.1 are the same version,
    // and the module is then left untouched.
    const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getConstData());
    if (version.normalized() == module->getOsVersion().normalized())
        return Complete;
    module->setOsVersion(version);
    return Taken;
}

bool MyMasterConfigCodec::readZvGwVersion(const MyFrameDec& frame, quint8 type, MyZvBusGwStatus& status)
{
    const QByteArray& data = frame.getConstData();
    if (frame.getCommand() != Cmd::CODATA || !codataHeader(data, type, 10, 5))
        return false;
    const quint8 version = quint8(data.at(2));
    status.setVersion(version);
    status.setState(quint8(data.at(3)) == 1 ? MyZvBusGwStatus::GwState(2) : MyZvBusGwStatus::GwState(1));
    // These two values of the version byte are not versions but report a condition, so they must
    // be tested after the state above is set, which they override.
    if (version == 0) {
        status.setDescription("Stuck in loader");
        status.setState(MyZvBusGwStatus::GwState(4));
    } else if (version == 255) {
        status.setDescription("No communication with STM32");
        status.setState(MyZvBusGwStatus::GwState(1));
    }
    return true;
}

bool MyMasterConfigCodec::readMac(const MyFrameDec& frame, QByteArray& mac)
{
    const QByteArray& data = frame.getConstData();
    // A reply carrying the guard word is not a MAC.
    if (!isEthReply(frame, 1, 7) || data.mid(1, 5) == Cmd::guardWord())
        return false;
    mac = data.mid(1);
    return true;
}

bool MyMasterConfigCodec::readLanState(const MyFrameDec& frame, bool& up)
{
    if (frame.getCommand() != Cmd::COETHSTAT || frame.getConstData().isEmpty())
        return false;
    // Only the lowest bit carries the link state; the other bits are ignored.
    up = frame.getConstData().at(0) & 0x01;
    return true;
}

// Layout of the reply: sub-command, flags, then the address, which is 4 bytes for the two IPv4
// kinds and 16 for the others. An IPv4 address may be followed by a netmask. The outcome moves
// from its default to Complete once the reply is known to be for this kind, and to Taken once the
// address is whole.
MyMasterConfigCodec::AddressReply MyMasterConfigCodec::readAddress(const MyFrameDec& frame, IpKind kind)
{
    AddressReply reply;
    if (frame.getCommand() != Cmd::COETH)
        return reply;
    QDataStream in(frame.getConstData());
    streamOn(in);
    qint8 answer = 0;
    qint8 flags = 0;
    in >> answer;
    // An empty frame ends here as well: a failed read leaves answer at 0.
    if (quint8(answer) != 3)
        return reply;
    in >> flags;
    if (in.status() != QDataStream::Ok) {
        reply.outcome = Complete;
        return reply;
    }
    const quint8 f = quint8(flags);
    // A reply about another kind of address is returned with the default outcome, not as Complete,
    // so it does not pass for the answer to this request. For the kinds other than IPv4, the flags
    // need the answer bit and a bit in common with kind.
    if (!(kind == KindIpv4 ? isIpv4Answer(f) : (f & 0x80) && (f & kind)))
        return reply;
    reply.outcome = Complete;
    if (kind == KindIpv4 || kind == KindIpv4ll) {
        quint32 address = 0;
        in >> address;
        if (in.status() != QDataStream::Ok)
            return reply;
        reply.outcome = Taken;
        reply.address = QHostAddress(address);
        if (kind == KindIpv4) {
            reply.entry.setIp(reply.address);
            quint32 mask = 0;
            in >> mask;
            // A reply without a netmask is still Taken; the entry then has its address only.
            if (in.status() == QDataStream::Ok)
                reply.entry.setNetmask(QHostAddress(mask));
        }
        return reply;
    }
    Q_IPV6ADDR raw;
    // The 16 bytes are copied as they stand, since Q_IPV6ADDR holds them in network order. A
    // shorter reply stays Complete, without an address.
    if (in.readRawData(reinterpret_cast<char*>(raw.c), 16) != 16)
        return reply;
    reply.outcome = Taken;
    reply.address = QHostAddress(raw);
    return reply;
}

MyMasterConfigCodec::GatewayReply MyMasterConfigCodec::readGateway(const MyFrameDec& frame, AddressWhich which)
{
    GatewayReply reply;
    const QByteArray& data = frame.getConstData();
    // Four bytes are enough to recognise the reply, but the address takes bytes 3 to 6. A reply of
    // 4 to 6 bytes is therefore Complete without an address, and one of 7 or more is Taken.
    if (!isEthReply(frame, 16, 4) || quint8(data.at(1)) != which || !isIpv4Answer(quint8(data.at(2))))
        return reply;
    reply.outcome = Complete;
    if (data.size() < 7)
        return reply;
    reply.outcome = Taken;
    reply.address = QHostAddress(qFromBigEndian<quint32>(data.constData() + 3));
    return reply;
}

bool MyMasterConfigCodec::readDhcp(const MyFrameDec& frame, qint8& dhcp)
{
    if (!isEthReply(frame, 10, 2))
        return false;
    dhcp = qint8(frame.getConstData().at(1));
    return true;
}

bool MyMasterConfigCodec::readDhcpServer(const MyFrameDec& frame, DhcpServerState& state)
{
    if (!isEthReply(frame, 34, 2))
        return false;
    const QByteArray& data = frame.getConstData();
    state.enabled = data.at(1) != 0;
    // A reply without the third byte says nothing about running, so the server is taken to run
    // whenever it is enabled.
    state.running = data.size() > 2 ? data.at(2) != 0 : state.enabled;
    return true;
}

bool MyMasterConfigCodec::readServices(const MyFrameDec& frame, quint16& state)
{
    if (!isEthReply(frame, 23, 3))
        return false;
    // The two bytes after the sub-command, highest first: 01 02 gives 0x0102.
    state = qFromBigEndian<quint16>(frame.getConstData().constData() + 1);
    return true;
}

// The WAN and IGD replies share one layout and differ in their sub-command. Bit 0 of the second
// byte says that there is no address, which is an answer in itself and so counts as Taken.
// Otherwise an address, and perhaps a netmask, follows from the third byte.
MyMasterConfigCodec::UpnpReply MyMasterConfigCodec::readUpnp(const MyFrameDec& frame, bool wan)
{
    UpnpReply reply;
    if (!isEthReply(frame, wan ? 24 : 26, 3))
        return reply;
    reply.outcome = Complete;
    const QByteArray& data = frame.getConstData();
    if (quint8(data.at(1)) & 0x01) {
        reply.noAddress = true;
        reply.outcome = Taken;
        return reply;
    }
    const QByteArray rest = data.mid(2);
    // Fewer than four bytes cannot make an address, and dotted() would read past the end.
    if (rest.size() < 4)
        return reply;
    reply.outcome = Taken;
    reply.address = dotted(rest);
    if (rest.size() >= 8)
        reply.netmask = dotted(rest.mid(4));
    return reply;
}

// Each mismatch is logged on its own, which is why isEthReply() is not used here. The bytes 05,
// kind, 1F, 90 give port 8080; port is written only when every test passes.
bool MyMasterConfigCodec::readPort(const MyFrameDec& frame, PortKind kind, quint16& port)
{
    if (frame.getCommand() != Cmd::COETH)
        return false;
    const QByteArray& data = frame.getConstData();
    if (data.size() < 4) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Not enough param") << "Not enough param";
        return false;
    }
    if (quint8(data.at(0)) != 5) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Incorrect command")
            << "Incorrect command" << QString::number(quint8(data.at(0)), 16);
        return false;
    }
    if (quint8(data.at(1)) != kind) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Incorrect port type")
            << "Incorrect port type" << QString::number(quint8(data.at(1)), 16);
        return false;
    }
    port = qFromBigEndian<quint16>(data.constData() + 2);
    return true;
}

MyMasterConfigCodec::AccountReply MyMasterConfigCodec::readAccountReply(const QByteArray& data)
{
    AccountReply reply;
    if (data.size() < 2 || quint8(data.at(0)) != 29)
        return reply;
    // From here on the frame is known to be an account reply. A damaged one is told apart by
    // readFailed, and a page that simply has no account by hasItem staying unset.
    reply.taken = true;
    // Read as signed bytes: 200 becomes -56, which accountPage() then refuses.
    reply.count = qint8(data.at(1));
    reply.index = data.size() > 2 ? qint8(data.at(2)) : 0;
    // Index 0 carries no account.
    if (data.size() < 3 || reply.index == 0)
        return reply;
    // A page that names an account carries its block whole: a page cut
    // anywhere after its index is a failed read, never a page without one.
    const QByteArray rest = data.mid(3);
    // qCompress() data starts with a four-byte size, read below; without it the block cannot be
    // checked.
    if (rest.size() < 4) {
        reply.readFailed = true;
        return reply;
    }
    // qUncompress makes room for the size the block announces before it
    // inflates anything: an account is small, so a larger figure is damage.
    const quint32 announced = qFromBigEndian<quint32>(rest.constData());
    if (announced > MaxAccountBlockSize) {
        reply.readFailed = true;
        return reply;
    }
    const QByteArray block = qUncompress(rest);
    // qUncompress() answers damaged data with an empty array, and an account never streams to
    // nothing, so empty means failure.
    if (block.isEmpty()) {
        reply.readFailed = true;
        return reply;
    }
    QDataStream in(block);
    streamOn(in);
    MyAceItem item;
    in >> item;
    if (in.status() != QDataStream::Ok) {
        reply.readFailed = true;
        return reply;
    }
    reply.hasItem = true;
    reply.item = item;
    return reply;
}

QString MyMasterConfigCodec::accountPageFailure(const AccountReply& reply)
{
    return QStringLiteral("Account page %1 of %2 cannot be read: the accounts stay as they were")
        .arg(int(reply.index))
        .arg(int(reply.count));
}

// A known count of 0 stands for the first page, which may carry any index from 0 to its count.
// After that the count must not change and the index must rise by exactly one. With 3 accounts and
// page 1 received, page 2 gives PageMore, page 3 gives PageLast, and page 1 again gives
// PageOutOfOrder.
MyMasterConfigCodec::AccountPage MyMasterConfigCodec::accountPage(int knownCount, int lastIndex,
                                                                  const AccountReply& reply)
{
    if (reply.count < 0 || reply.index < 0 || reply.index > reply.count)
        return PageOutOfOrder;
    if (knownCount != 0 && (reply.count != knownCount || reply.index != lastIndex + 1))
        return PageOutOfOrder;
    // With no accounts at all, the first reply is also the last.
    return reply.count == 0 || reply.index >= reply.count ? PageLast : PageMore;
}

// For callers that do not need the zones: they are read all the same and then dropped.
bool MyMasterConfigCodec::readCardLog(const QByteArray& data, quint8 type, CardLog& log, bool& readOk)
{
    CardLogZones zones;
    return readCardLog(data, type, log, zones, readOk);
}

// The return value says whether the frame was a card-log reply, and readOk whether its content
// could be read. A damaged log therefore returns true with readOk false, and log and zones keep
// what they held. On success the two lists have the same length, and entry i of one belongs to
// entry i of the other.
bool MyMasterConfigCodec::readCardLog(const QByteArray& data, quint8 type, CardLog& log, CardLogZones& zones,
                                      bool& readOk)
{
    readOk = false;
    // The reply to a card-log request carries card ids whatever its header
    // says: a refused one is logged by its header alone.
    if (!codataHeader(data, type, 5, 4, true))
        return false;
    if (quint8(data.at(2)) != AccessIoType) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Incorrect IO type")
            << "Incorrect IO type" << data.left(SecretHeaderSize).toHex();
        return false;
    }
    MyCardAccessItem::registerMetaType();
    // The entries start after five bytes: type, sub-command, I/O type and two more that are not
    // read. A reply that ends before them gives an empty stream, and reading the count then fails.
    QDataStream in(data.mid(5));
    streamOn(in);
    // The count comes from the master: checked against the bytes left before
    // any room is made, and the pairs read one by one.
    quint32 count = 0;
    CardLog read;
    CardLogZones readZones;
    // At 29 bytes at least for each pair, the count has an upper limit set by the data, which also
    // keeps the cast to int and the reserve() below within bounds.
    bool whole = MyStreamTools::readCount(in, count, MinCardLogEntrySize);
    if (whole) {
        read.reserve(int(count));
        readZones.reserve(int(count));
    }
    // The first pair that fails ends the loop, and the pairs already read are dropped with it: a
    // log is kept whole or not at all.
    for (quint32 i = 0; whole && i < count; ++i) {
        QPair<MyCardAccessItem, QDateTime> entry;
        MyStreamTools::UnknownZoneDateTime zone;
        in >> entry.first;
        // A date-time Qt could not write again is damage, not a time; one in
        // a zone this computer lacks is carried.
        whole = in.status() == QDataStream::Ok && MyStreamTools::readDateTime(in, entry.second, zone);
        if (whole) {
            read.append(entry);
            readZones.append(zone);
        }
    }
    if (!whole) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Unreadable card log from the")
            << "Unreadable card log from the master: nothing is kept";
        return true;
    }
    readOk = true;
    log = read;
    zones = readZones;
    return true;
}

// The reply repeats service and protocol ahead of the two figures, and both must match what was
// asked. maximum and used are written only when the result is SessionsTaken.
MyMasterConfigCodec::SessionsCountResult MyMasterConfigCodec::readSessionsCount(const QByteArray& data, quint8 type,
                                                                               quint32 service, quint32 protocol,
                                                                               quint32& maximum, quint32& used)
{
    if (!codataHeader(data, type, 7, 2))
        return SessionsIgnored;
    // Four 32-bit numbers need 16 bytes after the two of the header, so 18 in all. Extra bytes at
    // the end are accepted.
    if (data.size() - 2 <= 15) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Not enough param") << "Not enough param";
        return SessionsShort;
    }
    QDataStream in(data.mid(2));
    streamOn(in);
    quint32 readService = 0;
    quint32 readProtocol = 0;
    quint32 readMaximum = 0;
    quint32 readUsed = 0;
    in >> readService >> readProtocol >> readMaximum >> readUsed;
    if (readService != service) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec XJERV_SESSIONSCOUNT : Unhandled")
            << "XJERV_SESSIONSCOUNT : Unhandled service" << readService;
        return SessionsIgnored;
    }
    if (readProtocol != protocol) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec XJERV_SESSIONSCOUNT : Unhandled")
            << "XJERV_SESSIONSCOUNT : Unhandled protocol" << readProtocol;
        return SessionsIgnored;
    }
    maximum = readMaximum;
    used = readUsed;
    return SessionsTaken;
}

bool MyMasterConfigCodec::readSessionsReply(const MyFrameDec& frame, QString& lines)
{
    if (!isEthReply(frame, 37, 1))
        return false;
    lines = readSessions(frame.getConstData().mid(1));
    return true;
}

QString MyMasterConfigCodec::readSessions(const QByteArray& data)
{
    QStringList lines;
    if (data.isEmpty())
        return QString();
    // The last byte of the data names the marker of the last session. With a final byte of 2,
    // reading stops after the session marked 2 and does not try to read that byte as another
    // session.
    const quint8 last = quint8(data.at(data.size() - 1));
    QDataStream in(data);
    streamOn(in);
    while (!in.atEnd()) {
        qint8 marker = 0;
        QString user;
        quint32 address = 0;
        in >> marker >> user >> address;
        // A session that is cut short ends the list; the lines before it are kept.
        if (in.status() != QDataStream::Ok)
            break;
        lines.append((user.isEmpty() ? QStringLiteral("Anonymous") : user) + QStringLiteral(" at ")
                     + QHostAddress(address).toString());
        if (quint8(marker) == last)
            break;
    }
    return lines.join(QLatin1Char('\n'));
}

MyMasterConfigCodec::Outcome MyMasterConfigCodec::readCloudInfo(const MyFrameDec& frame, quint8 type,
                                                                MyCloudStatus& status)
{
    const QByteArray& data = frame.getConstData();
    if (frame.getCommand() != Cmd::CODATA || !codataHeader(data, type, 21, 4))
        return Ignored;
    QDataStream in(data.mid(2));
    streamOn(in);
    MyCloudStatus read;
    in >> read;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymasterconfigcodec Malformed CODATA-CLOUDINFO frame")
            << "Malformed CODATA-CLOUDINFO frame";
        // The frame was the awaited reply even though it could not be read, hence Complete and not
        // Ignored. status keeps its former content.
        return Complete;
    }
    status = read;
    return Taken;
}

MyMasterConfigCodec::CloudView MyMasterConfigCodec::cloudView(const MyCloudStatus& status)
{
    CloudView view;
    view.cloudState = status.getAllowed() != 0;
    view.registered = status.getRegistered();
    view.connected = status.getConnected();
    view.serverName = MyCloudStatus::getServerFriendlyName(status.getServer());
    const QByteArray dash("-");
    // A dash stands for an empty identifier, so the view always has something to show.
    view.uid = status.getObxUid().isEmpty() ? dash : status.getObxUid();
    view.installId = status.getInstallId().isEmpty() ? dash : status.getInstallId();
    MyCloudStatus::ZorvanisCloudServiceErrorType errorType {};
    view.errorText = QString::fromUtf8(status.getError(errorType));
    // Has to stay after the getError() call, which is given errorType; before it the value is only
    // the zero it starts with.
    view.errorType = int(errorType);
    return view;
}

bool MyMasterConfigCodec::readDeviceEthCfg(const MyFrameDec& frame, MyEthCfg& cfg)
{
    // The test of the sub-command comes first, so that readEthCfg() gets only the bytes after it.
    return isEthReply(frame, 40, 1) && readEthCfg(frame.getConstData().mid(1), cfg);
}

MyMasterConfigCodec::Outcome MyMasterConfigCodec::readNtpReply(const MyFrameDec& frame, MyNtpInfo& info)
{
    const QByteArray& data = frame.getConstData();
    if (frame.getCommand() != Cmd::CODATA || data.size() < 2 || quint8(data.at(1)) != NtpReplyKind)
        return Ignored;
    QDataStream in(data.mid(2));
    streamOn(in);
    MyNtpInfo read;
    in >> read;
    if (in.status() != QDataStream::Ok)
        return Complete;
    // Assigned only once the whole record has been read, so a short reply leaves info unchanged.
    info = read;
    return Taken;
}

QByteArray MyMasterConfigCodec::loggedData(const QByteArray& codata)
{
    // Content that the frame log counts as secret is cut to its first three bytes; anything else
    // is shown whole.
    return MyFrameLog::isSecret(Cmd::CODATA, codata) ? codata.left(SecretHeaderSize).toHex() : codata.toHex();
}

// An id whose text is 1A2B gives "6699 (0x1A2B)". The number is 0 when the text is not hexadecimal
// or does not fit in 32 bits.
QString MyMasterConfigCodec::cardIdText(const QByteArray& id)
{
    // Ids may be padded with zero bytes, so the comparison below uses only the part before the
    // first one.
    const int end = id.indexOf('\0');
    const QString text = MyCardAccessItem::idText(id);
    // Only an id shown as text is read as a number; bytes shown in hex are none.
    bool ok = false;
    const quint32 value = text == QLatin1String(end < 0 ? id : id.left(end)) ? text.toUInt(&ok, 16) : 0u;
    return QStringLiteral("%1 (0x%2)").arg(ok ? value : 0u).arg(text);
}

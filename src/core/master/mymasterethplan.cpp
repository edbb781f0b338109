#include "core/master/mymasterethplan.h"

#include "core/com/myframedecenum.h"
#include "core/com/myframelog.h"
#include "core/foundation/mystreamtools.h"
#include "core/params/myethcfg.h"

#include <QDataStream>
#include <QHostAddress>
#include <QMetaEnum>
#include <QtEndian>
#include <QtDebug>

namespace MyMasterEthPlanDetail {

// The restart carries the guard word and these three letters.
constexpr char RestartSuffix[] = "RST";

// Fewest bytes of one card-log pair: the card's version, id, name and bus,
// then a date-time (day, milliseconds, time spec).
constexpr qint64 MinCardLogEntrySize = 4 * 4 + 8 + 4 + 1;

// Type, sub-command and I/O type of a card-log reply.
constexpr int SecretHeaderSize = 3;

// An account block never holds more than a user name, a password and a salt.
constexpr quint32 MaxAccountBlockSize = 64 * 1024;

QDataStream& streamOn(QDataStream& stream)
{
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setVersion(QDataStream::Qt_5_15);
    return stream;
}

} // namespace MyMasterEthPlanDetail

using namespace MyMasterEthPlanDetail;

bool MyMasterEthPlan::below(const QVersionNumber& version, const QVersionNumber& limit)
{
    return QVersionNumber::compare(version.normalized(), limit.normalized()) < 0;
}

bool MyMasterEthPlan::above(const QVersionNumber& version, const QVersionNumber& limit)
{
    return QVersionNumber::compare(version.normalized(), limit.normalized()) > 0;
}

bool MyMasterEthPlan::isLeftOut(int step, const Facts& facts)
{
    const QVersionNumber& os = facts.osVersion;
    const QVersionNumber& version = facts.version;
    switch (step) {
    case SubTaskGetZvGwVersion:
        return (facts.moduleType == 84 && below(version, QVersionNumber(12)))
            || (facts.moduleType == 82 && below(version, QVersionNumber(13)));
    case SubTaskGetIpv4ll:
    case SubTaskGetIpv6:
    case SubTaskGetIpv6ll:
        return below(os, QVersionNumber(27, 2));
    case SubTaskGetGateway:
        return below(os, QVersionNumber(13));
    case SubTaskGetDns:
        // Compared as given: 8 and 8.0 are below 8.0.0 here.
        return QVersionNumber::compare(os, QVersionNumber(8, 0, 0)) < 0;
    case SubTaskGetDhcpServer:
        return below(os, QVersionNumber(1, 8, 2));
    case SubTaskGetAccounts:
        return facts.accountsRead || !facts.passwordsTab;
    case SubTaskGetCardLog:
        return below(version, QVersionNumber(1, 15)) || !facts.cardLogEmpty || !facts.accessIo;
    case SubTaskGetSessionsCount:
        return below(version, QVersionNumber(1, 15));
    case SubTaskGetSessions:
        return below(version, QVersionNumber(14));
    case SubTaskGetCloudInfo:
        return !facts.cloudView || below(version, QVersionNumber(26, 1));
    case SubTaskReadState105:
    case SubTaskReadState103:
    case SubTaskReadState104:
        return below(version, QVersionNumber(28, 6));
    default:
        return false;
    }
}

int MyMasterEthPlan::getNextTask(int step, const Facts& facts)
{
    int next = step + 1;
    if (step < SubTaskGetVersion || step > SubTaskGetCloudInfo + 2)
        return next;
    while (next <= SubTaskReadState104 && isLeftOut(next, facts))
        ++next;
    return next;
}

bool MyMasterEthPlan::isOpeningStep(int step)
{
    switch (step) {
    case SubTaskStartRead:
    case SubTaskStartApplyIp:
    case SubTaskStartSetAccount:
    case SubTaskStartRemoveAccount:
    case SubTaskStartDhcpServer:
    case SubTaskStartClearCardLog:
        return true;
    default:
        return false;
    }
}

bool MyMasterEthPlan::isClosingStep(int step)
{
    switch (step) {
    case SubTaskIdle:
    case SubTaskEndRead:
    case SubTaskEndApplyIp:
    case SubTaskEndSetAccount:
    case SubTaskEndRemoveAccount:
    case SubTaskEndClearCardLog:
    case SubTaskEndDeviceEthCfg:
        return true;
    default:
        return false;
    }
}

MyMasterEthPlan::AccountReply MyMasterEthPlan::readAccountReply(const QByteArray& data)
{
    AccountReply reply;
    if (data.size() < 2 || quint8(data.at(0)) != 29)
        return reply;
    reply.taken = true;
    reply.count = qint8(data.at(1));
    reply.index = data.size() > 2 ? qint8(data.at(2)) : 0;
    const QByteArray rest = data.mid(3);
    if (rest.isEmpty())
        return reply;
    if (reply.index == 0)
        return reply;
    // qUncompress makes room for the size the block announces before it
    // inflates anything: an account is small, so a larger figure is damage.
    const quint32 announced = rest.size() < 4 ? 0 : qFromBigEndian<quint32>(rest.constData());
    if (announced > MaxAccountBlockSize) {
        reply.readFailed = true;
        return reply;
    }
    const QByteArray block = qUncompress(rest);
    if (block.isEmpty())
        return reply;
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

MyMasterEthPlan::AccountPage MyMasterEthPlan::accountPage(int knownCount, int lastIndex, const AccountReply& reply)
{
    if (reply.count < 0 || reply.index < 0 || reply.index > reply.count)
        return PageOutOfOrder;
    if (knownCount != 0 && (reply.count != knownCount || reply.index != lastIndex + 1))
        return PageOutOfOrder;
    return reply.count == 0 || reply.index >= reply.count ? PageLast : PageMore;
}

QString MyMasterEthPlan::stepName(int step)
{
    const char* key = QMetaEnum::fromType<EnumTaskEthForm>().valueToKey(step);
    return key ? QString::fromLatin1(key) : QString::number(step);
}

QByteArray MyMasterEthPlan::accountBlock(const MyAceItem& item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    streamOn(out);
    out << item;
    return qCompress(bytes);
}

bool MyMasterEthPlan::readCardLog(const QByteArray& data, quint8 type, CardLog& log, bool& readOk)
{
    readOk = false;
    if (data.size() <= 3) {
        qWarning() << "Not enough param";
        return false;
    }
    const QByteArray header = loggedData(data);
    if (quint8(data.at(0)) != type) {
        qWarning() << "Incorrect module type" << header;
        return false;
    }
    if (quint8(data.at(1)) != 5) {
        qWarning() << "Incorrect subcommand" << header;
        return false;
    }
    if (quint8(data.at(2)) != 40) {
        qWarning() << "Incorrect IO type" << header;
        return false;
    }
    MyCardAccessItem::registerMetaType();
    QDataStream in(data.mid(5));
    streamOn(in);
    // The count comes from the master: checked against the bytes left before
    // any room is made, and the pairs read one by one.
    quint32 count = 0;
    if (!MyStreamTools::readCount(in, count, MinCardLogEntrySize))
        return true;
    CardLog read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QPair<MyCardAccessItem, QDateTime> entry;
        in >> entry.first >> entry.second;
        if (in.status() != QDataStream::Ok)
            return true;
        read.append(entry);
    }
    readOk = true;
    log = read;
    return true;
}

QByteArray MyMasterEthPlan::sessionsCountRequest(quint8 type, quint32 service, quint32 protocol)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    streamOn(out);
    out << qint8(type) << qint8(6) << service << protocol;
    return bytes;
}

MyMasterEthPlan::SessionsCountResult MyMasterEthPlan::readSessionsCount(const QByteArray& data, quint8 type,
                                                                       quint32 service, quint32 protocol,
                                                                       quint32& maximum, quint32& used)
{
    if (data.size() < 2) {
        qWarning() << "Not enough param";
        return SessionsIgnored;
    }
    if (quint8(data.at(0)) != type) {
        qWarning() << "Incorrect module type" << loggedData(data);
        return SessionsIgnored;
    }
    if (quint8(data.at(1)) != 7) {
        qWarning() << "Incorrect subcommand" << loggedData(data);
        return SessionsIgnored;
    }
    if (data.size() - 2 <= 15) {
        qWarning() << "Not enough param";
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
        qWarning() << "XJERV_SESSIONSCOUNT : Unhandled service" << readService;
        return SessionsIgnored;
    }
    if (readProtocol != protocol) {
        qWarning() << "XJERV_SESSIONSCOUNT : Unhandled protocol" << readProtocol;
        return SessionsIgnored;
    }
    maximum = readMaximum;
    used = readUsed;
    return SessionsTaken;
}

QString MyMasterEthPlan::readSessions(const QByteArray& data)
{
    QStringList lines;
    if (data.isEmpty())
        return QString();
    const quint8 last = quint8(data.at(data.size() - 1));
    QDataStream in(data);
    streamOn(in);
    while (!in.atEnd()) {
        qint8 marker = 0;
        QString user;
        quint32 address = 0;
        in >> marker >> user >> address;
        if (in.status() != QDataStream::Ok)
            break;
        lines.append((user.isEmpty() ? QStringLiteral("Anonymous") : user) + QStringLiteral(" at ")
                     + QHostAddress(address).toString());
        if (quint8(marker) == last)
            break;
    }
    return lines.join(QLatin1Char('\n'));
}

QByteArray MyMasterEthPlan::setEthCfgRequest(const MyEthCfg& cfg)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    streamOn(out);
    out << qint8(39) << QString::fromLatin1(MyFrameDecEnum::guardWord()) << qint8(1) << cfg;
    return bytes;
}

bool MyMasterEthPlan::readEthCfg(const QByteArray& data, MyEthCfg& cfg)
{
    QDataStream in(data);
    streamOn(in);
    MyEthCfg read;
    in >> read;
    if (in.status() != QDataStream::Ok)
        return false;
    cfg = read;
    return true;
}

QByteArray MyMasterEthPlan::restartPayload()
{
    return MyFrameDecEnum::guardWord() + QByteArray(RestartSuffix);
}

QByteArray MyMasterEthPlan::loggedData(const QByteArray& codata)
{
    return MyFrameLog::isSecret(MyFrameDecEnum::CODATA, codata) ? codata.left(SecretHeaderSize).toHex()
                                                                : codata.toHex();
}

QString MyMasterEthPlan::cardIdText(const QByteArray& id)
{
    const int end = id.indexOf('\0');
    const QString text = QString::fromLatin1(end < 0 ? id : id.left(end));
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 16);
    return QStringLiteral("%1 (0x%2)").arg(ok ? value : 0u).arg(text);
}

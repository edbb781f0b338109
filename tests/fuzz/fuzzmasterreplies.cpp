// The master dialogs' reply readers that hold records as a fuzz target: the
// card log, an account page and the time settings. Input: byte 0 picks the
// reader, the rest is the reply's data. What a reader takes must be writable,
// and read from what was written it must give the same bytes again.

#include "fuzzsupport.h"

#include "core/com/myframedec.h"
#include "core/master/mymasterconfigcodec.h"
#include "core/params/myntpinfo.h"

#include <QTimeZone>

namespace FuzzMasterReplies {

namespace {

using Codec = MyMasterConfigCodec;
using FuzzSupport::Entry;
using FuzzSupport::written;

constexpr quint8 MasterTypeFuzzMasterReplies = 0x52;
// The header contains zero bytes, so its length of 5 is passed along with it: taken as a C string
// it would end after the first three.
const char CardLogHeaderFuzzMasterReplies[] = "\x52\x05\x28\x00\x00";

// Puts the same header before every log, so two replies differ only if the logs themselves are
// written differently.
QByteArray cardLogReplyFuzzMasterReplies(const Codec::CardLog& log)
{
    return QByteArray(CardLogHeaderFuzzMasterReplies, 5) + written([&log](QDataStream& out) { out << log; });
}

void runCardLogFuzzMasterReplies(const QByteArray& data)
{
    Codec::CardLog log;
    bool readOk = false;
    // Both the result and readOk must be true to go on; input that misses either is dropped
    // without a finding.
    if (!Codec::readCardLog(data, MasterTypeFuzzMasterReplies, log, readOk) || !readOk)
        return;
    const QByteArray once = cardLogReplyFuzzMasterReplies(log);
    Codec::CardLog again;
    if (!Codec::readCardLog(once, MasterTypeFuzzMasterReplies, again, readOk) || !readOk)
        FuzzTargets::fail("masterreplies", "a card log that was read cannot be read again");
    // Compares the two writings and not the input, whose header was replaced by the fixed one.
    if (cardLogReplyFuzzMasterReplies(again) != once)
        FuzzTargets::fail("masterreplies", "a card log read again is written differently");
}

void runAccountFuzzMasterReplies(const QByteArray& data)
{
    const Codec::AccountReply reply = Codec::readAccountReply(data);
    // Both flags may be false, which ends the run quietly below; only the two together contradict
    // each other.
    if (reply.hasItem && reply.readFailed)
        FuzzTargets::fail("masterreplies", "an account page both read and failed");
    if (!reply.hasItem)
        return;
    const QByteArray once = Codec::accountBlock(reply.item);
    // accountBlock() does not give the three bytes that open a reply, so they are taken from the
    // input to make a full one. With the second seed, 1d0201 stays in front of the rewritten
    // block.
    const Codec::AccountReply again = Codec::readAccountReply(data.left(3) + once);
    if (!again.hasItem)
        FuzzTargets::fail("masterreplies", "an account that was read cannot be read again");
    if (Codec::accountBlock(again.item) != once)
        FuzzTargets::fail("masterreplies", "an account read again is written differently");
}

QByteArray ntpReplyFuzzMasterReplies(const MyNtpInfo& info)
{
    return QByteArray::fromHex("5206") + written([&info](QDataStream& out) { out << info; });
}

void runNtpFuzzMasterReplies(const QByteArray& data)
{
    MyFrameDec frame;
    frame.setCommand(MyFrameDecEnum::CODATA, data);
    MyNtpInfo info;
    // Any result other than Taken is a fair refusal of fuzzed bytes. The same result further down
    // is a finding, because those bytes come from the program's own writer.
    if (Codec::readNtpReply(frame, info) != Codec::Taken)
        return;
    const QByteArray once = ntpReplyFuzzMasterReplies(info);
    MyFrameDec frameAgain;
    frameAgain.setCommand(MyFrameDecEnum::CODATA, once);
    MyNtpInfo again;
    if (Codec::readNtpReply(frameAgain, again) != Codec::Taken)
        FuzzTargets::fail("masterreplies", "time settings that were read cannot be read again");
    if (ntpReplyFuzzMasterReplies(again) != once)
        FuzzTargets::fail("masterreplies", "time settings read again are written differently");
}

// One clock reading in the four time specs of QDateTime: UTC, local time, a fixed offset of 3600
// seconds and a named zone. On 4 March Brussels is one hour ahead of UTC, so the last two are the
// same instant, 04:06:07 UTC, held in different ways.
QList<QDateTime> dateTimesFuzzMasterReplies()
{
    return {QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)),
            QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::OffsetFromUTC, 3600),
            QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), QTimeZone("Europe/Brussels"))};
}

QList<QByteArray> cardLogSeedsFuzzMasterReplies()
{
    MyCardAccessItem::registerMetaType();
    MyCardAccessItem card;
    card.setId("5EC12E7C");
    card.setName(QStringLiteral("Front door"));
    QList<QByteArray> seeds{cardLogReplyFuzzMasterReplies({})};
    // With the empty log above this makes five seeds; each of these four holds a filled card and a
    // default one at the same time.
    for (const QDateTime& when : dateTimesFuzzMasterReplies())
        seeds << cardLogReplyFuzzMasterReplies({{card, when}, {MyCardAccessItem(), when}});
    return seeds;
}

QList<QByteArray> accountSeedsFuzzMasterReplies()
{
    MyAceItem account;
    account.setUserName(QStringLiteral("anna"));
    account.setPermission(MyAceItem::PermissionAdmin);
    account.setService(3);
    return {QByteArray::fromHex("1d0000"), QByteArray::fromHex("1d0201") + Codec::accountBlock(account)};
}

QList<QByteArray> ntpSeedsFuzzMasterReplies()
{
    QList<QByteArray> seeds;
    for (const QDateTime& when : dateTimesFuzzMasterReplies()) {
        MyNtpInfo info;
        info.setTimeZone("Europe/Brussels");
        info.setServerList({QStringLiteral("pool.example")});
        info.setDateTime(when);
        seeds << ntpReplyFuzzMasterReplies(info);
    }
    return seeds;
}

// Byte 0 of an input picks from this list, so changing its order or length can send a saved input
// to another reader.
const QList<Entry>& entriesFuzzMasterReplies()
{
    static const QList<Entry> entries{
        {"card log", runCardLogFuzzMasterReplies, cardLogSeedsFuzzMasterReplies},
        {"account page", runAccountFuzzMasterReplies, accountSeedsFuzzMasterReplies},
        {"time settings", runNtpFuzzMasterReplies, ntpSeedsFuzzMasterReplies},
    };
    return entries;
}

} // namespace

QList<FuzzTargets::Target> targets()
{
    return {{"masterreplies",
             [](const QByteArray& data) { FuzzSupport::runPicked(entriesFuzzMasterReplies(), data); },
             [] { return FuzzSupport::pickedSeeds(entriesFuzzMasterReplies()); }}};
}

} // namespace FuzzMasterReplies

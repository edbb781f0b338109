/*
 * Runs the static functions of MyMasterEthPlan on bytes built in place, with no connection to a
 * master. The step tests give getNextTask() facts about a master and compare the step it picks.
 * The payload tests build a reply by hand or with planStream(), pass it to a reader and check both
 * the result and the output arguments. The account and card-log readers keep two verdicts apart:
 * whether a reply is theirs, and whether its content could be read. Several tests wait for an
 * exact warning, so init() resets the log budgets first.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/master/mymasterethplan.h"

#include "core/com/myframedecenum.h"
#include "core/params/myethcfg.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QHostAddress>
#include <QtTest>

#include <climits>
#include <limits>

// The master dialog's step plan and the payload readers and writers.
class TestMyMasterEthPlan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // QTest pairs a table with its test by name alone: nextTask_data() fills the rows for
    // nextTask(). Rename both together, or the test runs without its rows.
    void nextTask_data();
    void nextTask();
    void accountReply_data();
    void accountReply();
    void cardLogChecks_data();
    void cardLogChecks();
    void cardLogReadsPairs();
    void cardLogKeepsUnknownZone_data();
    void cardLogKeepsUnknownZone();
    void cardLogCountBounded_data();
    void cardLogCountBounded();
    void accountBlockSizeBounded();
    void accountPageCut_data();
    void accountPageCut();
    void cardLogDateTimeSpec_data();
    void cardLogDateTimeSpec();
    void sessionsCount_data();
    void sessionsCount();
    void sessionsLines();
    void ethCfgRoundTrip();
    void restartPayload();
    void cardIdText_data();
    void cardIdText();
};

namespace {

using Plan = MyMasterEthPlan;

// Facts not set here keep their defaults, so a row speaks for type, version and os; nextTask()
// adds accountsRead itself.
Plan::Facts planFacts(int type, const QVersionNumber& version, const QVersionNumber& os)
{
    Plan::Facts facts;
    facts.moduleType = type;
    facts.version = version;
    facts.osVersion = os;
    return facts;
}

// The stream version is fixed because the layout of a date-time depends on it, and
// cardLogDateTimeSpec_data() counts bytes back from the end. Big-endian matches the hex written by
// hand, where a count of 2 is 00000002.
QByteArray planStream(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.setVersion(QDataStream::Qt_5_15);
    write(out);
    return bytes;
}

} // namespace

// Each case expects its own lines, whatever ran just before it.
void TestMyMasterEthPlan::init()
{
    // QTest calls this before every data row. ignoreMessage() fails a test whose message does not
    // come, so a warning held back because an earlier row had used up its budget would fail a
    // sound row.
    MyLogRepeats::forgetBudgetsForTest();
}

// A row reads: at this step, with these facts, the next step is that one. Every row gives version
// and os the same value, so a row alone does not tell which of the two decides.
void TestMyMasterEthPlan::nextTask_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("os");
    QTest::addColumn<bool>("accountsRead");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("next");
    QTest::newRow("opening step") << 82 << "30" << "30" << false << 1 << 2;
    // The limit depends on the type. Step 2 leads to 3 from version 12 on for type 84, while type
    // 82 still goes to 4 at 12.9, and type 83 gets 3 even at version 1.
    QTest::newRow("type 84 below 12 skips the gateway version") << 84 << "11" << "11" << false << 2 << 4;
    QTest::newRow("type 84 at 12 reads it") << 84 << "12" << "12" << false << 2 << 3;
    QTest::newRow("type 82 below 13 skips it") << 82 << "12.9" << "12.9" << false << 2 << 4;
    QTest::newRow("type 83 never skips it") << 83 << "1" << "1" << false << 2 << 3;
    // Steps 7, 8 and 9 drop out together: 27.1 goes from 6 straight to 10, 27.2 goes to 7.
    // Versions compare segment by segment, so 27.10 would lie above 27.2.
    QTest::newRow("os 27.1 skips the other addresses") << 82 << "27.1" << "27.1" << false << 6 << 10;
    QTest::newRow("os 27.2 reads them") << 82 << "27.2" << "27.2" << false << 6 << 7;
    // One call passes over several skipped steps in a row. Os 12 is below the limit for 7 to 9 and
    // below the one for 10, so it lands on 11.
    QTest::newRow("os below 13 skips the gateway") << 84 << "12" << "12" << false << 6 << 11;
    // QVersionNumber sorts the version with fewer segments first when the shared ones are equal,
    // so 8 is less than 8.0.0. A master that reports a plain 8 therefore goes from 10 to 12.
    QTest::newRow("os 8 is below 8.0.0 for the DNS") << 84 << "8" << "8" << false << 10 << 12;
    QTest::newRow("os 1.8.1 skips the DHCP server") << 84 << "1.8.1" << "1.8.1" << false << 12 << 14;
    // This row and the next differ in accountsRead alone: true goes on to 16, false stops at 15.
    QTest::newRow("accounts read are not read again") << 82 << "30" << "30" << true << 14 << 16;
    QTest::newRow("accounts read when empty") << 82 << "30" << "30" << false << 14 << 15;
    // The remaining facts stand at their defaults here, so step 20 is passed over even at version
    // 30.
    QTest::newRow("no card log without access input, cloud never here") << 82 << "30" << "30" << false << 19 << 21;
    QTest::newRow("old master skips to the end") << 84 << "1.14" << "1.14" << false << 19 << 27;
    // Below 28.6.0 the steps 23 to 26 are passed over in one go, from 22 to 27. From 28.6.0 on
    // they follow one by one, as 23 to 24 shows.
    QTest::newRow("28.5.9 skips the status kinds") << 82 << "28.5.9" << "28.5.9" << false << 22 << 27;
    QTest::newRow("28.6.0 asks them") << 82 << "28.6.0" << "28.6.0" << false << 23 << 24;
    QTest::newRow("closing steps chain") << 82 << "1" << "1" << false << 33 << 34;
    QTest::newRow("device configuration") << 82 << "1" << "1" << false << 51 << 52;
}

void TestMyMasterEthPlan::nextTask()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(QString, os);
    QFETCH(bool, accountsRead);
    QFETCH(int, step);
    QFETCH(int, next);
    Plan::Facts facts = planFacts(type, QVersionNumber::fromString(version), QVersionNumber::fromString(os));
    facts.accountsRead = accountsRead;
    QCOMPARE(Plan::getNextTask(step, facts), next);
}

void TestMyMasterEthPlan::accountReply_data()
{
    MyAceItem account;
    account.setUserName(QStringLiteral("anna"));
    account.setPermission(MyAceItem::PermissionAdmin);
    account.setService(3);
    // The sound block comes from accountBlock(), so these rows check that writer and reader agree,
    // not what the bytes are.
    const QByteArray block = Plan::accountBlock(account);
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("hasItem");
    QTest::addColumn<bool>("readFailed");
    // The header is 1d, count, index. A count of 0 is a complete answer: taken, with no item and
    // no failure.
    QTest::newRow("no account") << QByteArray::fromHex("1d0000") << true << 0 << 0 << false << false;
    QTest::newRow("one of two") << QByteArray::fromHex("1d0201") + block << true << 2 << 1 << true << false;
    // Index 0 outweighs the bytes behind it: a sound block follows, yet it gives no item, and that
    // is no failure either.
    QTest::newRow("index 0 carries none") << QByteArray::fromHex("1d0200") + block << true << 2 << 0 << false
                                          << false;
    // The block inflates without error to the two bytes "xy". The failure must therefore come from
    // reading an account out of them, not from the inflating.
    QTest::newRow("damaged account") << QByteArray::fromHex("1d0201") + qCompress(QByteArray("xy")) << true << 2
                                     << 1 << false << true;
    // When a reply is not taken, count and index stay 0, although 1c0201 carries a 2 and a 1 in
    // their places.
    QTest::newRow("other sub-command") << QByteArray::fromHex("1c0201") << false << 0 << 0 << false << false;
    QTest::newRow("too short") << QByteArray::fromHex("1d") << false << 0 << 0 << false << false;
}

void TestMyMasterEthPlan::accountReply()
{
    QFETCH(QByteArray, data);
    const Plan::AccountReply reply = Plan::readAccountReply(data);
    QTEST(reply.taken, "taken");
    QTEST(int(reply.count), "count");
    QTEST(int(reply.index), "index");
    QTEST(reply.hasItem, "hasItem");
    QTEST(reply.readFailed, "readFailed");
    if (reply.hasItem) {
        QCOMPARE(reply.item.getUserName(), QStringLiteral("anna"));
        QCOMPARE(reply.item.getServices(), 3u);
    }
}

void TestMyMasterEthPlan::cardLogChecks_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("warning");
    // The three header bytes are right here, but nothing follows them, and that is already too
    // short.
    QTest::newRow("short") << QByteArray::fromHex("520528") << "Not enough param";
    // A reply to the card-log request shows only its three header bytes,
    // never the cards behind them, whatever the header says.
    QTest::newRow("type") << QByteArray::fromHex("5305280000ffff") << "Incorrect module type \"530528\"";
    QTest::newRow("sub-command") << QByteArray::fromHex("5206280000ffff") << "Incorrect subcommand \"520628\"";
    QTest::newRow("io type") << QByteArray::fromHex("5205270000ffff") << "Incorrect IO type \"520527\"";
    // Both neighbours of 0x28 are refused, 0x27 and 0x29, so the IO type has to match exactly and
    // is not a lower limit.
    QTest::newRow("io type 41") << QByteArray::fromHex("5205290000ffff") << "Incorrect IO type \"520529\"";
    // All three bytes are wrong here, and the warning about the module type must still be the one
    // that comes.
    QTest::newRow("other type and sub-command") << QByteArray::fromHex("0107290000ffff")
                                                << "Incorrect module type \"010729\"";
}

void TestMyMasterEthPlan::cardLogChecks()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, warning);
    // The text is compared as a whole, so a warning that showed more bytes of the reply would not
    // match and the test would fail.
    QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData());
    Plan::CardLog log;
    // Starts as the opposite of what is expected, so the reader has to set it even on the path
    // where it returns false.
    bool readOk = true;
    QVERIFY(!Plan::readCardLog(data, 0x52, log, readOk));
    QVERIFY(!readOk);
}

void TestMyMasterEthPlan::cardLogReadsPairs()
{
    MyCardAccessItem::registerMetaType();
    MyCardAccessItem card;
    card.setId("FF");
    card.setName(QStringLiteral("Front door"));
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    const Plan::CardLog sent{{card, when}};
    // Five header bytes come before the list. The list itself is a 32-bit count, then a card and a
    // date-time for each pair.
    const QByteArray data =
        QByteArray::fromHex("5205280000") + planStream([&](QDataStream& out) { out << sent; });
    Plan::CardLog log;
    bool readOk = false;
    QVERIFY(Plan::readCardLog(data, 0x52, log, readOk));
    QVERIFY(readOk);
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().first.getName(), QStringLiteral("Front door"));
    QCOMPARE(log.first().second, when);
    // A damaged list is no log, and the held one stays.
    Plan::CardLog kept = sent;
    // A header, a count of 5 and no pair. The call still returns true, because the reply is a card
    // log; readOk alone tells that its list is damaged, so a caller has to look at both.
    QVERIFY(Plan::readCardLog(QByteArray::fromHex("520528000000000005"), 0x52, kept, readOk));
    QVERIFY(!readOk);
    QCOMPARE(kept, sent);
}

void TestMyMasterEthPlan::cardLogKeepsUnknownZone_data()
{
    // Which entry of two is stamped in a zone this computer's database lacks.
    QTest::addColumn<int>("carried");
    // With the unknown zone in front, the second card reads correctly only if the reader consumes
    // exactly the bytes of the first stamp, zone name included.
    QTest::newRow("first entry") << 0;
    QTest::newRow("last entry") << 1;
}

void TestMyMasterEthPlan::cardLogKeepsUnknownZone()
{
    QFETCH(int, carried);
    MyCardAccessItem::registerMetaType();
    MyCardAccessItem front;
    front.setId("FF");
    front.setName(QStringLiteral("Front door"));
    MyCardAccessItem back;
    back.setId("EE");
    back.setName(QStringLiteral("Back door"));
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    const MyStreamTools::UnknownZoneDateTime stamp{QDate(2026, 3, 5), QTime(6, 7, 8),
                                                   QStringLiteral("Xurope/Brussels")};
    const QByteArray data = QByteArray::fromHex("5205280000") + planStream([&](QDataStream& out) {
        // The list is written piece by piece, count first, in the layout QDataStream gives a list
        // of pairs. A QDateTime cannot carry a zone the system does not know, so streaming a
        // finished CardLog could not produce this stamp.
        out << quint32(2);
        for (int i = 0; i < 2; ++i) {
            out << (i == 0 ? front : back);
            if (i == carried)
                MyStreamTools::writeDateTime(out, stamp);
            else
                out << when;
        }
    });
    Plan::CardLog log;
    Plan::CardLogZones zones;
    bool readOk = false;
    QVERIFY(Plan::readCardLog(data, 0x52, log, zones, readOk));
    QVERIFY(readOk);
    QCOMPARE(log.size(), 2);
    QCOMPARE(zones.size(), 2);
    QCOMPARE(log.at(0).first.getName(), QStringLiteral("Front door"));
    QCOMPARE(log.at(1).first.getName(), QStringLiteral("Back door"));
    // The two lists run in parallel by index. The entry with the unknown zone has an invalid
    // date-time in log and its stamp in zones; the other has a valid date-time and a null stamp.
    QVERIFY(!log.at(carried).second.isValid());
    QCOMPARE(zones.at(carried), stamp);
    QCOMPARE(log.at(1 - carried).second, when);
    QVERIFY(zones.at(1 - carried).isNull());
}

void TestMyMasterEthPlan::cardLogCountBounded_data()
{
    QTest::addColumn<QByteArray>("data");
    // 10^9 pairs announced in a 9-byte reply: nothing is reserved for them.
    QTest::newRow("a billion cards") << QByteArray::fromHex("52052800003b9aca00");
    // Taken as a signed 32-bit number this count is -1, which an upper limit alone would let
    // through.
    QTest::newRow("the largest count") << QByteArray::fromHex("5205280000ffffffff");
    QTest::newRow("two announced, one card's bytes") << QByteArray::fromHex("520528000000000002") + QByteArray(29, '\0');
    // Eight bytes: five of header and three of the four that make up the count.
    QTest::newRow("count cut short") << QByteArray::fromHex("5205280000000000");
}

void TestMyMasterEthPlan::cardLogCountBounded()
{
    QFETCH(QByteArray, data);
    // The held log is not empty, so clearing it shows up in the comparison just as a partly filled
    // one does.
    const Plan::CardLog held{{MyCardAccessItem(), QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC)}};
    Plan::CardLog log = held;
    bool readOk = true;
    QVERIFY(Plan::readCardLog(data, 0x52, log, readOk));
    QVERIFY(!readOk);
    QCOMPARE(log, held);
}

void TestMyMasterEthPlan::accountBlockSizeBounded()
{
    // A block announcing 2 GiB once inflated is refused before qUncompress makes room for it.
    const QByteArray data = QByteArray::fromHex("1d0201") + QByteArray::fromHex("7fffffff") + QByteArray(16, 'x');
    // A compressed block starts with its inflated size in four big-endian bytes. Here 7fffffff
    // claims 2147483647 bytes with only 16 behind it, and the refusal is reported as readFailed
    // like any other damaged block.
    const Plan::AccountReply reply = Plan::readAccountReply(data);
    QVERIFY(reply.taken);
    QVERIFY(reply.readFailed);
    QVERIFY(!reply.hasItem);
}

void TestMyMasterEthPlan::accountPageCut_data()
{
    MyAceItem account;
    account.setUserName(QStringLiteral("anna"));
    account.setPermission(MyAceItem::PermissionAdmin);
    account.setService(3);
    // The cuts run from 3 bytes, a header without any of the block, to one byte short of the page.
    // Since the index is 1, even an empty block is a failure and not an answer without an account.
    const QByteArray page = QByteArray::fromHex("1d0201") + Plan::accountBlock(account);
    QTest::addColumn<QByteArray>("data");
    // A page that names account 1 and is cut anywhere after its index.
    for (int length = 3; length < page.size(); ++length)
        QTest::addRow("cut to %d of %d bytes", length, int(page.size())) << page.left(length);
}

void TestMyMasterEthPlan::accountPageCut()
{
    QFETCH(QByteArray, data);
    const Plan::AccountReply reply = Plan::readAccountReply(data);
    QVERIFY(reply.taken);
    QCOMPARE(int(reply.count), 2);
    QCOMPARE(int(reply.index), 1);
    QVERIFY(!reply.hasItem);
    QVERIFY(reply.readFailed);
    QCOMPARE(Plan::accountPageFailure(reply),
             QStringLiteral("Account page 1 of 2 cannot be read: the accounts stay as they were"));
}

void TestMyMasterEthPlan::cardLogDateTimeSpec_data()
{
    MyCardAccessItem::registerMetaType();
    MyCardAccessItem card;
    card.setId("FF");
    card.setName(QStringLiteral("Front door"));
    // A UTC date-time ends the list with its Qt::TimeSpec byte.
    const Plan::CardLog sent{{card, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC)}};
    const QByteArray data = QByteArray::fromHex("5205280000") + planStream([&](QDataStream& out) { out << sent; });
    // Changing the last byte is enough because UTC and local date-times end with the spec. A spec
    // that needs more bytes then finds the data at its end.
    const auto withSpec = [&data](int spec) {
        QByteArray bytes = data;
        bytes[bytes.size() - 1] = char(spec);
        return bytes;
    };
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("readOk");
    QTest::newRow("UTC") << data << true;
    QTest::newRow("local time") << withSpec(Qt::LocalTime) << true;
    // An offset or a zone needs the bytes that follow the Qt::TimeSpec byte.
    QTest::newRow("offset without its seconds") << withSpec(Qt::OffsetFromUTC) << false;
    QTest::newRow("zone without its id") << withSpec(Qt::TimeZone) << false;
    QTest::newRow("spec 4") << withSpec(4) << false;
    // As signed bytes 0x8e is -114 and 0xff is -1, so a check against the highest spec alone would
    // accept them.
    QTest::newRow("spec 0x8e") << withSpec(0x8e) << false;
    QTest::newRow("spec 0xff") << withSpec(0xff) << false;
    // The list ends with the date-time's day, time and spec: 13 bytes.
    const auto withDateTime = [&data](qint64 day, qint8 spec, qint32 offset) {
        // The 13 bytes are 8 for the day, 4 for the time and 1 for the spec. 18367000 is 05:06:07
        // in milliseconds: (5 * 3600 + 6 * 60 + 7) * 1000. The offset argument counts only with
        // the spec OffsetFromUTC.
        return data.chopped(13) + planStream([&](QDataStream& out) {
                   out << day << quint32(18367000) << spec;
                   if (spec == Qt::OffsetFromUTC)
                       out << offset;
               });
    };
    const qint64 march4 = QDate(2026, 3, 4).toJulianDay();
    // 2440588 is the Julian day of 1 January 1970. A qint64 of milliseconds holds 106751991167
    // whole days, so with two taken off the last accepted day is 106754431753.
    const qint64 lastDay = 2440588 + std::numeric_limits<qint64>::max() / 86400000 - 2;
    // 14 hours are 50400 seconds and still pass; the row with -50401 lies one second too far on
    // the other side.
    QTest::newRow("offset of 14 hours") << withDateTime(march4, Qt::OffsetFromUTC, 14 * 3600) << true;
    QTest::newRow("offset of INT_MAX") << withDateTime(march4, Qt::OffsetFromUTC, INT_MAX) << false;
    QTest::newRow("offset of -14 hours and a second") << withDateTime(march4, Qt::OffsetFromUTC, -50401) << false;
    QTest::newRow("last day a date-time holds") << withDateTime(lastDay, Qt::UTC, 0) << true;
    QTest::newRow("day after it") << withDateTime(lastDay + 1, Qt::UTC, 0) << false;
}

void TestMyMasterEthPlan::cardLogDateTimeSpec()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, readOk);
    const Plan::CardLog held{{MyCardAccessItem(), QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC)}};
    Plan::CardLog log = held;
    bool ok = !readOk;
    if (!readOk)
        QTest::ignoreMessage(QtWarningMsg, "Unreadable card log from the master: nothing is kept");
    QVERIFY(Plan::readCardLog(reply, 0x52, log, ok));
    QCOMPARE(ok, readOk);
    if (!readOk) {
        QCOMPARE(log, held);
        return;
    }
    // What was read can be written again and reads back the same.
    QCOMPARE(log.size(), 1);
    QVERIFY(log.first().second.isValid());
    // Comparing bytes asks more than comparing date-times: the same moment in another spec would
    // be equal as a QDateTime but differ here.
    const QByteArray again = planStream([&](QDataStream& out) { out << log; });
    QCOMPARE(QByteArray::fromHex("5205280000") + again, reply);
}

void TestMyMasterEthPlan::sessionsCount_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("warning");
    // After the bytes 52 and 07 come four 32-bit numbers: service, protocol, maximum and used. The
    // test looks for the 10 and the 3 again.
    const auto reply = [](quint32 service, quint32 protocol) {
        return QByteArray::fromHex("5207") + planStream([&](QDataStream& out) {
                   out << service << protocol << quint32(10) << quint32(3);
               });
    };
    QTest::newRow("taken") << reply(1, 6) << int(Plan::SessionsTaken) << QString();
    QTest::newRow("other service") << reply(2, 6) << int(Plan::SessionsIgnored)
                                   << "XJERV_SESSIONSCOUNT : Unhandled service 2";
    QTest::newRow("other protocol") << reply(1, 17) << int(Plan::SessionsIgnored)
                                    << "XJERV_SESSIONSCOUNT : Unhandled protocol 17";
    // Fourteen bytes: the maximum is there, the used count is missing. SessionsShort sets such a
    // cut reply apart from one about another service or protocol.
    QTest::newRow("too few bytes completes") << QByteArray::fromHex("5207000000010000000600000000") << int(Plan::SessionsShort)
                                             << "Not enough param";
    // Two bytes are too few as well, yet the warning names the type, so the type is checked before
    // the length.
    QTest::newRow("other type") << QByteArray::fromHex("5307") << int(Plan::SessionsIgnored)
                                << "Incorrect module type \"5307\"";
}

void TestMyMasterEthPlan::sessionsCount()
{
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData());
    quint32 maximum = 0;
    quint32 used = 0;
    QCOMPARE(int(Plan::readSessionsCount(data, 0x52, 1, 6, maximum, used)), result);
    if (result == Plan::SessionsTaken) {
        QCOMPARE(maximum, 10u);
        QCOMPARE(used, 3u);
    }
    // The request: type, 6, service, protocol.
    QCOMPARE(Plan::sessionsCountRequest(0x52, 1, 6), QByteArray::fromHex("52060000000100000006"));
}

void TestMyMasterEthPlan::sessionsLines()
{
    // A record is a byte that does not show in the text, the user name and the IPv4 address as a
    // number: C0A80114 is 192, 168, 1, 20. An empty name reads as Anonymous. Cutting two bytes
    // below leaves half of bob's address, and his whole line goes.
    const QByteArray data = planStream([](QDataStream& out) {
        out << qint8(1) << QString() << quint32(0xC0A80114);
        out << qint8(2) << QStringLiteral("bob") << quint32(0x0A000002);
    });
    QCOMPARE(Plan::readSessions(data),
             QStringLiteral("Anonymous at 192.168.1.20\nbob at 10.0.0.2"));
    // A cut record ends the list.
    QCOMPARE(Plan::readSessions(data.left(data.size() - 2)), QStringLiteral("Anonymous at 192.168.1.20"));
    QCOMPARE(Plan::readSessions(QByteArray()), QString());
}

void TestMyMasterEthPlan::ethCfgRoundTrip()
{
    MyEthCfg cfg;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.10")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    const QByteArray request = Plan::setEthCfgRequest(cfg);
    QCOMPARE(quint8(request.at(0)), quint8(39));
    // The leading byte stands outside the stream, so reading starts behind it. The guard word is a
    // streamed QString here, while restartPayload() begins with its plain bytes.
    QDataStream in(request.mid(1));
    in.setVersion(QDataStream::Qt_5_15);
    QString guard;
    qint8 one = 0;
    MyEthCfg sent;
    in >> guard >> one >> sent;
    QCOMPARE(guard, QString::fromLatin1(MyFrameDecEnum::guardWord()));
    QCOMPARE(one, qint8(1));
    QCOMPARE(sent, cfg);
    MyEthCfg read;
    // A single byte cannot hold a configuration: the reader returns false and leaves its argument
    // at the default.
    QVERIFY(!Plan::readEthCfg(QByteArray("\x01", 1), read));
    QCOMPARE(read, MyEthCfg());
}

void TestMyMasterEthPlan::restartPayload()
{
    const QByteArray payload = Plan::restartPayload();
    QCOMPARE(payload.size(), 8);
    QVERIFY(payload.startsWith(MyFrameDecEnum::guardWord()));
}

void TestMyMasterEthPlan::cardIdText_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("hex") << QByteArray("FF") << "255 (0xFF)";
    // The size is passed along because the literal holds a zero, where QByteArray would otherwise
    // stop measuring it. The text before the zero is 1A, which is 26.
    QTest::newRow("zero ends the text") << QByteArray("1A\0zz", 5) << "26 (0x1A)";
    // The value needs 33 bits. The number falls back to 0, but the digits are still shown.
    QTest::newRow("too big") << QByteArray("123456789") << "0 (0x123456789)";
    QTest::newRow("not hex") << QByteArray("XY") << "0 (0xXY)";
    // An id with unprintable bytes is written out byte by byte, closing zero included, with 0 as
    // its number. In the next row "1A" and a line feed become 31, 41 and 0A the same way.
    QTest::newRow("binary bytes in hex") << QByteArray::fromHex("04a1b2c3d4e500") << "0 (0x04A1B2C3D4E500)";
    QTest::newRow("control byte in hex") << QByteArray("1A\n", 3) << "0 (0x31410A)";
    // The bytes behind the zero do not count: the ff there does not turn the id into a hex dump.
    QTest::newRow("binary after the zero kept out") << QByteArray("1A\0\xff", 4) << "26 (0x1A)";
    QTest::newRow("empty") << QByteArray() << "0 (0x)";
}

void TestMyMasterEthPlan::cardIdText()
{
    QFETCH(QByteArray, id);
    QTEST(Plan::cardIdText(id), "text");
}

// The class with Q_OBJECT lives in this source file, so its moc output has to be included below,
// or the test does not link.
AMBERVAULT_TEST_APPLESS(TestMyMasterEthPlan)
#include "tst_mymasterethplan.moc"

/*
 * Pins down the stream layout, comparison, validation and type registration of MyCloudStatus
 * against bytes written out by hand. cloud() builds records through the setters, while
 * beMyCloudStatus() and raw() produce stream fragments without the record's own writer, so the
 * reader can be given input that the writer would not produce. In damagedStream a read starts from
 * previousMyCloudStatus(), and the table names the exact record, stream status and warning to
 * expect. initTestCase has to come first, because later slots register the type for the whole
 * process.
 */
#include "core/status/mycloudstatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using ErrorType = MyCloudStatus::ZorvanisCloudServiceErrorType;

// The fold streams the arguments left to right, and each argument's type sets its width, so
// callers cast: qint32(1), qint8(1) gives the five bytes 00 00 00 01 01.
template <typename... Args>
QByteArray beMyCloudStatus(const Args&... args)
{
    return TestStreams::written([&](QDataStream& out) { (out << ... << args); });
}

// A text field as the record writes it: 32-bit length, raw bytes.
QByteArray raw(const QByteArray& bytes)
{
    // A null or empty array gives four zero bytes. Streaming the QByteArray itself would write
    // ffffffff for a null one, which is not how this record writes a missing text.
    return beMyCloudStatus(quint32(bytes.size())) + bytes;
}

MyCloudStatus cloud(qint8 allowed, bool registered, bool connected, const QByteArray& server, const QByteArray& uid,
                    const QByteArray& iid, ErrorType type, const QByteArray& text)
{
    MyCloudStatus status;
    status.setAllowed(allowed);
    status.setRegistered(registered);
    status.setConnected(connected);
    status.setServer(server);
    status.setObxUid(uid);
    status.setInstallId(iid);
    status.setError(type, text);
    return status;
}

// What a reader starts from in the damaged-stream cases, so that fields it
// must not touch are told apart from defaults.
MyCloudStatus previousMyCloudStatus()
{
    // Allowed is 0 because a default record holds -1, and error code 5 with its text differs from
    // the default code 0 with null text.
    return cloud(0, false, false, "old-server", "old-uid", "old-iid", MyCloudStatus::CloudErrorCode5, "old error");
}

// Counts warnings while passing every message on, so QTest::ignoreMessage
// still sees them.
class WarningCounter
{
public:
    // QtMessageHandler is a plain function pointer, so the count and the replaced handler have to
    // be static. That allows one live counter at a time: a second one would save handle() as its
    // own predecessor, and the next message would call itself without end.
    WarningCounter()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg)
            ++s_count;
        s_previous(type, context, text);
    }
    static QtMessageHandler s_previous;
    static int s_count;
};

QtMessageHandler WarningCounter::s_previous = nullptr;
int WarningCounter::s_count = 0;

const char* const CorruptedMessage = "XJERV_CLOUDINFO seems to be corrupted, abort";

} // namespace

class TestMyCloudStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultAndClear();
    void goldenBytes();
    void roundTrip();
    void comparison_data();
    void comparison();
    void pointerForms();

    void damagedStream_data();
    void damagedStream();
    void unknownVersionLeavesRecord();

    void validateErrorType_data();
    void validateErrorType();
    void serverFriendlyName_data();
    void serverFriendlyName();

    void registration();
};

// addColumn<MyCloudStatus> in the _data slots registers the type as a side effect, so an ordinary
// slot after them would no longer come before registration.
void TestMyCloudStatus::initTestCase()
{
    // Before any registration, so the variant makes the name known first.
    TestRecords::checkStreamsWhenNameKnownEarly(previousMyCloudStatus(), "MyCloudStatus");
}

void TestMyCloudStatus::defaultAndClear()
{
    MyCloudStatus status;
    QCOMPARE(status.getAllowed(), qint8(-1));
    QVERIFY(!status.getRegistered());
    QVERIFY(!status.getConnected());
    QVERIFY(status.getServer().isNull());
    QVERIFY(status.getObxUid().isNull());
    QVERIFY(status.getInstallId().isNull());
    // Starts on a code other than the expected 0, so the test fails if getError leaves its out
    // parameter unwritten.
    ErrorType type = MyCloudStatus::CloudErrorCode7;
    QVERIFY(status.getError(type).isNull());
    QCOMPARE(type, MyCloudStatus::CloudErrorCode0);

    status = cloud(1, true, true, "s", "u", "i", MyCloudStatus::CloudErrorCode3, "t");
    status.clear();
    QCOMPARE(status, MyCloudStatus());
    QCOMPARE(status.getAllowed(), qint8(-1));
}

void TestMyCloudStatus::goldenBytes()
{
    // Empty texts are three zero lengths, the error type and a last zero length.
    QCOMPARE(TestStreams::streamed(MyCloudStatus()),
             QByteArray::fromHex("00000001" "ff" "00" "00" "00000000" "00000000" "00000000" "00000000" "00000000"));

    const MyCloudStatus filled = cloud(1, true, false, "srv", "U1", "I", MyCloudStatus::CloudErrorCode3, "Timeout");
    QCOMPARE(TestStreams::streamed(filled),
             QByteArray::fromHex("00000001" "01" "01" "00" "00000003" "737276" "00000002" "5531" "00000001" "49"
                                 "00000003" "00000007" "54696d656f7574"));
}

void TestMyCloudStatus::roundTrip()
{
    // The zero byte inside a\0b shows that the length, not a terminator, ends a text, and 300
    // needs more than the lowest length byte (0000012c). Null and "" texts both read back equal,
    // because QByteArray compares contents and not null state.
    const QList<MyCloudStatus> records{
        MyCloudStatus(),
        cloud(1, true, true, "cloud.example", QByteArray("a\0b", 3), "iid", MyCloudStatus::CloudErrorCode11, "x"),
        cloud(-1, false, true, QByteArray(), QByteArray(300, 'u'), "", MyCloudStatus::CloudErrorCode0, "e"),
    };
    for (const MyCloudStatus& record : records) {
        QDataStream in(TestStreams::streamed(record));
        MyCloudStatus back = previousMyCloudStatus();
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(back, record);
    }
}

void TestMyCloudStatus::comparison_data()
{
    QTest::addColumn<MyCloudStatus>("other");
    QTest::addColumn<bool>("equal");

    const auto base = [] { return cloud(1, true, true, "s", "u", "i", MyCloudStatus::CloudErrorCode2, "t"); };
    QTest::newRow("same") << base() << true;
    MyCloudStatus other = base();
    other.setAllowed(2);
    QTest::newRow("allowed") << other << false;
    other = base();
    other.setRegistered(false);
    QTest::newRow("registered") << other << false;
    other = base();
    other.setConnected(false);
    QTest::newRow("connected") << other << false;
    other = base();
    other.setServer("S");
    QTest::newRow("server") << other << false;
    other = base();
    other.setObxUid("U");
    QTest::newRow("uid") << other << false;
    other = base();
    other.setInstallId("I");
    QTest::newRow("install id") << other << false;
    other = base();
    other.setError(MyCloudStatus::CloudErrorCode3, "t");
    QTest::newRow("error type") << other << false;
    other = base();
    other.setError(MyCloudStatus::CloudErrorCode2, "T");
    QTest::newRow("error text") << other << false;
}

void TestMyCloudStatus::comparison()
{
    QFETCH(MyCloudStatus, other);
    QFETCH(bool, equal);

    const MyCloudStatus base = cloud(1, true, true, "s", "u", "i", MyCloudStatus::CloudErrorCode2, "t");
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
    // In Qt 5, QVariant compares a custom type by value only after a comparator was registered for
    // it. Without that the "same" row would fail here although operator== works.
    QCOMPARE(QVariant::fromValue(base) == QVariant::fromValue(other), equal);
}

void TestMyCloudStatus::pointerForms()
{
    TestRecords::checkPointerForms(cloud(1, true, false, "s", "u", "i", MyCloudStatus::CloudErrorCode1, "t"));
}

// The warning is expected when the stream runs out between the uid bytes and the length of the
// error text. A cut in or before the server text, or within the bytes of the error text, sets
// ReadPastEnd silently.
void TestMyCloudStatus::damagedStream_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<MyCloudStatus>("expected");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("warns");

    // Seven bytes: version 1, allowed 1, registered 2, connected 0. The 2 checks that a non-zero
    // byte other than 1 still reads as true.
    const QByteArray head = beMyCloudStatus(qint32(1), qint8(1), quint8(2), quint8(0));
    const QByteArray ids = raw("srv") + raw("uid") + raw("iid");
    // The result of a read that got past the three leading fields: the caller names the texts, and
    // the error stays at code 5 with "old error" unless a row sets it.
    const auto applied = [](const QByteArray& server, const QByteArray& uid, const QByteArray& iid) {
        MyCloudStatus status = previousMyCloudStatus();
        status.setAllowed(1);
        status.setRegistered(true);
        status.setConnected(false);
        status.setServer(server);
        status.setObxUid(uid);
        status.setInstallId(iid);
        return status;
    };

    MyCloudStatus allowedOnly = previousMyCloudStatus();
    allowedOnly.setAllowed(1);
    QTest::newRow("cut after allowed") << beMyCloudStatus(qint32(1), qint8(1)) << allowedOnly << int(QDataStream::ReadPastEnd)
                                       << false;
    QTest::newRow("cut inside the server length")
        << head + QByteArray::fromHex("0000") << applied("old-server", "old-uid", "old-iid")
        << int(QDataStream::ReadPastEnd) << false;
    QTest::newRow("server shorter than its length")
        << head + beMyCloudStatus(quint32(10)) + "abc" << applied("abc", "old-uid", "old-iid") << int(QDataStream::ReadPastEnd)
        << false;
    // 0xFFFFFFFF is the mark QDataStream uses for a null QByteArray. Here it counts as a length,
    // so the reader takes the three bytes present instead of storing a null text.
    QTest::newRow("length far beyond the stream")
        << head + beMyCloudStatus(quint32(0xFFFFFFFF)) + "abc" << applied("abc", "old-uid", "old-iid")
        << int(QDataStream::ReadPastEnd) << false;
    QTest::newRow("uid shorter than its length")
        << head + raw("srv") + beMyCloudStatus(quint32(5)) + "ui" << applied("srv", "ui", "old-iid")
        << int(QDataStream::ReadPastEnd) << true;
    QTest::newRow("cut before the install id")
        << head + raw("srv") + raw("uid") << applied("srv", "uid", "old-iid") << int(QDataStream::ReadPastEnd)
        << true;
    QTest::newRow("cut before the error type")
        << head + ids << applied("srv", "uid", "iid") << int(QDataStream::ReadPastEnd) << true;
    // An error code a newer master names is kept whole.
    MyCloudStatus twelve = applied("srv", "uid", "iid");
    twelve.setError(MyCloudStatus::ZorvanisCloudServiceErrorType(12), "new");
    QTest::newRow("error type 12 kept")
        << head + ids + beMyCloudStatus(qint32(12)) + raw("new") << twelve << int(QDataStream::Ok) << false;
    // Code 4 arrived, yet the expected record still has code 5: without a text length behind it
    // the type is not stored.
    QTest::newRow("cut before the error text")
        << head + ids + beMyCloudStatus(qint32(4)) << applied("srv", "uid", "iid") << int(QDataStream::ReadPastEnd) << true;

    MyCloudStatus lowByte = applied("srv", "uid", "iid");
    // 256 is 0x100, whose low byte is 0, so a reader that narrowed the type to quint8 would store
    // code 0.
    lowByte.setError(MyCloudStatus::ZorvanisCloudServiceErrorType(256), "new");
    QTest::newRow("error type 256 kept whole")
        << head + ids + beMyCloudStatus(qint32(256)) + raw("new") << lowByte << int(QDataStream::Ok) << false;
    MyCloudStatus shortText = applied("srv", "uid", "iid");
    shortText.setError(MyCloudStatus::CloudErrorCode4, "Tim");
    QTest::newRow("error text shorter than its length")
        << head + ids + beMyCloudStatus(qint32(4)) + beMyCloudStatus(quint32(7)) + "Tim" << shortText << int(QDataStream::ReadPastEnd) << false;
}

void TestMyCloudStatus::damagedStream()
{
    QFETCH(QByteArray, bytes);
    QFETCH(MyCloudStatus, expected);
    QFETCH(int, status);
    QFETCH(bool, warns);

    MyCloudStatus record = previousMyCloudStatus();
    QDataStream in(bytes);
    {
        WarningCounter counter;
        // ignoreMessage has to be set before the read. It makes the test fail if the warning stays
        // away, and the count adds that it comes once, or not at all in the silent rows.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, CorruptedMessage);
        in >> record;
        QCOMPARE(counter.count(), warns ? 1 : 0);
    }
    QCOMPARE(int(in.status()), status);
    QCOMPARE(record.getAllowed(), expected.getAllowed());
    QCOMPARE(record.getServer(), expected.getServer());
    QCOMPARE(record.getObxUid(), expected.getObxUid());
    QCOMPARE(record.getInstallId(), expected.getInstallId());
    ErrorType type = MyCloudStatus::CloudErrorCode0;
    ErrorType expectedType = MyCloudStatus::CloudErrorCode0;
    // getError fills type and expectedType while the texts are compared, so the check of the types
    // has to follow.
    QCOMPARE(record.getError(type), expected.getError(expectedType));
    QCOMPARE(type, expectedType);
    QCOMPARE(record, expected);
}

void TestMyCloudStatus::unknownVersionLeavesRecord()
{
    MyCloudStatus record = previousMyCloudStatus();
    // mid(4) drops the four version bytes, so a complete version 1 body follows the 2 and the
    // version alone can cause the refusal.
    QDataStream in(beMyCloudStatus(qint32(2)) + TestStreams::streamed(MyCloudStatus()).mid(4));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyCloudStatus not handled 2");
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(record, previousMyCloudStatus());
}

void TestMyCloudStatus::validateErrorType_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");

    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("11") << 11 << 11 << true;
    QTest::newRow("12") << 12 << 0 << false;
    QTest::newRow("255") << 255 << 0 << false;
}

void TestMyCloudStatus::validateErrorType()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QFETCH(bool, ok);

    // Starts at the opposite of the expected value, so the function has to write it in both
    // outcomes.
    bool reported = !ok;
    QCOMPARE(int(MyCloudStatus::validateZorvanisCloudServiceErrorType(quint8(raw), &reported)), expected);
    QCOMPARE(reported, ok);
    QCOMPARE(int(MyCloudStatus::validateZorvanisCloudServiceErrorType(quint8(raw), nullptr)), expected);
}

void TestMyCloudStatus::serverFriendlyName_data()
{
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << QByteArray("") << "n/a";
    QTest::newRow("null") << QByteArray() << "n/a";
    // A name that begins with TestServerPrefix counts as test, whereas ProductionServer has to
    // match in full, as the row with ".x" shows.
    QTest::newRow("test prefix") << QByteArray(MyCloudStatus::TestServerPrefix) + "-02.example" << "Test";
    QTest::newRow("production") << QByteArray(MyCloudStatus::ProductionServer) << "Production";
    QTest::newRow("production with a suffix") << QByteArray(MyCloudStatus::ProductionServer) + ".x" << "Unknown";
    QTest::newRow("other") << QByteArray("example.org") << "Unknown";
}

void TestMyCloudStatus::serverFriendlyName()
{
    QFETCH(QByteArray, server);
    QFETCH(QString, name);

    QCOMPARE(MyCloudStatus::getServerFriendlyName(server), name);
}

void TestMyCloudStatus::registration()
{
    QVERIFY(!MyCloudStatus::registerMetaType());
    // QVariant writes a custom type's name to a stream and looks the type up by that name when
    // reading, so name and compile-time id have to agree.
    QCOMPARE(QMetaType::type("MyCloudStatus"), qMetaTypeId<MyCloudStatus>());
    QCOMPARE(QMetaType::type("QList<MyCloudStatus>"), qMetaTypeId<QList<MyCloudStatus>>());
    QCOMPARE(QMetaType::type("QSharedPointer<MyCloudStatus>"), qMetaTypeId<QSharedPointer<MyCloudStatus>>());
}

AMBERVAULT_TEST_APPLESS(TestMyCloudStatus)
#include "tst_mycloudstatus.moc"

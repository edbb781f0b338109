#include "core/status/myzvbusgwstatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

#include <string>

namespace {

using Gw = MyZvBusGwStatus;

template <typename... Args>
QByteArray beMyZvBusGwStatus(const Args&... args)
{
    return TestStreams::written([&](QDataStream& out) { (out << ... << args); });
}

Gw gateway(quint8 version, bool online, Gw::GwState state, const std::string& description)
{
    Gw status;
    status.setVersion(version);
    status.setOnline(online);
    status.setState(state);
    status.setDescription(description);
    return status;
}

Gw previousMyZvBusGwStatus()
{
    return gateway(7, true, Gw::GwUpdating, "old");
}

} // namespace

class TestMyZvBusGwStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultAndClear();
    void goldenBytes();
    void roundTrip_data();
    void roundTrip();
    void comparison_data();
    void comparison();
    void pointerForms();

    void reader_data();
    void reader();
    void unknownVersionLeavesRecord();
    void validateGwState_data();
    void validateGwState();

    void registration();
};

void TestMyZvBusGwStatus::initTestCase()
{
    TestRecords::checkStreamsWhenNameKnownEarly(gateway(12, true, Gw::GwPresent, "ok"), "MyZvBusGwStatus");
}

void TestMyZvBusGwStatus::defaultAndClear()
{
    QCOMPARE(Gw(), gateway(0, false, Gw::GwUnknown, ""));
    Gw status = previousMyZvBusGwStatus();
    status.clear();
    QCOMPARE(status, Gw());
}

void TestMyZvBusGwStatus::goldenBytes()
{
    QCOMPARE(TestStreams::streamed(gateway(12, true, Gw::GwPresent, "ok")),
             QByteArray::fromHex("00000002" "0c" "02" "01" "02" "6f6b"));
    QCOMPARE(TestStreams::streamed(Gw()), QByteArray::fromHex("00000002" "00" "00" "00" "00"));
    // The length byte holds 255 at most, so a longer text is cut there.
    const QByteArray written = TestStreams::streamed(gateway(1, false, Gw::GwError, std::string(300, 'd')));
    QCOMPARE(written, QByteArray::fromHex("00000002" "01" "01" "00" "ff") + QByteArray(255, 'd'));
}

void TestMyZvBusGwStatus::roundTrip_data()
{
    QTest::addColumn<Gw>("original");

    QTest::newRow("default") << Gw();
    QTest::newRow("online") << gateway(12, true, Gw::GwPresent, "ok");
    QTest::newRow("255 bytes") << gateway(255, false, Gw::GwFailure, std::string(255, 'x'));
    QTest::newRow("zero byte inside") << gateway(3, true, Gw::GwLoader, std::string("a\0b", 3));
}

void TestMyZvBusGwStatus::roundTrip()
{
    QFETCH(Gw, original);

    QDataStream in(TestStreams::streamed(original));
    Gw back = previousMyZvBusGwStatus();
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back, original);
}

void TestMyZvBusGwStatus::comparison_data()
{
    QTest::addColumn<Gw>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << gateway(1, true, Gw::GwPresent, "abc") << true;
    QTest::newRow("version") << gateway(2, true, Gw::GwPresent, "abc") << false;
    QTest::newRow("online") << gateway(1, false, Gw::GwPresent, "abc") << false;
    QTest::newRow("state") << gateway(1, true, Gw::GwError, "abc") << false;
    QTest::newRow("description") << gateway(1, true, Gw::GwPresent, "abd") << false;
    QTest::newRow("description length") << gateway(1, true, Gw::GwPresent, std::string("abc\0", 4)) << false;
}

void TestMyZvBusGwStatus::comparison()
{
    QFETCH(Gw, other);
    QFETCH(bool, equal);

    const Gw base = gateway(1, true, Gw::GwPresent, "abc");
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
    QCOMPARE(QVariant::fromValue(base) == QVariant::fromValue(other), equal);
}

void TestMyZvBusGwStatus::pointerForms()
{
    TestRecords::checkPointerForms(previousMyZvBusGwStatus());
}

void TestMyZvBusGwStatus::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Gw>("expected");
    QTest::addColumn<int>("status");

    QTest::newRow("version 1 keeps the online flag")
        << beMyZvBusGwStatus(qint32(1), quint8(20), quint8(2), quint8(2)) + "hi" << gateway(20, true, Gw::GwPresent, "hi")
        << int(QDataStream::Ok);
    QTest::newRow("version 2 sets it")
        << beMyZvBusGwStatus(qint32(2), quint8(20), quint8(5), quint8(0), quint8(0)) << gateway(20, false, Gw::GwFailure, "")
        << int(QDataStream::Ok);
    QTest::newRow("state 6 kept") << beMyZvBusGwStatus(qint32(2), quint8(20), quint8(6), quint8(0), quint8(0))
                                  << gateway(20, false, Gw::GwState(6), "") << int(QDataStream::Ok);
    QTest::newRow("cut description not stored")
        << beMyZvBusGwStatus(qint32(2), quint8(20), quint8(2), quint8(0), quint8(10)) + "short"
        << gateway(20, false, Gw::GwPresent, "old") << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut before the state") << beMyZvBusGwStatus(qint32(2), quint8(20)) << gateway(20, true, Gw::GwUpdating, "old")
                                          << int(QDataStream::ReadPastEnd);
}

void TestMyZvBusGwStatus::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Gw, expected);
    QFETCH(int, status);

    Gw record = previousMyZvBusGwStatus();
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(record, expected);
}

void TestMyZvBusGwStatus::unknownVersionLeavesRecord()
{
    Gw record = previousMyZvBusGwStatus();
    QDataStream in(beMyZvBusGwStatus(qint32(3), quint8(20), quint8(2), quint8(0), quint8(0)));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyZvBusGwStatus not handled 3");
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(record, previousMyZvBusGwStatus());
}

void TestMyZvBusGwStatus::validateGwState_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");

    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("5") << 5 << 5 << true;
    QTest::newRow("6") << 6 << 0 << false;
    QTest::newRow("255") << 255 << 0 << false;
}

void TestMyZvBusGwStatus::validateGwState()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QFETCH(bool, ok);

    bool reported = !ok;
    QCOMPARE(int(Gw::validateGwState(quint8(raw), &reported)), expected);
    QCOMPARE(reported, ok);
    QCOMPARE(int(Gw::validateGwState(quint8(raw), nullptr)), expected);
}

void TestMyZvBusGwStatus::registration()
{
    QVERIFY(!Gw::registerMetaType());
    QCOMPARE(QMetaType::type("MyZvBusGwStatus"), qMetaTypeId<Gw>());
    QCOMPARE(QMetaType::type("MyZvBusGwStatus *"), qMetaTypeId<Gw*>());
    QCOMPARE(QMetaType::type("const MyZvBusGwStatus *"), qMetaTypeId<const Gw*>());
    // Only the record and its two pointer forms.
    QCOMPARE(QMetaType::type("QList<MyZvBusGwStatus>"), int(QMetaType::UnknownType));
    QCOMPARE(QMetaType::type("QSharedPointer<MyZvBusGwStatus>"), int(QMetaType::UnknownType));
}

AMBERVAULT_TEST_APPLESS(TestMyZvBusGwStatus)
#include "tst_myzvbusgwstatus.moc"

#include "core/status/myxhumocomboiostatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyXhumoComboIoStatus makeStatusMyXhumoComboIoStatus(qint32 speed, qint32 regulation)
{
    MyXhumoComboIoStatus status;
    status.setSpeed(MyXhumoComboIoStatus::SpeedStatus(speed));
    status.setRegulation(MyXhumoComboIoStatus::RegulationStatus(regulation));
    return status;
}

} // namespace

class TestMyXhumoComboIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void validators_data();
    void validators();
    void equality_data();
    void equality();
    void pointerForms();
    void writesVersionOne();
    void reads_data();
    void reads();
    // First, so the record's name is known before its registration.
    void travelsInVariants();
    void registersEnumerations();
};

void TestMyXhumoComboIoStatus::validators_data()
{
    QTest::addColumn<bool>("speed");
    QTest::addColumn<uint>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");

    QTest::newRow("speed off") << true << 0u << 0 << true;
    QTest::newRow("speed 1") << true << 1u << 1 << true;
    QTest::newRow("speed 2") << true << 2u << 2 << true;
    QTest::newRow("speed 3 is bit 4") << true << 4u << 4 << true;
    QTest::newRow("3 is no speed") << true << 3u << 0 << false;
    QTest::newRow("speed 8") << true << 8u << 0 << false;
    QTest::newRow("regulation off") << false << 0u << 0 << true;
    QTest::newRow("heating") << false << 8u << 8 << true;
    QTest::newRow("cooling") << false << 16u << 16 << true;
    QTest::newRow("regulation 4") << false << 4u << 0 << false;
    QTest::newRow("regulation 24") << false << 24u << 0 << false;
}

void TestMyXhumoComboIoStatus::validators()
{
    QFETCH(bool, speed);
    QFETCH(uint, raw);
    QFETCH(int, expected);
    QFETCH(bool, ok);

    bool valid = !ok;
    const int result = speed ? int(MyXhumoComboIoStatus::validateSpeed(raw, &valid))
                             : int(MyXhumoComboIoStatus::validateRegulation(raw, &valid));
    QCOMPARE(result, expected);
    QCOMPARE(valid, ok);
    // A null flag is allowed.
    const int unchecked = speed ? int(MyXhumoComboIoStatus::validateSpeed(raw, nullptr))
                                : int(MyXhumoComboIoStatus::validateRegulation(raw, nullptr));
    QCOMPARE(unchecked, expected);
}

void TestMyXhumoComboIoStatus::equality_data()
{
    QTest::addColumn<MyXhumoComboIoStatus>("left");
    QTest::addColumn<MyXhumoComboIoStatus>("right");
    QTest::addColumn<bool>("equal");

    QTest::newRow("defaults") << MyXhumoComboIoStatus() << makeStatusMyXhumoComboIoStatus(0, 0) << true;
    QTest::newRow("same") << makeStatusMyXhumoComboIoStatus(4, 16) << makeStatusMyXhumoComboIoStatus(4, 16) << true;
    QTest::newRow("speed differs") << makeStatusMyXhumoComboIoStatus(2, 16) << makeStatusMyXhumoComboIoStatus(4, 16) << false;
    QTest::newRow("regulation differs") << makeStatusMyXhumoComboIoStatus(4, 8) << makeStatusMyXhumoComboIoStatus(4, 16) << false;
}

void TestMyXhumoComboIoStatus::equality()
{
    QFETCH(MyXhumoComboIoStatus, left);
    QFETCH(MyXhumoComboIoStatus, right);
    QFETCH(bool, equal);

    QCOMPARE(left == right, equal);
    QCOMPARE(left != right, !equal);
    QCOMPARE(left == &right, equal);
    QCOMPARE(left != &right, !equal);
}

void TestMyXhumoComboIoStatus::pointerForms()
{
    TestRecords::checkPointerForms(makeStatusMyXhumoComboIoStatus(2, 8));
}

void TestMyXhumoComboIoStatus::writesVersionOne()
{
    QCOMPARE(TestStreams::streamed(MyXhumoComboIoStatus()).toHex(), QByteArray("00000001" "00000000" "00000000"));
    QCOMPARE(TestStreams::streamed(makeStatusMyXhumoComboIoStatus(4, 16)).toHex(), QByteArray("00000001" "00000004" "00000010"));
}

void TestMyXhumoComboIoStatus::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("regulation");

    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    // The target starts at speed 2, heating.
    QTest::newRow("version 1") << QByteArray::fromHex("00000001" "00000004" "00000010") << QByteArray() << ok << 4
                               << 16;
    QTest::newRow("version 1 keeps values unchecked")
        << QByteArray::fromHex("00000001" "00000003" "00000007") << QByteArray() << ok << 3 << 7;
    QTest::newRow("version 2") << QByteArray::fromHex("00000002" "00000004" "00000010")
                               << QByteArray("!! version of MyXhumoComboIoStatus not handled 2")
                               << int(QDataStream::ReadCorruptData) << 2 << 8;
    QTest::newRow("cut in the regulation")
        << QByteArray::fromHex("00000001" "00000004" "0000") << QByteArray() << pastEnd << 2 << 8;
    QTest::newRow("cut in the version") << QByteArray::fromHex("00") << QByteArray() << pastEnd << 2 << 8;
}

void TestMyXhumoComboIoStatus::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, logLine);
    QFETCH(int, streamStatus);
    QFETCH(int, speed);
    QFETCH(int, regulation);

    MyXhumoComboIoStatus status = makeStatusMyXhumoComboIoStatus(2, 8);
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, logLine.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> status;
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(int(status.getSpeed()), speed);
    QCOMPARE(int(status.getRegulation()), regulation);
}

void TestMyXhumoComboIoStatus::registersEnumerations()
{
    MyXhumoComboIoStatus::registerMetaType();
    QCOMPARE(QMetaType::type("MyXhumoComboIoStatus::SpeedStatus"),
             qMetaTypeId<MyXhumoComboIoStatus::SpeedStatus>());
    QCOMPARE(QMetaType::type("MyXhumoComboIoStatus::RegulationStatus"),
             qMetaTypeId<MyXhumoComboIoStatus::RegulationStatus>());
    QVERIFY(QMetaType::type("QList<MyXhumoComboIoStatus>") != QMetaType::UnknownType);
}

void TestMyXhumoComboIoStatus::travelsInVariants()
{
    TestRecords::checkStreamsWhenNameKnownEarly(makeStatusMyXhumoComboIoStatus(4, 8), "MyXhumoComboIoStatus");
}

AMBERVAULT_TEST_APPLESS(TestMyXhumoComboIoStatus)
#include "tst_myxhumocomboiostatus.moc"

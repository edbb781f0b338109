#include "core/status/mybvokiostatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyBvokIoStatus makeStatusMyBvokIoStatus(quint8 value, quint8 side)
{
    MyBvokIoStatus status;
    status.setValue(value);
    status.setDimSide(side);
    return status;
}

} // namespace

class TestMyBvokIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void equality_data();
    void equality();
    void pointerForms();
    void writesVersionOne_data();
    void writesVersionOne();
    void reads_data();
    void reads();
    void travelsInVariants();
};

void TestMyBvokIoStatus::defaults()
{
    const MyBvokIoStatus status;
    QCOMPARE(status.getValue(), quint8(0));
    QCOMPARE(status.getDimSide(), quint8(0));
}

void TestMyBvokIoStatus::equality_data()
{
    QTest::addColumn<MyBvokIoStatus>("left");
    QTest::addColumn<MyBvokIoStatus>("right");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << makeStatusMyBvokIoStatus(40, 2) << makeStatusMyBvokIoStatus(40, 2) << true;
    QTest::newRow("level differs") << makeStatusMyBvokIoStatus(40, 2) << makeStatusMyBvokIoStatus(41, 2) << false;
    QTest::newRow("side differs") << makeStatusMyBvokIoStatus(40, 2) << makeStatusMyBvokIoStatus(40, 1) << false;
}

void TestMyBvokIoStatus::equality()
{
    QFETCH(MyBvokIoStatus, left);
    QFETCH(MyBvokIoStatus, right);
    QFETCH(bool, equal);

    QCOMPARE(left == right, equal);
    QCOMPARE(left != right, !equal);
    QCOMPARE(left == &right, equal);
    QCOMPARE(left != &right, !equal);
}

void TestMyBvokIoStatus::pointerForms()
{
    TestRecords::checkPointerForms(makeStatusMyBvokIoStatus(80, 1));
}

void TestMyBvokIoStatus::writesVersionOne_data()
{
    QTest::addColumn<MyBvokIoStatus>("status");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("default") << MyBvokIoStatus() << QByteArray("00000001" "00" "00");
    QTest::newRow("full, side kept raw") << makeStatusMyBvokIoStatus(100, 0xfe) << QByteArray("00000001" "64" "fe");
}

void TestMyBvokIoStatus::writesVersionOne()
{
    QFETCH(MyBvokIoStatus, status);
    QFETCH(QByteArray, hex);

    const QByteArray bytes = TestStreams::streamed(status);
    QCOMPARE(bytes.toHex(), hex);
    QCOMPARE(bytes.size(), MyBvokIoStatus::StreamSize);
}

void TestMyBvokIoStatus::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<int>("streamStatus");
    QTest::addColumn<quint8>("value");
    QTest::addColumn<quint8>("side");

    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    // The target starts at level 20, side 1.
    QTest::newRow("version 1") << QByteArray::fromHex("00000001" "37" "02") << QByteArray() << ok << quint8(0x37)
                               << quint8(2);
    QTest::newRow("unknown version") << QByteArray::fromHex("00000002" "37" "02")
                                     << QByteArray("!! version of MyBvokIoStatus not handled 2")
                                     << int(QDataStream::ReadCorruptData) << quint8(20)
                                     << quint8(1);
    QTest::newRow("side missing") << QByteArray::fromHex("00000001" "37") << QByteArray() << pastEnd << quint8(20)
                                  << quint8(1);
    QTest::newRow("cut in the version") << QByteArray::fromHex("000000") << QByteArray() << pastEnd << quint8(20)
                                        << quint8(1);
}

void TestMyBvokIoStatus::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, logLine);
    QFETCH(int, streamStatus);
    QFETCH(quint8, value);
    QFETCH(quint8, side);

    MyBvokIoStatus status = makeStatusMyBvokIoStatus(20, 1);
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, logLine.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> status;
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(status.getValue(), value);
    QCOMPARE(status.getDimSide(), side);
}

void TestMyBvokIoStatus::travelsInVariants()
{
    TestRecords::checkStreamsWhenNameKnownEarly(makeStatusMyBvokIoStatus(55, 2), "MyBvokIoStatus");
}

AMBERVAULT_TEST_APPLESS(TestMyBvokIoStatus)
#include "tst_mybvokiostatus.moc"

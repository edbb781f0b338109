#include "core/params/myparamdoorstation.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyParamDoorStation makeDoor(bool allow)
{
    MyParamDoorStation param;
    param.setAllowCallerStopCall(allow);
    return param;
}

QByteArray overwrittenMyParamDoorStation(QByteArray bytes, int position, const QByteArray& with)
{
    return bytes.replace(position, with.size(), with);
}

} // namespace

class TestMyParamDoorStation : public QObject
{
    Q_OBJECT

private slots:
    void variantMadeBeforeRegistrationStillStreams();
    void defaults();
    void comparison_data();
    void comparison();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void readerRefuses_data();
    void readerRefuses();
    void listStreamForm();
    void listReaderChecksTheCount_data();
    void listReaderChecksTheCount();
    void registeredNames();
    void debugShowsOnlyTheOption();
};

void TestMyParamDoorStation::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(makeDoor(true), "MyParamDoorStation");
}

void TestMyParamDoorStation::defaults()
{
    const MyParamDoorStation param;
    QCOMPARE(param.getAllowCallerStopCall(), false);
    QCOMPARE(param.getParamType(), qint32(QBaseParam::ParamKindNone));
    QCOMPARE(param.getVersion(), quint32(0));
}

void TestMyParamDoorStation::comparison_data()
{
    QTest::addColumn<bool>("allow");
    QTest::addColumn<quint32>("version");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << true << quint32(0) << true;
    QTest::newRow("flag") << false << quint32(0) << false;
    QTest::newRow("base version") << true << quint32(2) << false;
}

void TestMyParamDoorStation::comparison()
{
    QFETCH(bool, allow);
    QFETCH(quint32, version);
    QFETCH(bool, equal);

    MyParamDoorStation other = makeDoor(allow);
    other.setVersion(version);
    QCOMPARE(other == makeDoor(true), equal);
    QCOMPARE(other != makeDoor(true), !equal);

    MyParamDoorStation assigned = makeDoor(!allow);
    assigned = other;
    QVERIFY(assigned == other);
    QCOMPARE(assigned.getVersion(), version);
}

void TestMyParamDoorStation::pointerForms()
{
    TestRecords::checkPointerForms(makeDoor(true));
}

void TestMyParamDoorStation::streamForm_data()
{
    QTest::addColumn<bool>("allow");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("caller may not stop") << false << QByteArray::fromHex("00000001" "00");
    QTest::newRow("caller may stop") << true << QByteArray::fromHex("00000001" "01");
}

void TestMyParamDoorStation::streamForm()
{
    QFETCH(bool, allow);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(makeDoor(allow)).toHex(), bytes.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamDoorStation back = makeDoor(!allow);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getAllowCallerStopCall(), allow);
}

void TestMyParamDoorStation::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");

    const QByteArray good = QByteArray::fromHex("00000001" "00");
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("version cut") << good.left(2) << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("flag missing") << good.left(4) << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("version 0") << overwrittenMyParamDoorStation(good, 0, QByteArray::fromHex("00000000"))
                               << int(QDataStream::ReadCorruptData)
                               << "!! version of MyParamDoorStation not handled 0";
    QTest::newRow("version 2") << overwrittenMyParamDoorStation(good, 0, QByteArray::fromHex("00000002"))
                               << int(QDataStream::ReadCorruptData)
                               << "!! version of MyParamDoorStation not handled 2";
}

void TestMyParamDoorStation::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamDoorStation param = makeDoor(true);
    in >> param;
    QCOMPARE(int(in.status()), status);
    QVERIFY(param == makeDoor(true));
    if (!log.isEmpty())
        QCOMPARE(in.device()->pos(), qint64(4));
}

void TestMyParamDoorStation::listStreamForm()
{
    const QList<MyParamDoorStation> list {makeDoor(true), makeDoor(false)};
    const QByteArray bytes = QByteArray::fromHex("00000002" "00000001" "01" "00000001" "00");
    QCOMPARE(TestStreams::streamed(list).toHex(), bytes.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QList<MyParamDoorStation> back {makeDoor(false), makeDoor(false), makeDoor(false)};
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.size(), 2);
    QVERIFY(back.at(0) == list.at(0));
    QVERIFY(back.at(1) == list.at(1));
}

void TestMyParamDoorStation::listReaderChecksTheCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    const QByteArray record = QByteArray::fromHex("00000001" "00");
    QTest::newRow("count cut") << QByteArray::fromHex("000000") << int(QDataStream::ReadPastEnd);
    QTest::newRow("count above what is left") << QByteArray::fromHex("00000002") + record
                                              << int(QDataStream::ReadPastEnd);
    QTest::newRow("huge count") << QByteArray::fromHex("ffffffff") + record << int(QDataStream::ReadPastEnd);
}

void TestMyParamDoorStation::listReaderChecksTheCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QList<MyParamDoorStation> list {makeDoor(true)};
    in >> list;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(list.size(), 1);
    QVERIFY(list.at(0) == makeDoor(true));
}

void TestMyParamDoorStation::registeredNames()
{
    MyParamDoorStation::registerMetaType();
    QCOMPARE(QMetaType::type("MyParamDoorStation"), qMetaTypeId<MyParamDoorStation>());
    QCOMPARE(QMetaType::type("MyParamDoorStation*"), qMetaTypeId<MyParamDoorStation*>());
    QCOMPARE(QMetaType::type("const MyParamDoorStation*"), qMetaTypeId<const MyParamDoorStation*>());
    QCOMPARE(QMetaType::type("QSharedPointer<MyParamDoorStation>"),
             qMetaTypeId<QSharedPointer<MyParamDoorStation>>());
    QCOMPARE(QMetaType::type("QList<MyParamDoorStation>"), qMetaTypeId<QList<MyParamDoorStation>>());
    QCOMPARE(QMetaType::type("QList<MyParamDoorStation*>"), qMetaTypeId<QList<MyParamDoorStation*>>());
    QCOMPARE(QMetaType::type("QList<QSharedPointer<MyParamDoorStation> >"),
             qMetaTypeId<QList<QSharedPointer<MyParamDoorStation>>>());

    // A list inside a variant goes through the registered list operators.
    const QList<MyParamDoorStation> list {makeDoor(true)};
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(list));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.value<QList<MyParamDoorStation>>().size(), 1);
    QVERIFY(back.value<QList<MyParamDoorStation>>().at(0) == makeDoor(true));
}

void TestMyParamDoorStation::debugShowsOnlyTheOption()
{
    QString text;
    QDebug(&text) << makeDoor(true);
    QCOMPARE(text, QString("MyParamDoorStation(allowCallerStopCall: true) "));
}

AMBERVAULT_TEST_APPLESS(TestMyParamDoorStation)
#include "tst_myparamdoorstation.moc"

#include "core/params/mycardaccessitem.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyCardAccessItem card(const QByteArray& id, const QString& name, MyCardAccessItem::BusSource bus,
                      quint64 parent = Q_UINT64_C(0x0102030400000000), quint32 number = 5)
{
    MyCardAccessItem item(parent, number);
    item.setId(id);
    item.setName(name);
    item.setBusSource(bus);
    return item;
}

// Version 2 up to and including the bus source, for records cut or damaged after it.
QByteArray v2Head(const QByteArray& id, const QByteArray& name, qint32 bus)
{
    return TestStreams::written([&](QDataStream& out) {
        out << qint32(2) << qint32(id.size());
        out.writeRawData(id.constData(), id.size());
        out << qint32(name.size());
        out.writeRawData(name.constData(), name.size());
        out << bus;
    });
}

} // namespace

class TestMyCardAccessItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void keyCarriesBus_data();
    void keyCarriesBus();
    void equality();
    void goldenRecordAndRoundTrip();
    void nameCutAtZero();
    void version1();
    void version1NameAsStored_data();
    void version1NameAsStored();
    void unknownVersionLeavesCard();
    void missingVersion();
    void missingFirstLength();
    void lengthBeyondData_data();
    void lengthBeyondData();
    void variantRoundTrip();
    void debugText();
};

void TestMyCardAccessItem::defaults()
{
    const MyCardAccessItem item;
    QCOMPARE(item.getZvIoObjType(), QBaseIoDefs::TypeCardAccessItem);
    QCOMPARE(item.getParentExtAddr(), Q_UINT64_C(0xFFFFFFFF00000000));
    QCOMPARE(item.getAbsAddr(), 0x3AFFFFFFu);
    QVERIFY(item.getId().isEmpty());
    QVERIFY(item.getName().isEmpty());
    QCOMPARE(MyCardAccessItem::metatypeName(), QStringLiteral("MyCardAccessItem"));
}

void TestMyCardAccessItem::keyCarriesBus_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("wiegand") << int(MyCardAccessItem::BusWiegand) << QByteArray::fromHex("0101020304");
    QTest::newRow("1-wire") << int(MyCardAccessItem::BusWire1) << QByteArray::fromHex("0001020304");
}

void TestMyCardAccessItem::keyCarriesBus()
{
    QFETCH(int, bus);
    QFETCH(QByteArray, key);
    QCOMPARE(card(QByteArray::fromHex("01020304"), "A", MyCardAccessItem::BusSource(bus)).getUuid(), key);
}

void TestMyCardAccessItem::equality()
{
    const QByteArray id = QByteArray::fromHex("01020304");
    const MyCardAccessItem a = card(id, "Ann", MyCardAccessItem::BusWiegand);
    QVERIFY(a == card(id, "Ann", MyCardAccessItem::BusWiegand));
    QVERIFY(a != card(id, "Ann", MyCardAccessItem::BusWire1));
    QVERIFY(a != card(id, "Bob", MyCardAccessItem::BusWiegand));
    QVERIFY(a != card(QByteArray::fromHex("01"), "Ann", MyCardAccessItem::BusWiegand));
    QVERIFY(a != card(id, "Ann", MyCardAccessItem::BusWiegand, Q_UINT64_C(0x0102030500000000)));

    const MyCardAccessItem copy = card(id, "Ann", MyCardAccessItem::BusWiegand);
    QVERIFY(a == &copy);
    QVERIFY(!(a == static_cast<const MyCardAccessItem*>(nullptr)));

    MyCardAccessItem assigned;
    assigned = a;
    QVERIFY(assigned == a);
    QCOMPARE(assigned.getParentExtAddr(), a.getParentExtAddr());
}

void TestMyCardAccessItem::goldenRecordAndRoundTrip()
{
    const MyCardAccessItem item = card(QByteArray::fromHex("01020304"), "Ann", MyCardAccessItem::BusWiegand);
    const QByteArray bytes = TestStreams::streamed(item);
    QCOMPARE(bytes.toHex(), QByteArray("00000002"
                                       "0000000401020304"
                                       "00000003416e6e"
                                       "00000001"
                                       "00000001" "3a" "3a000005" "0102030400000000"
                                       "00000001" "02" "010203043a000005"));

    MyCardAccessItem read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read == item);
}

void TestMyCardAccessItem::nameCutAtZero()
{
    const MyZvIoObject identity(Q_UINT64_C(0x0700000000000000), QBaseIoDefs::TypeCardAccessItem, 3);
    const QByteArray bytes = v2Head("\x07", QByteArray("Ann\0Bob", 7), 0)
        + TestStreams::written([&identity](QDataStream& out) { identity.serialize(out); });
    MyCardAccessItem read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getName(), QStringLiteral("Ann"));
}

void TestMyCardAccessItem::version1()
{
    const QByteArray bytes = TestStreams::written([](QDataStream& out) {
        out << qint32(1) << QByteArray::fromHex("0a0b") << QStringLiteral("Old") << qint32(1);
    });
    MyCardAccessItem read(Q_UINT64_C(0x0700000000000000), 3);
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getId(), QByteArray::fromHex("0a0b"));
    QCOMPARE(read.getName(), QStringLiteral("Old"));
    QCOMPARE(read.getBusSource(), MyCardAccessItem::BusWiegand);
    QCOMPARE(read.getParentExtAddr(), Q_UINT64_C(0x0700000000000000));
    QCOMPARE(read.getAbsAddr(), 0x3A000003u);

    // Found by fuzzing: a name with a zero was written whole and read back cut.
    const QByteArray withZero = TestStreams::written([](QDataStream& out) {
        out << qint32(1) << QByteArray::fromHex("0a0b") << (QStringLiteral("Ann") + QChar(0) + QStringLiteral("Bob"))
            << qint32(1);
    });
    QDataStream zeroIn(withZero);
    zeroIn >> read;
    QCOMPARE(zeroIn.status(), QDataStream::Ok);
    QCOMPARE(read.getName(), QStringLiteral("Ann"));
}

void TestMyCardAccessItem::version1NameAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Ann") << QStringLiteral("Ann");
    QTest::newRow("accented") << QStringLiteral("Zo\u00EB") << QStringLiteral("Zo\u00EB");
    // Found by fuzzing: UTF-8 drops a leading byte-order mark, so the name was
    // written with it and read back without.
    QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFAnn") << QStringLiteral("Ann");
}

void TestMyCardAccessItem::version1NameAsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    const QByteArray bytes = TestStreams::written(
        [&stored](QDataStream& out) { out << qint32(1) << QByteArray::fromHex("0a0b") << stored << qint32(1); });
    MyCardAccessItem read(Q_UINT64_C(0x0700000000000000), 3);
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getName(), name);

    const QByteArray current = TestStreams::written([&read](QDataStream& out) { out << read; });
    MyCardAccessItem again(Q_UINT64_C(0x0700000000000000), 3);
    QDataStream againIn(current);
    againIn >> again;
    QCOMPARE(againIn.status(), QDataStream::Ok);
    QCOMPARE(again.getName(), name);
}

void TestMyCardAccessItem::unknownVersionLeavesCard()
{
    const QByteArray bytes = TestStreams::written([](QDataStream& out) { out << qint32(3) << qint32(0); });
    const MyCardAccessItem before = card("\x01", "Keep", MyCardAccessItem::BusWiegand);
    MyCardAccessItem read = before;
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyCardAccessItem not handled 3");
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(read == before);
}

void TestMyCardAccessItem::missingVersion()
{
    MyCardAccessItem read = card("\x01", "Keep", MyCardAccessItem::BusWiegand);
    QTest::ignoreMessage(QtWarningMsg, "Unable to extract version of MyCardAccessItem!!");
    QDataStream in(QByteArray::fromHex("0000"));
    in >> read;
    QCOMPARE(read.getName(), QStringLiteral("Keep"));
}

void TestMyCardAccessItem::missingFirstLength()
{
    MyCardAccessItem read = card("\x01", "Keep", MyCardAccessItem::BusWiegand);
    QTest::ignoreMessage(QtWarningMsg, "Unable to extract MyCardAccessItem in version 2 !!");
    QDataStream in(QByteArray::fromHex("00000002"));
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(read.getId(), QByteArray("\x01"));
}

void TestMyCardAccessItem::lengthBeyondData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("id");
    QTest::newRow("huge identifier") << QByteArray::fromHex("000000027fffffff01") << int(QDataStream::ReadPastEnd)
                                     << QByteArray("\x01");
    QTest::newRow("negative identifier") << QByteArray::fromHex("00000002ffffffff")
                                         << int(QDataStream::ReadCorruptData) << QByteArray("\x01");
    QTest::newRow("huge name") << QByteArray::fromHex("00000002000000010a7ffffff0")
                               << int(QDataStream::ReadPastEnd) << QByteArray("\x01");
}

void TestMyCardAccessItem::lengthBeyondData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QByteArray, id);
    MyCardAccessItem read = card("\x01", "Keep", MyCardAccessItem::BusWiegand);
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(read.getId(), id);
    QCOMPARE(read.getName(), QStringLiteral("Keep"));
}

void TestMyCardAccessItem::variantRoundTrip()
{
    // A variant carries the card by its registered name, as status pushes do.
    const MyCardAccessItem item = card("\x05\x06", "Var", MyCardAccessItem::BusWire1);
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(item));
    QVariant read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.typeName(), "MyCardAccessItem");
    QVERIFY(read.value<MyCardAccessItem>() == item);
    QVERIFY(QMetaType::type("QList<QPair<MyCardAccessItem,QDateTime> >") != QMetaType::UnknownType);
}

void TestMyCardAccessItem::debugText()
{
    QString text;
    QDebug(&text) << card("\x01\xab", "Ann", MyCardAccessItem::BusWiegand);
    QCOMPARE(text, QStringLiteral("(UUID:0101ab)(ID:01ab)(, name:Ann)(@BusWiegand) "));
}

AMBERVAULT_TEST_APPLESS(TestMyCardAccessItem)
#include "tst_mycardaccessitem.moc"

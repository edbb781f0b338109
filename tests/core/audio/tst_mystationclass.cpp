/*
 * Checks the MyStationClass record: its defaults, its text with the frequency, its tolerant
 * comparison, its binary stream form alone and in lists, its debug text and its registered type
 * names. Most slots build their stations with makeStation() or classic(), and classicBytes() is
 * the same classic() station in stream form, from which the damaged inputs are cut. Equality
 * allows a small difference in frequency, so slots that must see an exact frequency compare
 * getFreq() as well. Type registration lasts for the whole process, which gives the order of the
 * slots a meaning.
 */
#include "core/audio/mystationclass.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// Goes through the setters, which check nothing, so it can also make stations with values out of
// range.
MyStationClass makeStation(int id, int offset, double freq, const QString& name)
{
    MyStationClass station;
    station.setId(id);
    station.setZv2Offset(offset);
    station.setFreq(freq);
    station.setName(name);
    return station;
}

// Every field away from its default, to see that a refused read keeps them.
MyStationClass classic()
{
    return makeStation(3, 2, 98.2, QStringLiteral("Classic"));
}

// The 38 bytes of classic(), big-endian: version at 0, id at 4, offset at 8, frequency as a double
// at 12, name length at 20 and the name at 24. The length counts bytes, so the 7 UTF-16 units of
// "Classic" give 14. The cuts in readerRefuses_data rely on these positions.
QByteArray classicBytes()
{
    return QByteArray::fromHex("00000001" "00000003" "00000002" "40588ccccccccccd"
                               "0000000e" "0043006c00610073007300690063");
}

} // namespace

class TestMyStationClass : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order they are declared, so this one comes before the slots
    // that call registerMetaType. Moved below them, it would start with the type already
    // registered.
    void variantMadeBeforeRegistrationStillStreams();
    void defaults();
    void setterKeepsValuesUnchecked();
    void nameWithFreq_data();
    void nameWithFreq();
    void comparison_data();
    void comparison();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void readerRefuses_data();
    void readerRefuses();
    void unknownVersionOnDefaultRecord();
    void listStreamsWithCount();
    void listWithDamagedCount();
    void debugText();
    void registeredNames();
};

void TestMyStationClass::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(classic(), "MyStationClass");
}

void TestMyStationClass::defaults()
{
    const MyStationClass station;
    QCOMPARE(station.getId(), -1);
    QCOMPARE(station.getZv2Offset(), -1);
    QCOMPARE(station.getFreq(), 0.0);
    QVERIFY(station.getName().isEmpty());
}

// The setters neither clamp nor trim: a negative id and frequency, a large offset and the blanks
// around a name all come back as given.
void TestMyStationClass::setterKeepsValuesUnchecked()
{
    const MyStationClass station = makeStation(-7, 100000, -3.5, QStringLiteral(" odd name "));
    QCOMPARE(station.getId(), -7);
    QCOMPARE(station.getZv2Offset(), 100000);
    QCOMPARE(station.getFreq(), -3.5);
    QCOMPARE(station.getName(), QStringLiteral(" odd name "));
}

void TestMyStationClass::nameWithFreq_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("freq");
    QTest::addColumn<QString>("text");

    QTest::newRow("one decimal") << "Classic" << 98.2 << "Classic [98.20MHz]";
    QTest::newRow("whole number") << "Pop" << 100.0 << "Pop [100.00MHz]";
    QTest::newRow("87.5") << "Low" << 87.5 << "Low [87.50MHz]";
    QTest::newRow("rounded to two") << "Many" << 101.456 << "Many [101.46MHz]";
    // The blank before the bracket stays even when there is no name to set apart.
    QTest::newRow("empty name") << "" << 0.0 << " [0.00MHz]";
    // A name holding a marker is not taken for the frequency's place.
    QTest::newRow("name with a marker") << "A %2 B" << 90.0 << "A %2 B [90.00MHz]";
}

void TestMyStationClass::nameWithFreq()
{
    QFETCH(QString, name);
    QFETCH(double, freq);
    QFETCH(QString, text);

    QCOMPARE(makeStation(1, 0, freq, name).getNameWithFreq(), text);
}

void TestMyStationClass::comparison_data()
{
    QTest::addColumn<MyStationClass>("left");
    QTest::addColumn<MyStationClass>("right");
    QTest::addColumn<bool>("equal");

    // The rows that follow change one field at a time from classic(), so each shows that this
    // field alone makes two stations differ.
    QTest::newRow("same") << classic() << classic() << true;
    QTest::newRow("id") << classic() << makeStation(4, 2, 98.2, "Classic") << false;
    QTest::newRow("offset") << classic() << makeStation(3, 1, 98.2, "Classic") << false;
    QTest::newRow("name case") << classic() << makeStation(3, 2, 98.2, "classic") << false;
    // Frequencies closer than about 0.01 count as equal: here they differ by 0.005, in the next
    // row by 0.02.
    QTest::newRow("100.00 and 100.005") << makeStation(1, 0, 100.00, "A") << makeStation(1, 0, 100.005, "A")
                                        << true;
    QTest::newRow("100.00 and 100.02") << makeStation(1, 0, 100.00, "A") << makeStation(1, 0, 100.02, "A")
                                       << false;
    // Exactly 0.01 apart as typed: the doubles decide.
    QTest::newRow("100.00 and 100.01") << makeStation(1, 0, 100.00, "A") << makeStation(1, 0, 100.01, "A")
                                       << false;
    // Also 0.01 apart as typed, but near 98 the two doubles lie slightly less than 0.01 from each
    // other, while 100.00 and 100.01 lie slightly more. Hence equal here and different above.
    QTest::newRow("98.20 and 98.21") << makeStation(1, 0, 98.20, "A") << makeStation(1, 0, 98.21, "A")
                                     << true;
    // The same pair the other way round: the sign of the difference does not matter.
    QTest::newRow("lower side") << makeStation(1, 0, 98.21, "A") << makeStation(1, 0, 98.20, "A") << true;
    QTest::newRow("empty and null name") << makeStation(1, 0, 90.0, "") << makeStation(1, 0, 90.0, QString())
                                         << true;
}

void TestMyStationClass::comparison()
{
    QFETCH(MyStationClass, left);
    QFETCH(MyStationClass, right);
    QFETCH(bool, equal);

    // The operators take a station or a pointer to one on the right, and the four forms must agree
    // in every row.
    QCOMPARE(left == right, equal);
    QCOMPARE(left != right, !equal);
    QCOMPARE(left == &right, equal);
    QCOMPARE(left != &right, !equal);
    MyStationClass assigned;
    assigned = right;
    // The comparison below would accept a frequency that is slightly off, so the copied value is
    // checked exactly first.
    QCOMPARE(assigned.getFreq(), right.getFreq());
    QVERIFY(assigned == right);
}

void TestMyStationClass::pointerForms()
{
    TestRecords::checkPointerForms(classic());
}

void TestMyStationClass::streamForm_data()
{
    QTest::addColumn<MyStationClass>("station");
    QTest::addColumn<QByteArray>("bytes");

    // Version, id, offset, frequency, name.
    QTest::newRow("defaults") << MyStationClass()
                              << QByteArray::fromHex("00000001" "ffffffff" "ffffffff" "0000000000000000"
                                                     "ffffffff");
    QTest::newRow("Classic") << classic() << classicBytes();
    QTest::newRow("empty name") << makeStation(0, 0, 87.5, "")
                                << QByteArray::fromHex("00000001" "00000000" "00000000" "4055e00000000000"
                                                       "00000000");
}

void TestMyStationClass::streamForm()
{
    QFETCH(MyStationClass, station);
    QFETCH(QByteArray, bytes);

    // Compared as hex, so that a failure prints readable bytes.
    QCOMPARE(TestStreams::streamed(station).toHex(), bytes.toHex());

    QDataStream in(bytes);
    // The layout of Qt's own types can depend on the stream version, so it is fixed here to match
    // the literal bytes.
    in.setVersion(QDataStream::Qt_5_15);
    // Every field differs from those of the rows, so a field that the reader skipped would show.
    MyStationClass back = makeStation(9, 9, 9.9, "before");
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == station);
    QCOMPARE(back.getFreq(), station.getFreq());
}

void TestMyStationClass::readerRefuses_data()
{
    // The consumed column is the position of the device after the read, which tells how far the
    // reader got before it gave up.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<QString>("log");

    const QByteArray good = classicBytes();
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << qint64(0) << "";
    QTest::newRow("version cut") << good.left(3) << int(QDataStream::ReadPastEnd) << qint64(3) << "";
    QTest::newRow("version only") << good.left(4) << int(QDataStream::ReadPastEnd) << qint64(4) << "";
    // The frequency takes bytes 12 to 19, so 15 bytes leave three of its eight. They are consumed
    // although the value cannot be built.
    QTest::newRow("frequency cut") << good.left(15) << int(QDataStream::ReadPastEnd) << qint64(15) << "";
    QTest::newRow("name cut") << good.left(good.size() - 1) << int(QDataStream::ReadPastEnd)
                              << qint64(good.size() - 1) << "";
    // Only the version is taken; the rest stays for the caller.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002").append(good.mid(4))
        << int(QDataStream::ReadCorruptData)
                               << qint64(4) << "!! version of MyStationClass not handled 2";
    QTest::newRow("version 0") << QByteArray::fromHex("00000000") << int(QDataStream::ReadCorruptData) << qint64(4)
                               << "!! version of MyStationClass not handled 0";
    // The version is logged as an unsigned number: four ff bytes give 4294967295, not -1.
    QTest::newRow("negative version written unsigned")
        << QByteArray::fromHex("ffffffff") << int(QDataStream::ReadCorruptData) << qint64(4)
        << "!! version of MyStationClass not handled 4294967295";
}

void TestMyStationClass::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(qint64, consumed);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    // Starts from a station with no default value in it, so a reader that reset the record on
    // failure would be seen as well as one that filled it in part.
    MyStationClass station = classic();
    in >> station;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(in.device()->pos(), consumed);
    QVERIFY(station == classic());
    QCOMPARE(station.getFreq(), 98.2);
}

void TestMyStationClass::unknownVersionOnDefaultRecord()
{
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyStationClass not handled 2");
    // A valid body follows the unknown version, so a reader that went on regardless would turn the
    // defaults into the classic() values.
    const QByteArray bytes = QByteArray::fromHex("00000002").append(classicBytes().mid(4));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyStationClass station;
    in >> station;
    QCOMPARE(station.getId(), -1);
    QCOMPARE(station.getZv2Offset(), -1);
    QCOMPARE(station.getFreq(), 0.0);
    QVERIFY(station.getName().isEmpty());
}

void TestMyStationClass::listStreamsWithCount()
{
    // QVariant streams a custom type by its name and its registered stream operators, so the
    // registration must come before the write and the read.
    MyStationClass::registerMetaType();
    const QList<MyStationClass> stations{classic(), makeStation(0, 0, 87.5, "")};
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(stations));

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(QByteArray(back.typeName()), QByteArray("QList<MyStationClass>"));
    QCOMPARE(back.value<QList<MyStationClass>>(), stations);

    // Without the variant, the list is a four-byte count followed by the records, each with a
    // version of its own.
    const QByteArray plain = TestStreams::streamed(stations);
    QCOMPARE(plain.left(4).toHex(), QByteArray("00000002"));
    QCOMPARE(plain.mid(4, classicBytes().size()).toHex(), classicBytes().toHex());
}

void TestMyStationClass::listWithDamagedCount()
{
    MyStationClass::registerMetaType();
    // A count far above what follows: the read stops at the end of the data.
    const QByteArray bytes = QByteArray::fromHex("fffffff0") + classicBytes();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    // The list starts with one entry and the input holds one complete record, yet the list ends up
    // empty: Qt clears it before the read and again when a record fails.
    QList<MyStationClass> stations{MyStationClass()};
    in >> stations;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QVERIFY(stations.isEmpty());

    // The same record behind a true count of 1 is read, so the failure above comes from the count
    // alone.
    QDataStream listIn(QByteArray::fromHex("00000001") + classicBytes());
    listIn.setVersion(QDataStream::Qt_5_15);
    QList<MyStationClass> one;
    listIn >> one;
    QCOMPARE(listIn.status(), QDataStream::Ok);
    QCOMPARE(one, QList<MyStationClass>{classic()});
}

void TestMyStationClass::debugText()
{
    QTest::ignoreMessage(QtDebugMsg, "(:3, zv2 offset:2, Freq:98.2, name.:Classic)");
    qDebug() << classic();

    // The stream's own blanks and quotes come back after the record.
    QString text;
    // Written to a string, the text keeps the blank that QDebug puts after each item. The qDebug()
    // message above has none at its end, as QDebug drops it before it hands the message on.
    QDebug(&text) << classic() << QStringLiteral("next");
    QCOMPARE(text, QStringLiteral("(:3, zv2 offset:2, Freq:98.2, name.:Classic) \"next\" "));
}

void TestMyStationClass::registeredNames()
{
    MyStationClass::registerMetaType();
    // A second registration must do no harm, as several slots of this process call it.
    MyStationClass::registerMetaType();
    // The lookups by name come before any qMetaTypeId call in this slot, because qMetaTypeId may
    // itself register a type on first use and so hide a name that registerMetaType left out.
    const int pointer = QMetaType::type("MyStationClass*");
    const int constPointer = QMetaType::type("const MyStationClass*");
    const int shared = QMetaType::type("QSharedPointer<MyStationClass>");
    const int list = QMetaType::type("QList<MyStationClass>");
    const int pointerList = QMetaType::type("QList<MyStationClass*>");
    // Qt 5 keeps the normalized name with a blank between the closing brackets, and the lookup
    // needs that spelling.
    const int sharedList = QMetaType::type("QList<QSharedPointer<MyStationClass> >");
    QCOMPARE(pointer, qMetaTypeId<MyStationClass*>());
    QCOMPARE(constPointer, qMetaTypeId<const MyStationClass*>());
    QCOMPARE(shared, qMetaTypeId<QSharedPointer<MyStationClass>>());
    QCOMPARE(list, qMetaTypeId<QList<MyStationClass>>());
    QCOMPARE(pointerList, qMetaTypeId<QList<MyStationClass*>>());
    QCOMPARE(sharedList, qMetaTypeId<QList<QSharedPointer<MyStationClass>>>());
    QVERIFY(sharedList != QMetaType::UnknownType);
}

AMBERVAULT_TEST_APPLESS(TestMyStationClass)
#include "tst_mystationclass.moc"

/*
 * Checks how MyParamVoiceControl compares, how it is written to and read from a QDataStream, and
 * which type names it registers. makeVoice and nonDefaultMyParamVoiceControl supply the values,
 * and the _data slots pair them with byte strings written by hand, so a change in the stored
 * layout shows up as a hex difference. The refusal tests read cut or altered bytes into a target
 * that already holds the non-default value, and expect both an error status and an untouched
 * target. The last part repeats this for lists, first streamed directly and then inside a
 * QVariant, where the type has to be registered before streaming.
 */
#include "core/params/myparamvoicecontrol.h"

#include "core/foundation/mybytewriter.h"

#include "support/testmain.h"
#include "support/teststreams.h"
#include "support/testrecords.h"

#include <QtTest>

namespace {

// Takes the three fields in stream order: use flag, type, name. The test rows can then differ from
// one another in a single argument.
MyParamVoiceControl makeVoice(bool use, MyZvEnum::VoiceAssistType type, const QString& name)
{
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(use);
    voice.setVoiceAssistantType(type);
    voice.setFriendlyName(name);
    return voice;
}

// Differs from a default constructed object in all three fields. Used as the target of a read, it
// exposes a reader that skips a field or writes to the target before failing.
MyParamVoiceControl nonDefaultMyParamVoiceControl()
{
    return makeVoice(true, MyZvEnum::VA_SHUTTER, QStringLiteral("Kitchen blind"));
}

// Replaces as many bytes as the patch holds, so the length and the later offsets stay the same.
// The array is taken by value, which leaves the caller's good record usable for the next row.
QByteArray overwrittenMyParamVoiceControl(QByteArray bytes, int position, const QByteArray& with)
{
    return bytes.replace(position, with.size(), with);
}

} // namespace

class TestMyParamVoiceControl : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order they are declared. Standing first, this one runs before
    // the later slots that call registerMetaType, whose effect lasts for the whole process. Moving
    // it down would change what it tests.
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
    void damagedVariantListFailsCleanly();
    void registeredNames();
};

void TestMyParamVoiceControl::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(nonDefaultMyParamVoiceControl(), "MyParamVoiceControl");
}

void TestMyParamVoiceControl::defaults()
{
    const MyParamVoiceControl voice;
    // These three values are also what the "defaults" row of streamForm_data expects as 00, 00 and
    // a null text.
    QCOMPARE(voice.getUseVoiceControl(), false);
    QCOMPARE(voice.getVoiceAssistantType(), MyZvEnum::VA_OTHER);
    QVERIFY(voice.getFriendlyName().isEmpty());
}

void TestMyParamVoiceControl::comparison_data()
{
    QTest::addColumn<MyParamVoiceControl>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << nonDefaultMyParamVoiceControl() << true;
    // From here on each row changes one field against the reference, so an operator== that leaves
    // out a field fails in exactly one row.
    QTest::newRow("use flag") << makeVoice(false, MyZvEnum::VA_SHUTTER, "Kitchen blind") << false;
    QTest::newRow("type") << makeVoice(true, MyZvEnum::VA_SWITCH, "Kitchen blind") << false;
    // Only the case of one letter differs, so names have to be compared case sensitively.
    QTest::newRow("name") << makeVoice(true, MyZvEnum::VA_SHUTTER, "Kitchen Blind") << false;
}

void TestMyParamVoiceControl::comparison()
{
    QFETCH(MyParamVoiceControl, other);
    QFETCH(bool, equal);

    QCOMPARE(other == nonDefaultMyParamVoiceControl(), equal);
    // Tested apart from ==, since the two are separate operators and could disagree.
    QCOMPARE(other != nonDefaultMyParamVoiceControl(), !equal);
    MyParamVoiceControl assigned;
    assigned = other;
    QVERIFY(assigned == other);
}

void TestMyParamVoiceControl::pointerForms()
{
    TestRecords::checkPointerForms(nonDefaultMyParamVoiceControl());
}

void TestMyParamVoiceControl::streamForm_data()
{
    QTest::addColumn<MyParamVoiceControl>("voice");
    QTest::addColumn<QByteArray>("bytes");

    // Version, use flag, type, then the name as the framework writes texts.
    QTest::newRow("defaults") << MyParamVoiceControl()
                              << QByteArray::fromHex("00000001" "00" "00" "ffffffff");
    // A QString is streamed as a byte count followed by UTF-16 units in big-endian order. "Hall"
    // has 4 units, so the count is 8.
    QTest::newRow("dimmed light") << makeVoice(true, MyZvEnum::VA_DIM_LIGHT, "Hall")
                                  << QByteArray::fromHex("00000001" "01" "02" "00000008" "0048" "0061" "006c" "006c");
    // The name has 6 characters, so its count is 12 (0c), although its UTF-8 source takes 7 bytes.
    // The 0c before it is the type and equals the count only by coincidence.
    QTest::newRow("doorbell, the last type") << makeVoice(false, MyZvEnum::VA_DOORBELL, QString::fromUtf8("S\xC3\xA9jour"))
                                             << QByteArray::fromHex("00000001" "00" "0c" "0000000c" "0053" "00e9" "006a" "006f" "0075" "0072");
    // An empty text has the count 0, while the null name of the defaults row is written as
    // ffffffff. QDataStream keeps the two apart.
    QTest::newRow("empty name") << makeVoice(true, MyZvEnum::VA_LIGHT, QString(QLatin1String("")))
                                << QByteArray::fromHex("00000001" "01" "01" "00000000");
    // 3000 characters of 2 bytes each make 6000 bytes, which is 0x1770. A long name goes out
    // whole, without a limit on its length.
    QTest::newRow("long name") << makeVoice(true, MyZvEnum::VA_SWITCH, QString(3000, QChar(0x20AC)))
                               << QByteArray::fromHex("00000001" "01" "09" "00001770")
                                      + QByteArray::fromHex("20ac").repeated(3000);
}

void TestMyParamVoiceControl::streamForm()
{
    QFETCH(MyParamVoiceControl, voice);
    QFETCH(QByteArray, bytes);

    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(TestStreams::streamed(voice).toHex(), bytes.toHex());
    // Written straight, the same bytes.
    MyByteWriter writer;
    writer << voice;
    QCOMPARE(writer.status(), QDataStream::Ok);
    QCOMPARE(writer.bytes().toHex(), bytes.toHex());

    QDataStream in(bytes);
    // The layout of Qt's own types depends on the stream version, so it is fixed here and does not
    // follow the Qt the test is built with.
    in.setVersion(QDataStream::Qt_5_15);
    // Starts from other values, so the comparison at the end proves that the read replaced all the
    // compared fields, even in the defaults row.
    MyParamVoiceControl back = nonDefaultMyParamVoiceControl();
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Unread bytes would shift the start of whatever follows the record in a longer stream.
    QVERIFY(in.atEnd());
    QVERIFY(back == voice);
}

void TestMyParamVoiceControl::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");

    // The record is 18 bytes long: version at 0, use flag at 4, type at 5, name length at 6 and 8
    // bytes of text from 10. The cuts and patches below rely on these offsets.
    const QByteArray good = QByteArray::fromHex("00000001" "01" "02" "00000008" "0048" "0061" "006c" "006c");
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("version only") << good.left(4) << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("type missing") << good.left(5) << int(QDataStream::ReadPastEnd) << "";
    // Keeps 2 of the 4 length bytes.
    QTest::newRow("name length cut") << good.left(8) << int(QDataStream::ReadPastEnd) << "";
    // The length says 8 but only 5 bytes of text remain.
    QTest::newRow("name cut") << good.left(15) << int(QDataStream::ReadPastEnd) << "";
    // The length is even and positive, hence well formed in itself. Only the comparison with the
    // bytes that are left can refuse it.
    QTest::newRow("name longer than the stream")
        << overwrittenMyParamVoiceControl(good, 6, QByteArray::fromHex("7ffffffe")) << int(QDataStream::ReadPastEnd) << "";
    // The record after the version is complete, so the refusal rests on the version number alone.
    QTest::newRow("version 2") << overwrittenMyParamVoiceControl(good, 0, QByteArray::fromHex("00000002"))
        << int(QDataStream::ReadCorruptData)
                               << "!! version of MyParamVoiceControl not handled 2";
}

void TestMyParamVoiceControl::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);

    // The message has to be announced before the read. Qt Test also fails the test if an announced
    // message never comes.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamVoiceControl voice = nonDefaultMyParamVoiceControl();
    in >> voice;
    QCOMPARE(int(in.status()), status);
    // The fields read before the failure must not reach the target. In the row "name cut" the flag
    // and the type were readable, and still nothing may change.
    QVERIFY(voice == nonDefaultMyParamVoiceControl());
    // The log is set only in the version row. There the reader stops right after the 4 version
    // bytes and leaves the body unread.
    if (!log.isEmpty())
        QCOMPARE(in.device()->pos(), qint64(4));
}

void TestMyParamVoiceControl::listStreamForm()
{
    const QList<MyParamVoiceControl> list {makeVoice(true, MyZvEnum::VA_LIGHT, "A"), MyParamVoiceControl()};
    // A count of 2, then the two records, each with its own version.
    const QByteArray bytes = QByteArray::fromHex("00000002"
                                                 "00000001" "01" "01" "00000002" "0041"
                                                 "00000001" "00" "00" "ffffffff");
    QCOMPARE(TestStreams::streamed(list).toHex(), bytes.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    // Holds one element beforehand, so a size of 2 after the read shows that the list is replaced
    // and not appended to.
    QList<MyParamVoiceControl> back {nonDefaultMyParamVoiceControl()};
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.size(), 2);
    QVERIFY(back.at(0) == list.at(0));
    QVERIFY(back.at(1) == list.at(1));
}

void TestMyParamVoiceControl::listReaderChecksTheCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    // One valid record with the name "A", 12 bytes long.
    const QByteArray record = QByteArray::fromHex("00000001" "01" "01" "00000002" "0041");
    QTest::newRow("count cut") << QByteArray::fromHex("0000") << int(QDataStream::ReadPastEnd);
    // The first record reads well and the second is absent. The whole list is refused, and the
    // good record is not kept.
    QTest::newRow("count above what is left") << QByteArray::fromHex("00000002") + record
                                              << int(QDataStream::ReadPastEnd);
    // The count is far beyond what the 12 bytes after it could hold, so it must not be taken at
    // its word as an element count.
    QTest::newRow("huge count") << QByteArray::fromHex("7fffffff") + record << int(QDataStream::ReadPastEnd);
    // A name of odd length costs the name alone (TestCarriedRecordValues);
    // a version this program does not read costs the list.
    QTest::newRow("damaged second record") << QByteArray::fromHex("00000002") + record
            + overwrittenMyParamVoiceControl(record, 0, QByteArray::fromHex("00000002"))
                                           << int(QDataStream::ReadCorruptData);
}

void TestMyParamVoiceControl::listReaderChecksTheCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QList<MyParamVoiceControl> list {nonDefaultMyParamVoiceControl()};
    in >> list;
    QCOMPARE(int(in.status()), status);
    // The element from before the read is still the only one, so records read ahead of the failure
    // are dropped.
    QCOMPARE(list.size(), 1);
    QVERIFY(list.at(0) == nonDefaultMyParamVoiceControl());
}

void TestMyParamVoiceControl::damagedVariantListFailsCleanly()
{
    // A list inside a variant goes through the registered operators.
    MyParamVoiceControl::registerMetaType();
    const QList<MyParamVoiceControl> list {nonDefaultMyParamVoiceControl()};
    QByteArray bytes = TestStreams::streamed(QVariant::fromValue(list));
    // The list stands at the end of the variant: a 4 byte count, then one record. The name has 13
    // characters, so the record takes 4 + 1 + 1 + 4 + 26 = 36 bytes and the count starts 40 bytes
    // before the end. The next check confirms that position before anything is patched.
    const int countAt = bytes.size() - TestStreams::streamed(nonDefaultMyParamVoiceControl()).size() - 4;
    QCOMPARE(bytes.mid(countAt, 4), QByteArray::fromHex("00000001"));

    // Reads the undamaged bytes first, so that the failure further down can only come from the
    // altered count.
    QDataStream good(bytes);
    good.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    good >> back;
    QCOMPARE(good.status(), QDataStream::Ok);
    QCOMPARE(back.value<QList<MyParamVoiceControl>>().size(), 1);
    QVERIFY(back.value<QList<MyParamVoiceControl>>().at(0) == nonDefaultMyParamVoiceControl());

    bytes = overwrittenMyParamVoiceControl(bytes, countAt, QByteArray::fromHex("7fffffff"));
    QDataStream damaged(bytes);
    damaged.setVersion(QDataStream::Qt_5_15);
    damaged >> back;
    QCOMPARE(damaged.status(), QDataStream::ReadPastEnd);
}

void TestMyParamVoiceControl::registeredNames()
{
    MyParamVoiceControl::registerMetaType();
    QCOMPARE(MyParamVoiceControl::metatypeName(), QString("MyParamVoiceControl"));
    // The lookups by name come before the qMetaTypeId calls. qMetaTypeId registers a type on
    // demand, so calling it first could hide a name that registerMetaType left out.
    const int pointer = QMetaType::type("MyParamVoiceControl*");
    const int constPointer = QMetaType::type("const MyParamVoiceControl*");
    const int shared = QMetaType::type("QSharedPointer<MyParamVoiceControl>");
    const int pointerList = QMetaType::type("QList<MyParamVoiceControl*>");
    const int sharedList = QMetaType::type("QList<QSharedPointer<MyParamVoiceControl> >");
    QCOMPARE(pointer, qMetaTypeId<MyParamVoiceControl*>());
    QCOMPARE(constPointer, qMetaTypeId<const MyParamVoiceControl*>());
    QCOMPARE(shared, qMetaTypeId<QSharedPointer<MyParamVoiceControl>>());
    QCOMPARE(pointerList, qMetaTypeId<QList<MyParamVoiceControl*>>());
    QCOMPARE(sharedList, qMetaTypeId<QList<QSharedPointer<MyParamVoiceControl>>>());
}

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included below
// it.
AMBERVAULT_TEST_APPLESS(TestMyParamVoiceControl)
#include "tst_myparamvoicecontrol.moc"

/*
 * Checks the sound record: source texts, validators, comparison, the 18-byte stream form and the
 * registered type names. One sample record, with its bytes written out by hand, serves the
 * comparison, stream, refusal and registration tests. Equality allows the frequency to differ by a
 * little, so wherever the exact frequency matters it is compared once more on its own. A refused
 * read must leave the target record as it was and consume only the bytes the table states.
 */
#include "core/status/mysoundiostatus.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

using Sources = MySoundIoStatus::Sources;
using SoundStates = MySoundIoStatus::SoundStates;

namespace {

// Source and state come in as plain numbers, so a row can use a source such as 5 or -1 and state
// bits above the low byte.
MySoundIoStatus makeStatusMySoundIoStatus(int source, quint8 power, double frequency, quint8 temperature, quint8 quality,
                           quint8 attenuation, quint32 state)
{
    MySoundIoStatus status;
    status.setSource(Sources(source));
    status.setPower(power);
    status.setFrequency(frequency);
    status.setTemperature(temperature);
    status.setSignalQuality(quality);
    status.setAttenuation(attenuation);
    // SoundStates is a flag set; going through QFlag lets it take any bit pattern from an int
    // without naming each flag.
    status.setStatus(SoundStates(QFlag(int(state))));
    return status;
}

// Every field away from its default, to see that a refused read keeps them.
MySoundIoStatus playing()
{
    return makeStatusMySoundIoStatus(2, 55, 101.7, 41, 8, 1, 0x60);
}

// Version, state, source, power, frequency, temperature, quality, attenuation.
QByteArray playingBytes()
{
    // By offset: version 0, state 4, source 5, power 6, frequency 7 to 14, temperature 15, quality
    // 16, attenuation 17, so 18 bytes in all. unknownSourceIsKept() patches and
    // readerRefuses_data() cuts by these offsets.
    return QByteArray::fromHex("00000001" "60" "02" "37" "40596ccccccccccd" "29" "08" "01");
}

} // namespace

class TestMySoundIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void sourceTexts_data();
    void sourceTexts();
    void validateSources_data();
    void validateSources();
    void comparison_data();
    void comparison();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void unknownSourceIsKept();
    void readerRefuses_data();
    void readerRefuses();
    void registration();
};

void TestMySoundIoStatus::defaults()
{
    const MySoundIoStatus status;
    QCOMPARE(status.getSource(), MySoundIoStatus::SourceTuner);
    QCOMPARE(status.getPower(), quint8(0));
    // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero, so
    // only an exact 0 passes here.
    QCOMPARE(status.getFrequency(), 0.0);
    QCOMPARE(status.getTemperature(), quint8(0));
    QCOMPARE(status.getSignalQuality(), quint8(0));
    QCOMPARE(status.getAttenuation(), quint8(0));
    QCOMPARE(int(status.getStatus()), 0);
    QCOMPARE(status.getSoundSourceString(), QStringLiteral("Tuner"));
}

void TestMySoundIoStatus::sourceTexts_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "Aux. 1";
    QTest::newRow("1") << 1 << "Aux. 2";
    QTest::newRow("2") << 2 << "Aux. 3";
    QTest::newRow("3") << 3 << "Aux. 4";
    QTest::newRow("4") << 4 << "Tuner";
    // Numbers on either side of the range 0 to 4 give an empty text and not the tuner's, although
    // validateSources() falls back to the tuner for them.
    QTest::newRow("5") << 5 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestMySoundIoStatus::sourceTexts()
{
    QFETCH(int, source);
    QFETCH(QString, text);

    // The static form and the member form have to agree, so each row goes through both.
    QCOMPARE(MySoundIoStatus::getSoundSourceString(Sources(source)), text);
    QCOMPARE(makeStatusMySoundIoStatus(source, 0, 0.0, 0, 0, 0, 0).getSoundSourceString(), text);
}

void TestMySoundIoStatus::validateSources_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("valid");

    QTest::newRow("aux 1") << 0 << 0 << true;
    QTest::newRow("aux 4") << 3 << 3 << true;
    QTest::newRow("tuner") << 4 << 4 << true;
    // 5 is the first number past the tuner. An invalid source becomes 4, the same source a new
    // record starts with, and the flag says that it was replaced.
    QTest::newRow("5") << 5 << 4 << false;
    QTest::newRow("255") << 255 << 4 << false;
    QTest::newRow("negative, compared unsigned") << -1 << 4 << false;
}

void TestMySoundIoStatus::validateSources()
{
    QFETCH(int, raw);
    QFETCH(int, source);
    QFETCH(bool, valid);

    // Preset to the wrong answer, so a validator that left the flag untouched would fail every
    // row.
    bool ok = !valid;
    QCOMPARE(int(MySoundIoStatus::validateSources(raw, ok)), source);
    QCOMPARE(ok, valid);
    // The state has no invalid values: each raw number, even -1, comes back with all its bits.
    QCOMPARE(int(MySoundIoStatus::validateSoundsStatus(raw)), raw);
}

void TestMySoundIoStatus::comparison_data()
{
    QTest::addColumn<MySoundIoStatus>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << playing() << true;
    QTest::newRow("source") << makeStatusMySoundIoStatus(3, 55, 101.7, 41, 8, 1, 0x60) << false;
    QTest::newRow("power") << makeStatusMySoundIoStatus(2, 56, 101.7, 41, 8, 1, 0x60) << false;
    QTest::newRow("temperature") << makeStatusMySoundIoStatus(2, 55, 101.7, 42, 8, 1, 0x60) << false;
    QTest::newRow("signal quality") << makeStatusMySoundIoStatus(2, 55, 101.7, 41, 9, 1, 0x60) << false;
    QTest::newRow("attenuation") << makeStatusMySoundIoStatus(2, 55, 101.7, 41, 8, 0, 0x60) << false;
    QTest::newRow("state bits") << makeStatusMySoundIoStatus(2, 55, 101.7, 41, 8, 1, 0x20) << false;
    // 0x160 and 0x60 share their low byte, the only part that is streamed. The comparison looks at
    // the whole state, so the two records still differ.
    QTest::newRow("state bit above the byte") << makeStatusMySoundIoStatus(2, 55, 101.7, 41, 8, 1, 0x160) << false;
    // 101.705 is 0.005 away from 101.7 and counts as equal; 101.72 in the next row is 0.02 away
    // and does not.
    QTest::newRow("frequency within 0.01") << makeStatusMySoundIoStatus(2, 55, 101.705, 41, 8, 1, 0x60) << true;
    QTest::newRow("frequency 0.02 away") << makeStatusMySoundIoStatus(2, 55, 101.72, 41, 8, 1, 0x60) << false;
}

void TestMySoundIoStatus::comparison()
{
    QFETCH(MySoundIoStatus, other);
    QFETCH(bool, equal);

    QCOMPARE(other == playing(), equal);
    QCOMPARE(other != playing(), !equal);
    MySoundIoStatus assigned;
    assigned = other;
    QVERIFY(assigned == other);
    // The == above would accept a frequency up to the tolerance away. QCOMPARE is far stricter, so
    // this shows that the assignment copies the number itself.
    QCOMPARE(assigned.getFrequency(), other.getFrequency());
}

void TestMySoundIoStatus::pointerForms()
{
    TestRecords::checkPointerForms(playing());
}

void TestMySoundIoStatus::streamForm_data()
{
    QTest::addColumn<MySoundIoStatus>("status");
    QTest::addColumn<QByteArray>("bytes");
    // Needed next to the record sent, because a state with high bits does not come back whole:
    // 0x1F40 is written as 40 and read as 0x40.
    QTest::addColumn<MySoundIoStatus>("readBack");

    QTest::newRow("defaults") << MySoundIoStatus()
                              << QByteArray::fromHex("00000001" "00" "04" "00" "0000000000000000" "00" "00" "00")
                              << MySoundIoStatus();
    QTest::newRow("playing") << playing() << playingBytes() << playing();
    // Only the low byte of the state travels.
    QTest::newRow("high state bits") << makeStatusMySoundIoStatus(0, 100, 98.2, 255, 12, 0, 0x1F40)
                                     << QByteArray::fromHex("00000001" "40" "00" "64" "40588ccccccccccd" "ff" "0c"
                                                            "00")
                                     << makeStatusMySoundIoStatus(0, 100, 98.2, 255, 12, 0, 0x40);
}

void TestMySoundIoStatus::streamForm()
{
    QFETCH(MySoundIoStatus, status);
    QFETCH(QByteArray, bytes);
    QFETCH(MySoundIoStatus, readBack);

    const QByteArray written = TestStreams::streamed(status);
    QCOMPARE(written.toHex(), bytes.toHex());
    QCOMPARE(written.size(), MySoundIoStatus::StreamSize);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    // No field has the value that any row expects, so a field the reader skipped could not pass by
    // chance.
    MySoundIoStatus back = makeStatusMySoundIoStatus(1, 9, 9.9, 9, 9, 9, 0x9);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == readBack);
}

void TestMySoundIoStatus::unknownSourceIsKept()
{
    QByteArray bytes = playingBytes();
    // Offset 5 is the source, behind the 4 bytes of version and the state byte.
    bytes[5] = char(7);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MySoundIoStatus status;
    in >> status;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // Kept as it came, and named as no source this program knows.
    QCOMPARE(int(status.getSource()), 7);
    QCOMPARE(status.getSoundSourceString(), QString());
    QCOMPARE(TestStreams::streamed(status), bytes);
    // Power directly follows the patched byte and attenuation ends the record, so together they
    // show that the reader stayed in step.
    QCOMPARE(status.getPower(), quint8(55));
    QCOMPARE(status.getAttenuation(), quint8(1));
}

void TestMySoundIoStatus::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<QString>("log");

    const QByteArray good = playingBytes();
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << qint64(0) << "";
    QTest::newRow("version only") << good.left(4) << int(QDataStream::ReadPastEnd) << qint64(4) << "";
    // Ten bytes hold the first seven and 3 of the 8 bytes of the frequency. The position still
    // moves to 10, as the stream uses up what is there before it reports the end.
    QTest::newRow("frequency cut") << good.left(10) << int(QDataStream::ReadPastEnd) << qint64(10) << "";
    QTest::newRow("attenuation missing") << good.left(good.size() - 1) << int(QDataStream::ReadPastEnd)
                                         << qint64(good.size() - 1) << "";
    // Only the version is taken; the rest stays for the caller.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002").append(good.mid(4))
        << int(QDataStream::ReadCorruptData)
                               << qint64(4) << "!! version of MySoundIoStatus not handled 2";
    QTest::newRow("version 0") << QByteArray::fromHex("00000000") << int(QDataStream::ReadCorruptData) << qint64(4)
                               << "!! version of MySoundIoStatus not handled 0";
}

void TestMySoundIoStatus::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(qint64, consumed);
    QFETCH(QString, log);

    // ignoreMessage() also fails the test if the line does not come. The rows with an empty log
    // are cuts, for which no line is announced.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MySoundIoStatus record = playing();
    in >> record;
    QCOMPARE(int(in.status()), status);
    // After a refused version the position is 4, which leaves 14 of the 18 bytes unread in the
    // version 2 row.
    QCOMPARE(in.device()->pos(), consumed);
    QVERIFY(record == playing());
    // The comparison above tolerates a small shift in frequency, so the exact value is checked
    // too.
    QCOMPARE(record.getFrequency(), 101.7);
}

void TestMySoundIoStatus::registration()
{
    TestRecords::checkStreamsWhenNameKnownEarly(playing(), "MySoundIoStatus");
    MySoundIoStatus::registerMetaType();
    QCOMPARE(QMetaType::type("MySoundIoStatus::Sources"), qMetaTypeId<MySoundIoStatus::Sources>());
    QCOMPARE(QMetaType::type("MySoundIoStatus::SoundStates"), qMetaTypeId<MySoundIoStatus::SoundStates>());
    QVERIFY(QMetaType::type("MySoundIoStatus *") != QMetaType::UnknownType);

    // A list travels in a variant with its count and each record in order.
    const QList<MySoundIoStatus> list{playing(), MySoundIoStatus()};
    // A list in a variant is written under its type name by the stream operators registered for
    // it, so this fails if only the single record has been registered.
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(list));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(back.typeName()), QByteArray("QList<MySoundIoStatus>"));
    // The lists compare element by element with the record's ==, so order and count have to match
    // as well.
    QCOMPARE(back.value<QList<MySoundIoStatus>>(), list);
}

AMBERVAULT_TEST_APPLESS(TestMySoundIoStatus)
#include "tst_mysoundiostatus.moc"

/*
 * Pins down how a QSoundIo behaves: which pushed status records count as a change, how volume,
 * source and frequency become text, how memorised stations are stepped through, and which bytes
 * its parameter record holds. Pushed records go through setSoundIostatus, whose return value says
 * whether the change is reported, and the readers and labels are then checked against the stored
 * record. The last non-zero volume is kept apart from that record and has rules of its own.
 * Anonymous-namespace helpers build records, stations and byte blocks, and the _data slots feed
 * them to the tests row by row.
 */
#include "core/io/qsoundio.h"

#include "core/modules/bus/qamplimodule.h"
#include "core/modules/qdummymodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Takes source and state as plain integers so that rows can carry values no enumerator names, such
// as source -1, 7 or 9. The state passes through QFlag, which lets single bits like 0x20 be set.
// Temperature is left at its default.
MySoundIoStatus makeStatusQSoundIo(int source, quint8 power, double frequency, quint32 state = 0, quint8 attenuation = 0)
{
    MySoundIoStatus status;
    status.setSource(MySoundIoStatus::Sources(source));
    status.setPower(power);
    status.setFrequency(frequency);
    status.setAttenuation(attenuation);
    status.setStatus(MySoundIoStatus::SoundStates(QFlag(int(state))));
    return status;
}

MyStationClass makeStation(int id, double freq, const QString& name)
{
    MyStationClass station;
    station.setId(id);
    station.setFreq(freq);
    station.setName(name);
    return station;
}

// One step of a status sequence: a record pushed, or a reset when reset is true.
struct SoundStep
{
    bool reset;
    MySoundIoStatus status;
    // The return value expected from setSoundIostatus; it is not looked at for a reset step.
    bool reported;
    // The remembered volume expected after the step, checked for pushes and resets alike.
    int lastPower;
};

SoundStep pushQSoundIo(const MySoundIoStatus& status, bool reported, int lastPower)
{
    return {false, status, reported, lastPower};
}

// A reset also forgets the remembered volume, so the expected value goes back to the class default
// instead of staying at the last pushed one.
SoundStep resetQSoundIo()
{
    return {true, MySoundIoStatus(), false, QSoundIo::DefaultLastPowerValue};
}

// Works through a base reference, yet the bytes start with the sound I/O's own version word,
// because serializeParam is virtual.
QByteArray writeParamsQSoundIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

// Reads from a QBuffer, not straight from the bytes, so that the device position tells how much
// the reader took. The stream status is returned because deSerializeParam reports a failure only
// there.
QDataStream::Status readParamsQSoundIo(QBaseIo& io, const QByteArray& bytes, qint64* consumed)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    // Must be the version the block was written with, since the encoding of Qt types depends on
    // it.
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    *consumed = buffer.pos();
    return in.status();
}

// The base block of a plain I/O marked dynamic: version 4, the voice control
// (version 1, off, type 0, null name), no image, the dynamic byte, subtype 0
// and the reserved word.
const QByteArray DynamicBaseBlockQSoundIo = QByteArray::fromHex("00000004"
                                                        "00000001" "00" "00" "ffffffff"
                                                        "00000000"
                                                        "01"
                                                        "00000000"
                                                        "00000000");

} // namespace

// Lets QTest::addColumn and QFETCH carry the whole sequence as one column. The macro specialises a
// Qt template, so it has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(QVector<SoundStep>)

class TestQSoundIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults();
    // Qt Test calls a _data slot before the test of the same name and then runs that test once for
    // each row.
    void configurationLimits_data();
    void configurationLimits();
    void statusSequences_data();
    void statusSequences();
    void statusReaders();
    void lastSoundLevel();
    void labels_data();
    void labels();
    void amplifierLabels_data();
    void amplifierLabels();
    void auxLabelOnOtherModule();
    void neverInConditions();
    void stepsThroughStations();
    void stepsWithoutStations();
    void stationsById();
    void frequencyText_data();
    void frequencyText();
    void paramBlockBytes();
    void paramBlockRoundTrip();
    void paramBlockRefused_data();
    void paramBlockRefused();
};

// Checks an I/O that belongs to no module. The remembered volume starts at 50 while the status
// volume starts at 0, which shows that they are two separate values; offset -1 means no station
// was selected yet.
void TestQSoundIo::constructorDefaults()
{
    const QSoundIo io(nullptr, 2);
    QCOMPARE(io.getQBaseIoType(), QBaseIoDefs::TypeSoundIo);
    QCOMPARE(io.getMaxVolume(), quint8(100));
    QCOMPARE(io.getBalance(), quint8(100));
    QCOMPARE(io.getStationGroupId(), quint16(0));
    QCOMPARE(io.getLastStationSelectedOffset(), -1);
    QCOMPARE(io.getLastPowerValuel(), quint8(50));
    QVERIFY(io.getSoundIostatus() == MySoundIoStatus());
    QCOMPARE(io.getSourceStatus(), MySoundIoStatus::SourceTuner);
    QVERIFY(!io.hasMemorizedStations());
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(!io.getIconStatus());
}

// Maximum volume is capped at 100 and balance at 200. Both start at 100, and setMaxVolume returns
// true only if the stored value moved.
void TestQSoundIo::configurationLimits_data()
{
    QTest::addColumn<int>("maxGiven");
    QTest::addColumn<int>("maxStored");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("balanceGiven");
    QTest::addColumn<int>("balanceStored");

    QTest::newRow("within") << 70 << 70 << true << 30 << 30;
    QTest::newRow("at the limits") << 100 << 100 << false << 200 << 200;
    // 150 is capped to 100 first and compared afterwards; 100 is what the I/O already holds, so no
    // change is reported.
    QTest::newRow("above") << 150 << 100 << false << 255 << 200;
    QTest::newRow("zero") << 0 << 0 << true << 0 << 0;
}

void TestQSoundIo::configurationLimits()
{
    QFETCH(int, maxGiven);
    QFETCH(int, maxStored);
    QFETCH(bool, changed);
    QFETCH(int, balanceGiven);
    QFETCH(int, balanceStored);

    QSoundIo io(nullptr, 1);
    QCOMPARE(io.setMaxVolume(quint8(maxGiven)), changed);
    QCOMPARE(int(io.getMaxVolume()), maxStored);
    // A repeated call changes nothing, also for 150, whose capped value is already stored.
    QCOMPARE(io.setMaxVolume(quint8(maxGiven)), false);
    io.setBalance(quint8(balanceGiven));
    QCOMPARE(int(io.getBalance()), balanceStored);
    io.setStationGroupId(0xFFFF);
    QCOMPARE(io.getStationGroupId(), quint16(0xFFFF));
}

// Each row is a sequence for one I/O, so a step's expected result depends on the steps before it.
void TestQSoundIo::statusSequences_data()
{
    QTest::addColumn<QVector<SoundStep>>("steps");

    const MySoundIoStatus initial;
    const MySoundIoStatus loud = makeStatusQSoundIo(4, 80, 98.2);
    // The default record equals what the I/O already holds. It is still reported once, because no
    // status had been received until then. Its volume is 0, so the remembered volume stays at 50.
    QTest::newRow("initial record is reported first, then not")
        << QVector<SoundStep>{pushQSoundIo(initial, true, 50), pushQSoundIo(initial, false, 50)};
    QTest::newRow("change, same, frequency within 0.01")
        << QVector<SoundStep>{pushQSoundIo(loud, true, 80), pushQSoundIo(loud, false, 80),
                              pushQSoundIo(makeStatusQSoundIo(4, 80, 98.205), false, 80), pushQSoundIo(makeStatusQSoundIo(4, 80, 98.3), true, 80)};
    // The status takes volume 0 and reports it, but 80 remains as the volume to go back to.
    QTest::newRow("volume 0 is not remembered")
        << QVector<SoundStep>{pushQSoundIo(loud, true, 80), pushQSoundIo(makeStatusQSoundIo(4, 0, 98.2), true, 80)};
    // With state bit 0x20 set, volume 30 enters the status while the remembered volume stays at
    // 50. The second record differs only in that bit; it is reported as a change and now 30 is
    // remembered.
    QTest::newRow("bit 5 keeps the last volume")
        << QVector<SoundStep>{pushQSoundIo(makeStatusQSoundIo(4, 30, 98.2, 0x20), true, 50), pushQSoundIo(makeStatusQSoundIo(4, 30, 98.2), true, 30)};
    QTest::newRow("bit 6 alone does not")
        << QVector<SoundStep>{pushQSoundIo(makeStatusQSoundIo(1, 35, 0.0, 0x40), true, 35)};
    // The reset clears the received flag, so the first record after it is reported even though it
    // is the same as before.
    QTest::newRow("reset reports the same record again")
        << QVector<SoundStep>{pushQSoundIo(loud, true, 80), resetQSoundIo(), pushQSoundIo(loud, true, 80), pushQSoundIo(loud, false, 80)};
    // Source, state and attenuation change one at a time (4 to 3, 0 to 1, 0 to 1), so each
    // reported step can be put down to a single field.
    QTest::newRow("each field is a change")
        << QVector<SoundStep>{pushQSoundIo(loud, true, 80), pushQSoundIo(makeStatusQSoundIo(3, 80, 98.2), true, 80),
                              pushQSoundIo(makeStatusQSoundIo(3, 80, 98.2, 0x1), true, 80),
                              pushQSoundIo(makeStatusQSoundIo(3, 80, 98.2, 0x1, 1), true, 80)};
}

void TestQSoundIo::statusSequences()
{
    QFETCH(QVector<SoundStep>, steps);

    QSoundIo io(nullptr, 1);
    for (int i = 0; i < steps.size(); ++i) {
        const SoundStep& step = steps.at(i);
        if (step.reset) {
            io.resetStatus();
            QVERIFY(!io.isInitialStatusReceived());
            QVERIFY(io.getSoundIostatus() == MySoundIoStatus());
        } else {
            QCOMPARE(io.setSoundIostatus(step.status), step.reported);
            // Holds for steps that are not reported too: receiving a record and reporting a change
            // are separate things.
            QVERIFY(io.isInitialStatusReceived());
            // An unreported record may differ slightly, as 98.205 does from 98.2, so the stored
            // frequency is compared only after a reported one.
            if (step.reported)
                QCOMPARE(io.getSoundIostatus().getFrequency(), step.status.getFrequency());
        }
        QCOMPARE(int(io.getLastPowerValuel()), step.lastPower);
    }
}

// Sources count from 0, so source 2 reads as Aux 3. State bit 0x40 is what getLastDimUp returns,
// and the icon is on while the volume is above 0.
void TestQSoundIo::statusReaders()
{
    QSoundIo io(nullptr, 1);
    MySoundIoStatus status = makeStatusQSoundIo(2, 45, 101.7, 0x40, 3);
    status.setTemperature(61);
    io.setSoundIostatus(status);
    QCOMPARE(io.getSourceStatus(), MySoundIoStatus::SourceAux3);
    QCOMPARE(io.getFrequencyStatus(), 101.7);
    QCOMPARE(io.getTemperatureStatus(), quint8(61));
    QCOMPARE(io.getAttenuationStatus(), quint8(3));
    QCOMPARE(io.getPowerValue(), quint8(45));
    QVERIFY(io.getLastDimUp());
    QCOMPARE(io.getSourceText(), QStringLiteral("Aux. 3"));
    QVERIFY(io.getIconStatus());

    // Writes the volume straight into the current status; the icon follows at once without a new
    // record.
    io.setPowerValue(0);
    QCOMPARE(io.getPowerValue(), quint8(0));
    QVERIFY(!io.getIconStatus());
    // Source 9 has no text, and the new record's state 0 clears the dimming direction.
    io.setSoundIostatus(makeStatusQSoundIo(9, 10, 0.0));
    QVERIFY(!io.getLastDimUp());
    QVERIFY(io.getSourceText().isEmpty());
}

// Unlike a pushed record with volume 0, a direct call does store 0 as the remembered volume, and
// leaves a debug message with the I/O's name. The expected message has to be announced before the
// call; Qt Test fails the test if it does not come.
void TestQSoundIo::lastSoundLevel()
{
    QSoundIo io(nullptr, 1);
    io.setIoName(QStringLiteral("Kitchen"));
    io.setLastSoundLevel(70);
    QCOMPARE(io.getLastPowerValuel(), quint8(70));
    QTest::ignoreMessage(QtDebugMsg, "QSoundIo::setLastSoundLevel : last power value set to 0 for \"Kitchen\"");
    io.setLastSoundLevel(0);
    QCOMPARE(io.getLastPowerValuel(), quint8(0));
}

// Source 4, the tuner, shows the frequency rounded to one decimal, so 98.26 becomes 98.3. Other
// sources show the volume alone, because without an amplifier module there is no name to add.
void TestQSoundIo::labels_data()
{
    QTest::addColumn<MySoundIoStatus>("status");
    QTest::addColumn<QString>("label");

    QTest::newRow("initial") << MySoundIoStatus() << "0% - 0.0MHz";
    QTest::newRow("tuner") << makeStatusQSoundIo(4, 35, 98.26) << "35% - 98.3MHz";
    QTest::newRow("tuner at 100") << makeStatusQSoundIo(4, 100, 107.9) << "100% - 107.9MHz";
    QTest::newRow("aux without amplifier module") << makeStatusQSoundIo(0, 40, 98.2) << "40%";
    QTest::newRow("aux 4") << makeStatusQSoundIo(3, 5, 0.0) << "5%";
    QTest::newRow("unknown source") << makeStatusQSoundIo(7, 12, 98.2) << "12%";
}

void TestQSoundIo::labels()
{
    QFETCH(MySoundIoStatus, status);
    QFETCH(QString, label);

    QSoundIo io(nullptr, 1);
    io.setSoundIostatus(status);
    QCOMPARE(io.getLabelStatus(), label);
}

// The auxiliary name comes from the module's parameters, indexed by the source number 0 to 3 and
// not by the output.
void TestQSoundIo::amplifierLabels_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<MySoundIoStatus>("status");
    QTest::addColumn<QString>("label");

    QTest::newRow("aux 1, default name") << 0 << makeStatusQSoundIo(0, 40, 98.2) << "40% - Aux 1";
    QTest::newRow("aux 2, renamed") << 1 << makeStatusQSoundIo(1, 75, 0.0) << "75% - Turntable";
    // An empty name still leaves the separator after the percentage.
    QTest::newRow("aux 3, empty name") << 2 << makeStatusQSoundIo(2, 0, 0.0) << "0% - ";
    // The %1 inside the name has to come out as it is, so the name must not be treated as a format
    // string in a later substitution.
    QTest::newRow("aux 4, name with a marker") << 3 << makeStatusQSoundIo(3, 100, 0.0) << "100% - TV %1";
    QTest::newRow("tuner") << 0 << makeStatusQSoundIo(4, 35, 98.26) << "35% - 98.3MHz";
    QTest::newRow("unknown source") << 1 << makeStatusQSoundIo(5, 12, 98.2) << "12%";
    // A source below 0 must not be used as an index into the names; the label falls back to the
    // volume.
    QTest::newRow("negative source") << 2 << makeStatusQSoundIo(-1, 9, 98.2) << "9%";
}

void TestQSoundIo::amplifierLabels()
{
    QFETCH(int, output);
    QFETCH(MySoundIoStatus, status);
    QFETCH(QString, label);

    QAmpliModule module(0x23000001, QVersionNumber(14));
    // Names 1 to 3 are replaced, while index 0 keeps the default "Aux 1" that the first row
    // expects.
    module.getParamRef().setAuxName(1, QStringLiteral("Turntable"));
    module.getParamRef().setAuxName(2, QString());
    module.getParamRef().setAuxName(3, QStringLiteral("TV %1"));
    // The module makes its own outputs, so the pointer is borrowed and good only while the module
    // lives.
    auto* io = dynamic_cast<QSoundIo*>(module.getIo(output));
    QVERIFY(io);
    // Before any status the tuner is the source.
    QCOMPARE(io->getLabelStatus(), QStringLiteral("0% - 0.0MHz"));
    io->setSoundIostatus(status);
    QCOMPARE(io->getLabelStatus(), label);
}

// The I/O has a module here, but not an amplifier, so there are no auxiliary names to look up and
// only the volume is shown.
void TestQSoundIo::auxLabelOnOtherModule()
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    // The record keeps its type in little-endian order, so the value is converted to be right on
    // any host.
    record.moduleType = qToLittleEndian(quint16(35));
    QDummyModule module(&record, nullptr);
    QSoundIo io(&module, 0);
    io.setSoundIostatus(makeStatusQSoundIo(1, 40, 0.0));
    QCOMPARE(io.getLabelStatus(), QStringLiteral("40%"));
}

// The argument 50 equals the current volume, so even a value that matches gets the answer "not
// applicable" for each of the 64 kinds.
void TestQSoundIo::neverInConditions()
{
    QSoundIo io(nullptr, 1);
    io.setSoundIostatus(makeStatusQSoundIo(4, 50, 98.2));
    for (int kind = 0; kind < 64; ++kind)
        QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(kind), QVariant(50)),
                 MyCondition::CondNotApplicable);
}

// Stepping wraps at both ends. From -1 the previous station is the last one, offset 2; next then
// wraps to offset 0 and goes on to 1; two steps back give offset 0 and then 2 again.
void TestQSoundIo::stepsThroughStations()
{
    QSoundIo io(nullptr, 1);
    io.addRunTimeStation(makeStation(1, 88.0, "One"));
    io.addRunTimeStation(makeStation(2, 95.5, "Two"));
    io.addRunTimeStation(makeStation(3, 104.1, "Three"));
    QVERIFY(io.hasMemorizedStations());

    QCOMPARE(io.getPrevRunTimeFrequency(), 104.1);
    QCOMPARE(io.getLastStationSelectedOffset(), 2);
    QCOMPARE(io.getNextRunTimeFrequency(), 88.0);
    QCOMPARE(io.getNextRunTimeFrequency(), 95.5);
    QCOMPARE(io.getPrevRunTimeFrequency(), 88.0);
    QCOMPARE(io.getPrevRunTimeFrequency(), 104.1);

    io.setLastStationSelectedOffset(-1);
    QCOMPARE(io.getNextRunTimeFrequency(), 88.0);

    // A position left behind by a longer list never reads past the end.
    io.setLastStationSelectedOffset(7);
    QCOMPARE(io.getNextRunTimeFrequency(), 88.0);
    // Next restarts at the first station and previous at the last when the offset is too large.
    // Offset 3, tried below, is the first one past a list of three.
    io.setLastStationSelectedOffset(7);
    QCOMPARE(io.getPrevRunTimeFrequency(), 104.1);
    io.setLastStationSelectedOffset(3);
    QCOMPARE(io.getPrevRunTimeFrequency(), 104.1);
}

// With an empty list both steps return 0.0 and leave the offset at -1. Clearing also empties the
// lookup by id, not just the list.
void TestQSoundIo::stepsWithoutStations()
{
    QSoundIo io(nullptr, 1);
    io.addRunTimeStation(makeStation(1, 88.0, "One"));
    io.clearRunTimeFrequencyList();
    QVERIFY(!io.hasMemorizedStations());
    QCOMPARE(io.getNextRunTimeFrequency(), 0.0);
    QCOMPARE(io.getPrevRunTimeFrequency(), 0.0);
    QCOMPARE(io.getLastStationSelectedOffset(), -1);
    QCOMPARE(io.getRunTimeFrequencyByStationId(1), 0.0);
}

// The list and the lookup by id treat a duplicate id differently: the lookup returns the station
// added last, 101.1, while stepping still meets 88.0 first. An unknown id gives 0.0.
void TestQSoundIo::stationsById()
{
    QSoundIo io(nullptr, 1);
    io.addRunTimeStation(makeStation(4, 88.0, "Old"));
    io.addRunTimeStation(makeStation(9, 95.5, "Nine"));
    io.addRunTimeStation(makeStation(4, 101.1, "New"));
    QCOMPARE(io.getRunTimeFrequencyByStationId(4), 101.1);
    QCOMPARE(io.getRunTimeFrequencyByStationId(9), 95.5);
    QCOMPARE(io.getRunTimeFrequencyByStationId(5), 0.0);
    // The list keeps both stations with id 4, in the order they came.
    QCOMPARE(io.getNextRunTimeFrequency(), 88.0);
    QCOMPARE(io.getPrevRunTimeFrequency(), 101.1);
}

// The stations are set up in frequencyText. A station matches when it lies less than 0.01 MHz from
// the status frequency.
void TestQSoundIo::frequencyText_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("withFrequency");
    QTest::addColumn<QString>("text");

    QTest::newRow("named station") << 98.2 << false << "Classic";
    QTest::newRow("named station with frequency") << 98.2 << true << "Classic (98.20 MHz)";
    // 98.209 is 0.009 from the station, so the name is found, but the number shown is the received
    // frequency, 98.21, and not the station's 98.20.
    QTest::newRow("within 0.01 of a station") << 98.209 << true << "Classic (98.21 MHz)";
    QTest::newRow("first of two matches") << 100.0 << false << "First";
    // A match without a name falls back to the frequency alone; the next row shows that it is then
    // not repeated in brackets.
    QTest::newRow("unnamed station") << 87.504 << false << "87.50 MHz";
    QTest::newRow("unnamed station with frequency") << 87.5 << true << "87.50 MHz";
    QTest::newRow("no station") << 91.0 << true << "91.00 MHz";
    QTest::newRow("0.01 away") << 98.19 << false << "98.19 MHz";
}

// The text is derived from the frequency in the current status, so a record must be pushed before
// it is asked for. Stations 3 and 4 are 0.005 apart, and 100.0 matches both; the one added first
// wins.
void TestQSoundIo::frequencyText()
{
    QFETCH(double, frequency);
    QFETCH(bool, withFrequency);
    QFETCH(QString, text);

    QSoundIo io(nullptr, 1);
    io.addRunTimeStation(makeStation(1, 87.5, QString()));
    io.addRunTimeStation(makeStation(2, 98.2, "Classic"));
    io.addRunTimeStation(makeStation(3, 100.0, "First"));
    io.addRunTimeStation(makeStation(4, 100.005, "Second"));
    io.setSoundIostatus(makeStatusQSoundIo(4, 20, frequency));
    QCOMPARE(io.getRunTimeFrequencyString(withFrequency), text);
}

// The record is the version word 1 followed by the base block. The dynamic mark is set because the
// expected base block holds 01 in that byte.
void TestQSoundIo::paramBlockBytes()
{
    QSoundIo io(nullptr, 1);
    io.setIsDynamicIo(true);
    // Configuration and status are kept elsewhere, never in this record.
    io.setMaxVolume(60);
    io.setBalance(20);
    io.setStationGroupId(3);
    io.setSoundIostatus(makeStatusQSoundIo(4, 80, 98.2));
    QCOMPARE(writeParamsQSoundIo(io).toHex(), (QByteArray::fromHex("00000001") + DynamicBaseBlockQSoundIo).toHex());
}

// An image is set so that the base block is longer than the plain one. Writing the target again
// and comparing bytes covers each stored field without naming it.
void TestQSoundIo::paramBlockRoundTrip()
{
    QSoundIo source(nullptr, 1);
    source.setIsDynamicIo(true);
    source.setImageXolm05(QStringLiteral("speaker.png"), QBaseIo::ImageXolm05);
    const QByteArray bytes = writeParamsQSoundIo(source);

    QSoundIo target(nullptr, 1);
    qint64 consumed = 0;
    QCOMPARE(readParamsQSoundIo(target, bytes, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    QCOMPARE(writeParamsQSoundIo(target), bytes);
}

// The first two rows carry a complete base block, so only the version can be the reason for the
// refusal. The last one ends inside the version word, which gives a different message and status.
void TestQSoundIo::paramBlockRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");

    QTest::newRow("version 0") << QByteArray::fromHex("00000000") + DynamicBaseBlockQSoundIo
                               << "Version 0 of QSoundIo \"Lounge\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + DynamicBaseBlockQSoundIo
                               << "Version 2 of QSoundIo \"Lounge\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version cut short") << QByteArray::fromHex("0000")
                                       << "Unable to extract version of QSoundIo \"Lounge\" parameters !!"
                                       << int(QDataStream::ReadPastEnd);
}

void TestQSoundIo::paramBlockRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, status);

    QSoundIo io(nullptr, 1);
    io.setIoName(QStringLiteral("Lounge"));
    // A value that is not the default, so the later comparison would show a record that was partly
    // read or cleared.
    io.setImageXolm05(QStringLiteral("kept.png"), QBaseIo::ImageXolm05);
    const QByteArray before = writeParamsQSoundIo(io);

    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    qint64 consumed = 0;
    QCOMPARE(int(readParamsQSoundIo(io, bytes, &consumed)), status);
    // Reading stops right after the four version bytes although a base block follows; in the short
    // row just the two bytes there are taken.
    QCOMPARE(consumed, qint64(qMin(bytes.size(), 4)));
    QCOMPARE(writeParamsQSoundIo(io), before);
}

AMBERVAULT_TEST_APPLESS(TestQSoundIo)
#include "tst_qsoundio.moc"

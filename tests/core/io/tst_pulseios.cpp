/*
 * Exercises the pulse counter I/O and the pulse combination I/O, in many cases with the same table
 * run on both. makeIoPulseIos builds either kind behind a QBaseIo pointer, and two helpers reach
 * the reference time through a cast. The record cases write a source object, read the bytes into a
 * target and compare fields or rewritten bytes, through the stream reader and, in the later cases,
 * the byte reader too. The other cases cover the numbers accepted as types, the text made from a
 * counter and the slots of a combination. Log budgets are cleared before each run, since several
 * cases wait for an exact line.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <memory>

namespace {

// Day 5 and month 3 differ, so the text 05/03/21 also shows that the day comes first. The time of
// day does not appear in it.
const QDateTime March5 = QDateTime(QDate(2021, 3, 5), QTime(14, 30));

// Any name other than QPulseIo gives a combination, so a misspelt kind in a table is not reported
// here.
std::unique_ptr<QBaseIo> makeIoPulseIos(const QString& kind)
{
    if (kind == QLatin1String("QPulseIo"))
        return std::make_unique<QPulseIo>(nullptr, 0);
    return std::make_unique<QPulseCombinationIo>(nullptr, 3);
}

// A configured water meter: 1000 pulses make 2 m3.
void configurePulseIos(QPulseIo& io)
{
    // Type, pulse reference and unit reference must all be non-zero for a counter to be shown.
    // With these values 1500 pulses give 1500 * 2 / 1000 = 3 m3.
    io.setPulseType(MyZvEnum::PulseWater);
    io.setPulseRef(1000);
    io.setUnitRef(2);
    io.setUnitText(QStringLiteral("m3"));
}

// What is not a QPulseIo is taken for a QPulseCombinationIo without a check, so io must be one of
// the two kinds that makeIoPulseIos builds.
MyZvEnum::EnumPulse01RefTime refTypeOfPulseIos(const QBaseIo& io)
{
    if (const auto* pulse = dynamic_cast<const QPulseIo*>(&io))
        return pulse->getRefType();
    return static_cast<const QPulseCombinationIo&>(io).getRefType();
}

// The same limit on the kind of io holds here.
void setRefTypeOfPulseIos(QBaseIo& io, MyZvEnum::EnumPulse01RefTime refType)
{
    if (auto* pulse = dynamic_cast<QPulseIo*>(&io))
        pulse->setRefType(refType);
    else
        static_cast<QPulseCombinationIo&>(io).setRefType(refType);
}

// record read into io by the stream reader or the byte reader; status gets
// the reader's status, atEnd whether it read the whole record.
void readPulseIos(QBaseIo& io, const QByteArray& record, bool byteReader, QDataStream::Status& status, bool& atEnd)
{
    // The overload of deSerializeParam picks the reader. Both report a QDataStream status, so
    // callers compare the two in the same way.
    if (byteReader) {
        MyByteReader in(record);
        io.deSerializeParam(in);
        status = in.status();
        atEnd = in.atEnd();
        return;
    }
    QDataStream in(record);
    // The version is pinned for the stream alone; the byte reader is given none.
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    status = in.status();
    atEnd = in.atEnd();
}

} // namespace

// Qt Test calls init() before each row of a table, not just once per slot.
class TstPulseIos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void construction_data();
    void construction();
    void pulseTypeFromNumber_data();
    void pulseTypeFromNumber();
    void refTypeFromNumber_data();
    void refTypeFromNumber();
    void counterText_data();
    void counterText();
    void unconfiguredMeter_data();
    void unconfiguredMeter();
    void unknownCounterKind();
    void resetKeepsTheCounters();
    void combination();
    void combinationSlots();
    void fullCombination();
    void clearCombination();
    void parameterRecord_data();
    void parameterRecord();
    void unknownVersions_data();
    void unknownVersions();
    void refTimeRecord_data();
    void refTimeRecord();
    void versionOneRecord_data();
    void versionOneRecord();
    void damagedRefTime_data();
    void damagedRefTime();
};

// Each case expects its own lines, whatever ran just before it.
void TstPulseIos::init()
{
    // A static call, so what it clears is shared between cases. An expected line held back because
    // an earlier row had logged it would fail the case waiting for it.
    MyLogRepeats::forgetBudgetsForTest();
}

// This table also feeds parameterRecord, which uses the kind column alone, so renaming that column
// affects both cases.
void TstPulseIos::construction_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::newRow("pulse") << "QPulseIo" << 26;
    QTest::newRow("combination") << "QPulseCombinationIo" << 27;
}

void TstPulseIos::construction()
{
    QFETCH(QString, kind);
    const std::unique_ptr<QBaseIo> io = makeIoPulseIos(kind);
    // The cast turns the enum into an int, because QTEST needs the same type as the type column it
    // compares with.
    QTEST(int(io->getQBaseIoType()), "type");
    QVERIFY(io->getConditionMap().isEmpty());
    QCOMPARE(io->getIoName(), QString());
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/DefaultIco"));
    QVERIFY(io->isEnableForMemo());
    QVERIFY(io->isEnableForSimulation());
    QCOMPARE(io->getLabelStatus(), QString());
    // Even a real comparison with a filled ten-byte value is not applicable, in line with the
    // empty condition map above.
    QCOMPARE(io->isStatusMatches(MyCondition::CondActValueHigher, QVariant(QByteArray(10, '\1'))),
             MyCondition::CondNotApplicable);

    // A new pulse I/O is unused and has zero references, which is the state that unconfiguredMeter
    // shows as a dash.
    const QPulseIo pulse(nullptr, 0);
    QCOMPARE(pulse.getPulseType(), MyZvEnum::PulseUnused);
    QCOMPARE(pulse.getRefType(), MyZvEnum::RefTimeSecond);
    QCOMPARE(pulse.getSigmaInCombination(), MyZvEnum::SigmaNone);
    QCOMPARE(pulse.getPulseRef(), quint16(0));
    QCOMPARE(pulse.getUnitRef(), quint16(0));
    QCOMPARE(pulse.getTimeRef(), quint16(0));
    QCOMPARE(pulse.getUnitText(), QString());
    QCOMPARE(pulse.getPulseCounter(), quint64(0));
    QCOMPARE(pulse.getAbsoCounter(), quint64(0));
    QVERIFY(pulse.getPulseCounterDate().isNull());
    QVERIFY(pulse.getAbsoCounterDate().isNull());

    const QPulseCombinationIo combination(nullptr, 3);
    QCOMPARE(int(combination.getNumberOfInputInCombination()), 0);
    QCOMPARE(combination.getUnitText(), QString());
}

// displayable describes the type held after the call, not the number passed. The refused rows
// expect true because gas, set beforehand, stays in place.
void TstPulseIos::pulseTypeFromNumber_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("displayable");

    QTest::newRow("0 unused") << 0 << true << false;
    QTest::newRow("1 input combination") << 1 << true << false;
    QTest::newRow("2 water") << 2 << true << true;
    QTest::newRow("6 wind") << 6 << true << true;
    QTest::newRow("7") << 7 << false << true;
    QTest::newRow("254") << 254 << false << true;
    QTest::newRow("255 other") << 255 << true << true;
    // Cut to 8 bits, -1 would become 255 and 256 would become 0, both accepted. The check
    // therefore has to see the whole int.
    QTest::newRow("-1") << -1 << false << true;
    QTest::newRow("256") << 256 << false << true;
}

void TstPulseIos::pulseTypeFromNumber()
{
    QFETCH(int, type);
    QFETCH(bool, accepted);

    // Start from gas, so a refused number visibly keeps it.
    QPulseIo pulse(nullptr, 0);
    pulse.setPulseType(MyZvEnum::PulseGas);
    QCOMPARE(pulse.setPulseType(type), accepted);
    // A refused number returns false and leaves the former type untouched.
    QCOMPARE(int(pulse.getPulseType()), accepted ? type : int(MyZvEnum::PulseGas));
    QTEST(pulse.nodeIsDislayable(), "displayable");

    // The combination has to accept and refuse the same numbers as the single input.
    QPulseCombinationIo combination(nullptr, 3);
    combination.setPulseType(MyZvEnum::PulseGas);
    QCOMPARE(combination.setPulseType(type), accepted);
    QCOMPARE(int(combination.getPulseType()), accepted ? type : int(MyZvEnum::PulseGas));
    QTEST(combination.nodeIsDislayable(), "displayable");
}

// The accepted numbers have a gap: 4 and 253 lie inside it, next to the last number before it and
// the first one after it.
void TstPulseIos::refTypeFromNumber_data()
{
    QTest::addColumn<int>("refType");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("0 second") << 0 << true;
    QTest::newRow("3 day") << 3 << true;
    QTest::newRow("4") << 4 << false;
    QTest::newRow("253") << 253 << false;
    QTest::newRow("254 optimized") << 254 << true;
    QTest::newRow("255 global optimized") << 255 << true;
    // -2 cut to 8 bits would be 254, which is accepted.
    QTest::newRow("-2") << -2 << false;
}

void TstPulseIos::refTypeFromNumber()
{
    QFETCH(int, refType);
    QFETCH(bool, accepted);

    QPulseIo pulse(nullptr, 0);
    // Hour is number 2, which no row uses, so an accepted number always shows as a change and a
    // refused one as hour.
    pulse.setRefType(MyZvEnum::RefTimeHour);
    QCOMPARE(pulse.setRefType(refType), accepted);
    QCOMPARE(int(pulse.getRefType()), accepted ? refType : int(MyZvEnum::RefTimeHour));

    QPulseCombinationIo combination(nullptr, 3);
    combination.setRefType(MyZvEnum::RefTimeHour);
    QCOMPARE(combination.setRefType(refType), accepted);
    QCOMPARE(int(combination.getRefType()), accepted ? refType : int(MyZvEnum::RefTimeHour));
}

// kind 0 reads the absolute counter and 1 the pulse counter. The value is counter * unitRef /
// pulseRef in whole units, followed by the date in brackets if there is one.
void TstPulseIos::counterText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint64>("counter");
    QTest::addColumn<int>("pulseRef");
    QTest::addColumn<int>("unitRef");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("text");

    QTest::newRow("absolute counter") << 0 << quint64(1500) << 1000 << 2 << March5 << "3 m3 (05/03/21)";
    QTest::newRow("pulse counter") << 1 << quint64(1500) << 1000 << 2 << March5 << "3 m3 (05/03/21)";
    // 999 * 1 / 1000 is cut to 0, not rounded up to 1.
    QTest::newRow("truncated") << 0 << quint64(999) << 1000 << 1 << March5 << "0 m3 (05/03/21)";
    // 4000 * 3 / 1000 = 12; a null date leaves out the brackets as well.
    QTest::newRow("null date") << 1 << quint64(4000) << 1000 << 3 << QDateTime() << "12 m3";
    // 7 * 5 / 2 = 17.5, cut to 17. Dividing first would give 3 * 5 = 15, so the order of the two
    // steps matters.
    QTest::newRow("more units than pulses") << 0 << quint64(7) << 2 << 5 << QDateTime() << "17 m3";
    // The product does not fit in 64 bits. With equal references the counter has to come out
    // unchanged, so the product must not wrap.
    QTest::newRow("large counter") << 0 << Q_UINT64_C(0xFFFFFFFFFFFFFFFF) << 65535 << 65535 << QDateTime()
                                   << "18446744073709551615 m3";
}

void TstPulseIos::counterText()
{
    QFETCH(int, kind);
    QFETCH(quint64, counter);
    QFETCH(int, pulseRef);
    QFETCH(int, unitRef);
    QFETCH(QDateTime, date);

    QPulseIo io(nullptr, 0);
    configurePulseIos(io);
    io.setPulseRef(quint16(pulseRef));
    io.setUnitRef(quint16(unitRef));
    // The other counter holds something else, to show which one is read.
    if (kind == 0) {
        io.setAbsoCounter(counter);
        io.setAbsoCounterDate(date);
        // Read by mistake with references 1000 and 2, this counter would give 246 m3 and a date in
        // 1999.
        io.setPulseCounter(123456);
        io.setPulseCounterDate(QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
    } else {
        io.setPulseCounter(counter);
        io.setPulseCounterDate(date);
        io.setAbsoCounter(123456);
        io.setAbsoCounterDate(QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
    }
    QTEST(io.getFullDataDescriptionValue(MyZvEnum::EnumCoDataPulseCounterType(kind)), "text");
}

// Each row spoils one of the three settings that a readable meter needs. A pulse reference of 0
// would also be the divisor.
void TstPulseIos::unconfiguredMeter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pulseRef");
    QTest::addColumn<int>("unitRef");

    QTest::newRow("pulse type 0") << 0 << 1000 << 2;
    QTest::newRow("pulse reference 0") << 2 << 0 << 2;
    QTest::newRow("unit reference 0") << 2 << 1000 << 0;
}

void TstPulseIos::unconfiguredMeter()
{
    QFETCH(int, type);
    QFETCH(int, pulseRef);
    QFETCH(int, unitRef);

    QPulseIo io(nullptr, 0);
    configurePulseIos(io);
    io.setPulseType(type);
    io.setPulseRef(quint16(pulseRef));
    io.setUnitRef(quint16(unitRef));
    // With the settings intact this would read 10 m3, so the dash comes from the spoiled setting
    // and not from an empty counter.
    io.setAbsoCounter(5000);
    QTest::ignoreMessage(QtDebugMsg, "PulseIo not configurated");
    QCOMPARE(io.getFullDataDescriptionValue(MyZvEnum::CounterAbsolute), QStringLiteral("-"));
}

void TstPulseIos::unknownCounterKind()
{
    QPulseIo io(nullptr, 0);
    // The meter is fully configured, so the counter kind is the only reason left for the dash.
    configurePulseIos(io);
    QTest::ignoreMessage(QtDebugMsg, "Unhandled Pulse type 2");
    // 2 is neither of the two kinds that counterText uses; it is logged and answered like a meter
    // without settings.
    QCOMPARE(io.getFullDataDescriptionValue(MyZvEnum::EnumCoDataPulseCounterType(2)), QStringLiteral("-"));
}

void TstPulseIos::resetKeepsTheCounters()
{
    QPulseIo io(nullptr, 0);
    configurePulseIos(io);
    io.setAbsoCounter(1500);
    io.setAbsoCounterDate(March5);
    // Set first, so that the flag found cleared below is the work of resetStatus.
    io.setInitialStatus(true);
    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getAbsoCounter(), quint64(1500));
    QCOMPARE(io.getAbsoCounterDate(), March5);

    QPulseCombinationIo combination(nullptr, 3);
    combination.AddInputInCombination(1, MyZvEnum::SigmaAdd);
    combination.setInitialStatus(true);
    combination.resetStatus();
    QVERIFY(!combination.isInitialStatusReceived());
    // The input added before the reset is still in: a reset touches the received state, not the
    // configuration.
    QCOMPARE(int(combination.getNumberOfInputInCombination()), 1);
}

void TstPulseIos::combination()
{
    QPulseCombinationIo io(nullptr, 3);
    io.AddInputInCombination(1, MyZvEnum::SigmaAdd);
    // An input is looked up by its number first, so adding input 1 again changes its sign in place
    // and the count stays 1.
    io.AddInputInCombination(1, MyZvEnum::SigmaSubtract);
    QCOMPARE(int(io.getNumberOfInputInCombination()), 1);
    quint8 offset = 99;
    // The result goes to the reference argument and the return value tells whether there is such
    // an input. 99 is no input used here, so an offset that was not written would show.
    QVERIFY(io.getCombinationInputOffset(0, offset));
    QCOMPARE(int(offset), 1);
    QCOMPARE(io.getCombinationInputSigma(0), MyZvEnum::SigmaSubtract);
    QVERIFY(!io.getCombinationInputOffset(1, offset));
    QCOMPARE(io.getCombinationInputSigma(1), MyZvEnum::SigmaNone);
    // An index past the end answers SigmaNone, just as an empty slot does.
    QCOMPARE(io.getCombinationInputSigma(3), MyZvEnum::SigmaNone);
}

void TstPulseIos::combinationSlots()
{
    QPulseCombinationIo io(nullptr, 3);
    io.AddInputInCombination(0, MyZvEnum::SigmaAdd);
    io.AddInputInCombination(2, MyZvEnum::SigmaAdd);
    // The slots now hold inputs 0, 2 and 1, in the order they were added and not sorted by number.
    io.AddInputInCombination(1, MyZvEnum::SigmaSubtract);
    // Setting a sign of none empties the slot; the next input takes it.
    io.AddInputInCombination(2, MyZvEnum::SigmaNone);
    QCOMPARE(int(io.getNumberOfInputInCombination()), 2);
    quint8 offset = 99;
    // The two getters count differently. With slot 1 empty, getCombinationInputOffset skips the
    // gap, so index 1 is the second input present, input 1. getCombinationInputSigma takes the
    // slot itself, and slot 2 still holds input 1 with its minus sign.
    QVERIFY(io.getCombinationInputOffset(1, offset));
    QCOMPARE(int(offset), 1);
    QCOMPARE(io.getCombinationInputSigma(2), MyZvEnum::SigmaSubtract);

    io.AddInputInCombination(2, MyZvEnum::SigmaSubtract);
    QCOMPARE(int(io.getNumberOfInputInCombination()), 3);
    // Input 2 went into the free slot 1 and not to the end. With no gap left, index 1 means the
    // same input for both getters.
    QVERIFY(io.getCombinationInputOffset(1, offset));
    QCOMPARE(int(offset), 2);
    QCOMPARE(io.getCombinationInputSigma(1), MyZvEnum::SigmaSubtract);
}

void TstPulseIos::fullCombination()
{
    QPulseCombinationIo io(nullptr, 3);
    io.AddInputInCombination(0, MyZvEnum::SigmaAdd);
    io.AddInputInCombination(1, MyZvEnum::SigmaAdd);
    io.AddInputInCombination(2, MyZvEnum::SigmaSubtract);
    // Three inputs fill the combination. A fourth is dropped without a return value to say so, and
    // the count below is how a caller can tell.
    io.AddInputInCombination(5, MyZvEnum::SigmaAdd);
    QCOMPARE(int(io.getNumberOfInputInCombination()), 3);
    quint8 offset = 99;
    QVERIFY(io.getCombinationInputOffset(2, offset));
    QCOMPARE(int(offset), 2);
    QVERIFY(!io.getCombinationInputOffset(3, offset));
    // An input already in stays changeable when the slots are full.
    io.AddInputInCombination(0, MyZvEnum::SigmaSubtract);
    QCOMPARE(io.getCombinationInputSigma(0), MyZvEnum::SigmaSubtract);
}

void TstPulseIos::clearCombination()
{
    QPulseCombinationIo io(nullptr, 3);
    io.AddInputInCombination(0, MyZvEnum::SigmaAdd);
    io.AddInputInCombination(2, MyZvEnum::SigmaSubtract);
    io.clearCombination();
    QCOMPARE(int(io.getNumberOfInputInCombination()), 0);
    quint8 offset = 99;
    QVERIFY(!io.getCombinationInputOffset(0, offset));
    // A failed lookup leaves the output argument as it was, so callers must go by the return
    // value.
    QCOMPARE(int(offset), 99);
    QCOMPARE(io.getCombinationInputSigma(0), MyZvEnum::SigmaNone);
}

void TstPulseIos::parameterRecord_data()
{
    construction_data();
}

void TstPulseIos::parameterRecord()
{
    QFETCH(QString, kind);
    std::unique_ptr<QBaseIo> source = makeIoPulseIos(kind);
    source->setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    setRefTypeOfPulseIos(*source, MyZvEnum::RefTimeHour);
    // These settings do not show up in the record: after version and reference time the comparison
    // below allows only the base part.
    if (auto* pulse = dynamic_cast<QPulseIo*>(source.get()))
        configurePulseIos(*pulse);
    // The qualified call bypasses the override and writes the base part alone, which is then used
    // to build the expected record.
    const QByteArray base = TestStreams::written([&](QDataStream& out) { source->QBaseIo::serializeParam(out); });
    const QByteArray record = TestStreams::written([&](QDataStream& out) { source->serializeParam(out); });
    // Version 2, then reference time 2 for hour, each as four big-endian bytes, with the base
    // parameters last.
    QCOMPARE(record, QByteArray::fromHex("0000000200000002") + base);

    std::unique_ptr<QBaseIo> target = makeIoPulseIos(kind);
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_5_15);
    target->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may be left over, since a surplus byte would shift whatever follows the record in a
    // longer stream.
    QVERIFY(in.atEnd());
    QCOMPARE(target->getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    QCOMPARE(refTypeOfPulseIos(*target), MyZvEnum::RefTimeHour);
}

// The first row per kind has a complete but unknown version, the second only three of the four
// version bytes. Each logs its own message.
void TstPulseIos::unknownVersions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    for (const QString& kind : {QStringLiteral("QPulseIo"), QStringLiteral("QPulseCombinationIo")}) {
        QTest::addRow("%s version 3", qPrintable(kind))
            << kind << QByteArray::fromHex("0000000300000002")
            << QStringLiteral("Version 3 of %1 \"Meter\" parameters not handled !!").arg(kind);
        QTest::addRow("%s no version", qPrintable(kind))
            << kind << QByteArray::fromHex("000001")
            << QStringLiteral("Unable to extract version of %1 \"Meter\" parameters !!").arg(kind);
    }
}

void TstPulseIos::unknownVersions()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    std::unique_ptr<QBaseIo> io = makeIoPulseIos(kind);
    // Set before reading, because the expected messages quote this name.
    io->setIoName(QStringLiteral("Meter"));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    io->deSerializeParam(in);
    // The subtype of a new I/O is still there, so nothing of the refused record was taken over.
    QCOMPARE(io->getSubTypeIo(), QBaseIoDefs::SubTypeStandard);
    // Only the 8-byte record gets this far: version 3 is refused after four bytes and the other
    // four stay unread.
    if (bytes.size() > 4) {
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QVERIFY(!in.atEnd());
    }
}

// Every reference time, for an input and for the combination, through both
// writers (the same bytes) and both readers.
void TstPulseIos::refTimeRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("refType");
    QTest::addColumn<bool>("byteReader");

    for (const QString& kind : {QStringLiteral("QPulseIo"), QStringLiteral("QPulseCombinationIo")}) {
        // The four low numbers and the two at the top are the reference times that setRefType
        // accepts.
        for (const int refType : {0, 1, 2, 3, 254, 255}) {
            QTest::addRow("%s %d stream", qPrintable(kind), refType) << kind << refType << false;
            QTest::addRow("%s %d bytes", qPrintable(kind), refType) << kind << refType << true;
        }
    }
}

void TstPulseIos::refTimeRecord()
{
    QFETCH(QString, kind);
    QFETCH(int, refType);
    QFETCH(bool, byteReader);

    std::unique_ptr<QBaseIo> source = makeIoPulseIos(kind);
    setRefTypeOfPulseIos(*source, MyZvEnum::EnumPulse01RefTime(refType));
    source->setIoName(QStringLiteral("Meter"));
    const QByteArray record = TestStreams::paramBlock(*source);
    MyByteWriter writer;
    source->serializeParam(writer);
    // The two writers are separate overloads, so a change to the layout in one must be made in the
    // other too.
    QCOMPARE(writer.bytes(), record);
    // Bytes 4 to 7, right after the version, hold the reference time as a 32-bit number, for
    // instance 000000ff for 255.
    QCOMPARE(record.mid(4, 4), TestStreams::int32Bytes(refType));

    std::unique_ptr<QBaseIo> target = makeIoPulseIos(kind);
    // The target starts with another reference time than the record holds, day in the row for 1
    // and minute otherwise, so a reader that skipped the field would be caught.
    setRefTypeOfPulseIos(*target, refType == 1 ? MyZvEnum::RefTimeDay : MyZvEnum::RefTimeMinute);
    // Both results start as failures, so a pass needs readPulseIos to set them.
    QDataStream::Status status = QDataStream::ReadPastEnd;
    bool atEnd = false;
    readPulseIos(*target, record, byteReader, status, atEnd);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(int(refTypeOfPulseIos(*target)), refType);
    // Writing the target again covers the base parameters as well, not just the reference time.
    QCOMPARE(TestStreams::paramBlock(*target), record);
}

void TstPulseIos::versionOneRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("byteReader");

    for (const QString& kind : {QStringLiteral("QPulseIo"), QStringLiteral("QPulseCombinationIo")}) {
        QTest::addRow("%s stream", qPrintable(kind)) << kind << false;
        QTest::addRow("%s bytes", qPrintable(kind)) << kind << true;
    }
}

// The older record holds no reference time: it reads whole, the reference
// time stays as it was (the first of the list on a new I/O).
void TstPulseIos::versionOneRecord()
{
    QFETCH(QString, kind);
    QFETCH(bool, byteReader);

    std::unique_ptr<QBaseIo> source = makeIoPulseIos(kind);
    // A new I/O has the standard subtype, so finding Modbus in the target proves that the base
    // part was read.
    source->setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    const QByteArray base = TestStreams::written([&](QDataStream& out) { source->QBaseIo::serializeParam(out); });
    // In version 1 the base part follows the version directly. A reader that looked for a
    // reference time here would take the first four base bytes for it and run short at the end.
    const QByteArray record = QByteArray::fromHex("00000001") + base;

    std::unique_ptr<QBaseIo> target = makeIoPulseIos(kind);
    QDataStream::Status status = QDataStream::ReadPastEnd;
    bool atEnd = false;
    readPulseIos(*target, record, byteReader, status, atEnd);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(target->getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    // Second is what the new target started with.
    QCOMPARE(refTypeOfPulseIos(*target), MyZvEnum::RefTimeSecond);
}

void TstPulseIos::damagedRefTime_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("refBytes");
    QTest::addColumn<bool>("byteReader");
    QTest::addColumn<int>("status");

    // 256 and 258 would shrink to 0 and 2 in 8 bits, both listed values, so they show whether all
    // 32 bits are kept. The last entry has just two of the four bytes.
    const QList<QPair<const char*, QByteArray>> values = {
        {"4", QByteArray::fromHex("00000004")},        {"253", QByteArray::fromHex("000000fd")},
        {"256", QByteArray::fromHex("00000100")},      {"258", QByteArray::fromHex("00000102")},
        {"all ones", QByteArray::fromHex("ffffffff")}, {"cut", QByteArray::fromHex("0000")},
    };
    for (const QString& kind : {QStringLiteral("QPulseIo"), QStringLiteral("QPulseCombinationIo")}) {
        for (const auto& value : values) {
            // A reference time this program does not list is carried, all
            // its 32 bits; only a cut one is damage.
            const bool carried = value.second.size() == 4;
            // The status depends on the length of the value alone, not on whether its number is
            // listed.
            const int status = value.second.size() < 4 ? QDataStream::ReadPastEnd
                               : carried                ? QDataStream::Ok
                                                        : QDataStream::ReadCorruptData;
            QTest::addRow("%s %s stream", qPrintable(kind), value.first) << kind << value.second << false << status;
            QTest::addRow("%s %s bytes", qPrintable(kind), value.first) << kind << value.second << true << status;
        }
    }
}

// A cut reference time refuses the record: nothing changes. Any other is
// carried and written back as it came.
void TstPulseIos::damagedRefTime()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, refBytes);
    QFETCH(bool, byteReader);
    QFETCH(int, status);

    std::unique_ptr<QBaseIo> source = makeIoPulseIos(kind);
    source->setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    const QByteArray base = TestStreams::written([&](QDataStream& out) { source->QBaseIo::serializeParam(out); });
    // The cut row gets no base part, because its first bytes would otherwise fill up the missing
    // half of the reference time.
    const QByteArray record =
        QByteArray::fromHex("00000002") + refBytes + (refBytes.size() < 4 ? QByteArray() : base);

    std::unique_ptr<QBaseIo> target = makeIoPulseIos(kind);
    target->setIoName(QStringLiteral("Meter"));
    setRefTypeOfPulseIos(*target, MyZvEnum::RefTimeHour);
    // Taken after the name and reference time are set, so it is the exact state that a refused
    // record must leave behind.
    const QByteArray before = TestStreams::paramBlock(*target);
    // Carried values must read without this warning, so it is announced for the cut rows alone.
    if (status != QDataStream::Ok)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unable to extract %1 \"Meter\" parameters in version 2 !!")
                                                          .arg(kind)));
    QDataStream::Status read = QDataStream::Ok;
    bool atEnd = false;
    readPulseIos(*target, record, byteReader, read, atEnd);
    QCOMPARE(int(read), status);
    // A carried record comes back byte for byte, unlisted number included; a refused one leaves
    // the earlier state. Hexadecimal text keeps a failure readable.
    QCOMPARE(TestStreams::paramBlock(*target).toHex(), (status == QDataStream::Ok ? record : before).toHex());
}

AMBERVAULT_TEST_APPLESS(TstPulseIos)
#include "tst_pulseios.moc"

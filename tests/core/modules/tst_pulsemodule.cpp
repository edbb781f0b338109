/*
 * Checks a pulse counter module, which holds three pulse inputs followed by one combination I/O,
 * from construction to its stored parameter block. The slots build modules by address and version
 * or from a stored record, then ask them about positions, types and names. Counter values reach
 * the inputs through decodeStatus, which takes one raw frame for one input; the general
 * updateStatus and getStatus exchange carries none of them. The parameter block is a version
 * number followed by the base class's block, and the read cases show which versions are accepted,
 * rolled back or refused.
 */
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// The top byte holds a module type number, 61, and the low 24 bits hold the module's own number,
// 0x001234 or 4660 in decimal. allInputsHidden expects both spellings of that number in the shown
// name, without the type byte.
constexpr quint32 ModuleAdrPulseModule = (quint32(61) << 24) | 0x001234;

// Each value becomes four bytes, high byte first, so {2} gives 00 00 00 02. The lambda's copy of
// the initializer_list still refers to the caller's array, which lives until the full expression
// holding this call ends. That is long enough, as the lambda has run by the time written() returns
// the bytes.
QByteArray qint32sPulseModule(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockPulseModule = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

// Gives null when the position is empty or holds an I/O of another class, so newModule verifies
// the pointer before it reads through it.
QPulseIo* inputOf(const QPulseModule& module, int index)
{
    return dynamic_cast<QPulseIo*>(module.getIo(index));
}

// The combination sits at position 3, right behind the inputs at 0 to 2, and has to stay there for
// every slot that uses this helper.
QPulseCombinationIo* combinationOf(const QPulseModule& module)
{
    return dynamic_cast<QPulseCombinationIo*>(module.getIo(3));
}

} // namespace

// QtTest runs the slots in the order they are declared, and a slot named with _data fills the
// table from which its partner runs once per row. No module outlives its slot or row, so the order
// of the cases carries no state.
class TestPulseModule : public QObject
{
    Q_OBJECT

private slots:
    void newModule();
    void moduleFromRecord();
    void updatable_data();
    void updatable();
    void lookups_data();
    void lookups();
    void ioTypeIndex();
    void decodeStatus_data();
    void decodeStatus();
    void decodeStatusRefusesImpossibleDate_data();
    void decodeStatusRefusesImpossibleDate();
    void allInputsHidden_data();
    void allInputsHidden();
    void statusExchange();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Pins down what the constructor sets up from an address and a version alone: the order of the
// I/Os, their back pointer to the module, and their default names and icons.
void TestPulseModule::newModule()
{
    const QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2, 3));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XKIPO01);
    QCOMPARE(module.getRefName(), QStringLiteral("XKIPO01"));
    QCOMPARE(module.getModuleName(), QStringLiteral("Module XKIPO01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/PulseIco"));
    QCOMPARE(QPulseModule::getMenuIcon(), QStringLiteral(":/Icons/PulseIco"));
    QVERIFY(!module.isBaseIpModule());
    QCOMPARE(module.getNumberOfIo(), 4);

    for (int i = 0; i < 3; ++i) {
        const QPulseIo* input = inputOf(module, i);
        // QVERIFY leaves the slot on failure, so a null pointer is not followed below.
        QVERIFY(input);
        QCOMPARE(input->getModule(), &module);
        // The cast gives both sides the same type, which QCOMPARE's template needs.
        QCOMPARE(int(input->getIoNum()), i);
        QCOMPARE(input->getIoName(), QStringLiteral("input XKIPO01"));
        QCOMPARE(input->getIconOff(), QStringLiteral(":/Icons/PulseIco"));
        QCOMPARE(input->getIconOn(), QStringLiteral(":/Icons/PulseIco"));
    }
    const QPulseCombinationIo* combination = combinationOf(module);
    QVERIFY(combination);
    QCOMPARE(combination->getModule(), &module);
    QCOMPARE(combination->getQBaseIoType(), QBaseIoDefs::TypePulseCombinationIo);
    QCOMPARE(int(combination->getIoNum()), 3);
    QCOMPARE(combination->getIoName(), QStringLiteral("inputs combination"));
    QCOMPARE(combination->getIconOff(), QStringLiteral(":/Icons/PulseIco"));
    QCOMPARE(combination->getIconOn(), QStringLiteral(":/Icons/PulseIco"));
}

// The record's numbers are stored little-endian, hence qToLittleEndian on each one; on a
// little-endian host it changes nothing, elsewhere it swaps the bytes.
void TestPulseModule::moduleFromRecord()
{
    TModule record;
    // Clears the fields that are not set below and, with them, any bytes of the name past the six
    // letters copied without a terminator.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.localAdr = qToLittleEndian(quint16(0x0044));
    record.absoluteAdr = qToLittleEndian(ModuleAdrPulseModule);
    // The record says 99, yet the module must still report XKIPO01, so the reported type does not
    // come from this field.
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(2));
    std::memcpy(record.name, "Meters", 6);

    const QPulseModule module(&record, nullptr);
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XKIPO01);
    QCOMPARE(module.getLocalAdr(), quint16(0x44));
    QCOMPARE(module.getModuleName(), QStringLiteral("Meters"));
    QCOMPARE(module.getNumberOfIo(), 4);
    QVERIFY(combinationOf(module));
}

// The rows stand on both sides of the limit: 192 still counts as updatable and 193 no longer does.
// A null version counts as updatable too.
void TestPulseModule::updatable_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("updatable");

    QTest::newRow("no version") << QVersionNumber() << true;
    QTest::newRow("2.3") << QVersionNumber(2, 3) << true;
    QTest::newRow("192") << QVersionNumber(192) << true;
    QTest::newRow("virtual 193") << QVersionNumber(193) << false;
}

// The general answer and the STM32 one must agree for each version, while the FTP and TCP ways are
// closed whatever the version.
void TestPulseModule::updatable()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, updatable);

    const QPulseModule module(ModuleAdrPulseModule, version);
    QCOMPARE(module.isUpdatable(), updatable);
    QCOMPARE(module.isStm32Updatable(), updatable);
    QVERIFY(!module.isFtpUpdatable());
    QVERIFY(!module.isTcpUpdatable());
}

// Type 0 looks through the whole module; another type counts positions within that type. So the
// combination is index 3 under type 0 but index 0 under type 27. The count column is the number of
// I/Os of the type and does not depend on the index.
void TestPulseModule::lookups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // Position of the I/O getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    QTest::newRow("any type, first") << 0 << 0 << 4 << 0;
    QTest::newRow("any type, combination") << 0 << 3 << 4 << 3;
    QTest::newRow("any type, past the end") << 0 << 4 << 4 << -1;
    QTest::newRow("any type, negative") << 0 << -1 << 4 << -1;
    QTest::newRow("pulse input 2") << 26 << 2 << 3 << 2;
    // Position 3 does exist in the module, but it holds the combination; within type 26 the last
    // index is 2.
    QTest::newRow("pulse input 3") << 26 << 3 << 3 << -1;
    QTest::newRow("pulse input, negative") << 26 << -1 << 3 << -1;
    QTest::newRow("combination") << 27 << 0 << 1 << 3;
    QTest::newRow("combination, index 1") << 27 << 1 << 1 << -1;
    QTest::newRow("relay type") << 1 << 0 << 0 << -1;
}

void TestPulseModule::lookups()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    const QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    // The typed lookup must return the very object that the plain lookup gives, so pointers are
    // compared. For row "combination", type 27 and index 0 must yield getIo(3).
    QCOMPARE(module.getIo(QBaseIoDefs::TypeIo(type), index), expected < 0 ? nullptr : module.getIo(expected));
    // The same index also goes through the one-argument lookup, which knows only module-wide
    // positions 0 to 3.
    QCOMPARE(module.getIo(index) != nullptr, index >= 0 && index < 4);
    // Even index 0, where a pulse input sits, gives nothing here: these I/Os do not answer as
    // ordinary inputs or outputs.
    QVERIFY(!module.getInIo(index));
    QVERIFY(!module.getOutIo(index));
}

// In this module getIoTypeIndex returns the module-wide position. The combination answers 3,
// although the typed lookup finds it at index 0, so the two calls are not each other's inverse for
// it.
void TestPulseModule::ioTypeIndex()
{
    const QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2));
    // Same layout under a neighbouring address, so its I/Os carry the same numbers and differ only
    // in the module they belong to.
    const QPulseModule other(ModuleAdrPulseModule + 1, QVersionNumber(2));
    // Belongs to no module but has number 2, a valid position here; the number alone must not be
    // enough for a match.
    const QPulseIo stranger(nullptr, 2);

    for (int i = 0; i < 4; ++i) {
        QCOMPARE(module.getIoTypeIndex(module.getIo(i)), i);
        // Only the module's own I/Os answer.
        QCOMPARE(module.getIoTypeIndex(other.getIo(i)), -1);
    }
    QCOMPARE(module.getIoTypeIndex(&stranger), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
}

// A full frame is 19 bytes: one byte that is not checked, 04 for this kind of data, the input
// counted from 1, the counter kind (01 pulse, 00 absolute), eight counter bytes with the high byte
// first, six date bytes and one last byte that is not checked. An input column of -1 means that no
// input may change.
void TestPulseModule::decodeStatus_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<quint64>("counter");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("message");

    const QDateTime march(QDate(2024, 3, 15), QTime(10, 30, 0));
    // The date bytes are year minus 2000, month, day, hour, minute and second: 18 0f 0a 1e in hex
    // are 24, 15, 10 and 30, so this is 15 March 2024, 10:30:00.
    const QByteArray dateBytes = QByteArray::fromHex("18030f0a1e00" "00");
    QTest::newRow("pulse counter of input 2")
        << QByteArray::fromHex("00040201" "000000000000012c") + dateBytes << 1 << false << quint64(300) << march
        << QString();
    QTest::newRow("absolute counter of input 1")
        << QByteArray::fromHex("00040100" "00000000000000ff") + dateBytes << 0 << true << quint64(255) << march
        << QString();
    // Distinct counter bytes show up a wrong byte order or a cut to 32 bits. The first and last
    // bytes are ff here instead of 00, and the frame must decode all the same.
    QTest::newRow("every counter byte counts")
        << QByteArray::fromHex("ff040300" "8102030405060708") + QByteArray::fromHex("63" "0c1f173b3b" "ff") << 2
        << true << quint64(0x8102030405060708ull) << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)) << QString();
    // Bytes after the nineteenth are ignored, not refused.
    QTest::newRow("longer data") << QByteArray::fromHex("00040301" "0000000000000001") + dateBytes + "extra" << 2
                                 << false << quint64(1) << march << QString();
    // One byte short: only the last, unchecked byte is missing, and still the whole frame is
    // dropped with a log line.
    QTest::newRow("18 bytes") << QByteArray::fromHex("00040201" "000000000000012c" "18030f0a1e00") << -1 << false
                              << quint64(0) << QDateTime() << "Error: bad CODATAPULSE (CODP_DATAOFFSET) length";
    // With fewer than two bytes the data kind cannot be read, which gives a message of its own.
    QTest::newRow("one byte") << QByteArray::fromHex("04") << -1 << false << quint64(0) << QDateTime()
                              << "Error: bad CODATAPULSE length";
    QTest::newRow("empty") << QByteArray() << -1 << false << quint64(0) << QDateTime()
                           << "Error: bad CODATAPULSE length";
    // Two bytes are enough to see that the kind is not 04. The frame is then passed over without
    // the length message, so the kind has to be checked before the full length.
    QTest::newRow("other data kind, short") << QByteArray::fromHex("0003") << -1 << false << quint64(0)
                                            << QDateTime() << QString();
    QTest::newRow("other data kind") << QByteArray::fromHex("00050201" "000000000000012c") + dateBytes << -1
                                     << false << quint64(0) << QDateTime() << QString();
    // Input byte 4 would be the combination, but a frame can address inputs 1 to 3 only. The rows
    // below try the values around that range, 0 and 255.
    QTest::newRow("combination") << QByteArray::fromHex("00040401" "000000000000012c") + dateBytes << -1 << false
                                 << quint64(0) << QDateTime() << QString();
    QTest::newRow("input 0") << QByteArray::fromHex("00040001" "000000000000012c") + dateBytes << -1 << false
                             << quint64(0) << QDateTime() << QString();
    QTest::newRow("input 255") << QByteArray::fromHex("0004ff01" "000000000000012c") + dateBytes << -1 << false
                               << quint64(0) << QDateTime() << QString();
    QTest::newRow("counter kind 2") << QByteArray::fromHex("00040202" "000000000000012c") + dateBytes << -1 << false
                                    << quint64(0) << QDateTime() << QString();
}

// Whatever the frame holds, decodeStatus returns true; whether it was used shows only in the
// counters and the log.
void TestPulseModule::decodeStatus()
{
    QFETCH(QByteArray, data);
    QFETCH(int, input);
    QFETCH(bool, absolute);
    QFETCH(quint64, counter);
    QFETCH(QDateTime, date);
    QFETCH(QString, message);

    QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2));
    // Must come before the call, and also acts as a check: QtTest fails a case whose announced
    // message does not appear.
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QVERIFY(module.decodeStatus(data));

    for (int i = 0; i < 3; ++i) {
        const QPulseIo* io = inputOf(module, i);
        // With input -1 no i matches, so all three inputs must keep zero counters and null dates.
        const bool hit = i == input;
        // The condition reads as (hit and absolute): the frame fills one counter, and the other
        // counter of the same input stays at zero with a null date.
        QCOMPARE(io->getAbsoCounter(), hit && absolute ? counter : quint64(0));
        QCOMPARE(io->getAbsoCounterDate(), hit && absolute ? date : QDateTime());
        QCOMPARE(io->getPulseCounter(), hit && !absolute ? counter : quint64(0));
        QCOMPARE(io->getPulseCounterDate(), hit && !absolute ? date : QDateTime());
    }
}

// Each row spoils the valid date 18 03 0f 0a 1e 00. Most put one field just outside its range; 30
// February has each field in range and fails only against the calendar.
void TestPulseModule::decodeStatusRefusesImpossibleDate_data()
{
    QTest::addColumn<QByteArray>("date");

    QTest::newRow("30 February") << QByteArray::fromHex("18021e0a1e00");
    QTest::newRow("month 0") << QByteArray::fromHex("18000f0a1e00");
    QTest::newRow("month 13") << QByteArray::fromHex("180d0f0a1e00");
    QTest::newRow("day 0") << QByteArray::fromHex("1803000a1e00");
    QTest::newRow("hour 24") << QByteArray::fromHex("18030f181e00");
    QTest::newRow("minute 60") << QByteArray::fromHex("18030f0a3c00");
    QTest::newRow("second 60") << QByteArray::fromHex("18030f0a1e3c");
}

void TestPulseModule::decodeStatusRefusesImpossibleDate()
{
    QFETCH(QByteArray, date);

    QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2));
    // Twelve bytes of head and counter, six of date and one closing byte make the full 19, so the
    // date is the only reason for a refusal.
    const QByteArray data = QByteArray::fromHex("00040201" "000000000000012c") + date + QByteArray(1, '\0');
    // The warning shows just the six date bytes, in hex with spaces, such as "18 02 1e 0a 1e 00".
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Error: bad CODATAPULSE date " + date.toHex(' ')));
    QVERIFY(module.decodeStatus(data));
    // The counter value 300 is dropped together with its date, so no counter is left with a value
    // but no time.
    QCOMPARE(inputOf(module, 1)->getPulseCounter(), quint64(0));
    QCOMPARE(inputOf(module, 1)->getPulseCounterDate(), QDateTime());
}

// The first three numbers are the pulse types of the inputs, the fourth that of the combination.
// Types 0 and 1 both count as hidden, so {1, 1, 0, 1} is still hidden, while one other type
// anywhere, as in {1, 0, 1, 3}, is enough to show the module.
void TestPulseModule::allInputsHidden_data()
{
    QTest::addColumn<QList<int>>("pulseTypes");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("nothing configured") << QList<int>{0, 0, 0, 0} << true;
    QTest::newRow("combination kind only") << QList<int>{1, 1, 0, 1} << true;
    QTest::newRow("water on input 2") << QList<int>{0, 2, 0, 0} << false;
    QTest::newRow("other meter on input 3") << QList<int>{0, 0, 255, 0} << false;
    QTest::newRow("combination shown") << QList<int>{1, 0, 1, 3} << false;
}

void TestPulseModule::allInputsHidden()
{
    QFETCH(QList<int>, pulseTypes);
    QFETCH(bool, hidden);

    QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2));
    module.setModuleName(QStringLiteral("Meters"));
    for (int i = 0; i < 3; ++i)
        inputOf(module, i)->setPulseType(MyZvEnum::EnumPulse01TypePulse(pulseTypes.at(i)));
    combinationOf(module)->setPulseType(MyZvEnum::EnumPulse01TypePulse(pulseTypes.at(3)));

    QCOMPARE(module.isAllInputHidden(), hidden);
    const QString suffix = hidden ? QStringLiteral(" [not configured]") : QString();
    // The first argument picks hexadecimal with six digits or plain decimal; the second replaces
    // the number by 0xffff. The suffix depends only on the hidden state and follows each form.
    QCOMPARE(module.getModuleNameWithAdr(true, false), QStringLiteral("Meters [0x001234]") + suffix);
    QCOMPARE(module.getModuleNameWithAdr(false, false), QStringLiteral("Meters [4660]") + suffix);
    QCOMPARE(module.getModuleNameWithAdr(true, true), QStringLiteral("Meters [0xffff]") + suffix);
}

// A push has one effect on this module: it is no longer away. The value 12 is not taken over and
// the answer is a default record.
void TestPulseModule::statusExchange()
{
    QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2));
    // Set first, so that the push can be seen to clear it.
    module.setAway(true);

    MyStatusData push;
    push.setType(QBaseIoDefs::TypePulseIo);
    push.setAdrAbsolue(ModuleAdrPulseModule);
    push.setIoStatusList({{0, QVariant(12)}});
    QCOMPARE(module.updateStatus(push), MyStatusData());
    QVERIFY(!module.isAway());
    QVERIFY(!module.getIo(0)->isInitialStatusReceived());

    for (int kind : {0, 1, 2, 101})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());
}

void TestPulseModule::paramBlockBytes()
{
    QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2));
    // Seventeen bytes: the module's version 2, then the base block with its version 1, no parent,
    // no child and a zero built-in byte.
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    // Non-default base values go in and must come out again unchanged, which a block of zeros
    // would not show.
    QDataStream in(qint32sPulseModule({2}) + BaseBlockPulseModule);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             qint32sPulseModule({2}) + BaseBlockPulseModule);
}

void TestPulseModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sPulseModule({2}) + BaseBlockPulseModule << QString() << true << ok;
    // The base block starts with its own version 1. The module reads that as an older version of
    // itself, goes back to where it started and lets the base class read the same four bytes
    // again.
    QTest::newRow("older program: base block only")
        << BaseBlockPulseModule << "QPulseModule::deSerializeParam : unhandled old version. Rollback." << true << ok;
    // A newer version is refused outright: the base block behind it is not read, and the stream is
    // marked corrupt so that the caller can tell.
    QTest::newRow("version 3") << qint32sPulseModule({3}) + BaseBlockPulseModule
                               << "QPulseModule: Unexpected version, unable to read param" << false
                               << int(QDataStream::ReadCorruptData);
    // The size is given because the literal starts with a zero byte and would otherwise count as
    // empty. Three bytes cannot hold the four-byte version.
    QTest::newRow("version unreadable") << QByteArray("\x00\x00\x00", 3)
                                        << "QPulseModule : Unable to deSerializeParam version" << false
                                        << int(QDataStream::ReadCorruptData);
}

void TestPulseModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QPulseModule module(ModuleAdrPulseModule, QVersionNumber(2));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    // A block that is not read leaves the parent at 0 and built-in unset, as in a new module.
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
}

// The moc output included below needs the complete class above it, because the Q_OBJECT class is
// defined in a source file rather than a header.
AMBERVAULT_TEST_APPLESS(TestPulseModule)
#include "tst_pulsemodule.moc"

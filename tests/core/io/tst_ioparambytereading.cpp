/*
 * Checks that reading an I/O's parameter block with MyByteReader gives what reading it through a
 * QDataStream gives. Rows carry a kind number and a block; the kind is turned into a fresh I/O,
 * deSerializeParam runs on it, and the status, bytes taken, log lines and rewritten block are
 * gathered into one outcome. Two of the tests compare such outcomes for whole and damaged blocks,
 * on new I/Os and on ones that already hold settings. The third reads a configured I/O's block
 * with the reader alone and compares the settings themselves.
 */
#include "core/foundation/mybytereader.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/myluxio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/io/myvirtualcpuio.h"
#include "core/io/mywindio.h"
#include "core/io/qdimio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qdmxio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qpulseio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/obx/myobxfiletools.h"
#include "core/obx/myparamngforobx.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testparamblockbytes.h"
#include "support/teststreams.h"

#include <QtTest>

#include <memory>

namespace {

// Travels through the QTest tables as a plain int, so data rows need no registered enum type. A
// new kind needs a case in the factory and an entry in the data functions to be tested.
enum KindIoParamByteReading {
    BytesInput,
    BytesMov,
    BytesIr,
    BytesTrigger,
    BytesRelay,
    BytesTempo,
    BytesLed,
    BytesModbusRelay,
    BytesDimmer,
    BytesTemperature,
    BytesShutter,
    BytesPulse,
    BytesLux,
    BytesDmx,
    BytesOut10V,
    BytesWind,
    BytesModbusTemperature,
    BytesVirtualCpu,
};

// Gives a new I/O with no parent and the same arguments on each call, so two I/Os of one kind
// differ only by what is done to them afterwards. Callers dereference the result at once, so the
// kind must be one of the enumerators.
std::unique_ptr<QBaseIo> makeIoParamByteReading(int kind)
{
    // There is no default case, which lets a compiler that checks enum switches report an
    // enumerator left out here.
    switch (KindIoParamByteReading(kind)) {
    case BytesInput:
        return std::make_unique<QInputIo>(nullptr, 1);
    case BytesMov:
        return std::make_unique<QMovIo>(nullptr, 1);
    case BytesIr:
        return std::make_unique<QIrIo>(nullptr, 1);
    case BytesTrigger:
        return std::make_unique<MyInputTriggerIo>(nullptr, 1);
    case BytesRelay:
        return std::make_unique<QTorIo>(nullptr, 1);
    case BytesTempo:
        return std::make_unique<MyTorBasicTempoIo>(nullptr, 1, 5);
    case BytesLed:
        return std::make_unique<MyLedIndicatorIo>(nullptr, 1);
    case BytesModbusRelay:
        return std::make_unique<MyTorModbusIo>(nullptr, 1);
    case BytesDimmer:
        return std::make_unique<QDimIo>(nullptr, 1);
    case BytesTemperature:
        return std::make_unique<QTempIo>(nullptr, 1);
    case BytesShutter:
        return std::make_unique<QNepoIo>(nullptr, 1);
    case BytesPulse:
        return std::make_unique<QPulseIo>(nullptr, 1);
    case BytesLux:
        return std::make_unique<MyLuxIo>(nullptr, 1);
    case BytesDmx:
        return std::make_unique<QDmxIo>(nullptr, 1);
    case BytesOut10V:
        return std::make_unique<QOut10VIo>(nullptr, 1);
    case BytesWind:
        return std::make_unique<MyWindIo>(nullptr, 1);
    case BytesModbusTemperature:
        return std::make_unique<MyTempModbusIo>(nullptr, 1);
    case BytesVirtualCpu:
        return std::make_unique<MyVirtualCpuIo>(nullptr, 1);
    }
    return nullptr;
}

// Fills the settings of the base block with recognisable values. readsWholeBlocks compares the
// name and the image with the same literals, so they have to change together.
void configureIoParamByteReading(QBaseIo& io)
{
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_LIGHT);
    // The accented letter makes the name more than ASCII: its six characters stream as twelve
    // bytes of UTF-16, the last two being 00 e9.
    voice.setFriendlyName(QStringLiteral("Hall \u00e9"));
    io.setParamVoiceControl(voice);
    io.setImageXolm05(QStringLiteral("ab"), QBaseIo::ImageXolm05);
    io.setIsDynamicIo(true);
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

// What reading a block left: the status, the bytes taken, the log lines and
// the I/O's own block written again.
struct OutcomeIoParamByteReading
{
    int status = 0;
    qint64 taken = 0;
    QStringList lines;
    QByteArray state;

    bool operator==(const OutcomeIoParamByteReading& other) const
    {
        // Lines are compared in order and by text, so two reads that end in the same state but log
        // differently count as different.
        return status == other.status && taken == other.taken && lines == other.lines && state == other.state;
    }
};

qint64 positionIoParamByteReading(QDataStream& in)
{
    // QDataStream has no position of its own, so the count comes from its device. The overload for
    // MyByteReader gives the same measure, which lets the template below serve both.
    return in.device()->pos();
}

qint64 positionIoParamByteReading(MyByteReader& in)
{
    return in.position();
}

// Settings other than the configured ones, as an I/O holds them when its
// block is applied a second time.
void presetIoParamByteReading(QBaseIo& io)
{
    // Each of the six values set here differs from its counterpart in configureIoParamByteReading,
    // so reading a configured block must change them all; a field left alone would show in the
    // rewritten block.
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(false);
    voice.setVoiceAssistantType(MyZvEnum::VA_SWITCH);
    voice.setFriendlyName(QStringLiteral("Before"));
    io.setParamVoiceControl(voice);
    io.setImageXolm05(QStringLiteral("old.png"), QBaseIo::ImageXolm05);
    io.setIsDynamicIo(false);
    io.setSubTypeIo(QBaseIoDefs::SubTypeReserved3);
}

// Runs one read on a new I/O and records all that can be seen of it. Both readers go through this
// one body, so a difference between outcomes comes from the reader type. With preset, the I/O
// holds other settings before the read.
template <typename Stream>
OutcomeIoParamByteReading readIoParamByteReading(int kind, Stream& in, bool preset = false)
{
    std::unique_ptr<QBaseIo> io = makeIoParamByteReading(kind);
    if (preset)
        presetIoParamByteReading(*io);
    OutcomeIoParamByteReading outcome;
    {
        // Each read writes its own lines, whatever the one before wrote.
        MyLogRepeats::forgetBudgetsForTest();
        TestLog::Lines lines(false);
        io->deSerializeParam(in);
        outcome.lines = lines.lines();
    }
    // The status and position are taken whether or not the read succeeded, because a failed read
    // must also stop at the same byte with the same status.
    outcome.status = in.status();
    outcome.taken = positionIoParamByteReading(in);
    // The I/O is written again only after the lines were copied out, so anything logged by that
    // writing stays out of the comparison.
    outcome.state = TestParamBlockBytes::streamed(*io);
    return outcome;
}

// Gives the reference outcome that the reader is measured against.
OutcomeIoParamByteReading readByStreamIoParamByteReading(int kind, const QByteArray& bytes, bool preset = false)
{
    // Declared before the stream, which keeps only a pointer to its device: locals are destroyed
    // in reverse order, so the device outlives the stream.
    MyObxFileTools::BytesDevice device;
    QDataStream in(device.open(bytes));
    // Has to come before the first read, so that the stream's setup holds for the whole block.
    MyParamNgForObx::prepareBlockStream(in);
    return readIoParamByteReading(kind, in, preset);
}

OutcomeIoParamByteReading readByReaderIoParamByteReading(int kind, const QByteArray& bytes, bool preset = false)
{
    MyByteReader in(bytes);
    return readIoParamByteReading(kind, in, preset);
}

QString describeIoParamByteReading(const OutcomeIoParamByteReading& outcome)
{
    // The two numbers go in first; the last call then fills in the state and the lines in a single
    // pass, so a percent mark inside a log line is not taken for a placeholder.
    return QStringLiteral("status %1 taken %2 state %3 lines:\n%4")
        .arg(outcome.status)
        .arg(outcome.taken)
        .arg(QString::fromLatin1(outcome.state.toHex()), outcome.lines.join(QLatin1Char('\n')));
}

} // namespace

// Qt Test runs a slot once for each row made by the slot of the same name ending in _data. A slot
// renamed alone would lose its rows.
class TestIoParamByteReading : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheStream_data();
    void readsAsTheStream();
    void readsWholeBlocks_data();
    void readsWholeBlocks();
    void readsOverEarlierSettings_data();
    void readsOverEarlierSettings();
};

// The 18 kinds give two rows each, and six handwritten rows follow, 42 in all. The handwritten
// ones cover old forms and the empty block.
void TestIoParamByteReading::readsAsTheStream_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("block");

    const QList<QPair<const char*, int>> kinds = {
        {"input", BytesInput},  {"motion", BytesMov},      {"infrared", BytesIr},           {"trigger", BytesTrigger},
        {"relay", BytesRelay},  {"tempo relay", BytesTempo}, {"led", BytesLed},             {"modbus relay", BytesModbusRelay},
        {"dimmer", BytesDimmer}, {"temperature", BytesTemperature}, {"shutter", BytesShutter},   {"pulse", BytesPulse},
        {"lux", BytesLux},      {"dmx", BytesDmx},           {"0-10 V output", BytesOut10V}, {"wind", BytesWind},
        {"modbus temperature", BytesModbusTemperature}, {"master cpu", BytesVirtualCpu},
    };
    for (const auto& kind : kinds) {
        std::unique_ptr<QBaseIo> io = makeIoParamByteReading(kind.second);
        // Streamed before the I/O is configured; the second row reuses the same object, so
        // swapping these steps would make both rows alike.
        QTest::addRow("%s new", kind.first) << kind.second << TestParamBlockBytes::streamed(*io);
        configureIoParamByteReading(*io);
        QTest::addRow("%s configured", kind.first) << kind.second << TestParamBlockBytes::streamed(*io);
    }

    // The base block's older forms, behind an input's version: 1 (voice control
    // only), 2 (and the image as a text), 3 (no reserved word).
    const QByteArray voice = QByteArray::fromHex("000000010101000000040048006c");
    // The columns are typed int and Qt Test matches types exactly, hence the cast. The block reads
    // as input version 1, base version 1, then the voice part: version 1, flag 1, type 1, and a
    // name of 4 bytes, 0048 006c, which is "Hl".
    QTest::newRow("input, base version 1")
        << int(BytesInput) << QByteArray::fromHex("0000000100000001") + voice;
    // The image follows as a streamed QString: length 4 in bytes, then "ab" as two UTF-16 units.
    QTest::newRow("input, base version 2")
        << int(BytesInput) << QByteArray::fromHex("0000000100000002") + voice + QByteArray::fromHex("0000000400610062");
    // Here the same "ab" is raw bytes with length 2, followed by the dynamic flag 01 and the
    // subtype 2.
    QTest::newRow("input, base version 3")
        << int(BytesInput) << QByteArray::fromHex("0000000100000003") + voice
                             + QByteArray::fromHex("000000026162" "01" "00000002");
    // The relay's oldest form: a flag and the friendly name.
    QTest::newRow("relay, version 1") << int(BytesRelay) << QByteArray::fromHex("00000001" "01" "000000040048006c");
    QTest::newRow("tempo relay, version 1")
        << int(BytesTempo) << QByteArray::fromHex("00000001" "00000001" "00" "ffffffff");
    // Even the first version number is missing here, so both readers have to fail alike with
    // nothing to take.
    QTest::newRow("empty") << int(BytesInput) << QByteArray();
}

void TestIoParamByteReading::readsAsTheStream()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, block);

    // The block whole, cut at every length, and with each byte changed to
    // values that break lengths, versions and enumerations.
    const QList<QByteArray> variants = TestStreams::damagedForms(block, QByteArray::fromHex("0001037f80ff"));
    for (const QByteArray& bytes : qAsConst(variants)) {
        const OutcomeIoParamByteReading expected = readByStreamIoParamByteReading(kind, bytes);
        const OutcomeIoParamByteReading actual = readByReaderIoParamByteReading(kind, bytes);
        // Printed before the check, because QVERIFY leaves the function on failure and would show
        // only the expression, not the bytes or the two outcomes.
        if (!(actual == expected)) {
            qWarning().noquote() << "Block" << bytes.toHex() << "\nstream:" << describeIoParamByteReading(expected)
                                 << "\nreader:" << describeIoParamByteReading(actual);
        }
        QVERIFY(actual == expected);
    }
}

void TestIoParamByteReading::readsWholeBlocks_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("input") << int(BytesInput);
    QTest::newRow("relay") << int(BytesRelay);
    QTest::newRow("led") << int(BytesLed);
    QTest::newRow("modbus relay") << int(BytesModbusRelay);
    QTest::newRow("dimmer") << int(BytesDimmer);
    QTest::newRow("shutter") << int(BytesShutter);
    QTest::newRow("dmx") << int(BytesDmx);
    QTest::newRow("temperature") << int(BytesTemperature);
    QTest::newRow("modbus temperature") << int(BytesModbusTemperature);
    QTest::newRow("master cpu") << int(BytesVirtualCpu);
}

// A configured I/O's block gives a new I/O the same settings, read to its end.
void TestIoParamByteReading::readsWholeBlocks()
{
    QFETCH(int, kind);
    std::unique_ptr<QBaseIo> source = makeIoParamByteReading(kind);
    configureIoParamByteReading(*source);
    const QByteArray block = TestParamBlockBytes::streamed(*source);

    std::unique_ptr<QBaseIo> target = makeIoParamByteReading(kind);
    MyByteReader in(block);
    target->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // An Ok status alone would also fit a read that stopped early; this shows that nothing of the
    // block was left over.
    QVERIFY(in.atEnd());
    // The getters catch a setting that both writing and reading drop, which the comparison of
    // blocks below would miss. That comparison in turn covers the fields not asked for here.
    QCOMPARE(target->getParamVoiceControl().getFriendlyName(), QStringLiteral("Hall \u00e9"));
    QCOMPARE(target->getImageXolm05(QBaseIo::ImageXolm05), QStringLiteral("ab"));
    QCOMPARE(TestParamBlockBytes::streamed(*target), block);
}

void TestIoParamByteReading::readsOverEarlierSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("block");

    // The current base form behind an input's and a relay's version: voice
    // control (version, flag, type, name), image, dynamic flag, subtype and
    // the reserved word.
    const QList<QPair<const char*, int>> heads = {{"input", BytesInput}, {"relay", BytesRelay}};
    // In "name and image" the name is 4 bytes, 00e9 0041, and the image the 3 bytes c3 a9 62. "Odd
    // name length" claims 3 bytes, which cannot hold whole UTF-16 units. "Image past the end"
    // claims 16 bytes where only 9 follow: the flag, the subtype and the reserved word.
    const QList<QPair<const char*, QByteArray>> bodies = {
        {"null name, no image", QByteArray::fromHex("00000004" "00000001" "00" "00" "ffffffff" "00000000" "00"
                                                    "00000000" "00000000")},
        {"empty name", QByteArray::fromHex("00000004" "00000001" "01" "0c" "00000000" "00000000" "01" "00000003"
                                           "00000000")},
        {"name and image", QByteArray::fromHex("00000004" "00000001" "01" "02" "00000004" "00e90041" "00000003"
                                               "c3a962" "00" "00000001" "7fffffff")},
        {"image with a zero", QByteArray::fromHex("00000004" "00000001" "00" "01" "ffffffff" "00000002" "6100"
                                                  "01" "00000002" "00000000")},
        {"odd name length", QByteArray::fromHex("00000004" "00000001" "01" "01" "00000003" "00410042" "00000000"
                                                "00" "00000000" "00000000")},
        {"unknown assistant", QByteArray::fromHex("00000004" "00000001" "01" "0d" "ffffffff" "00000000" "00"
                                                  "00000000" "00000000")},
        {"bad subtype", QByteArray::fromHex("00000004" "00000001" "01" "01" "ffffffff" "00000000" "00" "00000004"
                                            "00000000")},
        {"negative image length", QByteArray::fromHex("00000004" "00000001" "01" "01" "ffffffff" "ffffffff" "00"
                                                      "00000000" "00000000")},
        {"image past the end", QByteArray::fromHex("00000004" "00000001" "01" "01" "ffffffff" "00000010" "00"
                                                   "00000000" "00000000")},
        {"unknown voice version", QByteArray::fromHex("00000004" "00000002" "01" "01" "ffffffff" "00000000" "00"
                                                      "00000000" "00000000")},
    };
    for (const auto& head : heads) {
        // The relay needs version 2, since its version 1 is the old form with just a flag and a
        // name and has no base block. Two heads by ten bodies, plus the configured row below, make
        // 21 rows.
        const QByteArray version = TestParamBlockBytes::int32s({head.second == BytesRelay ? 2 : 1});
        for (const auto& body : bodies)
            QTest::addRow("%s, %s", head.first, body.first) << head.second << version + body.second;
    }
    // A block produced by the I/O's own writing joins the handwritten ones, so the test also
    // follows the form currently written.
    std::unique_ptr<QBaseIo> configured = makeIoParamByteReading(BytesInput);
    configureIoParamByteReading(*configured);
    QTest::newRow("input, configured") << int(BytesInput) << TestParamBlockBytes::streamed(*configured);
}

// A block applied to an I/O that already holds settings (opening applies each
// block twice) leaves it as the stream does, whole, cut or damaged.
void TestIoParamByteReading::readsOverEarlierSettings()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, block);

    const QList<QByteArray> variants = TestStreams::damagedForms(block, QByteArray::fromHex("00017f80ff"));
    for (const QByteArray& bytes : qAsConst(variants)) {
        const OutcomeIoParamByteReading expected = readByStreamIoParamByteReading(kind, bytes, true);
        const OutcomeIoParamByteReading actual = readByReaderIoParamByteReading(kind, bytes, true);
        if (!(actual == expected)) {
            qWarning().noquote() << "Block" << bytes.toHex() << "\nstream:" << describeIoParamByteReading(expected)
                                 << "\nreader:" << describeIoParamByteReading(actual);
        }
        QVERIFY(actual == expected);
    }
    // Read whole, the block's settings replace the earlier ones.
    const OutcomeIoParamByteReading whole = readByReaderIoParamByteReading(kind, block, true);
    // Rows that are malformed on purpose may end with another status; for those only the agreement
    // checked in the loop counts.
    if (whole.status == QDataStream::Ok) {
        const OutcomeIoParamByteReading fresh = readByReaderIoParamByteReading(kind, block, false);
        QCOMPARE(whole.state, fresh.state);
        QCOMPARE(whole.taken, qint64(block.size()));
    }
}

AMBERVAULT_TEST_APPLESS(TestIoParamByteReading)
#include "tst_ioparambytereading.moc"

#include "core/foundation/mydatetime.h"
#include "core/io/mypercentinputio.h"
#include "core/io/qbaseio.h"
#include "core/io/qpulseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qhorlobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
#include "core/params/myparamperiodicreset.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxfilelines.h"
#include "support/testobxproject.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

#include <typeinfo>

// A project saved where a newer program or master named values this one
// does not list opens with every record whole, and saves them back as they
// came.
class TestCarriedFileValues : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void unknownValueKept_data();
    void unknownValueKept();
    void unknownQtDataTypeKept_data();
    void unknownQtDataTypeKept();
    void damagedFieldCostsItself();
};

namespace TstCarriedFileValues {

enum Holder {
    IoVoiceControl,
    ModulePeriodicReset,
    CardBus,
    InstallationLanguage,
    PercentRange,
    PulseRefTime,
    ClockTable,
};

// Values no generated project shares, so their records are found once.
const QString VoiceNameTstCarried = QStringLiteral("Carried voice name");
const QByteArray CardIdTstCarried = QByteArray::fromHex("c0ffee0102");
const QByteArray ClockNameTstCarried("Carried clock");

QBaseIo* firstIo(const MyObxManager& project)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (module && module->getNumberOfIo() > 0 && module->getIo(0))
            return module->getIo(0);
    }
    return nullptr;
}

template<typename T>
T* firstIoOf(const MyObxManager& project)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        QList<QBaseIo*> ios = module->getFlattenedDynamicIos();
        for (int i = 0; i < module->getNumberOfIo(); ++i)
            ios.append(module->getIo(i));
        for (QBaseIo* io : ios) {
            // The class itself: a subclass writes its own block first.
            if (io && typeid(*io) == typeid(T))
                return static_cast<T*>(io);
        }
    }
    return nullptr;
}

// Its block may follow a subclass's own fields.
MyPercentInputIo* firstPercentInput(const MyObxManager& project)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        QList<QBaseIo*> ios = module->getFlattenedDynamicIos();
        for (int i = 0; i < module->getNumberOfIo(); ++i)
            ios.append(module->getIo(i));
        for (QBaseIo* io : ios) {
            if (auto* percent = dynamic_cast<MyPercentInputIo*>(io))
                return percent;
        }
    }
    return nullptr;
}

// A voice name no other I/O has makes the I/O's parameter block its own.
template<typename T>
QByteArray ownParamBlock(T* io)
{
    if (!io)
        return QByteArray();
    MyParamVoiceControl voice = io->getParamVoiceControl();
    voice.setFriendlyName(VoiceNameTstCarried);
    io->setParamVoiceControl(voice);
    return TestStreams::paramBlock(*io);
}

MyBaseJervNgModule* firstJervNg(const MyObxManager& project)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (auto* jerv = dynamic_cast<MyBaseJervNgModule*>(module))
            return jerv;
    }
    return nullptr;
}

// Gives the project the record that holds each value, with values of its own,
// and answers that record's bytes as its writer writes it.
QByteArray placeRecord(MyObxManager& project, Holder holder)
{
    switch (holder) {
    case IoVoiceControl: {
        QBaseIo* io = firstIo(project);
        if (!io)
            return QByteArray();
        MyParamVoiceControl voice;
        voice.setUseVoiceControl(true);
        voice.setVoiceAssistantType(MyZvEnum::VA_SHUTTER);
        voice.setFriendlyName(VoiceNameTstCarried);
        io->setParamVoiceControl(voice);
        return TestStreams::streamed(voice);
    }
    case ModulePeriodicReset: {
        MyBaseJervNgModule* module = firstJervNg(project);
        if (!module)
            return QByteArray();
        MyParamPeriodicReset reset;
        reset.setEnabled(true);
        reset.setInterval(0x5a, MyParamPeriodicReset::GranularityWeekly);
        reset.setExecutionHour(QTime(4, 29));
        module->setPeriodicReset(reset);
        return TestStreams::streamed(reset);
    }
    case CardBus: {
        MyBaseJervNgModule* master = firstJervNg(project);
        if (!master)
            return QByteArray();
        auto card = QSharedPointer<MyCardAccessItem>::create(master->getExtendedAddr(), 41);
        card->setId(CardIdTstCarried);
        card->setName(QStringLiteral("Carried card"));
        card->setBusSource(MyCardAccessItem::BusWiegand);
        project.addCardAccessItem(card->getUuid(), card);
        return TestStreams::written([&card](QDataStream& out) { card->serialize(out); });
    }
    case PercentRange: {
        MyPercentInputIo* io = firstPercentInput(project);
        if (!io)
            return QByteArray();
        io->setLevels(13, 87, MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeWarning, MyZvEnum::ScaleRangeCritical);
        return ownParamBlock(io);
    }
    case PulseRefTime:
        return ownParamBlock(firstIoOf<QPulseIo>(project));
    case ClockTable: {
        auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
        clock->setName(QString::fromLatin1(ClockNameTstCarried));
        project.getClockList().append(clock);
        return ClockNameTstCarried;
    }
    case InstallationLanguage:
        project.getParamGlobal().setCharsetFromRaw(1250);
        project.getParamGlobal().setLanguage(QLocale::Polish);
        return TestStreams::streamed(project.getParamGlobalConst());
    }
    return QByteArray();
}

// The file with record, found once among its Qt-data values, replaced by
// changed; empty when the file does not hold it once.
QByteArray withRecord(const QByteArray& file, const QByteArray& record, const QByteArray& changed)
{
    TestObxFileLines lines(file);
    int found = -1;
    QByteArray value;
    for (const int index : lines.records("QtData")) {
        const QByteArray decoded = QByteArray::fromHex(lines.lines.at(index).trimmed());
        const int count = decoded.count(record);
        if (count == 0)
            continue;
        if (count > 1 || found >= 0)
            return QByteArray();
        found = index;
        value = decoded;
    }
    if (found < 0)
        return QByteArray();
    value.replace(record, changed);
    const QByteArray& line = lines.lines.at(found);
    const bool upper = line.toUpper() == line;
    lines.lines[found] = (upper ? value.toHex().toUpper() : value.toHex()) + line.mid(line.trimmed().size());
    return lines.join();
}

// The file with the byte at offset of the clock record named so set to
// value; empty when the file does not hold that record once.
QByteArray withClockByte(const QByteArray& file, int offset, const QByteArray& value)
{
    // The name, as text, follows the type, the offset's two bytes and the
    // system flags.
    constexpr int NameAt = 28;
    TestObxFileLines lines(file);
    int found = -1;
    for (const int index : lines.records("Horloge")) {
        if (lines.lines.at(index).mid(2 * NameAt).trimmed() != ClockNameTstCarried)
            continue;
        if (found >= 0)
            return QByteArray();
        found = index;
    }
    if (found < 0 || TestObxFileLines::byteAt(lines.lines.at(found), offset) == quint8(value.at(0)))
        return QByteArray();
    TestObxFileLines::setByte(lines.lines[found], offset, quint8(value.at(0)));
    return lines.join();
}

// The record holding the value as the project now holds it.
QByteArray recordIn(const MyObxManager& project, Holder holder)
{
    switch (holder) {
    case IoVoiceControl: {
        const QBaseIo* io = firstIo(project);
        return io ? TestStreams::streamed(io->getParamVoiceControl()) : QByteArray();
    }
    case ModulePeriodicReset: {
        const MyBaseJervNgModule* module = firstJervNg(project);
        return module ? TestStreams::streamed(module->getPeriodicReset()) : QByteArray();
    }
    case CardBus:
        for (const QSharedPointer<MyCardAccessItem>& card : project.getCardAccessItems()) {
            if (card && card->getId() == CardIdTstCarried)
                return TestStreams::written([&card](QDataStream& out) { card->serialize(out); });
        }
        return QByteArray();
    case InstallationLanguage:
        return TestStreams::streamed(project.getParamGlobalConst());
    case PercentRange: {
        const MyPercentInputIo* io = firstPercentInput(project);
        return io ? TestStreams::paramBlock(*io) : QByteArray();
    }
    case PulseRefTime: {
        const QPulseIo* io = firstIoOf<QPulseIo>(project);
        return io ? TestStreams::paramBlock(*io) : QByteArray();
    }
    case ClockTable:
        // Its record is a table line: see withClockByte.
        return QByteArray();
    }
    return QByteArray();
}

// The record with value written at offset; the language's place is found
// by the code page and number before it.
QByteArray changedRecord(const QByteArray& record, Holder holder, int offset, const QByteArray& value)
{
    if (holder == InstallationLanguage) {
        const QByteArray polish = QByteArray::fromHex("04e2") + TestStreams::int32Bytes(QLocale::Polish);
        if (record.count(polish) != 1)
            return QByteArray();
        offset = record.indexOf(polish) + 2;
    } else if (holder == PercentRange) {
        // The levels placeRecord gave, then the three range kinds.
        const QByteArray levels = QByteArray::fromHex("0d57010203");
        if (record.count(levels) != 1)
            return QByteArray();
        offset += record.indexOf(levels);
    }
    QByteArray changed = record;
    changed.replace(offset, value.size(), value);
    return changed;
}

bool openFile(MyObxManager& project, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return MyObxFileReader(project).openObx(buffer, QStringLiteral("carried.obx"), false);
}

} // namespace TstCarriedFileValues

void TestCarriedFileValues::cleanup()
{
    MyDateTime::clearFixed();
}

void TestCarriedFileValues::unknownValueKept_data()
{
    using namespace TstCarriedFileValues;
    QTest::addColumn<int>("holder");
    // Where the value sits in its record, and the bytes a newer program
    // wrote there.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("value");

    // An I/O's parameter block: version, use flag, then the kind.
    QTest::newRow("voice control type 13") << int(IoVoiceControl) << 5 << QByteArray::fromHex("0d");
    QTest::newRow("voice control type 255") << int(IoVoiceControl) << 5 << QByteArray::fromHex("ff");
    // A master's parameter block: version, enabled, value, then the granularity.
    QTest::newRow("periodic reset granularity 10") << int(ModulePeriodicReset) << 6 << QByteArray::fromHex("0a");
    // A card: version, identifier and name with their lengths, then the bus.
    const int busAt = 4 + 4 + CardIdTstCarried.size() + 4 + QByteArrayLiteral("Carried card").size();
    QTest::newRow("card bus 2") << int(CardBus) << busAt << QByteArray::fromHex("00000002");
    QTest::newRow("card bus 2^31 - 1") << int(CardBus) << busAt << QByteArray::fromHex("7fffff7f");
    // A percent input's block: its low and high levels, then the kinds of
    // its three ranges (found by the levels).
    QTest::newRow("percent input range kind 4") << int(PercentRange) << 2 << QByteArray::fromHex("04");
    QTest::newRow("percent input range kind 255") << int(PercentRange) << 4 << QByteArray::fromHex("ff");
    // A pulse counter's block: version, then the reference time's 32 bits.
    QTest::newRow("pulse reference time 7") << int(PulseRefTime) << 4 << QByteArray::fromHex("00000007");
    QTest::newRow("pulse reference time 256") << int(PulseRefTime) << 4 << QByteArray::fromHex("00000100");
    QTest::newRow("pulse reference time 2^32 - 1") << int(PulseRefTime) << 4 << QByteArray::fromHex("ffffffff");
    // The installation record's language, found in the test by its number.
    // The clock record's type byte, after its images.
    QTest::newRow("clock type 7") << int(ClockTable) << 24 << QByteArray::fromHex("07");
    QTest::newRow("clock type 255") << int(ClockTable) << 24 << QByteArray::fromHex("ff");
    QTest::newRow("language beyond the framework's") << int(InstallationLanguage) << 0
                                                     << TestStreams::int32Bytes(4111);
    QTest::newRow("negative language") << int(InstallationLanguage) << 0 << TestStreams::int32Bytes(-5);
}

void TestCarriedFileValues::unknownValueKept()
{
    using namespace TstCarriedFileValues;
    QFETCH(int, holder);
    QFETCH(int, offset);
    QFETCH(QByteArray, value);

    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5), Qt::UTC));
    const auto source = TestObxProject::everythingProject();
    QVERIFY(!placeRecord(*source, Holder(holder)).isEmpty());
    const QByteArray saved = TestObxProject::savedBytes(*source);
    QByteArray file;
    if (holder == ClockTable) {
        file = withClockByte(saved, offset, value);
    } else {
        const QByteArray placed = recordIn(*source, Holder(holder));
        const QByteArray changed = changedRecord(placed, Holder(holder), offset, value);
        QVERIFY(!changed.isEmpty() && changed != placed);
        file = withRecord(saved, placed, changed);
    }
    QVERIFY2(!file.isEmpty(), "the record is not in the file once");

    // What opening and saving the file as it was written gives.
    MyObxManager baseline;
    QVERIFY(openFile(baseline, saved));
    const bool baselineModified = baseline.isModified();
    const int baselineErrors = baseline.getConversionInfoConst().getErrors().size();
    const QByteArray baselineSaved = TestObxProject::savedBytes(baseline);

    MyObxManager opened;
    {
        TestLog::Lines log;
        QVERIFY(openFile(opened, file));
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(QLatin1String("could not be read")) && !line.contains(QLatin1String("Unable")),
                     qPrintable(line));
    }
    // Nothing was damaged: nothing told, nothing the next save changes.
    QCOMPARE(opened.isModified(), baselineModified);
    QCOMPARE(opened.getConversionInfoConst().getErrors().size(), baselineErrors);
    QCOMPARE(opened.getModuleList().size(), baseline.getModuleList().size());
    QCOMPARE(opened.getCardAccessItems().size(), baseline.getCardAccessItems().size());
    QCOMPARE(opened.getClockList().size(), baseline.getClockList().size());

    QByteArray expected;
    if (holder == ClockTable) {
        expected = withClockByte(baselineSaved, offset, value);
    } else {
        const QByteArray baselineRecord = recordIn(baseline, Holder(holder));
        expected = withRecord(baselineSaved, baselineRecord,
                              changedRecord(baselineRecord, Holder(holder), offset, value));
    }
    QVERIFY(!expected.isEmpty());
    const QByteArray resaved = TestObxProject::savedBytes(opened);
    QVERIFY2(resaved == expected, qPrintable(TestObxProject::savedDifference(expected, resaved)));
}

namespace TstCarriedFileValues {

// A value as the framework writes one of a registered type: the user type
// id, the null flag, the name with its length and NUL, then its bytes.
QByteArray qtDataValue(const QByteArray& name, const QByteArray& payload, quint8 null = 0)
{
    return TestStreams::written([&](QDataStream& out) {
        out << quint32(QMetaType::User) << null;
        out.writeBytes(name.constData(), uint(name.size() + 1));
        out.writeRawData(payload.constData(), payload.size());
    });
}

} // namespace TstCarriedFileValues

void TestCarriedFileValues::unknownQtDataTypeKept_data()
{
    using namespace TstCarriedFileValues;
    QTest::addColumn<QByteArray>("line");
    // The value the next save writes at the end of the section; empty when
    // the line is damage, left out and told.
    QTest::addColumn<QByteArray>("kept");

    const QByteArray future = qtDataValue("MyFutureRecordForObx", QByteArray::fromHex("00000003cafe0102"));
    QTest::newRow("a type of a newer program") << future.toHex() << future;
    QTest::newRow("written in upper-case digits") << future.toHex().toUpper() << future;
    const QByteArray bare = qtDataValue("MyFutureFlag", QByteArray());
    QTest::newRow("a type with no bytes of its own") << bare.toHex() << bare;
    const QByteArray null = qtDataValue("MyFutureRecordForObx", QByteArray::fromHex("00000001"), 1);
    QTest::newRow("a null value") << null.toHex() << null;
    // Damage: the bytes do not say what they are.
    QByteArray noZero = future;
    noZero[9 + 20] = 'x';
    QTest::newRow("name without its NUL") << noZero.toHex() << QByteArray();
    QTest::newRow("a digit that is no digit") << future.toHex().replace(20, 1, "g") << QByteArray();
    QTest::newRow("name of control characters")
        << qtDataValue(QByteArray("My\x01Record"), QByteArray::fromHex("00")).toHex() << QByteArray();
}

// A QtData value of a type a newer program wrote opens with nothing told and
// is saved again as it came; a damaged one costs its line alone, and is told.
void TestCarriedFileValues::unknownQtDataTypeKept()
{
    using namespace TstCarriedFileValues;
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, kept);

    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5), Qt::UTC));
    const auto source = TestObxProject::everythingProject();
    const QByteArray saved = TestObxProject::savedBytes(*source);
    TestObxFileLines lines(saved);
    const QList<int> values = lines.records("QtData");
    QVERIFY(values.size() > 2);
    // Among the program's own values, not at the section's end.
    lines.lines.insert(values.at(1), line + "\r\n");
    const QByteArray file = lines.join();

    MyObxManager baseline;
    QVERIFY(openFile(baseline, saved));
    const bool baselineModified = baseline.isModified();
    const int baselineErrors = baseline.getConversionInfoConst().getErrors().size();
    const QByteArray baselineSaved = TestObxProject::savedBytes(baseline);
    QVERIFY(baselineSaved.endsWith("\r\n"));

    MyObxManager opened;
    QStringList log;
    {
        TestLog::Lines lines;
        QVERIFY(openFile(opened, file));
        log = lines.lines();
    }
    const bool told = log.join(QLatin1Char('\n')).contains(QLatin1String("could not be read"));
    QCOMPARE(told, kept.isEmpty());
    QCOMPARE(opened.isModified(), kept.isEmpty() || baselineModified);
    QCOMPARE(opened.getConversionInfoConst().getErrors().size(), baselineErrors + (kept.isEmpty() ? 1 : 0));
    QCOMPARE(opened.getModuleList().size(), baseline.getModuleList().size());
    QCOMPARE(opened.getCarriedQtData(), kept.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{kept});

    const QByteArray expected = kept.isEmpty() ? baselineSaved : baselineSaved + kept.toHex() + "\r\n";
    const QByteArray resaved = TestObxProject::savedBytes(opened);
    QVERIFY2(resaved == expected, qPrintable(TestObxProject::savedDifference(expected, resaved)));
}

// A voice name whose length cannot be UTF-16 costs the name alone: the I/O
// keeps every other parameter, the opening tells it and the project is to
// be saved again, with the name at its default.
void TestCarriedFileValues::damagedFieldCostsItself()
{
    using namespace TstCarriedFileValues;
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5), Qt::UTC));
    const auto source = TestObxProject::everythingProject();
    QVERIFY(!placeRecord(*source, IoVoiceControl).isEmpty());
    const QByteArray block = TestStreams::paramBlock(*firstIo(*source));
    const QByteArray saved = TestObxProject::savedBytes(*source);

    const QByteArray name = TestStreams::written([](QDataStream& out) { out << VoiceNameTstCarried; });
    // One byte fewer, and a length that says so.
    const QByteArray odd = TestStreams::int32Bytes(name.size() - 5) + name.mid(4, name.size() - 5);
    TestObxFileLines lines(saved);
    int found = -1;
    for (const int index : lines.records("QtData")) {
        if (QByteArray::fromHex(lines.lines.at(index).trimmed()).contains(name)) {
            QCOMPARE(found, -1);
            found = index;
        }
    }
    QVERIFY(found >= 0);
    QByteArray value = QByteArray::fromHex(lines.lines.at(found).trimmed());
    const int blockAt = value.indexOf(block);
    QVERIFY(blockAt >= 4);
    QCOMPARE(value.mid(blockAt - 4, 4), TestStreams::int32Bytes(block.size()));
    value.replace(blockAt - 4, 4, TestStreams::int32Bytes(block.size() - 1));
    value.replace(value.indexOf(name), name.size(), odd);
    lines.lines[found] = value.toHex() + "\r\n";
    const QByteArray file = lines.join();

    MyObxManager baseline;
    QVERIFY(openFile(baseline, saved));
    const int baselineErrors = baseline.getConversionInfoConst().getErrors().size();
    MyParamVoiceControl voice = firstIo(baseline)->getParamVoiceControl();
    QCOMPARE(voice.getFriendlyName(), VoiceNameTstCarried);
    voice.setFriendlyName(QString());
    firstIo(baseline)->setParamVoiceControl(voice);
    const QByteArray expected = TestObxProject::savedBytes(baseline);

    MyObxManager opened;
    QStringList log;
    {
        TestLog::Lines logLines;
        QVERIFY(openFile(opened, file));
        log = logLines.lines();
    }
    QVERIFY2(log.contains(QStringLiteral("A damaged field was read as its default: voice name")),
             qPrintable(log.join(QLatin1Char('\n'))));
    QVERIFY(!log.join(QLatin1Char('\n')).contains(QLatin1String("could not be read and have been left out")));
    QVERIFY(opened.isModified());
    QCOMPARE(opened.getConversionInfoConst().getErrors().size(), baselineErrors + 1);
    QCOMPARE(opened.getModuleList().size(), baseline.getModuleList().size());
    const MyParamVoiceControl read = firstIo(opened)->getParamVoiceControl();
    QVERIFY(read.getFriendlyName().isEmpty());
    QCOMPARE(read.getVoiceAssistantType(), MyZvEnum::VA_SHUTTER);
    QVERIFY(read.getUseVoiceControl());
    const QByteArray resaved = TestObxProject::savedBytes(opened);
    QVERIFY2(resaved == expected, qPrintable(TestObxProject::savedDifference(expected, resaved)));
}

AMBERVAULT_TEST_APPLESS(TestCarriedFileValues)
#include "tst_carriedfilevalues.moc"

/*
 * Covers MyParamNgForObx records, the blocks in which a project file keeps parameters of rooms,
 * modules, I/Os, scenes, clocks, memos and zones. The writer puts each block into a hex line
 * holding a QVariant stream. The reader gathers the records in its QtData table and applies them
 * from last to first, so the earliest block for a target has the final word; modules take their
 * blocks in a first walk, I/Os in a second. Tests store records by hand or put raw lines into a
 * saved file, then compare project and log. Targets must exist before their blocks are loaded.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mydatetime.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/io/qbaseio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/obx/myparamngforobx.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testparamblockbytes.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

namespace {

constexpr quint32 RelaysAParamNg = 0x06000021;
constexpr quint32 RelaysBParamNg = 0x06000022;

// Two relay modules and the objects that carry blocks of their own.
void buildParamNgProject(MyObxManager& project)
{
    project.CreateModuleItem(QBaseModuleDefs::ModuleType(6), 0x21, QVersionNumber(2));
    project.CreateModuleItem(QBaseModuleDefs::ModuleType(6), 0x22, QVersionNumber(2));
    TestObxProject::addParamNgObjects(project);
}

// The records of the QtData lines written to the buffer, in file order.
QList<MyParamNgForObx> paramNgLinesRead(const QByteArray& written)
{
    QList<MyParamNgForObx> records;
    for (const QByteArray& line : written.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        // The stream keeps its own copy of the decoded bytes, so the temporary array may go. Lines
        // that do not hold such a record, such as section heads, are passed over without notice.
        QDataStream in(QByteArray::fromHex(line.trimmed()));
        QVariant value;
        in >> value;
        if (in.status() == QDataStream::Ok && value.userType() == qMetaTypeId<MyParamNgForObx>())
            records.append(value.value<MyParamNgForObx>());
    }
    return records;
}

QByteArray paramNgBlockOf(const QBaseModule& module)
{
    return TestParamBlockBytes::streamed(module);
}

// With type 0 and offset 0 the loaders take the record as the module's own block. The type is a
// plain int, so a test can also give a number that is no I/O type, such as 9999.
MyParamNgForObx paramNgRecord(quint32 address, int typeIo = 0, quint32 offset = 0,
                              const QByteArray& data = QByteArray())
{
    MyParamNgForObx record;
    record.setModuleAdr(address);
    record.setTypeIo(QBaseIoDefs::TypeIo(typeIo));
    record.setOffsetIo(offset);
    record.setData(data);
    return record;
}

// Every block of the project, in the writer's order.
void writeEveryParamNg(MyObxManager& project, QBuffer& buffer)
{
    // Rooms come first, then each module in list order with its I/Os, then the other objects;
    // writerOrderAndLoadBack compares the addresses against exactly this order.
    MyObxFileWriter writer(project);
    writer.writeParamNgRooms(buffer);
    for (const QBaseModule* module : project.getModuleList())
        writer.writeParamNgForModule(buffer, *module);
    writer.writeParamNgObjects(buffer);
}

// Puts the record straight into the table the loaders read, so they can be called without a file.
// The order of calls matters: the record stored first is applied last.
void storeParamNg(MyObxFileReader& reader, const MyParamNgForObx& record)
{
    reader.getTables().AddInQtDataTable(QVariant::fromValue(record));
}

// Takes the first `accepted` writes whole, then refuses every write.
class ParamNgRefusingDevice : public QIODevice
{
public:
    explicit ParamNgRefusingDevice(int accepted)
        : m_accepted(accepted)
    {
        // Opened here, since QIODevice refuses to write to a closed device and writeData would
        // then never be called or counted.
        open(QIODevice::WriteOnly);
    }

    int writes = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // Counts refused calls too: with m_accepted at 1, the first write returns its size, the
        // second returns -1 and writes stands at 2. A count of 2 thus shows that the writer
        // stopped at its first refusal.
        ++writes;
        return writes <= m_accepted ? size : -1;
    }

private:
    int m_accepted;
};

// A block's QtData line as the writer forms it; with nullFlag the value's
// null flag is set, a form the reader takes through the framework's reading.
QByteArray paramNgLine(const MyParamNgForObx& record, bool nullFlag = false)
{
    QByteArray raw;
    {
        QDataStream out(&raw, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << QVariant::fromValue(record);
    }
    // The stream begins with four bytes of type number, so the null flag is the byte at index 4.
    if (nullFlag)
        raw[4] = 1;
    return raw.toHex() + "\r\n";
}

// The line of a version 2 block: a plain length before the bytes.
QByteArray paramNgVersion2Line(const MyParamNgForObx& record)
{
    QByteArray raw;
    {
        QDataStream out(&raw, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        // An empty record serves only for its head, which truncate keeps: 4 bytes of type, 1 null
        // flag, 4 for the name's length, then MyParamNgForObx with its closing zero, 16 bytes. The
        // version number therefore starts at byte 25.
        out << QVariant::fromValue(MyParamNgForObx());
    }
    // The value's head: type, null flag, name.
    raw.truncate(9 + 16);
    QDataStream out(&raw, QIODevice::Append);
    // Version 2 has a bare byte count, and writeRawData adds no length of its own; writing the
    // array with << would put a second length before the bytes.
    out << qint32(2) << qint32(record.getModuleAdr()) << qint32(record.getTypeIo()) << qint32(record.getOffsetIo())
        << qint32(record.getData().size());
    out.writeRawData(record.getData().constData(), record.getData().size());
    return raw.toHex() + "\r\n";
}

// The saved file with lines put first in its QtData section, before the
// installation-wide parameters: both passes read them.
QByteArray withParamNgLinesFirst(const QByteArray& file, const QByteArray& lines)
{
    const QByteArray head("\r\nQtData\r\n*[ 1]***\r\n");
    // An empty result tells the caller that the section head was not found, so a test cannot pass
    // on a file that lacks the lines.
    const int at = file.indexOf(head);
    if (at < 0)
        return QByteArray();
    return file.left(at + head.size()) + lines + file.mid(at + head.size());
}

// project saved, then opened into opened.
bool reopenedParamNg(MyObxManager& project, MyObxManager& opened)
{
    QBuffer input;
    input.setData(TestObxProject::savedBytes(project));
    // The && keeps the reader from running on a buffer that did not open. The reader is a
    // temporary, gone before the caller looks at opened.
    return input.open(QIODevice::ReadOnly)
           && MyObxFileReader(opened).openObx(input, QStringLiteral("villa.obx"), false);
}

} // namespace

class TestMyObxFileReaderParamNg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void writerOrderAndLoadBack();
    void placeholderIoHasNoBlock();
    void noScenesWithoutGroups();
    void failedWritesFailTheSave();
    void loadersSplitModulesAndIos();
    void twoItemsForOneModuleEarliestWins();
    void missingTargetsAreLogged();
    void unreadableBlocksAreLogged();
    void emptyVersion2Block();
    void zoneBlockAfterReopen();
    void savedProjectReopensWithItsBlocks();
    void pulseCounterBlocksFoundAgain_data();
    void pulseCounterBlocksFoundAgain();
    void pulseCounterRefTimesComeBack_data();
    void pulseCounterRefTimesComeBack();
    void blockLinesOfAFile_data();
    void blockLinesOfAFile();
    void runsOfBlocksOfOneAddress();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyObxFileReaderParamNg::init()
{
    // Qt Test calls this before each test function and each data row. Several cases expect the
    // same texts, and a budget used up by an earlier one could keep them from being logged.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyObxFileReaderParamNg::initTestCase()
{
    MyObxManager::registerMetaType();
}

void TestMyObxFileReaderParamNg::writerOrderAndLoadBack()
{
    MyObxManager saved;
    buildParamNgProject(saved);
    TestObxProject::setEveryParamNg(saved, QStringLiteral("saved"));

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    writeEveryParamNg(saved, buffer);
    const QList<MyParamNgForObx> records = paramNgLinesRead(buffer.data());

    // Floor and room, each module then its I/Os, scene, clock, memo, zones.
    QList<quint32> expected{0xF4000001, 0xF4000002};
    for (const quint32 address : {RelaysAParamNg, RelaysBParamNg}) {
        const QBaseModule* module = saved.getModuleFromAddress(address);
        expected << address;
        // The module's address appears once for its own block and once more for each I/O: type and
        // offset tell these records apart, not the address.
        for (int index = 0; index < module->getNumberOfIo(); ++index)
            expected << address;
    }
    // The top byte gives the kind: 0xF4 floor and room, 0xFB scene, 0xF8 clock, 0xFC memo, 0xF7
    // zone. The numbers below it run on across the kinds, from 1 to 7.
    expected << 0xFB000003 << 0xF8000004 << 0xFC000005 << 0xF7000006 << 0xF7000007;
    QList<quint32> addresses;
    for (const MyParamNgForObx& record : records)
        addresses << record.getModuleAdr();
    QCOMPARE(addresses, expected);
    // Index 2 follows floor and room and is the block of the first module. Its relays start at
    // index 3, so index 5 is the relay at offset 2.
    const MyParamNgForObx& moduleBlock = records.at(2);
    QCOMPARE(moduleBlock.getTypeIo(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(moduleBlock.getData(), paramNgBlockOf(*saved.getModuleFromAddress(RelaysAParamNg)));
    const MyParamNgForObx& thirdRelay = records.at(5);
    QCOMPARE(thirdRelay.getTypeIo(), QBaseIoDefs::TypeTorIo);
    QCOMPARE(thirdRelay.getOffsetIo(), 2u);

    // Another project with the same objects takes every block back.
    MyObxManager opened;
    buildParamNgProject(opened);
    TestObxProject::setEveryParamNg(opened, QStringLiteral("other"));
    // The two projects must differ first; otherwise the final comparison would hold even if no
    // block were applied.
    QVERIFY(!TestObxProject::compareParamNg(saved, opened).isEmpty());
    MyObxFileReader reader(opened);
    for (const MyParamNgForObx& record : records)
        storeParamNg(reader, record);
    QVERIFY(reader.loadParamNg());
    QCOMPARE(TestObxProject::compareParamNg(saved, opened), QString());
}

void TestMyObxFileReaderParamNg::placeholderIoHasNoBlock()
{
    MyObxManager project;
    QBaseModule* fans = project.CreateModuleItem(QBaseModuleDefs::XKOLA01, 0x31, QVersionNumber(2));
    QVERIFY(fans);
    // The test depends on this type having placeholder I/Os; without one the count below would
    // prove nothing.
    QVERIFY(fans->getNumberOfIo(QBaseIoDefs::TypeDummyIo) > 0);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    MyObxFileWriter(project).writeParamNgForModule(buffer, *fans);
    const QList<MyParamNgForObx> records = paramNgLinesRead(buffer.data());
    QCOMPARE(records.size(), 1 + fans->getNumberOfIo() - fans->getNumberOfIo(QBaseIoDefs::TypeDummyIo));
    // Holds the offset expected next for each type. A type not seen yet answers 0, so its first
    // I/O must have offset 0 and the next 1, even with I/Os of other types in between.
    QHash<int, quint32> nextOffset;
    for (const MyParamNgForObx& record : records.mid(1)) {
        QVERIFY(record.getTypeIo() != QBaseIoDefs::TypeDummyIo);
        // Each I/O's offset is its own index among the I/Os of its type.
        QCOMPARE(record.getOffsetIo(), nextOffset.value(record.getTypeIo()));
        nextOffset[record.getTypeIo()] = record.getOffsetIo() + 1;
    }
}

void TestMyObxFileReaderParamNg::noScenesWithoutGroups()
{
    MyObxManager project;
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    MyObxFileWriter(project).writeParamNgObjects(buffer);
    // Other blocks may be written; what must not appear is a scene, known by the top byte 0xFB.
    for (const MyParamNgForObx& record : paramNgLinesRead(buffer.data()))
        QVERIFY(record.getModuleAdr() >> 24 != 0xFB);
}

void TestMyObxFileReaderParamNg::failedWritesFailTheSave()
{
    // A refused line once was logged and the save answered true for a file
    // that lacked it: every refusal now stops at once with false.
    MyObxManager project;
    buildParamNgProject(project);
    MyObxFileWriter writer(project);
    const QBaseModule& relaysA = *project.getModuleFromAddress(RelaysAParamNg);

    // The module's own block fails: its I/Os are not tried.
    ParamNgRefusingDevice refusing(0);
    QTest::ignoreMessage(QtWarningMsg, "Failed to serialize MyParamNgForObx");
    QVERIFY(!writer.writeParamNgForModule(refusing, relaysA));
    // One call means the writer gave up at the module's own block. Going on to the I/Os would
    // raise the count.
    QCOMPARE(refusing.writes, 1);

    // The module's block goes through, the first I/O fails.
    ParamNgRefusingDevice ioRefusing(1);
    QTest::ignoreMessage(QtWarningMsg, "Failed to serialize MyParamNgForObx of QBaseIo");
    QVERIFY(!writer.writeParamNgForModule(ioRefusing, relaysA));
    QCOMPARE(ioRefusing.writes, 2);

    ParamNgRefusingDevice roomsRefusing(0);
    QTest::ignoreMessage(QtWarningMsg, "Failed to serialize MyParamNgForObx for room");
    QVERIFY(!writer.writeParamNgRooms(roomsRefusing));
    QCOMPARE(roomsRefusing.writes, 1);

    ParamNgRefusingDevice objectsRefusing(0);
    QTest::ignoreMessage(QtWarningMsg, "Failed to serialize MyParamNgForObx of QAmbScene");
    QVERIFY(!writer.writeParamNgObjects(objectsRefusing));
    QCOMPARE(objectsRefusing.writes, 1);

    // A device taking every line: each answers true.
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(writer.writeParamNgRooms(buffer));
    QVERIFY(writer.writeParamNgForModule(buffer, relaysA));
    QVERIFY(writer.writeParamNgObjects(buffer));
}

void TestMyObxFileReaderParamNg::loadersSplitModulesAndIos()
{
    MyObxManager source;
    buildParamNgProject(source);
    QBaseModule* sourceA = source.getModuleFromAddress(RelaysAParamNg);
    sourceA->addChildModule(source.getModuleFromAddress(RelaysBParamNg));
    QBaseIo* sourceIo = sourceA->getIo(QBaseIoDefs::TypeTorIo, 1);
    sourceIo->setImageXolm05(QStringLiteral("lamp"), QBaseIo::ImageXolm05);
    const QByteArray ioBytes = TestParamBlockBytes::streamed(*sourceIo);

    MyObxManager project;
    buildParamNgProject(project);
    QBaseModule* relaysA = project.getModuleFromAddress(RelaysAParamNg);
    QBaseIo* relay = relaysA->getIo(QBaseIoDefs::TypeTorIo, 1);
    MyObxFileReader reader(project);
    // Both blocks are in the table from the start. Each loader has to pick its own kind and leave
    // the other alone: after loadParamNgIo the image is there and the child is not, and the module
    // block is still at hand for loadParamNgModule.
    storeParamNg(reader, paramNgRecord(RelaysAParamNg, 0, 0, paramNgBlockOf(*sourceA)));
    storeParamNg(reader, paramNgRecord(RelaysAParamNg, QBaseIoDefs::TypeTorIo, 1, ioBytes));

    QVERIFY(reader.loadParamNgIo());
    QCOMPARE(relay->getImageXolm05(QBaseIo::ImageXolm05), QStringLiteral("lamp"));
    QVERIFY(relaysA->getChildModules().isEmpty());
    QVERIFY(reader.loadParamNgModule());
    QCOMPARE(relaysA->getChildModules().keys(), QList<quint32>{RelaysBParamNg});
}

void TestMyObxFileReaderParamNg::twoItemsForOneModuleEarliestWins()
{
    MyObxManager source;
    buildParamNgProject(source);
    QBaseModule* sourceA = source.getModuleFromAddress(RelaysAParamNg);
    // The two blocks differ only in the child module, so the child's presence tells which of them
    // was applied last.
    const QByteArray withoutChild = paramNgBlockOf(*sourceA);
    sourceA->addChildModule(source.getModuleFromAddress(RelaysBParamNg));
    const QByteArray withChild = paramNgBlockOf(*sourceA);

    MyObxManager project;
    buildParamNgProject(project);
    MyObxFileReader reader(project);
    // Stored first in the file, applied last.
    storeParamNg(reader, paramNgRecord(RelaysAParamNg, 0, 0, withChild));
    storeParamNg(reader, paramNgRecord(RelaysAParamNg, 0, 0, withoutChild));
    QVERIFY(reader.loadParamNg());
    QCOMPARE(project.getModuleFromAddress(RelaysAParamNg)->getChildModules().keys(),
             QList<quint32>{RelaysBParamNg});
}

void TestMyObxFileReaderParamNg::missingTargetsAreLogged()
{
    MyObxManager project;
    buildParamNgProject(project);
    MyObxFileReader reader(project);
    const QBaseModule* relaysA = project.getModuleFromAddress(RelaysAParamNg);
    // This record is an I/O block, yet loadParamNgModule also reports its module as missing, so
    // the module is looked up whatever the record's type. The next record names a module that
    // exists, and its offset 40 is reported only where I/Os are loaded.
    storeParamNg(reader, paramNgRecord(0x06000099, QBaseIoDefs::TypeTorIo, 0));
    storeParamNg(reader, paramNgRecord(RelaysAParamNg, QBaseIoDefs::TypeTorIo, 40));
    storeParamNg(reader, paramNgRecord(0xF9000001));
    storeParamNg(reader, paramNgRecord(0xF4000063));
    storeParamNg(reader, paramNgRecord(0xF7000063));
    storeParamNg(reader, paramNgRecord(0xF8000063));
    storeParamNg(reader, paramNgRecord(0xFB000063));
    storeParamNg(reader, paramNgRecord(0xFC000063));
    storeParamNg(reader, paramNgRecord(0xFD000001));

    const QString ioMissing = QStringLiteral("IO not found with type 1 at offset 40 from module %1")
                                  .arg(relaysA->getModuleNameWithAdr(false, false));
    // Each loader, and each pass of the last one, names the missing module.
    QTest::ignoreMessage(QtWarningMsg, "Item does not have a known ModType 0xf9000001");
    QTest::ignoreMessage(QtWarningMsg, "Module not found 100663449");
    QVERIFY(reader.loadParamNgModule());
    QTest::ignoreMessage(QtWarningMsg, "Item does not have a known ModType 0xf9000001");
    QTest::ignoreMessage(QtWarningMsg, "Module not found 100663449");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(ioMissing));
    QVERIFY(reader.loadParamNgIo());

    QTest::ignoreMessage(QtWarningMsg, "Item does not have a known ModType 0xf9000001");
    QTest::ignoreMessage(QtWarningMsg, "Module not found 100663449");
    QTest::ignoreMessage(QtWarningMsg, "No room found with serial 0xf4000063");
    // A zone's block carries 0xF7 in its top byte, but the message names the zone with 0x44, so
    // 0xF7000063 is reported as 0x44000063.
    QTest::ignoreMessage(QtWarningMsg, "No zone found with serial 0x44000063");
    QTest::ignoreMessage(QtWarningMsg, "No clock found with serial 0xf8000063");
    QTest::ignoreMessage(QtWarningMsg, "No scene found with serial 0xfb000063");
    QTest::ignoreMessage(QtWarningMsg, "No memo found with serial 0xfc000063");
    QTest::ignoreMessage(QtWarningMsg, "Special ModType not handled 0xfd000001");
    // From here on the messages belong to the second walk, over the I/Os. A missing room, zone,
    // clock, scene or memo is expected once, while an unknown kind or a missing module is named in
    // both walks.
    QTest::ignoreMessage(QtWarningMsg, "Item does not have a known ModType 0xf9000001");
    QTest::ignoreMessage(QtWarningMsg, "Module not found 100663449");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(ioMissing));
    // None of the nine records finds its target, yet the answer is true: a stray block does not
    // make the loading fail.
    QVERIFY(reader.loadParamNg());
}

void TestMyObxFileReaderParamNg::unreadableBlocksAreLogged()
{
    MyObxManager project;
    buildParamNgProject(project);
    const QBaseModule* relaysA = project.getModuleFromAddress(RelaysAParamNg);
    const QBaseIo* relay = relaysA->getIo(QBaseIoDefs::TypeTorIo, 0);
    MyObxFileReader reader(project);
    // A version the module reads, then nothing: the block is cut.
    QByteArray cut;
    {
        QDataStream out(&cut, QIODevice::WriteOnly);
        out << qint32(1);
    }
    storeParamNg(reader, paramNgRecord(RelaysAParamNg, 0, 0, cut));
    // No bytes at all: the I/O cannot read even a version, so a line about that is expected in
    // addition to the loader's own. The cut module block above brings the loader's line.
    storeParamNg(reader, paramNgRecord(RelaysAParamNg, QBaseIoDefs::TypeTorIo, 0, QByteArray()));

    const QString unreadable = QStringLiteral("%1: Unable to deSerializeParam for MyParamNgForObx of %2");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(unreadable.arg(QLatin1String("loadParamNgModule"),
                                                                 relaysA->getModuleNameWithAdr(false, false))));
    QVERIFY(reader.loadParamNgModule());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to extract version of")));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(unreadable.arg(QLatin1String("loadParamNgIo"),
                                                                 relay->getNameWithAddress(false, false, false))));
    QVERIFY(reader.loadParamNgIo());
}

void TestMyObxFileReaderParamNg::emptyVersion2Block()
{
    MyObxManager project;
    buildParamNgProject(project);
    MyRoomObject* floor = project.getHouseLayoutRef().getAllRoomFloorList().value(0);
    QVERIFY(floor);
    floor->setImageXolm05(QStringLiteral("kept"));

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Version 2, the floor's key, type 0, offset 0 and a length of 0: the block ends right
        // after the length and must still read as Ok with no data, not as cut off.
        out << qint32(2) << qint32(floor->getParamKey()) << qint32(0) << qint32(0) << qint32(0);
    }
    MyParamNgForObx record;
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(record.getData().isEmpty());

    MyObxFileReader reader(project);
    storeParamNg(reader, record);
    // The floor reads an empty stream: it says so and keeps what it had.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Unable to extract version of MyRoomObject")));
    QVERIFY(reader.loadParamNg());
    QCOMPARE(floor->getImageXolm05(), QStringLiteral("kept"));
}

void TestMyObxFileReaderParamNg::zoneBlockAfterReopen()
{
    // Zones are numbered anew on every load; their blocks follow the table
    // offset, so a reopened project with other zone numbers finds them.
    MyObxManager saved;
    buildParamNgProject(saved);
    TestObxProject::setEveryParamNg(saved, QStringLiteral("saved"));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    writeEveryParamNg(saved, buffer);

    MyObxManager opened;
    // These two zones are made first, so the project's own zones get other numbers than in saved.
    // The opened project gets no values from setEveryParamNg, so what the comparison finds equal
    // must come from the blocks.
    opened.createNewZone();
    opened.createNewZone();
    buildParamNgProject(opened);
    MyObxFileReader reader(opened);
    for (const MyParamNgForObx& record : paramNgLinesRead(buffer.data()))
        storeParamNg(reader, record);
    QVERIFY(reader.loadParamNg());
    QCOMPARE(TestObxProject::compareParamNg(saved, opened), QString());
}

void TestMyObxFileReaderParamNg::pulseCounterBlocksFoundAgain_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("first input") << 0;
    QTest::newRow("third input") << 2;
    // Written with its I/O number, 3, while it is the only I/O of its type.
    QTest::newRow("combination") << 3;
}

// Each I/O of a pulse counter gets its own block back on opening.
void TestMyObxFileReaderParamNg::pulseCounterBlocksFoundAgain()
{
    QFETCH(int, index);
    MyObxManager project;
    // The cast comes before the shift, so a type of 128 or more cannot overflow a signed int. Once
    // addModule answers true the module belongs to the project, and the test does not delete it.
    auto* module = new QPulseModule(quint32(QBaseModuleDefs::XKIPO01) << 24 | 0x123, QVersionNumber(2));
    QVERIFY(project.addModule(module));
    module->getIo(index)->setImageXolm05(QStringLiteral("meter.png"), QBaseIo::ImageXolm05);
    MyObxManager opened;
    QVERIFY(reopenedParamNg(project, opened));
    const QBaseModule* read = opened.getModuleFromAddress(module->getAbsoluteAdr());
    QVERIFY(read);
    // The other I/Os are checked too: a block applied to the wrong one would show as an image at
    // another index.
    for (int i = 0; i < read->getNumberOfIo(); ++i)
        QCOMPARE(read->getIo(i)->getImageXolm05(QBaseIo::ImageXolm05),
                 i == index ? QStringLiteral("meter.png") : QString());
}

void TestMyObxFileReaderParamNg::pulseCounterRefTimesComeBack_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("refType");
    // For 0 the expected result is the same as for an I/O never touched, so those rows show only
    // that no other value turns up.
    for (const int refType : {0, 1, 2, 3, 254, 255}) {
        QTest::addRow("first input %d", refType) << 0 << refType;
        QTest::addRow("combination %d", refType) << 3 << refType;
    }
}

// The reference time of an input and of the combination lives only in their
// own blocks: it comes back on opening, the other I/Os keep the first.
void TestMyObxFileReaderParamNg::pulseCounterRefTimesComeBack()
{
    QFETCH(int, index);
    QFETCH(int, refType);
    MyObxManager project;
    auto* module = new QPulseModule(quint32(QBaseModuleDefs::XKIPO01) << 24 | 0x123, QVersionNumber(2));
    QVERIFY(project.addModule(module));
    // An input is tried first by pointer, where a failed cast gives null. Otherwise the I/O must
    // be the combination; the cast by reference throws if it is neither.
    const auto refTypeOf = [](const QBaseIo* io) {
        if (const auto* pulse = dynamic_cast<const QPulseIo*>(io))
            return int(pulse->getRefType());
        return int(dynamic_cast<const QPulseCombinationIo&>(*io).getRefType());
    };
    QBaseIo* io = module->getIo(index);
    if (auto* pulse = dynamic_cast<QPulseIo*>(io))
        QVERIFY(pulse->setRefType(refType));
    else
        QVERIFY(dynamic_cast<QPulseCombinationIo&>(*io).setRefType(refType));
    MyObxManager opened;
    QVERIFY(reopenedParamNg(project, opened));
    const QBaseModule* read = opened.getModuleFromAddress(module->getAbsoluteAdr());
    QVERIFY(read);
    for (int i = 0; i < read->getNumberOfIo(); ++i)
        QCOMPARE(refTypeOf(read->getIo(i)), i == index ? refType : 0);
}

void TestMyObxFileReaderParamNg::savedProjectReopensWithItsBlocks()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    // Dynamic I/Os, and the I/Os of type 92 made from its parameter table,
    // come back from their records on opening, not from their blocks.
    const QList<QBaseModule*> modules = project.getModuleList();
    // The loop runs over a copy, since takeModule changes the project's own list. A module taken
    // out no longer belongs to the project, so it is deleted here.
    for (QBaseModule* module : modules) {
        if (module->getFlattenedDynamicIosCount() > 0 || module->getModuleType() == 92)
            delete project.takeModule(module);
    }
    TestObxProject::setEveryParamNg(project, QStringLiteral("file"));
    // Chosen after the removal, so neither points to a deleted module. The link between them is
    // made after setEveryParamNg and has to come back on opening as well.
    QBaseModule* first = project.getModuleList().value(0);
    QBaseModule* second = project.getModuleList().value(1);
    second->assignNewParentModule(first);

    QBuffer saved;
    QVERIFY(saved.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(saved, QStringLiteral("Villa"), true, true, true));

    MyObxManager opened;
    {
        QBuffer input;
        input.setData(saved.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened);
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    QCOMPARE(opened.getModuleFromAddress(first->getAbsoluteAdr())->getChildModules().keys(),
             QList<quint32>{second->getAbsoluteAdr()});

    QBuffer again;
    QVERIFY(again.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(opened).saveObxToDisk(again, QStringLiteral("Villa"), true, true, true));
    // Saving the opened project gives the same bytes only if nothing that reaches the file was
    // lost, moved or changed; the fixed clock keeps times from making a difference.
    QCOMPARE(again.data(), saved.data());
    MyDateTime::clearFixed();
}

void TestMyObxFileReaderParamNg::blockLinesOfAFile_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("builtIn");      // the module block marking it built in won
    QTest::addColumn<QString>("relayImage"); // what the first relay's block set
    QTest::addColumn<int>("unread");
    QTest::addColumn<int>("undecoded");      // "Unable to deserialize data" lines, both passes

    MyObxManager source;
    buildParamNgProject(source);
    QBaseModule* sourceA = source.getModuleFromAddress(RelaysAParamNg);
    // Taken before setBuiltIn, so the two module blocks differ in this one flag and the value read
    // back tells which block won.
    const QByteArray plain = paramNgBlockOf(*sourceA);
    sourceA->setBuiltIn(true);
    const QByteArray builtIn = paramNgBlockOf(*sourceA);
    // Changes the source I/O on each call and returns a block with its state at that point, so
    // blocks made earlier keep their own image.
    const auto ioBlock = [&source](const QString& image) {
        QBaseIo* io = source.getModuleFromAddress(RelaysAParamNg)->getIo(QBaseIoDefs::TypeTorIo, 0);
        io->setImageXolm05(image, QBaseIo::ImageXolm05);
        return paramNgRecord(RelaysAParamNg, QBaseIoDefs::TypeTorIo, 0, TestParamBlockBytes::streamed(*io));
    };
    const MyParamNgForObx builtInBlock = paramNgRecord(RelaysAParamNg, 0, 0, builtIn);
    const MyParamNgForObx plainBlock = paramNgRecord(RelaysAParamNg, 0, 0, plain);
    const QByteArray good = paramNgLine(builtInBlock);
    // Cut at half its hex digits, the line still starts like a valid value but its record ends too
    // early.
    const QByteArray cut = good.left(good.size() / 2) + "\r\n";
    const QByteArray badIoType = paramNgLine(paramNgRecord(RelaysAParamNg, 9999, 0, builtIn));
    QByteArray badVersion = QByteArray::fromHex(good.trimmed());
    // The version is a four-byte number, most significant byte first, right after the 25 bytes of
    // the head. Index 28 is its lowest byte, so the version becomes 7.
    badVersion[9 + 16 + 3] = 7;
    const QByteArray unknownVersion = badVersion.toHex() + "\r\n";

    QTest::newRow("none") << QByteArray() << false << QString() << 0 << 0;
    QTest::newRow("one block") << good << true << QString() << 0 << 0;
    // The flag expected follows the line put first: built in, then plain gives true, the other
    // order false. The rows with a null flag or version 2 repeat this for the two other forms a
    // line can take.
    QTest::newRow("earliest of two wins") << good + paramNgLine(plainBlock) << true << QString() << 0 << 0;
    QTest::newRow("earliest of two wins, other way") << paramNgLine(plainBlock) + good << false << QString() << 0
                                                     << 0;
    QTest::newRow("null flag first") << paramNgLine(builtInBlock, true) + paramNgLine(plainBlock) << true << QString()
                                     << 0 << 0;
    QTest::newRow("null flag last") << paramNgLine(plainBlock) + paramNgLine(builtInBlock, true) << false
                                    << QString() << 0 << 0;
    QTest::newRow("version 2") << paramNgVersion2Line(builtInBlock) << true << QString() << 0 << 0;
    QTest::newRow("version 2 after version 1") << paramNgLine(plainBlock) + paramNgVersion2Line(builtInBlock)
                                               << false << QString() << 0 << 0;
    QTest::newRow("I/O blocks, earliest wins")
        << paramNgLine(ioBlock(QStringLiteral("first"))) + paramNgLine(ioBlock(QStringLiteral("second")), true)
               + paramNgLine(ioBlock(QStringLiteral("third")))
        << false << QStringLiteral("first") << 0 << 0;
    // One damaged line counts once in the project's entry but is logged twice, since both passes
    // over the section try to decode it.
    QTest::newRow("cut") << cut << false << QString() << 1 << 2;
    QTest::newRow("cut, then good") << cut + good << true << QString() << 1 << 2;
    // The damaged line in the middle neither hides the good block before it nor lets the plain one
    // after it win.
    QTest::newRow("good, then cut") << good + cut + paramNgLine(plainBlock) << true << QString() << 1 << 2;
    QTest::newRow("unhandled I/O type") << badIoType << false << QString() << 1 << 2;
    QTest::newRow("unknown version") << unknownVersion << false << QString() << 1 << 2;
    // Decoded bytes are kept in chunks: blocks on both sides of a chunk's end,
    // and a block longer than a chunk.
    QByteArray manyBlocks = paramNgLine(ioBlock(QStringLiteral("first")));
    const QByteArray laterBlock = paramNgLine(ioBlock(QStringLiteral("later")));
    // The lines are hex, two digits to a byte, so 1200 * 1024 digits give about 600 KB of decoded
    // blocks. A later block that won over the first one would show as the image "later".
    while (manyBlocks.size() < 1200 * 1024)
        manyBlocks += laterBlock;
    QTest::newRow("blocks over many chunks") << manyBlocks + good << true << QStringLiteral("first") << 0 << 0;
    // The plain block is followed by 600 * 1024 zero bytes, which must not spoil it. It stands
    // first, so it wins and the flag is false; if the long block were lost, the good one after it
    // would give true.
    QTest::newRow("block longer than a chunk")
        << paramNgLine(paramNgRecord(RelaysAParamNg, 0, 0, plain + QByteArray(600 * 1024, '\0'))) + good << false
        << QString() << 0 << 0;
    QTest::newRow("upper-case digits") << good.toUpper() << true << QString() << 0 << 0;
    // Blanks at a line's ends are not part of it; blanks inside are.
    const QByteArray goodDigits = good.trimmed();
    QTest::newRow("blanks around a block") << " \t" + goodDigits + " \t\v\f\r\n" << true << QString() << 0 << 0;
    QTest::newRow("blanks around blocks, earliest wins")
        << "  " + paramNgLine(plainBlock).trimmed() + "\t\r\n" + goodDigits + "   \r\n" << false << QString() << 0 << 0;
    // The blank falls after 20 bytes, inside the type name that fills bytes 9 to 24. The line
    // still counts as the built-in block and, being first, wins.
    QTest::newRow("blank inside a block")
        << goodDigits.left(40) + " " + goodDigits.mid(40) + "\r\n" + paramNgLine(plainBlock) << true << QString()
        << 0 << 0;
    QTest::newRow("damaged between I/O blocks")
        << paramNgLine(ioBlock(QStringLiteral("first"))) + badIoType + paramNgLine(ioBlock(QStringLiteral("second")))
        << false << QStringLiteral("first") << 1 << 2;
}

void TestMyObxFileReaderParamNg::blockLinesOfAFile()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, builtIn);
    QFETCH(QString, relayImage);
    QFETCH(int, unread);
    QFETCH(int, undecoded);

    MyObxManager saved;
    buildParamNgProject(saved);
    QBuffer written;
    QVERIFY(written.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(saved).saveObxToDisk(written, QStringLiteral("Villa"), true, true, true));
    // The saved file has blocks of its own for the same module and relay. The lines under test go
    // before them and win as the earliest; a damaged line wins nothing, and the file's own plain
    // values show instead.
    QByteArray bytes = withParamNgLinesFirst(written.data(), lines);
    QVERIFY(!bytes.isEmpty());

    MyObxManager opened;
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    MyObxFileReader reader(opened);
    // The capture starts before opening, so lines from both passes are in it.
    TestLog::Lines log(false);
    QVERIFY(reader.openObx(device, QStringLiteral("/projects/villa.obx"), false));

    const QBaseModule* relaysA = opened.getModuleFromAddress(RelaysAParamNg);
    QVERIFY(relaysA);
    QCOMPARE(relaysA->getBuiltIn(), builtIn);
    QCOMPARE(relaysA->getIo(QBaseIoDefs::TypeTorIo, 0)->getImageXolm05(QBaseIo::ImageXolm05), relayImage);
    QStringList unreadEntries;
    for (const myObxConversionInfo::ErrorItem& item : opened.getConversionInfoConst().getErrors()) {
        if (item.description.contains(QLatin1String("could not be read")))
            unreadEntries.append(item.description);
    }
    const QStringList expected{
        QStringLiteral("%1 line(s) of the project file could not be read and have been left out.").arg(unread)};
    // With nothing unread there must be no entry at all, not one that says 0 lines.
    QCOMPARE(unreadEntries, unread > 0 ? expected : QStringList());
    QCOMPARE(log.lines().filter(QStringLiteral("Unable to deserialize data")).size(), undecoded);
}

void TestMyObxFileReaderParamNg::runsOfBlocksOfOneAddress()
{
    // Blocks of one address come together: each block of a run is still
    // applied or reported on its own, and a run of another address between
    // two runs of the same one changes nothing.
    MyObxManager source;
    buildParamNgProject(source);
    QBaseIo* sourceIo = source.getModuleFromAddress(RelaysAParamNg)->getIo(QBaseIoDefs::TypeTorIo, 2);
    sourceIo->setImageXolm05(QStringLiteral("run"), QBaseIo::ImageXolm05);
    const QByteArray ioBytes = TestParamBlockBytes::streamed(*sourceIo);

    MyObxManager project;
    buildParamNgProject(project);
    MyObxFileReader reader(project);
    // Stored last first: applied in this order.
    const QList<MyParamNgForObx> applied{
        paramNgRecord(0x06000099, QBaseIoDefs::TypeTorIo, 0), paramNgRecord(0x06000099, QBaseIoDefs::TypeTorIo, 1),
        paramNgRecord(0xF9000001),
        paramNgRecord(0xF9000001),
        paramNgRecord(RelaysAParamNg, QBaseIoDefs::TypeTorIo, 2, ioBytes),
        paramNgRecord(0x06000099),
        paramNgRecord(RelaysBParamNg, QBaseIoDefs::TypeTorIo, 2, ioBytes),
    };
    // Walked backwards: the loaders apply the last stored record first, so the list above is also
    // the order of the log lines.
    for (auto it = applied.crbegin(); it != applied.crend(); ++it)
        storeParamNg(reader, *it);
    {
        TestLog::Lines log(false);
        QVERIFY(reader.loadParamNgIo());
        // The whole log is compared, so order, repeats and extra lines count, which ignoreMessage
        // would not check. The two relay blocks are applied without a line, and the block for
        // 0x06000099 with type 0 is reported although this loader handles I/Os.
        QCOMPARE(log.lines(), QStringList({"Module not found 100663449", "Module not found 100663449",
                                           "Item does not have a known ModType 0xf9000001",
                                           "Item does not have a known ModType 0xf9000001",
                                           "Module not found 100663449"}));
    }
    QCOMPARE(project.getModuleFromAddress(RelaysAParamNg)
                 ->getIo(QBaseIoDefs::TypeTorIo, 2)
                 ->getImageXolm05(QBaseIo::ImageXolm05),
             QStringLiteral("run"));
    QCOMPARE(project.getModuleFromAddress(RelaysBParamNg)
                 ->getIo(QBaseIoDefs::TypeTorIo, 2)
                 ->getImageXolm05(QBaseIo::ImageXolm05),
             QStringLiteral("run"));
    // Sets both images to another value, so the check at the end cannot pass on what the first
    // load left behind.
    for (const quint32 address : {RelaysAParamNg, RelaysBParamNg})
        project.getModuleFromAddress(address)->getIo(QBaseIoDefs::TypeTorIo, 2)->setImageXolm05(
            QStringLiteral("other"), QBaseIo::ImageXolm05);
    {
        // Ten lines are expected, five for each walk. Without this reset, the same lines logged
        // just above could count against their budget and be held back.
        MyLogRepeats::forgetBudgetsForTest();
        TestLog::Lines log(false);
        QVERIFY(reader.loadParamNg());
        // Each of the two walks names every block of the missing module, in
        // the blocks' order; the I/O walk finds the modules the first found.
        const QStringList walk{"Module not found 100663449", "Module not found 100663449",
                               "Item does not have a known ModType 0xf9000001",
                               "Item does not have a known ModType 0xf9000001", "Module not found 100663449"};
        QCOMPARE(log.lines(), walk + walk);
    }
    for (const quint32 address : {RelaysAParamNg, RelaysBParamNg})
        QCOMPARE(project.getModuleFromAddress(address)
                     ->getIo(QBaseIoDefs::TypeTorIo, 2)
                     ->getImageXolm05(QBaseIo::ImageXolm05),
                 QStringLiteral("run"));
}

AMBERVAULT_TEST_APPLESS(TestMyObxFileReaderParamNg)
#include "tst_myobxfilereaderparamng.moc"

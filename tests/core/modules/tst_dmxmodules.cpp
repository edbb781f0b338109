/*
 * Checks two DMX output modules, QDmxModule and MyLuxa02Module, through their shared QBaseModule
 * interface and, where they differ, through each class's own methods. Cases that cover both take a
 * Gen value from their data row, and the helpers turn it into an address, a module and its
 * outputs. The helpers also cast the base pointer back to the class that Gen stands for, so a
 * module and its Gen must stay paired. Status cases send a push through updateStatus, then compare
 * the returned changes and the state of the outputs. Parameter cases write and read a byte block
 * that does not carry the outputs. Expected log lines count as results too.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"

#include "core/io/qtorio.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// First generation (QDmxModule) and second generation (MyLuxa02Module).
enum Gen { Gen1, Gen2 };

// The module type sits in the top byte: 52 (0x34) gives 0x34000101 and 74 (0x4A) gives 0x4A000202.
// newModule expects the module to report both that type and the whole address. Cases that need a
// second module add 1, which changes the address but not the type.
quint32 adrOfDmxModules(Gen gen)
{
    return gen == Gen1 ? (quint32(52) << 24) | 0x000101 : (quint32(74) << 24) | 0x000202;
}

// The wider numbers go through qToLittleEndian, so the record holds the same bytes whatever the
// byte order of the host.
TModule makeRecordDmxModules(quint32 absoluteAdr, const QByteArray& name)
{
    TModule record;
    // Fields not set below must read as zero, not as leftover stack bytes. Clearing first also
    // puts zero bytes behind a short name.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x40;
    record.localAdr = qToLittleEndian(quint16(0x0044));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(12));
    // At most 63 bytes are copied, so a longer name is cut rather than written on past that point.
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

// Type 25 is the type the DMX rows of getters ask for. The 77 in the first image slot is a marker
// that appendFromRecord looks for to see that the record was really read.
TIn makeIoRecord(quint16 ioNum, const QByteArray& name)
{
    TIn record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.ioNum = qToLittleEndian(ioNum);
    record.ioType = 25;
    record.image[0] = qToLittleEndian(quint16(77));
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

// The gen passed here must be the one given to addRgb and removeOutput for the same module,
// because their static_cast has no run-time check.
std::unique_ptr<QBaseModule> makeModuleDmxModules(Gen gen, const QVersionNumber& version = QVersionNumber(12))
{
    if (gen == Gen1)
        return std::unique_ptr<QBaseModule>(new QDmxModule(adrOfDmxModules(gen), version));
    return std::unique_ptr<QBaseModule>(new MyLuxa02Module(adrOfDmxModules(gen), version));
}

// An RGB output added the way each generation's dialog adds one.
QDmxIo* addRgb(QBaseModule* module, Gen gen, quint16 start)
{
    // addItem builds the output, picks its number and adds it in one call, and gives null when it
    // refuses.
    if (gen == Gen2)
        return static_cast<MyLuxa02Module*>(module)->addItem(MyZvEnum::DMX_TYPE_RGB, start);
    // The first generation wants a finished output. The present count is offered as its number,
    // but appendIo may replace it when that number is taken.
    auto* io = new QDmxIo(module, module->getNumberOfIo());
    io->setDmxType(MyZvEnum::DMX_TYPE_RGB);
    io->setBaseAdress(start);
    // A negative result means the module did not take the output, so it still belongs to this
    // function and is deleted here. After a successful append it must not be deleted.
    if (static_cast<QDmxModule*>(module)->appendIo(io) < 0) {
        delete io;
        return nullptr;
    }
    return io;
}

// Both removeIo methods look for this very output and return false when the module does not hold
// it.
bool removeOutput(QBaseModule* module, Gen gen, QDmxIo* io)
{
    if (gen == Gen1)
        return static_cast<QDmxModule*>(module)->removeIo(io);
    return static_cast<MyLuxa02Module*>(module)->removeIo(io);
}

// The states arrive as a plain int so that rows can write 0x04 directly; the default of 0 sets no
// state flag.
MyDmxChannelData chan(quint8 offset, quint8 value, int states = 0)
{
    MyDmxChannelData data;
    data.setOffset(offset);
    data.setValue(value);
    data.setStates(MyDmxChannelData::DmxStates(states));
    return data;
}

// updateStatus accepts a value only as a QList of channel records. A bare int or a single record
// in the variant is refused, which two rows of updateStatus_data check.
QVariant channels(const QList<MyDmxChannelData>& list)
{
    return QVariant::fromValue(list);
}

// Serves both as input and as expected result: updateStatus and getStatus answer with the same
// kind of object, so a test can build the answer it wants and compare whole objects.
MyStatusData makePushDmxModules(quint32 absoluteAdr, int type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeIo(type));
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

// QDataStream is big-endian by default, so the value 2 becomes the bytes 00 00 00 02. The tests
// put such a number in front of the base block as the module's version.
QByteArray qint32sDmxModules(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// The read warnings start with the class name, so the expected texts are built from this one.
QString className(Gen gen)
{
    return gen == Gen1 ? QStringLiteral("QDmxModule") : QStringLiteral("MyLuxa02Module");
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockDmxModules = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

// Needed to carry Gen through QTest::addColumn and QFETCH, which work on meta-types. The macro has
// to stand at global scope, so it comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(Gen)

class TestDmxModules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function, and once more for each data row.
    void init();
    void initTestCase();
    // Qt Test pairs functions by name: newModule_data fills the table, then newModule runs once
    // per row. Renaming one of the two without the other breaks the pair, and QFETCH then finds no
    // data.
    void newModule_data();
    void newModule();
    void updatable_data();
    void updatable();
    void getters_data();
    void getters();
    void ioTypeIndex_data();
    void ioTypeIndex();
    void appendFromRecord_data();
    void appendFromRecord();
    // Functions without a matching _data partner run once and build their own modules.
    void firstGenAppendAndRemove();
    void firstGenNewOutputTakesLowestFreeNumber();
    void firstGenRefusesOutputOfAnotherModule();
    void secondGenAddItem_data();
    void secondGenAddItem();
    void secondGenLimitAndRemove();
    void addressFree_data();
    void addressFree();
    void updateStatus_data();
    void updateStatus();
    void getStatus_data();
    void getStatus();
    void paramBlockBytes_data();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestDmxModules::init()
{
    // Rows share message texts; for instance both generations expect "offset out of range".
    // QTest::ignoreMessage fails a case whose message does not arrive, so a line held back because
    // an earlier row had logged it would fail the later one.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestDmxModules::initTestCase()
{
    // Runs once, before the first case. In Qt 5 a QVariant holding a custom type without a
    // registered comparator is not compared by content, so two equal channel lists would count as
    // different in QCOMPARE.
    MyDmxChannelData::registerMetaType();
    // Status records compare their values through the meta-type system.
    QMetaType::registerEqualsComparator<QList<MyDmxChannelData>>();
}

void TestDmxModules::newModule_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::addColumn<bool>("fromRecord");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<int>("maxIo");

    QTest::newRow("first gen, new") << Gen1 << false << 52 << "XLUXA01" << 8;
    QTest::newRow("first gen, record") << Gen1 << true << 52 << "XLUXA01" << 8;
    QTest::newRow("second gen, new") << Gen2 << false << 74 << "XLUXA02" << 64;
    QTest::newRow("second gen, record") << Gen2 << true << 74 << "XLUXA02" << 64;
}

void TestDmxModules::newModule()
{
    QFETCH(Gen, gen);
    QFETCH(bool, fromRecord);
    QFETCH(int, type);
    QFETCH(QString, refName);
    QFETCH(int, maxIo);

    // The record is filled in for each row, although only the rows with fromRecord set pass it to
    // a constructor.
    const TModule record = makeRecordDmxModules(adrOfDmxModules(gen), "Stage");
    std::unique_ptr<QBaseModule> module;
    if (!fromRecord)
        module = makeModuleDmxModules(gen);
    else if (gen == Gen1)
        module.reset(new QDmxModule(&record, nullptr));
    else
        module.reset(new MyLuxa02Module(&record, nullptr));

    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getAbsoluteAdr(), adrOfDmxModules(gen));
    QCOMPARE(module->getRefName(), refName);
    // A record brings its own name. Without one the name is built from the reference name, as in
    // "Module XLUXA01".
    QCOMPARE(module->getModuleName(), fromRecord ? QStringLiteral("Stage") : QStringLiteral("Module ") + refName);
    // A module loaded from a record starts as away, while one just created does not. A push that
    // carries the module's address clears the state, see updateStatus.
    QCOMPARE(module->isAway(), fromRecord);
    QCOMPARE(module->getNodeIcon(), QStringLiteral(":/Icons/DmxModuleIco"));
    QVERIFY(!module->isBaseIpModule());
    QCOMPARE(module->getMaxNumberOfIo(), maxIo);
    QCOMPARE(module->getNumberOfIo(), 0);
    // With no outputs, position 0 is already out of range and gives null, and the status equals a
    // default-built MyStatusData.
    QVERIFY(!module->getIo(0));
    QCOMPARE(module->getStatus(MyZvEnum::StatusAll), MyStatusData());

    // These are static, so they are called on the classes and do not depend on the row.
    QCOMPARE(QDmxModule::getMenuIcon(), QStringLiteral(":/Icons/DmxModuleIco"));
    QCOMPARE(MyLuxa02Module::getMenuIcon(), QStringLiteral(":/Icons/DmxModuleIco"));
    QCOMPARE(QDmxModule::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(MyLuxa02Module::getVirtualVersion(), QVersionNumber(255));
}

void TestDmxModules::updatable_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("updatable");

    // The first generation reports false for a real version and for the virtual one. For the
    // second, the version decides: 12.3, 192 and even an empty QVersionNumber give true, and 255,
    // the value getVirtualVersion returns, gives false.
    QTest::newRow("first gen, real") << Gen1 << QVersionNumber(12) << false;
    QTest::newRow("first gen, virtual") << Gen1 << QVersionNumber(255) << false;
    QTest::newRow("second gen, real") << Gen2 << QVersionNumber(12, 3) << true;
    QTest::newRow("second gen, no version") << Gen2 << QVersionNumber() << true;
    QTest::newRow("second gen, 192") << Gen2 << QVersionNumber(192) << true;
    QTest::newRow("second gen, virtual") << Gen2 << QVersionNumber(255) << false;
}

void TestDmxModules::updatable()
{
    QFETCH(Gen, gen);
    QFETCH(QVersionNumber, version);
    QFETCH(bool, updatable);

    const std::unique_ptr<QBaseModule> module = makeModuleDmxModules(gen, version);
    QCOMPARE(module->isUpdatable(), updatable);
    // Both generations must give the same answer for the general question and for the STM32 one,
    // and no row allows an update over FTP.
    QCOMPARE(module->isStm32Updatable(), updatable);
    QVERIFY(!module->isFtpUpdatable());
}

void TestDmxModules::getters_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // Output getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    // Each module gets three DMX outputs. Type 0 matches whatever the type, so it counts 3 and
    // index 2 finds the last one. Type 25 counts 3 as well, and indexes 3 and -1 fall just
    // outside. Types 29 and 1 match nothing, so even a valid position gives no output.
    for (Gen gen : {Gen1, Gen2}) {
        const char* name = gen == Gen1 ? "first gen" : "second gen";
        QTest::addRow("%s, any type", name) << gen << 0 << 2 << 3 << 2;
        QTest::addRow("%s, DMX", name) << gen << 25 << 0 << 3 << 0;
        QTest::addRow("%s, DMX past the end", name) << gen << 25 << 3 << 3 << -1;
        QTest::addRow("%s, DMX negative", name) << gen << 25 << -1 << 3 << -1;
        QTest::addRow("%s, DALI type", name) << gen << 29 << 0 << 0 << -1;
        QTest::addRow("%s, relay type", name) << gen << 1 << 1 << 0 << -1;
    }
}

void TestDmxModules::getters()
{
    QFETCH(Gen, gen);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    const std::unique_ptr<QBaseModule> module = makeModuleDmxModules(gen);
    QList<QDmxIo*> outputs;
    // The starts 1, 10 and 20 keep the three-channel outputs apart. The pointers are kept in order
    // of adding, which is also the order getIo must follow.
    for (quint16 start : {1, 10, 20})
        outputs.append(addRgb(module.get(), gen, start));

    QCOMPARE(module->getNumberOfIo(), 3);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QBaseIo* const io = module->getIo(QBaseIoDefs::TypeIo(type), index);
    if (expected < 0)
        QVERIFY(!io);
    else
        QCOMPARE(io, static_cast<QBaseIo*>(outputs.at(expected)));

    // Without a type the position alone decides. In the relay row, index 1 finds nothing by type,
    // yet getIo(1) still returns the second output.
    const bool inList = index >= 0 && index < 3;
    QCOMPARE(module->getIo(index), inList ? static_cast<QBaseIo*>(outputs.at(index)) : nullptr);
    // These modules have outputs and no inputs, so getOutIo has to agree with getIo, and getInIo
    // gives null at the same index.
    QCOMPARE(module->getOutIo(index), module->getIo(index));
    QVERIFY(!module->getInIo(index));
}

void TestDmxModules::ioTypeIndex_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::newRow("first gen") << Gen1;
    QTest::newRow("second gen") << Gen2;
}

void TestDmxModules::ioTypeIndex()
{
    QFETCH(Gen, gen);

    const std::unique_ptr<QBaseModule> module = makeModuleDmxModules(gen);
    // The foreign output has the same type, start address and place as the first one. A lookup
    // that compared such values instead of the pointer would wrongly return 0 for it.
    const std::unique_ptr<QBaseModule> other = makeModuleDmxModules(gen);
    QDmxIo* first = addRgb(module.get(), gen, 1);
    QDmxIo* second = addRgb(module.get(), gen, 10);
    QDmxIo* foreign = addRgb(other.get(), gen, 1);
    // An I/O of another class with no module at all: the lookup must cope with it and answer -1,
    // as it does for null.
    const QTorIo loneRelay(nullptr, 0);

    QCOMPARE(module->getIoTypeIndex(first), 0);
    QCOMPARE(module->getIoTypeIndex(second), 1);
    QCOMPARE(module->getIoTypeIndex(foreign), -1);
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    QCOMPARE(module->getIoTypeIndex(&loneRelay), -1);

    QVERIFY(removeOutput(module.get(), gen, first));
    // The index is a position, so it moves from 1 to 0 once the output in front is gone.
    QCOMPARE(module->getIoTypeIndex(second), 0);
}

void TestDmxModules::appendFromRecord_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::newRow("first gen") << Gen1;
    QTest::newRow("second gen") << Gen2;
}

void TestDmxModules::appendFromRecord()
{
    QFETCH(Gen, gen);

    const std::unique_ptr<QBaseModule> module = makeModuleDmxModules(gen);
    // The two appendIo methods belong to unrelated signatures as far as the base class goes, so
    // the lambda hides the cast and lets the steps below read alike for both generations.
    const auto append = [&module, gen](TIn* record) {
        if (gen == Gen1)
            return static_cast<QDmxModule*>(module.get())->appendIo(record, nullptr);
        return static_cast<MyLuxa02Module*>(module.get())->appendIo(record, nullptr);
    };

    // The offered number 0 is free, so number, name and image are all taken from the record.
    TIn matching = makeIoRecord(0, "Spot left");
    QDmxIo* io = append(&matching);
    QVERIFY(io);
    QCOMPARE(io->getModule(), module.get());
    QCOMPARE(int(io->getIoNum()), 0);
    QCOMPARE(io->getIoName(), QStringLiteral("Spot left"));
    QCOMPARE(io->getImage(0), quint16(77));

    // A number left free by a removal before the save keeps its output.
    TIn gap = makeIoRecord(5, "Spot right");
    io = append(&gap);
    QVERIFY(io);
    QCOMPARE(int(io->getIoNum()), 5);
    QCOMPARE(io->getIoName(), QStringLiteral("Spot right"));
    QCOMPARE(module->getNumberOfIo(), 2);

    // A number an output already holds is not handed out twice: the output
    // takes the lowest free number and keeps its defaults.
    TIn taken = makeIoRecord(5, "Spot twin");
    // Numbers 0 and 5 are held, so the lowest free one is 1. The default name counts from one,
    // which turns number 1 into "DMX output 2"; the record's name "Spot twin" is dropped.
    io = append(&taken);
    QVERIFY(io);
    QCOMPARE(int(io->getIoNum()), 1);
    QCOMPARE(io->getIoName(), QStringLiteral("DMX output 2"));
    QCOMPARE(module->getNumberOfIo(), 3);

    // A null record adds nothing and leaves the count as it was.
    QVERIFY(!append(nullptr));
    QCOMPARE(module->getNumberOfIo(), 3);

    // The reader is not held to the limit.
    const int limit = module->getMaxNumberOfIo();
    // Three outputs exist, with numbers 0, 5 and 1, so 6 is the next number above them. With a
    // limit of 8 the loop runs from 6 to 11 and adds six, giving nine outputs, one more than the
    // limit. The last sits at position 8 with number 11. With 64 it adds 62, giving 65.
    for (int i = 6; i <= limit + 3; ++i) {
        TIn record = makeIoRecord(quint16(i), "x");
        QVERIFY(append(&record));
    }
    QCOMPARE(module->getNumberOfIo(), limit + 1);
    QCOMPARE(int(module->getIo(limit)->getIoNum()), limit + 3);
    QSet<int> numbers;
    for (int i = 0; i < module->getNumberOfIo(); ++i)
        numbers.insert(module->getIo(i)->getIoNum());
    // A set drops duplicates, so equal sizes prove that no two outputs share a number.
    QCOMPARE(numbers.size(), module->getNumberOfIo());
}

void TestDmxModules::firstGenAppendAndRemove()
{
    QDmxModule module(adrOfDmxModules(Gen1), QVersionNumber(12));
    QList<QDmxIo*> outputs;
    for (int i = 0; i < 8; ++i) {
        auto* io = new QDmxIo(&module, module.getNumberOfIo());
        // On success appendIo returns the position of the new output, which here equals its
        // number.
        QCOMPARE(module.appendIo(io), i);
        outputs.append(io);
    }
    // An output that is already in the list is refused, which keeps one pointer from appearing
    // twice. The cast on the next line selects the overload for a finished output, since appendIo
    // also accepts a record.
    QCOMPARE(module.appendIo(outputs.at(3)), -1);
    QCOMPARE(module.appendIo(static_cast<QDmxIo*>(nullptr)), -1);

    // A ninth output stays with the caller.
    std::unique_ptr<QDmxIo> ninth(new QDmxIo(&module, 8));
    QCOMPARE(module.appendIo(ninth.get()), -1);
    QCOMPARE(module.getNumberOfIo(), 8);

    // Positions run from 0 to 7 here; -1 and 8 are the nearest values outside.
    QVERIFY(!module.removeIoAt(-1));
    QVERIFY(!module.removeIoAt(8));
    QVERIFY(!module.removeIo(ninth.get()));
    QVERIFY(!module.removeIo(nullptr));
    QCOMPARE(module.getNumberOfIo(), 8);

    // Numbers are not handed out again when an output leaves.
    QVERIFY(module.removeIoAt(2));
    // The outputs behind the gap move up one position but keep their numbers: number 3 now sits at
    // position 2.
    QCOMPARE(module.getNumberOfIo(), 7);
    QCOMPARE(module.getIo(2), static_cast<QBaseIo*>(outputs.at(3)));
    QCOMPARE(int(module.getIo(2)->getIoNum()), 3);
    // Removal goes by pointer. This output has moved from position 7 to 6 and is still found.
    QVERIFY(module.removeIo(outputs.at(7)));
    QCOMPARE(module.getNumberOfIo(), 6);
    QVERIFY(module.removeIo(outputs.at(0)));
    QCOMPARE(module.getNumberOfIo(), 5);
}

void TestDmxModules::firstGenNewOutputTakesLowestFreeNumber()
{
    QDmxModule module(adrOfDmxModules(Gen1), QVersionNumber(12));
    for (int i = 0; i < 4; ++i)
        QVERIFY(addRgb(&module, Gen1, quint16(1 + 10 * i)));
    // Position 1 holds number 1, so 0, 2 and 3 remain and the count is 3.
    QVERIFY(module.removeIoAt(1));

    // Made with the count (3) as its number, which an output still holds.
    QDmxIo* added = addRgb(&module, Gen1, 100);
    QVERIFY(added);
    // The offered 3 is in use, so the output gets the gap at 1, and its default name follows the
    // new number.
    QCOMPARE(int(added->getIoNum()), 1);
    QCOMPARE(added->getIoName(), QStringLiteral("DMX output 2"));
    // A name of the user's own stays.
    auto* named = new QDmxIo(&module, module.getNumberOfIo());
    named->setIoName(QStringLiteral("Stage"));
    QVERIFY(module.removeIoAt(0));
    // The list then holds numbers 2, 3 and 1, so the new output lands at position 3.
    QCOMPARE(module.appendIo(named), 3);
    QCOMPARE(int(named->getIoNum()), 0);
    QCOMPARE(named->getIoName(), QStringLiteral("Stage"));

    QSet<int> numbers;
    for (int i = 0; i < module.getNumberOfIo(); ++i)
        numbers.insert(module.getIo(i)->getIoNum());
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // more macro arguments.
    QCOMPARE(numbers, (QSet<int>{0, 1, 2, 3}));
}

void TestDmxModules::firstGenRefusesOutputOfAnotherModule()
{
    QDmxModule module(adrOfDmxModules(Gen1), QVersionNumber(12));
    QDmxModule other(adrOfDmxModules(Gen1) + 1, QVersionNumber(12));
    // Constructing an output with a module does not put it in that module's list; the count of the
    // other module stays 0 below. Both outputs therefore still belong to this test.
    std::unique_ptr<QDmxIo> foreign(new QDmxIo(&other, 0));
    std::unique_ptr<QDmxIo> loose(new QDmxIo(nullptr, 0));

    QCOMPARE(module.appendIo(foreign.get()), -1);
    QCOMPARE(module.appendIo(loose.get()), -1);
    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(other.getNumberOfIo(), 0);
    // The refusal comes before any renumbering, so the output keeps the number it was made with.
    QCOMPARE(int(foreign->getIoNum()), 0);
}

void TestDmxModules::secondGenAddItem_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("channels");   // -1: refused
    QTest::addColumn<int>("storedStart");

    // The refused types 0 and 5 carry -1 as their channel count; their last column is not read,
    // since the test returns early. A start of 600 is not refused but stored as 512, the last
    // address of a DMX universe.
    QTest::newRow("unknown") << 0 << 1 << -1 << 0;
    QTest::newRow("RGB") << 1 << 10 << 3 << 10;
    QTest::newRow("RGBI") << 2 << 20 << 4 << 20;
    QTest::newRow("RGBW") << 3 << 30 << 4 << 30;
    QTest::newRow("single channel") << 4 << 512 << 1 << 512;
    QTest::newRow("multichannel") << 5 << 1 << -1 << 0;
    QTest::newRow("RGBWI") << 6 << 40 << 5 << 40;
    QTest::newRow("RGB past the universe") << 1 << 600 << 3 << 512;
}

void TestDmxModules::secondGenAddItem()
{
    QFETCH(int, type);
    QFETCH(int, start);
    QFETCH(int, channels);
    QFETCH(int, storedStart);

    MyLuxa02Module module(adrOfDmxModules(Gen2), QVersionNumber(12));
    // An item is already present, so the new one must show position 1 and number 1. Both would be
    // 0 in an empty module, where a default value could pass for the right answer.
    addRgb(&module, Gen2, 100);
    QDmxIo* io = module.addItem(MyZvEnum::EnumDmxIoType(type), quint16(start));
    // A refused type gives null and leaves the first item as the only one.
    if (channels < 0) {
        QVERIFY(!io);
        QCOMPARE(module.getNumberOfIo(), 1);
        return;
    }
    QVERIFY(io);
    QCOMPARE(module.getNumberOfIo(), 2);
    QCOMPARE(module.getIo(1), static_cast<QBaseIo*>(io));
    QCOMPARE(io->getModule(), &module);
    QCOMPARE(int(io->getIoNum()), 1);
    QCOMPARE(int(io->getDmxType()), type);
    QCOMPARE(io->getNumberOfChannel(), channels);
    QCOMPARE(int(io->getBaseAdress()), storedStart);
}

void TestDmxModules::secondGenLimitAndRemove()
{
    MyLuxa02Module module(adrOfDmxModules(Gen2), QVersionNumber(12));
    // The two methods differ by one letter: additem takes the number and makes a single-channel
    // item, while addItem takes type and start and picks the number itself.
    QDmxIo* numbered = module.additem(40);
    QVERIFY(numbered);
    QCOMPARE(int(numbered->getIoNum()), 40);
    QCOMPARE(numbered->getNumberOfChannel(), 1);
    // Adds 63 items, which take the lowest free numbers: 0 to 39, then 41 to 63. Together with 40
    // that fills 0 to 63.
    for (int i = 1; i < 64; ++i)
        QVERIFY(module.addItem(MyZvEnum::DMX_TYPE_CHANNEL, quint16(i)));
    QCOMPARE(module.getNumberOfIo(), 64);

    // ignoreMessage covers one message, so it is repeated before each call that should log. Number
    // 99 is free, so the second refusal can only come from the limit.
    QTest::ignoreMessage(QtDebugMsg, "max dmxio reached !!!");
    QVERIFY(!module.addItem(MyZvEnum::DMX_TYPE_RGB, 300));
    QTest::ignoreMessage(QtDebugMsg, "max dmxio reached !!!");
    QVERIFY(!module.additem(99));
    QCOMPARE(module.getNumberOfIo(), 64);

    MyLuxa02Module other(adrOfDmxModules(Gen2) + 1, QVersionNumber(12));
    // This item has its own module, so removeIo must fail to find it here and log a different text
    // than for null.
    QDmxIo* foreign = other.addItem(MyZvEnum::DMX_TYPE_RGB, 1);
    QTest::ignoreMessage(QtDebugMsg, "Luxa02Io is not in list");
    QVERIFY(!module.removeIo(foreign));
    QTest::ignoreMessage(QtDebugMsg, "Qdmxio is null");
    QVERIFY(!module.removeIo(nullptr));
    QCOMPARE(module.getNumberOfIo(), 64);

    // A new item takes the lowest number no item holds: never a repeated one.
    QVERIFY(module.removeIo(numbered));
    QCOMPARE(module.getNumberOfIo(), 63);
    QDmxIo* again = module.addItem(MyZvEnum::DMX_TYPE_RGB, 400);
    QVERIFY(again);
    // 40 is the one gap between 0 and 63, so the new item must land there.
    QCOMPARE(int(again->getIoNum()), 40);
    QSet<int> numbers;
    for (int i = 0; i < module.getNumberOfIo(); ++i)
        numbers.insert(module.getIo(i)->getIoNum());
    QCOMPARE(numbers.size(), 64);

    // A number an item holds is refused.
    QVERIFY(module.removeIo(again));
    QTest::ignoreMessage(QtDebugMsg, "dmxio number already used 63");
    QVERIFY(!module.additem(63));
    QCOMPARE(module.getNumberOfIo(), 63);
    QVERIFY(module.additem(40));
}

void TestDmxModules::addressFree_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("existingType");  // 0: no item
    QTest::addColumn<int>("existingStart");
    QTest::addColumn<bool>("excludeExisting");
    QTest::addColumn<bool>("free");

    // Bounds are inclusive on both sides: an RGB item at 13 covers 13 to 16.
    QTest::newRow("empty module") << 1 << 10 << 0 << 0 << false << true;
    QTest::newRow("RGB end touches item") << 1 << 10 << 1 << 13 << false << false;
    QTest::newRow("RGB just clear of item") << 1 << 10 << 1 << 14 << false << true;
    QTest::newRow("start inside item") << 4 << 16 << 1 << 13 << false << false;
    QTest::newRow("start just after item") << 4 << 17 << 1 << 13 << false << true;
    QTest::newRow("RGBW before item") << 3 << 5 << 4 << 9 << false << false;
    QTest::newRow("RGBI clear before item") << 2 << 5 << 4 << 10 << false << true;
    QTest::newRow("candidate spans a channel item") << 2 << 20 << 4 << 21 << false << false;
    QTest::newRow("excluded item ignored") << 4 << 5 << 4 << 5 << true << true;
    QTest::newRow("same channel, not excluded") << 4 << 5 << 4 << 5 << false << false;
    QTest::newRow("RGBWI never free") << 6 << 100 << 0 << 0 << false << false;
    QTest::newRow("multichannel never free") << 5 << 100 << 0 << 0 << false << false;
    QTest::newRow("unknown never free") << 0 << 100 << 0 << 0 << false << false;
}

void TestDmxModules::addressFree()
{
    QFETCH(int, type);
    QFETCH(int, start);
    QFETCH(int, existingType);
    QFETCH(int, existingStart);
    QFETCH(bool, excludeExisting);
    QFETCH(bool, free);

    MyLuxa02Module module(adrOfDmxModules(Gen2), QVersionNumber(12));
    QDmxIo* existing = nullptr;
    // Type 0 doubles as the mark for "no item", so the module stays empty in those rows.
    if (existingType)
        existing = module.addItem(MyZvEnum::EnumDmxIoType(existingType), quint16(existingStart));
    // The excluded item is skipped in the comparison; null means that each item counts. With the
    // channel at 5 excluded, address 5 is free, otherwise it is taken.
    QCOMPARE(module.dmxAdressFree(MyZvEnum::EnumDmxIoType(type), start, excludeExisting ? existing : nullptr), free);
}

void TestDmxModules::updateStatus_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::addColumn<bool>("otherAddress");
    QTest::addColumn<int>("type");
    QTest::addColumn<MyStatusData::IoStatusList>("pairs");
    QTest::addColumn<MyStatusData::IoStatusList>("changed");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");

    // The first number is the channel offset inside an output, not a DMX address. An RGB output
    // has offsets 0 to 2, so 7 lies outside.
    const QVariant red = channels({chan(0, 200)});
    const QVariant blueCycle = channels({chan(2, 90, 0x04)});
    const QVariant badOffset = channels({chan(7, 90)});
    // In each row the pairs are what is sent and the second list is what should come back. An
    // empty second list means the push changes nothing, and a level of -1 means that no log line
    // is expected.
    for (Gen gen : {Gen1, Gen2}) {
        const char* name = gen == Gen1 ? "first gen" : "second gen";
        QTest::addRow("%s, two outputs", name)
            << gen << false << 25 << MyStatusData::IoStatusList{qMakePair(0, red), qMakePair(2, blueCycle)}
            << MyStatusData::IoStatusList{qMakePair(0, red), qMakePair(2, blueCycle)} << -1 << QString();
        QTest::addRow("%s, any type", name) << gen << false << 0 << MyStatusData::IoStatusList{qMakePair(1, red)}
                                            << MyStatusData::IoStatusList{qMakePair(1, red)} << -1 << QString();
        QTest::addRow("%s, index equals the count", name)
            << gen << false << 25 << MyStatusData::IoStatusList{qMakePair(3, red)} << MyStatusData::IoStatusList{}
            << -1 << QString();
        QTest::addRow("%s, negative index", name) << gen << false << 25
                                                  << MyStatusData::IoStatusList{qMakePair(-1, red)}
                                                  << MyStatusData::IoStatusList{} << -1 << QString();
        QTest::addRow("%s, type of another I/O", name)
            << gen << false << 29 << MyStatusData::IoStatusList{qMakePair(0, red)} << MyStatusData::IoStatusList{}
            << -1 << QString();
        QTest::addRow("%s, empty channel list", name)
            << gen << false << 25 << MyStatusData::IoStatusList{qMakePair(0, channels({}))}
            << MyStatusData::IoStatusList{} << -1 << QString();
        QTest::addRow("%s, int value", name) << gen << false << 25
                                             << MyStatusData::IoStatusList{qMakePair(0, QVariant(5))}
                                             << MyStatusData::IoStatusList{} << int(QtDebugMsg)
                                             << "bad QVariant format int";
        QTest::addRow("%s, one channel record", name)
            << gen << false << 25 << MyStatusData::IoStatusList{qMakePair(0, QVariant::fromValue(chan(0, 1)))}
            << MyStatusData::IoStatusList{} << int(QtDebugMsg) << "bad QVariant format MyDmxChannelData";
        QTest::addRow("%s, channel past the output", name)
            << gen << false << 25 << MyStatusData::IoStatusList{qMakePair(1, badOffset)}
            << MyStatusData::IoStatusList{} << int(QtDebugMsg) << "offset out of range";
        QTest::addRow("%s, another module's address", name)
            << gen << true << 25 << MyStatusData::IoStatusList{qMakePair(0, red)} << MyStatusData::IoStatusList{}
            << int(QtWarningMsg) << "Wrong absolute address, abort";
    }
}

void TestDmxModules::updateStatus()
{
    QFETCH(Gen, gen);
    QFETCH(bool, otherAddress);
    QFETCH(int, type);
    QFETCH(MyStatusData::IoStatusList, pairs);
    QFETCH(MyStatusData::IoStatusList, changed);
    QFETCH(int, level);
    QFETCH(QString, message);

    const std::unique_ptr<QBaseModule> module = makeModuleDmxModules(gen);
    QList<QDmxIo*> outputs;
    // Three outputs make 0 to 2 the valid indexes, so the rows with 3 and -1 test both edges.
    for (quint16 start : {1, 10, 20})
        outputs.append(addRgb(module.get(), gen, start));
    // Set beforehand so that the check after the push can tell whether it was cleared.
    module->setAway(true);

    // Has to come before the call that logs. It also makes the case fail if the message is
    // missing.
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    const quint32 address = adrOfDmxModules(gen) + (otherAddress ? 1 : 0);
    const MyStatusData result = module->updateStatus(makePushDmxModules(address, type, pairs));

    // A push for another module is no sign of life of this one.
    QCOMPARE(module->isAway(), otherAddress);
    // A refused push must return an empty status and must not mark an output as having received
    // its first status, for that would let getStatus report it.
    if (changed.isEmpty()) {
        QCOMPARE(result, MyStatusData());
        for (const QDmxIo* io : outputs)
            QVERIFY(!io->isInitialStatusReceived());
        return;
    }
    // The answer repeats the pushed type, so a push of type 0 comes back as type 0 and not as 25.
    QCOMPARE(result, makePushDmxModules(adrOfDmxModules(gen), type, changed));
    // Beyond the returned list, the outputs themselves must have stored the value and the state of
    // each channel sent.
    for (const auto& pair : changed) {
        const QDmxIo* io = outputs.at(pair.first);
        for (const MyDmxChannelData& data : pair.second.value<QList<MyDmxChannelData>>()) {
            QCOMPARE(io->getChannelValue(data.getOffset()), data.getValue());
            QCOMPARE(io->getChanneldmxstate(data.getOffset()), data.getStates());
        }
    }

    // The same push again changes nothing.
    QCOMPARE(module->updateStatus(makePushDmxModules(address, type, pairs)), MyStatusData());
}

void TestDmxModules::getStatus_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::addColumn<int>("resultType");
    QTest::addColumn<int>("key");

    // After the first output is removed, the output at position 0 has number 1.
    QTest::newRow("first gen: type 0, keyed by position") << Gen1 << 0 << 0;
    QTest::newRow("second gen: type 25, keyed by number") << Gen2 << 25 << 1;
}

void TestDmxModules::getStatus()
{
    QFETCH(Gen, gen);
    QFETCH(int, resultType);
    QFETCH(int, key);

    const std::unique_ptr<QBaseModule> module = makeModuleDmxModules(gen);
    QDmxIo* first = addRgb(module.get(), gen, 1);
    addRgb(module.get(), gen, 10);
    addRgb(module.get(), gen, 20);
    // Removing the first output makes position and number differ, which is what lets the keys be
    // told apart. No status has arrived yet, so the two remaining outputs are left out of the
    // answer.
    QVERIFY(removeOutput(module.get(), gen, first));
    QCOMPARE(module->getStatus(MyZvEnum::StatusAll), MyStatusData());

    // The push is keyed by position for both generations: key 0 reaches the output with number 1.
    module->updateStatus(makePushDmxModules(adrOfDmxModules(gen), 25, {qMakePair(0, channels({chan(1, 120, 0x04)}))}));

    // The push set channel 1 alone, but the answer lists all three channels, with 0 for the
    // others. The second remaining output has received nothing and does not appear.
    const QVariant expected = channels({chan(0, 0), chan(1, 120, 0x04), chan(2, 0)});
    const MyStatusData status = makePushDmxModules(adrOfDmxModules(gen), resultType, {qMakePair(key, expected)});
    QCOMPARE(module->getStatus(MyZvEnum::StatusAll), status);
    QCOMPARE(module->getStatus(MyZvEnum::StatusOutputs), status);
    // These kinds give an empty status even though one output has a status to report.
    for (int kind : {1, 4, 97})
        QCOMPARE(module->getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    // Resetting puts the output back to having no status, so it drops out of the answer again.
    static_cast<QDmxIo*>(module->getIo(0))->resetStatus();
    QCOMPARE(module->getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestDmxModules::paramBlockBytes_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::newRow("first gen") << Gen1;
    QTest::newRow("second gen") << Gen2;
}

void TestDmxModules::paramBlockBytes()
{
    QFETCH(Gen, gen);

    const std::unique_ptr<QBaseModule> module = makeModuleDmxModules(gen);
    // The outputs travel as master-table records, not in the block.
    addRgb(module.get(), gen, 1);
    // The block is 17 bytes: the module's version 2, then the base block with its own leading 1,
    // no parent, no child and a zero byte for built-in.
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    // Reading a block with a parent and built-in set, then writing it again, must give the same
    // bytes. The output added before stays in place.
    QDataStream in(qint32sDmxModules({2}) + BaseBlockDmxModules);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); }),
             qint32sDmxModules({2}) + BaseBlockDmxModules);
    QCOMPARE(module->getNumberOfIo(), 1);
}

void TestDmxModules::paramBlockRead_data()
{
    QTest::addColumn<Gen>("gen");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    for (Gen gen : {Gen1, Gen2}) {
        const QString name = className(gen);
        // Kept in a variable because constData points into it, and each addRow below uses that
        // pointer.
        const QByteArray tag = name.toLatin1();
        QTest::addRow("%s version 2", tag.constData()) << gen << qint32sDmxModules({2}) + BaseBlockDmxModules << QString() << true << ok;
        // The base block begins with the number 1. Read as the module's version it counts as old,
        // so the reader goes back and takes the same bytes as the base block.
        QTest::addRow("%s base block only", tag.constData())
            << gen << BaseBlockDmxModules << name + "::deSerializeParam : unhandled old version. Rollback." << true << ok;
        QTest::addRow("%s version 3", tag.constData()) << gen << qint32sDmxModules({3}) + BaseBlockDmxModules
                                                       << name + ": Unexpected version, unable to read param"
                                                       << false << int(QDataStream::ReadCorruptData);
        QTest::addRow("%s negative version", tag.constData())
            << gen << qint32sDmxModules({-1}) + BaseBlockDmxModules << name + ": Unexpected version, unable to read param" << false
            << int(QDataStream::ReadCorruptData);
        // The length is given explicitly, since otherwise the first zero byte would end the
        // string. Two bytes are too few for the four-byte version. The expected status is
        // ReadCorruptData, not the ReadPastEnd that QDataStream sets by itself on a short read.
        QTest::addRow("%s version unreadable", tag.constData())
            << gen << QByteArray("\x00\x00", 2) << name + " : Unable to deSerializeParam version" << false
            << int(QDataStream::ReadCorruptData);
    }
}

void TestDmxModules::paramBlockRead()
{
    QFETCH(Gen, gen);
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const std::unique_ptr<QBaseModule> module = makeModuleDmxModules(gen);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    // When the version is refused the base block is not read, so the parent stays 0 and built-in
    // stays false.
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    // The whole block must be used up. In the row without a version this shows that the rollback
    // went to the very start and lost no bytes.
    if (baseRead)
        QVERIFY(in.atEnd());
}

// The test class has Q_OBJECT inside a .cpp file, so the moc output has to be included here, after
// the class is complete.
AMBERVAULT_TEST_APPLESS(TestDmxModules)
#include "tst_dmxmodules.moc"

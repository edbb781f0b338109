/*
 * Exercises QBaseModule through the derived TestModule: construction from master records, address
 * and version texts, the parent and child tree, the serialized parameter block, I/O ownership,
 * comparison and metatypes. Helpers build raw records and blocks byte by byte, so that expected
 * bytes do not come from the code under test, and turn child hashes into lists that can be
 * compared. Slots with a _data partner run once per row and build their own modules on the stack.
 * The block tests set the process-wide QHash seed, since they compare iteration order, and give it
 * back through a scope guard. Expected log messages are announced before the call that emits them.
 */
#include "core/modules/qbasemodule.h"

#include "core/foundation/mybytereader.h"

#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QScopeGuard>
#include <QSet>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace TestModules;
using Defs = QBaseModuleDefs;

namespace {

// A module record as the master tables hold it (little-endian fields).
TModule makeRecordQBaseModule(quint8 graph, quint16 localAdr, quint32 absoluteAdr, quint16 type, quint16 version,
                   quint8 lastIoSerial, const QByteArray& name)
{
    TModule record;
    // Fields not set below must read as zero, and a name shorter than its field gets its
    // terminating NUL from this fill.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = graph;
    record.localAdr = qToLittleEndian(localAdr);
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    record.moduleType = qToLittleEndian(type);
    record.version = qToLittleEndian(version);
    record.lastIoSerial = lastIoSerial;
    // A longer name is cut at the field size. One that fills the field leaves no NUL behind it,
    // which recordNameWithoutTerminator relies on.
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), int(sizeof(record.name)))));
    return record;
}

// Captures what serializeParam writes, so a test can compare the block field by field or feed it
// to another module.
QByteArray paramBlock(const QBaseModule& module)
{
    return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
}

// Builds raw block bytes from a list of (width, value) fields.
QByteArray rawBlock(std::initializer_list<QPair<int, qint64>> fields)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    // Fields go out big-endian, the QDataStream default. A width other than 1 or 4 writes nothing,
    // so a mistyped width silently shortens the block instead of failing. For example {4, 1}, {1,
    // 5} gives 00 00 00 01 05.
    for (const auto& field : fields) {
        switch (field.first) {
        case 1: out << qint8(field.second); break;
        case 4: out << qint32(field.second); break;
        default: break;
        }
    }
    return bytes;
}

// QHash returns its keys in no useful order, so they are sorted before being compared with a
// literal list. Expected lists must therefore be ascending, and as the type byte is the top byte
// of an address, type 8 comes before type 9 whatever the serials.
QList<quint32> sortedKeys(const QBaseModule& module)
{
    QList<quint32> keys = module.getChildModules().keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The child hash as iterating it shows it: keys and values in their order.
using ChildOrderQBaseModule = QList<QPair<quint32, QBaseModule*>>;

// The pairs carry the pointer as well as the key, so two equal results mean the same keys, in the
// same iteration order, resolved to the same modules.
ChildOrderQBaseModule childOrderQBaseModule(const QBaseModule::ChildHash& children)
{
    ChildOrderQBaseModule order;
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        order.append(qMakePair(it.key(), it.value()));
    return order;
}

// The hash a block's children make from empty, as the block always built it.
ChildOrderQBaseModule freshOrderQBaseModule(const QList<quint32>& children)
{
    // The values are all null, so comparing a loaded module with this also proves that its
    // children are unresolved. A repeated key collapses to one entry. The hash takes the global
    // seed in force now, so call this under the same seed as the block read it is compared with.
    QBaseModule::ChildHash hash;
    for (const quint32 child : children)
        hash.insert(child, nullptr);
    return childOrderQBaseModule(hash);
}

// Children in a scattered order: enough of them share buckets that another
// order of the same addresses iterates differently.
QList<quint32> scatteredChildrenQBaseModule(int count, quint32 salt)
{
    QList<quint32> children;
    // The salt alone picks the sequence: the same salt and a larger count extend the same list,
    // while another salt gives other addresses. That keeps the rows reproducible from run to run.
    quint32 state = 0x2545F491u ^ salt;
    QSet<quint32> seen;
    while (children.size() < count) {
        // Unsigned arithmetic wraps modulo 2^32, which this generator needs. The low bits of such
        // a generator repeat after short periods, so the next line shifts eight of them away.
        state = state * 1103515245u + 12345u;
        // The mask keeps serials at or below 0xFFFFF and the type byte is 9, so an address of
        // another type can never collide with a generated one.
        const quint32 child = adr(9, (state >> 8) & 0xFFFFF);
        // Repeats are skipped without being counted, so the result holds exactly count distinct
        // addresses. Duplicate children are tested by a row of their own.
        if (!seen.contains(child)) {
            seen.insert(child);
            children.append(child);
        }
    }
    return children;
}

// A base block with these children, in this order.
QByteArray childrenBlockQBaseModule(quint32 parentAdr, const QList<quint32>& children, bool builtIn)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    // Version 1, parent address, child count, the addresses and a built-in byte: three children
    // make 4 + 4 + 4 + 12 + 1 = 25 bytes. Unlike serializeParam, which writes children in
    // ascending order, this keeps the given order and any duplicates, so a test can choose how the
    // hash is filled.
    out << qint32(1) << parentAdr << qint32(children.size());
    for (const quint32 child : children)
        out << child;
    out << qint8(builtIn ? 1 : 0);
    return bytes;
}

// Sends the same bytes through either overload of deSerializeParam, so that one test body can
// demand the same result from both. The stream or reader status is not handed back; callers judge
// by the state of the module.
void applyBlockQBaseModule(QBaseModule& module, const QByteArray& block, bool viaReader)
{
    if (viaReader) {
        MyByteReader in(block);
        module.deSerializeParam(in);
    } else {
        QDataStream in(block);
        in.setVersion(QDataStream::Qt_5_15);
        module.deSerializeParam(in);
    }
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order declared here,
// with initTestCase ahead of the rest. Because the class lives in a .cpp file, its moc output has
// to be included at the end, after the class is complete.
class TestQBaseModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newModuleDefaults();
    void recordConstructor_data();
    void recordConstructor();
    void recordNameWithoutTerminator();

    void absoluteAdrText_data();
    void absoluteAdrText();
    void localAdrText_data();
    void localAdrText();
    void nameWithAdr_data();
    void nameWithAdr();
    void versionText_data();
    void versionText();

    void graphByte();
    void setAwayCascade_data();
    void setAwayCascade();
    void counters();

    void childTree();
    void reAddressKeepsTreeConsistent();

    void paramBlockRoundTrip();
    void paramBlockDamaged_data();
    void paramBlockDamaged();
    void paramBlockAppliedAgain_data();
    void paramBlockAppliedAgain();
    void paramBlockCutAgainKeepsHash_data();
    void paramBlockCutAgainKeepsHash();

    void localAdrReachesEveryIo();
    void deletingModuleDeletesItsIos();
    void dynamicIos();

    void comparison();
    void registerMetaType();
};

void TestQBaseModule::initTestCase()
{
    // Registered before any test runs, because the last slot looks the type names up at run time
    // and does not register them itself.
    QBaseModule::registerMetaType();
}

void TestQBaseModule::newModuleDefaults()
{
    TestModule module(Defs::XVEDA01, adr(Defs::XVEDA01, 0x1234), QVersionNumber(45));
    QCOMPARE(module.getModuleType(), Defs::XVEDA01);
    QCOMPARE(module.getAbsoluteAdr(), adr(9, 0x1234));
    // The extended address holds the absolute address in its upper 32 bits and zero below:
    // 0x09001234 becomes 0x0900123400000000.
    QCOMPARE(module.getExtendedAddr(), quint64(adr(9, 0x1234)) << 32);
    QCOMPARE(module.getZvObjType(), MyZvObject::ZvObjModule);
    // All ones stands for a local address not assigned yet; the "none" row of localAdrText shows
    // how it prints.
    QCOMPARE(module.getLocalAdr(), quint16(0xFFFF));
    QCOMPARE(module.getModuleName(), QStringLiteral("Module XVEDA01"));
    // All ones means that no I/O serial has been handed out. Adding one wraps to 0, so the first
    // serial is 0, as counters() checks.
    QCOMPARE(module.getLastIoSerial(), 0xFFFFFFFFu);
    QCOMPARE(module.isEnableForMemo(), true);
    QCOMPARE(module.isAllIoAsOne(), false);
    QCOMPARE(module.getIs3rdPartyEth(), false);
    QCOMPARE(module.getBuiltIn(), false);
    QCOMPARE(module.getMainBusType(), QBaseModule::BusTypeZvBus);
    QCOMPARE(module.isAway(), false);
    QCOMPARE(module.isExpand(), false);
    QCOMPARE(module.getParentModule(), QBaseModule::ParentLink(0, nullptr));
    QVERIFY(module.getChildModules().isEmpty());
    QCOMPARE(module.getFrameCounterRx(), quint8(0xFF));
    QCOMPARE(module.getFirstFrameReceive(), false);
    QCOMPARE(module.getOsVersion(), QVersionNumber(0, 0, 0));
    QCOMPARE(module.getMaxNumberOfChildren(), -1);
    // Joined into one check because each of them must be false; a failure here does not tell which
    // one was set.
    QCOMPARE(module.isUpdatable() || module.isStm32Updatable() || module.isFtpUpdatable()
                 || module.isTcpUpdatable(),
             false);
    QCOMPARE(module.isIoTypeDynamic(QBaseIoDefs::TypeDimIo), false);
    QVERIFY(!module.getInIo(0) && !module.getOutIo(0) && !module.getSensorIo(0));
}

void TestQBaseModule::recordConstructor_data()
{
    QTest::addColumn<QByteArray>("codecName"); // empty: the project default
    QTest::addColumn<QByteArray>("nameBytes");
    QTest::addColumn<QString>("name");

    // The literals are split because a hex escape takes in every hex digit that follows: "\xFCche"
    // would read the c as part of the number. In Windows-1252 the byte 0xFC is u with diaeresis
    // and 0x80 is the euro sign.
    QTest::newRow("Windows-1252 by default") << QByteArray() << QByteArray("K\xFC" "che \x80" "1")
                                             << QStringLiteral(u"K\u00FCche \u20AC1");
    QTest::newRow("codec given") << QByteArray("UTF-8") << QByteArray("K\xC3\xBC" "che")
                                 << QStringLiteral(u"K\u00FCche");
}

void TestQBaseModule::recordConstructor()
{
    QFETCH(QByteArray, codecName);
    QFETCH(QByteArray, nameBytes);
    QFETCH(QString, name);

    // The record's own type field (200) is not read: the constructor's type holds.
    const TModule record = makeRecordQBaseModule(0xC0, 0x0012, adr(9, 0x4321), 200, 45, 7, nameBytes);
    // A null codec asks the constructor for its default. Codecs returned by codecForName belong to
    // Qt and must not be deleted here.
    const QTextCodec* codec = codecName.isEmpty() ? nullptr : QTextCodec::codecForName(codecName);
    TestModule module(Defs::XVEDA01, &record, codec);

    QCOMPARE(module.getModuleType(), Defs::XVEDA01);
    QCOMPARE(module.getAbsoluteAdr(), adr(9, 0x4321));
    QCOMPARE(module.getExtendedAddr(), quint64(adr(9, 0x4321)) << 32);
    QCOMPARE(module.getLocalAdr(), quint16(0x12));
    QCOMPARE(module.getVersion(), QVersionNumber(45));
    QCOMPARE(module.getLastIoSerial(), 7u);
    // The record's last serial is 7 and getNextIoSerial counts up before returning, so 8 is the
    // first serial a loaded module hands out. The check above has to come first, as this call
    // changes the value it reads.
    QCOMPARE(module.getNextIoSerial(), 8u);
    // Both flags come from the record's graph byte: 0xC0 has its two top bits set.
    QCOMPARE(module.isAway(), true);
    QCOMPARE(module.isExpand(), true);
    QCOMPARE(module.getModuleName(), name);
    QCOMPARE(module.isEnableForMemo(), true);
    QCOMPARE(module.getMainBusType(), QBaseModule::BusTypeZvBus);
}

void TestQBaseModule::recordNameWithoutTerminator()
{
    // The record sits in a larger buffer whose next bytes are not NUL: the
    // name must stop at the field's end.
    QByteArray buffer(int(sizeof(TModule)) + 16, 'Z');
    const TModule record = makeRecordQBaseModule(0, 1, adr(9, 1), 9, 1, 0, QByteArray(64, 'n'));
    // Copied over the start of the buffer, so that 16 'Z' bytes directly follow the record.
    // Reading beyond the record would put a 'Z' into the name and fail the comparison below.
    std::memcpy(buffer.data(), &record, sizeof(record));

    TestModule module(Defs::XVEDA01, reinterpret_cast<const TModule*>(buffer.constData()), nullptr);
    QCOMPARE(module.getModuleName(), QString(64, QLatin1Char('n')));
}

void TestQBaseModule::absoluteAdrText_data()
{
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("hex");

    QTest::newRow("ordinary") << 4660u << "4660" << "0x001234";
    QTest::newRow("zero") << 0u << "0" << "0x000000";
    QTest::newRow("0x800000 is real") << 0x800000u << "8388608" << "0x800000";
    // Serials above 0x800000 are virtual and count down from the top: the number shown is 0xFFFFFF
    // minus the serial, here 0xFFFFFF - 0x800001 = 8388606. The row before pins the boundary,
    // since 0x800000 itself still prints as a plain number. The text of a virtual address ignores
    // the hex flag.
    QTest::newRow("just above 0x800000") << 0x800001u << "Virtual-8388606" << "Virtual-8388606";
    QTest::newRow("first virtual") << 0xFFFFFFu << "Virtual-0" << "Virtual-0";
    QTest::newRow("second virtual") << 0xFFFFFEu << "Virtual-1" << "Virtual-1";
}

void TestQBaseModule::absoluteAdrText()
{
    QFETCH(quint32, serial);
    QFETCH(QString, decimal);
    QFETCH(QString, hex);

    TestModule module(Defs::XVEDA01, adr(9, serial), QVersionNumber(45));
    QCOMPARE(module.getAbsoluteAdrInString(false), decimal);
    QCOMPARE(module.getAbsoluteAdrInString(true), hex);
}

void TestQBaseModule::localAdrText_data()
{
    QTest::addColumn<quint16>("local");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("hex");

    QTest::newRow("none") << quint16(0xFFFF) << "65535" << "0xffff";
    QTest::newRow("small") << quint16(17) << "17" << "0x0011";
    QTest::newRow("zero") << quint16(0) << "0" << "0x0000";
    QTest::newRow("letters lower case") << quint16(0xABC) << "2748" << "0x0abc";
}

void TestQBaseModule::localAdrText()
{
    QFETCH(quint16, local);
    QFETCH(QString, decimal);
    QFETCH(QString, hex);

    TestModule module(Defs::XVEDA01, adr(9, 1), QVersionNumber(45));
    // The "none" row leaves the setter alone, so it checks the text of a module that never got a
    // local address rather than one that was set to 0xFFFF.
    if (local != 0xFFFF)
        module.setLocalAdr(local);
    QCOMPARE(module.getLocaleAdrInString(false), decimal);
    QCOMPARE(module.getLocaleAdrInString(true), hex);
}

void TestQBaseModule::nameWithAdr_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("expected");

    // The two flags are independent. The addresses are chosen so that each combination gives a
    // different text: 4660 is 0x1234, padded to six digits, and 17 is 0x11, padded to four.
    QTest::newRow("absolute decimal") << false << false << "Kitchen [4660]";
    QTest::newRow("absolute hex") << true << false << "Kitchen [0x001234]";
    QTest::newRow("local decimal") << false << true << "Kitchen [17]";
    QTest::newRow("local hex") << true << true << "Kitchen [0x0011]";
}

void TestQBaseModule::nameWithAdr()
{
    QFETCH(bool, hex);
    QFETCH(bool, local);
    QFETCH(QString, expected);

    TestModule module(Defs::XVEDA01, adr(9, 4660), QVersionNumber(45));
    module.setModuleName(QStringLiteral("Kitchen"));
    module.setLocalAdr(17);
    QCOMPARE(module.getModuleNameWithAdr(hex, local), expected);
}

void TestQBaseModule::versionText_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("isVirtual");
    QTest::addColumn<QString>("text");

    // A module counts as virtual when the major version is above 192. The rows 193 and 192 sit on
    // either side of that limit, and 200.0 shows that a second segment does not matter.
    QTest::newRow("200.0") << QVersionNumber(200, 0) << true << "Virtual module";
    QTest::newRow("193") << QVersionNumber(193) << true << "Virtual module";
    QTest::newRow("255") << QVersionNumber(255) << true << "Virtual module";
    QTest::newRow("192 is real") << QVersionNumber(192) << false << "192";
    QTest::newRow("45.2") << QVersionNumber(45, 2) << false << "45.2";
    // A version without segments is real, not virtual, and its text is empty.
    QTest::newRow("no segment") << QVersionNumber() << false << "";
}

void TestQBaseModule::versionText()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, isVirtual);
    QFETCH(QString, text);

    TestModule module(Defs::XVEDA01, adr(9, 1), QVersionNumber(1));
    module.setVersion(version);
    QCOMPARE(module.getVersion(), version);
    QCOMPARE(module.isVirtualModule(), isVirtual);
    QCOMPARE(module.getVersionInString(), text);
}

// Checks that the graph byte and the two flags are one state seen from two sides, and that only
// the two top bits of the byte count.
void TestQBaseModule::graphByte()
{
    TestModule module(Defs::XVEDA01, adr(9, 1), QVersionNumber(45));
    module.setAway(true);
    module.setExpand(true);
    QCOMPARE(module.getGraph(), quint8(0xC0));

    // 0x3F has every bit except the two that count, so it clears both flags and reads back as 0.
    module.setGraph(0x3F);
    QCOMPARE(module.isAway(), false);
    QCOMPARE(module.isExpand(), false);
    QCOMPARE(module.getGraph(), quint8(0x00));

    module.setGraph(0x40);
    QCOMPARE(module.getGraph(), quint8(0x40));
    // Of 0xBF only 0x80 is kept, because 0xBF & 0xC0 = 0x80. The lower six bits are dropped on the
    // way in.
    module.setGraph(0xBF);
    QCOMPARE(module.getGraph(), quint8(0x80));
}

void TestQBaseModule::setAwayCascade_data()
{
    // Carried as int and cast back to ModuleType in the test, which also uses the number as the
    // type byte of the module's address.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("childrenFollow");

    QTest::newRow("XUPOK02") << int(Defs::XUPOK02) << true;
    QTest::newRow("XRAMQ02") << int(Defs::XRAMQ02) << true;
    // This type can hold children, as the tree tests show, yet does not pass its away state on.
    // The cascade depends on the module type and not on whether children exist.
    QTest::newRow("XJERV04") << int(Defs::XJERV04) << false;
    QTest::newRow("XVEDA01") << int(Defs::XVEDA01) << false;
}

void TestQBaseModule::setAwayCascade()
{
    QFETCH(int, type);
    QFETCH(bool, childrenFollow);

    const auto moduleType = Defs::ModuleType(type);
    TestModule module(moduleType, adr(quint8(type), 0x10), QVersionNumber(1));
    TestModule first(Defs::XVEDA01, adr(9, 1), QVersionNumber(1));
    TestModule second(Defs::XWIKA01, adr(8, 2), QVersionNumber(1));
    module.addChildModule(&first);
    module.addChildModule(&second);
    // A key not resolved yet after loading must be skipped.
    QBaseModule::ChildHash children = module.getChildModules();
    children.insert(adr(9, 3), nullptr);
    // Replaces the whole hash, so it must start from a copy that already holds both children. With
    // a cascading type, setAway then meets a null pointer among the children.
    module.setChildModules(children);

    module.setAway(true);
    QCOMPARE(module.isAway(), true);
    QCOMPARE(first.isAway(), childrenFollow);
    QCOMPARE(second.isAway(), childrenFollow);

    // An unchanged value is not handed on.
    first.setAway(false);
    // The module is away already, so this call changes nothing and stops before the children.
    // Otherwise the first child, just set back by hand, would become true again for the cascading
    // types.
    module.setAway(true);
    QCOMPARE(first.isAway(), false);

    // A real change is handed on again: for the cascading types the second child goes from true to
    // false. For the others it was false all along.
    module.setAway(false);
    QCOMPARE(second.isAway(), false);
}

void TestQBaseModule::counters()
{
    TestModule module(Defs::XVEDA01, adr(9, 1), QVersionNumber(45));
    // The counter starts at 0xFFFFFFFF and is raised before it is returned, so the first serial
    // wraps to 0.
    QCOMPARE(module.getNextIoSerial(), 0u);
    QCOMPARE(module.getNextIoSerial(), 1u);
    QCOMPARE(module.getLastIoSerial(), 1u);

    QCOMPARE(module.getNewFrameCounterTx(), quint8(1));
    // One call has returned 1 and these 254 calls go on to 255, so the next one wraps the 8-bit
    // counter to 0.
    for (int i = 2; i <= 255; ++i)
        module.getNewFrameCounterTx();
    QCOMPARE(module.getNewFrameCounterTx(), quint8(0));

    // Setting a receive counter also marks that a first frame has arrived. Before that, the
    // counter reads 0xFF and the flag is false.
    module.setFrameCounterRx(5);
    QCOMPARE(module.getFrameCounterRx(), quint8(5));
    QCOMPARE(module.getFirstFrameReceive(), true);
}

void TestQBaseModule::childTree()
{
    TestModule parentA(Defs::XJERV04, adr(84, 1), QVersionNumber(1));
    TestModule parentB(Defs::XUPOK02, adr(93, 2), QVersionNumber(1));
    TestModule child(Defs::XVEDA01, adr(9, 3), QVersionNumber(1));
    TestModule other(Defs::XLUXA02, adr(74, 4), QVersionNumber(1));

    // A null child is ignored and leaves no entry behind.
    parentA.addChildModule(nullptr);
    QVERIFY(parentA.getChildModules().isEmpty());

    parentA.addChildModule(&child);
    QCOMPARE(parentA.getChildModules().value(adr(9, 3)), &child);
    // A parent link is a pair of address and pointer, and addChildModule fills in both on the
    // child. After loading a block only the address is known.
    QCOMPARE(child.getParentModule(), QBaseModule::ParentLink(adr(84, 1), &parentA));
    QVERIFY(parentA.hasChildModTypes(Defs::XVEDA01));
    QVERIFY(!parentA.hasChildModTypes(Defs::XLUXA02));

    // Absent address: nothing changes.
    parentA.removeChildModule(adr(9, 99));
    QCOMPARE(parentA.getChildModules().size(), 1);
    QCOMPARE(child.getParentModule().second, &parentA);

    // One call does the whole move: the old parent drops the child, the new one takes it in and
    // the child's link changes. Otherwise the child could be listed under two parents.
    child.assignNewParentModule(&parentB);
    QVERIFY(parentA.getChildModules().isEmpty());
    QCOMPARE(parentB.getChildModules().value(adr(9, 3)), &child);
    QCOMPARE(child.getParentModule(), QBaseModule::ParentLink(adr(93, 2), &parentB));

    // Removing a child also resets its own link to (0, nullptr), so it does not keep pointing at a
    // parent that no longer lists it.
    parentB.removeChildModule(adr(9, 3));
    QVERIFY(parentB.getChildModules().isEmpty());
    QCOMPARE(child.getParentModule(), QBaseModule::ParentLink(0, nullptr));

    // Replacing the hash leaves the modules' parents alone.
    other.setParentModule(&parentB);
    // The second entry is an address without a module. The removal below must cope with its null
    // pointer, as there is no child whose parent link could be reset.
    parentA.setChildModules(QBaseModule::ChildHash {{adr(74, 4), &other}, {adr(9, 7), nullptr}});
    QCOMPARE(other.getParentModule().second, &parentB);
    parentA.removeChildModule(adr(9, 7));
    QCOMPARE(sortedKeys(parentA), QList<quint32>({adr(74, 4)}));

    // The set form adds without dropping entries or touching parents.
    parentA.setChildModules(QSet<QBaseModule*> {&child});
    QCOMPARE(sortedKeys(parentA), QList<quint32>({adr(9, 3), adr(74, 4)}));
    QVERIFY(!child.getParentModule().second);

    // Unlike setChildModules, this form also links each child to the new parent.
    parentB.addChildModules(QSet<QBaseModule*> {&child, &other});
    QCOMPARE(child.getParentModule().second, &parentB);
    QCOMPARE(other.getParentModule().second, &parentB);

    // A null new parent means detaching: the old parent drops the child and the link is cleared.
    child.assignNewParentModule(nullptr);
    QVERIFY(!parentB.getChildModules().contains(adr(9, 3)));
    QCOMPARE(child.getParentModule(), QBaseModule::ParentLink(0, nullptr));
}

// Changing a module's address touches the hash key in its parent, the parent link of its children
// and, for built-in children, their own addresses and keys, all the way down. Each of these is
// checked after a single call on the middle module.
void TestQBaseModule::reAddressKeepsTreeConsistent()
{
    TestModule network(Defs::XUPOK02, adr(93, 0x10), QVersionNumber(1));
    TestModule master(Defs::XJERV04, adr(84, 0x100), QVersionNumber(1));
    TestModule builtIn(Defs::XLUXA02, adr(74, 0x100), QVersionNumber(1));
    TestModule nested(Defs::XSELU01, adr(63, 0x100), QVersionNumber(1));
    TestModule plain(Defs::XVEDA01, adr(9, 0x200), QVersionNumber(1));
    // Built-in children share the serial of their parent, here 0x100, under their own type byte.
    // This flag decides which children move along and which only learn the new parent address.
    builtIn.setBuiltIn(true);
    nested.setBuiltIn(true);

    network.addChildModule(&master);
    master.addChildModule(&builtIn);
    master.addChildModule(&plain);
    builtIn.addChildModule(&nested);
    QBaseModule::ChildHash withUnresolved = master.getChildModules();
    // An entry without a module has no built-in flag to ask. It must survive the change under its
    // old key, as the list of keys further down shows.
    withUnresolved.insert(adr(9, 0x999), nullptr);
    master.setChildModules(withUnresolved);

    const quint32 newAdr = adr(84, 0x300);
    master.setModuleAdress(newAdr);

    QCOMPARE(master.getAbsoluteAdr(), newAdr);
    QCOMPARE(master.getExtendedAddr(), quint64(newAdr) << 32);

    // Built-in children take the new serial under their own type byte, at any depth.
    QCOMPARE(builtIn.getAbsoluteAdr(), adr(74, 0x300));
    QCOMPARE(nested.getAbsoluteAdr(), adr(63, 0x300));
    // The built-in child has moved from serial 0x100 to 0x300 and its old key is gone, while the
    // plain child and the unresolved entry keep their keys.
    QCOMPARE(sortedKeys(master), QList<quint32>({adr(9, 0x200), adr(9, 0x999), adr(74, 0x300)}));
    QCOMPARE(master.getChildModules().value(adr(74, 0x300)), &builtIn);
    QCOMPARE(builtIn.getParentModule(), QBaseModule::ParentLink(newAdr, &master));
    QCOMPARE(sortedKeys(builtIn), QList<quint32>({adr(63, 0x300)}));
    QCOMPARE(nested.getParentModule(), QBaseModule::ParentLink(adr(74, 0x300), &builtIn));

    // Other children keep their address and learn the parent's new one.
    QCOMPARE(plain.getAbsoluteAdr(), adr(9, 0x200));
    QCOMPARE(plain.getParentModule(), QBaseModule::ParentLink(newAdr, &master));

    // The master's own parent holds it under the new address only.
    QCOMPARE(sortedKeys(network), QList<quint32>({newAdr}));
    QCOMPARE(network.getChildModules().value(newAdr), &master);
    QCOMPARE(master.getParentModule(), QBaseModule::ParentLink(adr(93, 0x10), &network));
}

void TestQBaseModule::paramBlockRoundTrip()
{
    TestModule parent(Defs::XJERV04, adr(84, 1), QVersionNumber(1));
    TestModule module(Defs::XUPOK02, adr(93, 2), QVersionNumber(1));
    TestModule a(Defs::XVEDA01, adr(9, 10), QVersionNumber(1));
    TestModule b(Defs::XVEDA01, adr(9, 11), QVersionNumber(1));
    TestModule c(Defs::XWIKA01, adr(8, 12), QVersionNumber(1));
    parent.addChildModule(&module);
    module.addChildModule(&a);
    module.addChildModule(&b);
    module.addChildModule(&c);
    module.setBuiltIn(true);

    const QByteArray block = paramBlock(module);
    // version, parent, count, three addresses, built-in byte
    QCOMPARE(block.size(), 4 + 4 + 4 + 3 * 4 + 1);
    // The header holds the parent's address, not its pointer, so a loaded module has to find its
    // parent again by address.
    QCOMPARE(block.left(12), rawBlock({{4, 1}, {4, adr(84, 1)}, {4, 3}}));
    // The children come in ascending order, whatever the hash holds them in
    // (found by fuzzing: the same module wrote different bytes).
    QCOMPARE(block.mid(12, 12), rawBlock({{4, adr(8, 12)}, {4, adr(9, 10)}, {4, adr(9, 11)}}));
    QCOMPARE(block.right(1), QByteArray(1, '\x01'));

    TestModule loaded(Defs::XUPOK02, adr(93, 2), QVersionNumber(1));
    TestModule stale(Defs::XVEDA01, adr(9, 77), QVersionNumber(1));
    // The target starts with a child and a parent that are not in the block. Both must be gone
    // afterwards, which shows that reading replaces the old state instead of adding to it.
    loaded.addChildModule(&stale);
    loaded.setParentModule(&stale);

    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    loaded.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reader must take exactly the bytes the writer produced, or the data following a block in
    // a longer stream would be read from the wrong position.
    QVERIFY(in.atEnd());

    // The address is known but the pointer is null, since a block cannot carry pointers. The
    // children come back the same way, as keys with null values.
    QCOMPARE(loaded.getParentModule(), QBaseModule::ParentLink(adr(84, 1), nullptr));
    QCOMPARE(sortedKeys(loaded), QList<quint32>({adr(8, 12), adr(9, 10), adr(9, 11)}));
    for (QBaseModule* child : loaded.getChildModules())
        QVERIFY(!child);
    QCOMPARE(loaded.getBuiltIn(), true);
}

void TestQBaseModule::paramBlockDamaged_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("log");
    QTest::addColumn<quint32>("parentAdr");
    QTest::addColumn<QList<quint32>>("children");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<int>("status");

    // The module starts with parent 0x54000001, one child 0x09000005 and built-in set.
    const quint32 p0 = adr(84, 1);
    const QList<quint32> c0 {adr(9, 5)};
    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;

    QTest::newRow("empty") << QByteArray() << QString() << p0 << c0 << true << pastEnd;
    // Version 0 is accepted in silence: the stream stays Ok, nothing is logged and the module
    // keeps its state. Version 7 and a negative one are logged and mark the stream as corrupt.
    QTest::newRow("version 0") << rawBlock({{4, 0}, {4, 0x42}}) << QString() << p0 << c0 << true << ok;
    const int corrupt = QDataStream::ReadCorruptData;
    QTest::newRow("version 7") << rawBlock({{4, 7}, {4, 0x42}, {4, 0}}) << "!! version of QBaseModule not handled 7"
                               << p0 << c0 << true << corrupt;
    QTest::newRow("negative version") << rawBlock({{4, -1}}) << "!! version of QBaseModule not handled -1"
                                      << p0 << c0 << true << corrupt;
    QTest::newRow("header cut") << rawBlock({{4, 1}, {4, 0x42}}) << QString() << p0 << c0 << true << pastEnd;
    // A block cut short changes nothing.
    QTest::newRow("children cut") << rawBlock({{4, 1}, {4, 0x42}, {4, 3}, {4, 0x100}, {4, 0x200}}) << QString()
                                  << p0 << c0 << true << pastEnd;
    // All children have been read by then, but the block is still incomplete, so the parent and
    // the children must not have been changed either.
    QTest::newRow("built-in byte missing") << rawBlock({{4, 1}, {4, 0x42}, {4, 0}}) << QString() << p0 << c0 << true
                                           << pastEnd;
    QTest::newRow("built-in cleared") << rawBlock({{4, 1}, {4, 0}, {4, 0}, {1, 0}}) << QString() << 0u
                                      << QList<quint32>() << false << ok;
    // A negative count is read as no children, and the stream stays Ok. The built-in byte 5 shows
    // that any value other than 0 may stand for true, not just 1.
    QTest::newRow("negative count") << rawBlock({{4, 1}, {4, 0x42}, {4, -2}, {1, 5}}) << QString() << 0x42u
                                    << QList<quint32>() << true << ok;
}

void TestQBaseModule::paramBlockDamaged()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, log);
    QFETCH(quint32, parentAdr);
    QFETCH(QList<quint32>, children);
    QFETCH(bool, builtIn);
    QFETCH(int, status);

    TestModule parent(Defs::XJERV04, adr(84, 1), QVersionNumber(1));
    TestModule child(Defs::XVEDA01, adr(9, 5), QVersionNumber(1));
    TestModule module(Defs::XVEDA01, adr(9, 2), QVersionNumber(1));
    parent.addChildModule(&module);
    module.addChildModule(&child);
    module.setBuiltIn(true);

    // Has to stand before the read. QtTest also fails the test if the announced message never
    // comes, so this checks the log as well as keeping it quiet.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, log.toUtf8().constData());
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getParentModule().first, parentAdr);
    QCOMPARE(sortedKeys(module), children);
    QCOMPARE(module.getBuiltIn(), builtIn);
    // These are the rows that expect the starting state. Keeping the addresses is not enough
    // there: a module that reset its pointers and stored the same addresses again would pass the
    // checks above, but lose its resolved parent and child.
    if (parentAdr == adr(84, 1) && children == QList<quint32> {adr(9, 5)}) {
        // Unchanged means the pointers too.
        QCOMPARE(module.getParentModule().second, &parent);
        QCOMPARE(module.getChildModules().value(adr(9, 5)), &child);
    }
}

void TestQBaseModule::paramBlockAppliedAgain_data()
{
    QTest::addColumn<QList<quint32>>("first");
    QTest::addColumn<QString>("between");
    QTest::addColumn<QList<quint32>>("second");
    QTest::addColumn<bool>("viaReader");

    // With 600 keys many share a bucket, and among those the iteration order depends on how the
    // hash was filled. A few keys could come out in the same order by chance.
    const QList<quint32> many = scatteredChildrenQBaseModule(600, 1);
    QList<quint32> reversed;
    for (auto it = many.crbegin(); it != many.crend(); ++it)
        reversed.append(*it);
    const QList<quint32> others = scatteredChildrenQBaseModule(600, 2);
    QList<quint32> shorter = many;
    // Differs from the full list only in its last child, so a comparison that looks at the common
    // part alone would take the two for equal.
    shorter.removeLast();
    QList<quint32> oneChanged = many;
    // The count and all but one address in the middle stay the same. Type byte 8 guarantees a new
    // key, because the generator only makes type 9.
    oneChanged[300] = adr(8, 0x123456);
    const QList<quint32> few {adr(9, 5), adr(9, 6), adr(8, 7)};

    // These texts select the branch in paramBlockAppliedAgain. A text without a branch there ends
    // in the final else and fails, so a new entry needs a branch of its own.
    const char* const betweens[] = {"nothing",        "child resolved", "child added", "child removed",
                                    "hash replaced",  "set added",      "re-addressed", "reseeded",
                                    "empty block",    "other block"};
    for (const bool viaReader : {false, true}) {
        const QByteArray form = viaReader ? " (reader)" : " (stream)";
        for (const char* between : betweens) {
            QTest::newRow(QByteArray("same, ").append(between).append(form).constData())
                << many << QString::fromLatin1(between) << many << viaReader;
        }
        QTest::newRow(QByteArray("same few").append(form).constData()) << few << "nothing" << few << viaReader;
        QTest::newRow(QByteArray("reversed").append(form).constData()) << many << "nothing" << reversed << viaReader;
        QTest::newRow(QByteArray("others").append(form).constData()) << many << "nothing" << others << viaReader;
        QTest::newRow(QByteArray("one fewer").append(form).constData()) << many << "nothing" << shorter << viaReader;
        QTest::newRow(QByteArray("one more").append(form).constData()) << shorter << "nothing" << many << viaReader;
        QTest::newRow(QByteArray("one changed").append(form).constData())
            << many << "nothing" << oneChanged << viaReader;
        QTest::newRow(QByteArray("to none").append(form).constData())
            << many << "nothing" << QList<quint32>() << viaReader;
        QTest::newRow(QByteArray("from none").append(form).constData())
            << QList<quint32>() << "nothing" << many << viaReader;
        // The block announces six children but holds three different addresses, so the number of
        // children read and the size of the hash differ.
        QTest::newRow(QByteArray("duplicates").append(form).constData())
            << (few + few) << "nothing" << (few + few) << viaReader;
    }
}

// A block read again gives the hash a rebuild from empty gives, in the same
// order, whatever happened to the hash since the last block.
void TestQBaseModule::paramBlockAppliedAgain()
{
    QFETCH(QList<quint32>, first);
    QFETCH(QString, between);
    QFETCH(QList<quint32>, second);
    QFETCH(bool, viaReader);

    // The iteration order depends on the seed, so a fixed one makes the hash of the module and the
    // fresh hash comparable and the run repeatable.
    qSetGlobalQHashSeed(0);
    // A failing QCOMPARE returns at once, so the seed is restored by a guard and not by a last
    // statement. The value -1 makes Qt pick a random seed again.
    const auto restoreSeed = qScopeGuard([] { qSetGlobalQHashSeed(-1); });

    TestModule module(Defs::XJERV04, adr(84, 1), QVersionNumber(1));
    // Takes the address of the first child in the block, so that adding it fills an existing entry
    // instead of making a new one. The fallback serves the rows whose first list is empty.
    TestModule resolved(Defs::XVEDA01, first.value(0, adr(9, 5)), QVersionNumber(1));
    TestModule added(Defs::XLUXA02, adr(74, 0x77), QVersionNumber(1));
    applyBlockQBaseModule(module, childrenBlockQBaseModule(adr(93, 2), first, false), viaReader);
    QCOMPARE(childOrderQBaseModule(module.getChildModules()), freshOrderQBaseModule(first));

    if (between == QLatin1String("child resolved")) {
        // The keys stay the same but one value is no longer null. The next block must clear it,
        // even though it names the same children.
        module.addChildModule(&resolved);
    } else if (between == QLatin1String("child added")) {
        module.addChildModule(&added);
    } else if (between == QLatin1String("child removed")) {
        // Needs at least two children, which the rows using this step have. The hash then lacks a
        // key that the next block names again.
        module.removeChildModule(first.at(1));
    } else if (between == QLatin1String("hash replaced")) {
        QBaseModule::ChildHash hash;
        // The same keys are inserted again, each with a pointer. Comparing only the keys with the
        // next block would leave all those pointers in place.
        for (const quint32 child : first)
            hash.insert(child, &resolved);
        module.setChildModules(hash);
    } else if (between == QLatin1String("set added")) {
        module.setChildModules(QSet<QBaseModule*> {&added});
    } else if (between == QLatin1String("re-addressed")) {
        // A built-in child is the kind that a change of address files under a new key. The address
        // given below is the one the module already has.
        resolved.setBuiltIn(true);
        module.addChildModule(&resolved);
        module.setModuleAdress(adr(84, 1));
    } else if (between == QLatin1String("reseeded")) {
        // A QHash keeps the seed it was created with. The hash of the module still uses 0 while a
        // fresh one takes the new seed, so keeping or refilling the old hash could iterate
        // differently from a rebuild.
        qSetGlobalQHashSeed(-1);
    } else if (between == QLatin1String("empty block")) {
        applyBlockQBaseModule(module, childrenBlockQBaseModule(adr(93, 2), {}, false), viaReader);
    } else if (between == QLatin1String("other block")) {
        applyBlockQBaseModule(module, childrenBlockQBaseModule(adr(93, 2), scatteredChildrenQBaseModule(50, 3), false),
                              viaReader);
    } else {
        QCOMPARE(between, QStringLiteral("nothing"));
    }

    // The parent address and the built-in flag differ from the first block even when the children
    // are the same. Finding the children unchanged must not keep the other two fields from being
    // taken over.
    applyBlockQBaseModule(module, childrenBlockQBaseModule(adr(93, 3), second, true), viaReader);
    QCOMPARE(childOrderQBaseModule(module.getChildModules()), freshOrderQBaseModule(second));
    QCOMPARE(module.getParentModule(), QBaseModule::ParentLink(adr(93, 3), nullptr));
    QVERIFY(module.getBuiltIn());
    // The rows of another order must be seen to iterate differently.
    if (QTest::currentDataTag() == QByteArray("reversed (stream)"))
        QVERIFY(freshOrderQBaseModule(first) != freshOrderQBaseModule(second));

    // And once more, the hash left as the block built it.
    applyBlockQBaseModule(module, childrenBlockQBaseModule(adr(93, 3), second, true), viaReader);
    // Nothing has touched the hash since the previous read, so the same block must leave it as a
    // rebuild would, for each row, whatever its step in between was.
    QCOMPARE(childOrderQBaseModule(module.getChildModules()), freshOrderQBaseModule(second));
}

void TestQBaseModule::paramBlockCutAgainKeepsHash_data()
{
    QTest::addColumn<bool>("viaReader");
    QTest::addColumn<bool>("resolved");

    QTest::newRow("stream") << false << false;
    QTest::newRow("reader") << true << false;
    QTest::newRow("stream, child resolved") << false << true;
    QTest::newRow("reader, child resolved") << true << true;
}

// The same block cut at every length changes nothing, and the whole block
// after it still gives the hash a rebuild gives.
void TestQBaseModule::paramBlockCutAgainKeepsHash()
{
    QFETCH(bool, viaReader);
    QFETCH(bool, resolved);

    qSetGlobalQHashSeed(0);
    const auto restoreSeed = qScopeGuard([] { qSetGlobalQHashSeed(-1); });

    // The block is 12 + 40 * 4 + 1 = 173 bytes long, small enough to try each of its 173 shorter
    // lengths.
    const QList<quint32> children = scatteredChildrenQBaseModule(40, 4);
    const QByteArray block = childrenBlockQBaseModule(adr(93, 2), children, true);
    TestModule module(Defs::XJERV04, adr(84, 1), QVersionNumber(1));
    TestModule child(Defs::XVEDA01, children.at(7), QVersionNumber(1));
    applyBlockQBaseModule(module, block, viaReader);
    if (resolved)
        module.addChildModule(&child);
    // Taken after the child is resolved, so it includes that child's pointer. A cut block must
    // keep the pointer as well as the order.
    const ChildOrderQBaseModule before = childOrderQBaseModule(module.getChildModules());

    // The module is not reset between cuts, so each one meets the state the earlier ones left and
    // damage from any of them stays visible. The length stops one short of the whole block, which
    // leaves out just the built-in byte.
    for (int length = 0; length < block.size(); ++length) {
        applyBlockQBaseModule(module, block.left(length), viaReader);
        QCOMPARE(childOrderQBaseModule(module.getChildModules()), before);
    }
    applyBlockQBaseModule(module, block, viaReader);
    // The whole block drops the resolved pointer again: the expected hash holds only null values.
    // For the resolved rows this is a different result from the one kept during the cuts.
    QCOMPARE(childOrderQBaseModule(module.getChildModules()), freshOrderQBaseModule(children));
}

void TestQBaseModule::localAdrReachesEveryIo()
{
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1), 3);
    auto* dynamic = new CountingIo(&module, QBaseIoDefs::TypeDimIo, 9);
    // The module owns the I/O from here on and deletes it, so the test does not.
    module.addDynamicIo(dynamic);

    module.setLocalAdr(0x22);
    QCOMPARE(module.getLocalAdr(), quint16(0x22));
    for (int i = 0; i < module.getNumberOfIo(); ++i)
        QCOMPARE(module.getIo(i)->getLocalAdr(), quint16(0x22));
    // Checked apart from the loop because dynamic I/Os are held in lists of their own. The new
    // local address has to reach both kinds.
    QCOMPARE(dynamic->getLocalAdr(), quint16(0x22));
    // The text starts with the local address in decimal, 0x22 = 34, and the I/O at index 2 ends in
    // 3.
    QCOMPARE(module.getIo(2)->getLocaleAdrInString(false), QStringLiteral("34-1-3"));
}

void TestQBaseModule::deletingModuleDeletesItsIos()
{
    // Declared before the module, so the counter still exists when the destructors of the I/Os add
    // to it.
    int deaths = 0;
    auto module = std::make_unique<TestModule>(Defs::XWIKA01, adr(8, 1), QVersionNumber(1), 3, &deaths);
    module->addDynamicIo(new CountingIo(module.get(), QBaseIoDefs::TypeDimIo, 10, &deaths));
    module->addDynamicIo(new CountingIo(module.get(), QBaseIoDefs::TypeTorIo, 11, &deaths));
    auto* taken = new CountingIo(module.get(), QBaseIoDefs::TypeDimIo, 12, &deaths);
    module->addDynamicIo(taken);
    // Taking an I/O out passes its ownership to the caller. Were it still deleted with the module,
    // the count would be 6 below and the delete at the end would free it twice.
    QCOMPARE(module->takeDynamicIo(taken), taken);

    module.reset();
    QCOMPARE(deaths, 5); // three fixed, two dynamic; the taken one is the caller's

    delete taken;
    QCOMPARE(deaths, 6);
}

void TestQBaseModule::dynamicIos()
{
    const TModule record = makeRecordQBaseModule(0, 1, adr(8, 1), 8, 1, 2, "Relays");
    TestModule module(Defs::XWIKA01, &record, nullptr);
    QCOMPARE(module.getLastIoSerial(), 2u);

    auto* dim5 = new CountingIo(&module, QBaseIoDefs::TypeDimIo, 5);
    auto* tor1 = new CountingIo(&module, QBaseIoDefs::TypeTorIo, 1);
    module.addDynamicIo(dim5);
    // The second I/O is already in the module. It must not be listed twice, or it would be deleted
    // twice along with the module.
    module.addDynamicIo(QList<QBaseIo*> {tor1, dim5});
    QCOMPARE(dim5->isDynamicIo(), true);
    QCOMPARE(tor1->isDynamicIo(), true);
    QCOMPARE(module.getLastIoSerial(), 5u); // raised by 5, not lowered by 1
    QCOMPARE(module.getDynamicIosConst().keys(),
             QList<QBaseIoDefs::TypeIo>({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeDimIo}));
    QCOMPARE(module.getDynamicIosConst().value(QBaseIoDefs::TypeDimIo), QList<QBaseIo*> {dim5});

    QTest::ignoreMessage(QtWarningMsg, "Given IO is nullptr");
    module.addDynamicIo(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "Given IO is nullptr");
    // The cast chooses between the overloads for a single I/O and for a list, as a bare nullptr
    // does not say which is meant.
    QVERIFY(!module.takeDynamicIo(static_cast<QBaseIo*>(nullptr)));

    QCOMPARE(module.takeDynamicIo(dim5), dim5);
    QCOMPARE(dim5->isDynamicIo(), false);
    // The list for the type stays in place when its last I/O is taken. That is why the same I/O
    // can be taken once more below and comes back without a warning.
    QVERIFY(module.getDynamicIosConst().contains(QBaseIoDefs::TypeDimIo));
    QVERIFY(module.getDynamicIosConst().value(QBaseIoDefs::TypeDimIo).isEmpty());
    QCOMPARE(module.takeDynamicIo(dim5), dim5);

    // A type the module holds no list for: the I/O comes back untouched.
    auto* sensor = new CountingIo(nullptr, QBaseIoDefs::TypeTempIo, 0);
    // Set by hand, because this I/O never went through addDynamicIo. The flag still being true
    // afterwards shows that the module left the I/O alone.
    sensor->setIsDynamicIo(true);
    QTest::ignoreMessage(QtWarningMsg, "Given IO is nullptr");
    // The null entry causes the announced warning and is left out of the result, so the returned
    // list can be shorter than the one given.
    QCOMPARE(module.takeDynamicIo(QList<QBaseIo*> {sensor, nullptr}), QList<QBaseIo*> {sensor});
    QCOMPARE(sensor->isDynamicIo(), true);
    delete sensor;
    // Both were taken out or never added, so they belong to the test. The other I/O is still in
    // the module and is deleted with it.
    delete dim5;

    // A module that has handed out no serial yet keeps all ones.
    TestModule fresh(Defs::XWIKA01, adr(8, 2), QVersionNumber(1));
    fresh.addDynamicIo(new CountingIo(&fresh, QBaseIoDefs::TypeDimIo, 5));
    // The last serial is only ever raised by adding an I/O, and 5 is below 0xFFFFFFFF. The module
    // therefore still starts at serial 0, even though an I/O with serial 5 is present.
    QCOMPARE(fresh.getLastIoSerial(), 0xFFFFFFFFu);
}

void TestQBaseModule::comparison()
{
    TestModule a(Defs::XVEDA01, adr(9, 1), QVersionNumber(1));
    // Only the version differs from the first module. Equality and order look at the identity, so
    // the two are equal and neither is less than the other.
    TestModule same(Defs::XVEDA01, adr(9, 1), QVersionNumber(2));
    TestModule higher(Defs::XVEDA01, adr(9, 0x900000), QVersionNumber(1));
    // Same address, but the identity carries another type byte.
    TestModule otherIdentity(Defs::XRULA01, adr(9, 1), QVersionNumber(1));

    QVERIFY(a == same);
    QVERIFY(!(a != same));
    QVERIFY(a != higher);
    QVERIFY(a != otherIdentity);
    QVERIFY(a < higher);
    QVERIFY(!(higher < a));
    QVERIFY(!(a < same));
}

void TestQBaseModule::registerMetaType()
{
    // The names are looked up as text and must match the registered spelling exactly. With
    // QVERIFY2 a failure prints the name that is missing.
    const char* names[] = {"QBaseModule*", "const QBaseModule*", "QSharedPointer<QBaseModule>",
                           "QList<QBaseModule*>", "QList<QSharedPointer<QBaseModule>>",
                           "QBaseModuleDefs::ModuleType"};
    for (const char* name : names)
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    TestModule module(Defs::XVEDA01, adr(9, 1), QVersionNumber(1));
    // The cast makes the variant hold the base pointer type, the one registered, instead of
    // TestModule*. The variant does not own the module.
    const QVariant value = QVariant::fromValue(static_cast<QBaseModule*>(&module));
    QCOMPARE(value.value<QBaseModule*>(), &module);
}

AMBERVAULT_TEST_APPLESS(TestQBaseModule)
#include "tst_qbasemodule.moc"

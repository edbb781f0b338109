/*
 * Checks a four-channel lighting controller that works either as four dimmers (mode 161) or as one
 * RGBW output (mode 163), through its public interface. A new controller starts in RGBW mode, so
 * the dimmer tests switch it first, and a switch rebuilds the list of outputs. Status pushes go
 * into updateStatus, which answers with the pairs that changed something, and getStatus later
 * gives the stored state back in the same record form. Other tests cover lookup by type, mode and
 * index, and the stored parameter block. An expected log line has to be announced just before the
 * call that writes it, because Qt Test fails a case whose announced line never comes.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/myrgbwio.h"
#include "core/io/qdimio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/project/masterrecords.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

using Mode = MyXkroma01Module::Xkroma01OperatingMode;

// The shift puts 92 (0x5C) in the top byte, so the whole address is 0x5C000456. Adding 1 gives
// 0x5C000457, a different address with the same top byte, which the tests use as another module.
constexpr quint32 KromaAdr = (quint32(92) << 24) | 0x000456;
// This mode has the raw value 161, and the RGBW mode below it 163. The data tables and expected
// log texts use those numbers directly.
constexpr Mode Dimmers = MyXkroma01Module::Classic4Channel;
constexpr Mode Rgbw = MyXkroma01Module::RgbwOutput;

// Builds the raw record that the record constructor reads. The multi-byte numbers are stored
// little-endian whatever the host is, so they go through qToLittleEndian and read back as 0x0021
// and the given address.
TModule makeRecordRgbwModule(quint32 absoluteAdr, const QByteArray& name)
{
    TModule record;
    // Clearing must come before any field is set: the fields not named below have to read as zero,
    // and the name relies on the zero bytes left behind it.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.localAdr = qToLittleEndian(quint16(0x0021));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    record.version = qToLittleEndian(quint16(12));
    // The mode byte is the reader's business, not the constructor's.
    record.paramOffset[0] = 161;
    // The copy brings no terminator of its own; the cleared bytes after it end the string. A
    // longer name is cut at 63 bytes, while "Kitchen LEDs" takes 12.
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

// Makes the input for updateStatus and, in the status query test, also the record expected from
// getStatus, since both have the same shape: type, address and a list of (index, value) pairs.
MyStatusData makePushRgbwModule(quint32 absoluteAdr, QBaseIoDefs::TypeIo type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(type);
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

// The flags default to 0, which is also what a status snapshot carries, so a colour built without
// them can be compared with a snapshot directly.
MyRgbwUpdateType rgbw(quint8 red, quint8 green, quint8 blue, quint8 white, qint32 flags = 0)
{
    MyRgbwUpdateType update;
    update.red = red;
    update.green = green;
    update.blue = blue;
    update.white = white;
    update.stateFlags = flags;
    return update;
}

// The RGBW output takes its value only as this type inside the variant; a plain number is logged
// and skipped.
QVariant rgbwValue(quint8 red, quint8 green, quint8 blue, quint8 white, qint32 flags = 0)
{
    return QVariant::fromValue(rgbw(red, green, blue, white, flags));
}

// The cast is unchecked and the result is null when there is no dimmer at that index, as in RGBW
// mode. Switch the module to the dimmer mode before using the result.
QDimIo* dimmer(const MyXkroma01Module& module, int index)
{
    return static_cast<QDimIo*>(module.getIo(QBaseIoDefs::TypeDimIo, index));
}

// A link an output owns; the command does not matter here.
class PlainLinkRgbwModule : public TestLinkBase
{
public:
    PlainLinkRgbwModule()
        : TestLinkBase(1)
    {
    }
};

// Presents the controller's own outputs under the wrong type lookup, as a
// subclass overriding the virtual lookup could: the mode checks of the status
// update must still hold.
class CrossedLookupModule : public MyXkroma01Module
{
public:
    // The controller stays in its initial RGBW mode, and the stray dimmer is created without an
    // owning module.
    CrossedLookupModule()
        : MyXkroma01Module(KromaAdr, QVersionNumber(12))
        , m_foreignDimmer(nullptr, 0)
    {
    }
    using MyXkroma01Module::getIo;
    // Only a request for dimmer 0 is diverted; the others go to the normal lookup. The using line
    // above keeps the other getIo overloads visible, which this override would otherwise hide, and
    // the const_cast is needed because a const method has to return a modifiable output.
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override
    {
        if (type == QBaseIoDefs::TypeDimIo && index == 0)
            return const_cast<QDimIo*>(&m_foreignDimmer);
        return MyXkroma01Module::getIo(type, index);
    }

private:
    // Held by value, so it lives as long as the module, yet it is in none of the controller's own
    // lists.
    QDimIo m_foreignDimmer;
};

// Turns readable digits into bytes, two digits per byte. The base block below therefore comes to 4
// + 4 + 4 + 1 = 13 bytes.
QByteArray hexRgbwModule(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000001, no child, built-in set.
const char BaseBlockHexRgbwModule[] = "00000001" "54000001" "00000000" "01";

} // namespace

// Qt Test runs the slots in the order they are declared. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row, with init() called before every
// row.
class TestRgbwModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule();
    void recordConstructor();
    void modeSwitch();
    void modeSwitchRefusedWhileLinked_data();
    void modeSwitchRefusedWhileLinked();
    void validateOperatingMode_data();
    void validateOperatingMode();
    void maxNumberOfIos_data();
    void maxNumberOfIos();
    void ioGetters_data();
    void ioGetters();
    void ioTypeIndex();
    void updatable_data();
    void updatable();
    void dimmerStatusUpdate();
    void rgbwStatusUpdate();
    void statusUpdateSkips_data();
    void statusUpdateSkips();
    void wrongModeForType();
    void statusQuery();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestRgbwModule::init()
{
    // Several rows expect the same text, for instance the wrong address warning. A repeat budget
    // used up by an earlier row must not swallow the line that a later one waits for.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestRgbwModule::initTestCase()
{
    // This slot runs before the other tests and their data tables, so the registration is in place
    // before a colour is first wrapped in a variant.
    MyRgbwIo::registerMetaType();
}

// Pins what the address and version constructor gives without any further call. The module is
// const, so the getters used here must stay const too.
void TestRgbwModule::newModule()
{
    const MyXkroma01Module module(KromaAdr, QVersionNumber(12, 3));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XKROMA01);
    QCOMPARE(module.getAbsoluteAdr(), KromaAdr);
    QCOMPARE(module.getRefName(), QStringLiteral("XKROMA01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/RgbwModuleOnIco"));
    QCOMPARE(MyXkroma01Module::getMenuIcon(), QStringLiteral(":/Icons/RgbwModuleOnIco"));
    // This fits the update test, where major version 255 counts as virtual and cannot be updated.
    QCOMPARE(MyXkroma01Module::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module.isBaseIpModule());
    QVERIFY(!module.getFollow1stOutput());
    // Many tests below rely on this starting mode and call setCurrentMode only when they need
    // dimmers.
    QCOMPARE(module.getCurrentMode(), Rgbw);
    QCOMPARE(module.getMaxNumberOfIo(), 1);
    QCOMPARE(module.getNumberOfIo(), 1);

    // The dynamic cast proves the real class of the output; later tests can then use a static cast
    // for the same object.
    const auto* io = dynamic_cast<MyRgbwIo*>(module.getIo(0));
    QVERIFY(io);
    QCOMPARE(io->getModule(), &module);
    QCOMPARE(int(io->getIoNum()), 0);
    QCOMPARE(io->getIoName(), QStringLiteral("Output RGBW XKROMA01"));
    QVERIFY(io->getParamUseMemo());
    QCOMPARE(io->getImage(0), quint16(7));
    QCOMPARE(io->getImage(1), quint16(24));
    QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/RgbwOutOffIco"));
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/RgbwOutOnIco"));
    QCOMPARE(module.getCurrentIoList(), (QList<QBaseIo*>{module.getIo(0)}));
}

// A module built from a record has no mode yet: it reports 0 and has no outputs, even though the
// record holds 161. The getters must cope with that state by giving null, zero or an empty record
// until a mode is set.
void TestRgbwModule::recordConstructor()
{
    const TModule record = makeRecordRgbwModule(KromaAdr, "Kitchen LEDs");
    const MyXkroma01Module module(&record, nullptr);

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XKROMA01);
    QCOMPARE(module.getAbsoluteAdr(), KromaAdr);
    QCOMPARE(module.getLocalAdr(), quint16(0x21));
    QCOMPARE(module.getModuleName(), QStringLiteral("Kitchen LEDs"));
    QCOMPARE(int(module.getCurrentMode()), 0);
    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(module.getMaxNumberOfIo(), 0);
    QVERIFY(!module.getIo(0));
    QVERIFY(!module.getIo(QBaseIoDefs::TypeUnknown, 0));
    QVERIFY(module.getCurrentIoList().isEmpty());
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());

    // No record: no mode can come later, so the module starts as a new one.
    QTest::ignoreMessage(QtWarningMsg, "QBaseModule: no module record given, module 0 left blank");
    const MyXkroma01Module blank(nullptr, nullptr);
    QCOMPARE(blank.getCurrentMode(), Rgbw);
    // A module without a record gets its RGBW output at once, while the one built from a record
    // above has none.
    QCOMPARE(blank.getNumberOfIo(QBaseIoDefs::TypeRgbwIo), 1);
}

// Walks one module through RGBW, dimmers, dimmers again, RGBW and an unknown mode. Outputs have to
// be fetched again after each real switch, because the old ones are replaced.
void TestRgbwModule::modeSwitch()
{
    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    QVERIFY(module.setCurrentMode(Dimmers));

    QCOMPARE(module.getCurrentMode(), Dimmers);
    QCOMPARE(module.getNumberOfIo(), 4);
    QCOMPARE(module.getMaxNumberOfIo(), 4);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeRgbwIo), 0);
    // Asking for the outputs of a mode that is not current gives none, even though the module had
    // an RGBW output a moment ago.
    QCOMPARE(module.getNumberOfIo(Rgbw), 0);
    QVERIFY(!module.getIo(Rgbw, 0));
    QCOMPARE(module.getCurrentIoList().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QDimIo* io = dimmer(module, i);
        QVERIFY(io);
        // QCOMPARE needs both sides to have the same type, hence the cast to the base pointer. The
        // order in the list must match the dimmer index.
        QCOMPARE(module.getCurrentIoList().at(i), static_cast<const QBaseIo*>(io));
        QCOMPARE(int(io->getIoNum()), i);
        QCOMPARE(io->getIoName(), QStringLiteral("Output XKROMA01 %1").arg(i));
        QCOMPARE(io->getImage(0), quint16(7));
        QCOMPARE(io->getImage(1), quint16(24));
        QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/DimIco000"));
        QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/DimIco100"));
    }
    // The on icon follows the level through the pattern.
    dimmer(module, 2)->setDimIoStatus(40);
    // The level is padded to three digits: 40 gives DimIco040. Before any level is set the on icon
    // is that of 100, as checked in the loop.
    QCOMPARE(dimmer(module, 2)->getIconOn(), QStringLiteral(":/Icons/DimIco040"));

    // The two spaces belong to the text: the streamed string ends in a space and the debug stream
    // adds another. The announced line has to match exactly.
    QTest::ignoreMessage(QtDebugMsg, "already in this mode  161 Nothing more to do");
    // Asking for the current mode succeeds but rebuilds nothing, which is why the level 40 set
    // above survives.
    QVERIFY(module.setCurrentMode(Dimmers));
    QCOMPARE(dimmer(module, 2)->getDimValue(), quint8(40));

    // Back to RGBW: the dimmers and their states are gone, a fresh output comes.
    dimmer(module, 0)->setIoName(QStringLiteral("Renamed"));
    QVERIFY(module.setCurrentMode(Rgbw));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeDimIo), 0);
    QCOMPARE(module.getIo(0)->getIoName(), QStringLiteral("Output RGBW XKROMA01"));
    // Together with the default name, this shows that the output was newly built and is not the
    // earlier one brought back.
    QVERIFY(!module.getIo(0)->isInitialStatusReceived());

    // An unvalidated mode leaves the module without I/Os.
    QVERIFY(module.setCurrentMode(Mode(162)));
    // The switch to 162 is accepted and returns true; falling back to 161 is done only by
    // validateOperatingMode. A caller holding a raw mode byte must therefore validate it before
    // the switch.
    QCOMPARE(module.getNumberOfIo(), 0);
    QVERIFY(module.getCurrentIoList().isEmpty());
}

void TestRgbwModule::modeSwitchRefusedWhileLinked_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("linkedIndex");

    QTest::newRow("dimmer 0 linked") << int(Dimmers) << 0;
    // The last dimmer is tried as well as the first, so a check that looks only at output 0 would
    // fail here.
    QTest::newRow("dimmer 3 linked") << int(Dimmers) << 3;
    QTest::newRow("RGBW output linked") << int(Rgbw) << 0;
}

// A switch would destroy the outputs and with them the links they own, so one link on any output
// is enough to refuse it. The test makes sure that the refusal changes nothing and that it ends
// when the link goes.
void TestRgbwModule::modeSwitchRefusedWhileLinked()
{
    QFETCH(int, from);
    QFETCH(int, linkedIndex);

    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    if (Mode(from) == Dimmers)
        QVERIFY(module.setCurrentMode(Dimmers));
    const Mode other = Mode(from) == Dimmers ? Rgbw : Dimmers;
    // Keeps the pointers themselves, so the later comparison shows that a refused switch left the
    // same objects in place, not equal new ones.
    const QList<QBaseIo*> before = module.getCurrentIoList();
    QBaseIo* const linked = module.getIo(linkedIndex);
    // Allocated on the heap because the output takes the link over once addLink succeeds.
    auto* link = new PlainLinkRgbwModule;
    QVERIFY(linked->addLink(link));

    QVERIFY(!module.setCurrentMode(other));
    QCOMPARE(int(module.getCurrentMode()), from);
    QCOMPARE(module.getCurrentIoList(), before);

    // With the link removed the switch goes through.
    QVERIFY(linked->deleteLink(link));
    QVERIFY(module.setCurrentMode(other));
    QCOMPARE(module.getCurrentMode(), other);
}

// The rows take both known modes, the gap between them and the two ends of the byte range. An
// empty message means that no log line is expected.
void TestRgbwModule::validateOperatingMode_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("message");

    QTest::newRow("161") << 161 << 161 << QString();
    QTest::newRow("163") << 163 << 163 << QString();
    QTest::newRow("162") << 162 << 161 << "Unhandled mode 162 . Force to Classic4Channel";
    QTest::newRow("0") << 0 << 161 << "Unhandled mode 0 . Force to Classic4Channel";
    QTest::newRow("255") << 255 << 161 << "Unhandled mode 255 . Force to Classic4Channel";
}

void TestRgbwModule::validateOperatingMode()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QFETCH(QString, message);

    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QCOMPARE(int(MyXkroma01Module::validateOperatingMode(quint8(raw))), expected);
}

// Raw numbers are used on purpose, so a change in the values of the type enumeration shows up
// here. Type 0 has a maximum of 0, although counting the outputs of a module with type 0 counts
// them all.
void TestRgbwModule::maxNumberOfIos_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("max");

    QTest::newRow("dimmer") << 3 << 4;
    QTest::newRow("RGBW") << 46 << 1;
    QTest::newRow("any type") << 0 << 0;
    QTest::newRow("relay") << 1 << 0;
    QTest::newRow("low-voltage dimmer") << 42 << 0;
}

void TestRgbwModule::maxNumberOfIos()
{
    QFETCH(int, type);
    QFETCH(int, max);

    // This static maximum does not depend on a mode: dimmers give 4 and RGBW gives 1 side by side.
    // The module's own getMaxNumberOfIo follows the current mode.
    QCOMPARE(MyXkroma01Module::getMaxNumberOfIos(QBaseIoDefs::TypeIo(type)), max);
}

// The count column depends on mode and type only, not on the index. Looking up type 0 at index 4
// in mode 161 finds nothing (-1), yet the count is still 4.
void TestRgbwModule::ioGetters_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // List position of the output getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    QTest::newRow("161 any type, first") << 161 << 0 << 0 << 4 << 0;
    QTest::newRow("161 any type, last") << 161 << 0 << 3 << 4 << 3;
    QTest::newRow("161 any type, past the end") << 161 << 0 << 4 << 4 << -1;
    QTest::newRow("161 dimmer 2") << 161 << 3 << 2 << 4 << 2;
    QTest::newRow("161 dimmer past the end") << 161 << 3 << 4 << 4 << -1;
    QTest::newRow("161 dimmer negative") << 161 << 3 << -1 << 4 << -1;
    QTest::newRow("161 RGBW type") << 161 << 46 << 0 << 0 << -1;
    QTest::newRow("161 relay type") << 161 << 1 << 0 << 0 << -1;
    QTest::newRow("163 any type") << 163 << 0 << 0 << 1 << 0;
    QTest::newRow("163 any type, past the end") << 163 << 0 << 1 << 1 << -1;
    QTest::newRow("163 RGBW") << 163 << 46 << 0 << 1 << 0;
    QTest::newRow("163 RGBW negative") << 163 << 46 << -1 << 1 << -1;
    QTest::newRow("163 dimmer type") << 163 << 3 << 0 << 0 << -1;
}

// Checks that the ways to reach an output agree: by type, by mode, by plain index and through the
// list, and then back from the output to its index.
void TestRgbwModule::ioGetters()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    if (mode == 161)
        QVERIFY(module.setCurrentMode(Dimmers));
    const int total = mode == 161 ? 4 : 1;
    QCOMPARE(module.getNumberOfIo(), total);
    QCOMPARE(module.getNumberOfIo(Mode(mode)), total);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);

    QBaseIo* const io = module.getIo(QBaseIoDefs::TypeIo(type), index);
    if (expected < 0) {
        QVERIFY(!io);
    } else {
        QVERIFY(io);
        // For each row that finds something, the position within the type equals the position in
        // the list, because a mode holds outputs of a single type.
        QCOMPARE(io, module.getIo(expected));
        QCOMPARE(io, module.getIo(Mode(mode), expected));
        QCOMPARE(io, module.getCurrentIoList().value(expected));
        QCOMPARE(module.getIoTypeIndex(io), expected);
    }
    // This ignores the type. In mode 161 with the RGBW type and index 0 the typed lookup gives
    // null, but 0 < 4, so the plain index still finds dimmer 0.
    const bool inList = index >= 0 && index < total;
    QCOMPARE(module.getIo(index) != nullptr, inList);
    // Out of range, both sides must be null, so negative indexes and those past the end are
    // covered here as well.
    QCOMPARE(module.getIo(Mode(mode), index), module.getIo(index));
    // Another mode's list is never reached, whatever the index.
    QVERIFY(!module.getIo(Mode(mode == 161 ? 163 : 161), 0));
}

// The index is -1 for null, for another module's output, for an unsupported type and for an object
// that claims a type without being of its class.
void TestRgbwModule::ioTypeIndex()
{
    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    const MyXkroma01Module other(KromaAdr + 1, QVersionNumber(12));
    // The fakes report a dimmer or RGBW type but are not of the matching class. They get past a
    // check of the type value and fail only at the cast, which logs a line.
    TestModules::CountingIo fakeDimmer(nullptr, QBaseIoDefs::TypeDimIo, 0);
    TestModules::CountingIo fakeRgbw(nullptr, QBaseIoDefs::TypeRgbwIo, 0);
    TestModules::CountingIo relay(nullptr, QBaseIoDefs::TypeTorIo, 0);

    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    // This is a genuine RGBW output at index 0 of its own module, so type and index alone are not
    // enough: it has to be the very object in this module's list.
    QCOMPARE(module.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(&relay), -1);
    QTest::ignoreMessage(QtDebugMsg, "can't cast io into rgbwio");
    QCOMPARE(module.getIoTypeIndex(&fakeRgbw), -1);

    QVERIFY(module.setCurrentMode(Dimmers));
    QCOMPARE(module.getIoTypeIndex(module.getIo(3)), 3);
    QTest::ignoreMessage(QtDebugMsg, "can't cast io into dimio");
    QCOMPARE(module.getIoTypeIndex(&fakeDimmer), -1);
}

// The limit lies between major versions 192 and 193: 192 can still be updated, 193 counts as
// virtual. An empty version counts as updatable.
void TestRgbwModule::updatable_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("updatable");

    QTest::newRow("no version") << QVersionNumber() << true;
    QTest::newRow("1.0") << QVersionNumber(1, 0) << true;
    QTest::newRow("192") << QVersionNumber(192) << true;
    QTest::newRow("virtual 193") << QVersionNumber(193) << false;
    QTest::newRow("virtual 255") << QVersionNumber(255) << false;
}

void TestRgbwModule::updatable()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, updatable);

    const MyXkroma01Module module(KromaAdr, version);
    QCOMPARE(module.isStm32Updatable(), updatable);
    QCOMPARE(module.isUpdatable(), updatable);
}

// Pushes levels and direction masks in turn. Pairs 0 to 3 carry levels; pair 4 carries one
// direction bit per dimmer, with bit 0 for dimmer 0.
void TestRgbwModule::dimmerStatusUpdate()
{
    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    QVERIFY(module.setCurrentMode(Dimmers));
    // Set so that the check after the push can show that a push for this address ends the away
    // state, even when it reports no change.
    module.setAway(true);

    // The pair past the dimmers is their direction mask: nothing to report.
    dimmer(module, 1)->setDimSide(true);
    MyStatusData changed = module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeDimIo, {qMakePair(4, QVariant(5))}));
    QVERIFY(!module.isAway());
    QCOMPARE(changed.getType(), QBaseIoDefs::TypeDimIo);
    QCOMPARE(changed.getAdrAbsolue(), KromaAdr);
    QVERIFY(changed.getIoStatusList().isEmpty());
    // The mask 5 is binary 0101, so dimmers 0 and 2 get their direction set and 1 and 3 get it
    // cleared. Dimmer 1 had been set before the push, which shows that zero bits are applied too.
    QCOMPARE(dimmer(module, 0)->getDimSide(), true);
    QCOMPARE(dimmer(module, 1)->getDimSide(), false);
    QCOMPARE(dimmer(module, 2)->getDimSide(), true);
    QCOMPARE(dimmer(module, 3)->getDimSide(), false);
    // A direction alone is not a level, so none of the dimmers counts as having received its first
    // status.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!dimmer(module, i)->isInitialStatusReceived());

    // A bad pair does not stop the ones after it; type 0 reaches the dimmers too.
    QTest::ignoreMessage(QtDebugMsg, "status must be a char double");
    changed = module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeUnknown,
                                           {qMakePair(0, QVariant(12.5)), qMakePair(1, QVariant(60)),
                                            qMakePair(3, QVariant(0))}));
    QCOMPARE(changed.getType(), QBaseIoDefs::TypeUnknown);
    // Pair 0 is missing because its double was refused. Pair 3 is reported although its level is
    // 0, since a first status counts as a change. The outer parentheses keep the macro from
    // splitting the braced list at its comma.
    QCOMPARE(changed.getIoStatusList(),
             (MyStatusData::IoStatusList{qMakePair(1, QVariant(60)), qMakePair(3, QVariant(0))}));
    QCOMPARE(dimmer(module, 1)->getDimValue(), quint8(60));
    QVERIFY(!dimmer(module, 0)->isInitialStatusReceived());
    QVERIFY(dimmer(module, 3)->isInitialStatusReceived());

    // The same level again is no change.
    changed = module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeDimIo,
                                           {qMakePair(1, QVariant(60)), qMakePair(2, QVariant(100))}));
    // Dimmer 1 already stands at 60 and drops out; dimmer 2 had no level yet, so its 100 is
    // reported.
    QCOMPARE(changed.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(2, QVariant(100))}));

    // Only the bits of existing dimmers count.
    module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeDimIo, {qMakePair(4, QVariant(0xF2))}));
    // 0xF2 is binary 1111 0010. The upper four bits match no dimmer, and of the lower four only
    // bit 1 is set, so dimmer 1 alone keeps a direction.
    QCOMPARE(dimmer(module, 0)->getDimSide(), false);
    QCOMPARE(dimmer(module, 1)->getDimSide(), true);
    QCOMPARE(dimmer(module, 2)->getDimSide(), false);
    QCOMPARE(dimmer(module, 3)->getDimSide(), false);
}

void TestRgbwModule::rgbwStatusUpdate()
{
    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    // The static cast holds because a new module is in RGBW mode, and the pointer stays usable
    // because this test never switches.
    const auto* io = static_cast<MyRgbwIo*>(module.getIo(0));

    const QVariant first = rgbwValue(10, 20, 30, 40);
    MyStatusData changed = module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeRgbwIo, {qMakePair(0, first)}));
    QCOMPARE(changed.getType(), QBaseIoDefs::TypeRgbwIo);
    QCOMPARE(changed.getAdrAbsolue(), KromaAdr);
    QCOMPARE(changed.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, first)}));
    QCOMPARE(io->getRed(), quint8(10));
    QCOMPARE(io->getGreen(), quint8(20));
    QCOMPARE(io->getBlue(), quint8(30));
    QCOMPARE(io->getWhite(), quint8(40));

    // Pushing an equal colour again gives an answer with no pairs, so a caller can pass on just
    // what changed.
    changed = module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeRgbwIo, {qMakePair(0, first)}));
    QVERIFY(changed.getIoStatusList().isEmpty());

    // Type 0 reaches the output; a wrong value type is logged and skipped.
    const QVariant second = rgbwValue(0, 0, 255, 0);
    QTest::ignoreMessage(QtDebugMsg, "Error bad type :  int");
    // Both pairs aim at output 0. The number is skipped, and the colour after it is still applied
    // and is the one pair in the answer.
    changed = module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeUnknown,
                                           {qMakePair(0, QVariant(7)), qMakePair(0, second)}));
    QCOMPARE(changed.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, second)}));
    QCOMPARE(io->getBlue(), quint8(255));
    QCOMPARE(io->getRed(), quint8(0));
}

// Each row is a push that must change no output. The level column holds the type of the expected
// log line, and the message column its exact text.
void TestRgbwModule::statusUpdateSkips_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");

    const QVariant level = QVariant(50);
    const QVariant colour = rgbwValue(1, 2, 3, 4);
    // -1 stands for no log line, because 0 is already taken: QtDebugMsg has the value 0.
    const int none = -1;
    // In mode 161 indexes 0 to 3 are dimmers and 4 is the mask, so 5 is the first index that means
    // nothing.
    QTest::newRow("161 index past the mask") << 161 << KromaAdr << 3 << 5 << level << none << QString();
    QTest::newRow("161 negative index") << 161 << KromaAdr << 3 << -1 << level << none << QString();
    QTest::newRow("161 RGBW type") << 161 << KromaAdr << 46 << 0 << colour << none << QString();
    QTest::newRow("161 relay type") << 161 << KromaAdr << 1 << 0 << level << none << QString();
    // A bool could be converted to a number, but the type of the variant itself is checked, so it
    // is refused. An invalid variant has no type name, which is why the next message ends in a
    // space.
    QTest::newRow("161 bool value") << 161 << KromaAdr << 3 << 2 << QVariant(true) << int(QtDebugMsg)
                                    << "status must be a char bool";
    QTest::newRow("161 invalid value") << 161 << KromaAdr << 3 << 2 << QVariant() << int(QtDebugMsg)
                                       << "status must be a char ";
    QTest::newRow("161 mask as double") << 161 << KromaAdr << 3 << 4 << QVariant(5.0) << int(QtDebugMsg)
                                        << "status must be a char double";
    // Only mode 161 has a mask pair.
    QTest::newRow("163 index past the output") << 163 << KromaAdr << 0 << 1 << level << none << QString();
    QTest::newRow("163 dimmer type") << 163 << KromaAdr << 3 << 0 << level << none << QString();
    QTest::newRow("163 status record of another kind")
        << 163 << KromaAdr << 46 << 0 << QVariant::fromValue(MyStatusData()) << int(QtDebugMsg)
        << "Error bad type :  MyStatusData";
    QTest::newRow("163 another module's address") << 163 << KromaAdr + 1 << 46 << 0 << colour << int(QtWarningMsg)
                                                  << "Wrong absolute address, abort";
    QTest::newRow("161 another module's address") << 161 << KromaAdr + 1 << 3 << 0 << level << int(QtWarningMsg)
                                                  << "Wrong absolute address, abort";
}

void TestRgbwModule::statusUpdateSkips()
{
    QFETCH(int, mode);
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(int, level);
    QFETCH(QString, message);

    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    if (mode == 161)
        QVERIFY(module.setCurrentMode(Dimmers));
    // A known direction to watch: a row that wrongly applied a zero mask would clear it and fail
    // at the end.
    if (mode == 161)
        dimmer(module, 0)->setDimSide(true);
    module.setAway(true);
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    const MyStatusData changed =
        module.updateStatus(makePushRgbwModule(address, QBaseIoDefs::TypeIo(type), {qMakePair(index, value)}));

    // A push for another module is refused whole: the empty record, and the
    // module stays away.
    const bool refused = address != KromaAdr;
    // For a refused push the answer is a default record with address 0 and type 0. If only the
    // pair is skipped, the answer still repeats the address and type of the push.
    QCOMPARE(changed.getAdrAbsolue(), refused ? 0u : address);
    QCOMPARE(int(changed.getType()), refused ? 0 : type);
    QVERIFY(changed.getIoStatusList().isEmpty());
    // A push whose one pair is skipped still ends the away state, because it came from this
    // module; only a foreign address leaves the state alone.
    QCOMPARE(module.isAway(), refused);
    for (QBaseIo* io : module.getCurrentIoList())
        QVERIFY(!io->isInitialStatusReceived());
    if (mode == 161)
        QVERIFY(dimmer(module, 0)->getDimSide());
}

// The lookup hands updateStatus a dimmer although the module is in RGBW mode. Finding an output is
// therefore not enough: the mode is checked as well, the line is logged and the pair dropped.
void TestRgbwModule::wrongModeForType()
{
    CrossedLookupModule module;
    QTest::ignoreMessage(QtDebugMsg, "Wrong xkroma01 mode for this io type");
    const MyStatusData changed =
        module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeDimIo, {qMakePair(0, QVariant(20))}));
    QVERIFY(changed.getIoStatusList().isEmpty());
    QVERIFY(!module.getIo(0)->isInitialStatusReceived());
}

// Compares whole records, so type, address, pairs and their order all matter. It goes from a
// module without status through both modes to a mode that has no outputs.
void TestRgbwModule::statusQuery()
{
    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    // An RGBW module that has not yet received a colour answers with the default record, not with
    // a black one.
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());

    module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeRgbwIo,
                                 {qMakePair(0, rgbwValue(9, 8, 7, 6, MyRgbwUpdateType::StateColorCycle))}));
    // The flags are not part of the snapshot.
    const MyStatusData rgbwStatus =
        makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeRgbwIo, {qMakePair(0, rgbwValue(9, 8, 7, 6))});
    // The push carried a colour cycle flag, but the expected record was built with flags 0; only
    // the four colour values come back.
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), rgbwStatus);
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), rgbwStatus);

    QVERIFY(module.setCurrentMode(Dimmers));
    // The mask pair is always there, even before any level came.
    const MyStatusData noLevel = makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeDimIo, {qMakePair(4, QVariant(0))});
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), noLevel);

    module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeDimIo,
                                 {qMakePair(3, QVariant(70)), qMakePair(1, QVariant(25))}));
    // Directions count only for dimmers that have a level.
    module.updateStatus(makePushRgbwModule(KromaAdr, QBaseIoDefs::TypeDimIo, {qMakePair(4, QVariant(0x0D))}));
    // 0x0D is binary 1101, which sets the direction of dimmers 0, 2 and 3. Only 1 and 3 have a
    // level, so of these bits just bit 3 remains, giving 0x08. The pairs come in index order,
    // although 3 was pushed before 1.
    const MyStatusData dimStatus = makePushRgbwModule(
        KromaAdr, QBaseIoDefs::TypeDimIo,
        {qMakePair(1, QVariant(25)), qMakePair(3, QVariant(70)), qMakePair(4, QVariant(0x08))});
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), dimStatus);
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), dimStatus);
    // Other kinds of status give the default record, even though this module has levels to report.
    for (int kind : {1, 3, 4, 17, 99})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    // Without outputs there is no mask pair either, so the answer is the default record and not
    // one holding a lone zero mask.
    QVERIFY(module.setCurrentMode(Mode(0)));
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

// The block starts with a four-byte version and a one-byte follow flag, and the 13 bytes of the
// base module come after them, 18 bytes in all. First the defaults are written, then set values
// are written and read into a second module.
void TestRgbwModule::paramBlockBytes()
{
    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    QVERIFY(module.setCurrentMode(Dimmers));
    // The mode is kept in the master tables, not in this block.
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000001" "00" "00000001" "00000000" "00000000" "00"));

    module.setFollow1stOutput(true);
    // Fills the parent and built-in fields by way of the base class. The call is qualified because
    // the module's own reader would take the first bytes for its version and flag.
    QDataStream base(hexRgbwModule(BaseBlockHexRgbwModule));
    base.setVersion(QDataStream::Qt_5_15);
    module.QBaseModule::deSerializeParam(base);
    const QByteArray block = TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
    QCOMPARE(block, hexRgbwModule("00000001" "01") + hexRgbwModule(BaseBlockHexRgbwModule));

    MyXkroma01Module copy(KromaAdr, QVersionNumber(12));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(in);
    // Nothing may be left over, since bytes left unread would shift whatever follows this block in
    // a longer stream.
    QVERIFY(in.atEnd());
    QVERIFY(copy.getFollow1stOutput());
    QCOMPARE(copy.getParentModule().first, 0x54000001u);
    QVERIFY(copy.getBuiltIn());
    // The block came from a module in dimmer mode, yet the copy stays in RGBW mode. The mode has
    // to be restored separately.
    QCOMPARE(copy.getCurrentMode(), Rgbw);
}

// The baseRead column tells whether reading got as far as the base block. If the version or the
// flag cannot be used, reading stops there and the parent and built-in fields keep their defaults.
void TestRgbwModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("follow");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    const int past = QDataStream::ReadPastEnd;
    QTest::newRow("version 1, follow") << hexRgbwModule("00000001" "01") + hexRgbwModule(BaseBlockHexRgbwModule) << QString() << true << true << ok;
    QTest::newRow("version 1, no follow") << hexRgbwModule("00000001" "00") + hexRgbwModule(BaseBlockHexRgbwModule) << QString() << false << true
                                          << ok;
    // Every failure leaves the flag as it was (set before reading).
    QTest::newRow("version 2") << hexRgbwModule("00000002" "00") + hexRgbwModule(BaseBlockHexRgbwModule)
                               << "Unexpected param version for MyXkroma01Module, unable to read param 2" << true
                               << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 0") << hexRgbwModule("00000000") + hexRgbwModule(BaseBlockHexRgbwModule)
                               << "Unexpected param version for MyXkroma01Module, unable to read param 0" << true
                               << false << int(QDataStream::ReadCorruptData);
    // Three bytes are too few for the four-byte version. The next row has the whole version but no
    // flag, and is reported with the same warning text.
    QTest::newRow("version unreadable") << hexRgbwModule("000001") << "MyXkroma01Module : Unable to deSerializeParam version"
                                        << true << false << past;
    QTest::newRow("flag missing") << hexRgbwModule("00000001") << "MyXkroma01Module : Unable to deSerializeParam version"
                                  << true << false << past;
}

void TestRgbwModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, follow);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    MyXkroma01Module module(KromaAdr, QVersionNumber(12));
    // Starts at true so that both outcomes show: the row storing 00 must turn it off, and the
    // failing rows must leave it on.
    module.setFollow1stOutput(true);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    // The stream status carries the failure to the caller, as the reader's own result is not
    // looked at here: an unknown version marks the data as corrupt, a short block as read past the
    // end.
    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getFollow1stOutput(), follow);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
    // Neither a good nor a failed read touches the outputs; the one from the initial RGBW mode is
    // still there.
    QCOMPARE(module.getNumberOfIo(), 1);
}

// The moc include below is needed because the class with Q_OBJECT is declared in this source file
// and not in a header.
AMBERVAULT_TEST_APPLESS(TestRgbwModule)
#include "tst_rgbwmodule.moc"

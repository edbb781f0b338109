/*
 * Tests MySiro01Module, a bus module with a single wind I/O: construction, I/O lookup, status
 * updates and the parameter block. A reading travels as a MyWindIoStatus inside a QVariant within
 * a MyStatusData; updateStatus hands it to the wind I/O and returns the pair if it changed
 * something, and getStatus gives the stored reading back. Each test builds its own modules, while
 * the status type is registered once before them all. The table-driven tests take their rows from
 * the _data slot of the same name.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/mywindio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/mysiro01module.h"
#include "core/project/masterrecords.h"
#include "core/status/mywindiostatus.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using Defs = QBaseModuleDefs;
using Dir = MyZvEnum::WindDirection;

namespace {

// The module type fills the top byte and the module's own number the lower 24 bits. The type is
// widened to quint32 first, so that the shift is done on an unsigned value.
const quint32 ModuleAdrMySiro01Module = (quint32(Defs::XSIRO01) << 24) | 0x0abc;

// Builds a push from pairs of I/O index and value. The type and address are passed separately, so
// a test can make them disagree with the values.
MyStatusData pushMySiro01Module(QBaseIoDefs::TypeIo type, quint32 address, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

// A reading with the values given; a negative speed or angle, or direction 0,
// leaves that value out.
MyWindIoStatus reading(float speed, float angle = -1.0f, int direction = 0)
{
    MyWindIoStatus status;
    // Zero counts as a value: a speed of 0 is set and present, which differs from a speed left
    // out.
    if (speed >= 0.0f)
        status.setSpeed(speed);
    if (angle >= 0.0f)
        status.setAngle(angle);
    if (direction)
        status.setDirection(Dir(direction));
    return status;
}

QVariant windValue(const MyWindIoStatus& status)
{
    // Keeps the record's own type in the variant. The module goes by that type, since a bare
    // number is not taken as a speed.
    return QVariant::fromValue(status);
}

QByteArray hexMySiro01Module(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000001, no child, built-in set.
const char BaseBlockHexMySiro01Module[] = "00000001" "54000001" "00000000" "01";

} // namespace

class TestMySiro01Module : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule();
    void recordConstructor();
    void lookups_data();
    void lookups();
    void ioTypeIndexAndClear();
    void updateStatus_data();
    void updateStatus();
    void partialReadingKeepsTheRest();
    void getStatus_data();
    void getStatus();
    void paramBlockGolden();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestMySiro01Module::init()
{
    // Qt Test calls init before every data row as well. That matters for paramBlockRead, where two
    // rows in a row expect the same warning text.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMySiro01Module::initTestCase()
{
    // Qt Test recognises this slot by its name and runs it once, ahead of init and the tests,
    // whatever its place in the class.
    MyWindIoStatus::registerMetaType();
}

void TestMySiro01Module::newModule()
{
    MySiro01Module module(ModuleAdrMySiro01Module, QVersionNumber(1, 4));
    QCOMPARE(module.getModuleType(), Defs::XSIRO01);
    QCOMPARE(module.getRefName(), QStringLiteral("XSIRO01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/Xsiro01"));
    QCOMPARE(MySiro01Module::getMenuIcon(), QStringLiteral(":/Icons/Xsiro01"));
    QCOMPARE(MySiro01Module::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(module.isBaseIpModule(), false);
    QCOMPARE(module.isUpdatable(), true);
    QCOMPARE(module.isStm32Updatable(), true);

    // The checked cast establishes the class of I/O 0, on which the static casts in the other
    // tests rely. On a null result QVERIFY leaves the test before the pointer is used.
    auto* wind = dynamic_cast<MyWindIo*>(module.getIo(0));
    QVERIFY(wind);
    QCOMPARE(wind->getModule(), &module);
    QCOMPARE(wind->getQBaseIoType(), QBaseIoDefs::TypeWindIo);
    QCOMPARE(int(wind->getIoNum()), 0);
    QCOMPARE(wind->getIoName(), QStringLiteral("Wind XSIRO01"));
    QCOMPARE(wind->getIconOff(), QStringLiteral(":/Icons/Xsiro01"));
    QCOMPARE(wind->getIconOn(), QStringLiteral(":/Icons/Xsiro01"));
    QCOMPARE(wind->getImage(0), quint16(0));
    QCOMPARE(wind->getImage(1), quint16(0));

    // Same address as before; the special version 255 alone makes the module virtual, and a
    // virtual module cannot be updated.
    MySiro01Module virtualModule(ModuleAdrMySiro01Module, MySiro01Module::getVirtualVersion());
    QVERIFY(virtualModule.isVirtualModule());
    QCOMPARE(virtualModule.isUpdatable(), false);
    QCOMPARE(virtualModule.isStm32Updatable(), false);
}

void TestMySiro01Module::recordConstructor()
{
    TModule record;
    // Clears the fields that are not set below. It also supplies the end of the name, since only
    // its four letters are copied, without a terminator.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    // The record holds its numbers in little-endian order, so they are converted for the test to
    // work on a host of either byte order.
    record.absoluteAdr = qToLittleEndian(ModuleAdrMySiro01Module);
    record.moduleType = qToLittleEndian(quint16(3));
    record.version = qToLittleEndian(quint16(2));
    std::memcpy(record.name, "Roof", 4);

    MySiro01Module module(&record, nullptr);
    QCOMPARE(module.getModuleType(), Defs::XSIRO01);
    QCOMPARE(module.getModuleName(), QStringLiteral("Roof"));
    QCOMPARE(module.getVersion(), QVersionNumber(2));
    QCOMPARE(module.getNumberOfIo(), 1);
}

void TestMySiro01Module::lookups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("found");

    // Type 0 asks for any type and 41 for wind. The count depends on the type alone, so the rows
    // with a bad index still expect 1 but find no I/O.
    QTest::newRow("any type") << 0 << 0 << 1 << true;
    QTest::newRow("wind") << 41 << 0 << 1 << true;
    QTest::newRow("wind, index 1") << 41 << 1 << 1 << false;
    QTest::newRow("wind, negative") << 41 << -1 << 1 << false;
    QTest::newRow("any type, index 1") << 0 << 1 << 1 << false;
    QTest::newRow("any type, negative") << 0 << -1 << 1 << false;
    QTest::newRow("temperature") << 8 << 0 << 0 << false;
    QTest::newRow("luminosity") << 36 << 0 << 0 << false;
}

void TestMySiro01Module::lookups()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, found);

    MySiro01Module module(ModuleAdrMySiro01Module, QVersionNumber(1));
    QCOMPARE(module.getNumberOfIo(), 1);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    // A successful typed lookup must return the very object that the plain lookup gives for index
    // 0.
    QCOMPARE(module.getIo(QBaseIoDefs::TypeIo(type), index), found ? module.getIo(0) : nullptr);
    QVERIFY(!module.getIo(1));
    QVERIFY(!module.getIo(-1));
    // The wind I/O is not offered through the input or sensor getters, which give null.
    QVERIFY(!module.getInIo(0));
    QVERIFY(!module.getSensorIo(0));
}

void TestMySiro01Module::ioTypeIndexAndClear()
{
    MySiro01Module module(ModuleAdrMySiro01Module, QVersionNumber(1));
    // Its wind I/O has the same type and number as the module's own, so the -1 below shows that
    // the lookup tells the objects apart.
    MySiro01Module other(ModuleAdrMySiro01Module + 1, QVersionNumber(1));
    QCOMPARE(module.getIoTypeIndex(module.getIo(0)), 0);
    QCOMPARE(module.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QTempIo sensor(nullptr, 0);
    // The pattern fixes the start of the message and the type number 8 at its end, and leaves the
    // middle open.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Type of Io not handled.* 8$"));
    QCOMPARE(module.getIoTypeIndex(&sensor), -1);

    // The count of 1 is not a constant: once the I/O is gone, the counts, the lookup and the
    // status all answer as empty.
    module.clearIos();
    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeWindIo), 0);
    QVERIFY(!module.getIo(0));
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestMySiro01Module::updateStatus_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<double>("speed");

    const QVariant full = windValue(reading(12.5f, 90.0f, 164));
    QTest::newRow("full reading") << ModuleAdrMySiro01Module << 41 << 0 << full << true << 12.5;
    // This row and the next show that the type of the push is not checked against the I/O: with 0
    // or 8 the reading still lands, because the index alone finds it.
    QTest::newRow("any type") << ModuleAdrMySiro01Module << 0 << 0 << full << true << 12.5;
    QTest::newRow("found by index whatever the type") << ModuleAdrMySiro01Module << 8 << 0 << full << true << 12.5;
    QTest::newRow("speed only") << ModuleAdrMySiro01Module << 41 << 0 << windValue(reading(3.0f)) << true << 3.0;
    // A record of the right type with no value set in it changes nothing, so no pair is reported.
    QTest::newRow("nothing present") << ModuleAdrMySiro01Module << 41 << 0 << windValue(MyWindIoStatus()) << false << 0.0;
    // The same number as the full reading's speed, but not wrapped in the wind record, so it is
    // ignored.
    QTest::newRow("plain number") << ModuleAdrMySiro01Module << 41 << 0 << QVariant(12.5) << false << 0.0;
    QTest::newRow("another record") << ModuleAdrMySiro01Module << 41 << 0 << QVariant::fromValue(MyStatusData()) << false << 0.0;
    QTest::newRow("invalid value") << ModuleAdrMySiro01Module << 41 << 0 << QVariant() << false << 0.0;
    QTest::newRow("index 1") << ModuleAdrMySiro01Module << 41 << 1 << full << false << 0.0;
    QTest::newRow("negative index") << ModuleAdrMySiro01Module << 41 << -1 << full << false << 0.0;
    // Addition binds tighter than the stream operator, so the column receives the module's address
    // plus one.
    QTest::newRow("another module") << ModuleAdrMySiro01Module + 1 << 41 << 0 << full << false << 0.0;
}

void TestMySiro01Module::updateStatus()
{
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(bool, reported);
    QFETCH(double, speed);

    MySiro01Module module(ModuleAdrMySiro01Module, QVersionNumber(1));
    // Starts the module as away, so that the check after the push shows whether the push counted
    // as a sign of life.
    module.setAway(true);
    auto* wind = static_cast<MyWindIo*>(module.getIo(0));

    if (address != ModuleAdrMySiro01Module)
        QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData result = module.updateStatus(pushMySiro01Module(QBaseIoDefs::TypeIo(type), address, {{index, value}}));

    // A push for another module is no sign of life and gets the empty record.
    const bool refused = address != ModuleAdrMySiro01Module;
    // Any push with the right address ends the away state, even one whose value or index is of no
    // use.
    QCOMPARE(module.isAway(), refused);
    // The type is echoed as it came, for example 8 in the row that names another type. A refused
    // push yields type 0 and address 0.
    QCOMPARE(int(result.getType()), refused ? 0 : type);
    QCOMPARE(result.getAdrAbsolue(), refused ? 0u : address);
    QCOMPARE(result.getIoStatusList().size(), reported ? 1 : 0);
    // Only a reading that was taken marks the first status as received; ignored values leave the
    // mark unset and the speed at 0.
    QCOMPARE(wind->isInitialStatusReceived(), reported);
    // An exact comparison works because 12.5, 3.0 and 0.0 are all held exactly in a float.
    QCOMPARE(double(wind->getStatus().getSpeed()), speed);
    // Leaves before the list is read, since first() must not be called on an empty list.
    if (!reported)
        return;
    // The pair is reported as it came.
    QCOMPARE(result.getIoStatusList().first().first, index);
    QCOMPARE(result.getIoStatusList().first().second.userType(), qMetaTypeId<MyWindIoStatus>());
    QCOMPARE(result.getIoStatusList().first().second.value<MyWindIoStatus>(), value.value<MyWindIoStatus>());

    // The same reading again changes nothing and is not reported.
    QCOMPARE(module.updateStatus(pushMySiro01Module(QBaseIoDefs::TypeIo(type), address, {{index, value}})).getIoStatusList().size(),
             0);
}

void TestMySiro01Module::partialReadingKeepsTheRest()
{
    MySiro01Module module(ModuleAdrMySiro01Module, QVersionNumber(1));
    auto* wind = static_cast<MyWindIo*>(module.getIo(0));
    // Fills in all three values first, so that a later partial reading has something it could
    // wrongly erase.
    module.updateStatus(pushMySiro01Module(QBaseIoDefs::TypeWindIo, ModuleAdrMySiro01Module, {{0, windValue(reading(12.5f, 90.0f, 164))}}));

    const MyStatusData result =
        module.updateStatus(pushMySiro01Module(QBaseIoDefs::TypeWindIo, ModuleAdrMySiro01Module, {{0, windValue(reading(20.0f))}}));
    QCOMPARE(result.getIoStatusList().size(), 1);
    // The new speed replaces 12.5, while the angle and direction missing from the second push keep
    // their values from the first.
    QCOMPARE(wind->getStatus().getSpeed(), 20.0f);
    QCOMPARE(wind->getStatus().getAngle(), 90.0f);
    QCOMPARE(int(wind->getStatus().getDirection()), 164);

    // An angle alone that did not move is not reported.
    QCOMPARE(module.updateStatus(pushMySiro01Module(QBaseIoDefs::TypeWindIo, ModuleAdrMySiro01Module, {{0, windValue(reading(-1.0f, 90.0f))}}))
                 .getIoStatusList()
                 .size(),
             0);
}

void TestMySiro01Module::getStatus_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listed");

    // The wind I/O is listed when everything or the inputs are asked for, and left out of the
    // other kinds in this table.
    QTest::newRow("everything") << 0 << true;
    QTest::newRow("inputs") << 1 << true;
    QTest::newRow("outputs") << 2 << false;
    QTest::newRow("temperatures") << 4 << false;
    QTest::newRow("humidity and analog") << 97 << false;
}

void TestMySiro01Module::getStatus()
{
    QFETCH(int, kind);
    QFETCH(bool, listed);

    MySiro01Module module(ModuleAdrMySiro01Module, QVersionNumber(1));
    const auto statusKind = MyZvEnum::StatusType(kind);
    // Until a first reading has arrived the answer is the empty record, even for the kinds that
    // list the wind I/O.
    QCOMPARE(module.getStatus(statusKind), MyStatusData());

    const MyWindIoStatus pushed = reading(7.5f, 180.0f, 168);
    module.updateStatus(pushMySiro01Module(QBaseIoDefs::TypeWindIo, ModuleAdrMySiro01Module, {{0, windValue(pushed)}}));
    const MyStatusData status = module.getStatus(statusKind);
    // A reading is stored by now, so an empty answer here is due to the kind asked for alone.
    if (!listed) {
        QCOMPARE(status, MyStatusData());
        return;
    }
    // The answer has the form of a push: type 41, the module's address, and one pair with index 0
    // and the whole reading.
    QCOMPARE(int(status.getType()), 41);
    QCOMPARE(status.getAdrAbsolue(), ModuleAdrMySiro01Module);
    QCOMPARE(status.getIoStatusList().size(), 1);
    QCOMPARE(status.getIoStatusList().first().first, 0);
    QCOMPARE(status.getIoStatusList().first().second.userType(), qMetaTypeId<MyWindIoStatus>());
    const auto snapshot = status.getIoStatusList().first().second.value<MyWindIoStatus>();
    QCOMPARE(snapshot.getSpeed(), 7.5f);
    QCOMPARE(snapshot.getAngle(), 180.0f);
    QCOMPARE(int(snapshot.getDirection()), 168);

    // A reset takes the I/O back to the state before its first reading, and the module again has
    // nothing to report.
    module.getIo(0)->resetStatus();
    QCOMPARE(module.getStatus(statusKind), MyStatusData());
}

void TestMySiro01Module::paramBlockGolden()
{
    MySiro01Module module(ModuleAdrMySiro01Module, QVersionNumber(1));
    // The sensor's settings are not part of the module's block.
    static_cast<MyWindIo*>(module.getIo(0))->setRefreshPeriod(10);
    // Seventeen bytes: the module's version 2, then the base block with its version 1, no parent,
    // no child and a clear built-in flag. The refresh period of 10 set above does not appear.
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    // Uses a parent and a set flag, values a new module does not have, so a field lost in reading
    // or writing would show.
    const QByteArray bytes = hexMySiro01Module("00000002") + hexMySiro01Module(BaseBlockHexMySiro01Module);
    MySiro01Module copy(ModuleAdrMySiro01Module, QVersionNumber(1));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy.getParentModule().first, 0x54000001u);
    QCOMPARE(copy.getBuiltIn(), true);
    // Writing the copy out again must give the bytes it was read from.
    QCOMPARE(TestStreams::written([&copy](QDataStream& out) { copy.serializeParam(out); }), bytes);
}

void TestMySiro01Module::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    // The column is declared as int, so the status is converted once here; an enum value streamed
    // in directly would not match the column type.
    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << hexMySiro01Module("00000002") + hexMySiro01Module(BaseBlockHexMySiro01Module) << QString() << true << ok;
    // The block starts with the base's own version 1, which the module first reads as its version.
    // As that is below 2, it goes back to the start and lets the base read the whole block.
    QTest::newRow("older program: base block only")
        << hexMySiro01Module(BaseBlockHexMySiro01Module) << "MySiro01Module::deSerializeParam : unhandled old version. Rollback." << true << ok;
    // Also taken for an old block and rolled back, but no base block follows, so parent and flag
    // keep their defaults. The stream status still has to be Ok.
    QTest::newRow("version 0") << hexMySiro01Module("00000000")
                               << "MySiro01Module::deSerializeParam : unhandled old version. Rollback." << false << ok;
    // A complete base block follows, yet it must stay unread, because a version above 2 may mean
    // another layout.
    QTest::newRow("version 3") << hexMySiro01Module("00000003") + hexMySiro01Module(BaseBlockHexMySiro01Module)
                               << "MySiro01Module: Unexpected version, unable to read param" << false
                               << int(QDataStream::ReadCorruptData);
    // Three bytes are one short of a version. The status expected afterwards is ReadCorruptData,
    // not the ReadPastEnd that QDataStream sets by itself on a short read.
    QTest::newRow("version unreadable") << hexMySiro01Module("000000") << "MySiro01Module : Unable to deSerializeParam version"
                                        << false << int(QDataStream::ReadCorruptData);
}

void TestMySiro01Module::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    MySiro01Module module(ModuleAdrMySiro01Module, QVersionNumber(1));
    // The row for version 2 has an empty text and announces no message.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    // The blocks that are read name this parent and have the flag set, so one column decides both
    // expectations; otherwise the module stays as it was made.
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
    // A block that was read must be used up to its last byte, including the older form that is
    // read again from its start.
    if (baseRead)
        QVERIFY(in.atEnd());
}

AMBERVAULT_TEST_APPLESS(TestMySiro01Module)
#include "tst_windsensormodule.moc"

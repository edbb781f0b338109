/*
 * Checks a ventilation module with five fixed I/Os: a fan at position 0, dummies at 1 and 2, and
 * auxiliary relays at 3 and 4. The tests build the module from an address or a record, push
 * statuses into it and compare the pairs it reports as changed with the state its I/Os then hold.
 * An index in a push is a running position when the type is 0 and otherwise counts within the
 * type, and many of the expected values follow from that rule. The last tests write and read the
 * parameter block, including older, newer and truncated ones.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qxkolamodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Type code 23 goes in the top byte, giving 0x17000456. Adding 1 changes the serial alone, which
// makes a second module of the same type.
constexpr quint32 XkolaAdr = (quint32(23) << 24) | 0x000456;

// Builds the pushes and also the expected answers, since updateStatus() returns the same structure
// holding the changed pairs. The type comes as an int so that data rows can pass plain numbers.
MyStatusData makePushVentilationModule(quint32 absoluteAdr, int type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeIo(type));
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

QByteArray qint32sVentilationModule(std::initializer_list<qint32> values)
{
    // Capturing the list copies the view and not the numbers, so the lambda has to run while the
    // caller's list still exists.
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Gives null if position 0 holds another kind of I/O. newModule() checks for that; the other tests
// use the result directly.
const MyFanIo* fanOf(const QXkolaModule& module)
{
    return dynamic_cast<const MyFanIo*>(module.getIo(0));
}

// k is 0 or 1 and maps to positions 3 and 4, because the fan and the two dummies come first.
const QTorIo* auxOf(const QXkolaModule& module, int k)
{
    return dynamic_cast<const QTorIo*>(module.getIo(3 + k));
}

// Collects the log lines written while it lives.
class LogCapture
{
public:
    // The previous handler sits in a static, so one capture may live at a time: a second would
    // overwrite it with handle() itself. While it lives, lines go to the list and not to QtTest,
    // so an ignoreMessage() for that stretch would never be met.
    LogCapture() { s_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture()
    {
        // The old handler goes back first, so no line can be added after the list is emptied for
        // the next capture.
        qInstallMessageHandler(s_previous);
        s_lines.clear();
    }
    QStringList lines() const { return s_lines; }

private:
    // It has to be static, because Qt takes a plain function pointer, and the list it fills is
    // static for the same reason.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines.append(message); }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockVentilationModule = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

class TestVentilationModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newModule();
    void moduleFromRecord();
    void ioGetters_data();
    void ioGetters();
    void positionPastTheEnd();
    void ioTypeIndex();
    void statusUpdate();
    void statusFanReportsAfterFirstChange();
    void statusUpdateSkips_data();
    void statusUpdateSkips();
    void statusQuery();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestVentilationModule::init()
{
    // QtTest runs this before each data row as well. Two rows of statusUpdateSkips() expect "Xkola
    // Io not found", and neither may depend on how often the other logged it.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestVentilationModule::newModule()
{
    const QXkolaModule module(XkolaAdr, QVersionNumber(3));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XKOLA01);
    QCOMPARE(module.getRefName(), QStringLiteral("XKOLA01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/FanOff"));
    QCOMPARE(QXkolaModule::getMenuIcon(), QStringLiteral(":/Icons/FanOff"));
    QCOMPARE(QXkolaModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(module.isEnableForMemo());
    QVERIFY(!module.isBaseIpModule());
    QVERIFY(!module.isUpdatable());
    QVERIFY(!module.isStm32Updatable());
    QCOMPARE(module.getNumberOfIo(), 5);

    // A running position equals the I/O number.
    const int types[] = {13, 11, 11, 1, 1};
    // The expected types are 13 for the fan, 11 for the two dummies and 1 for the two relays. Each
    // I/O must also point back to the module that holds it.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(module.getIo(i));
        QCOMPARE(int(module.getIo(i)->getQBaseIoType()), types[i]);
        QCOMPARE(int(module.getIo(i)->getIoNum()), i);
        QCOMPARE(module.getIo(i)->getModule(), &module);
    }

    const MyFanIo* fan = fanOf(module);
    QVERIFY(fan);
    QCOMPARE(fan->getIoName(), QStringLiteral("Output XKOLA01"));
    // Image 1 is the one that differs. Indexes 2 and 3 give the same image as index 0.
    QCOMPARE(fan->getImage(0), quint16(107));
    QCOMPARE(fan->getImage(1), quint16(106));
    QCOMPARE(fan->getImage(2), quint16(107));
    QCOMPARE(fan->getImage(3), quint16(107));
    QCOMPARE(fan->getIconOff(), QStringLiteral(":/Icons/FanOff"));

    for (int k = 0; k < 2; ++k) {
        const QTorIo* aux = auxOf(module, k);
        QVERIFY(aux);
        // Names count from 1 while k counts from 0, so position 3 is "Auxiliary XKOLA01 1".
        QCOMPARE(aux->getIoName(), QStringLiteral("Auxiliary XKOLA01 %1").arg(k + 1));
        QCOMPARE(aux->getImage(0), quint16(69));
        QCOMPARE(aux->getImage(1), quint16(68));
        QCOMPARE(aux->getIconOff(), QStringLiteral(":/Icons/TorMonOff"));
        QCOMPARE(aux->getIconOn(), QStringLiteral(":/Icons/TorMonOn"));
    }
    // The dummies fill positions 1 and 2. Taking them out would move the relays and break every
    // push that addresses them by running position.
    QVERIFY(dynamic_cast<const QDummyIo*>(module.getIo(1)));
    QVERIFY(dynamic_cast<const QDummyIo*>(module.getIo(2)));
}

void TestVentilationModule::moduleFromRecord()
{
    TModule record;
    // Clearing the whole record also ends the name: five characters are copied without a
    // terminator, and the zero bytes behind them supply it.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    // The record keeps its numbers in little-endian order, so the test converts them and gives the
    // same bytes on any host.
    record.absoluteAdr = qToLittleEndian(XkolaAdr);
    record.localAdr = qToLittleEndian(quint16(0x0031));
    std::memcpy(record.name, "Attic", 5);

    const QXkolaModule module(&record, nullptr);
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XKOLA01);
    QCOMPARE(module.getAbsoluteAdr(), XkolaAdr);
    QCOMPARE(module.getModuleName(), QStringLiteral("Attic"));
    QCOMPARE(module.getNumberOfIo(), 5);
    // The recorded name belongs to the module alone. The I/O names still come from the reference
    // name.
    QCOMPARE(module.getIo(4)->getIoName(), QStringLiteral("Auxiliary XKOLA01 2"));
}

void TestVentilationModule::ioGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // I/O number getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    // Type 0 stands for any type, so the index is the running position and 4 is the last valid
    // one.
    QTest::newRow("any 0") << 0 << 0 << 5 << 0;
    QTest::newRow("any 2") << 0 << 2 << 5 << 2;
    QTest::newRow("any 4") << 0 << 4 << 5 << 4;
    QTest::newRow("any 5") << 0 << 5 << 5 << -1;
    QTest::newRow("any -1") << 0 << -1 << 5 << -1;
    // For a real type the index counts within that type: relay 0 is position 3 and relay 1 is
    // position 4.
    QTest::newRow("relay 0") << 1 << 0 << 2 << 3;
    QTest::newRow("relay 1") << 1 << 1 << 2 << 4;
    QTest::newRow("relay 2") << 1 << 2 << 2 << -1;
    QTest::newRow("dummy 1") << 11 << 1 << 2 << 2;
    QTest::newRow("dummy 2") << 11 << 2 << 2 << -1;
    QTest::newRow("fan 0") << 13 << 0 << 1 << 0;
    QTest::newRow("fan 1") << 13 << 1 << 1 << -1;
    QTest::newRow("fan -1") << 13 << -1 << 1 << -1;
    // A type the module lacks counts 0, and a lookup for it gives none even at index 0.
    QTest::newRow("fan-coil type") << 12 << 0 << 0 << -1;
    QTest::newRow("shutter type") << 6 << 0 << 0 << -1;
}

void TestVentilationModule::ioGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    const QXkolaModule module(XkolaAdr, QVersionNumber(3));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    const QBaseIo* io = module.getIo(QBaseIoDefs::TypeIo(type), index);
    if (expected < 0) {
        QVERIFY(!io);
        return;
    }
    QVERIFY(io);
    QCOMPARE(int(io->getIoNum()), expected);
    QCOMPARE(io, module.getIo(expected));
    // getOutIo() takes the running position here, just as getIo() does, so it returns the dummies
    // too.
    QCOMPARE(io, module.getOutIo(expected));
    // Type 0 is left out because its index is a running position: for "any 4" the index is 4, but
    // getIoTypeIndex() answers 1, the second relay.
    if (type != 0)
        QCOMPARE(module.getIoTypeIndex(io), index);
}

void TestVentilationModule::positionPastTheEnd()
{
    const QXkolaModule module(XkolaAdr, QVersionNumber(3));
    // One ignoreMessage() covers one line, so each of the two calls needs its own. Both positions,
    // 5 and 9, lie past the last one, 4.
    QTest::ignoreMessage(QtDebugMsg, "Io Not found");
    QVERIFY(!module.getIo(5));
    QTest::ignoreMessage(QtDebugMsg, "Io Not found");
    QVERIFY(!module.getOutIo(9));
    // A negative position is refused without a log line.
    LogCapture capture;
    QVERIFY(!module.getIo(-1));
    QVERIFY(!module.getIo(QBaseIoDefs::TypeTorIo, -1));
    // The module has no inputs, so even index 0 gives none, and it does so silently.
    QVERIFY(!module.getInIo(0));
    QVERIFY(capture.lines().isEmpty());
}

void TestVentilationModule::ioTypeIndex()
{
    const QXkolaModule module(XkolaAdr, QVersionNumber(3));
    const QXkolaModule other(XkolaAdr + 1, QVersionNumber(3));

    QCOMPARE(module.getIoTypeIndex(module.getIo(0)), 0);
    QCOMPARE(module.getIoTypeIndex(module.getIo(1)), 0);
    QCOMPARE(module.getIoTypeIndex(module.getIo(2)), 1);
    QCOMPARE(module.getIoTypeIndex(module.getIo(3)), 0);
    // The index counts the I/Os of the same type that come before: one relay lies ahead of
    // position 4, so the answer is 1.
    QCOMPARE(module.getIoTypeIndex(module.getIo(4)), 1);
    // The other module's relay has the same type and number, yet the answer is -1: what counts is
    // the object itself and not its values.
    QCOMPARE(module.getIoTypeIndex(other.getIo(4)), -1);
    QCOMPARE(module.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    // This I/O belongs to no module and has a type that the module doesn't hold.
    const QTorIo led(nullptr, QBaseIoDefs::TypeLedIo, 0);
    QCOMPARE(module.getIoTypeIndex(&led), -1);
}

void TestVentilationModule::statusUpdate()
{
    QXkolaModule module(XkolaAdr, QVersionNumber(3));
    // Set beforehand so that the push can be seen to clear it.
    module.setAway(true);

    const auto first = qMakePair(0, QVariant(true));
    // Type 1 with index 0 is the first relay, position 3. The answer keeps the type and index of
    // the push and doesn't turn them into a running position.
    MyStatusData changed = module.updateStatus(makePushVentilationModule(XkolaAdr, 1, {first}));
    QVERIFY(!module.isAway());
    QCOMPARE(changed, makePushVentilationModule(XkolaAdr, 1, {first}));
    QVERIFY(auxOf(module, 0)->getIconStatus());
    // The second relay was not in the push, so it still counts as never reported.
    QVERIFY(!auxOf(module, 1)->isInitialStatusReceived());

    const auto speed = qMakePair(0, QVariant(2));
    // With type 0, index 0 is a running position and means the fan, whose value is an int where a
    // relay takes a bool.
    changed = module.updateStatus(makePushVentilationModule(XkolaAdr, 0, {speed}));
    QCOMPARE(changed, makePushVentilationModule(XkolaAdr, 0, {speed}));
    QCOMPARE(fanOf(module)->getFanSpeed(), quint8(2));

    // Automatic, and the second auxiliary by its running position.
    const auto automatic = qMakePair(0, QVariant(254 + 256));
    const auto second = qMakePair(4, QVariant(false));
    // The automatic value is 254 + 256 = 510. The fan speed keeps the low byte, 510 - 256 = 254,
    // while the reported pair still carries the full 510.
    changed = module.updateStatus(makePushVentilationModule(XkolaAdr, 0, {automatic, second}));
    QCOMPARE(changed, makePushVentilationModule(XkolaAdr, 0, {automatic, second}));
    QCOMPARE(fanOf(module)->getFanSpeed(), quint8(254));
    QVERIFY(auxOf(module, 1)->isInitialStatusReceived());

    // Nothing changed: neither the address nor the type comes back.
    module.setAway(true);
    QCOMPARE(module.updateStatus(makePushVentilationModule(XkolaAdr, 0, {automatic, second})), MyStatusData());
    // A repeated push still proves that the module is there, so the away mark goes even though the
    // answer is empty.
    QVERIFY(!module.isAway());
}

void TestVentilationModule::statusFanReportsAfterFirstChange()
{
    QXkolaModule module(XkolaAdr, QVersionNumber(3));
    // This first push sets speed 1, so the first pair below is a true repeat and not the fan's
    // first status.
    module.updateStatus(makePushVentilationModule(XkolaAdr, 13, {qMakePair(0, QVariant(1))}));

    // The first pair repeats the speed, the second changes it, the third
    // repeats the new one: from the change on, every fan pair is reported.
    const auto same = qMakePair(0, QVariant(1));
    const auto faster = qMakePair(0, QVariant(3));
    const MyStatusData changed = module.updateStatus(makePushVentilationModule(XkolaAdr, 13, {same, faster, faster}));
    QCOMPARE(changed.getIoStatusList(), (MyStatusData::IoStatusList {faster, faster}));
    QCOMPARE(fanOf(module)->getFanSpeed(), quint8(3));
}

void TestVentilationModule::statusUpdateSkips_data()
{
    // A level of -1 marks a row in which the push must be dropped without a log line.
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");

    const int debug = int(QtDebugMsg);
    // The value's own type is checked and nothing is converted: true and the text "2" are both
    // refused for the fan, and the int 1 for a relay. The log line ends with the name of the type
    // received.
    QTest::newRow("fan gets a boolean") << XkolaAdr << 13 << 0 << QVariant(true) << debug
                                        << "status must be a integer bool";
    QTest::newRow("fan gets a text") << XkolaAdr << 0 << 0 << QVariant(QStringLiteral("2")) << debug
                                     << "status must be a integer QString";
    QTest::newRow("auxiliary gets an int") << XkolaAdr << 1 << 0 << QVariant(1) << debug
                                           << "status must be a boolean int";
    // With type 0, index 1 is the first dummy: the I/O exists but takes no status. The next rows
    // differ, because relay index 2 and the fan-coil type find no I/O at all.
    QTest::newRow("dummy") << XkolaAdr << 0 << 1 << QVariant(1) << debug
                                 << "status of xkolaIo not handled in Xkola Status";
    QTest::newRow("no such auxiliary") << XkolaAdr << 1 << 2 << QVariant(true) << debug << "Xkola Io not found";
    QTest::newRow("fan-coil type") << XkolaAdr << 12 << 0 << QVariant(1) << debug << "Xkola Io not found";
    // Speeds run from 0 to 3. Both 4 and 255 are dropped, although 254, the automatic value, is
    // accepted in statusUpdate().
    QTest::newRow("fan speed above three") << XkolaAdr << 13 << 0 << QVariant(4) << -1 << QString();
    QTest::newRow("fan speed unknown") << XkolaAdr << 13 << 0 << QVariant(255) << -1 << QString();
    QTest::newRow("another module") << XkolaAdr + 1 << 13 << 0 << QVariant(2) << int(QtWarningMsg)
                                    << "Wrong absolute address, abort";
}

void TestVentilationModule::statusUpdateSkips()
{
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(int, level);
    QFETCH(QString, message);

    QXkolaModule module(XkolaAdr, QVersionNumber(3));
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    QCOMPARE(module.updateStatus(makePushVentilationModule(address, type, {qMakePair(index, value)})), MyStatusData());
    // A refused push must not mark any I/O as reported, or getStatus() would later list a value
    // that never arrived.
    for (int i = 0; i < module.getNumberOfIo(); ++i)
        QVERIFY(!module.getIo(i)->isInitialStatusReceived());
    QCOMPARE(fanOf(module)->getFanSpeed(), quint8(0));
}

void TestVentilationModule::statusQuery()
{
    QXkolaModule module(XkolaAdr, QVersionNumber(3));
    // Before any push no I/O has a status, so the answer is empty with neither address nor type
    // set.
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());

    // Pushed in another order, listed fan first.
    module.updateStatus(makePushVentilationModule(XkolaAdr, 0, {qMakePair(4, QVariant(true)), qMakePair(0, QVariant(3))}));
    // The order follows the running positions, so the fan at 0 comes ahead of the relay at 4. The
    // type is 0 because the list mixes two kinds.
    const MyStatusData expected =
        makePushVentilationModule(XkolaAdr, 0, {qMakePair(0, QVariant(3)), qMakePair(4, QVariant(true))});
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), expected);
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), expected);
    QCOMPARE(module.getStatus(MyZvEnum::StatusInputs), MyStatusData());
    QCOMPARE(module.getStatus(MyZvEnum::StatusType(5)), MyStatusData());
    // Comparing two QVariants can treat true and 1 as equal, so the stored type is checked on its
    // own. An int here would be refused when the snapshot is pushed back.
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll).getIoStatusList().at(1).second.userType(), int(QMetaType::Bool));

    // The snapshot pushed back changes nothing.
    QCOMPARE(module.updateStatus(module.getStatus(MyZvEnum::StatusAll)), MyStatusData());
}

void TestVentilationModule::paramBlockBytes()
{
    QXkolaModule module(XkolaAdr, QVersionNumber(3));
    // The version 2 comes first, then the base block of a new module, which starts with 1 and has
    // no parent and built-in unset: 17 bytes in all.
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));
}

void TestVentilationModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sVentilationModule({2}) + BaseBlockVentilationModule << QString() << true << ok;
    // The first number is 1, lower than the module's own 2, so the read position goes back and the
    // base block is read from the start.
    QTest::newRow("base block only") << BaseBlockVentilationModule
                                     << "QXkolaModule::deSerializeParam : unhandled old version. Rollback." << true
                                     << ok;
    // A newer version is not guessed at: the stream is marked corrupt and the base block behind it
    // stays unread, though it is complete.
    QTest::newRow("version 3") << qint32sVentilationModule({3}) + BaseBlockVentilationModule << "QXkolaModule: Unexpected version, unable to read param"
                               << false << int(QDataStream::ReadCorruptData);
    // One byte can't fill the 32-bit version. The status expected is corrupt data, the same as for
    // an unexpected version.
    QTest::newRow("unreadable") << QByteArray("\x00", 1) << "QXkolaModule : Unable to deSerializeParam version"
                                << false << int(QDataStream::ReadCorruptData);
}

void TestVentilationModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QXkolaModule module(XkolaAdr, QVersionNumber(3));
    // Announced just for rows with a warning, since an expected line that never comes fails the
    // test.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    // The unsigned suffixes matter because QCOMPARE wants the same type on both sides. When the
    // base block is not read, parent and built-in keep the values of a new module, 0 and false.
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
}

AMBERVAULT_TEST_APPLESS(TestVentilationModule)
#include "tst_ventilationmodule.moc"

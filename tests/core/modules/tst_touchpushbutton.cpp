/*
 * Checks a touch push-button module: the face its version codes, its I/O lookups, its status
 * handling and its stored parameter block. The tests build their modules with an address from
 * adr() and a version or record that decides the number of keys, then drive them through pushes or
 * a byte stream and compare what the getters give back. The I/Os lie in one running order, keys
 * first, then their LEDs, then one temperature sensor, so several checks turn an index within a
 * type into a position in that order. Expected log lines are announced before the call that writes
 * them.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/io/qpoluio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/bus/qmiro01module.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtTest>

// The touch push-button: faces coded in the version, its own lookups, the
// status exchange that marks it present, and its block carrying the touch
// sensitivity and the backlight and beep settings.
struct TstTouchPushButton : TestModules::ModuleTestSupport
{
    using Defs = QBaseModuleDefs;
    using Io = QBaseIoDefs;
    using Pairs = MyStatusData::IoStatusList;

    // The type code fills the top byte and the serial the low 24 bits, so a serial above 0xFFFFFF
    // would change the type. Passing another serial, as pushMarksPresent() does with 1, gives a
    // module of the same type at a foreign address.
    static quint32 adr(quint32 serial = 0x00FACE)
    {
        return (quint32(Defs::XPOLUT0X) << 24) | serial;
    }

    static QByteArray sensitivity(quint16 value)
    {
        // The stream operator picks the width from the type, so the cast fixes the field at two
        // bytes.
        return TestStreams::written([value](QDataStream& out) { out << qint16(value); });
    }

    static QParamBx quietNights()
    {
        // These values must differ from a new module's parameters, because paramBlock() tells
        // "read" from "not read" by comparing with them. The beep alone is enough: a new module
        // has Tick, this has Beep.
        QParamBx param;
        param.setBeepValue(QParamBx::Beep);
        param.setStartNight(QTime(21, 30));
        param.setDayOnPercent(70);
        return param;
    }
};

// QObject has to stay the first base for moc. The private base brings adr(), sensitivity(),
// statusPush() and the type aliases into the slots' scope.
class TestTouchPushButton : public QObject, private TstTouchPushButton
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void faces_data();
    void faces();
    void recordKeepsItsName();
    void lookups();
    void updatable();
    void pushMarksPresent();
    void readOut();
    void paramBlock_data();
    void paramBlock();
};

// Each case expects its own lines, whatever ran just before it.
void TestTouchPushButton::init()
{
    // QtTest calls init() before each data row too, so the rows of paramBlock() that expect the
    // same warning don't use up each other's budget.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestTouchPushButton::initTestCase()
{
    // QtTest runs this once, ahead of the first test, so the types are registered before any value
    // travels inside a QVariant.
    MyZvEnum::registerMetaTypes();
    QTempIo::registerMetaType();
}

void TestTouchPushButton::faces_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("virtualVersion");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QString>("menuIcon");
    QTest::addColumn<int>("ios");

    // A virtual version is 250 plus the face. Face 0 and the one-key face have a version but no
    // name, icon or I/O.
    QTest::newRow("not coded") << 0 << 250 << "???" << "???" << 0;
    QTest::newRow("one key") << 1 << 251 << "???" << "???" << 0;
    // The count is one input and one LED per key plus one sensor: 2 + 2 + 1 = 5, then 4 + 4 + 1 =
    // 9 and 6 + 6 + 1 = 13.
    QTest::newRow("two keys") << 2 << 252 << "XPOLUT02" << ":/Icons/Polut2ButOff" << 5;
    QTest::newRow("four keys") << 3 << 253 << "XPOLUT04" << ":/Icons/Polut4ButOff" << 9;
    QTest::newRow("six keys") << 4 << 254 << "XPOLUT06" << ":/Icons/Polut6ButOff" << 13;
    // A face outside 0 to 4 falls back to version 250, so a module built from it reads back face
    // 0.
    QTest::newRow("outside, 7") << 7 << 250 << "???" << "???" << 0;
}

void TestTouchPushButton::faces()
{
    QFETCH(int, face);
    QFETCH(int, virtualVersion);
    QFETCH(QString, refName);
    QFETCH(QString, menuIcon);
    QFETCH(int, ios);

    const auto f = Defs::XpolutFaces(face);
    QCOMPARE(MyPolutxModule::getVirtualVersion(f), QVersionNumber(virtualVersion));
    QCOMPARE(MyPolutxModule::getRefName(f), refName);
    QCOMPARE(MyPolutxModule::getMenuIcon(f), menuIcon);

    MyPolutxModule module(adr(), MyPolutxModule::getVirtualVersion(f));
    QCOMPARE(int(module.getCurrentFace()), face <= 4 ? face : 0);
    QCOMPARE(module.getRefName(), refName);
    QCOMPARE(module.getNodeIcon(), ios ? menuIcon : QString());
    QCOMPARE(module.getNumberOfIo(), ios);
    QCOMPARE(module.getTouchSensibility(), MyPolutxModule::TouchSensitivityLow);
    QCOMPARE(module.getParamRef().getBeepValue(), QParamBx::Tick);
    QVERIFY(module.isVirtualModule());
    // A new module is named after its reference name when it has one.
    if (ios)
        QCOMPARE(module.getModuleName(), refName);
    else
        QVERIFY(module.getModuleName() != refName);

    // The face stays what the version said at construction.
    module.setVersion(QVersionNumber(252));
    // The row with six keys shows it best: 252 codes two keys and 5 I/Os, yet the module keeps
    // face 4 and its 13 I/Os.
    QCOMPARE(int(module.getCurrentFace()), face <= 4 ? face : 0);
    QCOMPARE(module.getNumberOfIo(), ios);
}

void TestTouchPushButton::recordKeepsItsName()
{
    const TModule record = TestModules::moduleRecord(adr(), 0x31, 13, "hall panel");
    MyPolutxModule module(&record, nullptr);
    QCOMPARE(module.getCurrentFace(), Defs::FACES_04);
    QCOMPARE(module.getModuleName(), QStringLiteral("hall panel"));
    // I/O names are built from the reference name and not from the recorded module name. Inputs
    // are numbered from 1, while the single sensor carries no number.
    QCOMPARE(module.getIo(0)->getIoName(), QStringLiteral("Input XPOLUT04 1"));
    QCOMPARE(module.getIo(8)->getIoName(), QStringLiteral("Sensor XPOLUT04"));
}

void TestTouchPushButton::lookups()
{
    MyPolutxModule module(adr(), MyPolutxModule::getVirtualVersion(Defs::FACES_04));
    QMiro01Module other((quint32(Defs::XMIRO01) << 24) | 1, QVersionNumber(255));

    // With four keys the inputs take positions 0 to 3, the LEDs 4 to 7 and the sensor 8. The
    // checks below rely on this layout.
    QCOMPARE(module.getNumberOfIo(Io::TypeInputIo), 4);
    QCOMPARE(module.getNumberOfIo(Io::TypePoluIo), 4);
    QCOMPARE(module.getNumberOfIo(Io::TypeTempIo), 1);
    // A type the module doesn't have counts as -1 and not 0, so a caller must not use the result
    // as a size unchecked.
    QCOMPARE(module.getNumberOfIo(Io::TypeLedIo), -1);
    QVERIFY(!module.getIo(Io::TypeLedIo, 0));
    QVERIFY(!module.getIo(Io::TypeTempIo, 1));
    QVERIFY(!module.getIo(Io::TypePoluIo, -1));
    QVERIFY(!module.getIo(9));
    QCOMPARE(module.getSensorIo(0), module.getIo(8));
    QVERIFY(!module.getSensorIo(1));
    QCOMPARE(module.getIoTypeIndex(module.getIo(8)), 0);
    // Position 6 minus the four inputs before the LEDs gives LED index 2.
    QCOMPARE(module.getIoTypeIndex(module.getIo(6)), 2);
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyPolutxModule 15");
    // A type the module doesn't handle gives -1 and a debug line with the type's number.
    QCOMPARE(module.getIoTypeIndex(other.getOutIo(0)), -1);

    // Keys and LEDs pair as in the family.
    QCOMPARE(module.getLedIOInput(module.getIo(1)), module.getIo(5));
    // A key and its LED lie one key count apart: input 1 belongs to position 1 + 4 = 5, and the
    // way back subtracts the same 4.
    QCOMPARE(module.getInputOfLedFollow(module.getIo(5)), module.getIo(1));
    QCOMPARE(module.getInIo(3), module.getIo(3));
    // getOutIo() counts among the LEDs, so 3 means position 7, while getInIo(3) above is position
    // 3 itself.
    QCOMPARE(module.getOutIo(3), module.getIo(7));
}

void TestTouchPushButton::updatable()
{
    const MyPolutxModule added(adr(), MyPolutxModule::getVirtualVersion(Defs::FACES_02));
    QVERIFY(!added.isStm32Updatable());
    QVERIFY(!added.isUpdatable());
    // A version outside the virtual range codes a face as well: 22.1 reads as two keys, and this
    // module may be updated.
    const MyPolutxModule real(adr(), QVersionNumber(22, 1));
    QCOMPARE(real.getCurrentFace(), Defs::FACES_02);
    QVERIFY(real.isStm32Updatable());
    QVERIFY(real.isUpdatable());
}

void TestTouchPushButton::pushMarksPresent()
{
    MyPolutxModule module(adr(), MyPolutxModule::getVirtualVersion(Defs::FACES_02));
    module.setAway(true);

    QTest::ignoreMessage(QtDebugMsg, "io not found 10 0");
    const MyStatusData none = module.updateStatus(statusPush(adr(), Io::TypeLedIo, Pairs{{0, true}}));
    QVERIFY(none.getIoStatusList().isEmpty());
    // A push to the right address marks the module present even when none of its pairs finds an
    // I/O.
    QVERIFY(!module.isAway());

    module.setAway(true);
    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    QCOMPARE(module.updateStatus(statusPush(adr(1), Io::TypePoluIo, Pairs{{0, true}})), MyStatusData());
    // The address is checked before anything else takes effect, so a push for another serial
    // leaves both the away mark and the LEDs as they were.
    QVERIFY(module.isAway());
    QVERIFY(!module.getOutIo(0)->isInitialStatusReceived());

    const Pairs led{{1, true}};
    QCOMPARE(module.updateStatus(statusPush(adr(), Io::TypePoluIo, led)).getIoStatusList(), led);
    QVERIFY(!module.isAway());
    // Index 1 in the push counts among the LEDs, which start at position 2 on a two-key module, so
    // position 3 lights up.
    QVERIFY(module.getIo(3)->getIconStatus());
}

void TestTouchPushButton::readOut()
{
    MyPolutxModule module(adr(), MyPolutxModule::getVirtualVersion(Defs::FACES_02));
    MytemperatureFullUpdateType update;
    update.finalTemperature = 19.5;
    update.modeTemperature = MyZvEnum::ModeFrost;
    module.updateStatus(statusPush(adr(), Io::TypeTempIo, Pairs{{0, QVariant::fromValue(update)}}));
    // LED 1 is reported as off and LED 0 not at all. The answers below list the first and leave
    // out the second, so what counts is a received status and not a lit LED.
    module.updateStatus(statusPush(adr(), Io::TypePoluIo, Pairs{{1, false}}));

    const MyStatusData sensors = module.getStatus(MyZvEnum::StatusTempSensors);
    QCOMPARE(sensors.getType(), Io::TypeTempIo);
    QCOMPARE(sensors.getIoStatusList().size(), 1);
    QCOMPARE(sensors.getIoStatusList().at(0).first, 0);
    QCOMPARE(sensors.getIoStatusList().at(0).second.value<MytemperatureFullUpdateType>().finalTemperature, 19.5);

    const MyStatusData leds = module.getStatus(MyZvEnum::StatusOutputs);
    QCOMPARE(leds.getType(), Io::TypePoluIo);
    QCOMPARE(leds.getIoStatusList(), (Pairs{{1, false}}));

    const MyStatusData all = module.getStatus(MyZvEnum::StatusAll);
    // A mixed answer has no single type, so its indexes are running positions: LED 1 is 2 + 1 = 3
    // and the sensor 4. The answers for one type above use the index within that type.
    QCOMPARE(all.getType(), Io::TypeUnknown);
    QCOMPARE(all.getIoStatusList().size(), 2);
    QCOMPARE(all.getIoStatusList().at(0).first, 3);
    QCOMPARE(all.getIoStatusList().at(1).first, 4);
    QCOMPARE(module.getStatus(MyZvEnum::StatusInputs), MyStatusData());
}

void TestTouchPushButton::paramBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<bool>("paramRead");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    const int corrupt = QDataStream::ReadCorruptData;
    const QByteArray param = TestStreams::streamed(quietNights());
    // The full layout is version 2, the sensitivity, the parameters, the inner layer's version 2
    // and the base block.
    QTest::newRow("576") << qint32Bytes({2}) + sensitivity(576) + param + qint32Bytes({2}) + storedBaseBlock()
                         << QStringList() << 576 << true << true << ok;
    QTest::newRow("500 is kept as it is")
        << qint32Bytes({2}) + sensitivity(500) + param + qint32Bytes({2}) + storedBaseBlock() << QStringList() << 500
        << true << true << ok;
    // Both outer layers find an older version number, rewind and leave the same bytes to the next
    // layer. The base block is still read whole, and the sensitivity stays at 624.
    QTest::newRow("base block only")
        << storedBaseBlock()
        << QStringList{"MyPolutxModule::deSerializeParam : unhandled old version. Rollback.",
                       "MyBasePoluxModule::deSerializeParam : unhandled old version. Rollback."}
        << 624 << false << true << ok;
    QTest::newRow("version 3") << qint32Bytes({3}) + sensitivity(576) + param + qint32Bytes({2}) + storedBaseBlock()
                               << QStringList{"MyPolutxModule: Unexpected version, unable to read param"} << 624
                               << false << false << int(QDataStream::ReadCorruptData);
    // The 576 is read before the cut, yet the module must still hold 624: a part that fails leaves
    // nothing half applied.
    QTest::newRow("cut in the parameters")
        << qint32Bytes({2}) + sensitivity(576) + param.left(10)
        << QStringList{"MyPolutxModule : Unable to deSerializeParam subtype"} << 624 << false << false << corrupt;
    // The explicit length keeps the zero byte, which would otherwise end the string. One byte is
    // too short for the 32-bit version.
    QTest::newRow("version unreadable") << QByteArray("\x00", 1)
                                        << QStringList{"MyPolutxModule : Unable to deSerializeParam version"} << 624
                                        << false << false << corrupt;
}

void TestTouchPushButton::paramBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    // This local hides the helper sensitivity(), which is why the expression at the end names it
    // through TstTouchPushButton.
    QFETCH(int, sensitivity);
    QFETCH(bool, paramRead);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    MyPolutxModule module(adr(), MyPolutxModule::getVirtualVersion(Defs::FACES_06));
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(int(module.getTouchSensibility()), sensitivity);
    QCOMPARE(module.getParamRef() == quietNights(), paramRead);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());

    // A block read in full must be written back byte for byte. The bare base block comes back in
    // the current layout instead, with 624 and the module's own parameters put in front.
    if (status == QDataStream::Ok && baseRead) {
        const QByteArray again = TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
        QCOMPARE(again.toHex(),
                 (paramRead ? block
                            : qint32Bytes({2}) + TstTouchPushButton::sensitivity(624) +
                          TestStreams::streamed(module.getParamRef()) + qint32Bytes({2}) + storedBaseBlock())
                     .toHex());
    }
}

// The .moc include is needed because the Q_OBJECT class is declared in this source file. Without
// it the meta-object code would be missing at link time.
AMBERVAULT_TEST_APPLESS(TestTouchPushButton)
#include "tst_touchpushbutton.moc"

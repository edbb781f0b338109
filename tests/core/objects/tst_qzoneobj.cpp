/*
 * Checks QZoneObj, a named group of temperature sensors with images and two masks of hidden modes.
 * Sensors are held as pointers in an ordered list: a mode set on the zone goes to its sensors,
 * while stepping to the next or previous mode starts from the first one and passes over what the
 * masks hide. The image name and both masks are saved as a versioned block, which is applied in
 * full or not at all. Each test sets up its own zone, so the tests don't depend on their order.
 */
#include "core/objects/qzoneobj.h"

#include "core/io/qdummyio.h"
#include "core/io/qtempio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using TempMasksQZoneObj = QParamSensor::ConfigModeTempMasks;
using RegulMasksQZoneObj = QParamSensor::ConfigModeRegulMasks;

// Builds a parameter block by hand: version, image length, image bytes, masks, each number taking
// 4 bytes. Neither the version nor the count of masks is checked, so damaged blocks can be made as
// well: version 2 with "pic" and one mask has 4 + 4 + 3 + 4 = 15 bytes, where a whole one has 19.
// writeRawData adds no length of its own, so the one written before it is the only one.
QByteArray zoneBlockQZoneObj(qint32 version, const QByteArray& image, std::initializer_list<qint32> masks)
{
    return TestStreams::written([&](QDataStream& out) {
        out << version << qint32(image.size());
        out.writeRawData(image.constData(), image.size());
        for (qint32 mask : masks)
            out << mask;
    });
}

} // namespace


class TestQZoneObj : public QObject
{
    Q_OBJECT

private slots:
    void newZone();
    void images();
    void sensorList();
    void membershipNeedsATemperatureSensor();
    void replaceSensor();
    void deleteSensor();
    void modesFollowTheMaskTable_data();
    void modesFollowTheMaskTable();
    void modeWithoutMaskBitIsNeverHidden();
    void stepTemperature_data();
    void stepTemperature();
    void stepRegulation_data();
    void stepRegulation();
    void emptyZoneSteps();
    void modesPassedToEverySensor();
    void commonRegulationModes();
    void paramBlockRoundTrip();
    void paramBlockBytes();
    void paramBlockReading_data();
    void paramBlockReading();
};

void TestQZoneObj::newZone()
{
    // The top byte 0xAB must not get into the address; 68, or 0x44, takes its place in the checks
    // below.
    const QZoneObj zone(0xAB123456);
    QCOMPARE(zone.getName(), QStringLiteral("New zone"));
    QVERIFY(zone.isHiddenScreen());
    QVERIFY(!zone.isExpand());
    QCOMPARE(zone.getRoomId(), 0);
    QCOMPARE(int(zone.getImage(0)), 212);
    QCOMPARE(int(zone.getImage(1)), 211);
    QCOMPARE(int(zone.getImage(2)), 0);
    QCOMPARE(int(zone.getImage(3)), 0);
    QCOMPARE(int(zone.getHideModeTemp()), 0);
    QCOMPARE(int(zone.getHideModeRegul()), 0);
    QVERIFY(zone.getImageXolm05().isEmpty());
    QCOMPARE(zone.getItemCount(), 0);
    // Identity: type 68 over the low 24 bits, no parent.
    QCOMPARE(zone.getAbsAddr(), quint32(0x44123456));
    QCOMPARE(int(zone.getZvIoObjType()), 68);
    QCOMPARE(zone.getParentExtAddr(), quint64(0));
    // With a parent address of 0, the extended address is just the zone's own address.
    QCOMPARE(zone.getExtendedAddr(), quint64(0x44123456));
    QCOMPARE(zone.getNodeIcon(true), QStringLiteral(":/Icons/ZoneIco"));
    QCOMPARE(zone.getNodeIcon(false), QStringLiteral(":/Icons/ZoneIco"));
}

void TestQZoneObj::images()
{
    QZoneObj zone(1);
    // Valid indexes are 0 to 3. A write outside them is dropped and a read gives 0, so callers get
    // no sign of a wrong index; the check of image 0 at the end shows that the dropped writes
    // didn't land elsewhere.
    zone.setImage(4, 9);
    zone.setImage(-1, 9);
    zone.setImage(3, 77);
    QCOMPARE(int(zone.getImage(3)), 77);
    QCOMPARE(int(zone.getImage(4)), 0);
    QCOMPARE(int(zone.getImage(-1)), 0);
    QCOMPARE(int(zone.getImage(0)), 212);
}

void TestQZoneObj::sensorList()
{
    // The sensors live on the stack and the zone keeps pointers to them, so it must not delete
    // them. Being declared before the zone, they are also destroyed after it.
    QTempIo a(nullptr, 0);
    QTempIo b(nullptr, 1);
    QZoneObj zone(1);
    zone.addTempIo(&a);
    zone.addTempIo(&b);
    // Adding a sensor that is already in the list does nothing, so the count stays at 2 and the
    // order is kept.
    zone.addTempIo(&a);
    QCOMPARE(zone.getItemCount(), 2);
    QCOMPARE(zone.getTempIo(0), &a);
    QCOMPARE(zone.getTempIo(1), &b);
    QVERIFY(!zone.getTempIo(2));
    QVERIFY(!zone.getTempIo(-1));

    // A list given whole keeps its repetitions.
    zone.setTempIoList({&a, &a, &b});
    QCOMPARE(zone.getTempIoList(), (QList<QTempIo*> {&a, &a, &b}));
    zone.clearTempIoList();
    QCOMPARE(zone.getItemCount(), 0);
}

void TestQZoneObj::membershipNeedsATemperatureSensor()
{
    QTempIo a(nullptr, 0);
    QTempIo outside(nullptr, 1);
    QDummyIo dummy(nullptr, 0);
    QZoneObj zone(1);
    zone.addTempIo(&a);
    QVERIFY(zone.isInList(&a));
    // A temperature sensor that isn't a member is simply not found. The message is for arguments
    // that are no temperature sensor at all, and null counts as one of these.
    QVERIFY(!zone.isInList(&outside));
    QTest::ignoreMessage(QtDebugMsg, "Is not a tempio");
    QVERIFY(!zone.isInList(&dummy));
    QTest::ignoreMessage(QtDebugMsg, "Is not a tempio");
    QVERIFY(!zone.isInList(nullptr));
}

void TestQZoneObj::replaceSensor()
{
    QTempIo a(nullptr, 0);
    QTempIo b(nullptr, 1);
    QTempIo c(nullptr, 2);
    QDummyIo dummy(nullptr, 0);
    a.setIoName(QStringLiteral("Living"));
    c.setIoName(QStringLiteral("Attic"));
    QZoneObj zone(1);
    zone.setName(QStringLiteral("Ground floor"));
    zone.addTempIo(&a);
    zone.addTempIo(&b);

    // A null on either side makes the call do nothing. The two calls after that are refused with a
    // warning, one for a new object of another type, one for an old sensor that isn't in the zone.
    // The list is checked after all four, so none of them may touch it.
    zone.replaceTempIo(nullptr, &c);
    zone.replaceTempIo(&a, nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Living.*\\( 8 \\) does not have the same type as"));
    zone.replaceTempIo(&a, &dummy);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Attic.*does not belong to.*Ground floor"));
    zone.replaceTempIo(&c, &a);
    QCOMPARE(zone.getTempIoList(), (QList<QTempIo*> {&a, &b}));

    // The new sensor takes the place of the old one instead of going to the end. Position matters,
    // as the first sensor is the one from which modes are stepped.
    zone.replaceTempIo(&a, &c);
    QCOMPARE(zone.getTempIoList(), (QList<QTempIo*> {&c, &b}));
}

void TestQZoneObj::deleteSensor()
{
    QTempIo a(nullptr, 0);
    QTempIo b(nullptr, 1);
    QDummyIo dummy(nullptr, 0);
    QZoneObj zone(1);
    zone.setTempIoList({&a, &b, &a});
    QVERIFY(!zone.deleteTempIo(nullptr));
    QVERIFY(!zone.deleteTempIo(&dummy));
    // Each call removes one occurrence, the first: {a, b, a} becomes {b, a}, then {b}, and the
    // third call finds nothing and returns false. A sensor listed twice therefore stays in the
    // zone after a single delete.
    QVERIFY(zone.deleteTempIo(&a));
    QCOMPARE(zone.getTempIoList(), (QList<QTempIo*> {&b, &a}));
    QVERIFY(zone.deleteTempIo(&a));
    QVERIFY(!zone.deleteTempIo(&a));
}

void TestQZoneObj::modesFollowTheMaskTable_data()
{
    // The bit can't be computed from the mode number. For temperature, auto is mode 2 with bit 1
    // and absence is mode 1 with bit 4. For regulation, modes 0 to 3 do match 1 shifted by the
    // mode, but mode 4 has no bit, so mode 5 has 16 and not 32.
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("bit");
    // The mask bit of each mode, as the tables of the zone give them.
    QTest::newRow("absence") << true << 1 << 4;
    QTest::newRow("auto") << true << 2 << 1;
    QTest::newRow("comfort") << true << 5 << 2;
    QTest::newRow("frost") << true << 6 << 8;
    QTest::newRow("off") << false << 0 << 1;
    QTest::newRow("heat") << false << 1 << 2;
    QTest::newRow("cool") << false << 2 << 4;
    QTest::newRow("mix") << false << 3 << 8;
    QTest::newRow("auto hvac") << false << 5 << 16;
    QTest::newRow("dry") << false << 6 << 32;
    QTest::newRow("fan") << false << 7 << 64;
}

void TestQZoneObj::modesFollowTheMaskTable()
{
    QFETCH(bool, temperature);
    QFETCH(int, mode);
    QFETCH(int, bit);

    QZoneObj zone(1);
    const auto shown = [&]() {
        return temperature ? zone.hasModeTempDisplayed(MyZvEnum::ModeTemperature(mode))
                           : zone.hasModeRegulDisplayed(MyZvEnum::ModeRegulation(mode));
    };
    // The setters replace the whole mask and don't add to it. Otherwise the bit hidden first would
    // still be set when the test hides all the others, and the mode wouldn't show again.
    const auto hide = [&](quint32 mask) {
        if (temperature)
            zone.setHideModeTemp(TempMasksQZoneObj(QFlag(int(mask))));
        else
            zone.setHideModeRegul(RegulMasksQZoneObj(QFlag(int(mask))));
    };

    QVERIFY(shown());
    hide(quint32(bit));
    QVERIFY(!shown());
    // Every other bit hidden: the mode still shows.
    hide(0x7Fu & ~quint32(bit));
    QVERIFY(shown());
    // 0x7F covers the seven regulation bits, 1 to 64. Temperature modes use just the lowest four,
    // and the surplus bits don't disturb them.
    hide(0x7Fu);
    QVERIFY(!shown());
}

void TestQZoneObj::modeWithoutMaskBitIsNeverHidden()
{
    // Temperature 3 and 255 and regulation 4 and 8 have no bit: no mask can
    // hide them, whatever other modes are hidden.
    QZoneObj zone(1);
    // 0x0F hides all four temperature modes of the table, and off, heat, cool and mix for
    // regulation. A mode without a bit still has to show then, so a missing entry must be read as
    // shown, not as hidden.
    for (const quint32 mask : {0x00u, 0x01u, 0x0Fu}) {
        zone.setHideModeTemp(TempMasksQZoneObj(QFlag(int(mask))));
        zone.setHideModeRegul(RegulMasksQZoneObj(QFlag(int(mask))));
        QVERIFY(zone.hasModeTempDisplayed(MyZvEnum::ModeTemperature(3)));
        QVERIFY(zone.hasModeTempDisplayed(MyZvEnum::ModeTempUnknown));
        QVERIFY(zone.hasModeRegulDisplayed(MyZvEnum::ModeRegulUnkown));
        QVERIFY(zone.hasModeRegulDisplayed(MyZvEnum::ModeRegulation(8)));
    }
}

// The cycle runs 1, 2, 5, 6 and back to 1, which is not a count through the numbers.
void TestQZoneObj::stepTemperature_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("absence, nothing hidden") << 1 << 0 << 2 << 6;
    QTest::newRow("frost wraps to absence") << 6 << 0 << 1 << 5;
    // The step passes over hidden modes: from 1 the next would be 2, which is hidden, so 5 is
    // taken. Backwards, 6 is free and taken at once.
    QTest::newRow("absence, auto hidden") << 1 << 0x01 << 5 << 6;
    // With all others hidden, the search goes once round and ends on the mode it started from, so
    // it has to stop there and not look on for ever.
    QTest::newRow("absence, all others hidden") << 1 << (0x01 | 0x02 | 0x08) << 1 << 1;
    // Forwards from 5, both 6 and 1 are hidden, so the search wraps and reaches 2; backwards, 2 is
    // the direct neighbour.
    QTest::newRow("comfort, frost and absence hidden") << 5 << (0x08 | 0x04) << 2 << 2;
    // Mode 3 has no place in the cycle from which to step, so it is returned unchanged both ways.
    QTest::newRow("mode outside the cycle stays") << 3 << 0 << 3 << 3;
}

void TestQZoneObj::stepTemperature()
{
    QFETCH(int, current);
    QFETCH(int, hidden);
    QFETCH(int, next);
    QFETCH(int, previous);

    QTempIo first(nullptr, 0);
    QTempIo second(nullptr, 1);
    first.setCurrentModeTemp(MyZvEnum::ModeTemperature(current), true, false);
    // Only the first sensor counts.
    second.setCurrentModeTemp(MyZvEnum::ModeFrost, true, false);
    QZoneObj zone(1);
    // The order of these two calls decides which sensor is first. Swapped, the first row would
    // start from frost and give 1 and 5 in place of 2 and 6.
    zone.addTempIo(&first);
    zone.addTempIo(&second);
    zone.setHideModeTemp(TempMasksQZoneObj(QFlag(hidden)));
    QCOMPARE(int(zone.getNextModeTemp()), next);
    QCOMPARE(int(zone.getPreviousModeTemp()), previous);
}

// Here the cycle is 0, 1, 2, 3, 5, 6, 7. Mode 4 is left out, so 3 steps on to 5 and 5 steps back
// to 3.
void TestQZoneObj::stepRegulation_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("fan wraps to off") << 7 << 0 << 0 << 6;
    QTest::newRow("mix skips 4") << 3 << 0 << 5 << 2;
    QTest::newRow("auto hvac skips 4 backwards") << 5 << 0 << 6 << 3;
    QTest::newRow("unknown 4 stays") << 4 << 0 << 4 << 4;
    // Forwards, 1 and 2 are hidden and 3 is reached; backwards, 0 wraps to 7, which is shown.
    QTest::newRow("off, heat and cool hidden") << 0 << (0x02 | 0x04) << 3 << 7;
    // 0x7F without 0x02 is 0x7D: only heat is left, so both steps stay on it.
    QTest::newRow("heat, everything else hidden") << 1 << (0x7F & ~0x02) << 1 << 1;
}

void TestQZoneObj::stepRegulation()
{
    QFETCH(int, current);
    QFETCH(int, hidden);
    QFETCH(int, next);
    QFETCH(int, previous);

    QTempIo first(nullptr, 0);
    first.setCurrentModeRegul(MyZvEnum::ModeRegulation(current));
    QZoneObj zone(1);
    zone.addTempIo(&first);
    zone.setHideModeRegul(RegulMasksQZoneObj(QFlag(hidden)));
    QCOMPARE(int(zone.getNextModeRegul()), next);
    QCOMPARE(int(zone.getPreviousModeRegul()), previous);
}

void TestQZoneObj::emptyZoneSteps()
{
    QZoneObj zone(1);
    // 0x01 is the bit of auto, yet auto is returned below: with no sensor to start from, the fixed
    // fallback is given without a look at the mask. For regulation the fallback is heat.
    zone.setHideModeTemp(TempMasksQZoneObj(QFlag(0x01)));
    QCOMPARE(zone.getNextModeTemp(), MyZvEnum::ModeAuto);
    QCOMPARE(zone.getPreviousModeTemp(), MyZvEnum::ModeAuto);
    QCOMPARE(zone.getNextModeRegul(), MyZvEnum::ModeHeat);
    QCOMPARE(zone.getPreviousModeRegul(), MyZvEnum::ModeHeat);
}

void TestQZoneObj::modesPassedToEverySensor()
{
    QTempIo a(nullptr, 0);
    QTempIo b(nullptr, 1);
    QZoneObj zone(1);
    zone.addTempIo(&a);
    zone.addTempIo(&b);
    zone.setCurrentModeRegul(MyZvEnum::ModeCool);
    QCOMPARE(a.getCurrentModeRegul(), MyZvEnum::ModeCool);
    QCOMPARE(b.getCurrentModeRegul(), MyZvEnum::ModeCool);
    // Both sensors are checked after each call, as a zone that passed the mode to its first sensor
    // alone would still step correctly.
    zone.setCurrentModeTemp(MyZvEnum::ModeFrost, false, false);
    QCOMPARE(a.getCurrentModeTemp(), MyZvEnum::ModeFrost);
    QCOMPARE(b.getCurrentModeTemp(), MyZvEnum::ModeFrost);
}

void TestQZoneObj::commonRegulationModes()
{
    QTempIo a(nullptr, 0);
    QTempIo b(nullptr, 1);
    a.getParamSensor()->setSupportedRegulMode({MyZvEnum::ModeHeat, MyZvEnum::ModeCool});
    b.getParamSensor()->setSupportedRegulMode({MyZvEnum::ModeHeat, MyZvEnum::ModeOff});
    QZoneObj zone(1);
    // The result is the intersection of the sensors' sets, and an empty zone gives an empty set.
    // That set can't be the start for later sensors, as an intersection with it stays empty; the
    // first sensor's set has to be. So {heat, cool} with {heat, off} leaves {heat}.
    QVERIFY(zone.getCommonRegulationMode().isEmpty());
    zone.addTempIo(&a);
    QCOMPARE(zone.getCommonRegulationMode(), (QSet<MyZvEnum::ModeRegulation> {MyZvEnum::ModeHeat, MyZvEnum::ModeCool}));
    zone.addTempIo(&b);
    QCOMPARE(zone.getCommonRegulationMode(), QSet<MyZvEnum::ModeRegulation> {MyZvEnum::ModeHeat});
}

void TestQZoneObj::paramBlockRoundTrip()
{
    QZoneObj source(5);
    // The é makes the name depend on writer and reader using the same encoding, and on the stored
    // length counting bytes, not characters, should the two differ.
    source.setImageXolm05(QStringLiteral("séjour.png"));
    source.setHideModeTemp(TempMasksQZoneObj(QFlag(0x05)));
    source.setHideModeRegul(RegulMasksQZoneObj(QFlag(0x42)));
    const QByteArray block = TestStreams::paramBlock(source);

    // Another number than the source has: the block carries the image and the masks, not the
    // zone's identity.
    QZoneObj target(6);
    QDataStream in(block);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(target.getImageXolm05(), QStringLiteral("séjour.png"));
    QCOMPARE(int(target.getHideModeTemp()), 0x05);
    QCOMPARE(int(target.getHideModeRegul()), 0x42);
}

// Fixes the exact bytes, since a round trip would still pass if writer and reader changed together
// and no longer understood blocks saved earlier. Numbers are big-endian, and the image bytes have
// neither padding nor an end mark: "ab" adds just 6162, for 18 bytes instead of 16.
void TestQZoneObj::paramBlockBytes()
{
    QZoneObj zone(5);
    zone.setHideModeTemp(TempMasksQZoneObj(QFlag(0x03)));
    zone.setHideModeRegul(RegulMasksQZoneObj(QFlag(0x10)));
    // An empty image name: a length of 0, then the two masks.
    QCOMPARE(TestStreams::paramBlock(zone).toHex(), QByteArray("00000002" "00000000" "00000003" "00000010"));
    zone.setImageXolm05(QStringLiteral("ab"));
    QCOMPARE(TestStreams::paramBlock(zone).toHex(),
             QByteArray("00000002" "00000002" "6162" "00000003" "00000010"));
}

void TestQZoneObj::paramBlockReading_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("hideTemp");
    QTest::addColumn<int>("hideRegul");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");

    // Version 1 has no masks, so the ones the zone already has must stay. The 0x01 and 0x02
    // expected here are the values preset in paramBlockReading, and both places have to change
    // together.
    QTest::newRow("version 1: image only") << zoneBlockQZoneObj(1, "pic", {}) << true << "pic" << 0x01 << 0x02
                                           << int(QDataStream::Ok) << QString();
    QTest::newRow("version 2") << zoneBlockQZoneObj(2, "pic", {0x08, 0x20}) << true << "pic" << 0x08 << 0x20
                               << int(QDataStream::Ok) << QString();
    // A cut block changes nothing, not even the fields read before the cut.
    QTest::newRow("last mask cut") << zoneBlockQZoneObj(2, "pic", {0x08}) << false << "" << 0 << 0
                                   << int(QDataStream::ReadPastEnd)
                                   << "deSerializeParam Unable to extract zone param NG4";
    QTest::newRow("first mask cut") << zoneBlockQZoneObj(2, "pic", {}) << false << "" << 0 << 0
                                    << int(QDataStream::ReadPastEnd)
                                    << "deSerializeParam Unable to extract zone param NG3";
    // The length promises 40 bytes but just the 4 of one number follow, so the read fails on the
    // image and not on a mask.
    QTest::newRow("image bytes past the end")
        << TestStreams::written([](QDataStream& out) { out << qint32(2) << qint32(40) << qint32(0x01); })
        << false << "" << 0 << 0 << int(QDataStream::ReadPastEnd)
        << "deSerializeParam Unable to extract zone param NG2";
    // A length below zero is reported as corrupt data, not as a short read, although 8 more bytes
    // follow it.
    QTest::newRow("negative image length")
        << TestStreams::written([](QDataStream& out) { out << qint32(2) << qint32(-4) << qint32(0) << qint32(0); })
        << false << "" << 0 << 0 << int(QDataStream::ReadCorruptData)
        << "deSerializeParam Unable to extract zone param NG2";
    QTest::newRow("no image length") << TestStreams::int32Bytes(2) << false << "" << 0 << 0
                                     << int(QDataStream::ReadPastEnd)
                                     << "deSerializeParam Unable to extract zone param NG1";
    // One byte is too short for a 4-byte version. The explicit size is needed, because a plain C
    // string would end at the zero and give an empty array.
    QTest::newRow("no version") << QByteArray("\x00", 1) << false << "" << 0 << 0 << int(QDataStream::ReadPastEnd)
                                << "deSerializeParam Unable to extract version of zone param NG";
    QTest::newRow("version 3") << zoneBlockQZoneObj(3, "pic", {0x08, 0x20}) << false << "" << 0 << 0
                               << int(QDataStream::ReadCorruptData)
                               << "deSerializeParam Version of zone param NG not handled for \"Upstairs\"";
}

void TestQZoneObj::paramBlockReading()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, applied);
    QFETCH(QString, image);
    QFETCH(int, hideTemp);
    QFETCH(int, hideRegul);
    QFETCH(int, status);
    QFETCH(QString, warning);

    QZoneObj zone(1);
    // The warning for version 3 quotes this name, so the two must match.
    zone.setName(QStringLiteral("Upstairs"));
    zone.setImageXolm05(QStringLiteral("old"));
    zone.setHideModeTemp(TempMasksQZoneObj(QFlag(0x01)));
    zone.setHideModeRegul(RegulMasksQZoneObj(QFlag(0x02)));

    // Registering a message that never comes would fail the test, so rows that read without a
    // warning skip this.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    zone.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    // For a refused block the image and mask columns of the row aren't used; the preset values are
    // what must still be there.
    if (!applied) {
        QCOMPARE(zone.getImageXolm05(), QStringLiteral("old"));
        QCOMPARE(int(zone.getHideModeTemp()), 0x01);
        QCOMPARE(int(zone.getHideModeRegul()), 0x02);
        return;
    }
    QCOMPARE(zone.getImageXolm05(), image);
    QCOMPARE(int(zone.getHideModeTemp()), hideTemp);
    QCOMPARE(int(zone.getHideModeRegul()), hideRegul);
}

AMBERVAULT_TEST_APPLESS(TestQZoneObj)
#include "tst_qzoneobj.moc"

/*
 * Checks how a temperature sensor's settings, week profiles and slave links travel between project
 * objects and the binary tables of an .obx file, in both directions, and which set points result.
 * The small helpers build modules and profiles. SensorWeekFixture supplies a configured project,
 * writeSensorWeekTables turns it into tables, and SensorReaderFixture copies those tables into the
 * reader of a second project. Writing and reading both take two steps: the sensor's own record
 * first, then its week slots and slave chain, which refer to other tables by record number.
 * Several tests patch raw bytes or links between the steps to reach the edge cases.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mydatetime.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparamglobal.h"
#include "core/params/mytempioslave.h"
#include "core/params/qparamsensor.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "core/tempprofiles/myioextractor.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using MyObxFileTables56::SDependV3;
using MyObxFileTables56::SParamSondeV4;

// The sensor record of a temperature sensor (table 28), its week profiles and
// slave sensors (table 38), and the set points a project gets when opened.
class TestSensorProfiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sensorRecordRoundTrip();
    void regulationModes_data();
    void regulationModes();
    void returnAtMidnight_data();
    void returnAtMidnight();
    void unreadableRecordKeepsSensor();
    void slaveRecord();
    void weekProfilesAndSlavesWritten();
    void weekProfilesAndSlavesRead();
    void slaveChainLoopCut();
    void sensorRecordMissing();
    void setPointsOnWednesday();
    void openingPreparesSetPoints();
    void setPointsAfterExtraData_data();
    void setPointsAfterExtraData();
};

namespace {

using SensorProfilePointer = QExplicitlySharedDataPointer<MyTempProfileItem>;

// Returns the first temperature I/O of a module newly created in the project, or null when the
// module cannot be created or has no such I/O. Two sensors in one project need different serials
// here, as the tests pass them, so that their addresses differ.
QTempIo* profileSensorOfNewModule(MyObxManager& project, QBaseModuleDefs::ModuleType type, quint32 serial)
{
    QBaseModule* module = project.CreateModuleItem(type, serial, QVersionNumber(2));
    if (!module)
        return nullptr;
    // The extractor gets a list holding the new module alone, so sensors of modules already in the
    // project cannot be returned by mistake.
    const QList<QTempIo*> sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(QList<QBaseModule*>{module}).getIos();
    return sensors.isEmpty() ? nullptr : sensors.first();
}

// The returned id is the one the project's profile store gives. It is not the Plage record number
// that a sensor record holds, so the tests must not mix the two.
int addSensorProfile(MyObxManager& project, const QString& name, const QList<QPair<QTime, double>>& entries)
{
    return project.getGlobalData().addProfile(TestObxProject::newProfile(name, entries));
}

// Copies the record's memory, so the positions used on the result are byte offsets in the stored
// record, padding included.
QByteArray sensorRecordBytes(const SParamSondeV4& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// An id without a profile gives an empty string. Profiles are compared by name across two
// projects, because ids belong to the project that handed them out.
QString sensorProfileNameOf(const MyObxManager& project, int id)
{
    const SensorProfilePointer profile = project.getGlobalData().getProfilePtr(id);
    return profile ? profile->getName() : QString();
}

// Four sensors on four modules; the first has week profiles and three slaves:
// the second (by pointer), the third (by address only) and the fourth, which
// has no I/O record.
struct SensorWeekFixture
{
    MyObxManager project;
    QTempIo* sensors[4] = {};
    int one = -1;
    int two = -1;
    int three = -1;

    SensorWeekFixture()
    {
        // The serials run from 0x10 to 0x13; SensorReaderFixture repeats the first three to build
        // the matching modules.
        for (int i = 0; i < 4; ++i)
            sensors[i] = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10 + quint32(i));
        // The order of these calls fixes the Plage record numbers: One becomes 1, Two 2 and Three
        // 3. Record 0 is the blank one.
        one = addSensorProfile(project, QStringLiteral("One"), {{QTime(6, 0), 20.0}});
        two = addSensorProfile(project, QStringLiteral("Two"), {{QTime(7, 0), 21.0}});
        three = addSensorProfile(project, QStringLiteral("Three"), {{QTime(8, 0), 22.0}});
        QTempIo* sensor = sensors[0];
        // Sunday gets the last profile and Monday the first, so a writer that numbered profiles by
        // weekday instead of looking them up would be noticed.
        sensor->zv2_setHeatingProfileId(three, MyZvEnum::WeekSunday);
        sensor->zv2_setHeatingProfileId(one, MyZvEnum::WeekMonday);
        // No profile has the id 999. The writer has to leave Tuesday's slot at zero rather than
        // store a number that leads nowhere.
        sensor->zv2_setHeatingProfileId(999, MyZvEnum::WeekTuesday);
        sensor->zv2_setCoolingProfileId(two, MyZvEnum::WeekWednesday);
        // WeekComfort is the eighth slot. Its fields lie apart from the seven weekdays in the
        // record, so it needs its own check.
        sensor->zv2_setHeatingProfileId(two, MyZvEnum::WeekComfort);

        MyTempIoSlave byPointer;
        byPointer.setSlaveTempIo(sensors[1]);
        byPointer.setPropagateSetpoint(true);
        byPointer.setPropagateRegulMode(true);
        sensor->AddDependSensor(byPointer);
        MyTempIoSlave byAddress;
        // Only the address is set, as the slave's object is not known yet. The writer must find
        // the sensor in the project by this address and store the pointer in the slave.
        byAddress.setSlaveTempIoExtAddr(sensors[2]->getExtendedAddr());
        byAddress.setPropagateTempMode(true);
        sensor->AddDependSensor(byAddress);
        MyTempIoSlave withoutRecord;
        // This sensor gets no place in an I/O table in writeSensorWeekTables, so the writer has no
        // record number to store for it and leaves it out of the chain.
        withoutRecord.setSlaveTempIo(sensors[3]);
        sensor->AddDependSensor(withoutRecord);
    }

    bool valid() const { return sensors[0] && sensors[1] && sensors[2] && sensors[3]; }
};

// Tables 15, 16, 28 and 38 as the writer builds them for the fixture; the
// sensor's record is at the returned index of table 28.
int writeSensorWeekTables(SensorWeekFixture& fixture, MyObxFileWriter& writer)
{
    using namespace MyObxFileTables56;
    // Only the profiles: a whole table build would already complete the
    // sensors' records through the extra-data step.
    qZV2_TableManager& tables = writer.getTables();
    // A blank item takes index 0 of these tables, so real records start at 1 and a stored number
    // of 0 can mean "no record".
    for (ZvTable56 table : MyObxFileWriter::blankSeededTables())
        tables.createBlankItem(table);
    // This has to come before the week slots are filled, since those slots hold the numbers of the
    // Plage records made here. On failure the -1 reaches the callers, which accept only an index
    // above 0.
    if (!writer.createPlageAndPlageList(QTextCodec::codecForName("Windows-1252")))
        return -1;
    // No input record is added for the slaves: a registered place is enough for the chain. The
    // numbers 5 and 7 reappear in bytes 2 and 3 of the slave records, and
    // SensorReaderFixture::prepare must register the same ones.
    tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(fixture.sensors[1]->getExtendedAddr()),
                                     qMakePair(TableInputs, quint16(5)));
    tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(fixture.sensors[2]->getExtendedAddr()),
                                     qMakePair(TableInputs, quint16(7)));
    // First step: fillTable writes the sensor's own settings and leaves the week and slave fields
    // at zero. They are filled only after the record is in its table.
    auto* record = static_cast<SParamSondeV4*>(qZV2_TableManager::allocateTablePtr(TableParametre127));
    MyObxFileTablesFiller56::fillTable(*record, *fixture.sensors[0]);
    const int index = tables.AddInTable(TableParametre127, record, 0);
    // Second step: works on the record fetched back from the table, so the week slots and the
    // first slave number end up in the data that is later read or copied.
    writer.addStructPlageAndDependencies(
        fixture.sensors[0], static_cast<SParamSondeV4*>(tables.getItemInObx(TableParametre127, quint16(index))));
    return index;
}

// Copies in index order, blank record included, so each record keeps its number as long as the
// target table starts empty. The links between the tables (Plage numbers, the slave chain's next
// numbers) would otherwise point to the wrong records.
void copySensorTable(const qZV2_TableManager& from, qZV2_TableManager& to, MyObxFileTables56::ZvTable56 table)
{
    for (int i = 0; i < from.GetTableCount(table); ++i)
        to.AddInTable(table, MyParamDataRecord::toTableRecord(table, MyParamDataRecord::recordAt(from, table, quint16(i))),
                      0);
}

// The fixture's modules in a second project whose reader holds a copy of the
// writer's tables 15, 16, 28 and 38, with the places of the first sensor's
// record and of the two slaves that have an I/O record.
struct SensorReaderFixture
{
    MyObxManager project;
    // Declared after the project because it is constructed from it, and members are initialised in
    // the order of their declaration.
    MyObxFileReader reader{project};
    QTempIo* sensors[3] = {};

    int index = -1;

    // Has to succeed before the reader or the sensors are used. The week slots and slaves are not
    // read here: the test does that itself, after changing the tables if it needs to.
    bool prepare(SensorWeekFixture& written)
    {
        using namespace MyObxFileTables56;
        if (!written.valid())
            return false;
        // The writer lives only as long as this call, which is why the reader gets copies of the
        // tables and not pointers into them.
        MyObxFileWriter writer(written.project);
        index = writeSensorWeekTables(written, writer);
        // Index 0 is the blank record and a negative value means the profiles could not be
        // written, so neither is a usable sensor record.
        if (index <= 0)
            return false;
        for (int i = 0; i < 3; ++i) {
            sensors[i] = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10 + quint32(i));
            if (!sensors[i])
                return false;
        }
        qZV2_TableManager& tables = reader.getTables();
        for (ZvTable56 table : {TablePlage, TableListePlage, TableParametre127, TableDepend})
            copySensorTable(writer.getTables(), tables, table);
        // The reader finds a sensor's record through this entry, keyed by the sensor's address.
        // Without it the read ends with "ParamSonde not found".
        tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(sensors[0]->getExtendedAddr()),
                                            qMakePair(quint8(TableParametre127), quint16(index)));
        for (int i = 1; i <= 2; ++i) {
            // A slave is found in two hops: table and number give an address, then the object map
            // gives the sensor for that address. Both entries are needed; with the first alone the
            // slave is dropped with a warning.
            tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(sensors[i]->getExtendedAddr()),
                                             qMakePair(TableInputs, quint16(i == 1 ? 5 : 7)));
            reader.getObjectMap().insert(sensors[i]->getExtendedAddr(), sensors[i]);
        }
        return true;
    }
};

} // namespace

// Each case expects its own lines, whatever ran just before it.
void TestSensorProfiles::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestSensorProfiles::cleanup()
{
    // Qt Test calls this after each test, also when a check failed and the test returned early, so
    // a fixed clock cannot leak into the next one.
    MyDateTime::clearFixed();
}

void TestSensorProfiles::sensorRecordRoundTrip()
{
    MyObxManager project;
    QTempIo* sensor = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10);
    QTempIo* other = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x11);
    QVERIFY(sensor && other);
    QParamSensor* param = sensor->getParamSensor();
    param->setCompensation(-1.5);
    param->setHysterese(0.3);
    param->setSetPointIncrement(0.5);
    param->setMaxTempHeat(28.0);
    param->setMinTempHeat(7.5);
    param->setMaxTempCool(30.0);
    param->setMinTempCool(18.0);
    param->setHideModeRegul(QParamSensor::MaskRegulMix);
    param->setHideModeTemp(QParamSensor::MaskTempFrost);
    param->setReturnToProfileAtMidnight(false);
    param->setSupportedRegulMode({MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeFan});
    // Gives the sensor a week profile on purpose, so that the zero week fields checked below show
    // that fillTable leaves them out, not that there was nothing to write.
    sensor->zv2_setHeatingProfileId(4, MyZvEnum::WeekMonday);

    SParamSondeV4 record;
    // The record starts full of 0xAA, so a byte that fillTable does not set shows up as 0xAA
    // instead of passing for a zero.
    std::memset(&record, 0xAA, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *sensor));
    const QByteArray bytes = sensorRecordBytes(record);
    QCOMPARE(bytes.left(2), QByteArray::fromHex("0104"));
    // The week and slave fields wait for the extra-data step.
    QCOMPARE(bytes.mid(4, 48), QByteArray(48, '\0'));
    // Bytes 72 and 73 hold the number of the first slave record; zero means the sensor has no
    // slaves yet.
    QCOMPARE(bytes.mid(72, 2), QByteArray(2, '\0'));
    QCOMPARE(bytes.mid(53, 2), QByteArray::fromHex("8105"));
    QCOMPARE(int(quint8(bytes.at(79))), 1);
    QCOMPARE(int(quint8(bytes.at(80))), int(QParamSensor::MaskRegulMix));
    QCOMPARE(int(quint8(bytes.at(81))), int(QParamSensor::MaskTempFrost));
    // Stored the other way round: 1 stands for a sensor that does not return to its profile at
    // midnight.
    QCOMPARE(int(quint8(bytes.at(88))), 1);
    // The supported modes are a bit mask, low byte first at offset 92. Heat is bit 1, while Off
    // and Fan take bits 0 and 6: 1 + 2 + 64 = 67 = 0x43.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 92), quint32(0x43));

    // Reads into a second sensor that was never given these values, so a field that fillObject
    // skips cannot pass because of what was set before.
    QVERIFY(MyObxFileTablesFiller56::fillObject(*other, record));
    const QParamSensor* back = other->getParamSensorConst();
    QCOMPARE(back->getCompensation(), -1.5);
    QCOMPARE(back->getHysterese(), 0.3);
    QCOMPARE(back->getSetPointIncrement(), 0.5);
    QCOMPARE(back->getMaxTempHeat(), 28.0);
    QCOMPARE(back->getMinTempHeat(), 7.5);
    QCOMPARE(back->getMaxTempCool(), 30.0);
    QCOMPARE(back->getMinTempCool(), 18.0);
    QCOMPARE(back->getHideModeRegul(), QParamSensor::ConfigModeRegulMasks(QParamSensor::MaskRegulMix));
    QCOMPARE(back->getHideModeTemp(), QParamSensor::ConfigModeTempMasks(QParamSensor::MaskTempFrost));
    QCOMPARE(back->getReturnToProfileAtMidnight(), false);
    QCOMPARE(back->getSupportedRegulMode(), param->getSupportedRegulMode());
}

// A mask of 0 gives the four classic modes on either device. A mask that is not 0 but has no known
// bit gives the device's own default, so 0x80 yields four modes on XRULA01 and six on MODBUS_HVAC.
void TestSensorProfiles::regulationModes_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<bool>("hvac");
    QTest::addColumn<QList<int>>("modes");
    const QList<int> classic = {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix};
    const QList<int> hvac = {MyZvEnum::ModeOff,      MyZvEnum::ModeHeat, MyZvEnum::ModeCool,
                             MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry,  MyZvEnum::ModeFan};
    QTest::newRow("0: older file") << quint32(0) << false << classic;
    QTest::newRow("0 on the HVAC device") << quint32(0) << true << classic;
    QTest::newRow("0x80: no known mode") << quint32(0x80) << false << classic;
    QTest::newRow("0x80 on the HVAC device") << quint32(0x80) << true << hvac;
    // 0x32 = 2 + 16 + 32, bits 1, 4 and 5: three known modes, taken as they are, without Off being
    // added.
    QTest::newRow("0x32") << quint32(0x32) << false
                          << QList<int>{MyZvEnum::ModeHeat, MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry};
}

void TestSensorProfiles::regulationModes()
{
    QFETCH(quint32, mask);
    QFETCH(bool, hvac);
    QFETCH(QList<int>, modes);
    MyObxManager project;
    QTempIo* source = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10);
    QTempIo* target = profileSensorOfNewModule(project, hvac ? QBaseModuleDefs::MODBUS_HVAC : QBaseModuleDefs::XRULA01,
                                        0x11);
    QVERIFY(source && target);
    SParamSondeV4 record;
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *source));
    // Only the four mask bytes of an otherwise valid record are replaced, so the result depends on
    // the mask and the target's module type alone.
    qToLittleEndian<quint32>(mask, reinterpret_cast<quint8*>(&record) + 92);
    QVERIFY(MyObxFileTablesFiller56::fillObject(*target, record));

    // Compared as sets, since the sensor keeps its modes without an order.
    QSet<MyZvEnum::ModeRegulation> expected;
    for (int mode : modes)
        expected.insert(static_cast<MyZvEnum::ModeRegulation>(mode));
    QCOMPARE(target->getParamSensorConst()->getSupportedRegulMode(), expected);
}

void TestSensorProfiles::returnAtMidnight_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("returns");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << false;
    // Only the value 1 switches the return off. Any other byte tried here, 2 included, reads as
    // true, so this is not a plain "not zero" test.
    QTest::newRow("2") << 2 << true;
}

void TestSensorProfiles::returnAtMidnight()
{
    QFETCH(int, byte);
    QFETCH(bool, returns);
    MyObxManager project;
    QTempIo* sensor = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10);
    QVERIFY(sensor);
    // Starts from the opposite of the expected value; a read that ignored the byte would fail in
    // each row.
    sensor->getParamSensor()->setReturnToProfileAtMidnight(!returns);
    SParamSondeV4 record;
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *sensor));
    reinterpret_cast<quint8*>(&record)[88] = quint8(byte);
    QVERIFY(MyObxFileTablesFiller56::fillObject(*sensor, record));
    QCOMPARE(sensor->getParamSensorConst()->getReturnToProfileAtMidnight(), returns);
}

// A bad record must be refused as a whole: fillObject returns false and the sensor keeps what it
// had, including fields whose own bytes were readable.
void TestSensorProfiles::unreadableRecordKeepsSensor()
{
    MyObxManager project;
    QTempIo* sensor = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10);
    QVERIFY(sensor);
    sensor->getParamSensor()->setHysterese(0.4);
    SParamSondeV4 record;
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *sensor));
    reinterpret_cast<quint8*>(&record)[65] = 40; // would be the maximum heating set point
    // Byte 4 is Sunday's heating slot, where a used slot holds 15, the Plage table. With 16 there
    // the record is rejected, and the altered maximum in byte 65 must not reach the sensor either.
    reinterpret_cast<quint8*>(&record)[4] = 16;  // a profile flag naming another table
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unreadable sensor record, parameters kept")));
    QVERIFY(!MyObxFileTablesFiller56::fillObject(*sensor, record));
    QCOMPARE(sensor->getParamSensorConst()->getHysterese(), 0.4);
    QVERIFY(sensor->getParamSensorConst()->getMaxTempHeat() != 40.0);
}

void TestSensorProfiles::slaveRecord()
{
    MyObxManager project;
    QTempIo* sensor = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10);
    QVERIFY(sensor);
    MyTempIoSlave slave;
    slave.setSlaveTempIo(sensor);
    slave.setPropagateSetpoint(true);
    slave.setPropagateRegulMode(true);
    SDependV3 record;
    std::memset(&record, 0xAA, sizeof(record));
    // The number 0x0105 has two different bytes that are not zero, so a swapped byte order would
    // show: it has to be stored as 05 01.
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, slave, MyObxFileTables56::TableInputs, 0x0105));
    // Byte 0 is the used flag, 1 the slave's table, 2 and 3 its record number, 4 to 6 the flags
    // for set point, temperature mode and regulation mode, and 12 and 13 the next record. Here set
    // point and regulation mode are on, giving 01 00 01.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record))).toHex(' '),
             QByteArray("01 02 05 01 01 00 01 00 00 00 00 00 00 00 00 00"));

    MyTempIoSlave back;
    // The record holds only a table and a number, so the caller has to find the sensor and pass it
    // in.
    QVERIFY(MyObxFileTablesFiller56::fillObject(back, record, sensor));
    QCOMPARE(back.getSlaveTempIo(), sensor);
    QCOMPARE(back.getSlaveTempIoExtAddr(), sensor->getExtendedAddr());
    QVERIFY(back.getPropagateSetpoint());
    QVERIFY(!back.getPropagateTempMode());
    QVERIFY(back.getPropagateRegulMode());

    MyTempIoSlave untouched;
    QTest::ignoreMessage(QtWarningMsg, "Invalid QTempIo as dependency");
    // Without a sensor the call fails before it copies any flag: the set point flag is on in the
    // record but stays off in the object.
    QVERIFY(!MyObxFileTablesFiller56::fillObject(untouched, record, nullptr));
    QVERIFY(!untouched.getPropagateSetpoint());
}

void TestSensorProfiles::weekProfilesAndSlavesWritten()
{
    using namespace MyObxFileTables56;
    SensorWeekFixture fixture;
    QVERIFY(fixture.valid());
    MyObxFileWriter writer(fixture.project);
    const int index = writeSensorWeekTables(fixture, writer);
    QVERIFY(index > 0);
    const qZV2_TableManager& tables = writer.getTables();
    const QByteArray bytes = MyParamDataRecord::recordAt(tables, TableParametre127, quint16(index));
    // Weekday slots are split over four runs, Sunday being day 0: heating table bytes at 4 + day,
    // cooling table bytes at 11 + day, heating Plage numbers at 18 + 2 * day and cooling ones at
    // 32 + 2 * day.
    const auto* b = reinterpret_cast<const quint8*>(bytes.constData());

    // Sunday first: Sunday's heating profile is Plage 3, Monday's Plage 1.
    QCOMPARE(int(b[4]), 15);
    QCOMPARE(qFromLittleEndian<quint16>(b + 18), quint16(3));
    QCOMPARE(int(b[5]), 15);
    // Monday is day 1, so its number is at 18 + 2 = 20. Profile One was added first and is Plage
    // 1.
    QCOMPARE(qFromLittleEndian<quint16>(b + 20), quint16(1));
    // An unknown profile id and an unset day write nothing.
    QCOMPARE(int(b[6]), 0);
    QCOMPARE(qFromLittleEndian<quint16>(b + 22), quint16(0));
    QCOMPARE(int(b[7]), 0);
    // Wednesday's cooling profile, position 3 of the cooling fields.
    QCOMPARE(int(b[11 + 3]), 15);
    // Wednesday is day 3: the table byte is at 11 + 3 = 14 and the number at 32 + 6 = 38.
    QCOMPARE(qFromLittleEndian<quint16>(b + 32 + 6), quint16(2));
    // The eighth slot.
    QCOMPARE(int(b[46]), 15);
    // The eighth slot has its heating table byte at 46, its cooling one at 47 and the heating
    // number at 48. Only heating was set, so byte 47 stays 0.
    QCOMPARE(qFromLittleEndian<quint16>(b + 48), quint16(2));
    QCOMPARE(int(b[47]), 0);
    // The slave chain: two records, the sensor without I/O record left out.
    QCOMPARE(int(b[70]), int(TableDepend));
    QCOMPARE(qFromLittleEndian<quint16>(b + 72), quint16(1));
    // The blank record plus two slaves; a record for the fourth sensor would make it four.
    QCOMPARE(tables.GetTableCount(TableDepend), 3);
    const auto* first = static_cast<const SDependV3*>(tables.getItemInObx(TableDepend, 1));
    const auto* second = static_cast<const SDependV3*>(tables.getItemInObx(TableDepend, 2));
    // Bytes 12 and 13 hold 2, the number of the next slave record. In the second record they are
    // 0, which ends the chain.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(first), int(sizeof(SDependV3))).toHex(' '),
             QByteArray("01 02 05 00 01 00 01 00 00 00 00 00 02 00 00 00"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(second), int(sizeof(SDependV3))).toHex(' '),
             QByteArray("01 02 07 00 00 01 00 00 00 00 00 00 00 00 00 00"));
    // The slave known by its address now has its sensor.
    QCOMPARE(fixture.sensors[0]->getDependencySensor(1)->getSlaveTempIo(), fixture.sensors[2]);
}

void TestSensorProfiles::weekProfilesAndSlavesRead()
{
    using namespace MyObxFileTables56;
    // The same modules in a second project, read from a copy of the tables.
    SensorWeekFixture fixture;
    SensorReaderFixture read;
    QVERIFY(read.prepare(fixture));
    MyObxManager& project = read.project;
    MyObxFileReader& reader = read.reader;
    QTempIo** sensors = read.sensors;
    qZV2_TableManager& tables = reader.getTables();
    // A third slave names an I/O record whose object was not created.
    SDependV3 unknown{};
    unknown.used = 1;
    unknown.slaveTable = TableInputs;
    unknown.slaveOffset = qToLittleEndian<quint16>(9);
    void* block = qZV2_TableManager::allocateTablePtr(TableDepend);
    std::memcpy(block, &unknown, sizeof(unknown));
    // The table holds records 0 to 2, so the new one gets number 3 and is hung behind the last
    // slave of the chain.
    static_cast<SDependV3*>(tables.getItemInObx(TableDepend, 2))->next =
        qToLittleEndian(quint16(tables.AddInTable(TableDepend, block, 0)));
    // The place leads to an address, but the object map has no entry for that address, so the
    // second hop of the lookup fails.
    tables.setIoZv2TableOffsetForUsn(0x7700000000000001ull, qMakePair(TableInputs, quint16(9)));

    // Has to run before the sensor is read: it creates the project's profiles from the Plage
    // records, and the week slots can only be turned into profile ids once those exist.
    QVERIFY(reader.createProfileObjects());
    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 2 - 9");
    // The slave that cannot be resolved costs a warning, not the read: the call still succeeds and
    // the other two slaves are kept.
    QVERIFY(reader.addPlageAndDependenciesToSensor(sensors[0]));

    QTempIo* sensor = sensors[0];
    QCOMPARE(sensorProfileNameOf(project, sensor->zv2_getHeatingProfileId(MyZvEnum::WeekSunday)), QStringLiteral("Three"));
    QCOMPARE(sensorProfileNameOf(project, sensor->zv2_getHeatingProfileId(MyZvEnum::WeekMonday)), QStringLiteral("One"));
    // The unset value is -1. Tuesday had the unknown id 999, which was never written, so nothing
    // of it comes back.
    QCOMPARE(sensor->zv2_getHeatingProfileId(MyZvEnum::WeekTuesday), -1);
    QCOMPARE(sensor->zv2_getHeatingProfileId(MyZvEnum::WeekWednesday), -1);
    QCOMPARE(sensorProfileNameOf(project, sensor->zv2_getCoolingProfileId(MyZvEnum::WeekWednesday)), QStringLiteral("Two"));
    QCOMPARE(sensorProfileNameOf(project, sensor->zv2_getHeatingProfileId(MyZvEnum::WeekComfort)), QStringLiteral("Two"));
    QCOMPARE(sensor->zv2_getCoolingProfileId(MyZvEnum::WeekComfort), -1);

    QCOMPARE(sensor->getDependeciesCount(), 2);
    const MyTempIoSlave* first = sensor->getDependencySensor(0);
    const MyTempIoSlave* second = sensor->getDependencySensor(1);
    QCOMPARE(first->getSlaveTempIo(), sensors[1]);
    QVERIFY(first->getPropagateSetpoint() && !first->getPropagateTempMode() && first->getPropagateRegulMode());
    QCOMPARE(second->getSlaveTempIo(), sensors[2]);
    QVERIFY(!second->getPropagateSetpoint() && second->getPropagateTempMode() && !second->getPropagateRegulMode());
}

void TestSensorProfiles::slaveChainLoopCut()
{
    using namespace MyObxFileTables56;
    SensorWeekFixture fixture;
    SensorReaderFixture read;
    QVERIFY(read.prepare(fixture));
    // The second slave record leads back to the first.
    static_cast<SDependV3*>(read.reader.getTables().getItemInObx(TableDepend, 2))->next = qToLittleEndian<quint16>(1);
    QTest::ignoreMessage(QtWarningMsg, "Chain of table 38 loops back to record 1 - cut");
    // Both slaves are added once before the cut, and the call still reports success. Without the
    // check the walk would go round between records 1 and 2 for ever. The profiles are not created
    // in this test, and that does not make the call fail.
    QVERIFY(read.reader.addPlageAndDependenciesToSensor(read.sensors[0]));
    QCOMPARE(read.sensors[0]->getDependeciesCount(), 2);
}

void TestSensorProfiles::sensorRecordMissing()
{
    using namespace MyObxFileTables56;
    MyObxManager project;
    QTempIo* sensor = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10);
    QVERIFY(sensor);
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    // Leaves the table with record 0 only, which makes number 4 below point past its end.
    tables.createBlankItem(TableParametre127);
    const auto address = static_cast<unsigned long>(sensor->getExtendedAddr());

    QTest::ignoreMessage(QtDebugMsg, "ParamSonde not found");
    // First case: the sensor's address has no entry at all. The second case has an entry whose
    // record does not exist, and both end with the same message.
    QVERIFY(!reader.addPlageAndDependenciesToSensor(sensor));
    tables.setParamZv2TableOffsetForUsn(address, qMakePair(quint8(TableParametre127), quint16(4)));
    QTest::ignoreMessage(QtDebugMsg, "ParamSonde not found");
    QVERIFY(!reader.addPlageAndDependenciesToSensor(sensor));
    // The blank record is there but not in use: false without a message.
    tables.setParamZv2TableOffsetForUsn(address, qMakePair(quint8(TableParametre127), quint16(0)));
    QVERIFY(!reader.addPlageAndDependenciesToSensor(sensor));
    // A null sensor is answered with false as well.
    QVERIFY(!reader.addPlageAndDependenciesToSensor(nullptr));
}

void TestSensorProfiles::setPointsOnWednesday()
{
    // 16 December 2026 is a Wednesday.
    MyDateTime::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 30)));
    MyObxManager project;
    QTempIo* sensor = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10);
    QTempIo* other = profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x11);
    QVERIFY(sensor && other);
    MyParamGlobal& global = project.getParamGlobal();
    global.setDefautIncStep(0.5);
    global.setTempAbsenceHeat(16.0);
    global.setTempAbsenceCool(28.0);
    global.setTempFrost(7.0);
    // At the fixed time of 10:30 the entry in force is the one from 09:00, so the profile gives
    // 18.5. The 06:00 entry has been replaced and the one of 17:00 is still to come.
    const int wednesday = addSensorProfile(project, QStringLiteral("Wednesday"),
                                           {{QTime(6, 0), 20.0}, {QTime(9, 0), 18.5}, {QTime(17, 0), 21.0}});
    // Covers the whole day with 23.0, so picking the wrong weekday would show at once in the set
    // point.
    const int thursday = addSensorProfile(project, QStringLiteral("Thursday"), {{QTime(0, 0), 23.0}});

    // An increment of 0 counts as not set and is replaced by the project's default of 0.5. The
    // other sensor's 0.2 has to stay.
    sensor->setSetPointIncrement(0.0f);
    sensor->zv2_setHeatingProfileId(wednesday, MyZvEnum::WeekWednesday);
    sensor->zv2_setHeatingProfileId(thursday, MyZvEnum::WeekThursday);
    sensor->zv2_setHeatingProfileId(999, MyZvEnum::WeekFriday);
    // This sensor has no cooling profile for today, so its cooling set point must be left as it
    // is. The other sensor is the mirror case, with a cooling profile and no heating one.
    sensor->setCurrentCoolSetPoint(24.0f);
    other->setSetPointIncrement(0.2f);
    other->zv2_setCoolingProfileId(wednesday, MyZvEnum::WeekWednesday);
    other->setCurrentHeatSetPoint(19.0f);

    // Expected for the first sensor only, since the other one already has an increment.
    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral("restore default increment set point for ") + sensor->getIoName()));
    MyObxFileReader(project).initializeSetPoints();

    QCOMPARE(sensor->getSetPointIncrement(), 0.5f);
    QCOMPARE(other->getSetPointIncrement(), 0.2f);
    QCOMPARE(sensor->getCurrentHeatSetPoint(), 18.5f);
    QCOMPARE(sensor->getCurrentCoolSetPoint(), 24.0f);
    QCOMPARE(other->getCurrentHeatSetPoint(), 19.0f);
    QCOMPARE(other->getCurrentCoolSetPoint(), 18.5f);
    bool found = false;
    // Profiles of other days are available too, not just today's, and the sensor returns the
    // project's own profile object rather than a copy.
    QCOMPARE(sensor->getHeatingProfile(MyZvEnum::WeekThursday, found), project.getGlobalData().getProfilePtr(thursday));
    QVERIFY(found);
    sensor->getHeatingProfile(MyZvEnum::WeekFriday, found);
    QVERIFY(!found);

    // The absence and frost set points come from the project's global parameters; the sensor was
    // never given them directly.
    sensor->setCurrentModeTemp(MyZvEnum::ModeAbsence, true, false);
    QCOMPARE(sensor->getCurrentHeatSetPoint(), 16.0f);
    QCOMPARE(sensor->getCurrentCoolSetPoint(), 28.0f);
    sensor->setCurrentModeTemp(MyZvEnum::ModeFrost, true, false);
    QCOMPARE(sensor->getCurrentHeatSetPoint(), 7.0f);
}

// Here nobody calls initializeSetPoints: openObx has to do it, or the sensor would not show the
// saved absence and frost values.
void TestSensorProfiles::openingPreparesSetPoints()
{
    MyObxManager project;
    project.clear();
    QVERIFY(profileSensorOfNewModule(project, QBaseModuleDefs::XRULA01, 0x10));
    project.getParamGlobal().setTempAbsenceHeat(15.5);
    project.getParamGlobal().setTempFrost(6.0);
    QBuffer saved;
    QVERIFY(saved.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(saved, QStringLiteral("Villa"), false, true, true));

    MyObxManager opened;
    {
        QBuffer input;
        // The data has to be set before the buffer is opened, because QBuffer ignores setData
        // while it is open.
        input.setData(saved.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        QVERIFY(MyObxFileReader(opened).openObx(input, QStringLiteral("villa.obx"), false));
    }
    // The reader and its buffer are gone by now, so what follows relies on the opened project
    // alone.
    const QList<QTempIo*> sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&opened).getIos();
    QCOMPARE(sensors.size(), 1);
    sensors.first()->setCurrentModeTemp(MyZvEnum::ModeAbsence, true, false);
    QCOMPARE(sensors.first()->getCurrentHeatSetPoint(), 15.5f);
    sensors.first()->setCurrentModeTemp(MyZvEnum::ModeFrost, true, false);
    QCOMPARE(sensors.first()->getCurrentHeatSetPoint(), 6.0f);
}

void TestSensorProfiles::setPointsAfterExtraData_data()
{
    QTest::addColumn<QList<int>>("types");
    // With no sensors both runs must log nothing, and the walk must still succeed.
    QTest::newRow("no modules") << QList<int>{};
    QTest::newRow("sensor modules") << QList<int>{QBaseModuleDefs::XRULA01, QBaseModuleDefs::XRULA01};
    // The push-button modules have no parameter records here: their own
    // sensors' records go unread, their set points not.
    QTest::newRow("push buttons without records")
        << QList<int>{QBaseModuleDefs::XVOKEN01, QBaseModuleDefs::XRULA01, QBaseModuleDefs::XJALEN02};
    QTest::newRow("touch screen between")
        << QList<int>{QBaseModuleDefs::XRULA01, QBaseModuleDefs::XOLM02, QBaseModuleDefs::XVOKEN01};
}

// Set points prepared after the extra-data walk reach the same sensors in
// the same order as when the sensors are looked for anew.
void TestSensorProfiles::setPointsAfterExtraData()
{
    QFETCH(QList<int>, types);
    struct Built
    {
        MyObxManager project;
        QList<QTempIo*> sensors;
    };
    // Builds the same project twice from one list of types, with equal serials and names, so that
    // the log lines of the two runs can be compared one by one.
    const auto build = [&types](Built& built) {
        built.project.getParamGlobal().setDefautIncStep(0.5);
        for (int i = 0; i < types.size(); ++i)
            built.project.CreateModuleItem(QBaseModuleDefs::ModuleType(types.at(i)), 0x40 + quint32(i), QVersionNumber(2));
        built.sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&built.project).getIos();
        for (int i = 0; i < built.sensors.size(); ++i) {
            // The number in the name follows the extractor's order, so the log shows which sensor
            // was handled and when. The zero increment makes each sensor log one line.
            built.sensors.at(i)->setIoName(QStringLiteral("Sensor %1").arg(i));
            built.sensors.at(i)->setSetPointIncrement(0.0f);
        }
    };

    Built walked;
    build(walked);
    MyObxFileReader walkedReader(walked.project);
    // The walk leaves its list of sensors in this reader, so the same object must be used for
    // initializeSetPoints below; a new reader would only repeat the other path.
    QVERIFY(walkedReader.addParamExtraData());
    QStringList walkedLines;
    {
        // The lines are fetched while the capture object is still alive, and the block ends the
        // capture before the second project is built.
        const TestLog::Lines log(false);
        walkedReader.initializeSetPoints();
        walkedLines = log.lines();
    }

    Built fresh;
    build(fresh);
    QStringList freshLines;
    {
        const TestLog::Lines log(false);
        // This reader has made no walk and has to look for the sensors in the project itself.
        MyObxFileReader(fresh.project).initializeSetPoints();
        freshLines = log.lines();
    }

    QCOMPARE(walked.sensors.isEmpty(), types.isEmpty());
    QCOMPARE(walkedLines, freshLines);
    // One line for each sensor: a sensor left out or handled twice would change the count, even if
    // both runs made the same mistake.
    QCOMPARE(walkedLines.size(), walked.sensors.size());
    for (QTempIo* sensor : walked.sensors)
        QCOMPARE(sensor->getSetPointIncrement(), 0.5f);

    // Taken once: a second preparation looks for the sensors itself and
    // finds one added since.
    QTempIo* late = profileSensorOfNewModule(walked.project, QBaseModuleDefs::XRULA01, 0x60);
    QVERIFY(late);
    late->setIoName(QStringLiteral("Late"));
    // The other sensors now have 0.5 and stay silent, so a single line must appear, for the new
    // sensor. If the reader still used the list from its walk, that line would be missing.
    late->setSetPointIncrement(0.0f);
    const TestLog::Lines log(false);
    walkedReader.initializeSetPoints();
    QCOMPARE(log.lines(), QStringList{QStringLiteral("restore default increment set point for Late")});
}

AMBERVAULT_TEST_APPLESS(TestSensorProfiles)
#include "tst_sensorprofiles.moc"

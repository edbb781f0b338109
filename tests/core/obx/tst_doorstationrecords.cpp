/*
 * Checks how a door intercom's station value is streamed, read back, compared, turned into a
 * module and saved in a project. Small helpers build one known station, wrap it with a module
 * address and stream it at a fixed format version, so the tests can compare exact bytes. The
 * reader tests put such values into the reader's QtData table first and then call CreateModuleItem
 * with a raw module record, which looks the station up by address. The save tests run whole
 * projects through writer and reader in memory buffers, covering both a clean round trip and a
 * save that must fail.
 */
#include "core/doorstation/mydoorbirditem.h"
#include "core/doorstation/mydoorstationitemforobx.h"
#include "core/foundation/mydatetime.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/modules/qdummymodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

// The door-station value of a door intercom in the project file, and the
// door-intercom module built from it on opening.
class TestDoorStationRecords : public QObject
{
    Q_OBJECT

private slots:
    void streamForm();
    void readBack();
    void otherClassName();
    void otherVersion();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so the names must stay in step.
    void withoutStationNotWritten_data();
    void withoutStationNotWritten();
    void assignmentKeepsStation();
    void moduleFromLastStoredValue();
    void moduleNeedsDoorBirdValue_data();
    void moduleNeedsDoorBirdValue();
    void saveAndOpen();
    void unwritableRecordFailsTheSave();
    void moduleOfAnotherClass_data();
    void moduleOfAnotherClass();
};

namespace {

// The top byte 0xF5 is 245, the module type set in doorStationModuleRecordTest. The value exceeds
// the range of qint32, but the cast used when streaming keeps the four bytes f5800010.
constexpr quint32 DoorStationAdrTest = 0xF5800010;

// Everything except the host name is constant, so two stations made with the same host compare
// equal and a different host is enough to make them differ. The one button and two relays are the
// counts that moduleFromLastStoredValue expects from the module.
QSharedPointer<MyDoorBirdItem> doorBirdTestItem(const QString& host)
{
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setModelType(QStringLiteral("D2101V"));
    item->setHostName(host);
    item->setIp(QHostAddress(QStringLiteral("192.168.1.50")));
    item->setPort(80);
    item->setMAC(QStringLiteral("1CCAE3701234"));
    item->setListOfRelay({QStringLiteral("1"), QStringLiteral("2")});
    item->setListOfButton({{QStringLiteral("1"), 1}});
    item->addUser({QStringLiteral("ghjk0001"), QStringLiteral("Secret-Pass")});
    return item;
}

// The bytes come back even when writing fails, so a caller that passes status can also inspect
// what was written up to the failure.
QByteArray streamDoorStationTest(const MyDoorStationItemForObx& record, QDataStream::Status* status = nullptr)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pinning the stream version keeps the bytes independent of the default of the Qt release in
    // use. Reader and writer must use the same one.
    out.setVersion(QDataStream::Qt_5_15);
    out << record;
    if (status)
        *status = out.status();
    return bytes;
}

// The record is returned whatever the status, which lets a test check that a failed read left it
// in its default state: address 0 and no station.
MyDoorStationItemForObx readDoorStationTest(const QByteArray& bytes, QDataStream::Status& status)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyDoorStationItemForObx record;
    in >> record;
    status = in.status();
    return record;
}

// Numeric fields wider than a byte are stored little-endian, hence the conversions. The record
// starts with used at 1, so a test can see CreateModuleItem set it to 0 when no module results.
TModule doorStationModuleRecordTest(quint32 address)
{
    TModule record{};
    record.used = 1;
    record.localAdr = qToLittleEndian<quint16>(4);
    record.moduleType = qToLittleEndian<quint16>(245);
    record.absoluteAdr = qToLittleEndian(address);
    record.version = qToLittleEndian<quint16>(1);
    // The record was zeroed above and the copy stops one byte short of the field, so the name
    // always ends in a null byte.
    std::strncpy(record.name, "Front door", sizeof(record.name) - 1);
    return record;
}

// The item may be null; several tests rely on that to get a record that has an address but no
// station.
MyDoorStationItemForObx doorStationValueTest(quint32 address, const QSharedPointer<MyDoorStationItem>& item)
{
    MyDoorStationItemForObx record;
    record.setModuleAdr(address);
    record.setDoorStationItem(item);
    return record;
}

} // namespace

void TestDoorStationRecords::streamForm()
{
    const QSharedPointer<MyDoorBirdItem> item = doorBirdTestItem(QStringLiteral("bird"));
    QDataStream::Status status = QDataStream::Ok;
    const QByteArray bytes = streamDoorStationTest(doorStationValueTest(DoorStationAdrTest, item), &status);
    QCOMPARE(status, QDataStream::Ok);

    // The expected bytes are put together by hand in the order of the format: version 1, address,
    // class name, then the station's own data. QDataStream is big-endian by default, so the first
    // eight bytes read 00000001 f5800010. Changing this order or the version makes stored records
    // unreadable.
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    // The cast picks the stream operator of the base class, the form in which the station is
    // stored. The concrete class is carried only by the name written before it.
    out << qint32(1) << qint32(DoorStationAdrTest) << QByteArray("MyDoorBirdItem")
        << static_cast<const MyDoorStationItem&>(*item);
    QCOMPARE(bytes.toHex(), expected.toHex());
    QCOMPARE(bytes.left(8).toHex(), QByteArray("00000001f5800010"));
}

void TestDoorStationRecords::readBack()
{
    const QSharedPointer<MyDoorBirdItem> item = doorBirdTestItem(QStringLiteral("bird"));
    const MyDoorStationItemForObx written = doorStationValueTest(DoorStationAdrTest, item);
    QDataStream::Status status = QDataStream::Ok;
    const MyDoorStationItemForObx read = readDoorStationTest(streamDoorStationTest(written), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getModuleAdr(), DoorStationAdrTest);
    // The station must come back as the concrete class given by the stored name, not merely as a
    // base item.
    QVERIFY(read.getDoorStationItem().dynamicCast<MyDoorBirdItem>());
    QVERIFY(read == written);
    QCOMPARE(read.getDoorStationItem()->getUsername(0), QStringLiteral("ghjk0001"));
    QCOMPARE(read.getDoorStationItem()->getPassword(0), QStringLiteral("Secret-Pass"));

    // Through a variant, as the QtData section carries it.
    QByteArray line;
    {
        QDataStream out(&line, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        // A variant writes its type name before the value, and reading it back depends on the
        // type's stream operators being registered with the meta-type system.
        out << QVariant::fromValue(written);
    }
    QDataStream in(line);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant value;
    in >> value;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(value.typeName()), QByteArray("MyDoorStationItemForObx"));
    QVERIFY(value.value<MyDoorStationItemForObx>() == written);
}

void TestDoorStationRecords::otherClassName()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    // The class name ends in a line feed on purpose. The warning must show it as a question mark,
    // so that text from a file cannot break a log line in two.
    out << qint32(1) << qint32(DoorStationAdrTest) << QByteArray("MyAkuvoxItem\n")
        << static_cast<const MyDoorStationItem&>(*doorBirdTestItem(QStringLiteral("bird")));

    TestLog::Lines log;
    // An expected message has to be announced before the call that logs it, and the test fails if
    // it never arrives.
    QTest::ignoreMessage(QtWarningMsg, "Unhandled type for MyDoorStationItemForObx: MyAkuvoxItem?");
    QDataStream::Status status = QDataStream::Ok;
    const MyDoorStationItemForObx read = readDoorStationTest(bytes, status);
    // An unknown class is not a stream error: the status stays Ok and the address is kept, but the
    // station is null.
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getModuleAdr(), DoorStationAdrTest);
    QVERIFY(!read.getDoorStationItem());
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("Secret-Pass")), qPrintable(line));

    // No door intercom can be built from it.
    MyObxManager project;
    MyObxFileReader reader(project);
    reader.getTables().AddInQtDataTable(QVariant::fromValue(read));
    TModule record = doorStationModuleRecordTest(DoorStationAdrTest);
    QTest::ignoreMessage(QtWarningMsg, "CreateModuleItem : mModule is finally not allocated. Abort");
    // CreateModuleItem answers true even though it builds nothing. The outcome shows in used,
    // which drops to 0, and in the empty module list.
    QVERIFY(reader.CreateModuleItem(&record, QTextCodec::codecForName("Windows-1252")));
    QCOMPARE(record.used, quint8(0));
    QVERIFY(project.getModuleList().isEmpty());
}

void TestDoorStationRecords::otherVersion()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    // The address and class name are valid here, yet version 2 alone must make the read fail as
    // corrupt and leave the address at 0.
    out << qint32(2) << qint32(DoorStationAdrTest) << QByteArray("MyDoorBirdItem");
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyDoorStationItemForObx not handled 2");
    QDataStream::Status status = QDataStream::Ok;
    const MyDoorStationItemForObx read = readDoorStationTest(bytes, status);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(read.getModuleAdr(), quint32(0));
    QVERIFY(!read.getDoorStationItem());

    // A record cut inside the station changes nothing.
    const QByteArray whole =
        streamDoorStationTest(doorStationValueTest(DoorStationAdrTest, doorBirdTestItem(QStringLiteral("bird"))));
    // The station comes last, so dropping three bytes cuts into it after the address and class
    // name were complete. The address must still be 0, which means nothing may be taken over until
    // the whole record has been read.
    const MyDoorStationItemForObx cut = readDoorStationTest(whole.left(whole.size() - 3), status);
    QVERIFY(status != QDataStream::Ok);
    QCOMPARE(cut.getModuleAdr(), quint32(0));
    QVERIFY(!cut.getDoorStationItem());
}

void TestDoorStationRecords::withoutStationNotWritten_data()
{
    QTest::addColumn<bool>("withItem");
    QTest::newRow("no station") << false;
    QTest::newRow("station of no device type") << true;
}

void TestDoorStationRecords::withoutStationNotWritten()
{
    QFETCH(bool, withItem);
    QSharedPointer<MyDoorBirdItem> item;
    if (withItem) {
        item = doorBirdTestItem(QStringLiteral("bird"));
        // The object is still a MyDoorBirdItem; its device type, not its C++ class, decides that
        // it cannot be written.
        item->setDeviceType(MyDoorStationItem::DoorStationUnknown);
    }
    QDataStream::Status status = QDataStream::Ok;
    const QByteArray bytes = streamDoorStationTest(doorStationValueTest(DoorStationAdrTest, item), &status);
    QCOMPARE(status, QDataStream::WriteFailed);
    // Version and address are already out when the failure is noticed, so eight bytes remain and
    // no class name follows. Callers must check the status rather than look for empty output.
    QCOMPARE(bytes.toHex(), QByteArray("00000001f5800010"));
}

void TestDoorStationRecords::assignmentKeepsStation()
{
    const QSharedPointer<MyDoorBirdItem> item = doorBirdTestItem(QStringLiteral("bird"));
    MyDoorStationItemForObx target = doorStationValueTest(1, item);
    // Assigning a record without a station takes over its address, 2, but leaves the station
    // already held in place. Copy construction below shares the same station pointer.
    target = doorStationValueTest(2, QSharedPointer<MyDoorStationItem>());
    QCOMPARE(target.getModuleAdr(), quint32(2));
    QCOMPARE(target.getDoorStationItem().data(), static_cast<MyDoorStationItem*>(item.data()));

    const MyDoorStationItemForObx copy(target);
    QCOMPARE(copy.getDoorStationItem().data(), target.getDoorStationItem().data());
    QVERIFY(copy == target);
    // Records without a station are never equal here, not even two default ones, so comparing with
    // == is only useful once both hold a station.
    QVERIFY(!(MyDoorStationItemForObx() == MyDoorStationItemForObx()));
    MyDoorStationItemForObx other = doorStationValueTest(2, doorBirdTestItem(QStringLiteral("other")));
    QVERIFY(other != target);
    // This is a separate object with the same contents as the target's station, so equality must
    // go by contents and not by pointer.
    other.setDoorStationItem(doorBirdTestItem(QStringLiteral("bird")));
    QVERIFY(other == target);
}

void TestDoorStationRecords::moduleFromLastStoredValue()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(doorStationValueTest(DoorStationAdrTest, doorBirdTestItem(QStringLiteral("first")))));
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(doorStationValueTest(DoorStationAdrTest + 1, doorBirdTestItem(QStringLiteral("other")))));
    // Two values now share one address, with a neighbour's value stored between them. The later
    // one wins, so the module must get the host "last", neither "first" nor "other".
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(doorStationValueTest(DoorStationAdrTest, doorBirdTestItem(QStringLiteral("last")))));
    TModule record = doorStationModuleRecordTest(DoorStationAdrTest);
    QVERIFY(reader.CreateModuleItem(&record, QTextCodec::codecForName("Windows-1252")));
    auto* module = dynamic_cast<MyDoorBirdModule*>(project.getModuleFromAddress(DoorStationAdrTest));
    QVERIFY(module);
    QCOMPARE(module->getModuleName(), QStringLiteral("Front door"));
    QCOMPARE(module->getDoorStationItem()->getHostName(), QStringLiteral("last"));
    // One button and two relays in the station become the module's input and relay counts.
    QCOMPARE(module->getPbIoCount(), 1);
    QCOMPARE(module->getRelayIoCount(), 2);
    // The reader must also register the new module under its extended address in its object map.
    QCOMPARE(reader.getObjectMap().value(module->getExtendedAddr()), static_cast<MyZvObject*>(module));
}

void TestDoorStationRecords::moduleNeedsDoorBirdValue_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<bool>("withItem");
    // The row values must have exactly the column types. Adding 1 to the quint32 constant keeps it
    // a quint32.
    QTest::newRow("value of another address") << DoorStationAdrTest + 1 << true;
    QTest::newRow("value without station") << DoorStationAdrTest << false;
}

void TestDoorStationRecords::moduleNeedsDoorBirdValue()
{
    QFETCH(quint32, address);
    QFETCH(bool, withItem);
    MyObxManager project;
    MyObxFileReader reader(project);
    QSharedPointer<MyDoorStationItem> item;
    if (withItem)
        item = doorBirdTestItem(QStringLiteral("bird"));
    // The table is never empty in either row: it holds a station under the wrong address, or the
    // right address without a station. Both must end like a missing value.
    reader.getTables().AddInQtDataTable(QVariant::fromValue(doorStationValueTest(address, item)));
    TModule record = doorStationModuleRecordTest(DoorStationAdrTest);
    QTest::ignoreMessage(QtWarningMsg, "CreateModuleItem : mModule is finally not allocated. Abort");
    QVERIFY(reader.CreateModuleItem(&record, QTextCodec::codecForName("Windows-1252")));
    QCOMPARE(record.used, quint8(0));
    QVERIFY(project.getModuleList().isEmpty());
}

void TestDoorStationRecords::saveAndOpen()
{
    // With the clock fixed, time passing between the two saves cannot make their bytes differ.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addDoorStationAndTouchScreen(project);
    TestObxProject::finishAsOpened(project);

    // Opening adds the installation's sunset and sunrise clocks.
    QVERIFY(project.createSystemClocks(true));
    QBuffer first;
    QVERIFY(first.open(QIODevice::WriteOnly));
    TestLog::Lines log;
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(first, QStringLiteral("Villa"), true, true, true));

    MyObxManager opened;
    {
        // Buffer and reader go out of scope before the projects are compared, so the opened
        // project has to stand without them.
        QBuffer input;
        input.setData(first.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened);
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    // An empty string is the result expected when no difference is found; otherwise the failure
    // output shows the returned text.
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    QCOMPARE(TestObxProject::compareLcdPicturesAndStations(project, opened), QString());

    QBuffer second;
    QVERIFY(second.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(opened).saveObxToDisk(second, QStringLiteral("Villa"), true, true, true));
    // Saving the opened project again must give identical bytes, which also catches losses that
    // the two comparisons above do not look at.
    QCOMPARE(second.data(), first.data());
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("Secret")), qPrintable(line));
    MyDateTime::clearFixed();
}

void TestDoorStationRecords::unwritableRecordFailsTheSave()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    const QSharedPointer<MyDoorBirdItem> item = doorBirdTestItem(QStringLiteral("bird"));
    auto* module = new MyDoorBirdModule(DoorStationAdrTest, item);
    project.addModule(module);
    // The module was built with this same shared item, so changing it now makes the module's
    // record unwritable.
    item->setDeviceType(MyDoorStationItem::DoorStationUnknown);

    // The save once answered true for a file that then refused to open.
    project.setModified(true);
    QBuffer first;
    QVERIFY(first.open(QIODevice::WriteOnly));
    QTest::ignoreMessage(QtWarningMsg, "Failed to serialize MyDoorStationItemForObx");
    // The writer gets a name because its save report is read after the call.
    MyObxFileWriter failing(project);
    QVERIFY(!failing.saveObxToDisk(first, QStringLiteral("Villa"), true, true, true));
    QVERIFY(project.isModified());
    QCOMPARE(project.getModuleList().size(), 1);
    const QList<myObxConversionInfo::ErrorItem> report = failing.getSaveReport().getErrors();
    QCOMPARE(report.size(), 1);
    QCOMPARE(report.first().level, myObxConversionInfo::LevelError);
    QCOMPARE(report.first().object, module->getExtendedAddr());
    QCOMPARE(report.first().description,
             QStringLiteral("The data of %1 cannot be saved. The project has not been saved.")
                 .arg(module->getModuleNameWithAdr(true, false)));

    // Once the station can be written, the next save writes it.
    item->setDeviceType(MyDoorStationItem::DoorStationDoorBird);
    QBuffer second;
    QVERIFY(second.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(second, QStringLiteral("Villa"), true, true, true));
    // The record is stored as hex text in the file, so the class name has to be searched for in
    // its hex form.
    QVERIFY(second.data().contains(QByteArray("MyDoorStationItemForObx").toHex()));
    MyObxManager opened;
    QBuffer input;
    input.setData(second.data());
    QVERIFY(input.open(QIODevice::ReadOnly));
    MyObxFileReader reader(opened);
    QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    QVERIFY(dynamic_cast<MyDoorBirdModule*>(opened.getModuleFromAddress(DoorStationAdrTest)));
    MyDateTime::clearFixed();
}

void TestDoorStationRecords::moduleOfAnotherClass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("log");
    // Each row pairs a module type with the message logged when the module is not of the class
    // expected for that type.
    QTest::newRow("touch screen") << 85 << QStringLiteral("Unable to cast MyXolm05Module");
    QTest::newRow("door station") << 245 << QStringLiteral("Unable to cast MyBaseDoorStationModule");
}

void TestDoorStationRecords::moduleOfAnotherClass()
{
    QFETCH(int, type);
    QFETCH(QString, log);
    MyObxManager project;
    // The type goes into the top byte, so 85 gives 0x55000033 and 245 gives 0xF5000033. Casting
    // before the shift matters, because 245 shifted by 24 does not fit a signed int.
    TModule record = doorStationModuleRecordTest((quint32(type) << 24) | 0x33);
    // The helper always fills in 245, so the type of the current row has to replace it.
    record.moduleType = qToLittleEndian(quint16(type));
    QDummyModule module(&record, QTextCodec::codecForName("Windows-1252"));
    QCOMPARE(int(module.getModuleType()), type);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    // A module reporting a known type but having another class is answered with NotWritten, and
    // not a single byte may reach the buffer.
    QCOMPARE(MyObxFileWriter(project).writeModuleQtDataRecord(buffer, &module),
             MyObxFileWriter::ModuleRecordResult::NotWritten);
    QVERIFY(buffer.data().isEmpty());
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
AMBERVAULT_TEST_APPLESS(TestDoorStationRecords)
#include "tst_doorstationrecords.moc"

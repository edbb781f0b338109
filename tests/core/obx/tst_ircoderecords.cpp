/*
 * Checks the records for IR codes, functions, cameras and text I/Os in both directions, some on
 * single records through the table filler, others on whole projects. A project test fills one
 * project, writes its tables, may change a record in them, and reads them into a second project,
 * so what arrives there can only have come through the tables. Where I/Os matter, both projects
 * get the same modules in the same order, because the helpers find an I/O by the position of its
 * module.
 */
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"

#include "core/io/mybasetextio.h"
#include "core/io/qfyroio.h"
#include "core/objects/qcameraobj.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Gives the record exactly as it lies in memory, so tests can check field positions and byte order
// as well as values. Record must be a plain struct for this to make sense.
template <typename Record>
QByteArray irRecordBytes(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// The pointer leads into the table, and several tests change the saved content through it. The
// caller has to name the record type that belongs to the table, since static_cast does not check
// it.
template <typename Record>
Record* irRecordAt(const qZV2_TableManager& tables, MyObxFileTables56::ZvTable56 table, int offset)
{
    return static_cast<Record*>(tables.getItemInObx(table, quint16(offset)));
}

// Two IR emitter modules, two text modules and a relay module.
void addIrCodeModules(MyObxManager& project)
{
    // Starting from a cleared project puts the emitters at positions 0 and 1, the text modules at
    // 2 and 3 and the relay at 4. The callers of irEmitter() and irTextIo() count on these
    // positions.
    project.clear();
    // Counting from the same number each time gives the writing and the reading project modules
    // with equal serials.
    quint32 serial = 0x400;
    for (int type : {37, 37, 22, 22, 6})
        project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial++, QVersionNumber(2));
}

// The first number is the module's position in the project, the second counts the emitter I/Os
// within that module. An I/O of another class gives null.
QFyroIo* irEmitter(const MyObxManager& project, int module, int number)
{
    return dynamic_cast<QFyroIo*>(project.getModuleList().at(module)->getIo(QBaseIoDefs::TypeFyroIo, number));
}

// Takes the module's first I/O of the given type, so the input and the output of one text module
// are told apart by type alone.
MyBaseTextIo* irTextIo(const MyObxManager& project, int module, QBaseIoDefs::TypeIo type)
{
    return dynamic_cast<MyBaseTextIo*>(project.getModuleList().at(module)->getIo(type, 0));
}

// The words run from 0xA000 to 0xA063, each with its own index in the low byte, so a lost, shifted
// or byte-swapped word shows in a comparison. Repeat, timeout, device type and image offset all
// differ, which exposes fields that have been mixed up.
MyCodeIrClass irCodeOf100Words(const QString& name)
{
    MyCodeIrClass code;
    code.setName(name);
    quint16 words[100];
    for (int i = 0; i < 100; ++i)
        words[i] = quint16(0xA000 + i);
    code.setIrData(words, 100);
    code.setRepeat(3);
    code.setTimeout(40);
    code.setCodeAction(MyCodeIrClass::CodeIrNext);
    code.setDeviceType(7);
    code.setImageOffset(0x0102);
    return code;
}

// A field filled to its last byte has no closing zero, so the length is limited by the field size
// instead of being searched for without end.
QString cameraFieldText(const char* field, int size)
{
    return QString::fromLatin1(field, int(qstrnlen(field, uint(size))));
}

} // namespace

// Holds no state of its own: each slot sets up its own projects or records. Only cameraRecord
// takes its cases from a _data slot.
class TestIrCodeRecords : public QObject
{
    Q_OBJECT

private slots:
    void irCodeRecords();
    void irCodeReading();
    void codeListedByTwoEmitters();
    void codeListedByNoEmitter();
    void unresolvedEmitter();
    void functionRecords();
    void cameraRecord_data();
    void cameraRecord();
    void cameraRecordReading();
    void camerasNotKept();
    void textIoRecords();
    void textIoReading();
    void textIoLookup();
};

void TestIrCodeRecords::irCodeRecords()
{
    const MyCodeIrClass code = irCodeOf100Words(QStringLiteral("Next"));
    MyObxFileTables56::SIRDataV1 data;
    // Filling the record with 0xA5 first makes a byte that fillTable() forgets visible in the
    // comparisons below. The code record and the camera record are prepared in the same way.
    std::memset(&data, 0xA5, sizeof(data));
    QVERIFY(MyObxFileTablesFiller56::fillTable(data, code));
    // Four bytes come before the data, among them repeat 3 and timeout 40 (0x28). The first word,
    // 0xA000, follows with its low byte first.
    QCOMPARE(irRecordBytes(data).left(6), QByteArray::fromHex("01 00 03 28 00a0"));
    // The last word, number 99, starts 2 * 99 = 198 bytes into the data and holds 0xA000 + 99 =
    // 0xA063.
    QCOMPARE(irRecordBytes(data).mid(4 + 198, 2), QByteArray::fromHex("63a0"));
    // 100 words fill 200 of the 512 data bytes; the other 312 must be cleared.
    QCOMPARE(irRecordBytes(data).mid(4 + 200), QByteArray(312, '\0'));
    MyObxFileTables56::SIRCodeV2 record;
    std::memset(&record, 0xA5, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, code, 5, 0x0203, nullptr));
    // All 16-bit values are stored low byte first: the 0x0203 passed in becomes 03 02, the 5
    // becomes 05 00 and the image offset 0x0102 becomes 02 01. The device type 7 stands alone at
    // byte 19.
    QCOMPARE(irRecordBytes(record).left(24),
             QByteArray::fromHex("01 00 02 f1 0302 0500 0600 0201 00000000000000 07 00000000"));
    QCOMPARE(QByteArray(record.name), QByteArray("Next"));

    // The file numbers the actions differently from MyCodeIrClass: a stored 5 has to come back as
    // action 37.
    record.codeAction = qToLittleEndian<quint16>(5);
    MyCodeIrClass read;
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, record, data, nullptr));
    QCOMPARE(int(read.getCodeAction()), 37);
    // Reading takes the whole data area, 512 / 2 = 256 words, and not the 100 that were set. A
    // code read back is therefore longer than the one written, with zeros after word 99, and only
    // the first 200 bytes are compared.
    QCOMPARE(read.getDataLength(), 256);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.getDataPtr()), 200),
             QByteArray(reinterpret_cast<const char*>(code.getDataPtr()), 200));
    QCOMPARE(read.getRepeat(), quint8(3));
    QCOMPARE(read.getTimeout(), quint8(40));
    QCOMPARE(read.getDeviceType(), quint8(7));
    QCOMPARE(read.getImageOffset(), quint16(0x0102));
    QCOMPARE(read.getName(), QStringLiteral("Next"));
    // A record not marked as used must be refused, even though its other fields are still filled.
    record.used = 0;
    QVERIFY(!MyObxFileTablesFiller56::fillObject(read, record, data, nullptr));
}

// Of three codes on one emitter only the first still has usable data when the tables are read; the
// other two must reach neither the project nor the emitter.
void TestIrCodeRecords::irCodeReading()
{
    MyObxManager project;
    addIrCodeModules(project);
    QFyroIo* emitter = irEmitter(project, 0, 1);
    // addIrCode() returns the id under which the project keeps the code, and the emitter lists
    // that id.
    for (int i = 0; i < 3; ++i)
        emitter->addIrcodeIo(project.getGlobalData().addIrCode(irCodeOf100Words(QStringLiteral("Code %1").arg(i))));
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    qZV2_TableManager& tables = writer.getTables();
    // The second code's data record is unused, the third names no data.
    irRecordAt<MyObxFileTables56::SIRDataV1>(tables, MyObxFileTables56::TableIrData, 2)->used = 0;
    // Codes start at index 1, so the third code is record 3. Data index 40 lies far beyond the
    // data of three codes.
    irRecordAt<MyObxFileTables56::SIRCodeV2>(tables, MyObxFileTables56::TableCodeIr, 3)->dataOffset =
        qToLittleEndian<quint16>(40);

    MyObxManager opened;
    addIrCodeModules(opened);
    MyObxFileReader reader(opened);
    // Has to exist before the tables are read, so that it holds the lines logged by the reading.
    TestLog::Lines log;
    QTest::ignoreMessage(QtDebugMsg, "No Ir data found");
    TestObxProject::readSceneTables(tables, reader);
    QCOMPARE(opened.getGlobalData().getItemCount(MyGlobalData::TableCodeIr), 1);
    QFyroIo* read = irEmitter(opened, 0, 1);
    QCOMPARE(read->getIrCodeItemsCount(), 1);
    MyCodeIrClass code;
    // The emitter gives the id and the project's global data the code for it, so this also shows
    // that the two belong together after reading.
    QVERIFY(opened.getGlobalData().getIrCode(code, read->getItemIdByOffset(0)));
    QCOMPARE(code.getName(), QStringLiteral("Code 0"));
    // The code takes over the index of its record in the file.
    QCOMPARE(code.getOffset(), 1);
    // The code whose data record is unused is dropped without a log line that names it.
    QCOMPARE(log.lines().filter(QStringLiteral("Code 1")).size(), 0);
}

// A code record has room for one emitter I/O only. A code listed by two emitters is therefore
// written twice, each time with a data record of its own, and comes back as two separate codes.
void TestIrCodeRecords::codeListedByTwoEmitters()
{
    MyObxManager project;
    addIrCodeModules(project);
    const int id = project.getGlobalData().addIrCode(irCodeOf100Words(QStringLiteral("Shared")));
    QFyroIo* first = irEmitter(project, 0, 0);
    QFyroIo* second = irEmitter(project, 1, 2);
    first->addIrcodeIo(id);
    second->addIrcodeIo(id);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();
    // Two codes make three records in each table, because index 0 is taken before the first code.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableCodeIr), 3);
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableIrData), 3);
    const auto* one = irRecordAt<MyObxFileTables56::SIRCodeV2>(tables, MyObxFileTables56::TableCodeIr, 1);
    const auto* two = irRecordAt<MyObxFileTables56::SIRCodeV2>(tables, MyObxFileTables56::TableCodeIr, 2);
    // The records follow the order of the emitters: the first module's I/O is in record 1, the
    // second module's in record 2.
    QCOMPARE(int(qFromLittleEndian<quint16>(one->ioOffset)), first->zv2_getOffset());
    QCOMPARE(int(qFromLittleEndian<quint16>(two->ioOffset)), second->zv2_getOffset());
    QCOMPARE(qFromLittleEndian<quint16>(one->dataOffset), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(two->dataOffset), quint16(2));
    // Links send the code written last.
    QCOMPARE(project.getGlobalData().getzv2OffsetFromId(MyGlobalData::TableCodeIr, id), 2);

    MyObxManager opened;
    addIrCodeModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(tables, reader);
    QCOMPARE(opened.getGlobalData().getItemCount(MyGlobalData::TableCodeIr), 2);
    // The equal codes are not merged again. Ids above 0 show that each emitter received one, and
    // the different ids that they are two.
    const int firstId = irEmitter(opened, 0, 0)->getItemIdByOffset(0);
    const int secondId = irEmitter(opened, 1, 2)->getItemIdByOffset(0);
    QVERIFY(firstId > 0 && secondId > 0 && firstId != secondId);
}

// A code that no emitter lists has no I/O to put in its record, so the writer leaves it out and
// logs a warning.
void TestIrCodeRecords::codeListedByNoEmitter()
{
    MyObxManager project;
    addIrCodeModules(project);
    MyCodeIrClass orphan = irCodeOf100Words(QStringLiteral("Orphan"));
    // An offset kept from an earlier save, now another code's.
    orphan.setOffset(1);
    const int orphanId = project.getGlobalData().addIrCode(orphan);
    // This code is the first to be written and gets index 1, the very index the orphan still
    // carries.
    irEmitter(project, 0, 0)->addIrcodeIo(project.getGlobalData().addIrCode(irCodeOf100Words(QStringLiteral("Used"))));
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtWarningMsg, "IR code \"Orphan\" is listed by no emitter output: not written");
    TestObxProject::writeSceneTables(project, writer);
    // Index 0 and the code "Used"; the orphan adds nothing.
    QCOMPARE(writer.getTables().GetTableCount(MyObxFileTables56::TableCodeIr), 2);
    // The kept offset must be reset to 0. Left at 1, it would make a link to the orphan point to
    // "Used".
    QCOMPARE(project.getGlobalData().getzv2OffsetFromId(MyGlobalData::TableCodeIr, orphanId), 0);
}

// An emitter that cannot be found costs only the link: the code is still read into the project,
// but no emitter lists it.
void TestIrCodeRecords::unresolvedEmitter()
{
    MyObxManager project;
    addIrCodeModules(project);
    irEmitter(project, 0, 0)->addIrcodeIo(project.getGlobalData().addIrCode(irCodeOf100Words(QStringLiteral("Lost"))));
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    // Changes the index and leaves the table number at 2, which is why the warning names 2-900.
    irRecordAt<MyObxFileTables56::SIRCodeV2>(writer.getTables(), MyObxFileTables56::TableCodeIr, 1)->ioOffset =
        qToLittleEndian<quint16>(900);

    MyObxManager opened;
    addIrCodeModules(opened);
    MyObxFileReader reader(opened);
    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 2-900");
    TestObxProject::readSceneTables(writer.getTables(), reader);
    QCOMPARE(opened.getGlobalData().getItemCount(MyGlobalData::TableCodeIr), 1);
    QCOMPARE(irEmitter(opened, 0, 0)->getIrCodeItemsCount(), 0);
}

void TestIrCodeRecords::functionRecords()
{
    MyFunctionClass function;
    // These 20 characters do not fit the record; the first 15 are kept, and the reading below
    // returns the same shortened name.
    function.setName(QStringLiteral("Twenty characters!!!"));
    // The value comes first and the index second: 10 at index 0, then 60 at index 50.
    function.fillSelectedValueatIndex(10, 0);
    function.fillSelectedValueatIndex(60, 50);
    MyObxManager project;
    project.clear();
    project.getGlobalData().addFunction(function);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();
    // Functions have no extra record in front: a single function gives a count of 1 and stands at
    // index 0.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableFunctions), 1);
    auto* record = irRecordAt<MyObxFileTables56::SParamFctTransV2>(tables, MyObxFileTables56::TableFunctions, 0);
    QCOMPARE(record->used, quint8(1));
    QCOMPARE(QByteArray(record->name), QByteArray("Twenty characte"));
    QCOMPARE(record->selectedVal[50], quint8(60));
    // 255 marks an index for which no value was set.
    QCOMPARE(record->selectedVal[51], quint8(255));
    // The computed curve is written: halfway between 10 and 60.
    QCOMPARE(record->trueVal[25], quint8(35));
    QCOMPARE(project.getGlobalData().getFunctionPointerbyOffset(0)->m_zv2Offset, 0);

    // The record lies in the table, so this changes what the reader gets. Type 2 is unknown to it:
    // it logs that, falls back to FunctionLine and still takes the name and the values.
    record->fctType = 2;
    MyObxManager opened;
    opened.clear();
    MyObxFileReader reader(opened);
    QTest::ignoreMessage(QtDebugMsg, "invalid function type 2  set to default: FunctionLine ");
    TestObxProject::readSceneTables(tables, reader);
    const MyFunctionClass* read = opened.getGlobalData().getFunctionPointerbyOffset(0);
    QVERIFY(read);
    QCOMPARE(read->getFunctionType(), MyFunctionClass::FunctionLine);
    QCOMPARE(read->getName(), QStringLiteral("Twenty characte"));
    QCOMPARE(read->m_zv2Offset, 0);
    // Linear between the two set points: 10 + (60 - 10) * 25 / 50 = 35.
    QCOMPARE(read->getTrueVal()[25], quint8(35));
}

void TestIrCodeRecords::cameraRecord_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<quint16>("port");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("with port") << QStringLiteral("http://192.168.1.20:8080/video.cgi?res=high") << quint16(8080)
                               << QByteArray::fromHex("1401a8c0") << QStringLiteral("/video.cgi?res=high")
                               << QStringLiteral("http://192.168.1.20:8080/video.cgi?res=high");
    QTest::newRow("without port") << QStringLiteral("rtsp://192.168.1.20/live") << quint16(65535)
                                  << QByteArray::fromHex("1401a8c0") << QStringLiteral("/live")
                                  << QStringLiteral("rtsp://192.168.1.20/live");
    QTest::newRow("host name") << QStringLiteral("http://cam.local/img.jpg") << quint16(65535)
                               << QByteArray::fromHex("00000000") << QStringLiteral("/img.jpg")
                               << QStringLiteral("http://0.0.0.0/img.jpg");
}

// Sends one camera from object to record and back for each row. The way back is compared with its
// own column, because a host name does not survive.
void TestIrCodeRecords::cameraRecord()
{
    QFETCH(QString, url);
    QFETCH(quint16, port);
    QFETCH(QByteArray, address);
    QFETCH(QString, path);
    QFETCH(QString, readBack);
    QCameraObj camera;
    camera.setName(QStringLiteral("Porch"));
    camera.setDeviceType(QCameraObj::VideoTypeIpCamera);
    camera.setUrl(QUrl(url));
    camera.setStillJpeg(true);
    MyObxFileTables56::SCameraV2 record;
    std::memset(&record, 0xA5, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, camera, nullptr));
    QCOMPARE(irRecordBytes(record).left(6), QByteArray::fromHex("01 0000 01 00 02"));
    QCOMPARE(qFromLittleEndian<quint16>(record.port), port);
    QCOMPARE(irRecordBytes(record).mid(8, 4), address);
    // Path and query share one field, question mark included.
    QCOMPARE(cameraFieldText(record.path, 128), path);
    QCOMPARE(cameraFieldText(record.scheme, 8), QUrl(url).scheme());
    // A URL without a user must leave an empty string here and not the fill bytes.
    QCOMPARE(cameraFieldText(record.user, 32), QString());
    QCOMPARE(QByteArray(record.name), QByteArray("Porch"));

    QCameraObj read;
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, record, nullptr));
    // The text must not gain a port when 65535 was stored. User information is left out of it and
    // checked on its own below.
    QCOMPARE(read.getUrl().toString(QUrl::RemoveUserInfo), readBack);
    QCOMPARE(read.getUrl().userName(), QString());
    QCOMPARE(read.getUrl().password(), QString());
    QCOMPARE(read.getDeviceType(), QCameraObj::VideoTypeIpCamera);
    QVERIFY(read.getStillJpeg());
    QCOMPARE(read.getName(), QStringLiteral("Porch"));
}

// One record is changed from step to step, so later cases carry earlier fields along: the password
// set for the door station is also the one expected in the stream's URL.
void TestIrCodeRecords::cameraRecordReading()
{
    MyObxFileTables56::SCameraV2 record;
    // Zeros this time, since only some fields are set by hand and the others have to count as
    // empty.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    // For type 3, the door station, the password goes into the URL, the host stays empty and the
    // still picture flag is not taken over, although the record sets it.
    record.deviceType = 3;
    record.stillJpeg = 1;
    std::strcpy(record.password, "s3cr:t@x");
    std::strcpy(record.scheme, "http");
    QCameraObj doorStation;
    QVERIFY(MyObxFileTablesFiller56::fillObject(doorStation, record, nullptr));
    QCOMPARE(doorStation.getDeviceType(), QCameraObj::VideoTypeDoorStation);
    QCOMPARE(doorStation.getUrl().password(), QStringLiteral("s3cr:t@x"));
    QCOMPARE(doorStation.getUrl().host(), QString());
    QVERIFY(!doorStation.getStillJpeg());

    // A user and password holding URL delimiters stay out of host and path.
    record.deviceType = 9;
    record.port = qToLittleEndian<quint16>(554);
    // The first part of the address is in the highest byte: 0x0A000001 is 10.0.0.1.
    record.ipv4 = qToLittleEndian<quint32>(0x0A000001);
    std::strcpy(record.user, "ad/min");
    // The field has no leading slash. The reader has to add it and to split off the query, giving
    // "/stream" and "x=1".
    std::strcpy(record.path, "stream?x=1");
    QCameraObj stream;
    // Type 9 is unknown; the reader logs this and treats the camera as an IP camera, so here the
    // still picture flag does count.
    QTest::ignoreMessage(QtDebugMsg, "Variable type not handled, set to default");
    QVERIFY(MyObxFileTablesFiller56::fillObject(stream, record, nullptr));
    QCOMPARE(stream.getDeviceType(), QCameraObj::VideoTypeIpCamera);
    QCOMPARE(stream.getUrl().host(), QStringLiteral("10.0.0.1"));
    QCOMPARE(stream.getUrl().port(), 554);
    QCOMPARE(stream.getUrl().userName(), QStringLiteral("ad/min"));
    QCOMPARE(stream.getUrl().password(), QStringLiteral("s3cr:t@x"));
    QCOMPARE(stream.getUrl().path(), QStringLiteral("/stream"));
    QCOMPARE(stream.getUrl().query(), QStringLiteral("x=1"));
    QVERIFY(stream.getStillJpeg());

    // An unusable URL is logged without its user information.
    std::strcpy(record.scheme, "1bad");
    // A URL scheme must start with a letter, so "1bad" makes the whole URL invalid.
    QCameraObj bad;
    TestLog::Lines log;
    QTest::ignoreMessage(QtDebugMsg, "Variable type not handled, set to default");
    // The return value is ignored on purpose; this case is about the log line only.
    MyObxFileTablesFiller56::fillObject(bad, record, nullptr);
    const QStringList invalid = log.lines().filter(QStringLiteral("Invalid stream URL"));
    QCOMPARE(invalid, QStringList({QStringLiteral("Invalid stream URL 1bad://10.0.0.1:554/stream?x=1")}));
    QVERIFY(!invalid.first().contains(QStringLiteral("s3cr")));
    // The user name is "ad/min". Looking for "min" also catches the part after the slash, should
    // the name be split there.
    QVERIFY(!invalid.first().contains(QStringLiteral("min")));
}

// Only the door station is left out. The camera with a host name is written, but without a usable
// address. Both must appear in the save report, in the order of the camera list.
void TestIrCodeRecords::camerasNotKept()
{
    MyObxManager project;
    project.clear();
    auto* doorStation = new QCameraObj();
    doorStation->setName(QStringLiteral("Door"));
    doorStation->setDeviceType(QCameraObj::VideoTypeDoorStation);
    doorStation->zv2_setOffset(4);
    project.getCameraList().append(doorStation);
    auto* named = new QCameraObj();
    named->setName(QStringLiteral("Named"));
    // The user information is there for the loop at the end, which makes sure that no log line
    // contains the password.
    named->setUrl(QUrl(QStringLiteral("http://user:pw@cam.local/img.jpg")));
    project.getCameraList().append(named);
    MyObxFileWriter writer(project);
    TestLog::Lines log;
    TestObxProject::writeSceneTables(project, writer);
    // Index 0 and the one camera that is written, which gets index 1.
    QCOMPARE(writer.getTables().GetTableCount(MyObxFileTables56::TableCameraList), 2);
    // The offset of an earlier save once stayed, so links reopened on
    // another camera.
    QCOMPARE(doorStation->zv2_getOffset(), 0);
    QCOMPARE(named->zv2_getOffset(), 1);
    const QList<myObxConversionInfo::ErrorItem> report = writer.getSaveReport().getErrors();
    QCOMPARE(report.size(), 2);
    QCOMPARE(report.at(0).description, QStringLiteral("The camera \"Door\" is not a stream camera: it has not been "
                                                      "saved, and the links to it are lost."));
    QCOMPARE(report.at(1).description, QStringLiteral("The camera \"Named\" has a host name: the file keeps IPv4 "
                                                      "addresses only, and its address has been saved as 0.0.0.0."));
    QVERIFY(log.lines().contains(
        QStringLiteral("Camera \"Door\" of video type 3 is not saved: the camera table keeps stream cameras only")));
    QVERIFY(log.lines().contains(QStringLiteral(
        "Camera \"Named\": the camera table keeps IPv4 addresses only, its host is saved as 0.0.0.0")));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("pw")), qPrintable(line));
}

// Each pair of an I/O and a text gets a link record in TableTextesIO, while the text itself is
// stored once in TableTextes, however many I/Os use it.
void TestIrCodeRecords::textIoRecords()
{
    MyObxManager project;
    addIrCodeModules(project);
    MyGlobalData& global = project.getGlobalData();
    QExplicitlySharedDataPointer<MyTextItem> shared = global.addText(QStringLiteral("Shared"));
    MyBaseTextIo* firstInput = irTextIo(project, 2, QBaseIoDefs::TypeStringInputIo);
    MyBaseTextIo* firstOutput = irTextIo(project, 2, QBaseIoDefs::TypeStringOutputIo);
    MyBaseTextIo* secondOutput = irTextIo(project, 3, QBaseIoDefs::TypeStringOutputIo);
    firstOutput->addTextItem(global.addText(QStringLiteral("One")));
    firstOutput->addTextItem(shared);
    firstOutput->addTextItem(global.addText(QStringLiteral("Three")));
    firstInput->addTextItem(global.addText(QStringLiteral("In")));
    secondOutput->addTextItem(shared);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();
    // Four different texts give four records, since "Shared" counts once. The five links give six,
    // because index 0 is taken before the first link.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableTextes), 4);
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableTextesIO), 6);
    // The input's text first, then the output's three in their order.
    const QStringList texts = {QStringLiteral("In"), QStringLiteral("One"), QStringLiteral("Shared"),
                               QStringLiteral("Three"), QStringLiteral("Shared")};
    const int ioOffsets[] = {firstInput->zv2_getOffset(), firstOutput->zv2_getOffset(), firstOutput->zv2_getOffset(),
                             firstOutput->zv2_getOffset(), secondOutput->zv2_getOffset()};
    // Links start at record 1 while the two lists of expected values start at 0, hence k - 1.
    for (int k = 1; k <= 5; ++k) {
        const auto* record = irRecordAt<MyObxFileTables56::SStrIOV1>(tables, MyObxFileTables56::TableTextesIO, k);
        QCOMPARE(record->ioTable, quint8(2));
        QCOMPARE(record->textTable, quint8(24));
        QCOMPARE(int(qFromLittleEndian<quint16>(record->ioOffset)), ioOffsets[k - 1]);
        const auto* text = irRecordAt<MyObxFileTables56::SStrV1>(tables, MyObxFileTables56::TableTextes,
                                                                 qFromLittleEndian<quint16>(record->textOffset));
        QCOMPARE(QString::fromLatin1(text->text), texts.at(k - 1));
    }
    // "Shared" is used by links 3 and 5, but after the save the item remembers only the last of
    // them.
    QCOMPARE(shared->zv2_getZv2Offset(), QList<int>({5}));
}

// Two text records with equal content must end up as one text item that both I/Os share.
void TestIrCodeRecords::textIoReading()
{
    MyObxManager project;
    addIrCodeModules(project);
    MyGlobalData& global = project.getGlobalData();
    irTextIo(project, 2, QBaseIoDefs::TypeStringOutputIo)->addTextItem(global.addText(QStringLiteral("Equal")));
    irTextIo(project, 3, QBaseIoDefs::TypeStringOutputIo)->addTextItem(global.addText(QStringLiteral("Other")));
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    // Make the second record's text a second, equal "Textes" record.
    qZV2_TableManager& tables = writer.getTables();
    std::strcpy(irRecordAt<MyObxFileTables56::SStrV1>(tables, MyObxFileTables56::TableTextes, 1)->text, "Equal");

    MyObxManager opened;
    addIrCodeModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(tables, reader);
    const MyBaseTextIo* first = irTextIo(opened, 2, QBaseIoDefs::TypeStringOutputIo);
    const MyBaseTextIo* second = irTextIo(opened, 3, QBaseIoDefs::TypeStringOutputIo);
    QCOMPARE(first->getListTextItem().size(), 1);
    // Compares the pointers and not the content: both I/Os must hold the very same item.
    QCOMPARE(first->getListTextItem().first().data(), second->getListTextItem().first().data());
    // Unlike after a save, the item knows both link records here.
    QCOMPARE(first->getListTextItem().first()->zv2_getZv2Offset(), QList<int>({1, 2}));
}

// Looks up the I/O of a link record by the record's index. Record 1 is valid, record 2 names a
// table that holds no text I/O, and the other two numbers have no record at all.
void TestIrCodeRecords::textIoLookup()
{
    MyObxManager project;
    addIrCodeModules(project);
    irTextIo(project, 3, QBaseIoDefs::TypeStringOutputIo)->addTextItem(project.getGlobalData().addText(QStringLiteral("T")));
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    auto* second = static_cast<MyObxFileTables56::SStrIOV1*>(
        qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableTextesIO));
    // A copy of the valid link, so the table number changed next is the only thing that can make
    // its lookup fail.
    std::memcpy(second, writer.getTables().getItemInObx(MyObxFileTables56::TableTextesIO, 1), sizeof(*second));
    second->ioTable = 39;
    writer.getTables().AddInTable(MyObxFileTables56::TableTextesIO, second, 0);

    MyObxManager opened;
    addIrCodeModules(opened);
    MyObxFileReader reader(opened);
    // The lookup needs only the tables and the mapped I/Os, so the scene tables are not read in
    // full here.
    TestObxProject::copyTablesForScenes(writer.getTables(), reader.getTables());
    TestObxProject::mapIosForScenes(opened, reader);
    QCOMPARE(reader.zv2_getIofromStringIooffset(1),
             opened.getModuleList().at(3)->getIo(QBaseIoDefs::TypeStringOutputIo, 0));
    // Created after the valid lookup, so the check at the end covers the three failing ones: they
    // must return null without logging.
    TestLog::Lines log;
    QCOMPARE(reader.zv2_getIofromStringIooffset(2), nullptr);
    // 70000 does not fit into 16 bits; cut down, it would become 70000 - 65536 = 4464.
    QCOMPARE(reader.zv2_getIofromStringIooffset(70000), nullptr);
    // The first index after the last record.
    QCOMPARE(reader.zv2_getIofromStringIooffset(3), nullptr);
    QVERIFY(log.lines().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestIrCodeRecords)
#include "tst_ircoderecords.moc"

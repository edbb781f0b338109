/*
 * Tests saving a whole project, from single record lines up to replacing a file on disk. The
 * expected file is built from a table of sections and compared byte for byte, while the QtData
 * values are read back through QDataStream. Save failures are caused by a device with a byte
 * limit, by a value that cannot be written and by a child process killed in mid-save; the checks
 * are that the project stays modified or that the old file is intact. The clock is fixed around
 * each test, because the saved date and time are part of the compared bytes.
 */
#include "core/audio/mywebradioitem.h"
#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilewriter.h"
#include "core/obx/myparamngforobx.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Accepts the first `limit` bytes, then fails every write.
class ObxWriterFailingDevice : public QIODevice
{
public:
    explicit ObxWriterFailingDevice(qint64 limit)
        : m_limit(limit)
    {
    }

protected:
    // Reading is refused, as the device is meant for writing.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // A block that would pass the limit is refused whole, with no partial write. With a limit
        // of 20, a 17-byte block is taken and another of the same size fails.
        if (m_written + size > m_limit)
            return -1;
        m_bytes.append(data, int(size));
        m_written += size;
        return size;
    }

private:
    qint64 m_limit;
    qint64 m_written = 0;
    QByteArray m_bytes;
};

class TestMyObxFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyProjectGolden();
    void recordLines();
    void recordLinesBlankLineEnds_data();
    void recordLinesBlankLineEnds();
    void parameterRecordLines_data();
    void parameterRecordLines();
    void unhandledTable();
    void renumbersModules();
    void nameFromFile_data();
    void nameFromFile();
    void applicationLinesAreSafe();
    void failingDevice_data();
    void failingDevice();
    void saveToPathKeepsOrSetsMode();
    void failedSaveLeavesOldFile();
    void killedSaveLeavesOldFile();
};

namespace {

// One expected section header with the size of its records. The fixed part of a record takes two
// characters for each byte, so 20 bytes make 40 characters before any text.
struct ObxWriterSection
{
    int id;
    const char* name;
    int version;
    int hexBytes;
};

// Sections in write order with their versions and fixed-part sizes.
const ObxWriterSection obxWriterSections[] = {
    {8, "MyHouse", 4, 20},           {1, "Modules", 5, 20},          {2, "Inputs", 7, 36},
    {3, "Link", 4, 36},              {9, "Memo", 5, 20},             {10, "Memo List", 2, 8},
    {20, "Variable", 4, 32},         {5, "Horloge", 4, 28},          {25, "AmbianceGroup", 2, 16},
    {11, "Ambiance", 3, 24},         {26, "AmbianceAct", 2, 20},     {19, "AmbianceList", 2, 8},
    {4, "Condition", 2, 20},         {53, "ParamDimmer", 2, 8},      {24, "Textes", 1, 1},
    {6, "Parametre 8", 4, 12},       {13, "Parametre 16", 4, 20},    {28, "Parametre 127", 4, 132},
    {21, "Parametre 32", 4, 36},     {41, "Parametre 48", 4, 52},    {50, "Parametre 256", 4, 260},
    {43, "Pictures", 1, 8},          {42, "Pict List", 1, 8},        {54, "Camera List", 2, 284},
    {51, "Param TOLM", 3, 204},      {48, "XOLM02 Screen", 3, 100},  {49, "XOLM02 ScreenDetail", 2, 24},
    {32, "Periodic", 2, 40},         {33, "Station", 2, 16},         {35, "StationGroup", 2, 4},
    {34, "StationList", 2, 8},       {36, "Code IR", 2, 24},         {241, "Ir Data", 1, 516},
    {15, "Plage", 2, 4},             {16, "ListePlage", 2, 12},      {39, "Zone", 3, 20},
    {40, "Zone List", 2, 8},         {38, "Depend", 3, 16},          {44, "Functions", 2, 204},
    {23, "TextesIO", 1, 8},          {45, "Param DmxIO", 1, 100},    {55, "Param Dyn", 2, 44},
    {46, "Param Link Dmx", 1, 20},   {14, "Parametre Global", 10, 198}, {12, "LinkTemperature", 3, 40},
    {22, "Variable systeme", 7, 32},
};

// Sections in which an empty project still has a record of zeros. The order does not matter, since
// the list is just searched for an id.
const int obxWriterSeeded[] = {3,  10, 11, 26, 19, 25, 4,  48, 49,  33, 34, 35, 15, 16, 39, 40, 38,
                               42, 28, 50, 12, 43, 13, 21, 23, 36, 241, 45, 54, 20, 51, 5,  9};

// The record lines of the system-variable table, always ten.
QByteArray expectedObxVarSysLines(MyObxManager& project)
{
    // A second writer on the same project supplies these lines. The comparison therefore shows
    // that they stand in the right place with the right line ends, and does not check their values
    // independently.
    MyObxFileWriter probe(project);
    probe.createVarSysList(probe.getTables().getMainCodec());
    QByteArray lines;
    for (int offset = 0; offset < probe.getTables().GetTableCount(MyObxFileTables56::TableVariableSysteme); ++offset)
        lines += probe.getTables().getRecordLine(MyObxFileTables56::TableVariableSysteme, offset) + "\r\n";
    return lines;
}

QByteArray expectedObxTables(const QByteArray& varSysLines)
{
    QByteArray bytes;
    for (const ObxWriterSection& section : obxWriterSections) {
        bytes += QByteArray(section.name) + "\r\n";
        // Ten becomes " a". Three stars follow the bracket whatever the length of the name, so
        // every header here can be read back with its version.
        bytes += "*[" + QByteArray::number(section.version, 16).rightJustified(2, ' ') + "]***\r\n";
        if (section.id == MyObxFileTables56::TableVariableSysteme)
            bytes += varSysLines;
        if (std::find(std::begin(obxWriterSeeded), std::end(obxWriterSeeded), section.id) != std::end(obxWriterSeeded))
            bytes += QByteArray(" 0").repeated(section.hexBytes) + "\r\n";
        // The house record, written by hand: used, layout place 1, the name.
        if (section.id == 8)
            bytes += " 1 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0Hall\r\n";
        // The places kept for the default touch-screen layout: 48[1], 49[1], 49[2].
        if (section.id == 48)
            bytes += QByteArray(" 0").repeated(section.hexBytes) + "\r\n";
        // Together with the zero record from the list above, section 49 has three records and
        // section 48 has two.
        if (section.id == 49)
            bytes += (QByteArray(" 0").repeated(section.hexBytes) + "\r\n").repeated(2);
    }
    return bytes;
}

QByteArray obxVersionText(const QVersionNumber& version)
{
    // segmentAt gives 0 for a segment that is not there, so the text has three numbers even for a
    // shorter version.
    return QStringLiteral("%1.%2.%3").arg(version.segmentAt(0)).arg(version.segmentAt(1)).arg(version.segmentAt(2)).toLatin1();
}

QByteArray readObxFile(const QString& path)
{
    // A file that cannot be opened gives empty bytes, the same as an empty file, so callers
    // compare with text that is not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestMyObxFileWriter::init()
{
    // The quarter second does not show in the file: the time line has whole seconds, 09:05:00.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0, 250)));
}

void TestMyObxFileWriter::cleanup()
{
    // The fixed time outlives the test function, so it is taken back after each one.
    MyDateTime::clearFixed();
}

void TestMyObxFileWriter::emptyProjectGolden()
{
    MyObxManager project;
    project.setHouseLayoutName(QStringLiteral("Hall"));
    // Both marks are set first, so that their clearing by a successful save can be seen.
    project.setModified(true);
    project.setConverted(true);
    MyObxFileWriter writer(project);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(writer.saveObxToDisk(buffer, QStringLiteral("Villa"), true, true, true));
    QVERIFY(!project.isModified());
    QVERIFY(!project.isConverted());

    const QByteArray expected = "Version Fichier\r\n***************\r\n  3b (version " +
                                obxVersionText(project.getVersion()) +
                                ")\r\n"
                                "SoftVersion\r\n*[ 4]***\r\n"
                                "APPLICATION\r\nVilla\r\n26/03/07\r\n09:05:00\r\n"
                                "   0       0   0   0   0   4\r\n   \r\n" +
                                expectedObxTables(expectedObxVarSysLines(project)) + "QtData\r\n*[ 1]***\r\n";
    const QByteArray bytes = buffer.data();
    // Just the start is compared, as the serialized value after the QtData header is checked by
    // decoding it.
    QVERIFY(bytes.startsWith(expected));

    // One QtData value: the installation-wide parameters.
    const QList<QByteArray> values = bytes.mid(expected.size()).split('\n');
    // One value line ending in LF splits into the line and an empty rest. A second value would
    // make three parts.
    QCOMPARE(values.size(), 2);
    QVERIFY(values.at(0).endsWith('\r'));
    QByteArray raw = QByteArray::fromHex(values.at(0).trimmed());
    QDataStream stream(raw);
    // The stream format depends on this version, so it has to fit the one the value was written
    // with.
    stream.setVersion(QDataStream::Qt_5_15);
    QVariant value;
    stream >> value;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(value.typeName()), QByteArray("MyParamGlobal"));
    // The type name alone would also match default parameters; comparing the value shows that
    // those of the project were written.
    QVERIFY(value.value<MyParamGlobal>() == project.getParamGlobalConst());
}

void TestMyObxFileWriter::recordLines()
{
    MyObxManager project;
    MyObxFileWriter writer(project);
    auto* record = static_cast<TModule*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableModules));
    record->graph = 0x0a;
    // The address is stored low byte first, so 0xab is written as "ab" and then " 0".
    record->localAdr = qToLittleEndian<quint16>(0xab);
    std::strcpy(record->name, "Ha\rl\nl");
    QVERIFY(writer.getTables().AddInTable(MyObxFileTables56::TableModules, record, 1) >= 0);

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(writer.writeTableToFile(buffer, MyObxFileTables56::TableModules));
    const QList<QByteArray> lines = buffer.data().split('\n');
    // Two header lines and one record, each ended by LF, split into four parts with the last one
    // empty. A line end left in the name would add more.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QByteArray("Modules\r"));
    QCOMPARE(lines.at(1), QByteArray("*[ 5]***\r"));
    // 20 fixed bytes take 40 characters, the name takes 6, and the CR is one more.
    QCOMPARE(lines.at(2).size(), 40 + 6 + 1);
    QVERIFY(lines.at(2).startsWith(" 0 aab 0"));
    QCOMPARE(lines.at(2).mid(40), QByteArray("Ha l l\r"));

    // A table without records is its two header lines.
    QBuffer empty;
    QVERIFY(empty.open(QIODevice::WriteOnly));
    QVERIFY(writer.writeTableToFile(empty, MyObxFileTables56::TableMemo));
    QCOMPARE(empty.data(), QByteArray("Memo\r\n*[ 5]***\r\n"));
}

void TestMyObxFileWriter::recordLinesBlankLineEnds_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("none, long") << QByteArray(63, 'n') << QByteArray(63, 'n');
    // The line ends are put at the edges of 16-character groups: place 0, place 15, places 26 and
    // 27 in the second group, and the very last place of a 63-character name.
    QTest::newRow("first of sixteen") << QByteArray("\rbcdefghijklmnopq") << QByteArray(" bcdefghijklmnopq");
    QTest::newRow("last of sixteen") << QByteArray("abcdefghijklmno\nq") << QByteArray("abcdefghijklmno q");
    QTest::newRow("second sixteen") << QByteArray("abcdefghijklmnopqrstuvwxyz\r\n12345")
                                    << QByteArray("abcdefghijklmnopqrstuvwxyz  12345");
    QTest::newRow("last of the name") << QByteArray(62, 'x') + '\n' << QByteArray(62, 'x') + ' ';
}

// Line ends anywhere in a record's text become spaces: the line stays one.
void TestMyObxFileWriter::recordLinesBlankLineEnds()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, written);
    MyObxManager project;
    MyObxFileWriter writer(project);
    auto* record = static_cast<TModule*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableModules));
    // strcpy also writes a closing zero, so the name must be shorter than the field.
    QVERIFY(name.size() < int(sizeof record->name));
    std::strcpy(record->name, name.constData());
    QVERIFY(writer.getTables().AddInTable(MyObxFileTables56::TableModules, record, 1) >= 0);

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(writer.writeTableToFile(buffer, MyObxFileTables56::TableModules));
    const QList<QByteArray> lines = buffer.data().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(2).mid(40), written + '\r');
}

void TestMyObxFileWriter::parameterRecordLines_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("offset");
    QTest::addColumn<QByteArray>("data");
    // The length is given because the data begins with a zero byte, which would otherwise end it.
    QTest::newRow("module block") << 0x06000012u << int(QBaseIoDefs::TypeUnknown) << 0u << QByteArray("\x00\x01", 2);
    // Null data and empty data are separate rows, since the difference has to survive writing and
    // reading.
    QTest::newRow("null block") << 0x06000013u << int(QBaseIoDefs::TypeTorIo) << 3u << QByteArray();
    QTest::newRow("empty block") << 0x06000014u << int(QBaseIoDefs::TypeInputIo) << 0u << QByteArray("");
    // Values with the highest bit set show whether a sign gets into the digits when the fields are
    // written.
    QTest::newRow("high bits everywhere") << 0xFFFFFFFFu << int(QBaseIoDefs::TypeDimIo) << 0xFFFFFFFFu
                                          << QByteArray(1000, '\xA5');
    // Every byte value, at lengths that end inside and on the edge of the
    // blocks the bytes are hexed in.
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int i = 0; i < everyByte.size(); ++i)
        everyByte[i] = char(i);
    for (int length : {1, 3, 15, 16, 17, 31, 33, 256})
        QTest::addRow("every byte value, %d", length)
            << 0x01020304u << int(QBaseIoDefs::TypeTorIo) << quint32(length) << everyByte.left(length);
    QTest::newRow("every byte value, from 100") << 0x0A0B0C0Du << int(QBaseIoDefs::TypeInputIo) << 7u
                                                << everyByte.mid(100);
}

// A parameter record's line written from its fields is the QtData line of the
// record, byte for byte, and reads back as the record.
void TestMyObxFileWriter::parameterRecordLines()
{
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(quint32, offset);
    QFETCH(QByteArray, data);
    MyParamNgForObx record;
    record.setModuleAdr(address);
    record.setTypeIo(QBaseIoDefs::TypeIo(type));
    record.setOffsetIo(offset);
    record.setData(data);
    const QByteArray line = MyObxFileWriter::paramNgLine(record);
    // Two ways to the same line: one writes it from the fields of the record, the other goes
    // through a QVariant. A change to how the record is stored has to reach both.
    QCOMPARE(line, MyObxFileWriter::qtDataLine(QVariant::fromValue(record)));
    QDataStream in(QByteArray::fromHex(line.trimmed()));
    QVariant read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    const MyParamNgForObx back = read.value<MyParamNgForObx>();
    QCOMPARE(back, record);
    // QByteArray treats null and empty as equal, so this difference needs a check of its own.
    QCOMPARE(back.getData().isNull(), data.isNull());
}

void TestMyObxFileWriter::unhandledTable()
{
    MyObxManager project;
    MyObxFileWriter writer(project);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    for (int table : {7, 27, 37, 128, 245, 246}) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^table not handled in writeTableToFile")));
        // A table that is not handled gives false, and the empty buffer below shows that not even
        // its header was written.
        QVERIFY(!writer.writeTableToFile(buffer, static_cast<MyObxFileTables56::ZvTable56>(table)));
    }
    QVERIFY(buffer.data().isEmpty());
}

void TestMyObxFileWriter::renumbersModules()
{
    MyObxManager project;
    // The gap between 2 and 5 is what the save closes: the third module gets address 3.
    const quint16 addresses[] = {1, 2, 5};
    for (int index = 0; index < 3; ++index) {
        std::unique_ptr<QBaseModule> module = TestModules::dummyModule(11, 0x100 + index);
        module->setLocalAdr(addresses[index]);
        // release gives up the pointer, so the test no longer frees the module once the project
        // has it.
        project.addModule(module.release());
    }
    MyObxFileWriter writer(project);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(writer.saveObxToDisk(buffer, QStringLiteral("x"), false, false, false));
    QCOMPARE(project.getModuleList().at(2)->getLocalAdr(), quint16(3));
    // The module must also be found under its new address, so a lookup by address has to follow
    // the change.
    QVERIFY(project.getModuleFromAddress(quint16(3)));
    // The tables were rebuilt though the flag was off: the blank records are there.
    QVERIFY(writer.getTables().GetTableCount(MyObxFileTables56::TableLink) >= 1);
}

void TestMyObxFileWriter::nameFromFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("appName");
    QTest::newRow("plain") << QStringLiteral("Villa.obx") << QStringLiteral("Villa");
    // The name ends at the first dot, not at the last one.
    QTest::newRow("double suffix") << QStringLiteral("Villa.backup.obx") << QStringLiteral("Villa");
}

void TestMyObxFileWriter::nameFromFile()
{
    QFETCH(QString, file);
    QFETCH(QString, appName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MyObxManager project;
    MyObxFileWriter writer(project);
    // Saving to a path takes the application name from the file name, where the device form is
    // given it as an argument.
    QVERIFY(writer.saveObxToDisk(dir.filePath(file), false, true, true));
    QCOMPARE(writer.getAppInformation().getAppName(), appName);
    QVERIFY(readObxFile(dir.filePath(file)).contains("APPLICATION\r\n" + appName.toUtf8() + "\r\n"));
}

void TestMyObxFileWriter::applicationLinesAreSafe()
{
    MyObxManager project;
    MyObxFileWriter writer(project); // created at the fixed 09:05:00
    // The clock moves on after the writer was made, so a time taken during the save would show as
    // 27/01/02 and 10:00:00.
    MyDateTime::setFixed(QDateTime(QDate(2027, 1, 2), QTime(10, 0, 0)));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(writer.saveObxToDisk(buffer, QStringLiteral("*Ha\rll\nLink"), false, true, true));
    // Without the stamp the writer's creation time; the name cannot start a
    // version line nor split into a section name.
    QVERIFY(buffer.data().contains("APPLICATION\r\n_Ha ll Link\r\n26/03/07\r\n09:05:00\r\n"));
}

// A limit of 0 or more counts bytes from the start of the file; a negative one is turned into a
// position near its end by the test.
void TestMyObxFileWriter::failingDevice_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::newRow("nothing") << qint64(0);
    QTest::newRow("in the first section") << qint64(20);
    QTest::newRow("in the file version") << qint64(40);
    QTest::newRow("in SoftVersion") << qint64(80);
    QTest::newRow("in the tables") << qint64(400);
    QTest::newRow("last QtData byte") << qint64(-1);
    QTest::newRow("in the QtData header") << qint64(-60);
}

void TestMyObxFileWriter::failingDevice()
{
    QFETCH(qint64, limit);
    if (limit < 0) {
        // A complete save first gives the size of the file. The same name, flags and fixed clock
        // make the second save equally long, so -1 becomes a limit one byte short of the whole.
        MyObxManager whole;
        MyObxFileWriter writer(whole);
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(writer.saveObxToDisk(buffer, QStringLiteral("x"), true, true, true));
        limit += buffer.data().size();
        // This row replaces its limit with the place three bytes into the QtData name line, so the
        // write of that header fails.
        if (QByteArray(QTest::currentDataTag()) == "in the QtData header")
            limit = buffer.data().indexOf("QtData\r\n") + 3;
    }
    MyObxManager project;
    project.setModified(true);
    MyObxFileWriter writer(project);
    ObxWriterFailingDevice device(limit);
    QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const bool saved = writer.saveObxToDisk(device, QStringLiteral("x"), true, true, true);
    QVERIFY(!saved);
    // The project must still count as modified, or its unsaved changes would look saved.
    QVERIFY(project.isModified());
}

void TestMyObxFileWriter::saveToPathKeepsOrSetsMode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MyObxManager project;
    project.setModified(true);
    const QString fresh = dir.filePath(QStringLiteral("fresh.obx"));
    {
        MyObxFileWriter writer(project);
        QVERIFY(writer.saveObxToDisk(fresh, true, true, true));
    }
    // Owner read and write only: no bit for group or others.
    QCOMPARE(int(QFile::permissions(fresh) & 0x0FFF), int(QFileDevice::ReadUser | QFileDevice::WriteUser));
    QCOMPARE(project.getObxFilePath(), fresh);
    QVERIFY(!project.isModified());

    const QString existing = dir.filePath(QStringLiteral("existing.obx"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // Read access for the group is the bit that a new file would not get, so finding it afterwards
    // shows that the old mode was kept.
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                          QFileDevice::WriteUser | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(existing, mode));
    MyObxFileWriter writer(project);
    QVERIFY(writer.saveObxToDisk(existing, true, true, true));
    QCOMPARE(int(QFile::permissions(existing) & 0x0FFF), int(mode & 0x0FFF));
    // The two files differ in the application name alone, which comes from the file name. The
    // fixed clock keeps their times equal.
    QCOMPARE(readObxFile(existing), readObxFile(fresh).replace("\r\nfresh\r\n", "\r\nexisting\r\n"));
}

void TestMyObxFileWriter::failedSaveLeavesOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("villa.obx"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("previous bytes\r\n");
    }
    MyObxManager project;
    // A path unlike the one saved to shows whether a failed save changes the path of the project.
    project.setObxFilePath(QStringLiteral("/elsewhere/villa.obx"));
    // A null web radio cannot be written: the QtData section fails.
    project.getGlobalData().addWebradio(QExplicitlySharedDataPointer<MyWebradioItem>());
    project.setModified(true);

    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtWarningMsg, "Failed to serialize MyWebradioItem");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Project not saved to")));
    QVERIFY(!writer.saveObxToDisk(path, true, true, true));
    QCOMPARE(readObxFile(path), QByteArray("previous bytes\r\n"));
    // Hidden files are listed too, so a temporary file left by the failed save would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("villa.obx")});
    QVERIFY(project.isModified());
    QCOMPARE(project.getObxFilePath(), QStringLiteral("/elsewhere/villa.obx"));
}

void TestMyObxFileWriter::killedSaveLeavesOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("villa.obx"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("previous bytes\r\n");
    }
    MyObxManager project;
    MyObxFileWriter writer(project);

    // The child saves under a file-size limit: the kernel kills it with
    // SIGXFSZ when the new file grows past 512 bytes, in the middle of the save.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        struct rlimit limit;
        limit.rlim_cur = 512;
        limit.rlim_max = 512;
        setrlimit(RLIMIT_FSIZE, &limit);
        // An ignored or handled signal would let the write fail with an error and the process live
        // on. The default action ends it.
        signal(SIGXFSZ, SIG_DFL);
        writer.saveObxToDisk(path, true, true, true);
        // Reached if the save was not killed, and then the signal check in the parent fails. _exit
        // runs no destructors, so the child does not remove the temporary directory the parent
        // still needs.
        _exit(0);
    }
    int status = 0;
    // Waiting for the child comes first, so that the file is read after the save has ended.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    // The exact signal matters: a crash of the child for another reason would also count as ended
    // by a signal.
    QCOMPARE(WTERMSIG(status), SIGXFSZ);

    QCOMPARE(readObxFile(path), QByteArray("previous bytes\r\n"));
}

AMBERVAULT_TEST_GUILESS(TestMyObxFileWriter)
#include "tst_myobxfilewriter.moc"

/*
 * Checks where a project takes its installation-wide parameters from: the stored QtData value or
 * the older table record. Some tests fill a reader's tables and call createParamGlobalObject
 * directly; others build a whole file in memory, change its bytes and open it through
 * MyObxFileReader. The helpers make the older record, put it in the tables and swap the zone ids
 * inside a saved value. Log budgets and the fixed clock outlive a single case, so they are reset
 * around each one. Expected log lines are declared before the call that prints them.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/objects/myroomobject.h"
#include "core/objects/myhouselayout.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxfilelines.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QTextCodec>
#include <QTimeZone>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <ctime>

using MyObxFileTables56::SParamGlobalV10;

// The installation-wide parameters of a project file: the QtData value, or
// the legacy table 14 record with its city look-up.
class TestParamGlobalRecord : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, once per row where there is a
    // _data slot. A _data slot is tied to its test by name alone, so the two must be renamed
    // together.
    void init();
    void cleanup();
    void legacyImport_data();
    void legacyImport();
    void systemTimeZone_data();
    void systemTimeZone();
    void legacyRecordNotUsed();
    void legacyCityRecordMissing();
    void nothingToImport();
    void legacyFileOpened();
    void valueWinsOverLegacyRecord();
    void lastStoredValueWins();
    void keptWhatThisComputerLacks_data();
    void keptWhatThisComputerLacks();
};

namespace {

// A null pointer to this struct, not an empty one, means that no city record is added.
struct ParamGlobalLegacyCity
{
    QByteArray city;
    QByteArray country;
};

// The base record that the tests then vary. Temperatures are pairs of whole degrees and tenths:
// absenceHeat 16 and 5 is expected back as 16.5, frost 7 and 2 as 7.2.
SParamGlobalV10 paramGlobalLegacyRecord()
{
    // The empty braces zero the record, so fields not set below, the city reference among them,
    // are 0 and the strings end in a zero.
    SParamGlobalV10 record{};
    record.used = 1;
    // The imports below expect city id 0 or 4, not this 7: the id comes from looking up the city's
    // name, not from this field.
    record.cityId = 7;
    record.language = 1;
    record.incWhole = 0;
    record.incTenths = 5;
    // Numbers wider than a byte are little-endian in the record, so they are converted to give the
    // same bytes on every machine.
    record.codePage = qToLittleEndian<quint16>(1250);
    std::strcpy(record.dynDnsUser, "john");
    std::strcpy(record.dynDnsPassword, "s3cret");
    std::strcpy(record.dynDnsAlias, "villa.dyndns.org");
    record.absenceHeat[0] = 16;
    record.absenceHeat[1] = 5;
    record.absenceCool[0] = 28;
    record.frost[0] = 7;
    record.frost[1] = 2;
    return record;
}

// Serves a reader's tables as well as a writer's, so the same record can be tested with or without
// passing through a file.
void addParamGlobalRecords(qZV2_TableManager& tables, const SParamGlobalV10& record, const ParamGlobalLegacyCity* city)
{
    using namespace MyObxFileTables56;
    // The block comes from the table manager's own allocator and is not released here once
    // AddInTable has it.
    void* global = qZV2_TableManager::allocateTablePtr(TableParametreGlobal);
    std::memcpy(global, &record, sizeof(record));
    tables.AddInTable(TableParametreGlobal, global, 0);
    if (!city)
        return;
    // The blank item takes index 0, so the city lands at index 1, which is the cityRefOffset the
    // tests store. Without it the city would sit at index 0 and the reference would miss it.
    if (tables.GetTableCount(TableParametre127) == 0)
        tables.createBlankItem(TableParametre127);
    auto* cityRecord = static_cast<quint8*>(qZV2_TableManager::allocateTablePtr(TableParametre127));
    cityRecord[0] = 1;
    // The city starts at byte 16 and the country at byte 48, so a city longer than 32 bytes would
    // run into the country. No terminator is copied.
    std::memcpy(cityRecord + 16, city->city.constData(), size_t(city->city.size()));
    std::memcpy(cityRecord + 48, city->country.constData(), size_t(city->country.size()));
    tables.AddInTable(TableParametre127, cityRecord, 0);
}

// A saved file with its first QtData value (the installation-wide
// parameters) taken out, and legacy records added to its tables.
QByteArray paramGlobalLegacyFile(MyObxManager& project, const SParamGlobalV10& record, const ParamGlobalLegacyCity* city,
                      bool keepValue)
{
    // The tables are built before the save, not by it, so that the older records can be added in
    // between.
    MyObxFileWriter writer(project);
    writer.createZv2Tables(QTextCodec::codecForName("Windows-1252"));
    addParamGlobalRecords(writer.getTables(), record, city);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writer.saveObxToDisk(buffer, QStringLiteral("Legacy"), false, false, true))
        return QByteArray();
    QByteArray bytes = buffer.data();
    if (!keepValue) {
        // The value's line follows this header directly. The cut runs from the end of the header
        // through the next line break, so a value of 300 characters takes 302 bytes with it and
        // the header stays.
        const QByteArray header("QtData\r\n*[ 1]***\r\n");
        const int from = bytes.indexOf(header) + header.size();
        bytes.remove(from, bytes.indexOf("\r\n", from) + 2 - from);
    }
    return bytes;
}

// The bytes are taken by value because QBuffer needs a non-const array to work on; the caller's
// file stays as it was.
bool openParamGlobalFile(MyObxManager& project, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return MyObxFileReader(project).openObx(buffer, QStringLiteral("legacy.obx"), false);
}

// The zone the installation record of installationProject is saved with,
// and a floor name only its code page holds.
const QByteArray InstallationZoneTstParamGlobal("Europe/Warsaw");
// The letters are escaped so that the name does not depend on the encoding the source is compiled
// with.
const QString InstallationNameTstParamGlobal = QStringLiteral("\u0141azienka \u017C\u00F3\u0142\u0107");

// A project of a Polish installation: its code page, language, city, cloud
// answer and zone, with a date-time in that zone, and a name in its code page.
QByteArray installationProjectTstParamGlobal()
{
    MyObxManager project;
    project.clear();
    MyParamGlobal& param = project.getParamGlobal();
    param.setCharsetFromRaw(1250);
    param.setLanguage(QLocale::Polish);
    param.setCityId(7);
    param.setCloudAllowed(1);
    // This is a copy, so the changes reach the project only through setNtpInfo below.
    MyNtpInfo ntp = param.getNtpInfo();
    ntp.setServerList({QStringLiteral("pl.pool.ntp.org")});
    // The zone is stored twice, inside the date-time and as an id of its own. The tests change
    // each of them separately.
    ntp.setDateTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5), QTimeZone(InstallationZoneTstParamGlobal)));
    ntp.setTimeZone(InstallationZoneTstParamGlobal);
    param.setNtpInfo(ntp);
    project.getHouseLayoutRef().addnewFloor(InstallationNameTstParamGlobal);
    return TestObxProject::savedBytes(project);
}

// A zone id as the NTP record holds it, and as a date-time's zone.
QByteArray zoneIdFieldTstParamGlobal(const QByteArray& id)
{
    // QDataStream writes a QByteArray as a 32-bit length and then the bytes, so the 13 letters of
    // Europe/Warsaw give 17 bytes.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << id;
    return bytes;
}

QByteArray dateTimeZoneFieldTstParamGlobal(const QByteArray& id)
{
    // A date-time's zone is streamed as a QString: a 32-bit length in bytes, then UTF-16. The same
    // 13 letters give 4 + 26 = 30 bytes, so a search for one form does not find the other.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QString::fromLatin1(id);
    return bytes;
}

// The file with the installation record's zone id, and its date-time's zone
// when given, replaced; empty when the record does not hold them once each.
QByteArray withInstallationZoneTstParamGlobal(const QByteArray& file, const QByteArray& zoneId,
                                              const QByteArray& dateTimeZone)
{
    TestObxFileLines lines(file);
    for (const int index : lines.records("QtData")) {
        // Values are stored as hex text, so the search and the replacement work on the decoded
        // bytes.
        QByteArray record = QByteArray::fromHex(lines.lines.at(index).trimmed());
        if (!record.contains("MyParamGlobal"))
            continue;
        const QByteArray zoneField = zoneIdFieldTstParamGlobal(InstallationZoneTstParamGlobal);
        const QByteArray dateTimeField = dateTimeZoneFieldTstParamGlobal(InstallationZoneTstParamGlobal);
        // With more than one match the replacement would also change some other field, and with
        // none it would change nothing. The empty result makes the caller's check fail instead of
        // testing the wrong file.
        if (record.count(zoneField) != 1 || record.count(dateTimeField) != 1)
            return QByteArray();
        // The length is part of each replaced field, so a longer or shorter id still leaves a
        // record that can be decoded.
        record.replace(zoneField, zoneIdFieldTstParamGlobal(zoneId));
        record.replace(dateTimeField, dateTimeZoneFieldTstParamGlobal(dateTimeZone));
        const QByteArray& line = lines.lines.at(index);
        // The case of the hex digits and whatever follows them on the line are kept, because the
        // result is later compared byte for byte with a saved file.
        const bool upper = line.toUpper() == line;
        const QByteArray hex = upper ? record.toHex().toUpper() : record.toHex();
        lines.lines[index] = hex + line.mid(line.trimmed().size());
        return lines.join();
    }
    return QByteArray();
}

} // namespace

// Each case expects its own lines, whatever ran just before it.
void TestParamGlobalRecord::init()
{
    // A message announced with ignoreMessage that never arrives fails the test, so a line held
    // back as a repeat of an earlier case would break this one.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestParamGlobalRecord::cleanup()
{
    // This also runs when a failed check leaves the test function early, so a fixed time cannot
    // reach the next case.
    MyDateTime::clearFixed();
}

void TestParamGlobalRecord::legacyImport_data()
{
    // The first eight columns, up to the alias, are stored in the record; the seven from charset
    // on are what the import must give.
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("dstDisabled");
    QTest::addColumn<int>("incWhole");
    QTest::addColumn<int>("incTenths");
    QTest::addColumn<QByteArray>("city");
    QTest::addColumn<QByteArray>("country");
    QTest::addColumn<QByteArray>("alias");
    QTest::addColumn<int>("charset");
    QTest::addColumn<int>("locale");
    QTest::addColumn<bool>("dstAuto");
    QTest::addColumn<double>("incStep");
    QTest::addColumn<int>("cityId");
    QTest::addColumn<bool>("dynDnsEnabled");
    QTest::addColumn<QString>("aliasRead");

    const QByteArray alias("villa.dyndns.org");
    const QString aliasText = QString::fromLatin1(alias);
    // Code pages 1258 and 0 both come out as 1252, while 1250 below is kept. Languages 0 and 27
    // come out as English, and 1 as French.
    QTest::newRow("code page 1258, language 0") << 1258 << 0 << 0 << 0 << 5 << QByteArray() << QByteArray() << alias
                                                << 1252 << int(QLocale::English) << true << 0.5 << 0 << true
                                                << aliasText;
    QTest::newRow("code page 0, language 27") << 0 << 27 << 0 << 1 << 0 << QByteArray() << QByteArray() << alias
                                              << 1252 << int(QLocale::English) << true << 1.0 << 0 << true
                                              << aliasText;
    QTest::newRow("code page 1250, French") << 1250 << 1 << 0 << 0 << 5 << QByteArray() << QByteArray() << alias
                                            << 1250 << int(QLocale::French) << true << 0.5 << 0 << true
                                            << aliasText;
    // City and country are matched without regard to case, and the entry found has id 4.
    QTest::newRow("city in another case") << 1252 << 1 << 0 << 0 << 5 << QByteArray("boston, ma")
                                          << QByteArray("usa") << alias << 1252 << int(QLocale::French) << true
                                          << 0.5 << 4 << true << aliasText;
    // A city that is stored but not in the list gives id 0, the same as no city, and the import
    // still succeeds.
    QTest::newRow("city not in the list") << 1252 << 1 << 0 << 0 << 5 << QByteArray("Atlantis")
                                          << QByteArray("Nowhere") << alias << 1252 << int(QLocale::French)
                                          << true << 0.5 << 0 << true << aliasText;
    // An empty alias alone turns the entry off; the record still carries its user name and
    // password, and both are still imported.
    QTest::newRow("empty alias") << 1252 << 1 << 0 << 0 << 5 << QByteArray() << QByteArray() << QByteArray() << 1252
                                 << int(QLocale::French) << true << 0.5 << 0 << false << QString();
    // The stored flag has the opposite sense of the one read: 1 in the record gives dstAuto false.
    QTest::newRow("daylight-saving off") << 1252 << 1 << 1 << 0 << 5 << QByteArray() << QByteArray() << alias
                                         << 1252 << int(QLocale::French) << false << 0.5 << 0 << true << aliasText;
    // The step is computed in float and then widened, which gives about 2.29999995. The comparison
    // of doubles is tight enough that a plain 2.3 would fail.
    QTest::newRow("increment 2.3") << 1252 << 1 << 0 << 2 << 3 << QByteArray() << QByteArray() << alias << 1252
                                   << int(QLocale::French) << true << double(3.0f / 10.0f + 2.0f) << 0 << true
                                   << aliasText;
    // The alias is read as UTF-8 even though the record names code page 1252, under which these
    // two bytes would become two letters.
    QTest::newRow("UTF-8 alias") << 1252 << 1 << 0 << 0 << 5 << QByteArray() << QByteArray()
                                 << QByteArray("caf\xc3\xa9.dyndns.org") << 1252 << int(QLocale::French) << true
                                 << 0.5 << 0 << true << QStringLiteral("caf\u00e9.dyndns.org");
}

void TestParamGlobalRecord::legacyImport()
{
    QFETCH(int, codePage);
    QFETCH(int, language);
    QFETCH(int, dstDisabled);
    QFETCH(int, incWhole);
    QFETCH(int, incTenths);
    QFETCH(QByteArray, city);
    QFETCH(QByteArray, country);
    QFETCH(QByteArray, alias);

    SParamGlobalV10 record = paramGlobalLegacyRecord();
    record.codePage = qToLittleEndian(quint16(codePage));
    record.language = quint8(language);
    record.dstManual = quint8(dstDisabled);
    record.incWhole = quint8(incWhole);
    record.incTenths = quint8(incTenths);
    // The base record already has an alias. Without clearing it, the row with the empty alias
    // would copy zero bytes and keep the old one.
    std::memset(record.dynDnsAlias, 0, sizeof(record.dynDnsAlias));
    std::memcpy(record.dynDnsAlias, alias.constData(), size_t(alias.size()));
    const ParamGlobalLegacyCity legacyCity{city, country};
    // Without a city both reference fields stay zero, which is the case the import logs as having
    // no city information.
    if (!city.isEmpty()) {
        record.cityRefTable = MyObxFileTables56::TableParametre127;
        record.cityRefOffset = qToLittleEndian<quint16>(1);
    }

    MyObxManager project;
    project.getParamGlobal().setMultiMaster(true);
    MyObxFileReader reader(project);
    // The records go straight into the reader's tables, so this tests the import alone, without
    // any file parsing.
    addParamGlobalRecords(reader.getTables(), record, city.isEmpty() ? nullptr : &legacyCity);
    QTest::ignoreMessage(QtDebugMsg, "Import MyParamGlobal from Legacy PARAMGLOBAL table");
    if (city.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, "No city information. Load default");
    QVERIFY(reader.createParamGlobalObject());

    const MyParamGlobal& param = project.getParamGlobalConst();
    // QTEST compares with the named column of the current row.
    QTEST(int(param.getCharsetRaw()), "charset");
    QTEST(int(param.getLanguage()), "locale");
    QTEST(param.getDstAuto(), "dstAuto");
    QTEST(param.getDefautIncStep(), "incStep");
    QTEST(int(param.getCityId()), "cityId");
    QCOMPARE(param.getDynDnsItem().getService(), MyDynDnsItem::ServiceDynDns);
    QTEST(param.getDynDnsItem().getEnabled(), "dynDnsEnabled");
    QTEST(param.getDynDnsItem().getAlias(), "aliasRead");
    QCOMPARE(param.getDynDnsItem().getUserName(), QStringLiteral("john"));
    QCOMPARE(param.getDynDnsItem().getPassword(), QStringLiteral("s3cret"));
    QCOMPARE(param.getTempAbsenceHeat(), 16.5);
    QCOMPARE(param.getTempAbsenceCool(), 28.0);
    QCOMPARE(param.getTempFrost(), 7.2);
    // What the record does not carry keeps its value.
    QVERIFY(param.getMultiMaster());
}

void TestParamGlobalRecord::systemTimeZone_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::newRow("valid zone") << QByteArray("Asia/Tokyo") << QByteArray("Asia/Tokyo");
    QTest::newRow("invalid zone") << QByteArray("Invalid/Nowhere") << QByteArray("Europe/Brussels");
}

void TestParamGlobalRecord::systemTimeZone()
{
    QFETCH(QByteArray, tz);
    QFETCH(QByteArray, zoneId);
    // The value and its presence are read separately, since qgetenv gives an empty array both for
    // an unset variable and for an empty one.
    const QByteArray saved = qgetenv("TZ");
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", tz);
    // Makes the C library take up the new TZ value; changing the environment alone need not do
    // that.
    tzset();
    MyParamGlobal param;
    const bool filled = MyObxFileTablesFiller56::fillObject(param, paramGlobalLegacyRecord());
    // TZ is put back before the first check, because a failed QVERIFY returns at once and would
    // leave the changed zone to the tests that follow.
    if (hadTz)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
    tzset();
    QVERIFY(filled);
    QCOMPARE(param.getNtpInfo().getTimeZone(), zoneId);
}

void TestParamGlobalRecord::legacyRecordNotUsed()
{
    MyObxManager project;
    // 1251 differs from the record's 1250, so the code page read at the end tells whether the
    // record was applied.
    project.getParamGlobal().setCharsetFromRaw(1251);
    MyObxFileReader reader(project);
    SParamGlobalV10 record = paramGlobalLegacyRecord();
    record.used = 0;
    addParamGlobalRecords(reader.getTables(), record, nullptr);
    QTest::ignoreMessage(QtDebugMsg, "Import MyParamGlobal from Legacy PARAMGLOBAL table");
    QTest::ignoreMessage(QtDebugMsg, "ERROR paramGlobal Used flag not set -> get default value");
    // A record not in use counts as success: the project simply keeps the values it had.
    QVERIFY(reader.createParamGlobalObject());
    QCOMPARE(int(project.getParamGlobalConst().getCharsetRaw()), 1251);
}

void TestParamGlobalRecord::legacyCityRecordMissing()
{
    MyObxManager project;
    project.getParamGlobal().setCharsetFromRaw(1251);
    MyObxFileReader reader(project);
    SParamGlobalV10 record = paramGlobalLegacyRecord();
    record.cityRefTable = MyObxFileTables56::TableParametre127;
    // The reference names record 5, but no city record is added. Unlike a city missing from the
    // list, this makes the import fail, and neither the code page nor the user name of the record
    // reaches the project.
    record.cityRefOffset = qToLittleEndian<quint16>(5);
    addParamGlobalRecords(reader.getTables(), record, nullptr);
    QTest::ignoreMessage(QtDebugMsg, "Import MyParamGlobal from Legacy PARAMGLOBAL table");
    QVERIFY(!reader.createParamGlobalObject());
    QCOMPARE(int(project.getParamGlobalConst().getCharsetRaw()), 1251);
    QCOMPARE(project.getParamGlobalConst().getDynDnsItem().getUserName(), QString());
}

void TestParamGlobalRecord::nothingToImport()
{
    MyObxManager project;
    project.getParamGlobal().setCharsetFromRaw(1251);
    MyObxFileReader reader(project);
    // With no record at all the import warns but still returns true, so a file without these
    // parameters can be opened.
    QTest::ignoreMessage(QtWarningMsg, "ERROR paramGlobal not found -> get default value");
    QVERIFY(reader.createParamGlobalObject());
    QCOMPARE(int(project.getParamGlobalConst().getCharsetRaw()), 1251);
}

void TestParamGlobalRecord::legacyFileOpened()
{
    MyObxManager project;
    SParamGlobalV10 record = paramGlobalLegacyRecord();
    record.cityRefTable = MyObxFileTables56::TableParametre127;
    record.cityRefOffset = qToLittleEndian<quint16>(1);
    const ParamGlobalLegacyCity city{QByteArray("BOSTON, MA"), QByteArray("Usa")};
    const QByteArray bytes = paramGlobalLegacyFile(project, record, &city, false);
    // The record must stand right under its section header; otherwise the value would be missing
    // and the opening below would prove nothing about the import.
    QVERIFY(bytes.contains("Parametre Global\r\n*[ a]***\r\n 1"));
    QVERIFY(!bytes.isEmpty());

    MyObxManager opened;
    {
        TestLog::Lines log;
        QVERIFY(openParamGlobalFile(opened, bytes));
        // The DynDNS password is imported, never logged.
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(QLatin1String("s3cret")), qPrintable(line));
    }
    const MyParamGlobal& param = opened.getParamGlobalConst();
    QCOMPARE(param.getDynDnsItem().getPassword(), QStringLiteral("s3cret"));
    QCOMPARE(int(param.getCharsetRaw()), 1250);
    QCOMPARE(int(param.getCityId()), 4);
    QCOMPARE(param.getDynDnsItem().getAlias(), QStringLiteral("villa.dyndns.org"));
    QCOMPARE(param.getDefautIncStep(), 0.5);

    // The next save writes the value instead; the legacy record is gone.
    QBuffer saved;
    QVERIFY(saved.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(opened).saveObxToDisk(saved, QStringLiteral("Legacy"), false, true, true));
    // The name of the next section follows the header at once, so the older section was written
    // empty.
    QVERIFY(saved.data().contains("Parametre Global\r\n*[ a]***\r\nLinkTemperature"));
    MyObxManager again;
    QVERIFY(openParamGlobalFile(again, saved.data()));
    QCOMPARE(int(again.getParamGlobalConst().getCityId()), 4);
    QCOMPARE(int(again.getParamGlobalConst().getCharsetRaw()), 1250);
    QCOMPARE(again.getParamGlobalConst().getDynDnsItem(), param.getDynDnsItem());
}

void TestParamGlobalRecord::valueWinsOverLegacyRecord()
{
    MyObxManager project;
    project.getParamGlobal().setCharsetFromRaw(1251);
    project.getParamGlobal().setFairshowMode(true);
    // The file holds both forms: the value with code page 1251 and the record with 1250.
    const QByteArray bytes = paramGlobalLegacyFile(project, paramGlobalLegacyRecord(), nullptr, true);
    QVERIFY(!bytes.isEmpty());
    MyObxManager opened;
    QVERIFY(openParamGlobalFile(opened, bytes));
    QCOMPARE(int(opened.getParamGlobalConst().getCharsetRaw()), 1251);
    QVERIFY(opened.getParamGlobalConst().getFairshowMode());
    // The two are not merged: even the user name, which only the record fills, stays empty.
    QCOMPARE(opened.getParamGlobalConst().getDynDnsItem().getUserName(), QString());
}

void TestParamGlobalRecord::lastStoredValueWins()
{
    MyObxManager project;
    project.getParamGlobal().setCityId(3);
    QByteArray bytes = paramGlobalLegacyFile(project, paramGlobalLegacyRecord(), nullptr, true);
    QVERIFY(!bytes.isEmpty());
    MyParamGlobal later(project.getParamGlobalConst());
    later.setCityId(9);
    // Added at the very end of the file, so it is read after the value with city 3 and replaces
    // it.
    bytes += MyObxFileWriter::qtDataLine(QVariant::fromValue(later));
    MyObxManager opened;
    QVERIFY(openParamGlobalFile(opened, bytes));
    QCOMPARE(int(opened.getParamGlobalConst().getCityId()), 9);
}

void TestParamGlobalRecord::keptWhatThisComputerLacks_data()
{
    // The first two columns are the zones put into the file before it is opened.
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QByteArray>("dateTimeZone");
    // The zone the opened project holds, and the zone ids its next save writes.
    QTest::addColumn<QByteArray>("keptZone");
    QTest::addColumn<QByteArray>("savedZone");
    QTest::addColumn<QByteArray>("savedDateTimeZone");

    // A zone named after this computer's zone database was built, as
    // "Europe/Kyiv" is for one of before 2022: kept and written back.
    const QByteArray unknown("Europe/Novaria");
    const QByteArray known = InstallationZoneTstParamGlobal;
    QTest::newRow("zone unknown here") << unknown << known << unknown << unknown << known;
    QTest::newRow("zone and date-time unknown here") << unknown << unknown << unknown << unknown << unknown;
    QTest::newRow("date-time unknown here") << known << unknown << known << known << unknown;
    // The zone database ends at Etc/GMT+12 on this side, so this id has a regular form but no
    // entry.
    const QByteArray offset("Etc/GMT+13");
    QTest::newRow("offset zone unknown here") << offset << offset << offset << offset << offset;
    // Damage in the zone id costs the zone alone: the default zone, which the
    // date-time then takes.
    const QByteArray fallback(MyNtpInfo::DefaultTimeZone);
    // The length is given because the text holds a zero byte; without it the array would stop
    // after "Europe/War".
    QTest::newRow("zone id with a zero") << QByteArray("Europe/War\0aw", 13) << known << fallback << fallback
                                         << fallback;
    // This id is refused for its form, whereas Europe/Novaria above is well formed, merely
    // unknown, and so is kept.
    QTest::newRow("zone id of another shape")
        << QByteArray("Europe/../Warsaw") << known << fallback << fallback << fallback;
}

// A project saved where the zone database differs opens with every value of
// its installation record, and saves them back as they came.
void TestParamGlobalRecord::keptWhatThisComputerLacks()
{
    QFETCH(QByteArray, zoneId);
    QFETCH(QByteArray, dateTimeZone);
    QFETCH(QByteArray, keptZone);
    QFETCH(QByteArray, savedZone);
    QFETCH(QByteArray, savedDateTimeZone);

    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5), Qt::UTC));
    // If this computer knew one of the replacement ids, the row would pass without testing an
    // unknown zone, so that is ruled out first.
    for (const QByteArray& id : {zoneId, dateTimeZone}) {
        if (id != InstallationZoneTstParamGlobal)
            QVERIFY2(!QTimeZone::isTimeZoneIdAvailable(id), id.constData());
    }
    const QByteArray saved = installationProjectTstParamGlobal();
    const QByteArray file = withInstallationZoneTstParamGlobal(saved, zoneId, dateTimeZone);
    QVERIFY(!file.isEmpty());
    // What opening and saving the file as it was written gives.
    MyObxManager baseline;
    // The untouched file goes through the same opening and saving, so that changes these steps
    // make by themselves are not blamed on the zone.
    QVERIFY(openParamGlobalFile(baseline, saved));
    const bool baselineModified = baseline.isModified();
    const QByteArray baselineSaved = TestObxProject::savedBytes(baseline);

    MyObxManager opened;
    // The fallback line is announced only for rows that lose their zone; announcing it for the
    // others would fail them, since it never comes.
    if (keptZone != zoneId)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Invalid TZ ID .* Default to \"Europe/Brussels\"$")));
    {
        TestLog::Lines log;
        QVERIFY(openParamGlobalFile(opened, file));
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(QLatin1String("could not be read")), qPrintable(line));
    }
    const MyParamGlobal& param = opened.getParamGlobalConst();
    QCOMPARE(int(param.getCharsetRaw()), 1250);
    QCOMPARE(param.getLanguage(), QLocale::Polish);
    QCOMPARE(int(param.getCityId()), 7);
    QCOMPARE(int(param.getCloudAllowed()), 1);
    QCOMPARE(param.getNtpInfo().getServerList(), QList<QString>{QStringLiteral("pl.pool.ntp.org")});
    QCOMPARE(param.getNtpInfo().getTimeZone(), keptZone);
    QCOMPARE(opened.getHouseLayoutRef().getNumberOfFloor(), 1);
    QCOMPARE(opened.getHouseLayoutRef().getFloorByOffset(0)->getName(), InstallationNameTstParamGlobal);

    // Only a damaged field is a change the next save makes, and the opening
    // tells it.
    const bool damaged = keptZone != zoneId;
    QCOMPARE(opened.isModified(), baselineModified || damaged);
    int told = 0;
    // Counts the entries about the zone instead of checking that one exists, so a fault reported
    // twice fails as well.
    for (const myObxConversionInfo::ErrorItem& item : opened.getConversionInfoConst().getErrors())
        told += item.description.contains(QLatin1String("time zone")) ? 1 : 0;
    QCOMPARE(told, damaged ? 1 : 0);

    // The expected file is the untouched file's second save with only the zone fields changed, so
    // any other byte that moves shows up as a difference.
    const QByteArray expected = withInstallationZoneTstParamGlobal(baselineSaved, savedZone, savedDateTimeZone);
    QVERIFY(!expected.isEmpty());
    const QByteArray resaved = TestObxProject::savedBytes(opened);
    QVERIFY2(resaved == expected, qPrintable(TestObxProject::savedDifference(expected, resaved)));
}

// The class is declared in a source file, so the moc output has to be included below it for its
// slots to be found.
AMBERVAULT_TEST_APPLESS(TestParamGlobalRecord)
#include "tst_paramglobalrecord.moc"

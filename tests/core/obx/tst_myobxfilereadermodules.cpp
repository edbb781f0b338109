/*
 * Feeds hand-built TModule records to the reader and checks what each leaves in three places: the
 * project's module list, the entries of its conversion info, and the record itself, whose used
 * field drops to 0 when the reader gives the record up. A good record ends as one module found by
 * its address. Deprecated, duplicate, unknown or wrongly addressed records end in a log line and
 * an entry, while the call still answers true so loading goes on. Two tests also drive the writer:
 * one saves, opens and saves a whole project again, the other builds the module table alone.
 */
#include "core/io/qbaseio.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/project/myobxmanager.h"
#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilewriter.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

class TestMyObxFileReaderModules : public QObject
{
    Q_OBJECT

private slots:
    void handledTypes_data();
    void handledTypes();
    void emptyRecordMakesNothing();
    void deprecatedType();
    void unhandledType();
    void oldMasterIsReplaced();
    void duplicateAddressIsSkipped();
    void unreadableModulesAreSkipped_data();
    void unreadableModulesAreSkipped();
    void addModuleRefusesAddressOfAnotherKind();
    void everyModuleRoundTrip();
    void moduleWithoutLocalAddress();
};

namespace {

// Builds a record as it stands in the file: numbers little-endian, the type repeated in the top
// byte of the absolute address and the serial in the 24 bits below. Type 6 with serial 0x42 gives
// 0x06000042. A serial above 0xFFFFFF would run into the type byte. Local address and version are
// fixed, so a test that needs other values changes the record afterwards.
TModule obxModuleRecord(quint16 type, quint32 serial, const char* name = "Hall")
{
    // Zeroed first: strncpy below copies at most one byte less than the field holds, so the last
    // byte of the name stays 0 and a long name is cut but still ended.
    TModule record{};
    record.used = 1;
    record.localAdr = qToLittleEndian<quint16>(3);
    record.moduleType = qToLittleEndian(type);
    record.absoluteAdr = qToLittleEndian((quint32(type) << 24) | serial);
    record.version = qToLittleEndian<quint16>(2);
    std::strncpy(record.name, name, sizeof(record.name) - 1);
    return record;
}

const QTextCodec* obxModulesCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

} // namespace

void TestMyObxFileReaderModules::handledTypes_data()
{
    QTest::addColumn<int>("type");
    // Some numbers are missing here because other tests cover them: 0 is replaced by 84, 12 is
    // deprecated, 16 is unknown and 25 is not handled. Each of them would fail the checks of
    // handledTypes.
    const int types[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,  14,  15,  22, 23, 24,
                         30, 31, 34, 35, 36, 37, 38, 39, 40, 41, 42, 46,  47,  50,  52, 53, 55,
                         60, 61, 63, 65, 66, 67, 69, 70, 73, 74, 76, 77,  78,  79,  82, 84, 85,
                         86, 87, 88, 90, 92, 93, 94, 95, 97, 100, 101, 102, 103, 104, 106, 241, 243};
    for (int type : types)
        QTest::newRow(qPrintable(QString::number(type))) << type;
}

// A type counts as handled when the record gives a module under its own address and type, the
// reader lists it in its object map, and no conversion entry is made. The entry check matters,
// since an unhandled type such as 25 also yields a module.
void TestMyObxFileReaderModules::handledTypes()
{
    QFETCH(int, type);
    MyObxManager project;
    MyObxFileReader reader(project);
    TModule record = obxModuleRecord(quint16(type), 0x1234);
    QVERIFY(reader.CreateModuleItem(&record, obxModulesCodec()));
    QBaseModule* module = project.getModuleFromAddress((quint32(type) << 24) | 0x1234);
    QVERIFY(module);
    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getLocalAdr(), quint16(3));
    QCOMPARE(reader.getObjectMap().value(module->getExtendedAddr()), static_cast<MyZvObject*>(module));
    QVERIFY(project.getConversionInfoConst().getErrors().isEmpty());
}

// Tells a free record from a failed call: used at 0 answers true and makes nothing, while a null
// record answers false. Neither may leave a module behind.
void TestMyObxFileReaderModules::emptyRecordMakesNothing()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    TModule record = obxModuleRecord(2, 1);
    record.used = 0;
    QVERIFY(reader.CreateModuleItem(&record, obxModulesCodec()));
    QVERIFY(!reader.CreateModuleItem(nullptr, obxModulesCodec()));
    QVERIFY(project.getModuleList().isEmpty());
}

void TestMyObxFileReaderModules::deprecatedType()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    TModule record = obxModuleRecord(12, 7, "Old one");
    // Copied before the call, because the reader sets used to 0 in the record it was given, while
    // the entry has to carry the record as it was read. A copy taken afterwards would differ in
    // that field.
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // The text must match to the letter, with its two spaces. Qt Test also fails a test when an
    // expected message never arrives, so this checks the log as well as hiding the line.
    QTest::ignoreMessage(QtWarningMsg, "Module deprecated  12");
    QVERIFY(reader.CreateModuleItem(&record, obxModulesCodec()));
    QVERIFY(project.getModuleList().isEmpty());
    QCOMPARE(record.used, quint8(0));
    const QList<myObxConversionInfo::ErrorItem> errors = project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().code, myObxConversionInfo::ErrModule);
    QCOMPARE(errors.first().level, myObxConversionInfo::LevelWarning);
    QCOMPARE(errors.first().data, bytes);
    QVERIFY(errors.first().description.startsWith(QStringLiteral("The deprecated module (Old one-")));
}

// Unlike the deprecated type 12, type 25 still gives a module in the list, with its number kept.
// What the two share is the cleared used field and one entry in the conversion info.
void TestMyObxFileReaderModules::unhandledType()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    TModule record = obxModuleRecord(25, 8, "Odd");
    QTest::ignoreMessage(QtWarningMsg, "Module not handled  25");
    QVERIFY(reader.CreateModuleItem(&record, obxModulesCodec()));
    QCOMPARE(project.getModuleList().size(), 1);
    QCOMPARE(int(project.getModuleList().first()->getModuleType()), 25);
    QCOMPARE(record.used, quint8(0));
    QCOMPARE(project.getConversionInfoConst().getErrors().size(), 1);
    QVERIFY(project.getConversionInfoConst().getErrors().first().description.endsWith(
        QStringLiteral("It has been removed from the application.")));
}

void TestMyObxFileReaderModules::oldMasterIsReplaced()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    TModule record = obxModuleRecord(0, 9);
    QVERIFY(reader.CreateModuleItem(&record, obxModulesCodec()));
    // The replacement sits at type 84 with serial 0, address 0x54000000: the old record's serial 9
    // is not carried over. Two old masters in one project therefore meet at the same address,
    // which duplicateAddressIsSkipped relies on.
    QBaseModule* master = project.getModuleFromAddress(quint32(84) << 24);
    QVERIFY(master);
    QCOMPARE(int(master->getModuleType()), 84);
    const QList<myObxConversionInfo::ErrorItem> errors = project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().code, myObxConversionInfo::ErrMasterReplaced);
    QCOMPARE(errors.first().description,
             QStringLiteral("The application contains a XJERV01. It has been replaced by a XJERV04."));
}

void TestMyObxFileReaderModules::duplicateAddressIsSkipped()
{
    // Two modules at one address once left the second with a parent that the
    // first's removal had deleted.
    MyObxManager project;
    MyObxFileReader reader(project);
    TModule first = obxModuleRecord(6, 0x42, "Kitchen");
    TModule second = obxModuleRecord(6, 0x42, "Copy");
    QVERIFY(reader.CreateModuleItem(&first, obxModulesCodec()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Module record Copy at an address already "
                                                                         "used by .* skipped$")));
    QVERIFY(reader.CreateModuleItem(&second, obxModulesCodec()));
    QCOMPARE(project.getModuleList().size(), 1);
    QCOMPARE(project.getModuleList().first()->getModuleName(), QStringLiteral("Kitchen"));
    QCOMPARE(first.used, quint8(1));
    QCOMPARE(second.used, quint8(0));
    const QList<myObxConversionInfo::ErrorItem> errors = project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().code, myObxConversionInfo::ErrModule);
    QCOMPARE(errors.first().level, myObxConversionInfo::LevelWarning);
    QVERIFY(errors.first().description.startsWith(QStringLiteral("The module Copy has the address of the module ")));

    // Two old masters: one replacement.
    TModule oldMaster = obxModuleRecord(0, 9);
    TModule oldMasterAgain = obxModuleRecord(0, 10);
    QVERIFY(reader.CreateModuleItem(&oldMaster, obxModulesCodec()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Module record .* skipped$")));
    QVERIFY(reader.CreateModuleItem(&oldMasterAgain, obxModulesCodec()));
    // Kitchen and one replacement master make two. The old masters differ in serial, 9 and 10, but
    // both turn into the same master address, so the second counts as a duplicate.
    QCOMPARE(project.getModuleList().size(), 2);
    QCOMPARE(oldMasterAgain.used, quint8(0));
}

void TestMyObxFileReaderModules::unreadableModulesAreSkipped_data()
{
    // One module record that cannot be read once refused the whole project.
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("entry");
    // In this row and the next two the address agrees with the type (16 is 0x10, 239 is 0xEF, 245
    // is 0xF5), so the refusal comes from making the module. In the last two rows the types 87 and
    // 6 can be built, and the address alone is refused.
    QTest::newRow("unknown 16") << 16 << 0x10000002u << QStringLiteral("Abort createModule. Unknown module type 16")
                                << QStringLiteral("The application contains a module of unknown type 16. It has been "
                                                  "removed from the application.");
    QTest::newRow("project module") << 239 << 0xEF000002u
                                    << QStringLiteral("CreateModuleItem : mModule is finally not allocated. Abort")
                                    << QStringLiteral("The module Hall of type 239 could not be built. It has been "
                                                      "removed from the application.");
    QTest::newRow("door station without data")
        << 245 << 0xF5000002u << QStringLiteral("CreateModuleItem : mModule is finally not allocated. Abort")
        << QStringLiteral("The module Hall of type 245 could not be built. It has been removed from the "
                          "application.");
    // One hex digit changed in the address: the kind of a temperature zone.
    // The module was listed where no address look-up found it, and its
    // children later wrote into it after it was freed.
    QTest::newRow("zone address") << 0x57 << 0xF7000134u
                                  << QStringLiteral("Module record Hall has the address 0xf7000134 of another kind "
                                                    "of object, skipped")
                                  << QStringLiteral("The module Hall has an invalid address (f7000134). It has been "
                                                    "removed from the application.");
    QTest::newRow("variable address") << 6 << 0xFE000001u
                                      << QStringLiteral("Module record Hall has the address 0xfe000001 of another "
                                                        "kind of object, skipped")
                                      << QStringLiteral("The module Hall has an invalid address (fe000001). It has "
                                                        "been removed from the application.");
}

// The bad record stands between two good ones, types 2 and 6, to show that it neither disturbs the
// module already read nor stops the next. These failures are entered as errors, where deprecated
// types and duplicates are warnings.
void TestMyObxFileReaderModules::unreadableModulesAreSkipped()
{
    QFETCH(int, type);
    QFETCH(quint32, address);
    QFETCH(QString, log);
    QFETCH(QString, entry);
    MyObxManager project;
    MyObxFileReader reader(project);
    TModule first = obxModuleRecord(2, 1);
    QVERIFY(reader.CreateModuleItem(&first, obxModulesCodec()));
    TModule record = obxModuleRecord(quint16(type), 2);
    record.absoluteAdr = qToLittleEndian(address);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    QVERIFY(reader.CreateModuleItem(&record, obxModulesCodec()));
    QCOMPARE(record.used, quint8(0));
    QCOMPARE(project.getModuleList().size(), 1);
    const QList<myObxConversionInfo::ErrorItem> errors = project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().level, myObxConversionInfo::LevelError);
    QCOMPARE(errors.first().description, entry);
    // The next module is still read.
    TModule next = obxModuleRecord(6, 3);
    QVERIFY(reader.CreateModuleItem(&next, obxModulesCodec()));
    QCOMPARE(project.getModuleList().size(), 2);
}

// addModule keeps the address rule for callers that do not come through the reader. On false it
// has not taken the module over, so the caller still has to delete it. The top byte decides: 0x57
// belongs to a module, 0xF7 and 0xFD do not.
void TestMyObxFileReaderModules::addModuleRefusesAddressOfAnotherKind()
{
    MyObxManager project;
    auto* module = new MyJerv04Module(0xF7000134u, QVersionNumber(2));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("has an address of another kind of object, "
                                                                         "not added$")));
    QVERIFY(!project.addModule(module));
    QVERIFY(project.getModuleList().isEmpty());
    delete module;
    QVERIFY(MyObxManager::isModuleAddress(0x57000134u));
    QVERIFY(!MyObxManager::isModuleAddress(0xF7000134u));
    QVERIFY(!MyObxManager::isModuleAddress(0xFD000001u));
}

void TestMyObxFileReaderModules::everyModuleRoundTrip()
{
    // The clock stands still for both saves, so any time written to the file is the same in each
    // and the two can be compared byte for byte.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    QVERIFY(project.getModuleList().size() >= TestObxProject::handledModuleTypes().size());
    // The installation's sunset and sunrise clocks, which opening adds
    // otherwise (the default clock page lists them).
    QVERIFY(project.createSystemClocks(true));

    QBuffer first;
    QVERIFY(first.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(first, QStringLiteral("Villa"), true, true, true));
    QVERIFY(first.data().contains("Module 85\r\n"));

    MyObxManager opened;
    {
        QBuffer input;
        input.setData(first.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened);
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());

    QBuffer second;
    QVERIFY(second.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(opened).saveObxToDisk(second, QStringLiteral("Villa"), true, true, true));
    QCOMPARE(second.data(), first.data());
    MyDateTime::clearFixed();
}

void TestMyObxFileReaderModules::moduleWithoutLocalAddress()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    TModule record = obxModuleRecord(2, 1);
    QVERIFY(reader.CreateModuleItem(&record, obxModulesCodec()));
    QBaseModule* module = project.getModuleList().first();
    module->setLocalAdr(QBaseModule::NoLocalAdr);
    // Read before the writer runs: this is the local address the writer should hand out, and once
    // it is given away the next free one is another.
    const quint16 freeLocal = project.getModuleNextFreeLocal();
    MyObxFileWriter writer(project);
    QVERIFY(writer.createModuleAndIoTable(obxModulesCodec()));
    // Building the table changes the project as well: the module itself gets the address, and the
    // record at index 0, for the project's one module, holds the same value in little-endian
    // order.
    QCOMPARE(module->getLocalAdr(), freeLocal);
    const auto* written = static_cast<const TModule*>(writer.getTables().getItemInObx(MyObxFileTables56::TableModules, 0));
    QVERIFY(written);
    QCOMPARE(qFromLittleEndian(written->localAdr), module->getLocalAdr());
}

AMBERVAULT_TEST_GUILESS(TestMyObxFileReaderModules)
#include "tst_myobxfilereadermodules.moc"

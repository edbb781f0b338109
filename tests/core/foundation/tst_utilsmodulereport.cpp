#include "core/foundation/utils.h"
#include "core/modules/qbasemodule.h"
#include "support/testfiles.h"
#include "support/testfailingdisk.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The report's files, each as bytes.
struct ModuleReportFiles
{
    QByteArray csv;
    QByteArray csvForLog;
    QByteArray txt;
};

ModuleReportFiles readModuleReport(const QString& folder)
{
    const QDir dir(folder);
    return {TestFiles::read(dir.filePath(Utils::ModuleReportCsvName)),
            TestFiles::read(dir.filePath(Utils::ModuleReportForLogCsvName)),
            TestFiles::read(dir.filePath(Utils::ModuleReportTxtName))};
}

// Lines with their CR LF, so that a difference names its line.
QList<QByteArray> moduleReportLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    int start = 0;
    while (start < bytes.size()) {
        const int end = bytes.indexOf("\r\n", start);
        const int next = end < 0 ? bytes.size() : end + 2;
        lines << bytes.mid(start, next - start);
        start = next;
    }
    return lines;
}

const QByteArray CsvHeaderModuleReport(
    "ModType;Full address;Full address hex;Serial;Version;Away;Buffer overflow ?;Can serial be corrupted ?;\r\n");
const QByteArray CsvForLogHeaderModuleReport(
    "ModType;ModName;Full address;Full address hex;Locale address;Locale address hex;Serial;Version;\r\n");

} // namespace

class TestUtilsModuleReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportOfFixtureList();
    void emptyList();
    void failedReportKeepsThePreviousOne_data();
    void failedReportKeepsThePreviousOne();
    void failingDiskKeepsThePreviousReport_data();
    void failingDiskKeepsThePreviousReport();
    void reportPathFromProjectName_data();
    void reportPathFromProjectName();
    void reportPathRefusedOutsideAFolder();

private:
    // The fixture modules, and the list the report is given (a null entry included).
    void buildFixture();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::vector<std::unique_ptr<QBaseModule>> m_modules;
    QList<QBaseModule*> m_list;
};

void TestUtilsModuleReport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    buildFixture();
}

void TestUtilsModuleReport::cleanup()
{
    m_list.clear();
    m_modules.clear();
    m_dir.reset();
}

void TestUtilsModuleReport::buildFixture()
{
    const auto add = [this](quint16 type, quint32 serial, const QVersionNumber& version, quint16 local,
                            const QString& name, bool away) {
        auto module = TestModules::dummyModule(type, serial);
        module->setVersion(version);
        module->setLocalAdr(local);
        module->setModuleName(name);
        module->setAway(away);
        m_list << module.get();
        m_modules.push_back(std::move(module));
    };
    // XJERV01 at address 303, no known fault.
    add(0, 303, QVersionNumber(2), 5, QStringLiteral("Main"), false);
    // XNEPO01 7: the erratic receive buffer only (fixed in 8).
    add(7, 0x1234, QVersionNumber(7), 0x1F, QStringLiteral("Shutters"), false);
    // XEXA02 3: both faults (fixed in 5 and in 4).
    add(36, 0x00ABCD, QVersionNumber(3), 0x0200, QStringLiteral("Inputs"), false);
    m_list << nullptr;
    // XVEDA01 20, away; a version below the affected ones.
    add(9, 77, QVersionNumber(20), 0xFFFF, QStringLiteral("Away dimmer"), true);
    // XJERV04 with a hostile name and a three-segment version.
    add(84, 0x100, QVersionNumber(3, 1, 2), 1, QStringLiteral("=cmd;say \"hi\"\r\nnext"), false);
    // A virtual XMIRE01.
    add(6, 0xFFFFFE, QVersionNumber(254), 0, QStringLiteral("@virtual"), false);
}

void TestUtilsModuleReport::reportOfFixtureList()
{
    QVERIFY(Utils::generateModuleListCsv(m_list, m_dir->path()));
    const ModuleReportFiles files = readModuleReport(m_dir->path());

    QCOMPARE(moduleReportLines(files.csv), moduleReportLines(CsvHeaderModuleReport
                 + "\"XJERV01\";\"303\";\"0x0000012f\";\"303\";2;0;-;-;\r\n"
                   "\"XNEPO01\";\"117445172\";\"0x07001234\";\"4660\";7;0;X (req v8);-;\r\n"
                   "\"XEXA02\";\"604023757\";\"0x2400abcd\";\"43981\";3;0;X (req v5);X (req v4);\r\n"
                   "\"XVEDA01\";\"150995021\";\"0x0900004d\";\"77\";20;1;-;-;\r\n"
                   "\"XJERV04\";\"1409286400\";\"0x54000100\";\"256\";3.1.2;0;-;-;\r\n"
                   "\"XMIRE01\";\"117440510\";\"0x06fffffe\";\"16777214\";254;0;X (req v255);-;\r\n"));
    QCOMPARE(moduleReportLines(files.csvForLog),
             moduleReportLines(CsvForLogHeaderModuleReport
                 + "\"XJERV01\";\"Main [303]\";\"303\";\"0x0000012f\";\"5\";\"0x0005\";\"303\";2;\r\n"
                   "\"XNEPO01\";\"Shutters [4660]\";\"117445172\";\"0x07001234\";\"31\";\"0x001f\";\"4660\";7;\r\n"
                   "\"XEXA02\";\"Inputs [43981]\";\"604023757\";\"0x2400abcd\";\"512\";\"0x0200\";\"43981\";3;\r\n"
                   "\"XVEDA01\";\"Away dimmer [77]\";\"150995021\";\"0x0900004d\";\"65535\";\"0xffff\";\"77\";20;\r\n"
                   "\"XJERV04\";\"'=cmd;say \"\"hi\"\" next [256]\";\"1409286400\";\"0x54000100\";\"1\";\"0x0001\";"
                   "\"256\";3.1.2;\r\n"
                   "\"XMIRE01\";\"'@virtual [Virtual-1]\";\"117440510\";\"0x06fffffe\";\"0\";\"0x0000\";\"16777214\";"
                   "254;\r\n"));
    QCOMPARE(moduleReportLines(files.txt), moduleReportLines("XJERV01[303]\r\n"
                                   "XNEPO01[4660]\r\n"
                                   "XEXA02[43981]\r\n"
                                   "XVEDA01[77]\r\n"
                                   "XJERV04[256]\r\n"
                                   "XMIRE01[Virtual module-1]\r\n"));
    // The whole bytes, line ends included.
    QVERIFY(files.csv.endsWith("254;0;X (req v255);-;\r\n"));

    // Nothing else is left in the folder (no temporary file).
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList({"module_report.csv", "module_report.txt", "module_report_for_log.csv"}));

    // A second report replaces the first.
    m_list = {m_list.first()};
    QVERIFY(Utils::generateModuleListCsv(m_list, m_dir->path()));
    QCOMPARE(readModuleReport(m_dir->path()).txt, QByteArray("XJERV01[303]\r\n"));
}

void TestUtilsModuleReport::emptyList()
{
    QVERIFY(Utils::generateModuleListCsv({}, m_dir->path()));
    const ModuleReportFiles files = readModuleReport(m_dir->path());
    QCOMPARE(files.csv, CsvHeaderModuleReport);
    QCOMPARE(files.csvForLog, CsvForLogHeaderModuleReport);
    const QFileInfo txt(QDir(m_dir->path()).filePath(Utils::ModuleReportTxtName));
    QVERIFY(txt.isFile());
    QCOMPARE(txt.size(), 0);
}

void TestUtilsModuleReport::failedReportKeepsThePreviousOne_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("text file") << QString(Utils::ModuleReportTxtName);
    QTest::newRow("first table") << QString(Utils::ModuleReportCsvName);
    QTest::newRow("table for the log") << QString(Utils::ModuleReportForLogCsvName);
}

void TestUtilsModuleReport::failedReportKeepsThePreviousOne()
{
    QFETCH(QString, blocked);

    // An earlier report, then one of its files replaced by a folder, which no file can replace.
    const QList<QBaseModule*> earlier = {m_list.at(1), m_list.at(2)};
    QVERIFY(Utils::generateModuleListCsv(earlier, m_dir->path()));
    const ModuleReportFiles before = readModuleReport(m_dir->path());
    const QDir dir(m_dir->path());
    QVERIFY(QFile::remove(dir.filePath(blocked)));
    QVERIFY(dir.mkdir(blocked));
    const QStringList entries = dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);

    QVERIFY(!Utils::generateModuleListCsv(m_list, m_dir->path()));
    const ModuleReportFiles after = readModuleReport(m_dir->path());
    if (blocked != QLatin1String(Utils::ModuleReportCsvName))
        QCOMPARE(after.csv, before.csv);
    if (blocked != QLatin1String(Utils::ModuleReportForLogCsvName))
        QCOMPARE(after.csvForLog, before.csvForLog);
    if (blocked != QLatin1String(Utils::ModuleReportTxtName))
        QCOMPARE(after.txt, before.txt);
    QCOMPARE(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), entries);

    // A folder that does not exist is not made.
    const QString missing = dir.filePath(QStringLiteral("missing"));
    QVERIFY(!Utils::generateModuleListCsv(m_list, missing));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestUtilsModuleReport::failingDiskKeepsThePreviousReport_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("sync EIO") << "sync" << EIO << qint64(-1);
    QTest::newRow("close EIO") << "close" << EIO << qint64(-1);
    QTest::newRow("rename EIO") << "rename" << EIO << qint64(-1);
    QTest::newRow("disk full at byte 10") << "none" << ENOSPC << qint64(10);
}

// The disk fails under the report: no file is replaced and none is left aside.
void TestUtilsModuleReport::failingDiskKeepsThePreviousReport()
{
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(qint64, limit);
    QVERIFY(Utils::generateModuleListCsv({m_list.at(1)}, m_dir->path()));
    const ModuleReportFiles before = readModuleReport(m_dir->path());
    const QDir dir(m_dir->path());
    const QStringList entries = dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    {
        TestFailingDisk disk(TestFailingDisk::stepNamed(step), error, limit);
        QVERIFY(!Utils::generateModuleListCsv(m_list, m_dir->path()));
    }
    const ModuleReportFiles after = readModuleReport(m_dir->path());
    QCOMPARE(after.csv, before.csv);
    QCOMPARE(after.csvForLog, before.csvForLog);
    QCOMPARE(after.txt, before.txt);
    QCOMPARE(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), entries);
}

void TestUtilsModuleReport::reportPathFromProjectName_data()
{
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("fileName");

    const QString longName(300, QLatin1Char('a'));
    QTest::newRow("plain") << QStringLiteral("Kitchen-1.v2") << QStringLiteral("Kitchen-1.v2_info.txt");
    QTest::newRow("../x") << QStringLiteral("../x") << QStringLiteral(".._x_info.txt");
    QTest::newRow("/etc/p") << QStringLiteral("/etc/p") << QStringLiteral("_etc_p_info.txt");
    QTest::newRow("a/b") << QStringLiteral("a/b") << QStringLiteral("a_b_info.txt");
    QTest::newRow("a\\b") << QStringLiteral("a\\b") << QStringLiteral("a_b_info.txt");
    QTest::newRow("empty") << QString() << QStringLiteral("project_info.txt");
    QTest::newRow("..") << QStringLiteral("..") << QStringLiteral("project_info.txt");
    QTest::newRow(".") << QStringLiteral(".") << QStringLiteral("project_info.txt");
    QTest::newRow("Villa \u00c9t\u00e9") << QStringLiteral("Villa \u00c9t\u00e9") << QStringLiteral("Villa_Ete_info.txt");
    QTest::newRow("long") << longName << QString(Utils::MaxReportNameLength, QLatin1Char('a')) + "_info.txt";
    QTest::newRow("zero and line break") << QStringLiteral("a\0b\nc") << QStringLiteral("a_b_c_info.txt");
}

void TestUtilsModuleReport::reportPathFromProjectName()
{
    QFETCH(QString, projectName);
    QFETCH(QString, fileName);

    const QString log = QDir(m_dir->path()).filePath(QStringLiteral("Log"));
    QVERIFY(QDir().mkpath(log));
    const QString path = Utils::getReportPathInFolder(log, projectName, QStringLiteral("_info.txt"));
    QCOMPARE(path, QDir(log).filePath(fileName));
    const QFileInfo info(path);
    QCOMPARE(QFileInfo(info.absolutePath()).canonicalFilePath(), QFileInfo(log).canonicalFilePath());
    // A plain name that can be written.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestUtilsModuleReport::reportPathRefusedOutsideAFolder()
{
    const QString missing = QDir(m_dir->path()).filePath(QStringLiteral("missing"));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Report file refused: it would not lie in the folder ") + missing));
    QVERIFY(Utils::getReportPathInFolder(missing, QStringLiteral("x"), QStringLiteral("_info.txt")).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "Report file refused: it would not lie in the folder ");
    QVERIFY(Utils::getReportPathInFolder(QString(), QStringLiteral("x"), QStringLiteral("_info.txt")).isEmpty());
    // A suffix cannot carry a separator either.
    QCOMPARE(Utils::getReportPathInFolder(m_dir->path(), QStringLiteral("x"), QStringLiteral("/../y.txt")),
             QDir(m_dir->path()).filePath(QStringLiteral("x_.._y.txt")));
}

AMBERVAULT_TEST_APPLESS(TestUtilsModuleReport)
#include "tst_utilsmodulereport.moc"

#include "core/foundation/mydatetime.h"
#include "core/io/qbaseio.h"
#include "core/links/qlinkioio.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtTest>

// Saves that cannot write the whole project: a device that stops taking
// bytes, a writer whose tables were never built, a table past its 16-bit
// offsets. None may answer true for a file it did not write whole.
class TestObxSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void deviceStopsInEverySection_data();
    void deviceStopsInEverySection();
    void neverBuiltTablesAreBuilt();
    void fullTableFailsTheSave();

private:
    QByteArray m_saved;
};

namespace {

// Takes the first limit bytes, then refuses every write.
class SaveFaultsDevice : public QIODevice
{
public:
    explicit SaveFaultsDevice(qint64 limit)
        : m_limit(limit)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        if (m_written + size > m_limit)
            return -1;
        m_written += size;
        return size;
    }

private:
    qint64 m_limit;
    qint64 m_written = 0;
};

void fillSaveFaultsProject(MyObxManager& project)
{
    project.clear();
    TestObxProject::addEverything(project, true);
}

QByteArray savedSaveFaultsProject(MyObxManager& project, bool rebuildTables, MyObxFileWriter* writer = nullptr)
{
    QBuffer device;
    if (!device.open(QIODevice::WriteOnly))
        return QByteArray();
    MyObxFileWriter own(project);
    MyObxFileWriter& used = writer ? *writer : own;
    if (!used.saveObxToDisk(device, QStringLiteral("Villa"), true, rebuildTables, true))
        return QByteArray();
    return device.data();
}

} // namespace

void TestObxSaveFaults::initTestCase()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    MyObxManager project;
    fillSaveFaultsProject(project);
    m_saved = savedSaveFaultsProject(project, true);
    QVERIFY(!m_saved.isEmpty());
}

void TestObxSaveFaults::cleanupTestCase()
{
    MyDateTime::clearFixed();
}

void TestObxSaveFaults::deviceStopsInEverySection_data()
{
    // The new-generation blocks came last and their writes were not checked:
    // a device full there still gave true. One row per section header, one
    // per tenth QtData line and one per each of the last twenty lines.
    QTest::addColumn<qint64>("limit");
    const int qtData = m_saved.indexOf("QtData\r\n");
    const int lines = m_saved.count('\n');
    int start = 0;
    int line = 0;
    while (start < m_saved.size()) {
        const int end = m_saved.indexOf('\n', start) + 1;
        const bool header = end < m_saved.size() && m_saved.mid(end, 2) == "*[";
        const bool sampled = start > qtData && (line % 10 == 0 || line >= lines - 20);
        if (header || sampled)
            QTest::newRow(qPrintable(QStringLiteral("line %1").arg(line))) << qint64(start + (end - start) / 2);
        start = end;
        ++line;
    }
    QTest::newRow("last byte") << qint64(m_saved.size() - 1);
}

void TestObxSaveFaults::deviceStopsInEverySection()
{
    QFETCH(qint64, limit);
    MyObxManager project;
    fillSaveFaultsProject(project);
    project.setModified(true);
    SaveFaultsDevice device(limit);
    MyObxFileWriter writer(project);
    QVERIFY(!writer.saveObxToDisk(device, QStringLiteral("Villa"), true, true, true));
    QVERIFY(project.isModified());
}

void TestObxSaveFaults::neverBuiltTablesAreBuilt()
{
    // Without rebuildTables a fresh writer wrote empty tables and answered
    // true: the project was gone from the file.
    MyObxManager project;
    fillSaveFaultsProject(project);
    MyObxFileWriter fresh(project);
    QCOMPARE(savedSaveFaultsProject(project, false, &fresh), m_saved);
    // A writer that built its tables writes them again as they are.
    QCOMPARE(savedSaveFaultsProject(project, false, &fresh), m_saved);
}

void TestObxSaveFaults::fullTableFailsTheSave()
{
    // 80,000 links once saved as 65,536 records and the file reopened
    // without the rest, with true from the save.
    MyObxManager project;
    project.clear();
    QBaseModule* inputs = project.CreateModuleItem(QBaseModuleDefs::XQUMA04, 1, QVersionNumber(3));
    QBaseModule* relays = project.CreateModuleItem(QBaseModuleDefs::XMIRE01, 2, QVersionNumber(3));
    QVERIFY(inputs && relays);
    QBaseIo* input = inputs->getIo(0);
    QBaseIo* output = relays->getIo(0);
    QVERIFY(input && output);
    for (int i = 0; i < 0x10000; ++i)
        QVERIFY(input->addLink(new QLinkIoIo(&project, input, output)));
    project.setModified(true);
    QBuffer device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtWarningMsg, "Table Link is full: more than 65536 records, the project is not saved");
    QVERIFY(!writer.saveObxToDisk(device, QStringLiteral("Villa"), true, true, true));
    QVERIFY(device.data().isEmpty());
    QVERIFY(project.isModified());
    const QList<myObxConversionInfo::ErrorItem> report = writer.getSaveReport().getErrors();
    QCOMPARE(report.size(), 1);
    QCOMPARE(report.first().code, myObxConversionInfo::ErrTables);
    QCOMPARE(report.first().level, myObxConversionInfo::LevelError);
    QCOMPARE(report.first().description,
             QStringLiteral("The table Link cannot hold more than 65536 records. The project has not been saved."));

    // One link less than the table holds (its first record is blank): saved.
    QVERIFY(input->deleteLink(0));
    QVERIFY(writer.saveObxToDisk(device, QStringLiteral("Villa"), true, true, true));
    QVERIFY(writer.getSaveReport().getErrors().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestObxSaveFaults)
#include "tst_obxsavefaults.moc"

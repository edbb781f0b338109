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
    void largeFileGoesInChunks();
    void largeFileRefusedOrCut_data();
    void largeFileRefusedOrCut();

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

// Records each write; past limit bytes it refuses (-1) or, cutting, takes
// what is left below the limit.
class SaveChunksDevice : public QIODevice
{
public:
    explicit SaveChunksDevice(qint64 limit = -1, bool cut = false)
        : m_limit(limit)
        , m_cut(cut)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    QList<qint64> writes;
    QByteArray data;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* bytes, qint64 size) override
    {
        writes.append(size);
        if (m_limit >= 0 && data.size() + size > m_limit) {
            if (!m_cut)
                return -1;
            size = m_limit - data.size();
        }
        data.append(bytes, int(size));
        return size;
    }

private:
    qint64 m_limit;
    bool m_cut;
};

// Enough modules, I/Os and links for a file of several chunks.
void fillLargeSaveFaultsProject(MyObxManager& project)
{
    project.clear();
    QList<QBaseIo*> outputs;
    for (int r = 0; r < 400; ++r) {
        QBaseModule* relay = project.CreateModuleItem(QBaseModuleDefs::XMIRE01, quint32(r + 1), QVersionNumber(3));
        relay->setModuleName(QStringLiteral("Relay %1").arg(r + 1));
        for (int i = 0; i < relay->getNumberOfIo(); ++i)
            outputs.append(relay->getIo(i));
    }
    for (int p = 0; p < 150; ++p) {
        QBaseModule* inputs = project.CreateModuleItem(QBaseModuleDefs::XQUMA04, quint32(p + 1), QVersionNumber(3));
        for (int i = 0; i < inputs->getNumberOfIo(); ++i) {
            QBaseIo* input = inputs->getIo(i);
            for (int k = 0; k < 6; ++k) {
                auto* link = new QLinkIoIo(&project, input, outputs.at((p * 31 + i * 7 + k * 131) % outputs.size()));
                if (!input->addLink(link))
                    delete link;
            }
        }
    }
}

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

void TestObxSaveFaults::largeFileGoesInChunks()
{
    // The file goes to the device in large pieces, in order, whole; the
    // first section's header alone before them.
    MyObxManager project;
    fillLargeSaveFaultsProject(project);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("Villa"), true, true, true));
    const QByteArray whole = buffer.data();
    QVERIFY(whole.size() > 3 * MyObxFileWriter::ObxChunkSize);

    SaveChunksDevice device;
    project.setModified(true);
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(device, QStringLiteral("Villa"), true, true, true));
    QVERIFY(!project.isModified());
    QCOMPARE(device.data.size(), whole.size());
    QVERIFY(device.data == whole);
    QVERIFY(device.writes.size() >= 5);
    QCOMPARE(device.data.left(int(device.writes.at(0) + device.writes.at(1))),
             QByteArray("Version Fichier\r\n***************\r\n"));
    for (int i = 2; i + 1 < device.writes.size(); ++i) {
        QVERIFY2(device.writes.at(i) >= MyObxFileWriter::ObxChunkSize, qPrintable(QString::number(i)));
        QVERIFY2(device.writes.at(i) < MyObxFileWriter::ObxChunkSize + 4096, qPrintable(QString::number(i)));
    }

    // The file reads back whole.
    MyObxManager reopened;
    MyObxFileReader reader(reopened);
    QBuffer in;
    in.setData(device.data);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(reader.openObx(in, QStringLiteral("villa.obx"), false));
    int links = 0;
    int reopenedLinks = 0;
    for (const QBaseModule* module : project.getModuleList()) {
        const QBaseModule* again = reopened.getModuleFromAddress(module->getAbsoluteAdr());
        QVERIFY(again);
        QCOMPARE(again->getNumberOfIo(), module->getNumberOfIo());
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            links += module->getIo(i)->getNumberOfLink();
            reopenedLinks += again->getIo(i)->getNumberOfLink();
        }
    }
    QVERIFY(links > 3000);
    QCOMPARE(reopenedLinks, links);
}

void TestObxSaveFaults::largeFileRefusedOrCut_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("cut");
    const qint64 chunk = MyObxFileWriter::ObxChunkSize;
    for (const bool cut : {false, true}) {
        const char* how = cut ? "cut" : "refused";
        QTest::addRow("%s at once", how) << qint64(0) << cut;
        QTest::addRow("%s after the header", how) << qint64(40) << cut;
        QTest::addRow("%s in the first chunk", how) << chunk - 1 << cut;
        QTest::addRow("%s in the second chunk", how) << chunk + 1 << cut;
        QTest::addRow("%s in the third chunk", how) << 2 * chunk + 100 << cut;
        QTest::addRow("%s at the last byte", how) << qint64(-2) << cut;
    }
}

void TestObxSaveFaults::largeFileRefusedOrCut()
{
    // Wherever the device stops, the save answers false and the project
    // stays modified: nothing is reported as saved.
    QFETCH(qint64, limit);
    QFETCH(bool, cut);
    MyObxManager project;
    fillLargeSaveFaultsProject(project);
    if (limit == -2) {
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("Villa"), true, true, true));
        limit = buffer.data().size() - 1;
    }
    project.setModified(true);
    SaveChunksDevice device(limit, cut);
    MyObxFileWriter writer(project);
    QVERIFY(!writer.saveObxToDisk(device, QStringLiteral("Villa"), true, true, true));
    QVERIFY(project.isModified());
    QVERIFY(device.data.size() <= limit);
}

AMBERVAULT_TEST_APPLESS(TestObxSaveFaults)
#include "tst_obxsavefaults.moc"

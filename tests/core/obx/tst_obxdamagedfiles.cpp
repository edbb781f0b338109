#include "core/foundation/mydatetime.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxfilelines.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

// Damaged copies of the generated project holding every kind of object: cut,
// forged and cross-linked files. Each opens with report entries or fails
// with one, and what opened saves again.
class TestObxDamagedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void damagedFullProject_data();
    void damagedFullProject();
    void sharedChainsAreReadOnce();
    void cutFileSaysSoFirst_data();
    void cutFileSaysSoFirst();
    void leftOutLineMarksModified();
    void cutInQtDataHeader_data();
    void cutInQtDataHeader();

private:
    QByteArray m_saved;
};

namespace {

QByteArray savedDamagedFilesProject()
{
    MyObxManager project;
    project.clear();
    TestObxProject::addEverything(project, true);
    QBuffer device;
    if (!device.open(QIODevice::WriteOnly)
        || !MyObxFileWriter(project).saveObxToDisk(device, QStringLiteral("Villa"), true, true, true))
        return QByteArray();
    return device.data();
}

using DamagedFileLines = TestObxFileLines;

// The sections of a saved file, in order.
QList<QByteArray> damagedFileSections(const QByteArray& file)
{
    QList<QByteArray> names;
    const DamagedFileLines split(file);
    for (int i = 0; i + 1 < split.lines.size(); ++i) {
        if (split.lines.at(i + 1).startsWith("*[") && !split.lines.at(i).startsWith(' '))
            names.append(split.lines.at(i).trimmed());
    }
    return names;
}

// Every TIn record in use names the first link record as its chain head:
// each I/O shares one chain.
QByteArray sharedLinkChains(const QByteArray& file)
{
    DamagedFileLines split(file);
    for (int r : split.records("Inputs")) {
        QByteArray& line = split.lines[r];
        if (DamagedFileLines::byteAt(line, 0) != 1)
            continue;
        DamagedFileLines::setByte(line, 20, 3);
        DamagedFileLines::setByte(line, 22, 1);
        DamagedFileLines::setByte(line, 23, 0);
    }
    return split.join();
}

// Every link names the first condition record.
QByteArray sharedConditionChains(const QByteArray& file)
{
    DamagedFileLines split(file);
    for (int r : split.records("Link")) {
        QByteArray& line = split.lines[r];
        if (DamagedFileLines::byteAt(line, 0) != 1)
            continue;
        DamagedFileLines::setByte(line, 14, 1);
        DamagedFileLines::setByte(line, 15, 0);
    }
    return split.join();
}

// The top byte of the first module's address becomes a temperature zone's.
QByteArray moduleAddressOfZone(const QByteArray& file)
{
    DamagedFileLines split(file);
    for (int r : split.records("Modules")) {
        QByteArray& line = split.lines[r];
        if (DamagedFileLines::byteAt(line, 0) == 1 && DamagedFileLines::byteAt(line, 7) != 0) {
            DamagedFileLines::setByte(line, 7, 0xF7);
            break;
        }
    }
    return split.join();
}

// Every QtData value ending in a byte array declares nearly 2 GiB for it.
QByteArray forgedQtDataCounts(const QByteArray& file)
{
    DamagedFileLines split(file);
    for (int r : split.records("QtData")) {
        QByteArray raw = QByteArray::fromHex(split.lines.at(r).trimmed());
        for (int at = 9; at + 4 <= raw.size(); ++at) {
            if (qFromBigEndian<quint32>(raw.constData() + at) == quint32(raw.size() - at - 4) && raw.size() - at > 4) {
                qToBigEndian<quint32>(0x7FFFFFF0u, raw.data() + at);
                split.lines[r] = raw.toHex() + "\r\n";
                break;
            }
        }
    }
    return split.join();
}

// The file up to the middle of the section's first record line.
QByteArray cutInSection(const QByteArray& file, const QByteArray& section)
{
    const DamagedFileLines split(file);
    const QList<int> records = split.records(section);
    if (records.isEmpty())
        return QByteArray();
    int offset = 0;
    for (int i = 0; i < records.first(); ++i)
        offset += split.lines.at(i).size();
    return file.left(offset + split.lines.at(records.first()).size() / 2);
}

QList<myObxConversionInfo::ErrorItem> damagedFileEntries(const MyObxManager& project)
{
    QList<myObxConversionInfo::ErrorItem> entries;
    for (const myObxConversionInfo::ErrorItem& item : project.getConversionInfoConst().getErrors()) {
        if (item.code != myObxConversionInfo::ErrCloud)
            entries.append(item);
    }
    return entries;
}

bool openDamagedFile(MyObxManager& project, const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly))
        return false;
    MyObxFileReader reader(project);
    return reader.openObx(device, QStringLiteral("villa.obx"), true);
}

} // namespace

void TestObxDamagedFiles::initTestCase()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    m_saved = savedDamagedFilesProject();
    QVERIFY(!m_saved.isEmpty());
}

void TestObxDamagedFiles::cleanupTestCase()
{
    MyDateTime::clearFixed();
}

void TestObxDamagedFiles::damagedFullProject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray& saved = m_saved;
    // A record line cut in two, the rest of the file gone, in each section.
    for (const QByteArray& section : damagedFileSections(saved)) {
        const QByteArray cut = cutInSection(saved, section);
        if (!cut.isEmpty())
            QTest::newRow(("cut in " + section).constData()) << cut;
    }
    QTest::newRow("shared link chains") << sharedLinkChains(saved);
    QTest::newRow("shared condition chains") << sharedConditionChains(saved);
    QTest::newRow("module address of a zone") << moduleAddressOfZone(saved);
    QTest::newRow("forged QtData counts") << forgedQtDataCounts(saved);
}

void TestObxDamagedFiles::damagedFullProject()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(bytes != m_saved);
    MyObxManager project;
    const bool opened = openDamagedFile(project, bytes);
    // Failed or opened, the user is told what was wrong.
    QVERIFY2(!damagedFileEntries(project).isEmpty(), opened ? "opened without entries" : "failed without entries");
    if (!opened)
        return;
    // What opened saves whole and opens again.
    QBuffer device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    MyObxFileWriter writer(project);
    QVERIFY(writer.saveObxToDisk(device, QStringLiteral("Villa"), true, true, true));
    MyObxManager reopened;
    QVERIFY(openDamagedFile(reopened, device.data()));
}

void TestObxDamagedFiles::sharedChainsAreReadOnce()
{
    // Each I/O named one chain of links: every link was built once per I/O,
    // so a small file could build millions of objects.
    MyObxManager original;
    QVERIFY(openDamagedFile(original, m_saved));
    MyObxManager shared;
    QVERIFY(openDamagedFile(shared, sharedLinkChains(m_saved)));
    int links = 0;
    int ownersWithLinks = 0;
    for (const QBaseModule* module : shared.getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            const QBaseIo* io = module->getIo(index);
            if (io && io->getNumberOfLink() > 0) {
                links += io->getNumberOfLink();
                ++ownersWithLinks;
            }
        }
    }
    QCOMPARE(ownersWithLinks, 1);
    QVERIFY(links <= TestObxProject::countLinks(original));
    QVERIFY(shared.getConversionInfoConst().containsError(myObxConversionInfo::ErrTables));
}

void TestObxDamagedFiles::cutFileSaysSoFirst_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lastSection");
    const QByteArray& saved = m_saved;
    for (const QByteArray& section : damagedFileSections(saved)) {
        const QByteArray cut = cutInSection(saved, section);
        if (!cut.isEmpty())
            QTest::newRow(("cut in " + section).constData()) << cut << QString::fromLatin1(section);
    }
    const int qtData = saved.indexOf("\r\nQtData\r\n");
    QVERIFY(qtData > 0);
    QTest::newRow("cut at a line end before QtData") << saved.left(qtData + 2) << QStringLiteral("Variable systeme");
    QTest::newRow("first half") << saved.left(saved.size() / 2) << QString();
    QTest::newRow("last line cut") << saved.left(saved.size() - 12) << QStringLiteral("QtData");
}

// A file cut short opens with what was read; the report's first entry says
// that it ends early and where, and the project waits to be saved again.
void TestObxDamagedFiles::cutFileSaysSoFirst()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lastSection);
    MyObxManager project;
    if (!openDamagedFile(project, bytes)) {
        QVERIFY(!damagedFileEntries(project).isEmpty());
        return;
    }
    const QList<myObxConversionInfo::ErrorItem>& entries = project.getConversionInfoConst().getErrors();
    QVERIFY(!entries.isEmpty());
    const QString first = entries.first().description;
    QVERIFY2(first.startsWith(QStringLiteral("The project file ends early: only its first %1 bytes (").arg(bytes.size())),
             qPrintable(first));
    if (!lastSection.isEmpty())
        QVERIFY2(first.contains(QStringLiteral("up to the section \"%1\"").arg(lastSection)), qPrintable(first));
    QCOMPARE(entries.first().level, myObxConversionInfo::LevelError);
    QVERIFY(project.isModified());

    // The whole file says nothing of the kind.
    MyObxManager whole;
    QVERIFY(openDamagedFile(whole, m_saved));
    for (const myObxConversionInfo::ErrorItem& item : whole.getConversionInfoConst().getErrors())
        QVERIFY2(!item.description.contains(QLatin1String("ends early")), qPrintable(item.description));
    QVERIFY(!whole.isModified());
}

// A line the reader leaves out is a change the user is asked to save.
void TestObxDamagedFiles::leftOutLineMarksModified()
{
    QByteArray bytes = m_saved;
    const int link = bytes.indexOf("\r\nLink\r\n");
    QVERIFY(link > 0);
    const int record = bytes.indexOf("\r\n ", link + 8) + 3;
    bytes[record + 3] = 'g';
    MyObxManager project;
    QVERIFY(openDamagedFile(project, bytes));
    QVERIFY(project.getConversionInfoConst().containsError(myObxConversionInfo::ErrTables));
    QVERIFY(project.isModified());
}

void TestObxDamagedFiles::cutInQtDataHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("nameRead");
    const QByteArray header("QtData\r\n*[ 1]***\r\n");
    const int at = m_saved.indexOf("\r\n" + header) + 2;
    QVERIFY(at > 2);
    for (int length = 1; length <= header.size(); ++length) {
        const QByteArray kept = header.left(length);
        QTest::addRow("\"%s\"", kept.toPercentEncoding("*[] ").constData())
            << m_saved.left(at + length) << (length >= 6);
    }
}

// A file cut in or just after the QtData section's name and version lines
// holds no value there, not even the installation settings every file of
// the current format starts it with: it ends early, and each entry of the
// report is said once.
void TestObxDamagedFiles::cutInQtDataHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, nameRead);
    MyObxManager project;
    QVERIFY(openDamagedFile(project, bytes));
    const QList<myObxConversionInfo::ErrorItem>& entries = project.getConversionInfoConst().getErrors();
    QVERIFY(!entries.isEmpty());
    const QString first = entries.first().description;
    QVERIFY2(first.startsWith(QStringLiteral("The project file ends early: only its first %1 bytes (").arg(bytes.size())),
             qPrintable(first));
    if (nameRead)
        QVERIFY2(first.contains(QLatin1String("up to the section \"QtData\"")), qPrintable(first));
    QCOMPARE(entries.first().level, myObxConversionInfo::LevelError);
    QVERIFY(project.isModified());
    QStringList said;
    for (const myObxConversionInfo::ErrorItem& item : entries) {
        QVERIFY2(!said.contains(item.description), qPrintable("said twice: " + item.description));
        said.append(item.description);
    }
    QVERIFY2(said.contains(QStringLiteral(
                 "The installation settings are missing from the project file: the default settings are used.")),
             qPrintable(said.join('|')));
}

AMBERVAULT_TEST_APPLESS(TestObxDamagedFiles)
#include "tst_obxdamagedfiles.moc"

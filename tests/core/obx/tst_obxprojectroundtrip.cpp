#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilereader.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qhorlobj.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtTest>

// One project holding every kind of object the file carries, saved, opened
// and saved again.
class TestObxProjectRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void everyObjectKind_data();
    void everyObjectKind();
    void openingChangesOnlyWhatItReports_data();
    void openingChangesOnlyWhatItReports();
};

namespace {

bool roundTripOpen(const QByteArray& bytes, MyObxManager& project)
{
    return TestObxProject::openedFrom(bytes, project);
}

// The record lines of one table section of a saved file.
int sectionRecordCount(const QByteArray& file, const QByteArray& name)
{
    const QList<QByteArray> lines = file.split('\n');
    int count = 0;
    bool inside = false;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.endsWith('\r') ? raw.left(raw.size() - 1) : raw;
        if (!inside) {
            inside = line == name;
            continue;
        }
        if (line.startsWith('*'))
            continue;
        if (!line.startsWith(' '))
            break;
        ++count;
    }
    return count;
}

} // namespace

void TestObxProjectRoundTrip::everyObjectKind_data()
{
    // The file must not depend on the order of the hashes behind the model.
    QTest::addColumn<int>("hashSeed");
    QTest::addColumn<bool>("withLinks");
    QTest::newRow("seed 0") << 0 << false;
    QTest::newRow("random seed") << -1 << false;
    QTest::newRow("links, seed 0") << 0 << true;
    QTest::newRow("links, random seed") << -1 << true;
}

void TestObxProjectRoundTrip::everyObjectKind()
{
    QFETCH(int, hashSeed);
    QFETCH(bool, withLinks);
    qSetGlobalQHashSeed(hashSeed);
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    TestObxProject::addEverything(project, withLinks);
    // Every link the generator means to add found its objects.
    QCOMPARE(TestObxProject::countLinks(project), withLinks ? 47 : 0);

    const QByteArray first = TestObxProject::savedBytes(project);
    QVERIFY(!first.isEmpty());
    if (withLinks) {
        // Conditions and regulation links beside the blank first records.
        QVERIFY(sectionRecordCount(first, "Condition") > 5);
        QVERIFY(sectionRecordCount(first, "LinkTemperature") > 3);
    }
    MyObxManager opened;
    {
        const TestLog::Lines log(false);
        QVERIFY(roundTripOpen(first, opened));
        // A file the program wrote opens without a reference it cannot find
        // again (system variables, the records of a shutter's second half,
        // an XKOLA's placeholder outputs, an XLUXA02 without outputs) and
        // without a reading entry in the load report. The generated project
        // keeps the findings of the project checks (cloud, module versions,
        // profiles).
        QCOMPARE(log.lines().filter(QStringLiteral("USN not found for ZV2 Offset")).join(QLatin1Char('\n')),
                 QString());
        QCOMPARE(log.lines().filter(QStringLiteral("Dmx input not found")).join(QLatin1Char('\n')), QString());
        for (const myObxConversionInfo::ErrorItem& entry : opened.getConversionInfoConst().getErrors()) {
            QVERIFY2(entry.code == myObxConversionInfo::ErrCloud || entry.code == myObxConversionInfo::ErrModule
                         || entry.code == myObxConversionInfo::ErrTempProfile,
                     qPrintable(opened.getConversionInfoConst().getAllInfo()));
        }
    }
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    const QByteArray second = TestObxProject::savedBytes(opened);
    if (!withLinks) {
        QCOMPARE(second, first);
    } else {
        // Links keep no serial in the file: opening draws one for each from
        // the installation's counter, the one value that moves.
        const quint32 linkSerials = opened.getParamGlobal().getLastUniqueSerial()
                                    - project.getParamGlobal().getLastUniqueSerial();
        QCOMPARE(int(linkSerials), TestObxProject::countLinks(project));
        const QList<QByteArray> firstLines = first.split('\n');
        const QList<QByteArray> secondLines = second.split('\n');
        QCOMPARE(secondLines.size(), firstLines.size());
        const QByteArray counterRecord = QByteArray("MyParamGlobal").toHex();
        for (int i = 0; i < firstLines.size(); ++i) {
            if (firstLines.at(i) != secondLines.at(i))
                QVERIFY2(firstLines.at(i).contains(counterRecord), qPrintable(QString::number(i)));
        }
    }
    MyDateTime::clearFixed();
    qSetGlobalQHashSeed(-1);
}

void TestObxProjectRoundTrip::openingChangesOnlyWhatItReports_data()
{
    QTest::addColumn<bool>("systemClocks");
    QTest::newRow("with its system clocks") << true;
    QTest::newRow("without system clocks") << false;
}

// A one-master project opens unmodified; when opening sets up the system
// clocks it is modified, and the load report says why.
void TestObxProjectRoundTrip::openingChangesOnlyWhatItReports()
{
    QFETCH(bool, systemClocks);
    MyObxManager project;
    QVERIFY(project.CreateModuleItem(QBaseModuleDefs::XJERV04, 0x123, QVersionNumber(2)));
    if (systemClocks)
        QVERIFY(project.createSystemClocks(true));
    const QByteArray saved = TestObxProject::savedBytes(project);
    QVERIFY(!saved.isEmpty());
    MyObxManager opened;
    QVERIFY(roundTripOpen(saved, opened));
    QCOMPARE(opened.isModified(), !systemClocks);
    const QString clocks = QStringLiteral("The sunrise and sunset clocks of the installation have been set up again: "
                                          "save the project to keep them.");
    QCOMPARE(opened.getConversionInfoConst().getAllInfo().contains(clocks), !systemClocks);
    QCOMPARE(opened.getClockList().size(), 2);
}

AMBERVAULT_TEST_APPLESS(TestObxProjectRoundTrip)
#include "tst_obxprojectroundtrip.moc"

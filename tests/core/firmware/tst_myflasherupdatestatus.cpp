/*
 * Feeds update status texts of one master module to the updater and checks the record it keeps:
 * install state, shown text, times and version state. The clock is fixed and moved by hand, so
 * gaps and ages are exact and no test waits for real time to pass. The texts enter through say(),
 * which sets the clock and then the module's status; record() reads the result back. The version
 * tests call the updater's timer slots directly and set the scan's task index to make the scan
 * look busy or done.
 */
#include "flasherupdaterig.h"

#include "core/firmware/myflasherftpupdater.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/foundation/mydatetime.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"

#include <QtTest>

namespace UpdateStatusTest {

constexpr quint32 Jerv04Adr = 0x54000300;

// Second 0 for the offsets used in the tests; UTC keeps the sums free of daylight saving changes.
QDateTime start()
{
    return QDateTime(QDate(2026, 5, 4), QTime(8, 0), Qt::UTC);
}

} // namespace UpdateStatusTest

using namespace UpdateStatusTest;

class TestMyFlasherUpdateStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestTreatComPcRig::registerTypes(); }
    void init();
    void cleanup();

    void installRunsToRestarted();
    void silenceBetweenRunningTexts_data();
    void silenceBetweenRunningTexts();
    void letterCase_data();
    void letterCase();
    void abortReturnsToRunning();
    void elapsedTime();
    void blueAndRedRefresh();
    void versionQuestionsWaitForQuiet();
    void downgradeStoredWithoutModifyingProject();
    void versionRowsAtEachModuleEnd();

private:
    void say(const char* text, int atSeconds);
    MyModuleInfoModel* record() { return m_rig.updater->getLastStatus(Jerv04Adr); }

    FlasherUpdateRig m_rig;
    MyJerv04Module* m_master = nullptr;
};

void TestMyFlasherUpdateStatus::init()
{
    QVERIFY(m_rig.open());
    m_master = m_rig.add(new MyJerv04Module(Jerv04Adr, QVersionNumber(1)));
    m_master->setOsVersion(QVersionNumber(2, 0, 0));
    // The fake reports the same version as the module already holds, so a version question brings
    // no change unless a test alters this text first.
    m_rig.rig.master->addModule(Jerv04Adr).versionText = "PROG C 2.0.0";
    m_rig.build();
    // Tests that set a status without say() rely on this start time.
    MyDateTime::setFixed(start());
}

void TestMyFlasherUpdateStatus::cleanup()
{
    // The fixed time is set through static calls and so outlives the rig; it has to be released
    // here.
    MyDateTime::clearFixed();
    m_rig.destroy();
}

void TestMyFlasherUpdateStatus::say(const char* text, int atSeconds)
{
    // The clock moves first, because the record takes its times from it while the text is being
    // handled.
    MyDateTime::setFixed(start().addSecs(atSeconds));
    m_master->setUpdateStatus(QByteArray(text));
}

void TestMyFlasherUpdateStatus::installRunsToRestarted()
{
    say("Archive uncompress started", 0);
    QCOMPARE(record()->getLastStatusStep(), MyFlasherEnums::ModuleStateUncompressing);
    QCOMPARE(record()->getLastUpdateString(), QString("Archive uncompress started"));
    say("Writing rootfs", 10);
    QCOMPARE(record()->getLastStatusStep(), MyFlasherEnums::ModuleStateUpdating);
    // The rootfs text advances the state but does not replace the text shown.
    QCOMPARE(record()->getLastUpdateString(), QString("Archive uncompress started"));
    const int refreshes = m_rig.listRefreshes;
    say("System is running", 20);
    // The last text came 10 s ago, far below the 90 s limit tested further down. It is the running
    // install that turns this text into a restart.
    QCOMPARE(record()->getLastStatusStep(), MyFlasherEnums::ModuleStateRestarted);
    QCOMPARE(record()->getLastUpdateString(),
             QString("%1 is updated and has restarted!").arg(m_master->getModuleNameWithAdr(false, false)));
    QCOMPARE(record()->getLastUpdateTime(), start().addSecs(20));
    // The restart must refresh the list exactly once, hence the count taken just before it.
    QCOMPARE(m_rig.listRefreshes, refreshes + 1);
}

void TestMyFlasherUpdateStatus::silenceBetweenRunningTexts_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("state");
    // The limit is exclusive: second texts at 1090 and 1091 give gaps of 90 and 91 s, and only the
    // latter counts as a restart.
    QTest::newRow("90 s") << 90 << int(MyFlasherEnums::ModuleStateRunning);
    QTest::newRow("91 s") << 91 << int(MyFlasherEnums::ModuleStateRestarted);
}

void TestMyFlasherUpdateStatus::silenceBetweenRunningTexts()
{
    QFETCH(int, gap);
    QFETCH(int, state);
    // The first text has no gap before it.
    say("is running", 1000);
    QCOMPARE(record()->getLastStatusStep(), MyFlasherEnums::ModuleStateRunning);
    say("is running", 1000 + gap);
    QCOMPARE(int(record()->getLastStatusStep()), state);
    // The time of the last running text moves on in both rows, so the next gap is measured from
    // here.
    QCOMPARE(record()->getLastIsRunning(), start().addSecs(1000 + gap));
}

void TestMyFlasherUpdateStatus::letterCase_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("runningSeen");
    // The running text is matched with its case, the install words below without. For this row the
    // state alone proves little, since the module counts as running anyway; the unset running time
    // shows that the text was not recognised.
    QTest::newRow("Is Running is not running") << QStringList{"System Is Running"} << int(MyFlasherEnums::ModuleStateRunning)
                                               << false;
    QTest::newRow("UNCOMPRESS") << QStringList{"UNCOMPRESS"} << int(MyFlasherEnums::ModuleStateUncompressing) << false;
    QTest::newRow("ROOTFS") << QStringList{"uncompress", "ROOTFS"} << int(MyFlasherEnums::ModuleStateUpdating) << false;
    QTest::newRow("ABORT") << QStringList{"uncompress", "ABORTED"} << int(MyFlasherEnums::ModuleStateRunning) << false;
}

void TestMyFlasherUpdateStatus::letterCase()
{
    QFETCH(QStringList, texts);
    QFETCH(int, state);
    QFETCH(bool, runningSeen);
    // The clock stands still through the loop, so no gap between texts can influence the state.
    for (const QString& text : texts)
        m_master->setUpdateStatus(text.toUtf8());
    QCOMPARE(int(record()->getLastStatusStep()), state);
    QCOMPARE(!record()->getLastIsRunning().isNull(), runningSeen);
}

void TestMyFlasherUpdateStatus::abortReturnsToRunning()
{
    say("uncompress", 0);
    say("rootfs", 1);
    say("Update abort: no space", 2);
    QCOMPARE(record()->getLastStatusStep(), MyFlasherEnums::ModuleStateRunning);
    // Unlike the rootfs text, the abort text does replace the one shown, so the reason stays
    // visible.
    QCOMPARE(record()->getLastUpdateString(), QString("Update abort: no space"));
}

void TestMyFlasherUpdateStatus::elapsedTime()
{
    say("uncompress", 0);
    MyDateTime::setFixed(start().addSecs(187));
    // Minutes are not padded, seconds take two digits: 187 s is 3 times 60 plus 7, shown as 3:07,
    // and 5 s is shown as 0:05.
    QCOMPARE(m_rig.updater->addTimestamp(*record()), QString("uncompress (3:07 ago)"));
    MyDateTime::setFixed(start().addSecs(5));
    QCOMPARE(m_rig.updater->addTimestamp(*record()), QString("uncompress (0:05 ago)"));
}

void TestMyFlasherUpdateStatus::blueAndRedRefresh()
{
    say("Downloading", 0);
    MyDateTime::setFixed(start().addSecs(65));
    // The slot is called directly in place of waiting for its timer; 65 s after the text it must
    // show 1:05.
    m_rig.updater->cb_timer_refreshXjervxStatus();
    QCOMPARE(m_rig.statusRows.value(Jerv04Adr), QString("Downloading (1:05 ago)"));
    QCOMPARE(m_rig.statusColors.value(Jerv04Adr), QString("blue"));
    // A version question that failed shows its error in red while the module runs.
    record()->setLastError(MyTreatComPc::ComFailure);
    record()->setLastErrorString(m_rig.rig.manager->getErrorText(MyTreatComPc::ComFailure));
    m_rig.updater->cb_timer_refreshXjervxStatus();
    // The error replaces the whole row, age included. The blank at the end belongs to the expected
    // text.
    QCOMPARE(m_rig.statusRows.value(Jerv04Adr), QString("Communication Failure, master not connected "));
    QCOMPARE(m_rig.statusColors.value(Jerv04Adr), QString("red"));
}

void TestMyFlasherUpdateStatus::versionQuestionsWaitForQuiet()
{
    say("uncompress", 0);
    say("rootfs", 1);
    say("is running", 2);
    // The scan between its steps: no question, but the evaluation runs.
    m_rig.scan->setTaskIndex(MyFlasherEnums::SubTaskGetModIP);
    m_rig.updater->cb_timer_refreshVersion();
    runForTreatComPc(50);
    for (const FakeMasterFrame& frame : m_rig.rig.master->receivedFrames())
        QVERIFY(frame.command != MyFrameDecEnum::COASKVERSION);
    QCOMPARE(m_rig.versionRows.value(Jerv04Adr), QString("Update successful."));
    // The question is put off, not dropped: the state stays at waiting until the scan is done.
    QCOMPARE(record()->getUpgradedVersionState(), MyFlasherEnums::VersionStateWaiting);

    // Quiet: asked once; an equal version sends nothing new.
    m_rig.scan->setTaskIndex(MyFlasherEnums::SubTaskDone);
    m_rig.updater->cb_timer_refreshVersion();
    QCOMPARE(record()->getUpgradedVersionState(), MyFlasherEnums::VersionStateRequested);
    // Leaves time for the answer, 2.0.0, which equals the version stored in init().
    runForTreatComPc(100);
    // Emptied so that an entry found afterwards could come only from the next call. The same
    // device is used in the test of the rows below.
    m_rig.versionRows.clear();
    m_rig.updater->cb_timer_refreshVersion();
    QVERIFY(!m_rig.versionRows.contains(Jerv04Adr));
    int asked = 0;
    for (const FakeMasterFrame& frame : m_rig.rig.master->receivedFrames())
        asked += frame.command == MyFrameDecEnum::COASKVERSION ? 1 : 0;
    QCOMPARE(asked, 1);
}

void TestMyFlasherUpdateStatus::downgradeStoredWithoutModifyingProject()
{
    say("uncompress", 0);
    say("rootfs", 1);
    say("is running", 2);
    // Lower than the 2.0.0 set in init(), which is what makes the answer a downgrade. It has to be
    // in place before the question is sent.
    m_rig.rig.master->emulatedModule(Jerv04Adr)->versionText = "PROG C 1.5.0";
    m_rig.rig.project->setModified(false);
    m_rig.updater->cb_timer_refreshVersion();
    QVERIFY(m_rig.waitVersionText(Jerv04Adr, "Downgraded to version 1.5.0."));
    QCOMPARE(m_master->getOsVersion(), QVersionNumber(1, 5, 0));
    QCOMPARE(record()->getUpgradedVersionState(), MyFlasherEnums::VersionStateDowngraded);
    // The module's version was changed just above, yet storing it must not leave the project with
    // unsaved changes.
    QVERIFY(!m_rig.rig.project->isModified());
}

void TestMyFlasherUpdateStatus::versionRowsAtEachModuleEnd()
{
    say("uncompress", 0);
    say("rootfs", 1);
    say("is running", 2);
    // The scan between its steps: no question, only the rows.
    m_rig.scan->setTaskIndex(MyFlasherEnums::SubTaskGetModIP);
    m_rig.updater->cb_updateNext();
    QCOMPARE(m_rig.versionRows.value(Jerv04Adr), QString("Update successful."));

    // The end of the next module: nothing new to show for this one.
    m_rig.versionRows.clear();
    m_rig.updater->cb_updateNext();
    QVERIFY(!m_rig.versionRows.contains(Jerv04Adr));

    // A change of the record is shown at the next end.
    record()->setUpgradedVersionState(MyFlasherEnums::VersionStateUpgraded);
    m_rig.updater->cb_updateNext();
    QCOMPARE(m_rig.versionRows.value(Jerv04Adr), QString("Updated to version 2.0.0."));
    // So is a version the module reports.
    m_master->setOsVersion(QVersionNumber(2, 1, 0));
    m_rig.updater->cb_updateNext();
    QCOMPARE(m_rig.versionRows.value(Jerv04Adr), QString("Updated to version 2.1.0."));

    // Rows made anew show every record again.
    m_rig.versionRows.clear();
    m_rig.updater->cb_updateNext();
    QVERIFY(!m_rig.versionRows.contains(Jerv04Adr));
    // Tells the updater that its rows were rebuilt. Without this call the unchanged record is held
    // back, as the check before it shows.
    m_rig.updater->cb_versionRowsRefreshed();
    m_rig.updater->cb_updateNext();
    QCOMPARE(m_rig.versionRows.value(Jerv04Adr), QString("Updated to version 2.1.0."));

    // The refresh timer shows every record each time.
    m_rig.versionRows.clear();
    m_rig.updater->cb_timer_refreshVersion();
    QCOMPARE(m_rig.versionRows.value(Jerv04Adr), QString("Updated to version 2.1.0."));
}

AMBERVAULT_TEST_GUILESS(TestMyFlasherUpdateStatus)
#include "tst_myflasherupdatestatus.moc"

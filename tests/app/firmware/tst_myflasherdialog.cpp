#include "core/firmware/flasherscanrig.h"

#include "app/firmware/myflasherdiagnotreewidget.h"
#include "app/firmware/myflasherdialog.h"
#include "app/firmware/myflasherfirmwarelist.h"
#include "app/firmware/myflasherformview.h"
#include "core/com/myframedec.h"
#include "core/com/myframedecenum.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/project/myappinformation.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace tstflasherdialog {

constexpr quint32 DialogMasterAdr = FlasherScanRig::MasterAdr;
constexpr quint32 DialogBusAdr = 0x29000011;
constexpr quint32 DialogUpokAdr = 0x5D000050;


QByteArray firmwareImageDialogTest(int size, quint8 seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

// Module rows under the groups of a firmware-tool tree.
QStringList moduleRowsDialogTest(const QTreeWidget* tree)
{
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
            rows << tree->topLevelItem(i)->child(j)->text(0);
    }
    return rows;
}

} // namespace tstflasherdialog

using namespace tstflasherdialog;

class TstMyFlasherDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutTaskManager();
    void masterNotInProject();
    void masterWithoutChildren();
    void scanThenUpdateAll();
    void scanEndReachesViewBeforeProcessor();
    void closingStopsRunningSubTask();

private:
    // A master and, with children, a bus module with a newer image in the
    // firmware folder and an XUPOK02 with its cloud state, answered by the fake master.
    void addFixture(bool withChildren = true);
    // Runs the tool's window through the script: drive gets the window.
    void runTool(MyFlasherDialog& tool, const std::function<int(MyFlasherFormView*)>& drive);
    bool waitScanEnd(MyFlasherFormView* view);
    static void flushDeletes();

    FlasherScanRig m_scan;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<QWidget> m_host;
};

void TstMyFlasherDialog::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    TestTreatComPcRig::registerTypes();
    MyAppInformation::registerMetaType();
    MyNtpInfo::registerMetaType();
}

void TstMyFlasherDialog::init()
{
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_host = std::make_unique<QWidget>();
}

void TstMyFlasherDialog::cleanup()
{
    flushDeletes();
    m_host.reset();
    m_scan.destroy();
    m_answers.reset();
}

void TstMyFlasherDialog::flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstMyFlasherDialog::addFixture(bool withChildren)
{
    MyObxManager& project = *m_scan.rig.project;
    FakeMaster& fake = *m_scan.rig.master;
    auto* master = new MyJerv02Module(DialogMasterAdr, QVersionNumber(2, 0));
    QVERIFY(project.addModule(master));
    MyAppInformation header;
    header.setAppName(QStringLiteral("House"));
    header.setAppVersion(QVersionNumber(3, 4));
    fake.setAppHeader(TestStreams::streamed(header).leftJustified(MyAppInformation::getSVAppRawSize(), char(0)));
    fake.setNtpRecord(TestStreams::streamed(MyNtpInfo()));
    MyCloudStatus cloud;
    cloud.setAllowed(1);
    cloud.setRegistered(true);
    cloud.setConnected(true);
    fake.setCloudRecord(TestStreams::streamed(cloud));
    fake.setEthAddressAnswer(QByteArray::fromHex("0301c0a80002ffffff00"));
    fake.setTimeText("261214153000");
    if (!withChildren) {
        project.setModified(false);
        return;
    }

    auto* bus = new QJalen02Module(DialogBusAdr, QVersionNumber(1, 0));
    QVERIFY(project.addModule(bus));
    bus->assignNewParentModule(master);
    auto* upok = new MyUpok02Module(DialogUpokAdr, QVersionNumber(6));
    QVERIFY(project.addModule(upok));
    upok->assignNewParentModule(master);
    project.setModified(false);
    fake.addModule(DialogBusAdr, 4).helloVersion = 1;
    FakeMaster::EmulatedModule& emulatedUpok = fake.addLightModule(DialogUpokAdr);
    emulatedUpok.versionText = "PROG C 6.2";
    emulatedUpok.cloudRecord = TestStreams::streamed(cloud);
    emulatedUpok.ethAddressAnswer = QByteArray::fromHex("0381c0a80050");

    QDir().mkpath(QIniSettings::getFirmwarePath());
    QFile image(QIniSettings::getFirmwarePath() + QStringLiteral("/%1-OS-STM32-v7-release.bin").arg(bus->getRefName()));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(firmwareImageDialogTest(3000, 7));
}

void TstMyFlasherDialog::runTool(MyFlasherDialog& tool, const std::function<int(MyFlasherFormView*)>& drive)
{
    m_answers->setDriver(QStringLiteral("MyFlasherFormView"),
                         [&drive](QObject* dialog) { return drive(qobject_cast<MyFlasherFormView*>(dialog)); });
    tool.show();
}

bool TstMyFlasherDialog::waitScanEnd(MyFlasherFormView* view)
{
    auto* buttons = view->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* status = view->findChild<QLabel*>(QStringLiteral("labelStatus"));
    return waitForTreatComPc([&] { return buttons->isEnabled() && status->text() == QStringLiteral("Done."); },
                             10000);
}

void TstMyFlasherDialog::withoutTaskManager()
{
    MyFlasherDialog tool(m_host.get(), nullptr);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("Please open a communication port."));
    QVERIFY(!m_host->findChild<MyFlasherFormView*>());
    // The caller goes on as usual: nothing runs, nothing to reload.
    tool.show();
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QVERIFY(!tool.getReloadObxFile());
}

void TstMyFlasherDialog::masterNotInProject()
{
    QVERIFY(m_scan.open());
    // Another master in the project: not the one the task manager talks to.
    QVERIFY(m_scan.rig.project->addModule(new MyJerv02Module(0x52000200, QVersionNumber(2, 0))));
    MyFlasherDialog tool(m_host.get(), m_scan.rig.manager.get());
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("This Master is not in the application !"));
    QVERIFY(!m_host->findChild<MyFlasherFormView*>());
    tool.show();
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QVERIFY(!tool.getReloadObxFile());
    // Nothing was asked of the master.
    QVERIFY(m_scan.sentFrames().isEmpty());
}

void TstMyFlasherDialog::masterWithoutChildren()
{
    QVERIFY(m_scan.open());
    addFixture(false);
    MyFlasherDialog tool(m_host.get(), m_scan.rig.manager.get());
    QVERIFY(m_answers->asked.isEmpty());
    QStringList diagnosed;
    bool clockEnabled = false;
    runTool(tool, [&](MyFlasherFormView* view) {
        if (!waitScanEnd(view))
            return -1;
        clockEnabled = view->findChild<QPushButton*>(QStringLiteral("pbSetClock"))->isEnabled();
        diagnosed = moduleRowsDialogTest(view->findChild<MyFlasherDiagnoTreeWidget*>());
        // Connected: the master's clock can be set from here.
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("pbSetClock")), Qt::LeftButton);
        QTest::mouseClick(view->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return view->result();
    });
    QVERIFY(clockEnabled);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyFlasherFormView", "MyDateTimeSetup"}));
    const QBaseModule* master = m_scan.rig.project->getModuleFromAddress(DialogMasterAdr);
    QCOMPARE(diagnosed, QStringList({master->getModuleNameWithAdr(false, false)}));
    QVERIFY(!tool.getReloadObxFile());
}

void TstMyFlasherDialog::scanThenUpdateAll()
{
    QVERIFY(m_scan.open());
    addFixture();
    MyObxManager& project = *m_scan.rig.project;
    MyFlasherDialog tool(m_host.get(), m_scan.rig.manager.get());
    auto* view = m_host->findChild<MyFlasherFormView*>();
    QVERIFY(view);
    // Connected: the scan started with the tool, and the window cannot be closed freely.
    QVERIFY(!view->findChild<QDialogButtonBox*>()->isEnabled());

    QStringList diagnosed;
    QStringList listed;
    QString appName;
    QString statusAfter;
    runTool(tool, [&](MyFlasherFormView* shown) {
        auto* buttons = shown->findChild<QDialogButtonBox*>();
        auto* updateAll = shown->findChild<QPushButton*>(QStringLiteral("updateAllButton"));
        if (!waitScanEnd(shown))
            return -1;
        diagnosed = moduleRowsDialogTest(shown->findChild<MyFlasherDiagnoTreeWidget*>());
        listed = moduleRowsDialogTest(shown->findChild<MyFlasherFirmwareList*>());
        appName = shown->findChild<QLabel*>(QStringLiteral("labelAppName"))->text();
        // The bus module's newer image: the firmware tab comes forward with Update All.
        if (!updateAll->isEnabled()
            || shown->findChild<QTabWidget*>()->currentWidget() != shown->findChild<MyFlasherFirmwareList*>())
            return -2;
        m_scan.rig.master->emulatedModule(DialogBusAdr)->helloVersion = 7;
        QTest::mouseClick(updateAll, Qt::LeftButton);
        if (buttons->isEnabled())
            return -3;
        if (!waitForTreatComPc([&] { return buttons->isEnabled(); }, 20000))
            return -4;
        statusAfter = shown->findChild<QLabel*>(QStringLiteral("labelStatus"))->text();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return shown->result();
    });
    // The status line says how the update ended, not that it still runs.
    QCOMPARE(statusAfter, "The O.S. of " + project.getModuleFromAddress(DialogBusAdr)->getModuleNameWithAdr(false, false)
                              + " is updated.");
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyFlasherFormView"}));
    QCOMPARE(appName, QStringLiteral("House"));
    for (quint32 address : {DialogMasterAdr, DialogBusAdr, DialogUpokAdr}) {
        const QString row = project.getModuleFromAddress(address)->getModuleNameWithAdr(false, false);
        QVERIFY2(diagnosed.contains(row), qPrintable(row));
    }
    QVERIFY2(listed.contains(project.getModuleFromAddress(DialogBusAdr)->getModuleNameWithAdr(false, false)),
             qPrintable(listed.join(", ")));
    // The image went to the module, which now runs it.
    QCOMPARE(m_scan.rig.master->emulatedModule(DialogBusAdr)->program.left(3000), firmwareImageDialogTest(3000, 7));
    QVERIFY(waitForTreatComPc(
        [&] { return project.getModuleFromAddress(DialogBusAdr)->getVersion() == QVersionNumber(7); }, 10000));
    for (const MyUserQuestion::Question& question : m_answers->asked)
        QVERIFY2(question.icon != MyUserQuestion::IconWarning, qPrintable(question.text + question.detailedText));
    // The sequencer never says the project file changed.
    QVERIFY(!tool.getReloadObxFile());
}

void TstMyFlasherDialog::scanEndReachesViewBeforeProcessor()
{
    QVERIFY(m_scan.open());
    addFixture();
    MyFlasherDialog tool(m_host.get(), m_scan.rig.manager.get());
    auto* view = m_host->findChild<MyFlasherFormView*>();
    auto* clock = view->findChild<QLabel*>(QStringLiteral("labelMasterTime"));
    MyFrameDec timeFrame;
    timeFrame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_ABSOLUTE,
                        MyFrameDecEnum::PRIORITY_1, MyFrameDecEnum::TXRX_MODULE, MyFrameDecEnum::TXRX_PC, 0, 0,
                        MyFrameDecEnum::COTIME, QByteArray("270101120000"));
    const QString pushed = QDateTime(QDate(2027, 1, 1), QTime(12, 0), Qt::LocalTime).toString(Qt::TextDate);

    // While the view handles the end of the scan, the frame processor has not
    // yet turned to every frame: a pushed clock is not taken.
    QString clockInView;
    connect(view, &MyFlasherFormView::refreshDiagnoList, this, [&] {
        if (!clockInView.isNull())
            return;
        emit m_scan.rig.manager->transfertFrame(timeFrame);
        clockInView = clock->text();
    });
    QVERIFY(waitScanEnd(view));
    QVERIFY(!clockInView.isNull());
    QVERIFY(clockInView != pushed);
    // Afterwards it is.
    emit m_scan.rig.manager->transfertFrame(timeFrame);
    QCOMPARE(clock->text(), pushed);
}

void TstMyFlasherDialog::closingStopsRunningSubTask()
{
    QVERIFY(m_scan.open());
    addFixture();
    QSignalSpy ends(m_scan.rig.manager.get(), &MyTreatComPc::endofSubTask);
    {
        MyFlasherDialog tool(m_host.get(), m_scan.rig.manager.get());
        runTool(tool, [&](MyFlasherFormView* view) {
            if (!waitScanEnd(view))
                return -1;
            // A firmware upload the fake master never acknowledges.
            m_scan.rig.master->setAutoAck(false);
            MyTreatComPc& manager = *m_scan.rig.manager;
            manager.subTask_sendArmOSFile(m_scan.rig.project->getModuleFromAddress(DialogBusAdr),
                                          firmwareImageDialogTest(3000, 1));
            if (manager.getCurrentSubTask() == MyTreatComPc::SubTaskNone)
                return -2;
            // The window's close button.
            view->close();
            return view->result();
        });
        QCOMPARE(m_scan.rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskSendArmOs);
        ends.clear();
    }
    QCOMPARE(m_scan.rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskAborted);
    // The tool's objects go when the event loop runs again, the window with its tabs.
    QPointer<MyFlasherFormView> view = m_host->findChild<MyFlasherFormView*>();
    QVERIFY(view);
    flushDeletes();
    QVERIFY(!view);
    QVERIFY(!m_host->findChild<MyFlasherDiagnoTreeWidget*>());
    QVERIFY(!m_host->findChild<MyFlasherFirmwareList*>());
    QVERIFY(m_host->children().isEmpty());
}

AMBERVAULT_TEST_WIDGETS(TstMyFlasherDialog)
#include "tst_myflasherdialog.moc"

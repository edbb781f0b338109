/*
 * Puts the flasher's status dialog into one state after another by calling its slots directly,
 * then checks the child widgets, the emitted signals and the questions it asks. The dialog runs on
 * real model, scan, updater, tree and list objects over a task manager that is not connected. A
 * test first changes the project in the shared rig where it needs to, then calls build(), then
 * drives the view, because the objects are constructed from the project as it stands at that
 * moment. Child widgets are found by object name, so those names are part of what is tested.
 * Questions go to a recorder that supplies queued answers, and the clock is frozen, so results do
 * not depend on a user or on the time of day.
 */
#include "app/firmware/myflasherdiagnotreewidget.h"
#include "app/firmware/myflasherfirmwarelist.h"
#include "app/firmware/myflasherformview.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/foundation/mydatetime.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tstflasherformview {

// The frozen current time, in UTC so that the offsets in masterClock() are exact seconds, without
// a daylight saving jump.
const QDateTime ViewNow(QDate(2026, 12, 14), QTime(15, 30), Qt::UTC);

// Renders a resource icon at 16x16 as an image. Pictures are compared as QImage because its
// operator== compares pixel content, which QPixmap does not offer.
QImage iconImage(const QString& icon)
{
    return QIcon(icon).pixmap(16, 16).toImage();
}

// Which of the view's three icons a label shows; empty for another picture.
QString shownIcon(const QLabel* label)
{
    // The ReturnByValue overload gives a copy, and a null pixmap when the label holds no picture.
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return QString();
    const QImage shown = pixmap.toImage();
    // Pixel comparison with the first match winning: it works as long as the three icons look
    // different and the label shows its icon at the same 16x16 size as iconImage().
    for (const char* icon : {":/Icons/YesVGreen", ":/Icons/NoXRed", ":/Icons/InterroAway"}) {
        if (shown == iconImage(QLatin1String(icon)))
            return QLatin1String(icon);
    }
    return QString();
}

// The allowed value is a qint8 and not a bool because the rows need three cases: 1, 0 and -1 for
// unknown.
MyCloudStatus cloudState(qint8 allowed, bool registered, bool connected)
{
    MyCloudStatus status;
    status.setAllowed(allowed);
    status.setRegistered(registered);
    status.setConnected(connected);
    return status;
}

} // namespace tstflasherformview

using namespace tstflasherformview;

// Qt Test runs init() and cleanup() around each data row, so a row starts with a new rig and a new
// view. A function ending in _data fills the table for the test of the same name, which fetches
// the columns by their names.
class TstMyFlasherFormView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAtConstruction();
    void offlineInit();
    void masterClock_data();
    void masterClock();
    void invalidMasterClock();
    void applicationInfo_data();
    void applicationInfo();
    void noApplication();
    void ntpInfo_data();
    void ntpInfo();
    void cloudSummary_data();
    void cloudSummary();
    void endOfTask_data();
    void endOfTask();
    void stepLabel();
    void progressSlots();
    void errorBoxOnlyWithErrors();
    void updateAllStartsWithEmptyErrorList();
    void firmwareListRefreshed_data();
    void firmwareListRefreshed();
    void closeWhileBusy_data();
    void closeWhileBusy();
    void okClosesWhenIdle();
    void disconnectedViews();
    void updateEndAndReset();
    void stopWithoutLoaderRisk();
    void changelogLink();

private:
    // Called by the tests and not by init(), because applicationInfo() and cloudSummary() must
    // change the project before the view exists.
    void build();
    // Searches the view recursively by object name and by type. If either does not match, the
    // result is null, and the warning tells which name was looked for.
    template <typename T>
    T* child(const char* name) const
    {
        T* found = m_view->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    QLabel* statusLabel() const { return child<QLabel>("labelStatus"); }
    QLabel* stepWidget() const { return child<QLabel>("labelStep"); }
    QProgressBar* progress() const { return child<QProgressBar>("progressBar"); }
    QDialogButtonBox* buttonBox() const { return child<QDialogButtonBox>("buttonBox"); }
    QPushButton* updateAll() const { return child<QPushButton>("updateAllButton"); }

    // Held by value for the whole run, but its content is created in init() and destroyed in
    // cleanup().
    TestTreatComPcRig m_rig;
    // Stands in for the user: addAnswer() queues a reply, and asked records the questions in
    // order.
    std::unique_ptr<TestUserQuestion> m_answers;
    // Root of the widget tree. Deleting it deletes the view, and with the view its tabs.
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<MyFlasherDiagnoTreeModel> m_model;
    std::unique_ptr<MyFlasherScanTaskManager> m_scan;
    std::unique_ptr<MyFlasherFtpUpdater> m_updater;
    // These three pointers do not own anything: the widgets belong to the tree under m_host and
    // must not be deleted separately.
    MyFlasherDiagnoTreeWidget* m_tree = nullptr;
    MyFlasherFirmwareList* m_list = nullptr;
    MyFlasherFormView* m_view = nullptr;
};

// Runs once before the tests. Q_INIT_RESOURCE registers the icons explicitly, which is needed when
// resources are linked from a static library; without them the icon checks have nothing to compare
// with. The macro has to be used outside a namespace, as it is here.
void TstMyFlasherFormView::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    TestTreatComPcRig::registerTypes();
}

// The rig comes first because build() takes the manager and the project from it. If create()
// fails, Qt Test does not run the test function for that row.
void TstMyFlasherFormView::init()
{
    QVERIFY(m_rig.create());
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    MyDateTime::setFixed(ViewNow);
}

// Tears down in the reverse order of build(). The widgets go first, since they were given the
// model, scan and updater pointers; then the updater, which was given the scan, then the scan,
// which was given the model's modules. The rig with the manager goes last. The resets also work on
// pointers that are still null, as when a test stops before build().
void TstMyFlasherFormView::cleanup()
{
    // The fixed time is global to the process, so it is lifted here even when an assertion ended
    // the test early.
    MyDateTime::clearFixed();
    // The view owns its tabs.
    m_host.reset();
    // The view was just deleted along with m_host, so the pointer is cleared.
    m_view = nullptr;
    m_updater.reset();
    m_scan.reset();
    m_model.reset();
    m_answers.reset();
    m_rig.destroy();
}

// The view over the tool's objects, on a task manager that is not connected,
// without the controller's connections.
void TstMyFlasherFormView::build()
{
    // The constructors below form a chain: the scan takes the model's modules, the updater takes
    // the scan, the list takes the updater and the model, and the view takes nearly everything.
    // Reordering them would pass null or stale pointers.
    MyTreatComPc* manager = m_rig.manager.get();
    m_host = std::make_unique<QWidget>();
    m_model = std::make_unique<MyFlasherDiagnoTreeModel>(false, false, m_rig.project->getModuleHashList());
    m_scan = std::make_unique<MyFlasherScanTaskManager>(nullptr, manager, m_model->getModules());
    m_updater = std::make_unique<MyFlasherFtpUpdater>(nullptr, m_scan.get(), manager);
    // The tree and the list are first created as children of the host; they change parent when the
    // view puts them into its tab widget.
    m_tree = new MyFlasherDiagnoTreeWidget(m_host.get(), m_model.get());
    m_list = new MyFlasherFirmwareList(m_host.get(), manager, m_updater.get(), m_model.get());
    m_view = new MyFlasherFormView(m_host.get(), manager, m_scan.get(), m_list, m_updater.get(), m_tree);
}

// Checks the view before init() or another slot has run, so these are pure constructor defaults.
void TstMyFlasherFormView::formAtConstruction()
{
    build();
    QCOMPARE(m_view->windowTitle(), QStringLiteral("System status"));
    QVERIFY(m_view->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(m_view->windowFlags() & Qt::WindowCloseButtonHint);
    auto* tabs = child<QTabWidget>("tabStatus");
    QCOMPARE(tabs->count(), 2);
    // The cast gives both sides the same type, which the QCOMPARE template requires; the pointers
    // then prove that the very objects passed in became the tabs, in this order.
    QCOMPARE(tabs->widget(0), static_cast<QWidget*>(m_tree));
    QCOMPARE(tabs->widget(1), static_cast<QWidget*>(m_list));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Overview"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Firmware"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->minimumSize(), QSize(419, 284));
    // A dash marks text not received yet, and the InterroAway icon below does the same for the
    // yes/no states.
    for (const char* name : {"labelAppName", "labelAppVersion", "labelAppDate", "labelMasterTime", "labelTzVal"})
        QCOMPARE(child<QLabel>(name)->text(), QStringLiteral("-"));
    for (const char* name : {"labelNtpVal", "labelCloudAllowedVal", "labelCloudRegVal", "labelCloudConnectVal"})
        QCOMPARE(shownIcon(child<QLabel>(name)), QStringLiteral(":/Icons/InterroAway"));
    QCOMPARE(child<QLabel>("labelCloudAllowedVal")->toolTip(),
             QStringLiteral("Green = cloud enabled\nRed = cloud disabled"));
    QVERIFY(child<QLabel>("labelCloudRegVal")->toolTip().startsWith("Green = all Ethernet modules are registered"));
    QVERIFY(child<QLabel>("labelCloudConnectVal")->toolTip().endsWith("are not available/working."));
    auto* setClock = child<QPushButton>("pbSetClock");
    QCOMPARE(setClock->text(), QStringLiteral("Set time"));
    QVERIFY(!setClock->icon().isNull());
    // Not connected: the master's clock cannot be set.
    QVERIFY(!setClock->isEnabled());
    QCOMPARE(updateAll()->text(), QStringLiteral("Update All"));
    QVERIFY(!updateAll()->isEnabled());
    QCOMPARE(buttonBox()->standardButtons(), QDialogButtonBox::Ok);
    auto* bar = child<QStatusBar>("flasherStatusBar");
    QVERIFY(!bar->isSizeGripEnabled());
    // The tests use isHidden() for such checks, not isVisible(): the dialog has not been shown, so
    // isVisible() would be false for its children regardless, whereas isHidden() tells whether the
    // widget itself was hidden.
    QVERIFY(progress()->isHidden());
    QVERIFY(stepWidget()->isHidden());
    QVERIFY(!statusLabel()->isHidden());
    QVERIFY(progress()->isTextVisible());
    QVERIFY(!m_view->getReloadObxFile());
}

// The manager is not connected, so init() must take the offline path: one initTaskManager signal
// carrying false, and one refreshFirmwareList.
void TstMyFlasherFormView::offlineInit()
{
    build();
    // The spies must be connected before init(), since the signals are emitted during that call.
    QSignalSpy start(m_view, &MyFlasherFormView::initTaskManager);
    QSignalSpy refresh(m_view, &MyFlasherFormView::refreshFirmwareList);
    m_view->init();
    QCOMPARE(start.size(), 1);
    // The outer first() is the first emission, the inner one its first argument.
    QCOMPARE(start.first().first().toBool(), false);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(statusLabel()->text(), QStringLiteral("Offline mode"));
    QCOMPARE(statusLabel()->styleSheet(), QStringLiteral("color: red"));
    QVERIFY(updateAll()->isHidden());
    // Offline, nothing runs: the window can be closed at once.
    QVERIFY(buttonBox()->isEnabled());
}

// The tolerance is 600000 s in both directions, which is 6 days, 22 hours and 40 minutes. The
// limit itself is still accepted and one second more is red.
void TstMyFlasherFormView::masterClock_data()
{
    QTest::addColumn<qint64>("offsetSecs");
    QTest::addColumn<bool>("red");
    // The qint64 casts are required: Qt Test checks that the value type equals the column type,
    // and a plain int would not match.
    QTest::newRow("same time") << qint64(0) << false;
    QTest::newRow("600000 s ahead") << qint64(600000) << false;
    QTest::newRow("600000 s behind") << qint64(-600000) << false;
    QTest::newRow("600001 s ahead") << qint64(600001) << true;
    QTest::newRow("600001 s behind") << qint64(-600001) << true;
}

void TstMyFlasherFormView::masterClock()
{
    QFETCH(qint64, offsetSecs);
    QFETCH(bool, red);
    build();
    auto* label = child<QLabel>("labelMasterTime");
    // A red clock returns to normal once it is back in range.
    m_view->cb_setMasterTime(ViewNow.addSecs(700000));
    // 700000 s is beyond the 600000 s limit, so the label is red before the row's own value
    // arrives. That makes the rows within range prove that the colour is removed.
    QCOMPARE(label->styleSheet(), QStringLiteral("color: red;"));

    // For the row 600001 s ahead, the master's clock reads 14:10:01 on 21 December, against a
    // current time of 15:30 on 14 December.
    const QDateTime master = ViewNow.addSecs(offsetSecs);
    m_view->cb_setMasterTime(master);
    QCOMPARE(label->text(), master.toString(Qt::TextDate));
    // The style is compared as an exact string. This label uses a trailing semicolon, while the
    // status label's "color: red" has none.
    QCOMPARE(label->styleSheet(), red ? QStringLiteral("color: red;") : QString());
    QCOMPARE(label->toolTip(), red ? QStringLiteral("Clock of Master does not seem to be synchronized !") : QString());
}

// A null date stands for data that could not be decoded. The slot must show a text instead of a
// date and emit formTaskManager once with TaskWip.
void TstMyFlasherFormView::invalidMasterClock()
{
    build();
    QSignalSpy toScan(m_view, &MyFlasherFormView::formTaskManager);
    // The expected message is announced before the call that logs it; Qt Test fails the test if it
    // does not arrive.
    QTest::ignoreMessage(QtWarningMsg, "Unable to decode receive data, ignore it");
    m_view->cb_setMasterTime(QDateTime());
    QCOMPARE(child<QLabel>("labelMasterTime")->text(), QStringLiteral("Unable to decode date/time !"));
    QCOMPARE(toScan.size(), 1);
    QCOMPARE(toScan.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskWip);
}

// A row gives the master's values relative to the project's, and redLabels names the labels that
// must turn red. Name, version and date are judged separately, so one difference colours one
// label.
void TstMyFlasherFormView::applicationInfo_data()
{
    // version: 0 the project's, 1 the project's with a trailing zero, 2 another one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<QStringList>("redLabels");
    QTest::newRow("same as project") << "House" << 0 << 0 << QStringList();
    // QVersionNumber itself treats 2.1 and 2.1.0 as different, so this row fails if the view
    // compares the two numbers without normalising them.
    QTest::newRow("trailing zero is the same version") << "House" << 1 << 0 << QStringList();
    QTest::newRow("other name") << "Flat" << 0 << 0 << QStringList({"labelAppName"});
    QTest::newRow("other version") << "House" << 2 << 0 << QStringList({"labelAppVersion"});
    QTest::newRow("other date") << "House" << 0 << 1 << QStringList({"labelAppDate"});
    // The offset of -3 days shows that an older date on the master counts as a difference too, not
    // just a newer one.
    QTest::newRow("all differ") << "Flat" << 2 << -3
                                << QStringList({"labelAppName", "labelAppVersion", "labelAppDate"});
}

// The project's side is stored before build(), and the master's side then arrives through the
// slot.
void TstMyFlasherFormView::applicationInfo()
{
    QFETCH(QString, name);
    QFETCH(int, version);
    QFETCH(int, dayOffset);
    QFETCH(QStringList, redLabels);
    MyAppInformation project;
    project.setAppName(QStringLiteral("House"));
    project.setDateTime(QDateTime(QDate(2026, 11, 2), QTime(8, 0), Qt::UTC));
    project.setAppVersion(m_rig.project->getVersion());
    m_rig.project->setAppInfo(project);
    build();

    // Both variants are derived from the project's own version. With 2.1, for example, version 1
    // gives 2.1.0 and version 2 gives 3.1. The second form needs at least one segment.
    QVector<int> segments = m_rig.project->getVersion().segments();
    if (version == 1)
        segments.append(0);
    if (version == 2)
        segments[0] += 1;
    MyAppInformation master;
    master.setAppName(name);
    master.setAppVersion(QVersionNumber(segments));
    master.setDateTime(project.getDateTime().addDays(dayOffset));
    m_view->cb_setAppVersionWidget(master);
    QCOMPARE(child<QLabel>("labelAppName")->text(), name);
    // The text keeps the segments as received: a trailing zero is ignored for the colour but still
    // displayed.
    QCOMPARE(child<QLabel>("labelAppVersion")->text(), QVersionNumber(segments).toString());
    QCOMPARE(child<QLabel>("labelAppDate")->text(), master.getDateTime().toString(Qt::TextDate));
    for (const char* label : {"labelAppName", "labelAppVersion", "labelAppDate"})
        QCOMPARE(child<QLabel>(label)->styleSheet(),
                 redLabels.contains(QLatin1String(label)) ? QStringLiteral("color: red;") : QString());

    // A label once red stays red.
    m_view->cb_setAppVersionWidget(project);
    // The second call passed the project's own data, so nothing differs any more, yet the red
    // remains. This is unlike the master's clock, which loses its colour when back in range.
    for (const QString& label : redLabels)
        QCOMPARE(m_view->findChild<QLabel*>(label)->styleSheet(), QStringLiteral("color: red;"));
}

// The message takes the place of the version, while name and date show the dash.
void TstMyFlasherFormView::noApplication()
{
    build();
    m_view->cb_setAppVersionWidgetNoApp();
    QCOMPARE(child<QLabel>("labelAppVersion")->text(), QStringLiteral("No application"));
    QCOMPARE(child<QLabel>("labelAppName")->text(), QStringLiteral("-"));
    QCOMPARE(child<QLabel>("labelAppDate")->text(), QStringLiteral("-"));
}

void TstMyFlasherFormView::ntpInfo_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("synchronized");
    QTest::addColumn<QString>("zoneText");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("synchronised") << QByteArray("Europe/Brussels") << true << true << "Europe/Brussels"
                                  << ":/Icons/YesVGreen" << "Enabled: true - Synchronized: true";
    // The length of 12 covers "UTC", two zero bytes and "garbage" (3 + 2 + 7). Without it the
    // QByteArray would end at the first zero byte and the row would not test that the view cuts
    // the text there.
    QTest::newRow("zero-padded id") << QByteArray("UTC\0\0garbage", 12) << true << false << "UTC"
                                    << ":/Icons/NoXRed" << "Enabled: true - Synchronized: false";
    // Shows the same red icon as the row above, so the tooltip is what tells a disabled client
    // from one that is enabled but not synchronised.
    QTest::newRow("disabled") << QByteArray("Asia/Tokyo") << false << false << "Asia/Tokyo" << ":/Icons/NoXRed"
                              << "Enabled: false - Synchronized: false";
}

void TstMyFlasherFormView::ntpInfo()
{
    QFETCH(QByteArray, zone);
    QFETCH(bool, enabled);
    QFETCH(bool, synchronized);
    QFETCH(QString, zoneText);
    QFETCH(QString, icon);
    QFETCH(QString, toolTip);
    build();
    MyNtpInfo info;
    info.setTimeZone(zone);
    info.setEnabled(enabled);
    info.setSynchronized(synchronized);
    m_view->cb_setNtpInfo(info);
    QCOMPARE(child<QLabel>("labelTzVal")->text(), zoneText);
    QCOMPARE(shownIcon(child<QLabel>("labelNtpVal")), icon);
    QCOMPARE(child<QLabel>("labelNtpVal")->toolTip(), toolTip);
}

void TstMyFlasherFormView::cloudSummary_data()
{
    // Each cloud-capable module: allowed byte, registered, connected.
    QTest::addColumn<QList<MyCloudStatus>>("modules");
    // The expected icons are in the order allowed, registered, connected. The first two are green
    // when no module fails the condition; the third needs just one connected module.
    QTest::addColumn<QStringList>("icons");
    const QString yes = QStringLiteral(":/Icons/YesVGreen");
    const QString no = QStringLiteral(":/Icons/NoXRed");
    // With no modules nothing fails the first two conditions, so they are green, and nothing is
    // connected, so the third is red.
    QTest::newRow("no cloud-capable module") << QList<MyCloudStatus>() << QStringList({yes, yes, no});
    QTest::newRow("all registered, none connected")
        << QList<MyCloudStatus>({cloudState(1, true, false), cloudState(1, true, false)})
        << QStringList({yes, yes, no});
    QTest::newRow("one not registered")
        << QList<MyCloudStatus>({cloudState(1, true, false), cloudState(1, false, false), cloudState(1, true, false)})
        << QStringList({yes, no, no});
    QTest::newRow("one connected among unconnected")
        << QList<MyCloudStatus>({cloudState(1, true, false), cloudState(1, true, true), cloudState(1, true, false)})
        << QStringList({yes, yes, yes});
    // The second module turns the allowed icon red, while the first one alone is enough for the
    // connected icon.
    QTest::newRow("one not allowed")
        << QList<MyCloudStatus>({cloudState(1, true, true), cloudState(0, true, false)})
        << QStringList({no, yes, yes});
    // An allowed value of -1 counts as not allowed, so the view must not treat it as true just
    // because it is not zero.
    QTest::newRow("allowed byte unknown") << QList<MyCloudStatus>({cloudState(-1, true, false)})
                                          << QStringList({no, yes, no});
}

void TstMyFlasherFormView::cloudSummary()
{
    QFETCH(QList<MyCloudStatus>, modules);
    QFETCH(QStringList, icons);
    // A screen is a network module without cloud: never counted.
    m_rig.project->addModule(
        new QXolm02Module(QBaseModuleDefs::XOLM02, 0x32000020, QVersionNumber(4), QVersionNumber(4)));
    // The address is increased per module so that the modules stay distinct in the project.
    quint32 address = 0x5D000050;
    for (const MyCloudStatus& status : modules) {
        auto* module = new MyUpok02Module(address++, QVersionNumber(6));
        module->setCloudStatus(status);
        QVERIFY(m_rig.project->addModule(module));
    }
    // The view is built after the modules were added. The slot below takes no argument, so the
    // summary comes from the statuses stored in the modules.
    build();
    m_view->cb_newCloudInfo();
    QCOMPARE(QStringList({shownIcon(child<QLabel>("labelCloudAllowedVal")),
                          shownIcon(child<QLabel>("labelCloudRegVal")),
                          shownIcon(child<QLabel>("labelCloudConnectVal"))}),
             icons);
}

// The columns give the status as a plain number, then the expected text and style of the status
// line, then the text collected for the error box; an empty error means that nothing is collected.
void TstMyFlasherFormView::endOfTask_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("error");
    // The text set before the task ends. A row expecting it says that the slot changes the colour
    // but leaves the words alone.
    const QString before = QStringLiteral("Asking...");
    const QString red = QStringLiteral("color: red");
    QTest::newRow("TaskOk") << 0 << "Done." << QString() << QString();
    // TaskError turns the line red without a text of its own and collects nothing, unlike the
    // timeout, abort and version rows, which do both.
    QTest::newRow("TaskError") << 1 << before << red << QString();
    QTest::newRow("TaskTimeout") << 2 << "Error: Timeout" << red << "Error: Timeout";
    QTest::newRow("TaskWip") << 3 << before << "color: black" << QString();
    QTest::newRow("TaskAborted") << 4 << "Error: Task aborted" << red << "Error: Task aborted";
    QTest::newRow("TaskTimeoutInTask") << 5 << "Error: Task timeout" << red << "Error: Task timeout";
    QTest::newRow("TaskErrorVersion") << 6 << "Error: Version mismatch" << red << "Error: Version mismatch";
    // A warning ends like a success: same text, no colour and nothing in the error box.
    QTest::newRow("TaskWarning") << 7 << "Done." << QString() << QString();
    // A number beyond the named values must not produce a wrong text: it leaves the words and sets
    // black, as for TaskWip.
    QTest::newRow("above the table") << 8 << before << "color: black" << QString();
}

// Puts the view into a busy state first, with progress shown, buttons disabled and the list
// disabled, so that the common checks see real changes and not defaults.
void TstMyFlasherFormView::endOfTask()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, style);
    QFETCH(QString, error);
    build();
    m_view->cb_setStatusLabel(QStringLiteral("Asking..."));
    m_view->cb_setStatAllLabel(QStringLiteral("Step 1 of 2"));
    m_view->cb_showStatLabels();
    m_view->cb_setButtonBoxEnabled(false);
    m_list->setEnabled(false);
    QSignalSpy firmware(m_view, &MyFlasherFormView::refreshFirmwareList);
    QSignalSpy diagno(m_view, &MyFlasherFormView::refreshDiagnoList);
    // The warning is expected for TaskWip alone. Announcing it for the other rows would make them
    // fail, since an announced message has to arrive.
    if (value == MyTreatComPc::TaskWip)
        QTest::ignoreMessage(QtWarningMsg, "TASK ENDED WHILE WIP, THIS SHOULD NOT HAPPEN");

    m_view->cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus(value));
    // The common part, whatever the value.
    QVERIFY(progress()->isHidden());
    QVERIFY(stepWidget()->isHidden());
    QVERIFY(buttonBox()->isEnabled());
    QVERIFY(m_list->isEnabled());
    QCOMPARE(firmware.size(), 1);
    QCOMPARE(diagno.size(), 1);
    QCOMPARE(statusLabel()->text(), text);
    QCOMPARE(statusLabel()->styleSheet(), style);

    // What was collected shows in the error box of the update's end.
    m_view->cb_MyFlasherFtpUpdater_displayErrorList();
    // The collected errors are read through the box: an empty list asks no question, and one error
    // gives one question whose detail is a single "- " line.
    QCOMPARE(m_answers->asked.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(m_answers->asked.first().detailedText, QStringLiteral("- %1\n").arg(error));
}

// An empty step text hides the label, so callers clear the step by passing an empty string.
void TstMyFlasherFormView::stepLabel()
{
    build();
    m_view->cb_setStatAllLabel(QStringLiteral("Module 2 of 5"));
    QVERIFY(!stepWidget()->isHidden());
    QCOMPARE(stepWidget()->text(), QStringLiteral("Module 2 of 5"));
    m_view->cb_setStatAllLabel(QString());
    QVERIFY(stepWidget()->isHidden());
    QVERIFY(stepWidget()->text().isEmpty());

    // The slot takes a zero-based step and the index of the last step, and one is added to both: 0
    // and 3 are shown as "Step 1 of 4".
    m_view->cb_updateModuleStep(0, 3, QStringLiteral("Erasing"));
    QCOMPARE(stepWidget()->text(), QStringLiteral("Step 1 of 4"));
    QCOMPARE(statusLabel()->text(), QStringLiteral("Erasing"));
    m_view->cb_setStatusBarHidden(false);
    QVERIFY(!stepWidget()->isHidden());
    QVERIFY(!progress()->isHidden());
    m_view->cb_setStatusBarHidden(true);
    QVERIFY(stepWidget()->isHidden());
    QVERIFY(progress()->isHidden());
}

// The calls build on each other, since they share one progress bar whose range stays as the last
// slot set it.
void TstMyFlasherFormView::progressSlots()
{
    build();
    // With minimum and maximum both 0, a QProgressBar shows a busy indicator instead of a
    // percentage.
    m_view->cb_showStatLabels();
    // Busy: a maximum of 0.
    QCOMPARE(progress()->maximum(), 0);
    QVERIFY(!progress()->isHidden());
    // The sequencer's "maximum" is a value out of 100.
    m_view->cb_maxStatProgress(40);
    QCOMPARE(progress()->maximum(), 100);
    QCOMPARE(progress()->value(), 40);
    // This slot and the one above both work on a range of 100.
    m_view->cb_setUpdateProgress(75);
    QCOMPARE(progress()->maximum(), 100);
    QCOMPARE(progress()->value(), 75);
    // Here the first argument is the value and the second the maximum, so the bar stands at 3 of
    // 12, a quarter. The range of 100 is replaced.
    m_view->cb_updateModulePercent(3, 12);
    QCOMPARE(progress()->maximum(), 12);
    QCOMPARE(progress()->value(), 3);
    // A new start goes back to the busy indicator, locks the tabs and empties the application
    // labels; they become blank, not the dash used elsewhere.
    m_view->cb_begin();
    QCOMPARE(progress()->maximum(), 0);
    QVERIFY(!child<QTabWidget>("tabStatus")->isEnabled());
    QVERIFY(child<QLabel>("labelAppName")->text().isEmpty());
    QVERIFY(child<QLabel>("labelAppVersion")->text().isEmpty());
    // Gives cb_endProgress() a text to clear; otherwise the check for an empty label could pass
    // without it doing anything.
    m_view->cb_setStatusLabel(QStringLiteral("Sending"));
    m_view->cb_endProgress();
    QVERIFY(statusLabel()->text().isEmpty());
    QVERIFY(progress()->isHidden());
    m_view->cb_errorSendFrame(QStringLiteral("No answer"));
    QCOMPARE(statusLabel()->text(), QStringLiteral("No answer"));
    QCOMPARE(statusLabel()->styleSheet(), QStringLiteral("color: red"));
}

// Errors are collected by cb_addError() and shown together at the end. With an empty list, the
// display slot must ask nothing.
void TstMyFlasherFormView::errorBoxOnlyWithErrors()
{
    build();
    m_view->cb_MyFlasherFtpUpdater_displayErrorList();
    QVERIFY(m_answers->asked.isEmpty());

    // Two errors distinguish the two outputs: the status line keeps just the latest, while the box
    // lists both in the order they were added.
    m_view->cb_addError(QStringLiteral("XJALEN02 [9.0.17]: Timeout"));
    m_view->cb_addError(QStringLiteral("XOLM05 [85.0.48]: MD5 mismatch"));
    // Each error is in the status line at once, as words: a server's text shows no markup.
    QCOMPARE(statusLabel()->text(), QStringLiteral("XOLM05 [85.0.48]: MD5 mismatch"));
    QCOMPARE(statusLabel()->styleSheet(), QStringLiteral("color: red"));
    QCOMPARE(statusLabel()->textFormat(), Qt::PlainText);
    m_view->cb_MyFlasherFtpUpdater_displayErrorList();
    QCOMPARE(m_answers->asked.size(), 1);
    const MyUserQuestion::Question& box = m_answers->asked.first();
    QCOMPARE(box.icon, MyUserQuestion::IconWarning);
    QCOMPARE(box.text, QStringLiteral("An error occured while updating module. The system may not work correctly !"));
    QCOMPARE(box.detailedText,
             QStringLiteral("- XJALEN02 [9.0.17]: Timeout\n- XOLM05 [85.0.48]: MD5 mismatch\n"));
    QCOMPARE(box.buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    // Shown once: the list is emptied afterwards.
    m_view->cb_MyFlasherFtpUpdater_displayErrorList();
    QCOMPARE(m_answers->asked.size(), 1);
}

// Checks that a click on the button empties the error list, so that an earlier error is not
// reported as part of the new run.
void TstMyFlasherFormView::updateAllStartsWithEmptyErrorList()
{
    build();
    QSignalSpy start(m_view, &MyFlasherFormView::startUpdateAll);
    m_view->cb_addError(QStringLiteral("from the last run"));
    // The button is disabled at construction, and a disabled button ignores the click.
    m_view->cb_enableUpdateAllButton(true);
    m_view->show();
    QTest::mouseClick(updateAll(), Qt::LeftButton);
    QCOMPARE(start.size(), 1);
    // The disabled button box marks the view as busy; closeWhileBusy() relies on the same state.
    QVERIFY(!buttonBox()->isEnabled());
    m_view->cb_MyFlasherFtpUpdater_displayErrorList();
    QVERIFY(m_answers->asked.isEmpty());
    m_view->cb_enableUpdateAllButton(false);
    QVERIFY(!updateAll()->isEnabled());
}

void TstMyFlasherFormView::firmwareListRefreshed_data()
{
    QTest::addColumn<bool>("upToDate");
    QTest::newRow("up to date") << true;
    QTest::newRow("updates due") << false;
}

void TstMyFlasherFormView::firmwareListRefreshed()
{
    QFETCH(bool, upToDate);
    build();
    auto* tabs = child<QTabWidget>("tabStatus");
    // Locks the tabs first, so that the refresh is what enables them again.
    m_view->cb_begin();
    m_view->cb_firmwareListRefreshed(upToDate);
    QVERIFY(tabs->isEnabled());
    // With updates due the button is enabled and the view switches to the firmware tab, index 1;
    // when up to date it is on the overview tab, index 0.
    QCOMPARE(updateAll()->isEnabled(), !upToDate);
    QCOMPARE(tabs->currentIndex(), upToDate ? 0 : 1);
}

// Covers both ways of leaving the dialog with both answers, because Escape and the window's close
// button enter QDialog through different handlers.
void TstMyFlasherFormView::closeWhileBusy_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("close button, No keeps the window open") << false << int(MyUserQuestion::No) << false;
    QTest::newRow("close button, Yes closes it") << false << int(MyUserQuestion::Yes) << true;
    QTest::newRow("Escape, No keeps the window open") << true << int(MyUserQuestion::No) << false;
    QTest::newRow("Escape, Yes closes it") << true << int(MyUserQuestion::Yes) << true;
}

void TstMyFlasherFormView::closeWhileBusy()
{
    QFETCH(bool, escape);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    build();
    QSignalSpy stop(m_view, &MyFlasherFormView::stopUpdate);
    m_view->show();
    // Disabling the button box is all it takes to make the view count as busy.
    m_view->cb_setButtonBoxEnabled(false);
    // The answer must be queued beforehand, since the question is asked while the key press or
    // close() is still running.
    m_answers->addAnswer(MyUserQuestion::Button(answer));
    if (escape)
        QTest::keyClick(m_view, Qt::Key_Escape);
    else
        QCOMPARE(m_view->close(), closed);
    // For Escape this is the check on the outcome, as keyClick() returns nothing; close() also
    // reports it by its return value.
    QCOMPARE(m_view->isVisible(), !closed);
    // Asked once, whichever way the window is left.
    QCOMPARE(m_answers->asked.size(), 1);
    const MyUserQuestion::Question& question = m_answers->asked.first();
    QCOMPARE(question.title, QStringLiteral("Warning"));
    QCOMPARE(question.text, QStringLiteral("Do you really wish to stop the upgrade ?"));
    QCOMPARE(question.buttons, MyUserQuestion::Yes | MyUserQuestion::No);
    QCOMPARE(question.defaultButton, MyUserQuestion::No);
    if (closed)
        QCOMPARE(m_view->result(), int(QDialog::Rejected));
    // Closing sends no stop: the controller's destruction stops a sub-task.
    QCOMPARE(stop.size(), 0);
}

// The counterpart to closeWhileBusy(): the button box is enabled, so Ok accepts the dialog without
// a question.
void TstMyFlasherFormView::okClosesWhenIdle()
{
    build();
    m_view->show();
    QTest::mouseClick(buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!m_view->isVisible());
    QCOMPARE(m_view->result(), int(QDialog::Accepted));
    QVERIFY(m_answers->asked.isEmpty());
}

// Separates two events: losing the master clears the application labels, while a change of the
// connection state switches the clock button.
void TstMyFlasherFormView::disconnectedViews()
{
    build();
    MyAppInformation master;
    // A real name is shown first, so that the return to the dash is a visible change.
    master.setAppName(QStringLiteral("House"));
    m_view->cb_setAppVersionWidget(master);
    m_view->cb_setStatAllLabel(QStringLiteral("Step"));
    m_view->cb_masterDisconnected();
    QCOMPARE(statusLabel()->text(), QStringLiteral("Master disconnected"));
    QCOMPARE(statusLabel()->styleSheet(), QStringLiteral("color: red"));
    for (const char* name : {"labelAppName", "labelAppVersion", "labelAppDate"})
        QCOMPARE(child<QLabel>(name)->text(), QStringLiteral("-"));
    QVERIFY(updateAll()->isHidden());
    QVERIFY(stepWidget()->isHidden());

    auto* setClock = child<QPushButton>("pbSetClock");
    // Connecting enables the button but leaves the status text; the text is replaced when the next
    // call reports a closed session.
    m_view->cb_connectStateChanged(true, MyZvFtdi::SessionOpened, QString());
    QVERIFY(setClock->isEnabled());
    QCOMPARE(statusLabel()->text(), QStringLiteral("Master disconnected"));
    m_view->cb_connectStateChanged(false, MyZvFtdi::SessionClosed, QString());
    QVERIFY(!setClock->isEnabled());
    QCOMPARE(statusLabel()->text(), QStringLiteral("Offline mode"));
}

// cb_resetStatLabels() and cb_updateEnd() differ in reach: the first hides the labels inside the
// status bar and leaves the bar itself, the second hides the whole bar.
void TstMyFlasherFormView::updateEndAndReset()
{
    build();
    m_view->cb_setStatusLabel(QStringLiteral("Updating"));
    // Leaves the red style behind, so that the reset has a style to remove.
    m_view->cb_errorSendFrame(QStringLiteral("failed"));
    m_view->cb_showStatLabels();
    m_view->cb_setButtonBoxEnabled(false);
    m_view->cb_resetStatLabels();
    QVERIFY(statusLabel()->isHidden());
    QVERIFY(progress()->isHidden());
    QCOMPARE(progress()->maximum(), 0);
    QVERIFY(statusLabel()->styleSheet().isEmpty());
    QVERIFY(!child<QStatusBar>("flasherStatusBar")->isHidden());

    // Moves the bar away from 0, so that the return to 0 at the end of the update can be seen.
    m_view->cb_setUpdateProgress(50);
    m_view->cb_setStatAllLabel(QStringLiteral("Step"));
    m_view->cb_updateEnd();
    QVERIFY(child<QStatusBar>("flasherStatusBar")->isHidden());
    QVERIFY(stepWidget()->isHidden());
    QCOMPARE(progress()->value(), 0);
    QVERIFY(buttonBox()->isEnabled());

    QVERIFY(!m_view->getReloadObxFile());
    // Sets the flag that getReloadObxFile() reports; it is false until this slot has run.
    m_view->cb_reloadObxFile();
    QVERIFY(m_view->getReloadObxFile());
}

// cb_stopUpdate() emits stopUpdate directly here, without a question. Closing the window, by
// contrast, asks but emits no such signal.
void TstMyFlasherFormView::stopWithoutLoaderRisk()
{
    build();
    QSignalSpy stop(m_view, &MyFlasherFormView::stopUpdate);
    // No module is being updated: nothing can stay in loader mode.
    m_view->cb_stopUpdate();
    QCOMPARE(stop.size(), 1);
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMyFlasherFormView::changelogLink()
{
    build();
    const QString path = m_rig.root->filePath(QStringLiteral("changelog-XJALEN02-7.md"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# Version 7\n\n- Faster start\n");
    // Closing flushes the text to disk before the viewer opens the same path.
    file.close();
    m_view->show();
    m_view->cb_label_linkActivated(path);
    // The viewer is found as a descendant of the view, so it has to be created with the view as
    // its parent.
    auto* viewer = m_view->findChild<MyMarkdownViewer*>();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Changelog"));
    QVERIFY(viewer->isVisible());
    // Not modal: the tool stays usable beside it.
    QVERIFY(!viewer->isModal());
    // A QPointer becomes null when its object is destroyed, so it can be tested after the viewer
    // is gone.
    QPointer<MyMarkdownViewer> guard(viewer);
    viewer->close();
    // Deferred deletion normally waits for the event loop, which is not running here. Sending
    // those events explicitly carries it out at once, and the guard then proves that closing frees
    // the viewer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

// The test class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included
// below, after the class definition.
AMBERVAULT_TEST_WIDGETS(TstMyFlasherFormView)
#include "tst_myflasherformview.moc"

/*
 * Drives the sensor settings window through its own widgets on a small in-memory project and
 * checks what it shows, what it writes and what it leaves alone. A test prepares the sensor
 * through the Rig, opens the window, acts on it by click, drop or menu, then compares two views of
 * the week: weekOf() reads the window's day models, storedWeekOf() the sensor. The two may differ
 * until a save, and several tests depend on that gap. Questions and nested dialogs run inside the
 * action that raises them, so their answers and drivers have to be registered beforehand. Where
 * nothing may be written, the project's bytes from before and after are compared.
 */
#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qtempio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparamglobal.h"
#include "core/params/qparamsensor.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/charts/mytemperatureaxisx.h"
#include "gui/charts/mytemperatureaxisy.h"
#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperaturemimedata.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureseries.h"
#include "gui/charts/mytemperaturesensorchartmenu.h"
#include "gui/charts/mytemperaturesensorchartview.h"
#include "gui/charts/mytemperaturesensorframe.h"
#include "gui/charts/mytemperaturesensorprofileview.h"
#include "gui/status/mytempiostatuswidget.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testtempsensors.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDrag>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVersionNumber>
#include <QtTest>

#include <memory>

namespace SensorWindowTest {

using Window = MyTemperatureSensorWindow;

// Finds a descendant by both type and object name, at any depth. Callers use the result without
// testing it, so the warning is what names the widget when a form renames it or changes its class.
template <class T>
T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        qWarning().noquote() << "no child" << name;
    return found;
}

// Gives the module's first temperature input, or null for a null module or one without such an
// input. roundTrip() counts on the null to pass over the relay module while it walks all modules
// of a project.
QTempIo* sensorOf(QBaseModule* module)
{
    return module ? dynamic_cast<QTempIo*>(module->getIo(QBaseIoDefs::TypeTempIo, 0)) : nullptr;
}

// A project of three temperature sensors on a task manager joined to no
// master: "plain" (no regulation link), "regulated" (a heating and a cooling
// link), "hvac" (a Modbus HVAC device, type 243); the profiles "Day 21"
// (6:00-22:00 at 21 °C, then 18 °C), "Cool 20" (8:00-24:00 at 20 °C) and
// "Flat 20" (20 °C all day).
struct Rig
{
    // The order matters: the sensors exist before they are named, and the relay module exists
    // before link() asks it for outputs.
    Rig()
    {
        if (!com.create(true))
            qWarning("the task manager was not created");
        // Read after create(), and a plain pointer: com keeps the project, and everything taken
        // from it below ends with it.
        project = com.project.get();
        // Installed before any window opens, so that a question raised while a window is being
        // constructed is recorded too, as refusedWithoutTaskManager() needs.
        answers.install();
        plainModule = project->CreateModuleItem(QBaseModuleDefs::XRULA01, 0x11, QVersionNumber(1, 2));
        regulatedModule = project->CreateModuleItem(QBaseModuleDefs::XRULA01, 0x12, QVersionNumber(1, 2));
        relays = project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x13, QVersionNumber(1));
        hvacModule = project->CreateModuleItem(QBaseModuleDefs::MODBUS_HVAC, 0xFFFFF0, QVersionNumber(1));
        plain = sensorOf(plainModule);
        regulated = sensorOf(regulatedModule);
        hvac = sensorOf(hvacModule);
        plain->setIoName(QStringLiteral("Living"));
        regulated->setIoName(QStringLiteral("Office"));
        // Each pair is a start time and a temperature; a range lasts until the next one starts or
        // the day ends. Day 21 therefore has two ranges and the other two profiles one each, which
        // is what the range counts in the tests add up.
        day21 = addProfile("Day 21", {{QTime(6, 0), 21.0}, {QTime(22, 0), 18.0}});
        cool20 = addProfile("Cool 20", {{QTime(8, 0), 20.0}});
        flat20 = addProfile("Flat 20", {{QTime(0, 0), 20.0}});
        // Two links with different commands on two separate relay outputs. They make the window
        // demand both a heating and a cooling profile for each day of this sensor, while "plain",
        // without links, is never marked.
        link(QBaseLinkDefs::CMDDIRECTE, 0);
        link(QBaseLinkDefs::CMDINVERSE, 1);
        // Comes last because the set-up above changes the project; from here on isModified() tells
        // only of what the test and its window do.
        project->setModified(false);
    }
    // The body runs before the members are destroyed, so the task manager is shut down while the
    // answers object still exists.
    ~Rig() { com.destroy(); }

    // Returns the id under which the project holds the new profile. Tests keep this id, and
    // profileName() turns it back into the name for readable comparisons.
    int addProfile(const char* name, const QList<QPair<QTime, double>>& ranges)
    {
        return project->getGlobalData().addProfile(TestObxProject::newProfile(QLatin1String(name), ranges));
    }
    // Adds one regulation link from the "regulated" sensor to the relay output of the given index.
    // It needs regulated and relays to be set, so the constructor calls it after creating the
    // modules.
    void link(QBaseLinkDefs::EnumCommand command, int output)
    {
        auto* regulation = new QRegulationLink(project, regulated, relays->getIo(QBaseIoDefs::TypeTorIo, output));
        regulation->setAction(command);
        regulated->addRegulationLink(regulation);
    }
    // Records the ids and assigns the profiles, as opening a project does.
    void setDay(QTempIo* sensor, int day, int heating, int cooling)
    {
        // Day 0 is Monday, 6 Sunday and 7 the Comfort entry, the same order as the window's tabs.
        const auto entry = MyZvEnum::OneWeekOfProfile(day);
        sensor->zv2_setHeatingProfileId(heating, entry);
        sensor->zv2_setCoolingProfileId(cooling, entry);
        // An id without a profile, such as -1, is still recorded above but assigns nothing.
        // setDay(sensor, 0, day21, -1) thus gives a Monday with heating only, shown as "Day 21/-".
        // An assignment made earlier for that entry would stay, so call this once per day on a new
        // Rig.
        if (const auto profile = project->getGlobalData().getProfilePtr(heating))
            sensor->assignHeatingProfile(entry, profile);
        if (const auto profile = project->getGlobalData().getProfilePtr(cooling))
            sensor->assignCoolingProfile(entry, profile);
    }
    // Turns the sensor name of a data row into the sensor. Any name other than "plain" and "hvac"
    // gives the regulated one, so a misspelt row would quietly test that sensor.
    QTempIo* sensor(const QString& name) const
    {
        return name == QLatin1String("plain") ? plain : name == QLatin1String("hvac") ? hvac : regulated;
    }

    // Shows the window without blocking, so the test goes on driving it. The caller owns it and
    // has to let it go before the Rig does; a local variable does, as cleanup() runs after the
    // test function returns. Set the sensor up before this call, since the window fills its fields
    // and day models from it on opening.
    std::unique_ptr<Window> open(QTempIo* sensor, bool withTaskManager = true)
    {
        auto window = std::make_unique<Window>(project, withTaskManager ? com.manager.get() : nullptr, sensor, nullptr);
        window->show();
        return window;
    }
    // The project in serialised form. Equal bytes before and after an action show that nothing
    // that gets saved has changed, including fields that a test does not name.
    QByteArray bytes() { return TestTempSensors::projectBytes(*project); }
    // Gives "-" for any id the project has no profile for, -1 included, so an empty day and a
    // dangling id look alike in the comparisons.
    QString profileName(int id) const
    {
        const auto profile = project->getGlobalData().getProfilePtr(id);
        return profile ? profile->getName() : QStringLiteral("-");
    }

    // Declared first and so destroyed last among the members, after answers.
    TestTreatComPcRig com;
    TestUserQuestion answers;
    // This and the pointers below belong to the project in com; Rig does not delete them, and they
    // must not be used after com.destroy().
    MyObxManager* project = nullptr;
    QBaseModule* plainModule = nullptr;
    QBaseModule* regulatedModule = nullptr;
    QBaseModule* relays = nullptr;
    QBaseModule* hvacModule = nullptr;
    QTempIo* plain = nullptr;
    QTempIo* regulated = nullptr;
    QTempIo* hvac = nullptr;
    // Profile ids, not row numbers; -1 means no profile, both here and in the sensor's records.
    int day21 = -1;
    int cool20 = -1;
    int flat20 = -1;
};

// "Day 21/Cool 20": the profiles a day chart shows, "-" for none.
QString dayOf(const Rig& rig, const Window& window, int day)
{
    // Reads the window's working copy, so a dropped or erased profile shows here before it is
    // saved. The model is null in a window that was refused for lack of a task manager, so do not
    // call this for one.
    const MyTemperatureProfileModel* model = window.getDayModel(day);
    return rig.profileName(model->getHeatingProfile()) + QLatin1Char('/') + rig.profileName(model->getCoolingProfile());
}

// Eight entries, Monday first and Comfort last, which lets a test compare the whole week at once
// and notice a change that spilled into another day.
QStringList weekOf(const Rig& rig, const Window& window)
{
    QStringList days;
    for (int day = 0; day < Window::SlotCount; ++day)
        days.append(dayOf(rig, window, day));
    return days;
}

// The same for the week the sensor records.
QStringList storedWeekOf(const Rig& rig, const QTempIo* sensor)
{
    // Goes by the recorded ids alone, not by the assigned profile objects. Tests that care about
    // the assignment ask getHeatingProfile() as well.
    QStringList days;
    for (int day = 0; day < Window::SlotCount; ++day) {
        const auto entry = MyZvEnum::OneWeekOfProfile(day);
        days.append(rig.profileName(sensor->getHeatingProfileId(entry)) + QLatin1Char('/') +
                    rig.profileName(sensor->getCoolingProfileId(entry)));
    }
    return days;
}

// "1 A heating profile is required !" for each marked day tab, red checked.
QStringList marksOf(const Window& window)
{
    // The tab number is the day, so a mark starting with 1 belongs to Tuesday.
    QStringList marks;
    const QTabBar* bar = child<QTabWidget>(window, "tabViewDays")->tabBar();
    for (int day = 0; day < bar->count(); ++day) {
        const QString tip = bar->tabToolTip(day);
        // The tooltip and the red text are expected together. A tab with only the tooltip is
        // listed with "(not red)" and one with only the colour is listed without a message, so
        // either half on its own makes the comparison fail.
        const bool red = bar->tabTextColor(day) == QColor(Qt::red);
        if (!tip.isEmpty() || red)
            marks.append(QStringLiteral("%1 %2%3").arg(day).arg(tip, red ? QString() : QStringLiteral(" (not red)")));
    }
    return marks;
}

// A left press on the profile's row of the list with the day shown, then the
// drag's payload dropped on the frame, as the framework delivers them.
void dropProfile(Window& window, int day, const QString& profile, const char* frame)
{
    // The tab is switched first because a drop changes the day on display, not a day named in the
    // payload. The tab stays selected afterwards.
    child<QTabWidget>(window, "tabViewDays")->setCurrentIndex(day);
    auto* view = child<MyTemperatureSensorProfileView>(window, "listViewProfile");
    // Rows are searched by their visible name, as the list may order the profiles in its own way.
    // If two rows had the same name, the last would be taken.
    QModelIndex row;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        if (view->model()->index(r, 0).data().toString() == profile)
            row = view->model()->index(r, 0);
    }
    // In a helper this only leaves the helper: the test is marked as failed but its caller runs
    // on, so later failures may merely follow from this one.
    QVERIFY2(row.isValid(), qPrintable(profile));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    // The press makes the view create a QDrag as its child. Earlier drags may still be among the
    // children when a test drops more than once, hence the last one.
    const QList<QDrag*> drags = view->findChildren<QDrag*>();
    QVERIFY(!drags.isEmpty());
    // The payload belongs to the QDrag, so the drag must stay alive until both events below have
    // been handled. sendEvent() delivers them at once, without going back to the event loop.
    const QMimeData* data = drags.last()->mimeData();
    auto* target = child<MyTemperatureSensorFrame>(window, frame);
    // Qt sends an enter event before a drop, and the frame gets the same order here, so a frame
    // that refuses or notes the payload on entry behaves as in real use.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

// Clicks the real button instead of calling accept() or reject(), so the connections of the button
// box are tested too.
void pressButton(Window& window, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(window, "buttonBox")->button(which), Qt::LeftButton);
}

// The entries of the slave list's context menu; the one named choose is
// triggered before the menu closes.
QStringList slaveMenu(Window& window, const QString& choose)
{
    // The request for the menu does not return while the menu is open, so the menu has to be read
    // and closed from within its own event loop. A zero-interval timer does this: it fires as soon
    // as that loop runs.
    QStringList entries;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&]() {
        // A tick may come when no menu is open; it does nothing and the next one looks again.
        // After close() there is no active popup, so the entries are not collected twice.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            entries.append(action->text());
        // Closing hides the menu, but its event loop ends only once this slot has returned. The
        // actions therefore still exist when the chosen one is triggered below. With a text that
        // matches no entry the menu is just listed and closed.
        menu->close();
        for (QAction* action : menu->actions()) {
            if (action->text() == choose)
                action->trigger();
        }
    });
    // Started before the signal is emitted, since the emit below blocks until the menu is gone. It
    // is stopped before returning because the lambda refers to local variables.
    closer.start();
    auto* list = child<QListWidget>(window, "listViewSlaveSensors");
    emit list->customContextMenuRequested(QPoint(5, 5));
    closer.stop();
    return entries;
}

} // namespace SensorWindowTest

using namespace SensorWindowTest;

// Qt Test calls init() and cleanup() around every data row, not just every function, so each row
// starts from its own new project. A slot ending in _data supplies the rows for the function of
// the same name and is not run as a test itself.
class TestMyTemperatureSensorWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedWithoutTaskManager();
    void buildsTheWeekAndItsWidgets();
    void dayChartBuiltWhenItsTabIsShown_data();
    void dayChartBuiltWhenItsTabIsShown();
    void statusFollowsTheConnection();
    void validation_data();
    void validation();
    void dropReplacesTheShownDayOnly_data();
    void dropReplacesTheShownDayOnly();
    void acceptAndClose_data();
    void acceptAndClose();
    void eraseActions_data();
    void eraseActions();
    void copyCallbacksReloadTheDays_data();
    void copyCallbacksReloadTheDays();
    void addEditReloadsTheCharts();
    void goToTemperatureProfiles_data();
    void goToTemperatureProfiles();
    void statusPushes_data();
    void statusPushes();

    void regulationModeBoxes_data();
    void regulationModeBoxes();
    void temperatureModes_data();
    void temperatureModes();
    void copySetpointAdjustmentSpreadsAtOnce();
    void setpointStep_data();
    void setpointStep();
    void absenceAndFrost();
    void slaveSensors();

    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void untouchedOkWritesTheSameBytes_data();
    void untouchedOkWritesTheSameBytes();
    void roundTrip();

private:
    // Replaced for each row, so ids, queued answers and recorded questions do not leak from one
    // row to the next.
    std::unique_ptr<Rig> m_rig;
};

// A failed check here makes Qt Test skip the test function, so the tests can use the sensors
// without testing the pointers again.
void TestMyTemperatureSensorWindow::init()
{
    m_rig = std::make_unique<Rig>();
    QVERIFY(m_rig->plain && m_rig->regulated && m_rig->hvac && m_rig->relays);
}

// Destroys the Rig once the test function and its windows are gone, not at the start of the next
// init(), so two task managers never exist side by side.
void TestMyTemperatureSensorWindow::cleanup()
{
    m_rig.reset();
}

// Opens the window with a null task manager. It has to report the missing port once, close by
// itself and leave the project unchanged.
void TestMyTemperatureSensorWindow::refusedWithoutTaskManager()
{
    Rig& rig = *m_rig;
    rig.setDay(rig.regulated, 0, rig.day21, -1);
    const QByteArray before = rig.bytes();
    // The error is already recorded when this returns, while the window is still visible: it asks
    // during opening and only queues its closing. The checks before processEvents() pin down that
    // order.
    auto window = rig.open(rig.regulated, false);
    QCOMPARE(rig.answers.asked.size(), 1);
    QCOMPARE(rig.answers.asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Error"));
    QCOMPARE(rig.answers.asked.first().text, QStringLiteral("Please open a communication port."));
    QCOMPARE(window->windowTitle(), QStringLiteral("Settings of Office"));
    QVERIFY(window->isVisible());
    // The queued close runs with the event loop; nothing was filled or built.
    QCoreApplication::processEvents();
    QVERIFY(!window->isVisible());
    QCOMPARE(rig.answers.asked.size(), 1);
    // A refused window has no day models and no status widget, so code that holds such a window
    // must expect null from these getters.
    QCOMPARE(window->getDayModel(0), nullptr);
    QCOMPARE(window->getStatusWidget(), nullptr);
    QVERIFY(child<QLineEdit>(*window, "editSensorSettingsIoName")->text().isEmpty());
    QCOMPARE(rig.bytes(), before);
}

// Checks the window as opened: eight tabs, the week taken from the sensor, the frames, the profile
// list and the page without slaves. Monday gets both profiles and Comfort only a cooling one, so a
// mix-up of days or of heating and cooling would show.
void TestMyTemperatureSensorWindow::buildsTheWeekAndItsWidgets()
{
    Rig& rig = *m_rig;
    rig.setDay(rig.regulated, 0, rig.day21, rig.cool20);
    rig.setDay(rig.regulated, 7, -1, rig.flat20);
    auto window = rig.open(rig.regulated);
    QCOMPARE(window->windowTitle(), QStringLiteral("Settings of Office"));
    QCOMPARE(window->objectName(), QStringLiteral("MyTemperatureSensorDialog"));
    auto* days = child<QTabWidget>(*window, "tabViewDays");
    QStringList names;
    for (int day = 0; day < days->count(); ++day) {
        names.append(days->tabText(day));
        // The loop does not switch tabs, so getChartView() has to supply a view even for a day
        // that was never shown. View and model must also point at each other, as changes go both
        // ways between them.
        MyTemperatureSensorChartView* view = window->getChartView(day);
        QCOMPARE(view->parentWidget(), days->widget(day));
        QCOMPARE(view->getModel(), window->getDayModel(day));
        QCOMPARE(window->getDayModel(day)->getChartView(), view);
        QCOMPARE(view->getTemperatureChart()->getTemperatureAxisX()->tickCount(), 13);
        QVERIFY(view->getTemperatureChart()->getTemperatureAxisX()->titleText().isEmpty());
    }
    QCOMPARE(names, (QStringList{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
                                 "Comfort"}));
    // An empty day keeps the scale it was built with.
    const MyTemperatureAxisY* emptyAxis = window->getChartView(3)->getTemperatureChart()->getTemperatureAxisY();
    // Thursday has no profiles, so nothing has adapted its axis to any temperatures.
    QCOMPARE(emptyAxis->tickCount(), 6);
    QCOMPARE(emptyAxis->min(), 0.0);
    QCOMPARE(emptyAxis->max(), 100.0);
    QCOMPARE(weekOf(rig, *window),
             (QStringList{"Day 21/Cool 20", "-/-", "-/-", "-/-", "-/-", "-/-", "-/-", "-/Flat 20"}));
    QCOMPARE(days->currentIndex(), 0);
    // Follows the current tab, here still Monday although the loop above asked for the views of
    // all days.
    QCOMPARE(window->getModelOfSelectedChartView(), window->getDayModel(0));
    QCOMPARE(child<QTabWidget>(*window, "tabWidget_2")->currentIndex(), 0);

    auto* heating = child<MyTemperatureSensorFrame>(*window, "imgHeating");
    auto* cooling = child<MyTemperatureSensorFrame>(*window, "imgCooling");
    QCOMPARE(heating->getFrameType(), MyTemperatureSensorFrame::FrameTypeHeating);
    QCOMPARE(cooling->getFrameType(), MyTemperatureSensorFrame::FrameTypeCooling);
    for (MyTemperatureSensorFrame* frame : {heating, cooling}) {
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        // The by-value overload is chosen explicitly; the other one of QLabel returns a pointer to
        // the pixmap.
        QVERIFY(!frame->pixmap(Qt::ReturnByValue).isNull());
    }
    auto* list = child<MyTemperatureSensorProfileView>(*window, "listViewProfile");
    QCOMPARE(list->model()->rowCount(), 3);
    // The profile list looks at the model of the day on display to mark the profiles used there.
    // It has to be given the new model whenever the tab changes, which the switch to Comfort
    // checks.
    QCOMPARE(list->getModelForListOfProfiles()->getTemperatureTableModel(), window->getDayModel(0));
    days->setCurrentIndex(7);
    QCOMPARE(list->getModelForListOfProfiles()->getTemperatureTableModel(), window->getDayModel(7));
    QCOMPARE(window->getSelectedTempIo(), rig.regulated);
    // Page 0 of the stack holds the label for an empty slave list and page 1 the list itself;
    // slaveSensors() tests the change between them.
    QCOMPARE(child<QStackedWidget>(*window, "stackedSlaveSensor")->currentIndex(), 0);
    QCOMPARE(child<QLabel>(*window, "labelNoSlave")->text(), QStringLiteral("No slave sensors"));
}

void TestMyTemperatureSensorWindow::dayChartBuiltWhenItsTabIsShown_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("erasedFirst");
    // Starts at 1 because Monday's chart is built on opening and serves as the reference. Days 1
    // to 7 with two rows each make 14 rows.
    for (int day = 1; day < Window::SlotCount; ++day) {
        QTest::addRow("day %d", day) << day << false;
        QTest::addRow("day %d, the week erased first", day) << day << true;
    }
}

// Only the chart of the tab on display is built as the window opens; a day's
// chart, built when its tab is first shown, draws what its day holds then,
// as the first day's chart, built at once, draws the same profiles.
void TestMyTemperatureSensorWindow::dayChartBuiltWhenItsTabIsShown()
{
    QFETCH(int, day);
    QFETCH(bool, erasedFirst);
    Rig& rig = *m_rig;
    // Monday and the tested day hold the same two profiles, so both charts can be compared point
    // by point without spelling out any coordinates.
    rig.setDay(rig.regulated, 0, rig.day21, rig.cool20);
    rig.setDay(rig.regulated, day, rig.day21, rig.cool20);
    auto window = rig.open(rig.regulated);
    auto* days = child<QTabWidget>(*window, "tabViewDays");
    QCOMPARE(days->currentIndex(), 0);
    // Counts the views that exist as children of the window. Asking getChartView() would not do,
    // because it supplies a view for a day that has not been shown yet.
    const auto builtViews = [&] { return window->findChildren<MyTemperatureSensorChartView*>(); };
    QCOMPARE(builtViews().size(), 1);
    MyTemperatureSensorChartView* first = builtViews().constFirst();
    QCOMPARE(first->parentWidget(), days->widget(0));
    QCOMPARE(dayOf(rig, *window, day), QStringLiteral("Day 21/Cool 20"));
    if (erasedFirst) {
        // Monday's menu empties every day, including one whose chart does not exist yet. That
        // chart is built later and must come out empty, not with the profiles the day had on
        // opening.
        first->getMenu()->getActionEraseAll()->trigger();
        QCOMPARE(dayOf(rig, *window, day), QStringLiteral("-/-"));
    }
    // Neither reading the model nor erasing the week may build a chart; showing the tab does.
    QCOMPARE(builtViews().size(), 1);

    days->setCurrentIndex(day);
    QCOMPARE(builtViews().size(), 2);
    MyTemperatureSensorChartView* view = window->getSelectedChartView();
    QVERIFY(view && view != first);
    QCOMPARE(view->parentWidget(), days->widget(day));
    QVERIFY(view->isVisible());
    const MyTemperatureProfileModel* model = window->getDayModel(day);
    QCOMPARE(view->getModel(), model);
    QCOMPARE(model->getChartView(), view);
    // Every range of the day is in the chart, as in the first day's.
    const MyTemperatureProfileModel* shown = window->getDayModel(0);
    // Three ranges each, two from Day 21 and one from Cool 20, or none after the erasure.
    QCOMPARE(model->size(), shown->size());
    QCOMPARE(view->chart()->series().size(), first->chart()->series().size());
    for (int i = 0; i < model->size(); ++i) {
        // Each range's series has to sit in the new view's own chart, and its upper line must run
        // through the same points as the one for Monday.
        QCOMPARE((*model)[uint(i)]->chart(), view->chart());
        QCOMPARE((*model)[uint(i)]->upperSeries()->pointsVector(), (*shown)[uint(i)]->upperSeries()->pointsVector());
    }
    // Two empty models would pass all comparisons above, so this makes sure they are empty only in
    // the rows that erased the week.
    QCOMPARE(model->size() == 0, erasedFirst);
    const MyTemperatureAxisY* axis = view->getTemperatureChart()->getTemperatureAxisY();
    const MyTemperatureAxisY* firstAxis = first->getTemperatureChart()->getTemperatureAxisY();
    QCOMPARE(axis->min(), firstAxis->min());
    QCOMPARE(axis->max(), firstAxis->max());
    QCOMPARE(axis->tickCount(), firstAxis->tickCount());
    QCOMPARE(view->getTemperatureChart()->getTemperatureAxisX()->tickCount(), 13);
    // Its menu acts on its day.
    view->getMenu()->getActionEraseHeating()->trigger();
    QCOMPARE(dayOf(rig, *window, day), erasedFirst ? QStringLiteral("-/-") : QStringLiteral("-/Cool 20"));
    // Shown again, the same chart.
    days->setCurrentIndex(0);
    days->setCurrentIndex(day);
    // Still two views: going back to a tab reuses its chart, together with what was erased in it.
    QCOMPARE(builtViews().size(), 2);
    QCOMPARE(window->getSelectedChartView(), view);
}

// Emits the task manager's signal directly, so no connection is needed. The status widget starts
// disabled with a tooltip that says why, and must follow the signal in both directions, losing the
// tooltip when enabled.
void TestMyTemperatureSensorWindow::statusFollowsTheConnection()
{
    Rig& rig = *m_rig;
    auto window = rig.open(rig.regulated);
    MyTempIoStatusWidget* status = window->getStatusWidget();
    QVERIFY(status);
    QCOMPARE(child<QScrollArea>(*window, "scrollAreaStatus")->widget(), status);
    QVERIFY(!status->isEnabled());
    QCOMPARE(status->toolTip(),
             QStringLiteral("<font color=red>Ambervault is not connected to your installation.</font>"));
    emit rig.com.manager->connectStateChanged(true, MyZvFtdi::SessionState(6), QString());
    QVERIFY(status->isEnabled());
    QVERIFY(status->toolTip().isEmpty());
    emit rig.com.manager->connectStateChanged(false, MyZvFtdi::SessionState(0), QStringLiteral("gone"));
    QVERIFY(!status->isEnabled());
}

void TestMyTemperatureSensorWindow::validation_data()
{
    QTest::addColumn<QString>("sensor");
    // The marks at opening, after a heating drop on Tuesday, after a cooling one.
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("afterHeating");
    QTest::addColumn<QStringList>("afterCooling");
    QTest::newRow("no links") << "plain" << QStringList() << QStringList() << QStringList();
    // Tuesday is left empty. The heating profile is asked for first and the cooling one only once
    // heating is there, so a tab carries one message at a time: heating missing, then cooling
    // missing, then no mark.
    QTest::newRow("heating and cooling links") << "regulated" << QStringList{"1 A heating profile is required !"}
                                               << QStringList{"1 A cooling profile is required !"} << QStringList();
}

void TestMyTemperatureSensorWindow::validation()
{
    QFETCH(QString, sensor);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, afterHeating);
    QFETCH(QStringList, afterCooling);
    Rig& rig = *m_rig;
    QTempIo* edited = rig.sensor(sensor);
    // Every day except Tuesday gets both profiles, so Tuesday is the only tab that can be marked.
    for (int day = 0; day < Window::SlotCount; ++day) {
        if (day != 1)
            rig.setDay(edited, day, rig.day21, rig.flat20);
    }
    auto window = rig.open(edited);
    QCOMPARE(marksOf(*window), opened);
    // The marks are read before this call, so they must already be there from the opening. The
    // result is true exactly when no tab is marked.
    QCOMPARE(window->validateProfileAssignment(), opened.isEmpty());
    dropProfile(*window, 1, "Day 21", "imgHeating");
    QCOMPARE(marksOf(*window), afterHeating);
    dropProfile(*window, 1, "Flat 20", "imgCooling");
    QCOMPARE(marksOf(*window), afterCooling);
    QVERIFY(window->validateProfileAssignment());
}

void TestMyTemperatureSensorWindow::dropReplacesTheShownDayOnly_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("monday");
    QTest::addColumn<QString>("mark");
    // Ranges in Monday's model after the drop, heating and cooling together. Flat 20 over the
    // heating leaves 1 + 1 = 2; Flat 20 over the cooling leaves 2 + 1 = 3.
    QTest::addColumn<int>("ranges");
    // Day 21 has two ranges, Cool 20 and Flat 20 one each.
    QTest::newRow("heating frame") << "imgHeating" << "Flat 20/Cool 20" << "red" << 2;
    QTest::newRow("cooling frame") << "imgCooling" << "Day 21/Flat 20" << "blue" << 3;
}

void TestMyTemperatureSensorWindow::dropReplacesTheShownDayOnly()
{
    QFETCH(QString, frame);
    QFETCH(QString, monday);
    QFETCH(QString, mark);
    QFETCH(int, ranges);
    Rig& rig = *m_rig;
    rig.setDay(rig.plain, 0, rig.day21, rig.cool20);
    // Wednesday starts out the same as Monday, so a drop that reached days by their profile
    // instead of by the tab would show here.
    rig.setDay(rig.plain, 2, rig.day21, rig.cool20);
    auto window = rig.open(rig.plain);
    // Taken after opening and before the drop, to show below that the drop touched the window's
    // copy only.
    const QStringList stored = storedWeekOf(rig, rig.plain);
    auto* list = child<MyTemperatureSensorProfileView>(*window, "listViewProfile");
    int layouts = 0;
    // Connected before the drop, as the redraw happens within it. At least one layout change is
    // required, not an exact number.
    connect(list->model(), &QAbstractItemModel::layoutChanged, this, [&layouts]() { ++layouts; });
    dropProfile(*window, 0, "Flat 20", frame.toLatin1().constData());
    QStringList expected{monday, "-/-", "Day 21/Cool 20", "-/-", "-/-", "-/-", "-/-", "-/-"};
    QCOMPARE(weekOf(rig, *window), expected);
    QCOMPARE(window->getDayModel(0)->size(), ranges);
    QCOMPARE(window->getDayModel(2)->size(), 3);
    // The list redrew after the drag, marking the dropped profile for Monday.
    QVERIFY(layouts >= 1);
    const QModelIndex flat = list->getModelForListOfProfiles()->indexFromProfileId(rig.flat20);
    const QColor colour = flat.data(Qt::DecorationRole).value<QColor>();
    // The list paints a profile red if the day on display uses it for heating and blue if it uses
    // it for cooling.
    QCOMPARE(colour, mark == QLatin1String("red") ? QColor(255, 0, 0) : QColor(0, 0, 255));
    // Nothing reaches the sensor before the window is saved.
    QCOMPARE(storedWeekOf(rig, rig.plain), stored);
    QVERIFY(!rig.project->isModified());
}

void TestMyTemperatureSensorWindow::acceptAndClose_data()
{
    // Day 21 heats to 21 °C until 22:00 while Cool 20 cools to 20 °C from 8:00, so heating lies
    // above cooling and the window asks. Flat 20 for both gives equal set points, which do not
    // count as an overlap.
    QTest::addColumn<int>("mondayCooling"); // 0 "Cool 20" (overlaps "Day 21"), 1 "Flat 20" with heating "Flat 20"
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("saved");
    const QString overlap = QStringLiteral("Heating and cooling profiles are overlapping for some days of the week. "
                                           "Do you really want to save the changes ?");
    const QString save = QStringLiteral("Do you want to save sensor modifications ?");
    using Q = MyUserQuestion;
    QTest::newRow("overlap, Cancel") << 0 << "ok" << int(Q::Cancel) << overlap << true << 0 << false;
    // No closes the window with the result of OK but saves nothing, so the result alone does not
    // tell whether the sensor was written.
    QTest::newRow("overlap, No") << 0 << "ok" << int(Q::No) << overlap << false << 1 << false;
    QTest::newRow("overlap, Yes") << 0 << "ok" << int(Q::Yes) << overlap << false << 1 << true;
    // Closing the box counts as Cancel: the window stays open and nothing is saved.
    QTest::newRow("overlap, box closed") << 0 << "ok" << int(Q::NoButton) << overlap << true << 0 << false;
    QTest::newRow("equal set points") << 1 << "ok" << int(Q::NoButton) << QString() << false << 1 << true;
    // Yes to the closing question saves at once, without asking about the overlap as well, and the
    // result is still that of a rejected dialog.
    QTest::newRow("close, Yes, overlapping") << 0 << "close" << int(Q::Yes) << save << false << 0 << true;
    QTest::newRow("close, No") << 0 << "close" << int(Q::No) << save << false << 0 << false;
    QTest::newRow("close, Cancel") << 0 << "close" << int(Q::Cancel) << save << true << 0 << false;
    // The Cancel button and Escape drop the changes without a question; closing the window is what
    // asks.
    QTest::newRow("Cancel button") << 0 << "cancel" << int(Q::NoButton) << QString() << false << 0 << false;
    QTest::newRow("Escape") << 0 << "escape" << int(Q::NoButton) << QString() << false << 0 << false;
}

void TestMyTemperatureSensorWindow::acceptAndClose()
{
    QFETCH(int, mondayCooling);
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, stays);
    QFETCH(int, result);
    QFETCH(bool, saved);
    Rig& rig = *m_rig;
    if (mondayCooling == 0)
        rig.setDay(rig.plain, 0, rig.day21, rig.cool20);
    else
        rig.setDay(rig.plain, 0, rig.flat20, rig.flat20);
    const QByteArray before = rig.bytes();
    auto window = rig.open(rig.plain);
    // A change to save: Wednesday's heating, which overlaps nothing.
    dropProfile(*window, 2, "Flat 20", "imgHeating");
    // The answer has to be waiting before the button is pressed, as the question is put and
    // answered within the click. Rows with NoButton queue nothing: either no question is expected
    // or it is the one whose box gets closed.
    if (answer != int(MyUserQuestion::NoButton))
        rig.answers.addAnswer(MyUserQuestion::Button(answer));
    if (how == QLatin1String("ok"))
        pressButton(*window, QDialogButtonBox::Ok);
    else if (how == QLatin1String("cancel"))
        pressButton(*window, QDialogButtonBox::Cancel);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(window.get(), Qt::Key_Escape);
    else
        window->close();

    // Compares the complete list of questions, so a second or an unexpected one fails as well as a
    // missing one.
    QStringList asked;
    for (const MyUserQuestion::Question& q : qAsConst(rig.answers.asked))
        asked.append(q.text);
    QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question});
    if (how == QLatin1String("close"))
        QCOMPARE(rig.answers.asked.first().title, QStringLiteral("Warning"));
    else if (!question.isEmpty())
        QCOMPARE(rig.answers.asked.first().title, window->windowTitle());
    QCOMPARE(window->isVisible(), stays);
    // A window that stays open has not finished, so its result says nothing yet and is checked
    // only after closing.
    if (!stays)
        QCOMPARE(window->result(), result);
    // A save has to do two things, record the id and assign the profile object. The id is checked
    // here and the object below, since either could be done without the other.
    QCOMPARE(rig.plain->getHeatingProfileId(MyZvEnum::WeekWednesday), saved ? rig.flat20 : -1);
    bool found = false;
    QCOMPARE(bool(rig.plain->getHeatingProfile(MyZvEnum::WeekWednesday, found)), saved);
    QCOMPARE(rig.project->isModified(), saved);
    if (!saved)
        QCOMPARE(rig.bytes(), before);
}

void TestMyTemperatureSensorWindow::eraseActions_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("week");
    // The same week that eraseActions() sets up; change both together, or the rows expect days
    // that were never filled.
    const QStringList full{"Day 21/Cool 20", "Day 21/Cool 20", "-/-", "-/-", "-/-", "-/-", "-/-", "Flat 20/Flat 20"};
    QTest::newRow("heating of Monday") << 0 << "Erase heating profile"
                                       << QStringList{"-/Cool 20", full[1], "-/-", "-/-", "-/-", "-/-", "-/-", full[7]};
    QTest::newRow("cooling of Tuesday") << 1 << "Erase cooling profile"
                                        << QStringList{full[0], "Day 21/-", "-/-", "-/-", "-/-", "-/-", "-/-", full[7]};
    QStringList none;
    for (int day = 0; day < Window::SlotCount; ++day)
        none.append("-/-");
    // Both rows expect an empty week: the action reaches all eight entries whichever day's menu it
    // is started from, Comfort included.
    QTest::newRow("all from Monday") << 0 << "Erase all profiles (week + comfort)" << none;
    QTest::newRow("all from Comfort") << 7 << "Erase all profiles (week + comfort)" << none;
}

void TestMyTemperatureSensorWindow::eraseActions()
{
    QFETCH(int, chart);
    QFETCH(QString, action);
    QFETCH(QStringList, week);
    Rig& rig = *m_rig;
    rig.setDay(rig.plain, 0, rig.day21, rig.cool20);
    rig.setDay(rig.plain, 1, rig.day21, rig.cool20);
    rig.setDay(rig.plain, 7, rig.flat20, rig.flat20);
    const QStringList stored = storedWeekOf(rig, rig.plain);
    const QByteArray before = rig.bytes();
    auto window = rig.open(rig.plain);
    child<QTabWidget>(*window, "tabViewDays")->setCurrentIndex(chart);
    MyTemperatureSensorChartMenu* menu = window->getChartView(chart)->getMenu();
    // The action is picked by its visible text, so this also covers the labels of the menu. A
    // changed label ends at the check below, not in a null call.
    QAction* chosen = nullptr;
    for (QAction* entry : menu->actions()) {
        if (entry->text() == action)
            chosen = entry;
    }
    QVERIFY(chosen);
    chosen->trigger();
    // The window's week has changed at once, while the sensor's, checked next, has not.
    QCOMPARE(weekOf(rig, *window), week);
    // The sensor keeps its profiles until the window is saved; Cancel drops the erasure.
    QCOMPARE(storedWeekOf(rig, rig.plain), stored);
    pressButton(*window, QDialogButtonBox::Cancel);
    QCOMPARE(storedWeekOf(rig, rig.plain), stored);
    QCOMPARE(rig.bytes(), before);
}

void TestMyTemperatureSensorWindow::copyCallbacksReloadTheDays_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("week");
    QTest::addColumn<QStringList>("log");
    // Monday to Friday take over Monday's pair. Saturday, Sunday and Comfort keep what they had,
    // so Sunday still shows Flat 20.
    QTest::newRow("Monday to the working days")
        << 0 << QStringList{"Day 21/Cool 20", "Day 21/Cool 20", "Day 21/Cool 20", "Day 21/Cool 20",
                            "Day 21/Cool 20", "-/-", "Flat 20/-", "-/-"}
        << QStringList();
    // An empty source day takes Sunday's profile away: the sensor records -1,
    // the callbacks find nothing and leave the charts.
    QTest::newRow("empty Saturday to the weekend")
        << 5 << QStringList{"Day 21/Cool 20", "-/-", "-/-", "-/-", "-/-", "-/-", "Flat 20/-", "-/-"}
        << QStringList{"No heating profile to copy for day 5", "No cooling profile to copy for day 5",
                       "No heating profile to copy for day 6", "No cooling profile to copy for day 6"};
}

// Runs the copy dialog from a day's menu for this sensor alone and checks that the charts take
// over the copied days.
void TestMyTemperatureSensorWindow::copyCallbacksReloadTheDays()
{
    QFETCH(int, source);
    QFETCH(QStringList, week);
    QFETCH(QStringList, log);
    Rig& rig = *m_rig;
    rig.setDay(rig.plain, 0, rig.day21, rig.cool20);
    rig.setDay(rig.plain, 6, rig.flat20, -1);
    auto window = rig.open(rig.plain);
    // The driver runs in place of the user while the dialog is open. It limits the copy to the
    // selected sensor and returns the dialog's own result, which tells the window whether it was
    // accepted.
    rig.answers.setDriver(QStringLiteral("MyTemperatureProfileCopyDialog"), [](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        child<QRadioButton>(*dialog, "rbSelectedSensorOnly")->setChecked(true);
        dialog->accept();
        return dialog->result();
    });
    // Has to be set before the copy runs. Qt Test fails the test if one of these messages never
    // arrives, so the lines are expected, not just silenced.
    for (const QString& line : log)
        QTest::ignoreMessage(QtInfoMsg, qPrintable(line));
    // The log lines carry the day index, so day 5 is Saturday and day 6 Sunday.
    child<QTabWidget>(*window, "tabViewDays")->setCurrentIndex(source);
    window->getChartView(source)->getMenu()->getActionCopy()->trigger();
    QCOMPARE(rig.answers.dialogsRun, QStringList{"MyTemperatureProfileCopyDialog"});
    QCOMPARE(weekOf(rig, *window), week);
}

void TestMyTemperatureSensorWindow::addEditReloadsTheCharts()
{
    Rig& rig = *m_rig;
    rig.setDay(rig.plain, 0, rig.day21, -1);
    auto window = rig.open(rig.plain);
    // Checked below to be above zero, so that the later count of 0 proves a reload and not a chart
    // that was empty from the start.
    const int before = window->getDayModel(0)->size();
    // The profiles window saves a changed "Day 21" at once; the charts follow.
    rig.answers.setDriver(QStringLiteral("MyTemperatureProfileWindow"), [&rig](QObject*) {
        // Removes the ranges from the profile object in the project but keeps its id. Monday must
        // therefore still name Day 21 while its chart has no range left.
        rig.project->getGlobalData().getProfilePtr(rig.day21)->setPlages({});
        rig.addProfile("Night", {{QTime(0, 0), 16.0}});
        return int(QDialog::Accepted);
    });
    child<QAction>(*window, "actionAdd_Modify")->trigger();
    QCOMPARE(rig.answers.dialogsRun, QStringList{"MyTemperatureProfileWindow"});
    QVERIFY(before > 0);
    QCOMPARE(window->getDayModel(0)->size(), 0);
    QCOMPARE(window->getDayModel(0)->getHeatingProfile(), rig.day21);
    // The three profiles of the Rig and "Night", added while the profiles window was open.
    QCOMPARE(child<MyTemperatureSensorProfileView>(*window, "listViewProfile")->model()->rowCount(), 4);
    QVERIFY(rig.project->isModified());
}

void TestMyTemperatureSensorWindow::goToTemperatureProfiles_data()
{
    // Doubles as the row expected to be current afterwards; the empty string means that no row is
    // current, before or after.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("current row") << "Flat 20" << "Flat 20";
    // No current row: the profile of id 0, which does not exist, so the first.
    QTest::newRow("no current row") << QString() << "Day 21";
}

void TestMyTemperatureSensorWindow::goToTemperatureProfiles()
{
    QFETCH(QString, row);
    QFETCH(QString, shown);
    Rig& rig = *m_rig;
    rig.setDay(rig.plain, 0, rig.day21, -1);
    auto window = rig.open(rig.plain);
    auto* list = child<MyTemperatureSensorProfileView>(*window, "listViewProfile");
    MyTemperatureSensorProfileModel* model = list->getModelForListOfProfiles();
    if (!row.isEmpty())
        list->setCurrentIndex(model->indexFromProfileId(row == QLatin1String("Flat 20") ? rig.flat20 : rig.day21));
    QString opened;
    rig.answers.setDriver(QStringLiteral("MyTemperatureProfileWindow"), [&](QObject* object) {
        // The profiles window shows the name of its selected profile in this field, which tells
        // where it was opened.
        opened = child<QLineEdit>(*object, "editNewProfile")->text();
        // The profiles window saves "Day 21" without ranges at once.
        rig.project->getGlobalData().getProfilePtr(rig.day21)->setPlages({});
        // Rejected on purpose: the profiles window saves its changes on its own, so the charts
        // have to be reloaded whatever result it returns.
        return int(QDialog::Rejected);
    });
    list->getActionToOpenProfileWindow()->trigger();
    QCOMPARE(opened, shown);
    QCOMPARE(window->getDayModel(0)->size(), 0);
    QCOMPARE(window->getDayModel(0)->getHeatingProfile(), rig.day21);
    // Reloading must not lose the current row, nor make one current where there was none.
    QCOMPARE(list->currentIndex().data().toString(), row);
}

void TestMyTemperatureSensorWindow::statusPushes_data()
{
    QTest::addColumn<int>("push"); // 0 none, 1 another module, 2 the sensor's module
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("null push") << 0 << false;
    QTest::newRow("another module") << 1 << false;
    QTest::newRow("the sensor's module, disconnected") << 2 << true;
}

// Changes the sensor's temperature first and then emits a module status, to see which statuses
// make the window read the sensor again.
void TestMyTemperatureSensorWindow::statusPushes()
{
    QFETCH(int, push);
    QFETCH(bool, refreshed);
    Rig& rig = *m_rig;
    auto window = rig.open(rig.regulated);
    auto* value = child<QLabel>(*window->getStatusWidget(), "lbTempValue");
    const QString before = value->text();
    MytemperatureUpdateType update;
    update.finalTemperature = 21.5;
    // The sensor holds the new temperature from here on, but the label must not show it until a
    // status for its own module arrives. In the other rows it keeps its old text.
    QVERIFY(rig.regulated->updateStatus(QVariant::fromValue(update)));
    QSharedPointer<MyStatusData> status;
    if (push > 0) {
        // In the first row the pointer stays null, and the window has to take that without
        // touching the label. In the others the module address decides whether the status concerns
        // this window.
        status.reset(new MyStatusData);
        status->setAdrAbsolue(push == 2 ? rig.regulatedModule->getAbsoluteAdr() : rig.plainModule->getAbsoluteAdr());
    }
    emit rig.project->moduleStatusChanged(status, false);
    QCOMPARE(value->text(), refreshed ? QStringLiteral("21.5°C") : before);
    // The values are refreshed even though the widget stays disabled, as no connection was
    // announced.
    QVERIFY(!window->getStatusWidget()->isEnabled());
}

// ---- The settings tabs ----

void TestMyTemperatureSensorWindow::regulationModeBoxes_data()
{
    QTest::addColumn<QList<int>>("supported");
    // Each entry is the box's object name with its row and column. Boxes fill the grid two to a
    // row from left to right in a fixed order with Off last, so seven of them end with Off alone
    // in row 3.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("untick");
    // The saved mask has a bit set for each hidden mode, with all bits set that belong to no
    // ticked box. With heating alone left ticked that is ~2 = -3. Without any box the mask stays
    // 0, as the test set it.
    QTest::addColumn<int>("saved");
    QTest::newRow("heating and cooling, cooling unticked")
        << QList<int>{1, 2} << QStringList{"dynCbHeating 0,0", "dynCbCooling 0,1"} << "dynCbCooling" << -3;
    QTest::newRow("every mode, Off unticked")
        << QList<int>{0, 1, 2, 3, 5, 6, 7}
        << QStringList{"dynCbHeating 0,0", "dynCbCooling 0,1", "dynCbMixed 1,0", "dynCbAutoHVAC 1,1", "dynCbDry 2,0",
                       "dynCbFan 2,1", "dynCbOff 3,0"}
        << "dynCbOff" << ~(2 | 4 | 8 | 16 | 32 | 64);
    QTest::newRow("no supported mode") << QList<int>{} << QStringList() << QString() << 0;
}

void TestMyTemperatureSensorWindow::regulationModeBoxes()
{
    QFETCH(QList<int>, supported);
    QFETCH(QStringList, boxes);
    QFETCH(QString, untick);
    QFETCH(int, saved);
    Rig& rig = *m_rig;
    QSet<MyZvEnum::ModeRegulation> modes;
    for (int mode : supported)
        modes.insert(MyZvEnum::ModeRegulation(mode));
    rig.plain->getParamSensor()->setSupportedRegulMode(modes);
    // Hides nothing, so every box has to start ticked, as the loop below requires.
    rig.plain->getParamSensor()->setHideModeRegul({});
    auto window = rig.open(rig.plain);
    auto* tab = child<QWidget>(*window, "tabRegulMode");
    auto* grid = child<QGridLayout>(*window, "gridLayoutRegulMode");
    QStringList shown;
    // Goes through the grid in the order the boxes were added. An item that is not a check box, or
    // a box that starts unticked, fails at once.
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        auto* box = qobject_cast<QCheckBox*>(grid->itemAt(i)->widget());
        QVERIFY(box && box->isChecked());
        QCOMPARE(box->parentWidget(), tab);
        shown.append(QStringLiteral("%1 %2,%3").arg(box->objectName()).arg(row).arg(column));
    }
    QCOMPARE(shown, boxes);
    if (!untick.isEmpty())
        child<QCheckBox>(*tab, untick)->click();
    pressButton(*window, QDialogButtonBox::Ok);
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(int(rig.plain->getParamSensorConst()->getHideModeRegul()), saved);
    // "Copy regulation modes" writes the complement of the shown modes: -1 without any.
    if (supported.isEmpty()) {
        // A second window, because the first was closed by OK. The copy action writes to all three
        // sensors straight away, without OK; with no mode shown, the complement is ~0 = -1.
        auto again = rig.open(rig.plain);
        child<QAction>(*again, "actionCopy_mode_regulation")->trigger();
        for (QTempIo* sensor : {rig.plain, rig.regulated, rig.hvac})
            QCOMPARE(int(sensor->getParamSensorConst()->getHideModeRegul()), -1);
    }
}

void TestMyTemperatureSensorWindow::temperatureModes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("others");
    // Starting from 15 with all four boxes ticked, saving clears just the four mode bits and gives
    // 0, and the other sensors keep 15. Copying writes the complement of the shown modes instead,
    // ~15 = -16, to every sensor, the edited one included.
    QTest::newRow("saved") << "ok" << 0 << 15;
    QTest::newRow("copied") << "copy" << -16 << -16;
}

void TestMyTemperatureSensorWindow::temperatureModes()
{
    QFETCH(QString, how);
    QFETCH(int, edited);
    QFETCH(int, others);
    Rig& rig = *m_rig;
    // Every mode hidden at first: all four boxes unticked.
    for (QTempIo* sensor : {rig.plain, rig.regulated, rig.hvac})
        sensor->getParamSensor()->setHideModeTemp(QParamSensor::ConfigModeTempMasks(15));
    auto window = rig.open(rig.plain);
    for (const char* name : {"cbAutomatic", "cbComfort", "cbAbsence", "cbFrost"}) {
        auto* box = child<QCheckBox>(*window, name);
        QVERIFY(!box->isChecked());
        box->click();
    }
    QSignalSpy modified(rig.project, &MyObxManager::modified);
    if (how == QLatin1String("ok")) {
        pressButton(*window, QDialogButtonBox::Ok);
    } else {
        child<QAction>(*window, "actionCopy_mode_temperature")->trigger();
        // One signal for the whole copy, although three sensors are written.
        QCOMPARE(modified.size(), 1);
        // Cancel does not take the copy back, as it was written before; the edited sensor keeps
        // -16 as well.
        pressButton(*window, QDialogButtonBox::Cancel);
    }
    QCOMPARE(int(rig.plain->getParamSensorConst()->getHideModeTemp()), edited);
    QCOMPARE(int(rig.regulated->getParamSensorConst()->getHideModeTemp()), others);
    QCOMPARE(int(rig.hvac->getParamSensorConst()->getHideModeTemp()), others);
}

// Sets four fields, copies them to all sensors and then cancels. The limits and the step must have
// arrived everywhere, while the midnight flag and the project's default step stay as they were.
void TestMyTemperatureSensorWindow::copySetpointAdjustmentSpreadsAtOnce()
{
    Rig& rig = *m_rig;
    auto window = rig.open(rig.regulated);
    child<QDoubleSpinBox>(*window, "sbHeatingMax")->setValue(25.5);
    child<QDoubleSpinBox>(*window, "sbCoolingMin")->setValue(-3.0);
    child<QDoubleSpinBox>(*window, "sbSetpoint")->setValue(0.3);
    child<QCheckBox>(*window, "checkBoxProfileAtmidnight")->setChecked(false);
    // Noted before the copy, since the copied step of 0.3 must not become the default step of the
    // project.
    const double step = rig.project->getParamGlobalConst().getDefautIncStep();
    QSignalSpy modified(rig.project, &MyObxManager::modified);
    child<QAction>(*window, "actionCopy_setpoint_adjustment")->trigger();
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.first().first().toBool(), true);
    pressButton(*window, QDialogButtonBox::Cancel);
    for (QTempIo* sensor : {rig.plain, rig.regulated, rig.hvac}) {
        const QParamSensor* param = sensor->getParamSensorConst();
        QCOMPARE(param->getMaxTempHeat(), 25.5);
        QCOMPARE(param->getMinTempCool(), -3.0);
        // The sensor keeps its step as a float, so it is compared with a float literal; 0.3 as a
        // double would not be equal.
        QCOMPARE(sensor->getSetPointIncrement(), 0.3f);
        // Neither the midnight flag nor the project's default step travel.
        QVERIFY(param->getReturnToProfileAtMidnight());
    }
    QCOMPARE(rig.project->getParamGlobalConst().getDefautIncStep(), step);
}

void TestMyTemperatureSensorWindow::setpointStep_data()
{
    QTest::addColumn<QString>("sensor");
    QTest::addColumn<bool>("stepFollows");
    // Saving a bus sensor also makes its step the project's default. For the Modbus HVAC sensor
    // the step stays its own and the default remains 0.5.
    QTest::newRow("bus sensor") << "regulated" << true;
    QTest::newRow("Modbus HVAC sensor (243)") << "hvac" << false;
}

void TestMyTemperatureSensorWindow::setpointStep()
{
    QFETCH(QString, sensor);
    QFETCH(bool, stepFollows);
    Rig& rig = *m_rig;
    QTempIo* edited = rig.sensor(sensor);
    // Differs from the 0.2 entered below, so it is plain whether the default followed.
    rig.project->getParamGlobal().setDefautIncStep(0.5);
    auto window = rig.open(edited);
    child<QDoubleSpinBox>(*window, "sbSetpoint")->setValue(0.2);
    pressButton(*window, QDialogButtonBox::Ok);
    QCOMPARE(edited->getSetPointIncrement(), 0.2f);
    const double step = rig.project->getParamGlobalConst().getDefautIncStep();
    // The step passes through a float on its way, and 0.2 widened from float is off by about 3e-9.
    // An exact comparison would fail, so a tolerance is used.
    QVERIFY2(qAbs(step - (stepFollows ? 0.2 : 0.5)) < 1e-6, qPrintable(QString::number(step)));
}

void TestMyTemperatureSensorWindow::absenceAndFrost()
{
    Rig& rig = *m_rig;
    auto window = rig.open(rig.plain);
    for (const char* name : {"sbAbsenceHeating", "sbAbsenceCooling", "sbFrost"}) {
        auto* box = child<QDoubleSpinBox>(*window, name);
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->maximum(), 100.0);
        QCOMPARE(box->decimals(), 1);
        QCOMPARE(box->suffix(), QStringLiteral(" °C"));
    }
    for (const char* name : {"sbAdjustment", "sbHysteresis"}) {
        auto* box = child<QDoubleSpinBox>(*window, name);
        QCOMPARE(box->minimum(), -20.0);
        QCOMPARE(box->maximum(), 100.0);
    }
    // The box starts at 0, so -4 is cut to 0 in the box and never gets as far as the sensor or the
    // project.
    child<QDoubleSpinBox>(*window, "sbFrost")->setValue(-4.0);
    QCOMPARE(child<QDoubleSpinBox>(*window, "sbFrost")->value(), 0.0);
    child<QDoubleSpinBox>(*window, "sbFrost")->setValue(7.5);
    pressButton(*window, QDialogButtonBox::Ok);
    // The frost temperature is kept in the project's global parameters, not in the sensor.
    QCOMPARE(rig.project->getParamGlobalConst().getTempFrost(), 7.5);
    // The installation's frost temperature shows in every sensor's window.
    auto other = rig.open(rig.hvac);
    QCOMPARE(child<QDoubleSpinBox>(*other, "sbFrost")->value(), 7.5);
}

void TestMyTemperatureSensorWindow::slaveSensors()
{
    Rig& rig = *m_rig;
    // The dependencies are recorded before opening, in the order the list then shows them.
    rig.regulated->AddDependSensor(TestTempSensors::slaveRecord(rig.plain, true, false, true));
    rig.regulated->AddDependSensor(TestTempSensors::slaveRecord(rig.hvac, false, true, false));
    auto window = rig.open(rig.regulated);
    auto* stack = child<QStackedWidget>(*window, "stackedSlaveSensor");
    auto* list = child<QListWidget>(*window, "listViewSlaveSensors");
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), rig.plain->getNameWithAddress(false, false, false));
    QCOMPARE(list->item(1)->text(), rig.hvac->getNameWithAddress(false, false, false));

    // Created after the set-up, so it counts only what the menu action emits.
    QSignalSpy modified(rig.project, &MyObxManager::modified);
    // Also checks that the menu has this single entry. Deleting acts on the sensor right away and
    // signals one change, however many slaves were removed.
    QCOMPARE(slaveMenu(*window, QStringLiteral("Delete all slave sensors")),
             QStringList{"Delete all slave sensors"});
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(list->count(), 0);
    QCOMPARE(rig.regulated->getDependeciesCount(), 0);
    QCOMPARE(modified.size(), 1);
    // Cancel does not bring them back.
    pressButton(*window, QDialogButtonBox::Cancel);
    QCOMPARE(rig.regulated->getDependeciesCount(), 0);

    // "Edit" runs the slave dialog; its OK refreshes the list and marks the project.
    auto again = rig.open(rig.regulated);
    // The deletion above has marked the project as modified; cleared here so that the last check
    // speaks for "Edit" alone.
    rig.project->setModified(false);
    rig.answers.setDriver(QStringLiteral("MyTemperatureSlaveDialog"), [&rig](QObject*) {
        // The driver adds the record to the sensor as an accepted slave dialog would, so the
        // window has to read the sensor again to show it.
        rig.regulated->AddDependSensor(TestTempSensors::slaveRecord(rig.hvac, true, true, true));
        return int(QDialog::Accepted);
    });
    child<QPushButton>(*again, "btnSlaveSensorModify")->click();
    QCOMPARE(child<QStackedWidget>(*again, "stackedSlaveSensor")->currentIndex(), 1);
    QCOMPARE(child<QListWidget>(*again, "listViewSlaveSensors")->count(), 1);
    QVERIFY(rig.project->isModified());
}

// ---- Untouched OK and round trip ----

void TestMyTemperatureSensorWindow::cancelWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("closed, No") << "close";
    // The first attempt with OK runs into the overlap question and is called off. It must not
    // leave anything half written before Cancel follows.
    QTest::newRow("overlap refused, then Cancel") << "refused";
}

void TestMyTemperatureSensorWindow::cancelWritesNothing()
{
    QFETCH(QString, how);
    Rig& rig = *m_rig;
    // Monday's overlap is what makes OK ask in the "refused" row; without it OK would save at
    // once. Friday's heating is there to be erased below.
    rig.setDay(rig.regulated, 0, rig.day21, rig.cool20);
    rig.setDay(rig.regulated, 4, rig.flat20, -1);
    const QByteArray before = rig.bytes();
    auto window = rig.open(rig.regulated);
    // Every field the window writes on OK, changed.
    child<QLineEdit>(*window, "editSensorSettingsModName")->setText(QStringLiteral("Attic"));
    child<QLineEdit>(*window, "editSensorSettingsIoName")->setText(QStringLiteral("Attic sensor"));
    for (const char* name : {"sbAdjustment", "sbHysteresis", "sbAbsenceHeating", "sbAbsenceCooling", "sbFrost",
                             "sbHeatingMax", "sbHeatingMin", "sbCoolingMax", "sbCoolingMin", "sbSetpoint"}) {
        auto* box = child<QDoubleSpinBox>(*window, name);
        // Moves each box relative to its present value, so the test does not depend on the
        // defaults.
        box->setValue(box->value() + 1.0);
    }
    child<QCheckBox>(*window, "checkBoxProfileAtmidnight")->click();
    child<QCheckBox>(*window, "cbComfort")->click();
    child<QCheckBox>(*window, "dynCbHeating")->click();
    dropProfile(*window, 2, "Flat 20", "imgCooling");
    // Erases on Friday although the drop has left Wednesday's tab on display: the menu acts on the
    // day of its own chart.
    window->getChartView(4)->getMenu()->getActionEraseHeating()->trigger();
    if (how == QLatin1String("refused")) {
        rig.answers.addAnswer(MyUserQuestion::Cancel);
        pressButton(*window, QDialogButtonBox::Ok);
        QVERIFY(window->isVisible());
        pressButton(*window, QDialogButtonBox::Cancel);
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(window.get(), Qt::Key_Escape);
    } else if (how == QLatin1String("close")) {
        rig.answers.addAnswer(MyUserQuestion::No);
        window->close();
    } else {
        pressButton(*window, QDialogButtonBox::Cancel);
    }
    QVERIFY(!window->isVisible());
    // Holds for all four ways out, including closing with No.
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(!rig.project->isModified());
    // Catches a write that did not set the modified flag, which the check above would miss.
    QCOMPARE(rig.bytes(), before);
}

void TestMyTemperatureSensorWindow::untouchedOkWritesTheSameBytes_data()
{
    QTest::addColumn<QString>("sensor");
    QTest::addColumn<bool>("oddValues");
    QTest::newRow("sensor without links") << "plain" << false;
    QTest::newRow("regulated sensor") << "regulated" << false;
    QTest::newRow("Modbus HVAC sensor") << "hvac" << false;
    QTest::newRow("values the boxes cannot show") << "regulated" << true;
}

void TestMyTemperatureSensorWindow::untouchedOkWritesTheSameBytes()
{
    QFETCH(QString, sensor);
    QFETCH(bool, oddValues);
    Rig& rig = *m_rig;
    QTempIo* edited = rig.sensor(sensor);
    // Covers every combination: days 0 and 6 have no profile, 1, 5 and 7 both, 2 and 4 cooling
    // only, 3 heating only. Using Flat 20 throughout keeps the set points equal, so OK raises no
    // overlap question. The gaps do not stop OK either, even for the regulated sensor, whose tabs
    // they mark.
    for (int day = 0; day < Window::SlotCount; ++day)
        rig.setDay(edited, day, day % 2 ? rig.flat20 : -1, day % 3 ? rig.flat20 : -1);
    // A sensor is not given itself as a slave: plain gets hvac, the other two get plain.
    edited->AddDependSensor(TestTempSensors::slaveRecord(rig.sensor("plain") == edited ? rig.hvac : rig.plain,
                                                         true, false, true));
    if (oddValues) {
        // Values that a box rounds or cuts. For instance, the hysteresis box ends at -20, the
        // absence boxes have one decimal and the frost box starts at 0. Writing every box back on
        // OK would change them, so a field the user left alone must keep its stored value.
        QParamSensor* param = edited->getParamSensor();
        param->setCompensation(0.25);
        param->setHysterese(-25.0);
        param->setMaxTempHeat(31.25);
        param->setMinTempCool(120.0);
        edited->setSetPointIncrement(0.25f);
        // Bits above the four modes, and regulation bits of no supported mode.
        param->setHideModeTemp(QParamSensor::ConfigModeTempMasks(-16 | 2));
        param->setHideModeRegul(QParamSensor::ConfigModeRegulMasks(0x100 | 4));
        MyParamGlobal& globals = rig.project->getParamGlobal();
        globals.setTempAbsenceHeat(12.25);
        globals.setTempFrost(-2.0);
        globals.setDefautIncStep(0.35);
    }
    const QByteArray before = rig.bytes();
    // Two empty results would compare as equal, so an empty serialisation is ruled out first.
    QVERIFY(!before.isEmpty());
    auto window = rig.open(edited);
    pressButton(*window, QDialogButtonBox::Ok);
    QCOMPARE(window->result(), int(QDialog::Accepted));
    // An untouched window has nothing to ask about.
    QVERIFY(rig.answers.asked.isEmpty());
    QCOMPARE(rig.bytes(), before);
}

void TestMyTemperatureSensorWindow::roundTrip()
{
    Rig& rig = *m_rig;
    rig.setDay(rig.regulated, 0, rig.day21, rig.cool20);
    // The edited sensor is itself a slave of "plain". After the rename, that dependency has to
    // lead to the sensor under its new name once the file is read.
    rig.plain->AddDependSensor(TestTempSensors::slaveRecord(rig.regulated, true, true, false));
    auto window = rig.open(rig.regulated);
    child<QLineEdit>(*window, "editSensorSettingsIoName")->setText(QStringLiteral("Kitchen"));
    child<QLineEdit>(*window, "editSensorSettingsModName")->setText(QStringLiteral("Ground floor"));
    // Each drop changes the tab on display, so the edits go to Monday, Thursday and Comfort in
    // turn.
    dropProfile(*window, 0, "Flat 20", "imgCooling");
    dropProfile(*window, 3, "Day 21", "imgHeating");
    dropProfile(*window, 7, "Flat 20", "imgHeating");
    // Both boxes are ticked at first, so a click hides the mode; the reopened project must report
    // both modes as not displayed.
    child<QCheckBox>(*window, "cbFrost")->click();
    child<QCheckBox>(*window, "dynCbMixed")->click();
    // Monday's heating at 21 °C lies above its cooling at 20 °C: saved anyway.
    rig.answers.addAnswer(MyUserQuestion::Yes);
    pressButton(*window, QDialogButtonBox::Ok);
    QCOMPARE(window->result(), int(QDialog::Accepted));
    // Monday keeps its heating and takes Flat 20 for cooling; Thursday and Comfort gain a heating
    // profile only.
    const QStringList week{"Day 21/Flat 20", "-/-", "-/-", "Day 21/-", "-/-", "-/-", "-/-", "Flat 20/-"};
    QCOMPARE(storedWeekOf(rig, rig.regulated), week);

    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(*rig.project).saveObxToDisk(file, QStringLiteral("Sensors"), true, true, true));
    // A second, empty project, so whatever is found in it below has come through the file. The
    // reader gets its own buffer with the written bytes, opened at the start.
    MyObxManager opened;
    QBuffer input;
    input.setData(file.data());
    QVERIFY(input.open(QIODevice::ReadOnly));
    MyObxFileReader reader(opened);
    QVERIFY(reader.openObx(input, QStringLiteral("sensors.obx"), false));
    QTempIo* kitchen = nullptr;
    QTempIo* living = nullptr;
    // The sensors are found by name, as the pointers in the Rig belong to the first project.
    // sensorOf() gives null for the relay module, which is passed over.
    for (QBaseModule* module : opened.getModuleList()) {
        QTempIo* found = sensorOf(module);
        if (found && found->getIoName() == QLatin1String("Kitchen"))
            kitchen = found;
        if (found && found->getIoName() == QLatin1String("Living"))
            living = found;
    }
    QVERIFY(kitchen && living);
    QCOMPARE(kitchen->getIoName(), QStringLiteral("Kitchen"));
    QCOMPARE(kitchen->getModule()->getModuleName(), QStringLiteral("Ground floor"));
    QStringList reopened;
    for (int day = 0; day < Window::SlotCount; ++day) {
        const auto entry = MyZvEnum::OneWeekOfProfile(day);
        // Looks the ids up in the reopened project, not in the Rig's; comparing names keeps the
        // test free of how ids are given out on reading.
        const auto name = [&opened](int id) {
            const auto profile = opened.getGlobalData().getProfilePtr(id);
            return profile ? profile->getName() : QStringLiteral("-");
        };
        reopened.append(name(kitchen->getHeatingProfileId(entry)) + QLatin1Char('/') +
                        name(kitchen->getCoolingProfileId(entry)));
        // The profiles themselves are assigned again from the ids.
        bool found = false;
        // The part before the slash is the day's heating, so "Day 21/-" gives "Day 21" and expects
        // an assigned profile, while "-/-" expects none.
        QCOMPARE(bool(kitchen->getHeatingProfile(entry, found)), week.at(day).section('/', 0, 0) != "-");
    }
    QCOMPARE(reopened, week);
    QCOMPARE(kitchen->getParamSensorConst()->getHideModeTemp(),
             rig.regulated->getParamSensorConst()->getHideModeTemp());
    // The file keeps the regulation mask's low byte, where every mode has its bit.
    QCOMPARE(int(kitchen->getParamSensorConst()->getHideModeRegul()) & 0xFF,
             int(rig.regulated->getParamSensorConst()->getHideModeRegul()) & 0xFF);
    QVERIFY(!kitchen->getParamSensorConst()->hasModeTempDisplayed(MyZvEnum::ModeFrost));
    QVERIFY(!kitchen->getParamSensorConst()->hasModeRegulDisplayed(MyZvEnum::ModeMix));
    // The three flags are those of the record set up above, true, true and false, now listed under
    // the name the slave was given in the window.
    QCOMPARE(TestTempSensors::slavesOf(living), QStringList{"Kitchen:1:1:0"});
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated meta-object code has to be
// included at the end; without it the program does not link.
AMBERVAULT_TEST_WIDGETS(TestMyTemperatureSensorWindow)
#include "tst_mytemperaturesensorwindow.moc"

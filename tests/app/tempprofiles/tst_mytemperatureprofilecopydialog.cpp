/*
 * Tests the dialog that copies one day's heating and cooling profile ids from a temperature sensor
 * to other days and sensors. The rig supplies three sensors and three profiles, and the dialog
 * receives the project, the edited sensor, the source day and the two ids. A test picks targets,
 * days and profile kinds through the widgets and presses a button. It then compares a text form of
 * the sensors' weeks, the signals sent for the edited sensor and the project's modified flag.
 */
#include "app/tempprofiles/mytemperatureprofilecopydialog.h"
#include "support/testmain.h"
#include "support/testtempsensors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace TestTempSensors;

namespace CopyDialogTest {

using Day = MyZvEnum::OneWeekOfProfile;

// Searches the whole tree below the parent. The callers use the result straight away, so the
// warning leaves the missing name in the log.
template <typename T> T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

// Returns row numbers in ascending order, so they compare directly with a sorted list. Row and day
// number are the same, 0 for Monday to 7 for Comfort.
QList<int> tickedRows(MyTemperatureProfileCopyDialog& dialog)
{
    QList<int> rows;
    const QListWidget* list = child<QListWidget>(dialog, "listDays");
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            rows.append(row);
    }
    return rows;
}

// Sets every row, not just the given ones, so the days the dialog ticked by itself are cleared
// too.
void tickRows(MyTemperatureProfileCopyDialog& dialog, const QList<int>& rows)
{
    QListWidget* list = child<QListWidget>(dialog, "listDays");
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(rows.contains(row) ? Qt::Checked : Qt::Unchecked);
}

// Sensors A (being edited), B and C; profiles 1 to 3; B records profiles on
// Monday.
struct CopyDialogRig : Installation
{
    CopyDialogRig()
    {
        // Creation order matters, since the tests refer to the profiles by the ids 1, 2 and 3.
        profile(QStringLiteral("Day"), QStringLiteral("0:00@21"));
        profile(QStringLiteral("Night"), QStringLiteral("0:00@18 6:00@20"));
        profile(QStringLiteral("Cool"), QStringLiteral("0:00@26"));
        // Heating 2 and cooling 3 on B's Monday is the only filled slot at the start, written
        // "B0:2/3" in the expected weeks.
        setWeekSlot(sensors.value("B"), MyZvEnum::WeekMonday, 2, 3);
        // Building the installation must not count as a change, or the modified checks would prove
        // nothing.
        project->setModified(false);
    }
};

// The signals the dialog sent for the current sensor: "H0 C0 H1...".
struct SignalLog
{
    // The connected lambdas hold this, so a log must stay where it was created until the last
    // button press.
    explicit SignalLog(MyTemperatureProfileCopyDialog& dialog)
    {
        QObject::connect(&dialog, &MyTemperatureProfileCopyDialog::newHeatingProfileLoadedInCurrentSensor,
                         [this](const Day& day) { entries.append(QStringLiteral("H%1").arg(int(day))); });
        // Both signals append to one list, which keeps the order between heating and cooling and
        // not just their number.
        QObject::connect(&dialog, &MyTemperatureProfileCopyDialog::newCoolingProfileLoadedInCurrentSensor,
                         [this](const Day& day) { entries.append(QStringLiteral("C%1").arg(int(day))); });
    }
    QString text() const { return entries.join(QLatin1Char(' ')); }
    QStringList entries;
};

} // namespace CopyDialogTest

using namespace CopyDialogTest;

// There is no init() here: each test builds its own rig on the stack, declared before the dialog
// so that the project and sensors outlive it.
class TestMyTemperatureProfileCopyDialog : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void preTicks_data();
    void preTicks();
    void ok_data();
    void ok();
    void cancelWritesNothing();
};

void TestMyTemperatureProfileCopyDialog::layout()
{
    CopyDialogRig rig;
    MyTemperatureProfileCopyDialog dialog(*rig.project, *rig["A"], MyZvEnum::WeekMonday, 1, 3);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Heating handle"));
    // Fixed, at least 350 x 250, and large enough for every text.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.width() >= 350);
    QVERIFY(dialog.height() >= 250);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Showing the dialog must not change the fixed size computed beforehand.
    QCOMPARE(dialog.size(), dialog.minimumSize());
    const QListWidget* days = child<QListWidget>(dialog, "listDays");
    for (int row = 0; row < days->count(); ++row) {
        const QRect rect = days->visualItemRect(days->item(row));
        // Each row has to lie wholly inside the viewport, so no day is reached only by scrolling.
        QVERIFY2(days->viewport()->rect().contains(rect), qPrintable(days->item(row)->text()));
    }
    QVERIFY(!days->horizontalScrollBar()->isVisible());
    // Covers radio buttons, check boxes and push buttons alike, so no text is cut off by the fixed
    // width.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));

    QListWidget* list = child<QListWidget>(dialog, "listDays");
    QCOMPARE(list->count(), 8);
    // Qt counts weekdays from 1 for Monday while rows start at 0, so row n shows day n + 1. The
    // expected name follows the system's language.
    QCOMPARE(list->item(0)->text(), QLocale().dayName(1, QLocale::LongFormat));
    QCOMPARE(list->item(7)->text(), QStringLiteral("Comfort"));
    QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(list->spacing(), 2);
    QVERIFY(list->item(3)->flags() & Qt::ItemIsUserCheckable);

    const QStringList radios{"rbSelectedSensorOnly", "rbAllSensorsWithoutProfile", "rbAllSensors"};
    const QStringList radioTexts{"Selected sensor only", "All sensors without profile", "All sensors"};
    for (int i = 0; i < radios.size(); ++i) {
        QRadioButton* radio = child<QRadioButton>(dialog, qPrintable(radios.at(i)));
        QCOMPARE(radio->text(), radioTexts.at(i));
        // The middle choice, sensors without a profile, is the preset one.
        QCOMPARE(radio->isChecked(), i == 1);
        QCOMPARE(radio->parentWidget()->objectName(), QStringLiteral("gbTargets"));
    }
    QCOMPARE(child<QCheckBox>(dialog, "cbHeatingProfile")->text(), QStringLiteral("Heating profile"));
    QCOMPARE(child<QCheckBox>(dialog, "cbCoolingProfile")->text(), QStringLiteral("Cooling profile"));
    QVERIFY(dialog.needsHeatingTransfer());
    QVERIFY(dialog.needsCoolingTransfer());
    QCOMPARE(child<QGroupBox>(dialog, "gbTargets")->title(), QString());

    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    QVERIFY(grid);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(list), &row, &column, &rowSpan, &columnSpan);
    // Row, column, row span and column span: the list fills the left column beside both group
    // boxes, and the buttons sit in the row below.
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 2, 1}));
    grid->getItemPosition(grid->indexOf(child<QGroupBox>(dialog, "gbProfiles")), &row, &column, &rowSpan,
                          &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({1, 1, 1, 2}));
    grid->getItemPosition(grid->indexOf(child<QPushButton>(dialog, "pbCancel")), &row, &column, &rowSpan,
                          &columnSpan);
    QCOMPARE(QList<int>({row, column}), QList<int>({2, 1}));
    grid->getItemPosition(grid->indexOf(child<QPushButton>(dialog, "pbOk")), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column}), QList<int>({2, 2}));
    QCOMPARE(dialog.getAllSensors(), rig.order);
}

void TestMyTemperatureProfileCopyDialog::preTicks_data()
{
    // The source day decides the ticks by group: a weekday ticks Monday to Friday, a weekend day
    // Saturday and Sunday, and Comfort only itself.
    QTest::addColumn<int>("source");
    QTest::addColumn<QList<int>>("ticked");

    QTest::newRow("Wednesday") << 2 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("Sunday") << 6 << QList<int>{5, 6};
    QTest::newRow("Comfort") << 7 << QList<int>{7};
}

void TestMyTemperatureProfileCopyDialog::preTicks()
{
    QFETCH(int, source);
    QFETCH(QList<int>, ticked);
    CopyDialogRig rig;
    MyTemperatureProfileCopyDialog dialog(*rig.project, *rig["A"], static_cast<Day>(source), 1, 3);
    QCOMPARE(tickedRows(dialog), ticked);
    QList<int> selected;
    for (const auto& entry : dialog.getSelectedDaysOfTheWeek()) {
        // Each entry pairs a list item with a day, and the two must agree because the day is what
        // gets written.
        QCOMPARE(entry.item->listWidget()->row(entry.item), int(entry.day));
        selected.append(int(entry.day));
    }
    QCOMPARE(selected, ticked);
}

void TestMyTemperatureProfileCopyDialog::ok_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<bool>("heating");
    QTest::addColumn<bool>("cooling");
    // -1 means no profile, and copying it clears the target slot.
    QTest::addColumn<int>("heatingId");
    QTest::addColumn<QString>("signalsSent");
    // Each filled slot reads sensor, day, colon, heating id, slash, cooling id. "A7:1/3" is sensor
    // A's Comfort slot with profiles 1 and 3.
    QTest::addColumn<QString>("week");

    // Sensors and days are chosen but neither kind is, so nothing is written or signalled.
    QTest::newRow("boxes cleared") << "rbAllSensors" << QList<int>{0, 1} << false << false << 1 << ""
                                   << "B0:2/3";
    QTest::newRow("no day ticked") << "rbAllSensors" << QList<int>{} << true << true << 1 << "" << "B0:2/3";
    QTest::newRow("selected sensor only") << "rbSelectedSensorOnly" << QList<int>{0, 7} << true << true << 1
                                          << "H0 C0 H7 C7" << "A0:1/3 A7:1/3 B0:2/3";
    // Signals come for the edited sensor only, day by day with heating first, although B and C are
    // written as well. B's Monday goes from 2/3 to -1/3, so "no heating profile" overwrites an
    // existing one.
    QTest::newRow("all sensors, in the order of the writes")
        << "rbAllSensors" << QList<int>{0, 2} << true << true << -1 << "H0 C0 H2 C2"
        << "A0:-1/3 A2:-1/3 B0:-1/3 B2:-1/3 C0:-1/3 C2:-1/3";
    // B already has a Monday profile and keeps 2/3. With the heating box off, A and C receive only
    // the cooling id, and the offered heating id 1 goes unused.
    QTest::newRow("without profile skips B's Monday")
        << "rbAllSensorsWithoutProfile" << QList<int>{0} << false << true << 1 << "C0"
        << "A0:-1/3 B0:2/3 C0:-1/3";
}

void TestMyTemperatureProfileCopyDialog::ok()
{
    QFETCH(QString, radio);
    QFETCH(QList<int>, days);
    QFETCH(bool, heating);
    QFETCH(bool, cooling);
    QFETCH(int, heatingId);
    QFETCH(QString, signalsSent);
    QFETCH(QString, week);

    CopyDialogRig rig;
    MyTemperatureProfileCopyDialog dialog(*rig.project, *rig["A"], MyZvEnum::WeekMonday, heatingId, 3);
    // Connected before any widget is touched, so a signal sent by mere ticking would also show up
    // in the log.
    SignalLog log(dialog);
    child<QRadioButton>(dialog, qPrintable(radio))->click();
    tickRows(dialog, days);
    // Both boxes start ticked, so each row sets them outright, including the rows that want them
    // on.
    child<QCheckBox>(dialog, "cbHeatingProfile")->setChecked(heating);
    child<QCheckBox>(dialog, "cbCoolingProfile")->setChecked(cooling);
    child<QPushButton>(dialog, "pbOk")->click();

    // Holds for the rows that write nothing too: OK with no day or no profile kind is accepted
    // without a message.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(log.text(), signalsSent);
    QCOMPARE(weekOf(rig), week);
    // The starting week means that nothing was copied, and then the project must stay unmodified.
    const bool written = week != QLatin1String("B0:2/3");
    QCOMPARE(rig.project->isModified(), written);
    // Every slot's profile object follows its id.
    for (QTempIo* sensor : rig.order) {
        for (const int day : days) {
            bool found = false;
            const auto profile = sensor->getHeatingProfile(static_cast<Day>(day), found);
            // A missing profile object counts as -1, the same value an empty slot has as its id,
            // so filled and empty slots share one comparison.
            QCOMPARE(profile ? profile->getId() : -1, sensor->getHeatingProfileId(static_cast<Day>(day)));
            const auto coolingProfile = sensor->getCoolingProfile(static_cast<Day>(day), found);
            QCOMPARE(coolingProfile ? coolingProfile->getId() : -1, sensor->getCoolingProfileId(static_cast<Day>(day)));
        }
    }
}

void TestMyTemperatureProfileCopyDialog::cancelWritesNothing()
{
    CopyDialogRig rig;
    // The whole project as bytes reveals a change anywhere in it, not only in the week slots.
    const QByteArray before = projectBytes(*rig.project);
    // Two empty arrays would compare equal at the end, so the baseline must hold something.
    QVERIFY(!before.isEmpty());
    const QString weekBefore = weekOf(rig);
    MyTemperatureProfileCopyDialog dialog(*rig.project, *rig["A"], MyZvEnum::WeekSaturday, 1, 2);
    SignalLog log(dialog);
    child<QRadioButton>(dialog, "rbAllSensors")->click();
    // Together with all sensors this is the widest choice possible, so a write on Cancel would
    // hardly go unnoticed.
    tickRows(dialog, {0, 1, 2, 3, 4, 5, 6, 7});
    child<QPushButton>(dialog, "pbCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(log.text(), QString());
    QCOMPARE(weekOf(rig), weekBefore);
    QVERIFY(!rig.project->isModified());
    QCOMPARE(projectBytes(*rig.project), before);
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureProfileCopyDialog)
#include "tst_mytemperatureprofilecopydialog.moc"

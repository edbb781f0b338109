/*
 * Checks how horloge_form shows ordinary, startup, sunrise and sunset clocks, and what it writes
 * back. Before each test or data row, init() builds a new ObjectEditorsRig and fixes the current
 * time; cleanup() undoes both. A test opens the dialog on a clock, works widgets found by object
 * name, presses a button and then reads the clock. Two rules run through the tests: a clock
 * changes only on OK, and a stored value the widgets cannot show stays until the user edits that
 * field. Small helper functions turn the text of the data rows into fields and user edits.
 */
#include "app/objects/horloge_form.h"
#include "core/foundation/mydatetime.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qsun.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/status/myclockstatus.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "objecteditorsrig.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimeZone>

using namespace ObjectEditorsTest;

namespace HorlogeFormTest {

// The index is the bit in the week-day byte. checkBox_1 to checkBox_6 sit at the bit of their own
// number, while checkBox_7 is bit 0. checkBox_8, "Every days", is left out because it has no bit.
const char* const dayBoxes[7] = {"checkBox_7", "checkBox_1", "checkBox_2", "checkBox_3",
                                 "checkBox_4", "checkBox_5", "checkBox_6"};

// The week-day byte the boxes show, bit 0 Sunday.
int shownDays(QDialog& dialog)
{
    int days = 0;
    for (int bit = 0; bit < 7; ++bit) {
        // With checkBox_7 and checkBox_1 checked, bits 0 and 1 give 0x01 | 0x02 = 0x03.
        if (child<QCheckBox>(dialog, dayBoxes[bit])->isChecked())
            days |= 1 << bit;
    }
    return days;
}

// The click lands near the top left corner, not in the centre: a check box or radio button reacts
// only over its indicator and text, and the centre of a wide one can lie beyond them.
void click(QDialog& dialog, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(dialog, name), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
}

bool okEnabled(QDialog& dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
}

// A stored field of a clock by name: "offset", "day", "month", "year", "time".
qint64 storedField(const QHorlObj& clock, const QString& field)
{
    // The cast is to a reference and throws std::bad_cast for a clock that is not a
    // MyHorlAstroObj, so "offset" may be used only with sunrise and sunset clocks. The offset is
    // in seconds.
    if (field == QLatin1String("offset"))
        return dynamic_cast<const MyHorlAstroObj&>(clock).getOffset();
    if (field == QLatin1String("day"))
        return clock.getMaskDay();
    if (field == QLatin1String("month"))
        return clock.getMaskMonth();
    if (field == QLatin1String("year"))
        return clock.getMaskYear();
    // Reached by "time" and by any name not matched above. The time is in milliseconds from
    // midnight.
    return clock.getTime();
}

// Counterpart of storedField(), with the same names. The casts cut the value to the setter's type,
// so a row must stay within it: up to 255 for the masks and 65535 for the offset.
void storeField(QHorlObj& clock, const QString& field, qint64 value)
{
    if (field == QLatin1String("offset"))
        dynamic_cast<MyHorlAstroObj&>(clock).setOffset(quint16(value));
    else if (field == QLatin1String("day"))
        clock.setMaskDay(uchar(value));
    else if (field == QLatin1String("month"))
        clock.setMaskMonth(uchar(value));
    else if (field == QLatin1String("year"))
        clock.setMaskYear(uchar(value));
    else
        clock.setTime(unsigned(value));
}

// One user edit: "shift hh:mm:ss", "time hh:mm:ss", "click <button>", "date <field> yyyy-MM-dd".
void editAsUser(QDialog& dialog, const QString& edit)
{
    // value() gives an empty string for a missing word, so an empty edit matches no branch and
    // changes nothing. The edits are set from code and signal a change only if the value differs
    // from the one shown; a row that means to edit must therefore pick a different value.
    const QStringList words = edit.split(QLatin1Char(' '));
    const QString what = words.value(0);
    if (what == QLatin1String("shift"))
        child<QTimeEdit>(dialog, "timeEditSunOffset")->setTime(QTime::fromString(words.value(1), "HH:mm:ss"));
    else if (what == QLatin1String("time"))
        child<QTimeEdit>(dialog, "timeEditClock")->setTime(QTime::fromString(words.value(1), "HH:mm:ss"));
    else if (what == QLatin1String("click"))
        click(dialog, qPrintable(words.value(1)));
    else if (what == QLatin1String("date"))
        child<QDateEdit>(dialog, qPrintable(words.value(1)))->setDate(QDate::fromString(words.value(2), Qt::ISODate));
    else if (!edit.isEmpty())
        qWarning() << "unknown edit" << edit;
}

// Saves the whole project to memory so that two states can be compared byte by byte. A failed save
// gives an empty array, and two failures would compare equal, so the caller must first check that
// the result is not empty.
QByteArray savedBytes(MyObxManager& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("compare.obx"), false, true, false))
        return QByteArray();
    return buffer.data();
}

} // namespace HorlogeFormTest

using namespace HorlogeFormTest;

// m_rig exists only between init() and cleanup(). Dialogs are local to the tests and so are
// destroyed before cleanup() deletes the task manager they were given.
class TestHorlogeForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noClock();
    void refusals_data();
    void refusals();
    void layoutByType_data();
    void layoutByType();
    void weekDayZeroBecomesEveryDay();
    void disabledClockIsEnabledByOk();
    void noDayStoresZero();
    void everyDaysFollowsTheDays();
    void writesTimeNameAndFilters();
    void yearMask_data();
    void yearMask();
    void impossibleDate_data();
    void impossibleDate();
    void sunriseShift();
    void anticipatedShiftLoads();
    void systemSunsetClock();
    void sunSummaryFallsBackToBrussels();
    void liveStatus();
    void cancelWritesNothing();
    void storedFieldKeptUntilEdited_data();
    void storedFieldKeptUntilEdited();
    void carriedValuesShownAndKept_data();
    void carriedValuesShownAndKept();

private:
    std::unique_ptr<horloge_form> open(QHorlObj* clock, const QString& city = QString(),
                                       const QTimeZone& zone = QTimeZone());

    std::unique_ptr<ObjectEditorsRig> m_rig;
};

// QtTest calls this before each test function and each data row, so no row sees the settings,
// project or recorded boxes of another.
void TestHorlogeForm::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
    // Fixing the time keeps results independent of the day the tests run. The date edits are
    // expected to start in 2023, the year set here.
    MyDateTime::setFixed(QDateTime(QDate(2023, 6, 15), QTime(12, 0)));
}

// Runs after a failed test too, so the fixed time and the temporary settings folders do not leak
// into the next one.
void TestHorlogeForm::cleanup()
{
    MyDateTime::clearFixed();
    m_rig.reset();
}

// Uses show() and not exec(), so the test goes on while the dialog is open. The rig's manager is
// linked to a project, which gets the dialog past the checks in refusals(). The clock must outlive
// the returned dialog; tests declare it first.
std::unique_ptr<horloge_form> TestHorlogeForm::open(QHorlObj* clock, const QString& city, const QTimeZone& zone)
{
    auto dialog = std::make_unique<horloge_form>(nullptr, clock, m_rig->manager.get(), city, zone);
    dialog->show();
    return dialog;
}

void TestHorlogeForm::noClock()
{
    // Has to come before the dialog is built. QtTest also fails the test if the announced message
    // never appears.
    QTest::ignoreMessage(QtCriticalMsg, "[ERRO] myHorloge == NULL");
    horloge_form dialog(nullptr, nullptr, m_rig->manager.get(), QString(), QTimeZone());
    dialog.show();
    // Retries while events are processed, as the dialog may close itself only after show() has
    // returned. No box may be asked on this path, unlike in refusals().
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(m_rig->answers.asked.isEmpty());
}

void TestHorlogeForm::refusals_data()
{
    taskManagerRefusalRows();
}

void TestHorlogeForm::refusals()
{
    QFETCH(bool, withManager);
    QFETCH(QString, text);
    QHorlObj clock(MyZvEnum::ClockStandard);
    // A task manager without a project, for the "no project" row. The other row passes no manager,
    // so the rig's own is never used here.
    MyTreatComPc lone(*m_rig->settings, nullptr);
    horloge_form dialog(nullptr, &clock, withManager ? &lone : nullptr, QString(), QTimeZone());
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, "Error", text));
}

void TestHorlogeForm::layoutByType_data()
{
    // The type travels as int and is cast back in the test. A startup clock has neither time nor
    // filters, just the information box; a sunrise clock has the shift in place of the time.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("info");
    QTest::addColumn<bool>("filters");
    QTest::newRow("ordinary") << int(MyZvEnum::ClockStandard) << true << false << false << true;
    QTest::newRow("legacy") << int(MyZvEnum::ClockLegacy) << true << false << false << true;
    QTest::newRow("startup") << int(MyZvEnum::ClockStartup) << false << false << true << false;
    QTest::newRow("sunrise") << int(MyZvEnum::ClockSunrise) << false << true << true << true;
}

void TestHorlogeForm::layoutByType()
{
    QFETCH(int, type);
    QFETCH(bool, time);
    QFETCH(bool, shift);
    QFETCH(bool, info);
    QFETCH(bool, filters);
    std::unique_ptr<QHorlObj> clock;
    // Only the sun clock needs a city and a time zone, hence its own class; the other rows use the
    // plain clock.
    if (type == MyZvEnum::ClockSunrise)
        clock = std::make_unique<MyHorlAstroObj>(MyZvEnum::ClockSunrise, "Brussels", QTimeZone("Europe/Brussels"),
                                                 false);
    else
        clock = std::make_unique<QHorlObj>(MyZvEnum::ClockType(type));
    auto dialog = open(clock.get());
    QCOMPARE(dialog->windowTitle(), QString("Clock management"));
    // isVisible() is true only when the parents are shown as well, so these checks depend on
    // open() having shown the dialog.
    QCOMPARE(child<QWidget>(*dialog, "groupBoxClockTime")->isVisible(), time);
    QCOMPARE(child<QWidget>(*dialog, "groupBoxClockAstro")->isVisible(), shift);
    QCOMPARE(child<QWidget>(*dialog, "groupBoxStartupInfo")->isVisible(), info);
    QCOMPARE(child<QWidget>(*dialog, "groupBoxClockWeekDay")->isVisible(), filters);
    QCOMPARE(child<QWidget>(*dialog, "groupBoxClockDate")->isVisible(), filters);
    // Checked for this type only: the box is hidden for ordinary clocks, and
    // sunSummaryFallsBackToBrussels() covers the text of sun clocks.
    if (type == MyZvEnum::ClockStartup)
        QVERIFY(child<QLabel>(*dialog, "label")->text().startsWith("'Startup clock' is running"));
    // The minimum holds for each type, also for the startup clock with four of its groups hidden.
    QVERIFY(dialog->width() >= 426 && dialog->height() >= 614);
}

void TestHorlogeForm::weekDayZeroBecomesEveryDay()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    // A stored 0 is displayed as all seven days: 127 is 0x7F, bits 0 to 6. Merely opening the
    // dialog must not turn the 0 into 127.
    clock.setWeekDay(0);
    auto dialog = open(&clock);
    QCOMPARE(shownDays(*dialog), 127);
    QVERIFY(child<QCheckBox>(*dialog, "checkBox_8")->isChecked());
    // Shown as every day, written only by OK.
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(int(clock.getWeekDay()), 0);
    auto accepted = open(&clock);
    press(*accepted, QDialogButtonBox::Ok);
    QCOMPARE(int(clock.getWeekDay()), 127);
}

void TestHorlogeForm::disabledClockIsEnabledByOk()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    // 128 is bit 7, which belongs to no day, so all boxes start unchecked. The two clicks set bits
    // 1 and 0, and OK stores 0x03 with bit 7 gone.
    clock.setWeekDay(128);
    auto dialog = open(&clock);
    QCOMPARE(shownDays(*dialog), 0);
    QVERIFY(!child<QCheckBox>(*dialog, "checkBox_8")->isChecked());
    click(*dialog, "checkBox_1");
    click(*dialog, "checkBox_7");
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(clock.getWeekDay()), 0x03);
}

void TestHorlogeForm::noDayStoresZero()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setWeekDay(0x7F);
    auto dialog = open(&clock);
    // "Every days" was checked on loading, so this click unchecks it and all seven days with it.
    click(*dialog, "checkBox_8");
    QCOMPARE(shownDays(*dialog), 0);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(clock.getWeekDay()), 0);
    // The next opening shows every day.
    auto again = open(&clock);
    QCOMPARE(shownDays(*again), 127);
}

void TestHorlogeForm::everyDaysFollowsTheDays()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setWeekDay(0x7F);
    auto dialog = open(&clock);
    click(*dialog, "checkBox_2");
    // checkBox_2 is bit 2, so 0x7F without 0x04 leaves 0x7B. Taking out one day also unchecks
    // "Every days".
    QCOMPARE(shownDays(*dialog), 0x7F & ~0x04);
    QVERIFY(!child<QCheckBox>(*dialog, "checkBox_8")->isChecked());
    // Checking the last day by hand does not check "Every days".
    click(*dialog, "checkBox_2");
    QCOMPARE(shownDays(*dialog), 0x7F);
    QVERIFY(!child<QCheckBox>(*dialog, "checkBox_8")->isChecked());
    // All seven days are checked but "Every days" is not. One day is taken out first so that the
    // next click has a missing day to fill in.
    click(*dialog, "checkBox_3");
    click(*dialog, "checkBox_8");
    QCOMPARE(shownDays(*dialog), 0x7F);
    QVERIFY(child<QCheckBox>(*dialog, "checkBox_8")->isChecked());
}

void TestHorlogeForm::writesTimeNameAndFilters()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setName("Morning");
    // Seven o'clock in milliseconds is 25200000.
    clock.setTime(7 * 3600 * 1000);
    // A mask of 12 appears as a checked filter on 12 January. The month's mask of 0 means no
    // filter: box unchecked, edit disabled and resting on January.
    clock.setMaskDay(12);
    clock.setMaskMonth(0);
    auto dialog = open(&clock);
    QCOMPARE(child<QLineEdit>(*dialog, "lineEditName")->text(), QString("Morning"));
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditClock")->time(), QTime(7, 0));
    QVERIFY(child<QCheckBox>(*dialog, "checkBoxDay")->isChecked());
    QCOMPARE(child<QDateEdit>(*dialog, "dateEditDay")->date(), QDate(2023, 1, 12));
    QVERIFY(!child<QDateEdit>(*dialog, "dateEditMonth")->isEnabled());
    QCOMPARE(child<QDateEdit>(*dialog, "dateEditMonth")->date(), QDate(2023, 1, 1));
    click(*dialog, "checkBoxMonth");
    QVERIFY(child<QDateEdit>(*dialog, "dateEditMonth")->isEnabled());
    // Only the month of this date counts and gives mask 9; its day and year are filler.
    child<QDateEdit>(*dialog, "dateEditMonth")->setDate(QDate(2023, 9, 1));
    // Unchecking must write 0 even though the edit still holds the 12th.
    click(*dialog, "checkBoxDay");
    QVERIFY(!child<QDateEdit>(*dialog, "dateEditDay")->isEnabled());
    child<QTimeEdit>(*dialog, "timeEditClock")->setTime(QTime(21, 30, 15));
    child<QLineEdit>(*dialog, "lineEditName")->setText("Evening");
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(clock.getName(), QString("Evening"));
    // 21:30:15 is 77415 seconds, so 77415000 is expected.
    QCOMPARE(clock.getTime(), unsigned((21 * 3600 + 30 * 60 + 15) * 1000));
    QCOMPARE(int(clock.getMaskDay()), 0);
    QCOMPARE(int(clock.getMaskMonth()), 9);
    QCOMPARE(int(clock.getMaskYear()), 0);
}

void TestHorlogeForm::yearMask_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("mask");
    // The mask is the year less 2000: 2024 gives 24 and 2099 gives 99. The year 2000 gives 0,
    // which already means no filter, and the years just outside the century, 1999 and 2100, are
    // stored as 0 too.
    QTest::newRow("2024") << 2024 << 24;
    QTest::newRow("2099") << 2099 << 99;
    QTest::newRow("2000 is no filter") << 2000 << 0;
    QTest::newRow("2100 is no filter") << 2100 << 0;
    QTest::newRow("1999 is no filter") << 1999 << 0;
}

void TestHorlogeForm::yearMask()
{
    QFETCH(int, year);
    QFETCH(int, mask);
    QHorlObj clock(MyZvEnum::ClockStandard);
    auto dialog = open(&clock);
    // The filter has to be on: unchecked, it would write 0 and the rows expecting 0 would pass
    // whatever the year.
    click(*dialog, "checkBoxYear");
    child<QDateEdit>(*dialog, "dateEditYear")->setDate(QDate(year, 1, 1));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(clock.getMaskYear()), mask);
}

void TestHorlogeForm::impossibleDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("valid");
    // The pairs differ in one respect: April has 30 days but not 31, and 29 February exists in
    // 2024 but not in 2023.
    QTest::newRow("31 April") << 2024 << 4 << 31 << false;
    QTest::newRow("29 February 2023") << 2023 << 2 << 29 << false;
    QTest::newRow("29 February 2024") << 2024 << 2 << 29 << true;
    QTest::newRow("30 April") << 2023 << 4 << 30 << true;
}

void TestHorlogeForm::impossibleDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, valid);
    QHorlObj clock(MyZvEnum::ClockStandard);
    auto dialog = open(&clock);
    // The filters stay unchecked: the check covers all three edits anyway.
    child<QDateEdit>(*dialog, "dateEditYear")->setDate(QDate(year, 1, 1));
    // Each edit contributes one part, and the rest of its date is filler chosen to exist. January
    // has 31 days, so day 31 can be entered here; only combined with the other two does it become
    // 31 April.
    child<QDateEdit>(*dialog, "dateEditDay")->setDate(QDate(2023, 1, day));
    child<QDateEdit>(*dialog, "dateEditMonth")->setDate(QDate(2023, month, 1));
    // A bad combination colours all three edits, since no single one is wrong by itself. A good
    // one must leave the style sheet empty, not merely another colour.
    const QString style = valid ? QString() : QString("QDateEdit {background-color:#FFA07A;}");
    for (const char* edit : {"dateEditYear", "dateEditMonth", "dateEditDay"})
        QCOMPARE(child<QDateEdit>(*dialog, edit)->styleSheet(), style);
    QCOMPARE(okEnabled(*dialog), valid);
    // Back to a real date.
    child<QDateEdit>(*dialog, "dateEditDay")->setDate(QDate(2023, 1, 1));
    QVERIFY(okEnabled(*dialog));
    QCOMPARE(child<QDateEdit>(*dialog, "dateEditDay")->styleSheet(), QString());
}

void TestHorlogeForm::sunriseShift()
{
    MyHorlAstroObj clock(MyZvEnum::ClockSunrise, "Brussels", QTimeZone("Europe/Brussels"), false);
    clock.setName("Dawn");
    const uchar days = clock.getWeekDay();
    auto dialog = open(&clock);
    // With a shift of 0 neither direction is checked.
    QVERIFY(!child<QRadioButton>(*dialog, "radioButtonRetard")->isChecked());
    QVERIFY(!child<QRadioButton>(*dialog, "radioButtonAvance")->isChecked());
    // Eight hours, 28800 seconds, is the most the edit can show; storedFieldKeptUntilEdited_data()
    // goes beyond it.
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditSunOffset")->maximumTime(), QTime(8, 0));
    // Only a length is entered and no direction, which OK stores as a delay of 1800 seconds.
    child<QTimeEdit>(*dialog, "timeEditSunOffset")->setTime(QTime(0, 30));
    // A day is changed on purpose, to show that OK does not write it to a sun clock.
    click(*dialog, "checkBox_1");
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(clock.getOffset()), 1800);
    QVERIFY(!clock.getAnticipate());
    // The sun clock keeps its own week days.
    QCOMPARE(clock.getWeekDay(), days);
}

void TestHorlogeForm::anticipatedShiftLoads()
{
    MyHorlAstroObj clock(MyZvEnum::ClockSunset, "Brussels", QTimeZone("Europe/Brussels"), false);
    // 3720 seconds, shown as 1:02. Choosing the other direction afterwards changes only the flag;
    // the shift stays 3720.
    clock.setOffset(3600 + 120);
    clock.setAnticipate(true);
    auto dialog = open(&clock);
    QVERIFY(child<QRadioButton>(*dialog, "radioButtonAvance")->isChecked());
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditSunOffset")->time(), QTime(1, 2));
    click(*dialog, "radioButtonRetard");
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(clock.getOffset()), 3720);
    QVERIFY(!clock.getAnticipate());
}

void TestHorlogeForm::systemSunsetClock()
{
    // The last argument, false in the other tests, makes this a system clock.
    MyHorlAstroObj clock(MyZvEnum::ClockSunset, "Brussels", QTimeZone("Europe/Brussels"), true);
    clock.setName("Sunset");
    const unsigned time = clock.getTime();
    auto dialog = open(&clock);
    for (const char* disabled : {"groupBoxClockAstro", "groupBoxClockTime", "groupBoxClockWeekDay",
                                 "groupBoxClockDate", "lineEditName"})
        QVERIFY2(!child<QWidget>(*dialog, disabled)->isEnabled(), disabled);
    for (const char* tipped : {"groupBoxClockAstro", "groupBoxClockWeekDay", "groupBoxClockDate"})
        QCOMPARE(child<QWidget>(*dialog, tipped)->toolTip(),
                 QString("This is a system clock! It can't be edited or removed!"));
    // A disabled edit still accepts a value set from code. The edit now differs from the clock, so
    // the checks below prove that OK closes the dialog without writing it.
    child<QTimeEdit>(*dialog, "timeEditSunOffset")->setTime(QTime(0, 10));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(clock.getName(), QString("Sunset"));
    QCOMPARE(int(clock.getOffset()), 0);
    QCOMPARE(clock.getTime(), time);
}

void TestHorlogeForm::sunSummaryFallsBackToBrussels()
{
    const QString brussels = QSun("Brussels", QTimeZone("Europe/Brussels")).getCityFullResume();
    // Without this, two empty texts would compare equal and prove nothing.
    QVERIFY(!brussels.isEmpty());
    MyHorlAstroObj clock(MyZvEnum::ClockSunrise, "Brussels", QTimeZone("Europe/Brussels"), false);
    // A missing city is enough for the fallback, and so is an invalid zone in the next case: a
    // valid half is not combined with Brussels. The clock is built for Brussels throughout, so the
    // Paris text at the end must come from the arguments of the dialog.
    auto noCity = open(&clock, QString(), QTimeZone("Europe/Paris"));
    QCOMPARE(child<QLabel>(*noCity, "label")->text(), brussels);
    auto badZone = open(&clock, "Paris", QTimeZone());
    QCOMPARE(child<QLabel>(*badZone, "label")->text(), brussels);
    auto paris = open(&clock, "Paris", QTimeZone("Europe/Paris"));
    QCOMPARE(child<QLabel>(*paris, "label")->text(),
             QSun("Paris", QTimeZone("Europe/Paris")).getCityFullResume());
}

void TestHorlogeForm::liveStatus()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    auto dialog = open(&clock);
    auto* list = dialog->findChild<MyStatusListWidget*>();
    QVERIFY(list);
    // The rig's task manager is never connected, so the list starts disabled with the reason as
    // its tooltip.
    QVERIFY(!list->isEnabled());
    QCOMPARE(list->toolTip(), QString("<font color=red>Ambervault is not connected to your installation.</font>"));
    // Emitting the manager's signal plays the part of a real connection, which the test never
    // opens.
    emit m_rig->manager->connectStateChanged(true, MyZvFtdi::SessionState(0), QString());
    QVERIFY(list->isEnabled());
    QCOMPARE(list->toolTip(), QString());
    emit m_rig->manager->connectStateChanged(false, MyZvFtdi::SessionState(0), QString());
    QVERIFY(!list->isEnabled());
    // A push refreshes the tab only when it is the clock's own.
    auto* enabled = list->findChild<QAbstractButton*>("cbEnabled");
    QVERIFY(enabled);
    QVERIFY(!enabled->isChecked());
    MyClockStatus live;
    live.setEnable(true);
    // The clock now holds the new status, but the widget has not been told. The box may change
    // only when a push makes the dialog read the clock again.
    clock.setClockStatus(live);
    // A push without data must be ignored, not dereferenced. The next one carries a neighbouring
    // address; the check after both shows that neither refreshed the tab.
    emit m_rig->project->moduleStatusChanged(QSharedPointer<MyStatusData>(), false);
    auto other = QSharedPointer<MyStatusData>::create();
    other->setAdrAbsolue(clock.getAbsoluteAdr() + 1);
    emit m_rig->project->moduleStatusChanged(other, false);
    QVERIFY(!enabled->isChecked());
    // This data carries the clock's address and no enabled state. The checked box therefore
    // reflects the status stored in the clock above.
    auto own = QSharedPointer<MyStatusData>::create();
    own->setAdrAbsolue(clock.getAbsoluteAdr());
    emit m_rig->project->moduleStatusChanged(own, false);
    QVERIFY(enabled->isChecked());
}

void TestHorlogeForm::cancelWritesNothing()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setName("Kept");
    // 0x05 is bits 0 and 2. The name, the days and the month filter are all changed before Cancel,
    // so any early write would show.
    clock.setWeekDay(0x05);
    clock.setMaskMonth(3);
    auto dialog = open(&clock);
    child<QLineEdit>(*dialog, "lineEditName")->setText("Changed");
    click(*dialog, "checkBox_8");
    click(*dialog, "checkBoxMonth");
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(clock.getName(), QString("Kept"));
    QCOMPARE(int(clock.getWeekDay()), 0x05);
    QCOMPARE(int(clock.getMaskMonth()), 3);
}

void TestHorlogeForm::storedFieldKeptUntilEdited_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("field");
    // The unit of stored and written follows the field: seconds for the offset, milliseconds for
    // the time, the plain number for the masks. The two flags matter only for sun clocks.
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("anticipate");
    QTest::addColumn<QString>("edit"); // empty: OK untouched
    QTest::addColumn<qint64>("written");
    QTest::addColumn<bool>("anticipated");

    const int sunrise = MyZvEnum::ClockSunrise;
    const int sunset = MyZvEnum::ClockSunset;
    const int ordinary = MyZvEnum::ClockStandard;
    // The record's largest shift, beyond the edit's 8 hours.
    QTest::newRow("shift 0x7FFF anticipated") << sunrise << "offset" << qint64(0x7FFF) << true << "" << qint64(0x7FFF)
                                              << true;
    // 0x7FFF is 32767 seconds, or 9:06:07. The same shift is tried in the other direction, so that
    // neither the flag nor the length is lost.
    QTest::newRow("shift 0x7FFF delayed") << sunset << "offset" << qint64(0x7FFF) << false << "" << qint64(0x7FFF)
                                          << false;
    // 28801 is the first value the edit cannot show; copying the edit back would store 28800.
    QTest::newRow("shift one second beyond 8 h") << sunrise << "offset" << qint64(28801) << false << ""
                                                 << qint64(28801) << false;
    // With a shift of 0 no direction is checked, so the stored flag is invisible and must still
    // survive.
    QTest::newRow("no shift, anticipate set") << sunrise << "offset" << qint64(0) << true << "" << qint64(0) << true;
    // The direction was shown and not touched, so typing a new length keeps the flag.
    QTest::newRow("shift 0x7FFF, a new shift typed") << sunrise << "offset" << qint64(0x7FFF) << true
                                                     << "shift 01:00:00" << qint64(3600) << true;
    // Choosing a direction counts as editing the shift, so the length on screen is written with
    // it: the edit's maximum of 8 hours, 28800 seconds, replaces 32767.
    QTest::newRow("shift 0x7FFF, Delay chosen") << sunrise << "offset" << qint64(0x7FFF) << true
                                                << "click radioButtonRetard" << qint64(28800) << false;
    // Here no direction was on screen, so the typed shift counts as a delay and the hidden flag is
    // dropped.
    QTest::newRow("no shift, anticipate set, a shift typed") << sunrise << "offset" << qint64(0) << true
                                                             << "shift 00:30:00" << qint64(1800) << false;
    QTest::newRow("day 40") << ordinary << "day" << qint64(40) << false << "" << qint64(40) << false;
    // Unchecking the filter is an edit of the field, so the odd value gives way to 0.
    QTest::newRow("day 40, unchecked") << ordinary << "day" << qint64(40) << false << "click checkBoxDay"
                                       << qint64(0) << false;
    QTest::newRow("day 40, a day chosen") << ordinary << "day" << qint64(40) << false
                                          << "date dateEditDay 2023-01-09" << qint64(9) << false;
    QTest::newRow("month 13") << ordinary << "month" << qint64(13) << false << "" << qint64(13) << false;
    QTest::newRow("month 255, a month chosen") << ordinary << "month" << qint64(255) << false
                                               << "date dateEditMonth 2023-07-01" << qint64(7) << false;
    // 150 and 255 lie above 99, the mask yearMask() expects for 2099.
    QTest::newRow("year mask 150") << ordinary << "year" << qint64(150) << false << "" << qint64(150) << false;
    QTest::newRow("year mask 255") << ordinary << "year" << qint64(255) << false << "" << qint64(255) << false;
    QTest::newRow("year mask 150, a year chosen") << ordinary << "year" << qint64(150) << false
                                                  << "date dateEditYear 2030-01-01" << qint64(30) << false;
    // 24 hours is 86400000 ms, just past what a QTime can hold; its last value is 23:59:59.999.
    QTest::newRow("time 24:00:00") << ordinary << "time" << qint64(86400000) << false << "" << qint64(86400000)
                                   << false;
    QTest::newRow("time 25:30:00") << ordinary << "time" << qint64(91800000) << false << "" << qint64(91800000)
                                   << false;
    // 6:15 is 22500 seconds, written as 22500000 ms.
    QTest::newRow("time 25:30:00, a time typed") << ordinary << "time" << qint64(91800000) << false
                                                 << "time 06:15:00" << qint64(22500000) << false;
    // The last full second of the day can be shown, so this row guards the ordinary side of the
    // limit.
    QTest::newRow("time 23:59:59") << ordinary << "time" << qint64(86399000) << false << "" << qint64(86399000)
                                   << false;
}

// A stored value the widgets cannot show comes back as stored from an
// untouched OK; once the user edits that field, the field is written.
void TestHorlogeForm::storedFieldKeptUntilEdited()
{
    QFETCH(int, type);
    QFETCH(QString, field);
    QFETCH(qint64, stored);
    QFETCH(bool, anticipate);
    QFETCH(QString, edit);
    QFETCH(qint64, written);
    QFETCH(bool, anticipated);
    std::unique_ptr<QHorlObj> clock;
    if (type == MyZvEnum::ClockStandard)
        clock = std::make_unique<QHorlObj>(MyZvEnum::ClockStandard);
    else
        clock = std::make_unique<MyHorlAstroObj>(MyZvEnum::ClockType(type), "Brussels",
                                                 QTimeZone("Europe/Brussels"), false);
    clock->setName("Kept");
    storeField(*clock, field, stored);
    // Null for an ordinary clock; the two flag columns are then ignored.
    auto* astro = dynamic_cast<MyHorlAstroObj*>(clock.get());
    if (astro)
        astro->setAnticipate(anticipate);
    // Makes sure that the clock itself holds the odd value, so a later difference can only come
    // from the dialog.
    QCOMPARE(storedField(*clock, field), stored);
    const uchar days = clock->getWeekDay();
    auto dialog = open(clock.get());
    editAsUser(*dialog, edit);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(storedField(*clock, field), written);
    if (astro)
        QCOMPARE(astro->getAnticipate(), anticipated);
    QCOMPARE(clock->getName(), QString("Kept"));
    QCOMPARE(clock->getWeekDay(), days);
}

// A clock type a newer program names, and a sunrise or sunset clock whose
// installation zone this computer lacks, are said so in the dialog; an
// untouched OK saves the project as it was, and an edit writes only itself.
void TestHorlogeForm::carriedValuesShownAndKept_data()
{
    // An int can carry 7 and 255, which the dialog reports as unknown types.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("zoneKnown");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("info");
    const QString zoneText = QStringLiteral(
        "The time zone of the installation, Mars/Olympus, is unknown on this computer: the times of the sun cannot "
        "be computed here.");
    QTest::newRow("type 7") << 7 << true << "" << "Type: Unknown (7). The clock is edited as an ordinary clock; "
                                                  "its type is kept.";
    QTest::newRow("type 255") << 255 << true << "" << "Type: Unknown (255). The clock is edited as an ordinary "
                                                      "clock; its type is kept.";
    QTest::newRow("type 7, time typed") << 7 << true << "time 08:15:00" << "Type: Unknown (7). The clock is edited "
                                                                          "as an ordinary clock; its type is kept.";
    QTest::newRow("sunrise, zone unknown here") << int(MyZvEnum::ClockSunrise) << false << "" << zoneText;
    QTest::newRow("sunset, zone unknown here") << int(MyZvEnum::ClockSunset) << false << "" << zoneText;
    QTest::newRow("sunset, zone unknown here, shift typed")
        << int(MyZvEnum::ClockSunset) << false << "shift 00:20:00" << zoneText;
}

void TestHorlogeForm::carriedValuesShownAndKept()
{
    QFETCH(int, type);
    QFETCH(bool, zoneKnown);
    QFETCH(QString, edit);
    QFETCH(QString, info);
    MyNtpInfo ntp = m_rig->project->getParamGlobal().getNtpInfo();
    // Must come before the clock is built, as the clock takes its zone from the project's
    // parameters. No system knows a zone of this name, so the zone is unknown on any computer.
    if (!zoneKnown)
        ntp.setTimeZone(QByteArrayLiteral("Mars/Olympus"));
    m_rig->project->getParamGlobal().setNtpInfo(ntp);
    const auto clockType = MyZvEnum::ClockType(type);
    QHorlObj* clock = nullptr;
    if (clockType == MyZvEnum::ClockSunrise || clockType == MyZvEnum::ClockSunset) {
        auto* astro = new MyHorlAstroObj(clockType, "Kyiv", m_rig->project->getParamGlobal().getTimeZone(), false);
        // A shift of ten minutes ahead. The row that types 20 minutes must change the length and
        // keep the direction.
        astro->setOffset(600);
        astro->setAnticipate(true);
        clock = astro;
    } else {
        clock = new QHorlObj(clockType);
        clock->setTime(7 * 3600 * 1000);
    }
    clock->setName(QStringLiteral("Carried"));
    clock->setWeekDay(0x3E);
    // The clock has to be in the project's list to be part of the saved bytes compared below.
    m_rig->project->getClockList().append(clock);
    // The value the clock reports is kept for the final check, so the test holds whatever
    // setWeekDay() makes of 0x3E.
    const int weekDays = clock->getWeekDay();
    // Taken before the dialog opens, so a change made by merely opening it would be caught as
    // well.
    const QByteArray before = savedBytes(*m_rig->project);
    QVERIFY(!before.isEmpty());
    auto* astro = dynamic_cast<MyHorlAstroObj*>(clock);
    // A clock without a zone counts as known, which matches the rows with an unknown type.
    QCOMPARE(!astro || astro->isZoneKnown(), zoneKnown);

    auto dialog = open(clock, "Kyiv", m_rig->project->getParamGlobal().getTimeZone());
    // Visible even for the unknown types, although an ordinary clock hides this box: it is where
    // the dialog explains what it cannot interpret.
    QVERIFY(child<QWidget>(*dialog, "groupBoxStartupInfo")->isVisible());
    QCOMPARE(child<QLabel>(*dialog, "label")->text(), info);
    editAsUser(*dialog, edit);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(clock->getType()), type);
    if (edit.isEmpty()) {
        // Comparing the whole saved project also catches changes to fields this test does not read
        // one by one.
        QCOMPARE(savedBytes(*m_rig->project), before);
    } else if (astro) {
        QCOMPARE(int(astro->getOffset()), 20 * 60);
        QVERIFY(astro->getAnticipate());
    } else {
        // 8:15 is 495 minutes, or 29700000 ms.
        QCOMPARE(clock->getTime(), unsigned((8 * 60 + 15) * 60 * 1000));
    }
    QCOMPARE(int(clock->getWeekDay()), weekDays);
}

// As the class is defined here and not in a header, its moc output is included after this line.
AMBERVAULT_TEST_WIDGETS(TestHorlogeForm)
#include "tst_horloge_form.moc"

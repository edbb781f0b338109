/*
 * Checks the group box that edits a periodic reset record: a check box in the title, a
 * granularity, a value and a time of execution. A record goes in through the constructor, edits go
 * to the widget's own copy, and getParam gives that copy back. The granularity decides which of
 * the two other fields is enabled, but what it leaves unused stays in the record. Values the
 * widget can't offer, such as an unknown granularity or an hour of 24, must survive until the user
 * replaces them. The small functions at the top build records and take them apart for the
 * comparisons.
 */
#include "app/master/myperiodicresetwidget.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

namespace PeriodicResetWidgetTest {

using Granularity = MyParamPeriodicReset::Granularity;

// Builds a record in one expression. The value is a single byte, so callers with an int have to
// narrow it themselves.
MyParamPeriodicReset record(bool enabled, quint8 value, Granularity granularity, QTime hour)
{
    MyParamPeriodicReset reset;
    reset.setEnabled(enabled);
    reset.setInterval(value, granularity);
    reset.setExecutionHour(hour);
    return reset;
}

// Finds a child by type and object name; null when either doesn't fit, which the callers don't
// check.
template <typename T>
T* part(MyPeriodicResetWidget& widget, const char* name)
{
    return widget.findChild<T*>(QLatin1String(name));
}

// getInterval returns the value and hands the granularity out through its argument. This function
// keeps the second and drops the first.
Granularity granularityOf(const MyParamPeriodicReset& reset)
{
    Granularity granularity = MyParamPeriodicReset::GranularityUndefined;
    reset.getInterval(granularity);
    return granularity;
}

// Counterpart of granularityOf: the granularity is received only because getInterval needs a place
// to put it.
quint8 valueOf(const MyParamPeriodicReset& reset)
{
    Granularity granularity = MyParamPeriodicReset::GranularityUndefined;
    return reset.getInterval(granularity);
}

// Toggles the group box's own check box with the space bar, as the user can.
void toggleTitle(MyPeriodicResetWidget& widget)
{
    // The key goes straight to the group box, so it isn't needed that the box has the focus.
    QTest::keyClick(&widget, Qt::Key_Space);
}

} // namespace PeriodicResetWidgetTest

using namespace PeriodicResetWidgetTest;

// Slots run in the order declared, and each builds its own widget, so nothing carries over between
// them.
class TestMyPeriodicResetWidget : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void loadsTheRecord_data();
    void loadsTheRecord();
    void choosingAGranularity_data();
    void choosingAGranularity();
    void editsGoIntoTheCopy();
    void undefinedBecomesHours();
    void checkingOnlyByTheUser();
    void fullValueForEveryGranularity_data();
    void fullValueForEveryGranularity();
    void carriedHourKept_data();
    void carriedHourKept();
};

void TestMyPeriodicResetWidget::form()
{
    MyPeriodicResetWidget widget(nullptr, MyParamPeriodicReset());
    QCOMPARE(widget.title(), QStringLiteral("Periodic reset"));
    QVERIFY(widget.isCheckable());
    QVERIFY(widget.windowTitle().isEmpty());
    QCOMPARE(part<QLabel>(widget, "label")->text(), QStringLiteral("Time of execution"));
    QCOMPARE(part<QTimeEdit>(widget, "timeEdit")->displayFormat(), QStringLiteral("HH:mm"));
    auto* value = part<QSpinBox>(widget, "sbValue");
    // The range is that of the byte the record stores, whatever the granularity.
    QCOMPARE(value->minimum(), 0);
    QCOMPARE(value->maximum(), 255);
    QVERIFY(value->prefix().isEmpty() && value->suffix().isEmpty());
    auto* chooser = part<QComboBox>(widget, "cbGranularity");
    QStringList entries;
    for (int i = 0; i < chooser->count(); ++i) {
        entries << chooser->itemText(i);
        // The number stored is the position plus one: "Hours" at position 0 carries 1 and "Yearly"
        // at position 8 carries 9. Code that used the position as granularity would be off by one.
        QCOMPARE(chooser->itemData(i).toInt(), i + 1);
    }
    QCOMPARE(entries, (QStringList{"Hours", "Days", "Months", "Minutely", "Hourly", "Daily", "Monthly", "Weekly",
                                   "Yearly"}));
    auto* help = part<QLabel>(widget, "label_2");
    QVERIFY(help->wordWrap());
    // Start, middle and end of the help are compared literally, spaces and line breaks included,
    // so an edit to those sentences has to be made here as well.
    QVERIFY(help->text().startsWith(QStringLiteral(
        "* <b>Hours</b> : Task will be executed after a number of hours. If value is 4, task will be run each 4 hours.<br>\n"
        "* <b>Days</b> :")));
    QVERIFY(help->text().contains(QStringLiteral(
        "* <b>Minutely</b> : Special SystemD OnCalendar alias (*-*-* *:*:00). Value and  execution hour will be ignored.<br>\n")));
    QVERIFY(help->text().endsWith(QStringLiteral(
        "* <b>Yearly</b> : Task will be executed on the 1st day of the specified Month. If value is 6, task will be run each 1st July at execution Hour.")));
}

void TestMyPeriodicResetWidget::loadsTheRecord_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("granularity");
    QTest::addColumn<QTime>("hour");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("valueEnabled");
    QTest::addColumn<bool>("hourEnabled");
    // The last two columns follow the granularity: Hours, Days and Months use the value, Daily the
    // hour, Minutely and Hourly neither, the others both. Here the box is unchecked and the hour
    // is still expected enabled.
    QTest::newRow("disabled daily") << false << 0 << 6 << QTime(3, 30) << "Daily" << false << true;
    QTest::newRow("every 4 hours") << true << 4 << 1 << QTime(3, 0) << "Hours" << true << false;
    QTest::newRow("every 2 days") << true << 2 << 2 << QTime(1, 0) << "Days" << true << false;
    // Unchecked as well, yet the value field is enabled: after loading, the fields follow the
    // granularity and not the check box.
    QTest::newRow("after months") << false << 2 << 3 << QTime(1, 0) << "Months" << true << false;
    // Value 9 and 05:15 are of no use to this granularity, but both must still be shown in their
    // disabled fields.
    QTest::newRow("minutely") << true << 9 << 4 << QTime(5, 15) << "Minutely" << false << false;
    QTest::newRow("hourly") << true << 0 << 5 << QTime(23, 59) << "Hourly" << false << false;
    QTest::newRow("monthly") << true << 2 << 7 << QTime(4, 0) << "Monthly" << true << true;
    QTest::newRow("weekly wednesday") << true << 3 << 8 << QTime(2, 45) << "Weekly" << true << true;
    // Value 6 means July here, as in the help text's example.
    QTest::newRow("yearly july") << true << 6 << 9 << QTime(0, 0) << "Yearly" << true << true;
    // A granularity a newer master names is shown with its number and kept.
    QTest::newRow("granularity 10 not listed") << true << 3 << 10 << QTime(4, 0) << "Unknown (10)" << true << true;
    // 255 is the largest number a byte holds. For a granularity it doesn't know, the widget leaves
    // both fields open to the user.
    QTest::newRow("granularity 255 not listed") << false << 1 << 255 << QTime(2, 0) << "Unknown (255)" << true << true;
}

void TestMyPeriodicResetWidget::loadsTheRecord()
{
    QFETCH(bool, enabled);
    QFETCH(int, value);
    QFETCH(int, granularity);
    QFETCH(QTime, hour);
    QFETCH(QString, shown);
    QFETCH(bool, valueEnabled);
    QFETCH(bool, hourEnabled);
    const MyParamPeriodicReset given = record(enabled, quint8(value), Granularity(granularity), hour);
    MyPeriodicResetWidget widget(nullptr, given);
    QCOMPARE(widget.isChecked(), enabled);
    QCOMPARE(part<QComboBox>(widget, "cbGranularity")->currentText(), shown);
    QCOMPARE(part<QSpinBox>(widget, "sbValue")->value(), value);
    QCOMPARE(part<QSpinBox>(widget, "sbValue")->isEnabled(), valueEnabled);
    QCOMPARE(part<QTimeEdit>(widget, "timeEdit")->isEnabled(), hourEnabled);
    QCOMPARE(part<QTimeEdit>(widget, "timeEdit")->time(), hour);
    // Loading alone must not change the record, whether or not the fields can show all of it.
    QVERIFY(widget.getParam() == given);
}

// Each row is chosen from a widget that starts on Monthly, where value and hour are both enabled,
// so a false in the last columns means the choice has disabled that field.
void TestMyPeriodicResetWidget::choosingAGranularity_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("granularity");
    QTest::addColumn<bool>("valueEnabled");
    QTest::addColumn<bool>("hourEnabled");
    QTest::newRow("Hours") << "Hours" << 1 << true << false;
    QTest::newRow("Months") << "Months" << 3 << true << false;
    QTest::newRow("Minutely") << "Minutely" << 4 << false << false;
    QTest::newRow("Hourly") << "Hourly" << 5 << false << false;
    QTest::newRow("Daily") << "Daily" << 6 << false << true;
    QTest::newRow("Weekly") << "Weekly" << 8 << true << true;
}

void TestMyPeriodicResetWidget::choosingAGranularity()
{
    QFETCH(QString, choice);
    QFETCH(int, granularity);
    QFETCH(bool, valueEnabled);
    QFETCH(bool, hourEnabled);
    // Value 12 and 04:20 are carried through each choice, also those that use neither.
    MyPeriodicResetWidget widget(nullptr, record(true, 12, MyParamPeriodicReset::GranularityMonthly, QTime(4, 20)));
    auto* chooser = part<QComboBox>(widget, "cbGranularity");
    // A choice made from code reaches the record, unlike a check mark set from code, as
    // checkingOnlyByTheUser shows.
    chooser->setCurrentIndex(chooser->findText(choice));
    QCOMPARE(part<QSpinBox>(widget, "sbValue")->isEnabled(), valueEnabled);
    QCOMPARE(part<QTimeEdit>(widget, "timeEdit")->isEnabled(), hourEnabled);
    // What a granularity ignores stays stored.
    QCOMPARE(int(granularityOf(widget.getParam())), granularity);
    // After Daily, for example, the value field is disabled and 12 is still in the record, so
    // going back to Monthly would find it again.
    QCOMPARE(valueOf(widget.getParam()), quint8(12));
    QCOMPARE(widget.getParam().getExecutionHour(), QTime(4, 20));
    QVERIFY(widget.getParam().getEnabled());
}

void TestMyPeriodicResetWidget::editsGoIntoTheCopy()
{
    const MyParamPeriodicReset given = record(true, 1, MyParamPeriodicReset::GranularityWeekly, QTime(3, 0));
    MyPeriodicResetWidget widget(nullptr, given);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto* value = part<QSpinBox>(widget, "sbValue");
    // Without the selection the typed 5 would join the 1 already there instead of replacing it.
    value->selectAll();
    QTest::keyClicks(value, "5");
    auto* hour = part<QTimeEdit>(widget, "timeEdit");
    hour->setTime(QTime(22, 10));
    QCOMPARE(valueOf(widget.getParam()), quint8(5));
    // Editing the other two fields must leave the granularity alone.
    QCOMPARE(granularityOf(widget.getParam()), MyParamPeriodicReset::GranularityWeekly);
    QCOMPARE(widget.getParam().getExecutionHour(), QTime(22, 10));
    QVERIFY(widget.getParam() != given);
    // The record handed in is a copy the widget never touches.
    QCOMPARE(valueOf(given), quint8(1));
}

// The one granularity that isn't kept: an undefined one is turned into Hours on loading, so the
// record differs from the one given before the user does anything. The value 7 is carried over.
void TestMyPeriodicResetWidget::undefinedBecomesHours()
{
    const MyParamPeriodicReset given = record(true, 7, MyParamPeriodicReset::GranularityUndefined, QTime(6, 0));
    MyPeriodicResetWidget widget(nullptr, given);
    QCOMPARE(part<QComboBox>(widget, "cbGranularity")->currentText(), QStringLiteral("Hours"));
    QCOMPARE(granularityOf(widget.getParam()), MyParamPeriodicReset::GranularityHours);
    QCOMPARE(valueOf(widget.getParam()), quint8(7));
    QVERIFY(widget.getParam() != given);
}

void TestMyPeriodicResetWidget::checkingOnlyByTheUser()
{
    MyPeriodicResetWidget widget(nullptr, record(true, 1, MyParamPeriodicReset::GranularityDaily, QTime(3, 0)));
    widget.resize(492, 372);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Space toggles as a user would, and both directions must reach the record.
    toggleTitle(widget);
    QVERIFY(!widget.isChecked());
    QVERIFY(!widget.getParam().getEnabled());
    toggleTitle(widget);
    QVERIFY(widget.isChecked());
    QVERIFY(widget.getParam().getEnabled());
    // Checking from code is not the user's choice.
    widget.setChecked(false);
    // The box now shows unchecked while the record still says enabled: code that wants to change
    // the record can't do it through setChecked.
    QVERIFY(widget.getParam().getEnabled());
}

void TestMyPeriodicResetWidget::fullValueForEveryGranularity_data()
{
    QTest::addColumn<int>("granularity");
    // Covers the nine listed granularities; their readable names become the row names.
    for (int g = 1; g <= 9; ++g)
        QTest::newRow(qPrintable(MyParamPeriodicReset::getGranularityHumanString(Granularity(g)))) << g;
}

void TestMyPeriodicResetWidget::fullValueForEveryGranularity()
{
    QFETCH(int, granularity);
    MyPeriodicResetWidget widget(nullptr, record(true, 1, Granularity(granularity), QTime(3, 0)));
    auto* value = part<QSpinBox>(widget, "sbValue");
    // Setting the value from code works on a disabled field too, so 255 must arrive also for
    // Minutely, Hourly and Daily. No granularity narrows the range, not even Weekly.
    value->setValue(255);
    QCOMPARE(value->value(), 255);
    QCOMPARE(valueOf(widget.getParam()), quint8(255));
    QCOMPARE(int(granularityOf(widget.getParam())), granularity);
}

namespace PeriodicResetWidgetTest {

// What the user does before the record is read. The rows carry it as an int, because a plain enum
// isn't registered as a type that QVariant can hold.
enum HourEdit { Untouched, ValueTyped, GranularityStepped, HourStepped, HourSteppedBack };

// Gives the record as it would be stored or sent. The stream version is fixed so that the bytes
// don't depend on the Qt in use.
QByteArray streamed(const MyParamPeriodicReset& reset)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << reset;
    return bytes;
}

} // namespace PeriodicResetWidgetTest

// An hour or minute out of range that a record carries is named in the field
// and stays as stored until the user sets a time; other edits keep it.
void TestMyPeriodicResetWidget::carriedHourKept_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("writtenHour");
    QTest::addColumn<int>("writtenMinute");
    // The name gives hour and minute as stored, padded to two digits and longer when needed: 4 and
    // 60 give "04:60", 255 and 255 give "255:255".
    QTest::newRow("hour 24, untouched") << 24 << 0 << int(Untouched) << "Unknown (24:00)" << 24 << 0;
    QTest::newRow("hour 255, minute 30, untouched") << 255 << 30 << int(Untouched) << "Unknown (255:30)" << 255 << 30;
    QTest::newRow("minute 60, untouched") << 4 << 60 << int(Untouched) << "Unknown (04:60)" << 4 << 60;
    QTest::newRow("both 255, untouched") << 255 << 255 << int(Untouched) << "Unknown (255:255)" << 255 << 255;
    QTest::newRow("hour 24, value typed") << 24 << 0 << int(ValueTyped) << "Unknown (24:00)" << 24 << 0;
    QTest::newRow("minute 60, granularity stepped") << 4 << 60 << int(GranularityStepped) << "Unknown (04:60)" << 4
                                                    << 60;
    // The first step up from the unknown hour lands on 01:00, and from then on the stored 24 is
    // replaced by 1. An empty "shown" stands for that text.
    QTest::newRow("hour 24, hour stepped") << 24 << 0 << int(HourStepped) << "" << 1 << 0;
    // Going back down brings the unknown text and the stored 24:00 back, as if nothing had been
    // touched.
    QTest::newRow("hour 24, hour stepped and back") << 24 << 0 << int(HourSteppedBack) << "Unknown (24:00)" << 24
                                                    << 0;
}

void TestMyPeriodicResetWidget::carriedHourKept()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, edit);
    QFETCH(QString, shown);
    QFETCH(int, writtenHour);
    QFETCH(int, writtenMinute);
    MyParamPeriodicReset given = record(true, 3, MyParamPeriodicReset::GranularityWeekly, QTime(3, 0));
    // Replaces the valid 03:00 by raw numbers that a QTime couldn't hold; the next line makes sure
    // the case really starts from an invalid time.
    given.setStoredExecutionHour(quint8(hour), quint8(minute));
    QVERIFY(!given.getExecutionHour().isValid());
    MyPeriodicResetWidget widget(nullptr, given);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto* time = part<QTimeEdit>(widget, "timeEdit");
    switch (edit) {
    // Editing the value must not make the widget write the hour from its time field.
    case ValueTyped: {
        auto* value = part<QSpinBox>(widget, "sbValue");
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, "5");
        QCOMPARE(valueOf(widget.getParam()), quint8(5));
        break;
    }
    // One step down from Weekly is Yearly. Both use the hour, so the time field stays enabled.
    case GranularityStepped: {
        auto* chooser = part<QComboBox>(widget, "cbGranularity");
        chooser->setFocus();
        QTest::keyClick(chooser, Qt::Key_Down);
        QCOMPARE(granularityOf(widget.getParam()), MyParamPeriodicReset::GranularityYearly);
        break;
    }
    // The display format starts with the hour, so Up on the newly focused field steps hours and
    // not minutes.
    case HourStepped:
        time->setFocus();
        QTest::keyClick(time, Qt::Key_Up);
        break;
    case HourSteppedBack:
        time->setFocus();
        QTest::keyClick(time, Qt::Key_Up);
        // Confirms that the step up did replace the unknown text; otherwise the step back would
        // prove nothing.
        QCOMPARE(time->text(), QStringLiteral("01:00"));
        QTest::keyClick(time, Qt::Key_Down);
        break;
    }
    QCOMPARE(time->text(), shown.isEmpty() ? QStringLiteral("01:00") : shown);
    QCOMPARE(int(widget.getParam().getStoredHour()), writtenHour);
    QCOMPARE(int(widget.getParam().getStoredMinute()), writtenMinute);
    // In these two cases nothing has changed in the end, so the whole record must be equal, in its
    // streamed bytes too. The other edits change a field on purpose.
    if (edit == Untouched || edit == HourSteppedBack) {
        QVERIFY(widget.getParam() == given);
        // Hexadecimal text keeps a failure message readable.
        QCOMPARE(streamed(widget.getParam()).toHex(), streamed(given).toHex());
    }
}

AMBERVAULT_TEST_WIDGETS(TestMyPeriodicResetWidget)
#include "tst_myperiodicresetwidget.moc"

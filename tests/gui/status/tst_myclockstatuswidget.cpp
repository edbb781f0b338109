/*
 * Builds a clock of a chosen type in a project, pushes status values to it and reads the widget's
 * fields back as text. A push changes the clock, and refresh() carries the change into the fields,
 * so both are needed before comparing. The table-driven cases cover how raw masks and times become
 * check boxes, dates and hours. The others cover what depends on the clock itself: its type, its
 * time zone, or an object that is no clock at all.
 */
#include "gui/status/myclockstatuswidget.h"
#include "core/objects/myhorlastroobj.h"
#include "gui/widgets/mycheckboxredgreen.h"
#include "support/testmain.h"
#include "support/teststatusmaster.h"

#include "gui/status/statuswidgetrows.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>
#include <QTimeZone>
#include <QtTest>

// A clock's status widget as the status list builds it over a clock of the
// project; pushes of type 45 reach the clock through the project's dispatch.
namespace ClockStatusWidgetTest {

// Packs one status for a push. The defaults leave the date masks at 0, meaning no date filter, and
// anticipate follows from any offset other than 0.
QVariant clockValue(quint32 time, quint8 weekDays, quint8 day = 0, quint8 month = 0, quint8 year = 0,
                    quint16 offset = 0, bool enable = true)
{
    MyClockStatus status;
    status.setTime(time);
    status.setWeekDayMask(weekDays);
    status.setDayMask(day);
    status.setMonthMask(month);
    status.setYearMask(year);
    status.setOffset(offset);
    status.setEnable(enable);
    status.setAnticipate(offset != 0);
    return QVariant::fromValue(status);
}

// 7 * 60 + 30 = 450 minutes, which is 27,000,000 ms; times are pushed as milliseconds since
// midnight.
constexpr quint32 SevenThirty = (7 * 60 + 30) * 60 * 1000;

// Builds the expected text for all seven boxes, so a row also proves that the days not named are
// unchecked. The search is by substring, which works because no day's name contains another's; an
// empty string leaves every day unchecked.
QStringList days(const QString& checked)
{
    QStringList rows;
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
        const QString name = QLatin1String(day);
        rows << QStringLiteral("cb%1=%2").arg(name, checked.contains(name) ? "checked" : "unchecked");
    }
    return rows;
}

const QString Every = QStringLiteral("Monday Tuesday Wednesday Thursday Friday Saturday Sunday");

} // namespace ClockStatusWidgetTest

class TestMyClockStatusWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void values_data();
    void values();
    void shiftGroupByClockType_data();
    void shiftGroupByClockType();
    void indicatorsAreReadOnly();
    void notAClockStaysBlank();
    void carriedTypeAndUnknownZone_data();
    void carriedTypeAndUnknownZone();
};

// Runs once before the other tests, so the status types are registered before the first push.
void TestMyClockStatusWidget::initTestCase()
{
    MyStatusData::registerMetaType();
}

void TestMyClockStatusWidget::values_data()
{
    using namespace ClockStatusWidgetTest;
    // The helper declares the columns and checkRow() in values() reads them, so each row must keep
    // this order, starting with the list of pushes.
    StatusWidgetRows::addColumns();
    // These are the widget's own starting values: 06:00:00 means that no time has arrived, whereas
    // a pushed 0 shows 00:00:00, as in the last row.
    QTest::newRow("before the first status")
        << QVariantList()
        << QStringList{"cbEnabled=unchecked", "teHour=06:00:00", "teShift=00:00:00"} + days(QString())
        << QStringList();
    QTest::newRow("week days 0 is every day")
        << QVariantList{clockValue(SevenThirty, 0)}
        << QStringList{"cbEnabled=checked", "teHour=07:30:00"} + days(Every) << QStringList();
    // Bit 7 stands for no day. With it masked off nothing is left, and that counts as every day,
    // just like 0.
    QTest::newRow("week days 0x80 is every day") << QVariantList{clockValue(SevenThirty, 0x80)} << days(Every)
                                                 << QStringList();
    // Bit 0 is Sunday and bit 6 Saturday: 0x41 = 0100 0001.
    QTest::newRow("week days 0x41: Sunday and Saturday")
        << QVariantList{clockValue(SevenThirty, 0x41)} << days(QStringLiteral("Sunday Saturday")) << QStringList();
    // 0xBE = 1011 1110: bits 1 to 5 are Monday to Friday, and bit 7 is again ignored.
    QTest::newRow("week days 0xBE: Monday to Friday")
        << QVariantList{clockValue(SevenThirty, 0xBE)}
        << days(QStringLiteral("Monday Tuesday Wednesday Thursday Friday")) << QStringList();
    // A mask of 0 disables its field. The year field counts from 2000, so its 0 reads 2000.
    QTest::newRow("masks 0: no date filter")
        << QVariantList{clockValue(SevenThirty, 0)}
        << QStringList{"sbDay=0 disabled", "sbMonth=0 disabled", "sbYear=2000 disabled"} << QStringList();
    QTest::newRow("year 21 is 2021")
        << QVariantList{clockValue(SevenThirty, 0, 24, 12, 21)}
        << QStringList{"sbDay=24", "sbMonth=12", "sbYear=2021"} << QStringList();
    // Day 40 stops at 31, month 13 at 12, and 2000 + 250 = 2250 at 2199.
    QTest::newRow("masks beyond the ranges hold at their ends")
        << QVariantList{clockValue(SevenThirty, 0, 40, 13, 250)}
        << QStringList{"sbDay=31", "sbMonth=12", "sbYear=2199"} << QStringList();
    // Two pushes in a row: the second clears day and year but keeps month 12, so each field must
    // follow its own mask.
    QTest::newRow("a filter cleared disables its field again")
        << QVariantList{clockValue(SevenThirty, 0, 24, 12, 21), clockValue(SevenThirty, 0, 0, 12, 0)}
        << QStringList{"sbDay=0 disabled", "sbMonth=12", "sbYear=2000 disabled"} << QStringList();
    // The offset is in seconds: 5400 = 1 h 30 min.
    QTest::newRow("offset 5400 is 01:30:00")
        << QVariantList{clockValue(SevenThirty, 0, 0, 0, 0, 5400)} << QStringList{"teShift=01:30:00"}
        << QStringList{"gbShift"};
    // 86400000 ms is a full day, one more than the last valid time. Only the hour is refused: the
    // week days of the same push still apply, and 0x02 checks Monday.
    QTest::newRow("a time of a day or more keeps the hour")
        << QVariantList{clockValue(SevenThirty, 0), clockValue(86400000u, 0x02)}
        << QStringList{"teHour=07:30:00"} + days(QStringLiteral("Monday")) << QStringList();
    QTest::newRow("last millisecond of the day")
        << QVariantList{clockValue(86399999u, 0)} << QStringList{"teHour=23:59:59"} << QStringList();
    QTest::newRow("disabled") << QVariantList{clockValue(0, 0, 0, 0, 0, 0, false)}
                              << QStringList{"cbEnabled=unchecked", "teHour=00:00:00"} << QStringList();
}

void TestMyClockStatusWidget::values()
{
    StatusWidgetRows::checkRow(QBaseIoDefs::TypeHorlObj);
}

void TestMyClockStatusWidget::shiftGroupByClockType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shift");
    QTest::newRow("legacy 0") << int(MyZvEnum::ClockLegacy) << false;
    QTest::newRow("standard 5") << int(MyZvEnum::ClockStandard) << false;
    QTest::newRow("sunrise 242") << int(MyZvEnum::ClockSunrise) << true;
    QTest::newRow("sunset 243") << int(MyZvEnum::ClockSunset) << true;
    QTest::newRow("start-up 244") << int(MyZvEnum::ClockStartup) << false;
}

void TestMyClockStatusWidget::shiftGroupByClockType()
{
    QFETCH(int, type);
    QFETCH(bool, shift);
    MyObxManager project;
    QHorlObj* clock = TestStatusMaster::addClock(project, MyZvEnum::ClockType(type));
    QCOMPARE(int(clock->getType()), type);
    MyClockStatusWidget widget(nullptr, clock, false, false);
    const auto* group = widget.findChild<QGroupBox*>(QStringLiteral("gbShift"));
    QVERIFY(group);
    // The widget is not shown here, so isVisible() would be false for any type; isHidden() tells
    // whether the group itself was hidden.
    QCOMPARE(group->isHidden(), !shift);

    // The shift shows whatever the type, once pushed.
    TestStatusMaster::push(project, *clock, ClockStatusWidgetTest::clockValue(0, 0, 1, 1, 26, 600));
    widget.refresh();
    QCOMPARE(StatusWidgetRows::shown(widget, QStringLiteral("teShift")), QStringLiteral("00:10:00"));
}

void TestMyClockStatusWidget::indicatorsAreReadOnly()
{
    MyObxManager project;
    QHorlObj* clock = TestStatusMaster::addClock(project, MyZvEnum::ClockStandard);
    MyClockStatusWidget widget(nullptr, clock, false, false);
    // Mask 0x02 checks Monday but not Sunday, so the clicks below try both a checked and an
    // unchecked day box.
    TestStatusMaster::push(project, *clock, ClockStatusWidgetTest::clockValue(0, 0x02));
    widget.refresh();
    for (const char* name : {"cbEnabled", "cbMonday", "cbSunday"}) {
        auto* box = widget.findChild<MyCheckBoxRedGreen*>(QLatin1String(name));
        QVERIFY2(box, name);
        QVERIFY(box->getReadOnly());
        QVERIFY(box->getGrayIconIfDisabled());
        const bool before = box->isChecked();
        box->click();
        QCOMPARE(box->isChecked(), before);
    }
    for (const char* name : {"teHour", "teShift", "sbDay", "sbMonth", "sbYear"}) {
        // Time edits and spin boxes share the base class QAbstractSpinBox, so one loop covers
        // both.
        const auto* field = widget.findChild<QAbstractSpinBox*>(QLatin1String(name));
        QVERIFY2(field && field->isReadOnly(), name);
    }
}

void TestMyClockStatusWidget::notAClockStaysBlank()
{
    MyObxManager project;
    MyZvIoObject* cpu = TestStatusMaster::addObject(project, QBaseIoDefs::TypeVirtualCpuIo);
    // The object holds a status of its own before the widget is built, and still none of it may
    // reach the clock fields.
    TestStatusMaster::push(project, *cpu, TestStatusMaster::sampleValue(QBaseIoDefs::TypeVirtualCpuIo));
    MyClockStatusWidget widget(nullptr, cpu, false, false);
    widget.refresh();
    StatusWidgetRows::compareRows(widget, QStringList{"teHour=06:00:00", "cbEnabled=unchecked", "sbYear=2000"},
                                  QStringList());
}

// A clock type a newer program names is shown with its number; a sunrise or
// sunset clock whose installation zone this computer lacks shows no time.
void TestMyClockStatusWidget::carriedTypeAndUnknownZone_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("zoneKnown");
    QTest::addColumn<bool>("pushed");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("hour");
    // An unnamed type still shows its time; the label merely adds the number. For the named types
    // typeText is empty, which means the label must be hidden.
    QTest::newRow("type 7") << 7 << true << true << "Type: Unknown (7)" << "07:30:00";
    QTest::newRow("type 255, before the first status") << 255 << true << false << "Type: Unknown (255)"
                                                       << "06:00:00";
    QTest::newRow("standard 5") << int(MyZvEnum::ClockStandard) << true << true << "" << "07:30:00";
    QTest::newRow("sunrise, zone known") << int(MyZvEnum::ClockSunrise) << true << true << "" << "07:30:00";
    QTest::newRow("sunrise, zone unknown here") << int(MyZvEnum::ClockSunrise) << false << false << ""
                                                << "Unknown zone";
    // The pushed 07:30:00 must not replace "Unknown zone".
    QTest::newRow("sunset, zone unknown here, pushed") << int(MyZvEnum::ClockSunset) << false << true << ""
                                                       << "Unknown zone";
}

void TestMyClockStatusWidget::carriedTypeAndUnknownZone()
{
    QFETCH(int, type);
    QFETCH(bool, zoneKnown);
    QFETCH(bool, pushed);
    QFETCH(QString, typeText);
    QFETCH(QString, hour);
    MyObxManager project;
    const auto clockType = MyZvEnum::ClockType(type);
    QHorlObj* clock = nullptr;
    if (!zoneKnown) {
        // The clock is made by hand to give it a zone ID that no system knows, which yields an
        // invalid QTimeZone. It then goes into the project's clock list, where the push can reach
        // it.
        clock = new MyHorlAstroObj(clockType, QStringLiteral("Kyiv"), QTimeZone("Mars/Olympus"), false);
        clock->zv2_setOffset(1);
        project.getClockList().append(clock);
    } else {
        clock = TestStatusMaster::addClock(project, clockType);
    }
    QCOMPARE(int(clock->getType()), type);
    MyClockStatusWidget widget(nullptr, clock, false, false);
    if (pushed) {
        TestStatusMaster::push(project, *clock, ClockStatusWidgetTest::clockValue(ClockStatusWidgetTest::SevenThirty,
                                                                                  0));
        widget.refresh();
    }
    const auto* label = widget.findChild<QLabel*>(QStringLiteral("lbType"));
    QVERIFY(label);
    QCOMPARE(label->isHidden(), typeText.isEmpty());
    if (!typeText.isEmpty())
        QCOMPARE(label->text(), typeText);
    const auto* time = widget.findChild<QTimeEdit*>(QStringLiteral("teHour"));
    QVERIFY(time);
    // Compares the displayed text and not time(), since "Unknown zone" is no time value.
    QCOMPARE(time->text(), hour);
}

AMBERVAULT_TEST_WIDGETS(TestMyClockStatusWidget)
#include "tst_myclockstatuswidget.moc"

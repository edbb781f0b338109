/*
 * Checks a dialog that edits the name and period of a QPeriodicObj through a time box. Each test
 * builds its own object and dialog, sets the widgets, closes with a button and then reads the
 * object back. The box shows the period as hours, minutes and seconds, while the object holds
 * seconds. The tests therefore centre on that conversion and on the two ends of the box, zero and
 * 23:59:59.
 */
#include "app/objects/myperiodicform.h"
#include "core/objects/qperiodicobj.h"
#include "objecteditorsrig.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QTimeEdit>

using namespace ObjectEditorsTest;

class TestMyPeriodicForm : public QObject
{
    Q_OBJECT

private slots:
    void newObjectOpensWithOneMinute();
    void okWritesPeriodAndName_data();
    void okWritesPeriodAndName();
    void editReachesOneDayLessASecond();
    void cancelWritesNothing();
    void longPeriodIsKeptUnlessChanged();
    void noObjectRejects();
};

void TestMyPeriodicForm::newObjectOpensWithOneMinute()
{
    QPeriodicObj object;
    myPeriodicForm dialog(nullptr, &object);
    QCOMPARE(child<QTimeEdit>(dialog, "timeEditPeriod")->time(), QTime(0, 1));
    QCOMPARE(child<QTimeEdit>(dialog, "timeEditPeriod")->displayFormat(), QString("hh:mm:ss"));
}

void TestMyPeriodicForm::okWritesPeriodAndName_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("period");
    // A period of zero is never stored here: midnight in the box comes back as 1 second.
    QTest::newRow("zero is one second") << QTime(0, 0) << "Tick" << 1;
    QTest::newRow("longest") << QTime(23, 59, 59) << "Daily" << 86399;
    // 1:02:03 is 3600 + 120 + 3 = 3723 seconds. The empty name must replace "Before" and is not
    // refused.
    QTest::newRow("empty name") << QTime(1, 2, 3) << "" << 3723;
}

void TestMyPeriodicForm::okWritesPeriodAndName()
{
    QFETCH(QTime, time);
    QFETCH(QString, name);
    QFETCH(int, period);
    QPeriodicObj object;
    object.setName("Before");
    myPeriodicForm dialog(nullptr, &object);
    dialog.show();
    child<QTimeEdit>(dialog, "timeEditPeriod")->setTime(time);
    child<QLineEdit>(dialog, "lineEditName")->setText(name);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(object.getPeriod(), period);
    QCOMPARE(object.getName(), name);
}

void TestMyPeriodicForm::editReachesOneDayLessASecond()
{
    QPeriodicObj object;
    myPeriodicForm dialog(nullptr, &object);
    auto* edit = child<QTimeEdit>(dialog, "timeEditPeriod");
    QCOMPARE(edit->maximumTime(), QTime(23, 59, 59));
    edit->setTime(QTime(23, 59, 59));
    // Stepping up from the maximum must neither wrap to midnight nor pass the limit.
    edit->stepBy(1);
    QCOMPARE(edit->time(), QTime(23, 59, 59));
}

void TestMyPeriodicForm::cancelWritesNothing()
{
    QPeriodicObj object;
    object.setName("Kept");
    object.setPeriod(90);
    myPeriodicForm dialog(nullptr, &object);
    dialog.show();
    QCOMPARE(child<QLineEdit>(dialog, "lineEditName")->text(), QString("Kept"));
    // 90 seconds show as 0:01:30. Checking the loaded values first proves that the edits below
    // really differ from them.
    QCOMPARE(child<QTimeEdit>(dialog, "timeEditPeriod")->time(), QTime(0, 1, 30));
    child<QTimeEdit>(dialog, "timeEditPeriod")->setTime(QTime(2, 0));
    child<QLineEdit>(dialog, "lineEditName")->setText("Changed");
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(object.getPeriod(), 90);
    QCOMPARE(object.getName(), QString("Kept"));
}

void TestMyPeriodicForm::longPeriodIsKeptUnlessChanged()
{
    QPeriodicObj object;
    // 200000 seconds is more than the 86399 the box can show, so the box stops at 23:59:59.
    // Writing that back on a mere rename would shorten the period.
    object.setPeriod(200000);
    {
        myPeriodicForm dialog(nullptr, &object);
        dialog.show();
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditPeriod")->time(), QTime(23, 59, 59));
        child<QLineEdit>(dialog, "lineEditName")->setText("Renamed");
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(object.getPeriod(), 200000);
        QCOMPARE(object.getName(), QString("Renamed"));
    }
    {
        // Changed, then given back what it showed: kept too.
        myPeriodicForm dialog(nullptr, &object);
        dialog.show();
        auto* period = child<QTimeEdit>(dialog, "timeEditPeriod");
        period->setTime(QTime(22, 59, 59));
        period->setTime(QTime(23, 59, 59));
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(object.getPeriod(), 200000);
    }
    // A time that differs from the one shown does replace the long period: five minutes give 300
    // seconds.
    myPeriodicForm dialog(nullptr, &object);
    dialog.show();
    child<QTimeEdit>(dialog, "timeEditPeriod")->setTime(QTime(0, 5));
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(object.getPeriod(), 300);
}

void TestMyPeriodicForm::noObjectRejects()
{
    myPeriodicForm dialog(nullptr, nullptr);
    dialog.show();
    // The check polls with the event loop running, so the dialog may close itself after show() has
    // returned.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

AMBERVAULT_TEST_WIDGETS(TestMyPeriodicForm)
#include "tst_myperiodicform.moc"

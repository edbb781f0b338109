/*
 * Tests a chart view whose curve is edited with the mouse. Points are written as text, loaded with
 * showPoints and read back with pointsOf, so each case compares whole curves. The insert and
 * remove tests call the view directly and never show it; the mouse tests use ShownView, because
 * turning a chart value into a pixel needs a laid-out plot. chartChanged is counted beside the
 * points, to tell edits from mere picks.
 */
#include "gui/charts/myanalogfunctioncallout.h"
#include "gui/charts/myanalogfunctionview.h"
#include "support/testmain.h"

#include <QChart>
#include <QLineSeries>
#include <QSignalSpy>
#include <QtTest>

using QtCharts::QLineSeries;

namespace AnalogFunctionViewTest {

// Points written "x:y x:y", in series order.
QString pointsOf(const MyAnalogFunctionView& view)
{
    // Keeps a missing series apart from an empty one, which gives an empty string.
    if (!view.getSeries())
        return QStringLiteral("none");
    QStringList texts;
    for (const QPointF& point : view.getSeries()->pointsVector())
        texts << QStringLiteral("%1:%2").arg(point.x()).arg(point.y());
    return texts.join(QLatin1Char(' '));
}

void showPoints(MyAnalogFunctionView& view, const QString& text)
{
    // This series dies at the end of the function, so the view has to keep a copy, which
    // addSeriesCopiesAndClearForgets checks. An empty text still adds a series, one without
    // points.
    QLineSeries points;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        points.append(pair.section(QLatin1Char(':'), 0, 0).toDouble(), pair.section(QLatin1Char(':'), 1, 1).toDouble());
    view.addSeries(&points);
}

// A shown view whose chart has laid out its plot area.
struct ShownView
{
    MyAnalogFunctionView view;
    ShownView()
    {
        view.resize(600, 420);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The plot area gets its size from the layout after showing. With a narrower plot,
        // neighbouring values would share pixels and clicks would miss their value.
        QTRY_VERIFY(view.getChart()->plotArea().width() > 300);
    }
    // The viewport pixel of a chart value; +0.5 so the truncated value is the whole one.
    QPoint at(double x, double y) const
    {
        QtCharts::QChart* chart = view.getChart();
        // Aims at the middle of a unit, so rounding to a whole pixel does not cross into the next
        // value: at(30, 60) aims at 30.5:60.5, which truncates to 30:60.
        const QPointF position = chart->mapToPosition(QPointF(x + 0.5, y + 0.5));
        // Goes from chart to scene to viewport coordinates, the ones mouse events on the viewport
        // use.
        return view.mapFromScene(chart->mapToScene(position));
    }
    void press(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(view.viewport(), button, Qt::NoModifier, at(x, y));
    }
    void release(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        // The pointer travels to the end point before the button goes up, as in a real drag.
        QTest::mouseMove(view.viewport(), at(x, y));
        QTest::mouseRelease(view.viewport(), button, Qt::NoModifier, at(x, y));
    }
};

} // namespace AnalogFunctionViewTest

using namespace AnalogFunctionViewTest;

class TestMyAnalogFunctionView : public QObject
{
    Q_OBJECT

private slots:
    void insertPointKeepsOrder_data();
    void insertPointKeepsOrder();
    void removePointAtIndex_data();
    void removePointAtIndex();
    void clickPlacesOnePoint_data();
    void clickPlacesOnePoint();
    void dragDrawsSegment_data();
    void dragDrawsSegment();
    void rightClickPicksSegment_data();
    void rightClickPicksSegment();
    void withoutSeriesNothingChanges();
    void addSeriesCopiesAndClearForgets();
    void hoverShowsCallout();
};

void TestMyAnalogFunctionView::insertPointKeepsOrder_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("after");
    QTest::newRow("between") << "0:0 50:50" << 20 << 10 << 1 << "0:0 20:10 50:50";
    // A point already has x 50, so its y becomes 80, its index is returned and the number of
    // points stays the same.
    QTest::newRow("same x takes y") << "0:0 50:50" << 50 << 80 << 1 << "0:0 50:80";
    QTest::newRow("after the last") << "0:0 50:50" << 90 << 5 << 2 << "0:0 50:50 90:5";
    // Both values are limited to 100 before the insert, so 140:300 lands as 100:100 behind the
    // first point.
    QTest::newRow("clamped high") << "0:0" << 140 << 300 << 1 << "0:0 100:100";
    // Limiting comes before the search for the place: -5:-20 becomes 0:0 and goes in front of
    // 10:10.
    QTest::newRow("clamped low") << "10:10" << -5 << -20 << 0 << "0:0 10:10";
    QTest::newRow("empty series") << "" << 30 << 40 << 0 << "30:40";
}

void TestMyAnalogFunctionView::insertPointKeepsOrder()
{
    QFETCH(QString, before);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, index);
    QFETCH(QString, after);
    MyAnalogFunctionView view;
    showPoints(view, before);
    QCOMPARE(view.insertPoint(x, y), index);
    QCOMPARE(pointsOf(view), after);
}

void TestMyAnalogFunctionView::removePointAtIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("after");
    // Index 0 exists but is refused: the curve always keeps its first point.
    QTest::newRow("first never") << 0 << false << "0:0 20:5 40:9";
    QTest::newRow("negative") << -1 << false << "0:0 20:5 40:9";
    QTest::newRow("middle") << 1 << true << "0:0 40:9";
    QTest::newRow("last") << 2 << true << "0:0 20:5";
    // Three points have indexes 0 to 2, so 3 is the first one past the end.
    QTest::newRow("past the end") << 3 << false << "0:0 20:5 40:9";
}

void TestMyAnalogFunctionView::removePointAtIndex()
{
    QFETCH(int, index);
    QFETCH(bool, removed);
    QFETCH(QString, after);
    MyAnalogFunctionView view;
    // Asked before a series is added: the answer must be false, not a crash.
    QVERIFY(!view.removePointAtIndex(1));
    showPoints(view, "0:0 20:5 40:9");
    QCOMPARE(view.removePointAtIndex(index), removed);
    QCOMPARE(pointsOf(view), after);
}

void TestMyAnalogFunctionView::clickPlacesOnePoint_data()
{
    QTest::addColumn<double>("pressX");
    QTest::addColumn<double>("pressY");
    QTest::addColumn<double>("releaseX");
    QTest::addColumn<QString>("after");
    QTest::newRow("new point") << 30.0 << 60.0 << 30.0 << "0:0 30:60 50:50";
    QTest::newRow("new y at same x") << 50.0 << 90.0 << 50.0 << "0:0 50:90";
    // A release 2 units away still counts as a click, so no second point appears at 32.
    // dragDrawsSegment has the other side, where 20 units make a drag.
    QTest::newRow("release 2 away") << 30.0 << 60.0 << 32.0 << "0:0 30:60 50:50";
    // The pixel lies outside the plot; the point is pulled back to the corner 100:0.
    QTest::newRow("beyond the axes") << 102.0 << -2.0 << 102.0 << "0:0 50:50 100:0";
}

void TestMyAnalogFunctionView::clickPlacesOnePoint()
{
    QFETCH(double, pressX);
    QFETCH(double, pressY);
    QFETCH(double, releaseX);
    QFETCH(QString, after);
    ShownView shown;
    showPoints(shown.view, "0:0 50:50");
    QSignalSpy changed(&shown.view, &MyAnalogFunctionView::chartChanged);
    shown.press(pressX, pressY);
    // The press alone places the point and reports it; the count below must not rise when the
    // button goes up.
    QCOMPARE(changed.count(), 1);
    // Has to come before the release that logs it. The text must match to the letter, and the test
    // fails if the message never arrives.
    QTest::ignoreMessage(QtDebugMsg, "point to close for draging");
    shown.release(releaseX, pressY);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(pointsOf(shown.view), after);
}

void TestMyAnalogFunctionView::dragDrawsSegment_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<double>("fromX");
    QTest::addColumn<double>("toX");
    QTest::addColumn<QString>("after");
    // The press at 20:70 replaces 20:20, the release adds 80:70, and the points strictly between,
    // 40 and 60, are removed.
    QTest::newRow("over two points") << "0:0 20:20 40:40 60:60 100:100" << 20.0 << 80.0 << "0:0 20:70 80:70 100:100";
    // The last point is at 60 and the drag ends at 80, past it. Nothing is removed then, and 80:70
    // is appended.
    QTest::newRow("nothing at or beyond the end") << "0:0 20:20 40:40 60:60" << 20.0 << 80.0
                                                  << "0:0 20:70 40:40 60:60 80:70";
    // Dragged from 80 to 10: the ends are taken in order of x, so 20, 40 and 60 between them go,
    // while 0 and 100 stay.
    QTest::newRow("backwards") << "0:0 20:20 40:40 60:60 100:100" << 80.0 << 10.0 << "0:0 10:70 80:70 100:100";
    QTest::newRow("from an existing point") << "0:0 40:40 100:100" << 40.0 << 60.0 << "0:0 40:70 60:70 100:100";
}

void TestMyAnalogFunctionView::dragDrawsSegment()
{
    QFETCH(QString, before);
    QFETCH(double, fromX);
    QFETCH(double, toX);
    QFETCH(QString, after);
    ShownView shown;
    showPoints(shown.view, before);
    QSignalSpy changed(&shown.view, &MyAnalogFunctionView::chartChanged);
    shown.press(fromX, 70);
    shown.release(toX, 70);
    // One signal for the point set by the press, one for the segment drawn at the release.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(pointsOf(shown.view), after);
}

void TestMyAnalogFunctionView::rightClickPicksSegment_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("afterRemoval");
    // A segment is known by the index of its left point: 30 lies between index 1 (20) and index 2
    // (40), so 1 is picked and removing it takes 20:20.
    QTest::newRow("between 20 and 40") << 30.0 << 1 << "0:0 40:40 60:60";
    // A click exactly on a point belongs to the segment that ends there, so this gives 1 and not
    // 2.
    QTest::newRow("on the point at 40") << 40.0 << 1 << "0:0 40:40 60:60";
    // Beyond the last point the last index, 3, is picked, and the removal takes 60:60.
    QTest::newRow("right of the last") << 80.0 << 3 << "0:0 20:20 40:40";
    // Gives 0, which removePointAtIndex refuses, so all four points remain.
    QTest::newRow("on the first point") << 0.0 << 0 << "0:0 20:20 40:40 60:60";
}

void TestMyAnalogFunctionView::rightClickPicksSegment()
{
    QFETCH(double, x);
    QFETCH(int, segment);
    QFETCH(QString, afterRemoval);
    ShownView shown;
    showPoints(shown.view, "0:0 20:20 40:40 60:60");
    QSignalSpy changed(&shown.view, &MyAnalogFunctionView::chartChanged);
    shown.press(x, 50, Qt::RightButton);
    QTest::mouseRelease(shown.view.viewport(), Qt::RightButton, Qt::NoModifier, shown.at(x, 50));
    QCOMPARE(shown.view.getNearestSegment(), segment);
    // Picking a segment changes no point, so nothing may be reported.
    QCOMPARE(changed.count(), 0);
    shown.view.removePointAtIndex(shown.view.getNearestSegment());
    QCOMPARE(pointsOf(shown.view), afterRemoval);
    // A left press starts a new pick.
    shown.press(10, 10);
    QCOMPARE(shown.view.getNearestSegment(), 0);
}

void TestMyAnalogFunctionView::withoutSeriesNothingChanges()
{
    ShownView shown;
    QSignalSpy changed(&shown.view, &MyAnalogFunctionView::chartChanged);
    QTest::ignoreMessage(QtDebugMsg, " no function selected");
    shown.press(30, 30);
    // The press logs this text with a leading blank and the move without one. Messages are matched
    // exactly, so the two strings must stay different.
    QTest::ignoreMessage(QtDebugMsg, "no function selected");
    // Sent straight to the viewport, so it is handled before sendEvent returns and the message is
    // there to be matched. No button is held.
    QMouseEvent move(QEvent::MouseMove, shown.at(60, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(shown.view.viewport(), &move);
    shown.press(30, 30, Qt::RightButton);
    QCOMPARE(shown.view.getNearestSegment(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pointsOf(shown.view), QStringLiteral("none"));
    // -1 means there is no series to insert into; a real insert returns an index from 0 up.
    QCOMPARE(shown.view.insertPoint(10, 10), -1);
}

void TestMyAnalogFunctionView::addSeriesCopiesAndClearForgets()
{
    MyAnalogFunctionView view;
    QLineSeries given;
    given.append(0, 5);
    view.addSeries(&given);
    QVERIFY(view.getSeries() != &given);
    view.insertPoint(50, 50);
    // The insert went into the view's copy: the series passed in still has its single point.
    QCOMPARE(given.count(), 1);
    QVERIFY(view.getSeries()->pointsVisible());
    QCOMPARE(view.getChart()->series().size(), 1);
    showPoints(view, "0:1");
    // A second addSeries replaces the first curve instead of drawing another beside it.
    QCOMPARE(view.getChart()->series().size(), 1);
    QCOMPARE(pointsOf(view), QStringLiteral("0:1"));
    view.clearSerie();
    // The pointer must be null after clearing, as pointsOf and the removal below rely on that to
    // see that no curve is left.
    QCOMPARE(view.getSeries(), nullptr);
    QVERIFY(!view.removePointAtIndex(0));
}

void TestMyAnalogFunctionView::hoverShowsCallout()
{
    ShownView shown;
    showPoints(shown.view, "0:0 40:60");
    // Emitting the signal by hand spares finding the pixel on the line. The fractions matter: 60.7
    // must show as 60, where rounding would give 61.
    emit shown.view.getSeries()->hovered(QPointF(40.4, 60.7), true);
    MyAnalogFunctionCallout* callout = shown.view.getCallout();
    QVERIFY(callout);
    QVERIFY(callout->isVisible());
    QCOMPARE(callout->getText(), QStringLiteral("X: 40 \nY: 60 "));
    QCOMPARE(callout->zValue(), 11.0);
    // The callout sits 10 to the right of the hovered point and 50 above it, as y grows downwards.
    // The exact point is used here, not the truncated one.
    QCOMPARE(callout->pos(), shown.view.getChart()->mapToPosition(QPointF(40.4, 60.7)) + QPointF(10, -50));
    // Seen from the callout, the hovered point is at (-10, 50), outside a box that starts at its
    // origin. The bounding rectangle must reach it, or the part drawn towards the point would not
    // be repainted properly.
    QVERIFY(callout->boundingRect().contains(callout->mapFromParent(shown.view.getChart()->mapToPosition(QPointF(40.4, 60.7)))));
    emit shown.view.getSeries()->hovered(QPointF(40.4, 60.7), false);
    QVERIFY(!callout->isVisible());
    // Leaving the curve only hides the callout; the same object stays with the view.
    QCOMPARE(shown.view.getCallout(), callout);
}

AMBERVAULT_TEST_WIDGETS(TestMyAnalogFunctionView)

#include "tst_myanalogfunctionview.moc"

/*
 * Drives a chart view through presses, keys, menu actions and tooltip updates, and compares the
 * outcome with ranges written as from-to@set point, so 8-17@21 means 21 degrees from 8 to 17
 * o'clock. A test fills the fixture's model or edits it through the view, then reads the model
 * back with describe; several also check that the chart holds as many series as the model. Tests
 * that press on the plot need the view shown and laid out first, because their positions are
 * mapped from chart values.
 */
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperatureaxisx.h"
#include "gui/charts/mytemperatureaxisy.h"
#include "gui/charts/mytemperaturechartmenu.h"
#include "gui/charts/mytemperaturecharttooltip.h"
#include "support/testmain.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

using namespace ChartsTestSupport;

// A shown chart view, so pixels map to chart values; about a minute a pixel.
struct ShownFixture : ModelFixture
{
    // Animations go off before the view is shown, so that ranges stand at their final place when a
    // test presses. With laidOut asking for over 1000 pixels, the day's 1440 minutes come to less
    // than 1.44 a pixel, fine enough for the 5 minute grid.
    ShownFixture()
    {
        view.chart()->setAnimationOptions(QtCharts::QChart::NoAnimation);
        view.resize(1500, 700);
        view.show();
    }
    // Has to return true before pixel or drag is used: an exposed window may still lack its final
    // plot area, and values would then map to the wrong pixels.
    bool ready() { return QTest::qWaitForWindowExposed(&view) && TestMain::waitFor([this] { return laidOut(); }); }
    bool laidOut() const { return view.chart()->plotArea().width() > 1000; }
    QPoint pixel(double hour, double degrees) const
    {
        return view.getTemperatureChart()->mapValueToPosition(QPointF(hour, degrees)).toPoint();
    }
    // Events sent to the QWindow pass through Qt's window handling, which also turns a right press
    // into a context menu event. A press sent straight to the viewport stays a mouse event. The
    // handle is null before the view is shown.
    QWindow* window() const { return view.window()->windowHandle(); }
    QPoint inWindow(const QPoint& p) const { return view.viewport()->mapTo(view.window(), p); }
    // No move event is sent between press and release, so the end of the range has to come from
    // the release position.
    void drag(double fromHour, double fromDegrees, double toHour, double toDegrees)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, pixel(fromHour, fromDegrees));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, pixel(toHour, toDegrees));
    }
};

class TestMyTemperatureChartView : public QObject
{
    Q_OBJECT

private slots:
    void freshChart();
    void hourLabelsReadWhole_data();
    void hourLabelsReadWhole();
    void axisScales_data();
    void axisScales();
    void drags_data();
    void drags();
    void clickAddsNothing();
    void rightPressOpensTheMenuWithoutPreview_data();
    void rightPressOpensTheMenuWithoutPreview();
    void menuDuringAnimationFreesNothingInUse_data();
    void menuDuringAnimationFreesNothingInUse();
    void keysAndDoubleClickSelect();
    void tooltipVisibility_data();
    void tooltipVisibility();
    void tooltipFollowsTheMouse();
    void chartMenu_data();
    void chartMenu();
};

// The expected axis numbers belong together: 25 ticks from 0 to 24 make one an hour with a minor
// tick at the half hour, and 7 ticks from 0 to 30 make one every 5 degrees with 4 minor ticks at
// the single degrees between.
void TestMyTemperatureChartView::freshChart()
{
    MyTemperatureChartView view;
    MyTemperatureChart* chart = view.getTemperatureChart();
    QVERIFY(chart);
    QCOMPARE(chart->getChartView(), &view);
    QVERIFY(!chart->legend()->isVisible());
    QCOMPARE(chart->animationDuration(), 100);
    QCOMPARE(chart->animationOptions(), QtCharts::QChart::SeriesAnimations);
    MyTemperatureAxisX* x = chart->getTemperatureAxisX();
    MyTemperatureAxisY* y = chart->getTemperatureAxisY();
    QVERIFY(x && y);
    QCOMPARE(x->titleText(), QStringLiteral("Hours"));
    QCOMPARE(x->min(), 0.0);
    QCOMPARE(x->max(), 24.0);
    QCOMPARE(x->tickCount(), 25);
    QCOMPARE(x->minorTickCount(), 1);
    QCOMPARE(x->labelFormat(), QStringLiteral("%ih"));
    QCOMPARE(x->alignment(), Qt::AlignBottom);
    QCOMPARE(y->titleText(), QStringLiteral("Temperatures"));
    QCOMPARE(y->min(), 0.0);
    QCOMPARE(y->max(), 30.0);
    QCOMPARE(y->tickCount(), 7);
    QCOMPARE(y->minorTickCount(), 4);
    QCOMPARE(y->labelFormat(), QStringLiteral("%i&deg;C"));
    QCOMPARE(y->alignment(), Qt::AlignLeft);
    QCOMPARE(view.getAxisScale(), AxisScaleAuto);
    QCOMPARE(view.getHourResolution(), 5);
    QCOMPARE(view.getTemperatureResolution(), 1);
    QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(view.cursor().shape(), Qt::CrossCursor);
    QVERIFY(qobject_cast<MyTemperatureChartMenu*>(view.getMenu()));
}

void TestMyTemperatureChartView::hourLabelsReadWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("upright");

    QTest::newRow("wide") << 1500 << false;
    // The profiles window's chart at the window's default size.
    QTest::newRow("default window") << 960 << false;
    QTest::newRow("narrow: upright") << 760 << true;
}

// Qt Charts cuts a label that does not fit and ends it in an ellipsis, so the test collects the
// scene's texts and looks for 0h to 24h in full. The set holds the other axis texts too, so a
// shortened one of those also fails.
void TestMyTemperatureChartView::hourLabelsReadWhole()
{
    QFETCH(int, width);
    QFETCH(bool, upright);
    ModelFixture f;
    f.view.resize(width, 600);
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QVERIFY(TestMain::waitFor([&f, width] { return qAbs(f.view.chart()->size().width() - width) < 2; }));
    QCoreApplication::processEvents();
    QSet<QString> labels;
    for (QGraphicsItem* item : f.view.scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            labels.insert(text->toPlainText());
    }
    for (int hour = 0; hour <= 24; ++hour)
        QVERIFY2(labels.contains(QStringLiteral("%1h").arg(hour)), qPrintable(QString::number(hour)));
    for (const QString& label : labels)
        QVERIFY2(!label.contains(QStringLiteral("...")) && !label.contains(QChar(0x2026)), qPrintable(label));
    QCOMPARE(f.view.getTemperatureChart()->getTemperatureAxisX()->labelsAngle() != 0, upright);
}

// The auto rows have ticks 10 degrees apart: set points of 18 to 23 give 0 to 40 with 5 ticks, and
// a range at 0 moves the lower end to -10, which takes a sixth. An empty model gets 0 to 20,
// unlike the 0 to 30 that freshChart finds before a scale is set.
void TestMyTemperatureChartView::axisScales_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QList<int>>("axis"); // min, max, ticks, minor ticks

    QTest::newRow("0 to 30") << int(AxisScale0To30) << "0-24@55" << QList<int>{0, 30, 7, 4};
    QTest::newRow("-20 to 80") << int(AxisScaleMinus20To80) << "0-24@20" << QList<int>{-20, 80, 6, 5};
    QTest::newRow("0 to 100") << int(AxisScale0To100) << "0-24@20" << QList<int>{0, 100, 6, 5};
    QTest::newRow("auto, 18 to 23") << int(AxisScaleAuto) << "0-8@18 8-24@23" << QList<int>{0, 40, 5, 4};
    QTest::newRow("auto with 0") << int(AxisScaleAuto) << "0-8@0 8-20@18 20-24@23" << QList<int>{-10, 40, 6, 4};
    QTest::newRow("auto, empty") << int(AxisScaleAuto) << "" << QList<int>{0, 20, 3, 4};
}

void TestMyTemperatureChartView::axisScales()
{
    QFETCH(int, scale);
    QFETCH(QString, ranges);
    QFETCH(QList<int>, axis);
    ModelFixture f;
    fill(f.model, ranges);
    f.view.setAxisScale(MyTemperatureAxisScale(scale));
    const MyTemperatureAxisY* y = f.view.getTemperatureChart()->getTemperatureAxisY();
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{int(y->min()), int(y->max()), y->tickCount(), y->minorTickCount()}), axis);
    QCOMPARE(int(f.view.getAxisScale()), scale);
}

// The button goes down at one hour and up at the other. 7.2 is 7:12 and lands on 7:15 in the 15
// minute grid; 7.15 is 7:09 and lands on 7:10, described as 7.17. A drag from 17 back to 8 must
// equal one from 8 to 17.
void TestMyTemperatureChartView::drags_data()
{
    QTest::addColumn<int>("hourResolution");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("ranges");

    QTest::newRow("8 to 17") << 5 << 8.0 << 17.0 << "0-8@0 8-17@21 17-24@0";
    QTest::newRow("17 back to 8") << 5 << 17.0 << 8.0 << "0-8@0 8-17@21 17-24@0";
    QTest::newRow("ends at 7:15 at 15 min") << 15 << 6.0 << 7.2 << "0-6@0 6-7.25@21 7.25-24@0";
    QTest::newRow("ends at 7:10 at 5 min") << 5 << 6.0 << 7.15 << "0-6@0 6-7.17@21 7.17-24@0";
}

void TestMyTemperatureChartView::drags()
{
    QFETCH(int, hourResolution);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QString, ranges);
    ShownFixture f;
    QVERIFY(f.ready());
    f.view.changeResolutionHour(hourResolution);
    // Set points snap down to whole degrees.
    f.drag(from, 21.4, to, 21.4);
    QCOMPARE(describe(f.model), ranges);
    // The new range is selected at 1, not 0, because the empty model also got a 0 degree range
    // before it and another after it.
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 1);
    QVERIFY(!f.model.hasPreview());
    QCOMPARE(f.chartSeriesCount(), 3);
}

void TestMyTemperatureChartView::clickAddsNothing()
{
    ShownFixture f;
    QVERIFY(f.ready());
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.pixel(9, 20.5));
    QVERIFY(f.model.isEmpty());
    QCOMPARE(f.chartSeriesCount(), 0);
}

// The press comes at 12 h and 10.5 degrees. A range at 21 reaches above that point and can be
// removed; one at 1 ends below it, so the remove action is hidden.
void TestMyTemperatureChartView::rightPressOpensTheMenuWithoutPreview_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<bool>("removeShown");

    QTest::newRow("over a range") << "0-8@0 8-17@21 17-24@0" << true;
    QTest::newRow("above the ranges") << "0-8@0 8-17@1 17-24@0" << false;
}

void TestMyTemperatureChartView::rightPressOpensTheMenuWithoutPreview()
{
    QFETCH(QString, ranges);
    QFETCH(bool, removeShown);
    ShownFixture f;
    QVERIFY(f.ready());
    fill(f.model, ranges);
    auto* menu = qobject_cast<MyTemperatureChartMenu*>(f.view.getMenu());
    // Sent to the window so that Qt raises the menu request too. The call returns with the menu
    // visible, so the menu has to open without blocking; one run with exec would hold the test
    // here.
    QTest::mousePress(f.window(), Qt::RightButton, {}, f.inWindow(f.pixel(12, 10.5)));
    QVERIFY(menu->isVisible());
    QVERIFY(!f.model.hasPreview());
    QCOMPARE(f.model.size(), 3);
    QVERIFY(menu->getAddAction()->isVisible());
    QCOMPARE(menu->getRemoveAction()->isVisible(), removeShown);
    QVERIFY(qAbs(menu->getChartPosition().x() - 12.0) < 0.05);
    // An open popup takes the mouse, so it is closed first. The release then goes to the chart,
    // where it must not add a range.
    menu->hide();
    QTest::mouseRelease(f.window(), Qt::RightButton, {}, f.inWindow(f.pixel(12, 10.5)));
    QCOMPARE(describe(f.model), ranges);
}

void TestMyTemperatureChartView::menuDuringAnimationFreesNothingInUse_data()
{
    QTest::addColumn<bool>("leftPressFirst");

    // The right press once started a preview the menu then dropped.
    QTest::newRow("right press") << false;
    QTest::newRow("menu during a left drag") << true;
}

// Opening the menu drops a running preview, whose series the chart may still have queued for
// animation. This needs a plain ModelFixture: ShownFixture turns animations off, and the case
// would then pass without having tested anything.
void TestMyTemperatureChartView::menuDuringAnimationFreesNothingInUse()
{
    QFETCH(bool, leftPressFirst);
    ModelFixture f;
    // The chart animates its series as a user sees it.
    QCOMPARE(f.view.chart()->animationOptions(), QtCharts::QChart::SeriesAnimations);
    f.view.resize(1500, 700);
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QVERIFY(TestMain::waitFor([&f] { return f.view.chart()->plotArea().width() > 1000; }));
    fill(f.model, "0-8@0 8-17@21 17-24@0");
    const QPoint at = f.view.getTemperatureChart()->mapValueToPosition(QPointF(12, 10.5)).toPoint();
    auto* menu = qobject_cast<MyTemperatureChartMenu*>(f.view.getMenu());
    if (leftPressFirst) {
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, at);
        QVERIFY(f.model.hasPreview());
        emit f.view.customContextMenuRequested(at);
    } else {
        QWindow* window = f.view.window()->windowHandle();
        QTest::mousePress(window, Qt::RightButton, {}, f.view.viewport()->mapTo(f.view.window(), at));
    }
    QVERIFY(menu->isVisible());
    QVERIFY(!f.model.hasPreview());
    menu->hide();
    // The animations the chart queued run now, then what was set aside goes;
    // neither may reach a freed range (the sanitizer build reports it).
    QCoreApplication::processEvents();
    // Objects given to deleteLater are destroyed when this event is delivered, which processEvents
    // does not do by itself here. The pass after it lets late events run against what has just
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(describe(f.model), QStringLiteral("0-8@0 8-17@21 17-24@0"));
    QCOMPARE(f.chartSeriesCount(), 3);
}

// Left and Right move the selection by one and stop at the ends instead of wrapping: at 0, Left
// stays at 0, and three presses of Right give 1, 2 and 2.
void TestMyTemperatureChartView::keysAndDoubleClickSelect()
{
    ShownFixture f;
    QVERIFY(f.ready());
    fill(f.model, "0-8@0 8-17@21 17-24@0");
    f.model.unselect(f.model.getIndexOfSelectedSeries());

    QTest::keyClick(&f.view, Qt::Key_Right);
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 0);
    QTest::keyClick(&f.view, Qt::Key_Left);
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 0);
    QTest::keyClick(&f.view, Qt::Key_Right);
    QTest::keyClick(&f.view, Qt::Key_Right);
    QTest::keyClick(&f.view, Qt::Key_Right);
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 2);
    QTest::keyClick(&f.view, Qt::Key_Left);
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 1);

    // Ranges put in place through addSeries answer double clicks.
    f.model.removeAllSeries();
    // The added range brings 0 degree ranges for the rest of the day and ends up at 1. Selecting 0
    // next gives the double click something to change.
    f.model.addSeries(makeRange(f.model, "8-17@21"), false);
    f.model.select(0);
    QTest::qWait(50);
    QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, {}, f.pixel(12, 10));
    QCOMPARE(f.model.getIndexOfSelectedSeries(), 1);
    QCOMPARE(describe(f.model), QStringLiteral("0-8@0 8-17@21 17-24@0"));
}

// With fresh axes, 0 to 24 and 0 to 30, the tooltip tolerates half an hour and one degree beyond
// the ends, limits included: 24.5 and 31 still show it, 24.6 and 31.5 do not.
void TestMyTemperatureChartView::tooltipVisibility_data()
{
    QTest::addColumn<QPointF>("value");
    QTest::addColumn<bool>("visible");

    QTest::newRow("x 24.5") << QPointF(24.5, 15) << true;
    QTest::newRow("x 24.6") << QPointF(24.6, 15) << false;
    QTest::newRow("x -0.5") << QPointF(-0.5, 15) << true;
    QTest::newRow("x -0.6") << QPointF(-0.6, 15) << false;
    QTest::newRow("y 31") << QPointF(12, 31) << true;
    QTest::newRow("y -1") << QPointF(12, -1) << true;
    QTest::newRow("y 31.5") << QPointF(12, 31.5) << false;
}

// The two methods must agree: checkVisibility throws a QException for exactly those values where
// isVisible returns false.
void TestMyTemperatureChartView::tooltipVisibility()
{
    QFETCH(QPointF, value);
    QFETCH(bool, visible);
    MyTemperatureChartView view;
    MyTemperatureChartTooltip* tooltip = view.getTooltip();
    QCOMPARE(tooltip->isVisible(value), visible);
    bool thrown = false;
    try {
        tooltip->checkVisibility(value);
    } catch (const QException&) {
        thrown = true;
    }
    QCOMPARE(thrown, !visible);
}

void TestMyTemperatureChartView::tooltipFollowsTheMouse()
{
    ShownFixture f;
    QVERIFY(f.ready());
    MyTemperatureChartTooltip* tooltip = f.view.getTooltip();
    QCOMPARE(tooltip->minimumWidth(), 150);
    QCOMPARE(tooltip->minimumHeight(), 50);
    // update takes a position in the chart, not hour and degrees. The box lands on whole pixels,
    // 17 further down: 10.5 gives 11 and 20.4 gives 37.
    tooltip->update(QPointF(10.5, 20.4));
    QCOMPARE(tooltip->pos(), QPoint(11, 37));

    const QPointF inside = f.view.getTemperatureChart()->mapValueToPosition(QPointF(13.5, 21.5));
    tooltip->update(inside);
    QVERIFY(!tooltip->isHidden());
    QCOMPARE(tooltip->text().section(QLatin1Char('\n'), 0, 0).left(3), QStringLiteral("13:"));
    QVERIFY(tooltip->text().endsWith(QStringLiteral(" °C")));
    tooltip->update(f.view.getTemperatureChart()->mapValueToPosition(QPointF(25, 21.5)));
    QVERIFY(tooltip->isHidden());

    // Shown again first, or the check after the leave event would pass on a tooltip that was
    // hidden already.
    tooltip->update(inside);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&f.view, &leave);
    QVERIFY(tooltip->isHidden());
}

// The position is hour and temperature. Adding cuts the range at that hour and gives its rest the
// new temperature: 12-18@20 at 13.5 and 22 becomes 12-13.5@20 and 13.5-18@22. The point is snapped
// first, 13.52 to 13.5 and 22.7 down to 22. At hour 20 of a model ending at 18 there is no range
// to cut.
void TestMyTemperatureChartView::chartMenu_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QString>("result");

    QTest::newRow("add here") << "0-12@0 12-18@20 18-24@0"
                              << "add" << QPointF(13.5, 22) << "0-12@0 12-13.5@20 13.5-18@22 18-24@0";
    QTest::newRow("add snaps") << "0-12@0 12-18@20 18-24@0"
                               << "add" << QPointF(13.52, 22.7) << "0-12@0 12-13.5@20 13.5-18@22 18-24@0";
    QTest::newRow("add past the day") << "0-12@0 12-18@20"
                                      << "add" << QPointF(20, 22) << "0-12@0 12-18@20";
    QTest::newRow("remove the only range") << "0-24@20"
                                           << "remove" << QPointF(3, 5) << "";
    QTest::newRow("remove into predecessor") << "0-8@18 8-17@21 17-24@0"
                                             << "remove" << QPointF(10, 5) << "0-17@18 17-24@0";
    QTest::newRow("remove misses") << "0-8@18 8-17@21 17-24@0"
                                   << "remove" << QPointF(10, 25) << "0-8@18 8-17@21 17-24@0";
}

void TestMyTemperatureChartView::chartMenu()
{
    QFETCH(QString, ranges);
    QFETCH(QString, action);
    QFETCH(QPointF, position);
    QFETCH(QString, result);
    ModelFixture f;
    fill(f.model, ranges);
    auto* menu = qobject_cast<MyTemperatureChartMenu*>(f.view.getMenu());
    QCOMPARE(menu->getAddAction()->text(), QStringLiteral("Add a range here"));
    QCOMPARE(menu->getRemoveAction()->text(), QStringLiteral("Remove this range"));
    // Stands in for the right click: the actions work from this stored position, so the menu need
    // not be opened.
    menu->setChartPosition(position);
    (action == QLatin1String("add") ? menu->getAddAction() : menu->getRemoveAction())->trigger();
    QCOMPARE(describe(f.model), result);
    QCOMPARE(f.chartSeriesCount(), f.model.size());
}

// The Q_OBJECT class is declared in a .cpp, so its generated meta-object code is included below;
// without that the test would not link.
AMBERVAULT_TEST_WIDGETS(TestMyTemperatureChartView)
#include "tst_mytemperaturechartview.moc"

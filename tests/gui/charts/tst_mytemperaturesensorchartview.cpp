/*
 * Checks that a sensor's chart only displays its ranges, by making the same gestures on it and on
 * the profile editor's chart and comparing selection and ranges as text. ShownChart puts a view
 * and a model into a real window, and ready() has to succeed before any gesture, because pixel
 * positions come from the laid-out plot. The remaining tests cover the sensor chart's menu: its
 * actions, and the chart position it records when opened by a click.
 */
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperaturesensorchartmenu.h"
#include "gui/charts/mytemperaturesensorchartview.h"
#include "support/testmain.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QtTest>

using namespace ChartsTestSupport;

namespace TestMyTemperatureSensorChartViewLocal {

// A shown chart of either kind with three ranges, the middle one selected.
template <class View>
struct ShownChart
{
    // Members are destroyed in reverse order, so the model goes first, while the view it was given
    // a pointer to still exists.
    View view;
    MyTemperatureProfileModel model;

    ShownChart()
    {
        view.setModel(&model);
        model.setChartView(&view);
        // Without animations the chart goes straight to its final state, so a test does not
        // measure or click halfway through a transition.
        view.chart()->setAnimationOptions(QtCharts::QChart::NoAnimation);
        view.resize(1500, 700);
        view.show();
        fill(model, QStringLiteral("0-8@0 8-17@21 17-24@0"));
        // The middle range has a neighbour on each side, so either arrow key has somewhere to move
        // the selection.
        model.select(1);
    }
    bool ready()
    {
        // An exposed window may not have its final layout yet. Waiting for a plot wider than 1000
        // pixels, in a view of 1500, keeps pixel() from mapping against an early, small plot area.
        return QTest::qWaitForWindowExposed(&view)
               && TestMain::waitFor([this] { return view.chart()->plotArea().width() > 1000; });
    }
    QPoint pixel(double hour, double degrees) const
    {
        // The chart position is used directly as a viewport pixel, which relies on the view being
        // neither scrolled nor scaled.
        return view.getTemperatureChart()->mapValueToPosition(QPointF(hour, degrees)).toPoint();
    }
    // "selected 1, 0-8@0 …"
    QString state() const
    {
        return QStringLiteral("selected %1, %2").arg(model.getIndexOfSelectedSeries()).arg(describe(model));
    }
    QString act(const QString& gesture)
    {
        if (gesture == QLatin1String("right arrow")) {
            QTest::keyClick(&view, Qt::Key_Right);
        } else if (gesture == QLatin1String("left arrow")) {
            QTest::keyClick(&view, Qt::Key_Left);
        } else {
            // Any gesture name other than the two arrows ends up here: a drag at 25 degrees from
            // 10 to 14 o'clock, inside the selected range.
            QTest::mousePress(view.viewport(), Qt::LeftButton, {}, pixel(10, 25));
            QTest::mouseMove(view.viewport(), pixel(14, 25));
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, pixel(14, 25));
        }
        return state();
    }
};

} // namespace TestMyTemperatureSensorChartViewLocal

using TestMyTemperatureSensorChartViewLocal::ShownChart;

class TestMyTemperatureSensorChartView : public QObject
{
    Q_OBJECT

private slots:
    void menu();
    void noEditing_data();
    void noEditing();
    void contextMenuAtTheClick();
};

void TestMyTemperatureSensorChartView::menu()
{
    MyTemperatureSensorChartView view;
    MyTemperatureSensorChartMenu* menu = view.getMenu();
    QVERIFY(menu);
    // Asking through the base class must give the same menu, so code that knows only the general
    // chart view reaches the sensor's menu too.
    QCOMPARE(static_cast<MyTemperatureChartView&>(view).getMenu(), menu);
    QCOMPARE(menu->getChartView(), &view);
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
    QStringList texts;
    // Separators are written as "-", so one comparison covers the texts, their order and their
    // grouping.
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(texts, (QStringList{"Erase cooling profile", "Erase heating profile", "-",
                                 "Erase all profiles (week + comfort)", "-", "Copy profiles to other sensors"}));
    QCOMPARE(menu->getActionEraseHeating()->text(), QStringLiteral("Erase heating profile"));
    QCOMPARE(menu->getActionEraseCooling()->text(), QStringLiteral("Erase cooling profile"));
    QCOMPARE(menu->getActionEraseAll()->text(), QStringLiteral("Erase all profiles (week + comfort)"));
    QCOMPARE(menu->getActionCopy()->text(), QStringLiteral("Copy profiles to other sensors"));
    QVERIFY(!menu->getActionEraseHeating()->icon().isNull());
    QVERIFY(!menu->getActionEraseCooling()->icon().isNull());
    QVERIFY(menu->getActionEraseAll()->icon().isNull());
    QVERIFY(!menu->getActionCopy()->icon().isNull());
    // Being children of the menu, the actions are deleted together with it.
    for (QAction* action : {menu->getActionEraseHeating(), menu->getActionEraseCooling(),
                            menu->getActionEraseAll(), menu->getActionCopy()})
        QCOMPARE(action->parent(), menu);
}

void TestMyTemperatureSensorChartView::noEditing_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("editable");

    // What the profile editor's chart does with the same gesture.
    QTest::newRow("right arrow") << "right arrow" << "selected 2, 0-8@0 8-17@21 17-24@0";
    QTest::newRow("left arrow") << "left arrow" << "selected 0, 0-8@0 8-17@21 17-24@0";
    // The drag splits 8-17@21 into 8-10@21, 10-14@25 and 14-17@21, and the new piece, now at index
    // 2, becomes the selected one.
    QTest::newRow("mouse drag") << "mouse drag" << "selected 2, 0-8@0 8-10@21 10-14@25 14-17@21 17-24@0";
}

void TestMyTemperatureSensorChartView::noEditing()
{
    QFETCH(QString, gesture);
    QFETCH(QString, editable);
    // The editor goes first as a control: it proves that the gesture arrives and has an effect, so
    // an unchanged sensor chart means the gesture was ignored and not lost.
    ShownChart<MyTemperatureChartView> editor;
    QVERIFY(editor.ready());
    QCOMPARE(editor.act(gesture), editable);
    ShownChart<MyTemperatureSensorChartView> sensor;
    QVERIFY(sensor.ready());
    const QString before = sensor.state();
    QCOMPARE(sensor.act(gesture), before);
    // Equal text alone would not reveal a half-finished drag, so the preview and the number of
    // series, still three, are checked as well.
    QVERIFY(!sensor.model.hasPreview());
    QCOMPARE(sensor.view.chart()->series().size(), 3);
}

void TestMyTemperatureSensorChartView::contextMenuAtTheClick()
{
    ShownChart<MyTemperatureSensorChartView> f;
    QVERIFY(f.ready());
    // A right press first, as a user's click brings one.
    QTest::mousePress(f.view.viewport(), Qt::RightButton, {}, f.pixel(12, 10));
    // The event is built by hand and needs the same point twice, in viewport and in screen
    // coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, f.pixel(12, 10), f.view.viewport()->mapToGlobal(f.pixel(12, 10)));
    QApplication::sendEvent(f.view.viewport(), &event);
    MyTemperatureSensorChartMenu* menu = f.view.getMenu();
    QVERIFY(menu->isVisible());
    QVERIFY(f.view.getTooltip()->isHidden());
    // pixel() rounds to whole pixels, so the position cannot match exactly. With over 1000 pixels
    // for 24 hours, half a pixel is about 0.012 hours, well within 0.1; the degrees get a wider
    // margin.
    QVERIFY(qAbs(menu->getChartPosition().x() - 12) < 0.1);
    QVERIFY(qAbs(menu->getChartPosition().y() - 10) < 0.5);
    // Unlike the editor's menu, nothing is taken away over a range.
    for (QAction* action : menu->actions())
        QVERIFY(action->isVisible());
    // Opening the menu and closing it without choosing an action must leave the ranges as they
    // were.
    menu->hide();
    QCOMPARE(describe(f.model), QStringLiteral("0-8@0 8-17@21 17-24@0"));
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureSensorChartView)
#include "tst_mytemperaturesensorchartview.moc"

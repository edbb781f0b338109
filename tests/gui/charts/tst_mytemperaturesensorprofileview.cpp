/*
 * Drives the profile list with synthetic mouse, drag and context menu events and checks what
 * reaches the day charts. A left press on a row creates a drag whose payload carries the profile,
 * the day chart shown at that moment and the project's global data. The tests take that payload
 * from the list and send it to a frame, which loads the profile into that chart as heating or
 * cooling. The row marks of the list then follow the chart. Foreign or stale payloads have to
 * leave the chart as it was.
 */
#include "gui/charts/mytemperaturemimedata.h"
#include "gui/charts/mytemperaturesensordaysource.h"
#include "gui/charts/mytemperaturesensorframe.h"
#include "gui/charts/mytemperaturesensorprofilemodel.h"
#include "gui/charts/mytemperaturesensorprofileview.h"
#include "gui/charts/sensorprofilestestsupport.h"
#include "support/testmain.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace SensorProfilesTestSupport;

namespace TestMyTemperatureSensorProfileViewLocal {

// What the sensor window gives the list: the chart model of the day shown.
struct DaySource : MyTemperatureSensorDaySource
{
    // Null until the fixture sets it. The drop test switches it between press and drop, which
    // shows whether the chart is fixed at the press or looked up again at the drop.
    MyTemperatureProfileModel* shown = nullptr;
    MyTemperatureProfileModel* getModelOfSelectedChartView() const override { return shown; }
};

// The list, its model, two day charts and the two frames, as the sensor
// window wires them. Profiles "Comfort" (id 1) and "Away" (id 2): rows Away,
// Comfort.
struct SensorListFixture
{
    // Ids follow the order of the names, so the first name is profile 1, while rows come in the
    // order of the list's model. Tests therefore have to keep ids and rows apart: row 0 is id 2
    // with the default names.
    explicit SensorListFixture(const QStringList& names = {"Comfort", "Away"})
        : project(projectOf(names))
        , model(project.get())
    {
        days.shown = &monday.model;
        view.setObxManager(project.get());
        view.setWindow(&days);
        model.setTemperatureTableModel(&monday.model);
        view.setModel(&model);
        heating.setFrameType(MyTemperatureSensorFrame::FrameTypeHeating);
        cooling.setFrameType(MyTemperatureSensorFrame::FrameTypeCooling);
        view.resize(200, 300);
        view.show();
    }
    // The point is in viewport coordinates, which is why the tests send their mouse events to the
    // viewport and not to the view itself.
    QPoint rowCentre(int row) const { return view.visualRect(model.index(row, 0)).center(); }
    QList<QDrag*> drags() const { return view.findChildren<QDrag*>(); }
    // Gives null when no drag was started or when the newest drag carries another type of data.
    // The payload belongs to its QDrag, so the pointer is good only as long as that drag lives.
    const MyTemperatureMimeData* lastPayload() const
    {
        const QList<QDrag*> all = drags();
        return all.isEmpty() ? nullptr : qobject_cast<const MyTemperatureMimeData*>(all.last()->mimeData());
    }
    // Sends the two events straight to the frame, without a real drag loop or a move event. The
    // drop is sent even if the enter event was refused, so the frame's drop handling has to check
    // the data by itself.
    static void drop(MyTemperatureSensorFrame& frame, const QMimeData* data)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&frame, &enter);
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&frame, &event);
    }
    // A context menu event needs both positions: the local one finds the row, the global one is
    // where a menu can be placed on the screen.
    void contextMenuAt(const QPoint& pos)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view.viewport(), &event);
    }

    // Members are destroyed in reverse order, so the project goes last, after the models, the list
    // and the frames that were given pointers to it or to each other. Keep it first, and keep the
    // list below its models.
    std::unique_ptr<MyObxManager> project;
    MyTemperatureSensorProfileModel model;
    ChartsTestSupport::ModelFixture monday;
    ChartsTestSupport::ModelFixture tuesday;
    DaySource days;
    MyTemperatureSensorProfileView view;
    MyTemperatureSensorFrame heating;
    MyTemperatureSensorFrame cooling;
};

} // namespace TestMyTemperatureSensorProfileViewLocal

using TestMyTemperatureSensorProfileViewLocal::SensorListFixture;

// QtTest runs the private slots in this order and calls a slot once for each row that the slot of
// the same name with the suffix _data supplies. The slots build their own objects, so no state of
// one row reaches the next.
class TestMyTemperatureSensorProfileView : public QObject
{
    Q_OBJECT

private slots:
    void built();
    void presses_data();
    void presses();
    void pressWithoutProfiles();
    void dropsLoadTheDayOfTheDrag_data();
    void dropsLoadTheDayOfTheDrag();
    void foreignDataIsIgnored_data();
    void foreignDataIsIgnored();
    void framePictures_data();
    void framePictures();
    void contextMenu_data();
    void contextMenu();
};

void TestMyTemperatureSensorProfileView::built()
{
    SensorListFixture f;
    QCOMPARE(f.view.getModelForListOfProfiles(), &f.model);
    QCOMPARE(f.view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(f.view.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(f.view.getActionToOpenProfileWindow()->text(), QStringLiteral("Go to temperature profiles"));
    QCOMPARE(f.view.getMenu()->actions(), QList<QAction*>{f.view.getActionToOpenProfileWindow()});
    // The exception is an enum value, so the type alone doesn't tell the reason. The flag stays
    // false both when nothing is thrown and when another value of the enum arrives.
    bool thrown = false;
    try {
        f.view.getSelectedProfileId();
    } catch (MyTemperatureMimeDataException e) {
        thrown = e == NoSelectedProfile;
    }
    QVERIFY(thrown);
}

void TestMyTemperatureSensorProfileView::presses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("draggedId");

    // Row 0 "Away" (id 2) is selected first; -1: no drag.
    QTest::newRow("left on Comfort") << int(Qt::LeftButton) << 1 << 1 << 1;
    QTest::newRow("left on Away") << int(Qt::LeftButton) << 0 << 0 << 2;
    QTest::newRow("middle does nothing") << int(Qt::MiddleButton) << 1 << 0 << -1;
    QTest::newRow("right starts no drag") << int(Qt::RightButton) << 1 << 0 << -1;
}

void TestMyTemperatureSensorProfileView::presses()
{
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(int, selected);
    QFETCH(int, draggedId);
    SensorListFixture f;
    // With row 0 selected beforehand, a press on row 1 that is ignored leaves 0 selected, and one
    // that is handled gives 1. The two outcomes can't be confused.
    f.view.setCurrentIndex(f.model.index(0, 0));
    QSignalSpy layout(&f.model, &QAbstractItemModel::layoutChanged);
    QTest::mousePress(f.view.viewport(), Qt::MouseButton(button), {}, f.rowCentre(row));
    QCOMPARE(f.view.selectionModel()->selectedIndexes(), QModelIndexList{f.model.index(selected, 0)});
    // Middle and right presses must leave no trace: no drag, and no layout change that would
    // repaint the marks.
    if (draggedId == -1) {
        QVERIFY(f.drags().isEmpty());
        QCOMPARE(layout.size(), 0);
        return;
    }
    // One drag, a child of the list, on the press itself; then the marks.
    QCOMPARE(f.drags().size(), 1);
    QCOMPARE(f.drags().first()->supportedActions(), Qt::MoveAction);
    const MyTemperatureMimeData* payload = f.lastPayload();
    QVERIFY(payload);
    QCOMPARE(payload->formats(), QStringList{"text/plain"});
    // Compares the addresses behind both handles, so an equal copy of the profile would not pass.
    // The chart and the global data are compared by address too.
    QCOMPARE(payload->getObxProfile().data(), profileOf(*f.project, draggedId).data());
    QCOMPARE(payload->getChartModel(), &f.monday.model);
    QCOMPARE(payload->getGlobalData(), &f.project->getGlobalData());
    QCOMPARE(layout.size(), 1);
}

void TestMyTemperatureSensorProfileView::pressWithoutProfiles()
{
    // The empty list has to be passed explicitly, since the default argument would create two
    // profiles.
    SensorListFixture f(QStringList{});
    QSignalSpy layout(&f.model, &QAbstractItemModel::layoutChanged);
    // Has to be registered before the press. QtTest fails the test if the expected message doesn't
    // arrive, so this also proves that the missing selection was noticed and reported.
    QTest::ignoreMessage(QtDebugMsg, "Can't load data in ChartView: No selected profile");
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(f.drags().isEmpty());
    QCOMPARE(layout.size(), 0);
    QVERIFY(f.monday.model.isEmpty());
}

// H lists the heating ranges and C the cooling ranges, written as hours@degrees. The marks come in
// row order, Away first. Red means heating, blue cooling, both an image for the two roles
// together, and white neither.
void TestMyTemperatureSensorProfileView::dropsLoadTheDayOfTheDrag_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("monday");
    QTest::addColumn<QStringList>("marks");

    // Monday starts with Away (id 2) as cooling; Comfort is profile 1.
    QTest::newRow("Comfort on heating")
        << 1 << "heating" << "H:0-8@16 8-17@21 17-24@17 C:0-8@17 8-17@22 17-24@18"
        << QStringList{"blue", "red"};
    // The dropped profile replaces the one that had the same role: Away's 17, 22 and 18 degrees
    // give way to Comfort's 16, 21 and 17. Away loses its blue mark and heating stays empty.
    QTest::newRow("Comfort on cooling") << 1 << "cooling" << "H: C:0-8@16 8-17@21 17-24@17"
                                        << QStringList{"white", "blue"};
    // Away is already cooling and now becomes heating as well, so both lists show its ranges and
    // its mark turns into the image.
    QTest::newRow("Away on heating too") << 0 << "heating" << "H:0-8@17 8-17@22 17-24@18 C:0-8@17 8-17@22 17-24@18"
                                         << QStringList{"both", "white"};
}

void TestMyTemperatureSensorProfileView::dropsLoadTheDayOfTheDrag()
{
    QFETCH(int, row);
    QFETCH(QString, frame);
    QFETCH(QString, monday);
    QFETCH(QStringList, marks);
    SensorListFixture f;
    // The last argument picks the role: false loads Away as cooling into Monday, true loads it as
    // heating into Tuesday. The different roles let a drop into the wrong day show up in the
    // descriptions.
    load(f.monday.model, *f.project, 2, false);
    load(f.tuesday.model, *f.project, 2, true);
    const QString tuesday = describeRoles(f.tuesday.model);
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, f.rowCentre(row));
    // The user turns to Tuesday before dropping: Monday still gets it.
    f.days.shown = &f.tuesday.model;
    SensorListFixture::drop(frame == QLatin1String("heating") ? f.heating : f.cooling, f.lastPayload());
    QCOMPARE(describeRoles(f.monday.model), monday);
    QCOMPARE(describeRoles(f.tuesday.model), tuesday);
    QStringList shown;
    for (int r = 0; r < f.model.rowCount(); ++r) {
        const QVariant mark = f.model.index(r, 0).data(Qt::DecorationRole);
        // The image has to be recognised first, because it doesn't convert to a colour and would
        // fall through to the last case. That case also takes in rows without a decoration, so
        // white stands for no role.
        shown << (mark.type() == QVariant::Image                          ? QStringLiteral("both")
                  : mark.value<QColor>() == QColor(255, 0, 0)         ? QStringLiteral("red")
                  : mark.value<QColor>() == QColor(0, 0, 255)         ? QStringLiteral("blue")
                                                                      : QStringLiteral("white"));
    }
    QCOMPARE(shown, marks);
    // Loading a profile into a day chart is not an edit of the project, so it must not count as an
    // unsaved change.
    QVERIFY(!f.project->isModified());
}

// The entered column says whether the frame accepts the drag on entering. That depends on the
// format: anything offering plain text gets in, even if its content turns out to be useless, while
// HTML alone is refused. None of the rows may change the chart on the drop.
void TestMyTemperatureSensorProfileView::foreignDataIsIgnored_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("entered");

    QTest::newRow("plain text") << "text" << true;
    QTest::newRow("another format") << "html" << false;
    QTest::newRow("an id the project lacks") << "unknown id" << true;
    QTest::newRow("a day chart gone meanwhile") << "gone chart" << true;
    QTest::newRow("no project") << "no project" << true;
}

void TestMyTemperatureSensorProfileView::foreignDataIsIgnored()
{
    QFETCH(QString, payload);
    QFETCH(bool, entered);
    SensorListFixture f;
    load(f.monday.model, *f.project, 2, true);
    const QString before = describeRoles(f.monday.model);
    std::unique_ptr<QMimeData> data;
    // Lives on the heap so that the chart can be destroyed while the payload made for it still
    // exists, as when a day is closed during a drag.
    auto gone = std::make_unique<MyTemperatureProfileModel>();
    if (payload == QLatin1String("text")) {
        data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("1"));
    } else if (payload == QLatin1String("html")) {
        data = std::make_unique<QMimeData>();
        data->setHtml(QStringLiteral("<b>1</b>"));
    } else if (payload == QLatin1String("unknown id")) {
        // The fixture's project has the ids 1 and 2, so 9 finds no profile although chart and
        // project are valid.
        data = std::make_unique<MyTemperatureMimeData>(9, &f.monday.model, f.project.get());
    } else if (payload == QLatin1String("gone chart")) {
        data = std::make_unique<MyTemperatureMimeData>(1, gone.get(), f.project.get());
        gone.reset();
    } else {
        data = std::make_unique<MyTemperatureMimeData>(1, &f.monday.model, nullptr);
    }
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    // Starts from refused, so an accepted event afterwards must have been accepted by the
    // receiver.
    enter.ignore();
    QApplication::sendEvent(&f.heating, &enter);
    QCOMPARE(enter.isAccepted(), entered);
    // Sends an enter event of its own and then the drop. For the HTML row the drop thus arrives
    // although the frame refused the data before.
    SensorListFixture::drop(f.heating, data.get());
    QCOMPARE(describeRoles(f.monday.model), before);
}

void TestMyTemperatureSensorProfileView::framePictures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("picture");

    QTest::newRow("none") << 0 << false;
    QTest::newRow("heating") << 1 << true;
    QTest::newRow("cooling") << 2 << true;
}

void TestMyTemperatureSensorProfileView::framePictures()
{
    QFETCH(int, type);
    QFETCH(bool, picture);
    MyTemperatureSensorFrame frame;
    QCOMPARE(frame.getFrameType(), MyTemperatureSensorFrame::FrameTypeNone);
    QVERIFY(frame.acceptDrops());
    // The text is set before the type because a picture has to replace it. A label shows either
    // text or a pixmap, and the check below expects the text to be gone.
    frame.setText(QStringLiteral("drop here"));
    frame.setFrameType(MyTemperatureSensorFrame::FrameType(type));
    QCOMPARE(int(frame.getFrameType()), type);
    QCOMPARE(frame.alignment(), Qt::AlignCenter);
    const QPixmap pixmap = frame.pixmap(Qt::ReturnByValue);
    QCOMPARE(!pixmap.isNull(), picture);
    if (picture) {
        QVERIFY(frame.text().isEmpty());
        // The longer side decides, so a picture that isn't square keeps its proportions within 128
        // by 128 pixels.
        QCOMPARE(qMax(pixmap.width(), pixmap.height()), 128);
    }
}

void TestMyTemperatureSensorProfileView::contextMenu_data()
{
    QTest::addColumn<int>("row");

    QTest::newRow("on Comfort") << 1;
    QTest::newRow("on empty space") << -1;
}

void TestMyTemperatureSensorProfileView::contextMenu()
{
    QFETCH(int, row);
    SensorListFixture f;
    f.view.setCurrentIndex(f.model.index(0, 0));
    // The view is 300 pixels high and its two rows sit at the top, so y = 250 lies below them.
    // There the earlier selection of row 0 has to be cleared, not kept.
    f.contextMenuAt(row == -1 ? QPoint(20, 250) : f.rowCentre(row));
    // The call has already returned while the menu is open, so the menu must be shown without
    // blocking. It is hidden again before the selection is examined.
    QVERIFY(f.view.getMenu()->isVisible());
    f.view.getMenu()->hide();
    if (row == -1) {
        QVERIFY(!f.view.currentIndex().isValid());
        QVERIFY(f.view.selectionModel()->selectedIndexes().isEmpty());
    } else {
        QCOMPARE(f.view.currentIndex(), f.model.index(row, 0));
        QCOMPARE(f.view.selectionModel()->selectedIndexes(), QModelIndexList{f.model.index(row, 0)});
    }
    QVERIFY(f.drags().isEmpty());
}

// The test class is declared in this source file and uses Q_OBJECT, so the moc file has to be
// included after it to supply the meta-object.
AMBERVAULT_TEST_WIDGETS(TestMyTemperatureSensorProfileView)
#include "tst_mytemperaturesensorprofileview.moc"

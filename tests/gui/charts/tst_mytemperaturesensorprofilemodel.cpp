/*
 * Checks a list model that shows a project's profiles sorted by name, with the profile id under
 * Qt::UserRole and a coloured mark as decoration. The rows stay as loaded until load() or
 * removeRows() changes them, so the tests alter the project and the model separately and compare
 * the two. The marks depend on a second model, the day chart's, which is attached with
 * setTemperatureTableModel() and knows which profiles are loaded for heating and cooling.
 */
#include "gui/charts/mytemperaturesensorprofilemodel.h"
#include "gui/charts/sensorprofilestestsupport.h"
#include "support/testmain.h"

#include <QColor>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace SensorProfilesTestSupport;

namespace TestMyTemperatureSensorProfileModelLocal {

// "name#id" of every row, in row order.
QStringList rowsOf(const MyTemperatureSensorProfileModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // The id is part of the text because names may repeat; without it, two rows named "Week"
        // could not be told apart.
        rows << QStringLiteral("%1#%2").arg(index.data().toString(), index.data(Qt::UserRole).toString());
    }
    return rows;
}

} // namespace TestMyTemperatureSensorProfileModelLocal

using TestMyTemperatureSensorProfileModelLocal::rowsOf;

class TestMyTemperatureSensorProfileModel : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void rowCountOfAChild();
    void marks_data();
    void marks();
    void removedProfileShowsNothing();
    void removeRows_data();
    void removeRows();
    void reloadAnnouncesEveryRow();
};

void TestMyTemperatureSensorProfileModel::rows_data()
{
    // Ids follow the order of the names given, starting at 1, so "Night", "Day", "Office" become
    // 1, 2, 3 and the sorted rows read Day#2, Night#1, Office#3.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("no profiles") << QStringList() << QStringList();
    QTest::newRow("by name, not project order")
        << QStringList{"Night", "Day", "Office"} << QStringList{"Day#2", "Night#1", "Office#3"};
    QTest::newRow("two profiles with one name keep two rows")
        << QStringList{"Week", "Day", "Week"} << QStringList{"Day#2", "Week#1", "Week#3"};
    // Sorting goes by character code, not by dictionary: every capital comes before every small
    // letter, so "Zeta" precedes "alpha".
    QTest::newRow("capitals sort first")
        << QStringList{"beta", "Zeta", "alpha", "Beta"} << QStringList{"Beta#4", "Zeta#2", "alpha#3", "beta#1"};
    QTest::newRow("an empty name first") << QStringList{"A", ""} << QStringList{"#2", "A#1"};
}

void TestMyTemperatureSensorProfileModel::rows()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, rows);
    // The model is given a bare pointer, so the project is declared first and outlives it.
    const auto project = projectOf(names);
    MyTemperatureSensorProfileModel model(project.get());
    QCOMPARE(rowsOf(model), rows);
    // Every id finds its own row; an unknown one none.
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.indexFromProfileId(model.index(row, 0).data(Qt::UserRole).toInt()), model.index(row, 0));
    // An id that no row has, -1 included, gives an invalid index, which callers have to test for
    // before using it.
    QVERIFY(!model.indexFromProfileId(99).isValid());
    QVERIFY(!model.indexFromProfileId(-1).isValid());
    // One row past the end, which is row 0 when there are no profiles, must give an empty value.
    QVERIFY(!model.data(model.index(rows.size(), 0)).isValid());
    QCOMPARE(model.getGlobalData(), &project->getGlobalData());
    // Loading and reading the rows must not leave the project marked as changed.
    QVERIFY(!project->isModified());
}

void TestMyTemperatureSensorProfileModel::rowCountOfAChild()
{
    const auto project = projectOf({"A", "B"});
    MyTemperatureSensorProfileModel model(project.get());
    QCOMPARE(model.rowCount(), 2);
    // The model is a flat list, so a row has no children. Returning the full count here would make
    // a tree view nest the same rows without end.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QVERIFY(!model.index(0, 1).isValid());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
}

void TestMyTemperatureSensorProfileModel::marks_data()
{
    // Both columns hold profile ids, with -1 for a slot that stays empty. Heating is expected as
    // red, cooling as blue.
    QTest::addColumn<int>("heating");
    QTest::addColumn<int>("cooling");
    QTest::addColumn<QStringList>("marks");

    // Rows: A#1, B#2, C#3.
    QTest::newRow("none loaded") << -1 << -1 << QStringList{"white", "white", "white"};
    QTest::newRow("heating only") << 2 << -1 << QStringList{"white", "red", "white"};
    QTest::newRow("cooling only") << -1 << 3 << QStringList{"white", "white", "blue"};
    QTest::newRow("one of each") << 1 << 3 << QStringList{"red", "white", "blue"};
    QTest::newRow("both on one profile") << 2 << 2 << QStringList{"white", "both", "white"};
}

void TestMyTemperatureSensorProfileModel::marks()
{
    QFETCH(int, heating);
    QFETCH(int, cooling);
    QFETCH(QStringList, marks);
    const auto project = projectOf({"A", "B", "C"});
    MyTemperatureSensorProfileModel model(project.get());
    ChartsTestSupport::ModelFixture day;
    // The last argument picks the slot: true loads the profile as heating, false as cooling.
    if (heating != -1)
        load(day.model, *project, heating, true);
    if (cooling != -1)
        load(day.model, *project, cooling, false);
    // Without a day chart nothing is marked.
    QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).value<QColor>(), QColor(255, 255, 255));
    // Attached only now, after the rows were loaded and once read as white; the marks must follow
    // without another load().
    model.setTemperatureTableModel(&day.model);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant mark = model.data(model.index(row, 0), Qt::DecorationRole);
        // A profile used for both heating and cooling has an image as its mark, while the other
        // marks are plain colours. The type is tested first because an image cannot be read as a
        // QColor.
        if (mark.type() == QVariant::Image) {
            const QImage image = mark.value<QImage>();
            QCOMPARE(image.size(), QSize(26, 26));
            QCOMPARE(image.format(), QImage::Format_RGBA8888);
            // Blue on the left half, red on the right.
            QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 255));
            QCOMPARE(image.pixelColor(12, 25), QColor(0, 0, 255));
            // The samples sit on both sides of the border: of the 26 columns, 0 to 12 are blue and
            // 13 to 25 are red.
            QCOMPARE(image.pixelColor(13, 0), QColor(255, 0, 0));
            QCOMPARE(image.pixelColor(25, 25), QColor(255, 0, 0));
            shown << QStringLiteral("both");
            continue;
        }
        const QColor colour = mark.value<QColor>();
        // An unexpected colour is listed by its own code, so a failing comparison shows what was
        // really returned.
        shown << (colour == QColor(255, 0, 0)       ? QStringLiteral("red")
                  : colour == QColor(0, 0, 255)     ? QStringLiteral("blue")
                  : colour == QColor(255, 255, 255) ? QStringLiteral("white")
                                                    : colour.name());
    }
    QCOMPARE(shown, marks);
}

void TestMyTemperatureSensorProfileModel::removedProfileShowsNothing()
{
    const auto project = projectOf({"A", "B"});
    MyTemperatureSensorProfileModel model(project.get());
    // The profile is taken out of the project directly, without telling the model. The row
    // therefore stays until load(), and has neither name nor id to show in the meantime.
    project->getGlobalData().removeProfile(profileOf(*project, 1));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.index(0, 0).data().isValid());
    QVERIFY(!model.index(0, 0).data(Qt::UserRole).isValid());
    // Row 1 still belongs to B: a vanished profile does not shift the rows after it.
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("B"));
    model.load();
    QCOMPARE(rowsOf(model), QStringList{"B#2"});
}

void TestMyTemperatureSensorProfileModel::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QStringList>("left");

    // Rows: A#1, B#2, C#3.
    QTest::newRow("all of them") << 0 << 3 << true << "0-2" << QStringList();
    QTest::newRow("the middle one") << 1 << 1 << true << "1-1" << QStringList{"A#1", "C#3"};
    // A count that runs past the end is cut to the rows that exist: from row 1 with count 5, rows
    // 1 and 2 of three go and the call still succeeds.
    QTest::newRow("more than there are") << 1 << 5 << true << "1-2" << QStringList{"A#1"};
    // Row 3 is one past the last of three rows. Such a call is refused as a whole: it returns
    // false, announces nothing and keeps the list.
    QTest::newRow("at the row count") << 3 << 1 << false << "" << QStringList{"A#1", "B#2", "C#3"};
    QTest::newRow("beyond it") << 7 << 2 << false << "" << QStringList{"A#1", "B#2", "C#3"};
    QTest::newRow("none") << 0 << 0 << false << "" << QStringList{"A#1", "B#2", "C#3"};
    // A negative start is refused too, not cut to the part that overlaps: -1 with count 2 would
    // otherwise take row 0.
    QTest::newRow("a negative row") << -1 << 2 << false << "" << QStringList{"A#1", "B#2", "C#3"};
}

void TestMyTemperatureSensorProfileModel::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, removed);
    QFETCH(QString, announced);
    QFETCH(QStringList, left);
    const auto project = projectOf({"A", "B", "C"});
    MyTemperatureSensorProfileModel model(project.get());
    // The signal carries parent, first row and last row. The last row is included, so removing one
    // row at 1 is announced as "1-1".
    QSignalSpy spy(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QCOMPARE(model.removeRows(row, count), removed);
    QStringList ranges;
    for (const QList<QVariant>& signal : spy)
        ranges << QStringLiteral("%1-%2").arg(signal.at(1).toInt()).arg(signal.at(2).toInt());
    // A refused call emits no signal, so the list of ranges is empty and joins to an empty text.
    QCOMPARE(ranges.join(QLatin1Char(' ')), announced);
    QCOMPARE(rowsOf(model), left);
    // Rows leave the model only; the project keeps its three profiles whatever was removed here.
    QCOMPARE(project->getGlobalData().getProfiles().size(), 3);
}

void TestMyTemperatureSensorProfileModel::reloadAnnouncesEveryRow()
{
    const auto project = projectOf({"A", "B"});
    MyTemperatureSensorProfileModel model(project.get());
    // A digit sorts before the letters, so this profile, though added last, has to appear as the
    // first row after the reload.
    const ProfilePointer added = TestObxProject::newProfile(QStringLiteral("0 first"), {});
    added->setId(3);
    project->getGlobalData().addProfile(added);
    // The spies are made after the constructor has filled the rows, so they count just the signals
    // of the load() below.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.load();
    // A reload takes all old rows out in one step and puts all new ones in with another. The last
    // row is 1 for the two old rows and 2 for the three new ones.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QCOMPARE(rowsOf(model), (QStringList{"0 first#3", "A#1", "B#2"}));
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureSensorProfileModel)
#include "tst_mytemperaturesensorprofilemodel.moc"

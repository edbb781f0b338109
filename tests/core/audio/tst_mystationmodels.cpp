/*
 * Checks the two item models of the station editor, the flat list of stations and the tree of
 * groups with their stations, against a small project. init() builds a fresh project for every
 * test, and the models are made from it inside the slots. A drag is played without a view: one
 * model makes the mime data, and the group model is asked whether it takes it and then told to
 * drop it. The last two slots edit the models, save them twice and read the result from the
 * project's global data.
 */
#include "core/audio/mystationclass.h"
#include "core/audio/mystationgroupclass.h"
#include "core/audio/mystationgroupsmodel.h"
#include "core/audio/mystationmimedata.h"
#include "core/audio/mystationmodelnode.h"
#include "core/audio/mystationstationsmodel.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace {

// Stations 1 Radio One 98.2, 2 Jazz 101.7, 3 Talk 88.0; group A holds 1, 2, 3
// in that order, group B holds 2.
std::unique_ptr<MyObxManager> stationProject(int& groupA, int& groupB)
{
    auto project = std::make_unique<MyObxManager>();
    // A reference into the project, so it is good only as long as the project lives.
    MyGlobalData& global = project->getGlobalData();
    const int one = global.addStation(QStringLiteral("Radio One"), 98.2);
    const int jazz = global.addStation(QStringLiteral("Jazz"), 101.7);
    const int talk = global.addStation(QStringLiteral("Talk"), 88.0);
    groupA = global.addStationGroup(QStringLiteral("A"));
    groupB = global.addStationGroup(QStringLiteral("B"));
    for (int id : {one, jazz, talk})
        global.addStationToStationGroup(groupA, id);
    global.addStationToStationGroup(groupB, jazz);
    return project;
}

// The display texts of one group's stations in row order, which lets a test compare the content
// and the order of a group at once.
QStringList groupTexts(const MyStationGroupsModel& model, int groupRow)
{
    QStringList texts;
    const QModelIndex group = model.index(groupRow, 0);
    for (int row = 0; row < model.rowCount(group); ++row)
        texts << model.index(row, 0, group).data().toString();
    return texts;
}

} // namespace

class TestMyStationModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void displayTextInBothTrees();
    void dropFromStationList_data();
    void dropFromStationList();
    void innerDrag_data();
    void innerDrag();
    void groupsNotDraggable();
    void newGroupNames();
    void stationFrequency_data();
    void stationFrequency();
    void stationsSavedTwice();
    void groupsSaved();

private:
    std::unique_ptr<MyObxManager> m_project;
    int m_groupA = 0;
    int m_groupB = 0;
};

// Qt Test calls this before every test function and every data row, so a drop in one row cannot
// change the start of the next. The models of a slot are local and are gone before the project is
// replaced.
void TestMyStationModels::init()
{
    m_project = stationProject(m_groupA, m_groupB);
}

void TestMyStationModels::displayTextInBothTrees()
{
    MyStationStationsModel stations(m_project.get());
    MyStationGroupsModel groups(m_project.get());
    QCOMPARE(stations.index(0, 0).data().toString(), QStringLiteral("Radio One (98.20MHz)"));
    QCOMPARE(groupTexts(groups, 0).first(), QStringLiteral("Radio One (98.20MHz)"));
    QCOMPARE(groups.index(0, 0).data().toString(), QStringLiteral("A"));
    // The way down and back up must give the same index, while a group, being at the top, has no
    // valid parent.
    QCOMPARE(groups.parent(groups.index(1, 0, groups.index(0, 0))), groups.index(0, 0));
    QVERIFY(!groups.parent(groups.index(0, 0)).isValid());
}

void TestMyStationModels::dropFromStationList_data()
{
    QTest::addColumn<int>("stationRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("groupB");

    const QString jazz = QStringLiteral("Jazz (101.70MHz)");
    const QString one = QStringLiteral("Radio One (98.20MHz)");
    // Row -1 is Qt's way of saying that the drop is on the item itself and not between its
    // children. Station row 1 is Jazz, which group B already holds, so it is refused.
    QTest::newRow("already in the group") << 1 << -1 << false << QStringList {jazz};
    QTest::newRow("onto the group appends") << 0 << -1 << true << QStringList {jazz, one};
    QTest::newRow("between stations inserts") << 0 << 0 << true << QStringList {one, jazz};
}

void TestMyStationModels::dropFromStationList()
{
    QFETCH(int, stationRow);
    QFETCH(int, row);
    QFETCH(bool, accepted);
    QFETCH(QStringList, groupB);
    MyStationStationsModel stations(m_project.get());
    MyStationGroupsModel groups(m_project.get());
    // The caller owns what mimeData() returns, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(stations.mimeData({stations.index(stationRow, 0)}));
    const QModelIndex target = groups.index(1, 0);
    // Qt gives -1 for both row and column when the drop is on an item, and real numbers for a drop
    // between items.
    const int column = row == -1 ? -1 : 0;
    QCOMPARE(groups.canDropMimeData(data.get(), Qt::CopyAction, row, column, target), accepted);
    if (accepted)
        QVERIFY(groups.dropMimeData(data.get(), Qt::CopyAction, row, column, target));
    // Also run for a refused drop, where the group must still be as it was.
    QCOMPARE(groupTexts(groups, 1), groupB);
}

void TestMyStationModels::innerDrag_data()
{
    QTest::addColumn<int>("targetGroup");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("groupA");

    const QString one = QStringLiteral("Radio One (98.20MHz)");
    const QString jazz = QStringLiteral("Jazz (101.70MHz)");
    const QString talk = QStringLiteral("Talk (88.00MHz)");
    // A station dragged inside the group tree can only be moved within its own group: group B
    // refuses Radio One although it does not hold it.
    QTest::newRow("onto another group") << 1 << 0 << false << QStringList {one, jazz, talk};
    QTest::newRow("onto its own group") << 0 << -1 << false << QStringList {one, jazz, talk};
    // The row names a gap as counted before the move. Gap 2 lies between Jazz and Talk, so once
    // Radio One is taken out of row 0 it lands in row 1. Gap 3 in the next row is the end of the
    // list.
    QTest::newRow("row 0 to the gap before row 2") << 0 << 2 << true << QStringList {jazz, one, talk};
    QTest::newRow("row 0 to the end") << 0 << 3 << true << QStringList {jazz, talk, one};
}

void TestMyStationModels::innerDrag()
{
    QFETCH(int, targetGroup);
    QFETCH(int, row);
    QFETCH(bool, accepted);
    QFETCH(QStringList, groupA);
    MyStationGroupsModel groups(m_project.get());
    std::unique_ptr<QMimeData> data(groups.mimeData({groups.index(0, 0, groups.index(0, 0))}));
    QVERIFY(data);
    const QModelIndex target = groups.index(targetGroup, 0);
    const int column = row == -1 ? -1 : 0;
    QCOMPARE(groups.canDropMimeData(data.get(), Qt::CopyAction, row, column, target), accepted);
    if (accepted)
        QVERIFY(groups.dropMimeData(data.get(), Qt::CopyAction, row, column, target));
    QCOMPARE(groupTexts(groups, 0), groupA);
}

void TestMyStationModels::groupsNotDraggable()
{
    MyStationGroupsModel groups(m_project.get());
    QVERIFY(!(groups.flags(groups.index(0, 0)) & Qt::ItemIsDragEnabled));
    // For a group there is no mime data at all, a null pointer and not an empty object.
    QVERIFY(!groups.mimeData({groups.index(0, 0)}));
    QVERIFY(groups.flags(groups.index(0, 0, groups.index(0, 0))) & Qt::ItemIsDragEnabled);
    // Plain text is not taken as a station, even when it spells the name of one. The drop refuses
    // it on its own account, without relying on an earlier canDropMimeData call.
    QMimeData foreign;
    foreign.setText(QStringLiteral("Radio One"));
    QVERIFY(!groups.canDropMimeData(&foreign, Qt::CopyAction, -1, -1, groups.index(0, 0)));
    QVERIFY(!groups.dropMimeData(&foreign, Qt::CopyAction, -1, -1, groups.index(0, 0)));
}

void TestMyStationModels::newGroupNames()
{
    MyStationGroupsModel groups(m_project.get());
    groups.addNewStationGroup();
    QCOMPARE(groups.index(2, 0).data().toString(), QStringLiteral("Station group 3"));
    groups.addNewStationGroup();
    QCOMPARE(groups.index(3, 0).data().toString(), QStringLiteral("Station group 4"));
    // Removes group A, which leaves three groups. The number in a new name is the count of groups
    // plus one, so the next is again "Station group 4" and two groups bear the same name. Names
    // therefore do not identify a group.
    groups.getRoot()->removeChild(groups.getRoot()->getChildren().at(0));
    groups.addNewStationGroup();
    QCOMPARE(groups.index(3, 0).data().toString(), QStringLiteral("Station group 4"));
}

void TestMyStationModels::stationFrequency_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("found");

    // With six digits both values read 98.2000. This check is finer than the equality of
    // MyStationClass, for which 98.20 and 98.21 are the same.
    QTest::newRow("same at six digits") << 98.2000001 << true;
    QTest::newRow("98.21") << 98.21 << false;
    QTest::newRow("exact") << 101.7 << true;
}

void TestMyStationModels::stationFrequency()
{
    QFETCH(double, frequency);
    QFETCH(bool, found);
    MyStationStationsModel stations(m_project.get());
    QCOMPARE(stations.hasThisStationFrequency(frequency), found);
    QVERIFY(stations.hasThisStationName(QStringLiteral("Jazz")));
    QVERIFY(!stations.hasThisStationName(QStringLiteral("jazz")));
}

void TestMyStationModels::stationsSavedTwice()
{
    MyStationStationsModel stations(m_project.get());
    // The argument is a row and not an id: row 1 is Jazz, while id 1 is Radio One.
    stations.removeStation(1);
    stations.appendStation(QStringLiteral("News"), 95.5);
    stations.getStations().first()->setName(QStringLiteral("Radio 1"));
    stations.saveToObx();
    // The second save must change nothing; if it added the new station again, News would appear
    // twice in the list.
    stations.saveToObx();
    const QStringList expected {QStringLiteral("Radio 1"), QStringLiteral("Talk"), QStringLiteral("News")};
    QCOMPARE(m_project->getGlobalData().getListStationName(), expected);
    MyStationGroupClass groupB;
    QVERIFY(m_project->getGlobalData().getStationGroupById(groupB, m_groupB));
    // Jazz was the only station of group B. Its removal takes it out of the group, but the group
    // itself stays.
    QVERIFY(groupB.stationIds.isEmpty());
}

void TestMyStationModels::groupsSaved()
{
    MyStationGroupsModel groups(m_project.get());
    MyStationModelNode* groupA = groups.getRoot()->getChildren().at(0);
    // An empty name typed in the editor is written as it is.
    groupA->setName(QString());
    // The position is again a gap counted before the move: 3 is the end, so the order becomes
    // Jazz, Talk, Radio One.
    groupA->moveChildAt(3, groupA->getChildren().at(0));
    groups.getRoot()->removeChild(groups.getRoot()->getChildren().at(1));
    // Only group A is left at this point, so the new group is in row 1 and is named "Station group
    // 2".
    groups.addNewStationGroup();
    MyStationStationsModel stations(m_project.get());
    std::unique_ptr<QMimeData> dragged(stations.mimeData({stations.index(1, 0)}));
    QVERIFY(groups.dropMimeData(dragged.get(), Qt::CopyAction, -1, -1, groups.index(1, 0)));
    groups.saveToObx();
    groups.saveToObx();

    const MyGlobalData& global = m_project->getGlobalData();
    // stationProject() does not hand out the station ids, so they are looked up by offset, in the
    // order in which the stations were added.
    const int one = global.getStationIdByOffset(0);
    const int jazz = global.getStationIdByOffset(1);
    const int talk = global.getStationIdByOffset(2);
    MyStationGroupClass saved;
    QVERIFY(global.getStationGroupById(saved, m_groupA));
    QCOMPARE(saved.name, QString());
    QCOMPARE(saved.stationIds, (QList<int> {jazz, talk, one}));
    QVERIFY(!global.getStationGroupById(saved, m_groupB));
    QVERIFY(global.getStationGroupByOffset(saved, 1));
    QCOMPARE(saved.name, QStringLiteral("Station group 2"));
    // The new group gets an id above that of the removed group B and does not take it over.
    QVERIFY(saved.id > m_groupB);
    QCOMPARE(saved.stationIds, (QList<int> {jazz}));
    // No third group: the second save did not add the new one again.
    QVERIFY(!global.getStationGroupByOffset(saved, 2));
}

AMBERVAULT_TEST_WIDGETS(TestMyStationModels)
#include "tst_mystationmodels.moc"

/*
 * Runs the station group dialog on a small project and checks its two trees, the menu and key
 * commands on the groups, and what OK or Cancel leaves in the project. Each test has a project of
 * its own, usually through Shown, which also opens the dialog and expands the groups. Items are
 * picked by their row in the groups tree. Edits stay in that tree until OK, so closeWrites() is
 * the test that compares the stored groups, while the others look at the tree.
 */
#include "app/audio/mystationgroupdialog.h"
#include "core/audio/mystationgroupclass.h"
#include "core/io/qsoundio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace tstmystationgroupdialog {

// Compared word for word with the warning the dialog raises, so the two texts have to change
// together.
const QString UsedText =
    QStringLiteral("You can't remove this station group. It is used with an output of a XSONA module.");

// Stations 1 One 98.2, 2 Two 101.7, 3 Three 88.0; group A holds One, Two,
// Three in that order, group B holds Two, group C is empty.
struct Project
{
    // The dialog gets this as a plain pointer, so the project has to outlive the dialog.
    std::unique_ptr<MyObxManager> obx = std::make_unique<MyObxManager>();
    // Ids as the project handed them out, not rows of the tree. They are used to set an output and
    // to read the stored groups.
    int groupA = 0;
    int groupB = 0;
    int groupC = 0;

    Project()
    {
        MyGlobalData& global = obx->getGlobalData();
        const int one = global.addStation(QStringLiteral("One"), 98.2);
        const int two = global.addStation(QStringLiteral("Two"), 101.7);
        const int three = global.addStation(QStringLiteral("Three"), 88.0);
        groupA = global.addStationGroup(QStringLiteral("A"));
        groupB = global.addStationGroup(QStringLiteral("B"));
        groupC = global.addStationGroup(QStringLiteral("C"));
        // The order of these calls is the order in the group, which the data rows count on: One is
        // row 0 and Three is row 2.
        for (int id : {one, two, three})
            global.addStationToStationGroup(groupA, id);
        global.addStationToStationGroup(groupB, two);
    }

    // An amplifier whose first sound output offers the group (0: all stations).
    void useGroupOnOutput(int groupId)
    {
        // A failed check returns from this helper only, so the calling test would run on without
        // an output set up.
        QBaseModule* ampli = obx->CreateModuleItem(QBaseModuleDefs::XSONA01, 5, QVersionNumber(1));
        QVERIFY(ampli);
        // Asks for the first output of the sound type, which is what the cast relies on.
        static_cast<QSoundIo*>(ampli->getIo(QBaseIoDefs::TypeSoundIo, 0))->setStationGroupId(quint16(groupId));
    }

    // Reads the stored groups and not the dialog's tree, so it shows what has really been written.
    // The lookup returns false past the last group, which ends the loop.
    QStringList groupNames() const
    {
        QStringList names;
        MyStationGroupClass group;
        for (int i = 0; obx->getGlobalData().getStationGroupByOffset(group, i); ++i)
            names << group.name;
        return names;
    }

    QList<int> stationsOf(int groupId) const
    {
        MyStationGroupClass group;
        // The result of the lookup is not checked, so groupId has to name a stored group.
        obx->getGlobalData().getStationGroupById(group, groupId);
        return group.stationIds;
    }
};

QTreeView* groupsTree(QDialog& dialog)
{
    return dialog.findChild<QTreeView*>(QStringLiteral("treeViewGroups"));
}

// Lists one level: the groups when no parent is given, else the stations right below that group.
// It asks the model and not the view, so collapsed groups are read as well.
QStringList childTexts(QTreeView* tree, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < tree->model()->rowCount(parent); ++row)
        texts << tree->model()->index(row, 0, parent).data().toString();
    return texts;
}

// Opens the groups tree's context menu over index and chooses the entry named
// entry (empty: closes it); gives the entries the menu showed.
QStringList chooseMenuEntry(QTreeView* tree, const QModelIndex& index, const QString& entry)
{
    // Shared with the timer's function and not captured by reference, so the list stays alive
    // however late that function runs.
    auto shown = std::make_shared<QStringList>();
    // Armed before the menu is requested: a menu run with exec() holds the caller until it closes,
    // so only something already queued can reach it. When no menu is open the list stays empty,
    // which is how a missing menu is reported.
    QTimer::singleShot(0, [shown, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            // The texts keep their mnemonic marks, so callers have to write "&Up" or "D&own". A
            // separator is noted as "-".
            shown->append(action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!entry.isEmpty() && action->text() == entry)
                chosen = action;
        }
        // Triggered after the loop, so that all the entries are noted before the command changes
        // anything.
        if (chosen)
            chosen->trigger();
        menu->close();
    });
    // The request carries a position and not an item, so the item has to be in sight for that
    // point to hit it.
    tree->scrollTo(index);
    emit tree->customContextMenuRequested(tree->visualRect(index).center());
    // Lets the timer fire when no menu took over the event loop. Left pending, it could act on the
    // next menu instead.
    QCoreApplication::processEvents();
    return *shown;
}

// The dialog shown on the project, its groups expanded.
struct Shown
{
    // Members are built in this order and destroyed in reverse, so the project is there before the
    // dialog and goes after it.
    Project project;
    MyStationGroupDialog dialog{project.obx.get(), nullptr};
    QTreeView* tree = groupsTree(dialog);

    Shown()
    {
        // The view has to be shown and expanded, because visualRect() gives an empty rectangle for
        // a station inside a collapsed group.
        dialog.show();
        tree->expandAll();
    }
};

void pressDelete(QTreeView* tree, const QModelIndex& index)
{
    // The key acts on the current item, so that is set first.
    tree->setCurrentIndex(index);
    QTest::keyClick(tree, Qt::Key_Delete);
}

} // namespace tstmystationgroupdialog

using namespace tstmystationgroupdialog;

// There is no init() or cleanup(): project and dialog are locals of each run, so no row sees
// another's edits.
class TstMyStationGroupDialog : public QObject
{
    Q_OBJECT

private slots:
    void formAndTrees();
    void contextMenus_data();
    void contextMenus();
    void moveStation_data();
    void moveStation();
    void deleteKeyCurrent_data();
    void deleteKeyCurrent();
    void deleteGroupInUse_data();
    void deleteGroupInUse();
    void closeWrites_data();
    void closeWrites();
};

void TstMyStationGroupDialog::formAndTrees()
{
    Project project;
    MyStationGroupDialog dialog(project.obx.get(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Station group"));
    QCOMPARE(dialog.size(), QSize(504, 338));
    auto* stations = dialog.findChild<QTreeView*>(QStringLiteral("treeViewStations"));
    // Frequencies are shown with two decimals, so 98.2 reads "98.20MHz".
    QCOMPARE(childTexts(stations),
             (QStringList{"One (98.20MHz)", "Two (101.70MHz)", "Three (88.00MHz)"}));
    // Stations can be dragged out of this list but not dropped on it, while the groups tree does
    // both.
    QCOMPARE(stations->dragDropMode(), QAbstractItemView::DragOnly);
    QTreeView* groups = groupsTree(dialog);
    QCOMPARE(groups->dragDropMode(), QAbstractItemView::DragDrop);
    QCOMPARE(groups->contextMenuPolicy(), Qt::CustomContextMenu);
    // In milliseconds. Qt's default of -1 would keep a group closed while a station is dragged
    // over it.
    QCOMPARE(groups->autoExpandDelay(), 1);
    QVERIFY(groups->isHeaderHidden() && stations->isHeaderHidden());
    QCOMPARE(childTexts(groups), (QStringList{"A", "B", "C"}));
    dialog.findChild<QPushButton*>(QStringLiteral("btnNewGroup"))->click();
    QCOMPARE(childTexts(groups).size(), 4);
}

void TstMyStationGroupDialog::contextMenus_data()
{
    QTest::addColumn<int>("groupRow");
    // -1 asks for the menu of the group itself.
    QTest::addColumn<int>("stationRow");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("station among three") << 0 << 1 << QStringList{"&Up", "D&own", "-", "&Delete"};
    // Moving makes sense only with a neighbour: group A has three stations, and the single one of
    // group B gets no Up or Down.
    QTest::newRow("station alone") << 1 << 0 << QStringList{"&Delete"};
    // A group that still holds stations offers no entry, although the Delete key does remove it in
    // deleteKeyCurrent().
    QTest::newRow("group with stations") << 0 << -1 << QStringList();
    QTest::newRow("empty group") << 2 << -1 << QStringList{"&Delete"};
}

void TstMyStationGroupDialog::contextMenus()
{
    QFETCH(int, groupRow);
    QFETCH(int, stationRow);
    QFETCH(QStringList, entries);
    Shown shown;
    QTreeView* tree = shown.tree;
    const QModelIndex group = tree->model()->index(groupRow, 0);
    const QModelIndex index = stationRow < 0 ? group : tree->model()->index(stationRow, 0, group);
    QCOMPARE(chooseMenuEntry(tree, index, QString()), entries);
}

void TstMyStationGroupDialog::moveStation_data()
{
    QTest::addColumn<int>("stationRow");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("order");
    const QString one = QStringLiteral("One (98.20MHz)");
    const QString two = QStringLiteral("Two (101.70MHz)");
    const QString three = QStringLiteral("Three (88.00MHz)");
    // Up on the first and down on the last leave the order alone. The other two moves both swap
    // One and Two.
    QTest::newRow("up on the first") << 0 << "&Up" << QStringList{one, two, three};
    QTest::newRow("up on the second") << 1 << "&Up" << QStringList{two, one, three};
    QTest::newRow("down on the first") << 0 << "D&own" << QStringList{two, one, three};
    QTest::newRow("down on the last") << 2 << "D&own" << QStringList{one, two, three};
    QTest::newRow("delete the middle") << 1 << "&Delete" << QStringList{one, three};
}

void TstMyStationGroupDialog::moveStation()
{
    QFETCH(int, stationRow);
    QFETCH(QString, entry);
    QFETCH(QStringList, order);
    Shown shown;
    MyStationGroupDialog& dialog = shown.dialog;
    QTreeView* tree = shown.tree;
    const QModelIndex group = tree->model()->index(0, 0);
    chooseMenuEntry(tree, tree->model()->index(stationRow, 0, group), entry);
    // The group's index is fetched again, since a plain QModelIndex is not meant to be kept across
    // changes to the model.
    QCOMPARE(childTexts(tree, tree->model()->index(0, 0)), order);
    // A station taken out of a group stays in the station list.
    QCOMPARE(childTexts(dialog.findChild<QTreeView*>(QStringLiteral("treeViewStations"))).size(), 3);
}

void TstMyStationGroupDialog::deleteKeyCurrent_data()
{
    QTest::addColumn<int>("groupRow");
    QTest::addColumn<int>("stationRow");
    // The row that is current after the delete, -1 for none. left holds what remains on the level
    // of the deleted item: stations of its group, or groups.
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("first station: next moves up")
        << 0 << 0 << 0 << QStringList{"Two (101.70MHz)", "Three (88.00MHz)"};
    QTest::newRow("last station: new last is current")
        << 0 << 2 << 1 << QStringList{"One (98.20MHz)", "Two (101.70MHz)"};
    QTest::newRow("only station: nothing current") << 1 << 0 << -1 << QStringList();
    QTest::newRow("empty group is deleted") << 2 << -1 << 1 << QStringList{"A", "B"};
    QTest::newRow("group with stations is deleted") << 0 << -1 << 0 << QStringList{"B", "C"};
}

void TstMyStationGroupDialog::deleteKeyCurrent()
{
    QFETCH(int, groupRow);
    QFETCH(int, stationRow);
    QFETCH(int, currentRow);
    QFETCH(QStringList, left);
    // No answer is prepared, and the last check makes sure that no question came up, even for a
    // group with stations.
    TestUserQuestion answers;
    answers.install();
    Shown shown;
    QTreeView* tree = shown.tree;
    const QModelIndex group = tree->model()->index(groupRow, 0);
    // Persistent, so that it still leads to the group after rows were removed. For a deleted group
    // it is invalid, which stands for the top level.
    const QPersistentModelIndex parent = stationRow < 0 ? QModelIndex() : group;
    pressDelete(tree, stationRow < 0 ? group : tree->model()->index(stationRow, 0, group));
    QCOMPARE(childTexts(tree, parent), left);
    const QModelIndex current = tree->currentIndex();
    QCOMPARE(current.isValid() ? current.row() : -1, currentRow);
    // The same row number could also belong to another group, so the parent is compared too.
    if (current.isValid())
        QCOMPARE(current.parent(), QModelIndex(parent));
    QVERIFY(answers.asked.isEmpty());
}

void TstMyStationGroupDialog::deleteGroupInUse_data()
{
    // What the amplifier's output uses: 0 for all stations, 1 for group A, 2 for group B. The
    // group deleted is A, or the new one when newGroup is set.
    QTest::addColumn<int>("outputGroup");
    QTest::addColumn<bool>("newGroup");
    QTest::addColumn<bool>("refused");
    QTest::newRow("group on an output") << 1 << false << true;
    QTest::newRow("output on another group") << 2 << false << false;
    QTest::newRow("output on all stations") << 0 << false << false;
    // A group just made in the dialog must not be mistaken for the 0 that means all stations.
    QTest::newRow("new group, output on all stations") << 0 << true << false;
}

void TstMyStationGroupDialog::deleteGroupInUse()
{
    QFETCH(int, outputGroup);
    QFETCH(bool, newGroup);
    QFETCH(bool, refused);
    Shown shown;
    // The output is set up after the dialog was built, so the dialog has to look at the outputs
    // when the delete is requested.
    Project& project = shown.project;
    // Row values name the groups by position: 1 is A, 2 is B.
    project.useGroupOnOutput(outputGroup == 0 ? 0 : outputGroup == 1 ? project.groupA : project.groupB);
    TestUserQuestion answers({MyUserQuestion::Ok});
    answers.install();
    MyStationGroupDialog& dialog = shown.dialog;
    QTreeView* tree = shown.tree;
    if (newGroup)
        dialog.findChild<QPushButton*>(QStringLiteral("btnNewGroup"))->click();
    // The new group comes last, after A, B and C, hence row 3.
    const int row = newGroup ? 3 : 0;
    // Counted after the new group was added: that row goes from 4 to 3, a plain delete from 3 to
    // 2, and a refused one stays at 3.
    const int before = tree->model()->rowCount();
    pressDelete(tree, tree->model()->index(row, 0));
    QCOMPARE(tree->model()->rowCount(), refused ? before : before - 1);
    QCOMPARE(answers.asked.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(answers.asked.first().icon, MyUserQuestion::IconWarning);
        QCOMPARE(answers.asked.first().title, QStringLiteral("Error"));
        QCOMPARE(answers.asked.first().text, UsedText);
        QCOMPARE(answers.asked.first().buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    }
}

void TstMyStationGroupDialog::closeWrites_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("cancel") << false;
    QTest::newRow("ok") << true;
}

void TstMyStationGroupDialog::closeWrites()
{
    QFETCH(bool, ok);
    Shown shown;
    Project& project = shown.project;
    // Taken before any edit: the ids of One, Two and Three in that order.
    const QList<int> stationsA = project.stationsOf(project.groupA);
    MyStationGroupDialog& dialog = shown.dialog;
    QTreeView* tree = shown.tree;
    // C is the last row, so A and B keep rows 0 and 1 for the steps below.
    pressDelete(tree, tree->model()->index(2, 0));
    chooseMenuEntry(tree, tree->model()->index(2, 0, tree->model()->index(0, 0)), QStringLiteral("&Up"));
    // Through the delegate's editor, as F2 or a double click would.
    const QModelIndex b = tree->model()->index(1, 0);
    tree->setCurrentIndex(b);
    QTest::keyClick(tree, Qt::Key_F2);
    // The line edit exists only while the item is being edited, so null here means that F2 opened
    // no editor.
    auto* editor = qobject_cast<QLineEdit*>(tree->indexWidget(b));
    QVERIFY(editor);
    editor->setText(QStringLiteral("Renamed"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits through a queued call.
    QCoreApplication::processEvents();
    QCOMPARE(b.data().toString(), QStringLiteral("Renamed"));
    dialog.findChild<QDialogButtonBox*>()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    const QStringList names = ok ? QStringList{"A", "Renamed"} : QStringList{"A", "B", "C"};
    // Three moves up from row 2, which turns the indexes 0, 1, 2 into 0, 2, 1.
    const QList<int> orderA = ok ? QList<int>{stationsA[0], stationsA[2], stationsA[1]} : stationsA;
    QCOMPARE(project.groupNames(), names);
    QCOMPARE(project.stationsOf(project.groupA), orderA);
    // The stations themselves are never touched from here, nor the flag: the opener sets it.
    QCOMPARE(project.obx->getGlobalData().getStationCount(), 3);
    QVERIFY(!project.obx->isModified());
}

AMBERVAULT_TEST_WIDGETS(TstMyStationGroupDialog)
#include "tst_mystationgroupdialog.moc"

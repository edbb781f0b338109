/*
 * Checks a list view against a small item model: what a press on empty space does to the
 * selection, who gets an arrow key, and what a change of current row signals. Tests share no
 * state, since each builds its own model and view. The model is declared before the view, so it is
 * destroyed after the view that points to it. In the key test a lambda plays the owner of the
 * view, and the data table decides whether it hands the key back.
 */
#include "gui/widgets/mylistview.h"

#include "support/testmain.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

class TestMyListView : public QObject
{
    Q_OBJECT

private slots:
    void emptyAreaPressClearsCurrentAndSelection();
    void keys_data();
    void keys();
    void currentChangeIsSignalled();

private:
    static void fill(QStandardItemModel& model, int rows);
};

void TestMyListView::fill(QStandardItemModel& model, int rows)
{
    // The model takes ownership of the appended items, so nothing is deleted here. Numbering
    // starts at zero: 2 rows are "row 0" and "row 1".
    for (int i = 0; i < rows; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(i)));
}

void TestMyListView::emptyAreaPressClearsCurrentAndSelection()
{
    QStandardItemModel model;
    fill(model, 2);
    MyListView view(nullptr);
    view.setModel(&model);
    // The height must leave free space below two rows, because the press at y = 280 has to miss
    // both.
    view.resize(200, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(model.index(1, 0));
    // Making a row current also selects it; without this check the later "nothing selected" could
    // pass on a view that never had a selection.
    QVERIFY(view.selectionModel()->hasSelection());

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 280));
    QVERIFY(!view.currentIndex().isValid());
    QVERIFY(!view.selectionModel()->hasSelection());

    // A press on a row still selects it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(model.index(0, 0)).center());
    QCOMPARE(view.currentIndex().row(), 0);
}

void TestMyListView::keys_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("passedBack");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("rowAfter");

    // All cases start on row 0, so a final row of 1 means the view itself handled the Down key,
    // and 0 means the key stopped at the owner.
    QTest::newRow("nobody listens: the view moves") << false << false << 0 << 1;
    QTest::newRow("owner keeps the key") << true << false << 1 << 0;
    QTest::newRow("owner passes the key back") << true << true << 1 << 1;
}

void TestMyListView::keys()
{
    QFETCH(bool, connected);
    QFETCH(bool, passedBack);
    QFETCH(int, emitted);
    QFETCH(int, rowAfter);

    QStandardItemModel model;
    fill(model, 3);
    MyListView view(nullptr);
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, 0));
    int received = 0;
    if (connected) {
        // The lambda runs directly inside keyClick, while the event is still alive, so it can pass
        // the pointer straight back.
        connect(&view, &MyListView::keyPressSignal, &view, [&](QKeyEvent* event, QModelIndex index) {
            ++received;
            QCOMPARE(index.row(), 0);
            if (passedBack)
                view.processIgnoredKeyPress(event);
        });
    }
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(received, emitted);
    QCOMPARE(view.currentIndex().row(), rowAfter);
}

void TestMyListView::currentChangeIsSignalled()
{
    QStandardItemModel model;
    fill(model, 2);
    MyListView view(nullptr);
    view.setModel(&model);
    // The spy is attached after setModel, so it counts just the change made on the next line.
    QSignalSpy spy(&view, &MyListView::currentIndexChanged);
    view.setCurrentIndex(model.index(1, 0));
    QCOMPARE(spy.count(), 1);
    // The first at(0) picks the emission, the second its first argument, the new index.
    QCOMPARE(spy.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
}

AMBERVAULT_TEST_WIDGETS(TestMyListView)
#include "tst_mylistview.moc"

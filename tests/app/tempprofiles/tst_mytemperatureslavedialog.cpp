#include "app/tempprofiles/mytemperatureslavedialog.h"
#include "app/tempprofiles/mytemperatureslaveinheritanceview.h"
#include "app/tempprofiles/mytemperatureslavemodel.h"
#include "app/tempprofiles/mytemperatureslaveview.h"
#include "core/tempprofiles/mytemperatureinheritanceitem.h"
#include "core/tempprofiles/mytemperatureinheritancemodel.h"
#include "core/tempprofiles/mytemperatureslavemimedata.h"
#include "support/testmain.h"
#include "support/testtempsensors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace TestTempSensors;

namespace SlaveDialogTest {

// Sensors A (being edited), B, C; A has B as slave (temperature mode only),
// C has A (all three).
struct SlaveRig : Installation
{
    SlaveRig()
        : Installation(3)
    {
        sensors.value("A")->AddDependSensor(slaveRecord(sensors.value("B"), true, false, false));
        sensors.value("C")->AddDependSensor(slaveRecord(sensors.value("A"), true, true, true));
        dialog = std::make_unique<MyTemperatureSlaveDialog>(project.get(), sensors.value("A"), nullptr);
        tree = dialog->findChild<MyTemperatureSlaveInheritanceView*>(QStringLiteral("treeViewInheritance"));
        list = dialog->findChild<MyTemperatureSlaveView*>(QStringLiteral("listviewSlaves"));
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("the dialog was not exposed");
    }

    MyTemperatureInheritanceModel* model() const { return dialog->getInheritanceModel(); }

    // "A", "A/0" (slave 0 of master A), "A/0/1" (its option 1).
    QModelIndex at(const QString& path) const
    {
        const QStringList parts = path.split(QLatin1Char('/'));
        QModelIndex index = model()->index(order.indexOf(sensors.value(parts.first())), 0);
        for (int i = 1; i < parts.size(); ++i)
            index = model()->index(parts.at(i).toInt(), 0, index);
        return index;
    }
    QPoint centreOf(const QString& path) const { return tree->visualRect(at(path)).center(); }
    QPoint belowRows() const
    {
        return QPoint(5, tree->viewport()->height() - 3);
    }

    void click(const QString& path) { QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centreOf(path)); }

    // A sensor dropped at a point of the tree as the framework delivers it.
    bool dropAt(QTempIo* sensor, const QPoint& point)
    {
        MyTemperatureSlaveMimeData data(sensor);
        QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        QDropEvent drop(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &drop);
        return drop.isAccepted();
    }

    // The entries of the context menu opened at point; the entry named
    // choose is clicked, then the menu is closed.
    QStringList menuAt(const QPoint& point, const QString& choose = QString())
    {
        QStringList entries;
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&]() {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    entries.append(action->text());
                for (QAction* action : menu->actions()) {
                    if (!choose.isEmpty() && action->text() == choose)
                        action->trigger();
                }
                menu->close();
            }
        });
        closer.start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, tree->viewport()->mapToGlobal(point));
        QApplication::sendEvent(tree->viewport(), &event);
        closer.stop();
        return entries;
    }

    // The tree as "A[B:100] B[] C[A:111]".
    QString treeText() const
    {
        QStringList masters;
        for (int m = 0; m < model()->rowCount(); ++m) {
            const QModelIndex master = model()->index(m, 0);
            QStringList slaves;
            for (int s = 0; s < model()->rowCount(master); ++s) {
                const auto* slave = dynamic_cast<MyTemperatureInheritanceItemSlave*>(
                    model()->itemOf(model()->index(s, 0, master)));
                slaves.append(QStringLiteral("%1:%2%3%4")
                                  .arg(slave->getIo()->getIoName())
                                  .arg(int(slave->getTemperatureMode()->isActivated()))
                                  .arg(int(slave->getRegulationMode()->isActivated()))
                                  .arg(int(slave->getSetpointMode()->isActivated())));
            }
            masters.append(QStringLiteral("%1[%2]").arg(model()->itemOf(master)->getIo()->getIoName(),
                                                         slaves.join(QLatin1Char(' '))));
        }
        return masters.join(QLatin1Char(' '));
    }

    QStringList savedLists() const
    {
        QStringList lists;
        for (QTempIo* sensor : order)
            lists.append(slavesOf(sensor).join(QLatin1Char(',')));
        return lists;
    }

    std::unique_ptr<MyTemperatureSlaveDialog> dialog;
    MyTemperatureSlaveInheritanceView* tree = nullptr;
    MyTemperatureSlaveView* list = nullptr;
};

// The sensor of the drag a press started, or null.
QTempIo* draggedSensor(QWidget* view)
{
    const QList<QDrag*> drags = view->findChildren<QDrag*>();
    if (drags.isEmpty())
        return nullptr;
    const auto* data = qobject_cast<MyTemperatureSlaveMimeData*>(drags.last()->mimeData());
    return data ? data->getIo() : nullptr;
}

} // namespace SlaveDialogTest

using namespace SlaveDialogTest;

class TestMyTemperatureSlaveDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void construction();
    void leftPressStartsDrag();
    void emptyListStartsNoDrag();
    void dropOnMasterRow();
    void refusedDrops_data();
    void refusedDrops();
    void contextMenu_data();
    void contextMenu();
    void deleteKey_data();
    void deleteKey();
    void optionClickToggles();
    void keysAreConsumed_data();
    void keysAreConsumed();
    void okWritesEverySensor();
    void cancelLeavesSlaveLists();
};

void TestMyTemperatureSlaveDialog::cleanup()
{
    // Drags end with a deferred delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMyTemperatureSlaveDialog::construction()
{
    SlaveRig rig;
    QCOMPARE(rig.dialog->objectName(), QStringLiteral("MyTemperatureSlaveDialog"));
    QCOMPARE(rig.dialog->windowTitle(), QStringLiteral("Temperature sensor inheritance"));
    QVERIFY(rig.tree);
    QVERIFY(rig.list);
    QCOMPARE(rig.tree->dragDropMode(), QAbstractItemView::DropOnly);
    QCOMPARE(rig.tree->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(rig.tree->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(rig.tree->acceptDrops());
    QVERIFY(rig.tree->viewport()->acceptDrops());
    QVERIFY(rig.tree->isExpanded(rig.at("A")));
    QVERIFY(rig.tree->isExpanded(rig.at("A/0")));
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:100] B[] C[A:111]"));
    QCOMPARE(rig.list->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!rig.list->verticalHeader()->isVisible());
    QVERIFY(!rig.list->showGrid());
    auto* buttons = rig.dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonOkCancelBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    MyTemperatureSlaveModel* sensors = rig.dialog->getSlaveModel();
    QCOMPARE(sensors->getIos(), rig.order);
    QCOMPARE(sensors->rowCount(), 3);
    QCOMPARE(sensors->columnCount(), 1);
    QCOMPARE(sensors->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sensor list"));
    QVERIFY(!sensors->headerData(0, Qt::Vertical).isValid());
    QCOMPARE(sensors->data(sensors->index(1, 0)).toString(), rig["B"]->getNameWithAddress(false, false, false));
    QVERIFY(!sensors->data(sensors->index(1, 0), Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!sensors->data(sensors->index(1, 0), Qt::ToolTipRole).isValid());
}

void TestMyTemperatureSlaveDialog::leftPressStartsDrag()
{
    SlaveRig rig;
    const QPoint rowC = rig.list->visualRect(rig.list->model()->index(2, 0)).center();
    QTest::mousePress(rig.list->viewport(), Qt::RightButton, {}, rowC);
    QVERIFY(!draggedSensor(rig.list));
    QVERIFY(!rig.list->selectionModel()->hasSelection());
    QTest::mouseRelease(rig.list->viewport(), Qt::RightButton, {}, rowC);

    QTest::mousePress(rig.list->viewport(), Qt::LeftButton, {}, rowC);
    QCOMPARE(draggedSensor(rig.list), rig["C"]);
    QCOMPARE(rig.list->selectionModel()->selectedIndexes().value(0).row(), 2);
    // The list keeps its rows whatever the drag did.
    QCOMPARE(rig.list->model()->rowCount(), 3);
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:100] B[] C[A:111]"));
}

void TestMyTemperatureSlaveDialog::emptyListStartsNoDrag()
{
    SlaveRig rig;
    QTest::mousePress(rig.list->viewport(), Qt::LeftButton, {}, QPoint(5, rig.list->viewport()->height() - 3));
    QVERIFY(!draggedSensor(rig.list));

    Installation empty(0);
    MyTemperatureSlaveDialog dialog(empty.project.get(), nullptr, nullptr);
    auto* list = dialog.findChild<MyTemperatureSlaveView*>(QStringLiteral("listviewSlaves"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!draggedSensor(list));
}

void TestMyTemperatureSlaveDialog::dropOnMasterRow()
{
    SlaveRig rig;
    QVERIFY(rig.dropAt(rig["C"], rig.centreOf("B")));
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:100] B[C:100] C[A:111]"));
    // The new row shows its options.
    QVERIFY(rig.tree->isExpanded(rig.at("B/0")));
    // Between two slave rows counts as a drop on their master.
    QVERIFY(rig.dropAt(rig["C"], rig.tree->visualRect(rig.at("A/0")).bottomLeft() + QPoint(20, 0)));
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:100 C:100] B[C:100] C[A:111]"));
    // Nothing reaches the project before OK.
    QCOMPARE(rig.savedLists(), QStringList({"B:1:0:0", "", "A:1:1:1"}));
}

void TestMyTemperatureSlaveDialog::refusedDrops_data()
{
    QTest::addColumn<QString>("sensor");
    QTest::addColumn<QString>("target"); // a row path, or "" for below the rows

    QTest::newRow("on an option row") << "C" << "A/0/1";
    QTest::newRow("on a slave row") << "C" << "A/0";
    QTest::newRow("on empty space") << "C" << "";
    QTest::newRow("the edited sensor on its own master row") << "A" << "A";
    QTest::newRow("a slave it already has") << "B" << "A";
}

void TestMyTemperatureSlaveDialog::refusedDrops()
{
    QFETCH(QString, sensor);
    QFETCH(QString, target);
    SlaveRig rig;
    const QPoint point = target.isEmpty() ? rig.belowRows() : rig.centreOf(target);
    QVERIFY(!rig.dropAt(rig[sensor], point));
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:100] B[] C[A:111]"));
}

void TestMyTemperatureSlaveDialog::contextMenu_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("slave row") << "C/0" << QStringList{"Delete"};
    QTest::newRow("master row") << "C" << QStringList{};
    QTest::newRow("option row") << "C/0/2" << QStringList{};
    QTest::newRow("empty space") << "" << QStringList{};
}

void TestMyTemperatureSlaveDialog::contextMenu()
{
    QFETCH(QString, row);
    QFETCH(QStringList, entries);
    SlaveRig rig;
    // A slave marked earlier is not what an empty spot offers.
    rig.click(QStringLiteral("A/0"));
    const QPoint point = row.isEmpty() ? rig.belowRows() : rig.centreOf(row);
    QCOMPARE(rig.menuAt(point), entries);
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:100] B[] C[A:111]"));
    // The menu's Delete removes the slave row with its options.
    if (!entries.isEmpty()) {
        QCOMPARE(rig.menuAt(point, QStringLiteral("Delete")), entries);
        QCOMPARE(rig.treeText(), QStringLiteral("A[B:100] B[] C[]"));
        QCOMPARE(rig.model()->rowCount(rig.at("C")), 0);
    }
}

void TestMyTemperatureSlaveDialog::deleteKey_data()
{
    QTest::addColumn<QString>("clicked"); // "" for no click
    QTest::addColumn<QString>("tree");

    QTest::newRow("after a slave row") << "A/0" << "A[] B[] C[A:111]";
    QTest::newRow("after a master row") << "A" << "A[B:100] B[] C[A:111]";
    QTest::newRow("after an option row") << "C/0/0" << "A[B:100] B[] C[A:011]";
    QTest::newRow("without a click") << "" << "A[B:100] B[] C[A:111]";
}

void TestMyTemperatureSlaveDialog::deleteKey()
{
    QFETCH(QString, clicked);
    QFETCH(QString, tree);
    SlaveRig rig;
    if (!clicked.isEmpty())
        rig.click(clicked);
    QTest::keyClick(rig.tree, Qt::Key_Delete);
    QCOMPARE(rig.treeText(), tree);
    // Once removed, the mark is gone: a second Delete removes nothing more.
    QTest::keyClick(rig.tree, Qt::Key_Delete);
    QCOMPARE(rig.treeText(), tree);
}

void TestMyTemperatureSlaveDialog::optionClickToggles()
{
    SlaveRig rig;
    rig.click(QStringLiteral("A/0/2"));
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:101] B[] C[A:111]"));
    const QIcon yes(QStringLiteral(":/Icons/YesVGreen"));
    QCOMPARE(rig.model()->data(rig.at("A/0/2"), Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
             yes.pixmap(16).toImage());
    rig.click(QStringLiteral("A/0/2"));
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:100] B[] C[A:111]"));
    // A click on a slave or master row switches nothing.
    rig.click(QStringLiteral("A/0"));
    rig.click(QStringLiteral("C"));
    QCOMPARE(rig.treeText(), QStringLiteral("A[B:100] B[] C[A:111]"));
}

void TestMyTemperatureSlaveDialog::keysAreConsumed_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestMyTemperatureSlaveDialog::keysAreConsumed()
{
    QFETCH(int, key);
    SlaveRig rig;
    rig.tree->setFocus();
    rig.tree->setCurrentIndex(rig.at("A"));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(rig.tree, &press);
    QVERIFY(press.isAccepted());
    QTest::keyClick(rig.tree, Qt::Key(key));
    QVERIFY(rig.dialog->isVisible());
    QCOMPARE(rig.dialog->result(), 0);
    QCOMPARE(rig.tree->currentIndex(), rig.at("A"));
    QVERIFY(rig.tree->isExpanded(rig.at("A")));
    QCOMPARE(rig.savedLists(), QStringList({"B:1:0:0", "", "A:1:1:1"}));
}

void TestMyTemperatureSlaveDialog::okWritesEverySensor()
{
    SlaveRig rig;
    QVERIFY(rig.dropAt(rig["C"], rig.centreOf("B")));
    rig.click(QStringLiteral("B/0/1"));
    rig.click(QStringLiteral("A/0"));
    QTest::keyClick(rig.tree, Qt::Key_Delete);
    // OK closes the dialog as accepted first, then writes.
    QStringList listsWhenAccepted;
    connect(rig.dialog.get(), &QDialog::accepted, [&]() { listsWhenAccepted = rig.savedLists(); });
    auto* buttons = rig.dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonOkCancelBox"));
    buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(rig.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!rig.dialog->isVisible());
    QCOMPARE(listsWhenAccepted, QStringList({"B:1:0:0", "", "A:1:1:1"}));
    QCOMPARE(rig.savedLists(), QStringList({"", "C:1:1:0", "A:1:1:1"}));
    // The slave dialog leaves marking the project to the window that opened it.
    QVERIFY(!rig.project->isModified());
}

void TestMyTemperatureSlaveDialog::cancelLeavesSlaveLists()
{
    SlaveRig rig;
    const QByteArray before = projectBytes(*rig.project);
    QVERIFY(!before.isEmpty());
    QVERIFY(rig.dropAt(rig["C"], rig.centreOf("B")));
    QVERIFY(rig.dropAt(rig["B"], rig.centreOf("C")));
    rig.click(QStringLiteral("C/0/0"));
    rig.click(QStringLiteral("A/0"));
    QTest::keyClick(rig.tree, Qt::Key_Delete);
    QCOMPARE(rig.treeText(), QStringLiteral("A[] B[C:100] C[A:011 B:100]"));
    auto* buttons = rig.dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonOkCancelBox"));
    buttons->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(rig.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(rig.savedLists(), QStringList({"B:1:0:0", "", "A:1:1:1"}));
    QVERIFY(!rig.project->isModified());
    QCOMPARE(projectBytes(*rig.project), before);
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureSlaveDialog)
#include "tst_mytemperatureslavedialog.moc"

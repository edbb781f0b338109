/*
 * Checks how MyTreeWidget answers presses, drags, hovering, keys, double-clicks and tooltip
 * requests, and how addListItem turns a record into a list entry. Each tree test builds its own
 * Rig, feeds it hand-made events and compares item states with what the Rig's signal connections
 * have collected. The events are delivered synchronously, so only the checks on hovering have to
 * let the event loop run, through QTRY_VERIFY or qWait. The drag distance and the hover delay
 * apply to the whole process, which is why they are set once before the first test and set again
 * after the last.
 */
#include "core/foundation/qnodedata.h"
#include "core/modules/qbasemodule.h"
#include "gui/trees/mytreewidget.h"
#include "gui/trees/treetestsupport.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QApplication>
#include <QDrag>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace TestTreeInteractionRig {

// Drag events outside a real drag reach no widget through the application,
// so the test hands them to the viewport handling itself.
class Tree : public MyTreeWidget
{
public:
    using MyTreeWidget::viewportEvent;
};

// Two collapsed parents with two children each, shown, with a spare row of
// empty space below the last item.
struct Rig
{
    Tree tree;
    QTreeWidgetItem* first = nullptr;
    QTreeWidgetItem* second = nullptr;
    // The items the drag moves, keys and tooltip requests were reported with.
    QList<QTreeWidgetItem*> moveItems;
    // Stays empty for a key the tree handles itself, which is how ownKeys tells the two kinds
    // apart.
    QList<QTreeWidgetItem*> keyItems;
    // Positions are kept as the signal gives them; the tooltips test expects global coordinates.
    // The item is null when the mouse is over empty space.
    QList<QPair<QPoint, QTreeWidgetItem*>> tooltipRequests;
    int itemDoubleClicks = 0;

    // The connections capture this Rig's address, so a Rig has to stay where it was built.
    Rig()
    {
        tree.setHeaderHidden(true);
        first = tree.addRootNode(nullptr, QStringLiteral("first"), false, false, false);
        second = tree.addRootNode(nullptr, QStringLiteral("second"), false, false, false);
        for (QTreeWidgetItem* parent : {first, second}) {
            for (const char* name : {"a", "b"})
                tree.addChildNode(parent, nullptr, QLatin1String(name), false, false, false);
        }
        tree.resize(300, 300);
        // As the main window's trees, which report every move for tooltips.
        tree.setMouseTracking(true);
        tree.show();
        // The filter goes in after the nodes are added and the tree is shown, so children created
        // during that set-up are not recorded. The list pointer has to be set before the next
        // child is added, because the filter uses it without a check.
        tree.installEventFilter(&dragCatcher);
        dragCatcher.children = &newChildren;
        QObject::connect(&tree, &MyTreeWidget::dragMoveSignal,
                         [this](QTreeWidgetItem* item, QDragMoveEvent*) { moveItems.append(item); });
        QObject::connect(&tree, &MyTreeWidget::keyPressSignal,
                         [this](QKeyEvent*, QTreeWidgetItem* item) { keyItems.append(item); });
        QObject::connect(&tree, &MyTreeWidget::tooltipRequested,
                         [this](const QPoint& pos, QTreeWidgetItem* item) { tooltipRequests.append({pos, item}); });
        QObject::connect(&tree, &QTreeWidget::itemDoubleClicked, [this] { ++itemDoubleClicks; });
    }

    // visualItemRect answers in viewport coordinates, the same ones that the mouse and drag events
    // below carry. The item must be visible: for a child of a collapsed parent the rectangle is
    // empty.
    QPoint centreOf(QTreeWidgetItem* item) const { return tree.visualItemRect(item).center(); }
    // Five pixels above the lower edge of the viewport. This is only empty while the rows end
    // above it, as they do with two collapsed parents in a tree 300 pixels high.
    QPoint emptySpace() const { return QPoint(20, tree.viewport()->height() - 5); }

    // button is the one that caused the event and buttons are those held once it has happened. A
    // left press therefore passes left twice, a release passes left and none, and a move passes
    // none and whatever is held. The event goes to the viewport, since that is the widget that
    // receives the mouse in an item view.
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, tree.viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(tree.viewport(), &event);
    }
    void leftPress(QPoint pos) { mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
    void moveHeld(QPoint pos) { mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }

    // The event only points to the mime data, so that object is a member of the Rig and outlives
    // the call. It has no formats: the tree gets nothing to recognise the drag by.
    void dragMove(QPoint pos)
    {
        QDragMoveEvent event(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        tree.viewportEvent(&event);
    }
    // Keys go to the tree itself and not to its viewport, because the tree is the widget that
    // holds the keyboard focus.
    void key(int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&tree, &event);
    }

    // A child is not yet a QDrag when it is added: its kind is read later.
    struct DragCatcher : QObject
    {
        // Points to the Rig's newChildren, which is not owned here.
        QList<QPointer<QObject>>* children = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // ChildAdded is sent while the child is still being constructed, so a cast to QDrag at
            // this point would fail. Only the pointer is stored, and drags() casts it once
            // construction is over.
            if (event->type() == QEvent::ChildAdded)
                children->append(static_cast<QChildEvent*>(event)->child());
            return QObject::eventFilter(watched, event);
        }
    } dragCatcher;
    // QPointer turns null when its object is deleted, so a child that has already gone is skipped
    // by drags() and never dereferenced.
    QList<QPointer<QObject>> newChildren;

    // Counts only drags that still exist at the time of the call. Tests therefore ask right after
    // the move, before the event loop runs again.
    QList<QDrag*> drags() const
    {
        QList<QDrag*> found;
        for (const QPointer<QObject>& child : newChildren) {
            if (auto* drag = qobject_cast<QDrag*>(child.data()))
                found.append(drag);
        }
        return found;
    }
    QMimeData mime;
};

} // namespace TestTreeInteractionRig

// Qt Test runs the private slots in the order of declaration, except for the special names: a slot
// ending in _data supplies the rows for its namesake, and cleanup runs after each row. Q_OBJECT in
// a .cpp file is also why the .moc include at the end has to stay.
class TestTreeInteraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void pressOnEmptySpaceClearsCurrentAndSelection();
    void pressAndReleaseReportedWhenAsked();
    void dragStart_data();
    void dragStart();
    void dragCarriesNothingButAPicture();
    void hoverOpensTheItemADragRestsOn();
    void hoverMovingOnRestartsTheDelay();
    void hoverOnEmptySpaceOrLeavingOpensNothing();
    void dropsAndEntersFromOutsideTheProgramAreNotReported();
    void ownKeys_data();
    void ownKeys();
    void ownerDecidesOnStandardKeyHandling_data();
    void ownerDecidesOnStandardKeyHandling();
    void doubleClick_data();
    void doubleClick();
    void tooltips_data();
    void tooltips();
    void listItemOfAModule();

private:
    // The application's own drag distance, kept from initTestCase until cleanupTestCase restores
    // it.
    int m_startDragDistance = 0;
};

void TestTreeInteraction::initTestCase()
{
    using namespace TestTreeInteractionRig;
    // Registers the resources by hand, which Qt requires when they are linked in from a static
    // library.
    Q_INIT_RESOURCE(ambervault);
    m_startDragDistance = QApplication::startDragDistance();
    // The rows of dragStart are worked out for this distance; changing it changes which of them
    // should start a drag.
    QApplication::setStartDragDistance(10);
    // Short enough to keep the tests quick. The tests that expect nothing to open wait four times
    // the delay, 160 ms.
    MyTreeWidget::setHoverDelayMs(40);
}

void TestTreeInteraction::cleanupTestCase()
{
    using namespace TestTreeInteractionRig;
    QApplication::setStartDragDistance(m_startDragDistance);
    // Unlike the drag distance, the delay is not read beforehand, so a fixed value is set here.
    MyTreeWidget::setHoverDelayMs(1000);
}

void TestTreeInteraction::cleanup()
{
    using namespace TestTreeInteractionRig;
    QToolTip::hideText();
}

// The tree has to begin with a current and selected item, or the checks after the press would pass
// without the press doing anything.
void TestTreeInteraction::pressOnEmptySpaceClearsCurrentAndSelection()
{
    using namespace TestTreeInteractionRig;
    Rig rig;
    rig.tree.setCurrentItem(rig.second);
    QVERIFY(rig.second->isSelected());
    rig.leftPress(rig.emptySpace());
    QCOMPARE(rig.tree.currentItem(), nullptr);
    QVERIFY(rig.tree.selectedItems().isEmpty());
}

// Reporting is off until it is asked for, so the first press counts nothing. After that the press
// and the release both arrive through mousePressed, which makes two.
void TestTreeInteraction::pressAndReleaseReportedWhenAsked()
{
    using namespace TestTreeInteractionRig;
    Rig rig;
    int pressed = 0;
    QObject::connect(&rig.tree, &MyTreeWidget::mousePressed, [&pressed] { ++pressed; });
    rig.leftPress(rig.centreOf(rig.first));
    QCOMPARE(pressed, 0);
    rig.tree.allowEmitMousePressEvent(true);
    rig.leftPress(rig.centreOf(rig.first));
    rig.mouse(QEvent::MouseButtonRelease, rig.centreOf(rig.first), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(pressed, 2);
    // The current item was already set when the signal came: the standard
    // handling runs after it.
    QCOMPARE(rig.tree.currentItem(), rig.first);
}

void TestTreeInteraction::dragStart_data()
{
    using namespace TestTreeInteractionRig;
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("secondSelected");
    QTest::addColumn<bool>("multiDragAllowed");
    QTest::addColumn<QPoint>("rightPressOffset");
    QTest::addColumn<bool>("starts");

    // The distance is measured as horizontal plus vertical steps: 3 + 2 = 5 is too short, 6 + 5 =
    // 11 is enough, and 4 + 6 = 10 shows that the limit itself counts and that direction does not
    // matter. A straight line would give about 7.8 for the second row and start nothing.
    const QPoint none(0, 0);
    QTest::newRow("3 right and 2 down is below 10") << QPoint(3, 2) << false << true << none << false;
    QTest::newRow("6 right and 5 down reaches 10") << QPoint(6, 5) << false << true << none << true;
    QTest::newRow("exactly the distance, left and up") << QPoint(-4, -6) << false << true << none << true;
    QTest::newRow("two selected, multi-drag off") << QPoint(6, 5) << true << false << none << false;
    QTest::newRow("two selected, multi-drag on") << QPoint(6, 5) << true << true << none << true;
    // The right press 8 pixels further right does not move the start: the
    // move is 11 pixels from the left press, 3 from the right one.
    QTest::newRow("a right press keeps the start") << QPoint(11, 0) << false << true << QPoint(8, 0) << true;
}

void TestTreeInteraction::dragStart()
{
    using namespace TestTreeInteractionRig;
    QFETCH(QPoint, move);
    QFETCH(bool, secondSelected);
    QFETCH(bool, multiDragAllowed);
    QFETCH(QPoint, rightPressOffset);
    QFETCH(bool, starts);

    Rig rig;
    rig.tree.allowMultiSelectionDrag(multiDragAllowed);
    // Twenty pixels left of the centre leaves room for the offsets to the right, up to 11 pixels,
    // while staying in the row of the first item.
    const QPoint start = rig.centreOf(rig.first) - QPoint(20, 0);
    rig.leftPress(start);
    rig.mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    if (secondSelected)
        rig.second->setSelected(true);
    // Selecting the second item must not make it current, as a drag starts only from the current
    // item.
    QCOMPARE(rig.tree.currentItem(), rig.first);
    // A null offset means that the row has no right press.
    if (!rightPressOffset.isNull()) {
        rig.mouse(QEvent::MouseButtonPress, start + rightPressOffset, Qt::RightButton, Qt::RightButton);
        rig.mouse(QEvent::MouseButtonRelease, start + rightPressOffset, Qt::RightButton, Qt::NoButton);
    }
    rig.moveHeld(start + move);
    // The button was released before this move, so the row also relies on the start position
    // outliving the release.
    QCOMPARE(rig.drags().size(), starts ? 1 : 0);
}

void TestTreeInteraction::dragCarriesNothingButAPicture()
{
    using namespace TestTreeInteractionRig;
    Rig rig;
    const QPoint start = rig.centreOf(rig.second);
    rig.leftPress(start);
    // Without the left button, and from an item that is not current, nothing starts.
    rig.mouse(QEvent::MouseMove, start + QPoint(0, 30), Qt::NoButton, Qt::RightButton);
    // The press made the second item current. Making the first one current leaves the press
    // position as it was, so the next move is long enough and fails only because of the item.
    rig.tree.setCurrentItem(rig.first);
    rig.moveHeld(start + QPoint(0, 30));
    QVERIFY(rig.drags().isEmpty());

    rig.tree.setCurrentItem(rig.second);
    rig.moveHeld(start + QPoint(0, 30));
    // A failed comparison leaves the test here, so first() is never called on an empty list.
    QCOMPARE(rig.drags().size(), 1);
    QDrag* drag = rig.drags().first();
    QVERIFY(drag);
    // The source is how a receiving tree can tell a drag of this program from one that comes from
    // elsewhere.
    QCOMPARE(drag->source(), static_cast<QObject*>(&rig.tree));
    QVERIFY(drag->mimeData()->formats().isEmpty());
    QCOMPARE(drag->pixmap().size(), QSize(MyTreeWidget::dragPictureWidth, MyTreeWidget::dragPictureHeight));
    QCOMPARE(drag->supportedActions(), Qt::CopyAction | Qt::MoveAction);
    const QImage picture = drag->pixmap().toImage();
    // Transparent where neither icon nor text is drawn.
    QCOMPARE(qAlpha(picture.pixel(185, 19)), 0);
}

void TestTreeInteraction::hoverOpensTheItemADragRestsOn()
{
    using namespace TestTreeInteractionRig;
    Rig rig;
    // The tree logs this line when the delay runs out. Qt Test fails the test if an announced
    // message does not come, so this also checks that the timer fired.
    QTest::ignoreMessage(QtDebugMsg, "Timer ended");
    rig.dragMove(rig.centreOf(rig.first));
    QVERIFY(!rig.first->isExpanded());
    QTRY_VERIFY(rig.first->isExpanded());
    // Still the hovered item after it opened: closing it and moving within it
    // does not open it again.
    rig.first->setExpanded(false);
    // One pixel to the right is still the same item, so the delay must not start anew.
    rig.dragMove(rig.centreOf(rig.first) + QPoint(1, 0));
    QTest::qWait(4 * MyTreeWidget::getHoverDelayMs());
    QVERIFY(!rig.first->isExpanded());
}

void TestTreeInteraction::hoverMovingOnRestartsTheDelay()
{
    using namespace TestTreeInteractionRig;
    Rig rig;
    // No event runs between the two moves, so the first item's delay cannot end.
    rig.dragMove(rig.centreOf(rig.first));
    rig.dragMove(rig.centreOf(rig.second));
    QTRY_VERIFY(rig.second->isExpanded());
    QVERIFY(!rig.first->isExpanded());
    // Both moves are reported at once, whether or not the hover delay ever ends.
    QCOMPARE(rig.moveItems, QList<QTreeWidgetItem*>({rig.first, rig.second}));
}

void TestTreeInteraction::hoverOnEmptySpaceOrLeavingOpensNothing()
{
    using namespace TestTreeInteractionRig;
    Rig rig;
    // Collects the log from here on, so a timer that ended without opening anything would still be
    // noticed.
    TestLog::Lines log;
    rig.dragMove(rig.centreOf(rig.first));
    // The two ways of ending a hover are tried in turn: empty space ends that of the first item,
    // and the leave event ends that of the second. Nothing runs the event loop until both have
    // happened.
    rig.dragMove(rig.emptySpace());
    rig.dragMove(rig.centreOf(rig.second));
    QDragLeaveEvent leave;
    rig.tree.viewportEvent(&leave);
    QTest::qWait(4 * MyTreeWidget::getHoverDelayMs());
    QVERIFY(!rig.first->isExpanded());
    QVERIFY(!rig.second->isExpanded());
    QVERIFY(!log.lines().contains(QStringLiteral("Timer ended")));
    // Every move is reported, the empty space with a null item.
    QCOMPARE(rig.moveItems, QList<QTreeWidgetItem*>({rig.first, nullptr, rig.second}));
}

void TestTreeInteraction::dropsAndEntersFromOutsideTheProgramAreNotReported()
{
    using namespace TestTreeInteractionRig;
    Rig rig;
    int entered = 0;
    int dropped = 0;
    QObject::connect(&rig.tree, &MyTreeWidget::dragEnterSignal, [&entered] { ++entered; });
    QObject::connect(&rig.tree, &MyTreeWidget::dragDropSignal, [&dropped] { ++dropped; });
    // No real drag is running, so these events have no source object, just like a drag from
    // another program. Drop events start out ignored, so the check on isAccepted below shows that
    // the tree did not accept this one.
    QDragEnterEvent enter(rig.centreOf(rig.first), Qt::CopyAction, &rig.mime, Qt::LeftButton, Qt::NoModifier);
    rig.tree.viewportEvent(&enter);
    rig.dragMove(rig.centreOf(rig.first));
    QDropEvent drop(rig.centreOf(rig.first), Qt::CopyAction, &rig.mime, Qt::LeftButton, Qt::NoModifier);
    rig.tree.viewportEvent(&drop);
    QCOMPARE(entered, 0);
    QCOMPARE(dropped, 0);
    // The widget never accepts a drag itself.
    QVERIFY(!enter.isAccepted());
    // A drop without source leaves the hover as it was: the item still opens.
    QTRY_VERIFY(rig.first->isExpanded());
}

void TestTreeInteraction::ownKeys_data()
{
    using namespace TestTreeInteractionRig;
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("startExpanded");
    QTest::addColumn<bool>("expandedAfter");
    QTest::addColumn<bool>("reported");

    // Stored as int, since the columns are plain numbers; ownKeys converts the value back to
    // KeyboardModifiers.
    const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("Ctrl+Alt+F collapses all") << ctrlAlt << int(Qt::Key_F) << true << false << false;
    QTest::newRow("Ctrl+Alt+U expands all") << ctrlAlt << int(Qt::Key_U) << false << true << false;
    // One modifier too many or too few leaves the shortcut to the owner: the items keep their
    // state and the key is reported.
    QTest::newRow("Ctrl+Alt+Shift+F is the owner's") << int(ctrlAlt | Qt::ShiftModifier) << int(Qt::Key_F) << true
                                                     << true << true;
    QTest::newRow("Ctrl+U is the owner's") << int(Qt::ControlModifier) << int(Qt::Key_U) << false << false << true;
}

void TestTreeInteraction::ownKeys()
{
    using namespace TestTreeInteractionRig;
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(bool, startExpanded);
    QFETCH(bool, expandedAfter);
    QFETCH(bool, reported);

    Rig rig;
    // The current item is the one that a reported key carries, hence the second item in the
    // expected list.
    rig.tree.setCurrentItem(rig.second);
    rig.first->setExpanded(startExpanded);
    rig.second->setExpanded(startExpanded);
    rig.key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(rig.first->isExpanded(), expandedAfter);
    QCOMPARE(rig.second->isExpanded(), expandedAfter);
    QCOMPARE(rig.keyItems, reported ? QList<QTreeWidgetItem*>({rig.second}) : QList<QTreeWidgetItem*>());
}

void TestTreeInteraction::ownerDecidesOnStandardKeyHandling_data()
{
    using namespace TestTreeInteractionRig;
    QTest::addColumn<bool>("ownerIgnores");
    QTest::addColumn<QString>("currentAfter");
    QTest::newRow("left accepted: no standard handling") << false << "first";
    QTest::newRow("ignored: the arrow moves on") << true << "second";
}

void TestTreeInteraction::ownerDecidesOnStandardKeyHandling()
{
    using namespace TestTreeInteractionRig;
    QFETCH(bool, ownerIgnores);
    QFETCH(QString, currentAfter);
    Rig rig;
    rig.tree.setCurrentItem(rig.first);
    // A key event starts out accepted. The slot runs inside the emit, so the tree sees the owner's
    // decision as soon as the signal returns.
    QObject::connect(&rig.tree, &MyTreeWidget::keyPressSignal, [ownerIgnores](QKeyEvent* event, QTreeWidgetItem*) {
        if (ownerIgnores)
            event->ignore();
    });
    // With both parents collapsed, the next visible row below the first item is the second one,
    // not a child.
    rig.key(Qt::Key_Down, Qt::NoModifier);
    QCOMPARE(rig.tree.currentItem()->text(0), currentAfter);
}

void TestTreeInteraction::doubleClick_data()
{
    using namespace TestTreeInteractionRig;
    QTest::addColumn<bool>("blocked");
    QTest::newRow("standard") << false;
    QTest::newRow("blocked") << true;
}

void TestTreeInteraction::doubleClick()
{
    using namespace TestTreeInteractionRig;
    QFETCH(bool, blocked);
    Rig rig;
    rig.tree.blockDouleClickEvent(blocked);
    // Watches the signal of the base view as well as itemDoubleClicked, so a blocked double-click
    // must be silent at both levels.
    QSignalSpy viewDoubleClicked(&rig.tree, &QAbstractItemView::doubleClicked);
    // What the window system sends for a double-click.
    const QPoint pos = rig.centreOf(rig.first);
    rig.leftPress(pos);
    rig.mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    rig.leftPress(pos);
    rig.mouse(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    rig.mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(rig.first->isExpanded(), !blocked);
    QCOMPARE(rig.itemDoubleClicks, blocked ? 0 : 1);
    QCOMPARE(viewDoubleClicked.count(), blocked ? 0 : 1);
}

void TestTreeInteraction::tooltips_data()
{
    using namespace TestTreeInteractionRig;
    QTest::addColumn<bool>("legacy");
    QTest::newRow("the owner's tooltips") << false;
    QTest::newRow("legacy tooltips") << true;
}

void TestTreeInteraction::tooltips()
{
    using namespace TestTreeInteractionRig;
    QFETCH(bool, legacy);
    Rig rig;
    rig.tree.setUseLegacyToolTip(legacy);
    rig.first->setToolTip(0, QStringLiteral("first's tooltip"));

    const QPoint pos = rig.centreOf(rig.first);
    const QPoint global = rig.tree.viewport()->mapToGlobal(pos);
    QHelpEvent help(QEvent::ToolTip, pos, global);
    QCoreApplication::sendEvent(rig.tree.viewport(), &help);
    // Checked before the mouse moves, because this concerns the answer to the tooltip event alone.
    // With legacy off, the text set on the item must not appear.
    QCOMPARE(QToolTip::isVisible(), legacy);
    if (legacy)
        QCOMPARE(QToolTip::text(), QStringLiteral("first's tooltip"));

    rig.mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    rig.mouse(QEvent::MouseMove, rig.emptySpace(), Qt::NoButton, Qt::NoButton);
    // The two moves give one request each, the first with the item and the second with null, which
    // lets the owner take its tooltip down. In legacy mode no request is sent.
    QCOMPARE(rig.tooltipRequests.size(), legacy ? 0 : 2);
    if (!legacy) {
        QCOMPARE(rig.tooltipRequests.at(0).first, global);
        QCOMPARE(rig.tooltipRequests.at(0).second, rig.first);
        QCOMPARE(rig.tooltipRequests.at(1).second, nullptr);
    }
}

void TestTreeInteraction::listItemOfAModule()
{
    using namespace TestTreeInteractionRig;
    // Declared before the record, which is built on a plain pointer to it, so the module is
    // destroyed after the record.
    const std::unique_ptr<QBaseModule> module = TestModules::dummyModule(6, 0x31);
    module->setModuleName(QStringLiteral("Relays"));
    QNodeData record(module.get());
    QListWidget list;
    list.addItem(QStringLiteral("before"));
    // A null record gives null and adds nothing; the count of two further down, for "before" and
    // the module, confirms it.
    QCOMPARE(addListItem(&list, nullptr), nullptr);
    QListWidgetItem* item = addListItem(&list, &record);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(1), item);
    QCOMPARE(item->type(), 0);
    QCOMPARE(item->text(), QStringLiteral("Relays [%1]").arg(module->getAbsoluteAdrInString(false)));
    // The item carries the address of the record and not a copy, so the record has to live as long
    // as the item is used.
    QCOMPARE(item->data(MyTreeWidget::NodeDataRole).value<QNodeData*>(), &record);
    const QString iconName = MyTreeWidget::getQNodeDataIconName(record, false);
    QVERIFY(!iconName.isEmpty());
    // Icons cannot be compared directly, so both are rendered at 16 by 16 and compared as images.
    QCOMPARE(item->icon().pixmap(16, 16).toImage(), QIcon(iconName).pixmap(16, 16).toImage());
    // The record stays the caller's.
    list.clear();
    QCOMPARE(record.getNodeType(), qint32(QNodeData::NodeModule));
}

AMBERVAULT_TEST_WIDGETS(TestTreeInteraction)
#include "tst_treeinteraction.moc"

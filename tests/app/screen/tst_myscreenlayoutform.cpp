/*
 * Drives the screen layout editor over the touch screen modules of a test project and checks what
 * its trees show, what keys, drops and menus change, and what OK writes back. A test builds a Rig,
 * opens the form on an I/O of a screen, acts on the trees and reads the module again after OK or
 * Cancel. Trees and stored layouts are compared as one line of text: treeText() walks the rows,
 * while layoutText() builds the same notation from the layout's flat item list. The form edits
 * copies, so the module's layout changes only with OK.
 */
#include "app/screen/myscreenlayoutform.h"
#include "app/objects/objectformfixture.h"
#include "core/foundation/qnodedata.h"
#include "core/io/myabstractobject.h"
#include "core/io/qdimio.h"
#include "core/io/qtempio.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamglobal.h"
#include "gui/trees/mytreewidget.h"
#include "support/testmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace ObjectFormFixture;

namespace ScreenLayoutTest {

// The record hangs on column 0 of the row. A row without one yields null as well, since an empty
// QVariant converts to a null pointer.
QNodeData* recordOf(const QTreeWidgetItem* row)
{
    return row ? row->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The name of the object a row points at.
QString nameOf(const QTreeWidgetItem* row)
{
    const QNodeData* record = recordOf(row);
    if (!record)
        return QStringLiteral("?");
    QBaseIo* io = nullptr;
    QMemoObj* memo = nullptr;
    QZoneObj* zone = nullptr;
    QHorlObj* clock = nullptr;
    QAmbScene* scene = nullptr;
    MyRoomObject* room = nullptr;
    // getData() is overloaded by pointer type and returns true for the kind the record holds, so
    // the kinds are tried one after another and the first hit gives the name. A record of none of
    // these kinds ends as "?".
    if (record->getData(&io))
        return io->getIoName();
    if (record->getData(&memo))
        return memo->getName();
    if (record->getData(&zone))
        return zone->getName();
    if (record->getData(&clock))
        return clock->getName();
    if (record->getData(&scene))
        return scene->getName();
    if (record->getData(&room))
        return room->getName();
    return QStringLiteral("?");
}

// Works from the leaves up: a row without children gives its bare name, a holder adds its children
// in brackets, as in "Kitchen(Lamp)". An empty room therefore reads just like an object.
QString rowText(const QTreeWidgetItem* row)
{
    QStringList inner;
    for (int index = 0; index < row->childCount(); ++index)
        inner.append(rowText(row->child(index)));
    return inner.isEmpty() ? nameOf(row) : QStringLiteral("%1(%2)").arg(nameOf(row), inner.join(QLatin1Char(',')));
}

// "Ground(Kitchen(Lamp),Fan) Spot": top-level rows with what they hold.
QString treeText(const QTreeWidget* tree)
{
    QStringList rows;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        rows.append(rowText(tree->topLevelItem(index)));
    return rows.join(QLatin1Char(' '));
}

// The counterpart of nameOf() for items of a stored layout; the item's type decides which accessor
// may be used. Both memo types share one accessor, and a type not listed gives "?".
QString objectName(const MyAbstractObject* item)
{
    switch (item->getType()) {
    case MyAbstractObject::AbstractIo:
        return item->getIoData()->getIoName();
    case MyAbstractObject::AbstractRoom:
        return item->getRoomData()->getName();
    case MyAbstractObject::AbstractVar:
        return item->getVarData()->getIoName();
    case MyAbstractObject::AbstractMemo:
    case MyAbstractObject::AbstractFollowMemo:
        return item->getMemoData()->getName();
    case MyAbstractObject::AbstractScene:
        return item->getAmbData()->getName();
    case MyAbstractObject::AbstractZone:
        return item->getZoneData()->getName();
    default:
        return QStringLiteral("?");
    }
}

// The layout in the same form as treeText, built from its items and room ids.
QString layoutText(const MyHouseLayout& layout)
{
    // Keyed by room id: the finished texts of what lies directly in that room. The names below are
    // keyed by item index instead.
    QHash<int, QStringList> inside;
    QHash<int, QString> names;
    QList<QPair<int, int>> order; // (room id of the item, own id or -1)
    for (int index = 0; index < layout.getNumberOfAbstractItem(); ++index) {
        const MyAbstractObject* item = layout.getAbstractItem(index);
        // An item that is not a room gets -1, so it is not taken for a holder in the walk below.
        const int ownId = item->getType() == MyAbstractObject::AbstractRoom ? item->getRoomData()->getRoomId() : -1;
        order.append({layout.getAbstractItemRoomId(index), ownId});
        names.insert(index, objectName(item));
    }
    // Walks from the last item back so each holder gathers its contents first.
    QHash<int, QString> textOfRoom;
    QStringList top;
    // For the Rig's layout the walk meets Spot, Fan, Lamp, Kitchen, Ground. Lamp is filed under
    // Kitchen's id, Kitchen picks it up as "Kitchen(Lamp)" and is filed before Fan, and Ground
    // then collects both. This needs a holder to stand before its contents in the list; contents
    // placed ahead of their holder would be missing from the text.
    for (int index = order.size() - 1; index >= 0; --index) {
        QString text = names.value(index);
        if (order.at(index).second >= 0 && inside.contains(order.at(index).second))
            text += QStringLiteral("(%1)").arg(inside.value(order.at(index).second).join(QLatin1Char(',')));
        // Room id 0 is the top level. Prepending undoes the backward walk, so siblings come out in
        // list order.
        if (order.at(index).first == 0)
            top.prepend(text);
        else
            inside[order.at(index).first].prepend(text);
    }
    return top.join(QLatin1Char(' '));
}

// Finds a row by a path of names such as "Ground/Kitchen/Lamp", one level per part. The first
// match on a level wins, so the tests keep sibling names distinct. A part that is not found ends
// the search with a warning and null.
QTreeWidgetItem* rowNamed(const QTreeWidget* tree, const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QTreeWidgetItem* found = nullptr;
    for (int index = 0; index < tree->topLevelItemCount() && !found; ++index) {
        if (nameOf(tree->topLevelItem(index)) == parts.first())
            found = tree->topLevelItem(index);
    }
    for (int part = 1; part < parts.size() && found; ++part) {
        QTreeWidgetItem* next = nullptr;
        for (int index = 0; index < found->childCount() && !next; ++index) {
            if (nameOf(found->child(index)) == parts.at(part))
                next = found->child(index);
        }
        found = next;
    }
    if (!found)
        qWarning() << "no row" << path;
    return found;
}

void keyIn(QTreeWidget* tree, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(tree, key, modifiers);
}

// Selects the named rows and makes the first one current. An empty list only clears the selection.
void selectOnly(QTreeWidget* tree, const QStringList& paths)
{
    tree->clearSelection();
    for (const QString& path : paths) {
        QTreeWidgetItem* row = rowNamed(tree, path);
        if (row)
            row->setSelected(true);
    }
    // NoUpdate moves the current row without touching the selection; the default behaviour would
    // replace a selection of several rows with this one.
    if (!paths.isEmpty())
        tree->setCurrentItem(rowNamed(tree, paths.first()), 0, QItemSelectionModel::NoUpdate);
}

// Drops the source list's current row (and its selection) on the target row
// of a list, as the list reports a finished drag.
void dropOn(MyTreeWidget* target, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem, bool shift = false)
{
    // The event and its empty mime data live on the stack and are valid only during the emit. What
    // is moved comes from the source row and its list, not from the mime data.
    QMimeData mime;
    QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton,
                     shift ? Qt::ShiftModifier : Qt::NoModifier);
    emit target->dragDropSignal(&event, sourceItem, destItem);
}

// Runs a context menu of a list at the row and triggers the entry with the text.
void chooseInMenu(QTreeWidget* tree, QTreeWidgetItem* row, const QString& entry, QStringList* entries = nullptr)
{
    // The timer is queued before the signal is sent, because the menu opens while the signal is
    // handled; callers read the tree as soon as this function returns. "entries" is a plain
    // pointer, so the caller's list has to outlive the timer.
    QTimer::singleShot(0, [entry, entries]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            // Separators have no text worth comparing and are left out of the reported entries.
            if (entries && !action->isSeparator())
                entries->append(action->text());
            if (action->text() == entry)
                chosen = action;
        }
        // The menu is closed before the entry is triggered, so a dialog opened by the entry does
        // not start underneath an active popup.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    // With a row, the menu is requested at its centre, which needs the row to be laid out and its
    // parents expanded. Without one, a point just above the lower edge of the viewport is used,
    // meant to lie below the last row.
    const QPoint pos = row ? tree->visualItemRect(row).center() : QPoint(2, tree->viewport()->height() - 2);
    emit tree->customContextMenuRequested(pos);
}

// A project with two touch screens, a dimmer module, objects of every kind
// and a screen whose own layout is Ground(Kitchen(Lamp),Fan) with Spot at the top.
struct Rig
{
    Rig()
    {
        // The module is created by its type number and cast to the class the tests need; the cast
        // gives null if the type produced another class.
        xolm02 = dynamic_cast<QXolm02Module*>(
            project().CreateModuleItem(QBaseModuleDefs::ModuleType(50), 0x101, QVersionNumber(1)));
        xolm05 = dynamic_cast<MyXolm05Module*>(
            project().CreateModuleItem(QBaseModuleDefs::ModuleType(85), 0x102, QVersionNumber(1)));
        FormModule* dimmer = p.module(9);
        lamp = p.io<QDimIo>(dimmer, QStringLiteral("Lamp"));
        spot = p.io<QDimIo>(dimmer, QStringLiteral("Spot"));
        hidden = p.io<QDimIo>(dimmer, QStringLiteral("Hidden"));
        // Hidden and Probe are not enabled for the screen. Hidden must stay out of the outputs
        // list, while Probe shows the difference between the sensor lists of two pages.
        hidden->setEnableForScreen(false);
        probe = p.io<QTempIo>(dimmer, QStringLiteral("Probe"));
        probe->setEnableForScreen(false);
        fan = new QVarObj(project().getParamGlobal().getNextUniqueSerial());
        fan->setIoName(QStringLiteral("Fan"));
        project().getVariableList().append(fan);
        memo = project().createNewMemo(QMemoObj::MemoMixed);
        memo->setName(QStringLiteral("Lights"));
        follower = project().createNewMemo(QMemoObj::MemoFollow);
        follower->setName(QStringLiteral("Follower"));
        zone = project().createNewZone();
        zone->setName(QStringLiteral("Day zone"));
        // The order matters: the second clock, Night, is placed on the screens below, which leaves
        // Wake and Noon in the list of clocks on offer.
        for (const char* name : {"Wake", "Night", "Noon"}) {
            auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
            clock->setName(QLatin1String(name));
            project().getClockList().append(clock);
            clocks.append(clock);
        }
        auto* group = new QAmbGroupObj;
        // The group joins the project first; the scene is then built for that group and also
        // appended to it.
        project().getAmbGroupList().append(group);
        scene = new QAmbScene(group);
        scene->setName(QStringLiteral("Cinema"));
        group->appendScene(scene);

        // A braced list in a range-based for needs one element type, hence the casts to the common
        // base class. Both screens get layouts of the same shape, so a test can run on either.
        for (MyBaseTouchScreenModule* screen : {static_cast<MyBaseTouchScreenModule*>(xolm02),
                                                static_cast<MyBaseTouchScreenModule*>(xolm05)}) {
            MyHouseLayout& own = screen->getScreenLayout();
            MyRoomObject* ground = own.addnewFloor(QStringLiteral("Ground"));
            // The picture numbers have no effect on the layout text. They are set so that a test
            // can see them carried through the form's copies.
            ground->setIdPicture(7);
            ground->setImageDbIdx(70);
            // Creating a room does not place it: addnewRoom() makes it and addIteminList() puts it
            // at its position. Holders are added before their contents, as layoutText() needs.
            MyRoomObject* kitchen = own.addnewRoom(QStringLiteral("Kitchen"), ground->getRoomId());
            kitchen->setImageDbIdx(71);
            own.addIteminList(ground, 0);
            own.addIteminList(kitchen, ground->getRoomId());
            own.addIteminList(lamp, kitchen->getRoomId());
            own.addIteminList(fan, ground->getRoomId());
            own.addIteminList(spot, 0);
            // Each screen's temperature page starts with that module's own sensor, and its clock
            // page with Night.
            screen->setTemperatureLayout({new MyAbstractObject(screen->getIo(QBaseIoDefs::TypeTempIo, 0))});
            screen->setClockLayout({clocks.at(1)});
            screen->setDefaultScreenLayout(false);
        }
        // In each set one value has a row in the form's checklists, Cameras and Network, and one
        // has none, House and About. The tests use this to show that values without a row are
        // kept.
        xolm05->setMenusToHide(MyZvEnum::MenuHouse | MyZvEnum::MenuCameras);
        xolm05->setPopupsReadonly(MyZvEnum::PopupAbout | MyZvEnum::PopupNetwork);
    }

    MyObxManager& project() { return *p.project; }
    // Any type other than 85 gives the XOLM02 screen.
    MyBaseTouchScreenModule* screen(int type)
    {
        return type == 85 ? static_cast<MyBaseTouchScreenModule*>(xolm05) : xolm02;
    }
    // The form receives an I/O and not a module; it reaches the screen through the module this I/O
    // belongs to.
    QBaseIo* inputOf(int type) { return screen(type)->getIo(0); }
    std::unique_ptr<MyScreenLayoutForm> open(int type)
    {
        return std::make_unique<MyScreenLayoutForm>(nullptr, inputOf(type), &project());
    }
    QString clocksOf(MyBaseTouchScreenModule* screen)
    {
        QStringList names;
        for (const QHorlObj* clock : screen->getClockLayout())
            names.append(clock->getName());
        return names.join(QLatin1Char(' '));
    }
    // Joined with a bar and not a space, so that a test can split the text again even when a
    // sensor's name contains spaces.
    QString temperaturesOf(MyBaseTouchScreenModule* screen)
    {
        QStringList names;
        for (const MyAbstractObject* item : screen->getTemperatureLayout())
            names.append(objectName(item));
        return names.join(QLatin1Char('|'));
    }

    // Holds the project and the scripted answers. The pointers below refer to objects made for
    // that project and are filled in by the constructor.
    Project p;
    QXolm02Module* xolm02 = nullptr;
    MyXolm05Module* xolm05 = nullptr;
    QDimIo* lamp = nullptr;
    QDimIo* spot = nullptr;
    QDimIo* hidden = nullptr;
    QTempIo* probe = nullptr;
    QVarObj* fan = nullptr;
    QMemoObj* memo = nullptr;
    QMemoObj* follower = nullptr;
    QZoneObj* zone = nullptr;
    QAmbScene* scene = nullptr;
    // In the order of creation: Wake, Night, Noon.
    QList<QHorlObj*> clocks;
};

// Without a type argument the widget is taken as a MyTreeWidget, the class of the form's lists.
template<typename T = MyTreeWidget> T* widget(QDialog& dialog, const char* name)
{
    return child<T>(dialog, name);
}

// Clicks the real button, so the form's own handling of OK or Cancel runs, including a refusal to
// close.
void press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(widget<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

QStringList tabTitles(QTabWidget* tabs)
{
    QStringList titles;
    for (int index = 0; index < tabs->count(); ++index)
        titles.append(tabs->tabText(index));
    return titles;
}

} // namespace ScreenLayoutTest

using namespace ScreenLayoutTest;

// There is no init() or cleanup(): each test builds its own Rig, so modules, layouts and logged
// questions do not carry over from one test or data row to the next.
class TestMyScreenLayoutForm : public QObject
{
    Q_OBJECT

private slots:
    void pagesByModuleType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("pages");
        const QStringList three{"Displayed items", "Temperature menu", "Clock menu"};
        QTest::newRow("XOLM02") << 50 << three;
        // XOLM05 has the three common pages and the checklists of menus and popups as a fourth.
        QTest::newRow("XOLM05") << 85 << (QStringList(three) << "Menus");
    }
    void pagesByModuleType()
    {
        QFETCH(int, type);
        QFETCH(QStringList, pages);
        Rig rig;
        auto dialog = rig.open(type);
        QCOMPARE(tabTitles(widget<QTabWidget>(*dialog, "tabHouseConfig")), pages);
        QCOMPARE(tabTitles(widget<QTabWidget>(*dialog, "tabComponents")),
                 (QStringList{"Outputs", "Sensors", "Inputs", "Variables", "Groups", "Atmospheres",
                              "Temperature sensors", "Temperature zones", "LED indicators"}));
        QCOMPARE(tabTitles(widget<QTabWidget>(*dialog, "tabSensorComponents")),
                 (QStringList{"Temperature sensors", "Temperature zones"}));
        QVERIFY(!widget<QCheckBox>(*dialog, "checkBoxUseDefault")->isChecked());
        QCOMPARE(widget<QCheckBox>(*dialog, "checkBoxUseDefault")->text(), QStringLiteral("Use default configuration"));
        QVERIFY(widget(*dialog, "treeHouseLayout")->dragEnabled());
    }

    void refusedModules_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("warning");
        // Row 0 passes an I/O of the dimmer, which is no touch screen; row 1 passes null.
        QTest::newRow("I/O of another module") << 0 << "This module has no layout capabilities";
        QTest::newRow("no I/O") << 1 << "Io has no parent module";
    }
    void refusedModules()
    {
        QFETCH(int, which);
        QFETCH(QString, warning);
        Rig rig;
        QBaseIo* io = which == 0 ? static_cast<QBaseIo*>(rig.lamp) : nullptr;
        // The expectation has to be registered before the form is built, as the warning comes from
        // the constructor or exec(). The pattern is tied only to the start of the message, so more
        // text may follow, and an expected message that does not come fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        MyScreenLayoutForm dialog(nullptr, io, &rig.project());
        // Keeps the test from hanging. Should the form open after all, exec() would wait for a
        // user; the timer accepts it, and the comparison with Rejected then fails instead.
        QTimer::singleShot(0, &dialog, [&dialog]() {
            if (dialog.isVisible())
                dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(widget(dialog, "treeHouseLayout")->topLevelItemCount(), 0);
        QCOMPARE(rig.p.answers.asked.size(), 0);
    }

    void loadsTheOwnLayoutAndTheSourceLists()
    {
        Rig rig;
        auto dialog = rig.open(50);
        QCOMPARE(treeText(widget(*dialog, "treeHouseLayout")), QStringLiteral("Ground(Kitchen(Lamp),Fan) Spot"));
        // Placed objects and objects not enabled for the screen are not offered.
        QCOMPARE(treeText(widget(*dialog, "treeHouseOutput")), QStringLiteral(""));
        QCOMPARE(treeText(widget(*dialog, "treeHouseVariable")), QStringLiteral(""));
        QCOMPARE(treeText(widget(*dialog, "treeHouseMemo")), QStringLiteral("Lights"));
        QCOMPARE(treeText(widget(*dialog, "treeHouseAmbiance")), QStringLiteral("Cinema"));
        QCOMPARE(treeText(widget(*dialog, "treeHouseZone")), QStringLiteral("Day zone"));
        // The screens' own sensors are enabled; the probe is not, yet the
        // temperature page offers every sensor.
        QCOMPARE(widget(*dialog, "treeHouseTempSensor")->topLevelItemCount(), 2);
        // Only the screen's own sensor, placed by the Rig.
        QCOMPARE(widget(*dialog, "treeSensorLayout")->topLevelItemCount(), 1);
        QVERIFY(treeText(widget(*dialog, "treeSensorList")).contains("Probe"));
        // The project has three sensors, one for each screen and Probe. The one already placed is
        // not offered again, which leaves two.
        QCOMPARE(widget(*dialog, "treeSensorList")->topLevelItemCount(), 2);
        QCOMPARE(treeText(widget(*dialog, "treeSensorLayoutZoneList")), QStringLiteral("Day zone"));
        QCOMPARE(treeText(widget(*dialog, "treeClockLayout")), QStringLiteral("Night"));
        QCOMPARE(treeText(widget(*dialog, "treeClockList")), QStringLiteral("Wake Noon"));
        // The floors and rooms shown are the editor's copies.
        MyRoomObject* shown = nullptr;
        recordOf(rowNamed(widget(*dialog, "treeHouseLayout"), "Ground"))->getData(&shown);
        QVERIFY(shown && shown != rig.xolm02->getScreenLayout().getFloorByOffset(0));
        // The two entries are Ground and Kitchen; the objects inside them are not counted.
        QCOMPARE(dialog->getRoomEntries().size(), 2);
    }

    void okWritesTheLayoutBackWithNewIds()
    {
        Rig rig;
        // Read before the form opens. A floor id at or above this value after OK shows that the
        // rooms were created anew and did not keep their old ids.
        const int before = rig.xolm02->getScreenLayout().getNextId();
        auto dialog = rig.open(50);
        press(*dialog, QDialogButtonBox::Ok);
        const MyHouseLayout& layout = rig.xolm02->getScreenLayout();
        QCOMPARE(layoutText(layout), QStringLiteral("Ground(Kitchen(Lamp),Fan) Spot"));
        QVERIFY(layout.getFloorByOffset(0)->getRoomId() >= before);
        // The new floor still has to carry the picture numbers the Rig gave the old one.
        QCOMPARE(layout.getFloorByOffset(0)->getIdPicture(), 7);
        QCOMPARE(layout.getFloorByOffset(0)->getImageDbIdx(), 70);
        QVERIFY(!rig.xolm02->isDefaultScreenLayout());
        QCOMPARE(rig.clocksOf(rig.xolm02), QStringLiteral("Night"));
        QCOMPARE(rig.temperaturesOf(rig.xolm02).isEmpty(), false);
    }

    void cancelChangesNothing()
    {
        Rig rig;
        auto dialog = rig.open(85);
        auto* house = widget(*dialog, "treeHouseLayout");
        // Three kinds of edit are made before Cancel: a deleted row, a clicked menu entry and the
        // default flag. None of them may reach the module.
        house->setCurrentItem(rowNamed(house, "Spot"));
        keyIn(house, Qt::Key_Delete);
        QTest::mouseClick(widget(*dialog, "treeMenus")->viewport(), Qt::LeftButton, Qt::NoModifier,
                          widget(*dialog, "treeMenus")->visualItemRect(widget(*dialog, "treeMenus")->topLevelItem(0)).center());
        widget<QCheckBox>(*dialog, "checkBoxUseDefault")->setChecked(true);
        press(*dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(layoutText(rig.xolm05->getScreenLayout()), QStringLiteral("Ground(Kitchen(Lamp),Fan) Spot"));
        QVERIFY(!rig.xolm05->isDefaultScreenLayout());
        QCOMPARE(rig.xolm05->getMenusToHide(), MyZvEnum::ScreenMenuTypes(MyZvEnum::MenuHouse | MyZvEnum::MenuCameras));
        QCOMPARE(rig.clocksOf(rig.xolm05), QStringLiteral("Night"));
    }

    void defaultConfiguration_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("XOLM04") << 55;
        QTest::newRow("XOLM05") << 85;
    }
    void defaultConfiguration()
    {
        QFETCH(int, type);
        Rig rig;
        // The Rig has no XOLM04, so for that row the screen is created here under a serial of its
        // own.
        MyBaseTouchScreenModule* screen = type == 85 ? static_cast<MyBaseTouchScreenModule*>(rig.xolm05) : nullptr;
        if (!screen) {
            screen = dynamic_cast<MyBaseTouchScreenModule*>(
                rig.project().CreateModuleItem(QBaseModuleDefs::ModuleType(55), 0x103, QVersionNumber(1)));
        }
        // The flag is set before the form is built, because the form takes its starting state from
        // the module.
        screen->setDefaultScreenLayout(true);
        MyHouseLayout& house = rig.project().getHouseLayoutRef();
        const int floorId = house.addnewFloor(QStringLiteral("Upstairs"))->getRoomId();
        // In the project's house an object is placed by its own room id, unlike on a screen, where
        // the layout's item list places it.
        rig.spot->setRoomId(floorId);
        MyScreenLayoutForm dialog(nullptr, screen->getIo(0), &rig.project());
        QVERIFY(widget<QCheckBox>(dialog, "checkBoxUseDefault")->isChecked());
        QVERIFY(!widget(dialog, "treeHouseLayout")->dragEnabled());
        QVERIFY(!widget(dialog, "treeClockList")->dragEnabled());
        QVERIFY(!widget<QWidget>(dialog, "tabMenus")->isEnabled());
        // The project's default layout, freshly rebuilt: the floor with its object.
        QVERIFY(treeText(widget(dialog, "treeHouseLayout")).startsWith("Upstairs(Spot)"));
        // All three clocks in project order. On XOLM05 the stored clock layout held only Night, so
        // the page shows the default and not the stored list.
        QCOMPARE(treeText(widget(dialog, "treeClockLayout")), QStringLiteral("Wake Night Noon"));
        if (type == 85) {
            // The Rig had hidden two menus and made two popups read-only; a form opened with the
            // default configuration starts with both sets empty.
            QCOMPARE(dialog.getMenusToHide(), MyZvEnum::ScreenMenuTypes());
            QCOMPARE(dialog.getPopupsReadonly(), MyZvEnum::ScreenSpecialPopupTypes());
        }

        // Delete and the context menu only explain.
        auto* tree = widget(dialog, "treeHouseLayout");
        tree->setCurrentItem(tree->topLevelItem(0));
        keyIn(tree, Qt::Key_Delete);
        // The key and the menu lead to two different texts. Both are only messages, and the check
        // on "Upstairs" further down confirms that the row was not removed.
        emit tree->customContextMenuRequested(QPoint(1, 1));
        QCOMPARE(rig.p.answers.asked.size(), 2);
        QCOMPARE(rig.p.answers.asked.at(0).title, QStringLiteral("Default configuration"));
        QCOMPARE(rig.p.answers.asked.at(0).text, QStringLiteral("Unselect 'Use default configuration' to change the layout."));
        QCOMPARE(rig.p.answers.asked.at(1).text, QStringLiteral("Unselect default configuration to change the layout"));
        QCOMPARE(rig.p.answers.asked.at(1).buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
        QVERIFY(rowNamed(tree, "Upstairs"));

        // OK keeps only the flag (and the emptied sets of the colour screen).
        screen->setClockLayout({rig.clocks.at(2)});
        press(dialog, QDialogButtonBox::Ok);
        QVERIFY(screen->isDefaultScreenLayout());
        // The clock layout was set to Noon behind the form's back. Had OK written the page, it
        // would now read "Wake Night Noon".
        QCOMPARE(rig.clocksOf(screen), QStringLiteral("Noon"));
        if (type == 85) {
            QCOMPARE(rig.xolm05->getMenusToHide(), MyZvEnum::ScreenMenuTypes());
            QCOMPARE(rig.xolm05->getPopupsReadonly(), MyZvEnum::ScreenSpecialPopupTypes());
        }
    }

    void uncheckingDefaultStoresTheShownDefault()
    {
        Rig rig;
        rig.xolm02->setDefaultScreenLayout(true);
        MyHouseLayout& house = rig.project().getHouseLayoutRef();
        // One step: the floor is created in the project's house and its id is given to Lamp, which
        // puts Lamp inside it.
        rig.lamp->setRoomId(house.addnewFloor(QStringLiteral("Upstairs"))->getRoomId());
        auto dialog = rig.open(50);
        // Unchecking does not bring the module's own layout back. The default already on show
        // stays in the trees and can now be edited, and OK stores it as the screen's own.
        widget<QCheckBox>(*dialog, "checkBoxUseDefault")->setChecked(false);
        QVERIFY(widget(*dialog, "treeHouseLayout")->dragEnabled());
        press(*dialog, QDialogButtonBox::Ok);
        QVERIFY(!rig.xolm02->isDefaultScreenLayout());
        QVERIFY(layoutText(rig.xolm02->getScreenLayout()).startsWith("Upstairs(Lamp)"));
        QCOMPARE(rig.clocksOf(rig.xolm02), QStringLiteral("Wake Night Noon"));
        // The project's own house is not the screen's.
        QCOMPARE(house.getNumberOfFloor(), 1);
    }

    void checkingDefaultOnOwnLayout()
    {
        Rig rig;
        auto dialog = rig.open(85);
        // The Rig starts with House and Cameras hidden. Checking the box clears Cameras, which has
        // a row, and leaves House, which has none; the popups go the same way, with Network
        // cleared and About kept.
        auto* box = widget<QCheckBox>(*dialog, "checkBoxUseDefault");
        box->setChecked(true);
        box->setChecked(false);
        // The reset is not undone by unchecking; bits without a row stay.
        QCOMPARE(dialog->getMenusToHide(), MyZvEnum::ScreenMenuTypes(MyZvEnum::MenuHouse));
        QCOMPARE(dialog->getPopupsReadonly(), MyZvEnum::ScreenSpecialPopupTypes(MyZvEnum::PopupAbout));
        // Checked again before OK, so the flag and the reduced sets are written while the screen's
        // own layout keeps its content.
        box->setChecked(true);
        press(*dialog, QDialogButtonBox::Ok);
        QVERIFY(rig.xolm05->isDefaultScreenLayout());
        QCOMPARE(layoutText(rig.xolm05->getScreenLayout()), QStringLiteral("Ground(Kitchen(Lamp),Fan) Spot"));
        QCOMPARE(rig.xolm05->getMenusToHide(), MyZvEnum::ScreenMenuTypes(MyZvEnum::MenuHouse));
        QCOMPARE(rig.xolm05->getPopupsReadonly(), MyZvEnum::ScreenSpecialPopupTypes(MyZvEnum::PopupAbout));
    }

    void checklists()
    {
        Rig rig;
        auto dialog = rig.open(85);
        auto* menus = widget(*dialog, "treeMenus");
        auto* popups = widget(*dialog, "treePopups");
        QStringList menuRows, popupRows;
        for (int index = 0; index < menus->topLevelItemCount(); ++index)
            menuRows.append(menus->topLevelItem(index)->text(0));
        for (int index = 0; index < popups->topLevelItemCount(); ++index)
            popupRows.append(popups->topLevelItem(index)->text(0));
        QCOMPARE(menuRows, (QStringList{"Settings", "Clocks", "Profiles", "Temperatures", "Cameras", "Webradios"}));
        QCOMPARE(popupRows,
                 (QStringList{"Network", "Datetime", "Backlight", "Cleaning", "Clock", "Profile", "Restart"}));
        // Row 4 is Cameras, hidden by the Rig; row 5, Webradios, is not. The tooltip tells the
        // state of the row.
        QCOMPARE(menus->topLevelItem(4)->toolTip(0), QStringLiteral("The menu will be hidden"));
        QCOMPARE(menus->topLevelItem(5)->toolTip(0), QStringLiteral("The menu will be shown"));
        QCOMPARE(popups->topLevelItem(0)->toolTip(0),
                 QStringLiteral("The popup could not be validated. Any modified field in the popup will be ignored or "
                                "requested action will be rejected."));
        QCOMPARE(popups->topLevelItem(1)->toolTip(0), QStringLiteral("Fields in popup can be modified and saved."));

        QTreeWidgetItem* webradios = menus->topLevelItem(5);
        // A click in column 0 turns the entry over. The same click in column 1 must change
        // nothing, so Webradios is still hidden after it, and the third click shows it again.
        emit menus->itemClicked(webradios, 0);
        QCOMPARE(webradios->toolTip(0), QStringLiteral("The menu will be hidden"));
        QVERIFY(dialog->getMenusToHide().testFlag(MyZvEnum::MenuWebradios));
        emit menus->itemClicked(webradios, 1);
        QVERIFY(dialog->getMenusToHide().testFlag(MyZvEnum::MenuWebradios));
        emit menus->itemClicked(webradios, 0);
        QCOMPARE(webradios->toolTip(0), QStringLiteral("The menu will be shown"));
        // Restart is added and Network removed. With About, which has no row, the popups end as
        // About and Restart, while the two effective clicks on Webradios cancel out.
        emit popups->itemClicked(popups->topLevelItem(6), 0);
        emit popups->itemClicked(popups->topLevelItem(0), 0);
        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(rig.xolm05->getMenusToHide(), MyZvEnum::ScreenMenuTypes(MyZvEnum::MenuHouse | MyZvEnum::MenuCameras));
        QCOMPARE(rig.xolm05->getPopupsReadonly(),
                 MyZvEnum::ScreenSpecialPopupTypes(MyZvEnum::PopupAbout | MyZvEnum::PopupRestart));
    }

    void houseKeys()
    {
        Rig rig;
        // The steps below build on one another: each expected text starts from the tree the step
        // before it left behind.
        auto dialog = rig.open(50);
        auto* house = widget(*dialog, "treeHouseLayout");
        auto* memos = widget(*dialog, "treeHouseMemo");
        auto* zones = widget(*dialog, "treeHouseZone");
        // Insert moves the selection to the end of the house tree.
        selectOnly(memos, {"Lights"});
        keyIn(memos, Qt::Key_Insert);
        selectOnly(zones, {"Day zone"});
        // Alt+Left does for the zone what Insert did for the memo.
        keyIn(zones, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(treeText(house), QStringLiteral("Ground(Kitchen(Lamp),Fan) Spot Lights Day zone"));
        QCOMPARE(memos->topLevelItemCount(), 0);
        // Alt+Up moves a top-level row; nothing on the first row, nor for a row inside a floor.
        house->setCurrentItem(rowNamed(house, "Lights"));
        keyIn(house, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(treeText(house), QStringLiteral("Ground(Kitchen(Lamp),Fan) Lights Spot Day zone"));
        // The current row follows the moved one, so pressing the key again would move the same row
        // further.
        QCOMPARE(house->currentItem(), rowNamed(house, "Lights"));
        house->setCurrentItem(rowNamed(house, "Ground"));
        // Three moves in a row must have no effect: Up on the first row, Down on the last one, and
        // Up on a row inside a floor. One comparison after them covers all three.
        keyIn(house, Qt::Key_Up, Qt::AltModifier);
        house->setCurrentItem(rowNamed(house, "Day zone"));
        keyIn(house, Qt::Key_Down, Qt::AltModifier);
        house->setCurrentItem(rowNamed(house, "Ground/Fan"));
        keyIn(house, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(treeText(house), QStringLiteral("Ground(Kitchen(Lamp),Fan) Lights Spot Day zone"));
        // Delete sends a floor's objects back by kind and discards its rooms.
        house->setCurrentItem(rowNamed(house, "Ground"));
        keyIn(house, Qt::Key_Delete);
        QCOMPARE(treeText(house), QStringLiteral("Lights Spot Day zone"));
        // After a deletion the row that took its place becomes current; when the last row goes, as
        // with Day zone below, it is the one before.
        QCOMPARE(house->currentItem(), rowNamed(house, "Lights"));
        // Ground held Kitchen with Lamp, and Fan. Lamp returns to the outputs and Fan to the
        // variables, even though Lamp lay one level deeper.
        QCOMPARE(treeText(widget(*dialog, "treeHouseOutput")), QStringLiteral("Lamp"));
        QCOMPARE(treeText(widget(*dialog, "treeHouseVariable")), QStringLiteral("Fan"));
        house->setCurrentItem(rowNamed(house, "Day zone"));
        // Alt+Right sends a row back to its list, like Delete, and is the opposite of Alt+Left in
        // the source list.
        keyIn(house, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(treeText(zones), QStringLiteral("Day zone"));
        QCOMPARE(house->currentItem(), rowNamed(house, "Spot"));
        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(layoutText(rig.xolm02->getScreenLayout()), QStringLiteral("Lights Spot"));
    }

    void dropsOnTheHouseTree_data()
    {
        // "nest" puts Cellar inside Attic before the drop, and an empty setup leaves the tree as
        // loaded. An empty target stands for a drop on empty space.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("expected");
        // Start: Ground(Kitchen(Lamp),Fan) Spot Attic Cellar, Lights in the groups list.
        QTest::newRow("object on a room goes inside")
            << "" << "treeHouseMemo" << QStringList{"Lights"} << "Ground/Kitchen" << false
            << "Ground(Kitchen(Lamp,Lights),Fan) Spot Attic Cellar";
        // Kitchen is child 0 of Ground, so the memo lands at top-level position 0, ahead of
        // Ground.
        QTest::newRow("object on a room with Shift: top level at the room's number")
            << "" << "treeHouseMemo" << QStringList{"Lights"} << "Ground/Kitchen" << true
            << "Lights Ground(Kitchen(Lamp),Fan) Spot Attic Cellar";
        QTest::newRow("object on an object: just before it")
            << "" << "treeHouseMemo" << QStringList{"Lights"} << "Ground/Kitchen/Lamp" << false
            << "Ground(Kitchen(Lights,Lamp),Fan) Spot Attic Cellar";
        // With Attic and Cellar both empty, a floor may become a room of another one. With Shift,
        // in the next row, it stays a floor and only changes place.
        QTest::newRow("empty floor on empty floor: a room of it")
            << "" << "treeHouseLayout" << QStringList{"Cellar"} << "Attic" << false
            << "Ground(Kitchen(Lamp),Fan) Spot Attic(Cellar)";
        QTest::newRow("empty floor on empty floor with Shift: just before it")
            << "" << "treeHouseLayout" << QStringList{"Cellar"} << "Attic" << true
            << "Ground(Kitchen(Lamp),Fan) Spot Cellar Attic";
        // Cellar is already a room of Attic. Ground brings its own room Kitchen along, so
        // accepting the drop would put rooms inside a room.
        QTest::newRow("floor holding rooms on a room inside a floor: refused")
            << "nest" << "treeHouseLayout" << QStringList{"Ground"} << "Attic/Cellar" << false
            << "Ground(Kitchen(Lamp),Fan) Spot Attic(Cellar)";
        // Spot leaves position 1 and is appended at the end; Attic and Cellar keep their order
        // although they are selected too.
        QTest::newRow("empty space: only the first selected row moves")
            << "" << "treeHouseLayout" << QStringList{"Spot", "Attic", "Cellar"} << "" << false
            << "Ground(Kitchen(Lamp),Fan) Attic Cellar Spot";
        QTest::newRow("a room inside a floor is not dragged")
            << "" << "treeHouseLayout" << QStringList{"Ground/Kitchen"} << "Attic" << false
            << "Ground(Kitchen(Lamp),Fan) Spot Attic Cellar";
        QTest::newRow("onto itself: nothing")
            << "" << "treeHouseLayout" << QStringList{"Attic"} << "Attic" << false
            << "Ground(Kitchen(Lamp),Fan) Spot Attic Cellar";
    }
    void dropsOnTheHouseTree()
    {
        QFETCH(QString, setup);
        QFETCH(QString, source);
        QFETCH(QStringList, selected);
        QFETCH(QString, target);
        QFETCH(bool, shift);
        QFETCH(QString, expected);
        Rig rig;
        MyHouseLayout& own = rig.xolm02->getScreenLayout();
        // The extra floors go into the module's layout before the form opens, since the form takes
        // its copies at that moment.
        own.addIteminList(own.addnewFloor(QStringLiteral("Attic")), 0);
        MyRoomObject* cellar = own.addnewFloor(QStringLiteral("Cellar"));
        own.addIteminList(cellar, 0);
        auto dialog = rig.open(50);
        auto* house = widget(*dialog, "treeHouseLayout");
        if (setup == "nest") {
            QTreeWidgetItem* row = rowNamed(house, "Cellar");
            // The row is taken out of the tree first, because addChild() does not adopt an item
            // that still belongs to a tree.
            house->takeTopLevelItem(house->indexOfTopLevelItem(row));
            rowNamed(house, "Attic")->addChild(row);
        }
        auto* from = widget(*dialog, source.toLatin1().constData());
        selectOnly(from, selected);
        // A null target is passed for empty space; looking up an empty path would only warn about
        // a missing row.
        dropOn(house, from->currentItem(), target.isEmpty() ? nullptr : rowNamed(house, target), shift);
        QCOMPARE(treeText(house), expected);
    }

    void droppedBackOnASourceList()
    {
        Rig rig;
        auto dialog = rig.open(50);
        auto* house = widget(*dialog, "treeHouseLayout");
        // The inputs list is the wrong place for a variable on purpose: the kind of the object,
        // not the list it is dropped on, decides where it goes.
        auto* inputs = widget(*dialog, "treeHouseInput");
        // A house row dropped on any source list goes to its own kind's list.
        house->setCurrentItem(rowNamed(house, "Ground/Fan"));
        dropOn(inputs, house->currentItem(), nullptr);
        QCOMPARE(treeText(widget(*dialog, "treeHouseVariable")), QStringLiteral("Fan"));
        QCOMPARE(treeText(house), QStringLiteral("Ground(Kitchen(Lamp)) Spot"));
        // A row of a source list dropped on another one stays.
        auto* memos = widget(*dialog, "treeHouseMemo");
        memos->setCurrentItem(memos->topLevelItem(0));
        // A drop between two source lists is ignored, so the memo is still in its own list.
        dropOn(inputs, memos->currentItem(), nullptr);
        QCOMPARE(treeText(memos), QStringLiteral("Lights"));
    }

    void contextMenuOfTheHouseTree()
    {
        Rig rig;
        auto dialog = rig.open(50);
        dialog->show();
        auto* house = widget(*dialog, "treeHouseLayout");
        // chooseInMenu() asks for the menu at a row's position, which a row inside a collapsed
        // floor does not have.
        house->expandAll();
        // Used up in this order by "Insert floor", "Insert room" and "Rename floor". The list must
        // not run out before the driver is replaced below.
        QStringList names{"Loft", "Pantry", "Main floor"};
        rig.p.answers.setDriver("renameDialog", [&names](QObject* box) {
            auto* input = qobject_cast<QInputDialog*>(box);
            input->setTextValue(names.takeFirst());
            return 1;
        });
        QStringList entries;
        // The new floor goes right after the clicked one, hence Loft between Ground and Spot.
        // "Insert room" does the same among the rooms and places Pantry after Kitchen.
        chooseInMenu(house, rowNamed(house, "Ground"), "Insert floor", &entries);
        QCOMPARE(entries, (QStringList{"Rename floor", "Select image", "Insert floor", "Add room", "Delete"}));
        QCOMPARE(treeText(house), QStringLiteral("Ground(Kitchen(Lamp),Fan) Loft Spot"));
        entries.clear();
        chooseInMenu(house, rowNamed(house, "Ground/Kitchen"), "Insert room", &entries);
        QCOMPARE(entries, (QStringList{"Rename room", "Select image", "Insert room", "Delete"}));
        QCOMPARE(treeText(house), QStringLiteral("Ground(Kitchen(Lamp),Pantry,Fan) Loft Spot"));
        entries.clear();
        chooseInMenu(house, rowNamed(house, "Spot"), "Delete", &entries);
        // A row that is neither floor nor room offers nothing but Delete.
        QCOMPARE(entries, QStringList{"Delete"});
        chooseInMenu(house, rowNamed(house, "Ground"), "Rename floor");
        QCOMPARE(treeText(house), QStringLiteral("Main floor(Kitchen(Lamp),Pantry,Fan) Loft"));
        // An empty answer changes nothing.
        rig.p.answers.setDriver("renameDialog", [](QObject*) { return 0; });
        chooseInMenu(house, rowNamed(house, "Loft"), "Add room");
        QCOMPARE(treeText(house), QStringLiteral("Main floor(Kitchen(Lamp),Pantry,Fan) Loft"));

        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(layoutText(rig.xolm02->getScreenLayout()),
                 QStringLiteral("Main floor(Kitchen(Lamp),Pantry,Fan) Loft"));
        // Loft was added in the form, so its type has to be written with it; offset 1 is the
        // second floor.
        QCOMPARE(rig.xolm02->getScreenLayout().getFloorByOffset(1)->getTypeOfRoom(), MyZvEnum::EntryFloor);
    }

    void imageSelectionSignalsTheProject()
    {
        Rig rig;
        auto dialog = rig.open(50);
        dialog->show();
        auto* house = widget(*dialog, "treeHouseLayout");
        // The spy is attached before the menu is used, and the signal is counted before Cancel.
        // Choosing an image reports a change to the project at once, not with OK.
        QSignalSpy modified(&rig.project(), &MyObxManager::modified);
        QStringList run;
        rig.p.answers.setDriver("MyIconeSelectionForm", [](QObject*) { return 1; });
        chooseInMenu(house, rowNamed(house, "Ground"), "Select image");
        QCOMPARE(rig.p.answers.dialogsRun, QStringList{"MyIconeSelectionForm"});
        QCOMPARE(modified.size(), 1);
        press(*dialog, QDialogButtonBox::Cancel);
        QCOMPARE(layoutText(rig.xolm02->getScreenLayout()), QStringLiteral("Ground(Kitchen(Lamp),Fan) Spot"));
    }

    // A floor dropped where it would sit inside a room is refused with a
    // message and stays where it was; what the layout keeps is all stored.
    void aFloorCannotGoInsideARoom()
    {
        Rig rig;
        auto dialog = rig.open(50);
        auto* house = widget(*dialog, "treeHouseLayout");
        rig.p.answers.setDriver("renameDialog", [](QObject* box) {
            qobject_cast<QInputDialog*>(box)->setTextValue(QStringLiteral("Loft"));
            return 1;
        });
        dialog->show();
        // No row is given, so the menu of the empty area opens, which offers "Add floor".
        chooseInMenu(house, nullptr, "Add floor");
        // Taken after Loft was added. Both later comparisons use this text, so the test does not
        // depend on where the new floor lands.
        const QString added = treeText(house);
        // Clears the log so that the size check below counts only the refusal.
        rig.p.answers.asked.clear();
        rig.p.answers.addAnswer(MyUserQuestion::Ok);
        selectOnly(house, {"Loft"});
        // Dropped on an object, a row goes just before it. Before Lamp means inside Kitchen, which
        // is why this drop is refused although Loft is empty.
        dropOn(house, house->currentItem(), rowNamed(house, "Ground/Kitchen/Lamp"));
        QCOMPARE(rig.p.answers.asked.size(), 1);
        QCOMPARE(rig.p.answers.asked.first().title, QStringLiteral("Screen layout"));
        QCOMPARE(rig.p.answers.asked.first().text, QStringLiteral("A floor cannot go inside a room."));
        QCOMPARE(treeText(house), added);
        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(layoutText(rig.xolm02->getScreenLayout()), added);
    }

    void storedRoomInsideARoom_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("useDefault");
        QTest::newRow("XOLM02") << 50 << false;
        QTest::newRow("XOLM05") << 85 << false;
        QTest::newRow("XOLM05, default configuration chosen") << 85 << true;
    }
    // A stored layout may place a room inside a room, which the layout cannot
    // hold: OK says so and writes nothing until the user moves or deletes it.
    // With the default configuration chosen the own layout is not written and
    // stays as stored.
    void storedRoomInsideARoom()
    {
        QFETCH(int, type);
        QFETCH(bool, useDefault);
        Rig rig;
        MyBaseTouchScreenModule* screen = rig.screen(type);
        MyHouseLayout& own = screen->getScreenLayout();
        MyRoomObject* ground = own.getFloorByOffset(0);
        MyRoomObject* kitchen = own.getRoomByOffset(ground->getRoomId(), 0);
        // Pantry is created as a room of Ground but placed in Kitchen. The placement in the item
        // list is what makes it a room inside a room.
        MyRoomObject* pantry = own.addnewRoom(QStringLiteral("Pantry"), ground->getRoomId());
        own.addIteminList(pantry, kitchen->getRoomId());
        own.addIteminList(rig.memo, pantry->getRoomId());
        const QString stored = QStringLiteral("Ground(Kitchen(Lamp,Pantry(Lights)),Fan) Spot");
        // Confirms that the layout really holds the nested room before the form is tried on it.
        QCOMPARE(layoutText(own), stored);

        auto dialog = rig.open(type);
        dialog->show();
        auto* house = widget(*dialog, "treeHouseLayout");
        QCOMPARE(treeText(house), stored);
        // Moves away from the first page, so finding page 0 current after the refusal proves that
        // the form switched back itself.
        widget<QTabWidget>(*dialog, "tabHouseConfig")->setCurrentIndex(1);
        widget<QCheckBox>(*dialog, "checkBoxUseDefault")->setChecked(useDefault);
        rig.p.answers.asked.clear();
        rig.p.answers.addAnswer(MyUserQuestion::Ok);
        press(*dialog, QDialogButtonBox::Ok);
        if (useDefault) {
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QVERIFY(rig.p.answers.asked.isEmpty());
            QVERIFY(screen->isDefaultScreenLayout());
            QCOMPARE(layoutText(own), stored);
            return;
        }
        QCOMPARE(rig.p.answers.asked.size(), 1);
        QCOMPARE(rig.p.answers.asked.first().title, QStringLiteral("Screen layout"));
        QCOMPARE(rig.p.answers.asked.first().icon, MyUserQuestion::IconWarning);
        QVERIFY2(rig.p.answers.asked.first().text.contains(QLatin1String("\"Pantry\"")),
                 qPrintable(rig.p.answers.asked.first().text));
        // Rejected is also the result of a dialog that has not finished, so the visibility check
        // is what shows that the form stayed open.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(dialog->isVisible());
        QCOMPARE(layoutText(own), stored);
        QVERIFY(!screen->isDefaultScreenLayout());
        // The room is shown to the user, who deletes it; then OK stores the rest.
        QCOMPARE(widget<QTabWidget>(*dialog, "tabHouseConfig")->currentIndex(), 0);
        // The offending room is made current, which is why Delete on the next line removes it
        // without any selecting.
        QCOMPARE(house->currentItem(), rowNamed(house, "Ground/Kitchen/Pantry"));
        keyIn(house, Qt::Key_Delete);
        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Still the one warning from before: the second OK had nothing left to object to. Lights,
        // which lay in Pantry, is no longer in the stored layout either.
        QCOMPARE(rig.p.answers.asked.size(), 1);
        QCOMPARE(layoutText(own), QStringLiteral("Ground(Kitchen(Lamp),Fan) Spot"));
    }

    void clockPage()
    {
        Rig rig;
        // Night is on the page and Wake and Noon are in the list, as set up by the Rig.
        auto dialog = rig.open(50);
        auto* page = widget(*dialog, "treeClockLayout");
        auto* list = widget(*dialog, "treeClockList");
        // Two rows dropped on a row land before it, the second selected first.
        selectOnly(list, {"Wake", "Noon"});
        dropOn(page, list->currentItem(), rowNamed(page, "Night"));
        QCOMPARE(treeText(page), QStringLiteral("Noon Wake Night"));
        // Up on the first row and Down on the last one must leave the order alone.
        page->setCurrentItem(rowNamed(page, "Noon"));
        keyIn(page, Qt::Key_Up, Qt::AltModifier);
        page->setCurrentItem(rowNamed(page, "Night"));
        keyIn(page, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(treeText(page), QStringLiteral("Noon Wake Night"));
        // Night is still current, so this moves it up one place, past Wake.
        keyIn(page, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(treeText(page), QStringLiteral("Noon Night Wake"));
        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(rig.clocksOf(rig.xolm02), QStringLiteral("Noon Night Wake"));
    }

    void clockPageEmptiedAndFilled()
    {
        Rig rig;
        auto dialog = rig.open(50);
        dialog->show();
        auto* page = widget(*dialog, "treeClockLayout");
        auto* list = widget(*dialog, "treeClockList");
        chooseInMenu(page, nullptr, "Delete all");
        QCOMPARE(treeText(page), QString());
        // Night comes back at the end of the list, not at its old place between Wake and Noon.
        QCOMPARE(treeText(list), QStringLiteral("Wake Noon Night"));
        selectOnly(list, {"Noon"});
        // Dropped on no row, a clock is appended; the page is empty, so Noon becomes its first
        // row. Insert then adds Wake after it.
        dropOn(page, list->currentItem(), nullptr);
        selectOnly(list, {"Wake"});
        keyIn(list, Qt::Key_Insert);
        QCOMPARE(treeText(page), QStringLiteral("Noon Wake"));
        selectOnly(page, {"Noon"});
        keyIn(page, Qt::Key_Delete);
        // Wake is still on the page. Noon returns behind Night, which came back earlier.
        QCOMPARE(treeText(list), QStringLiteral("Night Noon"));
        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(rig.clocksOf(rig.xolm02), QStringLiteral("Wake"));
    }

    void temperaturePage()
    {
        Rig rig;
        auto dialog = rig.open(85);
        auto* page = widget(*dialog, "treeSensorLayout");
        auto* sensors = widget(*dialog, "treeSensorList");
        auto* zones = widget(*dialog, "treeSensorLayoutZoneList");
        selectOnly(zones, {"Day zone"});
        // The zone is appended after the screen's own sensor. Probe is then dropped on row 0 and
        // lands before it, which gives Probe, own sensor, Day zone.
        keyIn(zones, Qt::Key_Insert);
        selectOnly(sensors, {"Probe"});
        dropOn(page, sensors->currentItem(), page->topLevelItem(0));
        QCOMPARE(page->topLevelItemCount(), 3);
        QCOMPARE(nameOf(page->topLevelItem(0)), QStringLiteral("Probe"));
        QCOMPARE(nameOf(page->topLevelItem(2)), QStringLiteral("Day zone"));
        // A zone dropped back on the sensors list goes to the zone list.
        page->setCurrentItem(page->topLevelItem(2));
        dropOn(sensors, page->currentItem(), nullptr);
        QCOMPARE(treeText(zones), QStringLiteral("Day zone"));
        // The removed zone was the last of three rows, so the row before it, now the last, becomes
        // current.
        QCOMPARE(page->currentItem(), page->topLevelItem(1));
        selectOnly(zones, {"Day zone"});
        keyIn(zones, Qt::Key_Left, Qt::AltModifier);
        press(*dialog, QDialogButtonBox::Ok);
        // The own sensor in the middle is checked only through the size of three; its name is not
        // fixed by the test.
        QStringList names = rig.temperaturesOf(rig.xolm05).split('|');
        QCOMPARE(names.first(), QStringLiteral("Probe"));
        QCOMPARE(names.last(), QStringLiteral("Day zone"));
        QCOMPARE(rig.xolm05->getTemperatureLayout().size(), 3);
    }

    void escapeAndReturnReachTheDialog()
    {
        Rig rig;
        auto dialog = rig.open(50);
        dialog->show();
        auto* house = widget(*dialog, "treeHouseLayout");
        // The tree has the focus and a current row, so the key arrives where the form also handles
        // its editing keys. Escape must still close the dialog and leave the stored layout as it
        // was.
        house->setFocus();
        house->setCurrentItem(rowNamed(house, "Spot"));
        keyIn(house, Qt::Key_Escape);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(layoutText(rig.xolm02->getScreenLayout()), QStringLiteral("Ground(Kitchen(Lamp),Fan) Spot"));
    }
};

AMBERVAULT_TEST_WIDGETS(TestMyScreenLayoutForm)
#include "tst_myscreenlayoutform.moc"

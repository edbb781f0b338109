/*
 * Measures how many pictures a single editing command examines in a project of 2000 modules and a
 * master, and checks the database keys it leaves. init() fills the database with images for the
 * numbers 0 to 255, and buildProject() creates the modules and converts them once, so that later
 * work can be put down to the command. Each data row prepares a closure, run, which is called
 * between two readings of a global counter. The keys are then compared with those of a conversion
 * of the whole project, which has to come after the snapshot it is checked against.
 */
#include "app/mainwindow/mainwindow.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/foundation/qnodedata.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPair>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>
#include <memory>

namespace TstMainWindowIndexImagesDetail {

constexpr quint32 MasterAddress = 0x54000101;   // an XJERV04
// Half push-button modules, half room controllers with temperature sensors.
constexpr int ProjectModules = 2000;

// Every picture key of the project, by object and slot.
using Keys = QMap<QPair<const void*, int>, int>;

// Takes a snapshot that can be compared with another by ==. Objects are identified by address, so
// both snapshots have to be taken while the same objects are alive; a recreated object would count
// as a different one.
Keys projectKeys(const MyObxManager& project)
{
    Keys keys;
    const auto keep = [&keys](const void* object, int slot, int key) { keys.insert({object, slot}, key); };
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            if (const QBaseIo* io = module->getIo(i)) {
                for (int slot = 0; slot < 4; ++slot)
                    keep(io, slot, io->getImageDbIdx(slot));
            }
        }
        // A touch screen carries a room layout of its own, separate from the house layout of the
        // project that is read further down, so its floors and rooms have to be collected here.
        if (auto* screen = dynamic_cast<MyBaseTouchScreenModule*>(module)) {
            for (const MyRoomObject* room : screen->getScreenLayout().getAllRoomFloorList())
                keep(room, 0, room->getImageDbIdx());
        }
    }
    // The number of slots depends on the kind of object: four for an input or output, two for a
    // variable or memo, one for a room, floor or clock. The budgets in the test use the same
    // numbers.
    for (const QVarObj* variable : project.getVariableList()) {
        for (int slot = 0; slot < 2; ++slot)
            keep(variable, slot, variable->getImageDbIdx(slot));
    }
    for (const QMemoObj* memo : project.getMemoList()) {
        for (int slot = 0; slot < 2; ++slot)
            keep(memo, slot, memo->getImageDbIdx(slot));
    }
    for (const MyRoomObject* room : project.getHouseLayoutRef().getAllRoomFloorList())
        keep(room, 0, room->getImageDbIdx());
    for (const QHorlObj* clock : project.getClockList())
        keep(clock, 0, clock->getImageDbIdx(0));
    return keys;
}

// The pictures an object holds for the conversion.
int picturesOf(const QBaseModule* module)
{
    int count = 0;
    for (int i = 0; i < module->getNumberOfIo(); ++i)
        count += module->getIo(i) ? 4 : 0;
    return count;
}

// The first item of the tree that holds no other, selected and current.
bool selectFirstLeaf(QTreeWidget* tree)
{
    QTreeWidgetItem* item = tree ? tree->topLevelItem(0) : nullptr;
    while (item && item->childCount() > 0)
        item = item->child(0);
    if (!item)
        return false;
    // The old selection is dropped first, so a command that works on the selected items gets this
    // single leaf.
    tree->clearSelection();
    tree->setCurrentItem(item);
    item->setSelected(true);
    return true;
}

// Moves the first listed item into the object and presses OK.
TestUserQuestion::Driver fillAndAccept(const char* listTree)
{
    // The name is captured as a pointer, not copied, so it has to outlive the driver. The string
    // literals passed by the callers do.
    return [listTree](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        auto* tree = dialog->findChild<MyTreeWidget*>(QLatin1String(listTree));
        // With nothing to insert the dialog is rejected. No object is then created, and the
        // caller's check of the list size reports it.
        if (!selectFirstLeaf(tree))
            return int(QDialog::Rejected);
        // Shown before the key press, so that the event goes to a visible tree, as it would for a
        // user.
        dialog->show();
        QTest::keyClick(tree, Qt::Key_Insert);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    };
}

} // namespace TstMainWindowIndexImagesDetail

using namespace TstMainWindowIndexImagesDetail;

// A command that makes or edits a few objects gives database keys to their
// pictures only: its work follows what it changed, not the project's size,
// and it leaves the keys the whole-project conversion would.
class TstMainWindowIndexImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandConvertsOnlyItsOwnPictures_data();
    void commandConvertsOnlyItsOwnPictures();

private:
    // A project of thousands of modules under one master, every picture
    // numbered after an image of the database and converted, as after opening.
    void buildProject();
    // Valid between init() and cleanup(), while the window that holds the manager exists.
    MyObxManager& project() { return *m_window->getObxManager(); }

    std::unique_ptr<ImagesDbFixture> m_db;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<MainWindow> m_window;
};

void TstMainWindowIndexImages::initTestCase()
{
    // Resources linked in from a static library are not registered by themselves, so this is done
    // once before the first window is built.
    Q_INIT_RESOURCE(ambervault);
}

void TstMainWindowIndexImages::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    // Every number the objects of the project start with has its image.
    ObxDbImagesManager images;
    // The number goes into the low byte of an opaque colour, for example 7 gives 0xFF000007, so no
    // two of the 256 files have the same pixels and each number leads to an image of its own.
    for (int number = 0; number < 256; ++number) {
        const QString name = myDbUtils::imageFileName(number);
        const QColor colour = QColor::fromRgb(QRgb(0xFF000000u | uint(number)));
        QVERIFY(images.insertImage(m_db->writeImage("img/" + name, 4, colour), name) > 0);
    }
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    // The window comes last, after the images and the question handler it may need, and cleanup()
    // releases it first.
    m_window = std::make_unique<MainWindow>();
}

void TstMainWindowIndexImages::cleanup()
{
    m_window.reset();
    m_answers.reset();
    m_db.reset();
}

// Leaves a project in which the conversion has nothing left to do. Were it skipped, the final
// whole-project conversion would also give keys to old objects, and the comparison with the
// command's own result would fail.
void TstMainWindowIndexImages::buildProject()
{
    MyObxManager& obx = project();
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        obx.CreateModuleItem(QBaseModuleDefs::XJERV04, MasterAddress, QVersionNumber(2)));
    QVERIFY(master);
    for (int n = 0; n < ProjectModules; ++n) {
        QBaseModule* module = nullptr;
        // Odd numbers and even numbers use separate address ranges, so no address occurs twice: n
        // = 5 gives 0x0A000005 and n = 6 gives 0x06000006. The largest n, 1999, adds 0x7CF and
        // stays far from the other range.
        if (n % 2)
            module = new QRula01Module(0x0A000000u + quint32(n), QVersionNumber(2));
        else
            module = new QMireModule(0x06000000u + quint32(n), QVersionNumber(3));
        // The module joins the project first and is then placed under the master, so both are
        // known to the project when the parent is set.
        obx.addModule(module);
        module->assignNewParentModule(master);
    }
    ObxDbImagesManager images;
    myDbUtils(&obx, images).convertZv2ImagetoDbImage();
    // Cleared last, since building the project is itself a change and the test later takes the
    // flag as proof of the command's edit.
    obx.setModified(false);
}

void TstMainWindowIndexImages::commandConvertsOnlyItsOwnPictures_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");   // the editor the command runs, empty for a stand-in
    QTest::addColumn<bool>("readable");    // false: every lookup of the images database fails

    QTest::newRow("module added") << "module" << "MyCreateModuleForm" << true;
    QTest::newRow("module added, database unreadable") << "module" << "MyCreateModuleForm" << false;
    QTest::newRow("master added from the port editor") << "master" << "MyCustomPortEditor" << true;
    QTest::newRow("DMX slave added") << "dmx" << "" << true;
    QTest::newRow("clock added") << "clock" << "" << true;
    QTest::newRow("variable added") << "variable" << "" << true;
    QTest::newRow("variable added, database unreadable") << "variable" << "" << false;
    QTest::newRow("group added in its editor") << "group" << "Memo_Form" << true;
    QTest::newRow("group made from selected outputs") << "selection" << "Memo_Form" << true;
    QTest::newRow("zone added in its editor") << "zone" << "ZoneForm" << true;
    QTest::newRow("floors and rooms edited") << "house" << "" << true;
}

// The branches below only prepare: they install a driver or editor, and store the command in run.
// Nothing that should be measured may happen before run() is called, and each run also fills in
// ownPictures and ownKeys from the outcome.
void TstMainWindowIndexImages::commandConvertsOnlyItsOwnPictures()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(bool, readable);
    buildProject();
    const Keys before = projectKeys(project());
    MyObxManager& obx = project();
    MainWindow::TreeEditors& editors = m_window->getTreeEditors();

    // What the command changed, and so the pictures it may examine.
    int ownPictures = 0;
    bool ownKeys = false;
    // Lives outside the branches because the closures refer to it after their branch has ended. It
    // carries the type in its data, and triggering it calls the slot with this action as the
    // sender.
    QAction entry;
    std::function<void()> run;
    if (command == QLatin1String("module")) {
        m_answers->setDriver(dialog, [](QObject* object) {
            auto* form = qobject_cast<QDialog*>(object);
            form->show();
            form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return form->result();
        });
        entry.setData(uint(QBaseModuleDefs::XQUMA08));
        QObject::connect(&entry, &QAction::triggered, m_window.get(), &MainWindow::cb_addModuleFromQAction);
        run = [&]() {
            // A copy of the list from before the command. The new modules are found as the
            // difference, so it does not matter how many are added or where they are placed in the
            // list.
            const QList<QBaseModule*> before = obx.getModuleList();
            entry.trigger();
            for (QBaseModule* module : obx.getModuleList()) {
                if (!before.contains(module)) {
                    ownPictures += picturesOf(module);
                    // One keyed picture in slot 0 is enough, as an input or output may have no
                    // picture number that leads to an image.
                    for (int i = 0; i < module->getNumberOfIo(); ++i)
                        ownKeys = ownKeys || (module->getIo(i) && module->getIo(i)->getImageDbIdx(0) != 0);
                }
            }
        };
    } else if (command == QLatin1String("master")) {
        // Multi-master mode is switched on before the request, as the project already has a master
        // from buildProject().
        obx.getParamGlobal().setMultiMaster(true);
        m_answers->setDriver(dialog, [](QObject* object) {
            auto* editor = qobject_cast<QDialog*>(object);
            editor->show();
            auto* lan = editor->findChild<QLineEdit*>(QStringLiteral("lineEditLanUrl"));
            // The present text is selected so that typing replaces it; otherwise the new
            // characters would be added to the default.
            lan->selectAll();
            QTest::keyClicks(lan, QStringLiteral("ws://127.0.0.1:1"));
            auto* address = editor->findChild<QLineEdit*>(QStringLiteral("lineEditAddress"));
            address->selectAll();
            // The field is read as hexadecimal: the typed 54000777 is found again below as address
            // 0x54000777.
            QTest::keyClicks(address, QStringLiteral("54000777"));
            editor->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return editor->result();
        });
        run = [&]() {
            m_window->cb_multiMaster_requestAddXjerv();
            QBaseModule* master = obx.getModuleFromAddress(quint32(0x54000777));
            // A failing QVERIFY leaves just this closure, not the test function, which is why the
            // test asks for a failure right after run().
            QVERIFY(master);
            ownPictures = picturesOf(master);
            for (int i = 0; i < master->getNumberOfIo(); ++i)
                ownKeys = ownKeys || (master->getIo(i) && master->getIo(i)->getImageDbIdx(0) != 0);
        };
    } else if (command == QLatin1String("dmx")) {
        // The module is created here, before the counter is read, so the measured work is that of
        // adding the slave and not of making its parent.
        QBaseModule* dmx = obx.CreateModuleItem(QBaseModuleDefs::XLUXA01, 0x321, QVersionNumber(2));
        QVERIFY(dmx);
        dmx->assignNewParentModule(obx.getModuleFromAddress(MasterAddress));
        // Stands in for the editor dialog: it picks image 11 and returns true, as if the user had
        // accepted.
        editors.dmxOutput = [](QDmxIo* output, MyTreatComPc*) {
            output->setImage(11, 0);
            return true;
        };
        // dmx is captured by value, because this local variable is gone when run() is called after
        // the branch.
        run = [&, dmx]() {
            m_window->addDmxSlave(dmx);
            QVERIFY(dmx->getNumberOfIo() > 0);
            // The limit covers the whole module, not just the new output, so the command may go
            // over the module's other pictures as well. The key is checked on the last output, the
            // one just added.
            ownPictures = picturesOf(dmx);
            ownKeys = dmx->getIo(dmx->getNumberOfIo() - 1)->getImageDbIdx(0) != 0;
        };
    } else if (command == QLatin1String("clock")) {
        editors.clock = [](QHorlObj* clock, MyTreatComPc*, const QString&, const QTimeZone&) {
            clock->setImage(7, 0);
            return true;
        };
        run = [&]() {
            m_window->cb_popupAddClassicClock();
            ownPictures = 1;
            ownKeys = obx.getClockList().last()->getImageDbIdx(0) != 0;
        };
    } else if (command == QLatin1String("variable")) {
        // This editor also has to create the variable, append it to the project's list and hand it
        // back through the pointer. Slots 0 and 1 get images 9 and 10, which makes two own
        // pictures.
        editors.variable = [&obx](QVarObj** edited) {
            auto* variable = new QVarObj(1);
            variable->setImage(9, 0);
            variable->setImage(10, 1);
            obx.getVariableList().append(variable);
            *edited = variable;
            return true;
        };
        run = [&]() {
            m_window->cb_AddVariableItem();
            ownPictures = 2;
            // Slot 1 is checked, so a conversion that stopped after the first slot would be
            // noticed.
            ownKeys = obx.getVariableList().last()->getImageDbIdx(1) != 0;
        };
    } else if (command == QLatin1String("group")) {
        m_answers->setDriver(dialog, fillAndAccept("outputTree"));
        // The slot gets the kind of group from the action's data, so this has to be set before the
        // trigger.
        entry.setData(int(QMemoObj::MemoMixed));
        QObject::connect(&entry, &QAction::triggered, m_window.get(), &MainWindow::cb_AddMemoItem);
        run = [&]() {
            entry.trigger();
            QCOMPARE(obx.getMemoList().size(), 1);
            // Converted by the editor and again by the window: two each.
            ownPictures = 2 * 2;
            ownKeys = obx.getMemoList().last()->getImageDbIdx(0) != 0;
        };
    } else if (command == QLatin1String("selection")) {
        m_answers->setDriver(dialog, [](QObject* object) {
            auto* form = qobject_cast<QDialog*>(object);
            form->show();
            form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return form->result();
        });
        // The trees are filled here, since the project was changed without the window drawing it
        // and the search below needs items.
        m_window->drawTrees(0, 0);
        auto* tree = m_window->findChild<MyTreeWidget*>(QStringLiteral("outputTree"));
        QVERIFY(tree);
        QTreeWidgetItem* output = nullptr;
        // Walks the tree depth first and stops at the first item whose record is an input or
        // output. Items without a record and items of other kinds, such as modules, are passed
        // over.
        for (QTreeWidgetItemIterator it(tree); *it && !output; ++it) {
            const auto* record = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
            if (record && record->getDataType() == QNodeData::DataIo)
                output = *it;
        }
        QVERIFY(output);
        tree->clearSelection();
        output->setSelected(true);
        // The menu is a child of the tree and is deleted with it, and so is the action it creates.
        // The closure therefore keeps the action by value, as a plain pointer.
        auto* menu = new QMenu(tree);
        QAction* make = menu->addAction(QStringLiteral("group"));
        make->setData(int(QMemoObj::MemoMixed));
        QObject::connect(make, &QAction::triggered, m_window.get(), &MainWindow::cb_AddMemoListItem);
        run = [&, make]() {
            make->trigger();
            QCOMPARE(obx.getMemoList().size(), 1);
            ownPictures = 2;
            ownKeys = obx.getMemoList().last()->getImageDbIdx(0) != 0;
        };
    } else if (command == QLatin1String("zone")) {
        m_answers->setDriver(dialog, fillAndAccept("sensorTree"));
        // ownPictures is left at 0 here, so adding a zone must not examine a single picture.
        run = [&]() {
            m_window->cb_AddZoneItem();
            QCOMPARE(obx.getZoneList().size(), 1);
            // A zone holds no picture of its own.
            ownKeys = true;
        };
    } else {
        editors.houseLayout = [](MyHouseLayout& layout) {
            // Adds a floor with picture 12 to the layout passed in and accepts. The command is
            // then allowed to examine the floors and rooms of the house layout, but nothing of the
            // modules.
            layout.addnewFloor(QStringLiteral("Ground"))->setIdPicture(12);
            return true;
        };
        run = [&]() {
            m_window->cb_editRoomStage();
            ownPictures = obx.getHouseLayoutRef().getAllRoomFloorList().size();
            ownKeys = obx.getHouseLayoutRef().getAllRoomFloorList().last()->getImageDbIdx() != 0;
        };
    }

    QSqlQuery damage(*ObxDbConnector::getInstance()->getDatabase());
    // The table is renamed after the project was built and converted, so existing objects hold
    // good keys while lookups made by the command fail.
    if (!readable)
        QVERIFY(damage.exec(QStringLiteral("ALTER TABLE images RENAME TO images_damaged")));
    // The counter runs on over the whole process and already includes the set-up, so the
    // difference of two readings is used.
    const quint64 examined = myDbUtils::picturesExaminedForTest();
    run();
    if (QTest::currentTestFailed())
        return;
    const quint64 work = myDbUtils::picturesExaminedForTest() - examined;
    if (!dialog.isEmpty())
        QVERIFY2(m_answers->dialogsRun.contains(dialog), qPrintable(m_answers->dialogsRun.join(", ")));
    QVERIFY(obx.isModified());
    // At most the command's own pictures: for a variable the limit is 2, so 0, 1 or 2 pass and 3
    // fails. Doing less is allowed, as unreadable rows may stop early.
    QVERIFY2(work <= quint64(ownPictures),
             qPrintable(QStringLiteral("%1 pictures examined for %2 of its own").arg(work).arg(ownPictures)));
    // A failed lookup keeps what the project holds: the new pictures stay
    // without keys and no other key moves.
    const Keys keys = projectKeys(obx);
    // With a readable database the new object must have its key; with an unreadable one it must
    // have none, so one comparison serves both cases.
    QCOMPARE(ownKeys, readable);
    // The condition on readable is part of the loop header, so for a readable database the body
    // does not run and old keys are checked by the full comparison below.
    for (auto it = before.cbegin(); !readable && it != before.cend(); ++it)
        QCOMPARE(keys.value(it.key()), it.value());

    // The keys the whole project's conversion would give.
    ObxDbImagesManager images;
    myDbUtils(&obx, images).convertZv2ImagetoDbImage();
    // The full conversion has to change nothing. This catches both a new picture the command
    // missed and an old key it moved. In the unreadable rows it also runs against the renamed
    // table and again has to keep what is there.
    QCOMPARE(projectKeys(obx), keys);
    // The name is given back once the last conversion is over. A test that left early skips this,
    // but the next one starts with a new fixture.
    if (!readable)
        QVERIFY(damage.exec(QStringLiteral("ALTER TABLE images_damaged RENAME TO images")));
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowIndexImages)
#include "tst_mainwindowindeximages.moc"

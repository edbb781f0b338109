/*
 * Drives the images commands of a real MainWindow through their QActions and checks the project,
 * the questions asked and the files on disk. init() builds a fixture database, then a
 * TestUserQuestion that stands in for the user, then the window, and cleanup() takes them down in
 * the reverse order. A test prepares modules and pictures, queues an answer or a dialog driver,
 * triggers the action by object name, and then reads what was recorded in m_answers and m_started.
 * Answers and drivers have to be in place before the trigger, because the command runs to its end
 * inside that call.
 */
#include "app/lcd/imgimporterdialog.h"
#include "app/lcd/myiconeselectionform.h"
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/mydatetime.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/lcd/imglistmodel.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mycustomlabel.h"
#include "support/testimagedrop.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace mainwindowimagestest {

// One call to the window's instance starter, recorded instead of launched. It stays an aggregate
// so that the starter in init() can append it from a plain braced pair.
struct StartedInstance
{
    QString program;
    QStringList arguments;
};

// Collects the inputs of temperature type in index order, so the first element is the sensor with
// the lowest index. Null slots are skipped, and a module without such inputs gives an empty list,
// which callers have to check before they use first().
QList<QBaseIo*> temperatureSensors(QBaseModule* module)
{
    QList<QBaseIo*> sensors;
    for (int index = 0; index < module->getNumberOfIo(); ++index) {
        QBaseIo* io = module->getIo(index);
        if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
            sensors.append(io);
    }
    return sensors;
}

// Gives a sensor known numbers in slots 0 to 2 together with the marker key 77. The keys are
// written after the numbers, so 77 stands whatever setImage() does to them, and a later value
// other than 77 shows that the tested code touched the slot.
void setImages(QBaseIo* io, quint16 first, quint16 second, quint16 third)
{
    io->setImage(first, 0);
    io->setImage(second, 1);
    io->setImage(third, 2);
    for (int slot = 0; slot < 3; ++slot)
        io->setImageDbIdx(77, slot);
}

// An XOLM0x picture of the outputs' category in the images database.
quint32 addOutputPicture(ImagesDbFixture& db)
{
    const QString path = db.writeImage(QStringLiteral("touch/outputs.png"), 40, QColor(Qt::yellow));
    // The picture is reachable for the chooser through several records that share one key: the
    // image itself, its device, its category and its place in the sort order. The insert therefore
    // comes first, as the other calls need the key it returns.
    ObxDbImagesManager images;
    const quint32 key = images.insertImage(path, QStringLiteral("outputs.png"));
    images.insertDeviceForThisImage(key, DEVICE_XOLM0X);
    images.insertCategoryForThisImage(key, CATEGORY_OUTPUTS);
    images.sortXolm0xImage(CATEGORY_OUTPUTS, 0, key);
    return key;
}

} // namespace mainwindowimagestest

// The window's images commands: the image chooser with its reset of the
// temperature sensors' pictures, the importer and the rebuild of the images
// database.
class TstMainWindowImages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actionsShown_data();
    void actionsShown();
    void temperatureSensorsReset_data();
    void temperatureSensorsReset();
    void chooserRefusesEmptyProject();
    void chooserWithoutSensorsAsksNothing();
    void acceptedChooserNotifiesModified();
    void chooserKeepsOnlyWhatOkAccepts_data();
    void chooserKeepsOnlyWhatOkAccepts();
    void importerRemovesOnlyOnEmptyProject_data();
    void importerRemovesOnlyOnEmptyProject();
    void rebuildRefusedOnNonEmptyProject();
    void rebuildNoChangesNothing();
    void rebuildYesDeletesAndRestarts();

private:
    QBaseModule* addModule(QBaseModuleDefs::ModuleType type, quint32 serial);
    void trigger(const char* action);

    // Declared in the order init() fills them. The window uses both the database and the question
    // handler, so it has to be the first of the three to go.
    std::unique_ptr<ImagesDbFixture> m_db;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<MainWindow> m_window;
    // Filled by the lambda given to the window. One test object serves the whole run, so entries
    // of an earlier test would remain here if init() did not clear them.
    QList<mainwindowimagestest::StartedInstance> m_started;
};

// Runs before each test function and each data row, so no project, answer or database row carries
// over from one case to the next.
void TstMainWindowImages::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    // The default rows are written first and the connection is closed afterwards, so the window is
    // constructed over a filled database file and not over the fixture's open connection.
    ObxDbConnector::getInstance()->close();
    m_answers = std::make_unique<TestUserQuestion>();
    // Installed before the window exists, so that questions raised during its construction are
    // also caught here and do not block the run with a real message box.
    m_answers->install();
    m_window = std::make_unique<MainWindow>();
    // Replaces the launch of a second process. Returning true tells the window that the start
    // succeeded, so the rebuild command follows its normal path while the test keeps the program
    // and arguments.
    m_window->setInstanceStarter([this](const QString& program, const QStringList& arguments) {
        m_started.append({program, arguments});
        return true;
    });
    // Whatever the construction of the window asked or ran is dropped here. The tests compare
    // exact counts such as asked.size() == 1, which leftovers would upset.
    m_answers->asked.clear();
    m_answers->dialogsRun.clear();
    m_started.clear();
}

void TstMainWindowImages::cleanup()
{
    // A fixed time is set by one test only, but a failing QVERIFY leaves that test early, so the
    // clock is released here, where it happens in either case.
    MyDateTime::clearFixed();
    m_window.reset();
    m_answers.reset();
    m_db.reset();
}

QBaseModule* TstMainWindowImages::addModule(QBaseModuleDefs::ModuleType type, quint32 serial)
{
    return m_window->getObxManager()->CreateModuleItem(type, serial, QVersionNumber(2));
}

// Runs the command synchronously: dialogs are driven and questions answered before this returns.
// The name has to be the object name of an action below the window, since the lookup result is
// used directly; actionsShown() checks the three names in use.
void TstMainWindowImages::trigger(const char* action)
{
    m_window->findChild<QAction*>(action)->trigger();
}

void TstMainWindowImages::actionsShown_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("chooser") << "actionIcon_selection" << "Icon selection";
    QTest::newRow("importer") << "actionXVOKEN_Img_importer" << "Add picture to the XVOKEN0x library";
    QTest::newRow("rebuild") << "actionRegenerate_image_DB" << "Regenerate image DB";
}

void TstMainWindowImages::actionsShown()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    auto* found = m_window->findChild<QAction*>(action);
    QVERIFY(found);
    QVERIFY(found->isVisible());
    QCOMPARE(found->text(), text);
}

// The rows separate three outcomes. The numbers 32, 165, 164 are the defaults and stay, 176, 0, 0
// is replaced without telling the user, and other numbers, here 5 in slot 0, are replaced and
// reported.
void TstMainWindowImages::temperatureSensorsReset_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("reported");
    QTest::newRow("32/165/164 untouched") << QList<int>{32, 165, 164} << false << false;
    QTest::newRow("176/0/0 reset silently") << QList<int>{176, 0, 0} << true << false;
    QTest::newRow("5/165/164 reset and listed") << QList<int>{5, 165, 164} << true << true;
}

void TstMainWindowImages::temperatureSensorsReset()
{
    QFETCH(QList<int>, before);
    QFETCH(bool, reset);
    QFETCH(bool, reported);
    QBaseModule* module = addModule(QBaseModuleDefs::XRULA01, 3);
    const QList<QBaseIo*> sensors = mainwindowimagestest::temperatureSensors(module);
    // first() needs a filled list, and without a sensor the loops below would pass without testing
    // anything.
    QVERIFY(!sensors.isEmpty());
    // Only the first sensor carries the row's pictures; the others keep the defaults.
    for (QBaseIo* sensor : sensors)
        mainwindowimagestest::setImages(sensor, 32, 165, 164);
    QBaseIo* sensor = sensors.first();
    mainwindowimagestest::setImages(sensor, quint16(before[0]), quint16(before[1]), quint16(before[2]));
    const QString name = sensor->getNameWithAddress(false, false, false);
    // QTest fails a test whose announced message does not arrive, so this also proves that the
    // warning is issued. For the last row it ends in "[0] 5 -> 32 - [1] 165 -> 165 - [2] 164 ->
    // 164": slots that already hold the default are listed too.
    if (reset)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Resetting images of %1 : [0] %2 -> 32 - [1] %3 -> 165 "
                                                              "- [2] %4 -> 164")
                                                          .arg(name)
                                                          .arg(before[0])
                                                          .arg(before[1])
                                                          .arg(before[2])));
    // Adding the module and setting pictures are edits of their own. The flag is cleared after
    // them, so the last check of this test speaks about checkTempIodefaultImage() alone.
    m_window->getObxManager()->setModified(false);

    m_window->checkTempIodefaultImage();

    QCOMPARE(sensor->getImage(0), quint16(32));
    QCOMPARE(sensor->getImage(1), quint16(165));
    QCOMPARE(sensor->getImage(2), quint16(164));
    // A reset clears the database key along with the number, as a key left at 77 would still point
    // to the old picture. In the untouched row the marker has to survive.
    QCOMPARE(sensor->getImageDbIdx(0), reset ? 0 : 77);
    for (QBaseIo* other : sensors.mid(1))
        QCOMPARE(other->getImageDbIdx(0), 77);
    // The silent row expects a reset but no question: for 176, 0, 0 the numbers change and the
    // warning is logged, yet asked stays empty.
    QCOMPARE(m_answers->asked.size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(m_answers->asked.first().title, QString("Information"));
        QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconInformation);
        QCOMPARE(m_answers->asked.first().text, QString("Image of temperature sensor has been reinitialized:\n%1:")
                                                    .arg(name));
        QCOMPARE(m_answers->asked.first().buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    }
    // Resetting the pictures does not by itself mark the project as modified, even in the rows
    // where numbers changed.
    QVERIFY(!m_window->getObxManager()->isModified());
}

void TstMainWindowImages::chooserRefusesEmptyProject()
{
    trigger("actionIcon_selection");
    // An empty project stops the command at its error message. The check on dialogsRun shows that
    // the chooser was not opened afterwards.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Error"));
    QCOMPARE(m_answers->asked.first().text, QString("Application is empty !"));
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QVERIFY(m_answers->dialogsRun.isEmpty());
}

void TstMainWindowImages::chooserWithoutSensorsAsksNothing()
{
    addModule(QBaseModuleDefs::XMIRE01, 2);
    // The spy is created after the module was added, so the signals of that addition are not
    // counted and zero really means that the command emitted nothing.
    QSignalSpy modified(m_window->getObxManager(), &MyObxManager::modified);
    trigger("actionIcon_selection");
    QCOMPARE(m_answers->dialogsRun, QStringList("MyIconeSelectionForm"));
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(modified.count(), 0);
}

void TstMainWindowImages::acceptedChooserNotifiesModified()
{
    QBaseModule* module = addModule(QBaseModuleDefs::XRULA01, 3);
    // value(0) yields a null pointer for an empty list where first() would assert, so the next
    // line can report a missing sensor as an ordinary failure.
    QBaseIo* sensor = mainwindowimagestest::temperatureSensors(module).value(0);
    QVERIFY(sensor);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Resetting images of"));
    mainwindowimagestest::setImages(sensor, 5, 165, 164);
    // The other sensors get the default numbers, which keeps them out of the reset. The single
    // announced warning and the single question then belong to the first sensor.
    for (QBaseIo* other : mainwindowimagestest::temperatureSensors(module).mid(1))
        mainwindowimagestest::setImages(other, 32, 165, 164);
    m_window->getObxManager()->setModified(false);
    // Accepts the chooser without changing anything in it, so the notification and the modified
    // flag checked below come from the acceptance and not from an edit.
    m_answers->setDriver("MyIconeSelectionForm", [](QObject*) { return int(QDialog::Accepted); });
    QSignalSpy modified(m_window->getObxManager(), &MyObxManager::modified);
    trigger("actionIcon_selection");
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(modified.count(), 1);
    // A spy stores one argument list per emission. This reads the first argument of the first
    // emission, the new modified state.
    QCOMPARE(modified.first().first().toBool(), true);
    // The keys went back to numbers: the database holds no "0032.png", so the
    // default picture is written.
    QCOMPARE(sensor->getImage(0), quint16(5));
    // Marked, so that Exit offers to save the choice.
    QVERIFY(m_window->getObxManager()->isModified());
}

// OK is compared with two ways of leaving the dialog without accepting it, since the key press and
// the closing of the window reach the dialog by different events.
void TstMainWindowImages::chooserKeepsOnlyWhatOkAccepts_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("OK keeps and marks the project") << "ok";
    QTest::newRow("Escape takes every change back") << "escape";
    QTest::newRow("closing the window takes every change back") << "close";
}

// Takes a snapshot of the project, edits it through real mouse clicks and a picture drop inside
// the chooser, leaves the dialog in the row's way and compares again. Edits reach the outputs
// while the dialog is still open, so a cancel has to undo them and cannot simply skip applying
// them.
void TstMainWindowImages::chooserKeepsOnlyWhatOkAccepts()
{
    QFETCH(QString, close);
    // The two saves compared hold the same save time.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    const bool ok = close == QLatin1String("ok");
    MyObxManager& project = *m_window->getObxManager();
    addModule(QBaseModuleDefs::XOLM02, 1);
    QBaseModule* relays = addModule(QBaseModuleDefs::XMIRE01, 2);
    const quint32 key = mainwindowimagestest::addOutputPicture(*m_db);
    QList<QBaseIo*> outputs;
    for (int index = 0; index < relays->getNumberOfIo(); ++index)
        outputs << relays->getIo(index);
    // The visibility of each output is kept by position in outputs, so both lists have to stay in
    // the same order until they are compared at the end.
    QList<bool> hidden;
    for (QBaseIo* io : qAsConst(outputs))
        hidden << io->isHiddenScreen();
    // The bytes are taken after the picture was added to the database and before any edit. The
    // modified flag is cleared afterwards, so neither the set-up nor this save counts as a change.
    const QByteArray before = TestObxProject::savedBytes(project);
    project.setModified(false);
    int flipped = 0;
    int dropped = 0;
    // The driver captures locals by reference. That holds because trigger() runs it before this
    // function goes on, while they are still alive.
    m_answers->setDriver("MyIconeSelectionForm", [&](QObject* object) {
        auto* form = qobject_cast<QDialog*>(object);
        // The form gets a real layout without appearing on the screen. Showing it, giving it a
        // fixed size and processing the pending events make the item rectangles used below valid.
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->resize(1400, 700);
        form->show();
        QCoreApplication::processEvents();
        auto* tree = form->findChild<MyTreeWidget*>("treeWidgetItemsList");
        // Every item of the outputs' table switched, the first given a picture.
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = tree->topLevelItem(row);
            // Scrolling comes before the coordinates are read, because positions are relative to
            // the viewport and a row outside it could not be clicked.
            tree->scrollToItem(item);
            // The middle of column 1, for example 200 + 80 / 2 = 240 for a section that starts at
            // 200 and is 80 wide. It is worked out again for each row, as scrolling may shift the
            // columns.
            const int x = tree->header()->sectionViewportPosition(1) + tree->header()->sectionSize(1) / 2;
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(x, tree->visualItemRect(item).center().y()));
            ++flipped;
        }
        tree->setCurrentItem(tree->topLevelItem(0));
        TestImageDrop::dropImage(form->findChild<myCustomLabel*>("labelPicture1"), QStringLiteral("outputs.png"), key);
        // Counted while the dialog is open, since a cancel takes the key away again. Exactly one
        // output should hold it, the one of the current row.
        for (QBaseIo* io : qAsConst(outputs))
            dropped += io->getImageDbIdx(0) == int(key) ? 1 : 0;
        if (ok)
            form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        else if (close == QLatin1String("escape"))
            QTest::keyClick(form, Qt::Key_Escape);
        else
            form->close();
        // Hands back the result that the click, the key or the close left in the form, so the
        // command sees the same value as after a real run.
        return form->result();
    });
    trigger("actionIcon_selection");
    // These two checks guard the rest: with no row clicked or no picture dropped, the cancel rows
    // would find nothing changed and pass for the wrong reason.
    QVERIFY(flipped > 0);
    QCOMPARE(dropped, 1);
    QCOMPARE(project.isModified(), ok);
    int changed = 0;
    for (int index = 0; index < outputs.size(); ++index)
        changed += outputs.at(index)->isHiddenScreen() != hidden.at(index) ? 1 : 0;
    if (ok) {
        QVERIFY(changed > 0);
        QVERIFY(TestObxProject::savedBytes(project) != before);
    } else {
        QCOMPARE(changed, 0);
        // Compares through a textual difference that has to be empty, so a failure shows what was
        // left behind in the saved project.
        QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(project)), QString());
        for (QBaseIo* io : qAsConst(outputs))
            QVERIFY(io->getImageDbIdx(0) != int(key));
    }
}

void TstMainWindowImages::importerRemovesOnlyOnEmptyProject_data()
{
    QTest::addColumn<bool>("withModule");
    QTest::newRow("empty project: removal allowed") << false;
    QTest::newRow("project with a module: removal refused") << true;
}

void TstMainWindowImages::importerRemovesOnlyOnEmptyProject()
{
    QFETCH(bool, withModule);
    if (withModule)
        addModule(QBaseModuleDefs::XMIRE01, 2);
    const QString path = m_db->writeImage("user/mine.png", 20);
    // One picture of the user category is enough to give the importer's list a row 0 that can be
    // selected.
    ObxDbImagesManager().insertImageVOKEN(path, "Mine", CATEGORY_USER_IMAGES);
    bool removeEnabled = false;
    m_answers->setDriver("ImgImporterDialog", [&removeEnabled](QObject* object) {
        auto* importer = qobject_cast<ImgImporterDialog*>(object);
        // The row is selected before the menu is created, so the state of the delete entry
        // reflects the selection as well as the project.
        importer->findChild<QAbstractItemView*>("tableViewImageList")->selectionModel()->select(
            importer->listModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The menu belongs to the caller and is deleted when the driver returns, so the enabled
        // state is copied out before that.
        QScopedPointer<QMenu> menu(importer->createImageContextMenu());
        removeEnabled = menu->findChild<QAction*>("actionDeleteImage")->isEnabled();
        return int(QDialog::Rejected);
    });
    trigger("actionXVOKEN_Img_importer");
    // Proves that the driver ran. Otherwise the initial false of removeEnabled would satisfy the
    // row with a module without any menu having been looked at.
    QCOMPARE(m_answers->dialogsRun, QStringList("ImgImporterDialog"));
    QCOMPARE(removeEnabled, !withModule);
}

void TstMainWindowImages::rebuildRefusedOnNonEmptyProject()
{
    addModule(QBaseModuleDefs::XMIRE01, 2);
    trigger("actionRegenerate_image_DB");
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Error"));
    QCOMPARE(m_answers->asked.first().text, QString("This operation can only be done on a new/empty OBX file"));
    // The refusal has to come before anything is done: the database file is still there and no
    // second instance was requested.
    QVERIFY(QFileInfo::exists(m_db->dbPath()));
    QVERIFY(m_started.isEmpty());
}

void TstMainWindowImages::rebuildNoChangesNothing()
{
    // Queued before the trigger, as the question is asked and answered inside it.
    m_answers->addAnswer(MyUserQuestion::No);
    trigger("actionRegenerate_image_DB");
    QCOMPARE(m_answers->asked.size(), 1);
    const MyUserQuestion::Question& question = m_answers->asked.first();
    QCOMPARE(question.title, QString("Confirmation"));
    QCOMPARE(question.icon, MyUserQuestion::IconWarning);
    QVERIFY(question.richText);
    QCOMPARE(question.buttons, MyUserQuestion::No | MyUserQuestion::Yes);
    QCOMPARE(question.defaultButton, MyUserQuestion::No);
    QCOMPARE(question.text,
             QString("The database of images will be completely rebuild. If some images used in some applications "
                     "(OBX files) are no more available, they will be replaced by a default image.<br><font "
                     "color=red>Only use this function if you not what you are doing and/or after contacting the "
                     "support of Zorvanis !</font><br>Do you really want to continue ?"));
    QVERIFY(QFileInfo::exists(m_db->dbPath()));
    QVERIFY(m_started.isEmpty());
    // Beyond the file's existence, this shows that the database can still be queried and that its
    // category rows are in place.
    QVERIFY(ObxDbImagesManager().selectCategories().next());
}

void TstMainWindowImages::rebuildYesDeletesAndRestarts()
{
    m_answers->addAnswer(MyUserQuestion::Yes);
    trigger("actionRegenerate_image_DB");
    QVERIFY(!QFileInfo::exists(m_db->dbPath()));
    // SQLite keeps its write-ahead log beside the database under this suffix. A log that outlived
    // the deleted file would not belong to the database created next.
    QVERIFY(!QFileInfo::exists(m_db->dbPath() + "-wal"));
    QCOMPARE(m_started.size(), 1);
    QCOMPARE(m_started.first().program, QCoreApplication::applicationFilePath());
    // Element 0 of the argument list is the program itself, so it is cut off: a run as "app
    // file.obx" passes on just "file.obx".
    QCOMPARE(m_started.first().arguments, QCoreApplication::arguments().mid(1));
}

// The moc include below is needed because the class with Q_OBJECT is defined in this source file
// and not in a header.
AMBERVAULT_TEST_WIDGETS(TstMainWindowImages)
#include "tst_mainwindowimages.moc"

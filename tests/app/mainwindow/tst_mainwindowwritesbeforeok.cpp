/*
 * Checks that a write made by a button inside a dialog marks the project modified even when the
 * dialog is then left without OK. Each row saves the project to bytes, drives the dialog, reads
 * the modified flag, saves again and compares both saves, so flag and content have to agree. The
 * camera editor rows use the window and project built in init; the door-station rows build their
 * own rig with a separate project. The clock is fixed for the whole class because the saves are
 * compared as bytes.
 */
#include "app/doorstation/doorstationrig.h"
#include "app/doorstation/mydoorstationmanageritemform.h"
#include "app/doorstation/mydoorstationscanform.h"
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/mydatetime.h"
#include "core/io/qcamio.h"
#include "core/objects/qcameraobj.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace writesbeforeoktest {

// Closes a dialog the way a user can without OK.
void closeWithout(QDialog& dialog, const QString& how)
{
    // A text other than Cancel or Escape takes the last branch, which is where the row value
    // "close" ends up.
    if (how == QLatin1String("Cancel"))
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
}

// The IP camera editor: the camera of the given name selected, edited,
// renamed and applied.
void applyCameraName(QDialog& dialog, const QString& camera, const QString& name)
{
    // A QVERIFY that fails in this helper returns from the helper alone. The driver then still
    // calls closeWithout, so the dialog is ended and the test does not hang in it.
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    const QList<QTreeWidgetItem*> found = tree->findItems(camera, Qt::MatchExactly);
    // Exactly one match is required: with a second camera of the same name the edit could go to
    // the wrong one.
    QVERIFY(found.size() == 1);
    tree->setCurrentItem(found.first());
    QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("checkBoxModif")), Qt::LeftButton);
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditCamName"));
    // Everything is selected so that the typed keys replace the old name instead of being added to
    // it.
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButtonApply")), Qt::LeftButton);
}

} // namespace writesbeforeoktest

// Windows whose buttons write into the project before OK: what such a
// button wrote stays however the window closes, so the project is then
// marked modified, and Exit asks to save it; a press that changed nothing
// leaves the project as it was, unmarked. The IP camera editor is driven
// from the main window's action; the door-station manager is the page of
// the network master's dialog, driven on its own.
class TstMainWindowWritesBeforeOk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void keptWritesMarkTheProject_data();
    void keptWritesMarkTheProject();

private:
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<MainWindow> m_window;
};

void TstMainWindowWritesBeforeOk::initTestCase()
{
    // Saves compared byte for byte hold the same save time.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
}

void TstMainWindowWritesBeforeOk::cleanupTestCase()
{
    MyDateTime::clearFixed();
}

// Builds a project with three camera names to choose from: Porch on the door station's camera I/O,
// Driveway and Garden in the project's camera list.
void TstMainWindowWritesBeforeOk::init()
{
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_window = std::make_unique<MainWindow>();
    MyObxManager* project = m_window->getObxManager();
    project->CreateModuleItem(QBaseModuleDefs::XOLM04, 0x55, QVersionNumber(1));
    // A door station, whose camera I/O's camera the editor lists too.
    auto* station = new MyDoorBirdModule((quint32(245) << 24) | 1,
                                         DoorStationRig::station(QStringLiteral("1CCAE3700001"), 1, {}));
    QVERIFY(project->addModule(station));
    for (int index = 0; index < station->getNumberOfIo(); ++index) {
        // The cast gives null for I/Os of another kind, which are passed over.
        if (auto* io = dynamic_cast<QCamIo*>(station->getIo(index)))
            io->getCamObject()->setName(QStringLiteral("Porch"));
    }
    for (const char* name : {"Driveway", "Garden"}) {
        auto* camera = new QCameraObj();
        camera->setName(QString::fromLatin1(name));
        camera->setUrl(QUrl(QStringLiteral("http://192.168.1.70/mjpeg/video.jpg")));
        project->getCameraList() << camera;
    }
    m_window->obxAfterReadStuff();
    // Cleared after the set-up, so a mark found later comes from the dialog under test. The list
    // of dialogs is emptied for the same reason: the test compares it with exactly one name.
    project->setModified(false);
    m_answers->dialogsRun.clear();
}

void TstMainWindowWritesBeforeOk::cleanup()
{
    // The window is destroyed while the answers installed before it still exist, the reverse of
    // init.
    m_window.reset();
    m_answers.reset();
}

// The step column is read differently for each window. For the camera editor it is "old name>new
// name"; for the door-station manager it is one of the fixed words "change MAC", "edit OK" and
// "edit Cancel".
void TstMainWindowWritesBeforeOk::keptWritesMarkTheProject_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("changed");
    // Gives six rows: each of the three ways to close, once with a new name and once with the same
    // name applied again.
    for (const char* close : {"Cancel", "Escape", "close"}) {
        QTest::addRow("IP camera editor: Apply changes, then %s", close)
            << "IP camera editor" << "Garden>Back garden" << close << true;
        QTest::addRow("IP camera editor: Apply of the same name, then %s", close)
            << "IP camera editor" << "Garden>Garden" << close << false;
    }
    QTest::newRow("IP camera editor: Apply of a door station camera's name, then Cancel")
        << "IP camera editor" << "Porch>Front porch" << "Cancel" << true;
    // The page sits in the network master's dialog, which cancels it.
    QTest::newRow("door-station manager: Change MAC, module dialog cancelled, page cancelled")
        << "door-station manager" << "change MAC" << "Cancel" << true;
    QTest::newRow("door-station manager: Edit renamed, OK, page cancelled")
        << "door-station manager" << "edit OK" << "Cancel" << true;
    QTest::newRow("door-station manager: Edit cancelled, page cancelled")
        << "door-station manager" << "edit Cancel" << "Cancel" << false;
}

void TstMainWindowWritesBeforeOk::keptWritesMarkTheProject()
{
    QFETCH(QString, window);
    QFETCH(QString, step);
    QFETCH(QString, close);
    QFETCH(bool, changed);
    if (window == QLatin1String("IP camera editor")) {
        MyObxManager& project = *m_window->getObxManager();
        const QByteArray before = TestObxProject::savedBytes(project);
        // The lambda may capture the locals by reference because trigger() below runs the dialog,
        // and with it the driver, before it returns.
        m_answers->setDriver(QStringLiteral("MyIpCameraForm"), [&](QObject* shown) {
            auto* dialog = qobject_cast<QDialog*>(shown);
            // "Garden>Back garden" is split into "Garden", the camera to select, and "Back
            // garden", the name to type.
            writesbeforeoktest::applyCameraName(*dialog, step.section(QLatin1Char('>'), 0, 0),
                                                step.section(QLatin1Char('>'), 1));
            writesbeforeoktest::closeWithout(*dialog, close);
            return dialog->result();
        });
        auto* action = m_window->findChild<QAction*>(QStringLiteral("actionIp_Camera_Management"));
        QVERIFY(action);
        action->trigger();
        QCOMPARE(m_answers->dialogsRun, QStringList{"MyIpCameraForm"});
        // Read before the save below, which clears it.
        const bool marked = project.isModified();
        const QByteArray after = TestObxProject::savedBytes(project);
        // Holds for the unchanged rows too, where the new name equals the old one. For the changed
        // rows it shows that the typed name reached the project.
        QVERIFY(after.contains(step.section(QLatin1Char('>'), 1).toLatin1()));
        if (changed)
            QVERIFY(after != before);
        else
            QCOMPARE(TestObxProject::savedDifference(before, after), QString());
        QCOMPARE(marked, changed);
        return;
    }

    // The rig brings its own project, manager and answers; m_window takes no part from here on.
    DoorStationRig rig;
    QBaseModule* master = rig.project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 0x30, QVersionNumber(1));
    QVERIFY(master);
    MyDoorBirdModule* module = rig.addStation(QStringLiteral("1CCAE3700001"), 1, {{"user", "pw"}});
    master->addChildModule(module);
    // Cleared after the station is attached, as building the project must not count as a change.
    rig.project->setModified(false);
    const QByteArray before = TestObxProject::savedBytes(*rig.project);
    const QString name = module->getModuleName();
    // Declared after the rig, so the page is destroyed first, while the project and manager it was
    // given still exist.
    MyDoorStationScanForm page(nullptr, *rig.project, *rig.manager, *master, Qt::Widget);
    rig.answers.setDriver(QStringLiteral("MyDoorStationForm"), [&](QObject* shown) {
        auto* dialog = qobject_cast<QDialog*>(shown);
        // Also false for the "change MAC" row, whose module dialog is therefore cancelled: the new
        // address has to stay all the same.
        const bool ok = step == QLatin1String("edit OK");
        if (ok)
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditModuleName"))->setText(QStringLiteral("Front door"));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                              ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        return dialog->result();
    });
    // The entries are keyed by MAC, so the entry is fetched under the old address before the step
    // can change it. A missing key gives null, which the next check catches.
    auto* entry = qobject_cast<MyDoorStationManagerItemForm*>(page.itemWidgets().value(QStringLiteral("1CCAE3700001")));
    QVERIFY(entry);
    if (step == QLatin1String("change MAC")) {
        rig.answers.setDriver(QStringLiteral("MyDoorStationMacInputDialog"), [](QObject* shown) {
            qobject_cast<QInputDialog*>(shown)->setTextValue(QStringLiteral("AA-BB-CC-DD-EE-0F"));
            return int(QDialog::Accepted);
        });
        // Both answers are queued before the trigger, since the questions are asked while it runs.
        rig.answers.addAnswer(MyUserQuestion::Yes);
        rig.answers.addAnswer(MyUserQuestion::Ok);
        entry->findChild<QLabel*>(QStringLiteral("labelMac"))->actions().first()->trigger();
    } else {
        QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("pushButtonEdit")), Qt::LeftButton);
    }
    // Tests for containment rather than an exact list because the "change MAC" row runs the input
    // dialog as well.
    QVERIFY(rig.answers.dialogsRun.contains(QStringLiteral("MyDoorStationForm")));
    page.reject();
    // The flag is read before the project is saved again, as in the branch above.
    const bool marked = rig.project->isModified();
    const QByteArray after = TestObxProject::savedBytes(*rig.project);
    // The address was entered with dashes and is expected back without them: AA-BB-CC-DD-EE-0F
    // becomes AABBCCDDEE0F.
    if (step == QLatin1String("change MAC"))
        QCOMPARE(module->getDoorStationItem()->getMAC(), QStringLiteral("AABBCCDDEE0F"));
    else
        QCOMPARE(module->getModuleName(), changed ? QStringLiteral("Front door") : name);
    if (changed)
        QVERIFY(after != before);
    else
        QCOMPARE(TestObxProject::savedDifference(before, after), QString());
    QCOMPARE(marked, changed);
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowWritesBeforeOk)
#include "tst_mainwindowwritesbeforeok.moc"

/*
 * Checks the form that edits the voice assistant records of a project's scenes and I/Os: when it
 * may be edited, which rows it offers and what OK, Cancel and Escape do to the project. Each case
 * starts from the project made by init(), which has relays and two scenes but is not ready for the
 * feature; makeReady() adds what is missing. Edits go through the table view as a user makes them,
 * and results are read from the project's objects, its modified flag and its signals. Set-up
 * therefore ends by clearing that flag, before a case starts to watch it.
 */
#include "app/voice/myvoiceassistantioconfigform.h"

#include "app/mainwindow/mainwindow.h"
#include "app/voice/myvoiceassistantioconfigtable.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "support/testuserquestion.h"
#include "support/testvoiceassistant.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace VoiceFormTest {

// These texts are compared with the form's labels and tooltips character by character, so a change
// of wording there has to be made here too.
const QString NoXupok = QStringLiteral("The application does not contain any XUPOK02 module !");
const QString NoCloud =
    QStringLiteral("The access to the Zorvanis cloud must be enabled in the regional settings dialog !");
const QString NoCompatible =
    QStringLiteral("This module does not have any compatible inputs/outputs with the voice assitant feature!");

QTableView* viewOf(QWidget& dialog)
{
    return dialog.findChild<QTableView*>(QStringLiteral("tableView"));
}

// Gives null when the box has no such button, which formShape() relies on to check that both
// exist.
QPushButton* button(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

// Opens and leaves the Enabled cell of the row whose name starts with the
// text: one click toggles it.
void toggleEnabled(QWidget& dialog, const QString& name)
{
    // Column 1 holds the name, 2 the Enabled cell and 3 the kind.
    QTableView* view = viewOf(dialog);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        // Compares only the start, so the name cell may carry more text after the name. The first
        // matching row is taken.
        if (view->model()->index(row, 1).data().toString().startsWith(name)) {
            view->setCurrentIndex(view->model()->index(row, 2));
            view->setCurrentIndex(view->model()->index(row, 1));
            return;
        }
    }
    // Leaves only this helper: the case is marked as failed, but its next lines still run.
    QFAIL("no such row");
}

// How often the project was marked modified (signals with true). A spy, not a
// lambda on a local: the project signals again when it is cleared or deleted,
// after the test function's locals are gone.
int timesSetModified(const QSignalSpy& spy)
{
    // Each bool adds 0 or 1, so signals with true, false, true give 2.
    int count = 0;
    for (const QList<QVariant>& arguments : spy)
        count += arguments.at(0).toBool();
    return count;
}

} // namespace VoiceFormTest

using namespace VoiceFormTest;

// init() and cleanup() run around each test and each data row, so no case sees the project or
// settings of another.
class TestMyVoiceAssistantIoConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formShape();
    void readiness_data();
    void readiness();
    void embeddedPushButtonModuleHasNoRow();
    void projectEntries();
    void ioListEntries();
    void acceptWithoutEditsLeavesTheProject();
    void acceptWritesChangedRecordsOnce();
    void cancelWritesNothing();
    void carriedKindShownAndKept_data();
    void carriedKindShownAndKept();
    void escapeClosesTheHostDialog();
    void mainWindowAction_data();
    void mainWindowAction();

private:
    // Turns the project of init() into one the form accepts for editing. Called before a case
    // creates its spy or its form.
    void makeReady();
    // The index counts only the I/Os of the relay type, not all I/Os of the module.
    QBaseIo* relay(int index) const { return m_relays->getIo(QBaseIoDefs::TypeTorIo, index); }

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<MyObxManager> m_project;
    // This and the two scene pointers belong to m_project, so they are valid only between init()
    // and the reset in cleanup().
    QBaseModule* m_relays = nullptr;
    QAmbScene* m_evening = nullptr;
    QAmbScene* m_morning = nullptr;
};

void TestMyVoiceAssistantIoConfigForm::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // Set before the project is created, so that it never works with the user's own folders.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_project = std::make_unique<MyObxManager>();
    // Cloud access starts as refused and there is no XUPOK02, so both conditions for editing are
    // missing at first.
    m_project->getParamGlobal().setCloudAllowed(0);
    m_relays = m_project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x41, QVersionNumber(2));
    QVERIFY(m_relays);
    relay(0)->setIoName(QStringLiteral("Kitchen light"));
    m_evening = TestVoiceAssistant::addScene(*m_project, QStringLiteral("Evening"), 1);
    m_morning = TestVoiceAssistant::addScene(*m_project, QStringLiteral("Morning"), 2);
    // Clears what the set-up may have marked, so a modified project later on is the work of the
    // form.
    m_project->setModified(false);
}

void TestMyVoiceAssistantIoConfigForm::cleanup()
{
    // The project goes first, while the folders it was made with still exist.
    m_project.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMyVoiceAssistantIoConfigForm::makeReady()
{
    QVERIFY(m_project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 0x42, QVersionNumber(2)));
    m_project->getParamGlobal().setCloudAllowed(1);
    // Adding the module and allowing the cloud must not count as edits in the cases that check the
    // flag.
    m_project->setModified(false);
}

void TestMyVoiceAssistantIoConfigForm::formShape()
{
    // Uses the project that is not ready: names, size and layout do not depend on it.
    MyVoiceAssistantIoConfigForm dialog(nullptr, *m_project, Qt::Dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("MyVoiceAssistantIoConfigForm"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration of voice assistant"));
    QCOMPARE(dialog.size(), QSize(800, 480));
    auto* warning = dialog.findChild<QLabel*>(QStringLiteral("lbCloudWarn"));
    QCOMPARE(warning->styleSheet(), QStringLiteral("QLabel {color:red}"));
    QVERIFY(warning->wordWrap());
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(layout->itemAt(1)->widget()->objectName(), QStringLiteral("voiceAssistWidget"));
    // The table alone takes the extra height when the dialog grows.
    QCOMPARE(layout->stretch(1), 1);
    QVERIFY(qobject_cast<MyVoiceAssistantIoConfigTable*>(layout->itemAt(1)->widget()));
    QVERIFY(button(dialog, QDialogButtonBox::Ok));
    QVERIFY(button(dialog, QDialogButtonBox::Cancel));
}

void TestMyVoiceAssistantIoConfigForm::readiness_data()
{
    QTest::addColumn<bool>("xupok");
    QTest::addColumn<int>("cloud");
    QTest::addColumn<QString>("text");
    // When both conditions are missing both messages appear, the module first, on two lines.
    QTest::newRow("neither") << false << 0 << NoXupok + "\n" + NoCloud;
    QTest::newRow("no XUPOK02") << false << 1 << NoXupok;
    QTest::newRow("cloud refused") << true << 0 << NoCloud;
    // The value -1 stands for a question not answered yet and blocks editing like a refusal; only
    // 1 allows it.
    QTest::newRow("cloud never answered") << true << -1 << NoCloud;
    QTest::newRow("ready") << true << 1 << QString();
}

void TestMyVoiceAssistantIoConfigForm::readiness()
{
    QFETCH(bool, xupok);
    QFETCH(int, cloud);
    QFETCH(QString, text);
    if (xupok)
        QVERIFY(m_project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 0x42, QVersionNumber(2)));
    m_project->getParamGlobal().setCloudAllowed(cloud);
    MyVoiceAssistantIoConfigForm dialog(nullptr, *m_project, Qt::Window | Qt::Dialog);
    // isVisible() is true only for a widget in a shown window, so the checks below need this.
    dialog.show();
    auto* warning = dialog.findChild<QLabel*>(QStringLiteral("lbCloudWarn"));
    auto* table = dialog.findChild<MyVoiceAssistantIoConfigTable*>(QStringLiteral("voiceAssistWidget"));
    const bool ready = text.isEmpty();
    QCOMPARE(warning->isVisible(), !ready);
    QCOMPARE(table->isEnabled(), ready);
    QCOMPARE(button(dialog, QDialogButtonBox::Ok)->isEnabled(), ready);
    // Cancel stays usable in every row, so the user can always leave a form that is read-only.
    QVERIFY(button(dialog, QDialogButtonBox::Cancel)->isEnabled());
    QVERIFY(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->isVisible());
    // An empty text means ready; the label is then hidden and its content does not matter.
    if (!ready) {
        QCOMPARE(warning->text(), text);
        QCOMPARE(table->toolTip(), text);
        QCOMPARE(dialog.toolTip(), text);
    }
    // Read-only, but the rows are there.
    QVERIFY(table->rowCount() > 0);
}

void TestMyVoiceAssistantIoConfigForm::embeddedPushButtonModuleHasNoRow()
{
    // With module and cloud in place, the missing rows are the only reason left for the form to be
    // disabled.
    makeReady();
    QBaseModule* keys = m_project->CreateModuleItem(QBaseModuleDefs::XKEP01, 0x43, QVersionNumber(2));
    QVERIFY(keys);
    m_project->setModified(false);
    QList<QBaseIo*> ios;
    for (int i = 0; i < keys->getNumberOfIo(); ++i)
        ios.append(keys->getIo(i));
    // An empty list would also give no rows, so the case first makes sure that I/Os were offered
    // and then refused.
    QVERIFY(!ios.isEmpty());
    QDialog host;
    auto* layout = new QVBoxLayout(&host);
    // A parent and no window flags make it a plain child widget, which sits in the layout of the
    // host dialog.
    auto* form = new MyVoiceAssistantIoConfigForm(&host, *m_project, ios, Qt::WindowFlags());
    layout->addWidget(form);
    host.show();
    QVERIFY(!form->isWindow());
    auto* table = form->findChild<MyVoiceAssistantIoConfigTable*>(QStringLiteral("voiceAssistWidget"));
    QCOMPARE(table->rowCount(), 0);
    auto* warning = form->findChild<QLabel*>(QStringLiteral("lbCloudWarn"));
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), NoCompatible);
    QVERIFY(!table->isEnabled());
    QCOMPARE(form->toolTip(), NoCompatible);
    // Embedded, the form hides its own buttons and the host decides about OK and Cancel.
    QVERIFY(!form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->isVisible());
    QVERIFY(!button(*form, QDialogButtonBox::Ok)->isEnabled());
    // The host may still accept it: nothing could be edited, nothing is written.
    form->accept();
    QVERIFY(!m_project->isModified());
}

void TestMyVoiceAssistantIoConfigForm::projectEntries()
{
    makeReady();
    MyVoiceAssistantIoConfigForm dialog(nullptr, *m_project, Qt::Window | Qt::Dialog);
    const auto& data = dialog.findChild<MyVoiceAssistantIoConfigTable*>()->getData();
    int scenes = 0;
    int relays = 0;
    for (const MyVoiceAssistantIoData& entry : data) {
        // Adds 0 or 1 for each entry, so the two counters can be compared with what the project
        // holds.
        scenes += entry.getIoType() == QBaseIoDefs::TypeSceneObj;
        relays += entry.getIoType() == QBaseIoDefs::TypeTorIo;
        // Only exposable objects: the network master's I/Os are not.
        QVERIFY(!MyVoiceAssistantIoData::supportedVaType(entry.getIoType()).isEmpty());
    }
    QCOMPARE(scenes, 2);
    QCOMPARE(relays, m_relays->getNumberOfIo(QBaseIoDefs::TypeTorIo));
    // As the sum equals the number of entries, no entry of a third type has slipped in.
    QCOMPARE(data.size(), scenes + relays);
    // The dialog is never shown here, so isVisible() would be false in any case; isVisibleTo()
    // asks whether the label would appear with the dialog.
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("lbCloudWarn"))->isVisibleTo(&dialog));
    QVERIFY(button(dialog, QDialogButtonBox::Ok)->isEnabled());
}

void TestMyVoiceAssistantIoConfigForm::ioListEntries()
{
    makeReady();
    QBaseModule* keys = m_project->CreateModuleItem(QBaseModuleDefs::XKEP01, 0x44, QVersionNumber(2));
    // Four entries: a null, two relays out of order and an input of a push button module. Only the
    // relays may become rows.
    const QList<QBaseIo*> ios = {nullptr, relay(1), keys->getIo(QBaseIoDefs::TypeInputIo, 0), relay(0)};
    // Makes sure the input exists; a null in its place would only test the skipping of nulls
    // twice.
    QVERIFY(ios.at(2));
    MyVoiceAssistantIoConfigForm fromIos(nullptr, *m_project, ios, Qt::Dialog);
    const auto& data = fromIos.findChild<MyVoiceAssistantIoConfigTable*>()->getData();
    // Null and refused I/Os are skipped.
    QCOMPARE(data.size(), 2);
    // The entries are found by id. The id is built here from the object and a default record, so
    // it has to match whatever record the form loaded.
    QVERIFY(data.contains(MyVoiceAssistantIoData(MyAbstractObject(relay(0)), MyParamVoiceControl()).getId()));
    QVERIFY(data.contains(MyVoiceAssistantIoData(MyAbstractObject(relay(1)), MyParamVoiceControl()).getId()));
    const QList<MyVoiceAssistantIoData> entries = data.values();
    // The form can also be built from finished entries, which must give the same number of rows.
    MyVoiceAssistantIoConfigForm fromEntries(nullptr, *m_project, entries, Qt::Dialog);
    QCOMPARE(fromEntries.findChild<MyVoiceAssistantIoConfigTable*>()->rowCount(), 2);
}

void TestMyVoiceAssistantIoConfigForm::acceptWithoutEditsLeavesTheProject()
{
    makeReady();
    // Created after makeReady(), so the signals of the set-up are not counted.
    QSignalSpy modified(m_project.get(), &MyObxManager::modified);
    MyVoiceAssistantIoConfigForm dialog(nullptr, *m_project, Qt::Dialog);
    dialog.show();
    button(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!m_project->isModified());
    // Checks the signal as well as the flag, because a flag set and cleared again would leave no
    // trace.
    QCOMPARE(modified.count(), 0);
    // The default kinds filled in on loading are not edits.
    QCOMPARE(m_evening->getParamVoiceControl().getVoiceAssistantType(), MyZvEnum::VA_OTHER);
}

void TestMyVoiceAssistantIoConfigForm::acceptWritesChangedRecordsOnce()
{
    makeReady();
    QSignalSpy modified(m_project.get(), &MyObxManager::modified);
    MyVoiceAssistantIoConfigForm dialog(nullptr, *m_project, Qt::Dialog);
    dialog.show();
    toggleEnabled(dialog, QStringLiteral("Evening"));
    // The edit lives only in the form until OK; the scene must still hold its old record here.
    QVERIFY(!m_evening->getParamVoiceControl().getUseVoiceControl());
    button(dialog, QDialogButtonBox::Ok)->click();
    QVERIFY(m_project->isModified());
    // Accepting marks the project once, however many fields of the record were written.
    QCOMPARE(timesSetModified(modified), 1);
    const MyParamVoiceControl& written = m_evening->getParamVoiceControl();
    QVERIFY(written.getUseVoiceControl());
    QCOMPARE(written.getFriendlyName(), QStringLiteral("Evening"));
    // The kind was never chosen by the user: the default that loading filled in is stored together
    // with the edited record.
    QCOMPARE(written.getVoiceAssistantType(), MyZvEnum::VA_SCENE);
    // Records without an edit stay at their defaults, although their rows were given a default
    // kind on loading too.
    QVERIFY(m_morning->getParamVoiceControl() == MyParamVoiceControl());
    QVERIFY(relay(0)->getParamVoiceControl() == MyParamVoiceControl());
}

void TestMyVoiceAssistantIoConfigForm::cancelWritesNothing()
{
    makeReady();
    MyVoiceAssistantIoConfigForm dialog(nullptr, *m_project, Qt::Dialog);
    dialog.show();
    // One edit on a relay and one on a scene, so discarding is checked for both kinds of object.
    toggleEnabled(dialog, QStringLiteral("Kitchen light"));
    toggleEnabled(dialog, QStringLiteral("Morning"));
    button(dialog, QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(relay(0)->getParamVoiceControl() == MyParamVoiceControl());
    QVERIFY(m_morning->getParamVoiceControl() == MyParamVoiceControl());
    QVERIFY(!m_project->isModified());
}

void TestMyVoiceAssistantIoConfigForm::carriedKindShownAndKept_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accept");
    // Both numbers must come through unchanged, and 255 is the largest value that fits one byte.
    QTest::newRow("kind 13, OK") << 13 << true;
    QTest::newRow("kind 13, Cancel") << 13 << false;
    QTest::newRow("kind 255, OK") << 255 << true;
}

void TestMyVoiceAssistantIoConfigForm::carriedKindShownAndKept()
{
    // A kind a newer assistant names is shown with its number; an editor
    // opened and left, then OK, writes the record back as it came.
    QFETCH(int, kind);
    QFETCH(bool, accept);
    makeReady();
    MyParamVoiceControl carried;
    carried.setUseVoiceControl(true);
    carried.setVoiceAssistantType(MyZvEnum::VoiceAssistType(kind));
    carried.setFriendlyName(QStringLiteral("Kitchen light"));
    // Stored in the project before the form is made, as a loaded file would bring it.
    relay(0)->setParamVoiceControl(carried);
    m_project->setModified(false);
    // Comparing the streamed bytes covers every field that is saved, not only the three set here.
    const QByteArray before = TestStreams::streamed(relay(0)->getParamVoiceControl());

    MyVoiceAssistantIoConfigForm dialog(nullptr, *m_project, Qt::Dialog);
    dialog.show();
    QTableView* view = viewOf(dialog);
    QModelIndex cell;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (view->model()->index(row, 1).data().toString().startsWith(QStringLiteral("Kitchen light")))
            cell = view->model()->index(row, 3);
    }
    // Stays invalid when no row starts with the name, so the case stops here and not at a wrong
    // cell.
    QVERIFY(cell.isValid());
    const QString shown = QStringLiteral("Unknown (%1)").arg(kind);
    QCOMPARE(cell.data().toString(), shown);
    // Opens the editor of the kind cell. The combo box looked up next exists only while that
    // editor is open.
    view->setCurrentIndex(cell);
    auto* combo = view->findChild<QComboBox*>();
    QVERIFY(combo);
    // A list of known kinds alone could not show this number and might settle on another entry,
    // which leaving the editor would then store.
    QCOMPARE(combo->currentText(), shown);
    // Leaving the cell hands the editor's value back to the table, the moment at which an unknown
    // kind could be replaced.
    view->setCurrentIndex(cell.siblingAtColumn(1));
    QCOMPARE(cell.data().toString(), shown);
    button(dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(TestStreams::streamed(relay(0)->getParamVoiceControl()).toHex(), before.toHex());
    // Holds for OK as well: an editor opened and left without a change is not an edit.
    QVERIFY(!m_project->isModified());
}

void TestMyVoiceAssistantIoConfigForm::escapeClosesTheHostDialog()
{
    makeReady();
    QDialog host;
    auto* layout = new QVBoxLayout(&host);
    auto* form = new MyVoiceAssistantIoConfigForm(&host, *m_project, QList<QBaseIo*>{relay(0), relay(1)},
                                                  Qt::WindowFlags());
    layout->addWidget(form);
    host.show();
    // The host has to be on screen before the view can take the focus and the key.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Leaves an edit pending, so the case also shows that Escape throws it away.
    toggleEnabled(*form, QStringLiteral("Kitchen light"));
    QTableView* view = viewOf(*form);
    view->setFocus();
    // Sent to the view deep inside the embedded form. The key has to close the whole host, not
    // just the form within it.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!host.isVisible());
    QCOMPARE(host.result(), int(QDialog::Rejected));
    QVERIFY(relay(0)->getParamVoiceControl() == MyParamVoiceControl());
    QVERIFY(!m_project->isModified());
}

void TestMyVoiceAssistantIoConfigForm::mainWindowAction_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestMyVoiceAssistantIoConfigForm::mainWindowAction()
{
    QFETCH(bool, ok);
    // Declared before the window, so it is destroyed after it and is still installed while the
    // window closes.
    TestUserQuestion answers;
    answers.install();
    // Becomes null by itself when the dialog is deleted, which the last check depends on.
    QPointer<QDialog> shown;
    // Runs in place of exec() when the window opens the form, and returns what exec() would have
    // returned.
    answers.setDriver(QStringLiteral("MyVoiceAssistantIoConfigForm"), [&shown, ok](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        shown = dialog;
        if (!dialog)
            return 0;
        // exec() would show it: the view edits only when shown.
        dialog->show();
        VoiceFormTest::toggleEnabled(*dialog, QStringLiteral("Evening"));
        // The click ends the dialog and sets its result, which is returned below.
        button(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return dialog->result();
    });
    MainWindow window;
    // Forgets the dialogs run while the window was made, so the list below holds only the one from
    // the action.
    answers.dialogsRun.clear();
    // The window has its own project, so everything the form needs is set up again here; m_project
    // plays no part.
    MyObxManager& project = *window.getObxManager();
    QVERIFY(project.CreateModuleItem(QBaseModuleDefs::XUPOK02, 0x45, QVersionNumber(2)));
    project.getParamGlobal().setCloudAllowed(1);
    QAmbScene* scene = TestVoiceAssistant::addScene(project, QStringLiteral("Evening"), 1);
    project.setModified(false);
    // Made after the flag is cleared, so it sees only what the action does.
    QSignalSpy modified(&project, &MyObxManager::modified);

    auto* action = window.findChild<QAction*>(QStringLiteral("actionVoice_assistant"));
    QVERIFY(action);
    QVERIFY(action->isVisible());
    QCOMPARE(action->text(), QStringLiteral("Voice assistant"));
    action->trigger();
    QCOMPARE(answers.dialogsRun, QStringList{"MyVoiceAssistantIoConfigForm"});
    QVERIFY(shown);
    // Without a parent and with both flags below, the form is a window of its own and not a child
    // of the main window.
    QVERIFY(shown->parent() == nullptr);
    QVERIFY(shown->windowFlags().testFlag(Qt::Window));
    QVERIFY(shown->windowFlags().testFlag(Qt::Dialog));
    QCOMPARE(project.isModified(), ok);
    // OK marks the project exactly once; Cancel must not signal a change at all.
    QCOMPARE(timesSetModified(modified), ok ? 1 : 0);
    QCOMPARE(scene->getParamVoiceControl().getUseVoiceControl(), ok);
    // A deferred deletion is carried out only when control returns to an event loop, and the test
    // never returns to one, so it is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Null now proves that the window deletes the dialog after use instead of keeping one for each
    // call.
    QVERIFY(!shown);
}

AMBERVAULT_TEST_WIDGETS(TestMyVoiceAssistantIoConfigForm)
#include "tst_myvoiceassistantioconfigform.moc"

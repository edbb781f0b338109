/*
 * Fills a project with generated modules, opens the dialog of one module per data row through the
 * main window, presses OK and compares the project's serialised bytes before and after. The window
 * reaches the dialogs through the installed OkPresser, which clicks OK in place of a user and
 * records which objects were run. The window and its project are shared by all rows, so a change
 * made by one row is still there for the next, and each row takes its own starting bytes.
 * initTestCase must set the test roots before it creates the window, and cleanupTestCase undoes
 * the set-up in reverse.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/sensors/sensorsrig.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace ModuleDialogsRoundTripTest {

// Runs every dialog as an installer who only presses OK: the first enabled
// OK of the dialog's button boxes, once; boxes asked meanwhile get no answer.
class OkPresser : public TestUserQuestion
{
public:
    int exec(QObject* object) override
    {
        // Recorded before the type check, so an object that is no dialog also counts as run. The
        // test function reads this list to tell whether a module has a dialog at all.
        dialogsRun.append(object->objectName());
        auto* dialog = qobject_cast<QDialog*>(object);
        if (!dialog)
            return 0;
        for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
            QPushButton* ok = box->button(QDialogButtonBox::Ok);
            if (ok && ok->isEnabled()) {
                // click() acts at once and needs no visible button, so the dialog is accepted
                // without an event loop of its own.
                ok->click();
                break;
            }
        }
        // Lets queued slots and posted events of the dialog run before its result is read.
        QCoreApplication::processEvents();
        return dialog->result();
    }
};

// Returns the first module of the type and skips null entries in the list; null means that the
// project has none.
QBaseModule* moduleOfType(MyObxManager& project, int type)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (module && int(module->getModuleType()) == type)
            return module;
    }
    return nullptr;
}

} // namespace ModuleDialogsRoundTripTest

using namespace ModuleDialogsRoundTripTest;

// Every module of the generated full project, opened from its first I/O in
// its dialog through the window's dispatch, and accepted untouched: the
// project saves to the same bytes. A row names what a dialog's own rules
// change on an untouched OK.
class TestModuleDialogsRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void untouchedOkKeepsTheProject_data();
    void untouchedOkKeepsTheProject();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<OkPresser> m_question;
};

void TestModuleDialogsRoundTrip::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    m_root = std::make_unique<QTemporaryDir>();
    // The roots lead into the temporary directory and must be in place before MainWindow is built,
    // so that it works with these folders.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_window = std::make_unique<MainWindow>();
    TestObxProject::addEverything(*m_window->getObxManager(), true);
    for (QBaseModule* module : m_window->getObxManager()->getModuleList()) {
        // Only modules that are a MyBaseJervNgModule are given com ports; the cast yields null for
        // the others.
        if (auto* master = dynamic_cast<MyBaseJervNgModule*>(module))
            m_window->addComPorts(*master);
    }
    m_question = std::make_unique<OkPresser>();
    m_question->install();
}

void TestModuleDialogsRoundTrip::cleanupTestCase()
{
    // The presser goes before the window, and the window before the directory its roots lead to.
    m_question.reset();
    m_window.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestModuleDialogsRoundTrip::untouchedOkKeepsTheProject_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("normalisation");
    // What the dialogs' own rules change on an untouched OK.
    const QHash<int, QString> normalised{
        {65, "two-colour LED push-button: the \"off\" intensities become 0"},
        {66, "two-colour LED push-button: the \"off\" intensities become 0"},
        {67, "two-colour LED push-button: the \"off\" intensities become 0"},
        {76, "two-colour LED push-button: the \"off\" intensities become 0"},
        {77, "two-colour LED push-button: the \"off\" intensities become 0"},
        {78, "two-colour LED push-button: the \"off\" intensities become 0"},
        {79, "two-colour LED push-button: the \"off\" intensities become 0"},
        {74, "DMX interface: opened from the module, OK adds a new DMX item"},
        {85, "colour touch screen: without a doorbell schedule its times become 07:00 to 22:00"},
        {92, "RGBW controller: every output's maximum becomes 100 %"},
        {102, "thermostat push-button: the \"off\" intensities become 0, a screensaver duration below 30 s becomes 30 s"},
    };
    for (int type : TestObxProject::handledModuleTypes())
        QTest::addRow("type %d", type) << type << normalised.value(type);
}

void TestModuleDialogsRoundTrip::untouchedOkKeepsTheProject()
{
    QFETCH(int, type);
    QFETCH(QString, normalisation);
    MyObxManager& project = *m_window->getObxManager();
    QBaseModule* module = moduleOfType(project, type);
    if (!module)
        QSKIP("the generated project holds no module of this type");
    const QByteArray before = SensorsTest::projectBytes(project);
    QVERIFY(!before.isEmpty());
    // The DMX interface is opened from its module (which adds an item), the
    // others from their first I/O.
    const bool fromModule = type == QBaseModuleDefs::XLUXA02;
    // A module without any I/O also falls back to the node of the module itself, since getIo(0)
    // would have nothing to give.
    QBaseIo* io = module->getNumberOfIo() > 0 && !fromModule ? module->getIo(0) : nullptr;
    QNodeData node = io ? QNodeData(io) : QNodeData(module);
    // The presser is shared by all rows, so names left by the previous row would hide that this
    // module opens no dialog.
    m_question->dialogsRun.clear();
    m_window->editNodeIo(&node);
    QCoreApplication::processEvents();
    if (m_question->dialogsRun.isEmpty())
        QSKIP("no dialog for this module");
    const QByteArray after = SensorsTest::projectBytes(project);
    // Setting ROUNDTRIP_DIFF prints the surroundings of the first difference, also for rows where
    // a change is expected.
    if (qEnvironmentVariableIsSet("ROUNDTRIP_DIFF") && after != before) {
        int at = 0;
        // Stops at the first differing byte, or at the end of the shorter text when one is the
        // beginning of the other.
        while (at < before.size() && at < after.size() && before.at(at) == after.at(at))
            ++at;
        // Starts at the beginning of the line, but at most 60 bytes before the difference. With
        // the difference at 1000, a line starting at 980 is printed from 980, and one starting at
        // 500 from 940.
        const int from = qMax(qMax(0, at - 60), before.lastIndexOf('\n', at) + 1);
        qWarning().noquote() << "before:" << before.mid(from, 160);
        qWarning().noquote() << "after: " << after.mid(from, 160);
    }
    // A row with a normalisation must change the bytes. When a dialog stops making that change the
    // row fails, and its entry in the table has to go.
    if (normalisation.isEmpty())
        QVERIFY2(after == before, qPrintable(m_question->dialogsRun.join(',') + " changed the project"));
    else
        QVERIFY2(after != before, qPrintable(normalisation));
}

AMBERVAULT_TEST_WIDGETS(TestModuleDialogsRoundTrip)
#include "tst_moduledialogsroundtrip.moc"

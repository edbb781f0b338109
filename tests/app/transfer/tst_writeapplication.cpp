/*
 * Writes a project to fake masters and fetches a master's log through a real MainWindow, with the
 * user's answers scripted. A case first makes its fakes, since their URLs go into the project
 * file, then writes that file, opens it and connects. Next it queues answers and a driver for the
 * expected dialog, and last it triggers the action, which runs the dialog before it returns. The
 * recorded questions and dialogs, the lines kept from the send dialog, the fakes' commands and the
 * files in their folders then tell what happened. All paths lie in a temporary folder made anew
 * for each case.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "app/transfer/mysendform.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testports.h"
#include "support/testtransferdialog.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace tstwriteapplication {

// Ties a master's address to the fake that plays it and to the kind of link stored in the project.
// The fake is only borrowed: the test keeps it alive.
struct Master
{
    quint32 address;
    FakeMaster* fake;
    bool webSocket;
};

// Gives an empty array for a missing file too, so two missing files compare as equal.
QByteArray writeFileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The masters as the project knows them, a module under each, every system
// object and the house.
bool writeProject(const QList<Master>& masters, const QString& path)
{
    MyObxManager project;
    // Gives the module under each master a serial of its own: 0x06000301 for the first master,
    // 0x06000302 for the second.
    quint32 serial = 0x06000301;
    for (const Master& master : masters) {
        // The module type is the top byte of the address: 0x54000123 >> 24 gives 0x54.
        const auto type = QBaseModuleDefs::ModuleType(master.address >> 24);
        // The cast gives null both when no module was created and when it is of another class, so
        // one check covers both.
        auto* module = dynamic_cast<MyBaseJervNgModule*>(
            project.CreateModuleItem(type, master.address, QVersionNumber(2)));
        if (!module || !project.CreateModuleItem(QBaseModuleDefs::ModuleType(6), serial++, QVersionNumber(2)))
            return false;
        MyZvComDevice port;
        // The fake must already be listening here, because its URL is stored in the project and
        // used later to connect.
        port.setUrl(master.webSocket ? master.fake->wsUrl() : master.fake->tcpUrl(), MyZvComDevice::TargetLan, true);
        port.setSerial(master.address);
        port.setModType(MyCustomPortEditor::convertModTypeToFtModType(type));
        module->setAssociatedPort(port);
    }
    TestObxProject::addEverySystemObject(project);
    TestObxProject::addHouseRooms(project);
    TestObxProject::finishAsOpened(project);
    MyObxFileWriter writer(project);
    return writer.saveObxToDisk(path, true, true, true);
}

MyMultiMasterWidget* writeMastersList(MainWindow& window)
{
    return window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
}

} // namespace tstwriteapplication

using namespace tstwriteapplication;

class TstWriteApplication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writeThroughTheMastersList_data();
    void writeThroughTheMastersList();
    void twoMastersTwoFakes();
    void nothingIsSent_data();
    void nothingIsSent();
    void neverSavedProjectIsRefusedByTheSendDialog();
    void lostSendIsToldOnceInItsWindow();
    void getLogFileReadsTheFirstMastersLog();

private:
    // A fake master keeping its application in a folder of the test, at
    // a master's ports (file server at the fixed port, session below it), or
    // with moved ports: its file server at its session's port plus one.
    std::unique_ptr<FakeMaster> makeFake(quint32 address, bool webSocket = true, bool movedPorts = false);
    // The window with the project at path open and every master connected.
    std::unique_ptr<MainWindow> openAndConnect(const QString& path, const QList<FakeMaster*>& fakes);
    // Runs the send dialog to its end and keeps its lines.
    void driveSendDialog();

    // Holds the settings, the project files and the masters' folders of one case.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<TestFixedServerPort> m_fixedPort;
    // A copy of the dialog's list, since the dialog itself may be gone when the case checks it.
    QStringList m_sendLines;
};

void TstWriteApplication::init()
{
    TestTreatComPcRig::registerTypes();
    m_root = std::make_unique<QTemporaryDir>();
    // Has to come before the settings and the window are made, so that they use the folders of the
    // test and not those of the user.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    {
        QIniSettings settings;
        // An empty set of flags names no kind of port to search, so the connections come from the
        // ports stored in the project.
        settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(0)));
    }
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_sendLines.clear();
    // A static setting that outlives the case, which is why cleanup() puts the default back.
    MyTransferStageForm::setInitWaitInterval(TestMain::scaledMs(5000));
    m_fixedPort = std::make_unique<TestFixedServerPort>();
    // Port 0 means that no port was obtained, and the case stops before it makes a fake.
    QVERIFY(m_fixedPort->port() != 0);
}

// Undoes init() roughly backwards. The temporary folder goes last, after the test roots no longer
// point into it.
void TstWriteApplication::cleanup()
{
    MyTransferStageForm::setInitWaitInterval(MyTransferStageForm::DefaultInitWaitMs);
    m_fixedPort.reset();
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

// Gives null when the fake cannot listen, which each case checks before it uses the fake.
std::unique_ptr<FakeMaster> TstWriteApplication::makeFake(quint32 address, bool webSocket, bool movedPorts)
{
    auto fake = std::make_unique<FakeMaster>();
    fake->setAbsoluteAddress(address);
    fake->setVersionText("PROG C 28.13.1");
    // Eight hex digits padded with zeros, so 0x54000123 gets the folder master54000123 and two
    // fakes never share an application file.
    const QString folder = m_root->path() + QStringLiteral("/master%1").arg(address, 8, 16, QLatin1Char('0'));
    QDir().mkpath(folder);
    fake->setApplicationFolder(folder);
    if (!(movedPorts ? fake->listenOnMasterPorts(webSocket) : fake->listenAsMaster(webSocket)))
        return nullptr;
    return fake;
}

// Returns a window whose masters have all answered the start of a session, with the records of
// that start cleared. Gives null when the file does not open or a fake is not reached in time.
std::unique_ptr<MainWindow> TstWriteApplication::openAndConnect(const QString& path, const QList<FakeMaster*>& fakes)
{
    auto window = std::make_unique<MainWindow>();
    // The About boxes of the start are not the cases' dialogs.
    m_answers->dialogsRun.clear();
    if (!window->openObxFile(path))
        return nullptr;
    window->connectToPorts();
    // Every fake must have received command 128. The wait keeps the event loop running, which the
    // connections need to make progress.
    const bool identified = TestMain::waitFor(
        [&] {
            return std::all_of(fakes.cbegin(), fakes.cend(),
                               [](const FakeMaster* fake) { return transferCommandsOf(*fake).contains(128); });
        },
        TestMain::scaledMs(5000));
    // Questions from opening and connecting are dropped, so asked.first() is the question of the
    // action under test.
    m_answers->asked.clear();
    for (FakeMaster* fake : fakes)
        fake->clearReceived();
    // On a timeout the window is destroyed here and the caller sees only null.
    return identified ? std::move(window) : nullptr;
}

// Must be called before the action that opens the dialog. The driver stands in for the user: it
// runs the dialog and its return value is the dialog's result.
void TstWriteApplication::driveSendDialog()
{
    m_answers->setDriver("MySendForm", [this](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        // A dialog that stays open (an error) ends the run without a question.
        QTimer::singleShot(TestMain::scaledMs(15000), dialog, [dialog] { dialog->done(QDialog::Rejected); });
        // Lives on the driver's stack and ticks only inside the nested event loop of exec(), so it
        // cannot touch the dialog afterwards.
        QTimer lines;
        connect(&lines, &QTimer::timeout, dialog, [this, dialog] {
            m_sendLines = transferLines(*dialog);
            // These two lines mark the failures after which the dialog would stay open until the
            // deadline.
            if (m_sendLines.contains("    Error while sending application.")
                || m_sendLines.contains("OBX file not specified !"))
                dialog->done(QDialog::Rejected);
            // A success stays shown until the user closes the dialog.
            if (m_sendLines.contains("File transfered with success."))
                dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
        });
        lines.start(10);
        const int result = dialog->exec();
        // Takes the list once more, since lines may have been added after the last tick.
        m_sendLines = transferLines(*dialog);
        return result;
    });
}

void TstWriteApplication::writeThroughTheMastersList_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("webSocket");
    QTest::newRow("saved project, web socket") << false << true;
    QTest::newRow("saved project, tcp") << false << false;
    QTest::newRow("modified project saved as first") << true << true;
}

void TstWriteApplication::writeThroughTheMastersList()
{
    QFETCH(bool, modified);
    QFETCH(bool, webSocket);
    const quint32 address = 0x54000123;
    auto fake = makeFake(address, webSocket);
    QVERIFY(fake);
    const QString path = m_root->path() + "/house.obx";
    QVERIFY(writeProject({{address, fake.get(), webSocket}}, path));
    auto window = openAndConnect(path, {fake.get()});
    QVERIFY(window);
    QCOMPARE(window->getCurrentOpenFile(), path);

    // The file whose bytes the master must end up with: the opened one, or the new name when a
    // modified project is saved first.
    QString sent = path;
    if (modified) {
        window->getObxManager()->setModified(true);
        sent = m_root->path() + "/renamed.obx";
        // Answers the Save as dialog. Without a queued name the save counts as cancelled, as
        // nothingIsSent() uses it.
        m_answers->addFileName(sent);
    }
    m_answers->addAnswer(MyUserQuestion::Yes);
    // The project's load report asks before it is saved again.
    if (modified)
        m_answers->addAnswer(MyUserQuestion::Yes);
    driveSendDialog();
    // Takes the path of the user's click in the masters list. The send dialog has run to its end
    // when the signal returns, so the checks follow without a wait.
    emit writeMastersList(*window)->requestWrite();

    const MyUserQuestion::Question question = m_answers->asked.first();
    QCOMPARE(question.title, QString("Send the application"));
    QCOMPARE(question.defaultButton, MyUserQuestion::No);
    QCOMPARE(question.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
    QCOMPARE(question.text, modified ? QString("The application has been modified and it needs to be saved before "
                                               "being written to the Master. <br><br>Do you want to continue ?")
                                     : QString("Do you really want to write application to the Master ?"));
    // Compares the whole list, so a second send dialog or any other dialog fails the case.
    QCOMPARE(m_answers->dialogsRun, QStringList({"MySendForm"}));
    QVERIFY2(m_sendLines.contains("File transfered with success."), qPrintable(m_sendLines.join('\n')));
    // Saving under a new name also makes that file the window's current one.
    QCOMPARE(window->getCurrentOpenFile(), sent);
    QVERIFY(!window->getObxManager()->isModified());
    QCOMPARE(writeFileContent(fake->applicationFolder() + "/zorvapp.obx"), writeFileContent(sent));
    // Needed beside the comparison above, which would also hold if both files were missing.
    QVERIFY(!writeFileContent(sent).isEmpty());
    // The dialog goes once control is back in the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<MySendForm*>(), TestMain::scaledMs(5000));
}

// The send's list tells the lost connection; the main window tells it no
// second time.
void TstWriteApplication::lostSendIsToldOnceInItsWindow()
{
    // The fault is set only after the window has connected, so the session starts normally and
    // breaks in the middle of the send.
    const quint32 address = 0x54000123;
    auto fake = makeFake(address, true);
    QVERIFY(fake);
    const QString path = m_root->path() + "/house.obx";
    QVERIFY(writeProject({{address, fake.get(), true}}, path));
    auto window = openAndConnect(path, {fake.get()});
    QVERIFY(window);
    // The erase closes the connection.
    fake->setCommandFault(MyFrameDecEnum::COSETDATA, FakeMaster::close());
    m_answers->addAnswer(MyUserQuestion::Yes);
    driveSendDialog();
    emit writeMastersList(*window)->requestWrite();
    // Waits until the window has no error box pending, so a second report that comes late would
    // already be among the questions checked below.
    QVERIFY(TestMain::waitFor([&window] { return !window->sessionErrorBoxDue(); }, TestMain::scaledMs(10000)));
    // The anchors match a whole line and .* stands for the name of the connection, so exactly one
    // line may tell the loss.
    QVERIFY2(m_sendLines.filter(QRegularExpression("^    The connection to .* was lost: Connection closed by the master\\.$")).size() == 1,
             qPrintable(m_sendLines.join('\n')));
    QStringList boxes;
    // Title and text are joined so that a failure prints the box that should not have come.
    for (const MyUserQuestion::Question& question : m_answers->asked)
        boxes << question.title + ": " + question.text;
    QCOMPARE(boxes, QStringList({"Send the application: Do you really want to write application to the Master ?"}));
}

void TstWriteApplication::twoMastersTwoFakes()
{
    auto first = makeFake(0x54000201);
    // Only one fake can sit at the fixed file server port, so the second one uses moved ports, and
    // plain TCP as well.
    auto second = makeFake(0x54000202, false, true);
    QVERIFY(first && second);
    const QString path = m_root->path() + "/two.obx";
    QVERIFY(writeProject({{0x54000201, first.get(), true}, {0x54000202, second.get(), false}}, path));
    auto window = openAndConnect(path, {first.get(), second.get()});
    QVERIFY(window);
    // One manager per master, so both connections exist before the send starts.
    QCOMPARE(window->getTaskManagers().size(), 2);
    // Both take the window's one source of LCD images for the image transfers.
    const QList<MyTreatComPc*> managers = window->getTaskManagers().values();
    QVERIFY(managers.first()->getVokenImageSource() != nullptr);
    QCOMPARE(managers.last()->getVokenImageSource(), managers.first()->getVokenImageSource());
    m_answers->addAnswer(MyUserQuestion::Yes);
    driveSendDialog();
    // Calls the window's method directly, where the cases above go through the signal of the
    // masters list.
    window->performWriteApplication();
    QVERIFY2(m_sendLines.contains("File transfered with success."), qPrintable(m_sendLines.join('\n')));
    // Each master adds its own waiting line, so two lines show that both were waited for.
    QCOMPARE(m_sendLines.filter("Waiting end of initialization...").size(), 2);
    QCOMPARE(writeFileContent(first->applicationFolder() + "/zorvapp.obx"), writeFileContent(path));
    QCOMPARE(writeFileContent(second->applicationFolder() + "/zorvapp.obx"), writeFileContent(path));
    // One erase each: a master erased twice would still end with the right file, so the files
    // alone do not prove this.
    QCOMPARE(first->applicationErases(), 1);
    QCOMPARE(second->applicationErases(), 1);
}

void TstWriteApplication::nothingIsSent_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << false << int(MyUserQuestion::No);
    QTest::newRow("modified, No") << true << int(MyUserQuestion::No);
    // Answers Yes but queues no file name, which makes the Save as dialog come back cancelled.
    QTest::newRow("modified, Save as cancelled") << true << int(MyUserQuestion::Yes);
}

void TstWriteApplication::nothingIsSent()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    const quint32 address = 0x54000123;
    auto fake = makeFake(address);
    QVERIFY(fake);
    const QString path = m_root->path() + "/house.obx";
    QVERIFY(writeProject({{address, fake.get(), true}}, path));
    auto window = openAndConnect(path, {fake.get()});
    QVERIFY(window);
    window->getObxManager()->setModified(modified);
    m_answers->addAnswer(MyUserQuestion::Button(answer));
    // The project's load report asks before it is saved again.
    m_answers->addAnswer(MyUserQuestion::Yes);
    window->performWriteApplication();
    // The check for no commands means something only once frames sent earlier have had time to
    // arrive.
    QVERIFY(TestMain::markersPassed({fake.get()}));
    // Only the row with a modified project and Yes gets as far as Save as: 1 there, 0 for both No
    // rows.
    QCOMPARE(m_answers->filesAsked.size(), modified && answer == MyUserQuestion::Yes ? 1 : 0);
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QCOMPARE(transferCommandsOf(*fake), QList<int>());
    QCOMPARE(window->getCurrentOpenFile(), path);
    // A refused write must not clear the modified flag, or unsaved changes could be lost without a
    // question.
    QCOMPARE(window->getObxManager()->isModified(), modified);
    QVERIFY(!QFile::exists(fake->applicationFolder() + "/zorvapp.obx"));
}

void TstWriteApplication::neverSavedProjectIsRefusedByTheSendDialog()
{
    const quint32 address = 0x54000123;
    auto fake = makeFake(address);
    QVERIFY(fake);
    // Built by hand instead of by openAndConnect(), which needs a file to open. This project
    // exists only in memory.
    MainWindow window;
    QVERIFY(window.getCurrentOpenFile().isEmpty());
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        window.getObxManager()->CreateModuleItem(QBaseModuleDefs::XJERV04, address, QVersionNumber(2)));
    QVERIFY(master);
    MyZvComDevice port;
    port.setUrl(fake->wsUrl(), MyZvComDevice::TargetLan, true);
    port.setSerial(address);
    master->setAssociatedPort(port);
    // Runs by hand the step that follows the reading of a file, as none is read here.
    window.obxAfterReadStuff();
    // A modified project would lead to the question about saving, and the send dialog would never
    // meet the empty file name.
    window.getObxManager()->setModified(false);
    emit writeMastersList(window)->requestConnect(address, true);
    QVERIFY(TestMain::waitFor([&] { return transferCommandsOf(*fake).contains(128); }, TestMain::scaledMs(5000)));
    fake->clearReceived();
    m_answers->asked.clear();
    // Also drops the boxes shown while the window was made, so the list below holds the send
    // dialog alone.
    m_answers->dialogsRun.clear();

    m_answers->addAnswer(MyUserQuestion::Yes);
    driveSendDialog();
    window.performWriteApplication();
    QCOMPARE(m_answers->dialogsRun, QStringList({"MySendForm"}));
    // The refusal is the only line, so the dialog stopped before any step of the transfer.
    QCOMPARE(m_sendLines, QStringList({"OBX file not specified !"}));
    QCOMPARE(transferCommandsOf(*fake), QList<int>());
}

void TstWriteApplication::getLogFileReadsTheFirstMastersLog()
{
    const quint32 address = 0x54000123;
    auto fake = makeFake(address);
    QVERIFY(fake);
    QFile log(fake->applicationFolder() + "/logstatus.db");
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(QByteArray(30000, 'l'));
    // Closed before the download, so that all 30000 bytes are on disk when the fake serves the
    // file.
    log.close();
    const QString path = m_root->path() + "/house.obx";
    QVERIFY(writeProject({{address, fake.get(), true}}, path));
    auto window = openAndConnect(path, {fake.get()});
    QVERIFY(window);
    QAction* action = window->findChild<QAction*>("actionGet_log_file");
    QVERIFY(action);
    QVERIFY(action->isVisible());

    QStringList lines;
    // A driver of its own, because this dialog finishes only after the fake has sent a frame while
    // it waits.
    m_answers->setDriver("MyDldLogFileForm", [&](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        QTimer::singleShot(TestMain::scaledMs(15000), dialog, [dialog] { dialog->done(QDialog::Rejected); });
        QTimer poll;
        // The waiting line stays in the list, so without this flag each tick of 10 ms would send
        // the frame again.
        bool told = false;
        connect(&poll, &QTimer::timeout, dialog, [&] {
            if (!told && transferLines(*dialog).contains("Waiting end of initialization...")) {
                told = true;
                // Sent only once the dialog says it is waiting, so the frame cannot arrive too
                // early and be missed.
                fake->sendFrameToAll(FakeMaster::masterFrame(47, QByteArray()));
            }
            // The success stays shown until the user closes the dialog.
            if (transferLines(*dialog).contains("File transfered with success."))
                dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
        });
        poll.start(10);
        const int result = dialog->exec();
        lines = transferLines(*dialog);
        return result;
    });
    action->trigger();
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyDldLogFileForm"}));
    QVERIFY2(lines.contains("File transfered with success."), qPrintable(lines.join('\n')));
    // The copy lands in the temporary path below the test roots, apart from the file in the fake's
    // folder.
    QCOMPARE(writeFileContent(QIniSettings::getTmpPath() + "/logstatus.db"), QByteArray(30000, 'l'));
}

AMBERVAULT_TEST_WIDGETS(TstWriteApplication)
#include "tst_writeapplication.moc"

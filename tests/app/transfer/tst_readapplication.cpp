/*
 * Tests reading a master's application back through the real main window, from the request in the
 * masters list to the saved file. Every case first calls openAndConnect(), which builds a project,
 * saves it, lets a fake master serve it, opens it in the window and connects. The case then sets
 * the dialog driver and any answers, and emits requestRead; these must be in place beforehand,
 * because the dialogs and questions come up while that emit runs. Afterwards it looks at the
 * questions recorded in m_answers and at the window's project, which is either replaced by the one
 * read or left as it was.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "app/transfer/myreadappform.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerserver.h"

#include "support/fakemaster.h"
#include "support/testfiles.h"
#include "support/testmain.h"
#include "support/testobxfilelines.h"
#include "support/testobxproject.h"
#include "support/testports.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QApplication>
#include <QHostAddress>
#include <QMenu>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tstreadapplication {

// The low part, 0x123, is 291 in decimal, which is why the expected messages below name this
// master XJERV04[291].
constexpr quint32 readMasterAddress = 0x54000123; // an XJERV04
// No module of the test project has this address; the fake takes it on to pose as a different
// master.
constexpr quint32 readOtherAddress = 0x54000999;
// Commands on which the fake can be told to fail. The faults hang on these numbers, so they must
// match what the read really sends.
constexpr quint8 readAskDataCommand = 29;
constexpr quint8 readAskVersionCommand = 34;

// How the master or its connection fails the read.
enum ReadFailure {
    // The fake answers, but with another address than the project's master.
    ReadOtherMaster = 0,
    // The two closing cases differ in the command at which the connection goes: the version
    // question here, the data request in the next.
    ReadClosedAtVersion = 1,
    ReadClosedAtRequest = 2,
    // The command is swallowed and the connection stays open, so the read has to give up by
    // itself.
    ReadSilent = 3,
    // The fake answers with an error code, and that code must show up in the message.
    ReadRefused = 4,
};

// Finds the list by its object name, so renaming the widget makes this return null. The cases emit
// the list's signals themselves, which takes the same path as a click without needing one.
MyMultiMasterWidget* mastersList(MainWindow& window)
{
    return window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
}

// The master at the fake's address with its WebSocket port, the bus modules
// under it, every system object and the house.
void buildProject(MyObxManager& project, const QUrl& url)
{
    project.setAppName(QStringLiteral("Villa"));
    // The version matches the "PROG C 28.13.1" that init() gives the fake.
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        project.CreateModuleItem(QBaseModuleDefs::XJERV04, readMasterAddress, QVersionNumber(28, 13)));
    // The port carries the same serial as the module's address, and its URL leads to the fake, so
    // connecting this module reaches the test's own server.
    MyZvComDevice port;
    port.setUrl(url, MyZvComDevice::TargetLan, true);
    port.setSerial(readMasterAddress);
    port.setModType(MyZvComDevice::MODXJERV04);
    master->setAssociatedPort(port);
    // Counted up for each module created below, from 0x200, so that no two share a serial.
    quint32 serial = 0x200;
    for (int type : TestObxProject::handledModuleTypes()) {
        // Master types are skipped: the one created above stays the only master of the project.
        if (QBaseModuleDefs::isXjerv(QBaseModuleDefs::ModuleType(type)))
            continue;
        QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial++, QVersionNumber(2));
        // A serial module is named after its first I/O when it is read.
        if (module && type == QBaseModuleDefs::XLINO01 && module->getIo(0))
            module->getIo(0)->setIoName(module->getModuleName());
    }
    TestObxProject::addEverySystemObject(project);
    TestObxProject::addHouseRooms(project);
    // Answered, so that nothing but the read is reported.
    project.getParamGlobal().setCloudAllowed(1);
    // Comes last, once the modules, system objects and rooms are all in the project.
    TestObxProject::finishAsOpened(project);
}

} // namespace tstreadapplication

using namespace tstreadapplication;

// Fixture whose members are made anew for each case and each data row, so no project, answer or
// file passes from one to the next. Helpers that can fail return bool, since QVERIFY can only
// leave a function returning void; the cases wrap the call instead.
class TstReadApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readBackAndSavedUnderAName();
    void cancelledSaveAsLeavesAnEmptyProject();
    void rejectedRead_data();
    void rejectedRead();
    void masterWithoutTaskManager();
    void failedReadKeepsTheProject_data();
    void failedReadKeepsTheProject();
    void savedReadBackKeepsTheMastersDate();

private:
    // The project saved, served by the fake as its application, opened in
    // the window and its master connected through the masters list.
    bool openAndConnect(const QByteArray& served = QByteArray());
    // The read project's load report, then the check before saving: clear
    // the old report, save despite what it finds.
    void answerReportAndCheck();
    // The Save as of the read project answered with a name; the name, without its suffix.
    QString answerSaveAs();
    // Runs the read dialog against the fake's file server.
    void driveReadDialog(bool cancel = false);
    // The window's project has its changes followed: a module makes the
    // station tools available once the project says it was modified.
    bool followsModifications();

    // Holds all files of a case and deletes them when destroyed, so it has to outlive everything
    // that uses them.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<TestFixedServerPort> m_fixedPort;
    std::unique_ptr<FakeMaster> m_fake;
    // What the window's project is compared with: equal after a good read, and equal still after a
    // failed one.
    std::unique_ptr<MyObxManager> m_original;
    std::unique_ptr<MainWindow> m_window;
};

void TstReadApplication::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstReadApplication::init()
{
    // The directory comes first because the settings roots lie below it, and the roots come before
    // anything that reads settings or writes files.
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    QIniSettings().setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>());
    m_answers = std::make_unique<TestUserQuestion>();
    // Installed before a window exists, so that questions asked while it starts are caught too
    // instead of blocking the run.
    m_answers->install();
    m_fixedPort = std::make_unique<TestFixedServerPort>();
    QVERIFY(m_fixedPort->port() != 0);
    m_fake = std::make_unique<FakeMaster>();
    // Same address as the project's master; failedReadKeepsTheProject() changes it later to make
    // the two disagree.
    m_fake->setAbsoluteAddress(readMasterAddress);
    m_fake->setVersionText("PROG C 28.13.1");
}

void TstReadApplication::cleanup()
{
    // The window goes first, while the fake it is connected to and the answers it may ask for
    // still exist. The temporary directory goes last, as its destructor removes the files.
    m_window.reset();
    m_fake.reset();
    m_fixedPort.reset();
    m_original.reset();
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

// With nothing passed, the fake serves the very file the window opens. With bytes passed, the
// window still opens the good project and only the served application differs, which is how
// rejectedRead() damages the one without the other. Returns false at the first step that fails.
bool TstReadApplication::openAndConnect(const QByteArray& served)
{
    // The file server at the fixed port, as a master's.
    if (!m_fake->listenAsMaster(true))
        return false;
    // Built after the fake listens, since the fake's URL is written into the project.
    m_original = std::make_unique<MyObxManager>();
    buildProject(*m_original, m_fake->wsUrl());
    const QString saved = m_root->path() + "/saved/villa.obx";
    QDir().mkpath(m_root->path() + "/saved");
    if (!MyObxFileWriter(*m_original).saveObxToDisk(saved, true, true, true))
        return false;
    const QString folder = m_root->path() + "/master";
    // Served under a fixed name, while the content is that of villa.obx;
    // readBackAndSavedUnderAName() relies on the difference.
    TestFiles::write(folder, "zorvapp.obx", served.isEmpty() ? TestFiles::read(saved) : served);
    m_fake->enableFileTransfer(folder);

    m_window = std::make_unique<MainWindow>();
    // The About boxes of the start are not the cases' dialogs.
    m_answers->dialogsRun.clear();
    if (!m_window->openObxFile(saved))
        return false;
    MyTreatComPc* manager = m_window->getTaskManager(readMasterAddress);
    if (!manager)
        return false;
    // A short tick, so that retries do not stretch the cases.
    manager->setRetryTickMs(2);
    emit mastersList(*m_window)->requestConnect(readMasterAddress, true);
    // The identification exchange ends with COASKSTATUS (128).
    const bool connected = waitForTreatComPc(
        [this] {
            // Looks through all frames received so far, so it does not matter whether the command
            // came before the waiting began.
            for (const FakeMasterFrame& frame : m_fake->receivedFrames()) {
                if (frame.command == 128)
                    return true;
            }
            return false;
        },
        5000);
    // Lets the event loop run a little longer, then forgets the questions of opening and
    // connecting, so that the cases count only those of the read.
    runForTreatComPc(20);
    m_answers->asked.clear();
    return connected;
}

void TstReadApplication::driveReadDialog(bool cancel)
{
    // The driver stands in for the dialog's own start and is chosen by class name. It captures
    // cancel by value because it runs later, when this function has returned.
    m_answers->setDriver(QStringLiteral("MyReadAppForm"), [cancel](QObject* object) {
        auto* dialog = qobject_cast<MyReadAppForm*>(object);
        // Queued rather than called directly: exec() starts the loop that delivers it, so the
        // dialog is rejected while it is really running. A reject() before exec() would be lost.
        if (cancel)
            QTimer::singleShot(0, dialog, &QDialog::reject);
        return dialog->exec();
    });
}

void TstReadApplication::answerReportAndCheck()
{
    // The order is that of the questions: Ok closes the load report, the first Yes clears the old
    // report, the second saves despite the findings.
    m_answers->addAnswer(MyUserQuestion::Ok);
    m_answers->addAnswer(MyUserQuestion::Yes);
    m_answers->addAnswer(MyUserQuestion::Yes);
}

QString TstReadApplication::answerSaveAs()
{
    // Given without suffix on purpose; the cases expect the window to add ".obx".
    const QString target = m_root->path() + "/chosen/readback";
    QDir().mkpath(m_root->path() + "/chosen");
    m_answers->addFileName(target);
    answerReportAndCheck();
    return target;
}

bool TstReadApplication::followsModifications()
{
    // Adds a module and leaves the project modified, so call it after any comparison with
    // m_original and any check of isModified().
    MyObxManager& project = *m_window->getObxManager();
    auto* stations = m_window->findChild<QAction*>(QStringLiteral("actionStation_management"));
    // Serial 0x300 is clear of those buildProject() counts up from 0x200, which would take 256
    // modules to reach it.
    project.CreateModuleItem(QBaseModuleDefs::XSONA01, 0x300, QVersionNumber(2));
    // Reset first, so that the next call is a real change from unmodified to modified.
    project.setModified(false);
    project.setModified(true);
    return stations->isEnabled();
}

void TstReadApplication::readBackAndSavedUnderAName()
{
    QVERIFY(openAndConnect());
    driveReadDialog();
    const QString target = answerSaveAs();

    // The read, its dialog, the report and the Save as are all done when this emit returns, so the
    // checks follow without waiting.
    emit mastersList(*m_window)->requestRead(readMasterAddress);

    QCOMPARE(m_answers->dialogsRun, QStringList{"MyReadAppForm"});
    QCOMPARE(m_window->getCurrentOpenFile(), target + ".obx");
    QVERIFY(QFile::exists(target + ".obx"));
    // The comparison returns a text of differences, so an empty one means equal and a failure
    // prints what differs.
    QCOMPARE(TestObxProject::compareProjects(*m_original, *m_window->getObxManager()), QString());
    // The temporary copy of the file read must not stay behind.
    QVERIFY(!QFile::exists(QIniSettings::getTmpPath() + "/readedzorvapp.obx"));
    // The Save as started from the name the file carries (the one it was
    // saved under), in the projects folder of the project's version.
    QCOMPARE(m_answers->filesAsked.size(), 1);
    const QString proposed = m_answers->filesAsked.first().directory;
    // "villa" is the name of the file saved in openAndConnect(), not the application name "Villa"
    // nor the name it was served under.
    QCOMPARE(QFileInfo(proposed).fileName(), QString("villa"));
    // The "/x" is a dummy file name: absolutePath() strips the last part, which leaves the folder
    // itself in the same normal form as on the left.
    QCOMPARE(QFileInfo(proposed).absolutePath(),
             QFileInfo(QIniSettings::getObxPath(m_window->getObxManager()->getVersion()) + "/x").absolutePath());
    // The file saved leads the recent projects.
    const QList<QAction*> recent = m_window->findChild<QMenu*>("menuRecent_projects")->actions();
    QCOMPARE(recent.value(0)->data().toString(), target + ".obx");
    QVERIFY(followsModifications());
}

void TstReadApplication::cancelledSaveAsLeavesAnEmptyProject()
{
    QVERIFY(openAndConnect());
    // No file name is queued here, which is what cancels the Save as. The report and check are
    // still answered, since they are asked all the same.
    driveReadDialog();
    answerReportAndCheck();
    emit mastersList(*m_window)->requestRead(readMasterAddress);

    QCOMPARE(m_answers->dialogsRun, QStringList{"MyReadAppForm"});
    QCOMPARE(m_answers->filesAsked.size(), 1);
    const MyObxManager& current = *m_window->getObxManager();
    // A project just constructed gives the expected name. The earlier project is gone by now: it
    // was replaced before the file name was asked.
    QCOMPARE(current.getAppName(), MyObxManager().getAppName());
    QVERIFY(current.getModuleList().isEmpty());
    QVERIFY(m_window->getCurrentOpenFile().isEmpty());
    QVERIFY(!QFile::exists(QIniSettings::getTmpPath() + "/readedzorvapp.obx"));
    QVERIFY(followsModifications());
}

void TstReadApplication::rejectedRead_data()
{
    // Selects how the served file is damaged. The row without damage serves a good file and
    // cancels the dialog instead.
    QTest::addColumn<QString>("damage");
    QTest::newRow("unreadable file: its report is written") << "version";
    QTest::newRow("unhandled module, not removed: nothing replaced") << "unhandled";
    QTest::newRow("cancelled: nothing to report") << "";
}

void TstReadApplication::rejectedRead()
{
    QFETCH(QString, damage);
    QByteArray served;
    if (damage == "version") {
        MyObxManager other;
        other.CreateModuleItem(QBaseModuleDefs::XJERV04, readMasterAddress, QVersionNumber(28, 13));
        const QString path = m_root->path() + "/other.obx";
        QVERIFY(MyObxFileWriter(other).saveObxToDisk(path, true, true, true));
        // A valid file with only its version line replaced, so the transfer succeeds and it is the
        // reading of the file that fails.
        served = TestObxFileLines::withFileVersionLine(TestFiles::read(path), "garbage");
    } else if (damage == "unhandled") {
        // The master's application holds a relay module of a type this program does not know.
        MyObxManager other;
        // This URL only fills the file to be served; the window connects through the one in
        // m_original.
        buildProject(other, QUrl(QStringLiteral("ws://127.0.0.1:1")));
        const QString path = m_root->path() + "/other.obx";
        QVERIFY(MyObxFileWriter(other).saveObxToDisk(path, true, true, true));
        // Searches downwards from 255 for the highest value that is not a known type. If 255 is
        // already unknown, the loop ends at once and 255 is used.
        int unknown = 255;
        QBaseModuleDefs::ModuleType type;
        while (unknown > 0 && QBaseModuleDefs::validateModuleType(quint8(unknown), type))
            --unknown;
        TestObxFileLines split(TestFiles::read(path));
        int changed = 0;
        for (int r : split.records("Modules")) {
            // Byte 7 of a module record holds its type. Changing that byte alone leaves the rest
            // of the record valid.
            if (TestObxFileLines::byteAt(split.lines[r], 7) == QBaseModuleDefs::XMIRE01) {
                TestObxFileLines::setByte(split.lines[r], 7, unknown);
                ++changed;
            }
        }
        // Without a relay module in the file nothing would be damaged, and the case would test an
        // ordinary read.
        QVERIFY(changed > 0);
        served = split.join();
        // Not removed: the read back replaces nothing.
        m_answers->addAnswer(MyUserQuestion::No);
    }
    const bool damaged = !damage.isEmpty();
    QVERIFY(openAndConnect(served));
    // Kept as a pointer: a replaced project would be another object, even if its content were
    // equal.
    const MyObxManager* before = m_window->getObxManager();
    const QString openFile = m_window->getCurrentOpenFile();
    driveReadDialog(!damaged);
    // The progress box is over when the box telling why shows.
    QStringList progressAtBox;
    // Runs at each question and notes those asked while the progress dialog is still visible. The
    // list must stay empty.
    m_answers->onAsk = [&progressAtBox](const MyUserQuestion::Question& question) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<MyReadAppForm*>(widget) && widget->isVisible())
                progressAtBox << question.text;
    };
    emit mastersList(*m_window)->requestRead(readMasterAddress);
    // Removed before the function ends, because the callback holds a reference to a local list.
    m_answers->onAsk = nullptr;
    QCOMPARE(progressAtBox, QStringList());

    const QString info = QIniSettings::getLogPath() + "/read_info.txt";
    // The report file is expected for both damaged rows, also where the user refuses the removal,
    // and not after a cancel.
    QCOMPARE(QFileInfo::exists(info), damaged);
    QStringList texts;
    // Only the first line of each question is kept; the longer texts are checked separately below.
    for (const MyUserQuestion::Question& question : m_answers->asked)
        texts << question.text.section('\n', 0, 0);
    if (damage == "version") {
        // One box for the one failure: the read's own, its report kept in the file.
        QCOMPARE(texts.size(), 1);
        const MyUserQuestion::Question& told = m_answers->asked.first();
        QCOMPARE(told.icon, MyUserQuestion::IconCritical);
        QCOMPARE(told.title, QString("Error"));
        QVERIFY(told.text.endsWith("\nUnable to read the application from the master due to errors !"));
        const QByteArray lines = TestFiles::read(info);
        QVERIFY(lines.endsWith("\r\n"));
    } else if (damage == "unhandled") {
        // One question, and nothing told after the answer that keeps the project.
        QStringList titles;
        for (const MyUserQuestion::Question& question : m_answers->asked)
            titles << question.title;
        QCOMPARE(titles, QStringList({"Unhandled module"}));
        const MyUserQuestion::Question& asked = m_answers->asked.first();
        QCOMPARE(asked.icon, MyUserQuestion::IconWarning);
        QCOMPARE(asked.title, QString("Unhandled module"));
        QVERIFY2(asked.text.endsWith("\nDo you want to remove this module from your application ?"),
                 qPrintable(asked.text));
        QCOMPARE(asked.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
    } else {
        QVERIFY(texts.isEmpty());
    }
    // Nothing replaced the open project: it and its session stay as they were.
    QCOMPARE(m_window->getObxManager(), before);
    QCOMPARE(m_window->getCurrentOpenFile(), openFile);
    // Has to run before followsModifications(), which adds a module of its own.
    QCOMPARE(TestObxProject::compareProjects(*m_original, *m_window->getObxManager()), QString());
    QVERIFY(!m_window->getObxManager()->isModified());
    QVERIFY(m_window->getTaskManager(readMasterAddress)->isConnected());
    QVERIFY(followsModifications());
}

void TstReadApplication::masterWithoutTaskManager()
{
    QVERIFY(openAndConnect());
    // The driver is set although no dialog is expected: should one open, it would be recorded in
    // dialogsRun and fail the check.
    driveReadDialog();
    const MyObxManager* before = m_window->getObxManager();
    // The project has no master at this address, so there is no connection to read through and the
    // request must end without a dialog.
    emit mastersList(*m_window)->requestRead(0x54000999);
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QCOMPARE(m_window->getObxManager(), before);
}

void TstReadApplication::failedReadKeepsTheProject_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("told");
    // The master is named by the decimal 291, the two addresses are written in hexadecimal without
    // prefix: 0x54000999 becomes 54000999.
    QTest::newRow("another master on the connection")
        << int(ReadOtherMaster) << "XJERV04[291]: the master on its connection is 54000999, not 54000123.";
    QTest::newRow("connection closed at the version")
        << int(ReadClosedAtVersion) << "The connection to XJERV04[291] was lost: nothing was read.";
    QTest::newRow("connection closed at the request")
        << int(ReadClosedAtRequest) << "The connection to XJERV04[291] was lost: nothing was read.";
    QTest::newRow("master silent") << int(ReadSilent) << "XJERV04[291] did not answer: nothing was read.";
    // The 5 is the code the fake refuses with, passed through to the user.
    QTest::newRow("master refuses") << int(ReadRefused)
                                    << "XJERV04[291] refused to give its application (error 5): nothing was read.";
}

// Told at once, as what it is; the open project and its session stay, and no
// save question comes.
void TstReadApplication::failedReadKeepsTheProject()
{
    QFETCH(int, failure);
    QFETCH(QString, told);
    QVERIFY(openAndConnect());
    const MyObxManager* before = m_window->getObxManager();
    const QString openFile = m_window->getCurrentOpenFile();
    // Set only after openAndConnect(), so that connecting succeeds with the right address and the
    // failure falls into the read.
    switch (failure) {
    case ReadOtherMaster:
        m_fake->setAbsoluteAddress(readOtherAddress);
        break;
    case ReadClosedAtVersion:
        m_fake->setCommandFault(readAskVersionCommand, FakeMaster::close());
        break;
    case ReadClosedAtRequest:
        m_fake->setCommandFault(readAskDataCommand, FakeMaster::close());
        break;
    case ReadSilent:
        m_fake->setCommandFault(readAskVersionCommand, FakeMaster::drop());
        break;
    case ReadRefused:
        m_fake->setCommandFault(readAskVersionCommand, FakeMaster::nack(5));
        break;
    }
    driveReadDialog();
    // What the connection told before the read is not the read's.
    QVERIFY(waitForTreatComPc([this] { return !m_window->sessionErrorBoxDue(); }, TestMain::scaledMs(10000)));
    // Cleared only after the wait above, since a box still due would otherwise arrive later and be
    // counted as the read's.
    m_answers->asked.clear();
    // The progress box is over when the box telling why shows.
    QStringList progressAtBox;
    m_answers->onAsk = [&progressAtBox](const MyUserQuestion::Question& question) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<MyReadAppForm*>(widget) && widget->isVisible())
                progressAtBox << question.text;
    };
    emit mastersList(*m_window)->requestRead(readMasterAddress);
    // The main window's gathered connection boxes are shown by now.
    QVERIFY(waitForTreatComPc([this] { return !m_window->sessionErrorBoxDue(); }, TestMain::scaledMs(10000)));
    m_answers->onAsk = nullptr;

    QCOMPARE(m_answers->dialogsRun, QStringList{"MyReadAppForm"});
    QStringList texts;
    for (const MyUserQuestion::Question& question : m_answers->asked)
        texts << question.text.section('\n', 0, 0);
    // One box for the one loss, in the read's own words.
    QVERIFY2(texts == QStringList{told}, qPrintable(texts.join('\n')));
    QCOMPARE(progressAtBox, QStringList());
    QVERIFY(!texts.contains("Unable to read OBX file !"));
    QVERIFY(m_answers->filesAsked.isEmpty());
    QCOMPARE(m_window->getObxManager(), before);
    QCOMPARE(m_window->getCurrentOpenFile(), openFile);
    QCOMPARE(TestObxProject::compareProjects(*m_original, *m_window->getObxManager()), QString());
    QVERIFY(!m_window->getObxManager()->isModified());
    // Only the two closing rows may cost the connection. A silent, refusing or wrong master leaves
    // it open after the failed read.
    const bool closed = failure == ReadClosedAtVersion || failure == ReadClosedAtRequest;
    QCOMPARE(m_window->getTaskManager(readMasterAddress)->isConnected(), !closed);
    // Another master's application was never asked for.
    if (failure == ReadOtherMaster)
        QVERIFY(m_fake->receivedFrames(readAskVersionCommand).size() <= 1);
}

void TstReadApplication::savedReadBackKeepsTheMastersDate()
{
    // The date at which the project is first saved and which the served file therefore carries.
    const QDateTime sent(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
    MyDateTime::setFixed(sent);
    QVERIFY(openAndConnect());
    // Moved on before the read, so that a date taken when the project read is saved again would
    // differ from the one sent.
    MyDateTime::setFixed(QDateTime(QDate(2026, 8, 9), QTime(10, 11, 12), Qt::LocalTime));
    driveReadDialog();
    const QString target = answerSaveAs();
    emit mastersList(*m_window)->requestRead(readMasterAddress);
    // Released ahead of the comparisons, because a failing QCOMPARE returns at once and would
    // leave the clock fixed for the cases after it.
    MyDateTime::clearFixed();
    QCOMPARE(m_window->getCurrentOpenFile(), target + ".obx");
    MyObxManager saved;
    // Read again from disk into a new project, so the date checked is the one in the file and not
    // one held by the window.
    QVERIFY(MyObxFileReader(saved).openObx(target + ".obx", false));
    QCOMPARE(saved.getAppInfo().getDateTime(), sent);
}

// The class with Q_OBJECT is declared in a .cpp, so the moc output is included at the end, where
// the class is already known.
AMBERVAULT_TEST_WIDGETS(TstReadApplication)
#include "tst_readapplication.moc"

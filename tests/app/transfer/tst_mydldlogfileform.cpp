/*
 * Drives MyDldLogFileForm end to end against a fake master and checks the lines, icons, buttons
 * and questions that the user would see. Before each test a rig is opened, a log of 20000 bytes is
 * put in the master's folder and any earlier download is removed. A test then works with a dialog
 * whose read runs through, or with one whose read is never answered, and injects the event under
 * test: a broadcast frame, a signal emitted on the task manager, a closed connection or a key
 * press. Question boxes are recorded and answered from a queue that must be filled before the
 * action that raises them. Results are read back from the dialog's line list, its buttons, the
 * stored file and the number of read requests that reached the fake.
 */
#include "app/transfer/mydldlogfileform.h"

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/mysendmodulejobs.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtransferdialog.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace tstmydldlogfileform {

// Command number of the download's read request. It is used both to count these requests and to
// tell the fake which command to leave unanswered, so the two must stay in step.
constexpr quint8 askDataCommand = 29;

// Takes integers so that zero bytes inside a report survive: a plain string literal converted to a
// QByteArray would stop at the first zero.
QByteArray logBytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// Must name the place where the dialog stores its download. Since init() removes this file, one
// found later in a test was written by that test's own transfer.
QString downloadedLogPath()
{
    return QIniSettings::getTmpPath() + QDir::separator() + QStringLiteral("logstatus.db");
}

// The term i * 7 alone repeats every 256 bytes, which would make all 4096 byte blocks equal.
// Adding i / 4096 shifts each block: byte 0 is 0, while byte 4096 is (28672 + 1) & 0xFF = 1, so
// neighbouring blocks that are swapped or repeated change the content. The pattern starts again
// after 1 MiB. For the largest size used here, 16 MiB, i * 7 still fits in an int.
QByteArray logPattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 4096) & 0xFF);
    return data;
}

// Counts over the whole life of the fake, not since the last call, and includes requests the fake
// received but dropped. A stalled dialog depends on the latter to know that its read has gone out.
int logReadRequests(const FakeMaster& fake)
{
    int count = 0;
    for (const FakeMasterFrame& frame : fake.receivedFrames())
        count += frame.command == askDataCommand ? 1 : 0;
    return count;
}

} // namespace tstmydldlogfileform

using namespace tstmydldlogfileform;

// QtTest finds the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, and init() and cleanup() run around every row of it.
class TstMyDldLogFileForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedByABox_data();
    void refusedByABox();
    void refusedByAFailedLine_data();
    void refusedByAFailedLine();
    void emptyProjectEndsWithAnError();
    void sessionThatMayNotBeUsedReadsNothing();
    void downloadThenEndOfInitialisation_data();
    void downloadThenEndOfInitialisation();
    void downloadsAtTheFixedPort_data();
    void downloadsAtTheFixedPort();
    void noReportWithinTheWait();
    void refusalWhileWaiting_data();
    void refusalWhileWaiting();
    void masterReports_data();
    void masterReports();
    void lostMasterIsToldOnceInTheWindow_data();
    void lostMasterIsToldOnceInTheWindow();
    void closingDuringTheTransfer_data();
    void closingDuringTheTransfer();
    void closingAnsweredNoKeepsTheTransferGoing();
    void sendFailures_data();
    void sendFailures();
    void otherSendFailureRunsTheStageOnceMore();
    void taskInfoLines_data();
    void taskInfoLines();

private:
    // A dialog on the rig's task manager and project file, shown.
    std::unique_ptr<MyDldLogFileForm> makeDialog();
    // A read the fake never answers: the transfer stage stays running.
    std::unique_ptr<MyDldLogFileForm> makeStalledDialog();

    // Owns the fake master, the task manager and the project. Dialogs receive the manager as a raw
    // pointer, so the rig must outlive every dialog made on it.
    std::unique_ptr<TestTransferRig> m_rig;
    std::unique_ptr<TestUserQuestion> m_answers;
};

// The answers are installed before the rig opens, so that they are in place for the whole life of
// the connection. A QVERIFY that fails here keeps the test function from running on a half built
// rig.
void TstMyDldLogFileForm::init()
{
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTransferRig>();
    QVERIFY(m_rig->open());
    QFile project(m_rig->projectPath);
    QVERIFY(project.open(QIODevice::WriteOnly));
    // The text is not a real project. The dialog checks that the file exists, while the modules
    // come from the project object held by the rig.
    project.write("project");
    project.close();
    QFile log(m_rig->masterFolder + "/logstatus.db");
    QVERIFY(log.open(QIODevice::WriteOnly));
    // Default content for tests that don't care about the log. Those that need another size write
    // the file again before they create the dialog; opening it with WriteOnly truncates what is
    // here.
    log.write(logPattern(20000));
    log.close();
    QFile::remove(downloadedLogPath());
}

// Dialogs are locals of the test functions, so they are already destroyed when the manager they
// point to goes here. The answers go last, mirroring the order in init().
void TstMyDldLogFileForm::cleanup()
{
    m_rig.reset();
    m_answers.reset();
}

std::unique_ptr<MyDldLogFileForm> TstMyDldLogFileForm::makeDialog()
{
    auto dialog = std::make_unique<MyDldLogFileForm>(nullptr, m_rig->com.manager.get(), m_rig->projectPath);
    dialog->show();
    return dialog;
}

// Returns null if no read request reaches the fake within 5 seconds. QVERIFY returns without a
// value and so can't be used in this function; callers have to check the pointer themselves.
std::unique_ptr<MyDldLogFileForm> TstMyDldLogFileForm::makeStalledDialog()
{
    // Must come before the dialog is made, or the first read could be answered before the fault is
    // in place. The fault stays set, so a read sent again later stalls as well.
    m_rig->com.master->setCommandFault(askDataCommand, FakeMaster::drop());
    // Stalled means no repeat either: the cases emit the manager's failures themselves,
    // and a repeat on a short tick would count as a new request.
    m_rig->com.manager->setRetryTickMs(TestTreatComPcRig::AnsweredTickMs);
    auto dialog = makeDialog();
    if (!waitForTreatComPc([&] { return logReadRequests(*m_rig->com.master) > 0; }, 5000))
        return nullptr;
    return dialog;
}

void TstMyDldLogFileForm::refusedByABox_data()
{
    // The number picks what the test breaks: 0 passes no manager, 1 unlinks the project from the
    // manager, 2 marks the project as modified.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::newRow("no task manager") << 0 << "Please open a communication port.";
    QTest::newRow("no project") << 1 << "No OBX file opened.";
    QTest::newRow("unsaved project") << 2 << "OBX file must be saved before being sent to Master !";
}

void TstMyDldLogFileForm::refusedByABox()
{
    QFETCH(int, fault);
    QFETCH(QString, text);
    MyTreatComPc* manager = m_rig->com.manager.get();
    if (fault == 1)
        manager->unlinkObx();
    if (fault == 2)
        m_rig->com.project->setModified(true);
    // Built by hand instead of with makeDialog(), because one case needs a null manager and the
    // question has to be checked before the dialog is shown.
    MyDldLogFileForm dialog(nullptr, fault == 0 ? nullptr : manager, m_rig->projectPath);
    // The box is raised by the constructor: one question is already recorded although show() has
    // not been called.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Error"));
    QCOMPARE(m_answers->asked.first().text, text);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    // The dialog closes itself only once it is shown and events run, which is why this check
    // retries. The spy is connected before show() so that an early signal is not missed.
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!dialog.isVisible());
    // Still one: showing the refused dialog must not raise the same box again.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(logReadRequests(*m_rig->com.master), 0);
}

void TstMyDldLogFileForm::refusedByAFailedLine_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("line");
    QTest::newRow("no path") << 0 << "OBX file not specified !";
    // The placeholder is replaced in the test, since data functions run before init(), when there
    // is no rig and so no path yet.
    QTest::newRow("missing file") << 1 << "Unable to find OBX file : <path> !";
    QTest::newRow("master not in the project") << 2 << "Unable to get informations about connected Master: 0054abcd !";
}

// These refusals are told as a failed line in the dialog's list and not in a box, and the dialog
// stays open until the user closes it.
void TstMyDldLogFileForm::refusedByAFailedLine()
{
    QFETCH(int, fault);
    QFETCH(QString, line);
    QString path = m_rig->projectPath;
    if (fault == 0)
        path = QString();
    if (fault == 1)
        QVERIFY(QFile::remove(path));
    if (fault == 2)
        m_rig->com.manager->setComDeviceSerial(0x0054abcd);
    MyDldLogFileForm dialog(nullptr, m_rig->com.manager.get(), path);
    dialog.show();
    // Lets queued work run, so that a second line or a dialog that closes itself would show up in
    // the checks below.
    QTest::qWait(20);
    line.replace("<path>", path);
    QCOMPARE(transferLines(dialog), QStringList({line}));
    QCOMPARE(transferIconOf(dialog, line), QString("failed"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(transferButtons(dialog), QStringList({"Cancel"}));

    // Closing asks nothing: the transfer never started.
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(logReadRequests(*m_rig->com.master), 0);
}

void TstMyDldLogFileForm::emptyProjectEndsWithAnError()
{
    // takeModule() hands the module over to the caller, hence the delete.
    delete m_rig->com.project->takeModule(quint32(0x06000101));
    // A project marked as modified would be refused by a box in the constructor, and the check for
    // an empty application would never be reached.
    m_rig->com.project->setModified(false);
    QVERIFY(m_rig->com.project->isEmpty(true));
    auto dialog = makeDialog();
    // The button changing from Cancel to Close is the sign, here and in the tests below, that the
    // dialog has ended its work.
    QTRY_COMPARE(transferButtons(*dialog), QStringList({"Close"}));
    QCOMPARE(transferLines(*dialog), QStringList({"Computing data...", "    Application is empty !",
                                                  "    Unable to send an empty application. Abort.",
                                                  "    Error while sending application."}));
    QCOMPARE(transferIconOf(*dialog, "Computing data..."), QString("failed"));
    QVERIFY(transferLineRed(*dialog, "    Application is empty !"));
    QVERIFY(!transferLineRed(*dialog, "    Unable to send an empty application. Abort."));
    QVERIFY(TestMain::markersPassed({m_rig->com.master.get()}));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->hasError());
    QCOMPARE(logReadRequests(*m_rig->com.master), 0);
}

void TstMyDldLogFileForm::sessionThatMayNotBeUsedReadsNothing()
{
    // Bound to its master's identity, the session has not given its address yet.
    m_rig->com.manager->setIdentityBinding(true);
    auto dialog = makeDialog();
    QTRY_COMPARE(transferButtons(*dialog), QStringList({"Close"}));
    // The reason shown is the manager's own text indented by four spaces, so it is asked for here
    // and not spelled out a second time.
    const QString refusal = "    " + m_rig->com.manager->sessionRefusal();
    QCOMPARE(transferLines(*dialog),
             QStringList({"Computing data...", refusal, "    Error while sending application."}));
    QCOMPARE(transferIconOf(*dialog, "Computing data..."), QString("failed"));
    QVERIFY(transferLineRed(*dialog, refusal));
    QVERIFY(dialog->hasError());
    QCOMPARE(logReadRequests(*m_rig->com.master), 0);
}

void TstMyDldLogFileForm::downloadThenEndOfInitialisation_data()
{
    QTest::addColumn<int>("size");
    // The first byte is the command of the frame and the rest is its data: "\x63\x23" is command
    // 0x63 with the single byte 0x23, which is the 35 of the row's name.
    QTest::addColumn<QByteArray>("endFrame");
    QTest::newRow("report") << 20000 << QByteArray("\x2f", 1);
    QTest::newRow("task 35") << 20000 << QByteArray("\x63\x23", 2);
    // The read reply's third byte is then 1, like a report's failure status.
    QTest::newRow("16 MiB") << 16 * 1024 * 1024 << QByteArray("\x2f", 1);
}

// Success takes two steps: the log is read and stored, then the dialog waits for a frame from the
// master. The test stops between them to show that the file is complete while the last step is
// still running, and only then sends the frame.
void TstMyDldLogFileForm::downloadThenEndOfInitialisation()
{
    QFETCH(int, size);
    QFETCH(QByteArray, endFrame);
    const QByteArray content = logPattern(size);
    QFile log(m_rig->masterFolder + "/logstatus.db");
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(content);
    log.close();

    auto dialog = makeDialog();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("Waiting end of initialization..."); },
                              20000));
    const QString sending = "Sending application to " + m_rig->com.project->getModuleFromAddress(
        TestTransferRig::MasterAddress)->getModuleNameWithAdr(false, false) + " (XJERV04)...";
    QCOMPARE(transferLines(*dialog), QStringList({"Computing data...", sending, "Waiting end of initialization..."}));
    QCOMPARE(transferIconOf(*dialog, "Computing data..."), QString("ok"));
    QCOMPARE(transferIconOf(*dialog, sending), QString("ok"));
    QCOMPARE(transferIconOf(*dialog, "Waiting end of initialization..."), QString("running"));
    QFile stored(downloadedLogPath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(stored.readAll() == content);

    // Splits the row's bytes again into command and data; for a frame of one byte, mid(1) gives
    // empty data.
    m_rig->com.master->sendFrameToAll(FakeMaster::masterFrame(quint8(endFrame.at(0)), endFrame.mid(1)));
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("File transfered with success."); },
                              5000));
    // The success stays shown: nothing queued closes the dialog.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(transferButtons(*dialog), QStringList({"Close"}));
    // Skips the three lines already compared before the end frame was sent.
    QCOMPARE(transferLines(*dialog).mid(3), QStringList({"    Done.", "File transfered with success."}));
    QCOMPARE(transferIconOf(*dialog, "Waiting end of initialization..."), QString("ok"));
    QCOMPARE(transferIconOf(*dialog, "File transfered with success."), QString("ok"));
    QVERIFY(!dialog->hasError());
    // The user closes it, and nothing is asked.
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMyDldLogFileForm::downloadsAtTheFixedPort_data()
{
    QTest::addColumn<int>("ports");
    // The log is fetched at the fixed port (17484) whatever the session's:
    // a master at 17483, and one reached at a moved port.
    QTest::newRow("17483") << int(TestTransferRig::MasterPorts);
    QTest::newRow("moved port") << int(TestTransferRig::MovedSessionPort);
}

void TstMyDldLogFileForm::downloadsAtTheFixedPort()
{
    QFETCH(int, ports);
    // init() has opened a rig on the default ports. It is destroyed first because a plain
    // assignment would construct the new rig while the old one still exists.
    m_rig.reset();
    m_rig = std::make_unique<TestTransferRig>();
    QVERIFY(m_rig->open(TestTransferRig::MasterAddress, 5000, TestTransferRig::Ports(ports)));
    // The project file and the log are written again for the new rig, as init() wrote them for the
    // one just dropped.
    QFile project(m_rig->projectPath);
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("project");
    project.close();
    const QByteArray content = logPattern(30000);
    QFile log(m_rig->masterFolder + "/logstatus.db");
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(content);
    log.close();
    const int sessionPort = m_rig->com.manager->getComDevice().getUrl(false).port();
    // Checks that the rig is really set up as the row says: with the master's own ports the
    // session is one below the fixed port (17483 + 1 == 17484), and with a moved port it must not
    // be.
    QCOMPARE(sessionPort + 1 == m_rig->fixedPort.port(), ports == TestTransferRig::MasterPorts);

    auto dialog = makeDialog();
    // Stays -1 if the fake never listens or no client is found at that moment, and the comparison
    // below then fails.
    int clientPort = -1;
    // The port is read when the fake reports that it is listening, when the client is expected to
    // be a child of the dialog. With the dialog as context object, the connection ends together
    // with it.
    connect(m_rig->com.master.get(), &FakeMaster::transferListening, dialog.get(), [&] {
        if (const auto* client = dialog->findChild<MyFileManagerClient*>())
            clientPort = client->getServerPort();
    });
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("Waiting end of initialization..."); },
                              20000));
    QCOMPARE(clientPort, int(m_rig->fixedPort.port()));
    QFile stored(downloadedLogPath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(stored.readAll() == content);
    QVERIFY(!dialog->hasError());
}

void TstMyDldLogFileForm::noReportWithinTheWait()
{
    // Set before the dialog exists. The read is answered normally but no end frame is ever sent,
    // so the wait runs out after 150 ms.
    MyTransferStageForm::setInitWaitInterval(150);
    auto dialog = makeDialog();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, 5000));
    const QString text = "    The 'end of initialization' step has not been received from the Master. Please check "
                         "the status of the Master!";
    // After the computing and sending lines exactly these two remain: running out of time gives
    // the warning alone, without the "Error while sending application." line that a refusal adds.
    QCOMPARE(transferLines(*dialog).mid(2), QStringList({"Waiting end of initialization...", text}));
    QCOMPARE(transferIconOf(*dialog, "Waiting end of initialization..."), QString("failed"));
    // The warning stays shown until the user closes the dialog.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QVERIFY(dialog->isVisible());
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMyDldLogFileForm::refusalWhileWaiting_data()
{
    // Holds several frames split by '|', each starting with its command. In the first row, command
    // 0x63 with 0x02 and then 0x03 gives the two progress lines, and command 2 with 0x12 the
    // refusal. A '|' byte or a zero byte can't be used inside a frame written this way.
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no application") << QByteArray("\x63\x02|\x63\x03|\x02\x12")
                                     << QStringList({"    Scanning bus...", "    Configuring modules...",
                                                     "    No application to load, abort"});
    QTest::newRow("corrupted") << QByteArray("\x63\x2b|\x63\x25|\x63\x26|\x63\x30|\x63\x0d|\x02\x21")
                               << QStringList({"    Checking Ethernet modules...", "    Checking clocks at startup...",
                                               "    Configuring LCD modules...", "    Initiliazing LCD modules...",
                                               "    Send application to Ethernet modules...",
                                               "    Application seems corrupted, abort"});
}

void TstMyDldLogFileForm::refusalWhileWaiting()
{
    QFETCH(QByteArray, frames);
    QFETCH(QStringList, lines);
    auto dialog = makeDialog();
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("Waiting end of initialization..."); },
                              10000));
    // A refusal from a module is not the master's.
    FakeMasterFrame fromModule = FakeMaster::masterFrame(2, QByteArray(1, 18));
    // The frame has the same command and data (2 and 18, which is 0x12) as the refusal in the "no
    // application" row; only the fields that describe the sender differ.
    fromModule.txType = 3;
    fromModule.addressFormat = 0x18;
    fromModule.txAddr = 0x06000101;
    // Sent ahead of the row's frames: if it were taken for the master's, its refusal line would
    // come before the progress lines and the comparison would fail.
    m_rig->com.master->sendFrameToAll(fromModule);
    for (const QByteArray& frame : frames.split('|'))
        m_rig->com.master->sendFrameToAll(FakeMaster::masterFrame(quint8(frame.at(0)), frame.mid(1)));
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, 5000));
    // Both refusals end with this line, so it is added here instead of in each row.
    lines.append("    Error while sending application.");
    QCOMPARE(transferLines(*dialog).mid(3), lines);
    QCOMPARE(transferIconOf(*dialog, "Waiting end of initialization..."), QString("failed"));
    QTest::qWait(20);
    QVERIFY(dialog->isVisible());
}

// A report counts when its first byte is 0x54, its second is 11 and a third byte gives the status.
// The last three rows each break one of these conditions. In the two "ends the watch" rows a
// second report carrying a failure status follows and must have no effect.
void TstMyDldLogFileForm::masterReports_data()
{
    QTest::addColumn<QList<QByteArray>>("reports");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("status 4") << QList<QByteArray>({logBytes({0x54, 11, 4})}) << QStringList({"   Error: Timeout"});
    QTest::newRow("status 1") << QList<QByteArray>({logBytes({0x54, 11, 1})}) << QStringList({"Error: Send obx abort"});
    QTest::newRow("status 3") << QList<QByteArray>({logBytes({0x54, 11, 3})}) << QStringList({"   Error: Bad MD5"});
    QTest::newRow("status 5") << QList<QByteArray>({logBytes({0x54, 11, 5})})
                              << QStringList({"   Error: Server disconnected"});
    QTest::newRow("status 0 ends the watch") << QList<QByteArray>({logBytes({0x54, 11, 0}), logBytes({0x54, 11, 4})})
                                             << QStringList();
    QTest::newRow("status 7 ends the watch") << QList<QByteArray>({logBytes({0x54, 11, 7}), logBytes({0x54, 11, 2})})
                                             << QStringList();
    // A read reply of a file of 16 MiB or more: its third byte is not a status.
    QTest::newRow("read reply") << QList<QByteArray>({logBytes({0x54, 12, 1, 0, 0, 0})}) << QStringList();
    QTest::newRow("another master's type") << QList<QByteArray>({logBytes({0x52, 11, 4})}) << QStringList();
    QTest::newRow("short report") << QList<QByteArray>({logBytes({0x54, 11})}) << QStringList();
}

// The read is stalled so that the transfer is still running when the reports arrive; only a report
// can then end it.
void TstMyDldLogFileForm::masterReports()
{
    QFETCH(QList<QByteArray>, reports);
    QFETCH(QStringList, lines);
    auto dialog = makeStalledDialog();
    QVERIFY(dialog);
    const int before = transferLines(*dialog).size();
    for (const QByteArray& report : reports)
        m_rig->com.master->sendFrameToAll(FakeMaster::masterFrame(30, report));
    // Gives the frames time to arrive and be handled. Without it, the rows that expect no reaction
    // would pass before anything was received.
    runForTreatComPc(100);
    // An empty list means that the report is ignored: no line is added and the transfer stage goes
    // on.
    if (lines.isEmpty()) {
        QCOMPARE(transferLines(*dialog).size(), before);
        QCOMPARE(dialog->getStage(), int(MyTransferStageForm::StageTransfer));
        return;
    }
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, 5000));
    lines.append("    Error while sending application.");
    QCOMPARE(transferLines(*dialog).mid(before), lines);
    // The reason itself carries the failed icon, not the closing error line after it.
    QCOMPARE(transferIconOf(*dialog, lines.first()), QString("failed"));
    QVERIFY(dialog->isVisible());
}

void TstMyDldLogFileForm::lostMasterIsToldOnceInTheWindow_data()
{
    // Selects the moment of the loss. The column after it is the start of the line that must be
    // marked as failed, and the last one says what was left undone.
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("undone");
    QTest::newRow("during the transfer") << "transfer" << "Sending application to" << "The status log was not read.";
    QTest::newRow("while it initialises") << "wait" << "Waiting end of initialization..."
                                          << "The status log was read; the end of the initialization was not received.";
}

// The master's connection goes: the download ends at once, in its own list,
// naming the master and what was not done; no box, and the main window is
// told that the loss was told.
void TstMyDldLogFileForm::lostMasterIsToldOnceInTheWindow()
{
    QFETCH(QString, when);
    QFETCH(QString, step);
    QFETCH(QString, undone);
    std::unique_ptr<MyDldLogFileForm> dialog;
    if (when == "transfer") {
        dialog = makeStalledDialog();
        QVERIFY(dialog);
    } else {
        dialog = makeDialog();
        QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("Waiting end of initialization..."); },
                                  20000));
    }
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    MyTreatComPc& manager = *m_rig->com.manager;
    // Reading the flag also clears it, so a value left from before can't satisfy the check at the
    // end of the test.
    manager.takeSessionFailureTold();
    m_rig->com.master->closeAll();
    // The wait for the initialisation lasts minutes: only the loss ends it here.
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, 5000));
    QVERIFY(!manager.isConnected());
    const QString master = MySendModuleJobs::moduleText(
        m_rig->com.project->getModuleFromAddress(TestTransferRig::MasterAddress));
    const QStringList lines = transferLines(*dialog);
    // The lines are addressed from the end of the list below, and at() with a negative index would
    // abort the test run.
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
    const QString lost = lines.at(lines.size() - 3);
    // Only the start is compared, so the message may go on after "was lost".
    QVERIFY2(lost.startsWith("    The connection to " + master + " was lost"), qPrintable(lines.join('|')));
    QCOMPARE(lines.mid(lines.size() - 2), QStringList({"    " + undone, "    Error while sending application."}));
    QStringList steps = lines.filter(step);
    // One match shows that the stage was not run again: a repeat would add its line a second time,
    // as it does for other send failures.
    QCOMPARE(steps.size(), 1);
    QCOMPARE(transferIconOf(*dialog, steps.first()), QString("failed"));
    QVERIFY(dialog->hasError());
    QVERIFY(m_answers->asked.isEmpty());
    // True means that the loss has been told in this window, which is what keeps it from being
    // told twice.
    QVERIFY(manager.takeSessionFailureTold());
    QVERIFY(dialog->isVisible());
    QCOMPARE(finished.size(), 0);
}

void TstMyDldLogFileForm::closingDuringTheTransfer_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Cancel") << false;
}

void TstMyDldLogFileForm::closingDuringTheTransfer()
{
    QFETCH(bool, escape);
    auto dialog = makeStalledDialog();
    QVERIFY(dialog);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // Both ways of closing handle the event before they return, so the question has been asked and
    // answered by the time close() is over. This is why each answer is queued before the call.
    const auto close = [&] {
        if (escape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    };
    m_answers->addAnswer(MyUserQuestion::No);
    close();
    QCOMPARE(m_answers->asked.size(), 1);
    const MyUserQuestion::Question question = m_answers->asked.first();
    QCOMPARE(question.title, QString("Stop the transfer"));
    QCOMPARE(question.text, QString("Do you really wish to stop the application transfer ?\nMaster will not work."));
    QCOMPARE(question.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
    // No is the default, so confirming the box without a choice keeps the transfer.
    QCOMPARE(question.defaultButton, MyUserQuestion::No);
    QVERIFY(dialog->isVisible());
    QCOMPARE(finished.size(), 0);

    m_answers->addAnswer(MyUserQuestion::Yes);
    close();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!dialog->isVisible());
    // Lets work left over from the stopped transfer run, to show that the dialog remains in its
    // finished stage afterwards.
    runForTreatComPc(50);
    QCOMPARE(dialog->getStage(), int(MyTransferStageForm::StageFinished));
}

void TstMyDldLogFileForm::closingAnsweredNoKeepsTheTransferGoing()
{
    // 4 MiB instead of the default 20000 bytes, to keep the transfer running long enough for the
    // key press to fall inside it.
    const QByteArray content = logPattern(4 * 1024 * 1024);
    QFile log(m_rig->masterFolder + "/logstatus.db");
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(content);
    log.close();
    auto dialog = makeDialog();
    // Two lines, computing and sending, mean that the transfer has started and the wait for the
    // end of initialisation has not.
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).size() == 2; }, 5000));
    m_answers->addAnswer(MyUserQuestion::No);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("Waiting end of initialization..."); },
                              20000));
    QFile stored(downloadedLogPath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The whole content is compared, because a question that disturbed the transfer could lose or
    // repeat part of the file.
    QVERIFY(stored.readAll() == content);
    QVERIFY(!dialog->hasError());
}

// Lines are compared with their indentation. After a missing answer or a task time-out the two
// last lines start at the margin, while the session's refusal ends with the indented form.
void TstMyDldLogFileForm::sendFailures_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no answer") << int(MyTreatComPc::ComTaskNoAnswer)
                               << QStringList({"    No reply ! Ignoring...", "No answer from master (timeout).",
                                               "Error while sending application."});
    QTest::newRow("task time-out") << int(MyTreatComPc::ComTaskTimeout)
                                   << QStringList({"    System seems to be slow, abort",
                                                   "No answer from master (timeout).",
                                                   "Error while sending application."});
    // The session's own refusal: no stage runs again, since nothing can leave.
    QTest::newRow("session refused") << int(MyTreatComPc::ComIdentityRefused)
                                     << QStringList({"    The master on this connection is not the one named",
                                                     "    Error while sending application."});
}

void TstMyDldLogFileForm::sendFailures()
{
    QFETCH(int, error);
    QFETCH(QStringList, lines);
    auto dialog = makeStalledDialog();
    QVERIFY(dialog);
    const int before = transferLines(*dialog).size();
    // Emitted by the test itself, as the stalled read with its long retry tick would not produce
    // the failure in time. The frame is empty: the error code alone decides the outcome.
    emit m_rig->com.manager->errorSendFrame(MyTreatComPc::ComError(error), MyFrameDec());
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, 5000));
    QCOMPARE(transferLines(*dialog).mid(before), lines);
    QVERIFY(dialog->isVisible());
}

// A failure of the general kind is forgiven once: the first one starts the transfer stage again
// with a new client, the second one ends the task.
void TstMyDldLogFileForm::otherSendFailureRunsTheStageOnceMore()
{
    auto dialog = makeStalledDialog();
    QVERIFY(dialog);
    const QStringList started = transferLines(*dialog);
    const QString sending = started.last();
    QVERIFY2(sending.startsWith("Sending application to "), qPrintable(sending));
    emit m_rig->com.manager->errorSendFrame(MyTreatComPc::ComFailure, MyFrameDec());
    // One request comes from the stalled dialog and one from the repeated stage. The fake drops
    // the second as well, so the stage stays running for the next failure.
    QVERIFY(waitForTreatComPc([&] { return logReadRequests(*m_rig->com.master) == 2; }, 5000));
    // The repeat adds the same sending line again below the old ones; nothing is removed from the
    // list.
    QCOMPARE(transferLines(*dialog), started + QStringList({sending}));
    // Only the new client is left (the old one goes by deleteLater).
    QVERIFY(waitForTreatComPc([&] { return dialog->findChildren<MyFileManagerClient*>().size() == 1; }, 5000));
    QCOMPARE(dialog->getStage(), int(MyTransferStageForm::StageTransfer));

    // A master that keeps failing ends the task.
    emit m_rig->com.manager->errorSendFrame(MyTreatComPc::ComFailure, MyFrameDec());
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, 5000));
    QCOMPARE(transferLines(*dialog).last(), QString("    Error while sending application."));
    // Still two: the second failure must not lead to a third read.
    QCOMPARE(logReadRequests(*m_rig->com.master), 2);
    QVERIFY(waitForTreatComPc([&] { return dialog->findChildren<MyFileManagerClient*>().isEmpty(); }, 5000));
}

// Whether a step is shown depends on sub-task and error together. Sub-task 6 is shown on success
// and dropped on failure, sub-task 8 is shown in both cases and in red on failure, and sub-task 5
// is not shown even on success.
void TstMyDldLogFileForm::taskInfoLines_data()
{
    QTest::addColumn<int>("subTask");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("red");
    QTest::newRow("images, success") << 6 << 0 << true << false;
    QTest::newRow("images, failure") << 6 << 1 << false << false;
    QTest::newRow("fonts, success") << 7 << 0 << true << false;
    QTest::newRow("touch screen, success") << 8 << 0 << true << false;
    QTest::newRow("touch screen, failure") << 8 << 3 << true << true;
    QTest::newRow("infrared") << 5 << 0 << false << false;
}

void TstMyDldLogFileForm::taskInfoLines()
{
    QFETCH(int, subTask);
    QFETCH(int, error);
    QFETCH(bool, shown);
    QFETCH(bool, red);
    auto dialog = makeStalledDialog();
    QVERIFY(dialog);
    const int before = transferLines(*dialog).size();
    emit m_rig->com.manager->taskInfo("step text", MyTreatComPc::EnumSubTask(subTask), 1,
                                       MyTreatComPc::ComError(error));
    // Compared straight after the signal without running events: the line must have been added
    // during the emit.
    QCOMPARE(transferLines(*dialog).size(), before + (shown ? 1 : 0));
    if (shown)
        QCOMPARE(transferLineRed(*dialog, "    step text"), red);
}

// The test class is declared in a source file, so the moc output included below is needed for its
// slots and signals to be built in.
AMBERVAULT_TEST_WIDGETS(TstMyDldLogFileForm)
#include "tst_mydldlogfileform.moc"

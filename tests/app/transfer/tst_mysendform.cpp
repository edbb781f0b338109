/*
 * Drives the application-send dialog against a fake master on local ports and checks what the user
 * sees (text lines, icons, buttons, questions) together with the frames and file the master ends
 * up with. Before each test, a new rig supplies the task manager, the fake master and a project
 * saved on disk. A test sets its faults first, then makes the dialog and runs the event loop until
 * an expected line or a lone Close button appears. The module tests replace the rig with one
 * opened for a much larger project and compare the emulated modules' memories with data computed
 * from it. The picture database is built once and shared by the whole run.
 */
#include "app/transfer/mysendform.h"

#include "core/com/myconnectionmanager.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/lcd/lcdimagesdbfixture.h"
#include "core/lcd/myfontmanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfiletransfertprotocol.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testtransferdialog.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QImage>
#include <QTemporaryDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace tstmysendform {

// In these frames the second data byte tells what is set: 3 in the frame that carries GUARD, 6 in
// the one that carries the path of the project file.
constexpr quint8 setDataCommand = 31;

// A file that cannot be opened reads as an empty array, so a missing file on the master shows up
// as a plain mismatch with the project file.
QByteArray sendContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes ints so that values above 127 can be written in the braces without a narrowing error; each
// keeps its low eight bits.
QByteArray sendBytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// The step of the send a frame the master received belongs to: 1 infrared
// codes, 2 LCD images, 3 LCD fonts, 4 the project file's request; 0 others.
int sendStepOf(const FakeMasterFrame& frame)
{
    // Frames that answer 0 are left out of the step order, so identity, version and erase traffic
    // does not disturb the comparison.
    switch (frame.command) {
    case MyFrameDecEnum::COPARAMIRCODE:
        return 1;
    case MyFrameDecEnum::COCHECKSUMEXT:
        return 2;
    case MyFrameDecEnum::COREADMEMEXT:
        return 3;
    // Images and fonts are written with the same commands, so the first data byte, the top byte of
    // the address, separates them: 0x0E counts as a font (3), 0x02 as an image (2). A frame with
    // fewer than three data bytes counts as an image.
    case MyFrameDecEnum::COWRITEMEMEXT:
    case MyFrameDecEnum::COERASEMEMEXT:
        // Fonts are written from 0x0D0000 on type 41 and 0x160000 on type 38.
        return frame.data.size() >= 3 && (quint8(frame.data.at(0)) == 0x16 || quint8(frame.data.at(0)) == 0x17
                                          || quint8(frame.data.at(0)) == 0x0D || quint8(frame.data.at(0)) == 0x0E
                                          || quint8(frame.data.at(0)) == 0x0F)
            ? 3
            : 2;
    // Byte 1 is 6 in the request for the project file, giving step 4; the GUARD frame has 3 there
    // and gives 0.
    case setDataCommand:
        return frame.data.size() >= 2 && frame.data.at(1) == 6 ? 4 : 0;
    default:
        return 0;
    }
}

// The steps of the frames received, each step once, in the order met.
QList<int> sendStepsOf(const FakeMaster& fake)
{
    // Merges neighbours and nothing else: 1, 1, 2, 3, 3, 4 becomes 1, 2, 3, 4, whereas 2, 3, 2
    // stays as it is. A step that comes back after a later one has begun therefore breaks the
    // comparison.
    QList<int> steps;
    for (const FakeMasterFrame& frame : fake.receivedFrames()) {
        const int step = sendStepOf(frame);
        if (step != 0 && (steps.isEmpty() || steps.last() != step))
            steps.append(step);
    }
    return steps;
}

// With the default of -1 every frame of the command counts. Otherwise the first data byte must
// equal the sub-command, and a frame without data does not match.
int sendCountOf(const FakeMaster& fake, int command, int subCommand = -1)
{
    int count = 0;
    for (const FakeMasterFrame& frame : fake.receivedFrames()) {
        if (frame.command == command
            && (subCommand < 0 || (!frame.data.isEmpty() && quint8(frame.data.at(0)) == subCommand)))
            ++count;
    }
    return count;
}

} // namespace tstmysendform

using namespace tstmysendform;

// Qt Test runs init() before and cleanup() after each test, once per row of its _data slot. State
// that must not leak from one row to the next therefore belongs in the members cleanup() resets.
class TstMySendForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void noConnectedMasterIsRefusedByABox();
    void refusedByAFailedLine_data();
    void refusedByAFailedLine();
    void unreadableFileEndsWithItsReport();
    void emptyApplicationEndsWithAnError();
    void sendsTheFileAndFollowsTheMaster_data();
    void sendsTheFileAndFollowsTheMaster();
    void failuresOfTheMaster_data();
    void failuresOfTheMaster();
    void reportAfterTheAcceptedRequest();
    void busyInitialisationIsNoSilence_data();
    void busyInitialisationIsNoSilence();
    void closingAsksWhileSending();
    void sendsTheModulesBeforeTheFile();
    void moduleFailuresStopTheSend_data();
    void moduleFailuresStopTheSend();
    void cancelInEachModuleStage_data();
    void cancelInEachModuleStage();

private:
    // The generated full project saved where the dialog reads it, the fake
    // as its main master with an emulated module behind it for each present
    // infrared emitter and LCD push-button, and the font files the program
    // delivers (placeholders). m_full is the project as read from the file,
    // its LCD pictures resolved.
    bool openFullProject();
    // Needs m_full, so it can be called once openFullProject() has succeeded.
    QString moduleLine(quint32 address) const;
    std::unique_ptr<MySendForm> makeDialog(const QString& path);
    QHash<quint32, MyTreatComPc*> taskManagers() const;
    // The text ends with three dots; callers that need the bare name and reference cut them with
    // chopped(3).
    QString sendingLine() const;

    // Some tests replace the rig midway, so a reference to its master or manager must be taken
    // after the replacement.
    std::unique_ptr<TestTransferRig> m_rig;
    // Holds the answers a test queues and records each question asked, title and text, in order.
    std::unique_ptr<TestUserQuestion> m_answers;
    LcdImagesDbFixture m_images;
    // Built on the database of m_images, so it is created after it and released before it.
    std::unique_ptr<ObxDbImagesManager> m_imagesManager;
    // Refers to *m_imagesManager and is lent to every rig's task manager; it has to outlive the
    // rigs and go before the images manager.
    std::unique_ptr<MySendVokenImageManager> m_imageSource;
    std::unique_ptr<MyObxManager> m_full;
    // Both lists point at modules owned by m_full and are valid no longer than it is.
    QList<QBaseModule*> m_emitters;
    QList<MyBaseVokenModule*> m_lcds;
};

void TstMySendForm::initTestCase()
{
    // The database has to exist before the images manager is created on it.
    QVERIFY(m_images.create());
    m_imagesManager = std::make_unique<ObxDbImagesManager>();
    // The user picture the generated project's colour push-button shows as
    // its screensaver.
    QTemporaryDir pictures;
    // Any small picture would do for a transfer; a real PNG on disk is needed because the picture
    // is inserted from a path.
    QImage bell(40, 30, QImage::Format_RGB32);
    bell.fill(QColor(200, 120, 40));
    QVERIFY(bell.save(pictures.path() + "/bell.png"));
    // Inserted before the function returns, because the temporary folder and the PNG in it are
    // deleted then. An id of 0 means the insertion failed.
    QVERIFY(m_imagesManager->insertImage(pictures.path() + "/bell.png", "bell") != 0);
    m_imageSource = std::make_unique<MySendVokenImageManager>(*m_imagesManager);
}

void TstMySendForm::cleanupTestCase()
{
    // Released in the reverse order of creation: the image source refers to the manager, and the
    // manager works on the fixture's database.
    m_imageSource.reset();
    m_imagesManager.reset();
    m_images.reset();
}

void TstMySendForm::init()
{
    // Installed before anything can ask, so that a question reaches the recorder instead of
    // opening a box that would block the test.
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTransferRig>();
    // A QVERIFY that fails here makes Qt Test skip the test function, so the tests can rely on an
    // open rig and a saved project.
    QVERIFY(m_rig->open());
    QVERIFY(m_rig->saveProject());
    // The main window gives its task managers the program's images source.
    m_rig->com.manager->setVokenImageSource(m_imageSource.get());
}

void TstMySendForm::cleanup()
{
    // The lists point into m_full; they are emptied right after it so that the next test cannot
    // meet modules already deleted. The dialogs are locals of the tests and are gone before the
    // rig whose manager they use.
    m_full.reset();
    m_emitters.clear();
    m_lcds.clear();
    m_rig.reset();
    m_answers.reset();
}

QHash<quint32, MyTreatComPc*> TstMySendForm::taskManagers() const
{
    // The key stays MasterAddress even when openFullProject() has opened the rig for a master with
    // another address. That is why moduleFailuresStopTheSend() expects the name 54000123 at its
    // end. The manager remains owned by the rig.
    return {{TestTransferRig::MasterAddress, m_rig->com.manager.get()}};
}

std::unique_ptr<MySendForm> TstMySendForm::makeDialog(const QString& path)
{
    // Comes back as soon as the dialog is shown. Callers still have to run the event loop before
    // they look at the result, and must set the master's faults before calling.
    auto dialog = std::make_unique<MySendForm>(nullptr, taskManagers(), path);
    dialog->show();
    return dialog;
}

QString TstMySendForm::sendingLine() const
{
    // Reads the name from the rig's own project, so it fits the tests that send that project and
    // not those that use m_full.
    const QBaseModule* master = m_rig->com.project->getModuleFromAddress(TestTransferRig::MasterAddress);
    return master->getModuleNameWithAdr(false, false) + " (XJERV04)...";
}

void TstMySendForm::noConnectedMasterIsRefusedByABox()
{
    // The disconnection is waited for, since a manager still connected when the dialog is built
    // would start a normal send instead of the refusal.
    m_rig->com.manager->disconnectPort("test");
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->com.manager->isConnected(), TestMain::scaledMs(5000));
    // Built without makeDialog() because the box is asked in the constructor: the question is
    // checked before the dialog is shown at all.
    MySendForm dialog(nullptr, taskManagers(), m_rig->projectPath);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Error"));
    QCOMPARE(m_answers->asked.first().text, QString("Please open a communication port."));
    // Set up before show(), so that the dialog ending itself is counted however early it happens.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestMain::scaledMs(5000));
    QVERIFY(dialog.getTargets().isEmpty());
}

void TstMySendForm::refusedByAFailedLine_data()
{
    // The fault number selects what the test spoils: 0 clears the path, 1 deletes the file, 2
    // changes the master's serial.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("lines");
    // A project never saved and not modified has no file path.
    QTest::newRow("never saved") << 0 << QStringList({"OBX file not specified !"});
    // The real path lies in the rig's folder and is known at run time, so the test puts it in
    // place of <path>.
    QTest::newRow("missing file") << 1 << QStringList({"Unable to find OBX file : <path> !"});
    QTest::newRow("master not in the file")
        << 2 << QStringList({"Computing data...", "Unable to get informations about connected Master: 54000999 !"});
}

void TstMySendForm::refusedByAFailedLine()
{
    QFETCH(int, fault);
    QFETCH(QStringList, lines);
    // Only this copy is cleared for fault 0; the rig's path stays intact.
    QString path = m_rig->projectPath;
    if (fault == 0)
        path.clear();
    if (fault == 1)
        QVERIFY(QFile::remove(path));
    // The file still describes the usual master, so the connected one, now 0x54000999, is not
    // found in it and is shown as 54000999.
    if (fault == 2)
        m_rig->com.manager->setComDeviceSerial(0x54000999);
    auto dialog = makeDialog(path);
    // Gives the event loop a moment in which a wrong extra line, a frame or a closing dialog would
    // show.
    QTest::qWait(20);
    lines.replaceInStrings("<path>", path);
    QCOMPARE(transferLines(*dialog), lines);
    // Every line of these refusals carries the failed icon, including "Computing data..." in the
    // row that gets that far.
    for (const QString& line : lines)
        QCOMPARE(transferIconOf(*dialog, line), QString("failed"));
    QVERIFY(dialog->isVisible());
    // The refusal comes before any command, so the master's application is untouched.
    QCOMPARE(transferCommandsOf(*m_rig->com.master), QList<int>());

    // With no send running Escape closes at once. keyClick() delivers the key synchronously, so
    // the signal can be counted on the next line, and the empty list of questions proves that
    // nothing was asked.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMySendForm::unreadableFileEndsWithItsReport()
{
    // Opening for writing truncates the project but leaves the file in place, so the send passes
    // the test for a missing file and fails on reading it.
    QFile file(m_rig->projectPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a project\n");
    file.close();
    auto dialog = makeDialog(m_rig->projectPath);
    // A lone Close button marks the end of a send, good or bad; most waits in these tests look for
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(transferButtons(*dialog), QStringList({"Close"}), TestMain::scaledMs(5000));
    const QStringList lines = transferLines(*dialog);
    QCOMPARE(lines.first(), QString("Computing data..."));
    QCOMPARE(transferIconOf(*dialog, "Computing data..."), QString("failed"));
    // Four leading spaces mark a detail under the step above it; steps themselves start at the
    // margin.
    const QString unreadable = "    Unable to read OBX file : " + m_rig->projectPath + " !";
    QCOMPARE(lines.at(1), unreadable);
    QVERIFY(transferLineRed(*dialog, unreadable));
    // Nothing was read, so the master is named by its address.
    QCOMPARE(lines.mid(lines.size() - 2),
             QStringList({"    Error while sending application.", "    54000123 keeps its application."}));
    // The dialog stays open so the reason can be read.
    QVERIFY(dialog->isVisible());
    QCOMPARE(transferCommandsOf(*m_rig->com.master), QList<int>());
}

void TstMySendForm::emptyApplicationEndsWithAnError()
{
    // takeModule() hands the module over to the caller, hence the delete. The project is saved
    // again because the dialog reads the file, not the project in memory.
    delete m_rig->com.project->takeModule(quint32(0x06000101));
    QVERIFY(m_rig->saveProject());
    auto dialog = makeDialog(m_rig->projectPath);
    QTRY_COMPARE_WITH_TIMEOUT(transferButtons(*dialog), QStringList({"Close"}), TestMain::scaledMs(5000));
    // The file could be read this time, so the last line gives the master's name and reference
    // rather than its bare address. The whole list is compared: no step that talks to the master
    // may appear.
    QCOMPARE(transferLines(*dialog), QStringList({"Computing data...", "    Application is empty !",
                                                  "    Unable to send an empty application. Abort.",
                                                  "    Error while sending application.",
                                                  "    " + sendingLine().chopped(3) + " keeps its application."}));
    QCOMPARE(transferCommandsOf(*m_rig->com.master), QList<int>());
}

void TstMySendForm::sendsTheFileAndFollowsTheMaster_data()
{
    // The enum travels as an int because the column type is int; the test converts it back when it
    // opens the rig.
    QTest::addColumn<int>("ports");
    // The file server where the send looks for it: the session's port plus
    // one, the fixed port (17484) when the session URL names no port.
    QTest::newRow("17483") << int(TestTransferRig::MasterPorts);
    QTest::newRow("moved port") << int(TestTransferRig::MovedPorts);
    QTest::newRow("default port") << int(TestTransferRig::DefaultPorts);
}

void TstMySendForm::sendsTheFileAndFollowsTheMaster()
{
    QFETCH(int, ports);
    // init() has already opened a rig on the usual ports, so only the other two rows build a new
    // one.
    if (ports != TestTransferRig::MasterPorts) {
        if (ports == TestTransferRig::DefaultPorts) {
            // A session URL without a port: the master's default session port.
            QTcpServer probe;
            // Tries the port first so that a host where it is in use skips the row instead of
            // failing it. The probe closes at the end of its block, before the rig needs the port.
            if (!probe.listen(QHostAddress::LocalHost, MyZvFtdi::DefaultPort))
                QSKIP(qPrintable(QString("Port %1 is taken on this host").arg(MyZvFtdi::DefaultPort)));
        }
        // Released first on purpose: assigning a new rig directly would construct it while the old
        // one still held its ports.
        m_rig.reset();
        m_rig = std::make_unique<TestTransferRig>();
        // The port can be taken between the probe and this call, so a failed open skips the
        // default-port row as well.
        if (!m_rig->open(TestTransferRig::MasterAddress, 5000, TestTransferRig::Ports(ports))
            && ports == TestTransferRig::DefaultPorts)
            QSKIP("The default session port was taken on this host");
        QVERIFY(m_rig->saveProject());
    }
    // QUrl gives -1 when the URL names no port.
    const int sessionPort = m_rig->com.manager->getComDevice().getUrl(false).port();
    const int fixedPort = MyFileTransfertProtocol::fixedServerPort();
    // The rig has put a port of its own in place of the program's default, so the test does not
    // depend on that default being free.
    QVERIFY(fixedPort != MyFileTransfertProtocol::DefaultServerPort);
    QCOMPARE(fixedPort, int(m_rig->fixedPort.port()));
    // For a session on port p the file server is expected on p + 1. Without a port the sum would
    // be 0, which no client can connect to, so the fixed port is expected instead.
    int expectedPort = sessionPort + 1;
    if (ports == TestTransferRig::DefaultPorts) {
        QCOMPARE(sessionPort, -1);
        expectedPort = fixedPort;
    }
    // Compares two conditions, so it holds in both directions: the ports differ in the moved row
    // and agree in the others. The moved row is thus the one that tells "session port plus one"
    // from "always the fixed port".
    QCOMPARE(ports == TestTransferRig::MovedPorts, expectedPort != fixedPort);
    QCOMPARE(int(m_rig->com.master->fileServerPort()), expectedPort);
    // Stays -1, and fails the comparison further down, if the client was never found during the
    // transfer.
    int clientPort = -1;
    // An application the master held before: the erase removes it first.
    QFile old(m_rig->masterFolder + "/zorvapp.obx");
    // Its 100000 bytes of filler would remain visible in the final file comparison if the old
    // application were not replaced.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();

    auto dialog = makeDialog(m_rig->projectPath);
    // The port is read when the master starts listening, while the dialog's client exists as its
    // child. The dialog is the context object, so the connection ends with it.
    connect(m_rig->com.master.get(), &FakeMaster::transferListening, dialog.get(), [&] {
        if (const auto* client = dialog->findChild<MyFileManagerClient*>())
            clientPort = client->getServerPort();
    });
    QCOMPARE(dialog->getTargets(), QList<quint32>({TestTransferRig::MasterAddress}));
    // Created before the wait, so a dialog that closed itself on success would be counted.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("File transfered with success."); },
                              TestMain::scaledMs(10000)));
    // The success stays shown: nothing queued closes the dialog.
    QCoreApplication::sendPostedEvents();
    // Together with the posted events sent just before, this gives a queued close its chance to
    // run before the dialog is checked as still open.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(transferButtons(*dialog), QStringList({"Close"}));
    const QString name = m_rig->com.project->getModuleFromAddress(TestTransferRig::MasterAddress)
                             ->getModuleNameWithAdr(false, false);
    QCOMPARE(transferLines(*dialog),
             QStringList({"Computing data...", "Reading version of " + name + " (XJERV04)...", "    Version 2.31.0",
                          "Erasing application of " + name + " (XJERV04)...",
                          "Sending application to " + name + " (XJERV04)...", "Waiting end of initialization...",
                          "    Scanning bus...", "    Configuring modules...", "    Done.",
                          "File transfered with success."}));
    // Steps carry an icon and indented details do not have to, so the details are passed over.
    for (const QString& line : transferLines(*dialog)) {
        if (!line.startsWith("    "))
            QCOMPARE(transferIconOf(*dialog, line), QString("ok"));
    }
    QVERIFY(!dialog->hasError());
    QCOMPARE(clientPort, expectedPort);
    // One erase for the whole send; a repeated request would raise the count.
    QCOMPARE(m_rig->com.master->applicationErases(), 1);
    QCOMPARE(sendContentOf(m_rig->masterFolder + "/zorvapp.obx"), sendContentOf(m_rig->projectPath));
    // Who it is, before anything else.
    QCOMPARE(transferCommandsOf(*m_rig->com.master), QList<int>({41, 34, 31, 31}));
    const QList<FakeMasterFrame> frames = m_rig->com.master->receivedFrames();
    // Two set-data frames are expected: the erase first, then the request that announces the
    // project file.
    QList<QByteArray> setData;
    for (const FakeMasterFrame& frame : frames) {
        if (frame.command == setDataCommand)
            setData.append(frame.data);
    }
    // The length 7 is two bytes plus the five letters. The escape \x03 ends before the G because G
    // is not a hexadecimal digit.
    QCOMPARE(setData.first(), QByteArray("\x54\x03GUARD", 7));
    QCOMPARE(setData.last().left(2), QByteArray("\x54\x06", 2));
    // The request names the place of the file on the master, not the path on this computer.
    QVERIFY(setData.last().contains("/usr/local/data/qxjerv02os/zorvapp.obx"));
    // The user closes it, and nothing is asked.
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
    // click() runs the slot directly, so no wait is needed here.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMySendForm::failuresOfTheMaster_data()
{
    // 0 and 1 choose a command fault; other values are handed to the master as its initialisation
    // report, and -1 stands for no report at all.
    QTest::addColumn<int>("failure");
    // The last line tells the state the master is left in, which depends on how far the send got:
    // application kept, received but not loaded, or received with no word of the end.
    QTest::addColumn<QStringList>("tail");
    QTest::newRow("version unanswered") << 0 << QStringList({"    No reply ! Ignoring...",
                                                             "No answer from master (timeout).",
                                                             "Error while sending application.",
                                                             "    <master> keeps its application."});
    QTest::newRow("erase refused") << 1 << QStringList({"    <master> refused the erase: the data format is wrong "
                                                        "(CONACK 12).",
                                                        "    Error while sending application.",
                                                        "    <master> keeps its application."});
    QTest::newRow("no application to load") << 18 << QStringList({"    Scanning bus...", "    Configuring modules...",
                                                                   "    No application to load, abort",
                                                                   "    Error while sending application.",
                                                                   "    <master> received the application but did "
                                                                   "not load it."});
    QTest::newRow("corrupted application") << 33 << QStringList({"    Scanning bus...", "    Configuring modules...",
                                                                  "    Application seems corrupted, abort",
                                                                  "    Error while sending application.",
                                                                  "    <master> received the application but did "
                                                                  "not load it."});
    QTest::newRow("no end of initialisation")
        << -1 << QStringList({"    Scanning bus...", "    Configuring modules...",
                              "    The 'end of initialization' step has not been received from the Master. Please "
                              "check the status of the Master!",
                              "    <master> received the application but did not report the end of its "
                              "initialization."});
}

void TstMySendForm::failuresOfTheMaster()
{
    QFETCH(int, failure);
    QFETCH(QStringList, tail);
    FakeMaster& fake = *m_rig->com.master;
    // Command 34 is the version request. Dropping it leaves the send without an answer before the
    // erase, so the old application is kept.
    if (failure == 0)
        fake.setCommandFault(34, FakeMaster::drop());
    else if (failure == 1)
        fake.setCommandFault(setDataCommand, FakeMaster::nack(12));
    else
        fake.setInitReport(failure);
    // Shortens the wait for the end of initialisation, which this row has to sit out in full. It
    // must be set before the dialog starts waiting.
    if (failure == -1)
        MyTransferStageForm::setInitWaitInterval(TestMain::scaledMs(300));
    auto dialog = makeDialog(m_rig->projectPath);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, TestMain::scaledMs(10000)));
    const QStringList lines = transferLines(*dialog);
    // The wait that ran out names its master.
    tail.replaceInStrings("<master>", sendingLine().chopped(3));
    // Only the end is compared: the steps before it are covered by
    // sendsTheFileAndFollowsTheMaster().
    QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
    runForTreatComPc(20);
    // Every ending stays shown; each is an error, the missing end of initialisation too.
    QCOMPARE(finished.size(), 0);
    QVERIFY(dialog->hasError());
    // These two stop at or before the erase, so no project file may have reached the master. In
    // the other rows the transfer itself succeeded.
    if (failure == 0 || failure == 1)
        QVERIFY(!QFile::exists(m_rig->masterFolder + "/zorvapp.obx"));
}

void TstMySendForm::busyInitialisationIsNoSilence_data()
{
    QTest::addColumn<QString>("master");
    // "alive" tells whether the session should survive; "master" is looked at for the flooding row
    // only.
    QTest::addColumn<bool>("alive");
    QTest::newRow("reporting its steps, questions unanswered") << "reporting" << true;
    QTest::newRow("silent in every way") << "silent" << false;
    QTest::newRow("mute, sending as fast as read") << "flooding" << false;
}

// The master, erased and written, loads the application and answers
// nothing meanwhile: its steps, one every deadline and a half on the clock
// the test moves, keep the session for many deadlines until the send
// completes; a master that reports nothing is named at the second deadline,
// in the send's window with the reason, however much else it sends.
void TstMySendForm::busyInitialisationIsNoSilence()
{
    QFETCH(QString, master);
    QFETCH(bool, alive);
    FakeMaster& fake = *m_rig->com.master;
    MyTreatComPc* manager = m_rig->com.manager.get();
    // Taken from the manager, so the test follows if the deadline is changed.
    constexpr int deadline = MyTreatComPc::DefaultAnswerTimeoutMs;
    // Twelve steps of one and a half deadlines make eighteen deadlines of clock time, far past the
    // second one at which a silent master is given up.
    constexpr int steps = 12;
    qint64 now = 0;
    // The lambda refers to the local variable now, so both ways out of the test give the manager
    // back its own clock before that variable goes.
    manager->setAnswerClock([&now] { return now; });
    // Moves the time, then has the manager look at it. No real time passes, so exact limits such
    // as deadline - 1 can be tested.
    const auto clockTo = [&](qint64 ms) {
        now = ms;
        manager->answerClockMoved();
    };
    // 0 makes the master busy without any step to report.
    fake.setBusyInitialisation(alive ? steps : 0);
    auto dialog = makeDialog(m_rig->projectPath);
    const int wait = TestMain::scaledMs(10000);
    QVERIFY(waitForTreatComPc([&] { return fake.isInitialising(); }, wait));
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("Waiting end of initialization..."); },
                              wait));
    // Waits until no request is being retried, so that a late resend cannot mix with the frames
    // counted after clearReceived().
    QVERIFY(waitForTreatComPc([&] { return !manager->isRetryTimerActive(); }, wait));
    fake.clearReceived();
    MyConnectionManager* connection = manager->connectionManagerForTest();
    // The file server's report went out before the master fell busy: it is
    // taken before the clock moves, the item after it marking its arrival.
    const quint64 received = connection->getReceivedCount();
    fake.sendToAll(FakeMaster::objectItem(QStringLiteral("MyOtherRecord"), QByteArray(4, 'x')));
    QVERIFY(waitForTreatComPc(
        [&] { return connection->getReceivedCount() > received && connection->getTakenCount() == connection->getReceivedCount(); },
        wait));
    // Counts the questions since clearReceived(), so the identification made at the start of the
    // session is left out.
    const auto questions = [&] { return fake.receivedFrames(MyFrameDecEnum::COASKMASTERID).size(); };
    if (alive) {
        for (int step = 0; step < steps; ++step) {
            // The step must have been taken before the clock moves; otherwise the silence would be
            // measured from the step before it.
            const quint64 taken = connection->getTakenCount();
            fake.reportInitStep();
            QVERIFY(waitForTreatComPc([&] { return connection->getTakenCount() > taken; }, wait));
            // One and a half deadlines lie past the first deadline, so the manager asks who is
            // there, but short of the second, so it keeps the session.
            clockTo(now + deadline + deadline / 2);
            QVERIFY(manager->isConnected());
        }
        // Asked who it is after each step, and never answered.
        QVERIFY(waitForTreatComPc([&] { return questions() == steps; }, wait));
        // One report more than the twelve steps brings the end of the initialisation.
        fake.reportInitStep();
        QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("File transfered with success."); },
                                  wait));
        QVERIFY(!dialog->hasError());
        QVERIFY(manager->isConnected());
        QCOMPARE(transferLines(*dialog).mid(5, 3),
                 QStringList({"Waiting end of initialization...", "    Scanning bus...", "    Configuring modules..."}));
        QCOMPARE(sendContentOf(m_rig->masterFolder + "/zorvapp.obx"), sendContentOf(m_rig->projectPath));
        // The clock refers to a local variable that is about to disappear.
        manager->setAnswerClock({});
        return;
    }
    // More than four slices of items have to be taken before the clock moves, so the deadlines run
    // out while data really is arriving. Such items must not pass for an answer.
    if (master == QLatin1String("flooding")) {
        fake.startFlooding(FakeMaster::objectItem(QStringLiteral("MyOtherRecord"), QByteArray(40, 'x')),
                           4 * MyTreatComPc::RxSliceMaxItems);
        QVERIFY(waitForTreatComPc(
            [&] { return connection->getTakenCount() > 4 * MyTreatComPc::RxSliceMaxItems; }, wait));
    }
    // One millisecond short of the deadline and then on it: exactly one question results, so the
    // earlier move asked nothing.
    clockTo(deadline - 1);
    clockTo(deadline);
    QVERIFY(waitForTreatComPc([&] { return questions() == 1; }, wait));
    // The last millisecond before the second deadline: the session is still open and the window
    // does not yet offer Close.
    clockTo(2 * deadline - 1);
    QVERIFY(manager->isConnected());
    QVERIFY(!transferButtons(*dialog).contains("Close"));
    // Has to be announced before the clock moves, because the warning is expected in the course of
    // that move. Qt Test fails the test if an announced message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not answering: The master has not")));
    clockTo(2 * deadline);
    QVERIFY(waitForTreatComPc([&] { return !manager->isConnected(); }, wait));
    // The flood has done its work once the session is lost; it is stopped before the dialog's end
    // is waited for.
    fake.stopFlooding();
    manager->setAnswerClock({});
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, wait));
    QVERIFY(dialog->hasError());
    const QStringList lines = transferLines(*dialog);
    // Joins the lines into the failure message, so a failing run shows what the window said.
    QVERIFY2(lines.join('\n').contains("The master has not answered for 10 s"), qPrintable(lines.join('\n')));
}

void TstMySendForm::reportAfterTheAcceptedRequest()
{
    FakeMaster& fake = *m_rig->com.master;
    // Sent through a zero timer when the master starts listening, that is on the next pass of the
    // event loop, so that the acknowledge goes out first. The lambdas keep their own copy of the
    // frame.
    const FakeMasterFrame report = FakeMaster::masterFrame(30, sendBytes({0x54, 11, 3}));
    // The master accepts the request with an acknowledge, then reports a
    // failure: the acknowledge does not end the watch of its reports.
    connect(&fake, &FakeMaster::transferListening, this,
            [&fake, report] { QTimer::singleShot(0, &fake, [&fake, report] { fake.sendFrameToAll(report); }); });
    auto dialog = makeDialog(m_rig->projectPath);
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, TestMain::scaledMs(10000)));
    const QStringList lines = transferLines(*dialog);
    // This line has three leading spaces, not the four of the other details; the comparison is
    // exact.
    QVERIFY2(lines.contains("   Error: Bad MD5"), qPrintable(lines.join('\n')));
    QCOMPARE(transferIconOf(*dialog, "   Error: Bad MD5"), QString("failed"));
    // The erase had been done and the file was not accepted, so here the master ends with nothing,
    // unlike the failures that keep its application.
    QCOMPARE(lines.mid(lines.size() - 2),
             QStringList({"    Error while sending application.",
                          "    " + sendingLine().chopped(3) + " is erased and has no application."}));
    QVERIFY(!lines.contains("File transfered with success."));
    QVERIFY(dialog->hasError());
}

void TstMySendForm::closingAsksWhileSending()
{
    // Without a report of the end the send stays in its last wait, which leaves time to try to
    // close the window.
    m_rig->com.master->setInitReport(-1);
    auto dialog = makeDialog(m_rig->projectPath);
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("    Configuring modules..."); },
                              TestMain::scaledMs(10000)));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // Used in the order added: No for the Escape key, which must leave the dialog open, then Yes
    // for close().
    m_answers->addAnswer(MyUserQuestion::No);
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 0);
    // close() returns true when the dialog accepted it, so this checks that Yes was followed.
    QVERIFY(dialog->close());
    QCOMPARE(m_answers->asked.size(), 2);
    // The master holds the whole application: it is not said not to work.
    QCOMPARE(m_answers->asked.last().text,
             "Do you really wish to stop the application transfer ?\n\n" + sendingLine().chopped(3)
                 + " has received the application.");
    QCOMPARE(finished.size(), 1);
    // Stopping by hand counts as an error even though the file had arrived.
    QVERIFY(dialog->hasError());
}

bool TstMySendForm::openFullProject()
{
    // Reports failures by its result because QVERIFY returns without a value and cannot be used in
    // a function returning bool. Callers wrap the call in QVERIFY.
    std::unique_ptr<MyObxManager> full = TestObxProject::everythingProject();
    const quint32 address = full->getMainMasterConst()->getAbsoluteAdr();
    // The rig from init() is released first so that its ports and files are free for the new one.
    m_rig.reset();
    m_rig = std::make_unique<TestTransferRig>();
    if (!m_rig->open(address))
        return false;
    // The new rig brings a new task manager, which has not been given the image source that init()
    // gave to the old one.
    m_rig->com.manager->setVokenImageSource(m_imageSource.get());
    if (!MyObxFileWriter(*full).saveObxToDisk(m_rig->projectPath, true, true, true))
        return false;
    // Read back from disk instead of keeping the generated object, so that expected values are
    // computed from the same content the dialog reads.
    m_full = std::make_unique<MyObxManager>();
    if (!MyObxFileReader(*m_full).openObx(m_rig->projectPath, false))
        return false;
    // Without this the pictures would not be resolved in m_full, and the areas computed from it
    // could not be compared with what the modules received.
    MySendVokenImageManager(*m_imagesManager).setVokenImageFromObx(m_full.get());
    // Away and virtual modules are skipped: they get no emulated module, and the tests expect no
    // lines for them.
    for (QBaseModule* module : m_full->getModuleList()) {
        if (module->isAway() || module->isVirtualModule())
            continue;
        // The type is tested before the cast, so a module goes into one list at most; modules of
        // neither kind are not emulated.
        if (module->getModuleType() == QBaseModuleDefs::XFYRO01)
            m_emitters.append(module);
        else if (auto* lcd = dynamic_cast<MyBaseVokenModule*>(module))
            m_lcds.append(lcd);
        else
            continue;
        m_rig->com.master->addModule(module->getAbsoluteAdr(), 2);
    }
    // The fonts delivered with the program hold no glyphs.
    const quint16 codePage = m_full->getParamGlobalConst().getCharsetRaw();
    for (const MyBaseVokenModule* lcd : qAsConst(m_lcds)) {
        // One file per size and module type. Two push-buttons of the same type lead to the same
        // file, which is simply written again with the same content.
        for (auto size : {MyFontManager::FontLittle, MyFontManager::FontMedium, MyFontManager::FontBig}) {
            QFile font(MyFontManager::getFontFilename(
                quint16(MyFontManager::getFontCodePageFromCodePageValue(codePage)), size, lcd->getModuleType()));
            // The font folder may not exist yet, and QFile does not create folders.
            QDir().mkpath(QFileInfo(font).path());
            if (!font.open(QIODevice::WriteOnly))
                return false;
            // The marker at the start is what makes the program refuse the font; the 2000 bytes
            // after it are filler.
            font.write(QByteArray(MyFontManager::PlaceholderMarker) + QByteArray(2000, 'f'));
        }
    }
    // At least one emitter and two LCD push-buttons, so that both kinds are covered and the
    // images-then-fonts order is tested over several modules.
    return !m_emitters.isEmpty() && m_lcds.size() >= 2;
}

QString TstMySendForm::moduleLine(quint32 address) const
{
    // Gives the line as the dialog shows it, four spaces included. Callers that need the name
    // inside a sentence remove them with mid(4).
    const QBaseModule* module = m_full->getModuleFromAddress(address);
    return "    " + module->getModuleNameWithAdr(false, false) + " (" + module->getRefName() + ")";
}

void TstMySendForm::sendsTheModulesBeforeTheFile()
{
    QVERIFY(openFullProject());
    FakeMaster& fake = *m_rig->com.master;
    const QString refusal = MyFontManager::placeholderRefusal();
    // One refusal is logged per LCD push-button, and each announcement covers a single message.
    for (int i = 0; i < m_lcds.size(); ++i)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal));
    auto dialog = makeDialog(m_rig->projectPath);
    // The long limit leaves room for the modules' memories to be written frame by frame.
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, TestMain::scaledMs(60000)));
    QStringList lines = transferLines(*dialog);
    QVERIFY2(lines.contains("File transfered with success."), qPrintable(lines.join('\n')));
    QVERIFY(!dialog->hasError());

    // In order: infrared codes, images, fonts, then the project file.
    QCOMPARE(sendStepsOf(fake), QList<int>({1, 2, 3, 4}));
    // indexOf() gives -1 for a missing line, which breaks the chain of comparisons that follows,
    // so absence and wrong order are caught by the same check.
    const int irLine = lines.indexOf("Sending infrared codes...");
    const int imagesLine = lines.indexOf("Sending LCD images...");
    const QString fontsStep =
        QString("Sending LCD fonts (CP%1)...").arg(m_full->getParamGlobalConst().getCharsetRaw());
    const int fontsLine = lines.indexOf(fontsStep);
    const int fileLine = lines.indexOf(QRegularExpression("^Sending application to .*"));
    // Beginning with irLine > 0 also requires a line before the first step.
    QVERIFY2(irLine > 0 && irLine < imagesLine && imagesLine < fontsLine && fontsLine < fileLine,
             qPrintable(lines.join('\n')));
    // A step is ticked only when done: the fonts were not sent.
    for (const int line : {irLine, imagesLine, fileLine})
        QCOMPARE(transferIcon(dialog->findChild<QListWidget*>("listWidgetStatus")->item(line)), QString("ok"));
    QCOMPARE(transferIcon(dialog->findChild<QListWidget*>("listWidgetStatus")->item(fontsLine)), QString("failed"));
    // The infrared codes say nothing of themselves.
    QCOMPARE(imagesLine, irLine + 1);
    // Each LCD push-button's images and fonts under its own line; the fonts
    // delivered with the program are refused and the send goes on.
    for (const MyBaseVokenModule* lcd : qAsConst(m_lcds)) {
        // A push-button's line appears once under images and once under fonts, so each search
        // starts at its own step and the result is checked against the next one.
        const int images = lines.indexOf(moduleLine(lcd->getAbsoluteAdr()), imagesLine);
        const int fonts = lines.indexOf(moduleLine(lcd->getAbsoluteAdr()), fontsLine);
        QVERIFY(images > imagesLine && images < fontsLine);
        QVERIFY(fonts > fontsLine && fonts < fileLine);
        QCOMPARE(lines.at(images + 1), QString("    Checking images..."));
        QCOMPARE(lines.at(fonts + 1), "    " + refusal);
    }
    // The refused fonts do not make the send fail: success is announced, and the missing fonts are
    // recalled in red underneath.
    QCOMPARE(lines.mid(lines.size() - 2),
             QStringList({"File transfered with success.", "    LCD fonts were not sent: " + refusal}));
    QVERIFY(transferLineRed(*dialog, "    LCD fonts were not sent: " + refusal));

    // Each emitter holds its table, each LCD push-button its areas.
    for (QBaseModule* module : qAsConst(m_emitters)) {
        // The expected table is computed again from m_full. The module's memory may be larger than
        // the table, so only its beginning is compared.
        const QByteArray table = static_cast<QFyroModule*>(module)->getFatAndCodeTable(m_full.get());
        const FakeMaster::EmulatedModule* emulated = fake.emulatedModule(module->getAbsoluteAdr());
        QVERIFY(emulated->irMemory.left(table.size()) == table);
        QCOMPARE(emulated->irFatInits, 1);
    }
    for (MyBaseVokenModule* lcd : qAsConst(m_lcds)) {
        // Computed by the same image source the task manager uses, so the comparison covers the
        // transfer and the addresses rather than the drawing of the pictures.
        const QByteArray area = m_imageSource->getImageByteArray(lcd);
        const QByteArray saver = m_imageSource->getScreenSaverByteArray(lcd);
        QVERIFY(!area.isEmpty());
        const FakeMaster::EmulatedModule* emulated = fake.emulatedModule(lcd->getAbsoluteAdr());
        QVERIFY(emulated->flash.mid(MySendVokenImageManager::getImageBaseAdress(lcd), area.size()) == area);
        // A push-button without a screensaver gives an empty array, and there is then nothing to
        // look for in the flash.
        if (!saver.isEmpty())
            QVERIFY(emulated->flash.mid(MySendVokenImageManager::getScreenSaverBaseAdress(lcd), saver.size())
                    == saver);
        QCOMPARE(emulated->refusedWrites, 0);
    }
    QCOMPARE(sendContentOf(m_rig->masterFolder + "/zorvapp.obx"), sendContentOf(m_rig->projectPath));
    // The task manager works for the main window's project again.
    QCOMPARE(m_rig->com.manager->getLinkedObx(), m_rig->com.project.get());

    // The same project again: the modules already hold it, nothing is written.
    dialog.reset();
    // From here on the counts concern the second send alone, while the modules keep the memories
    // the first one filled.
    fake.clearReceived();
    // The first send used up its announcements, and the fonts are refused again.
    for (int i = 0; i < m_lcds.size(); ++i)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal));
    dialog = makeDialog(m_rig->projectPath);
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, TestMain::scaledMs(60000)));
    lines = transferLines(*dialog);
    QVERIFY2(lines.contains("File transfered with success."), qPrintable(lines.join('\n')));
    // Sub-commands 0x05 and 0x08 must be absent when an emitter is already up to date, while 0x04
    // is still sent at least once for each.
    QCOMPARE(sendCountOf(fake, MyFrameDecEnum::COPARAMIRCODE, 0x05), 0);
    QCOMPARE(sendCountOf(fake, MyFrameDecEnum::COPARAMIRCODE, 0x08), 0);
    QVERIFY(sendCountOf(fake, MyFrameDecEnum::COPARAMIRCODE, 0x04) >= m_emitters.size());
    QCOMPARE(sendCountOf(fake, MyFrameDecEnum::COWRITEMEMEXT), 0);
    QCOMPARE(sendCountOf(fake, MyFrameDecEnum::COERASEMEMEXT), 0);
    // The checksums are what lets the send skip the images, so at least one per push-button is
    // still asked.
    QVERIFY(sendCountOf(fake, MyFrameDecEnum::COCHECKSUMEXT) >= m_lcds.size());
    QVERIFY(!lines.contains("    Erasing image..."));
    QCOMPARE(sendContentOf(m_rig->masterFolder + "/zorvapp.obx"), sendContentOf(m_rig->projectPath));
}

void TstMySendForm::moduleFailuresStopTheSend_data()
{
    // 1 silences the first emitter, 2 makes the first LCD push-button refuse writes. "steps" lists
    // what the master may have seen by then, in the numbering of sendStepOf().
    QTest::addColumn<int>("failure");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("step");
    // The line that tells why, under the step's; empty: the time-out line.
    QTest::addColumn<QString>("why");
    // The first emitter is silent: not even its infrared memory is asked.
    QTest::newRow("failing emitter") << 1 << QList<int>() << "Unable to send infrared codes to %1 !"
                                     << "No answer from the module (timeout).";
    // The infrared step completes and the image step begins before the refusal, hence 1 and 2;
    // fonts and project file must not follow.
    QTest::newRow("refused image area") << 2 << QList<int>({1, 2}) << "Unable to send LCD images to %1 !"
                                        << "%1 refused it: the data format is wrong (CONACK 12).";
}

void TstMySendForm::moduleFailuresStopTheSend()
{
    QFETCH(int, failure);
    QFETCH(QList<int>, steps);
    QFETCH(QString, step);
    QFETCH(QString, why);
    QVERIFY(openFullProject());
    FakeMaster& fake = *m_rig->com.master;
    // The cast gives both branches of the choice a common type.
    QBaseModule* failing = failure == 1 ? m_emitters.first() : static_cast<QBaseModule*>(m_lcds.first());
    FakeMaster::EmulatedModule* emulated = fake.emulatedModule(failing->getAbsoluteAdr());
    // Set on the emulated module before the dialog exists, so the very first request already meets
    // the fault.
    if (failure == 1) {
        // The emitter does not answer.
        emulated->silent = true;
    } else {
        // Its flash refuses every write.
        emulated->nackCommand = MyFrameDecEnum::COWRITEMEMEXT;
    }
    auto dialog = makeDialog(m_rig->projectPath);
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, TestMain::scaledMs(60000)));
    // Time for a frame of a later step to arrive if the send had not really stopped.
    runForTreatComPc(50);
    const QStringList lines = transferLines(*dialog);
    // The texts hold %1 for the module's name and reference; mid(4) removes the indentation
    // moduleLine() puts in front.
    const QString failed = "    " + step.arg(moduleLine(failing->getAbsoluteAdr()).mid(4));
    QVERIFY2(lines.contains(failed), qPrintable(lines.join('\n')));
    QVERIFY(transferLineRed(*dialog, failed));
    const QString reason = "    " + why.arg(moduleLine(failing->getAbsoluteAdr()).mid(4));
    // Also fails when the reason is missing, since -1 is not greater than the index of the line
    // just found.
    QVERIFY2(lines.indexOf(reason) > lines.indexOf(failed), qPrintable(lines.join('\n')));
    QVERIFY(transferLineRed(*dialog, reason));
    // The session's key names the master: the full project's master has another address.
    QCOMPARE(lines.mid(lines.size() - 2),
             QStringList({"    Error while sending application.", "    54000123 is erased and has no application."}));
    QVERIFY(dialog->hasError());
    // Nothing of a later step, and no project file: the master is left erased.
    QCOMPARE(sendStepsOf(fake), steps);
    // The erase comes before the modules are sent, so a module's failure leaves the master without
    // an application.
    QCOMPARE(fake.applicationErases(), 1);
    QVERIFY(!QFile::exists(m_rig->masterFolder + "/zorvapp.obx"));
    QVERIFY(lines.filter(QRegularExpression("^Sending application to ")).isEmpty());
    // The manager must be idle and back on the rig's project, or the next task would work with the
    // project of the failed send.
    QCOMPARE(m_rig->com.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QCOMPARE(m_rig->com.manager->getLinkedObx(), m_rig->com.project.get());
}

void TstMySendForm::cancelInEachModuleStage_data()
{
    // The command dropped is one its stage sends and the earlier stages do not, so the send halts
    // inside the stage under test.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("stepLine");
    // The stage's first request of its own goes unanswered: it is running.
    QTest::newRow("infrared codes") << int(MyFrameDecEnum::COPARAMIRCODE) << "Sending infrared codes...";
    QTest::newRow("LCD images") << int(MyFrameDecEnum::COCHECKSUMEXT) << "Sending LCD images...";
    // Without the code page, which depends on the project; the test matches the start of the line.
    QTest::newRow("LCD fonts") << int(MyFrameDecEnum::COREADMEMEXT) << "Sending LCD fonts";
}

void TstMySendForm::cancelInEachModuleStage()
{
    QFETCH(int, command);
    QFETCH(QString, stepLine);
    QVERIFY(openFullProject());
    FakeMaster& fake = *m_rig->com.master;
    // The font stage comes after every LCD push-button's images, written
    // frame by frame, each waiting for its answer: many seconds in an
    // instrumented build. Push-buttons that already hold their images are
    // only checked, so the fonts come at once.
    if (command == MyFrameDecEnum::COREADMEMEXT) {
        // The flash is filled with the very data the send would write, so the checksums agree and
        // no image is sent.
        for (MyBaseVokenModule* lcd : qAsConst(m_lcds)) {
            QByteArray& flash = fake.emulatedModule(lcd->getAbsoluteAdr())->flash;
            const QByteArray area = m_imageSource->getImageByteArray(lcd);
            const QByteArray saver = m_imageSource->getScreenSaverByteArray(lcd);
            // Replaces as many bytes as it inserts, so the flash keeps its size and the addresses
            // after the area do not move.
            flash.replace(MySendVokenImageManager::getImageBaseAdress(lcd), area.size(), area);
            if (!saver.isEmpty())
                flash.replace(MySendVokenImageManager::getScreenSaverBaseAdress(lcd), saver.size(), saver);
        }
    }
    // The request is received and counted but not answered, which leaves the stage waiting.
    fake.setCommandFault(quint8(command), FakeMaster::drop());
    auto dialog = makeDialog(m_rig->projectPath);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // The stage's request, or the send's end when it failed before it: the
    // lines then say why at once instead of a wait run out.
    QVERIFY(waitForTreatComPc(
        [&] { return sendCountOf(fake, command) > 0 || transferButtons(*dialog) == QStringList({"Close"}); },
        TestMain::scaledMs(60000)));
    // Tells the two ways out of the wait apart: without the stage's request the send has ended
    // early, and its lines are printed.
    QVERIFY2(sendCountOf(fake, command) > 0, qPrintable(transferLines(*dialog).join('\n')));
    // Confirms that the prepared flash was accepted: a write here would mean that images had been
    // sent after all.
    if (command == MyFrameDecEnum::COREADMEMEXT)
        QCOMPARE(sendCountOf(fake, MyFrameDecEnum::COWRITEMEMEXT), 0);
    // The text is escaped because it contains dots, which would otherwise match any character.
    // Exactly one such line may exist.
    QVERIFY(transferLines(*dialog).filter(QRegularExpression("^" + QRegularExpression::escape(stepLine))).size()
            == 1);
    // The cancel has a point only while a sub-task is running.
    QCOMPARE(m_rig->com.manager->getCurrentSubTask() == MyTreatComPc::SubTaskNone, false);
    // Queued before the key press, because the question is asked while keyClick() is still
    // running.
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QVERIFY(dialog->hasError());
    // Checked without running the event loop: the task must be given up by the time the dialog has
    // finished.
    QCOMPARE(m_rig->com.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    // Cleared after the cancel, so that any frame found after the 300 ms is one that left too
    // late.
    fake.clearReceived();
    runForTreatComPc(TestMain::scaledMs(300));
    // Nothing more leaves: no retry, no later module, no project file.
    QCOMPARE(fake.receivedFrames().size(), 0);
    QVERIFY(!QFile::exists(m_rig->masterFolder + "/zorvapp.obx"));
    QCOMPARE(m_rig->com.manager->getLinkedObx(), m_rig->com.project.get());
    const QStringList lines = transferLines(*dialog);
    QVERIFY(lines.filter(QRegularExpression("^Sending application to ")).isEmpty());
}

// The class and its Q_OBJECT are in this source file, not in a header, so the code moc generates
// for it has to be included here, after the class.
AMBERVAULT_TEST_WIDGETS(TstMySendForm)
#include "tst_mysendform.moc"

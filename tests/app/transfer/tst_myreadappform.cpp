#include "app/transfer/myreadappform.h"
#include "core/com/myconnectionmanager.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfilemanagerserver.h"
#include "core/transfer/myfiletransfertprotocol.h"

#include "support/fakemaster.h"
#include "support/testfiles.h"
#include "support/testmain.h"
#include "support/testobxfilelines.h"
#include "support/testobxproject.h"
#include "support/testports.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QHostAddress>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace tstmyreadappform {

constexpr quint32 masterAddress = 0x54000123; // an XJERV04
constexpr quint8 masterType = 84;
constexpr quint8 readRequestCommand = 29;
constexpr quint8 dataCommand = 30;
constexpr quint8 versionCommand = 34;

// A master's frame to the program on a network session.
MyFrameDec frameFromMaster(MyFrameDecEnum::HDR_Command command, const QByteArray& data)
{
    MyFrameDec frame;
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_NONE,
                    MyFrameDecEnum::PRIORITY_2, MyFrameDecEnum::TXRX_MASTER, MyFrameDecEnum::TXRX_PC_NETWORK, 0, 0,
                    command, data);
    return frame;
}

// An older master's answer to COASKDATA: its type, 3, then the file name and
// content as a stream, the content compressed from version 1.10 on.
QByteArray applicationData(const QString& name, const QByteArray& file, bool compressed)
{
    QByteArray data;
    data.append(char(masterType)).append(char(3));
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << name << (compressed ? qCompress(file) : file);
    return data + stream;
}

QStringList boxTexts(const TestUserQuestion& answers)
{
    QStringList texts;
    for (const MyUserQuestion::Question& question : answers.asked)
        texts << question.text;
    return texts;
}

QList<FakeMasterFrame> framesOf(const FakeMaster& fake, int command)
{
    QList<FakeMasterFrame> found;
    for (const FakeMasterFrame& frame : fake.receivedFrames()) {
        if (frame.command == command)
            found << frame;
    }
    return found;
}

} // namespace tstmyreadappform

using namespace tstmyreadappform;

class TstMyReadAppForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void widgetsAndNoPort_data();
    void widgetsAndNoPort();
    void readsByTheMethodOfTheVersion_data();
    void readsByTheMethodOfTheVersion();
    void readsAtTheFixedPort_data();
    void readsAtTheFixedPort();
    void dataFramesThatAreNoApplication_data();
    void dataFramesThatAreNoApplication();
    void refusalsAndSilence_data();
    void refusalsAndSilence();
    void requestThatCannotLeaveIsTold_data();
    void requestThatCannotLeaveIsTold();
    void aSecondTransferWhileOneRuns();
    void aNackIsOnlyLoggedOutsideOwnRequests();
    void anotherFrameThanTheVersion();
    void masterOfAnotherModel();
    void conversionFailures_data();
    void conversionFailures();
    void badMd5();
    void cancelDuringTheTransferRemovesTheFile();
    void lateTimeoutIsOnlyLogged();
    void progress_data();
    void progress();

private:
    // The fake master and a task manager joined to it over a WebSocket, the
    // device record naming the master's model and address.
    // Retries on a 1 ms tick, for the cases that count them; a case that
    // counts the sends of answered requests takes the rig's AnsweredTickMs.
    // The fake listens as a master does (session below the fixed file-server
    // port); with movedSession, its session at a free port of its own.
    bool openSession(quint8 modelType = masterType, int tickMs = 1, bool movedSession = false);
    // A small project: a named XJERV04 with a relay module, saved to path.
    QByteArray saveProject(MyObxManager& project, const QString& path) const;
    // The fake serves file as its application by file transfer.
    void serveByTransfer(const QByteArray& file);
    std::unique_ptr<MyReadAppForm> makeDialog(MyObxManager& project);

    TestTreatComPcRig m_rig;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<TestFixedServerPort> m_fixedPort;
};

void TstMyReadAppForm::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyReadAppForm::init()
{
    // The per-chunk line is counted over time: each test starts with its burst.
    MyLogRepeats::forgetBudgetsForTest();
    m_fixedPort = std::make_unique<TestFixedServerPort>();
    QVERIFY(m_fixedPort->port() != 0);
    QVERIFY(m_rig.create(false));
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TstMyReadAppForm::cleanup()
{
    m_answers.reset();
    m_rig.destroy();
    m_fixedPort.reset();
}

bool TstMyReadAppForm::openSession(quint8 modelType, int tickMs, bool movedSession)
{
    FakeMaster& fake = *m_rig.master;
    fake.setAbsoluteAddress(masterAddress);
    const bool listening = movedSession
        ? fake.listenOnMasterPorts(true, 0, MyFileTransfertProtocol::fixedServerPort())
        : fake.listenAsMaster(true);
    if (!listening)
        return false;
    MyTreatComPc& manager = *m_rig.manager;
    manager.setRetryTickMs(tickMs);
    manager.setRetryFloorMs(5);
    MyZvComDevice device;
    device.setUrl(fake.wsUrl(), MyZvComDevice::TargetLan, true);
    device.setSerial(masterAddress);
    device.setModType(MyZvComDevice::ftModType(modelType));
    if (!manager.joinUrl(device))
        return false;
    return waitForTreatComPc([&manager] { return manager.getSessionState() == MyZvFtdi::SessionOpened; }, 5000);
}

QByteArray TstMyReadAppForm::saveProject(MyObxManager& project, const QString& path) const
{
    project.setAppName(QStringLiteral("Villa"));
    project.CreateModuleItem(QBaseModuleDefs::XJERV04, masterAddress, QVersionNumber(28, 13));
    project.CreateModuleItem(QBaseModuleDefs::XMIRE01, (quint32(QBaseModuleDefs::XMIRE01) << 24) | 0x10,
                             QVersionNumber(3));
    TestObxProject::finishAsOpened(project);
    if (!MyObxFileWriter(project).saveObxToDisk(path, true, true, true))
        return QByteArray();
    return TestFiles::read(path);
}

void TstMyReadAppForm::serveByTransfer(const QByteArray& file)
{
    const QString folder = m_rig.root->path() + "/master";
    TestFiles::write(folder, "zorvapp.obx", file);
    m_rig.master->enableFileTransfer(folder);
}

std::unique_ptr<MyReadAppForm> TstMyReadAppForm::makeDialog(MyObxManager& project)
{
    return std::make_unique<MyReadAppForm>(nullptr, project, m_rig.manager.get());
}

void TstMyReadAppForm::widgetsAndNoPort_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("port open") << true;
    QTest::newRow("port not open") << false;
}

void TstMyReadAppForm::widgetsAndNoPort()
{
    QFETCH(bool, connected);
    m_rig.master->setCommandFault(versionCommand, FakeMaster::drop());
    if (connected)
        QVERIFY(openSession());
    MyObxManager project;
    auto dialog = makeDialog(project);

    QCOMPARE(dialog->objectName(), QString("MyReadAppForm"));
    QCOMPARE(dialog->windowTitle(), QString("Read application"));
    QCOMPARE(dialog->size(), QSize(400, 96));
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    auto* bar = dialog->findChild<QProgressBar*>("progressBarRead");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
    QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Cancel));
    QVERIFY(dialog->findChild<QObject*>("verticalLayout"));
    QCOMPARE(dialog->getReadFilePath(), QIniSettings::getTmpPath() + "/readedzorvapp.obx");

    if (!connected) {
        QCOMPARE(dialog->findChild<QLabel*>("label")->text(), QString("Reading application please wait..."));
        QCOMPARE(m_answers->asked.size(), 1);
        QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
        QCOMPARE(m_answers->asked.first().title, QString("Error"));
        QCOMPARE(m_answers->asked.first().text, QString("Please open a communication port."));
        // The posted close ends the modal run at once.
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        return;
    }
    // The master is first asked who it is, then its version.
    QCOMPARE(dialog->getStep(), int(MyReadAppForm::StepIdentityAsked));
    QVERIFY(waitForTreatComPc([&] { return dialog->getStep() == MyReadAppForm::StepVersionAsked; }, 5000));
    QCOMPARE(dialog->findChild<QLabel*>("label")->text(), QString("Retrieve OS version"));
    QCOMPARE(dialog->getStep(), int(MyReadAppForm::StepVersionAsked));
    QVERIFY(m_answers->asked.isEmpty());
    // Cancel ends the read in any step.
    QTimer::singleShot(20, box->button(QDialogButtonBox::Cancel), &QPushButton::click);
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
}

void TstMyReadAppForm::readsByTheMethodOfTheVersion_data()
{
    QTest::addColumn<QByteArray>("versionText");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("byTransfer");
    QTest::addColumn<bool>("compressed");

    QTest::newRow("28.13.1 by transfer") << QByteArray("PROG C 28.13.1") << "28.13" << true << false;
    QTest::newRow("17.7 by transfer") << QByteArray("PROG C 17.7") << "17.7" << true << false;
    QTest::newRow("17.6 compressed data") << QByteArray("PROG C 17.6") << "17.6" << false << true;
    QTest::newRow("1.10 compressed data") << QByteArray("PROG C 1.10") << "1.10" << false << true;
    QTest::newRow("1.9 raw data") << QByteArray("PROG C 1.9") << "1.9" << false << false;
    QTest::newRow("unreadable version as 0.0") << QByteArray("PROG C") << "0.0" << false << false;
}

void TstMyReadAppForm::readsByTheMethodOfTheVersion()
{
    QFETCH(QByteArray, versionText);
    QFETCH(QString, version);
    QFETCH(bool, byTransfer);
    QFETCH(bool, compressed);

    MyObxManager original;
    const QByteArray file = saveProject(original, m_rig.root->path() + "/saved.obx");
    QVERIFY(!file.isEmpty());
    FakeMaster& fake = *m_rig.master;
    fake.setVersionText(versionText);
    if (byTransfer) {
        serveByTransfer(file);
    } else {
        FakeMasterFrame answer = FakeMaster::replyTo(FakeMasterFrame{}, dataCommand,
                                                     applicationData("Villa", file, compressed));
        answer.rxType = 1;
        fake.setScript(readRequestCommand, {answer.toWire()});
    }
    QVERIFY(openSession());
    // The raw file travels in one frame.
    m_rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(0xFFFF);
    fake.setMaxItemLength(1 << 20);

    MyObxManager project;
    auto dialog = makeDialog(project);
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(dialog->getMasterVersion(), QVersionNumber::fromString(version));
    QCOMPARE(dialog->getStep(), int(MyReadAppForm::StepFinished));
    QCOMPARE(dialog->findChild<QLabel*>("label")->text(), QString("Retrieve application"));
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(TestObxProject::compareProjects(original, project), QString());

    const QList<FakeMasterFrame> asks = framesOf(fake, readRequestCommand);
    QCOMPARE(asks.size(), 1);
    const FakeMasterFrame ask = asks.first();
    if (byTransfer) {
        // The client's request, to the master's absolute address.
        QCOMPARE(int(ask.rxType), 3);
        QCOMPARE(ask.rxAddr, masterAddress);
        QCOMPARE(int(ask.txType), 2);
    } else {
        QCOMPARE(int(ask.rxType), 0);
        QCOMPARE(ask.data, QByteArray::fromHex("5402"));
        QVERIFY(ask.ackRequested);
    }
    const QString readBack = dialog->getReadFilePath();
    QCOMPARE(QFile::exists(readBack), byTransfer);
    if (!byTransfer)
        QTest::ignoreMessage(QtInfoMsg, "No file to remove");
    dialog.reset();
    QVERIFY(!QFile::exists(readBack));
}

void TstMyReadAppForm::readsAtTheFixedPort_data()
{
    QTest::addColumn<bool>("movedSession");
    // A master whose session is below its file server (17483 and 17484),
    // and one reached at another port: the file server is at the fixed port.
    QTest::newRow("17483") << false;
    QTest::newRow("moved port") << true;
}

void TstMyReadAppForm::readsAtTheFixedPort()
{
    QFETCH(bool, movedSession);
    MyObxManager original;
    const QByteArray file = saveProject(original, m_rig.root->path() + "/saved.obx");
    QVERIFY(!file.isEmpty());
    FakeMaster& fake = *m_rig.master;
    fake.setVersionText("PROG C 28.13.1");
    serveByTransfer(file);
    QVERIFY(openSession(masterType, 1, movedSession));
    const int sessionPort = m_rig.manager->getUrl(false).port();
    QCOMPARE(sessionPort + 1 == m_fixedPort->port(), !movedSession);

    MyObxManager project;
    auto dialog = makeDialog(project);
    int clientPort = -1;
    connect(&fake, &FakeMaster::transferListening, dialog.get(), [&] {
        if (const auto* client = dialog->findChild<MyFileManagerClient*>())
            clientPort = client->getServerPort();
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(clientPort, int(m_fixedPort->port()));
    QCOMPARE(TestObxProject::compareProjects(original, project), QString());
}

void TstMyReadAppForm::dataFramesThatAreNoApplication_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("two bytes") << QByteArray::fromHex("5403");
    QTest::newRow("second byte not 3") << QByteArray::fromHex("54040000");
    QTest::newRow("empty") << QByteArray();
}

void TstMyReadAppForm::dataFramesThatAreNoApplication()
{
    QFETCH(QByteArray, data);
    MyObxManager original;
    const QByteArray file = saveProject(original, m_rig.root->path() + "/saved.obx");
    m_rig.master->setVersionText("PROG C 17.6");
    // The COASKDATA stays unanswered: the dialog waits in step 2.
    m_rig.master->setSilentDataKind(2);
    QVERIFY(openSession());
    MyObxManager project;
    auto dialog = makeDialog(project);
    MyTreatComPc* manager = m_rig.manager.get();
    QVERIFY(waitForTreatComPc([&] { return !framesOf(*m_rig.master, readRequestCommand).isEmpty(); }, 5000));
    QCOMPARE(dialog->getStep(), int(MyReadAppForm::StepApplicationAsked));

    QTimer::singleShot(0, this, [&] {
        emit manager->newFrameReceived(frameFromMaster(MyFrameDecEnum::CODATA, data));
        QCoreApplication::processEvents();
        // Still waiting: the real answer is taken after it.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->getStep(), int(MyReadAppForm::StepApplicationAsked));
        emit manager->newFrameReceived(frameFromMaster(MyFrameDecEnum::CODATA, applicationData("Villa", file, true)));
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(TestObxProject::compareProjects(original, project), QString());
}

void TstMyReadAppForm::refusalsAndSilence_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("nackCode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sends");

    QTest::newRow("COASKDATA refused: no application") << int(readRequestCommand) << 14
                                                       << "No application in the XJERV !" << 1;
    QTest::newRow("COASKDATA refused otherwise")
        << int(readRequestCommand) << 5 << "XJERV04[291] refused to give its application (error 5): nothing was read."
        << 1;
    // Two retries.
    QTest::newRow("COASKDATA unanswered") << int(readRequestCommand) << -1
                                          << "XJERV04[291] did not answer: nothing was read." << 3;
    QTest::newRow("COASKVERSION refused: no application") << int(versionCommand) << 14
                                                          << "No application in the XJERV !" << 1;
    // Three retries; step 1 ends at its time-out, which is told.
    QTest::newRow("COASKVERSION unanswered") << int(versionCommand) << -1
                                             << "XJERV04[291] did not answer: nothing was read." << 4;
}

void TstMyReadAppForm::refusalsAndSilence()
{
    QFETCH(int, command);
    QFETCH(int, nackCode);
    QFETCH(QString, text);
    QFETCH(int, sends);
    m_rig.master->setVersionText("PROG C 17.6");
    m_rig.master->setCommandFault(quint8(command),
                                  nackCode < 0 ? FakeMaster::drop() : FakeMaster::nack(quint8(nackCode)));
    // A refused request is sent once however late the refusal comes.
    QVERIFY(openSession(masterType, nackCode < 0 ? 1 : TestTreatComPcRig::AnsweredTickMs));
    MyObxManager project;
    auto dialog = makeDialog(project);
    if (nackCode >= 0)
        QTest::ignoreMessage(QtDebugMsg, "NACK received, drop this frame");
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QCOMPARE(boxTexts(*m_answers), text.isEmpty() ? QStringList() : QStringList{text});
    if (!text.isEmpty())
        QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(dialog->getStep(), int(MyReadAppForm::StepFinished));
    QCOMPARE(framesOf(*m_rig.master, command).size(), sends);
    // Nothing is left pending: no retry goes out after the end.
    QVERIFY(!m_rig.manager->isRetryTimerActive());
    const int sent = m_rig.master->receivedFrames().size();
    runForTreatComPc(50);
    QCOMPARE(m_rig.master->receivedFrames().size(), sent);
}

void TstMyReadAppForm::requestThatCannotLeaveIsTold_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("resetAt");
    QTest::addColumn<int>("unsent");
    // The session's identity is asked again (the master's address moved in
    // the masters list) as the answer before the request comes.
    QTest::newRow("version request") << QByteArray("PROG C 17.6") << int(MyFrameDecEnum::COANSMASTERID)
                                     << int(versionCommand);
    QTest::newRow("application request") << QByteArray("PROG C 17.6") << int(MyFrameDecEnum::COVERSION)
                                         << int(readRequestCommand);
    QTest::newRow("file transfer") << QByteArray("PROG C 28.13.1") << int(MyFrameDecEnum::COVERSION)
                                   << int(readRequestCommand);
}

void TstMyReadAppForm::requestThatCannotLeaveIsTold()
{
    QFETCH(QByteArray, version);
    QFETCH(int, resetAt);
    QFETCH(int, unsent);
    m_rig.master->setVersionText(version);
    serveByTransfer(QByteArray("never read"));
    QVERIFY(openSession(masterType, TestTreatComPcRig::AnsweredTickMs));
    MyTreatComPc& manager = *m_rig.manager;
    manager.setIdentityBinding(true);
    manager.confirmSessionIdentity(masterAddress);
    connect(&manager, &MyTreatComPc::newFrameReceived, this, [&manager, resetAt](const MyFrameDec& frame) {
        if (frame.getCommand() == resetAt)
            manager.resetSessionIdentity();
    });
    MyObxManager project;
    auto dialog = makeDialog(project);
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    const QString text = "The request could not be sent to XJERV04[291]: " + manager.sessionRefusal()
        + "\nNothing was read: the open project stays as it is.";
    QCOMPARE(boxTexts(*m_answers), QStringList{text});
    QCOMPARE(dialog->findChild<QLabel*>("label")->text(), text);
    QCOMPARE(dialog->getStep(), int(MyReadAppForm::StepFinished));
    QVERIFY(framesOf(*m_rig.master, unsent).isEmpty());
    QCOMPARE(project.getAppName(), MyObxManager().getAppName());
}

void TstMyReadAppForm::aSecondTransferWhileOneRuns()
{
    // The master never answers the transfer request: the client keeps waiting.
    m_rig.master->setVersionText("PROG C 28.13.1");
    QVERIFY(openSession());
    MyObxManager project;
    auto dialog = makeDialog(project);
    MyTreatComPc* manager = m_rig.manager.get();
    QVERIFY(waitForTreatComPc([&] { return !framesOf(*m_rig.master, readRequestCommand).isEmpty(); }, 5000));
    QCOMPARE(dialog->getStep(), int(MyReadAppForm::StepApplicationAsked));
    QTest::ignoreMessage(QtDebugMsg, "an instance of MyFileManagerClient already exist");
    // Any sub-task's end drives the step machine on.
    QTimer::singleShot(0, this, [manager] { emit manager->endofSubTask(MyTreatComPc::TaskOk); });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(framesOf(*m_rig.master, readRequestCommand).size(), 1);
}

void TstMyReadAppForm::aNackIsOnlyLoggedOutsideOwnRequests()
{
    MyObxManager original;
    serveByTransfer(saveProject(original, m_rig.root->path() + "/saved.obx"));
    m_rig.master->setVersionText("PROG C 28.13.1");
    QVERIFY(openSession());
    MyObxManager project;
    auto dialog = makeDialog(project);
    MyTreatComPc* manager = m_rig.manager.get();
    const MyFrameDec nack = frameFromMaster(MyFrameDecEnum::CONACK, QByteArray(1, char(14)));
    // During the file transfer the client answers for its own requests.
    bool nackSent = false;
    auto* bar = dialog->findChild<QProgressBar*>("progressBarRead");
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!nackSent && dialog->getStep() == MyReadAppForm::StepApplicationAsked) {
            nackSent = true;
            QTest::ignoreMessage(QtDebugMsg, "NACK received, drop this frame");
            emit manager->newFrameReceived(nack);
        }
    });
    poll.start(1);
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QVERIFY(nackSent);
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(bar->value(), 100);

    // After the end, too.
    QTest::ignoreMessage(QtDebugMsg, "NACK received, drop this frame");
    emit manager->newFrameReceived(nack);
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TstMyReadAppForm::anotherFrameThanTheVersion()
{
    m_rig.master->setCommandFault(versionCommand, FakeMaster::drop());
    QVERIFY(openSession());
    MyObxManager project;
    auto dialog = makeDialog(project);
    MyTreatComPc* manager = m_rig.manager.get();
    // Once the version is asked.
    QVERIFY(waitForTreatComPc([&] { return dialog->getStep() == MyReadAppForm::StepVersionAsked; }, 5000));
    QTimer::singleShot(0, this,
                       [manager] { emit manager->newFrameReceived(frameFromMaster(MyFrameDecEnum::COACKN, {})); });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QCOMPARE(boxTexts(*m_answers), QStringList{"Unable to read application"});
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
}

void TstMyReadAppForm::masterOfAnotherModel()
{
    m_rig.master->setVersionText("PROG C 28.13.1");
    QVERIFY(openSession(MyZvComDevice::MODUNKNOWN));
    MyObxManager project;
    auto dialog = makeDialog(project);
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(framesOf(*m_rig.master, readRequestCommand).isEmpty());
}

void TstMyReadAppForm::conversionFailures_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("unhandled module, Yes") << "unhandled" << int(MyUserQuestion::Yes) << true
                                           << QStringList{"Unhandled module"};
    QTest::newRow("unhandled module, No") << "unhandled" << int(MyUserQuestion::No) << false
                                          << QStringList{"Unhandled module"};
    QTest::newRow("unreadable file version") << "version" << int(MyUserQuestion::NoButton) << false
                                             << QStringList{"Error"};
    QTest::newRow("declared size beyond the limit") << "oversize" << int(MyUserQuestion::NoButton) << false
                                                    << QStringList{"<app>"};
    QTest::newRow("damaged stream") << "stream" << int(MyUserQuestion::NoButton) << false << QStringList{"<app>"};
}

void TstMyReadAppForm::conversionFailures()
{
    QFETCH(QString, damage);
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    QFETCH(QStringList, titles);

    MyObxManager original;
    QByteArray file = saveProject(original, m_rig.root->path() + "/saved.obx");
    QByteArray data = applicationData("Villa", file, true);
    if (damage == "unhandled") {
        // The relay module's type becomes one the program does not know.
        int unknown = 255;
        QBaseModuleDefs::ModuleType type;
        while (unknown > 0 && QBaseModuleDefs::validateModuleType(quint8(unknown), type))
            --unknown;
        TestObxFileLines split(file);
        for (int r : split.records("Modules")) {
            if (TestObxFileLines::byteAt(split.lines[r], 7) == QBaseModuleDefs::XMIRE01)
                TestObxFileLines::setByte(split.lines[r], 7, unknown);
        }
        data = applicationData("Villa", split.join(), true);
    } else if (damage == "version") {
        data = applicationData("Villa", TestObxFileLines::withFileVersionLine(file, "garbage"), true);
    } else if (damage == "oversize") {
        // A content that says it grows to 2 GiB.
        QByteArray content = qCompress(QByteArray("x"));
        qToBigEndian<quint32>(0x7FFFFFFF, content.data());
        QByteArray stream;
        QDataStream out(&stream, QIODevice::WriteOnly);
        out << QString("Villa") << content;
        data = QByteArray::fromHex("5403") + stream;
    } else {
        data = data.left(12);
    }
    m_rig.master->setVersionText("PROG C 17.6");
    m_rig.master->setSilentDataKind(2);
    QVERIFY(openSession());
    if (answer != MyUserQuestion::NoButton)
        m_answers->addAnswer(MyUserQuestion::Button(answer));
    MyObxManager project;
    auto dialog = makeDialog(project);
    QVERIFY(waitForTreatComPc([&] { return dialog->getStep() == MyReadAppForm::StepApplicationAsked; }, 5000));
    MyTreatComPc* manager = m_rig.manager.get();
    QTimer::singleShot(0, this, [manager, data] {
        emit manager->newFrameReceived(frameFromMaster(MyFrameDecEnum::CODATA, data));
    });
    QCOMPARE(dialog->exec(), int(accepted ? QDialog::Accepted : QDialog::Rejected));

    QStringList asked;
    for (const MyUserQuestion::Question& question : m_answers->asked)
        asked << question.title;
    QCOMPARE(asked, titles.replaceInStrings("<app>", QStringLiteral("Read application")));
    const MyUserQuestion::Question& box = m_answers->asked.first();
    if (damage == "unhandled") {
        QCOMPARE(box.icon, MyUserQuestion::IconWarning);
        QCOMPARE(box.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
        QVERIFY(box.text.endsWith("\nDo you want to remove this module from your application ?"));
        QCOMPARE(project.getModuleList().size(), accepted ? 1 : 0);
    } else if (damage == "version") {
        QCOMPARE(box.icon, MyUserQuestion::IconCritical);
        QVERIFY(box.text.endsWith("\nUnable to read the application from the master due to errors !"));
        QVERIFY(project.getConversionInfoConst().hasError());
    } else {
        QCOMPARE(box.icon, MyUserQuestion::IconCritical);
        QCOMPARE(box.text, QString("Unable to read OBX file !"));
    }
}

void TstMyReadAppForm::badMd5()
{
    MyObxManager original;
    const QByteArray file = saveProject(original, m_rig.root->path() + "/saved.obx");
    serveByTransfer(file);
    FakeMaster& fake = *m_rig.master;
    fake.setVersionText("PROG C 28.13.1");
    // The session first: it places the file server at its port plus one.
    QVERIFY(openSession());
    // The server streams the file; the read reply names another digest.
    qint64 size = 0;
    QByteArray md5;
    QVERIFY(fake.fileServer()->read(MyFrameDecEnum::FILE_APPLICATION, size, md5, nullptr,
                                    QHostAddress(QHostAddress::LocalHost)));
    MyFileTransfertProtocol::ReadReply reply;
    reply.moduleType = masterType;
    reply.size = quint32(size);
    reply.md5 = QByteArray(16, '\x5a');
    FakeMasterFrame answer;
    answer.priority = 0x40;
    answer.addressFormat = 0x18;
    answer.txType = 3;
    answer.txAddr = masterAddress;
    answer.rxType = 2;
    answer.command = dataCommand;
    answer.data = MyFileTransfertProtocol::encodeReadReply(reply);
    fake.setScript(readRequestCommand, {answer.toWire()});

    MyObxManager project;
    auto dialog = makeDialog(project);
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QCOMPARE(boxTexts(*m_answers),
             QStringList{"No application in the XJERV or application can not be read !\n\nReason : Error bad MD5"});
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QVERIFY(project.getModuleList().isEmpty());
}

void TstMyReadAppForm::cancelDuringTheTransferRemovesTheFile()
{
    // Two megabytes: hundreds of stream messages.
    QByteArray file(2 * 1024 * 1024, '\0');
    for (int i = 0; i < file.size(); ++i)
        file[i] = char('a' + i % 26);
    serveByTransfer(file);
    m_rig.master->setVersionText("PROG C 28.13.1");
    QVERIFY(openSession());
    MyObxManager project;
    auto dialog = makeDialog(project);
    auto* bar = dialog->findChild<QProgressBar*>("progressBarRead");
    QPushButton* cancel = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel);
    int cancelledAt = -1;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        if (cancelledAt < 0 && value > 0) {
            cancelledAt = value;
            cancel->click();
        }
    });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QVERIFY2(cancelledAt > 0 && cancelledAt < 100, qPrintable(QString::number(cancelledAt)));
    const QString readBack = dialog->getReadFilePath();
    // What came so far waits aside: the name never holds half a file.
    QVERIFY(!QFile::exists(readBack));
    QVERIFY(m_answers->asked.isEmpty());
    dialog.reset();
    // The stream went with the dialog: nothing more is written, nothing is left aside.
    runForTreatComPc(50);
    QVERIFY(!QFile::exists(readBack));
    const QFileInfo info(readBack);
    QCOMPARE(info.absoluteDir().entryList({info.fileName() + "*"}, QDir::Files | QDir::Hidden), QStringList());
}

void TstMyReadAppForm::lateTimeoutIsOnlyLogged()
{
    MyObxManager original;
    const QByteArray file = saveProject(original, m_rig.root->path() + "/saved.obx");
    FakeMasterFrame answer = FakeMaster::replyTo(FakeMasterFrame{}, dataCommand, applicationData("Villa", file, true));
    answer.rxType = 1;
    m_rig.master->setScript(readRequestCommand, {answer.toWire()});
    m_rig.master->setVersionText("PROG C 17.6");
    QVERIFY(openSession());
    MyObxManager project;
    auto dialog = makeDialog(project);
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));

    QTest::ignoreMessage(QtDebugMsg, "Timeouuut !!!! 4");
    QTest::ignoreMessage(QtDebugMsg, "No Timeout expected here");
    emit m_rig.manager->timeoutOccurs(MyFrameDec());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMyReadAppForm::progress_data()
{
    QTest::addColumn<qint64>("proceed");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("shown");

    QTest::newRow("a quarter") << qint64(50) << qint64(200) << 25;
    QTest::newRow("beyond 2 GiB") << qint64(3) * 1024 * 1024 * 1024 << qint64(4) * 1024 * 1024 * 1024 << 75;
    QTest::newRow("total 0 keeps the bar") << qint64(0) << qint64(0) << 33;
    QTest::newRow("bytes of a total 0 keep the bar") << qint64(10) << qint64(0) << 33;
}

void TstMyReadAppForm::progress()
{
    QFETCH(qint64, proceed);
    QFETCH(qint64, total);
    QFETCH(int, shown);
    MyObxManager project;
    auto dialog = makeDialog(project);
    auto* bar = dialog->findChild<QProgressBar*>("progressBarRead");
    bar->setValue(33);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QString(" read : %1 on : %2").arg(proceed).arg(total)));
    dialog->cb_fileManager_progress(proceed, total);
    QCOMPARE(bar->value(), shown);
}

AMBERVAULT_TEST_WIDGETS(TstMyReadAppForm)
#include "tst_myreadappform.moc"

#include "app/transfer/mysendform.h"

#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfiletransfertprotocol.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtransferdialog.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHostAddress>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace tstmysendform {

constexpr quint8 setDataCommand = 31;

// The commands the master received, acknowledges left out.
QList<int> sendCommandsOf(const FakeMaster& fake)
{
    QList<int> commands;
    for (const FakeMasterFrame& frame : fake.receivedFrames()) {
        if (frame.command != 1)
            commands.append(frame.command);
    }
    return commands;
}

QByteArray sendContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray sendBytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

} // namespace tstmysendform

using namespace tstmysendform;

class TstMySendForm : public QObject
{
    Q_OBJECT

private slots:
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
    void closingAsksWhileSending();

private:
    std::unique_ptr<MySendForm> makeDialog(const QString& path);
    QHash<quint32, MyTreatComPc*> taskManagers() const;
    QString sendingLine() const;

    std::unique_ptr<TestTransferRig> m_rig;
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TstMySendForm::init()
{
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTransferRig>();
    QVERIFY(m_rig->open());
    QVERIFY(m_rig->saveProject());
}

void TstMySendForm::cleanup()
{
    m_rig.reset();
    m_answers.reset();
}

QHash<quint32, MyTreatComPc*> TstMySendForm::taskManagers() const
{
    return {{TestTransferRig::MasterAddress, m_rig->com.manager.get()}};
}

std::unique_ptr<MySendForm> TstMySendForm::makeDialog(const QString& path)
{
    auto dialog = std::make_unique<MySendForm>(nullptr, taskManagers(), path);
    dialog->show();
    return dialog;
}

QString TstMySendForm::sendingLine() const
{
    const QBaseModule* master = m_rig->com.project->getModuleFromAddress(TestTransferRig::MasterAddress);
    return master->getModuleNameWithAdr(false, false) + " (XJERV04)...";
}

void TstMySendForm::noConnectedMasterIsRefusedByABox()
{
    m_rig->com.manager->disconnectPort("test");
    QTRY_VERIFY(!m_rig->com.manager->isConnected());
    MySendForm dialog(nullptr, taskManagers(), m_rig->projectPath);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Error"));
    QCOMPARE(m_answers->asked.first().text, QString("Please open a communication port."));
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(dialog.getTargets().isEmpty());
}

void TstMySendForm::refusedByAFailedLine_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("lines");
    // A project never saved and not modified has no file path.
    QTest::newRow("never saved") << 0 << QStringList({"OBX file not specified !"});
    QTest::newRow("missing file") << 1 << QStringList({"Unable to find OBX file : <path> !"});
    QTest::newRow("master not in the file")
        << 2 << QStringList({"Computing data...", "Unable to get informations about connected Master: 54000999 !"});
}

void TstMySendForm::refusedByAFailedLine()
{
    QFETCH(int, fault);
    QFETCH(QStringList, lines);
    QString path = m_rig->projectPath;
    if (fault == 0)
        path.clear();
    if (fault == 1)
        QVERIFY(QFile::remove(path));
    if (fault == 2)
        m_rig->com.manager->setComDeviceSerial(0x54000999);
    auto dialog = makeDialog(path);
    QTest::qWait(20);
    lines.replaceInStrings("<path>", path);
    QCOMPARE(transferLines(*dialog), lines);
    for (const QString& line : lines)
        QCOMPARE(transferIconOf(*dialog, line), QString("failed"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(sendCommandsOf(*m_rig->com.master), QList<int>());

    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMySendForm::unreadableFileEndsWithItsReport()
{
    QFile file(m_rig->projectPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a project\n");
    file.close();
    auto dialog = makeDialog(m_rig->projectPath);
    QTRY_COMPARE(transferButtons(*dialog), QStringList({"Close"}));
    const QStringList lines = transferLines(*dialog);
    QCOMPARE(lines.first(), QString("Computing data..."));
    QCOMPARE(transferIconOf(*dialog, "Computing data..."), QString("failed"));
    const QString unreadable = "    Unable to read OBX file : " + m_rig->projectPath + " !";
    QCOMPARE(lines.at(1), unreadable);
    QVERIFY(transferLineRed(*dialog, unreadable));
    QCOMPARE(lines.last(), QString("    Error while sending application."));
    QVERIFY(dialog->isVisible());
    QCOMPARE(sendCommandsOf(*m_rig->com.master), QList<int>());
}

void TstMySendForm::emptyApplicationEndsWithAnError()
{
    delete m_rig->com.project->takeModule(quint32(0x06000101));
    QVERIFY(m_rig->saveProject());
    auto dialog = makeDialog(m_rig->projectPath);
    QTRY_COMPARE(transferButtons(*dialog), QStringList({"Close"}));
    QCOMPARE(transferLines(*dialog), QStringList({"Computing data...", "    Application is empty !",
                                                  "    Unable to send an empty application. Abort.",
                                                  "    Error while sending application."}));
    QCOMPARE(sendCommandsOf(*m_rig->com.master), QList<int>());
}

void TstMySendForm::sendsTheFileAndFollowsTheMaster_data()
{
    QTest::addColumn<bool>("defaultPorts");
    QTest::newRow("moved port") << false;
    QTest::newRow("default port") << true;
}

void TstMySendForm::sendsTheFileAndFollowsTheMaster()
{
    QFETCH(bool, defaultPorts);
    if (defaultPorts) {
        // A session URL without a port: the master's default ports.
        for (const quint16 port : {MyZvFtdi::DefaultPort, MyFileTransfertProtocol::DefaultServerPort}) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, port))
                QSKIP(qPrintable(QString("Port %1 is taken on this host").arg(port)));
        }
        m_rig = std::make_unique<TestTransferRig>();
        QVERIFY(m_rig->open(TestTransferRig::MasterAddress, 5000, true));
        QVERIFY(m_rig->saveProject());
        QCOMPARE(m_rig->com.manager->getComDevice().getUrl(false).port(), -1);
    } else {
        QCOMPARE(int(m_rig->com.master->fileServerPort()), m_rig->com.master->tcpPort() + 1);
    }
    // An application the master held before: the erase removes it first.
    QFile old(m_rig->masterFolder + "/zorvapp.obx");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();

    auto dialog = makeDialog(m_rig->projectPath);
    QCOMPARE(dialog->getTargets(), QList<quint32>({TestTransferRig::MasterAddress}));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("File transfered with success."); },
                              10000));
    // The success stays shown: nothing queued closes the dialog.
    QCoreApplication::sendPostedEvents();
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
    for (const QString& line : transferLines(*dialog)) {
        if (!line.startsWith("    "))
            QCOMPARE(transferIconOf(*dialog, line), QString("ok"));
    }
    QVERIFY(!dialog->hasError());
    QCOMPARE(m_rig->com.master->applicationErases(), 1);
    QCOMPARE(sendContentOf(m_rig->masterFolder + "/zorvapp.obx"), sendContentOf(m_rig->projectPath));
    QCOMPARE(sendCommandsOf(*m_rig->com.master), QList<int>({34, 31, 31}));
    const QList<FakeMasterFrame> frames = m_rig->com.master->receivedFrames();
    QList<QByteArray> setData;
    for (const FakeMasterFrame& frame : frames) {
        if (frame.command == setDataCommand)
            setData.append(frame.data);
    }
    QCOMPARE(setData.first(), QByteArray("\x54\x03GUARD", 7));
    QCOMPARE(setData.last().left(2), QByteArray("\x54\x06", 2));
    QVERIFY(setData.last().contains("/usr/local/data/qxjerv02os/zorvapp.obx"));
    // The user closes it, and nothing is asked.
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMySendForm::failuresOfTheMaster_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QStringList>("tail");
    QTest::newRow("version unanswered") << 0 << QStringList({"    No reply ! Ignoring...",
                                                             "No answer from master (timeout).",
                                                             "Error while sending application."});
    QTest::newRow("erase refused") << 1 << QStringList({"    Error while sending application."});
    QTest::newRow("no application to load") << 18 << QStringList({"    Scanning bus...", "    Configuring modules...",
                                                                   "    No application to load, abort",
                                                                   "    Error while sending application."});
    QTest::newRow("corrupted application") << 33 << QStringList({"    Scanning bus...", "    Configuring modules...",
                                                                  "    Application seems corrupted, abort",
                                                                  "    Error while sending application."});
    QTest::newRow("no end of initialisation")
        << -1 << QStringList({"    Scanning bus...", "    Configuring modules...",
                              "    The 'end of initialization' step has not been received from the Master. Please "
                              "check the status of the Master!"});
}

void TstMySendForm::failuresOfTheMaster()
{
    QFETCH(int, failure);
    QFETCH(QStringList, tail);
    FakeMaster& fake = *m_rig->com.master;
    if (failure == 0)
        fake.setCommandFault(34, FakeMaster::drop());
    else if (failure == 1)
        fake.setCommandFault(setDataCommand, FakeMaster::nack(12));
    else
        fake.setInitReport(failure);
    if (failure == -1)
        MyTransferStageForm::setInitWaitInterval(300);
    auto dialog = makeDialog(m_rig->projectPath);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, 10000));
    const QStringList lines = transferLines(*dialog);
    QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
    runForTreatComPc(20);
    // Every ending stays shown, the missing end of initialisation (no error) too.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(dialog->hasError(), failure != -1);
    if (failure == 0 || failure == 1)
        QVERIFY(!QFile::exists(m_rig->masterFolder + "/zorvapp.obx"));
}

void TstMySendForm::reportAfterTheAcceptedRequest()
{
    FakeMaster& fake = *m_rig->com.master;
    const FakeMasterFrame report = FakeMaster::masterFrame(30, sendBytes({0x54, 11, 3}));
    // The master accepts the request with an acknowledge, then reports a
    // failure: the acknowledge does not end the watch of its reports.
    connect(&fake, &FakeMaster::transferListening, this,
            [&fake, report] { QTimer::singleShot(0, &fake, [&fake, report] { fake.sendFrameToAll(report); }); });
    auto dialog = makeDialog(m_rig->projectPath);
    QVERIFY(waitForTreatComPc([&] { return transferButtons(*dialog) == QStringList({"Close"}); }, 10000));
    const QStringList lines = transferLines(*dialog);
    QVERIFY2(lines.contains("   Error: Bad MD5"), qPrintable(lines.join('\n')));
    QCOMPARE(transferIconOf(*dialog, "   Error: Bad MD5"), QString("failed"));
    QCOMPARE(lines.last(), QString("    Error while sending application."));
    QVERIFY(!lines.contains("File transfered with success."));
    QVERIFY(dialog->hasError());
}

void TstMySendForm::closingAsksWhileSending()
{
    m_rig->com.master->setInitReport(-1);
    auto dialog = makeDialog(m_rig->projectPath);
    QVERIFY(waitForTreatComPc([&] { return transferLines(*dialog).contains("    Configuring modules..."); }, 10000));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    m_answers->addAnswer(MyUserQuestion::No);
    m_answers->addAnswer(MyUserQuestion::Yes);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 0);
    QVERIFY(dialog->close());
    QCOMPARE(m_answers->asked.size(), 2);
    QCOMPARE(m_answers->asked.last().text,
             QString("Do you really wish to stop the application transfer ?\nMaster will not work."));
    QCOMPARE(finished.size(), 1);
}

AMBERVAULT_TEST_WIDGETS(TstMySendForm)
#include "tst_mysendform.moc"

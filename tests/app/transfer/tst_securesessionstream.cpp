/*
 * Sends a project, reads one back and downloads a log from a fake master over a wss session, once
 * with the unencrypted file stream allowed and once with it refused. The data function crosses the
 * three flows with the two answers, and a single test body handles the six rows. It prepares the
 * master's files and queues the answer first, because the question comes up while the flow's
 * dialog is running. Afterwards it compares the dialog's lines, the recorded questions, the frames
 * the fake received and the files on disk.
 */
#include "app/transfer/mydldlogfileform.h"
#include "app/transfer/myplainstreamconsent.h"
#include "app/transfer/myreadappform.h"
#include "app/transfer/mysendform.h"

#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/mysendmodulejobs.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtransferdialog.h"
#include "support/testuserquestion.h"

#include <QDir>
#include <QFile>
#include <QSslSocket>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace tstsecuresessionstream {

// Travels through an int column of the test data, so the rows cast it and the test compares the
// fetched int with these values.
enum Flow { FlowSend = 0, FlowReadBack = 1, FlowLogDownload = 2 };

// Differs from any saved project, so a refused send that still replaced the master's application
// shows up in the comparison.
const QByteArray oldApplicationSecureStream("the application the master held before");

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with content known not to be empty.
QByteArray fileBytesSecureStream(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as a failure. The file is closed when the function returns, so the bytes
// are on disk before a flow reads them.
bool writeSecureStream(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The term i / 1024 shifts the pattern by one in each block of 1024 bytes: byte 0 is 0, byte 1024
// is (5120 + 1) & 0xFF = 1. With i * 5 alone all full blocks would be equal, and a lost, doubled
// or swapped block could go unnoticed.
QByteArray logPatternSecureStream(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 5 + i / 1024) & 0xFF);
    return data;
}

int commandCountSecureStream(const FakeMaster& fake, quint8 command)
{
    return fake.receivedFrames(command).size();
}

} // namespace tstsecuresessionstream

using namespace tstsecuresessionstream;

// A master reached over a secure WebSocket whose file server, as every
// master's, takes the stream only unencrypted: each flow that moves a file
// asks first whether it may go so, and No moves, erases and asks nothing.
class TstSecureSessionStream : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileStreamIsAllowedFirst_data();
    void fileStreamIsAllowedFirst();

private:
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<TestTransferRig> m_rig;
};

void TstSecureSessionStream::init()
{
    // Without TLS no wss session can be opened, so the test is skipped rather than failed.
    if (!QSslSocket::supportsSsl())
        QSKIP("No TLS library");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TstSecureSessionStream::cleanup()
{
    // The rig goes first, while the question recorder it ran with still exists: the reverse of the
    // order in which they were made.
    m_rig.reset();
    m_answers.reset();
    // A log left by an allowed download could otherwise pass for the result of a later one.
    QFile::remove(QIniSettings::getTmpPath() + QDir::separator() + QStringLiteral("logstatus.db"));
}

void TstSecureSessionStream::fileStreamIsAllowedFirst_data()
{
    QTest::addColumn<int>("flow");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("send, allowed") << int(FlowSend) << true;
    QTest::newRow("send, not allowed") << int(FlowSend) << false;
    QTest::newRow("read back, allowed") << int(FlowReadBack) << true;
    QTest::newRow("read back, not allowed") << int(FlowReadBack) << false;
    QTest::newRow("log download, allowed") << int(FlowLogDownload) << true;
    QTest::newRow("log download, not allowed") << int(FlowLogDownload) << false;
}

void TstSecureSessionStream::fileStreamIsAllowedFirst()
{
    QFETCH(int, flow);
    QFETCH(bool, allowed);
    m_rig = std::make_unique<TestTransferRig>();
    m_rig->com.sessionModType = MyZvComDevice::MODXJERV04;
    const auto ports = flow == FlowSend ? TestTransferRig::SecureSendPorts : TestTransferRig::SecureFixedPorts;
    QVERIFY(m_rig->open(TestTransferRig::MasterAddress, TestMain::scaledMs(400), ports));
    // Guards the premise of the test: over an unencrypted session the rows would prove nothing
    // about the question.
    QCOMPARE(m_rig->com.manager->getUrl(false).scheme(), QStringLiteral("wss"));
    FakeMaster& fake = *m_rig->com.master;
    fake.setVersionText("PROG C 28.13.1");
    QVERIFY(m_rig->saveProject());
    // Taken from the saved file, so these bytes can be both what the master holds before a read
    // and what it must hold after a send.
    const QByteArray project = fileBytesSecureStream(m_rig->projectPath);
    QVERIFY(writeSecureStream(m_rig->masterFolder + "/zorvapp.obx", flow == FlowSend ? oldApplicationSecureStream : project));
    const QByteArray log = logPatternSecureStream(30000);
    QVERIFY(writeSecureStream(m_rig->masterFolder + "/logstatus.db", log));
    // Only the consent question gets a queued answer; the test below checks that it is the first
    // one asked.
    m_answers->addAnswer(allowed ? MyUserQuestion::Yes : MyUserQuestion::No);
    const QBaseModule* master = m_rig->com.project->getModuleFromAddress(TestTransferRig::MasterAddress);
    QString name = MySendModuleJobs::moduleText(master);
    // Drops the frames of the connection phase, so the counts below cover the flow alone.
    fake.clearReceived();

    QStringList lines;
    MyObxManager readBack;
    if (flow == FlowReadBack) {
        // The read dialog names the master by reference name and address, not by the module text
        // the other two flows use.
        name = QBaseModuleDefs::getRefNameWithAdr(TestTransferRig::MasterAddress, QVersionNumber());
        MyReadAppForm dialog(nullptr, readBack, m_rig->com.manager.get());
        QCOMPARE(dialog.exec(), int(allowed ? QDialog::Accepted : QDialog::Rejected));
    } else {
        std::unique_ptr<MyTransferStageForm> dialog;
        if (flow == FlowSend)
            dialog = std::make_unique<MySendForm>(
                nullptr, QHash<quint32, MyTreatComPc*>{{TestTransferRig::MasterAddress, m_rig->com.manager.get()}},
                m_rig->projectPath);
        else
            dialog = std::make_unique<MyDldLogFileForm>(nullptr, m_rig->com.manager.get(), m_rig->projectPath);
        dialog->show();
        // An allowed download stays at this line, as the fake sends nothing to end the wait, so
        // reaching it is the goal. In the other cases the flow is over when Close is the only
        // button left.
        const QString end = flow == FlowSend || !allowed ? QString() : QStringLiteral("Waiting end of initialization...");
        QVERIFY(waitForTreatComPc(
            [&] {
                return end.isEmpty() ? transferButtons(*dialog) == QStringList({"Close"})
                                     : transferLines(*dialog).contains(end);
            },
            TestMain::scaledMs(20000)));
        lines = transferLines(*dialog);
        if (!allowed) {
            // Detail lines of the list are indented by four spaces, which belong to the text
            // compared.
            const QString refusal = "    " + MyPlainStreamConsent::refusal(name);
            QVERIFY2(lines.contains(refusal), qPrintable(lines.join('\n')));
            QVERIFY(transferLineRed(*dialog, refusal));
            const QString nothing = flow == FlowSend ? "    Nothing was sent: the masters keep their application."
                                                     : "    Nothing was read.";
            QVERIFY2(lines.contains(nothing), qPrintable(lines.join('\n')));
        } else {
            QVERIFY2(!dialog->hasError(), qPrintable(lines.join('\n')));
        }
    }

    // One question, before anything, naming the master.
    QVERIFY(!m_answers->asked.isEmpty());
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Unencrypted file transfer"));
    QVERIFY2(m_answers->asked.first().text.contains(name), qPrintable(m_answers->asked.first().text));
    QCOMPARE(m_answers->asked.first().defaultButton, MyUserQuestion::No);
    // Counts by title, because a refused read back brings up a second box with its own text.
    QCOMPARE(std::count_if(m_answers->asked.cbegin(), m_answers->asked.cend(),
                           [](const MyUserQuestion::Question& question) {
                               return question.title == QStringLiteral("Unencrypted file transfer");
                           }),
             std::ptrdiff_t(1));

    if (!allowed) {
        // Nothing erased, sent or read; for a read, the box says why.
        QCOMPARE(fake.applicationErases(), 0);
        QCOMPARE(commandCountSecureStream(fake, MyFrameDecEnum::COSETDATA), 0);
        QCOMPARE(commandCountSecureStream(fake, MyFrameDecEnum::COASKDATA), 0);
        if (flow == FlowSend) {
            // Stricter than the counts above: no transfer command of any kind may have reached the
            // master.
            QCOMPARE(transferCommandsOf(fake), QList<int>());
            QCOMPARE(fileBytesSecureStream(m_rig->masterFolder + "/zorvapp.obx"), oldApplicationSecureStream);
        }
        if (flow == FlowReadBack) {
            QCOMPARE(m_answers->asked.size(), 2);
            QVERIFY2(m_answers->asked.last().text.contains(MyPlainStreamConsent::refusal(name)),
                     qPrintable(m_answers->asked.last().text));
            // The refused read must also leave the caller's project without the master's module.
            QVERIFY(readBack.getModuleFromAddress(TestTransferRig::MasterAddress) == nullptr);
        }
        return;
    }
    switch (flow) {
    case FlowSend:
        QVERIFY2(lines.contains("File transfered with success."), qPrintable(lines.join('\n')));
        QCOMPARE(fake.applicationErases(), 1);
        QCOMPARE(fileBytesSecureStream(m_rig->masterFolder + "/zorvapp.obx"), project);
        break;
    case FlowReadBack:
        QVERIFY(readBack.getModuleFromAddress(TestTransferRig::MasterAddress) != nullptr);
        break;
    case FlowLogDownload:
        // The patterned log has to arrive whole and in order although the list stopped at the
        // waiting line.
        QCOMPARE(fileBytesSecureStream(QIniSettings::getTmpPath() + QDir::separator() + "logstatus.db"), log);
        break;
    }
}

AMBERVAULT_TEST_WIDGETS(TstSecureSessionStream)
#include "tst_securesessionstream.moc"

#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfilemanagerserver.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "support/fakemaster.h"
#include "support/testftpreceiver.h"
#include "support/testfailingdisk.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocketServer>
#include <QtTest>

#include <memory>

namespace {

using E = MyFrameDecEnum;

constexpr int WaitFileClientTest = 10000;
constexpr int SettleFileClientTest = 150;

QByteArray bytesFileClientTest(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

bool writeFileClientTest(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFileClientTest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int slicesFileClientTest(int size, int slice)
{
    return (size + slice - 1) / slice;
}

} // namespace

// A session to a fake master that serves file transfers from a temporary folder,
// and one client wired to it as an owner wires it.
class TestMyFileManagerClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sendSizes_data();
    void sendSizes();
    void readSizes_data();
    void readSizes();
    void emptyFileIsRefused();
    void badMd5OnRead();
    void failedReadKeepsTheOlderFile_data();
    void failedReadKeepsTheOlderFile();
    void badMd5OnSend();
    void noReplyGivesTwoRequests_data();
    void noReplyGivesTwoRequests();
    void refusal();
    void lateRefusalIsIgnored();
    void connectionFromAnotherAddress();
    void moreBytesThanAnnounced();
    void stalledStream();
    void wssWithoutPermission();
    void wssWithPermission();
    void startReadRefusedWhileRunning();
    void startSendChecks();
    void ftpPut();
    void ftpPutRefused();
    void ftpPutToSilentServerStalls();
    void pythonPeerTakesSendAndFeedsRead();
    void repliesThatAreNotOurs();
    void lateAcceptAfterSecondRequest();
    void errorDumpNamesEveryField();
    void undecodableReadReply();
    void streamUsesTheSessionHostOnly();

private:
    MyFileManagerClient* newClient();
    QUrl commandUrl() const { return m_master->tcpUrl(); }
    QString path(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }
    // Events of the client and status reports, one line each, in order.
    void record(MyFileManagerClient* client);
    int count(const QString& prefix) const;

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QIniSettings> m_settings;
    std::unique_ptr<FakeMaster> m_master;
    std::unique_ptr<MyTreatComPc> m_manager;
    QStringList m_events;
    QList<int> m_statusCodes;
};

void TestMyFileManagerClient::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    MyFrameDec::registerMetaType();
}

void TestMyFileManagerClient::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid() && m_dir->isValid());
    QDir().mkpath(m_root->path() + "/prog");
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_settings = std::make_unique<QIniSettings>();
    m_master = std::make_unique<FakeMaster>();
    QVERIFY(m_master->listen());
    m_master->enableFileTransfer(m_dir->path());
    m_master->setTransferTimings(3000, 3000, 3000);
    m_manager = std::make_unique<MyTreatComPc>(*m_settings, nullptr);
    MyZvComDevice device;
    device.setUrl(m_master->tcpUrl(), MyZvComDevice::TargetLan, true);
    QVERIFY(m_manager->joinUrl(device));
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->getSessionState(), MyZvFtdi::SessionOpened, WaitFileClientTest);
    m_events.clear();
    m_statusCodes.clear();
    connect(m_manager.get(), &MyTreatComPc::transfertFrame, this, [this](MyFrameDec frame) {
        quint8 type = 0;
        quint8 code = 0;
        if (frame.getCommand() == E::CODATA && frame.getTXType() == E::TXRX_MASTER
            && MyFileTransfertProtocol::decodeStatusReport(frame.getConstData(), type, code)
                == MyFileTransfertProtocol::DecodeOk) {
            m_statusCodes << code;
            m_events << QStringLiteral("status %1").arg(code);
        }
    });
}

void TestMyFileManagerClient::cleanup()
{
    m_manager.reset();
    m_master.reset();
    QTest::qWait(10);
    m_settings.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_dir.reset();
    m_root.reset();
}

MyFileManagerClient* TestMyFileManagerClient::newClient()
{
    auto* client = new MyFileManagerClient(m_manager.get(), 0);
    client->setWaitInterval(1000);
    client->setStallInterval(3000);
    MyTreatComPc* manager = m_manager.get();
    connect(client, &MyFileManagerClient::newFrame, manager, [manager](QSharedPointer<MyFrameDec> frame) {
        manager->sendFrame(*frame, MyTreatComPc::defaultNoRetry());
    });
    connect(manager, &MyTreatComPc::transfertFrame, client,
            QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
    connect(m_master.get(), &FakeMaster::transferListening, client, &MyFileManagerClient::setServerPort);
    record(client);
    return client;
}

void TestMyFileManagerClient::record(MyFileManagerClient* client)
{
    connect(client, &MyFileManagerClient::progress, this, [this](qint64 done, qint64 total) {
        m_events << QStringLiteral("progress %1/%2").arg(done).arg(total);
    });
    connect(client, &MyFileManagerClient::finished, this, [this](bool success, QString message) {
        m_events << QStringLiteral("finished %1 %2").arg(success).arg(message);
    });
}

int TestMyFileManagerClient::count(const QString& prefix) const
{
    int found = 0;
    for (const QString& event : m_events)
        found += event.startsWith(prefix) ? 1 : 0;
    return found;
}

void TestMyFileManagerClient::sendSizes_data()
{
    QTest::addColumn<int>("size");
    for (int size : {1, 5535, 5536, 11072, 5537, 0xFFFFF, 0x100000})
        QTest::addRow("%d", size) << size;
}

void TestMyFileManagerClient::sendSizes()
{
    QFETCH(int, size);
    const QByteArray content = bytesFileClientTest(size, quint32(size));
    QVERIFY(writeFileClientTest(path("source.bin"), content));
    QFile source(path("source.bin"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startSend(commandUrl(), E::FILE_APPLICATION, m_master->absoluteAddress(), E::TXRX_PC,
                              QUrl(QStringLiteral("ws://127.0.0.1:17484")), path("stored.obx"), &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1 && m_statusCodes.size() == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);

    const int slices = slicesFileClientTest(size, MyFileTransfertProtocol::ClientSliceBytes);
    QCOMPARE(count("progress"), slices);
    QCOMPARE(m_master->fileServer()->getReceivedMessageCount(), slices);
    const int finishedAt = m_events.indexOf(QStringLiteral("finished 1 "));
    QVERIFY(finishedAt > 0);
    QCOMPARE(m_events.at(finishedAt - 1 - (m_events.at(finishedAt - 1).startsWith("status") ? 1 : 0)),
             QStringLiteral("progress %1/%1").arg(size));
    QCOMPARE(count("finished"), 1);
    QCOMPARE(m_statusCodes, QList<int>{0});
    QVERIFY(readFileClientTest(path("stored.obx")) == content);
}

void TestMyFileManagerClient::readSizes_data()
{
    sendSizes_data();
}

void TestMyFileManagerClient::readSizes()
{
    QFETCH(int, size);
    const QByteArray content = bytesFileClientTest(size, quint32(size) + 1);
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), content));
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1 && m_statusCodes.size() == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);

    QCOMPARE(count("progress"), slicesFileClientTest(size, MyFileTransfertProtocol::ServerSliceBytes));
    QCOMPARE(m_events.filter(QStringLiteral("finished")), QStringList{QStringLiteral("finished 1 ")});
    const int finishedAt = m_events.indexOf(QStringLiteral("finished 1 "));
    QCOMPARE(m_events.mid(0, finishedAt).filter("progress").last(), QStringLiteral("progress %1/%1").arg(size));
    QVERIFY(m_events.mid(finishedAt + 1).filter("progress").isEmpty());
    QCOMPARE(m_statusCodes, QList<int>{0});
    QVERIFY(readFileClientTest(path("local.obx")) == content);
}

void TestMyFileManagerClient::emptyFileIsRefused()
{
    QVERIFY(writeFileClientTest(path("empty.bin"), QByteArray()));
    QFile source(path("empty.bin"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* sender = newClient();
    QTest::ignoreMessage(QtWarningMsg, "Could not write empty file");
    QVERIFY(sender->startSend(commandUrl(), E::FILE_APPLICATION, m_master->absoluteAddress(), E::TXRX_PC,
                              QUrl(QStringLiteral("ws://127.0.0.1:17484")), path("stored.obx"), &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    QCOMPARE(m_events.last(), QStringLiteral("finished 0 Remote host reject transfert request"));
    QVERIFY(!QFile::exists(path("stored.obx")));

    // Read of an empty file: refused with ERRLENDATA.
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), QByteArray()));
    MyFileManagerClient* reader = newClient();
    QVERIFY(reader->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QTRY_COMPARE_WITH_TIMEOUT(count("finished"), 2, WaitFileClientTest);
    QCOMPARE(m_events.last(), QStringLiteral("finished 0 Remote host reject transfert request"));
    QVERIFY(!QFile::exists(path("local.obx")));
    const QList<FakeMasterFrame> frames = m_master->receivedFrames();
    QCOMPARE(frames.last().command, quint8(E::COASKDATA));
}

void TestMyFileManagerClient::badMd5OnRead()
{
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), bytesFileClientTest(20000, 7)));
    // The file changes once its digest has been announced.
    connect(m_master.get(), &FakeMaster::transferListening, this, [this] {
        QFile file(path("zorvapp.obx"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(100);
        file.write("changed");
    });
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MD5 hashes do not match, abort"));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(count("finished"), 1);
    QCOMPARE(m_events.filter("finished").last(), QStringLiteral("finished 0 Error bad MD5"));
    QVERIFY(!QFile::exists(path("local.obx")));
}

void TestMyFileManagerClient::failedReadKeepsTheOlderFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("finished");
    QTest::newRow("bad MD5") << "md5" << "finished 0 Error bad MD5";
    QTest::newRow("disk full") << "full" << "finished 0 Unable to write local file: No space left on device";
    QTest::newRow("sync EIO") << "sync" << "finished 0 Unable to write local file: Input/output error";
    QTest::newRow("rename EIO") << "rename" << "finished 0 Unable to write local file: Input/output error";
}

// A file read from the master replaces the one already there only once whole,
// checked and synced; otherwise the older one stays and no other file is left.
void TestMyFileManagerClient::failedReadKeepsTheOlderFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, finished);
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), bytesFileClientTest(20000, 7)));
    QVERIFY(writeFileClientTest(path("local.obx"), "older download"));
    if (fault == "md5") {
        connect(m_master.get(), &FakeMaster::transferListening, this, [this] {
            QFile file(path("zorvapp.obx"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(100);
            file.write("changed");
        });
    }
    const TestFailingDisk::Step step = fault == "sync"     ? TestFailingDisk::Sync
                                       : fault == "rename" ? TestFailingDisk::Rename
                                                           : TestFailingDisk::None;
    TestFailingDisk disk(step, fault == "full" ? ENOSPC : EIO, fault == "full" ? 1000 : -1);
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(m_events.filter("finished"), QStringList{finished});
    QCOMPARE(readFileClientTest(path("local.obx")), QByteArray("older download"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"local.obx", "zorvapp.obx"}));
}

void TestMyFileManagerClient::badMd5OnSend()
{
    QVERIFY(writeFileClientTest(path("source.bin"), bytesFileClientTest(20000, 8)));
    QFile source(path("source.bin"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startSend(commandUrl(), E::FILE_APPLICATION, m_master->absoluteAddress(), E::TXRX_PC,
                              QUrl(QStringLiteral("ws://127.0.0.1:17484")), path("stored.obx"), &source));
    {
        // Changed after its digest was taken.
        QFile change(path("source.bin"));
        QVERIFY(change.open(QIODevice::ReadWrite));
        change.seek(10);
        change.write("changed");
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MD5 hashes do not match, abort"));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1 && m_statusCodes.size() == 1; }, WaitFileClientTest));
    QCOMPARE(m_statusCodes, QList<int>{MyFileManagerServer::FinishBadMd5});
    QVERIFY(!QFile::exists(path("stored.obx")));
}

void TestMyFileManagerClient::noReplyGivesTwoRequests_data()
{
    QTest::addColumn<bool>("read");
    QTest::newRow("send") << false;
    QTest::newRow("read") << true;
}

void TestMyFileManagerClient::noReplyGivesTwoRequests()
{
    QFETCH(bool, read);
    const quint8 command = read ? quint8(E::COASKDATA) : quint8(E::COSETDATA);
    m_master->setCommandFault(command, FakeMaster::drop());
    QVERIFY(writeFileClientTest(path("source.bin"), "abc"));
    QFile source(path("source.bin"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* client = newClient();
    client->setWaitInterval(100);
    QTest::ignoreMessage(QtWarningMsg, "Timeout in transfert !");
    QTest::ignoreMessage(QtWarningMsg, "Timeout in transfert !");
    if (read)
        QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                                  m_master->absoluteAddress()));
    else
        QVERIFY(client->startSend(commandUrl(), E::FILE_APPLICATION, m_master->absoluteAddress(), E::TXRX_PC,
                                  QUrl(QStringLiteral("ws://127.0.0.1:17484")), path("stored.obx"), &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    QTest::qWait(300);
    QCOMPARE(m_events, QStringList{QStringLiteral("finished 0 Transfert timeout")});
    int requests = 0;
    for (const FakeMasterFrame& frame : m_master->receivedFrames())
        requests += frame.command == command ? 1 : 0;
    QCOMPARE(requests, 2);
    QVERIFY(!client->isWaitTimerActive());
    QVERIFY(!QFile::exists(path("local.obx")));
    QVERIFY(!QFile::exists(path("stored.obx")));
}

void TestMyFileManagerClient::refusal()
{
    QVERIFY(writeFileClientTest(path("source.bin"), "abc"));
    QFile source(path("source.bin"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* client = newClient();
    QTest::ignoreMessage(QtWarningMsg, "Unable to create WebSocket server to send the file");
    // Outside the master's white list.
    QVERIFY(client->startSend(commandUrl(), E::FILE_APPLICATION, m_master->absoluteAddress(), E::TXRX_PC,
                              QUrl(QStringLiteral("ws://127.0.0.1:17484")), m_root->path() + "/stored.obx",
                              &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(m_events, QStringList{QStringLiteral("finished 0 Remote host reject transfert request")});
    QVERIFY(!QFile::exists(m_root->path() + "/stored.obx"));
    QVERIFY(!client->isRunning());
}

void TestMyFileManagerClient::lateRefusalIsIgnored()
{
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), bytesFileClientTest(3000, 3)));
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    // A refusal that arrives while the stream runs is no answer to anything.
    connect(m_master.get(), &FakeMaster::transferListening, this, [this] {
        FakeMasterFrame nack;
        nack.addressFormat = 0x18;
        nack.txType = 3;
        nack.txAddr = m_master->absoluteAddress();
        nack.rxType = 2;
        nack.command = E::CONACK;
        nack.data = QByteArray(1, char(E::ERRNOTSUPPORTED));
        QTimer::singleShot(0, m_master.get(), [this, nack] { m_master->sendFrameToAll(nack); });
    });
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(m_events.filter("finished"), QStringList{QStringLiteral("finished 1 ")});
}

void TestMyFileManagerClient::connectionFromAnotherAddress()
{
    m_master->setTransferRequester(QHostAddress(QStringLiteral("127.0.0.2")));
    QVERIFY(writeFileClientTest(path("source.bin"), bytesFileClientTest(9000, 4)));
    QFile source(path("source.bin"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startSend(commandUrl(), E::FILE_APPLICATION, m_master->absoluteAddress(), E::TXRX_PC,
                              QUrl(QStringLiteral("ws://127.0.0.1:17484")), path("stored.obx"), &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(count("finished"), 1);
    // The server closes the stream with 1008; the client may see the close or the lost connection.
    const QString end = m_events.filter("finished").last();
    QVERIFY2(end.startsWith(QStringLiteral("finished 0 WebSocket closed by peer: 1008"))
                 || end.startsWith(QStringLiteral("finished 0 Error occured on WebSocket: 1-")),
             qPrintable(m_events.join('|')));
    QVERIFY(!QFile::exists(path("stored.obx")));
}

void TestMyFileManagerClient::moreBytesThanAnnounced()
{
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), bytesFileClientTest(6000, 5)));
    // The file grows once its size has been announced.
    connect(m_master.get(), &FakeMaster::transferListening, this, [this] {
        QFile file(path("zorvapp.obx"));
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(100, 'x'));
    });
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(count("finished"), 1);
    QCOMPARE(m_events.filter("finished").last(), QStringLiteral("finished 0 More bytes received than announced"));
    QVERIFY(!QFile::exists(path("local.obx")));
}

void TestMyFileManagerClient::stalledStream()
{
    // A peer that accepts the read and the stream, then sends nothing.
    QWebSocketServer silent(QStringLiteral("silent"), QWebSocketServer::NonSecureMode);
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    MyFileTransfertProtocol::ReadReply reply;
    reply.moduleType = quint8(m_master->absoluteAddress() >> 24);
    reply.size = 1000;
    reply.md5 = QByteArray(16, '\0');
    FakeMasterFrame frame;
    frame.addressFormat = 0x18;
    frame.txType = 3;
    frame.txAddr = m_master->absoluteAddress();
    frame.rxType = 2;
    frame.command = E::CODATA;
    frame.data = MyFileTransfertProtocol::encodeReadReply(reply);
    m_master->setScript(E::COASKDATA, {frame.toWire()});
    MyFileManagerClient* client = newClient();
    client->setServerPort(silent.serverPort());
    disconnect(m_master.get(), &FakeMaster::transferListening, client, nullptr);
    client->setStallInterval(200);
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(m_events, QStringList{QStringLiteral("finished 0 Transfert stalled")});
    QVERIFY(!QFile::exists(path("local.obx")));
}

void TestMyFileManagerClient::wssWithoutPermission()
{
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), bytesFileClientTest(3000, 6)));
    MyFileManagerClient* client = newClient();
    // No stream opens: the read ends at its stall limit. The file server
    // waits for its client past the test's own bound, so only the client's
    // limit ends the read.
    m_master->setTransferTimings(6 * WaitFileClientTest, 6 * WaitFileClientTest, 6 * WaitFileClientTest);
    client->setStallInterval(300);
    QUrl secure = commandUrl();
    secure.setScheme(QStringLiteral("wss"));
    QVERIFY(client->startRead(secure, E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(count("finished"), 1);
    QVERIFY2(m_events.filter("finished").last() == QStringLiteral("finished 0 Transfert stalled"),
             qPrintable(m_events.join('|')));
    QVERIFY(!QFile::exists(path("local.obx")));
}

void TestMyFileManagerClient::wssWithPermission()
{
    const QByteArray content = bytesFileClientTest(3000, 9);
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), content));
    MyFileManagerClient* client = newClient();
    client->setPlainStreamAllowed(true);
    QUrl secure = commandUrl();
    secure.setScheme(QStringLiteral("wss"));
    QTest::ignoreMessage(QtWarningMsg, "Plain ws stream allowed by the owner for a wss session to \"127.0.0.1\"");
    QVERIFY(client->startRead(secure, E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    QCOMPARE(m_events.filter("finished").last(), QStringLiteral("finished 1 "));
    QVERIFY(readFileClientTest(path("local.obx")) == content);
}

void TestMyFileManagerClient::startReadRefusedWhileRunning()
{
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), bytesFileClientTest(3000, 10)));
    MyFileManagerClient* client = newClient();
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QTest::ignoreMessage(QtWarningMsg, "startRead fails : Transfert already running !");
    QVERIFY(!client->startRead(commandUrl(), E::FILE_STATUS_LOG_DB, path("other.db"), E::TXRX_PC,
                               m_master->absoluteAddress()));
    QFile source(path("zorvapp.obx"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QTest::ignoreMessage(QtWarningMsg, "Transfert already running !");
    QVERIFY(!client->startSend(commandUrl(), E::FILE_APPLICATION, m_master->absoluteAddress(), E::TXRX_PC,
                               QUrl(QStringLiteral("ws://127.0.0.1:17484")), path("stored.obx"), &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    QCOMPARE(m_events.filter("finished").last(), QStringLiteral("finished 1 "));
    QVERIFY(!QFile::exists(path("other.db")));
}

void TestMyFileManagerClient::startSendChecks()
{
    MyFileManagerClient client(nullptr, 17484);
    QFile closed(path("none.bin"));
    const QUrl url(QStringLiteral("ws://127.0.0.1:17484"));
    QTest::ignoreMessage(QtWarningMsg, "startSend fails : Invalid URL provided !");
    QVERIFY(!client.startSend(commandUrl(), E::FILE_APPLICATION, 1, E::TXRX_PC, QUrl(), "p", &closed));
    QTest::ignoreMessage(QtWarningMsg, "startSend fails : No remote file provided !");
    QVERIFY(!client.startSend(commandUrl(), E::FILE_APPLICATION, 1, E::TXRX_PC, url, QString(), &closed));
    QTest::ignoreMessage(QtWarningMsg, "startSend fails : Given instance of IODevice is null !");
    QVERIFY(!client.startSend(commandUrl(), E::FILE_APPLICATION, 1, E::TXRX_PC, url, "p", nullptr));
    QVERIFY(!client.startSend(commandUrl(), E::FILE_APPLICATION, 1, E::TXRX_PC_NETWORK, url, "p", &closed));
    QTest::ignoreMessage(QtWarningMsg, "startSend fails : Unable to generate MD5 !");
    QVERIFY(!client.startSend(commandUrl(), E::FILE_APPLICATION, 1, E::TXRX_PC, url, "p", &closed));
    QVERIFY(!client.isRunning());
}

void TestMyFileManagerClient::ftpPut()
{
    TestFtpReceiver receiver;
    QVERIFY(receiver.listen());
    const QByteArray content = bytesFileClientTest(70000, 11);
    QVERIFY(writeFileClientTest(path("wallpaper.png"), content));
    QFile source(path("wallpaper.png"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* client = newClient();
    const QUrl remote(QStringLiteral("ftp://anonymous@127.0.0.1:%1/public").arg(receiver.port()));
    QVERIFY(client->startSend(commandUrl(), E::FILE_WALLPAPER, 0x55000005, E::TXRX_PC, remote, "wallpaper.png",
                              &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(m_events.filter("finished"), QStringList{QStringLiteral("finished 1 ")});
    QVERIFY2(receiver.file(QStringLiteral("/public/wallpaper.png")) == content, qPrintable(receiver.commands().join(" ") + "/" + receiver.paths().join(" ")));
    QVERIFY(m_events.filter("progress").size() >= 1);
    // The FTP session ends with the put, not when the client goes.
    QTRY_VERIFY_WITH_TIMEOUT(receiver.commands().contains(QLatin1String("QUIT")), WaitFileClientTest);
    // No frame at all for an FTP put.
    QVERIFY(m_master->receivedFrames().isEmpty());
}

void TestMyFileManagerClient::ftpPutRefused()
{
    TestFtpReceiver receiver;
    QVERIFY(receiver.listen());
    receiver.setRefuseStore(true);
    QVERIFY(writeFileClientTest(path("wallpaper.png"), "png"));
    QFile source(path("wallpaper.png"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* client = newClient();
    const QUrl remote(QStringLiteral("ftp://anonymous@127.0.0.1:%1/public").arg(receiver.port()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Put file to .* did not succeed :"));
    QVERIFY(client->startSend(commandUrl(), E::FILE_WALLPAPER, 0x55000005, E::TXRX_PC, remote, "wallpaper.png",
                              &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(count("finished"), 1);
    QVERIFY2(m_events.filter("finished").last().startsWith("finished 0 ") && m_events.filter("finished").last().size() > 11,
             qPrintable(m_events.join('|')));
    QVERIFY(receiver.paths().isEmpty());
}

// An FTP server that takes the connection and never greets: the put ends
// after the stall interval instead of waiting for ever.
void TestMyFileManagerClient::ftpPutToSilentServerStalls()
{
    TestSilentFtpServer silent;
    QVERIFY(silent.listen());
    QVERIFY(writeFileClientTest(path("wallpaper.png"), "png"));
    QFile source(path("wallpaper.png"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* client = newClient();
    client->setStallInterval(200);
    const QUrl remote(QStringLiteral("ftp://anonymous@127.0.0.1:%1/public").arg(silent.port()));
    QTest::ignoreMessage(QtWarningMsg, "FTP put stalled for 200 ms, abort");
    QVERIFY(client->startSend(commandUrl(), E::FILE_WALLPAPER, 0x55000005, E::TXRX_PC, remote, "wallpaper.png",
                              &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(m_events.filter("finished"), QStringList{QStringLiteral("finished 0 Transfert stalled")});
    QVERIFY(!client->isRunning());
    // The session given up ends once the server greets (the framework keeps it until then).
    QVERIFY(silent.release());
    QCOMPARE(m_events.filter("finished").size(), 1);
}

// The stream side spoken by another WebSocket implementation (Python's websockets).
void TestMyFileManagerClient::pythonPeerTakesSendAndFeedsRead()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString script = QFINDTESTDATA("wsfilepeer.py");
    QVERIFY(!script.isEmpty());
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import websockets")}) != 0)
        QSKIP("python3-websockets is not installed");
    const quint32 address = m_master->absoluteAddress();
    const auto startPeer = [&](QProcess& peer, const QStringList& arguments) {
        peer.start(python, QStringList{script} + arguments);
        QVERIFY(peer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(peer.canReadLine(), WaitFileClientTest);
    };

    // The client sends, the peer stores.
    const QByteArray content = bytesFileClientTest(40000, 12);
    QVERIFY(writeFileClientTest(path("source.bin"), content));
    QProcess receiver;
    startPeer(receiver, {QStringLiteral("receive"), path("peer.bin"), QString::number(content.size())});
    const quint16 receiverPort = quint16(receiver.readLine().trimmed().toUInt());
    FakeMasterFrame accept;
    accept.addressFormat = 0x18;
    accept.txType = 3;
    accept.txAddr = address;
    accept.rxType = 2;
    accept.command = E::COACKN;
    m_master->setScript(E::COSETDATA, {accept.toWire()});
    QFile source(path("source.bin"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    MyFileManagerClient* sender = newClient();
    sender->setServerPort(receiverPort);
    QVERIFY(sender->startSend(commandUrl(), E::FILE_APPLICATION, address, E::TXRX_PC,
                              QUrl(QStringLiteral("ws://127.0.0.1:17484")), QStringLiteral("/peer.bin"), &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    QCOMPARE(m_events.filter("finished").last(), QStringLiteral("finished 1 "));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.state(), QProcess::NotRunning, WaitFileClientTest);
    QCOMPARE(receiver.exitCode(), 0);
    QCOMPARE(receiver.readAll().trimmed(), QByteArray("messages 8"));
    QVERIFY(readFileClientTest(path("peer.bin")) == content);

    // The peer sends, the client reads and checks the digest.
    QProcess feeder;
    startPeer(feeder, {QStringLiteral("send"), path("source.bin")});
    const quint16 feederPort = quint16(feeder.readLine().trimmed().toUInt());
    MyFileTransfertProtocol::ReadReply reply;
    reply.moduleType = quint8(address >> 24);
    reply.size = quint32(content.size());
    reply.md5 = QCryptographicHash::hash(content, QCryptographicHash::Md5);
    FakeMasterFrame readReply = accept;
    readReply.command = E::CODATA;
    readReply.data = MyFileTransfertProtocol::encodeReadReply(reply);
    m_master->setScript(E::COASKDATA, {readReply.toWire()});
    MyFileManagerClient* reader = newClient();
    reader->setServerPort(feederPort);
    QVERIFY(reader->startRead(commandUrl(), E::FILE_APPLICATION, path("fed.bin"), E::TXRX_PC, address));
    QTRY_COMPARE_WITH_TIMEOUT(count("finished"), 2, WaitFileClientTest);
    QCOMPARE(m_events.filter("finished").last(), QStringLiteral("finished 1 "));
    QCOMPARE(m_events.filter("progress").size(), 8 + 8);
    QTRY_COMPARE_WITH_TIMEOUT(feeder.state(), QProcess::NotRunning, WaitFileClientTest);
    QCOMPARE(feeder.exitCode(), 0);
    QVERIFY(readFileClientTest(path("fed.bin")) == content);
}

// Replies from another module, to another TX type, with a wrong first byte or a
// wrong sub-command leave the wait running; the request is sent again.
void TestMyFileManagerClient::repliesThatAreNotOurs()
{
    const quint32 address = m_master->absoluteAddress();
    MyFileTransfertProtocol::ReadReply reply;
    reply.moduleType = quint8(address >> 24);
    reply.size = 10;
    reply.md5 = QByteArray(16, 'm');
    FakeMasterFrame fromOther;
    fromOther.addressFormat = 0x18;
    fromOther.txType = 3;
    fromOther.txAddr = address + 1;
    fromOther.rxType = 2;
    fromOther.command = E::CODATA;
    fromOther.data = MyFileTransfertProtocol::encodeReadReply(reply);
    FakeMasterFrame toOtherType = fromOther;
    toOtherType.txAddr = address;
    toOtherType.rxType = 0;
    FakeMasterFrame wrongFirst = toOtherType;
    wrongFirst.rxType = 2;
    wrongFirst.data[0] = char(wrongFirst.data.at(0) + 1);
    FakeMasterFrame wrongSub = toOtherType;
    wrongSub.rxType = 2;
    wrongSub.data[1] = char(6);
    FakeMasterFrame refusalFromOther = fromOther;
    refusalFromOther.command = E::CONACK;
    refusalFromOther.data = QByteArray(1, char(E::ERRPARAM));
    m_master->setScript(E::COASKDATA, {fromOther.toWire(), toOtherType.toWire(), wrongFirst.toWire(),
                                       wrongSub.toWire(), refusalFromOther.toWire()});
    MyFileManagerClient* client = newClient();
    client->setWaitInterval(200);
    QTest::ignoreMessage(QtWarningMsg, "Error wrong submcmd :  6");
    QTest::ignoreMessage(QtWarningMsg, "Error wrong submcmd :  6");
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC, address));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    QCOMPARE(m_events, QStringList{QStringLiteral("finished 0 Transfert timeout")});
    int requests = 0;
    for (const FakeMasterFrame& frame : m_master->receivedFrames())
        requests += frame.command == E::COASKDATA ? 1 : 0;
    QCOMPARE(requests, 2);
}

// A late accept of the first request opens the stream; the accept of the
// second is then no answer to anything.
void TestMyFileManagerClient::lateAcceptAfterSecondRequest()
{
    const QByteArray content = bytesFileClientTest(7000, 13);
    QVERIFY(writeFileClientTest(path("source.bin"), content));
    QFile source(path("source.bin"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    m_master->setCommandFault(E::COSETDATA, FakeMaster::delay(300));
    MyFileManagerClient* client = newClient();
    client->setWaitInterval(200);
    QVERIFY(client->startSend(commandUrl(), E::FILE_APPLICATION, m_master->absoluteAddress(), E::TXRX_PC,
                              QUrl(QStringLiteral("wss://127.0.0.1:17484")), path("stored.obx"), &source));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    QTest::qWait(500);
    QCOMPARE(m_events.filter("finished"), QStringList{QStringLiteral("finished 1 ")});
    QTRY_COMPARE_WITH_TIMEOUT(m_statusCodes.size(), 1, WaitFileClientTest);
    QCOMPARE(m_statusCodes.first(), 0);
    QVERIFY(readFileClientTest(path("stored.obx")) == content);
    QVERIFY(!client->isWaitTimerActive());
}

void TestMyFileManagerClient::errorDumpNamesEveryField()
{
    MyFileTransfertProtocol::ReadReply reply;
    reply.moduleType = quint8(m_master->absoluteAddress() >> 24);
    reply.size = 10;
    reply.md5 = QByteArray(16, 'm');
    FakeMasterFrame frame;
    frame.addressFormat = 0x18;
    frame.txType = 3;
    frame.txAddr = m_master->absoluteAddress();
    frame.rxType = 2;
    frame.command = E::CODATA;
    frame.data = MyFileTransfertProtocol::encodeReadReply(reply);
    m_master->setScript(E::COASKDATA, {frame.toWire()});
    MyFileManagerClient* client = newClient();
    disconnect(m_master.get(), &FakeMaster::transferListening, client, nullptr);
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close(); // nobody listens there any more
    client->setServerPort(port);
    QVERIFY(client->startRead(commandUrl(), E::FILE_STATUS_LOG_DB, path("local.db"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    const QString end = m_events.filter("finished").last();
    const QString expected = QStringLiteral(
        "(m_mode:1; m_wantedFile:1; m_retry:1; m_serverPort:%1; m_remoteUrl:; m_commandUrl:%2; m_remotePath:; "
        "m_rxAbsAddr:52000100; m_txType:2; m_bytesProcessed:0; m_bytesTotal:10)")
                                 .arg(port)
                                 .arg(commandUrl().toString());
    QVERIFY2(end.startsWith(QStringLiteral("finished 0 Error occured on WebSocket: 0-")) && end.endsWith(expected),
             qPrintable(end));
    QVERIFY(!QFile::exists(path("local.db")));
}

// An MD5 of 15 bytes (or a length past the end) is refused with the decode error.
void TestMyFileManagerClient::undecodableReadReply()
{
    FakeMasterFrame frame;
    frame.addressFormat = 0x18;
    frame.txType = 3;
    frame.txAddr = m_master->absoluteAddress();
    frame.rxType = 2;
    frame.command = E::CODATA;
    frame.data = QByteArray("\x52\x0c\x00\x00\x00\x0a\x00\x00\x00\x0f", 10) + QByteArray(15, 'm');
    m_master->setScript(E::COASKDATA, {frame.toWire()});
    MyFileManagerClient* client = newClient();
    QTest::ignoreMessage(QtWarningMsg, "Error reading datastream");
    QVERIFY(client->startRead(commandUrl(), E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    runForTreatComPc(SettleFileClientTest);
    QCOMPARE(m_events, QStringList{QStringLiteral("finished 0 Unable to decode received information about file")});
    QVERIFY(!client->isWaitTimerActive());
    QVERIFY(!QFile::exists(path("local.obx")));
}

void TestMyFileManagerClient::streamUsesTheSessionHostOnly()
{
    const QByteArray content = bytesFileClientTest(6000, 14);
    QVERIFY(writeFileClientTest(path("zorvapp.obx"), content));
    MyFileManagerClient* client = newClient();
    QUrl session = commandUrl();
    session.setUserInfo(QStringLiteral("installer:secret"));
    session.setPath(QStringLiteral("/elsewhere"));
    session.setQuery(QStringLiteral("type=82"));
    QVERIFY(client->startRead(session, E::FILE_APPLICATION, path("local.obx"), E::TXRX_PC,
                              m_master->absoluteAddress()));
    QVERIFY(waitForTreatComPc([&] { return count("finished") == 1; }, WaitFileClientTest));
    QCOMPARE(m_events.filter("finished").last(), QStringLiteral("finished 1 "));
    QVERIFY(readFileClientTest(path("local.obx")) == content);
}

AMBERVAULT_TEST_GUILESS(TestMyFileManagerClient)
#include "tst_myfilemanagerclient.moc"

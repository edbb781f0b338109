/*
 * Drives a MyFileManagerServer directly, with plain QWebSocket clients on the local host. A test
 * takes a server from newServer(), sets the white list, calls write() with the path, size, MD5 and
 * allowed address, then connects a socket and sends the content in slices. The result comes back
 * through the finished signal, whose first argument is the finish code, and the folder is then
 * checked for what was stored or left behind. The order matters: the white list must be set before
 * write(), and the port to connect to exists only after write() has succeeded.
 */
#include "core/transfer/myfilemanagerserver.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "support/testfailingdisk.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

namespace {

using E = MyFrameDecEnum;

// Upper bound in milliseconds for the polled waits, above the 3000 intervals set by newServer() so
// that the server's own timeouts come first.
constexpr int WaitFileServerTest = 10000;

// Returns the 16 raw bytes of the hash, not its hex text. Tests whose transfer never reaches the
// comparison pass 16 filler bytes of the same length.
QByteArray md5FileServerTest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

} // namespace

namespace {
// 4 GiB, far above the largest file sent here. The cast comes before the shift because a 32-bit
// int cannot be shifted by 32. writeRefusals() also uses the value as a marker: a row with less
// than this is one that must reach the free space query.
qint64 plentyOfSpaceServerTest()
{
    return qint64(1) << 32;
}
} // namespace

// Keeps the folder and the objects of one test at a time; init() and cleanup() renew them around
// each test function and each data row.
class TestMyFileManagerServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writeRefusals_data();
    void writeRefusals();
    void readRefusals();
    void secondConnectionAndOtherAddressClosed();
    void bigFilesAreVerified_data();
    void bigFilesAreVerified();
    void noClient();
    void noDataLeavesNoPartialFile();
    void failedReceiveKeepsTheOlderFile_data();
    void failedReceiveKeepsTheOlderFile();
    void messageBound_data();
    void messageBound();

private:
    MyFileManagerServer* newServer();
    QString path(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }
    QWebSocket* connectSocket(MyFileManagerServer* server);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Servers and sockets created by the helpers. They are deleted in cleanup(), so a test that
    // returns early from a failed check does not leak them.
    QList<QObject*> m_owned;
};

void TestMyFileManagerServer::init()
{
    // QSignalSpy records arguments as QVariant, so the enum type is registered before a spy is
    // attached to finished.
    qRegisterMetaType<MyFileManagerServer::MyFileManagerServerFinishCode>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestMyFileManagerServer::cleanup()
{
    // The servers and sockets go first, and the event loop then runs briefly for deferred
    // deletions, so that they are gone before their folder is removed.
    qDeleteAll(m_owned);
    m_owned.clear();
    QTest::qWait(10);
    m_dir.reset();
}

// Builds a server that does not depend on the machine: port 0 lets the system choose a free port,
// the folder is temporary, and the space query gives a fixed answer in place of the real disk.
// Tests shorten the intervals or replace the query afterwards, before calling write().
MyFileManagerServer* TestMyFileManagerServer::newServer()
{
    auto* server = new MyFileManagerServer;
    m_owned << server;
    server->setPort(0);
    server->setListenAddress(QHostAddress::LocalHost);
    server->setDataFolder(m_dir->path());
    server->setFirstClientInterval(3000);
    server->setNoDataInterval(3000);
    server->setFreeSpaceQuery([](const QString&) { return plentyOfSpaceServerTest(); });
    return server;
}

// Needs a successful write() first, as the port is 0 while the server is not listening. open()
// returns before the handshake is done, so callers wait on state() themselves.
QWebSocket* TestMyFileManagerServer::connectSocket(MyFileManagerServer* server)
{
    auto* socket = new QWebSocket;
    m_owned << socket;
    socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->getListeningPort())));
    return socket;
}

// Each row breaks one condition of write() and names the start of the expected warning. NotOpen as
// the mode means that the target is left out of the white list. In the last two rows freeSpace is
// -1 for no partition and 2 for a file of 3 bytes.
void TestMyFileManagerServer::writeRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("log");
    QTest::addColumn<qint64>("freeSpace");
    const qint64 plenty = plentyOfSpaceServerTest();
    QTest::newRow("empty path") << QString() << int(QIODevice::WriteOnly) << qint64(3) << "No file name specified." << plenty;
    // No such folder is created, so the trailing slash alone must cause the refusal. The next row
    // names the existing data folder through ".".
    QTest::newRow("slash") << "dir/" << int(QIODevice::WriteOnly) << qint64(3) << "File to write is a directory, abort" << plenty;
    QTest::newRow("folder") << "." << int(QIODevice::WriteOnly) << qint64(3) << "File to write is a directory, abort" << plenty;
    QTest::newRow("read only entry") << "a.bin" << int(QIODevice::ReadOnly) << qint64(3)
                                     << "File is not in whiteList for Writing" << plenty;
    QTest::newRow("not listed") << "b.bin" << int(QIODevice::NotOpen) << qint64(3)
                                << "File is not in whiteList for Writing" << plenty;
    QTest::newRow("size 0") << "a.bin" << int(QIODevice::WriteOnly) << qint64(0) << "Could not write empty file" << plenty;
    QTest::newRow("no partition for the folder") << "a.bin" << int(QIODevice::WriteOnly) << qint64(3)
                                                 << "Unable to get partition where file should be written" << qint64(-1);
    QTest::newRow("one byte short") << "a.bin" << int(QIODevice::WriteOnly) << qint64(3)
                                    << "Not enough space to store file" << qint64(2);
}

void TestMyFileManagerServer::writeRefusals()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(qint64, size);
    QFETCH(QString, log);
    QFETCH(qint64, freeSpace);
    MyFileManagerServer* server = newServer();
    // Records which folder the server asks about, so the test can tell the file's folder from the
    // file itself.
    QString askedFolder;
    server->setFreeSpaceQuery([&](const QString& folder) {
        askedFolder = folder;
        return freeSpace;
    });
    // An empty name stays empty: path() would turn it into the data folder plus a slash, which is
    // the case of another row.
    const QString target = name.isEmpty() ? QString() : path(name);
    if (mode != QIODevice::NotOpen)
        server->setWhileList({{target, QIODevice::OpenModeFlag(mode)}});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(log)));
    QVERIFY(!server->write(target, size, QByteArray(16, 'm'), QHostAddress(QHostAddress::LocalHost)));
    // Port 0 shows that a refused write() has not left the server listening.
    QCOMPARE(server->getListeningPort(), quint16(0));
    if (freeSpace < plentyOfSpaceServerTest())
        QCOMPARE(askedFolder, m_dir->path());
}

void TestMyFileManagerServer::readRefusals()
{
    MyFileManagerServer* server = newServer();
    // The outputs start with values that the first refusal must replace: size goes from 5 to 0,
    // md5 from "x" to empty, and error from ERRADDRESS to ERRPARAM.
    qint64 size = 5;
    QByteArray md5("x");
    E::CONACK_Error error = E::ERRADDRESS;
    const QHostAddress local(QHostAddress::LocalHost);
    QVERIFY(!server->read(E::FILE_WALLPAPER, size, md5, &error, local));
    QCOMPARE(error, E::ERRPARAM);
    QCOMPARE(size, qint64(0));
    QVERIFY(md5.isEmpty());
    // The folder is still empty, so the application file is missing. The same call further down
    // gives ERRLENDATA once an empty zorvapp.obx exists.
    QVERIFY(!server->read(E::FILE_APPLICATION, size, md5, &error, local));
    QCOMPARE(error, E::ERRNOPROGRAM);
    // Creates a directory under the database's name, so the path exists but is no regular file.
    QVERIFY(QDir().mkpath(path("logstatus.db")));
    QVERIFY(!server->read(E::FILE_STATUS_LOG_DB, size, md5, &error, local));
    QCOMPARE(error, E::ERRBADTYPE);
    QFile empty(path("zorvapp.obx"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(!server->read(E::FILE_APPLICATION, size, md5, &error, local));
    QCOMPARE(error, E::ERRLENDATA);
    bool ok = false;
    // The type is found although logstatus.db is a directory here, so the lookup does not need a
    // regular file. The second call must set ok back to false, since the first left it true.
    QCOMPARE(server->getFileType(path("logstatus.db"), ok), E::FILE_STATUS_LOG_DB);
    QVERIFY(ok);
    server->getFileType(path("other"), ok);
    QVERIFY(!ok);
}

// Runs two rounds, first with the address the socket really comes from, then with another one. The
// first round also proves that turning away a second socket does not disturb the transfer in
// progress.
void TestMyFileManagerServer::secondConnectionAndOtherAddressClosed()
{
    const QByteArray content(12000, 'q');
    for (const bool otherRequester : {false, true}) {
        MyFileManagerServer* server = newServer();
        QSignalSpy finished(server, &MyFileManagerServer::finished);
        const QString name = otherRequester ? QStringLiteral("other.bin") : QStringLiteral("in.bin");
        server->setWhileList({{path(name), QIODevice::WriteOnly}});
        const QHostAddress requester(otherRequester ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.1"));
        QVERIFY(server->write(path(name), content.size(), md5FileServerTest(content), requester));
        QWebSocket* first = connectSocket(server);
        // Either state ends the wait, because a socket that the server turns away may pass through
        // ConnectedState between two polls.
        QTRY_VERIFY_WITH_TIMEOUT(first->state() == QAbstractSocket::ConnectedState
                                     || first->state() == QAbstractSocket::UnconnectedState,
                                 WaitFileServerTest);
        if (otherRequester) {
            QTRY_COMPARE_WITH_TIMEOUT(first->state(), QAbstractSocket::UnconnectedState, WaitFileServerTest);
            QCOMPARE(first->closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
            QVERIFY(!QFile::exists(path(name)));
            continue;
        }
        QCOMPARE(first->state(), QAbstractSocket::ConnectedState);
        QWebSocket* second = connectSocket(server);
        QTRY_COMPARE_WITH_TIMEOUT(second->closeCode(), QWebSocketProtocol::CloseCodePolicyViolated, WaitFileServerTest);
        QCOMPARE(second->closeReason(), QStringLiteral("Too much client connected"));
        // Slices within the stream's message bound.
        first->sendBinaryMessage(content.left(5000));
        first->sendBinaryMessage(content.mid(5000, 5000));
        // The last 2000 bytes: 5000 + 5000 + 2000 make the announced 12000, in the three messages
        // counted below.
        first->sendBinaryMessage(content.mid(10000));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, WaitFileServerTest);
        QCOMPARE(finished.at(0).at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
                 MyFileManagerServer::FinishOk);
        QCOMPARE(finished.at(0).at(2).toBool(), true);
        QCOMPARE(server->getReceivedMessageCount(), 3);
        QFile stored(path("in.bin"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(stored.readAll() == content);
    }
}

// The sizes are 1048575 and 1048576 bytes, the last below 1 MiB and 1 MiB itself. The MD5 must be
// checked on both sides of that border.
void TestMyFileManagerServer::bigFilesAreVerified_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("0xFFFFF") << 0xFFFFF;
    QTest::newRow("0x100000") << 0x100000;
}

void TestMyFileManagerServer::bigFilesAreVerified()
{
    QFETCH(int, size);
    const QByteArray content(size, 'b');
    MyFileManagerServer* server = newServer();
    QSignalSpy finished(server, &MyFileManagerServer::finished);
    server->setWhileList({{path("big.bin"), QIODevice::WriteOnly}});
    QByteArray wrong = md5FileServerTest(content);
    // Flipping the lowest bit of one byte always gives a different hash, whatever the content is.
    wrong[0] = char(wrong.at(0) ^ 1);
    QVERIFY(server->write(path("big.bin"), size, wrong, QHostAddress(QHostAddress::LocalHost)));
    QWebSocket* socket = connectSocket(server);
    QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::ConnectedState, WaitFileServerTest);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MD5 hashes do not match, abort"));
    // mid() shortens the last slice: 0x100000 bytes make 189 slices of 5536 and one of 2272.
    for (int at = 0; at < size; at += 5536)
        socket->sendBinaryMessage(content.mid(at, 5536));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, WaitFileServerTest);
    QCOMPARE(finished.at(0).at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
             MyFileManagerServer::FinishBadMd5);
    QVERIFY(!QFile::exists(path("big.bin")));
}

void TestMyFileManagerServer::noClient()
{
    MyFileManagerServer* server = newServer();
    // Only this interval can end the transfer, since no socket ever connects. It is short to keep
    // the test quick.
    server->setFirstClientInterval(100);
    QSignalSpy finished(server, &MyFileManagerServer::finished);
    // A ReadWrite entry is enough for write(), just as WriteOnly is in the other tests.
    server->setWhileList({{path("in.bin"), QIODevice::ReadWrite}});
    QVERIFY(server->write(path("in.bin"), 10, QByteArray(16, 'm'), QHostAddress(QHostAddress::LocalHost)));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, WaitFileServerTest);
    QCOMPARE(finished.at(0).at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
             MyFileManagerServer::FinishNoClient);
    // The server must also stop listening when it gives up.
    QCOMPARE(server->getListeningPort(), quint16(0));
}

void TestMyFileManagerServer::noDataLeavesNoPartialFile()
{
    MyFileManagerServer* server = newServer();
    server->setNoDataInterval(150);
    QSignalSpy finished(server, &MyFileManagerServer::finished);
    server->setWhileList({{path("in.bin"), QIODevice::WriteOnly}});
    QVERIFY(server->write(path("in.bin"), 10, QByteArray(16, 'm'), QHostAddress(QHostAddress::LocalHost)));
    QWebSocket* socket = connectSocket(server);
    QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::ConnectedState, WaitFileServerTest);
    // 3 of the 10 announced bytes, so the transfer has started but cannot complete, and the 150 ms
    // without data run out.
    socket->sendBinaryMessage("abc");
    QTest::ignoreMessage(QtWarningMsg, "MyFileManagerServer did not receive any data. Timeout !");
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, WaitFileServerTest);
    QCOMPARE(finished.at(0).at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
             MyFileManagerServer::FinishNoData);
    QVERIFY(!QFile::exists(path("in.bin")));
}

// The fault text selects what failedReceiveKeepsTheOlderFile() breaks, and code is the finish code
// it must lead to. The three disk faults share FinishAborted.
void TestMyFileManagerServer::failedReceiveKeepsTheOlderFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("bad MD5") << "md5" << int(MyFileManagerServer::FinishBadMd5);
    QTest::newRow("no more data") << "silence" << int(MyFileManagerServer::FinishNoData);
    QTest::newRow("disk full") << "full" << int(MyFileManagerServer::FinishAborted);
    QTest::newRow("sync EIO") << "sync" << int(MyFileManagerServer::FinishAborted);
    QTest::newRow("rename EIO") << "rename" << int(MyFileManagerServer::FinishAborted);
}

// A file already there is replaced only by a whole, checked, synced copy.
void TestMyFileManagerServer::failedReceiveKeepsTheOlderFile()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    // The same object is opened again at the end. QFile opens by name, so it would read the new
    // content if the file had been replaced.
    QFile older(path("in.bin"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older file");
    older.close();
    const QByteArray content(20000, 'c');
    QByteArray md5 = md5FileServerTest(content);
    if (fault == "md5")
        md5[0] = char(md5.at(0) ^ 1);
    // Only "sync" and "rename" fail at a step. "full" works through the other arguments, ENOSPC
    // and 1000, which is less than the first slice of 5536 bytes. "md5" and "silence" run with
    // None, EIO and -1, and get past the disk to their own failures.
    const TestFailingDisk::Step step = fault == "sync"     ? TestFailingDisk::Sync
                                       : fault == "rename" ? TestFailingDisk::Rename
                                                           : TestFailingDisk::None;
    TestFailingDisk disk(step, fault == "full" ? ENOSPC : EIO, fault == "full" ? 1000 : -1);
    MyFileManagerServer* server = newServer();
    server->setNoDataInterval(150);
    QSignalSpy finished(server, &MyFileManagerServer::finished);
    server->setWhileList({{path("in.bin"), QIODevice::WriteOnly}});
    QVERIFY(server->write(path("in.bin"), content.size(), md5, QHostAddress(QHostAddress::LocalHost)));
    QWebSocket* socket = connectSocket(server);
    QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::ConnectedState, WaitFileServerTest);
    // The silent sender stops after 100 of 20000 bytes. The other rows send everything: three
    // slices of 5536 and one of 3392.
    const QByteArray sent = fault == "silence" ? content.left(100) : content;
    for (int at = 0; at < sent.size(); at += 5536)
        socket->sendBinaryMessage(sent.mid(at, 5536));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, WaitFileServerTest);
    QCOMPARE(int(finished.at(0).at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>()), code);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older file"));
    // The pattern and the Hidden flag would also list a leftover partial file whose name begins
    // with in.bin, so this proves that the older file is alone.
    QCOMPARE(QDir(m_dir->path()).entryList({"in.bin*"}, QDir::Files | QDir::Hidden), QStringList{"in.bin"});
}

// Tests the limit from both sides: a message of exactly MaxStreamMessageBytes is taken, one byte
// more closes the connection.
void TestMyFileManagerServer::messageBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("largest slice") << MyFileTransfertProtocol::MaxStreamMessageBytes << true;
    QTest::newRow("one byte more") << MyFileTransfertProtocol::MaxStreamMessageBytes + 1 << false;
}

void TestMyFileManagerServer::messageBound()
{
    QFETCH(int, size);
    QFETCH(bool, taken);
    MyFileManagerServer* server = newServer();
    server->setWhileList({{path("in.bin"), QIODevice::WriteOnly}});
    QVERIFY(server->write(path("in.bin"), 100000, QByteArray(16, 'm'), QHostAddress(QHostAddress::LocalHost)));
    QWebSocket* socket = connectSocket(server);
    QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::ConnectedState, WaitFileServerTest);
    socket->sendBinaryMessage(QByteArray(size, 'd'));
    if (taken) {
        QTRY_COMPARE_WITH_TIMEOUT(server->getReceivedMessageCount(), 1, WaitFileServerTest);
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    } else {
        // The count is 0 from the start, so it proves something only once the socket has been
        // closed. That is why this wait comes first.
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, WaitFileServerTest);
        QCOMPARE(socket->closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        QCOMPARE(server->getReceivedMessageCount(), 0);
    }
}

// The .moc file included after this line is needed because the Q_OBJECT class is declared in a
// .cpp file.
AMBERVAULT_TEST_GUILESS(TestMyFileManagerServer)
#include "tst_myfilemanagerserver.moc"

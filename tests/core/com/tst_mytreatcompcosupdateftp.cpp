/*
 * Runs the OS file upload of MyTreatComPc end to end: a fake master answers the bus requests and
 * an FTP receiver on this machine takes the file. Each test starts from the fresh rig, receiver
 * and signal record that init() builds, registers a module on the master, starts
 * subTask_SendXolmOSFile() and then lets waitEnd() collect the end status. The answer to the
 * address request decides where the FTP session goes, so the tests steer success and failure
 * mostly through those bytes. Results are checked on several sides: the signals recorded in
 * OutcomeFtpTest, the paths and bytes held by the receiver, and the state left in the manager and
 * the QFile.
 */
#include "core/com/myconnectionmanager.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testftpreceiver.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr quint32 Xolm05AdrFtpTest = 0x55000031;
constexpr quint32 Xolm02AdrFtpTest = 0x32000032;
constexpr quint32 JalenAdrFtpTest = 0x29000033;
// Upper bound for waitEnd(). It lies far above the limits of 400 and 300 that two tests set on the
// manager, so reaching it means that no end came at all.
constexpr int WaitFtpTest = 30000;

// A fixed seed gives the same bytes on every run, so a failed comparison can be repeated. Values
// cover 0 to 255, including zero bytes and line ends, which a text-mode transfer or string
// handling would damage.
QByteArray bytesFtpTest(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// Starts with the same 0x03 as the address answers, but the guard word sits where those carry the
// address type, so no address can be read from it.
QByteArray guardAnswerFtpTest()
{
    QByteArray answer(1, char(0x03));
    answer.append(MyFrameDecEnum::GuardWord);
    return answer;
}

// Prefix lengths below 1 are skipped: Qt reports -1 when the length is unknown, and a length of 0
// would match every address.
bool coveredFtpTest(const QHostAddress& address)
{
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            if (entry.prefixLength() > 0 && address.isInSubnet(entry.ip(), entry.prefixLength()))
                return true;
        }
    }
    return false;
}

// A documentation address that no interface of this machine reaches.
QHostAddress unreachableFtpTest()
{
    for (const char* text : {"198.51.100.50", "203.0.113.50", "192.0.2.50"}) {
        const QHostAddress address(QString::fromLatin1(text));
        if (!coveredFtpTest(address))
            return address;
    }
    // A null address means that each candidate is covered; failures() then skips the rows that
    // need an unreachable one.
    return QHostAddress();
}

// Builds 0x03, type 0x01, the IPv4 address with its highest byte first, then optionally a 24-bit
// netmask: 10 bytes with the mask, 6 without. For example, 0xC6336432 is appended as c6 33 64 32,
// since each cast to char keeps only the low 8 bits of the shifted value.
QByteArray addressAnswerFtpTest(const QHostAddress& address, bool withNetmask)
{
    const quint32 ip = address.toIPv4Address();
    QByteArray answer = QByteArray::fromHex("0301");
    answer.append(char(ip >> 24)).append(char(ip >> 16)).append(char(ip >> 8)).append(char(ip));
    if (withNetmask)
        answer.append(QByteArray::fromHex("ffffff00"));
    return answer;
}

// Keys for the rows of failures(), carried as int in the data table. They are not protocol codes.
// FtpNotEthernet and FtpMissingFile have no case in the switch there: they act through the choice
// of module and of file name.
enum FtpFailureFtpTest {
    FtpIpv6,
    FtpNoInterface,
    FtpNoInterfaceNoMask,
    FtpRefusedStore,
    FtpNotOnLan,
    FtpNotEthernet,
    FtpBroadcast,
    FtpMissingFile,
    FtpNackToAddress,
};

} // namespace

// Records what the manager signals, in order of arrival. The lambdas hold a pointer to this object
// while the connections live as long as the manager, so the object must stay in place and outlive
// the manager it is attached to.
struct OutcomeFtpTest
{
    QList<int> ends;
    QList<int> progress;
    QStringList infos;

    void attach(MyTreatComPc& manager)
    {
        QObject::connect(&manager, &MyTreatComPc::endofSubTask, &manager,
                         [this](MyTreatComPc::returnOfTaskStatus status) { ends << int(status); });
        QObject::connect(&manager, &MyTreatComPc::subtask_upDateProcent, &manager,
                         [this](int value) { progress << value; });
        QObject::connect(&manager, &MyTreatComPc::taskInfo, &manager,
                         [this](QString text, MyTreatComPc::EnumSubTask task, int index, MyTreatComPc::ComError error) {
                             // Flattens a message to text|task|index|error, so a test can look for
                             // one exact string such as "Not connected to LAN !|8|0|1".
                             infos << QStringLiteral("%1|%2|%3|%4").arg(text).arg(int(task)).arg(index).arg(int(error));
                         });
    }
};

class TstMyTreatComPcOsUpdateFtp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void uploads_data();
    void uploads();
    void guardWordAnswerWaitedPast();
    void guardWordsForEverGiveUp();
    void silentFtpServerGivesUp();
    void badNames_data();
    void badNames();
    void failures_data();
    void failures();
    void stopMidUpload();
    void progressFromSizes();

private:
    TestTreatComPcRig m_rig;
    int waitEnd();
    QString writeFile(const QByteArray& bytes);

    std::unique_ptr<TestFtpReceiver> m_receiver;
    OutcomeFtpTest m_outcome;
};

void TstMyTreatComPcOsUpdateFtp::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyTreatComPcOsUpdateFtp::init()
{
    QVERIFY(m_rig.create());
    m_receiver = std::make_unique<TestFtpReceiver>();
    QVERIFY(m_receiver->listen());
    // Checked before the next line replaces it, so the default FTP port is verified ahead of each
    // test.
    QCOMPARE(m_rig.manager->getFtpPort(), quint16(21));
    m_rig.manager->setFtpPort(m_receiver->port());
    // Cleared because some tests compare the total number of ends, not just the new ones.
    // Attaching comes before open(), so signals sent while opening are recorded too.
    m_outcome = OutcomeFtpTest();
    m_outcome.attach(*m_rig.manager);
    QVERIFY(m_rig.open());
}

void TstMyTreatComPcOsUpdateFtp::cleanup()
{
    // The manager ends its FTP session before the receiver goes.
    m_rig.destroy();
    m_receiver.reset();
}

// Returns the status of the one end signal that arrives after the call, -2 if none comes in time,
// or -1 if more than one comes. Call it straight after starting the sub-task: an end already
// recorded counts as old and would lead to -2.
int TstMyTreatComPcOsUpdateFtp::waitEnd()
{
    const int before = m_outcome.ends.size();
    if (!waitForTreatComPc([&] { return m_outcome.ends.size() > before; }, WaitFtpTest))
        return -2;
    // Keeps running a little after the first end, so that a wrongly repeated end signal is
    // noticed.
    runForTreatComPc(100);
    if (m_outcome.ends.size() != before + 1)
        return -1;
    return m_outcome.ends.last();
}

// Returns the path, or an empty string if the write fails. The local QFile flushes and closes when
// it goes out of scope, so the caller's own QFile sees the full content. The name is fixed: a
// second call in the same test overwrites the first file.
QString TstMyTreatComPcOsUpdateFtp::writeFile(const QByteArray& bytes)
{
    const QString path = m_rig.root->path() + "/upload.bin";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TstMyTreatComPcOsUpdateFtp::uploads_data()
{
    QTest::addColumn<bool>("touchScreen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("answer");
    // Read as 0x03, address type 01, loopback address 7f000001 and netmask ff000000. Loopback
    // brings the upload to the receiver on this machine. The later rows change only the type byte
    // or leave out the mask, and must upload just the same.
    const QByteArray ip4 = QByteArray::fromHex("03017f000001ff000000");
    QTest::newRow("type 85 in /public/") << true << QStringLiteral("/public/os.tar.gz") << ip4;
    // uploads() does not use the answer column when touchScreen is false; the master's preset
    // answer applies to this row.
    QTest::newRow("type 50 at the root") << false << QStringLiteral("/os.tar.gz") << ip4;
    QTest::newRow("address type 0") << true << QStringLiteral("/public/os.tar.gz")
                                    << QByteArray::fromHex("03007f000001ff000000");
    QTest::newRow("address type 129") << true << QStringLiteral("/public/os.tar.gz")
                                      << QByteArray::fromHex("03817f000001ff000000");
    QTest::newRow("address type 5, IPv4 with IPv6") << true << QStringLiteral("/public/os.tar.gz")
                                                    << QByteArray::fromHex("03057f000001ff000000");
    QTest::newRow("no netmask") << true << QStringLiteral("/public/os.tar.gz") << QByteArray::fromHex("03017f000001");
}

void TstMyTreatComPcOsUpdateFtp::uploads()
{
    QFETCH(bool, touchScreen);
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    std::unique_ptr<QBaseModule> module;
    if (touchScreen) {
        m_rig.master->addModule(Xolm05AdrFtpTest).ethAddressAnswer = answer;
        module = std::make_unique<MyXolm05Module>(Xolm05AdrFtpTest, QVersionNumber(1), QVersionNumber(1));
    } else {
        m_rig.master->addModule(Xolm02AdrFtpTest);
        module = std::make_unique<QXolm02Module>(QBaseModuleDefs::XOLM02, Xolm02AdrFtpTest, QVersionNumber(1),
                                                 QVersionNumber(1));
    }
    const QByteArray bytes = bytesFtpTest(300000, 11);
    QFile file(writeFile(bytes));
    // Only the second string of the pair shows up in the expected remote path; "local" does not.
    // The directory part, /public/ or the root, depends on the module.
    QCOMPARE(m_rig.manager->subTask_SendXolmOSFile(module.get(), &file,
                                               qMakePair(QStringLiteral("local"), QStringLiteral("os.tar.gz"))),
             MyTreatComPc::ComSuccess);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskSendXolmOs);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(m_receiver->paths(), QStringList({path}));
    QVERIFY(m_receiver->file(path) == bytes);
    QCOMPARE(m_rig.manager->getLastError(), MyTreatComPc::ComSuccess);
    QVERIFY(!m_outcome.progress.isEmpty());
    QCOMPARE(m_outcome.progress.last(), 100);
    QVERIFY(!file.isOpen());
    QVERIFY(dynamic_cast<MyBaseIpModule*>(module.get())->isConnected());
    // The LAN status, then the address with its 0x04.
    QList<quint8> commands;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames())
        commands << frame.command;
    // The whole list is compared, so a repeated or additional request fails the test as well.
    QCOMPARE(commands, QList<quint8>({MyFrameDecEnum::COETHSTAT, MyFrameDecEnum::COETH}));
    QCOMPARE(m_rig.master->receivedFrames().at(1).data, QByteArray(1, char(0x04)));
}

void TstMyTreatComPcOsUpdateFtp::guardWordAnswerWaitedPast()
{
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(Xolm05AdrFtpTest);
    MyXolm05Module module(Xolm05AdrFtpTest, QVersionNumber(1), QVersionNumber(1));
    // The scripted replies must be ready before the manager sends anything, so the request they
    // answer is built here by hand with the manager's own PC type and the module's address.
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(m_rig.manager->getPcComType());
    request.rxType = 3;
    request.rxAddr = Xolm05AdrFtpTest;
    // Two replies to one request: the guard word first, then the real address. The upload may only
    // start from the second.
    m_rig.master->setScript(MyFrameDecEnum::COETH,
                        {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COETH, guardAnswerFtpTest()).toWire(),
                         FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COETH, emulated.ethAddressAnswer).toWire()});
    const QByteArray bytes = bytesFtpTest(1000, 12);
    QFile file(writeFile(bytes));
    QCOMPARE(m_rig.manager->subTask_SendXolmOSFile(&module, &file, qMakePair(QString(), QStringLiteral("prj.md5"))),
             MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(m_receiver->file(QStringLiteral("/public/prj.md5")), bytes);
}

// A peer that keeps answering with guard words: the address wait has its limit.
void TstMyTreatComPcOsUpdateFtp::guardWordsForEverGiveUp()
{
    m_rig.master->addModule(Xolm05AdrFtpTest);
    MyXolm05Module module(Xolm05AdrFtpTest, QVersionNumber(1), QVersionNumber(1));
    // Suppresses the emulated module's own address answer. Otherwise that answer would end the
    // wait and the upload would go ahead.
    m_rig.master->setCommandFault(MyFrameDecEnum::COETH, FakeMaster::drop());
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(m_rig.manager->getPcComType());
    request.rxType = 3;
    request.rxAddr = Xolm05AdrFtpTest;
    const QByteArray guard = FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COETH, guardAnswerFtpTest()).toWire();
    QTimer flood;
    connect(&flood, &QTimer::timeout, this, [&] { m_rig.master->sendToAll(guard); });
    // With a guard frame every 20 ms, about 20 arrive within the 400 ms limit. If each one
    // restarted the wait, it would never expire and waitEnd() would return -2.
    flood.start(20);
    m_rig.manager->setFtpAddressWaitMs(400);
    QFile file(writeFile(bytesFtpTest(1000, 14)));
    // Has to be registered before the message is logged. Qt Test also fails the test if the
    // message never appears, so this line checks the warning too.
    QTest::ignoreMessage(QtWarningMsg, "No address answer from the module within 400 ms");
    QCOMPARE(m_rig.manager->subTask_SendXolmOSFile(&module, &file, qMakePair(QString(), QStringLiteral("os.bin"))),
             MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskTimeout));
    flood.stop();
    QVERIFY(!m_rig.manager->isRetryTimerActive());
    QVERIFY(m_receiver->paths().isEmpty());
}

// An FTP server that takes the connection and never greets.
void TstMyTreatComPcOsUpdateFtp::silentFtpServerGivesUp()
{
    TestSilentFtpServer silent;
    QVERIFY(silent.listen());
    // Replaces the port of the normal receiver that init() had set.
    m_rig.manager->setFtpPort(silent.port());
    m_rig.manager->setFtpStallMs(300);
    m_rig.master->addModule(Xolm05AdrFtpTest);
    MyXolm05Module module(Xolm05AdrFtpTest, QVersionNumber(1), QVersionNumber(1));
    QFile file(writeFile(bytesFtpTest(1000, 15)));
    QTest::ignoreMessage(QtWarningMsg, "FTP upload stalled for 300 ms, abort");
    QCOMPARE(m_rig.manager->subTask_SendXolmOSFile(&module, &file, qMakePair(QString(), QStringLiteral("os.bin"))),
             MyTreatComPc::ComSuccess);
    // A stalled FTP session ends as TaskError with ComFailure, whereas a missing address answer
    // ends as TaskTimeout.
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QCOMPARE(m_rig.manager->getLastError(), MyTreatComPc::ComFailure);
    QTRY_VERIFY(!file.isOpen());
    // The session given up ends once the server greets (the framework keeps it until then).
    QVERIFY(silent.release());
}

// Names that would change the remote path or the FTP dialogue if passed on: separators and ".."
// leave the directory, "?" and "#" start the query and fragment of a URL, "%2F" decodes to a
// slash, and CR LF would end the FTP command line so that "DELE b" became a command of its own.
void TstMyTreatComPcOsUpdateFtp::badNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("slash") << QStringLiteral("a/b");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("question mark") << QStringLiteral("a?b");
    QTest::newRow("hash") << QStringLiteral("a#b");
    QTest::newRow("percent") << QStringLiteral("a%2Fb");
    QTest::newRow("control") << QStringLiteral("a\r\nDELE b");
}

void TstMyTreatComPcOsUpdateFtp::badNames()
{
    QFETCH(QString, name);
    m_rig.master->addModule(Xolm05AdrFtpTest);
    MyXolm05Module module(Xolm05AdrFtpTest, QVersionNumber(1), QVersionNumber(1));
    QFile file(writeFile("x"));
    // The refusal is immediate: the call itself returns ComTaskData, no sub-task becomes current,
    // nothing goes out on the bus and no end signal follows. The file exists and holds one byte,
    // so only the name can be the reason.
    QCOMPARE(m_rig.manager->subTask_SendXolmOSFile(&module, &file, qMakePair(QString(), name)),
             MyTreatComPc::ComTaskData);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    QVERIFY(m_outcome.ends.isEmpty());
}

void TstMyTreatComPcOsUpdateFtp::failures_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("lastError");
    // The tail |8|0|1 is the task, index and error as OutcomeFtpTest joins them; %1 takes
    // address/netmask. Without a netmask in the answer the text ends in a bare slash, as the third
    // row expects. An empty info column means that no message text is checked.
    const QString noInterface = QStringLiteral("No network interface can reach the module at address %1 !|8|0|1");
    QTest::newRow("IPv6 answer") << int(FtpIpv6) << QString() << 0;
    const QString unreachable = unreachableFtpTest().toString();
    QTest::newRow("documentation address/24, no interface")
        << int(FtpNoInterface) << noInterface.arg(unreachable + QStringLiteral("/255.255.255.0")) << 0;
    QTest::newRow("no interface, no netmask")
        << int(FtpNoInterfaceNoMask) << noInterface.arg(unreachable + QStringLiteral("/")) << 0;
    QTest::newRow("broadcast address")
        << int(FtpBroadcast) << noInterface.arg(QStringLiteral("255.255.255.255/255.0.0.0")) << 0;
    // The only row whose session gets as far as the receiver, and the only one that expects a last
    // error of 1.
    QTest::newRow("refused STOR") << int(FtpRefusedStore) << QString() << 1;
    QTest::newRow("not on the LAN") << int(FtpNotOnLan) << QStringLiteral("Not connected to LAN !|8|0|1") << 0;
    QTest::newRow("not an Ethernet module") << int(FtpNotEthernet) << QString() << 0;
    QTest::newRow("file missing") << int(FtpMissingFile) << QString() << 0;
    QTest::newRow("CONACK to the address request") << int(FtpNackToAddress) << QString() << 0;
}

// Each row must be accepted at the start and fail later through a single TaskError signal, with
// the file closed afterwards.
void TstMyTreatComPcOsUpdateFtp::failures()
{
    QFETCH(int, failure);
    QFETCH(QString, info);
    QFETCH(int, lastError);
    const quint32 address = failure == FtpNotEthernet ? JalenAdrFtpTest : Xolm05AdrFtpTest;
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(address);
    std::unique_ptr<QBaseModule> module;
    if (failure == FtpNotEthernet)
        module = std::make_unique<QJalen02Module>(address, QVersionNumber(1, 0));
    else
        module = std::make_unique<MyXolm05Module>(address, QVersionNumber(1), QVersionNumber(1));
    switch (failure) {
    case FtpIpv6:
        // Type byte 04 is refused although four address bytes and a mask follow in the usual
        // places, so the type alone decides.
        emulated.ethAddressAnswer = QByteArray::fromHex("0304c0a80132ffffff00");
        QTest::ignoreMessage(QtWarningMsg, "Only IPv4 handled");
        break;
    case FtpNoInterface:
    case FtpNoInterfaceNoMask:
        if (unreachableFtpTest().isNull())
            QSKIP("Every documentation network is reached from this machine");
        emulated.ethAddressAnswer = addressAnswerFtpTest(unreachableFtpTest(), failure == FtpNoInterface);
        break;
    case FtpBroadcast:
        emulated.ethAddressAnswer = QByteArray::fromHex("0301ffffffffff000000");
        break;
    case FtpRefusedStore:
        m_receiver->setRefuseStore(true);
        break;
    case FtpNotOnLan:
        emulated.lanConnected = false;
        break;
    case FtpNackToAddress:
        m_rig.master->setCommandFault(MyFrameDecEnum::COETH, FakeMaster::nack(quint8(MyFrameDecEnum::ERRFORMAT)));
        break;
    default:
        break;
    }
    // missing.bin is never created, yet the call below still has to return ComSuccess: the missing
    // file is reported by the end signal.
    QFile file(failure == FtpMissingFile ? m_rig.root->path() + "/missing.bin" : writeFile(bytesFtpTest(5000, 3)));
    QCOMPARE(m_rig.manager->subTask_SendXolmOSFile(module.get(), &file, qMakePair(QString(), QStringLiteral("os.bin"))),
             MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QTest::qWait(100);
    // Counts all ends since init(), unlike waitEnd(), which looks only at those arriving after its
    // call.
    QCOMPARE(m_outcome.ends.size(), 1);
    if (!info.isEmpty())
        QVERIFY2(m_outcome.infos.contains(info), qPrintable(m_outcome.infos.join(QLatin1Char(';'))));
    QCOMPARE(int(m_rig.manager->getLastError()), lastError);
    // The refused upload does reach the receiver, so its path list is not checked; exactly one
    // message must be reported instead. In the other rows no path may have been recorded.
    if (failure == FtpRefusedStore)
        QCOMPARE(m_outcome.infos.size(), 1);
    else
        QVERIFY(m_receiver->paths().isEmpty());
    QVERIFY(!file.isOpen());
}

void TstMyTreatComPcOsUpdateFtp::stopMidUpload()
{
    m_rig.master->addModule(Xolm05AdrFtpTest);
    MyXolm05Module module(Xolm05AdrFtpTest, QVersionNumber(1), QVersionNumber(1));
    // 4 MiB, so that data is still left to send when the first progress signal triggers the stop.
    QFile file(writeFile(bytesFtpTest(4 * 1024 * 1024, 13)));
    bool stopped = false;
    // Progress may still come after this function: the connection ends with it.
    QObject scope;
    connect(m_rig.manager.get(), &MyTreatComPc::subtask_upDateProcent, &scope, [&] {
        if (!stopped) {
            // Set before subTask_Stop(), so progress delivered during that call cannot request a
            // second stop. A failing QCOMPARE here leaves only the lambda, but still marks the
            // test as failed.
            stopped = true;
            QCOMPARE(m_rig.manager->subTask_Stop(), MyTreatComPc::ComSuccess);
        }
    });
    QCOMPARE(m_rig.manager->subTask_SendXolmOSFile(&module, &file, qMakePair(QString(), QStringLiteral("os.bin"))),
             MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskAborted));
    QVERIFY(stopped);
    // Leaves time for a late result of the aborted transfer; the list must still hold the single
    // TaskAborted.
    QTest::qWait(300);
    QCOMPARE(m_outcome.ends, QList<int>({int(MyTreatComPc::TaskAborted)}));
    QTRY_VERIFY(!file.isOpen());
}

// Calls the progress slot directly, with no upload running. A total of 0 must emit nothing, which
// also rules out a division by zero; 512 of 2048 gives 25.
void TstMyTreatComPcOsUpdateFtp::progressFromSizes()
{
    m_rig.manager->cb_networkReply_uploadProgress(512, 0);
    QVERIFY(m_outcome.progress.isEmpty());
    m_rig.manager->cb_networkReply_uploadProgress(512, 2048);
    QCOMPARE(m_outcome.progress, QList<int>({25}));
    // Sizes of 3 and 4 times 2^40 do not fit in 32 bits, so 75 comes out only if the percentage is
    // computed in a wider type.
    m_rig.manager->cb_networkReply_uploadProgress(qint64(3) << 40, qint64(4) << 40);
    QCOMPARE(m_outcome.progress.last(), 75);
}

AMBERVAULT_TEST_GUILESS(TstMyTreatComPcOsUpdateFtp)
#include "tst_mytreatcompcosupdateftp.moc"

/*
 * Runs whole operating-system updates against a fake master, for a bus module, for a driver behind
 * a gateway and for an ESP module, and breaks some of them on purpose. A test starts a sub-task on
 * the manager, lets the event loop run until an end is reported, then reads what the fake
 * recorded: frames, emulated memory and module state. Meanwhile an outcome object collects
 * statuses, percentages and labels from the manager's signals, so it has to be attached before a
 * sub-task starts. Helpers turn recorded frames into address and length pairs for comparison with
 * chunk lists worked out by hand.
 */
#include "core/com/myconnectionmanager.h"
#include "core/com/myzvftdi.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr quint32 BusAdrOsUpdateTest = 0x29000011;
constexpr quint32 EspAdrOsUpdateTest = 0x42000021;
constexpr quint32 GatewayAdrOsUpdateTest = 0x5A000041;
constexpr quint32 DriverAdrOsUpdateTest = 0x5B000042;
// Milliseconds granted to a whole update, not to a single frame. The wait ends as soon as the end
// is reported, so the size of this value matters only when a test fails.
constexpr int WaitOsUpdateTest = 30000;
// How long the fake holds the answer a stopped update gets late.
constexpr int LateAnswerMsOsUpdateTest = 100;

// Equal size and seed give equal bytes, so a failing image can be rebuilt. The upper bound of
// bounded is exclusive, which makes 0 to 255 the possible values.
QByteArray randomImageOsUpdateTest(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// Selects by command alone, whatever the address, and keeps the order of arrival. A repeated frame
// appears once for each time it was received, which is how the tests count resends.
QList<FakeMasterFrame> framesOfOsUpdateTest(const FakeMaster& master, quint8 command)
{
    QList<FakeMasterFrame> frames;
    for (const FakeMasterFrame& frame : master.receivedFrames()) {
        if (frame.command == command)
            frames << frame;
    }
    return frames;
}

// Joins three bytes, high byte first: 00 02 30 gives 0x230, or 560. The casts through quint8
// matter where char is signed, since a byte such as 0xF0 would otherwise be widened with its sign
// and spoil the higher bits. The data must reach at least to index at + 2.
quint32 read24OsUpdateTest(const QByteArray& data, int at)
{
    return (quint32(quint8(data.at(at))) << 16) | (quint32(quint8(data.at(at + 1))) << 8) | quint8(data.at(at + 2));
}

// Program-memory writes as (address, length), in order.
QList<QPair<quint32, int>> writesOsUpdateTest(const FakeMaster& master)
{
    // Five bytes stand before the data: three of address and two more. A payload of 405 bytes is
    // therefore listed as a write of 400. This does not suit ESP writes, whose data starts one
    // byte later.
    QList<QPair<quint32, int>> writes;
    for (const FakeMasterFrame& frame : framesOfOsUpdateTest(master, MyFrameDecEnum::COWRITEMEM))
        writes << qMakePair(read24OsUpdateTest(frame.data, 0), frame.data.size() - 5);
    return writes;
}

// The frames relayed inside the COFRAMECOPY frames, in order.
QList<FakeMasterFrame> relayedOsUpdateTest(const FakeMaster& master)
{
    // A payload that does not parse as a frame is left out of the result, so a caller that needs
    // every copy to be readable has to compare the two counts, as lightBusChunksAndRelay does.
    QList<FakeMasterFrame> inner;
    for (const FakeMasterFrame& frame : framesOfOsUpdateTest(master, MyFrameDecEnum::COFRAMECOPY)) {
        FakeMasterFrame read;
        if (FakeMasterFrame::fromRaw(frame.data, read))
            inner << read;
    }
    return inner;
}

// Selects what armOsFaults breaks. The values travel through the int column of the data table,
// since a plain enum declared here has no metatype registration of its own.
enum ArmOsFaultOsUpdateTest { NackAtErase, CorruptedBodyByte, StopDuringChunk, DroppedChunkAck };

} // namespace

// What a task manager reports while an update runs.
struct OutcomeOsUpdateTest
{
    // Statuses in order of arrival. A list instead of a single value, because a second end for the
    // same sub-task is an error that the tests look for.
    QList<int> ends;
    QList<int> progress;
    QStringList labels;

    // The lambdas keep a pointer to this object, so it must stay at its address for as long as the
    // manager can emit. The manager is also the context object, which removes the connections when
    // it is destroyed.
    void attach(MyTreatComPc& manager)
    {
        QObject::connect(&manager, &MyTreatComPc::endofSubTask, &manager,
                         [this](MyTreatComPc::returnOfTaskStatus status) { ends << int(status); });
        QObject::connect(&manager, &MyTreatComPc::subtask_upDateProcent, &manager,
                         [this](int value) { progress << value; });
        QObject::connect(&manager, &MyTreatComPc::taskIndexDescription, &manager,
                         [this](QString text) { labels << text; });
    }
};

class TstMyTreatComPcOsUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Bus module.
    void armOsRandomImageFlashed();
    void armOsChunksAndLoaderHello();
    void armOsOneByteBody();
    void armOsRefusedImages_data();
    void armOsRefusedImages();
    void armOsFaults_data();
    void armOsFaults();
    void armOsWithoutModule();
    void startWhileRunning_data();
    void startWhileRunning();
    void startFromTimeoutOfRunningUpdate();
    void moduleLeavesProjectDuringUpdate_data();
    void moduleLeavesProjectDuringUpdate();
    void firstFrameNotSent_data();
    void firstFrameNotSent();

    // Light-bus driver behind a gateway.
    void lightBusChunksAndRelay();
    void lightBusFrameLengthTooShort();
    void lightBusBodyMismatch();

    // ESP module.
    void espChunks_data();
    void espChunks();
    void espRefusals_data();
    void espRefusals();
    void lightBusAndEspRefusedImages_data();
    void lightBusAndEspRefusedImages();

private:
    TestTreatComPcRig m_rig;
    void setMaxFrameLength(quint16 length);
    // Runs a started sub-task to its end; its one status.
    int waitEnd();

    OutcomeOsUpdateTest m_outcome;
};

void TstMyTreatComPcOsUpdate::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyTreatComPcOsUpdate::init()
{
    QVERIFY(m_rig.create());
    // Assigning a fresh value empties the lists but keeps the address the lambdas will use. It is
    // done before attach and before the link opens, so nothing from an earlier row is left and
    // nothing of this one is missed.
    m_outcome = OutcomeOsUpdateTest();
    m_outcome.attach(*m_rig.manager);
    QVERIFY(m_rig.open());
}

void TstMyTreatComPcOsUpdate::cleanup()
{
    m_rig.destroy();
}

// The tests call this before they start an update, because the chunk sizes they expect follow from
// this limit.
void TstMyTreatComPcOsUpdate::setMaxFrameLength(quint16 length)
{
    m_rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(length);
}

// Returns the status of the next end, -2 if none comes in time and -1 if more than one comes. It
// counts from the moment it is entered, so an end reported inside the starting call itself would
// not be noticed here; tests of such cases read the list directly.
int TstMyTreatComPcOsUpdate::waitEnd()
{
    const int before = m_outcome.ends.size();
    if (!waitForTreatComPc([&] { return m_outcome.ends.size() > before; }, WaitOsUpdateTest))
        return -2;
    // One end only.
    runForTreatComPc(50);
    if (m_outcome.ends.size() != before + 1)
        return -1;
    return m_outcome.ends.last();
}

// ---- Bus module ---------------------------------------------------------------------

void TstMyTreatComPcOsUpdate::armOsRandomImageFlashed()
{
    // A new image in each run. The seed is logged first and repeated in the failure message, so
    // that the same 61440 bytes can be produced again.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("image seed %u", seed);
    const QByteArray image = randomImageOsUpdateTest(60 * 1024, seed);
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(BusAdrOsUpdateTest, 4);
    // Differs from the version 1.0 the module object starts with, so the later check proves that
    // the version was taken from the answer after the restart.
    emulated.helloVersion = 7;
    QJalen02Module module(BusAdrOsUpdateTest, QVersionNumber(1, 0));

    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(&module, image,
                                              QCryptographicHash::hash(image, QCryptographicHash::Sha256)),
             MyTreatComPc::ComSuccess);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskSendArmOs);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));

    // One erase, loader mode left and the complete image in program memory: together these show a
    // full pass and not merely a reported success.
    const FakeMaster::EmulatedModule* after = m_rig.master->emulatedModule(BusAdrOsUpdateTest);
    QVERIFY2(after->program.left(image.size()) == image, qPrintable(QString::number(seed)));
    QCOMPARE(after->programErases, 1);
    QVERIFY(!after->loaderMode);
    QCOMPARE(module.getVersion(), QVersionNumber(7));
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    // The header goes last, once the body is verified.
    const QList<QPair<quint32, int>> writes = writesOsUpdateTest(*m_rig.master);
    // The first 256 bytes are held back until the end. An update that breaks off during the body
    // therefore leaves no header behind.
    QCOMPARE(writes.last(), qMakePair(quint32(0), 256));
    QCOMPARE(m_outcome.progress.first(), 0);
    QCOMPARE(m_outcome.progress.last(), 100);
}

void TstMyTreatComPcOsUpdate::armOsChunksAndLoaderHello()
{
    setMaxFrameLength(700);
    // Chosen to divide evenly: 2356 bytes less the header of 256 leave 2100, which is three chunks
    // of 700.
    const QByteArray image = randomImageOsUpdateTest(2356, 5);
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(BusAdrOsUpdateTest, 4);
    // The emulated module stays in its loader after the switch to program mode, which the update
    // still counts as a success.
    emulated.staysInLoader = true;
    QJalen02Module module(BusAdrOsUpdateTest, QVersionNumber(3, 0));

    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(&module, image), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));

    QCOMPARE(writesOsUpdateTest(*m_rig.master),
             (QList<QPair<quint32, int>>({{256, 700}, {956, 700}, {1656, 700}, {0, 256}})));
    // The percentage is the end of the written range over the image size, rounded down: 956 of
    // 2356 gives 40, 1656 gives 70 and 2356 gives 100. The leading 0 comes before any chunk is
    // done, and the header write adds no step of its own.
    QCOMPARE(m_outcome.progress, QList<int>({0, 40, 70, 100}));
    const QList<FakeMasterFrame> checksums = framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COCHECKSUMEXT);
    QCOMPARE(checksums.size(), 2);
    // Start address and length, three bytes apiece. The first check covers the body alone, 0x834
    // or 2100 bytes from 0x100; the second covers the whole image, 0x934 or 2356 bytes from 0.
    QCOMPARE(checksums.at(0).data, QByteArray::fromHex("000100000834"));
    QCOMPARE(checksums.at(1).data, QByteArray::fromHex("000000000934"));
    const QList<FakeMasterFrame> loader = framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COMODELOADER);
    QCOMPARE(loader.size(), 1);
    QCOMPARE(loader.first().data, QByteArray(MyFrameDecEnum::GuardWord));
    QCOMPARE(framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COERASEMEM).first().data,
             QByteArray(MyFrameDecEnum::GuardWord) + QByteArray::fromHex("01000000"));
    QCOMPARE(framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COMODEPROGRAM).size(), 1);
    QCOMPARE(framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COREADLOCALADR).size(), 1);
    // Still in its loader: the module runs no version.
    QCOMPARE(module.getVersion(), QVersionNumber(0));
    QCOMPARE(m_rig.master->emulatedModule(BusAdrOsUpdateTest)->program.left(image.size()), image);
    // One label per reply; the hello's step has none.
    QCOMPARE(m_outcome.labels.first(), QStringLiteral("Swicth to loader mode"));
    QCOMPARE(m_outcome.labels.at(1), QStringLiteral("Erasing O.S. memory"));
    QCOMPARE(m_outcome.labels.last(), QStringLiteral("Invalid index"));
    // Two labels before the body, one for each of the three chunks, and five for the replies that
    // follow: body checksum, header write, full checksum, program mode and hello.
    QCOMPARE(m_outcome.labels.size(), 2 + 3 + 5);
}

void TstMyTreatComPcOsUpdate::armOsOneByteBody()
{
    // The smallest image that is accepted: 256 header bytes and a body of one. The body still gets
    // a write of its own ahead of the header.
    const QByteArray image = randomImageOsUpdateTest(257, 8);
    m_rig.master->addModule(BusAdrOsUpdateTest, 4);
    QJalen02Module module(BusAdrOsUpdateTest, QVersionNumber(1, 0));
    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(&module, image), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(writesOsUpdateTest(*m_rig.master), (QList<QPair<quint32, int>>({{256, 1}, {0, 256}})));
    QCOMPARE(m_rig.master->emulatedModule(BusAdrOsUpdateTest)->program.left(257), image);
}

void TstMyTreatComPcOsUpdate::armOsRefusedImages_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("withDigest");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("256 bytes, no body") << randomImageOsUpdateTest(256, 1) << false << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
    // 0x1000000 is the first size that three bytes cannot hold, and lengths are sent in three
    // bytes.
    QTest::newRow("beyond 24 bits") << QByteArray(0x1000000, 'x') << false << QByteArray();
    QTest::newRow("digest differs") << randomImageOsUpdateTest(1000, 2) << true
                                    << QCryptographicHash::hash(QByteArray("other"), QCryptographicHash::Sha256);
    // An empty digest that is passed explicitly still counts as a digest and fails to match. It
    // does not switch the check off, as the call without that argument does.
    QTest::newRow("digest empty") << randomImageOsUpdateTest(1000, 2) << true << QByteArray();
}

void TstMyTreatComPcOsUpdate::armOsRefusedImages()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, withDigest);
    QFETCH(QByteArray, digest);
    m_rig.master->addModule(BusAdrOsUpdateTest, 4);
    QJalen02Module module(BusAdrOsUpdateTest, QVersionNumber(1, 0));
    const MyTreatComPc::ComError error = withDigest ? m_rig.manager->subTask_sendArmOSFile(&module, image, digest)
                                                    : m_rig.manager->subTask_sendArmOSFile(&module, image);
    QCOMPARE(error, MyTreatComPc::ComTaskData);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    // A refused start reports through its return value alone. No end signal follows, so a caller
    // must not wait for one.
    QVERIFY(m_outcome.ends.isEmpty());
}

void TstMyTreatComPcOsUpdate::armOsFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("status");
    QTest::newRow("CONACK at erase") << int(NackAtErase) << int(MyTreatComPc::TaskError);
    QTest::newRow("one corrupted body byte") << int(CorruptedBodyByte) << int(MyTreatComPc::TaskError);
    QTest::newRow("stop during a chunk") << int(StopDuringChunk) << int(MyTreatComPc::TaskAborted);
    QTest::newRow("dropped chunk acknowledge") << int(DroppedChunkAck) << int(MyTreatComPc::TaskOk);
}

void TstMyTreatComPcOsUpdate::armOsFaults()
{
    QFETCH(int, fault);
    QFETCH(int, status);
    setMaxFrameLength(400);
    // With a limit of 400 the body of 1744 bytes becomes four chunks of 400 and a last one of 144,
    // starting at 256, 656, 1056, 1456 and 1856.
    const QByteArray image = randomImageOsUpdateTest(2000, 3);
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(BusAdrOsUpdateTest, 4);
    QJalen02Module module(BusAdrOsUpdateTest, QVersionNumber(2, 0));
    int writesSeen = 0;
    switch (fault) {
    case NackAtErase:
        m_rig.master->setCommandFault(MyFrameDecEnum::COERASEMEM, FakeMaster::nack(quint8(MyFrameDecEnum::ERRFORMAT)));
        break;
    case CorruptedBodyByte:
        // Lies in the third chunk, which covers 1056 to 1455. The write itself is acknowledged as
        // usual, so the damage shows only when the checksum of the body is compared.
        emulated.corruptProgramAt = 1234;
        break;
    case StopDuringChunk:
    case DroppedChunkAck:
        connect(m_rig.master.get(), &FakeMaster::frameReceived, this, [&](FakeMasterFrame frame) {
            // The counter moves for program writes only, because the command is tested first. The
            // fault is set exactly once, at the second write; the repeat of that chunk is already
            // number three and is answered normally.
            if (frame.command != MyFrameDecEnum::COWRITEMEM || ++writesSeen != 2)
                return;
            if (fault == DroppedChunkAck) {
                m_rig.master->setNextFramesFault(1, FakeMaster::drop());
            } else {
                // The order counts: the answer to this very chunk is delayed first, then the
                // sub-task is stopped, so the answer arrives when no update is waiting for it any
                // more.
                m_rig.master->setNextFramesFault(1, FakeMaster::delay(LateAnswerMsOsUpdateTest));
                QCOMPARE(m_rig.manager->subTask_Stop(), MyTreatComPc::ComSuccess);
            }
        });
        break;
    }

    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(&module, image), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), status);
    // A late answer moves nothing and ends nothing: the delayed one has left
    // the fake and been read.
    TestMain::timersOfAtMostFired(LateAnswerMsOsUpdateTest);
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QCOMPARE(m_outcome.ends.size(), 1);

    const QList<QPair<quint32, int>> writes = writesOsUpdateTest(*m_rig.master);
    const FakeMaster::EmulatedModule* after = m_rig.master->emulatedModule(BusAdrOsUpdateTest);
    switch (fault) {
    case NackAtErase:
        QVERIFY(writes.isEmpty());
        QCOMPARE(module.getVersion(), QVersionNumber(2, 0));
        break;
    case CorruptedBodyByte:
        // The five body chunks were all sent, yet the header was not, and the module is not
        // switched back to program mode. A single checksum request shows that the update ended at
        // the body check.
        QCOMPARE(writes.size(), 5);
        for (const auto& write : writes)
            QVERIFY(write.first >= 256);
        QCOMPARE(framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COCHECKSUMEXT).size(), 1);
        QCOMPARE(framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COMODEPROGRAM).size(), 0);
        break;
    case StopDuringChunk:
        // The late answer to the second chunk must not release a third one.
        QCOMPARE(writes.size(), 2);
        QCOMPARE(m_outcome.labels.last(), QStringLiteral("Task aborted by user"));
        break;
    case DroppedChunkAck:
        // The second chunk goes twice, then the rest in order.
        QCOMPARE(writes, (QList<QPair<quint32, int>>(
                             {{256, 400}, {656, 400}, {656, 400}, {1056, 400}, {1456, 400}, {1856, 144}, {0, 256}})));
        QCOMPARE(after->program.left(image.size()), image);
        break;
    }
}

void TstMyTreatComPcOsUpdate::armOsWithoutModule()
{
    QTest::ignoreMessage(QtWarningMsg, "No module given");
    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(nullptr, randomImageOsUpdateTest(1000, 1)),
             MyTreatComPc::ComTaskNoDataFrame);
    // The object exists but is marked as away, and the start is refused with a different code than
    // for a null pointer. Both refusals leave the manager free for the next sub-task.
    QJalen02Module away(BusAdrOsUpdateTest, QVersionNumber(1, 0));
    away.setAway(true);
    QTest::ignoreMessage(QtWarningMsg, "Module sets as away");
    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(&away, randomImageOsUpdateTest(1000, 1)),
             MyTreatComPc::ComTaskNoAnswer);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
}

void TstMyTreatComPcOsUpdate::startWhileRunning_data()
{
    QTest::addColumn<QString>("start");
    for (const char* start : {"bus", "light-bus", "esp", "ftp", "infrared", "images", "fonts"})
        QTest::newRow(start) << QString::fromLatin1(start);
}

// Every start refuses while another sub-task runs, and the running one is untouched.
void TstMyTreatComPcOsUpdate::startWhileRunning()
{
    QFETCH(QString, start);
    m_rig.master->addModule(BusAdrOsUpdateTest, 4);
    QJalen02Module module(BusAdrOsUpdateTest, QVersionNumber(1, 0));
    const QByteArray image = randomImageOsUpdateTest(2000, 3);
    // This update has to be under way before the second start is tried, and the rest of the test
    // checks that it still finishes as if nothing had happened.
    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(&module, image), MyTreatComPc::ComSuccess);

    // Not a valid gateway, which on an idle manager gives ComTaskData for the light-bus start.
    // Getting ComTaskBusy instead shows that the busy check comes before the check of the target.
    QJalen02Module other(EspAdrOsUpdateTest, QVersionNumber(1, 0));
    // Only names a path inside the temporary folder of the rig; this test neither creates nor
    // opens it, as the call has to be refused before the file matters.
    QFile file(QDir(m_rig.root->path()).filePath(QStringLiteral("os.bin")));
    MyTreatComPc& manager = *m_rig.manager;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error Task Busy ")));
    MyTreatComPc::ComError error = MyTreatComPc::ComSuccess;
    if (start == QLatin1String("bus"))
        error = manager.subTask_sendArmOSFile(&other, image);
    else if (start == QLatin1String("light-bus"))
        error = manager.subTask_SendXbvokArmOSFile(&other, DriverAdrOsUpdateTest, image);
    else if (start == QLatin1String("esp"))
        error = manager.subTask_SendEspOsFile(&other, image);
    else if (start == QLatin1String("ftp"))
        error = manager.subTask_SendXolmOSFile(&other, &file, {QStringLiteral("os.bin"), QStringLiteral("os.bin")});
    else if (start == QLatin1String("infrared"))
        error = manager.subTask_WriteIrCode(&other, QByteArray(10, 'x'));
    else if (start == QLatin1String("images"))
        error = manager.subTask_SendVOKENlmage(&other, false);
    else
        error = manager.subTask_SendVOKENFont(&other, false);
    QCOMPARE(error, MyTreatComPc::ComTaskBusy);
    QCOMPARE(manager.getCurrentSubTask(), MyTreatComPc::SubTaskSendArmOs);

    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(m_rig.master->emulatedModule(BusAdrOsUpdateTest)->program.left(image.size()), image);
    // One switch to the loader in total, so the refused start sent none and the running update did
    // not begin again.
    QCOMPARE(framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COMODELOADER).size(), 1);
}

// A receiver of the running update's timeout starts another: refused, and the
// first update ends once with its timeout.
void TstMyTreatComPcOsUpdate::startFromTimeoutOfRunningUpdate()
{
    // With this request dropped, the update gets no answer to its first frame and runs through its
    // repeats into the timeout.
    m_rig.master->setCommandFault(MyFrameDecEnum::COMODELOADER, FakeMaster::drop());
    QJalen02Module first(BusAdrOsUpdateTest, QVersionNumber(1, 0));
    QJalen02Module second(EspAdrOsUpdateTest, QVersionNumber(1, 0));
    const QByteArray image = randomImageOsUpdateTest(2000, 4);
    QList<int> secondStarts;
    // The signal is emitted while the first update still occupies the manager. A start from inside
    // this handler must find it busy, because the update has yet to report its end.
    connect(m_rig.manager.get(), &MyTreatComPc::timeoutOccurs, this, [&](MyFrameDec) {
        secondStarts << int(m_rig.manager->subTask_sendArmOSFile(&second, image));
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error Task Busy ")));
    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(&first, image), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskTimeout));
    // Exactly one entry: the timeout was announced once, and the attempt made from it was turned
    // down.
    QCOMPARE(secondStarts, QList<int>({int(MyTreatComPc::ComTaskBusy)}));
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    // The first update's loader switch and its three resends; nothing of the second.
    QCOMPARE(framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COMODELOADER).size(), 4);
}

void TstMyTreatComPcOsUpdate::moduleLeavesProjectDuringUpdate_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("module deleted") << QStringLiteral("delete");
    QTest::newRow("project cleared") << QStringLiteral("clear");
    QTest::newRow("project closed") << QStringLiteral("close");
    QTest::newRow("project unlinked, then closed") << QStringLiteral("unlink");
}

void TstMyTreatComPcOsUpdate::moduleLeavesProjectDuringUpdate()
{
    QFETCH(QString, how);
    m_rig.master->addModule(BusAdrOsUpdateTest, 4);
    // The project takes over the module created here. The pointer used from now on comes from the
    // project and dangles once the project drops the module.
    m_rig.project->addModule(new QJalen02Module(BusAdrOsUpdateTest, QVersionNumber(1, 0)));
    QBaseModule* module = m_rig.project->getModuleFromAddress(BusAdrOsUpdateTest);
    QVERIFY(module);
    // The image is large enough that the update is nowhere near its end when the module goes.
    QCOMPARE(m_rig.manager->subTask_sendArmOSFile(module, randomImageOsUpdateTest(20000, 6)),
             MyTreatComPc::ComSuccess);
    if (how == QLatin1String("unlink"))
        QTest::ignoreMessage(QtWarningMsg, "Project of the running sub-task unlinked, sub-task ended");
    else
        QTest::ignoreMessage(QtWarningMsg, "Module of the running sub-task left the project, sub-task ended");
    if (how == QLatin1String("delete")) {
        // Taking the module out hands its ownership to this test, which deletes it at once.
        // Nothing may use the pointer after this line.
        delete m_rig.project->takeModule(module);
    } else if (how == QLatin1String("clear")) {
        m_rig.project->clear();
    } else if (how == QLatin1String("unlink")) {
        // Unlinking alone has to end the sub-task, as the manager is no longer tied to the project
        // when the project is destroyed a moment later. That is why this row expects a warning of
        // its own.
        m_rig.manager->unlinkObx();
        m_rig.project.reset();
    } else {
        m_rig.project.reset();
    }
    // Ended at once, before anything could reach the module left behind.
    QCOMPARE(m_outcome.ends, QList<int>({int(MyTreatComPc::TaskError)}));
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QVERIFY(!m_rig.manager->isRetryTimerActive());
    // Nothing goes after the loader switch already on its way, and the sub-task ends once.
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QCOMPARE(m_rig.master->receivedFrames().size(), 1);
    QCOMPARE(int(m_rig.master->receivedFrames().first().command), int(MyFrameDecEnum::COMODELOADER));
    QCOMPARE(m_outcome.ends.size(), 1);
}

void TstMyTreatComPcOsUpdate::firstFrameNotSent_data()
{
    QTest::addColumn<QString>("update");
    QTest::newRow("bus module") << QStringLiteral("bus");
    QTest::newRow("light-bus driver") << QStringLiteral("light-bus");
    QTest::newRow("ESP module") << QStringLiteral("esp");
}

void TstMyTreatComPcOsUpdate::firstFrameNotSent()
{
    QFETCH(QString, update);
    // The link is cut before the start, so the very first frame of the update fails to go out.
    m_rig.manager->disconnectPort(QStringLiteral("link lost"));
    QJalen02Module module(BusAdrOsUpdateTest, QVersionNumber(1, 0));
    MyVedalo01Module gateway(GatewayAdrOsUpdateTest, QVersionNumber(3));
    const QByteArray image = randomImageOsUpdateTest(1000, 30);
    MyTreatComPc::ComError error = MyTreatComPc::ComSuccess;
    if (update == QLatin1String("bus"))
        error = m_rig.manager->subTask_sendArmOSFile(&module, image);
    else if (update == QLatin1String("light-bus"))
        error = m_rig.manager->subTask_SendXbvokArmOSFile(&gateway, DriverAdrOsUpdateTest, image);
    else
        error = m_rig.manager->subTask_SendEspOsFile(&module, image);
    // This failure is reported twice over, by the return value and by the end signal. It differs
    // from a refused image, where only the return value speaks.
    QVERIFY(error != MyTreatComPc::ComSuccess);
    // Ended at once, and once.
    QCOMPARE(m_outcome.ends, QList<int>({int(MyTreatComPc::TaskTimeout)}));
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QTest::qWait(50);
    QCOMPARE(m_outcome.ends.size(), 1);
}

// ---- Light-bus driver --------------------------------------------------------------

void TstMyTreatComPcOsUpdate::lightBusChunksAndRelay()
{
    setMaxFrameLength(1000);
    FakeMaster::EmulatedModule& gateway = m_rig.master->addModule(GatewayAdrOsUpdateTest);
    // Makes the emulated module pass relayed frames on, so that the driver registered next can
    // receive and answer them.
    gateway.gateway = true;
    m_rig.master->addModule(DriverAdrOsUpdateTest, 4);
    MyVedalo01Module gatewayModule(GatewayAdrOsUpdateTest, QVersionNumber(1, 0));
    QCOMPARE(gatewayModule.getAbsoluteAdr(), GatewayAdrOsUpdateTest);
    const QByteArray image = randomImageOsUpdateTest(1000, 21);

    QCOMPARE(m_rig.manager->subTask_SendXbvokArmOSFile(&gatewayModule, DriverAdrOsUpdateTest, image),
             MyTreatComPc::ComSuccess);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskSendXbvokArmOs);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));

    QCOMPARE(m_rig.master->emulatedModule(DriverAdrOsUpdateTest)->program.left(image.size()), image);
    // Counted as for the bus module: the first chunk ends at 560 of 1000 bytes, the second at 864,
    // the third at 1000.
    QCOMPARE(m_outcome.progress, QList<int>({0, 56, 86, 100}));
    // Everything goes to the gateway, without acknowledge request.
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        QCOMPARE(frame.command, quint8(MyFrameDecEnum::COFRAMECOPY));
        QCOMPARE(frame.rxAddr, GatewayAdrOsUpdateTest);
        QVERIFY(!frame.ackRequested);
    }
    const QList<FakeMasterFrame> inner = relayedOsUpdateTest(*m_rig.master);
    // Equal counts prove that each copy held a readable frame, since the helper leaves out those
    // that do not parse.
    QCOMPARE(inner.size(), m_rig.master->receivedFrames().size());
    QList<quint8> commands;
    QList<QPair<quint32, int>> writes;
    for (const FakeMasterFrame& frame : inner) {
        QCOMPARE(frame.rxAddr, DriverAdrOsUpdateTest);
        QCOMPARE(frame.txType, quint8(2));
        QVERIFY(frame.ackRequested);
        commands << frame.command;
        if (frame.command == MyFrameDecEnum::COWRITEMEM)
            writes << qMakePair(read24OsUpdateTest(frame.data, 0), frame.data.size() - 5);
    }
    // Chunks are much shorter here than the limit of 1000, at 304 bytes. From 0x100 the next ones
    // start at 0x230 and 0x360, and 136 bytes remain to reach 1000. The header closes the list, as
    // in the direct update.
    QCOMPARE(writes, (QList<QPair<quint32, int>>({{0x100, 304}, {0x230, 304}, {0x360, 136}, {0, 256}})));
    // No identification at the end.
    QCOMPARE(commands.first(), quint8(MyFrameDecEnum::COMODELOADER));
    QCOMPARE(commands.last(), quint8(MyFrameDecEnum::COMODEPROGRAM));
    QVERIFY(!commands.contains(quint8(MyFrameDecEnum::COREADLOCALADR)));
    // Without an identification there is no new version to store, and the gateway object must not
    // take one over from its driver.
    QCOMPARE(gatewayModule.getVersion(), QVersionNumber(1, 0));
}

void TstMyTreatComPcOsUpdate::lightBusFrameLengthTooShort()
{
    // Too little room for a chunk once it is wrapped for the gateway. The start still succeeds,
    // because this is noticed only when the first chunk is due: the loader switch and the erase
    // have gone out by then, and no write follows.
    setMaxFrameLength(200);
    m_rig.master->addModule(GatewayAdrOsUpdateTest).gateway = true;
    m_rig.master->addModule(DriverAdrOsUpdateTest, 4);
    MyVedalo01Module gatewayModule(GatewayAdrOsUpdateTest, QVersionNumber(1, 0));
    QCOMPARE(m_rig.manager->subTask_SendXbvokArmOSFile(&gatewayModule, DriverAdrOsUpdateTest,
                                                   randomImageOsUpdateTest(1000, 22)),
             MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QList<quint8> commands;
    for (const FakeMasterFrame& frame : relayedOsUpdateTest(*m_rig.master))
        commands << frame.command;
    QCOMPARE(commands, QList<quint8>({MyFrameDecEnum::COMODELOADER, MyFrameDecEnum::COERASEMEM}));
}

void TstMyTreatComPcOsUpdate::lightBusBodyMismatch()
{
    setMaxFrameLength(1000);
    m_rig.master->addModule(GatewayAdrOsUpdateTest).gateway = true;
    // Inside the body, which runs from 256 to 999, so the first of the two checks has to catch it.
    m_rig.master->addModule(DriverAdrOsUpdateTest, 4).corruptProgramAt = 700;
    MyVedalo01Module gatewayModule(GatewayAdrOsUpdateTest, QVersionNumber(1, 0));
    // 0x2e8 is 744, the body length of a 1000 byte image. The two CRC values depend on the image
    // and are matched by their form only.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^STM32 CRC mismatch from 0x000100 with len of 0x0002e8 : "
                                                           "[0-9a-f]{8}!= 0x[0-9a-f]{8}$")));
    QCOMPARE(m_rig.manager->subTask_SendXbvokArmOSFile(&gatewayModule, DriverAdrOsUpdateTest,
                                                   randomImageOsUpdateTest(1000, 23)),
             MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    for (const FakeMasterFrame& frame : relayedOsUpdateTest(*m_rig.master)) {
        // The header lies below 0x100 and must not be written after a failed body check.
        if (frame.command == MyFrameDecEnum::COWRITEMEM)
            QVERIFY(read24OsUpdateTest(frame.data, 0) >= 0x100);
    }
}

// ---- ESP module --------------------------------------------------------------------

void TstMyTreatComPcOsUpdate::espChunks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("chunks");
    QTest::addColumn<QList<int>>("progress");
    // 1500 bytes are two chunks of 592 and a rest of 316. Progress is rounded down: 592 of 1500
    // gives 39 and 1184 gives 78. Unlike the other two updates, this one reports no leading 0.
    QTest::newRow("1500 bytes") << 1500 << QList<int>({592, 592, 316}) << QList<int>({39, 78, 100});
    // An exact multiple must not lead to an empty chunk at the end, and together with the row
    // below it marks the edge of a full chunk.
    QTest::newRow("592 bytes") << 592 << QList<int>({592}) << QList<int>({100});
    QTest::newRow("591 bytes") << 591 << QList<int>({591}) << QList<int>({100});
    QTest::newRow("1 byte") << 1 << QList<int>({1}) << QList<int>({100});
}

void TstMyTreatComPcOsUpdate::espChunks()
{
    QFETCH(int, size);
    QFETCH(QList<int>, chunks);
    QFETCH(QList<int>, progress);
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(EspAdrOsUpdateTest);
    emulated.esp = true;
    QMiro02Module module(EspAdrOsUpdateTest, QVersionNumber(1, 0));
    const QByteArray image = randomImageOsUpdateTest(size, quint32(size));

    QCOMPARE(m_rig.manager->subTask_SendEspOsFile(&module, image), MyTreatComPc::ComSuccess);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskSendEspOs);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));

    const QList<FakeMasterFrame> asks = framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COASKDATA);
    QCOMPARE(asks.size(), 2);
    QByteArray start = QByteArray::fromHex("42ad");
    // The image size follows the two opening bytes, high byte first, and a zero closes the
    // request: 1500 is 0x5dc, so the payload is 42 ad 00 00 05 dc 00.
    start.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size)).append('\0');
    QCOMPARE(asks.at(0).data, start);
    QCOMPARE(asks.at(1).data, QByteArray::fromHex("42af"));
    QList<int> lengths;
    for (const FakeMasterFrame& frame : framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::COWRITEMEM)) {
        // An ESP write starts with four zero bytes instead of an address, so chunks are told apart
        // by their order alone. Two length bytes follow, 02 50 for 592, and six bytes therefore
        // precede the data.
        QVERIFY(frame.data.startsWith(QByteArray(4, '\0')));
        QVERIFY(frame.ackRequested);
        lengths << ((quint8(frame.data.at(4)) << 8) | quint8(frame.data.at(5)));
        QCOMPARE(frame.data.size() - 6, lengths.last());
    }
    QCOMPARE(lengths, chunks);
    QCOMPARE(m_outcome.progress, progress);
    QCOMPARE(m_outcome.labels, QStringList({QStringLiteral("Sending file..."), QStringLiteral("Validating update."),
                                            QStringLiteral("Update completed. Restart module")}));
    const FakeMaster::EmulatedModule* after = m_rig.master->emulatedModule(EspAdrOsUpdateTest);
    QCOMPARE(after->espImage, image);
    QCOMPARE(after->espValidations, 1);
    // Polled, unlike the checks above, because the restart may reach the emulated module after the
    // end has been reported.
    QTRY_COMPARE(after->espRestarts, 1);
}

void TstMyTreatComPcOsUpdate::espRefusals_data()
{
    QTest::addColumn<int>("refusedCommand");
    QTest::addColumn<int>("restarts");
    QTest::newRow("CONACK to the validation") << int(MyFrameDecEnum::COASKDATA) << 0;
    QTest::newRow("CONACK to a chunk") << int(MyFrameDecEnum::COWRITEMEM) << 0;
}

void TstMyTreatComPcOsUpdate::espRefusals()
{
    QFETCH(int, refusedCommand);
    QFETCH(int, restarts);
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(EspAdrOsUpdateTest);
    emulated.esp = true;
    // The request that opens the update uses COASKDATA too, so a fault on that command would
    // strike at the start. The flag of the emulated module refuses the validation alone.
    if (refusedCommand == MyFrameDecEnum::COASKDATA)
        emulated.espRefuseValidation = true;
    else
        m_rig.master->setCommandFault(quint8(refusedCommand), FakeMaster::nack(quint8(MyFrameDecEnum::ERRFORMAT)));
    QMiro02Module module(EspAdrOsUpdateTest, QVersionNumber(1, 0));
    QCOMPARE(m_rig.manager->subTask_SendEspOsFile(&module, randomImageOsUpdateTest(1500, 4)), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QCOMPARE(m_outcome.ends.size(), 1);
    QCOMPARE(m_rig.master->emulatedModule(EspAdrOsUpdateTest)->espRestarts, restarts);
    // After a refusal the module must not be restarted, neither when the chunk fails nor when the
    // complete image is turned down.
    QCOMPARE(framesOfOsUpdateTest(*m_rig.master, MyFrameDecEnum::CORESETSOFT).size(), 0);

    // The failed update has left the manager free, so the empty image is refused for its content
    // and not with ComTaskBusy.
    QTest::ignoreMessage(QtWarningMsg, "Empty ESP image, nothing sent");
    QCOMPARE(m_rig.manager->subTask_SendEspOsFile(&module, QByteArray()), MyTreatComPc::ComTaskData);
}

void TstMyTreatComPcOsUpdate::lightBusAndEspRefusedImages_data()
{
    QTest::addColumn<QString>("update");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("withDigest");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<bool>("realGateway");
    QTest::addColumn<quint32>("target");
    QTest::addColumn<QString>("warning");
    const QByteArray good = randomImageOsUpdateTest(1000, 2);
    const QByteArray other = QCryptographicHash::hash(QByteArray("other"), QCryptographicHash::Sha256);
    const QString digestLine = QStringLiteral("Operating-system image differs from its expected digest, nothing sent");
    QTest::newRow("light-bus, 256 bytes, no body")
        << "light-bus" << randomImageOsUpdateTest(256, 1) << false << QByteArray() << true << DriverAdrOsUpdateTest
        << "Operating-system image of 256 bytes has no body, nothing sent";
    QTest::newRow("light-bus, digest differs")
        << "light-bus" << good << true << other << true << DriverAdrOsUpdateTest << digestLine;
    QTest::newRow("light-bus, digest empty")
        << "light-bus" << good << true << QByteArray() << true << DriverAdrOsUpdateTest << digestLine;
    // The bus module object stands in for the gateway here. The image itself is good, so only the
    // type of the relay can cause the refusal.
    QTest::newRow("light-bus, gateway of another type")
        << "light-bus" << good << false << QByteArray() << false << DriverAdrOsUpdateTest << "Not a light-bus gateway:";
    QTest::newRow("ESP, empty") << "esp" << QByteArray() << false << QByteArray() << true << quint32(0)
                                << "Empty ESP image, nothing sent";
    QTest::newRow("ESP, digest differs") << "esp" << good << true << other << true << quint32(0) << digestLine;
    QTest::newRow("ESP, digest empty") << "esp" << good << true << QByteArray() << true << quint32(0) << digestLine;
}

// Every image is checked, and its target, before any byte goes out.
void TstMyTreatComPcOsUpdate::lightBusAndEspRefusedImages()
{
    QFETCH(QString, update);
    QFETCH(QByteArray, image);
    QFETCH(bool, withDigest);
    QFETCH(QByteArray, digest);
    QFETCH(bool, realGateway);
    QFETCH(quint32, target);
    QFETCH(QString, warning);
    MyVedalo01Module gateway(GatewayAdrOsUpdateTest, QVersionNumber(3));
    QJalen02Module bus(BusAdrOsUpdateTest, QVersionNumber(1, 0));
    QMiro02Module esp(EspAdrOsUpdateTest, QVersionNumber(1, 0));
    // The warning column holds the beginning of the message, escaped and anchored at the start.
    // Whatever follows, such as the text after the colon in the gateway row, is left open.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(warning)));
    MyTreatComPc& manager = *m_rig.manager;
    MyTreatComPc::ComError error = MyTreatComPc::ComSuccess;
    if (update == QLatin1String("light-bus")) {
        // One side is cast to the base class because the conditional operator needs a common type,
        // and pointers to two sibling classes have none.
        QBaseModule* relay = realGateway ? static_cast<QBaseModule*>(&gateway) : &bus;
        error = withDigest ? manager.subTask_SendXbvokArmOSFile(relay, target, image, digest)
                           : manager.subTask_SendXbvokArmOSFile(relay, target, image);
    } else {
        error = withDigest ? manager.subTask_SendEspOsFile(&esp, image, digest) : manager.subTask_SendEspOsFile(&esp, image);
    }
    QCOMPARE(error, MyTreatComPc::ComTaskData);
    QCOMPARE(manager.getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    // Gives the event loop time to send anything that was queued, so that the empty frame list
    // below means something.
    runForTreatComPc(50);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    QVERIFY(m_outcome.ends.isEmpty());
}

AMBERVAULT_TEST_GUILESS(TstMyTreatComPcOsUpdate)
#include "tst_mytreatcompcosupdate.moc"

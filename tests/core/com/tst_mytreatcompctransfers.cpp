/*
 * Drives the infrared, LCD image and LCD font sub-tasks of MyTreatComPc against a FakeMaster that
 * stands in for the bus and keeps an emulated memory per module. Before each case a fresh rig is
 * built and the manager's signals are recorded. A case then adds an emulated module, presets its
 * memory or arms faults, starts one sub-task and waits for its single end status. Results are
 * judged from three sides: the frames the master received, the emulated flash or infrared memory
 * afterwards, and the recorded progress and info texts. Faults and scripted answers have to be
 * armed before the sub-task starts, or from a frameReceived handler while it runs.
 */
#include "core/com/myconnectionmanager.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qfyroio.h"
#include "core/lcd/myfontmanager.h"
#include "core/lcd/myvokenimagesource.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The top byte of the two LCD addresses equals the type number used in the data rows: 0x26 is 38
// and 0x29 is 41. Cases that take a type column pick the address and the module class from it
// together, so the two must stay in step.
constexpr quint32 FyroAdrTransfersTest = 0x25000003;
constexpr quint32 VokenAdrTransfersTest = 0x26000003;
constexpr quint32 JalenAdrTransfersTest = 0x29000003;
// Upper bound for waitEnd(). A case that passes ends as soon as the status arrives, so only a
// sub-task that never ends uses it up.
constexpr int WaitTransfersTest = 20000;

// Gives repeatable bytes from a linear congruential generator, so an expected content can be built
// again from size and seed instead of being stored. The state is unsigned, so overflow wraps by
// definition. With one seed a shorter array is the beginning of a longer one; contents that must
// differ need different seeds.
QByteArray patternTransfersTest(int size, int seed)
{
    QByteArray bytes(size, '\0');
    quint32 state = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the state, since the lowest bits of such a generator repeat after
        // very short periods.
        bytes[i] = char(state >> 16);
    }
    return bytes;
}

// The image bytes the database will give; fixed bytes here.
class BytesImageSourceTransfersTest : public MyVokenImageSource
{
public:
    // Both arrays start empty. A case that fills only the image therefore presents an empty
    // screensaver, which imageScreenSaverMissing() relies on. The getters ignore the module they
    // are given, so any module gets the same bytes.
    QByteArray image;
    QByteArray saver;
    QByteArray getImageByteArray(MyBaseVokenModule*) override { return image; }
    QByteArray getScreenSaverByteArray(MyBaseVokenModule*) override { return saver; }
};

// Keeps the order of arrival and includes repeated frames, so a size taken from this list counts
// retries as well.
QList<FakeMasterFrame> framesOfTransfersTest(const FakeMaster& master, quint8 command)
{
    QList<FakeMasterFrame> frames;
    for (const FakeMasterFrame& frame : master.receivedFrames()) {
        if (frame.command == command)
            frames << frame;
    }
    return frames;
}

// Writes of the flash as (address, length), in order.
QList<QPair<quint32, int>> extWritesTransfersTest(const FakeMaster& master)
{
    // The data of a write is three address bytes, highest first, two more bytes, then the content,
    // hence the size minus 5. For 10 02 bc the address is 0x1002bc, which is 0x100000 + 700. The
    // quint8 casts keep bytes from 0x80 up from being sign-extended into the higher address bits.
    QList<QPair<quint32, int>> writes;
    for (const FakeMasterFrame& frame : framesOfTransfersTest(master, MyFrameDecEnum::COWRITEMEMEXT)) {
        const quint32 address = (quint32(quint8(frame.data.at(0))) << 16) | (quint32(quint8(frame.data.at(1))) << 8)
            | quint8(frame.data.at(2));
        writes << qMakePair(address, frame.data.size() - 5);
    }
    return writes;
}

// Spreads the codes over the outputs in turn and numbers them from 1. With count 0 the module
// stays without codes. The cast is unchecked, so each IO of the module at these indexes has to be
// a QFyroIo.
void addIrCodesTransfersTest(QFyroModule& module, int count)
{
    for (int i = 0; i < count; ++i)
        static_cast<QFyroIo*>(module.getIo(i % QFyroModule::OutputCount))->addIrcodeIo(i + 1);
}

using EraseListTransfersTest = QList<QPair<quint32, quint32>>;
using WriteListTransfersTest = QList<QPair<quint32, int>>; // address and length of each write

} // namespace

// What a task manager reports while a sub-task runs.
struct OutcomeTransfersTest
{
    // Statuses in order of arrival. Two entries for one sub-task mean that it ended twice, which
    // waitEnd() turns into -1.
    QList<int> ends;
    QList<int> progress;
    QStringList infos;

    // The manager is also the context object, so the connections vanish with it. The lambdas
    // capture this, so the outcome object has to outlive the manager; as a member of the fixture
    // it does. Attaching twice to one manager would record every signal twice.
    void attach(MyTreatComPc& manager)
    {
        QObject::connect(&manager, &MyTreatComPc::endofSubTask, &manager,
                         [this](MyTreatComPc::returnOfTaskStatus status) { ends << int(status); });
        QObject::connect(&manager, &MyTreatComPc::subtask_upDateProcent, &manager,
                         [this](int value) { progress << value; });
        QObject::connect(&manager, &MyTreatComPc::taskInfo, &manager,
                         [this](QString text, MyTreatComPc::EnumSubTask task, int index, MyTreatComPc::ComError error) {
                             // Flattens the four arguments into one string, text|task|index|error,
                             // so a case can compare whole sequences. "Images too large for the
                             // module|6|0|10" is task 6, index 0, error 10.
                             infos << QStringLiteral("%1|%2|%3|%4").arg(text).arg(int(task)).arg(index).arg(int(error));
                         });
    }
    // QtTest uses one fixture object for all cases, so without this the lists would still hold the
    // signals of the case before.
    void clear()
    {
        ends.clear();
        progress.clear();
        infos.clear();
    }
};

// Each slot is one case. A slot with a matching _data() function runs once per row, and init() and
// cleanup() surround every row, so no row sees the memory or the faults of another.
class TstMyTreatComPcTransfers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Infrared codes.
    void irReadBack_data();
    void irReadBack();
    void irWritesInChunksOfTrueLength();
    void irRefusedAtStart();
    void irNackAtInitialisation();
    void irReadAnswerForAnotherAddress();
    void irDroppedAckRetried();
    void irAllDroppedTimesOutOnce();
    void irFaultsNeverSkipAChunk_data();
    void irFaultsNeverSkipAChunk();

    // LCD images.
    void images_data();
    void images();
    void imageOversizeLeavesFlashUntouched_data();
    void imageOversizeLeavesFlashUntouched();
    void imageEraseCounts_data();
    void imageEraseCounts();
    void imageNackEndsInError_data();
    void imageNackEndsInError();
    void imageChunks_data();
    void imageChunks();
    void imageChecksumAnswers_data();
    void imageChecksumAnswers();
    void imageScreenSaverMissing();
    void imageFaultsNeverSkipAChunk_data();
    void imageFaultsNeverSkipAChunk();

    // LCD fonts.
    void fontCodePageLoaded();
    void fontsWrittenAndVerified_data();
    void fontsWrittenAndVerified();
    void fontChunks();
    void fontMissingErasesNothing();
    void placeholderFontsAreSkipped_data();
    void placeholderFontsAreSkipped();
    void placeholderOnTheModuleIsNotTakenAsLoaded();
    void fontTooLargeErasesNothing();
    void fontWithoutProject();
    void fontNackEndsInError();

private:
    // Built by init() and destroyed by cleanup(), so its manager and master pointers must not be
    // kept from one case to the next.
    TestTreatComPcRig m_rig;
    QString fontPath(const QString& name) const;
    void writeFont(const QString& name, const QByteArray& bytes) const;
    // Runs a started sub-task to its end; its one status.
    int waitEnd();
    // Short retry ticks for the cases whose frames go unanswered or are
    // spoilt on purpose: the manager repeats and gives up within the wait.
    void giveUpTicks();

    OutcomeTransfersTest m_outcome;
};

void TstMyTreatComPcTransfers::initTestCase()
{
    // Done once, before any rig exists. Signal arguments of custom types have to be known to the
    // meta-type system before a queued connection or QSignalSpy can carry them.
    TestTreatComPcRig::registerTypes();
}

void TstMyTreatComPcTransfers::init()
{
    // The order matters: attach() needs the manager of the new rig, and it comes before open() so
    // that signals sent while opening are recorded too. QVERIFY leaves init() at once when the rig
    // cannot be created, and QtTest then skips the test function.
    QVERIFY(m_rig.create());
    m_outcome.clear();
    m_outcome.attach(*m_rig.manager);
    QVERIFY(m_rig.open(TestTreatComPcRig::AnsweredTickMs));
}

void TstMyTreatComPcTransfers::cleanup()
{
    // QtTest calls this after a failed case as well, so a rig left in the middle of a sub-task
    // does not reach the next case.
    m_rig.destroy();
}

QString TstMyTreatComPcTransfers::fontPath(const QString& name) const
{
    // Uses the same folder setting that placeholderFontsAreSkipped() expects at the end of the
    // refusal text.
    return QIniSettings::getModuleFontPath() + QDir::separator() + name;
}

void TstMyTreatComPcTransfers::writeFont(const QString& name, const QByteArray& bytes) const
{
    // WriteOnly truncates, so a longer font from an earlier case leaves no tail. The file closes
    // when the function returns, which flushes the bytes before the caller starts a sub-task. A
    // failed check here returns only from this helper; the calling case is marked as failed but
    // goes on.
    QFile file(fontPath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void TstMyTreatComPcTransfers::giveUpTicks()
{
    // Replaces the tick that init() passed to open(). It has to be called before the sub-task
    // starts for its first frames to use the short tick, and the next init() sets the normal one
    // again.
    m_rig.manager->setRetryTickMs(2);
}

// Returns the status, -2 when no end came within the limit, or -1 when more than one came. It
// counts from the number of ends at the call, so a case may run several sub-tasks in a row: the
// second run starts with one recorded end and waits for two. Call it right after the start, since
// an end recorded before the call is not counted.
int TstMyTreatComPcTransfers::waitEnd()
{
    const int before = m_outcome.ends.size();
    if (!waitForTreatComPc([&] { return m_outcome.ends.size() > before; }, WaitTransfersTest))
        return -2;
    // One end only.
    runForTreatComPc(30);
    // The short extra run above gives a second, unwanted end the time to show up. Without it a
    // sub-task that reports twice would pass.
    if (m_outcome.ends.size() != before + 1)
        return -1;
    return m_outcome.ends.last();
}

// ---- Infrared codes -----------------------------------------------------------------

void TstMyTreatComPcTransfers::irReadBack_data()
{
    // The expected reads follow the number of codes, not the size of the table, which is longer
    // than FatSize in every row: 10 codes need one read of 128 bytes, 40 codes need three. No code
    // at all still costs one read. The differing row expects the same three reads as the equal
    // one.
    QTest::addColumn<int>("codes");
    QTest::addColumn<QList<int>>("readAddresses");
    QTest::addColumn<bool>("equal");
    QTest::newRow("10 codes, one read, equal") << 10 << QList<int>({0}) << true;
    QTest::newRow("40 codes, three reads, equal") << 40 << QList<int>({0, 128, 256}) << true;
    QTest::newRow("40 codes, three reads, different") << 40 << QList<int>({0, 128, 256}) << false;
    QTest::newRow("no code, one read, equal") << 0 << QList<int>({0}) << true;
}

void TstMyTreatComPcTransfers::irReadBack()
{
    QFETCH(int, codes);
    QFETCH(QList<int>, readAddresses);
    QFETCH(bool, equal);
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(FyroAdrTransfersTest);
    QFyroModule module(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(module, codes);
    const QByteArray table = patternTransfersTest(QFyroModule::FatSize + 600, codes);
    // Presetting the whole table makes the comparison succeed. In the other row the emulated
    // memory keeps its initial content, which differs from the pattern, and so the write has to
    // follow.
    if (equal)
        emulated.irMemory.replace(0, table.size(), table);

    // ComSuccess only says that the sub-task was accepted. Its real outcome comes later through
    // endofSubTask, so both have to be checked.
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&module, table), MyTreatComPc::ComSuccess);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskWriteIr);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));

    QList<int> reads;
    int writes = 0;
    for (const FakeMasterFrame& frame : framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COPARAMIRCODE)) {
        // The first data byte selects the operation: 0x04 reads, 0x05 writes, and a 16-bit address
        // with the high byte first follows. Address 256 is 01 00. Byte 3 of a read is the length,
        // 128 even for the last one.
        if (frame.data.at(0) == 0x04) {
            reads << ((quint8(frame.data.at(1)) << 8) | quint8(frame.data.at(2)));
            QCOMPARE(quint8(frame.data.at(3)), quint8(128));
        } else if (frame.data.at(0) == 0x05) {
            ++writes;
        }
    }
    QCOMPARE(reads, readAddresses);
    const FakeMaster::EmulatedModule* after = m_rig.master->emulatedModule(FyroAdrTransfersTest);
    // An equal table must cause no write and no initialisation, and progress jumps from 0 to 100.
    // A differing one must cause writes and exactly one initialisation.
    if (equal) {
        QCOMPARE(writes, 0);
        QCOMPARE(after->irFatInits, 0);
        QCOMPARE(m_outcome.progress, QList<int>({0, 100}));
    } else {
        QVERIFY(writes > 0);
        QCOMPARE(after->irFatInits, 1);
    }
    // Checked in both branches: the equal table must still be intact, and the differing one must
    // have arrived in full, including the part that the reads never compared.
    QCOMPARE(after->irMemory.left(table.size()), table);
}

void TstMyTreatComPcTransfers::irWritesInChunksOfTrueLength()
{
    m_rig.master->addModule(FyroAdrTransfersTest);
    QFyroModule module(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(module, 2);
    // 300 bytes are not a multiple of 128, so the last chunk is short: 128 + 128 + 44. The cases
    // with longer tables check content and addresses; this one checks the lengths.
    const QByteArray table = patternTransfersTest(300, 9);
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&module, table), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));

    QList<QPair<int, int>> writes; // address, length byte
    QByteArray lastData;
    bool initAfterWrites = false;
    for (const FakeMasterFrame& frame : framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COPARAMIRCODE)) {
        if (frame.data.at(0) == 0x05) {
            writes << qMakePair((quint8(frame.data.at(1)) << 8) | quint8(frame.data.at(2)), int(quint8(frame.data.at(3))));
            // Four bytes come before the content: operation, two address bytes and the length. The
            // length byte has to match what really follows, so the last frame says 44 and carries
            // 44 bytes, without padding. Read as a signed char, 128 would become -128, hence the
            // quint8.
            QCOMPARE(frame.data.size() - 4, int(quint8(frame.data.at(3))));
            // Every write resets the flag, so it ends up true only when an initialisation follows
            // the last write. One sent between two chunks would not satisfy the check.
            initAfterWrites = false;
        } else if (frame.data.at(0) == 0x08) {
            initAfterWrites = true;
        }
    }
    QCOMPARE(writes, (QList<QPair<int, int>>({{0, 128}, {128, 128}, {256, 44}})));
    QVERIFY(initAfterWrites);
    // Hello, the read differs: 0 twice; then one per acknowledge and 100.
    QCOMPARE(m_outcome.progress, QList<int>({0, 0, 0, 42, 85, 100}));
    QCOMPARE(m_rig.master->emulatedModule(FyroAdrTransfersTest)->irMemory.left(300), table);
    QCOMPARE(m_rig.master->emulatedModule(FyroAdrTransfersTest)->irFatInits, 1);
}

void TstMyTreatComPcTransfers::irRefusedAtStart()
{
    // Five starts that must be refused by the return value alone, without a frame, an end signal
    // or a current sub-task. ignoreMessage() has to come before each call, and it also asserts the
    // warning: QtTest fails a case whose ignored message never appears.
    m_rig.master->addModule(FyroAdrTransfersTest);
    QFyroModule tooMany(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(tooMany, 129);
    QTest::ignoreMessage(QtWarningMsg, "Too many infrared codes for the module: 129");
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&tooMany, QByteArray(2048, 'x')), MyTreatComPc::ComTaskData);

    // 128 codes is the highest accepted count. This module passes that check and reaches the next
    // one, where 0x10001 bytes, 65537, is one more than a 16-bit address can reach.
    QFyroModule full(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(full, 128);
    QTest::ignoreMessage(QtWarningMsg, "Infrared table too large for the module: 65537");
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&full, QByteArray(0x10001, 'x')), MyTreatComPc::ComTaskData);

    QVoken01Module voken(VokenAdrTransfersTest, QVersionNumber(1, 0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not an infrared emitter module:"));
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&voken, QByteArray(16, 'x')), MyTreatComPc::ComTaskData);

    QTest::ignoreMessage(QtWarningMsg, "No module given");
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(nullptr, QByteArray(16, 'x')), MyTreatComPc::ComTaskNoDataFrame);
    QFyroModule away(FyroAdrTransfersTest, QVersionNumber(1));
    away.setAway(true);
    QTest::ignoreMessage(QtWarningMsg, "Module sets as away");
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&away, QByteArray(16, 'x')), MyTreatComPc::ComTaskNoAnswer);

    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QVERIFY(m_outcome.ends.isEmpty());
}

void TstMyTreatComPcTransfers::irNackAtInitialisation()
{
    m_rig.master->addModule(FyroAdrTransfersTest);
    QFyroModule module(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(module, 1);
    // The fault is armed only when the frame with the single byte 0x08 arrives, so the reads and
    // writes before it are acknowledged normally. Arming it at the start would refuse the first
    // read instead and never reach the initialisation.
    connect(m_rig.master.get(), &FakeMaster::frameReceived, this, [this](FakeMasterFrame frame) {
        if (frame.command == MyFrameDecEnum::COPARAMIRCODE && frame.data == QByteArray(1, 0x08))
            m_rig.master->setNextFramesFault(1, FakeMaster::nack(MyFrameDecEnum::ERRIRFAIL));
    });
    // The table has been written by now, yet a refused initialisation still has to end the
    // sub-task in error.
    QTest::ignoreMessage(QtWarningMsg, "Module answered CONACK with code 20 instead of COACKN");
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&module, patternTransfersTest(200, 1)), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
}

void TstMyTreatComPcTransfers::irReadAnswerForAnotherAddress()
{
    m_rig.master->addModule(FyroAdrTransfersTest);
    QFyroModule module(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(module, 1);
    // moduleReplyTo() builds its answer from a request, but none has been received yet, so one is
    // filled in by hand with the module's address as its target.
    FakeMasterFrame request;
    request.rxType = 3;
    request.rxAddr = FyroAdrTransfersTest;
    request.addressFormat = 0x18;
    request.txType = 1;
    // The scripted answer reads 07, address 0x0080, length 0x80, then 128 zero bytes. The table is
    // all zeros too, so the content alone would count as equal. Only the check of the address, 128
    // instead of the requested 0, can turn this into an error.
    m_rig.master->setScript(MyFrameDecEnum::COPARAMIRCODE,
                        {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COPARAMIRCODE,
                                                   QByteArray::fromHex("07008080") + QByteArray(128, '\0'))
                             .toWire()});
    QTest::ignoreMessage(QtWarningMsg, "Infrared memory answer for address 128 instead of 0");
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&module, QByteArray(1024, '\0')), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
}

void TstMyTreatComPcTransfers::irDroppedAckRetried()
{
    giveUpTicks();
    m_rig.master->addModule(FyroAdrTransfersTest);
    QFyroModule module(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(module, 1);
    // Counts write frames as they reach the master, repeats included. The comparison with exactly
    // 2 arms the fault once, so the repeat of the second chunk, which is write number 3, gets its
    // acknowledge.
    int writesSeen = 0;
    connect(m_rig.master.get(), &FakeMaster::frameReceived, this, [this, &writesSeen](FakeMasterFrame frame) {
        // The second chunk's acknowledge is lost once.
        if (frame.command == MyFrameDecEnum::COPARAMIRCODE && frame.data.at(0) == 0x05 && ++writesSeen == 2)
            m_rig.master->setNextFramesFault(1, FakeMaster::drop());
    });
    const QByteArray table = patternTransfersTest(400, 2);
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&module, table), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    // 400 bytes make 128 + 128 + 128 + 16. The writes seen are chunks 1, 2, 2, 3 and 4.
    QCOMPARE(writesSeen, 5); // 4 chunks, one of them twice
    QCOMPARE(m_rig.master->emulatedModule(FyroAdrTransfersTest)->irMemory.left(400), table);
}

void TstMyTreatComPcTransfers::irAllDroppedTimesOutOnce()
{
    giveUpTicks();
    m_rig.master->addModule(FyroAdrTransfersTest);
    QFyroModule module(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(module, 1);
    // Unlike setNextFramesFault(), this applies to each frame of the command, so the retries go
    // unanswered too and the manager has to give up.
    m_rig.master->setCommandFault(MyFrameDecEnum::COPARAMIRCODE, FakeMaster::drop());
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&module, patternTransfersTest(400, 2)), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskTimeout));
    // Waits far longer than the 2 ms tick, so a late retry or a second timeout report would be
    // caught by the two checks that follow.
    QTest::qWait(100);
    QCOMPARE(m_outcome.ends, QList<int>({int(MyTreatComPc::TaskTimeout)}));
    // The read, then its two retries.
    QCOMPARE(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COPARAMIRCODE).size(), 3);
}

void TstMyTreatComPcTransfers::irFaultsNeverSkipAChunk_data()
{
    // Both faults strike the answer to a write. A duplicate must not be taken as the acknowledge
    // of the next chunk, and a garbled one must not count as an acknowledge at all.
    QTest::addColumn<int>("fault");
    QTest::newRow("duplicate") << int(FakeMaster::Duplicate);
    QTest::newRow("garble") << int(FakeMaster::Garble);
}

void TstMyTreatComPcTransfers::irFaultsNeverSkipAChunk()
{
    giveUpTicks();
    QFETCH(int, fault);
    m_rig.master->addModule(FyroAdrTransfersTest);
    QFyroModule module(FyroAdrTransfersTest, QVersionNumber(1));
    addIrCodesTransfersTest(module, 3);
    int writesSeen = 0;
    connect(m_rig.master.get(), &FakeMaster::frameReceived, this, [this, &writesSeen, fault](FakeMasterFrame frame) {
        // Strikes the odd-numbered writes. With garbling, write 1 is spoilt, its repeat is write 2
        // and gets through, the next chunk is write 3 and is spoilt again, so each chunk needs a
        // second try. The counter stands last in the condition, so other frames do not advance it.
        if (frame.command == MyFrameDecEnum::COPARAMIRCODE && frame.data.at(0) == 0x05 && (++writesSeen % 2) == 1)
            m_rig.master->setNextFramesFault(1, {FakeMaster::FaultKind(fault), 0, 0});
    });
    const QByteArray table = patternTransfersTest(1000, 3);
    QCOMPARE(m_rig.manager->subTask_WriteIrCode(&module, table), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(m_rig.master->emulatedModule(FyroAdrTransfersTest)->irMemory.left(1000), table);
    QSet<int> addresses;
    for (const FakeMasterFrame& frame : framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COPARAMIRCODE)) {
        if (frame.data.at(0) == 0x05)
            addresses << ((quint8(frame.data.at(1)) << 8) | quint8(frame.data.at(2)));
    }
    // 1000 bytes are seven chunks of 128 and one of 104, so 8 different addresses. A set is used
    // because repeated chunks send the same address again.
    QCOMPARE(addresses.size(), 8);
}

// ---- LCD images ---------------------------------------------------------------------

void TstMyTreatComPcTransfers::images_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("saver");
    // Crosses every choice, which gives 2 x 2 x 2 x 2 = 16 rows. Type decides the flash layout,
    // and width is the number of checksum bytes that the emulated module answers with.
    for (int type : {38, 41}) {
        for (int width : {2, 4}) {
            for (bool equal : {true, false}) {
                for (bool saver : {false, true}) {
                    QTest::addRow("type %d, %d-byte checksum, %s, %s", type, width, equal ? "equal" : "different",
                                  saver ? "screensaver 4" : "no screensaver")
                        << type << width << equal << saver;
                }
            }
        }
    }
}

void TstMyTreatComPcTransfers::images()
{
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(bool, equal);
    QFETCH(bool, saver);
    const quint32 address = type == 38 ? VokenAdrTransfersTest : JalenAdrTransfersTest;
    std::unique_ptr<MyBaseVokenModule> module;
    if (type == 38)
        module = std::make_unique<QVoken01Module>(address, QVersionNumber(1, 0));
    else
        module = std::make_unique<QJalen02Module>(address, QVersionNumber(1, 0));
    // Starts from the module's own backlight parameters and changes only the screensaver type.
    // With another type than the personalized one the screensaver area must not be touched,
    // although the source below offers bytes for it in every row.
    QParamBacklightVoken backlight = module->getParamConst().getParamBl();
    backlight.setScreenSaverType(saver ? QParamBacklightVoken::ScreenSaverPersonalized
                                       : QParamBacklightVoken::ScreenSaverAnalogClock);
    module->getParamRef().setParamBl(backlight);

    // The screensaver lies directly behind the room of the image: 0x50000 bytes after the base for
    // type 38, 0xA0000 for type 41.
    const quint32 imageBase = type == 38 ? 0x100000 : 0;
    const quint32 saverBase = type == 38 ? 0x150000 : 0x0A0000;
    BytesImageSourceTransfersTest source;
    // The seeds differ from the 77 and 78 used for the old content below. Equal seeds would make
    // the flash match by accident and no write would follow.
    source.image = patternTransfersTest(140000, type + width);
    source.saver = patternTransfersTest(30000, type * width);
    m_rig.manager->setVokenImageSource(&source);

    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(address, width);
    if (equal) {
        emulated.flash.replace(int(imageBase), source.image.size(), source.image);
        emulated.flash.replace(int(saverBase), source.saver.size(), source.saver);
    } else {
        // An older picture set: not erased flash.
        emulated.flash.replace(int(imageBase), 150000, patternTransfersTest(150000, 77));
        emulated.flash.replace(int(saverBase), 20000, patternTransfersTest(20000, 78));
    }

    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(module.get(), false), MyTreatComPc::ComSuccess);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskVokenImage);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));

    const FakeMaster::EmulatedModule* after = m_rig.master->emulatedModule(address);
    EraseListTransfersTest erases;
    // 140000 bytes reach into the third 64 KiB block, so three erases are expected at steps of
    // 0x10000, in ascending order. The screensaver of 30000 bytes fits in one block and comes
    // last. The comparison is exact, so an erase of the screensaver area in a row without one
    // fails.
    if (!equal) {
        for (quint32 block = 0; block < 3; ++block)
            erases << qMakePair(imageBase + block * 0x10000, quint32(64));
        if (saver)
            erases << qMakePair(saverBase, quint32(64));
    }
    QCOMPARE(after->erases, erases);
    QCOMPARE(after->refusedWrites, 0);
    QCOMPARE(after->flash.mid(int(imageBase), source.image.size()), source.image);
    if (saver)
        QCOMPARE(after->flash.mid(int(saverBase), source.saver.size()), source.saver);
    QCOMPARE(extWritesTransfersTest(*m_rig.master).isEmpty(), equal);
    const int checksums = framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COCHECKSUMEXT).size();
    // Each area is checked once, and once more after writing if it was wrong. With a screensaver
    // and different content that is 2 x 2 = 4 requests; with equal content and no screensaver it
    // is 1.
    QCOMPARE(checksums, (saver ? 2 : 1) * (equal ? 1 : 2));

    // A second run finds both areas right.
    m_rig.master->clearReceived();
    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(module.get(), false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COWRITEMEMEXT).isEmpty());
    // The recorded texts are not cleared between the two runs, so this is the opening text of the
    // first one.
    QCOMPARE(m_outcome.infos.first(), QStringLiteral("Checking images...|6|0|0"));
}

void TstMyTreatComPcTransfers::imageOversizeLeavesFlashUntouched_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<int>("saverSize");
    QTest::addColumn<QString>("info");
    // Each size is one byte above its limit: 0x50001 against 320 KiB, 0xA0001 against 640 KiB and
    // 0x10001 against 64 KiB. The number before the last in the info tells which check refused it,
    // 0 for the image and 5 for the screensaver.
    QTest::newRow("type 38 image over 320 KiB") << 38 << 0x50001 << 0 << "Images too large for the module|6|0|10";
    QTest::newRow("type 41 image over 640 KiB") << 41 << 0xA0001 << 0 << "Images too large for the module|6|0|10";
    QTest::newRow("type 38 screensaver over 64 KiB")
        << 38 << 1000 << 0x10001 << "Screensaver image too large for the module|6|5|10";
}

void TstMyTreatComPcTransfers::imageOversizeLeavesFlashUntouched()
{
    QFETCH(int, type);
    QFETCH(int, imageSize);
    QFETCH(int, saverSize);
    QFETCH(QString, info);
    const quint32 address = type == 38 ? VokenAdrTransfersTest : JalenAdrTransfersTest;
    std::unique_ptr<MyBaseVokenModule> module;
    if (type == 38)
        module = std::make_unique<QVoken01Module>(address, QVersionNumber(1, 0));
    else
        module = std::make_unique<QJalen02Module>(address, QVersionNumber(1, 0));
    QParamBacklightVoken backlight;
    backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
    module->getParamRef().setParamBl(backlight);
    BytesImageSourceTransfersTest source;
    source.image = patternTransfersTest(imageSize, 5);
    source.saver = patternTransfersTest(saverSize, 6);
    m_rig.manager->setVokenImageSource(&source);
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(address, 2);
    // The small image is already right; the screensaver check comes next.
    if (saverSize)
        emulated.flash.replace(0x100000, source.image.size(), source.image);
    // Taken after the preset, so the final comparison covers the whole flash and not just the area
    // in question.
    const QByteArray before = emulated.flash;

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("larger than its room of"));
    // The size is found too large only once the sub-task runs: the start returns ComSuccess and
    // the refusal comes as TaskError with an info text.
    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(module.get(), false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QVERIFY(m_outcome.infos.contains(info));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COWRITEMEMEXT).isEmpty());
    QVERIFY(m_rig.master->emulatedModule(address)->flash == before);
}

void TstMyTreatComPcTransfers::imageEraseCounts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blocks");
    // The expected count is size / 65536 + 1, limited to the room. 131072 bytes fill exactly two
    // blocks but expect 3 erases; 200000 gives 3 + 1 = 4, 400000 gives 6 + 1 = 7, and one byte
    // gives 1. The whole room of 0x50000 would give 6 and is held at 5.
    QTest::newRow("type 38, 131072 bytes") << 38 << 131072 << 3;
    QTest::newRow("type 38, 200000 bytes") << 38 << 200000 << 4;
    QTest::newRow("type 38, the whole room") << 38 << 0x50000 << 5;
    QTest::newRow("type 41, 400000 bytes") << 41 << 400000 << 7;
    QTest::newRow("type 41, one byte") << 41 << 1 << 1;
}

void TstMyTreatComPcTransfers::imageEraseCounts()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, blocks);
    const quint32 address = type == 38 ? VokenAdrTransfersTest : JalenAdrTransfersTest;
    std::unique_ptr<MyBaseVokenModule> module;
    if (type == 38)
        module = std::make_unique<QVoken01Module>(address, QVersionNumber(1, 0));
    else
        module = std::make_unique<QJalen02Module>(address, QVersionNumber(1, 0));
    const quint32 base = type == 38 ? 0x100000 : 0;
    BytesImageSourceTransfersTest source;
    source.image = patternTransfersTest(size, 4);
    m_rig.manager->setVokenImageSource(&source);
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(address, 4);
    // Bytes left over everywhere in the area and in the screensaver area after it.
    emulated.flash.replace(0, 0x200000, patternTransfersTest(0x200000, 5));
    // A sixth block for type 38 would start at 0x150000, which is the screensaver area. The saved
    // copy shows that the full-room row stops before it.
    const int saverBase = type == 38 ? 0x150000 : 0x0A0000;
    const QByteArray saverBefore = emulated.flash.mid(saverBase, 0x10000);
    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(module.get(), false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    EraseListTransfersTest erases;
    for (int block = 0; block < blocks; ++block)
        erases << qMakePair(base + quint32(block) * 0x10000, quint32(64));
    QCOMPARE(m_rig.master->emulatedModule(address)->erases, erases);
    QCOMPARE(m_rig.master->emulatedModule(address)->flash.mid(int(base), size), source.image);
    QVERIFY(m_rig.master->emulatedModule(address)->flash.mid(saverBase, 0x10000) == saverBefore);
}

void TstMyTreatComPcTransfers::imageNackEndsInError_data()
{
    QTest::addColumn<int>("command");
    // The rows follow the order in which the sub-task uses these commands, so each one refuses a
    // later step. The emulated flash differs from the image, which is what makes the erase and
    // write steps happen at all.
    QTest::newRow("hello") << int(MyFrameDecEnum::COREADLOCALADR);
    QTest::newRow("checksum") << int(MyFrameDecEnum::COCHECKSUMEXT);
    QTest::newRow("erase") << int(MyFrameDecEnum::COERASEMEMEXT);
    QTest::newRow("write") << int(MyFrameDecEnum::COWRITEMEMEXT);
}

void TstMyTreatComPcTransfers::imageNackEndsInError()
{
    QFETCH(int, command);
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    BytesImageSourceTransfersTest source;
    source.image = patternTransfersTest(3000, 8);
    m_rig.manager->setVokenImageSource(&source);
    m_rig.master->addModule(VokenAdrTransfersTest, 2);
    m_rig.master->setCommandFault(quint8(command), FakeMaster::nack(MyFrameDecEnum::ERRFLASHFAIL));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Module answered CONACK with code 6 instead of"));
    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    // Nothing after the refused frame.
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    // The last frame received has to be the refused one. A retry with the same command would pass
    // this check, while any later step would not.
    QCOMPARE(m_rig.master->receivedFrames().last().command, quint8(command));
}

void TstMyTreatComPcTransfers::imageChunks_data()
{
    QTest::addColumn<int>("maxData");
    QTest::addColumn<WriteListTransfersTest>("writes");
    QTest::addColumn<QList<int>>("progress");
    // The image has 1500 bytes. A link limit of 700 gives 700 + 700 + 100. With the larger limit
    // the chunk is held at 1024, leaving 476. There is one progress value per write: 0, then 700
    // of 1500, rounded down to 46, and 100 with the last chunk.
    QTest::newRow("link of 700 bytes") << 700
        << WriteListTransfersTest({{0x100000, 700}, {0x100000 + 700, 700}, {0x100000 + 1400, 100}})
        << QList<int>({0, 46, 100});
    QTest::newRow("larger link: 1024-byte flash chunks") << int(MyZvFtdi::DefaultMaxBufferLen)
        << WriteListTransfersTest({{0x100000, 1024}, {0x100000 + 1024, 476}}) << QList<int>({0, 100});
}

void TstMyTreatComPcTransfers::imageChunks()
{
    QFETCH(int, maxData);
    QFETCH(WriteListTransfersTest, writes);
    QFETCH(QList<int>, progress);
    // Set on the session before the start, because the chunk size follows from it. quint16 is the
    // parameter's type, so a row's maxData must not go above 65535.
    m_rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(quint16(maxData));
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    BytesImageSourceTransfersTest source;
    source.image = patternTransfersTest(1500, 8);
    m_rig.manager->setVokenImageSource(&source);
    m_rig.master->addModule(VokenAdrTransfersTest, 2);
    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(&module, true), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(extWritesTransfersTest(*m_rig.master), writes);
    QCOMPARE(m_outcome.progress, progress);
    QCOMPARE(m_rig.master->emulatedModule(VokenAdrTransfersTest)->erases,
             EraseListTransfersTest({{0x100000, 64}}));
    // Compares the whole list, so an extra, lost or reordered step fails. The third field moves
    // from 0 for checking to 1 for erasing and 2 for writing.
    QCOMPARE(m_outcome.infos, QStringList({"Checking images...|6|0|0", "Erasing image...|6|1|0",
                                           "Writing image...|6|2|0"}));
}

void TstMyTreatComPcTransfers::imageChecksumAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("info");
    // A proper answer repeats the start address in three bytes and the length in three, then
    // carries 2 or 4 checksum bytes. 10 00 00 and 00 05 dc are 0x100000 and 1500. Nine bytes leave
    // a checksum of three, which is neither width; four bytes end inside the length. The middle
    // row has a valid size but names 0x110000.
    QTest::newRow("9 data bytes") << QByteArray::fromHex("1000000005dc000000") << "Unexpected size of frame" << "";
    QTest::newRow("another start address") << QByteArray::fromHex("1100000005dc0000") << ""
                                           << "Data error operation aborted.|6|1|8";
    QTest::newRow("too short") << QByteArray::fromHex("10000000") << "Size of frame too small" << "";
}

void TstMyTreatComPcTransfers::imageChecksumAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, warning);
    QFETCH(QString, info);
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    BytesImageSourceTransfersTest source;
    source.image = patternTransfersTest(1500, 8);
    m_rig.manager->setVokenImageSource(&source);
    m_rig.master->addModule(VokenAdrTransfersTest, 2);
    FakeMasterFrame request;
    request.rxType = 3;
    request.rxAddr = VokenAdrTransfersTest;
    request.addressFormat = 0x18;
    request.txType = 1;
    m_rig.master->setScript(MyFrameDecEnum::COCHECKSUMEXT,
                        {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COCHECKSUMEXT, answer).toWire()});
    // An empty column means that the row expects nothing of that kind. Asking ignoreMessage() for
    // a warning that never comes would fail the row.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + warning));
    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    if (!info.isEmpty())
        QVERIFY(m_outcome.infos.contains(info));
    // A faulty answer must not be treated like a wrong checksum, which would lead to erasing and
    // writing the area.
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
}

void TstMyTreatComPcTransfers::imageScreenSaverMissing()
{
    QJalen02Module module(JalenAdrTransfersTest, QVersionNumber(1, 0));
    QParamBacklightVoken backlight;
    backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
    module.getParamRef().setParamBl(backlight);
    BytesImageSourceTransfersTest source;
    source.image = patternTransfersTest(1000, 8);
    m_rig.manager->setVokenImageSource(&source);
    // The image is already right in the flash, at base 0 for this type, so the sub-task goes
    // straight on to the screensaver. The source leaves that one empty, and an empty one that the
    // parameters ask for ends in TaskError.
    m_rig.master->addModule(JalenAdrTransfersTest, 4).flash.replace(0, 1000, source.image);
    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QCOMPARE(m_outcome.infos, QStringList({"Checking images...|6|0|0", "Checking screensaver image...|6|5|0",
                                           "Screensaver image not found|6|5|0"}));
}

void TstMyTreatComPcTransfers::imageFaultsNeverSkipAChunk_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("duplicate") << int(FakeMaster::Duplicate);
    QTest::newRow("garble") << int(FakeMaster::Garble);
    QTest::newRow("drop") << int(FakeMaster::Drop);
}

void TstMyTreatComPcTransfers::imageFaultsNeverSkipAChunk()
{
    giveUpTicks();
    QFETCH(int, fault);
    // Below the 1024-byte flash chunk, so the link limit decides and 20000 bytes travel as 20
    // chunks of 1000.
    m_rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(1000);
    QJalen02Module module(JalenAdrTransfersTest, QVersionNumber(1, 0));
    BytesImageSourceTransfersTest source;
    source.image = patternTransfersTest(20000, 8);
    m_rig.manager->setVokenImageSource(&source);
    m_rig.master->addModule(JalenAdrTransfersTest, 4);
    int writesSeen = 0;
    connect(m_rig.master.get(), &FakeMaster::frameReceived, this, [this, &writesSeen, fault](FakeMasterFrame frame) {
        // Strikes writes 1, 4, 7 and so on. After a dropped or garbled answer the repeat is write
        // 2 and gets through, and write 3 is undisturbed, so faults fall on some chunks and spare
        // others.
        if (frame.command == MyFrameDecEnum::COWRITEMEMEXT && (++writesSeen % 3) == 1)
            m_rig.master->setNextFramesFault(1, {FakeMaster::FaultKind(fault), 0, 0});
    });
    QCOMPARE(m_rig.manager->subTask_SendVOKENlmage(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(m_rig.master->emulatedModule(JalenAdrTransfersTest)->flash.left(20000), source.image);
    QCOMPARE(m_rig.master->emulatedModule(JalenAdrTransfersTest)->refusedWrites, 0);
}

// ---- LCD fonts ----------------------------------------------------------------------

void TstMyTreatComPcTransfers::fontCodePageLoaded()
{
    m_rig.project->getParamGlobal().setCharsetFromRaw(1252);
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    // The module's code page is recognised by its name inside the first 256 bytes of the little
    // font. It stands at offset 16 here, at 8 and 3 in fontsWrittenAndVerified(), so no fixed
    // position may be assumed.
    QByteArray header(256, '\0');
    header.replace(16, 6, "cp1252");
    m_rig.master->addModule(VokenAdrTransfersTest, 2).flash.replace(0x178000, header.size(), header);
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(m_rig.manager->getCurrentSubTask(), MyTreatComPc::SubTaskVokenFont);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(m_outcome.infos, QStringList({"CP1252 loaded|7|1|0"}));
    const QList<FakeMasterFrame> reads = framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COREADMEMEXT);
    QCOMPARE(reads.size(), 1);
    // Three address bytes and a two-byte length: 0x178000, where the little font starts on this
    // model, and 0x0100 for 256 bytes. One read has to be enough to decide that nothing needs
    // loading.
    QCOMPARE(reads.first().data, QByteArray::fromHex("1780000100"));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
}

void TstMyTreatComPcTransfers::fontsWrittenAndVerified_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<EraseListTransfersTest>("erases");
    QTest::addColumn<QList<int>>("sizes");
    // The second number of each pair is the size of the erased piece in KiB. For type 38 the
    // little font takes two pieces of 4, 0x1000 apart, the medium one 32 and the big one 64, and
    // these three sizes fill their rooms to the last byte. Type 41 gives each font a 64 KiB block,
    // whatever its size.
    QTest::newRow("type 38, folded sum")
        << 38 << 2
        << EraseListTransfersTest({{0x178000, 4}, {0x179000, 4}, {0x170000, 32}, {0x160000, 64}})
        << QList<int>({8192, 32768, 65536});
    QTest::newRow("type 41, CRC-32") << 41 << 4
                                     << EraseListTransfersTest({{0x0F0000, 64}, {0x0E0000, 64}, {0x0D0000, 64}})
                                     << QList<int>({5000, 30001, 65536});
}

void TstMyTreatComPcTransfers::fontsWrittenAndVerified()
{
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(EraseListTransfersTest, erases);
    QFETCH(QList<int>, sizes);
    m_rig.project->getParamGlobal().setCharsetFromRaw(1252);
    const quint32 address = type == 38 ? VokenAdrTransfersTest : JalenAdrTransfersTest;
    std::unique_ptr<MyBaseVokenModule> module;
    if (type == 38)
        module = std::make_unique<QVoken01Module>(address, QVersionNumber(1, 0));
    else
        module = std::make_unique<QJalen02Module>(address, QVersionNumber(1, 0));
    // The font files of type 41 carry an extra part in the name: S8-XPOLU-CP1252-WESTE.raw against
    // S8-CP1252-WESTE.raw for type 38.
    const QString family = type == 41 ? "XPOLU-" : "";
    const QStringList prefixes = {"S8-", "S7-", "S6-"};
    const QList<quint32> bases = type == 38 ? QList<quint32>({0x178000, 0x170000, 0x160000})
                                            : QList<quint32>({0x0F0000, 0x0E0000, 0x0D0000});
    QList<QByteArray> fonts;
    for (int i = 0; i < 3; ++i) {
        QByteArray font = patternTransfersTest(sizes.at(i), i + type);
        // Only the little font needs the code page name, as the module is asked about that one
        // alone. Without it the second run below would not recognise the fonts just written and
        // would load them again.
        if (i == 0)
            font.replace(8, 6, "cp1252");
        fonts << font;
        writeFont(prefixes.at(i) + family + "CP1252-WESTE.raw", font);
    }
    // The module holds the Greek fonts.
    QByteArray header(256, 'g');
    header.replace(3, 6, "cp1253");
    FakeMaster::EmulatedModule& emulated = m_rig.master->addModule(address, width);
    emulated.flash.replace(int(bases.at(0)), header.size(), header);

    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(module.get(), false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    const FakeMaster::EmulatedModule* after = m_rig.master->emulatedModule(address);
    QCOMPARE(after->erases, erases);
    QCOMPARE(after->refusedWrites, 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(after->flash.mid(int(bases.at(i)), fonts.at(i).size()), fonts.at(i));
    // Unlike images, fonts are not checked before writing, so there is one checksum request per
    // font. Each must name the font's own base and true size: 8192 bytes at 0x178000 is 17 80 00
    // 00 20 00, not the size of the erased area.
    const QList<FakeMasterFrame> checks = framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COCHECKSUMEXT);
    QCOMPARE(checks.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QByteArray asked;
        asked.append(char(bases.at(i) >> 16)).append(char(bases.at(i) >> 8)).append(char(bases.at(i)));
        asked.append(char(sizes.at(i) >> 16)).append(char(sizes.at(i) >> 8)).append(char(sizes.at(i)));
        QCOMPARE(checks.at(i).data.left(6).toHex(), asked.toHex());
    }
    QCOMPARE(m_outcome.infos, QStringList({"Prepare loading CP1252|7|2|0", "Writing little font...|7|4|0",
                                           "Writing medium font...|7|4|0", "Writing big font...|7|4|0"}));

    // Now the module names the project's code page.
    m_rig.master->clearReceived();
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(module.get(), false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
}

void TstMyTreatComPcTransfers::fontChunks()
{
    m_rig.project->getParamGlobal().setCharsetFromRaw(1250);
    m_rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(700);
    QJalen02Module module(JalenAdrTransfersTest, QVersionNumber(1, 0));
    // The second character of the prefix, '8', '7' or '6', serves as the seed, so the three fonts
    // differ and a swapped file would not produce the same bytes.
    for (const QString& prefix : QStringList({"S8-", "S7-", "S6-"}))
        writeFont(prefix + "XPOLU-CP1250-CROATIAN.raw", patternTransfersTest(1600, prefix.at(1).unicode()));
    m_rig.master->addModule(JalenAdrTransfersTest, 2);
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    // 1600 bytes over a link of 700 give 700 + 700 + 200, for the little font first and then
    // towards lower addresses.
    QList<QPair<quint32, int>> writes;
    for (quint32 base : {0x0F0000u, 0x0E0000u, 0x0D0000u})
        writes << qMakePair(base, 700) << qMakePair(base + 700, 700) << qMakePair(base + 1400, 200);
    QCOMPARE(extWritesTransfersTest(*m_rig.master), writes);
    // Progress starts again at 0 for each font, then gives one value per chunk: 700 of 1600 is 43,
    // 1400 is 87, then 100. That is one value more per transfer than imageChunks() expects.
    QCOMPARE(m_outcome.progress, QList<int>({0, 43, 87, 100, 0, 43, 87, 100, 0, 43, 87, 100}));
}

void TstMyTreatComPcTransfers::fontMissingErasesNothing()
{
    m_rig.project->getParamGlobal().setCharsetFromRaw(1252);
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    // The S7 file is left out, the middle one in the order of writing. All three files have to be
    // found before the first erase; otherwise the little font would already be replaced when the
    // gap shows.
    writeFont("S8-CP1252-WESTE.raw", patternTransfersTest(4000, 1));
    writeFont("S6-CP1252-WESTE.raw", patternTransfersTest(4000, 3));
    m_rig.master->addModule(VokenAdrTransfersTest, 2);
    const QByteArray before = m_rig.master->emulatedModule(VokenAdrTransfersTest)->flash;
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QCOMPARE(m_outcome.infos, QStringList({"Error font not found|7|1|0"}));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
    QVERIFY(m_rig.master->emulatedModule(VokenAdrTransfersTest)->flash == before);
}

void TstMyTreatComPcTransfers::placeholderFontsAreSkipped_data()
{
    QTest::addColumn<QByteArray>("head");
    // Two beginnings have to be recognised as a placeholder: the current marker and an older text.
    // The older one contains cp1252, so it also looks like a valid code page name.
    QTest::newRow("delivered with this program") << QByteArray(MyFontManager::PlaceholderMarker);
    QTest::newRow("an earlier build's") << QByteArray("cp1252 S8- type 38 placeholder font without glyphs\n");
}

void TstMyTreatComPcTransfers::placeholderFontsAreSkipped()
{
    QFETCH(QByteArray, head);
    m_rig.project->getParamGlobal().setCharsetFromRaw(1252);
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    for (const QString& prefix : QStringList({"S8-", "S7-", "S6-"}))
        writeFont(prefix + "CP1252-WESTE.raw", head + patternTransfersTest(4000, 1));
    // The head is followed by 4000 ordinary bytes, so a placeholder has to be recognised by its
    // beginning and not by its length.
    m_rig.master->addModule(VokenAdrTransfersTest, 2);
    const QByteArray before = m_rig.master->emulatedModule(VokenAdrTransfersTest)->flash;
    const QString refusal = MyFontManager::placeholderRefusal();
    QVERIFY(refusal.endsWith(QDir::toNativeSeparators(QIniSettings::getModuleFontPath())));
    // The same text is expected twice, as a warning here and as the info below, and it ends with
    // the font folder in native notation.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal));
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(&module, false), MyTreatComPc::ComSuccess);
    // The send goes on: the font step ends well, having written nothing.
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    QCOMPARE(m_outcome.infos, QStringList({refusal + "|7|1|0"}));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COWRITEMEMEXT).isEmpty());
    QVERIFY(m_rig.master->emulatedModule(VokenAdrTransfersTest)->flash == before);
}

void TstMyTreatComPcTransfers::placeholderOnTheModuleIsNotTakenAsLoaded()
{
    m_rig.project->getParamGlobal().setCharsetFromRaw(1252);
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    for (const QString& prefix : QStringList({"S8-", "S7-", "S6-"}))
        writeFont(prefix + "CP1252-WESTE.raw", patternTransfersTest(4000, prefix.at(1).unicode()));
    // An earlier build wrote its placeholder, which names cp1252, into the module.
    const QByteArray header("cp1252 S8- type 38 placeholder font without glyphs\n");
    m_rig.master->addModule(VokenAdrTransfersTest, 2).flash.replace(0x178000, header.size(), header);
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskOk));
    // Seed '8' is the character that the loop above took from the S8- prefix, so this rebuilds the
    // little font instead of keeping a copy.
    QCOMPARE(m_rig.master->emulatedModule(VokenAdrTransfersTest)->flash.mid(0x178000, 4000),
             patternTransfersTest(4000, '8'));
}

void TstMyTreatComPcTransfers::fontTooLargeErasesNothing()
{
    m_rig.project->getParamGlobal().setCharsetFromRaw(1252);
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    // The little font has 8 KiB on this model.
    writeFont("S8-CP1252-WESTE.raw", patternTransfersTest(8193, 1));
    writeFont("S7-CP1252-WESTE.raw", patternTransfersTest(4000, 2));
    writeFont("S6-CP1252-WESTE.raw", patternTransfersTest(4000, 3));
    m_rig.master->addModule(VokenAdrTransfersTest, 2);
    QTest::ignoreMessage(QtWarningMsg, "Font 0 of 8193 bytes larger than its room of 8192");
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
}

void TstMyTreatComPcTransfers::fontWithoutProject()
{
    // Undoes the link that the rig's project had with this manager. The next case gets a new rig,
    // so nothing has to be restored. The start is still accepted, and the unknown code page shows
    // only as TaskError.
    m_rig.manager->unlinkObx();
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    m_rig.master->addModule(VokenAdrTransfersTest, 2);
    QTest::ignoreMessage(QtWarningMsg, "No project linked: the code page of the fonts is unknown");
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
}

void TstMyTreatComPcTransfers::fontNackEndsInError()
{
    m_rig.project->getParamGlobal().setCharsetFromRaw(1252);
    QVoken01Module module(VokenAdrTransfersTest, QVersionNumber(1, 0));
    m_rig.master->addModule(VokenAdrTransfersTest, 2);
    // The read of the little font's first bytes is what gets refused. A module whose code page
    // cannot be read must not be taken for one with the wrong fonts, so no erase may follow.
    m_rig.master->setCommandFault(MyFrameDecEnum::COREADMEMEXT, FakeMaster::nack(MyFrameDecEnum::ERRADDRESS));
    QTest::ignoreMessage(QtWarningMsg, "Module answered CONACK with code 1 instead of CODATAMEMEXT");
    QCOMPARE(m_rig.manager->subTask_SendVOKENFont(&module, false), MyTreatComPc::ComSuccess);
    QCOMPARE(waitEnd(), int(MyTreatComPc::TaskError));
    QVERIFY(framesOfTransfersTest(*m_rig.master, MyFrameDecEnum::COERASEMEMEXT).isEmpty());
}

// Comes after the whole class, which it has to know in full. The moc output is included below
// because a class with Q_OBJECT that is defined in a source file needs its meta-object code in the
// same translation unit.
AMBERVAULT_TEST_GUILESS(TstMyTreatComPcTransfers)
#include "tst_mytreatcompctransfers.moc"

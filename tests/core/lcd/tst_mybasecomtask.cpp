/*
 * Puts the checksum, write and erase jobs through the same set of faults and checks the error
 * text, the done signal and the number of frames sent. A row names a job and a fault; the fault is
 * set up in the emulated module or the manager, the spies are attached, and then the job is
 * started. A failing job must report one error and fall silent, while a fault that belongs to
 * another sender must leave it to finish normally.
 */
#include "core/lcd/mybasecomtask.h"
#include "core/lcd/myvokenchecksumchecker.h"
#include "core/lcd/myvokendatawriter.h"
#include "core/lcd/myvokeneraser.h"
#include "vokentaskrig.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace basecomtasktest {

// The values index commands here and the names, sends and answered tables in faults_data(), so
// they have to stay 0, 1 and 2 in this order.
enum Kind { Checker = 0, Writer = 1, Eraser = 2 };

enum Fault {
    Dropped = 0,      // the module answers nothing
    Refused = 1,      // the module answers CONACK
    Disconnected = 2, // the master is gone before the job starts
    OtherSender = 3,  // another sender's frame fails while the job waits
    RefusedLater = 4, // the second frame gets a CONACK
};

const int commands[] = {MyFrameDecEnum::COCHECKSUMEXT, MyFrameDecEnum::COWRITEMEMEXT, MyFrameDecEnum::COERASEMEMEXT};

} // namespace basecomtasktest

using namespace basecomtasktest;

// The three tasks share how they end on a fault: one error info, the job over.
class TstMyBaseComTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void faults_data();
    void faults();

private:
    TestTreatComPcRig m_rig;
    QTemporaryDir m_dir;
};

void TstMyBaseComTask::initTestCase()
{
    TestTreatComPcRig::registerTypes();
    QVERIFY(m_dir.isValid());
}

void TstMyBaseComTask::init()
{
    QVERIFY(vokentaskrig::open(m_rig));
}

void TstMyBaseComTask::cleanup()
{
    m_rig.destroy();
}

void TstMyBaseComTask::faults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("frames");
    const char* names[] = {"checker", "writer", "eraser"};
    // Sent once, then again for each retry.
    const int sends[] = {2, 4, 2};
    // One frame per chunk or area when everything is answered.
    const int answered[] = {1, 3, 2};
    // The writer's 2500 bytes go out in three chunks and the eraser has two areas, hence 3 and 2
    // frames when everything is answered. Unanswered, a job gives up at its first frame: the
    // writer sends it once and three times more, the other two once and once more.
    for (int kind : {Checker, Writer, Eraser}) {
        QTest::addRow("%s, every frame dropped", names[kind])
            << kind << int(Dropped) << "Communication error : Error Task No Answer" << sends[kind];
        // A refusal is final: one frame is sent and no retry follows, unlike a dropped frame.
        QTest::addRow("%s, refused", names[kind])
            << kind << int(Refused) << "Communication error : CONACK ERRFORMAT" << 1;
        QTest::addRow("%s, master not connected", names[kind])
            << kind << int(Disconnected) << "Communication error : Communication Failure, master not connected "
            << 0;
        QTest::addRow("%s, another sender's frame fails", names[kind])
            << kind << int(OtherSender) << QString() << answered[kind];
    }
    // The checker has no row of this kind because its job is a single frame, so there is no second
    // one to refuse.
    QTest::newRow("writer, second chunk refused")
        << int(Writer) << int(RefusedLater) << "Communication error : CONACK ERRFLASHNOTFREE" << 2;
    QTest::newRow("eraser, second area refused")
        << int(Eraser) << int(RefusedLater) << "Communication error : CONACK ERRADDRESS" << 2;
}

void TstMyBaseComTask::faults()
{
    QFETCH(int, kind);
    QFETCH(int, fault);
    QFETCH(QString, error);
    QFETCH(int, frames);
    const quint32 address = vokentaskrig::Jalen;
    FakeMaster::EmulatedModule& module = *m_rig.master->emulatedModule(address);
    const QByteArray data = vokentaskrig::pattern(2500, 4);
    const QString path = m_dir.filePath(QStringLiteral("font.raw"));
    QVERIFY(vokentaskrig::writeFile(path, data));
    QHash<unsigned int, unsigned int> sectors;
    sectors.insert(0xD0000, 64);
    sectors.insert(0xE0000, 64);
    switch (fault) {
    case Dropped:
        module.silent = true;
        break;
    case Refused:
        module.nackCommand = quint8(commands[kind]);
        module.nackCode = MyFrameDecEnum::ERRFORMAT;
        break;
    case Disconnected:
        m_rig.manager->disconnectPort(QStringLiteral("test"));
        // The disconnection has to be complete before the job starts, or the job could still find
        // the master there.
        QVERIFY(waitForTreatComPc([&] { return !m_rig.manager->isConnected(); }, vokentaskrig::Wait));
        break;
    case OtherSender:
        // The answers come late, so the job still waits when the other frame fails.
        m_rig.master->setCommandFault(quint8(commands[kind]), FakeMaster::delay(60));
        m_rig.manager->setRetryTickMs(20);
        // The checker reports a match only if the flash already holds the bytes of the file; the
        // other two jobs need no such preparation.
        if (kind == Checker)
            module.flash.replace(0xF0000, data.size(), data);
        break;
    // Three equal chunks for 2500 bytes means a chunk size from 834 to 1249, so offset 1500 falls
    // in the second chunk either way. The first chunk is accepted and the job stops at the second
    // frame.
    case RefusedLater:
        // Written over a byte that is not erased; an area past the end of the flash.
        module.flash[0xF0000 + 1500] = 'x';
        // A QHash keeps no order of its own, so the count of 2 frames rests on the eraser taking
        // 0xD0000 before this refused area.
        sectors.insert(0x1F8000, 64);
        sectors.remove(0xE0000);
        break;
    }

    std::unique_ptr<MyBaseComTask> task;
    std::unique_ptr<QSignalSpy> doneSpy;
    switch (kind) {
    case Checker: {
        auto* checker = new MyVokenChecksumChecker(nullptr, *m_rig.manager);
        task.reset(checker);
        doneSpy = std::make_unique<QSignalSpy>(checker, &MyVokenChecksumChecker::checksumMatch);
        break;
    }
    case Writer: {
        auto* writer = new MyVokenDataWriter(nullptr, *m_rig.manager);
        task.reset(writer);
        doneSpy = std::make_unique<QSignalSpy>(writer, &MyVokenDataWriter::success);
        break;
    }
    default: {
        auto* eraser = new MyVokenEraser(nullptr, *m_rig.manager);
        task.reset(eraser);
        doneSpy = std::make_unique<QSignalSpy>(eraser, &MyVokenEraser::success);
        break;
    }
    }
    // The spies are attached before the start because a missing master is reported while the start
    // call is still running.
    QSignalSpy infoSpy(task.get(), &MyBaseComTask::info);
    const auto errors = [&infoSpy] {
        QStringList texts;
        for (const QList<QVariant>& info : infoSpy) {
            if (info.at(1).toBool())
                texts << info.at(0).toString();
        }
        return texts;
    };

    MyTreatComPc::ComError started = MyTreatComPc::ComTaskUndefined;
    switch (kind) {
    case Checker:
        started = static_cast<MyVokenChecksumChecker*>(task.get())
                      ->verifyChecksum(address, path, 0xF0000, MyVokenChecksumChecker::ChecksumCrc32);
        break;
    case Writer:
        started = static_cast<MyVokenDataWriter*>(task.get())->writeData(address, 0xF0000, data);
        break;
    default:
        started = static_cast<MyVokenEraser*>(task.get())->erase(address, sectors);
        break;
    }
    if (fault == Disconnected) {
        // Reported before the call returns.
        QCOMPARE(started, MyTreatComPc::ComFailure);
        QCOMPARE(errors(), QStringList {error});
    } else {
        QCOMPARE(started, MyTreatComPc::ComSuccess);
    }

    if (fault == OtherSender) {
        MyFrameDec other;
        other.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_ABSOLUTE,
                        MyFrameDecEnum::PRIORITY_1, m_rig.manager->getPcComType(), MyFrameDecEnum::TXRX_MODULE, 0,
                        vokentaskrig::Voken, MyFrameDecEnum::COASKVERSION, QByteArray());
        // The failed frame is addressed to Voken while the job waits for answers from Jalen. The
        // job has to see that the frame is not its own, carry on, and send its full number of
        // frames.
        m_rig.manager->emitError(MyTreatComPc::ComTaskNoAnswer, other);
        QVERIFY(waitForTreatComPc([&] { return !doneSpy->isEmpty(); }, vokentaskrig::Wait));
        QVERIFY(errors().isEmpty());
        if (kind == Checker)
            QVERIFY(doneSpy->first().at(0).toBool());
    } else {
        QVERIFY(waitForTreatComPc([&] { return !errors().isEmpty(); }, vokentaskrig::Wait));
        // Only once, and nothing more is sent.
        runForTreatComPc(400);
        QCOMPARE(errors(), QStringList {error});
        // A failed checksum job still emits its done signal, once and with false. The writer and
        // the eraser emit success on completion alone, so their spy stays empty.
        if (kind == Checker) {
            QCOMPARE(doneSpy->size(), 1);
            QVERIFY(!doneSpy->first().at(0).toBool());
        } else {
            QVERIFY(doneSpy->isEmpty());
        }
    }
    // Counted last, after the extra running time, so that a late retry or a further chunk would be
    // included.
    QCOMPARE(vokentaskrig::framesTo(m_rig, address, commands[kind]).size(), frames);
}

AMBERVAULT_TEST_GUILESS(TstMyBaseComTask)
#include "tst_mybasecomtask.moc"

/*
 * Runs MyVokenChecksumChecker against an emulated master whose modules hold their own flash.
 * verifyChecksum checks its input, computes the checksum of the file and sends one COCHECKSUMEXT
 * request; the verdict arrives later through the signals checksumMatch and checksumReceived. Each
 * case therefore prepares flash or a scripted reply first, then attaches its spies, then calls
 * verifyChecksum and lets the communication run until a signal appears. The rig and a temporary
 * folder are opened anew for every row. Invalid input has to be refused before any frame goes out.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/lcd/myvokenchecksumchecker.h"
#include "vokentaskrig.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TstMyVokenChecksumChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comparesWholeFile_data();
    void comparesWholeFile();
    void logLines();
    void replyOfOtherWidth_data();
    void replyOfOtherWidth();
    void missingFile();
    void unhandledAlgorithm();

private:
    QString fontFile(const QByteArray& bytes) const;

    // Shared by all cases but opened in init() and destroyed in cleanup(), so flash contents,
    // scripts and recorded frames do not carry over.
    TestTreatComPcRig m_rig;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstMyVokenChecksumChecker::initTestCase()
{
    TestTreatComPcRig::registerTypes();
    // QSignalSpy can record the algorithm argument of checksumReceived only if its type is known
    // to the meta-type system, so this has to run before the first spy is created.
    qRegisterMetaType<MyVokenChecksumChecker::ChecksumAlgo>("MyVokenChecksumChecker::ChecksumAlgo");
}

void TstMyVokenChecksumChecker::init()
{
    // Each case expects its own lines, whatever ran just before it.
    MyLogRepeats::forgetBudgetsForTest();
    QVERIFY(vokentaskrig::open(m_rig));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstMyVokenChecksumChecker::cleanup()
{
    m_rig.destroy();
    m_dir.reset();
}

// Always uses the same path inside the case's folder, so a case can have only one such file at a
// time. A failed write gives an empty path.
QString TstMyVokenChecksumChecker::fontFile(const QByteArray& bytes) const
{
    const QString path = m_dir->filePath(QStringLiteral("font.raw"));
    return vokentaskrig::writeFile(path, bytes) ? path : QString();
}

void TstMyVokenChecksumChecker::comparesWholeFile_data()
{
    QTest::addColumn<quint32>("module");
    QTest::addColumn<int>("algo");
    QTest::addColumn<quint32>("base");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<quint32>("length");
    QTest::addColumn<bool>("matching");

    const QByteArray ten = vokentaskrig::pattern(10, 3);
    // For a CRC-32 the file is padded with zeros to a multiple of 4: 10 bytes become 12. The flash
    // must hold those two zeros too, and the requested length is 12 rather than 10.
    QTest::newRow("10 bytes, CRC-32, padded with 2 zeros")
        << vokentaskrig::Jalen << int(MyVokenChecksumChecker::ChecksumCrc32) << 0xE0000u << ten
        << ten + QByteArray(2, '\0') << 12u << true;
    const QByteArray font = vokentaskrig::pattern(0x10000, 7);
    QByteArray tail = font;
    // Inverting a byte always changes it. The byte sum shifts by an odd amount of at most 255,
    // which folding to 16 bits cannot hide, so this single byte must fail both algorithms. Its
    // position far into the file shows that more than the beginning is compared.
    tail[9001] = char(~tail.at(9001));
    QTest::newRow("64 KiB, CRC-32, equal") << vokentaskrig::Jalen << int(MyVokenChecksumChecker::ChecksumCrc32)
                                           << 0xD0000u << font << font << 0x10000u << true;
    QTest::newRow("64 KiB, CRC-32, differing after byte 9000")
        << vokentaskrig::Jalen << int(MyVokenChecksumChecker::ChecksumCrc32) << 0xD0000u << font << tail << 0x10000u
        << false;
    QTest::newRow("64 KiB, folded sum, differing after byte 9000")
        << vokentaskrig::Voken << int(MyVokenChecksumChecker::ChecksumCrc16) << 0x160000u << font << tail << 0x10000u
        << false;
    const QByteArray medium = vokentaskrig::pattern(20001, 9);
    // The folded sum is not padded: 20001 bytes are requested as 20001, although the number is
    // odd.
    QTest::newRow("odd size, folded sum, equal") << vokentaskrig::Voken << int(MyVokenChecksumChecker::ChecksumCrc16)
                                                 << 0x170000u << medium << medium << 20001u << true;
    QTest::newRow("folded sum of an erased area") << vokentaskrig::Voken
                                                  << int(MyVokenChecksumChecker::ChecksumCrc16) << 0x170000u << medium
                                                  << QByteArray() << 20001u << false;
}

void TstMyVokenChecksumChecker::comparesWholeFile()
{
    QFETCH(quint32, module);
    QFETCH(int, algo);
    QFETCH(quint32, base);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, flash);
    QFETCH(quint32, length);
    QFETCH(bool, matching);
    // Must come before the request, as the emulated module computes its checksum from this flash.
    m_rig.master->emulatedModule(module)->flash.replace(int(base), flash.size(), flash);
    MyVokenChecksumChecker checker(nullptr, *m_rig.manager);
    QSignalSpy matchSpy(&checker, &MyVokenChecksumChecker::checksumMatch);
    QSignalSpy receivedSpy(&checker, &MyVokenChecksumChecker::checksumReceived);
    QSignalSpy infoSpy(&checker, &MyVokenChecksumChecker::info);

    // ComSuccess says only that the check was started; whether the checksums agree is known once
    // the reply has been handled.
    QCOMPARE(checker.verifyChecksum(module, fontFile(file), base, MyVokenChecksumChecker::ChecksumAlgo(algo)),
             MyTreatComPc::ComSuccess);
    // Waits for checksumReceived alone, yet checksumMatch is checked right after, so both signals
    // must have been emitted by the time the wait ends.
    QVERIFY(waitForTreatComPc([&] { return receivedSpy.size() == 1; }, vokentaskrig::Wait));

    const QList<FakeMasterFrame> requests = vokentaskrig::framesTo(m_rig, module, MyFrameDecEnum::COCHECKSUMEXT);
    QCOMPARE(requests.size(), 1);
    // The request carries two 24-bit numbers, the base address and then the length. For the
    // 10-byte file these are 0x0E0000 and 0x00000C.
    QCOMPARE(requests.first().data.size(), 6);
    QCOMPARE(vokentaskrig::read24(requests.first().data, 0), base);
    QCOMPARE(vokentaskrig::read24(requests.first().data, 3), length);
    QCOMPARE(matchSpy.size(), 1);
    QCOMPARE(matchSpy.first().at(0).toBool(), matching);
    // Recomputes the checksum from the emulated flash, not from the file. In the rows that differ,
    // the signal must therefore report the module's value and not the file's own.
    const QByteArray area = m_rig.master->emulatedModule(module)->flash.mid(int(base), int(length));
    const quint32 moduleChecksum = algo == MyVokenChecksumChecker::ChecksumCrc32
        ? FakeMaster::emulatedCrc32(area)
        : FakeMaster::emulatedFoldedSum(area);
    QCOMPARE(receivedSpy.first().at(0).toUInt(), base);
    QCOMPARE(receivedSpy.first().at(1).toUInt(), length);
    QCOMPARE(receivedSpy.first().at(2).toUInt(), moduleChecksum);
    QCOMPARE(receivedSpy.first().at(3).value<MyVokenChecksumChecker::ChecksumAlgo>(),
             MyVokenChecksumChecker::ChecksumAlgo(algo));
    QCOMPARE(infoSpy.size(), 2);
    QCOMPARE(infoSpy.at(0).at(0).toString(), QStringLiteral("Computing checksum of file..."));
    QCOMPARE(infoSpy.at(1).at(0).toString(), QStringLiteral("Asking checksum to module..."));
}

void TstMyVokenChecksumChecker::logLines()
{
    const QByteArray file = vokentaskrig::pattern(10, 1);
    const QByteArray padded = file + QByteArray(2, '\0');
    m_rig.master->emulatedModule(vokentaskrig::Jalen)->flash.replace(0xF0000, padded.size(), padded);
    // Eight hexadecimal digits with leading zeros, so that a CRC with a small top byte still
    // matches the log text.
    const QString crc = QStringLiteral("%1").arg(FakeMaster::emulatedCrc32(padded), 8, 16, QLatin1Char('0'));
    // Held by pointer so that the checker can be destroyed inside the test, where the line logged
    // on deletion can be expected.
    auto checker = std::make_unique<MyVokenChecksumChecker>(nullptr, *m_rig.manager);
    QSignalSpy matchSpy(checker.get(), &MyVokenChecksumChecker::checksumMatch);
    QTest::ignoreMessage(QtWarningMsg, "Add 2 zeroes");
    QTest::ignoreMessage(QtWarningMsg, qPrintable("File CRC " + crc));
    QTest::ignoreMessage(QtWarningMsg, "Rx reply checksum COCHECKSUMEXT");
    QTest::ignoreMessage(QtWarningMsg, qPrintable("VOKEN CRC " + crc));
    // The file's CRC is logged twice, once when it is computed and again beside the module's
    // value. Each announcement absorbs one line, so the same text is listed twice.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("File CRC " + crc));
    QCOMPARE(checker->verifyChecksum(vokentaskrig::Jalen, fontFile(file), 0xF0000,
                                     MyVokenChecksumChecker::ChecksumCrc32),
             MyTreatComPc::ComSuccess);
    QVERIFY(waitForTreatComPc([&] { return matchSpy.size() == 1; }, vokentaskrig::Wait));
    QVERIFY(matchSpy.first().at(0).toBool());
    QTest::ignoreMessage(QtWarningMsg, "Delete font checker");
    checker.reset();
}

void TstMyVokenChecksumChecker::replyOfOtherWidth_data()
{
    QTest::addColumn<int>("algo");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("2-byte checksum to a CRC-32 check")
        << int(MyVokenChecksumChecker::ChecksumCrc32) << QByteArray::fromHex("0e00000000121234");
    QTest::newRow("4-byte checksum to a folded-sum check")
        << int(MyVokenChecksumChecker::ChecksumCrc16) << QByteArray::fromHex("0e0000000012aabbccdd");
    QTest::newRow("no checksum") << int(MyVokenChecksumChecker::ChecksumCrc32) << QByteArray::fromHex("0e0000000012");
}

void TstMyVokenChecksumChecker::replyOfOtherWidth()
{
    QFETCH(int, algo);
    QFETCH(QByteArray, reply);
    // Only the addressing fields are filled in, as moduleReplyTo uses the request to build a reply
    // that comes from the right module and goes to this manager.
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(m_rig.manager->getPcComType());
    request.rxType = 3;
    request.rxAddr = vokentaskrig::Jalen;
    // The script replaces the emulator's own computation with this fixed reply. It has to be in
    // place before verifyChecksum sends the request.
    m_rig.master->setScript(MyFrameDecEnum::COCHECKSUMEXT,
                            {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COCHECKSUMEXT, reply).toWire()});
    MyVokenChecksumChecker checker(nullptr, *m_rig.manager);
    QSignalSpy matchSpy(&checker, &MyVokenChecksumChecker::checksumMatch);
    QSignalSpy receivedSpy(&checker, &MyVokenChecksumChecker::checksumReceived);
    QTest::ignoreMessage(QtWarningMsg, "Only 16-bit or 32-bit checksum are handled");
    QCOMPARE(checker.verifyChecksum(vokentaskrig::Jalen, fontFile(QByteArray(0x12, '\0')), 0xE0000,
                                    MyVokenChecksumChecker::ChecksumAlgo(algo)),
             MyTreatComPc::ComSuccess);
    QVERIFY(waitForTreatComPc([&] { return matchSpy.size() == 1; }, vokentaskrig::Wait));
    QVERIFY(!matchSpy.first().at(0).toBool());
    // Runs on after the first verdict to catch a second one. A reply of the wrong width must give
    // exactly one negative match and no checksumReceived.
    runForTreatComPc(200);
    QCOMPARE(matchSpy.size(), 1);
    QVERIFY(receivedSpy.isEmpty());
}

void TstMyVokenChecksumChecker::missingFile()
{
    const QString path = m_dir->filePath(QStringLiteral("absent.raw"));
    MyVokenChecksumChecker checker(nullptr, *m_rig.manager);
    QSignalSpy infoSpy(&checker, &MyVokenChecksumChecker::info);
    QSignalSpy matchSpy(&checker, &MyVokenChecksumChecker::checksumMatch);
    QCOMPARE(checker.verifyChecksum(vokentaskrig::Jalen, path, 0xE0000, MyVokenChecksumChecker::ChecksumCrc32),
             MyTreatComPc::ComTaskNoDataFrame);
    // Checked before the second call below, which may add messages of its own to the spy.
    QCOMPARE(infoSpy.size(), 1);
    QCOMPARE(infoSpy.first().at(0).toString(), "File not found : " + path);
    QVERIFY(infoSpy.first().at(1).toBool());
    // A folder is no file either.
    QCOMPARE(checker.verifyChecksum(vokentaskrig::Jalen, m_dir->path(), 0xE0000, MyVokenChecksumChecker::ChecksumCrc32),
             MyTreatComPc::ComTaskNoDataFrame);
    // Leaves time for a frame to go out, so that the empty list below proves that nothing was sent
    // and not just that it was read too early.
    runForTreatComPc(100);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    QVERIFY(matchSpy.isEmpty());
}

void TstMyVokenChecksumChecker::unhandledAlgorithm()
{
    MyVokenChecksumChecker checker(nullptr, *m_rig.manager);
    QSignalSpy infoSpy(&checker, &MyVokenChecksumChecker::info);
    QSignalSpy progressSpy(&checker, &MyVokenChecksumChecker::progress);
    QTest::ignoreMessage(QtWarningMsg, "Unhandled algo 2");
    // The file exists and can be read, so the refusal can come only from the algorithm value. It
    // has to happen before any info or progress signal is emitted and before a frame is sent.
    QCOMPARE(checker.verifyChecksum(vokentaskrig::Jalen, fontFile("abcd"), 0xE0000,
                                    MyVokenChecksumChecker::ChecksumAlgo(2)),
             MyTreatComPc::ComTaskDataLength);
    runForTreatComPc(100);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    QVERIFY(infoSpy.isEmpty());
    QVERIFY(progressSpy.isEmpty());
}

AMBERVAULT_TEST_GUILESS(TstMyVokenChecksumChecker)
#include "tst_myvokenchecksumchecker.moc"

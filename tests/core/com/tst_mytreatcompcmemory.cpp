/*
 * Drives the memory calls of MyTreatComPc against a fake master and checks both the returned code
 * and the bytes that reach the emulated module. A fresh rig surrounds each test row: init
 * registers the module with the fake and opens the link, cleanup takes the rig down. A test makes
 * a call, waits for the frame to turn up in the list the fake keeps, then compares command,
 * payload or memory. Refusals are tested the other way round: an error code must come back while
 * that list stays empty.
 */
#include "core/com/myconnectionmanager.h"
#include "core/com/myzvftdi.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/qvoken01module.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr quint32 ModuleAdrMemoryTest = 0x26000005;
constexpr quint32 GatewayAdrMemoryTest = 0x5A000002;
constexpr int WaitMemoryTest = 5000;

// GuardWord is a char array, so sizeof counts its closing null; the minus one keeps that byte out
// of the expected payload.
QByteArray guardMemoryTest()
{
    return QByteArray(MyFrameDecEnum::GuardWord, int(sizeof(MyFrameDecEnum::GuardWord)) - 1);
}

// Byte i is the low eight bits of i * 7 + seed, so seed 3 gives 3, 10, 17 and so on. As 7 is odd,
// the values repeat only after 256 bytes, and data shifted by a few places does not compare equal.
QByteArray patternMemoryTest(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

} // namespace

// Qt Test runs init and cleanup around each data row, so a buffer limit or a script set by one
// test is gone in the next. A slot ending in _data supplies the rows that its namesake reads with
// QFETCH.
class TstMyTreatComPcMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void payloads_data();
    void payloads();
    void lengthLimit_data();
    void lengthLimit();
    void fullDataChunk_data();
    void fullDataChunk();
    void lengthFieldMustMatchData_data();
    void lengthFieldMustMatchData();
    void nullModule();
    void irReadAnswerMatching();
    void timeOutputCountsFrames();
    void lightBusWrapsInnerFrame();

private:
    TestTreatComPcRig m_rig;
    QList<FakeMasterFrame> framesTo(quint32 address) const;

    std::unique_ptr<QVoken01Module> m_module;
};

void TstMyTreatComPcMemory::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyTreatComPcMemory::init()
{
    QVERIFY(m_rig.create(false));
    m_module = std::make_unique<QVoken01Module>(ModuleAdrMemoryTest, QVersionNumber(1, 0));
    m_rig.master->addModule(ModuleAdrMemoryTest);
    QVERIFY(m_rig.open(5, 10));
}

void TstMyTreatComPcMemory::cleanup()
{
    // The rig goes first, because its manager was handed the raw pointer of the module and must
    // not outlive it.
    m_rig.destroy();
    m_module.reset();
}

// Returns copies in order of arrival, keeping frames with rxType 3 and the given address. Other
// traffic thus stays out of the counts.
QList<FakeMasterFrame> TstMyTreatComPcMemory::framesTo(quint32 address) const
{
    QList<FakeMasterFrame> frames;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        if (frame.rxType == 3 && frame.rxAddr == address)
            frames << frame;
    }
    return frames;
}

// The expected payloads are spelled out by hand instead of being built by the code under test.
// Multi-byte values go high byte first. The erase row holds the guard bytes, 64 KiB as 40 and the
// address 12 34 56; the checksum row holds a three-byte address, a three-byte length and two zero
// bytes.
void TstMyTreatComPcMemory::payloads_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("payload");
    const QByteArray data = patternMemoryTest(256, 3);
    QTest::newRow("erase 0x123456 64 KiB") << 0 << int(MyFrameDecEnum::COERASEMEMEXT)
                                          << guardMemoryTest() + QByteArray::fromHex("40123456");
    QTest::newRow("checksum 0x100000 0x2345") << 1 << int(MyFrameDecEnum::COCHECKSUMEXT)
                                             << QByteArray::fromHex("1000000023450000");
    // Only the low 24 bits of the address travel: 0x01000100 becomes 00 01 00. The next two bytes,
    // 01 00, are the length 256, so five bytes stand before the data.
    QTest::newRow("write 0x01000100 256 bytes, top byte dropped")
        << 2 << int(MyFrameDecEnum::COWRITEMEM) << QByteArray::fromHex("0001000100") + data;
    // The ir rows share one command, and the first payload byte tells them apart: 04 reads, 05
    // writes, 08 initialises. The address takes two bytes and the length a single one, so 128 is
    // sent as 80.
    QTest::newRow("ir read 0x0180 128") << 3 << int(MyFrameDecEnum::COPARAMIRCODE) << QByteArray::fromHex("04018080");
    QTest::newRow("ir write 0x0100 3 bytes") << 4 << int(MyFrameDecEnum::COPARAMIRCODE)
                                            << QByteArray::fromHex("05010003aabbcc");
    QTest::newRow("ir fat initialisation") << 5 << int(MyFrameDecEnum::COPARAMIRCODE) << QByteArray::fromHex("08");
    QTest::newRow("read 0x178000 256") << 6 << int(MyFrameDecEnum::COREADMEMEXT) << QByteArray::fromHex("1780000100");
    QTest::newRow("ext write 0x160000 256") << 7 << int(MyFrameDecEnum::COWRITEMEMEXT)
                                           << QByteArray::fromHex("1600000100") + data;
}

void TstMyTreatComPcMemory::payloads()
{
    QFETCH(int, operation);
    QFETCH(int, command);
    QFETCH(QByteArray, payload);
    const QByteArray data = patternMemoryTest(256, 3);
    // An operation without a case below leaves this value in place and fails the comparison with
    // ComSuccess.
    MyTreatComPc::ComError error = MyTreatComPc::ComTaskUndefined;
    switch (operation) {
    case 0:
        error = m_rig.manager->EraseMemSector(m_module.get(), 0x123456, 64);
        break;
    case 1:
        error = m_rig.manager->askExternalChecksum(m_module.get(), 0x100000, 0x2345);
        break;
    case 2:
        error = m_rig.manager->WriteModuleMemory(m_module.get(), 0x01000100, 256, data, MyTreatComPc::defaultRetryData());
        break;
    case 3:
        error = m_rig.manager->ReadIrMemory(m_module.get(), 0x0180, 128);
        break;
    case 4:
        error = m_rig.manager->WriteIrMemory(m_module.get(), 0x0100, 3, QByteArray::fromHex("aabbcc"));
        break;
    case 5:
        error = m_rig.manager->InitFatIr(m_module.get());
        break;
    case 6:
        error = m_rig.manager->ReadModuleMemory(m_module.get(), 0x178000, 256, MyTreatComPc::defaultRetryData());
        break;
    case 7:
        error = m_rig.manager->WriteModuleExtMemory(m_module.get(), 0x160000, 256, data, 2);
        break;
    }
    QCOMPARE(error, MyTreatComPc::ComSuccess);
    QTRY_VERIFY_WITH_TIMEOUT(!framesTo(ModuleAdrMemoryTest).isEmpty(), WaitMemoryTest);
    const FakeMasterFrame frame = framesTo(ModuleAdrMemoryTest).first();
    QCOMPARE(int(frame.command), command);
    QCOMPARE(frame.data.toHex(), payload.toHex());
    QVERIFY(frame.ackRequested);
    QCOMPARE(int(frame.addressFormat), 0x18);
    // The emulated module answers: the pending frame is answered and no retry follows.
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig.manager->isRetryTimerActive(), WaitMemoryTest);
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    // Counted after the retry timer has stopped: a frame whose answer was not recognised would
    // have been sent again and raised this number.
    QCOMPARE(framesTo(ModuleAdrMemoryTest).size(), 1);
}

void TstMyTreatComPcMemory::lengthLimit_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("write") << 0;
    QTest::newRow("read") << 1;
    QTest::newRow("ext write") << 2;
}

void TstMyTreatComPcMemory::lengthLimit()
{
    QFETCH(int, operation);
    // The limit is lowered on the session below the manager. Reading it back through the manager
    // shows that the calls are judged against the new value and not the default.
    m_rig.manager->connectionManagerForTest()->sessionForTest()->setMaxBufferLen(300);
    QCOMPARE(int(m_rig.manager->getMaxFrameLength()), 300);
    // Data size and length field agree here, so a refusal can come from the buffer limit but not
    // from the check that compares the two.
    const auto call = [&](quint16 length) {
        const QByteArray data = patternMemoryTest(length, 1);
        switch (operation) {
        case 0:
            return m_rig.manager->WriteModuleMemory(m_module.get(), 0x1000, length, data, MyTreatComPc::defaultRetryData());
        case 1:
            return m_rig.manager->ReadModuleMemory(m_module.get(), 0x1000, length, MyTreatComPc::defaultRetryData());
        default:
            return m_rig.manager->WriteModuleExtMemory(m_module.get(), 0x1000, length, data, 2);
        }
    };
    // The refused call comes first, while the frame list is still empty. 301 is one past the limit
    // and 300 lies exactly on it, so the pair fixes which side of the comparison the boundary
    // belongs to.
    QCOMPARE(call(301), MyTreatComPc::ComLengthExceedsBuffer);
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QVERIFY(framesTo(ModuleAdrMemoryTest).isEmpty());
    QCOMPARE(call(300), MyTreatComPc::ComSuccess);
    QTRY_COMPARE_WITH_TIMEOUT(framesTo(ModuleAdrMemoryTest).size(), 1, WaitMemoryTest);
}

// The limit counts data bytes: a chunk of the full limit travels, both ways,
// as an item within the cap the session and the master apply.
void TstMyTreatComPcMemory::fullDataChunk_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("length");
    for (const int length : {3000, int(MyZvFtdi::DefaultMaxBufferLen)}) {
        const QByteArray size = QByteArray::number(length);
        QTest::newRow("write " + size) << 0 << length;
        QTest::newRow("read " + size) << 1 << length;
        QTest::newRow("ext write " + size) << 2 << length;
    }
}

void TstMyTreatComPcMemory::fullDataChunk()
{
    QFETCH(int, operation);
    QFETCH(int, length);
    constexpr quint32 address = 0x1000;
    FakeMaster::EmulatedModule* module = m_rig.master->emulatedModule(ModuleAdrMemoryTest);
    QVERIFY(module);
    const QByteArray data = patternMemoryTest(length, 5);
    QSignalSpy replies(m_rig.manager.get(), &MyTreatComPc::newFrameReceived);
    MyTreatComPc::ComError error = MyTreatComPc::ComTaskUndefined;
    switch (operation) {
    case 0:
        error = m_rig.manager->WriteModuleMemory(m_module.get(), address, quint16(length), data,
                                                 MyTreatComPc::defaultRetryData());
        break;
    case 1:
        // Plants the pattern in the emulated flash for the read to fetch. It replaces a range of
        // its own length, so the bytes behind it keep their offsets.
        module->flash.replace(int(address), length, data);
        error = m_rig.manager->ReadModuleMemory(m_module.get(), address, quint16(length),
                                                MyTreatComPc::defaultRetryData());
        break;
    default:
        error = m_rig.manager->WriteModuleExtMemory(m_module.get(), address, quint16(length), data, 2);
        break;
    }
    QCOMPARE(error, MyTreatComPc::ComSuccess);
    if (operation == 1) {
        QTRY_VERIFY_WITH_TIMEOUT(!replies.isEmpty(), WaitMemoryTest);
        const MyFrameDec reply = replies.first().first().value<MyFrameDec>();
        QCOMPARE(reply.getCommand(), MyFrameDecEnum::CODATAMEMEXT);
        QCOMPARE(reply.getConstData().mid(5), data);
    } else {
        // A reference, so that the polling below sees the bytes as they land in the emulated
        // module. WriteModuleMemory ends up in program, WriteModuleExtMemory in flash.
        const QByteArray& memory = operation == 0 ? module->program : module->flash;
        QTRY_COMPARE_WITH_TIMEOUT(memory.mid(int(address), length), data, WaitMemoryTest);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig.manager->isRetryTimerActive(), WaitMemoryTest);
    QCOMPARE(m_rig.master->overlongItems(), 0);
    // The cap comes from the default buffer length even in the 3000 byte rows, as this test leaves
    // the session limit alone. The check after it sets a floor for writes: 3000 data bytes must
    // give an item longer than 6000.
    QVERIFY(m_rig.master->longestItem() <= MyZvFtdi::itemCapFor(MyZvFtdi::DefaultMaxBufferLen));
    // A write's chunk went out whole; a read's came back whole (above).
    if (operation != 1)
        QVERIFY(m_rig.master->longestItem() > 2 * length);
}

void TstMyTreatComPcMemory::lengthFieldMustMatchData_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("write") << 0;
    QTest::newRow("ext write") << 1;
    QTest::newRow("ir write") << 2;
}

void TstMyTreatComPcMemory::lengthFieldMustMatchData()
{
    QFETCH(int, operation);
    const QByteArray data = patternMemoryTest(100, 2);
    MyTreatComPc::ComError error = MyTreatComPc::ComSuccess;
    // Must be registered before the call: Qt Test matches messages logged afterwards and fails the
    // test if the warning does not come. The field says 128 while 100 bytes are given, and the
    // call may neither pad nor cut them.
    QTest::ignoreMessage(QtWarningMsg, "Length field 128 differs from the data size 100, nothing sent");
    switch (operation) {
    case 0:
        error = m_rig.manager->WriteModuleMemory(m_module.get(), 0, 128, data, MyTreatComPc::defaultRetryData());
        break;
    case 1:
        error = m_rig.manager->WriteModuleExtMemory(m_module.get(), 0, 128, data, 2);
        break;
    default:
        error = m_rig.manager->WriteIrMemory(m_module.get(), 0, 128, data);
        break;
    }
    QCOMPARE(error, MyTreatComPc::ComTaskData);
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QVERIFY(framesTo(ModuleAdrMemoryTest).isEmpty());
}

void TstMyTreatComPcMemory::nullModule()
{
    QCOMPARE(m_rig.manager->EraseMemSector(nullptr, 0, 64), MyTreatComPc::ComTaskNoDataFrame);
    QCOMPARE(m_rig.manager->askExternalChecksum(nullptr, 0, 1), MyTreatComPc::ComTaskNoDataFrame);
    QCOMPARE(m_rig.manager->AskModuleTimeOutput(nullptr), MyTreatComPc::ComTaskNoDataFrame);
    // Needed only to complete the argument lists. The gateway stands before the target in them,
    // and null is tried in both places.
    MyFrameDec frame;
    QCOMPARE(m_rig.manager->SendCmdToLightBus(MyFrameDecEnum::COREADLOCALADR, m_module.get(), nullptr, QByteArray(),
                                          MyTreatComPc::defaultRetryData(), frame, MyFrameDecEnum::ACK_REQUESTED),
             MyTreatComPc::ComTaskNoDataFrame);
    QCOMPARE(m_rig.manager->SendCmdToLightBus(MyFrameDecEnum::COREADLOCALADR, nullptr, m_module.get(), QByteArray(),
                                          MyTreatComPc::defaultRetryData(), frame, MyFrameDecEnum::ACK_REQUESTED),
             MyTreatComPc::ComTaskNoDataFrame);
    QVERIFY(TestMain::markersPassed({m_rig.master.get()}));
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
}

void TstMyTreatComPcMemory::irReadAnswerMatching()
{
    QSignalSpy answers(m_rig.manager.get(), &MyTreatComPc::newFrameReceived);
    // An answer whose first byte is 7 ends the retries.
    QCOMPARE(m_rig.manager->ReadIrMemory(m_module.get(), 0x0180, 128), MyTreatComPc::ComSuccess);
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, WaitMemoryTest);
    const MyFrameDec answer = answers.first().first().value<MyFrameDec>();
    QCOMPARE(answer.getCommand(), MyFrameDecEnum::COPARAMIRCODE);
    // The answer repeats the address 01 80 and the length 80 of the request behind its own first
    // byte. The 128 data bytes follow, which makes 132 in total.
    QCOMPARE(answer.getConstData().left(4).toHex(), QByteArray("07018080"));
    QCOMPARE(answer.getConstData().size(), 4 + 128);
    QVERIFY(!m_rig.manager->isRetryTimerActive());

    // Another first byte does not: the read goes again, then times out.
    FakeMasterFrame request;
    request.rxType = 3;
    request.rxAddr = ModuleAdrMemoryTest;
    request.addressFormat = 0x18;
    request.txType = 1;
    m_rig.master->setScript(MyFrameDecEnum::COPARAMIRCODE,
                        {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COPARAMIRCODE, QByteArray::fromHex("06018080"))
                             .toWire()});
    m_rig.master->clearReceived();
    answers.clear();
    QSignalSpy timeouts(m_rig.manager.get(), &MyTreatComPc::timeoutOccurs);
    QCOMPARE(m_rig.manager->ReadIrMemory(m_module.get(), 0x0180, 128), MyTreatComPc::ComSuccess);
    QTRY_COMPARE_WITH_TIMEOUT(timeouts.size(), 1, WaitMemoryTest);
    // The first send and two repeats, counted from the clearReceived above. The scripted answer
    // starting with 06 is not reported through newFrameReceived either, so the spy stays empty.
    QCOMPARE(framesTo(ModuleAdrMemoryTest).size(), 3);
    QCOMPARE(answers.size(), 0);
}

void TstMyTreatComPcMemory::timeOutputCountsFrames()
{
    // Read ahead of the call, which puts the next counter value in the first payload byte: from
    // 0x0a the expected data is 0b 00. The padding below keeps a one-digit value at two hex
    // digits.
    const quint8 before = m_rig.manager->getNewFrameCounter();
    QCOMPARE(m_rig.manager->AskModuleTimeOutput(m_module.get()), MyTreatComPc::ComSuccess);
    QTRY_COMPARE_WITH_TIMEOUT(framesTo(ModuleAdrMemoryTest).size(), 1, WaitMemoryTest);
    const FakeMasterFrame frame = framesTo(ModuleAdrMemoryTest).first();
    QCOMPARE(int(frame.command), int(MyFrameDecEnum::COTIMEOUTPUT));
    QCOMPARE(frame.data, QByteArray::fromHex(QByteArray::number(before + 1, 16).rightJustified(2, '0') + "00"));
    m_rig.manager->abortRetry(m_rig.manager->getRetryFrame());
}

void TstMyTreatComPcMemory::lightBusWrapsInnerFrame()
{
    // The fake has no module at this address. The test looks only at the frame that goes out, so
    // it is sent with defaultNoRetry.
    QVoken01Module gateway(GatewayAdrMemoryTest, QVersionNumber(1, 0));
    MyFrameDec sent;
    QCOMPARE(m_rig.manager->SendCmdToLightBus(MyFrameDecEnum::COREADLOCALADR, &gateway, m_module.get(),
                                          QByteArray::fromHex("0102"), MyTreatComPc::defaultNoRetry(), sent,
                                          MyFrameDecEnum::ACK_REQUESTED),
             MyTreatComPc::ComSuccess);
    QTRY_COMPARE_WITH_TIMEOUT(framesTo(GatewayAdrMemoryTest).size(), 1, WaitMemoryTest);
    const FakeMasterFrame outer = framesTo(GatewayAdrMemoryTest).first();
    QCOMPARE(int(outer.command), int(MyFrameDecEnum::COFRAMECOPY));
    // ACK_REQUESTED applies to the inner frame: the target is asked to acknowledge, while the copy
    // to the gateway goes without a request.
    QVERIFY(!outer.ackRequested);
    FakeMasterFrame inner;
    QString why;
    // The outer payload is a complete raw frame. Parsing has to succeed before its fields mean
    // anything, and a failure prints the reason left in why.
    QVERIFY2(FakeMasterFrame::fromRaw(outer.data, inner, &why), qPrintable(why));
    QCOMPARE(int(inner.command), int(MyFrameDecEnum::COREADLOCALADR));
    QCOMPARE(inner.rxAddr, ModuleAdrMemoryTest);
    QCOMPARE(int(inner.rxType), 3);
    QCOMPARE(int(inner.txType), 1);
    QCOMPARE(int(inner.addressFormat), 0x18);
    QCOMPARE(int(inner.priority), 0x20);
    QVERIFY(inner.ackRequested);
    QCOMPARE(inner.data, QByteArray::fromHex("0102"));
}

// The moc include below is needed because the class with Q_OBJECT is defined in this source file
// and not in a header.
AMBERVAULT_TEST_GUILESS(TstMyTreatComPcMemory)
#include "tst_mytreatcompcmemory.moc"

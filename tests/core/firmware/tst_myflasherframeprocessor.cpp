/*
 * Feeds module replies to the frame processor of a firmware scan and checks what it signals and
 * what it stores in the modules. init() builds a project of four modules, a scan task manager and
 * the processor working on both. process() sets the scan's step and module counter, then hands one
 * frame to the processor's slot; the step decides which decoder sees it. Results are read from
 * m_order, which keeps two signals in the order they came, and from the modules themselves. The
 * idle tests first end the task, after which frames sent through the rig's manager may still
 * update modules but must not drive the scan.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/com/myframedec.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr quint32 MasterAdrDecoderTest = 0x52000100;
constexpr quint32 BusAdrDecoderTest = 0x29000011;
// The top byte is the module type: 0x64 is the type 100 named in the hello rows.
constexpr quint32 TouchAdrDecoderTest = 0x64000012;
constexpr quint32 Xolm05AdrDecoderTest = 0x55000030;

// A reply from a module to the program, 32-bit addressing.
MyFrameDec replyDecoderTest(MyFrameDecEnum::HDR_Command command, quint32 from, const QByteArray& data,
                            MyFrameDecEnum::HDR_AddressFormat format = MyFrameDecEnum::ADR_ABSOLUTE)
{
    MyFrameDec frame;
    // The sender's address is the one the caller gives and the receiver's is 0. The format is left
    // open because a decoder may have to find the module by absolute address, by local address or
    // with no address at all.
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, format, MyFrameDecEnum::PRIORITY_1,
                    MyFrameDecEnum::TXRX_MODULE, MyFrameDecEnum::TXRX_PC, from, 0, command, data);
    return frame;
}

QByteArray cloudRecordDecoderTest(const QByteArray& server)
{
    MyCloudStatus status;
    status.setServer(server);
    status.setRegistered(true);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A stream's default version follows the Qt in use; fixing it keeps the bytes of the record
    // the same on each.
    out.setVersion(QDataStream::Qt_5_15);
    out << status;
    return bytes;
}

} // namespace

// The decoders driven directly, as the task manager would with matched replies.
class TstMyFlasherFrameProcessor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void masterClock_data();
    void masterClock();
    void hello_data();
    void hello();
    void ipAnswer_data();
    void ipAnswer();
    void ipv4AnswerAfterIgnoredOne_data();
    void ipv4AnswerAfterIgnoredOne();
    void cloudAnswer_data();
    void cloudAnswer();
    void truncatedRecords_data();
    void truncatedRecords();
    void refusals_data();
    void refusals();
    void pendingRequestFailures_data();
    void pendingRequestFailures();
    void idleSenders_data();
    void idleSenders();
    void idleHello_data();
    void idleHello();
    void listeningTwice();

private:
    // Runs frame through the scan decoder at index with the counter on module.
    void process(MyFlasherEnums::EnumTask index, quint32 module, const MyFrameDec& frame);

    TestTreatComPcRig m_rig;
    // Kept in the order given to the scan, so a position in this list is a value for setModCpt().
    QList<QBaseModule*> m_modules;
    // The processor gets a plain pointer to this object, so it has to outlive the processor.
    std::unique_ptr<MyFlasherScanTaskManager> m_scan;
    std::unique_ptr<MyFlasherFrameProcessor> m_processor;
    std::unique_ptr<QSignalSpy> m_returns;
    std::unique_ptr<QSignalSpy> m_next;
    // "next" and "return:<status>" in order.
    QStringList m_order;
};

void TstMyFlasherFrameProcessor::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyFlasherFrameProcessor::init()
{
    // Each case expects its own lines, whatever ran just before it.
    MyLogRepeats::forgetBudgetsForTest();
    QVERIFY(m_rig.create());
    MyObxManager& project = *m_rig.project;
    // The versions matter to the rows below: 3 for the bus module and 11 for the touch screen are
    // what a hello is compared with, and the last argument of the XOLM05 is the OS version that
    // idleSenders() expects to find unchanged.
    const QList<QBaseModule*> modules = {new QJalen02Module(BusAdrDecoderTest, QVersionNumber(3)),
                                         new MyPolutxModule(TouchAdrDecoderTest, QVersionNumber(11)),
                                         new MyJerv02Module(MasterAdrDecoderTest, QVersionNumber(2)),
                                         new MyXolm05Module(Xolm05AdrDecoderTest, QVersionNumber(5), QVersionNumber(1))};
    for (QBaseModule* module : modules)
        QVERIFY(project.addModule(module));
    m_modules = modules;
    m_scan = std::make_unique<MyFlasherScanTaskManager>(nullptr, m_rig.manager.get(), m_modules);
    // Must stand before the constructor, which prints the line. An expected message that never
    // comes fails the test, so this also proves that the processor listens from the start.
    QTest::ignoreMessage(QtDebugMsg, "MyFlasherFrameProcessor now listening to process frames");
    m_processor = std::make_unique<MyFlasherFrameProcessor>(nullptr, m_rig.manager.get(), m_modules, m_scan.get());
    m_returns = std::make_unique<QSignalSpy>(m_processor.get(), &MyFlasherFrameProcessor::taskReturn);
    m_next = std::make_unique<QSignalSpy>(m_processor.get(), &MyFlasherFrameProcessor::nextModule);
    m_order.clear();
    // Two spies cannot tell which of two signals came first, so both signals write into one list.
    // The connections die with the processor in cleanup(), and the next init() does not double
    // them.
    connect(m_processor.get(), &MyFlasherFrameProcessor::nextModule, this, [this] { m_order << "next"; });
    // The status is written as its number: in the rows below 3 goes with a finished step, 1 with
    // an error and 2 with no answer.
    connect(m_processor.get(), &MyFlasherFrameProcessor::taskReturn, this,
            [this](MyTreatComPc::returnOfTaskStatus status) { m_order << QStringLiteral("return:%1").arg(int(status)); });
}

void TstMyFlasherFrameProcessor::cleanup()
{
    // Taken down against the order of init(): the processor holds pointers to the scan and to the
    // rig's manager, so it goes before them.
    m_returns.reset();
    m_next.reset();
    m_processor.reset();
    m_scan.reset();
    m_rig.destroy();
}

void TstMyFlasherFrameProcessor::process(MyFlasherEnums::EnumTask index, quint32 module, const MyFrameDec& frame)
{
    // Step and counter have to be set before the frame is handed over, since the processor takes
    // both from the scan. An address found in no module, such as the 0 of the master steps, leaves
    // the counter where it was.
    m_scan->setTaskIndex(index);
    for (int i = 0; i < m_modules.size(); ++i) {
        if (m_modules.at(i)->getAbsoluteAdr() == module)
            m_scan->setModCpt(i);
    }
    // Called directly, so the manager's matching of requests and answers plays no part.
    m_processor->cb_MyTreatComPc_processFrame(frame);
}

void TstMyFlasherFrameProcessor::masterClock_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<QDateTime>("time");
    // Two digits each for year, month, day, hour, minute and second: 26 12 14 15 30 05 is 14
    // December 2026, 15:30:05. The invalid QDateTime of the other rows means that no time may be
    // signalled.
    QTest::newRow("valid") << QByteArray("261214153005") << QDateTime(QDate(2026, 12, 14), QTime(15, 30, 5));
    QTest::newRow("month 13") << QByteArray("261314153005") << QDateTime();
    QTest::newRow("not digits") << QByteArray("26121415300x") << QDateTime();
    // Ten digits, with the seconds left out.
    QTest::newRow("short") << QByteArray("2612141530") << QDateTime();
}

void TstMyFlasherFrameProcessor::masterClock()
{
    QFETCH(QByteArray, digits);
    QFETCH(QDateTime, time);
    QSignalSpy clock(m_processor.get(), &MyFlasherFrameProcessor::masterTime);
    process(MyFlasherEnums::SubTaskMasterTime, 0, replyDecoderTest(MyFrameDecEnum::COTIME, 0, digits));
    // The scan goes on whether the time decodes or not.
    QCOMPARE(m_order, QStringList({"return:3"}));
    // A time that does not decode is held back, not passed on as an invalid QDateTime.
    QCOMPARE(clock.size(), time.isValid() ? 1 : 0);
    if (time.isValid())
        QCOMPARE(clock.first().first().toDateTime(), time);
}

void TstMyFlasherFrameProcessor::hello_data()
{
    QTest::addColumn<quint32>("module");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("modifiedBefore");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("modifiedAfter");

    // The four bytes alone would announce version 7, but neither row ends there: with LDR behind
    // them type 100 keeps its 11, and the other type goes to version 0 and marks the project
    // modified.
    const QByteArray ldr = QByteArray::fromHex("00110007") + "LDR";
    QTest::newRow("LDR from type 100") << TouchAdrDecoderTest << ldr << false << QVersionNumber(11) << false;
    QTest::newRow("LDR from another type") << BusAdrDecoderTest << ldr << false << QVersionNumber(0) << true;
    // The version is at the end of the four bytes: 0009 is 9, which differs from the stored 3.
    QTest::newRow("new version") << BusAdrDecoderTest << QByteArray::fromHex("00110009") << false
                                 << QVersionNumber(9) << true;
    // This row and the next belong together: an equal version must neither set the flag nor clear
    // one that was already set, which a single row could not show.
    QTest::newRow("equal version, flag clear") << BusAdrDecoderTest << QByteArray::fromHex("00110003") << false
                                               << QVersionNumber(3) << false;
    QTest::newRow("equal version, flag set") << BusAdrDecoderTest << QByteArray::fromHex("00110003") << true
                                             << QVersionNumber(3) << true;
    // 11 and 12 code faces 1 and 2: the version stays, the unsaved edits keep their flag.
    QTest::newRow("face mismatch keeps the flag") << TouchAdrDecoderTest << QByteArray::fromHex("0012000c") << true
                                                  << QVersionNumber(11) << true;
    QTest::newRow("face mismatch, flag clear") << TouchAdrDecoderTest << QByteArray::fromHex("0012000c") << false
                                               << QVersionNumber(11) << false;
    // 16 codes face 1 too: a new version of the same face.
    QTest::newRow("same face, new version") << TouchAdrDecoderTest << QByteArray::fromHex("00120010") << false
                                            << QVersionNumber(16) << true;
    // Nothing is stored from the short frame, yet the step still ends like the others and the scan
    // does not stop at this module.
    QTest::newRow("too short to carry a version") << BusAdrDecoderTest << QByteArray::fromHex("0011") << false
                                                  << QVersionNumber(3) << false;
}

void TstMyFlasherFrameProcessor::hello()
{
    QFETCH(quint32, module);
    QFETCH(QByteArray, data);
    QFETCH(bool, modifiedBefore);
    QFETCH(QVersionNumber, version);
    QFETCH(bool, modifiedAfter);
    // Set after init(), whose addModule() calls must not decide the flag, so what is read later
    // comes from this value and the decoder.
    m_rig.project->setModified(modifiedBefore);
    process(MyFlasherEnums::SubTaskGetModBusVersion, module, replyDecoderTest(MyFrameDecEnum::COHELLO, module, data));
    QCOMPARE(m_rig.project->getModuleFromAddress(module)->getVersion(), version);
    QCOMPARE(m_rig.project->isModified(), modifiedAfter);
    // The move to the next module is signalled before the return of the task, in that order.
    QCOMPARE(m_order, QStringList({"next", "return:3"}));
}

void TstMyFlasherFrameProcessor::ipAnswer_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QStringList>("order");

    const QStringList done = {"next", "return:3"};
    QTest::newRow("flags 1, address and netmask") << QByteArray::fromHex("0301c0a80105ffffff00")
                                                  << "192.168.1.5" << "255.255.255.0" << done;
    // 0x81 is flags 1 with the answer bit 0x80 on top, and must be read in the same way.
    QTest::newRow("answer bit, address and netmask") << QByteArray::fromHex("0381c0a80105ffff0000")
                                                     << "192.168.1.5" << "255.255.0.0" << done;
    QTest::newRow("old flags, address only") << QByteArray::fromHex("0300c0a80106") << "192.168.1.6" << "" << done;
    // The size is counted from the flags byte: one for the flags, four for the address and three
    // of an unfinished netmask make 8, so the address is taken and the netmask left out.
    QTest::newRow("8 bytes, address only") << QByteArray::fromHex("0301c0a80107ffffff") << "192.168.1.7" << ""
                                           << done;
    QTest::newRow("flags 4: IPv6 only, the scan waits") << QByteArray::fromHex("0304fd000000000000000000000000000001")
                                                        << "0.0.0.0" << "" << QStringList();
    QTest::newRow("flags 2: link-local, the scan waits") << QByteArray::fromHex("0302a9fe0001") << "0.0.0.0" << ""
                                                         << QStringList();
    // Flags and three address bytes make the size 4 of the warning. This ends the step with an
    // error and keeps the address as it was.
    QTest::newRow("4 bytes") << QByteArray::fromHex("0301c0a801") << "unchanged" << "" << QStringList({"return:1"});
    // As long as the address-only answer 0300c0a80106, six bytes, so its length does not give it
    // away; the word itself has to be recognised.
    QTest::newRow("guard word, ignored") << QByteArray("\x03GUARD") << "unchanged" << "" << QStringList();
    QTest::newRow("another answer kind") << QByteArray::fromHex("0501c0a80105") << "unchanged" << ""
                                         << QStringList();
}

void TstMyFlasherFrameProcessor::ipAnswer()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, ip);
    QFETCH(QString, netmask);
    QFETCH(QStringList, order);
    auto* master = dynamic_cast<MyBaseIpModule*>(m_rig.project->getModuleFromAddress(MasterAdrDecoderTest));
    QNetworkAddressEntry before;
    // A known address to start from makes "unchanged" distinct from an address that was reset to
    // 0.0.0.0.
    before.setIp(QHostAddress(QStringLiteral("10.0.0.9")));
    master->setCurrentIp(before);
    if (order == QStringList({"return:1"}))
        QTest::ignoreMessage(QtWarningMsg, "Bad IP address size 4");
    process(MyFlasherEnums::SubTaskGetModIP, MasterAdrDecoderTest,
            replyDecoderTest(MyFrameDecEnum::COETH, MasterAdrDecoderTest, data));
    QCOMPARE(m_order, order);
    QCOMPARE(master->getCurrentIp().ip().toString(), ip == "unchanged" ? QStringLiteral("10.0.0.9") : ip);
    QCOMPARE(master->getCurrentIp().netmask().toString(), netmask);
}

void TstMyFlasherFrameProcessor::ipv4AnswerAfterIgnoredOne_data()
{
    QTest::addColumn<QByteArray>("ignored");
    QTest::newRow("after an IPv6 answer") << QByteArray::fromHex("0304fd000000000000000000000000000001");
    QTest::newRow("after a guard-word frame") << QByteArray("\x03GUARD");
}

// The task manager answers a request once: what follows an ignored answer
// reaches only its every-frame signal, from where the scan still takes it.
void TstMyFlasherFrameProcessor::ipv4AnswerAfterIgnoredOne()
{
    QFETCH(QByteArray, ignored);
    process(MyFlasherEnums::SubTaskGetModIP, MasterAdrDecoderTest,
            replyDecoderTest(MyFrameDecEnum::COETH, MasterAdrDecoderTest, ignored));
    QVERIFY(m_order.isEmpty());
    const QByteArray ipv4 = QByteArray::fromHex("0301c0a80105ffffff00");
    // A good answer from the wrong module: the counter is on the master at 0x52000100, so one from
    // 0x55000030 must not end the step.
    emit m_rig.manager->transfertFrame(replyDecoderTest(MyFrameDecEnum::COETH, Xolm05AdrDecoderTest, ipv4));
    QVERIFY(m_order.isEmpty());
    emit m_rig.manager->transfertFrame(replyDecoderTest(MyFrameDecEnum::COETH, MasterAdrDecoderTest, ipv4));
    QCOMPARE(m_order, QStringList({"next", "return:3"}));
    auto* master = dynamic_cast<MyBaseIpModule*>(m_rig.project->getModuleFromAddress(MasterAdrDecoderTest));
    QCOMPARE(master->getCurrentIp().ip(), QHostAddress(QStringLiteral("192.168.1.5")));
    // Once the module is done, its later answers are no reply any more.
    emit m_rig.manager->transfertFrame(replyDecoderTest(MyFrameDecEnum::COETH, MasterAdrDecoderTest, ipv4));
    QCOMPARE(m_order.size(), 2);
}

void TstMyFlasherFrameProcessor::cloudAnswer_data()
{
    QTest::addColumn<quint32>("module");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QString>("warning");

    const QByteArray record = cloudRecordDecoderTest("cloud.zorvanis.com");
    const QStringList done = {"next", "return:3"};
    // Byte 0 repeats the type byte of the sender's address, 0x52, and byte 1 is the kind: 0x15 is
    // 21. The serialized record follows.
    QTest::newRow("kind 21 from a master") << MasterAdrDecoderTest << QByteArray::fromHex("5215") + record << done
                                           << QByteArray("cloud.zorvanis.com") << QString();
    QTest::newRow("kind 1 from a touch screen") << Xolm05AdrDecoderTest << QByteArray::fromHex("5501") + record
                                                << done << QByteArray("cloud.zorvanis.com") << QString();
    QTest::newRow("one byte") << MasterAdrDecoderTest << QByteArray::fromHex("52") << QStringList({"return:1"})
                              << QByteArray() << "Malformed CODATA-CLOUDINFO frame";
    // The kind is right but the record ends after nine bytes. The step returns an error and the
    // module's cloud status must stay empty, not half filled.
    QTest::newRow("record cut short") << MasterAdrDecoderTest << QByteArray::fromHex("5215") + record.left(9)
                                      << QStringList({"return:1"}) << QByteArray()
                                      << "Malformed CODATA-CLOUDINFO frame";
    // An answer of kind 2 belongs to something else, so the step goes on waiting without a signal
    // or a warning.
    QTest::newRow("another kind") << MasterAdrDecoderTest << QByteArray::fromHex("5202") + record << QStringList()
                                  << QByteArray() << QString();
    QTest::newRow("not an IP module") << BusAdrDecoderTest << QByteArray::fromHex("2915") + record << QStringList()
                                      << QByteArray() << "is not a MyBaseIpModule";
}

void TstMyFlasherFrameProcessor::cloudAnswer()
{
    QFETCH(quint32, module);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, order);
    QFETCH(QByteArray, server);
    QFETCH(QString, warning);
    // The text is escaped, so its dots and dashes are not read as a pattern, and tied to the end
    // of the line, so other words may stand before it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning) + "$"));
    process(MyFlasherEnums::SubTaskGetModCloudStatus, module, replyDecoderTest(MyFrameDecEnum::CODATA, module, data));
    QCOMPARE(m_order, order);
    // The bus module has no cloud status: the cast gives null and the row rests on the order and
    // the warning.
    if (auto* ipModule = dynamic_cast<MyBaseIpModule*>(m_rig.project->getModuleFromAddress(module)))
        QCOMPARE(ipModule->getCloudStatus().getServer(), server);
}

void TstMyFlasherFrameProcessor::truncatedRecords_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("record");
    QTest::newRow("header") << int(MyFlasherEnums::SubTaskAppVersion) << QByteArray::fromHex("52020000000100")
                            << "MyAppInformation";
    QTest::newRow("time server") << int(MyFlasherEnums::SubTaskMasterNtp) << QByteArray::fromHex("520600000002")
                                 << "MyNtpInfo";
}

void TstMyFlasherFrameProcessor::truncatedRecords()
{
    QFETCH(int, index);
    QFETCH(QByteArray, data);
    QFETCH(QString, record);
    // Both signals are watched in both rows, so a cut record may not be announced as the other
    // kind either.
    QSignalSpy header(m_processor.get(), &MyFlasherFrameProcessor::newAppVersion);
    QSignalSpy ntp(m_processor.get(), &MyFlasherFrameProcessor::newNtpInfo);
    // The row's record name must appear in the warning, which tells a maintainer which decoder ran
    // out of bytes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(record));
    process(MyFlasherEnums::EnumTask(index), 0, replyDecoderTest(MyFrameDecEnum::CODATA, 0, data,
                                                                  MyFrameDecEnum::ADR_NONE));
    QCOMPARE(m_order, QStringList({"return:1"}));
    QCOMPARE(header.size() + ntp.size(), 0);
}

void TstMyFlasherFrameProcessor::refusals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("master step: an error") << int(MyFlasherEnums::SubTaskMasterTime) << QStringList({"return:1"});
    // The scan passes the module itself, as after a time-out.
    QTest::newRow("module step: no answer") << int(MyFlasherEnums::SubTaskGetModOSVersion)
                                            << QStringList({"return:2"});
    QTest::newRow("cloud step: no answer") << int(MyFlasherEnums::SubTaskGetModCloudStatus)
                                           << QStringList({"return:2"});
}

void TstMyFlasherFrameProcessor::refusals()
{
    QFETCH(int, index);
    QFETCH(QStringList, order);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Request refused with error 12"));
    // A refusal carries one data byte, the error number, here 12 as in the expected warning. The
    // same frame is used at each step, so the different returns come from the step alone.
    process(MyFlasherEnums::EnumTask(index), Xolm05AdrDecoderTest,
            replyDecoderTest(MyFrameDecEnum::CONACK, Xolm05AdrDecoderTest, QByteArray(1, char(12))));
    QCOMPARE(m_order, order);
}

void TstMyFlasherFrameProcessor::pendingRequestFailures_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("disconnections");
    QTest::newRow("no answer") << int(MyTreatComPc::ComTaskNoAnswer) << QStringList({"return:2"}) << 0;
    // A lost connection is no result of the task: nothing is returned to the scan, and
    // errorSendFrame reports it once.
    QTest::newRow("not connected") << int(MyTreatComPc::ComFailure) << QStringList() << 1;
    QTest::newRow("other") << int(MyTreatComPc::ComTaskDataLength) << QStringList({"return:1"}) << 0;
}

void TstMyFlasherFrameProcessor::pendingRequestFailures()
{
    QFETCH(int, error);
    QFETCH(QStringList, order);
    QFETCH(int, disconnections);
    QSignalSpy disconnected(m_processor.get(), &MyFlasherFrameProcessor::errorSendFrame);
    // The frame is empty because in these rows the error code alone decides the outcome.
    m_processor->cb_MyTreatComPc_errorSendFrame(MyTreatComPc::ComError(error), MyFrameDec());
    QCOMPARE(m_order, order);
    QCOMPARE(disconnected.size(), disconnections);
}

void TstMyFlasherFrameProcessor::idleSenders_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<quint32>("from");
    QTest::addColumn<QVersionNumber>("osVersion");
    const QVersionNumber unchanged(1);
    // The text "PROG C 4.2" has two numbers but is expected as 4.2.0. QVersionNumber holds 4.2 and
    // 4.2.0 to be different, so the missing third number has to be filled in.
    QTest::newRow("absolute address") << int(MyFrameDecEnum::ADR_ABSOLUTE) << Xolm05AdrDecoderTest
                                      << QVersionNumber(4, 2, 0);
    // The 0 is a placeholder; the test puts in the local address 0x31 that it gives the module
    // itself.
    QTest::newRow("local address") << int(MyFrameDecEnum::ADR_LOCAL) << 0u << QVersionNumber(4, 2, 0);
    QTest::newRow("format 8") << int(MyFrameDecEnum::ADR_8BITS) << 7u << unchanged;
    QTest::newRow("unknown sender") << int(MyFrameDecEnum::ADR_ABSOLUTE) << 0x55000099u << unchanged;
}

void TstMyFlasherFrameProcessor::idleSenders()
{
    QFETCH(int, format);
    QFETCH(quint32, from);
    QFETCH(QVersionNumber, osVersion);
    QBaseModule* xolm05 = m_rig.project->getModuleFromAddress(Xolm05AdrDecoderTest);
    xolm05->setLocalAdr(0x31);
    // Reloaded after the local address is set, so that the module can be found under 0x31.
    m_rig.project->reloadModuleHash();
    if (format == MyFrameDecEnum::ADR_LOCAL)
        from = 0x31;
    // Ending the task makes the processor idle, the state in which unasked frames are taken.
    m_processor->cb_formEndOfTask(MyTreatComPc::TaskOk);
    if (format == MyFrameDecEnum::ADR_8BITS)
        QTest::ignoreMessage(QtDebugMsg, "Address format not handled 8");
    m_rig.manager->treatNewFrame(replyDecoderTest(MyFrameDecEnum::COVERSION, from, "PROG C 4.2",
                                                  MyFrameDecEnum::HDR_AddressFormat(format)));
    QCOMPARE(xolm05->getOsVersion(), osVersion);
    // The frame may change a module, but with no scan running it must not signal a step.
    QVERIFY(m_order.isEmpty());
}

void TstMyFlasherFrameProcessor::idleHello_data()
{
    QTest::addColumn<quint32>("from");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("line");
    QTest::newRow("new version") << BusAdrDecoderTest << QByteArray::fromHex("00110009") << QVersionNumber(9) << true
                                 << "Received COVERSION from .* version:9$";
    // An equal version is still logged, but leaves the project unmodified.
    QTest::newRow("same version") << BusAdrDecoderTest << QByteArray::fromHex("00110003") << QVersionNumber(3)
                                  << false << "Received COVERSION from .* version:3$";
    QTest::newRow("loader") << BusAdrDecoderTest << QByteArray::fromHex("00110009") + "LDR" << QVersionNumber(0)
                            << true << "^Received COHELLO for loader mode from ";
    // No module has this address. The version 3 expected here is that of the known bus module,
    // which a stranger's hello must not touch.
    QTest::newRow("module not in the project") << 0x29000099u << QByteArray::fromHex("00110009")
                                               << QVersionNumber(3) << false << QString();
}

void TstMyFlasherFrameProcessor::idleHello()
{
    QFETCH(quint32, from);
    QFETCH(QByteArray, data);
    QFETCH(QVersionNumber, version);
    QFETCH(bool, modified);
    QFETCH(QString, line);
    m_processor->cb_formEndOfTask(MyTreatComPc::TaskOk);
    // Cleared just before the frame, so a flag found set afterwards was set by the hello.
    m_rig.project->setModified(false);
    QTest::ignoreMessage(QtDebugMsg, "Received COHELLO");
    if (!line.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(line));
    m_rig.manager->treatNewFrame(replyDecoderTest(MyFrameDecEnum::COHELLO, from, data));
    QCOMPARE(m_rig.project->getModuleFromAddress(BusAdrDecoderTest)->getVersion(), version);
    QCOMPARE(m_rig.project->isModified(), modified);
    QVERIFY(m_order.isEmpty());
}

void TstMyFlasherFrameProcessor::listeningTwice()
{
    QTest::ignoreMessage(QtWarningMsg, "Attempted to disconnect from MyTreatComPc twice!");
    QTest::ignoreMessage(QtWarningMsg, "Attempted to connect to MyTreatComPc twice!");
    // The first call moves the processor from the scan's signals to the idle ones. The second
    // finds nothing left to move and gives the two warnings announced above, whatever status it is
    // called with.
    m_processor->cb_formEndOfTask(MyTreatComPc::TaskOk);
    m_processor->cb_formEndOfTask(MyTreatComPc::TaskError);
    // Idle: a matched reply no longer reaches the decoders.
    m_scan->setTaskIndex(MyFlasherEnums::SubTaskMasterTime);
    emit m_rig.manager->newFrameReceived(replyDecoderTest(MyFrameDecEnum::COTIME, 0, "261214153005"));
    QVERIFY(m_order.isEmpty());
}

AMBERVAULT_TEST_GUILESS(TstMyFlasherFrameProcessor)
#include "tst_myflasherframeprocessor.moc"

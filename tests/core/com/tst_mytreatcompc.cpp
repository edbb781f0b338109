/*
 * Drives the task manager against a fake master over a local TCP connection and checks sending,
 * retries, answer matching, received items, session identity, the answer deadline, status pushes,
 * announcements and sub-tasks. Many tests build a LinkTreatComPc: master, manager and a recorder
 * that writes the outcome signals as text lines in order. Its settle waits for the expected number
 * of lines and then shows that no more follow. Retry ticks are shortened and clocks replaced where
 * time decides a result. Each test has its own settings folder and starts with fresh log budgets.
 */
#include "core/com/myconnectionmanager.h"
#include "core/com/mymulticastgroup.h"
#include "core/com/myrxframe.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/project/myappinformation.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QMap>
#include <QNetworkAddressEntry>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtEndian>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using E = MyFrameDecEnum;

// Upper bound in ms for an event that is expected to come, not a pause: waits with it end as soon
// as their condition holds.
constexpr int WaitTreatComPcTest = 5000;
// Retry intervals are counted in ticks, so the default of 20 ticks lasts 100 ms here instead of a
// second. The floor below has to be lowered along with it, or it would hold short intervals up.
constexpr int TickTreatComPcTest = 5;     // ms per retry tick
constexpr int FloorTreatComPcTest = 10;   // ms
constexpr int SettleTreatComPcTest = 150; // ms to see that nothing more comes
// The relay, gateway and network addresses are given to module objects. The driver has no object
// in these tests: it appears only as the receiver inside a frame sent through the gateway and as
// the sender of answers.
constexpr quint32 RelayAdrTreatComPcTest = 0x06000001;
constexpr quint16 RelayLocalTreatComPcTest = 5;
constexpr quint32 GatewayAdrTreatComPcTest = 0x5A000001;
constexpr quint32 DriverAdrTreatComPcTest = 0x09000002;
constexpr quint32 NetworkAdrTreatComPcTest = 0x54000007;

// The complete item for a version question, written out as a literal so that the comparison does
// not rest on the encoder under test. It is split after the STX because the hex escape would
// otherwise swallow the digits that follow.
const QByteArray AskVersionTreatComPcTest("\x02" "A50122C8" "\x03");

// The running sub-task is set by the sub-tasks' start functions; tests set it directly.
class SubTaskTreatComPc : public MyTreatComPc
{
public:
    using MyTreatComPc::MyTreatComPc;
    // Marks a sub-task as running without sending the frames its start function would send, so a
    // test can look at how answers, timeouts and stops are routed while one is active.
    void begin(EnumSubTask subTask) { beginSubTask(subTask); }
};

MyZvComDevice deviceTreatComPcTest(const QUrl& url)
{
    MyZvComDevice device;
    device.setUrl(url, MyZvComDevice::TargetLan, true);
    return device;
}

// The master has to listen already. The short timings are set before joining, so they hold for
// whatever the test sends first. False means the join was refused or the session did not open.
bool openTreatComPcTest(MyTreatComPc& manager, const FakeMaster& master)
{
    manager.setRetryTickMs(TickTreatComPcTest);
    manager.setRetryFloorMs(FloorTreatComPcTest);
    if (!manager.joinUrl(deviceTreatComPcTest(master.tcpUrl())))
        return false;
    QSignalSpy states(&manager, &MyTreatComPc::connectStateChanged);
    // At most 100 waits of 50 ms, about five seconds, each cut short by a state signal. The state
    // itself is asked, not the spy, because the session may have opened before the spy existed;
    // the loop is then not entered.
    for (int i = 0; i < 100 && manager.getSessionState() != MyZvFtdi::SessionOpened; ++i)
        states.wait(50);
    return manager.getSessionState() == MyZvFtdi::SessionOpened;
}

// A listening fake master and a manager open on it with the nominal retry
// timings, so the armed timer's log line gives its nominal interval.
bool openNominalTreatComPcTest(MyTreatComPc& manager, FakeMaster& master)
{
    if (!master.listen() || !openTreatComPcTest(manager, master))
        return false;
    // The session is opened with the short timings and the nominal ones are put back afterwards.
    // From here on 20 ticks of 50 ms give the 1000 that the log line of the armed timer shows.
    manager.setRetryTickMs(MyTreatComPc::DefaultRetryTickMs);
    manager.setRetryFloorMs(MyTreatComPc::DefaultRetryFloorMs);
    return true;
}

QString commandTreatComPcTest(const MyFrameDec& frame)
{
    return E::getCommandName(frame.getCommand());
}

// Every outcome signal of a task manager, in order, as one line each.
struct RecorderTreatComPc
{
    QStringList events;
    // Kept in step with the events: a signal that carries no frame adds an empty one, so the same
    // index reaches the text and its frame in both lists.
    QList<MyFrameDec> frames; // the frame of each event

    // The connections hold the address of this recorder, so it may not be copied or moved once
    // attached. The order of the lines is the order in which the manager emits, which is what many
    // tests compare.
    void attach(MyTreatComPc& manager)
    {
        QObject::connect(&manager, &MyTreatComPc::newFrameReceived, &manager, [this](MyFrameDec frame) {
            add(QStringLiteral("newFrameReceived ") + commandTreatComPcTest(frame), frame);
        });
        QObject::connect(&manager, &MyTreatComPc::transfertFrame, &manager, [this](MyFrameDec frame) {
            add(QStringLiteral("transfertFrame ") + commandTreatComPcTest(frame), frame);
        });
        // The number in the text is the ComError value: 1 is ComFailure, 3 is ComTaskNoAnswer and
        // 10 is ComTaskDataLength in the lists expected below.
        QObject::connect(&manager, &MyTreatComPc::errorSendFrame, &manager,
                         [this](MyTreatComPc::ComError error, const MyFrameDec& frame) {
                             add(QStringLiteral("errorSendFrame %1").arg(int(error)), frame);
                         });
        QObject::connect(&manager, &MyTreatComPc::timeoutOccurs, &manager,
                         [this](MyFrameDec frame) { add(QStringLiteral("timeoutOccurs"), frame); });
        QObject::connect(&manager, &MyTreatComPc::endofSubTask, &manager,
                         [this](MyTreatComPc::returnOfTaskStatus status) {
                             add(QStringLiteral("endofSubTask %1").arg(int(status)), MyFrameDec());
                         });
        QObject::connect(&manager, &MyTreatComPc::taskIndexDescription, &manager,
                         [this](QString text) { add(QStringLiteral("taskIndexDescription ") + text, MyFrameDec()); });
    }
    void add(const QString& event, const MyFrameDec& frame)
    {
        events << event;
        frames << frame;
    }
    // Waits for count events, then a while longer to see that no more come.
    void settle(int count, int settleMs = SettleTreatComPcTest)
    {
        QVERIFY(waitForTreatComPc([&] { return events.size() >= count; }, WaitTreatComPcTest));
        runForTreatComPc(settleMs);
    }
};

// A frame from the master to the program over the network link.
FakeMasterFrame fromMasterTreatComPcTest(quint8 command, const QByteArray& data, quint8 rxType = 1)
{
    FakeMasterFrame frame;
    frame.priority = 0x40;
    frame.txType = 0;
    frame.rxType = rxType;
    frame.command = command;
    frame.data = data;
    return frame;
}

// The answer deadline on a clock the test moves: each step looks at the
// deadline at once, so no verdict waits on the machine's time.
struct AnswerClockTreatComPc
{
    MyTreatComPc& manager;
    qint64 now = 0;
    explicit AnswerClockTreatComPc(MyTreatComPc& treatComPc)
        : manager(treatComPc)
    {
        // The manager asks this function whenever it needs the time, so the test's number fully
        // replaces the machine's clock for the deadline.
        manager.setAnswerClock([this] { return now; });
    }
    // Takes the function back, since it refers to this object. An instance therefore has to be
    // declared after its manager, so that it goes first when the test ends.
    ~AnswerClockTreatComPc() { manager.setAnswerClock({}); }
    // Sets an absolute time in ms. The manager is told at once and judges the deadline in this
    // call, so a test can step to one ms before a deadline and then onto it.
    void to(qint64 ms)
    {
        now = ms;
        if (announced)
            manager.answerClockMoved();
    }
    // When false, time moves on without the manager being told. The deadline then has to be
    // noticed by the code that handles received items, as if its timers never came to run.
    bool announced = true;
};

// A task manager with an open session to a fake master, and its recorder.
struct LinkTreatComPc
{
    // The order of the members matters: the manager is destroyed before the master, so the end of
    // a test closes the session from the program's side while the master still exists.
    FakeMaster master;
    SubTaskTreatComPc manager;
    RecorderTreatComPc recorder;

    LinkTreatComPc(QIniSettings& settings, MyObxManager* project)
        : manager(settings, project)
    {
    }
    bool open()
    {
        if (!master.listen() || !openTreatComPcTest(manager, master))
            return false;
        // Attached only once the session is open, so the recorded lines start with what the test
        // itself causes.
        recorder.attach(manager);
        return true;
    }
    // Waits for count events, then proves that no more come without sleeping:
    // once no retry is pending, nothing the master wrote before a marker
    // frame can arrive after it, so the marker's event closes the exchange.
    // The marker asks for no acknowledge and is not recorded.
    void settle(int count)
    {
        QVERIFY(waitForTreatComPc([&] { return recorder.events.size() >= count; }, WaitTreatComPcTest));
        // A pending retry could still send a frame and draw another answer after the marker. Only
        // when the timer is idle does the marker close the exchange.
        QVERIFY(waitForTreatComPc([&] { return !manager.isRetryTimerActive(); }, WaitTreatComPcTest));
        // The marker is an acknowledge, a command that tests expect as well. Its four data bytes
        // tell it apart from a real one, which carries no such data.
        const QByteArray marker("\xBA\x77\x1E\x55", 4);
        master.sendFrameToAll(fromMasterTreatComPcTest(E::COACKN, marker));
        const auto isMarker = [&](int i) {
            return recorder.events.at(i) == QLatin1String("transfertFrame COACKN")
                && recorder.frames.at(i).getConstData() == marker;
        };
        int at = -1;
        QVERIFY(waitForTreatComPc(
            [&] {
                // Searched from the end, since the marker is expected as the newest event, and
                // repeated on each pass of the wait until it is there.
                for (int i = recorder.events.size() - 1; i >= 0 && at < 0; --i) {
                    if (isMarker(i))
                        at = i;
                }
                return at >= 0;
            },
            WaitTreatComPcTest));
        // An event behind the marker would mean the exchange was not over. After this check the
        // marker is taken out of both lists, so the caller compares only what its own frames
        // caused.
        QCOMPARE(at, recorder.events.size() - 1);
        recorder.events.removeAt(at);
        recorder.frames.removeAt(at);
    }
};

// A frame from a module (absolute address) to the program.
FakeMasterFrame fromModuleTreatComPcTest(quint32 module, quint8 command, const QByteArray& data, quint8 rxType = 1)
{
    FakeMasterFrame frame = fromMasterTreatComPcTest(command, data, rxType);
    frame.addressFormat = 0x18;
    frame.txType = 3;
    frame.txAddr = module;
    return frame;
}

// One status record for one module with a single pair, index 0 and the on state, as the bare bytes
// of the object. The class name around them is added by envelopeTreatComPcTest or by the fake
// master.
QByteArray statusBytesTreatComPcTest(quint32 address, bool on)
{
    MyStatusData status;
    status.setType(QBaseIoDefs::TypeIo(1));
    status.setAdrAbsolue(address);
    status.appendStatusItem(qMakePair(0, QVariant(on)));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << status;
    return bytes;
}

// Builds the envelope without the STX form around it, for items put straight into the session's
// queue and for cutting it short before it is wrapped.
QByteArray envelopeTreatComPcTest(const QString& className, const QByteArray& data)
{
    QByteArray envelope;
    QDataStream out(&envelope, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << className << data;
    return envelope;
}

// The form-0 items in a frame log, in order.
QList<QByteArray> logItemsTreatComPcTest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<QByteArray> items;
    int start = bytes.indexOf('\x02');
    while (start >= 0) {
        const int end = bytes.indexOf('\x03', start);
        if (end < 0)
            break;
        items << bytes.mid(start, end - start + 1);
        start = bytes.indexOf('\x02', end);
    }
    return items;
}

// Records log lines in order beside the signals, and passes them on.
QStringList* g_treatComPcLogLines = nullptr;
QtMessageHandler g_treatComPcPrevious = nullptr;

void recordTreatComPcMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_treatComPcLogLines)
        g_treatComPcLogLines->append(QStringLiteral("log ") + message);
    // Passing the message on is needed for QTest: its own handler sits behind this one and has to
    // see a message to tick it off against ignoreMessage.
    if (g_treatComPcPrevious)
        g_treatComPcPrevious(type, context, message);
}

} // namespace

class TstMyTreatComPc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void presets();
    void errorTexts_data();
    void errorTexts();
    void taskLabels();
    void validateXjervTask_data();
    void validateXjervTask();
    void osStepTexts();
    void decodePrj4Version_data();
    void decodePrj4Version();
    void decodeAppVersion();
    void pcComType_data();
    void pcComType();
    void frameCounterWraps();
    void linkObx();
    void forwards();
    void constructionAndDestruction();

    void askVersionOnTheWire();
    void answeredCommandLogLines();
    void askVersionUnansweredGoesFourTimes();
    void retryCountEnds_data();
    void retryCountEnds();
    void retryFloor_data();
    void retryFloor();
    void sendWhileDown();
    void boundSessionCarriesOnlyItsIdentity_data();
    void boundSessionCarriesOnlyItsIdentity();
    void identityAnswersHeldAgainstTheBinding_data();
    void identityAnswersHeldAgainstTheBinding();
    void masterAddressNamedByAFrame_data();
    void masterAddressNamedByAFrame();
    void identificationCarriesOnlyItsFrames();
    void resendWhileDownKeepsRetrying();
    void sendToModule();
    void sendToNoModule();
    void noRetryLeavesPendingFrame();
    void abortRetry();
    void matching_data();
    void matching();
    void itemBeforeSendNeverAnswers();

    void threeItemsInOneRead();
    void ackSentAndLoggedAfterReceivedFrame();
    void ackOnlyWhenAddressedToProgram();
    void frameCopyGivesTwoTransferts();
    void frameCopyInvalidInner();
    void shortModuleCountAfterStepsOneToFour();
    void garbledFrameDroppedNotAcked();
    void debugAndTaskFrames_data();
    void debugAndTaskFrames();
    void repeatedLinesCountedPerRead_data();
    void repeatedLinesCountedPerRead();
    void repeatedLinesCountedOverTime_data();
    void repeatedLinesCountedOverTime();
    void oneTurnHandlesABoundedSlice();
    void turnsSharedBetweenSessions_data();
    void turnsSharedBetweenSessions();
    void muteMasterSessionClosed_data();
    void muteMasterSessionClosed();
    void onlyAnswersKeepTheSessionOpen_data();
    void onlyAnswersKeepTheSessionOpen();

    void statusPush_data();
    void statusPush();
    void statusPushWithoutProject();
    void multicast_data();
    void multicast();
    void periodicRejoin();

    void subTaskStop();
    void answerDuringSubTaskGoesToSubTask();
    void timeoutDuringSubTaskEndsOnce();
    void queuedCloseAfterAbortEmitsNothing();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QIniSettings> m_settings;
};

void TstMyTreatComPc::initTestCase()
{
    // Test mode makes QStandardPaths use separate locations, so a run does not touch the user's
    // own files. The types registered by name below are carried by signals, and QSignalSpy and
    // queued connections can only store or copy registered types.
    QStandardPaths::setTestModeEnabled(true);
    MyFrameDec::registerMetaType();
    MyStatusData::registerMetaType();
    qRegisterMetaType<MyTreatComPc::ComError>("MyTreatComPc::ComError");
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
}

void TstMyTreatComPc::init()
{
    // Each test counts its own repeated lines, whatever ran just before.
    MyLogRepeats::forgetBudgetsForTest();
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QDir().mkpath(m_root->path() + "/prog");
    // Has to come before the settings object, as in the port searcher's tests. The program folder
    // is created by hand above, while the other two roots are only named.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_settings = std::make_unique<QIniSettings>();
}

void TstMyTreatComPc::cleanup()
{
    // Managers hold a reference to the settings, and by now the test's local ones are gone. The
    // short turn of the event loop comes before the folder is removed, because late deletions may
    // still use files in it.
    m_settings.reset();
    // Connection managers are deleted by the event loop.
    QTest::qWait(10);
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

// ---- Presets, texts, labels and versions ----------------------------------------------

void TstMyTreatComPc::presets()
{
    const auto check = [](const MyTreatComPc::retryParams& params, int interval, int count, E::HDR_Command command) {
        QCOMPARE(params.retryInterval, interval);
        QCOMPARE(int(params.retryCount), count);
        QCOMPARE(params.expectedReplies.size(), 1);
        QCOMPARE(params.expectedReplies.first().command, command);
        QCOMPARE(int(params.expectedReplies.first().matchData0), 0);
        QCOMPARE(int(params.expectedReplies.first().matchData1), 0);
        QCOMPARE(params.replyReceived, false);
    };
    // Intervals are in ticks of nominally 50 ms: 20 is one second with 3 retries, 40 is two
    // seconds with 4, and 100 is five seconds with 2. Both match bytes are 0, which asks nothing
    // of the answer's data.
    check(MyTreatComPc::defaultRetryData(), 20, 3, E::COACKN);
    check(MyTreatComPc::retry4_2Sec_Data(), 40, 4, E::COACKN);
    check(MyTreatComPc::retry2_5Sec_Data(), 100, 2, E::COACKN);
    // Interval and count are both 0. This is a different case from a count of 0 with a non-zero
    // interval, as noRetryLeavesPendingFrame shows.
    check(MyTreatComPc::defaultNoRetry(), 0, 0, E::CONONE);
}

void TstMyTreatComPc::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The position in the list is the error's number, so the order has to follow the ComError
    // values. The texts are compared character by character, blanks at the end included.
    const QStringList texts = {
        "Succes", "Communication Failure, master not connected ", "Error Task Busy", "Error Task No Answer",
        "Error Task No Data Frame", "Error Task Timeout", "Error Task Frame", "Error Task Exit", "Error Task Data",
        "Error Task Address", "Error Task Data Length", "Error Task Undefined", "Error Address out of range",
        "Error length exceed maximum buffer's length", "Writing error"};
    for (int code = 0; code < texts.size(); ++code)
        QTest::addRow("%d", code) << code << texts.at(code);
    QTest::newRow("15 has no text") << 15 << QStringLiteral("unknown MyTreatComPc::ComError15");
    QTest::newRow("unknown") << 200 << QStringLiteral("unknown MyTreatComPc::ComError200");
}

void TstMyTreatComPc::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    MyTreatComPc manager(*m_settings, nullptr);
    QCOMPARE(manager.getErrorText(MyTreatComPc::ComError(code)), text);
    // Emitting an error also stores it: code and label can be asked for afterwards, which is how
    // later tests learn why a call was refused.
    manager.emitError(MyTreatComPc::ComError(code), MyFrameDec());
    QCOMPARE(int(manager.getLastError()), code);
    QCOMPARE(manager.getLastErrorLabel(), text);
}

void TstMyTreatComPc::taskLabels()
{
    MyTreatComPc manager(*m_settings, nullptr);
    QCOMPARE(manager.getXjervTaskLabel(E::TASKNORMAL), QStringLiteral("MyFrameDecEnum::TASKNORMAL"));
    QCOMPARE(manager.getXjervTaskLabel(E::TASKASKIP), QStringLiteral("MyFrameDecEnum::TASKASKIP"));
    QCOMPARE(manager.getXjervTaskLabel(E::TASKVOKENRESETAT91), QStringLiteral("MyFrameDecEnum::TASKVOKENRESETAT91"));
    // 0 and 49 lie just outside the known tasks 1 to 48. Such a value still gives a text, with its
    // number in it, instead of an empty one.
    QCOMPARE(manager.getXjervTaskLabel(E::COASKTASK_param(0)), QStringLiteral("unknown MyTreatComPc::XjervTask0"));
    QCOMPARE(manager.getXjervTaskLabel(E::COASKTASK_param(49)), QStringLiteral("unknown MyTreatComPc::XjervTask49"));
}

void TstMyTreatComPc::validateXjervTask_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("24") << 24 << true;
    QTest::newRow("48") << 48 << true;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("49") << 49 << false;
    // 200 does not fit a signed char: where char is signed it arrives as -56, elsewhere as 200. It
    // has to be refused either way.
    QTest::newRow("200") << 200 << false;
}

void TstMyTreatComPc::validateXjervTask()
{
    QFETCH(int, value);
    QFETCH(bool, valid);
    MyTreatComPc manager(*m_settings, nullptr);
    // Starts with a valid task, so the last comparison can show that a refused value leaves the
    // caller's variable alone.
    E::COASKTASK_param task = E::TASKSCAN;
    if (!valid) {
        // The message ends with the raw character, which may be a control character. The option
        // lets the dot stand for any of them, a line break included.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Enum XjervTask not handled .$"),
                                                              QRegularExpression::DotMatchesEverythingOption));
    }
    QCOMPARE(manager.validateXjervTask(char(value), task), valid);
    QCOMPARE(int(task), valid ? value : int(E::TASKSCAN));
}

void TstMyTreatComPc::osStepTexts()
{
    MyTreatComPc manager(*m_settings, nullptr);
    QCOMPARE(manager.getOsStepText(MyTreatComPc::ArmOsLoaderMode), QStringLiteral("Swicth to loader mode"));
    QCOMPARE(manager.getOsStepText(MyTreatComPc::ArmOsErase), QStringLiteral("Erasing O.S. memory"));
    QCOMPARE(manager.getOsStepText(MyTreatComPc::ArmOsWrite), QStringLiteral("Writing O.S."));
    QCOMPARE(manager.getOsStepText(MyTreatComPc::ArmOsVerify), QStringLiteral("Verifying data"));
    QCOMPARE(manager.getOsStepText(MyTreatComPc::ArmOsWriteHeader), QStringLiteral("Writing O.S. header"));
    QCOMPARE(manager.getOsStepText(MyTreatComPc::ArmOsVerifyHeader), QStringLiteral("Verifying header"));
    QCOMPARE(manager.getOsStepText(MyTreatComPc::ArmOsNormalMode), QStringLiteral("Swicth to normal mode"));
    // The final step has no text of its own and falls through to the answer for an unknown index.
    QCOMPARE(manager.getOsStepText(MyTreatComPc::ArmOsDone), QStringLiteral("Invalid index"));
}

void TstMyTreatComPc::decodePrj4Version_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QString>("debug");

    const QString bad = QStringLiteral("[ERROR] bad COVERSION format received");
    // Two pieces are filled up with a zero: 2.31 becomes 2.31.0. QVersionNumber treats 2.31 and
    // 2.31.0 as different values, so the third piece has to be given here for the comparison to
    // hold.
    QTest::newRow("PROG C two pieces") << QByteArray("PROG C 2.31") << QVersionNumber(2, 31, 0) << QString();
    QTest::newRow("PROG C three pieces") << QByteArray("PROG C 1.2.3") << QVersionNumber(1, 2, 3) << QString();
    QTest::newRow("PROG M") << QByteArray("PROG M 3.4") << QVersionNumber(3, 4, 0) << QString();
    QTest::newRow("PROG_C") << QByteArray("PROG_C_2.40") << QVersionNumber(2, 40, 0) << QString();
    QTest::newRow("double blanks") << QByteArray("PROG C  2.5") << QVersionNumber(2, 5, 0) << QString();
    QTest::newRow("PROG C alone") << QByteArray("PROG C") << QVersionNumber(0, 0, 0) << bad;
    QTest::newRow("one piece") << QByteArray("PROG C 7") << QVersionNumber(0, 0, 0) << bad;
    QTest::newRow("loader") << QByteArray("LOAD V") << QVersionNumber(0, 0, 0)
                            << QStringLiteral("[ERROR] Master is in loader mode");
    QTest::newRow("plain version") << QByteArray("4.5.6") << QVersionNumber(4, 5, 6) << QString();
    // Empty text gives a null version without a message, while text that is there but can't be
    // read gives 0.0.0 with one. Callers can so tell "nothing received" from "bad content".
    QTest::newRow("nothing") << QByteArray() << QVersionNumber() << QString();
}

void TstMyTreatComPc::decodePrj4Version()
{
    QFETCH(QByteArray, text);
    QFETCH(QVersionNumber, version);
    QFETCH(QString, debug);
    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    QCOMPARE(MyTreatComPc::decodePrj4Version(text), version);
}

void TstMyTreatComPc::decodeAppVersion()
{
    MyAppInformation source;
    source.setAppName(QStringLiteral("House"));
    QByteArray raw;
    source.filltoRaw(raw);
    MyAppInformation read;
    // The result is what fillFromRaw answers for the same bytes, so the function adds no judgement
    // of its own; the name read back shows that the output argument was filled.
    QCOMPARE(MyTreatComPc::decodeAppVersion(raw, read), read.fillFromRaw(raw));
    QCOMPARE(read.getAppName(), QStringLiteral("House"));
}

void TstMyTreatComPc::pcComType_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("unknown");
    QTest::newRow("tcp") << "tcp://192.168.1.2:17481" << 1 << false;
    QTest::newRow("ws") << "ws://192.168.1.2:17481" << 1 << false;
    QTest::newRow("wss") << "wss://192.168.1.2:17483" << 1 << false;
    QTest::newRow("udp") << "udp://192.168.1.2:17481" << 1 << false;
    // Without an address the type is 2 and nothing is logged. The row below also gives 2, but
    // there a scheme exists that is not known, and that has to be reported.
    QTest::newRow("no address") << QString() << 2 << false;
    QTest::newRow("other scheme") << "http://192.168.1.2" << 2 << true;
}

void TstMyTreatComPc::pcComType()
{
    QFETCH(QString, url);
    QFETCH(int, type);
    QFETCH(bool, unknown);
    MyTreatComPc manager(*m_settings, nullptr);
    if (!url.isEmpty())
        QVERIFY(manager.setComDevice(deviceTreatComPcTest(QUrl(url))));
    if (unknown)
        QTest::ignoreMessage(QtDebugMsg, "unknown scheme ??");
    QCOMPARE(int(manager.getPcComType()), type);
}

void TstMyTreatComPc::frameCounterWraps()
{
    MyTreatComPc manager(*m_settings, nullptr);
    const quint8 first = manager.getNewFrameCounter();
    quint8 last = first;
    // The counter may start anywhere, so each value is compared with the one before. The cast
    // matters: last + 1 is computed as int, and 255 + 1 has to become 0. These 255 steps and the
    // call below make a full round of 256.
    for (int i = 0; i < 255; ++i) {
        const quint8 next = manager.getNewFrameCounter();
        QCOMPARE(next, quint8(last + 1));
        last = next;
    }
    QCOMPARE(manager.getNewFrameCounter(), first); // 256 steps: round
}

void TstMyTreatComPc::linkObx()
{
    MyObxManager first;
    MyObxManager second;
    MyTreatComPc manager(*m_settings, &first);
    QVERIFY(manager.isObxValid());
    QCOMPARE(manager.getLinkedObx(), &first);
    // Linking a null pointer changes nothing: the first project stays. Only unlinkObx takes a
    // project away, so a caller can't lose it by passing on an empty pointer.
    manager.linkObx(nullptr);
    QCOMPARE(manager.getLinkedObxConst(), &first);
    manager.linkObx(&second);
    QCOMPARE(manager.getLinkedObx(), &second);
    manager.unlinkObx();
    QVERIFY(!manager.isObxValid());
    QCOMPARE(manager.getLinkedObx(), nullptr);
}

void TstMyTreatComPc::forwards()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyTreatComPc manager(*m_settings, nullptr);
    MyZvComDevice device = deviceTreatComPcTest(master.tcpUrl());
    QVERIFY(manager.setComDevice(device));
    QCOMPARE(manager.getComDevice(), device);
    QCOMPARE(manager.getUrl(false), master.tcpUrl());
    QCOMPARE(manager.getUrl(true), device.getUrl(true));
    manager.setComDeviceVersion(QVersionNumber(2, 31));
    QCOMPARE(manager.getComDeviceVersion(), QVersionNumber(2, 31));
    manager.setComDeviceSerial(0x54000456);
    QCOMPARE(manager.getComDevice().getSerial(), quint32(0x54000456));
    QCOMPARE(manager.getSessionState(), MyZvFtdi::SessionClosed);
    QCOMPARE(manager.getSessionLastError(), MyZvFtdi::SessionUndefined);
    QSignalSpy states(&manager, &MyTreatComPc::connectStateChanged);
    // With no session open the call still emits one state change and stores its text, so a
    // listener hears the reason even when there was nothing to close.
    manager.disconnectPort(QStringLiteral("INFO:reason:INFO"));
    QCOMPARE(states.size(), 1);
    QCOMPARE(manager.getSessionLastMessage(), QStringLiteral("INFO:reason:INFO"));
    // The device held is the one joined.
    QVERIFY(manager.joinUrl());
    QTRY_COMPARE(manager.getSessionState(), MyZvFtdi::SessionOpened);
    QVERIFY(manager.isConnected());
    // While a session is open the device can't be swapped, since session and held address would no
    // longer belong together.
    QVERIFY(!manager.setComDevice(deviceTreatComPcTest(QUrl(QStringLiteral("tcp://127.0.0.1:1")))));
}

void TstMyTreatComPc::constructionAndDestruction()
{
    QString logName;
    // Turns null by itself when the object is deleted. This allows the check after the block that
    // the connection manager outlives its task manager for a moment and is gone after a turn of
    // the event loop.
    QPointer<MyConnectionManager> connection;
    {
        MyTreatComPc manager(*m_settings, nullptr);
        QCOMPARE(manager.parent(), nullptr);
        logName = manager.getLogFilename();
        // Log files are numbered per folder and the folder is new for each test, so the first
        // manager gets 1. The second one is made while the first still has its file and therefore
        // gets 2.
        QCOMPARE(logName, QIniSettings::getLogPath() + QDir::separator() + QStringLiteral("logfile_1.log"));
        QVERIFY(QFile::exists(logName));
        QCOMPARE(manager.getRetryTimerInterval(), MyTreatComPc::DefaultRetryFloorMs);
        QVERIFY(!manager.isRetryTimerActive());
        QCOMPARE(manager.getPeriodicMs(), MyTreatComPc::DefaultPeriodicMs);
        QCOMPARE(manager.getCurrentSubTask(), MyTreatComPc::SubTaskNone);
        QVERIFY(manager.getMulticastGroup()->isListening());
        QCOMPARE(manager.getMulticastGroup()->getPort(), MyMulticastGroup::DefaultPort);
        QCOMPARE(manager.getMulticastGroup()->getGroup(), QHostAddress(QStringLiteral("239.255.44.49")));
        QCOMPARE(manager.getMaxFrameLength(), MyZvFtdi::DefaultMaxBufferLen);
        QCOMPARE(manager.isConnected(), false);
        QCOMPARE(QMetaType::type("MyTreatComPc::returnOfTaskStatus") != QMetaType::UnknownType, true);
        connection = manager.connectionManagerForTest();
        QVERIFY(connection);
        MyTreatComPc second(*m_settings, nullptr);
        QCOMPARE(second.getLogFilename(), QIniSettings::getLogPath() + QDir::separator() + QStringLiteral("logfile_2.log"));
    }
    // The connection manager goes with the next turn of the event loop.
    QVERIFY(connection);
    QTRY_VERIFY(!connection);
}

// ---- Sending and retries --------------------------------------------------------------

void TstMyTreatComPc::askVersionOnTheWire()
{
    FakeMaster master;
    MyTreatComPc manager(*m_settings, nullptr);
    // Nominal timings are needed here because the message below names the interval: 20 ticks of 50
    // ms are 1000. With the test timings it would read 100.
    QVERIFY(openNominalTreatComPcTest(manager, master));
    QSignalSpy items(&master, &FakeMaster::itemReceived);
    MyFrameDec frame;
    QTest::ignoreMessage(QtDebugMsg, "Start retry timer for 1000");
    QTest::ignoreMessage(QtDebugMsg, "Sent COASKVERSION");
    QCOMPARE(manager.SendCmdToMaster(E::COASKVERSION, QByteArray(), MyTreatComPc::defaultRetryData(), frame),
             MyTreatComPc::ComSuccess);
    QCOMPARE(frame.getFrame(E::FORMAT_STX_HEX_ETX), AskVersionTreatComPcTest);
    QVERIFY(manager.isRetryTimerActive());
    QCOMPARE(manager.getRetryTimerInterval(), 1000);
    // The manager keeps its own copy of the frame for a resend. The caller's frame has to equal
    // it, because abortRetry and the error signals identify a request by comparing frames.
    QCOMPARE(manager.getRetryFrame(), frame);
    QTRY_COMPARE(items.size(), 1);
    QCOMPARE(items.first().first().toByteArray(), AskVersionTreatComPcTest);
    // Ends the wait for an answer by hand, so that no resend falls due while the test is being
    // torn down.
    manager.abortRetry(frame);
    QVERIFY(!manager.isRetryTimerActive());
}

// The program log's lines of an answered command, word for word.
void TstMyTreatComPc::answeredCommandLogLines()
{
    FakeMaster master;
    MyTreatComPc manager(*m_settings, nullptr);
    QVERIFY(openNominalTreatComPcTest(manager, master));
    QSignalSpy answers(&manager, &MyTreatComPc::newFrameReceived);
    QTest::ignoreMessage(QtDebugMsg, "Sent COASKTIME");
    QTest::ignoreMessage(QtDebugMsg, "Start retry timer for 1000");
    // Shows that the answer itself ended the retries: the timer is stopped, not run out. QTest
    // ticks expected messages off in whatever order they come, so only their presence and wording
    // are checked.
    QTest::ignoreMessage(QtDebugMsg, "Stop retry timer");
    MyFrameDec frame;
    QCOMPARE(manager.SendCmdToMaster(E::COASKTIME, QByteArray(), MyTreatComPc::defaultRetryData(), frame),
             MyTreatComPc::ComSuccess);
    QVERIFY(waitForTreatComPc([&] { return answers.size() == 1; }, WaitTreatComPcTest));
    QVERIFY(!manager.isRetryTimerActive());
}

void TstMyTreatComPc::askVersionUnansweredGoesFourTimes()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    // The fake master still records a dropped frame but answers nothing, so each sending can be
    // counted on its side.
    master.setCommandFault(E::COASKVERSION, FakeMaster::drop());
    MyFrameDec frame;
    QCOMPARE(manager.SendCmdToMaster(E::COASKVERSION, QByteArray(), MyTreatComPc::defaultRetryData(), frame),
             MyTreatComPc::ComSuccess);
    recorder.settle(2);
    // The error signal comes before the timeout signal, and both carry the frame concerned.
    // Listeners that react to the timeout can so already ask for the last error.
    QCOMPARE(recorder.events, QStringList({"errorSendFrame 3", "timeoutOccurs"}));
    QCOMPARE(recorder.frames.at(0), frame);
    QCOMPARE(recorder.frames.at(1), frame);
    QCOMPARE(manager.getLastError(), MyTreatComPc::ComTaskNoAnswer);
    // One first sending and three retries, the count in the default preset. Each has to be byte
    // for byte the same item, so a resend may not take a new frame counter or change anything
    // else.
    QCOMPARE(master.received().size(), 4);
    for (const FakeMaster::Received& received : master.received())
        QCOMPARE(received.item, AskVersionTreatComPcTest);
    QVERIFY(!manager.isRetryTimerActive());
    // The frame stays pending, but is not retried any more.
    QCOMPARE(manager.getRetryFrame(), frame);
    const QString logName = manager.getLogFilename();
    // The log is closed before it is read, so that its content is complete on disk. The name stays
    // known after closing, while a later write has to vanish without reopening the file.
    manager.stopLog();
    QCOMPARE(manager.getLogFilename(), logName);
    manager.dataLog(AskVersionTreatComPcTest); // closed: written nowhere
    QCOMPARE(logItemsTreatComPcTest(logName),
             QList<QByteArray>({AskVersionTreatComPcTest, AskVersionTreatComPcTest, AskVersionTreatComPcTest,
                                AskVersionTreatComPcTest}));
}

void TstMyTreatComPc::retryCountEnds_data()
{
    QTest::addColumn<int>("retryCount");
    QTest::newRow("one") << 1;
    // The largest count: the resend counter must not wrap before it.
    QTest::newRow("255") << 255;
}

void TstMyTreatComPc::retryCountEnds()
{
    QFETCH(int, retryCount);
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    // Opening the link set the usual test timings, so these replace them afterwards. At one ms per
    // retry even the row with 255 of them ends quickly.
    link.manager.setRetryFloorMs(1);
    link.manager.setRetryTickMs(1);
    link.master.setCommandFault(E::COASKVERSION, FakeMaster::drop());
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryInterval = 1;
    params.retryCount = quint8(retryCount);
    MyFrameDec frame;
    QCOMPARE(link.manager.SendCmdToMaster(E::COASKVERSION, QByteArray(), params, frame), MyTreatComPc::ComSuccess);
    // Uses the recorder's own settle with a short pause: the two expected events come after the
    // last retry, and after them the timer has to be idle.
    link.recorder.settle(2, 50);
    QCOMPARE(link.recorder.events, QStringList({"errorSendFrame 3", "timeoutOccurs"}));
    QVERIFY(!link.manager.isRetryTimerActive());
    // The first sending is not counted as a retry, so 1 gives 2 frames and 255 gives 256. The wait
    // allows for frames that are still on the socket when the timeout is reported.
    QTRY_COMPARE(link.master.received().size(), retryCount + 1);
}

void TstMyTreatComPc::retryFloor_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("interval");
    // The interval is ticks x 50 ms but at least 120 ms: 1 tick would be 50 and 2 ticks 100, both
    // raised to 120, while 3 ticks give 150 and 20 give 1000.
    QTest::newRow("1 tick") << 1 << 120;
    QTest::newRow("2 ticks") << 2 << 120;
    QTest::newRow("3 ticks") << 3 << 150;
    QTest::newRow("20 ticks") << 20 << 1000;
}

void TstMyTreatComPc::retryFloor()
{
    QFETCH(int, ticks);
    QFETCH(int, interval);
    MyTreatComPc manager(*m_settings, nullptr);
    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_NONE, E::PRIORITY_1, E::TXRX_PC, E::TXRX_MASTER, 0, 0,
                    E::COASKTIME, QByteArray());
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryInterval = ticks;
    // Called directly, without a session, because only the computed interval is of interest.
    // Stopping the timer afterwards keeps the frame as the pending one, whereas abortRetry forgets
    // it.
    manager.startRetryTimer(frame, params);
    QCOMPARE(manager.getRetryTimerInterval(), interval);
    QVERIFY(manager.isRetryTimerActive());
    manager.stopRetryTimer();
    QVERIFY(!manager.isRetryTimerActive());
    QCOMPARE(manager.getRetryFrame(), frame);
}

void TstMyTreatComPc::sendWhileDown()
{
    MyTreatComPc manager(*m_settings, nullptr);
    // A device is set but never joined, so the session is down and the connection is not even
    // tried.
    QVERIFY(manager.setComDevice(deviceTreatComPcTest(QUrl(QStringLiteral("tcp://127.0.0.1:1")))));
    RecorderTreatComPc recorder;
    recorder.attach(manager);
    MyFrameDec frame;
    QTest::ignoreMessage(QtDebugMsg, "ErrorTaskComFail disconnected");
    QCOMPARE(manager.SendCmdToMaster(E::COASKVERSION, QByteArray(), MyTreatComPc::defaultRetryData(), frame),
             MyTreatComPc::ComFailure);
    QCOMPARE(recorder.events, QStringList({"errorSendFrame 1"}));
    // The frame is built and handed to the caller although it can't leave, so the error signal has
    // something to name. It does not become the pending frame, no timer starts, and the log stays
    // empty because nothing went out.
    QCOMPARE(recorder.frames.first(), frame);
    QVERIFY(!manager.isRetryTimerActive());
    QCOMPARE(manager.getRetryFrame(), MyFrameDec());
    const QString logName = manager.getLogFilename();
    manager.stopLog();
    QCOMPARE(QFileInfo(logName).size(), qint64(0));
}

void TstMyTreatComPc::boundSessionCarriesOnlyItsIdentity_data()
{
    // The identity the owner gives the session once it is open; Pending: none.
    QTest::addColumn<bool>("bound");
    QTest::addColumn<int>("identity");
    QTest::addColumn<bool>("carries");
    QTest::newRow("unbound") << false << int(MyTreatComPc::IdentityUnbound) << true;
    QTest::newRow("pending") << true << int(MyTreatComPc::IdentityPending) << false;
    QTest::newRow("confirmed") << true << int(MyTreatComPc::IdentityConfirmed) << true;
    QTest::newRow("refused") << true << int(MyTreatComPc::IdentityRefused) << false;
}

void TstMyTreatComPc::boundSessionCarriesOnlyItsIdentity()
{
    QFETCH(bool, bound);
    QFETCH(int, identity);
    QFETCH(bool, carries);
    MyObxManager project;
    auto* relay = new QMireModule(RelayAdrTreatComPcTest, QVersionNumber(3));
    project.addModule(relay);
    LinkTreatComPc link(*m_settings, &project);
    // Set before opening, because a session takes its first identity state when it opens: pending
    // with a binding, unbound without.
    link.manager.setIdentityBinding(bound);
    QSignalSpy identities(&link.manager, &MyTreatComPc::sessionIdentityChanged);
    QVERIFY(link.open());
    // Each session starts pending.
    QCOMPARE(int(link.manager.getSessionIdentity()),
             int(bound ? MyTreatComPc::IdentityPending : MyTreatComPc::IdentityUnbound));
    const QString refusal = QStringLiteral("XJERV04: the master on its connection is 54000299, not 54000201.");
    if (identity == MyTreatComPc::IdentityConfirmed)
        link.manager.confirmSessionIdentity(0x54000201);
    else if (identity == MyTreatComPc::IdentityRefused)
        link.manager.refuseSessionIdentity(0x54000299, refusal);
    QCOMPARE(int(link.manager.getSessionIdentity()), identity);
    const QString reason = identity == MyTreatComPc::IdentityRefused ? refusal
        : identity == MyTreatComPc::IdentityPending
        ? QStringLiteral("The master on this connection has not given its address yet.")
        : QString();
    // A refused session gives the text its owner passed in, a pending one a text of its own, and
    // the other two none. An empty text thus means that frames may pass.
    QCOMPARE(link.manager.sessionRefusal(), reason);

    // The identity question always leaves.
    MyFrameDec frame;
    // Allowed in the pending and the refused state as well: without this question the address that
    // would settle a pending session could not be learnt.
    QCOMPARE(link.manager.SendCmdToMaster(E::COASKMASTERID, QByteArray(), MyTreatComPc::defaultNoRetry(), frame),
             MyTreatComPc::ComSuccess);
    const MyTreatComPc::ComError refused = carries ? MyTreatComPc::ComSuccess : MyTreatComPc::ComIdentityRefused;
    QCOMPARE(link.manager.SendCmdToMaster(E::COASKTIME, QByteArray(), MyTreatComPc::defaultNoRetry(), frame), refused);
    QCOMPARE(link.manager.SendCmdToModule(E::COSETDATA, relay, QByteArray(1, '\x01'), MyTreatComPc::defaultNoRetry(),
                                          frame, E::ACK_NONE),
             refused);
    // Sends the frame left over from the call above once more, past the command functions, so the
    // lower path has to refuse it too. This is why COSETDATA is expected twice in the list further
    // down.
    QCOMPARE(link.manager.sendFrame(frame) > 0, carries);
    if (!carries) {
        QCOMPARE(link.manager.getLastErrorLabel(), reason);
        QCOMPARE(link.manager.getErrorText(MyTreatComPc::ComIdentityRefused), reason);
        // No sub-task starts, and none ends.
        QCOMPARE(link.manager.subTask_WriteIrCode(relay, QByteArray(8, '\0')), MyTreatComPc::ComIdentityRefused);
        QCOMPARE(link.manager.getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    }
    // What the master sends reaches the listeners only from a session that carries.
    QSignalSpy pushes(&project, &MyObxManager::moduleStatusChanged);
    // Three kinds of input from the master: an ordinary frame, an identity answer and a status
    // push. In a session that does not carry, only the identity answer may get through, since the
    // owner needs it to decide.
    link.master.sendFrameToAll(fromMasterTreatComPcTest(E::COTIME, "260101120000"));
    link.master.sendFrameToAll(fromMasterTreatComPcTest(E::COANSMASTERID, QByteArray::fromHex("54000201")));
    link.master.sendToAll(FakeMaster::objectItem(QStringLiteral("MyStatusData"),
                                                 statusBytesTreatComPcTest(RelayAdrTreatComPcTest, true)));
    runForTreatComPc(SettleTreatComPcTest);
    QStringList heard;
    // Acknowledges are left out because their number depends on how many frames were allowed to
    // leave. Duplicates go as well, since an identity answer comes both on request and unasked.
    // Sorting makes the order of arrival irrelevant.
    for (const QString& event : qAsConst(link.recorder.events)) {
        if (event.startsWith("transfertFrame") && !event.endsWith("COACKN"))
            heard << event;
    }
    // The answer to the question above comes too.
    heard.removeDuplicates();
    heard.sort();
    QCOMPARE(heard, carries ? QStringList({"transfertFrame COANSMASTERID", "transfertFrame COTIME"})
                            : QStringList({"transfertFrame COANSMASTERID"}));
    QCOMPARE(pushes.size(), carries ? 1 : 0);
    // The fake master heard nothing the session refused.
    QList<int> commands;
    // Looked at from the master's side, so a frame that was refused to the caller but written to
    // the socket all the same would be found here.
    for (const FakeMasterFrame& received : link.master.receivedFrames()) {
        if (received.command != E::COACKN)
            commands << received.command;
    }
    QCOMPARE(commands, carries ? QList<int>({E::COASKMASTERID, E::COASKTIME, E::COSETDATA, E::COSETDATA})
                               : QList<int>({E::COASKMASTERID}));

    // A new session is pending again.
    if (bound) {
        // Cleared so that only the second session's change counts. Going from confirmed or refused
        // back to pending is one change; from pending to pending there is none to report.
        identities.clear();
        link.manager.disconnectPort(QString());
        QVERIFY(waitForTreatComPc([&] { return !link.manager.isConnected(); }, WaitTreatComPcTest));
        QVERIFY(openTreatComPcTest(link.manager, link.master));
        QCOMPARE(int(link.manager.getSessionIdentity()), int(MyTreatComPc::IdentityPending));
        QCOMPARE(identities.size(), identity == MyTreatComPc::IdentityPending ? 0 : 1);
    }
}

void TstMyTreatComPc::masterAddressNamedByAFrame_data()
{
    // A received frame (command, sender type, address format, sender
    // address, data, receiver type and address) and the master addresses it
    // names, in order.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("tx");
    QTest::addColumn<int>("format");
    QTest::addColumn<quint32>("txAddress");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("rx");
    QTest::addColumn<quint32>("rxAddress");
    // The expected addresses are an ordered list without repeats: the sender comes before the
    // receiver, and what a copied frame names comes after what its carrier names.
    QTest::addColumn<QList<quint32>>("named");
    const int master = E::TXRX_MASTER;
    const int module = E::TXRX_MODULE;
    const int program = E::TXRX_PC_NETWORK;
    const int none = E::ADR_NONE;
    const int absolute = E::ADR_ABSOLUTE;
    // The address 0x54000202 with its highest byte first, as the identity answer carries it. The
    // row that cuts it to two bytes has to name nothing instead of a partial value.
    const QByteArray address("\x54\x00\x02\x02", 4);
    const QByteArray hello("\x00\x01\x00\x02", 4);
    // Fills in the usual receiver, the program with address 0, so a row only has to give one when
    // the receiver is what it tests.
    const auto row = [&](const char* name, int command, int tx, int format, quint32 txAddress,
                         const QByteArray& data, const QList<quint32>& named, int rx = E::TXRX_PC_NETWORK,
                         quint32 rxAddress = 0) {
        QTest::newRow(name) << command << tx << format << txAddress << data << rx << rxAddress << named;
    };
    row("identity answer", E::COANSMASTERID, master, none, 0u, address, {0x54000202u});
    row("identity answer without address", E::COANSMASTERID, master, none, 0u, QByteArray("\x54\x00", 2), {});
    // In these rows addresses starting with 0x54 or 0x52 count as a master's, those with 0x06,
    // 0x5A or 0xFE do not. The sender type is "module" in both cases, so the address decides, not
    // the type.
    row("hello from a master's bus address", E::COHELLO, module, absolute, 0x54000202u, hello, {0x54000202u});
    row("hello from a bus module", E::COHELLO, module, absolute, 0x06000103u, hello, {});
    row("version from the master, no address", E::COVERSION, master, none, 0u, QByteArray("PROG C 2.31"), {});
    row("version from a master's bus address", E::COVERSION, module, absolute, 0x52000100u,
        QByteArray("PROG C 2.31"), {0x52000100u});
    // The data holds a master's address, but the answer comes from a bus module. Only an answer
    // from the master itself speaks for its identity.
    row("a module's frame naming a master in its data", E::COANSMASTERID, module, absolute, 0x06000103u, address,
        {});
    row("a frame from a local bus address", E::CODEBUGFRAME, module, E::ADR_LOCAL, 0x0201u, QByteArray("Tx"), {});
    row("a frame from an unknown type", E::CODEBUGFRAME, module, absolute, 0xFE000001u, QByteArray("Tx"), {});

    // The receiver: a frame addressed to a master names it.
    row("a frame to a master's bus address", E::CODEBUGFRAME, master, absolute, 0u, QByteArray("Tx"),
        {0x54000202u}, module, 0x54000202u);
    row("a frame to a bus module", E::CODEBUGFRAME, master, absolute, 0u, QByteArray("Tx"), {}, module,
        0x06000103u);
    row("a frame to a local bus address", E::CODEBUGFRAME, master, E::ADR_LOCAL, 0u, QByteArray("Tx"), {}, module,
        0x0202u);
    // Both ends are masters' addresses, so both are named. The next row has the same address at
    // both ends and expects it once.
    row("a frame from one master to another", E::CODEBUGFRAME, module, absolute, 0x52000100u, QByteArray("Tx"),
        {0x52000100u, 0x54000202u}, module, 0x54000202u);
    row("a frame from a master to itself", E::CODEBUGFRAME, module, absolute, 0x52000100u, QByteArray("Tx"),
        {0x52000100u}, module, 0x52000100u);

    // A gateway's copy: the frame it holds names what it names.
    const auto copied = [](int command, int tx, quint32 txAddress, const QByteArray& data, int rx,
                           quint32 rxAddress) {
        // Builds a frame in its raw form for use as the data of a frame copy. The last byte, the
        // checksum, is cut off, so the reader has to decode the inner frame without one.
        MyFrameDec inner;
        inner.fillFrame(E::SEND_MODE_1, E::ACK_NONE, E::ADR_ABSOLUTE, E::PRIORITY_2, E::HDR_TxRxType(tx),
                        E::HDR_TxRxType(rx), txAddress, rxAddress, E::HDR_Command(command), data);
        // Forwarded without its sum.
        return inner.getFrame(E::FORMAT_RAW).chopped(1);
    };
    const quint32 gateway = 0x5A000107u;
    const QByteArray masterHello = copied(E::COHELLO, module, 0x54000202u, hello, program, 0);
    row("a gateway's copy of a master's hello", E::COFRAMECOPY, module, absolute, gateway, masterHello,
        {0x54000202u});
    row("a gateway's copy of a bus module's hello", E::COFRAMECOPY, module, absolute, gateway,
        copied(E::COHELLO, module, 0x06000103u, hello, program, 0), {});
    row("a gateway's copy of a frame to a master", E::COFRAMECOPY, module, absolute, gateway,
        copied(E::CODEBUGFRAME, master, 0, QByteArray("Tx"), module, 0x52000100u), {0x52000100u});
    // A copy inside a copy is followed inwards until a frame is found that names a master. The row
    // after it has a bus module as the inner copier, which does not stop the search either.
    row("a gateway's copy of a copy of a master's hello", E::COFRAMECOPY, module, absolute, gateway,
        copied(E::COFRAMECOPY, module, gateway, masterHello, program, 0), {0x54000202u});
    row("a gateway's copy of a bus module's copy of a master's version", E::COFRAMECOPY, module, absolute, gateway,
        copied(E::COFRAMECOPY, module, 0x06000103u,
               copied(E::COVERSION, module, 0x52000100u, QByteArray("PROG C 2.31"), program, 0), program, 0),
        {0x52000100u});
    // Here the carrier's sender is itself a master's address, so it is named first and the hello's
    // sender second.
    row("a master's copy of another master's hello", E::COFRAMECOPY, module, absolute, 0x52000100u, masterHello,
        {0x52000100u, 0x54000202u});
    // A copy that can't be decoded, or is empty, names nobody, while the carrier frame itself
    // remains valid.
    row("a gateway's copy that does not decode", E::COFRAMECOPY, module, absolute, gateway, QByteArray("\x81", 1),
        {});
    row("a gateway's copy of nothing", E::COFRAMECOPY, module, absolute, gateway, QByteArray(), {});
}

// Which received frames name a master's address: the identity answer's
// data, the header of any frame sent from or to a master's bus address, and
// the same of every frame a gateway copied into it.
void TstMyTreatComPc::masterAddressNamedByAFrame()
{
    QFETCH(int, command);
    QFETCH(int, tx);
    QFETCH(int, format);
    QFETCH(quint32, txAddress);
    QFETCH(QByteArray, data);
    QFETCH(int, rx);
    QFETCH(quint32, rxAddress);
    QFETCH(QList<quint32>, named);
    MyFrameDec sent;
    QVERIFY(sent.fillFrame(E::SEND_MODE_1, E::ACK_NONE, E::HDR_AddressFormat(format), E::PRIORITY_2,
                           E::HDR_TxRxType(tx), E::HDR_TxRxType(rx), txAddress, rxAddress, E::HDR_Command(command),
                           data));
    // As received: decoded from the wire.
    const MyFrameDec received(sent.getFrame(E::FORMAT_STX_HEX_ETX), E::FORMAT_STX_HEX_ETX);
    QVERIFY(received.isValid());
    QCOMPARE(MyTreatComPc::masterAddressesNamed(received), named);
}

void TstMyTreatComPc::identityAnswersHeldAgainstTheBinding_data()
{
    // The addresses the master gives, in order; the one the owner confirms
    // after the first of them (0: confirmed before any); the address of the
    // refusal, 0 when the session stays confirmed.
    QTest::addColumn<QList<quint32>>("answers");
    QTest::addColumn<quint32>("confirmed");
    QTest::addColumn<quint32>("refusedAs");
    const quint32 own = 0x54000201;
    const quint32 other = 0x54000202;
    QTest::newRow("confirmed, its own address again") << QList<quint32>{own} << 0u << 0u;
    QTest::newRow("confirmed, another address") << QList<quint32>{other} << 0u << other;
    QTest::newRow("confirmed, its own then another") << QList<quint32>{own, other} << 0u << other;
    // 0 stands for an answer too short to hold an address. It can't contradict anything, so the
    // session stays confirmed.
    QTest::newRow("confirmed, an answer without address") << QList<quint32>{0} << 0u << 0u;
    QTest::newRow("pending, the same address twice") << QList<quint32>{own, own} << own << 0u;
    QTest::newRow("pending, another address second") << QList<quint32>{own, other} << own << other;
    // The wrong address came first and the right one after it. Confirming under the right one must
    // still refuse, because one contradicting answer in the same session is enough.
    QTest::newRow("pending, another address first") << QList<quint32>{other, own} << own << other;
}

// Every identity answer, asked by anyone or by nobody, is held against the
// address the session was confirmed under: another address refuses it, and
// the frame it was waiting for goes no further.
void TstMyTreatComPc::identityAnswersHeldAgainstTheBinding()
{
    QFETCH(QList<quint32>, answers);
    QFETCH(quint32, confirmed);
    QFETCH(quint32, refusedAs);
    const quint32 own = 0x54000201;
    MyObxManager project;
    LinkTreatComPc link(*m_settings, &project);
    link.manager.setIdentityBinding(true);
    QVERIFY(link.open());
    QSignalSpy contradicted(&link.manager, &MyTreatComPc::identityContradicted);
    if (confirmed == 0) {
        link.manager.confirmSessionIdentity(own);
        // A frame awaiting its answer, which the master holds.
        link.master.setCommandFault(E::COASKTIME, FakeMaster::drop());
        // Its answer is held back, so the frame is still awaiting a resend when the identity
        // answers come in. That lets the end of the test check what a refusal does to a request
        // under way.
        MyFrameDec frame;
        QCOMPARE(link.manager.SendCmdToMaster(E::COASKTIME, QByteArray(), MyTreatComPc::defaultRetryData(), frame),
                 MyTreatComPc::ComSuccess);
    }
    for (const quint32 address : answers) {
        // Two bytes stand for the answer without an address. Otherwise they are replaced by four,
        // written with the highest byte first as the frame expects.
        QByteArray data(2, '\x54');
        if (address != 0) {
            data = QByteArray(4, '\0');
            qToBigEndian(address, reinterpret_cast<uchar*>(data.data()));
        }
        link.master.sendFrameToAll(fromMasterTreatComPcTest(E::COANSMASTERID, data));
    }
    // Every answer has to be handled before the owner confirms below. In the pending rows the
    // verdict then falls at the confirmation, from answers received earlier.
    QVERIFY(waitForTreatComPc(
        [&] { return link.recorder.events.count(QStringLiteral("transfertFrame COANSMASTERID")) == answers.size(); },
        WaitTreatComPcTest));
    if (confirmed != 0)
        link.manager.confirmSessionIdentity(confirmed);
    runForTreatComPc(SettleTreatComPcTest);
    if (refusedAs == 0) {
        QCOMPARE(int(link.manager.getSessionIdentity()), int(MyTreatComPc::IdentityConfirmed));
        QVERIFY(contradicted.isEmpty());
        QVERIFY(link.manager.sessionRefusal().isEmpty());
        return;
    }
    QCOMPARE(int(link.manager.getSessionIdentity()), int(MyTreatComPc::IdentityRefused));
    // One signal even where two answers came, and it names the address that did not fit, not the
    // one expected.
    QCOMPARE(contradicted.size(), 1);
    QCOMPARE(contradicted.first().first().toUInt(), refusedAs);
    QCOMPARE(link.manager.getAnsweredAddress(), refusedAs);
    // Both addresses named.
    const QString refusal = link.manager.sessionRefusal();
    QVERIFY2(refusal.endsWith(QStringLiteral(": the master on its connection is %1, not 54000201.")
                                  .arg(refusedAs, 8, 16, QLatin1Char('0'))),
             qPrintable(refusal));
    if (confirmed == 0) {
        // The frame under way is not sent again, and its flow hears why at once.
        QVERIFY(!link.manager.isRetryTimerActive());
        const QString refusedEvent = QStringLiteral("errorSendFrame %1").arg(int(MyTreatComPc::ComIdentityRefused));
        QVERIFY(link.recorder.events.contains(refusedEvent));
        // Three retry intervals, 3 x 20 x 5 = 300 ms, are longer than a resend would need. That
        // the master still has one copy of the frame shows that the refusal ended its retries.
        runForTreatComPc(3 * MyTreatComPc::defaultRetryData().retryInterval * link.manager.getRetryTickMs());
        QCOMPARE(link.master.receivedFrames(E::COASKTIME).size(), 1);
    }
}

// While the owner identifies a new session, only its own frames leave: a
// flow is refused as not identified yet, and may go once it is over.
void TstMyTreatComPc::identificationCarriesOnlyItsFrames()
{
    MyObxManager project;
    auto* relay = new QMireModule(RelayAdrTreatComPcTest, QVersionNumber(3));
    project.addModule(relay);
    LinkTreatComPc link(*m_settings, &project);
    link.manager.setIdentityBinding(true);
    QVERIFY(link.open());
    link.manager.confirmSessionIdentity(0x54000201);
    // Identification blocks other traffic even in a session already confirmed, so being confirmed
    // is not enough to send while it runs.
    link.manager.beginIdentification();
    QVERIFY(link.manager.isIdentifying());
    const QString notYet = QStringLiteral("The master on this connection has not been identified yet.");
    QCOMPARE(link.manager.sessionRefusal(), notYet);
    MyFrameDec frame;
    // Another flow's identity question too.
    for (const E::HDR_Command command : {E::COASKMASTERID, E::COASKTIME})
        QCOMPARE(link.manager.SendCmdToMaster(command, QByteArray(), MyTreatComPc::defaultNoRetry(), frame),
                 MyTreatComPc::ComIdentityRefused);
    QCOMPARE(link.manager.getLastErrorLabel(), notYet);
    QCOMPARE(link.manager.subTask_WriteIrCode(relay, QByteArray(8, '\0')), MyTreatComPc::ComIdentityRefused);
    // The owner's own way to send during identification. The same command through SendCmdToMaster
    // would be refused, as the loop above shows for two others.
    QCOMPARE(link.manager.sendIdentificationCmd(E::COASKVERSION, MyTreatComPc::defaultNoRetry(), frame),
             MyTreatComPc::ComSuccess);
    link.manager.endIdentification();
    QVERIFY(link.manager.sessionRefusal().isEmpty());
    QCOMPARE(link.manager.SendCmdToMaster(E::COASKTIME, QByteArray(), MyTreatComPc::defaultNoRetry(), frame),
             MyTreatComPc::ComSuccess);
    QVERIFY(waitForTreatComPc([&] { return !link.master.receivedFrames(E::COASKTIME).isEmpty(); }, WaitTreatComPcTest));
    QList<int> commands;
    for (const FakeMasterFrame& received : link.master.receivedFrames()) {
        if (received.command != E::COACKN)
            commands << received.command;
    }
    // The refused frames of the first part are absent from what the master heard, and the two that
    // were let through came in the order of the calls.
    QCOMPARE(commands, QList<int>({E::COASKVERSION, E::COASKTIME}));
    // It ends with its session.
    link.manager.beginIdentification();
    // The flag belongs to the session, so a disconnect has to clear it. Otherwise the next session
    // would refuse the flows' frames although nobody is identifying it.
    link.manager.disconnectPort(QString());
    QVERIFY(waitForTreatComPc([&] { return !link.manager.isConnected(); }, WaitTreatComPcTest));
    QVERIFY(!link.manager.isIdentifying());
}

void TstMyTreatComPc::resendWhileDownKeepsRetrying()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    // The master closes the connection on receiving the frame. The first sending therefore
    // succeeds and both resends meet a closed session.
    master.setCommandFault(E::COASKTIME, FakeMaster::close());
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryCount = 2;
    MyFrameDec frame;
    // One expected message is used up per line logged, so it is announced once for each of the two
    // resends.
    for (int resend = 0; resend < 2; ++resend)
        QTest::ignoreMessage(QtWarningMsg, "Error while sending data. Com port not ready false SessionClosed");
    QCOMPARE(manager.SendCmdToMaster(E::COASKTIME, QByteArray(), params, frame), MyTreatComPc::ComSuccess);
    recorder.settle(4);
    // Each failed resend reports error 1 and still counts as a retry. After the second one the
    // usual end follows, no answer and then the timeout, so a lost connection can't leave a
    // request pending for ever.
    QCOMPARE(recorder.events,
             QStringList({"errorSendFrame 1", "errorSendFrame 1", "errorSendFrame 3", "timeoutOccurs"}));
    for (const MyFrameDec& concerned : recorder.frames)
        QCOMPARE(concerned, frame);
}

void TstMyTreatComPc::sendToModule()
{
    FakeMaster master;
    QVERIFY(master.listen());
    // Without automatic acknowledges the manager has nothing to react to, and the one frame the
    // master gets is the command itself.
    master.setAutoAck(false);
    MyTreatComPc manager(*m_settings, nullptr);
    QVERIFY(openTreatComPcTest(manager, master));
    QMireModule relay(RelayAdrTreatComPcTest, QVersionNumber(3));
    relay.setLocalAdr(RelayLocalTreatComPcTest);
    MyFrameDec frame;
    QCOMPARE(manager.SendCmdToModule(E::COREADPARAM, &relay, QByteArray("\x01", 1), MyTreatComPc::defaultNoRetry(),
                                     frame, E::ACK_REQUESTED),
             MyTreatComPc::ComSuccess);
    // The frame in the program also knows the module's local address, while on the wire the
    // absolute one is used, as the fields read back from the fake master show.
    QCOMPARE(frame.getAddrRXLocale(), RelayLocalTreatComPcTest);
    QVERIFY(!manager.isRetryTimerActive());
    QSignalSpy frames(&master, &FakeMaster::frameReceived);
    QTRY_COMPARE(master.receivedFrames().size(), 1);
    const FakeMasterFrame sent = master.receivedFrames().first();
    QCOMPARE(int(sent.sendMode), 1);
    QCOMPARE(sent.ackRequested, true);
    QCOMPARE(int(sent.addressFormat), 0x18);
    QCOMPARE(int(sent.priority), 0x20);
    QCOMPARE(int(sent.txType), 1);
    QCOMPARE(int(sent.rxType), 3);
    QCOMPARE(sent.rxAddr, RelayAdrTreatComPcTest);
    QCOMPARE(int(sent.command), int(E::COREADPARAM));
    QCOMPARE(sent.data, QByteArray("\x01", 1));
}

void TstMyTreatComPc::sendToNoModule()
{
    MyTreatComPc manager(*m_settings, nullptr);
    RecorderTreatComPc recorder;
    recorder.attach(manager);
    MyFrameDec frame;
    // A null module is answered by the return value alone. No frame exists at that point, so there
    // is no signal that could name one.
    QCOMPARE(manager.SendCmdToModule(E::COREADPARAM, nullptr, QByteArray(), MyTreatComPc::defaultRetryData(), frame,
                                     E::ACK_REQUESTED),
             MyTreatComPc::ComTaskNoDataFrame);
    QVERIFY(recorder.events.isEmpty());
}

void TstMyTreatComPc::noRetryLeavesPendingFrame()
{
    FakeMaster master;
    QVERIFY(master.listen());
    master.setCommandFault(E::COASKTIME, FakeMaster::drop());
    MyTreatComPc manager(*m_settings, nullptr);
    QVERIFY(openTreatComPcTest(manager, master));
    MyFrameDec pending;
    MyTreatComPc::retryParams slow = MyTreatComPc::defaultRetryData();
    // 1000 ticks of 5 ms are five seconds, long enough that no resend comes in between while the
    // test looks at the pending frame.
    slow.retryInterval = 1000;
    QCOMPARE(manager.SendCmdToMaster(E::COASKTIME, QByteArray(), slow, pending), MyTreatComPc::ComSuccess);
    MyFrameDec once;
    // Sent with the no-retry preset, where interval and count are both 0. Such a frame leaves the
    // request already waiting untouched, both its timer and its place as the pending frame.
    QCOMPARE(manager.SendCmdToMaster(E::COREADY, QByteArray(), MyTreatComPc::defaultNoRetry(), once),
             MyTreatComPc::ComSuccess);
    QCOMPARE(manager.getRetryFrame(), pending);
    QVERIFY(manager.isRetryTimerActive());
    // A non-zero interval without retries stops the timer of the pending frame.
    MyTreatComPc::retryParams noRetry = MyTreatComPc::defaultRetryData();
    // With an interval but no retries the timer is stopped and not started again. The older frame
    // remains the pending one although nothing will resend it.
    noRetry.retryCount = 0;
    MyFrameDec other;
    QTest::ignoreMessage(QtDebugMsg, "startRetryTimer: none");
    QCOMPARE(manager.SendCmdToMaster(E::COREADY, QByteArray(), noRetry, other), MyTreatComPc::ComSuccess);
    QVERIFY(!manager.isRetryTimerActive());
    QCOMPARE(manager.getRetryFrame(), pending);
}

void TstMyTreatComPc::abortRetry()
{
    MyTreatComPc manager(*m_settings, nullptr);
    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_NONE, E::PRIORITY_1, E::TXRX_PC, E::TXRX_MASTER, 0, 0,
                    E::COASKTIME, QByteArray());
    MyFrameDec other;
    other.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_NONE, E::PRIORITY_1, E::TXRX_PC, E::TXRX_MASTER, 0, 0,
                    E::COREADY, QByteArray());
    manager.startRetryTimer(frame);
    // Aborting compares frames: another command does not match, so the running request goes on.
    // Only the second call, with the frame itself, stops the timer and forgets the frame.
    manager.abortRetry(other);
    QVERIFY(manager.isRetryTimerActive());
    QCOMPARE(manager.getRetryFrame(), frame);
    manager.abortRetry(frame);
    QVERIFY(!manager.isRetryTimerActive());
    QCOMPARE(manager.getRetryFrame(), MyFrameDec());
    // Nothing answers an aborted frame.
    MyFrameDec ack;
    ack.fillFrame(E::SEND_MODE_1, E::ACK_NONE, E::ADR_NONE, E::PRIORITY_3, E::TXRX_MASTER, E::TXRX_PC, 0, 0, E::COACKN,
                  QByteArray());
    // With no frame pending, even a well-formed acknowledge from the master matches nothing.
    QVERIFY(!manager.receiveAcknowledge(ack));
}

// One row: a frame sent with one retry, scripted replies (or the fake's own
// with a fault), and the signals that follow, in order.
void TstMyTreatComPc::matching_data()
{
    QTest::addColumn<int>("target");        // 0 master, 1 relay module, 2 light-bus gateway
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("expectedCommand");
    // How these two are compared depends on the expected command, as the CODATA and COETH rows
    // show. With 0 and 0 the command alone is enough in the acknowledge rows.
    QTest::addColumn<int>("match0");
    QTest::addColumn<int>("match1");
    QTest::addColumn<bool>("autoAck");
    QTest::addColumn<QList<QByteArray>>("replies"); // scripted after each frame; none: the fake's own
    QTest::addColumn<int>("fault");         // FakeMaster::FaultKind on the command
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("sends");

    // What follows an unanswered request here: with one retry allowed, the error and then the
    // timeout after the second sending.
    const QStringList unanswered2 = {"errorSendFrame 3", "timeoutOccurs"};
    const QByteArray none;
    // A matching frame is reported twice, first to everyone as a transfer and then as the answer.
    // A frame that does not match gives only the first of the two.
    const auto answered = [](const QString& command) {
        return QStringList({"transfertFrame " + command, "newFrameReceived " + command});
    };
    // The scripted reply comes after each sending, so a reply that does not match appears twice,
    // once for the first frame and once for its retry.
    const auto twiceThenTimeout = [](const QString& command) {
        return QStringList({"transfertFrame " + command, "transfertFrame " + command, "errorSendFrame 3",
                            "timeoutOccurs"});
    };
    const auto master = [](quint8 command, const QByteArray& data, quint8 rxType = 1) {
        return QList<QByteArray>({fromMasterTreatComPcTest(command, data, rxType).toWire()});
    };

    QTest::newRow("master's ack") << 0 << int(E::COASKTIME) << none << int(E::COACKN) << 0 << 0 << true
                                  << QList<QByteArray>() << 0 << QStringList() << answered("COACKN") << 1;
    // The reply is an acknowledge, but addressed to receiver type 2. It is passed on as a transfer
    // and the request goes on waiting.
    QTest::newRow("ack with a wrong RX type")
        << 0 << int(E::COASKTIME) << none << int(E::COACKN) << 0 << 0 << false << master(E::COACKN, none, 2) << 0
        << QStringList() << twiceThenTimeout("COACKN") << 2;
    QTest::newRow("CONACK busy is no answer")
        << 0 << int(E::COASKTIME) << none << int(E::COACKN) << 0 << 0 << false
        << master(E::CONACK, QByteArray(1, char(28))) << 0 << QStringList() << twiceThenTimeout("CONACK") << 2;
    QTest::newRow("empty CONACK is no answer")
        << 0 << int(E::COASKTIME) << none << int(E::COACKN) << 0 << 0 << false << master(E::CONACK, none) << 0
        << QStringList() << twiceThenTimeout("CONACK") << 2;
    // A refusal with code 13 counts as an answer and ends the retries at once. With code 28, or
    // without any code, as in the two rows above, the request is sent again.
    QTest::newRow("CONACK 13 ends the retries")
        << 0 << int(E::COASKTIME) << none << int(E::COACKN) << 0 << 0 << false
        << master(E::CONACK, QByteArray(1, char(13))) << 0 << QStringList() << answered("CONACK") << 1;
    // For CODATA the second match byte is held against data byte 1: 5 against 05. The first one is
    // 0 and so does not constrain byte 0, which is 07. In the next row it is 7 and has to fit as
    // well.
    QTest::newRow("CODATA byte 1 matches")
        << 0 << int(E::COASKDATA) << none << int(E::CODATA) << 0 << 5 << false << master(E::CODATA, "\x07\x05") << 0
        << QStringList() << answered("CODATA") << 1;
    QTest::newRow("CODATA bytes 0 and 1 match")
        << 0 << int(E::COASKDATA) << none << int(E::CODATA) << 7 << 5 << false << master(E::CODATA, "\x07\x05") << 0
        << QStringList() << answered("CODATA") << 1;
    // 8 against 07: once the first match byte is not 0 it has to fit, even though byte 1 agrees.
    QTest::newRow("CODATA byte 0 differs")
        << 0 << int(E::COASKDATA) << none << int(E::CODATA) << 8 << 5 << false << master(E::CODATA, "\x07\x05") << 0
        << QStringList() << twiceThenTimeout("CODATA") << 2;
    QTest::newRow("CODATA byte 1 differs")
        << 0 << int(E::COASKDATA) << none << int(E::CODATA) << 0 << 5 << false << master(E::CODATA, "\x07\x04") << 0
        << QStringList() << twiceThenTimeout("CODATA") << 2;
    // One data byte only. The missing byte 1 is taken as 0 and so fits an expected 0; a short
    // answer is not refused for its length.
    QTest::newRow("CODATA missing byte 1 counts as 0")
        << 0 << int(E::COASKDATA) << none << int(E::CODATA) << 0 << 0 << false << master(E::CODATA, "\x07") << 0
        << QStringList() << answered("CODATA") << 1;
    // For COETH the second match byte is compared with data byte 0 instead: 0x81 against 81. The
    // next row has the same two bytes swapped and does not match.
    QTest::newRow("COETH byte 0 matches")
        << 0 << int(E::COETHSTAT) << none << int(E::COETH) << 0 << 0x81 << false << master(E::COETH, "\x81\x01")
        << 0 << QStringList() << answered("COETH") << 1;
    QTest::newRow("COETH byte 0 differs")
        << 0 << int(E::COETHSTAT) << none << int(E::COETH) << 0 << 0x81 << false << master(E::COETH, "\x01\x81")
        << 0 << QStringList() << twiceThenTimeout("COETH") << 2;
    // Receiver type 2 is accepted for this command, unlike for the acknowledge in the second row.
    QTest::newRow("COPARAMIRCODE to the program's other type")
        << 0 << int(E::COASKDATA) << none << int(E::COPARAMIRCODE) << 0 << 3 << false
        << master(E::COPARAMIRCODE, "\x03", 2) << 0 << QStringList() << answered("COPARAMIRCODE") << 1;
    // The caller expects an acknowledge, yet for this question the hello is what answers it. The
    // master's acknowledge arrives first and is only passed on, so the retries run until the
    // hello.
    QTest::newRow("COHELLO answers COREADABSOLADR, the ack does not")
        << 0 << int(E::COREADABSOLADR) << none << int(E::COACKN) << 0 << 0 << true << QList<QByteArray>() << 0
        << QStringList() << QStringList({"transfertFrame COACKN", "transfertFrame COHELLO", "newFrameReceived COHELLO"})
        << 1;
    // The master's refusal of the hello question answers it; a busy one does not.
    QTest::newRow("CONACK 12 answers COREADABSOLADR")
        << 0 << int(E::COREADABSOLADR) << none << int(E::COHELLO) << 0 << 0 << false
        << master(E::CONACK, QByteArray(1, char(12))) << 0 << QStringList() << answered("CONACK") << 1;
    QTest::newRow("CONACK busy is no answer to COREADABSOLADR")
        << 0 << int(E::COREADABSOLADR) << none << int(E::COHELLO) << 0 << 0 << false
        << master(E::CONACK, QByteArray(1, char(28))) << 0 << QStringList() << twiceThenTimeout("CONACK") << 2;
    QTest::newRow("CODIDRESET answers the reset")
        << 1 << int(E::CORESETSOFT) << QByteArray(E::GuardWord) << int(E::CODIDRESET) << 0 << 0 << false
        << QList<QByteArray>({fromModuleTreatComPcTest(RelayAdrTreatComPcTest, E::CODIDRESET, none, 2).toWire()}) << 0
        << QStringList() << answered("CODIDRESET") << 1;
    // The same reply from the next address. The sender has to be the module the request went to,
    // otherwise two modules resetting at once could answer for each other.
    QTest::newRow("CODIDRESET from another module")
        << 1 << int(E::CORESETSOFT) << QByteArray(E::GuardWord) << int(E::CODIDRESET) << 0 << 0 << false
        << QList<QByteArray>({fromModuleTreatComPcTest(RelayAdrTreatComPcTest + 1, E::CODIDRESET, none, 2).toWire()})
        << 0 << QStringList() << twiceThenTimeout("CODIDRESET") << 2;

    // Through the light-bus gateway: the inner frame's receiver must answer.
    FakeMasterFrame inner;
    // A frame to a driver behind the gateway, which travels as the data of a COFRAMECOPY. The
    // manager has to look into that data to know whose answer to wait for.
    inner.ackRequested = true;
    inner.addressFormat = 0x18;
    inner.txType = 1;
    inner.rxType = 3;
    inner.rxAddr = DriverAdrTreatComPcTest;
    inner.command = E::COREADMEM;
    inner.data = QByteArray("\x00\x01\x00\x00\x10", 5);
    QTest::newRow("gateway: the driver's ack")
        << 2 << int(E::COFRAMECOPY) << inner.encode() << int(E::COACKN) << 0 << 0 << false
        << QList<QByteArray>({fromModuleTreatComPcTest(DriverAdrTreatComPcTest, E::COACKN, none).toWire()}) << 0
        << QStringList() << answered("COACKN") << 1;
    // The address is one higher than the inner frame's receiver, so the acknowledge belongs to
    // somebody else and the request is repeated.
    QTest::newRow("gateway: another module's ack")
        << 2 << int(E::COFRAMECOPY) << inner.encode() << int(E::COACKN) << 0 << 0 << false
        << QList<QByteArray>({fromModuleTreatComPcTest(DriverAdrTreatComPcTest + 1, E::COACKN, none).toWire()}) << 0
        << QStringList() << twiceThenTimeout("COACKN") << 2;
    FakeMasterFrame loader = inner;
    loader.command = E::COMODELOADER;
    loader.data = QByteArray(E::GuardWord);
    // Here the gateway itself acknowledges. This is reported as an answer, but the retries are not
    // ended: the second sending draws another one, and the request still runs into its timeout.
    QTest::newRow("gateway: loader switch ack keeps the retries")
        << 2 << int(E::COFRAMECOPY) << loader.encode() << int(E::COACKN) << 0 << 0 << false
        << QList<QByteArray>({fromModuleTreatComPcTest(GatewayAdrTreatComPcTest, E::COACKN, none).toWire()}) << 0
        << QStringList()
        << (answered("COACKN") + answered("COACKN") + unanswered2) << 2;
    FakeMasterFrame noAck = inner;
    noAck.ackRequested = false;
    // The inner frame did not ask for an acknowledge, so one from its receiver can't be meant for
    // it and does not match.
    QTest::newRow("gateway: inner frame without ack")
        << 2 << int(E::COFRAMECOPY) << noAck.encode() << int(E::COACKN) << 0 << 0 << false
        << QList<QByteArray>({fromModuleTreatComPcTest(DriverAdrTreatComPcTest, E::COACKN, none).toWire()}) << 0
        << QStringList() << twiceThenTimeout("COACKN") << 2;
    // A driver's version read asks no acknowledge: its hello is the answer.
    FakeMasterFrame helloRead = noAck;
    helloRead.command = E::COREADABSOLADR;
    helloRead.data.clear();
    const QByteArray hello("\x00\x0a\x00\x07", 4);
    QTest::newRow("gateway: hello answers an inner frame without ack")
        << 2 << int(E::COFRAMECOPY) << helloRead.encode() << int(E::COHELLO) << 0 << 0 << false
        << QList<QByteArray>({fromModuleTreatComPcTest(DriverAdrTreatComPcTest, E::COHELLO, hello).toWire()}) << 0
        << QStringList() << answered("COHELLO") << 1;
    QTest::newRow("gateway: another module's hello")
        << 2 << int(E::COFRAMECOPY) << helloRead.encode() << int(E::COHELLO) << 0 << 0 << false
        << QList<QByteArray>({fromModuleTreatComPcTest(DriverAdrTreatComPcTest + 1, E::COHELLO, hello).toWire()})
        << 0 << QStringList() << twiceThenTimeout("COHELLO") << 2;

    // Three bytes of address, 0x123456, and two of length, 4. The reply repeats these five bytes
    // and adds the data, so a right one has nine bytes.
    const QByteArray readRequest("\x12\x34\x56\x00\x04", 5);
    QTest::newRow("CODATAMEM as asked")
        << 0 << int(E::COREADMEM) << readRequest << int(E::CODATAMEM) << 0 << 0 << false
        << master(E::CODATAMEM, readRequest + "ABCD") << 0 << QStringList() << answered("CODATAMEM") << 1;
    // The reply is for the address one higher. The warning is expected twice because the same
    // reply comes after the first sending and after the retry, as in the rows below it.
    QTest::newRow("CODATAMEM of another address")
        << 0 << int(E::COREADMEM) << readRequest << int(E::CODATAMEM) << 0 << 0 << false
        << master(E::CODATAMEM, QByteArray("\x12\x34\x57\x00\x04", 5) + "ABCD") << 0
        << QStringList({"Not expected address : Exp=56 Rx=57", "Not expected address : Exp=56 Rx=57"})
        << twiceThenTimeout("CODATAMEM") << 2;
    QTest::newRow("CODATAMEM of another length")
        << 0 << int(E::COREADMEM) << readRequest << int(E::CODATAMEM) << 0 << 0 << false
        << master(E::CODATAMEM, QByteArray("\x12\x34\x56\x00\x05", 5) + "ABCDE") << 0
        << QStringList({"Not expected length @123456 Exp=4 Rx=5", "Not expected length @123456 Exp=4 Rx=5"})
        << twiceThenTimeout("CODATAMEM") << 2;
    // Address and length fit, but only three data bytes follow: 8 bytes in all instead of 9.
    // Without this check the caller would take a shortened block for a complete one.
    QTest::newRow("CODATAMEM too short")
        << 0 << int(E::COREADMEM) << readRequest << int(E::CODATAMEM) << 0 << 0 << false
        << master(E::CODATAMEM, readRequest + "ABC") << 0
        << QStringList({"CODATAMEM bad total 8", "CODATAMEM bad total 8"}) << twiceThenTimeout("CODATAMEM") << 2;
    // Two bytes are less than the five-byte header, so neither address nor length may be read from
    // them.
    QTest::newRow("CODATAMEM without a header")
        << 0 << int(E::COREADMEM) << readRequest << int(E::CODATAMEM) << 0 << 0 << false
        << master(E::CODATAMEM, "\x12\x34") << 0
        << QStringList({"CODATAMEM frame too short 2", "CODATAMEM frame too short 2"})
        << twiceThenTimeout("CODATAMEM") << 2;

    // The answers come 300 ms after each frame, while both sendings have timed out after 200. With
    // no request pending they are passed on as transfers only.
    QTest::newRow("late answers reach only transfertFrame")
        << 0 << int(E::COASKTIME) << none << int(E::COACKN) << 0 << 0 << true << QList<QByteArray>()
        << int(FakeMaster::Delay) << QStringList()
        << (unanswered2 + QStringList({"transfertFrame COACKN", "transfertFrame COACKN"})) << 2;
    // The first copy ends the request, so the second finds none pending and must not be reported
    // as an answer again.
    QTest::newRow("a duplicated answer is matched once")
        << 0 << int(E::COASKTIME) << none << int(E::COACKN) << 0 << 0 << true << QList<QByteArray>()
        << int(FakeMaster::Duplicate) << QStringList() << (answered("COACKN") + QStringList("transfertFrame COACKN"))
        << 1;
}

void TstMyTreatComPc::matching()
{
    QFETCH(int, target);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(int, expectedCommand);
    QFETCH(int, match0);
    QFETCH(int, match1);
    QFETCH(bool, autoAck);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, fault);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, expected);
    QFETCH(int, sends);

    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    master.setAutoAck(autoAck);
    // A script replaces the fake master's own reply to this command. Rows without one use its
    // normal behaviour, altered by the fault if there is one.
    if (!replies.isEmpty())
        master.setScript(quint8(command), replies);
    // Each row's answers take well under a retry interval (20 ticks of 5 ms);
    // a late one comes after the single retry has timed out.
    MyTreatComPc::retryParams params;
    // 20 ticks of 5 ms make 100 ms for each of the two sendings. The delay below is three times
    // that, which puts a late answer behind the timeout at 200 ms.
    params.retryInterval = 20;
    params.retryCount = 1;
    params.expectedReplies = {{E::HDR_Command(expectedCommand), quint8(match0), quint8(match1)}};
    if (fault == FakeMaster::Delay)
        master.setCommandFault(quint8(command),
                               FakeMaster::delay(3 * params.retryInterval * manager.getRetryTickMs()));
    else if (fault == FakeMaster::Duplicate)
        master.setCommandFault(quint8(command), FakeMaster::duplicate());
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    MyFrameDec frame;
    MyTreatComPc::ComError result = MyTreatComPc::ComSuccess;
    if (target == 0) {
        result = manager.SendCmdToMaster(E::HDR_Command(command), data, params, frame);
    } else {
        // The module exists only for the duration of the send. What is needed to match its answer
        // has to come from the pending frame, not from a pointer to the module.
        std::unique_ptr<QBaseModule> module;
        if (target == 1)
            module = std::make_unique<QMireModule>(RelayAdrTreatComPcTest, QVersionNumber(3));
        else
            module = std::make_unique<MyVedalo01Module>(GatewayAdrTreatComPcTest, QVersionNumber(3));
        result = manager.SendCmdToModule(E::HDR_Command(command), module.get(), data, params, frame, E::ACK_REQUESTED);
    }
    QCOMPARE(result, MyTreatComPc::ComSuccess);
    link.settle(expected.size());
    QCOMPARE(recorder.events, expected);
    for (int i = 0; i < expected.size(); ++i) {
        // Errors and timeouts have to name the frame that was sent. The other events carry
        // received frames, for which only the command is compared.
        if (expected.at(i) == QLatin1String("timeoutOccurs") || expected.at(i).startsWith(QLatin1String("errorSend")))
            QCOMPARE(recorder.frames.at(i), frame);
    }
    QCOMPARE(master.receivedFrames().size(), sends);
}

void TstMyTreatComPc::itemBeforeSendNeverAnswers()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    master.setAutoAck(false);
    MyFrameDec asked;
    // The listener of the first item sends a new frame; the ack queued behind
    // that item came before the frame existed.
    connect(&manager, &MyTreatComPc::transfertFrame, this, [&](MyFrameDec frame) {
        if (frame.getCommand() != E::COVERSION)
            return;
        MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
        params.retryCount = 1;
        manager.SendCmdToMaster(E::COASKTIME, QByteArray(), params, asked);
    });
    // Both items leave in one write, so the acknowledge is already waiting behind the version
    // frame when the listener sends its question.
    master.sendToAll(fromMasterTreatComPcTest(E::COVERSION, "PROG C 2.31").toWire()
                     + fromMasterTreatComPcTest(E::COACKN, QByteArray()).toWire());
    link.settle(4);
    // The early acknowledge appears as a transfer only. The question then gets no answer of its
    // own, is sent twice in all and times out, since automatic replies are off.
    QCOMPARE(recorder.events, QStringList({"transfertFrame COVERSION", "transfertFrame COACKN", "errorSendFrame 3",
                                           "timeoutOccurs"}));
    QCOMPARE(recorder.frames.last(), asked);
}

// ---- Receiving ------------------------------------------------------------------------

void TstMyTreatComPc::threeItemsInOneRead()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyObxManager project;
    project.addModule(new QMireModule(RelayAdrTreatComPcTest, QVersionNumber(3)));
    MyTreatComPc manager(*m_settings, &project);
    QVERIFY(openTreatComPcTest(manager, master));

    QStringList order;
    connect(&manager, &MyTreatComPc::transfertFrame, this,
            [&](MyFrameDec frame) { order << QStringLiteral("frame ") + commandTreatComPcTest(frame); });
    connect(&project, &MyObxManager::moduleStatusChanged, this,
            [&](QSharedPointer<MyStatusData>, bool) { order << QStringLiteral("status"); });
    g_treatComPcLogLines = &order;
    // Installed late, so it sits in front of QTest's handler, and it passes each message on.
    // Signals and log lines land in the same list, which is what makes their order comparable.
    g_treatComPcPrevious = qInstallMessageHandler(recordTreatComPcMessage);
    QTest::ignoreMessage(QtDebugMsg, "Unhandled MyRxFrame type 4");
    FakeMasterFrame time = fromMasterTreatComPcTest(E::COTIME, "260101120000");
    // Puts three items into the session's queue as if one read had brought them. They have to be
    // handled before the call returns, because the handler is taken away right after it.
    manager.connectionManagerForTest()->sessionForTest()->queueItemsForTest(
        {MyRxFrame(MyRxFrame::RxFrameZv, time.toWire()),
         MyRxFrame(MyRxFrame::RxFrameQtClass,
                   envelopeTreatComPcTest(QStringLiteral("MyStatusData"),
                                          statusBytesTreatComPcTest(RelayAdrTreatComPcTest, true))),
         MyRxFrame(MyRxFrame::RxFrameReserved4, QByteArray("xyz"))});
    qInstallMessageHandler(g_treatComPcPrevious);
    g_treatComPcLogLines = nullptr;
    // Other log lines may come in between and are of no interest here; the order of the ones that
    // stay is kept.
    order = order.filter(QRegularExpression(QStringLiteral("^(frame|status|log Unhandled)")));
    QCOMPARE(order, QStringList({"frame COTIME", "status", "log Unhandled MyRxFrame type 4"}));
}

void TstMyTreatComPc::ackSentAndLoggedAfterReceivedFrame()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    FakeMasterFrame push = fromMasterTreatComPcTest(E::COTORSTATUS, "\x01\x02");
    // A frame that asks for an acknowledge gets one even though no request is pending: answering
    // the sender and matching a request are independent of each other.
    push.ackRequested = true;
    master.sendFrameToAll(push);
    recorder.settle(1);
    // Answering nothing, it is acknowledged all the same.
    QCOMPARE(recorder.events, QStringList({"transfertFrame COTORSTATUS"}));
    QTRY_COMPARE(master.receivedFrames().size(), 1);
    const FakeMasterFrame ack = master.receivedFrames().first();
    // The acknowledge goes to the master without an address, asks for none itself and carries no
    // data. If it did ask for one, each side would go on acknowledging the other.
    QCOMPARE(int(ack.command), int(E::COACKN));
    QCOMPARE(int(ack.sendMode), 1);
    QCOMPARE(ack.ackRequested, false);
    QCOMPARE(int(ack.priority), 0x60);
    QCOMPARE(int(ack.addressFormat), 0x00);
    QCOMPARE(int(ack.txType), 1);
    QCOMPARE(int(ack.rxType), 0);
    QVERIFY(ack.data.isEmpty());
    QVERIFY(!manager.isRetryTimerActive());

    const QString logName = manager.getLogFilename();
    manager.stopLog();
    // The received frame is logged before the acknowledge it causes, so the log reads in the order
    // of the exchange.
    QCOMPARE(logItemsTreatComPcTest(logName), QList<QByteArray>({push.toWire(), FakeMaster::ackFor(push).toWire()}));
}

void TstMyTreatComPc::ackOnlyWhenAddressedToProgram()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    RecorderTreatComPc& recorder = link.recorder;
    // Two frames that ask for an acknowledge and get none: this one is for receiver type 2, the
    // other has send mode 0. Both are still passed on to listeners.
    FakeMasterFrame other = fromMasterTreatComPcTest(E::COTORSTATUS, "\x01", 2);
    other.ackRequested = true;
    FakeMasterFrame modeZero = fromMasterTreatComPcTest(E::COTORSTATUS, "\x02");
    modeZero.ackRequested = true;
    modeZero.sendMode = 0;
    master.sendToAll(other.toWire() + modeZero.toWire());
    link.settle(2);
    QCOMPARE(recorder.events, QStringList({"transfertFrame COTORSTATUS", "transfertFrame COTORSTATUS"}));
    QCOMPARE(master.received().size(), 0);
}

void TstMyTreatComPc::frameCopyGivesTwoTransferts()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    RecorderTreatComPc& recorder = link.recorder;
    FakeMasterFrame inner = fromModuleTreatComPcTest(DriverAdrTreatComPcTest, E::COTORSTATUS, "\x05");
    // A copy holds a complete encoded frame without its last byte, the checksum. This one is
    // itself a copy, used below as the content of another.
    FakeMasterFrame innerCopy = fromModuleTreatComPcTest(GatewayAdrTreatComPcTest, E::COFRAMECOPY,
                                                        inner.encode().chopped(1));
    // A frame copy inside a frame copy is unpacked in turn.
    master.sendFrameToAll(fromModuleTreatComPcTest(GatewayAdrTreatComPcTest, E::COFRAMECOPY, inner.encode().chopped(1)));
    master.sendFrameToAll(
        fromModuleTreatComPcTest(GatewayAdrTreatComPcTest, E::COFRAMECOPY, innerCopy.encode().chopped(1)));
    link.settle(5);
    // Two events from the first frame, the copy and its content, and three from the second, the
    // outer copy, the inner copy and its content. Each carrier is reported before what it holds.
    QCOMPARE(recorder.events, QStringList({"transfertFrame COFRAMECOPY", "transfertFrame COTORSTATUS",
                                           "transfertFrame COFRAMECOPY", "transfertFrame COFRAMECOPY",
                                           "transfertFrame COTORSTATUS"}));
    // The inner frame keeps the driver as its sender; the gateway that passed it on appears only
    // in the carrier.
    QCOMPARE(recorder.frames.at(1).getAddrTXAbsolue(), DriverAdrTreatComPcTest);
    QCOMPARE(recorder.frames.at(1).getConstData(), QByteArray("\x05"));
    // Inner frames are not acknowledged.
    QCOMPARE(master.received().size(), 0);
}

void TstMyTreatComPc::frameCopyInvalidInner()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    RecorderTreatComPc& recorder = link.recorder;
    QTest::ignoreMessage(QtDebugMsg, "Unable to decode the framecopy");
    // A single byte that can't be a frame. The carrier is valid and is reported, and the failed
    // decoding ends there without a second event.
    master.sendFrameToAll(fromModuleTreatComPcTest(GatewayAdrTreatComPcTest, E::COFRAMECOPY, "\x85"));
    link.settle(1);
    QCOMPARE(recorder.events, QStringList({"transfertFrame COFRAMECOPY"}));
}

void TstMyTreatComPc::shortModuleCountAfterStepsOneToFour()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    master.setAutoAck(false);
    // A module count of one byte, while the table of debugAndTaskFrames has two for a good one. It
    // is scripted as the answer to the scan, so it matches the request first and is found too
    // short only afterwards.
    FakeMasterFrame count = fromMasterTreatComPcTest(E::COGIVENBRMOD, "\x03");
    count.ackRequested = true;
    master.setScript(E::COSCAN, {count.toWire()});
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.expectedReplies = {{E::COGIVENBRMOD, 0, 0}};
    MyFrameDec frame;
    QTest::ignoreMessage(QtDebugMsg, "COGIVENBRMOD bad data");
    QCOMPARE(manager.SendCmdToMaster(E::COSCAN, QByteArray(), params, frame), MyTreatComPc::ComSuccess);
    recorder.settle(3);
    // Passing on, matching and then the error: the data is checked last, so a listener sees the
    // frame as an answer even though an error about the same frame follows.
    QCOMPARE(recorder.events,
             QStringList({"transfertFrame COGIVENBRMOD", "newFrameReceived COGIVENBRMOD", "errorSendFrame 10"}));
    QCOMPARE(recorder.frames.last().getCommand(), E::COGIVENBRMOD);
    QCOMPARE(manager.getLastError(), MyTreatComPc::ComTaskDataLength);
    // The acknowledge went out first of all.
    QTRY_COMPARE(master.receivedFrames().size(), 2);
    QCOMPARE(int(master.receivedFrames().last().command), int(E::COACKN));
    const QString logName = manager.getLogFilename();
    manager.stopLog();
    const QList<QByteArray> logged = logItemsTreatComPcTest(logName);
    // The scan, the count and its acknowledge. A frame too short to be used is still acknowledged,
    // so the master does not send it again.
    QCOMPARE(logged.size(), 3);
    QCOMPARE(logged.at(1), count.toWire());
    QCOMPARE(logged.at(2), FakeMaster::ackFor(count).toWire());
}

void TstMyTreatComPc::garbledFrameDroppedNotAcked()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    FakeMasterFrame frame = fromMasterTreatComPcTest(E::COTORSTATUS, "\x01");
    frame.ackRequested = true;
    QByteArray garbled = frame.toWire();
    // The last byte of the item is the ETX, so the one before it is the second digit of the
    // checksum. Swapping it for another valid digit breaks the sum but keeps the item readable as
    // hexadecimal.
    garbled[garbled.size() - 2] = garbled.at(garbled.size() - 2) == '0' ? '1' : '0';
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^checksums mismatch")));
    QTest::ignoreMessage(QtWarningMsg, "Unable to decode frame. abort");
    FakeMasterFrame after = fromMasterTreatComPcTest(E::COTORSTATUS, "\x02");
    // Sent in one write with a good frame behind. Only the garbled item may be dropped; the reader
    // has to go on with the next one in the same read.
    master.sendToAll(garbled + after.toWire());
    recorder.settle(1);
    QCOMPARE(recorder.events, QStringList({"transfertFrame COTORSTATUS"}));
    QCOMPARE(recorder.frames.first().getConstData(), QByteArray("\x02"));
    QCOMPARE(master.received().size(), 0);
    const QString logName = manager.getLogFilename();
    manager.stopLog();
    // The log has the garbled item too: it records what came in before it is decoded, which keeps
    // the evidence for a bad line.
    QCOMPARE(logItemsTreatComPcTest(logName), QList<QByteArray>({garbled, after.toWire()}));
}

void TstMyTreatComPc::repeatedLinesCountedPerRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");
    FakeMasterFrame frame = fromMasterTreatComPcTest(E::COTORSTATUS, "\x01");
    QByteArray garbled = frame.toWire();
    garbled[garbled.size() - 2] = garbled.at(garbled.size() - 2) == '0' ? '1' : '0';
    // Builds the expected message from the two checksum digits before the ETX, once from the
    // altered frame and once from the correct one, so it need not know the actual values.
    const QString sum = QStringLiteral("checksums mismatch. Rx=%1 != Calc=%2")
                            .arg(garbled.mid(garbled.size() - 3, 2).toUInt(nullptr, 16))
                            .arg(frame.toWire().mid(frame.toWire().size() - 3, 2).toUInt(nullptr, 16));
    const QString decode = QStringLiteral("Unable to decode frame. abort");
    QTest::newRow("one garbled frame") << "garbled" << 1 << QStringList({sum, decode});
    // Of 40 equal lines the first is written in full and the other 39 as one count. Each of the
    // two kinds has its own count, and both counts are told after the first lines.
    QTest::newRow("garbled frames") << "garbled" << 40
                                    << QStringList({sum, decode, sum + " ... and 39 more like it",
                                                    decode + " ... and 39 more like it"});
    QTest::newRow("one frame asking for acknowledge") << "ack" << 1 << QStringList({"Sent COACKN"});
    QTest::newRow("frames asking for acknowledge")
        << "ack" << 30 << QStringList({"Sent COACKN", "Sent COACKN ... and 29 more like it"});
    const QString unreadable = QStringLiteral("Unreadable MyStatusData, dropped");
    QTest::newRow("unreadable pushes") << "push" << 25
                                       << QStringList({unreadable, unreadable + " ... and 24 more like it"});
}

// One read of many malformed or acknowledged items writes each kind of line
// once and then how many more came; nothing else is dropped.
void TstMyTreatComPc::repeatedLinesCountedPerRead()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(QStringList, lines);
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    // A read is as many items as the turn's count allows, however slow the machine.
    MyTreatComPc::setRxSliceBudgetMs(0);
    // A guard that restores the time budget when the test returns, also from a failed check in the
    // middle. The pointer is only there because a unique_ptr runs its deleter for a non-null one;
    // the link is not deleted.
    const std::unique_ptr<void, void (*)(void*)> budget(
        &link, [](void*) { MyTreatComPc::setRxSliceBudgetMs(MyTreatComPc::RxSliceBudgetMs); });
    QList<MyRxFrame> items;
    for (int n = 0; n < count; ++n) {
        FakeMasterFrame frame = fromMasterTreatComPcTest(E::COTORSTATUS, QByteArray(1, char(n + 1)));
        QByteArray wire = frame.toWire();
        if (kind == QLatin1String("garbled")) {
            wire = fromMasterTreatComPcTest(E::COTORSTATUS, "\x01").toWire();
            wire[wire.size() - 2] = wire.at(wire.size() - 2) == '0' ? '1' : '0';
        } else if (kind == QLatin1String("ack")) {
            frame.ackRequested = true;
            wire = frame.toWire();
        }
        if (kind == QLatin1String("push"))
            items << MyRxFrame(MyRxFrame::RxFrameQtClass,
                               envelopeTreatComPcTest(QStringLiteral("MyStatusData"), QByteArray("\x00\x01", 2)));
        else
            items << MyRxFrame(MyRxFrame::RxFrameZv, wire);
    }
    QStringList seen;
    {
        const TestLog::Lines log(false);
        // All items go in at once and are handled in this call, so the lines belong to a single
        // read. A row's count has to stay within the item limit of a turn for that.
        link.manager.connectionManagerForTest()->sessionForTest()->queueItemsForTest(items);
        const QRegularExpression counted(QStringLiteral("^(checksums|Unable to decode|Sent COACKN|Unreadable)"));
        seen = log.lines().filter(counted);
    }
    QCOMPARE(seen, lines);
    // Folding applies to the log only: the master has to receive one acknowledge for each frame.
    if (kind == QLatin1String("ack"))
        QTRY_COMPARE(link.master.receivedFrames(E::COACKN).size(), count);
}

void TstMyTreatComPc::repeatedLinesCountedOverTime_data()
{
    QTest::addColumn<int>("readsPerSecond");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("framesPerRead");
    // 100 x 20 reads of 10 frames and one more at the end are 20001 frames, told in at most 8 + 20
    // + 3 = 31 lines. The last row has 200 reads in one second and allows 12.
    QTest::newRow("a flood: a hundred reads a second") << 100 << 20 << 10;
    QTest::newRow("a read a second") << 1 << 20 << 3;
    QTest::newRow("five reads, a second apart") << 1 << 5 << 5;
    QTest::newRow("a burst, then quiet") << 200 << 1 << 1;
}

// Many reads of garbled frames, on the clock of MyDateTime: each kind of line
// takes a burst, then a line a second, however many reads come; and the lines
// told, with their counts, add up to every frame received.
void TstMyTreatComPc::repeatedLinesCountedOverTime()
{
    QFETCH(int, readsPerSecond);
    QFETCH(int, seconds);
    QFETCH(int, framesPerRead);
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    QByteArray garbled = fromMasterTreatComPcTest(E::COTORSTATUS, "\x01").toWire();
    garbled[garbled.size() - 2] = garbled.at(garbled.size() - 2) == '0' ? '1' : '0';
    QList<MyRxFrame> items;
    for (int n = 0; n < framesPerRead; ++n)
        items << MyRxFrame(MyRxFrame::RxFrameZv, garbled);
    MyZvFtdi* session = link.manager.connectionManagerForTest()->sessionForTest();
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));
    const int reads = readsPerSecond * seconds;
    QStringList seen;
    {
        const TestLog::Lines log(false);
        for (int n = 0; n < reads; ++n) {
            // Spreads the reads evenly over the simulated seconds: at 100 a second they are 10 ms
            // apart. Multiplying before dividing keeps the ms exact for rates that divide 1000,
            // and qint64 keeps the product from overflowing.
            MyDateTime::setFixed(start.addMSecs(qint64(n) * 1000 / readsPerSecond));
            session->queueItemsForTest(items);
            // The queue has to be empty before the clock moves on, or frames of this read would be
            // counted at the time of a later one.
            while (session->countFrame() > 0)
                QCoreApplication::processEvents();
        }
        // A later read tells what the flood left untold.
        MyDateTime::setFixed(start.addSecs(seconds + 2));
        session->queueItemsForTest({MyRxFrame(MyRxFrame::RxFrameZv, garbled)});
        while (session->countFrame() > 0)
            QCoreApplication::processEvents();
        // One of the two kinds of line a garbled frame causes. The sum below works on one kind,
        // since both kinds together would count each frame twice.
        seen = log.lines().filter(QRegularExpression(QStringLiteral("^Unable to decode frame")));
    }
    MyDateTime::clearFixed();
    const QRegularExpression summary(QStringLiteral(" \\.\\.\\. and (\\d+) more like it$"));
    qint64 told = 0;
    for (const QString& line : qAsConst(seen)) {
        const QRegularExpressionMatch match = summary.match(line);
        // A line with a count stands for that many frames and does not include the line already
        // written, so plain lines add one each.
        told += match.hasMatch() ? match.captured(1).toLongLong() : 1;
    }
    QCOMPARE(told, qint64(reads) * framesPerRead + 1);
    // A burst of eight, then a line a second, and the last read's.
    const int lineBound = 8 + seconds + 3;
    QVERIFY2(seen.size() <= lineBound, qPrintable(QStringLiteral("%1 lines").arg(seen.size())));
}

// A read of more items than one turn handles: the rest is handled in later
// turns, in order, and the event loop runs in between.
void TstMyTreatComPc::oneTurnHandlesABoundedSlice()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    // One more than three full turns, so at least four turns are needed and the last holds a
    // remainder.
    const int total = 3 * MyTreatComPc::RxSliceMaxItems + 1;
    QList<MyRxFrame> items;
    QList<QByteArray> sent;
    for (int n = 0; n < total; ++n) {
        sent << QByteArray::number(n);
        items << MyRxFrame(MyRxFrame::RxFrameZv, fromMasterTreatComPcTest(E::COSENDTASK, sent.last()).toWire());
    }
    QList<QByteArray> handled;
    connect(&link.manager, &MyTreatComPc::transfertFrame, this,
            [&](MyFrameDec frame) { handled << frame.getConstData(); });
    int handledAtTimer = -1;
    QTimer turnEnd;
    turnEnd.setSingleShot(true);
    connect(&turnEnd, &QTimer::timeout, this, [&] { handledAtTimer = handled.size(); });
    // Started before the items are queued. If one turn handled everything, the timer could only
    // fire with nothing or all of it done; a number strictly in between shows that other events
    // run between the turns.
    turnEnd.start(0);
    QElapsedTimer turn;
    turn.start();
    link.manager.connectionManagerForTest()->sessionForTest()->queueItemsForTest(items);
    // The first slice is handled within the call that queued the items, so something is done at
    // once, but no more than the limit of a turn.
    QVERIFY(handled.size() >= 1);
    QVERIFY2(handled.size() <= MyTreatComPc::RxSliceMaxItems, qPrintable(QString::number(handled.size())));
    QTRY_COMPARE(handled.size(), total);
    QVERIFY(handledAtTimer > 0 && handledAtTimer < total);
    QCOMPARE(handled, sent);
}

void TstMyTreatComPc::turnsSharedBetweenSessions_data()
{
    QTest::addColumn<int>("sessions");
    QTest::newRow("one session") << 1;
    QTest::newRow("two sessions") << 2;
    QTest::newRow("sixteen sessions") << 16;
}

// Many sessions with items waiting share each turn's budget: the turn
// handles no more than one session alone would, each session its share of
// it, in turn; every item is handled, each session's in order.
void TstMyTreatComPc::turnsSharedBetweenSessions()
{
    QFETCH(int, sessions);
    // Held by pointer because a link can't move: its connections refer to its own address, and a
    // growing vector would move its elements.
    std::vector<std::unique_ptr<LinkTreatComPc>> links;
    for (int s = 0; s < sessions; ++s) {
        links.push_back(std::make_unique<LinkTreatComPc>(*m_settings, nullptr));
        QVERIFY(links.back()->open());
    }
    // Turns end on their item count alone, so what a session is served does
    // not hang on how fast this machine handles an item.
    MyTreatComPc::setRxSliceBudgetMs(0);
    // The budget is a static of the class and so is shared by every manager. The guard puts it
    // back however the test ends; its pointer is only a non-null placeholder.
    const std::unique_ptr<void, void (*)(void*)> budget(
        &links, [](void*) { MyTreatComPc::setRxSliceBudgetMs(MyTreatComPc::RxSliceBudgetMs); });
    const int perSession = 3 * MyTreatComPc::RxSliceMaxItems + 1;
    QList<QList<QByteArray>> sent;
    // Per handled item: its session and the turn it was handled in.
    QList<QPair<int, quint64>> handled;
    QList<QList<QByteArray>> received;
    for (int s = 0; s < sessions; ++s) {
        sent.append(QList<QByteArray>());
        received.append(QList<QByteArray>());
        // The session number is captured by value, since the loop variable changes, and the lists
        // by reference. The turn number comes from a counter common to all managers, so items of
        // different sessions can be put into the same turn.
        connect(&links.at(s)->manager, &MyTreatComPc::transfertFrame, this, [&, s](MyFrameDec frame) {
            handled.append({s, MyTreatComPc::rxTurnsStarted()});
            received[s].append(frame.getConstData());
        });
    }
    QList<QList<MyRxFrame>> items;
    for (int s = 0; s < sessions; ++s) {
        items.append(QList<MyRxFrame>());
        for (int n = 0; n < perSession; ++n) {
            // The session takes the part from 100000 upwards and the item the rest, so each text
            // is unique and an item that ended up in the wrong session would show.
            sent[s] << QByteArray::number(s * 100000 + n);
            items[s] << MyRxFrame(MyRxFrame::RxFrameZv, fromMasterTreatComPcTest(E::COSENDTASK, sent[s].last()).toWire());
        }
    }
    // Every session's items in one turn, as one read of each socket brings them.
    for (int s = 0; s < sessions; ++s)
        links.at(s)->manager.connectionManagerForTest()->sessionForTest()->queueItemsForTest(items.at(s));
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), sessions * perSession, TestMain::scaledMs(20000));
    for (int s = 0; s < sessions; ++s)
        QCOMPARE(received.at(s), sent.at(s));

    QMap<quint64, QMap<int, int>> byTurn;
    QMap<int, quint64> lastTurn;
    for (const auto& entry : qAsConst(handled)) {
        ++byTurn[entry.second][entry.first];
        lastTurn[entry.first] = entry.second;
    }
    // If no turn handles more than the limit, this many turns are the least possible. Fewer would
    // mean that some turn went beyond it.
    QVERIFY(byTurn.size() >= perSession * sessions / MyTreatComPc::RxSliceMaxItems);
    for (auto turn = byTurn.cbegin(); turn != byTurn.cend(); ++turn) {
        // The sessions that still had items when the turn began.
        int waiting = 0;
        // A session counts as waiting in a turn if its last item was handled in that turn or
        // later. This is worked out afterwards from the record, so the test needs no view into the
        // manager's queue.
        for (quint64 last : qAsConst(lastTurn))
            waiting += last >= turn.key() ? 1 : 0;
        // The limit divided by the waiting sessions, but at least one, so that with more sessions
        // than the limit has items each can still move forward when its place comes.
        const int share = qMax(1, MyTreatComPc::RxSliceMaxItems / waiting);
        int total = 0;
        for (auto session = turn.value().cbegin(); session != turn.value().cend(); ++session) {
            QVERIFY2(session.value() <= share, qPrintable(QStringLiteral("turn %1, session %2: %3 items, share %4")
                                                              .arg(turn.key()).arg(session.key())
                                                              .arg(session.value()).arg(share)));
            total += session.value();
        }
        QVERIFY2(total <= MyTreatComPc::RxSliceMaxItems, qPrintable(QString::number(total)));
    }
    // In turn: no session is served more than twice as often as another
    // one still waiting (its first share, then its place in the queue).
    QVector<int> served(sessions, 0);
    int previous = -1;
    for (const auto& entry : qAsConst(handled)) {
        // Several items in a row from the same session are one serving, so a session is counted
        // anew only when another one came in between.
        if (entry.first == previous)
            continue;
        previous = entry.first;
        ++served[entry.first];
        for (int other = 0; other < sessions; ++other) {
            // Only sessions that still have items after this turn are compared, since one that is
            // finished is no longer served and would fall behind without being treated unfairly.
            if (other != entry.first && lastTurn.value(other) > entry.second)
                QVERIFY2(served.at(entry.first) - served.at(other) <= 2,
                         qPrintable(QStringLiteral("session %1 served %2 times, session %3 %4 times")
                                        .arg(entry.first).arg(served.at(entry.first)).arg(other)
                                        .arg(served.at(other))));
        }
    }
}

void TstMyTreatComPc::muteMasterSessionClosed_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("toModule");
    QTest::addColumn<bool>("closed");
    QTest::newRow("master silent") << true << false << true;
    QTest::newRow("master answering") << false << false << false;
    // Modules behind a master may be absent: their silence says nothing of a
    // master that answers its identity.
    QTest::newRow("module silent") << true << true << false;
}

// A flow's own frame left unanswered: the master is asked who it is one
// deadline after its last answer and named at the second, on the clock the
// test moves; one that answers stays open deadlines past it.
void TstMyTreatComPc::muteMasterSessionClosed()
{
    QFETCH(bool, silent);
    QFETCH(bool, toModule);
    QFETCH(bool, closed);
    MyObxManager project;
    auto* relay = new QMireModule(RelayAdrTreatComPcTest, QVersionNumber(3));
    relay->setLocalAdr(RelayLocalTreatComPcTest);
    project.addModule(relay);
    LinkTreatComPc link(*m_settings, &project);
    QVERIFY(link.open());
    QCOMPARE(link.manager.getAnswerTimeoutMs(), MyTreatComPc::DefaultAnswerTimeoutMs);
    constexpr int deadline = MyTreatComPc::DefaultAnswerTimeoutMs;
    AnswerClockTreatComPc clock(link.manager);
    // Only the version question is dropped, so the master still answers who it is. In the other
    // silent row each of the next 1000 frames is dropped, the identity question among them.
    if (silent && toModule)
        link.master.setCommandFault(E::COASKVERSION, FakeMaster::drop());
    else if (silent)
        link.master.setNextFramesFault(1000, FakeMaster::drop());
    link.master.clearReceived();
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    // Four ticks of 5 ms: three sendings are over after about 60 ms of real time, while the
    // deadline runs on the clock that the test moves and so is not touched by this.
    params.retryInterval = 4;
    params.retryCount = 2;
    QSignalSpy states(&link.manager, &MyTreatComPc::connectStateChanged);
    int answers = 0;
    connect(&link.manager, &MyTreatComPc::transfertFrame, this, [&](MyFrameDec frame) {
        answers += frame.getCommand() == E::COANSMASTERID ? 1 : 0;
    });
    MyFrameDec frame;
    if (toModule)
        QCOMPARE(link.manager.SendCmdToModule(E::COASKVERSION, relay, QByteArray(), params, frame, E::ACK_REQUESTED),
                 MyTreatComPc::ComSuccess);
    else
        QCOMPARE(link.manager.SendCmdToMaster(E::COASKVERSION, QByteArray(), params, frame), MyTreatComPc::ComSuccess);
    // The flow's frame has its own end: given up, or answered.
    QVERIFY(TestMain::waitFor([&] { return !link.manager.isRetryTimerActive(); }, TestMain::scaledMs(WaitTreatComPcTest)));
    const auto questions = [&] { return link.master.receivedFrames(E::COASKMASTERID).size(); };
    // One ms short of the deadline nothing may be asked yet. The question is expected once after
    // the next step; one asked too early would start the second deadline from the wrong time.
    clock.to(deadline - 1);
    clock.to(deadline);
    QVERIFY(TestMain::waitFor([&] { return questions() == 1; }, TestMain::scaledMs(WaitTreatComPcTest)));
    // The answer has to be handled before the clock goes on, or it would be booked at a later time
    // or still be missing at the second deadline.
    if (!closed)
        QVERIFY(TestMain::waitFor([&] { return answers == 1; }, TestMain::scaledMs(WaitTreatComPcTest)));
    clock.to(2 * deadline - 1);
    QVERIFY(link.manager.isConnected());
    if (closed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not answering: The master has not")));
    clock.to(2 * deadline);
    if (closed)
        QTRY_VERIFY_WITH_TIMEOUT(!link.manager.isConnected(), TestMain::scaledMs(WaitTreatComPcTest));
    else
        QVERIFY(TestMain::waitFor([&] { return questions() == 2; }, TestMain::scaledMs(WaitTreatComPcTest)));
    QCOMPARE(link.manager.isConnected(), !closed);
    if (closed) {
        QCOMPARE(link.manager.getSessionState(), MyZvFtdi::SessionClosed);
        QCOMPARE(link.manager.getSessionLastMessage(),
                 QStringLiteral("ERROR:The master has not answered for 10 s:ERROR"));
        // One state change, to closed, although retries, question and closing all took place. In
        // the other rows no change may be reported at all.
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().at(0).toBool(), false);
    } else {
        QCOMPARE(states.size(), 0);
    }
}

void TstMyTreatComPc::onlyAnswersKeepTheSessionOpen_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("report");
    QTest::addColumn<bool>("alive");
    // 0 in this column means that no flow takes reports; otherwise it is the command of the frames
    // that a listener hands back as its progress.
    const int none = 0;
    QTest::newRow("nothing") << "nothing" << none << false;
    QTest::newRow("status pushes") << "pushes" << none << false;
    QTest::newRow("frames asking for acknowledge") << "frames" << none << false;
    QTest::newRow("status pushes as fast as read") << "flood" << none << false;
    // The deadline's timers never come: the receive path sees the clock itself.
    QTest::newRow("status pushes as fast as read, no timer") << "flood unannounced" << none << false;
    QTest::newRow("initialisation steps nobody takes") << "reports" << none << false;
    // A flow takes the report here too, but the sender is a module. A module's frame does not show
    // that the master is still answering, so the session is closed as in the rows above.
    QTest::newRow("a module's report a flow takes") << "module reports" << int(E::CODATA) << false;
    QTest::newRow("answering its identity") << "answers" << none << true;
    // Every report a flow takes as its progress from the session's master.
    QTest::newRow("initialisation steps a send takes") << "reports" << int(E::COSENDTASK) << true;
    QTest::newRow("the end of initialisation a send takes") << "reports" << int(E::COINITREPORT) << true;
    QTest::newRow("transfer reports a send or read back takes") << "reports" << int(E::CODATA) << true;
}

// On the clock the test moves: once no answer has come for the deadline,
// the master is asked who it is; a master that does not answer is named at
// the next deadline, not before and not later, however much else it sends.
// One that answers, or whose reports a running flow takes, stays open.
void TstMyTreatComPc::onlyAnswersKeepTheSessionOpen()
{
    QFETCH(QString, sent);
    QFETCH(int, report);
    QFETCH(bool, alive);
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    // Beyond any wait of the test: only the clock it moves decides.
    constexpr int deadline = 60000;
    // One minute on the test's clock, so that the deadline can't be reached in real time while the
    // test waits for sockets.
    link.manager.setAnswerTimeoutMs(deadline);
    AnswerClockTreatComPc clock(link.manager);
    const bool unannounced = sent == QLatin1String("flood unannounced");
    if (unannounced)
        sent = QStringLiteral("flood");
    clock.announced = !unannounced;
    const bool answering = sent == QLatin1String("answers");
    // The master goes on sending what the test tells it to but answers no frame it receives. The
    // number is simply larger than the frames a test can produce.
    if (!answering)
        link.master.setNextFramesFault(100000000, FakeMaster::drop());
    link.master.clearReceived();
    // A flow takes each report of its kind as it comes.
    if (report != 0)
        connect(&link.manager, &MyTreatComPc::transfertFrame, this, [&](MyFrameDec frame) {
            if (frame.getCommand() == E::HDR_Command(report))
                link.manager.flowTookReport(frame);
        });
    int answers = 0;
    connect(&link.manager, &MyTreatComPc::transfertFrame, this, [&](MyFrameDec frame) {
        answers += frame.getCommand() == E::COANSMASTERID ? 1 : 0;
    });
    MyConnectionManager* connection = link.manager.connectionManagerForTest();
    QByteArray item;
    if (sent == QLatin1String("pushes") || sent == QLatin1String("flood")) {
        item = FakeMaster::objectItem(QStringLiteral("MyStatusData"),
                                      statusBytesTreatComPcTest(RelayAdrTreatComPcTest, true));
    } else if (sent == QLatin1String("frames")) {
        FakeMasterFrame task = fromMasterTreatComPcTest(E::COSENDTASK, QByteArray(1, '\x01'));
        task.ackRequested = true;
        item = task.toWire();
    } else if (sent == QLatin1String("reports")) {
        const int command = report != 0 ? report : int(E::COSENDTASK);
        item = fromMasterTreatComPcTest(quint8(command), QByteArray(1, '\x02')).toWire();
    } else if (sent == QLatin1String("module reports")) {
        FakeMasterFrame frame = fromMasterTreatComPcTest(quint8(report), QByteArray("\x3F\x05", 2));
        frame.txType = 3;
        frame.addressFormat = 0x18;
        frame.txAddr = RelayAdrTreatComPcTest;
        item = frame.toWire();
    }
    const int wait = TestMain::scaledMs(WaitTreatComPcTest);
    // What the master sends between two steps of the clock, handled first.
    const auto between = [&] {
        if (item.isEmpty() || sent == QLatin1String("flood"))
            return;
        const quint64 taken = connection->getTakenCount();
        link.master.sendToAll(item);
        QVERIFY(TestMain::waitFor([&] { return connection->getTakenCount() > taken; }, wait));
    };
    if (sent == QLatin1String("flood")) {
        // Four times the item limit of a turn in one go, so the receive queue does not run empty.
        // The deadline has to be noticed even though there is always something left to handle.
        link.master.startFlooding(item, 4 * MyTreatComPc::RxSliceMaxItems);
        QVERIFY(TestMain::waitFor([&] { return connection->getTakenCount() > 4 * MyTreatComPc::RxSliceMaxItems; },
                                  wait));
    }
    const auto questions = [&] { return link.master.receivedFrames(E::COASKMASTERID).size(); };
    QSignalSpy states(&link.manager, &MyTreatComPc::connectStateChanged);
    if (alive) {
        // Eight deadlines and more; an answering master is asked at each.
        for (int step = 1; step <= 8; ++step) {
            between();
            // A failed check inside the lambda returns from the lambda only. This stops the test
            // as well, instead of going on for the rest of the steps.
            QVERIFY(!QTest::currentTestFailed());
            // An answering master is asked at each full deadline. In the report rows the clock
            // stops one ms short of it, and since a report was taken just before each step, the
            // deadline starts anew and no question is needed.
            clock.to(clock.now + (answering ? deadline : deadline - 1));
            if (answering) {
                QVERIFY(TestMain::waitFor([&] { return answers == step; }, wait));
                QCOMPARE(questions(), step);
            }
            QVERIFY(link.manager.isConnected());
        }
        // Eight questions for the master that answers, none where reports came in time: progress
        // taken by a flow replaces the question altogether.
        QCOMPARE(questions(), answering ? 8 : 0);
        QCOMPARE(states.size(), 0);
        return;
    }
    between();
    clock.to(deadline - 1);
    between();
    clock.to(deadline);
    QVERIFY(TestMain::waitFor([&] { return questions() == 1; }, wait));
    between();
    // One ms before the second deadline the session still has to stand, although the question has
    // been open for almost a whole deadline.
    clock.to(2 * deadline - 1);
    QVERIFY(link.manager.isConnected());
    QCOMPARE(states.size(), 0);
    between();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not answering: The master has not")));
    clock.to(2 * deadline);
    // What came after the second deadline is not waited for: a flood ends no later.
    QTRY_VERIFY_WITH_TIMEOUT(!link.manager.isConnected(), wait);
    link.master.stopFlooding();
    // Asked once and not again: the question is not repeated while it is unanswered, and a flood
    // of other items does not bring another one.
    QCOMPARE(questions(), 1);
    QCOMPARE(link.manager.getSessionLastMessage(), QStringLiteral("ERROR:The master has not answered for 60 s:ERROR"));
    // Without acknowledge: no pending frame takes the master's acknowledge for its own.
    QVERIFY(!link.master.receivedFrames(E::COASKMASTERID).first().ackRequested);
}

void TstMyTreatComPc::debugAndTaskFrames_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("debug");
    // A first byte T marks text, and the rest is logged as it is. Other data is logged as
    // hexadecimal bytes, and a T with nothing behind it gives no line.
    QTest::newRow("debug text") << int(E::CODEBUGFRAME) << QByteArray("Thello") << QStringLiteral("hello");
    QTest::newRow("debug T alone") << int(E::CODEBUGFRAME) << QByteArray("T") << QString();
    QTest::newRow("debug bytes") << int(E::CODEBUGFRAME) << QByteArray("\x01\xAB") << QStringLiteral("dbg 01 ab");
    QTest::newRow("task without data") << int(E::COSENDTASK) << QByteArray()
                                       << QStringLiteral("COSENDTASK Incomplete frame");
    QTest::newRow("task with data") << int(E::COSENDTASK) << QByteArray("\x01") << QString();
    QTest::newRow("module count") << int(E::COGIVENBRMOD) << QByteArray("\x00\x03", 2) << QString();
}

void TstMyTreatComPc::debugAndTaskFrames()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QString, debug);
    MyTreatComPc manager(*m_settings, nullptr);
    RecorderTreatComPc recorder;
    recorder.attach(manager);
    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_NONE, E::ADR_NONE, E::PRIORITY_2, E::TXRX_MASTER, E::TXRX_PC, 0, 0,
                    E::HDR_Command(command), data);
    QStringList lines;
    g_treatComPcLogLines = &lines;
    g_treatComPcPrevious = qInstallMessageHandler(recordTreatComPcMessage);
    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    // Called directly and without a session, since only the decoding step is of interest. The
    // recorder stays empty, so this step writes to the log but emits none of the recorded signals.
    manager.decodeNewFrame(frame);
    qInstallMessageHandler(g_treatComPcPrevious);
    g_treatComPcLogLines = nullptr;
    // Compares the whole list, so a line too many fails as well as a missing one. The prefix comes
    // from the recording handler.
    QCOMPARE(lines, debug.isEmpty() ? QStringList() : QStringList(QStringLiteral("log ") + debug));
    QVERIFY(recorder.events.isEmpty());
}

// ---- Status pushes and announcements --------------------------------------------------

void TstMyTreatComPc::statusPush_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("debug");

    const QByteArray push = statusBytesTreatComPcTest(RelayAdrTreatComPcTest, true);
    QTest::newRow("push") << FakeMaster::objectItem(QStringLiteral("MyStatusData"), push) << true << QString();
    QTest::newRow("push truncated")
        << FakeMaster::objectItem(QStringLiteral("MyStatusData"), push.left(push.size() - 3)) << false
        << QStringLiteral("Unreadable MyStatusData, dropped");
    QByteArray forgedCount = push;
    // The pair count (after version, counter, type and address) far beyond the bytes left.
    forgedCount[13] = char(0x7F);
    QTest::newRow("count beyond the bytes") << FakeMaster::objectItem(QStringLiteral("MyStatusData"), forgedCount)
                                            << false << QStringLiteral("Unreadable MyStatusData, dropped");
    // The record itself is complete but four bytes follow it. Left-over bytes mean that the layout
    // is not the expected one, so nothing of it is applied.
    QTest::newRow("bytes after the record")
        << FakeMaster::objectItem(QStringLiteral("MyStatusData"), push + QByteArray::fromHex("0000002a")) << false
        << QStringLiteral("Unreadable MyStatusData, dropped");
    const QByteArray envelope = envelopeTreatComPcTest(QStringLiteral("MyStatusData"), push);
    // Cut in the envelope, not in the object, so the class name or data can't be read at all and
    // another message is expected than for a bad record.
    QTest::newRow("envelope truncated")
        << MyRxFrame::toWire(MyRxFrame::RxFrameQtClass, envelope.left(envelope.size() - 2)) << false
        << QStringLiteral("Unreadable serialised object, dropped");
    QTest::newRow("another class") << FakeMaster::objectItem(QStringLiteral("MyCpuStatus"), push) << false
                                   << QString();
    // A readable push for an address the project does not have. It changes nothing, and there is
    // no message, since this is no error in the data.
    QTest::newRow("push for another module")
        << FakeMaster::objectItem(QStringLiteral("MyStatusData"),
                                  statusBytesTreatComPcTest(RelayAdrTreatComPcTest + 7, true))
        << false << QString();
}

void TstMyTreatComPc::statusPush()
{
    QFETCH(QByteArray, item);
    QFETCH(bool, applied);
    QFETCH(QString, debug);

    MyObxManager project;
    project.addModule(new QMireModule(RelayAdrTreatComPcTest, QVersionNumber(3)));
    LinkTreatComPc link(*m_settings, &project);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    QSignalSpy changed(&project, &MyObxManager::moduleStatusChanged);
    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    // A frame behind the push shows that the push was handled.
    master.sendToAll(item + fromMasterTreatComPcTest(E::COTORSTATUS, "\x01").toWire());
    recorder.settle(1, 50);
    QCOMPARE(changed.size(), applied ? 1 : 0);
    if (applied) {
        const auto record = changed.first().first().value<QSharedPointer<MyStatusData>>();
        QCOMPARE(record->getAdrAbsolue(), RelayAdrTreatComPcTest);
        QCOMPARE(changed.first().at(1).toBool(), false);
    }
    QCOMPARE(recorder.events, QStringList({"transfertFrame COTORSTATUS"}));
    // The object's bytes as they came, then the frame.
    MyRxFrame::RxFrameType kind = MyRxFrame::RxFrameNone;
    QByteArray objectBytes;
    QVERIFY(MyRxFrame::fromWire(item, kind, objectBytes));
    const QString logName = manager.getLogFilename();
    manager.stopLog();
    QFile log(logName);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The whole file is compared, because an object is logged in its raw bytes and not in the
    // hexadecimal form it had on the wire. It is written whether or not it could be used.
    QCOMPARE(log.readAll(), objectBytes + fromMasterTreatComPcTest(E::COTORSTATUS, "\x01").toWire());
}

void TstMyTreatComPc::statusPushWithoutProject()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    RecorderTreatComPc& recorder = link.recorder;
    // With no project linked there is nowhere to apply the status. The push has to be passed over
    // without harm to the frame behind it.
    master.sendToAll(FakeMaster::statusPushItem(MyStatusData())
                     + fromMasterTreatComPcTest(E::COTORSTATUS, "\x01").toWire());
    recorder.settle(1, 50);
    QCOMPARE(recorder.events, QStringList({"transfertFrame COTORSTATUS"}));
}

void TstMyTreatComPc::multicast_data()
{
    // The announcement (sender, type, data), the network module's known
    // address, whether a bound session to it is open and confirmed, and which
    // master's status it updates: "network", "other" (another master of the
    // project) or nobody.
    QTest::addColumn<quint32>("sender");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("knownIp");
    QTest::addColumn<bool>("session");
    QTest::addColumn<QString>("updates");

    const quint32 network = NetworkAdrTreatComPcTest;
    const quint32 other = NetworkAdrTreatComPcTest + 2;
    const QByteArray update("Update 42%");
    QTest::newRow("network module") << network << 1 << update << QString() << false << "network";
    QTest::newRow("from its known address") << network << 1 << update << "127.0.0.1" << false << "network";
    // The datagram comes from the local host while the module is known under another address, so
    // the announcement is not believed. With no known address, as in the first row, the sender
    // named in the frame is enough.
    QTest::newRow("from another address") << network << 1 << update << "192.0.2.5" << false << QString();
    QTest::newRow("other type") << network << 2 << update << QString() << false << QString();
    QTest::newRow("no data") << network << 1 << QByteArray() << QString() << false << QString();
    QTest::newRow("module not in the project") << network + 1 << 1 << update << QString() << false << QString();
    // The address is in the project but belongs to a relay module, which has no update status to
    // show.
    QTest::newRow("not a network module") << RelayAdrTreatComPcTest << 1 << update << QString() << false
                                          << QString();
    QTest::newRow("another master of the project") << other << 1 << update << QString() << false << "other";
    // The group is not the session: an announcement, even from the host of
    // the session's master, updates the master it names and no other, and
    // never judges the session's binding.
    QTest::newRow("session, its master") << network << 1 << update << QString() << true << "network";
    QTest::newRow("session, its master from its known address")
        << network << 1 << update << "127.0.0.1" << true << "network";
    QTest::newRow("session, another master of the project") << other << 1 << update << QString() << true
                                                            << "other";
    QTest::newRow("session, a master not in the project") << network + 0x100 << 1 << update << QString() << true
                                                          << QString();
}

void TstMyTreatComPc::multicast()
{
    QFETCH(quint32, sender);
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, knownIp);
    QFETCH(bool, session);
    QFETCH(QString, updates);

    MyObxManager project;
    auto* network = new MyJerv04Module(NetworkAdrTreatComPcTest, QVersionNumber(2));
    project.addModule(network);
    auto* other = new MyJerv04Module(NetworkAdrTreatComPcTest + 2, QVersionNumber(2));
    project.addModule(other);
    project.addModule(new QMireModule(RelayAdrTreatComPcTest, QVersionNumber(3)));
    if (!knownIp.isEmpty()) {
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(knownIp));
        network->setCurrentIp(entry);
    }
    LinkTreatComPc link(*m_settings, &project);
    MyTreatComPc& manager = link.manager;
    // A session bound to the network module, on the host the datagram comes from.
    if (session) {
        manager.setIdentityBinding(true);
        QVERIFY(link.open());
        manager.confirmSessionIdentity(NetworkAdrTreatComPcTest);
    }
    QSignalSpy contradicted(&manager, &MyTreatComPc::identityContradicted);
    MyMulticastGroup* group = manager.getMulticastGroup();
    // The constructor had the group listen on the default port. Changing the port ends that, as
    // periodicRejoin shows, so the group has to be joined again to get a free port.
    group->setPort(0);
    QVERIFY(group->joinGroup(true, false));
    QSignalSpy frames(group, &MyMulticastGroup::newFrame);
    QUdpSocket socket;
    const QByteArray datagram = MyMulticastFrame(sender, quint8(type), data).toDatagram();
    QCOMPARE(socket.writeDatagram(datagram, QHostAddress::LocalHost, group->getLocalPort()), qint64(datagram.size()));
    QVERIFY(frames.wait(WaitTreatComPcTest));
    // Both masters are checked in every row: the one named has to show the data, and the other has
    // to stay empty.
    QCOMPARE(network->getUpdateStatus(), updates == QLatin1String("network") ? data : QByteArray());
    QCOMPARE(other->getUpdateStatus(), updates == QLatin1String("other") ? data : QByteArray());
    if (session) {
        QVERIFY(contradicted.isEmpty());
        QCOMPARE(int(manager.getSessionIdentity()), int(MyTreatComPc::IdentityConfirmed));
        // The answered address is still the one confirmed, even where the announcement named
        // another master. Only frames of the session itself may change it.
        QCOMPARE(manager.getAnsweredAddress(), NetworkAdrTreatComPcTest);
        QVERIFY(manager.sessionRefusal().isEmpty());
    }
}

void TstMyTreatComPc::periodicRejoin()
{
    MyTreatComPc manager(*m_settings, nullptr);
    MyMulticastGroup* group = manager.getMulticastGroup();
    // Setting a port closes the group and does not join it again. Nothing in the test calls
    // joinGroup, so listening again below can only come from the periodic work, shortened to 20
    // ms.
    group->setPort(0);
    QVERIFY(!group->isListening());
    manager.setPeriodicMs(20);
    QCOMPARE(manager.getPeriodicMs(), 20);
    QTRY_VERIFY_WITH_TIMEOUT(group->isListening(), WaitTreatComPcTest);
}

// ---- Sub-tasks ------------------------------------------------------------------------

void TstMyTreatComPc::subTaskStop()
{
    SubTaskTreatComPc manager(*m_settings, nullptr);
    RecorderTreatComPc recorder;
    recorder.attach(manager);
    // With nothing running the call says so in its return value and emits nothing, so a dialog may
    // call it without checking first.
    QCOMPARE(manager.subTask_Stop(), MyTreatComPc::ComNoSubTask);
    QVERIFY(recorder.events.isEmpty());

    manager.begin(MyTreatComPc::SubTaskWriteIr);
    QCOMPARE(manager.getCurrentSubTask(), MyTreatComPc::SubTaskWriteIr);
    QCOMPARE(manager.subTask_Stop(), MyTreatComPc::ComSuccess);
    // The end comes first, with status 4 for a stop by the user, then the text for the display.
    QCOMPARE(recorder.events, QStringList({"endofSubTask 4", "taskIndexDescription Task aborted by user"}));
    QCOMPARE(manager.getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    // Ended once: a second close does nothing.
    manager.cb_closeSubTask(MyTreatComPc::TaskOk);
    QCOMPARE(recorder.events.size(), 2);

    manager.begin(MyTreatComPc::SubTaskVokenFont);
    // Forgets the sub-task without any signal, unlike subTask_Stop. The count of events is
    // therefore unchanged.
    manager.clearSubTask();
    QCOMPARE(manager.getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QCOMPARE(recorder.events.size(), 2);
}

void TstMyTreatComPc::answerDuringSubTaskGoesToSubTask()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    // A value without a sub-task of its own.
    manager.begin(MyTreatComPc::EnumSubTask(11));
    MyFrameDec frame;
    QTest::ignoreMessage(QtDebugMsg, "Error: subTask not defined 11");
    QCOMPARE(manager.SendCmdToMaster(E::COASKTIME, QByteArray(), MyTreatComPc::defaultRetryData(), frame),
             MyTreatComPc::ComSuccess);
    link.settle(2);
    // No handler for the value: the frame reached the dispatch,
    // not newFrameReceived, and the sub-task ends after the frame's handling.
    QCOMPARE(recorder.events, QStringList({"transfertFrame COACKN", "endofSubTask 1"}));
}

void TstMyTreatComPc::timeoutDuringSubTaskEndsOnce()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    master.setCommandFault(E::COASKTIME, FakeMaster::drop());
    manager.begin(MyTreatComPc::SubTaskVokenImage);
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryCount = 1;
    MyFrameDec frame;
    QCOMPARE(manager.SendCmdToMaster(E::COASKTIME, QByteArray(), params, frame), MyTreatComPc::ComSuccess);
    link.settle(3);
    // Status 2 is the end by timeout. It comes once and after both failure signals, because the
    // close is queued and runs after their listeners.
    QCOMPARE(recorder.events, QStringList({"errorSendFrame 3", "timeoutOccurs", "endofSubTask 2"}));
}

void TstMyTreatComPc::queuedCloseAfterAbortEmitsNothing()
{
    LinkTreatComPc link(*m_settings, nullptr);
    QVERIFY(link.open());
    FakeMaster& master = link.master;
    SubTaskTreatComPc& manager = link.manager;
    RecorderTreatComPc& recorder = link.recorder;
    master.setCommandFault(E::COASKTIME, FakeMaster::drop());
    // The dialog stops the sub-task on the timeout and starts another, before
    // the queued close runs.
    connect(&manager, &MyTreatComPc::timeoutOccurs, this, [&] {
        manager.subTask_Stop();
        manager.begin(MyTreatComPc::SubTaskVokenFont);
    });
    manager.begin(MyTreatComPc::SubTaskVokenImage);
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryCount = 1;
    MyFrameDec frame;
    QCOMPARE(manager.SendCmdToMaster(E::COASKTIME, QByteArray(), params, frame), MyTreatComPc::ComSuccess);
    link.settle(4);
    // One end only, from the stop. An additional "endofSubTask 2" would be the queued close at
    // work on the sub-task that was started in the meantime.
    QCOMPARE(recorder.events, QStringList({"errorSendFrame 3", "timeoutOccurs", "endofSubTask 4",
                                           "taskIndexDescription Task aborted by user"}));
    // Nor is the new sub-task ended by the old queued close.
    QCOMPARE(manager.getCurrentSubTask(), MyTreatComPc::SubTaskVokenFont);
}

AMBERVAULT_TEST_GUILESS(TstMyTreatComPc)
#include "tst_mytreatcompc.moc"

/*
 * Drives the main window against fake masters listening on the local machine and checks a
 * connection from the identification to its loss, together with what the window says of it. A case
 * adds masters to the window's project, lets obxAfterReadStuff() build the task managers and rows,
 * connects through the masters list's signals, and then compares the commands each fake received
 * with the boxes asked. Questions and dialogs go to a scripted object that answers in the order
 * the answers were queued. Since much of it asserts that nothing more was sent or asked, the cases
 * first wait until markers have passed through the connection and the gathering time of the error
 * box is over.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/master/mydatetimesetup.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/myconnectionmanager.h"
#include "core/io/qbaseio.h"
#include "core/links/qlinkioio.h"
#include "core/com/mynetworkportsearcher.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QCheckBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDialog>
#include <QDirIterator>
#include <QHostAddress>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QBuffer>
#include <QTcpServer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// Each case gets its own settings directory and answer script from init(), and most build their
// window with makeWindow(). The window is a local of the case, so it is gone before cleanup()
// removes the script and the directory it uses.
class TstMainWindowConnect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void identificationExchange_data();
    void identificationExchange();
    void unsupportedMasters_data();
    void unsupportedMasters();
    void identityAgainstTheProject_data();
    void identityAgainstTheProject();
    void sessionBoundToTheMasterNamed_data();
    void sessionBoundToTheMasterNamed();
    void laterIdentityAnswerRefusesTheSession_data();
    void laterIdentityAnswerRefusesTheSession();
    void masterFrameNamingAnotherMasterRefusesTheSession_data();
    void masterFrameNamingAnotherMasterRefusesTheSession();
    void identificationEndsOnEveryBranch_data();
    void identificationEndsOnEveryBranch();
    void flowDuringTheIdentificationIsRefused_data();
    void flowDuringTheIdentificationIsRefused();
    void versionOnlyFromTheMaster_data();
    void versionOnlyFromTheMaster();
    void stateChanges_data();
    void stateChanges();
    void stateChangeOfAStrayTaskManagerIsIgnored();
    void closedByTheMasterAndPcActive();
    void lostSessionsAreToldAtOnce_data();
    void lostSessionsAreToldAtOnce();
    void multiMasterRuleAndDelete();
    void deletingAUsedMasterIsRefused();
    void addAndReplaceMasters_data();
    void addAndReplaceMasters();
    void replacedAddressOfAnOpenSessionIsAskedAgain_data();
    void replacedAddressOfAnOpenSessionIsAskedAgain();
    void editedPortOfAConnectedMaster_data();
    void editedPortOfAConnectedMaster();
    void movedMasterCorrectedFromTheRefusal_data();
    void movedMasterCorrectedFromTheRefusal();
    void pcActiveThroughAnEditedPort_data();
    void pcActiveThroughAnEditedPort();
    void sessionTextsAtEachMoment_data();
    void sessionTextsAtEachMoment();
    void untrustedCertificateIsNamed();
    void addWithoutMultiMasterModeDoesNothing();
    void remoteModeWithoutRemoteHost();
    void connectingAnInvalidUrlEditsThePortFirst();
    void multiMasterSwitch_data();
    void multiMasterSwitch();
    void eraseOneMaster();
    void eraseEveryMaster();
    void eraseStopsAtTheFirstFailedSend();
    void eraseReachesOnlyTheMasterNamed_data();
    void eraseReachesOnlyTheMasterNamed();
    void credentialsJoinAgain_data();
    void credentialsJoinAgain();
    void helpBox_data();
    void helpBox();
    void helpBoxDontShowAgain();
    void helpBoxCountsTheMastersPorts_data();
    void helpBoxCountsTheMastersPorts();
    void helpBoxCountsEachPortOnce_data();
    void helpBoxCountsEachPortOnce();
    void startupSearchKeepsTheResult();
    void ethernetToggleKeepsOtherFlags();

private:
    // Settings written before the window reads them.
    void writeSettings(int searchFlags, const QStringList& customPorts = {});
    std::unique_ptr<MainWindow> makeWindow();

    std::unique_ptr<QTemporaryDir> m_root;
    // Held through the base class, because one case swaps it for ActingAnswers, which does
    // something while a box is open.
    std::unique_ptr<TestUserQuestion> m_answers;
};

namespace tstmainwindowconnect {

// When the program acknowledges a frame depends on what the master sends. With these left in,
// exact lists such as 41, 34, 54, 128 could not be compared.
constexpr quint8 ackCommand = 1;

// Most significant byte first, as addresses travel in a frame: 0x54000123 becomes the bytes 54 00
// 01 23.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

// Builds a frame as the program would have received it, to be handed straight to a task manager's
// signal without a network. A frame from a module carries its absolute address; one from a master
// names no address at all.
MyFrameDec frameFrom(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                     MyFrameDecEnum::HDR_TxRxType tx = MyFrameDecEnum::TXRX_MASTER, quint32 txAddress = 0)
{
    MyFrameDec frame;
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE,
                    tx == MyFrameDecEnum::TXRX_MODULE ? MyFrameDecEnum::ADR_ABSOLUTE : MyFrameDecEnum::ADR_NONE,
                    MyFrameDecEnum::PRIORITY_2, tx, MyFrameDecEnum::TXRX_PC_NETWORK, txAddress, 0, command, data);
    return frame;
}

// Adds a master to the window's project only. It has no task manager and no row until
// obxAfterReadStuff() runs. With an empty URL the project knows the master but has no way to reach
// it, which the cases use for "another master of the project". Null is returned when the module
// made is not a master.
MyBaseJervNgModule* addMaster(MainWindow& window, quint32 address, const QUrl& lan, const QUrl& wan = QUrl())
{
    // The top byte of an address is the module type and the lower three are the serial number:
    // 0x54000123 is type 0x54 with serial 0x123.
    const auto type = QBaseModuleDefs::ModuleType(address >> 24);
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        window.getObxManager()->CreateModuleItem(type, address, QVersionNumber(2)));
    if (!master)
        return nullptr;
    // The port gets just the URLs that were given, then the same address and type as the module,
    // so that port and project name the same master.
    MyZvComDevice port;
    if (!lan.isEmpty())
        port.setUrl(lan, MyZvComDevice::TargetLan, true);
    if (!wan.isEmpty())
        port.setUrl(wan, MyZvComDevice::TargetWan, true);
    port.setSerial(address);
    port.setModType(MyCustomPortEditor::convertModTypeToFtModType(type));
    master->setAssociatedPort(port);
    return master;
}

// Commands the master received from the program, acknowledges left out.
QList<int> commands(const FakeMaster& fake)
{
    QList<int> result;
    for (const FakeMasterFrame& frame : fake.receivedFrames()) {
        if (frame.command != ackCommand)
            result.append(frame.command);
    }
    return result;
}

// Returns copies, so a frame taken from the list stays usable after the fake's own list is
// cleared.
QList<FakeMasterFrame> framesOf(const FakeMaster& fake, int command)
{
    QList<FakeMasterFrame> result;
    for (const FakeMasterFrame& frame : fake.receivedFrames()) {
        if (frame.command == command)
            result.append(frame);
    }
    return result;
}

MyMultiMasterWidget* mastersList(MainWindow& window)
{
    return window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
}

QAction* action(MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

bool hasRow(MainWindow& window, quint32 key)
{
    // getData() throws for an address without a row; here that is an ordinary answer, so the
    // exception becomes false.
    try {
        mastersList(window)->getData(key);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

// One entry per box in the order asked, repeats included. Comparing the whole list therefore also
// checks that no further box appeared.
QStringList titles(const TestUserQuestion& answers)
{
    QStringList result;
    for (const MyUserQuestion::Question& question : answers.asked)
        result.append(question.title);
    return result;
}

// Fills the port editor and presses OK; the driver's result is the dialog's.
TestUserQuestion::Driver portEditorDriver(const QString& lan, const QString& address)
{
    // The texts are captured by value, as the driver runs later, when the window opens the editor.
    // setText() puts them straight into the fields without any key events; portEditorTyping() is
    // the variant that goes through the keyboard.
    return [lan, address](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditLanUrl"))->setText(lan);
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditAddress"))->setText(address);
        dialog->accept();
        return dialog->result();
    };
}

// Every log line while it lives.
class LogCapture
{
public:
    // Qt's message handler is a plain function without a context argument, so the lines reach the
    // object through a static pointer. One capture can be active at a time.
    LogCapture()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        // The former handler goes back first. Once it is in place no new message comes here, and
        // the pointer to the dying list can be cleared.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    QString all() const { return m_lines.join(QLatin1Char('\n')); }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        // The lines are kept and not handed on to the former handler, so they do not show in the
        // test's output while the capture lives.
        if (s_lines)
            s_lines->append(message);
    }
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// The master's answer to the program's identity question, naming address.
QByteArray identityAnswer(quint32 address)
{
    // replyTo() builds an answer from the question, so the program's question is rebuilt first.
    // Command 42 is the answer to command 41, and its data is the four bytes of the address.
    FakeMasterFrame question;
    question.txType = 1;
    question.rxType = 0;
    question.command = 41;
    return FakeMaster::replyTo(question, 42, bigEndian(address)).toWire();
}

// The clock dialog on a session, once its opening read is over.
std::unique_ptr<MyDateTimeSetup> openClock(MyTreatComPc* taskManager, MyObxManager& project, bool waitForRead)
{
    // The dialog reads the clock as soon as it is shown. With waitForRead the function returns
    // once the timer runs and no request is pending, or null when that takes too long. Without it
    // the dialog comes back at once, for the case where that reading is refused.
    auto dialog = std::make_unique<MyDateTimeSetup>(nullptr, taskManager, project);
    dialog->show();
    auto* timer = dialog->findChild<QTimer*>(QStringLiteral("timerAskNtp"));
    if (waitForRead
        && !TestMain::waitFor(
            [&] { return timer && timer->isActive() && dialog->getCurrentRequest() == MyDateTimeSetup::RequestIdle; },
            TestMain::scaledMs(5000)))
        return nullptr;
    return dialog;
}

void pressApply(MyDateTimeSetup& dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Apply),
                      Qt::LeftButton);
}

QStringList textsTitled(const TestUserQuestion& answers, const QString& title)
{
    QStringList result;
    for (const MyUserQuestion::Question& question : answers.asked) {
        if (question.title == title)
            result.append(question.text);
    }
    return result;
}

// The project as its file holds it.
QByteArray projectBytes(MyObxManager& project)
{
    // The project is written to memory, so that two states can be compared byte for byte. An empty
    // array means the writing failed; a caller must rule that out first, or two failures would
    // look like two equal projects.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("site.obx"), false, true, false))
        return QByteArray();
    return buffer.data();
}

// Types into the port editor as a user would, then presses OK, or Cancel
// after the same edits.
TestUserQuestion::Driver portEditorTyping(const QString& lan, const QString& address, bool accept)
{
    return [lan, address, accept](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        // Real key events pass through the fields' validators and emit textEdited, which setText()
        // does not. Selecting everything and pressing Delete first removes the address the editor
        // was opened with.
        for (const auto& field : {qMakePair(QStringLiteral("lineEditLanUrl"), lan),
                                  qMakePair(QStringLiteral("lineEditAddress"), address)}) {
            auto* edit = dialog->findChild<QLineEdit*>(field.first);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, field.second);
        }
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        return dialog->result();
    };
}

// The pointer leads into the list of boxes and is good only until that list changes. Callers that
// go on running the event loop copy the question at once.
const MyUserQuestion::Question* firstTitled(const TestUserQuestion& answers, const QString& title)
{
    for (const MyUserQuestion::Question& question : answers.asked) {
        if (question.title == title)
            return &question;
    }
    return nullptr;
}

// The name as the boxes and the status bar write it. An address the project does not know gives an
// empty string.
QString nameOf(MainWindow& window, quint32 address)
{
    const QBaseModule* module = window.getObxManager()->getModuleFromAddress(address);
    return module ? module->getModuleNameWithAdr(false, false) : QString();
}

QListView* listView(MainWindow& window)
{
    return mastersList(window)->findChild<QListView*>(QStringLiteral("listViewMasters"));
}

// The masters list's rows as the user reads them, top to bottom, with their addresses.
QList<QPair<quint32, QString>> listRows(MainWindow& window)
{
    QList<QPair<quint32, QString>> rows;
    const QAbstractItemModel* model = listView(window)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // The address comes from the model's own role and the text from the display role, so a row
        // is checked as the user reads it and still matched to its master without parsing the
        // text.
        const QModelIndex index = model->index(row, 0);
        rows.append({index.data(MyMultiMasterWidget::serialRole).toUInt(), index.data().toString()});
    }
    return rows;
}

// Answers as the script does; the first box of its title runs action first,
// as what happens while the box waits for the user.
class ActingAnswers : public TestUserQuestion
{
public:
    ActingAnswers(const QString& title, std::function<void()> action)
        : m_title(title)
        , m_action(std::move(action))
    {
    }
    // The action runs inside the box, before the base class looks up the queued answer. To the
    // window it is as if the project or the session changed while the user was still reading.
    Button ask(const Question& question) override
    {
        if (m_action && question.title == m_title) {
            // Moved out and cleared before it runs, because the action can lead to another box of
            // the same title, which must not start it again. The explicit null is needed: a
            // moved-from std::function may still hold something.
            const std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            action();
        }
        return TestUserQuestion::ask(question);
    }

private:
    QString m_title;
    std::function<void()> m_action;
};

} // namespace tstmainwindowconnect

using namespace tstmainwindowconnect;

void TstMainWindowConnect::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The directory is new for each case and is set before anything opens the settings, so no case
    // sees what another one stored.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    // No search at start unless a case asks for one.
    writeSettings(0);
}

void TstMainWindowConnect::cleanup()
{
    // The roots are put back before the directory is removed, so that no settings object is
    // pointed at a directory that no longer exists.
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMainWindowConnect::writeSettings(int searchFlags, const QStringList& customPorts)
{
    // Must be called before the window is created, as the window reads its search flags and custom
    // ports when it starts. Flags of 0 keep it from searching the network by itself.
    QIniSettings settings;
    settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(searchFlags)));
    for (const QString& port : customPorts)
        settings.addCustomComPort(port);
}

std::unique_ptr<MainWindow> TstMainWindowConnect::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    // The start of the window may bring boxes and dialogs of its own. Forgetting them here lets
    // each case compare the complete list with what it caused itself.
    m_answers->asked.clear();
    // The About boxes of the start are not the cases' dialogs.
    m_answers->dialogsRun.clear();
    return window;
}

void TstMainWindowConnect::identificationExchange_data()
{
    QTest::addColumn<bool>("webSocket");
    QTest::newRow("tcp") << false;
    QTest::newRow("ws") << true;
}

void TstMainWindowConnect::identificationExchange()
{
    QFETCH(bool, webSocket);
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(0x54000123);
    fake.setVersionText("PROG C 28.13.1");
    // Outlives the window, whose destructor still shows a state.
    QStringList shown;
    // From here on the setup is the one most cases share: window, master in the project,
    // obxAfterReadStuff() for the task manager and the row, and then a connect request from the
    // masters list.
    auto window = makeWindow();
    MyBaseJervNgModule* master = addMaster(*window, 0x54000123, webSocket ? fake.wsUrl() : fake.tcpUrl());
    QVERIFY(master);
    window->obxAfterReadStuff();
    QVERIFY(window->getTaskManager(0x54000123));

    connect(window->findChild<QStatusBar*>("statusBar"), &QStatusBar::messageChanged, this,
            [&shown](const QString& text) { shown.append(text); });
    emit mastersList(*window)->requestConnect(0x54000123, true);
    QVERIFY(TestMain::waitFor([&]() { return commands(fake).contains(128); }, 5000));
    // The whole exchange in its order: who are you (41), version (34), absolute address (54),
    // states (128). An exact comparison also shows that no step was repeated. Other cases wait for
    // 128 as the sign that the identification got to its last step.
    QCOMPARE(commands(fake), QList<int>({41, 34, 54, 128}));

    const FakeMasterFrame ask = framesOf(fake, 41).first();
    QVERIFY(ask.data.isEmpty());
    QVERIFY(ask.ackRequested);
    QCOMPARE(int(ask.rxType), 0);
    QCOMPARE(int(ask.priority), 0x20);
    QVERIFY(framesOf(fake, 34).first().data.isEmpty());
    QVERIFY(framesOf(fake, 54).first().data.isEmpty());
    QVERIFY(framesOf(fake, 128).first().ackRequested);

    // The number is cut out of the version text: "PROG C 28.13.1" gives 28.13.1 and is stored in
    // the project's module.
    QCOMPARE(master->getOsVersion(), QVersionNumber(28, 13, 1));
    // The master and its state in plain words.
    const QString shownName = master->getModuleNameWithAdr(false, false);
    QVERIFY2(shown.contains(shownName + ": Connecting."), qPrintable(shown.join('\n')));
    QVERIFY2(shown.contains(shownName + ": Connected."), qPrintable(shown.join('\n')));
    QCOMPARE(int(mastersList(*window)->getData(0x54000123).getCurrentSessionState()), int(MyZvFtdi::SessionOpened));
    const QString uri = QIniSettings().getComUri();
    // The connection is remembered in the settings as the URL followed by further fields, the
    // master's address among them, so the start is compared and the address is looked for
    // separately.
    QVERIFY2(uri.startsWith((webSocket ? fake.wsUrl() : fake.tcpUrl()).toString()), qPrintable(uri));
    QVERIFY(uri.contains("serial=0x54000123"));

    // The exchange is over: another identity brings no question.
    emit window->getTaskManager(0x54000123)->newFrameReceived(
        frameFrom(MyFrameDecEnum::COANSMASTERID, bigEndian(0x54000123)));
    // Once the markers have come through, whatever the extra frame could have caused has been sent
    // as well. Still one version question means the exchange was not started again.
    QVERIFY(TestMain::markersPassed({&fake}));
    QCOMPARE(framesOf(fake, 34).size(), 1);
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMainWindowConnect::unsupportedMasters_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<bool>("refused");
    // The rows sit on both sides of each limit. For type 0x52 serial 0x51, which is 81, is refused
    // and 0x52, which is 82, is accepted; for type 0x54 the step lies between 0x6B (107) and 0x6C
    // (108). Type 0x67 is accepted from serial 1.
    QTest::newRow("XJERV02 serial 81") << 0x52000051u << true;
    QTest::newRow("XJERV02 serial 82") << 0x52000052u << false;
    QTest::newRow("XJERV04 serial 107") << 0x5400006Bu << true;
    QTest::newRow("XJERV04 serial 108") << 0x5400006Cu << false;
    QTest::newRow("XJERV05 serial 1") << 0x67000001u << false;
}

void TstMainWindowConnect::unsupportedMasters()
{
    QFETCH(quint32, address);
    QFETCH(bool, refused);
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(address);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, address, fake.wsUrl()));
    window->obxAfterReadStuff();
    window->getObxManager()->setModified(false);
    MyTreatComPc* taskManager = window->getTaskManager(address);
    emit mastersList(*window)->requestConnect(address, true);
    // Waits for whichever comes first: a box, when the master is refused, or the version question,
    // which is sent only after the master was accepted.
    QVERIFY(TestMain::waitFor([&]() { return !m_answers->asked.isEmpty() || commands(fake).contains(34); }, 5000));
    if (!refused) {
        QVERIFY(m_answers->asked.isEmpty());
        return;
    }
    QCOMPARE(titles(*m_answers), QStringList({"Unsupported Master"}));
    const MyUserQuestion::Question& box = m_answers->asked.first();
    // The serial is printed in decimal without the type byte, which is why the address is masked
    // with 0xFFFFFF: 0x52000051 reads as 81.
    QVERIFY(box.richText);
    QVERIFY2(box.text.contains(QStringLiteral("with serial number %1 is not supported by this version of Ambervault."
                                              "<br><font color=red>Please contact Zorvanis support at <a href=\"mailto:")
                                   .arg(address & 0xFFFFFF)),
             qPrintable(box.text));
    QVERIFY(box.text.contains("v21.12.0"));
    QVERIFY(box.text.endsWith(".</font>"));
    // After the box the session is closed, and the version was not even asked. The refusal leaves
    // the project unmodified.
    QTRY_VERIFY(!taskManager->isConnected());
    QVERIFY(!commands(fake).contains(34));
    QVERIFY(!window->getObxManager()->isModified());
}

void TstMainWindowConnect::identityAgainstTheProject_data()
{
    QTest::addColumn<quint32>("projectAddress");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<quint32>("finalAddress");
    QTest::addColumn<bool>("modified");
    // Confirmed: the exchange goes on; refused: the session carries nothing more.
    QTest::addColumn<bool>("confirmed");

    const int none = MyUserQuestion::NoButton;
    const QStringList mismatch{"Serial numbers mismatch"};
    // A serial of 0 stands for a master whose number was not known yet. It takes the number of the
    // master that answers, 0x52000100 here, without asking the user, and the project counts as
    // modified.
    QTest::newRow("serial 0 adopted") << 0x52000000u << none << QStringList() << 0x52000100u << true << true;
    QTest::newRow("another serial, No") << 0x52000200u << int(MyUserQuestion::No)
                                        << QStringList({"Serial numbers mismatch", "Connection"}) << 0x52000200u
                                        << false << false;
    QTest::newRow("another serial, Yes") << 0x52000200u << int(MyUserQuestion::Yes) << mismatch << 0x52000100u << true
                                         << true;
    // The project names an XJERV04; an XJERV02 it lacks answers.
    QTest::newRow("no module of the type") << 0x54000201u << none << QStringList({"Connection"}) << 0x54000201u
                                           << false << false;
}

void TstMainWindowConnect::identityAgainstTheProject()
{
    QFETCH(quint32, projectAddress);
    QFETCH(int, answer);
    QFETCH(QStringList, boxes);
    QFETCH(quint32, finalAddress);
    QFETCH(bool, modified);
    QFETCH(bool, confirmed);
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(0x52000100);
    auto window = makeWindow();
    MyBaseJervNgModule* master = addMaster(*window, projectAddress, fake.tcpUrl());
    QVERIFY(master);
    window->obxAfterReadStuff();
    window->getObxManager()->setModified(false);
    m_answers->addAnswer(MyUserQuestion::Button(answer));

    emit mastersList(*window)->requestConnect(projectAddress, true);
    if (confirmed) {
        QVERIFY(TestMain::waitFor([&]() { return commands(fake).contains(128); }, 5000));
    } else {
        // Nothing is sent after a refusal, so there is no command to wait for. The boxes are
        // awaited instead, then the markers, and only then does a list holding nothing but 41
        // prove that the exchange stopped.
        QVERIFY(TestMain::waitFor([&]() { return titles(*m_answers) == boxes; }, 5000));
        QVERIFY(TestMain::markersPassed({&fake}));
        QCOMPARE(commands(fake), QList<int>({41}));
    }
    QCOMPARE(titles(*m_answers), boxes);
    QCOMPARE(master->getAbsoluteAdr(), finalAddress);
    // When a master takes another address, the project's lookup by address and its list of masters
    // both have to carry it under the new key, and it must be the same object as before.
    QCOMPARE(window->getObxManager()->getModuleFromAddress(finalAddress), master);
    QCOMPARE(window->getObxManager()->getMasterModuleList().value(finalAddress), master);
    QCOMPARE(window->getObxManager()->isModified(), modified);
    // The master keeps one task manager and one row, under its address.
    MyTreatComPc* taskManager = window->getTaskManager(finalAddress);
    QVERIFY(taskManager);
    QVERIFY(hasRow(*window, finalAddress));
    // One task manager, not two: an adopted address moves the entry and does not add a second one
    // beside the old.
    QCOMPARE(window->getTaskManagers().size(), 1);
    QCOMPARE(int(taskManager->getSessionIdentity()),
             int(confirmed ? MyTreatComPc::IdentityConfirmed : MyTreatComPc::IdentityRefused));
    if (finalAddress != projectAddress)
        QCOMPARE(taskManager->getComDevice().getSerial(), finalAddress);
}

void TstMainWindowConnect::sessionBoundToTheMasterNamed_data()
{
    // The project's masters, what the master on each one's connection
    // answers, the identity data it answers instead when given, the fault
    // its identity question meets, the answer to "Serial numbers mismatch",
    // and the masters whose sessions are refused.
    QTest::addColumn<QList<quint32>>("masters");
    QTest::addColumn<QList<quint32>>("answering");
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("adopt");
    QTest::addColumn<QList<quint32>>("refused");

    const int none = MyUserQuestion::NoButton;
    const int ok = FakeMaster::NoFault;
    const QList<quint32> first{0x54000201};
    // Each row pairs the masters by index: the first address in "answering" is what the fake
    // behind the first master's connection says it is.
    QTest::newRow("the master named") << first << first << QByteArray() << ok << none << QList<quint32>();
    QTest::newRow("serial adopted") << first << QList<quint32>{0x54000299} << QByteArray() << ok
                                    << int(MyUserQuestion::Yes) << QList<quint32>();
    QTest::newRow("connections swapped") << QList<quint32>{0x54000201, 0x54000202}
                                         << QList<quint32>{0x54000202, 0x54000201} << QByteArray() << ok << none
                                         << QList<quint32>{0x54000201, 0x54000202};
    QTest::newRow("a module of the project") << first << QList<quint32>{0x06000103} << QByteArray() << ok << none
                                             << first;
    QTest::newRow("a master the project lacks, No") << first << QList<quint32>{0x54000299} << QByteArray() << ok
                                                    << int(MyUserQuestion::No) << first;
    QTest::newRow("a master the project lacks, of another type") << first << QList<quint32>{0x52000100}
                                                                 << QByteArray() << ok << none << first;
    // The length is given because the data contains a zero byte, at which a plain string would
    // end. Two bytes are too few for an address, so this counts as an answer without one.
    QTest::newRow("an answer without address") << first << first << QByteArray("\x54\x00", 2) << ok << none << first;
    QTest::newRow("no answer") << first << first << QByteArray() << int(FakeMaster::Drop) << none << first;
}

void TstMainWindowConnect::sessionBoundToTheMasterNamed()
{
    QFETCH(QList<quint32>, masters);
    QFETCH(QList<quint32>, answering);
    QFETCH(QByteArray, identity);
    QFETCH(int, fault);
    QFETCH(int, adopt);
    QFETCH(QList<quint32>, refused);
    // Declared before the window, so the fakes are destroyed after it and the window can still
    // close its sessions properly.
    std::vector<std::unique_ptr<FakeMaster>> fakes;
    auto window = makeWindow();
    for (int index = 0; index < masters.size(); ++index) {
        fakes.push_back(std::make_unique<FakeMaster>());
        FakeMaster& fake = *fakes.back();
        QVERIFY(fake.listen());
        fake.setAbsoluteAddress(answering.at(index));
        if (!identity.isEmpty()) {
            FakeMasterFrame question;
            question.txType = 1;
            question.rxType = 0;
            question.command = 41;
            // The script replaces the fake's usual answer to the identity question with the given
            // data; the address it was set to stays out of play.
            fake.setScript(41, {FakeMaster::replyTo(question, 42, identity).toWire()});
        }
        fake.setCommandFault(41, {FakeMaster::FaultKind(fault), 0, 0});
        MyBaseJervNgModule* master = addMaster(*window, masters.at(index), fake.tcpUrl());
        QVERIFY(master);
        // A bus module of the first master.
        if (index == 0)
            QVERIFY(window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x103, QVersionNumber(2)));
    }
    // The mode follows the number of masters, since a project with two of them needs it to be on.
    window->getObxManager()->getParamGlobal().setMultiMaster(masters.size() > 1);
    window->obxAfterReadStuff();
    // A question left unanswered runs out of retries at once; an answered one
    // keeps the program's own ticks, so that a slow answer is not asked twice.
    if (fault == FakeMaster::Drop) {
        for (MyTreatComPc* taskManager : window->getTaskManagers())
            taskManager->setRetryTickMs(TestMain::scaledMs(2));
    }
    // Which boxes to expect follows from the row: the mismatch question when an answer to it is
    // given, then one "Connection" box when any session is refused.
    const QStringList mismatch = adopt == MyUserQuestion::NoButton ? QStringList() : QStringList{"Serial numbers mismatch"};
    const QStringList boxes = mismatch + (refused.isEmpty() ? QStringList() : QStringList{"Connection"});
    const auto hex = [](quint32 address) { return QString::number(address, 16).rightJustified(8, '0'); };
    const bool noAddress = !identity.isEmpty() || fault != FakeMaster::NoFault;

    // Each reconnection asks again.
    for (int round = 0; round < 2; ++round) {
        m_answers->asked.clear();
        // After Yes the project carries the connected master's address, so the second round finds
        // a match and asks nothing. After No the project is unchanged and the question comes
        // again, so an answer is queued for both rounds.
        if (adopt != MyUserQuestion::NoButton && (round == 0 || adopt == MyUserQuestion::No))
            m_answers->addAnswer(MyUserQuestion::Button(adopt));
        for (const auto& fake : fakes)
            fake->clearReceived();
        // Each session's identity as it changes this round.
        std::vector<std::unique_ptr<QSignalSpy>> identities;
        // The spies must exist before the ports are joined; a change to pending happens right at
        // the start of a session and would be missed afterwards.
        for (MyTreatComPc* taskManager : window->getTaskManagers())
            identities.push_back(std::make_unique<QSignalSpy>(taskManager, &MyTreatComPc::sessionIdentityChanged));
        window->connectToPorts();
        // After Yes the task manager is found under the address the master gave, no longer under
        // the one the project began with.
        const quint32 key = adopt == MyUserQuestion::Yes ? answering.first() : masters.first();
        if (refused.isEmpty()) {
            QVERIFY(TestMain::waitFor([&]() { return commands(*fakes.front()).contains(128); }, 5000));
            QCOMPARE(int(window->getTaskManager(key)->getSessionIdentity()), int(MyTreatComPc::IdentityConfirmed));
            QCOMPARE(titles(*m_answers), round == 0 ? boxes : QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(titles(*m_answers), boxes, TestMain::scaledMs(5000));
            // Everything each master sent has been read, and a box it brought
            // has had its time to gather.
            for (const auto& fake : fakes)
                QVERIFY(TestMain::markersPassed({fake.get()}));
            TestMain::timersOfAtMostFired(MainWindow::getSessionErrorGatherMs());
            QCOMPARE(titles(*m_answers), boxes);
        }
        QStringList lines;
        for (int index = 0; index < masters.size(); ++index) {
            const quint32 master = masters.at(index);
            if (!refused.contains(master))
                continue;
            MyTreatComPc* taskManager = window->getTaskManager(master);
            QCOMPARE(int(taskManager->getSessionIdentity()), int(MyTreatComPc::IdentityRefused));
            QVERIFY(taskManager->isConnected());
            const QString name =
                window->getObxManager()->getModuleFromAddress(master)->getModuleNameWithAdr(false, false);
            // Two wordings: no usable address, naming only the one expected, or another address,
            // naming both. Short data and an unanswered question fall under the first.
            const QString reason = noAddress ? name + ": the master on its connection did not give its address ("
                    + hex(master) + " expected)."
                                             : name + ": the master on its connection is " + hex(answering.at(index))
                    + ", not " + hex(master) + ".";
            lines << reason + " Nothing is sent through this connection; it is checked again when it reconnects.";
            // The masters list names both addresses.
            QCOMPARE(mastersList(*window)->getData(master).getInfo(), reason);
            // Any flow through the session ends at once with the reason, and nothing leaves.
            QSignalSpy errors(taskManager, &MyTreatComPc::errorSendFrame);
            MyFrameDec sent;
            QCOMPARE(int(taskManager->SendCmdToMaster(MyFrameDecEnum::COASKVERSION, QByteArray(),
                                                      MyTreatComPc::defaultRetryData(), sent)),
                     int(MyTreatComPc::ComIdentityRefused));
            QCOMPARE(int(taskManager->SendCmdToModule(MyFrameDecEnum::COSETDATA,
                                                      window->getObxManager()->getModuleFromAddress(quint32(0x06000103)),
                                                      QByteArray(1, '\x01'), MyTreatComPc::defaultRetryData(), sent,
                                                      MyFrameDecEnum::ACK_REQUESTED)),
                     int(MyTreatComPc::ComIdentityRefused));
            QCOMPARE(errors.size(), 2);
            QCOMPARE(taskManager->getLastErrorLabel(), reason);
        }
        if (!refused.isEmpty()) {
            // Every refusal of the connection in one box.
            QStringList told = m_answers->asked.last().text.split('\n');
            // The sessions are refused in whatever order their answers arrive, so both lists are
            // sorted before they are compared.
            told.sort();
            lines.sort();
            QCOMPARE(told, lines);
            for (const auto& fake : fakes)
                QVERIFY(TestMain::markersPassed({fake.get()}));
            // Asked who it is (twice when unanswered), nothing more.
            const QList<int> questions = fault == FakeMaster::Drop ? QList<int>({41, 41}) : QList<int>({41});
            for (const auto& fake : fakes)
                QCOMPARE(commands(*fake), questions);
        }
        // A session opened again forgets what the last one said: it waits for
        // the master's answer anew.
        if (round > 0) {
            for (const auto& spy : identities) {
                bool pending = false;
                // The identity may change several times in a round. It is enough that pending is
                // among the changes: the verdict of the last session was dropped before the new
                // one was reached.
                for (const QList<QVariant>& change : qAsConst(*spy))
                    pending = pending
                        || change.at(0).value<MyTreatComPc::SessionIdentity>() == MyTreatComPc::IdentityPending;
                QVERIFY(pending);
            }
        }
        // All sessions are closed through the masters list, and the keys are read again here
        // because an adopted address has changed them.
        for (const quint32 master : window->getTaskManagers().keys())
            emit mastersList(*window)->requestConnect(master, false);
        for (MyTreatComPc* taskManager : window->getTaskManagers())
            QTRY_VERIFY(!taskManager->isConnected());
        // The next round starts once every master has seen its session end.
        for (const auto& fake : fakes)
            QTRY_COMPARE_WITH_TIMEOUT(fake->clientCount(), 0, TestMain::scaledMs(5000));
    }
}

void TstMainWindowConnect::laterIdentityAnswerRefusesTheSession_data()
{
    // Who asks the master who it is once its session is confirmed, what it
    // answers then, and whether that refuses the session.
    QTest::addColumn<QString>("asker");
    QTest::addColumn<quint32>("answer");
    QTest::addColumn<bool>("refused");
    const quint32 named = 0x54000201;
    const quint32 other = 0x54000202;
    QTest::newRow("the clock, the master named") << "clock" << named << false;
    QTest::newRow("the clock, another master") << "clock" << other << true;
    QTest::newRow("the erase, another master") << "erase" << other << true;
    QTest::newRow("nobody, another master") << "nobody" << other << true;
    // This address belongs to no module of the project. After a confirmed session it is refused
    // like any other, without the "Serial numbers mismatch" question that a new connection would
    // bring.
    QTest::newRow("nobody, a master the project lacks") << "nobody" << 0x54000299u << true;
    // The identity question at connection answered twice, the second time as another master.
    QTest::newRow("the connection, answered twice") << "connection" << other << true;
}

// An identity answer naming another address, whoever asked it and whenever
// it comes, refuses the session for every flow, as at connection.
void TstMainWindowConnect::laterIdentityAnswerRefusesTheSession()
{
    QFETCH(QString, asker);
    QFETCH(quint32, answer);
    QFETCH(bool, refused);
    const quint32 key = 0x54000201;
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(key);
    fake.setNtpRecord(FakeMaster::utcNtpRecord());
    auto window = makeWindow();
    QVERIFY(addMaster(*window, key, fake.tcpUrl()));
    // The other master is in the project without a URL. Its address is thus known, but no session
    // of its own can mix into the result.
    QVERIFY(addMaster(*window, 0x54000202, QUrl()));
    window->getObxManager()->getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    MyTreatComPc* taskManager = window->getTaskManager(key);
    QVERIFY(taskManager);
    const bool atConnection = asker == QLatin1String("connection");
    // Two frames for one question: the first confirms the session, the second contradicts it
    // straight away.
    if (atConnection)
        fake.setScript(41, {identityAnswer(key), identityAnswer(answer)});
    emit mastersList(*window)->requestConnect(key, true);
    if (atConnection) {
        QTRY_COMPARE_WITH_TIMEOUT(titles(*m_answers), QStringList({"Connection"}), TestMain::scaledMs(5000));
    } else {
        QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(128); }, TestMain::scaledMs(5000)));
        QCOMPARE(int(taskManager->getSessionIdentity()), int(MyTreatComPc::IdentityConfirmed));
        QVERIFY(m_answers->asked.isEmpty());
        fake.clearReceived();
        // The session was confirmed under the first address. From now on the same connection
        // answers every identity question with the other one.
        fake.setAbsoluteAddress(answer);
    }

    std::unique_ptr<MyDateTimeSetup> clock;
    QString flowTitle;
    // The clock and the erase both ask the master who it is before they change anything. It is
    // their question that brings the new answer to light.
    if (asker == QLatin1String("clock")) {
        clock = openClock(taskManager, *window->getObxManager(), true);
        QVERIFY(clock);
        // What the dialog read while opening is forgotten, so the commands checked at the end come
        // from the Apply button alone.
        fake.clearReceived();
        flowTitle = QStringLiteral("Clock configuration");
        m_answers->addAnswer(MyUserQuestion::Ok);
        pressApply(*clock);
    } else if (asker == QLatin1String("erase")) {
        flowTitle = QStringLiteral("Erase the application");
        m_answers->addAnswer(MyUserQuestion::Yes);
        emit mastersList(*window)->requestErase(key);
    } else if (asker == QLatin1String("nobody")) {
        // Nobody asked for this frame. It is pushed to the program to show that an identity is
        // judged whenever it arrives.
        fake.sendToAll(identityAnswer(answer));
    }

    if (!refused) {
        // The address still matches, so the clock is written. The markers and the gathering time
        // are waited out as well, because a "Connection" box would come with a delay.
        QVERIFY(TestMain::waitFor([&] { return !fake.clockWrites().isEmpty(); }, TestMain::scaledMs(5000)));
        QVERIFY(TestMain::markersPassed({&fake}));
        TestMain::timersOfAtMostFired(MainWindow::getSessionErrorGatherMs());
        QCOMPARE(int(taskManager->getSessionIdentity()), int(MyTreatComPc::IdentityConfirmed));
        QVERIFY(!titles(*m_answers).contains("Connection"));
        return;
    }
    const auto hex = [](quint32 address) { return QString::number(address, 16).rightJustified(8, '0'); };
    const QString reason = window->getObxManager()->getModuleFromAddress(key)->getModuleNameWithAdr(false, false)
        + ": the master on its connection is " + hex(answer) + ", not " + hex(key) + ".";
    QTRY_COMPARE_WITH_TIMEOUT(textsTitled(*m_answers, "Connection").size(), 1, TestMain::scaledMs(5000));
    // The flow has its own box besides the one for the session. Its number of lines is not fixed
    // here, so only its presence is awaited and its text is searched further down.
    if (!flowTitle.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(!textsTitled(*m_answers, flowTitle).isEmpty(), TestMain::scaledMs(5000));
    QVERIFY(TestMain::markersPassed({&fake}));
    TestMain::timersOfAtMostFired(MainWindow::getSessionErrorGatherMs());
    // One box, naming both addresses; the masters list too.
    const QString line = reason + " Nothing is sent through this connection; it is checked again when it reconnects.";
    QCOMPARE(textsTitled(*m_answers, "Connection"), QStringList({line}));
    QCOMPARE(mastersList(*window)->getData(key).getInfo(), reason);
    QCOMPARE(int(taskManager->getSessionIdentity()), int(MyTreatComPc::IdentityRefused));
    QVERIFY(taskManager->isConnected());
    // The flow that asked tells the other master and does nothing.
    if (!flowTitle.isEmpty()) {
        const QString told = textsTitled(*m_answers, flowTitle).join('\n');
        QVERIFY2(told.contains("is " + hex(answer) + ", not " + hex(key)), qPrintable(told));
    }
    // Every flow after it is refused with the reason, and nothing leaves.
    MyFrameDec sent;
    // Sent through the task manager directly, to show that the refusal sits in the session itself
    // and not in the dialogs that use it.
    QCOMPARE(int(taskManager->SendCmdToMaster(MyFrameDecEnum::COSETDATA, QByteArray(1, '\x54'),
                                              MyTreatComPc::defaultRetryData(), sent)),
             int(MyTreatComPc::ComIdentityRefused));
    QCOMPARE(taskManager->sessionRefusal(), reason);
    // The master heard questions only: at connection its identity and
    // version, later the asker's identity question.
    const QList<int> heard = commands(fake);
    // Questions do the master no harm, so they are allowed: 41 from any of the askers, and 34 when
    // the second answer came while the connection was still being identified.
    for (const int command : heard)
        QVERIFY2(command == 41 || (atConnection && command == 34), qPrintable(QString::number(command)));
    QVERIFY(fake.clockWrites().isEmpty());
    QCOMPARE(fake.applicationErases(), 0);
}

void TstMainWindowConnect::masterFrameNamingAnotherMasterRefusesTheSession_data()
{
    // Which frame of the master names another master of the project, and
    // when: before its identity answer, as the answer to the identification's
    // step it belongs to, or once the session is confirmed.
    // Also frames that name no master, which leave the session confirmed.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("refuses");
    const QList<QPair<const char*, bool>> frames = {
        {"identity answer", true},
        {"hello", true},
        {"version", true},
        {"state", true},
        {"debug frame", true},
        {"gateway's copy", true},
        {"gateway's copy of a copy", true},
        {"addressed to it", true},
        {"gateway's copy of a bus module's frame", false},
        {"addressed to a bus module", false},
        // The bus address the project gave the other master, its module's.
        {"from its bus address", true},
        {"to its bus address", true},
        {"gateway's copy from its bus address", true},
        {"from a bus module's bus address", false},
    };
    // Fourteen kinds of frame at three moments make 42 rows. Each kind has the same verdict at all
    // three, which is the point of the case.
    for (const auto& frame : frames) {
        for (const char* moment : {"before the identity answer", "at connection", "later"})
            QTest::addRow("%s %s", frame.first, moment)
                << QString::fromLatin1(frame.first) << QString::fromLatin1(moment) << frame.second;
    }
}

// Every frame that names the master's address, whenever it comes, is held
// against the address the session was confirmed under: another master's
// refuses the session for every flow, with one box and both addresses shown.
void TstMainWindowConnect::masterFrameNamingAnotherMasterRefusesTheSession()
{
    QFETCH(QString, frame);
    QFETCH(QString, moment);
    QFETCH(bool, refuses);
    const bool later = moment == QLatin1String("later");
    const quint32 key = 0x54000201;
    const quint32 other = 0x54000202;
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(key);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, key, fake.tcpUrl()));
    QVERIFY(addMaster(*window, other, QUrl()));
    QBaseModule* module = window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x103, QVersionNumber(2));
    QVERIFY(module);
    // Each module its bus address, as a saved project gives them.
    for (QBaseModule* each : window->getObxManager()->getModuleList())
        each->setLocalAdr(window->getObxManager()->getModuleNextFreeLocal());
    window->getObxManager()->reloadModuleHash();
    window->getObxManager()->getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    MyTreatComPc* taskManager = window->getTaskManager(key);
    QVERIFY(taskManager);

    // What the master sends, naming the other master; at connection, the step it answers.
    QByteArray item;
    // The step is the command whose answer gets replaced when the frame is to come during the
    // identification, so that the stray frame arrives just where its kind belongs.
    quint8 step = 0;
    QList<QByteArray> answers;
    if (frame == QLatin1String("identity answer")) {
        item = identityAnswer(other);
        step = 41;
        // The right answer comes first and confirms the session; the foreign one follows directly
        // behind it.
        answers = {identityAnswer(key), item};
    } else if (frame == QLatin1String("hello")) {
        item = FakeMaster::fromBusAddress(other, 50, FakeMaster::helloData(1, 2)).toWire();
        step = 54;
        answers = {item};
    } else if (frame == QLatin1String("version")) {
        item = FakeMaster::fromBusAddress(other, 35, "PROG C 28.13.1").toWire();
        FakeMasterFrame question;
        question.txType = 1;
        question.rxType = 0;
        question.command = 34;
        step = 34;
        // The stray version is sent ahead of the master's own reply, so the identification could
        // go on if the foreign frame were overlooked.
        answers = {item, FakeMaster::replyTo(question, 35, "PROG C 28.13.1").toWire()};
    } else if (frame == QLatin1String("state")) {
        MyStatusData state;
        state.setType(QBaseIoDefs::TypeIo(0));
        state.setAdrAbsolue(other);
        state.appendStatusItem(qMakePair(0, QVariant(true)));
        item = FakeMaster::statusPushItem(state);
        step = 128;
        answers = {item};
    } else {
        // A frame from its bus address, one a gateway of the bus copied from
        // there (also a copy of that copy), or one addressed to the other
        // master; the same from and to the project's bus module.
        const quint32 gateway = 0x5A000107;
        const FakeMasterFrame debug = FakeMaster::fromBusAddress(other, 6, "Tboot");
        // The same frames, sent from or to a bus (local) address.
        const auto local = [](FakeMasterFrame byAddress, const QBaseModule* holder, bool from) {
            byAddress.addressFormat = 0x10;
            (from ? byAddress.txAddr : byAddress.rxAddr) = holder->getLocalAdr();
            (from ? byAddress.rxAddr : byAddress.txAddr) = 0;
            return byAddress;
        };
        const QBaseModule* otherModule = window->getObxManager()->getModuleFromAddress(other);
        // With no bus address assigned, the frames built below would name nobody and the rows
        // would prove nothing.
        QVERIFY(otherModule && otherModule->getLocalAdr() != QBaseModule::NoLocalAdr
                && module->getLocalAdr() != QBaseModule::NoLocalAdr);
        if (frame == QLatin1String("from its bus address"))
            item = local(debug, otherModule, true).toWire();
        else if (frame == QLatin1String("to its bus address"))
            item = local(FakeMaster::toBusAddress(other, 6, "Tboot"), otherModule, false).toWire();
        else if (frame == QLatin1String("gateway's copy from its bus address"))
            item = FakeMaster::copiedThrough(gateway, local(debug, otherModule, true)).toWire();
        else if (frame == QLatin1String("from a bus module's bus address"))
            item = local(FakeMaster::fromBusAddress(module->getAbsoluteAdr(), 6, "Tboot"), module, true).toWire();
        else if (frame == QLatin1String("gateway's copy"))
            item = FakeMaster::copiedThrough(gateway, debug).toWire();
        else if (frame == QLatin1String("gateway's copy of a copy"))
            item = FakeMaster::copiedThrough(gateway, FakeMaster::copiedThrough(gateway, debug)).toWire();
        else if (frame == QLatin1String("addressed to it"))
            item = FakeMaster::toBusAddress(other, 6, "Tboot").toWire();
        else if (frame == QLatin1String("gateway's copy of a bus module's frame"))
            item = FakeMaster::copiedThrough(gateway, FakeMaster::fromBusAddress(module->getAbsoluteAdr(), 6, "Tboot"))
                       .toWire();
        else if (frame == QLatin1String("addressed to a bus module"))
            item = FakeMaster::toBusAddress(module->getAbsoluteAdr(), 6, "Tboot").toWire();
        else
            item = debug.toWire();
        step = 54;
        answers = {item, FakeMaster::fromBusAddress(key, 50, FakeMaster::helloData(1, 2)).toWire()};
    }
    if (moment == QLatin1String("before the identity answer"))
        fake.setScript(41, {item, identityAnswer(key)});
    else if (!later)
        fake.setScript(step, answers);

    // Collects the frames the session passes on, so that the rows without a refusal can wait for a
    // frame to be seen and need not guess a delay.
    QSignalSpy received(taskManager, &MyTreatComPc::transfertFrame);
    emit mastersList(*window)->requestConnect(key, true);
    // Either the stray frame has not been sent yet or it is a harmless one. In both situations the
    // identification has to run through and leave the session confirmed without a box.
    if (later || !refuses) {
        QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(128); }, TestMain::scaledMs(5000)));
        // The state push the question brings names the master itself.
        QVERIFY(TestMain::waitFor([&] { return !taskManager->isIdentifying(); }, TestMain::scaledMs(5000)));
        QCOMPARE(int(taskManager->getSessionIdentity()), int(MyTreatComPc::IdentityConfirmed));
        QVERIFY(taskManager->sessionRefusal().isEmpty());
        QVERIFY(m_answers->asked.isEmpty());
    }
    if (later)
        fake.sendToAll(item);
    if (!refuses) {
        // Once the session took the frame (its copy unpacked), and after it
        // a frame of the master's own, nothing told and the session still confirmed.
        if (later) {
            const auto seen = [&] {
                // A gateway's copy counts as seen once the frame inside it comes out. The bus
                // module is recognised at either end by its absolute address, or as sender by its
                // local one when the frame uses bus addresses.
                for (const QList<QVariant>& args : received) {
                    const auto seenFrame = args.first().value<MyFrameDec>();
                    if (seenFrame.getCommand() == MyFrameDecEnum::CODEBUGFRAME
                        && (seenFrame.getAddrTXAbsolue() == module->getAbsoluteAdr()
                            || seenFrame.getAddrRXAbsolue() == module->getAbsoluteAdr()
                            || (seenFrame.getAddressFormat() == MyFrameDecEnum::ADR_LOCAL
                                && seenFrame.getAddrTXLocale() == module->getLocalAdr())))
                        return true;
                }
                return false;
            };
            QVERIFY(TestMain::waitFor(seen, TestMain::scaledMs(5000)));
        }
        // Cleared before the question is sent, so the version found next is the answer to this
        // question and not the one from the identification.
        received.clear();
        MyFrameDec sent;
        QCOMPARE(int(taskManager->SendCmdToMaster(MyFrameDecEnum::COASKVERSION, QByteArray(),
                                                  MyTreatComPc::defaultRetryData(), sent)),
                 int(MyTreatComPc::ComSuccess));
        const auto answered = [&] {
            for (const QList<QVariant>& args : received) {
                if (args.first().value<MyFrameDec>().getCommand() == MyFrameDecEnum::COVERSION)
                    return true;
            }
            return false;
        };
        QVERIFY(TestMain::waitFor(answered, TestMain::scaledMs(5000)));
        QCOMPARE(int(taskManager->getSessionIdentity()), int(MyTreatComPc::IdentityConfirmed));
        QVERIFY(taskManager->sessionRefusal().isEmpty());
        QVERIFY(m_answers->asked.isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(textsTitled(*m_answers, "Connection").size(), 1, TestMain::scaledMs(5000));

    const auto hex = [](quint32 address) { return QString::number(address, 16).rightJustified(8, '0'); };
    const QString reason = window->getObxManager()->getModuleFromAddress(key)->getModuleNameWithAdr(false, false)
        + ": the master on its connection is " + hex(other) + ", not " + hex(key) + ".";
    // The same text whatever the frame was and whenever it came: the name of the master, the
    // address found and the address expected.
    QCOMPARE(textsTitled(*m_answers, "Connection"),
             QStringList({reason + " Nothing is sent through this connection; it is checked again when it reconnects."}));
    QCOMPARE(titles(*m_answers), QStringList({"Connection"}));
    QCOMPARE(mastersList(*window)->getData(key).getInfo(), reason);
    QCOMPARE(int(taskManager->getSessionIdentity()), int(MyTreatComPc::IdentityRefused));
    QVERIFY(taskManager->isConnected());
    QVERIFY(!taskManager->isIdentifying());
    QCOMPARE(taskManager->sessionRefusal(), reason);
    // Every flow through the session ends at once with the reason, and nothing leaves.
    fake.clearReceived();
    QSignalSpy errors(taskManager, &MyTreatComPc::errorSendFrame);
    MyFrameDec sent;
    QCOMPARE(int(taskManager->SendCmdToMaster(MyFrameDecEnum::COASKVERSION, QByteArray(),
                                              MyTreatComPc::defaultRetryData(), sent)),
             int(MyTreatComPc::ComIdentityRefused));
    // Modules behind the master are cut off too, because their frames would pass through the wrong
    // master. Two refused sends give two error signals and no frame at the fake.
    QCOMPARE(int(taskManager->SendCmdToModule(MyFrameDecEnum::COSETDATA, module, QByteArray(1, '\x01'),
                                              MyTreatComPc::defaultRetryData(), sent, MyFrameDecEnum::ACK_REQUESTED)),
             int(MyTreatComPc::ComIdentityRefused));
    QCOMPARE(errors.size(), 2);
    QCOMPARE(taskManager->getLastErrorLabel(), reason);
    QVERIFY(commands(fake).isEmpty());
}

void TstMainWindowConnect::identificationEndsOnEveryBranch_data()
{
    // What the master on the connection answers (its address, a fault on one
    // step), the answers to "Serial numbers mismatch", what happens while that
    // box waits, and how the identification ends: the session's identity,
    // whether it is still open, and what the master was asked (a step sent
    // again counted once: unanswered steps are resent at short ticks).
    QTest::addColumn<quint32>("answering");
    QTest::addColumn<int>("faultCommand");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QList<int>>("boxAnswers");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("identity");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QList<int>>("asked");
    // The identification's end line, where the row names it.
    QTest::addColumn<QString>("ended");

    const quint32 named = 0x54000201;
    const quint32 lacking = 0x54000299;
    const int ok = FakeMaster::NoFault;
    const int yes = MyUserQuestion::Yes;
    const int no = MyUserQuestion::No;
    const int confirmed = MyTreatComPc::IdentityConfirmed;
    const int refused = MyTreatComPc::IdentityRefused;
    const int pending = MyTreatComPc::IdentityPending;
    // The steps of a complete identification. A row with a shorter list says at which step the
    // exchange ended.
    const QList<int> all{41, 34, 54, 128};
    QTest::newRow("matched") << named << 0 << ok << QList<int>() << QString() << confirmed << true << all << QString();
    QTest::newRow("another master of the project") << 0x54000202u << 0 << ok << QList<int>() << QString() << refused
                                                   << true << QList<int>{41} << QString();
    QTest::newRow("mismatch, Yes") << lacking << 0 << ok << QList<int>{yes} << QString() << confirmed << true << all << QString();
    QTest::newRow("mismatch, No") << lacking << 0 << ok << QList<int>{no} << QString() << refused << true
                                  << QList<int>{41} << QString();
    // The master is asked again, and judged against the table as it is now.
    QTest::newRow("the table changed during the box, then Yes")
        << lacking << 0 << ok << QList<int>{yes, yes} << QString("replace") << confirmed << true << all << QString();
    QTest::newRow("the table changed during the box, then No")
        << lacking << 0 << ok << QList<int>{yes, no} << QString("replace") << refused << true << QList<int>{41} << QString();
    QTest::newRow("the session closed during the box, Yes")
        << lacking << 0 << ok << QList<int>{yes} << QString("close") << pending << false << QList<int>{41} << QString();
    QTest::newRow("the session closed during the box, No")
        << lacking << 0 << ok << QList<int>{no} << QString("close") << pending << false << QList<int>{41} << QString();
    QTest::newRow("identity question refused") << named << 41 << int(FakeMaster::Nack) << QList<int>() << QString()
                                               << refused << true << QList<int>{41} << QString();
    // A later step refused or unanswered: the master is known, the exchange ends
    // there; a refusal at once, with its reason, long before its tries run out.
    QTest::newRow("version refused") << named << 34 << int(FakeMaster::Nack) << QList<int>() << QString() << confirmed
                                     << true << QList<int>{41, 34}
                                     << QString("the version question was refused: .*\\(CONACK 12\\)");
    QTest::newRow("version unanswered") << named << 34 << int(FakeMaster::Drop) << QList<int>() << QString()
                                        << confirmed << true << QList<int>{41, 34} << QString();
    QTest::newRow("hello refused") << named << 54 << int(FakeMaster::Nack) << QList<int>() << QString() << confirmed
                                   << true << QList<int>{41, 34, 54}
                                   << QString("the absolute address question was refused: .*\\(CONACK 12\\)");
    QTest::newRow("connection closed at the version") << named << 34 << int(FakeMaster::Close) << QList<int>()
                                                      << QString() << pending << false << QList<int>{41, 34} << QString();
}

// However it goes, the identification of a new session ends, and the session
// then serves the flows (confirmed) or tells why not (refused, closed); it is
// never left refusing them as not identified yet.
void TstMainWindowConnect::identificationEndsOnEveryBranch()
{
    QFETCH(quint32, answering);
    QFETCH(int, faultCommand);
    QFETCH(int, fault);
    QFETCH(QList<int>, boxAnswers);
    QFETCH(QString, meanwhile);
    QFETCH(int, identity);
    QFETCH(bool, open);
    QFETCH(QList<int>, asked);
    QFETCH(QString, ended);
    const quint32 key = 0x54000201;
    const int confirmed = MyTreatComPc::IdentityConfirmed;
    // An expected message that does not come makes the case fail, so this line is a check as well
    // as a filter. It has to be registered before the connection starts.
    if (!ended.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Identification ended: ") + ended));
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(answering);
    if (faultCommand != 0)
        fake.setCommandFault(quint8(faultCommand), {FakeMaster::FaultKind(fault), 0, 12});
    // The action is needed for the answer script, and the script has to be in place before the
    // window is created. The pointer closes that circle and is filled in as soon as the window
    // exists.
    MainWindow* shown = nullptr;
    const auto action = [&] {
        MyObxManager* project = shown->getObxManager();
        if (meanwhile == QLatin1String("replace")) {
            // The project's master is replaced by another of the same address
            // (freed last, so that the new one cannot take its place in memory).
            std::unique_ptr<QBaseModule> old(project->takeModule(key));
            QVERIFY(addMaster(*shown, key, fake.tcpUrl()));
            shown->obxAfterReadStuff();
        } else if (meanwhile == QLatin1String("close")) {
            emit mastersList(*shown)->requestConnect(key, false);
            // The action returns once the session is really closed, so the answer to the box
            // reaches a window whose session is already gone.
            QTRY_VERIFY(!shown->getTaskManager(key)->isConnected());
        }
    };
    m_answers = std::make_unique<ActingAnswers>(QStringLiteral("Serial numbers mismatch"), action);
    m_answers->install();
    for (const int answer : boxAnswers)
        m_answers->addAnswer(MyUserQuestion::Button(answer));
    auto window = makeWindow();
    shown = window.get();
    QVERIFY(addMaster(*window, key, fake.tcpUrl()));
    QVERIFY(addMaster(*window, 0x54000202, QUrl()));
    window->getObxManager()->getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    MyTreatComPc* taskManager = window->getTaskManager(key);
    QVERIFY(taskManager);
    // An unanswered step runs out of retries at once; the step before it is
    // held until then, so that it was sent at the program's own ticks. A
    // refused step keeps ticks whose tries no wait here outlasts: only the
    // refusal itself can end it.
    const int heldCommand = fault == FakeMaster::Drop ? 41 : 0;
    if (fault == FakeMaster::Nack)
        taskManager->setRetryTickMs(TestMain::scaledMs(1000));
    if (heldCommand != 0)
        fake.setCommandFault(quint8(heldCommand), FakeMaster::hold());
    // Commands as steps: a command repeated directly after itself counts once, so 41, 34, 34, 34
    // becomes 41, 34. How often an unanswered step was resent then has no influence on the
    // comparison.
    const auto steps = [&] {
        QList<int> result;
        for (const int command : commands(fake)) {
            if (result.isEmpty() || result.last() != command)
                result.append(command);
        }
        return result;
    };

    emit mastersList(*window)->requestConnect(key, true);
    if (heldCommand != 0) {
        // The order counts: the question has arrived, then the ticks are shortened, then the fault
        // is lifted, and only then does the held answer go out. The next step is thus the first
        // one to run with the short ticks.
        QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(heldCommand); }, TestMain::scaledMs(5000)));
        taskManager->setRetryTickMs(TestMain::scaledMs(2));
        fake.setCommandFault(quint8(heldCommand), FakeMaster::Fault());
        fake.releaseHeld();
    }
    // Over once the master was asked, and whatever it brought was handled.
    QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(41); }, TestMain::scaledMs(5000)));
    // Evaluated when the wait below has failed, so the message shows where the identification
    // stood.
    const auto state = [&] {
        QStringList sent;
        for (const int command : steps())
            sent << QString::number(command);
        return QStringLiteral("identifying %1, identity %2, connected %3, asked %4, refusal \"%5\"")
            .arg(taskManager->isIdentifying())
            .arg(int(taskManager->getSessionIdentity()))
            .arg(taskManager->isConnected())
            .arg(sent.join(' '), taskManager->sessionRefusal());
    };
    QVERIFY2(TestMain::waitFor(
                 [&] {
                     // A confirmed session is found under the address the master gave, since Yes
                     // to the mismatch moves it there; any other stays under the project's
                     // address. While it is being moved there may be no entry, so a null pointer
                     // simply means not yet.
                     MyTreatComPc* now =
                         window->getTaskManagers().value(identity == confirmed ? answering : key, nullptr);
                     return now && !now->isIdentifying() && steps() == asked
                         && (!open || int(now->getSessionIdentity()) == identity) && now->isConnected() == open;
                 },
                 TestMain::scaledMs(5000)),
             qPrintable(state()));
    MyTreatComPc* now = window->getTaskManagers().value(identity == confirmed ? answering : key, nullptr);
    // Moving to another address, or having its module replaced, must not cost the session its task
    // manager: it is still the same object, and no third one was added.
    QCOMPARE(now, taskManager);
    QCOMPARE(window->getTaskManagers().size(), 2);
    if (open)
        QCOMPARE(int(taskManager->getSessionIdentity()), identity);
    QCOMPARE(titles(*m_answers).count("Serial numbers mismatch"), boxAnswers.size());
    if (identity == confirmed) {
        // A confirmed session has to be usable, even when a later step such as the version was
        // refused. So a question is sent and must arrive at the fake.
        QVERIFY2(taskManager->sessionRefusal().isEmpty(), qPrintable(taskManager->sessionRefusal()));
        // A flow reaches the master.
        fake.clearReceived();
        MyFrameDec sent;
        QCOMPARE(int(taskManager->SendCmdToMaster(MyFrameDecEnum::COASKVERSION, QByteArray(),
                                                  MyTreatComPc::defaultRetryData(), sent)),
                 int(MyTreatComPc::ComSuccess));
        QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(34); }, TestMain::scaledMs(5000)));
    } else if (open) {
        // Refused for what the master said, not as still being identified.
        const QString refusal = taskManager->sessionRefusal();
        QVERIFY2(refusal.contains("the master on its connection"), qPrintable(refusal));
        QTRY_COMPARE_WITH_TIMEOUT(titles(*m_answers).count("Connection"), 1, TestMain::scaledMs(5000));
    }
}

void TstMainWindowConnect::flowDuringTheIdentificationIsRefused_data()
{
    QTest::addColumn<QString>("flow");
    QTest::newRow("the clock's Apply") << "clock";
    QTest::newRow("the erase") << "erase";
}

// The identification runs to its end whatever the user starts meanwhile: a
// flow started while it runs is refused as not identified yet, and works once
// it is over.
void TstMainWindowConnect::flowDuringTheIdentificationIsRefused()
{
    QFETCH(QString, flow);
    const quint32 key = 0x54000201;
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(key);
    fake.setNtpRecord(FakeMaster::utcNtpRecord());
    fake.setVersionText("PROG C 28.13.1");
    // The master holds its version until the flow has started.
    fake.setScript(34, {});
    auto window = makeWindow();
    QBaseModule* master = addMaster(*window, key, fake.tcpUrl());
    QVERIFY(master);
    window->obxAfterReadStuff();
    MyTreatComPc* taskManager = window->getTaskManager(key);
    emit mastersList(*window)->requestConnect(key, true);
    // The version question has reached the fake, which keeps silent: the program is now in the
    // middle of its identification and stays there until the case sends the answer.
    QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(34); }, TestMain::scaledMs(5000)));
    QVERIFY(taskManager->isIdentifying());

    const QString notYet = QStringLiteral("The master on this connection has not been identified yet.");
    std::unique_ptr<MyDateTimeSetup> clock;
    QString title;
    if (flow == QLatin1String("clock")) {
        title = QStringLiteral("Clock configuration");
        // Its opening read is refused too, and told.
        clock = openClock(taskManager, *window->getObxManager(), false);
        // The buttons are enabled again and no request is pending, so the refused opening read is
        // completely over before Apply is pressed.
        QTRY_VERIFY_WITH_TIMEOUT(clock->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->isEnabled()
                                     && clock->getCurrentRequest() == MyDateTimeSetup::RequestIdle,
                                 TestMain::scaledMs(5000));
        // The refused reading has told its own box. It is forgotten, so that the one counted next
        // belongs to Apply.
        m_answers->asked.clear();
        pressApply(*clock);
    } else {
        title = QStringLiteral("Erase the application");
        m_answers->addAnswer(MyUserQuestion::Yes);
        emit mastersList(*window)->requestErase(key);
    }
    // The clock gives one box, the refusal. The erase gives two under the same title, first its
    // question and then the refusal, and the last one is the one that is read.
    QTRY_COMPARE_WITH_TIMEOUT(textsTitled(*m_answers, title).size(), flow == QLatin1String("clock") ? 1 : 2,
                              TestMain::scaledMs(5000));
    const QString told = textsTitled(*m_answers, title).last();
    QVERIFY2(told.contains(notYet), qPrintable(told));
    QVERIFY(TestMain::markersPassed({&fake}));
    // Nothing of the flow left: no second identity question, no write, no erase.
    QCOMPARE(commands(fake), QList<int>({41, 34}));

    // The version comes: the identification goes on to its end.
    fake.clearScript(34);
    FakeMasterFrame question;
    question.txType = 1;
    question.rxType = 0;
    question.command = 34;
    fake.sendToAll(FakeMaster::replyTo(question, 35, "PROG C 28.13.1").toWire());
    QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(128); }, TestMain::scaledMs(5000)));
    // Still each step once: the flow in between neither disturbed the sequence nor made the
    // program start over.
    QCOMPARE(commands(fake), QList<int>({41, 34, 54, 128}));
    QCOMPARE(master->getOsVersion(), QVersionNumber(28, 13, 1));
    QVERIFY(!taskManager->isIdentifying());
    QVERIFY(taskManager->sessionRefusal().isEmpty());

    // The same flow now reaches the master.
    fake.clearReceived();
    m_answers->asked.clear();
    if (clock) {
        m_answers->addAnswer(MyUserQuestion::Ok);
        pressApply(*clock);
        QVERIFY(TestMain::waitFor([&] { return !fake.clockWrites().isEmpty(); }, TestMain::scaledMs(5000)));
    } else {
        m_answers->addAnswer(MyUserQuestion::Yes);
        // This second answer is for the message after the erase.
        m_answers->addAnswer(MyUserQuestion::Ok);
        emit mastersList(*window)->requestErase(key);
        QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(31); }, TestMain::scaledMs(5000)));
    }
    // The flow begins with an identity question of its own, even though the identification has
    // just ended.
    QCOMPARE(commands(fake).first(), 41);
}

void TstMainWindowConnect::versionOnlyFromTheMaster_data()
{
    QTest::addColumn<bool>("moduleFirst");
    QTest::newRow("from the master") << false;
    QTest::newRow("a module's first") << true;
}

// The identification takes the master's own version, never a module's.
void TstMainWindowConnect::versionOnlyFromTheMaster()
{
    QFETCH(bool, moduleFirst);
    const quint32 key = 0x54000201;
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(key);
    FakeMasterFrame question;
    question.txType = 1;
    question.rxType = 0;
    question.command = 34;
    QList<QByteArray> versions{FakeMaster::replyTo(question, 35, "PROG C 28.13.1").toWire()};
    if (moduleFirst) {
        // A version frame of the same kind, but sent by a module with its own address and with
        // another number in it. It is put in front of the master's answer, so taking the first
        // version that arrives would store 9.9.
        FakeMasterFrame module;
        module.addressFormat = 0x18;
        module.txType = 3;
        module.txAddr = 0x01000005;
        module.rxType = 1;
        module.command = 35;
        module.data = "PROG C 9.9";
        versions.prepend(module.toWire());
    }
    fake.setScript(34, versions);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, key, fake.tcpUrl()));
    window->obxAfterReadStuff();
    MyTreatComPc* taskManager = window->getTaskManager(key);
    emit mastersList(*window)->requestConnect(key, true);
    // Had the module's frame been taken as the answer, the version stored would be the wrong one.
    // Both places are checked: the task manager's and the project's.
    QVERIFY(TestMain::waitFor([&] { return commands(fake).contains(128); }, TestMain::scaledMs(5000)));
    QCOMPARE(commands(fake), QList<int>({41, 34, 54, 128}));
    QCOMPARE(taskManager->getComDeviceVersion(), QVersionNumber(28, 13, 1));
    QCOMPARE(window->getObxManager()->getModuleFromAddress(key)->getOsVersion(), QVersionNumber(28, 13, 1));
    QVERIFY(!taskManager->isIdentifying());
}

void TstMainWindowConnect::stateChanges_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("box");

    // The text between the two markers is the reason. "ERROR:Malformed URL:ERROR" is shown as
    // "(Malformed URL)" behind the state, while text marked as information is left out.
    const QString error = QStringLiteral("ERROR:Malformed URL:ERROR");
    // The master, its state in plain words and the reason of a failure, once.
    QTest::newRow("closed with an error") << int(MyZvFtdi::SessionClosed) << error
                                          << "<master>: Not connected (Malformed URL)." << true;
    // The reason is shown in the status bar but no box appears, because the session has not come
    // to its end in this state. The same message with the closed state brings the box.
    QTest::newRow("resolving with an error") << int(MyZvFtdi::SessionResolving) << error
                                             << "<master>: Looking up the address (Malformed URL)." << false;
    QTest::newRow("password algorithm error") << int(MyZvFtdi::SessionPswAlgoError) << error + "  "
                                              << "<master>: Login not supported (Malformed URL)." << true;
    QTest::newRow("closed with information") << int(MyZvFtdi::SessionClosed) << "INFO:Bye:INFO"
                                             << "<master>: Not connected." << false;
    QTest::newRow("error in lower case") << int(MyZvFtdi::SessionClosed) << "error:x"
                                         << "<master>: Not connected (x)." << false;
    QTest::newRow("opening") << int(MyZvFtdi::SessionOpening) << "" << "<master>: Opening the session." << false;
    QTest::newRow("bad password shows nothing") << int(MyZvFtdi::SessionBadPsw) << error << "" << false;
}

void TstMainWindowConnect::stateChanges()
{
    QFETCH(int, state);
    QFETCH(QString, message);
    QFETCH(QString, status);
    QFETCH(bool, box);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, QUrl("tcp://127.0.0.1:1")));
    window->obxAfterReadStuff();
    MyTreatComPc* taskManager = window->getTaskManager(0x54000201);
    // The signal is emitted by hand, so every state can be checked without a connection that
    // really goes through it.
    emit taskManager->connectStateChanged(false, MyZvFtdi::SessionState(state), message);
    status.replace("<master>",
                   window->getObxManager()->getModuleFromAddress(quint32(0x54000201))->getModuleNameWithAdr(false, false));
    QCOMPARE(window->findChild<QStatusBar*>("statusBar")->currentMessage(), status);
    // The box comes once the sessions that end together have ended.
    TestMain::timersOfAtMostFired(MainWindow::getSessionErrorGatherMs());
    QCOMPARE(titles(*m_answers), box ? QStringList({"Connection"}) : QStringList());
    if (box) {
        const QString name =
            window->getObxManager()->getModuleFromAddress(quint32(0x54000201))->getModuleNameWithAdr(false, false);
        QCOMPARE(m_answers->asked.first().text, "Unable to connect to " + name + ": Malformed URL.");
    }
}

void TstMainWindowConnect::stateChangeOfAStrayTaskManagerIsIgnored()
{
    auto window = makeWindow();
    QIniSettings settings;
    MyTreatComPc stray(settings, window->getObxManager());
    // The slot finds its master through the sender. This one has the right type but is not in the
    // window's table, so there is no master to speak of and nothing is shown.
    connect(&stray, &MyTreatComPc::connectStateChanged, window.get(), &MainWindow::cb_connectStatusChanged);
    emit stray.connectStateChanged(false, MyZvFtdi::SessionClosed, "ERROR:x:ERROR");
    QVERIFY(window->findChild<QStatusBar*>("statusBar")->currentMessage().isEmpty());
    QVERIFY(m_answers->asked.isEmpty());

    QTest::ignoreMessage(QtWarningMsg, "Sender is not a MyTreatComPc object");
    // A direct call has no sender at all, which is reported in the log instead of being treated as
    // a master's state.
    window->cb_connectStatusChanged(true, MyZvFtdi::SessionOpened, QString());
}

void TstMainWindowConnect::closedByTheMasterAndPcActive()
{
    FakeMaster first;
    FakeMaster second;
    QVERIFY(first.listen());
    QVERIFY(second.listen());
    first.setAbsoluteAddress(0x54000201);
    second.setAbsoluteAddress(0x54000202);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, first.wsUrl()));
    QVERIFY(addMaster(*window, 0x54000202, second.tcpUrl()));
    window->obxAfterReadStuff();
    emit mastersList(*window)->requestConnect(0x54000201, true);
    emit mastersList(*window)->requestConnect(0x54000202, true);
    // Both masters are identified before the mode is switched on, one over a web socket and one
    // over plain TCP.
    QVERIFY(TestMain::waitFor([&]() { return commands(first).contains(128) && commands(second).contains(128); },
                            5000));
    QAction* pcActive = action(*window, "actionPC_Active");
    // The mode's help box is not this case's question.
    window->getSettings().setDontShow(QIniSettings::DialogPcActive, true);
    pcActive->setChecked(true);
    QVERIFY(window->isPcActive());

    first.closeAll();
    QTRY_VERIFY(!window->getTaskManager(0x54000201)->isConnected());
    QTRY_COMPARE(titles(*m_answers), QStringList({"Connection"}));
    QVERIFY(m_answers->asked.first().text.startsWith("The connection to "));
    // Live status needs one connected master. It stays on while the second is still there and ends
    // when that one closes too.
    QVERIFY(pcActive->isChecked());

    second.closeAll();
    QTRY_VERIFY(!pcActive->isChecked());
}

// Records the masters list as each box is asked, before answering it.
class ListAtEachBox : public TestUserQuestion
{
public:
    explicit ListAtEachBox(std::function<void()> record)
        : m_record(std::move(record))
    {
    }
    Button ask(const Question& question) override
    {
        // The record is made before the answer, at the moment the user would see the box, which
        // shows whether the list behind it was already up to date.
        m_record();
        return TestUserQuestion::ask(question);
    }

private:
    std::function<void()> m_record;
};

void TstMainWindowConnect::lostSessionsAreToldAtOnce_data()
{
    // The masters whose connection closes, and those that never answer the
    // identity question (refused, then closed as not answering).
    QTest::addColumn<QList<int>>("closing");
    QTest::addColumn<QList<int>>("silent");
    QTest::newRow("one master of two") << QList<int>{1} << QList<int>();
    QTest::newRow("two masters together") << QList<int>{0, 1} << QList<int>();
    QTest::newRow("a master silent at its identity") << QList<int>() << QList<int>{1};
}

void TstMainWindowConnect::lostSessionsAreToldAtOnce()
{
    QFETCH(QList<int>, closing);
    QFETCH(QList<int>, silent);
    const QList<quint32> addresses{0x54000201, 0x54000202};
    std::vector<std::unique_ptr<FakeMaster>> fakes;
    auto window = makeWindow();
    for (int index = 0; index < addresses.size(); ++index) {
        fakes.push_back(std::make_unique<FakeMaster>());
        QVERIFY(fakes.back()->listen());
        fakes.back()->setAbsoluteAddress(addresses.at(index));
        // The question is swallowed without an answer while the connection stays open, which
        // leaves the program to notice the silence by itself.
        if (silent.contains(index))
            fakes.back()->setCommandFault(41, {FakeMaster::Drop, 0, 0});
        QVERIFY(addMaster(*window, addresses.at(index), fakes.back()->tcpUrl()));
    }
    window->getObxManager()->getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    // An unanswered identity question runs out of retries at once.
    for (MyTreatComPc* taskManager : window->getTaskManagers())
        taskManager->setRetryTickMs(TestMain::scaledMs(2));

    // The rows of the lost masters as each box is shown.
    QStringList rowsAtBox;
    // A script of its own, installed over the one from init(). It refers to the window and the
    // fakes, and being declared after them it is destroyed before them.
    ListAtEachBox answers([&] {
        for (const int index : closing) {
            const MyMultiMasterData row = mastersList(*window)->getData(addresses.at(index));
            // State and reason in one string, so a single comparison of its beginning tells
            // whether the row was already closed.
            rowsAtBox << MyZvFtdi::getSessionStateName(row.getCurrentSessionState()) + " - " + row.getInfo();
        }
    });
    answers.install();
    window->connectToPorts();
    for (int index = 0; index < addresses.size(); ++index) {
        if (!silent.contains(index))
            QVERIFY(TestMain::waitFor([&]() { return commands(*fakes.at(size_t(index))).contains(128); }, 5000));
    }
    QStringList lines;
    // Shadows the helper of the same name for the rest of this function: it takes the index of a
    // master and not its address.
    const auto nameOf = [&](int index) {
        return window->getObxManager()->getModuleFromAddress(addresses.at(index))->getModuleNameWithAdr(false, false);
    };
    for (const int index : silent) {
        // Refused first; then its deadline, shortened, closes it as not answering.
        QTRY_COMPARE_WITH_TIMEOUT(titles(answers), QStringList({"Connection"}), TestMain::scaledMs(5000));
        lines << nameOf(index) + ": the master on its connection did not give its address ("
                + QString::number(addresses.at(index), 16).rightJustified(8, '0')
                + " expected). Nothing is sent through this connection; it is checked again when it reconnects.";
        // A session that gets no identity is refused but kept open. Shortening its answer time now
        // makes it close as well, so both events fall into one case.
        MyTreatComPc* taskManager = window->getTaskManager(addresses.at(index));
        QVERIFY(taskManager->isConnected());
        taskManager->setAnswerTimeoutMs(TestMain::scaledMs(50));
        QTRY_VERIFY_WITH_TIMEOUT(!taskManager->isConnected(), TestMain::scaledMs(5000));
        // The list shows the session closed and why.
        const MyMultiMasterData row = mastersList(*window)->getData(addresses.at(index));
        QCOMPARE(int(row.getCurrentSessionState()), int(MyZvFtdi::SessionClosed));
        // The time is told in whole seconds: the deadline, shortened to a small part of a second,
        // reads as 1 s.
        QVERIFY2(row.getInfo().contains("The master has not answered for 1 s"), qPrintable(row.getInfo()));
    }
    for (const int index : closing) {
        fakes.at(size_t(index))->closeAll();
        lines << "The connection to " + nameOf(index) + " was lost: Connection closed by the master.";
    }
    QTRY_COMPARE(titles(answers), QStringList({"Connection"}));
    // A second box would come only after the gathering time. Waiting that long makes the single
    // title in the list mean something.
    TestMain::timersOfAtMostFired(MainWindow::getSessionErrorGatherMs());
    // One box for the masters lost together, or for one session refused
    // then closed, each named in plain words.
    QCOMPARE(titles(answers), QStringList({"Connection"}));
    QStringList told = answers.asked.first().text.split('\n');
    told.sort();
    lines.sort();
    QCOMPARE(told, lines);
    // The list showed the loss before the box.
    for (const QString& row : qAsConst(rowsAtBox))
        QVERIFY2(row.startsWith("SessionClosed"), qPrintable(row));
    // Each master that was neither closed nor silent is still connected: losing one session does
    // not touch the others.
    for (int index = 0; index < addresses.size(); ++index)
        QCOMPARE(window->getTaskManager(addresses.at(index))->isConnected(),
                 !closing.contains(index) && !silent.contains(index));
}

void TstMainWindowConnect::multiMasterRuleAndDelete()
{
    auto window = makeWindow();
    QAction* multiMaster = action(*window, "actionMulti_Master");
    QVERIFY(addMaster(*window, 0x54000201, QUrl("ws://10.0.0.1:1")));
    MyBaseJervNgModule* xjerv05 = addMaster(*window, 0x67000002, QUrl("ws://10.0.0.2:1"));
    QVERIFY(xjerv05);
    // This type of master brings a built-in module with it. Its address is noted now, because it
    // can no longer be read once the master is deleted.
    QCOMPARE(xjerv05->getChildModules().size(), 1);
    const quint32 builtIn = xjerv05->getChildModules().cbegin().value()->getAbsoluteAdr();
    window->getObxManager()->getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    QCOMPARE(window->getTaskManagers().size(), 2);
    // With two masters in the project the mode cannot be switched off, so its action is disabled;
    // it becomes available again when one of them is deleted.
    QVERIFY(!multiMaster->isEnabled());

    // Adding a master already in the table changes nothing.
    QVERIFY(!window->addComPorts(*xjerv05));

    // No leaves everything as it is. Yes removes the task manager, the row, the master and its
    // built-in module from the project.
    m_answers->addAnswer(MyUserQuestion::No);
    emit mastersList(*window)->requestDelXjerv(0x67000002);
    QCOMPARE(titles(*m_answers), QStringList({"Confirmation"}));
    QCOMPARE(window->getTaskManagers().size(), 2);

    m_answers->addAnswer(MyUserQuestion::Yes);
    emit mastersList(*window)->requestDelXjerv(0x67000002);
    QVERIFY(multiMaster->isEnabled());
    QVERIFY(!window->getTaskManager(0x67000002));
    QVERIFY(!hasRow(*window, 0x67000002));
    QVERIFY(!window->getObxManager()->getModuleFromAddress(quint32(0x67000002)));
    QVERIFY(!window->getObxManager()->getModuleFromAddress(builtIn));
    QVERIFY(window->getObxManager()->isModified());

    // A row without task manager still goes.
    window->delComPortsFromSerial(0x12345678);
    QVERIFY(hasRow(*window, 0x54000201));
    window->delComPortsFromSerial(0x54000201);
    QVERIFY(!hasRow(*window, 0x54000201));
    QVERIFY(window->getTaskManagers().isEmpty());
    QVERIFY(multiMaster->isEnabled());
}

void TstMainWindowConnect::deletingAUsedMasterIsRefused()
{
    auto window = makeWindow();
    MyBaseJervNgModule* master = addMaster(*window, 0x54000201, QUrl("ws://10.0.0.1:1"));
    QBaseModule* child = window->getObxManager()->CreateModuleItem(QBaseModuleDefs::ModuleType(1), 5, QVersionNumber(2));
    QVERIFY(child);
    // One module that depends on the master is enough to keep it from being deleted. The address
    // in the expected log line is written in hexadecimal.
    child->assignNewParentModule(master);
    window->obxAfterReadStuff();
    window->getObxManager()->setModified(false);
    QTest::ignoreMessage(QtWarningMsg, "Can not remove in-use module: 54000201");
    emit mastersList(*window)->requestDelXjerv(0x54000201);
    QCOMPARE(titles(*m_answers), QStringList({"Error"}));
    QCOMPARE(m_answers->asked.first().text, QString("This module can not be removed as it is still used in application"));
    // After the refusal all three places still have the master: the table of task managers, the
    // project and, unmodified, its saved state.
    QVERIFY(window->getTaskManager(0x54000201));
    QCOMPARE(window->getObxManager()->getModuleFromAddress(quint32(0x54000201)), master);
    QVERIFY(!window->getObxManager()->isModified());
}

void TstMainWindowConnect::addAndReplaceMasters_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<quint32>("key");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<quint32>("urlAt");
    QTest::addColumn<quint32>("gone");

    // The last two columns are addresses, with 0 for none. urlAt tells which master has the new
    // URL afterwards, and 0 there means the edit was rejected; gone is the address that must have
    // vanished.
    QTest::newRow("replace, same serial") << false << 0x54000201u << "54000201" << 0x54000201u << 0u;
    QTest::newRow("replace, new serial") << false << 0x54000201u << "54000009" << 0x54000009u << 0x54000201u;
    QTest::newRow("replace, serial in use") << false << 0x54000201u << "54000202" << 0u << 0u;
    QTest::newRow("replace, serial 0") << false << 0x54000201u << "00000000" << 0u << 0u;
    QTest::newRow("add, new serial") << true << 0u << "54000009" << 0x54000009u << 0u;
    // Adding the serial of a master that exists does not make a second one: the existing master
    // takes the new URL. Replacing one master by the serial of another is rejected.
    QTest::newRow("add, serial of a master") << true << 0u << "54000202" << 0x54000202u << 0u;
    QTest::newRow("add, serial 0") << true << 0u << "00000000" << 0u << 0u;
}

void TstMainWindowConnect::addAndReplaceMasters()
{
    QFETCH(bool, add);
    QFETCH(quint32, key);
    QFETCH(QString, edited);
    QFETCH(quint32, urlAt);
    QFETCH(quint32, gone);
    const QUrl newUrl("ws://10.0.0.9:17481");
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, QUrl("ws://10.0.0.1:1")));
    QVERIFY(addMaster(*window, 0x54000202, QUrl("ws://10.0.0.2:1")));
    window->getObxManager()->getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    window->getObxManager()->setModified(false);
    // One driver serves all the rows, since adding and replacing open the same editor.
    m_answers->setDriver("MyCustomPortEditor", portEditorDriver(newUrl.toString(), edited));

    if (add)
        emit mastersList(*window)->requestAddXjerv();
    else
        emit mastersList(*window)->requestReplaceXjerv(key);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyCustomPortEditor"}));

    MyObxManager& project = *window->getObxManager();
    if (urlAt != 0) {
        QVERIFY(window->getTaskManager(urlAt));
        QCOMPARE(window->getTaskManager(urlAt)->getUrl(false), newUrl);
        auto* master = dynamic_cast<MyBaseJervNgModule*>(project.getModuleFromAddress(urlAt));
        QVERIFY(master);
        QCOMPARE(master->getAssociatedPort().getUrl(false), newUrl);
        QCOMPARE(master->getAssociatedPort().getSerial(), urlAt);
        QVERIFY(hasRow(*window, urlAt));
        // The modified flag is checked for a replacement; for an addition this line holds in any
        // case.
        QVERIFY(project.isModified() || add);
    } else {
        QCOMPARE(window->getTaskManagers().size(), 2);
        QCOMPARE(window->getTaskManager(0x54000201)->getUrl(false), QUrl("ws://10.0.0.1:1"));
        QCOMPARE(window->getTaskManager(0x54000202)->getUrl(false), QUrl("ws://10.0.0.2:1"));
        QVERIFY(!project.isModified());
    }
    if (gone != 0) {
        QVERIFY(!project.getModuleFromAddress(gone));
        QVERIFY(!window->getTaskManager(gone));
        QVERIFY(!hasRow(*window, gone));
    }
    // Whatever the row did, each master of the project has one task manager, and no task manager
    // is left without a master.
    QCOMPARE(project.getMasterModuleList().size(), window->getTaskManagers().size());
}

void TstMainWindowConnect::replacedAddressOfAnOpenSessionIsAskedAgain_data()
{
    // The answer to "Serial numbers mismatch" once the session's master is kept under the new address.
    QTest::addColumn<int>("adopt");
    QTest::addColumn<quint32>("key");
    QTest::addColumn<int>("identity");
    // With No the master stays under the new address 0x54000009 and is refused, as the connection
    // leads to another one. With Yes it goes back to 0x54000201, the address that really answers.
    QTest::newRow("No") << int(MyUserQuestion::No) << 0x54000009u << int(MyTreatComPc::IdentityRefused);
    QTest::newRow("Yes") << int(MyUserQuestion::Yes) << 0x54000201u << int(MyTreatComPc::IdentityConfirmed);
}

void TstMainWindowConnect::replacedAddressOfAnOpenSessionIsAskedAgain()
{
    QFETCH(int, adopt);
    QFETCH(quint32, key);
    QFETCH(int, identity);
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(0x54000201);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, fake.tcpUrl()));
    window->obxAfterReadStuff();
    emit mastersList(*window)->requestConnect(0x54000201, true);
    QVERIFY(TestMain::waitFor([&]() { return commands(fake).contains(128); }, 5000));
    fake.clearReceived();
    m_answers->asked.clear();

    // The port now names another master; the session still reaches the first.
    m_answers->setDriver("MyCustomPortEditor", portEditorDriver(fake.tcpUrl().toString(), "54000009"));
    m_answers->addAnswer(MyUserQuestion::Button(adopt));
    emit mastersList(*window)->requestReplaceXjerv(0x54000201);
    // Adopted, the master and its session go back under the address it gave.
    QTRY_VERIFY(window->getTaskManager(key) && int(window->getTaskManager(key)->getSessionIdentity()) == identity);
    QCOMPARE(window->getTaskManagers().size(), 1);
    QCOMPARE(titles(*m_answers).first(), QString("Serial numbers mismatch"));
    // The first thing sent after the edit is the identity question, not a command that relies on
    // the old answer.
    QCOMPARE(commands(fake).first(), 41);
    if (identity == MyTreatComPc::IdentityRefused) {
        QTRY_COMPARE_WITH_TIMEOUT(titles(*m_answers), QStringList({"Serial numbers mismatch", "Connection"}),
                                  TestMain::scaledMs(5000));
        QVERIFY(TestMain::markersPassed({&fake}));
        TestMain::timersOfAtMostFired(MainWindow::getSessionErrorGatherMs());
        QCOMPARE(commands(fake), QList<int>({41}));
        QCOMPARE(titles(*m_answers), QStringList({"Serial numbers mismatch", "Connection"}));
        QVERIFY2(m_answers->asked.last().text.contains("is 54000201, not 54000009."),
                 qPrintable(m_answers->asked.last().text));
    }
}

void TstMainWindowConnect::editedPortOfAConnectedMaster_data()
{
    QTest::addColumn<bool>("busy");
    // The master moved to another address of the site: the session follows it.
    QTest::newRow("applied: the session reopens on the new address") << false;
    // A transfer runs on the session: closing it would cut the transfer.
    QTest::newRow("refused: a transfer runs on the session") << true;
}

void TstMainWindowConnect::editedPortOfAConnectedMaster()
{
    QFETCH(bool, busy);
    constexpr quint32 key = 0x54000201;
    constexpr quint32 emitter = 0x25000301;
    FakeMaster before;
    FakeMaster after;
    // Two fakes on one machine need different host addresses here, since the row's host name is
    // what tells which of them the session belongs to.
    QVERIFY(after.setListenAddress(QHostAddress(QStringLiteral("127.0.0.2"))));
    for (FakeMaster* fake : {&before, &after}) {
        fake->setAbsoluteAddress(key);
        QVERIFY(fake->listen());
    }
    auto window = makeWindow();
    MyBaseJervNgModule* master = addMaster(*window, key, before.tcpUrl());
    QVERIFY(master);
    QBaseModule* ir = window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XFYRO01, emitter, QVersionNumber(2));
    QVERIFY(ir);
    // The link between module and master is set on both sides: the module gets its parent, and the
    // master lists it as a child.
    ir->setParentModule(master);
    master->addChildModule(ir);
    window->obxAfterReadStuff();
    emit mastersList(*window)->requestConnect(key, true);
    MyTreatComPc* taskManager = window->getTaskManager(key);
    // The identification runs to its end before any other flow may send.
    QVERIFY(TestMain::waitFor([&]() { return taskManager->getSessionIdentity() == MyTreatComPc::IdentityConfirmed
                                           && !taskManager->isIdentifying(); },
                            TestMain::scaledMs(10000)));
    if (busy) {
        // The emitter never answers: its codes' write stays under way.
        before.setNextFramesFault(1000, FakeMaster::drop());
        QCOMPARE(taskManager->subTask_WriteIrCode(ir, QByteArray(64, '\0')), MyTreatComPc::ComSuccess);
        QVERIFY(taskManager->getCurrentSubTask() != MyTreatComPc::SubTaskNone);
    }
    window->getObxManager()->setModified(false);
    m_answers->asked.clear();
    after.clearReceived();

    const QUrl moved = after.tcpUrl();
    m_answers->setDriver("MyCustomPortEditor", portEditorDriver(moved.toString(), "54000201"));
    m_answers->addAnswer(MyUserQuestion::Ok);
    emit mastersList(*window)->requestReplaceXjerv(key);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyCustomPortEditor"}));
    // The task manager is kept whether the new port was applied or not; only its URL may change.
    QCOMPARE(window->getTaskManager(key), taskManager);

    if (busy) {
        // Told, and the project, the row and the session stay on the old address.
        QCOMPARE(titles(*m_answers), QStringList({"Connection"}));
        QCOMPARE(m_answers->asked.first().text,
                 "The port of " + master->getModuleNameWithAdr(false, false)
                     + " was not changed: a transfer is running on its connection.");
        // A refused edit has to leave every place on the old address, not just the session: the
        // task manager, the project's port, the row and the modified flag.
        QCOMPARE(taskManager->getUrl(false), before.tcpUrl());
        QVERIFY(taskManager->isConnected());
        QCOMPARE(master->getAssociatedPort().getUrl(false), before.tcpUrl());
        QCOMPARE(mastersList(*window)->getData(key).getHostname(), QString("127.0.0.1"));
        QVERIFY(!window->getObxManager()->isModified());
        // There is no event to wait for when nothing is to happen, so a short time is given in
        // which a wrong connection would show up.
        QTest::qWait(100);
        QCOMPARE(after.clientCount(), 0);
        return;
    }
    // The session closed, reopened on the new address and asked who it is there.
    QVERIFY(TestMain::waitFor(
        [&]() {
            return taskManager->isConnected() && commands(after).contains(41)
                && taskManager->getSessionIdentity() == MyTreatComPc::IdentityConfirmed;
        },
        TestMain::scaledMs(10000)));
    // The identity question comes first on the new address as well: being at the address that was
    // typed is no proof of being the right master.
    QCOMPARE(commands(after).first(), 41);
    QCOMPARE(taskManager->getUrl(false), moved);
    // The old address has no client left, so the session was moved and not opened a second time.
    QCOMPARE(before.clientCount(), 0);
    QCOMPARE(master->getAssociatedPort().getUrl(false), moved);
    QCOMPARE(mastersList(*window)->getData(key).getHostname(), QString("127.0.0.2"));
    QVERIFY(window->getObxManager()->isModified());
    // A loss the user asked for is no lost connection.
    QVERIFY2(!titles(*m_answers).contains("Connection"), qPrintable(titles(*m_answers).join(", ")));
}

void TstMainWindowConnect::movedMasterCorrectedFromTheRefusal_data()
{
    QTest::addColumn<bool>("multiMaster");
    // The answer to the refusal's offer, and whether the port editor's OK or Cancel is pressed.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accept");
    // Three ways to answer in each of the two modes give six rows. The editor is offered in both,
    // though the masters list itself matters mostly with several masters.
    for (const bool multiMaster : {false, true}) {
        const char* mode = multiMaster ? "Multi Master" : "single master";
        QTest::addRow("%s: address edited, OK", mode) << multiMaster << int(MyUserQuestion::Yes) << true;
        QTest::addRow("%s: address edited, Cancel", mode) << multiMaster << int(MyUserQuestion::Yes) << false;
        QTest::addRow("%s: offer declined", mode) << multiMaster << int(MyUserQuestion::No) << false;
    }
}

// The site's master moved; another master now answers at its stored address.
// The refusal offers the masters list's port editor, in either mode: OK
// stores the new address and reopens the session there, Cancel or No change
// nothing.
void TstMainWindowConnect::movedMasterCorrectedFromTheRefusal()
{
    QFETCH(bool, multiMaster);
    QFETCH(int, answer);
    QFETCH(bool, accept);
    constexpr quint32 key = 0x54000201;
    FakeMaster stranger;
    FakeMaster moved;
    QVERIFY(moved.setListenAddress(QHostAddress(QStringLiteral("127.0.0.2"))));
    stranger.setAbsoluteAddress(0x54000299);
    moved.setAbsoluteAddress(key);
    QVERIFY(stranger.listen());
    QVERIFY(moved.listen());
    auto window = makeWindow();
    MyBaseJervNgModule* master = addMaster(*window, key, stranger.tcpUrl());
    QVERIFY(master);
    window->getObxManager()->getParamGlobal().setMultiMaster(multiMaster);
    window->obxAfterReadStuff();
    window->getObxManager()->setModified(false);
    // The project as it would be saved, taken before anything happens. After Cancel or No it must
    // come out the same to the last byte.
    const QByteArray before = projectBytes(*window->getObxManager());
    QVERIFY(!before.isEmpty());
    QSignalSpy status(window->findChild<QStatusBar*>("statusBar"), &QStatusBar::messageChanged);
    // The master at the old address is of the same type: not this one, says the installer.
    m_answers->addAnswer(MyUserQuestion::No);
    // The answers are used in the order queued: the first No is for "Serial numbers mismatch",
    // this one is for the offer to edit the address.
    m_answers->addAnswer(MyUserQuestion::Button(answer));
    m_answers->setDriver("MyCustomPortEditor", portEditorTyping(moved.tcpUrl().toString(), "54000201", accept));

    emit mastersList(*window)->requestConnect(key, true);
    QVERIFY(TestMain::waitFor([&] { return firstTitled(*m_answers, "Connection"); }, TestMain::scaledMs(5000)));
    // Copied, because boxes that follow would be appended to the list this one lives in.
    const MyUserQuestion::Question refusal = *firstTitled(*m_answers, "Connection");
    const QString name = nameOf(*window, key);
    QCOMPARE(refusal.text, name + ": the master on its connection is 54000299, not 54000201. Nothing is sent through "
                                  "this connection; it is checked again when it reconnects.");
    QCOMPARE(refusal.informativeText, "Do you want to edit the address of " + name + " now?");
    QCOMPARE(refusal.buttons, MyUserQuestion::Yes | MyUserQuestion::No);
    // The editor opens straight from the refusal box, and only after Yes.
    QCOMPARE(m_answers->dialogsRun,
             answer == MyUserQuestion::Yes ? QStringList({"MyCustomPortEditor"}) : QStringList());
    MyTreatComPc* taskManager = window->getTaskManager(key);
    QVERIFY(taskManager);

    if (!accept) {
        // Nothing stored, nothing reopened: the refused session stays as it was.
        QCOMPARE(projectBytes(*window->getObxManager()), before);
        QVERIFY(!window->getObxManager()->isModified());
        QCOMPARE(master->getAssociatedPort().getUrl(false), stranger.tcpUrl());
        // The refusal stays in force: declining to correct the address does not make the wrong
        // master acceptable.
        QCOMPARE(int(taskManager->getSessionIdentity()), int(MyTreatComPc::IdentityRefused));
        QCOMPARE(moved.clientCount(), 0);
        QCOMPARE(commands(moved), QList<int>());
        return;
    }
    // Stored, and the session reopened on the new address is the master's own.
    QVERIFY(TestMain::waitFor(
        [&] {
            return taskManager->isConnected() && taskManager->getSessionIdentity() == MyTreatComPc::IdentityConfirmed
                && commands(moved).contains(128);
        },
        TestMain::scaledMs(10000)));
    // The same task manager now talks to the other fake, asks it who it is, and finds the address
    // the project had all along.
    QCOMPARE(window->getTaskManager(key), taskManager);
    QCOMPARE(commands(moved).first(), 41);
    QCOMPARE(taskManager->getUrl(false), moved.tcpUrl());
    QCOMPARE(master->getAssociatedPort().getUrl(false), moved.tcpUrl());
    QCOMPARE(master->getAbsoluteAdr(), key);
    QVERIFY(window->getObxManager()->isModified());
    QTRY_COMPARE(stranger.clientCount(), 0);
    QCOMPARE(mastersList(*window)->getData(key).getHostname(), QString("127.0.0.2"));
    QCOMPARE(titles(*m_answers), QStringList({"Serial numbers mismatch", "Connection"}));
    QVERIFY(status.size() > 0);
    // The last thing the status bar says is that the master is connected, so the texts of the
    // refused session do not linger.
    QCOMPARE(status.last().first().toString(), name + ": Connected.");
}

void TstMainWindowConnect::pcActiveThroughAnEditedPort_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("reopened: live status goes on") << true;
    QTest::newRow("not reopened: live status ends, told") << false;
}

// The only connected master's port edited while PC-active is on: the session
// closes to reopen on the new port, and live status goes on with it, or ends
// with a box when it does not open.
void TstMainWindowConnect::pcActiveThroughAnEditedPort()
{
    QFETCH(bool, reachable);
    constexpr quint32 key = 0x54000201;
    FakeMaster before;
    FakeMaster after;
    QVERIFY(after.setListenAddress(QHostAddress(QStringLiteral("127.0.0.2"))));
    for (FakeMaster* fake : {&before, &after}) {
        fake->setAbsoluteAddress(key);
        QVERIFY(fake->listen());
    }
    // A port nobody listens on any more refuses the connection at once.
    QTcpServer closed;
    // Listening once lets the system pick a free port number. After close() nobody answers there,
    // and the attempt to connect fails at once instead of running into a timeout.
    QVERIFY(closed.listen(QHostAddress(QStringLiteral("127.0.0.2"))));
    const QString nowhere = QStringLiteral("tcp://127.0.0.2:%1").arg(closed.serverPort());
    closed.close();
    auto window = makeWindow();
    MyBaseJervNgModule* master = addMaster(*window, key, before.tcpUrl());
    QVERIFY(master);
    // PC-active needs a project with something to show.
    QBaseModule* ir =
        window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x25000301, QVersionNumber(2));
    QVERIFY(ir);
    ir->setParentModule(master);
    master->addChildModule(ir);
    window->obxAfterReadStuff();
    emit mastersList(*window)->requestConnect(key, true);
    MyTreatComPc* taskManager = window->getTaskManager(key);
    QVERIFY(TestMain::waitFor([&] { return commands(before).contains(128); }, TestMain::scaledMs(10000)));
    // Switching the mode on would otherwise show its help box, which would mix with the boxes
    // counted below.
    window->getSettings().setDontShow(QIniSettings::DialogPcActive, true);
    QAction* pcActive = action(*window, "actionPC_Active");
    pcActive->setChecked(true);
    QVERIFY(window->isPcActive());
    // From here on the list holds only what the edit brings about.
    m_answers->asked.clear();

    m_answers->setDriver("MyCustomPortEditor",
                         portEditorTyping(reachable ? after.tcpUrl().toString() : nowhere, "54000201", true));
    emit mastersList(*window)->requestReplaceXjerv(key);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyCustomPortEditor"}));
    if (reachable) {
        QVERIFY(TestMain::waitFor(
            [&] {
                return taskManager->getSessionIdentity() == MyTreatComPc::IdentityConfirmed
                    && commands(after).contains(128);
            },
            TestMain::scaledMs(10000)));
        // The session was closed for a moment, with no other master connected. The mode survives
        // that, because the closing was part of the edit and the session came back.
        QVERIFY(pcActive->isChecked());
        QVERIFY(window->isPcActive());
        QVERIFY(titles(*m_answers).isEmpty());
        return;
    }
    // When the new port does not open there is no session to wait for. The mode ends then, and the
    // box gives the reason under the master's name.
    QVERIFY(TestMain::waitFor([&] { return firstTitled(*m_answers, "Connection"); }, TestMain::scaledMs(10000)));
    QVERIFY2(firstTitled(*m_answers, "Connection")->text.startsWith("Unable to connect to " + nameOf(*window, key)),
             qPrintable(firstTitled(*m_answers, "Connection")->text));
    QVERIFY(!taskManager->isConnected());
    QVERIFY(!pcActive->isChecked());
    QVERIFY(!window->isPcActive());
}

void TstMainWindowConnect::sessionTextsAtEachMoment_data()
{
    // How many masters the project holds; the first one made is the one
    // followed through its session. The status bar's last words of it, and
    // its row's second line, at that moment.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("row");
    const QString name = QStringLiteral("<master>: ");
    // Each moment is tried with one master and with eight, as the order of the rows and the right
    // name in the status bar only matter with several.
    for (const int count : {1, 8}) {
        const QByteArray masters = count == 1 ? "one master" : "eight masters";
        QTest::addRow("%s, connecting", masters.constData())
            << count << "connecting" << name + "Connecting." << "Connecting";
        QTest::addRow("%s, asked who it is", masters.constData())
            << count << "checking" << name + "Connected, checking that it is this master."
            << "Connected, checking that it is this master";
        QTest::addRow("%s, identified", masters.constData())
            << count << "identified" << name + "Connected." << "Connected";
        QTest::addRow("%s, refused", masters.constData())
            << count << "refused" << name + "the master on its connection is 54000299, not 54000201."
            << "Refused: the master on its connection is 54000299, not 54000201";
        QTest::addRow("%s, lost", masters.constData())
            << count << "lost" << name + "Not connected (Connection closed by the master)."
            << "Not connected: Connection closed by the master";
        // Both texts stay empty: once another project is open, nothing may be said of the masters
        // of the old one.
        QTest::addRow("%s, another project opened", masters.constData())
            << count << "another project" << QString() << QString();
    }
}

// What the status bar and the masters list say of a session is true at every
// moment: "Connected." only for a master that said it is the one the project
// names, the rows in the project's order and whole, nothing of a project
// once another is open.
void TstMainWindowConnect::sessionTextsAtEachMoment()
{
    QFETCH(int, count);
    QFETCH(QString, moment);
    QFETCH(QString, status);
    QFETCH(QString, row);
    // Made in an order that is neither the addresses' nor a hash's.
    const QList<quint32> all{0x54000201, 0x54000207, 0x54000203, 0x54000208,
                             0x54000202, 0x54000206, 0x54000204, 0x54000205};
    // The first address of the list is the master that is followed, and it is there with either
    // count.
    const QList<quint32> addresses = all.mid(0, count);
    std::vector<std::unique_ptr<FakeMaster>> fakes;
    auto window = makeWindow();
    for (int index = 0; index < count; ++index) {
        fakes.push_back(std::make_unique<FakeMaster>());
        FakeMaster& fake = *fakes.back();
        QVERIFY(fake.listen());
        // Only the followed master is given a wrong address, and only for the refusal; the others
        // are always what the project expects.
        fake.setAbsoluteAddress(index == 0 && moment == "refused" ? 0x54000299 : addresses.at(index));
        MyBaseJervNgModule* master = addMaster(*window, addresses.at(index), fake.tcpUrl());
        QVERIFY(master);
        // A long name, as sites give them, wider than the pane.
        master->setModuleName(QStringLiteral("Master of the east wing, cellar rack %1, behind the boiler").arg(index));
    }
    FakeMaster& followed = *fakes.front();
    // The answer to the identity question is held back, so the session stays in the state between
    // open and confirmed while the texts are read.
    if (moment == "checking")
        followed.setCommandFault(41, FakeMaster::hold());
    window->getObxManager()->getParamGlobal().setMultiMaster(count > 1);
    window->obxAfterReadStuff();
    // The masters added above have modified the project. The flag is cleared so that opening a new
    // project later starts from an unmodified one.
    window->getObxManager()->setModified(false);
    // The size is fixed and the window really shown, as the width of the list decides below
    // whether a row fits.
    window->resize(900, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const quint32 key = addresses.first();
    const QString name = nameOf(*window, key);
    status.replace("<master>", name);

    // Each time the bar says a master is connected, that master's session is
    // open and its master said it is the one the project names.
    QStatusBar* bar = window->findChild<QStatusBar*>("statusBar");
    QStringList names;
    for (const quint32 address : addresses)
        names << nameOf(*window, address);
    QStringList untrue;
    QStringList followedSaid;
    // Goes before the lists it fills, the window's end still changing the bar.
    auto listener = std::make_unique<QObject>();
    connect(bar, &QStatusBar::messageChanged, listener.get(), [&](const QString& message) {
        for (int index = 0; index < addresses.size(); ++index) {
            const quint32 address = addresses.at(index);
            const QString& text = names.at(index);
            // The bar speaks of one master at a time and starts with its name. The colon in the
            // comparison keeps a name from matching another that merely begins the same way.
            if (!message.startsWith(text + ": "))
                continue;
            const MyTreatComPc* taskManager = window->getTaskManager(address);
            // Checked at the moment the text appears. Looking at the end would miss a "Connected."
            // that was shown too early and had become true in the meantime.
            if (message == text + ": Connected."
                && !(taskManager && taskManager->isConnected()
                     && taskManager->getSessionIdentity() == MyTreatComPc::IdentityConfirmed))
                untrue << message;
            if (address == key)
                followedSaid << message;
        }
    });

    window->connectToPorts();
    MyTreatComPc* taskManager = window->getTaskManager(key);
    const auto allIdentified = [&] {
        for (const auto& fake : fakes) {
            if (!commands(*fake).contains(128))
                return false;
        }
        return true;
    };
    if (moment == "checking") {
        QVERIFY(TestMain::waitFor(
            [&] {
                return taskManager->isConnected() && commands(followed).contains(41)
                    && taskManager->getSessionIdentity() == MyTreatComPc::IdentityPending;
            },
            TestMain::scaledMs(10000)));
    } else if (moment == "refused") {
        QVERIFY(TestMain::waitFor([&] { return firstTitled(*m_answers, "Connection"); }, TestMain::scaledMs(10000)));
    } else if (moment != "connecting") {
        // All eight have to be identified first, so that the loss or the change of project happens
        // in a settled window.
        QVERIFY(TestMain::waitFor(allIdentified, TestMain::scaledMs(10000)));
        if (moment == "lost") {
            followed.closeAll();
            QVERIFY(TestMain::waitFor([&] { return firstTitled(*m_answers, "Connection"); },
                                      TestMain::scaledMs(10000)));
        } else if (moment == "another project") {
            window->findChild<QAction*>("actionNew")->trigger();
        }
    }

    // Every text seen since the start has been judged by the listener; the list is empty when none
    // of them promised too much.
    QVERIFY2(untrue.isEmpty(), qPrintable(untrue.join('\n')));
    const QList<QPair<quint32, QString>> rows = listRows(*window);
    if (moment == "another project") {
        // Nothing is said of the masters of the project that was closed.
        QVERIFY2(bar->currentMessage().isEmpty(), qPrintable(bar->currentMessage()));
        for (const auto& shown : rows)
            QVERIFY2(!addresses.contains(shown.first), qPrintable(shown.second));
        return;
    }
    QVERIFY(!followedSaid.isEmpty());
    // The last text about this master is compared, not the bar's current one, which may already
    // speak of another master.
    QCOMPARE(followedSaid.last(), status);
    // The rows in the project's order, each saying its own state.
    QCOMPARE(rows.size(), count);
    for (int index = 0; index < count; ++index)
        QCOMPARE(rows.at(index).first, addresses.at(index));
    // A row has the name on its first line and the state below it; section() with 1 takes
    // everything after the first line break.
    QCOMPARE(rows.first().second.section('\n', 1), row);
    // Every row's whole text can be read: in its tooltip, and in the list,
    // which is not cut and scrolls sideways as far as the widest row.
    QListView* list = listView(*window);
    QCOMPARE(list->textElideMode(), Qt::ElideNone);
    int widest = 0;
    for (int index = 0; index < count; ++index) {
        const QModelIndex item = list->model()->index(index, 0);
        QCOMPARE(item.data(Qt::ToolTipRole).toString(), item.data().toString());
        // Each line is measured by itself, as the width needed is that of the longest line and not
        // of the whole text.
        for (const QString& line : item.data().toString().split('\n'))
            widest = qMax(widest, list->fontMetrics().horizontalAdvance(line));
    }
    // Makes sure the long names really do not fit. If they did, the check that follows would hold
    // without any scrolling.
    QVERIFY(widest > list->viewport()->width());
    // The visible width plus the farthest scroll position must reach the end of the widest line.
    QVERIFY2(list->viewport()->width() + list->horizontalScrollBar()->maximum() >= widest,
             qPrintable(QString("%1 + %2 < %3")
                            .arg(list->viewport()->width())
                            .arg(list->horizontalScrollBar()->maximum())
                            .arg(widest)));
}

// A wss master whose certificate this computer does not trust: the box names
// the master and says so in plain words, the help says what to do, and the
// TLS library's own words wait behind the details.
void TstMainWindowConnect::untrustedCertificateIsNamed()
{
    constexpr quint32 key = 0x54000201;
    FakeMaster fake;
    fake.setAbsoluteAddress(key);
    // Without TLS support there is no secure connection to try, so the case is skipped and not
    // failed.
    if (!fake.listenSecureForTests())
        QSKIP("No TLS on this system");
    auto window = makeWindow();
    QVERIFY(addMaster(*window, key, fake.wssUrl()));
    window->obxAfterReadStuff();
    emit mastersList(*window)->requestConnect(key, true);
    QVERIFY(TestMain::waitFor([&] { return firstTitled(*m_answers, "Connection"); }, TestMain::scaledMs(10000)));
    const MyUserQuestion::Question box = *firstTitled(*m_answers, "Connection");
    const QString name = nameOf(*window, key);
    QCOMPARE(box.text, "Unable to connect to " + name
                           + ": this computer does not trust the certificate of its secure connection.");
    QVERIFY2(box.informativeText.contains("trusts the certificate the master presents")
                 && box.informativeText.contains("local address"),
             qPrintable(box.informativeText));
    // The library's wording differs from system to system. Only the name in front and some text of
    // a reasonable length behind it are required.
    QVERIFY2(box.detailedText.startsWith(name + ": ") && box.detailedText.size() > name.size() + 10,
             qPrintable(box.detailedText));
    QCOMPARE(box.buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    QVERIFY(!window->getTaskManager(key)->isConnected());
    // The fake received no command at all: the connection ended before the first question could be
    // sent.
    QCOMPARE(commands(fake), QList<int>());
}

void TstMainWindowConnect::addWithoutMultiMasterModeDoesNothing()
{
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, QUrl("ws://10.0.0.1:1")));
    window->obxAfterReadStuff();
    // The editor could be answered if it opened. That dialogsRun stays empty therefore shows it
    // was not opened, rather than opened and cancelled.
    m_answers->setDriver("MyCustomPortEditor", portEditorDriver("ws://10.0.0.9:1", "54000009"));
    emit mastersList(*window)->requestAddXjerv();
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QCOMPARE(window->getTaskManagers().size(), 1);
}

void TstMainWindowConnect::remoteModeWithoutRemoteHost()
{
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, QUrl("ws://10.0.0.1:1"), QUrl("wss://home.example.org:17483")));
    QVERIFY(addMaster(*window, 0x54000202, QUrl("ws://10.0.0.2:1")));
    window->getObxManager()->getParamGlobal().setMultiMaster(true);
    window->obxAfterReadStuff();
    // The mode applies to all masters at once. The first has a remote URL and shows its host; the
    // second has none, and its row says so while its task manager still changes to the remote
    // target.
    emit mastersList(*window)->requestConnectMode(MyZvComDevice::TargetWan);
    QCOMPARE(mastersList(*window)->getData(0x54000201).getHostname(), QString("home.example.org"));
    QCOMPARE(mastersList(*window)->getData(0x54000202).getHostname(), QString("No remote IP!"));
    QCOMPARE(int(window->getTaskManager(0x54000202)->getComDevice().getCurrentTargetUrl()),
             int(MyZvComDevice::TargetWan));
    emit mastersList(*window)->requestConnectMode(MyZvComDevice::TargetLan);
    // Going back to the local mode restores the local host, so the missing remote address has not
    // overwritten it.
    QCOMPARE(mastersList(*window)->getData(0x54000202).getHostname(), QString("10.0.0.2"));
    QVERIFY(!window->getTaskManager(0x54000202)->isConnected());
}

void TstMainWindowConnect::connectingAnInvalidUrlEditsThePortFirst()
{
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, QUrl()));
    window->obxAfterReadStuff();
    // Cancelled: the join is still tried, and fails.
    emit mastersList(*window)->requestConnect(0x54000201, true);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyCustomPortEditor"}));
    QVERIFY(!window->getTaskManager(0x54000201)->isConnected());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to join URL"));
    // Joining by this direct call does not open the editor. The empty URL is reported in the log,
    // and the session ends in the closed state.
    window->connectToPort(0x54000201);
    QCOMPARE(int(window->getTaskManager(0x54000201)->getSessionState()), int(MyZvFtdi::SessionClosed));
}

void TstMainWindowConnect::multiMasterSwitch_data()
{
    QTest::addColumn<bool>("maintainLink");
    QTest::addColumn<bool>("withXupok");
    QTest::newRow("maintain link refuses") << true << false;
    QTest::newRow("without network master") << false << false;
    QTest::newRow("with network master") << false << true;
}

void TstMainWindowConnect::multiMasterSwitch()
{
    QFETCH(bool, maintainLink);
    QFETCH(bool, withXupok);
    auto window = makeWindow();
    MyObxManager& project = *window->getObxManager();
    // An XJERV05 has inputs and relays of its own to link.
    MyBaseJervNgModule* master = addMaster(*window, 0x67000201, QUrl("ws://10.0.0.1:1"));
    QVERIFY(master);
    MyParamXupok xupok = master->getXupokParam();
    // Two services are switched on. The switch to the mode must take away the plain one and leave
    // the other, so both have to be set beforehand.
    xupok.setServiceOptions(MyParamXupok::ServicePlainWireWss | MyParamXupok::ServiceConfigWss);
    master->setXupokParam(xupok);
    if (withXupok)
        QVERIFY(project.CreateModuleItem(QBaseModuleDefs::XUPOK02, 3, QVersionNumber(2)));
    if (maintainLink) {
        // Looks through the module's inputs and outputs for the first one of a type, so the case
        // does not depend on their numbering. A missing type gives null, which is checked before
        // the link is made.
        const auto firstOf = [](QBaseModule* module, QBaseIoDefs::TypeIo type) -> QBaseIo* {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                if (module->getIo(i)->getQBaseIoType() == type)
                    return module->getIo(i);
            }
            return nullptr;
        };
        QBaseIo* input = firstOf(master, QBaseIoDefs::TypeInputIo);
        QBaseIo* output = firstOf(master, QBaseIoDefs::TypeTorIo);
        QVERIFY(input && output);
        QBaseLink* link = QBaseLink::createValidLink<QLinkIoIo>(nullptr, &project, input, output);
        QVERIFY(link);
        // This action is the reason for the refusal: with such a link in the project the mode
        // cannot be switched on.
        link->setAction(QBaseLinkDefs::CMDMAINT);
        QVERIFY(input->addLink(link));
    }
    project.getParamGlobal().setCloudAllowed(1);
    window->obxAfterReadStuff();
    project.setModified(false);
    QAction* multiMaster = action(*window, "actionMulti_Master");
    multiMaster->setVisible(true);
    // Triggered as by the user, which first flips the check mark; after a refusal the window has
    // to set it back.
    multiMaster->trigger();

    QCOMPARE(multiMaster->isChecked(), !maintainLink);
    QCOMPARE(project.getParamGlobalConst().getMultiMaster(), !maintainLink);
    QCOMPARE(titles(*m_answers), maintainLink ? QStringList({"Multi-Master not available"}) : QStringList());
    QCOMPARE(multiMaster->isVisible(), !maintainLink);
    QCOMPARE(mastersList(*window)->isMultiMasterMode(), !maintainLink);
    QCOMPARE(master->getXupokParam().getServiceOptions().testFlag(MyParamXupok::ServicePlainWireWss), maintainLink);
    QVERIFY(master->getXupokParam().getServiceOptions().testFlag(MyParamXupok::ServiceConfigWss));
    QCOMPARE(project.isModified(), !maintainLink);
    // The cloud permission stays at 1 when the switch was refused or when a network master is in
    // the project, and drops to 0 otherwise. The || binds more tightly than the conditional, so
    // either flag is enough for the 1.
    QCOMPARE(int(project.getParamGlobalConst().getCloudAllowed()), maintainLink || withXupok ? 1 : 0);
}

void TstMainWindowConnect::eraseOneMaster()
{
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(0x54000201);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, fake.wsUrl()));
    window->obxAfterReadStuff();
    emit mastersList(*window)->requestConnect(0x54000201, true);
    QVERIFY(TestMain::waitFor([&]() { return commands(fake).contains(128); }, 5000));
    // Late frames of the identification must have arrived before the list is cleared, or they
    // would be taken for frames of the erase.
    QVERIFY(TestMain::markersPassed({&fake}));
    fake.clearReceived();

    m_answers->addAnswer(MyUserQuestion::No);
    emit mastersList(*window)->requestErase(0x54000201);
    const MyUserQuestion::Question ask = m_answers->asked.first();
    QCOMPARE(ask.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::YesToAll | MyUserQuestion::No));
    // The default is No, so pressing Enter without reading erases nothing.
    QCOMPARE(ask.defaultButton, MyUserQuestion::No);
    QVERIFY2(ask.text.startsWith("Do you really want to erase the application from the Master '"), qPrintable(ask.text));
    QVERIFY2(ask.text.endsWith("To remove the application from all connected Masters, click on 'Yes to All'"),
             qPrintable(ask.text));
    // Nothing was asked or erased.
    QVERIFY(TestMain::markersPassed({&fake}));
    QCOMPARE(commands(fake), QList<int>());

    m_answers->asked.clear();
    m_answers->addAnswer(MyUserQuestion::Yes);
    emit mastersList(*window)->requestErase(0x54000201);
    // The same title twice: the question first, then the message that it was done.
    QTRY_COMPARE(titles(*m_answers), QStringList({"Erase the application", "Erase the application"}));
    QCOMPARE(framesOf(fake, 31).size(), 1);
    // Seven bytes: the type byte of the master's address, 0x03 and five letters. The escape \x03
    // ends before the G, as that is no hexadecimal digit. A master of type 0x67 gets 0x67 in front
    // instead.
    QCOMPARE(framesOf(fake, 31).first().data, QByteArray("\x54\x03GUARD", 7));
    QVERIFY2(m_answers->asked.last().text.startsWith("Application erased from "), qPrintable(m_answers->asked.last().text));
    QCOMPARE(MainWindow::eraseApplicationPayload(0x67000001), QByteArray("\x67\x03GUARD", 7));
}

void TstMainWindowConnect::eraseEveryMaster()
{
    FakeMaster first;
    FakeMaster second;
    QVERIFY(first.listen());
    QVERIFY(second.listen());
    first.setAbsoluteAddress(0x54000201);
    second.setAbsoluteAddress(0x52000202);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, first.wsUrl()));
    QVERIFY(addMaster(*window, 0x52000202, second.tcpUrl()));
    window->obxAfterReadStuff();
    window->connectToPorts();
    QVERIFY(TestMain::waitFor([&]() { return commands(first).contains(128) && commands(second).contains(128); },
                            5000));
    m_answers->addAnswer(MyUserQuestion::YesToAll);
    // Without a task manager the box offers "Yes to all" and No only.
    window->performEraseApplication(0);
    // No single master is named by an address of 0, so the choice for one master is missing from
    // the box and its text speaks of all of them.
    QCOMPARE(m_answers->asked.first().buttons,
             MyUserQuestion::Buttons(MyUserQuestion::YesToAll | MyUserQuestion::No));
    QCOMPARE(m_answers->asked.first().text,
             QString("Do you really want to erase the application from all connected Masters ?"));
    // Three boxes: one question and one message for each of the two masters. Each was sent a
    // payload starting with its own type byte, 0x54 and 0x52.
    QTRY_COMPARE(m_answers->asked.size(), 3);
    QCOMPARE(framesOf(first, 31).first().data, QByteArray("\x54\x03GUARD", 7));
    QCOMPARE(framesOf(second, 31).first().data, QByteArray("\x52\x03GUARD", 7));
}

void TstMainWindowConnect::eraseStopsAtTheFirstFailedSend()
{
    FakeMaster fake;
    QVERIFY(fake.listen());
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, QUrl("tcp://127.0.0.1:1")));
    QVERIFY(addMaster(*window, 0x54000202, QUrl("tcp://127.0.0.1:1")));
    window->obxAfterReadStuff();
    // The second master in table order is connected, the first is not.
    const quint32 second = window->getTaskManagers().keys().at(1);
    MyZvComDevice port = window->getTaskManager(second)->getComDevice();
    // Only this master gets a port where a fake listens; the first one keeps an address where
    // nothing answers.
    port.setUrl(fake.tcpUrl(), MyZvComDevice::TargetLan, true);
    QVERIFY(window->getTaskManager(second)->setComDevice(port));
    fake.setAbsoluteAddress(second);
    window->connectToPort(second);
    QVERIFY(TestMain::waitFor([&]() { return commands(fake).contains(128); }, 5000));
    QVERIFY(TestMain::markersPassed({&fake}));
    fake.clearReceived();
    m_answers->addAnswer(MyUserQuestion::YesToAll);
    window->performEraseApplication(window->getTaskManagers().keys().at(0));
    // Nothing was asked or erased.
    QVERIFY(TestMain::markersPassed({&fake}));
    QCOMPARE(commands(fake), QList<int>());
    // Just the question was asked. The first master failed at once, and the second was left alone
    // although it was connected and had been included by "Yes to all".
    QCOMPARE(m_answers->asked.size(), 1);
}

void TstMainWindowConnect::eraseReachesOnlyTheMasterNamed_data()
{
    // The project's masters in table order (the first is the one erased on
    // Yes), what the master on each one's connection answers at connection
    // and, when given, the identity data it answers later, or the fault its
    // later identity questions meet.
    QTest::addColumn<QList<quint32>>("masters");
    QTest::addColumn<QList<quint32>>("answering");
    QTest::addColumn<QByteArray>("laterIdentity");
    QTest::addColumn<int>("laterFault");
    // To "Serial numbers mismatch" at connection, when asked.
    QTest::addColumn<int>("adopt");
    QTest::addColumn<int>("erase");
    // The masters named in the refusal; none: the masters asked are erased.
    QTest::addColumn<QList<quint32>>("refused");

    const int yes = MyUserQuestion::Yes;
    const int no = MyUserQuestion::No;
    const int none = MyUserQuestion::NoButton;
    const int yesToAll = MyUserQuestion::YesToAll;
    // An empty list of refused masters, given a name so that the rows in which the erase goes
    // through read clearly.
    const QList<quint32> erased;
    const int ok = FakeMaster::NoFault;
    QTest::newRow("the master named") << QList<quint32>{0x54000201} << QList<quint32>{0x54000201} << QByteArray() << ok
                                      << none << yes << erased;
    // The user adopted the connected master's serial: the project names it.
    QTest::newRow("serial adopted at connection") << QList<quint32>{0x54000201} << QList<quint32>{0x54000299}
                                                  << QByteArray() << ok << yes << yes << erased;
    // The site's DHCP gave each master the other's address.
    QTest::newRow("connections swapped") << QList<quint32>{0x54000201, 0x54000202}
                                         << QList<quint32>{0x54000202, 0x54000201} << QByteArray() << ok << none << yes
                                         << QList<quint32>{0x54000201};
    QTest::newRow("another master of the same type") << QList<quint32>{0x54000201} << QList<quint32>{0x54000299}
                                                     << QByteArray() << ok << no << yes << QList<quint32>{0x54000201};
    QTest::newRow("an answer without address") << QList<quint32>{0x54000201} << QList<quint32>{0x54000201}
                                               << QByteArray("\x54\x00", 2) << ok << none << yes
                                               << QList<quint32>{0x54000201};
    QTest::newRow("no answer") << QList<quint32>{0x54000201} << QList<quint32>{0x54000201} << QByteArray()
                               << int(FakeMaster::Drop) << none << yes << QList<quint32>{0x54000201};
    QTest::newRow("session closed on the question") << QList<quint32>{0x54000201} << QList<quint32>{0x54000201}
                                                    << QByteArray() << int(FakeMaster::Close) << none << yes
                                                    << QList<quint32>{0x54000201};
    // Every master is asked first: the one that is right is not erased either.
    QTest::newRow("yes to all, one another master") << QList<quint32>{0x54000201, 0x52000202}
                                                    << QList<quint32>{0x54000201, 0x52000299} << QByteArray() << ok << no
                                                    << yesToAll << QList<quint32>{0x52000202};
    QTest::newRow("yes to all, connections swapped") << QList<quint32>{0x54000201, 0x54000202}
                                                     << QList<quint32>{0x54000202, 0x54000201} << QByteArray() << ok
                                                     << none << yesToAll << QList<quint32>{0x54000201, 0x54000202};
}

void TstMainWindowConnect::eraseReachesOnlyTheMasterNamed()
{
    QFETCH(QList<quint32>, masters);
    QFETCH(QList<quint32>, answering);
    QFETCH(QByteArray, laterIdentity);
    QFETCH(int, laterFault);
    QFETCH(int, adopt);
    QFETCH(int, erase);
    QFETCH(QList<quint32>, refused);
    std::vector<std::unique_ptr<FakeMaster>> fakes;
    auto window = makeWindow();
    for (int index = 0; index < masters.size(); ++index) {
        fakes.push_back(std::make_unique<FakeMaster>());
        QVERIFY(fakes.back()->listen());
        fakes.back()->setAbsoluteAddress(answering.at(index));
        QVERIFY(addMaster(*window, masters.at(index), fakes.back()->tcpUrl()));
    }
    window->getObxManager()->getParamGlobal().setMultiMaster(masters.size() > 1);
    window->obxAfterReadStuff();
    // The table's order is the erase's.
    QList<quint32> order = window->getTaskManagers().keys();
    QCOMPARE(order.size(), masters.size());
    if (adopt != MyUserQuestion::NoButton)
        m_answers->addAnswer(MyUserQuestion::Button(adopt));
    window->connectToPorts();
    // Identified, or refused at connection: another master, or No to adopting its serial.
    bool refusedAtConnection = false;
    for (int index = 0; index < masters.size(); ++index) {
        // Whether this connection is refused can be told from the row: another address answers and
        // the user does not adopt it. Such a master hears only the identity question, so the wait
        // is for 41 and not for 128.
        const bool other = answering.at(index) != masters.at(index) && adopt != MyUserQuestion::Yes;
        refusedAtConnection = refusedAtConnection || other;
        const FakeMaster& fake = *fakes.at(size_t(index));
        const int last = other ? 41 : 128;
        QVERIFY(TestMain::waitFor([&]() { return commands(fake).contains(last); }, TestMain::scaledMs(5000)));
    }
    QStringList connectionBoxes;
    if (adopt != MyUserQuestion::NoButton)
        connectionBoxes << "Serial numbers mismatch";
    // One box for every session refused together.
    if (refusedAtConnection)
        connectionBoxes << "Connection";
    // The boxes of the connection are awaited and later forgotten, so that the erase starts with
    // an empty list.
    QTRY_COMPARE_WITH_TIMEOUT(titles(*m_answers), connectionBoxes, TestMain::scaledMs(5000));
    // Adopted: the master, its task manager and its row take the connected master's address.
    const quint32 key = adopt == MyUserQuestion::Yes ? answering.first() : masters.first();
    QVERIFY(window->getTaskManager(key));
    order = window->getTaskManagers().keys();
    for (const auto& fake : fakes) {
        // The reply is built from the question this fake really received, which must be fetched
        // before clearReceived() drops it.
        if (!laterIdentity.isEmpty())
            fake->setScript(41, {FakeMaster::replyTo(framesOf(*fake, 41).first(), 42, laterIdentity).toWire()});
        fake->setCommandFault(41, {FakeMaster::FaultKind(laterFault), 0, 0});
        fake->clearReceived();
    }
    // A question left unanswered runs out of retries within a second.
    for (MyTreatComPc* taskManager : window->getTaskManagers())
        taskManager->setRetryTickMs(TestMain::scaledMs(2));
    const bool noAddress = !laterIdentity.isEmpty() || laterFault != FakeMaster::NoFault;
    m_answers->asked.clear();
    m_answers->addAnswer(MyUserQuestion::Button(erase));
    // Up to here the masters were identified at connection. The erase has to ask again, and the
    // new script or fault meets that second question.
    emit mastersList(*window)->requestErase(key);

    // The fake on the connection of each master asked.
    const QList<quint32> asked = erase == MyUserQuestion::YesToAll ? order : QList<quint32>{key};
    // The fakes are found by the project's original addresses. An adopted master is listed under
    // its new key, which is mapped back to the first entry.
    const auto fakeOf = [&](quint32 master) {
        const int index = masters.indexOf(master == key ? masters.first() : master);
        return fakes.at(size_t(index)).get();
    };
    if (refused.isEmpty()) {
        // One question plus one message for each master that was erased.
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->asked.size(), 1 + asked.size(), TestMain::scaledMs(5000));
        for (const quint32 master : asked) {
            FakeMaster* fake = fakeOf(master);
            // Asked who it is, then erased with its own type byte.
            QCOMPARE(commands(*fake), QList<int>({41, 31}));
            QCOMPARE(framesOf(*fake, 31).first().data, MainWindow::eraseApplicationPayload(master));
        }
        for (int index = 1; index < m_answers->asked.size(); ++index) {
            QCOMPARE(m_answers->asked.at(index).title, QString("Erase the application"));
            QVERIFY(m_answers->asked.at(index).text.startsWith("Application erased from "));
        }
        return;
    }
    // A closed session has its own box, once the sessions lost together are known.
    const QStringList boxes = laterFault == FakeMaster::Close
                                  ? QStringList({"Erase the application", "Erase the application", "Connection"})
                                  : QStringList({"Erase the application", "Erase the application"});
    QTRY_COMPARE_WITH_TIMEOUT(titles(*m_answers), boxes, TestMain::scaledMs(5000));
    TestMain::timersOfAtMostFired(MainWindow::getSessionErrorGatherMs());
    // One box names each master that is another, with both addresses.
    const MyUserQuestion::Question& box = m_answers->asked.at(1);
    QCOMPARE(box.title, QString("Erase the application"));
    QCOMPARE(int(box.icon), int(MyUserQuestion::IconCritical));
    QStringList lines;
    const auto hex = [](quint32 address) { return QString::number(address, 16).rightJustified(8, '0'); };
    for (const quint32 master : order) {
        if (!refused.contains(master))
            continue;
        const QString name = window->getObxManager()->getModuleFromAddress(master)->getModuleNameWithAdr(false, false);
        // The address the fake now gives. It appears in the line only when an address was given at
        // all.
        const quint32 answer = fakeOf(master)->absoluteAddress();
        lines << (!noAddress
                      ? name + ": the master on its connection is " + hex(answer) + ", not " + hex(master) + "."
                      : name + ": the master on its connection did not give its address (" + hex(master)
                            + " expected).");
    }
    lines << "Nothing was erased.";
    QCOMPARE(box.text, lines.join('\n'));
    // Asked who they are, nothing more, whether right or not.
    for (const auto& fake : fakes) {
        // A fake whose session was closed has no connection left for a marker to pass through.
        if (laterFault != FakeMaster::Close)
            QVERIFY(TestMain::markersPassed({fake.get()}));
        // With Yes only the named master is asked, and another one must not have heard anything;
        // with "Yes to all" every one of them is asked.
        const bool wasAsked = std::any_of(asked.cbegin(), asked.cend(),
                                          [&](quint32 master) { return fakeOf(master) == fake.get(); });
        // Unanswered, the question is asked once more.
        const QList<int> questions = laterFault == FakeMaster::Drop ? QList<int>({41, 41}) : QList<int>({41});
        QCOMPARE(commands(*fake), wasAsked ? questions : QList<int>());
    }
    // The answer was the erase's: the identification asked nothing more.
    QCOMPARE(titles(*m_answers), boxes);
}

void TstMainWindowConnect::credentialsJoinAgain_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("user and password") << "installer" << "Pa55-w0rd!";
    QTest::newRow("empty fields") << "" << "";
}

void TstMainWindowConnect::credentialsJoinAgain()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(0x54000201);
    // Started before the window, so that nothing logged while it starts and connects is missed in
    // the search for the password.
    LogCapture log;
    auto window = makeWindow();
    MyBaseJervNgModule* master = addMaster(*window, 0x54000201, fake.wsUrl(), QUrl("wss://home.example.org:17483"));
    window->obxAfterReadStuff();
    MyTreatComPc* taskManager = window->getTaskManager(0x54000201);
    emit mastersList(*window)->requestConnect(0x54000201, true);
    QVERIFY(TestMain::waitFor([&]() { return commands(fake).contains(128); }, 5000));
    fake.clearReceived();

    bool remember = false;
    m_answers->setDriver("MyCredentialPrompt", [&](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        remember = !dialog->findChild<QCheckBox*>("checkBoxRemember")->toolTip().isEmpty();
        QTest::keyClicks(dialog->findChild<QLineEdit*>("lineEditUsername"), user);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("lineEditPassword"), password);
        dialog->findChild<QCheckBox*>("checkBoxRemember")->setChecked(true);
        dialog->accept();
        return dialog->result();
    });
    QSignalSpy wanted(taskManager, &MyTreatComPc::credentialsRequired);
    // The session is closed first and then put into the state of a rejected login by hand, since
    // the fake accepts any connection.
    taskManager->disconnectPort(QString());
    QTRY_VERIFY(!taskManager->isConnected());
    MyZvFtdi* session = taskManager->connectionManagerForTest()->sessionForTest();
    session->setStateForTest(MyZvFtdi::SessionClosed, MyZvFtdi::SessionBadPsw, "ERROR:Bad password:ERROR");
    // After the state change, not inside it.
    QCOMPARE(wanted.count(), 0);
    // The prompt opens from the event loop, once the state change is over; the count of 0 just
    // before shows that it did not open inside it.
    QTRY_COMPARE(m_answers->dialogsRun, QStringList({"MyCredentialPrompt"}));
    QVERIFY(remember);

    // The credentials go into the local and the remote URL alike, so changing the mode does not
    // ask for them again.
    for (const MyZvComDevice::TargetUrl target : {MyZvComDevice::TargetLan, MyZvComDevice::TargetWan}) {
        const QUrl url = taskManager->getComDevice().getUrl(target, false);
        QCOMPARE(url.userName(), user);
        QCOMPARE(url.password(), password);
    }
    QVERIFY(taskManager->getComDevice().getCacheCredentials());
    // The join ran again: the identification starts over.
    QVERIFY(TestMain::waitFor([&]() { return commands(fake).contains(128); }, 5000));

    // An empty string is contained in every text, so the searches below make sense only with a
    // real password.
    if (password.isEmpty())
        return;
    // The password may live in the task manager's URL, but not in the project's port, the log or
    // the status bar.
    QVERIFY(!master->getAssociatedPort().getUrl(false).toString().contains(password));
    QVERIFY(!log.all().contains(password));
    QVERIFY(!window->findChild<QStatusBar*>("statusBar")->currentMessage().contains(password));
    const QString saved = m_root->path() + "/saved.obx";
    QVERIFY(MyObxFileWriter(*window->getObxManager()).saveObxToDisk(saved, true, true, true));
    // Every file under the case's directory is searched, settings included, both for the plain
    // password and for the form it would have inside a URL.
    QDirIterator files(m_root->path(), QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        QVERIFY2(!bytes.contains(password.toUtf8()) && !bytes.contains(QUrl::toPercentEncoding(password)),
                 qPrintable(file.fileName()));
        ++read;
    }
    // At least the saved project and one other file must have been read; a search over no files
    // would pass without saying anything.
    QVERIFY(read >= 2);
}

void TstMainWindowConnect::helpBox_data()
{
    QTest::addColumn<int>("scanned");
    QTest::addColumn<QStringList>("custom");
    QTest::addColumn<QString>("start");
    QTest::newRow("no port") << 0 << QStringList() << "No port has been found. Be sure that this computer";
    QTest::newRow("two scanned and one custom") << 2 << QStringList({"ws://10.0.0.3:1"})
                                                << "3 ports are available. Select the Master";
}

void TstMainWindowConnect::helpBox()
{
    QFETCH(int, scanned);
    QFETCH(QStringList, custom);
    QFETCH(QString, start);
    writeSettings(0, custom);
    auto window = makeWindow();
    QList<MyZvComDevice> ports;
    // The ports are made up and handed over through the searcher's own signal, so no network is
    // searched.
    for (int i = 0; i < scanned; ++i) {
        MyZvComDevice port;
        port.setUrl(QUrl(QStringLiteral("ws://10.0.1.%1:17481").arg(i + 1)), MyZvComDevice::TargetLan, true);
        ports.append(port);
    }
    emit window->getPortSearcher()->scannedPorts(ports);
    // The window keeps the scanned ports apart from the custom ones: this list holds 2 while the
    // box speaks of 3.
    QCOMPARE(window->getLastScannedPorts().size(), scanned);
    QCOMPARE(titles(*m_answers), QStringList({"Help"}));
    const MyUserQuestion::Question& box = m_answers->asked.first();
    QVERIFY2(box.text.startsWith(start), qPrintable(box.text));
    QVERIFY(box.richText);
    // The window has no orange control to point at.
    QVERIFY(!box.text.contains("orange"));
    // The advice about the green entries appears only when something was scanned.
    QCOMPARE(box.text.contains("<span style=\"background-color:'Green Yellow';\">green</span>"), scanned > 0);

    // A call not from the searcher changes nothing.
    QTest::ignoreMessage(QtDebugMsg, "Sender is not a MyNetworkPortSearcher pointer");
    // The slot checks who called. A direct call has no sender, so the empty list does not replace
    // the ports found before.
    window->cb_portSearcher_scannedPorts({});
    QCOMPARE(window->getLastScannedPorts().size(), scanned);
}

void TstMainWindowConnect::helpBoxDontShowAgain()
{
    auto window = makeWindow();
    m_answers->setDontShowAgain(true);
    emit window->getPortSearcher()->scannedPorts({});
    // The first box shows its check mark unset and the script sets it. The second search then
    // brings no box at all.
    QCOMPARE(m_answers->dontShowAgainShown, QList<bool>({false}));
    emit window->getPortSearcher()->scannedPorts({});
    QCOMPARE(m_answers->asked.size(), 1);
    // Asked for by hand, the help comes in spite of the setting, and its check mark shows the
    // stored choice. Hence two boxes, with false and then true.
    action(*window, "actionHow_to_connect")->trigger();
    QCOMPARE(m_answers->asked.size(), 2);
    QCOMPARE(m_answers->dontShowAgainShown, QList<bool>({false, true}));
    QVERIFY(QIniSettings().getDontShow(QIniSettings::DialogWelcome));
}

void TstMainWindowConnect::helpBoxCountsEachPortOnce_data()
{
    QTest::addColumn<QStringList>("custom");
    QTest::addColumn<QString>("start");
    QTest::newRow("one custom port") << QStringList({"ws://10.0.0.3:17481"}) << "1 port is available.";
    QTest::newRow("two custom ports") << QStringList({"ws://10.0.0.3:17481", "ws://10.0.0.4:17481"})
                                      << "2 ports are available.";
    QTest::newRow("three custom ports")
        << QStringList({"ws://10.0.0.3:17481", "ws://10.0.0.4:17481", "ws://10.0.0.5:17490"})
        << "3 ports are available.";
}

// The search reports the custom ports as found; the help box after it counts
// each port once.
void TstMainWindowConnect::helpBoxCountsEachPortOnce()
{
    QFETCH(QStringList, custom);
    QFETCH(QString, start);
    writeSettings(0, custom);
    auto window = makeWindow();
    // The search runs in the background, so the spy is set up before it is triggered.
    QSignalSpy scanned(window->getPortSearcher(), &MyNetworkPortSearcher::scannedPorts);
    action(*window, "actionScanWithNetworkSearcher")->trigger();
    QVERIFY(scanned.wait());
    // A custom port is in the settings and in the search result too. One custom port must read as
    // 1 and not as 2.
    QCOMPARE(window->getLastScannedPorts().size(), custom.size());
    QCOMPARE(titles(*m_answers), QStringList({"Help"}));
    QVERIFY2(m_answers->asked.first().text.startsWith(start), qPrintable(m_answers->asked.first().text));

    // The action asked again counts the same.
    action(*window, "actionHow_to_connect")->trigger();
    QCOMPARE(m_answers->asked.size(), 2);
    QVERIFY2(m_answers->asked.last().text.startsWith(start), qPrintable(m_answers->asked.last().text));
}

void TstMainWindowConnect::helpBoxCountsTheMastersPorts_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("custom");
    QTest::addColumn<QString>("start");
    // Nothing scanned: the master's own port is there, connected or not.
    QTest::newRow("master connected") << true << QStringList() << "1 port is available.";
    QTest::newRow("master not connected") << false << QStringList() << "1 port is available.";
    QTest::newRow("the master's port also custom") << true << QStringList({"<master>"}) << "1 port is available.";
    QTest::newRow("and another custom port") << true << QStringList({"ws://10.0.0.3:17481"})
                                             << "2 ports are available.";
}

void TstMainWindowConnect::helpBoxCountsTheMastersPorts()
{
    QFETCH(bool, connected);
    QFETCH(QStringList, custom);
    QFETCH(QString, start);
    FakeMaster fake;
    QVERIFY(fake.listen());
    fake.setAbsoluteAddress(0x54000201);
    // The fake's port is known only once it listens, so the row carries a placeholder that is
    // replaced here, before the settings are written.
    custom.replaceInStrings("<master>", fake.tcpUrl().toString());
    writeSettings(0, custom);
    auto window = makeWindow();
    QVERIFY(addMaster(*window, 0x54000201, fake.tcpUrl()));
    window->obxAfterReadStuff();
    if (connected) {
        emit mastersList(*window)->requestConnect(0x54000201, true);
        QVERIFY(TestMain::waitFor([&]() { return window->getTaskManager(0x54000201)->isConnected(); },
                                TestMain::scaledMs(10000)));
    }
    // The text must come from the help action alone, not from boxes seen while connecting.
    m_answers->asked.clear();
    action(*window, "actionHow_to_connect")->trigger();
    QCOMPARE(titles(*m_answers), QStringList({"Help"}));
    QVERIFY2(m_answers->asked.first().text.startsWith(start), qPrintable(m_answers->asked.first().text));
}

void TstMainWindowConnect::startupSearchKeepsTheResult()
{
    writeSettings(MyZvFtdi::SearchEthernet, {"ws://10.0.0.3:17481"});
    // Created directly, since makeWindow() forgets the boxes of the start and the help box is one
    // of them.
    MainWindow window;
    // The search has been started but its result arrives through the event loop, so the list is
    // still empty right after the window is made.
    QVERIFY(window.getLastScannedPorts().isEmpty());
    QTRY_COMPARE(window.getLastScannedPorts().size(), 1);
    QCOMPARE(window.getLastScannedPorts().first().getUrl(false), QUrl("ws://10.0.0.3:17481"));
    QVERIFY(titles(*m_answers).contains("Help"));
}

void TstMainWindowConnect::ethernetToggleKeepsOtherFlags()
{
    // In binary 0x0B is 1011. Switching the search on adds the one missing bit and gives 1111,
    // which is 0x0F; switching it off takes that bit away again and leaves the other three alone.
    writeSettings(0x0B);
    auto window = makeWindow();
    QAction* ethernet = action(*window, "actionSearch_for_Ethernet_modules");
    QVERIFY(!ethernet->isChecked());
    ethernet->setChecked(true);
    QCOMPARE(QIniSettings().getComSearchPortType(), 0x0F);
    ethernet->setChecked(false);
    QCOMPARE(QIniSettings().getComSearchPortType(), 0x0B);
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowConnect)
#include "tst_mainwindowconnect.moc"

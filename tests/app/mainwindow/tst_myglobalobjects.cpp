/*
 * Tests the program's log from the text of one line to the files left after a flood, and at the
 * end the splash's minimum time. openLogFile sets debugfile and loggerFilename, cb_messageHandler
 * writes there and to standard error, and the tests close the file and read it back. Log file,
 * cap, clock, installed handler and the budgets of MyLogRepeats are shared by the whole process:
 * tests of repeated lines forget the budgets first, a test that installs the handler puts the
 * previous one back, and cleanup resets file, cap and clock.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/myglobalobjects.h"
#include "app/mainwindow/mystartsplash.h"
#include "app/modbus/mytormodbusiowidget.h"
#include "app/transfer/mydldlogfileform.h"
#include "app/transfer/myreadappform.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"

#include "core/com/myconnectionmanager.h"
#include "core/com/mynetworkportsearcher.h"
#include "core/com/myframedec.h"
#include "core/com/myrxframe.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/dmxdali/mydmxtestframes.h"
#include "core/foundation/mylogrepeats.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qelecio.h"
#include "core/com/mymulticastframe.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/modules/mybusmoduletools.h"
#include "core/params/qparambacklight.h"
#include "core/project/myobxmanager.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/status/mystatusdata.h"
#include "core/foundation/myzvenum.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

class TestMyGlobalObjects : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void logLine_data();
    void logLine();
    void sameSecondAppendsToOneFile();
    void handlerWritesFileAndSkipsUnknownTypes();
    void logFileIsCappedAndRotated_data();
    void logFileIsCappedAndRotated();
    void fatalReachesBothAndAborts();
    void floodKeepsTheEarlierLog_data();
    void floodKeepsTheEarlierLog();
    void repeatingLinesCountedOverTime_data();
    void repeatingLinesCountedOverTime();
    void damagedImagesDatabaseKeepsTheEarlierLog();
    void programLinesCarryTheirContext();
    void splashWaitsItsMinimum();

private:
    // Runs the program's log (capped at cap, from start on the clock of
    // MyDateTime) while work runs, then gives what the kept files hold.
    QStringList loggedWhile(qint64 cap, const std::function<void()>& work, qint64* bytes);

    // Root of the settings and log folders, new for every data row. The rotation test relies on
    // this when it lists the log folder and expects this run's files alone.
    std::unique_ptr<QTemporaryDir> m_root;
};

namespace tstmyglobalobjects {

// Start of the clock for loggedWhile. The work passed to it sets later times counted from here.
const QDateTime floodStart(QDate(2026, 12, 1), QTime(8, 0));
// Written once, before the work. Finding it at the head of the kept lines shows that rotation has
// not thrown away the start of the run.
const QString firstLineOfTheRun = QStringLiteral("First line of the run: the settings were repaired");

// What the log tells of one kind: lines as they came and lines that count
// the ones held back.
struct ToldOfKind
{
    // Counts each matching line, those that carry a count included; countLines says how many of
    // them do. With 12 lines, two of which end in "and 19 more like it", written is 12, countLines
    // 2 and counted 38, which stands for 12 - 2 + 38 = 48 messages.
    int written = 0;
    qint64 counted = 0;
    int countLines = 0;
};

ToldOfKind toldOfKind(const QStringList& lines, const QRegularExpression& kind)
{
    // Anchored at the end of the line, so the same words in the middle of a message are not taken
    // for a count.
    static const QRegularExpression more(QStringLiteral(" \\.\\.\\. and (\\d+) more like it$"));
    ToldOfKind told;
    for (const QString& line : lines) {
        if (!kind.match(line).hasMatch())
            continue;
        ++told.written;
        const QRegularExpressionMatch count = more.match(line);
        if (count.hasMatch()) {
            told.counted += count.captured(1).toLongLong();
            ++told.countLines;
        }
    }
    return told;
}

// One module whose I/Os show pictures the images database does not hold.
QMireModule* addModuleWithLostPictures(MyObxManager& project, quint32 address)
{
    auto* module = new QMireModule(address, QVersionNumber(3));
    project.addModule(module);
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        // An index without an I/O gives null and is passed over.
        if (QBaseIo* io = module->getIo(i)) {
            for (int slot = 0; slot < 4; ++slot) {
                // The numbers run from 4000 to 4096, so all of them begin with 40, which the
                // picture row of the repeat test matches on. Address 0x06000001 leaves 92 when
                // divided by 97, so its four slots get 4092 to 4095. Neighbouring modules thus ask
                // for different pictures.
                io->setImage(quint16(4000 + (address + quint32(slot)) % 97), slot);
                io->setImageDbIdx(0, slot);
            }
        }
    }
    return module;
}

} // namespace tstmyglobalobjects

using namespace tstmyglobalobjects;

QStringList TestMyGlobalObjects::loggedWhile(qint64 cap, const std::function<void()>& work, qint64* bytes)
{
    // The clock is fixed and the file opened before the handler is installed, so the first message
    // already finds its file and time.
    MyDateTime::setFixed(floodStart);
    MyGlobalObjects::openLogFile(floodStart);
    MyGlobalObjects::setLogFileCap(cap);
    const QtMessageHandler previous = qInstallMessageHandler(cb_messageHandler);
    // noquote keeps QDebug from putting quotes around the string; with them a line would no longer
    // end with the bare text that the tests look for.
    qWarning().noquote() << firstLineOfTheRun;
    work();
    // The previous handler returns before the file is closed, so a later message does not go to a
    // closed log.
    qInstallMessageHandler(previous);
    debugfile.close();
    QByteArray kept;
    *bytes = 0;
    // The rotated file holds the older part and is read first, which puts the lines in the order
    // they were written and makes the first entry the oldest one kept. If nothing was rotated,
    // opening it fails and it is skipped.
    for (const QString& path : {MyGlobalObjects::rotatedLogFileName(), loggerFilename}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        kept += file.readAll();
        *bytes += file.size();
    }
    return QString::fromUtf8(kept).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestMyGlobalObjects::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMyGlobalObjects::cleanup()
{
    // Closed before the folder that holds it is removed; closing a file that a test has already
    // closed does no harm. The cap and the clock are static and would otherwise carry over into
    // the next test.
    debugfile.close();
    MyGlobalObjects::setLogFileCap(MyGlobalObjects::DefaultLogFileCapBytes);
    MyDateTime::clearFixed();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMyGlobalObjects::logLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("expected");

    // The path is cut down to its last part: /any/folder/foo.src is logged as foo.src.
    QTest::newRow("debug with context") << int(QtDebugMsg) << QByteArray("/any/folder/foo.src") << 12
                                        << QByteArray("void X::f()")
                                        << "Debug: 20211201-102030: foo.src:12: void X::f() abc\n";
    // Without a context the file and function are empty and the line number is 0, hence the bare
    // ":0:" and the two spaces before the message.
    QTest::newRow("no context") << int(QtDebugMsg) << QByteArray() << 0 << QByteArray()
                                << "Debug: 20211201-102030: :0:  abc\n";
    QTest::newRow("info") << int(QtInfoMsg) << QByteArray("a.cpp") << 1 << QByteArray("f") << "Info: 20211201-102030: a.cpp:1: f abc\n";
    QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("a.cpp") << 1 << QByteArray("f")
                             << "Warning: 20211201-102030: a.cpp:1: f abc\n";
    QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("a.cpp") << 1 << QByteArray("f")
                              << "Critical: 20211201-102030: a.cpp:1: f abc\n";
    QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("a.cpp") << 1 << QByteArray("f")
                           << "Fatal: 20211201-102030: a.cpp:1: f abc\n";
    // The values of QtMsgType end at 4, so 5 is a type the switch over known types cannot name.
    // The expected text is empty, without even a line break.
    QTest::newRow("type 5 writes nothing") << 5 << QByteArray("a.cpp") << 1 << QByteArray("f") << QString();
}

void TestMyGlobalObjects::logLine()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QByteArray, function);
    QFETCH(QString, expected);

    // A null QByteArray still gives a valid pointer to an empty string from constData(), so null
    // has to be passed explicitly to test a context without names. The context keeps the bare
    // pointers; file and function must live as long as it does.
    const QMessageLogContext context(file.isNull() ? nullptr : file.constData(), line,
                                     function.isNull() ? nullptr : function.constData(), nullptr);
    const QDateTime time(QDate(2021, 12, 1), QTime(10, 20, 30));
    QCOMPARE(MyGlobalObjects::logLine(QtMsgType(type), context, QStringLiteral("abc"), time), expected);
}

// The file name carries the start time to the second, so two starts within one second share a
// name. The second opening has to append, or the first run's lines would be lost.
void TestMyGlobalObjects::sameSecondAppendsToOneFile()
{
    const QDateTime start(QDate(2021, 12, 1), QTime(10, 20, 30));
    MyGlobalObjects::openLogFile(start);
    const QString first = loggerFilename;
    QCOMPARE(first, QIniSettings::getLogPath() + "/ambervault-log-20211201-102030.log");
    debugfile.write("first run\n");
    // Called while the file from the first call is still open with unsaved text in its buffer; the
    // read below expects that text too.
    MyGlobalObjects::openLogFile(start);
    QCOMPARE(loggerFilename, first);
    debugfile.write("second run\n");
    debugfile.close();

    QFile log(first);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("first run\nsecond run\n"));

    // One second later the name ends in 102031, so a new file is started.
    MyGlobalObjects::openLogFile(start.addSecs(1));
    QVERIFY(loggerFilename != first);
}

void TestMyGlobalObjects::handlerWritesFileAndSkipsUnknownTypes()
{
    MyDateTime::setFixed(QDateTime(QDate(2021, 12, 1), QTime(10, 20, 30)));
    MyGlobalObjects::openLogFile(MyDateTime::currentDateTime());
    const QMessageLogContext context("x/foo.src", 12, "void X::f()", nullptr);
    // The handler is called directly here and not installed, so messages from elsewhere cannot get
    // into the file that is compared as a whole.
    cb_messageHandler(QtDebugMsg, context, QStringLiteral("abc"));
    cb_messageHandler(QtMsgType(5), context, QStringLiteral("never"));
    // An empty context together with a letter outside ASCII: the file must hold it as UTF-8.
    cb_messageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("é"));
    debugfile.close();

    QFile log(loggerFilename);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(log.readAll()),
             QStringLiteral("Debug: 20211201-102030: foo.src:12: void X::f() abc\nInfo: 20211201-102030: :0:  é\n"));
}

// One line of this test takes 60 bytes with its line break, so 33 lines (1980 bytes) fit under the
// cap of 2000. Ten lines are 600 bytes, 40 are 2400 and pass the cap once, and 800 are 48000,
// twenty-four times the cap.
void TestMyGlobalObjects::logFileIsCappedAndRotated_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("rotated");
    QTest::newRow("below the cap") << 10 << false;
    QTest::newRow("past the cap once") << 40 << true;
    QTest::newRow("many times the cap") << 800 << true;
}

// Whatever is logged, the log folder holds this run's file and one earlier
// part, each within the cap; the lines go on in order from one to the other.
void TestMyGlobalObjects::logFileIsCappedAndRotated()
{
    QFETCH(int, lines);
    QFETCH(bool, rotated);
    constexpr qint64 cap = 2000;
    MyDateTime::setFixed(QDateTime(QDate(2021, 12, 1), QTime(10, 20, 30)));
    MyGlobalObjects::openLogFile(MyDateTime::currentDateTime());
    MyGlobalObjects::setLogFileCap(cap);
    const QMessageLogContext context("x/foo.src", 12, "void X::f()", nullptr);
    // Standard error, which nothing rotates, carries no more than one file holds.
    const QString errorFile = m_root->path() + "/stderr.txt";
    // Flushed before the descriptor is switched, so that text buffered earlier does not end up in
    // the captured file.
    std::fflush(stderr);
    // Keeps the real standard error under another number, to be put back after the loop.
    const int savedError = dup(2);
    const int errorFd = ::open(QFile::encodeName(errorFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(savedError >= 0 && errorFd >= 0);
    // Replaces descriptor 2 itself, which catches the handler's output whichever way it writes to
    // standard error.
    dup2(errorFd, 2);
    ::close(errorFd);
    for (int n = 0; n < lines; ++n)
        cb_messageHandler(QtWarningMsg, context, QStringLiteral("line %1").arg(n, 4, 10, QLatin1Char('0')));
    // Flushed again before switching back, or the last lines would go to the real standard error
    // and be missing from the capture. No check that could return early stands between the two
    // switches.
    std::fflush(stderr);
    dup2(savedError, 2);
    ::close(savedError);
    debugfile.close();
    QFile error(errorFile);
    QVERIFY(error.open(QIODevice::ReadOnly));
    const QByteArray errorText = error.readAll();
    // Once the cap is reached, standard error is expected to end with this notice and then to stay
    // silent, which is why its size may exceed the cap by just this text.
    const QByteArray notice = "Further log lines go to " + QFile::encodeName(loggerFilename) + " only\n";
    QVERIFY2(errorText.size() <= cap + notice.size(), qPrintable(QString::number(errorText.size())));
    QCOMPARE(errorText.endsWith(notice), rotated);
    QVERIFY(errorText.startsWith("Warning: 20211201-102030: foo.src:12: void X::f() line 0000\n"));

    QDir folder(QIniSettings::getLogPath());
    QStringList expected{QFileInfo(loggerFilename).fileName()};
    if (rotated)
        expected << QFileInfo(MyGlobalObjects::rotatedLogFileName()).fileName();
    // The folder listing comes sorted by name, so the expected names are sorted as well.
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);

    QStringList kept;
    for (const QString& path : {MyGlobalObjects::rotatedLogFileName(), loggerFilename}) {
        QFile file(path);
        if (!file.exists())
            continue;
        QVERIFY2(file.size() <= cap, qPrintable(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        kept << QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QVERIFY(!kept.isEmpty());
    // The number of lines dropped from the front. Ten lines, all kept, give 0; of 800 lines at
    // most 66 fit in two files, so the first one kept is number 734 or later. The loop then wants
    // every number from there to the last without a gap, across the change of file.
    const int first = lines - kept.size();
    QVERIFY(rotated ? first >= 0 : first == 0);
    for (int n = 0; n < kept.size(); ++n)
        QCOMPARE(kept.at(n), QStringLiteral("Warning: 20211201-102030: foo.src:12: void X::f() line %1")
                                 .arg(first + n, 4, 10, QLatin1Char('0')));
}

void TestMyGlobalObjects::floodKeepsTheEarlierLog_data()
{
    QTest::addColumn<QString>("garbage");
    QTest::newRow("frames whose sum is wrong") << "sum";
    QTest::newRow("frames that are not hexadecimal") << "hex";
    QTest::newRow("both, mixed") << "mixed";
}

// A peer sending garbage for a minute (on the clock of MyDateTime, twenty
// reads of a hundred bad frames a second, through the session's receive
// path): the log and standard error take a few lines a second, and the line
// written before the flood is still in the kept files.
void TestMyGlobalObjects::floodKeepsTheEarlierLog()
{
    // Sixty seconds of twenty reads with a hundred frames each make 120000 bad frames in 1200
    // steps.
    QFETCH(QString, garbage);
    constexpr int ReadsPerSecond = 20;
    constexpr int FramesPerRead = 100;
    constexpr int Seconds = 60;
    constexpr qint64 cap = 128 * 1024;
    // The budgets outlast a test, so a burst spent by an earlier row would otherwise cut this one
    // short.
    MyLogRepeats::forgetBudgetsForTest();
    TestTreatComPcRig rig;
    QVERIFY(rig.create(false));
    QVERIFY(rig.open());
    MyZvFtdi* session = rig.manager->connectionManagerForTest()->sessionForTest();
    QVERIFY(session);

    FakeMasterFrame frame;
    frame.priority = 0x40;
    frame.command = MyFrameDecEnum::COTORSTATUS;
    frame.data = QByteArray("\x01", 1);
    QByteArray sum = frame.toWire();
    // Changes the last character but one to a different digit: 0 becomes 1, anything else becomes
    // 0. The frame is thus sure to differ from the valid one and still reads as hexadecimal.
    sum[sum.size() - 2] = sum.at(sum.size() - 2) == '0' ? '1' : '0';
    QByteArray hex = frame.toWire();
    // G is not a hexadecimal digit, so this frame fails earlier, on its characters rather than its
    // sum.
    hex[3] = 'G';
    QList<MyRxFrame> items;
    for (int n = 0; n < FramesPerRead; ++n) {
        // In the mixed row frames with an even index get the wrong sum and the others the bad
        // digit, fifty of each in a read.
        const bool first = garbage == QLatin1String("sum") || (garbage == QLatin1String("mixed") && n % 2 == 0);
        items << MyRxFrame(MyRxFrame::RxFrameZv, first ? sum : hex);
    }

    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));
    MyDateTime::setFixed(start);
    MyGlobalObjects::openLogFile(start);
    MyGlobalObjects::setLogFileCap(cap);
    const QString errorFile = m_root->path() + "/stderr.txt";
    std::fflush(stderr);
    const int savedError = dup(2);
    const int errorFd = ::open(QFile::encodeName(errorFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(savedError >= 0 && errorFd >= 0);
    dup2(errorFd, 2);
    ::close(errorFd);
    const QtMessageHandler previous = qInstallMessageHandler(cb_messageHandler);
    // Written before the first bad frame. A log that rotated more than once would have lost it.
    qWarning("Before the flood: the line to keep");
    for (int step = 0; step < Seconds * ReadsPerSecond; ++step) {
        // The clock moves 50 ms a step, so step 20 stands at exactly one second. Limits counted
        // per second therefore follow this clock and not the speed of the machine.
        MyDateTime::setFixed(start.addMSecs(qint64(step) * 1000 / ReadsPerSecond));
        session->queueItemsForTest(items);
        // What one turn leaves waits for the next: the read ends when all is handled.
        while (session->countFrame() > 0)
            QCoreApplication::processEvents();
        // One more turn after the queue is empty, for events that handling the last frames has
        // posted.
        QCoreApplication::processEvents();
    }
    // The handler goes back first and the descriptor after it, so the program's log handler no
    // longer writes when standard error is switched.
    qInstallMessageHandler(previous);
    std::fflush(stderr);
    dup2(savedError, 2);
    ::close(savedError);
    debugfile.close();

    qint64 logBytes = 0;
    QByteArray kept;
    for (const QString& path : {MyGlobalObjects::rotatedLogFileName(), loggerFilename}) {
        QFile file(path);
        if (!file.exists())
            continue;
        QVERIFY(file.open(QIODevice::ReadOnly));
        kept += file.readAll();
        logBytes += file.size();
    }
    const qint64 errorBytes = QFileInfo(errorFile).size();
    // A few kinds of line, each a burst and then one a second: tens of kilobytes, not megabytes.
    const qint64 bound = 64 * 1024;
    QVERIFY2(logBytes <= bound, qPrintable(QString::number(logBytes)));
    // Standard error may carry less than the log but not more.
    QVERIFY2(errorBytes <= logBytes, qPrintable(QStringLiteral("%1 > %2").arg(errorBytes).arg(logBytes)));
    QVERIFY(kept.contains("Before the flood: the line to keep"));
    // The repeats are told with their count.
    QVERIFY2(kept.contains("more like it"), kept.right(2000).constData());
}

void TestMyGlobalObjects::repeatingLinesCountedOverTime_data()
{
    // Each row's driver writes its line once or more per call; kind matches its lines.
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("kind");
    // Calls a second of the clock; a search costs a settings read, so fewer.
    QTest::addColumn<int>("perSecond");
    // The picture numbers given by addModuleWithLostPictures all begin with 40, so this text
    // matches each of them.
    QTest::newRow("a picture the images database lacks") << "picture lookup" << "image not found 40" << 20;
    QTest::newRow("a status push for another module") << "push for another address"
                                                       << "Wrong absolute address, abort" << 20;
    QTest::newRow("an energy value for an unknown phase") << "energy phase" << "ElecPhaseNumber is unknown" << 20;
    QTest::newRow("a master's debug frames, a read each") << "debug frame" << "master says hello" << 20;
    QTest::newRow("a status announcement from another address") << "announcement"
                                                                  << "from 192.168.1.99 ignored" << 20;
    QTest::newRow("a frame to send while the link is down") << "send without link"
                                                            << "ErrorTaskComFail disconnected" << 20;
    QTest::newRow("a wind direction checked and refused") << "wind direction"
                                                          << "Wind direction not handled" << 20;
    QTest::newRow("a Lua register record of a later version") << "lua register record"
                                                              << "version of MyLuaModbusItem not handled" << 20;
    QTest::newRow("a DMX test reply too short") << "dmx test reply" << "frame to short" << 20;
    QTest::newRow("a chunk of a file transfer") << "transfer chunk" << "read : " << 20;
    QTest::newRow("a chunk of an application read") << "read chunk" << "read : " << 20;
    QTest::newRow("a Modbus relay widget given another I/O") << "modbus widget"
                                                             << "Given IO is not a MyTorModbusIo" << 20;
    QTest::newRow("a temperature sensor's pictures set back") << "sensor pictures" << "Resetting images of" << 20;
    QTest::newRow("a backlight record of an unknown night mode") << "backlight record"
                                                                 << "for intensityMode 200" << 20;
    // This row and the next run the same driver but match different lines of it, so each kind is
    // held to the limit on its own.
    QTest::newRow("a port search") << "port search" << "Port search:" << 2;
    QTest::newRow("the ports a search found again") << "port search" << "present:" << 2;
}

// A line that can come once per item or once per frame, written twenty times
// a second (a search twice) for ten minutes of the clock: the burst, then about one line a
// second, every line not written counted in one that is, and the run's first
// line still in the kept files.
void TestMyGlobalObjects::repeatingLinesCountedOverTime()
{
    QFETCH(QString, site);
    QFETCH(QString, kind);
    QFETCH(int, perSecond);
    // With twenty calls a second this makes 12000 calls, with two a second 1200.
    constexpr int Seconds = 600;
    // A few kinds at about a line a second each fit, with the first line.
    constexpr qint64 cap = 256 * 1024;
    MyLogRepeats::forgetBudgetsForTest();

    // One call of the site under test. Each branch below builds what its site needs and stores the
    // call here.
    std::function<void()> once;
    MyObxManager project;
    ObxDbImagesManager images;
    // These objects are declared outside the branches because the drivers capture them by
    // reference and run long after the branch that filled them has ended.
    std::unique_ptr<QMireModule> pushed;
    std::unique_ptr<QElecIo> meter;
    std::unique_ptr<QDmxIo> dmx;
    TestTreatComPcRig rig;
    MyZvFtdi* session = nullptr;
    QList<MyRxFrame> items;
    QByteArray luaRecord;
    TestUserQuestion answers;
    std::unique_ptr<MyDldLogFileForm> transfer;
    qint64 chunk = 0;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MyReadAppForm> reading;
    std::unique_ptr<MyTorModbusIoWidget> relayWidget;
    if (site == QLatin1String("picture lookup")) {
        addModuleWithLostPictures(project, 0x06000001);
        // As the window's add does: a new pass over the project's pictures.
        once = [&project, &images]() { myDbUtils(&project, images).convertZv2ImagetoDbImage(); };
    } else if (site == QLatin1String("push for another address")) {
        pushed = std::make_unique<QMireModule>(0x06000002, QVersionNumber(3));
        once = [&pushed]() {
            // The push carries an address one higher than the module's, so each call is refused
            // with its line.
            MyStatusData push;
            push.setAdrAbsolue(0x06000003);
            MyBusModuleTools::isPushForModule(*pushed, push);
        };
    } else if (site == QLatin1String("energy phase")) {
        meter = std::make_unique<QElecIo>(nullptr, 0);
        once = [&meter]() { meter->setVoltage(MyZvEnum::ElecPhaseNumber(7), 230); };
    } else if (site == QLatin1String("announcement")) {
        QVERIFY(rig.create(true));
        auto* ip = dynamic_cast<MyBaseIpModule*>(
            rig.project->CreateModuleItem(QBaseModuleDefs::XJERV04, 0x123, QVersionNumber(2)));
        QVERIFY(ip);
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
        // The module is given an address other than the one the frame below comes from; that
        // difference is what gets the announcement ignored.
        ip->setCurrentIp(entry);
        rig.manager->linkObx(rig.project.get());
        const MyMulticastFrame frame(ip->getAbsoluteAdr(), MyMulticastFrame::TypeUpdateStatus, QByteArray("\x01", 1));
        once = [&rig, frame]() {
            rig.manager->cb_multicastgroup_newFrame(frame, QHostAddress(QStringLiteral("192.168.1.99")));
        };
    } else if (site == QLatin1String("send without link")) {
        // The rig is created but not opened, so there is no link to send on.
        QVERIFY(rig.create(false));
        once = [&rig]() {
            MyFrameDec frame;
            rig.manager->SendCmdToMaster(
                MyFrameDecEnum::COHELLO, QByteArray(), MyTreatComPc::defaultRetryData(), frame);
        };
    } else if (site == QLatin1String("wind direction")) {
        // A pushed reading keeps such a direction without a word; the
        // validator refuses it with its line.
        once = []() { MyZvEnum::validateWindDirection(200); };
    } else if (site == QLatin1String("lua register record")) {
        QDataStream out(&luaRecord, QIODevice::WriteOnly);
        // The record holds nothing but its version number. That is enough, as the reader is
        // expected to stop at a version it does not handle.
        out << quint32(99);
        once = [&luaRecord]() {
            // A new stream for each call, so that every read begins at the start of the record.
            QDataStream in(luaRecord);
            MyLuaModbusItem read;
            in >> read;
        };
    } else if (site == QLatin1String("transfer chunk")) {
        // The transfer stage as the file client's progress reaches it, chunk by chunk.
        answers.install();
        transfer = std::make_unique<MyDldLogFileForm>(nullptr, nullptr, QString());
        once = [&transfer, &calls = chunk]() {
            ++calls;
            // The total is 2 to the power of 40 bytes, while 12000 chunks of 1024 come to about 12
            // million. The transfer thus stays unfinished throughout and each call is one more
            // chunk under way.
            transfer->cb_fileManager_progress(qint64(calls) * 1024, qint64(1) << 40);
        };
    } else if (site == QLatin1String("read chunk")) {
        answers.install();
        reading = std::make_unique<MyReadAppForm>(nullptr, project, nullptr);
        once = [&reading, &calls = chunk]() {
            ++calls;
            // The same sizes as for the log file transfer above, so this read does not reach its
            // end either.
            reading->cb_fileManager_progress(qint64(calls) * 1024, qint64(1) << 40);
        };
    } else if (site == QLatin1String("modbus widget")) {
        relayWidget = std::make_unique<MyTorModbusIoWidget>(nullptr, nullptr);
        dmx = std::make_unique<QDmxIo>(nullptr, 0);
        // A DMX I/O is deliberately the wrong kind for this widget, which makes each load end in
        // the refusal line.
        once = [&relayWidget, &dmx]() { relayWidget->loadDataFromIo(dmx.get()); };
    } else if (site == QLatin1String("sensor pictures")) {
        // Each pass finds the sensor's pictures an older default again.
        answers.install();
        window = std::make_unique<MainWindow>();
        QBaseModule* module = window->getObxManager()->CreateModuleItem(QBaseModuleDefs::XRULA01, 0x21, QVersionNumber(2));
        QVERIFY(module);
        QBaseIo* sensor = nullptr;
        // Stops at the first temperature I/O; indexes without an I/O are passed over.
        for (int i = 0; i < module->getNumberOfIo() && !sensor; ++i) {
            if (module->getIo(i) && module->getIo(i)->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
                sensor = module->getIo(i);
        }
        QVERIFY(sensor);
        once = [&window, sensor]() {
            // Set again before each pass, because the pass replaces the picture and a second one
            // alone would find nothing to reset.
            sensor->setImage(176, 0);
            window->checkTempIodefaultImage();
        };
    } else if (site == QLatin1String("backlight record")) {
        // As the project-file reader hands each record over.
        once = []() {
            QParamBacklight record;
            record.setNightIntensityModeFromRaw(200);
        };
    } else if (site == QLatin1String("port search")) {
        // The window's searcher, each search ended in its own turn.
        answers.install();
        window = std::make_unique<MainWindow>();
        MyNetworkPortSearcher* searcher = window->findChild<MyNetworkPortSearcher*>();
        QVERIFY(searcher);
        // Delivers the calls queued for the searcher, so a search begun with the window is over
        // before the driver starts its own.
        QCoreApplication::sendPostedEvents(searcher, QEvent::MetaCall);
        QVERIFY(!searcher->isSearching());
        once = [searcher]() {
            searcher->startSearch(MyZvFtdi::SearchEthernet);
            // Delivering the queued calls here lets the search end within this call. The next call
            // can then start a new one, without turning the whole event loop.
            QCoreApplication::sendPostedEvents(searcher, QEvent::MetaCall);
        };
    } else if (site == QLatin1String("dmx test reply")) {
        dmx = std::make_unique<QDmxIo>(nullptr, 0);
        once = [&dmx]() { MyDmxTestFrames::optionsMatch(*dmx, QByteArray(2, '\0')); };
    } else {
        // The remaining row, the master's debug frames, needs an open session, as its lines come
        // from frames received.
        QVERIFY(rig.create(false));
        QVERIFY(rig.open());
        session = rig.manager->connectionManagerForTest()->sessionForTest();
        QVERIFY(session);
        FakeMasterFrame frame;
        frame.priority = 0x40;
        frame.command = MyFrameDecEnum::CODEBUGFRAME;
        frame.data = QByteArray("Tmaster says hello");
        // Three frames are queued for each call, so this site writes more lines than there are
        // calls. The check on the total below is a lower limit for that reason.
        for (int n = 0; n < 3; ++n)
            items << MyRxFrame(MyRxFrame::RxFrameZv, frame.toWire());
        once = [&session, &items]() {
            session->queueItemsForTest(items);
            while (session->countFrame() > 0)
                QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        };
    }
    qint64 bytes = 0;
    int calls = 0;
    const QStringList lines = loggedWhile(
        cap,
        [&once, &calls, perSecond]() {
            for (int step = 0; step < Seconds * perSecond; ++step) {
                // The step is 50 ms of the clock at twenty calls a second and 500 ms at two.
                MyDateTime::setFixed(floodStart.addMSecs(qint64(step) * 1000 / perSecond));
                once();
                ++calls;
            }
            // Lines held back since the last count are still untold when the loop ends. Moving the
            // clock ten seconds on and asking for them writes their count, without which the total
            // below would fall short of the calls.
            MyDateTime::setFixed(floodStart.addSecs(Seconds + 10));
            MyLogRepeats::tellHeldLines();
        },
        &bytes);

    QVERIFY2(bytes <= cap, qPrintable(QString::number(bytes)));
    QVERIFY(!lines.isEmpty());
    // The logged line begins with type, time and context, so the end is compared. It can be first
    // only if rotation has dropped nothing.
    QVERIFY2(lines.first().endsWith(firstLineOfTheRun), qPrintable(lines.first()));
    // Escaped, so that the text of the row is matched literally and not read as a pattern.
    const ToldOfKind told = toldOfKind(lines, QRegularExpression(QRegularExpression::escape(kind)));
    // The burst comes as it was: the first line of the kind is not a count.
    QVERIFY2(told.written > MyLogRepeats::BurstLines, qPrintable(QString::number(told.written)));
    // Lines that count others are taken out and the number they tell is put in. For 12000 calls,
    // 620 lines of which 600 tell of 11980 others give 620 - 600 + 11980 = 12000. No message may
    // vanish without being counted.
    QVERIFY2(told.written - told.countLines + told.counted >= calls,
             qPrintable(QStringLiteral("%1 written, %2 counted, %3 calls").arg(told.written).arg(told.counted).arg(calls)));
    // The limit depends on the seconds and not on the calls, about two lines for each second of
    // the clock; writing all 12000 would break it by far.
    QVERIFY2(told.written <= 2 * (MyLogRepeats::BurstLines + Seconds + 2),
             qPrintable(QString::number(told.written)));
    QVERIFY(told.countLines > 0);
}

// The images database damaged, a project of thousands of modules opened in
// the window, modules added (each with the pass over the pictures the
// window's add runs), saved: a bounded log that still holds its first lines.
void TestMyGlobalObjects::damagedImagesDatabaseKeepsTheEarlierLog()
{
    constexpr int Modules = 2000;
    constexpr int Added = 50;
    constexpr qint64 cap = 256 * 1024;
    MyLogRepeats::forgetBudgetsForTest();
    const QString database = QIniSettings::getImagesDatabasePath();
    QVERIFY(QDir().mkpath(QFileInfo(database).absolutePath()));
    {
        // The block closes the file, and so writes it out, before the window is built and meets
        // the damaged database.
        QFile damaged(database);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
    }
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    const QString file = m_root->path() + "/villa.obx";
    // Queued now and taken when "Save as" asks for a file name inside the logged work.
    answers.addFileName(file);
    qint64 bytes = 0;
    const QStringList lines = loggedWhile(
        cap,
        [&window]() {
            MyObxManager& project = *window.getObxManager();
            // These addresses run from 0x06000000 to 0x060007CF. The modules added later start at
            // 0x06100000, so the two groups do not share an address.
            for (int n = 0; n < Modules; ++n)
                addModuleWithLostPictures(project, 0x06000000u + quint32(n));
            window.obxAfterReadStuff();
            ObxDbImagesManager images;
            for (int n = 0; n < Added; ++n) {
                // The fifty additions are 100 ms apart and cover 4.9 seconds of the clock.
                MyDateTime::setFixed(floodStart.addMSecs(qint64(n) * 100));
                addModuleWithLostPictures(project, 0x06100000u + quint32(n));
                // Each pass goes over the whole project again, with more than 2000 modules in it,
                // so the same lost pictures are looked up once more for every module added.
                myDbUtils(&project, images).convertZv2ImagetoDbImage();
            }
            // The save happens at second 60, which is where the 60 in the limit below comes from.
            MyDateTime::setFixed(floodStart.addSecs(60));
            window.findChild<QAction*>("actionSave_as")->trigger();
        },
        &bytes);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY2(bytes <= cap, qPrintable(QString::number(bytes)));
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.first().endsWith(firstLineOfTheRun), qPrintable(lines.first()));
    const ToldOfKind lost = toldOfKind(lines, QRegularExpression(QStringLiteral("image not found")));
    // The limit counts a burst and the 60 seconds of the clock, times four. It does not grow with
    // the number of modules or pictures.
    QVERIFY2(lost.written <= 4 * (MyLogRepeats::BurstLines + 60), qPrintable(QString::number(lost.written)));
    QVERIFY(lost.countLines > 0);
}

void TestMyGlobalObjects::fatalReachesBothAndAborts()
{
    MyGlobalObjects::openLogFile(QDateTime(QDate(2021, 12, 1), QTime(10, 20, 30)));
    const QString errPath = m_root->path() + "/stderr.txt";
    // A fatal message aborts the process, so it is raised in a child. The child inherits the open
    // log file, and the parent keeps its own copy of the name to read the result.
    const pid_t child = fork();
    if (child == 0) {
        const int err = ::open(errPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Redirects standard error in the child alone, so nothing has to be put back in the
        // parent.
        dup2(err, 2);
        qInstallMessageHandler(cb_messageHandler);
        qFatal("the end");
        _exit(0); // not reached: a fatal message aborts
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // The child must have died from a signal; reaching the _exit above would count as a normal end
    // and fail here.
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);

    QFile err(errPath);
    QVERIFY(err.open(QIODevice::ReadOnly));
    const QByteArray errText = err.readAll();
    // The clock is not fixed in this test, so only the start and end of the line are known. The
    // comparison with the log file below covers the time between them.
    QVERIFY2(errText.startsWith("Fatal: ") && errText.endsWith(" the end\n"), errText.constData());
    debugfile.close();
    QFile log(loggerFilename);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), errText);
}

void TestMyGlobalObjects::programLinesCarryTheirContext()
{
    // The window names the chosen file in the log from its own qWarning call.
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    const QString file = m_root->path() + "/context.obx";
    answers.addFileName(file);
    MyDateTime::setFixed(QDateTime(QDate(2021, 12, 1), QTime(10, 20, 30)));
    MyGlobalObjects::openLogFile(MyDateTime::currentDateTime());
    // Installed after the window is built and removed right after the action, which keeps messages
    // from the window's construction out of the log.
    const QtMessageHandler previous = qInstallMessageHandler(cb_messageHandler);
    window.findChild<QAction*>("actionSave_as")->trigger();
    qInstallMessageHandler(previous);
    debugfile.close();

    QFile log(loggerFilename);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // A line number that starts with 1 to 9 rules out the 0 of a missing context. Qt fills in
    // file, line and function only where the build enables them, so this fails if the program is
    // built without them. The multiline option lets the match stand among other lines.
    const QRegularExpression line("^Warning: 20211201-102030: mainwindow\\.cpp:[1-9][0-9]*: "
                                  "bool MainWindow::saveAs\\(bool, bool\\) " + QRegularExpression::escape(file) + "$",
                                  QRegularExpression::MultilineOption);
    QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
}

void TestMyGlobalObjects::splashWaitsItsMinimum()
{
    // The minimum is static, so the value is kept and put back before the first check; a failing
    // check then cannot leave 150 ms set for others.
    const int saved = MyStartSplash::getMinimumShowMs();
    MyStartSplash::setMinimumShowMs(150);
    MyStartSplash splash;
    QElapsedTimer timer;
    timer.start();
    // Returns after the wait, so the time measured around the call is the time the program is held
    // up.
    splash.showLoadingAndWait();
    MyStartSplash::setMinimumShowMs(saved);
    QVERIFY(timer.elapsed() >= 150);
    QCOMPARE(splash.message(), QStringLiteral("Loading interface (21.12.0 - v21.12.0-0-g455dea5f)..."));
}

AMBERVAULT_TEST_WIDGETS(TestMyGlobalObjects)
#include "tst_myglobalobjects.moc"

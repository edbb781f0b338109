#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace tstmylogrepeats {

// Two call sites, as a program has them; a third names its kind at run time.
void floodLine(int n)
{
    MY_LOG_REPEATS(QtWarningMsg, "test flood", QStringLiteral("flood line %1").arg(n));
}

void otherLine(int n)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "test other").noquote() << "other line" << n << QStringLiteral("ok");
}

// What the log holds of one kind: lines written as they came and lines that
// tell how many more were counted.
struct Told
{
    int plain = 0;
    qint64 counted = 0;
    int countLines = 0;
};

Told toldOf(const QStringList& lines, const QString& prefix)
{
    static const QRegularExpression more(QStringLiteral(" \\.\\.\\. and (\\d+) more like it$"));
    Told told;
    for (const QString& line : lines) {
        if (!line.startsWith(prefix))
            continue;
        const QRegularExpressionMatch match = more.match(line);
        if (match.hasMatch()) {
            told.counted += match.captured(1).toLongLong();
            ++told.countLines;
        } else {
            ++told.plain;
        }
    }
    return told;
}

const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));

} // namespace tstmylogrepeats

using namespace tstmylogrepeats;

class TestMyLogRepeats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void floodCountedOverTime_data();
    void floodCountedOverTime();
    void kindsKeepTheirOwnBudget();
    void heldLinesToldOnceTheKindMayWrite();
    void streamWritesAsQDebug();
    void linesKeptWordForWord_data();
    void linesKeptWordForWord();
    void linesWhileTheProgramEnds();
};

void TestMyLogRepeats::init()
{
    MyLogRepeats::forgetBudgetsForTest();
    MyDateTime::setFixed(start);
}

void TestMyLogRepeats::cleanup()
{
    MyDateTime::clearFixed();
}

void TestMyLogRepeats::floodCountedOverTime_data()
{
    QTest::addColumn<int>("perRead");
    QTest::newRow("no read under way") << 0;
    QTest::newRow("one line per read") << 1;
    QTest::newRow("fifty lines per read") << 50;
}

// A hundred lines a second for ten minutes: the burst, then about one line a
// second, every line not written counted in a line that is; the first line
// comes as it was.
void TestMyLogRepeats::floodCountedOverTime()
{
    QFETCH(int, perRead);
    constexpr int PerSecond = 100;
    constexpr int Seconds = 600;
    TestLog::Lines log(false);
    int n = 0;
    for (int step = 0; step < Seconds * PerSecond; step += qMax(1, perRead)) {
        MyDateTime::setFixed(start.addMSecs(qint64(step) * 1000 / PerSecond));
        if (perRead == 0) {
            floodLine(n++);
            continue;
        }
        const MyLogRepeats read;
        for (int k = 0; k < perRead; ++k)
            floodLine(n++);
    }
    MyDateTime::setFixed(start.addSecs(Seconds + 10));
    MyLogRepeats::tellHeldLines();

    const QStringList lines = log.lines();
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QStringLiteral("flood line 0"));
    // Outside a read the burst is the first lines as they came.
    for (int k = 0; perRead == 0 && k < MyLogRepeats::BurstLines; ++k)
        QCOMPARE(lines.at(k), QStringLiteral("flood line %1").arg(k));
    const Told told = toldOf(lines, QStringLiteral("flood line "));
    QCOMPARE(told.plain + told.counted, qint64(n));
    QVERIFY2(lines.size() <= MyLogRepeats::BurstLines + Seconds + 12, qPrintable(QString::number(lines.size())));
    QVERIFY2(lines.size() >= Seconds - 2, qPrintable(QString::number(lines.size())));
    QVERIFY(told.countLines > 0);
}

// A flood of one kind leaves another kind its whole burst.
void TestMyLogRepeats::kindsKeepTheirOwnBudget()
{
    TestLog::Lines log(false);
    for (int n = 0; n < 1000; ++n)
        floodLine(n);
    for (int n = 0; n < MyLogRepeats::BurstLines; ++n)
        otherLine(n);
    const Told other = toldOf(log.lines(), QStringLiteral("other line "));
    QCOMPARE(other.plain, MyLogRepeats::BurstLines);
    QCOMPARE(other.counted, qint64(0));
    QCOMPARE(toldOf(log.lines(), QStringLiteral("flood line ")).plain, MyLogRepeats::BurstLines);
}

// Lines held back are told with their count once a second has passed, at the
// kind's next line, at a read's end or when asked; not before.
void TestMyLogRepeats::heldLinesToldOnceTheKindMayWrite()
{
    TestLog::Lines log(false);
    for (int n = 0; n < 20; ++n)
        floodLine(n);
    QCOMPARE(log.lines().size(), MyLogRepeats::BurstLines);
    MyLogRepeats::tellHeldLines();
    { const MyLogRepeats read; }
    QCOMPARE(log.lines().size(), MyLogRepeats::BurstLines);
    MyDateTime::setFixed(start.addMSecs(MyLogRepeats::LineIntervalMs));
    { const MyLogRepeats read; }
    QCOMPARE(log.lines().size(), MyLogRepeats::BurstLines + 1);
    QCOMPARE(log.lines().last(), QStringLiteral("flood line 8 ... and 12 more like it"));
    MyLogRepeats::tellHeldLines();
    QCOMPARE(log.lines().size(), MyLogRepeats::BurstLines + 1);
}

// The stream form writes what qDebug() writes for the same items.
void TestMyLogRepeats::streamWritesAsQDebug()
{
    TestLog::Lines log(false);
    otherLine(7);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "test quoted") << "quoted" << QStringLiteral("text") << 3;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "test unspaced").nospace() << "a" << 1 << "b";
    QCOMPARE(log.lines(), QStringList({"other line 7 ok", "quoted \"text\" 3", "a1b"}));
}

void TestMyLogRepeats::linesKeptWordForWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a trailing space") << QStringLiteral("gesture not handled reset to UP ");
    QTest::newRow("a NUL inside") << QStringLiteral("Enum XjervTask not handled ") + QChar(0) + QStringLiteral("!");
    QTest::newRow("format signs") << QStringLiteral("100% of %1 %ls %s");
}

// A counted line is the text it was given, as qWarning() writes it.
void TestMyLogRepeats::linesKeptWordForWord()
{
    QFETCH(QString, text);
    TestLog::Lines log(false);
    MY_LOG_REPEATS(QtWarningMsg, "test word for word", text);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "test word for word stream").noquote() << text;
    qWarning().noquote() << text;
    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), text);
    QCOMPARE(lines.at(1), lines.at(2));
}

// Lines written by objects that go after the thread's own (a static object's
// destructor at exit) are written, and the program ends normally.
void TestMyLogRepeats::linesWhileTheProgramEnds()
{
    const pid_t child = fork();
    if (child == 0) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        floodLine(0);
        struct LogsAtExit
        {
            ~LogsAtExit()
            {
                for (int n = 0; n < 3 * MyLogRepeats::BurstLines; ++n)
                    floodLine(n);
                const MyLogRepeats read;
                otherLine(1);
                otherLine(2);
            }
        };
        static LogsAtExit atExit;
        std::exit(0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("status %1").arg(status)));
    QCOMPARE(WEXITSTATUS(status), 0);
}

AMBERVAULT_TEST_APPLESS(TestMyLogRepeats)
#include "tst_mylogrepeats.moc"

#pragma once

#include <QDebug>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <optional>

// Lines that can come once per item of a project or once per frame go through
// MY_LOG_REPEATS, each call site with a kind of its own.
//
// Over time, the lines of one kind are bounded: a kind may write a burst of
// BurstLines, then one line per LineIntervalMs (by the clock of MyDateTime).
// What comes beyond is counted and told, with the count, once the kind may
// write again, at its next line or at a later read's end, as
// "<a line of the kind> ... and N more like it". A flood costs a few lines a
// second and leaves the log its earlier hours.
//
// One read of outside input (a slice of received items, a chunk of bytes):
// while one is alive on a thread, each kind of line is written the first time
// only; the repeats are counted and told once when the read ends, as
// "<first line> ... and N more like it". Reads nest; each counts its own lines.
class MyLogRepeats
{
public:
    static constexpr int BurstLines = 8;
    static constexpr qint64 LineIntervalMs = 1000;

    // A call site's kind, resolved once: a line costs an index, not a search
    // through every kind of the program. Sites naming the same kind share it.
    class Site
    {
    public:
        explicit Site(const char* kind);
        int id() const { return m_id; }
        const char* kind() const { return m_kind; }

    private:
        const char* m_kind;
        int m_id;
    };

    // One line built as a QDebug stream builds it (spaces, quotes), written
    // when the stream ends unless its kind is counted instead.
    class Stream
    {
    public:
        Stream(QtMsgType type, const Site& site, const char* file, int line, const char* function);
        ~Stream();
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;
        QDebug debug() { return *m_debug; }

    private:
        QtMsgType m_type;
        const Site& m_site;
        const char* m_file;
        int m_line;
        const char* m_function;
        QString m_text;
        std::optional<QDebug> m_debug;
    };

    MyLogRepeats();
    ~MyLogRepeats();
    MyLogRepeats(const MyLogRepeats&) = delete;
    MyLogRepeats& operator=(const MyLogRepeats&) = delete;

    // True when a line of the site's kind is to be written now; false when it is counted.
    static bool write(QtMsgType type, const Site& site, const QString& line);
    // The same for a kind named at run time (resolved at each call).
    static bool write(QtMsgType type, const char* kind, const QString& line);
    // Writes line at the level of type through logger.
    static void writeLine(const QMessageLogger& logger, QtMsgType type, const QString& line);
    // Tells what the kinds of this thread held back, where their budget allows.
    static void tellHeldLines();
    // Gives every kind its whole burst again on this thread (tests only, so
    // that what a test expects does not hang on what ran before it).
    static void forgetBudgetsForTest();

private:
    struct Kind
    {
        int site = -1;
        QtMsgType type = QtDebugMsg;
        QString first;
        int more = 0;
        bool firstWritten = false;
    };
    bool count(QtMsgType type, int site, const QString& line);

    QVector<Kind> m_kinds; // a read meets few kinds: searched in order
    MyLogRepeats* m_outer = nullptr;
};

// The site of a kind, made once per call site.
#define MY_LOG_REPEATS_SITE(kind)                                                                 \
    ([]() -> const MyLogRepeats::Site& {                                                          \
        static const MyLogRepeats::Site myLogRepeatsSite_(kind);                                  \
        return myLogRepeatsSite_;                                                                 \
    }())

// As qDebug() and its siblings, for a line of kind: MY_LOG_REPEATS_STREAM(QtWarningMsg,
// "kind") << "text" << value; writes what qWarning() << "text" << value writes,
// unless its kind has written its share.
#define MY_LOG_REPEATS_STREAM(type, kind)                                                         \
    MyLogRepeats::Stream(type, MY_LOG_REPEATS_SITE(kind), QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE,  \
                         QT_MESSAGELOG_FUNC)                                                      \
        .debug()

// Writes text at the level of type with the caller's file, line and function,
// unless its kind has written its share (over time, or in the read under way).
#define MY_LOG_REPEATS(type, kind, text)                                                          \
    do {                                                                                          \
        static const MyLogRepeats::Site myLogRepeatsSite_(kind);                                  \
        const QString myLogRepeatsLine_ = (text);                                                 \
        if (MyLogRepeats::write(type, myLogRepeatsSite_, myLogRepeatsLine_))                      \
            MyLogRepeats::writeLine(QMessageLogger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE,         \
                                                   QT_MESSAGELOG_FUNC),                            \
                                    type, myLogRepeatsLine_);                                     \
    } while (false)

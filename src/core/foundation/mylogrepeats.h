#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// One read of outside input (a slice of received items, a chunk of bytes):
// while one is alive on a thread, each kind of line passed to MY_LOG_REPEATS
// is written the first time only; the repeats are counted and told once when
// the read ends, as "<first line> ... and N more like it". Without a read
// under way every line is written. Reads nest; each counts its own lines.
//
// Over time, the lines of one kind that reads write are bounded too: a kind
// may write a burst of BurstLines, then one line per LineIntervalMs (by the
// clock of MyDateTime). What comes beyond is counted and told, with the
// count, once the kind may write again, at a later read's end or at its
// next line, as "<a line of the kind> ... and N more like it". A flood of
// reads costs a few lines a second and leaves the log its earlier hours.
class MyLogRepeats
{
public:
    static constexpr int BurstLines = 8;
    static constexpr qint64 LineIntervalMs = 1000;

    MyLogRepeats();
    ~MyLogRepeats();
    MyLogRepeats(const MyLogRepeats&) = delete;
    MyLogRepeats& operator=(const MyLogRepeats&) = delete;

    // True when a line of kind is to be written now; false when it is counted.
    // kind is a literal: lines of one call site share it.
    static bool write(QtMsgType type, const char* kind, const QString& line);
    // Writes line at the level of type through logger.
    static void writeLine(const QMessageLogger& logger, QtMsgType type, const QString& line);
    // Gives every kind its whole burst again on this thread (tests only, so
    // that what a test expects does not hang on what ran before it).
    static void forgetBudgetsForTest();

private:
    struct Kind
    {
        const char* kind = nullptr;
        QtMsgType type = QtDebugMsg;
        QString first;
        int more = 0;
        bool firstWritten = false;
    };
    bool count(QtMsgType type, const char* kind, const QString& line);

    QVector<Kind> m_kinds; // a read meets few kinds: searched in order
    MyLogRepeats* m_outer = nullptr;
};

// Writes text at the level of type with the caller's file, line and function,
// unless a read under way has already written a line of kind.
#define MY_LOG_REPEATS(type, kind, text)                                                          \
    do {                                                                                          \
        const QString myLogRepeatsLine_ = (text);                                                 \
        if (MyLogRepeats::write(type, kind, myLogRepeatsLine_))                                   \
            MyLogRepeats::writeLine(QMessageLogger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE,         \
                                                   QT_MESSAGELOG_FUNC),                            \
                                    type, myLogRepeatsLine_);                                     \
    } while (false)

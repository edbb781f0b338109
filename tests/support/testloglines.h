#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace TestLog {

// Records every log line while alive and still hands each one to the handler
// that was installed before, so QTest::ignoreMessage keeps working. Lets a test
// check that a call logged exactly the expected lines and nothing else.
class Lines
{
public:
    // forward false keeps the lines from the handler before, for checks
    // that log many.
    explicit Lines(bool forward = true)
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&Lines::handler);
        s_forward = forward ? s_previous : nullptr;
    }
    ~Lines() { qInstallMessageHandler(s_previous); }

    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    QStringList lines() const { return s_lines; }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        s_lines.append(message);
        if (s_forward)
            s_forward(type, context, message);
    }

    static inline QStringList s_lines;
    static inline QtMessageHandler s_forward = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace TestLog

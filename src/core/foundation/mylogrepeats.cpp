#include "core/foundation/mylogrepeats.h"

#include <QMessageLogger>

#include <cstring>

namespace mylogrepeats {

thread_local MyLogRepeats* current = nullptr;

} // namespace mylogrepeats

MyLogRepeats::MyLogRepeats()
    : m_outer(mylogrepeats::current)
{
    mylogrepeats::current = this;
}

MyLogRepeats::~MyLogRepeats()
{
    mylogrepeats::current = m_outer;
    const QMessageLogger logger;
    for (const Kind& kind : qAsConst(m_kinds)) {
        if (kind.more > 0)
            writeLine(logger, kind.type, QStringLiteral("%1 ... and %2 more like it").arg(kind.first).arg(kind.more));
    }
}

bool MyLogRepeats::write(QtMsgType type, const char* kind, const QString& line)
{
    return !mylogrepeats::current || mylogrepeats::current->count(type, kind, line);
}

bool MyLogRepeats::count(QtMsgType type, const char* kind, const QString& line)
{
    for (Kind& known : m_kinds) {
        if (known.kind == kind || std::strcmp(known.kind, kind) == 0) {
            ++known.more;
            return false;
        }
    }
    m_kinds.append({kind, type, line, 0});
    return true;
}

void MyLogRepeats::writeLine(const QMessageLogger& logger, QtMsgType type, const QString& line)
{
    switch (type) {
    case QtDebugMsg:
        logger.debug("%ls", qUtf16Printable(line));
        break;
    case QtInfoMsg:
        logger.info("%ls", qUtf16Printable(line));
        break;
    case QtWarningMsg:
        logger.warning("%ls", qUtf16Printable(line));
        break;
    default:
        logger.critical("%ls", qUtf16Printable(line));
        break;
    }
}

#include "core/com/myframelog.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include "core/com/myframedec.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemoduledefs.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Relayed frames nest; deeper than this the whole relayed payload is blanked.
constexpr int frameLogRelayDepth = 4;

bool frameLogAnyData(const char*, int)
{
    return true;
}

// COETH 29 (an account read), 30 (written) and 31 (removed) carry an account block.
bool frameLogAccountBlock(const char* data, int size)
{
    return size > 0 && quint8(data[0]) >= 29 && quint8(data[0]) <= 31;
}

// CODATA [type, 5, 40, ...]: the card log of an access-control input.
bool frameLogCardLog(const char* data, int size)
{
    return size > 2 && quint8(data[1]) == 5 && quint8(data[2]) == 40;
}

// COASKDATA [type, 4, ...]: a master asked for the card log of its
// access-control input.
bool frameLogCardLogRequest(quint8 command, const QByteArray& data)
{
    return command == MyFrameDecEnum::COASKDATA && data.size() > 1 && quint8(data.at(1)) == 4;
}

// Type, sub-command and I/O type: what stays readable of a card-log reply.
constexpr int frameLogCardLogHeader = 3;

// Door-station logins travel as COASKDATA to a network master and come back in
// its CODATA: type code, then sub-command 13 (station list) or 15 (station
// information), then records holding user names and passwords. Only the type
// code and the sub-command stay readable.
bool frameLogDoorStationLogins(const char* data, int size)
{
    if (size <= 2)
        return false;
    const quint8 type = quint8(data[0]);
    const quint8 sub = quint8(data[1]);
    const bool doorStationMaster = type == QBaseModuleDefs::XUPOK01 || type == QBaseModuleDefs::XUPOK02;
    return doorStationMaster && (sub == 13 || sub == 15);
}

// The commands whose data is secret, in both directions: the frame log blanks
// it after the first `keep` bytes and the program log leaves it out. A command
// joins with one line.
struct FrameLogSecretRule
{
    quint8 command;
    bool (*matches)(const char* data, int size);
    int keep; // leading data bytes that stay readable (the sub-command and the like)
};

const FrameLogSecretRule frameLogSecretRules[] = {
    {MyFrameDecEnum::COPASSWORD, frameLogAnyData, 0},
    {MyFrameDecEnum::COSENDPASSWORD, frameLogAnyData, 0},
    {MyFrameDecEnum::COASKPASSWORD, frameLogAnyData, 0},
    {MyFrameDecEnum::COGIVEPASSWORD, frameLogAnyData, 0},
    {MyFrameDecEnum::COETH, frameLogAccountBlock, 1},
    {MyFrameDecEnum::CODATA, frameLogCardLog, frameLogCardLogHeader},
    {MyFrameDecEnum::COASKDATA, frameLogDoorStationLogins, 2},
    {MyFrameDecEnum::CODATA, frameLogDoorStationLogins, 2},
};

// Serialised objects that name one of these types hold a secret: they are
// blanked whole.
const char* const frameLogSecretTypes[] = {
    "MyCardAccessItem",
    "MyAceItem",
};

// The data bytes a rule keeps readable, or -1 when the data is not secret.
// While a card log is asked, every CODATA may be its reply, whatever its header.
int frameLogSecretKeep(quint8 command, const char* data, int size, bool cardLogAsked)
{
    for (const FrameLogSecretRule& rule : frameLogSecretRules) {
        if (rule.command == command && rule.matches(data, size))
            return qMin(rule.keep, size);
    }
    if (cardLogAsked && command == MyFrameDecEnum::CODATA)
        return qMin(frameLogCardLogHeader, size);
    return -1;
}

// Position of the command byte of an encoded frame (two option bytes, then the
// addresses of module senders and receivers), or -1 when there is none before end.
int frameLogCommandIndex(const QByteArray& raw, int end)
{
    if (end < 2)
        return -1;
    const quint8 option0 = quint8(raw.at(0));
    const quint8 option1 = quint8(raw.at(1));
    if (!(option0 & 0x80) || (option1 & 0x80))
        return -1;
    static const int widths[4] = {0, 1, 2, 4};
    const int width = widths[(option0 >> 3) & 0x03];
    int index = 2;
    if ((option1 & 0x03) == MyFrameDecEnum::TXRX_MODULE)
        index += width;
    if (((option1 >> 2) & 0x03) == MyFrameDecEnum::TXRX_MODULE)
        index += width;
    return index < end ? index : -1;
}

// Blanks the data of a password command in an encoded frame, also inside
// relayed frames, and fixes the sums. Silent: items that fail to decode are
// inspected too, and the decoder logs them once already.
bool frameLogMaskFrame(QByteArray& raw, bool hasChecksum, int depth, bool cardLogAsked)
{
    const int end = hasChecksum ? raw.size() - 1 : raw.size();
    const int commandIndex = frameLogCommandIndex(raw, end);
    if (commandIndex < 0)
        return false;
    const quint8 command = quint8(raw.at(commandIndex));
    const int dataStart = commandIndex + 1;
    bool changed = false;
    int keep = frameLogSecretKeep(command, raw.constData() + dataStart, end - dataStart, cardLogAsked);
    if (keep < 0 && command == MyFrameDecEnum::COFRAMECOPY && depth >= frameLogRelayDepth)
        keep = 0;
    if (keep >= 0) {
        for (int i = dataStart + keep; i < end; ++i)
            raw[i] = MyFrameLog::MaskByte;
        changed = end > dataStart + keep;
    } else if (command == MyFrameDecEnum::COFRAMECOPY) {
        QByteArray inner = raw.mid(dataStart, end - dataStart);
        // The program relays frames with their sum; a gateway forwards them without.
        const bool innerHasChecksum = inner.size() > 1
            && MyFrameDec::computeChecksum(inner.left(inner.size() - 1)) == quint8(inner.back());
        if (frameLogMaskFrame(inner, innerHasChecksum, depth + 1, cardLogAsked)) {
            raw.replace(dataStart, inner.size(), inner);
            changed = true;
        }
    }
    if (changed && hasChecksum)
        raw[end] = char(MyFrameDec::computeChecksum(raw.left(end)));
    return changed;
}

// Creates or empties the file with owner read and write only, also when a file
// of that name already exists with another mode.
bool frameLogOpenOwnerOnly(QFile& file)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(file.fileName());
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0
        || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.close();
        return false;
    }
    return true;
#endif
}

} // namespace

MyFrameLog::MyFrameLog(QIniSettings& settings)
    : m_settings(settings)
{
}

MyFrameLog::~MyFrameLog()
{
    stopLog();
}

void MyFrameLog::startLog()
{
    stopLog();
    const int number = m_settings.getLogFileNumber();
    m_fileName = QIniSettings::getLogPath() + QDir::separator() + QStringLiteral("logfile_%1.log").arg(number);
    m_maxSize = m_settings.getFrameLogMaxSize();
    m_written = 0;
    m_capReached = false;
    m_logFile = std::make_unique<QFile>(m_fileName);
    if (!frameLogOpenOwnerOnly(*m_logFile))
        qDebug().noquote() << QStringLiteral("Unable to create log file ") + m_fileName;
}

void MyFrameLog::dataLog(QByteArray bytes)
{
    if (!m_logFile || !m_logFile->isOpen() || m_capReached)
        return;
    const QByteArray logged = maskSecrets(bytes, m_cardLogAsked);
    const qint64 room = m_maxSize - m_written;
    const qint64 length = qMin<qint64>(logged.size(), room);
    if (length > 0) {
        const qint64 written = m_logFile->write(logged.constData(), length);
        if (written > 0)
            m_written += written;
    }
    if (logged.size() > room) {
        m_capReached = true;
        qWarning().noquote() << QStringLiteral("Frame log %1 reached its size limit of %2 bytes, later frames are not written")
                                    .arg(m_fileName)
                                    .arg(m_maxSize);
    }
}

void MyFrameLog::stopLog()
{
    if (!m_logFile)
        return;
    if (m_logFile->isOpen()) {
        m_logFile->flush();
        m_logFile->close();
    }
    m_logFile.reset();
}

bool MyFrameLog::isSecret(quint8 command, const QByteArray& data)
{
    return frameLogSecretKeep(command, data.constData(), data.size(), false) >= 0;
}

void MyFrameLog::noteSent(quint8 command, const QByteArray& data)
{
    // Acknowledgements answer what came in; they ask nothing.
    if (command == MyFrameDecEnum::COACKN || command == MyFrameDecEnum::CONACK)
        return;
    m_cardLogAsked = frameLogCardLogRequest(command, data);
}

bool MyFrameLog::isSecretReply(quint8 command, const QByteArray& data) const
{
    return frameLogSecretKeep(command, data.constData(), data.size(), m_cardLogAsked) >= 0;
}

QByteArray MyFrameLog::maskSecrets(const QByteArray& bytes, bool cardLogAsked)
{
    if (bytes.size() < 2 || bytes.front() != 0x02 || bytes.back() != 0x03) {
        for (const char* type : frameLogSecretTypes) {
            if (bytes.contains(type))
                return QByteArray(bytes.size(), MaskByte);
        }
        return bytes;
    }
    // Damaged items are inspected too: a pair that is not hexadecimal reads as
    // 0 and a lone last digit is left out.
    const int pairs = (bytes.size() - 2) / 2;
    QByteArray raw(pairs, '\0');
    for (int i = 0; i < pairs; ++i) {
        const int high = MyFrameDec::hexDigitValue(bytes.at(1 + 2 * i));
        const int low = MyFrameDec::hexDigitValue(bytes.at(2 + 2 * i));
        raw[i] = char((qMax(high, 0) << 4) | qMax(low, 0));
    }
    if (!frameLogMaskFrame(raw, true, 0, cardLogAsked))
        return bytes;
    QByteArray masked;
    masked.reserve(raw.size() * 2 + 2);
    masked.append('\x02');
    masked.append(raw.toHex().toUpper());
    masked.append('\x03');
    return masked;
}

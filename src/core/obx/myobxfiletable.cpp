#include "core/obx/myobxfiletable.h"

#include "core/foundation/mylogrepeats.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QTime>
#include <QtDebug>

#include <cstring>

QByteArray MyBaseObxFileTable::make(const int& line) const
{
    return m_maker ? m_maker->make(line) : QByteArray();
}

bool MyBaseObxFileTable::decode(const int& line, const QByteArray& bytes)
{
    return m_parser ? m_parser->decode(line, bytes) : false;
}

void MyBaseObxFileTable::install(int version, MyBaseObxFileTableMaker* maker, MyBaseObxFileTableParser* parser)
{
    m_maker.reset();
    m_parser.reset();
    m_tableVersion = version;
    m_maker.reset(maker);
    m_parser.reset(parser);
}

void MyBaseObxFileTableFileVersionParser::clear()
{
    m_valid = false;
    m_fileVersion = -1;
    m_osVersion.clear();
}

QByteArray MyObxFileTableFileVersionMaker0::make(const int& /*line*/) const
{
    if (m_fileVersion < 0 || m_osVersion.isEmpty())
        return QByteArray();
    QList<int> version = m_osVersion;
    while (version.size() < 3)
        version.append(0);
    return QStringLiteral("%1 (version %2.%3.%4)\r\n")
        .arg(m_fileVersion, 4, 16, QLatin1Char(' '))
        .arg(version.at(0))
        .arg(version.at(1))
        .arg(version.at(2))
        .toLatin1();
}

namespace {

bool isHexDigitFileVersion(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Digits from at on; the index after them.
int skipDigitsFileVersion(const QByteArray& line, int at)
{
    while (at < line.size() && line.at(at) >= '0' && line.at(at) <= '9')
        ++at;
    return at;
}

// The line the maker writes, "<hex> (version <digits>.<digits>.<digits>)",
// cut into the four texts the general pattern captures from it: the file
// version, then the three segments. False for any other line.
bool splitCanonicalFileVersion(const QByteArray& line, QString (&captured)[4])
{
    static const char marker[] = " (version ";
    const int markerSize = int(sizeof marker) - 1;
    int at = 0;
    while (at < line.size() && isHexDigitFileVersion(line.at(at)))
        ++at;
    if (at == 0 || line.size() - at < markerSize || std::memcmp(line.constData() + at, marker, markerSize) != 0)
        return false;
    captured[0] = QString::fromLatin1(line.constData(), at);
    at += markerSize;
    for (int segment = 1; segment <= 3; ++segment) {
        const int end = skipDigitsFileVersion(line, at);
        const char after = segment < 3 ? '.' : ')';
        if (end == at || end >= line.size() || line.at(end) != after)
            return false;
        captured[segment] = QString::fromLatin1(line.constData() + at, end - at);
        at = end + 1;
    }
    return at == line.size();
}

} // namespace

bool MyObxFileTableFileVersionParser0::decode(const int& /*line*/, const QByteArray& bytes)
{
    m_osVersion.clear();
    const QByteArray line = bytes.trimmed();
    // The file version, major, minor and patch as captured.
    QString captured[4];
    if (!splitCanonicalFileVersion(line, captured)) {
        static const QRegularExpression fileVersionLine(QStringLiteral(
            "(?i).*?(?<filever>[0-9a-fA-F]+).*\\(version (?<major>\\d+)?\\.?(?<minor>\\d+)?\\.?(?<patch>\\d{0,})\\).*"));
        const QRegularExpressionMatch match = fileVersionLine.match(QString::fromLatin1(line));
        captured[0] = match.captured(QStringLiteral("filever"));
        captured[1] = match.captured(QStringLiteral("major"));
        captured[2] = match.captured(QStringLiteral("minor"));
        captured[3] = match.captured(QStringLiteral("patch"));
    }
    const auto readVersion = [this, &captured]() {
        bool ok = false;
        m_fileVersion = captured[0].toInt(&ok, 16);
        if (!ok)
            return false;
        while (m_osVersion.size() < 3)
            m_osVersion.append(0);
        const QString& major = captured[1];
        if (major.isEmpty())
            return false;
        m_osVersion[0] = major.toInt(&ok);
        if (!ok)
            return false;
        const QString& minor = captured[2];
        if (minor.isEmpty())
            return true;
        m_osVersion[1] = minor.toInt(&ok);
        if (!ok)
            return false;
        m_osVersion[2] = captured[3].toInt(&ok);
        return ok;
    };
    m_valid = readVersion();
    return m_valid;
}

void MyObxFileTableFileVersion::setTableVersion(const int& version)
{
    if (version == 0) {
        install(version, new MyObxFileTableFileVersionMaker0, new MyObxFileTableFileVersionParser0);
        return;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletable No parser/maker for").noquote()
        << "No parser/maker for FileVersionTable version" << version;
    install(version, nullptr, nullptr);
}

void MyObxFileTableFileVersion::setFileVersion(int version)
{
    if (auto* maker = dynamic_cast<MyBaseObxFileTableFileVersionMaker*>(m_maker.get()))
        maker->setFileVersion(version);
}

void MyObxFileTableFileVersion::setOsVersion(const QList<int>& version)
{
    if (auto* maker = dynamic_cast<MyBaseObxFileTableFileVersionMaker*>(m_maker.get()))
        maker->setOsVersion(version);
}

int MyObxFileTableFileVersion::getFileVersion() const
{
    const auto* parser = dynamic_cast<const MyBaseObxFileTableFileVersionParser*>(m_parser.get());
    return parser ? parser->getFileVersion() : -1;
}

QList<int> MyObxFileTableFileVersion::getOsVersion() const
{
    const auto* parser = dynamic_cast<const MyBaseObxFileTableFileVersionParser*>(m_parser.get());
    return parser ? parser->getOsVersion() : QList<int>();
}

void MyBaseObxFileTableAppInfoParser::clear()
{
    m_appName.clear();
    m_julianDay = -1;
    m_timeOfDayMs = -1;
}

const QByteArray MyObxFileTableAppInfoMaker4::m_tableTag("APPLICATION", 12);

QByteArray MyObxFileTableAppInfoMaker4::make(const int& line) const
{
    switch (line) {
    case 0:
        return m_tableTag;
    case 1: {
        // No CR, LF or NUL may split the line, and no leading "*" may pass
        // for a version line.
        QByteArray name = m_appName;
        for (char& c : name) {
            if (c == '\r' || c == '\n' || c == '\0')
                c = ' ';
        }
        if (name.startsWith('*'))
            name[0] = '_';
        return name;
    }
    case 2:
        if (m_julianDay <= 0)
            return QByteArray();
        return QDate::fromJulianDay(m_julianDay).toString(QStringLiteral("yy/MM/dd")).toLatin1();
    case 3:
        if (m_timeOfDayMs < 0)
            return QByteArray();
        return QTime::fromMSecsSinceStartOfDay(m_timeOfDayMs).toString(QStringLiteral("HH:mm:ss")).toLatin1();
    case 4:
        return QByteArrayLiteral("   0       0   0   0   0   0");
    case 5:
        return QByteArrayLiteral("   ") + QByteArray(32, 'f');
    default:
        return QByteArray();
    }
}

bool MyObxFileTableAppInfoParser4::decode(const int& line, const QByteArray& bytes)
{
    if (line != -1) {
        m_valid = decodeLine(line, bytes);
        return m_valid;
    }
    const QList<QByteArray> lines = bytes.split('\n');
    bool ok = lines.size() == 6;
    for (int index = 0; ok && index < lines.size(); ++index) {
        QByteArray part = lines.at(index);
        if (part.endsWith('\r'))
            part.chop(1);
        ok = decodeLine(index, part);
    }
    m_valid = ok;
    return m_valid;
}

bool MyObxFileTableAppInfoParser4::decodeLine(int line, const QByteArray& bytes)
{
    switch (line) {
    case 0:
        return bytes.startsWith("APPLICATION");
    case 1:
        m_appName = bytes.trimmed();
        if (m_appName.isEmpty())
            m_appName = "No name";
        return true;
    case 2: {
        // Two-digit years are this century's.
        const QList<QByteArray> parts = bytes.trimmed().split('/');
        if (parts.size() != 3)
            return false;
        int fields[3] = {0, 0, 0};
        for (int index = 0; index < 3; ++index) {
            bool ok = parts.at(index).size() == 2;
            fields[index] = ok ? parts.at(index).toInt(&ok) : 0;
            if (!ok)
                return false;
        }
        const QDate date(2000 + fields[0], fields[1], fields[2]);
        if (!date.isValid())
            return false;
        m_julianDay = static_cast<long>(date.toJulianDay());
        return true;
    }
    case 3: {
        const QTime time = QTime::fromString(QString::fromLatin1(bytes.trimmed()), QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            return false;
        m_timeOfDayMs = time.msecsSinceStartOfDay();
        return true;
    }
    case 4:
    case 5:
        // Blob size, program version and MD5: nothing of them is kept.
        return true;
    default:
        return false;
    }
}

void MyObxFileTableAppInfo::setTableVersion(const int& version)
{
    if (version == 4) {
        install(version, new MyObxFileTableAppInfoMaker4, new MyObxFileTableAppInfoParser4);
        return;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletable No parser/maker for SoftVersion").noquote()
        << "No parser/maker for SoftVersion (AppInformation) table version" << version;
    install(version, nullptr, nullptr);
}

void MyObxFileTableAppInfo::setAppName(const QByteArray& name)
{
    if (auto* maker = dynamic_cast<MyBaseObxFileTableAppInfoMaker*>(m_maker.get()))
        maker->setAppName(name);
}

void MyObxFileTableAppInfo::setJulianDate(long day)
{
    if (auto* maker = dynamic_cast<MyBaseObxFileTableAppInfoMaker*>(m_maker.get()))
        maker->setJulianDate(day);
}

void MyObxFileTableAppInfo::setTimeOfDayMs(int ms)
{
    if (auto* maker = dynamic_cast<MyBaseObxFileTableAppInfoMaker*>(m_maker.get()))
        maker->setTimeOfDayMs(ms);
}

QByteArray MyObxFileTableAppInfo::getAppName() const
{
    const auto* parser = dynamic_cast<const MyBaseObxFileTableAppInfoParser*>(m_parser.get());
    return parser ? parser->getAppName() : QByteArray();
}

long MyObxFileTableAppInfo::getJulianDate() const
{
    const auto* parser = dynamic_cast<const MyBaseObxFileTableAppInfoParser*>(m_parser.get());
    return parser ? parser->getJulianDate() : -1;
}

int MyObxFileTableAppInfo::getTimeOfDayMs() const
{
    const auto* parser = dynamic_cast<const MyBaseObxFileTableAppInfoParser*>(m_parser.get());
    return parser ? parser->getTimeOfDayMs() : -1;
}

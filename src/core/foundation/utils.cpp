/*
 * Shared helpers of the program: comparing versions and finding files by name, turning sizes,
 * durations and addresses into text, reading numbers from byte arrays, copying folders, switching
 * the language, checking a project before a save, and writing the module report. The size
 * functions scale a value to a prefix and leave rounding to formatScaled; both duration functions
 * end in operatingTimeText, and the byte readers share readValue. Project checks work on the
 * project handed in and put their questions through the MyUserQuestion handed in. The report
 * writer fills three files completely before it commits the first one. loadLanguage changes
 * process-wide state: the default locale and the two translators in GlobalAV.
 */
#include "core/foundation/utils.h"

#include "core/foundation/myatomicfile.h"

#include "core/com/myframedec.h"
#include "core/com/myreplacedcardinfo.h"
#include "core/com/myscannedcardinfo.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/globalav.h"
#include "core/foundation/myuserquestion.h"
#include "core/links/mycondition.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myfirmwarehistory.h"
#include "core/project/myobxfilemigration.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/mymultimasterdata.h"
#include "core/foundation/mylogrepeats.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// ---- Versions and firmware files -------------------------------------------

const QDir::SortFlags kGreatestNameFirst = QDir::Name | QDir::IgnoreCase | QDir::Reversed;

// ---- Human-readable sizes ---------------------------------------------------

// What QString::number writes for a negative precision.
constexpr int kDefaultPrecision = 6;

// Decimals for an already scaled, non-negative value; -1 stands for the default precision.
int automaticDecimals(double magnitude, bool binary)
{
    // Zero and near-zero values print as a bare 0 rather than 0.000.
    if (magnitude < 0.001)
        return 0;
    // From 0.001 up to 1 there is no whole part, so three decimals carry the value: 0.5 prints as
    // 0.500.
    if (std::trunc(magnitude) == 0.0)
        return 3;
    // From here to 1000 the bands keep three significant digits: 1.23, then 12.3, then 123.
    if (magnitude < 10.0)
        return 2;
    if (magnitude < 100.0)
        return 1;
    if (magnitude < 1000.0)
        return 0;
    // A byte count from 1000 to 1023 is still below the next binary step: keep it whole.
    return binary ? 0 : -1;
}

// Makes precisions comparable by number: -1 really prints six decimals, so a plain comparison
// would wrongly rank it below 0.
int shownDecimals(int decimals)
{
    return decimals < 0 ? kDefaultPrecision : decimals;
}

// Formats value, already scaled to prefixes[index], as "<number> <prefix><unit>".
// The rounded text decides: when it reaches the next step the value moves to the
// next prefix, and automatic decimals are chosen again from the rounded value so
// that 9.999 never prints as "10.00".
QString formatScaled(double value, int decimals, const QStringList& prefixes, int index, double step, bool binary,
                     const QString& unit)
{
    // Exactly -1 asks for automatic decimals; any other count is handed to QString::number as it
    // is.
    const bool automatic = decimals == -1;
    const bool negative = value < 0.0;
    // Bands and steps are tested on the absolute value, so -1500 scales exactly like 1500; the
    // sign is put back at the end.
    double magnitude = std::fabs(value);
    QString number;
    double rounded = 0.0;
    // Takes another turn only when rounding reached the next step. 999.96 with automatic decimals
    // prints as 1000, so it becomes 0.99996 of the next prefix, is printed as 1.000, and is then
    // shortened below to 1.00.
    for (;;) {
        int chosen = automatic ? automaticDecimals(magnitude, binary) : decimals;
        number = QString::number(magnitude, 'f', chosen);
        rounded = number.toDouble();
        // The index test keeps prefixes.at(index) in range: at the last prefix the value simply
        // grows past the step.
        if (rounded >= step && index + 1 < prefixes.size()) {
            magnitude /= step;
            ++index;
            continue;
        }
        if (automatic) {
            // Only ever fewer decimals, so this settles: a value left at or above the
            // last step keeps the decimals it got.
            int again = automaticDecimals(rounded, binary);
            // 9.999 starts with two decimals and prints as 10.00; read back as 10 it deserves one
            // decimal, so the text becomes 10.0. Likewise 99.96 goes from 100.0 to 100.
            while (shownDecimals(again) < shownDecimals(chosen)) {
                chosen = again;
                number = QString::number(magnitude, 'f', chosen);
                rounded = number.toDouble();
                again = automaticDecimals(rounded, binary);
            }
        }
        break;
    }
    // The sign depends on the rounded value, so a tiny negative number that prints as 0 does not
    // become -0.
    if (negative && rounded != 0.0)
        number.prepend(QLatin1Char('-'));
    // The three-argument form of arg replaces all markers in one pass, so a percent sign in the
    // unit is not taken for a marker. Trimming removes the blank left when prefix and unit are
    // both empty.
    return QStringLiteral("%1 %2%3").arg(number, prefixes.at(index), unit).trimmed();
}

// Infinity and NaN are written without a prefix. They must be caught before scaling, because
// dividing infinity leaves it infinite and would carry it to the largest prefix.
QString formatNonFinite(double value, const QString& unit)
{
    return QStringLiteral("%1 %2").arg(QString::number(value), unit).trimmed();
}

// ---- Durations --------------------------------------------------------------

// %n only takes an int. A larger count is translated with a stand-in sharing its last
// nine digits, so the plural rules pick the same form, and the real count is put back.
QString yearsText(quint64 years)
{
    const bool fits = years <= quint64(INT_MAX);
    const int count = fits ? int(years) : 1000000000 + int(years % 1000000000u);
    QString text = QCoreApplication::translate("Utils", "%n years", "%n is the number of years", count);
    if (!fits) {
        text.replace(QLocale().toString(count), QLocale().toString(qulonglong(years)));
        text.replace(QString::number(count), QString::number(years));
    }
    return text;
}

// A year counts as a flat 365 days, without leap days. 34563661 seconds are 400 days and 3661
// seconds, which gives 1 year, 35 days and 01:01:01.
QString operatingTimeText(quint64 seconds)
{
    const quint64 wholeDays = seconds / 86400u;
    const quint64 years = wholeDays / 365u;
    const int days = int(wholeDays % 365u);
    // The remainder is below one day, so at most 86399000 milliseconds reach QTime: that fits an
    // int and is a valid time of day.
    const QString clock =
        QTime::fromMSecsSinceStartOfDay(int(seconds % 86400u) * 1000).toString(QStringLiteral("hh:mm:ss"));
    // Below one year the years are left out, and days and time form a single translatable text, so
    // a translation can choose their order.
    if (years == 0) {
        return QCoreApplication::translate(
                   "Utils", "%n days %1",
                   "%n is the number of days. %1 will be replaced by the time (e.g. '12:34:17')", days)
            .arg(clock);
    }
    return QStringLiteral("%1 %2 %3")
        .arg(yearsText(years),
             // The days text carries the years' translator comment: translations are keyed on it.
             QCoreApplication::translate("Utils", "%n days", "%n is the number of years", days), clock);
}

// ---- Small conversions ------------------------------------------------------

template <typename T>
int readValue(const QByteArray& array, T& value, int index, bool msbFirst)
{
    // The type of value alone decides how many bytes are read: one, two or four for the callers
    // below.
    constexpr int size = int(sizeof(T));
    // On a range error value stays untouched and 0 is returned. A successful read returns at least
    // 1, so 0 is unambiguous. The sum is taken in 64 bits because an index near INT_MAX would
    // overflow an int.
    if (index < 0 || qint64(index) + size > qint64(array.size()))
        return 0;
    quint32 result = 0;
    for (int i = 0; i < size; ++i) {
        const quint32 byte = static_cast<quint8>(array.at(index + i));
        // The bytes 12 34 (hex) read into a quint16 give 0x1234 with msbFirst, where the first
        // byte is shifted by 8, and 0x3412 without it, where the second one is.
        const int shift = 8 * (msbFirst ? size - 1 - i : i);
        result |= byte << shift;
    }
    // The bytes are gathered in 32 bits, which is why T must not be wider than four bytes.
    value = static_cast<T>(result);
    return index + size;
}

// Copies one folder level and calls itself for each sub-folder. The destination folder must
// already exist, as only sub-folders are created here. destinationRoot is the canonical path of
// the top destination and is passed down unchanged, so that it is recognised at any depth.
void copyTree(const QString& destination, const QString& source, const QString& destinationRoot)
{
    const QDir dir(source);
    if (!dir.exists()) {
        qDebug() << "!dir.exists()";
        return;
    }
    // Without QDir::Hidden in the filter, hidden files and folders are not listed and so not
    // copied.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            // A linked folder may lead back up the tree, and a destination inside the
            // source would be copied into itself without end.
            if (entry.isSymLink() || entry.canonicalFilePath() == destinationRoot)
                continue;
            // The sub-folder has to exist before the call below, because QFile::copy does not
            // create missing folders.
            QDir().mkpath(target);
            copyTree(target, entry.filePath(), destinationRoot);
        } else {
            // QFile::copy never overwrites: files already at the destination are kept.
            QFile::copy(entry.filePath(), target);
        }
    }
}

} // namespace

namespace Utils {

// Accepts plain ASCII names that are not reserved words. The keyword comparison is case-sensitive,
// as Lua is: end is refused, End is accepted.
bool isLuaIdentifier(const QString& name)
{
    // \z matches only at the very end, whereas $ would also let a name with a trailing line break
    // through.
    static const QRegularExpression identifier(QStringLiteral("\\A[A-Za-z_][A-Za-z0-9_]*\\z"));
    // Built once, on the first call, and shared by all later ones.
    static const QSet<QString> keywords = [] {
        QSet<QString> words;
        for (const char* word : {"and", "break", "do", "else", "elseif", "end", "false", "for", "function", "goto",
                                 "if", "in", "local", "nil", "not", "or", "repeat", "return", "then", "true", "until",
                                 "while"})
            words.insert(QString::fromLatin1(word));
        return words;
    }();
    return identifier.match(name).hasMatch() && !keywords.contains(name);
}

// ---- Versions and firmware files -------------------------------------------

int compareVersion(const QVersionNumber& a, const QVersionNumber& b)
{
    // Ranks two versions with missing trailing segments read as zero. Only the sign of the result
    // has a meaning: the framework's own value may be passed on, and it need not be 1 or -1.
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "utils compareVersion asked").noquote() << a.toString() << "?=" << b.toString();
    const int result = QVersionNumber::compare(a, b);
    if (result == 0) {
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "utils compareVersion equal").noquote()
            << a.toString() << "==" << b.toString();
        return 0;
    }
    const int countA = a.segmentCount();
    const int countB = b.segmentCount();
    // With the same number of segments there is nothing to fill up, so the framework's order
    // already is the wanted one.
    if (countA == countB)
        return result;

    // The framework ranks 1.2 below 1.2.0; here missing segments count as zero.
    const int shared = qMin(countA, countB);
    // The first differing segment within the common length decides, whatever follows it: 1.3 ranks
    // above 1.2.9.
    for (int i = 0; i < shared; ++i) {
        if (a.segmentAt(i) != b.segmentAt(i))
            return a.segmentAt(i) > b.segmentAt(i) ? 1 : -1;
    }
    // The common part is equal here, so the rest of the longer version decides. 1.2 against 1.2.0
    // is equal; 1.2 against 1.2.1 reaches the segment 1 and returns -1 because b is the longer
    // one.
    const QVersionNumber& longer = countA > countB ? a : b;
    for (int i = shared; i < longer.segmentCount(); ++i) {
        if (longer.segmentAt(i) != 0) {
            if (countA > countB) {
                MY_LOG_REPEATS_STREAM(QtInfoMsg, "utils compareVersion greater").noquote()
                    << a.toString() << ">" << b.toString();
                return 1;
            }
            MY_LOG_REPEATS_STREAM(QtInfoMsg, "utils compareVersion less").noquote()
                << a.toString() << "<" << b.toString();
            return -1;
        }
    }
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "utils compareVersion equal at the end").noquote()
        << a.toString() << "==" << b.toString();
    return 0;
}

// Returns the absolute path of the matching file with the greatest version, and that version
// through the parameter. A missing folder gives a null string and leaves version untouched; an
// existing folder without a match gives a null string and a null version.
QString getHighestFileVersionInPath(const QString& path, const QString& prefix, const QString& suffix,
                                    QVersionNumber& version)
{
    const QDir dir(path);
    if (!dir.exists())
        return QString();
    version = QVersionNumber();
    const QFileInfoList files =
        dir.entryInfoList(QStringList{QStringLiteral("%1*%2").arg(prefix, suffix)}, QDir::Files, kGreatestNameFirst);
    // The greatest version wins, not the greatest name: by name comes
    // before. Of equal versions the first name in this order stays.
    QString best;
    for (const QFileInfo& file : files) {
        const QString absolute = file.absoluteFilePath();
        // The wildcard also matches checksum files lying beside the real ones; they carry the same
        // version and must not be returned.
        if (absolute.endsWith(QLatin1String("md5")))
            continue;
        // The first hyphen followed by digits or dots marks the version, so the prefix must not
        // contain such a sequence itself. In fw-1.10.bin the match is -1.10. with both hyphen and
        // last dot; the hyphen is removed below and fromString stops before the trailing dot.
        static const QRegularExpression versionPattern(QStringLiteral("-([0-9\\.]+)"));
        QString text = versionPattern.match(file.fileName()).captured(0);
        text.remove(QLatin1Char('-'));
        const QVersionNumber found = QVersionNumber::fromString(text);
        // A file without a readable version is still taken when it comes first, with a null
        // version. Between 1.9 and 1.10 the second wins although its name sorts lower. This uses
        // the framework's comparison, not compareVersion, so 1.2.0 beats 1.2 here.
        if (best.isNull() || QVersionNumber::compare(found, version) > 0) {
            best = absolute;
            version = found;
        }
    }
    return best;
}

// Here version is both filter and result: a non-null version coming in restricts the search to
// names starting with it after the v, and the version of the file found is written back.
QString getHighestMhxVersionInPath(const QString& path, QVersionNumber& version)
{
    const QDir dir(path);
    if (!dir.exists())
        return QString();
    QString joined;
    if (version.segmentCount() > 0) {
        QStringList parts;
        // Segments are padded to two digits as in the file names: version 1.2 becomes 01_02 and
        // the pattern *v01_02*.mhx.
        for (int segment : version.segments())
            parts << QStringLiteral("%1").arg(segment, 2, 10, QLatin1Char('0'));
        joined = parts.join(QLatin1Char('_'));
        // With a filter given, a search without a match leaves 0.0.0 here rather than the version
        // asked for.
        version = QVersionNumber(0, 0, 0);
    }
    const QFileInfoList files =
        dir.entryInfoList(QStringList{QStringLiteral("*v%1*.mhx").arg(joined)}, QDir::Files, kGreatestNameFirst);
    if (files.isEmpty())
        return QString();
    // The greatest name is taken without parsing the others. That equals the greatest version only
    // while segments have two digits and the names share the same beginning.
    const QFileInfo& file = files.first();
    // Takes the first run of digits and underscores, so the name must have neither before its
    // version. v01_02_03.mhx gives 01_02_03, then 01.02.03, which parses as 1.2.3.
    static const QRegularExpression digitsPattern(QStringLiteral("([0-9\\_]+)"));
    QString text = digitsPattern.match(file.fileName()).captured(1);
    text.replace(QLatin1Char('_'), QLatin1Char('.'));
    version = QVersionNumber::fromString(text);
    // Unlike the neighbouring searches this returns filePath, which stays relative when the given
    // path is relative.
    return file.filePath();
}

QString getFirmwareChangelogInPath(const QString& path, const QString& name)
{
    const QDir dir(path);
    if (!dir.exists())
        return QString();
    const QFileInfoList files =
        dir.entryInfoList(QStringList{QStringLiteral("changelog-%1*").arg(name)}, QDir::Files, kGreatestNameFirst);
    if (files.isEmpty())
        return QString();
    // Several changelogs are ranked by name as text, ignoring case, not by a parsed version.
    return files.first().absoluteFilePath();
}

// The folder name is built from the lower-cased name: Foo is looked up as foo-licenses. A folder
// without its manifest counts as no licenses and gives a null string.
QString getLicensesInPath(const QString& path, const QString& name)
{
    const QDir dir(QStringLiteral("%1/%2-licenses").arg(path, name.toLower()));
    if (!dir.exists())
        return QString();
    const QFileInfo manifest(dir.filePath(QStringLiteral("license.manifest")));
    if (!manifest.isFile())
        return QString();
    return manifest.absoluteFilePath();
}

QFileInfoList searchFileInPath(const QString& path)
{
    const QFileInfo info(path);
    QString folder;
    QString pattern;
    if (info.isDir()) {
        folder = path;
        pattern = QStringLiteral("*");
    } else {
        folder = info.path();
        pattern = info.fileName();
    }
    const QDir dir(folder);
    if (!dir.exists())
        return QFileInfoList();
    return dir.entryInfoList(QStringList{pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// ---- Human-readable sizes and durations ------------------------------------

QString getHumanSizeString(double value, const int& decimals, const QString& unit)
{
    // Each entry stands for one more factor of 1000, so the position in the list is the exponent;
    // reordering it would change the printed sizes.
    static const QStringList prefixes{QString(),         QStringLiteral("k"), QStringLiteral("M"),
                                      QStringLiteral("G"), QStringLiteral("T"), QStringLiteral("P"),
                                      QStringLiteral("E"), QStringLiteral("Z"), QStringLiteral("Y")};
    if (!std::isfinite(value))
        return formatNonFinite(value, unit);
    int index = 0;
    // The whole part is tested, so 999.96 is left alone here and formatScaled decides after
    // rounding. 1234567 is divided twice and ends as 1.23 M. Nothing below the bare unit exists in
    // this overload: 0.5 prints as 0.500.
    while (std::fabs(std::trunc(value)) >= 1000.0 && index + 1 < prefixes.size()) {
        value /= 1000.0;
        ++index;
    }
    return formatScaled(value, decimals, prefixes, index, 1000.0, false, unit);
}

QString getHumanSizeString(float value, const int& decimals, const QString& unit)
{
    // Sub-unit prefixes below the bare unit, five multiples above it.
    static const QStringList prefixes{QStringLiteral("f"), QStringLiteral("p"), QStringLiteral("n"),
                                      QString(QChar(0x00B5)), QStringLiteral("m"), QString(),
                                      QStringLiteral("k"), QStringLiteral("M"), QStringLiteral("G"),
                                      QStringLiteral("T"), QStringLiteral("P")};
    // Position of the empty prefix in the list above; the two must be changed together.
    constexpr int unitIndex = 5;
    // The steps run in double so that repeated multiplying or dividing does not pile up float
    // rounding errors.
    double scaled = value;
    if (!std::isfinite(scaled))
        return formatNonFinite(scaled, unit);
    int index = unitIndex;
    if (std::fabs(scaled) >= 1.0) {
        while (std::fabs(std::trunc(scaled)) >= 1000.0 && index + 1 < prefixes.size()) {
            scaled /= 1000.0;
            ++index;
        }
    } else {
        // Multiplies until a whole digit appears. 0.0005 becomes 0.5 and then 500, two prefixes
        // below the unit, and prints as 500 with the micro sign.
        while (std::trunc(scaled) == 0.0 && index > 0) {
            scaled *= 1000.0;
            --index;
        }
        // Zero never gets a whole digit, so it runs down to the smallest prefix and is caught here
        // as well; it then prints as 0 with the bare unit.
        if (std::fabs(scaled) < 0.001) {
            // Too small even for the smallest prefix: it is nothing.
            scaled = 0.0;
            index = unitIndex;
        }
    }
    return formatScaled(scaled, decimals, prefixes, index, 1000.0, false, unit);
}

QString getHumanSizeString(int value, const QString& unit)
{
    // The cast selects the float overload. Float holds about seven digits, more than the three
    // that automatic decimals show.
    return getHumanSizeString(static_cast<float>(value), -1, unit);
}

QString getHumanSizeString(unsigned int value, const QString& unit)
{
    return getHumanSizeString(static_cast<float>(value), -1, unit);
}

QString getHumanBinarySizeString(quint64 value, const QString& unit)
{
    static const QStringList prefixes{QString(),          QStringLiteral("ki"), QStringLiteral("Mi"),
                                      QStringLiteral("Gi"), QStringLiteral("Ti"), QStringLiteral("Pi"),
                                      QStringLiteral("Ei"), QStringLiteral("Zi"), QStringLiteral("Yi")};
    // A double holds integers exactly up to 2^53; beyond that the lost units are far below the
    // digits shown.
    double scaled = static_cast<double>(value);
    int index = 0;
    // 1536 becomes 1.50 ki, while 1023 stays whole. 1048575 stops at 1023.999 ki, rounds to 1024
    // in formatScaled and so moves on to 1.00 Mi.
    while (std::trunc(scaled) >= 1024.0 && index + 1 < prefixes.size()) {
        scaled /= 1024.0;
        ++index;
    }
    return formatScaled(scaled, -1, prefixes, index, 1024.0, true, unit);
}

QString getHumanBinarySizeString(unsigned int value, const QString& unit)
{
    return getHumanBinarySizeString(static_cast<quint64>(value), unit);
}

QString getHumanOperatingTimeFromMinute(quint32 minutes)
{
    // 64 bits: 32-bit minutes times 60 overflows 32 bits.
    return operatingTimeText(static_cast<quint64>(minutes) * 60u);
}

QString getHumanOperatingTimeFromSeconds(quint64 seconds)
{
    return operatingTimeText(seconds);
}

QString getAbbreviatedDayOfWeek(const QDate& date)
{
    // Uses the system locale, not the default one, so the day name does not follow a language
    // chosen through loadLanguage.
    return QLocale::system().toString(date, QStringLiteral("ddd"));
}

QString getAbbreviatedDayOfWeek(const Qt::DayOfWeek& day)
{
    // 2015-07-05 is a Sunday: adding Monday = 1 ... Sunday = 7 lands on that day.
    return getAbbreviatedDayOfWeek(QDate(2015, 7, 5).addDays(day));
}

// ---- Small conversions ------------------------------------------------------

QString getRawMacAddress(const QString& mac)
{
    // Removes separators and upper-cases but does not validate: any other character stays in the
    // result. The output for a proper address is the form that getFormattedMacAddress expects.
    QString raw = mac;
    raw.remove(QLatin1Char('-'));
    raw.remove(QLatin1Char(':'));
    return raw.toUpper();
}

QString getFormattedMacAddress(const QString& mac)
{
    // Exactly twelve hex digits without separators are accepted. An address that already has
    // hyphens or colons gives a null string, so it has to pass through getRawMacAddress first.
    static const QRegularExpression pattern(QStringLiteral("\\A([0-9A-Fa-f]{12})\\z"));
    if (!pattern.match(mac).hasMatch())
        return QString();
    return QStringLiteral("%1-%2-%3-%4-%5-%6")
        .arg(mac.mid(0, 2), mac.mid(2, 2), mac.mid(4, 2), mac.mid(6, 2), mac.mid(8, 2), mac.mid(10, 2))
        .toUpper();
}

QHostAddress getSubnetMask(const QHostAddress& address)
{
    // The flag is needed because the number 0 is also the valid address 0.0.0.0.
    bool isIpv4 = false;
    const quint32 ip = address.toIPv4Address(&isIpv4);
    if (!isIpv4)
        return QHostAddress();
    if (ip < 0x80000000u)
        return QHostAddress(QStringLiteral("255.0.0.0"));
    if (ip < 0xC0000000u)
        return QHostAddress(QStringLiteral("255.255.0.0"));
    if (ip < 0xE0000000u)
        return QHostAddress(QStringLiteral("255.255.255.0"));
    return QHostAddress();
}

// Writes one local declaration per entry, such as local ON = 1 for the key 1 with the name ON.
// QMap iterates by ascending key, so equal maps always give the same script.
QString getLuaConstantScriptString(const QMap<int, QString>& constants)
{
    QString script;
    for (auto it = constants.constBegin(); it != constants.constEnd(); ++it) {
        // A single invalid name would be a syntax error and stop the whole script from loading, so
        // only that entry is dropped.
        if (!isLuaIdentifier(it.value())) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "utils Lua constant skipped its name")
                << "Lua constant skipped, its name is not a Lua identifier:" << it.value();
            continue;
        }
        script += QStringLiteral("local %1 = %2\n").arg(it.value(), QString::number(it.key()));
    }
    return script;
}

// The four converters below map by enumerator name instead of casting, so the two enums may number
// their values differently. A new enumerator has to be added in both directions, or it falls into
// the default branch.
MyModbusRegItem::RegisterAccess
convertMyModbusLuaEnumsRegAccessToMyModbusItemEnum(const MyModbusLuaEnums::RegisterAccess& access)
{
    switch (access) {
    case MyModbusLuaEnums::RegisterAccessReadOnly:
        return MyModbusRegItem::RegisterAccessReadOnly;
    case MyModbusLuaEnums::RegisterAccessWriteOnly:
        return MyModbusRegItem::RegisterAccessWriteOnly;
    // Normal access takes this branch, as does any value not listed above.
    default:
        return MyModbusRegItem::RegisterAccessNormal;
    }
}

MyModbusLuaEnums::RegisterAccess
convertMyModbusItemEnumRegAccessToMyModbusLuaEnums(const MyModbusRegItem::RegisterAccess& access)
{
    switch (access) {
    case MyModbusRegItem::RegisterAccessReadOnly:
        return MyModbusLuaEnums::RegisterAccessReadOnly;
    case MyModbusRegItem::RegisterAccessWriteOnly:
        return MyModbusLuaEnums::RegisterAccessWriteOnly;
    default:
        return MyModbusLuaEnums::RegisterAccessNormal;
    }
}

MyModbusRegItem::DataFormat
convertMyModbusLuaEnumsDataFormatToMyModbusItemEnum(const MyModbusLuaEnums::DataFormat& format)
{
    switch (format) {
    case MyModbusLuaEnums::DataFormatBit:
        return MyModbusRegItem::DataFormatBit;
    case MyModbusLuaEnums::DataFormat32Bits4321:
        return MyModbusRegItem::DataFormat32Bits4321;
    case MyModbusLuaEnums::DataFormat32Bits2143:
        return MyModbusRegItem::DataFormat32Bits2143;
    case MyModbusLuaEnums::DataFormat32BitsFloatIeee:
        return MyModbusRegItem::DataFormat32BitsFloatIeee;
    case MyModbusLuaEnums::DataFormatRaw:
        return MyModbusRegItem::DataFormatRaw;
    // 16 bits is the fallback format: DataFormat16Bits itself and unlisted values both end here.
    default:
        return MyModbusRegItem::DataFormat16Bits;
    }
}

MyModbusLuaEnums::DataFormat
convertMyModbusItemEnumDataFormatToMyModbusLuaEnums(const MyModbusRegItem::DataFormat& format)
{
    switch (format) {
    case MyModbusRegItem::DataFormatBit:
        return MyModbusLuaEnums::DataFormatBit;
    case MyModbusRegItem::DataFormat32Bits4321:
        return MyModbusLuaEnums::DataFormat32Bits4321;
    case MyModbusRegItem::DataFormat32Bits2143:
        return MyModbusLuaEnums::DataFormat32Bits2143;
    case MyModbusRegItem::DataFormat32BitsFloatIeee:
        return MyModbusLuaEnums::DataFormat32BitsFloatIeee;
    case MyModbusRegItem::DataFormatRaw:
        return MyModbusLuaEnums::DataFormatRaw;
    // The counterpart of the fallback above, so a 16-bit format survives the way there and back.
    default:
        return MyModbusLuaEnums::DataFormat16Bits;
    }
}

} // namespace Utils

// ---- Folder trees -----------------------------------------------------------

void pathCopy(const QString& destination, const QString& source)
{
    // Tested before the destination is created, so a missing source does not leave an empty folder
    // behind.
    if (!QDir(source).exists()) {
        qDebug() << "!dir.exists()";
        return;
    }
    // Without the destination folder its top-level files would be lost while its
    // sub-folders (created on the way) were copied.
    QDir().mkpath(destination);
    // The canonical path is taken after mkpath because it is empty for a folder that does not
    // exist, and copyTree could then not recognise a destination lying inside the source.
    copyTree(destination, source, QFileInfo(destination).canonicalFilePath());
}

void showPathList(const QString& path)
{
    showPathList(path, 0);
}

// Logs the sub-folders, each followed by its own content, and then the files of this level. Only
// depth 0 writes the opening and closing lines, so outside callers should start there.
void showPathList(const QString& path, int depth)
{
    const QDir dir(path);
    if (!dir.exists()) {
        qDebug() << "!dir.exists()";
        return;
    }
    if (depth == 0)
        qDebug().noquote() << "showPathList of" << path << ":";
    // One marker per level: depth 2 gives the marker twice, and depth 0 gives no indentation.
    const QString prefix = QStringLiteral("  |-").repeated(depth);
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& folder : folders) {
        qDebug().noquote() << prefix + QStringLiteral("Dir") << folder.fileName();
        // A linked folder may lead back up the tree.
        if (!folder.isSymLink())
            showPathList(folder.filePath(), depth + 1);
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : files)
        qDebug().noquote() << prefix + file.fileName();
    if (depth == 0)
        qDebug() << "==========END========== showPathList";
}

// ---- Byte readers -----------------------------------------------------------

int getValueFromArrayLsbFirst(QByteArray array, quint32& value, int index)
{
    // The return value is the index for the next read, so calls can be chained to walk through an
    // array: a quint32 read at index 3 returns 7. Check for 0 before passing it on, because 0
    // would restart at the first byte.
    return readValue(array, value, index, false);
}

int getValueFromArrayLsbFirst(QByteArray array, quint16& value, int index)
{
    return readValue(array, value, index, false);
}

int getValueFromArrayLsbFirst(QByteArray array, quint8& value, int index)
{
    return readValue(array, value, index, false);
}

int getValueFromArrayMsbFirst(QByteArray array, quint32& value, int index)
{
    return readValue(array, value, index, true);
}

int getValueFromArrayMsbFirst(QByteArray array, quint16& value, int index)
{
    return readValue(array, value, index, true);
}

int getValueFromArrayMsbFirst(QByteArray array, quint8& value, int index)
{
    // For a single byte the order makes no difference; the overload lets a chain of reads use one
    // function name throughout.
    return readValue(array, value, index, true);
}

// ---- Interface language -----------------------------------------------------

namespace {

// Exchanges the content of one long-lived translator. It is taken out first, so that it is not
// installed twice and the old texts are gone even when the new file cannot be loaded; the program
// then shows its source texts.
void replaceTranslation(QTranslator& translator, const QString& fileName)
{
    QCoreApplication::removeTranslator(&translator);
    const QString path = GlobalAV::translationsPath + QDir::separator() + fileName;
    if (translator.load(path))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

void Utils::loadLanguage(const QLocale& locale)
{
    // From here on a default-constructed QLocale, as used in yearsText, follows the new language.
    QLocale::setDefault(locale);

    // The files are named by language alone: de_DE gives de. A name without an underscore, such as
    // C, gives an empty code.
    const QString name = locale.name();
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    const QString code = underscore < 0 ? QString() : name.left(underscore);

    replaceTranslation(GlobalAV::translator, QStringLiteral("%1_%2.qm").arg(QStringLiteral("ambervault"), code));
    replaceTranslation(GlobalAV::translatorQt, QStringLiteral("qt_%1.qm").arg(code));
    // Has to follow both replacements, so that whatever it translates already comes from the new
    // files.
    MyCondition::languageChanged();

    qInfo().noquote() << QStringLiteral("Current Language changed to %1")
                             .arg(QLocale::languageToString(locale.language()));
}

// ---- Project checks and cloud identity --------------------------------------

namespace utilsobxcheck {

// These comments are passed to translate as the disambiguation and so belong to the lookup key:
// changing a single character would lose the existing translations.
const char* const FormattingTagsComment = "%1 and %2 will be replaced by formatting tags";
const char* const ModuleNamesComment = "%1 and %2 will be replaced by module name (for ex. 'XJERV04 [123]')";
const char* const TagsAndNamesComment = "%1 and %2 will be replaced by formatting tags; %3 and %4 will be replaced "
                                        "by module name (for ex. 'XJERV04 [123]')";

// The context is fixed to Utils, so these texts share their translations with the other texts of
// this file.
QString trUtilsCheck(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("Utils", text, comment);
}

// Each %1 opens and each %2 closes bold type, and a text may use the pair several times. Keeping
// the tags out of the source text spares translators the HTML.
QString boldUtilsCheck(const char* text)
{
    return trUtilsCheck(text, FormattingTagsComment).arg(QStringLiteral("<b>"), QStringLiteral("</b>"));
}

// Builds the rich text shown by askNewObxUid. The message is put together from separately
// translated paragraphs, with the layout tags added in between, so a change of layout does not
// touch any translation.
QString newUidMessage(const quint32& oldAddress, const quint32& newAddress)
{
    const QString oldName = QBaseModuleDefs::getRefNameWithAdr(oldAddress, QVersionNumber());
    const QString newName = QBaseModuleDefs::getRefNameWithAdr(newAddress, QVersionNumber());
    const QString bold = QStringLiteral("<b>");
    const QString unbold = QStringLiteral("</b>");
    QString text;
    text += trUtilsCheck("%1READ THIS VERY CAREFULLY%2", FormattingTagsComment)
                .arg(QStringLiteral("<center><font color=red size=+1><b>/!\\ "),
                     QStringLiteral(" /!\\</b></font></center><br><br>"));
    text += QStringLiteral("<center><b><u>Zorvanis cloud</u></b></center><br>");
    text += QStringLiteral("<p align=justify>");
    text += trUtilsCheck("You are changing the serial number of the XJERV from %1 to %2 while the Zorvanis cloud is "
                         "enabled !",
                         ModuleNamesComment)
                .arg(oldName, newName);
    text += QStringLiteral("<br><br>");
    text += boldUtilsCheck("%1Do you want to update the serial number of XJERV and generate a new unique ID%2 for "
                           "this application (used to identify this installation on the Zorvanis cloud) ?");
    text += QStringLiteral("<br><br>");
    // All four values go into one arg call, so markers are replaced in a single pass and a percent
    // sign in a module name is not read as a marker.
    text += trUtilsCheck("If the %3 of this installation is replaced by the %4 due to %1repair%2, %1choose 'No'%2.",
                         TagsAndNamesComment)
                .arg(bold, unbold, oldName, newName);
    text += QStringLiteral("<br>");
    text += trUtilsCheck("In this case, your Zorvanis cloud account is automatically updated with the new XJERV and "
                         "you do not have to scan the new QR code.");
    text += QStringLiteral("<br><br>");
    text += boldUtilsCheck("If you are an %1integrator%2 who uses a %1template OBX file%2 to copy a same "
                           "configuration over several installations just by replacing serial number of each "
                           "modules (useful to copy a configuration across similar flats of a building), "
                           "%1choose 'Yes'%2 to make each installation unique.");
    text += QStringLiteral("<br><br>");
    text += boldUtilsCheck("If you are testing this application on a %1test bench%2, %1choose 'Yes'%2.");
    text += QStringLiteral("<br>");
    text += trUtilsCheck("In this case, a new unique ID will be generated. %1The Zorvanis cloud account linked to %3 "
                         "will not be able to control this installation with the new %4 seamlessly !!%2 You will "
                         "need to scan the QR code of this new %4 to link this installation to your Zorvanis "
                         "cloud account.")
                .arg(bold, unbold, oldName, newName);
    text += QStringLiteral("</p><br><font color=#009900>");
    text += boldUtilsCheck("If you don't know what all of this means, choose '%1No%2' and verify that your are "
                           "connected to the right XJERV or that you have opened the right OBX file.");
    text += QStringLiteral("<br>");
    text += boldUtilsCheck("Integrators or the Zorvanis support's team should probably choose '%1Yes%2'.");
    text += QStringLiteral("</font><br>");
    return text;
}

// Adds the text on a line of its own and keeps what is already there, so a caller can collect
// messages from several checks in one string.
void appendUtilsCheckError(QString& errors, const QString& text)
{
    if (!errors.isEmpty())
        errors += QLatin1Char('\n');
    errors += text;
}

} // namespace utilsobxcheck

bool Utils::isVoiceAssistantReady(const MyObxManager& project, QString& errors)
{
    // Both conditions are checked even if the first one fails, so the user sees every problem at
    // once. errors is appended to, not cleared.
    bool ready = true;
    if (project.getModuleListByModType(QBaseModuleDefs::XUPOK02).isEmpty()) {
        utilsobxcheck::appendUtilsCheckError(
            errors, utilsobxcheck::trUtilsCheck("The application does not contain any XUPOK02 module !"));
        ready = false;
    }
    // Only 1 means allowed; a refusal and an unanswered question both fail the check.
    if (project.getParamGlobalConst().getCloudAllowed() != 1) {
        utilsobxcheck::appendUtilsCheckError(
            errors, utilsobxcheck::trUtilsCheck(
                        "The access to the Zorvanis cloud must be enabled in the regional settings dialog !"));
        ready = false;
    }
    return ready;
}

void Utils::askNewObxUid(MyObxManager& project, const quint32& oldAddress, const quint32& newAddress,
                         MyUserQuestion& question)
{
    // Taken by reference: setUIDArray below must change the project itself and not a copy.
    MyParamGlobal& global = project.getParamGlobal();
    // 255 (stored as -1): the cloud question was never answered, so no account
    // can be tied to the current id. Refused (0) asks like allowed (1).
    if (quint8(global.getCloudAllowed()) != 255) {
        MyUserQuestion::Question box;
        box.icon = MyUserQuestion::IconQuestion;
        box.title = utilsobxcheck::trUtilsCheck("Serial numbers mismatch");
        box.text = utilsobxcheck::newUidMessage(oldAddress, newAddress);
        box.richText = true;
        box.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        // Keeping the id is the preselected answer, since a new id means that the installation
        // must be linked to its cloud account again.
        box.defaultButton = MyUserQuestion::No;
        // Anything other than Yes leaves without touching the project, so the old id stays and the
        // modified flag is not set.
        if (question.ask(box) != MyUserQuestion::Yes)
            return;
    }
    const QByteArray uid = MyParamGlobal::createUuid();
    global.setUIDArray(uid);
    qInfo() << "OBX UID has been modified from" << global.getOriginalUIDArray() << "to" << uid;
    // Without the flag the project would not count as changed and the new id could be lost on
    // closing.
    project.setModified(true);
}

// Returns true when the save must be stopped and false when it may go on. That is the user's
// decision, so false does not mean that the project has no errors.
bool Utils::checkObxForErrors(MyObxManager& project, MyUserQuestion& question)
{
    myObxConversionInfo& report = project.getConversionInfoRef();
    if (report.hasError()) {
        MyUserQuestion::Question box;
        box.icon = MyUserQuestion::IconQuestion;
        box.title = utilsobxcheck::trUtilsCheck("Check before saving");
        box.text = utilsobxcheck::trUtilsCheck("Errors were found the last time the OBX file was opened/saved. Do you "
                                               "want to clear them before running the new analyze?");
        box.buttons = MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel;
        box.defaultButton = MyUserQuestion::Cancel;
        const MyUserQuestion::Button answer = question.ask(box);
        // Cancel stops the save: saving without the checks would let new
        // problems through unseen.
        if (answer != MyUserQuestion::Yes && answer != MyUserQuestion::No)
            return true;
        // After No the old entries stay in the report; the count taken below keeps them apart from
        // the new ones.
        if (answer == MyUserQuestion::Yes)
            report.clearInfo();
    }
    // Counted after the possible clearing and before the checks run: entries from this position on
    // are the ones the checks add.
    const int before = report.getNumberofInfo();
    bool modified = false;
    MyObxFileMigration::checkObxBeforeSave(project, modified);
    // Nothing was added, so the save goes on without a second question, even if older entries were
    // kept.
    if (report.getNumberofInfo() == before)
        return false;
    // The box says what the new entries are: errors, warnings, or only what the checks changed.
    int worst = 0;
    const QList<myObxConversionInfo::ErrorItem>& entries = report.getErrors();
    // Finds the highest level among the new entries only. The comparison needs the level values to
    // rise with severity.
    for (int i = before; i < entries.size(); ++i)
        worst = qMax(worst, int(entries.at(i).level));
    MyUserQuestion::Question box;
    box.title = utilsobxcheck::trUtilsCheck("Check before saving");
    if (worst >= myObxConversionInfo::LevelError) {
        box.icon = MyUserQuestion::IconCritical;
        box.text = utilsobxcheck::trUtilsCheck("New errors has been found! Do you really want to continue and save "
                                               "the OBX file?");
    } else if (worst == myObxConversionInfo::LevelWarning) {
        box.icon = MyUserQuestion::IconWarning;
        box.text = utilsobxcheck::trUtilsCheck("New warnings have been found! Do you really want to continue and "
                                               "save the OBX file?");
    } else {
        box.icon = MyUserQuestion::IconInformation;
        box.text = utilsobxcheck::trUtilsCheck("The checks before saving changed the project (see the details). Do "
                                               "you want to continue and save the OBX file?");
    }
    box.detailedText = report.getAllInfo();
    box.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    // Closing the box or answering No both stop the save; only an explicit Yes lets it continue.
    return question.ask(box) != MyUserQuestion::Yes;
}

// ---- Module records and the module report -----------------------------------

namespace utilsmodulereport {

// The hello answer's marker of a module that answers from its boot loader.
const QByteArray LoaderMarker("LDR");

// A cell of the report from a name: line breaks as spaces, so a name cannot
// start a line of its own.
QString singleLine(QString text)
{
    // The pair goes first; otherwise the two single replacements would turn one line break into
    // two blanks.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A quoted cell: quotes doubled so the text cannot leave its field, and a text
// a spreadsheet would take as a formula kept as text behind an apostrophe.
QString quotedCell(const QString& text)
{
    // The order matters: the text is made a single line, then its quotes are doubled, and only
    // then are the outer quotes added, which must stay single. A text =A1 ends up as '=A1 between
    // quotes, and a"b as a""b.
    QString cell = singleLine(text);
    cell.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (!cell.isEmpty()) {
        const QChar first = cell.at(0);
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@'))
            cell.prepend(QLatin1Char('\''));
    }
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

QString hexText(quint32 value, int digits)
{
    // digits is a minimum width, filled with zeros: 26 with four digits gives 0x001a, and a longer
    // value is not cut.
    return QStringLiteral("0x%1").arg(value, digits, 16, QLatin1Char('0'));
}

// "X (req v<first fixed>)" for a firmware with the fault, "-" otherwise.
QString faultCell(bool hasFault, const QVersionNumber& firstFixed)
{
    if (!hasFault)
        return QStringLiteral("-");
    return QStringLiteral("X (req v") + firstFixed.toString() + QLatin1Char(')');
}

// Fields each followed by ';', the line ended by CR LF.
QByteArray reportLine(const QStringList& fields)
{
    // Fields are joined as they come, so text that may hold a semicolon or a quote has to go
    // through quotedCell first. The fields a and b give a;b; with a semicolon after the last one
    // too.
    QString line;
    for (const QString& field : fields)
        line += field + QLatin1Char(';');
    line += QLatin1String("\r\n");
    return line.toUtf8();
}

// Enters the direct children first and then everything below each child. walked is shared by the
// whole recursion, so a module reached over two parents is expanded once and a loop in the module
// tree comes to an end.
void addDescendants(const QBaseModule& module, QHash<quint32, QBaseModule*>& result, QSet<const QBaseModule*>& walked)
{
    const QBaseModule::ChildHash& children = module.getChildModules();
    QList<quint32> addresses = children.keys();
    // insert replaces an entry with the same address, so the last one wins. Going through the
    // addresses in sorted order keeps that outcome independent of the hash order.
    std::sort(addresses.begin(), addresses.end());
    for (const quint32 address : addresses)
        result.insert(address, children.value(address));
    for (const quint32 address : addresses) {
        // Null children and modules already expanded remain in the result; they are just not
        // descended into.
        const QBaseModule* child = children.value(address);
        if (child == nullptr || walked.contains(child))
            continue;
        walked.insert(child);
        QHash<quint32, QBaseModule*> below;
        addDescendants(*child, below, walked);
        for (auto it = below.constBegin(); it != below.constEnd(); ++it)
            result.insert(it.key(), it.value());
    }
}

// Name reduced to a plain file name: accents dropped, every other character
// outside [A-Za-z0-9._-] as '_'.
QString plainFileName(const QString& name)
{
    QString plain;
    // The compatibility form splits an accented letter into its base letter and a combining mark,
    // which the loop drops: Café 1 becomes Cafe_1.
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // The text is walked in UTF-16 units, so a character outside the basic plane is seen as
        // two halves and becomes two underscores.
        const ushort u = c.unicode();
        const bool allowed = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.'
            || u == '_' || u == '-';
        plain += allowed ? c : QLatin1Char('_');
    }
    return plain;
}

} // namespace utilsmodulereport

MyScannedCardInfo Utils::decodeCoHello(const MyFrameDec& frame, bool* ok)
{
    MyScannedCardInfo info;
    // The record starts as away and loses that mark only after the frame has been accepted, so a
    // caller that ignores ok still gets a module that is not present.
    info.setAway(true);
    if (ok)
        *ok = false;
    const QByteArray& data = frame.getConstData();
    // Four bytes are the minimum because indexes 0 to 3 are read below; no later access needs a
    // check of its own.
    if (frame.getCommand() != MyFrameDecEnum::COHELLO || data.size() < 4)
        return info;

    info.setAbsAddr(frame.getAddrTXAbsolue());
    // The local address comes high byte first: 0x01 0x02 gives 0x0102, which is 258. The quint8
    // casts stop bytes from 0x80 up being sign-extended.
    info.setLocAddr(quint16((quint8(data.at(0)) << 8) | quint8(data.at(1))));
    // Byte 2 carries nothing the program uses.
    info.setVersion(QVersionNumber(quint8(data.at(3))));
    info.setLoaderMode(data.endsWith(utilsmodulereport::LoaderMarker));
    info.setAway(false);
    if (ok)
        *ok = true;
    return info;
}

// Builds the same kind of record as decodeCoHello, but from a module of the project. Local address
// and loader mode are not filled in and keep their initial values.
MyScannedCardInfo Utils::scannedInfoFromModule(const QBaseModule& module)
{
    MyScannedCardInfo info;
    info.setAbsAddr(module.getAbsoluteAdr());
    info.setAway(module.isAway());
    info.setVersion(module.getVersion());
    switch (module.getMainBusType()) {
    case QBaseModule::BusTypeZvBus:
        info.setBusType(MyScannedCardInfo::BusTypeZvBus);
        break;
    case QBaseModule::BusTypeEthernet:
        info.setBusType(MyScannedCardInfo::BusTypeEthernet);
        break;
    // For any other bus the type keeps the initial value of MyScannedCardInfo.
    default:
        break;
    }
    return info;
}

MyReplacedCardInfo Utils::replacedInfoFromModule(const QBaseModule& module)
{
    MyReplacedCardInfo info;
    // The assignment fills the part shared with a scanned card; the name is added afterwards.
    info = scannedInfoFromModule(module);
    info.setModuleName(module.getModuleNameWithAdr(false, false));
    return info;
}

// Session state, host and messages come from the manager, serial and name from the module. Nothing
// here checks that the two belong together, so the caller must pass a matching pair.
MyMultiMasterData Utils::multiMasterDataFromModule(const MyTreatComPc& manager, const QBaseModule& master)
{
    MyMultiMasterData data;
    data.setCurrentSessionState(manager.getSessionState());
    data.setHostname(manager.getUrl(false).host(QUrl::FullyDecoded));
    data.setSerial(master.getAbsoluteAdr());
    data.setName(master.getModuleName());
    data.setLastSessionStateError(manager.getSessionLastError());
    data.setInfo(manager.getSessionLastMessage().trimmed());
    return data;
}

QHash<quint32, QBaseModule*> Utils::getChildModulesRecursive(const QBaseModule& module)
{
    QHash<quint32, QBaseModule*> result;
    // The starting module counts as walked from the outset, so a child that refers back to it does
    // not start the walk again.
    QSet<const QBaseModule*> walked{&module};
    utilsmodulereport::addDescendants(module, result, walked);
    return result;
}

bool Utils::generateModuleListCsv(const QList<QBaseModule*>& modules, const QString& folder)
{
    using namespace utilsmodulereport;
    const QDir dir(folder);
    MyAtomicFile csv(dir.filePath(QLatin1String(ModuleReportCsvName)));
    MyAtomicFile csvForLog(dir.filePath(QLatin1String(ModuleReportForLogCsvName)));
    MyAtomicFile txt(dir.filePath(QLatin1String(ModuleReportTxtName)));
    MyAtomicFile* const files[] = {&csv, &csvForLog, &txt};
    // All three files are opened before anything is written, so a folder that cannot be written to
    // is noticed while the existing reports are still in place.
    for (MyAtomicFile* file : files) {
        if (!file->open())
            return false;
    }

    bool written = true;
    // Remembers the first failure, including a short write, and skips all later writes. The code
    // below can thus write without checking each call and test the flag once.
    const auto put = [&written](MyAtomicFile& file, const QByteArray& bytes) {
        if (written && file.write(bytes) != bytes.size())
            written = false;
    };
    // The order of these titles must match the fields written for each module below; both CSV
    // files have eight columns.
    put(csv, reportLine({QStringLiteral("ModType"), QStringLiteral("Full address"), QStringLiteral("Full address hex"),
                         QStringLiteral("Serial"), QStringLiteral("Version"), QStringLiteral("Away"),
                         QStringLiteral("Buffer overflow ?"), QStringLiteral("Can serial be corrupted ?")}));
    put(csvForLog, reportLine({QStringLiteral("ModType"), QStringLiteral("ModName"), QStringLiteral("Full address"),
                               QStringLiteral("Full address hex"), QStringLiteral("Locale address"),
                               QStringLiteral("Locale address hex"), QStringLiteral("Serial"),
                               QStringLiteral("Version")}));

    for (const QBaseModule* module : modules) {
        if (module == nullptr)
            continue;
        const quint32 address = module->getAbsoluteAdr();
        const QVersionNumber version = module->getVersion();
        // The top byte of the address is the module type and the lower 24 bits are the serial:
        // 0x0A000010 splits into type 10 and serial 16.
        const auto type = QBaseModuleDefs::ModuleType(address >> 24);
        const QString fullAddress = quotedCell(QString::number(address));
        const QString fullAddressHex = quotedCell(hexText(address, 8));
        const QString serial = quotedCell(QString::number(address & 0xFFFFFFu));
        const QString versionText = version.toString();

        // Filled in by the two queries below; faultCell prints such a version only when the fault
        // applies.
        QVersionNumber rxFixed;
        QVersionNumber serialFixed;
        const bool rxFault = MyFirmwareHistory::moduleHasErraticRxBuffer(type, version, rxFixed);
        const bool serialFault = MyFirmwareHistory::moduleHasCorruptibleSerial(type, version, serialFixed);
        put(csv, reportLine({quotedCell(QBaseModuleDefs::getRefName(address, version)), fullAddress, fullAddressHex,
                             serial, versionText, QLatin1String(module->isAway() ? "1" : "0"),
                             faultCell(rxFault, rxFixed), faultCell(serialFault, serialFixed)}));

        // A local address has 16 bits, hence four hex digits against eight for the full address.
        const quint16 local = module->getLocalAdr();
        put(csvForLog, reportLine({quotedCell(module->getRefName()), quotedCell(module->getModuleNameWithAdr(false, false)),
                                   fullAddress, fullAddressHex, quotedCell(QString::number(local)),
                                   quotedCell(hexText(local, 4)), serial, versionText}));

        // The text file has no header and no quoting: one module name per line, with line breaks
        // in the name already turned into blanks.
        put(txt, (singleLine(QBaseModuleDefs::getRefNameWithAdr(address, version)) + QLatin1String("\r\n")).toUtf8());
    }
    // Leaves before any commit, so the reports of the previous run stay as they were.
    if (!written)
        return false;
    // Each file replaces its predecessor only now that all three are whole.
    for (MyAtomicFile* file : files) {
        // The commits run one after another, so a result of false can also mean that an earlier
        // file of the three has already been replaced.
        if (!file->commit())
            return false;
    }
    return true;
}

QString Utils::getReportPathInFolder(const QString& folder, const QString& projectName, const QString& suffix)
{
    using namespace utilsmodulereport;
    // Cut after the conversion: the text is plain ASCII by then, so the cut cannot split a
    // character, and the limit applies to what is really written.
    QString name = plainFileName(projectName).left(MaxReportNameLength);
    // Dots are allowed characters, so these two names would pass the conversion although they
    // stand for folders. An empty project name gets the same replacement.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("project");
    const QString fileName = name + plainFileName(suffix);

    // The canonical path is empty for a folder that does not exist, which the test below refuses.
    // An empty folder name is handled apart, since QDir would take it for the current folder.
    const QString canonicalFolder = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    const QString path = QDir(folder).filePath(fileName);
    // Checks the finished path rather than its parts: the last component must be exactly the built
    // name, and its parent must resolve to the given folder. Comparing canonical paths lets a
    // folder reached through a link still match.
    const QFileInfo pathInfo(path);
    if (canonicalFolder.isEmpty() || pathInfo.fileName() != fileName
        || QFileInfo(pathInfo.absolutePath()).canonicalFilePath() != canonicalFolder) {
        qWarning().noquote() << "Report file refused: it would not lie in the folder" << folder;
        return QString();
    }
    // The path is built on the folder as the caller wrote it, not on the resolved one, and the
    // file itself need not exist yet. A refusal returns a null string, so test for that before
    // opening.
    return path;
}
